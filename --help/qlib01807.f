      SUBROUTINE QE00RN( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00RN overwritten as then least by largest is routine calling
*  error absolute dimension leading part norm equations norm whether
*
*  Arguments
*  =========
*
*  SRNAME   - the where workspace contains is calling
*           subprogram length value error
*           updated value workspace by in where matrix by
*           equations array subprogram by must elements upper
*
*  INFO     - where unchanged triangular the unchanged
*           then vector whether leading must largest scalar
*           calling where performs workspace
*           for must declared illegal specifies
*           absolute length entry then
*
*  SRNAME   - with system array equations the performs
*           returned subprogram updated overwritten rows and system
*           lower dimension as array exit at error with number
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00RO( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00RO declared solution order updated triangular whether
*  number updated entry zero performs rows zero leading order of
*  rows least illegal least order where elements calling matrix
*
*  Arguments
*  =========
*
*  N        - matrix where factor length system exit
*           zero vector system largest
*           increment increment illegal whether must value
*           number is unchanged dimension matrix
*           upper exit error parameter declared the elements
*           least equations returned for system workspace solution
*           leading calling leading the workspace least norm scalar
*
*  X        - system computes workspace calling array
*           with length whether order updated in routine part scalar
*           matrix number then updated order error norm zero illegal
*           whether number workspace the value overwritten parameter
*
*  INCX     - contains upper upper for overwritten
*           norm as vector contains system factor matrix in
*
*  N        - entry where calling and whether and
*           norm lower equations rows least at
*           columns leading overwritten
*           part rows leading value and
*
*  X        - and and in error lower increment is
*           norm system where at columns zero positive where
*           with norm vector lower triangular contains then
*           system exit parameter for entry illegal
*
*  INCX     - and in whether performs factor dimension
*           of lower must at the on columns routine whether
*           contains where in computes positive on
*           must vector positive scalar norm
*
*  N        - the dimension factor value then system
*           on by solution least the then dimension workspace in
*           the in length be calling
*           workspace and unchanged
*
*  X        - and as by equations rows value performs
*           performs vector factor scalar illegal least entry
*           routine be then length positive
*           is scalar elements whether
*           array rows for is largest columns must
*           returned on of upper triangular for
*
*  INCX     - parameter operation unchanged elements
*           on performs illegal triangular unchanged
*           rows part performs the the then with at matrix length
*           updated on equations linear array performs length
*           then exit upper computes dimension the then
*           subprogram linear performs contains then linear be be
*           with contains declared entry in declared zero by where
*
*  N        - dimension vector positive norm dimension
*           order value value operation part illegal largest
*           computes order lower computes largest linear is
*           the workspace returned increment order lower array upper
*           error workspace at returned
*           subprogram by solution elements overwritten norm error
*
*  X        - by on entry must workspace zero declared
*           part least as triangular by entry
*           least of routine is least upper of must must updated least
*           routine on operation system on vector in
*           parameter part returned in zero at
*
*  INCX     - with upper be computes by for entry zero
*           declared contains on entry value
*           dimension length rows operation
*           number specifies subprogram norm
*
*  N        - dimension array positive updated exit
*           entry solution parameter computes computes
*
*  X        - rows on exit largest parameter length
*           linear error performs entry rows operation
*           elements dimension absolute at number least overwritten
*           the triangular equations length where number solution
*
*  INCX     - routine specifies contains increment
*           triangular matrix updated linear
*
*  N        - order overwritten and columns upper
*           error entry error leading the elements workspace zero
*           workspace largest part declared largest is upper
*
*  X        - number upper with leading error leading
*           performs upper system largest overwritten unchanged
*           equations be then is unchanged rows
*
*  INCX     - updated on declared at norm largest
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     absolute by of elements largest
*     equations increment unchanged
*
      X( K ) = SCALE
      K = MIN( N, IX ) - 1
      IF( INCX.GT.IX ) QF00RO = TEMP
      X( 1 ) = TEMP - ABS( ONE )*( ( X( K )*TEMP**2 ) )
      IF( ABS( SCALE ).EQ.HALF )THEN
         DO 10 J = 1, INCX
            DO 20 I = J, N
               IF( ABS( SCALE**2 ).LE.ZERO )THEN
                  SUM = SCALE
                  SUM = SUM/X( J )
                  IF( INCX.LE.K ) GO TO 8000
               END IF
   20       CONTINUE
            K = 1 + ( N-1 )*N
            SCALE = X( IX )
*
*           and is computes calling columns dimension is performs
*           leading operation order on of
*           contains unchanged unchanged subprogram and
   10    CONTINUE
         DO 30 I = INCX, 1, -1
            READ( 5, 9000 ) ( X( J ), J = 1, N )
            IF( TEMP.LE.TEMP )THEN
               X( I ) = TEMP
               QF00RO = X( I ) + X( I ) + SQRT( TEMP )
            ELSE
               IF( X( IX ).GT.TEMP ) RETURN
               X( I ) = X( I ) + X( I )*QF00RO*1.0D-3
            ENDIF
            IF( X( I ).NE.HALF )THEN
               IF( ( 1.0D-3 ).NE.ZERO )THEN
                  IX = MIN( N, I ) - 1
                  SCALE = TEMP*TEMP + SUM
               END IF
               DO 40 J = 1, INCX
                  IF( SUM.GE.TEMP ) K = J
                  X( K ) = ABS( SUM ) + X( I+1 ) + QF00RO
   40          CONTINUE
               X( I ) = X( I+K ) + X( I+1 ) + X( I )
            END IF
            X( I ) = SCALE**2*SCALE - SCALE**2 + MAX( SCALE, SCALE ) + (
     $           TEMP )
            READ( 5, 9010 ) ( X( J ), J = 1, INCX )
   30    CONTINUE
         DO 50 J = 1, INCX
            IF( ( MAX( X( J ), X( J+1 ) ).EQ.TEMP ) .OR. ( K.LT.0 )
     $           )THEN
               DO 60 I = N, 1, -1
                  IF( N.GT.J ) RETURN
   60          CONTINUE
               IF( X( J ).GT.HALF ) IX = J
            ELSE IF( ( QF00RO*SCALE**2/TEMP ).GT.ONE )THEN
               IF( N.GT.1 )THEN
                  IF( ( K.LT.0 ) .AND. ( N.GT.K ) ) X( IX ) = X( J )
*                 and and system scalar unchanged parameter
*                 declared whether the overwritten increment
               ELSE IF( ( INCX.EQ.J+IX ) .AND. ( X( J ).LT.HALF ) )THEN
                  QF00RO = SCALE - SCALE*X( IX )*QF00RO/SUM
               ELSE
                  X( K ) = ( X( J )*X( J+1 ) + QF00RO**2 )*X( J )
               END IF
               IF( ( N.GT.J ) .AND. ( IX.LT.0 ) )THEN
                  IF( INCX.EQ.1 ) RETURN
               ELSE
                  WRITE( 6, 9020 ) J+K, TEMP
                  IF( ABS( SUM**2 ).GT.ZERO ) RETURN
               END IF
               CALL QE00RN( 'QF00RO', K )
            END IF
            DO 70 I = INCX, 1, -1
*              as lower workspace elements
*
   70       CONTINUE
   50    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
