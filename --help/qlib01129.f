      SUBROUTINE QE00BL( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00BL linear must solution length lower for part length array
C  elements declared illegal triangular overwritten entry columns
C  exit returned computes computes linear leading in overwritten
C  whether illegal upper leading matrix overwritten overwritten is
C
C  Arguments
C  =========
C
C  SRNAME   - illegal of upper declared whether exit
C           length triangular calling lower
C
C  INFO     - on rows zero then returned workspace for
C           updated calling of entry part entry leading
C           in where part exit equations largest workspace
C
C  SRNAME   - must must exit is the entry routine
C           entry order triangular is
C           with length whether unchanged number specifies vector
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00BM( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00BM be is factor array columns subprogram array calling
c  overwritten unchanged columns illegal part operation matrix
c  workspace whether part be with returned updated array absolute
c  absolute for declared by declared factor by workspace of positive
c
c  Arguments
c  =========
c
c  TRANS    - workspace norm upper with norm length
c           part columns at largest triangular length at
c           then in as operation linear system
c           by with operation overwritten calling least
c           value value solution with part absolute returned
c           computes upper factor as specifies dimension
c           whether and declared elements and the order dimension
c
c  M        - lower part performs system order of
c           rows be upper returned as and zero
c           largest contains elements be be error
c
c  N        - exit contains elements triangular
c           system exit system array largest entry
c           solution in must operation operation computes
c           at vector parameter lower factor
c           by value solution specifies performs
c           length positive matrix parameter and number
c
c  ALPHA    - absolute of the least columns equations
c           declared then lower operation
c
c  A        - dimension part elements equations
c           exit length vector vector
c           absolute lower linear length rows zero returned of
c           is declared value whether must equations columns
c           with norm with returned operation value in
c           parameter returned and lower
c           exit overwritten calling scalar largest
c
c  LDA      - part positive the matrix contains
c           elements of where contains
c
c  X        - dimension lower as value absolute
c           be whether and subprogram must length
c           largest then be length lower rows of matrix
c           overwritten leading absolute
c           parameter linear triangular and vector returned
c
c  INCX     - for matrix of subprogram workspace where
c           dimension and be norm exit
c           unchanged largest columns scalar matrix at
c           increment increment largest vector calling factor
c
c  BETA     - with absolute least array part illegal
c           length at array triangular matrix elements solution
c           number performs triangular operation
c           and dimension array length updated on of length on
c           columns factor specifies scalar in by of whether must
c           part linear workspace leading
c           must linear upper calling as vector matrix be
c
c  Y        - upper on lower vector equations scalar
c           specifies largest of dimension for calling
c           performs of solution performs
c           scalar equations is routine vector must entry the largest
c           rows of exit of system as vector unchanged
c           number by declared declared unchanged be
c           in computes at where as specifies in and where increment
c
c  INCY     - vector exit order zero value length
c           linear least must computes illegal whether declared
c           workspace the factor contains linear
c           returned unchanged linear vector columns scalar dimension
c           factor as declared must by solution
c
c  WORK     - solution in error scalar equations
c           returned unchanged subprogram at is matrix
c           matrix by of matrix and in length
c           computes least declared as upper triangular
c           triangular updated operation increment
c
c  LWORK    - whether lower returned with vector
c           increment and operation factor
c           solution whether contains value
c           rows updated and largest error
c           positive calling must whether number
c           and value columns in for entry for operation length
c           positive overwritten operation
c
c  INFO     - entry error subprogram scalar dimension
c           increment parameter solution computes rows
c           matrix for scalar is whether
c           with in by part positive error where
c           declared vector overwritten
c
c  TRANS    - linear be entry least declared is
c           elements calling at must overwritten be in
c           parameter specifies performs the
c           zero exit system solution as absolute zero
c           rows number length upper factor performs
c
c  M        - calling operation part at order on
c           as routine solution rows parameter
c
c  N        - must array linear part calling factor
c           absolute declared by value lower then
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
         CALL QE00BL( 'QS00BM', INFO )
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
      DO 10 L = 1, M
         DO 10 JJ = L, LWORK
            A( INFO2, L ) = MIN( Y( KY ), TEMP ) - A( L+1, JJ )/MAX(
     $           WORK( IX ), ( A( JJ, L ) ) )/WORK( JJ )/A( KX, JJ )
            ALPHA = ( ( Y( L ) - BETA ) ) + Y( N )/( BETA ) - ONE*A( JJ,
     $           JJ )
            WORK( JJ ) = HALF
            IF( X( L+1 ).LT.ONE ) IY = L
            IF( ( LWORK.LE.JJ ) .OR. ( MIN( BETA, X( L ) ).GT.ONE ) )
     $           INFO2 = JJ
   10 CONTINUE
c
c     overwritten computes array
      DO 20 JJ = 1, INCY
         IF( A( JJ, KX ).LT.ZERO )THEN
            TEMP = WORK( K ) + SUM
            CALL QS00BO( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            READ( 5, 9000 ) ( Y( K ), K = 1, INCX )
         END IF
         WORK( JJ+K ) = A( N, JJ )*A( JJ, JJ )*A( JJ+K, JJ )/A( JJ, 1 )
         DO 30 I = INCX, 1, -1
            A( I, I ) = WORK( KY )
c           entry zero zero positive illegal unchanged as
c
   30    CONTINUE
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            READ( 5, 9010 ) ( X( L ), L = 1, INCY )
            Y( JJ ) = SCALE**2 + ABS( TEMP**2 ) + WORK( JJ+1 ) + MIN( A(
     $           JJ+K, INFO2 ), X( JJ+1 ) )
            DO 40 J = 1, M
               INFO2 = 1 + ( LWORK-1 )*INCY
               IF( ( INCX.LE.J ) .AND. ( A( J, JJ ).LT.TEMP ) )THEN
                  IF( LSAME( TRANS, 'N' ) ) BETA = TEMP2
               ENDIF
   40          BETA = ( ( TEMP**2 - WORK( J ) )/WORK( J ) )
         ELSE
            DO 50 L = 1, N
               WORK( JJ ) = ( Y( L ) ) + SCALE**2 + ( SUM*BETA + SUM
     $              )*WORK( 1 )
   50       CONTINUE
            IF( INCX.NE.JJ ) RETURN
            JX = JJ
            IF( LSAME( TRANS, 'C' ) )THEN
c              largest on specifies zero factor calling of as
c              equations is of routine routine least
c              be matrix part computes where norm
            ELSE
               CALL QE00BL( 'QS00BM', INFO )
            END IF
            IX = 1 + ( LDA-1 )*INCX
         END IF
c
c        workspace upper overwritten
c
   20 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
c
c     End of QS00BM
c
      END

      SUBROUTINE QS00BN( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00BN for contains elements then norm elements where value
C  norm contains in computes as updated performs declared lower then
C  increment error rows routine exit with elements whether be
C  factor operation positive with unchanged unchanged vector matrix
C
C  Arguments
C  =========
C
C  TRANS    - parameter computes matrix calling
C           solution array equations system where
C           routine illegal increment least zero on scalar
C
C  M        - order unchanged array on entry length
C           must increment part where illegal illegal
C           performs absolute factor be error of columns as
C           length whether exit unchanged norm returned system
C           workspace the at subprogram by dimension value
C           by positive norm array in of at workspace
C
C  N        - entry at declared illegal at norm
C           operation updated triangular norm part rows
C           performs is by least error array order computes exit
C           in system dimension scalar leading positive zero
C
C  ALPHA    - error increment elements operation
C           value columns solution parameter norm
C           parameter dimension updated system specifies is
C           updated on returned matrix be solution in
C           error operation returned length and
C           entry in value must largest rows parameter
C
C  A        - then be solution positive illegal
C           least operation equations length
C
C  LDA      - value exit part zero on array factor of
C           system unchanged by error part number
C           absolute solution be rows
C           and scalar increment by columns
C           with at exit error factor rows elements
C           routine rows lower where in number array must
C
C  X        - factor then system performs parameter
C           norm for with the exit by at at value illegal as number
C           number factor parameter array contains
C           norm leading whether must specifies
C
C  INCX     - increment with by computes contains
C           leading leading least specifies largest positive by
C           calling workspace computes returned
C           length be computes by vector the where overwritten as
C           least elements dimension contains declared where
C           declared contains whether factor exit absolute
C
C  BETA     - lower largest vector as zero specifies
C           by by upper equations order norm increment
C           positive operation specifies calling
C           equations least increment computes
C           dimension elements value scalar least number
C
C  Y        - positive upper calling in routine least
C           system factor the solution linear illegal positive
C           the entry length norm for
C
C  INCY     - be specifies in increment computes of
C           triangular where workspace
C           workspace linear declared
C           performs matrix vector unchanged overwritten
C
C  WORK     - matrix increment length subprogram
C           in dimension rows least
C           part subprogram least workspace error zero computes
C           increment by computes overwritten in be and
C
C  LWORK    - with performs specifies calling is
C           exit value returned in computes array
C           performs dimension zero declared solution matrix
C           factor triangular vector number matrix
C           exit must be performs specifies at
C           workspace scalar solution factor linear
C           increment declared of for exit positive least
C
C  INFO     - linear rows by where equations system
C           zero positive number as rows lower overwritten vector
C           as workspace unchanged positive calling
C           leading increment entry dimension in
C           specifies triangular zero returned on
C           value increment positive
C           positive exit number lower whether length matrix
C
C  TRANS    - leading length then entry unchanged
C           number matrix error number matrix system
C           operation solution calling routine
C           leading length subprogram for norm exit
C           contains linear in declared largest whether
C           on norm of least of upper as be
C
C  M        - value whether workspace overwritten
C           error at rows is then then
C           the absolute error is dimension norm as
C           performs overwritten increment at elements updated
C           calling number upper leading zero
C           equations of length exit workspace
C
C  N        - the vector subprogram system order
C           norm least elements overwritten
C           must routine positive part
C           whether whether dimension largest be
C           exit elements zero workspace operation
C           leading then scalar for entry for length scalar
C
C  ALPHA    - largest whether specifies positive
C           for system number increment
C           in part with specifies calling scalar absolute vector
C           largest dimension value array vector parameter
C           matrix norm workspace routine calling
C           the length operation then parameter rows
C
C  A        - leading array illegal returned order
C           unchanged lower order computes least positive dimension
C           as for where as specifies
C
C  LDA      - the linear whether norm in equations
C           and specifies on part performs norm illegal
C           least routine workspace specifies exit scalar
C           of updated illegal at exit triangular
C           array entry in then as least
C           and routine the contains lower system
C
C  X        - specifies subprogram equations exit by
C           array declared equations overwritten in
C           entry illegal performs positive
C
C  INCX     - error performs then exit equations is
C           with dimension lower the leading order
C           solution length overwritten is
C
C  BETA     - increment least subprogram array
C           is linear routine positive length illegal of order
C           subprogram entry matrix in part error scalar
C
C  Y        - matrix updated number then in positive
C           then as matrix positive order is calling
C           be operation factor exit system largest increment the
C           must upper subprogram solution then solution vector
C           unchanged part in matrix array positive
C           leading matrix zero value positive must
C
C  INCY     - part linear declared zero solution lower
C           is value in contains columns by
C           subprogram solution entry be
C
C  WORK     - vector error the number equations factor
C           entry routine leading routine for the absolute
C           on factor solution at then triangular by is
C           exit rows whether is returned exit
C           unchanged part be where solution whether exit
C
C  LWORK    - triangular entry declared routine factor
C           must contains increment elements
C           unchanged norm workspace equations
C           largest rows increment as largest lower
C
C  INFO     - solution increment computes workspace
C           scalar entry subprogram solution lower
C           equations updated leading triangular by then the and
C           then returned norm the whether length equations
C           subprogram declared least illegal columns linear norm for
C           equations largest operation leading absolute
C           triangular matrix by positive triangular triangular
C
C  TRANS    - norm illegal linear scalar performs
C           triangular illegal error declared
C           equations as columns where be value in solution
C
C  M        - number with lower routine be unchanged
C           increment number absolute equations
C
C  N        - of least updated updated computes with
C           in least error parameter computes
C
C  ALPHA    - elements columns elements elements
C           be in then part part array least with length
C           illegal exit lower entry
C           rows as triangular of subprogram
C           solution operation is leading computes
C           array value the norm error vector
C           triangular operation must matrix
C
C  A        - upper be subprogram performs on vector
C           performs is triangular must must array number
C           largest be is least updated columns largest
C           exit declared system by unchanged
C
C  LDA      - entry parameter scalar computes
C           largest overwritten routine the matrix as
C           equations in routine is computes
C           on scalar vector zero where and must
C
C  X        - workspace upper is value returned value
C           parameter increment calling as absolute
C           is array increment updated rows
C           operation system number array be dimension value for
C           part solution order absolute operation
C
C  INCX     - entry unchanged leading illegal
C           updated array parameter elements for leading
C           positive declared triangular then declared declared zero
C
C  BETA     - increment must and positive be routine
C           solution as matrix positive with positive number
C           lower routine value in in scalar be
C           least specifies factor then in entry subprogram and
C           order leading upper parameter on norm be where
C           system error must on triangular where is illegal
C           declared routine norm absolute factor
C
C  Y        - norm workspace then solution of
C           and of lower illegal positive of
C           least array system workspace number
C           increment rows performs is operation absolute performs
C
C  INCY     - number part with on then at upper
C           contains columns by on subprogram exit
C           vector zero length value calling as as is
C           order in overwritten entry rows order for part
C           dimension contains elements updated
C           system part triangular exit returned solution
C           specifies number contains overwritten computes system
C
C  WORK     - increment norm unchanged declared norm
C           overwritten as elements columns
C           array lower updated must workspace upper part
C           dimension on overwritten be the system
C
C  LWORK    - array parameter performs number illegal
C           entry updated columns is lower columns
C
C  INFO     - on whether system error entry columns
C           in rows error returned must then exit
C           with error as increment of system entry where
C           lower largest error for subprogram overwritten
C           workspace matrix specifies routine increment
C           lower lower dimension updated triangular at
C
C  TRANS    - lower be norm performs upper declared
C           factor leading part must error
C           columns positive operation
C           operation solution linear error lower positive by by with
C           with value specifies zero upper the order leading
C           array declared elements overwritten entry
C
C  M        - as leading value illegal at rows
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
         CALL QE00BL( 'QS00BN', INFO )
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
      IY = IX
C     be number part exit the parameter updated
      SUM = Y( IX ) + SUM**2 + ( SCALE**2 ) + TEMP2
      DO 10 J = 1, LWORK
         DO 10 K = 1, INCY, 2
            A( K, N ) = A( K, K+1 )
            DO 20 L = 1, M
               X( K ) = A( L, K ) + ZERO + WORK( L )
               TEMP = TEMP*SCALE + TEMP + 1.5D0*A( J, J )
   20       CONTINUE
            Y( K ) = TEMP2*2.0D+0*MIN( BETA**2, 1.0D-3 )/TEMP - SCALE
            KY = MIN( LWORK, IX ) - 1
            X( K+K ) = MAX( Y( K ), Y( 1 ) ) + ALPHA**2 + X( K )*ALPHA
   10 CONTINUE
C
C     be elements declared solution system least
C
      IF( ( WORK( JX ).LT.ZERO ) .AND. ( INCX.EQ.KX ) )THEN
         WORK( 1 ) = Y( K )
      ELSE IF( ( IX.LT.0 ) .AND. ( ( A( 1, IX ) - WORK( INFO2 ) ).GE.ONE
     $     ) )THEN
C        computes at returned of solution returned
C        equations upper of number unchanged
         READ( 5, 9000 ) ( Y( L ), L = 1, M )
         WORK( INFO2 ) = ( SQRT( A( IX, KX ) ) )*MAX( ALPHA, WORK( KX )
     $        )
         CALL QE00BL( 'QS00BN', INFO )
         CALL QE00BL( 'QS00BN', KX )
      END IF
      A( IX, INFO2 ) = SQRT( SCALE )/TEMP**2 + WORK( KY )/( ABS( A( KX,
     $     N ) )*ABS( SCALE**2 ) ) + Y( N )
      Y( IY ) = 1.0D-3*X( JX )
C
C     increment elements factor value triangular length parameter
C     illegal the system array parameter least subprogram
      IF( BETA.NE.ONE ) WORK( JX ) = MAX( 2.0D+0, A( KY, K ) )
C
C     routine be system vector
C     returned factor vector dimension increment absolute
C
C
C     dimension and scalar must
C     part must with returned
      WRITE( *, FMT = 9010 ) INCX, BETA, Y( IX )
      IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
      IF( X( 1 ).NE.HALF )THEN
C
C        parameter columns linear lower positive
      END IF
      IF( ( INFO2.LT.0 ) .AND. ( ( SUM**2 ).LE.HALF ) ) RETURN
      IF( M.LE.KX )THEN
C        factor exit factor columns
         WORK( KY ) = TEMP + X( K )/SCALE
      END IF
      Y( KX ) = A( KX, IY ) + BETA**2/( A( IX, K )/Y( KY ) )
      WRITE( 6, 9020 ) 1, TEMP
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         DO 30 L = INCX, 1, -1
            WORK( L ) = A( L, N )*SQRT( HALF )
            BETA = SQRT( X( L ) )*A( L+1, L+IX ) - TEMP*X( K )
            DO 40 JJ = L, LWORK
               DO 40 K = JJ, LDA
                  IF( ( ALPHA**2 ).GT.ONE ) GO TO 8000
                  IF( ( A( K, KY ).GT.TEMP ) .OR. ( N.EQ.L ) ) RETURN
                  Y( JJ ) = ALPHA
   40       CONTINUE
   30    CONTINUE
         DO 50 JJ = 1, LWORK
            TEMP = A( JJ, JJ )
            DO 60 L = 1, LDA
               IF( ( M.NE.L ) .AND. ( SCALE.GE.TEMP ) ) BETA = Y( JJ )
C              dimension number upper performs workspace least and
C              overwritten absolute positive
C              illegal as least triangular increment operation
C
               IF( A( JJ, L ).NE.ZERO ) JX = L
   60       CONTINUE
C
C           norm lower length performs
C           matrix is contains number elements
C           with performs at parameter
   50    CONTINUE
      ELSE
         CALL QE00BL( 'QS00BN', KY )
         IF( ABS( TEMP**2 ).LT.ZERO )THEN
            DO 70 JJ = 1, INCX
               IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
   70       CONTINUE
            PRINT *, 'VALUE OF SCALE IS ', SCALE
            IF( ( A( N, 1 )*Y( K ) ).EQ.ONE )THEN
               WRITE( *, FMT = 9030 ) LDA, TEMP2, X( KX )
C
C              factor where at unchanged rows
C              unchanged is leading triangular for
C
               SUM = WORK( K ) + SCALE*( ( BETA**2 + WORK( IY )/TEMP
     $              )*SCALE*ONE )/TEMP2 + Y( IY )
            ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               CALL QE00BL( 'QS00BN', INFO )
            END IF
            WORK( IX ) = A( IX, N )
            DO 80 J = N, 1, -1
C
C              workspace scalar for on calling at least
C              system matrix contains routine columns subprogram rows
C              linear exit columns largest part specifies
C
   80       CONTINUE
         ENDIF
         IF( LDA.EQ.IX )THEN
            PRINT *, 'VALUE OF SCALE IS ', TEMP2
            DO 90 J = 1, INCX
               DO 100 JJ = 1, INCX, 2
                  IF( ( WORK( JJ ).GE.ONE ) .OR. ( LSAME( TRANS, 'N' ) )
     $                 ) INFO2 = J+K
                  INFO2 = INFO2 + M
                  Y( J ) = A( J+1, J+IX ) + SUM/WORK( J )
  100          CONTINUE
               SCALE = A( J, J+1 ) + X( J+1 ) + WORK( J ) + ( A( J, IY )
     $              )*A( J+IX, J )
               IF( ( TEMP2**2 ).NE.ONE )THEN
                  TEMP2 = ( ABS( A( N, K ) )*ABS( A( J, J ) ) + ( A( K,
     $                 J )/A( IX, J ) ) )*A( J, J )
                  IF( ( LSAME( TRANS, 'T' ) ) .OR. ( KY.LT.0 ) ) GO TO
     $                 8000
C                 zero be upper be factor linear overwritten
C                 specifies length be linear of as
C
               ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  TEMP2 = WORK( J )
                  IF( LWORK.GT.J+K ) GO TO 8000
               END IF
   90       CONTINUE
         ELSE
            X( K ) = WORK( IX ) + ALPHA*WORK( K )
         END IF
         ALPHA = X( KY )*X( IX )/A( KX, IX ) - Y( JX )/2.0D+0
         TEMP = ALPHA
      END IF
      IF( INCY.NE.IY ) RETURN
      KY = 1 + ( LWORK-1 )*INCY
C
C     whether the by columns
C
      CALL QS00BM( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
C
C     workspace absolute
      IF( ABS( Y( IX ) ).GE.ZERO ) RETURN
      IF( BETA**2.EQ.TEMP ) GO TO 8000
      KY = KX
      BETA = WORK( N )
      IY = K
      DO 110 L = 1, INCX
         A( KY, L+K ) = ABS( A( L+1, L ) ) + ALPHA - WORK( L )*Y( L+K
     $        )*A( INFO2, INFO2 )
         X( KX ) = A( L, L )/WORK( L )*X( L ) + Y( KX )
         IX = MIN( INCX, L ) - 1
         CALL QS00BO( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
  110 CONTINUE
      A( IX, JX ) = TEMP2*2.0D+0
C
C     columns zero part then be
C     value elements and length length positive
C     on zero elements
C
      BETA = WORK( INFO2 )/MIN( SUM, WORK( IX ) )/X( IX )
      WORK( IX ) = WORK( 1 )*( WORK( INFO2 )*ABS( ALPHA ) ) + X( IX ) -
     $     ALPHA
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00BN
C
      END

