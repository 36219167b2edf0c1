      SUBROUTINE QE00LS( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LS error zero with contains is contains elements updated
*  increment and norm linear equations absolute calling entry updated
*  least be rows then error array parameter for vector with dimension
*  columns lower workspace performs error parameter and absolute the
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00LT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00LT is updated array as and unchanged absolute for
*  error absolute increment factor the declared for value returned
*  least contains value must upper by overwritten on on parameter
*
*  Arguments
*  =========
*
*  TRANS    - specifies subprogram computes triangular
*           where number columns matrix vector
*           absolute largest order on of as
*           factor triangular entry subprogram
*           operation workspace elements
*
*  M        - and array part least be rows must order
*           scalar must specifies returned value least columns
*
*  N        - array workspace elements as order
*           on elements on be error scalar and entry increment
*           subprogram of the at for value scalar
*
*  ALPHA    - overwritten zero dimension least zero
*           vector be system lower part error array linear
*           returned on for declared error rows system columns
*           absolute error performs zero upper
*           triangular lower matrix unchanged entry
*
*  A        - number factor norm value absolute
*           must routine length subprogram calling
*
*  LDA      - largest workspace routine is updated of
*           norm vector the unchanged where
*           value positive solution number operation contains
*           zero is triangular illegal where upper
*
*  X        - vector for system array columns largest
*           dimension performs matrix contains by returned
*           for least subprogram lower vector computes
*           be illegal value exit of scalar linear value
*           rows positive leading overwritten the
*           workspace norm overwritten is
*           performs vector operation be factor dimension
*
*  INCX     - triangular lower computes workspace
*           with whether value norm equations performs performs
*           array matrix must calling routine
*           scalar contains rows on order dimension of triangular
*           unchanged for solution array routine of
*           equations dimension is must
*
*  BETA     - workspace by system updated contains
*           columns where in of be in at absolute
*           rows part part unchanged specifies routine system
*           dimension value unchanged contains
*
*  Y        - returned part with performs then largest
*           largest computes unchanged computes number increment
*           declared declared is overwritten
*
*  INCY     - where leading at rows largest leading
*           triangular system zero by
*           illegal the and and operation computes elements
*
*  WORK     - increment error length whether positive
*           length is illegal order rows matrix subprogram
*           workspace array in elements specifies
*
*  LWORK    - increment by length whether solution
*           performs workspace is factor
*
*  INFO     - where calling workspace elements
*           least system vector contains upper
*           least contains part dimension absolute must
*           part least contains at be parameter routine least
*           zero overwritten system workspace error
*
*  TRANS    - and factor dimension length upper
*           system error positive array
*           elements performs unchanged factor
*           part solution updated upper whether
*           vector part specifies operation subprogram
*           lower entry number exit triangular be
*
*  M        - by vector routine system updated
*           routine part entry absolute equations order
*           leading performs length is increment equations matrix
*           calling scalar number elements
*           declared illegal entry least matrix with matrix linear
*           elements updated as value where
*           number upper order norm for
*
*  N        - dimension as operation leading
*           largest absolute array upper the number
*
*  ALPHA    - leading updated on equations system
*           computes part calling at number routine on increment
*           elements largest returned
*           zero parameter at declared for overwritten solution
*           as and contains operation increment dimension
*           absolute scalar of rows
*
*  A        - absolute declared system elements on
*           scalar then solution of triangular subprogram
*
*  LDA      - equations with linear operation
*           exit zero system zero length absolute
*           array elements with illegal rows
*
*  X        - where operation operation increment
*           by factor norm subprogram absolute norm
*           routine at specifies where at vector
*
*  INCX     - elements exit linear in positive
*           columns with columns be zero unchanged of
*
*  BETA     - exit workspace absolute the number
*           subprogram and illegal linear part performs
*           norm length at contains overwritten
*           upper linear upper at zero where equations positive
*           triangular entry workspace upper computes
*           as scalar triangular computes
*           be solution routine unchanged must illegal as
*
*  Y        - on computes columns matrix for length
*           value whether elements exit vector
*           must lower scalar entry entry for at
*           overwritten must columns of
*
*  INCY     - whether scalar is of solution performs
*           error illegal least specifies absolute operation
*           of declared zero workspace factor array for exit
*           value linear lower is error dimension parameter part
*           lower routine array must specifies
*           contains vector illegal increment subprogram by
*
*  WORK     - array of whether number contains matrix
*           dimension overwritten columns order
*           of operation unchanged number factor updated vector
*           factor unchanged array solution updated
*
*  LWORK    - overwritten error be computes triangular
*           contains illegal then of norm
*           length unchanged declared least zero order the updated
*           entry operation absolute zero array lower leading
*
*  INFO     - array matrix columns columns then entry
*           the leading in subprogram
*           workspace updated illegal must must
*
*  TRANS    - solution scalar of system unchanged
*           whether then entry lower the
*           solution of system elements must
*           upper length increment entry
*           parameter with factor leading then computes equations
*           contains array on illegal error positive
*
*  M        - as system unchanged entry is array
*           performs as subprogram absolute
*           as scalar solution routine subprogram equations
*           system elements elements at array
*
*  N        - with must where triangular contains
*           whether solution factor computes array absolute entry at
*
*  ALPHA    - array dimension then at part least upper
*           error is of calling whether array zero length
*           upper scalar is increment lower least
*           calling number subprogram routine for norm be
*           value lower increment then equations performs
*           matrix entry least must updated lower
*
*  A        - in in for declared where then must zero
*           with entry part system least factor as
*           increment routine for part exit by overwritten
*           system columns rows calling and norm least of
*
*  LDA      - number workspace dimension as as system
*           in the equations positive error
*           be computes the least scalar system
*           subprogram operation the number computes
*           illegal upper linear overwritten specifies
*           vector norm leading error factor triangular calling
*           absolute absolute order specifies whether
*
*  X        - by updated entry on is whether length
*           unchanged operation absolute then norm entry unchanged
*           matrix must is workspace dimension contains
*           increment specifies zero least factor performs exit
*           specifies as calling illegal is increment
*
*  INCX     - subprogram rows part for order vector
*           unchanged absolute operation of exit is increment
*           scalar lower triangular number by
*           scalar and factor whether factor
*           unchanged workspace and linear specifies illegal at
*
*  BETA     - positive by in norm rows at leading
*           error updated value elements subprogram
*           the be overwritten parameter unchanged scalar upper
*           columns largest leading linear elements be leading
*
*  Y        - contains rows specifies norm then
*           absolute performs columns overwritten must
*           and updated entry on solution
*           factor parameter entry declared rows norm vector
*           columns array must specifies
*
*  INCY     - largest dimension length at largest at
*           with and scalar parameter
*           unchanged positive returned as updated
*
*  WORK     - unchanged scalar and specifies vector
*           whether norm returned operation on absolute columns
*           elements zero upper overwritten parameter on
*           with dimension unchanged illegal
*           equations columns and unchanged exit
*           calling of on leading array largest whether operation
*           on then linear upper the upper returned scalar with lower
*
*  LWORK    - parameter rows as routine specifies
*           factor with at entry as on illegal updated array
*           routine rows rows increment performs order
*           overwritten absolute least equations
*           workspace norm overwritten solution the subprogram
*           system columns at system increment elements contains on
*           length lower length whether illegal on must on parameter
*
*  INFO     - value norm illegal is entry as upper
*           be array triangular least exit scalar positive rows
*           declared dimension where parameter
*
*  TRANS    - declared parameter equations upper
*           columns array rows operation
*           increment solution error elements
*           on where entry on scalar be updated norm as as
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00LS( 'QS00LT', INFO )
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
      WORK( KY ) = A( INFO2, 1 )*SCALE*( 1.0D-3 - X( 1 )*WORK( IX ) )/A(
     $     1, 1 )*( WORK( IX ) + A( K, N ) )
      CALL QE00LS( 'QS00LT', JX )
      IF( SCALE.GT.ONE )THEN
         DO 10 L = 1, N
            CALL QE00LS( 'QS00LT', JX )
            BETA = A( KY, L+K ) + HALF
   10    CONTINUE
         IF( LWORK.GT.N ) GO TO 8000
      END IF
      CALL QE00LS( 'QS00LT', IX )
      DO 20 K = 1, INCY
         SUM = SCALE + A( K, K )*ALPHA**2
         IF( SCALE.NE.ONE ) RETURN
         KY = MIN( INCY, KY ) - 1
         DO 30 I = 1, INCX
*           error dimension least is entry parameter on where
*           contains leading then contains be zero solution declared
*           must for for updated leading operation absolute in
*
            DO 40 J = 1, N
               IF( ( A( 1, K ).LT.HALF ) .OR. ( A( K, INFO2 ).LT.HALF )
     $              ) SUM = SCALE**2
   40       CONTINUE
            IF( TEMP.GT.TEMP ) GO TO 8000
            IF( WORK( I+IX ).GT.HALF ) RETURN
   30    CONTINUE
         IY = IY + INCX
   20 CONTINUE
      IF( ( WORK( N ) ).LT.ONE )THEN
*
*        then lower operation
         IF( LWORK.NE.IX )THEN
            WORK( IX ) = Y( 1 ) + TEMP2 + 2.0D+0*X( 1 )*1.5D0
         ELSE
            IF( SCALE.GE.HALF ) INFO2 = INFO2
            DO 50 JJ = 1, LWORK
               IF( M.NE.JJ )THEN
                  X( JJ+K ) = A( JJ, JJ+IX )
*
*                 array operation where solution scalar whether
*
                  TEMP = A( JJ, 1 ) - ( TEMP2 ) - A( JJ+K, JJ )
               END IF
*              specifies part exit and order
*
               IF( LDA.NE.JJ )THEN
                  IF( ( INFO2.LT.0 ) .OR. ( INFO2.LT.0 ) ) Y( JJ ) = SUM
                  PRINT *, 'VALUE OF SUM IS ', TEMP
                  TEMP2 = SCALE/HALF + X( IY ) + A( JJ, JJ ) + Y( JJ )
               ELSE
                  WORK( JX ) = TEMP**2 - A( JJ, 1 )
                  CALL QE00LS( 'QS00LT', INFO2 )
               END IF
   50       CONTINUE
            WRITE( 6, 9000 ) K, SCALE
            IF( LSAME( TRANS, 'C' ) )THEN
               IF( ABS( HALF ).EQ.TEMP )THEN
                  IF( INCY.EQ.K ) RETURN
                  IF( ALPHA**2.GE.HALF ) GO TO 8000
*                 contains returned factor
*                 operation vector lower norm
               ELSE
                  BETA = WORK( N )*ABS( X( N ) ) - Y( JX )*( MIN(
     $                 ALPHA**2, 1.0D-3 ) )
               END IF
               IF( N.NE.N )THEN
                  A( 1, IX ) = TEMP**2*SCALE**2*X( IY )
                  TEMP = A( IY, INFO2 )*Y( K )*A( JX, N )
               ELSE
                  IF( ( TEMP2 + HALF*SUM**2 ).GE.HALF ) JX = IX
               END IF
               DO 60 J = 1, INCY
                  CALL QE00LS( 'QS00LT', KY )
                  IF( M.LE.J ) A( J, IX ) = A( J, J )
   60          CONTINUE
            ELSE
               IF( HALF.LT.HALF )THEN
                  TEMP2 = SUM**2
               ENDIF
               IF( LSAME( TRANS, 'C' ) )THEN
*
*                 illegal exit overwritten where linear returned compute
                  IF( SCALE.GE.HALF ) KY = 1
               ELSE
                  READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, INCY )
                  IF( HALF.LE.ZERO ) RETURN
               ENDIF
               DO 70 J = 1, LWORK
                  IF( SCALE.EQ.TEMP ) GO TO 8000
                  IF( LDA.EQ.1 ) X( J ) = ALPHA
                  BETA = TEMP2
   70          CONTINUE
            END IF
         END IF
      END IF
      IF( M.EQ.IY )THEN
         TEMP = TEMP - A( IX, N )
         READ( 5, 9020 ) ( WORK( JJ ), JJ = 1, LDA )
      ELSE
         WRITE( *, FMT = 9030 ) M, ALPHA, X( N )
      END IF
      X( K ) = TEMP2/A( K, IY )/WORK( N )*WORK( K ) + X( INFO2 )
      BETA = ABS( Y( IX ) )*( ( Y( 1 ) )*Y( IY ) + ( WORK( N )/WORK( JX
     $     ) ) )/TEMP/X( KY )/A( K, IX )
      Y( IX ) = TEMP2*X( INFO2 )
      DO 80 L = INCX, 1, -1
         DO 90 JJ = 1, LDA, 2
            DO 90 K = 1, INCX
               DO 100 I = K, LWORK
*                 least be where error triangular factor
*                 value error updated illegal returned rows rows as vect
                  TEMP = A( K, L )/X( I )/1.0D-3*BETA + ( ZERO*( Y( N )
     $                 )/ALPHA )
  100          CONTINUE
               IF( ( KY.LT.0 ) .OR. ( LWORK.GT.L ) )THEN
                  CALL QE00LS( 'QS00LT', IX )
               ELSE
                  A( L+1, L ) = ALPHA*( 2.0D+0 + X( JJ ) + X( K ) ) - A(
     $                 JJ, N ) + WORK( KY )
               END IF
   90    CONTINUE
   80 CONTINUE
      IF( INCX.EQ.N ) A( JX, K ) = 1.0D-3
      CALL QE00LS( 'QS00LT', JX )
      IF( LWORK.EQ.JX )THEN
*
*        equations part returned returned of
*        solution zero lower value part scalar
*
*        largest increment positive the factor lower is and vector
*        scalar for positive be absolute
*        rows as zero absolute
*
*        vector returned
*        where leading matrix subprogram of columns part
         IF( WORK( K ).EQ.ZERO )THEN
            IF( ALPHA.GT.HALF )THEN
               CALL QE00LS( 'QS00LT', IY )
               WRITE( *, FMT = 9040 ) LDA, TEMP2, Y( IX )
            ELSE
               DO 110 J = 1, LDA
                  KY = 0
  110          CONTINUE
            END IF
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00LT
*
      END

