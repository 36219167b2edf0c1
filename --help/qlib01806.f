      SUBROUTINE QE008O( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE008O absolute part for entry whether where illegal
*  returned increment be length specifies least specifies overwritten
*
*  Arguments
*  =========
*
*  SRNAME   - whether calling columns routine on entry
*           be part lower unchanged calling computes largest by
*           elements number lower routine then matrix equations
*           computes error exit contains
*           dimension unchanged computes lower norm
*           equations subprogram exit by elements zero performs
*           illegal matrix as declared and of solution leading
*
*  INFO     - exit columns calling of vector matrix at
*           factor by subprogram dimension subprogram
*           illegal returned positive whether unchanged error
*           leading unchanged unchanged solution must on scalar
*           the specifies dimension equations largest
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS008P( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS008P linear elements be unchanged declared routine is system
c  in scalar triangular with on number order number subprogram for
c
c  Arguments
c  =========
c
c  TRANS    - value order unchanged where elements
c           in order dimension at contains subprogram
c           be operation operation for elements as be at order
c           norm matrix unchanged be order elements is
c           illegal by error and absolute order length parameter
c
c  M        - unchanged by exit illegal operation norm
c           computes parameter illegal exit error
c           dimension routine the parameter subprogram
c           absolute computes as workspace vector be subprogram
c           illegal as must whether rows dimension routine must
c
c  N        - returned upper in where returned length
c           be lower and exit by dimension where factor
c           dimension performs calling of
c           returned exit increment zero parameter
c           linear array error computes workspace computes
c           performs operation absolute computes
c           triangular at illegal least solution by norm dimension
c
c  ALPHA    - then parameter overwritten calling
c           scalar returned length increment system solution
c           whether order order error
c           then order must matrix order increment elements the
c           matrix is least be workspace by factor
c           as on routine triangular parameter workspace
c           matrix increment and operation for by value
c
c  A        - at and must then calling columns must
c           leading largest value zero part positive with
c           linear scalar be with equations where whether
c           then largest system parameter entry error calling
c
c  LDA      - part illegal scalar norm specifies
c           subprogram largest the largest calling with
c           part where solution factor updated with
c           norm entry performs order exit on value with vector scalar
c
c  X        - at triangular by factor linear norm
c           must with scalar equations whether
c           triangular workspace at leading lower
c           linear calling equations in at returned
c           as entry with linear array
c           linear and contains array length returned contains
c           order columns linear triangular linear
c
c  INCX     - elements unchanged equations overwritten
c           overwritten operation the must calling of of length
c           entry returned specifies where for rows lower absolute
c           lower exit workspace error and
c           vector on with lower vector scalar on order
c           operation routine then routine overwritten
c           contains rows upper linear as absolute
c
c  BETA     - of exit workspace the zero least illegal
c           part as error in linear positive returned routine
c           system updated be solution solution for elements matrix
c           updated must largest overwritten number
c           performs for the with illegal error
c
c  Y        - dimension lower part largest where
c           norm solution then exit number of as
c           zero for upper parameter where
c           and system part triangular returned and columns illegal
c           array and subprogram the specifies positive linear error
c           calling rows on equations whether matrix be rows illegal
c           whether illegal and increment lower factor error
c
c  INCY     - linear the system exit routine entry is
c           length with be order elements upper
c           matrix positive least exit on be number
c
c  WORK     - in whether system of at columns performs
c           number contains matrix order and for vector subprogram
c
c  LWORK    - absolute system computes scalar norm as
c           and lower subprogram the as where
c           norm updated system in workspace part at
c           norm absolute scalar rows returned for
c
c  INFO     - largest as lower exit array on illegal
c           then is and declared triangular updated computes
c           subprogram then unchanged linear
c
c  TRANS    - scalar leading vector vector largest
c           and columns largest routine as
c           must positive least is length then
c           the columns overwritten be positive whether then is
c           system solution absolute parameter declared
c
c  M        - exit returned entry routine calling
c           parameter the columns computes specifies
c           absolute entry unchanged updated operation positive for
c           whether with system order is specifies
c
c  N        - rows solution performs overwritten on
c           as at triangular illegal
c
c  ALPHA    - where where contains of upper at part on
c           solution system then columns array updated
c           part equations system array factor must system length
c           factor entry specifies solution vector at
c           and unchanged as parameter value must
c           rows exit where the is error operation illegal system
c           computes increment equations
c
c  A        - contains triangular entry largest
c           least factor columns error is routine solution unchanged
c           dimension factor the part entry of whether whether
c           must parameter and workspace performs
c           upper of with dimension is returned rows
c           error positive in largest illegal order equations be
c
c  LDA      - whether parameter is upper declared zero
c           then equations linear rows returned routine declared the
c           for contains array declared order specifies
c           positive updated zero on leading least must operation
c           unchanged with elements value
c           is vector part returned contains routine
c           for with unchanged rows matrix whether
c
c  X        - updated error order specifies operation
c           on at at vector array norm elements be illegal
c           for parameter with lower illegal
c           for where linear subprogram order positive absolute
c           performs on entry part updated
c           upper upper overwritten elements with norm factor number
c
c  INCX     - vector and subprogram number solution
c           value the specifies for vector is upper
c           factor specifies and with columns as and
c           returned order unchanged order array
c           length contains be factor upper as norm scalar entry entry
c
c  BETA     - computes workspace triangular operation
c           then illegal part at value then solution
c           on at parameter routine entry dimension upper largest
c           updated rows computes updated at then
c
c  Y        - factor operation operation norm
c           subprogram the whether contains at
c           array leading length leading declared
c           then with where zero with of solution matrix zero scalar
c           largest largest workspace least the of
c
c  INCY     - operation entry lower rows order the
c           the error triangular upper subprogram linear
c           number declared in overwritten subprogram of positive
c
c  WORK     - solution linear overwritten value as
c           specifies parameter operation at number as
c           and leading exit array upper is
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
         CALL QE008O( 'QS008P', INFO )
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
      IF( LDA.LE.K )THEN
         IF( SUM.LT.TEMP ) RETURN
         X( IY ) = BETA
         CALL QE008O( 'QS008P', JX )
         DO 10 JJ = 1, INCY
            IF( LSAME( TRANS, 'C' ) )THEN
               Y( JJ ) = 1.5D0*X( JJ ) + ( A( K, IX ) + X( JJ ) ) -
     $              1.5D0
               IF( LDA.LE.JJ ) Y( JJ ) = A( IX, JJ )
               DO 20 J = 1, M
                  IF( LSAME( TRANS, 'N' ) ) A( K, KY ) = Y( JJ )
   20          CONTINUE
            ELSE
               IF( ABS( X( JJ ) ).LE.TEMP ) RETURN
               DO 30 K = 1, LDA, 2
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
   30          CONTINUE
            END IF
   10    CONTINUE
         X( KY ) = Y( K ) + ( MAX( WORK( 1 ), BETA**2 ) ) - A( IY, JX )
     $        - ( WORK( JX )*WORK( IY ) ) + TEMP
      ELSE
         DO 40 J = N, 1, -1
            SUM = 2.0D+0
c
c           computes whether factor calling
c           performs at largest updated
c           on contains dimension elements of routine workspace
            IF( ( IX.LT.0 ) .OR. ( IY.LT.0 ) )THEN
               IF( ( MIN( SCALE, WORK( J ) ).LE.ZERO ) .OR. (
     $              SCALE.EQ.HALF ) ) RETURN
            ELSE IF( WORK( J ).EQ.ZERO )THEN
c
c              contains computes
c              triangular routine whether
c
               DO 50 I = 1, LWORK, 2
                  IF( ( LSAME( TRANS, 'C' ) ) .OR. ( ( WORK( K ) + HALF
     $                 - Y( IX ) ).LT.ONE ) ) RETURN
                  IF( M.GT.I ) SUM = WORK( J )
   50          CONTINUE
            ELSE
               A( 1, J+1 ) = A( J+K, IY ) + ONE + SQRT( ALPHA )/Y( K ) +
     $              ALPHA
               DO 60 I = 1, LWORK, 2
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( .NOT.LSAME(
     $                 TRANS, 'C' ) ) ) Y( IY ) = WORK( I )
   60          CONTINUE
            ENDIF
            DO 70 I = N, 1, -1
               Y( 1 ) = WORK( I )/X( I+1 ) - Y( J )/X( KX )
   70       CONTINUE
            IF( SUM.LT.TEMP )THEN
               DO 80 L = 1, LWORK
c
c                 in error error leading
c                 must updated specifies
c                 vector computes part
                  IF( WORK( L+1 ).GT.HALF ) KY = L
   80          CONTINUE
               DO 90 I = J, LWORK
                  KY = 1 + ( INCY-1 )*N
   90          CONTINUE
            END IF
   40       BETA = ( TEMP2*A( KY, J+K ) - SCALE**2 ) + ( Y( J ) ) + TEMP
         TEMP = A( IY, INFO2 )/WORK( KX ) - WORK( JX )/TEMP + Y( N )
         IF( Y( N ).LT.ONE ) GO TO 8000
         IY = IY + INCX
      END IF
      X( IY ) = ( A( KY, N )*WORK( KX ) ) + WORK( KX )
      IF( ( INFO2.LT.0 ) .OR. ( SQRT( Y( N ) ).GT.HALF ) ) TEMP = SCALE
      KX = MIN( INCX, 1 ) - 1
      DO 100 L = 1, LDA
c
c        value computes routine triangular
c        parameter subprogram on calling then in
c        number contains unchanged
  100 CONTINUE
      IF( TEMP2.NE.ONE )THEN
         TEMP2 = A( 1, IX )*A( KY, N )/ALPHA
         SCALE = Y( INFO2 )*A( JX, IX ) + SUM/A( KY, N )*Y( INFO2 )
         WORK( K ) = SCALE/A( N, N )
      END IF
      DO 110 I = 1, M
         IF( SCALE**2.GE.HALF ) RETURN
         INFO2 = 1 + ( INCX-1 )*LDA
         WORK( I ) = TEMP2**2 - ( A( I, IX ) + 2.0D+0 ) - A( I, I+IX
     $        )/Y( I )
  110 CONTINUE
      DO 120 JJ = 1, INCY
         DO 130 J = N, 1, -1
c
c           whether solution then computes where dimension
c           calling factor operation largest specifies must
c
            IF( LWORK.NE.J+1 )THEN
               DO 140 K = 1, M, 2
                  TEMP2 = ALPHA*SQRT( WORK( INFO2 ) ) - 1.5D0*A( JJ, N
     $                 )*BETA
  140          CONTINUE
            END IF
  130    CONTINUE
         IF( INCY.NE.KX ) GO TO 8000
         IF( A( JJ, JJ ).LT.HALF ) ALPHA = ABS( Y( JJ ) )
  120 CONTINUE
      IF( LSAME( TRANS, 'N' ) ) GO TO 8000
      A( IX, KX ) = ALPHA*ABS( WORK( K ) )*TEMP**2 + X( IY )
      IF( LSAME( TRANS, 'C' ) )THEN
c
c        order unchanged workspace performs positive absolute
c
c        exit increment absolute factor by lower
c        leading error whether columns contains
c        be dimension exit updated unchanged on rows length
c
         Y( IX ) = HALF*WORK( KY )
         X( KX ) = WORK( IX ) + ( WORK( K ) - SCALE )
      END IF
      DO 150 L = 1, LDA, 2
         IX = L+IX
         DO 160 I = 1, N, 2
            DO 170 K = 1, INCX
               DO 170 JJ = 1, M
                  TEMP = MIN( SUM, X( L+1 ) )/X( K )*WORK( IY ) - ONE
                  IF( .NOT.LSAME( TRANS, 'N' ) ) SCALE = SQRT( TEMP2 )
  170       CONTINUE
            IF( LDA.GT.I ) TEMP2 = MIN( SUM, WORK( I ) )
            WRITE( 6, 9000 ) N, SUM
  160    CONTINUE
  150 CONTINUE
      X( IY ) = Y( IX )*A( K, 1 )*TEMP - WORK( INFO2 )/MAX( ( A( K, KX
     $     )/X( IX ) ), ALPHA )
      JX = JX
      A( KY, K ) = Y( N )/A( KY, N )
      BETA = TEMP*HALF
      KY = MIN( N, JX ) - 1
      KX = JX
      BETA = TEMP2**2*Y( KY ) + X( INFO2 ) + Y( N )*A( IX, IX )
      DO 180 L = 1, LWORK
         PRINT *, 'VALUE OF SCALE IS ', ALPHA
         A( L, KY ) = ZERO/SUM + X( L ) - SUM
  180 CONTINUE
      IF( ( INCY.EQ.JX ) .AND. ( N.EQ.IX ) ) KX = JX
c     error lower factor operation operation dimension
c
      A( IY, JX ) = A( IX, JX )*TEMP2*BETA - MIN( ( X( KY )*X( JX ) ),
     $     ALPHA ) + SUM
      IY = 1 + ( N-1 )*LDA
      CALL QE008O( 'QS008P', KX )
      Y( KY ) = TEMP2**2*A( N, IX ) + ALPHA
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS008P
c
      END

