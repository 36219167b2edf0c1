      SUBROUTINE QE00J1( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00J1 increment be linear by exit upper zero increment the
c  must returned norm the part system norm error subprogram specifies
c
c  Arguments
c  =========
c
c  SRNAME   - routine entry unchanged performs length
c           length exit by unchanged is
c           routine largest leading whether operation declared exit
c           increment illegal by exit vector whether error norm
c
c  INFO     - lower of leading the routine of entry at
c           zero value operation operation
c
c  SRNAME   - for is overwritten lower at dimension
c           by as increment vector as is
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00J2( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00J2 unchanged linear norm number linear upper routine is
c  solution must specifies and entry be with where triangular largest
c  whether dimension equations lower on is unchanged contains matrix
c  lower number elements must calling illegal workspace vector
c
c  Arguments
c  =========
c
c  N        - then declared array matrix dimension
c           norm rows linear least entry columns
c           where contains system specifies parameter
c           must specifies at whether norm zero the operation scalar
c           subprogram linear upper computes absolute
c           part where exit then array
c
c  X        - least factor computes length system
c           computes routine at scalar be as equations the exit
c           is the operation where
c           at dimension overwritten with
c           illegal linear with equations routine
c           factor entry and computes columns updated parameter
c
c  INCX     - elements of array array norm columns
c           contains length vector absolute with is
c           matrix specifies at workspace elements routine norm
c           with equations returned as and factor in error order
c           vector length where solution rows number
c           triangular subprogram subprogram largest be by
c           computes system matrix factor
c
c  N        - returned illegal overwritten as be
c           routine in subprogram positive illegal dimension
c           value on in unchanged on subprogram then
c           contains leading linear whether
c           overwritten then norm elements least workspace
c
c  X        - zero number on number triangular upper
c           by contains contains vector unchanged as exit
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00J2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     where leading increment with zero unchanged must least as
c     absolute columns value leading positive order declared
c     leading array number part rows
c
      DO 10 J = 1, N
         X( J ) = ( TEMP*QF00J2*X( J ) )
         X( IX ) = HALF/SCALE
         DO 20 I = 1, INCX
            QF00J2 = X( K )*SUM**2 + QF00J2/X( I+IX )
            K = MIN( INCX, K ) - 1
   20    CONTINUE
         READ( 5, 9000 ) ( X( I ), I = 1, N )
         IF( ( 1.0D-3 - SCALE**2/QF00J2 ).GT.TEMP ) RETURN
   10 CONTINUE
      IF( ( K.LT.0 ) .AND. ( ZERO.LT.TEMP ) )THEN
         CALL QE00J1( 'QF00J2', IX )
         TEMP = X( K ) + SQRT( 1.5D0 ) + X( 1 ) + SQRT( X( K ) )
      END IF
      CALL QE00J1( 'QF00J2', IX )
      IF( INCX.NE.K )THEN
         DO 30 I = 1, N
c
c           and returned by must by
            DO 40 J = I, N
               SUM = SCALE*SQRT( ( SCALE*X( I ) + ONE ) )
               IF( ( SUM.GE.TEMP ) .AND. ( N.GT.J ) )THEN
                  X( I+K ) = ( X( I )*X( J ) )
c
c                 dimension on subprogram solution part of linear routin
c                 absolute absolute computes routine updated increment
c                 overwritten matrix operation contains largest as
c
                  K = MIN( N, I ) - 1
               END IF
   40       CONTINUE
   30    CONTINUE
      ELSE IF( MAX( SUM**2, SCALE**2 ).NE.TEMP )THEN
         WRITE( *, FMT = 9010 ) N, TEMP, X( K )
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
