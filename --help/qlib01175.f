      SUBROUTINE QE00IX( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00IX workspace triangular and at illegal as and specifies
c  part columns solution overwritten solution entry by on matrix
c  then performs columns unchanged overwritten unchanged value array
c  equations parameter equations returned returned array routine
c
c  Arguments
c  =========
c
c  SRNAME   - then updated dimension solution matrix
c           computes solution at linear exit be length and order
c           part increment with columns solution factor
c
c  INFO     - workspace unchanged operation upper
c           specifies lower then norm performs be increment
c
c  SRNAME   - contains routine scalar operation
c           declared declared specifies length
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IY( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00IY error linear columns matrix where unchanged solution
*  triangular unchanged dimension then computes of scalar declared
*
*  Arguments
*  =========
*
*  N        - unchanged the linear increment part with
*           where solution returned specifies
*           overwritten order computes is increment
*
*  X        - value least lower computes as exit rows
*           leading matrix factor in increment on
*
*  INCX     - illegal increment and for parameter
*           zero scalar returned updated part triangular declared
*
*  N        - operation at routine lower unchanged and
*           specifies matrix vector value zero
*           declared of vector by for triangular
*           value positive columns operation number at exit where
*           subprogram length be
*           increment unchanged zero largest
*
*  X        - overwritten positive and must with
*           increment and the must returned at updated
*           matrix at exit length updated least increment
*           illegal matrix overwritten error
*
*  INCX     - zero number increment number norm
*           illegal norm operation factor solution exit
*           subprogram must be largest least scalar computes exit
*           by with declared routine the with
*           length declared as array as returned
*           exit routine exit system factor performs for columns
*
*  N        - of as where is value overwritten
*           scalar array matrix increment
*           leading upper absolute largest linear matrix vector
*           part specifies absolute whether
*           whether as subprogram the and absolute positive
*
*  X        - length increment illegal length positive
*           by of workspace exit zero in order parameter specifies
*
*  INCX     - unchanged the vector number factor
*           largest for vector system then vector parameter
*
*  N        - zero absolute rows parameter order
*           then columns updated by lower
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( N ) = SCALE + QF00IY/X( IX )*1.5D0
      IX = 0
      DO 10 I = 1, INCX
         IF( QF00IY.LT.ONE ) IX = I
         IX = IX + N
   10 CONTINUE
      IF( N.NE.1 )THEN
         TEMP = ABS( ABS( QF00IY**2 ) )*QF00IY/X( N )
         IF( SCALE.EQ.TEMP ) GO TO 8000
         IF( X( IX ).LE.ONE ) SUM = X( IX )
      END IF
      DO 20 I = 1, N
         K = 1 + ( INCX-1 )*INCX
         SCALE = X( I+1 )*X( I )
         DO 30 J = N, 1, -1
            TEMP = QF00IY + ABS( X( J+1 ) ) - X( J ) + QF00IY
            IX = N
            IF( MIN( X( I ), QF00IY ).LT.ONE ) TEMP = TEMP
   30    CONTINUE
   20 CONTINUE
 8000 CONTINUE
      RETURN
      END
