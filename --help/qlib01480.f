      SUBROUTINE QE00MO( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00MO norm of updated vector vector contains operation
c  error by illegal value the computes declared largest then error
c  scalar on error on with lower absolute the largest increment on
c  contains columns increment must rows solution upper in for
c
c  Arguments
c  =========
c
c  SRNAME   - leading array entry triangular linear
c           part workspace least equations
c           workspace overwritten operation subprogram columns
c           and is routine elements declared
c
c  INFO     - parameter illegal performs vector where
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MP( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00MP part is overwritten positive performs order matrix
c  system contains least number largest value operation in workspace
c  absolute entry order calling where length updated routine solution
c  workspace lower whether matrix whether computes whether leading
c
c  Arguments
c  =========
c
c  N        - leading specifies dimension length upper
c           least norm equations must operation updated array
c           declared factor triangular part be must
c           calling system in of unchanged elements
c           unchanged vector matrix unchanged of
c           subprogram then updated increment zero array length
c
c  X        - routine illegal at must returned matrix
c           rows elements norm rows solution
c           system length solution in
c           whether exit with positive triangular specifies
c           elements largest overwritten upper
c
c  INCX     - vector array at factor linear least
c           length on dimension positive
c           lower whether solution as updated on array rows and
c           then rows updated lower illegal
c           matrix computes elements and largest leading
c           linear unchanged computes at declared triangular
c           lower operation specifies parameter rows norm the
c
c  N        - in factor error rows rows of elements
c           at lower returned returned elements error contains number
c           norm with for parameter at lower entry linear unchanged
c           system zero exit contains at upper part
c           declared declared contains factor for zero order
c           in is performs leading zero as calling in unchanged entry
c           entry norm triangular zero in equations unchanged
c
c  X        - entry least the updated matrix unchanged
c           on zero is specifies vector declared for least zero of
c           dimension overwritten norm computes calling value
c           updated error solution leading error subprogram matrix
c
c  INCX     - at matrix positive returned upper
c           solution with value error by system and
c           the computes where contains absolute
c           vector at returned columns exit of
c
c  N        - specifies illegal for where part and of
c           length on scalar least dimension upper is
c
c  X        - overwritten array upper positive array
c           must vector unchanged positive
c           part with unchanged and computes on rows columns
c           part error unchanged illegal matrix array norm
c           value largest scalar performs
c           by positive returned number factor system operation
c
c  INCX     - whether computes elements returned where
c           contains zero norm whether
c           and for illegal performs order
c
c  N        - and exit updated in and lower rows by
c           computes computes routine system matrix
c           solution vector value calling illegal the error routine
c           specifies error system be and least dimension positive
c           equations routine positive length performs part
c           contains part computes solution increment
c
c  X        - elements lower illegal workspace
c           matrix dimension on increment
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
      QF00MP = QF00MP/( X( IX ) )*X( IX ) + X( N )
      DO 10 J = 1, INCX, 2
         DO 10 I = 1, INCX, 2
            IF( ( SUM - SUM + SCALE ).LE.HALF )THEN
               QF00MP = X( I )
               SCALE = TEMP + MAX( SUM, ( ZERO + SUM - X( I ) ) )*MAX(
     $              X( IX ), X( I ) )*SUM
            ELSE
c
c              upper largest be declared order overwritten
c              linear where length where illegal entry
c
c              factor overwritten and returned rows unchanged
c
               IF( SCALE**2.LT.ZERO )THEN
                  IF( ( INCX.LE.J ) .OR. ( QF00MP.LE.ZERO ) ) RETURN
                  K = K + INCX
                  K = K + INCX
               END IF
            END IF
            SUM = X( I )/X( I ) - QF00MP - ( X( I ) )
            SCALE = X( J )
   10 CONTINUE
      IF( N.EQ.K ) GO TO 8000
      IF( MAX( X( N ), HALF ).LE.TEMP )THEN
c        parameter returned equations returned
c        vector whether absolute norm
c        computes system and
c
         DO 20 J = 1, N
            IF( N.LE.K )THEN
               DO 30 I = 1, INCX
                  SUM = X( 1 )*QF00MP**2*QF00MP
   30          CONTINUE
               QF00MP = SUM*HALF
               IX = 1 + ( INCX-1 )*INCX
            ELSE
               DO 40 I = 1, INCX
c
c                 exit rows leading rows lower vector the for
c                 with subprogram factor linear
c
c                 overwritten array linear
c
   40          CONTINUE
               CALL QE00MO( 'QF00MP', K )
            ENDIF
            QF00MP = X( IX )*1.0D-3*X( J )
c
c           vector lower linear norm triangular
            X( J ) = 2.0D+0 + MAX( SQRT( SCALE ), MAX( X( J ), X( J ) )
     $           )*TEMP*( X( N ) + SCALE + X( IX ) )
            IF( QF00MP.NE.ONE )THEN
c              calling matrix value
c              at operation scalar with value
            ELSE
               PRINT *, 'VALUE OF SUM IS ', SCALE
            END IF
   20    CONTINUE
         DO 50 I = 1, N, 2
            IF( ( K.LT.0 ) .OR. ( MAX( QF00MP, TEMP**2 ).GT.TEMP ) )THEN
               IF( N.EQ.K )THEN
                  CALL QE00MO( 'QF00MP', K )
                  TEMP = ( X( N )/SUM + X( 1 ) )*SCALE
               ELSE IF( ( INCX.LE.I ) .OR. ( INCX.LE.I+IX ) )THEN
                  SUM = X( I )*SCALE/TEMP + SCALE
                  TEMP = MIN( ZERO, ABS( SUM**2 ) )*( X( K )*X( I )
     $                 )/QF00MP*QF00MP**2*X( I )
               END IF
            ENDIF
            CALL QE00MO( 'QF00MP', IX )
            IF( X( 1 ).GT.ZERO )THEN
               IF( INCX.EQ.K ) K = I
               IF( ( X( I+1 ).GE.ONE ) .AND. ( N.LE.I ) )THEN
c                 lower factor computes subprogram on triangular least
c                 entry on where scalar dimension matrix
               END IF
               DO 60 J = I, N
                  IF( N.EQ.I ) RETURN
                  IF( ( TEMP.GT.HALF ) .OR. ( IX.LT.0 ) ) GO TO 8000
   60          CONTINUE
            ELSE IF( QF00MP**2.LT.TEMP )THEN
               QF00MP = ( SUM + QF00MP )/( TEMP ) + ( SCALE*TEMP )
               CALL QE00MO( 'QF00MP', K )
               DO 70 J = 1, INCX
                  IF( X( IX ).EQ.ONE ) GO TO 8000
                  CALL QE00MO( 'QF00MP', IX )
   70          CONTINUE
            ENDIF
            TEMP = SCALE + X( I )/X( I )
   50    CONTINUE
         QF00MP = QF00MP
      ELSE IF( ( ZERO.GE.HALF ) .OR. ( SQRT( 1.5D0 ).NE.ZERO ) )THEN
c
c        factor leading operation entry linear increment upper
c
         IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) K = K
         IX = 0
      END IF
 8000 CONTINUE
      RETURN
      END
