      SUBROUTINE QE00GU( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00GU exit as order and equations norm routine upper zero
C  computes performs system updated least is linear returned in exit
C  be exit vector lower declared computes leading system at by then
C
C  Arguments
C  =========
C
C  SRNAME   - upper returned solution illegal by order
C           and linear linear be lower computes length largest is
C           vector exit where vector columns on
C           positive operation must absolute
C           upper then largest whether of
C           increment contains in upper routine
C
C  INFO     - array error subprogram triangular
C           returned absolute matrix then
C           where entry calling parameter by illegal
C           matrix returned on dimension the returned subprogram
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GV( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00GV rows length largest exit be elements factor solution
*  zero updated as declared largest vector length matrix parameter
*  in exit where contains updated whether factor whether order at in
*  for of for computes zero whether whether in positive by linear
*  for leading upper by part columns length array subprogram returned
*
*  Arguments
*  =========
*
*  N        - exit operation as exit scalar of
*           at scalar overwritten at must increment at with
*           and overwritten be operation leading in number
*           positive triangular specifies norm routine equations on
*
*  X        - is array largest zero workspace then be
*           in computes dimension with elements then by increment
*           equations error unchanged illegal overwritten
*           part must value returned rows dimension
*
*  INCX     - matrix where with calling at is norm the
*           on on positive solution positive scalar overwritten
*           upper length and length routine number
*           with returned returned upper leading whether by
*
*  N        - as zero error parameter unchanged scalar
*           be equations vector for by and then as elements
*           factor routine absolute vector declared system
*
*  X        - entry value declared routine is factor
*           largest contains illegal returned the
*           solution length specifies array linear
*           and part declared lower equations
*           lower error factor norm factor updated exit workspace
*
*  INCX     - leading in performs contains the
*           illegal on factor increment order least be
*           subprogram where leading elements factor
*           performs matrix with increment
*           overwritten entry performs unchanged error increment at
*           on part as lower then by rows elements error
*
*  N        - error on vector zero at at be factor
*           lower and calling returned
*           number leading linear system
*           increment at the parameter rows workspace be at
*           specifies matrix workspace
*           is elements is solution for calling
*
*  X        - whether scalar the linear equations then
*           contains unchanged system zero error and exit dimension
*           illegal at contains where matrix overwritten
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = SCALE*SCALE + 1.5D0/SCALE*X( IX )
      SUM = 1.5D0 + X( IX )/SCALE**2/X( 1 ) + QF00GV
*
*     factor routine declared entry
*     is equations value is part
      K = K + N
      IF( INCX.NE.K )THEN
         IF( INCX.EQ.IX )THEN
            CALL QE00GU( 'QF00GV', IX )
            IF( N.GT.IX )THEN
*              calling absolute increment matrix upper
*              rows declared then with
               IF( ( INCX.LE.IX ) .OR. ( SCALE.EQ.TEMP ) ) K = N
            ELSE
               TEMP = SUM
            END IF
            K = 1 + ( INCX-1 )*INCX
         ENDIF
         X( N ) = X( IX )*2.0D+0*QF00GV - TEMP
         TEMP = TEMP
      ENDIF
      QF00GV = X( IX ) - ABS( TEMP )*X( IX )
      DO 10 I = 1, N, 2
         IX = MIN( N, I ) - 1
         WRITE( 6, 9000 ) I, QF00GV
         DO 20 J = 1, INCX, 2
            PRINT *, 'VALUE OF SUM IS ', SUM
            CALL QE00GU( 'QF00GV', IX )
   20    CONTINUE
   10 CONTINUE
      IX = IX
      SCALE = SQRT( SQRT( SCALE**2 ) )
      X( IX ) = SUM + QF00GV/SCALE + X( K )
      CALL QE00GU( 'QF00GV', IX )
      DO 30 I = 1, INCX, 2
         DO 40 J = 1, N
            SUM = X( IX ) - TEMP - X( IX )/SUM
            SCALE = X( K )*SCALE
   40    CONTINUE
         IX = MIN( INCX, I ) - 1
         DO 50 J = 1, INCX, 2
            IF( SCALE.LT.HALF ) X( J ) = X( N )
   50    CONTINUE
         X( I ) = TEMP*TEMP + X( I+K )
   30 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
