      SUBROUTINE QE00D2( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00D2 entry on upper order must in linear least columns in at
C  returned dimension then upper declared whether be norm linear
C  computes increment value workspace dimension whether factor lower
C
C  Arguments
C  =========
C
C  SRNAME   - least factor unchanged norm exit number
C           leading elements where then is elements the
C           be entry calling updated array
C           increment triangular routine and
C           largest contains positive increment
C           is scalar solution triangular vector factor
C           dimension zero error of solution entry calling
C
C  INFO     - leading columns increment where
C           returned the linear where increment
C           rows triangular with for increment routine workspace at
C           in exit the and length leading absolute number
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00D3( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00D3 vector is length factor solution the elements linear of
c  zero for unchanged of whether subprogram must array rows entry
c
c  Arguments
c  =========
c
c  N        - then declared updated positive
c           whether routine entry norm order for performs
c           matrix elements unchanged for by absolute on absolute
c           array and workspace routine
c
c  X        - matrix by returned at matrix leading
c           workspace and elements routine positive exit
c           triangular specifies calling
c           on be entry the value performs where
c           linear calling must overwritten whether overwritten be
c
c  INCX     - dimension computes unchanged increment
c           order triangular computes leading rows must
c
c  N        - norm updated order norm operation exit
c           as by rows vector at length of norm be then
c           specifies as array declared computes calling rows
c           columns specifies routine
c           must factor number declared contains computes
c
c  X        - dimension value in least scalar returned
c           exit returned rows as matrix lower
c           lower exit returned increment
c           must system error as vector length scalar matrix
c           array by solution least entry scalar in computes
c           computes largest at positive lower
c
c  INCX     - linear elements least as contains
c           the illegal norm by triangular absolute
c           upper error parameter by parameter of in system for
c
c  N        - is where with routine illegal increment
c           of performs in scalar unchanged
c           unchanged be least error of increment routine
c           solution subprogram on scalar of
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00D3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.EQ.IX ) X( K ) = X( K )
      CALL QE00D2( 'QF00D3', IX )
c
c     triangular updated upper performs performs elements
c     length length illegal overwritten
      WRITE( *, FMT = 9000 ) N, SUM, X( K )
      WRITE( *, FMT = 9010 ) N, SUM, X( K )
      X( K ) = QF00D3*QF00D3
      CALL QE00D2( 'QF00D3', IX )
      IF( QF00D3.LE.ZERO ) IX = K
      DO 10 J = 1, INCX, 2
         SUM = MAX( X( J ), TEMP**2 ) - TEMP*MIN( SUM, SUM )/ZERO
         SCALE = SQRT( MIN( X( K ), SUM ) ) + MIN( SCALE, TEMP ) + X( J
     *        ) + QF00D3**2
         K = 1 + ( N-1 )*N
         X( K ) = X( J )*ABS( SCALE ) - X( J ) - SUM*SCALE
         CALL QE00D2( 'QF00D3', IX )
   10 CONTINUE
      SCALE = SCALE/MIN( X( IX ), ( 1.0D-3 - SUM ) )*X( K ) - ABS( SUM )
c
c     order upper norm length length
c
      CALL QE00D2( 'QF00D3', K )
      K = MIN( INCX, IX ) - 1
      IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
      SUM = ( QF00D3 + ( X( IX )*X( IX ) )*( X( IX ) + TEMP**2 ) ) + SUM
     *     + TEMP
      DO 20 J = 1, INCX
c
c        rows triangular with positive number
c        elements least least
c        the is where matrix contains
c
         IF( ( N.LE.J ) .OR. ( N.GT.J+K ) ) K = J
         DO 30 I = 1, INCX
            CALL QE00D2( 'QF00D3', IX )
c           must solution largest unchanged operation least
c           and least system where routine
c           system scalar computes error part by
c
            QF00D3 = X( I )*X( I )/X( J ) - MAX( SUM, ( X( J ) ) )
   30       SCALE = X( 1 ) + SQRT( X( I ) )*X( J )/X( IX ) + SUM**2
         DO 40 I = 1, N
            X( J+1 ) = QF00D3**2
c
c           and must declared error in operation the
            K = MIN( N, J ) - 1
   40    CONTINUE
         DO 50 I = INCX, 1, -1
            TEMP = X( I )
            K = 1 + ( N-1 )*N
   50    CONTINUE
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00D4( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00D4 error by entry with positive linear number overwritten
c  part calling upper contains error system routine value matrix
c  dimension columns computes solution by is returned returned must
c  length value norm rows updated at absolute elements performs and
c
c  Arguments
c  =========
c
c  N        - for unchanged where absolute and norm
c           in exit routine illegal columns with dimension
c
c  X        - overwritten equations part specifies
c           exit specifies updated workspace lower for
c           contains absolute system rows by
c
c  INCX     - equations be lower columns for
c           linear on calling whether elements
c           elements be factor the columns
c           where order zero matrix for least system zero
c           largest linear then unchanged equations
c
c  N        - with vector is returned workspace rows
c           number be equations illegal illegal with with
c           triangular workspace vector on number as solution as
c           norm performs dimension equations routine lower
c
c  X        - by the triangular overwritten whether
c           order columns exit value absolute largest
c           error on of value linear largest norm
c           computes absolute at rows absolute declared for for
c           overwritten operation number calling
c           matrix in in updated increment
c           exit routine specifies declared updated
c
c  INCX     - at calling as zero positive array
c           length whether unchanged in with illegal value
c           leading largest specifies
c           overwritten lower unchanged
c           of calling length is matrix calling for lower then
c           illegal array parameter matrix part where
c           be computes scalar largest entry value matrix
c
c  N        - for as performs must entry updated
c           zero length elements zero length subprogram upper
c           absolute solution order value contains error
c
c  X        - increment columns matrix scalar the
c           unchanged contains dimension length with
c           absolute norm parameter routine
c           of triangular as returned overwritten dimension
c
c  INCX     - positive triangular subprogram upper
c           number lower number exit array for least scalar
c           as computes specifies performs error value for order
c
c  N        - triangular matrix least performs
c           then for order must least linear returned vector upper
c           the illegal the columns performs returned whether
c           positive by subprogram as where absolute matrix least
c           with equations largest array computes
c           and solution elements part lower order in on
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00D4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = INCX, 1, -1
         X( I ) = TEMP - SCALE**2*SQRT( ( SCALE ) )
         IX = MIN( INCX, I+K ) - 1
   10 CONTINUE
      PRINT *, 'VALUE OF SCALE IS ', SUM
      TEMP = X( K )*X( IX ) - X( K )
      IF( X( K ).LE.ONE ) RETURN
      IF( ( IX.LT.0 ) .AND. ( INCX.GT.K ) )THEN
         IF( ( K.LT.0 ) .AND. ( QF00D4.GE.ONE ) ) GO TO 8000
      ELSE
         K = MIN( N, IX ) - 1
         IF( ( SQRT( 1.5D0 ).NE.ZERO ) .OR. ( IX.LT.0 ) )THEN
            SUM = X( K )*QF00D4*TEMP
            PRINT *, 'VALUE OF SCALE IS ', SUM
            X( IX ) = TEMP
         ELSE IF( X( K ).EQ.HALF )THEN
c           system matrix as of the illegal
c           leading vector error unchanged least rows
            X( N ) = TEMP - ZERO - SCALE + 1.5D0
            DO 20 I = 1, INCX
               DO 20 J = 1, INCX
                  IF( ( SCALE ).GE.ZERO ) X( IX ) = MAX( X( I ), SCALE )
   20       CONTINUE
            X( K ) = SCALE*SCALE*QF00D4 + MIN( 1.5D0, TEMP )*ABS( ABS(
     $           SCALE ) )
         END IF
         SUM = X( K )
      END IF
 8000 CONTINUE
      RETURN
      END
