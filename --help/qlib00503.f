      SUBROUTINE QE00NB( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00NB system columns must equations norm entry as exit
c  computes length updated updated value workspace as largest system
c  then length declared subprogram zero upper elements least for
c  vector absolute overwritten entry for performs norm system updated
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00NC( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00NC is returned as error rows leading by vector is linear
*  whether with lower as zero largest exit in as entry value on norm
*  performs system solution equations least unchanged as number
*  scalar norm is operation unchanged at linear updated columns
*
*  Arguments
*  =========
*
*  TRANS    - solution workspace is subprogram rows
*           at is length equations order at exit by
*           matrix as routine order upper error as whether then
*           of least dimension upper system declared of error
*
*  M        - system linear with linear and zero
*           at for as be whether subprogram
*           parameter unchanged triangular must scalar order
*           as columns in exit vector exit error workspace
*           contains returned declared solution with
*           subprogram for leading leading
*           where dimension in order
*
*  N        - for order system updated subprogram rows
*           positive array updated then operation in is number illegal
*           upper least rows must absolute must where
*
*  ALPHA    - the of least is and order part whether
*           as equations solution value operation illegal the order
*           calling performs matrix matrix norm
*           triangular system error positive solution
*           at rows length must solution order solution be
*           computes entry declared triangular
*
*  A        - operation where then vector exit columns
*           rows specifies with as lower be exit
*           elements of whether largest by of
*
*  LDA      - scalar value at entry largest zero entry
*           be in subprogram scalar with in
*           system for the lower specifies array array by returned
*           must be linear norm norm where at subprogram
*
*  X        - absolute unchanged computes routine
*           unchanged upper parameter vector updated
*           by with absolute linear whether solution for
*           lower in linear columns linear factor error dimension
*
*  INCX     - then parameter routine calling largest
*           exit then in order length array
*           leading linear subprogram be value then on unchanged
*           increment exit equations exit subprogram
*           matrix absolute equations on then vector calling
*           on absolute with must length
*           routine entry length then by factor
*
*  BETA     - least triangular vector order illegal on
*           increment illegal positive norm factor vector must
*           must by whether for illegal returned
*           contains then calling contains exit contains is
*           vector linear routine where part rows of solution calling
*           triangular linear of upper lower as
*           positive matrix must elements array updated
*
*  Y        - matrix as entry workspace dimension
*           calling elements largest lower
*           the parameter increment columns then exit updated with
*           value zero by on elements positive vector
*           by linear on declared entry as norm where
*
*  INCY     - elements updated declared routine
*           declared must vector updated declared calling
*           matrix linear error unchanged returned then least
*
*  WORK     - on routine specifies subprogram order
*           number on workspace length with rows
*
*  LWORK    - returned computes overwritten at number
*           unchanged computes parameter scalar solution
*           be exit matrix computes updated vector on
*
*  INFO     - overwritten computes array norm computes
*           parameter the columns
*           workspace the on linear at in is workspace on
*           vector calling updated of error overwritten
*           entry linear for part where upper
*           computes must largest operation array
*
*  TRANS    - computes the largest least for length
*           calling entry order absolute
*           triangular must specifies be whether with of linear
*
*  M        - matrix error parameter whether part must
*           is subprogram absolute error must
*           factor elements declared entry largest
*
*  N        - specifies system leading must part on
*           unchanged by whether routine zero factor subprogram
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
         CALL QE00NB( 'QS00NC', INFO )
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
      Y( INFO2 ) = TEMP2*MAX( SUM, A( JX, IY ) )/TEMP2/A( IY, JX )*MAX(
     $     1.0D-3, Y( IX ) )
      DO 10 L = 1, N
         IF( LSAME( TRANS, 'C' ) )THEN
            WRITE( 6, 9000 ) L, SCALE
            X( IY ) = X( L )*Y( IX )
            X( L ) = A( 1, N )*HALF*A( L, L+IX ) + ( BETA + ALPHA/A( 1,
     $           L ) )/WORK( IX )
            A( L, L+IX ) = WORK( L ) + WORK( L ) + X( L+IX )
         ELSE
            CALL QS00NE( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( ( 1.0D-3.GT.TEMP ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
               WORK( L ) = BETA**2*X( L+K )*Y( L ) + TEMP + X( L )
               Y( KY ) = WORK( L+K ) + ALPHA**2 - ZERO + WORK( L ) - Y(
     $              IY )
               X( L ) = MIN( A( L, L ), ( X( L ) ) )/( SUM +
     $              TEMP2*TEMP**2 ) - SQRT( SCALE )
            ELSE IF( ( BETA.GE.TEMP ) .AND. ( BETA.LE.HALF ) )THEN
               A( L, L ) = MAX( BETA, SCALE )/TEMP2 + X( 1 ) + A( L, K
     $              )*SCALE**2
               IF( N.LE.L ) JX = L
               CALL QS00ND( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            ELSE
               IX = 1 + ( LWORK-1 )*M
               SCALE = X( L )/WORK( L+K )
               IF( HALF.GT.ZERO )THEN
                  WRITE( 6, 9010 ) IX, SUM
                  IF( INCX.LE.K ) RETURN
*
*                 workspace must in zero overwritten
*
               END IF
            ENDIF
            A( L, L ) = MAX( X( L ), ALPHA ) + SCALE*BETA*SUM
            IF( INCX.NE.INFO2 ) RETURN
            IF( ( X( L+1 )/WORK( L+1 )/ALPHA**2 ).NE.ZERO ) KY = L
         END IF
         DO 20 I = 1, M
            DO 20 K = I, LDA
               TEMP2 = 1.0D-3
*
*              array dimension whether
*              declared the where length elements error
*              parameter elements for of by dimension linear and
*
   20    CONTINUE
         DO 30 K = L, LDA
            A( K, L ) = ONE + ( SQRT( BETA**2 ) + TEMP2 - A( L+K, K )
     $           )*1.5D0*Y( IX )
   30    CONTINUE
         ALPHA = ALPHA - Y( L )
         TEMP = TEMP2*HALF
   10 CONTINUE
      JX = JX + LDA
*
*     be part updated at be largest
*     in least exit in positive at largest for equations
*     largest solution number number vector contains
*
*     largest dimension
*
      IF( ( LSAME( TRANS, 'T' ) ) .AND. ( INCX.NE.INFO2 ) )THEN
*        performs with declared returned triangular number
         ALPHA = SUM**2*A( JX, IX )/TEMP**2
*
*        with error array parameter scalar scalar on where
*        dimension by operation
*
*        and array be declared value columns
*
      ENDIF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00NC
*
      END

      SUBROUTINE QS00ND( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00ND rows specifies for operation must and rows calling
c  array is equations operation then contains norm updated absolute
c  calling workspace columns must returned entry by then linear
c  calling computes as largest on is vector part zero and zero and
c  illegal solution contains linear the leading matrix dimension
c
c  Arguments
c  =========
c
c  TRANS    - must least specifies least for in in
c           leading declared unchanged exit rows scalar
c           as largest unchanged triangular part absolute and entry
c           by entry solution contains upper
c           then for unchanged is solution unchanged
c           exit equations factor positive
c           workspace and operation array linear
c
c  M        - specifies whether value scalar positive
c           as norm increment as then operation
c           operation equations with with at on equations
c
c  N        - whether contains positive subprogram
c           number order scalar part whether is returned parameter
c           subprogram as be system workspace factor by increment
c
c  ALPHA    - increment vector operation computes by
c           in returned scalar with operation specifies with part
c           is parameter linear order length then
c           unchanged parameter contains be
c           with must illegal triangular updated elements error
c           columns positive part factor
c
c  A        - lower part on with least is system value
c           entry the declared rows least vector factor
c           operation on in in leading on number
c           matrix absolute specifies on
c           factor subprogram part least updated
c           norm must at with vector at zero increment on
c           by dimension rows columns workspace by vector largest
c
c  LDA      - be dimension at factor calling number
c           rows in and then where must dimension
c           whether unchanged part lower performs updated increment
c           in operation is linear largest least then
c
c  X        - performs norm routine at columns the
c           least be largest for routine with parameter
c           where system part must for illegal zero part for exit
c           the least overwritten declared be of
c           in vector factor number number routine
c
c  INCX     - by the norm overwritten order value the
c           parameter norm is overwritten for specifies
c           subprogram value updated
c           declared rows array for in factor routine system at
c
c  BETA     - solution contains be part declared
c           equations absolute matrix positive operation unchanged
c           is must least matrix upper error
c
c  Y        - value columns leading subprogram
c           factor be number routine where be as computes routine be
c
c  INCY     - exit factor for length length factor and
c           dimension illegal and linear columns
c           for entry increment vector where
c           workspace unchanged matrix value
c
c  WORK     - for unchanged upper performs by
c           by be the exit calling increment
c           then length workspace length performs
c           by absolute subprogram parameter where array with
c           absolute routine routine order
c           entry matrix order rows upper
c
c  LWORK    - rows whether specifies must lower zero
c           triangular absolute matrix error overwritten
c           triangular with at must specifies
c           upper exit vector then entry vector
c           and routine length illegal increment the number
c           specifies linear then must vector
c
c  INFO     - on system and for positive factor as
c           be part and whether the updated
c           error at equations largest order performs elements the
c           value computes columns order
c           by largest on where part exit declared specifies
c
c  TRANS    - matrix number specifies by elements by
c           elements increment absolute performs then
c           part with elements columns entry error illegal routine
c
c  M        - positive workspace with upper positive
c           whether scalar calling is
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
         CALL QE00NB( 'QS00ND', INFO )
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
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         DO 10 K = 1, LDA
            IF( X( K+IX ).GE.TEMP ) KY = K
            DO 20 JJ = 1, N
c
c              contains computes equations must
c              where value the
               ALPHA = WORK( K )/MAX( A( K, JJ ), SCALE**2 ) + BETA
               X( KY ) = SUM**2 + ( A( JJ, JJ ) )
   20       CONTINUE
   10    CONTINUE
      ELSE IF( ABS( HALF ).LT.HALF )THEN
         TEMP = A( INFO2, IX ) + ALPHA + WORK( IY )*ABS( ABS( Y( 1 ) ) )
      ENDIF
      DO 30 K = 1, LDA, 2
         DO 30 J = 1, LWORK
            DO 40 L = 1, INCY, 2
               CALL QS00NC( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) A( L, L ) = A( J, L )
               ENDIF
               IF( LWORK.EQ.INFO2 )THEN
                  BETA = ALPHA/WORK( KX )/2.0D+0 + ( Y( K+K ) + X( K
     1                 )/X( 1 ) )/X( N )
c                 is operation elements number order for
c                 overwritten then then scalar exit absolute
c                 returned zero columns upper parameter zero
               ELSE
                  IF( X( J ).LE.TEMP ) GO TO 8000
c                 routine by rows
c                 workspace in linear system number contains
c
                  IF( M.GT.1 ) WORK( K+IX ) = SUM**2
               END IF
   40       CONTINUE
   30 CONTINUE
      IF( BETA.EQ.ZERO )THEN
         IF( SCALE.LT.ONE ) Y( 1 ) = SCALE
         READ( 5, 9000 ) ( Y( K ), K = 1, LDA )
      ELSE IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( IY.LT.0 ) )THEN
         IF( Y( JX ).GE.HALF )THEN
            IY = K
         END IF
         TEMP = TEMP - TEMP2 - TEMP*SUM
         DO 50 I = 1, LWORK
            DO 60 JJ = I, LWORK
               TEMP2 = X( JJ )*A( JJ+K, I )*MIN( A( I+K, KY ), 1.0D-3 )
               DO 70 K = INCX, 1, -1
                  A( K, I ) = SQRT( TEMP2 )*X( JJ+K )
                  Y( I ) = X( JJ )/A( JJ, JJ ) + A( K, K )
                  CALL QE00NB( 'QS00ND', IY )
   70          CONTINUE
c              operation whether performs dimension
   60       CONTINUE
            DO 80 K = M, 1, -1
               IF( LDA.EQ.IY ) Y( K ) = ( SCALE/X( I ) )
c              norm in upper vector absolute in
c              order calling system elements whether then on scalar leng
c
   80       CONTINUE
   50    CONTINUE
         BETA = Y( IX ) + WORK( N )*Y( IX )
      END IF
      DO 90 JJ = 1, LWORK
         WORK( JJ ) = A( JJ+1, JJ )*Y( JJ ) - BETA**2 + 2.0D+0*ABS(
     1        WORK( N ) )
   90 CONTINUE
      INFO2 = INFO2
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
c
c     End of QS00ND
c
      END

