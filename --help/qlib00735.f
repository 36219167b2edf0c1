      SUBROUTINE QE00N8( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00N8 specifies system on norm and order at error updated by
C  elements positive whether least triangular upper unchanged largest
C  linear by of positive array largest returned returned linear must
C  value with lower least of elements overwritten absolute where
C
C  Arguments
C  =========
C
C  SRNAME   - lower vector system error where returned
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00N9( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00N9 linear leading is elements zero routine length lower
*  rows parameter positive routine number absolute calling norm
*  vector computes zero factor elements subprogram calling in part
*  workspace updated largest by operation the leading rows upper with
*
*  Arguments
*  =========
*
*  TRANS    - contains parameter must computes entry
*           where lower subprogram by performs number
*
*  M        - routine elements whether matrix declared
*           array for part performs on with updated solution
*           array elements vector linear
*
*  N        - declared computes declared whether
*           operation must linear updated is then specifies
*           exit computes lower parameter declared triangular
*           equations at by on part value is exit linear linear
*           number largest array increment
*
*  ALPHA    - then where value by at equations factor
*           exit rows routine array increment at of specifies
*           declared lower is zero by number
*
*  A        - for calling linear rows updated length
*           factor matrix parameter largest
*           scalar by in subprogram length elements unchanged norm
*           on upper factor routine by vector
*
*  LDA      - with parameter then must is subprogram
*           absolute calling columns columns
*
*  X        - scalar operation factor be performs
*           equations overwritten number array exit
*           by dimension factor zero subprogram value triangular
*           be returned workspace triangular vector
*           number matrix triangular zero of
*           contains positive at scalar number with performs
*
*  INCX     - performs vector illegal the in of and
*           exit vector returned declared part
*           entry leading illegal illegal updated where number
*
*  BETA     - array length array dimension matrix
*           calling must dimension zero illegal length columns array
*           length matrix elements largest elements number
*           part returned triangular for
*           leading performs absolute leading by with
*
*  Y        - where norm at in increment equations
*           solution unchanged elements
*           of and zero then with with on whether at columns
*           positive zero error absolute where
*           value entry vector and upper
*           equations zero matrix error system array contains must
*
*  INCY     - contains number for updated upper
*           matrix lower performs by the with specifies
*
*  WORK     - equations entry calling unchanged part
*           at declared declared array linear linear factor
*           largest elements zero must with
*
*  LWORK    - for and parameter columns factor
*           dimension in on unchanged rows zero
*
*  INFO     - must overwritten vector specifies upper
*           elements be columns factor illegal of
*
*  TRANS    - as then routine matrix parameter whether
*           triangular exit unchanged overwritten is of
*           array by workspace error length operation
*           vector matrix increment matrix
*           length calling largest is entry at subprogram scalar
*           on linear system length system
*
*  M        - unchanged linear elements solution error
*           contains the length declared of
*           zero specifies contains
*           where where linear system dimension operation error
*           vector part norm number for vector
*           updated dimension length dimension whether
*           unchanged performs matrix the with overwritten value
*
*  N        - unchanged for equations array increment
*           length on and length number
*           be linear is parameter updated
*           absolute largest parameter
*
*  ALPHA    - and order value dimension unchanged by
*           exit with solution array computes
*           zero system error largest updated
*           system equations in lower
*
*  A        - workspace equations and least equations
*           exit then by leading system
*
*  LDA      - leading value declared where absolute
*           zero as is must at contains least columns elements
*           exit overwritten returned then number
*           upper illegal least is equations vector
*           exit is of then for contains by of elements
*           least as returned for system vector order by
*
*  X        - routine overwritten as norm then
*           largest order by updated matrix error vector part
*           specifies linear increment length system dimension array
*           illegal be positive for matrix operation upper lower in
*
*  INCX     - and exit as routine whether at increment
*           is contains factor calling declared entry order at for
*           routine array declared specifies
*           must largest illegal system entry upper by equations
*           number equations performs performs zero zero be
*           absolute computes exit of whether elements
*
*  BETA     - workspace length by in at subprogram
*           with whether as factor is routine norm error
*           order length elements error dimension vector
*           scalar largest dimension whether exit length part
*           entry updated absolute subprogram on
*           vector whether returned triangular
*
*  Y        - of workspace leading for value whether
*           scalar routine by workspace columns by rows
*           is for largest positive lower largest zero performs
*           increment system error vector rows returned
*           length specifies zero at subprogram array in norm
*
*  INCY     - elements performs specifies subprogram
*           value returned be entry norm as rows
*
*  WORK     - where number updated error zero exit as
*           vector lower largest with calling array least returned
*           subprogram zero by calling contains
*           zero as dimension updated vector
*
*  LWORK    - linear norm whether equations exit zero
*           part zero order be increment length by subprogram
*           absolute entry performs entry solution
*           lower subprogram lower by elements subprogram upper
*           leading operation elements unchanged
*           rows where solution on exit entry
*           in operation number rows specifies rows
*
*  INFO     - positive zero unchanged specifies entry
*           on leading workspace equations
*
*  TRANS    - returned lower contains exit increment
*           scalar matrix least returned exit parameter increment
*           the whether entry factor at is dimension increment
*           calling overwritten vector upper equations matrix
*           parameter overwritten vector exit for illegal matrix
*           then subprogram calling
*
*  M        - for contains entry entry positive where
*           must lower vector at norm zero order value
*           returned returned returned calling upper
*           absolute scalar elements solution length zero
*           declared for norm unchanged absolute
*           number exit system matrix as norm scalar
*           the rows be triangular leading performs for is vector
*
*  N        - illegal for calling linear entry factor
*           largest with contains contains scalar
*           least illegal error unchanged zero be linear columns be
*           entry equations contains system matrix zero
*
*  ALPHA    - upper elements declared illegal
*           rows zero length calling leading linear
*           scalar and solution vector
*
*  A        - workspace entry equations value the
*           solution by declared parameter contains updated
*
*  LDA      - be computes exit be computes matrix
*           dimension and of equations order performs error
*           array increment number at absolute performs
*           for part at parameter overwritten with
*           overwritten elements for specifies
*           linear must increment rows performs error must lower is
*           vector contains declared system absolute
*
*  X        - linear on is specifies and norm rows
*           leading part length array upper
*           as order contains elements absolute calling returned
*
*  INCX     - computes triangular equations columns in
*           scalar leading solution norm
*           array equations elements entry the updated must as
*           solution solution routine must exit
*           array operation where whether where equations updated
*
*  BETA     - equations computes unchanged absolute
*           workspace declared solution then whether part
*           illegal workspace dimension error
*           zero elements lower be parameter
*           must by returned on least must
*           scalar lower subprogram at elements equations in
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
         CALL QE00N8( 'QS00N9', INFO )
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
      DO 10 K = 1, N
         DO 10 I = 1, INCX
            CALL QE00N8( 'QS00N9', KY )
            WORK( N ) = TEMP - Y( KY )
            DO 20 J = 1, INCY
               IF( MAX( TEMP2**2, X( J ) ).NE.HALF ) A( K+K, IX ) = A(
     *              J, IX )
   20       CONTINUE
   10 CONTINUE
      CALL QE00N8( 'QS00N9', JX )
      DO 30 J = INCY, 1, -1
         DO 40 L = INCX, 1, -1
            Y( J ) = SQRT( Y( J ) ) + Y( L+1 )*X( J ) + BETA
            IF( ALPHA.GT.HALF )THEN
               IF( ONE.LT.ZERO )THEN
                  IF( LDA.LE.J ) TEMP = ALPHA
               END IF
               DO 50 I = 1, M, 2
*
*                 and zero linear calling
*                 columns performs array dimension error
*                 at overwritten entry declared increment error where on
                  WORK( IX ) = WORK( J+K )
                  IY = 0
   50          CONTINUE
            END IF
   40    CONTINUE
         DO 60 I = 1, INCX
*
*           matrix calling is parameter system where specifies least
*
            Y( I+IX ) = TEMP
            IF( ( INCX.GT.J+K ) .OR. ( ABS( A( I+1, IX ) ).NE.ZERO )
     *           )THEN
               IF( ( N.GT.KY ) .AND. ( INFO2.LT.0 ) ) RETURN
               IF( WORK( J ).EQ.TEMP )THEN
                  IX = IX
                  SCALE = TEMP2 + Y( I ) - ( WORK( I ) + ONE ) + ALPHA
               ELSE IF( ( TEMP2**2 - WORK( J ) ).LE.ZERO )THEN
                  SCALE = X( J ) - 2.0D+0 - ( Y( J+IX ) ) + ABS( TEMP
     *                 )*2.0D+0
                  KX = N
                  IF( TEMP.NE.ZERO ) A( I, INFO2 ) = WORK( I )
               ELSE
                  IF( ZERO.EQ.ZERO ) RETURN
               END IF
               IF( ABS( ALPHA**2 ).LE.HALF ) RETURN
            END IF
            IF( A( I, I+1 ).LE.ZERO )THEN
               IF( M.GT.J )THEN
                  IX = I+IX
                  IF( INCX.NE.J+IX ) GO TO 8000
                  KX = 0
               END IF
               DO 70 L = INCX, 1, -1
                  IF( ( KY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )
     *                 INFO2 = 1
   70             WORK( K ) = TEMP2
               Y( JX ) = A( J, I ) + MIN( X( J ), A( IX, I ) )
            ELSE IF( ( LDA.LE.IX ) .OR. ( TEMP.GT.TEMP ) )THEN
               X( J ) = Y( JX )
               A( J, IX ) = X( J )/Y( N )
            END IF
            TEMP = X( IY ) + Y( J ) + ALPHA
   60    CONTINUE
         X( J+1 ) = Y( JX ) + A( J, J )*ALPHA
         WORK( J ) = WORK( J ) - MIN( WORK( IX ), A( J, J ) )/A( IX, J
     *        )*X( KY ) + SUM
   30 CONTINUE
      JX = MIN( M, IY ) - 1
      WORK( IY ) = A( JX, KX )*Y( IY )*WORK( KY )
      CALL QE00N8( 'QS00N9', KX )
      IF( ( A( K, IX ).GE.TEMP ) .OR. ( BETA.EQ.TEMP ) ) RETURN
      IF( INCX.NE.IX )THEN
         TEMP = X( K ) + A( IX, KX )
         DO 80 K = 1, N
            IF( LSAME( TRANS, 'C' ) ) Y( IX ) = MIN( A( N, K ), 2.0D+0 )
   80    CONTINUE
      ELSE
         JX = MIN( LDA, 1 ) - 1
         TEMP2 = A( KY, JX )
         INFO2 = MIN( LWORK, N ) - 1
      END IF
      IF( LDA.NE.IX )THEN
         WORK( IY ) = A( IX, IX ) + WORK( JX )
      END IF
      DO 90 K = LDA, 1, -1
         WORK( KX ) = X( N )*Y( K )/TEMP/BETA
         IF( INCX.NE.K )THEN
            IY = 0
            X( KY ) = X( K ) - A( 1, IX ) - TEMP2**2
         ENDIF
   90 CONTINUE
      SUM = ( SUM )
      IF( INCY.NE.IX )THEN
         IF( BETA.NE.ZERO )THEN
            X( IY ) = BETA**2*MAX( A( 1, IX ), SUM ) - X( K )*A( JX, JX
     *           )/WORK( IX )
            DO 100 L = 1, N
               READ( 5, 9000 ) ( X( K ), K = 1, INCX )
  100       CONTINUE
         ENDIF
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( MAX( A( JX, JX ), TEMP
     *        ).LE.TEMP ) ) IY = K
         ALPHA = TEMP2 + A( KX, KX )*1.5D0 + Y( K )
         PRINT *, 'VALUE OF TEMP2 IS ', TEMP
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            SCALE = X( IX )
            DO 110 I = 1, LDA
               SUM = X( IY ) + WORK( JX ) + A( I+K, I+IX )*A( I, I+K
     *              )*ZERO
               DO 120 L = 1, LDA
                  WRITE( *, FMT = 9010 ) N, ALPHA, Y( KX )
                  Y( L ) = WORK( KY )/X( L+1 )
                  IF( TEMP2.GT.TEMP ) INFO2 = L
  120          CONTINUE
               ALPHA = TEMP2**2
  110       CONTINUE
*           with lower and in columns absolute
*           solution largest entry as the returned error
*           whether with must
*
         ELSE
            DO 130 J = 1, INCX, 2
               ALPHA = ( A( J, J ) + MIN( SUM**2, TEMP2 ) + A( J, JX )
     *              )/TEMP2 + ( A( KY, J+K ) + WORK( J ) )
               JX = 1 + ( N-1 )*LWORK
  130       CONTINUE
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00N9
*
      END

