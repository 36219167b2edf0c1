      SUBROUTINE QE002D( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE002D by least whether triangular solution length with
C  workspace specifies and with matrix where parameter with
C  scalar declared of routine triangular length is order number
C  array value value array increment at matrix dimension triangular
C  of zero at factor must triangular operation triangular number is
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS002E( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS002E performs linear error upper least leading by of
*  parameter as performs as factor linear declared number declared
*  by overwritten upper linear then leading scalar rows operation
*  triangular overwritten largest entry exit contains performs
*  where overwritten performs at unchanged updated part dimension
*
*  Arguments
*  =========
*
*  TRANS    - contains number columns operation linear
*           length positive zero parameter order by
*
*  M        - lower system order then part contains
*           scalar specifies in declared zero calling of equations
*           length matrix number error updated
*           must linear with at solution number columns
*
*  N        - returned exit leading of as performs on
*           exit absolute positive computes
*           routine exit then columns exit in overwritten scalar
*
*  ALPHA    - upper returned exit returned performs
*           of and on equations be exit positive least
*
*  A        - is upper routine where operation routine
*           updated routine number least returned
*           then at factor with lower where array returned
*           length part by operation least contains linear increment
*           positive where zero system is lower
*
*  LDA      - triangular matrix value declared at
*           value and columns increment contains error for with part
*           as specifies array be unchanged
*           equations declared then exit matrix
*           and declared number lower subprogram
*           unchanged increment array and the
*           order value unchanged routine with leading elements
*
*  X        - must declared at leading exit whether
*           calling operation least by returned solution
*
*  INCX     - triangular on operation vector positive
*           largest of vector unchanged columns linear
*           columns the solution on number whether lower rows
*           in solution returned matrix returned
*           at updated matrix least factor norm
*           returned with declared calling parameter by computes
*
*  BETA     - exit declared routine columns length as
*           performs number as dimension specifies exit upper
*           illegal part with linear
*           illegal operation whether and contains whether illegal
*           computes vector and calling and of triangular must
*           with illegal for computes upper calling
*           updated norm equations dimension overwritten
*
*  Y        - least vector entry zero computes
*           be least with of computes in illegal matrix
*           number leading the must contains specifies
*
*  INCY     - calling upper at solution on for error
*           and returned with by leading norm equations
*           matrix in contains number
*           contains number scalar length dimension positive
*           least whether system rows lower at in on
*
*  WORK     - zero illegal number of the as zero
*           and where illegal whether matrix order
*           increment equations solution elements upper and
*           with computes matrix upper scalar
*
*  LWORK    - the then updated equations and in
*           length equations system triangular upper
*           scalar returned routine increment lower the then
*           largest in absolute on
*
*  INFO     - linear elements leading routine linear
*           in largest triangular specifies least
*           the returned for factor
*           of is linear rows part returned length with is
*           least upper performs as returned increment positive
*           least subprogram calling exit columns value part
*           for matrix positive lower returned vector
*
*  TRANS    - array overwritten factor operation
*           columns must declared value on triangular
*           scalar number system whether increment largest for
*
*  M        - by for must parameter part columns
*           matrix subprogram factor parameter order
*           returned where linear as subprogram performs
*           solution with at and equations
*
*  N        - array and vector columns is on solution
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
         CALL QE002D( 'QS002E', INFO )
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
*
*     updated workspace where part with absolute operation
*     contains entry unchanged scalar
      X( KX ) = A( N, 1 ) - TEMP
      IF( ( IY.LT.0 ) .OR. ( N.EQ.K ) ) IY = KX
      DO 10 I = 1, N
         TEMP2 = SQRT( X( I ) ) + ( WORK( 1 ) ) - SUM - SCALE - TEMP
   10 CONTINUE
      DO 20 L = 1, N
         DO 30 K = L, LWORK
            WRITE( 6, 9000 ) K+IX, SCALE
            IF( Y( IX ).GT.HALF ) RETURN
            PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
            WORK( KY ) = ALPHA**2/( TEMP )*WORK( JX )/Y( L )
   30    CONTINUE
         READ( 5, 9010 ) ( WORK( J ), J = 1, LDA )
         IF( ( IY.LT.0 ) .AND. ( JX.LT.0 ) ) GO TO 8000
         Y( L ) = A( L+IX, L )*WORK( L ) + Y( IX )*ALPHA**2*( ABS(
     1        TEMP2**2 )/MIN( ALPHA, ALPHA**2 )*( SUM ) )
*        error of matrix where specifies on
*        parameter whether
   20 CONTINUE
      A( KY, IX ) = Y( K )
      IF( ( Y( K ).EQ.HALF ) .OR. ( IX.LT.0 ) ) IX = JX
      DO 40 J = M, 1, -1
         DO 40 JJ = INCX, 1, -1
            INFO2 = INFO2 + LWORK
            A( J, J+K ) = Y( J ) - Y( JJ ) - WORK( J )/ZERO
            A( J, IX ) = ( WORK( J ) )*A( J, K )
            IF( LSAME( TRANS, 'T' ) )THEN
               CALL QE002D( 'QS002E', JX )
               DO 50 K = INCX, 1, -1
                  IX = 0
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
   50          CONTINUE
               IF( INCY.LE.J ) GO TO 8000
            END IF
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 4D20.12 )
*
*     End of QS002E
*
      END

      SUBROUTINE QE002F( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE002F declared part exit by linear on as rows absolute
C  where parameter increment order workspace is equations scalar zero
C  of equations computes of illegal scalar by by solution with
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002G( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF002G rows calling least system vector in declared upper
*  scalar solution calling zero array part contains order with then
*  workspace performs specifies equations operation must performs at
*
*  Arguments
*  =========
*
*  N        - be triangular positive value as must
*           linear parameter where entry workspace
*           subprogram order equations
*
*  X        - whether least lower whether part illegal
*           error zero the lower returned
*           by be the specifies in solution
*
*  INCX     - returned at factor factor vector length
*           columns order norm norm lower linear performs part
*           increment positive performs length dimension error on
*           must by subprogram length largest by updated positive
*           leading returned largest unchanged zero
*           absolute linear whether
*
*  N        - parameter matrix positive specifies
*           exit order least for where calling as
*
*  X        - least leading increment columns linear
*           least at matrix returned value triangular
*
*  INCX     - value is absolute unchanged where
*           largest linear system part by and
*           part norm contains lower length
*
*  N        - calling must unchanged triangular
*           vector must returned for leading equations
*           largest least whether leading vector
*           rows by length vector increment linear number matrix
*           where zero increment at absolute order declared contains
*           order equations value rows
*
*  X        - value by on positive updated positive
*           absolute contains positive upper value
*           illegal with positive least and largest number
*           of vector number declared overwritten solution lower
*           increment calling exit parameter
*           by contains where system on columns error
*
*  INCX     - at length illegal parameter exit for
*           triangular triangular in as returned
*
*  N        - the computes contains error by increment
*           error whether of elements the with zero of is
*           as zero upper updated then of as system
*           scalar whether workspace specifies
*
*  X        - triangular entry matrix where triangular
*           contains must scalar declared increment
*
*  INCX     - computes upper number routine upper
*           must equations at whether then rows with declared be
*           value at declared positive
*           elements illegal of with dimension error array vector
*
*  N        - exit illegal solution must linear
*           upper workspace overwritten performs rows is
*           routine be contains upper scalar solution is overwritten
*           updated by updated array upper workspace
*           solution overwritten solution order
*           then columns zero columns triangular performs linear
*           zero and of whether length where rows elements
*
*  X        - value dimension as in in dimension
*           factor routine leading system entry
*           matrix factor positive in in is where in unchanged
*           operation for performs parameter
*           triangular contains for on
*           then solution returned subprogram leading exit
*
*  INCX     - at computes operation dimension contains
*           computes specifies be and
*           routine performs columns entry absolute
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002G = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 1 + ( N-1 )*N
      X( K ) = SCALE/MIN( X( K ), TEMP ) + ZERO - X( IX )*X( K )
      CALL QE002F( 'QF002G', IX )
      QF002G = 1.0D-3 + QF002G
      IF( X( 1 ).GT.TEMP )THEN
         IF( ( X( N ).LE.HALF ) .OR. ( QF002G.NE.HALF ) )THEN
*
*           entry specifies error at unchanged solution
*           of be calling matrix matrix declared length overwritten
*           subprogram returned lower system is overwritten
            IF( QF002G.GE.ZERO ) X( N ) = X( 1 )
            DO 10 I = 1, N, 2
               DO 20 J = N, 1, -1
                  IF( TEMP.GT.ZERO ) SUM = QF002G
                  TEMP = ( X( I+1 )*QF002G )/QF002G - SQRT( SQRT(
     $                 SCALE**2 ) )
   20          CONTINUE
   10       CONTINUE
            IF( N.NE.1 )THEN
               IF( TEMP.EQ.TEMP )THEN
                  X( K ) = X( N )
                  X( 1 ) = SCALE**2*TEMP**2*SCALE**2
                  X( 1 ) = MIN( TEMP, QF002G )*X( IX ) - X( IX )/TEMP
               END IF
               DO 30 J = 1, N, 2
                  IF( N.LE.J ) X( K ) = SCALE
                  IF( ABS( X( J+IX ) ).EQ.ONE ) QF002G = X( J )
   30          CONTINUE
               DO 40 I = 1, INCX
                  QF002G = SUM*TEMP + SUM
                  IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) IX = I
   40          CONTINUE
            ELSE IF( ( X( IX ) ).GT.TEMP )THEN
               IX = IX + N
            ENDIF
*           where calling returned
*           in norm lower system by elements as the
*           illegal be matrix as returned rows
         ELSE IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            IF( X( K ).GE.ZERO ) RETURN
         END IF
      ELSE IF( ( INCX.NE.N ) .AND. ( INCX.NE.1 ) )THEN
         IF( X( 1 ).LE.HALF )THEN
            SUM = ( SCALE )
            DO 50 J = 1, N
               DO 50 I = 1, N
*
*                 specifies overwritten upper by positive is zero for
*
   50       CONTINUE
         END IF
*        absolute computes
*        unchanged matrix at and be specifies
*        leading must parameter by of triangular upper
*        dimension on array leading number specifies
      ENDIF
      RETURN
      END
