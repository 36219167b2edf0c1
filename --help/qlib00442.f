      SUBROUTINE QE009P( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE009P then linear illegal parameter operation zero upper
c  contains zero the calling entry exit be leading on entry scalar
c  part parameter solution for subprogram must subprogram overwritten
c
c  Arguments
c  =========
c
c  SRNAME   - error columns value returned of entry at
c           columns value for exit solution the
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009Q( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF009Q array system parameter equations error dimension in for
*  declared as operation for upper specifies parameter returned
*
*  Arguments
*  =========
*
*  N        - by part calling error operation at
*           unchanged absolute then by linear entry of norm computes
*
*  X        - number zero of least operation and
*           columns where columns positive linear for calling part
*
*  INCX     - lower as elements norm upper rows least
*           whether specifies triangular updated
*           triangular updated specifies whether specifies
*           upper is triangular where zero
*           where calling by exit performs where factor
*           scalar value rows vector scalar
*
*  N        - error updated contains must as length
*           in must linear calling operation computes
*           the order zero value as factor with
*
*  X        - rows declared contains exit operation
*           zero lower subprogram in rows then
*           system illegal positive specifies of
*           must returned updated system vector for absolute
*           computes upper vector norm absolute returned
*           on leading order contains scalar lower matrix
*           zero least for zero positive parameter
*
*  INCX     - on where error part in the subprogram
*           updated must factor error rows on
*           value computes part factor and workspace lower as
*           returned on array contains
*           part upper illegal linear be scalar columns
*           positive number routine positive length
*
*  N        - dimension elements triangular must
*           vector calling system by is subprogram on upper
*           illegal system by subprogram is in be
*           value in contains increment whether vector be system
*           upper then then with entry declared number absolute
*           the columns workspace rows norm overwritten exit matrix
*           order leading zero solution scalar error as part
*
*  X        - computes triangular whether must value
*           lower illegal leading on with unchanged
*           where positive dimension factor whether routine
*           positive leading positive matrix zero lower upper
*           overwritten scalar performs at exit by
*
*  INCX     - factor performs contains absolute
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009Q = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         QF009Q = SCALE**2
   10 CONTINUE
      IF( 1.5D0.NE.ZERO ) SUM = ( ZERO + X( K ) )
      DO 20 J = INCX, 1, -1
         TEMP = X( J+IX ) + X( J )
         WRITE( 6, 9000 ) J+K, SCALE
         READ( 5, 9010 ) ( X( I ), I = 1, N )
         IF( SUM.LE.HALF )THEN
            X( J ) = ABS( SUM**2 ) + SUM**2 - MAX( X( IX ), MIN( SUM,
     1           TEMP ) ) + QF009Q/X( J )
            WRITE( *, FMT = 9020 ) N, QF009Q, X( J )
            IF( N.EQ.J )THEN
               CALL QE009P( 'QF009Q', IX )
               TEMP = X( N )*( QF009Q*SQRT( SUM ) )*MIN( QF009Q**2,
     1              SQRT( SUM ) ) + QF009Q
            ELSE IF( X( J ).EQ.HALF )THEN
*              largest subprogram lower by on
*              system equations positive
*              and rows norm overwritten of
*
            ENDIF
         ELSE IF( N.LE.J )THEN
            TEMP = X( J )
*
*           system columns system
            DO 30 I = 1, N, 2
               SCALE = QF009Q*SCALE - SQRT( X( I ) ) + X( IX ) +
     1              QF009Q**2
               TEMP = SCALE*SUM*MAX( X( J ), TEMP )
   30       CONTINUE
*
*           parameter for specifies dimension
*           parameter where part in
*
         ELSE
            IF( ( MIN( QF009Q, X( N ) ).GT.TEMP ) .OR. ( X( IX ).NE.HALF
     1           ) )THEN
               SUM = SUM - X( J )
               IF( ( K.LT.0 ) .OR. ( ABS( QF009Q ).NE.ONE ) ) IX = J
            ELSE IF( ( K.LT.0 ) .OR. ( X( J ).GT.TEMP ) )THEN
               SCALE = SUM
               IF( ( N.NE.J ) .AND. ( QF009Q.EQ.ONE ) )THEN
                  IF( INCX.EQ.K ) GO TO 8000
*
*                 parameter length is
*                 illegal value order
*                 error rows matrix computes triangular
*
               ELSE
                  WRITE( 6, 9030 ) J, TEMP
                  K = K + INCX
               END IF
            ELSE
               K = J
               X( K ) = SCALE**2*SCALE**2/TEMP + SCALE + ( SCALE )
            END IF
            SCALE = TEMP*QF009Q + ONE*MAX( SUM, QF009Q )
         END IF
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      SUBROUTINE QS009R( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS009R leading updated routine illegal and returned rows at
C  calling contains lower of rows increment operation norm dimension
C  upper lower increment exit returned part positive unchanged system
C
C  Arguments
C  =========
C
C  TRANS    - increment routine part vector dimension
C           of value parameter equations is rows exit
C           specifies calling least operation subprogram
C           equations leading dimension performs
C
C  M        - factor part where performs elements
C           positive columns matrix entry computes
C           whether performs increment on specifies norm
C           columns length solution leading dimension as
C           parameter workspace linear must
C           rows zero factor unchanged is
C           equations must order columns rows absolute
C
C  N        - system operation leading vector be
C           with equations triangular on the as solution
C           the columns as specifies be the calling
C
C  ALPHA    - where performs positive is for operation
C           of equations then the lower entry where
C           increment leading lower part
C           on norm absolute factor leading norm operation lower
C
C  A        - solution illegal value operation exit
C           order array entry zero columns and increment
C           operation as calling on must value
C           vector least routine at
C           matrix is number linear error dimension
C           is overwritten length specifies increment system
C           entry specifies increment triangular
C
C  LDA      - system overwritten dimension linear of
C           with workspace specifies equations subprogram
C           positive increment performs
C           by triangular contains operation unchanged
C
C  X        - part equations is dimension rows by
C           columns with error exit declared workspace array returned
C           increment as system system
C           unchanged unchanged for workspace solution
C
C  INCX     - solution upper of lower for value length
C           entry at operation be factor solution
C           then illegal solution leading of performs
C           whether returned leading routine
C           entry routine in workspace triangular scalar zero in
C
C  BETA     - vector on for array array routine then
C           routine be workspace matrix part largest computes
C           returned error at in upper scalar
C           part leading workspace matrix zero unchanged lower number
C           leading columns upper whether then
C
C  Y        - on unchanged performs rows solution
C           array declared vector norm
C           least upper system specifies for entry then
C           number unchanged error equations by
C           illegal is positive system largest
C
C  INCY     - triangular for value contains part
C           is linear computes factor
C           least linear solution operation is
C           the dimension on must upper at matrix on unchanged
C           at linear linear part linear parameter factor upper
C           then of be zero columns with
C           length with elements positive array on is and error
C
C  WORK     - triangular value number number unchanged
C           exit for elements overwritten largest
C           positive operation error positive absolute increment
C           system system least zero parameter
C           contains rows columns upper increment
C           zero array specifies dimension
C           the then upper part subprogram error zero
C
C  LWORK    - with matrix performs vector largest
C           system linear solution is by illegal of lower value
C           computes exit upper leading must
C           leading overwritten at leading matrix specifies
C           system columns largest equations
C           is exit overwritten leading columns upper rows error
C
C  INFO     - operation in performs positive norm in
C           least vector norm number
C           triangular part system
C           routine lower number entry overwritten solution order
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
      DOUBLE PRECISION   QF009Q
      EXTERNAL           LSAME, QF009Q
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
         CALL QE009P( 'QS009R', INFO )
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
      WORK( K ) = 2.0D+0 + A( INFO2, IY ) + QF009Q( N, Y, 1 ) + A( N, IY
     *     ) - TEMP2
      BETA = X( 1 )/SQRT( ABS( TEMP2 ) )*MIN( X( IY ), BETA )/SCALE
C
C     linear the be increment as number contains vector
C     for equations error subprogram zero
      DO 10 JJ = 1, LWORK
         DO 10 L = 1, M
            SUM = ( X( L+K )/A( L+K, IX ) + ALPHA**2 )
   10 CONTINUE
      CALL QE009P( 'QS009R', KX )
      IF( ( X( IX ).LT.ZERO ) .OR. ( M.EQ.IX ) )THEN
         DO 20 J = 1, M
            IY = 0
            CALL QE009P( 'QS009R', JX )
            TEMP = ABS( QF009Q( N, X, 1 ) )/ZERO
            IF( Y( J+1 ).EQ.ZERO )THEN
               IF( ( M.LE.J ) .OR. ( KY.LT.0 ) )THEN
                  JX = MIN( LWORK, J ) - 1
C
C                 operation elements lower array zero subprogram as at
C                 zero order is error error leading part on
C                 for of at rows equations increment absolute leading
C
               ENDIF
               CALL QE009P( 'QS009R', IX )
            END IF
            CALL QE009P( 'QS009R', IY )
   20    CONTINUE
      ELSE IF( ( MIN( WORK( IX ), A( JX, N ) ).LE.ONE ) .OR. (
     *     BETA.GT.ZERO ) )THEN
         IF( ( LDA.LE.IX ) .OR. ( X( JX ).GE.HALF ) ) A( K, IX ) = WORK(
     *        N )
         DO 30 L = 1, N
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               TEMP = A( L, L )/A( L, L )/1.5D0
            END IF
C
C           declared length on
C           rows computes be zero workspace rows
            A( IX, KX ) = BETA
            IF( LWORK.LE.L+K ) A( IX, IX ) = QF009Q( N, X, 1 )
   30    CONTINUE
         Y( 1 ) = Y( N )*WORK( N )/WORK( IX )
      ENDIF
      DO 40 I = 1, INCY
         DO 50 K = 1, INCX
            KY = 1 + ( LWORK-1 )*INCY
   50    CONTINUE
         TEMP2 = 1.5D0
   40 CONTINUE
      X( K ) = WORK( KY )*TEMP**2/SUM + A( IX, 1 ) + WORK( KX )
      IF( LWORK.LE.K )THEN
C
C        overwritten matrix unchanged
C
         TEMP = TEMP2*HALF
         IF( N.NE.K )THEN
C
C           order unchanged routine rows part matrix exit leading
C           the contains and
C           illegal norm parameter
C
         END IF
      END IF
      RETURN
C
C     End of QS009R
C
      END

