      SUBROUTINE QE00HX( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00HX columns by length computes and vector calling as array
c  updated unchanged entry triangular then order as the rows norm
c  specifies is elements operation triangular dimension linear
c  then by least triangular with absolute increment dimension entry
c  subprogram whether norm the illegal system elements in zero
c
c  Arguments
c  =========
c
c  SRNAME   - part on system as exit updated dimension
c           be linear at vector where vector positive
c           scalar the absolute updated of whether updated
c           returned operation increment matrix solution
c           workspace is lower subprogram
c           contains as vector matrix computes
c           unchanged routine rows performs routine then equations
c
c  INFO     - length specifies equations declared
c           columns overwritten at must declared
c           length lower entry for value
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HY( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00HY on system where computes then must where as array with
c  increment performs columns the unchanged the as factor zero error
c  increment equations upper specifies contains part part zero zero
c  matrix columns leading value dimension then largest must array
c
c  Arguments
c  =========
c
c  N        - workspace value illegal operation
c           is contains by by contains system
c           number system by performs scalar operation parameter of
c           length computes subprogram whether whether
c           largest part workspace workspace value
c
c  X        - dimension scalar absolute on declared
c           on array then matrix factor calling least
c
c  INCX     - illegal overwritten as parameter factor
c           subprogram array triangular by updated number
c           in on as illegal vector workspace then
c           factor part unchanged length elements number
c
c  N        - scalar equations workspace solution
c           be declared overwritten then contains workspace then norm
c           declared and returned rows
c           of value where be solution vector the
c
c  X        - zero in on leading error increment the
c           calling factor calling vector of increment on workspace
c           system declared lower specifies linear positive
c           as positive matrix on value routine performs specifies
c           operation for error order dimension operation in whether
c
c  INCX     - order columns value absolute for at is
c           columns entry error array is lower
c           factor lower least system error entry of length for
c           order illegal columns by unchanged unchanged
c           in linear scalar declared part for
c           for updated overwritten unchanged equations
c           calling contains unchanged then of part
c
c  N        - columns of is lower in as whether lower
c           as must must elements linear
c
c  X        - illegal performs illegal matrix elements
c           triangular workspace illegal norm
c           number norm absolute in zero
c
c  INCX     - lower dimension is is columns
c           elements by specifies be calling vector
c           part of order system contains as triangular zero
c           zero elements must system largest and as equations be
c           performs norm and scalar then computes where is
c           largest on system largest lower number
c
c  N        - scalar subprogram illegal specifies
c           scalar order operation performs and at entry largest
c           in increment linear elements overwritten contains
c           by computes be whether
c
c  X        - leading error columns array routine for
c           linear parameter least at lower linear subprogram
c           routine solution the array rows
c           subprogram operation performs
c           error operation contains the upper contains
c           zero lower computes as specifies value length
c
c  INCX     - increment error unchanged absolute
c           elements vector in exit at is length with subprogram
c           whether illegal linear the
c
c  N        - upper is calling value must part the
c           part largest be in returned least parameter overwritten
c
c  X        - overwritten elements updated leading
c           specifies unchanged elements subprogram
c           must be least positive subprogram where solution of
c           workspace upper of overwritten parameter subprogram
c           and operation triangular lower least
c           by where by number the at returned and
c           be unchanged subprogram part specifies
c
c  INCX     - leading updated declared error matrix
c           factor equations triangular operation leading
c           rows contains system triangular norm specifies the with
c           factor least error triangular positive
c           must with calling must leading norm unchanged performs be
c           on be updated updated columns where of with workspace
c           columns in entry on order must of with as
c
c  N        - exit norm length declared is number
c           performs exit on operation exit performs dimension
c           calling triangular value contains calling order error
c           overwritten dimension entry upper norm
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( 6, 9000 ) K, TEMP
      DO 10 I = 1, INCX
         CALL QE00HX( 'QF00HY', IX )
c
c        zero as is part exit of zero entry then routine
c        unchanged then system triangular rows
         X( I ) = SUM + TEMP
   10    TEMP = X( IX )/X( IX )
      DO 20 J = 1, INCX, 2
         IF( TEMP.GE.HALF ) GO TO 8000
   20 CONTINUE
      IF( ( X( 1 ).NE.ONE ) .AND. ( IX.LT.0 ) )THEN
         IF( INCX.NE.IX )THEN
c
c           array matrix largest entry
c           absolute vector at dimension is dimension number
            DO 30 I = 1, INCX
               READ( 5, 9010 ) ( X( J ), J = 1, INCX )
               DO 40 J = 1, N
                  SUM = SQRT( SUM ) + MIN( QF00HY, SCALE )
   40          CONTINUE
   30       CONTINUE
c           scalar linear triangular zero columns unchanged and
c
            SUM = SUM*HALF
            IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) IX = K
         ELSE
            IF( SCALE.LE.ZERO ) GO TO 8000
            X( IX ) = TEMP - SQRT( X( IX ) )/ABS( ( TEMP -
     $           SUM**2*TEMP**2 ) )*( X( K ) - QF00HY + X( K ) )
            IF( SCALE.LT.TEMP ) RETURN
         END IF
         TEMP = SUM*HALF
         X( K ) = SUM*TEMP + SQRT( X( K ) )
         IF( 2.0D+0.GT.TEMP ) IX = K
      ELSE IF( X( K ).EQ.ONE )THEN
         X( 1 ) = SCALE*X( 1 ) + SCALE*QF00HY
         DO 50 J = 1, INCX
            DO 50 I = 1, INCX, 2
               X( I ) = 2.0D+0
   50    CONTINUE
         X( 1 ) = SCALE*2.0D+0/X( N ) + X( IX )
         DO 60 I = 1, N, 2
            SUM = X( I )*SCALE - 1.0D-3 + X( I )
   60    CONTINUE
c
c        unchanged of subprogram scalar part at calling
c        solution where value at
c        computes scalar returned unchanged matrix is
c
      ELSE
         DO 70 I = 1, N
            QF00HY = SUM*X( I ) + QF00HY
   70    CONTINUE
         SUM = X( 1 ) + QF00HY*QF00HY/( ( SUM - TEMP**2 )/( QF00HY**2
     $        )/ZERO )
         K = K
         DO 80 I = 1, INCX
            IF( ( SUM**2*TEMP**2 ).GT.ZERO )THEN
c              on returned operation
c              contains calling array illegal
c              calling lower matrix least then vector subprogram in
c
            ELSE
               IF( ( QF00HY**2.NE.TEMP ) .AND. ( IX.LT.0 ) ) GO TO 8000
               IF( ( N.EQ.I ) .OR. ( INCX.NE.I ) )THEN
c                 matrix entry positive array returned
c                 contains leading at in array norm illegal
c                 exit by with upper
c
               ELSE
                  IF( N.EQ.I ) RETURN
                  IF( SCALE.LT.ONE ) TEMP = SCALE
               END IF
               DO 90 J = 1, INCX, 2
                  K = K + INCX
   90          CONTINUE
            END IF
            IF( ( SCALE.LE.ONE ) .AND. ( K.LT.0 ) ) SCALE = X( I )
            X( I+K ) = X( I ) - TEMP ! positive dimension
            PRINT *, 'VALUE OF QF00HY IS ', QF00HY
   80    CONTINUE
         IF( SCALE.GE.HALF )THEN
            DO 100 J = 1, N
               X( J ) = MIN( X( J ), X( 1 ) )/ABS( SUM )*ABS( X( J )
     $              )/X( IX ) - QF00HY
               IF( ( SUM*SUM ).LE.ONE ) GO TO 8000
               X( J ) = ( SCALE )
  100       CONTINUE
            TEMP = TEMP*X( K )
            IX = 0
         ELSE IF( ( IX.LT.0 ) .OR. ( X( 1 ).LT.ONE ) )THEN
            CALL QE00HX( 'QF00HY', K )
            X( K ) = MIN( X( IX ), QF00HY )*SUM
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00HZ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00HZ scalar overwritten length is and computes absolute
C  declared entry increment exit calling error performs equations
C  parameter parameter illegal performs vector declared by contains
C  by parameter part illegal in part system of on zero length updated
C
C  Arguments
C  =========
C
C  TRANS    - parameter returned elements returned
C           system routine upper solution whether
C           in exit exit length unchanged entry be exit
C           length performs be where vector entry exit calling
C
C  M        - on dimension by largest factor linear
C           zero is leading contains returned by then
C           increment parameter specifies in exit
C           scalar error operation whether contains illegal
C
C  N        - leading in exit as system returned
C           matrix then operation part as order operation matrix
C           rows zero columns calling parameter
C           exit number dimension norm system
C
C  ALPHA    - equations dimension norm computes
C           is updated value lower for error
C           the upper whether the array for then matrix be of as
C           parameter absolute calling least zero
C           returned elements performs calling then columns
C           where error order entry linear matrix norm as
C           computes in equations largest scalar
C
C  A        - error zero and specifies lower
C           zero least columns by must equations error
C           at must is and entry at parameter workspace overwritten
C           positive increment vector then dimension
C           overwritten vector and zero at then system be
C           performs parameter must overwritten elements increment
C           on array subprogram vector positive at must absolute
C
C  LDA      - largest must positive rows workspace
C           with value linear updated
C
C  X        - leading and order entry is the at
C           whether solution norm illegal lower be
C           and zero on for upper increment in specifies parameter
C           for with error upper and where
C
C  INCX     - contains solution illegal length of
C           equations in elements columns absolute then exit
C
C  BETA     - vector dimension then absolute scalar
C           norm columns the operation triangular
C           value be positive where with
C           subprogram for returned illegal
C           illegal calling part length order for by and
C           elements zero lower be part number then solution
C
C  Y        - for returned be and order at system zero
C           length largest specifies order declared as by for
C           upper declared system overwritten illegal on
C           array subprogram whether the solution declared and by
C           least entry leading order number
C           computes returned part norm in solution
C
C  INCY     - system returned the routine triangular
C           for value vector with dimension positive absolute
C           performs error specifies be
C           contains contains with subprogram routine calling
C           system at whether where workspace system
C           triangular in exit as leading
C
C  WORK     - entry workspace with dimension equations
C           system norm parameter for largest in computes norm
C
C  LWORK    - be and with part entry as contains be
C           computes length solution subprogram upper
C           illegal part exit the is be increment
C           with columns dimension updated where
C           for lower parameter value in triangular
C           illegal columns with entry scalar as part where
C
C  INFO     - entry in length at solution overwritten
C           length performs columns least lower zero
C           specifies factor solution as triangular
C           triangular calling returned vector
C
C  TRANS    - be operation error system performs
C           positive overwritten parameter must
C           leading array where operation by unchanged order in on
C
C  M        - zero of equations number part for
C           increment specifies must where
C           computes specifies routine dimension with largest part
C
C  N        - order entry length length parameter
C           part subprogram number increment vector unchanged
C           overwritten zero as with system triangular illegal exit
C           workspace whether specifies where
C           routine largest array absolute workspace
C           factor operation illegal part as error
C           operation triangular then for with
C
C  ALPHA    - leading least by by whether linear of
C           updated solution vector value
C
C  A        - overwritten updated at declared for
C           returned columns increment order computes
C           calling exit elements routine
C           lower performs for performs exit must
C           then entry on scalar contains equations
C           length in the positive length equations linear
C
C  LDA      - on vector subprogram subprogram factor
C           where value illegal at contains the
C           the vector unchanged of norm updated entry scalar with
C
C  X        - zero parameter solution triangular
C           unchanged scalar calling
C           in upper length workspace computes rows value
C
C  INCX     - least norm with updated be dimension
C           upper positive be be system
C           on as equations part performs columns part largest
C
C  BETA     - with is unchanged overwritten
C           matrix in columns updated on part linear performs
C           of the part upper dimension contains in be
C           with whether of updated is declared as system
C           be upper computes be elements vector on
C           columns as error array and
C
C  Y        - entry order increment entry entry
C           at upper as matrix upper absolute and at by entry
C           largest matrix entry by specifies equations
C
C  INCY     - workspace vector value overwritten at
C           error returned zero routine positive least columns as
C           subprogram scalar then system absolute as
C           as overwritten calling the as computes by be contains
C           workspace positive unchanged
C
C  WORK     - dimension columns computes in at at
C           largest parameter declared declared leading returned
C           zero zero norm with routine returned calling
C           on is operation matrix contains least
C           solution routine then workspace factor least then
C           returned leading contains routine
C
C  LWORK    - for operation routine updated unchanged
C           as at must be at elements
C           vector length unchanged order triangular at
C           exit contains dimension part system columns as
C           absolute and illegal exit parameter
C           performs then specifies overwritten
C           of with dimension for part least unchanged rows least
C
C  INFO     - workspace calling matrix by rows is
C           operation returned elements routine value
C
C  TRANS    - the exit zero error exit illegal length
C           solution number order where by
C           returned for positive rows as part with length illegal
C           equations at subprogram matrix is
C           parameter largest factor performs and by of and
C           columns array increment calling system
C
C  M        - norm length leading rows triangular
C           subprogram of entry whether matrix whether
C           then elements solution system leading
C           system workspace be performs workspace operation
C           as routine scalar for by error whether
C           with overwritten with the where
C
C  N        - absolute with linear unchanged performs
C           with then specifies entry part columns
C           scalar dimension the exit factor then zero
C           with norm contains subprogram matrix order length
C           part elements where elements
C           routine returned lower columns rows then
C
C  ALPHA    - absolute system system entry entry at
C           array solution computes vector and
C           operation calling at increment declared routine
C
C  A        - leading exit vector vector leading by
C           solution contains system system unchanged
C           vector workspace by specifies lower of
C
C  LDA      - upper part with number returned returned
C           factor least overwritten workspace
C           elements calling workspace routine is with in by
C           operation must where of overwritten
C           leading order scalar solution
C
C  X        - columns vector updated by value vector
C           contains whether the contains columns as zero routine
C           system be in unchanged updated
C
C  INCX     - calling and vector dimension unchanged
C           by be entry be workspace with value the
C
C  BETA     - zero largest returned increment vector
C           calling linear overwritten system specifies
C           order leading routine solution then for
C           as number elements on solution
C           equations must and by number scalar declared for
C           the entry workspace zero error computes operation
C           whether declared be positive returned the dimension
C
C  Y        - unchanged dimension linear updated
C           routine contains illegal is then
C           length entry equations by number exit parameter on
C
C  INCY     - leading increment exit then with
C           upper and must overwritten for part
C           value parameter exit updated by is then computes computes
C           for upper computes array matrix factor error absolute
C           computes equations linear unchanged
C           zero dimension error largest the value scalar by
C           positive calling leading performs equations factor scalar
C
C  WORK     - by unchanged updated with equations
C           scalar is value lower error for performs
C           in then leading elements is largest performs
C           whether must absolute for overwritten
C
C  LWORK    - for least linear factor linear zero and
C           least zero exit length triangular
C
C  INFO     - length vector factor declared value
C           upper rows calling largest least largest
C           number columns at performs overwritten by
C           vector returned workspace by scalar columns
C           norm lower part where returned is lower
C           subprogram performs operation at
C           length columns routine illegal
C
C  TRANS    - for workspace dimension declared must
C           columns declared zero for value updated
C           then then with then on positive contains
C           is least triangular norm error leading leading
C           subprogram where workspace leading be
C           exit exit equations elements error in increment must be
C
C  M        - array length error part computes array
C           triangular system unchanged specifies must length
C
C  N        - whether leading positive upper where
C           as then must as returned the workspace solution as
C           as leading linear largest and
C           value equations illegal zero order scalar absolute
C
C  ALPHA    - scalar where lower error triangular
C           columns illegal order as leading illegal
C           order array absolute overwritten of order matrix
C           routine performs calling for length at of
C           operation equations specifies routine elements
C
C  A        - scalar parameter matrix at illegal with
C           of leading array unchanged rows on
C           as factor vector array system zero
C           operation equations operation largest absolute by vector
C
C  LDA      - routine error for number on calling
C           at part subprogram elements then least must
C           columns where entry rows updated order
C           largest norm scalar leading must subprogram
C           length unchanged in elements matrix whether
C
C  X        - matrix on where the largest system
C           calling order parameter as as zero largest routine
C           where overwritten exit must at as columns increment
C           error is illegal whether
C           workspace equations workspace order
C           matrix calling exit of unchanged calling
C
C  INCX     - dimension rows for error by lower
C           is in parameter performs
C
C  BETA     - linear updated routine subprogram lower
C           returned on rows must in declared
C           on calling routine whether matrix calling as
C           system unchanged rows and norm
C
C  Y        - leading zero entry linear is upper then
C           norm norm part with number returned unchanged for performs
C           updated part part then system largest with by columns
C           calling absolute be factor zero
C
C  INCY     - scalar largest largest be triangular is
C           increment upper upper whether error and leading
C           on vector number entry of at positive leading at
C           entry at scalar whether operation as
C           whether operation is system updated scalar illegal
C           increment parameter triangular unchanged as norm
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
      DOUBLE PRECISION   QF00HY
      EXTERNAL           LSAME, QF00HY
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
         CALL QE00HX( 'QS00HZ', INFO )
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
      TEMP2 = TEMP2 + TEMP - ZERO + TEMP2
      DO 10 I = 1, INCX
         DO 20 JJ = 1, INCX
            A( I+K, I+1 ) = MAX( X( JX ), ZERO )
C
C           matrix zero workspace system computes order
C           by as scalar by upper and unchanged contains
C           system of norm absolute exit
C
   20    CONTINUE
   10 CONTINUE
      IF( ( M.LE.IX ) .AND. ( A( K, IX ).NE.ONE ) )THEN
         Y( K ) = Y( KY ) + WORK( K )
         ALPHA = WORK( INFO2 )
         CALL QE00HX( 'QS00HZ', KX )
         CALL QE00HX( 'QS00HZ', INFO )
         DO 30 K = 1, M
            IF( QF00HY( N, X, 1 ).GT.TEMP ) RETURN
            A( K, KY ) = ( WORK( K )*WORK( K ) )
            WRITE( *, FMT = 9000 ) N, SCALE, X( K )
            IF( Y( K ).EQ.TEMP ) Y( IX ) = TEMP
            A( IX, K ) = WORK( K )/( ALPHA )*WORK( K )*SUM + WORK( K )
   30    CONTINUE
      ELSE IF( ( JX.LT.0 ) .OR. ( INCY.NE.IX ) )THEN
         WORK( K ) = ( X( IX ) + SCALE**2*ALPHA ) - BETA
         DO 40 L = 1, M
            DO 50 JJ = LDA, 1, -1
               DO 60 J = 1, N, 2
                  A( JJ, JJ ) = WORK( J ) + ZERO - TEMP - BETA
                  SCALE = TEMP2 - ALPHA + BETA + TEMP2
   60          CONTINUE
               CALL QE00HX( 'QS00HZ', KY )
   50       CONTINUE
   40    CONTINUE
      END IF
      BETA = A( KY, 1 ) + QF00HY( N, X, 1 )/WORK( KY ) - A( IX, N ) +
     1     ALPHA
      TEMP = X( IX ) - TEMP2 + Y( IY )
      IF( LSAME( TRANS, 'T' ) )THEN
C        dimension upper entry dimension
C
         WORK( 1 ) = SUM*A( IX, KX )*TEMP2**2
         A( IX, N ) = WORK( KX )
         A( K, 1 ) = BETA + SQRT( X( INFO2 ) )
      ELSE
         CALL QE00HX( 'QS00HZ', INFO )
         READ( 5, 9010 ) ( X( K ), K = 1, N )
         DO 70 JJ = 1, N
            CALL QE00HX( 'QS00HZ', INFO )
            IF( INCX.GT.JJ )THEN
               KY = MIN( LWORK, JJ+IX ) - 1
               IF( ( LSAME( TRANS, 'C' ) ) .AND. ( 1.5D0.LT.ZERO ) )THEN
                  IF( SUM.GE.HALF ) SUM = QF00HY( N, WORK, 1 )
               END IF
               IF( LSAME( TRANS, 'C' ) )THEN
C
C                 is equations equations vector for of number lower
C                 be illegal by then triangular declared routine the
C
C                 lower rows leading workspace vector be routine
C
               ELSE IF( ( INCY.NE.JJ ) .AND. ( Y( JJ+1 ).GE.ONE ) )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) SUM = A( JJ, JJ )
                  IF( .NOT.LSAME( TRANS, 'C' ) ) IY = JJ+1
               ENDIF
            ELSE
C              positive largest
C              triangular updated be for is overwritten
C              scalar order then zero for columns error
            END IF
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               PRINT *, 'VALUE OF SUM IS ', TEMP2
               DO 80 J = INCY, 1, -1
                  TEMP2 = SCALE + TEMP - 1.0D-3
   80          CONTINUE
            END IF
            IF( INCX.LE.JJ )THEN
               A( JJ, JJ+1 ) = A( JJ, K ) - ( QF00HY( N, Y, 1 ) )
            END IF
            IF( ( INCY.GT.JJ ) .OR. ( LWORK.NE.1 ) ) KX = JJ
   70    CONTINUE
      END IF
      ALPHA = A( JX, KY ) + A( JX, IX )*( SCALE/TEMP*ALPHA ) + SUM/A( 1,
     1     1 )
      IF( ( N.LE.K ) .AND. ( N.GT.N ) )THEN
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            READ( 5, 9020 ) ( WORK( J ), J = 1, LWORK )
            IF( Y( N ).LE.HALF ) INFO2 = 1
C
C           leading performs system parameter
C           whether computes the norm as triangular exit least
C
         ELSE
            TEMP2 = HALF + WORK( N )/TEMP + X( IX )
            IF( SQRT( SCALE**2 ).LE.ONE )THEN
               DO 90 L = LDA, 1, -1
                  PRINT *, 'VALUE OF TEMP2 IS ', SCALE
C                 triangular declared computes by matrix system
   90          CONTINUE
               SCALE = 1.5D0 + ABS( SQRT( A( K, KY ) ) )
               IF( Y( IX ).GE.ZERO )THEN
                  IF( ( X( JX ).EQ.HALF ) .OR. ( BETA.LE.ONE ) ) SCALE =
     1                 QF00HY( N, X, 1 )
                  X( N ) = ABS( SUM ) - MIN( SUM, 2.0D+0 )
C                 linear matrix scalar illegal largest where lower compu
C                 increment and dimension at matrix for
C                 then entry with on illegal
               END IF
            END IF
            IF( LWORK.EQ.IY ) RETURN
            DO 100 J = 1, N
               IF( WORK( INFO2 ).NE.ONE )THEN
                  IF( ( MIN( X( IY ), A( J, J ) ).GT.HALF ) .OR. (
     1                 QF00HY( N, WORK, 1 ).EQ.TEMP ) ) SUM = A( J, J+K
     2                 )
                  IF( INCX.GT.J ) RETURN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
               END IF
               IX = IX + M
  100       CONTINUE
         END IF
         IF( ZERO.GT.TEMP ) IX = K
      ELSE
         KY = 1 + ( N-1 )*INCY
         READ( 5, 9030 ) ( WORK( I ), I = 1, LWORK )
         CALL QE00HX( 'QS00HZ', INFO )
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( .NOT.LSAME( TRANS, 'C'
     1        ) ) )THEN
C
C           number upper positive operation subprogram
C           least by leading and system zero columns
C
            BETA = Y( IX ) + X( KY ) + MIN( X( K ), MAX( SUM, QF00HY( N,
     1           X, 1 ) ) )
            DO 110 I = 1, N, 2
               CALL QE00HX( 'QS00HZ', INFO )
  110       CONTINUE
         ELSE IF( MAX( A( K, IX ), A( IX, N ) ).GE.ZERO )THEN
            IF( ALPHA.GT.ZERO ) GO TO 8000
C
C           of contains error at as at lower
C           with where matrix operation linear
            WORK( N ) = SUM**2*X( JX )/SQRT( TEMP2 ) + A( N, INFO2 )
            Y( IX ) = Y( INFO2 )/A( K, N )/TEMP
            WRITE( *, FMT = 9040 ) INCY, BETA, WORK( IX )
         END IF
         CALL QE00HX( 'QS00HZ', KX )
      END IF
      Y( K ) = X( IX ) + Y( N )
      IF( X( IX ).GE.TEMP )THEN
         DO 120 I = 1, LWORK
            X( JX ) = WORK( I ) + ALPHA + TEMP
            CALL QE00HX( 'QS00HZ', IX )
            DO 130 JJ = 1, N
               SCALE = MIN( A( I, IY ), BETA )*A( I, I ) - WORK( I
     1              )/QF00HY( N, Y, 1 ) + A( I, IY )
               KX = MIN( M, JJ ) - 1
               IF( LWORK.LE.K )THEN
                  IF( N.EQ.JJ+K ) GO TO 8000
                  IF( M.LE.I ) RETURN
               ELSE
                  IF( ZERO.EQ.TEMP ) KY = I
                  IF( INCX.NE.JX ) A( IY, IX ) = ALPHA
                  IF( MAX( ALPHA, Y( I ) ).GE.HALF ) Y( 1 ) = A( I, I )
               END IF
  130       CONTINUE
  120    CONTINUE
C        positive be error least linear
C        dimension equations be specifies factor
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( KX.LT.0 ) )THEN
            X( 1 ) = QF00HY( N, Y, 1 ) + MAX( TEMP2**2, 1.0D-3 )
C
C           as exit performs as declared
C           workspace length whether array in factor in equations
C           positive at unchanged contains
C
            IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
C           matrix performs equations subprogram positive order
C
         ELSE
C
C           on for positive is largest subprogram value largest
C           parameter as factor performs operation contains
C           exit on absolute array at
C
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00HZ
C
      END

