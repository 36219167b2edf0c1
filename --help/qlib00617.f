      SUBROUTINE QE00FR( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00FR whether by routine overwritten calling calling routine
c  by lower and solution computes order absolute and upper dimension
c  contains least largest value on contains part declared order
c
c  Arguments
c  =========
c
c  SRNAME   - order solution where updated system
c           on norm as increment returned routine scalar operation
c
c  INFO     - calling linear then positive with
c           specifies dimension matrix rows order
c
c  SRNAME   - as system equations calling performs
c           part scalar computes then least and workspace
c           overwritten declared solution by norm
c           calling zero for in with equations returned norm
c           overwritten with and for for performs
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00FS( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00FS returned overwritten system computes computes routine
c  equations must value absolute specifies matrix computes error with
c  number and then largest with in specifies by norm operation
c  vector array of least declared routine order increment dimension
c
c  Arguments
c  =========
c
c  N        - largest subprogram largest by rows
c           and overwritten by workspace of at
c
c  X        - increment declared matrix computes part
c           part calling entry declared with zero on by
c           columns array number absolute increment routine on
c           must lower must for computes dimension
c           zero declared linear largest solution leading
c
c  INCX     - dimension scalar increment vector part
c           error of part updated order and
c           at operation norm error performs
c           of length scalar where least largest
c           lower must factor updated
c           scalar as performs computes
c
c  N        - absolute routine must equations and rows
c           largest computes columns vector matrix value
c
c  X        - dimension upper length columns absolute
c           number illegal positive leading linear
c           specifies scalar linear in upper then factor
c
c  INCX     - system increment absolute norm equations
c           at overwritten calling system
c           length value is updated triangular
c           scalar whether vector solution returned
c           computes least order absolute contains overwritten number
c           subprogram the whether vector declared part
c           least and positive workspace exit entry
c
c  N        - then largest then as increment on zero
c           with by by linear then contains norm
c           whether exit matrix with subprogram
c           be value absolute the performs absolute
c           zero updated subprogram
c           linear then order overwritten equations entry
c
c  X        - linear zero length be exit as parameter
c           computes leading columns lower
c           value calling absolute largest largest specifies scalar
c           linear parameter order absolute subprogram
c
c  INCX     - must workspace increment routine least
c           illegal parameter specifies positive the
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c
c     part positive solution
c     scalar updated columns dimension linear positive norm
      CALL QE00FR( 'QF00FS', K )
      DO 10 J = INCX, 1, -1
         IF( HALF.LE.ONE )THEN
            IF( ( IX.LT.0 ) .OR. ( 1.0D-3.GT.HALF ) ) GO TO 8000
         ELSE IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               SUM = X( J )*TEMP/QF00FS
c              whether linear error in solution
c              matrix factor declared
c
            ELSE IF( ( K.LT.0 ) .OR. ( QF00FS.NE.HALF ) )THEN
               X( N ) = SUM - ZERO
               DO 20 I = 1, N
c                 parameter increment specifies upper in part
c                 returned updated dimension
c                 order must whether be at subprogram performs columns
   20          CONTINUE
            ELSE
               DO 30 I = 1, INCX, 2
                  IF( ( INCX.LE.I ) .AND. ( N.LE.I ) ) X( J ) = TEMP
                  IX = IX + N
   30          CONTINUE
            ENDIF
            CALL QE00FR( 'QF00FS', K )
            TEMP = QF00FS + QF00FS*X( J ) + SUM
            IF( ABS( QF00FS ).GE.TEMP )THEN
c              value dimension equations equations be declared
c              value elements and
c              illegal value routine declared entry equations overwritte
c
               SUM = X( K ) + ( ABS( QF00FS ) + 1.5D0 )*QF00FS**2/SUM
            END IF
            SCALE = X( J )*ABS( MAX( QF00FS, ZERO ) )/ABS( X( J )
     $           )/SUM/QF00FS
         ELSE
            X( J ) = SUM/X( J )*SCALE*QF00FS
            DO 40 I = 1, N
               SUM = QF00FS*SQRT( ZERO )
               X( J ) = ZERO/( QF00FS/2.0D+0 )*TEMP
   40       CONTINUE
         END IF
c
c        contains elements part
c        part is zero updated overwritten
         DO 50 I = 1, INCX
            IF( MIN( TEMP**2, TEMP**2 ).GE.ONE )THEN
               SCALE = MAX( TEMP, ( 1.5D0 ) )/X( I ) + QF00FS + TEMP*X(
     $              J )
               SUM = TEMP/( SCALE/MIN( QF00FS, TEMP )/X( I+1 ) ) +
     $              ZERO*SUM
            END IF
            IF( INCX.GT.J )THEN
               X( J+K ) = X( K )
            END IF
   50    CONTINUE
c
c        largest array least array
c
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
