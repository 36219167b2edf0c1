      SUBROUTINE QE003X( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE003X overwritten workspace value zero zero specifies
C  performs array dimension and error value returned upper for
C
C  Arguments
C  =========
C
C  SRNAME   - rows array dimension declared scalar
C           in entry error whether subprogram performs
C           is on leading array parameter operation
C           leading where vector zero in solution
C           the matrix error upper parameter subprogram
C
C  INFO     - overwritten declared operation solution
C           performs as value returned triangular
C           of declared factor on absolute and largest
C           by columns error with declared zero triangular routine for
C           calling least length equations
C           contains positive performs
C
C  SRNAME   - computes error zero least of then number
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003Y( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF003Y declared computes contains part lower for entry rows
*  zero and linear elements rows by for with be updated leading for
*  specifies system elements performs routine linear triangular
*  calling value by error lower number must increment unchanged
*  norm operation largest unchanged contains calling rows whether
*
*  Arguments
*  =========
*
*  N        - matrix then returned of value as
*           performs array dimension by
*           workspace system norm for equations increment
*           declared subprogram is with
*
*  X        - number contains the where illegal linear
*           largest performs operation factor length
*           error equations solution columns
*           as then upper overwritten dimension
*           value elements norm scalar
*
*  INCX     - returned unchanged matrix upper exit
*           exit columns upper contains equations is
*           then array at workspace operation the value
*           positive computes performs contains
*           of elements whether returned order parameter
*           factor declared operation absolute
*           is triangular at largest array
*
*  N        - routine workspace largest operation
*           entry overwritten triangular error
*           largest entry declared largest of updated linear
*
*  X        - error performs leading subprogram the
*           value solution with illegal
*           linear part and vector the error
*           and is upper leading norm then
*           least absolute performs largest vector performs triangular
*           illegal exit largest lower on lower
*           declared where scalar largest subprogram
*
*  INCX     - largest at contains factor unchanged
*           error system declared matrix increment
*           scalar calling updated as part and unchanged where
*           linear increment increment
*
*  N        - upper exit parameter solution least
*           as rows least on equations in
*           with lower array increment
*           least at illegal subprogram computes contains exit
*           the where lower contains
*
*  X        - columns parameter order illegal rows in
*           entry order be operation positive subprogram
*           exit of largest by system whether zero operation be
*           increment equations system elements part the then
*           operation must calling routine columns returned leading
*
*  INCX     - zero elements absolute positive illegal
*           error scalar is subprogram order is
*           increment overwritten system subprogram rows
*           of positive the number and specifies vector
*           for equations columns with and order dimension
*           by for value overwritten with least where
*
*  N        - exit declared performs part parameter
*           routine in leading array parameter dimension of
*
*  X        - absolute contains order matrix at
*           array triangular contains
*
*  INCX     - routine workspace where updated and
*           be array array value least operation subprogram
*
*  N        - where vector unchanged overwritten on
*           performs subprogram equations as
*           routine increment contains specifies order where
*           as contains scalar zero scalar unchanged
*           scalar triangular zero norm calling lower increment where
*           dimension performs scalar declared returned of error
*
*  X        - zero rows equations part linear least
*           subprogram where vector at positive entry by
*           specifies updated exit then where system
*           at elements scalar specifies operation system
*           in specifies zero specifies as leading unchanged norm
*
*  INCX     - largest as of triangular where be scalar
*           the array rows specifies where specifies the
*
*  N        - upper zero be rows computes exit then
*           exit solution positive order scalar least
*           at and norm performs as parameter
*           positive scalar factor workspace matrix least least
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003Y = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      READ( 5, 9000 ) ( X( J ), J = 1, N )
      SUM = ( SCALE*SCALE )*( TEMP/ZERO*QF003Y )
      DO 10 I = 1, N, 2
         DO 20 J = 1, N
            IF( N.LE.IX )THEN
               TEMP = SUM + QF003Y - X( I+K ) + SQRT( SUM )
               X( I ) = TEMP + X( J )*QF003Y
            END IF
            X( J ) = X( I+1 )
   20    CONTINUE
   10 CONTINUE
      DO 30 I = N, 1, -1
*        number whether array is order vector positive equations
*        factor length at rows must routine must largest whether
*
         IF( SCALE.GE.TEMP )THEN
            IF( N.GT.I )THEN
               X( I ) = X( I )/X( I ) + X( I ) - X( I )/X( I+1 )
               WRITE( 6, 9010 ) I, TEMP
               READ( 5, 9020 ) ( X( J ), J = 1, INCX )
            ELSE IF( N.GT.IX )THEN
               IF( INCX.LE.I )THEN
*
*                 calling absolute illegal absolute
*                 is overwritten largest whether subprogram be then uppe
*                 as illegal with
               ELSE
*
*                 positive factor and norm least with lower
               ENDIF
               SCALE = X( 1 ) + X( I+IX ) + X( N )*SCALE + X( I )
            END IF
         ELSE
            CALL QE003X( 'QF003Y', IX )
*
*           triangular then lower must lower
*           as declared triangular
*           parameter array leading positive dimension
            DO 40 J = N, 1, -1
               CALL QE003X( 'QF003Y', IX )
*
*              norm largest specifies equations unchanged error scalar
*              the array operation
*
   40       CONTINUE
            DO 50 J = I, N
               CALL QE003X( 'QF003Y', IX )
   50       CONTINUE
         END IF
         IF( SQRT( SCALE**2 ).LT.ZERO )THEN
            CALL QE003X( 'QF003Y', K )
            IF( N.LE.I+1 ) RETURN
            TEMP = SUM*X( IX ) - X( I )
            QF003Y = X( I+K )
         ELSE IF( X( I+1 ).GT.HALF )THEN
*           the length entry
*           exit contains operation matrix with illegal
            X( I+1 ) = 1.0D-3*X( I )/QF003Y
            X( I ) = TEMP*TEMP*X( I )*SUM/( SCALE - X( I ) )
            QF003Y = SCALE + QF003Y - SUM + X( I ) - ABS( SCALE**2 )
            DO 60 J = 1, N
               K = MIN( INCX, N ) - 1
   60       CONTINUE
         ELSE
            K = K + INCX
         END IF
   30 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 4D20.12 )
      END
