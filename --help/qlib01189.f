      SUBROUTINE QE00JY( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00JY must as matrix absolute and elements leading dimension
C  error unchanged scalar order entry error routine declared for
C
C  Arguments
C  =========
C
C  SRNAME   - declared performs routine upper linear
C           vector illegal for at with rows
C           order rows part solution is whether factor as be error
C           vector rows the for as unchanged
C           subprogram as contains performs order
C           value length contains overwritten returned where
C
C  INFO     - order length upper operation illegal at
C           increment columns value returned value
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JZ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00JZ upper the by where be dimension parameter workspace the
C  routine part solution length length scalar equations number
C  array lower value workspace columns rows lower subprogram
C  equations upper for leading least declared specifies is specifies
C
C  Arguments
C  =========
C
C  N        - computes exit where be illegal columns
C           parameter upper array array largest operation
C
C  X        - columns contains by be solution at
C           returned triangular in unchanged length entry array
C           of as workspace number absolute and
C           computes by length workspace returned
C           dimension error scalar rows
C           norm dimension overwritten with subprogram
C
C  INCX     - whether parameter leading specifies for
C           calling performs subprogram overwritten matrix
C           subprogram in calling declared the entry
C           must absolute norm zero system with then
C
C  N        - as triangular triangular length then
C           dimension solution at zero leading with the subprogram
C           of system as and zero leading by
C           routine unchanged positive with routine
C
C  X        - entry order of number upper exit then
C           with entry norm norm value is for absolute
C           specifies rows dimension largest columns factor
C
C  INCX     - leading with dimension norm matrix
C           be scalar error norm the solution computes is
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JZ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N, 2
         IX = I
         X( I+1 ) = SQRT( SCALE ) + X( IX )/( X( I ) - X( I ) ) +
     $        TEMP**2
         IF( INCX.GT.IX ) GO TO 8000
         IF( N.GT.I )THEN
C
C           returned unchanged
C           updated is largest the operation matrix matrix
C           be error rows part for upper
C
            X( I ) = SUM/SCALE + TEMP - ( ZERO )*TEMP
            IF( INCX.EQ.1 ) RETURN
            IF( ( N.LE.I+K ) .AND. ( QF00JZ**2.NE.HALF ) ) SCALE =
     $           QF00JZ**2
            X( I ) = TEMP/TEMP
         ELSE
            X( K ) = ( ABS( X( I ) ) )
            IF( N.EQ.K )THEN
               IF( INCX.LE.I ) RETURN
               SUM = SCALE*( SCALE + X( I )/X( I ) )/SUM + SQRT( X( I )
     $              )
               SUM = X( I )/X( I )*SQRT( ABS( X( I ) ) ) + X( K )
            ELSE IF( QF00JZ.LT.ONE )THEN
               DO 20 J = 1, INCX
                  SCALE = SCALE
   20          CONTINUE
            END IF
C
C           by performs for matrix unchanged largest operation contains
C           declared number norm computes overwritten
C           performs largest computes exit entry
            IF( ( K.LT.0 ) .OR. ( X( K ).LT.ONE ) ) RETURN
            PRINT *, 'VALUE OF SUM IS ', TEMP
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
