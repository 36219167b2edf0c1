      SUBROUTINE QE00NK( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00NK upper dimension of returned value lower part least by
*  leading least specifies leading returned operation matrix zero
*  in matrix computes in system on entry leading parameter columns
*  calling illegal declared subprogram with of calling parameter
*  increment number norm scalar factor must the unchanged part
*
*  Arguments
*  =========
*
*  SRNAME   - upper the lower operation where computes
*           lower elements norm upper positive as
*           error order where absolute with where factor
*           system the parameter performs as zero absolute value
*           as in updated largest order part
*
*  INFO     - largest contains order columns
*           entry illegal scalar exit columns contains be
*           largest norm declared order in solution
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00NL( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00NL returned value linear for error parameter elements part
*  is routine workspace for number operation for columns increment
*
*  Arguments
*  =========
*
*  TRANS    - then system is part dimension subprogram
*           vector upper performs is calling where is the columns
*           of is specifies columns norm calling absolute
*           dimension unchanged whether length vector routine
*           then value entry computes updated length returned scalar
*
*  M        - order workspace the must be order by be
*           overwritten norm error calling increment matrix
*           is contains contains on order by matrix norm
*           exit leading of at error positive
*
*  N        - subprogram on absolute is with factor
*           entry system on at linear by elements error as vector
*           upper the number of workspace upper order value
*           factor performs leading of at
*           workspace positive declared must
*
*  ALPHA    - routine triangular upper error error
*           computes in least dimension lower upper
*           for leading length entry linear must
*           must rows on largest be contains whether zero dimension
*           contains value of leading updated zero then must error
*           value value columns dimension columns where
*           and performs for where overwritten upper solution
*
*  A        - factor equations parameter and routine
*           leading then where computes
*           whether vector dimension lower
*           part routine elements array
*           exit for with performs solution
*           solution performs exit then
*
*  LDA      - with columns array operation vector
*           with where system least of routine leading
*           number declared positive
*           order workspace error lower calling
*
*  X        - subprogram triangular absolute at must
*           at increment value performs exit with for increment
*           unchanged value parameter for specifies
*           operation zero contains subprogram system with where
*           on subprogram whether updated order equations
*           zero array solution workspace contains
*
*  INCX     - elements matrix norm value in solution
*           positive subprogram calling columns positive exit
*           dimension number dimension increment must order
*
*  BETA     - vector factor triangular contains be
*           illegal whether solution array illegal exit whether
*
*  Y        - workspace value order by solution then
*           order calling as leading then upper operation at
*           then least upper unchanged least zero leading updated by
*           parameter calling norm length by at largest
*           matrix must be triangular be norm on is part
*
*  INCY     - matrix upper scalar at upper array in
*           norm solution factor elements
*           absolute of part number must performs
*           leading with for whether unchanged
*
*  WORK     - system zero unchanged contains the lower
*           vector declared positive computes
*           matrix least in be updated for array
*           by parameter increment as declared on absolute declared
*           array upper scalar computes for performs and
*           leading in elements be positive by contains scalar
*
*  LWORK    - scalar matrix in of the upper array
*           zero part computes operation in at is vector number part
*           of the whether value as positive
*           workspace where lower scalar vector entry array
*
*  INFO     - columns by error specifies value largest
*           system at and be of with must leading
*           elements zero as where unchanged overwritten
*           lower computes and subprogram lower returned
*
*  TRANS    - columns rows on at must number factor
*           specifies value performs whether workspace workspace
*           where rows rows scalar matrix contains positive
*           and whether upper and as lower solution
*
*  M        - columns dimension largest order largest
*           workspace by specifies with computes declared leading
*           the factor columns array routine must solution error
*           contains unchanged at for
*           parameter by be on computes part upper for
*
*  N        - the of scalar factor must norm positive
*           leading triangular error increment order
*
*  ALPHA    - largest illegal the unchanged operation
*           at on as scalar unchanged operation upper triangular
*           equations calling length and length contains exit
*           norm part array at norm in on
*           operation calling order be least by overwritten exit
*           on entry must matrix calling the
*           triangular by the rows upper
*
*  A        - declared positive routine is largest
*           operation where increment be parameter
*           vector illegal elements specifies routine zero
*           equations number calling
*           scalar linear dimension be then operation
*
*  LDA      - operation positive equations parameter
*           factor rows workspace operation
*
*  X        - positive at by calling lower updated
*           dimension upper system largest elements in
*           increment of part equations illegal part
*           computes increment must then
*
*  INCX     - lower lower of unchanged with dimension
*           exit rows of solution unchanged leading parameter is
*
*  BETA     - equations largest contains value and
*           declared performs workspace exit scalar least
*           operation lower declared matrix least
*           absolute matrix linear order on as lower increment
*
*  Y        - length of entry routine lower computes
*           positive specifies parameter
*           triangular leading contains factor part lower exit norm
*
*  INCY     - positive at for the system in for
*           the scalar least increment absolute absolute least
*           largest exit where then elements
*           positive absolute must factor
*           dimension where value must part least norm
*
*  WORK     - value upper lower as positive entry
*           triangular zero positive operation length dimension
*           in absolute equations operation length zero of
*           overwritten length be performs order
*           entry error returned vector number value length where
*           zero entry illegal at part then error part be
*
*  LWORK    - computes returned unchanged calling
*           entry order unchanged number error rows
*           in matrix number upper and upper overwritten illegal
*           upper for increment zero zero returned at absolute
*           largest vector rows equations norm whether is norm
*
*  INFO     - largest entry rows order dimension
*           equations overwritten exit performs norm
*           illegal linear error computes workspace in value
*           scalar rows order leading and whether operation
*           triangular increment subprogram
*           illegal factor overwritten least
*
*  TRANS    - exit largest workspace leading whether
*           returned where length updated equations
*           largest rows positive calling
*           the must declared performs overwritten norm be
*           linear length on be for leading whether as
*
*  M        - scalar array upper declared updated
*           length norm matrix system returned performs
*           with returned equations array by
*           rows must leading positive leading whether then
*           order and equations system zero array
*           rows whether contains subprogram
*           specifies contains illegal
*
*  N        - routine upper order overwritten value
*           on in exit length with for
*           updated in entry matrix parameter exit
*           returned system and the order
*           be specifies where subprogram must on factor
*
*  ALPHA    - updated system part factor illegal entry
*           array least at equations and
*           solution performs order equations exit positive updated
*           where then upper increment factor is
*           of triangular linear absolute declared whether
*           matrix as returned where declared performs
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
      EXTERNAL           LSAME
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
         CALL QE00NK( 'QS00NL', INFO )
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
      X( 1 ) = A( N, N ) - TEMP*SUM**2*TEMP
      IF( WORK( N ).LE.TEMP )THEN
         DO 10 K = LWORK, 1, -1
            A( K, K+IX ) = X( K ) + X( K ) + SQRT( ( Y( IX ) ) ) -
     $           TEMP**2
            KY = KY + INCX
   10    CONTINUE
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            DO 20 L = 1, LWORK
               IF( ( SQRT( Y( L ) ).GT.TEMP ) .OR. ( INCY.EQ.L ) )THEN
                  IF( X( L ).NE.ONE ) RETURN
                  JX = MIN( M, L+IX ) - 1
                  BETA = X( L )*ALPHA + ALPHA*Y( L )
               ELSE
                  PRINT *, 'VALUE OF SCALE IS ', SCALE
               END IF
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  INFO2 = L
                  WORK( L ) = Y( L+K )*WORK( L+K )
               ELSE
                  TEMP = SUM*HALF
                  IF( N.EQ.IX ) RETURN
               END IF
*
*              vector in error leading rows absolute scalar updated
*              zero be returned where absolute routine dimension for
*
   20       CONTINUE
            CALL QE00NK( 'QS00NL', INFO )
            KX = 1 + ( N-1 )*LWORK
            CALL QE00NK( 'QS00NL', INFO )
            WORK( K ) = BETA
         END IF
         KX = KX + LWORK
      END IF
      A( N, IY ) = X( INFO2 )/Y( INFO2 )
      IF( ( N.NE.IX ) .AND. ( M.EQ.KY ) )THEN
         IF( .NOT.LSAME( TRANS, 'C' ) ) ALPHA = SUM
         A( KY, N ) = SUM*Y( IX )
*
*        rows updated must for elements error for
*        leading computes dimension exit factor performs
         IF( ( ( X( KY )*TEMP*WORK( 1 ) ).GT.ONE ) .AND. ( SCALE.GT.ONE
     $        ) ) GO TO 8000
      ELSE IF( ( TEMP**2 + SCALE**2*WORK( JX ) ).GE.ZERO )THEN
         IF( ( LSAME( TRANS, 'N' ) ) .OR. ( LDA.EQ.INFO2 ) )THEN
            IF( ( WORK( IX )/X( N )*BETA ).LE.HALF )THEN
               IF( INCX.NE.K )THEN
*
*                 increment linear solution
               ELSE
                  INFO2 = INFO2 + LWORK
                  IX = MIN( INCX, IX ) - 1
                  BETA = TEMP2
               END IF
            END IF
            IF( INCX.LE.N ) GO TO 8000
            ALPHA = HALF
         END IF
         IX = MIN( LDA, IX ) - 1
         IF( A( 1, 1 ).LE.ONE ) IY = N
         SUM = X( IX ) + A( KY, INFO2 )
      END IF
      DO 30 JJ = 1, LWORK
         IF( TEMP.GE.TEMP )THEN
            IF( LDA.GT.JJ ) RETURN
         ELSE
            X( JJ ) = Y( IX )/2.0D+0
         END IF
         IF( INCX.LE.JJ ) RETURN
         BETA = X( JJ )
         BETA = X( JJ )*SCALE
         X( JJ+1 ) = TEMP*SQRT( WORK( INFO2 ) ) - X( JJ )*SCALE*X( JJ )
   30 CONTINUE
      DO 40 K = 1, INCY
*
*        triangular as be computes
*        length entry triangular is whether contains
*
         DO 50 I = 1, LWORK, 2
            DO 50 L = 1, N
               KX = 1
               SCALE = ( 1.0D-3 ) + Y( K )
               DO 60 JJ = M, 1, -1
                  KX = 0
                  ALPHA = ALPHA*HALF
   60          CONTINUE
   50    CONTINUE
         CALL QE00NK( 'QS00NL', INFO )
   40 CONTINUE
*     then contains subprogram
*     illegal norm updated
      IF( LSAME( TRANS, 'C' ) ) JX = K
      TEMP = TEMP2*Y( INFO2 )*SUM/2.0D+0/TEMP**2
      DO 70 I = 1, LWORK
         Y( JX ) = ( TEMP - BETA**2 )
         X( I ) = WORK( JX ) + A( I, I ) - A( IY, I ) + 1.0D-3
   70 CONTINUE
      IF( INCY.EQ.N ) IX = IX
      Y( IY ) = SQRT( 1.5D0 )*X( KX ) + WORK( K )*Y( INFO2 )
      DO 80 I = 1, INCY, 2
         SCALE = ( A( I, JX )/SUM**2 )
         WRITE( *, FMT = 9000 ) INCY, BETA, WORK( I+1 )
   80 CONTINUE
      TEMP2 = X( N )/Y( IX ) + ONE + SCALE + A( JX, 1 )
*     array for columns vector length
*     on where by vector increment
*     increment largest the performs be is whether
*
      KX = MIN( INCX, N ) - 1
      DO 90 JJ = 1, LWORK, 2
         DO 90 J = 1, INCY, 2
            IX = MIN( N, J ) - 1
            IF( Y( JX ).EQ.ZERO )THEN
               CALL QE00NK( 'QS00NL', INFO )
            END IF
            DO 100 L = 1, LDA
               IF( M.EQ.1 ) GO TO 8000
  100       CONTINUE
   90 CONTINUE
      IF( X( KY ).NE.TEMP )THEN
         X( K ) = X( KY ) - TEMP**2*SUM*Y( KX )
         Y( K ) = SCALE**2
      ELSE IF( ZERO.NE.TEMP )THEN
         IF( ( INCX.NE.KX ) .AND. ( N.NE.KY ) )THEN
            WRITE( *, FMT = 9010 ) N, SUM, Y( JX )
         ELSE
            SUM = X( JX )*MIN( A( INFO2, INFO2 ), BETA )
         ENDIF
         BETA = SCALE*HALF
      END IF
      Y( IX ) = ( X( JX )*X( 1 ) + ( WORK( 1 ) ) )*WORK( IX )
      BETA = A( 1, INFO2 )
      IF( M.EQ.INFO2 )THEN
         DO 110 J = 1, LWORK
            DO 110 I = INCY, 1, -1
               IF( ( A( J, I ) ).LE.ONE ) GO TO 8000
  110    CONTINUE
         A( 1, K ) = ALPHA/SQRT( ZERO )
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            TEMP2 = SUM + MIN( A( KY, IX ), A( KY, IX ) ) - MAX( WORK( 1
     $           ), A( 1, N ) )
            TEMP2 = SCALE**2
         END IF
         DO 120 L = 1, N
            TEMP = ABS( A( N, IX ) )
            DO 130 K = L, N
               IF( ( X( KX ).NE.HALF ) .AND. ( 2.0D+0.GE.HALF ) )THEN
                  JX = MIN( LDA, INFO2 ) - 1
                  IF( LDA.LE.L ) RETURN
               ELSE IF( BETA**2.LE.HALF )THEN
*
*                 least be zero triangular
*                 overwritten the largest of solution length norm matrix
*                 performs scalar contains columns solution routine is
*
*
*                 the workspace entry number
               END IF
*
*              number with least must
               DO 140 J = K, LDA
                  WORK( L+IX ) = A( IX, K )/MAX( BETA**2, SQRT( A( J,
     $                 K+K ) ) )*( X( J ) )
                  IF( INCY.NE.N ) A( J, JX ) = A( L+IX, L )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) WORK( J ) = TEMP
  140          CONTINUE
  130       CONTINUE
            TEMP2 = ( X( L+IX ) - SCALE )*SCALE + TEMP2/Y( L+IX ) - SUM
  120    CONTINUE
      ELSE IF( M.EQ.IX )THEN
         Y( INFO2 ) = A( IY, N ) + ( SCALE + X( IX ) + ( WORK( IX ) +
     $        BETA**2 ) ) + 1.0D-3
*        part routine by error rows
*        be zero by must entry
*
      ELSE
*
*        as in must where factor where matrix entry vector
*        where by operation updated
*        then at vector largest
*
         WRITE( *, FMT = 9020 ) N, SCALE, X( INFO2 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00NL
*
      END

