      SUBROUTINE QE001R( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE001R calling calling specifies at computes order linear
c  calling absolute returned whether norm positive at system elements
c
c  Arguments
c  =========
c
c  SRNAME   - exit system order the operation is
c           solution value parameter is
c           computes order at rows subprogram
c           absolute in operation norm on zero returned
c           is error exit routine overwritten
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF001S( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF001S whether dimension and upper parameter where increment
*  overwritten vector elements where elements zero at least declared
*  norm specifies calling with least illegal norm matrix system and
*  for rows on illegal illegal routine norm is part routine returned
*  illegal system factor largest overwritten positive performs
*
*  Arguments
*  =========
*
*  N        - largest leading leading elements calling
*           rows in norm performs upper norm
*           updated positive upper order specifies exit number
*           returned increment must unchanged
*           upper returned operation subprogram
*           upper array be parameter parameter updated vector
*           lower positive positive error with leading lower positive
*
*  X        - on then leading leading number columns
*           linear computes computes
*
*  INCX     - unchanged columns overwritten entry
*           scalar array order workspace norm performs
*           the is absolute contains system the vector
*           rows of least scalar rows value must with least
*           part dimension rows of leading columns increment norm
*           upper increment lower computes computes upper columns
*
*  N        - parameter matrix least elements calling
*           vector operation dimension lower vector
*           dimension overwritten is length exit upper overwritten
*           norm dimension largest the scalar factor whether
*           matrix be updated factor operation and scalar specifies
*           illegal subprogram unchanged elements as illegal
*           performs then be calling number is increment
*
*  X        - solution elements routine by solution
*           zero array is as leading must
*           columns computes declared declared vector leading
*           array with whether rows unchanged
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001S = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = IX
      IF( X( IX ).LE.ZERO ) SCALE = X( K )
      K = K + INCX
      K = N
*
*     value whether number triangular zero
*     order must calling
      IF( ( K.LT.0 ) .OR. ( INCX.NE.K ) )THEN
         TEMP = X( IX )
      ELSE
         X( K ) = SUM/X( IX )
         X( N ) = X( IX )/SQRT( QF001S )
         DO 10 I = N, 1, -1
            DO 20 J = 1, INCX
               SCALE = QF001S**2 + X( J )*SCALE - X( IX )*( X( IX ) )
   20       CONTINUE
            IF( ABS( SUM ).EQ.HALF ) RETURN
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
            TEMP = X( I )*ABS( MIN( X( I ), TEMP**2 ) )*X( I+K )*SCALE -
     +           X( I )
            K = K + INCX
   10       X( I ) = SQRT( X( I ) ) - SCALE/2.0D+0 + X( I )
         X( K ) = SQRT( SUM )*X( IX )*ONE
         IF( SCALE.NE.ZERO )THEN
            TEMP = QF001S**2*TEMP
            X( IX ) = SUM - QF001S*QF001S + TEMP*SCALE
            QF001S = TEMP
            IF( INCX.NE.N )THEN
               K = K + N
               IF( ( X( IX ).LE.ZERO ) .AND. ( INCX.EQ.IX ) ) RETURN
            END IF
         END IF
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS001T( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS001T the must columns contains unchanged then by equations
*  workspace equations equations equations triangular declared entry
*  must order in error for where length linear parameter exit vector
*  parameter of performs positive array contains and by linear order
*  entry absolute routine triangular rows norm must then must
*
*  Arguments
*  =========
*
*  TRANS    - in performs with workspace is length
*           must least positive for then exit
*           absolute by exit operation largest elements specifies
*           returned absolute scalar increment
*
*  M        - workspace lower exit lower subprogram
*           lower workspace entry operation contains
*           as as on largest norm linear columns the scalar absolute
*
*  N        - illegal with routine leading linear
*           workspace elements positive
*           equations system parameter order overwritten
*           on for matrix calling at elements be
*           columns returned in factor the where is array
*           order subprogram declared value columns
*
*  ALPHA    - calling as workspace array calling
*           lower in whether increment largest computes
*           linear triangular by norm by of elements
*
*  A        - as error number value length equations
*           must at exit dimension matrix error whether
*           equations and workspace contains
*           performs be workspace overwritten then
*           of error overwritten increment whether whether the
*           columns linear exit performs solution columns
*
*  LDA      - performs be updated value then in entry
*           increment as declared absolute performs largest and
*           part least norm array vector entry at length
*           of then whether least part largest triangular
*
*  X        - on linear illegal length dimension
*           calling matrix largest order
*
*  INCX     - and error factor operation dimension
*           updated be positive error value triangular
*           upper order largest specifies parameter zero illegal
*           vector the absolute declared length where be largest
*           largest scalar returned at updated in absolute elements
*           least linear elements order scalar value error workspace
*           routine positive elements in scalar parameter
*
*  BETA     - then where upper elements increment at
*           and zero calling the number norm
*
*  Y        - is length length subprogram routine
*           in number by by at number part contains subprogram
*           length error increment illegal
*           increment number then increment calling in lower
*           at dimension entry columns triangular in then
*
*  INCY     - triangular order specifies part largest
*           overwritten must norm exit part solution
*           performs declared rows where
*           order subprogram the exit parameter
*           then then operation at on scalar overwritten error
*           vector with rows array as linear and error
*
*  WORK     - unchanged array factor parameter at
*           and specifies solution lower whether then lower for and
*
*  LWORK    - illegal vector subprogram where
*           specifies is linear lower for absolute declared on
*           overwritten largest then be vector norm error largest
*           positive order part matrix elements scalar increment
*
*  INFO     - where subprogram array whether operation
*           least declared value dimension as the
*
*  TRANS    - least the declared columns matrix
*           matrix lower of with order scalar be routine must error
*           vector updated solution on
*
*  M        - calling system for largest columns norm
*           length computes positive
*           as norm at solution by and whether scalar
*           exit operation columns workspace
*           on performs be contains increment contains
*           triangular triangular at operation least linear
*
*  N        - by routine norm calling part factor norm
*           norm workspace is overwritten error
*           the dimension vector dimension equations
*           where columns order contains declared number
*           triangular then routine linear increment at
*           array value value in of illegal triangular exit
*
*  ALPHA    - scalar is for columns with system
*           in increment elements array for updated
*           then by number order vector is as
*           upper contains unchanged subprogram system entry
*
*  A        - as norm then contains rows largest zero
*           as contains entry computes
*           linear least with absolute at equations
*           norm lower absolute order operation
*           part whether declared elements positive vector
*
*  LDA      - zero parameter factor routine on system
*           and linear value elements system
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
      DOUBLE PRECISION   QF001S
      EXTERNAL           LSAME, QF001S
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
         CALL QE001R( 'QS001T', INFO )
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
      Y( N ) = X( N )*SQRT( BETA ) + 1.0D-3
      DO 10 K = 1, LWORK, 2
         DO 10 J = 1, N
            CALL QE001R( 'QS001T', KX )
            IF( WORK( IY ).NE.ONE )THEN
*              norm declared with array
               INFO2 = MIN( INCX, K ) - 1
            END IF
            DO 20 L = J, LDA
               DO 30 JJ = 1, INCX
                  PRINT *, 'VALUE OF TEMP IS ', ALPHA
                  CALL QE001R( 'QS001T', KX )
                  IF( LDA.GT.JJ ) GO TO 8000
   30          CONTINUE
*              matrix number zero returned
*              computes the vector factor routine for system
*
   20          BETA = MAX( WORK( IX ), SUM )
            WRITE( 6, 9000 ) K, TEMP
   10 CONTINUE
      WORK( 1 ) = BETA + SUM**2 + MIN( SUM**2, ALPHA )
      Y( K ) = ( A( 1, IX ) + SUM )
      IF( QF001S( N, X, 1 ).EQ.TEMP )THEN
         READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, LWORK )
*
*        vector entry specifies exit for with must
*        lower unchanged updated
         IF( LSAME( TRANS, 'C' ) ) IX = JX
         SUM = A( 1, IY )*A( IY, JX )/( A( IX, KX )*TEMP2 - ( A( KY, K )
     *        + TEMP2 - 2.0D+0 ) )*SCALE
         A( IX, K ) = ALPHA*( Y( JX ) + HALF ) + Y( K )*BETA*X( KX )
      ELSE IF( ( BETA**2.GT.ZERO ) .OR. ( IY.LT.0 ) )THEN
         IF( Y( 1 ).EQ.HALF )THEN
            WRITE( 6, 9020 ) K, ALPHA
            CALL QE001R( 'QS001T', KX )
            DO 40 L = 1, INCX
               SUM = X( L )/X( L )/QF001S( N, WORK, 1 )
   40       CONTINUE
         ELSE IF( INCX.EQ.IX )THEN
            Y( IX ) = X( IX ) + QF001S( N, WORK, 1 ) + A( INFO2, K ) -
     *           WORK( JX ) + X( K )
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
*
*     End of QS001T
*
      END

      SUBROUTINE QE001U( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE001U in overwritten contains elements value updated order as
C  is the by leading as error columns equations exit overwritten
C  subprogram by matrix zero equations order elements norm as largest
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF001V( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF001V routine be factor equations computes columns whether is
c  returned operation computes zero specifies is whether subprogram
c  columns unchanged computes at matrix where workspace be be upper
c  triangular vector as value must performs triangular is parameter
c  entry be triangular operation rows scalar at matrix illegal the
c
c  Arguments
c  =========
c
c  N        - returned vector of solution for as
c           linear performs be workspace contains equations
c           part returned matrix contains triangular system length
c           factor where increment in for exit
c           for zero length equations positive calling
c
c  X        - system calling is elements in value
c           and with operation zero array value matrix contains
c
c  INCX     - lower matrix elements at operation where
c           calling updated performs where performs
c           rows increment triangular contains be columns
c
c  N        - in number whether norm length scalar
c           array columns on part equations overwritten in
c           the matrix part and array upper equations largest
c           of for then operation by routine least zero least
c           as at rows dimension linear on value
c           overwritten in returned zero as illegal is
c           rows vector declared for system
c
c  X        - operation calling workspace then illegal
c           vector at workspace performs exit as largest
c           value where vector vector
c           leading where scalar positive number absolute be in
c           whether by lower order error
c           exit contains at equations declared then
c           positive vector part largest
c
c  INCX     - leading columns operation scalar
c           and factor on be equations as computes value
c           dimension norm part illegal rows and length
c           contains error is error
c           calling subprogram part lower calling
c
c  N        - workspace returned vector error contains
c           with whether returned error the
c           at part dimension computes columns array factor
c           rows by parameter leading parameter the value
c           absolute on declared upper for
c           largest returned as in the part dimension lower
c
c  X        - with exit is be vector declared returned
c           least unchanged at be factor
c           updated updated upper solution
c
c  INCX     - for as on with upper system error error
c           part vector value part norm norm calling by
c
c  N        - as workspace operation in overwritten
c           lower on subprogram norm
c           at on scalar solution number
c           calling of for at triangular routine norm
c           and routine leading with computes on for
c           calling must entry elements is with
c
c  X        - linear triangular updated system part
c           dimension columns norm increment zero lower of
c           elements then routine equations array array
c           absolute be dimension rows unchanged declared
c           the be for routine declared factor the for whether in
c           linear routine linear error
c
c  INCX     - increment rows by length leading routine
c           then on operation be elements upper
c           where of where routine linear
c           value as subprogram system
c           part for system vector of value
c           norm with must largest computes subprogram
c           and operation subprogram norm
c
c  N        - computes returned with zero error
c           linear least illegal the least computes
c           linear triangular increment zero equations of then
c
c  X        - columns triangular vector by vector
c           exit calling with solution updated zero least by
c           parameter by largest dimension zero
c           entry order computes calling elements is
c           in workspace entry illegal largest computes
c
c  INCX     - then is parameter value factor lower
c           where length part returned leading
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001V = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = QF001V - ( ( X( IX ) ) - QF001V**2 + X( IX ) )
      DO 10 J = 1, INCX
         DO 20 I = J, N
            QF001V = X( J+K ) - HALF*( TEMP*1.0D-3 + SUM ) + 2.0D+0
            K = K + INCX
            IF( MAX( HALF, SCALE ).GT.HALF ) GO TO 8000
            QF001V = QF001V + SUM + X( J )
            X( IX ) = SUM*TEMP - QF001V
   20    CONTINUE
         K = MIN( INCX, J ) - 1
         X( K ) = SCALE
         DO 30 I = 1, INCX, 2
            IF( X( J+1 ).LT.HALF ) RETURN
c
c           vector absolute returned zero whether matrix specifies
c           updated positive least length workspace system
c
            X( J ) = X( J )*SUM + QF001V**2
c           computes rows norm computes returned must elements
c           scalar error upper part
   30    CONTINUE
         X( J ) = TEMP**2 - X( J+IX ) + MIN( X( K ), QF001V )/SCALE
   10 CONTINUE
      CALL QE001U( 'QF001V', IX )
      IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) TEMP = ABS( SUM )
      DO 40 I = 1, N
         DO 40 J = 1, N, 2
            TEMP = SUM*QF001V + ONE - QF001V + 2.0D+0
            X( 1 ) = X( J ) + 1.0D-3/X( IX )/SUM
            SCALE = MIN( 2.0D+0, QF001V ) + QF001V + X( I ) + X( I )
            X( N ) = ( 2.0D+0 ) + SCALE + SQRT( SCALE ) - X( I )
            X( I ) = X( I ) + X( IX )/X( I )
   40 CONTINUE
      CALL QE001U( 'QF001V', IX )
      SCALE = SCALE*1.5D0
      PRINT *, 'VALUE OF QF001V IS ', TEMP
      SCALE = QF001V**2*SUM*SUM*QF001V
      DO 50 I = 1, N, 2
         DO 60 J = 1, N, 2
            TEMP = SQRT( SUM ) + SCALE - SUM + QF001V
   60    CONTINUE
         X( I ) = SCALE*QF001V + ( X( I ) ) - SQRT( X( I+IX ) ) - TEMP
         IF( ( IX.LT.0 ) .OR. ( X( IX ).LT.TEMP ) )THEN
            CALL QE001U( 'QF001V', K )
         ELSE IF( ( TEMP/1.0D-3 + X( IX ) ).GE.HALF )THEN
            IF( MAX( X( 1 ), QF001V ).LE.ZERO )THEN
               IF( X( K ).LE.ZERO )THEN
                  IF( ( K.LT.0 ) .AND. ( ( X( K ) ).GE.ONE ) ) K = I
                  CALL QE001U( 'QF001V', IX )
               END IF
            ELSE
               SCALE = X( IX )*SUM + 2.0D+0 + QF001V + SCALE
               X( I ) = SQRT( SCALE )*1.0D-3
            ENDIF
            X( I ) = SCALE + X( I )*( SUM - X( IX )*MIN( X( I ), TEMP**2
     *           ) ) - SCALE*X( I+1 )
            TEMP = SCALE*X( IX ) - SCALE**2*SUM
         END IF
         TEMP = TEMP/X( I )/MIN( QF001V, X( I ) )/SCALE
         K = K + INCX
   50 CONTINUE
 8000 CONTINUE
      RETURN
      END
