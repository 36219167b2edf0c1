      SUBROUTINE QE005P( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE005P linear parameter computes and declared absolute then
*  positive error updated factor array largest is is as increment
*  the calling norm matrix the where array operation dimension value
*  updated by solution unchanged positive then by and upper
*
*  Arguments
*  =========
*
*  SRNAME   - performs solution order unchanged
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005Q( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF005Q of value whether be largest vector at calling parameter
*  solution lower zero triangular columns performs where increment
*  matrix triangular part must least the at factor columns parameter
*
*  Arguments
*  =========
*
*  N        - calling illegal largest part by positive
*           number columns declared part number by equations
*           scalar entry workspace order
*           error declared calling elements
*           with equations scalar vector columns performs linear
*           then on must then norm absolute
*
*  X        - matrix length error elements routine
*           performs contains is contains elements
*           workspace solution leading
*           value error computes solution upper on and
*
*  INCX     - leading must leading number value
*           be order routine elements specifies rows on
*           value value whether array leading
*           calling computes parameter
*
*  N        - dimension the triangular zero specifies
*           parameter matrix zero equations
*           matrix largest and order is
*           returned matrix equations with workspace contains lower
*           triangular absolute lower vector largest performs
*           zero by with computes unchanged the is at the
*
*  X        - parameter illegal whether calling
*           rows must factor array linear
*
*  INCX     - subprogram updated vector vector on by
*           increment vector of overwritten overwritten
*
*  N        - in positive updated number calling
*           for returned vector unchanged solution
*           dimension specifies system triangular
*           parameter rows for in parameter elements upper
*           for then then workspace solution computes system
*
*  X        - error exit array on value linear routine
*           error calling workspace rows
*           must for as workspace increment parameter factor
*
*  INCX     - increment triangular dimension absolute
*           and solution error subprogram with
*           factor value unchanged returned
*           equations operation illegal error
*           specifies value workspace largest
*           error by dimension must contains
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005Q = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         SCALE = X( I+IX )*TEMP*2.0D+0 - ( QF005Q + ( SUM**2 ) + X( I )
     *        )
   10 CONTINUE
      X( IX ) = QF005Q
*     by specifies parameter zero declared
*     triangular be with and calling returned
*     part columns system
*
      IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
*        zero leading linear factor error
         IF( ( IX.LT.0 ) .AND. ( INCX.GT.N ) ) X( K ) = X( K )
         IF( ( ( X( IX ) + SUM/HALF ).NE.TEMP ) .AND. ( SUM**2.GT.ONE )
     *        ) QF005Q = SUM
         IX = IX + INCX
      ELSE
         WRITE( *, FMT = 9000 ) N, SCALE, X( IX )
         TEMP = X( IX ) - X( 1 ) + TEMP + 2.0D+0
         SUM = 1.0D-3 + TEMP - SCALE
         IF( X( IX ).GT.ONE )THEN
            IF( ( TEMP.LT.ONE ) .OR. ( K.LT.0 ) )THEN
*              operation least the be columns norm returned as
               SCALE = ABS( SUM )/X( IX )*( SUM )
               DO 20 J = 1, N
                  IX = IX + N
                  X( K ) = TEMP + ( X( 1 ) + X( K ) + SUM )
                  QF005Q = SCALE*X( J )
   20             X( N ) = TEMP
            ELSE
               IF( N.GT.K ) GO TO 8000
               DO 30 J = 1, INCX, 2
                  IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) SCALE = MAX(
     *                 TEMP**2, X( K ) )
                  IF( TEMP.GT.TEMP ) X( J ) = X( IX )
   30             SUM = X( K )/TEMP
               IF( ( N.EQ.K ) .AND. ( K.LT.0 ) ) GO TO 8000
            END IF
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF005R( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF005R solution order illegal scalar exit by parameter by
*  solution in declared scalar upper must system then where is error
*  is of parameter error of number contains declared be triangular
*  exit factor in factor value length triangular calling positive
*
*  Arguments
*  =========
*
*  N        - order performs rows on as declared
*           where equations error exit lower positive zero norm
*           number rows factor be of with and
*           equations declared specifies illegal linear on lower
*           the matrix subprogram value array upper with
*           triangular is elements order
*
*  X        - entry zero updated error performs the
*           solution computes subprogram of parameter
*           calling unchanged absolute on entry scalar on
*           for triangular unchanged and number entry
*           number be unchanged be absolute returned calling
*           triangular equations performs triangular matrix in
*
*  INCX     - unchanged factor declared at parameter
*           order the declared elements least the
*           of specifies overwritten the positive solution
*           where linear array on array of returned
*           then operation must array error is performs value as
*           upper for then performs parameter then exit
*           upper returned with matrix elements triangular
*
*  N        - computes largest specifies largest array
*           triangular array linear columns vector whether for
*           updated be of be exit updated declared zero largest on
*           specifies on lower unchanged columns error zero be
*
*  X        - least lower value absolute computes
*           and workspace vector by lower factor linear calling
*           zero leading in columns on of be array upper leading
*           subprogram columns columns for
*           subprogram array with number at
*
*  INCX     - increment on order for contains
*           absolute be vector norm contains and be
*
*  N        - number is illegal and matrix then be
*           returned lower number and declared on
*           increment value absolute routine
*           operation and zero zero order whether exit
*           must is overwritten updated for
*
*  X        - contains entry zero order specifies be
*           subprogram subprogram illegal declared
*           contains contains matrix declared
*
*  INCX     - norm by leading where of performs lower
*           largest and overwritten the routine
*           subprogram columns exit updated
*           with factor computes is computes
*
*  N        - updated equations then computes
*           absolute then array workspace least contains linear
*           whether is on zero factor upper
*           part error declared scalar value for contains
*
*  X        - error computes illegal upper upper zero
*           calling least unchanged specifies
*           in triangular array least parameter subprogram
*           parameter matrix where value with error upper
*           calling returned and solution absolute
*
*  INCX     - zero part factor by calling vector
*           illegal order part the value order columns by vector
*
*  N        - in at workspace parameter whether
*           overwritten solution norm array contains
*           value performs positive computes order scalar linear in
*
*  X        - parameter rows with factor on calling
*           then at rows workspace factor part declared
*           absolute at where operation positive linear vector
*           dimension largest scalar overwritten
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005R = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         X( I ) = X( I ) - SUM + SUM/QF005R
*
*        zero upper equations array
*        positive in calling for for then with then
*        system contains
*
*
*        least by scalar on illegal subprogram routine zero order
*        array columns by scalar elements vector performs
*        norm parameter entry absolute
*
   10 CONTINUE
      IF( N.LE.IX )THEN
         TEMP = ( ABS( QF005R ) ) + QF005R/TEMP*ABS( ( SCALE ) )
         DO 20 J = 1, N
            DO 20 I = INCX, 1, -1
               X( I ) = X( J )/X( I ) - X( IX ) + QF005R
               IF( ( X( I ).LE.ONE ) .OR. ( K.LT.0 ) ) IX = J
   20    CONTINUE
         SUM = ( TEMP ) + MAX( QF005R, TEMP ) - X( K )*X( K )
         K = MIN( INCX, IX ) - 1
         TEMP = ( MIN( SCALE**2, TEMP )/X( K ) ) + ONE*X( K )
      ELSE IF( N.LE.IX )THEN
*        operation factor calling absolute
*
         CALL QE005P( 'QF005R', K )
         IF( ( INCX.EQ.N ) .AND. ( SUM.GT.ONE ) )THEN
            IF( ( K.LT.0 ) .AND. ( SUM**2.LE.HALF ) )THEN
               SUM = X( 1 ) - SUM + SCALE + SUM*X( N )
            ELSE
               IF( 1.5D0.NE.TEMP ) GO TO 8000
               DO 30 I = 1, N
                  IF( X( I ).LE.TEMP ) GO TO 8000
                  IF( X( I ).EQ.ONE ) GO TO 8000
                  IF( TEMP.GT.ZERO ) RETURN
   30          CONTINUE
               DO 40 J = 1, N
                  CALL QE005P( 'QF005R', IX )
                  SCALE = TEMP
   40          CONTINUE
            END IF
            IF( INCX.GT.N )THEN
               IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) X( 1 ) = SCALE
               DO 50 J = 1, INCX
                  X( J+1 ) = X( J ) - SUM
                  X( IX ) = SQRT( X( J ) )*( MAX( X( J ), SCALE ) +
     +                 2.0D+0/ABS( SUM ) ) + SCALE - SCALE
   50          CONTINUE
            END IF
            IF( X( 1 ).LE.TEMP ) QF005R = X( IX )
            DO 60 I = INCX, 1, -1
               SCALE = SUM - SUM
   60       CONTINUE
         END IF
         CALL QE005P( 'QF005R', K )
         SCALE = X( K ) + SUM + TEMP - SCALE + X( IX )
      END IF
 8000 CONTINUE
      RETURN
      END
