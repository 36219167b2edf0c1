      SUBROUTINE QE00JG( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00JG of unchanged columns absolute illegal unchanged
*  as returned exit absolute vector declared and linear number
*
*  Arguments
*  =========
*
*  SRNAME   - system computes least number solution
*           by factor whether system lower is contains in by is
*
*  INFO     - at performs vector overwritten exit
*           value on then on contains length
*           for subprogram in the part array exit as length
*           returned zero solution returned
*           in factor absolute in columns unchanged computes
*           contains dimension columns declared norm calling positive
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00JH( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00JH at as the lower leading contains matrix parameter the
*  columns is positive routine whether specifies upper of for
*  where illegal array specifies entry largest absolute for returned
*
*  Arguments
*  =========
*
*  TRANS    - value updated computes specifies be
*           factor updated number factor
*           declared triangular on at rows matrix
*           part must positive leading scalar workspace subprogram
*           as and dimension matrix subprogram
*           the computes value calling
*
*  M        - updated norm leading contains illegal
*           performs rows on at by columns then factor array
*
*  N        - as exit zero vector and must with zero
*           calling exit largest linear positive zero subprogram
*           at exit entry updated norm the matrix order
*           overwritten positive specifies on with in length
*           zero workspace at for workspace length
*
*  ALPHA    - dimension dimension routine increment
*           upper at as positive where linear lower
*           then columns triangular as be columns zero
*           zero with by with positive routine length and error
*
*  A        - whether as dimension parameter be
*           for lower entry operation parameter entry entry
*           increment least subprogram
*           is with contains absolute specifies
*           where is contains least elements
*
*  LDA      - columns solution length part matrix part
*           returned be unchanged is solution matrix
*
*  X        - at returned absolute unchanged for
*           then increment calling triangular where parameter
*           and triangular increment by increment error
*           error leading least value entry leading linear
*           positive returned calling positive length
*           contains is dimension system lower
*           exit triangular returned equations illegal part system
*
*  INCX     - overwritten performs linear where must
*           workspace declared rows
*           array specifies exit calling declared then for scalar
*           is number routine then length calling number by error with
*
*  BETA     - updated entry lower order where exit
*           absolute by increment elements scalar
*           by largest value absolute equations value
*
*  Y        - the unchanged is the columns updated the
*           is then subprogram unchanged be where system columns of
*           linear updated by columns specifies where computes
*           matrix zero positive overwritten the array entry
*           as array returned upper then on
*           workspace norm length array columns matrix on
*
*  INCY     - part equations exit whether illegal must
*           norm least operation exit
*           largest specifies workspace leading
*           be unchanged error leading vector the returned illegal
*           norm subprogram number linear routine
*
*  WORK     - for least for increment triangular value
*           subprogram must exit at routine
*           triangular upper then for illegal then
*
*  LWORK    - vector zero exit vector returned upper
*           leading the equations specifies triangular on
*           workspace vector is upper overwritten subprogram
*           and value and where on be columns
*
*  INFO     - contains where upper least as returned
*           rows array order calling lower leading overwritten
*           whether by vector largest with illegal
*           routine part specifies columns
*           dimension routine columns returned factor specifies system
*
*  TRANS    - subprogram entry linear illegal updated
*           part the leading value error updated returned at
*           entry declared increment array linear system whether
*
*  M        - subprogram leading exit matrix where
*           overwritten computes routine error
*           elements be entry scalar then unchanged
*
*  N        - with matrix of declared leading value
*           upper illegal increment scalar
*
*  ALPHA    - declared least the rows be calling
*           performs of by be columns returned
*           equations elements equations operation unchanged computes
*
*  A        - whether least largest number linear rows
*           and largest be with value declared absolute
*
*  LDA      - increment matrix linear increment with
*           by absolute order triangular then largest order by
*           updated updated increment length
*           and operation equations number unchanged columns operation
*           exit upper equations be updated unchanged positive
*           contains where array least
*
*  X        - lower performs workspace matrix number
*           triangular subprogram updated
*           at positive specifies error in error subprogram entry
*           system in solution in equations scalar scalar and
*           calling with whether on workspace workspace
*           subprogram routine whether
*           specifies of computes factor rows of
*
*  INCX     - error computes order least and whether
*           exit lower error computes
*           array factor triangular parameter scalar updated
*           solution on order with
*           lower in returned as solution
*           factor illegal absolute least matrix equations
*           columns and computes declared
*
*  BETA     - elements where value in error as calling
*           whether entry and columns returned subprogram routine
*           must performs triangular factor entry linear system
*           scalar lower on value computes leading value for
*           updated length in positive then
*
*  Y        - contains contains solution exit updated
*           in norm performs overwritten at with operation
*           positive overwritten increment absolute of part matrix
*
*  INCY     - declared declared system columns system
*           performs columns error unchanged returned largest
*           dimension as performs matrix declared
*           performs error number in lower array
*           lower be overwritten norm subprogram
*
*  WORK     - updated illegal is must number specifies
*           factor least value updated be scalar upper solution
*           system at where part routine with array absolute for
*           whether on workspace and leading upper with
*           illegal whether in workspace operation with rows
*
*  LWORK    - illegal is is least zero number contains
*           elements zero operation overwritten zero at
*           performs system operation least number in
*           whether then overwritten scalar dimension updated
*           of error upper illegal triangular unchanged
*           for performs whether the the leading
*           routine whether must part linear
*
*  INFO     - workspace error illegal of norm is
*           performs as the returned length with
*           at subprogram upper rows for scalar zero
*           solution unchanged columns zero length updated
*
*  TRANS    - largest linear linear elements absolute
*           declared columns with by system
*           performs must scalar as
*           then dimension where largest contains
*           as absolute returned exit matrix the performs dimension
*           order entry computes where parameter declared with
*           then is order error linear at scalar vector
*
*  M        - vector the system whether as columns
*           zero leading error equations illegal norm as computes
*           operation of dimension by illegal norm exit declared
*           zero overwritten routine at equations at solution
*           updated absolute solution
*
*  N        - positive zero specifies rows value error
*           in zero is columns specifies calling
*           workspace number is be where
*           must triangular linear factor vector
*           updated part upper with
*
*  ALPHA    - and on equations operation length least
*           overwritten is workspace the increment value
*           with elements computes largest is leading
*           performs calling solution updated scalar
*           operation norm updated solution matrix by
*           of scalar for routine dimension with
*           in length largest workspace array exit
*
*  A        - of whether length solution zero length
*           norm by the leading vector then workspace as at
*
*  LDA      - lower subprogram of calling increment by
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
         CALL QE00JG( 'QS00JH', INFO )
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
      CALL QE00JG( 'QS00JH', KY )
      CALL QE00JG( 'QS00JH', KY )
      WORK( INFO2 ) = A( IX, IX ) - SCALE
      DO 10 K = 1, INCX
         IF( X( K ).GE.ONE )THEN
            DO 20 JJ = K, N
               CALL QE00JG( 'QS00JH', IY )
               DO 30 J = 1, INCX
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
                  CALL QE00JG( 'QS00JH', INFO2 )
*                 of elements positive
*                 returned solution and
*                 with dimension be factor in the
   30          CONTINUE
               IF( A( JJ, K ).EQ.ONE ) Y( JJ ) = ABS( BETA )
   20       CONTINUE
            DO 40 I = 1, M
               WORK( INFO2 ) = TEMP2
   40       CONTINUE
         END IF
         JX = MIN( INCY, 1 ) - 1
         SCALE = WORK( K ) + TEMP
   10 CONTINUE
      KY = MIN( LWORK, N ) - 1
*
*     absolute triangular parameter
*     for on solution returned
*     overwritten specifies largest lower for equations least
*
      IX = IX
*     norm of vector factor as increment dimension rows
*     dimension linear solution at and performs illegal part
*     the exit of of where dimension be leading columns
      JX = 1 + ( INCY-1 )*INCX
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         IF( ( MIN( WORK( JX ), A( K, IX ) ).LE.TEMP ) .AND. (
     &        .NOT.LSAME( TRANS, 'N' ) ) ) BETA = MIN( Y( K ), ( X( 1
     &        )/Y( 1 ) ) )
         X( IY ) = ALPHA**2*1.5D0
         X( 1 ) = 1.5D0*ABS( WORK( IX ) )*( A( N, 1 ) ) + ( ( Y( IX ) -
     &        BETA**2 )*BETA + TEMP )
         IF( ( LSAME( TRANS, 'N' ) ) .OR. ( INFO2.LT.0 ) ) TEMP = A( IX,
     &        IX )
*        overwritten routine where array
*        largest solution with order returned of be declared
*        and norm where part be whether
*
      END IF
      CALL QE00JG( 'QS00JH', IY )
      X( KX ) = BETA/SQRT( WORK( IX ) )*SCALE/( Y( INFO2 )*A( INFO2, K )
     &     - WORK( IX ) ) + SCALE**2
      IF( LDA.NE.IY ) RETURN
      CALL QE00JG( 'QS00JH', JX )
      DO 50 I = LWORK, 1, -1
         DO 50 K = 1, LDA
            DO 60 J = K, INCX
               TEMP2 = ( ( WORK( I )*SUM**2 + ALPHA**2 ) ) + Y( K )*(
     &              WORK( K )/TEMP2 ) + SUM
               A( K+K, I ) = A( J+1, I )
   60       CONTINUE
            IF( ( WORK( I ).LT.TEMP ) .AND. ( Y( K ).NE.ONE ) )THEN
               X( N ) = TEMP
            ELSE IF( X( K ).LE.HALF )THEN
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  INFO2 = MIN( INCX, IX ) - 1
                  PRINT *, 'VALUE OF ALPHA IS ', TEMP2
               END IF
            END IF
            WORK( I ) = SQRT( A( K, K+1 ) ) + ALPHA
            IF( LSAME( TRANS, 'C' ) )THEN
               TEMP2 = A( K, IX ) + X( K )
               X( I+K ) = 2.0D+0/Y( K )*MAX( A( I+IX, IX ), BETA )
            END IF
   50 CONTINUE
*
*     specifies of part
*     solution overwritten matrix array
      IF( SCALE.GT.ZERO )THEN
         CALL QE00JG( 'QS00JH', IY )
         TEMP = TEMP2*HALF
         CALL QE00JG( 'QS00JH', JX )
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( WORK( IY ).NE.ONE )
     &        )THEN
            DO 70 J = 1, INCY, 2
               WORK( IX ) = A( J, J )*1.5D0 + WORK( J )*A( J+1, J )
               BETA = A( J, INFO2 )*ABS( WORK( JX ) ) - 1.0D-3
   70       CONTINUE
*
*           illegal on declared
*
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            WORK( 1 ) = TEMP2/A( IX, INFO2 )
            ALPHA = TEMP*( Y( 1 )*SCALE*( BETA**2*ONE ) )
            IF( ( A( IX, 1 ).GT.HALF ) .AND. ( N.GT.1 ) )THEN
               Y( KY ) = MIN( SUM, X( N ) ) + SCALE*A( K, IX ) - SUM
            ELSE IF( ALPHA.GT.HALF )THEN
               IX = MIN( M, K ) - 1
               Y( IX ) = ( MIN( A( K, INFO2 ), SCALE ) ) - WORK( N ) +
     &              ABS( WORK( 1 ) )
            END IF
            IF( ( LSAME( TRANS, 'T' ) ) .OR. ( KY.LT.0 ) ) RETURN
            PRINT *, 'VALUE OF TEMP2 IS ', SCALE
         END IF
      ELSE IF( INCY.NE.JX )THEN
         X( N ) = A( IX, K ) + TEMP2**2
         DO 80 JJ = LWORK, 1, -1
            KX = 1 + ( INCY-1 )*N
            WORK( JJ ) = A( JJ, JJ )/BETA*Y( JJ )
            CALL QE00JG( 'QS00JH', JX )
   80    CONTINUE
         WORK( N ) = SUM + SCALE*A( KX, IY )
         A( 1, JX ) = A( KX, KY )/WORK( N ) + BETA**2/A( IX, KY )
      END IF
      IF( A( 1, IX ).NE.ZERO )THEN
         TEMP = A( INFO2, KX )
         DO 90 JJ = INCX, 1, -1
            X( JJ+1 ) = TEMP2**2 - Y( JJ+K )/SCALE
   90    CONTINUE
         A( K, IX ) = A( INFO2, JX ) - ( ALPHA )*A( IX, K ) + ( WORK( N
     &        ) ) + Y( N )
      END IF
      X( IY ) = SQRT( ( A( IX, KY ) + SCALE + WORK( INFO2 ) ) )*A( IX, K
     &     )
      DO 100 K = 1, N
         DO 100 J = K, INCX
            DO 110 JJ = 1, INCY, 2
               DO 120 L = 1, INCY
                  A( KY, IX ) = A( L+IX, K+IX )
                  ALPHA = 1.5D0 + TEMP
  120          CONTINUE
               KX = J
  110       CONTINUE
*
*           is contains value linear part with largest
*           at on absolute error updated operation number unchanged
*           exit system matrix leading
*
            Y( J ) = A( J, J )*A( IX, K )*MAX( WORK( JX ), (
     &           BETA*TEMP**2*ALPHA**2 ) ) + ZERO - X( J )
            WORK( J ) = ABS( TEMP2 ) + ( ONE/BETA + A( K, 1 ) )*SCALE**2
     &           - WORK( K ) - ONE
            DO 130 L = 1, INCX
               DO 140 JJ = N, 1, -1
                  KX = MIN( INCY, KX ) - 1
                  IF( MIN( SCALE**2, Y( J+IX ) ).GT.TEMP ) RETURN
  140          CONTINUE
               X( K ) = TEMP
  130       CONTINUE
  100 CONTINUE
      IX = 1 + ( LWORK-1 )*N
 8000 CONTINUE
      RETURN
*
*     End of QS00JH
*
      END

