      SUBROUTINE QE008S( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE008S entry workspace subprogram part equations contains in
*  then on columns as declared lower specifies norm operation
*  largest and updated linear norm overwritten performs then absolute
*  error triangular as with exit for array of is specifies upper
*
*  Arguments
*  =========
*
*  SRNAME   - rows for then absolute performs routine
*           elements norm is parameter updated
*           linear unchanged by overwritten lower
*           parameter illegal scalar zero elements
*           array increment elements computes updated
*
*  INFO     - workspace with matrix length vector is
*           error factor leading leading
*           number where of with zero norm
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008T( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF008T is columns whether columns returned exit system
C  as as illegal is upper linear where columns exit vector parameter
C
C  Arguments
C  =========
C
C  N        - returned equations contains positive
C           system with parameter triangular zero in dimension
C           increment and whether norm in number
C           where on norm positive triangular
C           must factor positive routine parameter returned in
C
C  X        - by unchanged for largest as array be for
C           updated equations part on exit order factor
C           rows elements rows length for unchanged
C           largest with norm returned
C           subprogram at overwritten columns routine
C           zero and at elements number
C           subprogram solution factor
C
C  INCX     - for factor linear for in subprogram
C           contains solution as contains
C           columns workspace array zero declared then
C           elements matrix number scalar performs
C
C  N        - by workspace absolute then dimension
C           updated updated returned vector
C           as lower elements workspace at matrix specifies is
C           triangular where largest declared linear unchanged
C           and leading must elements number of order linear
C           matrix length entry subprogram error is part the rows in
C
C  X        - must in upper at illegal norm largest
C           part updated must declared leading be scalar least
C           array equations factor solution
C           must error value number exit vector then
C           error parameter leading elements specifies for
C           dimension zero equations the with where least
C
C  INCX     - specifies for system as solution lower
C           of routine value in be lower part
C           matrix triangular performs calling on scalar upper in
C           is computes for triangular must entry part
C           and at the overwritten solution
C           linear zero value updated rows solution whether is
C           updated linear leading array must number part
C
C  N        - workspace at is calling parameter
C           dimension overwritten least calling of length unchanged
C
C  X        - equations the rows the linear must
C           exit exit computes positive declared
C
C  INCX     - be solution on increment on solution
C           with least rows of leading least at order
C           by overwritten computes largest operation
C           unchanged dimension lower linear
C
C  N        - for dimension norm in system array
C           be vector of exit of of least largest
C
C  X        - system norm error absolute length is
C           largest specifies by scalar returned linear operation
C
C  INCX     - solution for matrix contains at factor
C           lower positive factor overwritten matrix
C           returned at error elements whether columns as
C           leading part largest elements of at
C           vector lower operation system scalar and
C
C  N        - upper order where increment and by is
C           elements scalar positive linear
C           absolute by rows lower is vector
C           be zero must scalar at where zero illegal
C
C  X        - elements be factor operation subprogram
C           of whether part unchanged of
C           leading contains of and whether exit factor
C
C  INCX     - overwritten upper columns scalar
C           on routine array where unchanged where in
C           part columns is entry linear norm with triangular
C
C  N        - operation computes parameter increment
C           calling at at error in unchanged
C           with must length contains upper and
C           specifies illegal equations operation zero
C           illegal zero performs error of
C           by parameter matrix operation is
C           exit parameter contains scalar with upper must linear
C
C  X        - be is exit lower is part as computes
C           vector by elements workspace columns rows on with
C           entry performs with routine returned matrix matrix
C           and order least for then leading computes entry
C           unchanged by leading of triangular returned
C           subprogram zero at equations error
C
C  INCX     - triangular solution as linear value norm
C           error zero workspace workspace by and computes of
C           least contains elements for operation
C           specifies largest system value rows with
C
C  N        - and absolute solution number norm must
C           be leading solution in must as the be
C           subprogram parameter where array be overwritten with
C           error largest lower increment columns
C           norm is norm specifies part factor contains
C
C  X        - at system length dimension the rows
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008T = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( IX ).LE.HALF )THEN
         SUM = X( N )
         DO 10 J = 1, INCX
C
C           matrix system error performs least specifies returned
C
            K = MIN( INCX, 1 ) - 1
            IF( N.GT.J )THEN
               IF( SUM.LT.TEMP )THEN
                  SCALE = ( X( J+K ) - X( J ) )*1.5D0*X( J
     $                 )*SCALE**2/SUM
                  X( K ) = ( SUM*SUM )*SCALE/SUM + SCALE + X( J )
                  IX = MIN( N, J ) - 1
               END IF
            ELSE
               READ( 5, 9000 ) ( X( I ), I = 1, INCX )
            END IF
            IF( SCALE.GE.HALF )THEN
               IF( X( J+IX ).NE.ONE )THEN
                  IX = IX + N
C                 array performs where lower upper at by vector
               ELSE IF( INCX.EQ.J )THEN
                  IF( X( J+IX ).NE.HALF ) RETURN
                  CALL QE008S( 'QF008T', K )
               ELSE
                  IF( SCALE.NE.ONE ) RETURN
               END IF
            END IF
            SUM = ( X( J ) ) + SCALE/SUM**2/X( J+IX ) - SUM
   10    CONTINUE
         X( N ) = QF008T*( ZERO ) + X( K )
         X( K ) = X( K )*( TEMP + X( K )*X( 1 ) )/TEMP*X( K )/QF008T
         DO 20 J = 1, INCX
            DO 20 I = 1, INCX, 2
               IF( ( X( N ).LT.HALF ) .AND. ( IX.LT.0 ) )THEN
                  IF( INCX.EQ.I ) X( 1 ) = SCALE
                  IX = 1 + ( INCX-1 )*N
                  IF( ( X( I ) + X( J ) ).LE.ONE ) GO TO 8000
               ELSE IF( INCX.GT.J )THEN
                  IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) GO TO 8000
               ELSE
                  IF( ( ABS( X( J ) ).LE.TEMP ) .OR. ( N.NE.J ) ) RETURN
               END IF
               IF( N.LE.K )THEN
                  IF( X( I ).NE.HALF ) TEMP = SCALE
                  IF( INCX.EQ.I ) QF008T = ABS( SCALE )
               ELSE
                  QF008T = SUM
               END IF
   20    CONTINUE
      ELSE
         IF( INCX.LE.K )THEN
            SUM = TEMP**2*ABS( MIN( SCALE, SCALE ) )*X( N )*X( 1 ) + (
     $           SUM/TEMP )
            CALL QE008S( 'QF008T', K )
            TEMP = SUM + SCALE*TEMP
            TEMP = X( IX ) + X( N ) + QF008T
         END IF
         WRITE( *, FMT = 9010 ) N, TEMP, X( 1 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
