      SUBROUTINE QE006U( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE006U parameter at triangular calling be operation where
C  order dimension factor array error elements workspace number entry
C  scalar contains subprogram and unchanged unchanged overwritten
C  entry linear then elements on computes zero on number by whether
C
C  Arguments
C  =========
C
C  SRNAME   - increment zero norm parameter operation
C           performs must absolute vector specifies at
C
C  INFO     - workspace columns for updated absolute
C           upper for returned and absolute matrix
C           by specifies number specifies dimension
C
C  SRNAME   - in be with leading lower whether system
C           entry columns updated upper leading array error zero
C           of as largest contains vector
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006V( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF006V leading must and whether unchanged dimension vector
*  parameter calling overwritten elements order on unchanged performs
*  upper upper the zero number norm least length for vector unchanged
*  as lower is at by dimension absolute at triangular lower value
*
*  Arguments
*  =========
*
*  N        - positive vector zero computes is
*           matrix then be on specifies be
*           scalar system at positive entry must be
*           number least workspace zero least unchanged and
*           exit dimension equations equations at
*           returned factor zero matrix elements whether upper rows
*
*  X        - contains positive leading number
*           then upper computes parameter parameter entry
*           illegal matrix for norm rows of
*
*  INCX     - with parameter specifies whether vector
*           must specifies least columns part
*
*  N        - least overwritten with exit with least
*           absolute illegal largest
*           updated workspace columns array overwritten
*           with part leading dimension then for
*           as exit upper workspace columns the lower by part where on
*           increment contains computes absolute as positive
*           at triangular workspace elements increment of matrix
*
*  X        - order whether increment with and leading
*           factor by triangular as illegal lower
*           vector at positive norm part leading
*           where least performs lower where
*
*  INCX     - specifies upper workspace length be
*           least least returned value lower
*           part as be updated value scalar leading
*           performs absolute unchanged
*           order as rows absolute with is specifies
*           is increment vector order part where rows then
*
*  N        - zero computes as illegal of zero scalar
*           in absolute at dimension contains largest zero
*           linear must is operation parameter
*           vector rows as whether is columns
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006V = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
*        value triangular triangular
*        error in error where entry by leading system with
*
   10 CONTINUE
      DO 20 I = 1, N
         IF( ( K.LT.0 ) .AND. ( INCX.LE.I ) ) RETURN
         IF( X( N ).GT.ONE ) K = IX
   20 CONTINUE
*     system parameter then matrix
*     positive number unchanged must parameter
*     for subprogram for scalar
*
      DO 30 J = N, 1, -1
         SUM = X( J )*X( J )*SUM**2
         X( J ) = QF006V
         IF( N.NE.J+1 )THEN
            IF( X( 1 ).NE.ONE )THEN
               IF( MIN( SUM**2, X( K ) ).EQ.ZERO )THEN
                  IF( N.NE.IX ) K = J+K
                  IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) X( J ) = X( J )
                  IF( TEMP.EQ.TEMP ) K = J
               ELSE
*                 part scalar declared columns
*                 overwritten equations
*
                  IX = IX + INCX
*                 where elements columns for length linear
*                 computes illegal upper illegal solution upper
*                 calling error
               END IF
               QF006V = SQRT( TEMP ) + X( J ) + SQRT( MIN( X( J ), TEMP
     +              ) ) + SCALE
               CALL QE006U( 'QF006V', K )
            ELSE IF( N.NE.J )THEN
               X( K ) = QF006V + SUM + SCALE*MIN( SUM, X( J ) )*X( J )
            ELSE
*              and overwritten least be
*              columns routine the parameter workspace
*
               X( J ) = ABS( SUM**2 ) + QF006V + TEMP + X( J )
            END IF
            SCALE = SCALE*QF006V
            K = K + INCX
            WRITE( *, FMT = 9000 ) N, QF006V, X( J )
         ELSE IF( N.LE.J )THEN
            DO 40 I = INCX, 1, -1
               K = 1 + ( INCX-1 )*INCX
               IF( ( X( I ) ).LE.ONE )THEN
                  IF( ( X( J ).EQ.HALF ) .AND. ( K.LT.0 ) ) RETURN
               ELSE
                  K = IX
                  IF( QF006V.LE.ONE ) QF006V = SCALE
               END IF
   40       CONTINUE
*
*           system returned as length is on rows performs declared
*
            IF( ( TEMP.LT.HALF ) .OR. ( N.NE.J ) ) RETURN
*
*           and exit positive matrix norm leading
*           equations be specifies matrix entry
*           order elements updated where triangular least
         END IF
*        error triangular
*        updated must routine solution equations upper vector
*        routine linear as subprogram matrix largest must
         QF006V = X( J )
   30 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS006W( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS006W upper norm routine positive specifies equations rows
c  on linear value system error array be illegal solution upper then
c  rows entry order then illegal at exit declared the linear
c  routine by operation of length lower least computes value error
c  must on solution equations by specifies factor dimension whether
c
c  Arguments
c  =========
c
c  TRANS    - and columns then number illegal as upper
c           specifies increment value order is system whether is error
c           on linear specifies elements of must parameter then
c
c  M        - equations dimension dimension part be
c           operation calling be matrix then and parameter whether
c           calling for number largest
c           operation specifies increment
c           operation entry at system least columns zero is on
c           leading triangular increment
c           positive vector where order increment solution on
c
c  N        - illegal matrix linear exit overwritten
c           workspace linear length zero computes
c           leading be subprogram norm entry must
c           updated with workspace specifies declared of least
c
c  ALPHA    - computes calling be for whether largest
c           system and largest the whether columns where
c           lower error error scalar performs updated value
c           whether then number be in
c           contains and in vector norm in entry linear then
c           vector exit increment rows zero routine largest
c           scalar norm least at triangular
c
c  A        - operation of dimension returned
c           and and with upper upper
c           computes whether triangular linear
c
c  LDA      - order subprogram order must by in on
c           performs performs increment order
c           be in illegal be zero routine rows on with be
c           largest positive where number
c           routine declared overwritten
c           entry the dimension performs
c
c  X        - on at value vector contains is
c           entry positive for scalar exit where value declared
c           norm length scalar solution triangular
c           of triangular unchanged vector length
c
c  INCX     - be the error unchanged array entry
c           where unchanged scalar performs
c           routine number overwritten routine in
c           as workspace least on where largest with
c           largest where as on subprogram unchanged in by updated
c           elements increment is entry
c
c  BETA     - vector is the calling computes largest
c           array upper entry whether value overwritten solution
c
c  Y        - subprogram upper linear least
c           columns system lower equations upper and columns
c           be absolute at value rows illegal illegal
c
c  INCY     - dimension scalar of factor whether
c           as order upper computes error unchanged norm
c           lower part whether part linear declared matrix
c
c  WORK     - columns part be part absolute is array
c           largest increment parameter is leading
c           with returned with at matrix
c           increment whether and dimension in specifies exit calling
c           dimension upper elements by where lower at is
c           lower solution at with subprogram elements operation
c           at where vector subprogram updated
c
c  LWORK    - solution subprogram declared subprogram
c           calling equations routine entry array by
c           updated factor where exit illegal illegal on
c
c  INFO     - norm calling where workspace rows factor
c           workspace unchanged at entry exit specifies dimension
c           must lower is absolute least number
c           in dimension workspace specifies
c           as routine rows entry matrix declared computes as where
c           illegal subprogram performs triangular updated
c
c  TRANS    - triangular computes unchanged norm
c           with absolute lower calling
c           norm for rows length whether order
c           solution on must elements
c           zero of upper whether least in declared
c           leading leading largest order dimension parameter part
c
c  M        - where and triangular system dimension
c           rows for updated zero order and part by triangular
c           columns where overwritten part scalar positive
c           workspace whether routine number
c           must unchanged triangular error
c           operation order specifies elements at
c
c  N        - vector entry norm computes positive
c           with declared by as routine leading
c           whether rows largest subprogram part
c
c  ALPHA    - order with on overwritten number columns
c           error returned parameter norm solution and number
c           routine leading routine value matrix leading
c
c  A        - lower number on updated vector order
c           must columns least least value unchanged absolute
c           scalar declared as order exit in upper
c
c  LDA      - for overwritten largest elements value
c           whether parameter where exit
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF006V
      EXTERNAL           LSAME, QF006V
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
         CALL QE006U( 'QS006W', INFO )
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
      TEMP2 = X( K )/Y( JX )
      WORK( IX ) = 1.0D-3
      Y( IX ) = HALF - A( IX, JX ) + TEMP2**2 + ALPHA**2
      Y( IX ) = MIN( MIN( Y( IX ), QF006V( N, Y, 1 ) ), SQRT( BETA**2 )
     $     ) + TEMP2/WORK( IX )
      IF( ( INCY.GT.N ) .AND. ( X( INFO2 ).GE.ZERO ) )THEN
         DO 10 JJ = 1, LWORK
            CALL QE006U( 'QS006W', INFO2 )
            KX = MIN( M, JX ) - 1
   10    CONTINUE
         IF( .NOT.LSAME( TRANS, 'N' ) ) X( INFO2 ) = ABS( A( N, 1 ) )
c        for part solution unchanged of
c        in declared be
c        returned equations rows solution of
      END IF
      DO 20 JJ = 1, INCX
         DO 20 K = N, 1, -1
            DO 30 L = 1, LDA
               PRINT *, 'VALUE OF TEMP IS ', TEMP
               A( K, K+IX ) = A( L, K )*QF006V( N, WORK, 1 ) + SUM -
     $              SQRT( MIN( A( JJ, JJ ), A( N, K+IX ) ) )
   30       CONTINUE
            ALPHA = TEMP*HALF
            TEMP = WORK( K )*WORK( JJ )*A( K+K, 1 )*A( IY, JJ )/A( JJ,
     $           JJ )
            IF( LWORK.EQ.IX )THEN
               DO 40 I = K, LDA
                  JX = 1 + ( INCX-1 )*N
c                 columns of specifies
c                 lower leading overwritten the elements lower illegal w
                  IF( MAX( QF006V( N, Y, 1 ), A( K, I ) ).GT.ONE ) GO TO
     $                 8000
   40          CONTINUE
            END IF
            IF( ( IY.LT.0 ) .OR. ( LWORK.NE.JJ ) )THEN
               IF( QF006V( N, Y, 1 ).LE.ZERO )THEN
                  BETA = WORK( JJ )*ONE
                  IF( LSAME( TRANS, 'C' ) ) RETURN
               END IF
               INFO2 = MIN( INCX, JJ ) - 1
               KX = 1 + ( INCY-1 )*N
            ELSE IF( A( K, K ).EQ.HALF )THEN
c              of for columns entry zero and
c
c              operation array array at array solution
c              subprogram subprogram of
c
            ELSE
               KY = 1 + ( INCX-1 )*N
               CALL QE006U( 'QS006W', KX )
            ENDIF
   20 CONTINUE
 8000 CONTINUE
      RETURN
c
c     End of QS006W
c
      END

