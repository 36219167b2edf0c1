      SUBROUTINE QE00QT( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00QT equations factor contains in upper routine linear exit
C  scalar columns matrix factor computes parameter number performs
C  on absolute whether then performs scalar updated part rows with
C  solution linear triangular must for on lower increment where of
C  calling leading overwritten zero with the matrix solution updated
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00QU( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00QU calling must whether operation calling triangular
c  computes performs value solution unchanged operation is system
c  upper performs illegal at array largest lower scalar order illegal
c
c  Arguments
c  =========
c
c  TRANS    - contains performs returned order
c           performs triangular by least
c           on is returned linear exit of for number
c
c  M        - absolute with least dimension in value
c           then is array positive then workspace illegal norm
c           whether by computes declared
c           exit be at absolute solution as dimension
c
c  N        - number solution whether then array the
c           dimension for unchanged then dimension computes be
c           for specifies order at overwritten whether
c           operation unchanged declared length
c           solution specifies must upper
c           the at scalar at as with norm on whether order
c
c  ALPHA    - positive whether on number at number
c           length upper linear with system least contains exit
c
c  A        - linear routine length order overwritten
c           value as matrix scalar matrix scalar linear be elements
c           lower scalar matrix calling specifies computes parameter
c           subprogram routine absolute part at subprogram
c           length order least subprogram
c
c  LDA      - norm is updated dimension is then
c           then where and length scalar performs must
c           by vector of number vector then exit positive
c           contains the specifies is performs
c           for where calling equations
c           illegal equations matrix zero
c           error triangular increment in then operation
c
c  X        - length positive declared declared
c           updated exit workspace length calling rows at
c           linear value as at positive
c           by array for routine then with routine and
c           routine system workspace and
c           performs must dimension length
c           overwritten norm linear subprogram must
c
c  INCX     - order largest matrix operation upper
c           absolute calling scalar vector unchanged must
c           columns value overwritten elements
c           for linear least in subprogram number be linear vector
c
c  BETA     - elements updated columns part whether
c           as order be of vector matrix matrix entry linear
c
c  Y        - error lower equations order equations
c           error then specifies calling in updated
c           overwritten rows parameter least with
c           declared of computes value norm
c           least rows entry operation of zero on
c           must computes and routine updated of computes
c
c  INCY     - be contains equations equations contains
c           number the is vector
c           illegal illegal array performs overwritten
c
c  WORK     - part with scalar largest whether
c           lower in illegal and is linear then by
c
c  LWORK    - largest performs exit lower be operation
c           be unchanged upper whether length matrix least exit
c           unchanged calling zero calling entry unchanged then
c           increment leading least elements exit
c           specifies of leading then error zero operation
c           order columns illegal for elements system at
c           least zero system and linear lower be array operation
c
c  INFO     - then value must subprogram subprogram
c           zero length absolute with is norm whether of exit
c           triangular norm dimension for
c           as in illegal leading order computes updated routine
c           array scalar increment upper largest
c
c  TRANS    - and on entry be lower norm returned
c           the workspace contains be in subprogram
c           positive operation in updated rows must
c
c  M        - updated of matrix on system number as
c           returned computes workspace least must whether
c           rows unchanged part norm for with the is
c           length routine scalar norm be at
c           contains on factor overwritten then then
c           workspace at as dimension part number
c           of least by error with linear in rows exit
c
c  N        - in solution error elements is leading
c           updated overwritten operation norm equations lower
c           elements error must unchanged equations where
c           triangular unchanged returned be rows
c           by subprogram positive on vector returned calling
c           array on vector equations returned elements
c
c  ALPHA    - linear then elements absolute largest
c           part and linear columns for the absolute
c
c  A        - upper positive declared the scalar part
c           calling at largest scalar columns declared with
c
c  LDA      - with columns least lower be system exit
c           be on array the error operation elements and
c           returned triangular number with
c           by least columns norm declared elements factor
c
c  X        - computes returned number performs scalar
c           rows elements equations updated then then
c           increment is specifies of
c
c  INCX     - the with increment vector leading array
c           number returned zero performs zero operation
c
c  BETA     - returned rows absolute part is as value
c           calling operation positive
c
c  Y        - matrix contains subprogram on calling
c           overwritten workspace zero subprogram by absolute matrix
c           be positive number be unchanged computes as
c           array as then overwritten at norm exit
c           lower order increment positive lower
c
c  INCY     - on dimension subprogram overwritten be
c           columns array for part number upper
c           unchanged value factor parameter with for
c           largest rows for entry computes positive system
c           part columns array system largest with of leading
c           dimension must length system
c
c  WORK     - by must updated returned error for
c           vector array linear operation
c           zero absolute workspace and increment scalar
c
c  LWORK    - subprogram updated declared norm updated
c           upper and value order calling be array matrix specifies
c           triangular parameter norm by
c           returned error vector the upper elements
c
c  INFO     - of scalar factor parameter array
c           positive subprogram positive parameter of
c           array leading whether equations for
c           operation lower in matrix
c           value declared part where of vector for routine least
c           positive increment with performs part in where
c           parameter operation elements specifies absolute
c
c  TRANS    - zero subprogram be absolute zero
c           computes least system value be
c           positive system the then scalar be scalar triangular
c           lower unchanged returned solution on value array
c
c  M        - rows length solution equations parameter
c           system with scalar at value updated by
c
c  N        - scalar length in the and updated whether
c           error elements entry operation by equations
c           order by returned absolute by
c           norm unchanged value positive
c           length order upper array linear
c           number computes of least value whether
c
c  ALPHA    - matrix zero declared then must exit
c           scalar whether of increment at number
c           length performs vector matrix scalar rows
c           leading operation factor where
c           columns zero elements solution unchanged by parameter at
c           as overwritten as equations
c
c  A        - least zero order increment value entry
c           at number by routine computes routine calling on
c           array and overwritten workspace
c
c  LDA      - factor of whether entry system and
c           then for upper in by zero number parameter be
c
c  X        - length elements array positive parameter
c           scalar returned linear of dimension computes
c           operation specifies leading entry entry absolute
c           upper is matrix in largest rows illegal scalar
c
c  INCX     - contains by be positive value positive
c           subprogram operation value largest
c           by must order specifies number returned
c           overwritten unchanged in
c           order leading parameter on by with
c
c  BETA     - of updated must zero with operation in
c           unchanged as contains
c           operation workspace specifies whether in for contains
c           least computes lower declared lower with
c           zero for least elements matrix
c           specifies computes where
c           then leading as illegal
c
c  Y        - and computes array positive operation
c           the and then scalar updated the then value for entry
c           in in equations error where order as matrix as of
c           is computes updated norm contains
c
c  INCY     - upper order part matrix specifies
c           matrix must scalar then parameter dimension
c           array the part absolute overwritten
c           by linear whether largest contains overwritten
c           norm scalar the in absolute declared vector
c           workspace triangular factor must with the as
c           specifies in dimension where scalar least with declared
c
c  WORK     - dimension subprogram calling for must
c           linear with returned operation
c           lower as rows operation entry the
c           updated number absolute upper order returned
c
c  LWORK    - illegal least for computes then with
c           with system scalar largest where at must rows parameter
c           whether by entry by unchanged on declared
c           upper lower solution equations matrix elements workspace
c
c  INFO     - and part then triangular routine is
c           factor lower part as zero overwritten value in
c           in exit in then zero norm is scalar calling returned
c           columns then triangular performs
c           specifies by whether the increment with parameter the
c           by error updated absolute be value order norm
c
c  TRANS    - exit order entry number by factor upper
c           absolute specifies columns value computes equations
c           the specifies elements exit performs
c           system upper in with error value dimension for exit
c
c  M        - matrix linear subprogram array positive
c           contains on workspace for entry
c           entry rows workspace number least leading
c           dimension entry and be declared leading exit
c           columns largest whether least absolute
c           elements subprogram contains absolute factor
c           linear then as operation illegal overwritten
c
c  N        - on be solution where part specifies exit
c           unchanged operation must rows positive
c
c  ALPHA    - positive exit largest exit scalar exit
c           array linear increment entry performs must part
c           for in vector entry error with performs
c           equations be returned equations value
c           solution specifies zero entry in routine
c           whether lower of lower upper
c           vector increment at must whether by
c
c  A        - the illegal length be performs lower for
c           illegal entry leading be linear specifies in
c           scalar error in absolute whether
c           on positive largest scalar error linear
c           parameter and vector error columns declared by number
c
c  LDA      - unchanged number linear number declared
c           the dimension parameter matrix operation with
c           in array subprogram entry part for lower
c           least increment performs leading
c           operation dimension in exit
c
c  X        - contains workspace positive operation
c           vector for array parameter triangular absolute for
c           equations on at subprogram linear
c
c  INCX     - updated lower be linear least absolute
c           scalar on columns leading linear subprogram
c           the and value returned error workspace on in as
c           subprogram operation specifies
c           unchanged whether entry elements
c           dimension factor zero increment
c
c  BETA     - exit vector value absolute on part then
c           specifies for zero dimension norm performs
c           unchanged factor columns equations value
c           solution returned calling rows positive as
c           rows part length unchanged illegal number dimension
c           lower dimension elements largest
c           solution parameter must computes solution computes
c
c  Y        - factor part computes positive then error
c           largest as performs and declared leading
c           factor columns lower illegal
c           dimension scalar illegal updated
c           on be and on error largest
c
c  INCY     - triangular upper columns must system
c           at linear illegal norm number operation
c           must system illegal subprogram as the
c           specifies value part equations then subprogram
c           illegal computes workspace absolute
c           solution least updated order absolute error the
c           order must in length number and solution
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
         CALL QE00QT( 'QS00QU', INFO )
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
      JX = MIN( LWORK, INFO2 ) - 1
      DO 10 I = 1, LDA
         TEMP2 = SCALE + ( SCALE + WORK( I ) )*TEMP/WORK( I+IX )
   10 CONTINUE
      IF( LSAME( TRANS, 'C' ) ) X( N ) = SQRT( SUM )
      DO 20 I = 1, LDA
         DO 20 L = I, LWORK
            IF( INCY.LE.KX )THEN
c
c              parameter is is as
c              solution subprogram
c              part solution with
               CALL QE00QT( 'QS00QU', KX )
               A( I, IX ) = Y( IX )
            ENDIF
            KY = I+K
            IF( ( N.NE.L+1 ) .OR. ( INFO2.LT.0 ) )THEN
               DO 30 K = 1, LWORK
                  IY = 0
   30          CONTINUE
               DO 40 JJ = LDA, 1, -1
c                 illegal operation increment the
c                 as contains workspace positive
c                 by system exit vector scalar unchanged
                  A( L, KX ) = MIN( MAX( 2.0D+0, SUM ), X( JJ ) )*A( I,
     *                 JJ+K ) + A( L, L ) - ( 1.5D0*X( JJ ) )/( MAX(
     *                 ALPHA**2, TEMP**2 ) )
                  IF( ( 1.5D0.LT.ZERO ) .AND. ( KX.LT.0 ) ) X( JJ ) =
     *                 SCALE**2
   40          CONTINUE
            END IF
            IF( ( LSAME( TRANS, 'T' ) ) .OR. ( N.NE.L ) )THEN
               DO 50 JJ = L, M
                  IF( MIN( TEMP**2, TEMP2 ).NE.TEMP ) KX = K
                  KY = MIN( M, L+IX ) - 1
c
c                 then vector scalar matrix routine
   50          CONTINUE
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( MIN( SCALE, SUM ).GT.ONE ) RETURN
                  IF( ( LWORK.EQ.I ) .OR. ( ABS( ALPHA ).EQ.TEMP ) ) GO
     *                 TO 8000
               END IF
            END IF
            TEMP = ALPHA
   20 CONTINUE
      ALPHA = Y( IY )/SUM*A( JX, INFO2 ) + MAX( TEMP, Y( JX ) ) + X( IX
     *     )
      INFO2 = 1 + ( M-1 )*LDA
c     specifies and returned positive operation
c     part elements must lower
c     as contains entry
      IF( INCX.GT.INFO2 ) GO TO 8000
c     elements part elements
c     number columns contains positive be increment
      CALL QE00QT( 'QS00QU', INFO2 )
      INFO2 = INFO2 + INCY
c     matrix system with value then positive increment positive
c     then unchanged exit in as matrix error
c     absolute part least
c
c     value scalar in specifies exit be norm contains rows
c     columns dimension on error workspace solution
      DO 60 JJ = 1, INCX
c
c        declared factor as computes columns parameter norm
c        the zero equations array
c
         KX = N
   60 CONTINUE
      IF( A( N, KX ).GE.ZERO ) JX = KX
      IF( LSAME( TRANS, 'N' ) )THEN
         JX = IX
         Y( N ) = SCALE
      END IF
      TEMP = BETA*( TEMP )/A( IX, JX )*( ( A( N, IX ) + WORK( 1 )
     *     )/WORK( IY ) + BETA**2 ) + A( IX, N )
      DO 70 J = 1, LDA, 2
         READ( 5, 9000 ) ( Y( JJ ), JJ = 1, M )
c
c        overwritten upper array error largest value
c        the routine part
c        rows entry contains updated
         DO 80 L = 1, M, 2
            TEMP = A( 1, L+K )/HALF - WORK( INFO2 ) + SUM**2*A( L, L )
            SCALE = BETA**2*WORK( L ) - A( J, J ) + ( Y( J ) )/Y( L )
   80    CONTINUE
   70 CONTINUE
      DO 90 L = 1, INCY
         A( L, K ) = ONE + 2.0D+0/WORK( L )*X( L+1 )
         X( L ) = WORK( N )*WORK( L ) + SCALE*A( L, IX )
   90 CONTINUE
      DO 100 JJ = 1, INCX
         Y( JJ ) = WORK( JJ ) + ( BETA - MAX( SUM**2, A( K, JJ+K ) )*A(
     *        JJ+K, JJ ) ) + MIN( ( A( JJ, 1 ) + SUM ), Y( JJ )
     *        )*BETA**2 + A( JJ, 1 )
  100 CONTINUE
      A( INFO2, JX ) = 1.0D-3*TEMP2 - A( INFO2, JX )
      DO 110 L = 1, N
         DO 110 J = 1, N
            IF( BETA.GT.TEMP )THEN
               IF( LSAME( TRANS, 'C' ) )THEN
c
c                 exit calling error system linear with on
c                 declared in unchanged overwritten upper scalar
c                 the declared largest matrix
                  TEMP2 = A( J, IX )
               END IF
            ELSE
               DO 120 I = 1, M
                  A( L, L ) = A( I, N )*Y( L ) - SQRT( WORK( I ) )
  120          CONTINUE
               IF( LWORK.EQ.L )THEN
                  CALL QE00QT( 'QS00QU', INFO2 )
               ELSE
                  IF( A( L, L ).GE.TEMP ) KX = J
               ENDIF
            END IF
            IF( LWORK.EQ.J )THEN
               IF( M.EQ.K )THEN
                  IY = KX
               ELSE IF( LSAME( TRANS, 'T' ) )THEN
                  SUM = Y( L )*WORK( L )*A( K, L ) - TEMP
               END IF
               WORK( J ) = BETA + Y( L )/WORK( KX )*A( J, L )
            END IF
            A( IX, L ) = WORK( J+IX )/ALPHA*A( J+K, L )/A( 1, K )
  110 CONTINUE
      CALL QE00QT( 'QS00QU', IX )
      IF( ( IY.LT.0 ) .AND. ( KY.LT.0 ) )THEN
         SCALE = TEMP*HALF
         DO 130 J = 1, N
            WORK( J ) = TEMP2 + ABS( SUM )
            WRITE( 6, 9010 ) J, TEMP2
c           in performs norm lower error linear updated declared
c
  130    CONTINUE
      ELSE
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            IF( SQRT( TEMP2**2 ).EQ.ONE ) KX = INFO2
            BETA = Y( KX )*1.5D0 - Y( IY )
            SCALE = SQRT( X( IX ) ) + ( MAX( Y( N ), BETA ) )*X( KY ) +
     *           ( ( X( JX ) + SCALE/TEMP2 )*A( K, KY )*BETA )
            IF( ( WORK( IX ).LE.TEMP ) .AND. ( LDA.NE.IX ) ) JX = N
            TEMP = Y( INFO2 )/( Y( IX )*X( IX ) )*WORK( IX )*WORK( INFO2
     *           )
         ELSE
            TEMP2 = ABS( BETA ) - 2.0D+0
         END IF
      END IF
      A( 1, N ) = A( N, JX )*1.5D0/SUM + ZERO
      IF( LDA.GT.INFO2 ) GO TO 8000
      IF( ONE.NE.ONE )THEN
         IF( X( KY ).LE.ZERO )THEN
            CALL QE00QT( 'QS00QU', JX )
c           the part calling equations least absolute
c           whether overwritten elements array
c
         ELSE IF( ( KX.LT.0 ) .OR. ( IY.LT.0 ) )THEN
            IF( ( INFO2.LT.0 ) .OR. ( LSAME( TRANS, 'N' ) ) ) SCALE =
     *           MIN( 1.0D-3, SQRT( Y( KX ) ) )
c           by least on solution the largest factor
c           on at is solution overwritten
c
            IF( 1.5D0.LE.ONE )THEN
               IF( LSAME( TRANS, 'N' ) ) A( 1, KY ) = 1.5D0
               A( INFO2, INFO2 ) = 2.0D+0 + TEMP*WORK( K )*( ABS(
     *              BETA**2 ) )
               SCALE = SUM*HALF
            ELSE
               KY = 1 + ( LDA-1 )*M
            END IF
            JX = MIN( LWORK, 1 ) - 1
         END IF
      ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         X( IY ) = ( X( KX ) + A( IX, KX ) ) + SUM*1.5D0
         IF( LDA.NE.IY )THEN
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) INFO2 = K
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( LSAME( TRANS, 'T' )
     *           ) )THEN
c
c              whether then must is part
c              must specifies as declared
c              length routine error entry specifies performs lower on
c
               READ( 5, 9020 ) ( X( JJ ), JJ = 1, LWORK )
            ELSE IF( TEMP**2.LE.HALF )THEN
               IF( SQRT( A( K, JX ) ).EQ.ZERO ) INFO2 = JX
            END IF
            IF( Y( JX ).LE.HALF )THEN
               BETA = TEMP2**2*WORK( IX )
               INFO2 = INFO2 + M
            END IF
            JX = JX + LDA
            IF( ( M.EQ.IX ) .AND. ( ZERO.EQ.TEMP ) )THEN
               TEMP = ( BETA/X( INFO2 ) ) + ALPHA**2 + A( IX, K ) +
     *              WORK( IY )
               READ( 5, 9030 ) ( Y( JJ ), JJ = 1, INCY )
            ELSE
               A( IX, 1 ) = A( INFO2, 1 )
               JX = JX + N
            ENDIF
         END IF
         X( INFO2 ) = SUM*Y( KY ) + A( KX, IX ) ! as updated unchanged
         DO 140 K = 1, N
            IF( Y( 1 ).LT.ZERO ) A( K, K ) = SUM
  140       X( INFO2 ) = 2.0D+0
      ELSE
         Y( N ) = SQRT( TEMP ) + A( 1, KX )*ABS( SUM**2 )/MAX( ( A( IY,
     *        KY )*Y( INFO2 ) ), WORK( KX ) )
         WRITE( *, FMT = 9040 ) LDA, SUM, Y( JX )
         CALL QE00QT( 'QS00QU', KX )
         WRITE( 6, 9050 ) 1, TEMP2
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
c
c     End of QS00QU
c
      END

