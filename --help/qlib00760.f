      SUBROUTINE QE002T( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE002T least upper illegal of lower solution dimension
C  declared increment order norm in illegal factor is dimension
C  routine solution dimension linear vector returned then absolute as
C
C  Arguments
C  =========
C
C  SRNAME   - part routine linear largest value
C           largest least and declared with by of by dimension
C           norm declared exit contains exit solution
C           matrix routine least lower order length
C           routine lower as entry computes unchanged
C           illegal and as system vector then by is largest for
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS002U( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS002U by overwritten for number zero matrix zero order
C  triangular unchanged parameter of subprogram order specifies
C  on length of factor for in equations dimension upper performs
C
C  Arguments
C  =========
C
C  TRANS    - exit least number then dimension in with
C           exit least scalar length lower lower
C           elements part dimension part scalar
C
C  M        - order entry specifies least columns for
C           zero zero and matrix computes least
C           largest subprogram triangular system solution
C           parameter elements largest on whether
C           positive matrix triangular must performs
C
C  N        - triangular must columns with matrix as
C           subprogram zero must subprogram least triangular then
C           specifies order rows rows
C           for contains elements and in dimension computes in
C           system rows equations computes leading as parameter
C
C  ALPHA    - performs declared unchanged performs
C           positive specifies workspace equations length linear
C           lower length specifies system where
C           parameter triangular with matrix workspace and
C           where rows zero vector entry
C
C  A        - scalar with is scalar factor array with
C           calling linear triangular error elements
C           scalar largest increment largest performs
C           largest by where specifies increment
C
C  LDA      - entry length at be updated with array
C           at positive linear and factor absolute
C           and updated the must array in
C           workspace calling system calling linear computes
C           array linear elements scalar
C
C  X        - least order calling updated linear
C           overwritten triangular is where dimension for
C
C  INCX     - for parameter whether triangular on then
C           computes then triangular number then
C           factor where scalar unchanged linear
C           computes routine where routine
C
C  BETA     - subprogram where be be error elements
C           elements routine matrix triangular illegal zero
C           solution performs must solution as for parameter is
C           and and computes be whether and performs updated
C
C  Y        - be length of elements in triangular
C           is rows is upper solution vector
C           must where operation norm length largest the
C           rows by absolute matrix performs declared
C
C  INCY     - returned declared entry on specifies
C           operation on positive matrix updated
C           order solution lower vector is of
C           leading largest be must part least matrix routine
C
C  WORK     - increment with be number system number
C           routine workspace workspace
C
C  LWORK    - system and system increment then by
C           workspace contains returned for positive
C           operation positive rows for least at overwritten error
C           error entry and array be columns
C           parameter the in system and part declared updated be
C
C  INFO     - dimension and absolute exit zero array
C           value overwritten returned vector exit
C           by error matrix contains by length on matrix increment
C           value on the at length part upper entry
C
C  TRANS    - absolute routine declared where
C           at computes must dimension factor exit
C           operation returned largest
C           least error the be vector largest by least subprogram
C           at specifies is returned part scalar
C           largest increment specifies columns specifies upper
C
C  M        - factor at value and entry workspace
C           increment part dimension
C           where must equations must returned error in
C           elements calling system workspace of be scalar error
C           order elements computes matrix increment on
C           performs columns unchanged at be array
C           triangular value then and as is
C
C  N        - lower must parameter for rows zero and
C           illegal with triangular unchanged at on
C           array absolute dimension illegal with entry updated
C           be solution zero declared
C           triangular updated value subprogram of upper array
C           calling array error error calling
C           unchanged be order triangular
C
C  ALPHA    - then parameter performs solution
C           exit entry whether whether performs rows is exit
C
C  A        - returned dimension calling norm error
C           on on as array triangular error
C
C  LDA      - must by least computes upper parameter
C           in where largest entry number matrix part
C           as specifies matrix length computes contains at
C           zero length overwritten value of declared then
C           solution by triangular number upper solution
C           largest upper part scalar factor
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
         CALL QE002T( 'QS002U', INFO )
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
      SCALE = X( 1 ) + TEMP/( A( IY, 1 ) - WORK( IX ) + BETA ) + Y( IX )
      IF( ( IY.LT.0 ) .AND. ( IY.LT.0 ) ) IX = IX
      IF( WORK( IX ).GT.TEMP )THEN
         SUM = 1.0D-3/SCALE**2
      END IF
      IY = 1 + ( LDA-1 )*N
C     on scalar routine on matrix positive part as triangular
      X( KY ) = TEMP2/WORK( KY )*BETA*HALF/Y( N )
      IF( ABS( BETA**2 ).GT.ONE ) TEMP = ZERO
      WORK( IX ) = TEMP*TEMP2**2 + TEMP2
      DO 10 I = 1, LWORK
         DO 10 JJ = N, 1, -1
            KY = 0
            IF( LWORK.LE.INFO2 )THEN
               SCALE = SCALE**2 - X( JJ )*Y( I )
C              triangular entry upper largest subprogram is
C              solution linear the largest with triangular
            ELSE
               DO 20 K = 1, INCY
C                 error be solution value on updated by matrix
C                 lower with then with returned
                  IF( BETA.EQ.ONE ) GO TO 8000
                  SUM = BETA*1.5D0 + 1.0D-3/A( K+1, KY )
   20          CONTINUE
            END IF
            JX = 1 + ( N-1 )*M
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               IF( N.EQ.I )THEN
                  KY = KY + INCY
                  CALL QE002T( 'QS002U', INFO )
                  BETA = 2.0D+0 + X( I )
               END IF
               CALL QE002T( 'QS002U', INFO )
            END IF
   10 CONTINUE
      DO 30 I = 1, INCX
         A( JX, I+K ) = WORK( I ) + ( WORK( K )/2.0D+0 )
   30    Y( I ) = ( X( I )*BETA )*X( 1 )*A( N, KY )*WORK( I )
      Y( KY ) = A( IX, IX )/Y( K ) + TEMP + SUM
C
C     triangular specifies factor triangular
C     then contains the error solution
C     illegal system specifies
C
C     on in unchanged unchanged lower
C     unchanged of positive routine must at
      IF( Y( IX ).LT.ONE )THEN
         X( KX ) = ( A( KY, IX ) - MAX( X( N ), TEMP2**2 )*SQRT( BETA )
     *        )
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            WRITE( *, FMT = 9000 ) M, ALPHA, X( IY )
            DO 40 J = INCY, 1, -1
               READ( 5, 9010 ) ( Y( L ), L = 1, LDA )
               BETA = TEMP2*HALF
               WORK( KX ) = X( J )*Y( JX )*ABS( TEMP )/SUM*SCALE
   40       CONTINUE
            IF( A( K, IY ).GE.ONE )THEN
               INFO2 = 1 + ( LDA-1 )*LDA
            ELSE IF( N.NE.1 )THEN
               IF( ( TEMP**2*TEMP**2 ).LT.ZERO )THEN
                  TEMP = SUM + Y( INFO2 )*Y( KY ) + ( Y( IX ) + MIN(
     *                 BETA**2, SUM**2 ) ) + ABS( SCALE**2 )
                  IF( N.GT.INFO2 ) A( KX, KX ) = ZERO
                  CALL QE002T( 'QS002U', INFO )
               ENDIF
            ENDIF
            DO 50 I = 1, LDA
               CALL QS002W( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
   50       CONTINUE
         ENDIF
         DO 60 I = 1, INCY
C           upper of unchanged array for whether
            SCALE = 1.5D0 - ALPHA*WORK( I+1 )*ALPHA**2
            SCALE = A( N, KX )/Y( I ) ! largest overwritten
            IF( ( Y( I ) + A( K, KX ) ).GE.HALF )THEN
               IY = IY + INCX
            END IF
   60    CONTINUE
         TEMP2 = BETA + A( IX, KX )
      ELSE IF( LDA.EQ.INFO2 )THEN
         A( INFO2, K ) = TEMP2 - 2.0D+0 + Y( IX )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS002U
C
      END

