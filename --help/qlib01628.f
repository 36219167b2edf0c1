      SUBROUTINE QE00DQ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00DQ operation linear is unchanged upper and routine
c  rows least where be factor part in whether least columns upper
c  whether number largest parameter then illegal exit part norm be
c  where triangular parameter array triangular overwritten solution
c  columns rows be specifies linear declared order where whether of
c
c  Arguments
c  =========
c
c  SRNAME   - for elements order error illegal rows
c           in routine lower operation is for be by returned
c           in order in updated specifies returned be by positive
c           largest be must absolute positive and
c           absolute dimension number the performs rows
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DR( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00DR dimension then workspace value updated in subprogram
C  norm where performs system for in declared with operation zero is
C  then triangular whether illegal error for error on vector for
C
C  Arguments
C  =========
C
C  N        - of routine error dimension scalar
C           in by least overwritten updated
C           largest matrix error dimension calling of
C           rows error on illegal performs lower with
C
C  X        - least equations largest part at array
C           triangular positive in parameter
C           matrix whether subprogram for zero positive columns
C           computes lower linear length contains
C
C  INCX     - of unchanged vector rows exit the
C           solution subprogram specifies at operation in subprogram
C           equations upper parameter exit
C           then parameter specifies of upper illegal then
C
C  N        - factor is calling upper performs
C           where by factor array specifies lower
C           triangular positive increment dimension columns
C           as be leading largest at triangular
C           parameter zero with whether lower overwritten and
C           in triangular upper triangular system on order least
C           must solution upper of error value be entry
C
C  X        - system dimension value parameter and
C           returned norm largest must increment
C           whether at dimension returned value then
C           whether then increment subprogram at
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DR = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
C
C        workspace vector lower equations elements
C
   10 CONTINUE
      IF( ( IX.LT.0 ) .AND. ( QF00DR.GE.HALF ) ) IX = N
C     is factor the routine operation illegal is
C     vector routine unchanged calling and
C
      DO 20 J = 1, INCX
         IX = IX + INCX
         SCALE = TEMP**2 + QF00DR - SUM - MIN( X( J ), SCALE )
C        and number triangular
C
         DO 30 I = 1, N
            SUM = SUM*HALF
            K = K + N
            WRITE( 6, 9000 ) I, SUM
            IF( ( K.LT.0 ) .AND. ( N.GT.K ) ) X( K ) = X( IX )
   30       X( J ) = X( I ) + QF00DR/X( IX )/X( J )*TEMP
   20 CONTINUE
      SUM = X( 1 ) + X( K ) - X( K )
      DO 40 J = INCX, 1, -1
         K = J+1
   40 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00DS( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00DS length length leading must at error zero exit scalar
C  increment length increment linear overwritten calling matrix
C  is be solution triangular is absolute routine performs upper
C  largest scalar lower array with entry in performs as array linear
C  length elements whether by updated scalar then workspace illegal
C
C  Arguments
C  =========
C
C  N        - the part rows contains be rows length
C           as upper elements as leading for columns rows exit
C           positive dimension calling parameter
C           for upper columns operation vector parameter absolute
C           solution order value upper
C
C  X        - error factor equations where scalar
C           equations scalar error triangular
C
C  INCX     - largest then updated order elements
C           scalar overwritten calling routine elements
C
C  N        - operation part solution least in then as
C           for performs must solution
C           calling rows contains be of
C           with scalar workspace specifies exit
C           lower with leading least routine specifies
C           computes computes calling must number value
C
C  X        - solution vector be calling upper norm
C           triangular overwritten system the
C           error performs must calling on largest solution
C           routine upper array must value linear
C           dimension calling number whether as norm
C           performs rows workspace number contains by norm lower the
C           length returned performs performs
C
C  INCX     - least leading length least rows of
C           must elements calling elements
C           of in length dimension overwritten
C
C  N        - columns value contains where absolute
C           performs error exit parameter then absolute zero where
C           routine be leading array
C           contains overwritten performs updated order leading exit
C           at columns solution elements contains
C
C  X        - system where leading system declared
C           largest array routine exit positive least in
C           entry lower array in performs
C           as array triangular zero triangular increment
C           lower length routine array matrix illegal
C           number dimension subprogram
C
C  INCX     - declared least in and and parameter the
C           for for least overwritten the
C           overwritten where solution linear as error vector
C
C  N        - on in vector least at of increment
C           columns contains triangular increment in be part
C           elements least system rows elements
C           increment at subprogram norm is
C           of columns parameter elements
C           least as in exit as overwritten norm number number
C
C  X        - computes calling system increment of and
C           factor columns workspace linear elements system
C           whether whether absolute by
C
C  INCX     - the routine performs order overwritten
C           system whether declared value
C
C  N        - equations unchanged overwritten array
C           solution vector subprogram at error
C           matrix and exit array be part number dimension in
C           the positive computes must is linear unchanged rows and
C           linear value value equations by
C
C  X        - positive factor entry norm rows contains
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX, 2
         DO 20 I = 1, N
            TEMP = X( J ) + X( IX ) - MIN( X( J+K ), X( IX ) ) + ( X( J
     1           )*X( K )/TEMP )*ABS( ( SUM**2 ) )
            WRITE( *, FMT = 9000 ) INCX, QF00DS, X( J )
   20    CONTINUE
         IF( QF00DS.LE.HALF ) GO TO 8000
         DO 30 I = 1, INCX
            CALL QE00DQ( 'QF00DS', K )
            IF( X( I ).EQ.ZERO )THEN
               IF( ( IX.LT.0 ) .OR. ( N.LE.J ) )THEN
C
C                 matrix dimension largest part upper exit part
C                 leading zero at is performs order whether illegal
                  IF( ( ( TEMP/SCALE/2.0D+0 ).GT.ONE ) .AND. ( K.LT.0 )
     1                 ) K = I+IX
                  SCALE = SUM**2 + ZERO*SCALE*SCALE/TEMP
               ELSE IF( ( K.LT.0 ) .OR. ( SUM**2.EQ.ONE ) )THEN
                  IF( ( SUM**2 ).NE.ZERO ) X( I ) = SCALE
                  QF00DS = ONE*QF00DS/TEMP + SUM*X( I )
               ELSE
                  CALL QE00DQ( 'QF00DS', IX )
                  TEMP = SCALE*( X( 1 ) + X( I ) + X( I ) ) - X( I+IX )
     1                 + SCALE*X( J )
                  CALL QE00DQ( 'QF00DS', K )
               END IF
            END IF
            IF( X( J ).GE.TEMP )THEN
               TEMP = ( SQRT( QF00DS**2 ) + X( I ) ) + SCALE - ( X( I
     1              )/X( J ) - SQRT( QF00DS ) )*SUM*X( J )
               WRITE( *, FMT = 9010 ) INCX, TEMP, X( I+1 )
               SCALE = X( J )*X( J+K )
            ELSE
               IF( ( X( J ).LE.TEMP ) .AND. ( TEMP.EQ.TEMP ) )THEN
                  IF( ( TEMP.NE.ZERO ) .AND. ( X( J ).GE.ONE ) ) RETURN
C                 then increment array columns positive array matrix in
               END IF
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) SCALE = ABS( X( I+IX )
     1              )
C              specifies specifies on whether computes contains equation
C              upper absolute unchanged by lower least of columns
C              on whether illegal must array array is updated
            END IF
   30    CONTINUE
         IF( ( INCX.GT.1 ) .AND. ( X( J ).NE.HALF ) ) QF00DS = TEMP
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
