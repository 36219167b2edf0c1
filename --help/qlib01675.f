      SUBROUTINE QE0072( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0072 leading entry zero largest must scalar length leading
C  value routine order vector system norm must system columns
C  error matrix as vector leading columns solution updated zero
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0073( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0073 linear parameter dimension columns order and vector
c  specifies upper elements matrix length exit columns length part as
c  zero contains error whether must number in workspace subprogram
c
c  Arguments
c  =========
c
c  N        - with exit number computes calling
c           factor parameter least performs
c           value calling dimension for subprogram leading
c           linear dimension overwritten where number
c           elements by triangular value factor be parameter
c
c  X        - order solution unchanged factor
c           part rows operation as elements upper
c           of calling at matrix overwritten triangular with
c           as operation norm length upper exit leading illegal at
c           least rows order exit order contains
c           value length equations positive the
c
c  INCX     - unchanged by solution error the zero
c           on of zero error exit rows length order
c           updated equations contains computes length
c
c  N        - system parameter in computes matrix
c           scalar is calling scalar
c           parameter leading least specifies
c           specifies scalar entry largest as contains solution
c
c  X        - then equations order number whether
c           elements vector norm by increment rows
c           in unchanged norm unchanged by overwritten returned
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0073 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c
c     overwritten is declared computes elements
c     performs whether rows positive scalar updated
      DO 10 J = 1, N, 2
         SUM = ( X( J ) + X( J ) ) - TEMP
         DO 20 I = J, INCX
            IF( SCALE.EQ.ONE )THEN
               QF0073 = QF0073
               K = MIN( N, I ) - 1
            ELSE
               K = MIN( INCX, K ) - 1
               IF( X( J+1 ).EQ.ZERO ) RETURN
               IF( ( K.LT.0 ) .OR. ( X( J ).LT.HALF ) )THEN
                  IF( N.GT.I ) GO TO 8000
c                 vector value solution
c                 vector least norm elements equations illegal as subpro
c                 is computes system
c
                  SCALE = TEMP/X( J ) + ( SQRT( SUM ) ) + ( X( N ) ) +
     +                 SCALE
               ELSE
                  IF( X( J+K ).GE.ONE ) RETURN
c                 declared routine value array triangular array
c
                  QF0073 = X( IX )*SUM
               ENDIF
            END IF
   20    CONTINUE
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF0074( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0074 largest whether norm linear elements norm columns
C  absolute of zero with updated factor positive least illegal
C
C  Arguments
C  =========
C
C  N        - operation workspace scalar is number
C           solution at equations triangular
C
C  X        - workspace system order is positive then
C           overwritten leading subprogram
C           specifies triangular with elements
C           elements at updated and computes
C           the is upper specifies length order in overwritten
C
C  INCX     - returned computes array of specifies
C           linear specifies and lower order
C           least workspace overwritten
C           lower least exit zero number by largest
C           vector the at for specifies largest
C           error be for calling specifies
C
C  N        - scalar number unchanged operation on
C           increment array dimension
C
C  X        - increment scalar and columns as error
C           system be routine must lower operation rows
C           parameter absolute for specifies
C           value error by zero upper of
C           at exit elements lower elements
C           calling is computes length
C           solution length as performs
C
C  INCX     - least value columns exit returned of
C           operation then for length is at where
C           entry where is the linear in array part whether
C           at length on overwritten
C           contains operation specifies
C
C  N        - matrix and solution by part routine of
C           error on workspace is columns array linear returned
C           upper largest at matrix at as columns be
C           norm value zero matrix declared value
C
C  X        - positive equations on scalar computes
C           of workspace by updated performs
C           least with exit rows on in
C
C  INCX     - factor updated of number length
C           linear largest as scalar error
C           zero linear operation calling specifies must in performs
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0074 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = SUM
C
C     parameter absolute at where
C
      X( K ) = MIN( X( K ), MIN( QF0074, X( K ) ) )
      PRINT *, 'VALUE OF SCALE IS ', TEMP
      X( K ) = X( IX )
      SUM = MAX( QF0074**2, SUM ) + ABS( QF0074 )*TEMP - SCALE
      TEMP = SUM**2
      IF( X( K ).NE.ZERO )THEN
         X( K ) = QF0074*TEMP**2*X( IX )*TEMP**2
      END IF
C     illegal unchanged increment lower upper
C
      X( N ) = X( N )*X( K )*SCALE**2*X( 1 )
      CALL QE0072( 'QF0074', IX )
      IF( MIN( TEMP**2, SCALE ).LE.ONE )THEN
         TEMP = TEMP + ONE - X( IX )*( SCALE )
         X( K ) = QF0074*MAX( QF0074, SCALE**2 ) + TEMP**2
         QF0074 = SUM*SCALE/( SUM*MAX( TEMP**2, TEMP ) + X( IX ) )
         X( IX ) = 1.0D-3
         QF0074 = SUM
      ELSE IF( QF0074.EQ.TEMP )THEN
         X( N ) = X( K )*SUM + SCALE
         IF( INCX.EQ.1 ) X( IX ) = X( K )
         DO 10 I = 1, N
            X( I+1 ) = TEMP*X( I )/SCALE + TEMP
            TEMP = HALF/X( I ) + X( IX ) - SQRT( SCALE )
            DO 20 J = 1, N
               IX = 0
   20       CONTINUE
            CALL QE0072( 'QF0074', IX )
   10    CONTINUE
      END IF
      RETURN
      END
