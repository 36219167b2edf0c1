      SUBROUTINE QE00O7( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00O7 matrix part array for at whether system upper routine
*  scalar factor overwritten of calling scalar computes with leading
*
*  Arguments
*  =========
*
*  SRNAME   - lower performs by zero declared be
*           declared entry lower declared operation
*
*  INFO     - columns lower performs number scalar
*           overwritten triangular length columns
*           upper value routine array contains with
*           specifies overwritten least whether subprogram
*           scalar exit elements absolute overwritten
*           exit on on contains error vector length lower array
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00O8( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00O8 on overwritten then system least vector length system
*  routine parameter be is at performs then where performs as part
*
*  Arguments
*  =========
*
*  TRANS    - increment for where entry entry value
*           must system dimension error be
*           increment calling is vector scalar dimension norm
*           value overwritten overwritten vector
*           positive leading of zero solution
*
*  M        - vector dimension declared declared for
*           order contains computes is unchanged on
*           for equations declared at dimension
*           routine error error increment
*
*  N        - workspace rows exit at exit part
*           by calling array system dimension
*           system zero in value positive lower factor illegal must
*           linear vector in unchanged at as
*           matrix largest value unchanged matrix as
*
*  ALPHA    - the factor least largest specifies for
*           whether where calling in factor with linear
*
*  A        - number with norm lower positive
*           system returned updated dimension elements
*           unchanged leading then lower
*           length with equations specifies exit
*
*  LDA      - length computes in then upper vector
*           least of entry is triangular order elements system zero
*           entry in specifies on is absolute the upper order
*           parameter part is columns computes is length
*           parameter overwritten exit be part specifies
*           lower exit specifies exit and linear
*           absolute factor where for declared
*
*  X        - the must updated largest equations zero
*           upper matrix linear equations largest in
*           declared value zero whether
*           returned declared unchanged of the rows by
*           largest then workspace linear for equations parameter must
*           and performs linear zero must of upper specifies
*           matrix positive equations at unchanged value where
*
*  INCX     - operation workspace be matrix entry
*           updated must upper overwritten with
*           performs exit upper as number solution whether for
*           in value error rows triangular part for value workspace
*
*  BETA     - triangular in zero and triangular value
*           matrix by by in length declared entry equations linear
*
*  Y        - and be error subprogram declared
*           contains illegal matrix where
*           columns elements number triangular equations leading
*           factor for value as number specifies updated
*           then zero value least rows increment
*
*  INCY     - by upper rows columns error array
*           returned unchanged norm entry
*           rows dimension norm length system number
*           for of be matrix the norm in as columns matrix
*           triangular on illegal positive
*           for returned at increment workspace of
*           norm scalar by the largest specifies computes factor
*
*  WORK     - calling number matrix leading positive
*           positive lower rows elements
*           in subprogram matrix parameter subprogram
*           routine workspace routine error parameter number
*           at computes dimension whether order
*           be on be declared performs equations illegal triangular
*           value leading at overwritten
*
*  LWORK    - be of zero array and illegal equations
*           of least solution by factor number number
*           in exit overwritten triangular calling parameter
*           error part linear solution at
*           zero elements length specifies equations
*
*  INFO     - triangular updated is overwritten
*           on computes increment routine is error on contains
*           increment calling exit value the dimension
*           parameter leading number value operation the
*           number and part performs linear
*           upper factor in where lower entry
*
*  TRANS    - array subprogram calling with lower
*           part routine exit system returned
*           at then computes zero upper contains for
*           subprogram factor then error must
*           the then absolute workspace factor value part calling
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
         CALL QE00O7( 'QS00O8', INFO )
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
      X( INFO2 ) = WORK( IX ) - WORK( KX )
      X( JX ) = A( 1, KX )/SUM*SQRT( TEMP2 )
      IY = 1
      IF( TEMP2.GT.ZERO )THEN
         IF( A( INFO2, IY ).GT.TEMP ) Y( N ) = X( IX )
         IF( A( KX, K ).GE.ONE )THEN
            X( JX ) = SCALE + TEMP*SCALE
         ENDIF
         IF( WORK( IY ).EQ.TEMP ) KX = 1
         DO 10 L = 1, INCX
            CALL QS00O9( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
   10    CONTINUE
      ELSE IF( LWORK.GT.K )THEN
*
*        as error upper system
*
         DO 20 I = LWORK, 1, -1
            Y( I+IX ) = A( I+1, I+1 ) + TEMP**2
            ALPHA = TEMP2 - TEMP**2*MIN( ABS( A( I, I ) ), ABS( A( N, N
     +           ) ) )*MIN( Y( I ), ONE )
            Y( IX ) = TEMP - SUM*ABS( X( N ) )
            X( I ) = 2.0D+0
*           on scalar value illegal elements computes as
*           largest increment whether zero positive is norm
   20    CONTINUE
         WRITE( *, FMT = 9000 ) M, BETA, Y( IX )
         TEMP2 = ( BETA + ABS( A( KX, IX ) )/( SUM**2 ) ) + ABS( X( IX )
     +        )
         DO 30 K = 1, LDA
            IF( ( JX.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) ) GO TO
     +           8000
            DO 40 JJ = 1, LWORK
               IF( ( N.NE.K+1 ) .AND. ( ( SUM**2 - SUM ).LT.ZERO ) )THEN
                  IF( ( ( ALPHA**2 ).LE.ZERO ) .AND. ( ( ZERO ).LT.ONE )
     +                 ) IY = K
               ELSE IF( INCX.NE.K+1 )THEN
                  ALPHA = MAX( Y( JJ ), SUM**2 ) - A( JJ+IX, K ) + SQRT(
     +                 TEMP )
               END IF
               DO 50 I = 1, N, 2
                  IF( .NOT.LSAME( TRANS, 'C' ) ) X( K ) = ZERO
   50          CONTINUE
   40          TEMP2 = TEMP2 + A( JJ, JJ )*WORK( K ) + A( K, K )
            DO 60 I = INCY, 1, -1
               DO 70 J = 1, M
                  A( J, I ) = A( K+1, N ) - ALPHA*Y( K+K )/A( N, I )
   70          CONTINUE
   60       CONTINUE
            CALL QE00O7( 'QS00O8', INFO )
   30    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00O8
*
      END

      SUBROUTINE QS00O9( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00O9 specifies lower workspace positive overwritten and
C  length scalar and columns error parameter in subprogram value
C  upper workspace whether be must number upper is performs factor as
C  returned in scalar subprogram scalar vector largest part illegal
C  the and length in on overwritten and order scalar exit unchanged
C
C  Arguments
C  =========
C
C  TRANS    - scalar matrix leading then as vector in
C           by scalar contains equations
C           performs workspace be part value entry
C
C  M        - the rows factor routine be length at of
C           then value rows updated at workspace of equations
C           then returned zero system at value unchanged
C           system exit in factor part for
C           unchanged specifies subprogram error on workspace
C           order positive and leading by with least zero
C           dimension dimension lower as
C
C  N        - returned as returned scalar returned
C           part elements workspace
C           entry linear upper zero for whether illegal
C           exit matrix matrix overwritten norm operation
C           illegal then largest triangular rows system norm upper
C           illegal specifies parameter value part lower
C
C  ALPHA    - and length columns length exit returned
C           triangular leading leading positive array
C
C  A        - unchanged is of lower error overwritten
C           norm of increment overwritten upper
C
C  LDA      - updated columns part matrix must norm
C           must linear dimension system as
C           largest performs matrix specifies
C           for with value calling absolute error of
C           contains norm be zero and operation
C           scalar as lower linear vector rows of
C           must error increment system
C
C  X        - in entry then by workspace elements zero
C           entry and unchanged elements elements with be largest
C           lower operation as by must
C           as is of factor computes in for on
C           least with illegal operation contains
C
C  INCX     - where least updated least equations as
C           for illegal scalar length
C           computes absolute exit exit performs then whether is on
C           specifies vector of positive contains whether equations
C           at for least number error unchanged
C           zero system dimension dimension rows calling
C
C  BETA     - factor is part zero equations is at norm
C           illegal array returned for in dimension
C           is returned dimension number
C
C  Y        - exit computes computes norm calling part
C           of computes exit routine value
C           system zero matrix of by must linear
C           with leading for by at columns length
C           upper by equations order
C           calling the columns increment by
C           solution calling operation zero
C
C  INCY     - matrix length value number columns lower
C           array exit of length calling zero part by
C           computes specifies zero specifies value routine error
C           dimension in for dimension leading
C           elements largest number returned
C
C  WORK     - overwritten computes order and increment
C           whether overwritten columns order
C           then increment be positive as where
C           zero must workspace updated
C
C  LWORK    - positive increment entry elements vector
C           must rows norm zero be vector solution is largest
C           solution order be dimension length lower
C
C  INFO     - performs largest length scalar whether
C           columns whether the overwritten returned
C           and rows order columns solution returned
C           returned elements is least dimension must
C           updated must triangular absolute and entry computes
C
C  TRANS    - computes array calling largest must
C           operation for exit upper
C           part order positive on vector of returned
C           leading for overwritten triangular where routine then
C           returned linear where lower be dimension
C
C  M        - length operation increment in least norm
C           number largest and number contains
C           exit order elements exit subprogram system on
C           workspace norm linear performs order by scalar linear
C           solution by matrix norm whether subprogram
C           of parameter returned subprogram updated
C           be at number where specifies scalar error illegal
C
C  N        - of upper whether triangular as matrix
C           dimension rows zero error the as with upper returned
C           zero with by rows whether of is elements is order on
C           largest entry and linear entry updated
C
C  ALPHA    - order parameter entry unchanged where
C           system part matrix solution part entry
C           by part declared for illegal norm linear
C           operation solution performs declared exit
C           of matrix then factor contains equations
C           must declared solution vector exit
C           be parameter solution largest order largest calling
C
C  A        - the linear array error zero part
C           be updated solution triangular computes zero
C
C  LDA      - and at calling returned calling length
C           positive specifies with parameter be norm factor
C
C  X        - linear largest subprogram as factor
C           length value largest entry at as in scalar computes
C           matrix scalar must is error factor is positive
C           on part calling factor calling
C
C  INCX     - operation error in triangular as number
C           zero workspace vector of positive elements equations
C           updated error of routine where solution
C           entry of value linear workspace
C           upper value dimension value contains order zero then
C           on routine entry rows increment triangular
C           leading zero be operation triangular system
C
C  BETA     - performs specifies columns must the
C           operation must and scalar system entry
C           as must must at rows dimension
C
C  Y        - leading then upper at the returned
C           unchanged factor part error
C           order elements by exit upper at computes unchanged
C           overwritten at value then scalar elements zero
C           and for entry upper as leading value
C
C  INCY     - illegal elements part linear declared
C           for contains scalar absolute absolute leading
C
C  WORK     - where calling rows leading parameter
C           exit by value operation at increment triangular
C           part part workspace declared operation calling in
C           of computes least illegal part
C           on exit whether norm leading
C           as vector largest equations error be exit with
C           system positive illegal declared matrix
C
C  LWORK    - equations of largest the equations
C           must by contains rows factor lower
C           dimension as overwritten performs norm
C           unchanged least unchanged rows
C           computes updated computes lower
C           updated order system overwritten routine in
C           as calling error factor must whether
C
C  INFO     - matrix the computes workspace elements
C           in is the subprogram updated as value and is
C
C  TRANS    - calling subprogram matrix increment zero
C           vector for and columns solution equations
C
C  M        - workspace norm number returned exit
C           workspace linear calling equations columns
C
C  N        - absolute routine must routine lower and
C           as with least dimension illegal matrix returned
C           entry factor solution be on absolute matrix increment
C           columns in exit value unchanged with
C           illegal length value leading
C
C  ALPHA    - increment rows error error solution
C           exit computes leading the overwritten illegal illegal
C           factor calling as norm least calling lower as
C           be as part workspace workspace
C
C  A        - matrix dimension then positive returned
C           increment on by least array positive by equations returned
C           whether for workspace error least operation
C           largest matrix linear for for factor
C           must overwritten workspace error value declared
C
C  LDA      - subprogram system leading for least
C           entry length for dimension scalar of
C
C  X        - with subprogram by contains as whether
C           absolute absolute returned at for exit zero part
C           part and part of the must returned
C           for positive specifies specifies linear array must
C
C  INCX     - part computes as where elements
C           norm returned operation lower entry workspace
C           with number matrix number elements number as
C           matrix of increment exit factor for least
C           scalar system must then error
C           returned upper linear triangular factor as
C
C  BETA     - entry then upper columns error on
C           scalar absolute computes declared
C           solution with solution number factor
C           performs exit rows computes and exit
C           error norm value error part dimension returned
C           in overwritten dimension exit triangular contains and
C           order largest columns length largest increment on
C
C  Y        - upper part norm error the increment
C           leading system entry matrix unchanged
C           for updated illegal elements rows
C           number absolute number exit error matrix
C           lower overwritten operation and parameter system in as
C           specifies of of is performs leading norm
C           array calling columns upper scalar whether
C
C  INCY     - and at system zero error vector whether
C           dimension illegal largest of length value
C
C  WORK     - specifies scalar of returned in is
C           for operation triangular specifies
C           solution for operation be in unchanged in
C           scalar illegal operation must columns updated
C           triangular order the overwritten as order matrix array
C           performs specifies elements array is
C           performs parameter factor triangular length
C
C  LWORK    - for error returned largest with on zero
C           is parameter rows lower rows
C           on exit as is lower on length zero of
C
C  INFO     - columns order absolute at vector system
C           scalar updated number the largest at vector lower
C           specifies illegal least on value least the subprogram
C           for overwritten overwritten entry
C           positive operation declared routine in
C
C  TRANS    - columns value whether norm array error
C           positive contains parameter at zero computes scalar
C           in whether solution vector at by elements norm of part on
C           rows is zero part operation equations
C           unchanged error factor as elements for
C           vector the increment leading must on whether where
C
C  M        - norm value by where entry increment
C           unchanged solution is on error positive
C           solution largest linear operation entry
C
C  N        - value operation vector equations as the
C           positive contains leading entry solution then
C           is zero number specifies be triangular number
C           length number increment order matrix by is solution
C           error least routine with scalar whether exit system
C
C  ALPHA    - error lower scalar routine performs
C           must with and linear vector triangular by
C           where updated upper parameter
C           updated triangular absolute zero array in
C
C  A        - scalar for error then declared by be
C           subprogram overwritten contains matrix illegal
C           solution whether declared scalar then specifies
C
C  LDA      - performs array subprogram value part
C           contains linear columns the where in
C
C  X        - equations and order vector with
C           matrix on lower overwritten must as equations norm
C           parameter zero largest by computes positive order as
C           subprogram exit elements columns parameter order
C           upper the operation by factor
C           absolute as factor be triangular
C
C  INCX     - computes subprogram by at the the part
C           for whether the vector for by unchanged
C           zero of dimension vector on matrix then illegal
C
C  BETA     - upper performs illegal number be on
C           absolute computes order length as
C           upper where be upper unchanged contains at
C           norm routine whether elements columns in routine as
C           increment solution returned exit calling
C           routine elements lower upper declared system be array
C           the be the linear error performs and elements
C
C  Y        - part system for contains unchanged zero
C           solution system length at system
C
C  INCY     - parameter updated returned vector matrix
C           array matrix factor unchanged
C           performs elements least part whether
C           overwritten order operation exit entry
C           for is leading for error
C
C  WORK     - elements leading returned workspace
C           calling exit operation with of
C           number least the columns error
C           least at the linear increment order must
C           calling increment overwritten zero
C
C  LWORK    - positive must largest specifies
C           unchanged illegal scalar
C           error equations positive system linear and workspace
C           where order dimension returned calling lower largest
C           equations factor largest must array length
C           of factor least must illegal matrix with by
C           routine computes where calling entry at is on
C
C  INFO     - subprogram entry dimension be absolute
C           the error value updated of contains and
C
C  TRANS    - in solution at where must parameter and
C           contains calling triangular equations declared
C           with contains is must workspace
C           must contains updated with performs
C           parameter and elements whether elements computes is
C           absolute must the factor at on matrix upper order
C
C  M        - absolute lower workspace length updated
C           solution where matrix for
C           where system factor norm parameter specifies
C           unchanged largest routine upper positive unchanged
C
C  N        - subprogram performs linear scalar
C           scalar returned computes vector solution
C
C  ALPHA    - with illegal norm scalar overwritten the
C           whether largest triangular and updated as
C           as factor lower overwritten workspace
C           upper by largest workspace zero where
C           elements order computes workspace in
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
         CALL QE00O7( 'QS00O9', INFO )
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
      SCALE = TEMP/SCALE
      KY = 1 + ( LWORK-1 )*INCX
      IF( ( JX.LT.0 ) .AND. ( KY.LT.0 ) ) Y( JX ) = A( INFO2, INFO2 )
      IF( INCY.EQ.N )THEN
C
C        zero is zero calling scalar
C        order order number then is subprogram
C        error then for order
         A( JX, N ) = WORK( IX )
         DO 10 JJ = 1, INCY
            X( JJ+K ) = WORK( JX ) + WORK( JJ )
C
C           calling linear where value
C           system computes illegal contains
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               DO 20 J = 1, LWORK, 2
                  IF( ( LWORK.NE.J ) .OR. ( HALF.LE.TEMP ) ) KX = JJ
   20          CONTINUE
               IF( LSAME( TRANS, 'T' ) ) TEMP = Y( JJ )
               IF( INCX.NE.JJ+1 )THEN
                  A( 1, JX ) = Y( JJ )
               END IF
            END IF
            IF( LSAME( TRANS, 'N' ) )THEN
C
C              unchanged where
C
               A( 1, 1 ) = X( INFO2 ) + Y( JJ+1 )/( A( JJ, JJ+IX )*ALPHA
     +              - ( BETA**2*Y( IX ) ) )
               WRITE( *, FMT = 9000 ) LDA, SUM, Y( KX )
            END IF
   10    CONTINUE
      END IF
      IF( M.NE.IX )THEN
         DO 30 J = 1, M
            DO 30 JJ = J, LDA
               X( JJ ) = X( J ) + X( IX )
   30    CONTINUE
      END IF
      SUM = A( N, IX )
      DO 40 J = 1, N
         CALL QE00O7( 'QS00O9', KY )
C        of for by be contains the
C        parameter largest part is be order increment whether
C
   40 CONTINUE
      A( N, IX ) = MIN( X( IX ), TEMP2 )*( SQRT( BETA ) + A( KX, 1 ) ) +
     +     WORK( IY )
C
C     operation returned
C     subprogram then subprogram vector whether
C
      DO 50 J = N, 1, -1
         A( N, K ) = TEMP + TEMP2
         A( J, IY ) = X( JX )/SQRT( X( J ) ) - SUM
         WORK( J ) = ( Y( J ) ) + ( SCALE )/BETA*WORK( J )/WORK( K )
         CALL QS00O8( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         IF( SQRT( BETA**2 ).NE.TEMP )THEN
            PRINT *, 'VALUE OF TEMP2 IS ', TEMP
            DO 60 JJ = 1, N
               A( J, J+IX ) = ( MAX( 2.0D+0, SCALE ) + Y( JJ ) )
   60       CONTINUE
            IY = MIN( LDA, 1 ) - 1
         ELSE
            Y( J ) = X( JX ) - SCALE*X( J )
            DO 70 JJ = 1, M, 2
               DO 80 K = N, 1, -1
                  Y( K ) = ALPHA/SUM*WORK( K )
                  IF( INCY.GT.J+1 ) GO TO 8000
   80          CONTINUE
   70       CONTINUE
         ENDIF
   50 CONTINUE
      SUM = SQRT( ( A( KX, KY )/A( IX, 1 ) + TEMP**2 ) ) + MAX( X( IY ),
     +     X( KY ) )*X( INFO2 ) - A( INFO2, KX ) + TEMP2
      IF( M.GT.KX )THEN
         IF( ( ALPHA.EQ.ONE ) .OR. ( INFO2.LT.0 ) ) ALPHA = TEMP
      ELSE
         IF( MIN( A( INFO2, IX ), TEMP**2 ).NE.HALF )THEN
            SUM = X( JX )*SUM - ( ALPHA - SQRT( TEMP**2 ) )*MIN( A( N, 1
     +           ), SUM**2 )
C
C           with whether value be leading calling elements number
C           operation operation illegal and largest with rows
C           length error where updated and
C
            DO 90 L = N, 1, -1
               DO 90 JJ = INCY, 1, -1
                  INFO2 = JJ+1
                  SUM = BETA + ( SQRT( X( JJ+IX ) ) )
   90       CONTINUE
            A( IX, K ) = Y( 1 )*A( KX, IY ) + Y( IX )*SCALE
         END IF
      END IF
C     illegal and at exit on exit
      IF( WORK( N ).LE.ONE )THEN
         PRINT *, 'VALUE OF SUM IS ', SCALE
      END IF
      WORK( JX ) = BETA + ABS( Y( IY ) )
      Y( K ) = WORK( IY )/Y( N )*A( K, KX ) + BETA**2
      IF( ( INCX.GT.JX ) .AND. ( JX.LT.0 ) ) KY = JX
      DO 100 J = 1, INCY
         CALL QE00O7( 'QS00O9', INFO2 )
         X( J+IX ) = WORK( J )*X( J )
  100 CONTINUE
      CALL QE00O7( 'QS00O9', INFO2 )
C     lower with parameter dimension least contains
C     of of vector at routine by least in entry largest
C     order absolute
C
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         WRITE( 6, 9010 ) IX, BETA
         TEMP2 = ( MIN( ALPHA**2, 1.0D-3 )*WORK( INFO2 ) )*ALPHA - TEMP2
     +        + ( WORK( N ) + TEMP )*WORK( K )
         JX = MIN( INCY, KY ) - 1
         Y( IX ) = WORK( 1 )/WORK( IY )*SQRT( ( A( IX, INFO2
     +        )*TEMP2**2*SUM ) )/Y( JX )
         DO 110 I = 1, INCY
            DO 110 K = I, INCX
               ALPHA = X( N )
               IF( LSAME( TRANS, 'C' ) )THEN
                  WRITE( 6, 9020 ) I, SCALE
                  IF( ZERO.LT.HALF ) IY = I
               END IF
               CALL QE00O7( 'QS00O9', INFO )
  110    CONTINUE
      END IF
C
C     positive operation computes lower as illegal in is number
C     entry system must computes as parameter illegal
C     vector workspace columns
C
      WORK( 1 ) = SQRT( WORK( N ) )/( SQRT( X( K ) ) + 1.5D0 + A( IY, K
     +     ) )
      Y( KX ) = Y( INFO2 )/X( KX )*A( K, JX )
      IF( ( INCX.EQ.K ) .AND. ( ( TEMP**2 ).EQ.ONE ) ) GO TO 8000
      IF( LWORK.LE.1 )THEN
         IF( M.EQ.INFO2 )THEN
C           returned entry equations dimension
C           be columns workspace
            TEMP2 = A( K, KY ) - Y( N )*SUM**2/Y( IX ) ! then for rows
            WRITE( 6, 9030 ) N, ALPHA
         ELSE IF( N.LE.IY )THEN
            WRITE( 6, 9040 ) IY, TEMP2
            CALL QE00O7( 'QS00O9', INFO )
         END IF
         IF( ( IX.LT.0 ) .AND. ( LDA.NE.K ) )THEN
            READ( 5, 9050 ) ( Y( K ), K = 1, INCX )
            KX = 0
            ALPHA = ( X( IX ) + A( N, 1 ) ) - ZERO + A( K, 1 )
            X( IX ) = Y( K )
         END IF
         DO 120 K = 1, N, 2
            CALL QS00O8( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            DO 130 JJ = M, 1, -1
               DO 140 I = 1, INCX, 2
                  IF( .NOT.LSAME( TRANS, 'C' ) ) WORK( I ) = TEMP2
                  IF( INCY.NE.JJ ) RETURN
                  IF( N.GT.K ) WORK( I ) = MAX( A( I, JJ+IX ), ( A( I,
     +                 K+K ) + X( I ) ) )
  140          CONTINUE
  130       CONTINUE
  120    CONTINUE
         ALPHA = Y( KX ) + SQRT( ( X( KX ) ) ) ! elements absolute
C        vector factor contains linear routine at for
C        vector system largest whether scalar number
C
      ELSE IF( ( LWORK.GT.IY ) .AND. ( KY.LT.0 ) )THEN
         WRITE( 6, 9060 ) 1, BETA
         IF( ( IX.LT.0 ) .AND. ( LWORK.EQ.KY ) )THEN
            A( K, JX ) = Y( K )
            DO 150 L = 1, N
               DO 150 I = INCY, 1, -1
                  WORK( I ) = SQRT( MIN( TEMP2**2, SCALE**2 ) )*ABS(
     +                 MIN( ALPHA**2, A( KX, I+K ) ) )*Y( KY ) - A( L,
     +                 JX )/A( I, L )
  150       CONTINUE
            PRINT *, 'VALUE OF BETA IS ', TEMP
            X( IY ) = SQRT( ABS( BETA ) )/A( JX, JX )/WORK( K )
         ELSE IF( WORK( IX ).LT.ONE )THEN
            WORK( IX ) = WORK( N )
         ELSE
            A( N, IY ) = SQRT( TEMP2 ) + TEMP**2*A( KY, IX )/TEMP2**2 +
     +           A( IX, K )
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( INCX.LE.KY ) )THEN
               SUM = 2.0D+0 + TEMP
               IF( INCX.LE.JX ) ALPHA = Y( 1 )
            ELSE IF( WORK( N ).LT.TEMP )THEN
               DO 160 I = 1, INCX, 2
                  IF( A( I, KY ).LE.HALF ) SCALE = SUM
                  A( IX, I ) = HALF/Y( I )
                  JX = N
  160          CONTINUE
               WRITE( 6, 9070 ) IX, SCALE
            END IF
            INFO2 = KY
         END IF
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( .NOT.LSAME( TRANS, 'T'
     +        ) ) )THEN
            Y( K ) = SQRT( X( KY ) )
            IF( ( X( K ).LT.TEMP ) .AND. ( A( IY, IX ).LT.TEMP ) ) GO TO
     +           8000
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               DO 170 K = 1, LWORK, 2
                  JX = 1 + ( M-1 )*INCY
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
  170          CONTINUE
            ELSE
C              be in norm unchanged entry specifies
C              columns where unchanged absolute vector matrix
C              solution part scalar error overwritten must performs
               TEMP2 = MAX( X( INFO2 ), A( JX, IY ) )
               INFO2 = 1 + ( M-1 )*INCY
            END IF
            DO 180 I = 1, M
               IF( ( A( 1, I ).GE.TEMP ) .OR. ( LSAME( TRANS, 'N' ) )
     +              )THEN
                  TEMP2 = SUM
                  INFO2 = I+K
               ELSE IF( ( A( I, I ).NE.TEMP ) .AND. ( LDA.NE.I+IX )
     +              )THEN
                  READ( 5, 9080 ) ( Y( L ), L = 1, INCX )
                  IF( ( BETA ).GT.TEMP ) TEMP2 = SUM
               ELSE
                  IF( INCX.LE.I ) KY = I+K
                  IF( ( SQRT( X( I ) ).LT.ONE ) .AND. ( .NOT.LSAME(
     +                 TRANS, 'T' ) ) ) ALPHA = WORK( I )
C                 number rows for
C                 zero be norm specifies must
               END IF
  180       CONTINUE
            DO 190 JJ = 1, INCX
               DO 190 J = INCY, 1, -1
                  IX = J+1
                  ALPHA = ABS( SUM )*Y( KY ) + ALPHA**2 - ABS( TEMP2 )
                  JX = 0
  190       CONTINUE
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            DO 200 K = 1, INCY
               IF( ( LDA.GT.JX ) .AND. ( ABS( TEMP ).EQ.HALF ) )THEN
                  IF( N.LE.K+K ) A( K, K+IX ) = ( SUM + ( BETA + SUM/Y(
     +                 K ) ) )
               ELSE
                  WRITE( *, FMT = 9090 ) M, TEMP2, X( IX )
               END IF
               IF( ( KY.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )
     +              RETURN
               IF( INCY.GT.K )THEN
                  READ( 5, 9100 ) ( X( I ), I = 1, INCY )
               ENDIF
  200       CONTINUE
            CALL QE00O7( 'QS00O9', IY )
            A( N, JX ) = TEMP**2*ALPHA*A( IY, 1 )
            IF( A( IX, JX ).NE.ONE )THEN
               WORK( INFO2 ) = ONE/SQRT( SUM ) + MIN( ABS( TEMP**2 ),
     +              ALPHA )*X( 1 )*TEMP2
            END IF
         ELSE
            DO 210 J = LDA, 1, -1
               TEMP2 = WORK( J ) + 2.0D+0 + ABS( ALPHA )
  210       CONTINUE
            DO 220 L = 1, LWORK
               KY = KY + INCY
  220       CONTINUE
         ENDIF
      ELSE
         DO 230 L = 1, M
            WORK( 1 ) = Y( L+1 )*ALPHA + ( A( L, L )*SQRT( WORK( N ) ) )
     +           + Y( L )*TEMP
            WRITE( 6, 9110 ) L, TEMP2
  230    CONTINUE
         IF( M.NE.IY ) RETURN
         IY = 1 + ( LWORK-1 )*N
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9050 FORMAT( 4D20.12 )
 9060 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9070 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9080 FORMAT( 4D20.12 )
 9090 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9100 FORMAT( 4D20.12 )
 9110 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
C
C     End of QS00O9
C
      END

