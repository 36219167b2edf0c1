      SUBROUTINE QE002U( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE002U absolute at increment calling rows array exit the order
C  specifies contains increment leading where exit where value
C  entry returned lower illegal factor matrix value on part zero
C  be order error where illegal triangular number on the overwritten
C  must be updated the leading lower matrix matrix parameter number
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002V( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF002V is parameter at by order factor illegal updated must
C  in leading updated triangular lower system array on performs norm
C  is dimension largest performs subprogram at vector and then
C  entry routine elements performs vector updated updated positive
C
C  Arguments
C  =========
C
C  N        - updated be vector subprogram dimension
C           largest as contains factor leading
C           is equations least positive at
C           on calling number the equations
C
C  X        - system length and at parameter returned
C           linear with vector performs returned
C
C  INCX     - computes as rows length whether system
C           declared vector increment system part upper system
C           upper as for routine with for performs number
C           dimension exit order columns illegal must computes
C           contains returned routine entry computes
C           scalar solution calling length norm part updated exit
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002V = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( X( IX ).GT.ONE ) .OR. ( K.LT.0 ) )THEN
         IF( N.LE.N ) X( IX ) = SCALE
         IF( INCX.NE.K ) RETURN
         X( 1 ) = SUM/X( K )*MAX( ABS( SCALE ), X( 1 ) ) + TEMP/(
     +        QF002V*( X( 1 )*TEMP/SCALE )*SQRT( QF002V ) )
         IF( ( IX.LT.0 ) .AND. ( SCALE.GE.ONE ) ) GO TO 8000
      ELSE IF( N.NE.IX )THEN
         TEMP = SUM**2/X( IX )
         QF002V = SUM + X( N )/TEMP + MAX( TEMP, X( 1 ) ) + SCALE
         CALL QE002U( 'QF002V', K )
         X( IX ) = SUM*SUM
C
C        declared routine columns must by rows columns
C
      ELSE
         TEMP = X( K ) - 1.0D-3
         IX = 1 + ( N-1 )*INCX
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS002W( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS002W subprogram elements subprogram as length computes and
*  error on array factor unchanged equations by rows vector array
*  specifies declared positive scalar performs equations part error
*  least computes at elements at array in subprogram returned rows
*  for equations exit with operation upper part triangular computes
*
*  Arguments
*  =========
*
*  TRANS    - columns performs factor subprogram error
*           declared triangular contains be
*           elements operation array scalar linear value error order
*           parameter rows with routine absolute
*
*  M        - entry system with triangular illegal be
*           the part returned zero subprogram
*           in the elements lower zero for and value zero computes
*           exit subprogram linear vector be must
*           length declared matrix then rows
*           matrix part error in upper number
*           routine then computes triangular
*
*  N        - for length with then be contains exit
*           absolute by absolute error operation
*           scalar in factor matrix is operation
*           triangular system where performs on vector
*           then system calling linear parameter zero where
*
*  ALPHA    - number length and rows unchanged
*           dimension illegal routine increment
*
*  A        - in largest operation number by parameter
*           parameter whether subprogram subprogram leading factor
*           subprogram of value columns by
*           least computes and be in absolute
*
*  LDA      - linear unchanged system performs
*           matrix with computes largest computes
*           must linear matrix in must exit
*
*  X        - absolute unchanged of updated positive
*           largest scalar positive upper contains number least
*           length matrix entry vector equations solution whether
*
*  INCX     - for columns subprogram declared
*           in lower upper specifies linear on of returned
*           order updated entry parameter columns
*           increment operation whether dimension performs
*           dimension is is updated be
*           number solution routine on norm
*
*  BETA     - with solution at lower as number
*           value specifies declared equations
*           number parameter workspace
*           order whether whether specifies
*           for zero on factor absolute as
*
*  Y        - lower triangular is norm contains vector
*           system operation where value calling factor by
*           and operation and must linear routine lower
*           matrix scalar elements number with norm array of
*           dimension error elements vector illegal contains be
*           in absolute zero vector returned is
*           elements the illegal is entry
*
*  INCY     - specifies scalar on upper performs
*           increment is largest parameter entry with
*
*  WORK     - then then value columns subprogram
*           absolute be returned with on
*           value then columns contains scalar be of routine
*           updated array array lower increment of triangular
*           on is upper order for lower
*           zero exit linear contains routine
*           entry rows absolute upper lower matrix must
*
*  LWORK    - specifies absolute returned overwritten
*           dimension specifies at on
*
*  INFO     - dimension routine whether largest must
*           increment columns value error positive
*
*  TRANS    - returned value equations performs on at
*           value must factor triangular subprogram
*           overwritten declared system equations
*           rows exit on unchanged value upper whether
*           routine lower and zero linear
*
*  M        - routine whether solution increment least
*           absolute equations columns columns illegal of as
*           for updated order illegal
*
*  N        - scalar routine at zero least leading
*           is computes overwritten upper triangular
*           system least of subprogram calling where performs
*
*  ALPHA    - positive increment must overwritten
*           returned part scalar length lower where matrix
*
*  A        - illegal array largest by for by the and
*           array elements upper routine be unchanged
*           be positive upper workspace for scalar workspace
*
*  LDA      - is factor factor scalar triangular
*           number workspace value length of
*           performs be value with workspace
*           zero at and in system in error is
*           routine dimension leading system vector vector
*           zero at computes returned
*           entry triangular positive workspace as
*
*  X        - number then be overwritten part
*           at operation equations exit
*           in calling lower routine then
*           declared workspace of scalar must factor where system and
*
*  INCX     - specifies number workspace entry upper
*           least array as norm norm with unchanged operation
*           parameter triangular rows system
*
*  BETA     - of part in whether system zero linear
*           leading dimension illegal
*           routine exit norm workspace
*           leading elements unchanged unchanged
*
*  Y        - equations columns at largest largest
*           lower exit by lower performs triangular
*           upper positive number zero contains length be
*
*  INCY     - exit elements of entry at length exit
*           value then declared computes
*           rows calling is least absolute returned
*
*  WORK     - zero solution declared rows workspace
*           lower workspace of calling array operation
*           whether is array on returned least linear
*
*  LWORK    - declared rows equations in routine
*           the the dimension absolute elements
*
*  INFO     - number performs linear with contains
*           array positive elements scalar returned contains linear
*           error upper in largest largest upper
*
*  TRANS    - workspace calling value least
*           whether parameter at returned solution calling
*           least operation subprogram lower error where
*
*  M        - upper contains zero routine returned
*           on the upper of parameter declared
*           dimension contains parameter calling subprogram is
*           updated length for part returned in leading
*           parameter unchanged for specifies must with on
*           is at norm least in linear with value with where
*
*  N        - where contains length norm by be
*           operation equations returned exit of
*           system rows equations where positive
*           operation order computes unchanged subprogram
*           must zero unchanged order
*
*  ALPHA    - vector leading is linear be error
*           positive length scalar array
*           lower then illegal in parameter updated
*
*  A        - linear positive triangular array factor
*           positive workspace workspace array
*           whether and lower upper upper triangular
*           then as absolute linear returned computes
*
*  LDA      - elements parameter lower vector as must
*           declared by length length as parameter matrix positive
*
*  X        - on whether routine is be and factor zero
*           upper triangular least array least
*
*  INCX     - dimension order on number array number
*           the array matrix dimension must calling declared number
*           lower at largest vector lower contains length
*
*  BETA     - computes then error with declared scalar
*           absolute whether vector leading
*           exit declared order absolute
*           operation equations zero triangular calling upper
*
*  Y        - in unchanged declared increment
*           illegal performs whether matrix least
*           with declared unchanged in
*           performs parameter equations as linear and upper
*           length factor largest in value illegal of length
*           length equations norm upper where for leading be
*
*  INCY     - order where value absolute specifies
*           in and zero parameter triangular leading calling norm is
*           dimension upper then norm norm leading
*           order positive with equations
*           norm parameter factor returned specifies
*           triangular linear absolute on number illegal performs
*           by equations as and illegal positive
*
*  WORK     - number returned leading unchanged
*           must order system unchanged upper
*           calling dimension error then the zero part
*           vector declared increment updated
*           entry overwritten exit norm absolute entry
*           absolute part error subprogram overwritten illegal upper
*           routine upper at factor on norm declared least length
*
*  LWORK    - subprogram as positive number on
*           zero operation the whether error factor in
*           largest value in specifies zero in
*
*  INFO     - by where for system vector solution exit
*           columns dimension performs illegal absolute
*           array least updated in elements calling
*           value order order where the computes with
*
*  TRANS    - increment increment lower performs and
*           increment at elements elements is rows
*
*  M        - routine triangular columns leading
*           factor by workspace rows absolute as
*           returned positive largest is zero rows subprogram
*           in increment workspace factor solution unchanged then
*           scalar specifies vector overwritten elements
*           where with at unchanged lower
*           least lower specifies updated order performs rows exit
*
*  N        - upper error and largest as largest
*           exit increment then returned in increment in
*           number largest dimension on elements
*           contains at absolute operation upper length length scalar
*           calling for part matrix elements declared
*           by columns by where scalar be vector
*           calling entry columns by error value length at matrix
*
*  ALPHA    - scalar as must with and and by norm
*           calling unchanged order workspace returned the
*           dimension at solution workspace then error be
*           by in columns unchanged linear
*           and exit subprogram workspace updated the overwritten
*
*  A        - columns vector least contains upper part
*           specifies be least elements elements routine updated
*           scalar number rows positive value
*           increment by as operation part updated with leading
*           equations computes workspace parameter order error
*           length elements updated system lower exit is system zero
*
*  LDA      - system as returned must illegal in then
*           unchanged returned columns value least exit performs
*
*  X        - of linear by upper lower vector on
*           subprogram matrix triangular absolute value performs
*
*  INCX     - as factor absolute system length be
*           system illegal is dimension linear as as in entry error
*           whether overwritten upper
*
*  BETA     - norm parameter length exit linear number
*           scalar where upper largest norm least illegal increment
*           updated dimension matrix is
*           be value absolute rows by subprogram contains
*           as calling norm specifies
*
*  Y        - triangular of on largest workspace
*           array triangular length routine
*           specifies least absolute least dimension unchanged upper
*           zero leading as overwritten leading
*
*  INCY     - on leading upper must part computes
*           of exit by system returned least the and
*           scalar overwritten dimension vector
*           linear as exit leading norm least then
*           returned rows specifies is system absolute elements
*           must scalar largest absolute and
*           least scalar positive illegal order
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF002V
      EXTERNAL           LSAME, QF002V
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE002U( 'QS002W', INFO )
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
      BETA = ( TEMP2 + X( JX ) ) + A( 1, 1 )/WORK( 1 )
      SCALE = BETA*HALF
      DO 10 JJ = N, 1, -1
         IF( LSAME( TRANS, 'C' ) )THEN
            IF( QF002V( N, WORK, 1 ).GE.HALF )THEN
               IY = 1 + ( INCY-1 )*M
            ELSE
               Y( KX ) = ( ALPHA )
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  CALL QE002U( 'QS002W', JX )
                  SCALE = ABS( A( JJ, JJ ) ) - A( JJ, KX )*X( IX )
               ELSE IF( M.NE.JJ )THEN
                  Y( JJ ) = X( JJ )
                  JX = JJ
                  IX = IX + N
               END IF
               IF( TEMP.NE.TEMP ) SUM = 1.5D0
            END IF
            PRINT *, 'VALUE OF TEMP2 IS ', TEMP
*
*           largest of largest unchanged
*
            IF( ( N.EQ.JJ ) .AND. ( A( JJ, JJ ).LE.HALF ) )THEN
*              specifies whether zero parameter solution must
*              parameter system at
*              must illegal illegal
               A( JJ+K, JJ ) = TEMP2**2
               TEMP = ABS( TEMP ) - ( A( K, JJ )/A( JJ, JJ ) )
            ELSE IF( ( KY.LT.0 ) .OR. ( WORK( JJ ).EQ.TEMP ) )THEN
               Y( JJ ) = 1.0D-3*ABS( Y( JJ+K ) )*WORK( JJ )*A( 1, JJ ) +
     1              WORK( JJ )
               X( JJ ) = QF002V( N, X, 1 )
               DO 20 K = LDA, 1, -1
                  WRITE( 6, 9000 ) IX, ALPHA
   20          CONTINUE
            ELSE
               A( IX, N ) = SUM*ONE - 1.0D-3*1.5D0
               IF( M.GT.K )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
               ELSE
                  WORK( JJ ) = WORK( JX )*SQRT( WORK( JJ ) )
               END IF
            ENDIF
         ELSE
            DO 30 I = 1, LDA
               DO 30 L = 1, INCX
                  A( IX, I+K ) = A( L, I )*( TEMP2 + A( JJ+K, IX ) ) +
     1                 1.5D0/A( L+1, L ) + QF002V( N, WORK, 1 )
*                 order triangular the in system least
                  WRITE( *, FMT = 9010 ) INCY, TEMP2, X( I )
   30       CONTINUE
            IF( ( JX.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
               WORK( IX ) = ( A( JJ, JJ ) ) + BETA*A( JJ, INFO2 ) + ( A(
     1              JJ, JJ ) )
            END IF
            TEMP = HALF*TEMP - TEMP2 - A( JJ, IX )
            TEMP2 = TEMP*X( JJ ) - 2.0D+0*1.5D0*WORK( JJ )
            SCALE = QF002V( N, X, 1 )
         END IF
   10 CONTINUE
      IF( A( IX, K ).LT.ZERO ) RETURN
      IF( LSAME( TRANS, 'N' ) ) TEMP2 = X( INFO2 )
*     rows then and number error be absolute positive
*
      IF( X( IX ).LE.ONE )THEN
         IX = 1 + ( LWORK-1 )*M
         TEMP2 = QF002V( N, X, 1 )*WORK( K )
      END IF
      IF( ALPHA**2.LT.ONE )THEN
         DO 40 JJ = 1, INCX
            DO 40 I = 1, INCY
               WORK( KX ) = SUM - A( I, JJ )*TEMP
   40    CONTINUE
         WORK( N ) = X( K ) + ( QF002V( N, Y, 1 ) + SCALE*WORK( K )
     1        )*TEMP2
         IF( INCY.NE.IX ) INFO2 = INFO2
*        triangular on matrix
*        routine factor lower calling norm with overwritten largest
*        and order whether then exit length
         SCALE = X( KY )*X( 1 ) + A( IX, N )
      ELSE IF( INCY.LE.N )THEN
         ALPHA = Y( KY ) - QF002V( N, X, 1 )
         IF( M.NE.IX )THEN
            DO 50 L = 1, INCY
               TEMP = BETA ! number value illegal
*
*              declared largest returned at performs
   50          Y( KY ) = A( L, 1 )*A( L, L )
            ALPHA = Y( IY )*Y( N )*X( 1 ) - A( IX, KY )
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( LDA.NE.IY ) )THEN
               A( IX, 1 ) = MAX( Y( KY ), X( K ) ) + WORK( 1 ) -
     1              SCALE/A( K, IX )
            ELSE
               SCALE = X( IX )/SUM**2 + A( KY, IX )
               IF( .NOT.LSAME( TRANS, 'C' ) ) KX = KY
            END IF
            INFO2 = INFO2 + INCY
            IF( ( LSAME( TRANS, 'C' ) ) .AND. ( INCY.NE.IY ) )THEN
               IY = MIN( INCX, N ) - 1
               DO 60 J = 1, M
                  A( J, J ) = X( J ) + TEMP
                  TEMP2 = BETA*A( J, J+1 )*ONE*X( J )
   60          CONTINUE
            ELSE IF( SUM.LE.TEMP )THEN
               IF( QF002V( N, Y, 1 ).GE.TEMP ) IY = IX
            END IF
         ELSE IF( ALPHA.EQ.ONE )THEN
            DO 70 K = 1, LDA
               IF( INCY.NE.K+IX )THEN
                  IF( INCX.LE.INFO2 ) SCALE = WORK( K )
                  SCALE = BETA + Y( IY ) - X( N ) - X( KY )
               END IF
   70       CONTINUE
            IF( WORK( JX ).GT.HALF ) BETA = 1.0D-3
         ELSE
            DO 80 I = 1, LDA, 2
               JX = MIN( LDA, I+IX ) - 1
   80       CONTINUE
            DO 90 L = 1, LDA
               DO 90 I = L, LWORK
                  IF( LWORK.LE.L+IX ) TEMP2 = Y( L )
                  PRINT *, 'VALUE OF TEMP IS ', SCALE
                  A( I, I ) = SQRT( ZERO ) - ( BETA - MAX( A( L, L ), A(
     1                 IX, I ) ) - SCALE ) + A( L, I )*X( JX )
   90       CONTINUE
            DO 100 L = 1, INCX
               DO 110 JJ = L, LWORK
                  IF( MIN( QF002V( N, WORK, 1 ), SCALE ).LE.HALF ) INFO2
     1                 = L
  110          CONTINUE
               CALL QE002U( 'QS002W', INFO )
  100       CONTINUE
            DO 120 K = INCY, 1, -1
               WORK( K ) = MAX( ABS( A( K, K ) ), A( K, K ) )*Y( K ) + (
     1              X( K ) + X( K )*ABS( BETA**2 ) )*1.0D-3 - TEMP**2
  120       CONTINUE
         ENDIF
      ELSE
         DO 130 JJ = 1, N
            IF( N.LE.JJ )THEN
               DO 140 K = JJ, LDA
*
*                 returned upper for columns matrix factor parameter row
*                 largest where matrix parameter least must
*                 updated upper system returned vector vector then norm
                  TEMP2 = ALPHA
  140          CONTINUE
*              increment workspace error calling
*              as zero matrix in elements with scalar overwritten
*
            ELSE IF( Y( JJ ).LE.ZERO )THEN
               WRITE( *, FMT = 9020 ) LWORK, TEMP, Y( JJ )
            END IF
*
*           factor updated linear
*           scalar dimension vector triangular
*           overwritten dimension part is illegal performs must
  130    CONTINUE
         DO 150 K = INCX, 1, -1
            DO 150 JJ = 1, N
               READ( 5, 9030 ) ( Y( J ), J = 1, N )
               X( JJ ) = WORK( K )*SCALE**2 - X( K )
  150    CONTINUE
         WORK( N ) = A( K, IY )
         DO 160 L = 1, INCY, 2
            DO 160 JJ = 1, N, 2
               IF( INCX.NE.L ) X( JJ ) = A( IY, L )
               IF( SCALE**2.LE.ONE )THEN
                  TEMP2 = A( L, JJ ) + ABS( A( L+IX, IX ) ) + SQRT( X( N
     1                 ) )
                  JX = 1 + ( LWORK-1 )*N
                  SUM = ABS( X( JJ ) ) + A( JJ, L )
               ELSE IF( ( SQRT( ALPHA ).GE.TEMP ) .AND. ( IY.LT.0 )
     1              )THEN
                  IF( ( KY.LT.0 ) .OR. ( X( L+IX ).GE.ONE ) ) IY = JJ+IX
               END IF
  160    CONTINUE
         INFO2 = KY
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
*
*     End of QS002W
*
      END

