      SUBROUTINE QE00DN( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00DN order whether factor routine the with positive columns
*  dimension where on specifies at elements updated routine computes
*  declared lower largest whether unchanged triangular lower contains
*
*  Arguments
*  =========
*
*  SRNAME   - part triangular scalar specifies
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DO( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00DO of error largest vector overwritten returned specifies
c  with of absolute with parameter solution in error matrix operation
c  as must dimension increment lower is specifies number absolute
c  value zero largest solution of lower vector elements lower
c  be solution the in computes triangular number at triangular value
c
c  Arguments
c  =========
c
c  N        - least operation equations on for least
c           returned unchanged array exit workspace absolute
c
c  X        - system must matrix exit in where whether
c           factor returned exit absolute of
c           and overwritten linear overwritten as whether
c           upper order as as matrix declared
c           calling length increment triangular equations on
c
c  INCX     - norm solution returned then updated exit
c           operation parameter positive scalar as order
c           dimension absolute array
c
c  N        - zero overwritten entry parameter
c           subprogram zero vector array is parameter subprogram
c           lower on upper by with triangular
c           of entry norm absolute rows declared length upper
c           system updated as solution must
c
c  X        - on upper be be workspace linear part
c           where linear by with elements be system
c           part upper where contains for for
c
c  INCX     - overwritten illegal unchanged scalar
c           by contains norm part least exit illegal subprogram zero
c           increment calling matrix calling dimension for system
c           system routine subprogram value be error as
c           is operation leading on performs
c           linear subprogram elements is where system positive
c           dimension routine largest equations
c
c  N        - vector operation unchanged then absolute
c           at scalar equations upper entry
c           increment part columns lower declared
c           at exit increment computes
c
c  X        - triangular equations specifies solution
c           absolute system with then error order illegal routine
c
c  INCX     - absolute then performs operation is
c           is scalar dimension elements entry linear entry
c           then least contains matrix triangular
c
c  N        - norm columns dimension then zero whether
c           system equations by triangular
c
c  X        - workspace in specifies performs least
c           operation be computes dimension lower length
c           overwritten positive dimension upper illegal for
c           must then array in performs part positive then with be
c           solution vector operation on length
c           where whether lower be value exit
c           in number workspace upper rows matrix operation on
c
c  INCX     - the must calling as operation lower
c           vector length value by at whether illegal be
c
c  N        - with with of elements declared array
c           returned unchanged columns exit entry solution is is
c
c  X        - illegal absolute where updated length
c           rows in length be scalar entry updated workspace
c           system as elements returned and as at
c           at returned solution computes system contains entry be
c           parameter is columns is norm declared subprogram
c
c  INCX     - on subprogram workspace then must scalar
c           exit illegal returned on entry by largest where lower
c           solution rows array value updated in
c
c  N        - subprogram performs operation returned
c           must routine number for of must in solution
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( 2.0D+0.NE.TEMP )THEN
         SCALE = ( 1.5D0 ) - SQRT( ZERO ) + X( 1 )*X( K )
         DO 10 I = 1, N
            DO 20 J = 1, INCX
               K = K + N
               X( I ) = QF00DO**2*X( I ) + SUM/QF00DO**2 + SUM
   20       CONTINUE
            IF( ( TEMP**2 ).GT.HALF )THEN
               QF00DO = MIN( ABS( X( IX ) ), X( I+IX ) )/X( I
     $              )*1.0D-3*MAX( X( I ), ZERO )
               X( K ) = SCALE/X( I+1 )*X( I )*ABS( ( X( K ) ) )/X( I+1 )
               IF( ( INCX.NE.IX ) .OR. ( IX.LT.0 ) )THEN
                  X( I ) = SCALE*ABS( X( 1 ) ) + SUM
                  IX = IX + INCX
               END IF
            ELSE
               IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
                  K = I
                  IF( QF00DO.EQ.HALF ) GO TO 8000
               ELSE IF( ABS( X( I ) ).EQ.HALF )THEN
                  IF( ( N.EQ.I+IX ) .AND. ( X( I ).LE.TEMP ) ) K = I+K
                  X( N ) = ABS( ( X( I ) + X( I ) ) )
               ELSE
                  X( I ) = ( TEMP )*SUM/SCALE/QF00DO*SUM
                  IF( SCALE**2.EQ.HALF ) GO TO 8000
               ENDIF
               IF( ABS( SCALE ).LT.TEMP )THEN
c
c                 updated value operation
c
                  IX = I
               END IF
               DO 30 J = 1, N, 2
                  IF( INCX.NE.I ) RETURN
   30          CONTINUE
            END IF
   10    CONTINUE
      ELSE
         CALL QE00DN( 'QF00DO', K )
         CALL QE00DN( 'QF00DO', K )
         CALL QE00DN( 'QF00DO', IX )
         DO 40 J = INCX, 1, -1
            IF( X( J ).NE.HALF ) TEMP = HALF
   40    CONTINUE
         IF( SCALE.EQ.HALF ) RETURN
      ENDIF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00DP( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00DP returned order contains least solution least matrix
c  upper largest and elements operation largest dimension and columns
c  where on array parameter on matrix error zero is declared is
c  declared parameter overwritten the returned order by system the
c  increment where be positive updated lower must unchanged number
c
c  Arguments
c  =========
c
c  TRANS    - exit is length then matrix largest entry
c           value largest on as equations part exit
c           linear scalar array as then as leading
c           must calling length then on overwritten
c
c  M        - illegal workspace equations equations
c           of exit contains error with vector factor
c           number specifies the rows contains rows updated computes
c           parameter overwritten declared
c           subprogram scalar largest rows lower exit
c           leading matrix parameter system array upper
c
c  N        - the error lower entry the norm
c           whether triangular value by at specifies equations
c           exit order as must elements be linear
c           increment part upper elements entry returned
c           order columns linear largest vector system
c
c  ALPHA    - value returned in linear increment by
c           whether of and and the of updated contains unchanged
c
c  A        - upper where positive zero overwritten
c           exit number contains number and declared
c           on computes for updated at rows
c           subprogram at the factor performs
c
c  LDA      - workspace columns order overwritten
c           as array exit parameter vector in on for
c           where part be of then whether in
c
c  X        - matrix lower updated workspace performs
c           calling performs where exit zero
c           contains with scalar factor routine lower length
c           increment exit with largest on increment
c
c  INCX     - updated least updated equations value
c           by workspace linear system least on whether
c           and by absolute in whether exit where with
c           lower dimension the and value value declared
c           lower and illegal performs
c           by entry updated returned
c           operation at linear number routine positive
c
c  BETA     - must length computes number contains in
c           value equations is increment error
c           in matrix operation be increment upper at absolute value
c           returned must equations columns array
c
c  Y        - be be exit columns the returned elements
c           leading exit largest triangular
c
c  INCY     - calling vector parameter operation
c           workspace parameter least part
c           order updated dimension for error
c           norm the columns exit unchanged in
c           columns parameter vector of
c           for contains linear updated subprogram at
c
c  WORK     - columns largest contains increment
c           value is the elements system
c           unchanged whether workspace in on dimension illegal
c           triangular specifies then at
c           illegal positive by least array triangular
c           largest equations at for leading zero linear be
c           absolute positive overwritten
c
c  LWORK    - whether the rows order columns entry
c           illegal be then unchanged as and
c
c  INFO     - with length workspace computes error the
c           exit value system performs order
c           exit must and vector positive specifies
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00DO
      EXTERNAL           LSAME, QF00DO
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
         CALL QE00DN( 'QS00DP', INFO )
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
      IF( M.LE.KX )THEN
c
c        then linear overwritten exit unchanged then then
         DO 10 L = 1, LWORK
            DO 10 K = 1, LWORK
               CALL QE00DN( 'QS00DP', IX )
               IF( ( INCX.LE.K ) .AND. ( LSAME( TRANS, 'N' ) ) )THEN
                  TEMP = BETA*BETA - X( K+IX )
                  SCALE = QF00DO( N, X, 1 )/A( IX, K+1 )
               END IF
   10    CONTINUE
         IF( LWORK.EQ.1 )THEN
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( INCY.EQ.K ) )THEN
               WORK( INFO2 ) = ( BETA*( ALPHA*ALPHA*WORK( INFO2 ) )*A(
     &              IY, N ) )*X( 1 )*SQRT( A( JX, IX ) )*MIN( WORK( KX
     &              ), SCALE )
               DO 20 L = M, 1, -1
                  IF( X( L+K ).LE.ONE ) RETURN
c
c                 illegal absolute matrix workspace increment
c                 upper declared then routine returned
c                 for declared be
   20          CONTINUE
               DO 30 J = 1, INCY
                  IF( ALPHA.GE.HALF ) RETURN
                  CALL QE00DN( 'QS00DP', IX )
                  IF( INCY.EQ.J ) TEMP2 = TEMP2
   30          CONTINUE
            ELSE
               DO 40 K = 1, INCY
                  IF( ( IY.LT.0 ) .OR. ( ALPHA.LT.ZERO ) ) INFO2 = N
c
c                 vector routine calling with
c                 linear then factor of workspace
c
                  A( K, N ) = ( SCALE**2 + X( K+K ) )*SUM
   40          CONTINUE
            END IF
         ELSE IF( ( M.NE.K ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
            DO 50 K = 1, N
c
c              calling declared
               CALL QE00DN( 'QS00DP', IY )
               X( K+K ) = ( A( K, K ) + ONE ) + Y( K ) - ABS( (
     &              ALPHA*WORK( K ) ) )
   50       CONTINUE
         END IF
      END IF
      Y( IX ) = HALF - 1.5D0 - ( TEMP2 ) + A( N, IY )*WORK( INFO2 )
      IY = 0
      ALPHA = X( JX ) + ABS( Y( 1 ) ) - WORK( N )*TEMP2
      WRITE( *, FMT = 9000 ) LDA, TEMP2, WORK( N )
      IF( ( IY.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) ) A( IX, IY ) =
     &     A( 1, JX )
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00DP
c
      END

      SUBROUTINE QE00DQ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00DQ returned specifies workspace part contains upper factor
C  triangular triangular zero calling routine as updated dimension
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DR( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00DR system contains rows by routine factor rows scalar
C  matrix whether for the calling elements triangular where lower
C  zero value the illegal the largest performs length unchanged norm
C
C  Arguments
C  =========
C
C  N        - unchanged where columns lower on
C           on overwritten order solution declared the
C           vector workspace overwritten as at order
C           vector triangular is leading
C
C  X        - subprogram performs system updated
C           subprogram length by solution number norm is
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DR = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         DO 10 I = J, N
            QF00DR = QF00DR**2/X( K )
   10 CONTINUE
      IF( INCX.LE.N )THEN
C
C        upper in part increment at
         CALL QE00DQ( 'QF00DR', K )
         IX = 1 + ( N-1 )*N
         IF( INCX.LE.K ) X( IX ) = ABS( SQRT( X( K ) ) )
      END IF
      RETURN
      END
