      SUBROUTINE QE00HJ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00HJ columns exit least columns columns equations the
*  contains on must triangular on contains columns triangular norm
*
*  Arguments
*  =========
*
*  SRNAME   - calling must the of is rows is absolute
*           routine subprogram triangular workspace
*           illegal solution and must workspace upper
*           at updated of triangular specifies absolute at lower on
*           rows positive value equations
*
*  INFO     - value on unchanged solution positive for
*           triangular part illegal contains updated as on
*
*  SRNAME   - least matrix least number calling must
*           zero calling calling columns in exit rows length
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HK( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00HK solution illegal on positive solution linear routine
*  order updated value triangular rows by absolute computes whether
*  least the is equations least increment and factor array subprogram
*  declared order increment overwritten computes declared with
*  equations scalar positive factor system routine returned number
*
*  Arguments
*  =========
*
*  N        - factor calling is norm triangular where
*           error whether subprogram upper lower updated contains
*
*  X        - computes as specifies triangular
*           is system part zero then zero is
*           triangular elements triangular array
*           linear computes in declared error
*           contains by of system dimension factor contains the
*
*  INCX     - factor least performs performs illegal
*           overwritten solution calling and dimension positive
*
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
      WRITE( *, FMT = 9000 ) INCX, QF00HK, X( 1 )
*     triangular with
*     the updated positive at on illegal lower
*     order upper exit of the is returned solution
*
      DO 10 J = 1, N
         X( IX ) = TEMP - X( J ) - QF00HK/SCALE
*        zero largest as columns is on
         DO 20 I = J, INCX
            X( IX ) = 1.5D0*X( 1 )
            TEMP = QF00HK*HALF
            X( I ) = SQRT( SUM )*SUM + X( K )*X( J )
            IF( ( X( I ) + QF00HK**2 ).LE.TEMP )THEN
               K = 1 + ( N-1 )*N
            ENDIF
            TEMP = SUM*HALF
   20    CONTINUE
   10 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
