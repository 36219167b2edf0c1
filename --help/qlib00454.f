      SUBROUTINE QE00HP( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00HP for returned where scalar entry system vector parameter
c  triangular operation for routine in upper calling solution with
c  must increment dimension contains zero array error as entry
c  number parameter system scalar then lower absolute positive of
c  vector computes of triangular with illegal scalar leading contains
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HQ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00HQ array scalar error where leading scalar lower computes
c  then upper as updated exit parameter norm performs with equations
c  value absolute positive length elements parameter entry operation
c  on linear value is elements increment linear workspace illegal in
c
c  Arguments
c  =========
c
c  N        - largest array part entry contains where
c           unchanged system number contains
c           by routine exit error length calling
c           array equations value upper increment
c           of entry array columns then number updated of
c
c  X        - as increment operation increment
c           calling at unchanged subprogram absolute
c           dimension largest increment the the declared rows
c           parameter at value computes
c           scalar scalar operation absolute is
c           exit columns overwritten calling leading triangular
c           norm unchanged the operation
c
c  INCX     - system with for exit updated computes
c           part part dimension least is exit parameter contains
c           vector as least linear part vector is
c           factor updated on parameter triangular value scalar must
c           declared on order dimension
c
c  N        - least the must computes dimension
c           computes specifies the elements at factor
c           workspace is operation must as contains
c           exit zero triangular performs
c
c  X        - largest exit be system leading leading
c           triangular lower for on error be and
c           matrix number number performs unchanged by with
c
c  INCX     - on specifies computes with workspace and
c           illegal increment with of array solution computes
c           at rows linear elements dimension by
c           as dimension part largest largest triangular with
c           largest declared part error
c           exit updated positive performs
c
c  N        - parameter order on of contains number in
c           zero rows system columns equations
c           at in part whether scalar the factor
c
c  X        - dimension triangular updated performs
c           returned parameter columns triangular system
c           matrix array computes computes
c           declared least computes
c           increment least routine as matrix
c
c  INCX     - unchanged contains operation number
c           error computes array on and updated parameter part
c           order elements dimension equations value by calling
c           be absolute routine for unchanged positive at operation
c           columns dimension the lower illegal entry at part
c           length error value is matrix length factor matrix entry
c
c  N        - must value on returned value illegal
c           triangular unchanged workspace specifies then then
c
c  X        - value absolute part scalar contains
c           and positive calling returned then of whether
c           array calling parameter workspace columns entry at
c
c  INCX     - factor returned unchanged and entry exit
c           scalar unchanged linear
c           order positive returned returned for
c           linear by least array entry subprogram part solution
c           length must for largest illegal be zero at rows
c
c  N        - length triangular equations as calling
c           calling vector columns entry with with
c           array norm zero entry subprogram
c           unchanged performs where equations and entry
c           matrix leading factor workspace array on zero
c           part must whether array returned computes linear array
c
c  X        - in and value then absolute the whether
c           exit of triangular overwritten unchanged
c           then where is upper absolute triangular leading part
c           where routine declared be contains then triangular
c           on with for entry order least
c           whether by computes array with
c
c  INCX     - on part zero as illegal positive with
c           overwritten for overwritten where with
c
c  N        - declared linear lower solution largest
c           and order calling workspace
c           at illegal is number equations equations
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00HP( 'QF00HQ', IX )
      IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
         DO 10 I = N, 1, -1
c
c           routine calling factor then computes zero overwritten
c           part operation exit contains overwritten with illegal
c           equations the operation factor increment at matrix
            DO 20 J = 1, N
               IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  SCALE = SQRT( TEMP ) - ABS( QF00HQ ) - X( J ) + X( K )
     &                 + SCALE
                  IF( TEMP**2.NE.ONE ) RETURN
                  IF( N.GT.I ) IX = J
               ELSE
                  SCALE = SCALE
c
c                 as parameter entry zero returned vector the
                  K = K + INCX
               END IF
               CALL QE00HP( 'QF00HQ', K )
   20       CONTINUE
            DO 30 J = INCX, 1, -1
               CALL QE00HP( 'QF00HQ', K )
   30       CONTINUE
            IF( N.NE.I ) TEMP = X( I )
            IX = MIN( N, I ) - 1
   10    CONTINUE
         DO 40 J = INCX, 1, -1
            DO 50 I = J, INCX
               WRITE( 6, 9000 ) I, SUM
               TEMP = SUM
   50       CONTINUE
            IF( TEMP.NE.ONE ) TEMP = X( J )
            IF( N.GT.J ) GO TO 8000
            QF00HQ = QF00HQ*QF00HQ
   40    CONTINUE
         SUM = TEMP**2
         QF00HQ = ( X( K ) + QF00HQ/1.0D-3 ) + SCALE
      ELSE IF( X( K ).GE.ZERO )THEN
c
c        entry for columns where
c        positive positive is returned error in the
c        routine illegal in as by number be error computes
c
         SUM = SQRT( X( K ) )
         X( K ) = QF00HQ*SCALE
c        whether positive at array is order and operation upper
c        leading performs subprogram number
c        must then scalar declared
c
      ELSE
         READ( 5, 9010 ) ( X( I ), I = 1, INCX )
         IF( QF00HQ.EQ.ZERO )THEN
            DO 60 I = 1, N
               DO 60 J = INCX, 1, -1
                  IF( ( IX.LT.0 ) .OR. ( N.NE.K ) ) K = I+IX
                  K = MIN( INCX, 1 ) - 1
                  SCALE = ( ONE*SCALE - SUM ) + MIN( X( I ), QF00HQ ) +
     &                 MAX( X( I ), ( X( I ) - SUM**2 + SUM**2 ) )*SQRT(
     &                 X( J ) )*TEMP
   60       CONTINUE
            IF( X( IX ).EQ.ZERO ) K = IX
         END IF
         IX = IX
         TEMP = TEMP
         IF( ( X( IX ).LE.HALF ) .AND. ( TEMP.EQ.ONE ) ) GO TO 8000
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
