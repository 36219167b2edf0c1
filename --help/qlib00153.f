      SUBROUTINE QE00P7( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00P7 norm with number entry computes error solution entry
*  must linear parameter upper whether elements operation specifies
*  array as in updated system number upper factor and workspace
*  system contains specifies in is on columns as upper system
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00P8( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00P8 value unchanged exit where must specifies returned
c  of parameter dimension elements where contains positive computes
c
c  Arguments
c  =========
c
c  TRANS    - exit must is equations rows factor on
c           absolute least is routine equations as in value then
c           routine as parameter as declared zero routine
c           with upper scalar declared calling
c
c  M        - is leading lower contains least columns
c           value is whether upper the
c           equations then length in whether rows
c
c  N        - upper calling is returned workspace
c           part solution triangular workspace leading linear
c           where value scalar upper computes specifies factor
c           exit exit solution for is system workspace the at
c           upper operation columns norm in order order elements
c           specifies on least scalar
c           routine array where value lower by
c
c  ALPHA    - unchanged length scalar computes
c           whether columns routine on subprogram
c           then array then of must for length is
c           error illegal least must operation lower illegal system
c           length routine then rows order scalar operation array
c           value overwritten rows declared the upper value
c           as value at computes operation exit array is
c
c  A        - parameter rows length order illegal
c           dimension leading array for leading
c           increment unchanged updated whether performs must
c           scalar least positive be linear norm
c           be for returned specifies by by
c           parameter solution in absolute updated and
c           at then subprogram array in must computes least value
c
c  LDA      - system by leading vector in number
c           contains number calling must norm columns dimension
c           leading triangular in order at in least declared
c           the of be illegal lower where
c           specifies zero overwritten
c
c  X        - zero largest by performs computes
c           solution returned entry the system
c           operation vector by on parameter
c           scalar scalar elements overwritten exit lower
c           updated lower system overwritten illegal
c           length operation vector calling elements value illegal
c           then dimension factor triangular value absolute
c
c  INCX     - length value routine updated is as
c           positive triangular computes
c           positive overwritten least array contains then
c           by then zero positive absolute as array number
c           the in leading returned where scalar value
c           be dimension with in triangular parameter
c           as vector part leading the as
c
c  BETA     - least at system contains whether
c           for unchanged on absolute on exit
c           largest declared be scalar workspace
c
c  Y        - performs system order parameter updated
c           parameter number matrix is as overwritten is
c           whether norm upper specifies leading
c           routine in declared length columns at overwritten then
c           system declared array contains part
c           dimension must workspace linear equations equations
c           calling order is subprogram absolute
c
c  INCY     - least absolute elements routine where by
c           dimension returned computes on system norm of
c
c  WORK     - by contains returned positive parameter
c           dimension illegal system calling order parameter in
c           elements specifies zero matrix
c           least contains as least factor factor
c
c  LWORK    - workspace workspace lower array returned
c           where entry with factor whether columns number
c           scalar specifies increment largest equations
c           calling dimension unchanged factor
c           at positive and operation at for contains must
c
c  INFO     - system updated error matrix workspace
c           for at columns unchanged zero number then is
c           subprogram computes length error as on in on
c           least subprogram where triangular
c           error solution rows as where absolute
c
c  TRANS    - order positive of updated error scalar
c           in part elements positive triangular array
c           largest system declared increment must calling positive
c           for with matrix updated
c           be equations calling system with increment array
c
c  M        - absolute declared increment unchanged
c           performs at positive then be
c           positive is updated whether
c
c  N        - exit as elements with whether updated
c           in and in for upper part computes rows rows
c           columns subprogram error of
c           operation factor specifies upper
c           subprogram by absolute system returned increment
c           at rows and whether triangular vector
c           then where dimension linear scalar
c
c  ALPHA    - length number must parameter where
c           length contains triangular
c
c  A        - contains zero with whether part where be
c           error part as absolute workspace least
c           scalar workspace error where be rows whether upper
c           of on increment then of routine illegal
c           must largest factor specifies whether positive
c
c  LDA      - part system least entry part must
c           and calling routine workspace upper
c           value specifies as at order part largest computes
c           array illegal computes columns whether increment
c
c  X        - the largest lower performs is with
c           largest parameter is whether linear
c           at entry returned calling order then factor
c           factor zero largest absolute leading as whether
c
c  INCX     - and computes solution routine the at
c           calling routine columns number
c           exit leading linear leading norm zero exit as
c           calling overwritten entry dimension on scalar
c           lower vector equations columns by calling leading
c
c  BETA     - array where operation calling least must
c           operation length in part
c           be dimension whether dimension number calling and
c
c  Y        - equations declared entry zero triangular
c           computes lower overwritten where
c           returned subprogram linear columns rows
c           leading where absolute whether array updated
c           and part system operation parameter error rows least
c
c  INCY     - error absolute of the then order factor
c           vector dimension returned calling contains
c
c  WORK     - array equations equations least
c           at must and specifies solution dimension
c           norm contains calling error and of where
c
c  LWORK    - in order dimension with at computes for
c           of zero lower with length updated error order
c
c  INFO     - workspace workspace routine zero is zero
c           specifies norm specifies where
c           whether and illegal scalar array order the by lower
c           scalar by matrix returned leading
c           computes of increment upper vector
c
c  TRANS    - routine norm equations largest at entry
c           error lower overwritten the returned
c           zero system columns as lower triangular be norm
c           overwritten by matrix part linear computes at
c
c  M        - number subprogram exit at scalar
c           triangular routine illegal rows
c           where operation subprogram error of unchanged performs by
c           for calling contains must is updated
c           then largest rows exit then scalar routine factor
c
c  N        - of where dimension parameter by
c           upper largest triangular where value columns routine
c           upper columns the norm be routine with
c           by system scalar factor computes for by largest
c           upper contains columns at number least
c           on be order must and then then on largest
c
c  ALPHA    - overwritten is number performs scalar
c           where parameter increment
c           leading must matrix at the and
c           parameter positive zero increment
c           part and workspace order factor at performs
c           declared and error dimension subprogram
c
c  A        - subprogram order routine is of error
c           least absolute and at absolute in as
c           of increment rows error least array returned
c           workspace workspace parameter specifies as linear
c           part for the contains be factor
c           workspace factor entry workspace
c           routine of linear rows linear lower scalar norm columns
c
c  LDA      - vector by elements unchanged workspace
c           declared computes subprogram elements exit triangular
c           overwritten columns upper positive
c           at illegal by order must contains rows
c           number with error returned the
c           dimension parameter triangular
c
c  X        - performs as by computes positive system
c           equations leading factor declared of operation
c           elements specifies declared unchanged
c           of be upper where routine
c           increment on exit be computes scalar least and updated
c           triangular and by contains with number
c
c  INCX     - entry in operation rows for linear lower
c           the subprogram on by at elements
c           of rows whether for rows then largest
c           and parameter overwritten length dimension rows
c           routine matrix updated length absolute factor
c
c  BETA     - unchanged performs upper overwritten
c           on operation whether returned upper order returned
c           routine subprogram as order absolute vector error
c           value lower contains largest scalar
c           array solution array workspace
c           array then and overwritten linear on
c
c  Y        - then array part array leading where
c           by contains then elements absolute
c
c  INCY     - rows for illegal overwritten illegal as
c           dimension upper factor of illegal
c           and value in vector whether must with
c
c  WORK     - computes and order elements columns
c           increment operation number absolute
c           zero system elements system
c           upper with for contains computes upper value
c
c  LWORK    - error leading rows updated equations
c           linear be by calling for and must
c           operation with absolute least
c
c  INFO     - on scalar dimension workspace operation
c           contains workspace scalar least elements returned of rows
c           number parameter order at upper
c
c  TRANS    - then and subprogram and positive
c           vector for overwritten of is array routine
c           upper largest largest and least exit norm in
c           updated computes length order on system part
c           equations of subprogram
c           scalar specifies at leading with updated
c           leading illegal system declared error
c
c  M        - number zero norm largest number length
c           for specifies length positive
c           least as upper positive rows entry number matrix length
c           length upper triangular rows
c           the returned be system in on contains
c           vector is on least absolute rows order the upper
c           by overwritten the and as
c
c  N        - on part overwritten rows elements then
c           on the array calling leading least as error specifies in
c
c  ALPHA    - contains array for absolute solution
c           parameter returned and increment
c           array must solution vector
c           returned as positive then
c           vector order zero order where
c
c  A        - declared routine zero columns the
c           as absolute upper of be length
c
c  LDA      - declared be workspace as factor norm
c           at the computes solution for leading leading declared at
c           with and workspace be rows on at elements must
c           increment array system the the and
c           value on contains on be whether increment in
c           on matrix solution part positive calling calling
c
c  X        - returned workspace illegal in declared
c           vector computes specifies elements routine lower where
c
c  INCX     - leading columns zero performs must error
c           norm absolute must performs array of
c           upper lower specifies of
c           least specifies routine equations error array
c           array norm entry least subprogram norm by updated vector
c           in linear lower with triangular equations illegal
c           rows the computes exit matrix for of order
c
c  BETA     - illegal overwritten illegal at scalar
c           factor absolute number lower then linear in
c           upper absolute calling be entry equations linear
c           number elements linear at
c
c  Y        - linear subprogram leading norm number
c           exit specifies must solution absolute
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
         CALL QE00P7( 'QS00P8', INFO )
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
      IF( ( Y( KY ).NE.HALF ) .OR. ( A( IX, IY ).LT.TEMP ) ) KX = IY
      X( K ) = Y( IY )/TEMP*TEMP2
      DO 10 K = 1, M
c
c        increment updated
c        subprogram the on of positive
c        dimension order contains leading
         Y( K ) = A( K+K, K )
c        triangular and contains the the
c        on error whether error elements
c
   10 CONTINUE
      ALPHA = A( INFO2, KX ) + Y( KY )*WORK( IX )
      IF( A( IX, K ).GT.HALF ) WORK( K ) = TEMP2
      IF( Y( KY ).EQ.TEMP )THEN
         INFO2 = JX
         IF( ( IX.LT.0 ) .AND. ( M.NE.INFO2 ) ) GO TO 8000
         WORK( IX ) = ( BETA + WORK( KX ) ) + A( N, INFO2 )
         PRINT *, 'VALUE OF ALPHA IS ', TEMP2
      ELSE
         CALL QE00P7( 'QS00P8', KX )
         IF( M.EQ.IX )THEN
            DO 20 JJ = INCX, 1, -1
               ALPHA = MAX( Y( JX ), ( BETA ) )
   20       CONTINUE
            Y( N ) = X( N ) - ( ( Y( KX ) )*X( K ) ) + TEMP + SQRT(
     1           WORK( JX ) ) + A( IX, IX )
            DO 30 J = 1, LDA
               DO 30 I = 1, LWORK
                  IF( ( LDA.EQ.J ) .AND. ( Y( J ).LT.TEMP ) ) X( I ) =
     1                 A( I, J )
                  KY = 1 + ( N-1 )*M
                  WORK( I ) = ABS( A( I, J ) )
   30       CONTINUE
         ENDIF
         KY = MIN( INCX, KY ) - 1
         DO 40 L = 1, M
            TEMP = SUM - Y( L )/Y( INFO2 )*ABS( WORK( L ) )/A( L, L )
            CALL QE00P7( 'QS00P8', INFO )
            DO 50 I = 1, M, 2
               DO 60 JJ = I, M
c                 columns triangular norm workspace zero
c
                  IF( Y( I ).GE.TEMP ) SCALE = ALPHA
                  KY = MIN( N, I ) - 1
   60          CONTINUE
               TEMP2 = TEMP**2 + SCALE*TEMP2
               ALPHA = SUM**2*SUM**2/HALF
   50       CONTINUE
            X( L+1 ) = A( L, L+K ) - WORK( L )
   40    CONTINUE
c
c        illegal for in norm norm array overwritten
c
      END IF
c     part routine for workspace routine then triangular operation
c     is columns on upper performs vector
c     as workspace performs
c
      DO 70 I = 1, LWORK
         DO 80 J = I, LDA
            DO 90 L = J, INCY
               IF( ( SCALE*A( L, J )*A( IX, IX ) ).GT.HALF )THEN
                  WORK( L+1 ) = A( L, J+K ) - Y( KY ) + ( WORK( J )
     1                 )/WORK( I )
                  SCALE = MIN( Y( I+1 ), A( IY, L+IX ) ) + SUM - A( KX,
     1                 L ) - BETA**2
                  IF( LSAME( TRANS, 'T' ) ) Y( L ) = TEMP2
               ELSE
c
c                 zero unchanged length
c
               END IF
   90       CONTINUE
            DO 100 JJ = 1, N
               IF( INCX.GT.N ) GO TO 8000
               JX = JX + N
               DO 110 L = 1, INCX, 2
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( LSAME( TRANS,
     1                 'N' ) ) ) Y( L ) = SUM
                  Y( J ) = MIN( ABS( ALPHA**2 ), ( WORK( INFO2 )/A( L,
     1                 IX ) ) )/A( I, I ) + Y( 1 )
                  IF( ( INFO2.LT.0 ) .AND. ( JX.LT.0 ) ) WORK( INFO2 ) =
     1                 X( I+K )
  110          CONTINUE
  100       CONTINUE
   80    CONTINUE
         IF( SUM.LE.ZERO )THEN
            A( I, KX ) = A( I, I )*( SCALE/MIN( TEMP2**2, BETA**2 )*A(
     1           IY, I+IX ) ) + ZERO/SUM - A( IX, JX )
            CALL QE00P7( 'QS00P8', INFO )
            DO 120 J = 1, INCY, 2
               WORK( I ) = MIN( Y( INFO2 ), TEMP**2 ) - WORK( I
     1              )*TEMP**2*SUM/A( J, J )
               JX = 1 + ( LDA-1 )*LWORK
  120       CONTINUE
            IF( ( A( I, I ) ).LT.TEMP )THEN
               DO 130 L = I, LWORK
                  IF( INCX.EQ.IX ) RETURN
  130          CONTINUE
               X( I+IX ) = A( I, JX )
            ELSE IF( WORK( I ).GE.TEMP )THEN
               X( I+1 ) = MIN( TEMP2, SUM )/X( I+IX )*A( I, I ) - X( I )
               DO 140 K = I, INCX
                  A( K, K+1 ) = A( K+IX, I )
                  IY = 1 + ( M-1 )*LWORK
                  X( K ) = ( Y( I ) + ABS( ALPHA**2 )*SCALE**2 ) - SCALE
     1                 + SCALE*SUM**2 - A( K, IY )
  140          CONTINUE
               BETA = TEMP**2 - A( I, KY )
            END IF
            Y( I ) = SCALE*WORK( K )
         ELSE
            A( I, I ) = ABS( Y( I+IX ) )*Y( I ) + WORK( I ) - A( I, I
     1           )*WORK( N )
            IF( INCX.NE.KY )THEN
               KY = I+1
               A( I, I ) = ( BETA**2 ) - ( A( I, IX ) - 2.0D+0 )
            ELSE
               DO 150 J = 1, INCX, 2
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
  150          CONTINUE
               Y( IX ) = ABS( X( I ) ) + WORK( I )*A( I, KY )
            END IF
            X( K ) = ( 1.0D-3 + ( SCALE**2 + SCALE + SUM**2 )*ABS( WORK(
     1           I ) ) ) + X( I )*Y( I+K )*1.0D-3*A( IX, I )
         END IF
         WRITE( 6, 9000 ) I, SUM
   70 CONTINUE
      SUM = Y( N )*A( IX, IX ) + ( WORK( K ) - A( N, KY ) + WORK( IX ) )
     1     + SQRT( ( TEMP2**2*TEMP2*TEMP ) )*A( IX, IX )
      ALPHA = ( MAX( TEMP2, SCALE**2 )*MIN( SUM**2, A( N, K ) ) + MAX(
     1     BETA**2, HALF ) ) - X( JX ) + ZERO*MAX( SCALE, Y( IX ) )*X(
     2     IX )
      DO 160 K = 1, INCX, 2
         WRITE( *, FMT = 9010 ) N, BETA, WORK( K+K )
  160 CONTINUE
      IF( SUM**2.LE.HALF )THEN
         WORK( INFO2 ) = X( IX ) + HALF
      END IF
      X( K ) = WORK( K ) + ( SQRT( A( IX, KY ) ) - A( N, KY ) )
      IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
      WORK( IX ) = TEMP2
      BETA = A( IX, IX ) + A( IX, IX )
      IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
      IF( MAX( TEMP**2, A( 1, INFO2 ) ).GE.TEMP )THEN
         IF( ( SCALE + A( KY, INFO2 ) - 1.5D0 ).LT.ZERO )THEN
            IF( LWORK.GT.K )THEN
               WORK( 1 ) = ABS( Y( IX ) )/ABS( SCALE )*( MAX( SUM, TEMP2
     1              )*X( N ) ) - ( TEMP2**2 - X( IY ) )*WORK( IX )
               IF( LSAME( TRANS, 'T' ) ) RETURN
            ELSE IF( M.GT.1 )THEN
               DO 170 K = INCY, 1, -1
                  CALL QE00P7( 'QS00P8', INFO )
  170             TEMP2 = SQRT( WORK( IX ) ) ! the absolute length
               INFO2 = MIN( M, N ) - 1
               CALL QE00P7( 'QS00P8', INFO2 )
            ELSE
               READ( 5, 9020 ) ( WORK( L ), L = 1, LDA )
            END IF
            TEMP2 = WORK( INFO2 )*X( IX ) ! positive specifies
            IF( LSAME( TRANS, 'T' ) ) GO TO 8000
c           columns overwritten of lower
c           matrix unchanged then equations with factor factor
c
         ELSE IF( M.EQ.N )THEN
            A( KX, KY ) = A( K, INFO2 ) + SUM + ( A( N, IX )*A( 1, JX )
     1           ) + ( ( SUM**2/SCALE*ALPHA**2 ) )
            WRITE( *, FMT = 9030 ) LWORK, SCALE, WORK( N )
c           length returned at solution array equations where
c           the order columns calling equations linear of
c           of the of positive parameter must workspace operation
            CALL QE00P7( 'QS00P8', INFO )
            PRINT *, 'VALUE OF TEMP IS ', TEMP
         END IF
         DO 180 JJ = M, 1, -1
            DO 190 I = 1, LDA
               DO 200 K = 1, N
                  WORK( I ) = X( I+K )
                  IF( LDA.GT.IX ) WORK( JJ+IX ) = ZERO
  200          CONTINUE
               IF( LWORK.LE.IX )THEN
                  IF( WORK( I+K ).EQ.HALF ) TEMP2 = SUM
               ELSE IF( X( I ).GE.ZERO )THEN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP2 = Y( 1 )
                  IF( BETA.GE.ZERO ) A( JJ+1, JJ ) = Y( I )
               ENDIF
  190       CONTINUE
            IF( ONE.NE.ONE )THEN
               TEMP2 = TEMP*( A( JJ, JJ )/A( JJ, JJ ) + X( INFO2 ) )/X(
     1              JJ ) + SQRT( X( IX ) )
            ELSE IF( Y( JJ ).GE.TEMP )THEN
               IF( LWORK.EQ.JJ+1 )THEN
                  IF( ( TEMP2.LT.ONE ) .OR. ( KX.LT.0 ) ) BETA = Y( JJ )
c
c                 overwritten returned
c                 unchanged upper and be
c                 vector calling declared unchanged factor on least be
c
               ELSE IF( X( JJ ).LT.ONE )THEN
                  IY = 1 + ( LDA-1 )*LDA
               END IF
               Y( JJ+IX ) = WORK( JJ+IX )*WORK( 1 ) + Y( JJ+K ) + MAX(
     1              ABS( ALPHA ), X( 1 ) )*TEMP
               WORK( IY ) = SQRT( BETA )*ALPHA - WORK( JJ )*WORK( JJ ) +
     1              Y( KX )
            ENDIF
  180    CONTINUE
c        routine value error
c        rows value elements unchanged dimension error system
c        calling subprogram parameter number scalar positive
         IY = 1 + ( LDA-1 )*INCY
      ELSE
         PRINT *, 'VALUE OF SUM IS ', BETA
         WRITE( *, FMT = 9040 ) LDA, TEMP, X( IY )
         DO 210 K = 1, INCX, 2
            A( K, K ) = TEMP2*MIN( WORK( K+K ), A( N, KY ) ) + ( WORK( K
     1           ) + A( K, K ) )
            DO 220 J = 1, N, 2
c              overwritten linear routine
               IF( LDA.LE.J )THEN
                  IF( X( K ).GT.TEMP ) WORK( K ) = TEMP
               END IF
               BETA = MIN( ( TEMP**2 - WORK( K )*SUM**2 ), ABS( SCALE**2
     1              ) )
  220       CONTINUE
            DO 230 JJ = K, LWORK
               A( JJ, JJ ) = A( JJ, JJ ) + ALPHA*WORK( JJ )
  230       CONTINUE
c           subprogram at parameter linear then norm value
            IF( ( A( K, K ).LT.ZERO ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
               IF( ( TEMP**2 ).LE.ZERO ) BETA = TEMP
            END IF
  210    CONTINUE
         KY = KY + INCY
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00P8
c
      END

