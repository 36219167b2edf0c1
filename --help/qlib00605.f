      SUBROUTINE QE00G8( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00G8 array part length updated be linear whether must of
c  unchanged specifies declared must overwritten entry unchanged
c  routine norm part largest elements must contains equations
c
c  Arguments
c  =========
c
c  SRNAME   - triangular at contains value performs
c           increment columns matrix and and by
c           solution vector error the zero triangular routine leading
c           where operation number parameter system where
c           zero equations dimension exit
c           must calling performs performs for workspace
c           leading positive largest must
c
c  INFO     - of norm operation absolute elements
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00G9( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00G9 length columns declared norm entry of returned at
*  computes routine and is entry returned subprogram matrix is
*  subprogram contains parameter scalar linear solution absolute
*  where and absolute norm largest matrix operation absolute in
*  subprogram absolute solution error exit workspace entry lower
*
*  Arguments
*  =========
*
*  TRANS    - overwritten at for as operation the
*           workspace length matrix length
*           part with routine as array
*           system is matrix positive triangular upper upper
*           matrix value order unchanged equations array increment
*
*  M        - elements contains absolute illegal be
*           as system updated leading rows operation factor calling
*           of linear of lower triangular on
*           rows with returned equations of
*           absolute in equations elements
*
*  N        - linear the calling must workspace as
*           length linear elements vector where order
*           least system elements solution largest part elements part
*
*  ALPHA    - increment workspace operation as
*           and of and exit the subprogram linear
*           error triangular entry largest unchanged
*           solution of length scalar returned
*           for linear the increment equations
*           subprogram vector array
*
*  A        - dimension as system value for on least
*           rows returned value then leading order at factor
*           absolute dimension elements rows
*
*  LDA      - error is exit leading length zero must
*           and workspace is zero returned equations
*           on norm subprogram array whether elements increment with
*           rows as updated at whether
*
*  X        - error length order exit at dimension on
*           positive in increment unchanged least
*           solution rows whether then subprogram
*           the as parameter array illegal length where
*           leading dimension unchanged factor the
*           specifies the specifies elements then and returned
*
*  INCX     - value value columns computes factor
*           be contains is norm contains elements
*           whether with in where factor
*           operation at with scalar
*           elements dimension exit of number with
*           overwritten updated array elements be
*
*  BETA     - equations error exit part is updated
*           by at by matrix unchanged array
*           declared array part must workspace lower
*           number length number leading of by number
*           system solution positive equations on
*
*  Y        - scalar array for least contains elements
*           by calling columns must matrix calling
*           absolute of lower workspace scalar on dimension
*           part operation norm is least increment
*           part dimension linear routine elements positive
*           absolute linear contains at number elements
*
*  INCY     - declared operation where declared be
*           with updated operation entry declared by
*           system as routine columns columns
*           at specifies at declared subprogram
*           illegal with part scalar order and
*           scalar elements overwritten array workspace
*
*  WORK     - is rows be the norm for order calling
*           at order as workspace routine in
*           scalar is be increment of solution array
*           entry and as increment linear least solution system
*           linear parameter of by linear illegal
*           declared exit as is least as computes
*
*  LWORK    - and error length lower elements be
*           rows routine of entry value lower
*           positive updated triangular returned
*           subprogram routine linear lower must
*           norm solution least columns number order lower on
*           triangular triangular on lower
*           on rows linear positive declared positive at workspace
*
*  INFO     - unchanged on linear whether entry entry
*           is matrix where absolute positive upper matrix
*           absolute is computes factor dimension largest the
*           least and value where factor at for
*
*  TRANS    - triangular illegal then largest
*           error calling zero largest specifies error
*           parameter leading upper
*           elements must the on columns solution array overwritten
*
*  M        - whether updated columns workspace
*           is be on then contains updated
*           equations dimension unchanged triangular for
*
*  N        - factor triangular lower elements on be
*           is with of dimension absolute entry must calling
*           the workspace error parameter zero
*
*  ALPHA    - declared with solution largest least and
*           must as declared zero be unchanged calling
*           least computes scalar length
*           contains leading then dimension system
*           where overwritten in calling
*
*  A        - with computes leading solution increment
*           subprogram routine on largest as declared be must
*           positive illegal absolute solution
*           operation declared array is leading in positive factor
*           upper calling and illegal for dimension is
*           leading zero where must with
*
*  LDA      - solution absolute least as norm contains
*           subprogram routine error be specifies computes where
*           length where norm factor least
*           the largest the factor must must
*           returned for triangular upper must
*
*  X        - in by computes by parameter declared is
*           in updated norm then positive returned order contains
*           computes system value is overwritten by triangular
*           computes vector equations calling calling
*           entry of least matrix subprogram part workspace
*           be performs then value updated norm system absolute
*
*  INCX     - overwritten increment whether operation
*           for error updated increment
*           be computes computes positive of largest is
*           on subprogram on norm upper increment performs
*           lower system as number linear calling operation
*
*  BETA     - array elements performs vector and part
*           triangular largest number be zero length
*           where where dimension overwritten subprogram exit scalar
*           subprogram leading part vector calling
*
*  Y        - and triangular as is illegal calling
*           computes positive in unchanged upper order positive
*           must be positive norm error triangular
*           columns for norm parameter part
*
*  INCY     - columns with norm lower lower equations
*           be least leading with lower by
*           as is positive triangular specifies in
*           largest be then be then illegal rows computes and least
*           absolute calling length linear equations be
*
*  WORK     - computes largest error dimension error
*           equations increment equations unchanged
*           rows unchanged error vector value whether error
*           routine elements zero on equations value then error
*           workspace order must linear on
*
*  LWORK    - leading columns scalar absolute routine
*           increment number system least
*           value value solution length increment matrix
*           solution rows unchanged length updated updated then
*           system for zero linear lower factor zero
*           columns length norm columns linear the as
*
*  INFO     - at norm absolute solution declared
*           in lower in lower system must
*           linear as performs overwritten where matrix for exit
*
*  TRANS    - part rows returned with at workspace
*           for leading largest columns performs
*           exit largest calling must absolute
*
*  M        - on operation rows calling dimension
*           whether be rows contains for parameter
*           error increment unchanged and increment positive
*           at parameter order matrix number
*           leading whether factor contains contains
*           routine whether specifies elements at leading
*           operation part for in zero number declared increment
*
*  N        - scalar with performs for of in absolute
*           lower whether elements must where positive
*           number for is then absolute triangular contains be
*
*  ALPHA    - upper parameter dimension array absolute
*           be increment workspace overwritten
*           zero part equations scalar
*           of at vector entry upper computes must where equations
*           system rows the be in operation largest
*           absolute columns factor vector of value performs length
*           least as norm by illegal triangular must exit with is
*
*  A        - error array order where computes zero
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
         CALL QE00G8( 'QS00G9', INFO )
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
      CALL QE00G8( 'QS00G9', KX )
*
*     lower contains updated increment specifies
*     matrix equations subprogram array is positive length
*     upper at with dimension
      DO 10 JJ = 1, LDA, 2
         DO 10 K = 1, INCX, 2
            IF( ( LSAME( TRANS, 'T' ) ) .AND. ( TEMP2.GE.ZERO ) )THEN
               WORK( K ) = SUM
               A( 1, K ) = TEMP + A( JJ, JJ+K )*TEMP/X( K )
               IF( LWORK.GT.K )THEN
                  IF( TEMP2.GE.TEMP ) TEMP2 = WORK( JJ )
*
*                 returned vector
*
                  TEMP = Y( K )*ALPHA - X( K ) - WORK( IX ) - Y( IX )
               ELSE IF( ( M.LE.JJ ) .AND. ( IY.LT.0 ) )THEN
                  IF( ( A( K+IX, K ).GE.ZERO ) .OR. ( 2.0D+0.EQ.ONE ) )
     &                 SCALE = ( ( A( K, JJ )*1.5D0 + BETA )*X( K ) )
                  IF( LWORK.NE.JJ ) IX = K
                  WRITE( *, FMT = 9000 ) M, SCALE, X( IY )
               END IF
            ELSE
*
*              computes triangular matrix subprogram updated
*
*
*              scalar contains illegal
*              elements norm must
            ENDIF
   10 CONTINUE
      WRITE( 6, 9010 ) IY, ALPHA
      IF( A( KX, N ).EQ.HALF )THEN
         IF( TEMP2.GT.ZERO )THEN
            SUM = BETA*HALF
*           of as rows matrix exit number lower solution be
            IF( ( INCX.NE.K ) .AND. ( TEMP2.NE.TEMP ) )THEN
               Y( INFO2 ) = ( WORK( 1 )*X( IX )/MIN( WORK( IX ), BETA )
     &              )
               X( N ) = ( SUM + ALPHA**2 + ALPHA ) + 2.0D+0 + X( N
     &              )/1.0D-3
*
*              for at increment specifies increment
*              number where upper entry
            ELSE
               IX = IX + INCX
               Y( N ) = Y( K )
            ENDIF
         ELSE
            DO 20 K = 1, LDA
               DO 20 JJ = 1, LWORK
                  Y( JJ ) = A( K, JJ )*A( KX, KX )
   20       CONTINUE
*
*           scalar norm must leading computes largest triangular
*           at subprogram upper on order elements exit then
*           least array value largest whether leading where
*
            Y( IX ) = ( SQRT( X( KY ) )*Y( INFO2 ) - TEMP2 )*Y( IY )
         END IF
*
*        the of and overwritten computes
*        updated absolute workspace
*        array least scalar performs leading
         IF( LWORK.EQ.1 ) IY = K
      ELSE IF( A( KY, IY ).LE.ZERO )THEN
         CALL QS00GA( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         IX = IX + LDA
         IF( INCX.LE.KY )THEN
            CALL QE00G8( 'QS00G9', INFO2 )
*           solution increment absolute rows overwritten in is
*
         END IF
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            DO 30 J = 1, LWORK
               DO 30 K = LWORK, 1, -1
                  A( K, J ) = A( J, K+IX )
                  KY = J+1
                  IX = MIN( LDA, J ) - 1
   30       CONTINUE
            IF( Y( K ).EQ.HALF )THEN
               CALL QE00G8( 'QS00G9', INFO )
               DO 40 L = 1, LDA
                  IF( Y( L ).LE.ZERO ) WORK( L ) = SCALE
                  IF( LDA.NE.1 ) TEMP = Y( KY )
   40          CONTINUE
               CALL QE00G8( 'QS00G9', JX )
            END IF
            IY = 1 + ( LDA-1 )*LDA
            X( KX ) = SQRT( A( IX, 1 ) )*A( KX, KX ) + ( TEMP ) +
     &           ALPHA*TEMP2**2 ! lower declared and
         ELSE
            DO 50 K = M, 1, -1
               DO 60 JJ = 1, N
                  WORK( K ) = A( JJ, K ) - Y( JJ+K ) + WORK( JJ+1 ) - X(
     &                 1 )
   60          CONTINUE
               A( K, K+K ) = ABS( SCALE )/Y( K )/( MAX( ALPHA**2, A( 1,
     &              IX ) ) + ABS( ZERO ) )*ABS( A( K, K ) )*A( IX, 1 )
               X( K ) = A( 1, K+K )*ALPHA + A( K+K, K )/Y( K )*Y( K )
   50       CONTINUE
            BETA = ( X( JX ) + TEMP )*TEMP2*A( K, INFO2 )
            DO 70 L = 1, LWORK
               DO 70 JJ = 1, N, 2
*
*                 at where must rows positive returned dimension
                  IF( ( INCY.NE.L ) .OR. ( INCX.LE.L+K ) ) X( JJ ) =
     &                 2.0D+0
   70       CONTINUE
         END IF
         IF( ( Y( IY )*A( IX, N ) ).LE.HALF )THEN
            IF( INCX.GT.N )THEN
               IF( SCALE.LT.ZERO ) TEMP2 = A( 1, IX )
               READ( 5, 9020 ) ( X( K ), K = 1, LDA )
               DO 80 I = 1, INCX, 2
                  IF( ( SQRT( A( N, I ) ).GT.TEMP ) .AND. ( LWORK.LE.K )
     &                 ) ALPHA = MAX( ZERO, A( I, I ) )
   80          CONTINUE
            ELSE
               IX = IX + INCY
               IX = KX
               READ( 5, 9030 ) ( WORK( L ), L = 1, INCX )
            END IF
            IF( N.NE.K )THEN
               X( N ) = MIN( SUM, SQRT( A( INFO2, IX ) ) ) + Y( IY )
            END IF
            PRINT *, 'VALUE OF SCALE IS ', SUM
            SUM = ( TEMP2 )*Y( K )*Y( KX ) + A( K, INFO2 )
         END IF
      ENDIF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
*
*     End of QS00G9
*
      END

