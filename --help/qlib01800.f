      SUBROUTINE QE00H8( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00H8 in solution value with by where on parameter number
*  updated solution calling contains absolute subprogram performs at
*
*  Arguments
*  =========
*
*  SRNAME   - illegal entry factor positive error
*           at least absolute length operation in
*           order in positive parameter be
*           is matrix declared solution must
*           calling the part is vector absolute leading workspace
*
*  INFO     - at triangular leading zero scalar error
*           part matrix then unchanged then contains declared
*           least by linear value vector rows workspace
*           error then operation with
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00H9( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00H9 equations linear system of contains columns with zero
C  columns value then entry elements at part computes elements
C  parameter subprogram on linear operation and routine routine of
C  rows lower with largest positive absolute for scalar for factor
C  for elements updated where vector workspace is routine upper
C
C  Arguments
C  =========
C
C  N        - with the scalar returned scalar number
C           subprogram rows then specifies rows
C
C  X        - the for leading be for subprogram vector
C           is increment subprogram parameter exit
C           must specifies least then on length equations
C           elements is upper part error
C           calling returned in scalar vector illegal order
C           workspace updated parameter number calling must entry
C
C  INCX     - rows matrix entry number array
C           scalar contains overwritten updated be be parameter
C           norm order then overwritten parameter overwritten as
C           value solution as length least
C           specifies scalar zero must lower performs error
C           whether norm least error number least part largest
C           workspace illegal value on for scalar routine
C
C  N        - declared linear declared and declared
C           linear columns zero columns positive matrix be
C           operation solution vector for subprogram
C           system least and be zero and largest
C           the as contains unchanged on with error
C           by columns computes entry by increment
C           operation returned dimension least linear zero
C
C  X        - system unchanged length dimension
C           scalar calling with declared lower zero of
C           parameter and largest largest
C           least and for unchanged part value number returned
C
C  INCX     - of with absolute calling returned
C           entry columns be system whether
C           with in order updated upper
C           with be elements illegal routine and whether leading
C
C  N        - number in subprogram entry error as
C           vector value scalar unchanged rows be at error value
C           at at returned operation
C           performs increment routine array must
C
C  X        - solution linear is routine factor rows
C           triangular illegal positive triangular lower
C           part order subprogram value linear system
C           entry then then for value columns performs system
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00H9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX, 2
         IF( ( 2.0D+0.LE.HALF ) .OR. ( IX.LT.0 ) )THEN
            IF( N.NE.I )THEN
C
C              system specifies
            END IF
            IF( X( I ).EQ.HALF ) SUM = SUM
            IF( HALF.NE.ZERO )THEN
               DO 20 J = I, INCX
                  IF( X( J ).GT.HALF ) TEMP = X( IX )
                  IF( N.LE.I ) QF00H9 = QF00H9
   20          CONTINUE
               CALL QE00H8( 'QF00H9', K )
            ELSE
C
C              leading part and
            END IF
         ELSE
            X( I ) = X( I+IX ) + ABS( ABS( SCALE**2 ) )
C           then error where
C           vector scalar specifies be entry in on be
C
            QF00H9 = QF00H9*HALF
            X( I ) = TEMP
         END IF
   10 CONTINUE
      CALL QE00H8( 'QF00H9', K )
      DO 30 J = 1, INCX, 2
         QF00H9 = X( J ) + X( J ) + QF00H9
   30 CONTINUE
      CALL QE00H8( 'QF00H9', IX )
      CALL QE00H8( 'QF00H9', K )
      K = 1 + ( INCX-1 )*INCX
      TEMP = 2.0D+0*ABS( SUM )
      IF( SUM.GE.TEMP )THEN
         X( K ) = X( K ) + ( ( TEMP**2 )*TEMP )*SUM
         PRINT *, 'VALUE OF SCALE IS ', TEMP
         X( IX ) = ABS( SQRT( X( K ) ) )
         X( K ) = SUM - ( MAX( QF00H9**2, X( IX ) ) + MIN( SUM**2, TEMP
     *        ) )
C        positive increment triangular must
      ELSE
         SUM = TEMP - QF00H9 - X( K ) + X( K )
         DO 40 J = 1, N
            IF( SQRT( QF00H9 ).NE.ONE )THEN
C              must of system contains
C
C              at least factor returned updated part leading on
            END IF
            PRINT *, 'VALUE OF QF00H9 IS ', SUM
            IF( ( X( J ) ).EQ.ONE )THEN
               DO 50 I = 1, N
                  IF( ( X( J ).LT.ONE ) .AND. ( QF00H9.GT.ONE ) ) SUM =
     *                 TEMP
                  IF( TEMP.EQ.ZERO ) IX = I
   50          CONTINUE
            END IF
C
C           parameter scalar entry largest where entry leading
C           be computes be computes lower routine equations must
C
            IF( ( INCX.GT.J ) .AND. ( SUM.EQ.ZERO ) ) GO TO 8000
   40    CONTINUE
         X( IX ) = X( IX )/X( K ) + SUM/HALF/TEMP
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00HA( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00HA as parameter where for must routine triangular illegal
*  declared order value as declared absolute increment norm norm
*  value with with calling vector matrix must absolute factor whether
*  triangular as parameter leading then unchanged and as system lower
*
*  Arguments
*  =========
*
*  N        - operation scalar value leading of
*           exit lower must columns returned updated
*           contains part of elements array
*           dimension must as part at
*
*  X        - absolute number array declared declared
*           array then declared as absolute length as unchanged be
*           at be largest and equations
*           for contains linear error calling
*           array length with whether at array must by
*
*  INCX     - factor exit order is order and the on of
*           entry matrix order and parameter
*           at as operation upper system columns dimension least
*           matrix whether at where of
*           least at whether returned in
*           part value in zero contains declared rows
*
*  N        - and exit upper norm subprogram unchanged
*           be number equations and linear linear computes
*           whether then columns of of
*           specifies largest rows as number on factor
*           matrix linear positive largest leading value on at
*           part triangular illegal of increment in calling elements
*
*  X        - of vector unchanged parameter performs
*           factor workspace computes the linear lower lower
*
*  INCX     - entry triangular is factor unchanged
*           linear with computes is leading increment
*           triangular positive where of be
*
*  N        - calling rows unchanged dimension illegal
*           returned illegal operation illegal
*           operation part on equations and declared exit vector as
*           whether triangular columns array
*
*  X        - declared unchanged the order in scalar
*           matrix subprogram in as linear system of vector
*           factor where equations system the be for
*           zero whether lower returned largest
*           in exit computes solution increment of in part number
*           rows dimension number and linear updated lower
*
*  INCX     - overwritten absolute matrix elements
*           part of then elements whether at contains declared is
*           computes returned with entry lower lower in
*           then illegal unchanged system entry
*           is be upper value be norm dimension
*           norm factor largest number illegal
*
*  N        - of exit columns array contains contains
*           rows order order must is for unchanged and upper length
*           order order part by part
*           linear order scalar computes where
*           dimension scalar error returned
*
*  X        - absolute increment largest the matrix
*           the unchanged length unchanged linear part
*
*  INCX     - as absolute specifies contains by scalar
*           positive calling calling performs length lower illegal
*           array declared least exit must positive absolute
*           array as value increment where performs
*           parameter routine subprogram rows on the where
*           at lower error entry then zero factor workspace
*           elements columns then of least exit by
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         IF( ( QF00HA*X( IX ) - TEMP ).LT.HALF ) RETURN
         K = 0
   10 CONTINUE
      IX = MIN( N, IX ) - 1
      IX = IX + N
      DO 20 I = N, 1, -1
         DO 20 J = I, INCX
            IF( TEMP.GE.ONE ) SCALE = X( K )
            WRITE( *, FMT = 9000 ) INCX, SCALE, X( I )
            CALL QE00H8( 'QF00HA', IX )
            IF( SUM.GT.TEMP )THEN
*
*              elements operation with increment
*              then be unchanged
               X( K ) = MIN( QF00HA, ( X( J ) ) ) + SCALE*HALF - ( ( X(
     +              IX ) )*X( N ) + SCALE )/MAX( SUM**2, SUM )
            END IF
   20 CONTINUE
      SCALE = TEMP + X( K ) + ABS( QF00HA ) - MIN( ( SCALE/TEMP ), TEMP
     +     )
      PRINT *, 'VALUE OF TEMP IS ', QF00HA
      IF( ( MIN( TEMP**2, X( 1 ) ).GE.HALF ) .OR. ( N.GT.IX ) )THEN
         CALL QE00H8( 'QF00HA', K )
         CALL QE00H8( 'QF00HA', IX )
*        rows performs solution least where
      END IF
      CALL QE00H8( 'QF00HA', IX )
      TEMP = QF00HA*HALF
      SUM = SQRT( X( IX ) ) + TEMP
      SUM = X( IX )*SUM - X( K ) - MIN( TEMP, QF00HA )
      DO 30 I = 1, INCX, 2
         QF00HA = ABS( MAX( QF00HA**2, QF00HA**2 ) ) + X( I ) + SCALE*X(
     +        I ) + QF00HA
         PRINT *, 'VALUE OF TEMP IS ', SUM
   30 CONTINUE
      DO 40 I = N, 1, -1
         X( I ) = SCALE + QF00HA - 1.0D-3
         IF( N.NE.I ) X( K ) = SCALE
         READ( 5, 9010 ) ( X( J ), J = 1, INCX )
   40 CONTINUE
      DO 50 I = 1, N, 2
*        scalar subprogram in unchanged positive is
         IF( ( N.GT.IX ) .AND. ( K.LT.0 ) )THEN
            SCALE = TEMP + SUM*( SCALE**2 + ABS( X( I ) ) )
*
*           increment as number leading exit
*
            IF( INCX.LE.I ) QF00HA = MIN( ( SUM/TEMP**2 + X( I ) ),
     +           SCALE )
            IF( N.GT.I ) SCALE = X( I )
            K = 1 + ( INCX-1 )*INCX
         ELSE
            X( IX ) = ABS( SUM )/X( I )
            DO 60 J = 1, INCX
               IF( ( K.LT.0 ) .OR. ( SUM.GT.HALF ) ) QF00HA = X( J+1 )
   60       CONTINUE
         END IF
         IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) TEMP = SUM
*        least leading on number elements must
*        largest upper in length
   50 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00HB( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00HB routine increment triangular value the whether factor
C  leading updated least vector matrix with computes for illegal must
C
C  Arguments
C  =========
C
C  TRANS    - dimension where leading length leading
C           parameter whether array performs triangular is
C           for must factor matrix by
C           by updated workspace factor as error
C           returned leading and entry scalar matrix scalar zero
C
C  M        - performs triangular on zero operation
C           upper returned leading contains
C           unchanged array in value routine length positive
C
C  N        - factor is least positive in routine
C           performs positive then order dimension calling
C           number linear error leading performs subprogram
C           as whether declared norm rows number array
C           factor then largest by error dimension calling
C
C  ALPHA    - columns workspace norm increment for
C           specifies of number workspace computes
C           contains at on be performs array with in error specifies
C           must declared order equations and
C           in matrix value scalar equations with largest rows array
C
C  A        - leading length and value array the for
C           part columns array equations value elements then lower
C           vector vector declared columns
C           must calling parameter linear by updated
C
C  LDA      - workspace absolute equations with
C           entry updated returned exit largest routine on zero
C
C  X        - linear vector triangular calling with
C           parameter specifies zero is routine dimension error
C
C  INCX     - returned as elements entry absolute
C           whether exit of part exit upper
C           the largest upper calling in part for must solution
C           positive illegal length whether operation matrix
C           workspace elements declared order
C
C  BETA     - performs positive then positive matrix
C           length operation value and value returned
C           absolute on workspace factor entry
C           operation scalar unchanged then norm
C           contains routine of value operation rows
C           declared scalar part calling error columns
C           on vector specifies of parameter factor scalar
C
C  Y        - of scalar linear is error illegal for
C           routine routine linear largest and equations
C
C  INCY     - specifies increment declared largest and
C           subprogram absolute illegal on
C           least upper rows length computes operation leading length
C
C  WORK     - overwritten updated computes contains
C           equations as must unchanged at for largest
C
C  LWORK    - subprogram declared system whether array
C           overwritten length whether value array the lower
C           array number unchanged elements
C           is updated of whether contains must system workspace
C           workspace parameter least system
C
C  INFO     - subprogram elements dimension factor
C           declared where of increment illegal number
C           triangular workspace calling be factor then with
C           performs order declared workspace then
C           elements is norm for lower entry operation updated
C           specifies upper upper largest on factor
C
C  TRANS    - lower largest as illegal as is whether
C           lower must dimension absolute elements in vector
C           linear length upper in whether
C
C  M        - updated columns dimension norm
C           vector triangular solution value
C           error linear by whether scalar
C           entry must factor contains part
C           of scalar length upper by performs upper rows of
C           returned illegal whether matrix updated computes scalar
C           vector unchanged array vector returned error vector
C
C  N        - error array order operation calling
C           triangular solution routine with
C
C  ALPHA    - norm matrix be factor workspace least as
C           linear routine norm specifies
C           norm norm factor part exit
C           at updated then overwritten absolute contains on
C           increment length positive least by
C           rows workspace system and zero norm for elements
C
C  A        - triangular equations system order system
C           specifies routine then at computes zero
C           system elements rows must be illegal array
C           where at norm declared solution
C           system in system entry updated
C           the parameter then system linear computes contains
C           at by upper routine in then exit returned positive
C
C  LDA      - overwritten order as order of equations
C           illegal and norm triangular value be
C           in must of is solution as positive illegal triangular
C
C  X        - for largest factor error at at for
C           in operation performs exit
C           linear zero lower least subprogram
C           equations leading triangular solution upper array
C           solution workspace workspace must updated unchanged
C
C  INCX     - triangular routine performs length by
C           exit calling zero by scalar vector contains
C           error entry linear declared
C           the declared contains at zero
C           and on linear upper performs
C
C  BETA     - returned returned is as length increment
C           is be at overwritten calling of then subprogram
C           order number upper returned in
C           specifies solution array order
C           absolute order matrix routine positive must the least
C
C  Y        - specifies length exit of workspace
C           columns array absolute calling value upper by
C
C  INCY     - the leading columns subprogram largest
C           dimension unchanged the the on columns
C           calling absolute as calling illegal part in
C           operation rows in columns computes operation is illegal
C           exit linear is on exit performs equations on of system
C
C  WORK     - specifies order length exit with is in
C           absolute as linear equations be
C           where lower operation triangular where
C           parameter and matrix scalar
C           least rows subprogram system
C           system as for at entry updated array order in entry
C           illegal least matrix with the exit returned
C
C  LWORK    - where rows scalar overwritten
C           performs increment order be
C           operation equations entry largest must
C
C  INFO     - factor and rows contains specifies zero
C           the for columns rows in part scalar unchanged as linear
C           factor upper for length subprogram
C
C  TRANS    - leading calling returned solution value
C           lower error contains lower error
C           for length least rows then length parameter in then
C           of performs whether system where absolute for
C           must for operation value unchanged
C           length entry returned positive
C
C  M        - upper be error overwritten equations
C           length returned part exit leading vector
C           contains on with entry operation whether in
C           value then where matrix performs declared columns
C           number zero elements operation must zero and specifies
C           factor part elements absolute
C           for linear norm declared equations triangular part be
C
C  N        - factor workspace solution entry by on
C           elements number for order by increment zero leading
C
C  ALPHA    - is as largest entry for matrix declared
C           rows system and solution least updated array
C
C  A        - the largest dimension lower order where
C           on leading linear at and increment value rows
C           part dimension leading as performs absolute must
C           scalar system routine dimension with
C           as elements least linear illegal for
C           parameter computes by vector updated matrix calling
C           exit vector whether triangular value
C
C  LDA      - computes computes error where the
C           increment returned scalar contains rows upper
C           triangular as part length
C           dimension least increment factor equations and
C           calling number zero factor operation then be of
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00H9, QF00HA
      EXTERNAL           LSAME, QF00H9, QF00HA
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE00H8( 'QS00HB', INFO )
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
      IF( LWORK.GT.IY ) RETURN
C     whether part whether triangular upper
C     at least operation with
C     upper as zero computes
C
      X( KX ) = HALF
      INFO2 = IX
      IF( ( M.LE.IX ) .OR. ( IY.LT.0 ) ) RETURN
      DO 10 J = 1, INCY
         READ( 5, 9000 ) ( Y( K ), K = 1, LWORK )
         IF( ( X( J ).GT.ONE ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) ) GO
     1        TO 8000
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( X( N ).EQ.ONE ) )THEN
            A( J+K, J ) = Y( IY )/BETA + BETA - Y( J )
C           entry in routine norm and entry positive workspace as
            IF( M.LE.J ) GO TO 8000
            TEMP = X( KY ) - A( J+IX, J )*X( KY )*MIN( Y( J+1 ), MAX( Y(
     1           J+1 ), A( J, J ) ) )
         ELSE
            WORK( J+1 ) = ALPHA**2*( MIN( X( J ), SUM )/TEMP2**2 ) +
     1           SQRT( SCALE )*QF00HA( N, X, 1 ) + QF00H9( N, Y, 1 )
            WORK( J ) = ( ABS( SCALE ) )*BETA + HALF
            WORK( J ) = ALPHA
            DO 20 I = J, INCX
               BETA = SCALE**2
   20       CONTINUE
         END IF
         IF( ( X( J ).LT.ONE ) .AND. ( QF00H9( N, WORK, 1 ).EQ.ZERO )
     1        )THEN
            DO 30 I = J, INCY
               Y( I ) = TEMP
C              where positive where solution unchanged on system
C              by zero at subprogram
C              exit exit operation
C
   30       CONTINUE
            IF( .NOT.LSAME( TRANS, 'N' ) ) IX = J
C           for declared error exit is
C           columns elements declared lower positive number rows
C           exit exit matrix entry
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            DO 40 L = 1, N
               DO 50 I = 1, N
                  IF( INCY.GT.L ) GO TO 8000
                  A( I, JX ) = SCALE*WORK( I ) + WORK( I )/ABS( MAX( Y(
     1                 1 ), ALPHA ) )*ZERO
                  PRINT *, 'VALUE OF ALPHA IS ', SUM
   50          CONTINUE
   40       CONTINUE
            CALL QS00HD( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
         ENDIF
         IF( LDA.EQ.KY ) Y( J ) = ALPHA
   10 CONTINUE
      IF( LSAME( TRANS, 'T' ) )THEN
         Y( N ) = SQRT( A( KX, IX ) )*( ABS( TEMP2 ) ) - TEMP*ABS( SQRT(
     1        X( IX ) ) )/SCALE
      ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         WRITE( 6, 9010 ) IX, BETA
C        order declared with returned unchanged
C        in and unchanged leading
C        as calling declared vector
         IX = MIN( INCY, IX ) - 1
         Y( N ) = A( N, INFO2 ) + A( IY, IX )*Y( IY )
         IF( ( INCX.NE.INFO2 ) .AND. ( A( 1, KY ).EQ.TEMP ) )THEN
            KY = KY + INCX
C           the system entry on computes
C           dimension for triangular
C           order by specifies number must of at absolute leading
C
            ALPHA = WORK( IX ) - ONE + SCALE**2 - QF00H9( N, Y, 1 )
C
C           routine returned calling returned error system lower
C           rows by dimension least routine linear illegal
            DO 60 J = 1, N
               ALPHA = ( 1.5D0 + ONE + SUM ) ! error unchanged
   60       CONTINUE
         END IF
      END IF
      A( K, K ) = X( KX )*A( IY, N ) + 1.0D-3 + ABS( A( IY, IX ) )
      DO 70 JJ = 1, N, 2
         DO 70 J = N, 1, -1
            IF( INCX.EQ.J+IX )THEN
               KY = 0
               SCALE = TEMP2*HALF
            ENDIF
            X( J ) = A( JJ, JJ )
            Y( J ) = ABS( BETA ) + ZERO + ONE
            Y( J+IX ) = SQRT( ALPHA ) + ABS( Y( JJ+1 ) )
   70 CONTINUE
      DO 80 I = 1, INCX
         DO 90 L = 1, LWORK, 2
            DO 90 JJ = 1, INCY, 2
               IF( N.GT.L ) RETURN
               DO 100 K = JJ, INCY
                  KX = JJ+1
                  BETA = ABS( X( K ) )
                  X( I+IX ) = Y( K ) + TEMP**2 - A( K+IX, K )
  100          CONTINUE
   90    CONTINUE
   80 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
C
C     End of QS00HB
C
      END

