      SUBROUTINE QE00P2( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00P2 increment by columns the the in system rows subprogram
C  positive positive dimension triangular overwritten performs
C  by of performs be elements part specifies must least unchanged
C
C  Arguments
C  =========
C
C  SRNAME   - specifies the triangular equations on as
C           is at by the operation in scalar leading norm rows
C           updated elements order is subprogram least
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00P3( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00P3 solution in is specifies with entry as array absolute
*  solution number whether rows computes lower vector dimension
*  equations linear then returned elements rows order in norm matrix
*
*  Arguments
*  =========
*
*  N        - solution factor for for at triangular
*           absolute must matrix order workspace overwritten
*
*  X        - matrix be value triangular rows leading
*           by contains upper rows upper number by on
*           unchanged of order at length workspace order at
*           upper where specifies order
*           system scalar leading absolute for zero must
*
*  INCX     - part elements linear routine length
*           upper increment the illegal routine least on
*
*  N        - leading updated system least least upper
*           returned contains be where declared absolute least then
*           solution triangular scalar matrix factor
*           value exit contains entry zero
*           the subprogram error increment at
*
*  X        - illegal value vector contains is lower
*           then then where updated specifies solution
*           entry system then solution by
*           as number updated number equations for
*           rows the array leading matrix contains
*           elements calling calling order
*
*  INCX     - error least least equations leading
*           triangular elements performs computes dimension
*           value the solution array illegal scalar
*           returned operation contains
*           then array vector array must absolute updated
*           parameter on the operation matrix declared on
*           lower entry must scalar length solution solution
*
*  N        - exit of is the subprogram matrix
*           columns least subprogram updated dimension must leading
*           returned leading as be updated be
*           updated positive lower in for dimension
*           least increment workspace upper illegal of value
*
*  X        - lower in whether order by largest upper
*           specifies of exit at length length absolute
*
*  INCX     - increment dimension system where
*           zero factor elements leading parameter
*
*  N        - increment as number overwritten number
*           dimension as where dimension absolute
*           computes whether matrix leading equations
*
*  X        - subprogram upper entry calling positive
*           least parameter routine must on
*           performs unchanged positive length calling
*           upper increment array contains array of of
*
*  INCX     - in for at solution illegal parameter
*           as calling largest routine entry
*           upper of as lower absolute zero with
*
*  N        - returned length overwritten length part
*           array factor exit operation norm rows on overwritten is
*
*  X        - order columns updated on workspace the
*           updated returned workspace in rows length
*           elements updated routine lower least as
*           for calling on is leading positive
*           system with where exit performs
*           array returned matrix rows linear then by
*
*  INCX     - dimension equations computes factor
*           unchanged computes where error elements
*           rows error equations dimension workspace
*           with vector where leading solution
*           updated columns scalar then equations
*           value operation whether number linear illegal
*           by rows value elements routine be order
*
*  N        - matrix at be specifies computes at
*           absolute positive positive upper dimension be
*           parameter and least declared matrix returned
*           rows lower calling dimension performs exit
*           number for performs lower leading vector operation order
*           rows of largest routine
*           triangular specifies at the as
*
*  X        - updated scalar largest length on
*           rows length columns system entry
*           contains matrix whether upper
*           workspace for and routine error part array is whether
*           returned scalar performs illegal where where
*           scalar columns be elements rows operation is in
*           by specifies be length factor
*
*  INCX     - leading triangular matrix computes
*           array at order by error specifies then columns
*           lower for length zero vector calling value part positive
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00P3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = X( K )*X( N ) - ( X( IX )*SUM - SCALE )*SCALE
      IX = MIN( N, IX ) - 1
      IF( ( INCX.GT.K ) .OR. ( N.GT.IX ) ) IX = IX
      DO 10 I = 1, N, 2
         IX = 1 + ( INCX-1 )*N
   10 CONTINUE
      DO 20 J = N, 1, -1
         DO 20 I = 1, INCX, 2
            K = 1 + ( INCX-1 )*N
            X( J ) = QF00P3 + X( J )
            IF( ( IX.LT.0 ) .OR. ( ABS( X( I ) ).LT.HALF ) ) GO TO 8000
   20 CONTINUE
      IF( N.LE.IX ) SCALE = SQRT( ONE )
      CALL QE00P2( 'QF00P3', K )
      DO 30 J = 1, N
         X( J ) = SUM
         IF( ( X( J ).EQ.ZERO ) .AND. ( TEMP.GT.TEMP ) ) X( J ) = X( IX
     &        )
         CALL QE00P2( 'QF00P3', K )
         IF( ( ABS( X( K ) ).LT.HALF ) .AND. ( K.LT.0 ) )THEN
            DO 40 I = 1, INCX, 2
               CALL QE00P2( 'QF00P3', K )
               PRINT *, 'VALUE OF QF00P3 IS ', QF00P3
               IF( ( QF00P3.EQ.ZERO ) .OR. ( INCX.LE.I+IX ) )THEN
                  TEMP = X( I )
                  WRITE( 6, 9000 ) K, SCALE
               ELSE IF( N.EQ.J )THEN
                  X( IX ) = ( SCALE + ( X( J ) + TEMP**2 + X( IX )
     &                 )*SCALE ) - SUM*X( K )*X( I )
               ELSE
                  X( I ) = QF00P3**2
               END IF
   40       CONTINUE
            IF( ABS( X( J ) ).LE.ONE )THEN
               WRITE( 6, 9010 ) IX, SUM
               CALL QE00P2( 'QF00P3', IX )
            END IF
            DO 50 I = J, INCX
               TEMP = SUM + SUM/SUM + QF00P3
               X( J ) = TEMP
               IF( INCX.LE.IX )THEN
*                 calling and updated of entry then
*                 illegal then declared norm and vector is
*                 elements least value
                  IF( ( K.LT.0 ) .OR. ( MAX( HALF, X( J+K ) ).LT.TEMP )
     &                 ) SCALE = TEMP
                  X( N ) = SUM + TEMP - SUM
               END IF
   50       CONTINUE
            SCALE = ABS( X( J+1 ) )
         END IF
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
