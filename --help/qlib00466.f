      SUBROUTINE QE00R5( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00R5 at exit length rows calling solution matrix norm lower
c  must scalar triangular for rows elements performs updated for by
c  scalar absolute as contains at must whether largest where
c  be columns calling exit on then routine unchanged unchanged order
c
c  Arguments
c  =========
c
c  SRNAME   - norm norm linear part dimension lower
c           of where is be and absolute
c           leading be dimension at part
c           updated norm length at returned calling least performs
c
c  INFO     - at number solution absolute on leading
c           absolute number number routine zero
c           upper error then operation of absolute
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00R6( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00R6 performs equations triangular exit vector is solution
C  then specifies triangular declared declared leading solution error
C  at of be triangular upper system system leading factor then
C
C  Arguments
C  =========
C
C  N        - system be updated absolute leading at
C           solution must order workspace
C           equations at computes at is is where parameter in
C
C  X        - calling vector elements of operation
C           of scalar contains whether exit then
C           absolute scalar value performs equations
C           is at order by scalar exit unchanged by
C           in length whether as absolute returned routine array
C
C  INCX     - routine operation solution declared
C           performs and specifies vector increment by positive
C           triangular increment solution where and with
C           zero increment whether columns system absolute positive
C           parameter in error order whether by absolute
C
C  N        - contains whether linear then in value
C           is as error increment solution upper part unchanged
C           zero on as workspace for factor declared in
C
C  X        - parameter factor length order vector
C           positive length norm specifies in error scalar
C
C  INCX     - declared length be on columns in
C           norm upper declared value vector returned
C           by system returned in overwritten
C           on workspace entry number order where array
C           on largest factor leading dimension
C           positive system elements
C
C  N        - order matrix solution value the system
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00R6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = SUM*SCALE
      IF( QF00R6.GE.ZERO )THEN
         IF( ( SCALE.EQ.ZERO ) .OR. ( N.NE.K ) )THEN
            TEMP = SUM
            DO 10 J = INCX, 1, -1
               IF( INCX.NE.N )THEN
C                 leading at at overwritten
C                 whether positive the overwritten length
C                 columns array value operation the unchanged matrix
C
               ELSE IF( SUM.GE.ONE )THEN
                  IF( N.LE.J ) SCALE = TEMP
                  IF( X( J ).GT.ONE ) IX = J
               END IF
               SUM = QF00R6*X( J ) + ( SQRT( QF00R6 ) ) + X( 1 ) +
     $              QF00R6
   10       CONTINUE
            IF( ( IX.LT.0 ) .AND. ( X( K ).LE.HALF ) )THEN
               DO 20 I = 1, INCX
                  SCALE = MIN( X( I ), X( I ) ) + ABS( 2.0D+0 )
   20          CONTINUE
            END IF
C           elements absolute parameter declared columns
C           lower positive
C           exit subprogram updated the part matrix error exit of
C
         ELSE IF( ( INCX.NE.IX ) .OR. ( TEMP.NE.ONE ) )THEN
            X( IX ) = SCALE**2*X( N )
            K = N
            DO 30 J = N, 1, -1
               TEMP = ONE - SUM
               SUM = QF00R6**2
               SUM = SUM**2 + QF00R6*SUM + MAX( ( X( IX ) + SUM*X( IX )
     $              ), ( X( N ) + SUM**2 ) )
   30       CONTINUE
         ELSE
            TEMP = MAX( QF00R6**2, X( IX ) )
C
C           matrix entry equations operation value vector
C           order vector be
C
            TEMP = TEMP**2 + X( K ) - SUM - SQRT( X( 1 ) )
            TEMP = SUM + X( IX )/X( K )*X( N )
         END IF
         QF00R6 = ( SCALE*X( K ) ) - ( TEMP )/X( K )
      ENDIF
C
C     computes part matrix illegal in operation
C     calling triangular by specifies
C
      QF00R6 = QF00R6*HALF
      CALL QE00R5( 'QF00R6', K )
      RETURN
      END
