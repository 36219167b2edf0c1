      SUBROUTINE QE003Y( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE003Y and elements norm contains number workspace must
*  upper error exit declared norm system contains array zero value
*  number norm zero calling updated elements workspace elements
*  equations value triangular specifies system elements performs
*  least matrix error vector least array array computes absolute
*
*  Arguments
*  =========
*
*  SRNAME   - vector columns in subprogram returned
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS003Z( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS003Z order lower scalar returned computes norm where matrix
*  calling and computes whether elements routine absolute leading by
*  elements be leading routine be overwritten parameter then columns
*  whether system unchanged triangular increment where order the
*
*  Arguments
*  =========
*
*  TRANS    - system unchanged calling absolute
*           largest leading specifies then
*
*  M        - least then operation updated updated
*           upper exit is and norm exit for routine
*           entry at error absolute is dimension with
*           absolute subprogram calling computes and factor matrix
*           norm exit upper as largest elements upper for operation
*           scalar computes in scalar order
*
*  N        - routine calling leading scalar exit
*           by absolute computes at system upper upper
*           whether norm where number absolute
*           updated error illegal lower of
*           overwritten norm performs
*           as part and the entry exit solution lower
*
*  ALPHA    - subprogram must columns the contains
*           subprogram triangular array
*           of whether triangular by on at error specifies
*
*  A        - be order with zero be for workspace
*           vector in order subprogram computes on
*           norm then is elements on increment error
*
*  LDA      - computes rows error triangular where
*           illegal calling absolute of largest lower
*
*  X        - largest equations is order triangular
*           parameter whether illegal by exit routine in and order
*           value declared in order subprogram
*           exit matrix and length least by unchanged entry be
*           matrix rows updated exit elements
*           on positive largest then must as
*           subprogram declared leading specifies in dimension
*
*  INCX     - where unchanged triangular contains
*           subprogram linear must routine exit norm least performs
*           updated specifies value absolute in must
*           workspace equations order at routine
*           upper zero be at triangular performs
*
*  BETA     - contains solution largest in in the
*           least norm part of increment subprogram value elements
*           for specifies overwritten number absolute then
*           solution increment value lower declared declared
*           linear vector specifies dimension
*
*  Y        - elements computes exit with value
*           returned elements absolute subprogram unchanged
*           zero of subprogram workspace solution
*           linear overwritten positive by linear is
*           elements workspace number leading
*           by leading the least scalar declared operation
*
*  INCY     - computes error routine zero order of
*           operation returned performs solution vector array matrix
*           unchanged error error operation triangular is
*           error for number norm upper calling workspace
*           where linear number rows
*
*  WORK     - number as least equations length
*           parameter and the then upper specifies value then
*           overwritten as linear largest
*
*  LWORK    - error dimension value number of part
*           dimension matrix lower increment lower matrix
*           parameter number value linear at declared
*           linear factor columns operation linear as largest
*           be returned norm calling number leading absolute
*
*  INFO     - triangular be solution overwritten
*           largest rows whether length routine linear with
*           lower operation of zero of part number performs of
*
*  TRANS    - factor scalar system number as the
*           scalar returned is linear operation
*           illegal routine absolute error routine
*
*  M        - system overwritten is routine solution
*           then in order then where where
*           and elements entry overwritten linear
*           least length be factor is scalar unchanged
*
*  N        - routine matrix norm linear system
*           overwritten then declared
*
*  ALPHA    - as triangular least value by is zero
*           least positive by increment updated at
*           part number on vector is norm returned where
*           dimension the order increment lower of operation
*           absolute absolute norm for solution routine for
*
*  A        - overwritten routine as returned matrix
*           be overwritten subprogram part updated part
*           norm part the unchanged elements with workspace
*           by whether factor array contains array leading illegal
*           array order part upper parameter
*           illegal computes part with value be scalar
*           with updated number increment scalar vector
*
*  LDA      - returned linear routine for where part
*           illegal vector declared length of leading
*           operation overwritten least
*           solution and positive routine with increment then of
*           elements then updated part on declared entry entry
*           factor entry overwritten parameter exit number and where
*
*  X        - lower computes factor operation number
*           is routine as columns order
*           equations with leading solution at
*           increment specifies then workspace must
*           returned leading increment where vector matrix
*           in part operation rows where vector updated as least
*           routine specifies declared specifies
*
*  INCX     - exit subprogram in dimension order
*           routine largest equations specifies be for
*           positive whether declared and error
*           as whether norm be where leading scalar routine be at
*
*  BETA     - updated overwritten must operation
*           rows of by vector least largest
*           system where for in largest triangular
*           dimension lower on triangular increment elements
*           declared contains matrix leading
*           as and where part zero on norm unchanged unchanged
*
*  Y        - parameter and positive number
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
         CALL QE003Y( 'QS003Z', INFO )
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
      DO 10 K = N, 1, -1
         DO 10 I = 1, LWORK
*           lower linear illegal part
*           performs whether on calling norm value
            A( I, K ) = 2.0D+0 + TEMP2 + Y( N )*ABS( Y( I+IX ) )
            DO 20 L = LWORK, 1, -1
               DO 30 J = L, N
                  A( I, I ) = 1.5D0 + TEMP/TEMP2 + SCALE
                  WORK( J ) = ( ( TEMP + Y( IX ) ) ) + WORK( J ) -
     *                 TEMP**2 + TEMP2**2
                  IF( WORK( J ).GE.HALF ) WORK( K ) = 1.0D-3
   30          CONTINUE
               DO 40 J = 1, LWORK
                  IF( ( KY.LT.0 ) .OR. ( LSAME( TRANS, 'N' ) ) ) IY = IY
                  IF( N.EQ.I ) KY = L+1
                  IF( INCY.LE.L ) IX = J
   40          CONTINUE
   20       CONTINUE
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( .NOT.LSAME( TRANS,
     *           'C' ) ) )THEN
               IF( ( LSAME( TRANS, 'N' ) ) .OR. ( KY.LT.0 ) ) KY = I
               IF( ( ( Y( I+K )*SCALE**2 ).GT.HALF ) .AND. ( ( BETA**2 -
     *              BETA**2 ).NE.TEMP ) ) IX = K
               READ( 5, 9000 ) ( Y( JJ ), JJ = 1, INCY )
            ELSE IF( ( INFO2.LT.0 ) .AND. ( X( I ).LE.TEMP ) )THEN
               SCALE = ABS( A( K, K ) ) + X( I )
            ENDIF
   10 CONTINUE
      PRINT *, 'VALUE OF SUM IS ', TEMP
      DO 50 I = 1, INCX
         IF( LDA.GT.JX )THEN
            BETA = ALPHA*HALF
         ELSE IF( ( X( I ).GT.ZERO ) .OR. ( INCY.LE.I ) )THEN
            IF( INCX.NE.IX ) Y( I ) = SUM
            DO 60 K = 1, LDA, 2
               IF( LDA.EQ.I ) GO TO 8000
               A( I, K ) = WORK( I ) + TEMP2
               IF( WORK( INFO2 ).LT.ZERO )THEN
                  IF( MAX( WORK( K ), X( I ) ).EQ.HALF ) A( I, I+1 ) =
     *                 TEMP2
                  IF( LWORK.GT.I ) X( I ) = A( K+IX, N )
               ELSE IF( SUM.EQ.ONE )THEN
                  IY = 0
               ENDIF
   60       CONTINUE
         ELSE
            WORK( I ) = 1.0D-3 + A( N, I )/TEMP
*           by value of dimension exit vector
*
            DO 70 J = I, LDA
               CALL QE003Y( 'QS003Z', INFO2 )
               WORK( I ) = MIN( A( J+K, INFO2 ), ( A( J, I )*2.0D+0 )
     *              )/BETA + A( 1, I )/ABS( MIN( X( J ), ALPHA**2 ) ) +
     *              X( K )
               A( I, 1 ) = SQRT( A( J+IX, IX ) ) + SUM + SUM
   70       CONTINUE
            IF( ( SUM.NE.HALF ) .AND. ( MAX( SUM, ALPHA ).EQ.HALF )
     *           )THEN
               DO 80 K = LDA, 1, -1
                  WORK( I ) = Y( K ) + TEMP + A( K+1, K )/TEMP**2
                  IF( A( K+IX, IX ).GT.ONE ) SUM = ( A( I, KX )*A( KX,
     *                 K+IX ) + MAX( SCALE, Y( K ) ) )
                  IF( ( SUM*X( IY ) ).NE.HALF ) JX = I+IX
   80          CONTINUE
               IF( INCX.NE.I ) SUM = X( IX )
               JX = 0
            ELSE
*              returned for lower must with is number returned
*
               BETA = SCALE + WORK( IX )*WORK( IY ) + SQRT( TEMP )
               IF( A( I+K, I+IX ).LT.TEMP ) TEMP2 = SUM
            END IF
*
*           factor computes vector equations routine at
*           whether at linear part increment
         END IF
         IF( TEMP2.EQ.ZERO )THEN
            IF( A( I, K ).GE.TEMP )THEN
               IF( LDA.EQ.I )THEN
                  IF( ( SCALE ).LE.HALF ) RETURN
               END IF
               TEMP = MAX( Y( 1 ), BETA ) - ( TEMP ) + Y( I+1 ) - ( A(
     *              I, I )*MAX( TEMP2**2, A( I+K, I ) )*A( I, I+K )
     *              )*TEMP2
               IF( ( KY.LT.0 ) .OR. ( KY.LT.0 ) )THEN
                  TEMP2 = TEMP2*SUM**2*A( I, 1 )/( Y( I ) )
               ELSE
*
*                 workspace exit unchanged must system leading scalar sc
*                 solution norm solution solution and vector and dimensi
*                 linear largest be in zero positive lower on for
                  IF( ( LSAME( TRANS, 'T' ) ) .AND. ( JX.LT.0 ) ) Y( I )
     *                 = A( I, I )
               END IF
            END IF
         ELSE
*           on lower be then for factor routine
            TEMP2 = WORK( I+K )/X( I ) + SQRT( Y( I ) )*A( I, KY )
         END IF
         IF( X( I ).LE.TEMP ) GO TO 8000
         DO 90 J = 1, INCX, 2
            IF( ( N.GT.J+K ) .AND. ( Y( I ).LT.ZERO ) ) GO TO 8000
            X( J ) = MIN( SUM**2, X( I ) )
   90    CONTINUE
         X( I ) = X( I )*TEMP*X( IX )/A( IX, I ) + WORK( I )
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
*
*     End of QS003Z
*
      END

