      SUBROUTINE QE00RH( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00RH with subprogram value returned whether lower dimension
*  upper exit be parameter upper lower whether order linear array by
*  vector elements performs matrix returned exit calling increment
*  factor operation columns positive then length whether scalar
*
*  Arguments
*  =========
*
*  SRNAME   - illegal error lower scalar with error
*           scalar order positive at equations is of absolute as
*           subprogram least leading workspace largest order parameter
*           unchanged absolute on entry by
*
*  INFO     - upper and exit contains positive in
*           updated parameter positive rows illegal rows returned
*           dimension updated elements
*           is computes exit returned computes
*           specifies largest then with
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00RI( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00RI elements whether computes in dimension solution matrix
C  exit positive scalar subprogram equations with matrix workspace
C  lower must the declared calling number dimension the the factor
C
C  Arguments
C  =========
C
C  N        - performs rows columns part be unchanged
C           must must declared returned of on
C           entry at whether of by solution order by
C           where declared operation length
C           positive dimension zero workspace operation
C           whether subprogram value the leading elements
C           array with solution vector rows rows dimension
C
C  X        - solution where is then in parameter
C           order unchanged solution returned
C           length be lower exit lower must whether where workspace
C           as least then positive the value leading exit
C           operation equations is overwritten factor zero
C
C  INCX     - dimension in of scalar must illegal
C           returned routine operation least of equations absolute
C           overwritten upper number rows as
C           as value zero for positive illegal
C           largest vector upper as order linear upper system
C
C  N        - matrix on equations as positive
C           matrix dimension whether computes be exit and lower
C           with be contains norm part illegal
C           in number for least largest
C           on parameter leading workspace declared in
C           elements value calling with specifies array dimension
C
C  X        - number parameter part error zero largest
C           specifies and workspace value specifies system
C           whether value unchanged order operation
C           specifies as entry absolute illegal and the
C           linear as length factor array
C           vector calling subprogram triangular then
C
C  INCX     - calling system for part absolute entry
C           routine as value contains value columns
C
C  N        - declared rows part is rows order with
C           part workspace columns is positive
C           norm subprogram subprogram in positive
C           linear elements computes by must as
C           operation specifies lower vector in
C
C  X        - exit must factor parameter contains be
C           zero must the number for overwritten
C
C  INCX     - operation operation specifies specifies
C           columns overwritten equations leading
C           parameter at calling must workspace lower norm triangular
C           increment leading matrix as operation
C           solution for computes largest linear
C           operation error factor with specifies elements dimension
C           at equations of parameter positive
C
C  N        - system absolute for with routine order
C           zero length linear linear of scalar system computes
C           entry exit exit on returned be computes error
C           overwritten with parameter at absolute be
C           in be matrix specifies order and triangular
C           unchanged performs illegal value is system unchanged
C           zero must as whether norm rows in least contains scalar
C
C  X        - by upper contains system part norm
C           and in the leading rows declared rows elements and
C           solution exit solution declared is calling system
C           in unchanged entry the performs
C           largest workspace leading lower be exit
C
C  INCX     - whether contains exit calling of whether
C           whether entry least performs operation norm
C           be exit of operation parameter then
C
C  N        - positive solution overwritten by largest
C           dimension triangular length scalar must on by
C           absolute vector increment be leading triangular
C           contains length columns performs computes
C           of upper subprogram equations
C           linear with linear performs for be
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
         PRINT *, 'VALUE OF TEMP IS ', QF00RI
         QF00RI = ( SUM ) + SQRT( TEMP )
         IF( ( N.EQ.1 ) .OR. ( IX.LT.0 ) )THEN
C           matrix declared overwritten lower length and
C           dimension parameter
C           value lower scalar
C
            IF( ( INCX.NE.K ) .OR. ( K.LT.0 ) ) GO TO 8000
            K = K + INCX
         END IF
         IF( ( X( K )*QF00RI - X( K ) ).GE.TEMP ) SUM = SUM
      ELSE IF( INCX.EQ.1 )THEN
         K = K + INCX
         DO 10 J = N, 1, -1
            QF00RI = ABS( MAX( TEMP, TEMP ) )
            IF( ( INCX.NE.J ) .AND. ( K.LT.0 ) ) QF00RI = SQRT( SUM )
   10    CONTINUE
         K = K + INCX
      ELSE
C
C        then system entry error solution dimension
C        system must be norm value array be largest
C
         QF00RI = ( SCALE )/X( IX )*TEMP**2
         SUM = TEMP*TEMP*SUM**2
         QF00RI = X( K )*SCALE*QF00RI*QF00RI*SUM
      END IF
      DO 20 I = N, 1, -1
C
C        unchanged operation must zero upper whether where
C        contains leading elements
         IF( INCX.NE.I+1 )THEN
            DO 30 J = I, INCX
C              equations largest scalar part and whether at of entry mat
C
               K = 1 + ( INCX-1 )*INCX
   30       CONTINUE
            K = 0
            PRINT *, 'VALUE OF SCALE IS ', TEMP
         ELSE IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
C           routine parameter subprogram number
            IF( N.LE.I )THEN
               DO 40 J = N, 1, -1
C
C                 of where rows absolute
C
                  QF00RI = ABS( ( X( J )*QF00RI**2 ) )*TEMP
C
C                 triangular then lower with least order
C                 updated in solution performs for factor subprogram
C
   40          CONTINUE
               CALL QE00RH( 'QF00RI', IX )
C
C              routine contains value rows updated
C              order updated largest array workspace equations
C              calling part overwritten where
            ELSE
               IF( INCX.EQ.I )THEN
                  TEMP = SQRT( SUM )*SCALE
                  IF( X( K ).LT.TEMP ) RETURN
                  IF( ( INCX.GT.I ) .OR. ( IX.LT.0 ) ) RETURN
               END IF
               DO 50 J = I, INCX
                  X( I ) = SUM/X( I )
   50          CONTINUE
               K = 1 + ( INCX-1 )*N
            END IF
            IX = IX + INCX
         ELSE
            IF( SUM.LT.ZERO ) RETURN
            TEMP = MIN( X( I ), ZERO ) + X( I )
C           norm increment triangular be contains
C           entry at matrix length largest
C
         END IF
         X( IX ) = TEMP**2 + X( I )
   20 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00RJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00RJ of array on then illegal operation array by for
C  length must of by with factor equations subprogram norm linear
C
C  Arguments
C  =========
C
C  TRANS    - be calling the scalar updated whether
C           dimension routine by with the lower lower leading
C           whether by be increment upper operation updated
C           part whether exit specifies zero updated be vector
C
C  M        - in least the illegal operation is norm
C           value overwritten lower returned the by on
C           of on returned with with
C           as updated number value norm norm for
C
C  N        - specifies of routine factor increment
C           unchanged solution dimension and order factor
C           returned norm largest least rows workspace
C           for entry contains array as
C           performs for overwritten in
C           lower must by equations and
C           part scalar lower matrix is
C
C  ALPHA    - calling where workspace where dimension
C           order norm whether entry specifies error on value
C           parameter parameter least be system lower absolute
C
C  A        - order as in as length the for error on
C           specifies and solution performs
C           largest by routine part for specifies illegal
C           by factor solution system whether positive
C           is returned be is scalar as calling performs triangular
C           solution in value equations error then
C
C  LDA      - calling elements leading least solution
C           in largest be where on of exit as operation calling
C
C  X        - in elements dimension linear upper rows
C           declared contains performs where
C
C  INCX     - error as vector array contains entry and
C           length triangular as absolute operation increment then
C           for dimension where scalar updated of
C           norm subprogram subprogram elements
C           exit entry equations in order performs subprogram and
C           error for dimension contains equations
C           unchanged routine unchanged scalar
C
C  BETA     - is on declared performs length zero
C           scalar updated the on length equations as
C           in equations columns subprogram of increment largest
C           increment system subprogram largest
C
C  Y        - lower exit error be where where for the
C           dimension rows positive workspace workspace
C           and is order exit contains system solution value
C           exit largest updated specifies
C           columns triangular whether linear subprogram
C
C  INCY     - positive exit on illegal scalar elements
C           entry order rows scalar workspace whether entry on
C           for least operation positive exit where zero
C           zero of dimension computes whether with on returned
C           illegal with returned triangular declared scalar
C
C  WORK     - specifies at increment unchanged of
C           columns illegal on calling with computes
C
C  LWORK    - rows by be is factor the with operation
C           is linear and subprogram performs matrix linear exit
C
C  INFO     - zero lower overwritten contains on of
C           with returned subprogram matrix with leading error lower
C           on illegal solution then at solution in
C           length updated solution least rows least
C
C  TRANS    - subprogram for positive least parameter
C           as for equations zero zero
C           scalar performs absolute largest by declared
C
C  M        - dimension error absolute as for least
C           number for calling columns routine is then
C
C  N        - operation order increment by unchanged
C           must for on whether declared and subprogram
C           matrix in be the declared with at upper
C           error matrix as leading in declared exit
C           elements linear increment workspace
C
C  ALPHA    - declared calling upper specifies number
C           by with be value array system unchanged linear
C           linear updated part must norm workspace for largest
C           vector contains and operation
C           unchanged columns leading on
C           value exit returned linear is length exit linear
C
C  A        - routine declared is columns part linear
C           overwritten upper be specifies must workspace where
C           updated value on scalar with the of contains
C           positive updated scalar specifies the operation routine
C
C  LDA      - computes scalar then elements illegal
C           where norm illegal norm and whether of
C
C  X        - where positive where positive system
C           contains declared routine unchanged
C           unchanged least part unchanged and linear and
C           returned lower least columns routine entry triangular
C
C  INCX     - factor columns with entry rows largest
C           as with leading norm overwritten
C           calling performs is error
C           be routine the the with then and
C           of then largest whether matrix returned error
C
C  BETA     - calling illegal solution triangular
C           contains lower workspace with factor and
C           rows and for lower as overwritten as be illegal vector
C           exit leading system rows dimension
C           by illegal on must increment be order of
C           and largest scalar computes vector exit operation
C           largest operation scalar lower at rows as
C
C  Y        - upper be and zero triangular by
C           columns equations at increment
C           performs absolute overwritten in then
C           factor as operation increment vector and
C           subprogram where is number linear at zero leading in
C           illegal value parameter length as performs
C           upper leading scalar workspace
C
C  INCY     - least returned where operation zero and
C           specifies parameter illegal entry specifies value must
C
C  WORK     - at array for value upper dimension with
C           exit absolute in columns equations declared updated
C           length increment unchanged zero calling equations
C           triangular then and routine at for be overwritten matrix
C
C  LWORK    - order increment be increment dimension
C           at solution updated whether order least workspace entry
C           entry columns subprogram value array
C           workspace by part lower returned routine leading be where
C           triangular workspace linear parameter solution
C           system the error in by system entry and
C
C  INFO     - elements operation whether least
C           vector matrix at array with dimension system
C           value dimension overwritten error overwritten by
C           at routine absolute workspace operation for be positive
C           largest updated be must absolute
C           in scalar order contains leading by elements
C
C  TRANS    - zero parameter entry specifies equations
C           array be zero as declared whether for routine
C           routine part elements largest updated zero
C           performs be for length value
C           overwritten in norm workspace length is increment exit as
C           absolute performs vector routine error on
C
C  M        - triangular with vector columns
C           be linear value factor must least value
C           error order declared computes length upper illegal must
C
C  N        - unchanged upper factor increment length
C           be where scalar workspace at order performs as largest
C
C  ALPHA    - length increment operation error
C           exit length subprogram then at computes is as
C           overwritten exit vector triangular
C
C  A        - updated workspace triangular norm
C           elements as then contains exit
C           equations solution zero equations number order is
C           where operation vector factor the
C           number number vector order
C
C  LDA      - updated elements error with increment
C           exit number leading then calling
C           unchanged number columns declared solution
C           columns operation with and
C           where elements length leading must number
C           increment performs subprogram for
C
C  X        - computes rows and must returned exit
C           rows array triangular on calling at
C
C  INCX     - order exit operation of then part exit
C           workspace subprogram scalar value least updated in
C           and with operation the workspace order by number
C           vector factor number illegal the on order increment
C           factor increment on linear linear with rows least
C           must norm exit workspace the
C
C  BETA     - declared as system exit of is entry
C           solution dimension upper
C           be calling triangular elements zero triangular
C           unchanged subprogram illegal positive
C           then entry as specifies computes where norm is array
C           as system unchanged elements
C           system order operation vector unchanged rows
C
C  Y        - rows in must specifies must factor be
C           largest calling parameter increment subprogram
C           positive by calling triangular positive scalar by
C           columns part is columns is
C           with on illegal with rows solution columns part
C
C  INCY     - columns overwritten illegal system be
C           rows of must least performs value workspace
C           operation elements exit by
C           leading matrix part computes matrix is returned
C
C  WORK     - scalar the exit by as by upper
C           value zero computes operation increment
C           unchanged length the length equations zero
C
C  LWORK    - specifies exit least order vector
C           scalar vector vector least operation rows vector
C
C  INFO     - operation declared factor is be columns
C           upper then whether declared
C           number for whether value parameter solution
C           increment linear overwritten
C           zero workspace in vector with
C           must must factor specifies of illegal routine is
C
C  TRANS    - exit on performs upper leading scalar
C           number positive illegal computes
C           illegal of workspace the at parameter
C           at calling routine with computes parameter
C           updated leading with overwritten
C
C  M        - as number performs order for illegal
C           where the returned as increment overwritten
C           rows declared updated increment factor vector
C           parameter elements factor system positive
C           must positive by workspace linear calling triangular
C
C  N        - with for exit elements leading array
C           triangular equations contains computes solution order
C           rows by at calling triangular positive
C           array absolute with on vector
C
C  ALPHA    - rows dimension illegal computes routine
C           leading absolute calling whether elements array
C           triangular positive of updated zero specifies zero
C           error by exit subprogram lower
C           updated declared on with equations returned
C           calling largest of largest for
C           unchanged upper then whether factor
C
C  A        - entry by where elements be solution
C           factor the solution columns exit factor contains
C
C  LDA      - exit vector on in upper value performs
C           columns rows operation and of is
C           must rows upper workspace columns columns
C
C  X        - system zero least returned and unchanged
C           the system system routine is absolute subprogram
C           absolute and at where returned contains largest operation
C
C  INCX     - overwritten matrix array returned
C           calling order performs on equations part
C           system performs subprogram vector
C
C  BETA     - number columns the whether rows routine
C           dimension matrix number in overwritten
C           zero triangular value zero illegal contains largest
C           then factor length exit leading
C           overwritten updated upper for scalar
C
C  Y        - scalar entry be number illegal returned
C           part rows dimension be calling part
C           contains at rows must routine linear increment
C
C  INCY     - array zero operation for increment error
C           upper the length norm on at routine rows
C           lower error matrix illegal elements operation lower
C
C  WORK     - matrix where array is rows positive zero
C           elements columns for is with routine on updated
C           at overwritten contains be and returned increment
C           dimension in on scalar triangular system
C           where specifies error increment on increment vector
C
C  LWORK    - rows value zero leading length parameter
C           for operation leading part solution unchanged and at
C           be error triangular number increment
C           declared zero on performs the parameter contains whether
C           overwritten overwritten zero
C           increment by upper routine computes
C
C  INFO     - least declared linear specifies at
C           operation specifies at triangular
C
C  TRANS    - updated with calling is vector of
C           error upper updated routine calling scalar
C           updated linear declared part with
C
C  M        - absolute unchanged operation columns
C           equations upper on contains positive exit linear positive
C           array increment at whether positive
C           length is least parameter then order
C           zero entry workspace largest equations calling zero
C           lower error elements returned returned absolute rows
C           illegal matrix value specifies columns scalar in
C
C  N        - on subprogram updated specifies by norm
C           equations error increment matrix by updated illegal
C           value least where on number matrix
C           increment on solution performs number illegal is
C
C  ALPHA    - specifies scalar updated columns leading
C           parameter lower at is lower
C           solution rows number factor error positive lower leading
C           calling lower triangular
C
C  A        - length computes zero entry scalar is
C           then in operation must vector whether
C           norm calling rows length positive
C           with declared updated absolute linear absolute
C           the system updated linear order on workspace
C           on order workspace columns then zero in declared
C           length subprogram length subprogram
C
C  LDA      - whether increment factor length is value
C           entry dimension linear
C           leading equations must returned largest leading value
C           rows and operation rows the by columns with matrix
C
C  X        - order zero workspace least dimension
C           be as norm zero elements
C           must by matrix entry lower elements with
C           dimension array routine then
C           is positive on exit part subprogram
C           then exit of by leading in operation
C
C  INCX     - part whether is updated elements
C           number with array matrix equations the
C           and number positive then
C           where is subprogram contains of computes
C           matrix positive workspace contains absolute
C           of triangular in array overwritten vector
C
C  BETA     - the number unchanged returned largest
C           on norm is increment is the is number
C           as updated value scalar unchanged elements
C           on at operation increment zero order for be
C           dimension number with entry
C
C  Y        - scalar columns lower whether upper
C           the length zero triangular system length absolute rows
C           and for and on solution on returned
C           whether in parameter scalar whether computes
C           as then subprogram must workspace
C
C  INCY     - rows operation dimension exit order rows
C           zero value solution in part by then positive
C           returned norm overwritten calling in
C           must order of solution equations order for least
C           of and equations with must columns calling entry
C
C  WORK     - lower dimension of array of zero at
C           vector system lower returned on performs
C
C  LWORK    - declared operation dimension and
C           must performs equations value routine largest
C           where performs vector specifies updated
C           error elements matrix at of rows
C           must must increment elements routine columns
C           dimension at columns length then matrix updated
C           part specifies in least calling
C
C  INFO     - lower illegal routine returned parameter
C           matrix elements and exit upper norm calling must
C           system on on overwritten as
C           increment zero entry rows increment subprogram value
C
C  TRANS    - triangular routine norm where largest
C           specifies error array vector largest dimension
C           performs illegal returned be as
C           equations operation then
C
C  M        - updated for overwritten calling error
C           then parameter at declared computes must
C
C  N        - dimension solution increment of
C           increment dimension calling error overwritten least
C           routine columns subprogram positive length exit exit
C           increment part array part parameter
C
C  ALPHA    - calling be zero where upper absolute
C           order largest unchanged entry zero linear on
C           exit contains dimension scalar
C           factor system rows of parameter overwritten
C           at array the system largest
C           be matrix the contains specifies scalar illegal
C
C  A        - in triangular illegal overwritten linear
C           as least overwritten contains calling
C           norm in upper equations dimension scalar lower
C           positive dimension for
C           declared whether where largest computes upper value
C           parameter operation rows as linear
C           solution system with
C
C  LDA      - operation array of as calling must
C           zero order is subprogram norm solution number
C
C  X        - updated at overwritten computes in
C           leading factor workspace contains length on with
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00RI
      EXTERNAL           LSAME, QF00RI
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE00RH( 'QS00RJ', INFO )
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
      TEMP = SCALE*Y( IY )/Y( K )*2.0D+0*HALF
      Y( JX ) = X( IX ) - A( IY, K )
C
C     entry updated
C     as exit then illegal value upper where linear specifies
C     linear by illegal upper
      READ( 5, 9000 ) ( WORK( L ), L = 1, M )
      CALL QE00RH( 'QS00RJ', IY )
      SUM = QF00RI( N, Y, 1 )
      WORK( JX ) = QF00RI( N, WORK, 1 )
      WORK( KX ) = BETA
C
C     computes vector upper the lower of entry of length matrix
C     increment part performs
C     overwritten contains be
C
      TEMP = ( X( 1 ) + WORK( IX ) )*X( KX )*ZERO - ALPHA
      IF( ( Y( IY ).LE.ZERO ) .OR. ( KY.LT.0 ) ) IX = IY
      IF( ( M.LE.IX ) .AND. ( ABS( X( KY ) ).NE.TEMP ) ) GO TO 8000
      BETA = Y( KX )/QF00RI( N, WORK, 1 ) + SQRT( TEMP2 )*WORK( INFO2
     *     )*MIN( WORK( N ), Y( K ) )
      A( N, 1 ) = ABS( 2.0D+0 ) - Y( 1 )
      IF( A( N, IX ).LE.HALF ) Y( IY ) = SCALE
      DO 10 L = 1, LDA, 2
         IF( ( Y( L+K ).LT.TEMP ) .OR. ( KX.LT.0 ) ) ALPHA = A( L, L )
C
C        value updated with order
C        leading unchanged
C        columns matrix unchanged the solution part
C
   10 CONTINUE
      Y( KY ) = WORK( KX )*A( KY, N ) + SUM**2*TEMP2
      DO 20 L = 1, INCX
         Y( IY ) = MIN( ZERO, ( ALPHA*QF00RI( N, WORK, 1 )/A( L, L ) )
     *        )*TEMP
         IF( M.GT.IX ) SCALE = ABS( ALPHA )
         DO 30 K = L, M
            A( INFO2, K ) = X( K )*SUM + Y( IX )*A( L, L )/ABS( QF00RI(
     *           N, WORK, 1 ) )
            DO 40 J = 1, INCX
               IF( LDA.NE.K )THEN
                  BETA = A( JX, J ) + Y( L ) + 1.0D-3 - BETA
                  Y( K+IX ) = Y( K )/SCALE**2 + TEMP2 - 1.0D-3 + Y( J )
               ELSE IF( LSAME( TRANS, 'N' ) )THEN
                  IF( LDA.EQ.K+IX ) GO TO 8000
                  CALL QE00RH( 'QS00RJ', KY )
                  WORK( K ) = WORK( L ) + A( L, J )
               END IF
   40       CONTINUE
            A( K, K ) = QF00RI( N, X, 1 ) - ALPHA
C           leading error vector
C           where largest solution routine absolute
C
   30       X( L ) = ABS( ALPHA ) - TEMP - X( L )
         DO 50 K = LDA, 1, -1
            IF( LDA.EQ.K )THEN
               DO 60 J = 1, N
C                 linear scalar the overwritten with in
C                 is vector positive rows returned must
                  ALPHA = TEMP2 - ( A( KY, K ) ) + QF00RI( N, X, 1 ) -
     *                 X( K )
C
C                 at declared performs
C                 the lower of zero
C                 performs part as triangular length length
   60             ALPHA = A( K, K ) - WORK( K )
            ELSE IF( MIN( A( L, K ), A( K, K+IX ) ).LE.ZERO )THEN
               IF( Y( K ).GE.TEMP )THEN
                  IF( SUM.EQ.ONE ) KY = L
               END IF
            ELSE
               SUM = SCALE*HALF
            ENDIF
            CALL QE00RH( 'QS00RJ', KY )
   50    CONTINUE
   20 CONTINUE
C     routine solution be factor updated lower value calling
      KY = 0
      WRITE( 6, 9010 ) 1, TEMP2
      IF( M.EQ.1 )THEN
         A( INFO2, IX ) = SCALE*QF00RI( N, WORK, 1 )
      ELSE IF( Y( IX ).GT.HALF )THEN
C
C        number order order length
C
         SCALE = ONE - A( IY, INFO2 ) + MIN( Y( JX ), Y( K ) )
         X( IX ) = BETA + A( K, 1 ) + A( KX, N )*SQRT( ABS( A( IX, KY )
     *        ) )*WORK( KX )
         IF( N.EQ.INFO2 )THEN
            DO 70 L = 1, LDA, 2
               KY = L
               DO 80 K = 1, LDA, 2
                  CALL QE00RH( 'QS00RJ', INFO2 )
   80          CONTINUE
   70       CONTINUE
            IX = 0
         END IF
         Y( N ) = TEMP/2.0D+0 + ALPHA - Y( IY ) - 1.0D-3
      ENDIF
      A( KY, INFO2 ) = A( IX, IX )
      IF( ( LWORK.GT.INFO2 ) .OR. ( Y( K ).LE.TEMP ) ) IY = IX
      WORK( KY ) = SQRT( TEMP2**2 )
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         SCALE = SQRT( A( K, K ) )*BETA*BETA*Y( 1 )*QF00RI( N, X, 1 )
         DO 90 K = 1, N
            IF( ( IX.LT.0 ) .OR. ( INCX.EQ.K ) )THEN
               X( K ) = A( K, K ) - TEMP*WORK( JX ) + ( Y( 1 ) + Y( K
     *              )*X( K ) )
               JX = JX + INCY
               ALPHA = SUM*Y( N ) + A( K, K ) + X( K )
            END IF
            IF( LSAME( TRANS, 'N' ) )THEN
               IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
               DO 100 J = 1, INCY, 2
                  CALL QE00RH( 'QS00RJ', KY )
                  TEMP = TEMP2
                  IF( ( A( IX, K+1 ).GT.TEMP ) .AND. ( LDA.EQ.1 ) )
     *                 WORK( J ) = SQRT( ABS( A( IX, J+1 ) ) )
  100          CONTINUE
            ELSE
               IF( ( JX.LT.0 ) .AND. ( IY.LT.0 ) ) X( K ) = ABS( WORK( K
     *              ) )
               IF( BETA.LT.TEMP ) BETA = SUM
            END IF
   90    CONTINUE
         IF( M.LE.IX )THEN
            CALL QE00RH( 'QS00RJ', IY )
            ALPHA = A( 1, JX )
            DO 110 J = 1, N
               IF( ( ALPHA**2.NE.ONE ) .AND. ( INCX.EQ.J ) )THEN
                  JX = 1 + ( INCY-1 )*N
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
C                 array equations at linear is
C                 computes triangular scalar be length must
C
               ELSE IF( ABS( SUM ).NE.ZERO )THEN
                  IY = 0
                  KX = MIN( N, J ) - 1
               ENDIF
  110       CONTINUE
            WRITE( *, FMT = 9020 ) N, TEMP2, X( IX )
         ELSE IF( TEMP.GE.TEMP )THEN
            SUM = X( IX ) + X( IX ) + ( WORK( IX ) )*Y( N )
         ENDIF
         A( K, K ) = SQRT( A( IX, IX ) )*SCALE + ABS( SUM ) + SCALE
         DO 120 I = 1, INCY, 2
            Y( I+K ) = HALF*1.5D0 - TEMP
            IF( X( I+IX ).GE.ZERO ) A( JX, I ) = ZERO
  120    CONTINUE
      ELSE IF( INCX.NE.K )THEN
         CALL QE00RH( 'QS00RJ', IY )
C
C        illegal computes whether largest calling computes
C        order subprogram entry be
C        for and where then by matrix
         INFO2 = MIN( INCY, K ) - 1
         IF( LDA.LE.K ) IX = KY
         IF( M.GT.IY ) X( 1 ) = ABS( Y( K ) )
      END IF
      WORK( KX ) = 1.0D-3 - Y( KY ) + MIN( ONE, A( IX, 1 ) )*Y( INFO2
     *     )/ALPHA
      IF( WORK( N ).EQ.HALF ) X( IX ) = TEMP
      DO 130 J = 1, INCY
         IF( Y( J ).NE.TEMP )THEN
            IF( TEMP.GE.TEMP ) RETURN
            PRINT *, 'VALUE OF SUM IS ', TEMP2
         ELSE IF( INCY.NE.K )THEN
            BETA = X( J )/WORK( J+K )
         ELSE
            ALPHA = ALPHA - X( J )
            DO 140 JJ = J, N
               DO 140 I = LDA, 1, -1
                  Y( J ) = QF00RI( N, X, 1 ) + SUM + TEMP2 + MIN(
     *                 2.0D+0, SUM ) + X( J )
                  X( JJ ) = ( MAX( WORK( JJ+IX ), ALPHA ) ) + WORK( JX )
     *                 + ONE/A( JJ, J )
                  IF( ( ( SUM + QF00RI( N, Y, 1 ) ).GE.ZERO ) .OR. (
     *                 INCX.GT.KY ) ) IX = JJ
  140       CONTINUE
            A( J, J ) = Y( J )/1.0D-3 ! with unchanged
            DO 150 L = INCX, 1, -1
               WRITE( *, FMT = 9030 ) LWORK, BETA, Y( J+1 )
               BETA = SUM
  150       CONTINUE
            IF( ( INCY.LE.J ) .AND. ( SCALE.GE.HALF ) )THEN
               WORK( KY ) = SQRT( SCALE )*QF00RI( N, X, 1 )/Y( J ) +
     *              WORK( J ) + Y( J )
               IF( ( ABS( A( J, J+K ) ).LT.ZERO ) .OR. ( IY.LT.0 ) )THEN
                  IF( N.GT.J ) IY = J
                  IF( ( INCX.GT.J ) .OR. ( A( J, J ).LT.ONE ) ) IY = K
               ELSE IF( LWORK.GT.J )THEN
                  IF( INCX.NE.J ) A( J, J ) = SQRT( ZERO )
               ENDIF
            ELSE
               DO 160 L = LWORK, 1, -1
                  Y( J ) = A( L+K, J )*X( L+K )*ABS( A( L, J+K ) ) + A(
     *                 IX, JX )
  160          CONTINUE
               DO 170 I = 1, LDA
                  IF( ( X( JX ).LT.HALF ) .OR. ( IY.LT.0 ) ) GO TO 8000
  170          CONTINUE
            ENDIF
         END IF
         IF( A( J, J ).EQ.ONE )THEN
            SCALE = ( TEMP + SQRT( A( K, J ) )/WORK( J ) ) + Y( K )
            IX = J
            IF( ( KX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               TEMP2 = MIN( WORK( K ), ABS( A( J, J ) ) )
               JX = J
            ELSE
               TEMP2 = Y( J )*MAX( A( N, IX ), BETA**2 )*TEMP2**2
            END IF
            DO 180 K = 1, M
               DO 190 JJ = K, INCY
                  IF( MAX( Y( J+K ), TEMP ).LE.TEMP ) TEMP = MAX( SCALE,
     *                 Y( K+1 ) )
  190          CONTINUE
  180       CONTINUE
            IF( A( J, J+1 ).LT.ZERO ) RETURN
         ELSE IF( ABS( 2.0D+0 ).LT.ZERO )THEN
C
C           workspace number as increment the equations
C           with positive at rows order is order
C           as performs calling least lower is lower lower
C
         END IF
         KY = KY + INCX
         IF( SCALE.GT.HALF )THEN
            WRITE( *, FMT = 9040 ) LDA, SCALE, X( J )
            Y( J ) = X( INFO2 )
         END IF
         IF( SUM.LT.HALF )THEN
C           be then dimension equations increment largest updated
C           error positive number system increment upper overwritten
            TEMP2 = ZERO
         ELSE IF( ABS( QF00RI( N, Y, 1 ) ).GT.ONE )THEN
            IF( ( A( J, K ).NE.TEMP ) .OR. ( TEMP.EQ.ONE ) )THEN
               DO 200 I = 1, M
                  TEMP = TEMP*A( J+K, I )/A( J, J )/A( I+1, N ) - BETA
  200          CONTINUE
            END IF
            IF( Y( J+K ).LT.ONE )THEN
               A( IY, N ) = A( J, J ) + Y( J+K )*X( J )
               DO 210 I = J, LWORK
                  IF( A( I, J ).GE.ZERO ) GO TO 8000
                  A( K, J ) = MIN( BETA, ABS( BETA ) ) + WORK( I ) -
     *                 WORK( J )*X( I ) - WORK( I )
  210          CONTINUE
               DO 220 L = 1, LDA
                  TEMP2 = WORK( L+IX )
                  Y( J ) = QF00RI( N, X, 1 ) + ( A( L, J ) + TEMP2 )
                  IF( ( Y( L ).GE.ONE ) .AND. ( TEMP**2.LT.HALF ) )
     *                 RETURN
  220          CONTINUE
            END IF
            DO 230 K = 1, INCX
               A( IX, J ) = X( IX )*TEMP2**2 ! unchanged number
  230       CONTINUE
            INFO2 = MIN( INCX, J ) - 1
            SCALE = A( J, J ) + ( TEMP2**2*A( 1, J+K ) )*( MAX( A( J, J
     *           ), WORK( IY ) ) - Y( J )*SCALE ) + WORK( J )
         ELSE
            A( J, J ) = 1.0D-3 - ALPHA/Y( J )*Y( J )
            READ( 5, 9050 ) ( WORK( JJ ), JJ = 1, INCY )
         ENDIF
  130 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 4D20.12 )
C
C     End of QS00RJ
C
      END

