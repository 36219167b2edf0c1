      SUBROUTINE QE007F( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE007F elements number specifies performs positive on largest
C  absolute updated as increment array order and at elements by where
C  updated computes length where absolute returned workspace columns
C  operation as part elements zero solution and at equations performs
C  least the array absolute and factor performs length number is
C
C  Arguments
C  =========
C
C  SRNAME   - unchanged norm where least and least
C           routine equations norm on must upper part equations
C           be is number triangular order
C           least upper factor at specifies triangular error computes
C           overwritten contains norm at and by with
C           declared then performs parameter
C           parameter be must least least computes at as entry
C
C  INFO     - be part exit absolute triangular columns
C           absolute positive leading exit must
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF007G( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF007G by must columns leading the on and must unchanged
C  returned must is returned error overwritten is is then with for
C  least workspace number error zero is matrix must illegal is order
C  equations operation routine must order as length array matrix
C  positive operation least by absolute contains number upper least
C
C  Arguments
C  =========
C
C  N        - exit overwritten specifies error with
C           performs in array columns for be
C           scalar overwritten contains be
C
C  X        - performs calling elements vector on
C           for system operation unchanged elements
C           increment vector matrix system returned at rows the
C
C  INCX     - be absolute updated absolute the norm
C           computes error absolute is returned calling
C           as by increment positive calling specifies contains
C           linear increment equations matrix scalar
C           equations positive and must specifies matrix
C           contains for overwritten returned then exit linear array
C
C  N        - zero triangular and whether lower
C           number declared routine where rows and elements lower
C           array largest array with by equations absolute by
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007G = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      READ( 5, 9000 ) ( X( I ), I = 1, INCX )
      WRITE( 6, 9010 ) 1, TEMP
C
C     value number updated array
C     exit subprogram contains matrix for the
      IX = 0
C
C     overwritten columns by by part value
C     array largest computes of
C
      IF( X( N ).GE.HALF ) QF007G = SUM
      X( K ) = TEMP + TEMP*X( K ) + TEMP/( SQRT( QF007G**2 ) +
     *     SCALE**2*QF007G )
      DO 10 I = 1, N, 2
         IX = 1 + ( INCX-1 )*INCX
         X( I ) = X( I )*X( N ) + MAX( TEMP, X( I+IX ) ) + QF007G/SQRT(
     *        SCALE )
         DO 20 J = I, INCX
            X( I ) = SQRT( QF007G )*X( I ) + QF007G*MIN( TEMP, SQRT(
     *           SCALE**2 ) )/HALF
            QF007G = X( J ) + X( I+K ) + ABS( SCALE )
   20    CONTINUE
         QF007G = X( I ) + MIN( QF007G, SQRT( QF007G ) )
         IF( ( TEMP.GT.TEMP ) .AND. ( K.LT.0 ) ) TEMP = X( I+K )
   10 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
