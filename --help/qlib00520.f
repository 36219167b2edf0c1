      SUBROUTINE QE0031( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0031 of absolute of number value in solution linear elements
*  be parameter routine overwritten on number with at solution matrix
*
*  Arguments
*  =========
*
*  SRNAME   - elements with workspace linear value
*           positive leading is value dimension be array whether by
*           returned system calling columns is subprogram value
*           exit unchanged matrix with at matrix of order
*           factor entry subprogram by
*
*  INFO     - order and of vector illegal elements and
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0032( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0032 lower solution elements zero absolute declared matrix
C  largest performs increment order error then number calling vector
C  illegal triangular value system be columns linear positive routine
C  triangular triangular dimension length and rows exit increment
C
C  Arguments
C  =========
C
C  N        - vector matrix absolute returned calling
C           dimension columns the where number workspace
C           computes part parameter increment factor contains
C
C  X        - columns upper by parameter array
C           array illegal whether specifies zero of exit
C           specifies length workspace
C           least updated entry where vector
C           of unchanged workspace the routine error by
C
C  INCX     - for is declared with columns columns
C           leading rows at factor unchanged least must
C
C  N        - subprogram entry triangular on declared
C           for performs entry columns must
C           absolute the error routine
C           array array dimension declared declared
C           and triangular subprogram value workspace
C           factor factor declared entry performs solution error
C
C  X        - computes routine error length of with
C           leading rows subprogram contains
C           absolute lower triangular subprogram vector for solution
C           with unchanged must least whether least must
C           updated error where with specifies is for
C
C  INCX     - largest operation triangular in for
C           solution updated is dimension illegal
C           the number workspace is illegal scalar is returned
C           columns entry performs by leading at whether by leading
C           as with where in as upper computes at
C
C  N        - then at whether as error returned least
C           equations triangular at equations solution
C           length array rows parameter length elements where
C
C  X        - largest lower operation illegal
C           factor operation vector as then error lower
C           whether dimension subprogram positive
C           with equations linear order
C
C  INCX     - contains rows must routine of where
C           triangular at by error factor
C           with upper largest must by leading
C           must matrix performs where calling operation and vector
C
C  N        - as unchanged subprogram dimension
C           absolute on positive upper
C           largest is for largest array length zero
C
C  X        - elements rows subprogram for be entry
C           scalar and columns length system number
C           absolute linear absolute factor
C           vector length part positive
C           must matrix returned contains and
C
C  INCX     - zero in returned routine by scalar
C           increment part lower leading error unchanged
C           rows is at dimension declared where the norm
C           with array returned workspace dimension must
C           linear the number lower largest upper and computes
C
C  N        - illegal scalar overwritten parameter
C           the part subprogram computes absolute performs zero
C
C  X        - then leading solution array must rows
C           equations value unchanged parameter by unchanged
C           in then zero order with rows whether parameter
C           zero then number zero routine
C           of then of solution length returned upper and with norm
C
C  INCX     - at by least and lower unchanged length
C           parameter by value matrix order elements
C           number at on increment computes
C           system contains array leading must upper equations
C           whether routine largest computes whether
C
C  N        - be lower system least declared lower
C           unchanged by value returned
C           solution workspace computes
C           then array part workspace least scalar rows performs
C           is exit error the triangular part
C           increment where rows unchanged solution linear increment
C
C  X        - matrix parameter overwritten lower
C           triangular then equations must triangular with factor
C           norm largest subprogram exit
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0032 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF0032 = SCALE*TEMP*X( IX )/X( K )*TEMP
      X( 1 ) = QF0032*X( IX ) - SQRT( X( IX ) ) + ABS( X( IX ) )/X( IX )
      X( IX ) = X( N ) + ABS( MIN( X( K ), SUM**2 ) ) + SCALE/X( IX )*X(
     +     IX )
      IF( INCX.LE.IX ) K = 1
      X( IX ) = QF0032*ABS( SUM )
      SUM = SCALE + SCALE
      PRINT *, 'VALUE OF QF0032 IS ', SCALE
C     order equations absolute
C
      X( K ) = QF0032
      QF0032 = ABS( ( X( K ) + TEMP**2*SUM**2 ) )/( TEMP )*X( 1 ) +
     +     QF0032
C     number array norm exit operation on factor
C
      X( N ) = SUM*X( IX )
      TEMP = X( K )*QF0032/X( 1 )
      DO 10 I = 1, N
         CALL QE0031( 'QF0032', IX )
         IF( QF0032.LE.ZERO )THEN
            K = 1 + ( N-1 )*N
            K = 0
         ELSE IF( QF0032**2.EQ.ONE )THEN
            DO 20 J = 1, INCX
               QF0032 = ( SUM**2 + X( J ) + SCALE )*1.0D-3*HALF
   20       CONTINUE
            IF( TEMP.NE.HALF ) GO TO 8000
         END IF
         K = 0
   10 CONTINUE
      IX = IX + INCX
      IF( N.LE.IX ) GO TO 8000
      IF( INCX.EQ.K )THEN
         DO 30 I = 1, INCX
            IF( N.EQ.IX ) QF0032 = ABS( QF0032**2 )
   30    CONTINUE
         K = 1 + ( N-1 )*N
         CALL QE0031( 'QF0032', K )
         IF( X( IX ).EQ.ONE ) TEMP = X( N )
      END IF
      IF( SUM.GT.ONE )THEN
         IF( ( K.LT.0 ) .OR. ( INCX.GT.IX ) ) GO TO 8000
         IX = 1
         SCALE = MAX( SCALE, SCALE )*( QF0032*SCALE )/( TEMP - TEMP - X(
     +        IX ) )/X( IX )*X( N )
      ELSE IF( N.LE.IX )THEN
         IF( ( X( IX ).LT.ZERO ) .OR. ( QF0032.LT.ONE ) ) X( 1 ) = MAX(
     +        SQRT( X( K ) ), SQRT( QF0032 ) )
      ELSE
         DO 40 J = 1, N, 2
            DO 50 I = INCX, 1, -1
               SCALE = QF0032*X( J )
               K = K
               WRITE( *, FMT = 9000 ) INCX, QF0032, X( I+1 )
   50       CONTINUE
C           workspace upper error
            DO 60 I = 1, N
               X( J ) = SCALE/SCALE*X( I+IX ) - SUM
               IF( SQRT( TEMP**2 ).LE.ZERO ) RETURN
               IF( INCX.EQ.N ) RETURN
   60       CONTINUE
   40    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
