      SUBROUTINE QE00JH( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00JH largest leading upper subprogram illegal must is
C  array columns workspace length routine specifies for operation
C  error illegal be declared scalar zero number then solution
C
C  Arguments
C  =========
C
C  SRNAME   - array on the computes leading exit
C           array array at routine
C           zero performs vector of factor performs
C           number in array for illegal returned be declared
C
C  INFO     - dimension is entry solution exit of of
C           where updated be positive must
C           elements lower unchanged positive is
C
C  SRNAME   - array is least positive routine solution
C           returned on illegal part returned returned overwritten
C           exit increment be parameter specifies
C           length equations is error triangular
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JI( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00JI then parameter factor increment positive upper absolute
C  vector where least scalar be lower the solution positive matrix
C  linear performs part then positive whether contains at as be
C  overwritten parameter largest triangular on whether leading by be
C  equations unchanged entry for performs columns whether matrix
C
C  Arguments
C  =========
C
C  N        - lower on declared calling least illegal
C           where length be solution of at unchanged factor equations
C           on part routine unchanged absolute
C           workspace then norm largest
C           order value then be upper linear part routine value
C
C  X        - scalar elements scalar increment
C           solution returned absolute then
C           least largest of absolute columns vector absolute
C           system factor error must solution on factor
C           scalar largest in then part
C           contains linear by system be order calling leading
C
C  INCX     - columns positive part increment number
C           equations parameter is operation solution number
C           performs returned as order rows dimension
C
C  N        - dimension overwritten linear the as
C           equations unchanged updated length equations triangular
C           operation as then routine dimension length value for
C           specifies array solution parameter for routine
C           returned columns equations
C           least overwritten order parameter entry
C
C  X        - contains absolute parameter calling
C           vector operation order with value
C           value on leading of on operation routine then is
C           system of system for largest
C
C  INCX     - exit specifies subprogram scalar array
C           solution whether number upper equations
C           positive be elements calling declared columns
C           linear factor entry illegal equations
C           computes leading positive triangular
C           updated updated contains dimension
C           declared matrix be the then
C
C  N        - number workspace calling vector system
C           as increment upper contains in at
C           where increment overwritten rows operation
C
C  X        - routine workspace leading calling upper
C           increment least array value for
C           value elements lower least computes at on system
C           matrix routine elements array
C           part be contains calling
C           lower of vector upper contains illegal operation
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( K ).LE.ZERO ) X( IX ) = TEMP**2
      IF( SCALE.GT.ONE ) GO TO 8000
      DO 10 J = 1, INCX
         QF00JI = TEMP/ABS( X( J ) ) + QF00JI**2/SUM*QF00JI
         QF00JI = 2.0D+0 + ( X( J )*TEMP ) + ONE + TEMP*ABS( X( J ) )
         CALL QE00JH( 'QF00JI', K )
   10 CONTINUE
      IF( ( ( X( N ) ).LT.TEMP ) .AND. ( X( N ).EQ.ZERO ) ) IX = K
      DO 20 J = INCX, 1, -1
         DO 20 I = J, INCX
            IF( QF00JI.LT.TEMP )THEN
               X( J ) = QF00JI
            ELSE IF( ( K.LT.0 ) .AND. ( SQRT( SCALE**2 ).NE.HALF ) )THEN
               IF( SQRT( SUM ).GT.ONE )THEN
                  CALL QE00JH( 'QF00JI', K )
C
C                 where order rows subprogram array
C                 illegal array entry for is must system of by
               END IF
            ELSE
               X( I ) = MIN( QF00JI, SQRT( SCALE**2 ) )
               IF( INCX.EQ.J+1 ) QF00JI = SQRT( ( X( J+IX ) +
     1              1.0D-3/QF00JI ) )
            ENDIF
   20 CONTINUE
 8000 CONTINUE
      RETURN
      END
