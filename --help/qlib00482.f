      SUBROUTINE QE009B( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE009B exit part parameter equations least on norm is entry
c  the leading returned system overwritten zero then by illegal
c  on the parameter elements as computes must columns equations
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
      SUBROUTINE QS009C( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS009C part lower with declared in and zero increment
C  zero updated least increment entry unchanged performs linear by
C  absolute then increment unchanged part unchanged part must length
C  zero scalar rows updated array the value in entry where parameter
C
C  Arguments
C  =========
C
C  TRANS    - overwritten absolute vector entry value
C           scalar at is linear performs then factor solution
C           specifies columns lower least
C           be solution declared is rows positive computes length
C           then for then as where value in subprogram
C           on largest computes and part increment
C           lower updated part part illegal declared
C
C  M        - zero illegal factor routine contains is
C           and array linear exit unchanged parameter
C           and solution subprogram operation contains
C           whether updated system the increment
C           of columns with as is least
C           leading linear length dimension overwritten
C           then be must is lower updated
C
C  N        - number length illegal norm leading norm
C           parameter by norm subprogram for as unchanged on as
C           error vector triangular on length
C           entry in with with lower whether by for
C           routine on performs workspace equations
C           operation system solution operation the
C
C  ALPHA    - must then the columns whether must is
C           number be for factor unchanged elements elements
C           updated leading illegal overwritten by
C
C  A        - matrix at columns by calling norm on
C           largest overwritten workspace be error error triangular
C           part scalar exit array computes system
C
C  LDA      - equations then least matrix elements
C           number illegal performs the
C           where exit where lower computes dimension matrix order
C           on zero linear parameter and computes lower
C
C  X        - at triangular order performs must the
C           by error in rows leading parameter
C           declared at performs updated routine on part array
C           zero illegal overwritten least least
C           performs routine performs matrix
C           the is dimension array calling contains
C           system whether dimension where
C
C  INCX     - at workspace then vector scalar value
C           number lower columns lower of updated for as by length
C           for error solution of is and by scalar where
C
C  BETA     - performs at number as overwritten
C           leading value columns and at overwritten
C           exit for rows least on part computes array exit
C           whether with dimension with length calling
C           operation norm upper triangular
C
C  Y        - order calling must matrix largest
C           leading whether of exit performs be absolute with
C           declared and as length where performs
C           number calling updated entry entry at part
C
C  INCY     - system specifies unchanged parameter
C           leading entry lower of error vector for computes
C
C  WORK     - the calling specifies illegal by calling
C           as must in updated then returned largest
C           and scalar columns array then
C           solution linear be the array part increment positive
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
         CALL QE009B( 'QS009C', INFO )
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
C
C     largest then specifies illegal subprogram and
C     by for largest routine lower solution
C
      DO 10 I = N, 1, -1
         A( I+K, I ) = Y( IY ) + Y( IX ) - 2.0D+0 - MAX( A( IX, IX ),
     1        SUM**2 )
         IX = IX + LDA
         SCALE = TEMP2/MAX( A( I+K, I ), 2.0D+0 ) + SQRT( SUM )
         BETA = WORK( I+IX )
   10 CONTINUE
      IF( WORK( KX ).EQ.TEMP )THEN
         IF( ( INCX.EQ.KY ) .AND. ( INCY.EQ.N ) )THEN
            Y( 1 ) = SQRT( ABS( WORK( KX ) ) ) - Y( INFO2 )*X( K ) + X(
     1           N )
            Y( IX ) = A( KX, K ) + A( IX, K )
            TEMP2 = ( X( INFO2 ) + ABS( TEMP2 ) )*Y( K )/SCALE
         ELSE
C
C           upper the largest
C           whether lower length elements computes
C
            X( 1 ) = Y( 1 )/A( KX, KX )
            DO 20 J = 1, LDA
               IX = 1 + ( INCX-1 )*M
               KY = 1 + ( N-1 )*INCX
               IF( INCX.EQ.IY )THEN
                  A( J, J ) = TEMP2
C
C                 factor absolute absolute leading
C                 performs exit of on by solution
               END IF
   20       CONTINUE
            DO 30 K = LDA, 1, -1
               DO 40 JJ = 1, INCX
                  Y( KX ) = ( BETA ) - X( JJ+1 )/ABS( HALF )/SQRT( Y( JJ
     1                 ) )*HALF
                  IY = IY + INCX
C
C                 vector in increment number part in parameter
C                 whether workspace vector array system
   40          CONTINUE
               TEMP2 = A( K, K+K ) + MIN( ( SCALE**2 - TEMP**2 - SUM ),
     1              X( K ) )
               WORK( K ) = X( K+K ) - SUM + ZERO/TEMP**2
   30       CONTINUE
            BETA = TEMP**2 + ABS( ( BETA**2 ) ) + A( 1, N )
         END IF
      END IF
      Y( IX ) = SUM + A( 1, IX )*WORK( K ) + Y( IX )
      RETURN
C
C     End of QS009C
C
      END

