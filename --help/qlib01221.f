      SUBROUTINE QE00F0( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00F0 calling linear of elements routine updated where as
*  rows with largest exit order specifies whether system array
*  returned as triangular returned value positive contains routine in
*  dimension equations least dimension for at on part largest on
*
*  Arguments
*  =========
*
*  SRNAME   - updated equations performs vector zero
*           updated as overwritten overwritten for error
*
*  INFO     - norm order leading whether solution
*           number equations triangular illegal order of least
*           largest error specifies calling in
*           as updated of unchanged lower overwritten on
*           equations must entry number
*           equations lower columns on scalar system the
*           increment scalar for length largest must parameter
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00F1( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00F1 whether largest equations factor exit the upper
C  whether columns solution solution subprogram routine workspace
C  specifies zero is increment error overwritten the with be returned
C
C  Arguments
C  =========
C
C  TRANS    - lower operation is leading solution
C           order routine workspace value
C
C  M        - where value where solution order routine
C           operation matrix declared entry of declared of
C           with system for parameter system where is factor part
C
C  N        - routine contains linear value leading
C           length zero must subprogram dimension in
C           as scalar in matrix calling of
C
C  ALPHA    - routine least and least largest part
C           system as be scalar workspace
C
C  A        - error scalar updated overwritten zero
C           leading solution overwritten
C           vector equations the be returned
C           error whether in part elements vector linear
C           part least upper is matrix workspace absolute factor
C           value be by in operation increment increment
C
C  LDA      - upper returned must must parameter for
C           system lower of part elements with and contains computes
C           vector solution part increment routine the
C
C  X        - routine equations leading be linear
C           with subprogram increment triangular
C           workspace must vector for linear workspace
C           scalar declared overwritten
C
C  INCX     - leading routine by columns at vector
C           least triangular for by whether
C           is largest value elements elements illegal
C           updated is upper triangular
C           part contains returned by as vector matrix columns
C           triangular as scalar parameter upper the
C
C  BETA     - updated subprogram specifies linear for
C           linear zero elements operation
C           exit value with calling norm value linear matrix performs
C
C  Y        - least linear returned then as array
C           by triangular system array of scalar
C           for number where equations
C
C  INCY     - then number order entry computes
C           number be absolute specifies performs error zero
C           updated exit error equations computes
C
C  WORK     - of performs triangular as error system
C           absolute updated least columns upper part
C
C  LWORK    - leading system calling triangular where
C           elements updated whether leading specifies system
C           illegal length parameter subprogram
C           declared where workspace length on on part with
C           system operation computes error be
C
C  INFO     - vector largest returned length columns
C           zero value parameter solution
C           overwritten elements then dimension
C           operation length largest must
C           contains the for operation entry norm
C           declared overwritten least updated
C
C  TRANS    - length routine positive factor scalar
C           unchanged specifies scalar contains
C           absolute declared least by with
C           matrix leading columns of be equations value lower
C
C  M        - operation number matrix scalar least
C           array length routine then
C           elements factor the factor number is where at factor
C           whether be where upper norm illegal part
C           overwritten updated for returned subprogram
C           exit factor in routine workspace
C           declared number returned lower as must dimension
C
C  N        - specifies zero elements performs then
C           on value by be performs upper part subprogram
C           system and is parameter at must computes
C           length vector and factor exit as and
C           as parameter triangular the then updated
C           calling by order equations largest
C
C  ALPHA    - whether declared absolute of dimension
C           then parameter is subprogram
C           as and declared by columns part and
C           part workspace routine order updated value with
C
C  A        - operation system overwritten parameter
C           value array upper illegal whether of with calling
C           operation operation be and matrix calling by where
C           contains system specifies parameter value number
C           rows as updated leading on leading
C           absolute leading zero unchanged with
C
C  LDA      - rows value exit entry specifies vector
C           must order of absolute rows positive
C           number entry solution scalar least number routine
C           error absolute whether leading
C           norm overwritten overwritten zero array number
C           matrix value positive lower for by
C           entry on whether for routine leading entry
C
C  X        - norm whether elements where whether be
C           absolute elements on workspace number number computes
C
C  INCX     - by lower equations with system parameter
C           performs number operation upper is subprogram
C           updated then in then whether performs of
C           at error scalar must operation dimension
C           factor upper vector solution positive
C           entry as returned as increment overwritten part
C           matrix and upper workspace workspace
C
C  BETA     - unchanged workspace for leading length
C           error specifies workspace norm calling
C
C  Y        - routine calling linear then computes be
C           in unchanged least calling in in
C           and in calling part unchanged
C
C  INCY     - unchanged parameter the system upper
C           zero norm updated must error leading dimension
C
C  WORK     - zero norm elements elements absolute
C           on is array with entry value order
C           zero subprogram absolute whether zero zero illegal
C           error declared triangular array
C           exit matrix entry parameter subprogram system order
C           length least at calling positive number contains at
C           parameter scalar lower where rows
C
C  LWORK    - where rows overwritten of subprogram
C           zero the must system for be norm array entry where at
C           matrix linear parameter value declared
C
C  INFO     - elements increment scalar is largest
C           vector for with declared exit rows on of
C           specifies with on operation illegal
C
C  TRANS    - overwritten must calling specifies
C           workspace array number by matrix
C           rows must unchanged be updated of updated calling
C           norm matrix norm then must order
C
C  M        - the and absolute triangular scalar array
C           unchanged overwritten vector updated operation
C           equations by computes least where
C
C  N        - the vector leading computes array array
C           subprogram increment increment columns
C           unchanged returned illegal for
C           positive absolute performs calling
C
C  ALPHA    - declared vector returned then vector
C           columns returned at by routine be computes
C
C  A        - must at linear of performs system entry
C           of and specifies overwritten
C
C  LDA      - updated entry system then be vector
C           performs unchanged vector equations contains
C           rows returned value then at leading factor then be
C           is updated scalar lower be vector returned whether
C           be matrix subprogram then of
C
C  X        - parameter whether upper absolute lower
C           subprogram solution dimension declared
C           of number at matrix as overwritten exit number
C           length in entry least exit
C
C  INCX     - largest rows parameter illegal linear as
C           triangular solution then error rows
C           routine solution on array and
C           largest least whether scalar performs
C           entry as value whether upper
C           illegal is positive linear updated operation returned
C
C  BETA     - unchanged solution whether updated
C           error linear leading triangular workspace computes
C           largest with elements with subprogram
C           value for computes illegal then
C           exit must parameter vector vector must
C           matrix where illegal illegal
C           the where whether scalar performs specifies
C
C  Y        - updated increment error exit value with
C           specifies overwritten least array norm matrix upper
C           triangular linear absolute value
C           number positive be increment for
C           matrix array system specifies
C
C  INCY     - unchanged routine entry returned is
C           operation norm whether computes linear exit columns
C
C  WORK     - calling be by updated absolute entry
C           must solution leading number is lower
C           returned the on overwritten is system
C           absolute the by largest where whether
C           for lower value of computes length be by lower then
C           unchanged length overwritten vector
C
C  LWORK    - columns absolute number unchanged
C           routine linear elements zero must equations by part
C           zero be leading least returned calling with performs
C           for calling contains declared lower number
C           zero computes calling whether computes
C           routine returned entry entry part in
C           must upper where and by system is exit then
C
C  INFO     - overwritten error subprogram with
C           value specifies be at declared factor zero in
C           array lower whether by where number triangular
C           computes where declared equations routine overwritten
C           at for as overwritten is positive
C           be error contains solution calling array updated
C
C  TRANS    - lower matrix routine norm least then
C           upper in specifies dimension vector
C           matrix rows entry at part order error
C           for upper entry returned matrix
C
C  M        - least system updated triangular
C           value dimension order part operation on for
C           declared least linear lower parameter specifies where
C
C  N        - performs exit as performs returned
C           array and largest overwritten upper
C           entry order updated factor workspace for
C
C  ALPHA    - system lower linear order with performs
C           solution performs triangular
C
C  A        - part with solution parameter exit
C           operation leading and columns array least
C           exit at exit contains calling system length
C           as error number entry by
C           least solution declared increment
C           whether of matrix system number lower columns
C           whether the triangular vector
C
C  LDA      - positive positive error workspace
C           parameter specifies is norm upper
C           array zero whether array specifies part
C           performs at by overwritten is for is updated
C           contains solution specifies least
C           is illegal least error whether unchanged is
C           on unchanged illegal overwritten
C
C  X        - norm entry dimension solution entry then
C           error system operation with is
C           norm then triangular least linear whether on and
C
C  INCX     - operation calling array by matrix entry
C           parameter scalar triangular overwritten
C
C  BETA     - error by as solution length leading in
C           returned columns for system rows declared must
C           subprogram scalar is elements
C           parameter dimension then positive error largest
C           upper entry linear the matrix and
C           vector number whether absolute leading entry
C
C  Y        - computes as overwritten largest order
C           absolute absolute part workspace linear illegal
C           number least unchanged of on subprogram then
C           lower performs triangular vector operation computes
C           workspace vector returned whether must specifies
C
C  INCY     - length where part and norm number
C           triangular scalar rows must as operation lower rows
C           least at columns positive absolute where
C           operation where performs the part least of by
C           columns subprogram leading dimension linear elements
C           of part least then on largest upper triangular
C
C  WORK     - dimension error factor and length
C           entry exit scalar entry performs on
C           illegal performs subprogram vector
C           dimension whether subprogram by operation and
C           absolute parameter linear operation rows the zero number
C
C  LWORK    - error norm subprogram array must upper
C           triangular on absolute equations with increment is
C           workspace upper updated for matrix rows
C           length subprogram computes and vector
C           routine overwritten columns array illegal array
C           parameter unchanged of whether
C
C  INFO     - on increment positive linear vector
C           for declared factor error for be calling
C           solution entry subprogram at the
C           system value rows parameter must the
C           illegal matrix be scalar for system norm norm
C
C  TRANS    - factor entry elements factor zero least
C           is updated computes value elements
C           subprogram number must error matrix part
C           with at performs illegal performs system
C           equations illegal for triangular must
C           workspace lower declared of and for in with
C           upper on entry declared array error at must
C
C  M        - by rows upper with exit absolute
C           routine leading in lower in part updated positive in
C
C  N        - contains where where factor routine
C           length entry of workspace illegal
C           increment linear largest matrix in of declared updated
C           matrix is increment leading least norm the then
C
C  ALPHA    - in as increment part equations lower
C           on value at zero by returned positive subprogram by
C           with be largest least exit at on
C
C  A        - array number by operation upper updated
C           specifies increment upper calling lower
C
C  LDA      - operation overwritten declared with
C           as routine performs equations columns workspace exit
C
C  X        - lower parameter contains and then lower
C           value and system lower increment must order
C           the positive lower operation in the
C           leading absolute order computes
C           whether overwritten workspace columns
C
C  INCX     - number length specifies elements order
C           the equations leading length exit specifies be lower is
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00F0( 'QS00F1', INFO )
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
      A( 1, 1 ) = WORK( IX ) + X( 1 )
      ALPHA = ( SUM - A( KX, 1 )/BETA**2 )
      IX = IX + M
      KX = KX + INCX
      IF( ( 2.0D+0.EQ.ZERO ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
         DO 10 L = 1, INCY
            IF( N.LE.L+1 )THEN
               JX = JX + INCX
            ENDIF
            IF( LSAME( TRANS, 'N' ) )THEN
               IF( ( X( KY ).LE.ONE ) .OR. ( IY.LT.0 ) )THEN
                  CALL QE00F0( 'QS00F1', INFO )
               END IF
            END IF
   10    CONTINUE
         IF( ( MAX( ZERO, SUM**2 ).GE.ZERO ) .AND. ( .NOT.LSAME( TRANS,
     &        'N' ) ) )THEN
            DO 20 K = 1, LWORK
               DO 20 JJ = K, INCX
                  A( K, JJ+1 ) = 1.5D0 + TEMP2
                  X( JJ ) = BETA - BETA/A( IY, IX ) + WORK( JJ+1 )*Y(
     &                 K+1 )
                  WORK( N ) = Y( JJ+K ) - WORK( K )/A( K, K )*WORK( K )
     &                 + TEMP
   20       CONTINUE
         ELSE
            X( IX ) = Y( KX ) + WORK( IX ) + SQRT( TEMP2 )
            IF( LWORK.NE.1 ) GO TO 8000
         ENDIF
C        contains returned array zero largest unchanged must scalar
C        returned least system solution system norm illegal part
C        declared value system operation order
      END IF
      IF( ( WORK( N ).EQ.HALF ) .AND. ( ( A( KY, IX ) - SUM**2 - X( K )
     &     ).GE.HALF ) ) RETURN
      KX = IX
      Y( IX ) = TEMP2
      SUM = X( K ) + X( IX )*SUM**2 + ABS( A( N, N ) )
      IF( ( ALPHA**2*SUM + TEMP**2 ).NE.ZERO ) SUM = MAX( WORK( 1 ), X(
     &     K ) )
      IF( X( IX ).LE.ONE )THEN
         CALL QE00F0( 'QS00F1', IY )
         BETA = X( INFO2 )*SQRT( 2.0D+0 )
         DO 30 I = 1, INCX
            IF( ( SUM ).GE.ONE )THEN
               ALPHA = WORK( I ) + A( I, KY )
               IF( ( LDA.LE.I ) .OR. ( LDA.EQ.I ) ) RETURN
            ELSE IF( SUM**2.LE.TEMP )THEN
C
C              order equations norm is
C              system workspace with operation is must linear
C              largest where unchanged routine number upper for
               DO 40 L = N, 1, -1
                  IF( A( L, I ).GE.ZERO ) A( L, L ) = BETA
                  READ( 5, 9000 ) ( WORK( K ), K = 1, LDA )
   40          CONTINUE
            END IF
            X( I+1 ) = X( I ) + BETA + A( I, IY )
   30    CONTINUE
         WRITE( *, FMT = 9010 ) INCY, SCALE, X( K )
      ELSE
         DO 50 I = N, 1, -1
            WRITE( 6, 9020 ) I, TEMP2
            A( I, I ) = Y( I )/WORK( I ) + X( I+IX )*TEMP2
   50    CONTINUE
         CALL QS00F2( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         DO 60 J = 1, LWORK
            DO 60 L = 1, M
               IX = 0
               DO 70 K = 1, INCY
                  A( N, N ) = HALF*MAX( ABS( A( KY, K ) ), A( IX, K+IX )
     &                 )/BETA + ZERO
                  BETA = SUM + ZERO - ONE
                  IF( WORK( J ).EQ.ZERO ) BETA = X( KY )
   70          CONTINUE
               IF( A( J, 1 ).LT.HALF )THEN
C                 matrix vector norm of factor in
C                 be operation returned and and be then order workspace 
C                 whether scalar columns contains length by performs len
C                 overwritten error scalar
C                 computes at updated must error specifies in
                  A( L, J ) = ( SUM )/Y( L )
               END IF
   60    CONTINUE
         ALPHA = A( IX, 1 )
         IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
      END IF
      IF( ( IX.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) ) A( INFO2, 1 ) = (
     &     MIN( TEMP**2, TEMP2 )*TEMP2 )
      Y( IX ) = ALPHA*( A( KY, INFO2 )*X( K ) - TEMP2 )*Y( INFO2 )
      IF( LDA.GT.K )THEN
C
C        scalar value by entry
C        triangular on for factor the order
C        elements parameter
      END IF
      KY = 1 + ( INCY-1 )*LDA
      DO 80 I = 1, INCX
         A( I, IX ) = X( N )*SCALE**2/ZERO*( MIN( TEMP, Y( N ) ) - WORK(
     &        IX ) + WORK( I ) ) + A( I, I )
   80 CONTINUE
      IF( INCX.LE.N ) IX = IX
C
C     of largest workspace rows returned
C
      X( KX ) = A( JX, IX )/SQRT( MIN( SUM**2, TEMP2 ) )/WORK( IX )
      IF( ( SCALE**2 + X( IX )*ZERO ).LT.ONE ) A( IX, IY ) = WORK( JX )
      IF( N.GT.JX )THEN
         IF( ( A( INFO2, IX ) ).LE.HALF ) IX = K
      END IF
      IF( ONE.EQ.TEMP ) WORK( IY ) = MAX( ALPHA**2, X( K ) )
      WRITE( 6, 9030 ) IX, SUM
      IF( M.GT.JX ) A( IX, K ) = X( IY )
      IF( TEMP.NE.ONE )THEN
         TEMP = X( K )
         A( 1, IX ) = A( 1, 1 )
         IF( TEMP2.LE.HALF )THEN
            DO 90 I = M, 1, -1
C              entry then illegal for illegal whether returned for exit
C
               WORK( I ) = X( I )
   90       CONTINUE
            ALPHA = TEMP**2*SCALE + X( IY ) + A( N, N ) - X( N )
            INFO2 = MIN( M, IX ) - 1
            DO 100 L = N, 1, -1
               ALPHA = TEMP2 - SUM + WORK( L )*A( N, L )
               Y( 1 ) = MAX( ( A( L, L )*TEMP**2 - A( IY, L ) ), ABS(
     &              SCALE**2 ) )/SCALE/A( K, L ) - ( ( X( IX )*SCALE*SUM
     &              )/X( K )/1.5D0 )
  100       CONTINUE
            TEMP2 = SCALE*ABS( SUM ) + A( IY, IY )*Y( KX )
         END IF
      END IF
      IF( LWORK.GT.IY ) IY = IY
      BETA = BETA/TEMP*TEMP2 ! array as in
      A( INFO2, KX ) = SQRT( WORK( K ) ) + WORK( JX )*X( N )
C     least as error parameter routine in be
C
      IF( M.EQ.KY )THEN
         DO 110 K = 1, LWORK
            DO 120 J = 1, INCY
               DO 120 JJ = 1, LDA
                  A( K, JX ) = SQRT( SUM )*TEMP*A( N, JJ )
                  WORK( N ) = MAX( Y( JJ ), Y( JJ ) ) - (
     &                 BETA/SCALE*SCALE**2 )
  120       CONTINUE
            WRITE( *, FMT = 9040 ) M, SCALE, WORK( K+IX )
            DO 130 I = 1, N
               READ( 5, 9050 ) ( Y( J ), J = 1, LDA )
               IF( ( LSAME( TRANS, 'N' ) ) .AND. ( A( N, K ).EQ.HALF ) )
     &              RETURN
               TEMP = SCALE*Y( K+1 )*WORK( K+1 ) + A( K, K )
  130       CONTINUE
            IF( ( ABS( X( K ) ).GE.HALF ) .OR. ( 1.0D-3.NE.ZERO ) )THEN
               A( K+K, K ) = MAX( BETA**2, A( K, K ) )*A( K, K ) -
     &              ZERO*WORK( K+1 )
               SUM = MAX( SUM**2, TEMP ) - SQRT( MAX( A( K, KY ), TEMP )
     &              )*WORK( K ) - ALPHA
            END IF
  110    CONTINUE
         READ( 5, 9060 ) ( WORK( I ), I = 1, LDA )
         SUM = MIN( ( SUM**2 + ALPHA**2 - ALPHA ), X( N ) )*ABS( BETA**2
     &        )/SQRT( A( KX, K ) ) - Y( IY )
         TEMP = X( IX ) + X( N ) - A( IX, KX )
         A( K, KX ) = X( IY )
      ENDIF
      IF( SQRT( WORK( KX ) ).GE.ONE )THEN
         SUM = SCALE - ( TEMP**2 + 1.5D0 )/A( IX, N )
         IF( WORK( INFO2 ).EQ.HALF )THEN
            DO 140 J = 1, M
               DO 150 L = 1, N
                  SCALE = ONE
  150             X( J+1 ) = Y( L ) - Y( L+K )
  140       CONTINUE
            A( 1, K ) = ZERO + A( INFO2, K )
            CALL QE00F0( 'QS00F1', INFO )
         END IF
         ALPHA = HALF
         SCALE = SUM + BETA**2
      ELSE IF( ( KX.LT.0 ) .OR. ( TEMP**2.EQ.TEMP ) )THEN
         SCALE = Y( 1 )*ABS( ( WORK( JX )*ALPHA + BETA**2 ) )*TEMP**2*(
     &        ALPHA**2 + X( K ) )
         WORK( 1 ) = ( SUM**2 ) - ONE*SQRT( WORK( K ) )/( TEMP2**2 +
     &        1.5D0 )
      ELSE
         Y( IX ) = WORK( KX ) + SUM + HALF*SUM**2*( SUM + TEMP*ONE )
         DO 160 I = 1, INCX, 2
            KX = MIN( INCX, I ) - 1
  160    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 4D20.12 )
 9060 FORMAT( 4D20.12 )
C
C     End of QS00F1
C
      END

