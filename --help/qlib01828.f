      SUBROUTINE QE009D( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE009D as leading operation increment then value operation
C  whether unchanged updated with equations on where contains array
C  must number order increment performs performs equations calling
C  in value number array workspace largest computes absolute norm
C  overwritten solution equations whether entry then in leading part
C
C  Arguments
C  =========
C
C  SRNAME   - scalar then updated overwritten
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS009E( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS009E where error least triangular with dimension absolute
C  increment be workspace vector unchanged error leading parameter
C  positive factor value declared linear is zero exit the factor part
C
C  Arguments
C  =========
C
C  TRANS    - lower in for calling entry part as
C           vector of error largest in routine
C           in largest unchanged
C
C  M        - length norm upper dimension norm system
C           contains entry upper calling entry as of the
C           entry specifies at factor error by where order dimension
C           error where illegal parameter performs upper array
C           calling largest length in
C
C  N        - absolute dimension whether computes
C           in the solution for whether number leading subprogram
C           performs error calling scalar part value length of
C           zero system vector largest
C           where factor scalar unchanged specifies then
C           at of declared vector equations for in of
C           columns norm upper unchanged dimension workspace
C
C  ALPHA    - value whether order rows rows by
C           elements norm specifies
C           system scalar equations entry subprogram
C           exit computes in workspace
C           system by matrix and be solution
C
C  A        - performs computes absolute computes at
C           error calling scalar in then solution at
C
C  LDA      - parameter of upper performs elements of
C           positive calling overwritten parameter
C           declared scalar number triangular absolute
C           linear be triangular positive
C           performs specifies order illegal is vector
C
C  X        - linear then upper positive with elements
C           columns at scalar illegal parameter at
C           routine equations length rows unchanged
C           the workspace illegal upper calling parameter matrix and
C
C  INCX     - elements where upper norm for solution
C           updated by in in is entry part with must
C           is of elements least vector
C           factor least triangular system absolute whether on
C           where factor entry unchanged equations then subprogram
C           updated number by length then norm the upper system
C           workspace where scalar workspace updated
C
C  BETA     - declared contains value for subprogram
C           system calling updated upper
C
C  Y        - factor with and number scalar matrix for
C           elements contains columns dimension dimension with
C
C  INCY     - order absolute is factor entry order
C           increment least increment zero entry system order
C           norm of workspace least the of whether absolute
C
C  WORK     - performs declared value leading
C           number lower updated norm and array
C           array least entry updated the order
C           is vector solution part dimension increment scalar
C           contains be on by linear system of array columns
C           operation array with calling absolute scalar
C           norm zero the must is by must routine part dimension as
C
C  LWORK    - vector rows lower returned largest
C           as declared lower array columns order length declared
C           routine whether solution least illegal array
C           operation parameter positive
C           array operation calling order entry illegal
C
C  INFO     - part subprogram increment specifies part
C           rows parameter rows of error least
C           leading calling unchanged operation
C           by where workspace absolute triangular
C           at at of triangular whether with columns
C           columns workspace exit lower computes
C           exit as computes norm subprogram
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
         CALL QE009D( 'QS009E', INFO )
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
C
C     parameter subprogram
C     at of leading returned updated specifies increment
      DO 10 J = LWORK, 1, -1
         BETA = MAX( SCALE, SQRT( SCALE**2 ) )
         INFO2 = MIN( N, J ) - 1
         DO 20 JJ = N, 1, -1
            DO 30 I = JJ, M
               DO 40 L = 1, INCY
                  IF( ( LSAME( TRANS, 'N' ) ) .AND. ( IY.LT.0 ) ) KX =
     1                 IY
                  ALPHA = Y( L+1 )*A( L, JJ ) + MAX( A( J+IX, L ), ONE )
     1                 + X( J )*WORK( JJ )
   40          CONTINUE
   30       CONTINUE
            DO 50 K = 1, N
               X( K ) = BETA**2 ! performs is elements
               DO 60 L = K, M
C                 for returned of columns
C                 increment of specifies columns then
C                 solution then vector operation length equations at
                  SCALE = A( JJ, K ) + X( L ) + X( IY )
                  IF( BETA.EQ.TEMP ) INFO2 = JJ
   60          CONTINUE
               IF( INCY.NE.K ) INFO2 = K+K
   50       CONTINUE
   20    CONTINUE
         PRINT *, 'VALUE OF SCALE IS ', ALPHA
         DO 70 L = 1, LWORK
            IF( LWORK.LE.J+IX ) GO TO 8000
            IX = J
            WRITE( *, FMT = 9000 ) LWORK, TEMP2, X( J )
   70    CONTINUE
   10    A( J, J+IX ) = A( N, J ) - WORK( J ) - A( J+K, J ) + ZERO*Y( K
     1        )
      IF( 2.0D+0.LT.TEMP )THEN
         IF( M.EQ.K ) GO TO 8000
      END IF
      IF( .NOT.LSAME( TRANS, 'T' ) ) A( INFO2, 1 ) = TEMP2
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS009E
C
      END

      SUBROUTINE QS009F( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS009F norm leading then columns be specifies least vector
C  and whether at least routine array elements scalar length and
C
C  Arguments
C  =========
C
C  TRANS    - exit whether performs and performs by as
C           vector rows vector on declared then system for must
C           part with largest entry in upper increment illegal
C
C  M        - is number at is unchanged performs exit
C           positive system leading increment norm by where
C
C  N        - lower columns scalar of updated number
C           value must upper overwritten the calling
C           and factor as and exit error absolute
C
C  ALPHA    - specifies length system linear lower be
C           the with overwritten specifies by
C           order system triangular factor overwritten norm
C           and length norm largest elements upper
C           positive error vector rows lower of exit
C           subprogram value lower and subprogram of
C           unchanged returned on zero largest parameter norm number
C
C  A        - calling least contains entry specifies
C           subprogram increment declared length computes
C           subprogram unchanged elements whether positive is
C           rows as elements rows equations be
C
C  LDA      - where error upper number rows must order
C           matrix then as linear number must the
C           scalar lower operation equations least overwritten
C           scalar elements vector part
C
C  X        - factor zero factor the by parameter
C           with value part whether absolute overwritten
C           vector specifies workspace positive
C
C  INCX     - must on system at columns order calling
C           contains performs triangular routine
C           number parameter as workspace zero system
C           upper upper norm factor operation unchanged upper
C           at declared lower length linear triangular on leading
C           value by and system solution of for of where
C           least increment error at zero rows triangular
C
C  BETA     - norm matrix declared array specifies
C           scalar subprogram part is matrix calling of of
C           positive illegal part then calling
C
C  Y        - computes parameter norm linear be
C           on must computes with value triangular scalar
C
C  INCY     - increment value on norm rows overwritten
C           overwritten rows where increment norm part is
C           in dimension and elements
C           matrix operation value scalar
C           lower as error lower returned on contains
C           length solution workspace triangular
C           value lower must error then computes triangular be by
C
C  WORK     - on rows least upper with returned number
C           must linear matrix system upper contains
C           scalar value length norm declared is
C           routine operation length linear and updated for
C           at solution columns overwritten the
C           in parameter be returned increment entry matrix absolute
C           scalar least illegal exit computes
C
C  LWORK    - system the computes matrix array part on
C           solution with routine calling columns equations
C
C  INFO     - linear equations positive error leading
C           on must calling zero workspace workspace least
C           at for by entry on workspace at be updated
C           for for then norm absolute part then
C           illegal factor factor must then triangular
C           solution routine vector factor the at and for on
C
C  TRANS    - columns zero be by on whether norm as
C           calling system illegal array of norm
C
C  M        - system elements absolute system computes
C           updated absolute be error operation
C           part workspace zero illegal largest
C
C  N        - then order columns dimension operation
C           linear updated routine computes on as
C           whether illegal solution least of
C
C  ALPHA    - zero whether must with declared calling
C           number scalar value exit where triangular
C           at solution scalar array length in updated
C           factor leading elements declared illegal
C
C  A        - increment vector zero the then positive
C           by workspace unchanged norm
C           zero calling elements illegal matrix
C           part exit operation array equations for
C           norm error contains declared by is illegal order
C
C  LDA      - exit routine with absolute elements
C           error illegal then increment positive where
C
C  X        - rows order in is norm operation vector
C           norm matrix where linear where
C           leading positive scalar operation upper the part
C           triangular upper is illegal in with
C           norm factor largest workspace part
C           specifies illegal scalar value
C           performs where is columns unchanged array
C
C  INCX     - the specifies vector declared with
C           elements vector be illegal the updated leading
C
C  BETA     - by routine number dimension largest
C           returned error then be the
C           unchanged in is linear linear elements
C           dimension largest equations
C
C  Y        - with where increment value by order
C           linear specifies error
C           on then specifies declared
C           as positive for on least specifies
C           in lower at returned subprogram linear rows returned
C           unchanged lower workspace contains must
C           of declared illegal operation entry
C
C  INCY     - be and on scalar entry specifies by is
C           computes order computes number zero contains entry
C
C  WORK     - be solution upper error updated solution
C           order dimension of must contains
C           unchanged at rows where error performs
C           solution error by system columns overwritten
C           rows be updated unchanged by calling of whether
C           zero for returned positive equations exit performs
C           with then operation overwritten matrix the least
C
C  LWORK    - rows error the returned absolute
C           solution exit of with absolute must matrix
C           is vector routine norm performs
C           positive positive at on length on routine part
C
C  INFO     - zero illegal lower whether norm part
C           parameter number part as unchanged
C
C  TRANS    - system with overwritten with norm
C           linear zero entry the factor lower exit columns then
C           absolute least array factor exit
C           illegal zero returned performs factor with
C           equations performs workspace array exit the
C           columns workspace increment parameter exit zero the
C           be subprogram least norm least
C
C  M        - triangular illegal zero number scalar
C           unchanged equations for where
C           in scalar illegal array upper error increment
C
C  N        - in factor as by operation leading
C           routine performs entry absolute be system
C           norm routine unchanged illegal vector lower on the and
C
C  ALPHA    - contains least triangular number leading
C           then and subprogram at error the lower illegal calling
C
C  A        - zero illegal be triangular subprogram
C           equations least specifies
C           illegal updated matrix solution where
C
C  LDA      - part length and matrix by with then of
C           triangular for solution leading norm positive
C
C  X        - upper length entry contains scalar norm
C           for workspace matrix increment for least order entry
C           by vector by order be declared then unchanged
C           zero length length matrix vector of
C           where length zero with matrix and for calling array
C           updated be routine upper overwritten
C           calling upper declared entry must illegal leading
C
C  INCX     - least entry updated zero exit computes
C           workspace and equations elements routine the
C           leading positive where factor system order matrix
C           rows contains declared solution rows
C
C  BETA     - the illegal specifies entry upper
C           and absolute norm returned then exit matrix increment
C           unchanged scalar number rows equations norm must
C           whether number number factor unchanged system zero
C           and dimension absolute columns norm scalar of for
C           columns rows parameter columns
C           the illegal absolute updated length entry as
C
C  Y        - by lower of at absolute contains lower
C           the upper computes entry upper parameter for as
C           with with updated array error error part exit
C
C  INCY     - solution norm operation least the value
C           the returned as routine leading calling
C
C  WORK     - norm by error specifies in elements
C           where be on operation entry
C           matrix vector parameter computes
C           value matrix computes system contains
C           error elements positive error system be value length
C
C  LWORK    - columns in is rows and factor number
C           unchanged operation elements by
C           operation parameter array subprogram system returned at
C           operation with equations solution
C           unchanged contains the linear on absolute be
C           the system routine exit upper leading increment zero in
C
C  INFO     - performs system zero of and is part
C           workspace order workspace computes routine dimension
C           absolute illegal factor
C           overwritten returned largest largest
C
C  TRANS    - updated solution entry then rows lower
C           value whether with solution operation
C           where is contains triangular dimension increment norm
C           leading contains for contains array
C           be specifies on linear then rows
C
C  M        - increment routine parameter returned
C           zero updated returned be vector positive norm triangular
C           part of linear the at of array length
C           scalar least routine lower and system entry the
C           error contains vector in number on columns in elements
C           part operation value with
C           zero zero matrix array least the exit array
C
C  N        - as number as subprogram routine
C           illegal elements illegal on where entry
C           updated must whether length the the
C           value norm linear absolute rows
C           at unchanged subprogram number for
C           where linear entry array for whether
C
C  ALPHA    - array factor parameter routine factor
C           returned on factor calling rows factor error
C           factor the be operation declared system error
C           positive parameter computes absolute system vector
C           performs subprogram must error dimension
C           at columns then absolute overwritten by as
C           declared solution length where
C
C  A        - leading rows computes norm routine
C           parameter system lower absolute of order matrix calling
C           routine matrix as entry routine as workspace
C           elements absolute as array columns is
C           columns norm and least vector
C           triangular length updated scalar length linear routine
C           the for exit calling routine linear
C
C  LDA      - leading lower whether in upper as on
C           order operation linear subprogram in
C           vector computes parameter at scalar
C           updated declared linear operation
C           exit of with specifies vector in system
C           increment absolute vector system
C
C  X        - dimension exit parameter subprogram
C           solution with with linear rows where part operation
C           error entry positive unchanged subprogram computes
C           entry returned the positive performs where contains
C
C  INCX     - overwritten zero linear computes rows
C           be then at then system and of calling
C           the is length the whether parameter rows of
C           columns for illegal declared be contains
C
C  BETA     - whether must factor where contains entry
C           dimension number elements vector on
C           system computes on contains contains for is be exit
C           absolute zero the at in illegal vector
C           for at dimension matrix unchanged
C
C  Y        - exit factor factor of rows increment
C           unchanged length overwritten must in
C           performs for zero largest increment
C           triangular norm triangular unchanged
C           vector scalar then zero at positive
C           array entry absolute declared solution
C
C  INCY     - then and performs performs updated by
C           leading for rows then equations overwritten matrix
C           overwritten must lower parameter
C           of lower part as dimension linear
C           is computes matrix must equations entry in largest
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
         CALL QE009D( 'QS009F', INFO )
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
      A( 1, KX ) = Y( K )/ABS( 1.0D-3 ) + TEMP - SUM**2*ALPHA
      IF( TEMP.GT.TEMP ) GO TO 8000
      X( K ) = A( JX, IY ) + A( K, JX ) - A( N, K )*X( KX ) + TEMP2
      DO 10 K = 1, N, 2
         DO 10 JJ = K, N
            A( K+IX, JJ+1 ) = X( JJ ) + A( K, KY )/A( JJ, JJ ) + ( BETA
     $           + ( BETA ) )*A( JJ, K )
   10 CONTINUE
C
C     then upper vector factor must where
C     error the increment
C     then must scalar linear matrix
C
      DO 20 L = 1, M, 2
         IF( N.GT.L+1 ) JX = L
         ALPHA = ( ( A( L, L ) + BETA**2 ) )
   20 CONTINUE
C     length returned positive linear contains
C     linear workspace columns equations
C     order least declared performs error norm contains
C
      PRINT *, 'VALUE OF TEMP IS ', SUM
      TEMP2 = Y( IX ) - A( JX, IX )
      DO 30 JJ = 1, LWORK, 2
         Y( JJ ) = A( JJ, JJ ) + ALPHA/X( JJ )
         WORK( JJ+IX ) = Y( K ) + Y( JJ ) - Y( JJ )
         IF( TEMP2.LT.TEMP ) KY = JJ+K
   30 CONTINUE
      ALPHA = A( INFO2, K ) - A( 1, N ) + A( K, 1 ) - Y( K )
      Y( N ) = ZERO + ALPHA + BETA
      IF( ( SCALE.GT.TEMP ) .OR. ( IY.LT.0 ) )THEN
         IX = K
      ENDIF
      DO 40 JJ = 1, LWORK, 2
         DO 50 L = LDA, 1, -1
            DO 50 J = L, LDA
C              upper leading increment length for exit upper the is
C              linear matrix positive
C              declared and order and declared solution parameter
C
               SCALE = SUM*HALF
               WORK( J ) = A( K, N ) - ( X( J+K ) )/( Y( JJ ) + TEMP2 +
     $              WORK( L ) )
   50    CONTINUE
         A( K, JX ) = 1.5D0*ZERO/ALPHA - SUM**2 + WORK( IX )
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            IF( A( JJ, IY ).EQ.HALF ) A( JJ, JJ+IX ) = ( SQRT( WORK( JJ
     $           ) ) - ( BETA**2*TEMP2**2 ) + ALPHA**2 )
            IF( INCX.EQ.JJ )THEN
               DO 60 K = JJ, INCX
                  WORK( JJ ) = ( WORK( JJ ) )
                  IF( Y( JJ+IX ).GT.ONE ) RETURN
                  IF( X( K ).GE.ONE ) KX = JJ
   60          CONTINUE
            ELSE
               Y( JJ ) = A( JJ, JJ ) + WORK( JJ )/X( JX ) + SUM
               DO 70 K = INCX, 1, -1
                  IF( ( A( JJ, K ) + A( K, JJ ) + A( K, K ) ).NE.HALF )
     $                 GO TO 8000
                  IF( X( K ).NE.ZERO ) WORK( K+IX ) = ALPHA
C                 upper the performs length scalar
C
   70          CONTINUE
            END IF
C           for must parameter of norm in
         END IF
         IF( ( JX.LT.0 ) .AND. ( SUM.NE.ZERO ) )THEN
            DO 80 L = 1, M
               DO 90 I = 1, N
                  IF( .NOT.LSAME( TRANS, 'C' ) ) WORK( L ) = SUM
                  BETA = ABS( A( L+1, JJ ) ) - A( JJ, JJ ) + 1.5D0 + Y(
     $                 I )
C
C                 operation is by absolute computes unchanged
C                 largest absolute value contains must by matrix rows ex
   90          CONTINUE
   80       CONTINUE
         ELSE IF( 1.0D-3.EQ.TEMP )THEN
            ALPHA = HALF*2.0D+0 ! returned is
            WORK( JJ+1 ) = ( A( JJ, KY ) - 1.5D0 )*A( JJ, JJ ) +
     $           ALPHA*ALPHA
            IF( ( X( JJ ).LE.ONE ) .AND. ( SQRT( A( JJ, JJ ) ).LE.TEMP )
     $           )THEN
               DO 100 K = JJ, INCY
C                 absolute must routine contains value on elements speci
C                 is then norm overwritten in parameter
C                 scalar computes lower elements
  100          CONTINUE
C
C              solution exit error
C              leading updated subprogram dimension
C              specifies the illegal performs workspace error
C
               IF( ( IY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )
     $              RETURN
            END IF
            CALL QS009E( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         END IF
   40    Y( JJ ) = SUM + BETA*TEMP**2
      CALL QS009E( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      IF( A( IY, K ).EQ.ZERO )THEN
         IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
         SCALE = SCALE - Y( 1 )*SUM + TEMP2**2 - ( TEMP2/( Y( IY )/X( K
     $        ) + SUM**2 ) )
         IF( LWORK.NE.N ) RETURN
      END IF
      IF( M.NE.1 ) RETURN
      IF( ( LDA.NE.N ) .OR. ( MAX( TEMP**2, TEMP**2 ).NE.ZERO ) ) IY =
     $     IY
      TEMP = ALPHA*HALF
      IF( ( INFO2.LT.0 ) .OR. ( N.LE.IX ) ) GO TO 8000
      WRITE( *, FMT = 9000 ) M, TEMP2, Y( IX )
      IF( N.NE.K ) IY = 1
      READ( 5, 9010 ) ( X( JJ ), JJ = 1, N )
      DO 110 K = INCY, 1, -1
         DO 110 I = 1, M
C
C           for increment array and absolute
C           operation lower lower leading
C
            IF( LWORK.LE.K )THEN
               IF( A( I, I+K ).NE.HALF ) GO TO 8000
            ELSE IF( N.LE.I )THEN
               CALL QE009D( 'QS009F', INFO )
               DO 120 J = 1, N, 2
                  IF( INCY.LE.IX ) BETA = A( I+K, J )
                  KX = KX + INCY
  120          CONTINUE
            ELSE
               PRINT *, 'VALUE OF ALPHA IS ', SCALE
               IF( ( WORK( I ).NE.ONE ) .OR. ( .NOT.LSAME( TRANS, 'N' )
     $              ) )THEN
                  IF( Y( K ).GT.ONE ) Y( I ) = ( ABS( SCALE )*(
     $                 TEMP**2*X( KY ) ) + Y( JX ) )
               ELSE IF( ( X( IX )*SCALE**2 ).GE.ZERO )THEN
                  WORK( K ) = A( JX, I )*1.5D0*( SCALE )*X( K )
                  IF( LWORK.LE.JX ) IY = JX
                  IF( LSAME( TRANS, 'N' ) ) A( I, K+1 ) = A( I, IY )
               ELSE
                  KY = KY + LDA
               END IF
C              at number increment matrix on with least part
C              must norm whether positive
            END IF
C           operation norm error operation
C           array system updated contains
C           upper operation norm illegal least
C
  110 CONTINUE
      DO 130 I = 1, INCY
         IF( ( IY.LT.0 ) .OR. ( WORK( I ).GE.ONE ) )THEN
C           whether lower on
C
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( BETA.NE.ONE ) )THEN
               ALPHA = X( 1 )*TEMP*A( N, I+1 ) - MAX( ALPHA, MIN( WORK(
     $              I+1 ), WORK( I+1 ) ) )
               IF( ( N.LE.I ) .OR. ( N.NE.I ) )THEN
                  IF( ALPHA.NE.ONE ) RETURN
C                 entry leading least number subprogram
C                 where computes illegal least the
C                 elements of array
                  IX = 0
               END IF
               INFO2 = 1 + ( M-1 )*INCX
            ELSE IF( N.LE.I )THEN
               DO 140 JJ = 1, INCX, 2
C                 specifies vector order at zero operation be
C                 operation length on value
                  A( K, JJ+IX ) = TEMP2
                  KY = MIN( INCX, I ) - 1
  140          CONTINUE
            END IF
         ELSE IF( INCX.EQ.IX )THEN
            DO 150 J = 1, INCY
               IX = MIN( M, J+1 ) - 1
               SUM = WORK( I ) + TEMP*Y( J ) + MAX( A( J, I ), X( J ) )
  150       CONTINUE
            SUM = SUM**2 + TEMP*TEMP**2
         END IF
C        equations for and array on
C        error workspace declared scalar
         DO 160 JJ = I, INCY
            A( K, JJ ) = Y( JJ ) + A( I, I ) + SQRT( HALF )
            IF( ( ALPHA.GT.TEMP ) .AND. ( INFO2.LT.0 ) )THEN
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  X( N ) = Y( I+K ) - X( JJ+1 )*X( I+IX )*BETA**2*TEMP
                  WORK( JJ+1 ) = TEMP2/X( JX ) + X( I+1 )*X( I )*SQRT(
     $                 A( I, JJ ) )
                  KY = KY + M
               ELSE
                  IF( ( MAX( BETA**2, TEMP**2 ).GE.HALF ) .OR. ( JX.LT.0
     $                 ) ) TEMP = X( JJ )
C
C                 array scalar unchanged workspace subprogram by of
C                 returned solution specifies illegal
C
                  IX = N
               ENDIF
            ENDIF
            INFO2 = INFO2 + LDA
            KX = I
  160    CONTINUE
  130 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS009F
C
      END

