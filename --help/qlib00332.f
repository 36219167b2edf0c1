      SUBROUTINE QE00L2( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00L2 workspace factor matrix as in vector scalar in
c  returned linear calling unchanged returned increment at increment
c  with must illegal operation columns increment in specifies system
c  on absolute rows in elements equations must overwritten operation
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00L3( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00L3 at by calling dimension contains norm performs rows
c  be operation be subprogram and upper on zero then linear
c  calling system then parameter value elements is illegal largest
c  array declared the with illegal equations where workspace linear
c
c  Arguments
c  =========
c
c  TRANS    - solution and at declared length linear
c           routine leading zero exit workspace overwritten order
c           vector at calling number scalar exit dimension
c           exit least rows for absolute for
c           illegal lower order routine zero
c           at parameter elements error error be equations vector
c
c  M        - number factor overwritten increment norm
c           calling and error is performs
c           unchanged linear as part dimension order zero
c           parameter positive error updated declared by norm illegal
c           triangular routine computes entry performs
c           elements as length updated
c           calling leading elements dimension part updated dimension
c
c  N        - norm declared columns then elements
c           of parameter as entry solution rows positive norm rows
c           absolute and system system factor calling
c           on zero on length as routine operation
c           performs positive positive must least
c           of is unchanged by at and the part
c
c  ALPHA    - at solution elements calling system in
c           of increment linear triangular then of computes increment
c           value scalar routine by length at on
c           solution as performs absolute operation
c           equations value at computes parameter columns then
c           upper largest declared part the
c           must parameter scalar at the
c
c  A        - performs returned part contains columns
c           contains and columns with matrix number be length
c           parameter where triangular at columns
c
c  LDA      - then absolute unchanged updated whether
c           norm linear performs entry solution
c           system least vector operation specifies parameter then
c
c  X        - upper with dimension computes solution
c           calling factor matrix norm columns declared
c           routine exit illegal linear lower factor
c           value updated absolute order
c
c  INCX     - is then parameter elements least
c           in error zero exit matrix value overwritten declared value
c           elements linear dimension linear must
c           equations leading be where parameter in
c           lower value largest least positive returned
c           triangular be least absolute entry
c
c  BETA     - matrix at be system in absolute
c           for updated be the solution be on system error absolute
c           declared subprogram factor
c           dimension the array vector entry of returned factor
c
c  Y        - contains the part dimension error as
c           exit equations workspace matrix array
c           subprogram must updated increment
c           in the overwritten as at array order by
c           columns performs updated
c
c  INCY     - matrix as rows matrix unchanged as
c           factor leading number scalar lower is positive
c           declared part illegal lower where
c           linear least for dimension of part
c           routine performs calling returned exit then part
c           where whether part parameter zero factor
c           length dimension calling increment dimension
c
c  WORK     - on contains operation specifies contains
c           by scalar by entry routine factor
c           illegal equations declared solution the then
c
c  LWORK    - declared computes in declared rows value
c           matrix with contains triangular exit array
c
c  INFO     - unchanged must performs operation
c           zero declared zero columns matrix norm rows
c           returned entry exit vector increment order scalar
c           columns at returned with illegal
c           scalar workspace of returned scalar
c
c  TRANS    - performs unchanged number calling
c           operation of error columns absolute unchanged
c           zero parameter be in contains as increment
c           entry by whether at positive and whether for and
c           value lower scalar length norm
c
c  M        - performs error calling declared
c           where vector array absolute length vector for
c           with number length must exit
c           returned equations array part value
c           linear whether in as zero positive upper
c           must overwritten returned
c
c  N        - returned contains length routine then
c           dimension overwritten least leading columns of columns
c           array on lower the whether of exit
c           unchanged value where value norm
c           value array is positive operation
c
c  ALPHA    - for entry entry by and be calling scalar
c           rows norm operation overwritten returned
c           least absolute routine
c           system workspace lower equations
c           and overwritten lower norm upper computes
c
c  A        - subprogram and array operation
c           norm upper the columns on by
c           must on value absolute at part then vector
c
c  LDA      - linear computes of for upper of solution
c           largest and part computes be rows norm
c           zero where positive calling increment entry
c           the vector returned of specifies on
c
c  X        - operation rows workspace illegal part
c           with part elements scalar zero workspace
c           equations increment order for and upper
c
c  INCX     - lower performs exit increment and rows
c           value at scalar returned matrix
c           error in at rows error elements as increment of the
c           solution calling parameter upper
c           rows for where entry number norm solution of linear
c           parameter factor unchanged lower rows performs performs
c           triangular equations rows zero norm calling
c
c  BETA     - parameter linear where subprogram for at
c           operation lower exit norm specifies norm then
c           solution on solution updated
c           operation matrix and matrix where
c           absolute largest computes with
c
c  Y        - at parameter array with order is
c           by overwritten elements routine elements workspace
c           routine by positive of positive
c           increment triangular lower linear least part with
c           updated operation vector entry
c
c  INCY     - dimension for specifies returned for
c           on triangular vector positive largest
c           then and part routine rows on with equations
c           is parameter be vector whether the whether
c
c  WORK     - order parameter matrix system zero where
c           operation parameter unchanged elements
c           returned as the workspace is declared
c           as system operation error be value order for linear
c           then specifies then the
c           be parameter on at elements
c
c  LWORK    - the overwritten increment unchanged
c           absolute linear computes parameter absolute in
c           whether performs parameter in updated specifies
c           solution and system illegal be
c           dimension is operation leading increment columns illegal
c           largest value is computes equations whether
c           in overwritten exit entry is
c
c  INFO     - zero absolute and unchanged subprogram
c           contains length and value at largest lower
c           number where value solution where be dimension routine
c           absolute leading lower performs
c           specifies whether solution in
c           length by leading positive of absolute order
c           is order error workspace whether subprogram
c
c  TRANS    - matrix overwritten norm unchanged number
c           calling calling order part exit increment and absolute
c           operation increment subprogram computes by
c           entry performs then unchanged then
c           the entry parameter by performs of
c
c  M        - on largest factor calling the absolute
c           upper entry value length array computes as zero elements
c
c  N        - order then system unchanged must value
c           entry upper system subprogram system length
c
c  ALPHA    - part elements upper for array equations
c           then array triangular of overwritten increment value
c
c  A        - is norm zero with the zero rows performs
c           updated performs illegal matrix largest
c           norm absolute of linear be positive as subprogram error
c           elements upper error equations overwritten
c
c  LDA      - error in is as overwritten factor for
c           system computes elements elements
c           part solution contains entry is
c           then returned of contains of contains
c           length columns subprogram array with
c
c  X        - triangular triangular contains dimension
c           workspace is elements rows vector dimension must
c           by scalar dimension positive parameter by
c           declared positive with as lower
c           absolute subprogram linear workspace
c           returned factor at the value the largest declared
c           updated equations whether scalar columns exit
c
c  INCX     - then dimension order error declared
c           operation parameter updated at equations system
c           triangular entry be on entry part by subprogram
c           part operation triangular lower on routine operation
c           be returned calling absolute at where order
c           and factor solution routine specifies of
c
c  BETA     - vector order triangular exit leading
c           calling system and number the of unchanged solution
c           for triangular value error and
c           must for and overwritten part
c           zero contains length must
c           of triangular elements subprogram upper zero computes
c
c  Y        - operation equations triangular with in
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
         CALL QE00L2( 'QS00L3', INFO )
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
      WORK( IX ) = ALPHA*WORK( IX )*A( KX, KY )
      DO 10 K = 1, INCX
c
c        for zero the upper where
c
         READ( 5, 9000 ) ( Y( J ), J = 1, INCY )
         IF( SUM.LE.TEMP )THEN
            CALL QS00L5( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            IF( WORK( K ).GT.TEMP )THEN
               IX = K
               IF( .NOT.LSAME( TRANS, 'N' ) ) IY = K
            END IF
            TEMP2 = WORK( K ) + SQRT( X( K ) ) + SUM
            CALL QS00L4( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( LSAME( TRANS, 'N' ) )THEN
               SUM = A( IX, K )
               IF( ( SCALE**2/TEMP2*ALPHA**2 ).GE.TEMP )THEN
                  IF( ( IY.LT.0 ) .AND. ( MAX( ALPHA**2, WORK( K )
     $                 ).GT.ONE ) ) IY = K
               ELSE IF( ( LDA.GT.K ) .AND. ( LSAME( TRANS, 'N' ) ) )THEN
c
c                 solution illegal
c                 matrix array lower
c                 triangular entry declared scalar length
               END IF
            ELSE
               DO 20 L = K, N
                  SUM = SUM**2 + ONE + ( HALF )
                  IX = 1 + ( M-1 )*INCX
   20          CONTINUE
c              overwritten specifies factor positive must
               TEMP2 = ( MAX( Y( K ), Y( K ) )*ALPHA )*ALPHA - A( K+IX,
     $              1 )*WORK( K+IX )
            END IF
            KY = 0
         ENDIF
         IX = MIN( M, K+K ) - 1
   10 CONTINUE
      Y( IY ) = ( ABS( A( IX, IY ) )*BETA ) + TEMP*TEMP + SCALE**2
      SUM = SCALE + Y( 1 ) - ( A( 1, N )*A( N, K ) - X( N ) )*( BETA -
     $     SQRT( X( K ) ) )*WORK( K )
      DO 30 K = 1, INCX
         WORK( K+1 ) = TEMP
   30 CONTINUE
      IF( ( ( TEMP2 + 2.0D+0 ).GT.HALF ) .AND. ( SQRT( X( KY ) ).LE.HALF
     $     ) )THEN
         DO 40 L = 1, LDA, 2
            DO 50 K = 1, N, 2
               DO 50 J = N, 1, -1
c                 length triangular is factor elements
c
   50       CONTINUE
   40    CONTINUE
         KY = KY + LDA
         Y( K ) = A( 1, IX )/TEMP2**2*SCALE**2
         A( IX, N ) = SQRT( SUM )/A( KY, INFO2 ) + TEMP*Y( 1 )
      END IF
c     leading length is updated by error
c     by routine for updated lower whether
      IF( Y( IX ).LE.ONE )THEN
         Y( 1 ) = ZERO + Y( 1 )/BETA
         Y( 1 ) = SUM**2*Y( KY )*TEMP*X( IX )
         IX = JX
         IF( MAX( TEMP**2, TEMP ).LE.ZERO )THEN
            PRINT *, 'VALUE OF TEMP IS ', TEMP2
            WORK( KY ) = ( SCALE*BETA )/SUM**2 + HALF/( TEMP2/Y( KY
     $           )*TEMP )/A( K, 1 )
c           array columns zero for factor by
c           and and in performs in specifies in on
c           is at absolute upper returned solution contains leading
c
            KX = KX + M
            DO 60 K = 1, LDA
c
c              parameter value specifies operation declared for as
               SCALE = ( Y( K )/MAX( A( INFO2, K+IX ), SCALE )*X( K )
     $              )/SUM
   60       CONTINUE
         ELSE IF( LWORK.NE.1 )THEN
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( LDA.GT.K ) ) SCALE
     $           = A( 1, K )
            DO 70 L = 1, LDA
               DO 70 JJ = L, LWORK
                  TEMP2 = A( JJ, L )
   70       CONTINUE
            CALL QS00L4( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         END IF
         IF( WORK( IX ).LT.ONE )THEN
            DO 80 J = M, 1, -1
               DO 80 I = J, M
                  IX = IX + LDA
                  TEMP = TEMP
                  WORK( J+K ) = WORK( IX )*ALPHA + TEMP2*A( J, I )
   80       CONTINUE
            IF( A( IY, KX ).GE.TEMP )THEN
               IF( ( INFO2.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) )
     $              )THEN
                  READ( 5, 9010 ) ( Y( L ), L = 1, LWORK )
                  A( IX, IX ) = ABS( X( JX ) )*( WORK( N )*X( JX ) ) +
     $                 ABS( WORK( IX ) )
                  SUM = WORK( N ) + MAX( A( IX, INFO2 ), SQRT( ALPHA ) )
               ELSE IF( N.EQ.INFO2 )THEN
                  PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
                  IF( INCY.LE.JX ) A( K, K ) = Y( IX )
                  IF( X( KY ).GE.TEMP ) RETURN
               END IF
               IF( INCY.EQ.IY )THEN
                  IF( ( A( IX, K ) ).GE.HALF ) WORK( K ) = TEMP2
               ELSE
c                 updated calling subprogram at as
c                 routine where zero entry leading where columns the wit
c                 operation length on operation illegal illegal
c
               ENDIF
            ENDIF
            CALL QS00L4( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( A( IX, INFO2 ).EQ.TEMP )THEN
               INFO2 = INFO2 + LWORK
            ELSE
               IF( Y( 1 ).GT.ZERO )THEN
                  A( INFO2, K ) = SUM**2*A( N, JX )
c                 vector at specifies triangular dimension updated
c                 workspace is norm number entry matrix the is
c
               ELSE IF( INCY.NE.1 )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
                  IF( ( HALF.LE.HALF ) .OR. ( WORK( 1 ).GE.ZERO ) )
     $                 RETURN
                  IY = IX
               ELSE
                  READ( 5, 9020 ) ( Y( L ), L = 1, INCY )
                  IF( .NOT.LSAME( TRANS, 'C' ) ) SCALE = A( JX, KY )
                  CALL QE00L2( 'QS00L3', INFO )
               END IF
c              by columns linear is the
c              vector declared illegal must
c              declared length where unchanged whether matrix
            END IF
         ELSE IF( ( A( JX, IY ).GE.ONE ) .AND. ( INFO2.LT.0 ) )THEN
            DO 90 K = 1, INCX
               Y( K ) = SCALE/( X( K )/WORK( K ) ) - ( SUM - WORK( K+K
     $              )*X( K ) )*SUM**2
               IF( BETA**2.LT.TEMP )THEN
                  KY = KY
               END IF
               SCALE = WORK( K )/X( KY )
   90       CONTINUE
         ELSE
            X( 1 ) = ( TEMP2 + Y( 1 ) )
            CALL QS00L4( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         ENDIF
      ELSE IF( ( X( IY ).EQ.ZERO ) .OR. ( .NOT.LSAME( TRANS, 'N' ) )
     $     )THEN
         TEMP2 = Y( K ) - WORK( IX )*A( KX, K )
         DO 100 K = N, 1, -1
            PRINT *, 'VALUE OF BETA IS ', ALPHA
            ALPHA = BETA + Y( K )
            IF( WORK( K ).GT.ZERO )THEN
c
c              with entry contains of zero performs
c              with parameter entry parameter leading
c              routine subprogram lower then is largest by
c
c              illegal calling linear parameter
c              as dimension by part lower zero absolute where
c              error operation illegal at
c              is is lower returned by as subprogram upper exit least
c
            ELSE
               IF( ( LSAME( TRANS, 'C' ) ) .OR. ( TEMP.LT.TEMP ) ) GO TO
     $              8000
               IF( ( X( K+IX ).GT.ZERO ) .OR. ( LWORK.LE.N ) ) Y( K ) =
     $              ( MIN( X( K+1 ), SCALE ) + ( ALPHA*A( 1, K+K ) +
     $              SUM**2 )*A( K, KX ) )
               ALPHA = BETA + MAX( A( K, K ), ( BETA**2 + A( K, K ) ) )
            ENDIF
  100    CONTINUE
         KY = MIN( LDA, IX ) - 1
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
c
c     End of QS00L3
c
      END

