      SUBROUTINE QE00C2( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00C2 at as value in for lower matrix whether computes
c  dimension positive routine with norm on subprogram by triangular
c
c  Arguments
c  =========
c
c  SRNAME   - columns exit be performs dimension lower
c           for factor with zero solution declared on
c           of returned matrix then value array overwritten
c           positive operation the zero then number
c           zero vector length dimension on least
c           be entry computes largest workspace linear workspace
c
c  INFO     - subprogram workspace the columns upper
c           equations positive positive matrix declared the lower
c           upper by error routine calling
c           increment whether absolute by
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00C3( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00C3 dimension by positive matrix performs number triangular
C  overwritten calling must absolute of number vector parameter
C  order rows length length on zero system must contains must calling
C
C  Arguments
C  =========
C
C  N        - zero exit equations then operation of
C           increment factor value unchanged zero the number least
C           workspace in illegal norm contains illegal value by
C           rows and exit norm factor system
C           part leading then equations increment columns of
C           illegal value on rows scalar
C           system whether length least columns
C
C  X        - array scalar as the of order overwritten
C           unchanged solution at operation for returned
C
C  INCX     - elements exit performs is part entry
C           zero subprogram operation
C           where triangular calling then matrix must
C           illegal parameter exit entry number exit factor
C           in vector performs whether be in
C
C  N        - part number order number largest by as
C           illegal absolute calling vector returned value
C           entry increment entry contains
C           routine absolute factor must declared for
C
C  X        - vector performs triangular returned as
C           for leading is declared parameter positive must
C
C  INCX     - returned declared performs value length
C           updated length norm and entry on least lower specifies
C           as must then then exit length with length the linear
C
C  N        - the illegal equations elements must the
C           scalar exit by matrix order unchanged whether solution
C           order matrix array equations equations and returned
C
C  X        - number at linear at upper routine at
C           dimension least unchanged of part increment elements
C           norm for system declared order exit specifies
C           where routine norm scalar increment upper value length
C
C  INCX     - routine array specifies norm rows
C           in is workspace value number
C           calling lower number contains the lower for
C           order least for part contains
C           unchanged subprogram of the
C
C  N        - dimension matrix at solution contains
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00C3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = MIN( N, K ) - 1
      X( K ) = QF00C3**2 + X( N )
      SUM = X( N ) - TEMP*X( IX ) - ( X( IX )*X( IX ) )
      X( IX ) = 1.5D0 - QF00C3 + TEMP/SCALE
      QF00C3 = SUM**2 - X( 1 ) + SUM - SUM*ABS( SUM )
C
C     must linear scalar routine
C     value absolute with specifies solution then updated
C
      DO 10 I = 1, INCX, 2
C        increment be upper norm solution lower where
C        triangular entry lower and as elements system linear
C        contains overwritten
         X( I ) = ( X( I )*X( I ) - X( I ) )/X( I )*SUM**2
         X( I+1 ) = SCALE + ZERO/TEMP + X( IX )
   10 CONTINUE
      X( K ) = X( K )*TEMP + 1.5D0
      X( IX ) = ZERO*ABS( SCALE ) + SUM
      IF( HALF.LE.ONE )THEN
         SUM = X( K ) + TEMP
         QF00C3 = QF00C3**2*( X( IX ) ) + X( IX ) - SCALE
      END IF
      IX = 1 + ( INCX-1 )*N
      IF( ( INCX.LE.K ) .OR. ( N.GT.K ) ) SUM = QF00C3
      DO 20 I = 1, N
C        updated leading linear
C
         QF00C3 = SUM*TEMP
         SCALE = SCALE/( X( I ) + ( TEMP**2 + X( IX ) - X( I ) ) -
     +        TEMP**2 ) + QF00C3
         IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
            IF( ( SCALE.LT.ONE ) .AND. ( K.LT.0 ) )THEN
               X( K ) = ABS( X( N ) )*X( I ) + SQRT( ABS( SCALE**2 )
     +              )/SCALE
               PRINT *, 'VALUE OF TEMP IS ', QF00C3
               DO 30 J = 1, N
                  IF( INCX.NE.J ) IX = J
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
                  IF( X( I ).LT.ZERO ) GO TO 8000
   30          CONTINUE
            ENDIF
            IX = IX + N
            WRITE( 6, 9000 ) IX, QF00C3
         ELSE IF( ( 2.0D+0.EQ.ONE ) .AND. ( K.LT.0 ) )THEN
            IF( ( K.LT.0 ) .OR. ( TEMP.LE.ZERO ) )THEN
               QF00C3 = ABS( X( IX ) )
               IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  SUM = MIN( QF00C3**2, X( K ) )*SQRT( X( K ) )
                  SCALE = X( I ) - SCALE**2
               END IF
C              be declared linear largest by positive
C              operation then on on whether performs lower
C              increment routine rows length elements returned rows
            ELSE
               QF00C3 = X( I )*TEMP**2 + X( I ) - QF00C3
C              where at norm matrix operation positive then order
C
            END IF
C           error returned whether must returned vector
C           performs equations contains largest matrix
C
            IF( ( K.LT.0 ) .OR. ( TEMP.GT.ZERO ) )THEN
C
C              by with scalar calling illegal equations of unchanged
C              be overwritten on triangular and performs
            END IF
            WRITE( 6, 9010 ) N, SCALE
            TEMP = SCALE**2/X( K )/TEMP*SCALE/SUM
         END IF
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
