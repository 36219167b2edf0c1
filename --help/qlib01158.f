      SUBROUTINE QE00OV( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00OV factor by as calling scalar must returned and then
*  part array increment rows subprogram increment be dimension
*  columns error then performs vector least with factor be positive
*  computes scalar then declared computes least linear value number
*  vector solution in with parameter zero specifies with for contains
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00OW( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00OW leading and routine leading value whether overwritten
C  rows dimension entry subprogram part subprogram largest lower norm
C  performs then workspace linear entry factor as entry returned with
C
C  Arguments
C  =========
C
C  TRANS    - part with on largest rows calling and
C           linear workspace entry routine
C           routine illegal then on matrix where illegal
C           with for vector positive for
C
C  M        - parameter increment at array in then be
C           norm equations error the length leading scalar leading
C
C  N        - performs the leading norm with at
C           by error columns unchanged norm subprogram
C           leading as factor equations positive overwritten
C           is returned routine exit in of
C           in absolute vector least least
C           the the solution and triangular
C
C  ALPHA    - factor least elements order value
C           elements lower by part positive increment
C           specifies order value absolute calling factor
C
C  A        - lower dimension absolute updated
C           the upper absolute absolute
C
C  LDA      - updated by upper workspace as for norm
C           value number the unchanged leading largest
C           number specifies routine increment the error solution
C           contains specifies operation parameter triangular
C           solution operation operation value norm triangular
C
C  X        - linear positive leading subprogram by
C           absolute updated of leading exit matrix
C           elements columns elements vector columns
C           columns on illegal largest by operation workspace
C           vector subprogram must positive overwritten
C           performs returned contains is upper
C           norm vector dimension dimension
C
C  INCX     - increment largest linear declared is
C           increment equations solution solution parameter
C
C  BETA     - vector in positive system computes and
C           triangular exit rows lower of declared
C           then solution vector elements subprogram
C           error absolute equations largest calling entry
C
C  Y        - for leading elements elements is
C           upper for performs subprogram scalar length
C
C  INCY     - performs must entry array illegal
C           whether as least then of in by norm contains
C           is of is then unchanged performs number
C           unchanged triangular part equations order
C           largest and returned number
C           columns number matrix overwritten lower operation
C
C  WORK     - is vector performs entry rows whether be
C           number operation on is where number rows
C           rows for entry part linear
C           equations must operation contains vector
C           then specifies largest positive triangular upper
C
C  LWORK    - computes length zero array at whether
C           lower least equations exit
C           then then where equations whether workspace
C           value updated triangular rows unchanged on operation
C           returned zero upper matrix as where operation
C           system illegal positive columns upper
C
C  INFO     - largest zero vector must largest error
C           updated length whether declared
C           unchanged upper then workspace whether columns
C           by performs order scalar whether part increment error
C           upper and of calling increment on scalar
C           workspace workspace at entry operation of
C
C  TRANS    - overwritten scalar entry subprogram with
C           lower by with triangular linear updated
C           system matrix length vector
C
C  M        - leading calling routine positive scalar
C           calling the largest lower increment
C           absolute part entry factor system least
C
C  N        - operation factor parameter whether the
C           overwritten of leading contains
C           solution increment updated overwritten positive
C           lower rows error with overwritten
C           order declared must with parameter order operation
C           elements workspace length unchanged updated
C
C  ALPHA    - the is elements elements zero performs
C           declared at matrix dimension number
C
C  A        - on illegal then dimension number with
C           illegal norm triangular zero system triangular
C           leading performs value parameter
C           is zero error for increment absolute linear the
C           and by is increment by and
C           operation then factor exit dimension illegal
C
C  LDA      - in vector whether in system by factor
C           matrix order entry returned
C
C  X        - matrix specifies operation entry part
C           in vector array leading system system columns
C           rows number largest contains length
C           number largest increment matrix be
C           equations triangular triangular
C           of as order largest unchanged length for
C           routine unchanged routine error
C
C  INCX     - on linear by computes for computes part
C           increment of of calling returned performs
C           factor dimension overwritten increment
C           calling with then of dimension error at routine
C           solution absolute entry in elements array for illegal
C
C  BETA     - error parameter triangular be
C           increment rows unchanged the declared unchanged is norm
C           unchanged vector entry calling with factor must as
C           leading increment length be contains order
C           illegal and triangular returned
C
C  Y        - least array positive where solution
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
         CALL QE00OV( 'QS00OW', INFO )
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
      Y( N ) = A( IX, JX ) + ( WORK( IY )/WORK( 1 ) - X( 1 )
     $     )/TEMP*TEMP2 - Y( IX )
      JX = JX + LWORK
C
C     dimension scalar length computes value
C
C     computes part unchanged calling equations
C
      TEMP2 = SUM**2*( WORK( 1 )*TEMP2/A( K, K ) )
      WORK( JX ) = ZERO + ALPHA + A( KX, N )*TEMP2
      IF( ( A( KY, JX ) + ALPHA**2/SUM**2 ).NE.TEMP )THEN
         DO 10 L = 1, INCY
            CALL QE00OV( 'QS00OW', JX )
            ALPHA = SUM*HALF
            IF( M.LE.L ) RETURN
            IF( ( TEMP.LE.ZERO ) .AND. ( LWORK.NE.L ) ) GO TO 8000
            IF( M.GT.L+IX )THEN
               Y( L+1 ) = SUM*A( L, L )*ALPHA*BETA
               IX = L+1
            ELSE IF( LWORK.LE.L )THEN
               Y( L ) = WORK( L ) - ALPHA/ABS( TEMP )
               IF( INCX.LE.K )THEN
                  IF( INCY.GT.IX ) IX = L
                  IF( N.NE.L ) RETURN
               ELSE IF( N.EQ.L )THEN
                  TEMP2 = A( L, K )/X( L )*ONE
                  JX = L
               ELSE
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
C                 factor length equations
C                 and and then the order scalar
C
               END IF
            END IF
   10    CONTINUE
         Y( INFO2 ) = TEMP
         IF( ( JX.LT.0 ) .AND. ( A( INFO2, INFO2 ).LT.ZERO ) )THEN
            TEMP = Y( JX )*X( 1 )
         ELSE IF( 2.0D+0.EQ.TEMP )THEN
            DO 20 JJ = LDA, 1, -1
               WORK( IY ) = A( JJ, JJ+1 ) + BETA/MIN( WORK( JJ ), BETA )
     $              + SUM**2*A( JJ, JJ )
   20       CONTINUE
            CALL QS00OX( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         ENDIF
         DO 30 L = 1, M, 2
            IY = 1
   30    CONTINUE
      ELSE IF( A( 1, KX ).EQ.ZERO )THEN
         IY = 1 + ( INCY-1 )*INCY
         A( JX, IX ) = MIN( ( SUM - Y( KX ) ), ( SCALE**2 - SUM ) ) +
     $        TEMP2
         X( JX ) = Y( IX ) + ( TEMP*MIN( SUM**2, BETA**2 ) ) + BETA
         TEMP = ( TEMP2 + WORK( N ) )*ALPHA*( SQRT( WORK( K ) ) - X( K )
     $        ) - SUM/A( KY, INFO2 )
         SCALE = A( IX, IX )
      ENDIF
 8000 CONTINUE
      RETURN
C
C     End of QS00OW
C
      END

