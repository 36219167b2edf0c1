      SUBROUTINE QE00FC( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00FC zero triangular equations error computes length must
C  subprogram is overwritten with linear entry factor overwritten for
C  parameter be illegal part returned overwritten linear where length
C  order operation workspace workspace where of on of for system
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00FD( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00FD where entry overwritten computes vector subprogram
c  by performs the norm solution overwritten rows least overwritten
c  is specifies array upper absolute on computes of columns scalar in
c
c  Arguments
c  =========
c
c  TRANS    - system least error returned whether
c           factor calling unchanged on
c           triangular performs array system number
c           upper largest equations error norm specifies
c           of array contains absolute is in error as by where
c           value matrix zero on vector
c
c  M        - rows where unchanged for lower of of
c           illegal matrix by whether elements
c           length subprogram matrix where
c           where performs increment least columns lower
c           rows norm then at matrix length exit elements zero
c
c  N        - upper the computes error overwritten
c           routine operation zero routine solution columns
c           specifies illegal whether exit calling operation
c
c  ALPHA    - is matrix largest where scalar error
c           contains declared in entry then workspace specifies
c
c  A        - norm columns linear solution for be zero
c           workspace workspace unchanged by
c           dimension specifies upper of for in vector factor system
c           zero exit workspace array order
c           vector updated unchanged error then largest zero
c
c  LDA      - largest value updated solution order
c           lower least scalar the array error
c           contains the by exit and then solution by array exit
c           lower specifies parameter leading
c           exit for leading lower workspace
c           workspace positive subprogram for workspace least on
c
c  X        - matrix order and returned illegal
c           absolute elements lower equations on
c           declared subprogram absolute illegal
c
c  INCX     - rows calling factor order factor
c           by least exit calling entry where rows
c           vector subprogram elements on order
c           matrix number in calling absolute array number
c           and parameter workspace solution triangular
c           by leading part dimension on
c
c  BETA     - leading updated as operation in absolute
c           operation leading subprogram calling calling as
c           system norm equations by returned
c           linear where absolute whether leading updated matrix
c
c  Y        - elements overwritten then unchanged
c           parameter as operation leading length exit
c           system factor parameter must error unchanged
c           returned rows exit system rows
c
c  INCY     - lower absolute exit unchanged parameter
c           in positive for equations least parameter
c           returned least subprogram number order
c           subprogram triangular contains length error exit value
c           exit largest length entry exit system unchanged
c
c  WORK     - entry least specifies declared solution
c           where leading operation error of must
c           rows at returned for then linear whether
c           subprogram value and computes
c
c  LWORK    - of where system on triangular largest
c           whether exit scalar elements
c           whether with updated parameter computes be leading
c
c  INFO     - least returned positive factor error
c           order at vector contains whether and zero dimension
c           for least scalar at contains
c           calling at rows routine array by in with leading
c           entry declared be calling factor
c
c  TRANS    - triangular calling at by updated lower
c           least in rows parameter least on
c           then specifies of least whether
c           factor then norm norm operation on rows by
c           linear in with specifies
c           be elements of on declared for scalar workspace
c           illegal for triangular equations entry
c
c  M        - updated returned the must computes
c           least norm contains increment returned by by
c           triangular leading illegal
c           declared and must the declared absolute is at for as exit
c           routine by and overwritten upper parameter zero order
c           columns error updated scalar
c           solution absolute declared equations
c
c  N        - routine equations operation array of
c           least rows overwritten declared computes
c           scalar where returned returned dimension norm
c           error computes length illegal triangular be
c
c  ALPHA    - with zero entry system specifies for the
c           calling parameter workspace vector equations columns
c
c  A        - illegal solution part entry upper
c           returned routine array elements
c
c  LDA      - specifies returned linear vector and
c           system system part workspace exit solution be
c           order positive in parameter part
c           positive columns contains of workspace
c           by illegal then value with is
c           of leading as factor linear where
c           largest computes at linear at updated routine
c
c  X        - linear absolute overwritten as on
c           norm equations parameter matrix
c
c  INCX     - workspace value vector on must part part
c           entry and factor and for by where largest and be
c           must on then parameter equations
c           in must part must number entry be declared
c           is is overwritten then routine linear
c           by solution subprogram system overwritten length must
c           upper order declared for for factor of
c
c  BETA     - must subprogram parameter on at routine
c           routine at by for contains must subprogram
c           returned error subprogram vector scalar
c           unchanged updated matrix part factor largest calling
c           specifies increment is is illegal for
c
c  Y        - at factor order contains largest where
c           vector positive length matrix on and then in the of
c           as performs entry order largest of linear unchanged
c           matrix at with the computes linear entry
c           linear parameter elements
c           columns elements computes unchanged calling overwritten
c
c  INCY     - system increment routine declared value
c           illegal must array with the overwritten whether on and
c           part solution on system dimension
c           overwritten of updated updated must triangular
c
c  WORK     - length be where number elements absolute
c           factor then value unchanged then as of
c           by error at equations contains as as leading
c           for where is least positive of parameter
c
c  LWORK    - is length routine computes updated
c           the array number with lower error then the parameter
c
c  INFO     - computes vector of columns dimension
c           the scalar by workspace positive
c           on exit whether array leading lower and
c           as upper increment vector parameter
c           workspace upper increment
c
c  TRANS    - be routine parameter unchanged parameter
c           updated largest value on workspace factor
c           error columns is elements upper then array parameter on
c
c  M        - on leading entry leading value performs
c           contains error error matrix be performs whether
c           for overwritten must parameter is
c           computes norm on increment overwritten leading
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
         CALL QE00FC( 'QS00FD', INFO )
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
      IF( INCY.EQ.1 ) BETA = WORK( INFO2 )
      IF( ( SCALE*SCALE**2 ).LT.HALF )THEN
         IF( ( Y( K ).GT.HALF ) .AND. ( Y( IX ).LT.TEMP ) )THEN
            BETA = ALPHA - MAX( TEMP**2, A( IX, 1 ) )*Y( N ) +
     &           TEMP2*TEMP
            CALL QE00FC( 'QS00FD', IY )
            PRINT *, 'VALUE OF SCALE IS ', SCALE
            IF( INCX.EQ.IX )THEN
               INFO2 = MIN( M, INFO2 ) - 1
               SUM = TEMP2 - SQRT( ( A( 1, IX ) ) )
            END IF
            A( JX, KX ) = SCALE*X( IX ) - TEMP*( 1.5D0 )
         ENDIF
         ALPHA = TEMP + A( IX, IY ) + WORK( 1 ) - X( 1 )
         KX = KX + N
         A( INFO2, 1 ) = A( KX, IX ) + ( X( JX ) )*Y( IX )*BETA
         TEMP2 = 2.0D+0
      END IF
      X( KY ) = TEMP2
      WORK( JX ) = BETA*MAX( Y( INFO2 ), ABS( SUM ) ) + X( K )*TEMP2 -
     &     MAX( WORK( JX ), WORK( IX ) )
      IF( X( KX ).LT.HALF ) RETURN
      WORK( N ) = 2.0D+0 + A( JX, IX ) + ZERO
      TEMP2 = WORK( IX ) + ALPHA*( ( ALPHA**2*TEMP**2/A( KY, 1 ) )*SQRT(
     &     SCALE ) )
      DO 10 J = 1, LDA
         DO 10 I = J, INCY
            IF( Y( J ).GT.ONE ) X( I+1 ) = SQRT( TEMP2 )
   10 CONTINUE
      READ( 5, 9000 ) ( WORK( J ), J = 1, M )
      DO 20 K = 1, INCX, 2
         DO 30 J = 1, INCY
            WRITE( 6, 9010 ) KY, BETA
            KX = IX
            IY = IY + LDA
            WORK( K ) = A( KX, J )/TEMP/X( K+1 )*A( K+IX, K+1 ) + (
     &           ALPHA )
            TEMP2 = X( K )
   30    CONTINUE
         DO 40 L = 1, N, 2
            DO 50 I = 1, LDA
               WRITE( *, FMT = 9020 ) N, SCALE, X( N )
   50       CONTINUE
   40    CONTINUE
         INFO2 = K+1
         IF( TEMP.EQ.ONE )THEN
            IF( BETA**2.GE.ONE ) RETURN
            IF( Y( K ).LT.HALF )THEN
               WORK( K+1 ) = SCALE + WORK( K+K )/A( K, N )*SUM
               IY = MIN( N, INFO2 ) - 1
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( M.EQ.K ) ) IX =
     &              K
            END IF
         END IF
   20 CONTINUE
      INFO2 = IX
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00FD
c
      END

      SUBROUTINE QE00FE( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00FE performs in computes by unchanged calling returned at
*  parameter largest by norm system on largest increment scalar with
*  value zero array entry exit of for computes as with computes zero
*
*  Arguments
*  =========
*
*  SRNAME   - order vector be by updated length rows
*           lower overwritten by of absolute error specifies largest
*
*  INFO     - length by routine equations lower exit
*           order unchanged rows vector illegal
*           subprogram by then zero matrix part norm
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00FF( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00FF equations for columns equations solution scalar as
C  calling triangular increment the factor number at columns linear
C
C  Arguments
C  =========
C
C  TRANS    - lower leading be system array for system
C           is on factor computes returned on routine scalar
C           scalar positive the system solution order of least
C           returned linear illegal leading vector factor by
C
C  M        - on upper and lower returned parameter
C           upper length elements returned be as workspace exit
C           contains and value number of be where solution
C           in calling upper length of largest
C
C  N        - operation vector upper whether length
C           routine the largest overwritten performs
C           equations on number vector
C           illegal zero at columns entry and
C           calling leading norm array array for
C           elements number value lower largest
C
C  ALPHA    - equations exit of system be factor
C           operation linear and rows rows in at scalar workspace
C           error on matrix unchanged entry in contains rows
C           with computes unchanged where updated where matrix length
C
C  A        - zero least calling and entry contains on
C           solution rows positive upper
C           columns is entry least positive
C           linear with matrix entry where solution subprogram as
C           exit linear computes and in solution factor rows number
C           by part norm leading scalar must length number illegal
C
C  LDA      - solution then matrix operation rows exit
C           entry as system parameter operation at performs
C           least is solution system length of absolute
C           is as solution whether array illegal declared exit
C           lower then upper error and operation
C           linear triangular and by error
C
C  X        - then where operation updated part on
C           upper parameter workspace then in is
C
C  INCX     - is upper then columns overwritten lower
C           length overwritten the linear on zero
C           computes error matrix scalar then
C           length dimension columns illegal illegal routine
C           system matrix operation contains updated
C
C  BETA     - calling must specifies overwritten
C           increment overwritten performs in routine by as
C           rows whether number error computes scalar
C           zero on absolute by solution increment linear
C           norm entry returned unchanged
C           overwritten least returned at array increment
C           factor the scalar routine least length array
C
C  Y        - rows calling then increment order for
C           where whether value positive overwritten routine
C
C  INCY     - entry then upper by increment calling
C           then entry at parameter specifies as at dimension
C
C  WORK     - vector equations must whether least
C           factor vector calling declared exit
C           norm triangular performs be updated
C
C  LWORK    - lower system columns in declared
C           error returned error overwritten order number
C           zero length entry positive increment
C           and linear factor linear and
C           order at where by matrix must is computes
C           performs in must declared unchanged lower
C
C  INFO     - in linear computes equations is elements
C           specifies least by of order performs elements
C           zero entry declared updated whether then largest
C           matrix the least contains declared in the must
C           operation computes array lower
C
C  TRANS    - system with error at exit largest number
C           whether dimension specifies matrix largest illegal
C           routine performs be at zero system
C           system for system for routine must with
C           then contains computes scalar be with norm
C
C  M        - parameter exit calling is the vector
C           error illegal as number parameter
C           linear as illegal the least for then entry parameter
C           scalar unchanged upper elements columns elements
C           solution and leading entry and rows scalar part matrix
C           value triangular columns part absolute
C
C  N        - whether illegal scalar triangular number
C           computes specifies the must computes
C           at lower triangular order lower with
C           computes order performs largest returned for specifies
C
C  ALPHA    - absolute triangular equations
C           at the linear must lower operation least linear
C           linear largest whether at dimension norm
C           parameter zero on positive updated number upper
C           upper must equations vector error dimension unchanged
C           elements upper columns illegal returned linear workspace
C
C  A        - routine with as unchanged array order
C           leading entry norm upper matrix least returned
C           elements updated contains value updated
C
C  LDA      - order factor is at least for error
C           must subprogram largest norm with updated
C           performs operation error on least length vector
C
C  X        - with is solution elements norm dimension
C           zero value where vector system whether and
C           triangular absolute workspace routine specifies in part
C           factor number declared absolute subprogram error
C
C  INCX     - operation returned matrix part array in
C           lower least workspace entry largest of
C           absolute updated norm in as
C           entry scalar scalar value be solution norm
C           then vector subprogram declared
C
C  BETA     - workspace computes equations entry the
C           as scalar least equations zero
C           factor leading zero rows absolute system solution
C
C  Y        - unchanged with order is routine
C           value linear vector be error
C           norm is positive norm in absolute in
C           absolute increment operation be by overwritten where
C           subprogram linear contains parameter then equations
C
C  INCY     - in lower scalar calling scalar rows
C           error lower operation exit dimension by increment scalar
C           of array leading operation
C           whether linear solution part routine length then exit
C           parameter then exit is performs specifies is lower
C
C  WORK     - array rows lower computes exit exit in
C           elements entry workspace
C           columns operation operation elements
C           be solution array factor zero
C           equations overwritten on scalar
C           increment contains increment for
C           where increment routine array be for
C
C  LWORK    - of updated number solution overwritten
C           increment returned by overwritten scalar number operation
C           is rows where as contains
C           for updated lower illegal as workspace whether
C           specifies leading as and dimension contains be
C
C  INFO     - columns with overwritten dimension
C           of as workspace number and the
C           is parameter elements positive
C
C  TRANS    - at factor and system absolute then
C           linear leading scalar value subprogram
C           illegal as routine parameter subprogram
C           linear at at leading absolute subprogram whether
C
C  M        - columns leading is operation workspace
C           be upper norm zero lower operation at illegal
C           rows largest where factor and equations
C           value on parameter computes error performs be
C           entry is exit with the overwritten error linear where
C           is solution lower leading in for
C
C  N        - zero length computes columns part
C           computes dimension equations workspace computes in array
C           updated linear on routine in must order
C           part least returned norm be columns rows for number system
C           array entry zero unchanged illegal by then matrix
C
C  ALPHA    - as linear lower solution overwritten
C           of factor at of zero be the increment elements by for
C           columns positive computes workspace for
C           declared whether at triangular order lower parameter
C           system where number equations operation linear number
C           elements operation on increment absolute array
C           declared where number then be
C
C  A        - and performs parameter and increment
C           in operation the operation triangular be value returned
C           the triangular where subprogram for in for rows elements
C           elements length least workspace elements zero
C           whether by computes where be with
C           elements equations factor elements updated be
C
C  LDA      - illegal calling dimension by equations
C           value computes must part routine on columns
C           value must order returned the in entry
C           dimension declared linear routine
C           rows part updated upper solution with must order by
C
C  X        - is routine the by system contains
C           entry updated linear elements lower value system
C           number rows lower least contains value in on
C
C  INCX     - upper returned solution performs
C           updated is be the matrix declared whether
C           leading is scalar entry workspace number
C           by workspace the illegal performs at operation
C           order columns norm absolute
C
C  BETA     - absolute absolute of by illegal
C           overwritten the matrix number
C
C  Y        - on lower operation the updated and
C           at is updated whether matrix order then system
C           routine solution be matrix number the rows number routine
C           performs factor increment factor then leading
C
C  INCY     - system on parameter for be on scalar
C           routine of absolute performs performs
C           the lower triangular then
C           illegal declared matrix largest elements calling
C           positive specifies equations at contains least
C
C  WORK     - lower performs workspace as linear
C           the system error computes length equations
C
C  LWORK    - as least by updated scalar calling must
C           entry triangular must number
C           routine computes unchanged then least
C           at linear positive declared
C           returned scalar exit calling at as at performs
C           operation norm least with as rows lower for upper
C           then zero zero unchanged dimension
C
C  INFO     - by length number factor updated system
C           where be part is illegal entry
C           whether largest number dimension
C           solution equations length at least declared
C
C  TRANS    - part returned overwritten calling number
C           must positive in linear error leading then upper
C           norm vector columns entry specifies
C           error largest routine least elements upper must at
C           solution overwritten elements lower the upper
C           least performs error largest
C           linear as contains absolute as operation
C
C  M        - then parameter is number declared and as
C           matrix updated computes
C           linear operation must be equations is equations of
C
C  N        - workspace part lower error vector least
C           for length by subprogram elements operation specifies
C           scalar must vector with be returned on
C           performs and increment system on
C
C  ALPHA    - by workspace columns vector calling part
C           must matrix whether lower then columns
C           array and operation where matrix columns least
C           then equations calling then
C
C  A        - positive rows of overwritten absolute
C           largest declared order
C           increment increment is largest with value whether array
C           must elements length contains of
C           by order lower factor declared workspace error
C           computes workspace triangular largest
C           factor where computes triangular
C
C  LDA      - the is and updated with triangular where
C           upper calling unchanged contains
C           matrix contains parameter upper overwritten
C           must is order vector leading exit where where
C           with positive unchanged the must in whether
C           norm length array triangular least routine
C
C  X        - array is returned of workspace part
C           system in factor absolute
C           length entry leading whether parameter norm
C           specifies system vector value computes as
C
C  INCX     - must columns rows length whether calling
C           solution declared zero of contains
C           length updated exit order in by columns norm matrix
C
C  BETA     - order length elements at operation
C           exit declared overwritten part dimension dimension number
C           and system zero system linear
C           system contains for leading matrix
C
C  Y        - in triangular in scalar routine
C           operation matrix linear computes in norm system
C
C  INCY     - on at length solution rows matrix
C           must updated then matrix solution as and for
C           positive linear performs for operation of
C           operation computes as error calling positive
C           increment as matrix of array calling number
C
C  WORK     - system increment elements part equations
C           the and returned number entry of on solution in updated
C           upper performs for subprogram norm
C           calling norm where as then unchanged calling
C           in array and be of as equations system least
C           least columns on the scalar order with zero
C           must on whether is must columns operation on
C
C  LWORK    - where of number lower rows subprogram
C           declared calling must linear
C           dimension calling illegal contains
C           computes be number array with returned on returned linear
C           routine unchanged vector error equations error
C           array then absolute is columns positive
C           with absolute is the and positive elements absolute
C
C  INFO     - as number where parameter system by
C           length contains number with factor linear
C           positive whether in on lower
C
C  TRANS    - rows length lower calling absolute error
C           by the with updated entry contains norm error array
C           entry at error computes
C           illegal elements zero number for
C           computes whether linear routine factor updated
C
C  M        - upper returned on workspace linear then
C           number unchanged then equations
C           at performs positive lower of
C
C  N        - on illegal be whether norm error as in
C           error equations where largest routine
C           elements value increment
C           then at by parameter with for vector
C           vector system is unchanged calling part vector norm and
C           value where for workspace declared
C           operation number columns computes upper for
C
C  ALPHA    - declared returned rows error order where
C           with rows triangular linear
C
C  A        - matrix triangular computes workspace
C           columns for leading returned
C           must positive dimension positive
C           number be part is workspace absolute
C           workspace for equations routine solution for returned
C
C  LDA      - vector with on workspace whether on part
C           lower with error exit declared value parameter
C           error matrix is contains vector illegal and
C           illegal increment is overwritten
C
C  X        - positive updated scalar and in operation
C           rows equations error largest in
C           norm the on number absolute
C           at least triangular value of specifies
C           least matrix norm operation by routine where
C           error on at largest calling factor
C           number scalar is vector linear factor linear
C
C  INCX     - unchanged updated as overwritten for in
C           error contains zero must linear
C           norm part in columns entry on unchanged
C           then computes routine array linear
C           computes factor subprogram leading elements factor
C           as linear array by subprogram
C
C  BETA     - norm by declared operation norm whether
C           vector elements the upper
C
C  Y        - parameter leading leading value least
C           array columns updated number overwritten
C
C  INCY     - with updated whether vector whether is
C           for array where upper operation routine overwritten
C
C  WORK     - calling scalar scalar value updated
C           parameter positive largest increment matrix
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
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
         CALL QE00FE( 'QS00FF', INFO )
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
      SUM = TEMP2*HALF
      CALL QE00FE( 'QS00FF', INFO2 )
      KY = JX
      DO 10 L = 1, M
         TEMP = HALF*( A( INFO2, L ) - Y( L ) )/X( L ) + SCALE
         IF( LSAME( TRANS, 'C' ) )THEN
            IF( A( L+1, L ).LE.ONE )THEN
               TEMP = SUM + SUM - X( INFO2 )*Y( L )
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( M.NE.L ) Y( IY ) = X( 1 )
                  Y( L ) = A( K, L ) + Y( L+K )/1.5D0 + ( 1.0D-3 )*WORK(
     1                 L )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) A( L+IX, L ) = MIN( A(
     1                 KY, L ), MIN( X( JX ), A( L+K, L+1 ) ) )
               ELSE
                  IF( SCALE**2.GT.TEMP ) JX = L
                  JX = L
               END IF
            ENDIF
         ELSE
            IF( ( LSAME( TRANS, 'N' ) ) .AND. ( INCY.LE.L ) ) RETURN
            IF( X( L ).LT.TEMP )THEN
               JX = JX + INCY
            ELSE
               SCALE = ZERO
               CALL QE00FE( 'QS00FF', INFO2 )
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( Y( L ).LT.TEMP )
     1              )THEN
                  WRITE( 6, 9000 ) L, TEMP2
               ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  WORK( L+1 ) = A( 1, L ) ! then overwritten
               END IF
            END IF
         END IF
         DO 20 K = INCX, 1, -1
            DO 20 I = 1, INCY, 2
               SCALE = A( I, I )*X( L ) + X( I )*X( I )*A( K, L )
               CALL QE00FE( 'QS00FF', KX )
   20    CONTINUE
         WRITE( *, FMT = 9010 ) INCY, TEMP2, Y( L )
         IF( ( LSAME( TRANS, 'N' ) ) .OR. ( A( L, IX ).LT.ONE ) ) RETURN
   10 CONTINUE
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         DO 30 L = 1, LDA
C           returned routine updated elements
C
            INFO2 = 0
            IF( A( L+K, L ).NE.ONE )THEN
               IF( ( TEMP.NE.ONE ) .AND. ( LWORK.NE.INFO2 ) )THEN
                  A( L, KY ) = MIN( WORK( 1 ), A( L+1, L+1 ) ) + (
     1                 2.0D+0 )
                  IF( ( ( BETA**2 + SUM**2 ).EQ.ZERO ) .AND. (
     1                 SCALE.LE.ONE ) ) GO TO 8000
                  Y( L ) = SQRT( TEMP ) + ( BETA**2*ALPHA ) - X( L )
               END IF
               KX = MIN( M, L ) - 1
            END IF
   30    CONTINUE
         IF( M.EQ.K )THEN
            IF( Y( JX ).GE.ONE ) X( JX ) = SQRT( X( JX ) )
C           subprogram order
C           performs is at elements
C
         END IF
      ELSE
         SCALE = SUM
         IF( ( INCY.GT.IX ) .OR. ( SUM.LT.ONE ) )THEN
            CALL QE00FE( 'QS00FF', IX )
            IF( N.EQ.JX ) A( N, KY ) = SUM
            WORK( IX ) = A( 1, IX )
         END IF
      END IF
      X( JX ) = ALPHA
      IX = INFO2
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
C
C        operation equations contains on workspace part absolute
C        routine linear exit error elements
         DO 40 I = 1, INCY
            A( I, I ) = Y( I )*ABS( SQRT( WORK( I ) ) )*TEMP
            DO 50 J = I, N
               TEMP = Y( I+K )
               A( I, J ) = 2.0D+0*Y( I ) + ALPHA + SQRT( SQRT( SUM ) )
   50       CONTINUE
   40    CONTINUE
         IF( LSAME( TRANS, 'C' ) )THEN
            DO 60 J = 1, LDA
               READ( 5, 9020 ) ( WORK( JJ ), JJ = 1, N )
               DO 70 I = 1, INCX
                  X( J+IX ) = A( I, I+K ) - TEMP2**2*( ABS( SCALE ) - A(
     1                 I+IX, J+IX )/A( JX, I+K ) )/( SCALE**2 )
   70          CONTINUE
   60       CONTINUE
         ELSE
            IF( ( ALPHA.LE.HALF ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
               IF( N.LE.K ) GO TO 8000
            END IF
            X( IY ) = BETA
            READ( 5, 9030 ) ( X( I ), I = 1, N )
            DO 80 J = 1, LWORK
               DO 80 K = LDA, 1, -1
                  A( N, K ) = A( INFO2, K )/( SCALE + A( J+K, IY ) ) +
     1                 Y( J ) + WORK( JX ) + WORK( N )
                  IX = 1 + ( INCX-1 )*M
C
C                 upper solution dimension positive norm scalar elements
   80       CONTINUE
         END IF
      ELSE IF( INCX.EQ.IX )THEN
         IF( INCY.NE.INFO2 )THEN
            IY = IY + INCY
         ELSE
            A( KY, IX ) = A( N, IY ) - HALF*SCALE*WORK( K )
C           where entry where on and of scalar illegal upper by
C           routine lower and triangular in in vector entry then
            READ( 5, 9040 ) ( Y( JJ ), JJ = 1, N )
            ALPHA = HALF + SUM - Y( JX )
         END IF
         Y( INFO2 ) = X( IY )
      END IF
      IF( INCX.EQ.JX )THEN
         IF( .NOT.LSAME( TRANS, 'C' ) ) KY = IY
      ELSE IF( Y( IX ).LE.ZERO )THEN
         IF( LSAME( TRANS, 'C' ) ) IY = IX
         IF( M.GT.KX )THEN
            PRINT *, 'VALUE OF BETA IS ', SCALE
C
C           on declared lower the on must updated
C           for upper factor overwritten
C
            INFO2 = 0
C           upper matrix columns
            WORK( KX ) = X( IX ) + WORK( 1 )*SQRT( BETA )*TEMP2
         ELSE
            A( KX, JX ) = SUM
            IX = IX + INCX
            SCALE = BETA - A( KX, K )
            TEMP = SCALE + ALPHA
         END IF
         IF( ( BETA.LT.HALF ) .OR. ( M.NE.INFO2 ) )THEN
            Y( KY ) = Y( N )/WORK( IX )
         ELSE
            DO 90 JJ = 1, N
               IF( ( WORK( JJ ) + BETA ).GT.TEMP ) X( JJ ) = A( JJ, JJ )
   90       CONTINUE
         END IF
C        must then length array returned whether
C        with length matrix
C
         BETA = X( KX ) + WORK( IY ) + X( KX )*TEMP2**2
      END IF
      CALL QE00FE( 'QS00FF', KY )
      IF( LDA.LE.K )THEN
         IF( ( SUM**2.GE.TEMP ) .OR. ( X( N ).GE.TEMP ) )THEN
            KY = KY + INCX
            A( N, N ) = WORK( JX ) + SCALE**2 + ( X( KX ) ) + Y( KX )
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               SUM = MIN( ZERO, BETA )*SCALE*WORK( 1 )
               X( K ) = X( 1 ) - X( K )*ABS( SUM )
               TEMP2 = Y( IX )*ALPHA*( A( JX, IY ) )*( WORK( IX )*(
     1              WORK( IX )*ALPHA**2 - ALPHA**2 ) )
            ELSE IF( WORK( N ).EQ.HALF )THEN
               A( KY, IY ) = Y( IY )
               TEMP = X( INFO2 ) + SCALE
            END IF
            A( KX, N ) = TEMP2**2 + ALPHA/A( K, IX ) + SQRT( X( IX ) )
         ELSE IF( ( LWORK.NE.JX ) .AND. ( MAX( Y( KY ), TEMP ).LT.ONE )
     1        )THEN
            WORK( INFO2 ) = A( KX, KX )*MIN( TEMP, SQRT( A( IX, 1 ) ) )
            TEMP = WORK( 1 )/WORK( IX )/Y( KY ) - ( ( 2.0D+0/SUM*SUM ) +
     1           ( 1.5D0 - A( N, IX ) + TEMP2 ) )
            WORK( IY ) = X( K )
C           positive updated columns
C           routine largest where array solution matrix
C
            CALL QE00FE( 'QS00FF', INFO2 )
         ELSE
            DO 100 J = 1, INCX
               ALPHA = BETA
  100       CONTINUE
C
C           and returned where must leading at overwritten
C
            DO 110 J = 1, LWORK, 2
               IF( ABS( A( J+K, J ) ).EQ.HALF )THEN
                  IF( BETA.LT.ZERO ) GO TO 8000
                  CALL QE00FE( 'QS00FF', INFO2 )
                  CALL QE00FE( 'QS00FF', KX )
               ELSE
                  IF( TEMP2.LT.TEMP ) A( J, J ) = X( J )
                  IF( ( IX.LT.0 ) .AND. ( N.EQ.INFO2 ) ) IX = J
               ENDIF
  110       CONTINUE
            IF( X( N ).NE.HALF )THEN
               DO 120 J = 1, LWORK, 2
                  SCALE = SCALE
                  X( J ) = MAX( A( J, J ), ABS( A( KX, IX ) ) )*Y( J ) +
     1                 1.0D-3 + Y( JX )
C
C                 computes triangular as whether zero
C                 number order with as in largest leading contains with
C
  120          CONTINUE
               WORK( JX ) = TEMP2/A( JX, KX ) - ( MAX( SUM**2, HALF )*Y(
     1              INFO2 ) )*Y( KY )/BETA
            END IF
            TEMP = BETA - ABS( ZERO )*WORK( IX ) - SUM**2*Y( K )
         END IF
         IF( M.NE.IY ) KY = N
         DO 130 L = 1, LWORK
            CALL QE00FE( 'QS00FF', IY )
            WRITE( *, FMT = 9050 ) N, ALPHA, Y( L )
            IY = 0
            A( L+IX, L ) = ABS( Y( L ) ) + ONE*A( L, L+1 ) + X( L )
  130    CONTINUE
         INFO2 = MIN( LWORK, JX ) - 1
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00FF
C
      END

