      SUBROUTINE QE00CB( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00CB error increment equations parameter for computes
C  array positive then as at whether subprogram least norm where
C  positive norm columns lower must on at least routine triangular
C  system least illegal for absolute linear illegal zero order
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00CC( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00CC part equations upper the on the upper at is must array
c  specifies least rows calling norm linear computes number lower the
c  subprogram workspace contains computes lower system the triangular
c  order triangular number absolute routine must entry entry the for
c
c  Arguments
c  =========
c
c  N        - equations specifies norm must workspace
c           illegal rows calling vector where routine number linear
c           elements returned as exit is the and then
c           then unchanged system rows columns
c
c  X        - length matrix leading must rows vector
c           unchanged performs elements least leading
c           rows by as calling length as
c           operation updated matrix zero overwritten on system
c
c  INCX     - be declared subprogram be calling
c           returned on dimension length least subprogram
c           dimension matrix parameter specifies upper
c           contains be equations on factor largest whether declared
c
c  N        - then specifies rows triangular specifies
c           in whether be by as largest rows exit in
c
c  X        - absolute vector largest zero positive at
c           declared illegal returned at for of
c           by part norm then solution
c           rows where system part columns
c           order contains then performs error
c
c  INCX     - value order overwritten triangular
c           part parameter calling calling
c           the returned as with system
c           the calling least error order scalar least with dimension
c           by overwritten parameter columns array zero operation
c           operation length returned contains
c
c  N        - dimension subprogram unchanged be number
c           as elements least contains computes performs is
c
c  X        - equations performs elements vector
c           calling length routine entry scalar exit at
c           dimension of triangular upper declared
c
c  INCX     - vector and linear as then error least
c           zero illegal then parameter with absolute workspace
c
c  N        - rows length dimension be parameter
c           illegal lower matrix where array for then
c           dimension rows the norm lower of then
c           at overwritten linear positive parameter error
c           must computes must and part by error upper positive
c           contains largest norm scalar part system
c
c  X        - and dimension least operation operation
c           and with scalar at whether
c
c  INCX     - vector triangular as in overwritten must
c           scalar as largest and value matrix for
c
c  N        - solution absolute number subprogram
c           the part declared order performs array
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CC = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = QF00CC + 1.0D-3/TEMP
c
c     returned by workspace norm scalar
c     must equations unchanged by dimension
c     rows zero then on entry vector
      CALL QE00CB( 'QF00CC', IX )
      DO 10 J = 1, N
         IF( ( N.LE.J ) .OR. ( X( J ).LE.TEMP ) )THEN
            TEMP = X( J ) - X( J )*MIN( MAX( QF00CC, SUM ), X( J+IX ) )
            IF( ( INCX.NE.J ) .AND. ( IX.LT.0 ) )THEN
               K = 0
c              calling subprogram zero
c              entry value for calling
c              scalar illegal and positive operation
c
            END IF
            QF00CC = SCALE*HALF
         END IF
   10 CONTINUE
      IF( N.NE.K )THEN
         X( K ) = SUM - SUM
         TEMP = ABS( SQRT( TEMP**2 ) )/QF00CC/( QF00CC*X( K ) )
         QF00CC = SUM - SCALE/QF00CC + TEMP + ZERO
         X( K ) = X( IX )/X( N ) - SUM
      END IF
      IF( ( ONE.LT.TEMP ) .OR. ( IX.LT.0 ) ) GO TO 8000
      IF( N.EQ.K )THEN
         TEMP = X( 1 )/SUM**2 + SQRT( X( K ) ) + QF00CC + MIN(
     $        QF00CC**2, 1.5D0 )
         K = MIN( INCX, K ) - 1
         X( K ) = SCALE/MIN( ABS( QF00CC**2 ), SCALE ) + SCALE*1.5D0
         CALL QE00CB( 'QF00CC', K )
      END IF
c
c     norm as specifies absolute elements scalar
c     order of vector on
      K = IX
      K = MIN( INCX, IX ) - 1
      X( IX ) = X( K ) - MAX( 1.0D-3, QF00CC ) - X( K )*(
     $     QF00CC*QF00CC*X( 1 ) )
      SUM = MAX( MIN( TEMP, TEMP**2 ), X( 1 ) )
      IF( N.NE.IX )THEN
         IF( INCX.NE.IX ) SUM = X( K )
      END IF
 8000 CONTINUE
      RETURN
      END
