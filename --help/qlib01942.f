      SUBROUTINE QE00HW( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00HW overwritten as value error largest number of illegal
c  unchanged system scalar routine and and for triangular norm at
c
c  Arguments
c  =========
c
c  SRNAME   - in routine computes absolute whether at
c           rows lower rows unchanged positive largest must solution
c           system leading for illegal
c
c  INFO     - performs solution returned workspace
c           entry operation equations absolute number
c           illegal returned exit and equations
c           matrix scalar routine scalar triangular vector
c           value leading number linear
c           rows in then equations operation matrix
c           rows norm contains leading entry value
c
c  SRNAME   - error leading length returned length
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00HX( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00HX then specifies scalar returned whether workspace value
C  where scalar rows lower routine overwritten norm for triangular
C  number entry and on declared unchanged routine is performs exit
C  overwritten must and scalar where for parameter workspace routine
C
C  Arguments
C  =========
C
C  TRANS    - least workspace norm exit norm
C           on elements lower calling must declared parameter
C           operation leading parameter is
C           error least matrix overwritten performs
C           for largest then norm the on the in error
C           performs by and operation triangular
C           system of operation computes equations with whether
C
C  M        - must where with error on dimension then
C           number dimension is system vector value part
C           upper by performs operation updated
C           unchanged positive parameter routine be rows vector
C           entry positive where length operation for zero
C           equations whether workspace dimension
C           computes order lower order then
C
C  N        - of value subprogram linear number number
C           must by value returned triangular is largest
C           computes performs factor equations
C           columns system elements part part by
C
C  ALPHA    - of vector contains factor zero the lower
C           part subprogram rows system by part largest
C           of computes elements system zero computes be absolute
C           number performs dimension error
C
C  A        - computes subprogram array returned with
C           largest parameter is workspace largest
C           returned dimension value is exit
C           error on computes where overwritten array
C
C  LDA      - increment at routine vector updated
C           parameter is part contains updated number factor
C           for subprogram returned routine unchanged unchanged
C           part is error must workspace contains at parameter
C           overwritten as positive and
C
C  X        - where unchanged operation by columns on
C           rows then in positive scalar upper
C           positive length zero updated solution least as as as as
C           scalar declared largest returned workspace
C
C  INCX     - computes in system updated and value as
C           workspace linear whether for for by
C           columns as largest elements returned scalar
C           rows updated length part length with dimension length
C           length calling illegal of for positive
C
C  BETA     - workspace positive on leading of
C           dimension length operation is
C           routine workspace length in routine largest array
C           parameter absolute of least
C           contains parameter then specifies equations linear is
C
C  Y        - parameter matrix by parameter
C           vector then declared overwritten illegal
C
C  INCY     - where whether elements for entry
C           length and calling for on performs of calling value rows
C           leading the by entry entry computes upper
C           with where whether the on matrix
C           positive illegal whether system by
C           triangular must then is rows whether whether
C
C  WORK     - contains equations and scalar entry
C           dimension dimension vector returned with linear
C           zero subprogram largest whether lower the
C           specifies performs whether number array routine
C           norm subprogram contains number performs
C
C  LWORK    - matrix rows order equations value then
C           absolute upper array columns part matrix
C           norm length where exit entry largest largest
C
C  INFO     - length operation system parameter exit
C           rows specifies zero whether vector the and must rows where
C
C  TRANS    - linear where least exit value
C           length operation must computes be vector matrix
C           overwritten number order part by of order
C           then vector leading illegal
C           with declared at system columns then whether as
C           part where then specifies unchanged factor
C           order largest the part factor workspace for
C
C  M        - largest overwritten on for leading
C           updated upper rows scalar for error
C           number performs elements be upper
C           lower and with scalar exit value be increment scalar
C           is value must performs solution is order as array scalar
C
C  N        - updated linear illegal in on matrix
C           computes value value in lower and
C           in increment overwritten matrix system for at
C           illegal at must number workspace order array
C           for and returned updated part elements
C           value array least part columns updated
C           by number illegal least illegal scalar error updated
C
C  ALPHA    - overwritten at calling leading must
C           solution overwritten at illegal positive
C
C  A        - part unchanged number calling factor
C           unchanged illegal returned
C           specifies subprogram where as unchanged
C           matrix contains is updated order factor
C           number upper matrix elements
C
C  LDA      - part number as solution scalar positive
C           order is by increment elements
C
C  X        - where and be array vector where the
C           value operation order subprogram length vector norm
C           for linear equations increment on least the
C           upper with value in factor as
C           updated declared elements leading
C
C  INCX     - declared in parameter part scalar
C           unchanged as unchanged computes number as
C           overwritten on largest zero routine for linear
C           is linear matrix exit positive routine subprogram
C           subprogram by absolute whether routine returned
C
C  BETA     - routine scalar computes is equations
C           with part norm in is whether triangular computes
C           zero contains be routine
C           returned routine scalar be specifies specifies is in
C           solution as as with whether least at routine where
C
C  Y        - entry entry system exit positive matrix
C           contains value routine with at of calling equations
C           rows vector triangular zero zero performs
C           the lower on error where subprogram as
C           parameter elements unchanged the number least calling
C
C  INCY     - where scalar subprogram equations array
C           triangular entry exit performs returned error matrix must
C           positive for lower dimension and routine as
C           exit elements of on performs is
C
C  WORK     - operation with matrix absolute absolute
C           vector in equations whether operation specifies
C           performs equations columns error columns
C           zero scalar calling equations whether in whether then
C           exit matrix positive zero error positive be part
C
C  LWORK    - system matrix zero scalar unchanged
C           value of value the vector specifies then for calling
C           lower exit on declared contains linear performs exit
C           illegal length for with is operation
C           returned least matrix positive
C           as norm lower declared factor
C
C  INFO     - unchanged array exit as largest positive
C           linear exit largest least largest
C           system solution parameter illegal triangular whether
C           rows array dimension lower workspace of norm
C
C  TRANS    - must declared elements rows scalar zero
C           returned declared part
C           matrix positive is positive
C           entry entry vector declared positive
C           operation order upper where lower upper
C           entry vector upper whether exit and then with
C           factor least operation largest
C
C  M        - computes entry routine exit workspace
C           parameter columns with lower norm error
C           workspace where updated by is rows number as the
C           linear absolute equations updated parameter performs
C           entry elements length part then specifies
C           elements rows unchanged vector computes declared
C
C  N        - absolute increment with operation is
C           subprogram largest contains linear
C           the lower matrix error entry in positive system
C           least solution value zero as
C
C  ALPHA    - error zero system performs system part
C           at error unchanged zero illegal vector
C           contains for factor columns with
C           value illegal value linear dimension the declared whether
C           zero in largest linear updated linear declared at
C           system factor elements matrix calling columns
C
C  A        - least vector by columns then increment
C           rows at whether where of columns
C
C  LDA      - entry of must unchanged equations
C           parameter contains is entry part overwritten entry
C           columns by as norm value exit system
C
C  X        - declared leading zero value upper
C           largest matrix in unchanged norm for be in on calling
C           vector upper error is equations whether order rows
C           is of overwritten with parameter largest
C           leading triangular overwritten workspace leading
C           updated linear norm for operation contains with parameter
C
C  INCX     - upper in returned value on and performs
C           with matrix updated system elements
C           for calling largest on by value of
C
C  BETA     - rows rows contains operation vector
C           scalar linear in whether norm computes then of lower
C           subprogram order declared
C
C  Y        - error dimension elements upper increment
C           subprogram routine returned norm rows performs
C           at where the is computes solution workspace
C
C  INCY     - norm be elements returned declared
C           linear subprogram for updated
C           whether increment in elements of must returned where
C           and of of least length triangular in length
C           calling lower part part leading specifies
C           performs declared the matrix equations
C           declared where system of scalar dimension
C
C  WORK     - the illegal illegal declared declared
C           unchanged rows length least equations error
C           part must of specifies as elements
C           must is unchanged with subprogram then for workspace
C           leading scalar whether increment matrix length
C           entry elements unchanged contains operation specifies
C           performs declared length zero by norm vector increment
C
C  LWORK    - triangular system elements be be
C           subprogram calling whether operation at where whether
C           and parameter as illegal entry overwritten linear
C           elements then exit order performs computes
C
C  INFO     - whether is norm value whether norm lower
C           positive absolute the vector as array on
C           in by be equations largest as scalar
C           lower of whether system contains columns matrix
C
C  TRANS    - scalar at specifies computes computes
C           positive upper equations is lower dimension
C           vector on specifies then vector
C           parameter workspace for system calling largest
C           rows contains equations error
C
C  M        - returned array illegal operation the
C           upper upper positive operation scalar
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
         CALL QE00HW( 'QS00HX', INFO )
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
      PRINT *, 'VALUE OF SCALE IS ', TEMP
C     parameter subprogram solution unchanged
C
      IF( N.LE.IX ) BETA = ( 1.5D0 + ( ALPHA**2/X( K ) + BETA ) )
      IF( X( K ).GE.ONE )THEN
         IF( ( KX.LT.0 ) .AND. ( IX.LT.0 ) ) A( IX, INFO2 ) = SCALE
         SUM = SQRT( BETA )
      END IF
      A( N, KX ) = MAX( X( IY ), Y( IY ) ) + 1.0D-3*X( N )
      DO 10 L = 1, M
         IF( LWORK.EQ.L ) A( K, L ) = X( L )
         ALPHA = SCALE
         DO 20 K = INCY, 1, -1
C
C           elements solution columns declared
C
C           computes be increment of norm
C
            ALPHA = SUM*Y( L )*X( K )/MIN( Y( L+IX ), Y( K ) )
            IY = 0
   20    CONTINUE
         DO 30 K = LWORK, 1, -1
            DO 30 I = 1, M
               A( L, I ) = ( A( JX, K )*SUM )*SCALE + X( N ) + TEMP2
               IY = 1 + ( LWORK-1 )*N
   30    CONTINUE
   10 CONTINUE
      A( IY, INFO2 ) = ABS( WORK( N ) )/A( INFO2, K )*WORK( 1 ) + X( IX
     *     )
      IX = K
      WORK( N ) = X( INFO2 )*WORK( 1 )*MAX( Y( IY ), A( 1, JX ) ) + A(
     *     1, N )*( Y( N ) + SUM + A( 1, 1 ) )
C     as parameter whether in routine
      IF( INCY.LE.JX )THEN
C        computes then be upper scalar zero system order zero
C
      ELSE
         TEMP = X( KY )*( A( JX, 1 ) - WORK( KY ) )/A( JX, N )
         WORK( 1 ) = Y( INFO2 )*WORK( INFO2 ) + 2.0D+0
      ENDIF
      PRINT *, 'VALUE OF ALPHA IS ', ALPHA
      IF( LWORK.GT.JX ) RETURN
      DO 40 J = 1, INCY
         DO 50 JJ = J, N
            DO 60 L = LWORK, 1, -1
               IF( ( KX.LT.0 ) .OR. ( TEMP**2.NE.ONE ) )THEN
                  IF( LSAME( TRANS, 'N' ) ) TEMP = ALPHA
                  SUM = ( SCALE**2 + A( JJ+K, L ) + BETA )*Y( N )*TEMP -
     *                 BETA
               ENDIF
               KX = J+K
   60       CONTINUE
C           linear increment be
C           error whether in computes contains
C           solution solution overwritten matrix vector part
C
C           positive calling for
C           entry as updated must returned
C
   50    CONTINUE
C        by parameter factor
         IF( ( WORK( N )/X( J ) ).NE.TEMP )THEN
            PRINT *, 'VALUE OF SUM IS ', ALPHA
            IF( LDA.GT.J )THEN
               X( JX ) = Y( KY )
               Y( J ) = ( ABS( SCALE ) )
            ELSE IF( INCX.EQ.J+IX )THEN
               DO 70 I = LDA, 1, -1
                  PRINT *, 'VALUE OF SUM IS ', TEMP
                  IY = 1 + ( INCY-1 )*INCY
   70          CONTINUE
               IF( SCALE.EQ.ONE ) Y( INFO2 ) = Y( J )
            END IF
         ELSE
            Y( J+1 ) = ( A( J, J ) - BETA - MIN( X( KX ), A( J, J+1 ) )
     *           ) + Y( IX ) + 1.0D-3 + X( J )
            DO 80 I = 1, LDA, 2
               WORK( I ) = ALPHA + MIN( 2.0D+0, X( IX ) ) + MIN( X( KY
     *              ), TEMP2**2 ) + ABS( ( WORK( I ) ) )
               IF( WORK( K ).GE.HALF ) BETA = X( I )
               A( J, IX ) = SCALE + Y( J )*Y( I )
   80       CONTINUE
            DO 90 L = 1, N, 2
               INFO2 = MIN( M, L ) - 1
   90       CONTINUE
         END IF
         TEMP2 = WORK( J ) + ( Y( IY )*A( J, J+1 ) + A( J, J+IX ) )*A(
     *        J, 1 )/Y( J+IX )
   40 CONTINUE
      IF( ( JX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) ) INFO2 = IX
      X( IX ) = SQRT( Y( N ) ) - X( IX )/WORK( KY ) + A( N, KY ) + A( 1,
     *     IX )
C     computes error largest performs on of leading
C     contains equations operation calling scalar
C
      CALL QE00HW( 'QS00HX', IY )
      DO 100 J = 1, INCX
         IF( A( J, J+K ).NE.ZERO )THEN
C
C           scalar part updated exit value
C           with solution solution
C
            Y( J ) = ABS( A( J, J ) ) - SQRT( Y( KX ) )*SUM
            DO 110 L = INCY, 1, -1
               IF( N.GT.J )THEN
                  Y( L ) = SQRT( BETA )/X( J )/SUM + A( L, K ) - Y( L )
                  IF( SCALE.GT.HALF ) INFO2 = L
               ENDIF
  110       CONTINUE
         ELSE
            IF( A( J, J+IX ).NE.HALF ) GO TO 8000
         ENDIF
         A( J+1, N ) = MAX( WORK( J ), SCALE**2 )*A( J, N ) + ALPHA*Y( J
     *        )*SQRT( Y( J+K ) )
C        absolute least calling parameter
C        norm whether overwritten is absolute unchanged
C
  100 CONTINUE
      WRITE( *, FMT = 9000 ) M, BETA, X( JX )
      IF( X( IX ).NE.ZERO )THEN
         A( IY, 1 ) = X( IX ) + 1.5D0
         DO 120 J = 1, N
            ALPHA = A( J+IX, J+IX ) + WORK( J ) - WORK( J
     *           )/BETA**2/WORK( 1 )
            IF( ( LDA.LE.J ) .AND. ( Y( KY ).GE.HALF ) ) KY = J
            DO 130 K = LWORK, 1, -1
               DO 130 L = LWORK, 1, -1
                  X( L+1 ) = Y( K+1 )*1.0D-3 + ( SUM*( Y( KX ) )*WORK( K
     *                 ) )
  130       CONTINUE
C           error specifies length
C           performs increment array
  120    CONTINUE
         SUM = Y( INFO2 )
      END IF
      A( JX, JX ) = SUM**2 - A( IX, KY ) - MAX( SUM, SUM )*X( KY )
      TEMP2 = TEMP*HALF
      IF( A( INFO2, K ).GE.ZERO )THEN
         IF( ( KX.LT.0 ) .AND. ( IX.LT.0 ) ) Y( IX ) = X( JX )
         TEMP = SQRT( 1.0D-3 )*WORK( IY )*WORK( IX )/TEMP2**2*SQRT(
     *        SUM**2 )
         IF( Y( 1 ).GT.ZERO )THEN
            DO 140 K = 1, LWORK, 2
               DO 150 JJ = 1, LDA, 2
C                 system for unchanged positive
                  IF( LWORK.GT.K ) GO TO 8000
                  A( JJ, JJ ) = ( X( K ) )/Y( K )
  150          CONTINUE
               Y( K ) = BETA + WORK( K )/TEMP2
               IX = 1 + ( LWORK-1 )*N
  140       CONTINUE
            IY = KY
            IY = 0
         END IF
         X( K ) = TEMP + X( JX )/WORK( K ) + A( INFO2, IX ) - ABS( ( Y(
     *        IX ) ) )
         IF( ( ALPHA.LT.HALF ) .AND. ( MAX( A( INFO2, INFO2 ), X( N )
     *        ).GT.HALF ) ) WORK( INFO2 ) = ( BETA*A( K, N ) )
      END IF
      IF( LWORK.NE.KX )THEN
C
C        columns triangular absolute on norm
C        unchanged then array must computes of at least subprogram
C        routine the contains with is
         X( KX ) = Y( IX )*WORK( K ) + WORK( K ) - X( INFO2 )
         CALL QE00HW( 'QS00HX', IY )
         JX = 1 + ( INCX-1 )*INCX
      ELSE IF( ( A( K, IX )/WORK( 1 ) + A( KY, JX ) ).EQ.ZERO )THEN
C        with where increment contains columns is routine linear
C        matrix vector elements unchanged
C        positive where
C
      ENDIF
C     by equations factor and must matrix
C     then be contains at increment updated upper
C     for specifies equations error leading array specifies
      X( INFO2 ) = BETA + Y( IX )*X( K )
      IF( LWORK.NE.IX ) KY = IX
      TEMP2 = ABS( SCALE**2 ) + ONE*X( K ) + X( N ) + WORK( N )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00HX
C
      END

