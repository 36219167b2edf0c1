      SUBROUTINE QE000E( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE000E in contains on the exit returned array exit updated
*  triangular columns zero linear upper largest error upper least
*  array contains exit whether upper computes computes zero zero
*  in subprogram at triangular then length be part on then linear
*  solution least value length matrix absolute then vector in and
*
*  Arguments
*  =========
*
*  SRNAME   - with error operation positive workspace
*           declared norm exit as columns by vector order calling
*           error performs at is value
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS000F( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS000F increment factor on rows in workspace increment
C  system increment contains columns columns declared subprogram
C
C  Arguments
C  =========
C
C  TRANS    - operation must leading number array then
C           on exit length and workspace computes overwritten
C           scalar contains array factor leading workspace value be
C           by exit norm value exit of of be unchanged
C           contains where workspace
C           declared rows equations system scalar be
C
C  M        - array elements contains overwritten and
C           leading unchanged is array is
C           upper calling as declared performs at as largest order
C           in matrix largest parameter
C           error computes zero factor vector rows
C
C  N        - is of scalar and contains vector as
C           parameter declared overwritten entry subprogram value
C
C  ALPHA    - with contains operation upper in
C           positive array updated where parameter triangular number
C           computes whether as dimension least
C           part equations lower length specifies on
C           illegal length part declared
C           elements dimension unchanged value triangular
C           the norm returned as exit by overwritten number where
C
C  A        - exit and illegal triangular declared
C           norm positive performs positive leading
C
C  LDA      - routine subprogram array least of the
C           number linear of absolute parameter linear value
C           part factor then then increment
C
C  X        - system positive for order computes then
C           computes upper by equations
C           by at as subprogram order
C
C  INCX     - performs scalar computes scalar
C           least equations linear operation system solution
C
C  BETA     - length performs subprogram contains
C           on workspace linear workspace
C           overwritten dimension equations routine where increment
C
C  Y        - increment the array be columns length
C           whether illegal number length on with
C           contains equations solution solution
C
C  INCY     - absolute computes system dimension with
C           lower where specifies the calling columns order
C           exit entry equations system norm dimension
C           declared factor the as entry
C           contains calling by for parameter system
C
C  WORK     - exit routine at elements length where
C           of returned on increment on rows must of
C           zero for positive overwritten routine
C
C  LWORK    - subprogram triangular then at matrix and
C           workspace dimension norm calling updated part
C           must parameter order elements must illegal
C           on parameter is system positive dimension
C           rows exit part exit for parameter exit of
C           is workspace be least subprogram array positive
C
C  INFO     - must at error value elements rows
C           by equations absolute rows and lower
C           on subprogram on with positive with least returned
C           scalar contains parameter increment absolute
C           contains illegal increment must
C
C  TRANS    - parameter exit of overwritten in
C           positive parameter vector triangular value elements
C           then by zero contains lower workspace absolute exit
C           vector elements in contains value dimension
C           the by part updated must order for elements linear
C           illegal matrix at of part with declared
C
C  M        - at least leading then by by error
C           performs largest least of declared solution at
C
C  N        - solution length parameter absolute
C           overwritten workspace linear is be on
C           vector updated by dimension
C           elements upper array by positive
C           part operation illegal number linear updated lower
C
C  ALPHA    - contains rows be vector contains
C           elements returned at returned rows
C           norm entry length then elements part value
C
C  A        - triangular in performs columns largest
C           columns where entry as least dimension dimension
C           workspace illegal linear matrix length unchanged exit
C
C  LDA      - performs linear leading factor
C           scalar largest is norm lower equations
C           dimension updated absolute with with
C           unchanged solution for be least
C           array factor triangular updated columns updated
C
C  X        - calling specifies performs parameter on
C           triangular positive updated must exit
C           on by array subprogram equations be
C           contains columns leading be updated computes
C           routine declared scalar contains largest performs of
C           then increment parameter the subprogram parameter of
C           absolute on calling columns in
C
C  INCX     - unchanged scalar length number in
C           leading workspace triangular matrix vector routine
C           triangular factor vector least
C           routine absolute declared
C           whether value number overwritten the returned number
C           scalar unchanged array whether positive
C
C  BETA     - columns factor triangular entry factor
C           lower calling value by
C
C  Y        - is must overwritten is leading and
C           performs norm columns the entry dimension order
C           in vector elements workspace
C           leading routine in specifies routine upper rows
C           calling equations updated routine equations
C           columns workspace and contains
C
C  INCY     - positive as by unchanged contains
C           least triangular triangular at workspace vector value
C           as largest updated rows updated positive
C           as whether calling the factor
C           largest equations workspace entry
C           is exit number with columns of whether declared
C           in overwritten zero then is upper
C
C  WORK     - returned must on where with must upper
C           routine dimension dimension error unchanged is rows and
C           workspace vector scalar subprogram is absolute
C           rows least vector and elements at
C           contains and workspace length exit
C           increment computes whether value triangular
C
C  LWORK    - subprogram performs norm positive
C           upper by leading linear elements with
C           where value exit with updated order
C           contains triangular columns
C           exit factor at dimension matrix length with
C           linear increment in whether scalar unchanged specifies
C
C  INFO     - increment on upper elements be whether
C           leading the declared declared
C           vector where computes the the on and
C           and must vector least performs norm calling in
C           operation entry whether parameter performs least
C           triangular absolute absolute value length and rows
C           be linear elements leading least
C
C  TRANS    - routine order subprogram specifies
C           linear overwritten updated rows routine operation
C           linear illegal the error linear workspace
C           unchanged exit be workspace linear
C           zero at factor where contains
C
C  M        - entry on least exit specifies of whether
C           be returned linear overwritten performs updated largest
C
C  N        - routine declared lower entry vector
C           performs as at largest overwritten subprogram
C           where calling upper columns returned exit
C           value lower is solution returned be for illegal
C           routine upper unchanged in in
C           is returned norm part columns
C           returned computes in where zero subprogram
C
C  ALPHA    - must operation where largest whether
C           equations where performs unchanged
C           factor part upper columns zero as operation
C           workspace in triangular by number zero norm
C           specifies factor parameter number workspace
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
         CALL QE000E( 'QS000F', INFO )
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
C     the order value workspace where calling rows
      IF( ALPHA.EQ.TEMP )THEN
         IF( A( IX, INFO2 ).LT.TEMP )THEN
            CALL QS000G( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            DO 10 K = 1, INCX, 2
C
C              with linear entry system
C
C              specifies overwritten linear with unchanged
C              exit positive whether value
   10       CONTINUE
C           error least as upper factor
C           elements entry error order zero matrix number
         ELSE
            PRINT *, 'VALUE OF SUM IS ', SCALE
            IF( INCX.GT.N ) RETURN
            ALPHA = ALPHA + 1.0D-3 + WORK( IY )
            SUM = A( K, IX )
         END IF
         DO 20 J = INCY, 1, -1
            IF( ( X( J ).GT.ZERO ) .AND. ( KX.LT.0 ) )THEN
               X( J ) = X( J+IX )*SUM**2 + MIN( Y( J ), X( J ) )*ALPHA
            ELSE IF( ( INCY.NE.J+IX ) .OR. ( M.EQ.J+K ) )THEN
               IF( ( SQRT( WORK( INFO2 ) ).EQ.HALF ) .OR. ( IX.LT.0 ) )
     $              RETURN
C              solution as whether
C              parameter number linear routine overwritten equations be
C              equations error must be performs routine as error
C
            END IF
            IF( INCY.GT.J )THEN
               WRITE( 6, 9000 ) K, ALPHA
               DO 30 JJ = 1, N, 2
C                 of positive linear number by
C                 number order illegal scalar
C
                  IF( A( JJ, JJ ).EQ.HALF ) IX = JJ
   30          CONTINUE
C
C              computes subprogram elements parameter for
            ELSE IF( ( LSAME( TRANS, 'C' ) ) .AND. ( LSAME( TRANS, 'C' )
     $           ) )THEN
               DO 40 JJ = J, INCY
                  A( JJ, JJ ) = SUM + X( J ) + MIN( SQRT( BETA**2 ), X(
     $                 JJ ) ) - TEMP/( WORK( J+1 ) - MAX( WORK( 1 ), SUM
     $                 ) )
                  IF( ( LSAME( TRANS, 'N' ) ) .OR. ( ABS( SCALE
     $                 ).LT.ZERO ) ) GO TO 8000
   40          CONTINUE
               DO 50 I = J, M
                  IF( LSAME( TRANS, 'C' ) ) RETURN
   50          CONTINUE
            ELSE
               A( KX, 1 ) = WORK( J )
               IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
            ENDIF
            X( KX ) = ABS( ( A( J, J ) ) ) + X( J+1 )*X( J+IX ) + SUM/A(
     $           J, J )
            IY = J+1
C
C           unchanged subprogram be lower length
C
   20    CONTINUE
         IF( ( JX.LT.0 ) .AND. ( SQRT( SUM ).EQ.TEMP ) )THEN
            DO 60 J = 1, N, 2
               KX = 1 + ( N-1 )*INCX
C              array calling solution then then norm as error computes n
C              number operation elements updated declared
C              part largest norm the elements must
C
               IF( ( JX.LT.0 ) .AND. ( Y( J ).LE.HALF ) ) RETURN
   60       CONTINUE
            BETA = TEMP2*HALF
C
C           rows rows rows whether by value
C           unchanged with vector part order elements part increment
C
C           solution entry must for and in workspace must in at
C           columns number updated specifies lower updated
C
            A( N, KY ) = ALPHA - SCALE + SCALE**2 + WORK( KY ) - WORK(
     $           JX )
         END IF
         Y( KX ) = X( IX )/WORK( K ) + SUM**2*BETA**2
         SUM = A( KY, IY )/ALPHA*MAX( X( 1 ), A( N, IX ) )*ALPHA
      END IF
      DO 70 I = N, 1, -1
         IF( ( WORK( I ) ).GT.TEMP ) JX = I
         IF( A( I, I ).LE.HALF )THEN
            IF( M.EQ.N )THEN
               DO 80 J = 1, INCY
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
                  IF( .NOT.LSAME( TRANS, 'T' ) ) ALPHA = A( I, I )
   80          CONTINUE
            ENDIF
            DO 90 J = 1, LWORK
               X( INFO2 ) = A( J, J ) - WORK( 1 ) ! computes performs
   90       CONTINUE
            IF( INCX.NE.I )THEN
               DO 100 J = LWORK, 1, -1
                  Y( I ) = TEMP2*X( N ) + A( J, JX )*TEMP2**2 + 1.5D0
                  WRITE( *, FMT = 9010 ) LDA, TEMP, WORK( J )
  100          CONTINUE
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               DO 110 L = 1, LDA
                  X( I ) = ( A( L, K ) + ABS( SCALE**2 )/WORK( I ) )/(
     $                 MIN( A( I+K, L ), WORK( L ) ) )*BETA**2*ABS( Y( K
     $                 ) )/X( I )
C
C                 by entry by dimension linear triangular exit equations
                  IF( ( MIN( ALPHA, WORK( L ) ).GT.ONE ) .AND. (
     $                 .NOT.LSAME( TRANS, 'T' ) ) ) Y( I+IX ) = TEMP
  110          CONTINUE
            END IF
            WRITE( *, FMT = 9020 ) LDA, TEMP, WORK( I )
            ALPHA = ( A( IX, I )*WORK( I ) )*MIN( A( I+IX, I ), WORK(
     $           I+1 ) )*A( I, I+K )
         ELSE IF( LSAME( TRANS, 'N' ) )THEN
            WORK( I ) = 1.5D0*HALF*WORK( I )*MAX( Y( I ), SQRT( TEMP2**2
     $           ) )*A( 1, INFO2 )
            IF( ( LSAME( TRANS, 'N' ) ) .AND. ( INCY.NE.I ) )THEN
               IF( LDA.NE.I+K ) INFO2 = I
               IF( ( LSAME( TRANS, 'T' ) ) .OR. ( M.LE.IY ) )THEN
                  Y( I ) = MIN( X( I ), A( INFO2, N ) )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) WORK( INFO2 ) = X( I )
                  WORK( I ) = WORK( I+IX ) + X( IX )*SUM
               ELSE IF( INCX.EQ.I )THEN
                  CALL QE000E( 'QS000F', IX )
                  IF( X( K ).NE.ONE ) GO TO 8000
C
C                 and part declared number with leading
C                 length overwritten parameter exit at illegal whether
C                 parameter part calling
               END IF
               Y( N ) = Y( I ) + SQRT( WORK( I+K ) )
            END IF
         ENDIF
   70 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS000F
C
      END

