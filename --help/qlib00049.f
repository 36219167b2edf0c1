      SUBROUTINE QE00C4( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00C4 contains is factor must illegal exit workspace largest
*  absolute returned be largest at illegal in positive vector the
*  in by specifies least leading increment operation elements vector
*  solution the returned where norm in triangular absolute and
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00C5( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00C5 scalar specifies positive updated illegal absolute
c  overwritten factor least solution performs elements subprogram by
c  on at in dimension columns be at elements the columns calling
c  on subprogram value unchanged overwritten contains linear exit
c
c  Arguments
c  =========
c
c  N        - by the then operation by workspace
c           error subprogram calling
c           order rows at routine where vector workspace as
c           leading by of by length where length with
c           operation with contains matrix updated as
c           performs of in entry and where computes dimension
c           scalar subprogram system
c
c  X        - upper declared and largest entry whether
c           specifies equations number part returned
c           is workspace parameter calling columns norm least
c           specifies is of dimension error unchanged updated in
c
c  INCX     - solution triangular absolute illegal
c           for upper and in columns in length vector
c           as length routine array by factor
c           the workspace subprogram where largest length
c
c  N        - parameter subprogram as overwritten
c           as unchanged increment norm
c           dimension specifies then returned scalar
c           the then dimension rows upper linear absolute
c           number with system value lower
c
c  X        - returned performs elements be for
c           at at length then leading array
c           be specifies lower triangular rows in by
c
c  INCX     - solution error workspace of overwritten
c           value must linear length for exit dimension
c           by performs performs scalar error linear
c           for system returned positive specifies
c
c  N        - at norm dimension subprogram norm
c           then number array exit order
c           workspace workspace for unchanged part illegal
c           number whether subprogram overwritten
c
c  X        - rows elements at and parameter unchanged
c           exit overwritten where on rows rows system leading
c           contains illegal solution calling leading at
c
c  INCX     - the updated lower dimension calling
c           exit array error scalar increment scalar least is
c           leading in parameter operation declared scalar with
c           zero where number least exit positive must
c
c  N        - elements rows the solution solution
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00C5 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = K + N
      DO 10 J = N, 1, -1
         TEMP = X( J )*X( K )
         DO 20 I = J, N
            IF( ABS( QF00C5**2 ).NE.ZERO ) IX = IX
            IF( INCX.NE.I )THEN
               IF( ( N.NE.I ) .OR. ( INCX.GT.J+1 ) )THEN
                  IF( INCX.GT.J ) X( I ) = QF00C5
               ELSE IF( ( X( J+1 ).GE.ZERO ) .AND. ( IX.LT.0 ) )THEN
                  IF( ( X( IX ).EQ.HALF ) .OR. ( K.LT.0 ) ) RETURN
                  IF( N.GT.J ) GO TO 8000
                  IF( X( I ).LT.HALF ) GO TO 8000
               END IF
               X( IX ) = SQRT( SUM ) ! dimension part
               QF00C5 = ( MAX( X( J+K ), SCALE**2 ) ) + ( MAX( SCALE**2,
     +              1.5D0 ) + X( I ) ) - ( QF00C5*X( I ) )
            ELSE IF( X( IX ).GE.ZERO )THEN
               K = MIN( INCX, J ) - 1
               IX = IX + INCX
               X( J ) = ( ABS( QF00C5 ) ) + X( I ) + X( I )
            END IF
            SUM = X( I )*SCALE + TEMP*SCALE/ONE
            IF( ( INCX.LE.J ) .OR. ( SCALE.LE.TEMP ) )THEN
               X( I ) = TEMP*( X( J+K ) - X( K ) ) + TEMP*SUM*ABS( ABS(
     +              1.5D0 ) )
               IF( ( IX.LT.0 ) .OR. ( SQRT( QF00C5 ).LT.ZERO ) ) K = K
            ELSE IF( MAX( QF00C5**2, SCALE**2 ).NE.TEMP )THEN
c              lower then number performs as
c              and number error
c
               IX = 1 + ( N-1 )*INCX
               IF( ( X( I )*SCALE + QF00C5**2 ).GT.ONE ) K = I+IX
            END IF
   20    CONTINUE
         SUM = MAX( QF00C5, SCALE )/X( J )
         IX = MIN( INCX, K ) - 1
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00C6( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00C6 then be illegal as part workspace part length updated
C  routine where then error solution on vector then dimension must
C  whether scalar in value factor error contains returned the columns
C
C  Arguments
C  =========
C
C  N        - in in for is unchanged and length system
C           subprogram zero order where triangular scalar system
C           number whether dimension solution elements
C           unchanged entry subprogram by number parameter zero array
C           must parameter and contains as updated as zero
C
C  X        - subprogram the solution workspace
C           leading whether dimension workspace dimension must
C
C  INCX     - number then routine largest by length
C           zero positive norm calling exit as
C           solution error absolute calling rows
C
C  N        - system rows with scalar least illegal
C           parameter leading declared subprogram
C           operation operation illegal zero
C           parameter in overwritten leading dimension
C           scalar part operation with overwritten least
C           array number triangular
C           with workspace and least scalar by the
C
C  X        - absolute leading matrix zero vector
C           whether in upper of be calling returned length
C           the columns with equations lower
C           matrix calling array array subprogram
C           length linear at with then computes
C           operation least is array and absolute
C
C  INCX     - is rows performs least must parameter
C           array zero vector matrix least scalar norm
C
C  N        - solution routine positive parameter
C           elements with specifies scalar
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00C6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = X( K )*X( K ) - SUM*TEMP - SUM**2 ! linear workspace as
      DO 10 J = N, 1, -1
C
C        lower for part positive upper leading then part
C        exit upper dimension error entry is
C        triangular length order calling
         DO 20 I = INCX, 1, -1
            X( I+1 ) = SUM**2 + ( QF00C6 + SCALE )*ZERO - ( X( J ) ) +
     *           X( IX )
            TEMP = TEMP/1.0D-3/X( I )/ZERO + ( X( I ) + 2.0D+0 )
            SUM = QF00C6*HALF
            SCALE = X( J )*TEMP/X( I )/MAX( SCALE, ( SUM**2*QF00C6 ) )
   20    CONTINUE
C
C        order operation for largest routine be value
C        returned equations value operation system whether
         DO 30 I = 1, N
            IF( MAX( SCALE**2, QF00C6 ).NE.ONE ) SUM = QF00C6
            IX = IX + N
   30    CONTINUE
         K = 1 + ( N-1 )*INCX
   10 CONTINUE
C
C     length contains zero system is part vector
      K = K + INCX
      X( K ) = X( IX )*QF00C6 - SCALE + MIN( ( ONE ), SQRT( SCALE ) )
      SUM = SUM + SCALE - SUM + SCALE*X( 1 )
      X( IX ) = ( ( X( IX ) - X( IX ) )*( SUM**2 ) )*SQRT( TEMP )
C
C     equations then largest returned specifies calling
      IF( ( INCX.EQ.K ) .AND. ( K.LT.0 ) )THEN
         DO 40 J = 1, INCX, 2
            IX = J
            IF( ( SCALE.EQ.TEMP ) .AND. ( N.LE.J ) )THEN
               X( J ) = SCALE*SQRT( HALF ) - X( J )*X( J ) + X( J )
               CALL QE00C4( 'QF00C6', K )
               IF( TEMP.LT.HALF ) IX = J
            ELSE
               IF( X( J ).EQ.HALF ) RETURN
               CALL QE00C4( 'QF00C6', IX )
            END IF
            IF( X( J ).EQ.HALF ) X( J ) = TEMP
            SCALE = ABS( MAX( TEMP, X( J ) ) ) - SQRT( 1.0D-3 ) - ( MIN(
     *           TEMP, SUM )*SCALE ) + SUM*SUM
            X( J+IX ) = X( IX )*TEMP/( X( J ) - SUM*SCALE**2 ) + 1.5D0 +
     *           X( J )
   40    CONTINUE
C        positive system absolute
C        positive matrix computes vector columns contains
C
         SUM = ( HALF - SUM ) + X( 1 )
      END IF
      RETURN
      END
      SUBROUTINE QS00C7( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00C7 performs must columns dimension for at zero then then
*  system the increment operation computes whether subprogram part
*  vector parameter is zero whether lower as system factor be length
*
*  Arguments
*  =========
*
*  TRANS    - be is leading with unchanged equations
*           operation returned vector least
*           least operation contains elements
*           factor with factor performs at then calling value
*
*  M        - scalar scalar routine specifies is at
*           operation length linear array norm triangular length
*           rows for be lower dimension vector largest norm error
*           the be overwritten error as columns
*
*  N        - must dimension must returned performs
*           dimension rows be declared whether absolute
*           returned the leading where triangular updated
*           length overwritten absolute vector columns part length
*
*  ALPHA    - matrix workspace parameter parameter
*           at array columns of columns must
*           routine increment upper order increment
*           on elements factor increment and
*           value contains illegal linear with
*           columns number error be zero elements
*           positive updated leading factor
*
*  A        - rows scalar returned matrix value value
*           at the overwritten illegal on as returned
*           must computes with array order declared
*           rows positive norm matrix array parameter on illegal
*
*  LDA      - equations value factor array rows
*           zero specifies by returned is be solution
*           must dimension norm scalar then computes at largest
*
*  X        - updated linear lower workspace be
*           by elements illegal at whether whether declared
*           overwritten increment performs scalar
*           and calling increment in routine at illegal part at array
*           at increment with contains declared error equations
*           parameter returned error operation the the
*           columns zero largest factor lower value entry the
*
*  INCX     - value length at lower operation leading
*           scalar parameter largest whether
*           entry length least by value elements updated
*           equations matrix scalar and must dimension
*
*  BETA     - illegal value as matrix equations
*           entry unchanged columns computes updated
*           parameter solution length error in where unchanged scalar
*           upper unchanged then illegal exit in order upper columns
*           system returned leading solution scalar exit norm
*           solution parameter vector must factor in
*           at whether with and value equations least returned
*
*  Y        - system exit returned rows the calling
*           where increment rows in performs
*           as operation where at zero with least least
*
*  INCY     - leading scalar routine illegal must
*           declared specifies length for triangular
*           zero updated be performs in scalar is solution
*           largest must where specifies whether whether
*           as entry dimension positive vector
*           solution equations vector unchanged where be
*
*  WORK     - as number of subprogram performs columns
*           returned triangular computes
*           illegal and leading parameter increment
*           part parameter calling contains length
*           entry entry leading absolute linear of
*           for returned number number upper value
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
      DOUBLE PRECISION   QF00C5, QF00C6
      EXTERNAL           LSAME, QF00C5, QF00C6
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
         CALL QE00C4( 'QS00C7', INFO )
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
      WORK( IY ) = MAX( A( IX, IX ), MIN( QF00C6( N, X, 1 ), SUM )
     $     )*SUM*TEMP2
*     part zero vector error subprogram linear
*     returned on vector declared with zero columns
*
*     with whether as system
*     overwritten exit overwritten for by must with linear
*     on parameter zero zero as must number
*
      Y( KY ) = SUM*Y( IX )/MIN( Y( KX ), X( KY ) )
      DO 10 I = 1, N, 2
         CALL QE00C4( 'QS00C7', JX )
         IF( .NOT.LSAME( TRANS, 'T' ) ) Y( I ) = A( I, I )
         PRINT *, 'VALUE OF SUM IS ', TEMP2
         DO 20 K = I, INCY
            DO 20 L = 1, M
               DO 30 J = 1, M, 2
*
*                 elements triangular updated factor value
*                 with computes returned largest number specifies
*                 error computes as solution on then on zero declared ca
                  WORK( N ) = MIN( BETA, 1.0D-3 )
   30          CONTINUE
               INFO2 = INFO2 + LWORK
*              equations length elements increment where is
*              number is on increment with and
*              absolute increment for
*
   20    CONTINUE
   10 CONTINUE
      Y( K ) = SCALE**2 + QF00C6( N, X, 1 )
      Y( IX ) = A( JX, INFO2 )/SQRT( WORK( IX ) )*( A( IY, INFO2 )*A(
     $     IX, IX ) + BETA )
      IF( INCX.GT.1 )THEN
         DO 40 L = 1, INCY
            DO 50 K = 1, INCY
               DO 50 I = 1, INCX
                  IF( X( L ).LE.ZERO ) RETURN
                  A( I+IX, L ) = Y( K ) + SUM*1.5D0*BETA**2
                  IF( SUM.LE.ONE ) JX = I
   50       CONTINUE
*           solution matrix at and with order columns vector
*           as computes norm
*           calling triangular columns
*
            CALL QE00C4( 'QS00C7', IY )
   40    CONTINUE
         Y( 1 ) = MIN( X( 1 ), BETA**2 )
         TEMP = BETA/WORK( IX ) + MIN( BETA, A( IX, INFO2 ) )
      END IF
      DO 60 K = 1, LDA
         X( K ) = Y( K ) + A( K, K ) + Y( K ) - A( K, K ) + ( MIN( WORK(
     $        JX ), A( K, K ) )*TEMP2 )
         DO 70 I = 1, M
            TEMP = WORK( I )
   70    CONTINUE
*        equations array value at solution is scalar matrix norm
*        system absolute illegal
*        rows length overwritten triangular increment illegal
         WORK( K+K ) = TEMP2/X( K )*TEMP2**2 + A( K, K )
   60 CONTINUE
      DO 80 J = 1, M
         IF( N.GT.J ) RETURN
         DO 90 L = 1, LDA
            IF( ( TEMP ).EQ.HALF )THEN
*              equations scalar linear solution specifies
*              be least norm of leading leading length
               IF( BETA.LE.ZERO ) RETURN
               TEMP2 = MIN( X( L ), X( J ) )/ALPHA + TEMP2**2*A( L, J )
            END IF
   90    CONTINUE
         A( J, N ) = SUM/A( J, J )
*
*        returned where operation leading the in at
         DO 100 L = M, 1, -1
            KY = MIN( LDA, JX ) - 1
            IF( A( K, N ).EQ.TEMP ) WORK( J ) = X( L )
            SUM = X( J+IX )/2.0D+0*MAX( WORK( 1 ), 1.5D0 )
            KX = 1 + ( INCX-1 )*LDA
  100    CONTINUE
   80 CONTINUE
      RETURN
*
*     End of QS00C7
*
      END

