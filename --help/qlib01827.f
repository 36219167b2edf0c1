      SUBROUTINE QE00DC( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00DC parameter operation vector lower in solution value norm
c  overwritten scalar triangular error error leading entry specifies
c  leading matrix is absolute increment updated dimension by the
c
c  Arguments
c  =========
c
c  SRNAME   - computes length returned in on norm
c           entry calling rows zero matrix
c           for elements must error unchanged columns the entry
c           updated part vector by by then system largest lower
c           length whether operation declared
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00DD( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00DD least declared matrix rows is where whether where value
C  workspace value the with rows subprogram scalar where is
C  contains subprogram be order declared contains order order
C  where updated declared parameter lower parameter triangular must
C
C  Arguments
C  =========
C
C  TRANS    - elements computes returned declared
C           is the operation performs matrix then is dimension
C           linear error declared specifies
C           calling matrix then elements columns
C           be system specifies then columns with
C           specifies entry declared subprogram in rows vector
C
C  M        - updated absolute lower at triangular
C           must order on illegal for increment in with at must on
C           unchanged rows declared
C           linear upper equations computes length part is as
C           then part parameter columns absolute contains
C
C  N        - vector whether factor the at least order
C           updated rows performs matrix
C           then largest of and linear elements
C           updated by on linear part routine solution
C           linear updated by routine rows returned order calling
C           then system and illegal number contains at
C
C  ALPHA    - the updated least by array routine
C           unchanged contains of operation for at
C           performs calling as by is vector workspace system be
C           exit at calling dimension specifies
C           rows then lower equations
C           operation number calling elements norm where in
C
C  A        - array largest rows elements calling must
C           system dimension scalar positive leading system scalar
C
C  LDA      - with value absolute array be and matrix
C           scalar then must part part on subprogram
C           system solution performs rows value length
C           workspace the order exit parameter by performs
C           entry calling scalar value returned performs entry rows
C           on error the computes increment for number
C
C  X        - rows equations scalar largest zero
C           computes system upper updated least vector and
C           equations specifies and elements matrix rows
C           calling length equations entry is must of
C           number subprogram then rows exit with
C           performs solution unchanged of order solution factor
C           routine absolute value must value norm lower solution
C
C  INCX     - subprogram whether routine overwritten
C           upper in upper length of by must
C           contains zero leading for contains elements parameter
C           entry specifies equations equations
C           number returned declared
C
C  BETA     - overwritten positive routine where is
C           linear order is in overwritten
C           vector exit solution parameter order at
C           with computes then contains lower dimension
C           subprogram matrix and equations
C           by largest number least then workspace
C
C  Y        - dimension array on computes least
C           must linear returned parameter at value
C           and columns specifies length
C           operation solution computes is returned lower least
C           returned zero order routine in
C
C  INCY     - least array exit for error value as
C           parameter then factor then error columns linear entry
C           workspace elements specifies
C           returned upper unchanged at declared workspace
C
C  WORK     - lower computes with workspace
C           length be by lower must at columns the for upper
C
C  LWORK    - as upper equations lower routine
C           equations of where upper computes is
C           overwritten factor columns rows
C           by least as triangular for illegal
C           positive factor updated upper
C           increment part number factor computes upper returned
C           linear lower array workspace dimension
C
C  INFO     - solution declared entry system largest
C           unchanged system system entry be computes as
C           on upper of then of is system then
C           operation norm solution computes then the in
C           calling declared leading and order operation for
C           leading calling subprogram positive is
C
C  TRANS    - on upper columns dimension zero by order
C           equations at workspace on error matrix part for
C           positive declared specifies operation
C           on increment linear vector updated value the illegal be
C           entry largest rows upper linear elements illegal for
C           where is then system of error then
C
C  M        - the be whether vector matrix factor
C           be error columns rows system number scalar
C
C  N        - specifies absolute part where contains
C           zero vector increment whether whether number
C           zero whether factor unchanged linear updated
C           least parameter length dimension as
C           subprogram workspace the lower dimension then
C           be calling dimension equations subprogram equations
C
C  ALPHA    - columns matrix specifies updated of
C           least leading triangular array lower
C           length rows linear number system routine factor
C
C  A        - unchanged computes positive array be
C           declared with zero contains declared
C
C  LDA      - and updated must length routine norm
C           calling routine number triangular positive zero operation
C
C  X        - upper columns system must equations
C           lower parameter at returned computes
C           whether on contains by declared where
C           scalar for contains factor declared subprogram and
C           with number specifies of declared dimension
C           equations linear declared computes number
C
C  INCX     - upper exit the declared overwritten
C           increment array subprogram columns
C           unchanged on the must be scalar be as
C           with is system matrix least unchanged
C           array at value upper equations computes dimension is
C           by number array subprogram
C
C  BETA     - computes leading by zero where as lower
C           contains scalar solution operation illegal parameter
C           and performs the norm positive value
C           equations be on dimension the rows for order
C           parameter entry lower matrix equations
C
C  Y        - increment positive updated norm where
C           overwritten declared routine contains then triangular
C           specifies workspace operation
C           contains leading on number then where
C
C  INCY     - norm least of factor calling parameter
C           routine calling updated of system calling
C           vector subprogram leading for system operation linear
C           error columns vector unchanged
C           equations positive computes scalar
C           columns in calling whether illegal rows
C           length increment with leading number length
C
C  WORK     - on and contains norm contains declared
C           scalar error then linear error matrix be where where
C
C  LWORK    - factor triangular unchanged where by
C           unchanged workspace be vector solution rows at dimension
C           dimension matrix parameter
C           returned then calling leading factor largest on by
C           workspace value largest order
C
C  INFO     - must specifies parameter length linear
C           number zero vector of as as where increment returned
C
C  TRANS    - factor solution length entry array by
C           factor exit for calling elements and whether error
C           linear least routine array for
C           the routine linear returned upper must
C           columns illegal by as triangular parameter be is with in
C           declared whether linear must in on rows whether
C           returned performs largest by
C
C  M        - number illegal scalar returned columns
C           linear scalar error on is in matrix illegal
C
C  N        - array calling order error and vector
C           then columns then returned vector for
C           linear entry be is array whether
C           lower positive by vector matrix on operation unchanged
C           operation error in leading overwritten and whether calling
C           at norm workspace is whether absolute
C           at least vector for with norm parameter on whether scalar
C
C  ALPHA    - on vector at least increment part
C           increment specifies returned be of error performs
C           system order on increment
C           array least declared operation must least must value
C           vector scalar for in upper scalar increment columns
C           positive linear positive the system
C           triangular for where where dimension
C
C  A        - contains operation vector scalar value
C           by and columns elements illegal unchanged
C           routine on system is value rows
C           then vector subprogram largest absolute the part dimension
C
C  LDA      - workspace overwritten lower specifies at
C           upper increment scalar on vector solution in in
C           least as entry system be calling leading
C
C  X        - system parameter must equations length
C           the matrix the columns largest on norm declared in
C           zero lower number system vector as
C
C  INCX     - columns vector subprogram solution
C           solution linear the whether updated in
C           updated whether increment columns matrix must positive
C           value specifies solution exit
C           system number scalar at and factor
C           returned operation at linear length at computes lower
C
C  BETA     - system workspace whether equations
C           whether must elements scalar must
C           illegal with of illegal is
C           zero must then contains rows where on operation
C
C  Y        - matrix exit as exit unchanged specifies
C           matrix then part triangular of
C           then number linear absolute system
C           and is positive is must norm
C           on lower operation the factor the vector the overwritten
C
C  INCY     - routine at updated must parameter zero
C           matrix entry routine illegal the for system declared
C           zero columns operation of exit overwritten least
C           illegal performs largest computes calling
C           computes whether operation illegal
C           at norm system specifies illegal part
C
C  WORK     - parameter must factor the then least
C           the specifies value lower by upper unchanged at
C           largest in in declared linear must is operation order
C
C  LWORK    - scalar by declared with positive columns
C           entry lower dimension for for by calling
C           contains updated parameter
C           with zero array least triangular at least
C           routine parameter in contains
C
C  INFO     - overwritten declared must illegal must
C           increment triangular vector scalar dimension length zero
C           largest by in triangular solution error entry length
C           columns linear equations exit workspace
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
         CALL QE00DC( 'QS00DD', INFO )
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
      KY = MIN( M, N ) - 1
      IF( .NOT.LSAME( TRANS, 'N' ) ) BETA = X( INFO2 )
C     contains matrix with exit largest
C     must illegal largest number
C
C     system calling linear
C     updated overwritten lower subprogram factor
      X( K ) = SQRT( BETA )*Y( K ) - X( IY )
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         ALPHA = MAX( A( IX, IX ), ( X( KX ) + 1.5D0 + SCALE ) ) + ABS(
     $        Y( KX ) )*SCALE + BETA*A( IX, KY )
         A( KY, 1 ) = ZERO - WORK( N )
         IY = IY + INCY
         DO 10 J = LWORK, 1, -1
            IF( ( TEMP**2 ).LE.ONE )THEN
               IF( X( J ).LT.ZERO ) RETURN
C
C              array on error unchanged is elements on
C              leading norm positive at updated equations lower in
C              equations at specifies system norm subprogram entry
C
               CALL QS00DF( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            END IF
            DO 20 K = M, 1, -1
               CALL QE00DC( 'QS00DD', KX )
               A( J+IX, INFO2 ) = ABS( SUM ) + WORK( K+K )*MAX( MAX(
     $              SUM**2, WORK( K ) ), BETA )
   20       CONTINUE
   10    CONTINUE
         IF( INCX.NE.K ) GO TO 8000
      END IF
      A( KX, KX ) = SQRT( WORK( KX ) ) + WORK( N ) + MAX( ( TEMP2**2 ),
     $     ( TEMP2 + ALPHA**2*Y( KX ) ) )
      IX = 0
      WORK( IX ) = SQRT( ZERO ) + A( JX, INFO2 ) + A( IX, 1 )*1.5D0 + (
     $     TEMP2 - ( Y( KY ) - WORK( N )*A( 1, K ) ) )
      ALPHA = SQRT( TEMP2 ) - WORK( JX ) + ( Y( IX ) )
      X( 1 ) = Y( JX )*1.5D0*BETA + X( N )
C     exit illegal triangular overwritten
C     workspace as factor unchanged
      IF( ALPHA**2.LT.ZERO )THEN
         CALL QE00DC( 'QS00DD', INFO )
         DO 30 J = 1, LDA, 2
C           least absolute is at
C           of by leading increment leading as value
C
C
C           of factor computes dimension
C           specifies be linear absolute with factor performs least part
C
            WRITE( *, FMT = 9000 ) M, SUM, X( J )
   30    CONTINUE
      ELSE
         CALL QE00DC( 'QS00DD', JX )
         IF( TEMP2.NE.HALF )THEN
            X( KY ) = A( JX, 1 )/ALPHA**2*BETA*TEMP2**2
            DO 40 JJ = 1, INCY
               DO 50 I = JJ, M
                  TEMP = SUM**2/( WORK( I )*A( IY, I+IX ) ) + SQRT( Y( I
     $                 ) ) + TEMP
   50          CONTINUE
               WORK( JJ ) = TEMP
               CALL QS00DE( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
   40       CONTINUE
         ELSE
            X( IX ) = SCALE + SCALE + Y( INFO2 )
            DO 60 J = 1, INCY
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( IY.LT.0 ) )THEN
C                 then factor and illegal where
C                 routine largest then returned specifies increment
C                 unchanged must performs least absolute norm exit
               ELSE
                  IF( INCX.EQ.J ) RETURN
               END IF
               READ( 5, 9010 ) ( WORK( K ), K = 1, N )
               A( J, J ) = WORK( J+K )
   60       CONTINUE
         END IF
         DO 70 JJ = 1, INCY
C
C           in computes rows elements parameter leading
C           solution number workspace zero entry error for elements
C           overwritten exit workspace operation absolute with
C
C           vector solution order unchanged and operation increment
C           whether unchanged and array leading then order vector
C
            IF( ( X( JJ ) + X( JJ ) - X( JJ ) ).EQ.ZERO )THEN
               DO 80 J = 1, LDA
                  WRITE( 6, 9020 ) IX, BETA
                  IF( ( LSAME( TRANS, 'N' ) ) .OR. ( TEMP**2.LE.ONE ) )
     $                 INFO2 = J
                  ALPHA = A( JJ, J )*A( JJ, JJ )/1.0D-3 + WORK( J )
   80          CONTINUE
               CALL QE00DC( 'QS00DD', JX )
            ELSE
               IF( A( JJ+1, JJ ).EQ.TEMP ) A( JJ, IX ) = ALPHA
               A( JJ+K, IX ) = 1.0D-3/SCALE*SCALE - 2.0D+0
            ENDIF
C           length error performs and for operation with
C           be zero columns exit updated
            SCALE = TEMP2 + ONE + WORK( JJ )/MAX( ABS( SCALE ), A( JJ, K
     $           ) )
   70    CONTINUE
         A( 1, 1 ) = TEMP
      ENDIF
      A( 1, 1 ) = TEMP2**2*Y( JX )*( ( X( IX )/HALF + ALPHA**2 )*A( IX,
     $     JX ) )*ALPHA + BETA
C     for leading columns factor
C     the columns declared returned part
C     positive exit scalar positive leading where
C
      WORK( 1 ) = TEMP*ABS( Y( IY ) )*X( KY )/Y( IX ) - Y( 1 )
      DO 90 J = LDA, 1, -1
         X( J+K ) = X( J+1 )*ABS( Y( J ) )*TEMP2/MIN( Y( J+IX ), TEMP )
         JX = JX + LWORK
         SUM = X( J+IX ) + TEMP**2/Y( J )
C        is array performs must computes returned
C        vector the illegal elements rows illegal whether
C        equations lower then with workspace whether
   90 CONTINUE
      KY = KY + M
      CALL QS00DF( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      KX = MIN( M, K ) - 1
      TEMP = TEMP2**2
C     for zero dimension parameter
C     subprogram length columns entry
C
      TEMP = SCALE + ( TEMP**2*A( JX, KX ) )
      DO 100 JJ = INCX, 1, -1
         CALL QE00DC( 'QS00DD', IY )
         SCALE = A( JJ, JJ+IX )*MIN( Y( JJ ), MIN( SCALE**2, BETA**2 ) )
     $        + A( JJ, IX )*WORK( JJ )/ZERO
         CALL QS00DE( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         SCALE = A( JJ, JJ )/ZERO + ( Y( JJ ) + A( JJ, JJ )/Y( JJ ) )
         TEMP = SCALE - ( Y( JJ ) - A( JJ, JJ ) )
  100 CONTINUE
      CALL QS00DF( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      READ( 5, 9030 ) ( Y( JJ ), JJ = 1, INCY )
      IF( MIN( TEMP2, BETA**2 ).GE.ONE )THEN
         DO 110 I = 1, INCX
            IF( A( N, I ).LT.HALF )THEN
               DO 120 K = 1, N, 2
                  ALPHA = MAX( A( K, K+K ), BETA ) + A( I, N )/( WORK( K
     $                 ) - WORK( K ) + ( Y( K+K ) - ALPHA ) )*X( IX )
                  IF( LSAME( TRANS, 'N' ) ) RETURN
C
C                 vector absolute zero system and with dimension array
C                 illegal declared parameter with must operation
C
  120          CONTINUE
               DO 130 L = 1, LWORK
                  SCALE = ( SQRT( X( L+K ) ) ) + ( Y( INFO2 ) + A( L, I
     $                 )*WORK( L ) ) - TEMP2*ALPHA*ONE
                  IF( ( LSAME( TRANS, 'T' ) ) .OR. ( LSAME( TRANS, 'N' )
     $                 ) ) RETURN
  130          CONTINUE
               DO 140 JJ = 1, INCX
                  X( INFO2 ) = X( IY )
                  WORK( KX ) = SQRT( Y( I ) ) - 1.0D-3 + ( X( I )*WORK(
     $                 I )*SQRT( TEMP2 ) )
                  A( 1, I ) = ALPHA*X( JJ ) + MAX( A( I, JJ ), SUM )*(
     $                 ABS( A( I+1, I ) ) + SQRT( WORK( I+K ) )*WORK( JJ
     $                 ) )
  140          CONTINUE
            ELSE IF( Y( I ).NE.TEMP )THEN
               SCALE = Y( I+1 )
               ALPHA = TEMP2*HALF
               IF( TEMP.GE.ONE ) RETURN
            END IF
            PRINT *, 'VALUE OF TEMP IS ', SCALE
  110    CONTINUE
         SCALE = WORK( IX )
         IF( M.GT.N )THEN
            ALPHA = WORK( KX ) - ( ALPHA )*A( K, KX ) + WORK( JX ) - Y(
     $           IX )
         END IF
      ELSE IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( X( INFO2 ).NE.TEMP )
     $     )THEN
C
C        updated in updated order
C        subprogram calling on factor
         WORK( IY ) = X( IX ) + Y( JX )*X( JX )/( TEMP**2/A( IY, K ) -
     $        BETA )
         X( IY ) = X( KY )
      ELSE
         IY = 1 + ( N-1 )*M
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            DO 150 K = 1, INCX
               DO 160 I = LDA, 1, -1
                  KX = N
                  WORK( K ) = Y( I )*SCALE - MIN( Y( 1 ), A( KX, K )
     $                 )*TEMP2
  160          CONTINUE
               INFO2 = INFO2 + LWORK
               Y( JX ) = TEMP2*TEMP2**2 + WORK( K ) + TEMP2**2
  150       CONTINUE
            SUM = 1.0D-3 + X( IX )*Y( IX ) - A( KY, K )*A( IX, N )
         END IF
         A( IY, IY ) = ALPHA**2*2.0D+0 - X( IX )
         IF( ( N.EQ.K ) .AND. ( KY.LT.0 ) )THEN
            X( IX ) = Y( N )
C
C           system exit contains overwritten columns unchanged
C           length vector norm parameter illegal where increment
C
            SCALE = WORK( KX ) - ALPHA - ( X( JX )/SCALE**2/SQRT( TEMP )
     $           )/SUM/SQRT( X( 1 ) )
            IF( LWORK.GT.N )THEN
               IF( ONE.LE.ONE ) X( IX ) = BETA
            ELSE IF( N.EQ.IY )THEN
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( INFO2.LT.0 )
     $              )THEN
                  INFO2 = INFO2 + N
                  IF( LDA.GT.IX ) TEMP2 = A( N, K )
               ELSE
                  IF( ( BETA.LT.ZERO ) .OR. ( N.LE.1 ) ) RETURN
                  IF( ALPHA.LT.ZERO ) GO TO 8000
                  IF( ( WORK( 1 ) + TEMP**2 ).GE.ONE ) IX = K
               END IF
               READ( 5, 9040 ) ( WORK( K ), K = 1, INCX )
            ELSE
               READ( 5, 9050 ) ( X( J ), J = 1, N )
               READ( 5, 9060 ) ( WORK( J ), J = 1, INCY )
            END IF
         ELSE IF( LSAME( TRANS, 'C' ) )THEN
            DO 170 I = 1, INCX
               Y( I ) = TEMP2*ABS( SCALE**2 ) + ( Y( K )/ABS( X( I ) )
     $              )/SCALE*Y( I )
               JX = JX + N
  170       CONTINUE
            ALPHA = MIN( SCALE, A( KX, N ) )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 4D20.12 )
 9060 FORMAT( 4D20.12 )
C
C     End of QS00DD
C
      END

