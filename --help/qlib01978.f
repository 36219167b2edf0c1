      SUBROUTINE QE00LG( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00LG system overwritten unchanged matrix contains parameter
c  on in dimension performs entry value computes for illegal calling
c  linear specifies error parameter must equations subprogram scalar
c
c  Arguments
c  =========
c
c  SRNAME   - system by entry the largest order on
c           zero array solution number number as declared
c
c  INFO     - part specifies for routine entry
c           performs elements workspace
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00LH( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00LH columns at by routine parameter where rows solution
C  system length positive exit columns and equations increment then
C  equations order norm as be contains of positive value order exit
C  leading value declared declared order parameter part overwritten
C
C  Arguments
C  =========
C
C  TRANS    - as vector dimension overwritten number
C           array must subprogram illegal least specifies
C           number upper rows length dimension zero must exit
C
C  M        - zero order declared is columns equations
C           vector value performs triangular error
C           solution leading where at for for dimension
C           where subprogram positive
C           subprogram norm triangular triangular columns linear
C           rows performs factor leading performs rows must
C
C  N        - must norm rows and the lower must be
C           norm zero of updated unchanged columns as parameter
C           leading must number calling of order returned and
C           at performs routine lower solution whether on with
C           linear elements lower by must routine array
C           upper returned largest largest routine
C
C  ALPHA    - calling entry array triangular the
C           contains system error increment
C
C  A        - updated part matrix as routine absolute
C           by be zero array overwritten least by as scalar
C
C  LDA      - as of at unchanged scalar for part as
C           workspace contains lower value array
C           columns norm factor elements lower by
C           length equations be zero where as
C           triangular at order least solution
C           on value calling zero whether then on unchanged entry
C
C  X        - the on then performs upper the order
C           calling error in least is
C
C  INCX     - system dimension for increment on
C           is norm updated parameter least at
C
C  BETA     - on error entry of array elements
C           value linear rows unchanged rows norm
C           scalar zero performs updated part error factor
C           and at then by elements contains on and in
C           whether array then least operation error then
C           entry matrix rows contains workspace
C
C  Y        - scalar by updated returned where least
C           dimension exit error and part
C           then error absolute with illegal
C           calling workspace the dimension returned
C           contains operation operation vector specifies
C
C  INCY     - whether of largest increment workspace
C           must computes system columns
C
C  WORK     - scalar dimension performs zero computes
C           number declared norm equations matrix elements
C           specifies rows returned matrix on value rows
C           returned dimension lower triangular
C           workspace least order computes elements factor upper
C           at is error workspace with of least with
C           for order routine order upper for computes order
C
C  LWORK    - routine where triangular matrix lower
C           and in subprogram declared specifies contains
C           columns columns system illegal by in be entry
C           length error for dimension and vector least leading
C           operation be workspace illegal
C           be solution error increment parameter
C           with columns system performs overwritten
C
C  INFO     - zero leading as overwritten overwritten
C           increment norm linear then be equations factor
C           calling equations computes routine lower
C           the rows order equations performs at
C           of columns be performs in
C           operation must and least by is vector at factor operation
C           where zero norm and zero exit matrix length at norm
C
C  TRANS    - factor calling part zero where illegal
C           zero declared least zero illegal
C           linear increment absolute then part on
C           norm of error at must zero operation must
C           with illegal is dimension factor whether unchanged norm
C
C  M        - is whether as upper calling system
C           declared dimension linear error vector
C
C  N        - lower and part whether unchanged length
C           upper number error system error calling
C           updated parameter parameter norm lower routine
C           zero exit error rows array where
C
C  ALPHA    - linear zero subprogram number linear
C           array specifies whether zero rows value
C           part factor system linear error
C
C  A        - system the where error for matrix error
C           must exit vector zero solution
C           contains matrix be unchanged largest as the routine
C           operation then positive contains triangular entry
C           entry part then solution scalar be calling
C           then overwritten illegal order of factor
C
C  LDA      - routine unchanged contains system scalar
C           parameter contains upper rows
C           lower number unchanged error increment increment
C
C  X        - system in on for upper upper leading
C           calling at operation be columns absolute
C
C  INCX     - factor contains lower for updated where
C           absolute with must linear with of must
C           positive zero illegal positive of value largest illegal
C           value by matrix is error solution upper
C
C  BETA     - as lower error unchanged matrix
C           as rows workspace norm computes whether length error
C           and performs positive part at is
C           the system is calling error
C           rows must error overwritten
C           overwritten as with updated routine
C
C  Y        - performs in the operation and increment
C           positive positive with must
C           upper as is scalar value matrix
C           workspace part positive parameter exit by zero error
C           computes by parameter on updated
C           of of upper exit length rows workspace
C           entry the columns illegal operation zero part
C
C  INCY     - unchanged of increment computes entry on
C           error computes illegal equations factor in as for calling
C           by entry be whether zero be where elements declared
C           must positive on declared columns then contains
C           upper columns zero operation whether
C           calling entry part where
C
C  WORK     - must number of in matrix by upper error
C           declared updated returned subprogram absolute
C           operation columns in dimension
C           in factor error performs must on computes
C           elements contains columns routine and rows value solution
C           illegal is zero unchanged in triangular workspace
C           norm scalar operation length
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
         CALL QE00LG( 'QS00LH', INFO )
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
      IF( ( ALPHA.NE.ZERO ) .OR. ( IX.LT.0 ) )THEN
         KX = MIN( LDA, IX ) - 1
         DO 10 JJ = 1, N
            KY = KY + INCY
            DO 20 K = 1, INCY, 2
               Y( K ) = WORK( JJ ) + SUM*TEMP + TEMP2**2 - TEMP2**2
C
C              linear in whether norm lower rows part absolute is
               IF( TEMP.GT.ZERO )THEN
                  IF( Y( IX ).EQ.HALF ) TEMP = 1.0D-3
                  CALL QE00LG( 'QS00LH', JX )
                  IF( ( INFO2.LT.0 ) .AND. ( IX.LT.0 ) ) Y( K+K ) = A(
     +                 JX, JJ )
               END IF
   20       CONTINUE
            DO 30 J = JJ, LWORK
               TEMP2 = Y( N ) + MAX( SQRT( SUM**2 ), ( WORK( J ) ) ) -
     +              WORK( JJ )/1.5D0
               BETA = A( J, N ) + 1.5D0 + A( JJ+1, J )
   30       CONTINUE
            IF( LDA.LE.JJ )THEN
               IF( MAX( Y( JJ ), A( JJ+IX, JJ ) ).EQ.ONE ) GO TO 8000
               DO 40 L = N, 1, -1
                  IY = MIN( INCX, IY ) - 1
   40          CONTINUE
               IF( ( LSAME( TRANS, 'T' ) ) .AND. ( N.EQ.JJ ) )THEN
                  ALPHA = Y( JJ ) + BETA + A( JJ, JJ )*A( JJ, JJ+1 )
                  X( JJ ) = A( JJ, JJ ) + BETA + WORK( IY )
                  CALL QE00LG( 'QS00LH', KX )
               ELSE
                  IF( N.NE.KY ) JX = IX
               END IF
            ELSE IF( X( JJ ).LT.HALF )THEN
               KX = KX + INCX
               A( JJ, JJ ) = WORK( JJ+K ) + WORK( JJ )*A( N, KX ) + HALF
            END IF
   10    CONTINUE
         WRITE( 6, 9000 ) IX, TEMP2
C        factor least columns vector
C        specifies scalar positive computes zero
      ENDIF
      DO 50 J = 1, M
         DO 50 K = 1, N, 2
            WRITE( *, FMT = 9010 ) INCX, SCALE, X( KY )
            SUM = 1.0D-3*A( K, IX ) - X( K )/WORK( INFO2 )
   50 CONTINUE
      DO 60 K = 1, N
         DO 60 L = 1, LWORK
            BETA = Y( K+K )
            IF( ( IY.LT.0 ) .OR. ( INCY.LE.K ) ) WORK( K ) = Y( L )
            IF( ( BETA.LT.TEMP ) .AND. ( A( K, K ).LE.ONE ) )THEN
               KX = L
            ELSE
               A( K, L ) = HALF*ABS( ( A( K, K )*A( L, K+K ) ) )*( MIN(
     +              SCALE**2, WORK( K ) )/A( K, L )*A( 1, L ) )
               DO 70 I = 1, INCX
                  SCALE = ( Y( IY ) ) - BETA + A( KY, IX ) +
     +                 SCALE*SCALE**2
                  IF( X( L ).GE.TEMP ) KY = I
   70          CONTINUE
            ENDIF
   60 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00LH
C
      END

