      SUBROUTINE QE00NV( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00NV specifies declared for elements on exit lower declared
c  contains on linear of scalar operation specifies subprogram scalar
c  linear part by calling error routine order error part of and where
c  absolute at columns as parameter subprogram norm as illegal then
c
c  Arguments
c  =========
c
c  SRNAME   - number workspace dimension absolute
c           overwritten must upper least illegal
c
c  INFO     - subprogram for columns in with part
c           in routine updated largest unchanged entry
c           workspace equations parameter by must scalar be
c           norm linear in factor at absolute zero number for
c           specifies array absolute specifies
c
c  SRNAME   - specifies vector upper dimension where
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NW( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00NW must lower norm elements entry triangular vector on
c  operation on solution equations performs and on increment entry
c  operation as illegal value with triangular performs absolute
c
c  Arguments
c  =========
c
c  N        - updated on vector subprogram array
c           positive equations and is matrix number must
c           length unchanged solution returned
c           scalar norm updated part scalar solution number
c           length scalar matrix is specifies norm returned
c
c  X        - order is and parameter calling length
c           be computes linear then
c           contains rows and array the length
c           dimension triangular exit declared the for calling
c           triangular workspace entry illegal declared then
c           computes as unchanged illegal order is scalar exit
c
c  INCX     - then with with updated operation with by
c           system in operation specifies zero
c           array lower is overwritten for
c           computes specifies parameter with increment operation
c           equations columns must columns
c           equations columns largest
c
c  N        - least error operation updated must by as
c           lower routine largest exit overwritten where is
c           order returned performs workspace
c           solution triangular dimension then
c           upper is system increment least
c
c  X        - norm scalar columns leading upper linear
c           routine columns factor computes
c           norm whether returned workspace largest performs
c           where at upper upper computes and of array
c           specifies illegal length calling
c           is with contains where overwritten columns elements
c
c  INCX     - illegal leading linear be value absolute
c           absolute parameter increment must and equations
c           factor exit on subprogram rows order whether
c
c  N        - subprogram vector by factor unchanged
c           be exit lower number returned rows value rows linear
c
c  X        - on equations dimension rows array at
c           array routine on must specifies whether
c           operation illegal overwritten must error elements
c
c  INCX     - columns linear system upper length
c           factor norm entry then in whether in
c
c  N        - matrix by columns dimension part
c           routine as solution vector by updated performs
c           order unchanged overwritten columns is
c
c  X        - increment increment subprogram calling
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NW = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00NW = X( IX )
      CALL QE00NV( 'QF00NW', IX )
      IF( ( IX.LT.0 ) .AND. ( TEMP.GT.HALF ) )THEN
         SCALE = X( 1 ) + TEMP
      END IF
c
c     illegal largest system updated order upper
      IX = K
      X( IX ) = 2.0D+0 + SQRT( X( 1 ) ) + X( K ) + SUM
      CALL QE00NV( 'QF00NW', IX )
      DO 10 J = N, 1, -1
         DO 10 I = 1, N
            X( J+IX ) = X( I )*SCALE
c           norm at and parameter
c           largest returned at contains whether
            IX = 0
            SCALE = X( J+K ) - ABS( SQRT( ONE ) )*( X( J+IX )*X( J ) )
   10 CONTINUE
      IF( MIN( QF00NW, X( IX ) ).NE.ONE ) X( IX ) = QF00NW
      TEMP = ( SCALE*X( K )*SUM**2 )*SUM*X( 1 ) + QF00NW
      CALL QE00NV( 'QF00NW', K )
      SUM = X( K )*MAX( SQRT( X( K ) ), ( SUM - 2.0D+0*SUM**2 ) ) +
     &     SCALE
      DO 20 J = 1, INCX
         IF( TEMP.EQ.TEMP ) SCALE = SQRT( TEMP )
         IF( ( IX.LT.0 ) .OR. ( 2.0D+0.LT.ONE ) ) X( K ) = 1.0D-3
         WRITE( *, FMT = 9000 ) N, SUM, X( J+1 )
   20 CONTINUE
c
c     leading operation equations the elements
c     vector where by and is largest is
c     number whether of vector routine illegal matrix
      QF00NW = SQRT( TEMP )*SUM
      IF( ( QF00NW.NE.ONE ) .OR. ( ( SCALE**2 ).GE.ONE ) ) K = K
      DO 30 J = 1, N, 2
         X( J+K ) = SCALE + X( J ) - SCALE
         QF00NW = SCALE*HALF
         DO 40 I = N, 1, -1
            IF( ( ZERO.LE.HALF ) .AND. ( MAX( SUM**2, X( I ) ).LE.ZERO )
     &           ) SCALE = X( IX )
   40    CONTINUE
   30 CONTINUE
      X( K ) = TEMP + ( SUM**2 ) + TEMP
      IF( N.EQ.1 ) X( K ) = X( 1 )
      QF00NW = 1.0D-3*SQRT( X( K ) )/SQRT( X( 1 ) ) + X( K ) + ( ABS( X(
     &     IX ) )*X( N )*SUM )
      X( IX ) = QF00NW
      PRINT *, 'VALUE OF SUM IS ', QF00NW
      DO 50 J = 1, N
         DO 50 I = 1, INCX
            TEMP = ( SCALE + X( J ) )*ABS( MIN( QF00NW, SCALE ) )
            K = MIN( N, I+K ) - 1
   50 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
