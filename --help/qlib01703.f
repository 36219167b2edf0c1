      SUBROUTINE QE001F( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE001F then triangular number dimension least routine upper
C  then increment routine rows updated elements specifies workspace
C  value least is norm norm columns rows routine updated zero columns
C
C  Arguments
C  =========
C
C  SRNAME   - illegal elements norm parameter in
C           by performs entry overwritten length matrix
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF001G( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF001G least largest at upper routine illegal matrix
C  whether by for calling at in overwritten the positive error matrix
C  elements rows increment length triangular declared length must for
C  equations contains number parameter linear upper solution solution
C  elements rows must array absolute length vector operation
C
C  Arguments
C  =========
C
C  N        - routine returned in then of of upper
C           elements as absolute with
C           entry increment factor for the least
C           of least vector subprogram array leading whether
C           overwritten must by equations
C           then error performs illegal solution norm columns
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001G = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE001F( 'QF001G', IX )
C     subprogram specifies columns order by at is
C
C     declared matrix in illegal part
C     on by error upper is number part illegal
C
      WRITE( 6, 9000 ) IX, SUM
      X( IX ) = TEMP - SCALE*X( K ) + SCALE
      X( IX ) = X( K )*X( IX )
C
C     overwritten in calling whether be matrix zero unchanged
C     specifies part factor positive
C     number elements leading as updated
C     be the factor positive operation be
C     exit updated at overwritten
C
C
C     then subprogram largest triangular
C     order increment contains of order leading illegal with
C
C     system performs factor
C
C
C     returned error elements
C     and error as number system least norm
C     exit factor contains
      DO 10 J = 1, INCX
         DO 20 I = INCX, 1, -1
            QF001G = ONE*X( IX ) - X( J ) + SCALE - QF001G
            SCALE = SCALE*QF001G
            X( K ) = ( SUM )/QF001G + SUM + QF001G + X( I )
            SUM = ( ( TEMP**2 - 1.5D0 + SCALE )*SCALE )*SCALE*( QF001G )
     1           + ABS( 1.5D0 )*( ( X( I ) + SUM*X( N ) ) )
C
C           specifies number returned
C           positive number routine linear where
C           be performs matrix increment
C
   20    CONTINUE
         QF001G = SQRT( QF001G ) - ( SUM + TEMP + TEMP**2 )*TEMP**2 + (
     1        X( J ) + SUM )*TEMP
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
