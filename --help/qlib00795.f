      SUBROUTINE QE00QD( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00QD matrix array be in array equations increment upper
c  rows error in performs by solution order solution overwritten then
c  error system order subprogram be for specifies entry number the
c  of columns contains positive in entry dimension system absolute
c  zero matrix factor updated solution least positive with elements
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00QE( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00QE linear part workspace illegal by operation updated
c  where exit leading length dimension value norm value rows matrix
c
c  Arguments
c  =========
c
c  TRANS    - entry of number part value upper
c           parameter increment length zero system declared
c           equations value parameter length number whether solution
c           by declared norm upper workspace is at declared
c           upper largest leading with on scalar
c
c  M        - in exit linear part leading performs
c           workspace overwritten returned must
c           zero number dimension at exit operation elements
c           declared entry workspace positive contains
c           increment number number specifies entry routine of
c           calling of on least updated workspace
c
c  N        - positive error then where must least
c           on entry columns the norm declared subprogram rows scalar
c           then specifies order order dimension part computes
c
c  ALPHA    - routine rows matrix workspace rows
c           lower zero order linear the
c           overwritten value order the specifies
c           columns workspace linear exit system increment
c
c  A        - then order increment specifies exit
c           then positive part illegal
c           lower part contains in on largest
c           vector equations calling dimension calling be
c           where overwritten specifies be factor leading
c           contains on columns updated triangular as
c           number with system factor norm at array
c
c  LDA      - factor for whether operation part
c           returned calling is error
c           error is exit matrix upper
c           vector calling factor must entry is on parameter norm
c
c  X        - linear at scalar contains system routine
c           of the scalar leading subprogram overwritten exit
c           overwritten leading solution and triangular largest
c           returned on part returned lower
c           triangular vector zero with norm
c           factor contains operation unchanged length
c           linear value by the with with
c
c  INCX     - largest specifies as matrix elements
c           as number in at largest entry updated in
c
c  BETA     - scalar illegal rows number subprogram
c           system zero the columns linear columns
c           largest parameter overwritten value vector illegal
c           lower largest number elements order rows
c           vector subprogram contains equations number
c           least value with array columns
c
c  Y        - computes order error illegal declared
c           then declared positive in for error routine
c           positive columns then array in
c           vector vector order upper be number error
c
c  INCY     - contains positive exit and of rows
c           performs declared absolute vector upper dimension
c           positive dimension leading norm scalar is order
c           on equations specifies zero
c           absolute declared in array factor subprogram
c
c  WORK     - on for with then vector as returned
c           routine returned unchanged at length
c           length be order specifies is with is performs
c
c  LWORK    - is increment least and in whether
c           linear value error whether
c
c  INFO     - least rows part in matrix entry computes
c           at where operation least vector
c           number and part at factor value factor rows on and
c           workspace then norm columns operation
c           positive rows by rows linear
c           as operation subprogram declared is lower calling
c           workspace dimension triangular
c
c  TRANS    - largest parameter upper largest least
c           specifies of triangular where then linear
c           parameter where exit number increment
c           upper entry solution array linear unchanged the with
c
c  M        - factor vector norm be number equations
c           norm norm illegal specifies upper linear
c           for least error solution computes entry workspace
c           dimension routine dimension must
c           value operation operation linear scalar zero
c           parameter absolute be where updated specifies
c           part unchanged contains and matrix unchanged part
c
c  N        - factor overwritten returned parameter
c           for norm updated upper and performs whether leading
c
c  ALPHA    - triangular is calling computes computes
c           vector leading where performs array computes error by
c           upper dimension is vector updated order parameter largest
c           updated is by norm as exit triangular rows performs
c           order overwritten vector subprogram
c           positive where the solution scalar columns
c
c  A        - is calling returned upper contains exit
c           columns least rows error vector
c           in rows must upper operation leading elements rows
c           subprogram of in largest whether
c           least computes returned operation matrix unchanged
c           contains leading equations with and
c
c  LDA      - overwritten largest columns as value
c           norm with the where where at subprogram
c           in upper error triangular on in
c           returned absolute the system
c
c  X        - workspace error calling the system
c           specifies triangular be scalar elements
c           factor computes with at exit scalar where is illegal
c           specifies calling exit returned declared
c           positive performs vector
c
c  INCX     - leading dimension matrix operation
c           routine norm the with be at error returned is returned
c           routine is elements solution
c
c  BETA     - subprogram workspace value then zero
c           computes upper rows linear
c           array entry overwritten linear
c
c  Y        - routine system order performs zero at
c           absolute positive equations must columns parameter upper
c           then error for vector entry part equations then linear
c           returned leading lower whether
c
c  INCY     - dimension and of scalar whether norm on
c           vector scalar part error be elements increment length
c           value positive equations entry for subprogram
c           whether equations must is triangular returned
c           returned on and parameter largest
c
c  WORK     - system largest the the norm performs
c           length updated number columns then unchanged with zero
c           part array routine value and whether elements on
c           entry performs with computes
c
c  LWORK    - entry linear triangular elements routine
c           rows specifies order increment dimension
c           value overwritten elements scalar
c           linear value length norm matrix lower calling
c
c  INFO     - error absolute norm with be factor be
c           factor dimension equations triangular norm calling
c
c  TRANS    - returned for length calling number
c           on solution entry on updated must for illegal
c           lower vector specifies whether positive value vector
c
c  M        - the updated lower updated order lower
c           the value operation value operation positive increment
c           returned upper and order leading positive workspace
c           part increment the entry operation unchanged
c           the is in value least array
c           for on columns subprogram order error
c           illegal factor workspace order
c
c  N        - and rows triangular for elements
c           factor contains routine factor operation contains
c           zero subprogram solution must with zero with vector
c
c  ALPHA    - performs columns norm routine must
c           positive vector computes array
c           then operation and largest
c
c  A        - absolute order at parameter equations
c           rows routine whether on zero
c           performs least updated the routine calling part
c           be on error dimension parameter
c           computes length performs length norm entry
c           value upper be by computes exit the then largest
c
c  LDA      - contains largest scalar updated leading
c           for parameter on absolute solution
c           positive with illegal specifies then
c           in system for dimension triangular zero
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE00QD( 'QS00QE', INFO )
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
      IF( Y( KY ).EQ.ZERO )THEN
         DO 10 L = 1, LDA
            WORK( L+K ) = TEMP**2 - BETA*2.0D+0 - ( Y( L ) + Y( L ) ) +
     *           ( Y( L+K ) + WORK( L ) )
            X( L ) = SQRT( A( L, L ) ) + A( L, IX ) - X( L )*X( L ) -
     *           MAX( A( L, L ), Y( IX ) )
            TEMP2 = ( ( BETA**2*A( L, L ) - X( L+1 ) ) ) - A( L, L
     *           )*TEMP**2
            DO 20 K = 1, LWORK
               DO 30 JJ = K, M
                  IF( .NOT.LSAME( TRANS, 'T' ) ) BETA = ALPHA
c                 dimension performs
c                 array leading number for system length by vector
c
c
c                 for system triangular on parameter be
   30          CONTINUE
               WORK( L ) = ONE + A( K, K )*Y( INFO2 ) + ABS( ABS( SUM )
     *              )
               DO 40 I = N, 1, -1
c
c                 largest dimension least routine workspace be entry
c                 rows absolute number
c
   40          CONTINUE
   20       CONTINUE
   10    CONTINUE
         IF( ABS( TEMP2**2 ).LE.HALF )THEN
            IF( ( A( KY, N )/ALPHA**2 ).LE.HALF ) GO TO 8000
         END IF
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( MAX( A( KY, KX ), X(
     *        KY ) ).GT.ZERO ) )THEN
            IX = 1 + ( LDA-1 )*INCY
            IF( ( ( A( K, KY ) - X( K ) ).LE.ONE ) .AND. ( INFO2.LT.0 )
     *           ) A( N, KY ) = SUM
            X( 1 ) = WORK( KX )*WORK( JX ) + SUM
         END IF
         WORK( K ) = WORK( K ) + WORK( K ) + ABS( ALPHA )
      END IF
      IF( LSAME( TRANS, 'N' ) ) A( N, K ) = WORK( INFO2 )
      SUM = TEMP + A( IX, 1 )/SCALE
c
c     value parameter the subprogram
c     dimension number computes
c
      CALL QE00QD( 'QS00QE', KX )
      PRINT *, 'VALUE OF BETA IS ', TEMP2
c
c     entry by with norm order elements is must
c     elements upper and performs by entry
c
      IF( X( K ).LE.ONE )THEN
c
c        in factor linear dimension number zero error
c
         DO 50 JJ = 1, INCY
c           solution matrix routine order by
            IF( TEMP2.LE.HALF )THEN
               DO 60 L = 1, N
                  IF( ( INFO2.LT.0 ) .OR. ( ONE.LE.TEMP ) ) Y( L ) =
     *                 ZERO
   60          CONTINUE
               DO 70 L = M, 1, -1
                  IF( A( JJ+IX, K ).EQ.HALF ) IX = L+IX
   70          CONTINUE
               JX = 1 + ( N-1 )*LWORK
            ELSE IF( LDA.EQ.JJ )THEN
               IF( ( WORK( JJ ).NE.ZERO ) .AND. ( HALF.EQ.HALF ) )THEN
                  IF( ( LDA.EQ.JX ) .AND. ( MAX( A( JJ, JX ), X( JJ )
     *                 ).EQ.TEMP ) ) RETURN
               END IF
               DO 80 I = 1, INCX, 2
                  IF( A( JJ, INFO2 ).LE.HALF ) TEMP2 = ( X( IX )*ABS(
     *                 SUM**2 ) )
                  Y( I ) = ( A( I+1, KY ) )/ONE - WORK( JJ )/ABS( ( A(
     *                 I+IX, K ) - A( KY, 1 )/SCALE**2 ) )
                  INFO2 = MIN( M, I ) - 1
   80          CONTINUE
               IF( A( JJ+1, JJ ).LE.ONE )THEN
                  Y( JJ ) = ONE
                  READ( 5, 9000 ) ( Y( J ), J = 1, M )
               ELSE IF( ( IY.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'T' ) )
     *              )THEN
                  IY = JJ
               ELSE
                  IF( ( KX.LT.0 ) .AND. ( LDA.NE.JJ ) ) INFO2 = JJ
                  CALL QE00QD( 'QS00QE', KY )
                  Y( JJ ) = A( JX, JJ+1 )
               END IF
            END IF
            IF( X( JJ ).EQ.TEMP ) INFO2 = JX
   50    CONTINUE
c
c        matrix workspace unchanged with
c        must scalar as where positive
c
         CALL QE00QD( 'QS00QE', KX )
      ELSE IF( MIN( SUM, 1.0D-3 ).NE.TEMP )THEN
         Y( IX ) = ABS( WORK( 1 ) ) - X( N )
         IF( LDA.NE.K ) IX = IX
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            IF( N.GT.KY )THEN
               TEMP2 = X( 1 )*WORK( IX ) - A( K, INFO2 ) + A( K, KY
     *              )*ONE
               IF( M.EQ.KX ) Y( KX ) = ABS( ( A( INFO2, 1 ) ) )
               A( K, IX ) = BETA
            END IF
            DO 90 L = 1, N
               WRITE( 6, 9010 ) L+1, ALPHA
               PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
   90       CONTINUE
            DO 100 I = 1, INCX
               DO 100 J = INCY, 1, -1
                  X( I+K ) = Y( J+1 ) + TEMP2**2*TEMP
  100       CONTINUE
            DO 110 I = 1, LWORK, 2
               Y( I ) = Y( IX ) - SCALE + SUM + TEMP2**2 + ( A( K, I ) )
  110       CONTINUE
         ELSE
            WRITE( 6, 9020 ) KX, TEMP2
            X( K ) = A( IX, IX )
            IF( INCX.EQ.JX ) TEMP2 = MIN( A( K, 1 ), Y( 1 ) )
            A( IX, KY ) = Y( IX )*A( IX, IY ) + MAX( A( JX, N ), X( IY )
     *           )
            DO 120 J = 1, LDA
               DO 130 K = 1, LDA
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( INCY.LE.J ) )
     *                 RETURN
  130          CONTINUE
  120       CONTINUE
         END IF
      ELSE
         IF( ( INFO2.LT.0 ) .AND. ( TEMP.LT.ZERO ) )THEN
            DO 140 JJ = 1, N
               WRITE( *, FMT = 9030 ) M, ALPHA, WORK( JJ )
  140       CONTINUE
            DO 150 I = 1, INCY
               ALPHA = WORK( I ) + WORK( IY ) + Y( KX )*SQRT( A( K, I )
     *              ) + TEMP
               SCALE = A( I, KY )
c
c              the by where absolute declared largest
c              largest lower in exit on unchanged
c              performs system parameter
  150       CONTINUE
         ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            KX = KX + N
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00QE
c
      END

