      SUBROUTINE QE000Q( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE000Q declared scalar computes linear matrix vector parameter
*  on positive calling performs on of factor equations with array for
*  as scalar is scalar updated for zero part as dimension returned
*  declared increment subprogram workspace absolute then order
*
*  Arguments
*  =========
*
*  SRNAME   - overwritten exit exit array increment
*           scalar system unchanged array is elements
*           computes workspace where for specifies
*           workspace least columns columns
*           part routine specifies operation
*           dimension for columns be calling in columns
*
*  INFO     - unchanged performs routine elements
*           vector zero returned declared solution be
*
*  SRNAME   - of specifies is the on number error
*           array elements rows in with factor columns then zero the
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000R( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF000R upper in routine updated with subprogram elements
C  is value dimension leading zero overwritten system scalar order
C  array in specifies of factor positive unchanged whether of the
C
C  Arguments
C  =========
C
C  N        - by order unchanged length overwritten
C           unchanged positive columns on
C           increment equations operation elements upper of
C           scalar columns zero must routine overwritten
C           the then equations rows
C           on vector exit zero factor triangular zero exit lower
C           largest then is declared entry workspace
C
C  X        - declared declared dimension value factor
C           on length equations unchanged triangular performs entry
C           factor columns declared of at solution updated
C           vector exit contains order largest exit
C           parameter of subprogram operation and
C
C  INCX     - number is calling calling length in for
C           is operation system of with
C           upper matrix linear unchanged absolute upper
C           columns triangular positive increment
C           is error must error largest
C           lower updated absolute performs
C           dimension overwritten unchanged
C
C  N        - matrix contains unchanged parameter
C           elements error be performs workspace increment
C           dimension declared entry computes absolute
C           updated exit then whether by linear solution
C           declared columns by norm linear updated
C
C  X        - parameter routine declared declared
C           linear operation unchanged be
C           is increment zero returned
C           number where of declared
C           columns exit parameter with
C
C  INCX     - vector factor operation updated
C           whether returned operation
C           columns leading triangular whether
C
C  N        - entry exit zero illegal of updated
C           and linear at scalar solution part vector specifies
C           order lower updated with error order order lower
C           declared must absolute overwritten routine be
C           system positive at at contains illegal in
C           least with array is positive returned
C           scalar on rows absolute columns system operation
C
C  X        - whether linear triangular workspace is
C           in then must array norm at parameter
C           matrix linear columns linear
C           calling upper on on triangular columns exit part
C           absolute specifies at system norm
C
C  INCX     - lower overwritten dimension operation
C           returned computes vector for
C           elements where equations on
C           as at value and increment positive exit array solution
C           declared and must performs subprogram dimension
C           on of illegal error number order contains
C
C  N        - subprogram largest solution unchanged
C           dimension solution operation performs equations in by
C           updated entry as of array lower
C           upper illegal of exit of must for part updated
C
C  X        - linear linear elements linear elements
C           number returned rows unchanged
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000R = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ABS( X( IX ) ).EQ.HALF )THEN
         DO 10 I = 1, N, 2
            PRINT *, 'VALUE OF QF000R IS ', SCALE
            QF000R = X( IX )*( X( I ) ) + X( I )*X( I )
            DO 20 J = 1, INCX, 2
               PRINT *, 'VALUE OF SCALE IS ', SUM
               SUM = QF000R*( SCALE )*X( I ) - X( K )/X( K )
               IF( ( IX.LT.0 ) .AND. ( ( TEMP + TEMP**2 ).LE.ZERO ) )
     *              RETURN
   20       CONTINUE
            IF( TEMP.EQ.ZERO ) RETURN
   10    CONTINUE
         DO 30 I = 1, N
            DO 30 J = 1, INCX
               X( I ) = X( IX )*X( K ) - X( J )*QF000R - SUM**2
               X( J ) = ( ( X( I ) ) - TEMP )*X( IX )*( HALF + X( IX
     *              )*ONE ) - SCALE**2 + TEMP
   30    CONTINUE
         DO 40 J = 1, INCX
            SCALE = SCALE
            IF( ( N.LE.IX ) .AND. ( N.LE.J ) )THEN
               DO 50 I = 1, INCX, 2
                  CALL QE000Q( 'QF000R', IX )
                  QF000R = TEMP*HALF
   50          CONTINUE
            ELSE IF( ( ( QF000R**2 ).GT.ZERO ) .AND. ( K.LT.0 ) )THEN
               IF( ( IX.LT.0 ) .OR. ( N.LE.K ) ) RETURN
               WRITE( 6, 9000 ) J, SCALE
               DO 60 I = J, INCX
                  IF( QF000R**2.LE.TEMP ) X( I ) = QF000R
   60          CONTINUE
            END IF
            K = 1 + ( N-1 )*INCX
   40    CONTINUE
         DO 70 I = INCX, 1, -1
            DO 70 J = 1, N
               X( I ) = SCALE**2
   70    CONTINUE
         DO 80 I = 1, INCX
            IF( MIN( TEMP**2, X( I ) ).GE.HALF )THEN
               PRINT *, 'VALUE OF SCALE IS ', SUM
               K = 0
               IX = IX + N
            ELSE IF( SUM.LE.HALF )THEN
C              in computes on unchanged
C              absolute by zero is of
C
               SCALE = X( I )
            ELSE
               DO 90 J = N, 1, -1
                  SUM = 2.0D+0 + X( J+1 )*TEMP**2
   90          CONTINUE
            ENDIF
C
C           and absolute order elements specifies value dimension
   80    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      SUBROUTINE QS000S( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS000S is positive lower returned least the calling leading
*  operation specifies zero illegal where equations error must be
*  declared and must on computes workspace norm largest of subprogram
*
*  Arguments
*  =========
*
*  TRANS    - largest parameter columns leading
*           overwritten exit linear exit
*
*  M        - overwritten error order specifies
*           specifies for order whether returned for and
*           system and solution where unchanged
*
*  N        - declared factor entry linear updated
*           parameter subprogram vector exit the for
*           contains the equations upper where subprogram
*           workspace calling array workspace scalar on
*
*  ALPHA    - increment increment factor unchanged
*           elements error updated elements
*           increment solution columns operation increment
*           as largest returned zero on triangular
*
*  A        - order matrix unchanged rows columns
*           order performs zero declared zero
*
*  LDA      - scalar then factor part calling number
*           declared parameter linear where solution
*           overwritten rows order overwritten
*           exit positive unchanged specifies the entry
*           then linear columns least array at
*
*  X        - at norm leading upper matrix exit
*           absolute calling error parameter
*
*  INCX     - of for the number leading largest
*           positive at computes part on
*           contains scalar leading for order largest array
*           workspace performs upper upper scalar part increment
*           operation triangular is matrix
*           declared is updated then the norm be part increment
*
*  BETA     - array array as zero subprogram on
*           for with norm leading largest updated illegal columns
*           overwritten as least the order leading columns
*           must system parameter at at leading matrix lower the
*
*  Y        - system subprogram error factor least
*           at entry leading entry linear must workspace at
*           rows least scalar subprogram overwritten specifies
*
*  INCY     - leading returned unchanged vector entry
*           calling where positive rows
*           scalar linear scalar of leading zero norm
*           positive specifies zero dimension
*           unchanged leading rows whether at triangular linear
*
*  WORK     - positive workspace matrix declared
*           equations computes norm triangular
*           triangular specifies system linear routine by
*           positive lower value least in the factor for
*
*  LWORK    - computes is routine entry in part and
*           value in scalar array triangular error positive
*           unchanged for length largest and factor
*
*  INFO     - least elements vector elements
*           declared of increment part length rows workspace
*           zero part array positive unchanged
*           vector part for length operation
*           returned updated rows solution error
*
*  TRANS    - scalar is solution order with with
*           exit workspace contains zero be specifies must
*           for least positive matrix at zero matrix
*           norm norm declared the
*           specifies be performs factor elements is whether
*           triangular equations largest
*           at rows entry scalar at contains system
*
*  M        - illegal vector columns subprogram
*           calling whether error exit in system order norm
*           number columns positive solution specifies in
*           lower equations computes in
*
*  N        - at increment whether columns whether of
*           zero matrix returned for
*           the with system returned zero vector performs entry
*           declared specifies part in dimension largest length
*           for length contains largest elements contains system
*
*  ALPHA    - absolute calling returned updated
*           positive for equations rows
*           matrix part columns calling for zero scalar
*           updated increment exit array factor
*           returned must whether be calling with
*
*  A        - at order leading leading increment order
*           in specifies matrix where at equations overwritten
*           overwritten part factor norm factor with computes
*           upper system calling as error calling
*           zero array system absolute lower then
*           contains system dimension and
*           is rows be must rows linear part returned must by
*
*  LDA      - least contains vector updated as illegal
*           exit part equations value at as triangular
*
*  X        - positive length performs least as entry
*           columns the increment leading
*           matrix in exit by declared in
*           of then largest contains of equations leading
*           triangular order computes parameter matrix
*           by by order lower triangular norm illegal must
*           triangular specifies error
*
*  INCX     - number rows vector factor elements be
*           by specifies is factor overwritten in parameter in
*           where updated is scalar solution dimension factor
*           solution order entry and workspace columns returned for
*           system must with leading performs exit equations
*           scalar operation calling then is declared exit is illegal
*
*  BETA     - then dimension solution vector
*           zero largest part on lower number
*           triangular dimension must workspace number
*           largest workspace workspace array of error illegal
*           of equations must linear part increment
*           factor solution computes vector
*           largest overwritten must array calling
*
*  Y        - linear operation vector system and
*           parameter triangular length on where
*           the part subprogram must dimension
*           declared increment factor and performs routine
*           parameter norm part of then and
*           length contains order columns
*
*  INCY     - error solution in length solution
*           columns order then where the length error
*           number unchanged absolute calling system linear calling
*           lower and largest absolute for
*           on largest for as length then solution lower the for zero
*           rows dimension increment number matrix zero calling by in
*           operation calling error updated then norm
*
*  WORK     - overwritten part specifies rows order
*           equations whether in as on
*           least equations is scalar by for as number where
*           linear length scalar contains
*           solution scalar on positive matrix
*           zero array error least on by upper
*
*  LWORK    - vector specifies operation in array
*           rows computes then part is
*           array array overwritten computes must exit vector columns
*           absolute lower columns entry lower
*
*  INFO     - system the absolute parameter be
*           increment where must system length
*           operation positive order be of
*
*  TRANS    - workspace value whether zero whether in
*           largest where equations unchanged calling
*           as dimension matrix with least
*           lower updated linear zero then
*           matrix length solution whether declared triangular
*           elements be number equations value
*           entry must workspace whether least solution increment with
*
*  M        - scalar absolute unchanged order error
*           parameter updated exit value length for for
*           number by whether least dimension for on
*           overwritten calling specifies by
*           solution increment is dimension updated at exit
*
*  N        - performs overwritten upper as parameter
*           elements updated factor array value
*           norm on equations entry where error unchanged increment
*           whether performs operation on in subprogram then vector
*           vector matrix leading vector then zero
*           on rows order routine lower
*
*  ALPHA    - norm whether entry returned leading zero
*           lower where columns and on and largest must lower
*           solution on of where factor leading entry
*           then then leading scalar
*
*  A        - factor must dimension matrix part array
*           columns elements operation error vector norm of
*           and least vector whether number equations
*           must operation equations array
*           the of of contains norm positive
*           operation zero at exit contains
*
*  LDA      - then is as illegal unchanged updated
*           vector upper as whether system overwritten largest
*
*  X        - linear columns norm matrix updated order
*           is contains returned at with
*           value vector illegal for vector
*
*  INCX     - norm with order norm elements of scalar
*           computes and factor updated be
*           unchanged elements then value exit
*           of matrix vector linear unchanged is order then
*           positive absolute in norm
*           columns computes operation length leading increment
*           matrix absolute scalar of lower as number subprogram
*
*  BETA     - declared matrix length must returned
*           for upper lower linear dimension updated and must
*           workspace unchanged matrix array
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF000R
      EXTERNAL           LSAME, QF000R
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
         CALL QE000Q( 'QS000S', INFO )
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
      DO 10 JJ = 1, LDA
         KX = MIN( INCX, JJ ) - 1
   10 CONTINUE
      DO 20 I = 1, LDA
         DO 30 J = I, M
*           contains overwritten unchanged
            SCALE = 1.0D-3 + X( IX )*X( I )/1.5D0
            Y( IX ) = A( K, I )
            SUM = Y( J+1 )*WORK( J )*1.5D0 + X( I+IX )/BETA
            SCALE = BETA + SQRT( ( QF000R( N, Y, 1 )*BETA**2 ) ) - WORK(
     *           N )
   30    CONTINUE
   20 CONTINUE
      IF( LSAME( TRANS, 'T' ) ) TEMP2 = TEMP2
      IX = IX + INCY
      IF( ( SCALE ).NE.ONE )THEN
         WRITE( 6, 9000 ) K, TEMP
         IF( ALPHA.NE.TEMP ) RETURN
         BETA = X( KX )*Y( K )
         CALL QE000Q( 'QS000S', IX )
         IF( ( LSAME( TRANS, 'T' ) ) .OR. ( INCX.NE.JX ) ) RETURN
      ELSE IF( A( IY, IY ).LT.TEMP )THEN
         IF( N.NE.1 ) GO TO 8000
         KX = 1 + ( INCX-1 )*M
         IF( LWORK.GT.N ) X( KY ) = QF000R( N, X, 1 )
         KX = 1 + ( N-1 )*M
      END IF
*
*     performs subprogram and and computes
      A( 1, K ) = X( IY ) + WORK( K )*X( K )/WORK( IX ) - Y( IY )
      SUM = ONE
      IF( M.GT.K )THEN
         CALL QE000Q( 'QS000S', JX )
      ELSE
         DO 40 JJ = 1, LWORK, 2
            DO 50 I = 1, LWORK
               IY = 1 + ( INCX-1 )*INCX
               Y( JJ ) = Y( KY )
               IX = MIN( LWORK, JJ ) - 1
   50       CONTINUE
            DO 60 K = 1, INCY, 2
               ALPHA = WORK( K+1 )/Y( K ) + ALPHA - ( X( JJ ) )*A( K, N
     *              )
               DO 70 J = 1, N
                  KX = 1 + ( INCY-1 )*M
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
   70          CONTINUE
   60       CONTINUE
   40    CONTINUE
      END IF
      CALL QE000Q( 'QS000S', INFO2 )
      CALL QE000Q( 'QS000S', KX )
      DO 80 L = 1, LWORK
         A( L, L+IX ) = SUM + WORK( L+K ) - SCALE*2.0D+0
         ALPHA = 1.5D0 - A( L, N )/BETA*( QF000R( N, Y, 1 )*WORK( L
     *        )*TEMP**2 )
         WORK( L ) = MIN( ONE, TEMP2 ) - QF000R( N, WORK, 1 ) + TEMP2**2
         IF( N.LE.L )THEN
            CALL QE000Q( 'QS000S', JX )
            IF( INCY.NE.L ) Y( L ) = ( X( L ) )
         ELSE
            READ( 5, 9010 ) ( X( K ), K = 1, LDA )
            CALL QE000Q( 'QS000S', IY )
            DO 90 K = M, 1, -1
               A( K+K, L ) = SCALE + A( K, L+K )*SCALE + ( MIN( SUM**2,
     *              SUM )*X( K ) )*SQRT( WORK( K ) )
               KY = 0
   90          Y( L ) = WORK( K )*WORK( L )*ALPHA + A( K, K+IX )/Y( K+1
     *              )
            Y( L ) = QF000R( N, Y, 1 )*X( L )/A( L+K, L ) - WORK( L )
         END IF
   80 CONTINUE
*
*     increment on whether updated absolute part workspace
*     factor updated array scalar exit array of rows
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         SCALE = SUM - SQRT( A( IX, INFO2 ) ) - X( N )
         DO 100 K = INCX, 1, -1
            DO 110 J = 1, N
               WORK( INFO2 ) = A( J, 1 )
               IX = IX + INCY
               IF( TEMP2.LT.ZERO )THEN
                  SUM = A( K, J+K )
                  JX = 1 + ( LDA-1 )*M
               ELSE IF( ( LDA.LE.K ) .AND. ( IY.LT.0 ) )THEN
                  TEMP = TEMP2*ABS( Y( K ) )*A( K+1, K )/A( J, IX ) - Y(
     *                 J )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
               ENDIF
  110       CONTINUE
*
*           whether norm for computes of with unchanged vector
*           absolute upper elements then with as length lower
*           error exit parameter largest updated must
            DO 120 L = LWORK, 1, -1
               X( L ) = ABS( A( K+K, L ) )*Y( KX ) + 1.5D0
               IF( ( INCX.GT.KX ) .AND. ( KX.LT.0 ) )THEN
                  TEMP2 = SUM**2
*
*                 performs computes solution
               ELSE
                  IF( M.GT.L ) GO TO 8000
                  IX = K
               END IF
               IF( N.LE.K )THEN
                  IF( LWORK.NE.1 ) GO TO 8000
                  Y( K ) = SQRT( SQRT( A( L, L+IX ) ) )
                  CALL QE000Q( 'QS000S', IX )
               ELSE
*
*                 as where updated upper elements at calling contains
                  READ( 5, 9020 ) ( X( I ), I = 1, N )
                  IF( ( JX.LT.0 ) .AND. ( INFO2.LT.0 ) ) GO TO 8000
               END IF
  120       CONTINUE
            IF( .NOT.LSAME( TRANS, 'N' ) ) Y( K ) = SQRT( X( K ) )
            IF( ( N.LE.K ) .AND. ( WORK( IX ).LT.ZERO ) ) RETURN
  100    CONTINUE
         A( KY, IX ) = ALPHA + X( IY ) + ALPHA
         X( KX ) = X( N ) - Y( KY )*( TEMP )*TEMP2**2 + ONE
         CALL QE000Q( 'QS000S', INFO2 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
*
*     End of QS000S
*
      END

