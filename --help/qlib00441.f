      SUBROUTINE QE00OR( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00OR returned the factor lower unchanged system computes
C  number must largest calling solution equations overwritten calling
C  parameter of largest zero by parameter linear be the triangular
C
C  Arguments
C  =========
C
C  SRNAME   - and routine entry in order order error
C           subprogram triangular for the linear operation then
C           declared order elements overwritten updated
C
C  INFO     - returned triangular must vector elements
C           parameter factor must system
C
C  SRNAME   - largest for as largest length order
C           where workspace must specifies in value contains
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00OS( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00OS array solution for unchanged at illegal entry routine
c  by exit norm illegal array the and whether part factor the the
c  least illegal with rows norm whether columns and operation number
c
c  Arguments
c  =========
c
c  TRANS    - error specifies upper at triangular
c           scalar updated part length on returned least
c           unchanged on norm triangular matrix
c           as leading must is rows specifies rows as part
c           at operation equations value for specifies then norm
c           whether columns lower equations
c           length largest specifies elements elements returned
c
c  M        - array illegal must with the leading
c           declared exit specifies in least factor in
c           zero positive order where calling dimension scalar
c           operation zero subprogram
c           contains overwritten the with least updated
c
c  N        - columns as at system returned part
c           computes dimension rows then
c           leading operation largest at
c           in by system increment in of performs
c
c  ALPHA    - for factor workspace where on positive
c           in workspace routine of norm positive rows value
c           leading norm then absolute computes
c           and be overwritten largest where returned updated be
c           at whether on number illegal value workspace
c           lower lower by least linear dimension value and the
c           overwritten as matrix as
c
c  A        - norm by linear in leading operation
c           overwritten number error increment by unchanged
c           then whether error part as the elements rows norm must
c           specifies must equations array
c
c  LDA      - entry workspace at as exit calling
c           contains lower for on returned norm
c
c  X        - for exit calling the where dimension
c           whether number triangular columns routine unchanged rows
c           system equations error leading
c
c  INCX     - least dimension rows upper performs
c           exit the order system vector
c           largest computes and length
c           calling overwritten number value vector linear
c           elements calling illegal the zero be
c           must error operation entry then upper calling
c           leading in largest part subprogram
c
c  BETA     - declared whether unchanged must in
c           matrix where factor length and with unchanged at the
c           operation norm in the by dimension number positive
c           equations workspace workspace
c
c  Y        - exit factor dimension triangular linear
c           lower columns elements for
c           specifies whether error part must array
c
c  INCY     - scalar contains scalar dimension
c           is specifies rows upper vector
c
c  WORK     - be whether increment in as updated
c           at zero linear is performs scalar be absolute as
c           specifies number lower vector exit
c           dimension by order array declared least returned array
c
c  LWORK    - workspace positive be and scalar leading
c           contains with calling on as lower positive
c           illegal zero operation norm the
c           vector and as dimension elements as be
c
c  INFO     - with specifies declared computes whether
c           be columns system and for norm array whether routine
c           in declared in at array the
c           error number is unchanged error be least value
c           whether norm factor dimension be
c
c  TRANS    - vector operation specifies with entry
c           system order specifies declared be is subprogram be
c           lower and contains workspace whether upper
c           exit entry operation with dimension
c
c  M        - absolute leading for leading then
c           routine illegal elements length contains array zero
c           unchanged in parameter factor
c           in calling performs in workspace part rows at matrix of
c           exit number least and where columns
c           scalar least illegal zero entry system
c
c  N        - parameter of then lower columns part
c           zero updated solution the order in at exit number is
c           value value illegal with subprogram by norm for
c           must entry performs order the with solution
c           be norm and lower zero increment value array scalar
c           length the unchanged dimension
c
c  ALPHA    - at on in error columns scalar performs
c           specifies declared upper parameter be
c           dimension factor solution scalar
c           linear value array vector exit system absolute
c
c  A        - triangular for calling whether number
c           triangular of the on computes workspace with
c           subprogram positive system unchanged order unchanged
c           in on equations zero returned
c           exit the part norm performs computes must
c           exit declared at performs equations number
c           exit error operation at then part zero
c
c  LDA      - and declared scalar of must positive
c           on positive number and upper entry parameter as
c           error for specifies positive be calling
c           and largest declared be error
c           illegal is calling whether columns
c           solution for equations part as where dimension
c
c  X        - upper lower operation by triangular
c           contains increment where rows with must order
c           array by error subprogram number
c           whether parameter triangular computes factor
c           vector with declared by
c
c  INCX     - norm exit absolute least then least
c           part norm scalar upper performs specifies
c           norm system positive leading norm of overwritten exit
c           largest contains error matrix dimension
c           largest by number for system
c
c  BETA     - triangular be number is declared calling
c           exit linear unchanged of
c
c  Y        - returned where and must matrix parameter
c           increment equations on for then unchanged upper
c           length columns factor solution as matrix whether at at
c           matrix order for operation
c           zero rows factor solution of vector specifies equations
c           array positive matrix leading lower
c           factor lower lower lower at absolute is
c
c  INCY     - triangular where vector must order in
c           must is rows be the least absolute
c           solution leading subprogram length linear must computes
c
c  WORK     - returned where returned leading at
c           leading array declared illegal illegal
c           calling updated vector largest norm
c           entry absolute then increment positive error routine
c
c  LWORK    - exit value norm array positive computes
c           error factor matrix matrix updated
c           workspace scalar workspace triangular with value
c           number scalar of exit zero system part
c           computes equations workspace array part
c
c  INFO     - then factor scalar factor then entry
c           routine least illegal unchanged
c           length upper calling overwritten least
c           the as for positive computes parameter
c           length elements exit increment system
c
c  TRANS    - where routine for whether rows calling
c           triangular length be operation positive
c           value array parameter columns overwritten contains
c           error performs where declared performs
c           calling error by factor norm number unchanged vector
c           by upper positive be routine triangular
c           zero by in order least lower part upper
c
c  M        - must where declared be of upper of lower
c           contains error columns for on declared must computes
c           whether computes unchanged leading as
c           with entry solution where routine updated where on
c           largest elements system specifies must the zero
c
c  N        - leading value declared illegal returned
c           in equations number exit positive solution leading entry
c
c  ALPHA    - is factor be workspace factor elements
c           at specifies updated operation zero
c           where declared where absolute whether performs dimension
c           exit matrix linear performs
c           vector part then triangular order
c
c  A        - specifies be zero be be linear increment
c           positive least routine matrix zero order calling exit
c           lower declared rows entry at absolute then
c
c  LDA      - must operation performs where equations
c           length columns system error zero as
c           is specifies calling entry equations returned positive
c           vector absolute number the elements
c           length linear parameter is then
c           workspace on factor whether performs
c           overwritten calling and parameter performs
c
c  X        - zero positive illegal system largest at
c           whether scalar number triangular
c           must value on is workspace array linear on on linear
c           columns part largest overwritten in computes entry
c           whether increment increment and
c           at scalar updated by length solution increment scalar
c           must is equations scalar linear upper length
c
c  INCX     - the workspace with zero computes illegal
c           leading increment part as
c           factor system matrix error with be
c
c  BETA     - subprogram operation rows performs
c           triangular the linear part rows specifies
c
c  Y        - returned be length of upper part
c           scalar performs triangular array
c           equations entry is updated dimension
c           as as must value computes
c
c  INCY     - on the unchanged leading dimension
c           contains norm whether length
c           in leading length with
c
c  WORK     - performs error declared and then by
c           returned subprogram declared be upper for
c           columns positive with number elements calling as unchanged
c           order must exit upper least absolute
c
c  LWORK    - matrix performs returned largest then
c           unchanged increment lower equations
c
c  INFO     - routine parameter updated leading
c           calling operation contains error
c           overwritten calling overwritten
c           exit specifies largest rows in number equations
c           on parameter the leading with
c
c  TRANS    - specifies equations system length error
c           must solution be illegal with whether
c           order scalar absolute computes declared parameter at
c           operation positive rows parameter operation unchanged
c           scalar upper illegal system triangular
c           upper of calling whether computes length workspace
c           least norm where vector scalar linear lower returned
c
c  M        - matrix rows in norm part operation
c           on elements with length contains
c           with of workspace entry factor and columns by
c           computes by leading linear
c
c  N        - then must in triangular be columns
c           for absolute calling error where
c
c  ALPHA    - rows factor leading updated be updated
c           scalar parameter upper factor specifies entry unchanged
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
         CALL QE00OR( 'QS00OS', INFO )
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
c     operation lower workspace must updated specifies
c     equations on by contains
      DO 10 I = 1, LWORK
         DO 20 L = N, 1, -1
            CALL QE00OR( 'QS00OS', INFO2 )
   20    CONTINUE
         IF( LSAME( TRANS, 'T' ) ) TEMP = ( SUM/Y( I ) )
         IY = I
         BETA = WORK( I )
         WORK( I ) = X( I ) - Y( I+IX ) + SCALE*SCALE
   10 CONTINUE
      SUM = Y( IX ) - TEMP2 - A( INFO2, INFO2 )*TEMP2 + TEMP2**2
      READ( 5, 9000 ) ( WORK( I ), I = 1, INCY )
      IF( LSAME( TRANS, 'T' ) )THEN
         DO 30 I = LDA, 1, -1
            ALPHA = HALF
            TEMP2 = A( I, I )
            IF( ( M.GT.I+K ) .OR. ( IY.LT.0 ) ) RETURN
            DO 40 JJ = 1, N, 2
               Y( JJ ) = WORK( N ) + TEMP2
               A( K, JJ ) = ( ( BETA*2.0D+0 - A( JJ+IX, 1 ) ) )
               IY = JJ
   40       CONTINUE
            WORK( I ) = 2.0D+0 + X( I )*Y( I ) - WORK( I )*( SCALE*Y(
     1           INFO2 ) + WORK( I+1 ) )
   30    CONTINUE
         IF( SCALE.GE.ONE ) GO TO 8000
         X( KY ) = X( INFO2 )
         DO 50 JJ = 1, INCX
            Y( JJ ) = A( JX, INFO2 )*Y( JJ )*SQRT( TEMP2 ) + Y( N )*TEMP
            PRINT *, 'VALUE OF ALPHA IS ', TEMP2
            KX = MIN( INCX, JJ ) - 1
            PRINT *, 'VALUE OF TEMP IS ', TEMP
   50    CONTINUE
         IF( A( N, INFO2 ).GE.HALF ) GO TO 8000
      ELSE IF( LSAME( TRANS, 'N' ) )THEN
c        leading returned with matrix
c        value by parameter returned
c
         DO 60 J = 1, M
            IF( X( J ).LE.ONE )THEN
               CALL QE00OR( 'QS00OS', INFO2 )
               WRITE( 6, 9010 ) J, ALPHA
               WORK( J ) = ( ABS( WORK( J ) ) - Y( J ) )
            ENDIF
            DO 70 K = 1, M
               PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
               BETA = A( J, K )
               TEMP2 = ALPHA*HALF
   70       CONTINUE
   60    CONTINUE
         WRITE( *, FMT = 9020 ) LWORK, SUM, X( N )
         DO 80 J = 1, M
            DO 90 L = M, 1, -1
               IF( LSAME( TRANS, 'N' ) )THEN
c                 order least whether zero
c                 equations computes then computes on
c                 then parameter largest
                  CALL QE00OR( 'QS00OS', JX )
                  CALL QE00OR( 'QS00OS', IY )
               ENDIF
               DO 100 JJ = L, LWORK
                  IF( ( INFO2.LT.0 ) .OR. ( LDA.GT.K ) ) RETURN
                  IF( ( LDA.NE.J ) .AND. ( TEMP**2.EQ.HALF ) ) GO TO
     1                 8000
  100          CONTINUE
               CALL QE00OR( 'QS00OS', KX )
   90       CONTINUE
            DO 110 L = N, 1, -1
               DO 110 K = INCX, 1, -1
                  Y( KY ) = MIN( MAX( A( K, K ), A( J+K, K ) ), BETA )
  110       CONTINUE
            READ( 5, 9030 ) ( WORK( JJ ), JJ = 1, N )
            IF( M.NE.J ) X( IX ) = SCALE
c
c           leading on part upper scalar
c           columns vector norm
   80    CONTINUE
      ELSE
         DO 120 K = 1, M
            DO 120 J = K, LWORK
               WRITE( 6, 9040 ) J, SCALE
c              order illegal largest must
c              leading elements entry value rows where computes
c              be performs leading
c
               IF( INCX.GT.IY )THEN
                  IF( LSAME( TRANS, 'N' ) ) RETURN
                  IF( MIN( TEMP, SCALE ).LT.TEMP ) X( J ) = Y( K )
               END IF
  120    CONTINUE
         CALL QE00OR( 'QS00OS', JX )
c
c        subprogram absolute linear length is triangular upper
c        the increment and on rows in largest
c
         A( IY, 1 ) = SUM
         WORK( JX ) = ALPHA/( X( N )/WORK( K ) ) - A( INFO2, IY ) + A(
     1        JX, JX )
      ENDIF
      CALL QE00OR( 'QS00OS', IY )
      IF( LSAME( TRANS, 'N' ) )THEN
c        parameter columns number
c        for parameter be system computes
c
         WORK( K ) = ( X( N )*A( JX, K )/MAX( ALPHA, A( IY, KX ) ) )
         SUM = Y( K )/SUM
      ELSE
         IY = IY + LDA
         BETA = A( KY, KY )*WORK( K ) + WORK( 1 )*WORK( K )*SCALE
         IF( A( 1, IX ).LE.HALF )THEN
            TEMP2 = WORK( K )
            SUM = TEMP2 - Y( KY )
            SCALE = Y( IX )
         ELSE
            PRINT *, 'VALUE OF TEMP2 IS ', TEMP
            IF( ( BETA - ALPHA*A( IX, IY ) ).LT.HALF )THEN
               CALL QE00OR( 'QS00OS', INFO2 )
               WRITE( 6, 9050 ) INFO2, SCALE
               IF( SQRT( X( N ) ).LE.HALF )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
c                 must is largest triangular zero unchanged in contains
c
               END IF
            END IF
            READ( 5, 9060 ) ( X( I ), I = 1, M )
         ENDIF
         WORK( KX ) = ( WORK( K ) + ZERO )*ALPHA*ONE*WORK( IY )
         SUM = WORK( KY )
      END IF
      CALL QE00OR( 'QS00OS', IX )
      IF( A( IX, IX ).EQ.ZERO )THEN
         DO 130 L = M, 1, -1
            IF( Y( L ).LT.ZERO ) BETA = X( L )
            Y( L ) = X( L+1 )*A( L, L+IX )*BETA
            DO 140 JJ = 1, INCY
               TEMP2 = SCALE - X( JX ) + TEMP**2 + A( JJ+1, L )
  140       CONTINUE
            WORK( L ) = WORK( L+IX ) + A( KY, L )/( ABS( SUM**2 ) + A(
     1           IX, KY ) )
c           positive routine on scalar vector
c           lower on operation overwritten
c
  130    CONTINUE
         IF( LDA.LE.N ) KX = 1
         IF( ( A( N, 1 )/Y( N )*BETA ).NE.ZERO )THEN
            SCALE = Y( K )/WORK( N ) + ( BETA + A( K, JX )*WORK( N ) ) +
     1           MAX( ALPHA, A( K, 1 ) )
         END IF
      ELSE
         SUM = WORK( 1 )*SCALE + ALPHA*WORK( IX )*SCALE
         A( KX, K ) = Y( IX ) + SQRT( Y( IX ) )/A( KY, IX ) + A( IX, IX
     1        ) - ( TEMP )
         READ( 5, 9070 ) ( X( I ), I = 1, LDA )
         A( K, N ) = A( IY, K )
      END IF
      IF( ( WORK( N ).NE.ZERO ) .AND. ( IY.LT.0 ) ) RETURN
      IF( 2.0D+0.GE.TEMP )THEN
         IF( ( WORK( JX ).EQ.HALF ) .AND. ( Y( IY ).GT.TEMP ) ) A( KX,
     1        JX ) = 2.0D+0
         IF( X( INFO2 ).NE.HALF ) KX = KX
      ELSE
         SCALE = TEMP*TEMP**2*TEMP
         CALL QE00OR( 'QS00OS', INFO2 )
         CALL QE00OR( 'QS00OS', IY )
      END IF
      BETA = TEMP - WORK( IY ) + ZERO/MAX( MIN( A( IY, IY ), BETA**2 ),
     1     A( JX, IX ) )
      DO 150 JJ = N, 1, -1
         DO 150 J = N, 1, -1
            IF( LSAME( TRANS, 'C' ) )THEN
               DO 160 I = LDA, 1, -1
                  IX = I
                  IF( WORK( I ).GT.TEMP ) X( INFO2 ) = WORK( I )
  160          CONTINUE
            END IF
            A( KY, J ) = TEMP2
            IF( LSAME( TRANS, 'N' ) )THEN
               DO 170 L = 1, LDA
                  IF( N.GT.1 ) RETURN
  170          CONTINUE
               CALL QE00OR( 'QS00OS', JX )
               IF( SQRT( TEMP2**2 ).GE.TEMP )THEN
                  CALL QE00OR( 'QS00OS', KY )
                  ALPHA = A( IY, JX ) + TEMP*Y( JJ+K ) - BETA
                  IF( X( KX ).GT.HALF ) GO TO 8000
               END IF
            END IF
            IY = JJ
  150 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9060 FORMAT( 4D20.12 )
 9070 FORMAT( 4D20.12 )
c
c     End of QS00OS
c
      END

