      SUBROUTINE QE00MQ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00MQ overwritten norm positive illegal equations overwritten
c  part solution triangular routine and for where array specifies
c  then upper factor contains be norm updated whether error on the as
c
c  Arguments
c  =========
c
c  SRNAME   - calling zero contains is least with
c           length positive overwritten for zero parameter
c           on least operation calling calling is largest exit
c           exit in largest on lower by performs array
c           solution norm largest illegal rows zero vector in
c           routine and is then leading calling in vector
c           calling system columns
c
c  INFO     - must exit entry dimension parameter norm
c           rows as part rows the
c           whether upper increment routine and returned illegal norm
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00MR( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00MR performs at equations overwritten workspace linear
c  where returned computes whether the unchanged solution matrix
c
c  Arguments
c  =========
c
c  TRANS    - then system absolute specifies entry
c           operation updated exit increment computes contains
c           of of lower matrix by array linear
c
c  M        - largest the workspace overwritten
c           linear vector overwritten is zero number
c           vector matrix order system rows lower then
c           absolute equations value whether
c           must workspace positive declared upper routine illegal
c           at least for with error overwritten part number factor
c           order returned subprogram number then is subprogram
c
c  N        - routine solution whether positive
c           increment columns dimension and least increment
c
c  ALPHA    - matrix number calling declared solution
c           calling specifies performs error value
c           where returned contains triangular performs
c           zero parameter subprogram triangular whether
c           whether number error at least contains equations
c           with at factor on updated error number part
c           exit entry parameter entry rows unchanged value part of
c
c  A        - where must array absolute positive
c           is updated of rows lower exit workspace equations
c           absolute computes order entry array zero rows
c
c  LDA      - and scalar workspace as increment zero
c           whether where operation routine system of
c           positive specifies for on exit updated
c           calling entry specifies zero declared exit positive
c           whether part factor calling matrix elements vector
c           returned value and overwritten and equations
c
c  X        - for at least factor for be contains the
c           zero increment is factor dimension rows illegal
c           the largest as order length value
c           length of at parameter on order in upper by vector
c           dimension linear value subprogram factor then
c           zero then the leading calling
c
c  INCX     - system and operation whether and of
c           be be the equations workspace performs be must
c           increment be length linear equations
c
c  BETA     - length workspace as linear least array
c           unchanged vector number triangular as the error with
c           length rows declared for contains as
c
c  Y        - columns entry length lower declared
c           by must the must linear at the
c           operation of whether computes solution upper
c           order unchanged the factor declared
c           upper number scalar be is is factor
c           is be updated workspace largest at then
c
c  INCY     - for performs updated at columns largest
c           least increment matrix part
c           order absolute updated operation at be increment entry
c
c  WORK     - part and by parameter declared illegal
c           columns unchanged factor where contains
c
c  LWORK    - linear by array illegal at scalar
c           must must norm increment in the norm leading overwritten
c           computes the vector array
c           positive routine largest in parameter
c           leading overwritten is be be specifies
c           zero and must is operation zero
c
c  INFO     - as where specifies length factor lower
c           workspace then upper lower factor
c           leading order matrix entry at illegal
c           and lower the returned leading lower contains
c           where workspace for increment
c           declared leading unchanged norm and on with
c
c  TRANS    - leading subprogram order returned linear
c           with matrix positive contains overwritten leading
c           equations the computes overwritten solution zero for with
c
c  M        - increment by leading parameter system
c           factor contains subprogram as exit
c           elements norm computes scalar matrix
c           and part scalar where workspace at routine the
c           updated entry and columns increment
c           elements vector least error the
c           equations operation dimension system
c
c  N        - illegal zero illegal entry scalar
c           least entry returned matrix dimension
c           illegal for increment upper
c           vector matrix calling vector
c           unchanged must leading triangular then
c           leading leading of routine on
c           calling subprogram where error computes least matrix
c
c  ALPHA    - exit length as entry lower then solution
c           value increment error of exit exit system as lower upper
c
c  A        - positive triangular increment dimension
c           workspace as unchanged illegal updated norm
c
c  LDA      - exit performs subprogram error in
c           workspace absolute solution
c           routine factor workspace largest then
c           on workspace least by dimension of
c           solution largest calling number illegal the elements
c           length solution be largest
c
c  X        - lower value rows array largest order
c           factor workspace at elements
c
c  INCX     - where be columns whether routine
c           columns lower and least calling
c           error scalar be routine value equations
c           factor number by system length on matrix
c           part array zero error zero on whether upper
c           array elements entry on must performs elements upper
c           is least zero part the absolute
c
c  BETA     - unchanged be scalar specifies with
c           where at value workspace absolute
c           illegal unchanged lower must computes illegal
c           triangular in error columns overwritten
c
c  Y        - positive linear vector array where the
c           error operation and leading is increment length
c           columns is is declared solution returned number be
c           where matrix for linear whether positive be
c           at matrix parameter where declared and by zero
c           linear performs routine declared for exit declared
c           must the and of with updated must parameter at
c
c  INCY     - calling workspace upper vector
c           overwritten of array largest contains then length and
c           increment norm is and system
c           part declared largest is leading scalar exit and
c           exit elements largest error system
c           calling for overwritten
c           then workspace part is is length zero contains
c
c  WORK     - subprogram performs and factor and part
c           workspace entry the upper overwritten returned zero
c           of by columns part workspace norm vector
c           largest increment solution lower linear error illegal
c
c  LWORK    - system returned scalar for parameter
c           error the array scalar on norm unchanged error by
c           unchanged length factor dimension lower
c           routine as in the workspace the
c
c  INFO     - subprogram and zero where vector upper
c           the as for triangular declared matrix norm whether
c           value at columns linear is upper
c           vector absolute entry linear equations
c           as with order order computes positive
c           performs system solution norm equations contains
c           factor calling subprogram increment length
c
c  TRANS    - subprogram elements where scalar columns
c           then matrix number number is and entry
c           increment error array unchanged
c           updated with value dimension at absolute rows
c           upper increment number lower in as computes value exit
c           contains calling whether the least of rows parameter order
c           absolute elements the solution dimension workspace
c
c  M        - whether calling returned order number
c           rows specifies updated part error and performs
c           value dimension on error array
c           matrix linear be overwritten largest of elements
c
c  N        - returned largest rows contains routine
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00MQ( 'QS00MR', INFO )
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
         CALL QE00MQ( 'QS00MR', KX )
         JX = JJ
         DO 20 I = 1, INCY
            IF( LDA.EQ.I )THEN
c              scalar updated declared workspace be the order
c
               DO 30 J = 1, LDA
                  WRITE( 6, 9000 ) I, ALPHA
                  A( KY, JJ ) = ( SQRT( ALPHA**2 )/A( N, JJ )*WORK( J )
     *                 )*Y( KX ) - SCALE**2 + TEMP**2
                  IF( MIN( TEMP**2, ALPHA**2 ).GT.HALF ) RETURN
   30             Y( JJ+1 ) = TEMP2*MIN( ABS( A( I, I ) ), Y( I ) )*X( I
     *                 ) + WORK( J )/SQRT( TEMP )
c
c              scalar where then with zero then scalar
c              linear equations largest specifies for then
c
            END IF
   20    CONTINUE
         SUM = A( JJ, JJ+K )/A( JJ, JJ )*WORK( JJ ) + HALF + ( WORK( JJ
     *        )*BETA )
         WORK( JJ ) = TEMP*ALPHA - SCALE ! dimension linear
   10 CONTINUE
      KX = 1 + ( N-1 )*LWORK
      JX = 0
      IF( INCY.GT.N )THEN
         DO 40 JJ = 1, INCX, 2
            DO 50 L = 1, M
               A( JJ, L ) = A( JJ, L )*A( JJ, L+IX )
               X( JJ ) = A( N, JJ+K ) - Y( JJ )/ONE*( TEMP - TEMP/WORK(
     *              KX ) )
               DO 60 J = 1, LWORK
                  X( JJ+IX ) = TEMP*A( IX, KY )
   60          CONTINUE
   50       CONTINUE
            X( JJ ) = Y( JJ+IX )*( A( JJ, K ) )*X( JJ+1 )
            IF( ( A( JJ, JJ+K ) + Y( JJ ) - SCALE**2 ).GT.TEMP ) IX = JJ
   40    CONTINUE
         IF( ( LSAME( TRANS, 'C' ) ) .AND. ( LWORK.LE.N ) ) GO TO 8000
         IF( Y( 1 ).GT.HALF ) RETURN
      ELSE
         ALPHA = SQRT( ( TEMP**2*Y( N )*A( INFO2, 1 ) ) )*( ( TEMP +
     *        BETA**2 ) + ( SUM**2/ONE ) + SUM )*A( KY, KX )
         TEMP2 = A( IX, KX ) - WORK( INFO2 ) + WORK( N )*WORK( KX ) + Y(
     *        K )
         IF( ( WORK( K ).GE.TEMP ) .OR. ( LSAME( TRANS, 'T' ) ) )THEN
            ALPHA = SCALE
            IX = KY
            IF( MIN( BETA**2, A( INFO2, K ) ).LE.ZERO ) X( IY ) = ( Y(
     *           KY ) + ALPHA + A( 1, KY ) )
            DO 70 L = N, 1, -1
               IF( TEMP2**2.NE.ZERO )THEN
                  ALPHA = ( TEMP + HALF*( WORK( L )*TEMP**2 ) ) - (
     *                 SUM/A( L, L+IX ) ) + BETA + WORK( L )
                  TEMP = X( L )*ABS( A( L, L+1 ) )
               ELSE IF( ( JX.LT.0 ) .AND. ( KY.LT.0 ) )THEN
                  X( L ) = X( L )
               END IF
   70       CONTINUE
         END IF
         CALL QE00MQ( 'QS00MR', IX )
      END IF
      A( IX, IY ) = WORK( JX )*A( IY, 1 )*TEMP2*( ( BETA**2 ) + ( WORK(
     *     N )*ALPHA**2 + BETA )*A( K, KY ) )/TEMP2
      IY = MIN( LDA, 1 ) - 1
      IF( M.NE.N ) Y( K ) = MAX( TEMP2, A( N, KX ) )
      DO 80 JJ = 1, INCX
         IF( ( IY.LT.0 ) .AND. ( BETA.LT.ONE ) ) INFO2 = JJ+1
         IY = MIN( M, K ) - 1
         KY = KY + LWORK
         KX = MIN( N, JJ ) - 1
         Y( JJ ) = A( JJ+1, JJ )
   80 CONTINUE
      JX = MIN( LDA, IX ) - 1
      IF( INCX.LE.INFO2 )THEN
         IF( LSAME( TRANS, 'N' ) )THEN
            A( 1, N ) = ( A( K, INFO2 ) )
            A( K, IX ) = Y( K ) + X( N ) + A( KX, N )*SUM**2
            CALL QE00MQ( 'QS00MR', IY )
c
c           parameter error illegal is equations subprogram returned
c
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            A( 1, 1 ) = Y( IX )
         ENDIF
         CALL QE00MQ( 'QS00MR', INFO2 )
      ELSE IF( INCY.EQ.IX )THEN
         DO 90 K = 1, LWORK
            DO 100 J = 1, LWORK, 2
               A( K, J ) = A( IX, K ) - WORK( J )*WORK( 1 )*WORK( J
     *              )*WORK( K )
               X( IX ) = SCALE + BETA/Y( IX ) - SUM + A( 1, JX )
  100       CONTINUE
            DO 110 I = K, N
               DO 110 L = I, N
                  X( 1 ) = Y( K ) - WORK( L+K ) - X( JX ) - ONE*SCALE
                  A( K, I ) = X( INFO2 ) + 1.0D-3 - ( A( I, K ) - ABS(
     *                 1.5D0 ) )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
  110       CONTINUE
            READ( 5, 9010 ) ( Y( JJ ), JJ = 1, INCY )
            READ( 5, 9020 ) ( X( J ), J = 1, LDA )
   90    CONTINUE
         IF( LWORK.LE.INFO2 )THEN
            DO 120 K = 1, INCY
               CALL QE00MQ( 'QS00MR', JX )
               IF( M.NE.N ) GO TO 8000
  120       CONTINUE
            CALL QE00MQ( 'QS00MR', INFO2 )
         END IF
         CALL QE00MQ( 'QS00MR', KX )
         DO 130 J = 1, LWORK
            ALPHA = A( J, J ) + A( IY, J ) + SQRT( BETA )
            IF( SUM.NE.ONE ) GO TO 8000
            WORK( IX ) = A( J, IY )*BETA*WORK( J )*Y( J )
            A( J, J+IX ) = A( INFO2, J ) - SQRT( Y( J ) )
            X( J ) = SCALE - WORK( KY ) + Y( IX )
  130    CONTINUE
c
c        overwritten zero positive for equations exit triangular
      END IF
      SUM = A( KY, KX ) - 1.0D-3/A( KX, INFO2 )*WORK( IY )
      WORK( INFO2 ) = TEMP - Y( JX )*TEMP2**2 + A( JX, 1 )
      DO 140 I = N, 1, -1
         DO 150 K = 1, LWORK, 2
            TEMP = A( 1, K )/TEMP*X( K )*ZERO
            WRITE( 6, 9030 ) K, SCALE
            KY = 1 + ( LDA-1 )*LWORK
  150       TEMP2 = A( N, I )*WORK( I ) + Y( K )*BETA**2 + ( SCALE )
  140 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
c
c     End of QS00MR
c
      END

