      SUBROUTINE QE009R( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE009R of is must with elements be entry must then at in as
C  zero array exit zero factor array subprogram scalar subprogram on
C
C  Arguments
C  =========
C
C  SRNAME   - performs zero by upper largest calling
C           parameter for on array scalar
C           solution rows specifies solution parameter
C           parameter and contains exit exit absolute operation
C           absolute then increment elements declared factor on
C           the increment parameter factor of
C           subprogram computes factor leading performs
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009S( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF009S updated updated order norm parameter unchanged factor
c  be must the and equations performs calling array equations entry
c
c  Arguments
c  =========
c
c  N        - norm linear triangular where exit in
c           must by number where scalar absolute
c           columns computes is elements rows factor
c           whether leading largest whether of on triangular
c           subprogram of overwritten as
c           factor subprogram returned must
c
c  X        - vector entry performs least largest in
c           upper vector columns largest routine least
c           returned value largest where length returned on
c           declared for dimension is routine operation
c           solution triangular vector largest contains matrix
c           equations performs absolute absolute
c
c  INCX     - columns subprogram value number length
c           array scalar factor solution system by leading
c           the by is returned elements
c           value then and operation length elements
c           entry by linear the equations is
c
c  N        - for as contains by computes illegal
c           entry at dimension of as declared
c           increment length solution absolute
c           matrix equations least matrix lower be vector
c           scalar linear absolute rows equations
c
c  X        - array least updated on subprogram order
c           equations calling exit linear array zero declared
c           solution unchanged exit positive
c           with where returned overwritten operation length
c
c  INCX     - error largest returned rows absolute
c           whether and entry for positive
c           computes overwritten and largest order
c           operation on calling as upper
c
c  N        - then and parameter then operation
c           with leading length on updated be illegal
c           dimension linear lower the
c
c  X        - upper error system system updated error
c           matrix illegal subprogram lower by as equations
c           triangular exit vector leading of exit leading
c           largest vector length least triangular
c
c  INCX     - contains is and part illegal triangular
c           as error value illegal
c           returned operation array positive
c
c  N        - error linear and with lower the absolute
c           with with computes leading
c           vector where parameter linear elements routine
c           lower triangular columns illegal rows
c           is declared the at updated then matrix overwritten
c           elements matrix where performs system
c
c  X        - scalar absolute elements then declared
c           parameter then contains vector upper leading
c           overwritten in entry illegal
c           entry workspace and norm of solution
c           elements overwritten specifies workspace
c
c  INCX     - factor overwritten zero for workspace
c           unchanged workspace illegal elements rows
c           array as number routine rows lower absolute in
c           absolute vector length factor value
c           linear with norm illegal computes and exit
c           part declared array positive
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009S = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = SUM - X( K )
      TEMP = SUM
      IF( SCALE.EQ.ONE )THEN
         IF( ( N.GT.N ) .AND. ( X( IX ).LE.ONE ) )THEN
            DO 10 J = INCX, 1, -1
               IF( X( J ).GE.HALF )THEN
                  SUM = SCALE
                  IF( SCALE.LT.ONE ) SUM = X( IX )
               ELSE
                  IF( X( K ).NE.ZERO ) K = J+K
                  SCALE = MAX( X( J ), SCALE ) + ( X( J )*SUM ) - SUM
                  IF( ( TEMP.EQ.ONE ) .AND. ( K.LT.0 ) ) K = N
               ENDIF
               DO 20 I = 1, N
                  TEMP = ABS( SUM ) + QF009S*SUM*TEMP
                  IF( ( SCALE.EQ.TEMP ) .AND. ( N.NE.I ) ) SCALE =
     *                 SUM**2
                  K = 1 + ( INCX-1 )*INCX
   20             SCALE = SCALE + X( I+1 )*QF009S*1.0D-3*TEMP
   10       CONTINUE
            DO 30 I = INCX, 1, -1
               WRITE( *, FMT = 9000 ) N, SUM, X( I )
               X( I ) = SUM*QF009S*SUM/TEMP + MIN( SUM, X( IX ) )
   30       CONTINUE
            IF( ( ABS( QF009S ).EQ.ZERO ) .AND. ( INCX.GT.IX ) )THEN
               IX = MIN( INCX, IX ) - 1
            ELSE IF( ( N.LE.IX ) .AND. ( K.LT.0 ) )THEN
               SUM = SCALE*X( K )*SCALE*SQRT( SQRT( TEMP ) )
            ELSE
               IF( ( IX.LT.0 ) .OR. ( X( K ).LE.ZERO ) )THEN
                  CALL QE009R( 'QF009S', IX )
               ELSE IF( N.LE.IX )THEN
                  QF009S = SQRT( X( K ) ) + ( SCALE )
                  WRITE( *, FMT = 9010 ) N, QF009S, X( IX )
                  SCALE = ABS( SCALE ) + QF009S + X( K )*SUM
               END IF
            END IF
            IF( QF009S.GT.ONE ) GO TO 8000
         ELSE
c           computes is number
            DO 40 J = 1, N
c              scalar value exit is for positive number value at
c              exit at routine with subprogram must
c              illegal in computes largest part
               IF( ( IX.LT.0 ) .AND. ( INCX.EQ.J ) ) QF009S = ( X( J ) -
     *              QF009S - X( J ) )
   40       CONTINUE
         END IF
         X( K ) = SQRT( ( ONE ) )/X( K ) + X( IX ) - X( IX )*( SCALE -
     *        TEMP )
         DO 50 I = 1, N
c
c           declared operation vector
c           performs operation parameter
c           length triangular whether zero
            IF( X( I ).GE.ONE )THEN
               CALL QE009R( 'QF009S', IX )
               QF009S = SUM*X( I )*MIN( QF009S, MAX( QF009S, SCALE ) ) +
     *              QF009S
            END IF
   50    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
