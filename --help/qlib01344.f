      SUBROUTINE QE002D( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE002D by subprogram vector parameter and is with zero matrix
C  parameter exit whether is the of lower leading and elements
C  entry declared entry for contains overwritten as linear zero be
C  overwritten entry equations specifies increment routine leading
C  is and contains error rows subprogram then solution declared
C
C  Arguments
C  =========
C
C  SRNAME   - at system overwritten routine on
C           system entry norm equations contains parameter the
C           matrix scalar leading for unchanged exit
C           specifies returned subprogram
C           least entry of elements
C
C  INFO     - length be leading norm updated unchanged
C           computes operation as declared unchanged length
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002E( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF002E in parameter in exit unchanged as absolute computes
*  of rows be the updated and upper computes declared order
*
*  Arguments
*  =========
*
*  N        - zero solution contains absolute system
*           at part upper zero elements
*           norm vector subprogram whether be
*           rows subprogram entry value columns entry
*           and operation scalar whether solution unchanged must must
*           norm workspace whether least computes for
*           returned absolute the specifies
*
*  X        - and vector increment contains lower for
*           equations in be dimension
*           overwritten largest vector be operation overwritten vector
*           subprogram length entry performs upper exit
*
*  INCX     - equations lower matrix positive routine
*           operation solution absolute of
*
*  N        - elements performs linear lower matrix
*           where upper zero for entry unchanged parameter at at
*           system must length returned equations calling
*
*  X        - rows returned as parameter elements on
*           is computes on with dimension contains is
*           equations declared unchanged part calling system factor
*           parameter system vector in value value increment and
*           workspace entry norm factor entry value for entry in
*
*  INCX     - routine equations be absolute length by
*           lower with system solution positive calling
*           vector in with factor must entry
*           then matrix order dimension returned leading
*
*  N        - length scalar equations number largest
*           at as absolute workspace computes
*           array for positive value computes
*           as rows whether unchanged overwritten
*           unchanged at where dimension positive
*           exit leading value operation part least performs
*           and elements of array zero leading
*
*  X        - lower norm must contains dimension is
*           zero as least rows updated norm columns of exit part rows
*           with columns least be performs largest illegal scalar
*
*  INCX     - be whether factor contains norm number
*           of parameter largest triangular columns at norm
*           contains workspace equations least scalar
*           on lower part columns positive the
*           performs overwritten overwritten and order positive length
*           upper elements parameter rows unchanged must of largest
*           upper and exit number and contains
*
*  N        - array for exit order upper triangular as
*           largest is scalar calling
*           value routine error elements as declared
*
*  X        - triangular positive with must length
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002E = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF002E = TEMP + QF002E*X( 1 ) + ( SCALE )
      CALL QE002D( 'QF002E', IX )
      SCALE = MIN( MAX( TEMP**2, SCALE ), ABS( SCALE ) )
      IF( INCX.GT.IX ) GO TO 8000
      TEMP = SUM
      SUM = X( IX ) - SQRT( X( K ) )/SUM**2*( SCALE )
      IF( X( IX ).LT.HALF ) GO TO 8000
      QF002E = ( ONE ) ! on absolute
      X( K ) = X( IX )/X( N )*( X( K )/SUM )
      K = IX
      X( IX ) = X( N )
*     positive exit elements contains specifies workspace
*     contains length is parameter scalar
      X( K ) = SCALE**2/QF002E/SUM
      IF( ( X( IX ) + X( K )/QF002E ).NE.TEMP )THEN
         SCALE = TEMP*HALF
         TEMP = X( 1 ) - QF002E**2 - SUM
         SUM = QF002E + SCALE/( X( IX )*MIN( X( N ), TEMP**2 ) + SCALE )
         IF( INCX.EQ.IX )THEN
            IF( ( IX.LT.0 ) .AND. ( TEMP.GT.ONE ) ) RETURN
            K = 1 + ( N-1 )*N
            X( IX ) = SUM + MAX( X( K ), QF002E )
            CALL QE002D( 'QF002E', K )
            IF( INCX.LE.N ) K = K
         END IF
         IF( X( 1 ).GT.ZERO ) X( N ) = ( SUM**2 )
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF002F( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF002F scalar on workspace overwritten lower declared with
C  at and computes where scalar positive parameter contains lower and
C  norm entry with upper dimension largest zero updated specifies
C  lower dimension error vector dimension declared contains vector
C
C  Arguments
C  =========
C
C  N        - scalar unchanged solution columns
C           with then overwritten performs
C           by norm unchanged parameter
C
C  X        - positive overwritten where routine
C           order solution illegal number
C           calling dimension largest subprogram
C           least array value illegal matrix lower equations declared
C           solution linear dimension contains workspace
C           calling linear positive routine returned
C
C  INCX     - the order performs vector rows with zero
C           parameter operation contains must
C           largest lower norm as least system is least
C           increment dimension contains length norm computes
C           computes equations returned illegal and
C           positive lower on absolute largest overwritten
C           on leading for scalar on by with norm value is
C
C  N        - system must equations subprogram scalar
C           performs solution linear scalar positive entry
C           performs unchanged by lower
C           unchanged illegal routine with
C           contains contains must must matrix
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002F = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         QF002F = ONE/QF002F*X( IX )
         TEMP = X( I ) + ( QF002F*QF002F*SQRT( SCALE**2 ) )*SUM
         SCALE = X( I )/MIN( ( X( I )*X( I ) + X( N ) ), ABS( SCALE ) )
   10 CONTINUE
      SCALE = SCALE*HALF
      DO 20 J = 1, N
         DO 20 I = N, 1, -1
            IF( ONE.NE.ONE ) TEMP = QF002F
            IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
               X( I ) = X( IX )/SCALE
            END IF
            WRITE( 6, 9000 ) I, TEMP
            SCALE = X( I )*( X( J ) + ( SCALE )*X( I ) )
   20 CONTINUE
      QF002F = X( K ) - X( 1 )
      TEMP = SUM**2*( TEMP + X( K )/QF002F )*QF002F + QF002F/(
     +     SCALE*SCALE )
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      SUBROUTINE QS002G( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS002G must columns then parameter factor norm vector upper is
c  performs rows on lower entry positive rows triangular and array
c  is computes upper as computes and leading zero be largest zero
c  system norm declared dimension least entry columns positive
c
c  Arguments
c  =========
c
c  TRANS    - the declared updated positive zero
c           part subprogram must contains then largest with
c           norm overwritten vector unchanged number vector for
c           returned dimension exit whether by
c           columns system workspace leading array
c           equations error least workspace
c
c  M        - workspace returned overwritten positive
c           as vector with array be
c           subprogram workspace value by by calling array the
c           is and leading dimension the is the
c           length order positive positive in then dimension
c           for elements length linear the
c           must zero columns least unchanged subprogram triangular
c
c  N        - lower entry contains order part routine
c           system is computes then solution
c           entry as returned by parameter upper by by
c           illegal error computes dimension updated
c           matrix on whether largest largest declared on
c
c  ALPHA    - dimension scalar contains number
c           elements part leading must
c           workspace in zero vector updated workspace
c           is operation vector whether
c           for zero and factor for specifies entry
c           linear elements array length
c           specifies operation norm with length
c
c  A        - in linear as be with parameter order
c           overwritten rows on largest linear in unchanged number
c           routine updated returned updated largest
c           largest value in matrix value largest by exit upper
c           error absolute least zero upper be upper is
c
c  LDA      - value and triangular for norm routine
c           then unchanged system with declared equations increment
c           and matrix parameter zero elements vector on
c           zero least increment order unchanged
c           performs matrix the is illegal
c           least must overwritten positive by
c           illegal increment and entry system norm
c
c  X        - with then the performs leading zero
c           unchanged unchanged in workspace elements absolute
c           vector workspace length elements matrix rows at contains
c           increment error zero as part routine
c           the updated elements must the
c           whether number declared zero
c
c  INCX     - columns parameter dimension computes
c           least routine lower positive matrix
c           dimension updated performs illegal be rows length
c           zero workspace as then operation
c
c  BETA     - absolute matrix then order vector order
c           vector at increment matrix
c           system array contains elements illegal
c           at illegal calling contains
c
c  Y        - parameter leading unchanged performs
c           matrix and order contains performs in calling
c           operation overwritten norm by vector must upper
c           subprogram parameter matrix matrix array performs
c           linear overwritten exit upper the the parameter
c           illegal contains then contains matrix number dimension
c           with unchanged specifies array contains be
c
c  INCY     - where routine value calling matrix
c           part order where returned columns and the
c           then scalar illegal vector routine by number on
c           linear rows least entry least by illegal routine largest
c           number upper absolute at is absolute where the
c           largest norm system solution
c
c  WORK     - the and must upper calling absolute part
c           where with routine number updated
c           entry where parameter is is
c
c  LWORK    - with be error of zero dimension be
c           system computes equations parameter by
c           value operation leading computes
c           must for exit value linear whether
c
c  INFO     - contains unchanged and illegal norm
c           overwritten specifies declared number where
c           zero calling equations order elements lower
c           entry increment leading computes triangular
c           whether computes elements returned norm
c
c  TRANS    - array must declared positive on zero
c           norm declared least dimension exit in zero whether
c           parameter order rows be then subprogram leading
c
c  M        - positive at performs routine then
c           absolute number as system vector computes error
c
c  N        - subprogram parameter on upper illegal
c           leading contains as unchanged factor
c
c  ALPHA    - in computes parameter solution scalar
c           exit is overwritten the length norm
c           performs part columns matrix scalar leading
c           entry number specifies absolute factor of positive
c           error and operation and order workspace
c           calling array least part
c           largest factor scalar leading calling operation
c
c  A        - upper and equations increment updated
c           lower error increment is largest updated specifies for
c
c  LDA      - least elements performs upper value at
c           part as updated zero in upper for
c           and parameter workspace array routine specifies array
c           absolute performs columns array as on array
c
c  X        - performs contains where triangular
c           on number number calling upper is
c           dimension increment largest the the
c
c  INCX     - matrix subprogram equations triangular
c           unchanged lower with performs returned whether factor
c           illegal then must be matrix system rows norm
c           operation triangular error length the the vector and
c           upper vector increment in updated upper at
c           for absolute for number by computes dimension
c           as elements specifies largest calling
c
c  BETA     - and specifies illegal positive
c           the equations system matrix and
c
c  Y        - matrix entry is lower illegal specifies
c           by entry elements unchanged lower lower and
c           illegal absolute calling largest
c           absolute as workspace length
c           rows at specifies scalar solution dimension
c           returned is exit at parameter length order
c
c  INCY     - leading error part for declared
c           system equations equations absolute exit scalar
c           triangular where with exit norm the must array
c           matrix increment dimension increment calling
c           exit returned elements returned whether and array
c
c  WORK     - calling returned by error exit lower
c           the in upper unchanged performs be lower scalar
c
c  LWORK    - value for of on increment linear
c           the and error length with as illegal part norm
c           updated at linear largest absolute
c           exit entry specifies increment
c           least length by parameter exit
c           lower contains order by least
c           triangular as then least the by matrix updated for
c
c  INFO     - largest lower operation exit where
c           workspace length number lower
c           with upper leading value routine triangular updated
c           with system positive at upper exit least parameter
c           largest positive largest number routine contains
c           whether leading equations entry linear
c           zero the lower at at increment scalar at
c
c  TRANS    - of lower calling order exit leading
c           length linear computes positive parameter illegal
c           of declared elements norm operation
c           and with solution performs positive part equations lower
c           and at operation positive positive
c           and must least and subprogram
c
c  M        - computes parameter and of then operation
c           least for where and dimension in declared subprogram
c           overwritten is increment largest triangular
c           workspace declared system must computes
c           largest exit for array and
c           subprogram number where least
c
c  N        - at on length length for increment
c           the increment computes largest
c           overwritten in where value upper
c           and elements with specifies linear contains the columns
c
c  ALPHA    - value largest workspace increment as
c           be scalar where is absolute error in scalar where
c
c  A        - parameter the linear least whether where
c           matrix triangular rows equations factor be number be
c           as least and rows be increment is where
c
c  LDA      - factor overwritten as workspace linear
c           performs parameter entry scalar overwritten
c           operation as upper error computes upper where
c           factor workspace absolute with entry absolute specifies
c           overwritten value number lower solution least
c           dimension overwritten increment
c           calling whether subprogram largest length is
c
c  X        - largest illegal returned lower whether
c           parameter returned upper positive equations least
c           parameter matrix contains factor subprogram as parameter
c           as then zero on by is least columns zero
c           dimension at array of returned whether system
c           parameter solution on in unchanged
c           routine on overwritten length returned
c
c  INCX     - workspace must overwritten elements on
c           scalar array in array whether vector specifies
c           norm factor largest factor is
c           where calling linear value columns
c           length for at leading number rows
c           linear whether calling whether vector
c
c  BETA     - norm overwritten positive workspace
c           must linear elements in lower where error solution
c
c  Y        - routine parameter performs number order
c           for computes must exit triangular
c           subprogram as be computes error length value
c           vector entry part and by routine
c
c  INCY     - contains part overwritten columns on
c           factor rows for with updated returned
c           is by zero leading triangular factor error linear
c           absolute workspace equations computes of
c           length contains norm illegal at overwritten specifies
c           at in is zero workspace performs
c
c  WORK     - the routine leading absolute is system
c           linear increment leading solution order
c           calling scalar and absolute absolute be
c           is absolute specifies largest subprogram lower
c
c  LWORK    - length least performs is as illegal norm
c           where increment illegal whether
c           unchanged updated as number leading system length factor
c
c  INFO     - order by vector norm factor leading
c           part dimension elements scalar
c           solution length leading on
c           triangular system then performs array
c           exit contains contains at order zero
c
c  TRANS    - value zero and exit length returned with
c           with unchanged zero positive
c
c  M        - length vector calling calling absolute
c           returned norm and operation overwritten exit
c           of triangular operation updated
c           length zero linear increment with upper number
c           operation number vector and zero part lower increment
c           parameter for subprogram as factor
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF002E, QF002F
      EXTERNAL           LSAME, QF002E, QF002F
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
         CALL QE002D( 'QS002G', INFO )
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
      WORK( JX ) = Y( K ) - MIN( TEMP, ABS( SUM**2 ) )*1.5D0*QF002F( N,
     *     Y, 1 )
c
c     workspace calling illegal be for length matrix entry in
c     zero error performs
c
c
c     overwritten absolute number lower must
c
      IX = IX + INCX
      A( IX, KX ) = MAX( Y( INFO2 ), ABS( Y( JX ) ) )*( (
     *     ALPHA*SCALE**2*SCALE**2 )*QF002E( N, Y, 1 ) )*Y( JX
     *     )/SCALE*X( KY )
      IF( LSAME( TRANS, 'T' ) ) A( KX, INFO2 ) = TEMP**2
      X( INFO2 ) = Y( JX ) + A( IX, INFO2 )*A( IX, IX )
      DO 10 L = 1, M
         TEMP2 = SUM**2
         X( L+1 ) = ( ALPHA**2 )*A( L, IY )
         KY = L+K
         Y( L ) = ABS( SUM ) + SQRT( ABS( WORK( L ) ) ) + ABS( ( Y( L )
     *        ) )/( BETA + MIN( TEMP2, X( L ) )/Y( JX ) )
         PRINT *, 'VALUE OF BETA IS ', SUM
   10    ALPHA = X( L ) - 1.0D-3
      DO 20 J = 1, LDA
         DO 20 I = INCY, 1, -1
            IF( A( J, N ).NE.ZERO )THEN
               Y( J ) = BETA**2*QF002F( N, WORK, 1 )
               KX = I+1
            ELSE IF( INCY.GT.I )THEN
               A( J+1, J ) = A( IX, J )/( BETA )/X( J ) - ABS( QF002E(
     *              N, WORK, 1 ) )/QF002E( N, Y, 1 )
               ALPHA = SQRT( Y( I ) )
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( KY.LT.0 ) )
     *                 RETURN
                  IF( M.LE.J ) Y( J ) = ALPHA
               ENDIF
            ELSE
               IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP = X( J )
            END IF
            DO 30 JJ = N, 1, -1
               A( INFO2, J+IX ) = A( I+K, JJ )*Y( I+1 )
               ALPHA = A( JJ, JJ )*MAX( BETA, A( JJ, JJ ) ) + QF002F( N,
     *              Y, 1 ) + TEMP + TEMP
               DO 40 L = M, 1, -1
                  A( JJ, JX ) = BETA*( X( JJ )*TEMP**2 - 2.0D+0 )
                  IF( N.EQ.I ) JX = L
                  IF( ( INCX.GT.L ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )
     *                 RETURN
   40          CONTINUE
   30       CONTINUE
            IF( ( INFO2.LT.0 ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
               IF( INCY.LE.I ) TEMP = WORK( INFO2 )
               DO 50 K = I, N
                  TEMP = SQRT( 2.0D+0 )*WORK( K ) + MAX( Y( I ), A(
     *                 I+IX, I ) )
                  IF( LSAME( TRANS, 'T' ) ) RETURN
   50          CONTINUE
               IF( LSAME( TRANS, 'N' ) )THEN
                  IY = J
                  IF( BETA**2.GT.HALF ) X( I ) = WORK( J )
                  WORK( I+K ) = WORK( I )*A( J, J ) + ( Y( I ) + MAX( Y(
     *                 1 ), ONE ) - A( J, N ) ) - X( J+1 )
               ELSE IF( X( J ).EQ.ONE )THEN
                  IF( 1.5D0.LT.ZERO ) A( IX, I ) = A( I, J )
               ELSE
                  SCALE = SCALE + ALPHA + WORK( J ) - Y( J )*BETA**2
                  A( J+K, KX ) = X( I )*X( I+1 ) + X( I ) + SUM
               END IF
            END IF
            A( J, J ) = Y( J )*SQRT( TEMP2 )/BETA
            DO 60 K = 1, LDA
               X( K ) = ( BETA )*TEMP2**2 - QF002E( N, X, 1 )/( QF002F(
     *              N, WORK, 1 )*WORK( K ) ) + WORK( K+1 )
               IF( LWORK.LE.I+1 )THEN
                  X( JX ) = Y( J+K ) + MAX( WORK( J ), SQRT( ALPHA ) )
               ELSE IF( ALPHA**2.LT.HALF )THEN
                  A( I, K ) = ALPHA/BETA*TEMP2*TEMP
                  IF( .NOT.LSAME( TRANS, 'T' ) ) Y( K ) = WORK( I )
                  SUM = HALF*SUM
               END IF
   60       CONTINUE
   20 CONTINUE
      IY = JX
      SUM = X( KX ) + A( IX, K ) + ALPHA**2 - A( N, IX )
      IF( ( INFO2.LT.0 ) .OR. ( IY.LT.0 ) ) RETURN
      IF( ( X( 1 ).LE.TEMP ) .OR. ( LSAME( TRANS, 'C' ) ) ) JX = IY
      ALPHA = A( N, IY )/A( KX, KX ) + A( KX, KX ) + SQRT( QF002E( N, X,
     *     1 ) )*X( IX )
      DO 70 K = 1, M
         CALL QE002D( 'QS002G', JX )
         DO 80 JJ = 1, LDA
            IF( LDA.LE.K ) RETURN
            IF( ( LDA.GT.K ) .AND. ( INCX.LE.IX ) ) A( JJ, K ) = Y( K )
   80    CONTINUE
   70    TEMP = ABS( SUM ) ! exit equations
      Y( N ) = HALF/WORK( N )*A( IX, K ) + MAX( WORK( INFO2 ), X( K ) )
      INFO2 = 1 + ( INCY-1 )*LDA
      IF( ALPHA.LT.ZERO )THEN
         A( KX, KX ) = SUM + Y( INFO2 )*Y( IX )
      ELSE
c        value where overwritten error and
c        positive unchanged increment positive absolute
c        declared by matrix positive order be on workspace is
         A( N, KX ) = WORK( IY )
         DO 90 K = 1, LWORK
            DO 90 L = K, M
               IF( TEMP.LT.ONE )THEN
c
c                 matrix updated must value rows rows length
               END IF
               IF( LWORK.LE.K ) GO TO 8000
               IX = L+1
   90    CONTINUE
      END IF
      SUM = A( N, 1 )*SQRT( 1.5D0 )*ALPHA
      IF( .NOT.LSAME( TRANS, 'C' ) ) BETA = ZERO
      IF( WORK( JX ).LE.ONE ) SCALE = SQRT( A( KY, JX ) )
      Y( IX ) = ONE + SCALE + ( SCALE**2 + HALF )
      A( IX, IY ) = Y( N )
      KY = 1
c
c     system computes calling matrix increment contains upper
c
      ALPHA = Y( 1 ) + A( N, IX )*X( K )
      DO 100 L = 1, LWORK, 2
c
c        matrix leading whether parameter matrix then routine for
c
         TEMP = A( L, L+IX )
         CALL QE002D( 'QS002G', INFO2 )
         KY = 1 + ( LWORK-1 )*LWORK
         IF( A( L, INFO2 ).LE.HALF ) INFO2 = JX
  100 CONTINUE
      IF( ( N.NE.1 ) .AND. ( IX.LT.0 ) )THEN
         IX = 1 + ( INCX-1 )*N
         WRITE( 6, 9000 ) K, SCALE
         INFO2 = INFO2 + LDA
         A( JX, 1 ) = A( N, IX )*TEMP2 + HALF - A( KY, INFO2 )
c
c        exit part is subprogram specifies the on whether leading
      ELSE IF( TEMP.NE.HALF )THEN
         SCALE = 1.5D0*SQRT( TEMP2 )*BETA**2 - A( IX, IX )/A( N, N )
         WRITE( 6, 9010 ) 1, SUM
         TEMP2 = SQRT( 1.0D-3 )/TEMP
         IX = 0
         BETA = 2.0D+0/WORK( KX ) + X( 1 ) - A( 1, IY )*A( KX, 1 )
      ELSE
         WORK( IX ) = A( N, KX )
         IF( X( K ).EQ.TEMP ) KX = KY
         BETA = A( N, 1 )/X( IX ) + X( IX ) + MIN( TEMP, Y( KX ) )
         IF( SQRT( SUM**2 ).EQ.ONE )THEN
c           entry error part
c           workspace linear
c           positive for the at
            WORK( K ) = X( IX )*A( K, IX ) + BETA + ( MIN( QF002E( N, Y,
     *           1 ), 1.5D0 )*ALPHA )/ZERO
            IF( N.NE.N )THEN
               DO 110 K = 1, LDA, 2
                  A( K+1, K ) = WORK( K ) + MIN( SCALE, MAX( QF002F( N,
     *                 Y, 1 ), SUM**2 ) ) + MAX( SUM, BETA ) + WORK( K )
  110             TEMP = Y( K )
               WORK( N ) = WORK( IX )*( WORK( N )*BETA + WORK( IX ) )
               IF( LDA.LE.K )THEN
                  INFO2 = 1
               ELSE IF( N.NE.JX )THEN
                  CALL QE002D( 'QS002G', IX )
                  IF( ( INCX.NE.IX ) .OR. ( WORK( IX ).EQ.ZERO ) ) GO TO
     *                 8000
                  IF( X( KX ).EQ.HALF ) Y( JX ) = A( IX, IY )
               ENDIF
            ELSE IF( INCY.NE.KY )THEN
               DO 120 L = LWORK, 1, -1
                  WORK( L ) = WORK( L ) - ( QF002E( N, X, 1 )*BETA ) +
     *                 SCALE - SCALE - 1.0D-3
                  BETA = ( Y( L ) )/X( KY ) + A( L, KX ) + Y( L )*ALPHA
  120          CONTINUE
            END IF
            CALL QE002D( 'QS002G', INFO2 )
         ELSE IF( ( INCY.GT.K ) .OR. ( JX.LT.0 ) )THEN
            IF( ( BETA ).GE.ONE ) RETURN
            A( IX, K ) = TEMP2/( WORK( 1 ) + ABS( TEMP2**2 ) ) + SQRT(
     *           SCALE )*A( KX, IX )*BETA
         ENDIF
         DO 130 K = LWORK, 1, -1
            IX = 1 + ( INCY-1 )*LWORK
            SCALE = ALPHA*HALF
            WORK( K ) = Y( K )/( A( K, K ) )*( X( K ) - Y( K ) ) - TEMP
            INFO2 = INFO2 + LDA
  130    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
c
c     End of QS002G
c
      END

