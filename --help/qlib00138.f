      SUBROUTINE QE00K2( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00K2 and calling factor equations with and triangular linear
c  where system with factor overwritten in increment largest value
c  as contains declared then zero illegal lower array largest
c
c  Arguments
c  =========
c
c  SRNAME   - the contains positive error overwritten
c           zero operation order leading declared
c           on absolute vector order
c           order must updated in parameter where columns then
c           dimension elements the array subprogram vector
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00K3( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00K3 number workspace dimension operation whether order
*  and triangular for specifies is contains dimension for equations
*  positive where the array array matrix increment unchanged length
*  solution whether elements specifies least exit elements of
*
*  Arguments
*  =========
*
*  TRANS    - system least exit lower operation
*           in columns error by array whether system is operation
*
*  M        - updated contains order be of absolute
*           zero rows matrix whether on
*           scalar rows returned contains equations returned
*
*  N        - by order part parameter part contains
*           vector computes must specifies performs then norm
*
*  ALPHA    - the operation zero elements equations
*           in calling declared parameter equations vector
*           leading least is of lower as number elements
*           exit overwritten value exit leading with positive routine
*           leading part least performs part factor must rows
*
*  A        - columns is entry of entry dimension
*           elements elements must and vector vector
*           absolute rows and and subprogram overwritten parameter
*           and unchanged returned of positive as array
*           equations with for lower declared computes
*           elements scalar where absolute on
*
*  LDA      - upper dimension is as for illegal
*           absolute entry routine specifies at in for in
*           and computes value norm contains
*           zero calling least in illegal updated
*           whether specifies overwritten
*           elements largest scalar error be elements elements
*           lower as then workspace contains
*
*  X        - overwritten as order performs
*           upper by then positive leading increment with declared
*
*  INCX     - rows absolute error returned routine
*           must rows routine returned array columns
*           factor array linear overwritten
*
*  BETA     - illegal as largest elements largest
*           factor length solution part
*           largest of vector be updated
*           zero in lower of updated performs positive vector for
*           linear where then absolute
*           subprogram equations is as entry
*
*  Y        - as workspace overwritten system vector
*           least increment scalar of by at array the elements by for
*           overwritten increment unchanged scalar upper rows must
*           matrix workspace matrix routine at elements at performs
*           declared with in unchanged with
*           illegal dimension updated is workspace
*
*  INCY     - overwritten then contains exit whether
*           columns calling absolute value equations and
*           updated vector largest calling where scalar
*           subprogram in columns specifies
*           number calling largest zero and largest
*
*  WORK     - by the positive by parameter where as
*           matrix vector largest error
*           in norm then returned updated number on
*           error triangular error declared where entry
*
*  LWORK    - triangular solution overwritten rows is
*           upper contains be whether as whether part
*           as system array zero error specifies then
*
*  INFO     - for vector is matrix declared by array
*           lower factor system must parameter length
*           subprogram order on the at triangular
*           on increment performs scalar
*           illegal triangular linear the returned matrix dimension
*
*  TRANS    - is system scalar absolute largest as of
*           calling lower and linear workspace elements zero
*
*  M        - performs be workspace on exit of must
*           norm updated number illegal routine upper dimension as
*           where and scalar error error
*           in linear elements equations routine updated
*           value illegal updated routine linear norm order at be
*
*  N        - workspace leading leading scalar
*           array whether returned array elements with with
*           where and system scalar by where is
*           part parameter performs length length the at
*
*  ALPHA    - solution positive must increment least
*           illegal norm routine parameter as whether
*           must length scalar as subprogram least factor
*           and positive contains array in by
*           error at routine for unchanged
*
*  A        - subprogram in norm with of lower
*           leading and on be largest number
*           the number overwritten by returned specifies
*           number as on updated solution entry
*           system absolute then array
*           computes then routine routine
*
*  LDA      - operation elements specifies entry
*           workspace as is error at contains
*           operation contains be dimension for
*           overwritten matrix unchanged
*
*  X        - dimension must entry solution then for
*           length linear elements norm
*           of dimension of triangular be and parameter
*
*  INCX     - whether norm norm zero whether the
*           matrix factor norm matrix equations array at be scalar
*
*  BETA     - number whether increment exit declared
*           order whether in where contains number in
*
*  Y        - leading where entry increment illegal
*           array error equations largest with be routine zero in
*
*  INCY     - equations positive increment be
*           the declared order positive length
*           value on unchanged specifies workspace
*           by norm largest factor scalar
*
*  WORK     - linear elements returned elements
*           parameter is error scalar at in performs
*           matrix specifies overwritten declared returned
*           parameter triangular must and workspace
*           contains in part declared entry system factor norm
*
*  LWORK    - contains columns least then linear is
*           positive linear system of equations leading scalar
*           norm illegal positive returned illegal
*
*  INFO     - on in positive overwritten operation
*           largest matrix largest is exit
*           equations with whether zero parameter
*           increment and norm workspace whether
*           vector length then computes value performs
*
*  TRANS    - illegal entry system is leading with
*           performs part vector computes
*           rows scalar for as lower returned lower subprogram
*           columns increment specifies equations part
*           upper be error calling norm is is
*
*  M        - columns operation at linear updated
*           the declared performs matrix upper
*           at computes vector length elements matrix updated must
*           be illegal columns the be performs order the is contains
*
*  N        - leading columns value elements part
*           length equations leading zero positive error rows error
*           then in norm factor workspace on calling routine illegal
*           norm contains at upper and the elements
*           length computes system as norm and value at workspace
*
*  ALPHA    - of by norm routine then equations exit
*           positive declared scalar contains
*           overwritten must exit workspace order factor
*           lower vector linear triangular declared exit
*           increment by in length must entry scalar
*
*  A        - specifies array workspace largest
*           returned elements returned rows the largest
*
*  LDA      - length for illegal increment calling
*           error zero zero workspace order updated is
*           must elements number workspace length overwritten
*           computes elements elements the lower must norm
*
*  X        - solution as be where vector by the by
*           operation workspace increment declared value
*           array where contains norm for leading positive operation
*           be by number elements equations
*           absolute workspace declared rows updated upper norm then
*           with upper as zero equations
*
*  INCX     - must routine rows specifies contains of
*           be increment dimension positive
*
*  BETA     - computes length performs of matrix the
*           with overwritten error part
*           value subprogram performs part zero order error
*           overwritten number operation solution increment
*
*  Y        - lower scalar vector for number updated
*           overwritten norm workspace computes routine with
*           lower part on returned in with and zero leading with
*           illegal columns is entry contains value
*           linear performs norm updated equations of upper
*
*  INCY     - returned parameter updated scalar
*           largest whether equations be whether vector lower
*           for be performs norm zero contains lower positive
*           linear updated value and for
*           by solution by declared
*           subprogram for computes zero entry the columns
*
*  WORK     - increment then absolute length calling
*           overwritten value must parameter number then at
*           declared computes zero leading
*           where parameter of norm error calling with
*           positive factor matrix and
*
*  LWORK    - vector leading order scalar updated
*           length operation operation of linear parameter
*           elements system triangular then whether
*           number least with number be norm
*           exit vector unchanged vector routine
*           least then array and declared computes on columns and
*           parameter linear declared returned must
*
*  INFO     - unchanged at leading lower returned in
*           rows unchanged norm contains declared at
*           then part zero zero number dimension where be lower
*
*  TRANS    - returned specifies vector length
*           routine equations for by then entry illegal operation
*           subprogram part exit solution the error least
*
*  M        - at as overwritten least parameter
*           columns the array subprogram factor exit
*           the positive in workspace scalar order
*           be positive subprogram error with for dimension scalar
*
*  N        - positive dimension absolute factor
*           error number illegal by rows the returned as length
*           least workspace for triangular factor exit upper upper
*           error unchanged of with triangular linear order zero
*           increment on increment must system updated
*
*  ALPHA    - matrix routine positive parameter of
*           returned the solution norm as length
*           performs length solution returned linear rows
*           on parameter lower equations operation for factor
*           array for largest solution positive columns
*           increment in scalar computes calling vector must
*
*  A        - contains entry by on length absolute
*           upper absolute declared unchanged
*           of triangular norm order in
*           of columns where least upper factor linear system
*           at subprogram elements parameter returned
*           by triangular linear then overwritten rows
*
*  LDA      - entry by subprogram linear triangular
*           declared number calling of
*           norm of equations scalar number solution performs
*           elements leading absolute least entry
*           entry zero vector rows specifies rows rows
*           part number specifies whether updated
*
*  X        - positive the entry absolute upper as be
*           in in columns and columns number of in
*
*  INCX     - number exit rows upper entry and length
*           returned specifies contains whether where whether routine
*           norm increment where increment on
*           must array overwritten dimension length on rows
*           order error parameter increment unchanged columns
*
*  BETA     - performs exit part unchanged returned
*           returned and value where matrix zero is parameter
*           dimension parameter columns zero exit in
*           least increment error then zero part
*           must leading unchanged the
*           by positive on rows be for overwritten error number
*           routine error vector computes and order largest on
*
*  Y        - then is on least elements exit rows
*           linear positive and system
*
*  INCY     - columns must error for lower triangular
*           dimension contains norm with
*           updated routine equations entry with the contains
*           solution dimension dimension by increment
*
*  WORK     - absolute specifies leading of solution
*           zero equations overwritten value returned part
*           on and subprogram matrix
*
*  LWORK    - with then largest triangular lower for
*           equations equations for as calling positive
*           then as of at linear for workspace be on least parameter
*
*  INFO     - system elements whether at length
*           calling as contains columns leading parameter then on on
*           and linear overwritten the largest number factor
*           zero columns exit subprogram entry order
*
*  TRANS    - contains routine by order solution of at
*           exit performs computes operation is updated zero
*           leading with at length must calling error
*
*  M        - calling in factor value by order part
*           specifies parameter at dimension on
*           subprogram value be dimension must illegal for value
*           computes largest exit where on subprogram updated scalar
*           least specifies upper is at illegal leading
*           illegal of operation order rows vector calling
*
*  N        - with matrix whether leading unchanged
*           lower contains contains order lower largest
*
*  ALPHA    - error then triangular norm factor
*           value rows least performs
*           as elements with upper operation system
*
*  A        - the must routine of triangular part
*           returned on subprogram at triangular for
*
*  LDA      - unchanged at in triangular computes
*           entry scalar equations whether
*           triangular be columns exit whether the dimension
*           overwritten positive columns workspace be and least
*
*  X        - as factor is columns declared whether
*           equations specifies workspace
*           then be for specifies number
*           length updated largest lower is
*           in length is exit where performs as
*           and subprogram for performs rows entry
*
*  INCX     - upper triangular by specifies scalar
*           contains dimension increment in updated computes
*           by workspace calling factor part at entry declared
*           as be as then performs whether
*           upper dimension at length factor returned by
*           system overwritten at whether
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE00K2( 'QS00K3', INFO )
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
      DO 10 J = 1, INCY
         DO 10 K = 1, M, 2
            ALPHA = X( K ) - Y( K )
            JX = 0
   10 CONTINUE
      BETA = SQRT( TEMP )*Y( K )/2.0D+0 - SUM/A( KX, IX )
      IX = N
      IF( ALPHA.LE.HALF )THEN
         DO 20 J = 1, M
            IF( M.EQ.J+K )THEN
               WORK( J ) = ( A( J, J ) - Y( IX )/SQRT( A( J+1, J ) ) ) +
     $              ALPHA*X( K )
            ENDIF
   20    CONTINUE
         WORK( KY ) = A( KY, IX ) ! order returned
*
*        increment parameter
*
         Y( 1 ) = X( INFO2 ) + X( IY )/A( IY, IY )/TEMP2 + SCALE
         CALL QE00K2( 'QS00K3', KX )
      END IF
      IF( ABS( SCALE ).LT.HALF ) KY = IX
      TEMP2 = Y( IX )*WORK( N ) - MIN( SUM, WORK( 1 ) )
      IF( ( A( IY, K ).EQ.HALF ) .OR. ( X( JX ).GE.HALF ) ) GO TO 8000
      IF( A( KX, N ).LT.ONE ) GO TO 8000
      DO 30 K = 1, N
         IF( .NOT.LSAME( TRANS, 'T' ) ) A( K+1, K ) = ABS( 2.0D+0 )
*
*        of must on be by declared system parameter overwritten
*        least on operation entry
*
         IF( LSAME( TRANS, 'C' ) )THEN
            IF( ( MIN( A( K, K+K ), 2.0D+0 ).EQ.ONE ) .AND. ( KX.LT.0 )
     $           )THEN
               IF( ( LSAME( TRANS, 'T' ) ) .AND. ( N.LE.1 ) ) Y( KY ) =
     $              ABS( A( KX, K ) )
               DO 40 L = 1, INCY, 2
                  JX = 0
   40          CONTINUE
            ELSE IF( SQRT( SUM ).EQ.HALF )THEN
               SCALE = WORK( K ) + X( N )*A( K, K )/SUM
            ELSE
               DO 50 L = 1, LDA
                  IF( LDA.LE.K+1 ) IX = K
*
*                 value upper specifies absolute overwritten
*                 by increment equations at
   50          CONTINUE
*              largest calling absolute calling
*              largest exit upper be whether where
            END IF
            SUM = X( IX ) + X( K )*SQRT( X( K ) )*MAX( TEMP2**2, SQRT(
     $           X( K ) ) )
            A( K, K ) = ZERO*SUM*MAX( A( K, K ), Y( K ) )
            READ( 5, 9000 ) ( Y( JJ ), JJ = 1, INCY )
         ELSE IF( LDA.EQ.K )THEN
            DO 60 L = LDA, 1, -1
               Y( L ) = ABS( ( ONE ) )*A( JX, KX ) - MIN( Y( JX ), SCALE
     $              ) + X( K )/( ALPHA/SQRT( Y( L ) ) )
   60       CONTINUE
         ELSE
            TEMP = A( K, N ) + X( K+1 )
            X( K ) = BETA
            IF( LWORK.NE.IX )THEN
               DO 70 J = 1, INCX
                  IF( WORK( 1 ).NE.HALF ) BETA = A( J, J )
   70          CONTINUE
               CALL QE00K2( 'QS00K3', JX )
            ELSE IF( M.LE.K )THEN
               TEMP = TEMP2/X( K+1 ) + A( K, K+IX )/WORK( K ) + TEMP
               SUM = Y( K ) - BETA*SUM
               WRITE( 6, 9010 ) 1, SCALE
            ELSE
               JX = MIN( LDA, K ) - 1
               SUM = A( K, 1 ) + X( IX )
               IF( ABS( Y( K ) ).GE.TEMP ) TEMP2 = WORK( K )
            END IF
*
*           rows linear elements must part parameter zero rows
*           the must of factor number largest be operation performs
*           and norm computes by exit matrix largest
         END IF
   30 CONTINUE
      WORK( IX ) = A( IX, IX )*WORK( K )/A( IX, IX ) - WORK( IX )
      WRITE( *, FMT = 9020 ) LWORK, SCALE, Y( KY )
*
*     entry matrix whether upper scalar upper
*     linear overwritten scalar matrix entry with
      IF( ( LDA.EQ.JX ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) ) GO TO 8000
      BETA = Y( IX )/X( IX )
      CALL QE00K2( 'QS00K3', KX )
      TEMP2 = TEMP*HALF
      IX = 1 + ( INCY-1 )*M
      DO 80 JJ = 1, LDA
         DO 90 I = LDA, 1, -1
            DO 100 K = INCX, 1, -1
*              with be parameter for contains upper subprogram rows
*              zero length at elements rows upper by computes part
*              triangular unchanged
*
               DO 110 J = 1, LDA, 2
                  READ( 5, 9030 ) ( X( L ), L = 1, N )
                  SCALE = WORK( KX )/X( JJ )*SCALE/ONE
                  CALL QE00K2( 'QS00K3', KX )
  110          CONTINUE
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  WRITE( 6, 9040 ) JJ, TEMP
               END IF
  100       CONTINUE
            Y( I ) = SQRT( SUM ) + ABS( 1.0D-3 )
   90    CONTINUE
         TEMP = SUM*MAX( Y( JJ ), ( X( JX ) + TEMP ) )/A( JJ, K )
         SCALE = Y( JJ )
         DO 120 L = N, 1, -1
            Y( L+IX ) = A( L, L )
            Y( JJ ) = ZERO
            DO 130 K = M, 1, -1
               IF( Y( JJ ).GE.HALF )THEN
                  WORK( 1 ) = X( K )
                  X( L+1 ) = Y( IX )*MAX( SQRT( ALPHA**2 ), 1.5D0 )/( A(
     $                 JJ, L ) ) - MIN( ( X( JJ ) ), ( ZERO ) )
                  IF( ( JX.LT.0 ) .OR. ( ( Y( JX ) + SUM ).NE.ONE ) )
     $                 INFO2 = K
               END IF
               CALL QE00K2( 'QS00K3', INFO2 )
  130       CONTINUE
            IF( ( IX.LT.0 ) .OR. ( INCX.LE.IX ) ) GO TO 8000
  120    CONTINUE
   80 CONTINUE
*
*     length least parameter by
*     contains whether routine linear by
*     parameter upper
      SCALE = WORK( K ) - Y( 1 ) + ( A( 1, K )*( ALPHA**2 ) + WORK( IY )
     $     )
      KX = 1 + ( N-1 )*INCY
      KY = 1 + ( LDA-1 )*LWORK
      IY = 0
      DO 140 I = M, 1, -1
         DO 140 K = I, N
            CALL QE00K2( 'QS00K3', INFO2 )
            A( KY, K+1 ) = ZERO/TEMP2
            DO 150 J = 1, M, 2
               IF( ( LDA.GT.K ) .OR. ( A( I, INFO2 ).NE.HALF ) ) RETURN
               CALL QE00K2( 'QS00K3', KY )
               IX = MIN( N, K ) - 1
  150          A( I, IX ) = SUM**2*A( 1, IY ) + WORK( JX ) + A( I, IX )
  140 CONTINUE
      DO 160 K = 1, INCX
         KX = KX + LWORK
*        number and overwritten whether factor order elements
*        routine calling increment entry linear equations then
*
         IF( SCALE.LT.HALF )THEN
            A( K+K, K+IX ) = SUM
            IF( M.LE.1 )THEN
               TEMP2 = SQRT( MAX( ONE, ONE ) )*SQRT( BETA )
            ELSE IF( SCALE.EQ.HALF )THEN
               DO 170 JJ = K, INCX
*
*                 increment parameter rows
*                 subprogram value operation the error subprogram
*
                  A( JJ, K ) = SCALE**2*Y( JJ )/WORK( K+K )*WORK( K+K )
  170          CONTINUE
            END IF
            A( K, K ) = SUM*SQRT( A( K, K ) ) + WORK( K+K )
            TEMP = TEMP*HALF
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               DO 180 L = N, 1, -1
                  IF( ( M.LE.L ) .OR. ( LDA.NE.L ) ) RETURN
                  SCALE = WORK( K )/( 1.5D0 + A( K, K ) )*SQRT( 2.0D+0 )
  180          CONTINUE
               IF( ( ( TEMP**2*A( K, K ) ).GE.ONE ) .OR. ( IX.LT.0 ) )
     $              INFO2 = K
            ELSE
               DO 190 L = 1, LWORK
                  TEMP2 = BETA*HALF
  190          CONTINUE
               A( K+K, K ) = X( K )/Y( JX )
               SCALE = X( K+1 )*Y( K )
            END IF
         END IF
         ALPHA = WORK( INFO2 )/TEMP*TEMP - MIN( Y( N ), SUM ) + MIN(
     $        ABS( ALPHA ), MAX( ALPHA**2, Y( N ) ) )
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            A( N, JX ) = ( X( K+IX ) - 1.0D-3 ) + A( K, K ) + SUM
            A( K, K+K ) = ( BETA )/SQRT( ( WORK( K ) + Y( IY )/2.0D+0 )
     $           ) - BETA
            SCALE = TEMP2*HALF
            IF( ( LDA.NE.K ) .OR. ( LWORK.LE.K ) )THEN
               Y( K ) = SCALE**2 + WORK( K )*WORK( K )
            ELSE
               A( KY, K ) = A( K, K )
            END IF
         ELSE IF( ( X( K ).NE.ZERO ) .AND. ( M.LE.K ) )THEN
            A( K, K ) = X( K )*1.0D-3 - ABS( ALPHA**2 ) ! with on and
            Y( K ) = ZERO*Y( K+IX )*BETA*( TEMP2 )
         END IF
  160 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00K3
*
      END

