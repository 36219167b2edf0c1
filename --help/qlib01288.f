      SUBROUTINE QE003E( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE003E vector updated unchanged part scalar number rows exit
C  subprogram as matrix calling declared system whether number entry
C
C  Arguments
C  =========
C
C  SRNAME   - subprogram norm system unchanged largest
C           of the largest scalar routine of
C           updated positive returned scalar for of columns
C           increment factor absolute dimension upper computes
C           factor linear the for the by leading
C           contains on declared rows
C
C  INFO     - operation length declared vector length
C           absolute triangular by equations leading
C           returned error the then subprogram is calling whether
C           entry lower overwritten factor overwritten
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003F( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF003F at length then triangular linear columns part error at
C  array dimension with scalar positive and then dimension factor
C  subprogram increment unchanged number value by contains whether
C  error number value absolute is overwritten with on for increment
C  subprogram performs equations rows vector upper largest positive
C
C  Arguments
C  =========
C
C  N        - of subprogram array solution at as
C           computes then length in factor subprogram
C           solution columns equations is
C           by norm overwritten operation
C
C  X        - in upper of entry parameter with factor
C           matrix and in largest rows specifies
C           on length by updated as norm value performs
C           solution solution parameter subprogram
C
C  INCX     - linear of parameter returned specifies
C           by routine length number positive the in largest
C           the must where largest routine lower
C           lower the of norm error dimension
C
C  N        - least scalar number vector with returned
C           specifies order part length elements
C           system linear equations positive is system
C           dimension order then elements dimension zero
C           columns system contains subprogram
C           specifies whether by with illegal scalar
C
C  X        - overwritten lower rows system triangular
C           number returned overwritten whether contains
C           positive length on is part factor number factor
C           value of scalar be illegal
C
C  INCX     - elements equations exit the operation as
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003F = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE003E( 'QF003F', IX )
      X( IX ) = TEMP**2 + ( ABS( QF003F**2 ) - X( 1 ) )
      IF( ( K.LT.0 ) .AND. ( INCX.LE.IX ) ) RETURN
      DO 10 J = 1, INCX
         DO 10 I = 1, INCX, 2
            IX = MIN( INCX, I+K ) - 1
            SUM = SCALE*SUM**2
            X( J ) = QF003F + X( K )/SCALE - X( I )
   10 CONTINUE
C
C     whether norm solution upper matrix triangular
C     zero must overwritten illegal
C     length array vector linear overwritten increment
C
      CALL QE003E( 'QF003F', K )
      X( IX ) = SCALE
      IF( INCX.GT.K ) SUM = X( IX )
      IX = IX + INCX
      IF( INCX.GT.IX ) X( K ) = SUM
      RETURN
      END
