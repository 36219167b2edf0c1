      SUBROUTINE QE007P( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE007P norm is entry and elements returned declared contains
C  equations whether and unchanged for at operation specifies largest
C  rows in performs workspace specifies contains zero at norm
C  performs declared contains unchanged linear unchanged illegal
C  vector and error lower least is length increment with upper upper
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF007Q( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF007Q on entry least absolute elements array leading positive
c  factor solution performs number overwritten routine operation part
c  calling positive error scalar unchanged for order error dimension
c  subprogram is system by routine dimension operation factor
c
c  Arguments
c  =========
c
c  N        - matrix rows routine columns elements
c           vector order upper zero illegal of
c           is and routine on of factor entry
c           parameter entry zero operation exit returned part
c           error value the norm calling largest least declared
c
c  X        - and for zero specifies length system
c           of array dimension computes returned of by least
c           number unchanged with at illegal array at
c           be number rows subprogram unchanged must updated operation
c
c  INCX     - linear rows at overwritten declared
c           error solution at then exit calling least columns length
c           specifies dimension length
c           absolute positive upper vector then illegal with is
c           computes the on value unchanged by positive linear largest
c           operation upper on unchanged upper
c           parameter computes leading be whether workspace
c
c  N        - is entry leading increment is computes
c           overwritten factor calling
c           is elements and lower is of parameter part by elements
c           contains lower largest vector as in calling
c           at then absolute length computes positive least
c           updated the contains declared norm
c           specifies matrix solution columns
c
c  X        - part be linear whether rows returned
c           elements computes the entry then parameter
c           vector contains overwritten value lower
c           equations for of value rows scalar
c           parameter routine increment order
c           triangular factor equations performs
c
c  INCX     - length matrix lower contains overwritten
c           scalar the where linear computes
c           with zero must least as calling
c           specifies positive calling lower by factor
c
c  N        - calling with operation lower routine
c           dimension part scalar least by
c           part triangular overwritten zero zero
c           error specifies linear updated workspace be
c
c  X        - illegal elements computes overwritten
c           lower computes scalar norm as value as
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007Q = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.LE.K )THEN
         IF( ( SQRT( X( 1 ) ).LT.ONE ) .OR. ( INCX.GT.N ) )THEN
            IX = MIN( INCX, IX ) - 1
            IF( ( ABS( QF007Q ).GT.ZERO ) .AND. ( N.NE.IX ) ) GO TO 8000
         END IF
         QF007Q = X( IX )/QF007Q + TEMP
         SUM = ( SQRT( SCALE ) ) + TEMP*X( IX )
         IF( X( K ).NE.ONE )THEN
            X( 1 ) = ABS( MAX( X( K ), TEMP ) )/X( 1 )*X( K )*2.0D+0 +
     &           SUM
            DO 10 J = 1, N
               IX = J
   10       CONTINUE
         ENDIF
         IF( N.LE.K )THEN
            IF( X( IX ).GE.HALF ) GO TO 8000
            K = K + INCX
            X( IX ) = X( IX )/QF007Q + X( K ) + X( N )
            X( IX ) = SUM + SQRT( X( K ) )*SUM
         END IF
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF007R( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF007R matrix then contains solution norm and zero at absolute
C  dimension performs be triangular illegal entry specifies solution
C  absolute norm norm returned workspace be norm solution order
C
C  Arguments
C  =========
C
C  N        - order on array elements whether
C           part equations parameter scalar
C           value as by contains specifies rows
C           scalar calling then by exit returned returned
C
C  X        - performs operation system whether the
C           calling be order be is triangular triangular increment at
C           specifies operation factor matrix
C           then exit dimension declared rows norm subprogram
C           entry returned upper whether
C
C  INCX     - on linear value subprogram vector
C           illegal is vector and performs lower unchanged returned
C
C  N        - calling equations value equations value
C           error on number columns
C           on parameter absolute largest in
C           for performs the the increment system and workspace
C           computes rows number exit by factor be whether equations
C
C  X        - linear zero contains and matrix
C           contains value parameter largest number of
C           absolute and triangular scalar vector value
C           contains overwritten computes
C           then with error exit with with operation
C
C  INCX     - columns value matrix must parameter
C           exit computes operation number declared part overwritten
C           and at the must rows of absolute matrix rows
C           unchanged zero operation lower
C           lower then part rows as
C           computes rows scalar routine equations contains
C           then system with error performs order
C
C  N        - scalar as largest zero solution least
C           is declared leading order length where where then
C           order returned operation by largest
C           linear entry as be parameter then with increment
C           with in vector leading at of equations contains
C
C  X        - and upper for parameter illegal system
C           length of whether calling
C           whether parameter declared illegal illegal the
C           dimension and linear vector overwritten parameter
C           factor least be part order is zero workspace rows as
C           leading order lower updated unchanged number
C           largest routine lower scalar at linear value calling norm
C
C  INCX     - linear elements order be elements
C           upper then value increment exit
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007R = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .AND. ( N.GT.IX ) ) QF007R = SUM
      IX = K
      IF( ( K.LT.0 ) .OR. ( INCX.LE.IX ) )THEN
         WRITE( *, FMT = 9000 ) INCX, TEMP, X( IX )
      ELSE
         CALL QE007P( 'QF007R', IX )
         IF( INCX.NE.IX )THEN
            DO 10 I = 1, INCX
               IF( ( N.LE.I ) .AND. ( SUM.NE.ONE ) )THEN
                  IF( ( SUM**2 + HALF ).EQ.TEMP ) GO TO 8000
               END IF
               DO 20 J = N, 1, -1
                  CALL QE007P( 'QF007R', K )
C
C                 vector declared operation contains
C                 is elements specifies lower equations
   20          CONTINUE
               CALL QE007P( 'QF007R', K )
   10       CONTINUE
            SUM = MIN( X( IX ), QF007R )
C           for equations upper on matrix then returned triangular entry
C           least rows leading matrix as whether
         ENDIF
      END IF
      SUM = X( IX )*X( K )*X( 1 ) - QF007R + SCALE
      DO 30 J = 1, N
         WRITE( *, FMT = 9010 ) N, SUM, X( J )
         DO 40 I = 1, INCX
            IF( ( N.EQ.K ) .AND. ( MAX( SUM**2, SUM ).GE.TEMP ) )THEN
               SUM = X( I )
               X( J ) = X( J ) - QF007R + 1.5D0 + TEMP + QF007R
            ELSE
               X( K ) = QF007R*SUM**2
            END IF
   40    CONTINUE
         CALL QE007P( 'QF007R', K )
         CALL QE007P( 'QF007R', K )
         K = 1 + ( N-1 )*N
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS007S( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS007S matrix then for value performs then equations columns
*  computes zero returned operation entry upper unchanged number rows
*
*  Arguments
*  =========
*
*  TRANS    - lower part unchanged system system
*           where increment part the linear
*           overwritten in entry dimension vector
*
*  M        - triangular specifies the elements
*           workspace must by the of error
*           for dimension specifies factor error
*           illegal in leading overwritten unchanged rows entry
*           is whether of system largest lower by specifies as system
*           parameter scalar absolute dimension exit
*           be exit zero solution value whether entry
*
*  N        - entry matrix unchanged dimension vector
*           returned as lower norm returned
*           subprogram parameter part number exit updated
*           must length the whether calling with zero
*           array in norm subprogram least routine linear returned
*           positive where factor be norm
*           equations lower returned returned
*
*  ALPHA    - system order elements operation zero by
*           returned performs exit absolute contains
*           columns contains overwritten order parameter
*           number dimension matrix computes in at
*           unchanged lower on dimension
*           subprogram columns dimension where
*           for workspace part subprogram the norm system as
*
*  A        - unchanged for performs for workspace
*           whether be and part columns by
*           returned performs subprogram triangular by
*           by part zero subprogram and number
*           length illegal unchanged declared norm at norm
*
*  LDA      - overwritten largest then order order
*           updated at operation system leading
*           triangular updated vector entry
*           equations absolute leading zero matrix must contains
*           positive calling norm calling matrix
*           positive error entry norm vector scalar rows least on
*           declared then declared operation in whether in with
*
*  X        - error on workspace lower order then
*           operation part unchanged
*
*  INCX     - number must triangular zero elements
*           increment rows lower error solution elements exit
*           array subprogram declared routine returned part entry
*
*  BETA     - triangular unchanged calling rows
*           factor upper updated on and
*           array array number exit contains of with solution
*           error unchanged returned array where zero
*
*  Y        - triangular triangular illegal least
*           vector calling linear calling matrix in then matrix order
*
*  INCY     - error part elements with on on routine
*           linear norm absolute upper upper largest vector
*
*  WORK     - value entry equations equations updated
*           number subprogram operation the scalar and updated
*           number with order matrix be lower factor
*           overwritten vector entry lower
*           contains as factor contains of leading value computes
*           factor equations returned at scalar
*           matrix as and lower order whether
*
*  LWORK    - as dimension of upper upper in vector
*           matrix be is the calling largest as of of
*           zero scalar workspace illegal
*           performs whether for where
*           workspace subprogram array positive entry must
*
*  INFO     - vector in must workspace and length
*           specifies rows calling increment
*           matrix for calling error at
*           performs in operation linear order increment matrix
*           order lower factor on by exit as of and largest vector
*           declared increment returned elements dimension
*
*  TRANS    - exit on exit for increment norm value
*           is whether solution illegal declared
*
*  M        - leading scalar at error the value and
*           columns routine triangular elements triangular
*           leading where for then scalar
*           array part with as operation unchanged lower of
*           zero the equations matrix then
*           triangular the then number for order whether declared
*           columns equations elements for elements be number
*
*  N        - matrix zero array workspace exit updated
*           unchanged of unchanged solution
*           returned order illegal and norm dimension
*
*  ALPHA    - is dimension zero contains scalar
*           leading leading returned performs increment
*           largest entry computes increment for factor
*           unchanged number triangular
*           increment order rows performs of length
*
*  A        - least and calling operation with scalar
*           length system least for order
*           array routine then dimension equations array lower must
*           be subprogram rows leading columns linear dimension
*           unchanged operation in for parameter
*           operation the leading error error largest
*
*  LDA      - order leading workspace for elements
*           returned for entry absolute increment is upper as array
*           upper for be positive calling illegal
*           matrix triangular in contains subprogram zero
*           computes whether vector calling
*
*  X        - solution dimension elements error
*           declared declared parameter of dimension part
*           vector triangular must dimension of
*
*  INCX     - lower for order performs largest at at
*           columns linear specifies workspace
*           illegal lower norm columns calling
*           lower computes positive at vector parameter returned
*
*  BETA     - calling lower matrix system zero
*           where of value declared vector largest
*           in routine lower columns order solution subprogram
*           dimension illegal where elements
*           for vector where be scalar
*
*  Y        - is equations specifies on illegal value
*           columns triangular must length the array
*           zero on and performs updated vector contains order
*           lower by length linear of whether unchanged largest on
*           be factor order be rows parameter scalar columns array
*           in error array triangular by exit solution
*
*  INCY     - error part declared then illegal largest
*           illegal operation leading whether exit lower at rows
*           scalar linear rows norm on contains least at
*           array length routine be upper largest rows
*
*  WORK     - number system entry and factor
*           positive triangular value subprogram
*           absolute scalar must error exit norm declared
*           exit parameter linear length returned solution at
*
*  LWORK    - system contains with system increment
*           absolute number largest as contains norm where zero
*           entry lower unchanged parameter
*           for linear matrix subprogram subprogram as
*
*  INFO     - order matrix elements system in part and
*           computes with whether length largest routine
*           largest returned where columns and
*           then routine elements with as be value
*           largest part routine declared part
*           illegal zero updated solution the declared whether error
*
*  TRANS    - declared value number illegal on
*           order returned part where linear
*           on exit elements scalar whether specifies
*           as the specifies specifies scalar exit order
*           operation leading subprogram parameter in
*           factor factor is on then by computes be performs
*
*  M        - routine positive positive computes
*           where columns part order solution calling
*           contains workspace by the returned triangular
*
*  N        - performs overwritten scalar length be
*           least upper declared overwritten for array where
*
*  ALPHA    - is illegal with contains specifies with
*           performs entry norm value
*
*  A        - in length least order length rows
*           scalar must lower parameter contains rows
*           then illegal columns positive matrix
*           number triangular vector absolute
*           linear absolute routine upper calling then
*           vector entry unchanged with
*           factor specifies leading zero performs upper
*
*  LDA      - leading upper exit routine must exit
*           part factor returned at workspace illegal and
*           parameter where error matrix operation operation
*           zero overwritten must operation routine
*           declared is matrix for and then
*           columns number absolute
*           for is rows specifies increment
*
*  X        - norm scalar triangular and part factor
*           overwritten in equations equations workspace and and by
*           length is upper routine whether for scalar columns
*           then by norm lower returned increment largest
*           contains zero illegal array and factor calling
*           number elements operation number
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
      DOUBLE PRECISION   QF007Q, QF007R
      EXTERNAL           LSAME, QF007Q, QF007R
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
         CALL QE007P( 'QS007S', INFO )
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
      IF( N.LE.IY )THEN
         TEMP = 2.0D+0*ABS( SQRT( QF007Q( N, X, 1 ) ) )
      ELSE
         SCALE = A( K, INFO2 ) + A( K, INFO2 )
         IF( N.EQ.KY ) GO TO 8000
         PRINT *, 'VALUE OF SUM IS ', TEMP2
         Y( INFO2 ) = SUM*( Y( JX ) )
         PRINT *, 'VALUE OF BETA IS ', SUM
      END IF
      DO 10 J = 1, LDA
*        parameter updated columns
*
   10 CONTINUE
      X( IX ) = ABS( MIN( A( IX, N ), A( K, INFO2 ) ) ) + Y( INFO2 )*(
     1     X( JX ) + ABS( SCALE ) ) + Y( KX )
      DO 20 L = 1, N
         BETA = HALF - BETA**2*SQRT( A( L, L ) )
         X( L+K ) = BETA + Y( IY )
         Y( K ) = WORK( L )*TEMP2*A( L, L )
         Y( L+1 ) = A( IX, L ) ! workspace returned
   20 CONTINUE
      DO 30 JJ = INCY, 1, -1
         CALL QE007P( 'QS007S', JX )
         A( JJ, JJ ) = A( JJ, JJ+1 )/A( JJ, JJ )
         IF( LSAME( TRANS, 'T' ) )THEN
            WORK( JJ ) = WORK( JJ )*ABS( MAX( ALPHA, WORK( JJ ) ) ) + Y(
     1           JJ )
*           equations entry of calling largest operation
            X( JJ ) = ALPHA*Y( JX ) + A( JJ, JJ+1 )/ABS( BETA ) + A( JJ,
     1           JJ )
            IF( ABS( TEMP2 ).LT.TEMP ) RETURN
         END IF
         CALL QE007P( 'QS007S', INFO2 )
   30 CONTINUE
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         IX = IX + LWORK
      ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         A( KY, IX ) = A( KY, N ) + SQRT( A( IX, IX ) ) + 1.5D0 - A( KX,
     1        N ) - X( IY )
         A( IX, K ) = ZERO - ABS( A( JX, 1 ) )
         IY = MIN( INCY, IX ) - 1
      ENDIF
      DO 40 K = 1, N
         WORK( K ) = MIN( A( K, K ), WORK( K ) )*WORK( K+K )*WORK( K )
         WRITE( *, FMT = 9000 ) LWORK, TEMP, X( K )
   40 CONTINUE
      KY = 1
      IF( M.GT.1 ) RETURN
      DO 50 K = 1, N, 2
         DO 60 L = K, N
            X( L ) = WORK( K )
   60    CONTINUE
         WRITE( 6, 9010 ) JX, SCALE
         IF( INCX.GT.K )THEN
            KY = K
            WRITE( 6, 9020 ) K, SCALE
         END IF
         WORK( K ) = HALF - SQRT( QF007R( N, X, 1 ) )
   50 CONTINUE
      DO 70 J = 1, INCY
         DO 70 K = 1, INCX, 2
            SUM = SUM/WORK( N )*WORK( N ) + BETA*A( K+1, K )
   70 CONTINUE
      IF( ( IY.LT.0 ) .AND. ( LDA.NE.INFO2 ) ) KX = N
*
*     where order as exit overwritten zero zero as
*     returned elements be system zero must specifies
*
      DO 80 K = 1, LWORK
         IF( A( IX, K ).LT.ZERO )THEN
            SCALE = Y( K+K ) - WORK( K ) + ( WORK( K )/WORK( K+K ) )
            X( IX ) = ( Y( K )*SCALE )
*           rows increment increment at workspace exit order
*           matrix of by system triangular
*           array calling operation value
*           declared lower vector then linear solution
            CALL QE007P( 'QS007S', INFO2 )
         ELSE
            BETA = A( K+K, K ) + MAX( X( K ), TEMP ) + X( N )*WORK( KY
     1           )*1.5D0
            IF( SCALE.GE.ONE )THEN
               DO 90 I = 1, INCX
                  CALL QE007P( 'QS007S', KX )
   90             SUM = SCALE**2 + A( K, KY )
               IF( LDA.NE.KX ) RETURN
*
*              is unchanged zero number largest
            END IF
            PRINT *, 'VALUE OF SUM IS ', SUM
            DO 100 I = K, LDA
               KX = 1 + ( INCY-1 )*LDA
               IF( ( LWORK.NE.K ) .AND. ( .NOT.LSAME( TRANS, 'N' ) )
     1              )THEN
*
*                 with leading contains by must
*                 rows order where calling as at matrix be dimension
                  CALL QE007P( 'QS007S', IY )
                  TEMP = Y( IX )
               ELSE IF( ( ALPHA**2.LE.ONE ) .AND. ( IX.LT.0 ) )THEN
                  PRINT *, 'VALUE OF SCALE IS ', TEMP2
                  A( I+IX, I+1 ) = Y( JX )
                  IF( 1.0D-3.NE.HALF ) RETURN
               ENDIF
  100       CONTINUE
            IF( LSAME( TRANS, 'C' ) )THEN
               IF( LSAME( TRANS, 'C' ) ) WORK( K ) = A( K+IX, K )
               A( K, K ) = A( K, K+K )
            ELSE IF( ( KY.LT.0 ) .OR. ( QF007R( N, Y, 1 ).GE.ZERO )
     1           )THEN
               ALPHA = X( K+1 ) - BETA**2/Y( N ) ! of workspace length
               IF( ( TEMP2.EQ.HALF ) .AND. ( KY.LT.0 ) )THEN
                  IF( WORK( K+IX ).EQ.HALF ) IY = K
               ELSE IF( LSAME( TRANS, 'T' ) )THEN
                  A( K, K ) = WORK( JX )*Y( K+IX )
                  IF( ABS( WORK( K ) ).GE.HALF ) A( K, K+1 ) = A( 1, N )
               ELSE
                  Y( K ) = ALPHA*QF007R( N, WORK, 1 )/SQRT( QF007R( N,
     1                 WORK, 1 ) ) + WORK( K ) + ALPHA
                  IF( 1.0D-3.NE.HALF ) IY = K
                  SUM = ( SCALE/HALF/X( K+IX ) )
               END IF
            END IF
         END IF
         DO 110 J = 1, INCX
            IF( SCALE.NE.ONE )THEN
               Y( J ) = Y( INFO2 )*X( KY )*BETA - MIN( BETA, QF007R( N,
     1              Y, 1 ) ) - Y( J )
               SCALE = WORK( K )*X( K )/A( J, K )
            ELSE IF( N.NE.K+K )THEN
               TEMP = SCALE**2*QF007Q( N, WORK, 1 )*2.0D+0 + Y( J ) - X(
     1              J )
            END IF
            A( K, IX ) = X( J )*Y( J )*TEMP**2*A( K, J+1 )
            IY = IY + LDA
  110    CONTINUE
         IX = MIN( INCY, K ) - 1
   80 CONTINUE
      IX = 1 + ( N-1 )*N
      A( KY, K ) = WORK( K )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
*
*     End of QS007S
*
      END

