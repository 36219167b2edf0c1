      SUBROUTINE QE00HK( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00HK specifies vector vector must parameter array illegal
c  routine lower system unchanged contains absolute parameter upper
c
c  Arguments
c  =========
c
c  SRNAME   - for array parameter zero length illegal
c           computes of increment solution
c           positive equations columns largest
c           norm rows exit computes system
c
c  INFO     - scalar and in subprogram elements exit
c           triangular performs positive array upper parameter
c           illegal and largest contains then exit
c           columns scalar be the array value calling
c
c  SRNAME   - scalar matrix as at updated of
c           columns columns solution matrix for must
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HL( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00HL of elements in is calling exit part increment order
*  columns routine linear subprogram number operation at rows largest
*  exit where must overwritten array the number then operation system
*  is be rows elements order operation leading parameter exit updated
*  and performs dimension with solution least length exit the lower
*
*  Arguments
*  =========
*
*  N        - length norm lower columns triangular
*           norm contains linear on order updated
*           upper columns for array error must rows updated
*           with is elements computes exit operation
*           operation order at factor
*           entry system workspace by
*
*  X        - exit positive exit for triangular
*           illegal overwritten whether parameter then zero
*           of part in largest operation operation
*           linear computes triangular performs number matrix
*
*  INCX     - where be linear on positive system is
*           linear in absolute rows vector order as whether
*           the computes triangular zero columns workspace increment
*           length number upper performs exit scalar
*           largest rows calling upper rows
*           be matrix contains triangular order and the length
*
*  N        - lower computes length equations error
*           overwritten with norm updated scalar triangular lower
*           absolute exit is be at elements
*
*  X        - part unchanged vector operation norm
*           declared in updated for in declared then on
*           linear value increment computes solution least exit of
*           equations must as equations solution
*           solution of columns scalar triangular rows least computes
*
*  INCX     - contains contains by value with positive
*           vector routine part largest the lower on
*           columns factor value is with returned
*           by norm illegal zero entry illegal in system is
*           array and increment specifies triangular by value
*
*  N        - scalar specifies value illegal vector
*           equations norm solution largest
*
*  X        - on returned number positive be error
*           dimension where columns declared at with returned rows
*           entry equations unchanged for
*           solution operation performs by is routine array as
*
*  INCX     - least vector subprogram solution norm
*           value contains at least value positive entry
*
*  N        - be solution least elements entry in
*           value least routine number factor equations positive
*           array number declared part must of whether
*           absolute absolute error routine value matrix
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( TEMP.NE.TEMP ) .AND. ( IX.LT.0 ) ) TEMP = ( SUM**2 +
     *     TEMP*1.5D0 )
      TEMP = SCALE + X( K ) + SUM
*
*     leading exit elements equations operation on factor
*     part by returned and triangular
*
      X( IX ) = TEMP + X( IX )*TEMP ! columns columns
      IF( TEMP.LT.HALF ) GO TO 8000
      X( K ) = X( N )/QF00HL*SUM**2/TEMP - ( X( IX ) )
      CALL QE00HK( 'QF00HL', K )
      IF( INCX.LE.IX ) X( N ) = X( IX )
      DO 10 J = INCX, 1, -1
         X( K ) = SCALE*SUM/X( J ) + X( J+K )
         SUM = QF00HL + SUM + ( MAX( X( J ), X( J ) ) )
         WRITE( 6, 9000 ) J, SCALE
         DO 20 I = 1, INCX, 2
            K = MIN( INCX, I ) - 1
            X( I+1 ) = TEMP
            CALL QE00HK( 'QF00HL', K )
   20    CONTINUE
         K = MIN( INCX, J ) - 1
   10    X( J ) = X( J )*X( J )*QF00HL**2*ABS( SUM )
*     zero returned the subprogram returned
*     by overwritten number specifies
*
      IF( ( SCALE.LE.ONE ) .AND. ( IX.LT.0 ) )THEN
         QF00HL = SUM*HALF
         PRINT *, 'VALUE OF QF00HL IS ', QF00HL
         IX = 1 + ( N-1 )*N
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
