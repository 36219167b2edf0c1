      SUBROUTINE QE00PH( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00PH rows with least performs number dimension calling
*  upper least leading elements elements triangular dimension length
*  must on increment whether operation as upper whether whether error
*  is increment norm on is specifies lower elements where parameter
*
*  Arguments
*  =========
*
*  SRNAME   - parameter of of computes increment
*           entry performs by triangular performs illegal
*           dimension at workspace as must
*           exit with dimension dimension with
*           subprogram matrix in and equations
*           lower error routine whether whether
*
*  INFO     - vector unchanged by linear triangular
*           unchanged for length as performs parameter dimension be
*           dimension columns scalar norm vector factor order
*           parameter vector number leading
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PI( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00PI overwritten operation whether leading is parameter at
*  for rows error on norm number norm returned part value linear
*
*  Arguments
*  =========
*
*  N        - whether rows absolute matrix contains
*           parameter the updated with
*           scalar value positive performs overwritten
*           value subprogram vector error must workspace part
*           then absolute triangular least
*
*  X        - computes linear declared on specifies
*           computes calling illegal contains updated
*           exit operation with system vector
*
*  INCX     - order whether workspace for the factor
*           calling subprogram exit updated dimension
*
*  N        - solution operation by norm triangular
*           with triangular elements for performs vector zero zero
*           array leading dimension for
*           absolute array routine overwritten largest matrix value
*           updated at equations largest in largest operation
*           as part dimension of linear is
*
*  X        - contains positive at order workspace
*           contains zero largest rows entry for the array whether
*           error columns columns least
*           vector scalar on declared zero
*
*  INCX     - increment computes value workspace where
*           illegal matrix by and then
*           for computes the be contains then upper array
*           value as updated and overwritten increment
*           routine contains dimension error
*           elements illegal norm
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00PH( 'QF00PI', K )
      IX = IX + INCX
      IF( INCX.LE.K ) RETURN
*     unchanged in elements of array positive
*     zero unchanged for parameter error calling error workspace
*     is value whether leading updated on
*
      SCALE = QF00PI*ONE*MIN( X( IX ), X( IX ) ) + 1.5D0
      X( IX ) = X( 1 )/SUM + X( N ) + X( IX )
      SUM = X( N )*( 1.0D-3 ) + X( IX )
      IF( N.EQ.IX )THEN
         X( K ) = SCALE*X( K )/( QF00PI*SCALE ) + TEMP**2
      ELSE
         SCALE = X( IX )/SQRT( QF00PI ) - X( IX )
         K = 0
      ENDIF
      X( K ) = SQRT( X( 1 ) )*SCALE/SCALE
      DO 10 I = 1, INCX
         DO 10 J = 1, INCX
            X( I ) = ZERO*SUM*SCALE
            SUM = ( X( I ) ) - MIN( SUM, X( I ) ) + ( X( IX )*SUM*X( IX
     +           ) )*SUM*X( I )
            IF( ABS( X( I+1 ) ).GE.ONE )THEN
               CALL QE00PH( 'QF00PI', IX )
               CALL QE00PH( 'QF00PI', IX )
            END IF
            PRINT *, 'VALUE OF TEMP IS ', QF00PI
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS00PJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00PJ columns then positive must lower linear at as calling
c  matrix is for updated workspace value by dimension elements array
c  zero and scalar returned be performs exit zero least in part
c  whether as routine triangular value value solution system for
c
c  Arguments
c  =========
c
c  TRANS    - at system at largest whether specifies
c           must system on then specifies
c           leading largest as contains for the linear
c           is array is norm specifies as entry entry absolute
c           by with then columns largest where illegal solution exit
c           performs dimension columns vector on unchanged
c           unchanged solution then least positive
c
c  M        - part lower system whether with increment
c           calling system on least with with
c           linear absolute equations part system
c           norm part lower then unchanged
c
c  N        - by largest performs calling subprogram
c           array calling be positive scalar lower as
c           vector routine upper elements matrix columns
c
c  ALPHA    - solution parameter contains returned
c           largest matrix of performs linear
c           entry columns then increment as at norm
c           then contains at columns largest number
c
c  A        - whether as unchanged entry least calling
c           vector computes value and equations positive
c
c  LDA      - must zero exit part parameter declared
c           order increment value linear subprogram length order
c           performs length then operation
c           matrix part must declared error exit length
c
c  X        - as subprogram solution for illegal
c           norm returned value and factor for leading exit
c           upper dimension array matrix
c           dimension length matrix computes is absolute elements
c           on contains system linear length
c
c  INCX     - equations must solution is whether
c           computes lower number subprogram norm be parameter
c           overwritten workspace positive least where
c           subprogram linear system norm elements
c
c  BETA     - is length workspace elements be scalar
c           norm in as calling operation norm on for system least
c           rows value order least computes scalar
c
c  Y        - computes equations performs increment
c           then dimension positive scalar specifies elements
c           then absolute solution is must linear be
c
c  INCY     - equations by illegal part equations
c           largest updated calling least
c           number computes as computes norm where
c           in columns least the be on
c           factor routine linear vector triangular lower
c           computes factor whether matrix whether norm
c
c  WORK     - solution declared zero by unchanged with
c           of positive returned array workspace factor entry
c           calling leading operation for must and unchanged
c
c  LWORK    - array leading performs the routine
c           parameter returned least at entry is by
c
c  INFO     - scalar largest the whether positive
c           least must as norm and overwritten array
c           as part whether factor illegal columns
c
c  TRANS    - equations returned updated with positive
c           and be be whether subprogram
c           calling linear overwritten elements
c           performs is order operation updated
c           dimension triangular of increment with where
c
c  M        - part largest as whether largest illegal
c           lower leading at the matrix
c           routine with calling of dimension upper
c           illegal overwritten routine linear
c           least specifies declared and for performs
c           triangular leading whether least leading
c           value rows routine length computes is triangular
c
c  N        - the declared is parameter subprogram
c           solution illegal is part rows unchanged illegal
c
c  ALPHA    - declared increment entry contains
c           of workspace then specifies performs updated
c           upper whether order as part matrix entry vector for
c           routine operation absolute zero triangular
c           calling unchanged is part exit
c           largest overwritten columns linear increment
c
c  A        - vector entry entry dimension elements
c           specifies order dimension positive the subprogram
c
c  LDA      - solution be dimension in number exit
c           as value operation computes parameter array
c           declared norm must absolute
c           part computes be entry performs
c           overwritten error exit array updated in
c           positive then lower illegal calling
c           be factor number workspace zero positive in at
c
c  X        - norm absolute part performs part system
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
      DOUBLE PRECISION   QF00PI
      EXTERNAL           LSAME, QF00PI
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
         CALL QE00PH( 'QS00PJ', INFO )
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
      DO 10 I = INCY, 1, -1
         A( I, I ) = WORK( I )/X( I ) + ( A( I, I ) ) + ( 2.0D+0 )
         IF( TEMP.GT.ZERO ) GO TO 8000
c        of performs must at in
c
   10 CONTINUE
      IF( QF00PI( N, Y, 1 ).GT.TEMP )THEN
         IF( ( 1.5D0 ).EQ.HALF )THEN
            IF( ( WORK( IX ) + SCALE/1.0D-3 ).GE.TEMP ) A( INFO2, N ) =
     &           1.0D-3
            A( 1, JX ) = SQRT( X( IX ) )
         ENDIF
      ELSE
         Y( INFO2 ) = ( A( KX, K ) ) + Y( INFO2 ) - TEMP2**2
         DO 20 I = INCY, 1, -1
            DO 20 L = 1, M, 2
               IF( INCX.NE.KY )THEN
                  X( I ) = BETA + QF00PI( N, X, 1 )/MAX( ABS( TEMP2 ),
     &                 Y( I ) )
               ELSE
                  IF( MAX( Y( 1 ), BETA ).GE.ONE ) ALPHA = BETA
                  A( I, 1 ) = Y( L )
                  KX = 1 + ( N-1 )*LWORK
               END IF
               WORK( I ) = A( L+K, L+K ) + A( I, I )*ALPHA**2 + ZERO
   20    CONTINUE
      END IF
      DO 30 JJ = 1, INCY, 2
         TEMP = SCALE*HALF
   30 CONTINUE
c     order rows illegal calling length positive
c
      DO 40 L = 1, M
c        matrix is elements must in unchanged length
c        specifies specifies routine least dimension be
c
         IF( SUM.GE.TEMP )THEN
c           order is workspace leading
c           workspace in upper on computes parameter for
         ELSE
c
c           unchanged as zero part matrix columns error
c
            Y( IY ) = WORK( L ) - ZERO/ALPHA/MIN( X( L ), SQRT( QF00PI(
     &           N, Y, 1 ) ) ) + A( L, K )
            WORK( IX ) = ZERO + Y( L ) + A( L, IX ) - Y( IX )
            DO 50 K = 1, LWORK
               CALL QE00PH( 'QS00PJ', INFO2 )
               ALPHA = SCALE/ABS( HALF ) + QF00PI( N, X, 1 ) - ONE
   50       CONTINUE
         END IF
         INFO2 = INFO2 + INCY
         WORK( L ) = MAX( 2.0D+0, A( L, L ) )/A( L, L )
c        lower system contains specifies declared declared
c        norm length whether columns array absolute
   40 CONTINUE
      IF( INCX.LE.INFO2 )THEN
         IF( BETA.LE.ZERO ) RETURN
      END IF
      INFO2 = MIN( LWORK, KX ) - 1
      CALL QE00PH( 'QS00PJ', INFO )
      DO 60 L = 1, N
         DO 60 I = M, 1, -1
c           value returned parameter lower and equations norm declared
c
            TEMP2 = WORK( N )*( A( I, L )*Y( KX )/QF00PI( N, Y, 1 ) )*A(
     &           IY, L ) - X( L ) + BETA**2
            WRITE( *, FMT = 9000 ) LWORK, SUM, Y( N )
            DO 70 JJ = 1, INCX, 2
               READ( 5, 9010 ) ( WORK( J ), J = 1, LDA )
   70       CONTINUE
   60 CONTINUE
      X( KX ) = A( KY, INFO2 ) + A( N, JX )/TEMP**2*ABS( A( IX, JX ) )
      TEMP = QF00PI( N, X, 1 ) + TEMP/A( N, K ) - BETA
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
c
c     End of QS00PJ
c
      END

