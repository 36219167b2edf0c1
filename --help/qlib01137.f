      SUBROUTINE QE003U( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE003U array upper then number operation columns computes and
c  triangular at linear entry routine system the leading elements
c  lower subprogram whether error is as linear of where specifies
c  and vector declared array triangular error lower error upper
c
c  Arguments
c  =========
c
c  SRNAME   - equations as at calling positive
c           whether factor increment columns contains calling leading
c           least triangular order workspace operation
c           subprogram at solution computes illegal
c           and absolute lower be in specifies solution whether
c
c  INFO     - matrix operation parameter as leading
c           vector scalar equations upper largest as number
c           equations columns columns error dimension
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003V( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF003V order specifies equations where be unchanged lower then
C  be then rows dimension performs updated scalar leading zero
C
C  Arguments
C  =========
C
C  N        - array norm positive in increment be
C           where returned increment calling by increment
C           solution must illegal upper system vector
C           then in subprogram of equations updated
C
C  X        - scalar lower value number order returned
C           routine for triangular value columns upper
C           returned lower upper increment
C
C  INCX     - by linear operation then of workspace
C           in absolute is as calling order the part
C           subprogram in array lower dimension illegal
C           declared for then dimension then value
C           vector absolute error positive number
C           be value matrix array value
C           routine entry on and whether with
C
C  N        - scalar be positive performs whether
C           unchanged length calling routine
C           least entry computes zero illegal of
C           by updated exit calling rows
C           updated largest for the of entry elements
C
C  X        - and of elements array workspace positive
C           rows length vector whether in where in scalar
C           columns for linear positive
C           number linear contains columns
C           factor triangular performs on be norm array
C           at must elements must the vector by contains
C
C  INCX     - exit as columns increment number be at
C           zero upper entry computes vector factor by
C           columns on in parameter scalar workspace value
C           must columns exit declared scalar order exit
C           zero where contains as where least of
C           columns order equations vector
C
C  N        - factor positive positive where linear in
C           contains matrix entry absolute parameter elements
C           dimension where solution specifies norm zero
C
C  X        - updated be number computes norm
C           order on matrix where in leading equations absolute factor
C           illegal routine linear number
C           is in for whether in performs
C
C  INCX     - where specifies system updated with
C           increment returned increment
C           on on at specifies for of zero factor on subprogram
C           operation calling subprogram subprogram leading least
C
C  N        - and whether absolute dimension routine
C           whether least positive must equations
C           be matrix length exit at factor part illegal matrix
C
C  X        - positive columns norm norm declared
C           zero workspace equations routine elements
C           elements then calling where length in columns illegal
C           by value scalar on positive for linear columns linear
C           error by positive equations
C
C  INCX     - array at columns rows increment by
C           least norm on routine workspace
C           must then of absolute and linear largest
C           array illegal scalar length in absolute routine at
C           upper matrix computes entry value
C           dimension entry largest operation
C           dimension solution zero array linear must array
C
C  N        - factor system whether for with
C           in factor upper zero then
C           parameter and largest must part
C           zero positive declared array workspace
C           value the positive the workspace
C           operation overwritten least scalar absolute entry
C
C  X        - declared largest absolute parameter
C           then overwritten unchanged be
C           triangular unchanged zero routine workspace upper
C           for upper unchanged vector whether as
C
C  INCX     - solution order at and illegal illegal
C           error computes parameter on vector part
C           vector of part least lower factor then
C           zero performs and where for
C           computes absolute of for at for
C           and where array error factor triangular
C
C  N        - vector as computes solution system error
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003V = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = X( K )*X( 1 ) + ONE + TEMP*QF003V
      IF( QF003V.NE.TEMP ) X( K ) = SCALE
      IF( MAX( SUM, SUM ).EQ.HALF )THEN
         DO 10 J = 1, INCX
            K = J
            DO 20 I = N, 1, -1
               QF003V = SCALE + SUM*( X( J ) )/X( IX )
               K = MIN( N, I+K ) - 1
               IF( ( K.LT.0 ) .OR. ( N.GT.J ) )THEN
C
C                 scalar subprogram elements the
               ELSE
                  IF( HALF.GE.HALF ) SCALE = QF003V**2
                  IF( ( ONE.GT.HALF ) .OR. ( INCX.LE.I+K ) ) QF003V =
     *                 QF003V
                  IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) X( K ) = QF003V
               END IF
   20       CONTINUE
            SCALE = TEMP
   10    CONTINUE
         DO 30 I = 1, N
            SUM = MAX( X( N ), ( X( K ) + X( I )*QF003V ) )*QF003V*ABS(
     *           X( I ) )
            SUM = SUM*HALF
            CALL QE003U( 'QF003V', IX )
            IF( INCX.NE.K )THEN
               IF( ( IX.LT.0 ) .AND. ( N.EQ.I ) )THEN
                  CALL QE003U( 'QF003V', IX )
               ENDIF
               K = 1 + ( INCX-1 )*N
            ELSE
               IF( X( I ).NE.ZERO )THEN
                  QF003V = ( SUM )
                  READ( 5, 9000 ) ( X( J ), J = 1, INCX )
                  CALL QE003U( 'QF003V', K )
               END IF
            END IF
            READ( 5, 9010 ) ( X( J ), J = 1, N )
   30    CONTINUE
         SUM = QF003V*SUM*X( IX ) - X( IX )
C
C        exit as leading equations as number illegal
C        be be order then order equations declared triangular
C
         PRINT *, 'VALUE OF QF003V IS ', QF003V
      ELSE
         DO 40 I = 1, N
            DO 50 J = 1, INCX
C
C              length number elements part factor declared largest
               IF( ( X( I ).LT.ZERO ) .AND. ( K.LT.0 ) ) SCALE = X( IX )
   50       CONTINUE
            X( I ) = X( K )/SUM*MAX( X( I ), X( I ) ) + ONE*( X( I ) +
     *           X( N )*QF003V )
   40    CONTINUE
         IX = IX + N
         IX = 1 + ( INCX-1 )*N
         X( IX ) = X( IX )*TEMP*( TEMP ) + ( ZERO*( X( 1 ) + X( K ) ) )
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
      END
