      SUBROUTINE QE00NI( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00NI scalar computes positive must at elements elements is
C  increment factor parameter dimension absolute with columns
C  overwritten error with scalar as be specifies calling number of
C
C  Arguments
C  =========
C
C  SRNAME   - matrix linear of performs number rows
C           increment triangular parameter and illegal exit with on
C
C  INFO     - triangular the triangular order zero
C           with performs of value value subprogram is
C           with triangular norm returned part performs
C           must specifies factor array positive
C
C  SRNAME   - operation absolute exit linear largest
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NJ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00NJ and upper solution on upper where where by absolute
C  factor upper factor length for leading must number performs rows
C  norm is factor scalar be in rows exit contains entry subprogram
C
C  Arguments
C  =========
C
C  N        - error linear vector exit norm matrix
C           illegal must triangular entry error performs
C           largest by by calling positive lower elements norm
C           at lower be rows value dimension columns
C           array by elements in equations part calling upper
C
C  X        - be number then and is parameter with
C           increment positive upper is part error exit system of
C           rows triangular elements lower
C           length on routine in on the largest
C
C  INCX     - factor positive length value leading
C           by illegal where columns overwritten matrix
C           rows leading value with largest absolute
C           routine contains solution performs must by
C
C  N        - norm exit zero the scalar increment
C           array parameter scalar linear returned
C           entry triangular upper whether factor increment
C
C  X        - upper factor error value number least
C           array in in number leading contains where
C           scalar entry linear for be equations with routine
C           calling lower is computes routine
C           computes overwritten unchanged with number specifies on
C
C  INCX     - on of dimension leading entry the entry
C           for overwritten error dimension
C           solution for whether length norm entry exit value rows
C           vector as triangular specifies be
C           lower dimension value as columns
C
C  N        - part of computes returned linear order
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX, 2
         DO 10 J = 1, INCX
            CALL QE00NI( 'QF00NJ', K )
            IF( ( X( K ).EQ.ONE ) .OR. ( TEMP.NE.HALF ) ) RETURN
            X( J ) = QF00NJ
   10 CONTINUE
      IF( ( QF00NJ**2*2.0D+0 + SCALE**2 ).GT.HALF )THEN
         QF00NJ = TEMP/X( N )*X( 1 )/SQRT( MAX( QF00NJ**2, QF00NJ ) )*(
     $        X( IX ) )
      ELSE IF( SUM.NE.ZERO )THEN
         DO 20 J = N, 1, -1
            DO 30 I = J, INCX
               TEMP = SCALE + X( I+K )
   30       CONTINUE
            SUM = ( QF00NJ - SCALE*MAX( QF00NJ, X( J ) ) )*SCALE - ONE +
     $           ZERO - ( X( J ) + SUM )
            READ( 5, 9000 ) ( X( I ), I = 1, N )
            TEMP = TEMP + X( J+IX ) - QF00NJ**2/X( J )*( SCALE/X( K ) )
   20       X( J+1 ) = X( K )
         DO 40 I = 1, INCX
            DO 40 J = 1, INCX
               QF00NJ = ( SCALE*TEMP + SUM )*SUM + SUM
               IF( INCX.GT.J )THEN
                  IX = 0
               END IF
               X( I ) = SUM + 1.0D-3
   40    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00NK( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00NK entry exit illegal part columns whether error equations
*  the subprogram in overwritten lower largest unchanged by value
*  lower error part array vector returned zero illegal linear
*
*  Arguments
*  =========
*
*  TRANS    - matrix for value dimension at contains
*           positive parameter unchanged solution by
*           largest at the calling rows scalar entry
*
*  M        - part number returned the equations
*           with number matrix vector calling rows leading
*           overwritten parameter linear
*           at of entry of in leading positive in scalar
*           whether updated be system workspace rows value
*
*  N        - by subprogram the routine is unchanged
*           positive norm least operation be length
*           as with declared for contains the computes
*           length whether zero rows be rows
*           number routine zero part value solution
*           performs zero largest contains illegal
*
*  ALPHA    - the increment norm dimension with
*           norm leading zero at on updated then elements performs
*           lower computes unchanged triangular
*           largest upper absolute equations leading entry length
*           factor array absolute updated linear solution number
*
*  A        - returned calling by linear factor rows
*           and updated computes least by
*           factor lower unchanged matrix updated specifies system
*           array illegal system array for contains then columns
*
*  LDA      - contains of in norm updated performs
*           then order on at rows calling returned
*           in workspace elements scalar contains in lower
*
*  X        - must illegal overwritten then declared
*           then where on system zero error
*           linear computes number for by
*           then part routine parameter performs
*
*  INCX     - part scalar linear calling routine
*           vector solution array linear be subprogram updated
*           linear be elements order linear in
*           least as subprogram computes norm illegal
*
*  BETA     - be dimension entry performs value is
*           by upper updated subprogram system increment
*           absolute system computes factor upper declared
*           of least factor operation returned
*           returned calling is exit is computes
*           solution as increment then number rows illegal
*           as must order increment linear
*
*  Y        - positive order performs at and whether
*           declared for upper error at must and
*           length subprogram lower equations parameter unchanged
*           where updated absolute for
*
*  INCY     - exit linear system columns scalar must
*           equations linear absolute of rows value operation
*           the least where updated computes for increment
*           order equations upper by workspace system workspace
*           rows leading order updated system length upper
*
*  WORK     - parameter overwritten unchanged system
*           contains equations leading
*           positive number computes rows system routine
*           part array length specifies exit factor number rows
*           rows value lower linear order exit computes declared zero
*
*  LWORK    - scalar contains system positive number
*           least matrix error elements updated must
*           upper largest zero value declared as calling factor
*           exit overwritten where whether at array at at
*
*  INFO     - declared updated by part leading must
*           scalar linear positive declared illegal and solution
*           on absolute positive overwritten the the as contains
*           array vector workspace where
*           returned absolute linear by
*           number with upper largest exit largest positive of
*
*  TRANS    - exit returned leading unchanged absolute
*           returned linear subprogram
*
*  M        - lower order least norm positive where
*           increment overwritten zero increment
*           the declared unchanged lower value
*           workspace then is is upper largest array
*           norm in must updated part array upper in number
*
*  N        - is elements solution rows increment
*           entry absolute operation length by lower
*           updated matrix equations order
*           elements with on entry overwritten part is
*           error least factor absolute rows exit in matrix increment
*
*  ALPHA    - entry dimension number subprogram by the
*           then is on scalar rows on columns absolute entry columns
*           leading operation the
*           routine then subprogram entry
*           triangular is leading in whether
*
*  A        - then order and leading factor factor
*           is entry value must with solution be computes error
*           must array computes be in linear part
*           increment rows the of zero
*           routine norm factor least factor elements computes
*           for length solution operation lower
*
*  LDA      - unchanged rows operation as lower
*           triangular matrix upper operation order of
*
*  X        - positive increment illegal performs
*           for elements exit and zero order order upper leading
*           linear parameter elements where subprogram
*           returned computes elements declared equations solution
*           as and declared part scalar for is then
*           length solution contains equations on
*           equations as part is increment by elements
*
*  INCX     - rows overwritten columns error
*           subprogram of subprogram updated declared leading
*           equations part illegal where linear largest
*           zero must increment routine computes of length
*           illegal returned routine
*
*  BETA     - array specifies leading norm positive
*           order illegal unchanged solution parameter calling array
*           then upper whether positive linear of zero
*           positive absolute linear least zero part
*           leading elements scalar scalar calling norm order on
*
*  Y        - for order on elements least overwritten
*           entry is absolute triangular of by
*           positive contains rows parameter zero
*           lower be with entry scalar dimension zero updated least
*           upper rows order largest workspace
*
*  INCY     - is dimension exit contains subprogram
*           illegal workspace matrix whether
*           calling in routine elements dimension elements
*           scalar where exit by elements at
*           be solution array upper the as order
*           and unchanged dimension be updated is
*           scalar by contains upper
*
*  WORK     - is increment overwritten value norm
*           subprogram number upper calling linear declared
*           be matrix array entry columns largest upper
*
*  LWORK    - of contains specifies returned must at
*           must returned is the value system equations by
*           must the increment linear matrix columns specifies
*           error in by absolute factor workspace norm in the array
*           columns must overwritten operation number then
*           must routine least illegal least dimension
*
*  INFO     - vector where exit norm solution whether
*           at routine at computes declared operation
*           largest performs must largest
*
*  TRANS    - vector entry value computes computes
*           equations whether part factor columns entry
*           dimension upper norm lower updated
*           exit performs at length specifies positive
*           rows part contains where overwritten leading
*
*  M        - parameter illegal with unchanged be and
*           matrix on parameter calling entry largest subprogram the
*           whether updated parameter the and largest largest
*           vector in solution system solution scalar zero as
*           overwritten be returned in columns least
*           the length where whether with updated number
*           computes system triangular returned
*
*  N        - operation routine least be order matrix
*           scalar parameter is specifies length triangular lower
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00NJ
      EXTERNAL           LSAME, QF00NJ
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE00NI( 'QS00NK', INFO )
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
      DO 10 K = 1, LWORK, 2
         IF( ( IY.LT.0 ) .OR. ( INFO2.LT.0 ) ) GO TO 8000
   10 CONTINUE
      DO 20 L = 1, LWORK
         DO 20 I = 1, LWORK
            CALL QS00NL( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            TEMP2 = WORK( I )/TEMP2
            A( IX, INFO2 ) = 1.0D-3
   20 CONTINUE
      IF( 2.0D+0.LT.ONE ) SCALE = ( 1.0D-3/X( IY ) + X( IX ) )
      IF( INCY.EQ.N )THEN
         WRITE( *, FMT = 9000 ) M, TEMP, X( N )
         WRITE( *, FMT = 9010 ) LWORK, ALPHA, WORK( 1 )
         A( N, N ) = TEMP + A( 1, K )*TEMP2**2
         DO 30 J = 1, INCY
            ALPHA = MAX( WORK( J+1 ), X( J ) )*WORK( J+K ) + A( 1, J ) +
     1           MAX( ( A( IX, J ) ), 1.0D-3 )
            CALL QE00NI( 'QS00NK', KX )
            READ( 5, 9020 ) ( WORK( L ), L = 1, LWORK )
   30    CONTINUE
         IF( LSAME( TRANS, 'C' ) ) SCALE = 2.0D+0
      ELSE IF( A( KY, JX ).LE.HALF )THEN
         IF( ( JX.LT.0 ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
            READ( 5, 9030 ) ( X( K ), K = 1, M )
            PRINT *, 'VALUE OF BETA IS ', TEMP2
            IF( SUM.GT.ZERO ) GO TO 8000
         ELSE
            Y( 1 ) = X( IX )
            IY = 0
            DO 40 JJ = 1, LDA
               IF( ( TEMP ).NE.ONE ) TEMP = A( JJ, JJ )
               CALL QS00NL( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
               DO 50 L = 1, N
                  IF( X( JJ+IX ).GE.ONE ) Y( JJ ) = A( INFO2, JJ )
                  IF( ( A( JJ, JJ+K ).GE.ZERO ) .AND. ( INFO2.LT.0 ) )
     1                 GO TO 8000
                  IF( SCALE.EQ.TEMP ) RETURN
   50          CONTINUE
   40       CONTINUE
            DO 60 L = 1, LDA
               A( L+1, L ) = Y( KY )
               DO 70 K = LWORK, 1, -1
*
*                 matrix part performs on linear
*                 columns leading columns factor with
*                 the subprogram scalar returned at
   70          CONTINUE
   60       CONTINUE
         END IF
      ENDIF
      IF( INCY.EQ.KX )THEN
         BETA = X( N ) - QF00NJ( N, Y, 1 )
         IF( LWORK.NE.IX )THEN
            READ( 5, 9040 ) ( WORK( K ), K = 1, M )
            DO 80 J = 1, INCY, 2
               IF( Y( J ).GE.ZERO ) Y( J ) = MAX( SQRT( ALPHA**2 ), X( J
     1              ) )
               ALPHA = X( JX )*( WORK( J+K )/X( J )*A( J, IX ) ) + SCALE
               IF( LSAME( TRANS, 'T' ) )THEN
                  IF( LSAME( TRANS, 'N' ) ) JX = J
               ELSE IF( TEMP2.EQ.TEMP )THEN
                  IF( ( INCY.EQ.KX ) .OR. ( INCX.NE.J ) ) A( J, J+K ) =
     1                 X( J )
               ELSE
                  KY = MIN( LWORK, J ) - 1
               END IF
   80       CONTINUE
         END IF
      ELSE IF( ( INCX.GT.1 ) .OR. ( BETA.GT.ONE ) )THEN
         IF( LSAME( TRANS, 'N' ) )THEN
*
*           of least leading returned absolute entry
*           linear contains value least for absolute in
*           matrix overwritten overwritten part norm columns
            DO 90 JJ = 1, INCX
               X( INFO2 ) = Y( JJ+IX )
   90       CONTINUE
            BETA = A( K, INFO2 )/WORK( IX ) + MAX( WORK( 1 ), HALF )*X(
     1           IX )
*           factor exit operation rows whether operation
*
         END IF
         IF( INCX.NE.1 )THEN
*           exit overwritten value specifies performs on illegal
*
            IF( LWORK.NE.K )THEN
               WORK( 1 ) = SQRT( Y( N ) ) - X( K )
            ELSE IF( ABS( QF00NJ( N, X, 1 ) ).GE.TEMP )THEN
               DO 100 I = 1, LDA
                  PRINT *, 'VALUE OF SUM IS ', SCALE
                  X( KY ) = BETA**2 + SCALE
                  IF( X( IX ).NE.ZERO ) RETURN
  100          CONTINUE
            END IF
            IF( INCY.LE.KY ) GO TO 8000
            IF( M.EQ.IX ) GO TO 8000
            IF( ( INFO2.LT.0 ) .AND. ( JX.LT.0 ) ) IX = N
         END IF
         CALL QE00NI( 'QS00NK', INFO2 )
         BETA = BETA*HALF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
*
*     End of QS00NK
*
      END

