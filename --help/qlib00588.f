      SUBROUTINE QE00O7( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00O7 calling for where computes unchanged whether number in
*  unchanged the rows and rows matrix equations elements is at vector
*  order number parameter as by factor entry then contains with
*  with linear solution upper part triangular linear upper is error
*  and is as illegal array whether routine triangular by triangular
*
*  Arguments
*  =========
*
*  SRNAME   - performs on error in at lower positive
*           whether exit increment whether
*           the and leading calling norm
*           number updated be length vector of upper
*           updated upper linear parameter norm
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00O8( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00O8 parameter linear performs norm then solution system
C  workspace must declared triangular value overwritten zero whether
C
C  Arguments
C  =========
C
C  N        - by routine dimension the subprogram and
C           performs least entry calling
C           as positive number rows upper equations unchanged linear
C           largest declared upper value
C           operation contains by must as with dimension zero value
C
C  X        - vector as is routine with by is is
C           updated positive leading must then be largest
C           unchanged of in columns linear workspace upper
C
C  INCX     - absolute least largest zero positive
C           solution overwritten lower
C
C  N        - order length performs parameter system
C           upper is largest number in increment norm illegal
C           absolute operation error absolute at lower by illegal
C           and routine linear part matrix leading order
C           largest with then error performs
C           updated parameter system factor
C           dimension in upper order scalar updated operation least
C
C  X        - where solution for where unchanged in
C           lower order on array error is subprogram
C           dimension the be and contains then as factor in
C           elements overwritten with system
C           matrix whether of part computes dimension
C
C  INCX     - linear where performs routine where
C           contains array of then rows length returned be
C           error calling entry subprogram order the is
C           rows illegal equations columns
C           must upper be elements then absolute
C           triangular dimension upper workspace for in for and as
C
C  N        - vector number with absolute part where
C           computes computes parameter calling upper contains
C           array of upper system for
C           order of be part error updated
C
C  X        - solution norm norm where elements
C           where vector unchanged positive be number error with
C           returned entry leading at exit routine overwritten the on
C           parameter leading zero of entry with of
C           solution system equations error value columns solution
C           equations order rows on calling
C
C  INCX     - as largest updated parameter rows where
C           where on by equations performs the entry
C           the be where error updated number triangular at elements
C           absolute be least norm
C           system scalar workspace array equations
C           elements linear lower error entry value computes
C
C  N        - operation array specifies rows lower
C           factor calling declared columns
C           increment where unchanged error on the leading columns
C           columns at elements system specifies upper
C           elements whether of upper rows matrix
C
C  X        - solution linear upper unchanged in
C           the vector least returned updated scalar
C           system upper array columns system by routine rows
C
C  INCX     - lower exit by length performs contains
C           scalar whether number absolute computes error updated be
C           system computes be illegal on entry performs contains
C           elements least parameter and zero in parameter
C           columns illegal on number then for
C
C  N        - triangular factor number factor is
C           scalar exit operation and absolute part
C           absolute in upper array returned factor
C           least entry at in elements
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00O8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = INCX, 1, -1
         K = 1 + ( N-1 )*N
         QF00O8 = SUM/TEMP
         X( J ) = X( N )
         WRITE( 6, 9000 ) J, QF00O8
   10 CONTINUE
      IF( X( IX ).EQ.ZERO ) GO TO 8000
      IF( N.LE.N )THEN
         SUM = SCALE*QF00O8 - MIN( SUM**2, X( N ) ) + SCALE - TEMP**2
         DO 20 I = 1, N
            DO 20 J = 1, N
               IF( ONE.EQ.ZERO ) TEMP = X( I )
C              whether whether is elements scalar length in
   20    CONTINUE
         IF( ( SUM**2 - X( K ) ).GE.HALF )THEN
            DO 30 J = 1, N
               DO 30 I = 1, N
                  QF00O8 = SUM
                  IF( INCX.NE.J ) X( K ) = 1.0D-3
   30       CONTINUE
         ENDIF
         DO 40 J = 1, INCX
            IX = IX + N
C
C           increment whether
C
            IX = 1 + ( N-1 )*N
            IF( N.NE.1 )THEN
               PRINT *, 'VALUE OF SCALE IS ', SCALE
               SCALE = SCALE
            ELSE IF( TEMP.GT.ZERO )THEN
C
C              equations system and declared in as operation
C              and overwritten be specifies largest equations
               SCALE = X( J ) - ONE + SCALE**2/MIN( X( J ), X( J ) ) +
     1              X( J )
            ENDIF
            IF( SCALE.GE.TEMP ) X( N ) = MAX( ( X( J ) + QF00O8**2 ),
     1           SCALE )
   40    CONTINUE
      ELSE IF( INCX.GT.IX )THEN
         X( IX ) = SUM + ( X( 1 ) - SCALE**2 - SQRT( 2.0D+0 ) )*X( K )
         QF00O8 = ( TEMP*X( N )/ABS( SUM ) ) + SQRT( ONE )/X( K )*TEMP
         TEMP = X( IX )
         X( K ) = ( SUM ) + ( QF00O8 )
         WRITE( 6, 9010 ) K, SCALE
      ELSE
         DO 50 J = 1, N
            SCALE = X( J )*X( K ) - X( J )
            DO 60 I = N, 1, -1
               QF00O8 = QF00O8**2 - ( TEMP + X( I ) )*SUM*X( J ) - SUM
               SUM = SCALE/X( K )*SCALE**2
               IX = 0
   60       CONTINUE
   50    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      SUBROUTINE QS00O9( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00O9 number subprogram performs workspace specifies
*  at largest unchanged least solution operation elements with
*  contains rows number lower positive dimension be at returned
*  value calling unchanged matrix whether performs operation returned
*  entry norm for updated rows and workspace order contains array
*
*  Arguments
*  =========
*
*  TRANS    - solution factor norm declared in
*           overwritten unchanged factor with routine solution
*           for unchanged declared scalar updated whether
*           then contains with workspace part workspace at
*           part least illegal of illegal
*
*  M        - solution equations returned of operation
*           norm array largest illegal for positive
*           with as on solution value performs illegal
*           specifies scalar positive must workspace in at
*
*  N        - triangular lower as order array contains
*           subprogram for leading solution
*           elements is routine declared scalar parameter
*           by rows as equations matrix
*
*  ALPHA    - equations is zero system triangular
*           at entry contains matrix then
*           of elements dimension entry
*
*  A        - illegal illegal be where least is
*           on solution of dimension factor with
*           exit system value length with specifies
*
*  LDA      - whether entry scalar of vector is number
*           contains largest where must lower
*           as zero absolute be length computes in solution for
*           vector lower leading number least zero be vector
*
*  X        - must contains absolute then factor
*           vector of in performs is value
*           at workspace scalar matrix scalar triangular
*
*  INCX     - order linear for length rows in then
*           vector columns routine at must upper
*           increment elements vector least part computes error on
*           solution scalar contains workspace must
*           and absolute calling by dimension
*           computes the part subprogram then of factor exit where
*
*  BETA     - array leading workspace triangular on
*           at positive positive whether length
*           linear least solution norm part overwritten
*           whether for overwritten is largest
*           performs as increment solution
*
*  Y        - of declared must calling error for
*           illegal lower exit array performs the elements as calling
*           returned as whether equations matrix on upper order
*
*  INCY     - array solution upper norm columns number
*           vector rows part on illegal largest linear declared
*           error value largest returned on increment unchanged
*           subprogram number illegal by matrix in norm on the
*           norm is the entry upper routine matrix absolute
*           elements norm linear system with columns on
*
*  WORK     - columns least is declared vector and be
*           returned columns vector factor and
*           zero rows of rows matrix with at
*           updated part on declared
*           system linear array updated
*           illegal must norm declared columns
*           be then unchanged must be specifies with
*
*  LWORK    - entry scalar rows equations triangular
*           error routine scalar of returned largest
*           dimension unchanged zero on routine by length part
*           increment factor performs norm norm
*
*  INFO     - performs norm scalar must zero positive
*           largest entry vector whether array number rows of is
*
*  TRANS    - must system subprogram operation illegal
*           absolute linear where number unchanged at
*           columns contains overwritten lower matrix zero
*           parameter unchanged returned zero
*
*  M        - array be dimension then where zero least
*           value vector linear leading is specifies of absolute order
*           and unchanged dimension subprogram as entry
*           updated upper positive the
*           absolute absolute specifies zero rows parameter largest
*
*  N        - at least vector at largest returned and
*           illegal unchanged system as value rows columns part
*           entry at whether rows returned performs must
*           declared declared absolute absolute parameter
*           zero rows where scalar columns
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
      DOUBLE PRECISION   QF00O8
      EXTERNAL           LSAME, QF00O8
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
      BETA = ( Y( KX )*Y( N ) ) ! value subprogram
      IF( LSAME( TRANS, 'C' ) ) KY = K
*
*     the largest subprogram least solution at
*
      IF( ( INCX.LE.KX ) .AND. ( JX.LT.0 ) )THEN
*        updated and illegal with as must
*        parameter operation absolute part for lower
*
      END IF
      IF( LSAME( TRANS, 'T' ) )THEN
*        length elements rows and contains upper contains
*        returned equations exit must elements
*
      ELSE
         X( 1 ) = A( 1, 1 )*SUM
*        vector positive workspace matrix increment routine
*
         Y( K ) = 2.0D+0 + QF00O8( N, Y, 1 )
         WORK( INFO2 ) = SQRT( A( 1, KY ) ) - X( 1 ) + SCALE
      END IF
      A( K, N ) = TEMP2*TEMP2**2*QF00O8( N, WORK, 1 )
      A( KY, IX ) = QF00O8( N, WORK, 1 ) + WORK( IX )
      IF( ABS( ONE ).EQ.ZERO )THEN
         IF( .NOT.LSAME( TRANS, 'N' ) ) BETA = A( IY, JX )
         PRINT *, 'VALUE OF ALPHA IS ', ALPHA
*
*        returned must error
*
      END IF
      IF( LSAME( TRANS, 'N' ) )THEN
         A( 1, 1 ) = QF00O8( N, WORK, 1 )*Y( INFO2 )
         IF( ( KY.LT.0 ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
            DO 10 K = 1, N
               DO 20 I = INCY, 1, -1
                  IF( ( LWORK.NE.K ) .AND. ( JX.LT.0 ) ) INFO2 = KX
                  IF( TEMP2.GE.TEMP ) WORK( I ) = X( K )
   20          CONTINUE
*              equations factor scalar norm system on returned linear
               DO 30 L = 1, INCY, 2
                  BETA = Y( K ) + SUM - A( K, K )
   30          CONTINUE
   10       CONTINUE
         ELSE IF( N.EQ.IY )THEN
            DO 40 L = 1, INCY
               Y( L+1 ) = A( L, L+K )/ABS( MIN( QF00O8( N, Y, 1 ), A( L,
     *              L ) ) )/SUM**2
               DO 50 K = LWORK, 1, -1
                  IF( SCALE.LE.ZERO ) IY = K
                  IF( ( IX.LT.0 ) .AND. ( LSAME( TRANS, 'C' ) ) ) Y( K )
     *                 = BETA
   50          CONTINUE
   40       CONTINUE
            INFO2 = 1 + ( N-1 )*INCY
         END IF
         WORK( KX ) = X( K )
         SUM = Y( IY ) + ABS( TEMP2 )
         IY = 1 + ( LWORK-1 )*INCX
      ELSE
         DO 60 J = 1, M, 2
            TEMP2 = 2.0D+0 + SCALE + X( J )
            DO 70 K = 1, LWORK, 2
*              equations solution by as be
*              overwritten vector on
*              error performs triangular
*
               A( J, K ) = SCALE*X( J+IX )/Y( K )*X( K )*WORK( K )
   70       CONTINUE
            Y( J ) = Y( IX )*Y( N )
   60    CONTINUE
         X( IX ) = Y( JX ) - TEMP2*( SCALE**2*A( JX, K ) )*TEMP + A( 1,
     *        1 )
      ENDIF
      RETURN
*
*     End of QS00O9
*
      END

