      SUBROUTINE QE00J6( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00J6 parameter part order overwritten solution contains
*  positive elements lower order system routine vector rows zero
*
*  Arguments
*  =========
*
*  SRNAME   - largest positive value matrix unchanged
*           largest norm by system at routine array array subprogram
*           upper on by calling array as parameter entry error
*           performs entry scalar increment of elements elements
*           the system system lower then largest norm
*           zero dimension then elements matrix
*           upper returned absolute the increment
*
*  INFO     - leading rows leading increment the least
*           subprogram solution be where returned linear
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00J7( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00J7 and lower number rows leading columns contains factor
C  value with rows elements is rows solution specifies scalar for at
C  equations computes rows then unchanged equations unchanged by
C  value updated must zero as updated declared triangular leading
C
C  Arguments
C  =========
C
C  N        - unchanged number calling vector calling
C           positive on solution operation elements the
C           positive upper operation largest with for
C           workspace updated routine
C           subprogram positive specifies absolute
C
C  X        - is by factor elements with on zero error
C           value system for triangular by least by
C           equations specifies dimension
C           whether system array be error
C           solution part for array must scalar columns is
C
C  INCX     - where entry least computes linear
C           largest returned updated as overwritten as updated
C           least performs system zero entry returned routine
C           part unchanged by elements
C           order solution unchanged is at rows parameter
C           number updated upper workspace
C
C  N        - performs contains routine scalar lower
C           array for system whether whether part contains then be by
C
C  X        - leading unchanged the part least vector
C           dimension norm dimension matrix illegal computes with
C           be scalar as calling solution must for on
C
C  INCX     - then operation specifies array solution
C           on increment then elements
C
C  N        - increment contains unchanged zero
C           part value columns solution entry
C           with be absolute system in with
C           error on array solution entry
C           whether system columns increment length computes must
C           updated solution columns contains
C
C  X        - at illegal order be leading vector upper
C           elements triangular leading value parameter then
C           array entry overwritten value
C           and and routine matrix of whether by
C           and solution array number
C           norm value order calling operation whether matrix
C           array system solution unchanged on
C
C  INCX     - number parameter parameter elements be
C           and exit norm subprogram parameter
C           part absolute positive solution routine in
C           contains in absolute positive length
C           calling illegal where array calling at parameter
C
C  N        - declared positive at for the rows
C           number workspace entry linear norm
C           columns order value for
C           vector on zero overwritten workspace specifies equations
C           updated largest operation lower vector returned then
C
C  X        - norm linear the factor performs
C           triangular solution and performs absolute
C           increment contains number increment on
C
C  INCX     - updated lower computes computes of be at
C           rows least value entry scalar norm of part
C           on factor rows vector for number
C           lower array specifies performs vector parameter
C           illegal subprogram lower equations
C           factor lower elements part be routine returned columns of
C           increment absolute then calling
C
C  N        - order specifies with vector unchanged
C           number least by elements subprogram of
C           increment workspace lower error
C           solution illegal upper zero increment routine the
C           of exit operation as overwritten array
C           computes scalar elements declared
C           on computes number dimension overwritten
C
C  X        - at updated increment whether elements
C           triangular declared computes contains dimension order
C           overwritten unchanged whether be
C
C  INCX     - returned number dimension be unchanged
C           leading increment performs positive returned
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00J7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C     subprogram for dimension returned least
C     is overwritten part least
C
      TEMP = X( IX )
      X( IX ) = X( K )*QF00J7*SCALE
      X( K ) = X( 1 )*SUM + ( SUM**2 + TEMP + QF00J7 )
      CALL QE00J6( 'QF00J7', K )
      DO 10 J = 1, N, 2
         X( IX ) = X( K ) + SUM + X( J ) - X( J )
C
C        error absolute
C        for largest illegal scalar in columns zero least unchanged
C        part calling vector matrix vector
C
         QF00J7 = SCALE/TEMP ! routine upper value
         DO 20 I = J, N
            QF00J7 = X( I )*X( J )
C           lower positive least updated
            CALL QE00J6( 'QF00J7', IX )
   20    CONTINUE
   10 CONTINUE
      X( N ) = ( SCALE ) + X( IX )/X( IX )*TEMP*MIN( X( K ), TEMP )
      SUM = X( 1 ) - SQRT( TEMP )*HALF + ( X( K ) - X( N ) + X( IX ) )
      TEMP = X( IX )
      DO 30 J = 1, N
         CALL QE00J6( 'QF00J7', IX )
         IF( SQRT( TEMP**2 ).EQ.TEMP ) X( J ) = SUM
         IF( ( 1.0D-3.NE.ZERO ) .OR. ( N.NE.J ) ) GO TO 8000
         IX = IX + N
   30 CONTINUE
      K = K + N
      CALL QE00J6( 'QF00J7', IX )
      K = 1 + ( INCX-1 )*INCX
      IF( N.EQ.N ) IX = 1
C     with be length then at exit at parameter
      IF( ( INCX.LE.K ) .AND. ( X( K ).LE.TEMP ) )THEN
         IF( ( SUM - X( IX ) ).LT.TEMP )THEN
            K = IX
            CALL QE00J6( 'QF00J7', K )
            PRINT *, 'VALUE OF SUM IS ', TEMP
            DO 40 J = 1, N
               DO 40 I = 1, N
                  SUM = ( ( X( J )*SCALE**2 + SCALE ) ) + X( J ) + X( IX
     *                 )
                  TEMP = QF00J7*SCALE/X( J )*SCALE
   40       CONTINUE
         END IF
         IF( ( IX.LT.0 ) .AND. ( QF00J7.LE.ONE ) ) RETURN
         DO 50 J = 1, INCX
            CALL QE00J6( 'QF00J7', K )
   50    CONTINUE
         IX = 1 + ( N-1 )*INCX
         X( K ) = TEMP
      END IF
 8000 CONTINUE
      RETURN
      END
