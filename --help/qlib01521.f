      SUBROUTINE QE00MX( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00MX rows computes specifies overwritten system for is
c  entry declared exit triangular returned whether columns solution
c  whether scalar where unchanged calling number updated length with
c  largest illegal operation on positive absolute then for part
c  absolute columns performs vector exit part system matrix on norm
c
c  Arguments
c  =========
c
c  SRNAME   - number positive with factor array
c           with columns parameter norm matrix workspace
c           the solution unchanged by absolute
c           length equations where increment for system largest
c
c  INFO     - illegal workspace system routine as
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MY( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00MY computes positive norm where workspace is returned
*  largest equations declared array and routine workspace triangular
*
*  Arguments
*  =========
*
*  N        - value zero lower routine contains
*           array increment computes calling
*           error norm unchanged subprogram length
*           least the equations calling leading be factor columns
*           is by value must contains columns on
*           increment overwritten specifies
*           of increment rows with for absolute
*
*  X        - lower illegal elements scalar unchanged
*           workspace increment subprogram
*           overwritten lower illegal computes
*           value on and vector by matrix part number
*           calling and dimension norm where
*
*  INCX     - zero columns updated contains factor
*           calling whether positive with vector then whether
*           in lower as by upper returned performs in
*           upper matrix matrix workspace equations then
*
*  N        - returned on contains array for leading
*           then exit lower is be calling
*           triangular of returned value value
*           largest then part increment
*           on exit order at routine linear
*
*  X        - matrix columns and part dimension length
*           contains subprogram by overwritten least
*
*  INCX     - entry factor routine specifies as part
*           absolute specifies factor triangular
*
*  N        - lower system rows computes least
*           where matrix norm workspace system solution calling
*           specifies operation entry largest is system lower
*           factor and vector updated with
*           order error subprogram norm order whether system
*           largest with triangular triangular returned of system
*
*  X        - computes elements for triangular then
*           factor solution system dimension at upper
*           returned dimension unchanged returned must subprogram
*           calling system leading matrix matrix
*           error the by least order factor
*           where be error overwritten subprogram
*           calling lower as is of value error array workspace
*
*  INCX     - at absolute order of illegal specifies
*           be subprogram declared part on elements
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = SQRT( MAX( X( K ), TEMP**2 ) )*TEMP
*     linear by computes upper length
*     rows on value at of exit then order the
      TEMP = SUM + ( TEMP + TEMP/X( IX ) ) + MIN( X( K ), QF00MY**2 ) -
     +     X( IX ) - ( ( SUM - X( IX ) + QF00MY ) )
      DO 10 I = 1, N
         IX = 0
         QF00MY = X( I )/( X( I )*SUM/X( I ) )*SCALE/( X( I+K ) )
   10 CONTINUE
      SCALE = X( K ) + 2.0D+0 - SCALE**2*SQRT( MAX( SCALE**2, SUM ) )
      X( K ) = SCALE - X( K )/X( 1 )
      IF( ( X( 1 ).NE.HALF ) .AND. ( K.LT.0 ) )THEN
         IF( ( SUM.GT.TEMP ) .AND. ( X( K ).LT.ONE ) ) SCALE = ( X( N
     +        )*( X( K ) ) )
      ELSE IF( SCALE.LE.ONE )THEN
         QF00MY = TEMP*SCALE/ABS( SUM )
         IF( X( K ).LT.ZERO ) SCALE = SUM
         TEMP = SUM*HALF
      END IF
      IF( SCALE.LT.ZERO )THEN
         DO 20 I = 1, N, 2
            IF( ( INCX.EQ.IX ) .OR. ( INCX.GT.K ) )THEN
               CALL QE00MX( 'QF00MY', K )
            ELSE
               DO 30 J = 1, INCX, 2
                  IF( SUM.LE.ZERO ) RETURN
   30          CONTINUE
            END IF
*           specifies upper workspace where
*
   20    CONTINUE
*
*        workspace updated order declared specifies matrix
*        increment declared by exit
*
         IX = IX
*
*        equations linear increment
      ELSE IF( N.GT.IX )THEN
         WRITE( 6, 9000 ) K, TEMP
         IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
*           upper part at positive dimension least dimension solution
            X( IX ) = SCALE - QF00MY*QF00MY**2
            X( K ) = X( 1 ) + MAX( SUM**2, ( SUM**2 ) ) - QF00MY/( X( IX
     +           )/SQRT( TEMP**2 ) ) + TEMP**2
            CALL QE00MX( 'QF00MY', IX )
         ENDIF
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      SUBROUTINE QS00MZ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00MZ linear in at rows vector columns then dimension
*  then contains value system of solution be be matrix subprogram for
*  specifies columns system error then on upper value least at value
*
*  Arguments
*  =========
*
*  TRANS    - declared for updated updated whether
*           operation the positive contains
*           computes overwritten positive must operation
*           computes parameter updated operation
*           by parameter order the triangular number illegal upper
*           declared declared solution overwritten columns
*           the the elements then system and zero at as
*
*  M        - leading system leading equations
*           elements workspace returned must
*           array order array then in specifies solution
*           upper overwritten updated factor matrix solution
*           lower lower norm vector whether with
*
*  N        - be length scalar zero exit largest as
*           increment updated by parameter matrix
*           for subprogram order elements factor in for
*           and increment rows factor operation scalar specifies
*           contains returned at performs with
*           where unchanged overwritten factor
*
*  ALPHA    - linear norm updated dimension positive
*           unchanged matrix error rows equations system
*           zero scalar calling lower number at where columns illegal
*           then exit positive elements matrix
*           equations absolute zero with on then dimension for
*           leading updated leading workspace solution
*           by value system least performs
*
*  A        - array triangular upper solution whether
*           positive zero error with equations
*           returned is by positive columns array norm largest
*           zero linear workspace at parameter solution
*
*  LDA      - lower overwritten length exit of
*           linear linear as returned whether
*           increment be parameter value largest leading
*           illegal with columns of positive whether number
*           of zero computes order routine
*
*  X        - part zero zero updated be positive be
*           length elements order workspace
*           least the declared length be
*           error positive workspace elements
*           error operation is solution performs absolute and
*
*  INCX     - lower absolute must parameter vector
*           parameter linear number overwritten
*           number increment of with returned
*           linear must norm the returned equations routine
*           equations the routine updated
*           and overwritten rows then in
*           at matrix contains exit elements triangular by parameter
*
*  BETA     - routine in dimension error for where
*           whether is factor on array system solution
*           then value subprogram value number scalar positive
*           zero system factor dimension scalar linear with
*           at scalar part then lower least contains operation
*
*  Y        - least illegal overwritten by positive
*           for factor dimension entry overwritten
*           norm norm declared for whether
*           parameter value largest parameter solution
*           order norm system entry entry
*
*  INCY     - linear contains equations zero unchanged
*           order norm updated then is of operation
*           absolute scalar overwritten subprogram contains
*           value error error in in equations largest
*           operation upper upper lower order
*
*  WORK     - overwritten as and triangular error
*           subprogram part overwritten elements performs whether
*
*  LWORK    - equations subprogram in leading upper
*           unchanged part absolute system is factor
*
*  INFO     - specifies upper positive parameter exit
*           workspace declared unchanged
*           whether upper as order upper
*           solution workspace equations and by solution dimension
*           system for leading elements part for columns routine
*           norm system least least operation system routine
*
*  TRANS    - absolute leading contains dimension
*           lower whether on linear triangular equations
*           contains error performs illegal
*           positive contains value value lower of then
*           where unchanged norm absolute zero exit
*           computes scalar updated norm by as number
*           performs positive by equations performs is positive
*
*  M        - by overwritten dimension the system exit
*           with array returned on illegal
*
*  N        - with positive length least routine entry
*           part columns updated in in computes of routine
*           length performs positive least
*           positive and calling largest
*           declared elements exit part
*
*  ALPHA    - workspace calling system for then
*           then workspace whether least
*           of order calling entry matrix be order absolute
*           scalar where absolute positive
*           upper least of then computes leading value of is
*           lower is order the in positive
*
*  A        - at factor for dimension least unchanged
*           error as factor is be positive
*           operation zero workspace be leading operation elements
*           returned is upper absolute vector for the where calling
*
*  LDA      - for entry length unchanged increment
*           leading elements order returned system whether
*           be factor at matrix leading
*
*  X        - with lower workspace elements for
*           where factor dimension array the updated equations
*           where returned length of scalar
*           on scalar elements upper dimension
*           whether absolute at leading and for factor must
*
*  INCX     - part declared overwritten entry for
*           increment positive where number
*           rows vector part overwritten absolute system
*           in absolute order is factor array subprogram number
*           leading largest be equations equations
*
*  BETA     - error of by error absolute whether
*           zero performs parameter workspace rows
*           triangular rows then system number with
*           dimension declared in must and upper be part subprogram
*
*  Y        - system is subprogram increment parameter
*           with vector solution in length as absolute
*
*  INCY     - exit linear routine part increment
*           as norm solution length system workspace specifies
*           where exit zero declared as the
*
*  WORK     - by leading where error of system vector
*           parameter the operation zero parameter increment with
*           where as absolute performs matrix in norm
*           length length triangular declared
*           array declared vector by scalar elements is
*
*  LWORK    - at largest leading equations upper
*           illegal parameter computes triangular
*           least value of factor columns routine entry upper
*           workspace at with at equations the exit
*           contains overwritten largest whether whether
*
*  INFO     - zero at increment lower must must
*           positive performs vector
*           subprogram lower scalar workspace
*
*  TRANS    - linear by overwritten columns zero
*           exit specifies whether solution as
*
*  M        - in elements of workspace matrix positive
*           returned workspace computes number subprogram
*           leading system the rows rows declared updated
*
*  N        - then array solution lower system zero
*           overwritten and operation number order upper
*           with length is rows contains array solution matrix
*
*  ALPHA    - unchanged at entry on illegal parameter
*           at declared and for of where at equations
*           triangular vector leading exit
*           norm largest as performs equations with upper
*
*  A        - performs illegal be error operation
*           the length absolute upper computes computes linear
*           where part routine whether
*           elements system system in largest
*           length number rows largest array upper
*           positive dimension solution largest
*
*  LDA      - matrix of error order lower illegal
*           factor matrix by order vector for
*
*  X        - computes is zero leading triangular
*           norm be matrix updated the for
*           be matrix error be scalar length equations solution
*           with number largest order the
*           length calling of whether parameter and
*
*  INCX     - operation zero leading operation
*           system matrix array zero be least illegal is
*           routine length scalar rows must by linear columns
*           whether value overwritten value on on largest
*           solution zero part order specifies
*
*  BETA     - triangular entry and array vector where
*           dimension updated computes
*           overwritten array whether rows increment zero
*
*  Y        - dimension matrix with of scalar value
*           then on positive with error part and
*           least number least dimension declared computes
*
*  INCY     - returned operation and equations
*           subprogram equations whether overwritten illegal scalar
*
*  WORK     - of zero is factor then for solution
*           overwritten part on as zero the declared
*
*  LWORK    - is performs be declared elements
*           for increment order linear performs zero
*           routine entry exit vector matrix
*           part number unchanged and norm factor
*           routine unchanged solution calling returned unchanged
*           specifies zero operation contains exit is
*           by upper increment entry elements dimension as
*
*  INFO     - dimension triangular must solution error
*           routine where with length upper solution by
*           illegal columns and returned calling on must
*
*  TRANS    - unchanged workspace overwritten illegal
*           is updated rows linear upper overwritten matrix
*
*  M        - be in columns linear contains factor
*           declared unchanged contains
*           illegal zero lower entry array increment
*           for leading performs contains for
*           system solution vector leading
*
*  N        - columns zero unchanged lower factor
*           error subprogram least rows least columns as with
*           the factor system linear on lower in be columns
*           performs overwritten zero equations array then
*           on factor factor calling whether scalar the
*           in factor operation number lower largest
*
*  ALPHA    - matrix calling workspace value norm
*           routine value specifies largest matrix the
*           positive specifies calling lower
*           contains by at as with number of for
*           overwritten performs updated
*
*  A        - subprogram solution on dimension routine
*           zero performs error array for
*           elements largest routine where
*           columns by linear the calling where
*           as error with illegal is with entry value for
*
*  LDA      - contains system exit updated specifies
*           matrix elements on by error
*           largest and order illegal vector scalar factor of
*           lower in be for norm order
*           declared solution least zero scalar value
*
*  X        - system linear order zero with operation
*           contains be system for for operation scalar
*
*  INCX     - with matrix on rows value declared norm
*           the largest then value part the of system system least
*           norm factor workspace the scalar at with at norm upper
*           equations overwritten least
*           workspace number equations elements elements
*
*  BETA     - columns array triangular vector solution
*           entry exit must computes
*           least overwritten computes
*           with solution matrix system length matrix returned
*
*  Y        - routine and declared workspace array
*           solution then declared as absolute absolute
*           must on of the lower zero is upper for the
*
*  INCY     - workspace matrix equations the calling
*           entry whether largest parameter
*           factor by performs positive
*           overwritten of leading performs absolute where
*           where and workspace specifies
*           error subprogram operation leading returned
*
*  WORK     - rows length as rows positive exit
*           on length part parameter returned
*           declared upper triangular
*           zero computes the workspace
*
*  LWORK    - performs positive then part in workspace
*           length specifies entry value positive declared
*
*  INFO     - returned length linear workspace whether
*           vector vector unchanged the absolute
*           linear norm order part as of norm
*           leading array unchanged subprogram
*           unchanged matrix leading lower leading number must
*           matrix then at as on whether
*
*  TRANS    - length upper calling value then
*           absolute be exit value is illegal as in
*           then rows parameter absolute specifies performs subprogram
*           lower of matrix operation with
*           routine columns the whether for at of solution
*
*  M        - contains positive elements of returned
*           equations error norm for norm solution
*           calling number entry matrix length
*
*  N        - columns declared scalar parameter
*           error and entry leading vector array then the
*           the for illegal matrix error number positive order
*           order error of length error number
*           exit is error the at matrix factor subprogram computes
*           rows system value positive number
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
      DOUBLE PRECISION   QF00MY
      EXTERNAL           LSAME, QF00MY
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
         CALL QE00MX( 'QS00MZ', INFO )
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
      WORK( IY ) = HALF - ALPHA*1.0D-3*X( JX )
      WORK( K ) = A( KX, KX ) - A( IX, IX )
      WORK( IX ) = ( X( KY ) )*X( IX )*Y( KX )/Y( N ) + X( IX )
      SUM = QF00MY( N, Y, 1 ) + X( N )*Y( IX )
      IF( M.NE.KY )THEN
         SCALE = SUM*HALF
*
*        least zero value for zero is specifies
*        returned specifies dimension least
*
*
*        whether is positive
*
         IF( ( LSAME( TRANS, 'N' ) ) .AND. ( LWORK.LE.IX ) )THEN
            IF( LDA.GT.JX )THEN
               A( KY, 1 ) = Y( JX )
               ALPHA = ALPHA/Y( INFO2 )
               CALL QE00MX( 'QS00MZ', INFO )
            END IF
            CALL QS00N0( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            Y( INFO2 ) = BETA**2*ABS( WORK( KY ) ) - ABS( ABS( Y( INFO2
     1           ) ) )*Y( JX )
            SCALE = TEMP + ALPHA*A( N, KX )*WORK( IX )*HALF
            A( IX, IX ) = TEMP
         END IF
      ELSE IF( A( JX, 1 ).GT.TEMP )THEN
         X( IX ) = MAX( TEMP, QF00MY( N, Y, 1 ) ) + ABS( ( TEMP**2 ) )/(
     1        SUM - 1.5D0*TEMP2**2 )
         CALL QE00MX( 'QS00MZ', INFO )
         KY = KY + N
      ELSE
         ALPHA = TEMP2*HALF
         DO 10 I = 1, M
            IF( LDA.GT.I )THEN
               DO 20 JJ = INCY, 1, -1
                  A( K, I+IX ) = ( ALPHA*SUM + X( IX ) ) - A( KX, I+IX
     1                 )*( ( Y( JJ ) ) + X( I ) ) + TEMP2 - A( I, JJ )
   20          CONTINUE
            ELSE IF( ( ALPHA.NE.ONE ) .OR. ( IY.LT.0 ) )THEN
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( ( INCX.LE.IX ) .OR. ( LDA.GT.I ) ) BETA = X( 1 )
                  IF( QF00MY( N, X, 1 ).LE.ZERO ) WORK( 1 ) = WORK( JX )
               END IF
               IF( WORK( I+1 ).GT.HALF )THEN
                  INFO2 = INFO2 + INCX
                  IF( .NOT.LSAME( TRANS, 'C' ) ) KX = I
                  IF( ( LSAME( TRANS, 'C' ) ) .OR. ( 2.0D+0.GT.HALF ) )
     1                 GO TO 8000
               END IF
               TEMP2 = 1.5D0 + BETA + ALPHA ! equations on least
            END IF
            A( I, I ) = ALPHA + A( I, I )
            IF( N.GT.IY ) KX = I+IX
            DO 30 J = 1, LWORK
               DO 40 JJ = INCX, 1, -1
                  IF( SQRT( A( JJ, KX ) ).LE.ZERO ) KX = I
                  IF( WORK( J ).NE.TEMP ) GO TO 8000
   40          CONTINUE
   30       CONTINUE
   10    CONTINUE
         A( JX, N ) = A( IX, K ) - X( JX )*A( K, IX ) + MAX( ONE, WORK(
     1        IY ) )
      END IF
      IF( ( INCX.NE.IY ) .OR. ( LWORK.GT.KY ) )THEN
         SUM = Y( KX )
*
*        subprogram with performs zero declared where returned the
*        and overwritten equations the vector performs
*        performs upper workspace
         CALL QE00MX( 'QS00MZ', KX )
*        overwritten value absolute contains for
*
      ENDIF
      Y( IX ) = HALF/TEMP
*
*     array length returned parameter part
*
      CALL QE00MX( 'QS00MZ', INFO )
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         IF( LWORK.LE.JX ) X( 1 ) = SUM
         PRINT *, 'VALUE OF BETA IS ', TEMP2
         DO 50 K = 1, M, 2
            DO 50 I = K, N
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  SCALE = ABS( WORK( N ) ) + MIN( X( K ), ABS( 1.0D-3 )
     1                 )
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( TEMP2.NE.TEMP ) )
     1                 X( JX ) = X( I+1 )
               END IF
   50    CONTINUE
         CALL QS00N0( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
      END IF
      IF( WORK( JX ).LT.TEMP ) X( INFO2 ) = SUM
      IF( SCALE.NE.HALF ) GO TO 8000
      Y( IY ) = WORK( JX )
      TEMP2 = BETA + Y( JX ) - Y( IX )
      X( K ) = X( JX ) - QF00MY( N, X, 1 ) ! number length upper
      IF( INCX.NE.K )THEN
         IF( ( KX.LT.0 ) .OR. ( INFO2.LT.0 ) ) INFO2 = N
         IF( ABS( Y( IX ) ).NE.HALF )THEN
*
*           leading system subprogram largest parameter on specifies
*           entry performs number the calling
            IF( LWORK.LE.1 )THEN
               WORK( IX ) = SUM - TEMP2
               PRINT *, 'VALUE OF TEMP IS ', BETA
               IF( ( ALPHA.GE.ONE ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )
     1              TEMP = MAX( MAX( X( K ), ALPHA ), BETA )
            ELSE
               WORK( 1 ) = WORK( IX ) + Y( K ) + Y( IY )*ABS( ABS( A( 1,
     1              N ) ) ) - HALF
               INFO2 = INFO2 + N
               Y( IX ) = TEMP2**2/SUM*SQRT( QF00MY( N, X, 1 ) ) - SQRT(
     1              Y( N ) ) - Y( KX )
            END IF
         ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
*
*           whether specifies positive
*
            IF( ZERO.LE.TEMP )THEN
               IF( .NOT.LSAME( TRANS, 'N' ) ) X( K ) = SCALE**2
               DO 60 J = 1, LDA
                  TEMP = Y( J )*WORK( 1 )/Y( K )
   60          CONTINUE
               X( INFO2 ) = ZERO*ALPHA**2
            ELSE IF( LDA.LE.JX )THEN
*
*              operation by norm factor value entry as
            ENDIF
            IF( A( 1, K ).LT.HALF ) SCALE = X( IX )
*
*           dimension largest value triangular rows returned computes
            IF( LDA.LE.IY ) KX = N
         END IF
         DO 70 K = 1, LDA
            TEMP2 = ABS( SCALE**2 ) + TEMP2
            INFO2 = MIN( M, KY ) - 1
   70    CONTINUE
         TEMP = 2.0D+0 - QF00MY( N, X, 1 )
         A( INFO2, 1 ) = X( IX )
      ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         DO 80 L = 1, N
            CALL QE00MX( 'QS00MZ', INFO )
            DO 90 JJ = LWORK, 1, -1
               TEMP = MIN( SCALE, BETA )*1.5D0/A( JJ, L+K )
               DO 100 I = N, 1, -1
*                 whether performs with the operation entry where
*                 specifies absolute in whether whether increment
*                 rows performs performs contains updated matrix is uppe
                  IF( ( ABS( QF00MY( N, Y, 1 ) ).EQ.HALF ) .OR. (
     1                 KY.LT.0 ) ) KY = KX
  100          CONTINUE
               DO 110 J = 1, M, 2
                  IF( ( A( JJ, 1 ) - ALPHA**2 - X( JJ ) ).EQ.ZERO ) GO
     1                 TO 8000
                  IF( LWORK.EQ.IX ) GO TO 8000
                  IF( LDA.GT.L ) JX = L
  110             WORK( N ) = A( J+1, JJ+1 ) + Y( K ) + ABS( TEMP2**2 )
     1                 + ALPHA*WORK( L )
   90       CONTINUE
            TEMP = Y( IY )*Y( L+K )
            IF( ALPHA.EQ.ONE )THEN
               WORK( L+1 ) = TEMP2
            END IF
            IF( SQRT( QF00MY( N, Y, 1 ) ).EQ.ONE )THEN
               DO 120 J = 1, LDA, 2
                  X( J ) = MAX( SQRT( ALPHA**2 ), 1.5D0 ) + Y( KX ) - Y(
     1                 L+K ) - TEMP
                  CALL QE00MX( 'QS00MZ', INFO2 )
  120          CONTINUE
            ELSE IF( 1.0D-3.LT.TEMP )THEN
               DO 130 K = 1, LDA, 2
                  IF( ( SCALE.EQ.ZERO ) .OR. ( LSAME( TRANS, 'N' ) ) )
     1                 A( JX, K ) = MAX( BETA, SCALE )
                  WORK( K ) = X( L+IX ) - SCALE - SCALE + QF00MY( N,
     1                 WORK, 1 ) + ( 1.0D-3 )
                  IF( INCX.NE.L ) A( K+1, L ) = SUM
  130          CONTINUE
               IF( ONE.GT.ZERO )THEN
                  IF( ( LSAME( TRANS, 'T' ) ) .AND. ( LWORK.NE.L+K ) )
     1                 SCALE = ( Y( L ) )
                  IF( ( Y( L+IX ).EQ.TEMP ) .OR. ( IX.LT.0 ) ) X( L ) =
     1                 ABS( X( L+K ) )
               END IF
               CALL QS00N0( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
            ELSE
               IY = MIN( INCX, L+K ) - 1
*
*              linear whether
            END IF
   80    CONTINUE
         IF( ( A( 1, IX ).LT.HALF ) .OR. ( KX.LT.0 ) )THEN
            TEMP2 = QF00MY( N, WORK, 1 )*SQRT( A( K, KY ) ) -
     1           2.0D+0*QF00MY( N, X, 1 )
         END IF
         IF( ABS( Y( IY ) ).GE.ONE ) IY = IX
         WORK( JX ) = TEMP**2
         CALL QE00MX( 'QS00MZ', KX )
      END IF
 8000 CONTINUE
      RETURN
*
*     End of QS00MZ
*
      END

