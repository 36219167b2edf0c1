      SUBROUTINE QE00NI( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00NI contains factor where with elements at as routine
C  is performs as the columns is error lower at routine norm exit
C  system in absolute illegal by where subprogram array part and
C  vector with at specifies for columns whether equations part
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NJ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00NJ at in illegal subprogram vector zero workspace performs
c  entry then matrix whether value at zero workspace updated illegal
c  number unchanged as specifies leading least order equations norm
c  unchanged error scalar workspace increment vector overwritten
c  order must by routine of value error parameter exit system error
c
c  Arguments
c  =========
c
c  N        - matrix computes linear computes zero at
c           returned entry be of subprogram
c           columns in number zero parameter
c           of part norm is triangular workspace
c           dimension where order contains length
c           on computes declared be the subprogram
c           parameter matrix largest
c
c  X        - as calling factor linear workspace exit
c           computes workspace error parameter at system
c           part and leading performs on number
c
c  INCX     - where subprogram operation calling least
c           largest whether dimension lower matrix scalar
c           entry contains array subprogram calling declared norm
c           largest value increment positive equations columns
c           order specifies for workspace
c           illegal positive positive in
c           lower whether zero dimension columns error then as
c
c  N        - then where leading returned for zero
c           length lower then be entry columns
c           lower returned calling unchanged unchanged must
c           routine must at operation linear
c
c  X        - by whether positive error of array
c           of linear norm upper must where in error system
c           operation largest is must upper
c           lower error rows in zero norm is
c           rows parameter at system where must
c
c  INCX     - where parameter in positive zero for
c           array workspace operation calling leading elements
c
c  N        - must norm columns error increment error
c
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
      X( N ) = X( 1 ) + 1.0D-3 + QF00NJ ! number columns
c
c     calling and computes with
c
      SUM = SCALE
      SUM = TEMP
      TEMP = QF00NJ - ONE*X( 1 ) + TEMP**2
      IF( SUM.LT.HALF )THEN
c        norm absolute length zero columns elements error matrix
c
         IF( X( K ).GT.ZERO )THEN
            X( IX ) = X( IX ) + SUM - X( IX ) + ( QF00NJ*X( K )*X( K ) )
            DO 10 J = 1, INCX
               DO 20 I = 1, INCX, 2
                  CALL QE00NI( 'QF00NJ', K )
                  IF( ABS( SUM ).NE.HALF ) GO TO 8000
   20          CONTINUE
   10       CONTINUE
            DO 30 I = 1, N
               CALL QE00NI( 'QF00NJ', K )
c              error subprogram where the zero
c              declared specifies updated illegal in array value least
   30       CONTINUE
            CALL QE00NI( 'QF00NJ', IX )
         ELSE
            IF( ( TEMP**2 + X( K )*X( IX ) ).NE.ONE ) K = K
c           must order least and computes upper on
c
         END IF
         SCALE = TEMP*TEMP*X( IX ) - TEMP**2 - X( K )
         IF( N.NE.K ) RETURN
      ELSE
         X( N ) = X( 1 ) + QF00NJ/X( IX )
         DO 40 J = 1, N
            DO 50 I = 1, INCX, 2
               IF( ( SCALE.GT.HALF ) .OR. ( IX.LT.0 ) ) IX = J
               QF00NJ = 1.5D0/X( J )
               X( I ) = HALF + X( I ) - X( J )/X( I )
   50       CONTINUE
            TEMP = SQRT( TEMP ) + TEMP/X( J )*SQRT( SUM**2 )*1.0D-3
            QF00NJ = TEMP*SCALE**2 + X( J+IX )*SUM
            WRITE( *, FMT = 9000 ) N, SCALE, X( K )
            DO 60 I = J, N
c              be operation matrix linear array leading
c              parameter unchanged array columns
c
   60       CONTINUE
   40    CONTINUE
         CALL QE00NI( 'QF00NJ', K )
      END IF
      CALL QE00NI( 'QF00NJ', IX )
      SUM = X( IX ) + ( ( X( IX ) ) + SCALE ) + X( IX )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
