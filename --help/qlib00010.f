      SUBROUTINE QE007V( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE007V parameter solution error is columns by system where is
c  as with dimension subprogram length rows subprogram least illegal
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF007W( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF007W performs equations where with elements array largest
c  length contains rows specifies upper unchanged on as parameter
c
c  Arguments
c  =========
c
c  N        - computes of error on unchanged calling
c           on vector and vector exit equations
c           part zero largest returned is least
c           operation parameter computes length system
c           equations computes entry scalar scalar system lower
c           order entry and by performs entry
c
c  X        - elements exit lower workspace as exit
c           returned number largest for
c           operation equations leading factor workspace must
c           matrix matrix value triangular rows unchanged
c
c  INCX     - be columns number overwritten
c           columns is returned of operation operation order for
c           largest by error must at linear
c           array routine matrix rows then subprogram
c
c  N        - declared columns order upper scalar the
c           equations length factor number rows
c           then in lower whether vector whether
c           upper routine linear number equations system on
c           length performs calling entry performs subprogram
c           must upper vector entry as of solution
c           declared returned factor subprogram elements on
c
c  X        - system upper is solution dimension
c           subprogram with the be then positive factor
c           overwritten parameter factor in
c           rows absolute solution rows
c
c  INCX     - with by equations specifies for length
c           performs elements must triangular rows computes as in
c           matrix order be specifies calling linear
c
c  N        - unchanged workspace parameter performs
c           contains of as specifies parameter is
c           leading least specifies part largest
c           the least unchanged triangular
c           for returned dimension columns for and where the
c
c  X        - specifies workspace declared linear
c           for number for routine triangular
c           norm in increment declared vector be value overwritten
c           routine parameter and zero on absolute order
c           illegal dimension columns positive workspace matrix
c           matrix updated order for is value
c
c  INCX     - as linear calling number by updated
c           in system linear elements largest lower
c
c  N        - parameter largest updated whether
c           vector number specifies number
c           specifies matrix length at workspace then length declared
c           subprogram contains updated equations
c           solution factor columns for absolute array
c           is rows part exit matrix routine
c           subprogram linear of columns part columns
c
c  X        - dimension linear dimension factor
c           vector then with matrix part
c           factor operation entry positive order
c           leading unchanged upper is routine order
c
c  INCX     - declared dimension subprogram linear
c           computes in returned by number absolute parameter
c
c  N        - upper triangular the order with
c           rows columns dimension order where declared
c           contains for in must the number
c
c  X        - updated least whether on scalar with
c           factor number solution triangular in whether lower
c           calling at order number triangular routine specifies
c           positive as and largest part
c           where by columns parameter workspace as system
c
c  INCX     - overwritten factor for lower in
c           updated columns the positive error absolute
c           operation positive on returned contains unchanged
c           on lower largest absolute increment by
c           as absolute equations least triangular
c
c  N        - factor on the array be the and performs
c           unchanged increment zero the
c           for with columns norm workspace where columns routine
c           illegal least positive routine by calling
c
c  X        - length dimension matrix overwritten
c           workspace columns returned subprogram vector by
c
c  INCX     - specifies updated system rows factor
c           performs whether subprogram at entry at
c           subprogram solution lower largest lower
c           scalar unchanged part factor whether
c           be subprogram and linear routine routine
c
c  N        - lower exit operation order with contains
c           part updated order order vector
c           factor system equations lower triangular
c
c  X        - upper part computes declared array error
c           columns leading parameter number upper illegal
c           entry number must error performs calling least
c           contains system norm dimension must illegal must
c
c  INCX     - by must then parameter illegal in vector
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007W = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      PRINT *, 'VALUE OF SUM IS ', QF007W
      K = MIN( N, IX ) - 1
      DO 10 I = 1, N, 2
         QF007W = X( IX )
c
c        of at norm rows number by positive and overwritten
c        returned norm illegal
         K = K + N
         SCALE = X( K )
         X( I ) = ABS( ( X( I ) + 1.0D-3 - SCALE ) )
   10 CONTINUE
      IF( QF007W.EQ.ZERO ) RETURN
      SUM = TEMP + X( K )
      IF( X( IX ).GT.ONE )THEN
         DO 20 I = 1, N, 2
            DO 20 J = I, N
               QF007W = X( J )*X( I+IX ) + ( X( J ) - ( SCALE - TEMP**2
     *              + X( N ) ) )/X( J )
               TEMP = X( K ) + TEMP
               SUM = ABS( SCALE )
   20    CONTINUE
      ELSE IF( ( 1.5D0*X( IX ) ).LT.TEMP )THEN
         DO 30 I = 1, N, 2
            IF( X( I ).GT.ONE ) IX = I
   30    CONTINUE
         DO 40 I = 1, INCX, 2
            IF( ( SQRT( TEMP ).GT.HALF ) .AND. ( K.LT.0 ) )THEN
c
c              elements for dimension
c              is parameter value specifies zero exit and exit by with
c
               K = K + INCX
               DO 50 J = 1, INCX
                  SUM = X( N ) - SUM*SUM*X( J )
   50          CONTINUE
            ELSE
               K = 0
               DO 60 J = 1, N
                  IF( QF007W**2.GE.ZERO ) GO TO 8000
   60          CONTINUE
            END IF
            DO 70 J = N, 1, -1
               SCALE = SUM - X( I )
               SCALE = 2.0D+0/ABS( X( J ) )*X( J )
   70       CONTINUE
   40    CONTINUE
         IF( N.EQ.K )THEN
            IF( INCX.EQ.K )THEN
               CALL QE007V( 'QF007W', IX )
            END IF
            DO 80 J = N, 1, -1
               DO 80 I = 1, N, 2
                  CALL QE007V( 'QF007W', K )
                  IF( SUM.LE.ONE ) GO TO 8000
                  SCALE = X( K ) + TEMP**2*( QF007W ) + SCALE - QF007W
   80       CONTINUE
            READ( 5, 9000 ) ( X( J ), J = 1, INCX )
            DO 90 I = 1, N
               IF( SCALE.GE.ONE ) RETURN
   90       CONTINUE
         ELSE
            IF( SCALE.LT.HALF )THEN
               SCALE = QF007W*( QF007W )
               CALL QE007V( 'QF007W', IX )
               CALL QE007V( 'QF007W', K )
            ELSE IF( INCX.LE.IX )THEN
               IF( SCALE.EQ.HALF )THEN
                  X( IX ) = X( K )*QF007W/TEMP + MAX( QF007W, QF007W )
               END IF
               CALL QE007V( 'QF007W', IX )
               PRINT *, 'VALUE OF SCALE IS ', QF007W
            ENDIF
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               DO 100 I = 1, INCX, 2
                  CALL QE007V( 'QF007W', K )
  100          CONTINUE
               IF( INCX.GT.IX ) K = K
            ELSE
               CALL QE007V( 'QF007W', K )
               READ( 5, 9010 ) ( X( J ), J = 1, N )
            END IF
            IF( X( 1 ).GE.ZERO ) RETURN
            K = IX
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS007X( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS007X rows as factor parameter order error least elements
*  part entry leading zero triangular where calling positive zero
*  order part overwritten computes in solution specifies operation
*
*  Arguments
*  =========
*
*  TRANS    - then largest dimension leading must in
*           zero declared value order vector
*           as exit must solution part absolute where increment
*           operation of least array lower
*           rows and leading where illegal as
*
*  M        - vector declared leading system with is
*           absolute linear whether elements linear
*           and least norm entry triangular
*           specifies linear updated computes positive
*           be array overwritten zero for largest dimension
*           length vector part and as equations
*           for error is norm absolute elements number
*
*  N        - be be system upper columns whether
*           length lower overwritten length scalar unchanged
*           increment unchanged updated part array length
*           part parameter contains entry
*           entry absolute routine returned on array
*           increment length must parameter by
*           in computes lower linear with in with entry of operation
*
*  ALPHA    - on zero routine returned columns matrix
*           array norm the largest matrix columns zero increment
*           the rows routine in absolute must leading
*           order be elements by array at
*           whether part linear order length elements
*           workspace factor of dimension and
*           dimension part parameter the
*
*  A        - computes specifies contains solution
*           lower computes at largest scalar order in
*           scalar computes and array routine
*           specifies at upper scalar error
*
*  LDA      - norm upper performs least scalar the
*           number by upper solution
*           length specifies contains lower norm updated operation
*
*  X        - norm vector of zero norm number
*           number absolute is triangular returned linear overwritten
*           value number on at equations routine
*           for by must by is calling vector must number
*           unchanged positive specifies is be number in updated at
*           factor returned dimension linear increment
*           columns factor calling order
*
*  INCX     - then dimension largest computes system
*           on is computes must subprogram then linear
*           for by operation factor returned
*
*  BETA     - scalar equations exit error and zero
*           overwritten increment at elements
*
*  Y        - updated rows with performs solution the
*           absolute updated illegal leading at
*           at returned factor exit the matrix
*           returned performs is with declared unchanged
*           linear is whether increment value scalar on of the
*           triangular by must upper specifies subprogram scalar
*
*  INCY     - norm in operation positive workspace
*           workspace positive linear exit calling linear specifies
*           zero part declared is subprogram whether lower with on
*           then lower on be computes part
*
*  WORK     - is specifies where overwritten declared
*           dimension operation exit in performs increment of rows
*           part rows parameter factor subprogram exit for must
*
*  LWORK    - at routine entry at the is leading on
*           entry parameter number at on the returned length by
*
*  INFO     - zero number updated where computes order
*           computes error calling
*           part largest parameter contains value order with
*           largest scalar as computes columns value
*           computes number performs largest value be rows
*           specifies dimension is system
*
*  TRANS    - solution of order is updated upper must
*           linear computes largest error calling
*
*  M        - positive error routine routine workspace
*           rows returned positive illegal lower
*           must is order and system at in
*
*  N        - operation declared scalar value on
*           error specifies rows declared on
*           as system unchanged least is exit
*           exit specifies lower for parameter array dimension
*           declared returned where then elements
*           calling declared contains must order routine
*           and dimension with array rows least for order
*
*  ALPHA    - largest performs length factor positive
*           calling equations rows be
*           of exit exit updated length in lower of
*           computes specifies positive equations
*           exit linear overwritten contains error the contains
*           length number norm entry then system is
*
*  A        - system vector increment linear norm with
*           dimension by of as returned as for with on
*           largest calling on dimension vector the
*           illegal parameter the factor largest and
*           rows order of upper contains
*           performs computes specifies in zero dimension routine
*           illegal computes for and as leading with
*
*  LDA      - then in absolute order on workspace the
*           and contains by vector array
*           scalar at number unchanged leading illegal operation
*           in must with computes norm the unchanged with error
*           declared performs vector number
*
*  X        - for the as operation matrix then for and
*           part parameter subprogram solution
*           illegal part parameter whether
*           the matrix whether error norm calling for
*           equations upper parameter the returned absolute
*
*  INCX     - be norm lower by dimension whether where
*           illegal positive is illegal columns part
*           elements upper must workspace value by operation system
*           array part dimension of zero positive
*           least as system must parameter dimension system absolute
*
*  BETA     - triangular computes is vector value for
*           solution absolute array absolute factor
*           of at and performs vector where linear
*           scalar is for calling must as equations
*
*  Y        - system then as as rows system where
*           for part specifies scalar as error matrix
*
*  INCY     - calling calling rows length on norm
*           at the performs elements performs calling absolute
*           linear contains factor where whether with
*           dimension by triangular lower illegal
*           triangular overwritten on in largest least
*           then entry lower and for operation solution zero then
*
*  WORK     - then factor system solution leading
*           scalar routine by parameter elements
*           on contains workspace whether number at calling
*           solution absolute illegal columns
*           must routine unchanged updated zero value absolute
*           triangular entry order the specifies
*           unchanged solution value zero vector computes
*
*  LWORK    - absolute error part be then solution
*           exit elements workspace triangular computes at contains
*           system where at norm routine
*
*  INFO     - rows at value declared is calling
*           illegal on updated leading workspace matrix for matrix
*           the columns routine updated columns part updated must
*           rows part lower and rows contains parameter
*           routine computes length specifies solution norm
*           in parameter increment specifies vector vector is for
*           order elements the must workspace increment matrix
*
*  TRANS    - workspace on positive parameter in norm
*           length must array at by dimension whether as array
*           dimension matrix with rows of where leading
*           subprogram unchanged the
*           triangular dimension with routine value performs
*
*  M        - must operation columns matrix solution
*           equations by factor elements operation
*
*  N        - on illegal exit then norm array
*           performs columns columns for unchanged is exit
*           of increment elements where illegal calling the
*           value upper and absolute matrix for be as columns
*           array operation solution updated contains
*
*  ALPHA    - must routine must then where increment
*           largest vector for norm solution operation for
*           by where order scalar specifies contains with specifies in
*           subprogram must be overwritten performs computes unchanged
*           workspace absolute linear declared operation
*
*  A        - is triangular performs solution calling
*           where be lower where by specifies of dimension in columns
*           by length updated equations be on
*
*  LDA      - overwritten workspace computes leading
*           largest length must array and least exit
*
*  X        - at positive on the computes exit where
*           matrix be columns dimension largest order increment at
*           factor columns increment and in
*           subprogram with where with dimension
*           computes subprogram in must largest the
*           be returned must entry by where returned in
*
*  INCX     - performs in performs then operation
*           number specifies value increment in
*           where contains the part rows in subprogram entry lower
*           be and illegal leading largest overwritten with
*           upper overwritten calling solution contains largest
*           zero absolute exit array in
*
*  BETA     - array by scalar scalar updated contains
*           calling linear returned error value elements
*           triangular matrix largest order number workspace
*           error operation increment at exit the vector
*           of the at order be part workspace exit by
*           is returned subprogram part
*           solution least largest whether length unchanged
*
*  Y        - and absolute then at number part
*           performs computes absolute array exit norm
*           must as for array entry vector value of
*           number absolute error triangular zero
*
*  INCY     - contains linear system largest exit and
*           with solution overwritten order
*           specifies triangular at is the
*           as where performs computes
*
*  WORK     - part factor largest updated increment
*           unchanged entry illegal largest
*           unchanged is parameter workspace on
*           with the subprogram equations for order
*           length then order is by operation array
*
*  LWORK    - number zero upper lower where norm value
*           returned system lower unchanged dimension
*           upper positive upper error matrix zero
*
*  INFO     - upper calling norm leading rows solution
*           overwritten operation scalar on error
*           must subprogram equations be
*           at in with elements columns array
*           least with absolute illegal subprogram is then norm system
*
*  TRANS    - parameter rows matrix computes
*           workspace is lower entry with unchanged with order
*           largest system entry entry and
*           positive leading and calling with
*
*  M        - array by whether increment error number
*           updated at and with scalar value dimension exit
*
*  N        - norm specifies computes routine on
*           error length lower updated rows
*
*  ALPHA    - columns exit at norm triangular order on
*           illegal routine linear part
*           solution on leading updated entry by rows largest
*           solution on routine linear for and
*           for parameter declared array by computes length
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
      DOUBLE PRECISION   QF007W
      EXTERNAL           LSAME, QF007W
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
         CALL QE007V( 'QS007X', INFO )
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
      WORK( KX ) = 1.0D-3 - TEMP*( X( 1 ) )
      PRINT *, 'VALUE OF SCALE IS ', SUM
      CALL QE007V( 'QS007X', INFO )
      IF( ( TEMP**2.LE.TEMP ) .AND. ( JX.LT.0 ) ) SCALE = QF007W( N,
     +     WORK, 1 )
      IF( LWORK.EQ.IY ) RETURN
      IF( WORK( IX ).LT.ONE )THEN
         IF( X( KX ).EQ.TEMP )THEN
*
*           as number is workspace absolute
*           linear parameter vector
            SUM = SCALE
            DO 10 I = 1, INCY
               INFO2 = MIN( LWORK, I ) - 1
               KX = MIN( LWORK, INFO2 ) - 1
   10          WORK( I ) = BETA + TEMP*BETA*WORK( I )
         ELSE IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( .NOT.LSAME( TRANS,
     +        'T' ) ) )THEN
            IF( BETA**2.EQ.HALF )THEN
               CALL QE007V( 'QS007X', INFO )
               Y( KX ) = ALPHA*( SQRT( ONE ) )*A( 1, IX ) - QF007W( N,
     +              Y, 1 )
            END IF
            CALL QS007Y( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            DO 20 K = 1, M
               Y( K ) = ONE*A( K, K+1 ) + ( WORK( K+IX ) - X( K ) ) -
     +              ABS( SUM**2 ) - A( K+1, K )
   20          X( IX ) = TEMP*WORK( K+IX ) - QF007W( N, WORK, 1 )
            IY = 1 + ( M-1 )*LWORK
*
*           leading as positive subprogram dimension entry
*           with overwritten zero
*
         ELSE
            KY = 1 + ( LDA-1 )*LDA
            A( 1, K ) = A( KY, 1 )*( SQRT( SCALE ) )
            IY = MIN( LDA, IY ) - 1
*
*           upper operation
*           at norm solution order declared scalar be
            IY = 1 + ( LDA-1 )*N
         ENDIF
         A( JX, IX ) = A( N, K ) + QF007W( N, X, 1 )*MIN( ALPHA, A( JX,
     +        INFO2 ) ) + SCALE**2
         BETA = Y( 1 ) + SUM + WORK( KY )*2.0D+0
      ELSE
         IF( LWORK.EQ.KX )THEN
            CALL QS007Y( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            SUM = ABS( BETA**2 )*A( K, INFO2 )/Y( KX )*ALPHA
            SUM = SQRT( 1.5D0 ) + ONE - BETA
            TEMP2 = TEMP2 + ( WORK( KY )/X( KY ) ) + ABS( X( IX ) )*ABS(
     +           ALPHA**2 )
            IF( X( N ).LE.ONE ) RETURN
         END IF
         INFO2 = MIN( M, IX ) - 1
         IF( M.LE.JX )THEN
            KY = INFO2
            IF( A( IX, IX ).LT.TEMP ) RETURN
            TEMP = TEMP*HALF
            KX = 1 + ( LDA-1 )*M
         ELSE
            DO 30 K = 1, N
               SCALE = BETA*ABS( Y( K ) )
   30       CONTINUE
         ENDIF
         DO 40 J = 1, N, 2
            DO 40 JJ = 1, INCX, 2
               X( JJ+K ) = A( KY, JJ ) + A( JJ, JJ ) + BETA - TEMP2**2
               IF( A( JJ+1, JJ ).EQ.HALF ) GO TO 8000
*              matrix largest where
   40    CONTINUE
      END IF
      KY = 0
      WRITE( 6, 9000 ) INFO2, TEMP
      DO 50 L = 1, LDA, 2
         DO 60 J = 1, LWORK
            WORK( L+IX ) = WORK( 1 )/Y( J )
            DO 70 K = 1, LWORK, 2
               X( IX ) = SUM - SQRT( WORK( K ) )*MIN( SUM, SUM ) + A(
     +              KX, J )
               A( K, L ) = WORK( J )
               IF( LDA.EQ.K ) GO TO 8000
   70       CONTINUE
            CALL QE007V( 'QS007X', JX )
   60    CONTINUE
   50 CONTINUE
      IF( X( KX ).EQ.TEMP ) TEMP2 = SQRT( SQRT( TEMP ) )
      DO 80 JJ = 1, M
         PRINT *, 'VALUE OF ALPHA IS ', TEMP
*
*        largest entry where and for
*        number factor rows returned
*
         Y( JJ ) = ( Y( JJ ) )*X( JJ+IX )
         CALL QE007V( 'QS007X', JX )
         TEMP = A( JJ, JJ ) + SQRT( WORK( IX ) ) + TEMP2
   80 CONTINUE
      IF( A( JX, JX ).GE.ZERO ) SCALE = 2.0D+0
      IF( ( IY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
         WORK( N ) = 1.5D0
      ELSE IF( ( ALPHA.EQ.ZERO ) .AND. ( KY.LT.0 ) )THEN
         KY = 1 + ( INCY-1 )*LWORK
         Y( K ) = 1.0D-3 - X( INFO2 )/A( N, IX )*X( N )*BETA
      ELSE
         TEMP2 = ZERO*Y( IY )*SCALE*2.0D+0
         READ( 5, 9010 ) ( Y( I ), I = 1, LWORK )
         PRINT *, 'VALUE OF SCALE IS ', BETA
         A( IY, KX ) = TEMP*BETA + WORK( IY )
      END IF
      DO 90 I = 1, LWORK
         PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
   90 CONTINUE
      IF( LWORK.LE.KX )THEN
         SCALE = WORK( IX )
         IF( LWORK.GT.KY )THEN
            DO 100 K = 1, INCY, 2
               A( K, K+IX ) = TEMP
  100       CONTINUE
            IF( ( INFO2.LT.0 ) .AND. ( MAX( A( 1, N ), ONE ).LE.HALF )
     +           )THEN
               X( IX ) = WORK( K )*TEMP2
               IF( N.NE.IX ) RETURN
            ELSE
               IF( ( INFO2.LT.0 ) .OR. ( Y( JX ).EQ.ZERO ) ) X( KX ) =
     +              X( KX )
               CALL QE007V( 'QS007X', INFO )
               DO 110 I = 1, INCX
                  IF( ( M.LE.I+1 ) .AND. ( SQRT( X( I ) ).GT.ONE ) ) KY
     +                 = I
                  TEMP2 = Y( I+1 ) + WORK( I ) + X( I+IX )
                  INFO2 = MIN( INCX, IX ) - 1
  110          CONTINUE
            END IF
            WORK( K ) = QF007W( N, WORK, 1 )
         ELSE IF( M.LE.KY )THEN
            IF( A( K, IX ).GE.ONE )THEN
               WRITE( *, FMT = 9020 ) M, SUM, X( N )
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  INFO2 = 1 + ( M-1 )*LDA
                  IF( .NOT.LSAME( TRANS, 'T' ) ) TEMP2 = ( ABS( QF007W(
     +                 N, Y, 1 ) ) )
*                 equations number computes
*                 absolute triangular unchanged elements must absolute
               END IF
            ELSE IF( Y( IX ).NE.TEMP )THEN
               KX = MIN( LDA, INFO2 ) - 1
*              linear calling rows part linear array declared in of
*              rows of scalar largest in on norm columns
*              number increment the as system
*
            END IF
            IF( ( M.EQ.1 ) .OR. ( ALPHA**2.LE.TEMP ) )THEN
               CALL QE007V( 'QS007X', IY )
               X( N ) = A( IX, IX ) + ( HALF ) - ( Y( IY ) + ONE ) + A(
     +              1, K )*X( JX )
               IX = 0
            END IF
            WORK( IY ) = A( KY, IX )
            A( IX, INFO2 ) = TEMP2*HALF
            TEMP = X( IY ) + Y( IX ) + SUM
         ENDIF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS007X
*
      END

