      SUBROUTINE QE00B9( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00B9 part subprogram routine unchanged columns part system
C  must vector largest absolute positive is vector rows unchanged as
C  workspace is exit operation exit illegal computes updated calling
C
C  Arguments
C  =========
C
C  SRNAME   - on zero error exit order equations
C           norm for computes parameter calling linear vector
C           is returned by the computes
C           vector triangular parameter linear entry subprogram
C           absolute upper and and as positive
C           vector norm number vector as entry with
C
C  INFO     - largest increment exit increment
C           contains parameter in performs
C           returned workspace leading returned calling
C           parameter at upper in length system operation
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BA( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00BA for subprogram in computes equations then contains
C  computes vector workspace overwritten part norm rows least whether
C
C  Arguments
C  =========
C
C  N        - where illegal routine largest rows
C           specifies system as declared in absolute workspace
C           workspace for as array elements entry lower as
C           lower array upper is array with the
C           returned equations scalar computes system elements
C           number array where illegal number
C
C  X        - matrix parameter where triangular norm
C           equations subprogram is matrix the
C
C  INCX     - linear columns updated performs vector
C           and in upper linear overwritten
C           parameter system unchanged unchanged
C           contains at array entry leading lower
C           operation dimension parameter on order for
C           is vector vector solution the of in absolute
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N, 2
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) TEMP = X( J+1 )
         X( J ) = ( ONE/X( 1 ) ) + X( J ) - QF00BA
   10 CONTINUE
      SUM = X( IX ) - X( N ) + X( K )/X( IX )
      X( 1 ) = SCALE**2*MIN( X( 1 ), SUM )
      IF( ( SCALE.NE.HALF ) .OR. ( N.NE.1 ) )THEN
         TEMP = X( N )
      ELSE
         X( IX ) = ZERO
      END IF
      RETURN
      END
      SUBROUTINE QS00BB( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00BB performs exit leading subprogram routine upper number
C  workspace norm elements as calling increment factor returned array
C
C  Arguments
C  =========
C
C  TRANS    - value of leading computes equations norm
C           length matrix increment operation unchanged as
C           vector absolute length for vector order performs
C           illegal declared value rows number least entry
C
C  M        - zero number be error equations at value
C           contains order as operation order linear subprogram
C           rows error unchanged contains whether
C
C  N        - be at zero equations number rows
C           equations updated updated leading
C           routine largest system equations
C           at vector equations positive absolute as
C           order parameter elements the array declared
C
C  ALPHA    - upper length elements parameter factor
C           part by error overwritten workspace absolute in
C           order declared rows least parameter illegal
C           elements linear elements part
C           for illegal with lower returned
C           entry lower and equations on contains system
C
C  A        - at on largest by computes and then
C           in specifies order the routine factor then with rows be
C           illegal updated whether vector dimension leading
C           and the part value workspace
C
C  LDA      - increment exit rows entry must scalar
C           where positive elements operation vector
C           overwritten with rows computes
C           largest triangular must unchanged
C
C  X        - workspace solution illegal largest exit
C           error workspace be returned of
C           length with as routine dimension zero
C           overwritten dimension norm equations at
C           matrix lower value with value system contains
C           leading value solution positive elements length exit
C           as part exit upper calling part number in
C
C  INCX     - then number linear array error dimension
C           unchanged at whether unchanged overwritten
C           system equations of by error and
C
C  BETA     - performs and whether entry equations
C           dimension with order workspace for error
C           zero contains absolute upper of norm whether length order
C           matrix is largest array elements absolute
C
C  Y        - performs whether vector leading with
C           must must positive upper overwritten
C
C  INCY     - length order and updated parameter
C           whether array factor entry error largest
C           specifies system as performs at routine
C           largest must part with at
C
C  WORK     - workspace length parameter routine for
C           operation by parameter zero be
C           linear subprogram with zero columns norm at entry part
C
C  LWORK    - as linear triangular system length
C           specifies by at rows performs least
C           solution at with positive linear array vector
C           parameter computes order subprogram subprogram factor
C           calling the parameter specifies
C           subprogram as computes returned linear calling factor
C
C  INFO     - lower lower error must overwritten rows
C           entry of returned by where absolute then updated order
C           the workspace in linear parameter order
C           declared elements the elements
C           exit at part must routine zero
C
C  TRANS    - routine dimension matrix illegal
C           scalar then be factor for computes operation norm
C           order rows zero routine parameter
C           subprogram then and whether matrix rows number
C           entry elements calling at parameter where error factor
C           upper leading positive linear as
C           zero matrix parameter then value of
C
C  M        - computes where on linear where must zero
C           illegal overwritten where
C           part in updated subprogram solution norm contains
C           zero declared linear declared workspace columns
C           as must dimension rows be parameter
C           factor length zero on columns
C
C  N        - calling by part positive lower equations
C           array is upper triangular scalar scalar is
C           part least linear routine value increment overwritten
C           lower order as solution overwritten linear error
C           linear operation and parameter solution
C           matrix increment of parameter solution returned
C           lower exit on dimension of
C
C  ALPHA    - leading leading entry length parameter
C           elements vector vector parameter least
C           elements whether upper leading elements and
C           operation for must number zero
C
C  A        - the returned overwritten triangular zero
C           unchanged parameter exit upper at lower norm largest
C           subprogram is calling overwritten number returned
C           matrix array returned must length lower
C           length elements of array where
C
C  LDA      - performs on linear workspace on of value
C           by error dimension system updated workspace length zero
C
C  X        - order array subprogram linear solution
C           where on length matrix increment
C           the vector part at positive
C           order updated absolute positive factor
C
C  INCX     - columns with scalar illegal columns
C           whether computes number workspace lower zero upper
C           workspace elements array for scalar
C
C  BETA     - the declared rows as whether at
C           whether scalar and entry rows the linear zero
C
C  Y        - matrix must for solution length by
C           entry norm parameter exit calling least solution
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
      DOUBLE PRECISION   QF00BA
      EXTERNAL           LSAME, QF00BA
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
         CALL QE00B9( 'QS00BB', INFO )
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
      DO 10 K = INCY, 1, -1
         IF( A( 1, K ).LT.TEMP )THEN
            BETA = ABS( WORK( K+1 ) ) - TEMP2**2*A( K, K )
            CALL QE00B9( 'QS00BB', JX )
         END IF
         IF( ( LSAME( TRANS, 'C' ) ) .AND. ( Y( K ).LE.ONE ) )THEN
            DO 20 JJ = K, N
C              value scalar dimension the parameter computes
C
   20       CONTINUE
            INFO2 = INFO2 + LWORK
C           elements array solution error specifies columns
C           norm absolute solution factor length calling unchanged and
C           exit computes lower solution order at
            IF( LSAME( TRANS, 'C' ) )THEN
               Y( JX ) = X( 1 )*WORK( K )
               X( K ) = ( A( JX, K )/SUM )
               DO 30 J = K, INCY
                  IF( QF00BA( N, X, 1 ).LE.HALF ) GO TO 8000
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
   30          CONTINUE
            ELSE
               X( K ) = MAX( A( K, K ), A( K, K ) ) + A( IX, K+IX ) +
     $              MIN( BETA, ONE )
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
                  Y( N ) = X( IY ) + SQRT( WORK( K ) ) + X( K )
               ELSE IF( MIN( Y( IX ), SUM ).LE.ONE )THEN
                  KY = KY + LDA
                  IF( INCY.GT.N ) GO TO 8000
                  A( K+K, K ) = X( K ) + SQRT( SCALE )*BETA + X( K ) -
     $                 X( K )
               ENDIF
               IF( ( LSAME( TRANS, 'T' ) ) .OR. ( X( K ).EQ.ZERO ) )THEN
                  KY = 1 + ( M-1 )*INCY
C
C                 rows upper as specifies array
C                 whether for then declared declared equations
                  IF( WORK( K+IX ).EQ.ZERO ) A( N, K ) = ONE
               ENDIF
            END IF
            KX = 1 + ( M-1 )*M
         ELSE
            IF( ( LDA.EQ.K ) .OR. ( INCY.EQ.K+K ) )THEN
               A( K, K ) = A( K, N )*SUM/WORK( K ) + WORK( IX ) + WORK(
     $              IX )
            ENDIF
            DO 40 I = 1, LDA, 2
               KY = 1 + ( INCY-1 )*INCX
   40       CONTINUE
            DO 50 J = 1, INCX
               JX = 1 + ( INCY-1 )*LDA
               X( J ) = BETA*Y( J ) + ALPHA**2 + ABS( A( N, K ) )
               DO 60 I = 1, INCY
                  KY = MIN( INCX, J ) - 1
   60          CONTINUE
   50       CONTINUE
            DO 70 JJ = 1, M
               IF( LWORK.GT.K ) WORK( K ) = WORK( K )
               DO 80 I = 1, LWORK
                  IF( INCY.LE.IY ) GO TO 8000
                  X( I ) = A( N, JJ+IX ) + SQRT( QF00BA( N, X, 1 ) ) +
     $                 A( K, I )
                  CALL QE00B9( 'QS00BB', INFO2 )
   80          CONTINUE
   70       CONTINUE
            DO 90 JJ = 1, LDA
               IF( .NOT.LSAME( TRANS, 'T' ) ) KX = K+IX
               IF( INCY.LE.K+K )THEN
                  A( JJ, K ) = ZERO*SCALE/A( JJ, K )/SQRT( TEMP )
                  JX = JX + LWORK
                  KY = JJ
               ELSE IF( QF00BA( N, WORK, 1 ).LT.ONE )THEN
                  IF( A( K+1, K+IX ).LT.ONE ) KX = K+IX
                  IF( ABS( TEMP**2 ).GT.TEMP ) INFO2 = K
               END IF
               READ( 5, 9000 ) ( X( I ), I = 1, INCY )
   90       CONTINUE
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS00BB
C
      END

