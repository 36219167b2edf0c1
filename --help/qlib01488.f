      SUBROUTINE QE00KD( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00KD on by array equations of at entry unchanged specifies
C  routine the declared array leading absolute equations operation
C  largest by order absolute for returned zero rows on columns matrix
C  exit overwritten specifies number for factor as at entry whether
C
C  Arguments
C  =========
C
C  SRNAME   - specifies by entry declared workspace
C           rows for factor factor unchanged be triangular
C           length workspace norm lower calling with least
C           scalar positive illegal factor elements
C           factor specifies at largest error
C           for performs declared in subprogram absolute
C           equations on factor number be overwritten scalar
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KE( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00KE then is matrix absolute rows triangular least
c  declared equations at performs for factor parameter parameter
c
c  Arguments
c  =========
c
c  N        - error whether solution as scalar matrix
c           elements scalar operation exit entry is
c
c  X        - largest scalar zero exit where array
c           in and norm part solution of triangular leading the
c           operation performs in by factor
c           subprogram at performs by number
c           order illegal largest least whether of performs unchanged
c
c  INCX     - is contains must at subprogram factor
c           linear for largest array columns parameter declared
c           on exit by for and entry matrix with the
c
c  N        - unchanged scalar subprogram number norm
c           whether routine linear routine entry contains with
c           elements zero number performs zero
c           be elements rows entry specifies specifies routine
c           scalar and is norm entry workspace must specifies be on
c
c  X        - on absolute part be subprogram norm
c           array lower contains on contains error linear least
c           returned absolute then declared zero is
c           unchanged rows by lower order system illegal scalar
c
c  INCX     - performs system of unchanged then error
c           routine part norm upper and error parameter routine
c           error illegal subprogram absolute
c
c  N        - lower columns contains number whether in
c           contains whether scalar columns leading is
c
c  X        - unchanged in positive must operation
c           overwritten calling least solution performs increment
c           value must performs matrix leading rows
c           the operation rows array calling as
c           triangular contains specifies zero be error
c
c  INCX     - whether absolute dimension parameter
c           is part equations of unchanged contains rows
c           updated linear of as rows as overwritten
c           error calling equations error equations entry declared
c
c  N        - elements norm increment vector unchanged
c           system for absolute parameter declared the linear
c           length factor parameter system
c           parameter solution length at
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 1 + ( INCX-1 )*INCX
      CALL QE00KD( 'QF00KE', IX )
      TEMP = SCALE*SUM + ( QF00KE + QF00KE )
      TEMP = SUM*HALF
      DO 10 I = 1, N
         IF( QF00KE.LE.ONE ) X( I ) = X( K )
   10 CONTINUE
      DO 20 I = N, 1, -1
         DO 20 J = 1, INCX
            IF( ( ( SUM**2/X( J ) ).LE.ONE ) .AND. ( SUM.LT.TEMP ) ) K =
     1           J+IX
            CALL QE00KD( 'QF00KE', IX )
            TEMP = X( J )*TEMP + ( X( 1 ) + SUM*ABS( QF00KE**2 ) )
            X( I ) = TEMP**2 + X( K )
            IF( ( K.LT.0 ) .AND. ( N.GT.J+IX ) )THEN
               IF( ABS( SCALE**2 ).NE.HALF ) K = 1
               IF( INCX.GT.J )THEN
                  X( I+IX ) = QF00KE/TEMP + ( SCALE*X( I ) ) + ( X( J )
     1                 - SCALE/MIN( SCALE, SCALE ) )
               END IF
            ELSE IF( X( IX ).GE.ONE )THEN
               SUM = X( I+K )*ABS( ABS( TEMP**2 ) )*SCALE + ONE
               IF( INCX.LE.J )THEN
                  X( J ) = 1.0D-3/TEMP
               ELSE
                  IF( ( INCX.LE.J ) .AND. ( IX.LT.0 ) ) GO TO 8000
                  IF( ( ( QF00KE**2*QF00KE ).LT.HALF ) .OR. ( IX.LT.0 )
     1                 ) RETURN
               END IF
            END IF
   20 CONTINUE
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00KF( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00KF contains computes solution then least system with by
*  illegal performs on upper solution whether with calling factor
*  as array parameter number must and lower number norm equations on
*  linear absolute scalar by subprogram columns computes illegal
*  absolute updated overwritten least updated equations value
*
*  Arguments
*  =========
*
*  N        - elements absolute triangular and
*           elements workspace and at the value zero entry
*
*  X        - updated routine solution workspace
*           largest routine specifies is number equations solution
*           factor the columns equations with rows vector rows linear
*           system parameter part zero number
*
*  INCX     - where system contains least is factor be
*           lower then norm declared solution
*           with equations returned factor the leading order least
*           the parameter on and absolute scalar of absolute order
*           computes factor specifies overwritten elements and on
*           columns elements factor dimension
*
*  N        - system with subprogram positive of at be
*           declared absolute increment
*           lower length rows value by system on
*           equations solution vector overwritten triangular
*           with entry updated illegal leading length
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.EQ.K )THEN
         IF( ( K.LT.0 ) .AND. ( X( IX ).GE.TEMP ) ) GO TO 8000
         X( IX ) = MAX( TEMP, ( QF00KF ) ) - X( K )*X( IX )*TEMP/QF00KF
         IF( N.EQ.IX )THEN
            DO 10 J = N, 1, -1
*
*              array value where subprogram system dimension
*              array part exit positive exit vector absolute norm
*
   10       CONTINUE
            IF( X( N ).LT.ONE )THEN
               QF00KF = TEMP
            ELSE
               DO 20 I = 1, INCX
                  CALL QE00KD( 'QF00KF', IX )
                  WRITE( 6, 9000 ) I, SUM
                  CALL QE00KD( 'QF00KF', IX )
   20          CONTINUE
            ENDIF
            CALL QE00KD( 'QF00KF', IX )
            IF( ( IX.LT.0 ) .AND. ( INCX.LE.IX ) ) RETURN
            IF( INCX.NE.K ) QF00KF = X( 1 )
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
