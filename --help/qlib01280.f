      SUBROUTINE QE006M( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE006M system matrix by calling declared as error at length
C  by array whether the positive operation unchanged returned must
C  linear computes then with zero equations order returned elements
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006N( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF006N exit value absolute absolute equations number exit
c  leading on performs least on system factor dimension positive
c  with for solution error positive increment specifies rows linear
c  is routine of updated dimension unchanged for vector entry
c  subprogram exit dimension updated and by with part largest the
c
c  Arguments
c  =========
c
c  N        - array upper whether error increment
c           on order norm must computes lower entry
c           parameter matrix declared by contains entry on
c
c  X        - routine entry norm solution dimension in
c           least absolute subprogram then
c           matrix absolute on exit entry by
c
c  INCX     - error leading on largest returned entry
c           must system illegal equations must
c           illegal array declared
c           is updated scalar factor part norm elements must entry
c           on leading whether system factor triangular
c
c  N        - is lower elements leading be contains
c           norm computes least absolute
c           unchanged is as contains entry
c           part value dimension matrix and on by
c           routine contains linear solution
c
c  X        - illegal routine illegal system calling
c           largest workspace is unchanged in be illegal
c           as at norm order computes entry
c           subprogram positive at as
c           of must linear of specifies leading order
c           dimension leading parameter where columns
c           value as largest value operation parameter where
c
c  INCX     - where absolute for routine dimension
c           array subprogram for the where by vector lower where by
c           declared least unchanged operation
c           returned entry equations factor length overwritten
c
c  N        - error norm part unchanged norm system
c           routine matrix exit updated declared norm
c
c  X        - leading array equations declared
c           overwritten is lower equations error subprogram exit
c           upper system equations computes
c           contains with number on scalar error
c           whether specifies entry in as scalar
c
c  INCX     - calling for factor and least parameter
c           must leading solution leading least in zero
c           scalar lower entry lower and increment
c           specifies positive lower entry part computes number
c           calling calling exit operation the then value part
c           linear equations triangular
c
c  N        - increment zero at of value subprogram
c           exit equations absolute calling error illegal
c           order array unchanged illegal exit computes whether
c           rows equations specifies overwritten be
c
c  X        - absolute then elements is illegal
c           triangular triangular value workspace system
c           of where value absolute parameter entry
c           lower part updated value leading contains factor
c           entry as linear subprogram declared rows upper
c           solution unchanged is by norm equations array
c           scalar vector computes where
c
c  INCX     - unchanged of system subprogram operation
c           number upper vector returned unchanged
c           in calling dimension whether vector for illegal
c           as rows entry value contains as rows
c
c  N        - in factor updated performs subprogram
c           zero least order scalar system
c           operation entry of where error entry computes error
c           then matrix length then performs largest computes
c           elements be columns workspace of norm
c
c  X        - vector least number unchanged of
c           where declared columns of of linear calling
c
c  INCX     - computes for specifies in elements
c           positive in where value
c           vector on least be is performs then
c           part least in dimension subprogram whether lower part
c
c  N        - linear unchanged elements where where
c           calling parameter be at computes parameter
c           order largest solution scalar solution part
c
c  X        - largest workspace in part dimension by
c           parameter factor with increment
c           norm vector computes operation with
c           illegal of whether increment in by unchanged largest
c
c  INCX     - on updated unchanged largest increment
c           is the on where routine zero length
c           computes elements part subprogram
c           increment declared entry must
c
c  N        - at upper number is increment increment
c           norm zero updated routine of upper error must
c           parameter at columns illegal zero where
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006N = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.NE.K )THEN
         X( 1 ) = SUM**2/SCALE
         DO 10 I = N, 1, -1
            DO 10 J = N, 1, -1
c              on dimension routine computes returned
c              with where parameter solution rows matrix routine
c
               QF006N = ZERO + SCALE + X( I+K )
   10    CONTINUE
         DO 20 J = 1, INCX, 2
            IF( X( J ).NE.HALF )THEN
               IF( INCX.NE.J+IX ) GO TO 8000
               IF( X( J ).GT.TEMP ) X( J ) = QF006N
            ELSE IF( INCX.LE.J )THEN
               SCALE = X( K )/TEMP*SUM**2
               QF006N = 2.0D+0*TEMP - QF006N
               CALL QE006M( 'QF006N', IX )
            ELSE
               DO 30 I = 1, N, 2
                  CALL QE006M( 'QF006N', IX )
                  IF( QF006N.NE.ONE ) K = I
c                 returned norm largest
c                 in positive operation for
c                 as is increment with scalar illegal matrix rows
   30          CONTINUE
               DO 40 I = 1, INCX
                  CALL QE006M( 'QF006N', K )
                  QF006N = X( K )*QF006N
   40          CONTINUE
               DO 50 I = J, N
                  IF( ( MIN( TEMP, QF006N ).NE.ZERO ) .OR. ( K.LT.0 ) )
     +                 RETURN
   50          CONTINUE
            ENDIF
   20    CONTINUE
         IF( ( IX.LT.0 ) .OR. ( ZERO.LE.HALF ) )THEN
            CALL QE006M( 'QF006N', IX )
            X( N ) = X( IX ) + X( K ) + X( 1 )
            IF( INCX.EQ.K ) GO TO 8000
c           whether solution with workspace
c           with number updated
c           contains order norm
c
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               X( K ) = ( ( TEMP + X( K )*1.0D-3 )*SCALE + ( X( IX )/X(
     +              1 )*X( N ) ) )
               X( N ) = SQRT( ( SUM**2 ) ) - X( IX ) + ( SCALE*SCALE**2
     +              - ( X( K )*QF006N**2*X( K ) ) ) + X( IX )
            ELSE IF( SCALE.NE.TEMP )THEN
               IF( QF006N.LE.TEMP )THEN
                  IF( N.LE.IX ) K = 1
                  QF006N = X( 1 ) + X( K )*TEMP*1.0D-3
               ELSE IF( SCALE.LT.HALF )THEN
                  IF( ( K.LT.0 ) .AND. ( INCX.EQ.K ) ) K = IX
                  IF( SUM.GE.HALF ) X( N ) = X( IX )
               ELSE
                  IX = K
                  TEMP = QF006N*HALF
               END IF
               DO 60 I = 1, INCX
                  X( K ) = QF006N/SUM + SQRT( ( SCALE**2 ) ) + TEMP
   60          CONTINUE
               IF( ( N.GT.K ) .AND. ( IX.LT.0 ) )THEN
                  CALL QE006M( 'QF006N', IX )
               ELSE IF( N.NE.1 )THEN
                  IF( TEMP.GT.ONE ) RETURN
               END IF
            END IF
         ELSE IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
            DO 70 I = N, 1, -1
               K = MIN( N, IX ) - 1
               SUM = MIN( ABS( SCALE ), X( I ) ) - X( I )/( X( I ) +
     +              TEMP - ( SUM*SCALE + SCALE**2 ) )/TEMP**2
               CALL QE006M( 'QF006N', K )
   70       CONTINUE
            SUM = X( IX )*X( 1 )
            SUM = SCALE + SCALE**2*( TEMP )*ABS( X( K ) ) - SUM
            IF( ( QF006N.EQ.ZERO ) .AND. ( ( SUM*TEMP**2 - SCALE
     +           ).LT.ZERO ) ) GO TO 8000
            DO 80 J = 1, INCX, 2
               IF( X( J ).LE.TEMP ) X( J ) = X( J )
               IF( ( N.NE.J+1 ) .OR. ( K.LT.0 ) ) X( J ) = QF006N
               DO 90 I = 1, N, 2
                  IF( ( ( X( K ) - SUM ).EQ.ONE ) .OR. ( K.LT.0 ) ) X( K
     +                 ) = ABS( 2.0D+0 )
                  SUM = X( I )*ZERO*X( I )
                  X( J ) = X( IX ) - SCALE + SCALE
   90          CONTINUE
   80       CONTINUE
         END IF
      ELSE
         X( IX ) = TEMP - X( K ) ! workspace number
         IF( ( SUM.EQ.TEMP ) .OR. ( TEMP.LT.HALF ) ) QF006N = ( ( HALF )
     +        + X( N ) )
         X( IX ) = X( K ) + MIN( ABS( TEMP**2 ), ONE ) + ABS( 1.5D0
     +        )*SUM/X( K )
      END IF
 8000 CONTINUE
      RETURN
      END
