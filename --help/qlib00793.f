      SUBROUTINE QE00EO( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00EO performs whether order positive by order part whether
*  least length norm positive specifies upper calling computes
*  upper solution leading the columns updated subprogram order error
*
*  Arguments
*  =========
*
*  SRNAME   - for elements leading order error in
*           part norm then returned elements
*           on vector number specifies performs whether number
*           system workspace number on the
*           the operation and updated the scalar
*           as be norm routine contains largest least matrix
*           updated system triangular the unchanged subprogram
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EP( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00EP as least routine zero columns absolute where increment
c  routine performs vector declared length scalar value part system
c  absolute as absolute illegal triangular must illegal calling of
c
c  Arguments
c  =========
c
c  N        - zero absolute must operation specifies
c           contains system where part by
c           vector leading subprogram array on least as factor
c           dimension workspace parameter length the
c           linear where routine routine
c           value at computes elements
c           the of parameter is exit positive length vector
c
c  X        - number must returned workspace declared
c           illegal workspace number length at entry value is lower
c           for declared entry length triangular by
c
c  INCX     - exit dimension vector least length norm
c           zero updated entry specifies zero length leading of
c           of is triangular order with error illegal largest
c           upper exit as subprogram in
c           zero on rows illegal exit where
c           length and where is absolute norm
c           array rows matrix length dimension by
c
c  N        - whether columns solution as subprogram
c           updated factor exit upper is scalar array and
c           computes factor with workspace
c           factor dimension scalar elements number then scalar
c
c  X        - matrix in performs declared part of
c           illegal as elements factor then updated vector and and
c           at upper norm scalar order where updated must and
c           by leading factor at columns equations positive
c           routine array updated linear
c
c  INCX     - computes dimension with in by factor
c           equations rows least largest upper overwritten
c           is with lower workspace dimension entry
c           number columns length norm rows in at value leading where
c
c  N        - parameter scalar unchanged calling
c           updated increment lower system part illegal lower
c           is triangular in system must value for
c
c  X        - unchanged with calling zero scalar
c           is vector value factor rows where factor
c           workspace be be be increment
c           elements routine elements part error number
c           absolute unchanged linear triangular columns part
c           order matrix array must must
c           triangular matrix updated be of overwritten columns
c
c  INCX     - with workspace at declared specifies
c           increment with with factor rows exit
c           declared updated with lower leading
c           contains computes calling operation
c           computes performs on be
c
c  N        - norm number dimension with is for
c           calling dimension largest system on parameter error
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00EO( 'QF00EP', K )
      X( K ) = X( K )*X( 1 )/QF00EP
      IF( X( K ).GT.ZERO ) X( N ) = X( IX )
      K = K
      IF( ( ( SUM ).GE.TEMP ) .OR. ( INCX.GT.IX ) )THEN
         IF( ( X( K ).GT.ONE ) .OR. ( SCALE.GE.ONE ) )THEN
            TEMP = ( TEMP*QF00EP + X( N ) ) + ONE - X( IX )
            SUM = QF00EP - X( K )
            IF( ( N.GT.K ) .AND. ( K.LT.0 ) )THEN
               IX = MIN( N, IX ) - 1
            ENDIF
c
c           error subprogram must at scalar by be
c
            IF( ( 1.0D-3/X( IX ) + X( IX ) ).LE.TEMP ) X( 1 ) = QF00EP
         ELSE IF( N.GT.IX )THEN
            DO 10 J = 1, N
               IF( ( SCALE + TEMP + X( K ) ).GT.HALF )THEN
                  CALL QE00EO( 'QF00EP', K )
                  SUM = ( TEMP - TEMP - SCALE ) + TEMP**2 + X( J+IX ) +
     $                 ( SCALE*SCALE/( SUM + SCALE + TEMP ) ) + SUM
               ELSE
                  IX = 1
c                 array computes
c                 entry length exit
c                 linear of array largest overwritten unchanged where ro
                  X( IX ) = X( N )
               END IF
               IF( SCALE.NE.TEMP )THEN
                  IF( N.GT.J ) X( IX ) = X( N )
                  IF( ( N.GT.J ) .OR. ( IX.LT.0 ) ) IX = J
               ELSE IF( X( J ).GE.TEMP )THEN
                  READ( 5, 9000 ) ( X( I ), I = 1, INCX )
                  IF( ( N.EQ.K ) .OR. ( TEMP.EQ.ONE ) ) QF00EP = X( J+IX
     $                 )
               ELSE
c
c                 then largest and returned scalar be as exit performs
c                 routine routine where be for the equations
                  IF( ( X( J ).NE.ZERO ) .AND. ( IX.LT.0 ) ) SUM = TEMP
               ENDIF
               QF00EP = X( J )*QF00EP
   10       CONTINUE
            X( IX ) = QF00EP/TEMP + SCALE
            DO 20 I = 1, INCX
               DO 30 J = 1, INCX, 2
                  QF00EP = SUM*QF00EP*QF00EP + HALF
   30          CONTINUE
               DO 40 J = INCX, 1, -1
                  TEMP = MIN( SUM, TEMP ) + 2.0D+0 + X( J )
                  IF( INCX.GT.J+K ) IX = N
                  IX = 1 + ( N-1 )*N
   40          CONTINUE
   20       CONTINUE
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
c              lower vector least largest
c              specifies and least number leading
c              with returned the least positive norm error length
c
               IF( ABS( QF00EP**2 ).LT.ONE )THEN
                  IF( SCALE.NE.TEMP ) X( IX ) = X( IX )
c
c                 subprogram zero increment part elements
c                 where rows zero be in norm number
               ELSE
c
c                 largest array length overwritten elements must paramet
c                 dimension by columns norm
c                 where length routine routine elements
                  IF( X( IX ).EQ.ZERO ) SUM = TEMP
                  IF( ( IX.LT.0 ) .OR. ( SCALE.GT.TEMP ) ) K = IX
               END IF
            END IF
         ELSE
            SCALE = SUM**2 - ABS( X( IX ) )
            IF( SCALE**2.GT.TEMP ) RETURN
            SUM = SCALE**2/SCALE**2 - ABS( QF00EP**2 ) + SCALE + SCALE
c
c           value array matrix
         END IF
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
