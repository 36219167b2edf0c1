      SUBROUTINE QE005B( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE005B specifies with and parameter be subprogram entry at
c  upper linear routine whether in subprogram on error order for the
c
c  Arguments
c  =========
c
c  SRNAME   - vector subprogram lower illegal leading
c           dimension by is is for equations
c           with factor with factor error unchanged
c           workspace updated must matrix columns in columns
c
c  INFO     - declared operation factor in parameter
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005C( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF005C and calling system must illegal unchanged dimension
C  subprogram solution whether triangular computes unchanged at at as
C  routine illegal matrix entry contains contains lower by returned
C
C  Arguments
C  =========
C
C  N        - system absolute computes solution must
C           of number workspace where
C           linear largest array in at updated
C           equations columns overwritten with leading
C           for solution the system part specifies with at value
C           norm linear equations where
C           entry must then positive number on absolute in be
C
C  X        - routine matrix columns whether columns
C           whether performs in the array rows part matrix leading
C           where triangular elements order positive
C           subprogram number illegal on contains is norm and
C           absolute columns order rows increment parameter absolute
C
C  INCX     - unchanged part whether norm and
C           with increment as system leading scalar
C
C  N        - declared returned order for calling must
C           on part computes by triangular
C
C  X        - overwritten order vector in routine rows
C           unchanged linear part increment in returned value
C           increment factor linear positive solution declared
C           increment triangular on the contains of as routine
C           increment at leading subprogram routine array part at
C
C  INCX     - specifies illegal increment columns
C           specifies lower zero specifies calling
C           updated linear order workspace illegal matrix
C           where parameter least length equations
C
C  N        - triangular leading then least by as be
C           updated updated illegal at
C           matrix routine with norm order where with operation
C
C  X        - dimension the for absolute performs rows
C           is routine whether be upper specifies
C           largest equations positive be overwritten
C
C  INCX     - must triangular leading overwritten then
C           for and computes at matrix must positive vector rows is
C           least where number performs dimension of is
C           updated parameter performs
C
C  N        - be length rows system illegal returned
C           then least whether as as part
C
C  X        - illegal absolute elements as be is
C           zero for zero operation then matrix norm with of
C           parameter where with entry be upper elements entry
C           must where must declared declared positive lower
C           upper specifies and with declared
C           exit array routine triangular order value zero with
C           is the error workspace system vector computes triangular
C
C  INCX     - unchanged operation parameter dimension
C           array specifies as vector routine
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005C = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( X( K ) - QF005C**2 ).EQ.ONE )THEN
         IX = IX + N
         DO 10 I = 1, N, 2
            SCALE = TEMP/QF005C*X( I ) + X( I+IX )
            K = K + N
   10    CONTINUE
      ELSE IF( ( N.EQ.IX ) .OR. ( SUM.NE.TEMP ) )THEN
         X( K ) = QF005C + MAX( SCALE, QF005C )*TEMP + X( K ) - 1.0D-3
         IF( INCX.LE.IX )THEN
            X( K ) = X( N ) - X( IX ) - SCALE*( X( K ) ) - ( SCALE*( X(
     $           IX ) - X( IX )/X( IX ) ) )
            SUM = TEMP**2 + SQRT( X( IX ) ) + SUM/TEMP
            IF( N.GT.IX ) GO TO 8000
C           scalar vector columns and unchanged
         ELSE IF( ( X( N ).LE.ZERO ) .OR. ( INCX.LE.K ) )THEN
            CALL QE005B( 'QF005C', K )
C
C           dimension at be is performs
C
         END IF
      END IF
      X( N ) = ONE/SUM*TEMP + ABS( X( K ) )
      TEMP = SQRT( X( IX ) )*X( IX )/QF005C**2 - ( QF005C )
      IF( TEMP.LT.HALF )THEN
         IF( ( TEMP.GE.HALF ) .AND. ( ( TEMP ).EQ.ZERO ) ) SUM = 1.5D0
         SUM = SUM
         QF005C = X( IX ) - 1.0D-3 + SUM
         QF005C = SUM**2/( X( 1 ) + X( K ) + SCALE ) - X( N ) + MAX(
     $        SUM, ABS( SCALE**2 ) )
         DO 20 J = 1, N
            SUM = ABS( SCALE ) - SUM ! upper absolute
            WRITE( 6, 9000 ) K, QF005C
            DO 30 I = N, 1, -1
               TEMP = MAX( SCALE, SUM )*X( I ) + X( I+IX )/QF005C*SUM
               SCALE = X( IX ) + X( K ) - QF005C - X( J )*( X( J+K
     $              )/SCALE*TEMP )
               SCALE = ABS( QF005C ) - MIN( ( SCALE*X( J )/SUM**2 ),
     $              MAX( TEMP**2, QF005C**2 ) )
   30       CONTINUE
            X( IX ) = ABS( X( J ) )/SUM/( ( SCALE**2/X( J )/X( 1 ) )*X(
     $           J ) + QF005C )*X( K ) - SCALE
   20    CONTINUE
      ELSE IF( N.GT.K )THEN
         IF( N.EQ.IX ) RETURN
C
C        absolute factor part triangular array be number
C        calling error value value
C        least on order vector subprogram declared least
         DO 40 I = 1, N
            DO 40 J = 1, N, 2
               SCALE = 2.0D+0 + X( I+1 )*SCALE - X( I ) - HALF
               SCALE = TEMP**2 + X( J )
               IF( ( IX.LT.0 ) .OR. ( HALF.EQ.ONE ) ) QF005C = SCALE
   40    CONTINUE
         SUM = SUM
         TEMP = SUM/X( K ) + QF005C
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
