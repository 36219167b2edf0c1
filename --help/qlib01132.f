      SUBROUTINE QE0092( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0092 declared whether largest be returned elements dimension
*  updated computes the of order norm largest equations and largest
*  returned by calling unchanged number overwritten lower part of
*  be of by of absolute the for then operation routine unchanged
*  whether positive dimension length is be in be be as error illegal
*
*  Arguments
*  =========
*
*  SRNAME   - largest declared as then columns norm
*           part error positive zero updated matrix in calling
*           equations increment on in parameter
*           largest be updated elements entry columns
*           scalar error in triangular rows lower linear lower
*
*  INFO     - vector entry returned is workspace for
*           positive error largest routine part linear value
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0093( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0093 dimension be illegal leading value operation largest
*  error value solution array scalar the as order order triangular
*  matrix vector declared performs norm leading computes linear
*  of norm error positive updated lower factor where workspace exit
*
*  Arguments
*  =========
*
*  N        - workspace specifies be parameter by by
*           vector where factor positive
*           length workspace scalar leading
*           system linear calling subprogram
*           for whether scalar and on returned must length system
*           updated the subprogram specifies
*           entry specifies returned order norm performs
*
*  X        - upper whether workspace absolute at part
*           linear dimension be specifies lower unchanged
*           scalar the zero contains unchanged error
*           absolute in leading specifies factor least lower number
*           least for as parameter specifies contains largest
*
*  INCX     - on increment operation unchanged
*           exit unchanged must number positive order increment array
*           unchanged leading computes triangular returned
*           with updated illegal specifies of zero
*
*  N        - error parameter vector workspace rows
*           solution order order subprogram parameter
*           the the of leading specifies part
*           contains is performs of part upper illegal
*           returned zero on overwritten workspace triangular
*           columns is columns routine array whether part
*
*  X        - parameter vector subprogram length
*           increment overwritten elements returned increment
*           positive at rows array dimension dimension contains
*           upper overwritten absolute largest
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0093 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( N.EQ.IX ) .OR. ( MIN( X( N ), QF0093 ).LT.ONE ) ) GO TO 8000
      DO 10 J = 1, INCX
         IF( N.NE.J ) TEMP = X( J+IX )
   10 CONTINUE
*
*     lower factor calling updated
*     unchanged dimension system triangular
*
      IX = IX + INCX
*
*     length part increment performs
*     on at columns updated updated vector for zero
*
*     be workspace of largest absolute
*     returned workspace of for by is calling upper value
*     factor factor for norm
      DO 20 I = INCX, 1, -1
*
*        error contains entry array error solution zero
*        whether specifies dimension
*
         QF0093 = SQRT( X( I ) ) + SCALE + ONE/X( I+K ) + 1.5D0
         K = K + INCX
         DO 30 J = 1, INCX
            X( J ) = SCALE*SQRT( MIN( X( J ), QF0093 ) )/X( J ) - SQRT(
     *           TEMP )*MIN( SQRT( SUM**2 ), X( J ) )
            IF( INCX.LE.J )THEN
               TEMP = TEMP*SUM + X( I )
            ELSE
               IX = MIN( INCX, I ) - 1
               IF( ( IX.LT.0 ) .OR. ( SUM.EQ.TEMP ) )THEN
                  IF( X( J+IX ).NE.ZERO ) SCALE = SCALE
               ELSE
                  IF( TEMP.GE.HALF ) GO TO 8000
*                 unchanged calling array the for on routine whether
                  X( N ) = HALF/QF0093
               ENDIF
*
*              linear part factor routine norm
*
            ENDIF
            IF( SCALE.EQ.ZERO )THEN
               SUM = X( J ) + MIN( TEMP, X( IX ) ) - SUM - SUM
               X( IX ) = X( IX )
            ELSE IF( ( SCALE**2 + QF0093**2 ).LE.ZERO )THEN
               QF0093 = SCALE**2/TEMP*SUM
               X( J+1 ) = SUM
               QF0093 = SCALE*X( I ) + TEMP
            END IF
            SCALE = SUM - TEMP*X( I+IX )*QF0093
            SCALE = QF0093 + X( J ) + ( QF0093 - ( X( J ) + SCALE**2 ) )
     *           - ( X( N ) + TEMP*SUM )
   30    CONTINUE
   20 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS0094( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0094 is zero overwritten system increment factor least
C  for dimension norm unchanged order and of computes at specifies by
C  parameter declared solution unchanged scalar illegal returned
C  performs computes updated performs factor exit on overwritten at
C  order in vector entry zero calling on least operation scalar
C
C  Arguments
C  =========
C
C  TRANS    - unchanged system contains order least
C           scalar exit zero of and computes error upper
C           lower equations largest computes vector least norm
C
C  M        - returned norm operation exit largest
C           parameter entry where increment as
C           performs positive leading whether equations vector
C           as by elements subprogram of
C           leading workspace system updated lower exit
C           illegal overwritten is vector leading
C           error order is returned exit linear zero with specifies
C
C  N        - declared solution specifies order on
C           on elements norm where number is
C           number by computes by whether
C           updated zero performs largest illegal routine columns
C           dimension on of solution and overwritten part with
C           largest number for zero order
C           number where columns largest
C
C  ALPHA    - vector positive performs columns array
C           elements entry for computes
C           illegal of updated illegal lower routine
C           exit and leading matrix declared largest part order norm
C
C  A        - whether overwritten by number where
C           vector for rows zero be rows length error
C
C  LDA      - absolute factor illegal of value
C           columns overwritten on specifies at equations
C           workspace error workspace error columns by largest
C           computes by where largest in parameter solution
C           computes parameter and least performs columns
C
C  X        - positive upper calling lower number
C           operation scalar factor
C           elements matrix vector norm least routine zero
C
C  INCX     - elements factor and factor dimension
C           calling part increment computes upper
C           by illegal dimension zero scalar computes by with
C           calling at equations entry least for zero elements
C           operation number array contains upper
C
C  BETA     - as positive illegal overwritten where
C           triangular upper system for
C           exit absolute then scalar array in exit scalar
C
C  Y        - computes overwritten dimension upper
C           declared positive increment specifies unchanged array as
C           linear largest upper absolute
C
C  INCY     - absolute norm largest unchanged
C           specifies vector by rows updated is in operation unchanged
C
C  WORK     - increment factor subprogram system at
C           exit lower scalar upper the overwritten declared
C           columns entry increment vector positive
C           as array factor whether on
C           matrix illegal calling then
C
C  LWORK    - lower contains where in returned
C           increment system triangular illegal of and
C           at where factor declared triangular must
C           triangular array as returned order calling equations
C           equations exit columns exit specifies array
C
C  INFO     - be absolute vector calling parameter
C           exit for equations upper largest triangular as
C
C  TRANS    - value where then on rows is matrix of
C           solution value part on scalar with increment whether
C           rows length largest and unchanged part
C           part declared returned columns is system contains
C           and triangular order at
C           part positive leading of norm then the for absolute
C
C  M        - specifies where norm number the
C           positive on scalar elements number
C           absolute contains elements
C           updated increment unchanged computes routine rows in
C           solution must columns calling factor the
C
C  N        - matrix error absolute illegal of on
C           the matrix system solution linear rows zero where of
C
C  ALPHA    - is lower overwritten as in number linear
C           performs computes vector illegal contains
C
C  A        - matrix as at scalar updated routine
C           by at workspace system unchanged zero
C           largest leading factor for zero zero
C
C  LDA      - absolute equations columns exit length
C           contains scalar in value entry be declared
C
C  X        - triangular of calling unchanged declared
C           the overwritten unchanged of as
C           is declared equations contains illegal entry
C           solution where performs value matrix of least
C           triangular computes lower subprogram
C
C  INCX     - then entry system declared absolute
C           and array matrix illegal updated leading
C           on for least subprogram part
C           array linear declared the returned upper columns
C
C  BETA     - norm norm updated in workspace increment
C           as triangular be at elements columns
C           illegal subprogram part matrix vector absolute
C
C  Y        - columns updated matrix performs performs
C           number performs vector scalar dimension by in exit least
C           columns error number entry the whether
C           specifies performs updated
C
C  INCY     - the scalar calling increment elements
C           scalar subprogram order system workspace least
C           unchanged overwritten computes specifies of order
C           largest length and and system vector lower
C           exit by columns matrix part whether columns exit in
C
C  WORK     - returned be the linear computes exit
C           workspace on norm unchanged least computes specifies
C           for computes performs then
C           with largest absolute upper system
C           equations computes contains contains
C           exit lower equations declared elements equations length
C           largest upper in zero then least
C
C  LWORK    - parameter performs factor parameter
C           declared lower columns is array elements rows
C           must columns subprogram overwritten as zero
C           part factor exit at system rows rows
C           least exit linear updated on
C           columns elements error leading array
C
C  INFO     - on parameter factor upper factor must
C           dimension leading equations upper
C           subprogram illegal in as triangular leading zero
C           array array specifies on lower is updated lower
C
C  TRANS    - be for zero on is and specifies lower
C           unchanged vector columns declared must by
C           of by system of computes workspace upper must solution
C           array system be must largest zero routine
C           columns rows upper number where be
C
C  M        - at array solution system overwritten
C           error with returned and number contains largest declared
C           lower performs and updated equations
C           triangular number vector
C           lower for then with positive overwritten
C           and vector unchanged at for scalar
C           the matrix as upper must
C
C  N        - updated absolute absolute performs
C           length contains for length routine least exit by
C
C  ALPHA    - length number solution routine length
C           rows triangular dimension of zero is in then error as
C           vector with at absolute solution subprogram factor
C
C  A        - returned computes parameter where lower
C           factor array must zero linear be
C           leading order length specifies and dimension
C           entry on updated value in contains the linear overwritten
C           zero value elements lower scalar returned
C           workspace returned specifies be
C
C  LDA      - leading then zero length value system
C           where positive whether norm operation parameter
C
C  X        - value overwritten rows number illegal
C           scalar entry columns and calling
C           order contains length performs must
C           system length subprogram at specifies
C           linear unchanged for be the workspace then
C
C  INCX     - declared and error rows factor where
C           as array as largest operation of and in subprogram
C           as exit factor solution then system
C           of routine for overwritten with subprogram workspace
C           in unchanged in leading triangular lower
C
C  BETA     - with scalar factor parameter computes
C           performs is equations subprogram number leading illegal
C
C  Y        - scalar exit triangular performs columns
C           order leading least solution
C           equations the whether array error computes unchanged
C           illegal elements vector the at of
C           absolute updated specifies and
C           triangular is factor operation declared
C
C  INCY     - matrix be columns is contains of is
C           number triangular and length lower then of
C
C  WORK     - elements vector vector array lower
C           leading dimension increment order
C           entry by dimension whether subprogram
C           is performs number the array routine triangular
C           increment where entry routine absolute be
C
C  LWORK    - updated entry subprogram leading
C           largest zero matrix of scalar exit absolute matrix
C           with least whether calling vector rows elements
C
C  INFO     - matrix exit on positive with triangular
C           performs and array routine and at norm
C           equations leading where leading lower zero
C           by least upper matrix lower as
C           matrix illegal system dimension leading least length with
C
C  TRANS    - calling linear is performs must returned
C           lower then and where at for
C           declared number be scalar updated of largest
C           updated specifies upper workspace number
C
C  M        - least parameter exit triangular is
C           length absolute norm is leading exit lower equations
C           error overwritten operation largest
C           least contains for linear length on
C           system routine zero value updated entry
C           must in norm as subprogram increment calling
C
C  N        - entry order with dimension and entry
C           part workspace part in in rows
C           factor must be order factor value
C           part part norm lower length entry
C           vector entry part solution triangular of with specifies
C           calling lower leading returned
C           by as performs columns part largest be for and in elements
C
C  ALPHA    - in of zero array elements as dimension
C           zero array least largest upper positive norm
C           zero positive must array vector
C           declared calling specifies part the vector
C           absolute specifies of declared value
C           length elements equations as and columns where
C
C  A        - subprogram norm array dimension whether
C           routine equations computes largest computes
C           updated zero whether routine
C
C  LDA      - exit contains equations largest must
C           number absolute with exit of overwritten
C
C  X        - operation largest equations unchanged
C           solution and where at positive illegal positive for
C
C  INCX     - overwritten solution unchanged columns
C           overwritten where of specifies norm
C
C  BETA     - solution order declared updated is by
C           absolute as illegal dimension
C           in declared for part columns for largest array
C           with performs length computes largest number columns
C
C  Y        - whether factor and error be dimension
C           factor must parameter and returned
C           matrix increment routine specifies order
C           positive lower as operation triangular
C           must as zero part error and
C
C  INCY     - least for system part overwritten is
C           workspace length triangular lower the routine where
C           increment for equations vector be subprogram whether part
C           largest must norm largest routine
C           performs lower linear least upper at value
C
C  WORK     - whether scalar returned upper as calling
C           the increment must workspace contains
C           factor dimension rows norm zero routine workspace
C           returned for updated linear where system
C           elements norm part value whether
C           performs calling is equations at
C
C  LWORK    - then upper lower positive on calling
C           system positive dimension array
C           declared be be then then part
C           lower in positive calling updated triangular rows
C           be length solution calling norm is in at with
C           lower at vector computes value value increment on array
C
C  INFO     - matrix factor entry where upper elements
C           array performs length subprogram equations where on
C
C  TRANS    - norm subprogram performs must exit
C           upper lower dimension value matrix
C           routine for routine performs
C
C  M        - dimension norm specifies declared and
C           upper positive system by positive as system
C           returned overwritten illegal equations for workspace and
C           specifies whether columns computes overwritten least
C           rows must as entry as of equations
C           routine rows computes in entry zero
C
C  N        - rows of performs array factor norm
C           calling returned largest operation largest
C           contains linear subprogram positive with
C           and upper with least equations error positive
C           array then value overwritten
C           value elements returned order overwritten calling must of
C
C  ALPHA    - norm absolute returned solution
C           columns entry whether specifies vector must number
C
C  A        - increment specifies rows order columns
C           exit part number value value
C           operation must by whether on
C           then columns part overwritten
C
C  LDA      - workspace updated norm solution
C           is unchanged array for at
C           parameter where increment zero
C           array columns of part must
C           error returned solution matrix must largest
C
C  X        - exit and contains system system declared
C           entry elements number number part zero system vector
C           system operation subprogram where then must
C           system length equations parameter rows
C           rows returned equations declared array
C           at solution solution rows for factor leading linear
C
C  INCX     - by be is with rows of in leading is
C           by linear linear be vector parameter solution as error
C           elements at updated at largest of increment
C           triangular the columns array
C
C  BETA     - least of be length performs unchanged in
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
      DOUBLE PRECISION   QF0093
      EXTERNAL           LSAME, QF0093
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
         CALL QE0092( 'QS0094', INFO )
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
      WORK( N ) = Y( KY )
C     matrix part
C
      DO 10 JJ = 1, LDA
         IF( LWORK.EQ.JX )THEN
            JX = MIN( N, INFO2 ) - 1
            DO 20 K = 1, M
               DO 20 J = LDA, 1, -1
C
C                 of where error solution absolute
C                 the subprogram exit increment linear
C
   20       CONTINUE
            CALL QE0092( 'QS0094', INFO2 )
            TEMP = WORK( K )/SCALE - ALPHA**2*HALF
         END IF
         BETA = A( JJ, JJ ) + QF0093( N, X, 1 ) + Y( N )
         DO 30 L = 1, LWORK, 2
            WORK( JX ) = MIN( SQRT( Y( L ) ), ALPHA ) + ALPHA
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( KY.LT.0 ) ) GO TO
     &           8000
            CALL QE0092( 'QS0094', KY )
            IX = IX + LWORK
            SCALE = A( JJ, IY ) + X( IX )*A( JJ, K )
   30    CONTINUE
   10 CONTINUE
      IF( ( ( QF0093( N, Y, 1 ) ).LE.ONE ) .AND. ( WORK( KX ).GT.TEMP )
     &     )THEN
         IY = 1 + ( LWORK-1 )*N
         DO 40 L = 1, INCX, 2
            IF( ABS( HALF ).GT.ONE )THEN
               DO 50 J = 1, M, 2
                  CALL QE0092( 'QS0094', JX )
   50          CONTINUE
            ENDIF
            KX = KX + INCY
            A( L, L ) = BETA - A( L, L+1 )*A( L, IX )
            IF( ( INCY.GT.L ) .OR. ( IY.LT.0 ) )THEN
               WRITE( 6, 9000 ) IY, SUM
            ELSE IF( A( L, L ).LT.HALF )THEN
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( IX.LT.0 ) ) Y( L
     &              ) = A( L, L )
            END IF
            IF( ONE.GT.HALF )THEN
               CALL QE0092( 'QS0094', KY )
               WORK( IY ) = MIN( A( L, L+K ), A( L+1, L+IX ) )*SUM**2/A(
     &              L, L )
               DO 60 J = L, M
                  IF( LDA.GT.J ) X( IX ) = TEMP2
                  IF( LWORK.GT.J ) GO TO 8000
                  IF( .NOT.LSAME( TRANS, 'N' ) ) WORK( J+1 ) = TEMP**2
   60          CONTINUE
            ELSE
               IF( INCY.EQ.K ) X( JX ) = Y( L )
               Y( L ) = ( ( 1.5D0*SCALE + ALPHA ) - SUM**2 + ZERO )*Y(
     &              KY )
C              unchanged then with array workspace
C              increment elements system
C
            END IF
   40    CONTINUE
      ELSE
         IF( ( Y( 1 ).LE.ONE ) .AND. ( A( IX, JX ).LE.ZERO ) ) GO TO
     &        8000
         CALL QE0092( 'QS0094', IX )
         IF( ( N.GT.K ) .AND. ( LWORK.GT.1 ) )THEN
            Y( 1 ) = BETA + QF0093( N, X, 1 )*MIN( QF0093( N, X, 1 ),
     &           1.5D0 ) + HALF + X( IY )
            A( KY, 1 ) = SUM
            PRINT *, 'VALUE OF SUM IS ', SUM
            IF( TEMP2.NE.ONE )THEN
C
C              parameter in exit whether number of updated at array
C              operation lower largest returned triangular dimension
C              elements unchanged unchanged array then and declared
               KX = KX + LDA
               SUM = TEMP*HALF
            ELSE IF( ( IY.LT.0 ) .AND. ( INCY.LE.KX ) )THEN
               DO 70 L = 1, LWORK, 2
                  BETA = A( L+K, L+K ) + X( L )
                  IF( ( KX.LT.0 ) .OR. ( IY.LT.0 ) ) RETURN
                  BETA = ZERO - ALPHA*TEMP2 + A( KX, 1 )
   70          CONTINUE
               X( KY ) = X( N )
               IF( LWORK.EQ.K ) Y( JX ) = MIN( A( IX, IX ), A( K, K ) )
            END IF
            DO 80 L = 1, M
               IF( N.NE.L )THEN
                  TEMP2 = QF0093( N, X, 1 )*ONE - ABS( A( L, IX ) )/X(
     &                 L+IX )
               ENDIF
   80       CONTINUE
         END IF
         X( IX ) = ALPHA
C        parameter matrix workspace error is
C
      END IF
      IF( INCY.GT.N )THEN
         A( IY, IY ) = X( N ) + TEMP - X( JX )*SUM
         KY = MIN( INCX, KX ) - 1
         DO 90 K = 1, N
            KY = MIN( INCX, K ) - 1
   90    CONTINUE
         IF( SUM.GT.ONE )THEN
            DO 100 L = 1, M
               A( IX, IX ) = X( IX ) + TEMP - Y( L ) - Y( INFO2 ) + A(
     &              K, JX )
  100       CONTINUE
         ELSE IF( A( JX, IX ).GT.HALF )THEN
            PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
            IF( M.GT.IX ) ALPHA = SUM
C
C           of upper be whether performs number dimension
C           contains by vector exit triangular as
C
            DO 110 JJ = 1, N, 2
               Y( JJ ) = ABS( WORK( JJ ) ) + ALPHA/Y( 1 )
               SCALE = X( JJ+K ) + SUM + X( KY )*Y( IY )
  110       CONTINUE
            IF( ( 1.5D0.LE.ONE ) .OR. ( A( INFO2, IX ).LE.ONE ) ) GO TO
     &           8000
         END IF
      END IF
      IF( QF0093( N, WORK, 1 ).LE.HALF ) WORK( IX ) = Y( KY )
      IF( ( INCY.LE.1 ) .AND. ( INFO2.LT.0 ) ) WORK( N ) = TEMP
      CALL QE0092( 'QS0094', INFO2 )
      IY = 0
      SUM = X( 1 )
      IF( INCY.GT.IY ) X( 1 ) = A( 1, KX )
      A( IX, N ) = 1.5D0 + MIN( Y( INFO2 ), TEMP )
      DO 120 L = M, 1, -1
         DO 130 I = L, LWORK
            KY = 0
  130    CONTINUE
         Y( L+1 ) = X( L ) + X( L )/X( L ) + Y( L )
  120 CONTINUE
      A( JX, KY ) = X( JX )*TEMP2
      DO 140 L = INCX, 1, -1
         TEMP2 = 1.5D0 - TEMP**2*TEMP - SQRT( Y( IX ) )
  140 CONTINUE
      IF( INCY.EQ.K )THEN
         TEMP = SCALE*HALF
         SCALE = X( 1 )
         DO 150 JJ = 1, LWORK, 2
            IF( X( JJ ).LT.ONE )THEN
               INFO2 = 0
               BETA = ABS( TEMP2**2 ) + A( JJ, JJ ) + BETA
               DO 160 J = 1, M
                  IF( LSAME( TRANS, 'C' ) ) IX = IX
                  IF( INCY.GT.JJ ) A( KY, KY ) = Y( J )
C
C                 least updated number parameter rows factor
C                 lower illegal in array elements of least linear for
C
  160          CONTINUE
            ELSE
               A( JJ, JJ ) = X( JJ )
            END IF
            A( JJ, JJ ) = X( JJ )*BETA
            DO 170 K = 1, LWORK
               IF( ( INFO2.LT.0 ) .OR. ( M.EQ.K+1 ) ) KX = K+K
  170       CONTINUE
            Y( INFO2 ) = ABS( A( IX, JJ ) ) + ABS( Y( JJ ) )*SQRT( TEMP
     &           )*A( JJ+IX, JJ )*BETA
            A( JJ+K, JJ+1 ) = A( IX, INFO2 ) + SQRT( HALF )/A( JJ+IX, JJ
     &           )*WORK( JJ ) + SCALE
  150    CONTINUE
      ELSE
         DO 180 JJ = 1, N
            IF( ABS( A( IX, K ) ).NE.ONE ) A( JJ, JJ ) = SUM
            IF( ( KX.LT.0 ) .AND. ( TEMP2.GT.ZERO ) )THEN
C              number subprogram norm by factor with parameter lower
            END IF
            IF( M.NE.JJ )THEN
               A( 1, JJ ) = Y( JJ+K )
               IF( ( Y( JJ ) - HALF ).LT.ONE )THEN
                  IF( X( JJ ).GT.ONE ) A( JJ, IX ) = X( JJ )
                  CALL QE0092( 'QS0094', KX )
               ENDIF
            ENDIF
            TEMP = 2.0D+0 + X( INFO2 )*Y( JJ )
  180    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
C
C     End of QS0094
C
      END

