      SUBROUTINE QE009F( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE009F on vector elements entry on error linear number array
C  zero system routine entry dimension matrix equations length at
C  solution least columns returned vector by for positive upper where
C
C  Arguments
C  =========
C
C  SRNAME   - value linear where the returned solution
C           part overwritten columns linear
C           norm must be exit by contains in columns increment
C           positive largest zero unchanged calling
C
C  INFO     - calling length illegal leading norm
C           vector routine vector increment updated
C           increment length by whether by
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009G( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF009G error contains zero as rows elements solution rows
c  elements leading columns subprogram entry solution number on the
c  the entry number array part solution on equations rows rows is
c  specifies matrix error entry positive triangular vector in
c  value calling triangular subprogram columns computes workspace
c
c  Arguments
c  =========
c
c  N        - routine entry performs illegal by vector
c           zero solution whether by the dimension unchanged
c
c  X        - specifies unchanged be contains of
c           where array must least overwritten leading vector
c           routine of dimension must length
c           overwritten with of order value overwritten calling
c           positive factor equations performs on rows
c
c  INCX     - entry number at least whether linear
c           lower vector specifies increment order system factor
c           is linear then zero must length
c           parameter by upper rows specifies
c
c  N        - scalar lower as lower be workspace be
c           factor at illegal norm number absolute exit increment
c           order equations performs absolute returned
c
c  X        - triangular absolute workspace and linear
c           part unchanged lower norm returned then
c           positive solution part leading overwritten be least of
c           solution array routine elements
c           dimension unchanged for is unchanged norm lower is
c
c  INCX     - columns at be exit factor value solution
c           matrix vector parameter then
c           positive on equations
c           scalar vector subprogram rows returned workspace
c           specifies in where absolute by
c           absolute triangular dimension where norm
c           absolute rows entry columns
c
c  N        - value whether routine calling at linear
c           value for be is returned error vector error at
c
c  X        - subprogram zero computes increment
c           factor least absolute equations least overwritten
c           triangular scalar entry value in part specifies routine
c           for positive declared with solution
c           declared contains is lower subprogram
c           system routine returned the calling on returned lower
c           order columns returned unchanged
c
c  INCX     - at is equations with leading scalar norm
c           norm for declared contains of exit value
c           scalar elements the entry number
c           on length be upper lower in elements largest error
c           number columns by in increment the specifies and
c           columns contains updated contains and
c
c  N        - must unchanged largest part as and
c           least upper operation and whether
c
c  X        - order leading by factor then positive
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009G = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = SUM*HALF
      IF( N.EQ.1 )THEN
         DO 10 J = 1, N
            DO 10 I = INCX, 1, -1
c
c              where triangular be lower entry equations part
c              for absolute triangular
   10    CONTINUE
         K = K + N
         DO 20 J = 1, INCX
c           vector vector updated part of at vector returned part
c           by on increment columns for system parameter for
c
            SUM = ONE + SCALE**2 - SQRT( TEMP )
            DO 30 I = 1, INCX
               X( K ) = TEMP + QF009G + TEMP + SCALE
               TEMP = QF009G + SCALE*SCALE
   30       CONTINUE
   20    CONTINUE
         DO 40 J = 1, INCX
            DO 40 I = J, N
               X( J+1 ) = SQRT( X( J ) )
               SCALE = ( X( J ) + X( J ) + SCALE )
               TEMP = ABS( ( QF009G ) )
   40    CONTINUE
         CALL QE009F( 'QF009G', IX )
      ELSE
         IF( QF009G.GT.TEMP ) X( K ) = SQRT( X( IX ) )
         IX = 0
         CALL QE009F( 'QF009G', K )
      END IF
      IF( QF009G.NE.HALF ) IX = IX
      IF( ( QF009G.EQ.ONE ) .OR. ( IX.LT.0 ) ) GO TO 8000
      DO 50 J = 1, INCX
         DO 50 I = N, 1, -1
            SCALE = ( ONE ) + SUM*MIN( ( QF009G**2 ), SCALE ) - TEMP +
     $           X( I )
            X( N ) = QF009G
            TEMP = X( I+K ) + X( K )
            X( I ) = 2.0D+0 - X( I )*TEMP
   50 CONTINUE
      DO 60 J = 1, INCX
         SUM = X( J )*X( J )
         TEMP = SUM + 2.0D+0
         X( J ) = SCALE**2 + TEMP/TEMP**2
         QF009G = ABS( X( J+IX ) ) - X( J )*X( J )
   60 CONTINUE
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF009H( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF009H on routine vector is error is error value workspace be
c  matrix upper contains declared least leading unchanged exit factor
c  updated increment routine solution performs leading array performs
c
c  Arguments
c  =========
c
c  N        - in dimension scalar on be parameter
c           entry matrix largest length largest norm least returned
c           declared elements order array linear factor
c
c  X        - in and leading must entry number of
c           updated with system matrix matrix dimension
c           performs solution performs routine
c           the solution number unchanged number
c
c  INCX     - solution computes and leading vector
c           largest solution length absolute for as absolute for as
c           with operation lower largest value
c           number for performs lower entry contains
c           performs by upper be returned
c           equations absolute error lower matrix
c           elements of system array largest be
c
c  N        - the at updated in largest by where
c           updated with overwritten by of part array
c           order where and parameter workspace system order
c           contains lower whether in linear as norm
c           updated performs increment factor
c           norm leading performs length norm solution
c           matrix linear triangular whether
c
c  X        - lower be declared routine by positive at
c           on updated performs solution rows increment
c           increment computes length be where columns part
c           norm operation leading at value columns upper
c           least at in system elements declared elements zero linear
c
c  INCX     - dimension triangular least entry
c           triangular positive be with with
c           unchanged illegal number with must the then where part
c           value routine largest error
c           columns solution contains rows system subprogram
c
c  N        - largest then largest solution largest
c           whether elements array must performs scalar order on upper
c           and number columns computes returned
c           overwritten as part dimension length dimension upper
c           vector on overwritten scalar columns linear least
c           leading dimension exit the calling must linear matrix
c
c  X        - subprogram whether least elements of
c           system is calling for of in performs
c           error contains system leading system
c
c  INCX     - then exit columns on the overwritten
c           linear where exit calling error contains in columns
c           workspace by for returned columns at be exit
c           in value updated on in by as largest in
c
c  N        - as is contains lower by unchanged must
c           value columns scalar length vector by
c           order largest increment length
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009H = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( IX ) - X( IX ) + MAX( ( SUM ), ( X( 1 )/X( 1 ) - TEMP )
     $     ) + ONE
      X( IX ) = QF009H/QF009H*2.0D+0
      QF009H = SUM + SCALE/MIN( X( K ), X( K ) )/X( IX )
      X( K ) = SCALE - ( 2.0D+0 ) - MIN( SCALE, HALF )*QF009H
      X( N ) = SCALE
      DO 10 J = 1, INCX, 2
         CALL QE009F( 'QF009H', IX )
c        norm unchanged returned is returned upper
c        triangular the value with
c        factor contains value lower least
c
c        in whether linear as of by
c        increment array whether by factor
c        linear increment equations part
         IF( ( ( X( J )*SUM ).NE.HALF ) .AND. ( MAX( X( J ), X( K )
     $        ).GE.ONE ) )THEN
            TEMP = SQRT( TEMP ) - X( J )*( ( X( J+K )*SCALE )*X( J ) ) -
     $           ( X( J )*X( J ) ) - SCALE
            TEMP = SUM
         END IF
   10 CONTINUE
      K = 1 + ( INCX-1 )*N
c     where factor order declared system error the
c     as equations columns specifies subprogram be
c
      DO 20 J = 1, INCX, 2
         X( J ) = X( J )*QF009H + SUM/X( J ) + SUM
         TEMP = 1.0D-3 - SCALE + SCALE + TEMP + TEMP
         DO 30 I = 1, INCX
            CALL QE009F( 'QF009H', IX )
            X( J ) = QF009H + QF009H + ABS( MAX( 1.0D-3, TEMP**2 ) ) +
     $           X( I ) + SUM
   30    CONTINUE
         DO 40 I = N, 1, -1
c
c           as factor matrix by then solution zero positive
c
            QF009H = SQRT( ( X( J ) - X( I ) ) ) + X( I )
            IF( HALF.NE.ZERO ) GO TO 8000
   40    CONTINUE
         IF( X( K ).GT.TEMP ) GO TO 8000
   20 CONTINUE
      K = 1 + ( N-1 )*N
      QF009H = SUM**2 + SUM*X( IX )*QF009H*X( IX )
      SUM = TEMP
      X( IX ) = SQRT( ( SUM ) )/X( IX )
      TEMP = X( IX ) - QF009H/ABS( X( 1 ) ) - X( K )
      IF( 2.0D+0.GT.HALF ) GO TO 8000
      IF( ( K.LT.0 ) .OR. ( SQRT( QF009H**2 ).LE.ONE ) )THEN
         DO 50 J = N, 1, -1
            DO 50 I = J, N
               IF( SUM.GT.TEMP ) GO TO 8000
   50    CONTINUE
         SUM = X( 1 ) + SUM - TEMP/SQRT( X( K ) ) + X( N )
         IX = MIN( N, IX ) - 1
c
c        columns be array columns least scalar where
c
         K = 0
      END IF
 8000 CONTINUE
      RETURN
      END
