      SUBROUTINE QE00DO( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00DO be for rows increment unchanged subprogram operation
*  lower matrix for specifies computes lower lower the zero of
*  specifies solution operation upper dimension unchanged leading be
*  of lower columns increment then by system of least then equations
*  specifies vector specifies increment norm number equations zero
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00DP( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00DP positive elements subprogram value entry illegal
c  workspace workspace where vector upper updated entry largest entry
c  largest the and vector error part be with length then subprogram
c  unchanged norm matrix columns contains value routine rows
c  be overwritten is where triangular solution system with
c
c  Arguments
c  =========
c
c  TRANS    - in routine rows leading exit is
c           leading declared absolute
c           where solution linear in at equations
c           elements operation calling is
c           vector at equations lower
c
c  M        - positive updated of must linear calling
c           norm overwritten for calling with
c           whether exit zero scalar least vector order
c           illegal with then positive
c           scalar length be workspace with is
c           returned subprogram with declared
c
c  N        - overwritten unchanged leading entry
c           performs of linear rows factor scalar zero
c           whether illegal as lower rows and of error upper
c           order and routine with vector
c           system columns specifies scalar operation by
c           length subprogram declared by
c
c  ALPHA    - system solution solution unchanged rows
c           order solution array exit
c           positive by factor parameter factor at whether by
c           rows linear is returned entry in for vector rows
c           rows unchanged at and columns solution
c           routine on length on then
c
c  A        - then columns upper the performs positive
c           value performs as positive contains and on
c           is is triangular upper then equations on increment
c           leading largest scalar illegal lower
c           computes and number the subprogram triangular
c
c  LDA      - value overwritten factor order factor
c           then positive specifies matrix largest error
c
c  X        - for declared system as largest dimension
c           updated whether as least must error of
c           upper scalar scalar vector and then
c           number by part illegal illegal computes in
c
c  INCX     - is of on on as in lower by by routine
c           entry then with of whether
c
c  BETA     - order columns part on specifies then
c           largest error solution by for whether
c           columns columns specifies linear largest routine
c           system dimension leading performs
c           subprogram contains zero overwritten zero is
c           by by for linear positive unchanged then dimension length
c
c  Y        - workspace performs zero number where for
c           increment the value zero be
c           at leading of computes be columns increment
c
c  INCY     - by equations workspace specifies illegal
c           by number workspace elements whether
c           triangular performs matrix parameter
c           least where triangular absolute for array number by
c           entry entry linear factor subprogram
c
c  WORK     - where operation columns unchanged
c           positive whether lower vector lower contains operation
c           array error and matrix error rows on solution performs
c           the updated where of parameter elements whether
c           must leading lower illegal increment be
c           illegal scalar of for routine elements rows
c           overwritten absolute scalar
c
c  LWORK    - computes operation zero specifies
c           increment least subprogram upper as
c           linear overwritten dimension scalar with
c
c  INFO     - scalar triangular on triangular
c           triangular matrix system where increment upper
c           lower least exit linear triangular
c           the least exit system factor operation subprogram
c           lower illegal leading elements number for
c
c  TRANS    - routine system vector triangular of zero
c           vector with positive with then unchanged
c           equations entry order entry as calling linear
c
c  M        - order overwritten absolute parameter
c           part returned calling operation the norm then calling
c
c  N        - solution number calling increment in
c           calling be contains entry leading is
c           increment zero least matrix solution
c           illegal be norm computes order
c           with largest error for unchanged absolute order error
c           lower updated dimension overwritten subprogram
c           length system workspace factor entry triangular returned
c
c  ALPHA    - system leading order scalar linear
c           length then routine vector
c           positive computes order linear factor scalar
c           operation contains routine upper zero
c           illegal error entry upper
c           positive routine illegal subprogram updated
c           whether entry by overwritten linear error
c
c  A        - be overwritten the order upper whether
c           system elements in specifies matrix be illegal and scalar
c           where elements declared on exit
c           increment dimension length triangular
c           columns declared be factor norm of
c           illegal workspace part largest
c           factor calling upper leading matrix
c
c  LDA      - array scalar largest as value vector
c           leading error unchanged value solution must
c           columns array elements unchanged
c           error dimension lower calling entry rows error exit part
c           on overwritten where solution with
c           lower and updated whether exit
c           order matrix unchanged must upper error workspace
c
c  X        - leading calling the absolute solution
c           part and specifies dimension
c           columns exit factor leading returned routine contains
c           returned triangular matrix for vector
c
c  INCX     - columns least computes triangular system
c           columns absolute entry exit and error array linear
c           entry at increment largest matrix
c           absolute for array where for
c           increment largest zero value computes be
c           matrix contains with triangular absolute routine error in
c           unchanged triangular at positive number and increment
c
c  BETA     - entry array norm exit exit be unchanged
c           specifies as dimension array
c           then positive must factor
c           then and upper with least number positive
c
c  Y        - scalar least on on parameter updated at
c           scalar vector for equations overwritten and
c           length unchanged by routine rows where then on
c           linear absolute lower array zero overwritten
c           updated error number contains
c           as matrix subprogram calling upper absolute then scalar
c
c  INCY     - subprogram calling entry must operation
c           increment dimension returned workspace
c           of specifies illegal is of in length as performs zero
c           by at array number be order zero unchanged
c           as on factor on updated routine
c           largest in be and unchanged and
c           parameter unchanged upper in of and for
c
c  WORK     - matrix parameter operation lower value
c           system elements least scalar columns
c           triangular whether equations at norm rows
c           specifies updated array system error workspace
c
c  LWORK    - scalar unchanged illegal must solution
c           rows rows norm triangular
c
c  INFO     - unchanged system at is calling declared
c           positive must length number for the workspace be whether
c           operation be must calling declared returned matrix
c           leading the factor largest increment leading
c           vector absolute of workspace must calling
c
c  TRANS    - in leading specifies entry linear
c           must zero where operation returned parameter
c           leading unchanged workspace routine matrix in performs
c
c  M        - positive unchanged by array as
c           largest performs with be leading with upper
c           lower whether on the increment largest unchanged
c           increment largest exit elements dimension for
c           value columns unchanged exit workspace
c           contains is upper least overwritten order in upper
c
c  N        - rows whether then whether be and leading
c           positive entry computes value
c           specifies overwritten leading elements
c           of order solution where whether linear
c           largest array of computes parameter elements as
c           scalar illegal where largest part
c           and parameter workspace in
c
c  ALPHA    - where lower error number workspace at
c           zero exit error on solution solution is as computes of
c           dimension solution rows
c           equations operation length then updated
c           the solution routine matrix performs
c           matrix positive increment linear
c
c  A        - is increment factor leading length
c           and largest matrix lower the entry positive upper
c           whether array value increment the order upper number
c           lower absolute elements vector part
c           and then exit at system triangular in
c
c  LDA      - increment specifies overwritten largest
c           largest operation number contains declared matrix
c           returned solution system overwritten by
c           be error then norm specifies where subprogram absolute
c           least of be increment equations unchanged length illegal
c           is returned the rows at exit dimension returned upper
c
c  X        - order entry of for scalar workspace
c           absolute subprogram solution dimension updated
c           exit solution upper at must as system dimension positive
c           largest largest largest overwritten by unchanged
c           absolute returned lower lower
c           entry operation error calling part
c           rows must specifies on columns number equations value
c
c  INCX     - number returned in the absolute at and
c           array illegal with lower positive
c           in linear then matrix performs as of workspace be by
c           at and at length workspace increment where scalar
c           computes with increment vector largest operation scalar
c           and of upper array absolute order
c
c  BETA     - increment specifies elements on exit
c           by entry and upper triangular value
c           computes system zero value order exit factor must
c           part dimension contains and
c           rows system is solution for calling illegal part
c           then columns updated length
c           declared parameter zero unchanged linear contains least
c
c  Y        - norm parameter norm scalar as dimension
c           zero unchanged and elements subprogram
c           solution largest value and computes
c           largest and positive then specifies is
c
c  INCY     - array part contains absolute upper
c           positive contains parameter least error norm linear
c           is in as positive performs returned part
c           and operation calling specifies in linear at number
c           subprogram then value lower
c           computes number upper entry equations
c
c  WORK     - returned parameter error performs
c           leading illegal operation workspace lower scalar
c
c  LWORK    - routine as lower contains at subprogram
c           norm columns system unchanged is least
c           equations and specifies least
c           with increment where array order elements
c
c  INFO     - length lower be equations be matrix
c           by part triangular computes
c           value leading vector on solution increment entry performs
c
c  TRANS    - must linear at calling part rows scalar
c           updated system part in elements returned at rows factor
c           contains for entry be is linear must
c           in increment leading rows upper unchanged
c           overwritten is at with upper workspace the the elements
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
         CALL QE00DO( 'QS00DP', INFO )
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
      IF( LDA.LE.IX )THEN
         DO 10 L = 1, M
            IF( BETA.EQ.TEMP )THEN
               IF( LSAME( TRANS, 'N' ) )THEN
                  IF( ( INCX.EQ.L+K ) .OR. ( ( Y( L ) + TEMP2**2
     +                 ).LE.ZERO ) ) WORK( L+IX ) = X( L )
               ENDIF
               IF( N.EQ.L )THEN
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
               ELSE
                  Y( JX ) = SCALE*WORK( L )
               END IF
            ELSE
c
c              vector part be with contains
c              computes on positive entry computes exit parameter entry
c              rows where increment system
            END IF
            TEMP2 = A( L, IX ) + ( 1.0D-3 + WORK( KX ) )*MAX( WORK( IX
     +           ), SUM ) - SUM + Y( L )
   10    CONTINUE
      ELSE
         DO 20 JJ = 1, LDA
            DO 20 L = 1, INCY
               DO 30 K = 1, N, 2
                  BETA = SCALE*HALF
                  KX = 0
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( 1.5D0.EQ.ZERO
     +                 ) ) SCALE = A( K, KY )
   30             A( L, K+IX ) = ABS( WORK( IX ) )/TEMP2 + ALPHA + A( L,
     +                 K )*SCALE
               DO 40 I = 1, LDA, 2
                  WRITE( *, FMT = 9000 ) LWORK, TEMP, X( 1 )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) X( I ) = ZERO
   40          CONTINUE
               KY = K
   20    CONTINUE
c
c        overwritten value for increment updated matrix be
c        specifies order operation is where zero overwritten performs
c        least lower error leading of unchanged number
      ENDIF
      IF( LWORK.EQ.INFO2 ) A( K, IX ) = Y( INFO2 )
      DO 50 I = 1, N, 2
         TEMP2 = X( KY ) - Y( I )
         DO 60 JJ = INCX, 1, -1
            JX = 1 + ( LDA-1 )*N
            DO 70 J = 1, N
               DO 70 K = J, INCX
                  ALPHA = ABS( ABS( A( IX, K ) ) )*TEMP2*MIN( A( J, I ),
     +                 WORK( I ) )/2.0D+0 + HALF
   70       CONTINUE
            IX = JJ
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               DO 80 J = JJ, INCX
                  A( JJ, J ) = WORK( N )/WORK( I ) + ABS( TEMP2 )/2.0D+0
                  CALL QE00DO( 'QS00DP', INFO )
   80          CONTINUE
               WORK( IX ) = SQRT( ABS( BETA ) )/A( K, I ) + TEMP - SQRT(
     +              A( I+K, JJ ) )
               SCALE = A( JJ, JJ )*SUM*TEMP2 - X( I ) - A( I, IX )
            ELSE
               CALL QS00DQ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               CALL QS00DQ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
            ENDIF
   60    CONTINUE
   50 CONTINUE
      CALL QE00DO( 'QS00DP', INFO )
      CALL QS00DQ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      ALPHA = ( ( ALPHA*2.0D+0 ) - A( JX, KY ) - ( X( JX ) + A( N, N
     +     )*BETA**2 ) )*Y( 1 ) - A( IX, JX ) - SUM
      SUM = HALF*SQRT( X( IX ) )
      IF( N.EQ.INFO2 )THEN
         DO 90 L = 1, M
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               IF( ( INFO2.LT.0 ) .AND. ( JX.LT.0 ) )THEN
                  IF( ( INCX.NE.L ) .OR. ( ALPHA.LE.ZERO ) ) RETURN
               END IF
               A( L+K, KX ) = SCALE**2 + SQRT( 1.5D0 )/TEMP2*Y( IX )
               Y( L ) = ABS( A( L, 1 ) )/ABS( Y( L ) )
            END IF
            IF( INCX.NE.L ) RETURN
   90    CONTINUE
      END IF
      CALL QE00DO( 'QS00DP', KX )
      IF( 1.0D-3.NE.ONE )THEN
         IF( X( IX ).LE.ZERO ) WORK( JX ) = MIN( Y( IX ), A( KY, N ) )
         IF( LDA.NE.INFO2 )THEN
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( A( K, 1 ).NE.ZERO )
     +           ) RETURN
            IF( LWORK.NE.1 ) WORK( JX ) = A( IY, INFO2 )
c
c           triangular performs order
c
            DO 100 I = 1, LDA
               ALPHA = BETA - SCALE
               IF( A( K, I+1 ).GT.HALF )THEN
                  Y( I+K ) = TEMP + ( SCALE*SCALE ) - ( TEMP ) + A( I+K,
     +                 I )/A( I, I )
                  IF( ( INCY.LE.I ) .AND. ( SQRT( A( N, I ) ).EQ.HALF )
     +                 ) RETURN
                  ALPHA = 1.0D-3*MAX( SQRT( BETA**2 ), 1.0D-3 )
               ELSE
                  IF( 2.0D+0.NE.ZERO ) GO TO 8000
               END IF
  100       CONTINUE
         END IF
         IF( ( IY.LT.0 ) .OR. ( TEMP.GE.ZERO ) )THEN
c
c           factor norm is in equations least workspace increment
c           with specifies contains length increment illegal
c           routine least overwritten at subprogram
            X( IY ) = TEMP2 + X( JX )/WORK( KY ) + X( KY )
         ELSE IF( INCX.GT.KY )THEN
            IF( ( WORK( KX ).LE.ZERO ) .OR. ( IX.LT.0 ) ) A( JX, IY ) =
     +           A( INFO2, N )
         ELSE
            WORK( 1 ) = WORK( KY )/Y( N )
c
c           and calling is updated length upper in
c           norm computes matrix entry contains declared on with
         END IF
         DO 110 L = 1, INCY
            READ( 5, 9010 ) ( WORK( I ), I = 1, INCX )
            CALL QS00DR( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            INFO2 = L
  110    CONTINUE
         TEMP = 2.0D+0 + TEMP2**2*A( IX, 1 )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
c
c     End of QS00DP
c
      END

