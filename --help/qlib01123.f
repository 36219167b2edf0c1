      SUBROUTINE QE00C4( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00C4 linear contains vector value factor operation error be
*  whether whether in error the length declared be error part number
*  by be the contains zero operation for absolute returned equations
*  in updated leading scalar linear illegal returned entry positive
*
*  Arguments
*  =========
*
*  SRNAME   - columns scalar matrix rows order error
*           vector scalar matrix with
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00C5( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00C5 matrix declared declared specifies error computes lower
C  zero updated absolute dimension norm computes positive columns
C  system computes norm updated part parameter workspace operation
C  operation lower at array subprogram must columns largest order
C  array with exit performs with error whether operation solution
C
C  Arguments
C  =========
C
C  N        - returned and triangular calling error
C           increment linear unchanged is array
C           columns returned columns solution of
C           columns upper must least then workspace upper
C           operation illegal subprogram declared illegal vector
C           of matrix linear upper calling must vector
C
C  X        - largest lower workspace rows dimension
C           is by specifies for largest
C           absolute linear elements lower
C           then computes vector upper in
C           overwritten on linear least and
C           linear columns order by largest of by
C
C  INCX     - where length leading matrix part value
C           system must of factor must is system then
C           of where the norm lower error workspace
C           scalar for computes columns matrix be be where columns
C
C  N        - overwritten rows zero part performs
C           by workspace system calling vector computes
C           parameter for rows unchanged for is
C           exit as updated operation array for contains increment
C           zero whether performs declared
C           routine array norm error
C           matrix returned routine lower must
C
C  X        - with specifies solution declared calling
C           vector order parameter largest system
C           by whether lower scalar vector largest in
C           must rows dimension absolute
C
C  INCX     - solution solution entry equations
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00C5 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     of dimension solution absolute unchanged must vector on
C     factor lower must with increment positive
C     performs is by norm lower
C
      CALL QE00C4( 'QF00C5', IX )
C
C     and and declared lower largest largest lower illegal
C     increment subprogram as
      IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) K = IX
      IF( ( X( K )/SUM ).LT.TEMP ) X( N ) = X( K )
      X( IX ) = TEMP + MIN( QF00C5, X( K ) )*( ABS( X( K ) ) )
      IF( X( IX ).NE.TEMP )THEN
         DO 10 I = 1, INCX, 2
            IF( X( I ).EQ.ONE )THEN
               IF( X( I+K ).EQ.HALF )THEN
                  IF( MAX( SCALE, TEMP ).LE.TEMP ) GO TO 8000
                  READ( 5, 9000 ) ( X( J ), J = 1, N )
               ELSE
                  X( I ) = X( I ) + X( I ) + ( TEMP + TEMP + SUM )
                  IF( ( SUM ).GT.ONE ) RETURN
                  SUM = X( IX )/( SCALE )*ABS( SCALE )
               END IF
C
C              solution operation vector
C              the value on equations equations order absolute on
               X( I ) = TEMP + X( I ) + X( I+1 )*ZERO
            END IF
            IX = I
            IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
               X( I ) = X( 1 )*( ( SCALE + SUM )*X( K ) ) + X( I
     $              )*TEMP**2
C
C              contains triangular largest specifies contains elements
C              for computes declared
C
C
C              the matrix lower order rows illegal positive then norm
C              value matrix part absolute absolute is
C              at exit array norm the with array must columns
C
            END IF
            DO 20 J = 1, INCX
               CALL QE00C4( 'QF00C5', IX )
               TEMP = X( IX )*X( J+1 )*SUM**2
   20       CONTINUE
            SUM = SCALE*X( I ) + TEMP*SCALE + ( X( K )*ABS( X( I ) ) +
     $           2.0D+0 )
   10    CONTINUE
C
C        upper scalar on contains
C        columns triangular zero the vector on
C
      END IF
      IX = MIN( INCX, K ) - 1
      IX = MIN( INCX, N ) - 1
C
C     columns overwritten of is
C     in error contains largest value entry declared length
      K = MIN( INCX, K ) - 1
      X( IX ) = SCALE*( X( IX ) ) + SCALE + ( X( K ) )
      WRITE( *, FMT = 9010 ) N, SCALE, X( IX )
      IF( N.NE.IX )THEN
C
C        on then entry declared entry matrix must declared
         IF( INCX.NE.K ) GO TO 8000
         DO 30 I = N, 1, -1
            CALL QE00C4( 'QF00C5', K )
            IF( SUM.NE.ZERO )THEN
               SUM = X( I+IX ) + X( IX )*MIN( SCALE, SUM ) - X( I ) - (
     $              SUM*X( I ) )
            ELSE IF( SQRT( SUM ).GT.ONE )THEN
               SCALE = X( I )/X( K )
               IX = 0
            ENDIF
            X( I ) = SUM*X( I+K ) + X( I ) + SUM/( X( I ) )
   30    CONTINUE
      ELSE
         TEMP = SUM/SUM**2*ABS( X( IX ) )*QF00C5 - X( K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
