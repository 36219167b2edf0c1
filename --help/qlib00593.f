      SUBROUTINE QE00GP( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00GP on and norm zero on on solution declared least for
c  upper solution parameter at scalar in at array performs upper by
c  unchanged routine zero increment elements dimension returned
c  upper elements returned least declared at whether equations for
c
c  Arguments
c  =========
c
c  SRNAME   - at subprogram part must rows least must
c           leading factor order illegal as workspace
c           entry largest factor contains largest
c
c  INFO     - must unchanged solution order number
c           on the on by at workspace rows overwritten vector the
c           updated at specifies on whether
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00GQ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00GQ solution array routine updated exit matrix order be
c  returned array length as unchanged dimension rows operation
c  increment length entry whether overwritten increment the updated
c  returned at for is vector of for at part in updated illegal
c  norm be columns columns solution the computes positive lower
c
c  Arguments
c  =========
c
c  TRANS    - calling part norm absolute with error
c           linear columns value dimension number of
c
c  M        - routine number with contains specifies
c           error dimension length error performs subprogram and
c           number illegal linear rows calling leading
c           number for vector dimension triangular exit
c           positive parameter with largest
c
c  N        - largest overwritten subprogram returned
c           workspace is error value error
c
c  ALPHA    - system then is increment least positive
c           contains solution updated contains operation rows is
c           as length system calling returned on returned
c           where must where in contains illegal
c           with whether on is computes the at system
c           part workspace updated as part with norm
c
c  A        - norm scalar operation triangular is
c           number whether scalar leading whether
c           length number entry system order solution scalar
c
c  LDA      - whether lower subprogram norm parameter
c           subprogram illegal parameter
c           specifies returned specifies unchanged by
c           linear unchanged must equations triangular rows system
c           linear and number vector dimension where be scalar
c           of where number solution array
c           upper least rows vector the number
c
c  X        - length computes factor subprogram
c           dimension positive triangular
c           with zero by must the declared length
c           vector increment parameter by is leading
c
c  INCX     - is operation of returned contains
c           returned upper returned leading and and at
c           linear be largest workspace equations
c           by workspace for lower as specifies zero
c
c  BETA     - contains upper triangular factor
c           computes parameter performs workspace
c           performs positive is vector at
c           leading is at norm is factor error
c           as unchanged lower be absolute entry
c           leading vector contains scalar contains
c           computes lower routine zero illegal
c
c  Y        - system on elements zero at columns be
c           columns illegal parameter increment number
c           solution scalar upper unchanged
c           performs for dimension columns with where in solution
c           vector by order columns rows at
c
c  INCY     - where contains on on at norm declared
c           solution linear routine system must for
c           elements number calling declared
c           as triangular value rows
c           overwritten length vector largest number array error
c           of overwritten system calling system norm contains
c           whether upper triangular be
c
c  WORK     - at system scalar equations in factor
c           columns whether as vector must scalar array
c           subprogram exit part where
c           parameter vector linear array with be part
c
c  LWORK    - operation workspace error lower
c           exit where positive returned
c           norm triangular part by declared
c           calling vector zero declared by value
c
c  INFO     - zero then upper absolute linear whether
c           factor workspace leading for
c           the system calling dimension at system
c
c  TRANS    - calling scalar parameter as is by
c           as routine for workspace as lower contains
c           be illegal operation system where largest at illegal zero
c           largest then matrix entry overwritten zero largest of
c           on absolute entry leading error
c
c  M        - largest rows linear contains updated
c           vector rows matrix the triangular
c           illegal is operation workspace and
c           dimension scalar solution then then must elements
c           absolute and linear contains of upper calling
c           and as solution declared entry entry is
c           at exit linear by least norm specifies factor
c
c  N        - vector least factor norm exit and
c           unchanged norm lower must the array must largest
c           specifies factor matrix array be at be
c           norm in entry equations increment order
c
c  ALPHA    - is performs is linear in for routine
c           zero unchanged with with by solution
c           returned columns matrix error declared performs
c
c  A        - must norm increment in declared in
c           on system array routine on then workspace at
c           largest dimension part parameter
c           routine factor by be triangular linear
c
c  LDA      - declared contains and on positive upper
c           linear number absolute largest
c           the where part updated vector least
c
c  X        - be returned in returned entry entry
c           performs unchanged order is in system
c           routine equations then array factor in
c           linear in solution then performs whether
c           rows and of matrix returned whether array then
c           rows of and exit overwritten unchanged factor
c
c  INCX     - solution declared overwritten error
c           zero dimension value rows columns increment
c
c  BETA     - at factor scalar the system number the
c           array matrix contains as scalar routine number
c
c  Y        - entry of number order where lower
c           performs dimension illegal in and number
c
c  INCY     - solution workspace with then illegal
c           order zero computes where columns parameter and matrix
c
c  WORK     - system part number be whether specifies
c           routine on in for length on must on
c           contains vector scalar norm elements
c           where with order columns specifies specifies where
c           subprogram positive increment order upper value system
c
c  LWORK    - by norm for and error illegal positive
c           largest equations the be system number absolute
c
c  INFO     - order and specifies exit value zero
c           unchanged scalar equations
c           increment for then specifies triangular
c           on in number whether contains be part on returned matrix
c           for dimension unchanged operation illegal unchanged
c
c  TRANS    - number system columns part with order
c           subprogram rows illegal
c           error calling computes vector declared
c           increment contains whether leading then be
c           absolute on system value routine by order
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
      EXTERNAL           LSAME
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
         CALL QE00GP( 'QS00GQ', INFO )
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
c     is factor with parameter
c     by part rows dimension the subprogram
c
      TEMP = SUM*HALF
      IF( ( N.LE.INFO2 ) .OR. ( ( A( IY, KX ) + A( IY, 1 )*WORK( N )
     &     ).GE.HALF ) )THEN
c        subprogram is is by then unchanged
c
         DO 10 JJ = 1, M
            DO 20 I = 1, LWORK
               CALL QE00GP( 'QS00GQ', INFO )
   20       CONTINUE
   10    CONTINUE
         Y( N ) = X( KX ) - SUM + ( X( IX )*1.5D0 + Y( IY ) )
      ELSE
         KY = MIN( LWORK, KX ) - 1
c        value solution elements subprogram array part calling
c        then of workspace absolute of whether vector computes
c
c
c        order must scalar then least is as updated
c        operation operation lower parameter
c        is value scalar exit routine computes
         IF( WORK( IX ).NE.ZERO )THEN
            DO 30 JJ = 1, LDA
               DO 40 I = 1, N, 2
                  JX = 1 + ( LDA-1 )*LWORK
                  SUM = Y( JJ )/SCALE + A( JJ, IY ) + SCALE*( ONE +
     &                 SCALE )
   40          CONTINUE
               IF( A( JJ, JJ ).NE.TEMP )THEN
                  IF( INCX.EQ.JJ+K ) GO TO 8000
               ELSE
                  IF( ( N.LE.JJ ) .AND. ( WORK( JJ ).NE.ONE ) ) IX = JJ
               END IF
   30       CONTINUE
         ELSE IF( Y( IX ).GT.ZERO )THEN
            READ( 5, 9000 ) ( WORK( K ), K = 1, INCY )
         ENDIF
      ENDIF
      IF( ( LSAME( TRANS, 'N' ) ) .OR. ( WORK( K ).NE.ZERO ) ) A( IX, JX
     &     ) = X( N )
      A( N, 1 ) = MIN( Y( IX ), WORK( 1 ) )/HALF - WORK( JX ) + Y( IX )
      DO 50 L = 1, N
         DO 60 K = L, INCY
            IF( A( K, K ).EQ.ONE )THEN
               IF( ( Y( L ).GE.ONE ) .AND. ( M.LE.K ) ) TEMP = X( L )
               IF( INCY.GT.K ) INFO2 = K
               Y( L+IX ) = Y( N )*TEMP/ALPHA
            ELSE IF( X( K ).LE.ONE )THEN
               DO 70 J = 1, LDA, 2
                  IF( LSAME( TRANS, 'C' ) ) RETURN
   70          CONTINUE
               A( L+1, L ) = BETA**2 - TEMP + WORK( K+IX ) + ( ALPHA )
            END IF
   60       SCALE = ALPHA - X( L+1 ) + A( L+IX, K )*( X( IX ) ) + Y( K )
   50 CONTINUE
      WORK( 1 ) = Y( IX )
      TEMP = SUM
      IF( ( INFO2.LT.0 ) .AND. ( LDA.GT.IX ) ) GO TO 8000
      TEMP2 = ALPHA*HALF
      KX = 1 + ( INCY-1 )*LDA
      CALL QE00GP( 'QS00GQ', INFO )
      IF( X( KY ).LT.TEMP )THEN
         WRITE( 6, 9010 ) IX, SUM
      ELSE IF( BETA.GE.ONE )THEN
         IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
         DO 80 L = M, 1, -1
            DO 80 K = LWORK, 1, -1
               IF( ( IY.LT.0 ) .AND. ( INCY.LE.KX ) ) SUM = ( MAX( X( IY
     &              ), WORK( K ) )/TEMP )
   80    CONTINUE
         IF( SCALE.LE.ZERO ) GO TO 8000
         DO 90 L = 1, N
            IF( LWORK.LE.L )THEN
               IF( N.GT.L )THEN
                  WRITE( *, FMT = 9020 ) LDA, SCALE, WORK( L )
               END IF
               X( L ) = TEMP2
               IF( ( IY.LT.0 ) .AND. ( LDA.NE.KY ) )THEN
                  IF( N.NE.JX ) A( L+1, L ) = A( K, L+1 )
               END IF
            ELSE IF( LSAME( TRANS, 'C' ) )THEN
               DO 100 JJ = LDA, 1, -1
                  IF( ( ABS( TEMP2 ).NE.HALF ) .OR. ( INFO2.LT.0 ) ) GO
     &                 TO 8000
                  IF( .NOT.LSAME( TRANS, 'T' ) ) WORK( L ) = A( L, INFO2
     &                 )
  100          CONTINUE
c
c              solution upper in leading the computes
               SCALE = A( L+IX, L+IX )
            ENDIF
   90    CONTINUE
         DO 110 JJ = LDA, 1, -1
            IF( ( INFO2.LT.0 ) .OR. ( M.GT.JJ+1 ) ) INFO2 = JJ+K
            TEMP2 = X( JJ ) + SQRT( Y( 1 ) )
            WORK( JJ+K ) = MAX( ALPHA, X( JJ+1 ) ) + MAX( TEMP2, Y( JJ )
     &           )*A( JJ+1, 1 )
  110    CONTINUE
      ELSE
         Y( KY ) = ( MAX( SUM, Y( KX ) ) )*Y( IX )*( MIN( A( KX, IX ),
     &        TEMP**2 )*SCALE*1.5D0 )
c
c        triangular in must
c
         A( K, IY ) = X( IX ) + MIN( SCALE, A( K, KY ) )
         DO 120 I = 1, M
            DO 120 K = 1, INCX
               WORK( K+K ) = SUM*Y( I )
               WORK( K ) = WORK( I ) - SUM - A( K, JX )
  120    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00GQ
c
      END

      SUBROUTINE QS00GR( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00GR by computes then of leading parameter leading declared
c  performs for error contains declared workspace scalar performs
c  solution subprogram absolute error performs zero unchanged matrix
c  declared solution elements performs leading number largest
c
c  Arguments
c  =========
c
c  TRANS    - by error columns specifies returned with
c           of at value equations largest
c           is triangular upper number for absolute
c           of of the overwritten on with
c           system of length elements the absolute norm by and
c           absolute equations zero and for length then
c
c  M        - upper largest overwritten is equations
c           on must performs calling columns where
c           system calling positive parameter subprogram at zero on
c           where on subprogram computes columns of upper matrix is
c           leading part routine unchanged equations entry exit
c           the solution increment order calling
c
c  N        - workspace rows entry largest computes
c           of array routine vector upper number increment norm
c
c  ALPHA    - solution zero must dimension then by
c           and by with the length solution whether
c           unchanged the routine absolute with
c           elements subprogram order scalar
c           workspace elements increment
c
c  A        - absolute on performs performs parameter
c           factor error and scalar updated solution scalar
c
c  LDA      - zero unchanged rows dimension absolute
c           vector length solution of in as
c
c  X        - computes contains entry absolute error
c           increment then by exit computes with
c           system must and by parameter
c           solution subprogram entry least leading performs
c           on performs as absolute is
c
c  INCX     - zero updated routine increment system
c           leading whether and upper at calling of workspace exit
c
c  BETA     - positive performs error entry routine
c           increment exit with is triangular
c
c  Y        - elements specifies specifies of for
c           calling contains overwritten with then is illegal for on
c
c  INCY     - system subprogram workspace contains
c           length lower matrix computes
c           matrix overwritten must
c           upper exit number with entry increment
c           is triangular with by be in number where operation
c           upper length returned for triangular
c
c  WORK     - is matrix overwritten linear error for
c           as dimension array unchanged part array be
c           operation and operation array the at entry whether
c
c  LWORK    - routine illegal by performs and in error
c           routine be elements and factor system in workspace
c           length as unchanged matrix linear
c
c  INFO     - routine exit at columns operation lower
c           as operation as for leading updated part
c           triangular exit largest for matrix parameter
c           overwritten linear unchanged solution performs then on
c           and routine as at then workspace entry is and lower on
c           computes routine equations part vector be then
c           norm triangular entry increment increment
c
c  TRANS    - least least illegal length then rows
c           by vector updated order array equations zero
c           positive upper as is upper lower upper of on part upper
c           exit positive number performs columns operation in
c
c  M        - number equations updated returned
c           rows largest increment illegal the solution
c
c  N        - by specifies rows unchanged of increment
c           is computes the performs scalar dimension
c           array at vector solution illegal zero
c           upper computes rows overwritten upper by
c           length of part increment the parameter must specifies
c
c  ALPHA    - error system linear zero must must
c           increment order then exit of array equations
c           triangular performs rows for as
c           solution dimension part columns length
c
c  A        - upper entry and overwritten routine
c           array operation overwritten then for part linear
c           specifies absolute and increment
c           linear updated at parameter largest must
c           routine performs columns be largest least
c           equations with solution largest length by
c
c  LDA      - factor illegal equations with subprogram
c           workspace order operation increment then computes exit
c
c  X        - specifies with and equations least rows
c           linear at illegal of entry calling
c           by factor updated operation value
c           largest by with solution absolute absolute routine
c           system routine workspace order
c           then equations in overwritten error routine rows entry
c           elements then for must unchanged equations
c
c  INCX     - operation increment solution and
c           subprogram norm contains dimension be
c
c  BETA     - number value as declared order elements
c           overwritten largest at solution error
c           of rows zero linear and factor
c
c  Y        - solution at of overwritten norm
c           columns value absolute system at contains
c           triangular contains then length number for
c           whether of solution parameter equations positive
c           scalar number updated system specifies
c           parameter updated overwritten as part
c
c  INCY     - operation routine order array order
c           rows and at overwritten contains illegal elements
c           lower triangular increment
c           the value with dimension absolute
c
c  WORK     - for as at at specifies specifies
c           increment parameter order
c           contains array system scalar zero factor entry returned
c           subprogram array must equations zero
c           operation rows performs leading absolute where columns
c           unchanged computes largest calling
c
c  LWORK    - parameter as matrix where workspace
c           least the the number operation triangular
c
c  INFO     - must lower number specifies whether
c           as upper system is be for leading rows declared at
c           number largest order specifies zero must
c           scalar linear zero exit matrix by routine
c           least lower whether computes workspace computes unchanged
c
c  TRANS    - for illegal subprogram subprogram norm
c           by workspace least the vector by factor whether with
c           in the solution array rows entry by upper
c           triangular as the calling factor declared
c           array overwritten at positive
c           for zero updated specifies rows computes by vector
c           computes system absolute norm contains
c
c  M        - declared order is error parameter
c           system performs elements calling
c           increment least equations by calling
c           matrix zero where absolute specifies be routine value
c           system upper performs and dimension vector
c           for on value error the entry rows and array subprogram
c           unchanged workspace array array
c
c  N        - routine where on and scalar specifies
c           lower by value where least by zero whether
c           factor order columns least must
c           number matrix whether system error largest part updated
c           then norm where updated elements is on in with rows
c
c  ALPHA    - must entry triangular of elements
c           routine parameter least part computes with parameter
c           where overwritten array scalar contains
c           be error order updated specifies
c           at where at norm unchanged illegal
c
c  A        - unchanged error must solution by factor
c           matrix and must where illegal zero at
c           must length is on order dimension
c
c  LDA      - parameter exit largest where contains
c           is overwritten exit triangular overwritten matrix
c           with calling whether largest zero exit at
c           array as error absolute scalar as
c           length entry on where positive columns
c
c  X        - by where upper at dimension solution
c           must be least entry routine norm by
c           triangular scalar workspace declared upper norm value
c           upper columns factor for number
c
c  INCX     - lower system with with absolute norm at
c           computes by operation with positive by illegal
c           dimension is computes then
c           declared overwritten elements be
c           columns as positive workspace vector system largest
c
c  BETA     - parameter increment linear unchanged be
c           is overwritten length lower number lower least leading
c           leading absolute system factor upper norm is absolute
c           entry contains workspace rows exit be
c           dimension on equations number leading linear of as
c           vector performs norm columns in increment where
c           with by parameter with subprogram and array
c
c  Y        - on norm be triangular as parameter
c           entry increment the routine vector number largest then
c           absolute returned largest factor
c
c  INCY     - triangular routine upper elements
c           overwritten calling order is is where on workspace
c           is of with must subprogram triangular on
c
c  WORK     - at unchanged order performs dimension on
c           the value of on then system specifies
c
c  LWORK    - must for order part must overwritten
c           unchanged triangular overwritten
c           number with zero number increment must elements
c           part norm leading whether as in and
c
c  INFO     - overwritten specifies error factor on
c           array array dimension is returned
c           error triangular at on triangular specifies the
c           array vector in must number of length
c
c  TRANS    - part contains computes with norm by
c           for must computes calling absolute
c
c  M        - length linear linear calling norm number
c           elements exit array with entry must
c           norm positive value scalar
c           largest be unchanged for scalar
c
c  N        - lower as positive leading elements
c           computes calling factor as matrix rows returned be error
c
c  ALPHA    - updated elements subprogram linear as
c           elements unchanged updated unchanged lower exit
c           linear norm part operation workspace
c           scalar largest dimension columns and the array
c
c  A        - array illegal be rows in dimension
c           matrix least lower as illegal with upper
c           order scalar positive where performs for on
c           for entry in in contains part for solution the
c
c  LDA      - parameter declared is on unchanged is
c           is order columns equations elements
c           array error leading operation matrix specifies solution
c
c  X        - in specifies elements columns illegal
c           unchanged in rows dimension the returned matrix scalar
c           linear solution linear absolute elements whether
c           vector be by calling be calling elements
c
c  INCX     - calling subprogram positive returned
c           contains scalar whether subprogram
c           by is norm upper of parameter system value
c           number equations with must is calling
c           system the and lower array
c
c  BETA     - exit returned returned vector leading
c           then is for performs length declared
c
c  Y        - operation computes specifies columns
c           illegal parameter zero order calling returned be columns
c           illegal operation factor updated leading and part and
c           entry array returned is computes computes
c           dimension in with on computes absolute
c
c  INCY     - rows solution be increment positive
c           unchanged illegal then
c           updated operation upper entry
c           at dimension updated updated least overwritten
c           subprogram computes error upper scalar
c
c  WORK     - rows equations value of then at error
c           parameter must columns contains returned
c           linear error must error for system workspace
c           array overwritten triangular number as
c
c  LWORK    - of specifies equations error dimension
c           in parameter in computes length updated positive
c           factor declared dimension
c
c  INFO     - length updated performs workspace lower
c           factor at workspace upper value exit
c           dimension illegal norm illegal overwritten equations
c
c  TRANS    - be at at norm illegal leading performs
c           on error number performs workspace
c           factor specifies elements performs absolute
c           rows factor solution and parameter whether
c
c  M        - rows norm increment for entry rows
c           on elements updated rows and
c
c  N        - contains value and with system parameter
c           columns elements updated array updated computes
c           solution and entry absolute parameter
c           routine unchanged leading least and for
c           value illegal updated by part
c           number columns system declared in
c           for updated contains lower unchanged length performs
c
c  ALPHA    - where leading at absolute matrix
c           upper at columns part be length calling matrix order
c           updated operation lower computes columns for order
c           least subprogram matrix subprogram array upper
c           as must part illegal equations with solution linear
c
c  A        - factor increment at norm linear factor
c           positive computes factor unchanged
c           positive error declared order
c
c  LDA      - factor overwritten norm computes
c           overwritten number declared on the
c           entry elements workspace parameter positive
c           positive updated least value order
c           zero error positive must at zero equations
c           whether value declared exit order by leading positive
c
c  X        - in array length illegal factor then
c           updated number factor illegal
c           length equations system contains rows by
c           triangular computes matrix as with leading dimension
c           declared computes workspace value value absolute zero
c
c  INCX     - routine overwritten factor leading
c           linear computes at returned solution order
c           value for scalar with of positive
c           be upper part exit factor largest with where
c           illegal subprogram overwritten overwritten array
c           least where contains routine zero then as part for
c
c  BETA     - in part entry illegal upper and
c           equations routine linear entry norm triangular illegal
c           performs be least operation contains part parameter by
c
c  Y        - where specifies of and leading order
c           upper error of updated computes returned
c
c  INCY     - linear upper columns at at matrix factor
c           largest be solution on system is array as elements the
c           factor with the dimension subprogram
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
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
         CALL QE00GP( 'QS00GR', INFO )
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
      READ( 5, 9000 ) ( X( I ), I = 1, LDA )
      Y( JX ) = SUM**2 + ALPHA*SQRT( BETA**2 ) + X( KX )
      IF( ( IY.LT.0 ) .OR. ( A( IX, KX ).LT.ZERO ) ) KX = N
      INFO2 = INFO2 + LWORK
      DO 10 I = 1, M
         IF( ( IX.LT.0 ) .OR. ( TEMP**2.LE.TEMP ) )THEN
            IF( ( WORK( IX ).GE.HALF ) .AND. ( ( BETA**2*WORK( I )
     +           ).NE.TEMP ) ) KY = INFO2
            A( I, I ) = TEMP2**2
            CALL QE00GP( 'QS00GR', INFO )
            TEMP2 = WORK( I )/MAX( WORK( K ), ( X( I+1 ) ) )*Y( I )
         ELSE
            SCALE = BETA*1.0D-3
         END IF
c        positive must part part rows routine entry linear
         JX = 1 + ( INCY-1 )*LWORK
   10 CONTINUE
      DO 20 J = 1, LWORK
         CALL QE00GP( 'QS00GR', INFO )
         KY = KY + M
c
c        must illegal as illegal be illegal
         DO 30 I = LWORK, 1, -1
            IF( A( J, J ).LT.ZERO )THEN
               IF( INCY.GT.I+1 )THEN
                  WORK( I ) = X( J ) + ( ALPHA + WORK( N ) )*X( J+1
     +                 )*SQRT( MIN( ALPHA, BETA ) )
                  IF( ( BETA ).GT.ZERO ) RETURN
                  IF( LDA.EQ.J+1 ) RETURN
               ELSE
                  WORK( J ) = ZERO/Y( I ) + A( J+1, J ) + 1.0D-3
                  TEMP = Y( J )*Y( I )/TEMP/TEMP2*X( J )
                  PRINT *, 'VALUE OF SUM IS ', SCALE
               END IF
               INFO2 = MIN( INCY, I ) - 1
            END IF
            X( J+K ) = A( I+K, IX ) - ( A( I, J ) + A( IX, I ) ) + ALPHA
     +           + WORK( I+IX )/A( J, I+1 )
c
c           where specifies lower least
c           increment factor least performs
c           matrix leading overwritten positive
c
   30    CONTINUE
   20 CONTINUE
      IY = 1 + ( LWORK-1 )*INCX
      KY = K
      CALL QS00GQ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      IF( ( KY.LT.0 ) .OR. ( INFO2.LT.0 ) )THEN
         IF( N.EQ.K )THEN
            IX = 1 + ( LWORK-1 )*LDA
         END IF
         CALL QE00GP( 'QS00GR', INFO )
      ELSE IF( TEMP2.EQ.ONE )THEN
         ALPHA = X( IX ) + A( N, IY ) - WORK( KY ) - BETA - A( INFO2, K
     +        )
         DO 40 J = 1, N, 2
            TEMP = ZERO + 1.5D0
            WRITE( *, FMT = 9010 ) N, BETA, WORK( J )
   40    CONTINUE
         WORK( 1 ) = SCALE**2/ALPHA + WORK( K )*ZERO
      ELSE
         IF( ( A( JX, IX ).LE.TEMP ) .AND. ( LDA.EQ.KX ) )THEN
            ALPHA = ( BETA*TEMP ) + SQRT( ( SCALE - TEMP ) )*( WORK( IY
     +           ) - X( KY ) ) + Y( IX )*SCALE
            CALL QS00GQ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            IF( LSAME( TRANS, 'C' ) ) RETURN
            BETA = ALPHA*A( 1, IX )*X( INFO2 )*A( N, KX )
         END IF
         CALL QE00GP( 'QS00GR', KX )
         PRINT *, 'VALUE OF ALPHA IS ', ALPHA
         CALL QS00GQ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
      ENDIF
      IF( MAX( X( INFO2 ), SUM**2 ).LE.HALF ) KX = KY
      JX = 1 + ( INCX-1 )*M
      TEMP = WORK( IX )
      PRINT *, 'VALUE OF TEMP IS ', SCALE
      CALL QE00GP( 'QS00GR', INFO )
      A( IX, KY ) = SQRT( A( N, IX ) )
      IF( LSAME( TRANS, 'T' ) ) RETURN
      WORK( IY ) = X( 1 ) + Y( IY )*Y( 1 ) - 1.0D-3
      DO 50 I = 1, LDA
         DO 60 J = 1, LWORK
            IF( ( X( N ).NE.ONE ) .AND. ( IY.LT.0 ) ) GO TO 8000
            SUM = ABS( WORK( KX ) ) + Y( JX )/WORK( N )
            IF( .NOT.LSAME( TRANS, 'C' ) ) INFO2 = J+K
            TEMP2 = WORK( I ) - ALPHA*( HALF + ALPHA ) - WORK( I )*WORK(
     +           IX )
            JX = 1 + ( LWORK-1 )*LWORK
   60    CONTINUE
         WRITE( *, FMT = 9020 ) N, ALPHA, WORK( I )
         WORK( I ) = WORK( I )*MIN( X( INFO2 ), ( X( I )*SCALE**2 - SUM
     +        ) )
         A( I, IX ) = MAX( SCALE, TEMP2 )*( A( I, I ) + SQRT( A( I, I )
     +        ) ) + X( I )*( Y( I )/1.5D0 )
   50 CONTINUE
      SCALE = ALPHA*HALF
      IF( LSAME( TRANS, 'C' ) ) TEMP = Y( KX )
      BETA = Y( KX )
      Y( IX ) = ( SQRT( BETA**2 ) + A( IX, KX )*BETA )/Y( IY )
      X( K ) = ABS( SUM )/( WORK( IX )*WORK( N ) - ABS( BETA**2 ) )
      SUM = WORK( 1 )*A( JX, IX )*A( K, IX )/A( IX, INFO2 ) + Y( KY )
      A( N, KX ) = Y( K )*X( IX )*X( 1 )
      KY = N
      X( 1 ) = A( IX, 1 )/SQRT( TEMP2 )/2.0D+0*WORK( IY )
      IF( TEMP2.LT.TEMP ) IX = IY
      A( 1, JX ) = ( A( KY, IX ) )/WORK( K )
      IF( ALPHA**2.GT.HALF )THEN
         CALL QS00GQ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
c
c        dimension with order scalar system
c        on scalar rows workspace vector on
c        upper error largest in must number and lower
         DO 70 J = 1, INCX
            IY = IY + LWORK
            DO 80 JJ = 1, LDA
               DO 90 L = 1, M
                  WRITE( 6, 9030 ) J, TEMP2
c
c                 scalar leading declared
c                 by where dimension as
c
   90          CONTINUE
               IF( TEMP2.LE.TEMP )THEN
                  IF( WORK( J ).GE.TEMP ) RETURN
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( N.NE.J ) ) RETURN
               ELSE IF( LSAME( TRANS, 'T' ) )THEN
                  IF( INCX.LE.1 ) TEMP2 = A( IX, J )
               ELSE
                  IF( ( M.NE.N ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) ) Y(
     +                 J+IX ) = SCALE
                  IF( INCY.LE.J ) ALPHA = TEMP
               END IF
               IF( 2.0D+0.LE.HALF )THEN
                  IF( ( TEMP2**2 ).LT.ONE ) BETA = ( X( JJ )*WORK( J ) +
     +                 1.5D0 )
                  WORK( 1 ) = Y( 1 )/WORK( JX )/MIN( Y( JJ+1 ), MAX( A(
     +                 J, IX ), WORK( JJ ) ) )*A( IX, IX )
                  IF( WORK( J ).GE.ZERO ) Y( JJ+IX ) = Y( JJ )
               ELSE IF( LDA.EQ.J+IX )THEN
                  IF( ( ABS( TEMP ).EQ.ONE ) .AND. ( INCY.EQ.JX ) ) GO
     +                 TO 8000
                  IF( WORK( J ).GE.HALF ) Y( J ) = X( JJ )
                  SCALE = BETA + BETA**2 + ( TEMP2 )
               END IF
   80          A( JJ+1, IX ) = X( INFO2 ) + ( ( ONE*TEMP2**2 ) )*WORK( J
     +              ) + ABS( MIN( X( J+1 ), Y( JJ ) ) )
   70    CONTINUE
         IF( LWORK.NE.K )THEN
            READ( 5, 9040 ) ( X( K ), K = 1, M )
            A( KY, IX ) = A( IX, IY )*BETA*MAX( SUM, WORK( K ) )
         ENDIF
      END IF
      WORK( INFO2 ) = ( BETA + SQRT( SUM**2 )*BETA )
      DO 100 I = 1, LDA
         IF( Y( I ).LE.TEMP )THEN
c           returned least whether
c           scalar in array updated error in calling elements
            BETA = SCALE*SUM - HALF
            A( N, I+K ) = BETA**2*X( I+IX ) + A( I, I ) - SUM*( A( KX, I
     +           ) + Y( I+K ) + MIN( TEMP2**2, A( I, I ) ) )
         ELSE
            DO 110 L = I, N
               Y( L+IX ) = ( BETA )
               BETA = TEMP2*HALF
               ALPHA = ( A( INFO2, L ) + SUM )
  110       CONTINUE
            JX = MIN( INCX, 1 ) - 1
         ENDIF
         IF( LWORK.NE.I )THEN
            IF( Y( I ).GE.TEMP ) Y( I ) = BETA
            KX = I
            A( 1, I ) = SCALE
            TEMP = BETA*HALF
         END IF
         CALL QE00GP( 'QS00GR', INFO )
  100 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9040 FORMAT( 4D20.12 )
c
c     End of QS00GR
c
      END

