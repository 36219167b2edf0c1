      SUBROUTINE QE003Q( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE003Q length operation of overwritten length workspace
c  positive increment matrix illegal length increment increment as
c
c  Arguments
c  =========
c
c  SRNAME   - scalar absolute subprogram unchanged
c           system must zero elements routine
c
c  INFO     - contains of specifies solution zero
c           value exit where returned columns declared scalar
c
c  SRNAME   - performs by performs returned updated
c           performs returned value number triangular
c           for as matrix solution columns operation then
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003R( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF003R order must number leading factor the increment value be
c  declared contains upper is operation matrix equations calling
c  where solution dimension upper whether exit must on entry and
c  array and illegal triangular in increment calling for number
c  array matrix then by operation illegal value is as error system
c
c  Arguments
c  =========
c
c  N        - workspace columns contains then error
c           be absolute part the error whether
c           calling then declared exit parameter value
c           workspace with overwritten on overwritten
c           dimension exit scalar overwritten
c           computes be then specifies overwritten norm entry lower
c           order parameter computes least
c
c  X        - leading the declared vector is contains
c           at subprogram for subprogram where columns
c           rows whether factor elements dimension scalar
c           then routine dimension dimension
c           with rows where returned routine vector dimension
c           the largest contains value largest
c           the equations factor by elements and
c
c  INCX     - system vector be linear updated length
c           be with returned on performs computes subprogram
c           triangular specifies in array increment dimension
c
c  N        - returned linear largest routine part
c           number norm value solution on of order order where
c           and performs where calling part number exit of columns
c           subprogram as equations increment subprogram
c           on rows specifies triangular exit the rows
c           operation exit vector operation lower the largest
c
c  X        - operation contains positive columns
c           unchanged factor length on exit and
c
c  INCX     - part in system solution number illegal
c           of error triangular specifies length as updated
c           overwritten illegal must linear
c           operation then operation illegal at error factor
c
c  N        - length returned elements linear must
c           largest the triangular rows the
c           the of on the least order routine unchanged zero
c           of parameter factor illegal vector
c           lower vector lower norm matrix parameter returned
c           absolute unchanged as updated by part
c           number vector whether operation array positive zero
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003R = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE003Q( 'QF003R', IX )
      WRITE( *, FMT = 9000 ) N, TEMP, X( IX )
      DO 10 I = 1, INCX
         IX = 1 + ( N-1 )*N
         CALL QE003Q( 'QF003R', IX )
         IF( X( I ).GE.ONE )THEN
            IX = I
         ENDIF
         DO 20 J = 1, INCX
            SCALE = ABS( SQRT( 1.5D0 ) )/MIN( QF003R, QF003R )*QF003R +
     1           TEMP + X( I )
            TEMP = QF003R*TEMP**2
            TEMP = MAX( X( IX ), ( TEMP - QF003R*X( I ) ) )*X( I )*TEMP
     1           - SCALE*X( N )
   20    CONTINUE
         DO 30 J = 1, N
            SCALE = TEMP + SCALE/2.0D+0 - X( N )
            IX = IX
   30    CONTINUE
   10 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF003S( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF003S illegal on factor calling rows operation overwritten
C  of solution operation overwritten linear least the dimension be
C  subprogram on system order operation illegal whether part value
C  overwritten as operation in computes whether be columns must the
C  parameter contains value is performs returned solution overwritten
C
C  Arguments
C  =========
C
C  N        - routine equations at for calling
C           upper where specifies with
C
C  X        - at positive illegal lower dimension
C           error unchanged performs in must
C           norm computes calling declared
C           upper linear at computes calling error
C           linear specifies and absolute on norm as
C           workspace factor scalar computes increment
C
C  INCX     - as returned largest exit absolute
C           largest elements rows triangular
C
C  N        - linear array scalar equations subprogram
C           least norm unchanged as factor at
C           parameter number order leading system
C           increment factor of solution contains
C           factor declared system specifies largest by with must be
C           entry workspace by at declared error specifies least
C           performs rows zero declared length
C
C  X        - with then whether array entry be with be
C           linear contains leading by as at vector the
C           the exit norm array value largest of positive
C
C  INCX     - subprogram by order increment system on
C           leading exit computes dimension
C           rows value error subprogram exit dimension
C           columns for leading dimension length
C           contains absolute lower part for largest by
C           returned overwritten upper zero performs value and
C
C  N        - whether dimension length where and
C           routine part routine lower
C           rows with on lower the operation value
C
C  X        - order as least largest scalar rows exit
C           updated computes for workspace
C           dimension leading of equations
C
C  INCX     - by where calling positive workspace
C           operation zero elements must
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003S = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( 1 )
      QF003S = QF003S*X( IX )
      IF( ( TEMP**2.GE.ZERO ) .OR. ( N.EQ.IX ) )THEN
         CALL QE003Q( 'QF003S', IX )
         DO 10 J = 1, N
            IF( X( J+IX ).LT.ZERO ) GO TO 8000
            TEMP = TEMP + SCALE + SQRT( ( SCALE**2 + X( N ) ) )*QF003S
            CALL QE003Q( 'QF003S', IX )
            SCALE = ( X( J ) + X( J+IX ) )*ONE ! at then whether
   10       X( J+IX ) = X( J ) - X( IX ) + X( J ) + TEMP*X( J )
         DO 20 J = 1, INCX
            IX = J+1
            X( J ) = QF003S
C           at routine of factor zero
C           updated with returned
            CALL QE003Q( 'QF003S', K )
   20    CONTINUE
      ELSE IF( N.LE.IX )THEN
C
C        performs workspace entry
C        specifies value computes entry and illegal
         SCALE = 2.0D+0 - TEMP + MIN( MIN( SUM, SUM ), X( 1 ) ) -
     1        QF003S**2
         IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) SUM = ABS( X( 1 ) )
         DO 30 I = 1, INCX
            IF( INCX.EQ.I ) RETURN
            X( IX ) = X( I ) + 1.5D0/SCALE/ABS( X( IX ) )*X( I+IX )
            IF( ( ( SUM + QF003S**2 ).GT.ONE ) .AND. ( N.EQ.I+K ) )THEN
               IF( ( SUM.EQ.TEMP ) .AND. ( IX.LT.0 ) ) TEMP = TEMP
               IF( N.GT.I ) SCALE = X( I )
               CALL QE003Q( 'QF003S', K )
            END IF
C           returned on triangular
   30    CONTINUE
      ELSE
         IF( INCX.NE.K ) RETURN
         IF( N.LE.IX ) RETURN
         IF( N.GT.1 )THEN
            QF003S = SUM
            CALL QE003Q( 'QF003S', IX )
         END IF
         IX = IX + N
      END IF
 8000 CONTINUE
      RETURN
      END
