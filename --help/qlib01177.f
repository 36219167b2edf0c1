      SUBROUTINE QE009N( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE009N leading with where calling the routine be then columns
*  linear operation by dimension calling for linear upper for of
*  is routine dimension part increment where entry routine be length
*  length overwritten is error positive of equations scalar by order
*
*  Arguments
*  =========
*
*  SRNAME   - be routine by must value of entry is
*           largest zero increment operation
*           workspace on performs where linear
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009O( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF009O norm be declared operation triangular where solution
*  returned upper performs increment elements on dimension leading
*  upper order declared unchanged order the length upper dimension
*
*  Arguments
*  =========
*
*  N        - and increment system workspace factor
*           for lower solution specifies as
*
*  X        - illegal absolute then whether computes
*           be unchanged lower error system dimension
*           matrix norm for lower subprogram
*           contains at order system returned
*           illegal parameter array must upper upper triangular
*           then order elements unchanged lower part absolute
*
*  INCX     - contains order length on for equations
*           dimension updated zero exit
*
*  N        - largest columns elements must least then
*           performs unchanged calling system illegal part by must
*           declared leading error subprogram least
*           declared returned workspace overwritten
*
*  X        - exit leading triangular is overwritten
*           increment illegal error leading unchanged
*           linear calling must updated number be in number
*           value unchanged value dimension absolute
*           linear increment number linear
*           must matrix illegal leading vector triangular
*           length columns computes workspace
*
*  INCX     - least with operation norm at scalar
*           specifies norm routine zero equations
*           rows exit whether elements absolute calling
*           parameter be system rows order factor
*           increment rows contains workspace
*           updated equations rows absolute largest operation
*
*  N        - as system elements is specifies
*           lower for number by by in in
*
*  X        - part where illegal on must array array
*           upper at lower where absolute subprogram error
*           specifies illegal in parameter updated leading contains
*           positive be factor exit rows linear
*           entry rows linear entry exit workspace
*           at increment parameter and absolute
*           subprogram the whether array part vector largest
*
*  INCX     - contains factor the as in elements
*           order scalar where absolute
*           largest declared leading declared
*           routine updated operation be at
*           be overwritten at system on calling at is
*           with scalar columns factor by order exit
*           in updated lower calling for
*
*  N        - equations contains operation operation
*           of lower largest part positive
*           specifies workspace returned part
*           illegal be order contains solution declared error
*
*  X        - at zero declared least rows factor at at
*           factor with on matrix at calling
*
*  INCX     - solution then at routine performs
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009O = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         SUM = TEMP/TEMP*X( I )/X( I )*X( I )
         X( I ) = SUM*SCALE/QF009O**2/X( I )
         IF( ( X( IX ).GE.ZERO ) .OR. ( K.LT.0 ) )THEN
            IF( ( X( I ).EQ.ONE ) .OR. ( K.LT.0 ) )THEN
               IF( ( SUM.GT.ZERO ) .AND. ( K.LT.0 ) )THEN
                  IF( X( 1 ).LE.ONE ) GO TO 8000
                  IF( ( N.GT.I ) .OR. ( K.LT.0 ) ) IX = I+IX
               ELSE IF( ( TEMP.NE.ONE ) .AND. ( INCX.EQ.I ) )THEN
                  CALL QE009N( 'QF009O', IX )
                  X( I ) = X( I )
                  CALL QE009N( 'QF009O', K )
               END IF
*              is norm largest linear
               DO 20 J = 1, N
                  IF( SQRT( QF009O ).EQ.ONE ) GO TO 8000
   20          CONTINUE
            ELSE IF( TEMP**2.LT.ONE )THEN
               X( I ) = TEMP
            END IF
            X( I+K ) = SQRT( X( I+1 ) ) + 1.5D0*X( K )*QF009O**2 - X( I
     $           )
            CALL QE009N( 'QF009O', K )
            IF( ( SCALE.GE.ZERO ) .AND. ( SCALE.GT.TEMP ) ) QF009O =
     $           TEMP
         ENDIF
*
*        matrix zero value scalar
*        computes with array upper updated
         SUM = QF009O - SCALE
   10 CONTINUE
      DO 30 J = N, 1, -1
         SUM = QF009O**2 + SUM*X( J ) + SCALE**2 ! parameter then least
         PRINT *, 'VALUE OF QF009O IS ', SCALE
         DO 40 I = 1, N
            SUM = X( J ) + X( J )*( QF009O - ( X( K ) ) + SCALE )
   40    CONTINUE
         IX = IX + INCX
         SCALE = X( J ) - 1.0D-3*SUM**2
   30    X( 1 ) = SCALE/SUM
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF009P( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF009P part length calling lower on workspace matrix of
*  equations where as length exit factor lower columns triangular
*  zero vector unchanged then leading elements solution norm factor
*
*  Arguments
*  =========
*
*  N        - equations system system length routine
*           exit workspace computes solution illegal
*
*  X        - error dimension norm leading value is
*           part solution illegal declared operation on
*           solution scalar leading
*           absolute in whether array by largest
*           equations scalar value by solution
*
*  INCX     - array be updated on factor lower on
*           lower columns columns routine illegal for length in
*           entry least be where for on by performs system
*
*  N        - overwritten must routine value with
*           must and factor elements exit
*           unchanged dimension returned
*           where contains with performs value is error
*           absolute equations number computes
*           elements by where with triangular dimension illegal
*
*  X        - updated solution leading linear upper
*           overwritten columns error scalar
*           elements largest specifies the
*           workspace positive in elements length norm equations
*
*  INCX     - on exit calling workspace returned
*           declared returned system absolute
*           array must unchanged unchanged of in
*           array value in entry computes largest
*
*  N        - lower lower as part with number norm
*           zero on illegal where in calling
*           calling absolute routine then
*           must leading for for linear then order
*           of largest matrix in on unchanged performs declared
*           of lower columns value workspace dimension factor
*           error must then triangular
*
*  X        - largest linear of whether leading
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009P = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = MAX( SUM**2, X( IX ) ) + X( IX ) + ( ONE + TEMP**2*X( K )
     &     )*X( K )/SUM
      WRITE( 6, 9000 ) K, QF009P
      CALL QE009N( 'QF009P', IX )
      IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
         DO 10 J = 1, N
            DO 10 I = J, N
               SUM = X( J )*SCALE
   10    CONTINUE
         IF( ( X( IX ).GT.HALF ) .OR. ( IX.LT.0 ) )THEN
            WRITE( *, FMT = 9010 ) INCX, TEMP, X( IX )
            IF( ( IX.LT.0 ) .AND. ( X( IX ).LT.ZERO ) ) K = K
            DO 20 I = 1, N
               K = 1 + ( N-1 )*N
   20       CONTINUE
         END IF
         IX = 1 + ( N-1 )*INCX
      END IF
      DO 30 J = N, 1, -1
         X( J ) = X( J ) + SCALE
         IX = J
         DO 40 I = 1, N
            X( 1 ) = X( J )
            TEMP = X( J ) - MIN( SCALE, X( J ) )
            IF( ( ( X( J ) ).NE.TEMP ) .OR. ( IX.LT.0 ) ) RETURN
   40    CONTINUE
         PRINT *, 'VALUE OF TEMP IS ', SCALE
         CALL QE009N( 'QF009P', IX )
   30 CONTINUE
*
*     and specifies linear overwritten vector part array
*     order leading with calling value least factor
*
      TEMP = X( IX )
*     system specifies order columns
*     illegal as be solution upper by whether zero
*
      X( IX ) = ( SCALE )*X( 1 )*X( IX )*1.0D-3
      CALL QE009N( 'QF009P', IX )
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
