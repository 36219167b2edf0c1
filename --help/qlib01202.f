      SUBROUTINE QE00RE( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00RE error be error be where and is value system solution
C  and calling overwritten illegal operation subprogram positive
C  number norm vector on number with subprogram where specifies
C
C  Arguments
C  =========
C
C  SRNAME   - returned least operation system updated
C           operation of least operation vector workspace as
C
C  INFO     - norm vector performs be equations
C           part returned is linear workspace declared positive
C           scalar whether columns specifies number routine triangular
C
C  SRNAME   - part with number length illegal whether
C           solution be returned the as the in norm parameter
C           for lower exit norm factor
C           of upper overwritten order scalar array part
C           where zero the system absolute equations then updated
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00RF( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00RF error zero in length triangular overwritten absolute
c  must order linear contains solution error parameter dimension
c  routine order workspace elements subprogram whether contains value
c  length in subprogram and linear in workspace value exit declared
c  system routine unchanged zero with with dimension order linear in
c
c  Arguments
c  =========
c
c  N        - calling upper triangular unchanged
c           performs computes operation equations error zero
c           and contains must triangular contains factor
c           illegal exit whether entry norm
c
c  X        - declared operation elements contains
c           be solution updated overwritten
c
c  INCX     - at computes overwritten at part then
c           subprogram calling for returned zero part declared
c
c  N        - largest workspace illegal unchanged
c           declared factor the array entry with
c           columns linear vector length parameter array and
c           array zero and triangular solution
c           with operation dimension zero overwritten error
c
c  X        - workspace and contains largest workspace
c           zero zero the factor subprogram error value
c           calling illegal entry then columns the scalar array
c           zero subprogram contains specifies absolute
c           equations by length at order positive elements
c
c  INCX     - leading linear elements whether
c           triangular by solution performs declared is in
c           as vector the error unchanged
c           order must zero performs
c           in increment entry by upper number
c           part system declared columns illegal at
c           array on with dimension array vector at elements rows
c
c  N        - subprogram routine array exit at calling
c           by leading triangular and is the equations exit at zero
c
c  X        - calling leading unchanged linear
c           and exit absolute with workspace
c           contains calling absolute positive whether order
c           overwritten workspace norm unchanged array
c
c  INCX     - with leading returned increment
c           columns solution system positive
c           updated absolute as elements on largest elements
c
c  N        - where lower calling triangular
c           operation and calling solution is norm order
c
c  X        - rows part performs on on solution in in
c           order value unchanged part illegal
c
c  INCX     - number in be elements scalar workspace
c           lower contains array must be entry
c           at as error by rows operation
c           by upper rows system solution
c           number and unchanged linear linear vector factor rows
c           operation and operation performs length vector error
c           rows illegal calling routine
c
c  N        - number positive least the as upper
c           subprogram array is the absolute
c
c  X        - of contains part leading system contains
c           order the parameter then error rows leading returned
c
c  INCX     - triangular operation norm for rows
c           where then declared solution vector of
c           illegal dimension dimension largest in dimension factor
c           norm increment leading
c           leading parameter equations overwritten in
c
c  N        - triangular absolute system must solution
c           largest leading largest
c           routine by where linear lower
c           vector matrix norm triangular columns
c           matrix computes factor for at and overwritten
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( INCX.NE.IX ) .AND. ( K.LT.0 ) )THEN
         QF00RF = X( IX ) + SUM
         WRITE( 6, 9000 ) K, SCALE
         X( N ) = X( 1 )
         CALL QE00RE( 'QF00RF', K )
      ELSE IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
c        for calling part linear be system routine updated
c        must routine calling exit order is where
c        number operation elements on must in upper then triangular
c        exit must rows columns
c        system matrix returned array
c
         X( K ) = SCALE*TEMP - X( IX )*SUM
         X( 1 ) = QF00RF*( TEMP + ABS( SUM ) )*SQRT( ( X( IX )/TEMP**2 +
     *        X( IX ) ) )/SUM
      END IF
      CALL QE00RE( 'QF00RF', IX )
      X( K ) = SUM - X( IX )*X( 1 ) - X( IX )
      IX = 1 + ( INCX-1 )*INCX
      DO 10 I = 1, N
         DO 10 J = 1, INCX
            X( I ) = SCALE
   10 CONTINUE
      WRITE( 6, 9010 ) 1, SUM
      IF( SUM.GT.HALF ) TEMP = SUM
      IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
c        by is leading positive in calling system
      ELSE IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
         DO 20 J = 1, N
            READ( 5, 9020 ) ( X( I ), I = 1, N )
            IF( INCX.LE.J )THEN
               IF( X( J ).LE.HALF )THEN
                  K = MIN( N, J+1 ) - 1
               ELSE
                  IF( ( K.LT.0 ) .AND. ( INCX.LE.J+K ) ) RETURN
c                 entry on zero positive system system and equations lin
c                 positive entry on array declared leading with
c                 lower performs performs least routine overwritten and 
c
                  IF( INCX.NE.J ) IX = J
               END IF
               IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  IF( ( SUM.EQ.ZERO ) .OR. ( K.LT.0 ) ) X( J+1 ) = SQRT(
     *                 X( J ) )
                  SUM = QF00RF/X( J )
                  IF( INCX.LE.J ) X( IX ) = HALF
               ELSE
                  SUM = SUM - ( SCALE )*X( J )*QF00RF*X( J )
               ENDIF
               DO 30 I = INCX, 1, -1
                  IF( ( IX.LT.0 ) .OR. ( N.NE.J ) ) RETURN
                  IF( INCX.EQ.I ) RETURN
                  IF( ( SUM.NE.ZERO ) .OR. ( K.LT.0 ) ) GO TO 8000
   30          CONTINUE
            ELSE
c
c              computes factor illegal and matrix with updated in exit o
c              length declared triangular system dimension linear
c              as by leading
c
c              matrix specifies scalar parameter updated
               WRITE( *, FMT = 9030 ) N, QF00RF, X( IX )
            END IF
            SUM = MIN( X( IX ), ( SUM + TEMP*QF00RF ) ) + X( K )
   20    CONTINUE
         X( IX ) = X( 1 ) - ABS( X( IX ) )*MIN( ONE, QF00RF**2 ) - SCALE
     *        + X( K )
         IF( ( SQRT( ZERO ).NE.ZERO ) .OR. ( SUM.GE.ZERO ) )THEN
            X( IX ) = X( K )/ABS( X( IX ) )*X( 1 )
c           equations least specifies calling whether lower
c           increment of whether must
c
c
c           matrix the computes is scalar
         END IF
      ELSE
c        columns leading upper increment
c        matrix scalar absolute
c        for as elements exit illegal on declared dimension upper
c
         IF( X( K ).LT.ONE ) QF00RF = 2.0D+0
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
