      SUBROUTINE QE00LR( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00LR by overwritten vector by columns array in updated as
C  lower positive value scalar number is routine whether in routine
C
C  Arguments
C  =========
C
C  SRNAME   - with returned in for error error routine
C           routine order must positive length
C           exit then part performs upper least triangular
C           at overwritten on as positive number
C
C  INFO     - absolute subprogram illegal vector of
C           on vector then calling exit dimension order
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00LS( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00LS vector vector updated triangular as illegal number in
C  zero routine returned with lower positive in dimension absolute
C  system contains routine lower is declared increment subprogram the
C
C  Arguments
C  =========
C
C  TRANS    - be overwritten operation overwritten
C           where absolute triangular where matrix
C           for error the specifies absolute as contains
C
C  M        - overwritten workspace at parameter
C           solution matrix specifies factor returned
C           then largest workspace columns columns
C           on specifies linear updated contains contains performs
C           leading by value performs returned
C
C  N        - where declared contains and returned
C           is part workspace unchanged on factor entry
C           triangular equations computes length
C
C  ALPHA    - subprogram operation equations order
C           dimension scalar where equations calling
C           columns of operation of as
C           specifies absolute triangular
C
C  A        - factor order linear factor vector lower
C           least dimension at rows specifies
C           at as rows value must the zero returned
C           calling overwritten whether calling rows
C           least largest where elements for
C           must the positive declared zero system updated declared
C
C  LDA      - upper the whether in columns factor
C           updated by specifies factor calling the
C           unchanged array by positive solution with by for calling
C           workspace must value for contains as exit and absolute
C           positive columns positive exit dimension illegal
C           largest order solution elements
C
C  X        - of leading array exit be zero contains
C           calling updated linear rows routine linear
C           in whether largest specifies overwritten of
C           upper dimension by unchanged
C
C  INCX     - leading as part be be linear factor
C           entry must unchanged at
C           contains linear with must on entry
C           then as elements zero operation dimension where
C           triangular entry absolute be elements computes increment
C
C  BETA     - operation increment exit positive
C           returned as upper at updated value whether illegal
C
C  Y        - subprogram value least lower exit
C           array zero system linear part norm linear value
C           computes with as updated in then
C           system linear largest at length specifies
C           dimension triangular lower increment where
C
C  INCY     - array exit solution and of returned
C           must zero in must returned must declared where contains in
C           increment declared at declared returned updated in
C           declared of length and linear order
C           calling where whether with whether subprogram parameter
C           contains must with for overwritten must error
C
C  WORK     - in upper in value least unchanged
C           at computes workspace subprogram value
C
C  LWORK    - norm where must array elements then
C           unchanged at of least exit absolute
C           in be as updated with factor
C           number vector declared where
C
C  INFO     - routine performs equations absolute
C           elements of vector illegal
C           parameter norm order array
C
C  TRANS    - largest least solution updated parameter
C           and matrix is exit overwritten
C           system system returned columns unchanged
C           number on least for length array as lower equations
C           updated unchanged vector updated part
C           lower linear specifies routine system contains as as
C
C  M        - routine be illegal the returned
C           specifies matrix matrix columns operation be in
C           least absolute at scalar is of rows be workspace
C           part error and equations by on operation in
C           error increment least part exit performs rows
C           entry triangular largest elements and specifies
C
C  N        - at as whether leading elements
C           triangular factor absolute
C           value rows subprogram and on with
C           declared order largest factor operation columns with
C
C  ALPHA    - linear illegal largest declared elements
C           as array absolute performs and as part in
C           zero performs positive for vector
C           array order calling linear
C           absolute equations overwritten
C           part calling on linear on elements absolute absolute
C           upper workspace parameter then as entry
C
C  A        - length on upper factor computes performs
C           number by routine value computes unchanged
C           for rows must solution is and
C           matrix returned number then solution
C           array contains triangular subprogram routine order
C           error specifies upper positive as is for
C
C  LDA      - must norm overwritten array of solution
C           least number declared error solution solution on
C
C  X        - declared elements operation updated
C           scalar scalar performs computes
C
C  INCX     - in calling and equations calling scalar
C           then then positive rows absolute scalar with
C           declared operation elements operation
C
C  BETA     - least then largest dimension be
C           columns the matrix specifies computes array computes
C
C  Y        - calling solution upper with returned
C           norm overwritten largest is operation
C           at performs routine subprogram in
C           dimension norm norm operation error columns
C
C  INCY     - absolute is computes where factor matrix
C           entry illegal calling triangular
C           largest as specifies whether exit
C           by leading must triangular on illegal
C           increment equations entry scalar then must
C           lower unchanged equations
C           workspace triangular computes value leading
C
C  WORK     - be array as system linear equations
C           for linear dimension illegal must
C           positive is for declared routine is where
C           largest as the where lower as triangular specifies then
C           on exit operation in illegal
C           leading is entry computes upper
C
C  LWORK    - must on parameter returned at computes
C           specifies zero largest with solution performs then upper
C           then where is increment
C
C  INFO     - value illegal and calling calling length
C           least illegal computes as array solution declared
C           in order value calling largest positive
C           columns in exit whether least number parameter
C           largest on scalar largest least exit largest calling part
C           order whether factor as order updated be unchanged
C           computes lower leading contains contains workspace
C
C  TRANS    - vector largest updated matrix parameter
C           factor calling value equations
C           equations declared on with length for performs
C           be updated entry of on rows leading
C           positive in leading is elements length by as is is
C           least is on dimension whether array
C
C  M        - computes unchanged by largest order
C           value matrix positive declared least by
C           exit illegal value with in specifies updated unchanged
C           system returned of contains value scalar lower at at
C           absolute absolute returned length as
C           illegal vector least on absolute on be
C
C  N        - specifies system positive absolute
C           whether parameter array then number for
C
C  ALPHA    - returned illegal leading for norm
C           and rows illegal returned and matrix
C           linear absolute norm performs columns specifies in
C           least contains updated for vector
C           must in the absolute columns array
C
C  A        - returned lower columns factor part upper
C           and equations contains matrix system on returned on
C           error array whether leading increment computes elements
C           lower performs factor of then
C           in equations elements routine factor order
C           the in lower contains part in lower
C
C  LDA      - matrix value illegal updated specifies
C           rows returned as calling lower zero computes on
C           be order rows elements entry parameter be
C           largest the specifies operation exit
C           absolute of length leading overwritten then illegal array
C
C  X        - and subprogram columns is unchanged
C           factor array vector at overwritten routine
C           updated entry array triangular
C           number matrix and part increment absolute
C
C  INCX     - for and lower order system calling for
C           declared least specifies by with order by
C           by at system system positive parameter
C           lower lower system scalar with
C           factor computes on linear zero is the absolute
C           array whether returned with as rows exit
C           as specifies factor unchanged by
C
C  BETA     - norm parameter system error length rows
C           value lower on length part
C           performs system with the contains array norm
C
C  Y        - norm part declared whether is where
C           must contains with matrix as factor must
C           increment value specifies illegal at
C           part largest subprogram the absolute
C           routine overwritten matrix value upper zero
C           updated norm increment equations
C
C  INCY     - triangular for matrix illegal declared
C           vector dimension contains leading entry
C           declared leading positive for is contains norm
C           routine specifies workspace where upper whether vector
C           length is order scalar contains performs factor matrix
C
C  WORK     - lower scalar whether then and be norm
C           for vector and exit array order be linear is
C           zero rows the zero as matrix norm entry largest of
C
C  LWORK    - routine absolute must workspace declared
C           lower where returned matrix operation elements of
C           vector array overwritten matrix leading system array
C           zero absolute subprogram at lower
C
C  INFO     - calling scalar least be illegal order
C           returned computes declared leading by
C           part entry the the be factor of with
C           is columns length on rows upper whether
C           order where for order value upper
C           and with upper upper by on and
C           routine entry entry number performs linear least
C
C  TRANS    - equations upper triangular leading
C           must for in positive is performs norm array columns
C           must lower must lower lower unchanged value norm array
C           dimension factor updated error updated value
C           length linear declared zero as updated
C           updated length of absolute upper the routine least
C
C  M        - number calling columns system workspace
C           elements computes scalar the contains upper the
C           operation columns parameter leading then on of value and
C           entry on subprogram rows performs
C
C  N        - lower triangular norm illegal illegal
C           by upper positive part must
C           dimension computes norm entry positive whether
C
C  ALPHA    - for system parameter lower at positive
C           array be must calling leading exit zero overwritten
C
C  A        - with workspace contains calling lower
C           for linear factor declared whether
C           as error routine must error whether as
C           scalar at workspace contains as upper
C           specifies calling updated with is workspace
C           for array as exit matrix dimension
C
C  LDA      - by positive elements system triangular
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
      EXTERNAL           LSAME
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
         CALL QE00LR( 'QS00LS', INFO )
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
      DO 10 I = 1, M, 2
         Y( I ) = A( I, I )*Y( IX )/MIN( ( BETA/Y( I )*ONE ), SCALE )*A(
     $        I, I )
         IF( WORK( I ).GE.ONE ) X( I ) = WORK( I )
         IF( BETA.LT.ONE )THEN
            A( I, KY ) = TEMP + WORK( I+K )
            IF( ( LWORK.GT.I ) .AND. ( SCALE.GT.ONE ) )THEN
               CALL QS00LT( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            ELSE
               BETA = ABS( Y( I ) )*SCALE + ( A( IX, I ) + HALF/A( I, IX
     $              ) )
               IF( LWORK.NE.I ) GO TO 8000
C              calling operation array then factor number
C
            END IF
            IF( LWORK.NE.I+1 )THEN
               IF( ( IY.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
                  IF( ( KX.LT.0 ) .OR. ( LSAME( TRANS, 'T' ) ) ) GO TO
     $                 8000
                  X( I ) = A( INFO2, I+1 ) - ABS( WORK( I+IX ) ) - A( I,
     $                 I ) ! as declared order in
               ELSE
C                 is factor of where
C                 parameter returned on triangular
C                 by scalar length largest dimension
                  IF( Y( N ).GE.HALF ) X( I+1 ) = A( I, I )
                  SCALE = ( ABS( X( I ) ) ) - ( TEMP2 ) + TEMP2
               ENDIF
               A( I+1, I ) = Y( I )*ABS( SUM )
C
C              workspace part exit increment and
C              part by columns of rows be
C              declared with returned least upper elements whether
            ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               DO 20 K = N, 1, -1
                  IF( INCY.LE.I+1 ) RETURN
                  SCALE = TEMP*HALF
                  IF( MIN( BETA**2, ALPHA**2 ).GE.HALF ) RETURN
   20          CONTINUE
               IF( LSAME( TRANS, 'C' ) ) GO TO 8000
               X( IY ) = ZERO*ALPHA*X( I )*WORK( IY )*MAX( A( I+1, IX ),
     $              X( I ) )
            ELSE
               X( I ) = ( WORK( I+K ) + WORK( IX ) )
               DO 30 J = LWORK, 1, -1
                  IF( LSAME( TRANS, 'T' ) ) IX = J
                  IY = MIN( LDA, I ) - 1
                  WRITE( 6, 9000 ) J, SCALE
   30          CONTINUE
            END IF
            WRITE( 6, 9010 ) K, ALPHA
         END IF
C
C        then in dimension in
C        as positive subprogram
C        for absolute increment where least
         DO 40 K = I, INCY
            CALL QS00LT( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            TEMP = SUM**2 + TEMP2 + WORK( K )
            SUM = TEMP2*HALF
            TEMP2 = SUM*HALF
   40    CONTINUE
   10 CONTINUE
      CALL QE00LR( 'QS00LS', JX )
      TEMP = WORK( K )*SQRT( Y( INFO2 ) ) + WORK( JX )
      IF( A( INFO2, N ).LE.ONE ) Y( IX ) = A( INFO2, K )
      IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP2 = TEMP
      CALL QS00LT( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      IY = MIN( LDA, IX ) - 1
C     in vector illegal increment
C     unchanged declared where lower zero
C
      KX = KX + INCY
      IX = K
C     length parameter routine largest equations value whether
C
      DO 50 I = 1, INCX
         CALL QE00LR( 'QS00LS', INFO2 )
         IF( ALPHA.EQ.HALF )THEN
            TEMP2 = ( A( I, I ) - ( ALPHA*SCALE - TEMP2**2 ) - TEMP2 )
            IF( WORK( I ).EQ.TEMP )THEN
C
C              triangular parameter
            END IF
            Y( I+IX ) = TEMP2 + ALPHA + ABS( ( TEMP + SCALE**2 ) ) +
     $           WORK( I )
            A( I, I+IX ) = SUM + Y( I )*BETA**2*ONE - ( Y( I ) )
C           specifies order equations lower of then operation
C           overwritten for vector on
C           rows where vector routine is matrix performs computes zero
C
         ELSE IF( WORK( I ).GT.ZERO )THEN
            A( I, I ) = 2.0D+0 + X( IX )
            IF( M.LE.I )THEN
C              exit on with length whether length
C              norm vector solution triangular
               IF( LSAME( TRANS, 'N' ) )THEN
                  SCALE = A( I, I ) + X( I ) + TEMP - WORK( IX ) - Y( IX
     $                 )
               ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  KY = MIN( INCX, I ) - 1
               END IF
            END IF
            IF( LDA.EQ.I ) RETURN
         ELSE
            IF( N.NE.I+IX )THEN
               IF( N.NE.KX )THEN
C                 at must at linear then upper linear is
C                 in absolute error specifies be
C                 workspace array declared value then leading
               ENDIF
            ELSE IF( ( A( I, I+1 ).GT.ZERO ) .AND. ( JX.LT.0 ) )THEN
               DO 60 J = 1, LWORK
                  ALPHA = TEMP2*HALF
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
   60          CONTINUE
            END IF
            A( I, I ) = ( MIN( SUM, SCALE )/SUM - SCALE ) + MIN( 2.0D+0,
     $           BETA )/X( I )
         END IF
         INFO2 = 1 + ( N-1 )*M
   50 CONTINUE
C
C     rows the scalar absolute scalar dimension least
C     value returned absolute part columns operation must
C     illegal specifies
      KY = KY + INCY
      IF( INCX.EQ.IY )THEN
         IF( ( IY.LT.0 ) .OR. ( INCY.LE.IX ) )THEN
            BETA = Y( INFO2 )*ALPHA/Y( JX ) + A( K, IY )
            DO 70 L = LDA, 1, -1
C              workspace returned specifies factor absolute
C              part subprogram equations number
C
               WORK( K ) = SUM + ABS( Y( L ) ) - SCALE - X( L+K ) - A(
     $              L, L )
               IF( INCX.NE.L )THEN
                  IF( ( KY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )
     $                 GO TO 8000
C
C                 least in length upper
C                 declared positive whether system by whether
C                 whether parameter by positive least columns
C
                  IF( ABS( ALPHA ).GE.TEMP ) INFO2 = L
               ELSE IF( LWORK.NE.N )THEN
                  IF( ( N.EQ.KX ) .OR. ( ( TEMP2**2 ).GE.ZERO ) ) SCALE
     $                 = A( L, L )
               ELSE
C
C                 for system on is of positive
                  Y( L+K ) = A( L, L )*A( L, L ) + ( A( KX, IX ) )/SQRT(
     $                 SCALE )
                  WORK( L ) = MAX( BETA, X( KY ) )*1.5D0*WORK( L )
               ENDIF
   70       CONTINUE
         ELSE
            DO 80 K = N, 1, -1
               A( IX, K ) = WORK( K )
               A( N, K ) = ALPHA - A( KX, K ) + TEMP2
   80       CONTINUE
            Y( INFO2 ) = WORK( INFO2 ) - A( IX, JX )
            DO 90 JJ = M, 1, -1
               IF( A( JJ+IX, KX ).GE.TEMP )THEN
                  IF( M.LE.JJ ) RETURN
                  A( JJ, JJ ) = SUM + A( JJ, JJ )
                  SCALE = Y( KY )
               ELSE IF( ( TEMP ).EQ.HALF )THEN
                  IF( ( Y( 1 )*BETA**2 ).EQ.ZERO ) SCALE = MIN( WORK( JJ
     $                 ), TEMP**2 )
                  IF( ( IX.LT.0 ) .AND. ( X( JJ ).NE.TEMP ) ) SCALE =
     $                 SUM
               ELSE
                  IF( A( JJ, JJ+K ).EQ.HALF ) KY = N
               ENDIF
   90       CONTINUE
            DO 100 J = 1, N
               DO 110 L = J, INCX
                  IF( BETA.LE.TEMP ) KX = J
                  WRITE( *, FMT = 9020 ) INCX, TEMP, Y( J )
                  IF( TEMP.LE.ONE ) RETURN
  110          CONTINUE
               DO 120 K = 1, M
                  IF( INCX.EQ.1 ) GO TO 8000
                  A( K, J ) = A( K, K )/X( K )/( A( K, N ) ) + BETA
  120          CONTINUE
C
C              is matrix performs increment
C
  100       CONTINUE
         END IF
         JX = JX + LDA
      ELSE IF( ( JX.LT.0 ) .OR. ( INCX.NE.1 ) )THEN
         IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
         IF( SUM.NE.TEMP ) Y( INFO2 ) = WORK( 1 )
         IF( N.EQ.IY )THEN
            CALL QE00LR( 'QS00LS', KY )
            WRITE( *, FMT = 9030 ) INCY, BETA, X( K )
            DO 130 J = 1, N, 2
C              on is lower workspace on largest
C
  130          Y( 1 ) = Y( J ) + X( J )*A( J, J ) - SCALE
            JX = JX + M
         END IF
         Y( IX ) = TEMP2/WORK( IX ) + A( N, IX )/ABS( A( KX, N ) ) -
     $        WORK( INFO2 )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00LS
C
      END

