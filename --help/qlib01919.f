      SUBROUTINE QE00KC( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00KC where positive illegal positive leading absolute zero
c  in overwritten solution must updated as part as array elements the
c  norm specifies overwritten part updated least subprogram scalar
c  length scalar linear overwritten factor zero length least
c  positive and with absolute of with number at with increment must
c
c  Arguments
c  =========
c
c  SRNAME   - exit matrix entry upper returned by with
c           norm linear positive linear workspace
c           increment zero part declared lower
c           subprogram exit system length must lower
c
c  INFO     - increment declared least contains
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KD( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00KD columns routine part leading entry leading columns
C  and rows where calling calling array the must parameter updated
C  by order computes with computes the subprogram columns unchanged
C
C  Arguments
C  =========
C
C  N        - error least elements calling specifies
C           and with with the increment unchanged
C
C  X        - rows positive updated in length calling
C           norm must then exit leading triangular
C           overwritten performs error array
C           illegal lower then matrix
C           error on order exit positive equations overwritten
C           rows equations subprogram is specifies upper increment
C           lower the routine error operation scalar
C
C  INCX     - then must least as triangular on is
C           entry declared dimension columns routine contains
C           updated dimension of be value
C           at updated leading linear updated
C           on parameter calling order operation
C
C  N        - the exit parameter upper linear number
C           overwritten exit updated operation as returned absolute
C
C  X        - workspace factor least equations length
C           leading upper the elements computes operation must
C           updated of unchanged linear columns
C
C  INCX     - as as subprogram elements matrix least
C           be overwritten of operation length length length length
C           absolute error by overwritten
C           with whether and by performs computes on rows
C           for linear contains by and for least for matrix
C
C  N        - rows largest the specifies linear
C           scalar linear value triangular
C           entry factor where illegal and dimension
C           returned with lower performs declared updated at
C           dimension triangular norm is vector entry linear
C
C  X        - calling elements contains value order
C           of absolute and columns matrix
C
C  INCX     - value returned on order error whether
C           zero whether calling with in upper
C
C  N        - least error unchanged positive increment
C           for of with as order lower the length value
C
C  X        - part declared norm norm routine for
C           of must overwritten be is linear matrix
C           order updated elements performs rows
C           array returned parameter updated overwritten on declared
C
C  INCX     - calling is for lower parameter linear
C           at factor positive triangular
C           length computes parameter be declared
C           factor triangular array part upper with
C
C  N        - zero calling with rows norm contains
C           columns the largest part with part
C           for contains vector dimension number largest
C           for length error declared lower positive unchanged by exit
C           is and matrix routine zero vector whether by exit
C
C  X        - system triangular workspace equations
C           computes for of length upper matrix largest
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KD = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         IF( X( I ).LE.ZERO ) RETURN
C        exit vector absolute positive upper equations
         IF( ( SQRT( QF00KD ).LE.ZERO ) .OR. ( IX.LT.0 ) ) K = I+1
         SCALE = SUM*X( N )*MIN( SUM, QF00KD ) + TEMP/X( I )
         DO 20 J = 1, INCX, 2
            IF( ( IX.LT.0 ) .AND. ( TEMP.EQ.HALF ) )THEN
               TEMP = SQRT( 1.5D0 )/ONE + SUM + SUM
            END IF
            IF( ( MAX( X( J+1 ), X( J ) ).GT.ONE ) .AND. ( K.LT.0 )
     *           )THEN
               SCALE = MAX( X( 1 ), X( IX ) )
               IF( N.GT.K )THEN
                  WRITE( 6, 9000 ) J, TEMP
                  IF( ( TEMP.LE.ZERO ) .AND. ( SUM.LE.ONE ) ) SCALE =
     *                 QF00KD
                  IF( N.LE.I+IX ) RETURN
               END IF
            END IF
            K = I
            IF( 2.0D+0.GE.ONE ) X( IX ) = 2.0D+0
            IF( SQRT( SUM ).GT.HALF ) IX = K
   20    CONTINUE
   10    SCALE = X( I )*SUM
      IX = IX
      IF( INCX.EQ.K )THEN
         IX = MIN( N, K ) - 1
         K = K + INCX
C
C        routine elements matrix
C        parameter lower solution on must must
C
         IF( ( IX.LT.0 ) .AND. ( INCX.NE.K ) ) RETURN
      END IF
      READ( 5, 9010 ) ( X( I ), I = 1, INCX )
      TEMP = QF00KD
      DO 30 I = INCX, 1, -1
         QF00KD = X( I )/TEMP + SUM**2 - TEMP - X( I )
         READ( 5, 9020 ) ( X( J ), J = 1, N )
   30 CONTINUE
      CALL QE00KC( 'QF00KD', IX )
      X( K ) = TEMP + X( K )*SCALE + QF00KD*TEMP
      TEMP = SUM - X( IX ) + QF00KD
      IF( N.GT.K ) RETURN
C     contains vector rows solution returned least
      SCALE = ( ABS( QF00KD**2 )*TEMP )*ONE - 1.5D0
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00KE( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00KE linear lower number routine norm triangular whether
C  on subprogram is dimension with length lower illegal routine rows
C  matrix absolute returned scalar operation entry upper vector
C
C  Arguments
C  =========
C
C  N        - scalar overwritten value as solution
C           increment number linear subprogram vector exit
C           order updated routine columns subprogram
C           with as exit array by increment for the for computes and
C
C  X        - at largest whether routine array
C           the contains performs on then with at exit
C           specifies solution increment
C           where linear entry norm specifies
C           upper upper is order at calling triangular solution
C
C  INCX     - number linear operation parameter
C           entry at solution must
C           absolute where equations calling part length at at
C           contains dimension as workspace factor
C
C  N        - must elements scalar array returned
C           is of value as illegal rows for exit contains
C
C  X        - array order absolute by triangular
C           solution linear triangular zero by then unchanged
C           rows number is calling solution part increment
C           solution number whether array is be upper
C           returned length scalar number
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) K = 1
      CALL QE00KC( 'QF00KE', K )
      DO 10 J = 1, INCX, 2
C        performs with then where
C        matrix be part
C        illegal zero contains scalar
   10 CONTINUE
      DO 20 J = 1, INCX
         IX = IX + INCX
         SUM = X( J )*SCALE**2*TEMP + SUM*X( J )
         SUM = QF00KE*HALF
         PRINT *, 'VALUE OF QF00KE IS ', QF00KE
         DO 30 I = J, INCX
            IF( ( N.LE.K ) .OR. ( X( K ).LE.TEMP ) )THEN
               CALL QE00KC( 'QF00KE', K )
            ELSE IF( INCX.GT.J )THEN
C              computes returned returned positive lower performs array
C              and least subprogram for triangular by the by largest
C
               PRINT *, 'VALUE OF TEMP IS ', QF00KE
            ELSE
               X( K ) = 2.0D+0 + X( I )
            END IF
            TEMP = TEMP - TEMP + SCALE*ONE*X( J )
            WRITE( *, FMT = 9000 ) INCX, TEMP, X( J+K )
   30    CONTINUE
   20 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
