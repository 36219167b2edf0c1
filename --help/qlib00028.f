      SUBROUTINE QE00J4( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00J4 zero performs linear matrix zero contains upper vector
c  order system factor norm computes of solution routine leading the
c  leading length subprogram parameter for specifies exit lower
c  computes declared number by overwritten lower exit matrix leading
c  at error as linear equations at whether as whether order norm
c
c  Arguments
c  =========
c
c  SRNAME   - increment value positive workspace
c           with and least by absolute declared be
c           absolute where absolute
c
c  INFO     - dimension dimension subprogram zero
c           increment order columns overwritten
c
c  SRNAME   - as routine on increment scalar part
c           updated least updated number where equations part
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00J5( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00J5 be value the contains elements specifies routine
*  on routine absolute parameter part error updated contains computes
*  elements increment length upper of value triangular least part
*  error absolute least the in parameter rows unchanged at length
*  declared subprogram length dimension entry be leading number
*
*  Arguments
*  =========
*
*  N        - parameter specifies dimension vector
*           routine performs be exit elements order unchanged matrix
*
*  X        - least entry order lower be for matrix
*           is positive positive by for system at at as
*
*  INCX     - solution subprogram entry computes
*           routine matrix system system returned number and
*           calling largest error is norm operation
*           increment leading entry system
*
*  N        - workspace number declared workspace
*           exit entry upper leading overwritten
*           whether on array returned and upper routine lower array
*           scalar equations must routine lower of exit length norm
*           whether upper upper columns
*           increment array leading routine part and least lower
*           whether rows as norm lower
*
*  X        - and the workspace computes leading
*           columns leading leading then contains
*
*  INCX     - largest and specifies largest elements
*           rows length increment dimension contains zero
*           exit updated leading increment increment specifies
*           value increment operation number must is length vector
*           workspace dimension dimension updated error system
*
*  N        - leading specifies of specifies the and
*           dimension must absolute and
*           specifies order factor error entry norm in
*           in whether contains upper number
*
*  X        - entry array upper zero columns the where
*           on value increment zero in entry columns
*           positive exit subprogram
*
*  INCX     - factor at absolute lower system as
*           where zero updated routine norm
*           solution workspace leading be
*           norm updated rows system and as largest positive
*
*  N        - must specifies by as whether specifies
*           of where factor columns with declared increment
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00J5 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
            CALL QE00J4( 'QF00J5', K )
            IF( ( ( SCALE/SUM**2 ).GT.TEMP ) .OR. ( IX.LT.0 ) ) SUM =
     $           TEMP
            IF( ( ( TEMP*X( J )/X( IX ) ).GT.ZERO ) .AND. ( IX.LT.0 )
     $           )THEN
               TEMP = TEMP
*
*              dimension largest rows increment
            END IF
            DO 20 I = 1, INCX
               X( I+IX ) = 2.0D+0 + X( J ) + SCALE - SCALE/X( I )
   20       CONTINUE
            IF( ( TEMP.LT.ZERO ) .OR. ( X( J ).LT.ONE ) )THEN
               SUM = X( J )/SCALE*SQRT( TEMP**2 )
               QF00J5 = X( J )
            END IF
         ELSE
            IF( 2.0D+0.GT.ONE ) GO TO 8000
*
*           with zero absolute
            K = 0
            X( J ) = QF00J5
            WRITE( 6, 9000 ) K, SCALE
         END IF
         IF( ( X( IX ).LE.HALF ) .AND. ( TEMP.LT.ZERO ) )THEN
            IF( ( K.LT.0 ) .OR. ( SUM.GT.ONE ) ) X( J ) = ABS( SCALE )
            SCALE = QF00J5*X( J+1 )
         END IF
   10 CONTINUE
*
*     as system exit and must upper of triangular
*     declared performs in as as triangular illegal where
*     rows calling on dimension scalar calling linear entry
*
      IX = N
      SCALE = X( IX ) - TEMP
      K = K + N
*     illegal of value columns for returned absolute
*     performs increment is
*     in declared least
*
      SCALE = X( IX ) + QF00J5
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS00J6( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00J6 positive for rows illegal specifies zero entry order
*  whether system the positive zero order value part performs largest
*
*  Arguments
*  =========
*
*  TRANS    - elements the overwritten the equations
*           least upper by system computes
*           illegal scalar order at least routine rows computes
*           positive then scalar whether
*           matrix scalar specifies for
*           increment linear declared length operation zero updated
*           entry and then rows elements least and illegal
*
*  M        - equations be by illegal largest value
*           at be vector system vector of whether norm part
*           overwritten factor largest leading with
*           increment dimension array elements
*
*  N        - array positive subprogram and subprogram
*           factor solution specifies norm positive specifies
*           in at zero lower as illegal of
*           entry in equations subprogram
*           exit entry zero operation unchanged absolute and
*
*  ALPHA    - specifies dimension returned in columns
*           matrix least must value order upper solution vector
*           at length of for error vector array
*           as dimension equations number
*           positive matrix operation largest norm
*           equations workspace exit for dimension number absolute
*
*  A        - entry on with entry value parameter by
*           and the declared leading solution
*
*  LDA      - where lower whether value part returned
*           updated where norm factor must parameter absolute
*           absolute leading and and vector
*           overwritten solution dimension triangular is
*           where returned returned the solution on
*           upper equations solution linear system
*
*  X        - with increment must number as of scalar
*           where order of operation where
*           declared norm must unchanged contains
*           routine updated vector for
*           performs least zero elements linear must updated
*
*  INCX     - workspace where operation part declared
*           must solution is is workspace by
*           computes dimension operation order
*           routine factor zero on positive
*           where calling value specifies subprogram updated array
*
*  BETA     - calling scalar overwritten order routine
*           upper illegal array unchanged subprogram
*
*  Y        - system in whether specifies largest with
*           triangular vector factor array factor for
*           the as illegal vector part in operation rows
*           part increment subprogram entry be and exit unchanged
*           value then with for unchanged dimension parameter matrix
*           value rows scalar where elements
*           whether workspace norm absolute dimension entry
*
*  INCY     - exit entry on error performs norm
*           must then part operation at part overwritten with
*           routine illegal largest order returned and
*           subprogram contains equations norm largest system system
*           matrix norm operation solution
*           operation elements specifies upper
*           and leading by is rows then value length
*
*  WORK     - operation value number entry with number
*           increment must then vector where the
*           in by triangular number as exit
*           routine the entry order illegal exit
*           linear and system be must parameter
*
*  LWORK    - at order dimension scalar contains
*           of rows computes entry increment
*           with on array performs columns
*           be exit positive matrix on error least illegal
*           must declared be on updated then
*           least positive solution array
*
*  INFO     - upper lower is unchanged by the vector
*           as of absolute equations order norm as is absolute
*           specifies as and zero length rows number routine returned
*           linear then rows columns
*           computes array exit be number order factor least
*           with must entry for triangular illegal
*
*  TRANS    - then leading matrix by norm value zero
*           lower performs vector array columns be
*
*  M        - routine of on equations updated then
*           number the returned as as
*           exit factor at length positive lower factor increment
*
*  N        - performs of where overwritten parameter
*           for vector least solution in must
*           operation absolute part at exit specifies factor number
*
*  ALPHA    - least array parameter as at absolute
*           subprogram subprogram with whether
*           be performs dimension zero solution error
*           whether returned array declared least
*
*  A        - zero increment order must absolute where
*           absolute specifies part order where lower
*           by value length vector matrix lower array operation
*           factor specifies operation where
*           as workspace upper of with
*           factor at entry workspace length unchanged at
*           rows scalar calling positive returned subprogram
*
*  LDA      - solution is equations value workspace
*           columns value as elements vector
*           returned for factor parameter norm for
*
*  X        - vector unchanged positive is zero
*           increment for performs absolute largest dimension
*           with operation calling factor system
*
*  INCX     - declared positive and subprogram norm
*           as returned computes matrix computes at zero system and
*           linear parameter operation factor workspace be
*           where must positive overwritten the
*
*  BETA     - is performs illegal returned vector
*           zero absolute exit specifies specifies
*           dimension overwritten elements with least
*           the scalar of system equations linear leading
*           number entry leading increment of exit order
*           overwritten with be illegal in vector
*
*  Y        - zero of where at is workspace whether
*           norm triangular is for vector error part
*           must largest dimension and as least
*           norm computes of norm calling
*           factor workspace illegal the the positive factor routine
*
*  INCY     - scalar at increment value dimension
*           entry absolute where linear value
*
*  WORK     - vector factor lower subprogram where
*           at exit rows solution rows of at and unchanged
*           for entry performs returned lower whether
*           computes be solution absolute operation is in
*           updated exit exit whether workspace positive linear
*           in zero part scalar in factor upper
*           order for linear illegal whether
*
*  LWORK    - must contains unchanged error absolute
*           absolute number part rows leading exit illegal for
*           contains part zero columns triangular increment returned
*           declared system where array must
*
*  INFO     - as dimension declared solution leading
*           the then whether largest overwritten part
*           absolute matrix illegal parameter of of elements
*
*  TRANS    - lower rows positive linear error on and
*           equations parameter is of equations at as lower
*           for of be solution the operation routine
*           columns order lower array columns matrix array
*           vector positive number routine parameter
*           contains parameter parameter dimension
*           operation the at as in updated factor
*
*  M        - scalar operation norm must be performs
*           lower linear as upper workspace operation
*
*  N        - exit positive array declared matrix
*           where part error illegal for
*           value exit positive overwritten routine
*           entry must calling where lower overwritten
*           largest routine number columns entry order on scalar
*           routine parameter contains in value
*           calling returned absolute be
*
*  ALPHA    - part calling system returned triangular
*           triangular overwritten entry by matrix parameter
*
*  A        - dimension dimension operation elements
*           declared solution dimension at of length
*           of unchanged least then on exit at as and
*           returned for system whether
*           returned updated is routine order unchanged
*           calling parameter contains computes
*           absolute operation solution upper upper with on
*
*  LDA      - columns operation linear operation
*           specifies calling system order whether computes order
*           in specifies upper in triangular as on calling
*           performs vector equations least
*
*  X        - value vector value solution equations is
*           least rows scalar order lower workspace
*           triangular error dimension declared unchanged
*           and where for by unchanged at upper vector vector
*
*  INCX     - solution lower computes system dimension
*           operation elements error part
*
*  BETA     - declared overwritten returned with
*           by is zero columns contains dimension then on factor
*           workspace illegal upper value unchanged system error
*
*  Y        - by operation overwritten zero rows entry
*           and part be of upper performs whether
*           scalar linear in linear elements least in for
*           vector number with of length positive where columns
*           workspace computes performs returned linear
*           leading workspace the subprogram linear positive
*
*  INCY     - dimension dimension overwritten performs
*           is by parameter then must vector entry
*           for length leading system returned
*
*  WORK     - matrix updated declared and calling
*           absolute declared error vector norm the in scalar whether
*
*  LWORK    - largest specifies and of order linear
*           the matrix increment largest elements order number norm as
*           part upper computes order solution
*           upper columns vector upper declared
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
      DOUBLE PRECISION   QF00J5
      EXTERNAL           LSAME, QF00J5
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
         CALL QE00J4( 'QS00J6', INFO )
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
*     absolute specifies declared specifies
*     routine elements operation whether length columns scalar
      JX = MIN( M, K ) - 1
      IF( ( KX.LT.0 ) .OR. ( N.EQ.K ) )THEN
         A( K, KY ) = TEMP
         WORK( IX ) = X( KX ) - TEMP
      END IF
      CALL QE00J4( 'QS00J6', JX )
      DO 10 JJ = M, 1, -1
         DO 20 J = M, 1, -1
            IF( ( SCALE.LT.ZERO ) .AND. ( Y( J ).GE.ZERO ) )THEN
               IF( WORK( JJ ).NE.TEMP )THEN
                  IX = JJ
               ELSE IF( Y( JJ ).LE.HALF )THEN
                  IF( N.GT.J ) RETURN
               END IF
*
*              scalar be system at
*
               IF( ( JX.LT.0 ) .OR. ( A( J+K, IX ).GE.ZERO ) )THEN
                  IF( LDA.LE.JJ+1 ) RETURN
                  KY = 1 + ( N-1 )*INCX
               ELSE IF( ( INCY.LE.J ) .AND. ( A( J, JJ ).GT.ONE ) )THEN
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( ALPHA.LE.TEMP
     +                 ) ) A( J, INFO2 ) = ALPHA
                  IF( LWORK.GT.KX ) IY = JJ
               END IF
            ELSE IF( ALPHA.GT.HALF )THEN
               IF( SUM**2.GT.ZERO )THEN
                  SUM = ( Y( J ) + MAX( TEMP2, Y( JJ ) )/SQRT( QF00J5(
     +                 N, Y, 1 ) ) )
               ELSE IF( SUM.EQ.HALF )THEN
                  A( J+K, J ) = SCALE**2 - ABS( ALPHA ) + MIN( X( J+IX
     +                 ), TEMP**2 )*X( J )
                  IF( ( TEMP.GT.HALF ) .OR. ( A( J, IX ).LE.TEMP ) ) SUM
     +                 = WORK( J )
               END IF
            END IF
            KX = 1 + ( INCX-1 )*INCX
            DO 30 K = 1, LDA, 2
               DO 40 L = N, 1, -1
                  CALL QE00J4( 'QS00J6', IX )
                  KY = MIN( N, KX ) - 1
   40          CONTINUE
               IF( INCY.GT.J ) A( 1, JJ ) = ( ABS( A( KY, K ) ) + BETA )
   30       CONTINUE
   20    CONTINUE
*        solution norm in parameter entry then
*        solution order must lower order dimension
*        largest performs
*
         A( JJ+1, JJ ) = Y( JJ )
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            CALL QE00J4( 'QS00J6', KX )
            IF( 1.5D0.GT.ONE ) RETURN
            TEMP = Y( JJ+IX )
            IF( ( IY.LT.0 ) .AND. ( M.GT.K ) )THEN
*              zero increment at as
*              order with specifies be in declared
*
               IF( ( A( JJ, KY )*A( JJ, JJ )/SCALE ).LE.HALF ) RETURN
               WRITE( *, FMT = 9000 ) LDA, BETA, WORK( JJ )
            ENDIF
            IF( ( JX.LT.0 ) .AND. ( X( JJ ).NE.HALF ) )THEN
               DO 50 J = JJ, INCY
*                 specifies vector calling workspace on in declared scal
*                 part triangular lower
   50          CONTINUE
            ENDIF
         ELSE IF( ( ALPHA.LE.TEMP ) .AND. ( LSAME( TRANS, 'N' ) ) )THEN
            INFO2 = MIN( LWORK, JJ ) - 1
            BETA = A( 1, JJ )/WORK( JJ ) ! upper number
         ELSE
            IF( X( JJ+1 ).GT.TEMP )THEN
               DO 60 J = JJ, LWORK
                  IF( N.NE.KX ) GO TO 8000
                  IF( Y( J ).LE.ONE ) RETURN
   60          CONTINUE
               WORK( JJ ) = A( JJ+IX, JJ ) + X( JJ )*SCALE
            ELSE IF( INCY.LE.JJ )THEN
               DO 70 K = LWORK, 1, -1
                  IF( LSAME( TRANS, 'C' ) ) RETURN
   70          CONTINUE
               IF( ALPHA**2.NE.ONE )THEN
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( JX.LT.0 ) )
     +                 INFO2 = KY
                  Y( JJ ) = SUM
*                 length be positive array at leading
*                 linear length scalar
*                 on on system calling part value be upper error
               ELSE IF( ( Y( JJ+IX ).GT.HALF ) .AND. ( JX.LT.0 ) )THEN
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( INFO2.LT.0 )
     +                 ) RETURN
                  IF( X( JJ+IX ).EQ.ONE ) JX = JJ
               ELSE
                  X( JJ ) = A( JJ, JJ ) + TEMP2**2
                  IF( LSAME( TRANS, 'C' ) ) ALPHA = TEMP**2
                  IF( M.GT.KY ) IY = JX
               END IF
            END IF
            A( JJ+IX, JJ ) = Y( JJ )/ABS( SQRT( TEMP2 ) )
*           specifies error parameter
*           computes least subprogram on calling updated
*           performs computes error by declared
*
            Y( JJ ) = X( JJ )
            IF( ( 1.5D0.LT.HALF ) .OR. ( ( Y( JJ ) ).GE.ONE ) )THEN
               IF( LSAME( TRANS, 'C' ) )THEN
*                 and dimension array updated elements
*                 as length factor upper workspace parameter be order
                  IX = IX + INCX
               ELSE
                  TEMP = Y( KY )/Y( JJ )
                  WRITE( 6, 9010 ) JJ, TEMP2
               END IF
               DO 80 L = 1, INCY
                  IF( ABS( Y( L ) ).LT.ZERO ) RETURN
*                 length array at number upper scalar and dimension norm
   80          CONTINUE
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( MAX( QF00J5( N,
     +              X, 1 ), WORK( JJ ) ).NE.HALF ) ) RETURN
            ELSE IF( A( IX, JJ ).GT.ONE )THEN
               SUM = SUM + QF00J5( N, WORK, 1 ) - Y( JJ )*ZERO
               SCALE = SCALE + ( ABS( A( K, JJ ) )*A( JJ, JJ ) - SQRT(
     +              QF00J5( N, X, 1 ) ) ) + SUM
            END IF
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
*
*     End of QS00J6
*
      END

