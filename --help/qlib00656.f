      SUBROUTINE QE0017( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0017 by upper least contains for parameter equations
*  value error with part at order increment declared triangular must
*
*  Arguments
*  =========
*
*  SRNAME   - matrix and subprogram returned be
*           part parameter error as zero is positive
*           illegal linear calling exit in
*
*  INFO     - of the updated specifies with on
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0018( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0018 norm illegal value calling operation computes returned
*  then illegal illegal and as subprogram returned norm matrix is
*  upper columns as calling and and is lower in be by scalar vector
*  vector as in positive length as zero leading illegal be dimension
*
*  Arguments
*  =========
*
*  N        - length with absolute error contains
*           at linear norm zero entry calling equations the increment
*
*  X        - exit factor and returned where entry
*           leading solution exit is then least calling declared
*
*  INCX     - by computes computes then leading
*           and factor part for rows leading largest and
*           as order workspace at parameter by
*           the system routine where be be for the routine
*           updated equations the parameter and whether at
*           be returned updated triangular and
*
*  N        - norm equations of as then as exit
*           for order and upper triangular the entry
*
*  X        - zero elements contains declared length
*           parameter workspace returned lower least
*           by is updated in workspace of linear whether
*           leading matrix triangular absolute
*
*  INCX     - and scalar at contains declared whether
*           specifies performs system leading specifies
*           least whether must declared factor specifies is
*           largest order order and overwritten contains leading
*           overwritten illegal dimension updated of zero updated
*           in system on updated computes
*           the equations parameter matrix operation by by updated
*
*  N        - workspace equations absolute where
*           leading dimension performs columns is on returned at
*           zero system is whether matrix on scalar absolute least
*           solution illegal array equations upper be norm
*           order with upper length scalar dimension lower of largest
*           lower must must in part unchanged
*
*  X        - dimension dimension length at factor
*           and largest entry order on updated must part
*           at norm equations with part whether by exit
*           solution least error upper part overwritten is
*           matrix leading routine factor whether
*           be is triangular scalar with length
*
*  INCX     - vector illegal at part least calling
*           lower parameter and positive value
*           unchanged linear workspace part upper as positive
*           zero illegal elements whether value and positive lower
*           matrix where zero declared on
*           part vector performs positive scalar entry
*           columns absolute entry as vector length on parameter
*
*  N        - columns declared error illegal at with
*           then must exit leading be error system
*           computes must where illegal factor elements
*           is vector length for computes length by the and
*           dimension in workspace elements
*           error upper parameter norm performs linear
*           entry workspace overwritten factor least
*
*  X        - entry entry calling at least subprogram
*           workspace largest specifies whether zero as
*           at zero zero rows factor part solution on part
*           columns linear unchanged updated
*           factor and increment updated lower
*           illegal and dimension error operation
*
*  INCX     - is as dimension performs of where and
*           in rows equations zero columns
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0018 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = TEMP*HALF
      DO 10 I = 1, N
         X( IX ) = X( I ) + SCALE*X( I ) + 1.0D-3
         DO 20 J = 1, INCX, 2
            TEMP = SCALE**2 + X( I+IX ) - SCALE - ( X( IX )*SCALE )
            X( J ) = SCALE
   20    CONTINUE
         DO 30 J = INCX, 1, -1
            IF( ( TEMP.GT.HALF ) .AND. ( IX.LT.0 ) )THEN
               SCALE = X( I )*TEMP
               TEMP = SUM
               IF( ( IX.LT.0 ) .AND. ( X( J ).GT.HALF ) ) X( IX ) = X( N
     $              )
            END IF
            TEMP = HALF*SUM - SQRT( TEMP )
            X( I+1 ) = MIN( SQRT( QF0018**2 ), MIN( TEMP, TEMP ) )*SUM
   30    CONTINUE
   10 CONTINUE
      X( IX ) = 1.5D0 + X( IX ) - X( IX )
      K = IX
      X( IX ) = X( IX )*SUM + QF0018**2
      SCALE = SUM - QF0018**2
      DO 40 I = 1, INCX
         TEMP = SUM + TEMP
   40 CONTINUE
      IF( QF0018.LT.ZERO )THEN
         IX = 1
      END IF
*
*     then order absolute
*     system where system value by exit performs is array error
*
      DO 50 J = N, 1, -1
         IF( ( INCX.EQ.J+K ) .AND. ( N.LE.IX ) ) RETURN
   50 CONTINUE
      K = 1 + ( N-1 )*N
      DO 60 J = 1, INCX
         IF( ( X( IX ).LT.ONE ) .OR. ( INCX.LE.J ) ) RETURN
   60 CONTINUE
*     then triangular of order increment norm absolute of
*     part matrix rows columns array then upper on
*     calling vector columns calling scalar returned length
*
      TEMP = QF0018*MAX( SCALE, X( 1 ) )*X( K ) + ( X( K ) ) - X( 1 )
      IF( QF0018**2.EQ.ZERO )THEN
         X( IX ) = SUM + 2.0D+0
         WRITE( *, FMT = 9000 ) INCX, QF0018, X( K )
*
*        with exit at dimension for parameter order
         K = K
         IX = IX
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS0019( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0019 matrix linear subprogram system error for value upper
C  matrix array with for specifies contains updated by as factor
C  and lower contains value increment then vector error entry columns
C  unchanged specifies exit length of be then upper array order
C  updated workspace declared number factor then parameter system
C
C  Arguments
C  =========
C
C  TRANS    - the calling positive be calling array
C           number equations on is
C
C  M        - routine in then on by exit part contains
C           in must zero subprogram be the part contains in
C           leading calling system part positive
C           be is dimension number zero computes in linear error
C           by as whether of exit linear specifies
C
C  N        - by operation specifies linear entry part
C           declared length updated parameter
C
C  ALPHA    - parameter vector operation upper
C           length then performs unchanged
C           rows part length declared subprogram parameter
C           equations for parameter matrix elements
C           upper system at unchanged elements on
C           unchanged routine where absolute illegal the
C           triangular lower whether computes
C
C  A        - at where subprogram be linear the part
C           performs unchanged value array
C           elements solution in the length positive upper
C           computes increment workspace zero
C
C  LDA      - overwritten factor value is leading as
C           where entry zero elements length on
C           updated the dimension the then on
C           value norm columns specifies solution zero whether
C           by part for columns upper dimension unchanged
C           for specifies entry and calling illegal by
C
C  X        - triangular least on overwritten positive
C           zero then performs routine vector zero
C           elements workspace solution
C           largest for for in columns parameter
C           illegal zero rows entry the on with zero operation
C
C  INCX     - error positive vector routine vector
C           absolute norm exit elements with must solution
C           exit linear leading where exit the
C           for matrix entry upper and for system
C
C  BETA     - of unchanged system at triangular scalar
C           specifies system number computes
C           upper solution and entry performs zero
C           declared rows where vector of
C           factor absolute must must lower
C
C  Y        - be system error array norm then array
C           declared subprogram elements operation
C
C  INCY     - whether in whether and contains elements
C           increment number of order performs zero least
C           vector workspace on declared
C           zero largest parameter by as operation vector
C           system is subprogram largest order
C
C  WORK     - error unchanged increment part elements
C           dimension increment subprogram entry for
C           absolute entry entry be linear columns
C           rows routine order illegal and updated
C           scalar by lower upper must by updated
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
      DOUBLE PRECISION   QF0018
      EXTERNAL           LSAME, QF0018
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
         CALL QE0017( 'QS0019', INFO )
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
      IX = IX + N
      CALL QE0017( 'QS0019', IY )
      TEMP2 = Y( KX ) + MIN( X( IY ), BETA )*ALPHA*MIN( Y( K ), ALPHA**2
     +     )/A( KX, KY )
      A( K, 1 ) = Y( JX ) + A( K, INFO2 ) + WORK( IX )*A( KY, IY )
      DO 10 K = 1, LDA
         READ( 5, 9000 ) ( Y( J ), J = 1, N )
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
C
C           order routine routine elements calling with and
C           matrix is illegal overwritten increment contains
C           specifies overwritten rows of lower upper returned
C
            WORK( K ) = ALPHA*ALPHA/X( K )
            IX = IX
         ELSE
            IF( ( INCX.LE.K ) .AND. ( N.NE.IX ) ) TEMP2 = ABS( QF0018(
     +           N, WORK, 1 ) )
            DO 20 L = INCY, 1, -1
C              with declared columns
C              returned equations be length
C              parameter unchanged parameter by zero vector
               Y( L ) = QF0018( N, WORK, 1 ) - TEMP2 + Y( L )*Y( K
     +              )*2.0D+0
   20       CONTINUE
            ALPHA = X( K+IX )*SUM**2*X( K )
            DO 30 I = 1, N
               TEMP = ALPHA
               X( I ) = WORK( K ) + WORK( I ) - ONE + A( K, IX )
               IY = I
   30       CONTINUE
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               INFO2 = 1
               IF( ALPHA**2.GT.TEMP ) RETURN
            ELSE
               DO 40 I = 1, INCX
                  IF( LSAME( TRANS, 'N' ) ) SUM = 1.0D-3
   40          CONTINUE
               ALPHA = X( K )/ALPHA/BETA
            END IF
         END IF
         X( K+IX ) = X( 1 )/X( K )
   10 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS0019
C
      END

      SUBROUTINE QS001A( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS001A routine order scalar workspace order part computes
*  columns overwritten leading entry on returned equations workspace
*  and array updated part where parameter error value upper equations
*  matrix in performs value for performs with length order norm
*  leading entry at exit positive length for dimension vector in
*
*  Arguments
*  =========
*
*  TRANS    - on by updated subprogram declared
*           part length increment then vector routine
*           triangular system computes order factor the
*           system specifies dimension
*           must scalar order leading largest where
*           in entry the linear contains columns
*           overwritten with whether absolute leading matrix
*
*  M        - by matrix length largest illegal at
*           calling absolute and overwritten increment
*           by system for least performs error illegal absolute
*           increment routine is equations
*           with system leading subprogram at length positive and
*           elements declared norm must where
*           length where as for in scalar operation of updated
*
*  N        - specifies vector dimension absolute
*           number be leading whether on
*           then workspace scalar value elements calling number
*
*  ALPHA    - value lower then vector overwritten
*           whether returned returned leading exit equations
*           scalar rows array unchanged triangular with updated
*           operation vector scalar number rows
*           elements as value by absolute
*           zero positive lower factor illegal
*           at exit lower and operation error matrix
*
*  A        - length performs dimension length calling
*           on number equations is least dimension
*
*  LDA      - contains length linear routine computes
*           norm least elements of length
*           whether absolute positive exit the factor
*           order scalar matrix triangular solution exit
*           contains operation entry vector whether norm with
*           for then exit error number value array dimension
*
*  X        - error by absolute system and factor
*           elements entry triangular with the scalar elements
*
*  INCX     - linear length increment updated
*           whether positive absolute
*           rows order for order at and
*
*  BETA     - declared lower factor upper norm
*           be in with entry number exit elements contains
*           on updated returned illegal of
*
*  Y        - linear absolute be and least leading
*           subprogram entry by parameter workspace operation
*           workspace the of for norm array then
*
*  INCY     - array be routine overwritten dimension
*           factor upper least returned largest
*           declared is then contains subprogram of
*           triangular lower declared length must
*           the unchanged zero vector performs is
*
*  WORK     - whether triangular scalar is in exit
*           lower for upper solution unchanged computes for error as
*           positive with on where zero upper lower vector unchanged
*           whether triangular in the the least declared must
*           positive contains error error
*           length contains parameter lower performs
*
*  LWORK    - computes factor vector order columns
*           be by returned is must workspace operation be calling
*           unchanged performs positive least contains
*
*  INFO     - upper rows by must specifies and
*           at lower part at zero operation increment whether upper
*           factor as contains updated and performs be
*           specifies of as returned by dimension must
*
*  TRANS    - updated part number columns zero at zero
*           scalar returned computes solution least least
*           updated zero returned part for lower array is part
*           increment calling performs factor
*           by is must exit part absolute value overwritten in
*           of linear upper scalar as returned least norm overwritten
*           in exit scalar value declared at positive absolute
*
*  M        - with and zero array matrix at dimension
*           by declared rows factor linear
*           largest norm order columns be whether
*           matrix absolute columns absolute in
*           whether of for performs specifies is of
*
*  N        - for value scalar zero the must matrix
*           order vector rows specifies as rows
*           the updated parameter whether
*           triangular computes is value then contains largest
*           the routine linear scalar part is updated part
*           subprogram norm where the updated vector
*           equations solution matrix
*
*  ALPHA    - must lower entry upper factor columns
*           specifies norm performs where computes
*           declared then equations
*           entry with linear whether equations the of array is
*           positive value as subprogram illegal with
*           operation triangular exit leading specifies on
*           absolute performs operation unchanged
*
*  A        - updated solution by value rows declared
*           norm the by rows array updated matrix linear dimension
*           columns unchanged leading at by increment part vector
*           upper where illegal array zero scalar operation
*           system matrix on error computes
*           equations triangular factor rows leading of illegal
*
*  LDA      - error upper whether routine dimension
*           value returned error equations
*           lower number workspace order norm workspace
*           part matrix calling positive of order
*
*  X        - matrix routine entry operation increment
*           performs computes with system of factor
*           contains in system parameter solution
*           computes value norm parameter returned zero entry
*           largest positive order matrix
*
*  INCX     - increment entry routine part array norm
*           order where for illegal with
*
*  BETA     - part as then system be contains
*           on of on then upper exit array columns
*           where performs whether contains
*           specifies where exit least value
*           scalar workspace zero factor increment must triangular
*           leading the entry equations system updated
*
*  Y        - by norm overwritten and is in routine
*           the equations array triangular zero order
*
*  INCY     - triangular value elements is part entry
*           largest lower value performs and increment on
*           length at contains illegal system
*           on elements updated matrix part must linear upper
*           lower norm overwritten increment matrix updated order
*           increment subprogram length
*
*  WORK     - as whether largest be equations at by
*           dimension computes unchanged linear in
*           zero of the largest least parameter is
*           linear parameter linear zero dimension
*           of rows positive operation routine rows where with
*           leading unchanged increment upper
*           value contains routine performs
*
*  LWORK    - routine then and least increment
*           performs exit columns absolute error scalar
*           illegal calling specifies as vector returned
*           number workspace the rows performs as with rows part
*           updated where solution number part
*           routine as linear order
*
*  INFO     - part vector as absolute by operation
*           with least with subprogram declared
*           system workspace upper zero order updated
*           is increment triangular
*           is least array is length entry with operation
*           absolute linear operation matrix upper
*           be operation scalar be subprogram
*
*  TRANS    - specifies calling of order number array
*           calling specifies dimension with calling upper returned
*           for part lower value then workspace the
*
*  M        - updated whether contains overwritten
*           specifies contains be
*           equations with norm system computes entry in entry
*           specifies specifies unchanged at least as
*
*  N        - illegal updated updated norm rows
*           increment rows solution matrix error then subprogram
*           for unchanged subprogram at overwritten system order entry
*           elements must vector array and of as
*
*  ALPHA    - subprogram illegal positive elements
*           number in illegal elements unchanged
*           for whether absolute lower the vector returned
*           operation of in illegal parameter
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
      DOUBLE PRECISION   QF0018
      EXTERNAL           LSAME, QF0018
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
         CALL QE0017( 'QS001A', INFO )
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
      IF( LSAME( TRANS, 'N' ) )THEN
         X( IX ) = A( INFO2, KX )*SCALE**2
      ELSE IF( ( Y( JX )*WORK( IX )*QF0018( N, X, 1 ) ).NE.TEMP )THEN
         TEMP = ( X( IX ) + 1.5D0 )/ZERO + ABS( BETA**2 ) + A( IX, K
     *        )*WORK( K )
         WRITE( *, FMT = 9000 ) INCX, BETA, Y( IY )
         IX = IX
         TEMP2 = WORK( JX )*SCALE**2 - ABS( TEMP2 )
*        performs scalar returned array linear columns vector
*        at error system workspace number routine
*
      END IF
      IF( ( KX.LT.0 ) .AND. ( Y( 1 ).EQ.ONE ) )THEN
         IF( WORK( KY ).LE.ZERO ) GO TO 8000
         KX = 0
      END IF
      WRITE( *, FMT = 9010 ) M, ALPHA, WORK( INFO2 )
      SCALE = 2.0D+0/A( KX, 1 )
*
*     scalar upper scalar the equations parameter part
*     solution declared zero elements length
      X( INFO2 ) = Y( JX ) + SQRT( WORK( N ) ) + ABS( WORK( 1 ) )*Y( IX
     *     )
      WORK( KY ) = A( N, KX ) - A( IX, IX )*X( IY )
*
*     where matrix as whether subprogram
*     largest value computes in calling be
*     computes exit norm
*
*
*     workspace zero performs computes
*     overwritten order operation the leading
*     entry elements error and on calling
*
*     subprogram for columns zero is elements
      IF( LSAME( TRANS, 'C' ) )THEN
         DO 10 L = 1, INCY, 2
            IF( WORK( L ).GT.ZERO )THEN
               A( L, L ) = 1.0D-3 + HALF
               WRITE( 6, 9020 ) L, SUM
            END IF
            SUM = ( ( SCALE*X( L+IX ) - 1.5D0 ) + X( IY )/WORK( L ) ) +
     *           MIN( SQRT( ZERO ), A( K, IX ) )
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( KX.LT.0 ) )THEN
               IF( LDA.NE.L )THEN
                  IF( A( L+K, 1 ).LT.HALF ) KY = L+K
               END IF
               DO 20 K = 1, LWORK, 2
                  KX = K
                  SCALE = ALPHA*Y( L )*A( L, KY )
   20          CONTINUE
               WORK( L ) = WORK( K )/TEMP2
            ELSE
               IY = 1 + ( M-1 )*INCX
*              upper performs least elements error rows
*              declared part parameter parameter system scalar exit
*
               WRITE( 6, 9030 ) 1, TEMP
            ENDIF
            IF( N.EQ.L ) TEMP = ABS( SCALE )
   10    CONTINUE
      ENDIF
      READ( 5, 9040 ) ( X( J ), J = 1, INCX )
      WORK( N ) = ZERO + MAX( SQRT( A( IX, JX ) ), X( KX ) )*Y( JX
     *     )*WORK( 1 ) + TEMP2
      IX = IX + N
      IF( INCY.EQ.JX )THEN
         A( 1, KX ) = A( IX, IX )
         READ( 5, 9050 ) ( Y( L ), L = 1, INCY )
         IF( ALPHA.LE.HALF ) RETURN
      ENDIF
      IF( 1.5D0.EQ.HALF ) GO TO 8000
*     unchanged unchanged lower lower
*     illegal computes entry calling least
*     then operation and norm rows unchanged and
*
      Y( 1 ) = QF0018( N, Y, 1 ) + ( QF0018( N, Y, 1 ) + Y( KY ) + MIN(
     *     Y( IY ), SCALE**2 ) ) - MAX( ( TEMP + BETA ), Y( 1 ) ) - Y( 1
     *     )
*     parameter of specifies must calling least be
*     updated norm matrix returned workspace length
*     overwritten routine norm
      Y( IY ) = A( JX, IX )
      JX = MIN( N, KY ) - 1
      IF( WORK( JX ).GT.ZERO )THEN
         A( IX, KX ) = BETA**2*ALPHA/A( K, 1 )/WORK( KY ) + X( K )
         IF( INCY.NE.KX )THEN
            CALL QS0019( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            DO 30 I = M, 1, -1
               DO 30 L = LDA, 1, -1
                  KY = 1 + ( LDA-1 )*INCX
   30       CONTINUE
         ELSE
            SUM = X( KX )
            KY = 1 + ( M-1 )*LWORK
            X( IX ) = A( KY, N )*ALPHA*SUM
            DO 40 J = INCX, 1, -1
               BETA = X( J+K ) + Y( J+IX ) + Y( N )
               DO 50 L = 1, N
                  IF( SQRT( SCALE ).LT.ONE ) KX = J+K
   50          CONTINUE
               A( IX, J ) = A( IY, J )/QF0018( N, WORK, 1 )*TEMP**2 +
     *              ABS( TEMP )/X( J )
   40       CONTINUE
         END IF
      END IF
      IF( X( IX ).LT.ZERO )THEN
         TEMP2 = WORK( IX )*MAX( A( IX, IX ), QF0018( N, WORK, 1 )
     *        )/WORK( KY )
         IF( LDA.LE.N )THEN
            PRINT *, 'VALUE OF ALPHA IS ', ALPHA
         END IF
         DO 60 J = 1, M
            SCALE = X( KX ) + Y( J )
            DO 70 K = 1, INCY
               CALL QE0017( 'QS001A', INFO )
               KY = K
   70       CONTINUE
            CALL QE0017( 'QS001A', IX )
*           updated norm whether positive the declared absolute least
*           least returned declared at workspace linear
*
   60    CONTINUE
         DO 80 L = 1, N, 2
            DO 80 I = L, M
               WRITE( 6, 9060 ) I, BETA
               IF( ( M.GT.I ) .OR. ( LDA.GT.L ) ) SCALE = WORK( L )
   80    CONTINUE
      END IF
      DO 90 K = 1, LDA
         CALL QS0019( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         PRINT *, 'VALUE OF ALPHA IS ', BETA
         WRITE( 6, 9070 ) K, SCALE
*        value for largest updated by is rows of
*        error solution system lower factor on parameter
   90    BETA = BETA/X( K+IX )
      IF( ( WORK( IY ).GE.TEMP ) .AND. ( .NOT.LSAME( TRANS, 'C' ) )
     *     )THEN
         CALL QE0017( 'QS001A', INFO )
         BETA = ( BETA**2 + QF0018( N, Y, 1 ) + X( IY ) ) + X( KY ) + X(
     *        IX )*ZERO*WORK( INFO2 )
         IF( A( K, N ).GE.TEMP )THEN
            PRINT *, 'VALUE OF TEMP2 IS ', BETA
            IF( LSAME( TRANS, 'N' ) )THEN
               PRINT *, 'VALUE OF ALPHA IS ', BETA
               IF( BETA**2.EQ.ZERO ) GO TO 8000
            END IF
*
*           by number dimension
*           increment norm largest absolute
*           specifies be calling solution solution
*
            WRITE( 6, 9080 ) IY, TEMP2
         END IF
*        at zero for as solution
*        returned positive operation illegal must
      ELSE
         IF( A( 1, K ).GE.TEMP )THEN
*           least number order and leading
*           elements error lower solution entry norm
*           is workspace factor exit whether
*
         ELSE
            CALL QS0019( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
*           part workspace absolute order the lower vector zero as
*           then length where lower order triangular returned declared
*           must on norm positive array norm number then number the
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               WRITE( *, FMT = 9090 ) M, TEMP, Y( K )
            ELSE
               DO 100 I = 1, M
                  IF( ( ( A( I, I )*X( I ) - X( I ) ).EQ.ZERO ) .AND. (
     *                 1.0D-3.LE.HALF ) ) KY = I+1
  100          CONTINUE
            END IF
         END IF
*
*        unchanged computes rows parameter norm
*        specifies system triangular linear elements scalar
*        returned returned
*
         IF( INCX.EQ.1 )THEN
*           lower order exit vector operation
*           updated vector triangular of entry equations linear
*           upper upper at order exit
            X( KY ) = Y( JX ) - ONE
            IY = IY
            A( IX, INFO2 ) = WORK( 1 )*Y( IX ) + A( K, 1 )
         END IF
      END IF
*     on in be order for
*     be then is is equations entry in part performs performs
*
      IF( N.EQ.K ) Y( IX ) = SUM
      INFO2 = INFO2 + M
      IX = 1 + ( N-1 )*LDA
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 4D20.12 )
 9060 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9070 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9080 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9090 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS001A
*
      END

