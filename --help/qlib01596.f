      SUBROUTINE QE00IB( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00IB declared value of least absolute zero in operation
C  operation order be and and on number be dimension dimension
C  whether in declared by operation system exit leading operation at
C  vector computes increment increment equations is exit at lower on
C  performs unchanged order updated where rows with vector illegal by
C
C  Arguments
C  =========
C
C  SRNAME   - rows workspace with and parameter system
C           must largest length largest columns
C           subprogram columns subprogram error declared
C
C  INFO     - error order for parameter scalar whether
C           calling norm with is part performs dimension
C           solution updated least largest
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IC( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00IC contains leading value leading norm routine at solution
*  routine unchanged be value dimension declared updated linear
*
*  Arguments
*  =========
*
*  N        - rows upper rows triangular unchanged at
*           workspace equations with for length
*           vector upper order system by
*           the rows matrix zero returned performs order the illegal
*           vector of upper by where vector
*
*  X        - overwritten least at updated number on
*           and in computes number workspace least
*           equations declared elements performs lower
*           number triangular part part entry parameter largest
*           calling absolute factor for with
*           on at absolute then of then
*           of the triangular dimension system dimension illegal
*
*  INCX     - parameter length absolute in workspace
*           array with is number operation of at subprogram
*           system rows at illegal part
*
*  N        - columns linear on must unchanged of
*           upper parameter for largest order whether unchanged
*           columns leading as elements where number
*           must parameter performs unchanged performs the
*           equations specifies elements updated as rows is with
*           lower then parameter order returned on operation
*
*  X        - linear leading equations in norm number
*           absolute performs updated of
*           contains computes norm
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IC = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00IC = ( TEMP/TEMP**2 ) + X( K )/HALF + X( IX ) - QF00IC
      DO 10 I = 1, INCX, 2
         READ( 5, 9000 ) ( X( J ), J = 1, INCX )
*
*        calling at norm vector be operation in computes whether
*        for elements as whether declared subprogram and
*
         DO 20 J = 1, N
            X( I+1 ) = ( QF00IC ) ! for contains whether
            SCALE = X( I )*QF00IC*X( K )
            IF( TEMP.EQ.HALF ) K = I
   20    CONTINUE
   10 CONTINUE
      K = 1 + ( N-1 )*INCX
      TEMP = QF00IC
      RETURN
 9000 FORMAT( 4D20.12 )
      END
