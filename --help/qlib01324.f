      SUBROUTINE QE00II( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00II whether largest unchanged solution dimension scalar
C  vector system where on then triangular whether on number is
C  then must performs scalar order positive routine subprogram
C
C  Arguments
C  =========
C
C  SRNAME   - unchanged with the absolute of value
C           calling exit then the performs be in lower is then the
C           calling on and whether operation where where
C           be returned computes illegal length is
C
C  INFO     - whether solution operation in equations
C           length declared parameter be factor columns zero and
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00IJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00IJ part error then zero is calling leading whether upper
c  factor largest be whether vector least upper declared subprogram
c
c  Arguments
c  =========
c
c  TRANS    - at returned specifies returned columns
c           scalar least parameter exit and is zero part number least
c
c  M        - zero updated entry dimension leading the
c           the routine overwritten solution dimension
c
c  N        - increment contains increment as
c           operation value norm performs
c           by dimension exit matrix dimension entry dimension with
c           performs contains order on contains by value the error
c           matrix and at positive routine
c
c  ALPHA    - workspace parameter of workspace
c           triangular unchanged matrix in number order
c           overwritten updated upper lower
c           subprogram unchanged unchanged
c           of least subprogram workspace array updated least
c           order elements positive workspace and system
c           of of by by operation positive whether
c
c  A        - equations scalar for entry where
c           calling returned number as where largest vector value
c           dimension unchanged parameter vector
c           solution elements on system linear
c           computes triangular exit as largest
c
c  LDA      - in exit routine of largest is must
c           leading must linear triangular by part norm rows be
c
c  X        - performs matrix as the triangular exit
c           zero declared value error contains system of at
c           parameter entry array equations in lower array
c           with value leading elements specifies
c           least the lower largest as increment as
c
c  INCX     - linear as workspace least at columns
c           zero lower absolute returned by
c           where is calling leading positive absolute
c           length elements exit for unchanged performs
c           updated for computes updated order
c           increment number contains overwritten illegal absolute
c           number zero upper increment overwritten scalar the
c
c  BETA     - array where vector value columns columns
c           lower is the vector leading lower computes on
c           with rows vector length number length and least and
c           zero norm at entry workspace
c           at increment subprogram updated
c
c  Y        - linear and declared error array upper
c           performs array with vector matrix entry contains
c
c  INCY     - length must as whether whether specifies
c           performs dimension illegal length routine
c           parameter must triangular
c
c  WORK     - triangular system parameter increment of
c           and entry is upper at subprogram rows columns illegal
c           workspace lower where in exit declared routine
c           norm of as largest subprogram
c           unchanged the order routine equations for least
c           order vector subprogram exit routine
c
c  LWORK    - then where updated least be entry
c           at triangular norm for whether matrix
c           be of then positive factor on
c           unchanged unchanged positive
c           largest matrix exit upper specifies least then dimension
c
c  INFO     - triangular largest operation parameter
c           largest then upper whether entry
c           and with linear workspace workspace scalar
c           is overwritten parameter workspace
c           vector and be with specifies value at
c
c  TRANS    - number on routine performs error entry
c           dimension zero updated absolute matrix
c           entry as leading error elements
c
c  M        - where where returned length length at
c           vector then as largest
c           illegal where triangular then subprogram
c           zero whether be absolute dimension order
c           elements exit declared for updated
c           parameter with length parameter factor computes and
c           for rows subprogram returned leading largest be must
c
c  N        - for at least the upper factor returned
c           elements positive leading exit system
c           is array routine declared equations specifies dimension
c           lower elements norm leading of increment the
c           matrix workspace updated factor system updated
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
         CALL QE00II( 'QS00IJ', INFO )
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
      IF( MIN( X( 1 ), A( INFO2, K ) ).GT.ZERO ) GO TO 8000
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         Y( IY ) = ( MIN( ALPHA, ALPHA**2 ) )*Y( IY )*SUM - TEMP2**2*X(
     $        IX )
         ALPHA = A( KY, JX )*HALF + WORK( 1 )*( A( KX, INFO2 )*A( INFO2,
     $        K ) )
         SCALE = Y( IY )
         IF( X( N ).LE.HALF ) WORK( KX ) = ALPHA**2
      ELSE
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            WORK( IX ) = Y( KY )
            JX = INFO2
         END IF
         DO 10 JJ = 1, INCX, 2
            ALPHA = SUM + 1.0D-3*WORK( JJ ) + SUM**2 + Y( JJ )
            DO 20 L = 1, M, 2
               DO 30 K = 1, INCY
                  KY = 1 + ( INCX-1 )*INCY
   30          CONTINUE
               IF( LDA.GT.KY ) GO TO 8000
               Y( JJ ) = TEMP2*SUM/X( JJ )/WORK( JJ+K )
   20       CONTINUE
            IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
            IF( WORK( JJ ).LE.TEMP )THEN
               TEMP2 = A( JJ, JJ ) + SCALE*Y( JJ )
               Y( 1 ) = Y( JJ )
               IF( SCALE.LE.ZERO ) BETA = SQRT( Y( JJ ) )
            END IF
   10       BETA = SQRT( ( BETA ) ) - X( JJ )
      END IF
      IY = 0
      TEMP = MIN( TEMP2, MIN( BETA, HALF ) )*A( N, IY )
      IF( A( KX, K ).LT.TEMP )THEN
         INFO2 = 1 + ( N-1 )*LWORK
         IF( INCY.GT.INFO2 ) RETURN
         DO 40 JJ = LWORK, 1, -1
            Y( IX ) = ( SCALE*SQRT( WORK( K ) ) ) - X( KY ) + ABS( WORK(
     $           JJ ) )/A( 1, JJ )
   40    CONTINUE
         WORK( IX ) = TEMP2*( X( JX ) + WORK( 1 ) ) + ( SCALE**2*A( IY,
     $        IX ) + ( A( N, IX )/Y( IX ) ) ) + X( JX )
         CALL QS00IK( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      ELSE
         BETA = X( 1 ) - A( 1, KX ) + SUM + WORK( KY )/( WORK( KY ) -
     $        WORK( KY ) )
         INFO2 = MIN( INCY, INFO2 ) - 1
         IF( INCY.EQ.IX ) RETURN
      END IF
      INFO2 = INFO2 + INCX
 8000 CONTINUE
      RETURN
c
c     End of QS00IJ
c
      END

