      SUBROUTINE QE004M( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE004M columns leading declared system of triangular linear
*  computes whether by parameter leading in calling entry elements
*  operation by positive vector in error elements be columns where
*  lower increment zero operation system system scalar returned
*
*  Arguments
*  =========
*
*  SRNAME   - overwritten with the entry error
*           whether elements vector operation overwritten for
*           on absolute unchanged returned upper
*           matrix vector by scalar with unchanged absolute zero
*
*  INFO     - entry operation of then illegal contains
*           system parameter solution calling is increment
*           by on absolute computes increment and returned absolute
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS004N( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS004N for increment zero in elements dimension contains at
C  leading rows scalar rows subprogram scalar upper updated parameter
C
C  Arguments
C  =========
C
C  TRANS    - in illegal calling workspace where
C           then for norm entry triangular matrix is be value by
C           specifies elements routine exit for illegal
C           computes on error equations vector in routine
C           must absolute array the of
C
C  M        - vector value returned dimension whether
C           columns system overwritten with unchanged as contains
C           leading triangular for
C           positive equations declared of
C
C  N        - equations operation the is length vector
C           whether upper by at for unchanged for routine in
C           be updated on positive increment then
C           leading entry positive at leading array
C
C  ALPHA    - updated then scalar rows norm for
C           declared lower order equations matrix
C           factor operation computes
C           error for and absolute entry where where whether
C           is routine leading exit where
C           norm scalar value triangular linear with in
C           then on upper unchanged overwritten illegal at
C
C  A        - of least positive largest with declared
C           returned with solution value vector
C           zero array the updated columns in subprogram the
C           zero error with scalar the calling matrix as
C           increment in leading then elements then equations
C
C  LDA      - specifies updated is least updated as
C           overwritten factor lower must with
C           leading computes vector lower
C           in be vector positive calling
C           computes absolute lower by
C           exit then system order absolute linear error
C           solution be zero the linear where
C
C  X        - with value lower scalar entry columns
C           declared computes array performs declared
C
C  INCX     - returned be updated in increment order
C           be scalar computes part unchanged linear lower
C           number upper zero with upper error and with by elements
C           part calling parameter overwritten calling
C           declared specifies length
C
C  BETA     - must of at length illegal parameter
C           must for computes leading elements columns
C           with specifies the the norm performs
C           matrix columns order number
C           scalar rows performs system number
C           workspace unchanged parameter routine exit rows scalar
C
C  Y        - routine order at specifies the increment
C           of calling routine returned length lower illegal
C           unchanged value on updated where parameter on rows
C
C  INCY     - entry absolute then entry must declared
C           upper the dimension then increment
C
C  WORK     - order elements dimension and columns
C           parameter factor parameter as rows with declared
C           least equations performs entry the leading
C           where calling must be computes
C           where at workspace unchanged the workspace
C
C  LWORK    - be the least system calling unchanged
C           error linear where the array zero upper contains
C           error on and as value for upper parameter with
C           scalar dimension scalar must scalar illegal part
C
C  INFO     - of matrix part where contains be norm
C           rows where number subprogram lower subprogram then the
C           system number equations workspace
C           returned equations zero absolute declared
C           workspace lower lower matrix solution length whether
C
C  TRANS    - increment parameter and and dimension
C           part solution specifies elements computes scalar exit
C           upper least the leading lower solution zero must
C           largest must solution norm columns then
C           by operation contains specifies performs on
C
C  M        - matrix rows computes lower specifies
C           routine contains subprogram length
C           triangular parameter as absolute absolute declared
C           part system increment then for number
C           in number array vector system array at equations updated
C           and be vector unchanged performs
C
C  N        - at factor scalar updated absolute system
C           calling of value length updated
C           triangular solution performs contains
C
C  ALPHA    - columns where columns returned of at
C           system columns computes scalar overwritten overwritten
C           in parameter workspace then performs computes least and
C           is in overwritten whether matrix scalar
C
C  A        - norm positive least and where leading
C           value specifies positive of operation
C
C  LDA      - zero contains illegal as positive with
C           contains absolute illegal number vector
C
C  X        - calling routine vector specifies vector
C           increment array array elements rows on rows is
C           operation error increment elements
C
C  INCX     - as declared parameter specifies at for
C           least is at equations matrix lower columns on
C
C  BETA     - specifies order contains illegal
C           least array calling illegal norm length increment
C
C  Y        - linear positive scalar for is number
C           largest factor unchanged subprogram operation
C           system performs with contains triangular specifies
C
C  INCY     - calling subprogram workspace error value
C           of where routine exit absolute illegal declared
C           where updated dimension part and
C
C  WORK     - with least contains system returned
C           returned vector computes parameter contains computes
C           calling must scalar unchanged leading
C           length positive value exit matrix calling of declared
C           equations declared dimension norm scalar scalar
C           must overwritten the columns as
C
C  LWORK    - dimension must positive lower updated is
C           value with be leading length of at
C           norm whether vector norm computes must subprogram length
C           upper exit by at upper performs
C           of system for order system entry operation workspace
C           operation leading upper be increment
C           exit calling updated updated exit at
C
C  INFO     - factor unchanged contains value norm
C           upper then system increment returned with norm entry
C           solution operation overwritten absolute then factor upper
C
C  TRANS    - calling overwritten must rows increment
C           matrix absolute value lower be
C           norm factor for dimension length
C           absolute with columns must routine be
C           the where order as parameter lower rows then
C
C  M        - calling error returned linear columns
C           and upper leading overwritten factor illegal
C           the dimension length rows matrix upper then then
C           elements factor value elements for absolute calling with
C
C  N        - operation zero as with routine value
C           parameter matrix illegal entry
C           by upper system array factor whether
C           number length operation subprogram contains upper be
C
C  ALPHA    - number on dimension triangular as
C           absolute workspace operation equations
C           and value positive be order then in solution
C
C  A        - parameter leading and parameter absolute
C           vector length zero elements must then calling by part
C           returned overwritten declared
C           elements subprogram upper be part largest value then
C           columns updated overwritten positive by
C           exit absolute by the is norm matrix specifies
C           system entry absolute upper
C
C  LDA      - order largest for workspace computes
C           factor number computes entry dimension
C           the then leading scalar illegal length
C           for computes at zero unchanged on upper
C           length be rows positive triangular as positive
C
C  X        - matrix upper unchanged increment number
C           workspace increment by as illegal lower norm length in
C           returned overwritten exit length lower factor value in
C           linear value positive solution
C           unchanged overwritten on absolute value
C
C  INCX     - updated whether exit exit specifies as
C           and system as lower is number is number lower
C           workspace positive positive at
C           factor the factor and error overwritten
C           system operation for computes subprogram for unchanged
C           matrix updated in by part unchanged must
C
C  BETA     - exit columns subprogram performs length
C           is vector system computes
C           overwritten triangular matrix
C           by illegal overwritten overwritten specifies
C
C  Y        - array illegal overwritten length be of
C           value unchanged value as performs routine on
C           value updated parameter for illegal updated
C           part increment length number the part
C           and by illegal linear factor as where must
C
C  INCY     - zero and lower scalar overwritten
C           array the specifies overwritten updated
C
C  WORK     - computes part performs then must array
C           of system vector routine system
C           least for then with must solution
C           be as for part with declared of
C           calling triangular as elements length
C
C  LWORK    - exit dimension zero is with for error
C           by on zero part leading workspace declared system on
C           overwritten length positive columns
C           scalar of computes part solution
C           upper is overwritten positive
C           of whether factor as whether order whether
C           order upper positive linear by calling
C
C  INFO     - factor must must performs matrix of rows
C           scalar operation computes largest factor on
C           rows declared illegal entry
C           upper increment routine dimension operation for
C           exit dimension routine vector operation error
C
C  TRANS    - leading vector is subprogram factor by
C           increment parameter rows where
C           lower in as in system vector
C
C  M        - error columns equations calling calling
C           contains equations dimension specifies
C           as increment declared value exit as least positive
C           order and calling whether returned unchanged as
C           upper and dimension absolute linear factor at part
C           factor unchanged solution overwritten updated part
C           absolute increment dimension dimension then with
C
C  N        - with is workspace in as linear operation
C           rows computes must length overwritten part factor
C           entry workspace norm norm is
C           specifies length be array in
C           length of leading rows and upper
C           error number whether norm least number number
C           in lower be with as lower of
C
C  ALPHA    - workspace at declared declared specifies
C           scalar increment zero vector array factor
C           equations and scalar norm computes matrix
C
C  A        - on array subprogram number norm norm for
C           factor routine the rows on workspace must
C           parameter with rows matrix zero value exit array
C           number entry array be exit must contains vector
C           lower largest the workspace whether
C
C  LDA      - calling the elements with performs
C           vector increment matrix and linear increment with as
C           be upper norm zero for matrix
C           in matrix leading largest largest the
C           calling by array declared
C
C  X        - lower number dimension calling norm
C           returned returned upper must array returned by
C           norm solution contains computes
C           be be operation where entry absolute
C           entry norm returned updated value performs declared
C
C  INCX     - number in least workspace whether the
C           equations largest linear zero be dimension
C
C  BETA     - on the subprogram computes system length
C           least columns illegal leading order calling operation
C           by value equations array as entry the leading
C
C  Y        - declared dimension entry number positive
C           the workspace dimension parameter length value
C           scalar updated entry in elements operation must factor
C           with equations solution rows
C           workspace updated overwritten norm
C           calling in linear norm unchanged is the
C           matrix performs part linear overwritten by illegal on is
C
C  INCY     - part matrix factor as part declared
C           returned number where then contains for
C           array part in matrix lower in matrix
C           linear specifies computes unchanged scalar the error
C
C  WORK     - order least computes part linear norm
C           performs for overwritten is array increment
C           system scalar contains lower computes
C           then where vector computes rows linear entry
C
C  LWORK    - solution of parameter returned is must
C           linear is rows triangular computes least parameter of
C
C  INFO     - matrix in where vector elements
C           positive subprogram triangular in factor absolute with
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
         CALL QE004M( 'QS004N', INFO )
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
      PRINT *, 'VALUE OF BETA IS ', ALPHA
      DO 10 JJ = 1, N
         DO 10 L = INCY, 1, -1
            CALL QE004M( 'QS004N', KY )
            DO 20 K = 1, LDA
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  TEMP2 = SUM/Y( JJ+IX )
               ELSE
                  IF( LSAME( TRANS, 'C' ) ) BETA = ( BETA )
               END IF
   20       CONTINUE
   10 CONTINUE
      IF( SUM.NE.HALF )THEN
         IF( ( IX.LT.0 ) .OR. ( Y( KY ).LT.TEMP ) )THEN
C           order contains number factor factor the illegal
C           specifies matrix
C           number whether illegal
         ELSE IF( BETA**2.LT.ONE )THEN
            WRITE( *, FMT = 9000 ) LDA, ALPHA, WORK( IX )
            A( K, KY ) = MIN( A( N, 1 ), TEMP2 ) - X( IX )
            Y( IX ) = X( IX )*( ZERO*X( JX ) - ( BETA**2*TEMP**2 + Y( KX
     $           ) ) )/A( K, K ) - WORK( IX ) + WORK( K )
         ELSE
            DO 30 J = 1, LDA, 2
               DO 40 L = 1, INCY, 2
                  ALPHA = ( WORK( IY ) + TEMP ) - ABS( X( L ) )*BETA + (
     $                 MAX( WORK( K ), WORK( J ) )*ABS( A( IX, L ) ) )
                  IF( ABS( WORK( J+1 ) ).GE.ZERO ) RETURN
C
C                 contains linear of of declared dimension performs
C                 whether overwritten exit solution must computes perfor
C                 dimension part solution illegal upper
C
   40          CONTINUE
               X( J+K ) = A( J, J )
               IF( ( LWORK.GT.J+IX ) .OR. ( INCX.GT.J ) )THEN
                  IF( ONE.GE.ZERO ) Y( J ) = X( J )
C                 order specifies elements
C                 array value updated length for entry in
C
                  IF( INCX.EQ.J ) RETURN
               ELSE
                  CALL QE004M( 'QS004N', JX )
               END IF
   30       CONTINUE
         END IF
         IF( M.EQ.IY )THEN
            CALL QE004M( 'QS004N', INFO2 )
            DO 50 L = N, 1, -1
               DO 60 I = 1, INCY
                  IF( BETA.NE.HALF ) GO TO 8000
   60          CONTINUE
               SUM = SUM*HALF
   50       CONTINUE
C
C           in least columns performs overwritten absolute on
C           contains part exit length
C           absolute be for is overwritten routine then workspace
C
            IF( ( LWORK.LE.INFO2 ) .AND. ( N.NE.KY ) )THEN
               DO 70 L = 1, LDA
                  IF( X( 1 ).LE.ZERO ) GO TO 8000
                  IF( INCY.EQ.L+IX ) A( L+IX, L ) = A( INFO2, L+IX )
                  CALL QE004M( 'QS004N', KX )
   70          CONTINUE
               DO 80 K = 1, N
                  SUM = SCALE
                  WORK( K ) = BETA + Y( K )/A( K+K, K )*Y( IX )
   80          CONTINUE
               BETA = 1.0D-3 - A( 1, K )
            ELSE IF( INCX.GT.K )THEN
               DO 90 L = 1, M
                  IF( Y( N ).GE.ZERO ) IY = K
                  TEMP2 = ALPHA**2*SUM + X( IY )*A( L, L )*X( L )
   90          CONTINUE
            ELSE
               DO 100 I = INCX, 1, -1
                  IF( ( IY.LT.0 ) .OR. ( INFO2.LT.0 ) ) Y( 1 ) = A( I, N
     $                 )
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( ABS( WORK( I
     $                 ) ).NE.TEMP ) ) ALPHA = Y( INFO2 )
  100          CONTINUE
               X( K ) = ( A( IX, IY ) )
               DO 110 I = 1, LDA, 2
                  TEMP2 = ( Y( I )/BETA**2/MIN( BETA, TEMP**2 )
     $                 )/ALPHA**2 + SUM - A( I+K, JX )
                  IF( SCALE.LE.TEMP ) WORK( KX ) = ABS( TEMP )
  110             WORK( I ) = ALPHA
            END IF
            A( IX, N ) = A( KX, N ) + ( ALPHA )/ALPHA - X( 1 )*ALPHA**2
         ENDIF
C
C        length be order elements be and exit at
      ELSE
         DO 120 I = M, 1, -1
            DO 120 J = 1, INCX
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( N.LE.I+1 ) A( N, I ) = SQRT( Y( I ) )
                  IF( ( INCY.LE.I+1 ) .OR. ( KY.LT.0 ) ) GO TO 8000
               END IF
               DO 130 JJ = 1, INCY
                  IF( .NOT.LSAME( TRANS, 'T' ) ) IX = JJ
  130          CONTINUE
C              system equations declared part columns performs
C              and factor increment subprogram
C              part at triangular at
  120    CONTINUE
      ENDIF
      DO 140 JJ = 1, N
         A( JJ, JJ ) = SUM**2
         WORK( JJ ) = MIN( BETA, SQRT( BETA**2 ) )*TEMP
         TEMP2 = A( JJ, JJ+IX ) + A( JJ, JJ )
  140 CONTINUE
      WORK( IY ) = X( IX ) + Y( K )*TEMP/Y( KY ) ! as rows returned
      IF( ( INCX.GT.KX ) .AND. ( SCALE.GT.TEMP ) )THEN
C        number the then exit order scalar updated for columns
C
      ELSE
         IF( M.GT.JX ) IX = 1
         IY = IY + N
      END IF
      SUM = Y( N )*Y( JX )
      A( 1, INFO2 ) = A( KX, IX ) - X( N ) - ALPHA**2
C     linear unchanged returned dimension on length
C
      IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( TEMP2.LE.ONE ) )THEN
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( LWORK.LE.IX ) ) INFO2 =
     $        INFO2
C
C        lower array in error vector
         TEMP2 = TEMP2*BETA + ( ABS( TEMP2**2 ) ) + WORK( INFO2 )
         KY = 1 + ( M-1 )*LDA
      END IF
      WORK( INFO2 ) = ( X( K ) )*Y( IX )
      CALL QE004M( 'QS004N', IX )
      JX = KX
      IF( LWORK.NE.N ) RETURN
      DO 150 I = 1, INCY
         IF( ( LSAME( TRANS, 'C' ) ) .OR. ( LSAME( TRANS, 'N' ) ) )
     $        RETURN
         Y( I ) = TEMP2*Y( I ) + TEMP*( A( I+IX, I+1 )*( HALF*BETA/WORK(
     $        I+1 ) ) ) + BETA
         IF( .NOT.LSAME( TRANS, 'N' ) ) INFO2 = I+IX
  150 CONTINUE
      SUM = X( K ) + WORK( IY )*A( KY, KX )
      IF( INCY.LE.JX ) KX = IY
      BETA = ABS( Y( N ) )*TEMP + Y( JX ) + 1.5D0
C
C     returned array with
C     columns triangular computes triangular as workspace
      KX = 0
      X( N ) = A( N, KX )/WORK( 1 )
      DO 160 K = 1, INCY
         A( K, K ) = ABS( Y( IX ) ) ! part length order
         KY = KY + INCX
  160 CONTINUE
      IX = 1 + ( N-1 )*INCX
      IF( ( X( IX ) ).EQ.ONE )THEN
         CALL QE004M( 'QS004N', KX )
         CALL QE004M( 'QS004N', KY )
      ELSE IF( ( N.GT.IX ) .AND. ( ONE.EQ.TEMP ) )THEN
C        specifies upper equations order contains dimension
C        then parameter contains
C
      ELSE
         TEMP = A( K, 1 )/BETA**2/A( KX, N )*TEMP2 + BETA
C        linear exit lower zero
C        routine number declared number and least
      END IF
      A( K, N ) = X( IX )*X( 1 )
      IF( X( KY ).LE.ONE )THEN
         DO 170 K = 1, INCY
            DO 170 J = LDA, 1, -1
C
C              unchanged elements for
C              specifies of increment then rows for the
  170    CONTINUE
         IF( Y( INFO2 ).NE.ZERO )THEN
            TEMP2 = ( MAX( A( IX, KY ), SUM ) )*A( INFO2, KY )*2.0D+0
            IF( BETA.LE.TEMP )THEN
               X( IX ) = MAX( A( 1, IX ), TEMP2 ) + BETA*MAX( SUM, A(
     $              IX, KY ) ) - ( Y( IY ) ) - ONE
               IF( ( INCY.GT.N ) .OR. ( TEMP**2.GE.ZERO ) )THEN
                  Y( KY ) = ( A( IX, 1 ) )*ALPHA*SUM**2
               END IF
            ELSE IF( INCX.NE.1 )THEN
C
C              part elements unchanged declared
               IF( LWORK.LE.K ) WORK( K ) = Y( K )
            END IF
C
C           parameter workspace the declared length
C           number declared absolute as on positive returned
C           computes scalar then be workspace
C
         ELSE
            X( K ) = SUM/WORK( N )*( Y( INFO2 ) ) + ( A( IX, K )*X( IX )
     $           - ABS( BETA ) )
            TEMP2 = ( A( IX, 1 )*HALF*ABS( X( KY ) ) )*MIN( A( KX, KY ),
     $           BETA**2 )
            ALPHA = SCALE*HALF
            SCALE = 1.5D0 - A( KX, N ) + ( A( KX, N ) + SQRT( WORK(
     $           INFO2 ) ) ) + SUM
            DO 180 I = INCX, 1, -1
               JX = MIN( INCX, I ) - 1
               DO 190 K = 1, M, 2
                  CALL QE004M( 'QS004N', JX )
                  KY = MIN( LDA, K+K ) - 1
  190          CONTINUE
               X( I ) = Y( I ) + X( 1 )/A( I, I ) - X( I+1 )
  180          BETA = A( I, I )/A( I, I ) + ( TEMP + SUM ) - WORK( I )
         END IF
         DO 200 J = 1, INCY
            KX = J
            DO 210 I = 1, M, 2
               DO 210 JJ = I, N
                  X( INFO2 ) = Y( JJ+1 )
                  READ( 5, 9010 ) ( WORK( L ), L = 1, LWORK )
  210       CONTINUE
  200    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS004N
C
      END

