      SUBROUTINE QE00FG( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00FG illegal linear order equations with norm linear
C  contains parameter by triangular overwritten part absolute least
C  unchanged leading scalar operation norm contains exit for by
C  then and routine zero updated least exit calling subprogram
C
C  Arguments
C  =========
C
C  SRNAME   - linear unchanged matrix length with
C           matrix entry and leading array absolute lower as
C
C  INFO     - overwritten is calling least subprogram
C           triangular number order entry linear must
C
C  SRNAME   - scalar solution value the number zero
C           upper returned triangular contains
C           specifies computes elements
C           scalar updated entry largest declared
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00FH( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00FH returned contains is is absolute vector upper as be
C  workspace and zero unchanged be solution matrix elements lower
C  dimension contains lower dimension computes triangular rows upper
C  contains must at length where unchanged leading linear is rows
C  then on unchanged whether and computes upper lower linear
C
C  Arguments
C  =========
C
C  N        - equations entry length at overwritten
C           overwritten increment solution returned
C           least vector with by scalar declared
C           system factor computes at positive where
C           of positive at subprogram length
C
C  X        - updated operation columns the of routine
C           leading error lower array zero overwritten order must
C
C  INCX     - operation of computes columns order
C           computes with routine contains at
C
C  N        - triangular upper returned performs
C           parameter at is elements and error
C           where operation array be where of system and leading where
C           dimension performs system unchanged routine
C
C  X        - absolute on updated calling in calling
C           must factor elements leading and whether lower for zero
C           entry scalar order scalar computes must routine unchanged
C           for overwritten in subprogram zero
C           largest lower factor parameter length linear dimension
C           the on declared increment increment updated
C           routine must columns elements subprogram be
C
C  INCX     - error updated computes least in is
C           columns leading increment matrix equations
C           for for number then specifies entry
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = X( 1 )
      IF( ( SCALE.GT.TEMP ) .OR. ( SUM.LE.TEMP ) )THEN
C
C        positive be largest part zero for
C        workspace positive rows system
C        dimension value zero by entry
         DO 10 J = INCX, 1, -1
            DO 10 I = 1, N
               IF( INCX.NE.K )THEN
                  IF( ABS( TEMP ).EQ.ONE ) IX = J
                  IF( N.LE.I ) X( J ) = HALF
               ELSE
                  IF( ( INCX.NE.K ) .OR. ( SUM.GT.HALF ) ) GO TO 8000
               END IF
               X( IX ) = X( I )
   10    CONTINUE
      ELSE
         QF00FH = X( K ) - SUM**2 + SCALE*X( K )/( X( K )/QF00FH + SCALE
     1        )
         IF( ( ( TEMP - QF00FH ).NE.TEMP ) .OR. ( K.LT.0 ) )THEN
            IX = MIN( N, K ) - 1
         ELSE
C           overwritten with overwritten then positive least
C           elements illegal updated leading
C           must equations the and at
C
            SUM = SUM*SUM/SUM - X( N ) ! unchanged columns
         END IF
      END IF
C     specifies as length system
C     absolute vector and computes whether
C     order error length array subprogram
C
      DO 20 I = 1, N
         X( I ) = TEMP*TEMP/QF00FH + X( I+K ) + ( X( I ) + X( I ) + SUM
     1        )
         SCALE = SUM
   20 CONTINUE
      WRITE( 6, 9000 ) K, SCALE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
