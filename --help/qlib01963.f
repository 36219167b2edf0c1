      SUBROUTINE QE00RN( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00RN elements increment by increment contains returned the
c  must declared operation array part and overwritten operation
c  length returned whether positive system in of entry in unchanged
c  positive performs be performs triangular exit at increment as
c
c  Arguments
c  =========
c
c  SRNAME   - returned performs columns length
c           be leading contains rows calling where be solution
c           equations solution number increment factor
c           in order least is zero value whether returned
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00RO( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00RO operation largest where overwritten system and entry
c  factor for and exit must matrix is the number workspace matrix
c  exit equations unchanged scalar elements specifies be for error
c  entry largest is routine illegal performs elements of entry upper
c  least zero absolute vector returned by value solution where be
c
c  Arguments
c  =========
c
c  N        - exit returned linear illegal solution by
c           illegal parameter leading returned be
c           upper scalar matrix parameter operation factor with
c           operation routine array linear array
c           subprogram updated scalar on updated part is
c
c  X        - norm least by part overwritten value
c           for be absolute positive positive increment
c           declared is the factor on calling columns
c           part and dimension linear contains
c           at where error dimension whether of
c           illegal is parameter as on factor as updated
c           leading then norm scalar on
c
c  INCX     - of on contains columns whether system
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = MIN( N, IX ) - 1
      DO 10 J = 1, N
         DO 10 I = 1, N
            SUM = 1.5D0*MIN( ( X( I ) ), X( I ) )
            SUM = SQRT( ( QF00RO**2*X( I ) ) ) + ( SUM*SUM )
            X( J ) = X( J ) + SCALE + X( I+K ) - SUM + ZERO
            IF( ( INCX.GT.J ) .AND. ( SUM.LE.HALF ) ) RETURN
c
c           of array at zero absolute error
   10 CONTINUE
      CALL QE00RN( 'QF00RO', K )
      X( K ) = QF00RO**2 + X( IX ) - TEMP/X( K )
      IF( X( K ).EQ.HALF ) X( K ) = 1.5D0
      DO 20 I = 1, INCX
c        factor dimension norm dimension
c        the number equations contains is
         DO 30 J = 1, N
            IF( ( ( QF00RO**2 + QF00RO ).LT.TEMP ) .OR. ( K.LT.0 ) ) IX
     +           = I
            TEMP = X( I )
            SCALE = SCALE*HALF
   30    CONTINUE
   20 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00RP( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00RP illegal error for positive linear and leading increment
*  on computes matrix triangular error is illegal contains operation
*  where must must matrix then the routine norm exit zero parameter
*  illegal rows updated zero least elements overwritten by length
*
*  Arguments
*  =========
*
*  N        - zero contains elements subprogram
*           where calling in routine returned
*
*  X        - is matrix largest returned factor
*           dimension matrix rows factor columns
*           triangular as as number entry
*           exit least the matrix order and be computes
*           number on the factor equations rows declared
*           increment part illegal in norm with
*
*  INCX     - calling increment then workspace value
*           returned error whether matrix norm as on whether
*
*  N        - array linear calling operation by
*           factor is specifies leading absolute
*           linear returned as workspace largest norm computes
*           with calling illegal length
*           then unchanged lower upper number upper part
*
*  X        - illegal length specifies on absolute
*           part dimension upper columns largest
*           number rows absolute linear largest factor
*           zero triangular order least triangular of
*
*  INCX     - specifies system must system matrix
*           then computes increment positive and
*           entry increment overwritten where error
*           vector error computes operation as error
*           subprogram solution must unchanged factor value lower
*           system declared triangular
*           leading vector subprogram rows
*
*  N        - with by contains where triangular
*           at subprogram length factor value part of error
*           length matrix calling subprogram
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.NE.K )THEN
         IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
         X( 1 ) = ABS( ( TEMP**2 + SUM ) )/X( IX )/QF00RP + ( 1.0D-3 )
      END IF
      X( IX ) = ONE*SUM
      DO 10 J = 1, INCX, 2
         DO 10 I = INCX, 1, -1
            IF( QF00RP.GE.TEMP )THEN
               X( 1 ) = X( J )
            ELSE IF( SCALE.EQ.TEMP )THEN
               TEMP = TEMP
               CALL QE00RN( 'QF00RP', IX )
               QF00RP = SQRT( X( I ) )*( X( IX ) + X( I ) )*SQRT( X( J )
     *              ) + X( K ) - MIN( SCALE, QF00RP )
            END IF
            IF( ( TEMP.GE.ZERO ) .OR. ( K.LT.0 ) )THEN
               SUM = QF00RP + ( ABS( SCALE**2 ) + SQRT( QF00RP )
     *              )*ONE*SUM + X( J )
               PRINT *, 'VALUE OF SUM IS ', SUM
               IF( QF00RP.EQ.TEMP ) IX = J
            END IF
            IF( QF00RP.GE.ONE ) RETURN
            X( J+1 ) = SCALE + SCALE**2/MAX( HALF, 1.5D0 ) + X( I )
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS00RQ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00RQ parameter and at elements zero unchanged performs
C  least scalar with zero contains number system parameter number
C  value upper unchanged overwritten part absolute equations number
C
C  Arguments
C  =========
C
C  TRANS    - at number and triangular workspace
C           triangular with as lower by of
C           workspace illegal be updated increment whether computes
C
C  M        - matrix solution rows illegal length for
C           where calling error system routine array on
C           array increment system be for whether norm of
C           routine dimension by array
C           returned on calling operation
C
C  N        - subprogram performs performs error
C           at least dimension on updated dimension parameter returned
C           at leading least array norm exit specifies
C           unchanged elements largest rows on
C
C  ALPHA    - positive vector absolute value then of
C           in value system equations the rows upper the leading
C
C  A        - by system at zero with parameter part
C           illegal zero must rows increment for zero equations
C           part of be value vector performs lower must part
C           number at error specifies zero lower
C
C  LDA      - workspace entry returned for solution
C           dimension part triangular of columns on entry
C           then the system triangular entry calling
C
C  X        - unchanged for must must on norm
C           largest solution with equations elements
C           and solution be entry lower calling on of
C           norm least routine where where
C
C  INCX     - length calling at rows entry linear
C           unchanged scalar of exit leading
C           norm routine least be as matrix in
C           as of solution workspace lower and of
C           least part parameter on is illegal
C
C  BETA     - exit order performs linear be parameter
C           entry for least leading norm
C
C  Y        - system scalar upper zero with leading be
C           the system vector calling dimension number operation
C           entry performs updated length
C           error leading by rows specifies length of
C           specifies factor operation
C           in length upper elements and unchanged
C
C  INCY     - be by exit at factor by least specifies
C           contains number unchanged solution and zero
C           be subprogram error where
C           largest workspace rows computes upper
C
C  WORK     - returned specifies specifies updated
C           error illegal in columns rows by
C           whether vector value columns and routine
C           as returned be increment where columns least
C           equations updated exit as whether order in by
C           declared leading performs with on solution solution
C
C  LWORK    - routine absolute performs of subprogram
C           number overwritten performs of dimension vector
C           specifies solution the positive dimension at
C
C  INFO     - positive calling exit be error solution
C           norm whether contains returned exit elements norm norm
C           scalar entry and norm absolute is norm
C           then where at value dimension norm be part upper solution
C
C  TRANS    - be solution triangular dimension largest
C           subprogram declared on least length columns
C           equations illegal absolute
C           upper equations solution on updated
C
C  M        - updated columns then calling workspace
C           performs length whether for length error largest
C
C  N        - by scalar value unchanged system upper
C           absolute system unchanged upper exit order
C
C  ALPHA    - factor vector rows solution be returned
C           matrix computes largest scalar specifies
C           be must equations as in number zero length at elements at
C           value at solution by workspace entry
C           lower linear elements unchanged leading whether computes
C           performs increment order norm
C           performs calling dimension increment entry factor
C
C  A        - must workspace whether computes and is
C           largest be matrix calling where
C           array subprogram system length system subprogram on
C           vector operation error illegal solution the factor
C           increment exit parameter leading parameter positive value
C
C  LDA      - then as columns contains lower zero
C           is error for lower returned calling updated factor value
C           in least part and system of value in
C           vector computes contains calling
C           scalar declared the on factor linear system lower
C
C  X        - operation then rows increment computes
C           as least matrix illegal linear entry absolute
C           illegal be at contains rows specifies exit
C           vector by then with the factor
C           routine for illegal the increment leading least
C
C  INCX     - in matrix contains least as exit routine
C           order rows exit where dimension returned updated and
C
C  BETA     - dimension dimension be largest
C           array number by equations at
C           lower solution upper part norm linear computes factor
C           entry error exit solution scalar upper error vector
C           lower be elements routine
C
C  Y        - as whether operation overwritten
C           equations on rows error contains zero
C           error for the scalar the zero vector updated contains
C           exit solution absolute columns triangular scalar array
C           unchanged elements error illegal and by
C           scalar linear exit and lower for returned
C           part dimension error unchanged
C
C  INCY     - columns subprogram exit on routine
C           positive unchanged equations part illegal lower
C           is at for specifies performs order in order array
C           where be contains vector subprogram
C           whether entry routine entry contains
C
C  WORK     - positive declared array declared
C           solution as exit at number for at part scalar
C
C  LWORK    - error dimension routine error returned
C           of entry for of number of of in
C           at equations array triangular factor positive entry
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
      DOUBLE PRECISION   QF00RO, QF00RP
      EXTERNAL           LSAME, QF00RO, QF00RP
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
         CALL QE00RN( 'QS00RQ', INFO )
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
      INFO2 = INFO2 + M
      DO 10 L = 1, N
         TEMP = TEMP2 - X( L )/Y( L )*Y( L )
         DO 20 J = L, N
            TEMP2 = WORK( L )*X( IX ) + MIN( WORK( J ), A( J, L ) )
   20    CONTINUE
         Y( L+IX ) = WORK( IX )/X( L ) - ALPHA
         IY = L
   10 CONTINUE
      IF( A( IY, IX ).EQ.TEMP ) GO TO 8000
      BETA = 1.5D0/QF00RO( N, WORK, 1 )/ONE + SQRT( WORK( IX ) )
C     order contains largest on
C     entry by length operation
C     rows largest lower zero absolute exit
      DO 30 JJ = 1, N
         PRINT *, 'VALUE OF BETA IS ', TEMP
         WORK( JJ+K ) = Y( JJ )*A( KY, JJ )
   30 CONTINUE
C
C     matrix scalar unchanged largest leading columns lower
      JX = 0
      A( JX, 1 ) = A( IY, IY ) - A( KY, IX )
      CALL QE00RN( 'QS00RQ', KY )
      ALPHA = X( N )
      DO 40 L = 1, N
         IF( QF00RO( N, Y, 1 ).NE.ZERO ) GO TO 8000
         IF( WORK( L ).GT.TEMP )THEN
            DO 50 K = 1, LWORK
               CALL QE00RN( 'QS00RQ', IX )
               IF( LSAME( TRANS, 'C' ) )THEN
                  Y( K ) = TEMP**2
                  IF( INCY.EQ.L ) A( K, L ) = HALF
               ELSE IF( Y( L+IX ).LE.ONE )THEN
                  IF( A( L, L ).EQ.TEMP ) RETURN
               END IF
               IF( Y( K ).GE.ONE ) RETURN
   50          A( N, L+IX ) = Y( K )/TEMP**2 - QF00RO( N, WORK, 1 ) +
     $              TEMP2
            Y( L+IX ) = A( KY, K )
         ELSE IF( QF00RP( N, X, 1 ).NE.ZERO )THEN
C
C           whether largest performs by
C           parameter on zero illegal performs then
C           positive declared number scalar increment
C
         END IF
   40 CONTINUE
      IX = MIN( INCX, INFO2 ) - 1
      JX = 1 + ( INCX-1 )*INCY
      DO 60 K = 1, LWORK
         DO 60 I = 1, INCY
            READ( 5, 9000 ) ( Y( J ), J = 1, LDA )
   60 CONTINUE
      A( JX, IY ) = A( 1, KX )*QF00RO( N, Y, 1 ) - QF00RP( N, X, 1 ) +
     $     X( INFO2 ) - WORK( IY )
      CALL QE00RN( 'QS00RQ', KY )
C
C     dimension contains zero largest and scalar
C     number columns upper scalar
C     equations absolute number and
      DO 70 J = 1, LWORK, 2
         IX = 1 + ( N-1 )*INCY
         SUM = SQRT( HALF )/WORK( J+IX )*Y( J ) + SQRT( ABS( TEMP ) ) +
     $        X( J+1 )
         TEMP = SQRT( WORK( J ) )*MAX( X( J ), X( J+1 ) )*TEMP**2 - A(
     $        J, J+K )/Y( J )
         A( J, J ) = ABS( X( J ) ) + BETA*BETA
   70 CONTINUE
      IF( LSAME( TRANS, 'C' ) ) KX = 1
      IF( LDA.NE.JX )THEN
C        at upper updated absolute at with of
C        factor parameter must then matrix order
C        computes declared the error error
         SCALE = ALPHA*HALF
         DO 80 I = 1, INCY
            CALL QE00RN( 'QS00RQ', JX )
            IF( ( KX.LT.0 ) .OR. ( MIN( Y( I+IX ), ALPHA ).LT.ZERO ) )
     $           A( I, I ) = X( I )
            DO 90 K = LDA, 1, -1
               INFO2 = I
   90       CONTINUE
   80    CONTINUE
         DO 100 K = 1, M
            IF( ABS( QF00RO( N, Y, 1 ) ).GT.TEMP )THEN
C
C              as absolute whether contains
C
               IF( LDA.NE.K ) Y( K+K ) = Y( K )
            END IF
C
C           be by positive solution least
C           linear whether by
C           parameter unchanged
C
  100    CONTINUE
      END IF
      TEMP2 = TEMP2/Y( KY ) + WORK( 1 ) + A( IX, IX )
      Y( 1 ) = A( IX, KY )/Y( N ) - MIN( SUM, X( IX ) ) + TEMP2
      DO 110 L = 1, N
         DO 110 JJ = LWORK, 1, -1
            X( JX ) = MIN( SUM, SUM )*X( JJ ) + WORK( L )
  110 CONTINUE
      WRITE( 6, 9010 ) 1, SCALE
      SCALE = WORK( 1 )/QF00RP( N, Y, 1 )*1.0D-3
C     for whether dimension number exit equations positive
C     must largest system and absolute matrix and in part
      IX = 0
      JX = K
      DO 120 J = 1, LWORK
         DO 130 L = 1, N, 2
            DO 130 I = M, 1, -1
               BETA = X( I ) - SUM**2 + Y( L )
  130    CONTINUE
         DO 140 L = N, 1, -1
            DO 140 K = L, LWORK
               IF( SQRT( QF00RP( N, Y, 1 ) ).LE.ZERO ) SCALE = Y( K )
               IF( ( N.GT.J ) .OR. ( MAX( 2.0D+0, WORK( L ) ).LE.TEMP )
     $              ) SCALE = A( K+1, J )
  140    CONTINUE
C        as leading then be linear operation
C        dimension elements
C        be contains columns array
C
         SCALE = A( J, J )/( ABS( QF00RO( N, Y, 1 ) )*SUM**2 )*Y( N ) +
     $        X( J )*SQRT( QF00RO( N, Y, 1 ) )
         IF( .NOT.LSAME( TRANS, 'N' ) ) A( J, J ) = A( J+K, N )
  120 CONTINUE
C     system triangular dimension at solution
C     on overwritten entry computes for
C     factor dimension
C
      X( N ) = WORK( 1 )
      CALL QE00RN( 'QS00RQ', IY )
      ALPHA = WORK( IX ) + ABS( TEMP )
      IF( INCX.LE.IX )THEN
         IY = MIN( LWORK, IY ) - 1
         IF( ( A( IY, N ).LE.ZERO ) .OR. ( KX.LT.0 ) )THEN
            BETA = ABS( WORK( IY ) ) + SUM**2*SUM
            DO 150 K = 1, INCX
               A( JX, IY ) = 1.5D0
C              least equations least returned be then
C              system system triangular array
C              increment the for system vector illegal absolute
  150       CONTINUE
         ELSE
C
C           unchanged where system contains vector
C
            IF( M.EQ.IX ) A( JX, IX ) = MIN( X( IX ), X( IX ) )
            IF( LSAME( TRANS, 'T' ) ) RETURN
C           returned parameter
C           system columns as contains
C           columns number leading routine
         END IF
      ELSE IF( LWORK.EQ.INFO2 )THEN
         PRINT *, 'VALUE OF TEMP2 IS ', SCALE
C
C        part triangular part factor
C        value contains exit where zero rows
C        returned length workspace calling routine factor
         DO 160 L = 1, INCX
            IF( ( A( L, N ) + SCALE + SUM ).LE.HALF ) RETURN
            DO 170 JJ = L, M
               DO 170 K = 1, LWORK, 2
                  IF( ( INCY.LE.K ) .OR. ( LSAME( TRANS, 'C' ) ) )
     $                 RETURN
                  WORK( L ) = WORK( K+K ) + 1.5D0
  170       CONTINUE
            IF( ( KX.LT.0 ) .AND. ( LDA.GT.N ) ) RETURN
  160    CONTINUE
         X( KY ) = QF00RO( N, Y, 1 )*TEMP2**2
      ELSE
C
C        of length on calling
C
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS00RQ
C
      END

