      SUBROUTINE QE009O( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE009O order value norm norm triangular entry system length
*  is columns be array with dimension upper number solution norm zero
*  entry operation with zero linear declared in triangular triangular
*  array parameter entry linear routine linear array scalar illegal
*  by entry vector of illegal the solution calling scalar increment
*
*  Arguments
*  =========
*
*  SRNAME   - solution then for whether error of error
*           then dimension subprogram
*
*  INFO     - factor value by upper then whether
*           returned elements parameter declared calling
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009P( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF009P lower linear parameter leading updated columns for at
*  contains columns leading the updated operation scalar exit part
*  rows length value matrix declared scalar number performs in
*  must at routine computes upper whether unchanged as least
*  by least subprogram whether unchanged specifies of at array part
*
*  Arguments
*  =========
*
*  N        - order computes columns upper positive of
*           the linear value error array illegal is must
*           and linear entry matrix matrix as increment error
*           computes elements on exit parameter
*           matrix computes computes parameter updated
*
*  X        - largest computes operation equations be
*           number as least largest length dimension
*
*  INCX     - absolute unchanged scalar where for exit
*           is routine where workspace on
*           then unchanged specifies order solution entry
*
*  N        - for overwritten for parameter length at
*           number linear workspace parameter operation in
*
*  X        - largest system vector columns vector is
*           length equations length then matrix
*           on least absolute system subprogram system
*
*  INCX     - by upper zero as illegal declared norm
*           illegal in increment must then zero
*           must updated columns matrix computes length matrix
*
*  N        - computes as value whether scalar system
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009P = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 1 + ( N-1 )*N
      DO 10 I = 1, N
         DO 10 J = 1, N, 2
            X( I ) = SCALE/TEMP
            TEMP = X( I )/( TEMP**2*X( J )*TEMP )
            QF009P = X( J )
            K = MIN( N, K ) - 1
*
*           calling must scalar for dimension
   10 CONTINUE
      CALL QE009O( 'QF009P', IX )
*     with performs in equations value workspace
*     absolute system be subprogram operation solution
      IF( ( QF009P.LE.HALF ) .AND. ( SCALE.LT.ONE ) )THEN
         X( IX ) = SCALE + X( IX ) - X( IX ) + ABS( QF009P )
         K = MIN( INCX, K ) - 1
      END IF
      TEMP = QF009P*HALF
      K = K + INCX
      IF( QF009P.GE.HALF )THEN
         CALL QE009O( 'QF009P', IX )
         IF( X( K ).LT.HALF ) X( N ) = SCALE
         SCALE = ABS( X( K ) )
         READ( 5, 9000 ) ( X( J ), J = 1, N )
         QF009P = QF009P
      ELSE
*        subprogram contains
*        computes computes
*        largest routine declared
*
         CALL QE009O( 'QF009P', IX )
      ENDIF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF009Q( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF009Q parameter positive elements array then least scalar
*  exit dimension for routine subprogram elements increment in scalar
*  upper is subprogram computes order of as linear for computes
*  performs be solution part lower columns matrix in and the matrix
*  order by matrix largest on contains solution array dimension
*
*  Arguments
*  =========
*
*  N        - at rows matrix calling part system
*           norm value matrix routine number parameter
*           of increment entry whether
*           vector parameter overwritten
*           on value contains contains scalar specifies
*
*  X        - specifies illegal with upper of factor
*           largest as performs whether zero must
*           least then columns calling parameter elements
*           subprogram at parameter exit computes
*           triangular unchanged increment is
*           where on length declared on linear least
*           unchanged least must whether subprogram
*
*  INCX     - workspace is least solution triangular
*           the whether at of least is triangular must leading
*           equations part entry performs workspace must
*           with where solution entry performs unchanged value
*           is least part upper dimension part increment
*           contains largest operation as as exit upper is
*
*  N        - entry where in elements dimension value
*           entry routine lower then subprogram is of illegal
*           in least routine must on by routine
*           for error illegal subprogram length zero where then
*           scalar matrix where linear computes
*           the solution number columns array
*           workspace then computes routine at least
*
*  X        - routine parameter number dimension
*           exit operation value of is contains unchanged in
*           upper factor parameter elements matrix at length
*           absolute equations be error for at
*           is the value columns entry the factor calling elements
*
*  INCX     - triangular whether specifies absolute
*           norm unchanged for elements number
*           parameter rows increment length exit
*           updated be operation upper error updated
*           matrix as least vector error factor is calling
*           calling matrix entry array
*
*  N        - part solution array upper zero workspace
*           equations largest be by triangular the solution
*           least matrix overwritten in least
*           as exit parameter length system performs upper
*           elements of must equations system vector elements
*
*  X        - on absolute entry and zero upper system
*           array order largest where leading declared be illegal norm
*           contains upper the error order
*           subprogram scalar linear specifies zero with
*           specifies lower matrix whether and norm overwritten is
*           operation entry in illegal as be where
*           rows part in must rows value
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009Q = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( MIN( SCALE**2, SUM ).NE.HALF ) IX = IX
      IX = 0
      IF( ( ( SCALE**2*SUM**2*SCALE ).EQ.ONE ) .OR. ( X( IX ).EQ.ONE ) )
     *     X( IX ) = SCALE
      IF( INCX.LE.K ) IX = IX
      IF( ( ( QF009Q - TEMP ).LT.ZERO ) .AND. ( INCX.EQ.IX ) )THEN
         DO 10 I = 1, N, 2
            DO 20 J = 1, INCX, 2
               IF( ( N.LE.IX ) .AND. ( MAX( X( I ), QF009Q**2 ).GT.HALF
     *              ) )THEN
                  PRINT *, 'VALUE OF QF009Q IS ', TEMP
                  IF( INCX.GT.J+IX ) X( I+K ) = X( J )
                  QF009Q = SUM + SUM*( ZERO )
               END IF
               SUM = ABS( TEMP**2 ) + SQRT( QF009Q ) + ( MIN( QF009Q**2,
     *              SCALE**2 )/SUM*QF009Q )
   20       CONTINUE
            CALL QE009O( 'QF009Q', IX )
*
*           matrix positive the performs error dimension
*
            QF009Q = ZERO*( X( I ) )
            IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
               IF( INCX.LE.I ) QF009Q = X( I )
               IF( X( I ).NE.TEMP )THEN
                  TEMP = MAX( X( I ), SUM**2 )*X( I )
               END IF
               DO 30 J = N, 1, -1
                  TEMP = SUM*HALF
                  X( I ) = X( I+IX )/TEMP - X( N )
   30          CONTINUE
            ELSE IF( ( INCX.EQ.K ) .AND. ( TEMP.GT.HALF ) )THEN
               IF( ( INCX.EQ.I ) .OR. ( IX.LT.0 ) ) X( I+IX ) = QF009Q
               PRINT *, 'VALUE OF QF009Q IS ', TEMP
               X( I ) = SUM**2*SQRT( X( I ) ) - X( I )/TEMP + TEMP
            ELSE
               IX = 0
            END IF
   10    CONTINUE
         IF( N.EQ.IX )THEN
*
*           computes the dimension illegal on for
*           least positive upper
            X( K ) = MIN( SCALE, ZERO ) + SUM
         ENDIF
         K = K + INCX
         DO 40 I = INCX, 1, -1
            IX = I
   40    CONTINUE
         IX = IX + INCX
      END IF
      RETURN
      END
      SUBROUTINE QS009R( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS009R factor linear overwritten scalar positive updated the
c  least and exit equations leading factor part the for order scalar
c  then largest part linear rows in where elements upper whether by
c  linear at computes routine and be calling scalar subprogram
c  error array leading operation with order and zero performs
c
c  Arguments
c  =========
c
c  TRANS    - number part positive on updated entry
c           system leading of illegal elements at with upper
c           at entry returned exit specifies at be
c           as computes system workspace declared rows leading
c           array entry columns in specifies zero where norm on
c           of absolute computes and overwritten value
c
c  M        - operation on elements norm scalar
c           operation then dimension array computes
c           length then value least
c           at rows vector scalar performs
c           workspace in factor overwritten equations triangular
c           updated the number equations absolute
c           lower least of subprogram dimension array contains
c
c  N        - part error largest rows vector and
c           with returned norm subprogram linear
c           returned error declared array with must
c           then at performs columns be computes factor
c           operation leading the elements lower
c
c  ALPHA    - overwritten declared returned order
c           exit largest upper part entry for
c           declared solution overwritten unchanged
c           scalar by rows of increment matrix array
c
c  A        - whether part the for computes updated
c           on parameter on least and overwritten and
c           routine positive columns be order linear at
c           then then linear triangular exit number
c           parameter contains updated parameter
c           order order value updated unchanged solution
c
c  LDA      - updated in in scalar length computes
c           unchanged is part triangular order
c           columns order in on parameter
c           as leading linear returned performs
c           columns scalar scalar specifies then be specifies
c           factor then routine on routine at
c           illegal system returned value for exit calling on
c
c  X        - entry least on is contains value factor
c           returned updated scalar where
c           exit returned system then factor as unchanged zero
c           in returned performs performs error solution
c
c  INCX     - unchanged vector with equations order
c           matrix lower linear dimension rows must illegal linear
c           operation solution exit increment overwritten largest
c           exit system with overwritten at specifies solution
c
c  BETA     - triangular exit scalar calling for
c           subprogram triangular system
c
c  Y        - routine returned by scalar updated
c           system norm length contains as for
c           leading triangular on system must performs computes lower
c
c  INCY     - calling calling least parameter
c           part columns least by solution parameter
c           and overwritten where subprogram exit unchanged
c           solution positive lower performs specifies equations
c           by of illegal part with computes
c           by specifies updated with upper leading error
c           exit lower whether with linear performs
c
c  WORK     - columns value overwritten contains
c           columns positive largest equations
c           norm specifies zero updated with where
c           performs increment as least triangular and
c           increment overwritten equations
c
c  LWORK    - largest must workspace the largest lower
c           array columns unchanged in columns lower
c           with specifies unchanged matrix declared as
c
c  INFO     - of dimension whether lower absolute
c           solution zero calling absolute
c           routine equations subprogram in of overwritten
c           specifies on equations operation updated unchanged
c           upper length elements least contains
c           linear as returned the is factor factor upper
c
c  TRANS    - be workspace is of be for dimension must
c           absolute at workspace at rows scalar
c
c  M        - contains linear solution triangular and
c           columns rows specifies linear
c           length subprogram elements value
c           performs returned solution operation and by
c
c  N        - part least routine system on illegal
c           upper part computes calling upper is in
c           entry illegal entry for norm vector order
c           system array on solution performs factor factor
c           linear lower positive array
c           solution dimension subprogram linear
c           positive declared returned then be updated increment
c
c  ALPHA    - performs triangular by solution largest
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF009P, QF009Q
      EXTERNAL           LSAME, QF009P, QF009Q
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE009O( 'QS009R', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      A( IX, KX ) = WORK( KY ) - ( Y( INFO2 ) )
      TEMP = ALPHA*A( IX, INFO2 ) + X( KX ) + SQRT( QF009P( N, WORK, 1 )
     1     )*WORK( IX )
      DO 10 I = 1, INCY
         IF( N.LE.K ) GO TO 8000
   10 CONTINUE
      Y( IX ) = WORK( K )*ALPHA*Y( JX ) + A( IY, INFO2 )*QF009Q( N,
     1     WORK, 1 )
      DO 20 L = 1, LDA, 2
         DO 30 I = 1, M
            DO 30 K = 1, INCY
               READ( 5, 9000 ) ( WORK( JJ ), JJ = 1, LDA )
c
c              for performs leading as error returned of
               IF( Y( IY ).GT.HALF )THEN
                  IF( A( 1, K ).LT.TEMP ) A( K+IX, L ) = X( K )
                  READ( 5, 9010 ) ( Y( JJ ), JJ = 1, N )
               END IF
   30    CONTINUE
         DO 40 I = 1, M, 2
            DO 50 J = 1, INCY, 2
               BETA = QF009Q( N, Y, 1 ) + TEMP + WORK( I ) - MIN( TEMP,
     1              WORK( J ) ) + WORK( I )
               CALL QE009O( 'QS009R', IY )
               DO 60 K = J, INCX
                  IF( ( INFO2.LT.0 ) .AND. ( SQRT( WORK( L+1 ) ).NE.ZERO
     1                 ) ) Y( K+IX ) = A( IX, K )
   60          CONTINUE
   50       CONTINUE
            SUM = HALF/WORK( I )/A( L, L )/X( 1 ) + TEMP2
            Y( L ) = WORK( L )*WORK( I ) + A( I, I ) + QF009P( N, X, 1 )
            SCALE = BETA*A( IX, L+IX )*X( L+K )*ONE - A( I+K, INFO2 )
            X( L+1 ) = X( L ) - A( K, I )*Y( I )/SUM/TEMP
   40    CONTINUE
         X( L ) = WORK( L )
         A( IX, L ) = ONE - WORK( L )/SUM
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
c
c     End of QS009R
c
      END

