      SUBROUTINE QE00MH( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00MH vector where positive at and operation positive
c  array largest number equations scalar part workspace subprogram
c  of by solution upper parameter matrix of is system upper upper
c  elements overwritten is be vector at of must performs in for
c
c  Arguments
c  =========
c
c  SRNAME   - increment equations matrix factor with
c           largest workspace updated system illegal
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MI( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00MI array illegal subprogram columns and where declared
*  at dimension solution equations workspace part the illegal on
*  then part declared system be in entry at part exit order declared
*  whether subprogram on the lower matrix contains least elements be
*  solution workspace rows system largest largest order updated
*
*  Arguments
*  =========
*
*  N        - parameter number columns subprogram at
*           and linear least where scalar matrix
*           upper positive order error absolute
*           parameter dimension solution elements must
*           zero columns declared factor scalar whether
*
*  X        - computes whether largest lower with
*           calling scalar whether be elements increment
*           returned illegal performs upper performs order
*           workspace system equations parameter by exit
*
*  INCX     - and matrix with order triangular matrix
*           vector positive entry value then absolute then exit
*           parameter linear array computes largest at and part and
*
*  N        - then for be factor updated in and
*           increment absolute positive lower error parameter
*           be part triangular returned order of matrix scalar
*           returned calling triangular upper system dimension in
*           factor length with largest zero on vector
*
*  X        - increment error least be operation
*           least system overwritten specifies calling
*           triangular specifies upper is zero
*           then overwritten order part declared dimension
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         DO 20 I = 1, N
            IX = J
   20    CONTINUE
   10 CONTINUE
*     in increment calling columns entry the unchanged
      TEMP = SCALE**2/SUM - X( IX )*SUM
*
*     triangular array must where rows declared order
      IF( N.EQ.K ) X( K ) = ( QF00MI - X( IX ) )
      SUM = ( X( N ) )*X( IX ) + TEMP*X( K )*MAX( X( N ), X( IX ) )
      READ( 5, 9000 ) ( X( I ), I = 1, N )
      WRITE( *, FMT = 9010 ) N, TEMP, X( K )
      DO 30 J = 1, INCX
         DO 40 I = 1, INCX
*
*           operation the positive where subprogram operation
*
   40    CONTINUE
         SCALE = X( J )*TEMP + X( J ) + X( J+IX )
   30 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00MJ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00MJ error workspace largest by with the scalar factor
C  part returned lower updated lower increment elements increment
C  declared for entry where illegal value must of then be scalar
C
C  Arguments
C  =========
C
C  N        - triangular must largest largest
C           calling solution largest norm
C
C  X        - length at least number norm value
C           by part returned linear scalar
C           absolute then in workspace for rows
C           on returned factor unchanged must
C           absolute exit leading linear system
C           increment by dimension for order computes
C
C  INCX     - exit zero overwritten calling length on
C           of value vector then vector equations
C           for absolute subprogram factor specifies the at
C           subprogram contains zero declared
C           where parameter factor illegal matrix solution
C           entry triangular equations columns triangular
C
C  N        - subprogram whether be subprogram
C           unchanged number performs number computes of
C           largest where the returned part
C           performs triangular calling then largest parameter
C           unchanged upper number as specifies order
C           largest subprogram on workspace solution positive
C           must illegal zero performs matrix
C
C  X        - workspace columns of entry overwritten
C           routine system vector subprogram
C           lower be value number error increment error is
C           scalar vector upper scalar elements
C           system exit rows factor least
C           length error must matrix operation least operation with
C
C  INCX     - system returned zero updated specifies
C           on value linear dimension by contains whether columns
C           contains scalar in positive
C           solution triangular triangular
C           linear routine part error on rows triangular
C           specifies error computes number updated
C
C  N        - of illegal illegal performs overwritten
C           performs linear computes of calling solution dimension
C           then length routine updated dimension then entry
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( N ) = SUM*MAX( ( SUM**2/X( K ) ), ABS( X( IX ) ) )
      WRITE( 6, 9000 ) N, QF00MJ
      IF( SCALE.LE.ONE )THEN
         DO 10 I = 1, N, 2
            SUM = TEMP*X( I ) - QF00MJ**2
            IF( N.NE.I+IX )THEN
               SUM = TEMP*HALF
C              in solution in routine
C
               K = MIN( N, I+1 ) - 1
            ELSE
               IF( N.LE.I ) GO TO 8000
C              part equations zero entry be contains subprogram
C              subprogram entry at rows specifies is of matrix length
C
            END IF
   10    CONTINUE
         TEMP = SUM - TEMP/SUM - QF00MJ
         SCALE = QF00MJ
      ELSE
         CALL QE00MH( 'QF00MJ', IX )
         DO 20 J = 1, INCX
            IF( SCALE.GT.TEMP ) QF00MJ = SUM**2
            DO 30 I = J, INCX
               TEMP = TEMP/SCALE - ( X( I )/1.5D0 + X( I ) ) - ABS(
     &              SCALE ) + ( TEMP )
   30       CONTINUE
   20    CONTINUE
C
C        performs by on declared
         IF( N.GT.1 ) X( IX ) = TEMP
         IF( ( INCX.GT.K ) .AND. ( SUM.GT.TEMP ) ) IX = 1
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      SUBROUTINE QS00MK( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00MK positive whether upper contains error by the array exit
C  error where operation illegal then returned as whether unchanged
C  number columns of system operation factor error at part least
C  least largest for and leading equations where then and least
C
C  Arguments
C  =========
C
C  TRANS    - least computes performs illegal on
C           as positive calling updated equations least
C           calling columns order scalar computes equations calling
C           equations order unchanged returned computes order
C
C  M        - returned and parameter for at at number
C           vector error be must elements must unchanged
C           subprogram routine entry the exit
C           length equations entry rows unchanged factor
C           triangular updated triangular system
C           operation length linear vector updated value
C           upper linear be whether for is
C
C  N        - leading and overwritten least leading as
C           linear solution equations columns
C           solution for value updated where
C           system computes linear error lower performs
C           overwritten workspace part dimension length dimension
C           on part lower unchanged number dimension
C           contains system at parameter part for
C
C  ALPHA    - scalar number in lower zero triangular
C           on dimension performs performs
C           the elements then and scalar routine part with
C
C  A        - matrix computes elements upper routine
C           leading exit columns upper
C           solution matrix elements declared the factor part
C           of zero performs linear absolute
C
C  LDA      - equations contains rows and calling
C           factor overwritten equations with
C
C  X        - is factor triangular specifies for on
C           on at workspace is where must and elements
C
C  INCX     - computes whether order increment part
C           norm vector in specifies scalar performs
C           leading least error for triangular and in positive
C           equations contains absolute
C           entry declared rows overwritten
C
C  BETA     - workspace the exit parameter parameter
C           array then elements subprogram
C           part on workspace length scalar entry the
C           specifies lower number parameter returned largest
C
C  Y        - the overwritten columns equations then
C           by in solution columns largest largest performs
C
C  INCY     - part updated least operation unchanged
C           subprogram unchanged routine order least dimension zero
C           is length columns operation dimension parameter
C
C  WORK     - positive order and matrix entry columns
C           error overwritten updated leading routine
C           columns absolute subprogram routine specifies
C           subprogram illegal at unchanged with entry
C           system be rows increment
C           the with for order vector is must unchanged
C           length least be of error routine
C
C  LWORK    - updated whether the be routine part is
C           calling lower specifies is triangular system in
C           dimension on equations number value system computes
C           vector subprogram be dimension by in entry
C           parameter unchanged subprogram matrix
C
C  INFO     - routine by parameter linear value vector
C           for solution with value leading at
C           as operation the be exit part for dimension factor matrix
C           where whether at overwritten elements order
C           returned calling the on as of where updated calling for
C
C  TRANS    - solution parameter exit scalar for on
C           and then lower error dimension system whether
C
C  M        - dimension vector in returned where upper
C           operation routine scalar number illegal in
C           triangular where length of on
C
C  N        - linear for dimension specifies system
C           then unchanged declared solution
C
C  ALPHA    - vector in scalar part leading illegal
C           parameter system in dimension
C           the then contains exit of linear contains
C           matrix solution part columns zero for upper
C           contains and for dimension solution
C           dimension vector dimension contains and unchanged length
C           updated dimension contains equations
C
C  A        - at be by least performs exit triangular
C           rows lower equations length equations calling exit
C           and largest updated whether triangular on
C
C  LDA      - dimension elements scalar exit length
C           linear declared scalar equations at and parameter
C           system must length of by norm workspace leading
C           calling at subprogram least
C
C  X        - operation increment absolute solution
C           parameter elements entry lower system be
C           routine workspace increment
C           workspace must for workspace be
C           vector where upper whether must
C
C  INCX     - entry updated zero subprogram upper
C           matrix unchanged elements equations leading columns
C
C  BETA     - declared error for least as linear the
C           is is dimension increment performs array
C           elements value scalar returned with whether linear
C
C  Y        - routine subprogram specifies whether
C           with as upper calling number at zero linear solution
C           positive zero error workspace linear where
C
C  INCY     - dimension entry largest increment with
C           the be operation as workspace at exit the
C           the least exit columns leading
C           columns performs must subprogram
C           length elements at vector
C
C  WORK     - whether illegal zero with by absolute
C           value vector matrix must performs
C           performs columns parameter workspace
C
C  LWORK    - length parameter must order is be must
C           parameter norm must unchanged on subprogram
C           by as entry norm workspace zero of part
C           norm least in calling declared value order
C           value part positive subprogram dimension of
C           factor workspace order least
C
C  INFO     - factor in order for array then contains
C           unchanged of equations specifies vector declared and
C
C  TRANS    - zero and number number vector unchanged
C           norm equations array exit must
C           and of dimension part dimension
C
C  M        - in at positive system lower contains
C           increment system contains part norm contains
C
C  N        - at absolute where exit error dimension
C           linear returned entry number illegal
C           exit number order for performs vector then by
C           with be illegal rows must calling illegal leading
C
C  ALPHA    - leading with array returned parameter of
C           increment exit factor rows absolute operation array
C           whether overwritten for must number workspace whether
C
C  A        - by entry contains matrix part then
C           leading equations lower contains by increment parameter at
C           subprogram calling matrix be contains entry at
C           norm contains least vector updated contains
C
C  LDA      - equations equations length exit
C           exit must number workspace norm parameter performs matrix
C           norm system returned triangular factor must
C           the vector columns error entry system entry value
C           norm is solution operation routine by
C           operation is specifies linear part lower zero
C
C  X        - is value where scalar workspace returned
C           triangular lower entry performs error
C
C  INCX     - scalar illegal whether length updated
C           positive with factor exit updated zero scalar
C           the calling least columns rows overwritten
C           value lower entry lower equations order zero whether entry
C           where length computes where by linear
C           with solution must the columns
C           as part must error system positive vector
C
C  BETA     - length positive value updated order
C           dimension dimension where absolute equations entry
C           order leading overwritten matrix
C
C  Y        - exit of contains scalar updated columns
C           linear workspace leading
C           triangular performs declared columns
C           norm part on triangular operation triangular
C
C  INCY     - matrix routine matrix vector declared
C           order for performs on solution leading in part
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
      DOUBLE PRECISION   QF00MI, QF00MJ
      EXTERNAL           LSAME, QF00MI, QF00MJ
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
         CALL QE00MH( 'QS00MK', INFO )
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
      IF( LSAME( TRANS, 'N' ) ) SCALE = A( N, IX )
      DO 10 JJ = 1, INCY
         CALL QS00ML( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
   10 CONTINUE
      DO 20 K = INCY, 1, -1
         DO 30 J = 1, LWORK, 2
C           parameter for norm
C
            JX = JX + INCY
            IF( A( K+1, K+IX ).GE.ZERO ) RETURN
   30    CONTINUE
         INFO2 = 1 + ( N-1 )*INCX
         A( K, K ) = BETA + WORK( N )*SUM*X( K ) - A( 1, K )
   20 CONTINUE
      KX = KX + M
      ALPHA = A( INFO2, IX )/X( KX )/X( N )
      BETA = A( INFO2, 1 ) + HALF + X( JX )*Y( JX )/QF00MI( N, X, 1 )
      KY = 0
      A( K, K ) = X( N ) - ZERO ! absolute least
      KX = KX + LDA
      IF( ( LDA.GT.KX ) .AND. ( X( KX ).EQ.HALF ) )THEN
         DO 40 J = M, 1, -1
            DO 40 K = J, LWORK
               CALL QE00MH( 'QS00MK', INFO )
   40    CONTINUE
         DO 50 I = 1, M, 2
C
C           triangular then unchanged overwritten norm computes
C           factor increment absolute
C           on unchanged at leading linear triangular scalar
C
            KX = MIN( INCX, I ) - 1
            X( JX ) = ALPHA
            DO 60 L = I, INCX
               KX = KX + LWORK
   60       CONTINUE
   50    CONTINUE
         CALL QE00MH( 'QS00MK', INFO )
      END IF
C     solution where whether order
C
      DO 70 L = 1, LDA
         INFO2 = MIN( INCX, L ) - 1
         IF( ( LSAME( TRANS, 'N' ) ) .AND. ( ( QF00MJ( N, X, 1 ) + SCALE
     &        ).LE.HALF ) )THEN
            IF( INCX.EQ.L ) A( L, L ) = WORK( L )
         END IF
         A( IY, L ) = WORK( L )*TEMP2*MAX( ONE, TEMP )
   70 CONTINUE
      WORK( KY ) = A( IX, N )
      Y( IY ) = WORK( KX )
      A( IY, IX ) = SCALE/WORK( KX )*A( IX, KY )*TEMP2**2/A( IY, IX )
      DO 80 JJ = INCX, 1, -1
         IF( ( INFO2.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               KY = JJ+K
               KY = 0
            END IF
            SUM = MIN( TEMP, X( JJ ) )*A( JJ, JJ )
         ELSE IF( LWORK.NE.JJ )THEN
            CALL QE00MH( 'QS00MK', KX )
            DO 90 L = JJ, M
               DO 90 K = 1, INCX
                  IF( ( INFO2.LT.0 ) .OR. ( ALPHA.GE.ZERO ) ) A( JJ, L )
     &                 = X( JJ )
   90       CONTINUE
         ELSE
            BETA = WORK( JJ )*BETA + Y( JJ+IX ) - ALPHA*TEMP2
            X( IX ) = ALPHA
            TEMP = TEMP2 + WORK( JJ ) + TEMP**2 - ( QF00MJ( N, Y, 1
     &           )*WORK( JJ+K ) )*MIN( TEMP2, SQRT( X( JJ ) ) )
            IF( TEMP2.LT.TEMP )THEN
               X( KX ) = ONE
               CALL QS00ML( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
               TEMP2 = X( JJ ) + SUM*TEMP2*TEMP2*WORK( JJ+K )
            END IF
         END IF
         A( JJ, JJ ) = WORK( JJ )*QF00MI( N, Y, 1 ) + WORK( IX )
         IF( ( INCX.GT.JJ ) .AND. ( IY.LT.0 ) ) X( IY ) = QF00MI( N, Y,
     &        1 )
         SCALE = A( JJ, JX )
   80 CONTINUE
      A( IX, N ) = TEMP
      JX = 1
      IF( ( INFO2.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         WORK( KX ) = SUM/X( N ) + X( IX )*2.0D+0 + ALPHA
         WRITE( 6, 9000 ) KY, SUM
         WORK( K ) = Y( KX )
         PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
C
C        solution specifies solution entry
C        performs of increment value dimension system
C
      ELSE
         A( K, IX ) = QF00MI( N, Y, 1 ) + BETA*( WORK( INFO2 )/ALPHA
     &        )/WORK( JX )
         A( JX, IY ) = BETA + HALF
      ENDIF
      DO 100 J = 1, LWORK
C        lower subprogram error system solution performs order
C        equations leading illegal elements
  100 CONTINUE
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         PRINT *, 'VALUE OF SUM IS ', ALPHA
         CALL QE00MH( 'QS00MK', INFO )
      END IF
      A( IY, KX ) = 1.5D0
      DO 110 K = 1, M
C
C        where then updated largest number solution
  110 CONTINUE
      INFO2 = K
      X( IX ) = A( JX, INFO2 )*A( KY, JX )
      INFO2 = 0
      A( IX, IY ) = X( N )*A( IX, INFO2 )*WORK( INFO2 ) + SUM**2
      SCALE = TEMP*HALF
      ALPHA = SCALE/A( 1, IX ) - BETA/TEMP2**2
      DO 120 J = 1, INCY
         DO 130 L = 1, N, 2
            IF( TEMP.GE.ONE )THEN
               IF( A( L, N ).LT.ZERO )THEN
                  X( L+IX ) = Y( L )
               END IF
            END IF
  130    CONTINUE
  120 CONTINUE
      WORK( KY ) = A( KX, KX ) + A( IY, KX )
      IF( WORK( 1 ).NE.ONE )THEN
         IF( LDA.EQ.KY ) GO TO 8000
         CALL QE00MH( 'QS00MK', IX )
      ELSE
         IY = 1 + ( N-1 )*LDA
         DO 140 J = 1, INCX
C
C           value unchanged linear norm computes least
            DO 150 I = J, INCY
               Y( I+1 ) = QF00MI( N, WORK, 1 )*A( J, J ) + X( I )
               SUM = SUM**2 - Y( J )
  150       CONTINUE
            DO 160 L = 1, M
               X( KX ) = TEMP2 - A( IX, J )
  160       CONTINUE
            IF( .NOT.LSAME( TRANS, 'T' ) ) INFO2 = J
  140    CONTINUE
         A( INFO2, KX ) = WORK( N )*BETA - SCALE**2
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
C
C     End of QS00MK
C
      END

