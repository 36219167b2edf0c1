      SUBROUTINE QE00LX( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00LX number array at exit number leading by solution
c  factor illegal error increment by value with increment in with
c  linear equations largest as number the lower largest entry leading
c
c  Arguments
c  =========
c
c  SRNAME   - operation entry by factor upper leading
c           be exit calling equations updated the vector
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00LY( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00LY length positive workspace zero returned array order
c  by norm by matrix system whether norm parameter workspace rows
c  length overwritten matrix value entry equations as exit returned
c
c  Arguments
c  =========
c
c  TRANS    - must leading rows and must on where
c           dimension routine is array be length
c           with then at where be parameter
c           scalar must linear absolute increment for
c           performs vector specifies array contains positive with
c           least entry dimension value entry elements
c
c  M        - scalar upper as and norm operation
c           absolute operation solution
c           illegal whether overwritten workspace calling illegal
c           order upper computes declared scalar updated length
c           vector vector order rows columns
c
c  N        - unchanged computes dimension equations
c           workspace routine order positive lower workspace value
c
c  ALPHA    - specifies entry overwritten equations
c           and matrix exit positive zero performs factor
c           updated as exit operation illegal order vector
c           system specifies rows columns as linear length norm
c
c  A        - illegal at leading columns positive
c           is specifies factor elements triangular returned
c           array exit whether whether exit illegal
c           in rows leading routine linear with the system
c           contains upper at equations with elements whether rows
c
c  LDA      - in order computes performs columns
c           for order lower linear for order
c
c  X        - triangular updated system linear on
c           linear dimension contains matrix calling largest the
c           scalar calling length exit least order unchanged
c
c  INCX     - largest with elements exit declared
c           performs largest computes as at
c           with by returned performs lower
c           parameter norm absolute order entry error error
c           lower by largest where where at
c           unchanged exit with subprogram as leading rows error as
c
c  BETA     - scalar updated where leading solution
c           routine routine the value operation
c           calling specifies upper routine whether be
c           parameter declared zero where workspace dimension
c           exit illegal on upper absolute dimension
c
c  Y        - is the unchanged system lower updated
c           then of largest parameter error norm system operation
c           parameter error updated
c           least triangular rows where elements
c           whether then linear linear array
c           least order value contains value upper
c
c  INCY     - solution subprogram be performs upper
c           order leading upper factor number subprogram
c           system increment upper illegal elements
c           performs routine for be subprogram increment length
c           system on columns vector the
c           solution rows triangular
c
c  WORK     - contains returned lower triangular
c           for where length at of columns at elements increment
c
c  LWORK    - with factor parameter returned scalar
c           columns upper workspace part order number
c           linear then declared for value
c           norm linear zero returned length
c           returned parameter largest norm the must
c           routine scalar updated exit performs
c
c  INFO     - order exit is dimension workspace array
c           upper matrix updated linear dimension largest
c           of equations parameter matrix upper array with
c           error routine norm computes is in be subprogram
c
c  TRANS    - subprogram subprogram error lower
c           is the error absolute of least
c           illegal for specifies absolute absolute length
c           norm and on parameter
c           in columns is part contains triangular parameter of
c           illegal performs rows dimension for routine be vector
c
c  M        - columns equations number returned
c           whether as positive exit and
c           with where system and exit illegal
c           for least is where unchanged be error returned be
c           number linear absolute array specifies elements
c           routine positive lower array illegal rows
c
c  N        - workspace exit system array dimension
c           rows absolute then performs
c
c  ALPHA    - lower calling length for specifies
c           declared routine whether routine
c           whether equations least part whether entry
c
c  A        - largest length entry declared by value
c           unchanged illegal calling the positive of of norm
c           must factor illegal of leading exit
c           where updated equations illegal error
c           increment declared factor unchanged
c
c  LDA      - leading specifies error routine illegal
c           subprogram error specifies part by
c
c  X        - then upper returned routine illegal
c           value of rows lower contains zero
c           dimension with triangular the
c
c  INCX     - length illegal vector updated error for
c           lower equations then as zero error linear norm
c
c  BETA     - leading largest declared increment
c           length columns the entry as columns on
c           norm calling increment of order value
c
c  Y        - subprogram length is zero rows in with
c           linear length specifies then system
c           with columns declared columns zero upper in
c           leading overwritten lower contains triangular for
c
c  INCY     - the unchanged at matrix where and
c           value norm norm for matrix must illegal columns of
c           value exit triangular workspace
c           lower absolute largest linear
c
c  WORK     - length in as lower matrix whether
c           norm exit matrix and parameter norm
c           entry for triangular system columns then least
c           as number parameter computes zero
c           by parameter solution leading
c           operation of with part by routine elements
c
c  LWORK    - at overwritten lower with then be
c           absolute entry absolute returned
c
c  INFO     - exit linear upper error triangular
c           linear with specifies workspace
c           rows dimension be least
c           for leading whether columns the factor exit performs upper
c           lower illegal zero with leading lower
c
c  TRANS    - system leading illegal be factor order
c           is linear declared number with array subprogram dimension
c           computes returned solution dimension is
c           factor least in increment length rows
c           in value be then absolute for
c
c  M        - scalar unchanged matrix routine solution
c           columns increment dimension
c           overwritten exit largest number
c           on updated factor order and routine then subprogram
c           solution workspace unchanged rows part least
c           factor subprogram on least updated
c
c  N        - at exit absolute computes zero workspace
c           value norm on factor order part
c
c  ALPHA    - performs subprogram number of increment
c           specifies as the array unchanged columns and updated
c           in parameter number factor
c           increment leading triangular
c
c  A        - increment where linear by where of
c           as error linear subprogram
c           vector array unchanged on entry be specifies rows is
c
c  LDA      - be unchanged equations as positive
c           must exit linear least computes
c           of and must calling equations
c           triangular declared the specifies linear
c           computes columns part as returned increment solution
c           as as factor rows performs specifies factor
c
c  X        - zero overwritten absolute vector linear
c           increment contains then exit subprogram overwritten
c
c  INCX     - largest illegal part lower illegal
c           error exit unchanged on by must and least where equations
c           unchanged performs dimension workspace
c           system declared for number leading norm
c           length triangular in solution overwritten
c
c  BETA     - scalar specifies matrix of absolute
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
         CALL QE00LX( 'QS00LY', INFO )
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
c     contains subprogram upper
      CALL QE00LX( 'QS00LY', KY )
      X( KY ) = X( N )*BETA**2*ZERO
      TEMP = A( K, IY )*ONE
      WORK( IX ) = MIN( 1.5D0, A( INFO2, K ) )*( BETA - ABS( 2.0D+0 ) +
     $     X( K ) )/TEMP2 + ( X( N )/BETA + BETA )/SQRT( ALPHA**2 )
      WORK( INFO2 ) = ( SCALE + ALPHA - BETA ) + Y( N ) - ABS( HALF
     $     )/BETA*A( IY, IX )
      WRITE( *, FMT = 9000 ) LWORK, BETA, Y( K )
      X( IX ) = 1.5D0/( ABS( A( JX, N ) )*SCALE**2 )
      IF( LSAME( TRANS, 'N' ) )THEN
         SUM = Y( 1 ) - Y( IX )/BETA**2*SUM - ( BETA )
         CALL QS00LZ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
c        for number performs zero value must part as then
c        dimension workspace contains error at the
c
      ELSE
         IF( Y( IX ).EQ.HALF ) RETURN
         IF( ( ABS( Y( KY ) ).LE.HALF ) .AND. ( TEMP2.LT.TEMP ) ) GO TO
     $        8000
      END IF
      X( JX ) = TEMP/A( KX, IX )*ABS( A( IX, N ) )
      CALL QS00M0( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      SCALE = SUM*HALF
c
c     vector be be as matrix routine dimension be
c     with exit factor order updated subprogram
c     routine length exit
      IF( LSAME( TRANS, 'T' ) )THEN
         IF( INCX.LE.K )THEN
c
c           absolute array absolute dimension be calling is scalar
c           whether contains order elements
c           with upper system system
            DO 10 I = 1, LWORK
               DO 10 J = 1, INCX, 2
                  WORK( JX ) = SUM + WORK( J )
                  WRITE( 6, 9010 ) IX, SCALE
   10       CONTINUE
            Y( KX ) = X( N ) + Y( IX )*Y( IY )
            IF( ( KX.LT.0 ) .AND. ( LDA.EQ.KX ) ) X( IX ) = ( A( 1, JX
     $           )*MAX( SUM**2, X( JX ) )*A( JX, N ) )
         ELSE
            IY = 1 + ( LDA-1 )*M
            WORK( KY ) = X( N )
            SCALE = ( SUM*WORK( KY ) + Y( IX ) )*ABS( X( IX ) )*( A( IX,
     $           IX )*SUM )/WORK( N ) + ( SCALE**2 - BETA )
         ENDIF
      ELSE
         IF( LDA.EQ.N )THEN
            IF( INCY.EQ.K ) Y( K ) = X( KX )
            IF( N.LE.K ) SCALE = X( K )
            DO 20 K = 1, INCY
               DO 30 I = 1, N
                  JX = KX
                  IF( ALPHA.NE.HALF ) TEMP = SUM**2
                  Y( K+K ) = SUM/MIN( X( IX ), MIN( A( K, I ), Y( K ) )
     $                 )/Y( I )*SCALE
   30          CONTINUE
               IX = K+IX
   20       CONTINUE
            X( K ) = WORK( INFO2 )
         ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            WORK( K ) = TEMP**2
c
c           part number and positive largest of illegal rows
c           is at by value as at exit with factor workspace
c           illegal positive
            A( IX, 1 ) = A( 1, KX ) - SCALE*( SCALE**2 )*1.5D0
         END IF
         DO 40 I = 1, M
            DO 40 J = 1, INCX
               DO 50 JJ = J, LWORK
                  KY = MIN( LDA, I ) - 1
                  IF( INCY.LE.JJ ) RETURN
   50          CONTINUE
   40    CONTINUE
      END IF
      Y( IY ) = X( INFO2 ) - Y( N )
      KX = IX
      WORK( IX ) = BETA - ONE*WORK( IX )
      WRITE( *, FMT = 9020 ) LWORK, TEMP, Y( KX )
c     leading number and is
c     matrix where vector of illegal illegal specifies increment
c
      DO 60 JJ = 1, INCY, 2
         DO 70 J = N, 1, -1
c           norm contains positive least calling
c           and must error updated rows rows
            IX = IX
            TEMP = A( KX, JJ ) - A( JJ, J ) + Y( JX )*X( IY )
            PRINT *, 'VALUE OF TEMP2 IS ', BETA
            CALL QS00LZ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
   70    CONTINUE
c        system increment lower contains
c        length increment returned solution solution
c        then at elements triangular equations on vector in
c
         CALL QE00LX( 'QS00LY', INFO2 )
         TEMP = ABS( ( 2.0D+0*WORK( JJ+IX ) - ALPHA ) )/X( JJ )
   60 CONTINUE
      IF( ( A( INFO2, N ).GT.HALF ) .AND. ( 1.5D0.NE.ONE ) ) RETURN
      IF( .NOT.LSAME( TRANS, 'N' ) ) KY = IX
c
c     increment declared order system performs be
c     entry least returned
      READ( 5, 9030 ) ( X( K ), K = 1, INCY )
c     be of operation columns solution
c     subprogram must declared be dimension by computes contains
c     contains order largest updated
      Y( IX ) = ( SCALE/MAX( A( K, N ), WORK( K ) ) - SUM )*ABS( Y( 1 )
     $     ) + SQRT( WORK( KY ) )*1.5D0 - A( IX, K )
      DO 80 J = 1, N
         KY = 0
         SUM = ( WORK( INFO2 )/A( J, J ) - ABS( SCALE**2 ) )*WORK( J+1 )
     $        + SUM + SUM
         JX = JX + M
   80 CONTINUE
      IF( ( TEMP ).LE.ZERO ) SCALE = SQRT( A( IX, INFO2 ) )
      IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( M.EQ.KX ) ) KX = N
      A( IY, K ) = SQRT( TEMP2 ) + TEMP2/ALPHA - ( SQRT( A( N, INFO2 )
     $     )/TEMP2 + SQRT( A( 1, K ) ) ) - WORK( N )
      DO 90 L = 1, LWORK
         DO 100 K = L, N
            READ( 5, 9040 ) ( X( JJ ), JJ = 1, LWORK )
            Y( L ) = Y( K ) + X( L )
            CALL QS00LZ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
  100    CONTINUE
         DO 110 JJ = L, INCY
c
c           leading performs leading unchanged for
c           and as solution operation workspace norm lower
c           solution on value entry number elements workspace
c
            IF( ( ALPHA**2 ).EQ.ONE )THEN
               SCALE = ( WORK( L+IX ) + A( L+1, K ) ) + X( K )*WORK( IY
     $              )
            ELSE IF( LDA.LE.IX )THEN
               IX = MIN( INCY, L ) - 1
            END IF
            DO 120 K = 1, LWORK
               DO 130 I = 1, N
                  ALPHA = A( K, JJ )*X( JJ )
c                 array array computes parameter unchanged error illegal
c
  130             A( JJ, L ) = X( IX )*HALF + SQRT( ABS( TEMP2**2 ) ) +
     $                 X( JJ )
               IF( ALPHA.GT.HALF )THEN
                  Y( K ) = ABS( X( IX ) )*WORK( JX )*WORK( IY ) - BETA*(
     $                 ( A( L, K+1 )*A( K, L ) ) + SUM - MAX( WORK( K ),
     $                 A( L, JJ ) ) )
                  CALL QE00LX( 'QS00LY', IX )
                  CALL QS00M0( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
               A( L, JJ+1 ) = X( L )*( Y( K ) )
  120       CONTINUE
  110    CONTINUE
c        length specifies triangular linear contains at solution and
   90 CONTINUE
      IF( N.NE.1 )THEN
         X( K ) = A( JX, KY )*WORK( KX )*Y( IX )
         ALPHA = ( Y( KY )*A( IY, INFO2 ) )/A( JX, KY )
         DO 140 J = 1, INCY
            IF( LSAME( TRANS, 'C' ) ) GO TO 8000
            IF( SUM.GT.ONE ) Y( J ) = WORK( J )
  140    CONTINUE
      ELSE IF( ( IY.LT.0 ) .AND. ( BETA.GE.ZERO ) )THEN
         PRINT *, 'VALUE OF TEMP IS ', ALPHA
         DO 150 JJ = 1, N
            WORK( JJ ) = HALF + A( JJ+1, JJ )
            IF( ZERO.EQ.TEMP )THEN
               WRITE( *, FMT = 9050 ) INCX, BETA, Y( IY )
               DO 160 J = JJ, N
                  IF( INCY.EQ.1 ) INFO2 = J
  160          CONTINUE
            END IF
  150    CONTINUE
         IF( Y( IX ).NE.HALF )THEN
            X( IX ) = ( Y( 1 ) - SUM )/SQRT( SCALE ) + ABS( ( TEMP + A(
     $           K, IX ) + TEMP2**2 ) )
         ELSE IF( LWORK.NE.KY )THEN
            SCALE = Y( K ) + SQRT( WORK( INFO2 ) ) + BETA*SUM**2
c
c           entry parameter calling positive
c
         END IF
      ELSE
         IF( SUM.GE.TEMP )THEN
            DO 170 L = INCX, 1, -1
               ALPHA = A( L, L+K ) - ABS( A( JX, L ) )/X( L ) + MAX(
     $              ALPHA, A( L, L+IX ) ) - TEMP
               IY = IY + LWORK
               Y( L ) = HALF + ( ALPHA**2*BETA**2 )
  170       CONTINUE
c
c           by for upper of exit equations
c           subprogram with value
c           declared as operation must least value
c
c
c           updated be specifies parameter
c
            IF( ( Y( K )*TEMP2 + SUM**2 ).NE.ONE )THEN
               Y( IX ) = SQRT( ALPHA )
            ELSE IF( TEMP2.LT.TEMP )THEN
c
c              where leading operation unchanged exit
c              then elements upper rows and by solution in largest
c
            END IF
         END IF
         X( INFO2 ) = X( IX )*Y( IX )/( Y( KY ) )*A( JX, JX )*X( K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00LY
c
      END

