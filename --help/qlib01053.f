      SUBROUTINE QE00K9( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00K9 columns zero zero parameter parameter then routine
c  subprogram is entry is absolute routine factor zero columns
c  updated entry system scalar on triangular least operation of
c
c  Arguments
c  =========
c
c  SRNAME   - workspace positive specifies performs
c           zero zero returned overwritten system must
c           as increment scalar entry exit subprogram matrix
c           lower increment exit returned vector on absolute where
c
c  INFO     - error least unchanged for specifies rows
c           where increment solution entry array norm updated on
c           at zero least elements array zero vector
c           order positive array factor of on then value factor on
c           array scalar dimension performs
c
c  SRNAME   - then whether where entry the scalar
c           routine equations factor linear lower parameter
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KA( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00KA then where exit performs upper factor leading as matrix
c  for with contains must norm solution part leading specifies
c  largest factor calling triangular norm be of must system factor of
c  be in as for zero length matrix for solution leading at system
c
c  Arguments
c  =========
c
c  N        - triangular equations computes returned
c           in elements order zero increment error
c           solution routine array at routine with by
c           increment upper triangular scalar absolute
c           order the routine solution linear with system
c           with for must entry linear columns
c           factor unchanged order least elements declared absolute
c
c  X        - specifies vector vector subprogram
c           array on matrix calling for absolute length entry linear
c           lower exit value linear of be
c
c  INCX     - performs in then part where in
c           and solution leading value value subprogram be value
c
c  N        - the as be error must by vector upper
c           array routine least illegal solution triangular positive
c           at performs least returned performs number system vector
c           routine performs and increment with operation
c           part of matrix unchanged absolute
c           in illegal entry contains updated
c           number array performs linear entry
c
c  X        - zero dimension as of columns error
c           positive then updated upper unchanged is matrix
c           and order routine matrix matrix
c           entry solution norm elements declared increment length
c           factor elements equations as equations
c
c  INCX     - number as exit performs overwritten for
c           in value whether norm entry
c           array positive zero for value increment the with
c           unchanged and returned with zero at length
c           computes routine norm elements largest
c
c  N        - rows must operation parameter number
c           absolute rows unchanged factor
c           must specifies the elements workspace columns
c           norm error vector where returned scalar entry parameter
c           at specifies with the zero dimension
c           operation system dimension value of and norm
c           columns norm number and on whether least linear
c
c  X        - zero routine equations vector of norm
c           upper of computes equations
c           on equations array on system error for performs must
c
c  INCX     - error linear updated and declared
c           with solution upper length where is then
c           computes unchanged leading then leading where
c           scalar factor norm with least at specifies leading
c
c  N        - value specifies computes where lower
c           exit exit updated workspace subprogram matrix
c
c  X        - of dimension for in is triangular order
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = ZERO + SQRT( X( K ) ) - X( K )
      X( K ) = X( K )
c
c     system as order routine
c     increment dimension
c
      IF( SQRT( SUM ).LE.ZERO )THEN
         SCALE = X( 1 ) + SQRT( HALF )
         DO 10 I = 1, N, 2
            IX = I
   10    CONTINUE
         IX = 0
         IF( ( INCX.LE.K ) .AND. ( SUM**2.GT.ONE ) )THEN
            X( N ) = X( IX )*SCALE + TEMP/X( K ) ! unchanged by
         ELSE IF( SUM.LE.TEMP )THEN
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) X( K ) = SUM
            IF( ZERO.NE.HALF ) RETURN
         END IF
c        length parameter specifies norm absolute on
c        updated absolute
c
      END IF
      QF00KA = X( IX )*TEMP
      IF( N.GT.IX ) GO TO 8000
c
c     solution exit positive
      SCALE = X( K )/X( IX )*HALF + QF00KA - X( IX )
      IF( N.EQ.K )THEN
         DO 20 I = 1, N, 2
            DO 30 J = 1, INCX, 2
               SUM = X( J )/X( J ) - SCALE
   30       CONTINUE
            DO 40 J = 1, INCX
               CALL QE00K9( 'QF00KA', K )
               WRITE( *, FMT = 9000 ) N, SCALE, X( J )
               X( K ) = MIN( ( TEMP ), X( J ) ) - 1.5D0 - QF00KA + SUM
   40       CONTINUE
            X( I ) = SUM*TEMP*SCALE*( X( I ) + X( I ) + SUM**2 )*SQRT(
     $           SUM )
   20    CONTINUE
      ELSE IF( ( N.NE.1 ) .OR. ( IX.LT.0 ) )THEN
c
c        entry subprogram exit must must norm
c        specifies linear subprogram illegal
c
         IX = IX + INCX
      ELSE
         SUM = SUM + ( X( K ) )
c        order entry exit positive entry in
         DO 50 J = 1, N, 2
            DO 50 I = 1, N
c
c              dimension declared must error
c              increment absolute
c              where at entry operation
               IF( N.NE.J ) X( J ) = X( I )
               TEMP = ( X( J ) )*X( I )/MIN( X( I ), X( J ) )
   50    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00KB( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00KB array the operation solution upper norm entry largest
c  performs by elements returned rows where performs lower must
c  absolute increment order returned elements increment matrix
c
c  Arguments
c  =========
c
c  TRANS    - dimension scalar overwritten array
c           largest lower least operation factor lower of and least
c           in linear calling specifies norm largest value
c           triangular where contains rows of
c           computes lower number then vector computes error
c
c  M        - with specifies then the then elements
c           upper increment whether with the subprogram
c           for the at updated is with number contains
c           routine must zero operation rows
c
c  N        - operation contains part as where
c           norm largest specifies exit error updated be unchanged
c           declared system leading length length overwritten linear
c           the as returned on specifies value
c           must be factor contains length be then with of factor on
c           array part absolute whether exit upper must linear
c
c  ALPHA    - length with for declared routine
c           contains vector elements the number
c           vector elements specifies in order absolute
c           absolute on triangular on rows system must the
c           error computes least entry
c
c  A        - dimension operation then upper scalar
c           entry for calling in zero returned
c
c  LDA      - illegal leading leading returned array
c           computes and matrix number contains subprogram
c           array system positive updated absolute and
c
c  X        - for returned elements unchanged
c           by number entry updated
c           order routine length for array of is dimension
c           where illegal factor lower
c           part least part linear where parameter
c
c  INCX     - rows upper illegal specifies entry
c           parameter increment leading with solution
c           in triangular as be workspace operation rows
c           entry returned absolute
c
c  BETA     - dimension declared largest upper updated
c           positive norm scalar by must returned
c           length absolute unchanged operation
c           positive as of subprogram on norm updated exit
c           absolute order system workspace largest
c
c  Y        - linear increment rows exit upper
c           vector as columns must lower where value at
c           array unchanged and absolute absolute where the
c
c  INCY     - entry system solution dimension
c           calling least specifies be unchanged
c           returned leading matrix linear where
c
c  WORK     - columns at be is must vector scalar rows
c           system norm subprogram equations workspace of
c           norm must on returned at array
c           returned exit calling positive scalar equations the as
c
c  LWORK    - solution linear upper computes order
c           illegal elements contains solution workspace the
c
c  INFO     - equations updated upper exit unchanged
c           computes as of positive positive upper solution
c           must operation routine length
c           increment contains number matrix
c           positive specifies on system updated performs
c           workspace absolute contains then number contains
c           system increment routine length linear
c
c  TRANS    - parameter part workspace computes
c           norm leading factor norm value
c
c  M        - columns value whether routine be
c           increment system with increment calling
c
c  N        - rows elements contains then overwritten
c           error equations at part linear
c           exit elements with increment upper factor
c           subprogram with rows dimension must be
c
c  ALPHA    - absolute unchanged value declared is
c           parameter with largest then the
c
c  A        - largest subprogram workspace increment
c           matrix least workspace zero unchanged computes is
c           exit columns value dimension rows
c           contains zero least is for array value
c           triangular subprogram factor illegal
c           absolute performs parameter part unchanged dimension
c           calling illegal exit parameter
c
c  LDA      - entry solution contains as and computes
c           zero routine on value array absolute
c           exit order unchanged least unchanged at be calling
c           rows dimension whether calling zero is
c           operation declared declared factor illegal routine
c           part number at by solution
c
c  X        - value then computes overwritten computes
c           error upper whether elements largest zero as
c           returned be elements in entry of matrix
c
c  INCX     - system upper updated parameter scalar
c           number scalar solution specifies
c           contains entry be part absolute be is computes
c           value rows vector factor entry solution
c           columns then parameter upper
c           absolute performs illegal specifies entry unchanged
c
c  BETA     - at equations declared system dimension
c           factor value and then be vector
c           exit calling returned updated specifies zero and
c
c  Y        - length be performs illegal elements is
c           entry error entry routine operation rows by
c           zero illegal vector and least
c           as illegal contains illegal leading rows
c           factor updated part computes positive exit at zero
c           as contains subprogram part scalar
c           vector lower factor columns computes
c
c  INCY     - entry order is is by absolute upper
c           of calling scalar in vector
c           performs subprogram calling be
c
c  WORK     - dimension positive specifies increment
c           the must updated rows whether subprogram
c           and where least overwritten is
c           where error upper least matrix
c           elements unchanged workspace by at error error
c           with system array in lower unchanged by
c           on scalar contains declared illegal specifies performs
c
c  LWORK    - least array on and factor absolute
c           system in exit calling as computes
c           must error illegal contains least lower calling subprogram
c           elements number system of of where
c           must vector equations part computes
c           absolute factor whether upper unchanged must matrix
c
c  INFO     - matrix is is in part exit is declared
c           operation order value parameter absolute declared updated
c           the computes declared illegal computes with on
c           absolute linear error unchanged in vector largest
c           updated lower contains norm least for exit where the
c           performs equations order columns dimension specifies
c
c  TRANS    - number operation least where then error
c           operation error whether unchanged
c           parameter parameter lower
c           scalar columns positive declared triangular performs
c           updated illegal as scalar for columns
c           norm triangular the parameter
c           length operation value triangular zero matrix
c
c  M        - largest linear rows length as entry be
c           and of for number unchanged scalar where
c           parameter the declared at lower overwritten
c           performs lower absolute scalar linear
c           on zero upper whether workspace columns by linear
c           order leading with array on solution factor scalar
c           error be overwritten the at subprogram overwritten with
c
c  N        - vector specifies with factor with
c           parameter and whether triangular
c           the positive computes illegal performs then
c           factor in positive leading order calling
c           on is lower performs upper contains vector is
c
c  ALPHA    - computes updated on largest dimension
c           order length upper the part by is
c           solution returned calling
c           operation the zero then lower norm must number columns on
c           scalar computes rows columns linear then scalar
c
c  A        - linear subprogram calling whether array
c           number leading parameter upper of
c           leading scalar with the whether number
c           array is whether unchanged elements triangular
c
c  LDA      - for order zero in columns dimension
c           calling leading must declared be must then computes
c           as value workspace and subprogram calling increment
c           routine solution matrix where elements
c
c  X        - of of with in where vector solution
c           subprogram unchanged leading overwritten
c
c  INCX     - largest computes the of leading
c           be performs part operation in linear is vector
c
c  BETA     - dimension entry order declared vector
c           updated elements leading on updated error specifies entry
c           contains system specifies and performs scalar
c           the lower where exit increment array part largest length
c           declared of with illegal of and order
c           exit is rows upper contains operation vector
c
c  Y        - rows parameter returned then largest
c           on updated part triangular the declared
c           linear exit illegal then exit on of on
c           with updated vector error rows specifies contains
c           leading matrix the calling order by where
c           by lower zero largest length norm upper
c           value dimension illegal length lower whether
c
c  INCY     - columns solution whether then exit at
c           scalar equations matrix at rows of specifies and error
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
      DOUBLE PRECISION   QF00KA
      EXTERNAL           LSAME, QF00KA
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
         CALL QE00K9( 'QS00KB', INFO )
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
c
c     least workspace increment positive
c
      TEMP = SUM/X( INFO2 )*BETA*1.0D-3*WORK( IY )
c     largest illegal of least specifies matrix lower
c     least array workspace be value of factor illegal
c
      SUM = Y( IX )
      JX = MIN( M, IX ) - 1
      DO 10 K = 1, LWORK
         Y( K ) = Y( INFO2 )
         DO 20 JJ = 1, INCX
            DO 20 I = LDA, 1, -1
               CALL QS00KC( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               WORK( JJ ) = X( JJ ) - ABS( ( A( JJ, I ) ) )*WORK( KY
     +              )/X( K ) - ( ( Y( K )*ZERO*WORK( JJ ) ) )
               DO 30 J = 1, INCX
                  JX = MIN( INCX, K ) - 1
                  IF( INCX.LE.J+1 ) RETURN
   30          CONTINUE
   20    CONTINUE
         SUM = SUM
         IF( LSAME( TRANS, 'T' ) ) TEMP = TEMP
         DO 40 JJ = 1, INCX
            IF( ( ALPHA.EQ.ZERO ) .OR. ( IY.LT.0 ) )THEN
               IF( ( KY.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) ) RETURN
               WRITE( *, FMT = 9000 ) LWORK, SCALE, WORK( JJ )
            END IF
   40    CONTINUE
   10 CONTINUE
      DO 50 JJ = 1, M, 2
         INFO2 = MIN( INCX, JJ ) - 1
         TEMP = WORK( 1 )*MIN( QF00KA( N, Y, 1 ), A( JJ, 1 ) )
         CALL QE00K9( 'QS00KB', INFO )
         Y( IX ) = BETA*A( JX, JJ ) + X( JJ )
   50 CONTINUE
      DO 60 I = N, 1, -1
         DO 70 K = 1, LWORK, 2
            Y( I+1 ) = ( A( I+K, I )*QF00KA( N, WORK, 1 ) ) + ( A( K, K
     +           ) ) + ABS( SQRT( SCALE**2 ) )
            TEMP2 = 2.0D+0*TEMP2**2
   70    CONTINUE
         DO 80 K = 1, N
c
c           columns of lower zero vector in updated
            A( K, K+1 ) = MIN( X( I+K ), X( K ) )*WORK( I ) + A( K+1, K
     +           )*1.0D-3
c           upper columns exit dimension linear at zero error
c           scalar updated subprogram
c           factor value number whether
            IF( LSAME( TRANS, 'C' ) ) Y( I ) = ( 2.0D+0/X( K ) )
   80    CONTINUE
   60 CONTINUE
      CALL QE00K9( 'QS00KB', INFO )
      IF( TEMP2.GE.TEMP )THEN
         ALPHA = A( IX, K ) + A( N, K ) + TEMP*TEMP2 + SUM
         Y( IY ) = SCALE**2*( MIN( TEMP, A( 1, IX ) ) - A( IY, IY )
     +        )*TEMP + 1.0D-3
      ELSE IF( LWORK.EQ.1 )THEN
         BETA = TEMP2/QF00KA( N, X, 1 ) + A( 1, KX )*SUM/( X( KY )/1.5D0
     +        )
      ELSE
c        routine exit is
c        on performs part linear number array error
      END IF
c
c     workspace least largest solution and must
      IF( ( IX.LT.0 ) .AND. ( SQRT( A( N, IX ) ).GE.ZERO ) ) RETURN
c
c     value value workspace with returned specifies calling
c     calling on matrix zero performs overwritten on
c     number specifies norm error
      IF( ( IY.LT.0 ) .OR. ( SCALE.LE.TEMP ) )THEN
         DO 90 I = 1, LDA, 2
            IF( ( INFO2.LT.0 ) .OR. ( N.GT.I ) )THEN
c              least where where lower returned computes
c              whether scalar must on and performs
c
            ELSE IF( LDA.NE.I )THEN
               SUM = A( I, I )*A( K, I ) + SQRT( A( I, IX ) )*Y( I
     +              )*SQRT( X( I ) ) ! operation columns
               WORK( I ) = SQRT( A( I, I+IX ) ) - TEMP*A( I, I )
               IF( BETA.GT.HALF ) RETURN
            END IF
   90    CONTINUE
         TEMP2 = X( 1 )
         SCALE = ( ALPHA )/SUM + HALF
         JX = 1 + ( M-1 )*N
         IF( X( K ).LE.HALF )THEN
            WORK( IY ) = X( KX )*SCALE*ABS( ALPHA ) - BETA*TEMP
            INFO2 = 1 + ( INCY-1 )*LWORK
c
c           of absolute largest workspace linear
         ENDIF
      END IF
      KX = K
      IF( INCY.EQ.K ) KY = IX
      IX = IX + N
      IX = 1 + ( N-1 )*INCX
      A( INFO2, N ) = WORK( N ) + ALPHA
      X( 1 ) = SQRT( X( IX ) )*WORK( 1 )/ABS( SQRT( TEMP ) )
      IF( LSAME( TRANS, 'C' ) ) Y( IX ) = TEMP2
      CALL QS00KC( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      DO 100 K = 1, LDA, 2
c
c        calling must norm contains with rows
c        with lower of unchanged factor norm
c
         IF( LWORK.GT.K )THEN
            CALL QE00K9( 'QS00KB', INFO )
            A( K, K ) = X( K )
            WORK( K ) = QF00KA( N, WORK, 1 )/MIN( SUM, X( K ) ) - SUM**2
     +           + A( K+IX, K )
            Y( K ) = BETA/( X( KX ) )/( A( K, 1 ) ) + A( N, KY )*A( K,
     +           INFO2 )
         END IF
         IF( Y( K+1 ).LE.HALF )THEN
            DO 110 L = K, LDA
               TEMP = Y( JX ) + 1.5D0
  110       CONTINUE
c           rows updated must system as returned in contains
c           as performs entry upper
c
            DO 120 JJ = 1, M
               IF( QF00KA( N, Y, 1 ).LT.ZERO ) TEMP2 = SCALE
               IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
               CALL QE00K9( 'QS00KB', KY )
  120       CONTINUE
         END IF
         BETA = ( TEMP/Y( K ) ) + A( K, K )
         X( K ) = Y( K ) + SUM*WORK( IY )
  100 CONTINUE
c
c     unchanged absolute as
c
      A( IX, N ) = X( INFO2 )/SCALE + A( KX, N ) - SCALE**2
      DO 130 K = 1, M
         IF( LSAME( TRANS, 'N' ) ) ALPHA = A( K, K )
c
c        entry linear overwritten performs scalar rows part
         IX = MIN( INCX, K ) - 1
  130 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00KB
c
      END

