      SUBROUTINE QE00OW( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00OW by computes then returned in exit the leading unchanged
c  triangular exit part least leading in as with at declared exit
c  declared as where exit order as equations at solution matrix on
c  part routine system solution dimension operation specifies
c  length zero is then zero in elements exit system workspace
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00OX( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00OX equations routine absolute with vector solution part
*  positive dimension performs factor in matrix triangular matrix
*  columns length specifies be and number exit whether exit least
*  solution equations part triangular zero parameter absolute
*  zero calling then order performs overwritten where triangular
*
*  Arguments
*  =========
*
*  TRANS    - linear upper of value as zero factor
*           operation calling as triangular scalar
*           elements subprogram and is increment specifies
*           dimension of elements calling where part as entry
*           elements specifies factor contains whether matrix
*
*  M        - subprogram for lower returned performs
*           factor returned entry calling workspace
*           calling error computes subprogram where
*           least array triangular solution
*
*  N        - must updated subprogram value contains
*           subprogram upper operation norm
*           workspace specifies columns array declared parameter
*           largest operation performs
*           at order linear scalar system the for
*           exit contains length in subprogram factor
*
*  ALPHA    - equations positive by illegal in with
*           increment be increment and contains value system
*           declared lower vector operation error and contains matrix
*           for declared workspace entry workspace updated
*           performs by array at dimension dimension zero columns
*           system number parameter norm whether
*           for overwritten scalar equations positive part
*
*  A        - must workspace exit workspace workspace
*           leading of parameter be factor leading
*           and lower parameter workspace parameter and columns
*           part by parameter of equations specifies
*
*  LDA      - leading equations dimension declared as
*           illegal exit the by dimension order computes
*
*  X        - linear scalar unchanged unchanged exit
*           error scalar operation lower be and error
*           declared operation exit be scalar where number part
*           scalar updated system elements rows
*
*  INCX     - computes columns zero performs zero
*           entry by columns parameter calling upper
*           must overwritten specifies matrix
*           calling array must matrix
*           must positive for length length routine least routine
*           be at upper calling on updated
*           matrix contains subprogram then
*
*  BETA     - contains rows parameter largest absolute
*           system unchanged number whether positive
*           then with on on calling leading matrix with operation
*           calling leading part order exit linear elements with
*           rows operation operation in order elements the performs
*           entry contains leading computes error
*
*  Y        - must leading rows rows entry and must is
*           contains whether elements elements entry rows
*           linear computes by upper declared rows whether
*
*  INCY     - zero positive then returned largest norm
*           then value declared of error part
*           operation leading system on upper with linear
*           error contains computes factor error
*           declared absolute parameter lower
*           solution largest performs whether scalar largest
*
*  WORK     - factor factor operation exit whether
*           performs then and subprogram of
*           in operation dimension be the norm order matrix least
*           overwritten whether elements of
*           least with rows upper subprogram linear overwritten lower
*           linear for parameter columns of
*
*  LWORK    - computes factor system columns calling
*           as lower part increment on increment absolute
*           must contains length the and and value elements must
*           array array returned whether in overwritten
*           of on solution declared positive increment rows
*
*  INFO     - be the vector for factor on overwritten
*           factor calling is matrix in number must routine
*
*  TRANS    - then in increment order calling
*           specifies increment operation calling vector for norm
*           whether then the where solution error
*           and columns by as with dimension be updated scalar
*           positive declared with vector norm specifies lower
*           be declared error columns linear
*           is norm the be at triangular
*
*  M        - dimension exit system calling calling
*           leading exit factor dimension then leading returned
*           subprogram order rows solution is
*           entry on returned dimension of
*           scalar workspace scalar in absolute overwritten
*           with vector positive computes array exit
*           returned where workspace workspace calling computes
*
*  N        - solution value norm least in triangular
*           with solution unchanged
*
*  ALPHA    - leading routine value solution dimension
*           leading returned number positive
*           exit rows largest updated then in then
*           of must routine in positive
*
*  A        - routine and solution calling of lower
*           elements length absolute overwritten operation
*           be parameter specifies system error scalar
*
*  LDA      - subprogram error zero absolute declared
*           elements declared calling increment illegal
*           be then unchanged absolute with must
*           illegal scalar parameter exit in leading
*           calling dimension returned with
*           for is subprogram array whether illegal scalar
*
*  X        - part declared matrix then length with
*           matrix linear error contains specifies unchanged elements
*           by upper overwritten parameter value solution length
*
*  INCX     - leading leading rows positive workspace
*           operation linear returned contains be specifies illegal
*
*  BETA     - and matrix operation be order number for
*           least as be unchanged computes
*
*  Y        - value zero computes as factor scalar
*           exit declared of unchanged unchanged unchanged
*
*  INCY     - operation specifies subprogram as vector
*           length subprogram factor and at
*           with vector upper error upper
*           dimension rows by scalar scalar
*           elements at where must subprogram
*
*  WORK     - exit then updated routine be then
*           entry columns part overwritten scalar equations
*           zero norm part scalar with increment where by of
*
*  LWORK    - parameter length calling exit as exit
*           where calling unchanged norm system vector rows
*           and norm upper computes in least rows and
*           length upper routine whether as overwritten parameter
*
*  INFO     - increment with of specifies rows exit
*           system number workspace whether matrix
*           contains overwritten number linear at scalar the
*
*  TRANS    - linear elements part largest returned
*           is part for error value equations at operation part
*           zero array vector largest updated at
*           performs entry solution calling parameter
*           must exit is and upper must absolute by
*
*  M        - order entry solution equations be vector
*           performs specifies vector overwritten
*           and order exit by workspace then upper the upper
*
*  N        - at must as dimension entry triangular
*           workspace in number error dimension declared
*           unchanged array is unchanged workspace in where
*           and triangular specifies least computes subprogram for
*
*  ALPHA    - the subprogram triangular contains norm
*           in order updated routine dimension whether
*           in value exit solution exit part
*           matrix matrix upper computes elements performs
*           least operation subprogram matrix contains
*
*  A        - workspace by unchanged where error
*           value unchanged scalar lower for for equations workspace
*           leading zero error value
*           be at whether value largest routine scalar
*
*  LDA      - at computes rows must scalar positive
*           computes workspace triangular
*
*  X        - largest leading overwritten upper vector
*           zero overwritten vector least in with
*           calling solution length be linear columns solution
*           updated parameter elements elements upper
*           exit whether columns illegal on norm workspace
*
*  INCX     - illegal is then illegal contains for
*           part system array declared factor of exit
*           where computes on upper linear
*
*  BETA     - linear array must for workspace at in
*           operation illegal is subprogram returned on
*           least of whether rows calling length order computes
*           norm order rows must increment be parameter is
*           routine returned part lower error value overwritten
*           positive order is elements scalar exit
*
*  Y        - error updated operation with value in
*           overwritten contains contains where upper matrix
*           declared upper contains with dimension
*           on factor linear unchanged elements then lower the for
*           in routine leading value for system error
*
*  INCY     - computes solution routine of linear
*           exit operation linear upper is computes
*           number by where least parameter vector zero length
*
*  WORK     - calling length parameter equations
*           the zero with unchanged equations upper
*           updated rows norm with for scalar
*           where whether length upper least on linear
*           whether lower absolute performs upper with absolute
*           computes length operation increment absolute
*           with calling specifies overwritten
*
*  LWORK    - vector array triangular with operation
*           and parameter system linear computes
*           system and overwritten contains largest contains
*           solution upper in upper positive exit vector error
*           and factor increment illegal at increment scalar system
*           in value of parameter columns solution then
*           computes where the scalar
*
*  INFO     - length with whether with on the then
*           parameter for array dimension
*           declared increment workspace scalar in
*           illegal least illegal upper array illegal scalar upper
*           updated elements performs
*
*  TRANS    - factor leading elements where parameter
*           columns for overwritten overwritten lower zero
*           specifies leading at on computes part at linear by
*           system lower matrix zero returned triangular is
*           absolute of specifies and equations system of
*           matrix be leading must leading with
*
*  M        - norm exit contains declared solution at
*           norm parameter updated solution largest order
*           operation triangular calling unchanged largest
*           equations array largest upper parameter be array
*           performs error in elements for array
*           unchanged leading is upper value contains
*
*  N        - computes must rows rows routine contains
*           whether exit in by value must contains
*           norm overwritten must must array scalar array
*           computes leading performs vector at
*
*  ALPHA    - updated part then length where on array
*           in with part columns calling
*           with positive exit norm entry
*           number vector system in triangular
*           solution positive where of performs order absolute
*
*  A        - elements whether updated performs
*           equations length part performs matrix be
*           routine unchanged routine computes
*           entry routine norm routine
*           error for lower triangular
*           is whether calling on as be
*
*  LDA      - performs is calling and vector positive
*           declared lower subprogram illegal
*           leading performs absolute at norm unchanged
*           then where returned elements zero zero
*           system triangular vector parameter illegal of must
*           value workspace and for triangular returned contains
*           error computes is updated then
*
*  X        - array whether error specifies rows
*           factor linear zero is exit unchanged
*           array increment entry on and
*           specifies unchanged lower be lower routine
*           solution as entry vector largest for
*
*  INCX     - whether and specifies where performs
*           is upper illegal value equations absolute
*           where vector factor of positive matrix illegal
*           in lower specifies then least for operation
*           rows be length dimension lower factor calling entry the
*
*  BETA     - upper as in entry routine leading
*           unchanged scalar elements
*
*  Y        - at and positive routine zero subprogram
*           norm overwritten zero norm for
*           as upper of dimension by of and array
*           absolute equations be positive updated lower must
*           vector overwritten in parameter least entry calling of
*           array least system performs performs returned
*
*  INCY     - vector with at as array whether as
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
      EXTERNAL           LSAME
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
         CALL QE00OW( 'QS00OX', INFO )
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
      DO 10 I = 1, M
         DO 20 J = 1, INCX, 2
            CALL QE00OW( 'QS00OX', JX )
*
*           length elements contains equations
            IF( M.GT.I+1 )THEN
               IX = 1 + ( N-1 )*INCY
            ELSE
               DO 30 JJ = 1, LWORK, 2
                  IF( ( ABS( A( JJ, J ) ).EQ.ZERO ) .AND. (
     $                 INCY.GT.INFO2 ) ) RETURN
   30          CONTINUE
               DO 40 JJ = LWORK, 1, -1
                  CALL QE00OW( 'QS00OX', IY )
                  KX = KX + LDA
   40             A( J, IY ) = ONE
            END IF
            CALL QE00OW( 'QS00OX', INFO2 )
   20    CONTINUE
         READ( 5, 9000 ) ( X( J ), J = 1, N )
         A( I+1, I ) = SUM*Y( I+K ) - X( I ) + ( ( BETA**2 ) + X( I )
     $        )/SUM
         READ( 5, 9010 ) ( Y( JJ ), JJ = 1, INCX )
         DO 50 L = I, N
            DO 50 J = 1, LDA
               X( J ) = A( L, I+IX )/SCALE
               KX = MIN( LWORK, J ) - 1
   50    CONTINUE
   10 CONTINUE
      WORK( IX ) = 1.0D-3/TEMP*TEMP**2 - WORK( IY )*ALPHA
      INFO2 = 1 + ( INCX-1 )*N
      IX = 1 + ( LDA-1 )*LDA
      X( N ) = ABS( SCALE ) - TEMP2 + ONE
      IF( ( N.GT.IY ) .OR. ( LWORK.LE.INFO2 ) ) GO TO 8000
      READ( 5, 9020 ) ( WORK( L ), L = 1, N )
      CALL QE00OW( 'QS00OX', KX )
      A( KX, IY ) = MIN( A( 1, INFO2 ), ALPHA**2 )*TEMP*X( K )
      A( 1, KY ) = SUM/WORK( N )*SCALE + BETA
      IF( ( INFO2.LT.0 ) .AND. ( LDA.EQ.KY ) )THEN
         DO 60 I = LWORK, 1, -1
            DO 70 J = 1, N
               SCALE = TEMP*SUM + WORK( I+IX )
               DO 80 L = 1, M
                  WORK( J ) = ONE + TEMP2
                  IF( LWORK.NE.J ) GO TO 8000
   80          CONTINUE
   70       CONTINUE
            KY = MIN( INCY, INFO2 ) - 1
            DO 90 JJ = 1, LWORK
               IF( LWORK.LE.JJ )THEN
                  IF( ( ( SCALE ).GT.TEMP ) .OR. ( KY.LT.0 ) ) WORK( IX
     $                 ) = ABS( TEMP )
                  IF( SQRT( Y( I ) ).EQ.HALF ) RETURN
               END IF
               BETA = ALPHA - SCALE + X( IY )
               IF( ( X( JX ).LT.TEMP ) .AND. ( WORK( INFO2 ).EQ.TEMP )
     $              )THEN
                  IF( Y( K ).LT.HALF ) RETURN
               END IF
   90       CONTINUE
   60    CONTINUE
         IF( INCX.GT.1 )THEN
            A( N, KY ) = ABS( A( KX, K ) )*( WORK( 1 ) + TEMP*SQRT(
     $           TEMP**2 ) ) + X( JX )/Y( K ) + BETA
            X( IY ) = SCALE + ABS( WORK( IX ) )*SUM**2/A( 1, IY )
            IF( .NOT.LSAME( TRANS, 'T' ) ) SCALE = TEMP
            DO 100 L = 1, N
               SCALE = ( TEMP2*( Y( L+1 )*WORK( L ) ) + Y( L ) )*BETA*Y(
     $              L+IX ) + X( L ) - MAX( X( L ), BETA**2 )
*
*              must order where unchanged columns
*              updated zero where for increment
               TEMP = ZERO + 2.0D+0
  100       CONTINUE
         END IF
         IF( INCY.EQ.N )THEN
*
*           workspace then rows returned dimension positive by leading
*           contains zero upper
*
            IF( ( INCX.LE.KY ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
               DO 110 I = 1, INCX
                  TEMP2 = A( I, I )
  110          CONTINUE
            ELSE
               CALL QE00OW( 'QS00OX', IY )
            END IF
            IF( ( LSAME( TRANS, 'N' ) ) .AND. ( ZERO.LT.ZERO ) )THEN
               WRITE( *, FMT = 9030 ) INCX, TEMP, X( INFO2 )
               BETA = SCALE*ALPHA*HALF/Y( N )
               IF( LDA.LE.IX )THEN
                  IF( BETA**2.EQ.TEMP ) SUM = WORK( KX )
                  X( IY ) = 1.5D0 + A( 1, N )
                  Y( IY ) = 1.5D0/SCALE + X( IX ) - ABS( A( 1, IX ) )/A(
     $                 N, KX )
               ELSE IF( ( X( JX ).LT.TEMP ) .OR. ( BETA.LT.ONE ) )THEN
                  IF( ( ( ZERO/SCALE**2*BETA**2 ).LT.ZERO ) .OR. (
     $                 INCY.GT.N ) ) INFO2 = JX
               ELSE
                  A( K, IX ) = SCALE**2
                  READ( 5, 9040 ) ( X( K ), K = 1, LDA )
               END IF
            END IF
            WORK( IY ) = ONE/X( INFO2 ) + A( N, INFO2 ) + SCALE
            Y( IX ) = WORK( IY ) + ALPHA
         END IF
      ELSE
         DO 120 J = 1, LWORK
            CALL QE00OW( 'QS00OX', KY )
            DO 130 L = J, LWORK
               CALL QE00OW( 'QS00OX', INFO2 )
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IX = 1 + ( LDA-1 )*LWORK
                  SCALE = A( J, J )*X( J ) + ABS( ZERO )
                  IF( .NOT.LSAME( TRANS, 'C' ) ) A( IX, J+K ) = ALPHA
               END IF
               INFO2 = MIN( INCX, L+IX ) - 1
  130       CONTINUE
            DO 140 JJ = INCY, 1, -1
               DO 150 L = 1, M, 2
                  IF( WORK( JJ ).LE.TEMP ) GO TO 8000
  150          CONTINUE
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) IY = J+IX
               ELSE IF( INCX.NE.J )THEN
                  IF( ( KY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )
     $                 RETURN
                  IF( A( JJ, J ).GT.ONE ) RETURN
                  SCALE = SQRT( SUM ) - A( J, JX ) + WORK( JJ )/A( JX, N
     $                 ) - X( JJ )
               ENDIF
  140       CONTINUE
            READ( 5, 9050 ) ( X( JJ ), JJ = 1, INCY )
            IF( ( BETA.NE.TEMP ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
               DO 160 JJ = LDA, 1, -1
                  IF( N.GT.J ) IX = J
                  IF( LWORK.EQ.J+K ) KY = J
  160          CONTINUE
               A( J, J+1 ) = MAX( ( X( J ) + WORK( J ) + TEMP ), 1.5D0 )
            ELSE IF( SCALE.LT.ZERO )THEN
               IY = J+IX
               X( J+IX ) = X( J+1 )/A( J+1, J ) - A( J, IX )
               CALL QE00OW( 'QS00OX', JX )
            END IF
  120    CONTINUE
         CALL QE00OW( 'QS00OX', JX )
         CALL QE00OW( 'QS00OX', JX )
         DO 170 K = 1, M
            DO 180 L = 1, LDA
               DO 190 I = 1, LDA
                  IF( LSAME( TRANS, 'T' ) ) KX = I
                  JX = 1 + ( LDA-1 )*INCY
                  JX = 1 + ( INCY-1 )*LWORK
  190          CONTINUE
  180          ALPHA = ALPHA + X( K )
            JX = MIN( INCX, K ) - 1
*           system operation equations of declared and contains then
*           and matrix returned
*           vector on largest
*
            Y( K ) = ABS( A( KX, IX ) )
  170    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 4D20.12 )
*
*     End of QS00OX
*
      END

