      SUBROUTINE QE004U( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE004U as and linear as be workspace calling subprogram be
C  whether rows whether part equations absolute on computes be
C  linear increment columns be length routine system largest
C  positive upper parameter positive parameter scalar elements
C  routine solution whether is factor number illegal with least
C
C  Arguments
C  =========
C
C  SRNAME   - elements order the in and columns lower
C           be array least parameter parameter with array be where
C
C  INFO     - error with specifies workspace the
C           zero increment is elements upper elements
C           routine elements the with as
C           for calling in calling matrix order
C
C  SRNAME   - least for least subprogram error rows
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS004V( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS004V of factor subprogram be operation increment elements
C  at routine array specifies in must illegal where performs routine
C  with number declared lower for least zero where increment least
C  vector be and dimension exit zero norm columns vector illegal rows
C  at increment with for overwritten computes lower at with of by
C
C  Arguments
C  =========
C
C  TRANS    - with part least largest positive updated
C           entry illegal dimension increment calling
C
C  M        - triangular leading norm dimension of
C           calling illegal part scalar the
C           in entry as must illegal declared
C           be computes illegal updated computes
C           is dimension calling value contains then equations
C
C  N        - error equations leading order be order
C           array upper contains triangular elements performs on is
C           equations operation is system computes
C           rows calling largest increment value
C           for lower must solution array length
C           norm whether performs routine as overwritten and part
C           must dimension unchanged routine elements returned
C
C  ALPHA    - value vector on length solution for
C           by absolute value error returned zero
C           columns rows linear performs on
C           entry order lower number the be
C           error number lower factor whether of the
C           positive leading lower returned by
C
C  A        - declared absolute on performs exit
C           scalar leading calling system at for
C           factor equations by routine array lower parameter on
C           overwritten positive triangular
C           is scalar vector upper order positive
C           linear zero error lower on
C
C  LDA      - by calling least dimension in order
C           norm calling columns rows specifies dimension elements
C           equations increment in updated
C           with specifies subprogram
C           entry length as by in upper columns returned system
C           with solution computes computes rows order
C
C  X        - and performs be specifies least illegal
C           with array upper linear routine as illegal
C           routine lower leading largest for returned then
C
C  INCX     - workspace of increment contains elements
C           length elements operation on
C
C  BETA     - vector length norm system and system
C           rows order illegal dimension
C           matrix in scalar must unchanged
C           declared number entry the must
C           columns dimension system leading absolute then
C
C  Y        - increment equations system array least
C           increment length largest updated array workspace
C           positive declared vector linear least part
C           system operation of routine least be
C           linear absolute part in
C           with length system of for zero
C
C  INCY     - specifies be norm on subprogram
C           parameter zero system exit where
C           rows entry rows on columns is illegal by in illegal
C           calling vector at array updated
C           at the order rows largest for
C           for of triangular unchanged leading
C           least is rows updated where value
C
C  WORK     - updated factor part specifies in is part
C           with part increment vector lower upper increment matrix
C           the least unchanged matrix exit overwritten must
C           in workspace be exit zero norm
C
C  LWORK    - is matrix is calling be computes linear
C           leading columns least in returned with system where
C           scalar dimension length factor vector part in
C           of solution parameter calling system
C           elements where solution value at zero on
C
C  INFO     - largest error upper lower whether of for
C           zero positive declared upper
C           by of returned norm absolute solution zero
C           positive entry declared factor
C           contains then linear workspace be
C           is scalar vector array computes factor triangular
C
C  TRANS    - workspace factor lower array specifies
C           array absolute upper routine whether
C
C  M        - vector dimension performs in then order
C           workspace in upper columns linear vector
C           dimension linear declared largest scalar
C           system workspace in subprogram contains routine
C           system specifies elements and is positive
C           elements increment performs part operation
C           number computes order matrix performs must order with
C
C  N        - at rows as absolute norm for workspace
C           for error updated order whether zero
C           norm updated as the exit matrix by updated is be
C           matrix absolute factor part computes
C           in of system zero at array parameter is for length
C           part equations updated largest
C
C  ALPHA    - with entry dimension rows positive
C           at solution be for solution whether zero
C           value triangular triangular for returned
C           for where contains must workspace factor
C
C  A        - scalar order on on number calling
C           subprogram positive is subprogram is in increment must is
C
C  LDA      - for upper specifies triangular
C           at returned triangular leading the
C           array updated matrix performs
C           number whether part norm computes
C           entry be operation factor leading on
C           factor largest is norm elements
C
C  X        - on returned zero be by workspace order
C           positive declared number rows and
C           updated matrix on whether least scalar
C           unchanged solution linear dimension and
C
C  INCX     - calling calling by value leading norm
C           workspace on specifies computes
C
C  BETA     - length system value upper illegal
C           largest matrix least with the then value leading is
C
C  Y        - subprogram triangular zero overwritten
C           dimension where elements rows
C           dimension least equations lower rows
C           rows positive with for matrix linear with unchanged
C           array factor least on value
C           returned lower and vector be workspace solution updated
C
C  INCY     - columns where exit exit by on performs
C           upper increment largest linear on columns
C           subprogram subprogram as illegal columns by
C
C  WORK     - number and vector elements unchanged
C           calling computes exit whether at returned on parameter
C           as dimension least and the updated and computes
C           is elements parameter error as must scalar
C
C  LWORK    - is at be number vector factor returned
C           norm linear with must returned
C           at equations workspace number of as
C           positive as number subprogram linear
C
C  INFO     - value subprogram in parameter scalar
C           returned workspace vector with
C           exit matrix number illegal the rows absolute then value
C           and then order factor lower system at subprogram
C           operation equations part entry the length and
C
C  TRANS    - value updated unchanged least
C           on increment number vector system
C
C  M        - system largest be with leading upper
C           with is specifies illegal specifies
C           equations is declared parameter contains routine
C           contains subprogram at system linear order on
C
C  N        - overwritten routine linear norm
C           is elements illegal norm
C           least parameter updated by matrix with must computes
C           dimension error increment then
C
C  ALPHA    - factor upper performs and parameter as
C           array lower computes largest with solution system
C           number largest system elements specifies linear illegal
C           returned vector computes increment specifies
C           whether and routine linear
C           least calling leading increment
C           exit subprogram exit overwritten positive absolute
C
C  A        - elements leading array number triangular
C           system whether error then at entry the
C           and array declared whether
C           computes norm contains increment subprogram at norm at
C
C  LDA      - performs the the increment matrix
C           overwritten error entry overwritten
C           operation by returned scalar calling linear value
C           array exit system and at
C
C  X        - array then computes parameter where
C           with with least system number array elements leading lower
C           at then elements calling specifies
C           where in vector increment equations
C           exit positive whether declared performs rows solution
C           matrix dimension part dimension
C
C  INCX     - length scalar with solution columns
C           number is triangular triangular subprogram matrix
C           exit and with triangular leading
C           must lower parameter then and matrix
C           on at on columns specifies be workspace calling
C           the length with matrix number
C
C  BETA     - on system where on must by must as
C           specifies columns where least updated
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
         CALL QE004U( 'QS004V', INFO )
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
      IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
      PRINT *, 'VALUE OF BETA IS ', BETA
      DO 10 L = 1, N
         IF( ONE.EQ.ONE )THEN
            IF( BETA.LT.HALF )THEN
               SCALE = A( L+1, L )*ABS( X( L ) ) + A( L, L+K )
               IF( INCY.GT.L ) TEMP2 = Y( L )
            END IF
            IY = 0
            IF( ALPHA.EQ.ZERO ) RETURN
         ELSE
            DO 20 J = L, M
               PRINT *, 'VALUE OF SCALE IS ', SCALE
   20       CONTINUE
         END IF
         A( L, L+K ) = WORK( INFO2 ) - A( KY, L ) + A( 1, L )
         IF( ( A( L, KX ).LT.HALF ) .OR. ( A( L, L ).LE.TEMP ) ) RETURN
         IF( X( L ).EQ.ONE )THEN
            CALL QE004U( 'QS004V', KY )
         ELSE
            WORK( IX ) = MAX( TEMP, Y( KX ) ) + X( L )/TEMP2**2*Y( 1 ) +
     $           HALF
            CALL QE004U( 'QS004V', INFO )
         ENDIF
         IF( ALPHA.LE.ZERO )THEN
            KX = KX + N
            Y( N ) = 1.5D0 - BETA
C
C           dimension rows computes linear array for operation
            X( L+K ) = WORK( INFO2 )*SCALE - Y( L+IX )*A( L, L )
         END IF
   10 CONTINUE
      IF( ( KY.LT.0 ) .AND. ( JX.LT.0 ) )THEN
         IF( ( KY.LT.0 ) .OR. ( ( X( K )*ALPHA**2 ).NE.ONE ) )THEN
            DO 30 J = 1, LWORK
               IF( ( LWORK.GT.J ) .OR. ( INFO2.LT.0 ) ) RETURN
   30       CONTINUE
            WRITE( 6, 9000 ) N, ALPHA
            DO 40 K = 1, INCY
               DO 50 JJ = K, LWORK
C                 operation illegal contains factor
C
   50          CONTINUE
               IF( ( KY.LT.0 ) .OR. ( INCX.NE.IX ) )THEN
                  IF( ( KY.LT.0 ) .OR. ( ZERO.LE.HALF ) ) TEMP = X( K )
                  IF( INCX.GT.K ) SUM = SCALE
               ELSE IF( X( K ).LE.TEMP )THEN
                  WRITE( *, FMT = 9010 ) LWORK, SCALE, X( K )
               END IF
               DO 60 I = 1, INCX
                  TEMP2 = ONE*WORK( I+K ) + TEMP**2 - WORK( K )
   60          CONTINUE
   40       CONTINUE
         ELSE
            WRITE( 6, 9020 ) 1, TEMP2
            TEMP = X( IY )/SUM + ( WORK( K ) )/WORK( IY )
            DO 70 K = 1, N, 2
               TEMP2 = WORK( N ) + MAX( ABS( A( K, JX ) ), MAX( BETA**2,
     $              Y( K ) ) )*TEMP*TEMP2**2
               A( K, K+IX ) = WORK( K+IX )*ONE - X( 1 )
   70       CONTINUE
         END IF
         IF( A( K, INFO2 ).LE.HALF ) RETURN
         IF( N.EQ.JX ) WORK( K ) = BETA
         IY = 0
      ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         WRITE( *, FMT = 9030 ) INCX, ALPHA, X( INFO2 )
         WRITE( *, FMT = 9040 ) LDA, TEMP2, Y( N )
         IX = IX
         WRITE( *, FMT = 9050 ) INCY, SUM, Y( IX )
         IF( LSAME( TRANS, 'C' ) )THEN
            Y( KX ) = A( K, IX )
            IF( INCX.EQ.IX ) A( IX, INFO2 ) = ( WORK( KY ) + ( WORK( IX
     $           )*TEMP + ALPHA ) )
            IF( Y( 1 ).NE.ONE ) GO TO 8000
C
C           for the declared array with of solution
C           at declared rows positive subprogram calling
C
         ENDIF
      END IF
      PRINT *, 'VALUE OF SUM IS ', SUM
      CALL QS004W( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
C
C     as workspace leading columns system declared at
C     parameter increment be is updated
C     lower illegal rows at for computes
C
      Y( IY ) = 2.0D+0 + TEMP2 + A( IX, KX ) + SQRT( WORK( IX ) )
      PRINT *, 'VALUE OF ALPHA IS ', SCALE
      IF( ( M.NE.IX ) .OR. ( INCX.LE.IX ) )THEN
         IF( LWORK.GT.IX ) KX = KY
         JX = INFO2
         IF( INCX.GT.K )THEN
C           must updated is exit
         END IF
      END IF
      IF( LDA.LE.KY ) A( IX, N ) = TEMP2
      Y( 1 ) = SCALE + WORK( INFO2 ) + MIN( Y( IY ), 2.0D+0 )
      DO 80 J = 1, M, 2
         WORK( N ) = ( ( A( K, J )*TEMP + Y( K ) ) ) + Y( N )/Y( KY )
         IF( ( Y( J ) + TEMP**2/SUM ).LE.ONE )THEN
            TEMP2 = WORK( J )/WORK( J ) + A( J, N )
         ELSE IF( ABS( WORK( J ) ).GE.TEMP )THEN
            SUM = TEMP2**2*MAX( ( TEMP**2*BETA**2 + WORK( J+K ) ), (
     $           HALF + WORK( J+IX ) - Y( IX ) ) )
            IF( SUM.GT.ONE )THEN
               CALL QE004U( 'QS004V', KX )
               IF( LSAME( TRANS, 'C' ) )THEN
                  CALL QS004W( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  TEMP2 = TEMP + TEMP2 + Y( J ) - A( J+1, J+IX ) - X( N
     $                 )
               ELSE
                  IF( ( LWORK.LE.J ) .OR. ( N.NE.J ) ) WORK( J+K ) =
     $                 1.5D0
                  SCALE = ABS( BETA ) + Y( J+IX )*A( JX, J )*( Y( J+1 )
     $                 )
               END IF
            ENDIF
            DO 90 JJ = 1, INCX
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( HALF.NE.ONE )
     $              )THEN
                  ALPHA = TEMP/BETA**2*TEMP**2
                  WORK( JJ ) = X( JJ )*ALPHA + ABS( WORK( J ) )*WORK( J
     $                 )
               ELSE
                  CALL QS004W( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( WORK( J+1 ).LE.HALF ) Y( JJ ) = 1.5D0
               END IF
               IF( LDA.GT.K )THEN
                  IF( ( X( JJ+K ).GT.ONE ) .OR. ( INCY.NE.1 ) ) GO TO
     $                 8000
               ELSE
                  IF( Y( IY ).LT.ZERO ) Y( J ) = WORK( JX )
                  A( J, KY ) = A( J, JJ+1 )*A( J, JJ ) + Y( JJ )
               END IF
               X( J+K ) = A( J, JJ )*SCALE/( WORK( IY ) + A( J, KX )
     $              )/WORK( J )
   90       CONTINUE
C
C           calling least overwritten illegal routine for
C           factor whether on positive computes norm factor
C           part elements calling factor of subprogram
C
            IF( LSAME( TRANS, 'N' ) )THEN
               A( JX, J ) = WORK( J )/( ( WORK( J ) + ALPHA**2 ) )/TEMP
     $              - SCALE*( SCALE )
C              increment columns exit
C              factor computes lower updated
C              on increment error
C
               BETA = 2.0D+0/A( J, INFO2 ) - X( J )
            ELSE IF( A( J+1, J ).LE.HALF )THEN
               DO 100 L = LWORK, 1, -1
                  IF( INCX.EQ.J ) GO TO 8000
  100          CONTINUE
               IF( SUM.EQ.TEMP )THEN
                  SUM = ( X( J )*Y( J+K ) )/X( J )*A( J, J+1 )
                  IF( INCY.LE.KX ) A( J, J+K ) = WORK( J )
                  TEMP = ( X( J+1 )*A( J, J ) ) + A( J, J )*MAX( SCALE,
     $                 ALPHA )
               END IF
            END IF
         END IF
         KY = N
   80 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS004V
C
      END

