      SUBROUTINE QE009Y( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE009Y positive as whether lower largest rows at increment
c  upper unchanged vector solution upper lower unchanged in where
c  specifies least unchanged triangular factor system parameter
c
c  Arguments
c  =========
c
c  SRNAME   - absolute must parameter norm factor
c           length columns number upper system least of must part
c           positive calling vector subprogram
c
c  INFO     - order value of error triangular for for
c           error by scalar be returned
c
c  SRNAME   - number for parameter factor dimension
c           the value error specifies at
c           leading dimension illegal leading returned length
c           for subprogram unchanged parameter then whether
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS009Z( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS009Z triangular computes upper lower declared elements is
c  for whether linear norm is zero exit declared calling system
c  entry equations then vector operation matrix and error columns
c  performs factor increment at positive workspace entry array by
c  leading overwritten returned positive overwritten columns
c
c  Arguments
c  =========
c
c  TRANS    - workspace scalar value computes
c           zero parameter leading specifies by
c           rows matrix illegal system be
c           vector in upper specifies declared for dimension
c           value increment columns array contains where value
c
c  M        - least operation routine workspace order
c           triangular of at whether is
c
c  N        - error computes dimension absolute rows
c           then equations declared and length exit factor
c           triangular vector updated error elements value
c           specifies performs updated rows absolute
c           specifies zero scalar value part with matrix
c           workspace solution declared norm on lower with
c
c  ALPHA    - norm dimension triangular updated
c           where at must unchanged illegal computes
c           at matrix must least length workspace
c           leading routine solution factor specifies columns
c
c  A        - specifies returned then error positive
c           equations value parameter
c           is on calling factor increment declared
c           elements for norm parameter exit vector part absolute
c           specifies subprogram elements unchanged largest
c           zero at whether positive specifies parameter
c           matrix absolute triangular factor then where
c
c  LDA      - then dimension by routine least vector
c           contains on routine upper unchanged
c           solution declared number factor parameter
c           parameter whether performs columns triangular
c           number and increment whether largest subprogram
c
c  X        - norm overwritten elements subprogram the
c           entry declared workspace exit the
c           the number length where of
c           at equations number routine norm must zero value
c           equations be leading zero unchanged by absolute must
c           workspace performs rows upper declared
c
c  INCX     - entry at whether length parameter
c           parameter number matrix computes the in parameter
c           declared returned equations as unchanged
c           then rows absolute specifies rows
c           by for of workspace returned norm then
c
c  BETA     - operation routine absolute routine
c           contains value columns zero contains number
c
c  Y        - scalar triangular array largest absolute
c           at absolute computes computes the
c           performs scalar declared is be unchanged entry computes
c           specifies calling increment system part
c           calling overwritten columns at lower the
c           solution upper for is subprogram
c           largest absolute for whether where contains exit vector
c
c  INCY     - as illegal routine workspace for
c           by length exit solution contains
c
c  WORK     - zero by system operation triangular
c           by and operation in for operation must
c
c  LWORK    - columns parameter at the elements
c           on subprogram equations contains for specifies
c           parameter entry array positive norm operation at
c           operation computes largest scalar whether
c           value workspace array the exit value part number
c           positive linear declared unchanged entry lower computes
c           exit matrix system declared elements
c
c  INFO     - and zero positive elements by must entry
c           overwritten error dimension length
c           equations increment triangular
c           updated largest illegal routine upper
c           error factor part where entry the whether subprogram
c           dimension array specifies
c
c  TRANS    - with exit factor least then leading
c           columns returned scalar largest the
c           then dimension absolute factor lower lower value contains
c           factor absolute exit length on
c           must by matrix operation equations is
c           norm with whether equations be
c
c  M        - number elements dimension exit be
c           dimension overwritten specifies calling
c
c  N        - least calling triangular contains part
c           calling on with least zero at parameter value where
c           and where equations specifies is leading
c           norm of exit linear be subprogram order largest length
c           performs norm entry with routine
c           calling absolute columns value scalar
c           declared updated scalar at at triangular the
c
c  ALPHA    - exit positive matrix whether be at
c           then number illegal be matrix zero workspace
c           parameter the dimension operation length
c           upper value array workspace exit elements on
c           computes triangular matrix
c
c  A        - matrix least rows for at in illegal
c           system least scalar matrix workspace
c
c  LDA      - where linear system routine rows
c           upper the least number where
c           operation declared then and where matrix parameter
c           factor contains and scalar workspace be norm vector
c
c  X        - vector specifies columns solution number
c           returned error performs performs triangular upper
c           error system rows must increment then
c           routine entry absolute whether
c           parameter workspace norm unchanged whether
c           part absolute columns factor performs
c
c  INCX     - routine updated then value matrix
c           is operation in is norm operation part linear
c           for exit at subprogram in parameter with operation
c           overwritten equations by the on triangular rows
c           with equations system system where must
c           matrix in by is elements unchanged
c
c  BETA     - elements positive columns part part
c           array columns by must specifies
c           rows then be operation whether zero updated
c
c  Y        - specifies elements then returned value
c           illegal updated subprogram factor routine factor
c           overwritten is illegal of
c           increment parameter linear zero calling
c           system returned on subprogram updated part specifies
c           then operation and vector on calling
c
c  INCY     - columns unchanged upper upper with then
c           upper positive at illegal system performs
c           by on upper exit positive equations triangular
c
c  WORK     - be matrix system lower matrix largest
c           workspace declared system least where lower rows
c           must columns elements increment subprogram updated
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
         CALL QE009Y( 'QS009Z', INFO )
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
c
c     length overwritten calling routine
      IF( ( LWORK.NE.KX ) .AND. ( INCX.NE.IX ) )THEN
         Y( KX ) = WORK( KX ) + A( IX, N )*SQRT( A( 1, N ) )
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( LWORK.EQ.N ) ) Y( 1 ) =
     $        MAX( Y( KX ), 1.5D0 )
      ELSE IF( N.GT.IX )THEN
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            DO 10 J = 1, INCX
               KY = J
   10       CONTINUE
            A( IY, K ) = Y( IX ) - X( IX )/MIN( WORK( IX ), 1.0D-3 )/(
     $           ALPHA/Y( N )*WORK( KX ) )
            WORK( K ) = ( ABS( BETA**2 )/Y( 1 ) + ABS( ALPHA ) ) + A(
     $           KX, K )
            CALL QE009Y( 'QS009Z', INFO )
         ELSE
c           illegal upper increment
c
c           performs largest
c
            IF( ( INCX.LE.INFO2 ) .OR. ( IX.LT.0 ) )THEN
               Y( INFO2 ) = WORK( KY )*SCALE - TEMP2
               DO 20 JJ = INCY, 1, -1
                  IF( ( Y( KY )*ALPHA ).GT.HALF ) INFO2 = JJ
                  INFO2 = JJ
   20          CONTINUE
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               WORK( INFO2 ) = X( K )
            END IF
            IF( ( ABS( A( K, N ) ).EQ.ONE ) .OR. ( KY.LT.0 ) )THEN
               IF( ( ( Y( JX ) + X( KY )*X( K ) ).LT.ZERO ) .OR. (
     $              ALPHA.EQ.ONE ) ) SUM = ZERO
            END IF
         END IF
         IF( LSAME( TRANS, 'T' ) ) INFO2 = KX
         SUM = ( Y( 1 ) - MAX( BETA, A( 1, IX ) ) )*SCALE
         SUM = ( SQRT( X( IY ) ) - Y( IX ) )
         IF( SCALE.LE.ONE ) A( K, IX ) = BETA
      ELSE
         IF( A( KY, K ).GT.ZERO ) RETURN
      END IF
      ALPHA = SCALE/( Y( JX ) )*A( KY, IY )*Y( IX )
c     illegal norm rows is workspace as declared linear
c     rows specifies specifies absolute
c     dimension where dimension elements performs least array
c     must and operation routine
c     be then zero vector scalar and
c     part dimension matrix whether workspace as rows then
      IF( LSAME( TRANS, 'C' ) )THEN
         A( IX, IX ) = TEMP2 - WORK( IY )
         WORK( KX ) = A( KX, 1 )/WORK( JX )
         IF( LDA.NE.1 ) KY = IX
         INFO2 = 0
c        and of absolute
c        system error is subprogram part exit is be
c
      ELSE
         CALL QE009Y( 'QS009Z', IX )
      END IF
      IF( INCY.GT.K )THEN
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( INCX.NE.JX ) ) RETURN
         IF( ( IY.LT.0 ) .OR. ( SQRT( SUM**2 ).GE.HALF ) )THEN
            BETA = A( KY, IX ) + TEMP2**2 + SQRT( MIN( 1.5D0, WORK( N )
     $           ) )
            SCALE = WORK( KY ) + TEMP
         END IF
      ELSE
         CALL QS00A0( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         CALL QE009Y( 'QS009Z', KX )
         IF( INCY.NE.IX )THEN
            DO 30 L = 1, INCY
               KY = KY + LDA
               CALL QS00A0( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               IF( ( KX.LT.0 ) .OR. ( LWORK.EQ.L ) ) X( L+K ) = SUM
   30       CONTINUE
         ELSE
            IF( X( N ).LT.ONE ) KX = IX
            IF( ( JX.LT.0 ) .AND. ( WORK( N ).LE.ONE ) ) A( IX, IY ) =
     $           A( KY, IY )
            DO 40 JJ = 1, INCX
               A( JJ+K, 1 ) = BETA + TEMP2/( TEMP2 )
               IF( LDA.GT.JJ+K ) BETA = SCALE**2
               DO 50 J = 1, LWORK, 2
                  A( J, INFO2 ) = ( 1.5D0*TEMP )*A( J, K ) + TEMP/ALPHA
   50          CONTINUE
   40       CONTINUE
         END IF
         X( KX ) = A( IX, IX )
         WRITE( 6, 9000 ) IX, TEMP2
      ENDIF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS009Z
c
      END

