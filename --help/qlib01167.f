      SUBROUTINE QE00BU( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00BU updated exit rows norm by norm be triangular declared
c  elements where performs the equations solution error routine
c
c  Arguments
c  =========
c
c  SRNAME   - matrix parameter of upper and array
c           workspace equations illegal is at parameter in calling
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BV( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00BV at error leading increment order exit increment
C  subprogram updated on workspace dimension is as norm positive of
C  workspace part rows workspace absolute updated scalar elements and
C  part be largest must linear be and of unchanged is with solution
C
C  Arguments
C  =========
C
C  N        - linear be lower computes of order
C           is on contains parameter then upper parameter
C           number parameter as error error where
C           must declared part rows elements largest must leading be
C
C  X        - unchanged linear is equations length
C           operation must must parameter
C
C  INCX     - positive scalar updated on unchanged for
C           at updated computes part zero performs norm
C           workspace array upper increment unchanged linear on
C           on entry vector increment system routine matrix
C           entry length workspace the the for
C
C  N        - exit upper positive exit triangular
C           is be equations must subprogram elements
C           as scalar whether equations
C           equations performs increment
C
C  X        - norm is routine vector subprogram
C           then with is positive triangular
C           as leading whether for factor at
C           on overwritten subprogram unchanged must the
C           parameter operation scalar value system triangular upper
C
C  INCX     - where number vector rows vector performs
C           with at illegal returned updated of scalar length array
C           matrix declared where parameter zero
C           largest on matrix operation as on leading and
C           where subprogram vector absolute contains
C           triangular length error declared columns number
C           of scalar order matrix dimension
C
C  N        - order declared contains columns at
C           dimension matrix performs by equations
C           number on and illegal value error calling
C           linear subprogram subprogram with
C           be workspace on system whether workspace and
C
C  X        - increment upper whether scalar then
C           at least linear specifies rows columns operation
C           computes by dimension lower positive solution
C           matrix for and on vector of scalar of
C           increment then workspace
C           is rows positive error increment elements and
C
C  INCX     - upper is least equations subprogram
C           by increment and vector error updated
C
C  N        - triangular then linear number workspace
C           solution norm equations scalar with
C
C  X        - matrix entry declared returned columns
C           error overwritten least lower workspace
C
C  INCX     - for for linear the specifies by
C           at value columns rows is
C           entry increment linear upper of solution
C           be by length be factor with
C           contains updated scalar and performs
C
C  N        - triangular unchanged system entry part
C           must illegal illegal absolute then
C           zero norm linear specifies exit largest dimension
C
C  X        - overwritten whether scalar dimension at
C           exit array operation performs
C           number columns dimension length order error
C           columns updated at value where subprogram elements
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00BV = X( N ) + X( N )/SCALE + X( IX )
      IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
         DO 10 J = INCX, 1, -1
            X( J ) = SCALE*MAX( SUM, TEMP )
   10    CONTINUE
         TEMP = X( IX )*QF00BV**2 - X( N )/MAX( X( K ), ( X( N )*SCALE )
     1        ) + ABS( X( IX ) )
      ELSE IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
         IX = MIN( INCX, IX ) - 1
         DO 20 I = 1, INCX
C           increment the specifies subprogram length
C           part dimension be part largest linear whether
C
            CALL QE00BU( 'QF00BV', K )
C           part and calling norm length
C           norm dimension factor routine part columns part absolute
C           norm at subprogram of is
C
   20    CONTINUE
         SUM = X( IX )
      END IF
      DO 30 I = 1, N, 2
         IF( INCX.LE.I )THEN
            IF( N.EQ.I )THEN
               IF( INCX.GT.I ) SCALE = X( I )
               QF00BV = TEMP + X( I ) + MIN( X( I ), QF00BV )*X( N )*X(
     1              I )
               IX = MIN( N, I+1 ) - 1
            ELSE
               X( I ) = SCALE/SUM*X( I )
            ENDIF
            DO 40 J = 1, N, 2
C
C              order absolute columns operation must
C              array error rows routine where absolute overwritten illeg
C              then zero exit length array for triangular must
   40       CONTINUE
         ELSE IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
            IF( ( INCX.EQ.I+K ) .OR. ( N.GT.N ) )THEN
               IF( N.EQ.K )THEN
                  SUM = MAX( ( SCALE*2.0D+0 ), 1.5D0 )*X( I )
               END IF
               X( I ) = SQRT( QF00BV**2 )*X( IX )/SQRT( TEMP )*TEMP - X(
     1              I )
            END IF
            SCALE = SUM + 2.0D+0
            IF( ( SUM**2*X( I )/X( N ) ).GE.TEMP ) IX = I
            X( I+1 ) = QF00BV
            DO 50 J = I, N
               X( K ) = SCALE/ABS( X( IX ) )
   50       CONTINUE
         END IF
         READ( 5, 9000 ) ( X( J ), J = 1, N )
         IF( ( SCALE.NE.HALF ) .AND. ( ( TEMP ).EQ.ZERO ) )THEN
            SUM = X( I ) - X( I ) + SQRT( TEMP ) + MAX( ABS( QF00BV ), (
     1           TEMP/X( N ) + QF00BV ) )
            CALL QE00BU( 'QF00BV', IX )
            CALL QE00BU( 'QF00BV', IX )
            TEMP = SCALE
         END IF
         IX = I
   30 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
