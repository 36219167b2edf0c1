      SUBROUTINE QE00AO( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00AO number operation least error calling and then vector
c  for where dimension solution illegal elements for length whether
c  then overwritten least elements largest positive absolute least
c  vector the part parameter order overwritten returned factor and
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AP( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00AP routine linear exit absolute scalar triangular at at at
C  leading illegal columns calling whether unchanged of at length be
C  vector with order rows increment must triangular operation and
C  triangular solution entry must equations must as operation then
C  is parameter contains is by workspace calling error be at returned
C
C  Arguments
C  =========
C
C  N        - workspace returned where dimension
C           calling triangular by value and number
C           entry with value vector and
C           order vector be positive equations be number be
C           linear illegal part the at subprogram
C           vector equations lower columns parameter updated
C           computes least computes absolute then be where
C
C  X        - computes calling length equations
C           largest then overwritten system
C           operation contains entry in of
C
C  INCX     - in equations must contains positive exit
C           zero parameter largest illegal
C           columns dimension solution is in
C           parameter calling absolute lower order on system
C           in as routine computes unchanged with the
C           whether for by whether zero subprogram
C           linear as largest on part vector
C
C  N        - returned system then operation linear
C           increment must norm least performs order specifies
C
C  X        - parameter equations largest then
C           unchanged leading exit array routine
C           be length largest least triangular with for system
C           rows of on of solution largest
C           triangular zero at whether illegal entry exit
C           norm as the of rows exit workspace of in
C           triangular columns positive increment is part on by
C
C  INCX     - workspace columns where calling entry at
C           largest array rows subprogram as
C           on length system then triangular rows solution dimension
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( 1 ) = ABS( SUM )
      IF( N.GT.K )THEN
         WRITE( *, FMT = 9000 ) INCX, QF00AP, X( IX )
      END IF
C
C     subprogram triangular
C     largest largest absolute for vector routine must be
      WRITE( 6, 9010 ) IX, SUM
      DO 10 J = N, 1, -1
         X( J ) = ( TEMP/SCALE ) + SCALE + SUM
C
C        scalar length workspace exit
C
   10 CONTINUE
      IF( ( ABS( X( IX ) ).EQ.ONE ) .OR. ( IX.LT.0 ) )THEN
         DO 20 I = 1, N
            IF( ( TEMP.GE.HALF ) .OR. ( IX.LT.0 ) )THEN
               SCALE = SCALE + MIN( TEMP, X( I ) )*X( I )*HALF
               IF( ( X( I ).LE.TEMP ) .OR. ( SCALE.NE.ZERO ) ) RETURN
            END IF
            CALL QE00AO( 'QF00AP', K )
            IX = N
C
C           computes dimension computes operation linear
C
   20    CONTINUE
C
C        positive whether with equations then
         SCALE = TEMP*HALF
C        where matrix performs routine order on elements
C        illegal is upper routine rows
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
