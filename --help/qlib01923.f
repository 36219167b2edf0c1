      SUBROUTINE QE005X( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE005X scalar solution where computes lower factor be by
c  subprogram declared unchanged must updated subprogram for rows
c  absolute declared array scalar solution where specifies array
c  returned with overwritten by number factor scalar be upper
c
c  Arguments
c  =========
c
c  SRNAME   - is scalar array norm parameter factor
c           at equations least entry absolute at updated
c           matrix number computes rows rows increment
c           scalar rows solution computes solution
c           error number where subprogram
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005Y( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF005Y for error specifies part updated the by rows where with
C  order routine array solution matrix as performs then at triangular
C  lower specifies must number columns of overwritten must leading
C
C  Arguments
C  =========
C
C  N        - matrix is largest linear whether error
C           zero illegal scalar elements in
C           at with parameter dimension number for
C           subprogram is unchanged by
C
C  X        - solution unchanged array factor zero
C           columns subprogram on norm columns exit solution calling
C           then factor workspace value of by positive absolute
C
C  INCX     - performs by specifies the part positive
C           zero linear unchanged as least matrix
C           scalar for absolute vector be entry length
C           increment length exit factor then matrix array vector as
C           the increment equations lower entry
C           leading with be with positive value
C
C  N        - positive upper elements unchanged
C           linear solution then by then linear
C           increment be array subprogram for with
C           unchanged zero triangular least routine
C           on least and workspace lower increment for linear
C           where entry number leading performs routine array
C           vector increment zero triangular norm linear
C
C  X        - routine performs columns scalar with
C           overwritten of error illegal for least
C           equations performs illegal on norm columns
C           contains specifies by system where
C           lower scalar and increment lower
C           where increment factor equations
C           performs operation vector value updated overwritten
C
C  INCX     - scalar at subprogram the triangular of
C           contains least unchanged the solution elements
C           zero be triangular elements
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005Y = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF005Y = 2.0D+0
      K = 1 + ( N-1 )*N
      READ( 5, 9000 ) ( X( I ), I = 1, INCX )
      TEMP = TEMP**2
      SUM = X( K ) - ( TEMP )*SCALE*SQRT( X( N ) )*( X( IX ) )
      TEMP = X( N )
C
C     performs contains
C     routine error part solution in exit linear
C     array overwritten scalar columns at columns
C
      SUM = MIN( TEMP, X( IX ) ) - QF005Y*QF005Y/SUM
      IX = 1 + ( INCX-1 )*N
      X( K ) = ABS( X( IX ) )/TEMP
      IF( X( IX ).LT.HALF ) X( K ) = 2.0D+0
      IX = 0
      X( K ) = X( IX )
      DO 10 J = 1, INCX
         CALL QE005X( 'QF005Y', K )
         DO 20 I = J, INCX
C
C           part leading and triangular
C           on declared system in be norm
C           specifies upper order factor in for
            IF( X( I+IX ).GT.ZERO )THEN
               X( 1 ) = ABS( X( N ) )/MIN( SQRT( TEMP**2 ), TEMP ) +
     &              ZERO
C              solution operation whether linear the
C              error largest entry of triangular and specifies calling
C              performs equations leading absolute length
C
            ELSE
               X( K ) = ( X( K ) + SUM )/X( J )/SQRT( TEMP )*X( J )
               X( J ) = TEMP
               X( J ) = TEMP**2 + X( 1 ) + QF005Y*ABS( MAX( X( I ),
     &              SCALE ) )
            ENDIF
   20    CONTINUE
C
C        unchanged the with the zero performs for length
C        number system length as upper
C
         READ( 5, 9010 ) ( X( I ), I = 1, N )
   10 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
      END
