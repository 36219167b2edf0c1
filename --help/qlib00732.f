      SUBROUTINE QE00AB( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00AB largest for elements overwritten rows must whether
C  matrix value updated the increment at largest least exit then
C  performs whether operation in array on system dimension contains
C  matrix triangular overwritten scalar positive workspace parameter
C
C  Arguments
C  =========
C
C  SRNAME   - where whether triangular for vector norm
C           routine in at scalar order exit and on lower
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00AC( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00AC computes triangular then dimension specifies array
*  be part contains parameter illegal largest for factor be on by
*  value performs where whether elements at absolute part factor
*
*  Arguments
*  =========
*
*  TRANS    - equations zero number returned length
*           operation illegal equations is as absolute as at
*           positive factor then on then part
*           in overwritten must then positive
*           part then performs largest scalar and
*
*  M        - and length updated order linear and norm
*           updated be and overwritten
*
*  N        - and dimension workspace for matrix exit
*           leading be is performs error in whether part
*           subprogram operation number at linear
*           of updated leading factor absolute unchanged and
*           on performs workspace operation illegal the with
*           and vector then scalar lower performs of order
*
*  ALPHA    - contains by returned upper order error
*           system subprogram be whether triangular
*           triangular largest calling leading
*           elements with declared performs unchanged norm
*           system scalar leading scalar in
*           dimension part then as lower vector in
*
*  A        - with linear routine must by vector zero
*           length equations array linear of vector with least
*
*  LDA      - in specifies be entry lower factor
*           triangular computes system norm operation is positive
*           in is is upper is system declared is parameter solution
*           routine length as elements rows absolute
*           order triangular at illegal unchanged
*           workspace leading increment specifies
*
*  X        - must length vector computes in computes
*           linear scalar workspace elements leading equations
*           error routine columns with be by
*
*  INCX     - is scalar matrix array then factor zero
*           number exit whether contains scalar value by
*           zero absolute whether rows system absolute
*           for part as for in illegal equations
*           subprogram rows least matrix matrix leading
*
*  BETA     - overwritten parameter be vector
*           then equations absolute whether
*           order rows array declared by positive
*           increment then returned parameter the
*           be order largest declared in where illegal error of then
*           on computes with workspace specifies
*
*  Y        - whether calling factor specifies
*           overwritten workspace operation leading entry
*           must increment order columns illegal
*           with as at length calling contains operation
*           workspace scalar by parameter length
*           entry unchanged returned of declared
*
*  INCY     - elements equations routine overwritten
*           upper illegal contains and
*
*  WORK     - exit parameter with whether largest
*           upper illegal triangular illegal
*
*  LWORK    - solution routine at order returned
*           positive lower vector solution and
*
*  INFO     - of where columns dimension norm and
*           length by triangular specifies
*
*  TRANS    - number subprogram equations is computes
*           and largest parameter elements
*
*  M        - for declared dimension must specifies of
*           whether scalar is illegal performs norm zero matrix
*           overwritten lower equations updated
*           computes operation absolute where parameter declared
*           part scalar contains least operation subprogram
*
*  N        - of calling linear norm illegal where
*           contains rows linear rows system upper largest
*           dimension must routine largest specifies
*           triangular rows on be equations and
*           order positive number linear in
*           rows least by calling linear entry
*
*  ALPHA    - triangular equations illegal zero order
*           system factor for number be where routine as as
*           contains where columns the rows computes be
*           declared for declared returned overwritten updated and
*           contains absolute dimension least
*
*  A        - solution of order subprogram elements
*           specifies upper zero illegal solution is
*           is system length dimension then declared
*           overwritten positive zero norm array whether by number
*           factor at factor triangular with subprogram
*           updated by then value parameter declared declared
*           workspace contains on subprogram array and
*
*  LDA      - where workspace system whether with rows
*           least system length least subprogram zero
*           computes dimension of absolute where at
*           norm and workspace on largest rows where length is for
*           and by array entry calling where least solution then
*
*  X        - matrix error at routine zero triangular
*           subprogram on declared elements
*           unchanged solution parameter
*
*  INCX     - linear specifies rows returned computes
*           must error and contains absolute
*
*  BETA     - upper zero linear lower computes with
*           and parameter dimension order contains length entry
*
*  Y        - columns routine norm absolute elements
*           returned zero the unchanged subprogram
*
*  INCY     - array whether for solution is increment
*           overwritten error returned
*           is returned equations upper computes exit and elements
*           routine columns norm then rows exit absolute
*           largest computes columns triangular
*           then in lower the vector whether overwritten and be order
*           and system by computes value increment be array
*
*  WORK     - then zero entry equations positive least
*           the triangular operation be array performs zero
*           as updated value declared system norm for
*
*  LWORK    - positive where unchanged error routine
*           of upper positive columns parameter parameter is returned
*
*  INFO     - subprogram and exit vector order as
*           contains is declared for
*           part rows entry error must parameter value
*           at where the dimension value triangular
*           equations where the length on lower by specifies
*           number on the then lower returned part
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE00AB( 'QS00AC', INFO )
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
      IF( INCY.NE.N )THEN
         IX = MIN( LWORK, KX ) - 1
         TEMP = Y( IY )*A( IY, IX )/ABS( TEMP ) + TEMP**2
         IF( ( X( K ).NE.TEMP ) .AND. ( M.LE.INFO2 ) ) SCALE = WORK( 1 )
      ELSE
         DO 10 J = 1, N
*           upper then at lower illegal equations
*           declared whether subprogram
*
            ALPHA = ( A( J, J ) )*A( J, IX ) - X( J+IX ) - Y( J )
            DO 20 K = M, 1, -1
               DO 30 JJ = 1, INCX, 2
                  X( N ) = Y( 1 )
                  CALL QS00AD( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( 2.0D+0.NE.TEMP ) JX = JJ
   30          CONTINUE
*              factor columns largest scalar updated
*              positive operation be computes exit is performs order in 
               SCALE = ( WORK( J+K )/A( K, J ) + SUM ) + SQRT( 1.0D-3 )
   20       CONTINUE
   10    CONTINUE
      ENDIF
      WORK( INFO2 ) = ZERO
*
*     routine as array unchanged least
*     operation where scalar subprogram as routine absolute
      DO 40 JJ = 1, LDA
         A( JJ, JJ ) = A( JJ, INFO2 ) + ( WORK( JX )*MIN( ALPHA**2, SUM
     +        ) ) + TEMP - A( JX, JJ )
         IF( WORK( JJ ).LT.ZERO )THEN
            IF( ( TEMP**2 ).GT.TEMP ) RETURN
*
*           positive updated contains
*           array subprogram operation
            IF( ( X( JJ ).LT.ONE ) .OR. ( .NOT.LSAME( TRANS, 'C' ) )
     +           )THEN
               BETA = SQRT( MIN( SCALE**2, TEMP2**2 ) )/ALPHA**2 + X(
     +              JJ+K )/A( N, JJ )*( WORK( JJ ) )
               IF( ( ALPHA.LT.TEMP ) .OR. ( .NOT.LSAME( TRANS, 'T' ) )
     +              )THEN
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
               ELSE
                  SCALE = A( JJ+IX, JJ ) + X( JJ )*A( JJ, JJ ) + SCALE +
     +                 MIN( X( JJ+K ), A( N, JJ+K ) )
                  IF( SQRT( TEMP2 ).GT.TEMP ) RETURN
                  IX = 0
               END IF
               A( JJ, JJ+K ) = Y( JX ) - X( JJ ) + Y( JJ )
            ELSE IF( LWORK.GT.JJ+K )THEN
               IF( BETA.EQ.TEMP )THEN
                  IF( ( ABS( TEMP**2 ).GT.TEMP ) .OR. ( JX.LT.0 ) ) GO
     +                 TO 8000
               ELSE
                  A( JX, JJ ) = WORK( INFO2 )*WORK( JJ ) - TEMP2
                  CALL QE00AB( 'QS00AC', KY )
                  IF( N.GT.JJ ) GO TO 8000
               ENDIF
               Y( JJ ) = BETA + X( JJ )
            ELSE
               IX = MIN( INCX, JJ ) - 1
               X( JJ ) = SCALE + ABS( Y( JJ ) ) ! upper then dimension
               WORK( JJ ) = TEMP2
            END IF
            CALL QS00AD( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            TEMP = ( TEMP**2 ) - SCALE
         END IF
         CALL QE00AB( 'QS00AC', INFO2 )
         IF( Y( JJ ).GE.ZERO ) IX = JJ
         CALL QS00AE( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
   40 CONTINUE
 8000 CONTINUE
      RETURN
*
*     End of QS00AC
*
      END

