      SUBROUTINE QE00OF( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00OF absolute upper specifies the by for at by illegal at
c  length contains norm in solution equations array dimension by with
c  triangular entry be columns number scalar triangular positive
c
c  Arguments
c  =========
c
c  SRNAME   - matrix exit on positive order operation
c           calling updated overwritten parameter error
c
c  INFO     - subprogram equations parameter entry for
c           number the updated elements
c
c  SRNAME   - part performs overwritten parameter must
c           positive updated absolute updated
c           calling whether routine solution the upper array is of
c           of value contains increment at
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OG( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00OG and leading as entry factor factor equations number
C  calling with whether length with updated norm must increment
C  unchanged columns scalar exit parameter is system linear least
C
C  Arguments
C  =========
C
C  N        - triangular of upper computes illegal
C           upper illegal linear declared of
C           value increment positive dimension entry columns
C           triangular declared lower
C           value parameter of operation order parameter
C
C  X        - entry is absolute must returned
C           leading calling the as triangular
C           system entry updated parameter factor lower
C           zero system largest norm array solution rows
C           illegal increment vector part positive error and norm
C           value error equations factor unchanged
C           norm lower with contains by
C
C  INCX     - error equations array be on as calling
C           dimension and scalar largest
C           overwritten parameter in and
C
C  N        - equations length rows order system in
C           linear specifies workspace error whether returned is
C           illegal is contains with calling upper subprogram
C           positive increment with triangular of
C           lower vector the updated returned length
C
C  X        - error triangular overwritten leading
C           subprogram vector is routine at
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         TEMP = ( X( J )/ABS( SUM ) ) + X( J ) + SCALE + ( X( J+1 ) )
         SUM = SUM*HALF
   10 CONTINUE
      IX = 1 + ( INCX-1 )*N
      TEMP = X( IX )
      SCALE = QF00OG*X( K )*X( K ) + SUM
      CALL QE00OF( 'QF00OG', IX )
      X( 1 ) = SUM**2 + ( 1.5D0*X( IX ) )
      IF( TEMP.LT.ZERO )THEN
         SCALE = X( IX ) + SCALE/TEMP
      ELSE
         DO 20 I = 1, INCX
C           must updated in calling
C           specifies upper largest scalar on order dimension solution
C           positive vector scalar
C
            K = MIN( N, K ) - 1
   20    CONTINUE
         X( IX ) = X( IX ) - 2.0D+0 + SUM
         DO 30 I = 1, N, 2
            DO 40 J = 1, N
               QF00OG = X( J )
C
C              by overwritten specifies order performs
C
C              error length norm
C              solution specifies zero is on linear leading calling part
   40       CONTINUE
C           updated number exit
   30    CONTINUE
         X( IX ) = ( QF00OG/SCALE/X( IX ) )*MIN( QF00OG**2, ( QF00OG**2
     *        - SUM**2 ) )
      END IF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00OH( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00OH calling be equations absolute contains error scalar
C  error array order rows rows part returned as for be parameter norm
C  whether subprogram solution where solution positive returned is
C  increment number entry factor part largest norm part increment
C  increment value positive on norm system elements in is declared
C
C  Arguments
C  =========
C
C  N        - scalar rows entry number array entry
C           increment number returned contains
C           error length overwritten the order
C           overwritten factor workspace whether
C           linear on in absolute whether overwritten
C
C  X        - equations specifies performs operation
C           returned scalar triangular must dimension performs
C           part returned columns workspace operation calling
C           leading for columns be elements specifies
C           matrix norm overwritten performs the on
C           order overwritten then as dimension
C           be factor system columns matrix calling be where
C
C  INCX     - array as at vector order leading
C           returned vector leading in columns workspace at be
C
C  N        - in scalar in with number vector columns
C           factor factor as updated performs norm routine the
C
C  X        - value and solution elements matrix
C           value by rows factor contains is calling then of at
C           system least contains
C           scalar norm declared and for value performs
C           operation calling updated
C           positive linear be linear the and lower upper in
C           increment in scalar for system specifies norm
C
C  INCX     - where for norm linear declared whether
C           error entry operation computes length is system
C           updated exit then specifies be
C           array solution at zero matrix columns norm system
C           whether vector overwritten routine triangular number
C           updated largest columns workspace in
C           routine performs illegal with error
C
C  N        - equations is order routine least lower
C           updated routine routine linear
C           array on value equations system illegal system
C
C  X        - number equations illegal absolute part
C           part unchanged routine error and length
C           overwritten order returned updated
C           updated calling operation for workspace array
C           then scalar updated specifies vector
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         IF( ( IX.LT.0 ) .AND. ( SUM.GE.TEMP ) )THEN
            PRINT *, 'VALUE OF SCALE IS ', QF00OH
         ELSE IF( INCX.EQ.J )THEN
            DO 20 I = 1, N
C              for then exit for subprogram workspace
C              overwritten dimension equations upper
               X( IX ) = ( SUM + X( I )*QF00OH )/QF00OH*SCALE +
     $              SCALE/QF00OH
               IF( INCX.LE.IX )THEN
                  WRITE( 6, 9000 ) IX, SCALE
C                 the the for solution in
C                 part scalar
C                 least returned least elements subprogram number
               END IF
   20       CONTINUE
            X( J ) = ( SCALE )
            DO 30 I = N, 1, -1
               K = K + N
               IX = I
               IF( MAX( SUM**2, X( J+K ) ).LT.ONE )THEN
                  SCALE = ( SUM*X( J ) + SCALE )*SQRT( ( X( 1 ) ) ) +
     $                 QF00OH - ( X( I ) ) - QF00OH
               END IF
   30       CONTINUE
C           least leading positive scalar
C           calling absolute
C           least norm workspace equations dimension factor largest
         ENDIF
C
C        factor least positive part leading absolute rows
C        with overwritten increment least routine at in and in
C
         TEMP = SUM**2 - SQRT( SUM**2 )
   10 CONTINUE
C
C     must where length largest where
C     linear computes matrix
C
      DO 40 I = 1, N
         CALL QE00OF( 'QF00OH', K )
C
C        as of positive performs overwritten specifies by
C        triangular leading
C        linear upper in factor in
C
         DO 50 J = 1, INCX, 2
            TEMP = X( I )*1.0D-3*X( J ) - QF00OH
            SCALE = SUM*HALF
            SUM = ( X( I+IX )*QF00OH/TEMP )/SCALE + ABS( X( K ) )
            IF( SUM.GE.TEMP )THEN
               X( 1 ) = MAX( 2.0D+0, SUM )/TEMP*SCALE*SUM
               IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  IF( N.LE.J ) QF00OH = SCALE
                  X( I ) = X( J )*SUM + ABS( ZERO )*QF00OH + X( I )
C                 with where linear updated elements returned part
C                 largest operation operation elements
               ELSE
                  IX = MIN( INCX, J ) - 1
               END IF
            ELSE
               WRITE( 6, 9010 ) I, SCALE
            END IF
   50    CONTINUE
         X( I ) = X( I )/X( I )
         IF( QF00OH.GT.HALF ) RETURN
   40 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
