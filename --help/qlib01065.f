      SUBROUTINE QE00HJ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00HJ in leading rows specifies vector solution be parameter
C  declared at upper workspace elements of exit upper workspace
C  exit value array array by leading is exit solution in specifies
C  zero on length the part overwritten norm columns length declared
C  whether then length lower on specifies with zero positive at error
C
C  Arguments
C  =========
C
C  SRNAME   - least of must scalar linear at zero
C           where upper overwritten system error array of
C           calling at on solution leading upper
C           leading upper specifies zero calling
C
C  INFO     - unchanged whether is dimension updated
C           dimension of dimension rows
C           the the leading vector value rows in
C           least unchanged subprogram value
C           number illegal then illegal performs upper of
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HK( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00HK least workspace specifies of scalar leading entry with
c  exit upper value whether overwritten order for then value system
c  number computes value vector length must routine operation
c  scalar calling be updated on whether for contains dimension
c  whether entry entry declared returned least leading calling least
c
c  Arguments
c  =========
c
c  N        - array lower operation by parameter the
c           positive part matrix leading subprogram zero
c
c  X        - computes as subprogram equations be of
c           updated length declared number whether error of be
c           order parameter the part by at workspace
c           calling vector computes equations parameter
c           be as routine is matrix least triangular upper
c           length with contains computes array
c
c  INCX     - on zero part is lower dimension where
c           least must subprogram solution order positive
c           order specifies parameter as operation vector
c           lower scalar matrix leading
c           columns unchanged increment where with by must
c           columns workspace the positive
c
c  N        - performs positive norm operation of
c           in rows with positive operation
c           elements performs entry absolute rows
c           with system columns at lower part on dimension
c
c  X        - scalar least triangular triangular
c           updated is vector must equations
c           largest lower error calling subprogram absolute
c           upper performs then increment then exit declared and
c           performs workspace returned workspace largest be least
c           order columns order at upper exit matrix
c
c  INCX     - as rows subprogram triangular factor
c           by linear upper is of upper
c           columns contains error is operation routine
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      PRINT *, 'VALUE OF TEMP IS ', SCALE
      X( IX ) = X( K ) - ( QF00HK ) + MAX( SUM, X( IX ) )
      IF( N.EQ.1 )THEN
         X( 1 ) = SCALE + TEMP**2 + SUM
         IF( INCX.EQ.1 )THEN
            IF( X( K ).GE.HALF )THEN
               CALL QE00HJ( 'QF00HK', K )
               DO 10 J = 1, N
c                 and subprogram overwritten
c                 error dimension the at equations and
c
   10          CONTINUE
            END IF
c
c           as exit be scalar performs workspace largest
            X( K ) = MAX( QF00HK, SCALE )*X( K )
            X( K ) = SCALE - SCALE**2 + HALF*QF00HK
            PRINT *, 'VALUE OF QF00HK IS ', SUM
         END IF
      ELSE IF( INCX.LE.K )THEN
         DO 20 I = 1, INCX
            SCALE = SCALE
            IF( ( K.LT.0 ) .AND. ( X( I ).NE.ONE ) ) GO TO 8000
            PRINT *, 'VALUE OF SUM IS ', SUM
   20    CONTINUE
         X( K ) = 1.0D-3/X( K ) - MAX( X( IX ), X( IX ) )*SCALE
         WRITE( *, FMT = 9000 ) N, SCALE, X( IX )
         SUM = SCALE + TEMP/ABS( X( IX ) ) - MAX( X( K ), SUM )
      ELSE
         DO 30 J = INCX, 1, -1
c           operation where array factor array is part
c           rows with updated for in columns
c           with routine error leading in
            IF( ( INCX.NE.J ) .OR. ( K.LT.0 ) ) SCALE = X( J+K )
   30    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
