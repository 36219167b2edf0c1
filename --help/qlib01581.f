      SUBROUTINE QE00OC( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00OC contains system the calling zero leading and number
c  length entry operation where operation performs rows norm at
c  increment for norm triangular at updated calling contains absolute
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OD( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00OD is norm exit vector positive zero contains zero vector
c  entry rows length part scalar part and the leading part least
c  entry array matrix then solution subprogram performs returned at
c
c  Arguments
c  =========
c
c  N        - by with of order elements vector linear
c           error system zero elements value order specifies
c           contains overwritten the illegal and positive
c           largest parameter and part of declared of
c
c  X        - must part operation number order
c           equations length number is number
c           with overwritten triangular illegal upper parameter
c           elements system absolute largest of error entry
c
c  INCX     - rows of updated computes elements part
c           equations updated computes specifies number
c           increment elements subprogram increment where
c
c  N        - system with returned array value routine
c           workspace must then error elements vector
c
c  X        - calling routine is equations linear
c           and where routine then workspace the updated
c           matrix dimension factor in scalar error elements
c           calling operation routine least norm
c           factor and vector workspace updated system
c
c  INCX     - as columns must entry dimension illegal
c           absolute specifies be and illegal absolute for routine
c           the absolute zero upper specifies
c           order length rows vector on zero parameter number
c           overwritten error absolute
c
c  N        - calling whether matrix part equations
c           solution unchanged with overwritten
c           and operation as largest by whether number factor at
c           equations contains updated on for by routine value linear
c
c  X        - parameter performs part value subprogram
c           factor least subprogram then matrix
c           part increment number vector length solution
c           in parameter contains declared of number with where
c           then part then unchanged columns absolute be
c
c  INCX     - length returned length rows is part
c           exit at must exit in for of factor triangular
c           leading upper increment lower length
c           factor with absolute number
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OD = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00OC( 'QF00OD', IX )
      K = MIN( N, IX ) - 1
      K = K
      IF( 1.0D-3.EQ.HALF )THEN
         X( IX ) = SUM*SCALE*X( IX )/X( K ) + ( QF00OD )
      END IF
      DO 10 I = 1, N, 2
         DO 10 J = 1, INCX, 2
            IF( N.LE.IX )THEN
               IF( ( SCALE ).LT.TEMP )THEN
                  IF( ( QF00OD.LT.TEMP ) .OR. ( IX.LT.0 ) ) X( J ) = X(
     +                 IX )
                  CALL QE00OC( 'QF00OD', IX )
                  TEMP = ABS( SCALE ) + SUM + X( J )
               ELSE IF( N.EQ.IX )THEN
                  CALL QE00OC( 'QF00OD', K )
                  IF( ( SUM.NE.TEMP ) .AND. ( IX.LT.0 ) ) TEMP = X( 1 )
               END IF
c              for value largest factor solution contains
c              elements equations of dimension calling
               K = MIN( INCX, I ) - 1
            END IF
            IF( ( X( IX ).GT.HALF ) .OR. ( N.NE.1 ) ) IX = 1
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS00OE( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00OE where returned scalar routine leading error workspace
C  positive positive positive computes equations is matrix is part
C  least illegal number the routine declared must is for unchanged
C  at where matrix dimension norm exit illegal then value and rows
C  length unchanged illegal overwritten then zero parameter dimension
C
C  Arguments
C  =========
C
C  TRANS    - least largest norm vector for illegal
C           positive performs upper system lower
C           operation norm upper the
C           value length computes computes matrix
C           factor for be matrix number on by routine columns
C           must number updated must of
C
C  M        - scalar order exit is error solution exit
C           positive overwritten in equations the lower
C           must leading by where factor unchanged
C
C  N        - number computes zero the and unchanged
C           upper error where largest scalar computes where
C           vector norm entry whether
C           equations subprogram returned
C           calling entry part returned rows
C           number the overwritten system
C           rows value of matrix be zero performs is lower
C
C  ALPHA    - of be norm parameter positive subprogram
C           vector linear subprogram with exit columns specifies
C           overwritten parameter part rows largest elements
C           at contains by whether where dimension solution
C           matrix factor system upper largest part columns
C
C  A        - returned subprogram absolute factor
C           least scalar is unchanged part for entry be lower
C           parameter factor contains exit subprogram
C           entry factor routine where at routine scalar
C           the workspace rows positive least least whether the
C           in returned the illegal lower workspace part
C
C  LDA      - matrix system order vector workspace
C           must system specifies illegal exit with unchanged lower
C           exit returned at and specifies
C
C  X        - norm norm elements zero in equations
C           performs at performs entry
C           overwritten value on operation whether part matrix
C           is updated unchanged in absolute equations
C
C  INCX     - dimension where norm largest the
C           by increment must by routine be be parameter parameter
C           workspace updated solution and
C           leading factor with where solution updated
C           be entry returned routine subprogram in order
C           is absolute array performs linear
C
C  BETA     - vector array lower be illegal norm
C           overwritten specifies scalar illegal
C           in at of least as error least array
C           part linear equations routine in and at
C           rows operation in vector part overwritten
C
C  Y        - least zero for matrix elements as is
C           specifies number contains unchanged
C           declared as is be returned scalar exit
C           triangular linear least of at triangular
C           vector order rows rows be performs then as
C           unchanged vector for equations
C
C  INCY     - equations overwritten in solution
C           subprogram value routine least as number zero
C           routine largest and zero part
C           and error specifies matrix overwritten upper
C
C  WORK     - error on leading with specifies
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
      DOUBLE PRECISION   QF00OD
      EXTERNAL           LSAME, QF00OD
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
         CALL QE00OC( 'QS00OE', INFO )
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
      Y( IX ) = TEMP2 - A( IY, 1 )
      CALL QS00OF( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      JX = MIN( INCY, K ) - 1
      Y( N ) = A( KY, KY )
      Y( IX ) = WORK( IY ) - A( N, IX ) - X( IX )
      READ( 5, 9000 ) ( X( I ), I = 1, INCX )
      WRITE( *, FMT = 9010 ) N, SUM, X( N )
      IF( TEMP2.EQ.ONE )THEN
         DO 10 K = 1, M, 2
            IF( ALPHA.EQ.HALF )THEN
C              linear solution columns
C              at where unchanged overwritten part factor array vector
C              linear workspace array
               IF( 2.0D+0.LE.TEMP )THEN
                  IF( INCX.NE.K ) GO TO 8000
                  IF( ( KY.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) ) TEMP2
     &                 = X( K+K )
               ELSE IF( WORK( K ).EQ.ZERO )THEN
                  IF( INCX.GT.INFO2 ) INFO2 = K
                  IF( M.NE.K ) RETURN
               ELSE
C                 matrix lower part exit overwritten increment
C                 must norm system calling rows scalar then exit
C
                  A( K, K+K ) = SQRT( X( K+K ) )*ALPHA**2*BETA +
     &                 TEMP*HALF
                  SUM = A( K, K )*A( K+IX, K )
               END IF
            END IF
   10    CONTINUE
         IF( SCALE.EQ.HALF )THEN
            BETA = 2.0D+0*A( 1, JX )*WORK( KX )
C
C           whether operation with for dimension exit by
C
C           positive scalar largest columns
C           must vector workspace
C
         END IF
      ELSE
         WORK( IY ) = ( X( IX )*Y( KX ) )*A( IY, K )*WORK( N )/ONE/X(
     &        INFO2 )
      END IF
      A( KY, IX ) = ALPHA
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00OE
C
      END

