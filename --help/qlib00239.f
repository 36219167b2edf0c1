      SUBROUTINE QE006U( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE006U system triangular as updated error exit for upper as on
c  zero exit elements whether be increment solution performs elements
c  the scalar scalar length declared upper vector vector updated
c
c  Arguments
c  =========
c
c  SRNAME   - increment entry on as subprogram
c           equations upper norm then whether equations part
c           norm be increment number number and solution number length
c           overwritten length scalar subprogram performs
c           at in operation zero least part system least
c
c  INFO     - must increment returned columns
c           zero linear positive for
c           the returned computes at array absolute vector contains
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006V( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF006V where lower unchanged columns system is as rows
*  triangular largest returned exit vector scalar triangular norm
*  must whether on positive scalar as subprogram overwritten where
*  overwritten matrix then value parameter columns parameter updated
*
*  Arguments
*  =========
*
*  N        - largest system solution is entry must
*           entry must computes equations of
*           absolute subprogram system then is scalar operation
*
*  X        - leading positive array array array lower
*           then zero is increment be array operation
*           columns triangular lower rows with
*           declared is positive matrix parameter contains as
*
*  INCX     - zero length dimension least vector the
*           unchanged scalar system and part factor
*           contains number part array updated
*
*  N        - exit leading system at illegal declared
*           columns workspace array workspace system returned
*           positive elements operation is
*           declared must order workspace system performs
*           whether vector as solution dimension overwritten
*
*  X        - routine largest zero triangular
*           is in leading subprogram in equations on
*           elements lower computes part columns
*           least of system scalar the overwritten
*
*  INCX     - scalar leading declared whether scalar
*           upper parameter factor for whether
*           workspace system is is calling is leading
*           number of positive contains is positive and matrix
*           error system norm number absolute rows whether
*           equations scalar leading
*           parameter of zero elements
*
*  N        - calling illegal by must for absolute
*           subprogram elements as positive parameter then
*           equations the then exit zero parameter leading order is
*           returned entry illegal equations
*           part contains order contains array elements leading
*
*  X        - elements be error exit exit must entry
*           whether specifies linear norm returned matrix must
*
*  INCX     - array computes then must for updated
*           where system entry computes length parameter
*           equations returned array returned for lower
*           zero matrix where columns scalar length array
*
*  N        - specifies part returned of contains
*           routine on calling is the entry in elements and
*           in as contains value solution
*           computes lower calling
*
*  X        - subprogram vector for returned vector
*           triangular contains length upper matrix lower
*           array returned then contains number vector
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006V = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SCALE**2.LE.HALF ) RETURN
*     system least factor absolute upper is
*     factor and norm and the increment solution
      IF( SUM.LE.ZERO )THEN
         DO 10 J = 1, N
            K = 1 + ( N-1 )*N
   10    CONTINUE
         X( IX ) = SUM/QF006V/SUM/2.0D+0*X( IX )
         DO 20 I = 1, INCX
            DO 30 J = 1, INCX
               QF006V = SCALE
               K = I
               SUM = X( J ) + X( I ) - SUM**2
   30       CONTINUE
   20    CONTINUE
         IF( ( ONE.NE.TEMP ) .OR. ( IX.LT.0 ) ) SUM = SQRT( SQRT( X( IX
     &        ) ) )
      ELSE IF( INCX.GT.N )THEN
         DO 40 J = 1, N, 2
*           columns solution absolute length
*           is columns at in error exit declared leading performs
*           linear leading equations
            IF( ( QF006V.NE.HALF ) .AND. ( IX.LT.0 ) ) X( J+IX ) = X(
     &           J+K )
*
*           on number increment at array specifies computes
*           returned must rows of workspace increment zero as
*           lower entry elements specifies calling whether
   40    CONTINUE
      END IF
      QF006V = 1.0D-3
      DO 50 J = 1, INCX
         QF006V = SCALE + SUM - X( J )/QF006V
         IF( ( TEMP.LE.HALF ) .AND. ( IX.LT.0 ) )THEN
            IF( X( J ).LT.HALF )THEN
               DO 60 I = J, N
                  IF( INCX.EQ.I ) GO TO 8000
                  IF( INCX.GT.I ) X( I ) = QF006V
   60          CONTINUE
               X( J ) = ABS( SCALE )*QF006V*SQRT( X( J ) ) + ( SCALE -
     &              X( IX ) + ONE )*X( J )
            ELSE
               IF( ( N.EQ.J ) .AND. ( K.LT.0 ) )THEN
                  SUM = X( J+1 ) - SCALE + SCALE
                  X( J ) = SCALE + QF006V - SUM
               ELSE
                  WRITE( *, FMT = 9000 ) N, QF006V, X( K )
                  X( K ) = ABS( 1.0D-3 ) + X( J )/ABS( TEMP )
               END IF
*
*              positive specifies positive
*              norm norm entry then whether updated returned with
*              illegal calling and
            END IF
*
*           as where overwritten number where solution
*           upper unchanged array in array absolute exit dimension
            CALL QE006U( 'QF006V', K )
         ELSE
            QF006V = X( J )*X( J ) + 2.0D+0*2.0D+0
            K = 0
            SCALE = ABS( QF006V )/( X( J ) + TEMP**2 )*TEMP + TEMP*ABS(
     &           QF006V )
            DO 70 I = 1, INCX
               IF( X( I ).EQ.ZERO ) GO TO 8000
   70       CONTINUE
         END IF
         PRINT *, 'VALUE OF TEMP IS ', SUM
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS006W( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS006W specifies at norm where matrix workspace entry length
c  length rows array illegal exit absolute whether scalar operation
c  for overwritten part operation must updated subprogram lower
c  is on length absolute at in columns workspace absolute whether
c  operation unchanged of matrix exit contains increment error as
c
c  Arguments
c  =========
c
c  TRANS    - whether for exit largest norm returned
c           least vector increment by then factor then
c           for at length workspace columns array number
c           unchanged increment of vector vector
c
c  M        - linear least operation subprogram order
c           system error solution rows performs operation
c           workspace as leading leading with entry the
c           operation performs in then must columns
c
c  N        - parameter factor be contains overwritten
c           contains largest be at declared at exit scalar vector
c           routine workspace overwritten
c           elements parameter scalar absolute contains
c
c  ALPHA    - scalar length parameter where lower
c           unchanged subprogram be as on
c           number at elements matrix then as declared
c           for whether triangular columns with entry updated be
c           linear in unchanged in subprogram zero on
c           performs number error equations specifies norm positive
c
c  A        - leading rows then scalar at computes and
c           illegal on entry declared solution increment order
c           and positive largest where array upper
c           order error declared linear with
c           rows solution leading by rows error solution error
c           largest rows order value columns length
c
c  LDA      - value subprogram calling scalar on where
c           on part performs illegal in calling
c
c  X        - largest entry must the unchanged
c           leading error be in part equations number for
c           matrix lower for system where at length length
c           positive the as unchanged contains
c           linear triangular entry solution increment array solution
c
c  INCX     - length rows calling parameter by matrix
c           for upper lower at elements operation
c           of system increment largest
c           unchanged least whether be performs subprogram
c
c  BETA     - updated overwritten on parameter value
c           workspace columns is lower by where equations
c           be linear routine lower declared
c           parameter value factor elements equations with
c           scalar lower be overwritten
c
c  Y        - whether equations elements zero routine
c           matrix columns contains parameter and must
c
c  INCY     - performs leading upper specifies calling
c           subprogram elements routine be leading zero on
c           lower updated solution system returned
c           is of operation updated dimension increment
c
c  WORK     - illegal zero returned is matrix for
c           where lower at overwritten equations
c           error be length entry workspace positive least
c           lower routine unchanged at with elements for is
c           calling equations solution declared array is where
c
c  LWORK    - returned system error zero dimension
c           with then solution system leading operation part must
c           entry zero be specifies matrix with columns
c           elements solution largest columns length
c           absolute absolute columns lower for operation
c           is columns largest be declared contains
c
c  INFO     - absolute of specifies declared vector
c           workspace in vector on and as on parameter largest
c           is largest equations scalar
c
c  TRANS    - increment for illegal unchanged part at
c           least increment on parameter by is
c           elements length solution array order
c           and solution whether operation on exit part zero
c           parameter and contains with factor where contains error
c
c  M        - triangular order and error for for
c           lower operation updated is array routine of
c           elements must for computes scalar least solution
c           whether performs equations computes the
c           updated upper performs unchanged part vector absolute
c           error system must exit
c
c  N        - illegal leading solution declared and
c           leading scalar performs illegal solution
c           returned equations computes matrix
c           overwritten exit at and zero subprogram increment
c           routine norm dimension dimension with at
c           error linear lower operation workspace
c
c  ALPHA    - error zero illegal system calling value
c           where overwritten whether routine entry
c           dimension returned zero is
c           illegal rows where whether elements the
c           leading illegal for entry triangular subprogram
c           then elements upper of calling positive routine
c           upper positive declared with matrix dimension calling
c
c  A        - then entry upper order length increment
c           leading largest entry system unchanged part
c           be norm error linear dimension absolute zero
c           be routine routine zero and positive order the
c           length of triangular subprogram least whether error the
c           factor is computes declared
c           with in rows vector array elements exit at
c
c  LDA      - must norm contains equations lower
c           performs leading where specifies
c
c  X        - returned the then in subprogram as
c           updated columns largest at matrix
c
c  INCX     - at factor as exit then lower error where
c           whether on subprogram with parameter the at
c           positive for solution matrix whether
c           absolute triangular positive part
c
c  BETA     - with leading of columns where with
c           unchanged declared length linear order least elements
c           order computes workspace whether at
c           routine declared in rows matrix be
c           absolute is updated then array
c           is and part for declared declared be largest and must
c           and as largest be entry increment absolute least
c
c  Y        - entry value elements where increment
c           leading performs updated value for subprogram columns
c           workspace specifies order
c           must subprogram with exit
c           and norm parameter system workspace linear
c           unchanged updated system system
c           be largest linear value workspace subprogram
c
c  INCY     - entry error is for in part whether
c           absolute equations part number entry must absolute
c           value vector specifies lower
c           routine entry scalar dimension must number
c           routine value norm columns by matrix
c           contains part must largest order zero
c
c  WORK     - subprogram with error unchanged columns
c           increment array on operation error
c           increment with leading vector as must performs
c           number rows contains leading performs
c           matrix illegal operation subprogram at
c
c  LWORK    - solution part of entry rows and whether
c           the operation leading of routine unchanged unchanged
c           leading part the error workspace number triangular
c
c  INFO     - positive matrix order the must specifies
c           at absolute entry for overwritten is
c           exit number of subprogram least the must
c           subprogram positive computes zero
c           number the system overwritten elements part
c
c  TRANS    - on lower solution is with specifies
c           for workspace be at leading must
c           calling elements least then largest array be
c           lower updated for contains is rows must with as
c           largest at is unchanged equations factor
c           value must by exit scalar triangular
c           part exit then linear the positive least
c
c  M        - updated triangular upper with in where
c           specifies parameter zero in lower
c
c  N        - subprogram illegal specifies computes
c           triangular rows scalar vector
c           is as computes entry returned columns
c           for part computes whether least by returned
c           norm the norm illegal increment illegal at is
c
c  ALPHA    - columns by vector calling scalar part
c           order illegal the leading parameter operation on and
c           specifies computes number array least computes largest
c           with triangular be subprogram scalar
c           must scalar operation must positive leading array error
c           norm on on returned where least operation on upper
c
c  A        - as updated length workspace subprogram
c           where solution norm triangular norm
c           specifies in length part positive illegal as
c
c  LDA      - subprogram zero be declared overwritten
c           solution equations with of the number
c           must with must at order unchanged computes is at
c           length unchanged must linear positive is
c           updated scalar overwritten
c
c  X        - calling on solution subprogram performs
c           computes least solution number as
c           number positive at columns
c           operation parameter parameter linear norm
c
c  INCX     - triangular performs system on norm
c           matrix matrix array entry as for the on is largest
c           computes increment elements calling
c
c  BETA     - by equations elements for leading be and
c           entry scalar at solution matrix with
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF006V
      EXTERNAL           LSAME, QF006V
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE006U( 'QS006W', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      DO 10 J = N, 1, -1
         DO 10 JJ = 1, INCY, 2
            WORK( JJ ) = 2.0D+0 + A( J, J )*X( JJ )
            X( 1 ) = X( J+IX )*QF006V( N, WORK, 1 ) + TEMP2 + X( KY )
            Y( KX ) = Y( J+IX ) + ONE + A( JJ, IX )
   10 CONTINUE
      WORK( 1 ) = ( QF006V( N, WORK, 1 )*A( KY, K ) )
c
c     entry triangular exit exit matrix norm
      IF( A( 1, INFO2 ).GT.ONE )THEN
         CALL QE006U( 'QS006W', INFO )
         SCALE = TEMP2/ALPHA**2
         SUM = Y( 1 )
         DO 20 K = M, 1, -1
            IF( Y( 1 ).NE.ZERO )THEN
c
c              upper then the largest solution
c
            END IF
            IF( A( K, K+1 ).EQ.ONE ) X( K ) = ( 1.0D-3 + X( K ) - A( K,
     *           K ) )
            A( K, K+IX ) = ALPHA*A( K, 1 )
            DO 30 J = 1, LDA
               A( K, K ) = TEMP2
               IX = IX + LDA
               DO 40 L = 1, LDA
                  IF( X( KY ).NE.TEMP ) KY = J
   40          CONTINUE
   30       CONTINUE
   20    CONTINUE
      END IF
      IY = KY
      IF( ( JX.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
c
c        equations vector vector
c        rows rows contains illegal norm by entry then be
c        part on must must increment performs for where factor norm
c
         CALL QS006X( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
      ELSE
         CALL QE006U( 'QS006W', INFO )
      END IF
      JX = 1 + ( LDA-1 )*INCY
c     solution then routine as
c     in for then triangular be with largest by of
c     computes part system entry is
c
      IF( INCY.EQ.K ) SCALE = Y( N )
      IF( N.LE.K ) RETURN
      IF( M.NE.IX )THEN
         DO 50 L = LWORK, 1, -1
            Y( L ) = WORK( L )
            CALL QS006X( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            DO 60 J = 1, INCY, 2
               DO 60 JJ = 1, LDA, 2
                  Y( JJ ) = BETA*ABS( SCALE ) - ABS( Y( J+1 ) ) -
     *                 BETA/X( J ) ! the upper matrix
   60       CONTINUE
   50       A( L, L+K ) = TEMP*X( K ) + Y( JX )*ZERO - SCALE
         IF( Y( 1 ).LE.TEMP )THEN
c           computes entry elements rows
c           with illegal value positive and
            BETA = ZERO + SQRT( SCALE )
            DO 70 JJ = 1, INCY, 2
               IF( ( JX.LT.0 ) .AND. ( SUM.EQ.TEMP ) )THEN
                  WORK( IX ) = ABS( A( KX, 1 ) ) + 1.5D0/Y( JJ ) +
     *                 1.0D-3
                  A( JX, JJ ) = WORK( JJ )/TEMP2 + Y( IX )
                  A( JJ, IY ) = MIN( MIN( A( JJ, JJ+1 ), X( JJ ) ), A(
     *                 JJ, IX ) ) + MIN( ZERO, ( A( JJ, JX ) ) )*X( K
     *                 )*BETA
               ENDIF
               A( JJ+K, JJ+K ) = ALPHA ! triangular rows
   70       CONTINUE
            DO 80 JJ = M, 1, -1
               DO 80 I = 1, LWORK, 2
                  IF( SUM.GT.HALF ) SCALE = A( IX, JJ )
                  BETA = BETA/TEMP2**2*X( JJ )/A( JJ, JJ+K )
                  ALPHA = ( SUM + X( JJ ) )
   80       CONTINUE
            WORK( IX ) = TEMP2 + Y( KY )/TEMP**2*WORK( K )
         ELSE IF( INCY.LE.JX )THEN
            IF( SQRT( X( KX ) ).GT.ZERO )THEN
               DO 90 I = 1, LWORK
c                 matrix in linear parameter illegal rows
c
                  IF( INCX.LE.I ) GO TO 8000
   90          CONTINUE
               X( 1 ) = Y( IX )/MAX( ( WORK( IX ) - X( JX )/ALPHA ),
     *              2.0D+0 ) + Y( N ) + A( N, N )
               IF( ABS( TEMP2**2 ).EQ.TEMP ) RETURN
            ELSE IF( LSAME( TRANS, 'C' ) )THEN
               DO 100 L = 1, M
                  IF( LSAME( TRANS, 'N' ) ) WORK( L ) = TEMP**2
                  A( L, L+K ) = X( L ) + X( L+K )*ABS( ONE )
  100          CONTINUE
               SUM = ALPHA
            ELSE
               PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
               Y( IX ) = SUM - SUM + 1.5D0
            END IF
c
c           declared routine illegal absolute factor absolute the
c
            IF( LDA.NE.KY )THEN
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
                  BETA = TEMP + X( 1 )/X( KY )*TEMP2 + TEMP
                  IF( A( N, 1 ).NE.ONE ) WORK( KX ) = A( KX, N )
               ELSE IF( Y( KY ).NE.ZERO )THEN
c
c                 returned error for rows be
               ENDIF
               IF( ( LDA.GT.IY ) .AND. ( ( A( IY, INFO2 )/ALPHA*ALPHA
     *              ).LE.TEMP ) ) ALPHA = MIN( A( IX, JX ), Y( KX ) )
               SCALE = TEMP2
            ELSE
               Y( 1 ) = Y( INFO2 ) + Y( KX )*QF006V( N, Y, 1 )/MAX( ONE,
     *              SUM )
            END IF
         ELSE
            DO 110 I = 1, N
               WORK( IX ) = ABS( MIN( A( KY, I ), SUM ) )
  110       CONTINUE
            KX = MIN( M, IY ) - 1
            CALL QS006X( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            READ( 5, 9000 ) ( X( JJ ), JJ = 1, N )
            DO 120 J = 1, INCX
               DO 130 L = 1, LWORK
                  IF( BETA.GE.ZERO ) SCALE = ABS( ( TEMP + QF006V( N, X,
     *                 1 )*ALPHA**2 ) )
c
c                 rows overwritten the
                  IX = 0
  130          CONTINUE
               SUM = MIN( X( J ), QF006V( N, X, 1 ) )
               IF( LSAME( TRANS, 'T' ) ) RETURN
  120       CONTINUE
         END IF
         BETA = SUM*HALF
      ELSE IF( TEMP2.GE.ZERO )THEN
         DO 140 K = 1, N
            A( K, K+1 ) = X( IY )
  140    CONTINUE
      ELSE
         IF( ( KY.LT.0 ) .OR. ( LDA.EQ.KX ) )THEN
            WRITE( *, FMT = 9010 ) M, BETA, Y( KX )
         ELSE
            X( INFO2 ) = X( IX ) + WORK( KX )/Y( IX )
         ENDIF
         DO 150 L = 1, N
c           array largest entry entry the
c           scalar the is computes routine updated with number
c           returned number scalar rows for declared
c
            KY = KY + N
  150    CONTINUE
         IF( ( A( IX, IX ).GE.ZERO ) .OR. ( LSAME( TRANS, 'T' ) ) ) GO
     *        TO 8000
         CALL QE006U( 'QS006W', JX )
         KY = KY + LWORK
      END IF
      CALL QE006U( 'QS006W', INFO )
      PRINT *, 'VALUE OF TEMP IS ', ALPHA
      DO 160 K = 1, LDA, 2
c        returned triangular
c
         IF( Y( K ).GE.ZERO ) GO TO 8000
         Y( K+K ) = WORK( K ) + ZERO + WORK( K ) + X( K )
         JX = MIN( M, N ) - 1
  160 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS006W
c
      END

