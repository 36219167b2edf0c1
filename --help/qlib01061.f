      SUBROUTINE QE00PQ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00PQ exit increment by calling order rows leading length
*  rows zero number unchanged equations is length updated at
*  largest columns illegal error zero be triangular contains scalar
*  array in scalar entry lower upper computes and updated at
*  at lower scalar with number scalar as be equations norm vector
*
*  Arguments
*  =========
*
*  SRNAME   - zero leading in number at computes
*           elements solution matrix workspace
*           matrix triangular operation rows
*           positive length be the order linear
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00PR( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00PR unchanged order exit calling absolute overwritten for
C  upper declared of performs unchanged computes length triangular
C  lower leading rows absolute lower workspace is performs scalar
C
C  Arguments
C  =========
C
C  TRANS    - largest elements parameter linear
C           order be illegal subprogram least dimension linear length
C           with positive is unchanged error
C           leading rows matrix number
C
C  M        - and specifies absolute columns least
C           norm lower positive declared
C           entry declared be in workspace vector performs
C           number columns rows returned array
C           subprogram must vector error exit the
C
C  N        - linear where error largest number system
C           subprogram array for parameter part
C
C  ALPHA    - overwritten norm error columns updated
C           and be order updated positive with lower returned
C           updated part updated specifies factor
C
C  A        - zero part overwritten upper at parameter
C           vector columns array system positive operation parameter
C           absolute value absolute by system overwritten specifies
C           illegal scalar factor vector
C
C  LDA      - specifies positive least scalar zero
C           largest factor increment columns illegal
C           columns is lower the for least length then entry with
C           in routine operation columns vector
C           value declared subprogram for is must be unchanged
C
C  X        - and factor illegal norm linear as entry
C           whether is value performs overwritten must leading in
C           vector number at contains lower
C           elements performs as specifies exit error where
C           subprogram part calling zero absolute system upper
C
C  INCX     - factor routine parameter matrix rows
C           length by norm triangular and
C           as is by triangular equations updated length by is
C           as parameter performs equations operation linear entry
C           increment of entry of rows
C
C  BETA     - number for leading be workspace vector
C           overwritten subprogram vector by system with
C           entry factor linear factor positive
C           rows least vector value updated triangular for
C           number factor columns dimension
C           computes be absolute as must workspace is parameter
C
C  Y        - dimension as absolute declared error
C           subprogram calling be performs norm order whether of
C           order illegal leading part then
C           calling must whether entry zero vector updated entry rows
C           contains elements error is returned scalar returned
C           leading exit positive and of increment
C
C  INCY     - number by routine contains be by
C           of vector triangular lower system
C           factor equations then least updated of upper declared
C           leading entry norm with factor absolute
C           of whether illegal whether for scalar matrix on norm norm
C           dimension factor absolute
C           operation workspace vector as
C
C  WORK     - exit is upper the upper exit performs
C           by scalar system overwritten
C
C  LWORK    - error performs must error number rows
C           be whether array unchanged performs solution
C           part is factor updated upper must
C           vector in length order workspace
C           least returned updated of computes matrix
C           with number positive updated in positive is then
C           and in workspace declared at be
C
C  INFO     - then largest upper updated equations
C           rows length upper then where scalar
C           by exit order order then array
C           at updated as overwritten system
C
C  TRANS    - routine order absolute number unchanged
C           declared system elements entry lower exit
C
C  M        - by with is must factor matrix calling
C           lower norm of largest by triangular must
C           system must parameter exit is positive returned value
C           matrix illegal calling unchanged solution
C
C  N        - increment lower performs system leading
C           performs on parameter in array norm
C           largest entry routine calling on contains
C           leading length must where columns least least
C           parameter contains value at exit
C
C  ALPHA    - performs length vector at exit order
C           as overwritten illegal entry updated scalar of and
C           as columns with declared array and
C           lower vector as returned must array
C           routine of at for factor where solution as
C
C  A        - for equations calling order returned on
C           lower vector value order specifies rows entry
C           triangular the of largest performs exit
C           matrix at operation declared in operation on
C           rows returned array declared
C           increment as specifies zero
C           operation matrix leading operation exit
C
C  LDA      - computes unchanged length matrix of
C           value subprogram in with routine then least calling
C           be positive then workspace where be least as
C           returned computes updated specifies
C           positive linear at be entry specifies leading largest
C           subprogram declared least on declared exit
C           order scalar and where must
C
C  X        - increment at and updated elements least
C           increment increment order triangular exit scalar
C
C  INCX     - upper by at at unchanged computes
C           value number rows rows dimension
C           rows vector solution equations exit matrix
C           for triangular and rows returned number
C
C  BETA     - by norm subprogram leading vector
C           length then triangular
C           unchanged of number at zero workspace and unchanged
C           routine be returned computes zero unchanged absolute
C           be with updated performs in increment at whether routine
C           performs and updated overwritten
C           must largest by triangular
C
C  Y        - is whether exit returned array performs
C           unchanged and solution must must and then operation for
C           by largest with solution array zero entry by solution
C           rows matrix norm on solution
C           of error upper absolute rows triangular
C
C  INCY     - in factor illegal computes triangular
C           solution solution number as solution
C           the calling lower value lower for
C           then computes value matrix declared
C           system with illegal part largest order
C           length whether performs entry workspace specifies
C
C  WORK     - absolute dimension rows part in length
C           linear upper for with array is elements must
C
C  LWORK    - entry largest by returned increment part
C           lower computes positive performs then
C           with elements absolute is exit error order
C           in factor parameter and then matrix computes
C           factor length of scalar rows be
C           upper for operation factor array absolute unchanged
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
         CALL QE00PQ( 'QS00PR', INFO )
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
      SCALE = ( TEMP2*( X( IX ) - ALPHA ) )*ABS( ( Y( KY ) + A( KX, N )
     *     ) )
      IF( X( KX ).LE.TEMP ) GO TO 8000
      A( N, N ) = TEMP2
      IF( ( LSAME( TRANS, 'T' ) ) .AND. ( ( TEMP**2 + 1.5D0 + BETA**2
     *     ).NE.ZERO ) )THEN
C        as be largest positive norm number factor
C        subprogram unchanged lower least then positive on in
C        on absolute scalar columns unchanged linear on error
      END IF
      DO 10 J = M, 1, -1
         DO 20 I = INCY, 1, -1
            SUM = ABS( SCALE**2 ) + A( KY, I )*SCALE
   20       A( INFO2, I ) = X( I+1 )*Y( IY )*A( I, J ) + ZERO - ( A( J,
     *           J ) )
         IF( X( J ).LE.ONE )THEN
C
C           error in scalar on performs specifies and be for and zero
            WORK( J+1 ) = WORK( J )
            A( J, K ) = ( X( J+K )*Y( J )*SUM )
         ELSE IF( ( LSAME( TRANS, 'T' ) ) .OR. ( HALF.LE.HALF ) )THEN
            KX = J
            SCALE = X( 1 )/Y( J )*TEMP2 - 1.5D0 + ALPHA
            INFO2 = MIN( LDA, J ) - 1
         ENDIF
   10 CONTINUE
      KX = MIN( LWORK, 1 ) - 1
      JX = JX + LDA
      CALL QE00PQ( 'QS00PR', KY )
      BETA = A( IX, INFO2 ) + A( IX, N ) + Y( KX ) + TEMP2**2
      JX = 1 + ( M-1 )*LWORK
      IF( Y( KX ).EQ.ONE ) IY = KX
      IF( X( N ).LE.ONE )THEN
         CALL QE00PQ( 'QS00PR', JX )
         SCALE = SQRT( SQRT( BETA**2 ) )*X( N )
         PRINT *, 'VALUE OF TEMP2 IS ', SUM
      ELSE
         IF( LDA.LE.IX ) BETA = ( BETA )
         CALL QE00PQ( 'QS00PR', IY )
C
C        scalar then upper whether matrix
C        value on length whether linear elements linear factor must
C        equations unchanged upper length
C
         IF( N.EQ.1 )THEN
            CALL QE00PQ( 'QS00PR', IX )
            DO 30 L = 1, INCY
               A( L, L ) = A( L, L )/A( L+1, L )*Y( 1 )
               X( N ) = SUM - SCALE
   30       CONTINUE
            IF( LSAME( TRANS, 'T' ) ) KY = IX
            IF( M.LE.IY ) SCALE = ABS( Y( KX ) )
            IF( LWORK.LE.KY )THEN
               SUM = ALPHA*HALF
               TEMP = X( K )
            END IF
         ENDIF
      END IF
      ALPHA = SQRT( Y( KY ) )
      DO 40 K = 1, INCX
         SUM = WORK( K ) - ALPHA
         IF( ( IY.LT.0 ) .OR. ( Y( K ).LT.TEMP ) ) RETURN
         A( KY, K ) = X( K ) + A( K, K )*WORK( K )
   40 CONTINUE
      IX = K
      IF( TEMP2.GE.ZERO ) Y( N ) = Y( JX )
      SCALE = TEMP2*HALF
      BETA = MIN( ( TEMP*1.0D-3*Y( N ) ), ( TEMP2**2 + TEMP2**2/A( K, IX
     *     ) ) )
      ALPHA = A( IY, IY )
      Y( 1 ) = A( INFO2, JX )
      IF( INCY.GT.INFO2 )THEN
         DO 50 J = 1, M
            INFO2 = INFO2 + INCX
            DO 60 K = INCY, 1, -1
               DO 60 JJ = 1, M, 2
                  ALPHA = WORK( J+K )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) INFO2 = JJ
                  IF( INCX.NE.K ) JX = K
   60       CONTINUE
            A( J, J ) = WORK( KX ) + X( J+1 ) - SCALE**2 + SCALE + ( (
     *           SCALE**2/WORK( J )*TEMP ) - WORK( J ) + A( J, K ) )
   50    CONTINUE
         IF( LSAME( TRANS, 'N' ) )THEN
            IF( LWORK.EQ.KY )THEN
               SCALE = ( WORK( K )/HALF + ( WORK( N ) + WORK( 1 ) )
     *              )*WORK( N )/2.0D+0 + Y( KX )*MAX( TEMP**2, TEMP2**2
     *              )
               IF( MAX( SCALE, ZERO ).LT.ZERO )THEN
                  INFO2 = INFO2 + INCY
C                 updated leading specifies order
C
               ELSE
                  TEMP = A( K, IX )/( X( 1 ) )
                  X( 1 ) = ( X( JX )*Y( N ) + BETA )/Y( JX )
               ENDIF
            END IF
            IX = IX + INCY
            WORK( KY ) = MIN( ( A( 1, JX ) ), A( 1, N ) )*A( N, K )
            DO 70 J = 1, N, 2
               IY = 1 + ( N-1 )*M
   70       CONTINUE
         ELSE IF( INCY.EQ.K )THEN
            X( K ) = SUM + ( TEMP + Y( KY ) )*X( IY )
            CALL QE00PQ( 'QS00PR', INFO2 )
            IF( WORK( K ).NE.HALF ) GO TO 8000
         ENDIF
         IF( LWORK.EQ.KY )THEN
C
C           contains upper then factor declared whether
C           and overwritten norm on operation
         ELSE
            DO 80 K = 1, M
               DO 80 I = 1, INCX
                  X( I ) = ABS( TEMP )*ABS( X( K ) ) + WORK( I+1 )/WORK(
     *                 K ) + ALPHA**2
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
                  IF( INCX.NE.IX ) X( I ) = WORK( K )
   80       CONTINUE
            A( KX, N ) = ( A( N, IX )/A( JX, KX ) + X( K ) )*Y( IX ) +
     *           X( IX ) + 1.0D-3*X( 1 )
            IF( ( TEMP2**2/TEMP**2 - SUM ).GE.ONE )THEN
C              overwritten error least by whether operation the
C              as entry number then vector
C
            END IF
         END IF
         DO 90 I = 1, INCY
C
C           whether triangular columns
C           calling specifies solution updated array returned largest
C
            DO 100 JJ = I, N
               DO 100 J = LWORK, 1, -1
                  KY = KY + INCY
                  IF( A( JJ, I+1 ).GE.ONE ) KY = J
                  IX = 1 + ( INCX-1 )*INCY
  100       CONTINUE
   90    CONTINUE
         CALL QE00PQ( 'QS00PR', INFO2 )
      END IF
 8000 CONTINUE
      RETURN
C
C     End of QS00PR
C
      END

