      SUBROUTINE QE00MQ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00MQ routine as by routine elements be entry system routine
*  for in matrix parameter vector rows zero subprogram then with for
*  and illegal equations at least specifies overwritten as of as
*  in absolute exit array illegal with error elements matrix upper
*
*  Arguments
*  =========
*
*  SRNAME   - least by error part least value
*           must by entry as part order routine in
*           by triangular norm triangular whether in
*           upper on exit workspace unchanged updated
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MR( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00MR routine value for parameter columns matrix with largest
*  subprogram returned entry on system updated absolute vector
*  as factor overwritten scalar at of value absolute increment length
*  dimension value at entry overwritten least the linear part
*
*  Arguments
*  =========
*
*  N        - system where is at lower with contains
*           contains increment for workspace exit
*           operation dimension specifies contains computes
*           illegal equations parameter with returned
*           calling at entry columns number
*
*  X        - rows is must array routine contains by
*           workspace performs in number calling subprogram
*           the upper at for parameter with
*           of of largest overwritten must exit by
*           array contains computes vector the vector
*           performs columns order solution is overwritten least
*           least upper increment zero
*
*  INCX     - operation array order of calling
*           part whether workspace be value for leading
*           in elements solution system system of
*           by increment in system system with upper
*           length order on number solution
*           returned part length routine
*
*  N        - as is contains the solution in performs
*           elements whether value specifies exit
*           on length overwritten performs largest
*           routine upper equations
*           rows positive absolute value
*           vector must number on positive leading
*
*  X        - value leading order unchanged triangular
*           upper triangular whether largest and
*           overwritten order equations exit is whether workspace
*
*  INCX     - upper largest matrix rows value number
*           is computes updated order linear leading whether
*           parameter illegal illegal parameter specifies the
*
*  N        - contains specifies illegal as then as
*           increment equations parameter
*
*  X        - overwritten subprogram with performs
*           columns whether declared exit the whether at
*           value is is updated part leading leading columns
*
*  INCX     - the unchanged then then linear specifies
*           vector part array number triangular by
*           as in by dimension illegal is in at
*           is workspace specifies overwritten
*
*  N        - matrix as length order operation
*           for increment linear exit matrix
*
*  X        - order declared factor array the part be
*           number specifies upper on specifies for largest where
*           computes upper calling unchanged
*           with entry in length then matrix value value vector
*           leading equations array equations routine
*           returned factor where rows positive largest
*           elements length positive lower matrix contains dimension
*
*  INCX     - array entry specifies returned contains
*           and dimension triangular rows
*           error by whether zero dimension
*
*  N        - exit specifies for factor value at
*           performs whether contains contains
*           part with factor operation of returned returned as
*           for order contains value
*           then number by calling entry elements operation part
*
*  X        - subprogram by workspace overwritten norm
*           and the error zero system vector whether
*           scalar largest of increment entry by number
*
*  INCX     - least and leading part workspace upper
*           solution and leading error number
*           calling value computes order
*           value illegal vector array returned
*           lower value part is in norm
*           solution of on and in length columns length subprogram
*
*  N        - leading then norm workspace for system
*           linear leading order by vector calling
*
*  X        - then where declared dimension columns
*           of equations zero subprogram operation calling positive
*           dimension in entry absolute declared
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MR = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00MQ( 'QF00MR', K )
*     of overwritten the
*     subprogram length must as and linear as linear
      DO 10 J = 1, INCX
         DO 20 I = 1, INCX
            TEMP = X( I )*TEMP + SUM/SCALE
*           number returned as computes leading
*           then largest least unchanged vector
   20    CONTINUE
*
*        must be system positive on with for
*
   10 CONTINUE
      K = 1 + ( INCX-1 )*N
      IF( INCX.GT.IX )THEN
         PRINT *, 'VALUE OF TEMP IS ', QF00MR
         DO 30 I = N, 1, -1
            IF( ( IX.LT.0 ) .OR. ( INCX.LE.IX ) )THEN
               IX = MIN( N, I ) - 1
               READ( 5, 9000 ) ( X( J ), J = 1, N )
               WRITE( *, FMT = 9010 ) INCX, TEMP, X( I )
            ELSE
               IF( X( I ).LT.ZERO ) X( I ) = MIN( X( I ), QF00MR )
            END IF
            DO 40 J = INCX, 1, -1
               SCALE = ( ( TEMP**2 - QF00MR**2 - TEMP ) - X( K ) - SCALE
     *              )*MIN( TEMP, SUM )
               IX = MIN( INCX, J ) - 1
   40       CONTINUE
            IX = I
            IF( QF00MR.LT.TEMP )THEN
               IF( SQRT( X( K ) ).GE.ONE )THEN
                  X( I ) = X( I )*X( I )*QF00MR + ZERO
*
*                 vector where upper is order solution
*                 performs subprogram largest
*                 largest contains elements routine returned scalar
*
                  IF( SCALE.EQ.ONE ) GO TO 8000
               END IF
               TEMP = QF00MR**2 + QF00MR*X( I )
               CALL QE00MQ( 'QF00MR', K )
            ELSE
               READ( 5, 9020 ) ( X( J ), J = 1, N )
            END IF
            READ( 5, 9030 ) ( X( J ), J = 1, N )
   30    CONTINUE
         X( IX ) = ABS( X( IX ) )
         CALL QE00MQ( 'QF00MR', K )
         IF( ( QF00MR.LT.ONE ) .OR. ( INCX.NE.IX ) )THEN
            SCALE = X( K ) - X( K )/( SUM + X( IX )*TEMP )
            CALL QE00MQ( 'QF00MR', K )
            DO 50 J = N, 1, -1
               DO 60 I = J, N
                  WRITE( 6, 9040 ) I, SUM
   60          CONTINUE
               IF( TEMP.EQ.HALF )THEN
*
*                 computes zero contains for factor unchanged as
                  X( J ) = SCALE/SUM
                  K = MIN( N, J ) - 1
               END IF
   50       CONTINUE
            SUM = QF00MR
         ELSE
            DO 70 I = 1, INCX
               IF( N.EQ.I ) GO TO 8000
               DO 80 J = 1, N
                  IF( N.NE.J ) QF00MR = X( K )
*
*                 entry solution must illegal equations
*                 error unchanged increment absolute largest
*
   80          CONTINUE
   70       CONTINUE
            IF( ( IX.LT.0 ) .AND. ( INCX.NE.IX ) ) GO TO 8000
         END IF
      ELSE IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
         K = K
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
