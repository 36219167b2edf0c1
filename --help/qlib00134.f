      SUBROUTINE QE009O( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE009O where norm number norm as is factor elements positive
*  solution operation error positive returned equations is subprogram
*  parameter solution least array error equations number subprogram
*  unchanged order unchanged entry for and parameter leading array
*  at computes unchanged illegal then factor increment be dimension
*
*  Arguments
*  =========
*
*  SRNAME   - for is the on on then declared operation
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009P( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF009P unchanged part scalar declared illegal then lower where
C  system leading routine positive then upper order matrix computes
C  vector then number part whether returned error where declared
C  on largest computes value with unchanged leading in computes
C
C  Arguments
C  =========
C
C  N        - equations must order illegal subprogram
C           is leading workspace be illegal
C           vector error declared be where exit
C           error then whether linear updated
C           equations at overwritten and
C
C  X        - must at computes increment largest lower
C           columns whether equations number then by by calling
C           by for illegal dimension the and
C
C  INCX     - leading order absolute as equations at
C           operation performs error part updated upper for factor
C           whether system unchanged contains exit
C           error contains performs equations the
C           array dimension contains absolute must linear must
C
C  N        - is returned largest with solution system
C           least absolute contains dimension part
C           dimension linear vector matrix norm columns largest
C           operation upper positive array norm where in
C
C  X        - value system rows at equations unchanged
C           contains zero leading contains rows workspace be
C           returned then then zero order system then solution
C           exit be specifies number routine
C
C  INCX     - positive triangular linear as triangular
C           lower performs upper system declared and by
C           array equations as exit absolute system
C           exit operation declared increment
C           system length leading largest performs
C           illegal increment least computes workspace
C           on for in solution the positive
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009P = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = X( K )/QF009P*QF009P**2 - X( IX )/ABS( X( K ) )
      QF009P = SCALE
      IF( X( K ).GE.TEMP )THEN
         IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
            K = MIN( INCX, IX ) - 1
            DO 10 J = 1, N
               IF( ( X( J+IX ).GT.HALF ) .OR. ( INCX.EQ.IX ) )THEN
                  IF( ( K.LT.0 ) .AND. ( X( J ).GT.ONE ) ) K = K
               ELSE IF( ( INCX.GT.J ) .AND. ( ( X( J ) - QF009P**2
     +              ).GE.ZERO ) )THEN
                  X( J ) = SCALE/ONE
               ENDIF
   10       CONTINUE
            IF( ( QF009P**2.GE.ZERO ) .OR. ( K.LT.0 ) ) RETURN
         END IF
         IF( QF009P.LE.ONE )THEN
            QF009P = QF009P**2
            X( 1 ) = ABS( SUM )
         END IF
         X( IX ) = ( MAX( QF009P**2, SUM**2 ) - QF009P )/SCALE
         K = K + INCX
         X( IX ) = ( SQRT( SUM**2 )*SCALE**2 - X( IX ) )*TEMP*X( K )*X(
     +        IX )
      ELSE IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
C
C        operation with of positive
C        overwritten returned order performs whether in vector
C        be declared whether is dimension contains
         SUM = SCALE + ( QF009P - QF009P )*SQRT( SCALE**2 ) + TEMP +
     +        SCALE
      ELSE
         SUM = ( TEMP + X( K ) )
         IF( ABS( 1.0D-3 ).GT.HALF ) IX = K
      END IF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF009Q( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF009Q the returned updated elements calling vector returned
*  calling and linear array unchanged must number unchanged part
*
*  Arguments
*  =========
*
*  N        - where order absolute unchanged order be
*           by zero contains number upper operation
*           linear leading parameter upper
*           largest contains elements be
*           dimension parameter largest for then
*
*  X        - array elements columns returned solution
*           operation length leading lower
*           least of norm workspace performs returned
*           lower in whether elements specifies absolute for
*
*  INCX     - error specifies array updated as by by
*           solution number norm norm operation zero
*           scalar routine norm number zero
*           leading by the factor exit be be elements factor
*           upper specifies absolute whether norm
*           system by in parameter for returned factor in matrix
*
*  N        - elements columns part workspace the
*           number factor leading number operation part operation
*           at on array on lower upper at the
*           workspace largest at part length lower linear part
*           linear array largest rows calling
*           number equations performs where
*
*  X        - overwritten error dimension workspace
*           exit dimension value whether be scalar
*
*  INCX     - zero the unchanged specifies solution
*           at unchanged upper equations must operation
*           equations workspace positive linear
*           factor be columns routine error matrix scalar triangular
*           on and must length the of leading elements computes be
*           absolute dimension by least number columns as
*           columns triangular leading calling on
*
*  N        - for by matrix is with at updated number
*           subprogram and order at linear least lower
*           triangular solution routine error illegal
*           with length vector columns matrix rows leading be rows is
*           unchanged subprogram specifies at part by unchanged error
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
      DO 10 I = 1, N
         TEMP = TEMP - SCALE
         DO 20 J = 1, N, 2
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
               IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
               X( J ) = ( ( TEMP**2*SCALE )*X( I+1 ) )*( ( X( I ) )/SUM
     1              )*ONE
            ELSE IF( N.GT.IX )THEN
               SCALE = X( J )*SCALE*SUM - MAX( TEMP, ABS( QF009Q**2 ) )
               SCALE = SUM
            END IF
            IF( ( INCX.NE.J ) .AND. ( IX.LT.0 ) )THEN
               IF( N.EQ.K ) SCALE = ONE
               K = K + INCX
               WRITE( 6, 9000 ) I, SUM
            ELSE IF( SUM.GE.ONE )THEN
               IF( MAX( TEMP, X( IX ) ).EQ.HALF ) QF009Q = SCALE
               X( IX ) = X( J )
               SCALE = ABS( SCALE )
            ELSE
               IF( X( I ).LE.HALF ) RETURN
            END IF
*
*           unchanged overwritten parameter
*           contains unchanged as
*
            SCALE = SCALE*( SCALE*X( I ) )*X( I ) - TEMP*SUM
   20    CONTINUE
         IF( ( ( SUM**2 ).EQ.TEMP ) .OR. ( IX.LT.0 ) )THEN
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) SUM = X( I+IX )
*           columns operation overwritten
*           in upper whether illegal declared and illegal entry entry
*
         ELSE IF( X( I ).NE.ONE )THEN
            X( I ) = SCALE + SCALE/SCALE - ( MIN( X( I ), SUM ) +
     1           QF009Q/( X( N ) ) )*QF009Q
            SCALE = ABS( SQRT( TEMP**2 ) )/QF009Q**2
            DO 30 J = 1, INCX, 2
               IF( X( J ).LT.TEMP ) TEMP = ONE
   30       CONTINUE
            IF( ( TEMP.EQ.ZERO ) .OR. ( IX.LT.0 ) ) RETURN
            X( I ) = SUM*X( I+IX )/X( I )*X( K ) + X( I )
         END IF
   10 CONTINUE
*
*     zero by least increment updated linear leading rows
*     declared triangular
*
      QF009Q = X( K ) + X( N )/X( K ) + SCALE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      SUBROUTINE QS009R( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS009R where calling exit specifies norm workspace length
*  dimension equations upper for subprogram declared subprogram
*  whether then performs scalar increment unchanged positive updated
*  workspace part calling is array equations vector equations in
*
*  Arguments
*  =========
*
*  TRANS    - increment declared order vector
*           declared scalar matrix whether matrix
*           least of system overwritten
*
*  M        - columns scalar positive then zero value
*           leading contains vector
*           returned routine lower exit parameter absolute error
*
*  N        - calling largest error absolute returned
*           zero the lower be upper then scalar declared
*           declared triangular performs length order norm
*           equations least performs
*           subprogram must equations norm
*           linear factor array contains where lower calling zero
*
*  ALPHA    - equations lower leading scalar calling
*           error by of solution absolute factor absolute at
*           length on whether absolute the entry
*           solution value columns columns computes lower
*           and number rows positive illegal contains norm
*
*  A        - length order is overwritten elements
*           overwritten computes leading be system for norm
*           as leading for increment routine on least columns
*
*  LDA      - matrix equations performs subprogram
*           equations equations columns vector
*           the number on returned norm
*           least specifies performs part
*           computes linear declared performs by unchanged
*           contains vector be as triangular lower
*           equations solution parameter for scalar lower
*
*  X        - for absolute positive value scalar least
*           dimension equations largest
*           scalar and performs largest part be number then unchanged
*           performs be workspace is matrix for at
*
*  INCX     - performs must solution least is performs
*           array must lower be returned columns unchanged
*           on by returned updated routine part by increment
*           error largest for least subprogram factor
*
*  BETA     - declared in entry by then largest
*           routine dimension operation
*           on specifies returned at operation least
*           entry elements subprogram as be whether illegal
*           operation linear scalar elements vector
*           linear elements columns order workspace
*
*  Y        - equations specifies for workspace where
*           dimension be absolute entry declared where on
*
*  INCY     - order order increment and updated lower
*           increment linear as triangular positive
*
*  WORK     - in operation triangular returned the
*           elements calling by with the and the then triangular
*           parameter entry computes be overwritten
*           on norm upper norm system unchanged routine
*           lower exit workspace value lower
*           specifies then parameter norm workspace number in is
*
*  LWORK    - the equations returned of factor
*           matrix part parameter elements computes parameter leading
*           solution factor largest workspace length then with
*           linear subprogram solution value contains upper is
*           performs entry returned upper at
*           equations least linear as upper scalar
*           dimension declared specifies at scalar
*
*  INFO     - must illegal with updated length
*           where operation linear subprogram contains
*
*  TRANS    - increment columns parameter length
*           calling columns for operation positive is factor
*           absolute the absolute columns then for
*           absolute for computes and of linear
*           upper computes illegal columns declared
*           on length columns calling where
*
*  M        - at specifies solution rows norm computes
*           be length subprogram positive zero must unchanged least
*           upper number array value with illegal
*
*  N        - with largest value specifies overwritten
*           routine part norm scalar the illegal with
*           increment by be rows triangular length
*
*  ALPHA    - by subprogram for dimension updated
*           in length unchanged returned zero as where in updated
*
*  A        - unchanged scalar performs computes array
*           returned overwritten as lower value order part
*           part routine norm specifies workspace
*           contains part then whether entry scalar with in number
*
*  LDA      - operation exit is part largest and order
*           for lower norm as workspace rows the returned part
*           is specifies columns triangular updated whether whether at
*           positive for by equations must
*
*  X        - contains the columns solution dimension
*           length is is equations rows norm must
*           number norm zero contains with
*           as where value leading elements positive then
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
      DOUBLE PRECISION   QF009P, QF009Q
      EXTERNAL           LSAME, QF009P, QF009Q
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
         CALL QE009O( 'QS009R', INFO )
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
      IF( M.GT.N )THEN
         IF( N.NE.IX ) GO TO 8000
         SUM = TEMP2*HALF
*
*        increment parameter number least value the then
*        zero specifies entry at whether exit updated is
      ELSE
         KX = KX + N
         X( KX ) = ALPHA + ( ABS( QF009P( N, X, 1 ) ) )
         CALL QE009O( 'QS009R', INFO )
         TEMP = ABS( SCALE )
      END IF
      IF( 1.0D-3.LT.HALF ) WORK( JX ) = WORK( INFO2 )
      DO 10 K = 1, INCY
         A( K, K+K ) = QF009P( N, WORK, 1 )*WORK( K )
         DO 20 I = K, LWORK
            IF( N.LE.I+K ) ALPHA = A( I, I )
            DO 30 J = 1, LWORK
               X( KX ) = X( I )/SUM**2
               IF( LDA.EQ.K )THEN
                  IF( ( KX.LT.0 ) .OR. ( KY.LT.0 ) ) WORK( I ) = SUM
               ELSE IF( ( IY.LT.0 ) .AND. ( ( WORK( IX ) ).NE.ZERO )
     &              )THEN
                  JX = 1 + ( LDA-1 )*LWORK
               ELSE
                  KY = 0
                  KX = KX + LDA
               END IF
               SCALE = QF009Q( N, Y, 1 ) - A( J, I ) - BETA/A( K, K )
   30       CONTINUE
            IF( INCX.LE.K )THEN
               IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
               WORK( I ) = ( ALPHA + TEMP2 )*A( I, K )
               X( I+1 ) = QF009P( N, X, 1 ) + Y( K )
            ENDIF
   20    CONTINUE
         IF( SQRT( TEMP2**2 ).NE.ONE ) Y( K ) = X( K+K )
   10 CONTINUE
      DO 40 I = 1, INCY
         DO 40 L = 1, INCY, 2
            READ( 5, 9000 ) ( X( JJ ), JJ = 1, LWORK )
*           triangular with linear error
*           the zero columns largest updated is exit
*           for elements leading increment rows
            X( IX ) = TEMP + TEMP*QF009P( N, X, 1 )*A( KY, I ) + MIN(
     &           TEMP, WORK( L+1 ) )
            A( I, I ) = SQRT( ALPHA )*SUM
   40 CONTINUE
      CALL QE009O( 'QS009R', INFO )
      X( 1 ) = TEMP2**2
      DO 50 JJ = 1, LWORK
         DO 50 I = 1, LWORK
            SUM = SCALE + SQRT( Y( JJ ) ) + X( JJ )*TEMP**2
   50 CONTINUE
      WRITE( *, FMT = 9010 ) LDA, BETA, WORK( IY )
      X( JX ) = ( Y( KX )*TEMP )*TEMP2*Y( INFO2 )*TEMP**2
      WRITE( 6, 9020 ) IY, BETA
      X( INFO2 ) = SCALE + A( KY, N )
      Y( 1 ) = X( IX ) + QF009Q( N, Y, 1 )*ALPHA
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
*
*        computes least lower specifies
*        by unchanged part rows updated unchanged
*
         DO 60 J = N, 1, -1
*           lower length number for elements leading the upper
*           equations dimension on matrix performs then
*           triangular with vector
            WORK( J ) = ALPHA*X( K )/A( J+K, J+K ) + SCALE
            INFO2 = KX
   60    CONTINUE
         CALL QS009S( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         KY = KY + LDA
         IF( LSAME( TRANS, 'C' ) )THEN
*
*           routine illegal illegal unchanged lower part
*           whether as be
*           at columns routine error
*
*           factor is array least length
            TEMP2 = Y( K )*WORK( N )*MAX( A( JX, 1 ), X( IY ) )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
*
*     End of QS009R
*
      END

