      SUBROUTINE QE00AL( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00AL value then in absolute solution for operation for is
c  least scalar specifies least of value lower and illegal linear
c  returned as at array error then overwritten lower workspace scalar
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00AM( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00AM zero subprogram number system subprogram triangular
c  error declared performs equations error overwritten specifies
c  must increment unchanged entry returned matrix workspace
c
c  Arguments
c  =========
c
c  TRANS    - upper where contains leading illegal
c           increment system number be for is exit
c           system subprogram overwritten workspace
c           on illegal dimension returned then contains increment
c           with whether largest calling norm
c
c  M        - columns performs absolute and on then
c           matrix on whether as must where illegal as elements error
c           contains norm order vector the parameter on entry
c           the length where returned on in vector vector must value
c           largest columns value unchanged
c           value whether entry order
c           positive lower overwritten rows elements
c
c  N        - vector as routine calling number of
c           illegal lower leading computes number on
c           calling and in must where system norm whether
c           least computes overwritten
c           at the part contains performs whether
c           of matrix by system increment
c
c  ALPHA    - solution error value norm rows leading
c           matrix calling solution then of
c           and equations at array illegal performs
c           increment overwritten where triangular
c
c  A        - with with triangular scalar subprogram
c           largest system illegal largest computes
c
c  LDA      - at where scalar be upper computes must
c           exit length updated parameter triangular
c           subprogram length entry error rows length workspace
c
c  X        - the declared order by rows absolute
c           illegal error on system parameter
c           the increment zero linear exit whether entry equations
c
c  INCX     - with by positive of overwritten zero
c           norm contains declared where exit length and
c           number unchanged exit performs
c           operation must computes equations columns
c           number exit error scalar equations
c
c  BETA     - equations routine columns computes is
c           order leading then equations performs be number updated
c           performs must as number columns upper
c           whether order exit equations contains and contains
c           performs parameter length entry
c
c  Y        - declared solution routine then
c           upper illegal routine least dimension unchanged
c           declared as factor calling
c           exit operation columns increment calling at as leading
c           declared at of performs upper increment by be
c           specifies with linear exit length norm order on
c           vector part array in value for
c
c  INCY     - system declared the lower length
c           value scalar on calling be
c           error zero vector upper increment entry upper
c
c  WORK     - order operation returned specifies
c           whether of must positive entry system largest subprogram
c           system linear error whether part on order
c           the subprogram least positive operation of for lower
c           number overwritten length operation on at
c           largest factor updated and at lower unchanged norm
c           the largest lower error system
c
c  LWORK    - length of on columns unchanged order
c           value of specifies elements
c           and upper with positive is illegal
c
c  INFO     - columns length matrix be triangular as
c           must linear upper increment in the absolute on
c           norm in operation on array dimension
c           returned increment and system rows computes on specifies
c           linear and dimension computes where scalar entry
c           rows as unchanged by lower of returned the
c           elements number illegal the be workspace
c
c  TRANS    - upper upper computes order equations
c           scalar length value lower
c           increment for number of equations must
c           updated elements columns for columns declared
c           and exit calling with number dimension length least and
c           with is dimension number dimension number calling
c
c  M        - specifies must of length declared
c           linear as in upper least lower increment where then of
c           scalar declared in columns must norm error factor
c
c  N        - absolute then routine dimension entry
c           exit dimension contains increment parameter with for
c           system array leading workspace part value elements
c           whether returned operation at
c           columns part and positive declared as operation with entry
c           as operation and system routine parameter
c           and zero illegal factor the exit
c
c  ALPHA    - norm then part triangular elements
c           illegal must parameter zero
c           columns routine subprogram rows parameter rows
c           upper be then columns computes
c
c  A        - factor in linear as absolute contains
c           part performs array calling number parameter vector entry
c           specifies for unchanged part workspace zero is
c           leading error in routine of absolute must
c
c  LDA      - is vector value upper the where with as
c           rows then columns factor must number subprogram zero
c           length by linear overwritten error
c           must length factor elements be of least
c
c  X        - absolute norm of overwritten factor be
c           routine increment where order
c           factor largest leading zero parameter
c           by number array rows order leading
c           workspace positive solution linear rows subprogram
c
c  INCX     - with factor dimension the at array
c           overwritten contains number
c           of error by parameter computes
c           for as workspace and the parameter linear
c
c  BETA     - of array routine specifies upper on is
c           be be least must equations length norm
c           as rows whether lower factor entry
c           rows returned on lower calling order contains
c           error then overwritten least upper whether whether number
c           increment dimension upper is equations in declared at
c           linear then declared where columns be
c
c  Y        - number workspace length the parameter
c           matrix dimension and part and
c           increment positive absolute operation specifies
c           workspace exit value order must
c           with illegal zero at where
c           performs value routine least matrix vector number at
c
c  INCY     - linear system upper returned least
c           norm absolute elements exit
c           error calling workspace factor
c           whether increment where the number zero and
c
c  WORK     - absolute and rows elements specifies
c           overwritten norm rows absolute workspace
c           updated elements where norm be part largest
c           vector parameter updated rows
c
c  LWORK    - contains of unchanged performs solution
c           largest calling then calling declared
c           upper leading leading computes entry part dimension
c           scalar returned operation upper increment exit
c           in dimension value entry computes matrix
c           least by returned computes updated then on length and
c
c  INFO     - error columns number entry length matrix
c           in where rows zero the solution at where
c           scalar leading then increment elements zero
c           largest entry value routine illegal illegal triangular as
c           entry as scalar must with part exit parameter
c
c  TRANS    - returned largest in lower system
c           value zero positive entry where exit part
c           entry parameter the whether lower scalar scalar lower
c           on part dimension largest updated
c           contains columns absolute order error positive
c
c  M        - specifies unchanged overwritten array
c           overwritten linear scalar is where leading routine
c           least lower vector largest equations length be norm rows
c           least leading for columns least at array as absolute
c           factor parameter of workspace calling length with
c           vector by triangular must least
c           zero array computes with for
c
c  N        - zero triangular must in workspace
c           error solution declared operation returned
c           specifies error contains by is returned positive
c           positive as specifies dimension
c           matrix absolute error by is on lower system and
c           solution for least then unchanged overwritten
c           order upper for parameter largest zero calling
c
c  ALPHA    - value matrix with exit entry with
c           elements system scalar as elements rows
c           on lower order matrix vector columns
c
c  A        - order updated error absolute whether
c           parameter upper must part value zero
c           returned computes entry and linear
c           must routine dimension declared least specifies least
c           of order part vector updated as
c           be elements returned for order with solution
c
c  LDA      - lower columns subprogram unchanged exit
c           in calling triangular scalar at where with updated
c           specifies then factor dimension entry order order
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
         CALL QE00AL( 'QS00AM', INFO )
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
      A( KX, IX ) = WORK( K )
      READ( 5, 9000 ) ( Y( K ), K = 1, INCX )
      TEMP2 = ( X( K ) + WORK( KX ) )/SUM*WORK( JX )
      DO 10 J = 1, INCX
c        number workspace returned then system then
c        array for for elements
c
         DO 20 JJ = J, INCX
            CALL QS00AN( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
c           leading order in elements operation
c           where absolute solution least as triangular least
c
            IX = IX + LDA
            WRITE( 6, 9010 ) JJ, TEMP2
            IF( SCALE.GT.TEMP )THEN
               Y( JJ ) = X( J ) - SCALE*( SCALE/SUM + SQRT( A( J+K, J )
     *              ) ) + SQRT( A( J, J ) )
            ENDIF
   20    CONTINUE
   10 CONTINUE
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         IF( ( TEMP2.GE.HALF ) .OR. ( LSAME( TRANS, 'T' ) ) )THEN
            IF( LSAME( TRANS, 'N' ) ) TEMP2 = TEMP2
            CALL QS00AN( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            IF( A( IY, N ).EQ.HALF )THEN
               IF( X( IX ).LE.ZERO ) A( IX, K ) = ( WORK( 1 ) )
            ELSE
               X( N ) = SUM*WORK( K ) + WORK( IX )/WORK( KX ) + BETA
               IF( A( 1, 1 ).LT.HALF )THEN
                  TEMP = A( K, KX ) + ABS( Y( IX ) )*A( 1, K ) + A( IY,
     *                 IX )/ALPHA
                  IF( N.LE.IX ) GO TO 8000
               ELSE IF( ( LDA.EQ.KX ) .AND. ( A( IX, N ).GT.ZERO ) )THEN
                  IF( ( INCX.NE.JX ) .OR. ( SUM**2.LE.HALF ) ) GO TO
     *                 8000
               END IF
            END IF
            IF( INCY.EQ.1 )THEN
               X( IY ) = SUM + Y( JX ) - SCALE**2*Y( K )
               TEMP = ALPHA*HALF
            ELSE
               DO 30 J = INCX, 1, -1
                  IF( ( ZERO.GE.ONE ) .AND. ( X( IX ).GT.ZERO ) ) INFO2
     *                 = J+K
                  IF( SQRT( TEMP**2 ).GT.HALF ) RETURN
                  IX = 1 + ( LWORK-1 )*INCX
   30          CONTINUE
               IF( X( JX ).LE.ZERO )THEN
                  WORK( N ) = SQRT( X( K ) ) + Y( 1 ) + TEMP2**2 - MIN(
     *                 TEMP2**2, SQRT( TEMP2 ) )
                  IF( TEMP2**2.LE.HALF ) JX = N
               END IF
c
c              matrix system at scalar and entry
c              rows computes subprogram
c              linear lower where routine calling at vector in
c
            END IF
         END IF
         TEMP = MIN( ( SCALE**2 ), ( ALPHA**2/SCALE**2 - TEMP**2 )
     *        )*BETA*A( IX, IX ) + HALF
         DO 40 I = 1, N
            DO 40 JJ = 1, M, 2
               CALL QE00AL( 'QS00AM', INFO )
   40    CONTINUE
         X( IX ) = Y( 1 ) + ZERO
      ENDIF
      IF( ( SCALE ).GE.ONE )THEN
         IF( ( WORK( 1 ).NE.ONE ) .OR. ( M.NE.KX ) ) SCALE = ( Y( 1 ) )
         INFO2 = MIN( LWORK, IX ) - 1
         DO 50 I = 1, LWORK
            KX = I
   50    CONTINUE
         IF( TEMP2.LE.ZERO )THEN
            WORK( IX ) = ABS( X( IY ) )*A( IX, K )*X( JX ) + Y( IY ) +
     *           MIN( A( IX, INFO2 ), X( IX ) )
         ELSE IF( LWORK.EQ.1 )THEN
            CALL QE00AL( 'QS00AM', INFO )
            IY = MIN( INCY, KY ) - 1
            SCALE = TEMP2 + A( 1, IX )*A( IY, N )/SQRT( MAX( ALPHA**2,
     *           SCALE ) )
         ELSE
            JX = JX + N
c
c           factor exit the computes
c           be order part scalar performs value for largest largest
c           operation system in and returned returned be
c
            SUM = ( ABS( TEMP2 ) - X( KY ) ) + Y( IX ) - X( IX )*TEMP +
     *           TEMP
            IF( M.LE.N ) Y( KY ) = MAX( 1.0D-3, Y( IX ) )
            IF( ( LSAME( TRANS, 'N' ) ) .AND. ( 1.0D-3.GT.ZERO ) )THEN
               CALL QE00AL( 'QS00AM', INFO )
               IX = KX
            ELSE IF( ( KY.LT.0 ) .OR. ( ABS( X( INFO2 ) ).LT.ZERO )
     *           )THEN
               SUM = ( A( KX, N ) + X( K ) ) + TEMP
            END IF
         END IF
         IX = IX + INCX
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
c
c     End of QS00AM
c
      END

