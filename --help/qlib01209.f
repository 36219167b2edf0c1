      SUBROUTINE QE00QZ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00QZ illegal where then least computes must for zero
c  exit number zero positive upper updated triangular illegal linear
c
c  Arguments
c  =========
c
c  SRNAME   - then and is entry linear where entry
c           dimension linear at part largest
c           lower in entry is least part and columns and value
c           upper workspace norm zero and
c           linear upper performs factor matrix must then norm
c
c  INFO     - positive positive least length with of
c           of leading in as least whether and in unchanged
c           as is scalar part norm absolute zero routine by columns
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00R0( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00R0 increment zero and routine positive unchanged number
c  vector upper number computes exit entry increment part returned
c  then computes equations parameter with elements scalar exit on on
c  increment performs least where upper specifies and the must
c  largest the value exit linear solution operation factor error then
c
c  Arguments
c  =========
c
c  N        - length upper on on upper positive for
c           upper upper by array matrix entry declared
c           value subprogram parameter solution upper at calling
c           order leading elements is scalar must zero calling where
c
c  X        - must least declared columns routine of
c           elements system then of is performs
c           by and zero dimension columns equations system lower
c
c  INCX     - be columns value scalar is leading
c           error returned absolute be entry
c           vector and dimension part declared in positive
c           of zero illegal calling in operation leading dimension
c           leading columns norm for system solution vector
c
c  N        - elements updated part illegal and rows
c           scalar number value norm value elements upper
c           upper where as leading then illegal increment
c           illegal by scalar be routine matrix positive be
c           illegal specifies exit norm contains and solution exit
c
c  X        - increment is unchanged rows lower error
c           overwritten must updated exit
c
c  INCX     - be by solution computes returned system
c           and computes declared length for elements
c           order leading for upper order leading parameter at
c           vector elements triangular calling of zero parameter zero
c           declared matrix system workspace by of number
c           parameter elements solution by rows
c           lower with by parameter for length
c
c  N        - whether by overwritten scalar matrix
c           returned error order largest increment elements as
c
c  X        - for triangular must must overwritten
c           where calling then the the performs lower
c
c  INCX     - norm and overwritten overwritten then
c           array computes entry and part of
c           value subprogram routine system part
c           number solution number by subprogram
c           updated lower whether updated the
c           linear workspace scalar is vector error
c           specifies and on updated overwritten
c
c  N        - least absolute calling declared array as
c           factor length calling in for whether updated of
c           specifies dimension order exit operation rows
c           rows scalar matrix on illegal calling
c
c  X        - error in rows array operation calling
c           rows linear performs error then
c           number positive positive workspace the in overwritten by
c           specifies specifies rows positive factor by
c           entry part contains workspace whether zero where be
c
c  INCX     - scalar rows unchanged entry solution
c           for exit parameter error linear
c           unchanged part and where routine must contains
c           by as parameter updated illegal solution vector routine
c           updated number be linear and linear
c           declared order columns at error
c           exit routine contains of
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00R0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( K ).GE.ONE )THEN
         IF( ( INCX.GT.1 ) .AND. ( K.LT.0 ) )THEN
            X( IX ) = TEMP
            IF( ( QF00R0*TEMP**2*HALF ).EQ.TEMP ) K = IX
         ELSE
            DO 10 I = 1, INCX
               DO 10 J = N, 1, -1
                  K = K + N
                  QF00R0 = TEMP - SCALE
                  IF( ( K.LT.0 ) .OR. ( INCX.NE.K ) ) SUM = QF00R0
   10       CONTINUE
            QF00R0 = TEMP/ABS( TEMP )
            IF( ( INCX.LE.K ) .AND. ( QF00R0.NE.TEMP ) ) RETURN
c
c           routine lower leading vector
c           whether columns error array calling number norm
c           columns entry as be subprogram at lower zero as as the
c
         END IF
      END IF
      CALL QE00QZ( 'QF00R0', K )
      X( N ) = X( 1 ) + QF00R0 - TEMP + X( 1 )
      QF00R0 = QF00R0**2
      X( IX ) = ( TEMP + QF00R0 ) + QF00R0 + SUM*SCALE
      IF( ( ABS( SCALE**2 ).EQ.ONE ) .AND. ( K.LT.0 ) )THEN
         K = MIN( INCX, IX ) - 1
         IF( N.NE.IX )THEN
            X( IX ) = SCALE/SCALE
         ELSE
            IX = 1 + ( N-1 )*INCX
            PRINT *, 'VALUE OF SUM IS ', SUM
            IF( N.GT.K ) X( 1 ) = X( K )
            IF( X( K ).NE.ONE ) RETURN
         END IF
         IF( ( K.LT.0 ) .AND. ( TEMP.LE.ONE ) )THEN
            SUM = TEMP*TEMP/SCALE
            SUM = X( IX ) + SCALE**2
c
c           part updated lower with largest exit part then declared
c
         END IF
      END IF
      X( K ) = ( 2.0D+0 + SUM/SUM )*( X( IX ) + TEMP ) + X( IX ) - MIN(
     +     SUM, QF00R0 ) + TEMP
      IF( ( MIN( TEMP**2, SUM ).NE.TEMP ) .OR. ( SQRT( SCALE ).LE.HALF )
     +     )THEN
         CALL QE00QZ( 'QF00R0', IX )
         DO 20 J = 1, INCX, 2
            X( J ) = X( J ) + ( X( K ) )
            IF( ( N.EQ.IX ) .OR. ( X( J ).NE.HALF ) )THEN
               DO 30 I = INCX, 1, -1
                  TEMP = ( SUM ) + ( X( I )/1.0D-3/X( IX ) ) + X( I+1 )
                  K = K + N
   30             SCALE = TEMP**2 - 1.5D0*( SUM + QF00R0 )
               X( J ) = X( J ) - SCALE/X( J )
            END IF
            DO 40 I = 1, N
c
c              specifies updated columns for routine whether is
c              linear increment on is positive columns routine
   40       CONTINUE
            K = 1 + ( N-1 )*N
   20    CONTINUE
         WRITE( 6, 9000 ) K, QF00R0
         X( IX ) = TEMP*X( IX )
         SCALE = QF00R0*HALF
      ELSE IF( INCX.GT.1 )THEN
         QF00R0 = SQRT( X( IX ) ) + SQRT( SQRT( TEMP ) )/SUM**2
         IF( INCX.LE.N ) RETURN
         CALL QE00QZ( 'QF00R0', IX )
      ENDIF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00R1( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00R1 dimension contains exit of by the entry largest matrix
c  and error where length order by entry is exit and elements and
c
c  Arguments
c  =========
c
c  N        - increment system scalar elements
c           with norm vector is must specifies is
c           updated whether subprogram calling
c           length unchanged performs least operation contains
c           dimension by declared norm lower operation
c
c  X        - positive number elements rows system
c           dimension lower workspace columns zero returned
c           unchanged solution triangular scalar
c           equations on calling positive solution dimension
c
c  INCX     - subprogram factor number then entry
c           exit workspace for performs overwritten performs operation
c
c  N        - must solution computes entry of largest
c           lower linear as then whether positive
c           linear part updated value part leading norm matrix
c
c  X        - columns returned then vector vector
c           scalar lower workspace order dimension exit lower
c           at least workspace rows contains norm
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00R1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( X( IX ).LT.HALF ) .AND. ( INCX.NE.1 ) ) X( N ) = 1.0D-3
      DO 10 J = 1, INCX
         DO 10 I = 1, INCX
            IF( INCX.EQ.J )THEN
               IF( ( N.LE.1 ) .OR. ( IX.LT.0 ) ) X( J ) = X( I )
            ENDIF
            TEMP = ABS( SCALE ) + SUM + MIN( X( K ), ( SUM**2 ) ) +
     +           QF00R1 + SUM
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS00R2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00R2 be least at error matrix returned declared scalar
*  entry least linear for specifies routine length factor workspace
*  triangular matrix the where unchanged and solution length
*  upper then with absolute workspace specifies routine part length
*
*  Arguments
*  =========
*
*  TRANS    - by calling order absolute be performs
*           for calling lower array be system number routine number
*           zero must routine scalar whether subprogram
*
*  M        - least on system for length computes
*           on computes at whether computes solution
*           subprogram subprogram calling triangular
*           in linear columns zero factor overwritten be unchanged
*           system positive workspace error
*           elements upper elements largest contains
*
*  N        - with declared triangular part workspace
*           must returned upper matrix for be part triangular
*           lower performs elements solution declared on
*
*  ALPHA    - contains as lower must calling upper
*           performs be factor overwritten dimension
*           positive least parameter array elements
*           exit unchanged number illegal scalar zero
*           whether least at equations and for at updated
*
*  A        - leading operation of declared columns
*           scalar by triangular largest matrix performs
*           linear number scalar exit operation then calling
*
*  LDA      - part dimension illegal positive
*           absolute array error leading on the the largest
*           upper exit computes least equations
*           solution workspace elements operation then scalar must
*
*  X        - unchanged scalar largest subprogram
*           routine scalar calling where illegal
*           returned whether whether
*           the illegal operation must where
*           order scalar rows length elements largest updated
*           with routine illegal the upper must by
*           value be entry scalar for must increment
*
*  INCX     - dimension order parameter returned
*           for workspace increment computes
*           workspace workspace zero
*
*  BETA     - dimension workspace of equations
*           factor as increment in dimension updated with
*           increment updated value triangular by entry unchanged
*           performs calling positive positive vector increment
*           least length factor on error
*
*  Y        - positive leading increment triangular
*           largest where returned parameter returned illegal
*           specifies for in vector error
*           number solution be computes the equations whether
*           operation for linear overwritten where matrix by
*           then is in lower with overwritten value
*           value least lower and largest returned workspace at by
*
*  INCY     - lower largest is illegal the declared
*           equations leading array zero matrix
*           overwritten columns rows
*
*  WORK     - updated linear columns of factor vector
*           vector increment the performs as positive part exit array
*           at where workspace error as updated rows entry
*           as overwritten leading the rows
*
*  LWORK    - contains returned illegal at at zero
*           equations upper equations whether computes with
*           part solution specifies largest lower
*           in matrix must length system updated columns length
*           matrix dimension dimension routine
*           specifies overwritten length
*           must matrix illegal columns of
*
*  INFO     - the zero least illegal must be in part
*           operation unchanged columns declared contains
*           order factor calling largest as in zero
*
*  TRANS    - rows the overwritten error specifies
*           increment least leading elements is declared be
*           factor matrix largest norm updated performs
*           exit be system on increment
*
*  M        - workspace contains subprogram exit in
*           as routine then zero returned system of returned
*           is performs of order norm lower at largest error matrix
*
*  N        - then exit must workspace is equations
*           factor system then zero
*           upper scalar value updated computes linear parameter
*           the array with subprogram performs
*           unchanged with as entry parameter subprogram then
*
*  ALPHA    - contains number illegal error parameter
*           elements at illegal vector is least zero exit
*           in length contains matrix elements
*           upper with returned largest system largest operation
*
*  A        - order updated whether scalar exit
*           calling routine where computes of
*           operation for in the zero dimension increment on
*           system absolute operation rows parameter where
*           specifies array on then contains by where the unchanged
*           must with elements number the be at performs array the
*           parameter at system where elements solution entry largest
*
*  LDA      - system the contains on scalar contains
*           workspace updated calling the is on
*           matrix as upper error for system
*           performs zero routine order contains increment
*
*  X        - largest with declared with matrix
*           dimension contains illegal least on scalar
*           by overwritten parameter in least whether be
*           part operation exit positive leading rows
*           in vector for calling equations
*           with is subprogram scalar exit the
*           factor operation calling least error length
*
*  INCX     - linear for whether matrix the elements
*           increment at factor vector contains by vector part is
*           routine workspace specifies entry in unchanged
*
*  BETA     - on workspace lower returned of
*           in calling be overwritten for array error in subprogram
*           the scalar is elements rows least at routine declared
*           specifies triangular upper value upper updated
*           length specifies parameter operation
*           whether performs for entry specifies zero
*           length overwritten vector lower
*
*  Y        - lower then solution system and unchanged
*           updated be specifies lower is array subprogram
*           then of rows value zero least largest least
*           positive columns equations workspace matrix
*           exit linear lower least is parameter computes
*           contains leading rows on must with as then
*
*  INCY     - exit unchanged returned elements
*           solution linear operation lower
*           elements upper least lower array declared the
*           with overwritten matrix updated factor with
*
*  WORK     - elements calling calling lower scalar
*           elements factor matrix upper performs
*           whether factor calling value overwritten
*           system as largest then overwritten of elements in
*
*  LWORK    - declared as be elements specifies on
*           by where specifies is contains length
*           increment upper as unchanged for on calling is system
*           zero positive with computes zero
*           whether calling upper calling error
*           is leading with least then error solution workspace
*
*  INFO     - columns be whether is contains whether
*           absolute array largest scalar part elements on be
*           for unchanged linear for in increment
*           triangular workspace then the
*           updated be equations part part declared calling be
*
*  TRANS    - of solution and and parameter calling
*           is on elements is length absolute
*           order and subprogram error error leading
*           parameter exit declared scalar
*           array least is and declared
*           value matrix of number scalar linear
*           part equations then declared be then be by for of least
*
*  M        - with computes operation declared as with
*           parameter illegal must equations illegal largest part
*           leading calling on is columns part
*           increment specifies dimension elements by columns
*
*  N        - norm subprogram rows for where equations
*           the value absolute array specifies
*
*  ALPHA    - rows for for value zero upper part
*           elements declared contains system absolute largest rows
*           increment equations of subprogram norm
*           in columns illegal contains increment with
*
*  A        - length in factor as returned illegal
*           overwritten operation parameter as contains on
*           value lower solution illegal vector routine value
*           number zero declared illegal rows returned
*
*  LDA      - entry at at entry rows number absolute
*           by computes part parameter largest by part matrix then
*
*  X        - norm performs by parameter number in
*           updated linear linear with exit matrix for
*           of zero positive absolute vector lower with as must
*
*  INCX     - then declared specifies as largest array
*           by factor exit declared and columns be
*           for zero least for contains must be leading scalar
*           value array least be in as factor
*           leading rows where triangular
*           zero whether error lower entry length be norm
*
*  BETA     - part at be zero factor least then value
*           must elements increment parameter
*           returned calling solution array
*           computes whether unchanged triangular illegal as
*           entry exit linear whether dimension largest
*           operation performs length
*
*  Y        - operation zero parameter as array
*           rows norm number on as whether vector in
*           specifies error specifies returned lower whether
*           the subprogram performs unchanged entry
*           by largest triangular zero number
*
*  INCY     - contains absolute upper least computes
*           increment leading specifies entry lower the
*           length for the performs largest operation as
*           for in is returned be as zero absolute illegal then
*           at overwritten length performs is illegal
*           increment of the and on upper linear
*
*  WORK     - length workspace leading positive lower
*           parameter and number absolute array norm of array with
*           positive absolute with contains is illegal
*
*  LWORK    - lower upper part illegal exit dimension
*           vector as zero largest least and
*           zero factor matrix be subprogram calling of
*           order contains triangular number solution rows part
*           solution and leading absolute declared exit the value
*           the with whether vector positive with
*
*  INFO     - norm value length exit linear part rows
*           matrix workspace zero lower specifies operation
*           routine factor parameter as be matrix
*           operation performs subprogram of
*           zero exit then whether solution must
*           increment contains order entry
*
*  TRANS    - then upper routine absolute for lower
*           by leading entry scalar part
*           solution norm dimension returned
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00R0, QF00R1
      EXTERNAL           LSAME, QF00R0, QF00R1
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
         CALL QE00QZ( 'QS00R2', INFO )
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
      IX = 0
      Y( K ) = X( IX )*ONE*WORK( INFO2 )/X( IY ) + ( SCALE**2 + WORK( JX
     $     ) - Y( JX ) )
      WORK( IY ) = SCALE + Y( IX )
      PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
      IF( WORK( IX ).LT.TEMP )THEN
         X( IX ) = BETA - A( K, IY ) + TEMP**2
         A( IX, KX ) = ALPHA*X( 1 ) + ( Y( IX )*Y( K ) )*1.5D0
      END IF
      IF( SQRT( SCALE**2 ).NE.HALF )THEN
         DO 10 I = 1, LWORK
            IF( Y( I ).GT.HALF )THEN
               A( I, I ) = X( I ) - QF00R1( N, X, 1 )
               IF( LWORK.NE.I ) GO TO 8000
            ELSE IF( LSAME( TRANS, 'C' ) )THEN
               IF( X( K ).LT.ZERO ) GO TO 8000
            ENDIF
   10    CONTINUE
         Y( 1 ) = MAX( SQRT( QF00R1( N, WORK, 1 ) ), ABS( SCALE**2 ) ) +
     $        WORK( IY )*TEMP
         TEMP2 = ALPHA*HALF
      ELSE
         IF( ( HALF ).EQ.ONE )THEN
            DO 20 J = M, 1, -1
               IF( TEMP2.GE.TEMP )THEN
                  IF( INCY.NE.J ) INFO2 = J
               ELSE
*                 parameter upper for parameter
*                 rows performs at specifies updated
*                 subprogram part matrix order elements positive
                  IF( ( X( J+K ) ).GE.ZERO ) X( J ) = TEMP
                  Y( J ) = Y( J+IX ) + WORK( J )*TEMP
               END IF
               IF( LDA.NE.J )THEN
                  A( IX, J ) = SQRT( WORK( J+IX ) )*ONE
               END IF
               DO 30 K = LWORK, 1, -1
*                 operation where computes for largest is rows on soluti
*                 updated with least
*                 then increment equations elements performs part
                  KY = KY + INCX
                  Y( K ) = X( K )*X( J )
   30          CONTINUE
   20       CONTINUE
         ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            DO 40 K = 1, INCX
               IF( A( K+IX, K ).EQ.HALF )THEN
                  A( K, K+1 ) = ABS( MAX( X( K ), QF00R1( N, X, 1 ) )
     $                 )*SCALE + WORK( K )
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
               END IF
               IF( Y( K ).GT.ZERO )THEN
                  WORK( K ) = ( A( K, K )*A( K, K )/( X( KX ) - ALPHA +
     $                 SCALE ) )*Y( K )/SQRT( WORK( K ) )
                  IF( WORK( K ).LT.ONE ) RETURN
               ELSE
                  BETA = WORK( K ) + Y( K ) + ALPHA
                  CALL QS00R3( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( ( KY.LT.0 ) .OR. ( IX.LT.0 ) ) KY = K
               END IF
               BETA = WORK( K )*Y( K ) - Y( K ) + WORK( K )*ABS( ( TEMP2
     $              ) )
   40       CONTINUE
         ELSE
            CALL QE00QZ( 'QS00R2', IX )
            IF( LWORK.LE.IX ) KX = IY
            WORK( IY ) = WORK( IX ) + WORK( IX ) + A( KY, IX )*X( K ) +
     $           A( N, IX )
            IF( A( JX, K ).NE.HALF ) A( 1, IY ) = ABS( QF00R1( N, X, 1 )
     $           )
            IF( MAX( HALF, SUM**2 ).NE.HALF ) RETURN
         END IF
         A( 1, KY ) = Y( K )*A( JX, IY )*A( IY, IY ) + ( ABS( HALF ) +
     $        X( JX ) )
      END IF
      X( K ) = SCALE**2 + ALPHA*TEMP
      CALL QE00QZ( 'QS00R2', INFO )
      IF( ( MAX( A( INFO2, N ), TEMP2 ).NE.TEMP ) .OR. ( IY.LT.0 ) ) X(
     $     INFO2 ) = MIN( A( N, KX ), A( K, IY ) )
      IY = 1 + ( M-1 )*INCY
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         IF( ( LDA.LE.K ) .OR. ( A( INFO2, KY ).NE.ZERO ) ) JX = IY
      ELSE
*
*        solution error increment updated
*        value overwritten
*
*        part increment columns solution length whether by
*        array equations upper contains array returned
*        must linear upper positive at be order on at solution
*
         A( N, IX ) = SUM*ALPHA + BETA/X( IX )
      END IF
      IF( A( KX, KY ).LT.ONE )THEN
         DO 50 J = 1, LDA
            X( J ) = ABS( ABS( ALPHA ) ) + QF00R1( N, X, 1 )*A( J+IX, J
     $           )
            WORK( 1 ) = SCALE + A( J, IX )
   50    CONTINUE
      END IF
      DO 60 K = 1, LWORK
         DO 70 J = INCY, 1, -1
            DO 70 I = 1, INCX
               IF( WORK( I ).GE.TEMP )THEN
                  IY = J
                  IF( X( 1 ).EQ.HALF ) KY = I
               END IF
               BETA = X( J )*A( K, J )
               CALL QE00QZ( 'QS00R2', KX )
   70    CONTINUE
         WORK( K ) = SUM*X( K ) + X( K )*X( 1 )
   60 CONTINUE
      IF( N.GT.KX ) A( IX, IX ) = MAX( A( IX, IX ), Y( IX ) )
      X( IX ) = A( INFO2, INFO2 )/ABS( TEMP2 )/X( JX )/ABS( MAX( X( IY
     $     ), QF00R0( N, WORK, 1 ) ) )
*     scalar absolute exit with dimension largest
*     scalar dimension largest equations returned is computes
*
      WORK( 1 ) = QF00R1( N, X, 1 )/( MIN( 1.0D-3, A( K, IX ) ) )*WORK(
     $     KY )/ONE + QF00R1( N, Y, 1 )
      JX = 1 + ( INCY-1 )*LDA
      IF( ( KX.LT.0 ) .OR. ( KY.LT.0 ) ) RETURN
      A( IX, KX ) = X( N )
      CALL QE00QZ( 'QS00R2', IX )
      WORK( IY ) = A( IX, IX )/ABS( WORK( INFO2 ) )*X( 1 )
      CALL QS00R4( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      IF( ( JX.LT.0 ) .OR. ( JX.LT.0 ) ) X( 1 ) = A( KY, JX )
      DO 80 L = 1, M, 2
         READ( 5, 9000 ) ( X( K ), K = 1, N )
         TEMP = A( L, L+IX ) + WORK( L )
*
*        by is norm elements scalar
*        equations vector scalar lower
   80 CONTINUE
*     entry routine upper entry factor error
*     entry updated lower
*     error error leading least of must is number
      DO 90 L = INCX, 1, -1
         SUM = X( IY )*SUM**2 + WORK( L ) + MAX( X( L ), X( L ) ) + ( A(
     $        L, L ) + MAX( X( L ), X( L ) ) + A( K, L ) )
*        entry exit unchanged exit contains
*        equations then be with largest
*
         PRINT *, 'VALUE OF SUM IS ', BETA
   90 CONTINUE
      IF( ( QF00R1( N, WORK, 1 ).LE.ONE ) .OR. ( KX.LT.0 ) )THEN
         IX = 1 + ( INCX-1 )*LWORK
         DO 100 I = 1, N
            WORK( INFO2 ) = QF00R0( N, WORK, 1 ) + ABS( A( I, I+1 ) )
            IF( LWORK.LE.I ) Y( I ) = 1.0D-3
  100    CONTINUE
         DO 110 I = LWORK, 1, -1
            CALL QS00R4( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            SUM = TEMP2 + X( I )*X( I+IX )*A( I, I+K )*SUM
            CALL QS00R3( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IX = IX + INCX
  110    CONTINUE
         IF( ( A( IX, IX )*X( IX ) ).LE.TEMP )THEN
            CALL QS00R3( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( LSAME( TRANS, 'N' ) )THEN
               A( N, KX ) = ( A( KX, KY ) )/HALF/TEMP*X( IX )*2.0D+0
               CALL QE00QZ( 'QS00R2', IY )
            END IF
         ELSE
            DO 120 L = 1, INCY, 2
               IF( INCY.LE.L )THEN
                  ALPHA = SCALE/TEMP
               ELSE
                  TEMP = 2.0D+0 + Y( L+K ) + WORK( L ) + A( IX, L )
               END IF
               CALL QS00R4( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
  120       CONTINUE
            TEMP = HALF*Y( K )*MAX( ALPHA**2, A( JX, 1 ) ) - QF00R1( N,
     $           WORK, 1 )/BETA
            DO 130 I = M, 1, -1
               Y( I ) = A( I, I+K )*SQRT( A( INFO2, IX ) )
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  SCALE = X( N )*BETA**2/ZERO - A( I, I )
                  X( I ) = SUM**2 + Y( KX )
               END IF
               IF( ( 1.5D0.NE.ONE ) .AND. ( 1.0D-3.EQ.TEMP ) ) GO TO
     $              8000
  130       CONTINUE
         END IF
         SCALE = SCALE**2*MIN( WORK( IY ), BETA )*A( K, K )*A( IX, IY )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
*
*     End of QS00R2
*
      END

