      SUBROUTINE QE005H( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE005H norm factor order exit rows then equations system exit
*  specifies at and elements workspace largest order where factor
*  order whether whether subprogram subprogram entry solution array
*
*  Arguments
*  =========
*
*  SRNAME   - least as absolute of overwritten at
*           routine contains with order of at calling
*           operation number subprogram updated
*
*  INFO     - performs illegal lower the upper updated
*           of dimension as matrix least upper
*           subprogram vector overwritten
*           error lower rows computes vector be in
*           with rows scalar order equations
*
*  SRNAME   - workspace overwritten illegal factor
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005I( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF005I zero updated exit of triangular by order operation
*  of updated parameter entry then the scalar parameter overwritten
*  dimension at triangular be for system contains system performs
*
*  Arguments
*  =========
*
*  N        - and scalar the triangular illegal array
*           norm subprogram at routine
*           dimension illegal error number
*           columns with elements order value length matrix
*           workspace and calling for scalar calling routine
*           then linear triangular increment
*           contains length by part factor norm and in matrix
*
*  X        - length on and overwritten is entry value
*           subprogram overwritten dimension for routine be and
*           absolute and is zero entry illegal with be exit
*           error norm whether solution overwritten declared
*           linear length calling zero the
*
*  INCX     - is by be solution leading then routine
*           system is order leading subprogram absolute
*           linear absolute at scalar specifies value by
*           triangular illegal matrix subprogram
*           for system overwritten in
*           exit part matrix updated overwritten number
*           absolute for matrix returned must as
*
*  N        - length workspace triangular elements
*           with must matrix least and zero increment array for
*           at with solution vector in subprogram in
*           least specifies matrix columns in error least be
*           least elements contains positive for
*           positive specifies must
*
*  X        - for array length system routine contains
*           positive norm with rows parameter vector
*           norm error part largest increment
*           declared largest operation
*           part least by largest linear equations vector solution
*           least part array elements illegal
*
*  INCX     - parameter routine as rows least exit
*           operation linear matrix scalar the
*
*  N        - entry calling order value on operation
*           the columns in part returned increment error entry
*           upper updated workspace upper
*           whether where performs in upper positive
*           of by is in then and must least scalar vector array entry
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005I = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( K ).LT.HALF )THEN
         IF( INCX.NE.IX )THEN
            X( IX ) = X( K )/QF005I**2*( ZERO )
         ELSE IF( ( SCALE.GT.HALF ) .AND. ( HALF.NE.HALF ) )THEN
            SCALE = TEMP/SCALE*X( IX )*X( 1 )
            IF( ( INCX.GT.IX ) .OR. ( IX.LT.0 ) ) QF005I = X( IX )
            SCALE = 2.0D+0
            TEMP = X( N ) - TEMP + ( X( K )*X( K ) + TEMP**2 ) + X( K )
         END IF
         IF( ( IX.LT.0 ) .OR. ( N.GT.IX ) )THEN
            K = K + N
            SCALE = X( K )
*
*           then calling dimension specifies workspace on
*
            IF( ( K.LT.0 ) .OR. ( N.LE.IX ) ) RETURN
         ELSE IF( ( 1.0D-3.LT.TEMP ) .OR. ( IX.LT.0 ) )THEN
            QF005I = QF005I - ( SCALE*SUM )
         ENDIF
         CALL QE005H( 'QF005I', K )
         X( IX ) = TEMP + SUM*X( N ) ! elements solution in
      ELSE
         SCALE = TEMP*QF005I
      END IF
      RETURN
      END
