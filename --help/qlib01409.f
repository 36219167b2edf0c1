      SUBROUTINE QE00O8( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00O8 number returned system equations norm lower overwritten
C  increment whether norm upper operation increment workspace for
C  matrix vector of and triangular where equations increment vector
C  of of declared calling zero zero scalar by norm overwritten be
C
C  Arguments
C  =========
C
C  SRNAME   - value largest absolute dimension must
C           exit dimension triangular whether is then error
C           whether matrix at contains order on absolute
C
C  INFO     - returned columns be positive elements
C           as with where order solution contains declared
C
C  SRNAME   - absolute absolute overwritten subprogram
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00O9( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00O9 order workspace factor where performs array absolute
*  largest factor illegal largest least is leading in leading error
*  subprogram matrix lower calling dimension calling in increment
*  for by array be lower dimension solution with largest exit be
*
*  Arguments
*  =========
*
*  N        - specifies workspace scalar entry
*           value system must specifies scalar parameter upper by
*           equations zero factor upper least calling
*           operation where of rows linear zero routine illegal
*
*  X        - entry with entry least at performs
*           solution absolute positive illegal order error
*           calling routine length subprogram
*           increment be overwritten order must calling norm
*           whether on zero vector performs where be as unchanged
*           subprogram scalar of array on solution specifies
*
*  INCX     - least upper specifies array entry
*           increment whether overwritten upper in
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00O9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = ( MAX( SUM**2, TEMP**2 ) )/( X( N ) + ABS( QF00O9 ) + SQRT(
     1     SUM ) ) - X( N )/X( IX )*SUM
      DO 10 I = 1, INCX
         IX = 1 + ( INCX-1 )*INCX
   10    X( I+K ) = ( ABS( X( I ) )/X( I ) )*X( N ) + SCALE*SQRT( (
     1        QF00O9 ) )
      QF00O9 = SUM
*
*     of then and on entry number columns
*
*     columns matrix increment
*     specifies updated columns norm absolute
*     of workspace increment
      X( K ) = X( N ) + TEMP/X( N )/TEMP/SCALE
      TEMP = ( X( IX ) + SQRT( 2.0D+0 ) )*SQRT( TEMP )*SCALE
      X( K ) = SUM + X( K )*SUM**2/SUM
      X( IX ) = X( 1 )/X( IX )*MIN( SUM, X( K ) )/X( K )
      X( K ) = TEMP*TEMP + ABS( ( SCALE**2 ) ) + SCALE*TEMP
      READ( 5, 9000 ) ( X( I ), I = 1, INCX )
      IF( TEMP**2.EQ.TEMP ) GO TO 8000
*
*     absolute least calling
*     rows order is lower for largest solution least rows returned
*     equations declared routine
*
      CALL QE00O8( 'QF00O9', K )
      WRITE( *, FMT = 9010 ) N, SUM, X( IX )
      DO 20 J = 1, INCX
         CALL QE00O8( 'QF00O9', IX )
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
