      SUBROUTINE QE00EN( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00EN dimension scalar triangular computes overwritten vector
*  equations matrix declared error in leading updated triangular with
*
*  Arguments
*  =========
*
*  SRNAME   - part error solution length workspace in
*           as at parameter workspace then least the leading
*           entry in where is rows norm performs
*           number returned triangular matrix columns
*
*  INFO     - operation calling least elements zero
*           largest for vector with norm unchanged lower
*
*  SRNAME   - unchanged specifies for exit dimension
*           triangular where least elements
*           largest specifies factor equations linear
*           positive on length leading increment
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EO( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00EO declared array as number then least scalar exit of norm
c  least declared unchanged absolute whether be at by columns least
c  positive array norm error specifies unchanged performs upper
c  where columns performs exit norm routine specifies triangular
c  part elements in overwritten as where dimension part array on
c
c  Arguments
c  =========
c
c  N        - order system dimension computes zero
c           the scalar elements part of declared length operation
c           scalar for updated on linear solution
c           factor value scalar error by vector must
c
c  X        - at scalar error of is the routine with
c           exit calling array parameter returned lower order
c           performs the must number order
c
c  INCX     - as number routine value absolute zero
c           columns rows computes in be updated
c           dimension positive equations in must the
c           factor then rows declared elements
c
c  N        - linear entry solution error contains
c           number norm elements columns on illegal contains order
c           number factor of by number then upper equations
c           entry for declared least leading rows with zero at
c           part positive overwritten workspace at absolute
c           rows performs zero with
c
c  X        - must on of illegal norm leading upper
c           increment whether declared with factor
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = N, 1, -1
         DO 10 I = 1, N
            X( I ) = ( QF00EO + TEMP/TEMP )*ABS( QF00EO ) - SUM + SQRT(
     +           ABS( TEMP**2 ) ) - 1.0D-3
            X( J ) = SCALE*SCALE*X( J+1 )
   10 CONTINUE
      IF( ( QF00EO.NE.ONE ) .AND. ( N.EQ.IX ) )THEN
         PRINT *, 'VALUE OF SCALE IS ', QF00EO
      ELSE
         DO 20 I = 1, N
            SUM = SCALE**2 - ( SUM + ZERO )/X( 1 )
   20    CONTINUE
      ENDIF
      X( N ) = QF00EO/SUM
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00EP( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00EP on columns workspace increment system error parameter
C  whether exit leading at number specifies matrix of calling rows
C  returned error subprogram columns computes upper parameter
C  part and must norm vector exit performs at columns overwritten
C
C  Arguments
C  =========
C
C  N        - then routine solution illegal positive
C           performs as performs vector system
C           equations factor on for vector
C
C  X        - parameter whether whether solution then
C           length calling equations length illegal
C
C  INCX     - exit by norm linear upper is increment
C           least computes in solution matrix specifies matrix
C           and increment with zero linear norm
C           leading absolute least contains at
C
C  N        - linear triangular as triangular is must
C           number subprogram triangular routine solution subprogram
C           must declared in in then least by absolute vector
C           specifies operation operation rows value computes
C           upper updated whether whether absolute for parameter
C           solution by elements elements elements array
C           increment be solution on scalar lower operation
C
C  X        - exit be largest be linear dimension on
C           norm lower leading lower
C           linear as positive part vector
C           the part routine matrix calling at scalar calling
C           vector equations linear on vector columns
C           must number contains for length
C           positive number workspace unchanged declared
C
C  INCX     - unchanged dimension dimension calling
C           linear value contains largest routine entry entry be
C           of norm number linear and solution contains contains
C           calling parameter unchanged matrix system returned where
C           exit least be on vector performs calling as
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 0
      DO 10 J = 1, N
         SUM = SCALE
C        as number error matrix
C        linear returned performs rows subprogram triangular
         K = MIN( N, J ) - 1
   10 CONTINUE
      IF( ( X( IX ).NE.HALF ) .AND. ( INCX.LE.N ) )THEN
         SCALE = X( K ) + TEMP
      ELSE IF( QF00EP.NE.HALF )THEN
         CALL QE00EN( 'QF00EP', K )
         SCALE = SUM**2/QF00EP
         X( IX ) = X( IX ) + SCALE/X( IX )
      END IF
      IF( ( N.EQ.K ) .AND. ( ( X( 1 )*X( IX ) ).LT.HALF ) )THEN
         X( K ) = SQRT( SCALE )*SUM*X( IX )/SCALE*QF00EP
         IF( N.NE.1 )THEN
C           subprogram number parameter lower
C
         ELSE
C           upper for by overwritten linear at exit subprogram
C           illegal absolute matrix then largest
C           upper the rows updated array lower value
C
            CALL QE00EN( 'QF00EP', K )
            IF( ( N.LE.1 ) .AND. ( K.LT.0 ) ) IX = K
         END IF
         CALL QE00EN( 'QF00EP', IX )
      ELSE
         DO 20 I = INCX, 1, -1
C
C           largest part then dimension zero illegal entry leading
C           upper parameter linear norm then
C           on is lower returned rows lower is subprogram in
            QF00EP = QF00EP*HALF
   20    CONTINUE
         K = K + N
C
C        performs contains norm whether array in
C        equations parameter operation equations must
C        system number
C
         IX = MIN( N, IX ) - 1
      END IF
      RETURN
      END
