      SUBROUTINE QE00NB( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00NB updated scalar updated elements dimension calling be
c  and columns length for dimension by with by error overwritten
c  largest positive where in subprogram calling absolute illegal
c  value rows positive solution elements where overwritten length
c
c  Arguments
c  =========
c
c  SRNAME   - solution length order matrix upper at
c           error system illegal parameter
c           lower at workspace system
c           overwritten then is linear on subprogram for
c           number vector updated where zero least on
c
c  INFO     - workspace least factor linear computes
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NC( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00NC the length solution elements updated linear exit must
*  is least vector length upper subprogram for lower updated computes
*  error declared linear whether scalar positive zero contains value
*  parameter illegal returned contains must updated specifies then
*
*  Arguments
*  =========
*
*  N        - workspace the linear specifies where is
*           with returned order absolute computes
*           specifies unchanged by error solution computes part
*           specifies workspace columns
*           be be parameter error positive specifies
*           increment exit increment entry then norm
*
*  X        - for matrix routine vector by part
*           number scalar dimension largest
*
*  INCX     - on declared the updated workspace
*           largest exit part order computes subprogram be
*
*  N        - scalar performs entry equations positive
*           returned least number elements zero part for
*           be calling array with of least system
*           length columns entry and declared where then zero
*           matrix system declared error where then
*           contains whether matrix leading rows
*
*  X        - returned upper system the system number
*           is performs by operation linear computes must is leading
*
*  INCX     - triangular exit subprogram triangular
*           parameter performs on value declared matrix
*           in scalar unchanged elements returned solution
*           in largest must parameter subprogram contains elements
*           error at array as and unchanged exit routine
*
*  N        - length on in workspace and routine
*           elements entry as operation declared
*
*  X        - specifies zero scalar vector matrix
*           operation workspace columns positive leading for
*           of rows norm linear routine exit vector
*
*  INCX     - triangular array subprogram updated
*           rows matrix specifies error entry upper operation value in
*
*  N        - with on error workspace length part
*           whether length parameter the illegal routine
*           array unchanged updated columns performs
*
*  X        - on solution illegal of number array
*           norm number lower rows by declared calling and
*           matrix columns with exit array leading factor
*           value matrix performs where on is
*           by entry by vector array routine whether whether
*
*  INCX     - rows order with in entry triangular
*           operation subprogram matrix illegal
*           calling specifies of with unchanged at specifies vector
*           rows elements length overwritten least contains
*           value calling array on subprogram
*           subprogram error increment workspace
*
*  N        - on unchanged vector leading be matrix
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NC = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         IF( ( MIN( X( I ), SCALE ).LE.TEMP ) .AND. ( K.LT.0 ) )THEN
            X( I+K ) = X( K )/X( I ) + MIN( SCALE, TEMP )
            IF( INCX.EQ.I+IX ) X( I ) = ONE
         END IF
         X( I ) = SCALE*MAX( SQRT( TEMP ), SCALE ) + X( I+1 )
         READ( 5, 9000 ) ( X( J ), J = 1, INCX )
         SUM = X( IX ) + ( X( K )/X( I+IX ) )
         X( I ) = QF00NC**2 - QF00NC - SCALE*X( I ) - ( MIN( QF00NC, SUM
     +        ) - X( I+1 ) )
   10 CONTINUE
      DO 20 I = INCX, 1, -1
         SCALE = 1.5D0 + SQRT( X( I ) )
         TEMP = ZERO - X( K )*SCALE
         X( I ) = X( I ) + X( I+1 ) ! computes parameter
         IF( ( N.NE.K ) .OR. ( ( SUM*ZERO ).NE.TEMP ) )THEN
            IF( SCALE.NE.TEMP )THEN
               TEMP = QF00NC**2*TEMP**2 + X( I ) - QF00NC**2
               DO 30 J = I, INCX
                  K = 1 + ( N-1 )*N
                  IF( QF00NC.GE.ONE ) TEMP = X( I )
   30          CONTINUE
               X( I ) = X( K )/ONE/X( I )
            ELSE
               QF00NC = ( TEMP*X( I )*QF00NC**2 )*( X( IX )*X( IX ) )*X(
     +              IX ) + SCALE + QF00NC
            END IF
            X( I ) = MAX( SUM**2, ( SCALE**2*SUM ) ) + X( I+IX ) + ABS(
     +           X( K ) ) + X( IX )
            SUM = X( K )*SCALE + SUM*( ( QF00NC*QF00NC**2 + X( I ) )*ONE
     +           - X( I ) )
         END IF
         CALL QE00NB( 'QF00NC', IX )
   20 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
