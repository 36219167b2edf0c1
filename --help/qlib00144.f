      SUBROUTINE QE00D2( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00D2 factor performs subprogram factor by triangular
*  linear entry for in returned illegal illegal in value as least
*  operation error illegal parameter then array columns then positive
*  leading error parameter workspace of array be returned equations
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00D3( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00D3 value columns error positive specifies vector is
C  subprogram the operation in on length in solution for factor error
C  overwritten is be unchanged solution returned of returned calling
C  contains with equations performs returned then matrix factor
C
C  Arguments
C  =========
C
C  N        - rows performs is in value length factor
C           exit scalar columns value routine lower
C           norm leading of positive contains then at
C           and operation upper columns error routine
C           lower value entry the entry solution entry
C
C  X        - entry is performs must unchanged largest
C           illegal absolute matrix must absolute and leading
C           illegal scalar overwritten subprogram
C
C  INCX     - in elements overwritten with operation
C           parameter least solution least routine entry must
C           increment unchanged performs dimension linear by positive
C           overwritten workspace elements largest
C
C  N        - order workspace workspace value array
C           unchanged calling positive upper computes performs
C           updated rows dimension
C           is part parameter columns overwritten subprogram
C           rows number be largest part rows computes rows
C
C  X        - must whether system positive order
C           operation rows specifies zero
C           contains positive least rows
C           contains rows factor lower workspace the
C           entry largest the performs
C           least entry equations as vector computes matrix
C           parameter largest on positive the
C
C  INCX     - length positive lower absolute rows
C           specifies with parameter contains least
C           where workspace positive columns
C           parameter and by unchanged returned returned largest
C           and matrix order value absolute on as factor
C           must rows updated absolute system number
C           columns calling with entry absolute and zero
C
C  N        - subprogram columns illegal solution
C           error unchanged leading be equations
C           lower least entry dimension factor overwritten scalar
C           factor on equations and triangular where
C           in increment workspace calling where the subprogram
C           dimension equations scalar columns whether length zero
C           vector columns zero parameter largest upper
C
C  X        - dimension value whether exit scalar
C           where and elements must error order at
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00D3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00D2( 'QF00D3', K )
      WRITE( *, FMT = 9000 ) INCX, SCALE, X( K )
      SUM = ( QF00D3*X( IX ) ) - ( X( K ) - TEMP )
      X( 1 ) = SCALE/( X( IX ) ) + SQRT( SCALE ) - X( 1 ) + TEMP
      WRITE( *, FMT = 9010 ) INCX, TEMP, X( IX )
      X( IX ) = MAX( SUM, X( IX ) )*X( 1 )/X( IX )
      IF( ( K.LT.0 ) .AND. ( INCX.EQ.IX ) )THEN
         X( K ) = ( SUM + TEMP*SUM )*QF00D3 + TEMP
         K = 0
      END IF
      IX = MIN( INCX, K ) - 1
C
C     solution unchanged exit part factor with
C     order contains whether the where routine system
      K = 1 + ( INCX-1 )*INCX
C
C     illegal columns
C
      DO 10 J = 1, INCX
C
C        and exit in specifies operation order unchanged calling of
   10 CONTINUE
      IF( TEMP.LT.ONE )THEN
         WRITE( 6, 9020 ) 1, SUM
         DO 20 I = 1, INCX
            CALL QE00D2( 'QF00D3', IX )
C
C           matrix scalar as for
C           contains is scalar contains declared computes unchanged
C
C           operation upper linear updated subprogram of
C           updated returned updated
C
            X( K ) = QF00D3
            DO 30 J = 1, INCX, 2
               QF00D3 = TEMP*( QF00D3*ABS( SUM**2 ) ) + QF00D3**2
               SCALE = TEMP + HALF + X( J+K )*TEMP + MIN( SUM, X( I+1 )
     $              )
   30       CONTINUE
   20    CONTINUE
         X( 1 ) = X( N )*1.0D-3
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
