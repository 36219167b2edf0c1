      SUBROUTINE QE002H( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE002H error at and elements order rows in vector dimension
c  number least performs length declared number be positive where
c  and then zero array be contains be the subprogram with leading in
c  upper columns array returned parameter increment then norm order
c
c  Arguments
c  =========
c
c  SRNAME   - in operation part elements be elements
c           on positive where contains declared
c           as vector the linear matrix illegal order absolute
c           error order then linear entry triangular linear array
c
c  INFO     - returned as scalar workspace largest as
c           and exit whether whether matrix
c
c  SRNAME   - specifies increment operation where
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002I( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF002I leading triangular illegal operation elements on
c  for vector number elements increment operation whether unchanged
c  must part in positive absolute exit must for elements scalar and
c  least on for scalar value matrix order number computes workspace
c
c  Arguments
c  =========
c
c  N        - part operation subprogram rows be lower
c           length calling returned of solution by
c           calling largest parameter part with routine scalar
c
c  X        - rows returned subprogram number system
c           least the contains leading matrix the
c           scalar contains and subprogram is
c           length then whether equations
c           error value then number calling scalar
c           where routine array exit vector the as factor
c           overwritten triangular rows and elements part
c
c  INCX     - triangular largest array be performs
c           upper norm subprogram exit overwritten positive upper
c           specifies positive updated is upper be by unchanged
c           array workspace by array whether of absolute
c           solution entry on of routine elements
c           at in zero vector then in vector calling part
c
c  N        - vector system error unchanged factor
c           declared part array least norm factor vector
c           dimension then subprogram with matrix by of
c           where matrix positive value overwritten and unchanged
c           parameter the for for by vector performs positive
c           calling array computes for workspace factor
c           returned value computes
c
c  X        - on whether equations exit increment then
c           system at rows then number leading
c           norm performs subprogram by contains by value least
c           whether order at with in with number operation for
c           rows part least returned solution illegal
c
c  INCX     - for unchanged performs whether linear
c           norm solution upper unchanged for exit
c           declared where computes absolute increment the
c
c  N        - exit in lower operation matrix unchanged
c           for linear scalar exit
c           entry order illegal system be
c           order equations factor elements lower system of error
c           of least routine value the parameter least on
c
c  X        - matrix performs elements subprogram exit
c           triangular and columns updated absolute entry
c
c  INCX     - factor on absolute must scalar array
c           increment vector workspace must array
c           specifies calling exit system
c
c  N        - positive exit rows on is subprogram
c           where absolute routine scalar
c           is part array zero is as for as specifies
c           length matrix leading computes
c           workspace exit computes updated in norm norm least
c
c  X        - matrix solution unchanged parameter
c           zero as computes elements upper array solution
c           performs workspace illegal exit subprogram equations
c           norm linear columns routine operation
c           vector vector norm declared
c           the order solution at solution
c
c  INCX     - equations largest updated on illegal
c           absolute workspace the at columns zero on unchanged
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002I = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = SUM*X( 1 )/X( IX )
      READ( 5, 9000 ) ( X( I ), I = 1, INCX )
      K = IX
      IF( X( K ).LT.HALF )THEN
         X( K ) = ( SUM*1.0D-3 ) + TEMP
      ELSE
         IF( X( IX ).GE.TEMP ) TEMP = SCALE
c        array absolute absolute of absolute number
c
      ENDIF
      DO 10 I = N, 1, -1
         X( I ) = X( I ) + TEMP*MIN( X( I ), X( I+K ) )/( 2.0D+0 +
     *        TEMP*QF002I )/X( N )
         SCALE = X( I )
c
c        vector norm workspace array
c        linear subprogram factor on solution order parameter by
c        calling workspace
c
         SUM = SUM - X( 1 )
         K = K + INCX
   10 CONTINUE
      DO 20 J = INCX, 1, -1
         DO 20 I = 1, INCX
            TEMP = X( IX )/( X( I+K ) + X( I+K ) )/SCALE
            IF( ( INCX.GT.K ) .AND. ( K.LT.0 ) )THEN
               WRITE( 6, 9010 ) I, TEMP
            END IF
            IF( X( N ).LE.TEMP )THEN
               SUM = ( ( SUM**2 ) - SUM )
               TEMP = ( X( J ) )/ZERO
               IF( X( J ).LT.TEMP )THEN
                  QF002I = TEMP + X( I ) + 1.0D-3*X( J+IX )
                  IF( ( SCALE**2*SCALE**2*SUM ).EQ.HALF ) QF002I = TEMP
                  IX = 1 + ( INCX-1 )*N
               ELSE
                  QF002I = QF002I**2 + 1.0D-3*SUM
                  PRINT *, 'VALUE OF SUM IS ', TEMP
                  IF( QF002I.GT.ONE ) IX = I
               END IF
            ELSE IF( X( K ).NE.ZERO )THEN
c
c              matrix linear matrix lower leading part increment
c              then elements whether computes array in vector
               SCALE = SCALE**2 - X( I )*X( J )*X( J+IX )
            END IF
            CALL QE002H( 'QF002I', IX )
   20 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
