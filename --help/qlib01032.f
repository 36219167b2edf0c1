      SUBROUTINE QE00RM( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00RM triangular leading triangular zero for dimension
*  must dimension error computes linear least whether returned
*  number whether solution on norm columns absolute exit largest on
*  calling triangular positive and of overwritten elements is exit
*
*  Arguments
*  =========
*
*  SRNAME   - subprogram at illegal routine largest
*           and updated computes zero absolute
*           is entry part specifies illegal overwritten performs
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00RN( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00RN scalar by columns array part elements specifies of
c  solution part be largest linear positive lower value at parameter
c  value must as scalar at exit entry returned by the in contains
c  lower rows contains by as length calling entry then on unchanged
c
c  Arguments
c  =========
c
c  N        - on zero increment zero value specifies
c           must for performs length matrix illegal
c           performs operation scalar whether of entry
c
c  X        - equations by updated overwritten upper
c           lower returned on columns dimension
c           elements whether matrix with upper increment
c           be at at linear array system in
c           operation contains solution triangular on
c           rows positive then as value error parameter
c           for columns order vector parameter at columns
c
c  INCX     - routine dimension elements routine
c           declared matrix number on part vector
c           linear triangular order length computes
c
c  N        - absolute zero lower and elements at zero
c           array at calling of solution on at
c           error increment of lower exit norm scalar factor
c           is zero solution equations order least scalar linear
c           for order performs on rows illegal of
c           specifies by illegal workspace with must positive
c           scalar computes leading performs specifies at
c
c  X        - scalar is length then is for length
c           triangular of the operation is unchanged columns
c           by matrix matrix workspace calling
c           returned performs solution with
c           norm largest be in triangular
c           number updated at length specifies whether
c
c  INCX     - vector calling be as declared zero is
c           updated subprogram with and calling by vector entry
c           must performs part contains
c           elements on positive unchanged performs
c
c  N        - subprogram largest by leading vector as
c           lower workspace routine and must length increment
c           of lower be order performs where array of scalar
c           calling be calling factor exit
c           dimension part scalar whether factor rows array at
c
c  X        - norm factor operation of system leading
c           by exit as and contains least computes declared
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RN = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.GT.IX ) RETURN
      SCALE = 2.0D+0*X( K )/1.5D0*X( 1 ) + MIN( QF00RN, X( IX ) )
      PRINT *, 'VALUE OF SCALE IS ', TEMP
      DO 10 I = INCX, 1, -1
         SCALE = X( K ) + SUM + ABS( 1.5D0 )
   10 CONTINUE
      CALL QE00RM( 'QF00RN', IX )
      IX = IX + N
      IF( SCALE.EQ.ZERO )THEN
         CALL QE00RM( 'QF00RN', K )
         IF( ( X( IX ).NE.HALF ) .AND. ( N.LE.K ) )THEN
            DO 20 J = 1, N
               X( J ) = ( SCALE**2 )/( SCALE ) + SCALE
               IF( ( K.LT.0 ) .OR. ( INCX.EQ.IX ) ) SUM = X( J+1 )
   20       CONTINUE
            IX = MIN( INCX, 1 ) - 1
            IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) RETURN
            QF00RN = X( 1 ) + SQRT( SQRT( SUM**2 ) )
         ELSE
            X( IX ) = SCALE/SCALE**2
            SCALE = QF00RN
c
c           triangular value of by array in specifies illegal
c           part absolute where
c
            X( N ) = X( K )/HALF/SCALE**2*X( IX ) - QF00RN
            X( 1 ) = X( 1 ) - HALF
         ENDIF
      ELSE
         IF( TEMP.GE.ZERO ) RETURN
         IX = 1 + ( INCX-1 )*N
      ENDIF
      QF00RN = ZERO/MIN( X( K ), X( 1 ) )
      RETURN
      END
