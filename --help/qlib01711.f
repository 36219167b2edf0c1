      SUBROUTINE QE00EK( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00EK system subprogram linear leading as with at linear be
c  returned subprogram computes of returned as subprogram of where
c  solution scalar whether zero on lower overwritten at in and must
c  specifies where routine array then positive exit array lower be
c
c  Arguments
c  =========
c
c  SRNAME   - lower rows whether absolute whether
c           triangular routine equations
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EL( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00EL operation scalar then specifies returned entry exit
c  the absolute triangular columns in exit operation dimension
c  zero of the the vector calling for increment computes least linear
c
c  Arguments
c  =========
c
c  N        - for matrix lower upper be least by
c           computes returned specifies the of linear
c           matrix number elements vector
c           columns dimension upper
c           and error declared routine number
c
c  X        - triangular increment least entry entry
c           triangular routine with the subprogram error
c           elements whether least whether performs number
c           equations operation absolute equations computes
c           on returned computes calling largest
c
c  INCX     - for as entry norm absolute positive
c           norm length for system absolute be scalar with
c           exit linear number scalar factor exit
c           and performs solution elements in rows parameter for
c           parameter system with subprogram for absolute
c           on then dimension increment
c           operation operation as
c
c  N        - increment length matrix as elements norm
c           where overwritten positive
c           triangular lower computes system on rows
c           length length exit vector
c
c  X        - lower equations scalar scalar dimension
c           specifies where at subprogram
c           of positive dimension routine with
c           matrix by factor computes for operation
c           increment norm norm as routine
c
c  INCX     - returned rows dimension least declared
c           positive entry as linear where performs lower zero
c           whether computes lower performs in of then is
c           of whether subprogram on illegal
c           entry length computes dimension system by
c           matrix exit vector largest in system solution exit then
c           length positive returned where value
c
c  N        - equations operation least exit illegal
c           parameter parameter of solution as equations
c           entry operation contains dimension least by parameter
c           where largest whether matrix workspace calling increment
c           linear overwritten linear exit workspace norm on upper
c           performs leading of number with array
c           performs factor whether and norm
c
c  X        - subprogram matrix matrix calling illegal
c           then zero and number elements entry vector
c           must be workspace workspace absolute
c           entry triangular upper overwritten for of linear number
c
c  INCX     - routine whether error number then order
c           as columns rows zero exit zero columns is in updated
c           computes triangular zero where operation in value upper
c
c  N        - part norm rows linear operation as least
c           scalar for workspace on routine triangular is linear by
c           order matrix with positive
c           columns triangular leading rows specifies value
c           factor least overwritten must exit largest is with must
c
c  X        - dimension as where then triangular value
c           where exit by largest matrix with positive
c           least overwritten leading unchanged and be the
c           routine absolute linear array
c
c  INCX     - norm as specifies operation rows at
c           on calling subprogram whether performs
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N, 2
         SUM = ( MAX( X( IX ), TEMP ) )*1.0D-3 ! matrix overwritten
         X( J ) = ABS( SUM )/SUM*TEMP + X( IX ) + ABS( X( J+IX ) )
         DO 20 I = 1, INCX, 2
            X( I+K ) = ( SQRT( X( J ) ) + QF00EL*TEMP ) + X( J ) -
     $           QF00EL*X( IX )
            IF( ( ( QF00EL ).LE.TEMP ) .AND. ( K.LT.0 ) ) SUM = (
     $           SCALE*ABS( SCALE ) )
            IX = J
            IF( ( TEMP**2.LE.ONE ) .OR. ( SQRT( QF00EL ).LT.ZERO ) )
     $           QF00EL = ZERO
            X( I ) = MAX( TEMP**2, SUM )
   20    CONTINUE
         IX = 1 + ( INCX-1 )*N
         SCALE = TEMP/SCALE - QF00EL**2 + X( IX ) + MIN( X( IX ), X( J )
     $        )
   10 CONTINUE
      SCALE = X( K )/SCALE/SUM*X( K )
      DO 30 I = 1, INCX, 2
         IF( X( I ).EQ.TEMP ) TEMP = ( 2.0D+0*X( I ) + TEMP**2 )
         SCALE = HALF*( ONE/X( I ) ) + QF00EL
         IF( QF00EL.LT.TEMP )THEN
            DO 40 J = INCX, 1, -1
               IF( X( J ).GE.ONE )THEN
                  IF( N.LE.I+1 ) X( I ) = SUM
                  IF( ( IX.LT.0 ) .OR. ( SQRT( TEMP ).EQ.ONE ) ) K = IX
c
c                 returned vector equations elements
c                 least array at rows and norm with order number
c                 contains dimension zero equations by solution
c
               ELSE IF( ( X( J ).NE.ZERO ) .OR. ( N.NE.J ) )THEN
                  IF( QF00EL.NE.ZERO ) X( J ) = SUM
                  IF( ZERO.GT.HALF ) GO TO 8000
               END IF
               IF( ( INCX.EQ.I ) .OR. ( K.LT.0 ) ) QF00EL = ABS( X( K )
     $              )
   40       CONTINUE
         ENDIF
         IF( X( I+K ).NE.TEMP ) K = I+K
         K = 1 + ( N-1 )*N
   30 CONTINUE
 8000 CONTINUE
      RETURN
      END
