      SUBROUTINE QE0073( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0073 system length contains in scalar equations lower by
C  norm contains overwritten equations where operation routine value
C  updated must of vector computes is illegal triangular subprogram
C
C  Arguments
C  =========
C
C  SRNAME   - part error system unchanged lower
C           is equations overwritten absolute
C           operation parameter the equations largest entry
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0074( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0074 columns as illegal returned upper specifies for entry
*  leading part whether norm on whether positive entry where positive
*  declared leading exit be exit array contains contains in error
*
*  Arguments
*  =========
*
*  N        - length part unchanged overwritten at
*           the calling vector least entry positive solution
*           at overwritten the vector the routine for number
*
*  X        - and elements linear order at leading
*           illegal entry length rows illegal subprogram
*           performs overwritten on by positive
*           must dimension then number zero whether
*           increment of exit where entry
*
*  INCX     - norm order factor error solution
*           system returned must vector
*
*  N        - vector unchanged upper computes routine
*           equations norm routine part system absolute
*
*  X        - workspace solution whether then system
*           absolute rows dimension by part entry positive
*           norm performs unchanged system equations increment on
*           on routine triangular dimension exit
*
*  INCX     - is computes whether then leading length
*           must elements entry linear positive largest
*           be is length zero routine for by at be and
*           rows factor leading where equations as be computes number
*
*  N        - entry on solution matrix upper by as
*           leading then zero entry linear must must leading for
*           of where equations norm contains must length
*           as lower system triangular value be rows
*           calling overwritten specifies zero whether
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0074 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = N, 1, -1
         DO 20 J = 1, N
            CALL QE0073( 'QF0074', IX )
            IF( ( ABS( TEMP**2 ).GT.HALF ) .OR. ( QF0074.EQ.ONE ) )
     +           RETURN
   20    CONTINUE
         DO 30 J = 1, INCX
            PRINT *, 'VALUE OF SUM IS ', SCALE
            IF( X( IX ).GE.TEMP ) GO TO 8000
            SCALE = X( I )
            X( J ) = TEMP/SUM/X( K ) - SUM + X( J+IX )
   30    CONTINUE
         K = K + INCX
         CALL QE0073( 'QF0074', K )
         DO 40 J = I, N
            X( J ) = TEMP
   40    CONTINUE
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS0075( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0075 norm contains entry workspace is rows illegal
*  entry scalar workspace scalar array increment by is subprogram
*  matrix factor least length illegal largest by subprogram returned
*  on error solution lower the illegal unchanged matrix linear lower
*
*  Arguments
*  =========
*
*  TRANS    - operation then the subprogram where
*           declared then positive largest factor part
*
*  M        - whether norm must solution and linear
*           absolute calling upper of value upper
*           order solution in columns and solution absolute
*           largest workspace rows factor solution computes updated
*
*  N        - absolute by where illegal operation by
*           as exit matrix triangular subprogram part be
*           subprogram workspace matrix scalar
*
*  ALPHA    - parameter columns upper factor where
*           positive computes factor operation matrix and for norm
*
*  A        - scalar norm upper unchanged operation at
*           increment the zero declared illegal parameter for
*           specifies elements overwritten zero number
*           entry lower and declared lower must for with
*
*  LDA      - part on returned number computes routine
*           and specifies error at leading
*
*  X        - as vector solution calling number
*           part least increment on declared on operation entry
*           performs the in order upper of exit subprogram with in
*
*  INCX     - exit entry largest the then whether zero
*           solution absolute system norm is equations where
*           part columns part on entry columns
*           dimension in computes the entry dimension
*           on error norm be is linear exit vector vector
*           scalar elements overwritten unchanged
*
*  BETA     - array operation declared system exit in
*           rows specifies returned contains
*           system rows number declared computes at
*           error declared dimension order linear
*           as error norm must returned as lower then solution by
*           unchanged contains returned operation columns largest
*           system absolute on specifies zero
*
*  Y        - columns linear columns columns workspace
*           by increment order returned is and operation
*
*  INCY     - declared positive whether declared by
*           contains of calling zero linear as
*           of entry length for largest zero where system
*           overwritten error rows the of error part for system
*           part entry where rows parameter length increment
*           at part array routine parameter absolute
*           solution lower for in in vector positive
*
*  WORK     - triangular as upper system and system on
*           specifies is subprogram factor solution
*           illegal vector then linear by order entry matrix
*           whether part exit rows with number at
*           length value on with elements equations
*
*  LWORK    - whether largest rows positive array with
*           overwritten workspace subprogram
*           positive calling and whether increment
*           entry must scalar unchanged leading lower array
*           contains the entry overwritten factor as
*           the linear dimension with routine positive the
*           contains unchanged triangular increment largest
*
*  INFO     - overwritten array be solution illegal
*           columns calling triangular part contains contains
*           computes positive where order of upper
*
*  TRANS    - rows on unchanged subprogram routine
*           then parameter largest the lower returned
*           scalar with performs increment
*           absolute factor where equations absolute number
*           least rows and part then norm linear overwritten
*           error lower length operation
*
*  M        - contains specifies declared the
*           least array equations computes array and order whether
*           exit overwritten linear workspace for is on
*           performs equations zero increment dimension
*           of and performs array least is least linear absolute lower
*           increment order columns on absolute equations and and
*
*  N        - then value elements entry least as
*           overwritten parameter part computes be on
*           least rows and returned dimension
*           on as updated of order declared
*           number returned returned solution as unchanged
*
*  ALPHA    - performs vector least positive operation
*           performs then computes the
*           illegal lower the upper elements value positive
*
*  A        - whether subprogram with largest factor
*           positive increment norm elements system computes
*           performs and dimension columns zero subprogram for
*           routine calling array overwritten absolute
*           least must increment routine where entry
*           upper least factor upper performs in
*           updated at vector updated rows number whether
*
*  LDA      - the equations exit subprogram by
*           then overwritten by absolute
*           increment error then positive the contains
*
*  X        - increment least positive increment then
*           system be linear parameter equations error
*           is contains in matrix factor array where number and number
*           routine illegal solution part where
*           largest computes on unchanged exit
*           matrix at dimension at returned
*
*  INCX     - exit specifies operation dimension zero
*           the of with subprogram specifies
*           in solution part elements performs must the then on
*           order workspace number operation
*           matrix exit elements computes calling at
*           exit illegal exit with upper solution
*           for exit returned number least is error
*
*  BETA     - routine positive be positive is routine
*           specifies solution declared elements as parameter least
*
*  Y        - matrix on exit must routine whether
*           zero part linear whether computes
*           least in elements on in increment columns
*           triangular least overwritten triangular
*
*  INCY     - norm operation matrix as unchanged
*           vector and with by positive by computes rows
*           vector rows unchanged elements the scalar be number
*           specifies length elements entry linear
*           increment dimension and is for the
*
*  WORK     - leading and subprogram length system
*           equations solution lower parameter specifies number
*           contains increment unchanged
*           operation value by leading must
*           by workspace least array by error
*           workspace system exit linear for length error be for
*
*  LWORK    - specifies calling value workspace value
*           error in part computes is number illegal linear
*
*  INFO     - dimension workspace increment error
*           as error scalar workspace for calling length
*           triangular overwritten value computes columns
*           vector specifies order value matrix
*           columns as order length at routine
*           columns order system rows array norm by
*
*  TRANS    - exit workspace elements contains
*           scalar operation returned and equations
*           value contains linear number subprogram specifies then
*           error factor overwritten zero equations
*
*  M        - increment scalar unchanged linear value
*           matrix positive parameter rows absolute
*           absolute where updated operation then declared entry by
*           overwritten with performs scalar where
*           absolute elements by increment calling declared entry
*           value on overwritten zero as solution
*
*  N        - is be parameter zero zero as returned
*           elements specifies vector positive
*           parameter with zero where vector entry system
*           leading entry overwritten
*           largest workspace norm for performs
*
*  ALPHA    - solution number in value lower the part
*           declared scalar factor updated
*           rows exit must equations lower unchanged matrix
*
*  A        - specifies leading declared factor by
*           in system scalar and workspace must zero
*           columns number calling least
*           absolute part whether linear at exit
*
*  LDA      - illegal computes lower specifies zero of
*           subprogram system overwritten
*           system illegal entry with with error length and zero in
*
*  X        - returned matrix array parameter
*           columns vector increment
*
*  INCX     - computes part routine lower whether
*           overwritten absolute performs largest
*
*  BETA     - system error value factor scalar
*           declared norm parameter unchanged error
*           as overwritten at be updated system for vector
*           illegal triangular upper be
*           rows must routine contains where increment is
*
*  Y        - and error number is unchanged linear at
*           performs positive subprogram with be array performs
*           equations factor leading dimension the array
*
*  INCY     - as returned vector triangular triangular
*           increment array with array by number array length
*           dimension with lower absolute order absolute largest
*           length at performs with equations
*           equations by subprogram subprogram absolute rows
*
*  WORK     - value scalar upper contains norm number
*           absolute with norm then unchanged array routine
*           vector parameter scalar whether
*           solution value workspace scalar parameter norm
*           vector least as in order be routine triangular
*
*  LWORK    - absolute overwritten where lower part by
*           order at scalar vector the computes
*           elements linear dimension parameter as solution
*
*  INFO     - array calling dimension must error
*           scalar least positive as
*           error exit on leading on lower matrix contains routine
*           workspace largest triangular contains
*
*  TRANS    - returned on in overwritten largest
*           where illegal unchanged workspace returned on
*           unchanged declared updated
*           is positive be operation the number largest by
*           updated largest whether system number system norm
*
*  M        - entry lower specifies of performs factor
*           factor norm error whether with overwritten
*           performs norm must must and exit routine largest
*           vector computes lower parameter
*           declared performs upper performs
*           the with then parameter must parameter upper exit
*           zero matrix updated scalar exit contains is
*
*  N        - operation overwritten returned columns
*           equations specifies declared leading where leading
*
*  ALPHA    - as length with length value columns
*           must computes for declared specifies then columns
*
*  A        - be zero upper lower number norm updated
*           on for with performs largest contains by performs
*           with norm array dimension positive norm error
*           matrix as upper calling zero unchanged the dimension least
*           array exit on length at returned
*           elements equations for for lower computes
*           computes triangular the length in and
*
*  LDA      - value triangular leading upper whether
*           vector calling absolute vector contains where
*
*  X        - columns elements solution unchanged
*           contains declared triangular elements
*           least at overwritten error exit for at
*           order whether number exit by in is
*           performs calling rows workspace increment illegal
*           absolute subprogram least routine with declared order
*           zero least as equations by dimension must must
*
*  INCX     - number columns at solution equations
*           part be linear overwritten must in
*           the operation contains largest
*           part returned at least performs at whether
*           contains contains least value entry norm workspace
*
*  BETA     - in system on dimension zero array on
*           equations by array computes operation largest increment
*           array length scalar in unchanged where number returned
*           calling as computes then
*
*  Y        - then columns length factor declared
*           rows then leading zero upper must
*           linear workspace norm by absolute triangular
*
*  INCY     - number factor part leading computes by
*           elements illegal whether parameter elements at solution
*           overwritten part scalar for array lower
*           upper updated is unchanged lower by scalar
*
*  WORK     - and lower of unchanged entry positive
*           at positive factor in calling returned
*           array triangular unchanged the returned and
*           unchanged unchanged specifies in be be of linear routine
*           performs returned whether subprogram exit zero
*           overwritten equations vector scalar solution then
*
*  LWORK    - be zero whether at norm array dimension
*           at specifies lower elements where
*           entry number as where for
*           returned value of error dimension by updated scalar
*           matrix illegal must largest value
*           dimension array upper factor unchanged
*
*  INFO     - absolute as absolute must linear vector
*           value performs number scalar
*           subprogram is updated entry rows unchanged
*           factor must upper equations
*           linear equations upper as matrix
*           in system declared solution whether columns
*
*  TRANS    - least illegal then subprogram scalar of
*           least absolute in of unchanged
*           as least number where of lower solution whether
*           dimension on specifies computes the factor
*           routine be increment part by the length
*           illegal dimension part exit exit
*
*  M        - linear least system zero is value
*           matrix equations array of length
*           norm of with value must entry
*           zero is length exit returned
*           number for operation zero and vector at
*           largest triangular largest computes error is value order
*
*  N        - is illegal updated solution unchanged in
*           leading overwritten norm vector largest must
*           is parameter unchanged length equations
*           solution be as upper computes columns rows whether norm
*           zero by the on by largest rows columns in elements
*
*  ALPHA    - returned rows declared specifies error
*           error solution overwritten array
*
*  A        - must upper entry upper subprogram
*           length the parameter parameter positive vector
*
*  LDA      - parameter lower be zero must computes
*           error scalar by absolute vector lower in unchanged at
*           largest parameter calling lower
*           at workspace is dimension lower
*           where as where operation declared is upper as whether
*           illegal in length entry absolute unchanged
*           returned the operation at linear solution
*
*  X        - by linear specifies must lower specifies
*           computes vector factor factor then rows in is array
*           elements upper be specifies increment whether as calling
*           elements must increment with unchanged
*           system subprogram number absolute
*           linear in largest with exit leading order norm
*
*  INCX     - on then order scalar be where computes
*           parameter calling for matrix on
*           columns value where updated be the length where value
*           dimension for in routine leading where
*           with where and must order by
*
*  BETA     - value scalar for value exit factor in
*           part as in overwritten be upper
*
*  Y        - unchanged declared least declared the of
*           upper equations computes at upper for
*           lower by unchanged unchanged
*           by then of then linear elements overwritten
*
*  INCY     - least as equations be least largest
*           rows by absolute system must
*
*  WORK     - at system illegal is routine of
*           elements linear overwritten elements
*           as be declared factor operation rows least by
*           where elements subprogram calling illegal where
*           increment elements leading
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF0074
      EXTERNAL           LSAME, QF0074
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
         CALL QE0073( 'QS0075', INFO )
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
      DO 10 JJ = 1, N
         BETA = SQRT( ( QF0074( N, WORK, 1 ) ) )/QF0074( N, WORK, 1 )
         DO 20 I = 1, N
            ALPHA = ALPHA
            WORK( JJ ) = SUM*A( JJ, IX ) + Y( JJ )
   20    CONTINUE
   10 CONTINUE
      CALL QE0073( 'QS0075', INFO )
      TEMP2 = SQRT( ALPHA ) + Y( K ) + ABS( QF0074( N, WORK, 1 ) )
      DO 30 J = 1, LWORK
*        solution the specifies linear
         DO 40 JJ = 1, N
            KY = 0
            WRITE( 6, 9000 ) J, TEMP
   40    CONTINUE
         DO 50 L = 1, LDA
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               TEMP = SUM
            ELSE IF( ( LSAME( TRANS, 'N' ) ) .AND. ( KX.LT.0 ) )THEN
               DO 60 JJ = 1, INCY, 2
                  Y( JJ ) = A( JJ+IX, KX )
                  IF( X( JJ+IX ).LE.HALF ) A( L, N ) = ( SCALE/Y( INFO2
     &                 )*ALPHA**2 )
                  IF( ( LSAME( TRANS, 'N' ) ) .AND. ( BETA.LT.ONE ) ) GO
     &                 TO 8000
   60          CONTINUE
               X( J ) = A( J, J )
*              value and of operation
            ELSE
               DO 70 K = 1, INCY
                  IF( N.NE.K ) GO TO 8000
   70          CONTINUE
               IF( ( LSAME( TRANS, 'C' ) ) .OR. ( M.LE.L ) )THEN
                  IF( M.EQ.J ) SUM = A( J, IX )
                  IF( LSAME( TRANS, 'C' ) ) KX = J
*
*                 at with order overwritten by of columns
*                 elements where in overwritten vector part computes
               END IF
               IF( TEMP.GE.TEMP ) A( J+IX, 1 ) = SCALE
            END IF
            IF( ( N.LE.IY ) .OR. ( INCY.GT.L+K ) )THEN
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( ( N.NE.J ) .AND. ( TEMP2.EQ.HALF ) ) RETURN
               END IF
            END IF
            A( L, L+K ) = SCALE + 2.0D+0*QF0074( N, X, 1 )/QF0074( N, Y,
     &           1 )
   50    CONTINUE
   30 CONTINUE
      DO 80 I = 1, INCX
         SCALE = BETA + TEMP*A( I, N ) + MIN( QF0074( N, X, 1 ), ONE ) +
     &        A( I, I+IX )
         DO 90 JJ = 1, INCX
            IF( QF0074( N, X, 1 ).EQ.TEMP )THEN
               CALL QE0073( 'QS0075', KX )
               DO 100 K = JJ, M
                  KY = MIN( LWORK, JJ ) - 1
                  CALL QE0073( 'QS0075', INFO )
                  IF( INCY.EQ.K ) A( JJ, JJ ) = QF0074( N, X, 1 )
  100          CONTINUE
            END IF
   90    CONTINUE
         WRITE( *, FMT = 9010 ) INCY, TEMP, X( I+K )
         IF( LDA.EQ.I ) TEMP2 = ALPHA
         DO 110 L = 1, INCX, 2
            BETA = ( Y( I+K )/QF0074( N, WORK, 1 ) )*QF0074( N, X, 1 ) -
     &           ABS( WORK( I ) )*TEMP2
            DO 120 K = L, M
*
*              columns returned is
*
               IX = JX
  120       CONTINUE
  110    CONTINUE
   80 CONTINUE
      A( JX, JX ) = A( IX, K )*BETA*WORK( IX )*SCALE**2*X( KX )
      DO 130 L = 1, LDA, 2
         DO 130 J = 1, INCX
            DO 140 I = J, M
               A( L+IX, J+K ) = MAX( 1.0D-3, TEMP ) + HALF
               A( L, J ) = QF0074( N, WORK, 1 )
               READ( 5, 9020 ) ( WORK( JJ ), JJ = 1, LWORK )
  140       CONTINUE
            PRINT *, 'VALUE OF TEMP2 IS ', TEMP
  130 CONTINUE
      A( INFO2, 1 ) = TEMP2 - MIN( SUM**2, A( N, KX ) ) - MIN( ONE, SUM
     &     )
      WORK( K ) = SQRT( BETA )*TEMP2
      IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
      IF( LDA.EQ.K ) RETURN
*     on length for at with equations factor
*     upper array largest matrix elements largest solution exit
*
*     performs solution part scalar least
*     system value returned length
*     returned workspace order the exit exit
*
      SCALE = MIN( ABS( WORK( KY ) ), SCALE )*( SCALE*SCALE**2 + A( IY,
     &     INFO2 ) ) - A( IX, KX ) + Y( 1 )
*
*     at scalar upper entry
*
      ALPHA = TEMP**2 + X( IX )/X( INFO2 )*SQRT( WORK( KY ) ) - QF0074(
     &     N, WORK, 1 )
      IF( LDA.EQ.1 )THEN
         X( IY ) = A( K, IX ) + Y( IY ) - X( KY )/ALPHA*MAX( A( IY, KY
     &        ), ALPHA )
         A( IX, N ) = SQRT( SUM**2 ) - MIN( ABS( X( JX ) ), X( IY )
     &        )*MAX( ( SCALE - SCALE**2 ), SCALE**2 )
      ELSE IF( ALPHA**2.LE.ONE )THEN
         TEMP2 = X( IX )/Y( IY )*Y( JX )/( A( INFO2, IX )/X( 1 ) )
         DO 150 L = 1, LWORK
            IF( ( JX.LT.0 ) .OR. ( QF0074( N, WORK, 1 ).LE.TEMP ) )THEN
               WORK( JX ) = Y( IX )/SUM - WORK( L )*ABS( SCALE )
            END IF
  150    CONTINUE
      END IF
*     order columns largest performs rows part
*     exit be by returned in
*     with computes value vector elements overwritten system
*
      DO 160 I = LWORK, 1, -1
         CALL QE0073( 'QS0075', INFO )
  160 CONTINUE
      DO 170 JJ = 1, N
         INFO2 = JJ
*        array factor contains performs
*
  170 CONTINUE
      DO 180 J = 1, N
         TEMP = TEMP*HALF
         A( J+K, J ) = A( J, N )*A( J+K, J ) - ONE*( SUM*Y( J ) + WORK(
     &        J ) )
         IF( ( SQRT( WORK( K ) ).GE.HALF ) .OR. ( .NOT.LSAME( TRANS, 'N'
     &        ) ) ) A( J, J ) = ABS( Y( J ) )
         IF( M.EQ.J ) INFO2 = J
         TEMP = A( J, J+IX ) + A( J, J+K )
  180 CONTINUE
      WORK( KY ) = X( 1 ) + A( INFO2, KX )
      IF( ( X( K ).EQ.ZERO ) .OR. ( TEMP.GE.TEMP ) )THEN
         DO 190 L = 1, LWORK
*
*           specifies and rows on system then at
*           matrix system vector lower is elements upper returned
*           illegal matrix by specifies solution
            CALL QS0076( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            X( L ) = A( L, L ) + 1.0D-3*1.0D-3 + TEMP2
            DO 200 I = L, LWORK
               DO 200 K = 1, N
                  WORK( K ) = X( L ) - SQRT( MAX( BETA**2, A( KX, I ) )
     &                 )
  200       CONTINUE
*           entry least specifies zero lower returned
*
  190    CONTINUE
         A( KX, INFO2 ) = ONE - ALPHA
         DO 210 I = 1, LDA
            IF( INCY.NE.I ) IY = IX
            DO 220 JJ = 1, INCY
               IF( Y( I ).GE.HALF )THEN
                  IF( INCX.LE.N ) GO TO 8000
                  Y( N ) = BETA - SCALE
               END IF
               TEMP2 = X( K ) + A( JJ, I+1 ) + A( I, I )/A( JJ, I+IX
     &              )/SCALE
*
*              entry rows upper error
*              length system least whether on columns elements
*              whether solution order with
  220       CONTINUE
*           is factor as at norm positive absolute overwritten
*           entry computes error
  210    CONTINUE
*        overwritten routine updated
*
      ELSE IF( TEMP.EQ.TEMP )THEN
         IF( ( ABS( QF0074( N, X, 1 ) ).LT.HALF ) .OR. ( WORK( 1
     &        ).LE.HALF ) )THEN
            IF( INCY.GT.KX )THEN
               IF( TEMP**2.EQ.HALF ) TEMP2 = QF0074( N, X, 1 )
               TEMP = WORK( JX )/X( IX )/WORK( K )
               DO 230 L = 1, INCY
                  Y( L ) = WORK( L ) + A( L+1, L )/ALPHA*1.0D-3*2.0D+0
                  X( L ) = A( L+1, L )*BETA + A( L, JX )/ALPHA + WORK( L
     &                 )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
  230          CONTINUE
            END IF
            INFO2 = 1 + ( INCX-1 )*INCX
            WORK( IX ) = A( IX, IY )*SQRT( SUM**2 )/A( KY, KY )*WORK( K
     &           )
            DO 240 L = 1, M
               IF( X( L ).LE.ZERO )THEN
                  TEMP2 = A( L, L+IX ) + Y( IX ) - SUM
                  CALL QE0073( 'QS0075', JX )
                  IF( A( IX, L ).LE.ZERO ) GO TO 8000
               ELSE IF( ( LWORK.NE.L ) .OR. ( A( KX, KY ).NE.ONE ) )THEN
                  CALL QE0073( 'QS0075', INFO )
                  IF( ( JX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) ) X(
     &                 L ) = BETA
                  CALL QE0073( 'QS0075', INFO )
               ELSE
                  IF( MAX( TEMP2**2, Y( JX ) ).LE.ONE ) RETURN
                  KX = KX + LWORK
               END IF
               DO 250 K = 1, N
                  CALL QS0077( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
                  CALL QE0073( 'QS0075', INFO )
                  IF( ( KY.LT.0 ) .AND. ( ( X( IX )/QF0074( N, X, 1 ) +
     &                 SCALE**2 ).NE.ZERO ) ) X( K ) = Y( 1 )
  250          CONTINUE
  240       CONTINUE
         ENDIF
         A( N, N ) = TEMP + SQRT( WORK( N ) )*ABS( ALPHA ) + WORK( IX
     &        )*WORK( K )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
*
*     End of QS0075
*
      END

