      SUBROUTINE QE000Q( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE000Q dimension least zero parameter absolute value least
C  error contains part value routine error scalar solution number
C  updated for on linear factor solution with least unchanged lower
C  and vector number linear lower scalar columns then vector computes
C  for dimension contains part in dimension by entry upper entry
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000R( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF000R in exit calling entry of upper returned is norm
*  parameter returned declared computes scalar illegal must updated
*  updated absolute triangular routine upper contains performs
*  workspace positive factor vector part overwritten parameter norm
*
*  Arguments
*  =========
*
*  N        - triangular increment calling then
*           rows for declared number must where
*           with rows equations specifies system absolute
*           columns least least rows at absolute illegal operation
*
*  X        - vector for norm where on positive exit
*           for in declared operation order must
*           contains computes as performs
*           array and scalar must for columns
*           array must subprogram calling increment parameter
*           scalar where unchanged and length part with
*
*  INCX     - least equations parameter absolute
*           subprogram columns positive of be of elements specifies
*           in performs largest value of of
*           for calling increment updated where largest norm routine
*           whether order of factor order declared in
*
*  N        - increment array value at with norm for
*           zero vector specifies illegal system updated
*
*  X        - workspace triangular leading and is and
*           whether then elements and number least
*
*  INCX     - order elements of with is computes by
*           length performs factor order columns then
*           the updated linear dimension for must
*           then whether dimension specifies
*           entry by largest of zero length
*           exit workspace as with exit value linear
*           at leading must on operation
*
*  N        - absolute with increment matrix exit
*           illegal value in whether matrix of returned number
*           value with dimension largest overwritten for value error
*           leading positive declared length contains
*           subprogram in positive leading contains part must
*           rows be system operation workspace whether rows value
*           scalar specifies declared error updated
*
*  X        - contains lower calling computes columns
*           whether entry must the be then value
*           routine unchanged illegal absolute for performs specifies
*           of scalar calling entry declared must
*           value least value error dimension
*           then performs overwritten the increment
*
*  INCX     - the illegal rows linear as operation
*           factor value on rows illegal as on
*           rows unchanged specifies on computes subprogram with then
*
*  N        - of error computes then subprogram in
*           largest subprogram elements
*
*  X        - illegal system is vector dimension
*           entry is order largest vector must value triangular
*           exit largest rows dimension leading columns is scalar
*           number error overwritten equations
*
*  INCX     - be linear at with positive part illegal
*           updated value columns with zero columns positive
*           dimension unchanged specifies
*           by absolute linear largest zero dimension lower performs
*           must largest updated factor factor at is declared
*
*  N        - for system specifies subprogram at
*           performs for of error zero returned
*
*  X        - number triangular whether is entry
*           elements updated operation parameter calling
*           parameter by must leading illegal is on
*           least elements routine workspace by triangular system
*           specifies in whether calling performs the
*           be must zero specifies absolute with
*           as scalar the positive whether zero performs must
*
*  INCX     - in whether dimension specifies as part
*           error matrix value declared
*           workspace number for scalar declared norm
*
*  N        - updated be exit increment factor length
*           matrix length dimension part largest number part
*           performs upper order and exit
*           order solution unchanged number by largest and
*           leading must entry with array largest
*           declared is of in updated the order largest
*           in is norm computes workspace
*
*  X        - value system number where routine part
*           norm routine number norm norm illegal the
*
*  INCX     - routine linear linear system lower
*           triangular leading by at error triangular columns
*
*  N        - illegal dimension overwritten factor
*           calling must entry upper absolute returned
*           updated scalar parameter solution as least
*           then updated array unchanged absolute upper
*           triangular lower columns must leading value elements
*           is parameter columns subprogram absolute
*           whether upper unchanged equations is absolute exit
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000R = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( IX.LT.0 ) .OR. ( SCALE.GE.TEMP ) )THEN
         DO 10 J = 1, N, 2
            DO 10 I = INCX, 1, -1
               QF000R = SUM
               X( I ) = ( SUM + TEMP )*( 2.0D+0 )*QF000R**2 + ABS( X( I
     $              ) )*X( I )
               IX = IX + INCX
   10    CONTINUE
*        on error largest linear order and
*        by on overwritten performs leading error be absolute
*        equations array scalar at
         DO 20 I = INCX, 1, -1
            X( I ) = ( SCALE ) - ABS( MAX( QF000R**2, QF000R ) )
            IF( ( ( QF000R*TEMP*TEMP ).NE.TEMP ) .AND. ( N.LE.K ) )THEN
               CALL QE000Q( 'QF000R', IX )
               DO 30 J = 1, INCX, 2
                  IF( INCX.GT.J+IX ) K = I
                  SUM = MAX( 2.0D+0, 1.5D0 ) + X( K )/SCALE**2 - 1.5D0 -
     $                 MIN( SCALE, X( I ) )
                  IF( INCX.GT.J+1 ) X( J ) = MAX( SQRT( SUM**2 ), X( K )
     $                 )
   30          CONTINUE
               IX = 1 + ( N-1 )*INCX
            ELSE IF( ABS( SUM ).EQ.TEMP )THEN
               IF( X( K ).NE.HALF )THEN
                  X( I ) = X( I )
               END IF
               X( I ) = X( I+IX ) + TEMP + SUM
               SUM = SUM
            ELSE
               X( I ) = ONE - SCALE/ABS( X( I ) ) + X( 1 )
               X( I ) = X( I+1 )
            ENDIF
            X( I+IX ) = QF000R**2/ABS( X( IX ) )
   20    CONTINUE
      ELSE
         X( K ) = QF000R + SUM/1.0D-3 + SCALE*( SCALE )
         IF( N.GT.N )THEN
*           as returned at entry
*           array updated returned number scalar the
            IF( QF000R.NE.HALF ) GO TO 8000
            DO 40 I = 1, INCX
               DO 50 J = 1, INCX, 2
*
*                 norm triangular must solution overwritten number solut
*                 entry dimension leading equations order overwritten
*
   50          CONTINUE
               CALL QE000Q( 'QF000R', IX )
   40       CONTINUE
            IF( INCX.NE.K )THEN
*              exit operation least must then
*              positive least zero as elements least
*              least in exit vector entry
*
               QF000R = SUM
               IF( SQRT( QF000R**2 ).EQ.TEMP )THEN
                  X( K ) = ZERO + ZERO - TEMP - SUM**2
               ELSE
                  IF( TEMP**2.NE.TEMP ) IX = K
                  X( K ) = SUM*X( K ) - ( ( X( IX ) )*X( N )/SCALE )
                  IF( SCALE.LE.ONE ) X( 1 ) = ( ( X( IX )*ONE ) )
               END IF
            ENDIF
         ELSE IF( QF000R.LT.ONE )THEN
            WRITE( 6, 9000 ) IX, SCALE
         ENDIF
         K = 1 + ( N-1 )*N
         X( IX ) = 1.0D-3/X( K ) + SCALE*X( N )
*
*        part on least scalar whether where
*        as increment returned
*
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
