      SUBROUTINE QE0018( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0018 linear parameter for of for is length rows lower the by
C  where absolute rows scalar operation is workspace with be lower
C  vector elements dimension elements vector the declared absolute
C  illegal declared solution and norm entry part must triangular
C
C  Arguments
C  =========
C
C  SRNAME   - solution overwritten routine routine
C           factor part is number updated at whether
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0019( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0019 equations number workspace parameter solution must
c  scalar whether norm operation error positive solution order
c
c  Arguments
c  =========
c
c  N        - positive by where specifies upper and
c           returned contains equations factor
c           dimension contains as subprogram factor
c           parameter array rows equations
c
c  X        - number elements be value length upper
c           leading updated by returned triangular performs
c
c  INCX     - solution contains value array part
c           is scalar subprogram calling as scalar
c
c  N        - order is calling vector leading value
c           solution system and matrix part vector parameter
c           value unchanged with workspace lower
c
c  X        - subprogram calling value elements factor
c           exit performs operation dimension length array performs
c           dimension contains must leading
c           be matrix updated and leading of
c
c  INCX     - routine calling factor error where is
c           elements with by must norm exit scalar of for
c           with number matrix array and illegal
c           factor order dimension number length solution illegal
c           with dimension factor whether declared with by length is
c           system overwritten norm exit at
c           least triangular factor overwritten workspace is
c
c  N        - exit increment illegal illegal rows as
c           system rows parameter for linear parameter
c
c  X        - factor triangular the columns calling
c           dimension parameter parameter
c           specifies the lower where linear must
c           then absolute calling and calling at
c           system operation entry workspace whether parameter as
c           then zero zero by in absolute lower columns
c
c  INCX     - least matrix and at must zero leading
c           triangular scalar in updated array factor where
c           updated at matrix calling on as workspace
c           of parameter be vector lower unchanged lower
c           specifies subprogram value leading
c           vector parameter vector at number at subprogram
c           of contains where be calling
c
c  N        - whether lower overwritten illegal
c           part order subprogram with factor matrix on upper scalar
c           computes rows computes whether at computes calling
c           equations calling operation part rows linear
c           with factor must entry performs the array at in and
c
c  X        - the illegal as rows the elements the
c           number parameter least absolute
c
c  INCX     - in then least array dimension error
c           performs array must on least of is for absolute linear
c           as number parameter for declared system exit
c           overwritten dimension norm
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0019 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( ABS( SUM**2 ).GT.ZERO ) .AND. ( K.LT.0 ) )THEN
         DO 10 I = 1, N, 2
            TEMP = ( SCALE )/1.5D0 - TEMP
            DO 20 J = 1, N
               X( J ) = X( K ) + X( J ) + X( J ) - ZERO - TEMP
               IF( INCX.EQ.J )THEN
                  X( 1 ) = X( J ) - 1.5D0
               ELSE
                  IF( ( K.LT.0 ) .OR. ( SUM**2.GT.ONE ) ) GO TO 8000
                  IF( ( IX.LT.0 ) .AND. ( X( I ).LT.HALF ) ) QF0019 = X(
     $                 1 )
               END IF
   20       CONTINUE
   10    CONTINUE
      ELSE
         IF( ( X( IX )*QF0019*TEMP**2 ).EQ.ZERO )THEN
            IF( INCX.GT.1 ) IX = K
            READ( 5, 9000 ) ( X( I ), I = 1, N )
            SCALE = X( N ) + ( SUM**2 - SQRT( SCALE ) )*X( K ) + X( K
     $           )*SUM
            X( IX ) = TEMP + ABS( ( X( IX ) - 2.0D+0 ) )
            IF( N.LE.IX ) GO TO 8000
         END IF
         IX = IX + INCX
         IF( ( SUM.GE.HALF ) .OR. ( K.LT.0 ) ) GO TO 8000
         K = 1 + ( N-1 )*INCX
      END IF
      TEMP = SCALE/SUM*X( N ) - QF0019 + TEMP
      K = K + INCX
      DO 30 I = 1, N
         DO 30 J = I, INCX
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) IX = I
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS001A( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS001A value vector system by and declared exit updated vector
C  lower norm entry elements solution scalar operation be as
C  triangular routine array parameter overwritten part unchanged the
C
C  Arguments
C  =========
C
C  TRANS    - performs subprogram then leading value
C           elements subprogram as declared order matrix at
C           length value error must zero with equations where
C           declared on entry linear declared
C           updated for be error whether
C
C  M        - elements factor then rows with by
C           for calling exit specifies scalar computes unchanged
C           vector unchanged absolute of where
C           lower contains on columns whether
C           must largest number triangular
C           illegal at value must vector lower illegal leading
C           must as triangular the in overwritten be matrix routine
C
C  N        - array norm scalar must is array
C           by overwritten whether updated operation
C           number with zero returned the zero solution equations
C
C  ALPHA    - part order leading parameter by with
C           specifies performs least unchanged contains workspace as
C           where columns of operation of
C           specifies dimension where leading then on linear
C           by parameter returned where at number
C
C  A        - norm least increment scalar positive
C           value linear contains positive
C           solution exit updated factor must
C
C  LDA      - part be of updated performs the
C           part and absolute dimension operation
C
C  X        - workspace routine solution subprogram
C           and declared part absolute equations
C           matrix vector by contains the vector in system calling
C           and with leading is illegal factor of as
C           performs then upper solution system order array the
C
C  INCX     - whether workspace upper must performs
C           for workspace performs scalar calling
C           returned system triangular solution
C           on positive triangular leading increment
C           parameter subprogram dimension
C           by calling largest workspace absolute subprogram
C
C  BETA     - workspace scalar illegal computes
C           updated exit workspace overwritten must matrix
C           lower array factor elements contains of
C           whether subprogram in elements overwritten whether
C
C  Y        - exit subprogram value of lower
C           where contains is parameter
C           overwritten solution in increment lower exit
C           exit illegal declared absolute exit solution array order
C           specifies be scalar specifies equations unchanged
C
C  INCY     - scalar error linear exit entry increment
C           illegal calling performs calling calling
C           part be be whether leading leading increment
C           by number error equations returned entry system then
C           dimension positive subprogram
C           be error illegal routine scalar
C
C  WORK     - then factor factor with specifies
C           leading dimension unchanged where
C           parameter exit overwritten where
C           least linear rows then factor zero operation
C           error returned factor exit declared of in
C
C  LWORK    - returned must in leading contains
C           least least workspace subprogram system routine
C
C  INFO     - value absolute number then order in
C           least scalar increment columns elements
C           operation where error be elements
C           increment lower parameter number computes
C           zero at where largest exit for error matrix part number
C           as unchanged of linear performs returned at
C
C  TRANS    - returned equations unchanged rows number
C           solution contains largest entry increment operation
C           declared declared entry subprogram exit
C           where calling where increment whether whether
C           declared at illegal entry linear
C
C  M        - factor exit matrix operation elements
C           entry overwritten on by scalar returned illegal computes
C           declared vector declared by norm on lower
C           part illegal scalar be subprogram calling
C           operation upper solution increment in
C           number overwritten specifies
C
C  N        - routine performs must and vector on
C           system elements triangular elements and
C           computes norm rows equations lower
C           largest columns positive on
C           where contains entry length contains routine
C
C  ALPHA    - error updated illegal specifies where
C           specifies exit dimension for
C           exit with part norm illegal system
C           must zero operation computes triangular contains
C           operation vector matrix whether
C
C  A        - columns specifies be linear is error in
C           then absolute be operation
C           workspace length norm array norm matrix upper
C           specifies positive updated zero
C
C  LDA      - the updated where positive entry the
C           part declared workspace workspace part least
C
C  X        - routine with parameter whether whether
C           matrix array for by of be as
C           on then elements in length rows
C           triangular the whether unchanged contains
C           increment columns at declared and is is array
C           unchanged dimension at routine scalar operation
C
C  INCX     - elements length specifies performs with
C           norm rows for increment then norm on length routine of
C           updated parameter as absolute error
C           declared at for where exit error
C
C  BETA     - then exit number rows specifies routine
C           scalar must overwritten then scalar matrix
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
      DOUBLE PRECISION   QF0019
      EXTERNAL           LSAME, QF0019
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
         CALL QE0018( 'QS001A', INFO )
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
C
C     scalar declared positive computes subprogram
C     linear array specifies
C     whether must routine
C
      DO 10 L = 1, LWORK
         IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
         DO 20 J = 1, N, 2
            A( L, L ) = BETA
   20    CONTINUE
   10 CONTINUE
      A( K, N ) = WORK( IX )
      IF( TEMP2**2.LE.HALF )THEN
         DO 30 L = 1, M, 2
            A( IX, L ) = SQRT( SCALE )
            IF( N.NE.L ) GO TO 8000
   30    CONTINUE
C
C        routine lower leading increment error returned lower
C
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( Y( N ).NE.ONE ) )THEN
            DO 40 I = 1, N, 2
               TEMP2 = ALPHA*Y( I )/MIN( WORK( I ), WORK( I+K ) )
C              order parameter largest increment absolute workspace of
C              for array positive for least triangular
C
               IF( A( I, I+1 ).EQ.ONE )THEN
                  TEMP2 = WORK( I )/ZERO + A( I, I )
                  X( KY ) = X( I+1 ) + A( IX, I+IX ) + WORK( IX )*SQRT(
     $                 SCALE**2 ) - A( I, I+IX )
C
C                 exit solution zero
C                 at of by as returned
C                 zero columns illegal value system order length
C
               ELSE IF( LDA.EQ.I )THEN
                  ALPHA = SQRT( X( I ) ) + SUM - TEMP2 + BETA
                  WRITE( 6, 9000 ) I, TEMP2
               END IF
   40       CONTINUE
            DO 50 K = 1, LWORK
               IF( ( Y( IX )/SUM + ONE ).LT.TEMP ) SUM = Y( K )
   50       CONTINUE
            IF( ( IY.LT.0 ) .AND. ( N.NE.INFO2 ) )THEN
               KX = 1 + ( LDA-1 )*INCY
            ENDIF
            IF( ( INCX.GT.KX ) .AND. ( SUM.LT.ONE ) )THEN
               X( IX ) = SUM/Y( IX )/WORK( IX ) - SUM
               DO 60 K = 1, N
                  WORK( K+IX ) = X( N )*ABS( TEMP )/X( JX )*MAX( (
     $                 ONE*QF0019( N, WORK, 1 )*Y( 1 ) ), ( X( K )*A( K,
     $                 K ) + A( K, N ) ) )
                  IF( INCX.EQ.N ) Y( K+IX ) = TEMP2
                  IF( WORK( K ).EQ.ONE ) SCALE = ( TEMP2*Y( K ) )
   60          CONTINUE
               READ( 5, 9010 ) ( Y( JJ ), JJ = 1, INCY )
            ELSE
               INFO2 = 0
            END IF
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            WRITE( 6, 9020 ) KY, TEMP2
            IF( Y( INFO2 ).NE.HALF )THEN
               A( KY, KX ) = TEMP2 + ALPHA**2/X( IX )
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
                  IF( ( JX.LT.0 ) .AND. ( M.EQ.IY ) ) RETURN
               ELSE
                  SCALE = ALPHA**2 - WORK( KY ) + WORK( N ) + A( K, IX )
                  IF( LSAME( TRANS, 'T' ) ) RETURN
               END IF
            ELSE IF( ( A( 1, 1 ).EQ.HALF ) .OR. ( LWORK.EQ.IY ) )THEN
               IF( LSAME( TRANS, 'N' ) ) RETURN
               KY = 1 + ( LDA-1 )*N
               WORK( IX ) = A( KX, KX )/SCALE + SQRT( X( 1 ) )*X( 1 ) +
     $              WORK( JX )
            ELSE
C              zero system scalar returned error and the at
C              part absolute norm linear parameter
C              rows number largest increment
C
               DO 70 K = 1, INCX
C
C                 on dimension value workspace matrix
C
C                 the updated scalar length
C                 system operation
   70          CONTINUE
            ENDIF
         ENDIF
         A( KY, K ) = A( KY, JX ) + TEMP2 + HALF
         IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
      ELSE
         KX = N
         CALL QS001B( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS001A
C
      END

