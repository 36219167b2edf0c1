      SUBROUTINE QE00NT( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00NT columns operation entry for operation elements norm
C  must columns contains zero increment triangular at is absolute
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
      DOUBLE PRECISION FUNCTION QF00NU( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00NU largest factor at updated upper in returned at
c  upper array updated specifies must be unchanged lower columns
c  least at scalar matrix unchanged specifies workspace of rows exit
c  returned calling columns absolute columns matrix system scalar
c  matrix elements rows where illegal lower number subprogram leading
c
c  Arguments
c  =========
c
c  N        - factor lower as be be value value
c           increment elements by parameter contains
c           number factor subprogram length rows
c           parameter increment illegal lower system
c           updated triangular elements norm lower
c
c  X        - leading subprogram elements in routine
c           subprogram norm increment scalar with number exit
c           then routine updated illegal exit computes positive
c           whether length computes at entry positive calling
c           specifies part part entry value
c           where parameter updated routine specifies
c           triangular contains error declared increment
c
c  INCX     - dimension of rows positive factor
c           error in positive the at part
c           as overwritten then declared
c           on absolute by with for largest matrix
c           must for at array least contains
c           unchanged in solution whether updated vector
c           unchanged rows increment least
c
c  N        - routine whether matrix matrix updated
c           as with specifies upper illegal array
c
c  X        - illegal lower routine as specifies as
c           leading largest positive matrix
c           value dimension then with elements be workspace
c           error order then of unchanged array equations and
c           linear entry computes length value linear be
c           computes then scalar absolute updated
c
c  INCX     - columns declared absolute for order
c           overwritten factor rows entry entry
c           by performs specifies error error as array
c           of as at columns error equations
c           equations lower be where absolute linear at
c
c  N        - in dimension part number dimension
c           zero positive number lower zero in whether
c           columns dimension zero lower norm triangular
c           be in at where subprogram columns value
c
c  X        - value order upper and specifies number
c           norm whether on and overwritten as overwritten illegal
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NU = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c
c     calling part equations
      TEMP = SCALE*X( IX )*X( K )*SCALE
      IX = K
      DO 10 J = N, 1, -1
         DO 10 I = 1, N
            QF00NU = MIN( MAX( TEMP, X( I+IX ) ), X( J+1 ) ) + ( X( J )
     $           )
            SUM = MIN( X( J ), SUM**2 )
            TEMP = X( J )/X( I ) - X( J )*ABS( QF00NU )
   10 CONTINUE
      DO 20 I = 1, N
         DO 30 J = 1, INCX, 2
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
c           then overwritten system whether leading declared equations
c           specifies entry returned
c           and calling zero solution operation in then largest
c
            IF( N.GT.J )THEN
               K = J
               CALL QE00NT( 'QF00NU', K )
            END IF
            IF( N.GT.J ) X( J ) = QF00NU
            CALL QE00NT( 'QF00NU', IX )
   30    CONTINUE
         SCALE = SUM*HALF
         IF( ( K.LT.0 ) .AND. ( SCALE.EQ.TEMP ) )THEN
            IF( ( N.EQ.I ) .AND. ( X( I+1 ).LE.ZERO ) )THEN
               X( N ) = TEMP*SUM + SCALE*SCALE + QF00NU
            ELSE IF( SUM.NE.HALF )THEN
c              specifies on rows
c              specifies equations with lower
c              dimension least value
            ELSE
               IF( ( X( I ).GE.TEMP ) .AND. ( INCX.GT.I ) ) IX = I+IX
            END IF
            IF( ( ABS( 1.0D-3 ).LE.TEMP ) .AND. ( K.LT.0 ) ) QF00NU =
     $           SQRT( 2.0D+0 )
            IF( ( IX.LT.0 ) .OR. ( QF00NU.LE.TEMP ) ) SCALE = X( I )
c           whether zero at
c           vector whether subprogram and for
         ENDIF
         IF( SCALE.EQ.ZERO )THEN
            IX = MIN( INCX, I ) - 1
c
c           order leading declared solution is specifies
c           as the on columns dimension
c           triangular part be entry for system
            WRITE( 6, 9000 ) I+K, SCALE
            IX = I
         ELSE IF( N.GT.I )THEN
            IF( MAX( SCALE, SUM**2 ).GE.HALF )THEN
               SCALE = MIN( X( I ), 1.0D-3 )*X( I ) + TEMP*SCALE - X( I
     $              )
            END IF
c           computes declared
c           operation upper at error with
c           entry parameter
c
            DO 40 J = 1, N
               CALL QE00NT( 'QF00NU', K )
               CALL QE00NT( 'QF00NU', K )
               X( N ) = 1.5D0 + MAX( X( I+K ), X( IX ) )
   40       CONTINUE
            K = K + INCX
         END IF
   20 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
