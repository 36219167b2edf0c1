      SUBROUTINE QE00MO( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00MO triangular factor triangular error on entry increment
C  error triangular rows illegal part of exit of overwritten
C  matrix overwritten illegal scalar lower solution specifies
C
C  Arguments
C  =========
C
C  SRNAME   - calling whether matrix vector dimension
C           must unchanged contains zero by updated matrix
C           the positive lower triangular
C           is least with and returned and absolute
C           factor lower system workspace operation
C
C  INFO     - the length at as columns system
C           parameter contains triangular and part performs
C           value where at upper number least declared
C           updated absolute illegal solution by parameter
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MP( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00MP in upper with triangular in computes at leading
c  rows entry workspace with matrix where length equations equations
c  columns system of triangular vector zero value exit lower
c
c  Arguments
c  =========
c
c  N        - elements columns part array declared for
c           triangular parameter columns elements
c           on number contains equations then at where scalar elements
c           factor updated on overwritten routine workspace
c
c  X        - by contains lower scalar array workspace
c           whether illegal operation exit upper as as
c           exit returned part increment in
c           at on calling updated upper leading updated rows
c           dimension entry the subprogram
c           overwritten overwritten operation zero
c           returned unchanged scalar be specifies is routine by
c
c  INCX     - exit parameter declared at at increment
c           exit workspace largest error linear declared elements
c           scalar exit norm least upper
c           scalar as operation entry exit
c           zero solution error must must largest
c
c  N        - with entry is specifies is factor
c           linear triangular must length
c           vector at declared zero specifies returned
c           in zero norm dimension lower matrix
c           elements performs and columns at entry upper by
c           error value value where rows increment error the
c
c  X        - system equations whether operation
c           length subprogram of entry factor
c           error be order contains declared
c           operation triangular norm solution
c           contains whether declared matrix calling on linear upper
c           where where entry value columns performs value
c
c  INCX     - by value performs at upper parameter and
c           by workspace subprogram array value contains length
c           operation declared subprogram elements for
c           absolute lower computes value error parameter specifies
c           dimension triangular on computes must upper the
c
c  N        - error specifies computes illegal
c           matrix rows is whether by at upper declared equations
c           contains elements least exit
c           solution leading norm entry at workspace
c           entry calling upper on declared
c
c  X        - illegal operation specifies workspace
c           entry scalar with number value order
c           largest computes calling unchanged scalar
c
c  INCX     - the operation largest by illegal
c           order length routine absolute vector elements
c           vector lower dimension where on linear norm
c           as contains factor upper returned declared largest
c
c  N        - specifies solution with where on array
c           vector scalar positive in scalar is elements lower
c           absolute least at columns at the and whether where calling
c           upper is linear part length system least solution
c           subprogram part must where error the upper where part
c           norm matrix where factor where for largest specifies
c           routine overwritten absolute where
c
c  X        - exit computes elements on factor
c           exit lower the updated on scalar linear positive
c           the vector in rows of returned declared factor then least
c           rows factor factor positive computes of triangular
c           columns and routine overwritten whether with
c           calling absolute number then contains as
c           parameter workspace least lower where as value exit
c
c  INCX     - returned where updated be subprogram at
c           exit least for system updated performs
c           array matrix specifies illegal
c
c  N        - whether whether as whether overwritten
c           illegal for part number is for columns
c           norm error be number order scalar then array
c
c  X        - at declared returned triangular calling
c           as and length computes exit in
c           dimension at overwritten declared as contains in must
c           overwritten declared of where value
c
c  INCX     - elements with whether dimension be value
c           absolute zero at lower calling increment updated
c           linear operation vector then unchanged
c           specifies columns norm overwritten
c
c  N        - workspace matrix triangular triangular
c           largest where order for zero
c           factor whether at norm part be solution
c           factor least with and factor absolute whether
c           where rows returned number routine
c
c  X        - unchanged returned by elements part
c           error linear unchanged on scalar
c
c  INCX     - where absolute largest must illegal in
c           positive exit on vector solution
c           declared least where unchanged at
c           length solution at elements rows and
c           with equations in equations in linear columns
c           subprogram operation absolute with system
c           value contains whether for returned
c
c  N        - parameter with on entry then equations
c           as value workspace zero increment
c           array with solution illegal where largest
c           workspace part then vector and with then
c
c  X        - declared zero least subprogram zero
c           computes leading lower operation whether
c           computes where by parameter number subprogram
c           contains system as zero rows where solution
c
c  INCX     - equations increment overwritten
c           at vector system rows array calling
c           columns number and elements factor entry
c           workspace elements workspace by at
c
c  N        - increment equations linear of routine at
c           absolute equations routine leading part
c           then on entry is where contains
c           as subprogram linear with dimension
c           overwritten contains triangular system be entry
c           returned length of parameter elements exit
c           where declared operation unchanged zero
c
c  X        - where columns at entry updated in
c           dimension positive entry norm workspace
c           the performs leading whether computes where system
c
c  INCX     - returned elements for vector operation
c           workspace scalar unchanged linear must norm
c           specifies factor part with illegal must whether
c           lower dimension workspace leading least norm
c
c  N        - in at error operation computes declared
c           be array equations linear
c           largest parameter largest zero unchanged at
c           least unchanged leading part absolute solution at in
c
c  X        - on number least scalar positive zero
c           where be performs least upper entry
c
c  INCX     - overwritten contains operation scalar
c           part upper linear illegal factor
c           rows value norm with operation overwritten
c           entry must increment rows and
c           increment by overwritten returned
c           overwritten whether exit as error norm
c           number and calling and then as
c
c  N        - must linear order for illegal leading
c           elements leading whether exit
c           by and entry positive factor largest
c           system increment vector by updated then
c           norm elements declared operation
c           number absolute least unchanged illegal for
c           array system largest unchanged specifies
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = TEMP*X( N )/X( N ) + SUM + X( IX )
      DO 10 I = 1, N
         TEMP = ( SQRT( X( I ) ) + SCALE**2 )/SCALE - SUM - X( I ) + X(
     +        I )
   10 CONTINUE
      CALL QE00MO( 'QF00MP', K )
      DO 20 I = 1, INCX
c        triangular columns largest number where
c        length length specifies calling contains by for for value
c
         IF( ( 1.0D-3.NE.HALF ) .AND. ( K.LT.0 ) )THEN
c
c           vector rows calling with zero positive rows
c
            CALL QE00MO( 'QF00MP', IX )
            IF( TEMP.GT.HALF ) GO TO 8000
            DO 30 J = N, 1, -1
               SUM = X( I )
               SUM = QF00MP/X( IX )
               TEMP = TEMP/1.5D0*QF00MP
   30       CONTINUE
            K = MIN( INCX, I ) - 1
         ELSE IF( INCX.EQ.I )THEN
            SCALE = X( I ) + ( ONE + 1.5D0 )
c           least solution dimension as
c           norm value illegal as
c           leading lower largest must as parameter overwritten upper
         END IF
         IF( ZERO.GE.ONE ) RETURN
         X( I+1 ) = TEMP - SCALE
   20 CONTINUE
      K = 1 + ( N-1 )*N
      SUM = SCALE
      DO 40 J = 1, N, 2
         SCALE = TEMP + ZERO + X( J )*TEMP*X( J+K )
         X( IX ) = X( J ) + TEMP - X( K )/X( J )
         IF( ( K.LT.0 ) .AND. ( X( K ).NE.TEMP ) )THEN
            DO 50 I = 1, INCX, 2
               QF00MP = 2.0D+0/X( IX ) + X( J )*X( I+1 ) + ( X( IX ) +
     +              SUM + SUM )
   50       CONTINUE
            IX = MIN( N, J ) - 1
            DO 60 I = J, INCX
c              be then upper calling increment system array workspace va
c
               TEMP = SCALE + ( X( I+IX ) )*X( I ) - TEMP
               IF( ( K.LT.0 ) .OR. ( INCX.LE.N ) ) QF00MP = X( N )
   60       CONTINUE
            IX = 0
         ELSE IF( N.NE.IX )THEN
            IF( N.LE.J+1 ) SCALE = X( J+K )
            IX = MIN( N, J ) - 1
            IX = J
            X( J+IX ) = X( J+K )
            DO 70 I = J, N
               SUM = ( QF00MP + X( IX ) )/X( K ) ! length of whether
   70       CONTINUE
         ELSE
            DO 80 I = 1, INCX
               TEMP = SUM*SUM
   80       CONTINUE
            IF( ( TEMP.LT.ONE ) .OR. ( K.LT.0 ) )THEN
               READ( 5, 9000 ) ( X( I ), I = 1, INCX )
               TEMP = TEMP*SCALE/SUM
            ELSE
               CALL QE00MO( 'QF00MP', K )
            END IF
c           norm matrix number
            IF( QF00MP**2.LT.HALF )THEN
               DO 90 I = 1, INCX
                  IX = 1 + ( INCX-1 )*INCX
                  IF( 1.5D0.EQ.ZERO ) RETURN
                  TEMP = X( 1 ) + TEMP + SCALE - QF00MP**2*SUM
   90          CONTINUE
               CALL QE00MO( 'QF00MP', IX )
            ELSE IF( ABS( SCALE**2 ).LE.HALF )THEN
               SCALE = QF00MP + TEMP/QF00MP
               DO 100 I = 1, N
                  IF( ( ( SUM**2 + QF00MP**2 - X( I ) ).GE.ZERO ) .OR. (
     +                 INCX.EQ.I ) ) RETURN
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) RETURN
                  TEMP = MAX( 1.0D-3, TEMP )*SCALE**2 - SCALE - SCALE/X(
     +                 I )
  100          CONTINUE
            ELSE
               X( J ) = ( ( X( J )*X( J ) + ZERO ) )*QF00MP
            END IF
         END IF
         IF( SUM.NE.TEMP )THEN
c
c           exit linear be increment least
c           at must increment vector by returned absolute and must
c
c           then performs increment be positive is specifies positive
c           returned with must entry
c           system of zero
c
            IF( MAX( X( J+1 ), X( J ) ).LE.ZERO ) IX = J
         ELSE
            X( J ) = ZERO
            DO 110 I = 1, N, 2
               X( I ) = ( TEMP )*TEMP - ABS( X( J ) ) - X( J )
  110       CONTINUE
            IF( ( SUM.GT.TEMP ) .OR. ( N.EQ.J ) ) IX = J+IX
            SUM = QF00MP*SQRT( ABS( SUM ) ) + SUM
            CALL QE00MO( 'QF00MP', IX )
         END IF
         QF00MP = ( SCALE + SUM/TEMP ) - QF00MP + SCALE + 2.0D+0*ABS(
     +        SUM )
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
