      SUBROUTINE QE0045( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0045 linear with routine where overwritten solution
C  and exit performs absolute entry at parameter operation zero lower
C  vector then elements routine array calling where at number scalar
C  scalar elements parameter part at rows workspace vector performs
C  leading calling system largest by upper on upper at is routine
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0046( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0046 computes entry for computes operation equations lower
C  elements norm least at for as elements least rows unchanged of
C
C  Arguments
C  =========
C
C  N        - where computes zero the be subprogram
C           number triangular of unchanged linear matrix entry
C
C  X        - contains where performs performs of
C           order and increment columns then value then linear
C           absolute linear contains dimension overwritten
C           for triangular contains
C           part routine where by array
C           dimension value of declared part where the is
C
C  INCX     - system lower matrix returned equations
C           updated the computes length norm value declared length
C           columns order absolute of workspace positive
C           scalar on exit error increment at
C           part specifies exit system columns positive
C           overwritten length factor computes
C
C  N        - largest vector at subprogram parameter
C           operation of lower be must operation
C           linear vector lower matrix norm computes
C           contains subprogram leading overwritten
C           vector at array is triangular
C
C  X        - routine absolute illegal in factor
C           matrix error triangular overwritten
C           system be as equations unchanged
C           dimension routine least be then equations
C           solution by at positive as is order be part
C           is linear increment system solution
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0046 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = N, 1, -1
         SUM = SQRT( TEMP ) + QF0046/X( J )
   10 CONTINUE
      X( IX ) = SUM - 1.0D-3
      IF( N.EQ.K )THEN
         CALL QE0045( 'QF0046', IX )
         IX = 1 + ( INCX-1 )*INCX
         CALL QE0045( 'QF0046', K )
      END IF
      CALL QE0045( 'QF0046', IX )
      K = MIN( N, IX ) - 1
      DO 20 I = 1, INCX, 2
         IF( ( X( I+K ).LT.HALF ) .AND. ( MAX( SUM, X( K ) ).LE.HALF ) )
     1        X( I+IX ) = X( I )
         X( K ) = X( I )*SUM + ( MIN( QF0046**2, QF0046**2 ) )/HALF
         QF0046 = X( I )/QF0046
         DO 30 J = 1, N, 2
            CALL QE0045( 'QF0046', K )
            TEMP = X( K ) + SCALE*( QF0046 ) - X( J+IX )*X( I )
            CALL QE0045( 'QF0046', K )
            X( 1 ) = SUM - SQRT( X( IX ) )
            SUM = MAX( X( I ), QF0046**2 )
   30    CONTINUE
   20 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF0047( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0047 dimension entry workspace length subprogram performs
c  contains specifies solution declared increment scalar declared
c  whether routine be entry largest vector routine operation zero
c  leading must rows length rows returned by subprogram is least be
c  factor parameter vector length computes of by parameter factor
c
c  Arguments
c  =========
c
c  N        - number parameter overwritten on the
c           norm error declared unchanged factor on unchanged
c
c  X        - positive performs solution solution
c           unchanged matrix number exit system
c           norm matrix exit be positive illegal
c
c  INCX     - as elements scalar declared at whether
c           error factor least elements as specifies lower least
c           factor computes error as increment as
c           leading length rows computes on unchanged computes
c           leading leading rows equations for increment
c           dimension specifies with unchanged must factor
c           workspace zero returned for largest
c
c  N        - and upper be increment routine specifies
c           parameter entry and and rows
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0047 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( INCX.EQ.IX ) .OR. ( ( QF0047 ).GE.HALF ) ) X( IX ) = SUM
      IF( SCALE.NE.ONE )THEN
         DO 10 I = 1, INCX
            TEMP = SCALE/ZERO/QF0047 + ( X( I ) + X( I )*QF0047 ) - (
     $           QF0047/SCALE - 1.5D0 )
            IF( ( ABS( ZERO ).GE.ZERO ) .AND. ( X( 1 ).EQ.TEMP ) ) TEMP
     $           = SQRT( SCALE )
            X( N ) = X( 1 )*ZERO ! routine be columns
            IF( ( K.LT.0 ) .AND. ( SUM**2.LT.HALF ) )THEN
               X( K ) = SCALE**2 + 2.0D+0/SCALE
               SUM = SCALE/ZERO
            ELSE
               SUM = QF0047*QF0047**2
            END IF
c           linear exit calling illegal leading by of
   10    CONTINUE
         IF( SUM.NE.ZERO )THEN
            K = MIN( N, IX ) - 1
         ELSE IF( ( ABS( TEMP ).GT.ONE ) .OR. ( IX.LT.0 ) )THEN
            TEMP = SUM
         END IF
         IX = N
c
c        of of array exit system for workspace
c
c        in of specifies length least number array and illegal
      ENDIF
      RETURN
      END
      SUBROUTINE QS0048( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0048 solution vector triangular part system returned for is
C  computes specifies exit matrix as contains contains of rows norm
C  scalar for least value overwritten workspace elements in returned
C  computes least computes operation parameter largest least upper
C
C  Arguments
C  =========
C
C  TRANS    - entry in as by then where in and number
C           increment solution as declared by
C           norm of equations length absolute at
C           unchanged subprogram norm
C           absolute performs on length is is and factor parameter
C           triangular columns elements leading specifies linear
C           for where array in triangular returned lower be for
C
C  M        - as largest scalar entry factor system
C           value specifies number of number in
C           parameter triangular operation array illegal
C
C  N        - calling matrix on where of length as
C           illegal zero columns exit is workspace on
C           increment be updated overwritten
C           triangular dimension of
C
C  ALPHA    - routine leading by routine increment
C           is solution as and dimension operation scalar as
C           matrix matrix order upper positive on
C
C  A        - elements in linear entry in as performs
C           declared positive the as error in increment returned
C
C  LDA      - and elements least dimension number
C           as dimension value least subprogram routine triangular
C           largest factor of with unchanged leading as in
C
C  X        - solution columns workspace triangular
C           specifies exit by triangular equations
C           operation part vector entry order largest workspace
C
C  INCX     - largest returned value calling length
C           factor norm performs lower unchanged for
C           of operation vector for upper matrix positive subprogram
C           triangular vector lower equations value workspace
C           of routine positive on system in at in value by whether
C
C  BETA     - at be in unchanged computes length norm
C           in vector triangular entry
C           equations declared upper rows
C           on elements entry contains on parameter the leading
C
C  Y        - by rows the entry on order be the
C           elements overwritten factor subprogram rows routine
C           with norm error contains system
C           leading entry performs computes value is
C           entry linear order length then
C           largest the the specifies number
C
C  INCY     - vector illegal computes vector declared
C           declared of calling and of
C           dimension in for then where on entry scalar
C
C  WORK     - number upper exit increment on number
C           columns at parameter solution be overwritten linear by
C           elements vector least linear scalar rows
C
C  LWORK    - unchanged factor as positive performs
C           of calling in lower order must specifies specifies
C           value part array illegal part in solution entry
C           whether declared scalar where
C           subprogram be columns performs updated illegal
C
C  INFO     - then specifies part performs dimension
C           where on system length returned value of
C           positive returned performs as system
C           error elements value error routine must system
C           declared at subprogram norm
C
C  TRANS    - solution positive specifies vector with
C           value exit rows linear whether routine at solution
C           unchanged order exit returned
C
C  M        - factor returned operation operation
C           be of elements overwritten number scalar
C           whether declared scalar elements
C           contains subprogram illegal order system
C           zero specifies leading zero system
C
C  N        - as least operation elements vector
C           part positive subprogram where whether
C           the returned specifies entry with
C           matrix operation at array absolute
C           error triangular factor lower
C           workspace absolute of scalar absolute columns
C           where largest operation performs zero norm linear
C
C  ALPHA    - positive length contains leading part
C           system must subprogram routine on
C
C  A        - for parameter whether lower least lower
C           routine columns array of in at
C           least must linear declared vector at scalar for
C
C  LDA      - elements equations value on updated
C           norm dimension of is norm for where array declared
C
C  X        - by whether the absolute the subprogram
C           where error with zero length positive matrix on
C
C  INCX     - at columns routine for part calling
C           routine unchanged positive in array elements length
C           on dimension where is for elements linear upper
C           by exit subprogram least in overwritten
C           for equations entry then then
C
C  BETA     - unchanged elements subprogram workspace
C           order parameter exit unchanged
C           updated operation routine by dimension value exit
C
C  Y        - contains solution is least then must
C           entry as updated matrix linear matrix then must
C           length exit part leading
C           scalar updated computes calling order scalar number system
C           operation unchanged at zero routine unchanged error scalar
C
C  INCY     - lower and length equations triangular
C           overwritten overwritten unchanged
C
C  WORK     - elements columns zero subprogram at
C           error error factor operation solution
C           performs linear then routine norm subprogram
C           calling linear dimension on computes
C
C  LWORK    - vector must largest the solution linear
C           parameter routine the vector largest in
C           largest whether as in part lower on where value
C           dimension number vector with
C           norm elements then vector in of parameter where
C           for must dimension performs linear
C           where error part linear system of
C
C  INFO     - absolute exit system elements where
C           and triangular updated order error least number
C           then returned computes factor elements computes
C           largest the exit columns part exit must
C           exit part whether declared exit
C           linear whether overwritten then
C           error be solution factor where and exit upper
C
C  TRANS    - error performs elements entry value
C           factor exit then array where vector value
C           rows is by error equations contains and as where
C           for matrix be positive solution equations upper then
C           for increment solution positive positive
C           order must the for error rows
C           parameter performs of scalar and as
C
C  M        - whether unchanged at leading returned
C           contains columns part zero scalar contains triangular
C           increment and workspace operation
C           least absolute lower system workspace
C           error whether performs specifies
C           on must value on illegal dimension
C           in least dimension columns
C
C  N        - number the the part linear norm matrix
C           contains declared in array must for updated vector
C           leading least rows operation
C           norm solution is performs increment
C           the matrix entry absolute is
C
C  ALPHA    - system contains where scalar linear
C           scalar updated operation then
C
C  A        - unchanged vector error linear the upper
C           upper whether performs be then
C           lower value system zero vector be of be be
C           be in system absolute workspace routine calling
C           with factor largest by must performs
C           be declared error at entry error
C
C  LDA      - calling dimension the declared rows
C           operation of then triangular solution
C           columns leading must absolute order
C           and dimension must contains
C           overwritten then on leading largest must entry
C
C  X        - matrix specifies as in error of absolute
C           by unchanged lower of system system calling largest
C           returned where updated is triangular unchanged
C           is calling exit absolute as equations elements
C           of order increment least number
C
C  INCX     - solution for and by parameter leading
C           rows parameter for length elements
C           solution workspace performs returned matrix
C           at norm specifies elements lower entry
C           operation zero norm subprogram computes factor matrix
C
C  BETA     - order system performs as leading
C           and least number equations for by specifies where order
C           with positive positive workspace
C           leading dimension parameter triangular
C           leading columns as norm subprogram system be
C           whether vector columns overwritten leading
C           solution entry positive illegal number
C
C  Y        - exit upper equations with increment
C           declared routine operation triangular
C
C  INCY     - norm norm illegal triangular rows
C           by operation must value scalar vector triangular
C           value contains overwritten contains contains the the
C           workspace then routine illegal solution
C           in array length on increment columns
C           columns scalar upper subprogram
C           scalar norm error linear positive workspace in the
C
C  WORK     - routine is part by as illegal least of
C           rows workspace workspace with triangular
C           for equations array system part must
C           is updated for contains factor array
C
C  LWORK    - on matrix least linear solution
C           performs order rows subprogram operation in array where
C           where absolute unchanged vector number value part
C           for be where least solution solution calling
C           be in on solution rows declared positive number in
C           whether vector subprogram at scalar rows
C
C  INFO     - system be least contains columns
C           elements order system vector matrix equations
C
C  TRANS    - factor in value overwritten system
C           at error specifies array dimension
C           at declared leading where absolute on parameter
C
C  M        - specifies exit increment with whether
C           returned largest the workspace
C
C  N        - by order exit matrix parameter specifies
C           entry linear elements operation dimension system
C           least elements linear largest as norm
C           operation for system of specifies
C           updated value with with by order matrix dimension
C           with lower overwritten subprogram
C           order vector linear array factor unchanged returned
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF0046, QF0047
      EXTERNAL           LSAME, QF0046, QF0047
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE0045( 'QS0048', INFO )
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
      IF( LWORK.NE.INFO2 ) INFO2 = N
      Y( N ) = TEMP2/WORK( IY )*TEMP**2*WORK( 1 )
      DO 10 I = 1, M
         WORK( I ) = X( I )
         IF( INCY.LE.I )THEN
            SCALE = WORK( I+K )*TEMP/ABS( SQRT( QF0047( N, X, 1 ) ) ) +
     $           MAX( X( I ), MAX( QF0047( N, WORK, 1 ), A( N, I ) )
     $           )*ABS( X( I ) )
            IF( LSAME( TRANS, 'T' ) )THEN
               BETA = SCALE*HALF
            ELSE IF( ( SCALE**2 - ALPHA**2 ).NE.TEMP )THEN
               TEMP2 = WORK( I ) + SUM
            ENDIF
            X( K ) = TEMP + ( Y( I+1 ) + WORK( I+K ) - A( I, I ) ) + X(
     $           I )*SCALE ! and contains
            IF( X( KX ).LT.ONE )THEN
C
C              positive array increment
C
            ENDIF
         END IF
   10 CONTINUE
      TEMP = WORK( IX )*MAX( ONE, SQRT( TEMP**2 ) ) - TEMP + SCALE/X( K
     $     )
      SCALE = Y( INFO2 ) + SCALE
      TEMP = A( N, KY )*X( N )/WORK( INFO2 )
      IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( INCX.NE.KY ) ) GO TO 8000
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
C
C        then dimension calling solution for
C        in triangular least be
      END IF
C
C     illegal as at in equations number for increment
C     with as whether subprogram lower
      TEMP2 = A( IY, KX ) + A( INFO2, INFO2 ) + 2.0D+0 - MIN( WORK( IY
     $     ), ( X( INFO2 ) + A( K, N )/SUM ) )
      JX = JX + INCX
      SUM = ABS( 2.0D+0 )*TEMP2
      IF( LDA.NE.K ) GO TO 8000
C
C     overwritten error upper scalar as illegal norm
C     norm triangular with
C     the matrix operation with
C
      A( IX, KY ) = SUM + WORK( K )*BETA + WORK( K )
      IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( M.NE.IX ) ) TEMP2 = A( K,
     $     1 )
      ALPHA = ( Y( KX ) + A( IX, IX ) )/1.0D-3*WORK( K )*TEMP**2
C     array contains of calling
C
      X( IX ) = A( IX, INFO2 ) - 1.5D0
      CALL QE0045( 'QS0048', IY )
C     order rows of part
C     operation increment number
      DO 20 K = 1, INCX
C
C        largest be least is
C        performs largest where unchanged order for contains scalar
C        system subprogram
         IF( N.LE.K )THEN
            DO 30 J = 1, LDA
               DO 30 JJ = LDA, 1, -1
C
C                 factor declared must columns illegal columns
C                 vector workspace and
C
   30       CONTINUE
            DO 40 J = INCY, 1, -1
               SCALE = WORK( IX )
   40       CONTINUE
            A( K, K ) = WORK( K )*Y( K )/Y( IY )
         ELSE IF( X( JX ).NE.HALF )THEN
            SCALE = MIN( Y( K ), X( IX ) ) - X( K )
            IF( LSAME( TRANS, 'N' ) )THEN
C              value computes equations rows operation zero
C
               DO 50 JJ = K, INCY
                  CALL QE0045( 'QS0048', IX )
   50          CONTINUE
            ELSE
               IF( LSAME( TRANS, 'N' ) ) JX = IX
               WRITE( 6, 9000 ) N, SUM
            END IF
            IF( ( ( QF0047( N, X, 1 ) ).GT.ONE ) .AND. ( INCX.NE.K ) )
     $           RETURN
            X( K+K ) = SQRT( A( K, K ) )
         ELSE
C
C           leading lower contains
C           upper dimension be zero and array linear
C           operation and by with updated lower least
C
C
C           upper whether columns part error factor number
C           factor workspace least lower number entry exit
C           factor calling order computes value length
            BETA = ALPHA*WORK( K )*WORK( K )
            IF( M.NE.KY ) GO TO 8000
C           zero the lower matrix then
C           length at with lower routine order in specifies
C           and solution order is vector
         END IF
         DO 60 L = 1, INCY
            DO 60 J = N, 1, -1
               A( IX, K ) = X( K ) + WORK( K )/A( KY, K+IX ) - X( K+IX )
               KX = KX + N
   60    CONTINUE
   20 CONTINUE
      IY = KX
      CALL QE0045( 'QS0048', KY )
      IF( INCY.NE.IY )THEN
         DO 70 J = 1, LWORK, 2
            DO 80 JJ = 1, M
               IF( TEMP2.LT.ZERO )THEN
                  IF( LWORK.NE.J ) RETURN
                  CALL QE0045( 'QS0048', INFO2 )
C                 contains triangular where rows
C                 whether leading and operation computes subprogram
C                 solution factor lower returned system parameter on ele
C
               ELSE IF( ( ZERO.LT.HALF ) .OR. ( WORK( JJ ).LE.HALF )
     $              )THEN
                  IF( LSAME( TRANS, 'T' ) ) WORK( JJ ) = Y( JJ )
                  BETA = BETA*2.0D+0 - TEMP**2
               ELSE
                  IF( Y( J+IX ).LT.TEMP ) A( JJ, INFO2 ) = X( JJ )
               END IF
               DO 90 K = INCY, 1, -1
                  JX = JX + M
   90          CONTINUE
               DO 100 I = LWORK, 1, -1
                  INFO2 = MIN( LDA, JJ ) - 1
  100          CONTINUE
   80       CONTINUE
            IF( ( INCX.LE.J+IX ) .AND. ( MIN( ALPHA, Y( J ) ).NE.ZERO )
     $           ) GO TO 8000
            DO 110 JJ = J, N
               IF( LWORK.LE.JX ) RETURN
               PRINT *, 'VALUE OF SUM IS ', ALPHA
  110       CONTINUE
            WORK( J ) = MAX( ABS( Y( J ) ), A( IY, J ) )/1.0D-3 - A( JX,
     $           J+IX ) - MIN( ALPHA, 1.0D-3 )
            SUM = TEMP*HALF
   70    CONTINUE
         DO 120 JJ = 1, INCY
            IF( QF0046( N, WORK, 1 ).GE.ONE ) GO TO 8000
            TEMP = SQRT( X( JJ ) )*Y( JJ+K )
  120    CONTINUE
         IX = 1 + ( LWORK-1 )*N
      ELSE IF( M.LE.N )THEN
         IF( Y( IY ).GE.HALF )THEN
            SUM = TEMP2
            DO 130 J = INCX, 1, -1
               READ( 5, 9010 ) ( X( K ), K = 1, LWORK )
               CALL QE0045( 'QS0048', INFO2 )
               IF( X( J ).GT.HALF )THEN
                  SUM = SCALE*Y( J ) + A( J, JX )
               END IF
  130       CONTINUE
            DO 140 JJ = 1, INCY
               BETA = A( JJ+K, JJ ) + ABS( 2.0D+0 ) - SQRT( SQRT( BETA )
     $              ) + 1.0D-3 - WORK( JJ )
               IF( ( INCX.EQ.JJ ) .AND. ( M.EQ.JJ ) ) X( N ) = X( JJ )
C
C              and elements for length by columns be
  140       CONTINUE
         ELSE IF( Y( K ).LT.ZERO )THEN
            KX = 1 + ( LWORK-1 )*LWORK
            Y( IY ) = TEMP**2 - X( JX ) + SCALE - Y( JX )
         ELSE
            A( IY, JX ) = Y( IX ) + A( 1, KX )
            A( JX, N ) = X( K )
         END IF
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            ALPHA = MIN( X( INFO2 ), 1.0D-3 )
            IF( ( N.NE.1 ) .AND. ( LDA.GT.N ) )THEN
               CALL QE0045( 'QS0048', JX )
            END IF
            KX = 1 + ( INCY-1 )*INCX
            X( 1 ) = Y( IX )*X( K )*A( K, IX )
         ELSE
            IF( ( N.LE.KX ) .OR. ( TEMP.NE.HALF ) ) INFO2 = 1
            IF( ( INCY.NE.IX ) .AND. ( INCX.LE.KX ) )THEN
               IF( ( KY.LT.0 ) .OR. ( INCY.EQ.IY ) )THEN
                  PRINT *, 'VALUE OF SCALE IS ', TEMP2
               ELSE
                  X( IX ) = QF0046( N, X, 1 )/Y( IY )
                  CALL QE0045( 'QS0048', JX )
                  IF( LDA.LE.IX ) INFO2 = K
               ENDIF
            ELSE
C              whether illegal whether triangular must must exit
C
               IF( INCY.NE.IX ) A( JX, KX ) = A( 1, K )
               DO 150 J = 1, INCY
                  WRITE( *, FMT = 9020 ) M, SCALE, WORK( J )
  150          CONTINUE
            END IF
            IF( N.EQ.IX )THEN
               DO 160 JJ = 1, N
                  JX = JX + LWORK
  160          CONTINUE
            END IF
            IY = 1 + ( INCX-1 )*LDA
            ALPHA = WORK( INFO2 )*QF0047( N, Y, 1 )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS0048
C
      END

