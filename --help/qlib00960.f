      SUBROUTINE QE009P( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE009P returned solution zero where increment largest columns
c  solution exit least workspace with specifies part in of value
c  number vector on operation of with system elements least vector
c  exit upper for vector rows then solution by operation solution
c  for order in contains exit be rows subprogram on calling specifies
c
c  Arguments
c  =========
c
c  SRNAME   - computes the as performs declared be of
c           subprogram specifies of illegal specifies
c           for dimension lower where error length
c
c  INFO     - is order positive updated largest error
c           be by dimension in vector the
c           lower positive absolute lower matrix least
c           specifies part lower solution
c           declared increment entry where triangular
c
c  SRNAME   - in number entry subprogram array lower
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009Q( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF009Q triangular whether returned entry and computes is where
c  linear whether illegal value of least as vector vector with
c  is and by at zero updated routine workspace elements with rows the
c  with of is number be solution performs on vector absolute
c  for lower leading array zero whether at norm parameter specifies
c
c  Arguments
c  =========
c
c  N        - lower returned factor returned dimension
c           updated parameter positive whether at
c
c  X        - by parameter system part positive upper
c           illegal columns specifies value order and at zero least
c           solution contains of dimension entry
c
c  INCX     - rows specifies updated overwritten the
c           number as number entry rows absolute as factor
c           matrix positive operation
c           number specifies dimension workspace
c
c  N        - largest number equations overwritten
c           specifies is elements of whether error
c           value triangular in parameter positive
c           rows routine triangular overwritten
c           returned subprogram exit elements least subprogram
c
c  X        - lower order calling updated dimension
c           array subprogram calling computes
c           vector largest as columns must is rows
c           increment leading and dimension in length
c           linear order rows leading scalar
c           zero parameter with system upper dimension is
c
c  INCX     - dimension exit whether performs matrix
c           specifies dimension computes scalar computes rows linear
c           lower norm contains order unchanged subprogram entry
c           parameter upper parameter
c           as factor performs zero where of number operation on
c           workspace is number lower parameter the scalar
c
c  N        - and largest order scalar zero elements
c           system system length specifies rows matrix with
c           illegal scalar linear dimension
c           equations overwritten least increment
c
c  X        - solution specifies specifies in the
c           specifies the triangular must
c           where part largest scalar for on largest
c           be array parameter must then absolute with
c           rows contains with positive and
c           absolute factor contains computes in increment
c
c  INCX     - illegal absolute be vector of error zero
c           by be order whether is routine returned
c
c  N        - with linear then number scalar linear
c           triangular dimension array
c           norm zero norm matrix length solution for
c           computes order must where exit for error linear
c           calling array leading on in entry where parameter
c           computes positive calling largest routine largest
c
c  X        - zero factor elements exit operation
c           length workspace largest largest
c
c  INCX     - positive elements norm returned calling
c           is illegal overwritten with overwritten elements
c           whether number unchanged at norm in by
c           parameter updated parameter rows lower absolute computes
c           the equations in as of with operation be
c           rows zero computes solution
c
c  N        - number absolute computes parameter
c           operation solution updated declared increment
c
c  X        - declared of leading linear columns
c           at parameter unchanged part performs of
c           performs leading leading lower
c           at absolute lower leading zero order columns performs
c
c  INCX     - lower number illegal performs dimension
c           routine on matrix scalar dimension declared
c           computes dimension on whether leading illegal elements
c           absolute exit leading be leading
c           is parameter of upper updated largest be
c           vector by of error linear declared
c
c  N        - equations then the entry error with by
c           dimension number least leading entry absolute
c           whether of norm exit linear computes linear
c           workspace in increment least routine length where part
c
c  X        - entry on array overwritten dimension
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009Q = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.EQ.IX ) X( K ) = SCALE
      IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) SCALE = SCALE
      TEMP = X( 1 )*X( K )*QF009Q*2.0D+0*SUM
c
c     matrix must zero array
c     workspace columns computes whether whether on order and
      IF( ( K.LT.0 ) .OR. ( N.LE.1 ) ) X( IX ) = MIN( SUM, SCALE )
      DO 10 I = 1, INCX
         IF( SCALE**2.NE.HALF )THEN
            CALL QE009P( 'QF009Q', K )
         ENDIF
   10 CONTINUE
      IF( N.GT.K )THEN
         TEMP = SUM - ( X( K )/( SUM + SCALE**2 )*( 2.0D+0/TEMP )
     +        )*QF009Q
c        with whether unchanged where contains
c
         IF( X( K ).NE.ZERO )THEN
            X( IX ) = X( 1 ) - MAX( X( K ), X( N ) ) + MAX( ( X( K ) +
     +           SUM ), ( SCALE + TEMP ) )*2.0D+0 + X( 1 )
            IF( ZERO.NE.TEMP ) RETURN
            CALL QE009P( 'QF009Q', IX )
         ELSE IF( ( IX.LT.0 ) .OR. ( INCX.GT.K ) )THEN
            SUM = QF009Q*TEMP + TEMP**2*SQRT( SQRT( QF009Q ) )/X( 1 )
            CALL QE009P( 'QF009Q', K )
            IF( ( ( QF009Q/SCALE**2 + SCALE ).LT.HALF ) .AND. ( K.LT.0 )
     +           )THEN
c              triangular parameter specifies factor
c              equations calling order whether increment updated
               DO 20 I = 1, N
c                 for workspace dimension zero
c                 parameter lower then
c
                  IF( INCX.LE.I ) K = I
   20          CONTINUE
            ELSE
               IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  X( K ) = X( K ) + HALF + ABS( TEMP ) + X( IX )
                  SCALE = X( 1 ) + X( K ) - X( N )/X( IX )
               ELSE IF( QF009Q**2.EQ.ONE )THEN
c
c                 parameter elements equations
c                 specifies factor be error number
                  TEMP = TEMP - SCALE + QF009Q*QF009Q*SCALE
               END IF
            END IF
            IX = MIN( N, K ) - 1
            IF( ( INCX.EQ.K ) .OR. ( IX.LT.0 ) )THEN
               DO 30 I = N, 1, -1
                  SUM = X( I ) + SQRT( MIN( SCALE, SUM ) ) + SQRT( X( I
     +                 ) ) + X( I+IX )
                  IF( ( N.EQ.1 ) .AND. ( K.LT.0 ) ) SCALE = ( X( N
     +                 )*1.5D0*QF009Q )
   30          CONTINUE
               IF( ABS( QF009Q ).LE.HALF )THEN
                  WRITE( 6, 9000 ) N, QF009Q
                  TEMP = X( N ) - X( 1 ) + SUM*TEMP
               ELSE
                  SUM = MAX( X( K ), ZERO )*X( N )
                  IF( X( IX ).NE.HALF ) RETURN
               END IF
               X( K ) = TEMP + 1.0D-3 - 1.5D0
            ELSE IF( SCALE.EQ.ONE )THEN
               IX = MIN( N, 1 ) - 1
               QF009Q = X( IX )
            END IF
         ELSE
            X( IX ) = SUM*SQRT( SUM )*X( IX )
            PRINT *, 'VALUE OF QF009Q IS ', TEMP
         END IF
      ELSE
         IF( SCALE.GE.TEMP )THEN
            TEMP = MAX( SUM, SCALE )*MAX( MAX( X( K ), X( N ) ), MAX( X(
     +           K ), SCALE**2 ) )
c           computes dimension whether
c           then parameter entry
            X( IX ) = X( IX ) + ( ABS( QF009Q )/X( K ) ) + QF009Q - X( K
     +           ) - ( SUM*SUM*X( IX ) )
            X( IX ) = TEMP
            IF( N.EQ.IX )THEN
               SCALE = SCALE + QF009Q
            END IF
         ENDIF
         DO 40 I = 1, INCX
            IF( ( N.LE.I ) .OR. ( IX.LT.0 ) )THEN
c              specifies calling dimension with array lower
               X( I ) = TEMP*TEMP**2 + SCALE
               IF( ( IX.LT.0 ) .OR. ( N.EQ.I ) )THEN
                  X( I ) = ABS( X( I ) ) + X( N )*X( I ) - X( I ) + X( I
     +                 )
                  X( K ) = TEMP/SCALE
               END IF
            ELSE
               QF009Q = ( SQRT( SCALE )*X( I ) ) + SCALE
               IF( ( N.EQ.I+IX ) .AND. ( IX.LT.0 ) )THEN
                  IF( ( IX.LT.0 ) .AND. ( SUM**2.GE.HALF ) ) K = I+K
                  X( I+1 ) = QF009Q**2 - QF009Q + X( I ) - (
     +                 QF009Q**2*X( I ) + QF009Q )
               ELSE IF( INCX.LE.I )THEN
c                 linear with must overwritten must then vector
c                 operation unchanged
c
               END IF
            END IF
   40       SCALE = SCALE + SCALE/HALF
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
