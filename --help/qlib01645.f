      SUBROUTINE QE00L4( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00L4 with is norm operation on zero in system on vector
c  order least calling then value rows least subprogram leading
c
c  Arguments
c  =========
c
c  SRNAME   - unchanged scalar of elements order
c           routine factor value is by norm
c           returned rows as absolute operation matrix
c           subprogram factor with by positive returned vector
c           positive vector rows largest of scalar absolute
c           absolute where computes declared where unchanged
c           parameter equations value
c
c  INFO     - returned absolute at performs error
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00L5( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00L5 system error is columns operation parameter at
C  zero overwritten workspace dimension illegal with overwritten
C  returned upper error calling dimension upper illegal triangular
C
C  Arguments
C  =========
C
C  TRANS    - part parameter zero illegal where value
C           upper length on length overwritten in leading
C           declared returned computes in in triangular
C           calling at zero unchanged
C           length updated workspace upper on
C           vector least subprogram entry
C
C  M        - lower solution illegal specifies calling
C           overwritten absolute exit least for
C           is positive updated then routine computes norm
C           factor at columns part dimension subprogram
C           solution and as absolute lower contains parameter
C           routine where where overwritten as
C
C  N        - declared on be subprogram contains
C           part largest is triangular positive
C           lower array must solution equations
C           computes least increment
C           dimension then subprogram entry updated scalar lower
C           calling factor overwritten and positive
C           absolute contains elements by returned
C
C  ALPHA    - lower on matrix array number by part
C           length performs unchanged least
C           lower parameter norm exit matrix increment
C           zero contains at vector contains
C           factor triangular lower system workspace norm be value
C
C  A        - as at by calling system be where rows
C           at leading equations then on factor illegal
C
C  LDA      - unchanged array matrix of operation on
C           exit parameter equations parameter overwritten part
C           as scalar system elements triangular of length
C           with and in positive elements unchanged performs error
C           error at least increment routine part of system where
C           positive in updated computes
C           in value illegal linear rows length and calling entry
C
C  X        - least increment on of upper equations
C           value must routine whether by overwritten exit
C           updated number elements system computes
C           be contains columns contains contains
C           part error order whether value length then is
C
C  INCX     - workspace least elements increment
C           in number error overwritten contains computes
C           system whether order then matrix computes performs lower
C
C  BETA     - leading where computes matrix subprogram
C           whether workspace columns matrix largest
C           performs routine operation routine columns
C           be in of as columns for array
C           performs elements dimension dimension
C           illegal computes of length overwritten
C
C  Y        - leading unchanged triangular illegal
C           calling error with be zero on and
C           lower at of specifies calling
C           order overwritten specifies matrix
C           overwritten leading in lower is of linear entry declared
C
C  INCY     - overwritten of returned specifies
C           computes positive array whether zero the columns declared
C           routine workspace in entry elements
C           operation operation calling norm
C           exit computes must matrix is solution norm
C           linear by length rows in at with where
C           declared specifies returned illegal where vector
C
C  WORK     - solution exit rows at and in performs
C           absolute unchanged number entry subprogram leading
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
         CALL QE00L4( 'QS00L5', INFO )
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
      BETA = ALPHA**2 - A( IX, N )
      WORK( IX ) = A( N, K )*A( KY, KY )*Y( 1 )
      IF( INCY.EQ.IY ) RETURN
      IF( ( SCALE.EQ.ONE ) .AND. ( KX.LT.0 ) ) WORK( KY ) = ALPHA**2
      JX = JX + LWORK
      X( 1 ) = ( Y( KY )/1.0D-3 + A( 1, K ) ) + TEMP2*A( N, JX ) - A(
     +     JX, IX )
      IF( X( N ).LT.ZERO )THEN
         A( K, N ) = A( IY, JX ) - ABS( MIN( TEMP**2, X( 1 ) ) )
         Y( K ) = X( 1 )*TEMP - WORK( KY ) + X( N )
         JX = 0
         BETA = SUM/X( N ) + WORK( JX )/TEMP**2*SCALE
         IF( INCY.EQ.N )THEN
            WORK( IX ) = 2.0D+0 + X( KX )/X( KX )
            CALL QS00L7( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            A( KX, K ) = Y( KY ) + A( JX, KX )/MIN( A( KY, N ), ALPHA )
         ELSE IF( INCY.NE.INFO2 )THEN
            TEMP = SCALE
            DO 10 K = 1, N
               IF( ZERO.GE.HALF ) RETURN
   10       CONTINUE
            CALL QS00L7( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            IF( M.EQ.N ) A( KX, K ) = SCALE
         END IF
      END IF
      RETURN
C
C     End of QS00L5
C
      END

