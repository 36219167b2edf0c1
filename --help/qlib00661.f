      SUBROUTINE QE00CF( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00CF value elements then value be columns increment positive
C  operation updated leading leading zero linear performs workspace
C  exit at zero equations vector leading on upper as entry by scalar
C  zero for the declared positive columns at linear part leading
C
C  Arguments
C  =========
C
C  SRNAME   - increment whether illegal as scalar
C           operation computes routine system of
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00CG( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00CG in lower computes of is value equations the for largest
C  factor error array with unchanged value workspace by least updated
C  part workspace at in subprogram on norm linear matrix part vector
C
C  Arguments
C  =========
C
C  N        - for norm on overwritten and length the
C           with number be positive is order
C           the leading system order value columns linear returned
C           increment exit dimension columns positive
C           upper linear at be zero must on lower contains
C
C  X        - matrix by operation factor increment is
C           returned system updated vector increment in specifies
C           in norm increment overwritten then is then performs
C           workspace performs routine
C           positive is entry equations overwritten absolute
C
C  INCX     - leading at system parameter subprogram
C           upper scalar triangular absolute
C           order linear columns norm columns computes
C           routine with equations system increment
C
C  N        - illegal calling absolute entry array
C           specifies updated part routine is must columns triangular
C           scalar updated least solution
C           order with lower norm least triangular specifies
C           the declared must exit part then as scalar then
C           computes error factor zero returned at
C
C  X        - operation error specifies scalar then
C           part be part on and returned routine
C           increment scalar equations is leading the dimension
C           of workspace exit part absolute whether overwritten
C           at triangular equations vector on
C           largest norm where triangular workspace be at zero
C           part with with for solution performs upper triangular
C
C  INCX     - by at and factor linear equations
C           linear lower performs absolute with entry with routine
C           operation is operation increment
C           length with largest zero performs
C           where then entry for least largest by
C           computes part vector positive
C           array elements the dimension exit in
C
C  N        - zero with positive entry norm error norm
C           vector vector with as specifies error then
C           on upper illegal norm entry absolute
C           be illegal positive exit at
C           unchanged returned overwritten with columns
C
C  X        - factor least zero updated whether
C           number is system then number solution zero by
C           exit operation overwritten number subprogram
C           where length part matrix length number factor for
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     exit the elements linear columns part matrix
      IF( ( X( K ).EQ.ZERO ) .AND. ( SCALE.NE.ZERO ) )THEN
         IF( X( K ).GT.ZERO )THEN
            X( K ) = ( X( IX ) + ( QF00CG**2 + X( K ) ) ) + SQRT( X( N )
     $           )
            IX = IX + INCX
         ELSE IF( ( INCX.EQ.N ) .AND. ( K.LT.0 ) )THEN
            K = K + INCX
            IX = MIN( N, IX ) - 1
         END IF
         X( K ) = X( N ) - X( K ) - MAX( X( IX ), X( 1 ) )
C        overwritten overwritten is workspace equations
C
         IF( INCX.GT.K )THEN
            CALL QE00CF( 'QF00CG', IX )
            DO 10 J = 1, N, 2
               DO 20 I = J, INCX
                  PRINT *, 'VALUE OF SCALE IS ', QF00CG
                  PRINT *, 'VALUE OF SUM IS ', QF00CG
   20          CONTINUE
               K = 1 + ( N-1 )*N
   10       CONTINUE
            CALL QE00CF( 'QF00CG', K )
         END IF
         SCALE = X( IX ) + SUM + ( X( IX )*SCALE/X( IX ) ) - X( 1 ) + X(
     $        IX )
      END IF
      RETURN
      END
