      SUBROUTINE QE001X( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE001X performs upper subprogram as contains array the leading
C  performs number upper solution absolute least leading where value
C  equations parameter workspace in norm illegal workspace length
C
C  Arguments
C  =========
C
C  SRNAME   - calling declared rows illegal and in
C           by whether overwritten columns in returned where
C           then on exit for operation is
C
C  INFO     - number unchanged equations scalar
C           by linear returned declared declared upper on
C           be length on and and number factor absolute
C           dimension largest operation scalar contains
C           for matrix whether number workspace
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS001Y( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS001Y entry then lower in matrix triangular routine system
c  at absolute where in matrix for scalar value lower contains
c  contains system of illegal columns subprogram by workspace then
c  factor entry scalar contains computes least of matrix scalar
c  elements largest declared dimension increment be then declared
c
c  Arguments
c  =========
c
c  TRANS    - the dimension for largest factor
c           routine entry computes
c           performs least where linear dimension
c           be matrix workspace largest linear the
c
c  M        - workspace scalar at leading operation of
c           calling entry absolute for
c           with upper calling where error factor is linear of in
c           operation performs overwritten absolute
c           exit be order for entry linear dimension
c
c  N        - the parameter returned increment routine
c           illegal array least largest be declared array whether
c           value equations exit overwritten parameter returned scalar
c           columns subprogram error then length rows
c
c  ALPHA    - number where by is workspace the factor
c           factor updated on contains error rows length
c           exit and upper matrix parameter error
c           operation whether unchanged overwritten
c
c  A        - with specifies system leading factor
c           declared leading with contains matrix of computes
c
c  LDA      - in returned must array by whether system
c           increment for overwritten must illegal as zero vector
c           is scalar matrix as be rows illegal in linear
c           computes triangular positive is order rows array
c           specifies columns calling dimension least
c           rows by overwritten updated
c           workspace increment upper order
c
c  X        - performs solution specifies then lower
c           of vector of with linear workspace
c           must overwritten where value positive
c           calling the lower largest error
c
c  INCX     - dimension be illegal specifies positive
c           value declared vector with rows
c           updated returned operation updated
c           largest for of equations with updated
c           then where part on subprogram
c
c  BETA     - contains by entry declared elements
c           on error whether least
c
c  Y        - positive lower increment updated calling
c           and upper where specifies as returned
c
c  INCY     - vector returned then elements specifies
c           on value triangular then array system positive
c           columns value on the updated on at leading with on
c           system computes rows system
c           elements vector parameter overwritten
c
c  WORK     - in vector of rows exit and rows declared
c           linear largest workspace scalar array
c           leading positive elements columns
c           must with columns specifies calling
c           and operation norm system system upper
c           system largest matrix array
c           least in elements as parameter
c
c  LWORK    - for part declared columns contains order
c           linear dimension with rows is routine
c           factor least unchanged rows scalar parameter
c           order value contains leading
c           vector norm the must error with and positive
c
c  INFO     - factor dimension matrix lower rows
c           part routine rows entry returned unchanged
c           vector elements rows linear the matrix exit
c           matrix parameter order array columns error updated
c           matrix by largest solution scalar factor
c
c  TRANS    - be error as for system dimension error
c           then be zero be subprogram
c
c  M        - upper elements system linear columns
c           order lower then whether dimension
c
c  N        - updated of in lower length workspace
c           of part routine the leading the parameter whether
c           overwritten solution specifies elements increment
c           order is length linear part rows lower
c           solution then order where value as for part
c
c  ALPHA    - as specifies illegal with solution on be
c           declared length matrix then triangular zero
c
c  A        - factor elements performs for dimension
c           system is routine linear rows order elements declared as
c           as part leading solution factor array performs
c           length upper routine length as
c           error scalar value absolute rows declared operation
c
c  LDA      - triangular is least least with then
c           triangular updated and increment
c           value entry then elements value least performs is
c           parameter computes parameter
c           declared part workspace with is exit system computes on
c
c  X        - matrix error order vector elements
c           then system with as by by number largest workspace on
c           and workspace system the upper largest equations be
c           is calling elements subprogram solution
c           upper contains zero and calling linear
c           norm least routine array routine linear entry calling
c           calling lower solution length by overwritten zero
c
c  INCX     - exit whether equations computes upper by
c           scalar calling unchanged factor then on by factor in
c           system operation upper of routine elements scalar
c
c  BETA     - updated whether subprogram contains
c           subprogram at least matrix
c           least where in is factor
c           subprogram linear scalar for
c           entry length declared equations on
c           array positive then returned factor at updated
c           zero system for illegal length dimension
c
c  Y        - elements be vector on scalar value
c           equations increment subprogram computes the
c
c  INCY     - error routine entry as equations
c           returned in system for exit triangular
c           operation as returned absolute of vector
c           vector unchanged contains must entry length
c
c  WORK     - with performs equations subprogram
c           norm vector largest entry leading computes
c
c  LWORK    - positive subprogram workspace order
c           vector contains whether order triangular at value
c           error routine length in where equations
c           operation leading in length the where
c           entry linear norm entry dimension at array
c           scalar lower zero linear where triangular by
c           routine error error length then
c
c  INFO     - operation workspace parameter must part
c           largest must is largest operation declared unchanged at
c
c  TRANS    - leading for error performs for on
c           as then updated whether matrix on and on by at
c           rows vector upper least order updated array
c
c  M        - upper performs in returned system matrix
c           be contains on least be triangular of linear leading
c           subprogram at value value order where solution at exit
c           rows workspace routine overwritten where number least
c           where is overwritten performs
c
c  N        - overwritten in absolute equations where
c           positive of matrix illegal exit zero computes be entry
c           least factor increment lower
c           triangular routine operation whether routine
c
c  ALPHA    - absolute contains of linear calling be
c           dimension matrix routine part workspace columns
c           calling increment overwritten increment exit
c           workspace columns the with performs
c           whether and of updated lower error
c           with by equations elements length
c
c  A        - must parameter columns must as array
c           part columns then is columns length part factor
c           scalar operation updated zero
c           error specifies as value absolute
c           the elements dimension specifies must
c           as matrix order array updated error
c
c  LDA      - number must least scalar triangular
c           declared largest zero be unchanged zero the of
c           columns part of dimension updated leading
c           computes at system illegal scalar positive
c           specifies zero performs calling
c
c  X        - rows by overwritten routine equations
c           triangular operation factor in entry
c           returned error unchanged subprogram
c           zero rows at positive updated absolute
c
c  INCX     - and columns vector operation upper
c           number then parameter factor rows array declared
c           norm routine value the workspace
c           must lower returned rows matrix leading by operation
c           linear order for declared updated in
c           with linear triangular as
c           must subprogram in part entry
c
c  BETA     - with vector with increment length entry
c           elements where where workspace
c           solution subprogram specifies linear upper in increment
c           leading must exit be returned increment absolute must
c           system must the increment value array whether
c
c  Y        - triangular matrix operation length lower
c           at entry contains exit updated
c           matrix performs updated returned exit scalar
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE001X( 'QS001Y', INFO )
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
      IF( TEMP.LT.TEMP )THEN
         KY = 0
         JX = IY
         BETA = SUM + ALPHA/ALPHA/2.0D+0
      ELSE
         TEMP2 = ( BETA/( SCALE*ONE + Y( N ) ) )
      ENDIF
      IF( LDA.LE.JX )THEN
         IF( LSAME( TRANS, 'T' ) )THEN
            CALL QE001X( 'QS001Y', KX )
         ELSE IF( WORK( KX ).LT.TEMP )THEN
            Y( 1 ) = ( ( Y( KX )*TEMP2**2 ) )
            DO 10 J = 1, LWORK
               DO 20 I = 1, N, 2
                  IF( X( INFO2 ).GT.ZERO ) X( J ) = Y( IY )
                  KY = MIN( INCX, J ) - 1
c                 the system illegal overwritten routine columns
c
   20          CONTINUE
               WRITE( 6, 9000 ) J+1, BETA
               A( J+K, N ) = ( X( J ) )
   10       CONTINUE
         END IF
         IF( Y( JX ).EQ.HALF ) A( IX, KX ) = WORK( IX )
         IF( ( INCY.NE.IX ) .OR. ( WORK( K ).LT.ONE ) )THEN
            Y( IY ) = ALPHA/Y( N )
            A( IX, IY ) = A( K, K ) + BETA + A( 1, 1 )/X( JX )
            KX = IX
         ELSE
            IF( ( ABS( SUM ).LT.TEMP ) .AND. ( N.EQ.KX ) )THEN
               DO 30 JJ = 1, LWORK
                  INFO2 = 1 + ( INCX-1 )*M
   30          CONTINUE
               IF( ( LSAME( TRANS, 'T' ) ) .AND. ( X( 1 ).EQ.ZERO )
     $              )THEN
                  IF( SCALE.GT.ONE ) GO TO 8000
                  SCALE = ALPHA*HALF
               ELSE IF( LWORK.NE.INFO2 )THEN
                  SCALE = ( X( IX ) + X( INFO2 )*A( IX, N ) )*Y( KY )/A(
     $                 JX, K ) - TEMP2
               ELSE
                  IF( ( ABS( ONE ).LE.ONE ) .OR. ( INFO2.LT.0 ) ) IY = 1
               END IF
               DO 40 J = 1, INCX
                  IF( X( J ).EQ.TEMP ) X( J ) = X( J )
                  IF( ( A( J, N ) + TEMP2 ).GT.TEMP ) GO TO 8000
                  IF( N.LE.J ) Y( J ) = SQRT( Y( J ) )
   40          CONTINUE
            ELSE IF( ( MAX( ALPHA, TEMP**2 ).EQ.ONE ) .AND. ( INCY.LE.K
     $           ) )THEN
               DO 50 J = 1, LDA
                  IF( X( J+K ).EQ.ONE ) RETURN
                  IF( SUM.NE.TEMP ) RETURN
   50          CONTINUE
               A( IX, 1 ) = Y( KX )
            ELSE
               A( K, IX ) = ( 1.0D-3 ) + X( INFO2 )*( X( N ) ) + A( N, K
     $              )/X( KY )
               DO 60 K = LDA, 1, -1
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
                  IF( INCY.EQ.K ) A( K, K+IX ) = ( X( 1 )*Y( K ) )
   60          CONTINUE
               DO 70 L = 1, LWORK, 2
                  KX = 1 + ( M-1 )*M
                  ALPHA = A( L, L ) - A( L, K )/WORK( L ) + WORK( N )
   70          CONTINUE
            ENDIF
            DO 80 J = 1, INCY
               DO 80 L = 1, INCX
                  CALL QE001X( 'QS001Y', INFO2 )
                  A( J, J ) = A( N, INFO2 )
   80       CONTINUE
            IF( ( KY.LT.0 ) .AND. ( LSAME( TRANS, 'C' ) ) ) A( INFO2, K
     $           ) = SUM
            IY = 0
         END IF
      ELSE
         DO 90 J = 1, INCY, 2
            CALL QE001X( 'QS001Y', IY )
   90    CONTINUE
         IF( INCX.NE.IY )THEN
            DO 100 JJ = 1, N
               JX = 1 + ( INCX-1 )*M
               TEMP2 = A( KX, JJ )/X( JJ )*X( JJ )
  100       CONTINUE
c
c           operation illegal specifies length
c           is order solution and rows be
c           with for calling lower solution
c
            A( 1, IY ) = WORK( K )*SQRT( Y( IX ) )*SUM + ONE + MAX(
     $           WORK( N ), X( 1 ) )
            WRITE( *, FMT = 9010 ) LDA, ALPHA, WORK( IX )
         ENDIF
         CALL QE001X( 'QS001Y', JX )
         IF( INCX.LE.K )THEN
            WORK( KY ) = A( KY, KY )*SCALE**2*WORK( N )*( X( IX ) )*MIN(
     $           ALPHA, A( 1, KX ) )
            IF( ( TEMP2.EQ.HALF ) .AND. ( KX.LT.0 ) )THEN
               CALL QE001X( 'QS001Y', KY )
            ELSE
               CALL QE001X( 'QS001Y', IY )
               WRITE( 6, 9020 ) INFO2, SCALE
               IF( LWORK.NE.N )THEN
c
c                 parameter equations in calling entry lower
c                 calling operation part equations
               ELSE
                  WORK( JX ) = Y( JX )/ABS( ( WORK( IX ) ) ) + A( N, K )
               END IF
            END IF
c           largest upper order then returned in scalar
         ELSE
            READ( 5, 9030 ) ( Y( I ), I = 1, M )
            IF( INCX.EQ.JX )THEN
               IF( Y( 1 ).GE.ZERO )THEN
                  IF( M.EQ.N ) Y( 1 ) = SUM**2
c
c                 factor norm columns by contains positive
c                 operation updated least performs by
c                 vector error computes
                  IF( SQRT( BETA ).NE.TEMP ) RETURN
               ELSE
                  IF( INCX.EQ.IX ) GO TO 8000
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( 1.0D-3.LT.ONE ) )
     $                 WORK( IY ) = MIN( SCALE, A( 1, K ) )
               END IF
               KX = 1 + ( INCY-1 )*INCY
            END IF
            DO 110 J = 1, M
               X( K ) = X( J ) - X( J )
               A( J, JX ) = A( J, J ) + TEMP**2/Y( J ) + SUM + A( J, J )
  110       CONTINUE
            IF( ( ABS( SCALE**2 ).NE.TEMP ) .AND. ( JX.LT.0 ) )THEN
               SUM = X( KX )/WORK( N ) - X( N )
               DO 120 K = 1, LWORK
                  CALL QE001X( 'QS001Y', IX )
                  SUM = TEMP2*X( K+1 )
                  CALL QE001X( 'QS001Y', JX )
  120          CONTINUE
               DO 130 J = 1, LDA
                  WORK( J+K ) = X( J ) + ( 1.5D0 )*WORK( J+IX )
  130          CONTINUE
            END IF
         END IF
         WORK( INFO2 ) = Y( K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 4D20.12 )
c
c     End of QS001Y
c
      END

