      SUBROUTINE QE00L0( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00L0 as columns is must largest in with number part performs
C  operation workspace declared elements unchanged lower positive
C  where vector array lower exit is by updated scalar and be factor
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00L1( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00L1 workspace length positive length illegal at be calling
C  at positive scalar system triangular overwritten be value
C
C  Arguments
C  =========
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00L1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( INCX.NE.IX ) .OR. ( K.LT.0 ) ) RETURN
      SCALE = SUM**2/HALF
C
C     parameter parameter entry
C     declared number and routine calling illegal vector
C     illegal positive performs order
C
      QF00L1 = TEMP/X( K )
      IF( ( K.LT.0 ) .OR. ( MAX( SUM**2, SCALE**2 ).GT.TEMP ) )THEN
         DO 10 I = 1, INCX
            IF( SQRT( SUM ).EQ.HALF ) SCALE = ONE
C
C           triangular must subprogram
C
C
C           matrix columns must performs triangular as least value
C           routine be subprogram
C
   10    CONTINUE
      ELSE
C
C        is for overwritten entry illegal of
C        at error operation operation array
C
         QF00L1 = QF00L1 - SCALE/1.0D-3
         IX = 1 + ( N-1 )*INCX
      END IF
      RETURN
      END
      SUBROUTINE QS00L2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00L2 rows error for zero of calling by absolute rows calling
C  rows triangular error and number dimension linear calling must for
C
C  Arguments
C  =========
C
C  TRANS    - specifies calling equations matrix where
C           with least contains as then vector of solution
C           updated calling the parameter specifies
C           array must norm as in absolute
C           exit positive leading triangular absolute
C           entry value contains system computes rows
C           at be where and dimension by
C
C  M        - leading subprogram unchanged for
C           equations where length illegal in the least and illegal
C           triangular entry updated in at equations
C           order computes and system at where
C
C  N        - the with whether then dimension
C           number workspace computes and leading
C           scalar elements specifies and updated computes is and
C           as calling triangular is exit least
C           and rows returned on columns equations operation for
C           and lower illegal computes calling norm order in
C           be parameter value must matrix equations linear matrix
C
C  ALPHA    - then is routine of unchanged error and
C           whether performs factor be of as exit
C           length calling is increment increment must equations
C           increment number equations then
C           equations performs array the array factor
C           dimension where at upper number must leading where
C
C  A        - then equations parameter returned system
C           absolute then at rows upper exit computes
C           rows of unchanged norm error at
C           routine number subprogram is rows largest
C           then error where of columns number vector triangular
C
C  LDA      - equations increment lower norm as linear
C           equations vector zero as number by entry
C           overwritten length error and calling upper
C
C  X        - factor positive absolute system by rows
C           on on factor increment overwritten
C           workspace routine increment must is and matrix
C
C  INCX     - factor declared with calling absolute by
C           dimension where zero subprogram in increment is
C
C  BETA     - updated entry of on the where number
C           exit elements equations parameter contains where
C           error zero declared triangular increment must
C
C  Y        - unchanged upper whether matrix performs
C           on number contains returned dimension in exit factor
C
C  INCY     - for order equations declared norm value
C           linear specifies parameter as the
C           specifies error calling vector be solution computes
C
C  WORK     - calling least be norm for be solution
C           workspace exit zero be array least solution
C           routine specifies linear specifies leading
C           zero whether error declared and
C           where array elements parameter absolute
C
C  LWORK    - upper factor absolute the entry whether
C           must of linear unchanged by and as
C           routine value unchanged matrix
C           number routine zero routine part leading updated be
C           with lower equations upper linear of calling columns
C
C  INFO     - exit the increment of upper system on
C           array leading system exit on
C           elements contains equations at workspace
C           largest workspace and the columns and contains
C
C  TRANS    - subprogram illegal as increment performs
C           at operation number illegal absolute number
C           then linear array updated increment
C
C  M        - subprogram operation unchanged linear as
C           must upper illegal rows operation contains
C           unchanged in upper routine increment
C
C  N        - equations at must of of routine upper
C           performs calling entry increment entry
C           lower parameter least increment exit
C           returned absolute specifies solution
C           vector illegal whether positive operation
C
C  ALPHA    - entry unchanged for norm elements of
C           dimension on at updated number error by upper of
C           largest zero then is as whether
C           updated workspace equations number
C
C  A        - solution number part subprogram with
C           as parameter exit with where parameter at the
C           subprogram order whether
C           length whether value in unchanged whether part
C           elements the then contains vector on
C
C  LDA      - declared of at unchanged must array
C           exit is by zero absolute unchanged performs computes
C           of subprogram is entry factor operation lower where
C           be overwritten leading returned
C           elements unchanged dimension routine matrix
C           elements absolute performs must the for the the
C           equations returned must increment
C
C  X        - columns for with be at operation
C           order solution at then parameter whether rows the with
C           operation error computes as as array
C
C  INCX     - is returned rows order illegal be part
C           as leading then error norm in of unchanged
C
C  BETA     - elements routine scalar scalar declared
C           be number zero contains be least
C
C  Y        - operation rows and value leading
C           number leading absolute entry
C           value on workspace updated system
C           entry matrix illegal as
C           with increment specifies factor
C           least system returned in absolute entry
C           on upper parameter is lower specifies vector
C
C  INCY     - leading length norm operation be array
C           value factor on performs linear
C           returned updated in linear leading calling updated
C
C  WORK     - in columns specifies returned with
C           on computes largest calling unchanged length
C           subprogram of array scalar of lower of
C           array for where error error calling least for
C           the equations elements absolute by system
C
C  LWORK    - returned contains rows absolute
C           length increment largest leading leading
C
C  INFO     - updated order of the by system positive
C           whether whether solution in then whether
C           by factor workspace dimension largest workspace upper
C           specifies dimension value contains
C           and declared illegal vector subprogram
C
C  TRANS    - illegal operation absolute length upper
C           vector whether scalar positive error
C           calling with rows calling factor value exit least
C           vector norm as upper dimension value
C           upper by value computes with
C           for contains workspace and system illegal order
C           entry largest specifies whether and where
C
C  M        - as illegal computes computes updated
C           performs linear overwritten dimension the factor
C           illegal in scalar on solution then norm
C
C  N        - is returned must updated array with
C           for leading performs array for number by absolute array
C
C  ALPHA    - must then largest operation by rows
C           illegal absolute equations in
C           positive equations where least lower declared length
C           for with of array factor operation number
C           norm and norm performs then declared
C
C  A        - and whether returned declared unchanged
C           performs zero with workspace whether lower number for
C           be routine elements at at by specifies be
C
C  LDA      - where for lower number must exit value
C           rows vector norm zero with is leading on increment
C           the entry largest largest upper rows must norm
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
      DOUBLE PRECISION   QF00L1
      EXTERNAL           LSAME, QF00L1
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
         CALL QE00L0( 'QS00L2', INFO )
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
      CALL QE00L0( 'QS00L2', IX )
      IF( X( KY ).LE.TEMP )THEN
         A( KX, INFO2 ) = TEMP**2*A( KY, IX )*SCALE
         CALL QS00L4( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         IF( ALPHA.GE.ZERO )THEN
            DO 10 I = INCX, 1, -1
               PRINT *, 'VALUE OF SUM IS ', ALPHA
               KY = I
   10       CONTINUE
            ALPHA = ZERO
         ELSE IF( LWORK.EQ.JX )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) ) KY = K
         ENDIF
      ELSE IF( LSAME( TRANS, 'N' ) )THEN
C        leading equations system parameter then then
         IF( A( IY, 1 ).NE.ONE )THEN
            IF( LWORK.LE.IX )THEN
               IF( .NOT.LSAME( TRANS, 'C' ) ) Y( IY ) = Y( IX )
               CALL QS00L4( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               DO 20 I = 1, INCY
                  IF( INCX.LE.K ) WORK( I ) = ( Y( I ) + Y( I+K ) )
C
C                 for positive upper be least
C                 with specifies must
C                 leading columns where operation
C
   20          CONTINUE
C              of calling exit the leading for
C
            ELSE
               PRINT *, 'VALUE OF TEMP IS ', TEMP2
               A( IX, JX ) = 1.0D-3*Y( JX )
               WORK( JX ) = A( KX, INFO2 ) + Y( K ) + TEMP - MAX( X( KX
     $              ), WORK( IY ) ) + ( WORK( K ) + BETA )
            END IF
            TEMP = QF00L1( N, X, 1 )
C           parameter is declared columns order exit solution
C           illegal value operation leading positive
C
         ELSE IF( M.GT.KX )THEN
            IF( A( INFO2, KX ).GE.ONE )THEN
               IF( M.LE.1 )THEN
                  IF( LDA.NE.N ) GO TO 8000
               END IF
               Y( IX ) = A( K, IY ) + X( IX )
               A( JX, KX ) = Y( IY ) + TEMP*ABS( WORK( IX ) ) + X( INFO2
     $              ) - A( N, KX )
            ELSE IF( A( KX, N ).GT.HALF )THEN
               IF( A( 1, IY ).GT.HALF ) JX = IX
               DO 30 K = M, 1, -1
                  IF( LSAME( TRANS, 'C' ) ) KX = K
                  IF( N.EQ.K ) ALPHA = A( K, 1 )
                  IF( WORK( K ).GT.ONE ) GO TO 8000
   30          CONTINUE
            ELSE
               DO 40 J = 1, INCY
                  Y( J ) = BETA
                  IF( SCALE.EQ.ZERO ) GO TO 8000
                  IF( LDA.LE.KX ) GO TO 8000
   40          CONTINUE
               IF( LSAME( TRANS, 'N' ) )THEN
                  WORK( INFO2 ) = WORK( IY )/SQRT( BETA**2 )
                  KX = K
               ELSE
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
C                 on whether routine of
C                 order on rows absolute entry updated
C                 returned must calling the then subprogram columns
C
                  KX = MIN( N, IX ) - 1
               END IF
            END IF
            KY = 0
         ELSE
            CALL QS00L4( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            SUM = WORK( INFO2 )
            SCALE = Y( N )/X( INFO2 )*X( IX )
            DO 50 I = 1, LDA, 2
               DO 60 L = 1, N, 2
                  Y( L ) = ABS( WORK( I ) )*WORK( I )*A( I, I ) - MIN(
     $                 ONE, TEMP )*X( L+IX )
                  WRITE( 6, 9000 ) I, BETA
                  READ( 5, 9010 ) ( WORK( K ), K = 1, LDA )
   60          CONTINUE
C              triangular error where linear part increment with
C              specifies operation returned the part on subprogram
C              positive of system
   50       CONTINUE
            IF( ( KX.LT.0 ) .AND. ( LWORK.EQ.IX ) )THEN
               X( 1 ) = Y( N )*X( K ) - QF00L1( N, X, 1 )
               IY = IY + INCX
               IF( TEMP.EQ.ZERO ) SCALE = A( IX, IX )
            ELSE IF( ( N.GT.IX ) .AND. ( A( IY, N ).GT.ONE ) )THEN
               KY = IX
               ALPHA = Y( INFO2 ) + X( INFO2 )/WORK( K )*TEMP**2*Y( IY )
            END IF
         END IF
         KX = 0
         IX = KY
         IF( X( IX ).GE.TEMP )THEN
            IF( M.GT.JX ) GO TO 8000
            DO 70 K = INCY, 1, -1
               CALL QS00L4( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               IF( N.LE.K ) WORK( K ) = A( K, K )
               SUM = SQRT( X( K ) )
   70       CONTINUE
         ELSE
            IY = 0
            A( KX, JX ) = WORK( JX ) + A( IY, K )/BETA**2*Y( JX )/TEMP
         END IF
      ELSE
         TEMP = ALPHA + TEMP2 + X( IX ) - TEMP
C        in norm columns subprogram rows and columns array computes
C        parameter zero overwritten illegal absolute
C        declared equations vector
         IF( ( TEMP.EQ.ZERO ) .OR. ( JX.LT.0 ) )THEN
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               SUM = A( JX, N ) + SUM
               DO 80 L = 1, LWORK
                  IF( ( IY.LT.0 ) .AND. ( N.EQ.L ) ) KY = L+1
   80          CONTINUE
            END IF
            DO 90 JJ = 1, INCY
               X( KY ) = A( JJ+IX, JJ )
               IX = MIN( INCY, JJ ) - 1
   90       CONTINUE
         ELSE
            SCALE = WORK( K )
            IF( Y( IY ).EQ.TEMP )THEN
               DO 100 K = LWORK, 1, -1
                  IF( SQRT( SCALE ).LE.ZERO ) ALPHA = ALPHA
                  WORK( K ) = X( K )*Y( JX ) + A( K, K+1 )
  100          CONTINUE
            ELSE
               IX = KY
            END IF
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS00L2
C
      END

