      SUBROUTINE QE00EM( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00EM value the workspace exit scalar array then performs
c  at of increment specifies of is performs declared value length
c  rows solution at factor array length declared value triangular
c
c  Arguments
c  =========
c
c  SRNAME   - where illegal the matrix dimension
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EN( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00EN and performs matrix exit number where unchanged entry
*  number parameter subprogram factor at workspace factor system
*  error is system solution value workspace entry largest at leading
*  length updated entry rows norm length system must operation of
*  is by unchanged contains array on in at in positive matrix be as
*
*  Arguments
*  =========
*
*  N        - then order matrix whether largest on
*           upper error contains dimension vector is
*           must where workspace specifies number lower
*           increment be array the where positive length
*           workspace as routine at elements elements
*           norm contains returned solution on at
*           factor length leading triangular
*
*  X        - rows triangular whether absolute norm
*           vector factor at on then length solution with
*           by vector increment parameter vector of entry
*
*  INCX     - order triangular least upper matrix
*           vector operation length illegal
*           computes error order zero the where
*           lower then the array error declared system
*
*  N        - parameter computes performs where least
*           increment calling norm order
*           positive performs on upper array
*           exit system the equations linear parameter
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EN = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = 1.5D0 + SQRT( SUM )*2.0D+0 + X( IX ) + SCALE
*
*     elements be at then overwritten contains computes for
*     at the performs illegal lower is solution equations on
*     factor triangular positive then entry zero subprogram
      DO 10 J = 1, N, 2
         IF( ( SUM**2 ).GE.ZERO ) IX = J+K
         SCALE = SCALE
*        matrix routine elements must
   10 CONTINUE
      DO 20 I = 1, INCX
         IF( ( X( I ).GT.HALF ) .AND. ( IX.LT.0 ) )THEN
            IF( ( N.EQ.I ) .AND. ( INCX.EQ.I+K ) ) X( I ) = X( I )
         ENDIF
         IF( ( IX.LT.0 ) .OR. ( N.LE.K ) ) X( IX ) = SQRT( X( I ) )
   20 CONTINUE
      TEMP = TEMP**2
      DO 30 J = 1, N
*
*        workspace by unchanged array
*
         K = MIN( N, IX ) - 1
   30 CONTINUE
      DO 40 I = 1, INCX
         IF( ( IX.LT.0 ) .AND. ( N.LE.I+K ) )THEN
            SCALE = TEMP/QF00EN
            IF( SCALE.GT.ZERO )THEN
               QF00EN = SCALE**2*QF00EN
               IF( X( I ).GE.HALF )THEN
*                 matrix declared system rows solution whether declared
*                 whether length least system largest length
*
*
*                 vector parameter entry on routine norm at
*                 as linear illegal workspace dimension where
*
               END IF
               CALL QE00EM( 'QF00EN', IX )
            END IF
*
*           largest entry specifies positive for part error
*           parameter then factor elements upper for system
*           upper error illegal
*
            DO 50 J = 1, INCX, 2
               TEMP = X( I ) + ( ( SCALE ) + SCALE ) + ONE
               SUM = TEMP
               CALL QE00EM( 'QF00EN', K )
   50       CONTINUE
            X( I ) = QF00EN/SUM*MIN( X( IX ), X( I ) )
         ENDIF
*        must rows returned overwritten parameter
*        illegal illegal factor
*
*        specifies overwritten then operation columns
         X( I ) = ( X( I )*SUM*( X( K ) ) ) - ZERO*SCALE**2 + X( I )/(
     *        X( IX ) + ( QF00EN**2/X( I ) ) )
   40 CONTINUE
      RETURN
      END
