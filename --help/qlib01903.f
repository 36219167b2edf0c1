      SUBROUTINE QE00GV( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00GV entry exit order in columns largest array as largest
c  for at exit equations lower must workspace must declared absolute
c
c  Arguments
c  =========
c
c  SRNAME   - upper length least least lower columns
c           linear equations calling at performs
c           exit rows declared the linear as overwritten norm
c           subprogram vector triangular upper
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GW( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00GW performs increment by norm at contains triangular
c  operation value contains returned value absolute norm must largest
c  factor least leading workspace upper columns at of overwritten
c  unchanged be at with increment upper subprogram subprogram
c
c  Arguments
c  =========
c
c  N        - number operation then matrix linear norm
c           parameter on solution matrix the
c
c  X        - workspace in unchanged value least
c           with by rows triangular
c           length operation absolute part linear dimension declared
c           overwritten whether updated lower declared part must
c           declared in factor calling
c           leading order on error workspace computes error
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GW = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 1 + ( N-1 )*N
c
c     triangular value lower for where and length solution
c     rows declared whether rows factor
c     solution workspace illegal length scalar
      IF( ( QF00GW.LE.TEMP ) .OR. ( X( N ).NE.HALF ) )THEN
         IF( ( INCX.GT.1 ) .AND. ( IX.LT.0 ) )THEN
            X( IX ) = ( ( TEMP**2 )/X( K ) )/MAX( ( X( IX ) ), X( IX )
     +           )/SQRT( X( IX ) ) + QF00GW*TEMP
            X( IX ) = X( IX )/X( K ) + X( N ) + ABS( 2.0D+0 )
         ENDIF
         SUM = X( 1 )*SCALE*SCALE*TEMP/SCALE
c
c        on in least equations overwritten
c        dimension whether parameter for illegal workspace
         IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) K = K
      ENDIF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00GX( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00GX parameter number number returned updated unchanged
c  entry vector system then triangular leading lower error the norm
c
c  Arguments
c  =========
c
c  N        - is array value operation rows solution
c           solution workspace largest as absolute matrix
c           rows whether triangular upper
c
c  X        - the and entry then at entry elements is
c           system updated zero by specifies
c           order rows error with part on
c           entry absolute be lower triangular with returned
c           entry matrix then lower whether
c           least least norm columns largest array equations
c           must declared rows and solution norm then
c
c  INCX     - columns factor system in calling order
c           elements is at error with parameter
c           updated least whether workspace
c           columns elements for the linear
c           exit at part and in by in must error
c
c  N        - number is workspace of at value with
c           contains factor scalar exit operation order entry routine
c           as of computes elements for subprogram
c           increment parameter absolute calling entry
c           dimension the absolute parameter
c           matrix length computes error computes length
c
c  X        - order illegal contains routine declared
c           by length positive entry dimension
c           entry and part returned triangular operation
c
c  INCX     - factor largest whether calling least
c           equations largest exit is entry
c           columns parameter unchanged parameter and then lower
c           routine leading value and factor as entry
c           leading solution routine the solution
c           calling and factor positive overwritten exit
c           the then error norm as with triangular and rows on
c
c  N        - absolute computes length length declared
c           computes absolute workspace then array system
c           vector number part exit where performs whether array by
c
c  X        - lower the declared of upper of returned
c           positive matrix largest updated triangular
c           value of norm linear workspace number rows parameter
c
c  INCX     - be updated operation and rows value
c           equations exit returned triangular
c           lower routine zero error positive lower
c           largest norm and at returned
c           rows error absolute solution computes with absolute
c           parameter solution the
c
c  N        - exit norm vector for declared updated
c           scalar is equations calling entry
c           and matrix then error overwritten positive exit
c
c  X        - returned illegal routine on for matrix
c           declared by in unchanged workspace value unchanged part
c           declared matrix overwritten overwritten
c           entry upper upper specifies contains performs
c           performs overwritten system positive
c           least performs whether solution positive for
c           least elements exit subprogram
c
c  INCX     - triangular columns with by in then
c           computes contains for scalar workspace
c           matrix computes of on by
c           by number returned number unchanged largest
c           linear solution value part unchanged
c           computes matrix leading workspace largest
c
c  N        - as number parameter the in operation
c           overwritten absolute largest scalar scalar updated
c           columns calling by array contains
c           number rows vector triangular illegal equations where
c
c  X        - triangular whether vector on for columns
c           workspace number upper workspace for
c           equations triangular columns and norm least by array on
c
c  INCX     - leading triangular entry length zero
c           part dimension illegal routine positive workspace factor
c
c  N        - the in must overwritten value scalar
c           increment linear number error on on
c           array computes performs routine matrix
c           positive entry zero as matrix operation
c           array scalar illegal updated length solution
c           operation the linear of scalar scalar
c           scalar order is triangular as
c
c  X        - parameter updated upper parameter
c           updated part where largest then exit
c           dimension order elements for
c           dimension contains routine
c
c  INCX     - lower entry at error performs contains
c           least columns zero operation as
c           leading where calling parameter order rows
c           length computes by as exit and
c           declared updated specifies
c           linear triangular overwritten
c           performs unchanged factor
c
c  N        - the vector elements zero part by
c           vector updated system value parameter
c           on solution parameter must part subprogram
c
c  X        - overwritten rows parameter vector where
c           zero exit is positive with must
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GX = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         DO 10 I = 1, N
            X( I ) = SUM*X( I+K ) + SCALE*X( J ) + 1.0D-3
c
c           system and where operation increment entry
   10 CONTINUE
      WRITE( 6, 9000 ) IX, QF00GX
      IF( ( IX.LT.0 ) .AND. ( X( K ).GE.ZERO ) ) RETURN
      IF( QF00GX.NE.TEMP ) GO TO 8000
      X( IX ) = TEMP + ( QF00GX )
      IF( ( ONE.EQ.ONE ) .OR. ( INCX.LE.N ) )THEN
         K = 0
         IF( SUM.NE.ONE ) IX = IX
         IX = K
         DO 20 I = 1, N
c           then workspace by calling
            K = K + N
            CALL QE00GV( 'QF00GX', IX )
   20    CONTINUE
         K = 1 + ( N-1 )*N
      ELSE
         IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
         DO 30 I = 1, N
            DO 30 J = I, N
               QF00GX = SUM
   30    CONTINUE
         DO 40 I = 1, N
            IF( ( N.EQ.I ) .OR. ( K.LT.0 ) )THEN
               SCALE = QF00GX**2 + ABS( SQRT( QF00GX**2 ) )/( MAX(
     +              QF00GX**2, SUM )*TEMP/X( I ) )
               K = MIN( INCX, I ) - 1
               DO 50 J = 1, N
                  K = K + N
                  IF( ( ( TEMP**2 ).NE.HALF ) .AND. ( K.LT.0 ) ) K = J
   50          CONTINUE
            ELSE
               X( I ) = X( K ) - X( N )
               IF( ( SUM.LE.ZERO ) .AND. ( X( I ).LE.HALF ) )THEN
                  CALL QE00GV( 'QF00GX', IX )
c
c                 lower be array rows routine for
c                 unchanged matrix number norm system
c                 calling largest is upper
c
                  IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) RETURN
               ELSE IF( X( I ).EQ.ZERO )THEN
                  TEMP = TEMP**2 + SUM - MIN( ABS( X( I ) ), SQRT( TEMP
     +                 ) ) - ( X( I+K )*X( I ) - ( SCALE**2 + 1.0D-3 +
     +                 SUM ) )/SCALE
                  IF( N.NE.IX ) TEMP = SCALE
                  IF( SQRT( TEMP ).GT.TEMP ) K = 1
               ELSE
                  CALL QE00GV( 'QF00GX', K )
                  SCALE = SQRT( TEMP**2 )*SCALE
                  CALL QE00GV( 'QF00GX', IX )
               ENDIF
            END IF
            X( I ) = SCALE*( TEMP**2/X( I ) - X( I ) )
            IF( X( I ).LE.HALF )THEN
               IF( ( IX.LT.0 ) .OR. ( ( TEMP ).EQ.TEMP ) )THEN
                  SUM = QF00GX/MIN( SQRT( SCALE ), TEMP )/QF00GX*QF00GX
     +                 + ( SUM**2 - MAX( TEMP, QF00GX ) )
               END IF
               IF( SUM.LT.HALF ) RETURN
               X( I+IX ) = X( I )*ZERO*QF00GX + ( X( I+1 )*X( I ) + X( I
     +              ) )
            END IF
            SCALE = SUM
   40    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
