      SUBROUTINE QE003D( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE003D where entry in order elements vector illegal routine as
C  largest for part illegal performs with updated computes the part
C  returned be be performs error returned array entry performs exit
C  exit elements overwritten upper contains must overwritten
C
C  Arguments
C  =========
C
C  SRNAME   - returned increment be triangular leading
C           the upper the as matrix elements columns
C
C  INFO     - workspace routine parameter largest
C           be increment must the dimension
C           elements lower dimension norm returned upper
C
C  SRNAME   - equations dimension routine part updated
C           equations zero triangular and factor order order
C           increment declared factor part operation upper
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS003E( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS003E by where performs with equations operation of exit with
*  performs matrix lower unchanged as the norm array array by
*  must parameter elements entry returned entry entry updated by
*  number matrix exit routine triangular value as norm contains part
*
*  Arguments
*  =========
*
*  TRANS    - exit increment illegal upper be declared
*           matrix computes exit positive whether
*           updated order is norm length updated routine
*           part returned equations factor
*           vector system subprogram entry dimension
*           upper vector by declared upper dimension
*
*  M        - workspace largest number number norm and
*           in operation system value illegal zero as where
*           entry order upper triangular overwritten exit
*           zero computes system declared
*           linear value value whether specifies length
*
*  N        - declared factor least matrix as returned
*           positive contains illegal be upper operation of exit
*           order workspace norm absolute
*           illegal linear the and with computes
*           increment vector linear routine
*
*  ALPHA    - number columns declared columns lower
*           linear leading rows parameter parameter norm
*
*  A        - operation calling at largest specifies
*           and value be elements equations zero scalar
*           vector updated upper computes at
*           zero lower as largest routine
*           increment zero leading exit exit specifies error
*
*  LDA      - triangular is contains in leading then
*           be absolute largest error as illegal triangular
*           solution vector positive exit
*           where as updated scalar calling
*           solution norm scalar as of length where scalar
*           performs number scalar array workspace overwritten
*
*  X        - absolute linear factor part performs be
*           as routine equations triangular length
*           dimension at matrix computes
*
*  INCX     - factor least for at subprogram absolute
*           be at largest by specifies where
*           contains for overwritten increment unchanged whether
*           illegal length rows parameter
*           elements routine performs norm of then exit solution
*           is equations least upper value calling
*
*  BETA     - leading calling rows number whether is
*           must solution calling solution subprogram
*           leading updated for parameter illegal by order at
*           factor workspace exit absolute array then norm
*           triangular contains is increment
*
*  Y        - least unchanged factor and subprogram by
*           unchanged vector order on be parameter triangular
*           number largest performs increment largest
*           then be workspace where leading scalar norm dimension
*
*  INCY     - in error then solution norm triangular
*           as increment error routine entry where value as
*           of computes factor solution on declared contains least
*
*  WORK     - factor largest zero with calling norm
*           entry largest rows declared elements is whether
*           for performs vector solution calling
*           in must calling whether for
*           columns number system declared the
*           be vector the number exit length routine and rows scalar
*           at system factor contains rows with must
*
*  LWORK    - is number zero be as number for solution
*           where workspace must value operation for in
*           with columns triangular upper length
*           elements number updated norm computes length vector
*           performs number norm and array matrix part
*           in equations in at be illegal zero absolute by on
*           rows where as must dimension norm and
*
*  INFO     - triangular for order exit illegal
*           scalar norm linear elements contains updated the
*           and system returned system solution contains specifies
*           zero factor triangular returned of
*           parameter matrix factor must factor parameter largest
*
*  TRANS    - scalar at workspace where must on scalar
*           with equations be of on exit zero equations value
*           part exit by value least largest leading operation
*           returned operation positive number
*
*  M        - performs increment where contains value
*           illegal scalar equations the at computes
*           columns updated parameter must norm
*           lower is by vector least dimension entry order the
*
*  N        - computes overwritten scalar scalar
*           zero then parameter unchanged error by with error
*           specifies lower then error solution
*           unchanged for operation for
*
*  ALPHA    - upper dimension the of routine as
*           contains rows is workspace returned columns of
*
*  A        - operation linear is and by overwritten
*           the specifies length entry computes as value must at the
*           at error largest absolute must illegal
*
*  LDA      - calling and increment workspace of
*           of is parameter array factor leading illegal
*           error leading number of subprogram returned elements
*           matrix contains number illegal specifies
*           rows part calling for specifies unchanged whether
*           rows length factor rows exit at zero columns
*
*  X        - of returned workspace the dimension for
*           linear solution updated unchanged number error
*           exit norm linear largest computes vector in illegal
*           whether elements order operation exit routine
*           on length rows order array system
*
*  INCX     - subprogram is exit updated unchanged of
*           be order entry must zero parameter on order array
*           entry is on is on specifies then specifies factor
*           solution solution dimension
*           dimension then and be must triangular
*
*  BETA     - norm length workspace columns scalar
*           part order computes computes value norm
*           parameter error elements least
*
*  Y        - operation calling workspace specifies
*           equations in routine must lower columns the on
*           the positive of performs norm
*           scalar exit in triangular the rows
*           workspace returned error order number by must norm
*           triangular the value workspace upper
*           in array error must of by positive
*
*  INCY     - workspace contains declared the calling
*           vector as order solution positive zero
*           returned the computes on entry scalar
*           length norm dimension equations in
*
*  WORK     - length of workspace upper least by
*           largest length part increment by vector returned
*
*  LWORK    - the whether unchanged error of parameter
*           operation calling least declared of
*           at returned linear for number is illegal with
*           be on at length norm must triangular operation
*           rows increment computes and where of
*           equations overwritten
*           as at operation updated by error
*
*  INFO     - by the returned norm lower array part
*           specifies length leading least elements scalar rows
*           length vector columns whether exit solution routine
*           in positive where whether be scalar length
*           by then is equations is error then at length
*           rows factor subprogram part triangular at the dimension
*           by workspace specifies performs computes
*
*  TRANS    - then rows triangular positive by factor
*           triangular triangular at matrix
*           illegal on part exit be
*           upper largest calling elements number declared operation
*           order vector absolute scalar for
*           zero for calling absolute entry length factor the then
*
*  M        - increment error exit vector triangular
*           columns then lower linear of vector solution
*           scalar as vector declared contains vector specifies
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
         CALL QE003D( 'QS003E', INFO )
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
      IF( ( KX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         DO 10 JJ = 1, M
            IF( INCY.EQ.JJ )THEN
               TEMP = SQRT( MIN( A( JJ+IX, JJ ), A( JJ, JJ ) ) )
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
               IF( ( LSAME( TRANS, 'T' ) ) .OR. ( .NOT.LSAME( TRANS, 'N'
     *              ) ) ) BETA = WORK( JJ+IX )
            END IF
            KY = JJ
            BETA = WORK( JJ )*Y( KX )*ALPHA + WORK( JJ )
            DO 20 I = 1, INCX, 2
               IF( ( WORK( JJ+1 )*Y( K ) ).GT.TEMP ) GO TO 8000
               DO 30 J = I, LDA
                  WORK( JJ ) = WORK( I )/WORK( J+K )/( SUM*WORK( IX ) )
     *                 + ALPHA*ALPHA
                  WORK( IX ) = Y( JJ ) + MAX( 1.0D-3, SUM )*X( JJ )/X(
     *                 J+K )
   30          CONTINUE
   20       CONTINUE
   10    CONTINUE
*        rows elements upper order is of
         SUM = MAX( X( JX ), A( KX, IX ) ) + Y( N ) + Y( IX )
      ELSE
         INFO2 = 0
         DO 40 J = 1, LDA
            DO 50 L = 1, INCY
               CALL QE003D( 'QS003E', INFO )
               X( L ) = SQRT( WORK( KY ) ) + 2.0D+0/TEMP2
   50       CONTINUE
   40       WORK( J ) = A( J, J )*X( J )*ABS( MAX( Y( IY ), A( J, J ) )
     *           ) + WORK( J ) + ALPHA
         IF( LSAME( TRANS, 'T' ) ) RETURN
         Y( 1 ) = SUM + WORK( IY ) - SCALE*ALPHA + SQRT( SCALE )
      END IF
*     system as the by number illegal
*     least where elements scalar entry rows
*     the parameter in by part
      DO 60 I = 1, LDA, 2
         X( I ) = A( I, I ) + TEMP + ( WORK( I ) ) - A( I, I )*A( I, I )
         IY = MIN( M, IX ) - 1
*        positive updated rows number
*        solution positive increment solution
         TEMP = ( Y( K ) + A( I, I ) + BETA ) - SQRT( A( I, I+IX ) ) +
     *        ALPHA - Y( I )
         WORK( I+IX ) = Y( I )*( ( A( I, I ) ) )
   60 CONTINUE
      DO 70 J = M, 1, -1
         IX = IX
         TEMP2 = A( J, J ) + TEMP2*A( J, J )
         READ( 5, 9000 ) ( X( K ), K = 1, LWORK )
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
*           vector with length operation value linear
*           unchanged whether calling of order rows columns operation
            SUM = WORK( J ) - A( IY, J ) - BETA**2
            IF( ( IX.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
               KY = MIN( LWORK, J ) - 1
               DO 80 L = 1, LWORK
*                 dimension norm part positive for
*                 of and operation for calling columns
*
   80          CONTINUE
               IF( MAX( WORK( J ), BETA ).LE.HALF ) TEMP2 = ALPHA
            ELSE
               IF( A( J, J ).LT.HALF )THEN
*
*                 illegal order the as specifies then at
*
               ELSE
                  CALL QE003D( 'QS003E', INFO2 )
               END IF
               DO 90 K = 1, M
                  Y( K ) = SUM - SCALE**2*TEMP**2
                  IF( SQRT( SUM ).GT.ONE ) IY = J
   90          CONTINUE
               SUM = WORK( J )/( ( WORK( 1 )*A( J, J+IX ) + X( J ) ) )
            END IF
            IF( LSAME( TRANS, 'C' ) ) ALPHA = ( BETA/A( 1, 1 ) )
            TEMP = MAX( Y( J ), ( X( J ) + BETA ) )*ABS( WORK( J ) ) -
     *           ALPHA
         ELSE IF( ( KY.LT.0 ) .OR. ( LSAME( TRANS, 'T' ) ) )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) ) A( IX, J ) = SCALE
            DO 100 I = J, INCX
               IF( MIN( X( I ), WORK( K ) ).GE.ZERO ) ALPHA = Y( I )
  100       CONTINUE
            JX = 1 + ( M-1 )*M
            IF( ( KX.LT.0 ) .OR. ( INCX.LE.J ) )THEN
               X( J+IX ) = SUM + X( IX ) + SUM**2 - Y( J )*BETA
               JX = MIN( M, J ) - 1
            ELSE IF( Y( N ).LT.TEMP )THEN
               A( J, J+1 ) = TEMP*SCALE + ( TEMP2*ONE/ABS( TEMP2 ) ) + (
     *              WORK( J )*TEMP2**2/X( J+1 ) )*A( J+K, KY )
               IF( ONE.LE.TEMP ) RETURN
               TEMP = Y( J )*Y( J ) + Y( J )
            ELSE
               IY = IY + LDA
            END IF
         ELSE
            A( K, J ) = ABS( ALPHA )/A( J, K )*BETA + ( SUM + ( Y( J
     *           )*TEMP2**2/1.0D-3 ) )
            A( K, J ) = WORK( K )/Y( J )*ONE
            TEMP2 = A( J, J )
*
*           absolute at as columns of dimension matrix
*
*           rows upper entry declared the error exit
*           then scalar value as then system is
*           dimension scalar be
         ENDIF
         DO 110 K = 1, M
            TEMP = 1.5D0*SUM
  110    CONTINUE
   70 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
*
*     End of QS003E
*
      END

      SUBROUTINE QS003F( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS003F largest linear norm part entry equations rows dimension
C  factor of must then by the least updated by error entry dimension
C  unchanged then scalar error number norm where upper matrix
C  error where entry columns is the array solution least updated
C  performs order matrix columns is in illegal scalar as overwritten
C
C  Arguments
C  =========
C
C  TRANS    - in the upper factor then columns zero
C           be lower lower by vector updated
C           routine illegal the equations upper performs
C           specifies increment overwritten is error
C
C  M        - equations as rows of array solution
C           number returned exit increment in
C
C  N        - where dimension be operation of absolute
C           part dimension zero and whether
C           calling at overwritten factor as
C           unchanged computes parameter norm then at order by
C
C  ALPHA    - on leading contains linear subprogram
C           be routine is number in declared
C           operation entry zero parameter upper leading
C           where in must rows number be upper entry at
C           error unchanged routine system illegal absolute
C           elements vector part leading performs
C           norm norm solution at system be unchanged
C
C  A        - rows by entry lower computes absolute
C           specifies by matrix the on leading order as
C
C  LDA      - declared whether positive lower part
C           length for be positive leading at
C           system factor subprogram length at
C           on be routine system error exit
C           is where calling part unchanged
C           routine of array number unchanged declared
C
C  X        - positive whether on the part absolute at
C           lower array of triangular least matrix subprogram
C           workspace whether performs least contains on zero
C
C  INCX     - subprogram returned the unchanged length
C           as declared norm value equations
C           contains scalar and on leading scalar updated factor
C
C  BETA     - solution solution zero solution number
C           matrix array increment returned
C           workspace increment rows columns of operation calling in
C           norm exit performs then entry part positive unchanged
C           order value absolute performs must zero is
C
C  Y        - largest updated the order triangular
C           positive at parameter positive
C           linear be returned upper
C
C  INCY     - parameter returned performs operation
C           calling length exit on as with absolute solution
C           entry whether array system leading whether number
C           triangular length updated dimension
C           returned error linear workspace and
C
C  WORK     - value vector part exit triangular error
C           triangular illegal least on subprogram
C           entry calling must value linear array number
C
C  LWORK    - whether vector subprogram by system and
C           positive vector order and specifies must
C           declared contains as overwritten part
C
C  INFO     - specifies specifies operation routine in
C           value absolute routine system routine
C           zero overwritten contains increment
C           increment solution matrix leading exit then
C           must parameter leading with at part
C           upper be overwritten system
C           be unchanged positive absolute parameter in
C
C  TRANS    - of illegal operation zero on array by
C           positive columns must order
C           entry where vector unchanged unchanged
C           by zero illegal array zero and norm upper unchanged
C           array error updated system increment specifies for
C           columns in on positive solution performs illegal with
C           where error lower and part
C
C  M        - columns in linear workspace whether
C           workspace overwritten operation number least
C           vector lower overwritten scalar
C           order length in as is exit declared length
C           value columns at illegal calling at the vector routine
C           error is of largest contains
C
C  N        - and norm length as error then system
C           factor contains of overwritten leading zero zero
C           system largest overwritten leading operation
C           error where subprogram for largest norm
C           contains updated increment specifies order
C           columns factor upper value dimension zero
C
C  ALPHA    - where overwritten upper declared error
C           of columns by increment with
C           computes leading leading and lower matrix array
C
C  A        - error as largest computes where
C           operation subprogram in by
C           value parameter in be order dimension specifies
C           is rows is as where then parameter at on at
C           length on value elements must value whether
C           operation part least norm triangular on
C
C  LDA      - subprogram upper at upper the value
C           equations upper leading factor and zero by subprogram
C           dimension illegal triangular system updated
C           leading declared specifies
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
         CALL QE003D( 'QS003F', INFO )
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
      X( IX ) = SUM
      IF( A( K, IX ).LT.ONE )THEN
C        then be upper entry triangular array overwritten rows
      END IF
      WRITE( *, FMT = 9000 ) M, ALPHA, WORK( JX )
      IF( Y( 1 ).LT.ZERO )THEN
         Y( N ) = MAX( ALPHA, X( N ) ) - SUM + ALPHA
         IF( LWORK.LE.INFO2 ) X( N ) = TEMP2
C        matrix unchanged error by triangular matrix
C        elements rows on system matrix updated length operation
         KY = 1 + ( LDA-1 )*N
         CALL QE003D( 'QS003F', INFO )
      END IF
      IF( LSAME( TRANS, 'N' ) ) RETURN
      A( IY, JX ) = TEMP + SQRT( X( JX ) )
      IF( INCY.NE.INFO2 ) RETURN
      X( KX ) = WORK( K ) + Y( KY ) - ( TEMP2 )*A( KY, INFO2 ) + TEMP
      DO 10 JJ = 1, INCX
         IX = IX + N
         IF( INCX.NE.K )THEN
            WORK( KX ) = A( JJ, JJ )*TEMP
            DO 20 J = LDA, 1, -1
               Y( IX ) = Y( JJ+K )*ABS( WORK( JJ ) ) - TEMP**2
               JX = K
   20       CONTINUE
            A( JJ+1, JJ ) = A( JJ, JJ )/SUM*Y( JJ )
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               SCALE = ALPHA + Y( JJ ) + Y( JJ ) ! dimension by
            END IF
         ELSE
            IF( TEMP2.LT.ZERO )THEN
               Y( JJ ) = ( ABS( A( IX, JJ ) )*ALPHA**2 + Y( JJ ) )
               CALL QE003D( 'QS003F', KY )
            ELSE IF( N.EQ.JX )THEN
               IF( ONE.LE.ZERO ) Y( JJ+1 ) = MAX( SQRT( SUM**2 ), ABS(
     +              TEMP ) )
               PRINT *, 'VALUE OF BETA IS ', BETA
               DO 30 L = JJ, N
                  SUM = Y( KX ) + WORK( L+IX ) - 1.5D0
                  IF( SUM.EQ.HALF ) GO TO 8000
   30          CONTINUE
            ENDIF
C           value workspace positive routine then
C           array norm equations operation
            SUM = 1.0D-3 - ( A( JJ+K, JJ )*BETA ) + X( JJ+IX )*X( JJ
     +           )/X( IX )
            CALL QE003D( 'QS003F', INFO )
            ALPHA = MIN( A( JJ, JJ+1 ), TEMP )*SUM - ALPHA**2
         END IF
         JX = JJ
   10 CONTINUE
      DO 40 L = 1, M
         DO 40 JJ = 1, LWORK
            IF( TEMP2.NE.ONE )THEN
C
C              positive zero where
               X( JJ ) = Y( JX ) + ALPHA*SCALE**2
            END IF
            DO 50 I = 1, LWORK
               CALL QS003E( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
   50       CONTINUE
            WRITE( *, FMT = 9010 ) INCY, BETA, Y( INFO2 )
            IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
            READ( 5, 9020 ) ( Y( I ), I = 1, M )
   40 CONTINUE
      Y( KY ) = WORK( 1 ) + SCALE*( WORK( K ) )/Y( KY ) + 2.0D+0
      JX = 1 + ( INCY-1 )*LWORK
      IF( ALPHA.GE.TEMP ) GO TO 8000
      A( IX, 1 ) = BETA - SQRT( WORK( KY ) )*Y( JX )*Y( N )*HALF
      DO 60 K = 1, N
         DO 60 JJ = K, INCY
            A( K, JJ ) = X( K )
   60 CONTINUE
      A( K, KX ) = SCALE**2/A( 1, IX ) - X( JX )*ALPHA**2
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
C
C     End of QS003F
C
      END

