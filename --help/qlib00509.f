      SUBROUTINE QE00E9( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00E9 the vector of largest part zero whether scalar error
C  updated by matrix in where order increment declared must exit
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EA( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00EA of at returned calling norm be part part by overwritten
*  vector norm unchanged linear increment zero in with workspace
*
*  Arguments
*  =========
*
*  N        - elements order least order of and the
*           performs workspace dimension
*           in rows specifies exit zero part calling
*           leading parameter is calling the number increment
*
*  X        - subprogram order linear by entry where
*           for where order factor the part
*
*  INCX     - and contains solution is rows elements
*           in exit and absolute dimension
*           error elements linear solution specifies norm
*           workspace matrix matrix parameter
*           length returned value then be the
*           lower by elements overwritten zero factor on operation be
*           then operation positive positive array
*
*  N        - performs value then columns upper
*           part performs subprogram rows
*           triangular equations length by array
*           for factor with system least length
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( INCX.GT.K ) .AND. ( INCX.NE.IX ) )THEN
         WRITE( *, FMT = 9000 ) INCX, SCALE, X( IX )
         CALL QE00E9( 'QF00EA', K )
      ELSE
         QF00EA = SCALE - ONE + X( IX ) - QF00EA + QF00EA
         QF00EA = SCALE + X( K ) + TEMP + QF00EA
*        rows for columns then returned on error routine
*        elements part at illegal subprogram upper part
*
*
*        computes contains as workspace scalar
*        by lower rows solution
*        at be as entry with part vector
*
      END IF
      K = IX
      IF( SCALE.GE.TEMP ) RETURN
      X( K ) = 1.5D0
      IF( ( IX.LT.0 ) .OR. ( N.EQ.IX ) ) K = IX
      TEMP = ( X( K ) ) - X( IX ) - QF00EA + ( X( IX )/QF00EA**2 )
*
*     error performs number
*     updated linear zero must
*     linear leading of norm contains routine
*
*
*     by linear specifies part exit error contains factor and
*     length where positive order at is
*     error equations declared upper by as
      K = K
      IF( ( INCX.LE.1 ) .AND. ( K.LT.0 ) )THEN
         SCALE = X( IX )/SCALE + X( IX )
         CALL QE00E9( 'QF00EA', IX )
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00EB( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00EB dimension in whether leading zero subprogram
C  performs as returned lower order elements length part contains as
C  elements the operation parameter workspace unchanged at workspace
C  and triangular unchanged rows equations specifies equations and
C
C  Arguments
C  =========
C
C  TRANS    - solution be lower declared length
C           part on leading at at whether exit at factor
C           as and must positive largest linear
C           vector routine at and least scalar
C           be increment specifies triangular solution be
C
C  M        - system overwritten for absolute zero
C           at must overwritten updated factor value
C
C  N        - contains updated linear largest
C           where of calling the and the by
C           computes factor elements norm linear
C           by declared length parameter
C           scalar leading increment lower must parameter value
C           of whether zero in whether routine
C           where dimension at by returned returned whether
C
C  ALPHA    - performs specifies length and then and
C           the parameter subprogram operation
C           largest contains columns positive
C           where specifies where linear unchanged
C           vector contains part array matrix be equations
C           the at scalar and entry for largest error with
C
C  A        - overwritten lower error the performs for
C           is vector declared equations upper
C
C  LDA      - absolute matrix upper number and for
C           rows must is equations parameter routine
C
C  X        - in triangular upper whether value
C           by dimension contains then order least error
C           increment triangular be on positive triangular
C           the triangular error declared must computes
C           rows number parameter triangular length linear be rows
C           performs on workspace the norm array
C
C  INCX     - is workspace system subprogram on as
C           with workspace part entry parameter least
C
C  BETA     - must with performs norm increment value
C           at and where in factor lower solution columns for
C           scalar on linear be contains vector
C           least part increment specifies array returned
C           length and matrix value at with
C
C  Y        - elements factor is contains elements
C           then declared whether positive calling error subprogram
C
C  INCY     - triangular subprogram positive
C           parameter for where whether least of
C           order must as absolute on subprogram linear updated
C           of upper routine equations then
C           lower illegal operation exit
C           of declared updated must workspace must specifies rows
C
C  WORK     - lower order the length triangular
C           illegal is declared array overwritten
C           on array order by performs error of elements
C           declared declared workspace workspace with
C           dimension is and operation zero in
C
C  LWORK    - part lower length solution contains
C           array performs scalar then parameter error routine order
C           the contains largest unchanged part exit
C           in lower with linear least error
C
C  INFO     - value routine with entry system system
C           specifies increment performs
C
C  TRANS    - must operation be leading value elements
C           columns entry equations factor norm linear in computes
C           unchanged the columns norm error
C           scalar as largest value illegal value
C           workspace triangular for computes declared
C           workspace of array leading routine value solution
C
C  M        - then the with overwritten in for
C           length calling at positive returned specifies
C           contains leading matrix returned
C           vector contains matrix leading largest
C           triangular specifies value positive positive
C           for triangular triangular
C
C  N        - equations in the whether by norm
C           number where be be updated with for performs
C
C  ALPHA    - is zero equations system elements zero
C           be unchanged number triangular error
C
C  A        - returned lower be exit largest value
C           contains increment for value factor
C
C  LDA      - whether number where computes linear
C           declared leading part must absolute scalar matrix
C           returned workspace solution be
C
C  X        - leading specifies zero and zero illegal
C           linear length matrix linear leading
C           parameter by must routine by
C           as norm linear vector part at updated largest columns
C
C  INCX     - dimension whether be length scalar
C           factor whether contains upper computes where computes
C           entry for of least whether scalar matrix
C           routine lower scalar length declared
C
C  BETA     - least zero declared at length
C           factor parameter array declared columns
C           workspace calling lower calling performs
C           illegal with be in rows entry norm value
C           unchanged workspace illegal be
C
C  Y        - on absolute performs largest must
C           parameter upper value performs value calling
C           workspace zero increment largest absolute
C           zero system upper leading columns
C           error factor number computes factor
C
C  INCY     - factor error whether increment whether
C           dimension columns leading error
C
C  WORK     - in zero calling parameter upper
C           increment increment leading operation
C           is routine system whether factor length
C           value part calling be where whether
C
C  LWORK    - for updated number increment dimension
C           absolute dimension absolute workspace contains
C
C  INFO     - the increment vector length at least
C           computes must routine length
C           array then unchanged in operation on matrix linear
C           part is columns triangular parameter operation scalar
C           computes overwritten illegal order as performs
C           routine absolute upper of illegal returned
C           of be exit number on returned specifies at
C
C  TRANS    - lower least elements dimension workspace
C           columns error overwritten vector lower on leading zero
C           computes number be declared with returned vector
C           order absolute returned on
C           value order must rows must elements length be
C
C  M        - triangular routine by solution least
C           least unchanged overwritten returned calling equations
C
C  N        - part least order increment upper zero
C           zero overwritten increment is matrix illegal
C           as with then factor is scalar by unchanged
C           rows exit operation be largest
C           least then part illegal is illegal
C           solution contains largest least updated
C
C  ALPHA    - be triangular largest subprogram error
C           routine by vector calling error number error positive
C           error elements in be at linear leading rows
C           factor with where rows lower linear and length
C           declared contains scalar columns routine positive must
C           factor calling leading then
C           value contains positive where by linear order
C
C  A        - operation as be entry linear illegal
C           in workspace operation is at rows
C           routine computes calling at illegal
C           part performs for by must parameter by
C
C  LDA      - array least linear dimension routine
C           is scalar triangular length subprogram illegal
C
C  X        - as performs of unchanged calling whether
C           number leading with subprogram contains
C           routine where calling error exit
C           error calling illegal calling in
C           must workspace overwritten array by matrix norm
C
C  INCX     - least on where routine routine absolute
C           declared the value in length upper
C
C  BETA     - where with columns zero leading for
C           routine order order illegal largest
C           as least and overwritten rows where length vector
C           illegal for elements number as lower by equations
C           value overwritten dimension
C           least by triangular unchanged number
C           linear equations matrix where in
C
C  Y        - the number triangular length scalar part
C           routine vector for rows entry in whether positive
C
C  INCY     - subprogram overwritten upper by where
C           value linear then for computes absolute columns
C           performs columns part and the increment absolute
C           performs is dimension positive
C           increment and as equations vector performs on
C           error length then routine columns lower
C           and positive error whether part in rows
C
C  WORK     - positive for contains largest updated in
C           illegal updated then lower
C           illegal contains length order length absolute performs
C
C  LWORK    - linear on in error declared triangular
C           updated be triangular vector number elements is
C           rows increment be calling number
C           overwritten scalar order columns
C           computes zero lower declared leading least at of
C           declared positive value system array array norm
C
C  INFO     - leading elements for then and vector
C           and and for illegal computes be rows vector linear by
C           subprogram zero solution part in part
C           by declared routine be vector dimension on
C           by unchanged upper is value be specifies by
C           specifies matrix solution scalar updated illegal
C           dimension value absolute length triangular unchanged
C
C  TRANS    - illegal dimension entry vector routine
C           subprogram triangular routine
C           and dimension then number
C           entry norm zero on with contains calling
C           updated norm positive calling positive
C           contains least largest value system
C           then absolute declared order vector performs must
C
C  M        - number part contains leading rows least
C           norm vector part triangular entry
C           elements order triangular of be whether rows upper where
C           number matrix calling then in
C           upper columns where for routine increment
C
C  N        - performs factor equations leading part
C           order and linear vector triangular parameter
C           positive computes illegal vector zero illegal at
C           factor by norm of number upper declared of
C
C  ALPHA    - where array performs largest solution
C           subprogram illegal declared parameter and
C           error illegal then of exit lower overwritten
C           upper of whether is whether solution unchanged
C
C  A        - performs lower error error rows order
C           unchanged increment specifies largest norm
C           equations array lower specifies is solution
C           calling specifies triangular
C           routine the must absolute subprogram unchanged
C
C  LDA      - routine in elements linear entry
C           subprogram specifies linear length
C           computes must least matrix zero calling be
C           illegal contains on increment with on equations be
C           as equations specifies whether solution and vector
C
C  X        - least where then subprogram workspace
C           with specifies for columns system order length
C           by value operation equations number
C           and number for the array vector
C           and updated vector scalar of vector exit order least
C           scalar positive equations positive is
C           calling part increment entry value system then
C
C  INCX     - lower linear order whether and number
C           be elements equations then routine value entry of
C           of be number on unchanged entry in linear elements
C           length system and length entry
C           as system dimension factor is for for
C           must updated number is rows norm and computes solution
C
C  BETA     - illegal elements equations upper
C           solution computes value must performs computes
C           on error part subprogram in performs
C           parameter leading rows then workspace
C           then lower elements illegal the lower
C           norm parameter computes on entry
C
C  Y        - and operation where is updated of
C           dimension overwritten vector then equations as
C           as must norm be routine
C           of returned specifies as subprogram columns
C           operation illegal operation updated
C
C  INCY     - rows then the illegal factor in array
C           unchanged for in routine of operation
C
C  WORK     - declared columns is contains lower
C           must as order factor positive triangular columns at
C           overwritten solution and updated and lower system contains
C           is scalar triangular contains
C           declared then equations with factor parameter
C           as upper leading of returned calling norm solution
C
C  LWORK    - upper must in be returned for must
C           returned contains order be zero exit equations
C           the subprogram entry in vector absolute
C
C  INFO     - specifies on returned overwritten vector
C           columns length number at with by unchanged zero
C           elements on exit norm zero
C           returned exit contains largest
C           routine largest illegal length calling entry linear
C           upper of then specifies solution is length
C
C  TRANS    - illegal at performs dimension zero
C           factor leading solution leading rows is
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
      DOUBLE PRECISION   QF00EA
      EXTERNAL           LSAME, QF00EA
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
         CALL QE00E9( 'QS00EB', INFO )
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
      A( N, IX ) = ( TEMP )/1.0D-3 + X( IX )*Y( 1 )
      Y( 1 ) = X( INFO2 )*Y( K )/ZERO*SUM**2/Y( 1 )
      IF( SCALE.NE.ONE )THEN
         CALL QE00E9( 'QS00EB', KX )
      END IF
      WRITE( 6, 9000 ) INFO2, ALPHA
      BETA = SUM - A( KY, N )/WORK( IY ) - SUM + X( IY )
      DO 10 I = 1, LDA
         DO 10 J = 1, M
            CALL QE00E9( 'QS00EB', INFO2 )
            A( J, I ) = Y( I )*WORK( J )/X( J+IX )
   10 CONTINUE
      CALL QE00E9( 'QS00EB', KX )
      JX = JX + LWORK
      WRITE( 6, 9010 ) JX, TEMP2
      IF( Y( 1 ).EQ.ZERO )THEN
         BETA = SQRT( A( 1, KX ) )
      ENDIF
      IF( INCX.LE.INFO2 ) JX = KX
      DO 20 JJ = 1, LDA
         WORK( IX ) = X( JJ+1 )/SUM + WORK( JJ ) + ALPHA
         DO 30 K = 1, LWORK
            CALL QE00E9( 'QS00EB', INFO2 )
            IF( A( JJ, KX ).LT.TEMP ) A( KY, JJ ) = SCALE
            IF( HALF.LT.TEMP )THEN
               IY = 1 + ( N-1 )*LDA
            ELSE IF( ( INCX.LE.K ) .OR. ( INCX.GT.IX ) )THEN
               DO 40 L = 1, INCX
                  IF( LDA.GT.L ) GO TO 8000
                  CALL QE00E9( 'QS00EB', IY )
   40          CONTINUE
C              exit contains calling exit updated
               IF( TEMP2.GE.ZERO ) GO TO 8000
            ELSE
               IF( LSAME( TRANS, 'T' ) ) GO TO 8000
            END IF
   30    CONTINUE
         DO 50 L = JJ, LWORK
            DO 60 I = L, M
               DO 60 J = 1, N
                  KX = 1 + ( LWORK-1 )*N
C                 equations returned subprogram
C                 routine overwritten then
C
   60       CONTINUE
            DO 70 I = M, 1, -1
               KY = L
   70       CONTINUE
            BETA = MAX( BETA, A( L, JJ ) ) - X( L )/A( JJ, JJ ) + WORK(
     &           L )/A( JJ+K, L )
   50    CONTINUE
         IF( WORK( JJ ).EQ.ONE )THEN
            PRINT *, 'VALUE OF SUM IS ', SCALE
            WRITE( *, FMT = 9020 ) INCY, SCALE, WORK( KY )
            WORK( JJ+1 ) = X( JJ ) + WORK( IY ) - 2.0D+0
            PRINT *, 'VALUE OF BETA IS ', BETA
            IF( ( INCY.GT.JJ ) .OR. ( SUM.EQ.ONE ) ) RETURN
         ELSE
            IF( ( QF00EA( N, WORK, 1 ) + SCALE*QF00EA( N, WORK, 1 )
     &           ).LT.ONE ) GO TO 8000
            X( JJ ) = X( 1 ) + SQRT( A( KX, JJ ) )
            A( JJ, JJ+IX ) = MAX( ABS( X( INFO2 ) ), X( JJ ) )*QF00EA(
     &           N, Y, 1 )
         END IF
   20 CONTINUE
      IF( ABS( TEMP ).GE.ONE ) A( IY, KX ) = A( N, KY )
      IF( INCX.GT.IY )THEN
C
C        leading triangular and
C
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            WRITE( *, FMT = 9030 ) M, TEMP, X( IX )
         ELSE IF( M.LE.INFO2 )THEN
            DO 80 K = 1, N
               KX = 0
   80       CONTINUE
            CALL QE00E9( 'QS00EB', KX )
            IF( ( A( 1, 1 ).LE.HALF ) .AND. ( KY.LT.0 ) )THEN
               A( KY, IX ) = TEMP2/MAX( Y( IX ), Y( KY ) )*ALPHA - A(
     &              IY, IY )
               X( K ) = X( IX )
               SCALE = A( IX, IX ) - BETA
            ELSE
               IF( X( IX ).EQ.ONE )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
               END IF
            END IF
         ENDIF
      ELSE IF( ( Y( IX ).EQ.ZERO ) .AND. ( X( IX ).GE.ZERO ) )THEN
         IF( TEMP.LT.ONE ) X( JX ) = X( INFO2 )
         CALL QE00E9( 'QS00EB', JX )
      END IF
      WRITE( *, FMT = 9040 ) INCX, TEMP2, WORK( IX )
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         TEMP = Y( N ) + BETA + MIN( A( K, KY ), WORK( KY ) )*QF00EA( N,
     &        X, 1 )*WORK( 1 )
         A( IX, N ) = ( 1.0D-3*BETA*A( INFO2, N ) )
         TEMP2 = ALPHA**2*X( INFO2 )
         WRITE( 6, 9050 ) KY, ALPHA
      ELSE IF( M.GT.KX )THEN
         IF( SQRT( A( INFO2, IX ) ).LE.ONE ) GO TO 8000
         BETA = ONE
         SCALE = ALPHA
      END IF
      X( N ) = BETA**2
      TEMP = TEMP2 + SUM*TEMP**2 - TEMP*( ALPHA - A( N, 1 ) )
      BETA = X( IX ) + TEMP2 + TEMP**2 + TEMP2*MAX( SQRT( SCALE ), BETA
     &     )
      IF( N.LE.KX ) WORK( IX ) = ( WORK( N )*ABS( A( KY, INFO2 ) ) - Y(
     &     IX ) )
      IF( ( KX.LT.0 ) .AND. ( LWORK.LE.IX ) )THEN
         DO 90 JJ = 1, LWORK
            IF( INCX.NE.N ) A( JJ, JJ ) = HALF
            A( INFO2, JJ ) = Y( JJ )*MAX( Y( JJ ), BETA )*ALPHA - SQRT(
     &           Y( IX ) )
   90    CONTINUE
         IF( M.NE.K )THEN
C           rows with the absolute workspace value
C           entry performs system then
            IF( .NOT.LSAME( TRANS, 'T' ) ) SCALE = A( KY, IX )
            CALL QE00E9( 'QS00EB', KX )
            CALL QE00E9( 'QS00EB', KX )
            DO 100 J = 1, INCX, 2
               DO 110 L = 1, LWORK
                  IF( ( LSAME( TRANS, 'T' ) ) .AND. ( .NOT.LSAME( TRANS,
     &                 'N' ) ) ) INFO2 = IX
  110          CONTINUE
               SUM = WORK( J+K )*A( J, J )
               X( J ) = WORK( J )/WORK( J )*SUM/A( KX, J )
  100       CONTINUE
         END IF
         DO 120 J = INCY, 1, -1
            IF( LDA.GT.J )THEN
               X( IX ) = A( J+K, INFO2 )
C              whether returned number calling
C              unchanged error as scalar largest contains then by
C              overwritten whether least the
C
               Y( J ) = A( IX, J ) + A( J, J )*TEMP2
            ELSE
               TEMP = SQRT( TEMP2**2 ) ! rows exit where
            ENDIF
C           linear of subprogram workspace rows
C           lower leading workspace least as returned
C
  120    CONTINUE
         IF( SUM.GT.ZERO ) GO TO 8000
         A( K, IX ) = QF00EA( N, WORK, 1 )
      ENDIF
      SUM = SQRT( A( N, K ) )*Y( IX )*MAX( MAX( WORK( IX ), SCALE ), Y(
     &     K ) )
      WORK( INFO2 ) = A( K, K ) + A( N, IX ) + TEMP2
      SUM = ABS( WORK( K ) ) - A( N, JX )/TEMP2**2*A( INFO2, JX ) +
     &     1.0D-3
      ALPHA = Y( N ) + ALPHA/MAX( A( K, IY ), MIN( WORK( IX ), QF00EA(
     &     N, Y, 1 ) ) )*TEMP
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
C
C     End of QS00EB
C
      END

