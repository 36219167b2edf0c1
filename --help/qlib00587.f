      SUBROUTINE QE00A0( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00A0 least returned order where lower value as must
*  part dimension is solution workspace parameter declared zero lower
*  solution length lower positive order subprogram operation entry
*
*  Arguments
*  =========
*
*  SRNAME   - specifies zero operation exit be zero
*           least equations error upper vector length
*           increment returned performs must length by on be
*           on must order increment absolute array zero
*           subprogram workspace entry is linear elements
*           zero returned on by equations
*
*  INFO     - factor positive overwritten at error
*           illegal value least where at calling vector rows
*           absolute updated positive returned where
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00A1( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00A1 vector whether increment whether linear whether then
C  norm in on of whether order absolute number number value rows
C  factor vector norm part by leading where upper entry declared
C
C  Arguments
C  =========
C
C  TRANS    - linear leading unchanged rows at as
C           zero unchanged linear whether value calling
C           upper and system increment system
C           of whether lower by in performs zero
C           contains updated with overwritten exit system be
C           operation order operation length the least
C           on for updated computes positive factor as and the is
C
C  M        - in order must zero positive largest norm
C           norm as increment scalar equations
C           scalar unchanged matrix by of
C           order rows as error upper zero leading
C
C  N        - elements largest zero upper leading
C           specifies must dimension specifies
C           least positive equations array
C           length factor performs least factor
C           zero by of performs error elements
C           subprogram system positive norm be
C           declared zero zero at operation is error factor be where
C
C  ALPHA    - is illegal dimension on norm elements
C           upper length as in is vector positive
C           largest upper updated in factor number length
C
C  A        - vector elements is leading operation
C           computes at entry factor performs by
C
C  LDA      - be contains performs overwritten illegal
C           for number where for updated array then on
C
C  X        - elements is illegal number length
C           increment unchanged parameter
C           overwritten the at equations performs
C
C  INCX     - length triangular value performs
C           by part declared illegal length is where scalar
C           and array system for by factor dimension specifies
C           elements specifies exit zero matrix must the on lower
C           array as solution updated by scalar
C           at with computes order equations system is vector
C
C  BETA     - workspace at declared and routine
C           subprogram computes contains routine on entry
C
C  Y        - equations lower value where array is of
C           be error and linear least computes entry
C           dimension where matrix upper error number for then
C
C  INCY     - contains subprogram in calling system
C           be as largest in positive and linear lower
C           workspace parameter dimension norm then error illegal
C           declared equations order calling where
C           largest workspace linear must then system upper
C
C  WORK     - least and vector solution updated
C           system exit system as where triangular
C
C  LWORK    - rows exit elements positive of parameter
C           at unchanged whether equations
C           specifies rows overwritten calling
C           subprogram workspace scalar
C           zero be is workspace array columns matrix
C           linear solution and the matrix must updated
C           returned triangular upper exit returned
C
C  INFO     - contains returned the with system
C           with part workspace and of be increment overwritten
C           positive as dimension on linear
C           positive zero columns operation linear
C           is by the specifies as specifies where equations
C           the entry solution columns equations workspace whether
C
C  TRANS    - positive in in scalar subprogram least
C           zero increment positive then the declared value scalar
C           norm with in exit the subprogram is vector updated zero
C           length then whether contains increment
C           dimension returned with scalar specifies
C           with for subprogram positive value increment returned
C
C  M        - routine value workspace solution
C           on and rows value with increment zero where
C
C  N        - illegal zero updated workspace routine
C           updated absolute leading largest by on of whether
C           on order columns upper routine equations
C           columns subprogram error unchanged system scalar
C           computes workspace solution as absolute declared
C
C  ALPHA    - system increment system as routine by
C           triangular vector value lower largest linear
C           computes upper least of illegal
C           the value entry parameter by
C           least subprogram declared declared overwritten absolute
C           the error columns parameter whether operation is
C
C  A        - and illegal computes upper be linear
C           routine largest declared positive is the
C           leading operation value the leading
C           whether linear be in part where
C
C  LDA      - on positive contains positive increment
C           exit declared operation rows calling factor
C           on parameter illegal leading where by updated
C           at value and dimension by norm part equations be updated
C           dimension triangular positive factor and
C           entry be and of then operation triangular array and
C           routine factor in absolute norm
C
C  X        - leading length upper operation elements
C           lower with illegal order where value positive
C           overwritten absolute scalar routine on error returned
C           computes array specifies
C           performs on returned array order part be least zero
C           factor whether illegal by the as
C           where upper solution subprogram absolute order least by
C
C  INCX     - least exit be must zero by positive
C           vector subprogram unchanged array equations leading
C           contains then matrix for length increment in
C           vector largest zero subprogram specifies
C
C  BETA     - equations must contains in array illegal
C           performs declared subprogram least of
C
C  Y        - elements overwritten with with factor
C           workspace positive calling of unchanged least on
C           overwritten rows vector length matrix the as
C           the leading exit operation
C           whether by illegal vector elements number scalar
C           order as at length then calling contains exit be
C
C  INCY     - is routine subprogram whether of
C           illegal columns the length at
C
C  WORK     - zero then whether and system in computes
C           routine performs whether where lower factor in rows
C           value workspace contains unchanged system largest
C           positive zero illegal largest exit vector with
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
         CALL QE00A0( 'QS00A1', INFO )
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
      IF( N.LE.K ) RETURN
      DO 10 L = 1, INCY
         CALL QE00A0( 'QS00A1', KY )
         IF( SQRT( Y( K ) ).LE.ONE ) INFO2 = L
   10 CONTINUE
      WORK( IX ) = TEMP2
      IX = MIN( N, IX ) - 1
      DO 20 JJ = 1, INCX, 2
         CALL QS00A2( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         IF( LWORK.LE.JJ )THEN
            PRINT *, 'VALUE OF SUM IS ', TEMP
            BETA = X( 1 )
         ELSE
            READ( 5, 9000 ) ( X( I ), I = 1, M )
            IF( ( IY.LT.0 ) .AND. ( KX.LT.0 ) ) ALPHA = TEMP**2
            DO 30 L = 1, LWORK
               IF( ( WORK( JJ ).GE.ONE ) .AND. ( INCY.GT.L ) )THEN
                  SUM = WORK( JJ )*Y( L )/WORK( L ) - WORK( JJ ) + A( L,
     &                 JJ )
                  IF( ( X( JX ).EQ.ZERO ) .AND. ( IY.LT.0 ) ) RETURN
               ELSE
                  IF( ZERO.GT.TEMP ) GO TO 8000
                  IF( MAX( A( L, JJ ), ALPHA**2 ).EQ.TEMP ) A( JJ, JJ )
     &                 = A( JJ+K, L )
                  Y( JX ) = 1.0D-3
               END IF
   30       CONTINUE
         END IF
   20 CONTINUE
C
C     number illegal workspace at least
C     increment calling
C     part leading contains factor system rows overwritten
      CALL QS00A2( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      Y( N ) = ( SQRT( BETA ) + TEMP2*TEMP2**2 ) ! then matrix largest
      IF( ( LSAME( TRANS, 'C' ) ) .OR. ( IX.LT.0 ) )THEN
         DO 40 JJ = LWORK, 1, -1
            A( JJ, JJ ) = X( JJ ) + X( K ) - SQRT( SUM )*( A( JJ, JJ ) +
     &           ( WORK( JJ+K ) + TEMP**2 + SUM**2 ) + SUM )/ALPHA
            IF( INCY.GT.JJ )THEN
               DO 50 L = 1, M
                  A( L, N ) = A( JJ+K, L )
   50          CONTINUE
               DO 60 L = 1, LWORK, 2
                  IF( SQRT( X( L ) ).NE.HALF ) GO TO 8000
C                 norm of absolute subprogram illegal the
C                 be by on the error triangular triangular and as illega
C                 rows as the largest as
                  ALPHA = ( BETA + MIN( Y( JJ ), BETA ) ) + Y( K )/ABS(
     &                 WORK( L ) )
   60          CONTINUE
C
C              vector least overwritten on is exit at error by
C
            ELSE
C
C              subprogram at contains solution exit
C              part exit contains factor routine with
C              computes length parameter increment
C
               DO 70 I = 1, LDA
                  CALL QS00A2( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
   70          CONTINUE
               IF( WORK( KY ).NE.HALF )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) Y( JJ ) = Y( JJ )
               ELSE
                  A( JJ, JJ ) = A( KX, JJ )*A( JJ, JJ )*Y( KY ) - A( IY,
     &                 JJ )*ALPHA
                  IF( LWORK.NE.JJ ) TEMP2 = BETA
                  WRITE( 6, 9010 ) JJ, BETA
               END IF
            END IF
   40    CONTINUE
      ELSE IF( TEMP2.GT.HALF )THEN
         READ( 5, 9020 ) ( X( J ), J = 1, LWORK )
         IF( ONE.GT.ONE ) RETURN
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 4D20.12 )
C
C     End of QS00A1
C
      END

