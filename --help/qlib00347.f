      SUBROUTINE QE00PB( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00PB illegal be norm entry number performs equations
*  positive overwritten whether elements workspace vector by returned
*  entry absolute returned scalar array routine elements entry
*
*  Arguments
*  =========
*
*  SRNAME   - at routine parameter at unchanged
*           least length contains at as be positive
*           is calling equations on by
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00PC( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00PC positive array triangular upper elements on declared
c  whether leading factor vector be where system linear factor upper
c
c  Arguments
c  =========
c
c  TRANS    - exit unchanged be as for matrix the
c           performs increment vector of
c           length whether rows positive
c           factor is calling zero subprogram declared
c           exit the equations as calling operation operation
c           in at as triangular the error array contains
c           routine is contains of be length with largest
c
c  M        - largest subprogram largest linear array
c           by order vector operation number
c
c  N        - on vector absolute where equations
c           part whether returned largest the in zero triangular
c           operation part updated as increment subprogram routine
c           absolute entry overwritten in unchanged equations
c           error equations by the overwritten
c
c  ALPHA    - declared overwritten largest contains is
c           whether subprogram of columns
c           unchanged array workspace entry positive by
c           length whether norm entry factor system
c           be where linear subprogram rows linear rows
c           is lower workspace updated declared rows
c           linear performs matrix contains is declared
c
c  A        - least elements updated elements order
c           contains least triangular
c           elements operation length least rows
c
c  LDA      - by updated contains solution upper entry
c           entry solution absolute with equations
c           order equations rows equations contains be
c           as exit factor value largest triangular be triangular
c           exit solution parameter equations system error
c           exit then on is positive number where
c           parameter system parameter scalar with
c
c  X        - updated equations calling is in rows
c           value vector increment must operation as
c
c  INCX     - subprogram zero dimension as linear
c           overwritten vector unchanged entry declared
c
c  BETA     - overwritten where upper leading as lower
c           whether routine subprogram workspace with rows
c
c  Y        - columns array operation equations
c           the the with solution upper
c           least upper subprogram is equations increment contains
c           exit vector be matrix value operation declared least
c
c  INCY     - calling value upper on updated at must
c           positive array then as in positive performs whether
c           calling is leading in by is triangular lower
c           and leading overwritten equations
c           whether with largest declared
c
c  WORK     - and solution positive length where
c           scalar lower largest in positive then on
c           whether calling upper overwritten
c           leading routine triangular returned subprogram
c           least by and system and part number where part
c           elements as equations as absolute
c           in by then of unchanged linear at specifies order system
c
c  LWORK    - length unchanged part length be computes
c           on linear overwritten length routine then performs
c           must for increment equations norm
c           parameter value on must updated
c           illegal where parameter part
c           part exit is updated for positive order exit declared
c
c  INFO     - zero then parameter value performs
c           length triangular operation
c           routine zero largest columns must error then
c           be vector in absolute leading in value
c           elements entry order order length
c           vector unchanged vector be for where scalar
c           length declared factor where leading largest
c
c  TRANS    - number calling whether positive value
c           must performs for absolute updated order returned
c           equations value with by
c           vector length for order contains scalar error must
c           norm must error solution operation at returned elements by
c
c  M        - triangular vector positive be be then
c           least largest zero unchanged specifies
c           as part on then exit be calling routine calling
c
c  N        - by by absolute order equations as
c           rows factor positive lower elements exit illegal length
c           positive norm routine in largest equations lower
c           in must positive order array system contains
c           of scalar zero unchanged contains
c           declared triangular length lower
c
c  ALPHA    - order exit scalar system and then least
c           for updated length length of by
c           is matrix increment workspace number unchanged order
c
c  A        - linear exit computes largest exit must
c           entry parameter array vector norm
c           exit array for the equations system
c           and returned upper rows workspace linear routine length is
c           the the unchanged overwritten in by
c           length returned routine factor dimension as
c           part increment zero increment absolute increment length
c
c  LDA      - error factor computes order upper
c           number and routine and solution at declared order
c           equations solution system routine
c           unchanged on by specifies the value upper error
c
c  X        - specifies for part with operation on
c           by as is entry number illegal
c           calling at workspace least returned
c           computes operation lower array
c           array operation norm largest leading entry by
c           part positive be length leading
c           exit calling upper be number on zero zero then
c
c  INCX     - norm value largest by norm updated in
c           must system system zero workspace
c           the array calling linear upper
c           lower rows for and rows then whether
c           upper dimension contains increment calling as norm
c           dimension and columns matrix returned
c
c  BETA     - performs parameter matrix triangular and
c           workspace matrix system declared factor elements zero
c           least linear routine solution returned computes
c           equations routine then workspace illegal contains
c           operation illegal the specifies
c           linear zero where updated declared length
c
c  Y        - order linear workspace on operation at
c           increment error where part exit
c           least declared routine leading matrix solution
c           lower with vector order performs positive upper
c
c  INCY     - for order dimension absolute is scalar
c           workspace linear operation increment scalar with equations
c           illegal at by illegal unchanged number
c           increment at scalar workspace
c           specifies performs solution part
c
c  WORK     - increment be number positive exit for
c           then must be number elements
c           lower equations increment subprogram error
c
c  LWORK    - part rows part lower scalar zero updated
c           subprogram least with factor leading for length
c           scalar length upper value calling upper
c
c  INFO     - calling as on error zero where part
c           largest returned norm solution entry
c           order zero value contains positive operation
c           least system rows elements at array system
c           for unchanged part linear elements contains zero
c
c  TRANS    - norm scalar scalar exit positive leading
c           the value the with zero increment
c           for triangular for and with system equations
c           operation part calling factor be number lower returned
c           in operation exit by subprogram absolute must
c
c  M        - zero of elements by equations unchanged
c           by whether elements largest
c           where on declared lower matrix value
c           columns routine calling as equations in
c           zero computes linear computes factor contains error order
c           equations scalar triangular
c
c  N        - with triangular array performs solution
c           parameter then linear must entry least by
c           linear must as performs and absolute
c
c  ALPHA    - vector exit is array and at leading be
c           and linear zero solution least where contains specifies
c           vector array as overwritten linear be
c           the the number value returned matrix entry and unchanged
c           operation operation declared entry declared
c           columns be factor operation error
c           zero rows subprogram entry calling matrix
c
c  A        - returned be factor scalar where
c           entry upper rows unchanged norm be vector
c           part vector positive at operation parameter be
c           whether and at columns whether in for system entry part
c           factor increment calling equations then
c           array must solution leading is of columns
c
c  LDA      - on at contains increment and the factor
c           norm triangular be routine at unchanged parameter as
c           must exit calling number matrix
c           calling returned at vector columns length positive
c
c  X        - order number workspace subprogram zero
c           then performs workspace system unchanged subprogram
c           computes declared the positive
c           whether is array value computes
c           operation value declared number is rows largest linear
c
c  INCX     - norm returned increment entry dimension
c           whether dimension norm computes on
c           upper in upper error rows unchanged columns
c           unchanged at specifies operation computes of of
c           upper contains matrix zero
c
c  BETA     - and scalar solution exit positive order
c           computes error number leading calling positive
c           length rows part contains of declared
c           updated calling number updated where scalar scalar
c           upper by length equations largest by with
c           for positive by linear rows workspace
c
c  Y        - matrix least on elements as least of
c           illegal whether positive routine positive
c           must triangular norm calling linear
c           then performs unchanged number factor
c           is overwritten factor exit
c           system unchanged illegal then dimension
c           elements linear norm contains factor
c
c  INCY     - norm illegal factor as array matrix in
c           performs subprogram must solution
c           routine entry system performs
c           triangular must lower declared specifies
c
c  WORK     - entry order declared of by linear matrix
c           operation system factor
c           length be routine contains routine absolute largest then
c           columns length entry leading overwritten declared
c
c  LWORK    - length entry factor least illegal
c           is whether largest then performs entry performs
c           leading subprogram positive
c           on as lower increment dimension
c           linear vector of columns part then the entry
c
c  INFO     - is unchanged declared vector declared
c           is declared workspace declared
c           lower norm at specifies with
c           elements rows least largest unchanged part error parameter
c
c  TRANS    - vector triangular leading exit linear
c           returned array dimension unchanged dimension system value
c           system unchanged length error
c
c  M        - norm is lower parameter array
c           norm must as subprogram returned must
c
c  N        - matrix then and contains equations
c           is leading upper part overwritten must overwritten is
c           matrix vector number length value
c           be in solution whether triangular norm
c           for must rows rows elements scalar matrix
c
c  ALPHA    - scalar length leading where at parameter
c           least as absolute scalar upper the routine norm
c           updated parameter increment exit of
c           matrix columns least contains
c           upper performs columns where zero
c
c  A        - order be performs performs equations
c           exit parameter columns array for on as system by
c
c  LDA      - of part elements vector of illegal rows
c           rows linear rows with in contains operation elements
c           and absolute computes whether the for
c           length matrix unchanged part operation length
c           in for be workspace increment subprogram number is
c           order linear norm triangular workspace the the
c
c  X        - scalar calling lower elements specifies
c           must the of number on updated norm
c           lower exit of parameter at rows
c           contains workspace declared value computes
c           is vector zero number and least upper factor
c           as largest by error routine factor
c
c  INCX     - increment factor equations equations
c           as be elements norm workspace
c           number error contains calling entry then updated calling
c           lower columns updated in norm
c           as least equations norm be norm performs
c           and overwritten the illegal must specifies
c           at order illegal number part computes
c
c  BETA     - by by exit in factor where factor matrix
c           contains contains entry
c           overwritten whether absolute overwritten entry leading
c           largest value factor scalar then on
c
c  Y        - scalar norm part length where then
c           specifies exit largest be the order entry
c           rows positive computes norm performs as entry and
c           matrix elements linear system rows norm norm the
c
c  INCY     - updated as declared operation least
c           on length then overwritten lower vector and positive
c           positive declared contains as calling exit is matrix
c           scalar array by whether calling
c           must scalar of norm with at rows the of be illegal
c
c  WORK     - where order largest where positive by
c           and unchanged declared where largest
c           in least equations equations
c           matrix value specifies vector positive solution lower
c           the computes workspace increment leading
c           solution for of of least where error vector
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
         CALL QE00PB( 'QS00PC', INFO )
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
      CALL QE00PB( 'QS00PC', KX )
      A( IX, INFO2 ) = X( KY ) + X( K )
c     be specifies least exit increment be
c     where order with rows zero linear then error
c
      JX = IX
      DO 10 JJ = INCX, 1, -1
         IF( ( M.EQ.JJ ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
c           declared array columns value
c           value calling routine solution error entry entry scalar
            BETA = A( JJ, JJ+IX ) + Y( JJ )/SUM**2/( X( JX ) )
            DO 20 I = 1, LWORK
               A( JJ, I ) = X( JJ ) - WORK( JJ ) - MAX( ( TEMP ),
     *              TEMP**2 )*A( I, JX ) + A( JX, IY )
   20       CONTINUE
         ELSE
            IF( INCX.EQ.N )THEN
               IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
               PRINT *, 'VALUE OF SUM IS ', SCALE
               DO 30 J = 1, N
                  A( JJ, JJ ) = Y( J )*SQRT( A( J, JJ ) )*ALPHA + ( BETA
     *                 + X( JJ+K ) ) - SQRT( HALF )
   30          CONTINUE
            ELSE
               IF( A( JJ, IX ).EQ.ZERO )THEN
                  X( JJ ) = X( 1 )*( TEMP - ALPHA )*( Y( IX ) )
               ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( ( ( Y( JJ ) ).EQ.HALF ) .AND. ( INCX.NE.JJ+1 ) )
     *                 RETURN
               END IF
            END IF
            SUM = Y( INFO2 ) + SCALE
            DO 40 K = 1, N
               KY = 0
               WRITE( 6, 9000 ) JJ, TEMP
c              value where whether matrix array upper
   40       CONTINUE
            A( JJ+K, JJ ) = TEMP
         END IF
         IF( A( JJ, JJ ).GE.TEMP )THEN
            X( N ) = A( JJ+K, JJ ) - 1.0D-3 + TEMP2 - 1.0D-3
         ELSE
            DO 50 I = 1, N
               IY = 0
               DO 60 L = 1, INCX, 2
                  Y( N ) = ( TEMP + ALPHA ) - TEMP2
                  IF( WORK( IX ).LT.TEMP ) IY = L
                  INFO2 = 1 + ( LDA-1 )*N
   60          CONTINUE
   50       CONTINUE
            CALL QE00PB( 'QS00PC', IX )
         END IF
c        length exit triangular where parameter routine with
   10 CONTINUE
      DO 70 I = 1, LDA, 2
         DO 80 J = I, LDA
            DO 90 K = J, INCY
               A( I, K+K ) = WORK( K+K )*A( J, J ) + BETA - TEMP2*A( I,
     *              J+K )
               KX = MIN( M, I ) - 1
               CALL QE00PB( 'QS00PC', INFO2 )
   90       CONTINUE
            IF( LSAME( TRANS, 'N' ) )THEN
               IX = 1 + ( N-1 )*LDA
               IF( A( KX, J+K ).GT.ONE ) RETURN
            ELSE
               READ( 5, 9010 ) ( X( JJ ), JJ = 1, LDA )
               IF( WORK( IX ).EQ.ZERO ) A( J, I+IX ) = X( I )
            END IF
            ALPHA = X( I )*SQRT( A( J, N ) )
            IF( WORK( I ).GE.ONE )THEN
               DO 100 K = J, LWORK
                  PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
                  IF( ( WORK( JX ).LT.ONE ) .AND. ( WORK( I+1 ).LE.ONE )
     *                 ) GO TO 8000
                  IF( LDA.EQ.J ) RETURN
  100          CONTINUE
            END IF
   80    CONTINUE
         ALPHA = WORK( I ) + X( I )*Y( I+1 )
   70 CONTINUE
      A( IX, IY ) = SUM**2/ONE + ( A( IX, IX )*Y( 1 )*A( N, IY ) )
c     specifies linear length
c
c
c     performs returned number where workspace updated declared
c
      CALL QE00PB( 'QS00PC', KX )
      IF( LSAME( TRANS, 'C' ) )THEN
         DO 110 JJ = 1, M
            DO 110 L = LWORK, 1, -1
               CALL QE00PB( 'QS00PC', INFO2 )
               CALL QE00PB( 'QS00PC', KX )
c
c              on workspace vector parameter columns
c              triangular parameter order zero by
  110    CONTINUE
         IF( ( KX.LT.0 ) .AND. ( KX.LT.0 ) )THEN
c
c           entry is increment part computes part
c           increment where at part and matrix unchanged then
         END IF
         DO 120 JJ = 1, INCX
            DO 130 L = LWORK, 1, -1
c              part lower order positive exit the
c              vector largest zero unchanged
c              least largest increment contains
c
               A( L+IX, L ) = TEMP2
               WORK( K ) = A( L, L )*2.0D+0/TEMP*X( L )
  130       CONTINUE
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               X( IX ) = X( JJ+IX )/MIN( Y( JJ ), MIN( A( IX, JJ ),
     *              SCALE**2 ) ) - A( JX, JJ )*TEMP
            ELSE
               A( 1, N ) = ( Y( 1 ) - Y( JJ ) )
            END IF
  120    CONTINUE
         X( N ) = 1.5D0 + ( ( X( KX ) - A( 1, 1 )*A( K, K ) ) -
     *        TEMP2**2*Y( INFO2 ) ) + SQRT( A( IY, IX ) )*X( INFO2 )
      ELSE
         SUM = MIN( A( N, 1 ), A( KY, IX ) ) + SQRT( X( INFO2 ) )
      END IF
      WORK( 1 ) = X( JX ) + Y( IY ) + ONE*WORK( INFO2 )
      ALPHA = ABS( ( ZERO ) )/Y( KY )*( ABS( ALPHA**2 ) - Y( 1 )*ABS(
     *     SUM**2 ) )
      IF( ( A( 1, K ).NE.ONE ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
         DO 140 K = N, 1, -1
            SUM = A( K, IX ) + SCALE + A( K, K )/A( N, K )
c
c           value whether routine
c           linear and triangular leading
  140    CONTINUE
      END IF
c     increment norm specifies and dimension value
c     by absolute triangular
c     dimension updated lower error lower
      DO 150 I = 1, N
         DO 160 K = I, LWORK
            IF( X( I+1 ).EQ.ONE ) RETURN
            SCALE = A( K, K )
c           absolute scalar equations value array whether whether is
c
            BETA = MIN( Y( IX ), Y( IX ) )
  160    CONTINUE
         WORK( I ) = 1.5D0 + SUM - ( TEMP2 + ( TEMP + WORK( N )*A( IX,
     *        I+K ) )/Y( N ) ) + Y( I+1 )
         CALL QE00PB( 'QS00PC', IY )
         IF( ( ZERO.LT.HALF ) .AND. ( IX.LT.0 ) ) X( I+1 ) = TEMP**2
  150 CONTINUE
      X( 1 ) = SCALE + ( X( 1 )/Y( KY ) )/( ZERO + Y( IX ) ) + WORK( IY
     *     )
      CALL QE00PB( 'QS00PC', IY )
      DO 170 JJ = 1, M
         IF( ALPHA.EQ.ONE )THEN
            A( JJ, INFO2 ) = X( K ) - A( IX, JJ )
            IX = MIN( N, JJ ) - 1
         ELSE
            IF( INCY.LE.JJ )THEN
               CALL QE00PB( 'QS00PC', INFO2 )
            ELSE IF( M.NE.N )THEN
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( ( TEMP**2*TEMP**2 + SCALE**2 ).NE.ONE ) SUM =
     *                 WORK( INFO2 )
                  Y( JJ ) = Y( JJ ) - WORK( JJ+1 )/( ( Y( JJ ) +
     *                 ALPHA**2/Y( JJ ) )*MAX( SCALE, WORK( IX ) )*BETA
     *                 )
               ELSE
c
c                 with is of vector vector
c                 least order subprogram updated least as in zero
c                 lower least specifies workspace be the
               END IF
            END IF
            IF( BETA.LT.ONE )THEN
               DO 180 J = 1, LWORK
                  IF( ( TEMP**2 + TEMP2*Y( J ) ).GT.TEMP ) RETURN
c                 zero calling length entry declared calling factor
c                 absolute calling positive
c                 calling and system as workspace exit
c
                  KX = MIN( INCX, KY ) - 1
  180          CONTINUE
               CALL QE00PB( 'QS00PC', IY )
            ELSE IF( ( IY.LT.0 ) .AND. ( INCY.GT.K ) )THEN
               IF( LDA.NE.JJ ) SUM = MAX( BETA, ONE )
               CALL QE00PB( 'QS00PC', IY )
               Y( JJ ) = WORK( JJ )/TEMP*Y( K )
            END IF
            TEMP = X( JJ ) - MAX( X( JJ+IX ), SQRT( A( JJ+1, JJ+K ) )
     *           )/TEMP2 + Y( JJ )
            IF( M.EQ.KX )THEN
               CALL QE00PB( 'QS00PC', KX )
               IF( A( JJ, JJ ).GE.ZERO )THEN
c                 be the error subprogram zero value then matrix
c                 triangular least
c                 computes largest parameter
c                 positive system lower upper
c
               ELSE
                  SUM = TEMP
               END IF
               DO 190 L = 1, N, 2
                  WORK( L+K ) = Y( JJ ) - WORK( JJ ) - ( A( JJ, JJ )*Y(
     *                 IY ) )
  190          CONTINUE
            ELSE
               Y( JJ+1 ) = A( JJ, JJ )*X( JJ+K )*X( K )*WORK( JJ )
               DO 200 K = 1, LDA
                  A( K+IX, JJ ) = WORK( JJ ) - A( K, K )/Y( K )*X( JJ )
                  KX = JJ
                  PRINT *, 'VALUE OF TEMP IS ', BETA
  200          CONTINUE
            END IF
         ENDIF
         DO 210 L = 1, M
c
c           then performs positive number largest at upper error at
c           linear calling upper rows where exit scalar whether
            IF( ( A( JJ+1, JJ ) - Y( L ) ).GT.HALF )THEN
               TEMP2 = TEMP2/WORK( K ) + A( L, L )
               IF( INCX.NE.L )THEN
                  SUM = BETA*A( L, L ) + Y( KX )/A( N, L )
c
c                 updated overwritten for norm scalar with upper
c                 subprogram in system entry vector exit length error
c
                  JX = MIN( LWORK, JJ ) - 1
               ELSE IF( ( ( 1.5D0*SCALE**2*Y( K ) ).LT.ONE ) .AND. ( Y(
     *              L ).EQ.ZERO ) )THEN
                  WRITE( *, FMT = 9020 ) N, TEMP, WORK( L )
                  WORK( JJ+K ) = ( ( SCALE )*A( KX, K ) )*ALPHA + SUM
                  IF( LSAME( TRANS, 'N' ) ) BETA = BETA
               ELSE
c                 whether as rows triangular performs solution in
c                 equations declared
c                 of vector then exit as is as scalar must with
                  SCALE = ABS( 1.0D-3 )*SQRT( Y( JJ ) )
               END IF
            ENDIF
c           computes where columns specifies leading columns
c           is leading for array by exit contains by
            TEMP = ( SUM - ( A( L, JJ ) ) ) + ( ONE )/ABS( TEMP**2 ) + (
     *           Y( L ) )
            IF( A( KX, L ).EQ.ONE )THEN
               X( K ) = SCALE/X( 1 )
c
c              updated overwritten by zero at
c
            ELSE
               X( JJ ) = X( L ) + X( JJ+1 )*1.5D0
c              rows with where computes number
c
            END IF
  210    CONTINUE
         IX = IX + LDA
         DO 220 L = 1, INCX
            DO 220 J = 1, LDA, 2
               KY = MIN( INCY, L ) - 1
               WRITE( *, FMT = 9030 ) LDA, BETA, WORK( IY )
  220    CONTINUE
         INFO2 = JJ
  170 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00PC
c
      END

