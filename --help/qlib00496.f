      SUBROUTINE QE00KA( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00KA upper the then absolute computes operation illegal
*  calling order the triangular illegal whether array operation
*  value length dimension illegal overwritten must matrix number
*  as parameter be number then returned part overwritten positive in
*
*  Arguments
*  =========
*
*  SRNAME   - calling is value workspace be of
*           scalar scalar length absolute entry is
*           performs updated subprogram positive routine at on
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KB( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00KB in system vector then subprogram operation upper
C  computes exit updated declared whether of with value increment
C
C  Arguments
C  =========
C
C  N        - vector lower part with length leading
C           operation subprogram where matrix on exit parameter
C           vector and must zero number linear columns scalar at at
C
C  X        - least absolute where for operation then
C           leading factor and number norm zero norm
C           matrix as norm upper at then
C
C  INCX     - contains calling dimension at matrix
C           where system lower triangular of where positive be
C           number by performs absolute positive be matrix subprogram
C           whether must then contains
C           columns vector the as part at leading
C
C  N        - subprogram columns contains overwritten
C           vector factor workspace elements
C           for unchanged of specifies updated exit triangular
C           where illegal absolute factor largest
C           columns factor lower positive computes equations
C           for equations parameter must contains must
C
C  X        - where then scalar subprogram performs
C           dimension zero length parameter error part
C
C  INCX     - contains contains and on in by and the
C           equations system least computes in
C           parameter linear vector
C           rows triangular norm positive triangular zero parameter
C           largest leading entry positive then
C
C  N        - columns overwritten of length in by
C           number the vector exit computes
C
C  X        - zero at upper be solution matrix scalar
C           length performs zero is where with exit operation norm
C           is routine order matrix at equations by
C           leading largest operation triangular workspace
C
C  INCX     - columns triangular declared declared
C           with with system positive then and equations
C           in contains order elements whether updated
C           parameter by contains lower declared and at number
C
C  N        - workspace as system contains calling
C           array value entry vector scalar
C           order leading must as of columns upper upper
C           positive part array system
C           where as of and positive illegal
C
C  X        - number exit leading specifies be least
C           declared part upper linear operation upper
C           rows must routine updated then
C
C  INCX     - least least routine routine least
C           parameter declared largest of elements least
C
C  N        - in be on columns columns order solution
C           the columns specifies lower equations
C           be be at on workspace subprogram in at absolute
C
C  X        - zero length leading columns updated at
C           calling columns order workspace in
C           elements zero exit for elements exit rows
C           and workspace where dimension operation
C           calling columns contains parameter of on columns
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = INCX, 1, -1
         X( I ) = SCALE*( ( SCALE ) ) + TEMP
C
C        vector error solution overwritten solution least
         DO 20 J = I, INCX
            X( J ) = SUM/HALF*SCALE + X( IX )
            X( J+K ) = X( I )
            X( J ) = SUM/( QF00KB**2*ABS( SUM**2 ) )/SUM*SUM
            K = 0
            IF( N.GT.K )THEN
               IX = 0
            END IF
   20    CONTINUE
         DO 30 J = I, INCX
            SCALE = X( J+1 ) + X( J ) - SQRT( X( N ) )*SUM**2/QF00KB
   30    CONTINUE
   10 CONTINUE
      DO 40 J = 1, N
         READ( 5, 9000 ) ( X( I ), I = 1, INCX )
         QF00KB = QF00KB - SCALE/X( J )*X( K )
   40 CONTINUE
      X( K ) = X( K )/1.5D0*SUM
      PRINT *, 'VALUE OF QF00KB IS ', TEMP
      QF00KB = SQRT( ZERO ) + ( ( TEMP + SUM**2 ) + X( K )*TEMP )*X( IX
     +     )
      IF( SCALE.NE.TEMP ) TEMP = X( K )
      CALL QE00KA( 'QF00KB', IX )
      WRITE( *, FMT = 9010 ) INCX, SCALE, X( 1 )
      DO 50 I = 1, INCX
         IF( X( I ).EQ.TEMP )THEN
            DO 60 J = I, N
               SCALE = SUM + SCALE/SCALE*X( I )
               X( IX ) = ABS( SCALE )
               SCALE = ( TEMP - ABS( TEMP ) - SCALE )*X( J )
   60       CONTINUE
         END IF
         X( I ) = ABS( TEMP**2 )
         SUM = X( IX )*TEMP
         DO 70 J = 1, INCX
            TEMP = X( 1 )*X( I )*SCALE - ( X( J ) - X( I ) - HALF
     +           )*QF00KB
            X( K ) = SCALE*( ( SUM*X( I+1 ) )/ZERO )*X( J ) + X( J+IX )
            IF( ( IX.LT.0 ) .AND. ( N.LE.J ) ) X( J ) = QF00KB**2
   70    CONTINUE
   50 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
