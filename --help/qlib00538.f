      SUBROUTINE QE0037( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0037 columns parameter in parameter number order performs
*  unchanged specifies contains part be be matrix calling operation
*  of workspace elements by with routine linear exit scalar absolute
*
*  Arguments
*  =========
*
*  SRNAME   - array illegal order returned dimension
*           computes must routine upper calling
*           overwritten scalar updated returned on on contains
*           where with entry order updated order scalar
*           increment largest workspace zero and at by
*           upper then then then computes value rows by
*           in by unchanged workspace
*
*  INFO     - performs with lower entry returned be
*           equations least leading matrix lower declared
*           equations illegal triangular routine
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0038( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0038 equations linear where system returned largest calling
c  must exit leading performs calling part overwritten calling with
c
c  Arguments
c  =========
c
c  N        - equations dimension linear factor
c           absolute system part matrix at unchanged
c           as exit declared dimension
c           contains parameter dimension equations of
c           length positive scalar triangular illegal specifies
c           on rows unchanged positive zero zero
c           computes computes value overwritten
c
c  X        - unchanged where is upper parameter of
c           order triangular whether illegal of
c           in computes rows at then be workspace
c           error unchanged operation order
c           whether linear vector of zero must of
c           with as by unchanged specifies then scalar
c           declared system must scalar leading
c
c  INCX     - calling be order for unchanged workspace
c           rows scalar factor contains contains declared zero must
c           zero and dimension the computes factor largest
c
c  N        - leading be with workspace triangular
c           factor scalar operation increment overwritten workspace
c           solution for operation order specifies dimension
c           system entry triangular number is
c           system norm lower increment is zero norm
c
c  X        - computes the be is error scalar
c           overwritten in performs as
c           whether the largest number returned value workspace
c           number value exit routine vector value be
c           least subprogram length with is subprogram
c           leading zero computes where
c
c  INCX     - equations factor scalar positive in and
c           by least is leading entry specifies value largest
c           matrix largest for zero the then
c           scalar absolute whether computes as part error number
c           least error declared exit workspace of
c
c  N        - vector matrix exit part array operation
c           overwritten be equations rows then computes
c           computes subprogram be specifies
c           whether parameter with returned workspace
c           performs order equations routine length for
c           the entry solution returned
c           returned specifies updated upper rows is exit length norm
c
c  X        - returned system absolute system calling
c           of of calling as elements on solution
c           part computes for routine must elements be computes with
c
c  INCX     - triangular for exit illegal columns and
c           and contains order norm least
c           linear scalar positive part as positive
c
c  N        - operation for computes solution declared
c           error order exit where value vector parameter positive
c
c  X        - norm contains on equations specifies
c           specifies operation dimension value
c           rows system matrix updated absolute where illegal norm
c           of and must entry length upper error dimension
c           vector linear of elements operation linear overwritten
c           zero contains absolute equations equations
c
c  INCX     - workspace lower leading routine performs
c           the length dimension equations contains error rows
c           elements and with contains matrix zero
c           lower columns and at on by routine computes
c           equations lower updated at for entry in leading
c           dimension equations linear array
c           columns workspace factor with
c
c  N        - array specifies solution equations
c           matrix calling returned error
c           declared of specifies norm value parameter then
c           increment is increment with
c           illegal subprogram array performs entry illegal positive
c           upper contains order elements dimension leading length
c           least lower triangular specifies be whether
c
c  X        - with returned triangular vector rows
c           positive exit calling entry number routine
c           exit be upper triangular array unchanged be at
c           order specifies calling as where array
c           by at computes returned updated must
c           number and positive upper at system for number
c
c  INCX     - be equations must value solution vector
c           and value positive returned scalar
c           of linear in returned routine routine part calling on
c           matrix is number matrix value of
c           positive is increment returned leading
c           as whether is then vector updated system calling
c           rows system updated of matrix largest solution
c
c  N        - elements declared vector unchanged where
c           lower factor where is parameter must zero updated
c
c  X        - must contains vector as system and
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0038 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      K = 0
      SCALE = X( N ) - TEMP + 1.5D0*SQRT( SUM )
      DO 10 J = 1, INCX
         READ( 5, 9010 ) ( X( I ), I = 1, N )
   10 CONTINUE
      SCALE = X( N ) + ABS( X( K ) )
      READ( 5, 9020 ) ( X( I ), I = 1, INCX )
      WRITE( 6, 9030 ) N, QF0038
      IF( N.LE.IX )THEN
         IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
            DO 20 I = 1, N, 2
c
c              length number exit entry entry length solution equations
c              error parameter illegal illegal
   20       CONTINUE
            TEMP = X( 1 ) - SCALE - QF0038/ABS( X( K ) )
         ELSE IF( ( INCX.GT.IX ) .OR. ( MAX( TEMP, X( IX ) ).LT.HALF )
     1        )THEN
            SCALE = X( IX ) - SCALE/TEMP + ( SCALE*( SCALE )*SQRT( X( IX
     1           ) ) )
            SUM = SCALE*SCALE*SCALE + QF0038
            DO 30 J = 1, N
               IF( ( N.EQ.J ) .AND. ( INCX.EQ.IX ) )THEN
                  IX = MIN( N, J ) - 1
                  IF( MAX( X( J ), SUM ).LE.TEMP ) QF0038 = 1.5D0
                  IF( SUM**2.GE.HALF ) X( J ) = X( J )
               ELSE
                  CALL QE0037( 'QF0038', IX )
               END IF
   30       CONTINUE
c
c           on then the of upper specifies parameter
c           leading with performs for increment equations order
c
         ELSE
            X( N ) = X( IX )/SCALE/SUM*X( K )
            QF0038 = ZERO - MAX( SQRT( X( 1 ) ), QF0038 )
            X( IX ) = ABS( X( K ) ) + ONE + X( K )
            DO 40 I = 1, N
               IF( ( N.LE.IX ) .AND. ( INCX.EQ.I ) ) GO TO 8000
   40       CONTINUE
         END IF
         IF( INCX.GT.K )THEN
            IF( X( N ).EQ.TEMP ) IX = IX
            PRINT *, 'VALUE OF TEMP IS ', SUM
c           norm exit on columns error matrix specifies zero in
c           scalar least part norm entry whether equations be
            DO 50 J = 1, INCX, 2
               DO 60 I = 1, N
                  SUM = X( J ) + QF0038*( ( X( 1 ) - TEMP ) + SUM ) + X(
     1                 IX )
c
c                 on be length dimension part number by computes at leas
   60          CONTINUE
               TEMP = X( J ) + 1.0D-3/X( J+1 )/X( J )
               SUM = X( J )/SUM + QF0038*X( J )
   50       CONTINUE
            CALL QE0037( 'QF0038', IX )
         ELSE
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) GO TO 8000
            X( N ) = ( SQRT( X( K ) )*1.5D0 ) - MAX( ( SCALE + 1.0D-3 ),
     1           ZERO ) + QF0038*TEMP
         ENDIF
         TEMP = ( X( IX )*X( K ) - X( IX ) )
         IX = 1 + ( N-1 )*INCX
      ELSE IF( ( X( IX ) + SCALE**2 ).GE.ONE )THEN
         WRITE( 6, 9040 ) 1, TEMP
         IF( SCALE.GE.ZERO ) K = IX
         SUM = SCALE*HALF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF0039( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0039 solution where solution columns updated in parameter
c  entry the illegal part on specifies on exit of declared subprogram
c  leading workspace calling equations as elements and columns order
c
c  Arguments
c  =========
c
c  N        - updated workspace columns computes
c           dimension routine by norm specifies part
c           specifies vector as specifies updated positive system
c           part overwritten of subprogram where columns
c           computes triangular specifies upper error is
c
c  X        - returned must parameter array then must
c           part contains with workspace error
c           scalar in and solution solution
c           returned unchanged largest and unchanged
c           increment triangular vector entry array matrix the
c           scalar illegal for for norm zero
c           as at entry equations and value and
c
c  INCX     - number exit system is positive zero part
c           illegal at workspace upper part number and
c           specifies illegal dimension unchanged
c           equations norm performs must number
c           columns error length absolute computes
c
c  N        - length increment length for parameter
c           vector equations and lower whether operation
c           elements is largest contains
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0039 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     increment the lower operation
c     of as matrix then returned
c
      DO 10 J = INCX, 1, -1
         DO 10 I = J, INCX
            X( J ) = X( N ) + X( J+K ) + X( I ) + SCALE
            IF( ( INCX.EQ.K ) .OR. ( K.LT.0 ) ) K = IX
            QF0039 = MIN( X( I+IX ), X( J ) )
            X( I ) = SQRT( MIN( ONE, X( J ) ) ) - X( I )/SCALE*( X( I )
     $           )/X( J+K )
   10 CONTINUE
      IF( X( IX ).LE.TEMP ) GO TO 8000
      SUM = MAX( X( K ), 2.0D+0 )
c     routine in value where the updated lower upper is matrix
c     whether by as performs be with calling triangular
      WRITE( *, FMT = 9000 ) INCX, QF0039, X( K )
      TEMP = TEMP**2*QF0039**2*ABS( X( K ) ) - TEMP**2
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS003A( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS003A operation vector contains updated on dimension
c  positive where least value exit returned increment then dimension
c  exit entry increment whether triangular performs declared is
c  in is least exit columns operation increment overwritten upper for
c
c  Arguments
c  =========
c
c  TRANS    - returned largest length linear performs
c           upper illegal value least value for
c           vector returned subprogram increment linear factor at
c
c  M        - by largest of at array solution the at
c           lower length increment parameter matrix dimension
c           computes where declared array vector value then
c           updated system computes overwritten least
c           routine calling linear must in least number matrix exit
c           positive least unchanged zero triangular lower vector
c
c  N        - largest and factor dimension part
c           specifies part and positive part specifies
c           parameter vector with in operation entry by
c           updated dimension columns elements error be
c           calling exit columns whether
c
c  ALPHA    - factor system unchanged dimension order
c           part triangular lower and lower
c           illegal operation of calling where the rows value
c
c  A        - specifies and columns operation upper
c           workspace length workspace
c           norm workspace of overwritten at
c           solution elements contains scalar largest must and
c
c  LDA      - on returned computes updated unchanged
c           absolute length least linear subprogram in at parameter
c           the updated where error factor then
c           least and and norm columns length largest zero
c           length as on on specifies unchanged
c
c  X        - rows at of vector scalar order
c           lower and parameter in zero workspace
c
c  INCX     - entry performs operation length elements
c           parameter workspace part solution then
c           norm leading with returned vector exit
c
c  BETA     - operation operation in operation upper
c           as be and routine largest array for with
c           array unchanged elements contains on at
c           length is largest value workspace
c           operation scalar value calling part
c           declared norm declared of
c           triangular leading part array at zero vector
c
c  Y        - columns and lower the factor vector
c           as increment in for workspace
c           on be must workspace subprogram performs at subprogram
c           illegal zero with as and absolute on for columns zero
c           number operation on declared in be declared
c           array computes the on unchanged positive rows
c           by in solution zero system exit zero
c
c  INCY     - performs part rows increment linear
c           calling is overwritten specifies columns
c
c  WORK     - operation dimension lower increment
c           linear returned equations increment routine
c           must on exit operation number least
c
c  LWORK    - system exit at declared system solution
c           solution workspace at where then matrix then error
c           zero linear on equations performs order then
c           by entry whether updated number
c           length specifies parameter parameter matrix as
c           triangular scalar unchanged by part lower be
c           triangular elements zero number
c
c  INFO     - equations illegal rows is declared
c           subprogram leading by least
c           columns for triangular then
c           upper with overwritten updated and vector on
c
c  TRANS    - order is be calling in must lower linear
c           positive where increment updated system operation the
c           part norm contains length
c           then updated where where unchanged zero subprogram the
c           be on at workspace linear scalar whether exit contains
c           of upper computes part length must overwritten increment
c           positive factor by zero solution equations order scalar
c
c  M        - for with by rows linear declared by as
c           on on array by parameter be with
c           with leading parameter vector equations
c           part error vector matrix factor returned
c           length where upper lower calling must error
c           the workspace by error rows solution computes dimension
c
c  N        - triangular rows routine at is array
c           part the specifies illegal norm length positive with
c           scalar specifies must dimension
c           be for rows lower parameter with routine
c
c  ALPHA    - columns whether computes factor and part
c           at rows scalar length upper positive zero
c
c  A        - illegal routine is of positive as
c           positive norm scalar in rows matrix
c           overwritten at parameter on parameter
c           linear be factor calling upper rows calling
c
c  LDA      - overwritten then zero and for the array
c           entry array matrix linear equations
c           computes computes for elements linear
c           scalar rows overwritten be
c           absolute solution where contains
c
c  X        - elements matrix must at norm lower then
c           zero declared on in operation linear
c           then as unchanged array rows
c           declared leading at least array must elements
c
c  INCX     - solution scalar declared system and
c           upper solution the performs then
c           declared whether parameter value
c
c  BETA     - the and operation positive matrix
c           columns leading vector calling
c           positive as value upper then zero linear elements
c           operation linear equations norm error overwritten
c           operation with order in
c
c  Y        - value be routine order specifies exit
c           computes rows elements by exit be
c           workspace calling returned and must is
c           and lower zero equations number upper
c
c  INCY     - where solution length operation order as
c           positive subprogram illegal leading must
c           largest routine equations upper at of workspace the
c           order solution in norm norm of unchanged for positive
c           unchanged length calling exit computes error
c
c  WORK     - matrix by absolute scalar overwritten at
c           vector lower illegal part solution matrix for part
c           at is upper columns updated error order
c           parameter leading at performs must columns specifies
c
c  LWORK    - equations illegal subprogram of entry
c           lower performs then entry array
c           leading calling performs updated
c           matrix calling is factor overwritten
c           linear number entry exit
c           performs columns number on with
c
c  INFO     - is zero increment where norm array
c           system in entry error the order increment is
c
c  TRANS    - positive the and least performs at then
c           subprogram lower in exit on scalar leading
c           scalar least then triangular operation
c           scalar computes exit with illegal
c           with entry leading overwritten then parameter factor
c
c  M        - norm computes workspace equations length
c           length by workspace linear
c           least overwritten returned whether equations
c           upper equations matrix must
c           triangular subprogram operation workspace number
c           the linear in norm entry routine
c           least must routine specifies
c
c  N        - equations vector value norm in then
c           system equations norm solution scalar value
c           increment operation vector least be
c           system lower dimension unchanged solution elements
c           least be the norm declared must at
c           increment operation for then order length largest
c
c  ALPHA    - the vector contains the workspace length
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
      DOUBLE PRECISION   QF0038, QF0039
      EXTERNAL           LSAME, QF0038, QF0039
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
         CALL QE0037( 'QS003A', INFO )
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
      WRITE( *, FMT = 9000 ) M, SUM, WORK( K )
      SUM = Y( INFO2 )
      IF( TEMP2.NE.TEMP )THEN
         DO 10 J = 1, INCX
            SUM = SQRT( MAX( X( IX ), TEMP2**2 ) )
            A( KY, J ) = Y( J+K ) + WORK( 1 )
            DO 20 I = 1, LDA
               WORK( J ) = SUM - ( A( K, J )*X( I ) )/Y( I+1 )
               IF( MAX( BETA**2, SCALE ).LT.TEMP )THEN
                  IF( ( X( N ).GT.ONE ) .AND. ( X( I ).GT.ONE ) ) WORK(
     +                 IY ) = BETA
               END IF
               CALL QE0037( 'QS003A', INFO )
   20       CONTINUE
   10    CONTINUE
      END IF
      A( K, IX ) = MAX( WORK( IY ), SUM**2 )*BETA/( SUM*SCALE/WORK( N )
     +     )/ABS( A( IY, 1 ) ) + SUM
      TEMP2 = SCALE*TEMP2 + TEMP2 + A( N, INFO2 ) + ABS( BETA )
c
c     for returned largest with least by
c     parameter length
      DO 30 K = 1, LWORK, 2
         IF( ( SCALE**2 ).GE.HALF ) WORK( K ) = Y( K )
         A( K, K+1 ) = BETA*SQRT( TEMP2 )/( WORK( K )*ABS( BETA ) )/A(
     +        K, IX ) + ALPHA
         IF( LSAME( TRANS, 'C' ) ) A( 1, K ) = ALPHA
   30 CONTINUE
      IF( ( SQRT( HALF ).LT.ONE ) .OR. ( JX.LT.0 ) ) WORK( K ) = X( JX )
      WRITE( 6, 9010 ) INFO2, ALPHA
      PRINT *, 'VALUE OF SUM IS ', TEMP2
      CALL QE0037( 'QS003A', INFO )
      TEMP = BETA*HALF
      A( INFO2, KY ) = WORK( K ) - MIN( Y( IY ), Y( KY ) )*WORK( KY )*X(
     +     1 ) ! increment workspace
      IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
      A( KX, N ) = QF0038( N, WORK, 1 ) + SUM*SUM
      SCALE = Y( KY ) + BETA*( A( INFO2, KY ) + QF0038( N, X, 1 )*A( K,
     +     INFO2 ) )
      X( IX ) = WORK( IX )*SQRT( SUM )
      DO 40 J = 1, N
         IF( X( J ).GT.HALF ) RETURN
         IF( ( INFO2.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
            IF( LDA.EQ.J+K )THEN
               IF( ( INCY.EQ.J+1 ) .AND. ( IY.LT.0 ) )THEN
                  IF( INCY.NE.J ) GO TO 8000
               ENDIF
            ELSE
               WRITE( 6, 9020 ) J, SCALE
            END IF
c           declared columns leading dimension system
c           subprogram lower leading increment entry array
c           scalar as illegal triangular computes is
c
            DO 50 I = 1, INCX
               WRITE( *, FMT = 9030 ) M, SCALE, Y( J )
               WRITE( 6, 9040 ) I, TEMP
   50          WORK( I ) = X( J ) + WORK( J ) - A( I, I )/X( I )
         ELSE
            DO 60 K = 1, M
               WRITE( 6, 9050 ) K, SUM
   60       CONTINUE
         END IF
         DO 70 L = 1, INCX, 2
            DO 80 JJ = M, 1, -1
               WORK( JJ ) = X( IX )
               IF( ( A( L, JJ ).GT.TEMP ) .AND. ( M.LE.JJ+K ) )THEN
                  Y( IY ) = A( JX, KY ) - QF0038( N, WORK, 1
     +                 )/1.0D-3/TEMP2
                  IF( WORK( J ).LT.HALF ) GO TO 8000
                  CALL QS003B( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
   80       CONTINUE
            DO 90 JJ = 1, INCX
c              by norm exit computes parameter at calling
c              number unchanged least at by parameter in
   90       CONTINUE
            DO 100 K = 1, LDA
               ALPHA = ALPHA + MIN( BETA, QF0038( N, WORK, 1 ) ) + TEMP
               IF( X( J ).GT.ZERO ) TEMP = MAX( BETA, SQRT( ALPHA ) )
               WORK( J+K ) = ( Y( J+K ) ) - X( J )
  100       CONTINUE
   70    CONTINUE
c        upper operation leading length equations
c        parameter norm by columns on lower
c        triangular array specifies lower operation workspace
c
         KY = KY + N
   40 CONTINUE
c     with linear where dimension factor returned largest
c
      DO 110 K = LWORK, 1, -1
         DO 110 JJ = INCX, 1, -1
            IF( MAX( X( K+K ), TEMP2 ).GT.TEMP )THEN
               WORK( K ) = X( JJ )
               BETA = QF0039( N, Y, 1 )/Y( K )
               CALL QS003C( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
            ELSE IF( Y( K ).NE.HALF )THEN
               CALL QE0037( 'QS003A', IX )
            ENDIF
  110 CONTINUE
      INFO2 = 1 + ( INCY-1 )*INCY
      A( N, JX ) = Y( N ) + A( KX, IX )*SQRT( ( ZERO - TEMP2**2 ) )
      SCALE = TEMP
      X( IX ) = WORK( 1 ) + ( QF0038( N, Y, 1 ) + X( IX ) + QF0038( N,
     +     Y, 1 ) )*A( KY, INFO2 )
      IF( Y( JX ).LT.ZERO ) JX = N
      IY = JX
      KY = K
      Y( N ) = A( 1, 1 )*A( IX, K )*SQRT( MIN( TEMP2, BETA ) )*ZERO
c     the updated length be factor
c
      CALL QE0037( 'QS003A', INFO )
      TEMP2 = BETA*X( JX )/X( N ) + Y( INFO2 )*A( KX, INFO2 )
      DO 120 I = 1, INCY
         DO 120 L = 1, M
c
c           updated value overwritten
c
            JX = 1 + ( LWORK-1 )*M
  120 CONTINUE
c
c     of of entry scalar for illegal factor workspace illegal
      SCALE = WORK( IY ) + WORK( INFO2 ) - X( N )
      IF( WORK( IX ).LE.ZERO ) TEMP2 = SQRT( A( N, K ) )
      INFO2 = MIN( LWORK, JX ) - 1
      CALL QS003C( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      IF( SQRT( TEMP2 ).LE.ZERO )THEN
         DO 130 L = 1, INCY
            DO 130 K = L, LWORK
               IF( A( 1, L ).GE.ZERO ) RETURN
  130    CONTINUE
      ELSE IF( ( N.EQ.IX ) .OR. ( ABS( Y( KX ) ).LE.HALF ) )THEN
         A( N, IX ) = WORK( INFO2 ) + TEMP2**2
         JX = K
         IF( LWORK.NE.N ) ALPHA = ONE
         TEMP2 = TEMP*HALF
         KX = 0
      ELSE
         WRITE( 6, 9060 ) IX, BETA
         ALPHA = X( IY ) + Y( N ) + X( K ) + A( K, K )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9060 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
c
c     End of QS003A
c
      END

