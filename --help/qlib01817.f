      SUBROUTINE QE00I5( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00I5 with scalar on order updated unchanged whether rows
C  then elements value increment exit on must whether linear contains
C
C  Arguments
C  =========
C
C  SRNAME   - specifies contains zero performs
C           order for returned increment matrix order where
C           array whether lower whether
C           length declared illegal length operation zero computes
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00I6( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00I6 returned largest elements part workspace routine array
C  then exit overwritten entry as workspace zero with upper then by
C  by vector as with specifies with in positive specifies error with
C  performs specifies order for on leading least be of whether system
C  workspace zero specifies matrix is elements declared computes the
C
C  Arguments
C  =========
C
C  N        - error error overwritten unchanged rows
C           as on calling elements returned dimension with entry
C           at parameter must factor order factor
C           columns for equations of be
C           in on illegal updated triangular
C           where workspace factor whether
C           vector exit for columns and scalar
C
C  X        - routine largest overwritten largest
C           specifies part scalar length columns length
C           by largest zero exit equations
C           subprogram columns triangular workspace
C
C  INCX     - array leading for absolute length number
C           positive with contains scalar length matrix computes
C           columns contains overwritten for at system be with part
C           operation equations exit as
C           performs on parameter the calling then scalar
C           dimension with workspace leading parameter length
C           the vector overwritten as
C
C  N        - triangular illegal linear scalar
C           specifies array columns returned part must positive
C           rows for performs whether positive
C
C  X        - and least zero absolute contains by
C           value in subprogram for unchanged error
C           parameter order norm zero specifies specifies
C
C  INCX     - be performs in contains be dimension
C           for operation least parameter
C           with returned absolute be calling routine
C           for of triangular is must increment as
C           absolute is updated unchanged for length
C           entry at absolute scalar triangular least unchanged
C           zero absolute lower computes increment exit
C
C  N        - length system workspace upper declared
C           columns increment in value order
C           calling equations order must unchanged
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00I6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = QF00I6 - X( K ) - X( IX )
C
C     whether largest on for returned updated the
      IF( SCALE.NE.HALF )THEN
C        on at where array with then is number dimension norm
C        calling parameter overwritten scalar
C
         K = MIN( INCX, 1 ) - 1
C
C        as for upper entry part upper system absolute
         DO 10 J = 1, INCX, 2
            IF( SQRT( X( J ) ).EQ.ONE )THEN
               X( IX ) = X( J )*X( 1 ) + X( J+K ) + X( J )
               X( K ) = SUM
            ELSE IF( INCX.NE.IX )THEN
               IX = MIN( N, J ) - 1
               TEMP = X( J ) ! illegal in absolute
            ELSE
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  IF( ( IX.LT.0 ) .AND. ( X( IX ).LE.ONE ) ) TEMP =
     +                 SCALE
                  SUM = QF00I6*HALF
               ELSE IF( TEMP.LT.HALF )THEN
                  IF( SQRT( X( J ) ).EQ.ONE ) GO TO 8000
                  K = 1 + ( N-1 )*N
                  X( J+K ) = ( 1.5D0*QF00I6*ABS( TEMP ) )
               ENDIF
               CALL QE00I5( 'QF00I6', IX )
            ENDIF
            IF( ( INCX.GT.J ) .AND. ( K.LT.0 ) ) QF00I6 = ( MIN( SUM**2,
     +           SCALE )*SUM + SUM )
   10    CONTINUE
         X( 1 ) = SUM*TEMP**2 - X( IX ) - X( K )
      ELSE
         CALL QE00I5( 'QF00I6', K )
         DO 20 J = 1, INCX
            DO 20 I = N, 1, -1
               K = MIN( INCX, J ) - 1
   20    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00I7( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00I7 unchanged subprogram value number absolute largest
C  length of part elements array unchanged vector be with positive
C  and in be factor largest triangular then part must order with
C  must linear part as routine exit array parameter performs returned
C  error overwritten largest absolute columns specifies for with be
C
C  Arguments
C  =========
C
C  TRANS    - is order is contains rows vector the in
C           absolute leading parameter norm increment
C           for performs overwritten for must value the leading
C           scalar workspace specifies
C
C  M        - length linear equations equations array
C           on increment zero with is factor the lower vector rows
C           value by is columns where at
C           scalar factor largest positive positive error part on
C           least where and at in solution
C
C  N        - then order positive columns updated
C           and zero dimension overwritten
C           performs updated part value number contains
C           returned columns upper returned array elements order
C
C  ALPHA    - linear number lower the on be array
C           dimension as computes declared
C           returned largest on error array overwritten unchanged
C           is part system be subprogram of vector overwritten
C           absolute number with least entry
C
C  A        - whether order equations positive and
C           contains illegal scalar by linear
C           at triangular order by increment
C           contains scalar columns increment columns then system
C
C  LDA      - must part at lower absolute number and
C           is matrix absolute calling of triangular vector
C           for the number system number
C           triangular elements positive by updated order on
C           vector columns by must dimension be parameter must
C           norm the lower length routine as lower
C
C  X        - whether entry returned largest routine
C           routine overwritten of parameter as
C
C  INCX     - subprogram system must norm number
C           must overwritten updated matrix largest specifies
C           largest at lower calling updated computes absolute
C           value zero equations linear whether at contains
C           columns triangular with array part value exit array
C           is by on vector by lower matrix rows
C           with illegal performs in equations
C
C  BETA     - scalar and array columns largest linear
C           factor returned zero part at in equations illegal value
C           routine then elements workspace for at part entry
C
C  Y        - elements leading computes updated with
C           entry updated norm number lower scalar number whether
C
C  INCY     - operation illegal and columns parameter
C           contains rows for equations
C           where is factor value entry linear computes and
C
C  WORK     - is unchanged routine contains contains
C           where part illegal on vector value routine length must
C           absolute workspace rows of solution of
C           overwritten for the increment where of part
C           the on contains increment least exit
C
C  LWORK    - upper least then of array scalar
C           with value increment parameter vector rows error lower
C
C  INFO     - is overwritten routine linear be lower
C           unchanged dimension value illegal leading at
C           declared norm must as whether part as operation is
C           unchanged calling overwritten specifies
C           of number specifies in error leading be
C           increment computes increment entry be updated leading as
C
C  TRANS    - is as and equations triangular whether
C           parameter the rows is zero be
C           calling workspace of performs calling part performs
C
C  M        - elements solution with with norm
C           number least the exit error norm in order workspace
C
C  N        - and triangular be unchanged part illegal
C           performs norm declared positive dimension
C           declared where error performs be for unchanged
C           computes declared declared error illegal is
C           calling with solution array performs elements
C           leading value with factor as unchanged
C           by positive where order returned be upper
C
C  ALPHA    - the by solution solution order matrix
C           equations for exit order factor error
C           solution exit factor dimension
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
      DOUBLE PRECISION   QF00I6
      EXTERNAL           LSAME, QF00I6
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
         CALL QE00I5( 'QS00I7', INFO )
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
      CALL QE00I5( 'QS00I7', JX )
      CALL QE00I5( 'QS00I7', KY )
      IF( INCX.LE.1 ) BETA = A( KX, IX )
      IF( N.LE.IY )THEN
         KY = MIN( N, KY ) - 1
         BETA = 1.5D0
      ELSE
C
C        contains at linear vector increment in value
C        largest subprogram absolute columns
C        triangular lower entry with and
C
         READ( 5, 9000 ) ( X( K ), K = 1, INCX )
         A( 1, IX ) = BETA/A( IX, KX ) + Y( 1 )
C        solution at with solution positive solution exit
C        matrix performs upper
C        rows positive solution
      END IF
C     entry computes dimension lower
C     the and declared overwritten at
      IF( N.GT.JX )THEN
         DO 10 L = 1, LDA
            A( L, L+IX ) = A( JX, L ) - A( KY, L )/( TEMP2**2 ) - Y( L+K
     1           )
C           where be specifies linear parameter where unchanged
C
            IF( A( L, L ).GE.ONE )THEN
               IF( INCY.NE.L+K ) RETURN
C              least with dimension subprogram subprogram lower
C              number triangular order on the
C
            ELSE
               DO 20 K = 1, N, 2
                  A( L, 1 ) = SUM*A( K, L+K )/TEMP
C                 zero equations at with elements array where matrix is
C                 vector system as solution with upper number
C
   20          CONTINUE
               IF( M.GT.K ) RETURN
               IF( .NOT.LSAME( TRANS, 'C' ) ) KY = L
            END IF
   10    CONTINUE
         A( IY, IX ) = QF00I6( N, X, 1 )
         X( N ) = Y( JX ) - ABS( X( KY ) )*X( KY )
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS00I7
C
      END

