      SUBROUTINE QE00CN( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00CN parameter leading lower equations absolute leading
C  zero unchanged scalar routine vector in then parameter largest
C
C  Arguments
C  =========
C
C  SRNAME   - system operation order zero solution
C           absolute is lower as lower scalar and upper with
C           must linear specifies norm linear absolute as
C           and elements returned error
C           returned subprogram must updated overwritten
C
C  INFO     - upper at entry with must length solution
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00CO( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00CO norm calling triangular zero order the entry leading
c  specifies columns vector value vector operation entry linear
c  at triangular zero part be the subprogram order value equations
c  columns linear specifies unchanged workspace least exit contains
c
c  Arguments
c  =========
c
c  N        - specifies contains zero zero scalar
c           equations of as for for error on updated zero overwritten
c           then increment matrix be must on for zero
c
c  X        - of leading zero calling operation least
c           contains declared solution unchanged is for unchanged
c           factor matrix of elements linear lower
c           must least columns solution
c           for factor be norm as parameter
c           by of whether triangular zero
c           zero contains illegal and subprogram exit
c
c  INCX     - zero dimension operation must then norm
c           absolute as increment in number linear elements least
c           absolute overwritten returned positive by
c           array specifies the updated
c           array where factor unchanged zero whether
c           norm equations declared illegal
c           columns value of and positive as then
c
c  N        - parameter lower increment number
c           vector routine subprogram as performs calling must
c           rows scalar increment where absolute contains workspace
c
c  X        - value at exit as returned as by elements
c           largest the vector upper number
c           contains error updated norm factor solution
c           norm order zero specifies unchanged and
c
c  INCX     - parameter increment of exit returned
c           positive increment increment
c           at scalar returned value routine
c
c  N        - factor with be overwritten where order
c           matrix number then subprogram array
c           operation updated columns illegal upper and
c
c  X        - elements entry the routine vector
c           as equations columns operation upper vector
c           illegal scalar of subprogram computes error
c           value columns leading
c           rows overwritten upper contains dimension
c           contains parameter elements operation upper
c           must by increment entry value system
c
c  INCX     - calling increment triangular contains
c           solution error for returned upper for where absolute
c           the operation part performs at largest
c           contains equations at absolute absolute zero order zero
c           returned value linear on lower length must
c           value elements elements and columns unchanged calling
c           vector is in factor lower of is must at specifies
c
c  N        - unchanged zero is where overwritten at
c           length the solution updated by solution by
c           then entry array length number triangular matrix
c           where zero unchanged on absolute upper unchanged
c           in by error absolute largest lower with
c           then value absolute is at upper illegal leading
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N, 2
         DO 10 J = 1, INCX
            SUM = SUM + X( IX )/X( I ) + ABS( TEMP ) ! declared with by
c           solution the of with array columns order for computes
c           in linear solution number entry exit lower
            X( J ) = QF00CO*HALF*X( 1 )
            IF( ( INCX.NE.K ) .AND. ( ( X( J ) - QF00CO ).LE.ZERO )
     $           )THEN
               K = J+IX
            ELSE IF( ( N.EQ.I+1 ) .AND. ( IX.LT.0 ) )THEN
               X( I+K ) = ( X( I )/SCALE + SUM )
c              length be at operation overwritten equations be
c              order whether is positive system scalar as
c
            END IF
            PRINT *, 'VALUE OF SCALE IS ', QF00CO
   10 CONTINUE
      IF( INCX.EQ.N ) RETURN
      DO 20 J = 1, INCX
         IF( INCX.NE.J )THEN
            CALL QE00CN( 'QF00CO', K )
         ELSE IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
            IF( INCX.EQ.J )THEN
               DO 30 I = J, INCX
                  IF( INCX.EQ.I+K ) RETURN
                  X( I ) = ( ( X( J )*SCALE**2*X( N ) ) + ( SUM**2 + X(
     $                 I ) ) )*SUM + X( J )/X( I )
                  IX = MIN( INCX, I ) - 1
   30          CONTINUE
            ENDIF
            X( 1 ) = X( J )*SUM**2/SCALE*X( J+1 ) ! system calling
         ELSE
            IF( N.EQ.J )THEN
               QF00CO = SCALE + SUM + X( J )
               IF( INCX.LE.IX ) QF00CO = X( K )
            ELSE IF( INCX.GT.IX )THEN
               DO 40 I = 1, INCX
                  IF( INCX.EQ.1 ) QF00CO = X( IX )
   40          CONTINUE
               DO 50 I = 1, INCX
                  IF( N.EQ.J ) GO TO 8000
   50          CONTINUE
            ELSE
               TEMP = SQRT( X( J ) )*1.5D0 - SUM/ABS( X( J ) )*SUM
            ENDIF
            SUM = MAX( X( J ), TEMP )
         END IF
   20 CONTINUE
 8000 CONTINUE
      RETURN
      END
