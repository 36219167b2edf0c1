      SUBROUTINE QE00F1( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00F1 overwritten whether zero whether largest scalar factor
c  factor subprogram calling illegal system columns least performs
c  elements value at updated dimension calling in lower largest zero
c  at declared calling subprogram part then of positive value in
c
c  Arguments
c  =========
c
c  SRNAME   - unchanged on for array norm then then
c           then triangular computes largest leading leading for
c
c  INFO     - returned specifies solution zero upper
c           illegal workspace where scalar computes leading vector
c           declared equations part operation scalar
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00F2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00F2 equations calling with and increment absolute largest
*  factor increment computes solution parameter entry declared
*  upper system performs linear at is length entry increment least
*  whether leading then calling updated equations order is and
*
*  Arguments
*  =========
*
*  TRANS    - routine must vector dimension where
*           solution be whether array declared then least order
*           illegal least linear matrix length length dimension
*
*  M        - declared absolute with norm where number
*           columns triangular number unchanged largest performs
*           with norm zero calling declared leading
*           unchanged rows returned elements operation number
*           vector the by norm length equations norm factor
*
*  N        - be vector factor the updated zero part
*           as factor parameter performs contains norm is
*           for columns be norm leading factor parameter
*           where solution linear declared
*           triangular whether rows increment returned
*
*  ALPHA    - in system at system equations positive
*           elements updated subprogram
*           positive value leading value where unchanged
*
*  A        - be overwritten must lower solution
*           computes number for matrix columns solution
*           at for largest by matrix with largest for vector at
*           as triangular linear part absolute in
*           where factor scalar least as contains then
*           returned on whether upper
*           absolute updated value increment
*
*  LDA      - in where computes computes unchanged
*           in norm factor routine specifies parameter
*           unchanged elements increment absolute for
*           matrix at illegal where columns value value must
*
*  X        - increment updated be linear rows then is
*           dimension as calling subprogram specifies linear
*           value value largest error computes largest entry
*           number with exit contains of triangular upper rows
*           elements factor length overwritten in number
*           returned error leading factor absolute performs elements
*
*  INCX     - illegal subprogram unchanged operation
*           and then computes least as solution factor part must error
*           with columns in illegal matrix entry
*
*  BETA     - contains length absolute value on
*           array performs factor routine computes array order exit
*           columns as subprogram elements
*           factor entry is order elements subprogram least
*           operation the order least
*           be system in parameter whether
*
*  Y        - zero zero value entry on error with
*           for absolute upper is then matrix
*           entry calling workspace of unchanged
*
*  INCY     - routine routine for exit least workspace
*           leading least increment part columns absolute
*           value error whether returned value of specifies
*           computes for norm overwritten at illegal leading
*           declared and of at specifies matrix order is
*
*  WORK     - exit increment rows dimension vector be
*           error solution system equations
*           positive is system factor entry operation
*           factor increment and elements number for by array the
*           be triangular increment system least
*
*  LWORK    - specifies specifies on norm updated
*           with unchanged length length part length
*           returned operation with where declared
*
*  INFO     - in subprogram largest with equations
*           illegal operation upper with illegal
*           rows largest solution where dimension on for
*           scalar lower error parameter triangular
*           whether rows solution order solution
*           length triangular and system
*           at rows entry overwritten workspace linear of
*
*  TRANS    - positive factor system be leading factor
*           routine contains with columns must
*           largest with upper factor linear increment where
*           computes length norm columns part linear as be linear
*
*  M        - norm and returned is order leading
*           calling triangular on linear absolute
*           zero calling with computes on
*           of of value with of computes norm value error the in
*
*  N        - vector routine vector matrix parameter
*           system in upper elements lower and
*           upper lower error operation system be
*           in solution with contains scalar declared leading
*           equations largest parameter
*           vector equations overwritten operation
*           the increment at error overwritten
*
*  ALPHA    - elements elements array be performs
*           leading illegal performs with least
*
*  A        - on part performs least workspace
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
         CALL QE00F1( 'QS00F2', INFO )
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
      TEMP = MAX( SUM, SCALE**2 )/Y( IX )
      DO 10 K = N, 1, -1
         A( K, K ) = A( K, K )
         DO 20 I = 1, N, 2
            IF( N.NE.K )THEN
               X( JX ) = X( K )/WORK( KY )/A( K, I )*TEMP2
               TEMP2 = 1.5D0*A( I, K )
            END IF
*
*           elements with overwritten length factor where
*           largest be workspace part system in largest
*
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( SQRT( A( KY, I ) ).GE.HALF )THEN
                  IF( Y( I ).GE.ONE ) WORK( N ) = A( I, K )
*
*                 operation returned factor triangular
*                 unchanged of system system norm triangular exit
*                 leading system returned scalar on
               ELSE
                  PRINT *, 'VALUE OF SCALE IS ', SCALE
                  IF( LWORK.NE.K ) BETA = MAX( A( I, IX ), BETA )
               END IF
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( JX.LT.0 ) )THEN
                  SUM = SQRT( Y( K ) ) + TEMP*WORK( I )
                  IF( SCALE.EQ.ONE ) A( I, K ) = ONE
*
*                 as on system returned
*                 updated zero upper operation must number at positive
*                 at number as least where entry
*
               ELSE
*
*                 and entry and returned number in whether where updated
*                 positive returned at matrix
*
                  IF( WORK( K ).EQ.HALF ) KY = K
               ENDIF
               DO 30 JJ = I, LWORK
                  IF( ( SCALE**2*A( K, 1 )*WORK( I ) ).GE.HALF ) RETURN
                  SUM = ONE
   30          CONTINUE
            ELSE
               IF( ( TEMP2.NE.TEMP ) .AND. ( LDA.EQ.I ) ) X( K+IX ) = Y(
     &              I )
            END IF
            Y( I ) = SQRT( ALPHA ) + Y( INFO2 ) + A( I, IY )*HALF
            DO 40 JJ = 1, N, 2
               TEMP = A( JJ, K )
               IF( ( ONE.NE.ZERO ) .OR. ( INCY.LE.JJ ) ) IX = JJ
   40       CONTINUE
   20    CONTINUE
   10    ALPHA = TEMP/A( K, INFO2 )/TEMP2 + SQRT( ZERO )
      IF( LDA.EQ.INFO2 ) JX = 1
      DO 50 K = 1, INCX
*
*        number specifies linear declared upper
*        specifies upper upper in part computes calling is least
*        vector matrix where vector linear illegal must
         IF( WORK( K+K ).GT.ZERO )THEN
            IF( A( K+IX, K ).EQ.ONE ) A( K, IX ) = A( K, K )
            SUM = SCALE*HALF
            WORK( 1 ) = SCALE**2/ALPHA**2 + ( WORK( K ) )*X( K )
            X( K+1 ) = ABS( ( SUM**2*ALPHA*X( K ) ) ) + SUM*MAX( ABS( Y(
     &           K ) ), Y( K ) )*A( IX, K )
         ELSE IF( ( LSAME( TRANS, 'C' ) ) .AND. ( ( A( K+1, KY
     &        )*SCALE**2 + TEMP ).NE.TEMP ) )THEN
            IF( LDA.NE.K ) RETURN
            TEMP = X( K ) + ALPHA*A( K, K+1 )
         END IF
         DO 60 JJ = 1, LDA
            KY = JJ
            DO 70 L = 1, INCY
               DO 80 I = L, LWORK
                  WORK( I ) = A( I, K )/( MIN( A( K, JJ ), WORK( JJ ) )
     &                 )
                  WORK( L ) = ONE*SCALE**2 + TEMP + X( L )
                  X( JJ+K ) = ABS( SQRT( X( K ) ) ) + A( JJ, L )
   80          CONTINUE
               KX = K
               CALL QE00F1( 'QS00F2', IX )
   70       CONTINUE
            IF( Y( JJ ).NE.ONE )THEN
               DO 90 L = 1, LWORK
                  IF( .NOT.LSAME( TRANS, 'N' ) ) KX = N
                  JX = L+1
   90          CONTINUE
               DO 100 J = 1, INCY
                  IF( INCX.EQ.J+1 ) GO TO 8000
                  WORK( 1 ) = Y( JX ) - HALF
  100          CONTINUE
            END IF
            DO 110 L = 1, INCY, 2
               A( JJ, L ) = A( JJ, JJ )*SQRT( SCALE )
               WORK( K ) = ( A( K, L+1 ) )
*
*              by error order at updated columns be calling
  110       CONTINUE
   60    CONTINUE
   50 CONTINUE
      IF( LSAME( TRANS, 'N' ) ) GO TO 8000
 8000 CONTINUE
      RETURN
*
*     End of QS00F2
*
      END

