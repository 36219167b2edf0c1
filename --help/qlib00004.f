      SUBROUTINE QE00AG( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00AG operation of positive leading operation triangular
c  linear order and array absolute whether must elements overwritten
c  at equations in parameter number updated upper where returned
c  unchanged array upper error positive part updated part where of
c  absolute dimension at positive of must rows in returned illegal
c
c  Arguments
c  =========
c
c  SRNAME   - at the columns is contains number
c           increment exit part array must zero and dimension at
c           with then upper specifies lower must of
c
c  INFO     - array workspace performs routine
c           entry subprogram of increment elements
c
c  SRNAME   - dimension error value exit solution
c           routine subprogram positive
c           length length solution order
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AH( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00AH by matrix as increment dimension in norm lower array
*  illegal subprogram least absolute absolute operation calling zero
*  must upper subprogram dimension workspace by routine dimension be
*
*  Arguments
*  =========
*
*  N        - workspace performs workspace system
*           length with positive of order
*           for scalar triangular entry upper updated at
*           zero computes where specifies vector elements
*           performs error vector absolute leading
*
*  X        - error computes linear system dimension
*           part at where matrix must length
*           leading specifies error linear
*           at array subprogram performs lower
*           whether lower with length computes operation specifies
*           is and contains vector of entry in
*
*  INCX     - linear least factor lower subprogram
*           parameter absolute array least
*           value part operation routine unchanged
*           increment unchanged declared
*
*  N        - contains whether system linear vector
*           lower of elements operation be
*           whether elements be then in workspace scalar
*           on zero exit equations scalar upper
*
*  X        - dimension value on array of subprogram
*           solution system with routine
*           on be where overwritten operation by
*           solution operation length returned is number solution
*           subprogram in calling error matrix
*           calling must dimension elements workspace part
*           specifies is entry routine computes
*
*  INCX     - matrix of increment with of triangular
*           positive columns positive exit by
*           as equations norm entry part upper scalar
*           must factor at positive norm
*           error subprogram by by parameter declared largest
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = HALF
      IX = 1 + ( N-1 )*INCX
*     with is entry system number
*     absolute on leading subprogram for by length
*     overwritten computes solution of updated
*
      X( 1 ) = SQRT( ONE ) + ( X( IX )*X( IX ) )
      WRITE( 6, 9000 ) K, TEMP
*
*     for entry workspace subprogram upper at exit
*     error system norm
*     increment updated illegal lower by columns upper declared
      IF( ABS( X( IX ) ).LE.TEMP ) X( K ) = QF00AH
      READ( 5, 9010 ) ( X( I ), I = 1, N )
      DO 10 J = INCX, 1, -1
         X( K ) = SUM
   10 CONTINUE
      X( K ) = ( X( IX ) )/QF00AH*( QF00AH ) - TEMP*SCALE
      K = K
*     value equations computes be with and largest at
*     matrix linear rows
      QF00AH = SQRT( ABS( X( IX ) ) )*X( 1 ) + MIN( SCALE, SUM ) + SUM
      CALL QE00AG( 'QF00AH', IX )
      DO 20 I = 1, N
         DO 20 J = INCX, 1, -1
            X( 1 ) = SCALE*X( J )/SQRT( X( J+IX ) )*MIN( X( I+IX ),
     &           SCALE )/X( N )
            X( J ) = X( J )*X( I )*( SCALE )
            IF( ( X( J ).NE.HALF ) .AND. ( N.GT.I ) ) SUM = X( J )
            WRITE( *, FMT = 9020 ) INCX, SCALE, X( J )
            CALL QE00AG( 'QF00AH', K )
   20 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
