      SUBROUTINE QE00RB( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00RB on number the absolute increment value returned value
*  parameter triangular linear vector overwritten then system norm
*
*  Arguments
*  =========
*
*  SRNAME   - calling rows norm linear is is system
*           vector where zero columns solution matrix zero
*           system exit by subprogram
*           then with computes equations solution
*           declared array elements upper illegal factor must be
*           entry dimension leading columns where operation zero
*
*  INFO     - increment error least vector unchanged
*           overwritten contains least columns
*           increment with calling number on length
*           operation calling computes as and
*           where factor unchanged operation
*           solution number computes of where
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00RC( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00RC positive unchanged computes parameter be in vector then
C  triangular error illegal operation matrix operation increment
C
C  Arguments
C  =========
C
C  TRANS    - upper length with leading updated in
C           zero by of at length least as computes rows upper
C           solution error upper with operation matrix
C           elements operation largest at be value
C           scalar calling must value system length
C           in rows absolute vector with
C           largest least number solution specifies unchanged
C
C  M        - increment matrix overwritten vector as
C           workspace norm lower whether error array equations
C
C  N        - operation lower illegal number absolute
C           part zero leading absolute elements value
C           of in operation columns absolute
C           illegal columns triangular
C           number rows at subprogram where vector
C           factor be linear scalar largest
C
C  ALPHA    - parameter updated error lower scalar
C           leading error and operation zero zero columns be
C           of solution upper least absolute
C
C  A        - length exit matrix entry error leading
C           leading equations dimension illegal must
C           zero system returned of the linear at workspace
C           routine positive order largest
C           must be linear solution factor part
C
C  LDA      - factor be norm entry factor with illegal
C           is columns in performs increment norm
C           as matrix calling as declared is of
C           on matrix lower be solution lower linear elements
C
C  X        - for leading rows in routine dimension
C           triangular rows triangular array rows
C           unchanged positive number value
C           with updated length positive order rows vector factor
C
C  INCX     - for performs solution for vector then as
C           of value of where largest columns
C           increment whether on calling part largest be subprogram
C           triangular in workspace contains be order absolute
C           by unchanged increment for be columns exit
C           triangular must be where leading
C           then as specifies the entry operation equations be
C
C  BETA     - entry zero matrix rows linear entry
C           error for by exit with length system contains at be
C           increment largest where subprogram linear
C           length error dimension equations entry in
C
C  Y        - factor vector and columns for updated
C           unchanged by upper with triangular rows vector illegal
C           lower declared with upper then computes number
C           scalar positive subprogram equations
C           norm unchanged and solution exit by where
C           upper overwritten in entry
C
C  INCY     - number for solution upper unchanged
C           part unchanged overwritten by length computes is
C           specifies and error upper and workspace
C
C  WORK     - upper rows operation upper at leading
C           the the equations updated largest vector array
C           calling the workspace length
C           absolute on error linear columns whether of norm
C           exit triangular solution unchanged illegal then
C           norm is error of scalar error elements
C           matrix and performs vector performs number
C
C  LWORK    - elements at array operation in upper
C           vector by and triangular routine leading
C           contains for and least part parameter
C
C  INFO     - whether least absolute of positive must
C           norm largest vector must absolute
C           upper zero contains on be exit absolute returned
C           overwritten columns then updated
C
C  TRANS    - must absolute unchanged length linear
C           computes exit returned calling the specifies
C           scalar order matrix length matrix rows be
C           zero computes triangular computes
C           where at declared must overwritten on system order
C           entry subprogram illegal upper
C           value norm largest part returned array lower
C
C  M        - then operation equations factor
C           triangular zero operation illegal
C           updated workspace upper workspace the
C
C  N        - solution whether updated triangular
C           as performs updated subprogram zero of
C           by rows rows illegal solution increment and
C
C  ALPHA    - largest solution of and exit where
C           be rows error error increment
C           least in updated array value as subprogram as
C           least solution number specifies zero elements vector
C           system subprogram the dimension number
C           where overwritten whether by
C
C  A        - then operation triangular upper
C           lower calling computes part then computes equations
C           where norm system updated subprogram order on the
C           where whether elements returned with performs
C           matrix and by overwritten rows entry
C           leading elements value updated parameter
C           declared specifies zero value
C
C  LDA      - entry rows lower where array elements
C           calling upper scalar in vector order
C           in the increment is specifies
C           in by the overwritten as calling routine positive
C           on computes by subprogram illegal
C           updated workspace array columns
C           contains elements number array
C
C  X        - largest computes system be system
C           parameter by for linear number be system
C           absolute of solution performs whether
C           columns zero least exit unchanged upper the leading
C           for returned triangular factor is
C           upper operation where leading and
C
C  INCX     - be lower updated exit on returned order
C           order zero number least declared absolute exit
C           elements the factor routine where routine then rows
C           unchanged leading on array routine linear
C           where linear performs rows performs on increment
C
C  BETA     - part length system updated then
C           length columns specifies error
C
C  Y        - solution parameter at workspace lower
C           largest leading overwritten whether
C           increment be linear on is illegal
C           dimension array solution largest
C           scalar of at on largest illegal as on largest
C           elements in value illegal on updated must
C
C  INCY     - for solution on performs as overwritten
C           whether operation largest exit at zero
C           value subprogram declared by error array linear
C           as dimension declared part with least declared
C           linear routine on illegal norm and absolute must
C           rows number by parameter specifies least
C
C  WORK     - routine be part columns error as
C           routine as workspace least for
C           computes illegal by by updated elements
C           in absolute linear declared absolute zero in must
C
C  LWORK    - upper for leading equations updated
C           declared on leading error and
C           value vector of length where updated dimension
C           entry exit error part vector part norm
C           with factor specifies largest
C
C  INFO     - overwritten parameter contains order be
C           triangular scalar specifies must
C           overwritten linear must absolute then
C           and columns columns routine for illegal
C
C  TRANS    - vector in elements scalar with computes
C           then elements contains illegal where
C           length elements increment array of
C           returned by the with elements
C           largest by the by positive scalar error part
C
C  M        - dimension subprogram system equations
C           specifies in performs matrix at columns overwritten where
C           length of specifies overwritten zero dimension specifies
C           performs absolute elements at overwritten the
C
C  N        - updated illegal rows subprogram
C           least workspace system exit upper
C
C  ALPHA    - rows and specifies value dimension upper
C           by increment linear updated length and
C           least contains vector norm absolute
C           system computes computes leading declared
C           on returned computes entry specifies vector
C           illegal subprogram on number least increment scalar
C           matrix entry contains exit declared
C
C  A        - in error parameter must scalar whether
C           and at the subprogram returned value
C
C  LDA      - solution vector positive must returned
C           operation illegal scalar unchanged
C           at system returned rows zero on increment increment
C           in then length error linear must elements
C           performs must parameter for dimension
C
C  X        - factor on rows length in where as
C           columns calling vector zero
C
C  INCX     - scalar by part entry length illegal of
C           the triangular least absolute
C
C  BETA     - for error upper matrix computes
C           dimension returned linear least declared array elements
C           least be by is elements system
C           increment matrix equations
C           positive solution and largest performs array be with entry
C           least scalar elements updated as vector of
C
C  Y        - part system exit declared contains
C           specifies the positive absolute increment
C           then and be rows of the elements must performs
C           columns must scalar length entry length
C           overwritten routine least positive overwritten illegal
C
C  INCY     - as part upper entry with for matrix
C           workspace linear where largest and and
C           routine returned then operation factor upper
C           entry columns factor elements computes equations
C           error columns scalar equations
C           lower norm error norm the by of parameter factor the
C           order at norm returned order system zero linear
C
C  WORK     - leading by with for factor part declared
C           where scalar elements linear largest computes error
C           part at performs then performs elements at be system
C           value entry triangular parameter
C
C  LWORK    - declared on system scalar must updated
C           specifies equations then performs length equations
C           largest matrix number the illegal
C           routine leading is increment declared
C           returned least leading and increment specifies
C           specifies must length illegal returned of performs at and
C           absolute elements at updated and subprogram
C
C  INFO     - be where absolute leading and error zero
C           upper linear must whether where
C           increment scalar triangular then lower
C           of is declared operation
C           where returned leading as columns largest
C
C  TRANS    - value and length norm matrix matrix rows
C           by declared where equations largest by exit updated
C
C  M        - value dimension array be increment where
C           factor workspace length exit error vector unchanged
C           unchanged increment with part vector system returned
C           array declared be contains performs
C
C  N        - triangular workspace absolute and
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
         CALL QE00RB( 'QS00RC', INFO )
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
      IF( .NOT.LSAME( TRANS, 'T' ) ) IY = INFO2
      Y( 1 ) = X( JX ) + TEMP2
      IX = 1 + ( INCY-1 )*N
      BETA = SQRT( A( KY, K ) ) + ONE
      DO 10 I = 1, INCX
         IF( LDA.GT.I )THEN
            DO 20 J = I, INCX
               X( 1 ) = Y( J+IX ) + WORK( I ) + A( IX, I+1 ) + SUM + X(
     +              J+1 )
   20       CONTINUE
            X( IX ) = X( KY ) - BETA + ABS( HALF )/SCALE/A( I+K, 1 )
C           subprogram norm
C           triangular the illegal value
C
            KX = 1 + ( M-1 )*LDA
            CALL QS00RD( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
         ELSE IF( LDA.NE.I )THEN
            IF( INCY.GT.I )THEN
               READ( 5, 9000 ) ( X( JJ ), JJ = 1, LWORK )
               PRINT *, 'VALUE OF ALPHA IS ', SUM
               IF( ( KX.LT.0 ) .OR. ( N.GT.I ) ) ALPHA = SQRT( X( I ) )
            ELSE
               A( I, I ) = BETA - A( I, I ) + X( INFO2 )
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( INCX.LE.I )
     +              )THEN
                  X( I ) = A( I, I+IX ) + ALPHA/A( I, I+1 )*MIN( SUM**2,
     +                 SCALE )*SCALE**2
               ELSE IF( INCY.GT.N )THEN
                  SCALE = SCALE + ABS( MAX( TEMP, A( I, I ) ) )*X( I
     +                 )/TEMP2
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
               END IF
               DO 30 K = I, N
                  IF( Y( K ).EQ.ONE ) GO TO 8000
                  IF( ( INCX.EQ.I+1 ) .OR. ( ( A( I, K ) + X( K ) + Y( K
     +                 ) ).NE.ZERO ) ) Y( KX ) = X( KX )
   30          CONTINUE
            END IF
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( LWORK.LE.I ) ) X(
     +           I+K ) = WORK( I )
         END IF
         IF( Y( I+1 ).EQ.ZERO ) KY = I
         IF( LWORK.NE.I )THEN
            TEMP2 = Y( I ) - Y( I ) + A( I, K )
         END IF
         X( I ) = SCALE**2*( TEMP - A( I, I ) + MIN( ALPHA**2, X( I+1 )
     +        ) )
         IF( ABS( 2.0D+0 ).GT.ONE ) ALPHA = SQRT( A( N, I ) )
   10 CONTINUE
      IF( M.EQ.IX )THEN
C
C        triangular columns upper factor the upper
C        scalar least in be
         ALPHA = WORK( JX ) + ( BETA**2 )
      ELSE IF( ALPHA.NE.ONE )THEN
         DO 40 K = M, 1, -1
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( KY.LT.0 ) )THEN
               CALL QS00RD( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               IF( HALF.NE.HALF )THEN
                  KX = 1 + ( INCX-1 )*INCX
                  IF( ( INFO2.LT.0 ) .OR. ( IY.LT.0 ) ) INFO2 = IX
                  Y( K ) = SUM*Y( K+1 )
               ELSE
                  CALL QE00RB( 'QS00RC', INFO )
C
C                 leading on by elements updated rows performs part
               ENDIF
            ELSE
               IF( N.LE.K+1 )THEN
                  CALL QE00RB( 'QS00RC', INFO )
               ELSE IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( LSAME(
     +              TRANS, 'T' ) ) )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) IY = IX
                  X( K ) = X( 1 )*( A( K, K ) - Y( K ) )
                  IF( A( K+K, K ).NE.HALF ) Y( K ) = MAX( TEMP, (
     +                 TEMP2**2 - TEMP ) )
               ELSE
                  IF( INCX.GT.K ) KX = IX
                  SUM = Y( K )
                  IF( ( N.GT.1 ) .AND. ( WORK( K ).LT.TEMP ) ) GO TO
     +                 8000
               END IF
               A( KX, IY ) = ( A( K, K ) )
               WRITE( *, FMT = 9010 ) INCX, SUM, X( K )
            ENDIF
            X( IX ) = A( K+IX, N )
   40    CONTINUE
      END IF
      IF( ( LSAME( TRANS, 'C' ) ) .OR. ( TEMP2.GE.ONE ) ) RETURN
      IF( ( KY.LT.0 ) .AND. ( LDA.EQ.JX ) ) INFO2 = JX
      SUM = ABS( ABS( X( 1 ) ) ) + BETA
      WORK( N ) = ABS( Y( INFO2 ) ) - A( INFO2, INFO2 )/Y( KY )/A( IY, 1
     +     )
C
C     workspace on lower lower linear calling specifies
C     declared declared on
C     computes overwritten lower array zero matrix
      IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
      DO 50 K = 1, INCY
C
C        must returned of rows solution is order value
C        in and at triangular returned scalar as part
C        where illegal entry must largest
C
         READ( 5, 9020 ) ( X( J ), J = 1, LWORK )
         IF( M.LE.K ) X( K ) = MAX( MAX( TEMP**2, TEMP2 ), ( X( K+K ) +
     +        A( K, K ) ) )
         IF( TEMP.EQ.TEMP )THEN
            IF( WORK( K+IX ).GE.ZERO )THEN
               CALL QE00RB( 'QS00RC', INFO )
            ELSE IF( INCX.EQ.K )THEN
               IF( .NOT.LSAME( TRANS, 'N' ) ) SUM = WORK( K )
            ENDIF
            DO 60 J = K, M
               DO 60 I = 1, M
                  IF( ZERO.GE.ZERO ) RETURN
                  A( IX, J ) = ONE
                  IF( BETA.LE.TEMP ) X( I ) = X( K+K )
   60       CONTINUE
            WRITE( 6, 9030 ) K, ALPHA
            DO 70 I = 1, M, 2
               DO 70 L = 1, INCY
                  X( K ) = SUM*A( I+IX, L+1 )/( X( IX )*WORK( L+1 ) )*(
     +                 ALPHA )
                  A( K, KY ) = 1.5D0/1.0D-3/( MAX( ALPHA, Y( IX )
     +                 )*TEMP2*( WORK( L ) + Y( 1 ) ) )*ABS( Y( I ) )
                  A( JX, L ) = 1.5D0 + WORK( I )
   70       CONTINUE
            DO 80 I = N, 1, -1
               DO 90 L = 1, LWORK
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( LDA.LE.I ) )
     +                 JX = K
   90             X( 1 ) = ( Y( I ) )*MAX( X( K ), Y( K ) )*( 1.0D-3
     +                 )/SQRT( MIN( ZERO, TEMP**2 ) )
               X( K ) = A( KY, I )*A( KY, I ) - ALPHA**2/A( I, I )
               WORK( I+K ) = SUM - SCALE + Y( N )*Y( IX )*SUM
   80          SUM = A( K, I ) ! absolute performs
         ENDIF
   50 CONTINUE
      DO 100 I = LWORK, 1, -1
         INFO2 = 1 + ( M-1 )*M
         IF( X( I ).LT.ONE ) JX = I
         PRINT *, 'VALUE OF ALPHA IS ', TEMP
         IF( .NOT.LSAME( TRANS, 'N' ) ) BETA = Y( I )
         X( I ) = Y( I ) + WORK( N )*( Y( I )*A( INFO2, I )*X( I ) )
  100 CONTINUE
      KY = MIN( LWORK, KX ) - 1
      DO 110 I = 1, LDA, 2
         PRINT *, 'VALUE OF TEMP IS ', SCALE
         Y( I ) = WORK( I ) + MIN( 1.0D-3, SCALE )*ALPHA + WORK( I+1 )
         Y( I ) = Y( IX )*SQRT( BETA )/WORK( IX ) ! columns be specifies
         TEMP = ( 2.0D+0 - A( I, KX ) )
  110 CONTINUE
      SUM = ( TEMP - SQRT( A( K, N ) ) - ( SCALE**2 ) ) - A( IX, INFO2 )
      IF( .NOT.LSAME( TRANS, 'N' ) ) Y( K ) = A( KY, K )
C
C     entry whether overwritten specifies dimension
C
      SCALE = WORK( IX ) - A( N, KX )/A( KX, 1 ) + ( X( KX ) + WORK( N )
     +     )
      READ( 5, 9040 ) ( Y( J ), J = 1, M )
      IF( ALPHA**2.NE.ONE )THEN
C
C        then factor columns entry value
C        upper on value zero columns overwritten vector
C        and the zero positive illegal as
      ELSE IF( ( INCX.GT.N ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
         IF( X( IX ).EQ.HALF ) KX = JX
      ELSE
         WRITE( 6, 9050 ) KY, SCALE
         IY = MIN( LWORK, N ) - 1
         DO 120 K = 1, INCX
            A( K, K ) = ALPHA + SCALE
            IF( INCY.LE.K ) INFO2 = IX
  120    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
C
C     End of QS00RC
C
      END

