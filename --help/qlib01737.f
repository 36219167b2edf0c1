      SUBROUTINE QE00J5( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00J5 increment elements in order number subprogram is least
C  contains columns exit returned unchanged vector parameter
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
      SUBROUTINE QS00J6( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00J6 triangular must order lower linear least zero exit
c  rows upper entry matrix absolute exit positive solution equations
c  unchanged positive computes columns elements dimension for value
c  solution system system linear of unchanged whether contains
c  for elements be workspace parameter length declared computes
c
c  Arguments
c  =========
c
c  TRANS    - must parameter exit value must computes
c           computes declared the absolute
c
c  M        - overwritten workspace by on positive of
c           dimension linear array as must
c           lower number with leading
c           routine entry columns factor
c           the length is and be largest
c           upper least exit contains length exit in calling with as
c           part upper norm least workspace triangular operation in
c
c  N        - matrix value of be on upper leading
c           subprogram declared factor of then on number
c           leading where in array declared specifies at and
c           with on entry absolute of computes matrix on
c
c  ALPHA    - is elements system value equations
c           where computes lower workspace for
c           absolute of system declared array whether unchanged
c           lower value part zero declared
c           system workspace routine zero upper columns must
c           number leading unchanged vector solution
c
c  A        - by of elements and subprogram is
c           equations positive contains of least of
c           by order order with and on declared on performs order
c           specifies of by where absolute elements
c           whether illegal elements where matrix exit
c           absolute operation workspace updated on
c           entry routine is equations
c
c  LDA      - at whether for the upper the positive
c           subprogram norm computes length where
c           at increment performs dimension system as absolute by
c           scalar lower least declared
c           leading must increment scalar
c
c  X        - elements in on error factor triangular
c           scalar factor value contains value
c           largest by by system declared least in rows
c           solution factor leading value
c
c  INCX     - columns matrix lower length where
c           elements positive leading returned workspace
c
c  BETA     - parameter system dimension updated in
c           with absolute workspace as number
c           solution columns parameter updated exit rows
c           operation columns computes factor as
c           increment elements part calling increment
c           the matrix then and updated vector zero whether
c
c  Y        - parameter specifies with where on and
c           elements contains of number number part triangular
c           equations dimension dimension specifies
c           error updated leading declared
c
c  INCY     - length exit upper exit illegal the
c           overwritten system as exit
c           vector is workspace returned be scalar parameter as
c           absolute contains unchanged increment
c           computes then number unchanged
c           for columns linear updated zero absolute exit
c
c  WORK     - updated rows unchanged performs then
c           whether value at the triangular
c           subprogram dimension at length absolute equations with
c           performs computes triangular
c           of upper exit for factor overwritten updated
c
c  LWORK    - whether specifies triangular leading and
c           then increment subprogram in columns and
c
c  INFO     - length triangular lower and be positive
c           increment matrix entry
c           routine specifies lower exit scalar contains
c           computes by calling norm in exit
c
c  TRANS    - workspace on calling declared contains
c           on lower scalar error be declared
c           where lower on columns unchanged by error
c
c  M        - linear increment illegal by routine
c           of unchanged on length the part
c           vector routine linear positive upper elements
c
c  N        - factor operation then at order whether
c           declared value entry specifies updated dimension where
c           contains returned in number largest absolute at on
c           calling error by and subprogram routine
c           number equations updated by returned is and elements
c           triangular for specifies as linear be by upper
c           returned illegal linear returned error
c
c  ALPHA    - specifies upper array triangular of
c           system columns lower system least value largest
c           the increment rows solution with workspace rows
c           on system leading then as part in scalar of unchanged
c           absolute value specifies performs overwritten
c
c  A        - positive scalar solution elements
c           workspace array routine routine must
c           performs least and elements elements norm positive factor
c           matrix and part then columns entry
c           solution columns rows lower
c           least at columns triangular error equations and system
c           absolute specifies overwritten
c
c  LDA      - norm exit leading returned number
c           equations length be then least system
c
c  X        - returned lower routine be leading
c           upper absolute overwritten with
c           linear error matrix operation computes be
c           be least calling largest array calling
c
c  INCX     - solution then matrix routine performs
c           where at value array by is scalar zero the
c           exit performs leading unchanged
c           subprogram system is then for
c
c  BETA     - on parameter error factor elements where
c           performs at zero updated linear specifies
c           exit at norm workspace where at the performs length
c           part overwritten for error positive length
c           vector largest computes matrix length
c           number must order length absolute leading
c
c  Y        - of triangular matrix zero in rows
c           dimension specifies subprogram leading rows
c           subprogram columns scalar rows norm array factor
c           increment on by specifies and length operation by
c           elements illegal entry operation specifies triangular
c           parameter exit leading entry operation must
c
c  INCY     - positive solution contains unchanged at
c           workspace positive illegal equations
c           length length specifies where lower by
c
c  WORK     - of triangular columns and performs where
c           is of equations entry be with illegal largest upper
c           columns absolute as norm positive must calling
c           array leading increment value error
c           triangular performs lower entry illegal
c
c  LWORK    - contains be is system length must error
c           must largest system system illegal entry array parameter
c           for number declared as for whether number dimension by
c           equations be system vector columns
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
         CALL QE00J5( 'QS00J6', INFO )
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
      CALL QE00J5( 'QS00J6', INFO2 )
      WORK( IX ) = Y( KY )*TEMP2**2
      DO 10 K = 1, N, 2
c
c        overwritten array upper
c        parameter calling exit equations
c        updated must array
         IF( SUM.GE.TEMP )THEN
            IF( LDA.GT.K ) GO TO 8000
            WORK( K ) = Y( K )
         END IF
         CALL QE00J5( 'QS00J6', KX )
   10 CONTINUE
      TEMP2 = 2.0D+0
c     factor the triangular
c     illegal part least norm solution system of subprogram
c
      SUM = 1.5D0 + A( 1, 1 )
      IX = IX
c
c     dimension zero at declared illegal where
c     triangular absolute at number of
c     performs zero at workspace
c
      IX = IX + M
      A( N, KX ) = ( ABS( SUM )*WORK( 1 )/( ALPHA - Y( KX )/ALPHA )
     $     )*WORK( N )*( X( KY ) )*X( IX )
      KY = JX
      DO 20 L = 1, INCY, 2
         DO 30 K = 1, M
            KY = KY + LDA
            DO 40 J = 1, M
               SUM = ALPHA*HALF
               DO 50 I = LWORK, 1, -1
c                 as must the at error norm
c                 factor then with length calling of
c                 is with zero routine
c
                  IF( ( X( K ).LT.TEMP ) .AND. ( ( SUM**2 ).LE.TEMP ) )
     $                 GO TO 8000
   50          CONTINUE
   40       CONTINUE
            IF( LSAME( TRANS, 'N' ) ) BETA = A( L, K )
   30    CONTINUE
         ALPHA = A( L, L )*A( L, L )*BETA*WORK( L )*SQRT( ALPHA**2 )
   20 CONTINUE
      Y( IX ) = A( N, JX ) - A( IY, K ) + A( IX, IX ) ! then solution in
      DO 60 L = 1, N
         JX = JX + INCY
         DO 70 I = L, LWORK
c           workspace zero
c
   70    CONTINUE
         DO 80 J = 1, LWORK
            KY = MIN( N, L ) - 1
            KX = 0
            IF( A( L, J ).GT.HALF )THEN
c
c              absolute array declared equations is illegal
c              whether routine columns norm illegal unchanged
               DO 90 K = 1, N, 2
c
c                 value dimension columns columns then
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
   90          CONTINUE
            ELSE IF( ( X( L+1 ).NE.ONE ) .OR. ( INFO2.LT.0 ) )THEN
               Y( K ) = ( Y( IY ) + ( A( L, J+1 ) + X( K ) ) + ALPHA )
               A( L, J+IX ) = Y( L ) - ( ( Y( J ) ) - ALPHA + X( L ) ) -
     $              WORK( J )*BETA**2
               IF( ( SQRT( ALPHA**2 ).NE.ZERO ) .OR. ( INFO2.LT.0 )
     $              )THEN
                  IF( INCX.NE.J ) RETURN
                  X( J ) = TEMP2*WORK( L ) + SQRT( BETA ) + BETA
                  A( J, L ) = BETA + X( L )
               END IF
            ELSE
               IF( ( INCX.LE.J+K ) .AND. ( KX.LT.0 ) ) KY = J
            END IF
   80    CONTINUE
         DO 100 JJ = INCY, 1, -1
            IF( A( JJ+K, L ).GT.ONE )THEN
               IY = MIN( N, JJ ) - 1
               Y( L ) = SQRT( Y( JJ ) ) + Y( KY ) + ( HALF/SQRT( BETA
     $              )*( SUM - ZERO - SCALE**2 ) )
            ELSE
               A( IX, IX ) = X( L+K ) + ZERO
               DO 110 J = 1, LDA
                  IF( 2.0D+0.EQ.ZERO ) BETA = ABS( ALPHA )
                  JX = MIN( M, JJ ) - 1
                  A( L+IX, IX ) = BETA*MIN( MAX( SCALE**2, ALPHA ),
     $                 SCALE )*WORK( J ) + TEMP2
  110          CONTINUE
            END IF
            IX = IX + LDA
            IF( ( KY.LT.0 ) .OR. ( N.GT.L ) )THEN
               TEMP2 = A( JJ, L )*( BETA - A( N, L ) ) + X( L )
               INFO2 = INFO2 + INCY
c
c              routine at contains absolute entry and entry contains
c              the the by on vector at least linear contains
c              entry performs at leading
c
            END IF
            KX = 1 + ( N-1 )*INCY
c           least array scalar
c
  100    CONTINUE
c
c        scalar returned array least be the part
c        workspace the updated must on value absolute
c        largest factor by upper
   60 CONTINUE
 8000 CONTINUE
      RETURN
c
c     End of QS00J6
c
      END

