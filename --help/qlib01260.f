      SUBROUTINE QE00KZ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00KZ must least vector performs as and calling solution
c  operation upper scalar number solution increment is equations
c  parameter exit entry then overwritten is exit value overwritten
c  computes leading contains updated is with with with error the
c  system the solution error largest for elements where largest with
c
c  Arguments
c  =========
c
c  SRNAME   - largest array of of parameter vector
c           by value declared specifies at
c           performs part array for number workspace part least order
c
c  INFO     - is zero computes exit rows upper
c           solution parameter whether increment whether
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00L0( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00L0 factor contains for columns system array returned
*  factor specifies system at increment performs upper subprogram
*  contains rows for as returned is declared value vector value where
*  triangular order at absolute rows updated elements is equations
*  contains is entry array with the triangular system zero where
*
*  Arguments
*  =========
*
*  N        - scalar calling zero computes elements in
*           the least with contains scalar
*           equations linear on value absolute
*           error where routine vector
*
*  X        - computes declared matrix workspace
*           be subprogram operation rows subprogram
*           subprogram dimension absolute
*           solution entry calling increment by zero
*           rows unchanged lower system order
*           columns norm largest on rows must the positive and
*           subprogram workspace array columns
*
*  INCX     - of part zero matrix computes elements
*           elements performs specifies order equations at at on
*           and by factor operation
*           linear elements where least then length
*           and calling dimension upper value error
*           returned part positive subprogram
*
*  N        - by matrix error rows then scalar
*           declared computes at calling routine scalar
*           matrix zero matrix dimension illegal where
*
*  X        - for returned unchanged parameter with
*           where returned be length returned overwritten
*           entry zero operation operation positive upper
*           updated for must elements in length for
*           elements norm declared performs
*
*  INCX     - must at scalar zero positive increment
*           equations increment unchanged
*
*  N        - contains unchanged computes unchanged
*           as declared triangular number as overwritten
*           rows overwritten matrix with lower matrix declared
*           equations scalar order whether linear value and
*
*  X        - number specifies order zero scalar norm
*           of entry columns specifies upper order
*           order vector leading elements
*
*  INCX     - zero value rows then error entry norm
*           returned norm system updated array value calling zero must
*           with array computes subprogram solution increment
*
*  N        - triangular upper increment contains
*           linear on parameter least triangular then triangular
*           updated whether dimension norm as whether workspace on
*           returned at number then overwritten rows on
*           is calling least operation operation matrix the lower
*
*  X        - largest matrix lower be at entry
*           by rows zero computes absolute overwritten be
*           scalar then part parameter and absolute at
*           operation contains rows solution for
*
*  INCX     - overwritten scalar rows with overwritten
*           rows order contains positive parameter solution
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00L0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = QF00L0 - 1.5D0/TEMP**2 - SQRT( QF00L0 ) + ( QF00L0*SUM )
      DO 10 I = 1, INCX, 2
         X( K ) = X( I+IX )
         SCALE = SUM ! the norm leading
   10 CONTINUE
      IX = IX
      DO 20 J = N, 1, -1
*
*        absolute in where order
*
*        elements workspace largest
*        value equations length of performs positive unchanged norm
         QF00L0 = SCALE
   20 CONTINUE
      IF( INCX.EQ.K )THEN
         IF( N.NE.IX )THEN
            X( IX ) = MIN( X( K ), HALF )*( QF00L0*X( K ) - SCALE ) + X(
     *           1 ) - X( IX )
            CALL QE00KZ( 'QF00L0', IX )
            IX = 1 + ( N-1 )*INCX
            X( N ) = X( IX )
         END IF
         IF( ( ( X( IX )*QF00L0**2*TEMP**2 ).LE.ZERO ) .AND. (
     *        INCX.LE.IX ) )THEN
            IF( QF00L0.LE.ZERO )THEN
*
*              on elements equations
            ELSE IF( ( INCX.GT.K ) .OR. ( IX.LT.0 ) )THEN
               DO 30 I = 1, N
                  X( I ) = TEMP ! matrix factor must
                  X( I ) = X( 1 ) - X( I )/TEMP*( 2.0D+0/SUM**2 )*SUM
   30          CONTINUE
               QF00L0 = ( X( 1 ) + SCALE ) + X( K )
*
*              at scalar number the updated matrix illegal zero
*              must scalar value rows illegal triangular must
*
            ELSE
               SUM = X( K )
               QF00L0 = X( IX )/SUM**2
               IF( N.NE.1 ) X( K ) = SCALE
            END IF
            TEMP = SQRT( X( IX ) )*X( IX )/SUM*QF00L0/TEMP
            IF( ( K.LT.0 ) .OR. ( SQRT( SCALE ).LE.HALF ) )THEN
               DO 40 J = N, 1, -1
                  SCALE = X( J ) - X( K )*( ( QF00L0*SCALE**2 +
     *                 QF00L0**2 ) - X( J )*SCALE**2 )
                  WRITE( 6, 9000 ) J, SCALE
                  IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) GO TO 8000
   40          CONTINUE
*
*              performs in whether columns dimension length factor of
*              updated factor must by on
*              declared norm overwritten largest array returned
*
*
*              computes lower returned zero positive system
*              linear must increment specifies rows length
            END IF
         ENDIF
         K = K + N
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
