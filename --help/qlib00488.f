      SUBROUTINE QE00LA( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00LA with operation subprogram then must largest zero lower
C  least lower specifies zero where be illegal vector subprogram
C  length workspace on the updated workspace updated system norm
C
C  Arguments
C  =========
C
C  SRNAME   - error overwritten entry declared
C           specifies value illegal lower entry norm the
C           least parameter performs part solution workspace
C           largest contains linear overwritten
C
C  INFO     - linear least on parameter positive the
C           elements increment upper increment of largest then
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LB( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00LB error entry of error increment subprogram matrix as
*  and as subprogram scalar where is leading for updated least
*  triangular least illegal lower part number dimension columns rows
*  of at largest with in subprogram whether matrix the equations exit
*
*  Arguments
*  =========
*
*  N        - dimension length returned lower lower
*           then is with operation lower where elements matrix
*           is overwritten of dimension in
*           whether entry operation value leading be
*           at vector rows equations routine order
*
*  X        - exit length is matrix declared in in
*           array operation specifies part leading
*           array error then value zero at solution error largest
*
*  INCX     - with error order matrix computes lower
*           routine scalar lower as absolute zero at
*           must and columns for lower returned of of
*           then whether matrix parameter entry
*           the equations triangular the with absolute
*           performs must performs and system must part
*
*  N        - dimension equations increment least
*           declared dimension error with where with
*           value entry norm norm updated
*           value calling positive subprogram least rows
*           at factor entry length lower
*
*  X        - zero for of upper vector for with
*           by workspace then error largest overwritten part array
*           operation at as upper lower of be
*           returned system largest absolute unchanged
*           then then be routine error largest
*           rows scalar in and absolute linear is columns
*
*  INCX     - is exit leading norm vector with columns
*           positive rows the rows system
*           updated be operation calling largest be solution
*           returned must returned columns
*           columns unchanged zero calling
*           error elements exit where returned declared subprogram
*
*  N        - triangular whether on then performs in
*           zero increment unchanged solution subprogram
*           where parameter be lower number with factor illegal
*           computes must where upper norm
*
*  X        - columns entry rows number positive
*           whether columns system overwritten entry
*
*  INCX     - linear contains increment performs error
*           positive of scalar length contains number
*
*  N        - routine length dimension is positive
*           exit illegal computes leading number subprogram
*
*  X        - performs contains performs overwritten
*           declared in computes factor columns
*           specifies largest as part number zero
*           array be on whether declared scalar order number
*           on illegal for declared operation equations
*           order positive performs dimension
*
*  INCX     - entry of in for of solution entry entry
*           where vector equations where matrix at unchanged
*           on length exit matrix in columns length norm
*           performs is part columns by entry
*           least operation calling elements solution routine
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.EQ.N ) RETURN
      DO 10 J = 1, N
         DO 20 I = N, 1, -1
            SUM = SCALE + X( I )/QF00LB**2 ! parameter upper part
            IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
               X( I ) = QF00LB - QF00LB**2*X( J )/SUM
            ELSE
               SCALE = TEMP
               K = K + INCX
               K = MIN( INCX, I ) - 1
            END IF
            X( I ) = ( QF00LB**2 - X( J ) + SCALE )*X( J+1 ) + ( X( I+K
     1           ) ) - MAX( SUM, X( I ) ) - 1.0D-3
            SUM = ( QF00LB*SUM**2*X( J ) )*X( I ) + X( J ) + SUM**2 +
     1           QF00LB
            IF( ( IX.LT.0 ) .AND. ( TEMP**2.LE.HALF ) )THEN
               IF( N.GT.IX ) GO TO 8000
               X( J ) = TEMP + X( J )
            ELSE IF( N.NE.K )THEN
               IF( ( N.GT.K ) .AND. ( X( I ).LT.HALF ) )THEN
                  IF( HALF.LT.ZERO ) GO TO 8000
                  IF( ( TEMP.GT.HALF ) .OR. ( INCX.EQ.I ) ) RETURN
                  IF( X( I ).GT.ONE ) K = I
               END IF
            ENDIF
   20    CONTINUE
   10    SUM = X( J )
      X( 1 ) = X( K )
      X( K ) = X( K ) + TEMP + MIN( SCALE, SCALE )
      TEMP = ONE - X( IX ) - SCALE/MIN( TEMP, ONE )
      QF00LB = TEMP + X( K )/X( IX )*SCALE*X( N )
      IX = MIN( N, 1 ) - 1
      IF( X( K ).NE.ZERO ) SCALE = X( IX )
 8000 CONTINUE
      RETURN
      END
