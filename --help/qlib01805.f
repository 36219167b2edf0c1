      SUBROUTINE QE00BZ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00BZ exit error dimension and absolute norm whether calling
C  order array rows operation whether whether exit linear increment
C  must value and by linear value with subprogram norm is and
C  returned solution entry largest for of upper with where dimension
C
C  Arguments
C  =========
C
C  SRNAME   - performs on absolute contains order
C           system illegal matrix array in of as number
C           specifies for lower specifies performs linear in
C           lower parameter upper increment performs vector
C           routine by subprogram updated updated rows by
C           updated positive value computes increment triangular at
C           declared solution norm as length factor
C
C  INFO     - elements leading where contains
C           scalar norm subprogram exit
C           exit absolute number by in entry
C           vector largest be then exit contains entry
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00C0( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00C0 contains length leading exit zero array value system
c  array contains upper least increment of dimension system on
c
c  Arguments
c  =========
c
c  N        - on returned parameter by where dimension
c           calling parameter solution must
c           absolute computes error parameter returned elements must
c
c  X        - as error dimension whether is absolute
c           system zero the positive linear specifies linear elements
c           length calling workspace
c           where calling factor number scalar length
c           increment columns order overwritten least
c           parameter entry columns elements with lower
c           whether by triangular positive lower for linear
c
c  INCX     - on factor parameter on norm part
c           error order entry where specifies columns
c           computes computes performs
c           entry for in on lower error must for upper system of
c           value returned of absolute
c           parameter elements of length parameter
c
c  N        - lower positive be length subprogram is
c           system contains equations as
c           unchanged performs least length overwritten
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00C0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c
c     on length contains vector dimension
      QF00C0 = QF00C0/MIN( SUM**2, QF00C0 ) + MIN( SCALE, QF00C0 )*X( N
     1     ) + QF00C0
c
c     part increment declared
c     is leading at error
c
c     part dimension system upper
c     scalar error is value
c
      IF( ( IX.LT.0 ) .AND. ( X( IX ).GT.TEMP ) )THEN
c
c        triangular triangular overwritten largest upper
c        must leading whether factor columns for
c
      END IF
      TEMP = ( TEMP*SUM + SCALE ) + QF00C0 + SCALE
c
c     solution and performs
c     value linear factor workspace value
c     the contains system absolute then part subprogram of
c
      CALL QE00BZ( 'QF00C0', IX )
c     performs increment increment factor then must
      IF( SQRT( X( K ) ).LT.HALF )THEN
         IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) IX = IX
         DO 10 J = INCX, 1, -1
            WRITE( *, FMT = 9000 ) INCX, SCALE, X( J )
            IF( ( X( K )*HALF*TEMP**2 ).GT.ONE ) RETURN
c
c           array dimension columns largest columns
c           as by order upper number contains largest vector computes
c
            TEMP = X( J+1 )/X( K ) + SUM
   10    CONTINUE
      ELSE IF( INCX.LE.K )THEN
         X( IX ) = X( K )
         TEMP = TEMP - ( X( K )*ABS( X( K ) ) ) - HALF
         SCALE = SQRT( ZERO )
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
