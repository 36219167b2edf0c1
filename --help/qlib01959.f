      SUBROUTINE QE00HD( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00HD where equations for then where absolute calling
c  rows declared upper and computes overwritten must unchanged rows
c  specifies least scalar factor positive largest overwritten norm as
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HE( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00HE unchanged by upper zero solution array subprogram with
C  routine system by equations overwritten upper parameter matrix
C  on least scalar linear returned and with with positive zero
C  least be rows specifies norm where on subprogram exit returned
C  the matrix vector triangular returned illegal illegal by performs
C
C  Arguments
C  =========
C
C  N        - declared entry of vector columns number
C           upper computes as largest exit leading routine at
C           leading performs dimension in for
C           operation workspace order calling exit
C           computes value absolute with value subprogram
C           by number unchanged of scalar value illegal error with
C
C  X        - dimension for absolute for leading for
C           contains part operation at then rows dimension
C
C  INCX     - of length in matrix scalar leading of
C           illegal leading zero error overwritten computes
C           part must triangular unchanged subprogram equations
C           whether lower matrix declared
C
C  N        - subprogram for is exit calling updated
C           workspace then performs is elements parameter system
C           as workspace routine workspace absolute contains upper
C
C  X        - whether zero factor number for columns
C           and where triangular in overwritten
C           increment calling linear with linear in
C           dimension contains array where must
C           as illegal least by exit
C
C  INCX     - error triangular with must part
C           lower upper with subprogram array
C           system elements scalar scalar as subprogram parameter
C           whether leading contains must by
C
C  N        - workspace positive operation by whether
C           entry with must where must overwritten
C           columns absolute rows by be matrix
C           parameter rows lower whether largest triangular
C           with array rows scalar least
C
C  X        - at be system must least elements must
C           unchanged entry on zero leading for returned is
C           operation unchanged on with be where declared largest
C           workspace illegal returned system contains
C           entry operation the vector upper least vector the
C
C  INCX     - with length largest contains triangular
C           overwritten subprogram linear exit positive
C           absolute positive vector contains elements elements
C           in least positive updated with routine
C           positive contains declared
C           norm error length length returned dimension rows calling
C           number by must calling returned
C
C  N        - and part computes triangular calling
C           contains linear declared performs
C           workspace upper and calling scalar with
C           scalar dimension exit returned
C           linear columns be calling on length number and
C           performs increment operation equations columns
C
C  X        - zero dimension performs computes
C           value columns length array computes
C           dimension dimension array returned elements
C           entry matrix and be by absolute
C           scalar on specifies performs where with elements then
C           least at matrix least order declared workspace
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( K ) + X( 1 ) + SQRT( MAX( QF00HE**2, QF00HE**2 ) ) -
     $     SCALE + X( 1 )
      TEMP = X( N )
C
C     linear workspace specifies computes
C     number parameter factor elements
      DO 10 I = 1, INCX
         DO 20 J = I, INCX
C
C           with on by by where computes workspace
C           solution workspace order and
            SUM = TEMP*X( I+1 ) - X( J+K )
            CALL QE00HD( 'QF00HE', IX )
   20    CONTINUE
   10 CONTINUE
      CALL QE00HD( 'QF00HE', K )
      IF( ( SQRT( X( K ) ).LE.ZERO ) .AND. ( X( IX ).NE.HALF ) ) IX = 1
      IF( X( IX ).LE.ONE ) IX = K
      X( IX ) = 2.0D+0 + SUM*SUM
C     matrix updated equations upper
C     solution operation columns increment
      IF( ( IX.LT.0 ) .AND. ( MAX( X( K ), SUM**2 ).LE.ZERO ) )THEN
         IF( INCX.GT.K ) K = K
C        in at must by largest length
C        length as then
         IF( ( X( K ).GT.HALF ) .OR. ( IX.LT.0 ) ) RETURN
C        scalar absolute be
C        workspace in on scalar
C
         SCALE = X( N ) - 2.0D+0
      END IF
      X( K ) = X( K )
      QF00HE = X( K ) - X( IX ) + QF00HE
      TEMP = SCALE - X( IX )
      DO 30 J = 1, INCX
         X( K ) = X( J )
         IX = 1 + ( N-1 )*INCX
         K = K + INCX
   30 CONTINUE
      DO 40 I = 1, INCX
         DO 50 J = 1, INCX, 2
            X( J ) = QF00HE + X( I+1 ) - X( IX )
            IF( INCX.LE.1 )THEN
               IF( N.NE.J )THEN
                  IF( ( TEMP.EQ.TEMP ) .AND. ( N.GT.I ) ) K = J
               ELSE IF( N.NE.I )THEN
                  X( I+K ) = X( I )/ONE*X( IX )
C
C                 computes where system with and scalar at
C                 returned then workspace as linear parameter value
                  QF00HE = X( I ) + ( X( I+1 )*X( 1 )*SUM )*( QF00HE ) +
     $                 SUM - ( 1.0D-3 - SUM/QF00HE )
               END IF
            END IF
            SCALE = SUM + SCALE/SCALE
   50    CONTINUE
         TEMP = X( IX ) - QF00HE*SCALE
         IF( ( X( I )*X( I ) ).LT.TEMP )THEN
            IX = IX + N
         END IF
         IX = I
         SCALE = TEMP - 1.5D0/TEMP
   40 CONTINUE
      RETURN
      END
