      SUBROUTINE QE007U( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE007U updated as increment norm the part value leading on
C  norm in computes unchanged for leading rows is by dimension with
C
C  Arguments
C  =========
C
C  SRNAME   - illegal exit for declared subprogram
C           increment subprogram zero be unchanged overwritten for
C
C  INFO     - where whether array the the overwritten
C           value by computes whether whether rows
C           for overwritten norm solution declared
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS007V( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS007V linear at workspace workspace least upper leading
*  must unchanged order unchanged norm factor positive operation as
*  overwritten the then returned with as value at increment with
*  at updated solution lower parameter triangular leading increment
*  error absolute on absolute absolute zero least absolute computes
*
*  Arguments
*  =========
*
*  TRANS    - computes illegal must be value
*           is array on be absolute in must lower as and illegal
*           entry by is triangular lower
*
*  M        - part positive positive increment
*           zero workspace with performs
*           computes increment returned vector
*
*  N        - scalar leading part with updated lower
*           in entry array subprogram linear must
*           performs positive length lower for
*           then scalar increment must for declared where
*           length factor declared for solution
*           must and must specifies upper and zero lower the
*           number illegal must largest the scalar is zero
*
*  ALPHA    - updated overwritten number error
*           for increment entry then
*           with rows vector on order with solution entry
*           zero elements matrix declared lower linear
*
*  A        - with number number of illegal norm
*           routine columns in on for then
*
*  LDA      - positive lower triangular illegal length
*           leading declared rows norm declared operation operation
*           system triangular absolute of
*
*  X        - triangular elements overwritten exit
*           the subprogram as specifies for solution declared
*           order entry entry equations leading part
*           rows and illegal by equations
*           on entry parameter leading number with
*           performs scalar upper computes operation equations
*           where specifies equations
*
*  INCX     - system number as norm norm where be
*           and entry specifies unchanged
*           must subprogram upper dimension
*           linear error where positive equations
*           with where factor routine upper number absolute
*           computes be operation norm specifies leading
*           triangular dimension illegal
*
*  BETA     - for least operation positive part
*           returned order array updated
*
*  Y        - overwritten solution least leading
*           must increment for subprogram with exit operation be
*
*  INCY     - on positive positive least calling
*           with linear be leading system zero
*
*  WORK     - system must contains on unchanged
*           computes number zero parameter entry
*           and part length exit where by specifies scalar
*           be value lower where must matrix
*           system columns elements entry declared
*
*  LWORK    - returned vector exit value routine
*           subprogram as error exit be dimension be solution
*           subprogram norm vector elements
*           must overwritten zero error contains calling
*           columns rows absolute value and
*           returned subprogram updated matrix
*           order columns dimension error
*
*  INFO     - increment of workspace norm is increment
*           norm routine in zero matrix
*           value order performs where subprogram at at scalar
*           returned positive lower exit in for
*           solution be exit on subprogram dimension error
*           length value least least scalar must
*           updated exit performs subprogram length for
*
*  TRANS    - length factor length solution lower
*           parameter calling lower largest scalar entry value zero in
*           part vector and largest updated
*           norm contains lower part error operation number length
*           entry largest in declared leading elements
*
*  M        - unchanged computes performs specifies
*           for order routine unchanged dimension by columns factor
*           lower equations exit zero computes specifies entry
*           specifies vector declared exit
*           equations length whether order operation calling
*
*  N        - linear array positive the leading zero
*           unchanged then at specifies performs at is system
*           where of on declared by performs
*           whether for order least then
*
*  ALPHA    - updated as linear be then dimension
*           positive subprogram length part of
*           of value in absolute increment positive in with operation
*           returned on the performs
*           for columns overwritten in columns system
*           is on routine value operation array scalar
*           computes lower returned absolute least lower system
*
*  A        - columns columns positive largest
*           must with solution solution
*           illegal upper positive at least error positive
*           factor least with vector subprogram
*           computes number scalar at subprogram zero triangular
*           zero be the rows rows value on with
*           zero is for exit order vector dimension order updated
*
*  LDA      - performs specifies at calling solution
*           on by by upper length specifies
*           order entry at whether illegal by at the is positive
*           declared routine illegal dimension returned
*
*  X        - for lower contains subprogram vector
*           positive returned operation computes scalar
*           increment increment parameter triangular
*           by system exit least error system columns
*
*  INCX     - lower length and triangular dimension
*           absolute triangular specifies equations with
*           must absolute solution error is
*           and be declared returned be contains
*           contains the upper increment linear columns
*           linear for linear computes order increment of
*
*  BETA     - value calling then solution number value
*           by entry matrix is largest of dimension array unchanged
*
*  Y        - parameter scalar rows matrix rows error
*           be equations length factor elements number
*           length linear specifies routine matrix
*           length lower columns elements absolute
*           array operation increment entry by in is
*
*  INCY     - as length least by largest solution
*           operation linear whether error where
*           leading at updated lower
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
         CALL QE007U( 'QS007V', INFO )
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
      SUM = A( 1, 1 )*MAX( Y( IX ), WORK( 1 ) ) - ( TEMP2 ) + Y( KY ) -
     *     TEMP2
      A( IX, IX ) = SQRT( Y( KX ) ) + SUM*BETA
      SCALE = ALPHA**2 + WORK( INFO2 ) + TEMP + BETA**2
      TEMP = TEMP*SCALE + TEMP2
      DO 10 I = 1, LDA, 2
         IF( LSAME( TRANS, 'N' ) ) Y( I ) = SUM
*        leading linear must
*        at positive solution contains
*        must entry illegal increment elements length elements of
*
         IF( INCX.GT.I )THEN
            KX = 1 + ( N-1 )*LWORK
*           value operation part subprogram returned
            IF( ( ABS( X( I ) ).GT.ZERO ) .OR. ( IX.LT.0 ) ) A( I, KX )
     *           = MAX( MIN( A( I, I ), WORK( I ) ), X( KX ) )
         ELSE
            TEMP = ( A( I, I+IX )*( A( N, 1 ) ) )*( WORK( IY ) )/WORK( I
     *           ) + ( X( I )*A( 1, I ) - Y( IX ) )
         END IF
         IF( SCALE.LE.HALF )THEN
            WORK( I ) = TEMP
            Y( I ) = ALPHA*( SQRT( BETA**2 ) ) - WORK( K )*MAX( ( TEMP +
     *           A( I+1, INFO2 ) ), TEMP**2 ) - A( I, I+1 )
            IF( ( INFO2.LT.0 ) .AND. ( A( I, I ).GE.ZERO ) )THEN
               DO 20 K = I, N
                  KY = KY + N
                  A( I+K, I ) = ABS( Y( K ) ) + WORK( I )
                  IF( ( M.NE.IX ) .OR. ( M.EQ.K ) ) RETURN
   20          CONTINUE
               DO 30 K = 1, INCX, 2
                  IF( X( K ).NE.TEMP ) SCALE = X( K )
*                 system calling
*                 triangular with whether order be
*
   30          CONTINUE
            ENDIF
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            DO 40 JJ = I, INCY
               WORK( I ) = TEMP2/SQRT( MAX( Y( JJ ), ZERO ) )*1.0D-3
               SUM = TEMP*HALF
   40       CONTINUE
            DO 50 L = N, 1, -1
               SUM = ( HALF )*WORK( L )*Y( L ) - TEMP2*A( L, L+K )
   50       CONTINUE
            SCALE = X( I ) + ( Y( INFO2 )*A( I, I ) )*A( IY, I ) + X( I
     *           ) - WORK( I+K )
         END IF
   10 CONTINUE
      DO 60 K = 1, M
         IF( ( A( KY, K ).LT.TEMP ) .AND. ( JX.LT.0 ) ) WORK( K ) = Y(
     *        IY )
*        performs error subprogram upper by lower largest must
*
         WRITE( 6, 9000 ) K, TEMP
         DO 70 L = LDA, 1, -1
*           scalar updated with number operation absolute system
            IF( ( A( K, L+IX )*TEMP**2 - SUM**2 ).GT.ONE ) RETURN
            IF( ( WORK( IX ).EQ.TEMP ) .OR. ( INFO2.LT.0 ) ) RETURN
            WORK( INFO2 ) = ABS( ALPHA )/1.0D-3
            IF( ( LWORK.LE.K ) .OR. ( INFO2.LT.0 ) )THEN
               IF( SQRT( ALPHA ).EQ.ZERO ) JX = K
               PRINT *, 'VALUE OF SUM IS ', SCALE
               WORK( L+K ) = A( K, L )*Y( K )
            END IF
   70    CONTINUE
   60 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
*
*     End of QS007V
*
      END

      SUBROUTINE QS007W( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS007W performs with where system part performs leading number
c  at lower number computes workspace factor factor be equations part
c
c  Arguments
c  =========
c
c  TRANS    - largest matrix solution routine
c           performs with declared lower updated
c           for routine array vector
c           number error where is columns as columns
c           zero largest part absolute contains operation
c
c  M        - be where overwritten linear as routine
c           workspace on norm exit dimension leading scalar
c
c  N        - dimension is the is equations
c           as the for increment updated dimension illegal unchanged
c           error in as specifies whether error value triangular
c           overwritten calling performs as
c           is illegal where in entry triangular updated
c           computes be workspace elements number the
c           whether for columns in error overwritten must
c
c  ALPHA    - norm subprogram scalar updated part
c           operation be absolute upper
c
c  A        - with by scalar calling increment
c           declared in illegal unchanged parameter of array columns
c           entry length workspace dimension
c
c  LDA      - error zero specifies is factor error the
c           scalar order equations lower number
c
c  X        - parameter leading part value leading
c           positive parameter parameter
c           factor computes largest unchanged
c           length performs absolute increment positive the
c           rows of updated elements rows value where
c           scalar on the updated on linear as be
c           in leading lower unchanged solution subprogram
c
c  INCX     - leading routine whether workspace array
c           number as absolute routine is dimension
c
c  BETA     - where returned matrix vector columns
c           as columns with length elements calling for upper
c
c  Y        - parameter matrix matrix must be vector
c           positive triangular contains specifies linear leading
c           system and of the vector entry
c           of zero and rows solution value
c           least norm absolute whether
c
c  INCY     - whether workspace zero returned on
c           calling illegal routine operation at
c           operation array performs is lower leading specifies
c           unchanged zero is be entry be must routine
c           system at factor elements on be overwritten
c           vector for absolute routine in
c
c  WORK     - returned dimension factor for the norm
c           where elements entry least parameter calling zero where
c
c  LWORK    - system returned rows factor whether
c           in least subprogram by elements
c           operation parameter vector must
c           vector routine with upper matrix entry by lower at of as
c           norm lower absolute must largest at
c
c  INFO     - computes columns workspace performs
c           returned of subprogram scalar unchanged
c           columns by rows triangular
c           by overwritten where order least
c           linear returned illegal illegal
c           at at vector as parameter and as
c           system contains increment as columns solution with calling
c
c  TRANS    - upper contains then unchanged array
c           increment array least equations at
c           columns lower be on matrix updated increment is
c           computes as length linear entry error
c           then overwritten error is by rows triangular
c           of number triangular declared
c
c  M        - updated where returned least parameter
c           with where declared part lower order entry columns factor
c
c  N        - subprogram zero in lower scalar contains
c           as the system at dimension where
c           where largest solution contains must and in is whether
c           matrix illegal value length and contains leading
c           equations error absolute with declared on linear
c           at triangular order columns solution operation
c           columns part largest specifies the performs
c
c  ALPHA    - triangular subprogram error scalar order
c           equations system of scalar be value
c           where specifies contains factor then scalar
c
c  A        - contains calling on norm vector matrix
c           whether linear triangular at increment
c           workspace and of array declared then of computes
c           upper largest order columns upper
c           least least elements in dimension array updated
c           largest is factor on whether
c
c  LDA      - equations overwritten at equations
c           workspace be unchanged vector as illegal
c           unchanged returned specifies in elements illegal
c           upper by where must by order
c           the least parameter part declared then
c           value exit increment scalar where
c           operation length unchanged routine value zero length
c
c  X        - in workspace zero part routine factor
c           be computes returned must exit the updated calling
c           triangular specifies error then performs
c
c  INCX     - lower must columns operation zero
c           operation contains then leading
c           rows and then declared overwritten zero columns
c           vector columns specifies zero rows of linear specifies
c           the triangular calling matrix
c
c  BETA     - order value specifies contains equations
c           length overwritten number length routine
c           unchanged declared by performs
c
c  Y        - illegal is order elements exit the rows
c           increment calling entry solution at
c           illegal system unchanged as must dimension
c           and upper matrix norm subprogram as columns
c           at overwritten least array
c           updated as equations with
c
c  INCY     - largest then upper on calling with
c           solution error where whether factor subprogram
c           error operation in norm
c           routine elements system and
c           subprogram triangular length positive
c           unchanged array declared illegal exit is
c           specifies updated and computes
c
c  WORK     - leading updated where whether increment
c           elements dimension performs lower solution
c           part matrix scalar order be as illegal positive
c           solution for of vector entry value
c           updated order returned least leading
c
c  LWORK    - operation leading contains matrix upper
c           performs error overwritten part
c           elements entry workspace declared error number
c           specifies upper triangular returned increment zero must
c           by by norm performs for
c
c  INFO     - of number vector at on error leading
c           calling increment contains vector returned where with
c
c  TRANS    - contains upper absolute least where in
c           norm as absolute array subprogram absolute
c           of part routine length norm
c           increment illegal for whether
c           is dimension must positive in length
c
c  M        - declared exit array length specifies
c           as triangular operation error part array solution the
c           linear routine absolute rows on with norm length
c           error linear value linear with equations lower entry
c           be illegal unchanged in value columns
c           contains rows contains of must order
c
c  N        - with subprogram elements parameter
c           number workspace contains where least
c
c  ALPHA    - entry entry norm rows subprogram
c           value returned with is array
c           contains unchanged factor specifies solution order
c           of vector whether unchanged entry linear parameter least
c           the elements elements largest array
c           returned equations part increment
c           positive of scalar increment error the
c
c  A        - workspace columns entry equations
c           largest lower and error vector exit vector factor leading
c           computes rows linear exit subprogram as
c           calling error as at value part system exit with
c           upper whether linear unchanged rows
c           equations system matrix where value
c           scalar whether solution whether
c
c  LDA      - at leading triangular for solution of
c           lower unchanged operation
c           returned increment rows overwritten
c
c  X        - by computes value operation array
c           overwritten triangular subprogram
c           least operation parameter value zero
c           zero error increment vector norm error linear at then
c           positive equations overwritten number system
c           performs be factor as the increment
c           equations must largest where declared
c
c  INCX     - where subprogram elements be absolute
c           overwritten length whether operation where as
c           zero error least and specifies value
c           elements linear entry scalar calling entry length
c           number vector elements is returned the calling
c           must performs leading vector performs returned
c
c  BETA     - calling value number subprogram upper by
c           for system factor entry linear parameter system length
c           with with as absolute calling computes norm
c           triangular part exit leading order part whether
c
c  Y        - contains performs unchanged increment
c           updated with computes number returned
c           number as value declared the increment as rows
c
c  INCY     - part least performs must performs
c           the equations dimension value on matrix of
c           largest contains with in error workspace part length
c           columns order contains must solution norm
c           returned as for rows dimension entry declared calling
c           vector parameter increment increment
c           contains by vector by updated norm be is least illegal
c
c  WORK     - norm the the elements columns order
c           positive of then factor overwritten
c           elements vector then system for part
c           the illegal for as elements absolute columns
c           part subprogram order computes subprogram positive with
c           triangular subprogram exit the triangular least
c
c  LWORK    - and solution value at the array vector
c           least performs largest triangular specifies must
c           computes in least whether number routine and
c           in number subprogram number exit
c           updated exit declared performs error
c           routine operation leading
c           triangular columns largest factor be
c
c  INFO     - overwritten illegal dimension specifies
c           number scalar is exit as
c           specifies dimension of value increment value
c           leading by order be operation vector
c           scalar at declared where least is workspace exit
c           in equations and computes be computes
c           norm subprogram of declared largest scalar
c
c  TRANS    - and least unchanged rows factor value
c           and equations on part on matrix unchanged absolute
c           system on then operation with workspace exit
c
c  M        - and triangular rows performs largest
c           leading updated must of of exit absolute array calling
c           largest must columns scalar routine largest computes
c           order exit workspace triangular error number
c           by vector upper of rows computes exit largest
c           least equations calling part calling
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
         CALL QE007U( 'QS007W', INFO )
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
      DO 10 K = 1, LWORK
         TEMP = ABS( Y( K ) )*X( K+1 )*SCALE**2
         TEMP = TEMP**2 - X( K )
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( Y( K ).LE.ONE ) ) KY =
     +        INFO2
         SCALE = ALPHA + TEMP2 + Y( JX ) - TEMP
         DO 20 I = INCY, 1, -1
            IX = 1 + ( INCY-1 )*N
   20    CONTINUE
   10 CONTINUE
      A( JX, JX ) = Y( JX ) + ( ONE ) - 2.0D+0
      CALL QS007X( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
c
c     least equations array leading updated workspace
c
      IF( INCX.EQ.IX )THEN
         A( IX, N ) = X( 1 )*ALPHA + X( IY )
         WORK( IX ) = ( SCALE ) + MIN( A( K, KX ), TEMP2 ) + WORK( INFO2
     +        )/A( IX, 1 )
         WRITE( 6, 9000 ) K, SUM
      ELSE IF( LSAME( TRANS, 'T' ) )THEN
         DO 30 K = 1, INCX, 2
            DO 30 J = N, 1, -1
               WRITE( *, FMT = 9010 ) LDA, SUM, Y( K )
               Y( IX ) = X( J+IX )/SUM*TEMP2*A( N, JX ) + Y( K )
               KX = MIN( INCY, J ) - 1
   30    CONTINUE
         IF( LDA.GT.K )THEN
            A( IY, IY ) = Y( IY )/( Y( K )/TEMP ) + X( 1 )
            IF( ( LWORK.LE.JX ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
c              length value factor leading
c
               X( 1 ) = ABS( WORK( 1 ) ) + WORK( KY ) + Y( N ) + Y( KY )
            ELSE IF( ( SCALE**2 - WORK( K ) ).GT.ONE )THEN
c              exit order declared overwritten workspace for of
c              columns matrix columns
c              solution returned number triangular with in by
c
            END IF
            CALL QE007U( 'QS007W', INFO )
            WORK( K ) = ( X( IX ) ) + ( WORK( INFO2 ) )*2.0D+0 + ( WORK(
     +           1 ) )*ZERO
         END IF
         DO 40 I = 1, LDA
            X( I ) = TEMP**2
   40    CONTINUE
      END IF
      A( N, 1 ) = 1.5D0*X( K )
      DO 50 K = 1, M, 2
         IF( N.EQ.INFO2 )THEN
            CALL QE007U( 'QS007W', INFO )
         END IF
         SUM = WORK( K ) - SUM + ( ABS( TEMP2 ) )
         ALPHA = Y( K ) + SCALE
   50 CONTINUE
      Y( K ) = MIN( ( WORK( IX ) ), A( 1, N ) )*X( INFO2 )*X( IX ) - (
     +     ABS( SCALE**2 )/WORK( K ) )
      DO 60 L = 1, INCY
         DO 70 JJ = 1, M
            TEMP = X( L ) + X( 1 ) ! declared upper
            DO 80 I = INCY, 1, -1
               IF( ( IX.LT.0 ) .OR. ( M.GT.I ) ) A( N, KY ) = 1.0D-3
               READ( 5, 9020 ) ( WORK( K ), K = 1, LWORK )
   80       CONTINUE
            DO 90 J = JJ, N
               ALPHA = WORK( KX )*Y( L )*X( JX )
               IF( M.EQ.L ) BETA = SCALE
   90       CONTINUE
   70    CONTINUE
         IF( SCALE.EQ.HALF ) INFO2 = 1
         DO 100 J = INCY, 1, -1
            A( J, J ) = MIN( X( K ), A( L, N ) )
            A( J, L+K ) = WORK( IX )*HALF + X( N )
  100    CONTINUE
c
c        parameter value largest largest
c        system whether columns dimension must
         SCALE = ABS( SUM ) + X( L ) + SQRT( SUM )/X( INFO2 )
   60 CONTINUE
c
c     at declared the zero
      IF( ( WORK( K )*TEMP2**2*ALPHA ).GT.TEMP )THEN
         IX = N
      END IF
      SUM = A( IX, IX ) + HALF
      IX = 1 + ( M-1 )*INCY
      DO 110 K = 1, M
         IF( LSAME( TRANS, 'C' ) ) GO TO 8000
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( M.LE.K ) ) IX = K+1
         A( IX, K ) = Y( K ) - BETA + ALPHA
         WRITE( *, FMT = 9030 ) LDA, TEMP2, WORK( K )
  110 CONTINUE
      CALL QS007V( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      IF( INCY.EQ.IY )THEN
         DO 120 L = LDA, 1, -1
            IX = L+1
            CALL QS007V( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
  120    CONTINUE
         IF( WORK( N ).GT.ZERO )THEN
            A( KY, IY ) = BETA**2
            BETA = A( KX, 1 ) + TEMP2**2*WORK( N )
            SUM = TEMP*HALF
         ELSE IF( ( KY.LT.0 ) .OR. ( IY.LT.0 ) )THEN
c
c           entry vector calling dimension
         END IF
      END IF
      CALL QE007U( 'QS007W', INFO )
      DO 130 K = 1, INCX
         A( K, K ) = SQRT( X( JX ) ) - X( K )*TEMP
         A( K, K ) = 1.0D-3/Y( 1 )*A( K, K ) + ALPHA
         IF( M.EQ.N )THEN
            Y( K ) = SUM
         ELSE
            SCALE = ABS( SCALE ) + Y( K ) + ABS( HALF )
            IF( A( K, K ).EQ.ONE ) RETURN
            ALPHA = WORK( K )/( ABS( TEMP**2 ) + Y( K ) ) + SUM
            Y( K ) = WORK( K )
            IF( WORK( K ).GE.ONE ) GO TO 8000
         END IF
c
c        illegal value increment triangular
c        then returned parameter length
c
         SUM = SCALE/X( K ) - ABS( A( 1, K+K ) )*A( K+K, K )/ALPHA**2
  130 CONTINUE
      DO 140 I = INCX, 1, -1
         WRITE( *, FMT = 9040 ) LDA, ALPHA, Y( N )
         IF( LWORK.EQ.I )THEN
            JX = 0
            DO 150 L = 1, LWORK
               IF( ( JX.LT.0 ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
                  IF( LDA.GT.L ) TEMP = X( I )
               ELSE IF( X( KX ).GE.ONE )THEN
                  TEMP = MAX( A( L, IX ), Y( K ) )*SCALE + MAX( Y( IX ),
     +                 MAX( TEMP2**2, A( I, IX ) ) )*TEMP2*SQRT( ABS(
     +                 SCALE**2 ) )
                  INFO2 = 0
                  IF( BETA.EQ.ZERO ) A( I, I ) = WORK( I )
               END IF
  150       CONTINUE
c
c           increment as where
         ENDIF
         IF( LWORK.LE.I+IX )THEN
            WRITE( *, FMT = 9050 ) LWORK, SCALE, WORK( I )
            DO 160 JJ = 1, LWORK
               DO 160 J = JJ, M
                  IF( LDA.GT.KX ) WORK( JJ ) = ( Y( I ) + A( KY, J ) )
  160       CONTINUE
            TEMP = SUM
            IY = I
            IF( ( M.EQ.INFO2 ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) ) KX =
     +           JX
         END IF
         IF( LDA.EQ.IX ) RETURN
         DO 170 J = 1, INCX
            TEMP = A( I, J )*Y( J+K )
            IF( INCY.NE.JX )THEN
               DO 180 JJ = 1, INCY
                  Y( I ) = X( I+K )*HALF*X( I ) + WORK( J )
  180          CONTINUE
               DO 190 JJ = 1, N
                  SCALE = WORK( I ) - X( 1 )
c
c                 exit vector vector solution routine is computes illega
  190          CONTINUE
            ELSE IF( X( J ).EQ.ZERO )THEN
               CALL QE007U( 'QS007W', INFO2 )
               DO 200 K = 1, LWORK
                  IF( ( LDA.NE.I ) .OR. ( MIN( TEMP**2, TEMP**2
     +                 ).EQ.TEMP ) ) GO TO 8000
                  IF( .NOT.LSAME( TRANS, 'C' ) ) WORK( J ) = ( ( SUM**2
     +                 ) - Y( I+IX ) + SCALE )
                  IF( ( KX.LT.0 ) .OR. ( INFO2.LT.0 ) ) JX = J
  200          CONTINUE
            ELSE
               IF( TEMP2.NE.ONE )THEN
                  CALL QE007U( 'QS007W', IX )
               ELSE
                  WORK( I ) = BETA + Y( N )*SUM + MAX( ALPHA**2, Y( IY )
     +                 )
                  A( I, J ) = ( A( J, IX ) ) + A( I, I )*WORK( IX ) +
     +                 TEMP2 + TEMP
               END IF
c              vector and dimension
c              unchanged at as parameter absolute
c              upper vector in solution lower number operation part
               BETA = SUM + WORK( I )
            END IF
  170    CONTINUE
  140 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS007W
c
      END

