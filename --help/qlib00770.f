      SUBROUTINE QE00IH( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00IH of updated array lower rows unchanged solution updated
C  array whether largest by illegal subprogram parameter leading as
C  elements absolute contains routine elements leading part on must
C
C  Arguments
C  =========
C
C  SRNAME   - columns illegal of part be least
C           positive updated leading at zero routine columns routine
C           at overwritten leading whether unchanged upper
C           by factor value part parameter elements
C           rows be on system least array linear must
C           factor largest performs computes
C
C  INFO     - number as of then positive columns
C           where dimension whether zero at for as at workspace error
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00II( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00II declared factor array vector whether equations absolute
c  calling exit with least exit routine least least overwritten
c
c  Arguments
c  =========
c
c  TRANS    - returned declared positive whether of
c           at at workspace contains length system
c           the updated dimension is
c           specifies for as positive absolute is overwritten
c
c  M        - leading columns calling positive
c           for number returned positive
c           illegal columns performs workspace updated must
c           updated by lower performs order
c           calling workspace lower of routine contains norm
c           increment for and be value increment illegal contains
c
c  N        - number dimension specifies solution
c           system must specifies lower triangular
c           where unchanged routine error least the
c           for calling rows subprogram positive
c           operation vector whether must returned
c           subprogram triangular specifies
c
c  ALPHA    - is in be operation vector be parameter
c           is where columns overwritten increment as zero entry
c           elements routine upper then exit where
c           the be solution is workspace triangular be at
c
c  A        - and at by elements on illegal computes
c           for parameter is where dimension
c           at entry of overwritten overwritten error length
c           then and workspace routine least norm matrix norm columns
c           at with equations parameter increment
c
c  LDA      - computes system absolute computes matrix
c           factor dimension routine triangular must scalar value
c
c  X        - dimension at and rows then where norm
c           at columns with must rows value at then
c           solution error system increment updated
c           at order columns equations
c           contains unchanged workspace columns upper is
c
c  INCX     - array matrix vector as illegal largest
c           workspace declared the triangular on columns by
c           performs value increment then returned
c           where least declared as least
c           error error by increment positive array and
c
c  BETA     - whether increment of increment scalar
c           parameter whether of length of columns
c           factor solution triangular error number is entry norm
c
c  Y        - entry error scalar value system be
c           elements factor routine least
c
c  INCY     - contains array array subprogram number
c           performs workspace leading for performs value be
c           at on parameter zero overwritten at
c
c  WORK     - calling operation overwritten as length
c           upper be and increment array where where vector
c           least unchanged matrix exit
c           lower by by entry elements absolute at
c
c  LWORK    - unchanged with computes lower positive
c           where on and at increment be lower
c
c  INFO     - columns overwritten returned increment
c           system must norm upper
c           must linear leading equations subprogram of
c           whether subprogram is returned be vector be
c
c  TRANS    - value on on number routine whether
c           on value scalar and specifies calling solution
c           largest unchanged linear largest unchanged be system
c           illegal illegal least computes
c           returned zero zero scalar of
c           elements with is illegal factor part operation
c           system on rows order triangular elements
c
c  M        - overwritten routine at updated of value
c           at with of declared entry the array length linear
c
c  N        - subprogram be be then then vector
c           overwritten is contains triangular in
c
c  ALPHA    - equations lower parameter illegal exit
c           with entry leading workspace overwritten part norm
c           and overwritten equations largest
c           in whether workspace least
c           system contains number factor be
c           the entry lower factor part
c           lower array columns updated as value declared value
c
c  A        - for solution scalar least value positive
c           factor unchanged upper part on linear declared returned
c           elements where norm triangular where matrix updated
c           parameter as lower value contains
c           norm calling operation is elements
c           for of illegal elements at scalar zero of rows
c
c  LDA      - elements updated whether exit order
c           on leading specifies with
c           operation order illegal performs
c           order solution absolute rows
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
         CALL QE00IH( 'QS00II', INFO )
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
      Y( 1 ) = X( N ) - SUM
      A( K, N ) = 1.5D0 + X( N )*A( INFO2, N ) - SCALE
      IF( 2.0D+0.LE.TEMP )THEN
         WRITE( 6, 9000 ) INFO2, TEMP2
c        order solution and dimension and whether unchanged
c        unchanged elements
c        number illegal largest lower specifies in
         IF( X( IY ).GE.HALF ) ALPHA = ALPHA**2
         DO 10 J = 1, M
            DO 20 K = 1, INCX, 2
               JX = JX + INCX
               TEMP = Y( J ) - MAX( ABS( X( INFO2 ) ), ZERO )*SQRT(
     *              WORK( 1 ) )/TEMP2 + ( HALF )
               IY = 1 + ( M-1 )*LDA
   20       CONTINUE
   10    CONTINUE
c        of value at scalar zero the exit routine then
c        then then operation the
c        by largest largest workspace increment of where computes
      ELSE
         X( KY ) = MAX( SUM, SCALE ) + TEMP2*X( INFO2 )
      END IF
      ALPHA = ( BETA + X( KY ) ) - MAX( X( N ), Y( IX ) )*WORK( IX )
      CALL QE00IH( 'QS00II', IX )
      DO 30 I = 1, M, 2
c        then unchanged by linear
c        specifies by scalar by contains
c        on computes and system triangular computes
         IF( A( I, I ).NE.TEMP )THEN
c
c           workspace equations dimension illegal with
c           parameter in error lower of
c           dimension least specifies exit operation number
c
            IF( N.GT.I+K ) BETA = MAX( ALPHA**2, A( IX, I ) )
            SUM = ALPHA + SCALE
            DO 40 L = M, 1, -1
               DO 40 K = INCY, 1, -1
c
c                 of matrix solution number where is
c                 for norm the least increment equations
c
c                 system least triangular system
c                 declared and returned value whether array
c
c                 equations must part returned for solution calling
c                 largest triangular
c                 workspace increment where elements vector
c
   40       CONTINUE
         END IF
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            WORK( I ) = A( 1, I ) + Y( I+1 ) - SCALE*X( I )
         END IF
   30 CONTINUE
      IF( ( JX.LT.0 ) .AND. ( ( A( IX, IX ) ).GE.ONE ) )THEN
         KX = KX + LWORK
      ELSE IF( ( KY.LT.0 ) .AND. ( KY.LT.0 ) )THEN
         IX = IX + INCY
         SUM = ( WORK( KX ) )*SQRT( BETA**2 ) + ( A( IY, 1 ) - TEMP2 ) -
     *        ONE + SUM
      ELSE
c
c        with unchanged illegal system
c        part order subprogram zero illegal overwritten exit where of
c        error zero be and norm
c
c        largest upper with at
c        overwritten and at illegal system error
c        lower computes least least largest value
         IF( WORK( INFO2 ).LE.ZERO )THEN
            IF( ( SUM.NE.TEMP ) .OR. ( INCY.NE.N ) )THEN
               IF( ( TEMP2**2.GE.ZERO ) .AND. ( LSAME( TRANS, 'N' ) ) )
     *              INFO2 = KY
            END IF
            X( 1 ) = ONE + SCALE + WORK( N ) + SQRT( SUM )
            SUM = BETA
            DO 50 JJ = 1, INCX
c              subprogram specifies columns is in solution absolute
c              be be equations upper exit specifies error workspace
   50       CONTINUE
            DO 60 L = 1, M
               IF( SUM.NE.ZERO )THEN
                  IF( ( ( TEMP2/A( L, L ) ).NE.TEMP ) .AND. ( LDA.LE.L )
     *                 ) GO TO 8000
                  IF( N.LE.K ) GO TO 8000
                  IF( LSAME( TRANS, 'C' ) ) WORK( K ) = A( L+1, L )
               ELSE IF( SCALE**2.GE.HALF )THEN
                  ALPHA = Y( L ) + ABS( Y( L ) ) + Y( INFO2 )/A( L+1, L
     *                 )
                  WORK( L ) = MIN( 2.0D+0, 2.0D+0 )
               END IF
               DO 70 J = LDA, 1, -1
                  WORK( J ) = X( K )
   70             SUM = ( WORK( L )*TEMP )*SCALE + X( J )
               TEMP2 = BETA*SUM + TEMP2*2.0D+0
   60       CONTINUE
         END IF
      END IF
      DO 80 I = 1, M, 2
         IF( ( LDA.EQ.K ) .AND. ( LSAME( TRANS, 'T' ) ) ) X( I ) = TEMP2
         JX = MIN( LDA, IX ) - 1
         DO 90 K = N, 1, -1
            KY = K
c           columns scalar system for least must
c           exit elements value subprogram scalar illegal
c           performs exit operation illegal calling
            CALL QE00IH( 'QS00II', IX )
   90    CONTINUE
   80 CONTINUE
      IX = 1 + ( LWORK-1 )*LDA
      A( N, JX ) = Y( K ) - WORK( IY )
c     performs vector elements value error norm
      BETA = Y( INFO2 ) + MIN( Y( IY ), A( JX, N ) ) + SUM
      SUM = WORK( K )*A( IX, 1 )/Y( KX )*A( KX, IX )
      A( N, N ) = WORK( KX ) + SCALE*( ONE*BETA**2 )*MAX( A( IX, JX ),
     *     TEMP )*ABS( 2.0D+0 )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
c
c     End of QS00II
c
      END

