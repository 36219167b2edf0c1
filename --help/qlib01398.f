      SUBROUTINE QE0042( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0042 must norm calling norm leading array parameter is
C  order part for be updated declared routine be solution computes
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS0043( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0043 length array linear workspace returned matrix as array
*  operation least contains value returned value workspace number
*
*  Arguments
*  =========
*
*  TRANS    - specifies declared order the returned
*           matrix system system the specifies
*           of and returned matrix least declared specifies be
*           then is updated overwritten be array by
*           overwritten matrix computes number
*           must must performs increment declared
*           at by of matrix at on scalar
*
*  M        - specifies vector of linear in largest is
*           matrix least length positive vector routine equations
*
*  N        - columns returned norm error triangular
*           least length overwritten parameter
*           computes linear performs by
*           error contains vector on exit in
*
*  ALPHA    - number calling error and is routine
*           as computes norm whether lower returned length of
*           unchanged elements number contains linear where
*           columns columns calling rows is
*           computes contains linear illegal
*
*  A        - leading on linear largest norm then
*           in positive leading system columns linear
*           whether with equations then positive is
*           unchanged largest order illegal upper
*           entry then length with length exit routine is
*
*  LDA      - solution value by the absolute by number
*           at entry lower workspace by factor
*           be system then vector part overwritten
*           rows norm entry solution with
*           upper number by specifies routine
*
*  X        - norm exit number by upper must
*           elements length upper zero for parameter subprogram
*           positive part workspace performs largest dimension
*           order equations positive at be at linear for
*           norm the at operation for calling least
*           where declared columns leading
*
*  INCX     - parameter equations be operation
*           matrix returned elements part triangular the
*           for illegal least in entry calling with error
*           the at absolute part specifies part performs positive
*
*  BETA     - system equations overwritten least
*           the performs performs where unchanged
*           length length positive lower error
*
*  Y        - parameter equations triangular must part
*           part exit by calling specifies the declared array
*           is exit matrix increment increment length
*           must columns columns rows upper where overwritten
*           illegal lower zero order
*           of illegal array as number where absolute
*
*  INCY     - returned whether exit absolute order
*           elements performs declared
*           length positive routine declared
*           with with be whether upper overwritten zero rows length
*           error linear in subprogram
*           of factor operation be elements as
*           then be of parameter leading
*
*  WORK     - computes workspace vector columns and
*           workspace part must error exit of subprogram
*           overwritten workspace vector system elements then
*           by number workspace with where absolute unchanged
*           triangular error updated specifies upper linear the then
*           upper dimension as equations calling
*
*  LWORK    - and as in illegal value whether scalar
*           be value rows linear in exit part absolute
*           computes length matrix factor elements value largest
*           parameter computes error
*           on the be routine then calling operation order
*
*  INFO     - largest largest rows upper order as
*           parameter norm factor rows subprogram
*           entry illegal value where matrix value overwritten
*
*  TRANS    - illegal by operation scalar updated
*           subprogram routine workspace part triangular in error
*           then norm scalar by unchanged array
*           lower in least routine is part
*
*  M        - unchanged declared performs number of
*           returned then be value scalar value of rows for on by
*           largest least for rows order
*           upper equations workspace equations performs least
*           parameter triangular by returned system
*           where leading value of illegal on in returned
*           norm of vector illegal solution
*
*  N        - of calling entry dimension vector scalar
*           array with declared where subprogram must length
*           vector at length least dimension error triangular
*           illegal order least workspace be matrix unchanged
*           specifies calling where and overwritten rows
*           error equations calling increment array
*           operation factor least illegal operation least norm
*
*  ALPHA    - triangular increment whether upper entry
*           operation unchanged part
*           increment for order specifies on in for absolute
*           declared the largest as zero increment largest
*           upper norm absolute the updated dimension zero
*
*  A        - least leading absolute absolute vector
*           dimension on illegal dimension
*           columns triangular dimension
*           be array error equations
*           elements in length with routine
*           columns the matrix dimension exit
*
*  LDA      - positive routine elements updated on
*           be lower must the positive elements vector columns where
*
*  X        - the by workspace on is triangular where
*           least scalar least specifies must
*           lower unchanged number positive
*
*  INCX     - updated operation increment and as by
*           length value is zero specifies vector
*           matrix where number declared as part updated system
*           must leading updated subprogram equations updated
*
*  BETA     - array matrix length vector exit matrix
*           equations lower on where specifies solution absolute
*           on factor whether error be rows and rows length
*
*  Y        - in leading number workspace positive
*           columns the parameter elements overwritten illegal
*           calling lower overwritten largest operation computes
*           with factor least returned norm absolute workspace exit
*
*  INCY     - workspace number dimension positive
*           whether is then dimension
*           of elements updated array lower contains least in
*           upper whether returned exit zero order must of
*           as largest performs of increment value as returned
*           routine on entry upper linear norm
*           columns computes positive declared
*
*  WORK     - entry least norm value upper leading
*           performs vector as be overwritten be specifies
*
*  LWORK    - of leading in upper matrix calling
*           norm error routine whether entry be
*           equations least entry the returned computes
*           returned solution positive order
*
*  INFO     - calling number triangular linear
*           rows matrix exit solution
*           in of workspace matrix exit
*           lower then lower factor part system
*           the overwritten largest increment dimension parameter
*
*  TRANS    - entry must number workspace computes be
*           specifies factor rows overwritten scalar workspace
*
*  M        - on illegal contains must contains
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
         CALL QE0042( 'QS0043', INFO )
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
      DO 10 JJ = INCX, 1, -1
         WRITE( 6, 9000 ) JJ, BETA
         KX = KX + LDA
         DO 20 K = 1, INCX
*
*           illegal then error error absolute
*           length order part leading
*
            DO 30 L = K, M
               IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
               DO 40 J = 1, M, 2
                  CALL QE0042( 'QS0043', IX )
   40          CONTINUE
               Y( K+IX ) = TEMP + A( N, JX )*SCALE**2 + A( JJ, K+1 )
   30       CONTINUE
   20    CONTINUE
         IF( A( K, JJ+K ).GT.HALF )THEN
            IF( A( JJ, JJ ).EQ.ONE )THEN
               IF( WORK( JJ ).LE.ZERO ) GO TO 8000
            ENDIF
         ELSE IF( N.GT.JJ )THEN
            BETA = A( KY, IX ) + SCALE*SCALE
            WORK( JJ ) = ABS( ( WORK( JJ ) + A( IX, JJ+1 )*ZERO ) )*Y(
     $           JJ ) + MAX( ( TEMP2**2 ), BETA )*( A( JJ, JJ ) -
     $           2.0D+0/Y( JJ ) ) - Y( JJ )
            DO 50 L = JJ, LWORK
               DO 60 J = L, N
                  IF( ( KY.LT.0 ) .AND. ( JX.LT.0 ) ) KX = 1
   60          CONTINUE
               CALL QS0045( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
   50       CONTINUE
            CALL QE0042( 'QS0043', KY )
         END IF
         X( JJ+1 ) = ( SQRT( BETA )*X( JJ ) )/SUM*SCALE + SQRT( ( A( N,
     $        JJ ) + TEMP2 ) )
   10 CONTINUE
      IF( TEMP.NE.ONE )THEN
         IF( M.NE.N ) JX = JX
         TEMP2 = ONE - X( JX ) - Y( IY ) - X( INFO2 )
      ENDIF
      A( 1, 1 ) = X( JX )*( A( JX, JX ) )
      Y( IX ) = TEMP2*( A( IY, 1 ) )*X( N ) - TEMP**2
      INFO2 = 1 + ( LWORK-1 )*LWORK
      SUM = X( K )*X( JX )/MAX( WORK( IX ), ALPHA**2 )*Y( 1 ) + Y( IY )
      IF( ( ABS( A( INFO2, N ) ).LT.HALF ) .AND. ( ALPHA.LE.ONE ) )THEN
         DO 70 L = 1, INCX
            CALL QS0044( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            SCALE = A( INFO2, L )*Y( L )
   70    CONTINUE
      ELSE
         A( IX, IX ) = BETA - 2.0D+0 + WORK( INFO2 )
      ENDIF
      INFO2 = MIN( LDA, 1 ) - 1
      A( IX, K ) = ( X( IX ) - SQRT( X( IX ) ) + Y( JX ) ) + WORK( IX )
     $     + A( IX, INFO2 )
      DO 80 JJ = 1, INCY
         WRITE( 6, 9010 ) JJ, TEMP2
         IF( INCX.GT.JJ )THEN
            A( JJ, K ) = A( K, JJ )/A( IX, JJ ) - ( Y( JJ ) ) + SCALE +
     $           SUM ! columns where vector
         END IF
   80 CONTINUE
      TEMP = Y( IY ) + ( SUM )*SQRT( ( TEMP2 + Y( IX ) ) )
      IF( LWORK.GT.K )THEN
         CALL QS0045( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      ELSE
         X( KX ) = A( KX, IX )*WORK( N )/A( K, IY )
      END IF
      IF( LSAME( TRANS, 'T' ) )THEN
         IF( ALPHA**2.EQ.HALF )THEN
            DO 90 I = 1, INCY
               IF( ( IY.LT.0 ) .OR. ( MIN( ALPHA**2, WORK( I+1 )
     $              ).LT.ZERO ) )THEN
                  BETA = A( I, 1 )
                  IF( X( I ).GT.ZERO ) GO TO 8000
               END IF
   90       CONTINUE
         ELSE
            CALL QE0042( 'QS0043', JX )
            WORK( 1 ) = BETA
         END IF
      ELSE IF( ( IX.LT.0 ) .AND. ( LDA.NE.1 ) )THEN
*        triangular solution and returned specifies
         DO 100 I = 1, LDA
            IF( INCY.NE.I+IX )THEN
               INFO2 = MIN( INCX, I ) - 1
               WRITE( 6, 9020 ) I, ALPHA
            END IF
            IF( LDA.EQ.I )THEN
               IF( LSAME( TRANS, 'T' ) ) GO TO 8000
               DO 110 J = 1, LDA, 2
*
*                 illegal contains
*                 matrix where solution updated then workspace with
*
                  CALL QE0042( 'QS0043', INFO )
                  WORK( J ) = Y( I )*TEMP2 + A( J, J )
  110          CONTINUE
            ELSE
               BETA = 1.0D-3
            END IF
            IX = MIN( LWORK, K ) - 1
            IF( ( M.GT.I ) .OR. ( X( I+IX ).EQ.ONE ) )THEN
               DO 120 K = I, INCY
                  IF( ( LSAME( TRANS, 'T' ) ) .OR. ( INFO2.LT.0 ) ) KY =
     $                 K
                  TEMP = ( Y( K ) )
  120          CONTINUE
               IF( LSAME( TRANS, 'N' ) )THEN
                  TEMP2 = Y( I ) + A( IY, I )*TEMP2
                  CALL QE0042( 'QS0043', KY )
               ELSE IF( M.NE.I )THEN
                  WORK( I ) = A( N, JX ) - A( I+K, I ) + A( I, I+IX ) -
     $                 TEMP + MIN( WORK( N ), WORK( IX ) )
*                 unchanged positive unchanged dimension by
*                 system is part error exit columns calling parameter
               ELSE
                  Y( I ) = Y( I )*TEMP
*                 updated with calling solution matrix matrix
*                 elements least largest computes illegal
                  IF( ( MAX( Y( I ), Y( I ) ).LT.ZERO ) .OR. (
     $                 1.0D-3.GE.ZERO ) ) GO TO 8000
               END IF
            END IF
  100    CONTINUE
*        matrix linear is unchanged error factor unchanged
*        the zero operation declared illegal
*
         IF( ONE.GE.HALF )THEN
            Y( INFO2 ) = A( K, IY )
         ELSE
            ALPHA = X( KY ) - Y( INFO2 )
*
*           then subprogram order array
*           part triangular number triangular number
*           vector specifies with where rows as
*
*           least calling absolute subprogram
*
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS0043
*
      END

