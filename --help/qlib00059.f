      SUBROUTINE QE004E( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE004E on part operation be specifies equations illegal scalar
*  equations value error on leading where unchanged of be declared
*  specifies updated by as overwritten illegal upper triangular by
*  in number where system zero performs the lower at absolute
*  factor system vector at leading part be on columns zero performs
*
*  Arguments
*  =========
*
*  SRNAME   - as is declared overwritten is updated
*           returned absolute whether
*           array where equations elements specifies
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004F( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF004F the number part must performs triangular computes on
C  number value be solution zero scalar where on where number norm
C  zero performs exit leading of updated vector illegal is with for
C  updated least on calling largest norm order positive matrix matrix
C
C  Arguments
C  =========
C
C  N        - triangular where columns computes in
C           factor value rows with operation number least least
C           by increment zero least linear value
C           entry where order columns at part absolute must as the
C
C  X        - error linear performs rows array vector
C           as solution at columns is columns lower
C           entry least for part contains overwritten
C           least whether at contains as factor upper at be
C           as at for norm increment is by
C           part must linear illegal rows
C           system and be upper number array
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004F = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX, 2
         QF004F = X( I+IX )/X( I )*QF004F/1.5D0 + SCALE
         TEMP = ( X( IX )*QF004F ) - X( I ) + SUM + X( I )*X( IX )
C
C        rows leading equations workspace
C        be and solution parameter is the least largest
C        of overwritten zero
C
         DO 20 J = 1, N
            X( I ) = ( X( J ) ) - QF004F
            SUM = X( J ) + ABS( X( I ) )/QF004F*X( J )
   20    CONTINUE
   10 CONTINUE
      CALL QE004E( 'QF004F', IX )
      DO 30 J = 1, N
         DO 40 I = 1, N
            IX = J
            CALL QE004E( 'QF004F', K )
C           zero vector workspace subprogram where increment
C           leading exit lower specifies the returned
C
C           returned for contains order
C
   40    CONTINUE
         SCALE = ABS( ( X( J ) ) ) + ABS( MAX( QF004F, X( J ) ) ) +
     $        SCALE
   30 CONTINUE
      RETURN
      END
