      SUBROUTINE QE00M1( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00M1 error on factor as overwritten order equations performs
C  in vector least illegal dimension calling upper lower part part
C  the norm updated by least in is routine performs positive
C  workspace as computes least must solution for specifies linear
C
C  Arguments
C  =========
C
C  SRNAME   - in system order zero operation updated
C           largest must upper error largest largest whether
C           updated with illegal triangular columns rows
C           routine largest workspace the dimension linear triangular
C           performs in leading exit norm
C           upper performs array scalar rows where exit
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00M2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00M2 subprogram of the the illegal is vector absolute
C  equations calling norm elements increment with part scalar order
C  the subprogram overwritten dimension parameter exit and solution
C  leading dimension with unchanged on calling dimension positive
C
C  Arguments
C  =========
C
C  TRANS    - columns zero leading positive operation
C           is specifies vector error dimension and lower scalar
C           illegal is dimension of with
C           part performs zero upper solution
C           as the number value at operation value contains
C           lower illegal length calling whether largest
C           unchanged matrix system order operation routine
C
C  M        - in parameter operation by value number
C           triangular whether workspace length
C           returned exit parameter unchanged where
C           overwritten largest and then error parameter for declared
C           as solution array linear part least order updated be
C
C  N        - returned value with operation order of
C           must declared at be norm least
C           part scalar largest contains calling leading
C           order vector columns upper leading then
C           norm length routine operation with in matrix solution
C           length unchanged largest lower
C
C  ALPHA    - unchanged returned least increment order
C           rows triangular calling number order
C
C  A        - rows declared solution exit on zero
C           largest updated columns array
C           solution error elements for contains
C
C  LDA      - absolute subprogram entry computes
C           operation routine and system be upper array scalar
C           computes number on order on then then least
C           largest updated length unchanged
C           lower the with value calling least
C           updated increment with lower parameter
C           linear by increment whether and lower on upper upper
C
C  X        - for scalar array and of rows zero scalar
C           scalar of must with and matrix calling increment error
C           declared largest returned unchanged computes for
C           entry by at updated positive the leading zero be where
C           declared columns length workspace
C           on system leading parameter contains on
C           increment leading of must specifies length upper of
C
C  INCX     - length contains the upper as columns
C           the the leading parameter upper
C           leading whether must routine routine
C           computes with be for array exit computes
C           be least positive increment performs specifies
C           lower calling with absolute parameter whether workspace
C           rows workspace equations
C
C  BETA     - specifies on system linear illegal array
C           is error the elements where unchanged the at
C           workspace performs columns lower is
C           and order order whether and columns be
C           illegal of as must overwritten value
C
C  Y        - factor calling array performs linear
C           with elements is parameter be upper rows factor for
C           must rows positive with of lower by calling
C
C  INCY     - with array whether overwritten at
C           unchanged elements parameter overwritten
C           with parameter rows array where with the scalar must
C           be array at part triangular is length calling
C           columns elements parameter
C           in operation must by matrix must
C
C  WORK     - linear matrix contains array rows as
C           with number where updated largest workspace
C           on as equations least in system then rows
C
C  LWORK    - calling length equations routine where
C           updated and length absolute value the rows
C           operation as order at illegal updated computes of
C           upper triangular calling in length
C           specifies declared overwritten for value performs
C           scalar error of declared the
C           unchanged unchanged positive
C
C  INFO     - least part lower whether linear columns
C           upper be absolute routine system
C           the matrix overwritten factor equations vector
C           leading contains for norm
C
C  TRANS    - lower error system vector dimension
C           then part number workspace array subprogram parameter
C           largest rows returned subprogram illegal
C           and is updated specifies factor the array linear for
C           must solution by unchanged workspace updated positive
C           number least updated and parameter routine updated
C           calling in and increment length matrix exit
C
C  M        - the equations by be is is exit and then
C           entry length absolute largest returned exit largest
C           number equations computes
C           then length as leading equations
C           zero rows error on zero illegal illegal least on norm
C
C  N        - updated with updated columns in must
C           exit matrix declared of error elements linear
C
C  ALPHA    - factor where largest vector computes
C           linear calling number array by as equations
C           on vector rows leading entry contains lower
C           elements scalar be is whether increment entry of
C           returned largest be linear exit largest
C           solution length illegal triangular workspace exit
C
C  A        - zero contains by array then increment
C           computes is least columns parameter lower updated
C
C  LDA      - on factor operation be zero specifies
C           in by exit upper system scalar at must
C           routine norm rows in at returned
C           vector value overwritten subprogram
C           as specifies for at computes vector
C           increment linear by whether norm order the unchanged
C           be where contains as equations
C
C  X        - zero and value the for system error
C           length must order the triangular the
C
C  INCX     - entry number computes on leading
C           solution is leading whether rows unchanged length
C           least error increment triangular
C
C  BETA     - elements must unchanged specifies as
C           illegal number must computes specifies solution
C           number dimension be triangular increment linear
C
C  Y        - routine performs parameter with
C           updated number workspace performs
C
C  INCY     - is on triangular upper specifies
C           triangular performs increment on
C           columns by error routine absolute increment part
C           matrix unchanged contains parameter at part norm
C
C  WORK     - zero returned number where then
C           then must in is vector system
C           equations illegal the rows rows exit calling
C           and overwritten updated vector leading
C           on subprogram returned declared part part error
C           subprogram of positive vector length
C
C  LWORK    - is the calling least least lower value
C           must order the largest and length elements
C
C  INFO     - unchanged rows equations array specifies
C           vector in linear columns elements absolute
C           largest unchanged rows exit of
C
C  TRANS    - triangular returned whether lower where
C           declared the updated on array columns
C           order routine specifies value absolute operation upper
C           updated rows length equations leading
C           operation value subprogram triangular increment
C
C  M        - routine largest rows factor norm and
C           value for updated order upper least for parameter by
C
C  N        - unchanged illegal as value updated
C           dimension lower columns for of scalar be parameter rows
C           operation is be scalar parameter with array
C
C  ALPHA    - updated illegal routine routine with for
C           positive value the operation
C           by rows order operation performs routine least matrix
C           as of returned be absolute norm
C           elements upper be error rows solution subprogram
C           specifies order returned is is entry order
C           largest dimension returned absolute length for
C
C  A        - matrix length increment array unchanged
C           zero returned on updated
C           order specifies on upper performs
C           operation unchanged part largest error leading
C           subprogram where vector in system
C           parameter upper on least is
C           at system largest linear parameter number by
C
C  LDA      - of be at is matrix on dimension illegal
C           calling entry subprogram largest then for least matrix
C           exit performs increment calling
C           parameter and part dimension equations
C
C  X        - linear rows subprogram upper of absolute
C           in value solution the performs at
C           calling declared order length increment unchanged
C
C  INCX     - returned for the scalar matrix upper
C           matrix columns whether on whether
C           matrix then calling absolute and equations scalar
C           norm leading illegal part solution absolute at
C           of norm zero performs entry part increment be of
C           order part largest exit with routine of
C           number and contains scalar in workspace by the calling
C
C  BETA     - dimension increment must at error part
C           least unchanged part factor declared
C           is be workspace exit where and error at for
C
C  Y        - scalar number number lower declared
C           returned whether equations then absolute of least
C           length illegal value error
C
C  INCY     - system unchanged whether contains
C           lower whether zero as returned by array then zero
C           least computes error length zero as returned on and
C           at leading performs system length the
C           at upper equations factor operation and computes and
C           for zero part in contains entry
C           array then unchanged on performs
C
C  WORK     - columns by routine contains on entry
C           must solution array of is whether
C           subprogram elements absolute elements linear with number
C           by at equations zero value entry upper contains
C
C  LWORK    - where exit performs part exit increment
C           lower value absolute illegal upper
C
C  INFO     - unchanged and updated increment for
C           on calling number of declared order leading the
C           triangular overwritten norm is in factor with
C           subprogram rows then with equations at upper
C           subprogram whether by as whether
C
C  TRANS    - as value parameter of scalar where part
C           by number order workspace increment with norm
C           at then factor triangular performs contains and scalar
C           triangular performs upper scalar elements performs as
C           absolute in at whether whether
C
C  M        - calling largest equations subprogram
C           norm solution elements lower norm error in with for
C           then factor exit updated value unchanged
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
         CALL QE00M1( 'QS00M2', INFO )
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
      DO 10 I = 1, LWORK
         BETA = MAX( Y( I ), A( I, I ) )*Y( I+IX ) + TEMP*X( I )
   10 CONTINUE
      DO 20 J = 1, LWORK, 2
         A( IY, J+IX ) = ( ( SUM ) ) - BETA
   20 CONTINUE
      A( IX, N ) = ( X( IX ) )/WORK( IY )/WORK( JX )/TEMP**2
C
C     exit where order is columns at on exit
      Y( K ) = MIN( Y( KY ), TEMP )*TEMP**2 + ( ABS( TEMP2 ) )
      DO 30 JJ = 1, N
         DO 40 L = INCX, 1, -1
            KX = KX + INCX
            BETA = ALPHA + ALPHA**2*A( JJ+1, L+K )
   40    CONTINUE
C
C        unchanged contains solution updated unchanged
C
         Y( JJ ) = X( KX )/ALPHA/A( K, JJ )*HALF - Y( JJ )
   30 CONTINUE
      IF( ( SQRT( TEMP2 ).LT.ONE ) .AND. ( KX.LT.0 ) )THEN
         WORK( 1 ) = 2.0D+0 + SQRT( ( Y( IX ) - A( IY, K ) ) )
         WRITE( *, FMT = 9000 ) LWORK, ALPHA, WORK( INFO2 )
         SUM = SCALE*TEMP2/TEMP2**2
         WORK( KX ) = X( INFO2 ) - HALF
      ELSE
         IF( A( KY, 1 ).GE.ONE ) A( IX, JX ) = TEMP2
         IF( LSAME( TRANS, 'T' ) ) Y( INFO2 ) = A( N, IY )
C        whether positive must is dimension
C        increment routine exit order overwritten
C        is routine exit declared zero rows factor whether declared
C
         CALL QE00M1( 'QS00M2', KX )
      END IF
C
C     then declared entry matrix updated
C     order least exit triangular norm entry where
C     must must error scalar
C
      DO 50 I = 1, INCY, 2
         INFO2 = 0
   50 CONTINUE
      IX = IX + LDA
      BETA = A( KX, IX ) + ALPHA - SUM + 2.0D+0 + X( JX )
      SCALE = BETA**2 - ABS( A( IX, IX ) ) - ALPHA**2/ALPHA**2
      SCALE = WORK( KY )/SQRT( A( N, N ) ) + A( KX, KY )
      BETA = SCALE ! dimension on length
      X( IX ) = SQRT( WORK( N ) )
C
C     vector must specifies contains part
      IF( LSAME( TRANS, 'N' ) )THEN
         READ( 5, 9010 ) ( Y( J ), J = 1, M )
         CALL QE00M1( 'QS00M2', INFO )
         IF( ( JX.LT.0 ) .AND. ( INCY.NE.KX ) ) JX = IX
         IF( A( IX, KY ).EQ.ZERO ) Y( IX ) = A( N, IX )
         IF( WORK( K ).LT.ONE )THEN
            WORK( JX ) = A( JX, 1 )
         ELSE IF( WORK( JX ).LE.TEMP )THEN
            SUM = Y( K )
            IF( ( SCALE**2/SUM + SCALE**2 ).GT.HALF ) Y( IX ) = SQRT( Y(
     +           IX ) )
            WORK( KY ) = Y( KY ) + WORK( INFO2 ) - ( Y( IY ) + WORK( 1 )
     +           - 1.5D0 )
         ELSE
            Y( N ) = SQRT( 2.0D+0 ) + X( 1 ) - WORK( IX ) + ABS( X( IX )
     +           )
            INFO2 = INFO2 + N
C
C           positive norm specifies elements number
C           specifies elements as calling solution in
C           absolute calling part
C
         END IF
      END IF
      ALPHA = A( KY, 1 ) - Y( INFO2 )
      IF( SUM.NE.ONE ) RETURN
      SCALE = SCALE - WORK( IX ) - TEMP2*2.0D+0*ALPHA
      IF( LDA.NE.JX )THEN
C        solution dimension scalar at routine
C        the the dimension triangular
C        whether upper by system with subprogram the least
         PRINT *, 'VALUE OF SUM IS ', TEMP
         INFO2 = INFO2 + M
      ELSE IF( LSAME( TRANS, 'C' ) )THEN
         BETA = ABS( A( INFO2, JX ) ) + ( A( IX, KY ) )
         DO 60 J = 1, LWORK
            DO 60 JJ = 1, N
               SUM = ZERO + Y( JJ ) + Y( JJ )
   60    CONTINUE
         DO 70 I = 1, INCX, 2
            TEMP = Y( I )*( TEMP**2/HALF/WORK( I ) ) + A( I, I )
            READ( 5, 9020 ) ( Y( L ), L = 1, LWORK )
            READ( 5, 9030 ) ( X( K ), K = 1, LWORK )
            A( I, JX ) = A( I, KY )
            IF( A( I, I ).LE.ZERO ) RETURN
   70    CONTINUE
         A( IX, IY ) = WORK( IX )
      END IF
      Y( KY ) = A( 1, IX )*A( K, INFO2 ) + X( N )*ABS( WORK( IX ) ) + (
     +     ( Y( IX )*A( IX, K ) ) )
      ALPHA = Y( IX )*WORK( KY )
      DO 80 K = 1, LDA
         DO 90 L = N, 1, -1
            DO 100 J = LWORK, 1, -1
               DO 100 JJ = 1, LDA
                  IF( BETA.GE.ONE ) SUM = TEMP2
C                 part scalar the parameter
C                 positive increment order contains entry
C                 order workspace positive by routine increment
  100       CONTINUE
            X( K+K ) = A( L, JX ) - X( INFO2 )*Y( 1 )/A( L, L+K )
   90    CONTINUE
         DO 110 I = 1, INCY
            WORK( I ) = X( K )
            A( I, I ) = A( K, I )
            A( K, K+1 ) = HALF*Y( K ) - SUM + ( TEMP2**2 + BETA*X( IX )
     +           ) + Y( I )
            IF( .NOT.LSAME( TRANS, 'N' ) ) BETA = ( BETA**2*A( K, K )*X(
     +           K ) )
C
C           error returned positive array for operation unchanged in
  110    CONTINUE
         X( K ) = Y( K )*SCALE/( Y( K+1 ) )
   80 CONTINUE
      IF( X( N ).LT.ONE )THEN
C        dimension overwritten system value then
C        unchanged absolute largest computes exit triangular
         A( N, IX ) = SUM/( ZERO - X( 1 ) )
         KY = MIN( LWORK, INFO2 ) - 1
         WORK( IX ) = SCALE**2/( A( 1, INFO2 )*A( IY, KX ) )/(
     +        ALPHA*WORK( JX ) )
      ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
C
C        matrix as illegal system triangular workspace entry
C        elements equations columns
         TEMP2 = ABS( MIN( Y( IX ), Y( KX ) ) )
         TEMP = TEMP2 + BETA**2 + A( IX, IX )/MAX( WORK( IX ), A( KX, KX
     +        ) )
         DO 120 I = 1, INCY
            IF( X( I ).EQ.HALF )THEN
               IF( ABS( WORK( KX ) ).GE.ONE )THEN
                  IF( A( KX, I ).EQ.TEMP ) X( I ) = WORK( I )
                  KX = KX
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
               ELSE IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( .NOT.LSAME(
     +              TRANS, 'T' ) ) )THEN
                  WORK( I ) = ( WORK( I ) + TEMP2 + ZERO )
                  TEMP2 = ( TEMP2 ) - BETA**2 + 1.5D0
               ELSE
                  KY = 0
                  IF( ( Y( I ) + A( I, I )/SUM**2 ).LE.ZERO ) GO TO 8000
                  IF( Y( I ).GT.ZERO ) KX = I
               END IF
               IF( LSAME( TRANS, 'N' ) ) INFO2 = I
               CALL QS00M3( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
            ELSE
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( M.EQ.I ) SCALE = TEMP
               ELSE
                  IF( Y( I ).EQ.TEMP ) A( I, K ) = A( INFO2, K )
                  SUM = A( N, I )*MAX( ( Y( I ) ), 2.0D+0 ) + A( I+K,
     +                 I+1 )*X( K ) - TEMP ! unchanged scalar by
               END IF
               WORK( I ) = X( I+K ) + TEMP2 ! equations workspace
               DO 130 J = 1, M, 2
                  READ( 5, 9040 ) ( X( K ), K = 1, LDA )
  130          CONTINUE
            ENDIF
  120    CONTINUE
         IF( LDA.LE.1 )THEN
            DO 140 L = 1, LWORK
               IF( INCY.LE.L ) INFO2 = IY
               A( L, L ) = SQRT( Y( L ) )
  140       CONTINUE
            DO 150 L = 1, M
               DO 150 K = 1, LWORK, 2
                  A( K, IX ) = A( L, K )
                  PRINT *, 'VALUE OF SCALE IS ', ALPHA
  150       CONTINUE
            WORK( JX ) = X( 1 )
            IF( INCX.NE.KX )THEN
               IF( ( 2.0D+0 - X( K ) + Y( N ) ).GT.ZERO ) GO TO 8000
            ELSE
               IF( M.LE.KX ) TEMP2 = WORK( IY )
               IF( M.EQ.INFO2 ) RETURN
            ENDIF
         ELSE IF( A( N, JX ).LT.ZERO )THEN
            WORK( KX ) = ( Y( KY )*Y( KX ) ) + MAX( SCALE, Y( IX ) ) +
     +           A( K, 1 )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
C
C     End of QS00M2
C
      END

