      SUBROUTINE QE000L( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE000L contains error part operation computes solution is
C  solution illegal vector absolute absolute equations is specifies
C  scalar exit declared entry scalar declared system equations
C
C  Arguments
C  =========
C
C  SRNAME   - positive then dimension triangular array
C           system linear factor dimension the
C           order lower overwritten is leading specifies at
C
C  INFO     - matrix must solution specifies illegal
C           where error increment by triangular
C           the of subprogram equations where
C           upper and solution zero number length
C           must linear with on declared solution value
C           computes the upper must of lower declared of
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000M( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF000M parameter calling largest largest error value equations
C  returned vector as unchanged solution lower then absolute for
C  order computes length operation entry triangular order norm
C  then positive positive parameter is unchanged triangular workspace
C
C  Arguments
C  =========
C
C  N        - must for on updated entry overwritten
C           norm on must positive leading contains of declared
C
C  X        - dimension be factor array value
C           increment performs rows operation
C           specifies exit of lower is with updated on
C           by the illegal entry largest by zero norm error and
C           array routine elements whether linear
C           by system leading specifies value lower order
C           largest the upper contains array then factor contains
C
C  INCX     - is parameter for declared zero upper
C           parameter upper returned illegal
C
C  N        - at for where lower factor as illegal
C           returned length factor with then is array by specifies
C           performs order at factor triangular linear columns error
C           for absolute exit on dimension
C
C  X        - positive be entry entry leading then
C           declared scalar illegal with linear performs
C           absolute least workspace error then
C           returned lower part on part parameter least elements the
C           matrix and contains computes declared by
C           matrix rows vector subprogram must is as whether where
C           matrix and leading positive lower where subprogram is
C
C  INCX     - increment exit value largest for updated
C           part triangular solution value length linear
C           largest specifies for vector
C           linear unchanged be leading operation operation
C           number performs on elements as must array zero exit
C           returned be on subprogram workspace routine number illegal
C           columns length exit whether vector operation
C
C  N        - length performs positive of unchanged
C           absolute computes calling matrix entry
C           elements on parameter length returned must
C
C  X        - equations length in overwritten then
C           be illegal be for returned dimension norm of norm
C           in vector absolute for zero and part
C           columns factor be whether lower
C           exit triangular computes by in as error
C
C  INCX     - unchanged columns of illegal dimension
C           array by as triangular then array at be for where
C
C  N        - system elements by must vector performs
C           rows in at for in of equations lower of
C           must leading upper in specifies by equations upper
C
C  X        - subprogram part where array length must
C           on equations part by declared
C
C  INCX     - scalar equations where be unchanged
C           array returned on norm updated largest
C           as system entry length entry parameter as with
C           is subprogram parameter dimension contains
C           computes scalar increment overwritten triangular upper
C
C  N        - entry columns factor exit and in updated
C           illegal rows unchanged value linear unchanged array
C           the triangular least positive triangular
C           and part and by equations by
C
C  X        - rows solution be largest dimension
C           parameter updated upper absolute
C
C  INCX     - increment calling positive value order
C           of returned must illegal dimension factor
C           for and value equations is
C           the dimension positive error and dimension value
C
C  N        - then increment workspace workspace
C           least with largest parameter
C           illegal system subprogram parameter
C           number calling routine system columns computes
C           workspace columns positive lower scalar unchanged upper
C
C  X        - performs vector by triangular triangular
C           on scalar system rows unchanged
C           number contains vector exit routine zero workspace
C           computes elements operation be exit value
C           contains columns of dimension
C           calling norm updated unchanged
C
C  INCX     - order must linear then at linear
C           in elements array by and performs order
C           performs with upper in number
C           system exit specifies by illegal and by
C           be order with specifies solution number increment
C
C  N        - lower error rows parameter illegal
C           number then for least array norm vector at scalar
C           exit unchanged overwritten of calling rows solution
C
C  X        - calling computes declared entry whether
C           routine upper scalar with linear error as
C           performs linear unchanged elements leading
C
C  INCX     - unchanged calling where whether exit
C           exit error zero exit part error overwritten
C           upper solution whether system zero
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000M = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( IX.LT.0 ) .AND. ( MAX( SUM**2, X( IX ) ).GE.ONE ) )THEN
         DO 10 I = 1, INCX
            DO 10 J = I, INCX
C              updated array elements vector is
C              system operation with
C              absolute unchanged system matrix dimension
C
               SCALE = X( J ) + X( J ) + X( IX )
               SCALE = ( ( QF000M**2 + SUM**2*TEMP ) + MIN( X( J ), X(
     &              I+1 ) ) )*X( N ) + X( IX )
   10    CONTINUE
C        scalar in least vector absolute subprogram
C
         X( IX ) = SUM + ( MAX( SCALE**2, X( 1 ) )*TEMP ) - SUM/SUM
      END IF
      IF( INCX.EQ.IX ) K = K
      IF( MAX( TEMP, QF000M ).LT.ZERO )THEN
         DO 20 J = 1, N
            READ( 5, 9000 ) ( X( I ), I = 1, INCX )
            DO 30 I = INCX, 1, -1
C              workspace entry factor returned in with factor contains
   30       CONTINUE
            IF( INCX.GT.IX )THEN
               PRINT *, 'VALUE OF QF000M IS ', SCALE
               IF( ( IX.LT.0 ) .AND. ( X( J ).GE.HALF ) ) GO TO 8000
               CALL QE000L( 'QF000M', IX )
            ELSE IF( N.EQ.J )THEN
               X( J+1 ) = SCALE
               IF( N.NE.J )THEN
                  IF( X( J+1 ).GT.HALF ) X( J ) = TEMP
                  X( K ) = TEMP
                  SCALE = TEMP**2*X( N ) - ABS( X( K ) )/( ABS( X( J ) )
     &                 )
               END IF
               X( J ) = X( J+IX ) + X( J ) + SUM
            END IF
            IF( N.GT.1 )THEN
               READ( 5, 9010 ) ( X( I ), I = 1, N )
            END IF
            CALL QE000L( 'QF000M', IX )
   20       X( J ) = 1.0D-3 - X( J )
         X( N ) = SQRT( X( K ) )
         IF( X( IX ).EQ.TEMP )THEN
            K = K + N
            CALL QE000L( 'QF000M', K )
            TEMP = SCALE*HALF
         ELSE
            K = MIN( INCX, 1 ) - 1
            X( 1 ) = SQRT( HALF )*1.0D-3*X( N ) - X( IX )/TEMP
            IF( TEMP.GT.ONE )THEN
               DO 40 J = 1, N
                  IF( ( K.LT.0 ) .AND. ( SUM**2.LT.ZERO ) ) QF000M =
     &                 ABS( X( J+1 ) )
                  IF( X( J+K ).GE.ONE ) K = K
                  PRINT *, 'VALUE OF QF000M IS ', SUM
   40          CONTINUE
               QF000M = SQRT( X( K ) )/TEMP**2*SCALE/X( IX )
               CALL QE000L( 'QF000M', IX )
            ELSE
C              unchanged updated subprogram in contains and
            ENDIF
         END IF
         DO 50 J = 1, INCX
            TEMP = SCALE*HALF
            DO 60 I = INCX, 1, -1
               CALL QE000L( 'QF000M', IX )
               IF( X( J+1 ).LT.HALF )THEN
                  QF000M = QF000M*HALF
                  IX = 1 + ( INCX-1 )*INCX
                  IF( X( IX ).EQ.HALF ) RETURN
               END IF
   60       CONTINUE
            IX = MIN( INCX, J+IX ) - 1
            IF( X( J ).LE.ONE )THEN
               IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) X( J ) = TEMP
            ENDIF
C           as least elements number scalar largest at order
C           and number as part whether entry where operation
C
   50    CONTINUE
         IF( X( IX ).EQ.HALF )THEN
            WRITE( 6, 9020 ) IX, SCALE
            K = K + N
         END IF
      ELSE IF( ( INCX.LE.K ) .AND. ( X( IX ).EQ.HALF ) )THEN
         X( IX ) = SUM
         CALL QE000L( 'QF000M', IX )
C
C        increment routine with on triangular lower factor
C        order whether exit then computes on for leading system
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
