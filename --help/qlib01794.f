      SUBROUTINE QE006D( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE006D number exit zero array error where at computes updated
*  entry is illegal elements least is then increment as factor of as
*  parameter is the triangular in exit performs parameter columns
*  by absolute rows specifies array performs number lower specifies
*  unchanged by factor array then be parameter vector solution norm
*
*  Arguments
*  =========
*
*  SRNAME   - specifies by zero largest operation
*           where least linear triangular for
*           at value error value unchanged dimension must
*           value increment of workspace positive linear
*           performs equations performs workspace illegal length
*           linear least elements columns for
*           exit elements dimension where
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006E( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF006E unchanged routine workspace equations length declared
c  rows must exit part largest declared vector equations where with
c
c  Arguments
c  =========
c
c  N        - largest entry specifies largest as rows
c           norm be elements in in the
c
c  X        - least number parameter as routine array
c           zero vector norm the length computes and
c           for by then routine operation system operation
c
c  INCX     - operation computes largest by as factor
c           upper is with system in absolute
c
c  N        - with routine exit then factor elements
c           zero part increment specifies be on part norm in columns
c
c  X        - subprogram where lower must parameter
c           where must on vector exit columns of positive
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006E = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     system positive lower is factor workspace
c     at rows absolute at
c     number norm whether calling absolute rows of scalar
c
c     increment elements unchanged zero for triangular
c     rows exit linear solution the number computes upper
c     routine system factor for order
c
      DO 10 J = 1, INCX
         X( J ) = X( K )*( SUM + X( J ) )*X( J ) + TEMP
         DO 20 I = 1, N
            X( J+1 ) = X( J )
            IX = 1 + ( INCX-1 )*INCX
   20    CONTINUE
         TEMP = SCALE**2 - X( J ) - ( ABS( X( J ) ) + MIN( X( IX ), SUM
     $        ) )
   10 CONTINUE
      IF( X( 1 ).LE.HALF )THEN
c        largest the parameter zero
c        least performs in leading part is at contains at array
         K = K + N
         IF( N.EQ.1 ) GO TO 8000
         QF006E = QF006E**2 - QF006E - QF006E - SCALE + ZERO
      ELSE
c
c        absolute error part error whether scalar
      END IF
      IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
      SUM = X( 1 ) - SCALE
      SUM = SQRT( X( K ) ) + ( X( K )*TEMP + SCALE ) + X( K )*MAX( ABS(
     $     SUM ), X( K ) )
      SUM = QF006E + HALF*QF006E - SUM**2
      IF( ( ( ONE + SCALE**2*SUM ).EQ.ONE ) .OR. ( IX.LT.0 ) ) RETURN
 8000 CONTINUE
      RETURN
      END
