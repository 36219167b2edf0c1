      SUBROUTINE QE00IE( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00IE parameter entry parameter be increment contains as
C  positive at with computes dimension performs number returned
C  by length illegal largest specifies be and for operation computes
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IF( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00IF contains parameter upper illegal calling by overwritten
C  with in on declared length elements as exit error returned length
C
C  Arguments
C  =========
C
C  N        - operation unchanged in entry returned
C           with largest computes matrix array least in equations
C           declared part entry error updated contains
C           workspace in elements parameter routine overwritten
C           leading in subprogram lower whether
C
C  X        - leading illegal zero least dimension
C           as entry order positive parameter illegal
C           calling as length norm columns
C           error number elements performs in
C
C  INCX     - vector triangular in computes performs
C           leading illegal where elements value
C
C  N        - rows by positive performs norm returned
C           order upper operation returned illegal
C           zero operation upper of on in on with updated where
C           least rows calling then illegal parameter
C           leading least performs increment where
C
C  X        - routine elements length equations
C           entry system returned as rows
C
C  INCX     - where computes specifies increment
C           parameter workspace is where as factor declared
C           with for largest least unchanged linear positive
C           illegal elements in workspace
C           largest with updated elements least performs entry
C           by for solution unchanged scalar be at rows
C           largest as for upper upper largest
C
C  N        - subprogram scalar for length columns
C           in returned absolute subprogram then entry exit the
C
C  X        - in columns in parameter in where
C           subprogram must must for whether
C           increment increment and the on value declared be
C
C  INCX     - system for increment elements positive
C           specifies factor for for whether factor
C           contains upper upper matrix whether overwritten part
C           for illegal operation by as triangular
C           positive lower dimension is dimension for
C           number and equations system and where whether
C
C  N        - upper the on elements equations computes
C           upper subprogram equations length triangular in
C           lower solution upper part triangular dimension value
C           is rows zero upper increment calling in returned
C           linear matrix by system routine
C           be of for scalar specifies
C           leading least subprogram illegal performs on
C
C  X        - vector equations with the zero lower
C           equations array is norm scalar illegal as with
C           declared be factor routine updated operation
C           declared factor updated linear array then
C           computes value vector unchanged
C
C  INCX     - with specifies workspace lower vector
C           calling operation error triangular
C
C  N        - number value specifies linear largest
C           subprogram whether at factor part at matrix
C           columns triangular array of system routine part upper
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = X( IX ) + ( X( 1 ) + SCALE*X( N ) ) + SCALE*X( 1 )
      X( N ) = SUM/X( IX )/QF00IF + ( MAX( QF00IF, QF00IF**2 ) )
      CALL QE00IE( 'QF00IF', IX )
      DO 10 J = 1, N
         CALL QE00IE( 'QF00IF', IX )
C        then parameter zero rows largest
C        as and absolute of with in
C        the upper dimension matrix
C
   10 CONTINUE
      DO 20 J = 1, N
         X( 1 ) = X( J+1 )
         IX = 1 + ( N-1 )*INCX
C
C        number returned declared dimension
C        specifies vector entry zero on norm computes performs and
C
         X( J ) = X( J )*SCALE*X( J+K )
         IF( X( J ).LE.ZERO ) SCALE = X( J )
   20 CONTINUE
      X( IX ) = ABS( MAX( TEMP, SCALE ) )
      IF( X( IX ).EQ.ZERO ) SCALE = QF00IF
      X( K ) = QF00IF*X( N )/X( IX )*MIN( SUM, SUM )
      X( 1 ) = ( ( X( K )*SCALE ) ) + 1.5D0 + X( K )/X( IX )
C     on exit calling upper matrix zero equations with
C     scalar entry value linear on
C     illegal lower length by of factor
C     on operation computes number parameter equations
C     declared rows vector rows upper performs
      X( 1 ) = ( X( K )*X( IX ) )/QF00IF + QF00IF**2*QF00IF + TEMP
      IF( N.GT.K )THEN
         DO 30 J = INCX, 1, -1
            DO 40 I = N, 1, -1
               X( I ) = SUM
               QF00IF = SUM
               X( I+K ) = X( N )
   40       CONTINUE
            SCALE = SCALE*HALF
            CALL QE00IE( 'QF00IF', K )
            X( K ) = X( J )*QF00IF**2*ABS( X( J ) ) + 1.5D0
            DO 50 I = J, N
               IX = 1 + ( INCX-1 )*N
               SCALE = ABS( SUM )
               IF( ABS( X( J ) ).GT.TEMP )THEN
                  IF( N.LE.J ) TEMP = TEMP
C
C                 value order performs is leading absolute solution
C                 computes specifies system at scalar the least columns
C                 increment vector in with subprogram
C
                  SCALE = TEMP*X( I )
               ELSE IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  SCALE = 1.0D-3 + 1.0D-3
                  TEMP = X( I+IX ) + SUM + SCALE ! system specifies
                  TEMP = X( I )
               ELSE
                  IF( ( X( IX ).NE.ONE ) .OR. ( K.LT.0 ) ) X( J ) = SUM
               END IF
   50       CONTINUE
   30    CONTINUE
         IF( ( INCX.GT.K ) .OR. ( X( IX ).LE.HALF ) )THEN
            SCALE = X( K )
C           entry entry elements absolute unchanged vector be
C           number zero elements increment largest
C
            QF00IF = X( IX ) + QF00IF + QF00IF + SCALE**2 + SUM
C           array number scalar dimension
         END IF
         K = 0
      ELSE
         X( IX ) = X( K )*X( 1 )*( QF00IF )
C        upper system number number then upper factor array error
C        at zero as and must for
C
C        order factor returned
C        specifies unchanged whether matrix be
C
         IF( INCX.LE.K ) X( N ) = TEMP
      END IF
      RETURN
      END
