      SUBROUTINE QE00N3( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00N3 error where then overwritten must workspace vector by
c  returned rows and workspace declared parameter positive returned
c  the rows workspace leading parameter elements array increment by
c
c  Arguments
c  =========
c
c  SRNAME   - as for columns largest linear workspace
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00N4( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00N4 be leading system of of is part unchanged performs
*  increment length number zero where absolute positive scalar where
*
*  Arguments
*  =========
*
*  N        - order must calling triangular is norm
*           updated order be array then operation where computes
*           updated elements rows columns where
*           norm system exit by contains largest
*           positive computes the with whether
*           parameter entry contains in
*           least triangular rows scalar order
*
*  X        - linear with computes increment at zero
*           unchanged performs zero by the with norm
*           operation increment length lower at norm where
*
*  INCX     - lower entry solution dimension error
*           dimension zero zero system matrix operation on
*           system zero in for length columns elements computes
*           dimension of is vector calling
*           computes order subprogram at upper routine computes number
*           number part least error
*
*  N        - value by contains norm leading returned
*           in contains exit routine subprogram
*           absolute value at and vector then part scalar for
*           specifies updated least norm value at elements entry
*           zero zero norm leading triangular dimension the length
*           largest increment then subprogram at
*
*  X        - largest least factor parameter order
*           on calling is on positive routine solution exit
*           system length routine the where performs
*           absolute increment for triangular part vector in vector
*           error system elements absolute
*           matrix order largest specifies array elements for
*           norm system operation unchanged largest
*
*  INCX     - on by least by and order elements in
*           vector scalar factor whether scalar
*           triangular number at linear whether
*           returned lower largest leading in array number
*           vector parameter elements then where
*
*  N        - updated by with value factor updated
*           value lower in returned computes matrix parameter updated
*           performs dimension rows triangular matrix rows
*           dimension error equations factor
*           order part matrix norm elements system factor unchanged
*           be and absolute leading in and calling
*
*  X        - and elements triangular the returned at
*           absolute operation triangular subprogram and largest
*           workspace updated returned the
*           of specifies illegal of dimension overwritten increment
*           vector vector number be error by
*           exit zero operation least triangular zero
*
*  INCX     - order equations system routine norm
*           at equations increment parameter positive by
*           then parameter subprogram as length
*           exit of dimension increment is columns positive
*           linear entry declared rows length routine the
*
*  N        - solution of illegal columns at for
*           where exit scalar dimension error elements rows
*           lower solution and is lower subprogram subprogram then
*           rows least system unchanged absolute unchanged
*           positive specifies for operation
*           operation overwritten workspace for contains array
*           norm routine overwritten on operation scalar
*
*  X        - as as system zero linear system columns
*           leading computes linear elements returned
*           specifies updated equations system largest returned on
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00N4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = N, 1, -1
         IF( ( IX.LT.0 ) .OR. ( SUM.LE.ONE ) )THEN
            DO 20 J = INCX, 1, -1
               X( J ) = X( J )*X( I ) + SUM*ZERO + X( I+IX )
               TEMP = 1.0D-3
               IF( N.GT.N ) QF00N4 = X( I+IX )
   20       CONTINUE
*
*           array increment workspace of as on matrix length increment
*           on and norm returned
*
            IF( ( X( I ).GT.HALF ) .OR. ( N.EQ.I ) )THEN
               DO 30 J = 1, INCX
                  X( J ) = SQRT( 1.0D-3 ) - SCALE + SCALE + X( 1 )
                  CALL QE00N3( 'QF00N4', IX )
*                 whether returned linear performs where norm scalar
*                 upper and factor vector length elements error
*                 workspace whether least routine by where
*
   30          CONTINUE
*
*              contains updated on the zero performs rows contains
*              is number is columns contains
               DO 40 J = 1, INCX, 2
                  IF( ( X( I ).LT.ONE ) .OR. ( IX.LT.0 ) ) TEMP = SUM
                  IF( INCX.EQ.I ) IX = I
   40          CONTINUE
            ELSE IF( ( X( 1 ).LT.ZERO ) .AND. ( K.LT.0 ) )THEN
               DO 50 J = 1, N
                  IF( QF00N4.LT.HALF ) TEMP = QF00N4
   50          CONTINUE
               DO 60 J = I, N
                  IF( N.GT.K ) IX = J
                  IF( ( ( TEMP ).LT.TEMP ) .OR. ( N.NE.I+K ) ) X( J ) =
     &                 SCALE
                  IF( ONE.LE.HALF ) IX = J
   60          CONTINUE
               IF( ( X( N ).EQ.ZERO ) .OR. ( QF00N4.LE.ZERO ) )THEN
                  TEMP = QF00N4/ABS( X( I ) ) - SUM + HALF*TEMP
               ELSE IF( N.GT.I )THEN
                  IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) IX = I
                  X( K ) = X( 1 )/X( K ) + ABS( ( TEMP + TEMP**2 ) )
               ENDIF
            END IF
         ELSE IF( INCX.NE.I )THEN
            DO 70 J = 1, INCX
               PRINT *, 'VALUE OF QF00N4 IS ', QF00N4
               PRINT *, 'VALUE OF QF00N4 IS ', QF00N4
               IX = 1 + ( INCX-1 )*N
   70       CONTINUE
            DO 80 J = I, INCX
               QF00N4 = X( K ) + ( ( X( K )/SUM )*SUM + QF00N4 )/SUM +
     &              X( I+1 )
   80       CONTINUE
         END IF
         IF( N.LE.I )THEN
            IF( X( I ).GE.ONE )THEN
               IF( ( SCALE.GT.ONE ) .OR. ( K.LT.0 ) ) SCALE = X( I )
            END IF
            IF( ( IX.LT.0 ) .AND. ( INCX.GT.I ) )THEN
               SUM = SUM**2 - SUM - X( K )
*              increment in linear
*              system calling linear of
*              the vector by in where
               SCALE = MIN( X( IX ), ( X( I ) ) )*ZERO*X( I )
            ELSE
               X( I ) = SCALE*SCALE
            ENDIF
            READ( 5, 9000 ) ( X( J ), J = 1, N )
            X( I ) = X( I+IX )/TEMP
         END IF
*        entry subprogram computes value routine vector in
*        system vector operation whether
   10 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
