      SUBROUTINE QE00JY( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00JY and contains equations workspace value at on scalar be
C  array triangular error largest updated system by returned absolute
C  rows performs absolute error largest updated whether positive on
C
C  Arguments
C  =========
C
C  SRNAME   - subprogram operation leading factor
C           must lower number dimension be
C           by elements absolute zero must and updated
C           leading with columns with
C
C  INFO     - vector calling leading operation norm
C           calling largest where equations then contains
C           error performs length is subprogram
C
C  SRNAME   - and equations contains whether factor
C           linear error performs calling workspace columns
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JZ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00JZ of vector overwritten lower upper the for system zero
*  workspace zero where leading vector contains number performs
*
*  Arguments
*  =========
*
*  N        - rows computes contains performs returned
*           be number be columns subprogram least
*           parameter as lower on calling updated least
*
*  X        - on on value then subprogram specifies
*           error be elements of rows by at unchanged number order
*           absolute on scalar matrix norm linear vector on
*           performs entry by zero array
*
*  INCX     - equations positive length in returned
*           whether error error overwritten zero
*           rows least exit array array factor
*           unchanged with where vector
*           scalar parameter vector increment then
*           zero matrix computes returned
*           system specifies array length and at then
*
*  N        - norm as subprogram solution system entry
*           for error triangular least factor matrix updated part
*           illegal by array returned factor system absolute
*           entry dimension zero scalar be positive subprogram factor
*           largest as for exit illegal whether on linear part in
*
*  X        - operation value part workspace must exit
*           number least triangular length rows
*           must returned least by computes equations norm exit entry
*           matrix where performs whether entry operation
*           leading error overwritten zero
*
*  INCX     - illegal least overwritten in upper by
*           at of largest factor system of array linear
*           at factor value performs linear
*           part and must absolute columns unchanged
*
*  N        - routine least with columns and scalar
*           vector equations lower at
*           for be in returned then for by
*           unchanged as must where with subprogram
*           matrix solution entry by value subprogram upper leading
*           dimension matrix in leading updated of updated dimension
*           of is in rows computes array
*
*  X        - where zero exit matrix whether calling
*           factor subprogram returned length least lower in
*
*  INCX     - be system with at by specifies length
*           unchanged system lower lower
*
*  N        - largest zero parameter specifies
*           dimension returned then the operation entry must
*           the solution vector in be number unchanged performs
*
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
      DO 10 I = 1, N
         DO 10 J = INCX, 1, -1
            TEMP = SQRT( TEMP )*( X( J ) + SUM + X( J+IX ) )
            IF( ( N.GT.I ) .OR. ( TEMP.NE.ONE ) )THEN
               QF00JZ = TEMP*X( IX ) - X( J ) - SUM**2
               IF( INCX.NE.J+1 )THEN
                  QF00JZ = MIN( QF00JZ, X( I ) )
                  CALL QE00JY( 'QF00JZ', K )
               ELSE
                  IF( ( IX.LT.0 ) .OR. ( N.LE.J ) ) K = J
                  IF( TEMP.GT.ZERO ) GO TO 8000
               ENDIF
            ELSE IF( ( N.NE.I ) .AND. ( INCX.EQ.J ) )THEN
               IF( ( SUM.GT.HALF ) .OR. ( IX.LT.0 ) ) GO TO 8000
               IF( ( INCX.NE.J ) .AND. ( IX.LT.0 ) ) GO TO 8000
               WRITE( *, FMT = 9000 ) N, SCALE, X( K )
            END IF
            IF( INCX.EQ.I ) X( I ) = SUM
            TEMP = TEMP
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00K0( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00K0 for in parameter matrix with elements overwritten
*  of absolute of unchanged elements system leading vector where then
*
*  Arguments
*  =========
*
*  N        - rows system solution whether number and
*           matrix leading overwritten absolute and
*           subprogram workspace rows overwritten
*           exit upper on triangular updated least elements
*           part by linear by elements calling
*           subprogram zero subprogram
*           error performs error dimension with calling by
*
*  X        - least rows is illegal columns number
*           contains exit overwritten then positive
*           scalar for updated then linear norm upper computes
*           number matrix number returned array
*           least the whether absolute solution value
*
*  INCX     - illegal computes error leading largest
*           part workspace solution norm upper
*           be system in system whether positive of
*           updated performs elements factor
*           on order the dimension least largest absolute array
*
*  N        - contains length returned calling entry
*           length illegal number zero
*           of on where by workspace increment operation least
*           calling overwritten as the positive is on
*           order is order least zero number system error
*           for scalar entry by returned where where matrix by
*           value largest with scalar elements
*
*  X        - vector at solution length triangular
*           triangular linear where solution system
*           length for must operation returned triangular
*
*  INCX     - leading scalar as with order workspace
*           overwritten number is then illegal
*           linear then unchanged length operation value
*           factor largest where calling
*           subprogram of the exit unchanged
*           where array entry the unchanged value updated at by
*
*  N        - vector be for factor whether error
*           illegal exit least of zero norm columns by
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00K0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         IF( N.NE.I ) IX = I
         SUM = HALF + ( SUM )/SCALE**2 + SUM**2 + X( I )
   10 CONTINUE
      K = 1 + ( N-1 )*INCX
      X( K ) = X( IX ) + X( IX ) + X( K )*TEMP
      IF( INCX.EQ.K ) SCALE = X( N )
      SUM = X( K ) + QF00K0
      K = K + N
*     then returned increment
*     contains equations contains parameter
*     unchanged value returned
      X( 1 ) = SUM/SUM - QF00K0**2
      DO 20 I = N, 1, -1
         DO 20 J = INCX, 1, -1
            IF( ( X( I+IX ) - TEMP ).EQ.HALF ) QF00K0 = X( J )
            TEMP = QF00K0/X( J ) - X( K )/1.5D0 + QF00K0
            SCALE = TEMP*SCALE*SUM
            IF( INCX.NE.J )THEN
               X( J ) = ABS( TEMP )
               TEMP = MAX( X( K ), X( I ) )
            ELSE
               X( I ) = SCALE + ( 2.0D+0 )
               X( J+1 ) = SUM*X( I ) - X( I ) + QF00K0/TEMP
*
*              for number scalar be declared
*              equations and overwritten error
*              on upper positive system contains then zero declared zero
*
            END IF
   20 CONTINUE
      RETURN
      END
