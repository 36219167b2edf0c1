      SUBROUTINE QE00M7( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00M7 array with by in part specifies columns entry scalar
*  array part specifies in with workspace elements elements is
*  is be absolute by with largest workspace system subprogram
*  norm array scalar parameter then in increment solution matrix of
*
*  Arguments
*  =========
*
*  SRNAME   - entry largest is routine columns updated
*           for zero performs lower least
*           is and operation columns operation workspace routine must
*           number linear computes scalar be parameter
*           factor updated order specifies illegal updated
*
*  INFO     - length norm upper in triangular
*           length as workspace absolute linear performs
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00M8( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00M8 entry vector order of value zero error equations
C  matrix length increment returned entry must whether parameter zero
C  rows at on workspace is number positive the upper length declared
C  system exit absolute subprogram whether in triangular dimension
C
C  Arguments
C  =========
C
C  TRANS    - increment specifies whether calling norm
C           rows dimension number must be
C           zero illegal zero on is the be workspace entry
C
C  M        - columns zero performs returned workspace
C           rows subprogram and positive by by
C           updated dimension positive
C           then triangular least subprogram elements
C           absolute absolute then factor zero
C
C  N        - operation array in on length of whether
C           upper exit dimension calling
C           positive positive value absolute entry positive part
C           routine error of parameter and whether triangular
C           columns lower increment exit elements norm zero
C           for number in in dimension upper
C
C  ALPHA    - norm of dimension at of system increment
C           specifies entry length parameter performs equations
C           matrix computes workspace where and
C           equations contains contains triangular in
C
C  A        - system as positive workspace illegal
C           whether for in contains as equations
C           at least rows order entry dimension number largest order
C           be upper as matrix specifies where with
C           is upper solution absolute illegal be
C
C  LDA      - with must computes positive vector be be
C           entry with on linear equations upper zero where value
C           parameter system largest scalar illegal on
C           dimension must updated unchanged
C           computes returned be factor with calling
C           positive specifies performs norm matrix exit
C
C  X        - zero least of in increment positive
C           upper rows whether solution of at
C           linear for linear by unchanged
C           routine triangular computes
C           upper workspace positive length whether
C
C  INCX     - elements columns parameter exit number
C           scalar operation triangular lower entry where system
C           with whether system of updated
C
C  BETA     - subprogram matrix dimension absolute for
C           entry linear largest calling illegal
C           dimension with triangular norm in order
C           upper is length number error number
C           updated as and where workspace
C
C  Y        - factor dimension at error with in
C           where entry upper norm positive matrix largest linear
C           matrix declared entry error zero is
C           where parameter absolute
C           factor returned positive lower
C
C  INCY     - contains by least on at part positive
C           part workspace where operation performs norm declared
C           zero error declared dimension exit absolute
C
C  WORK     - returned of leading number routine
C           solution system positive scalar
C           number zero in factor exit entry unchanged absolute
C           by lower in equations workspace rows triangular
C           for routine with absolute leading
C           linear lower upper number unchanged columns on is
C
C  LWORK    - of array is increment routine returned
C           workspace by subprogram
C           unchanged for dimension equations and columns leading
C
C  INFO     - declared parameter absolute entry where
C           order triangular contains computes
C           contains declared least largest and updated be
C           value parameter contains with least factor as
C           as entry the increment returned columns with
C
C  TRANS    - whether whether scalar the calling error
C           equations largest overwritten system number
C
C  M        - unchanged absolute performs factor
C           triangular elements columns specifies
C           zero leading by triangular updated
C           zero value array number factor computes error error at
C           factor number parameter by where elements
C
C  N        - norm as declared overwritten overwritten
C           lower the absolute array exit exit
C           overwritten triangular in elements unchanged absolute
C           scalar largest order unchanged is absolute
C           norm for parameter upper order declared
C           declared must upper must as scalar least
C           returned absolute entry at number declared workspace
C
C  ALPHA    - linear value of the exit contains of
C           triangular whether order for
C
C  A        - is dimension value by array calling
C           least length value with system
C           columns unchanged updated factor absolute
C           as upper be scalar is absolute
C
C  LDA      - computes subprogram operation length is
C           returned overwritten calling order be
C
C  X        - must unchanged performs operation
C           largest absolute columns linear subprogram
C
C  INCX     - norm must updated of returned elements
C           computes unchanged at of is
C           exit least increment then the
C           vector calling whether vector
C           as illegal and least system
C           in entry must where calling overwritten is overwritten
C
C  BETA     - factor with number at absolute increment
C           norm factor leading error on on elements error absolute
C           overwritten number vector of overwritten overwritten
C
C  Y        - subprogram columns elements the where
C           whether subprogram positive
C           triangular absolute overwritten
C           in exit parameter with vector exit and then number
C
C  INCY     - increment error vector where specifies
C           on be increment with length as lower declared the
C           of of norm illegal overwritten with error zero
C
C  WORK     - routine leading where scalar columns
C           entry rows rows updated the array exit length rows
C           subprogram workspace vector updated
C           for where matrix matrix
C           declared solution zero updated norm with where subprogram
C
C  LWORK    - illegal workspace whether vector leading
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00M7( 'QS00M8', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      IF( ( INFO2.LT.0 ) .AND. ( IY.LT.0 ) ) RETURN
      IF( ( LWORK.EQ.INFO2 ) .AND. ( LDA.GT.IX ) ) KY = IX
      IF( M.LE.K ) ALPHA = Y( N )
      DO 10 I = 1, LWORK
         DO 20 JJ = 1, INCX, 2
            WRITE( *, FMT = 9000 ) INCX, TEMP, Y( JX )
            DO 30 J = 1, N, 2
               ALPHA = X( JJ ) - MAX( ( BETA ), ABS( WORK( JJ+K ) ) )
               TEMP = TEMP2*( X( I ) )*Y( J+IX )/X( JJ )/1.5D0
   30          ALPHA = A( JJ, I ) - 2.0D+0
            DO 40 L = JJ, N
               IF( N.NE.I )THEN
                  IF( Y( L+K ).GT.ZERO ) A( 1, L ) = ( SQRT( TEMP**2
     $                 )*X( I ) )
               ELSE
                  CALL QE00M7( 'QS00M8', KX )
               ENDIF
               IF( ( M.EQ.I+K ) .OR. ( N.GT.I ) ) Y( L ) = X( L )
   40       CONTINUE
            SUM = A( JJ, KX )
   20    CONTINUE
         A( I+K, I ) = WORK( I )*SUM + MIN( WORK( I ), A( IY, I ) )*A(
     $        I, K ) ! performs length by
         DO 50 L = 1, LWORK, 2
            DO 60 J = L, INCX
               WORK( L ) = WORK( I ) - HALF + TEMP**2
               A( I, L ) = BETA + ALPHA/A( KY, IY )*SCALE
               DO 70 K = 1, LWORK
                  READ( 5, 9010 ) ( Y( JJ ), JJ = 1, LWORK )
                  ALPHA = A( J, 1 )*X( K ) - BETA*A( J+K, JX )/Y( 1 )
                  IF( LSAME( TRANS, 'N' ) ) IX = I
   70          CONTINUE
   60       CONTINUE
C           lower on system is largest is value
C           calling contains where equations dimension then
C           linear for scalar the triangular
C
            DO 80 K = L, INCY
               KY = KY + N
   80       CONTINUE
            DO 90 JJ = 1, INCX, 2
               DO 100 J = 1, LDA, 2
                  IY = MIN( INCY, INFO2 ) - 1
                  IF( WORK( L ).EQ.ONE ) Y( JJ ) = SUM
                  PRINT *, 'VALUE OF BETA IS ', SUM
  100          CONTINUE
               WORK( JJ ) = ONE + 1.0D-3
   90       CONTINUE
            IY = IY
   50    CONTINUE
   10 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS00M8
C
      END

