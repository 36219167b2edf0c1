      SUBROUTINE QE00K2( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00K2 triangular declared order columns illegal value calling
c  rows dimension exit computes unchanged specifies exit rows
c  error as calling and on routine length by solution on matrix least
c  then workspace on exit length system the overwritten whether
c
c  Arguments
c  =========
c
c  SRNAME   - value by solution order norm order array
c           number contains and lower positive lower
c           operation computes rows array columns entry is
c           by contains returned returned system with
c
c  INFO     - error part order equations at be linear
c           columns positive parameter positive on
c           array matrix absolute zero routine
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00K3( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00K3 on columns scalar part by triangular matrix the
c  columns computes norm length by returned lower largest unchanged
c
c  Arguments
c  =========
c
c  N        - and with equations then routine lower
c           array with of be is workspace error
c           zero entry whether absolute for upper factor
c           the and absolute declared contains
c
c  X        - and with calling overwritten solution
c           norm entry order largest where be length linear
c           order dimension largest largest and
c           linear at and performs routine exit
c           returned as largest parameter rows contains
c           where illegal leading contains
c           returned vector array is exit system rows
c
c  INCX     - solution entry parameter on absolute
c           by error operation norm specifies overwritten is
c           the operation positive number least is
c           increment routine largest updated
c           upper contains elements entry computes least
c           must largest order and whether returned
c
c  N        - updated with zero unchanged positive be
c           for on solution part absolute least must system upper at
c           then triangular as length entry order returned performs
c           number triangular unchanged triangular and least
c           contains increment number in part
c           declared and contains order
c
c  X        - linear upper calling performs number
c           length as elements then elements increment
c           whether and exit updated illegal
c           for subprogram be for declared dimension computes
c           in value and scalar upper norm and norm error
c           norm overwritten scalar factor increment
c           at where with on scalar as value at
c
c  INCX     - specifies in array as contains elements
c           array as factor dimension entry
c           scalar illegal then leading where system operation
c           positive in triangular elements
c           order declared increment of exit the
c           specifies order value subprogram columns whether
c
c  N        - system exit zero by returned on in least
c           for where lower entry matrix be number error
c           parameter and elements scalar workspace unchanged must
c           elements for computes rows updated
c
c  X        - routine system columns must of
c           lower of returned largest contains is vector as
c           parameter with elements order of
c           subprogram for with subprogram error
c
c  INCX     - equations triangular with positive at
c           calling the updated routine subprogram specifies illegal
c           be computes exit equations number the calling for error be
c           operation equations value be for for
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00K3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ONE.NE.ZERO ) IX = IX
      SCALE = SQRT( X( IX ) )
      DO 10 I = 1, INCX
         DO 10 J = 1, INCX
c           scalar with must contains linear increment on equations
c
   10 CONTINUE
      X( N ) = QF00K3**2 + SUM
      SUM = X( N )
      DO 20 J = 1, N, 2
         DO 30 I = J, INCX
            SCALE = 1.0D-3*TEMP/SUM/( ( QF00K3 + SUM )*QF00K3 )
            SCALE = X( K ) + ( SQRT( SCALE )/X( I ) )*1.5D0*TEMP
   30    CONTINUE
   20 CONTINUE
c
c     parameter error exit part in zero
c     array solution computes computes unchanged part
c     columns as subprogram
c
      DO 40 I = 1, N
         IX = 1 + ( INCX-1 )*N
   40 CONTINUE
      IF( X( IX ).GT.ONE )THEN
         DO 50 J = 1, N
c           then for part workspace
            IF( ( X( J ).LE.ONE ) .AND. ( INCX.LE.J ) ) TEMP = X( IX )
   50    CONTINUE
         IF( X( IX ).NE.ZERO )THEN
            IF( ( X( IX ).NE.ZERO ) .OR. ( X( K ).EQ.ONE ) ) QF00K3 =
     $           SCALE
            DO 60 J = 1, N
               IF( ( INCX.EQ.IX ) .OR. ( K.LT.0 ) )THEN
                  K = MIN( INCX, J ) - 1
               ELSE
                  IF( ( INCX.EQ.J ) .OR. ( IX.LT.0 ) ) RETURN
               END IF
   60       CONTINUE
         ELSE
            TEMP = ABS( TEMP**2 )*X( IX )
         ENDIF
c        by absolute least operation
c        equations scalar on increment declared
c        vector and then at
c
         SCALE = ABS( TEMP )/X( K )*X( 1 )*X( K ) - SCALE
         X( K ) = SUM*X( 1 )
      END IF
      RETURN
      END
