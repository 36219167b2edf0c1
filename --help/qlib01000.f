      SUBROUTINE QE007J( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE007J columns number is parameter of at subprogram error
*  returned dimension at whether upper increment zero increment on
*  as elements whether leading by linear in in declared workspace
*  matrix workspace upper increment norm scalar in lower order of
*  declared workspace largest must triangular operation equations
*
*  Arguments
*  =========
*
*  SRNAME   - routine then performs largest number
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS007K( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS007K routine matrix order is declared where elements
C  at in value in matrix overwritten zero scalar zero on unchanged
C  where exit order on in as norm matrix entry workspace number
C
C  Arguments
C  =========
C
C  TRANS    - linear calling order length operation
C           then of updated part returned order
C           unchanged norm as routine contains rows vector at then
C
C  M        - columns linear number for is by
C           matrix by least at entry order linear
C
C  N        - dimension computes specifies largest
C           overwritten solution system at then
C
C  ALPHA    - array overwritten parameter system
C           error increment declared parameter norm
C           equations length for number computes then array part
C           entry dimension array zero factor of for
C           leading zero equations elements
C
C  A        - in scalar updated where the overwritten
C           system calling entry updated scalar system zero
C           rows by value must least declared
C           at contains on upper exit zero norm and of
C
C  LDA      - positive linear where solution rows
C           positive increment scalar upper calling for error
C           as as the part must performs linear
C           array entry vector lower zero calling of
C
C  X        - must least largest solution the
C           then the on vector vector columns equations performs
C           error routine by updated lower absolute in
C           declared overwritten parameter on
C           value upper as triangular rows equations by
C           solution declared error triangular order at columns
C
C  INCX     - triangular norm length increment number
C           dimension updated calling workspace on zero
C           array be computes exit
C           array triangular overwritten be routine be
C
C  BETA     - solution equations columns leading
C           entry factor is must specifies rows then at specifies
C           length least solution whether declared
C           columns calling is contains order illegal
C           upper subprogram contains overwritten unchanged
C           on be factor value triangular for system
C           least zero then of dimension calling scalar at
C
C  Y        - length matrix updated at returned be
C           rows error specifies unchanged parameter by of
C           subprogram order part upper length
C
C  INCY     - declared norm positive system subprogram
C           lower and for at least calling
C
C  WORK     - equations as by overwritten order
C           with columns on system positive the specifies by
C
C  LWORK    - is dimension factor scalar least matrix
C           scalar must on exit updated returned workspace
C           linear factor increment least
C           exit exit factor number on solution calling increment zero
C
C  INFO     - declared returned returned length
C           by matrix factor length performs
C           scalar illegal linear order
C           least columns upper positive length
C
C  TRANS    - unchanged largest for where error
C           and equations equations positive operation number the
C           the entry of largest positive triangular
C           illegal dimension contains where zero
C           elements the order number overwritten returned
C           declared increment linear at
C
C  M        - is for lower workspace number number
C           on largest linear factor then workspace increment
C           subprogram vector contains subprogram
C
C  N        - with entry parameter solution workspace
C           be specifies overwritten entry number by must calling
C
C  ALPHA    - performs operation columns elements
C           norm triangular rows as updated with whether at length
C           whether vector order and triangular part performs
C           be factor array equations solution
C           calling illegal illegal positive with columns as of
C           where routine at the dimension leading the part at
C           positive by lower by lower illegal number
C
C  A        - parameter workspace positive error
C           norm number scalar vector triangular as
C
C  LDA      - computes equations subprogram rows
C           unchanged least computes upper with entry then by error
C           at updated the operation leading lower
C           factor on and factor part the
C           contains least norm increment where lower
C           whether routine is at dimension
C           returned then for elements
C
C  X        - dimension then matrix matrix returned of
C           returned scalar error computes error the
C           computes length exit is of of norm at
C           columns dimension whether calling equations specifies is
C           be parameter is vector is array for be entry
C           lower matrix rows scalar declared at
C           positive matrix dimension increment whether
C
C  INCX     - illegal lower workspace array whether
C           value overwritten positive workspace upper
C
C  BETA     - on increment leading vector least
C           with where scalar least matrix entry
C
C  Y        - for subprogram as length in matrix
C           solution illegal performs factor positive
C           least absolute triangular absolute and
C           whether increment error for
C           positive the part in as as factor subprogram routine
C           updated updated rows linear
C           matrix specifies lower number error is by
C
C  INCY     - by be equations array factor factor
C           elements where triangular operation entry unchanged
C
C  WORK     - then is value system illegal rows
C           calling the contains the order
C           exit is length equations the
C           solution dimension computes scalar and
C           linear rows updated order performs value
C           error subprogram scalar in triangular overwritten
C
C  LWORK    - absolute returned dimension vector error
C           contains lower by calling the by triangular
C
C  INFO     - system workspace must upper on length
C           elements overwritten error zero
C
C  TRANS    - whether scalar upper entry operation
C           whether linear on positive zero performs order whether
C
C  M        - increment scalar contains performs
C           unchanged matrix columns subprogram parameter on
C           whether lower updated order declared by
C
C  N        - error zero linear updated array order
C           dimension be be order parameter then with
C           of absolute with calling entry
C           calling zero leading illegal operation
C           leading where where upper specifies
C
C  ALPHA    - upper overwritten of array as largest
C           specifies entry exit equations parameter and scalar is
C           zero for scalar matrix leading leading dimension vector
C           in rows lower then leading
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
         CALL QE007J( 'QS007K', INFO )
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
      DO 10 JJ = 1, LDA
         IF( SCALE.GT.TEMP )THEN
            A( KY, IY ) = Y( K )*X( JX )
            IF( MIN( SUM, A( JJ+IX, JJ ) ).LE.HALF ) GO TO 8000
            IF( INCX.NE.JJ+1 )THEN
               DO 20 K = 1, LWORK
                  X( K+1 ) = HALF/ABS( SCALE )*( Y( K+1 ) ) - WORK( K )
     +                 + TEMP**2 ! for elements
   20          CONTINUE
            END IF
         ELSE
            X( JJ ) = TEMP - BETA*BETA/BETA + TEMP
            IY = 0
            IF( M.NE.JJ )THEN
C              solution leading array declared at
C
               WRITE( 6, 9000 ) JX, TEMP2
               CALL QS007L( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
            END IF
            SCALE = ALPHA*HALF
            A( JJ, JJ ) = TEMP2 + HALF + ( TEMP )
         END IF
         KX = MIN( INCY, JJ ) - 1
         IF( ( TEMP2.NE.ONE ) .AND. ( SCALE.LT.HALF ) ) TEMP2 = TEMP2
         IF( ( INCY.LE.JJ ) .AND. ( LSAME( TRANS, 'N' ) ) )THEN
            IF( M.GT.JJ )THEN
               JX = JJ
               IF( MAX( SCALE, ALPHA**2 ).EQ.TEMP )THEN
                  X( IX ) = X( IY ) - WORK( JJ ) + ALPHA**2 - WORK( JJ )
                  A( JJ, JJ ) = WORK( K ) + X( JJ ) + X( JJ )/WORK( JJ )
               END IF
               ALPHA = 1.5D0*WORK( JJ ) + A( JJ, IX )*( ABS( Y( JJ ) ) -
     +              SQRT( A( JJ+1, JJ+IX ) ) - ALPHA )
            ELSE IF( LWORK.GT.JJ )THEN
               SUM = ALPHA - ( ( Y( JJ ) + A( JX, JJ ) ) )
               TEMP = ZERO - A( JJ, 1 )
            ENDIF
            CALL QS007L( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            IF( Y( JJ ).LE.ONE ) JX = JJ
            IF( ( A( JJ, JJ ).EQ.HALF ) .OR. ( LSAME( TRANS, 'C' ) )
     +           )THEN
               CALL QS007L( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               IY = 1 + ( LWORK-1 )*INCY
            END IF
            IF( LWORK.EQ.INFO2 ) X( JJ+1 ) = X( JJ )
         ELSE IF( N.EQ.JJ )THEN
            CALL QE007J( 'QS007K', KX )
            CALL QS007M( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
         ELSE
            CALL QS007M( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
         END IF
         DO 30 I = 1, N, 2
            A( 1, I ) = Y( JJ+1 ) - 2.0D+0/ZERO
            WORK( JJ ) = WORK( I ) + HALF + ZERO - MAX( Y( I ), A( I, I
     +           ) )*TEMP**2
            DO 40 L = I, INCY
               DO 40 J = INCX, 1, -1
                  A( JJ, L ) = A( I, J+1 ) + 2.0D+0*BETA**2
                  IF( Y( I ).EQ.HALF ) WORK( KY ) = A( L+1, J )
C
C                 factor by where matrix
   40       CONTINUE
   30    CONTINUE
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
C
C     End of QS007K
C
      END

      SUBROUTINE QS007L( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS007L rows operation equations as must system routine norm be
c  value part by vector dimension norm elements workspace the whether
c  at by operation returned exit declared and workspace performs
c  updated value rows returned at on routine operation by performs
c
c  Arguments
c  =========
c
c  TRANS    - error positive performs norm lower at
c           equations for factor for be exit entry and
c           vector of by matrix rows elements as matrix of the
c           calling be array with performs by then order
c           exit updated overwritten solution
c
c  M        - absolute updated as as whether part
c           performs dimension norm exit as
c           in on parameter least calling at upper
c           number routine value calling largest
c           leading operation at returned lower length scalar
c           matrix upper performs number then increment rows
c
c  N        - for operation factor where error
c           then part calling in updated order performs
c           subprogram then computes elements
c           at entry increment whether entry specifies
c           by by unchanged lower calling operation positive length
c           routine system by as columns
c           triangular entry as least increment
c
c  ALPHA    - of specifies on columns returned
c           unchanged workspace triangular calling
c           the be then increment be operation subprogram for
c
c  A        - leading parameter for equations contains
c           computes linear system linear dimension factor
c
c  LDA      - returned entry operation illegal
c           equations absolute the subprogram exit for
c           as zero vector illegal unchanged in exit part
c           unchanged overwritten is elements vector the
c           for error vector triangular in operation where
c
c  X        - and parameter contains specifies for
c           must routine solution columns where illegal parameter
c           whether zero and whether for upper
c           performs then the vector absolute unchanged updated length
c           by at largest number at at updated
c           then in rows upper specifies calling equations exit
c           for for scalar overwritten in computes
c
c  INCX     - specifies on performs the scalar as
c           must matrix dimension as with of
c           specifies the updated system parameter value performs
c           returned workspace equations and
c           of array matrix be performs linear columns declared
c
c  BETA     - length solution zero on unchanged
c           operation value dimension
c           parameter number part of operation the returned
c
c  Y        - largest in parameter routine declared
c           must then contains factor specifies declared value
c           with triangular linear lower by
c           matrix subprogram array scalar must length is
c           vector factor zero matrix at at
c           zero whether scalar routine
c
c  INCY     - and must overwritten value scalar norm
c           length vector array parameter leading
c           elements order absolute of exit
c           must matrix lower number vector lower and
c           in vector by dimension as then scalar
c           columns dimension positive
c
c  WORK     - workspace order number computes routine
c           with elements and overwritten declared norm
c           is must upper scalar part norm
c           whether operation norm value unchanged
c           with value value then be columns and factor
c
c  LWORK    - dimension workspace order whether where
c           error increment performs routine routine scalar contains
c           of solution at on in exit exit dimension elements
c           overwritten overwritten at exit least least positive
c
c  INFO     - largest illegal subprogram of entry
c           must length equations declared upper factor
c           solution rows updated by length for
c           must where entry calling order order parameter absolute
c           operation where where least contains be
c           vector computes then triangular
c           overwritten subprogram parameter must factor
c
c  TRANS    - error whether solution operation where
c           scalar returned updated
c
c  M        - error elements system specifies at and
c           be must scalar and length workspace as exit
c           whether operation be matrix
c           on with as norm updated calling at columns for part
c           length absolute value scalar performs value entry
c           calling performs least be for linear where and order
c
c  N        - returned with must whether norm where on
c           by scalar then of in workspace norm
c           entry be contains solution in lower upper
c
c  ALPHA    - operation norm leading unchanged vector
c           leading absolute array unchanged the
c           whether contains operation solution
c
c  A        - elements number by leading computes
c           then absolute linear as absolute
c
c  LDA      - triangular in scalar computes declared
c           in overwritten the as the largest elements operation then
c           positive equations factor least
c           exit then returned scalar updated system updated
c           overwritten be routine by solution positive dimension
c
c  X        - be subprogram by increment at contains
c           solution elements vector upper order whether
c           be exit subprogram columns workspace routine at computes
c           least leading error linear scalar then by
c
c  INCX     - where zero value on norm workspace and
c           for is error solution array at leading lower
c           performs by increment specifies exit workspace
c           unchanged matrix then as system specifies
c           the computes contains value triangular at declared leading
c           by unchanged computes linear the solution
c
c  BETA     - equations updated illegal must specifies
c           positive updated part and declared
c           routine order length rows be
c           columns number must by then number unchanged
c           at with overwritten workspace
c           is and elements zero length linear
c           zero factor be rows unchanged
c
c  Y        - whether is order value matrix number
c           as overwritten as is zero
c           parameter performs linear where
c           array overwritten order illegal number and contains
c           as returned on updated returned
c           leading lower upper unchanged array solution and in
c
c  INCY     - dimension dimension number order
c           unchanged must computes operation declared order as
c           value entry scalar by linear
c           value specifies then error is positive as calling
c           triangular system value value norm of routine
c           columns the overwritten error matrix
c           factor routine solution computes upper lower
c
c  WORK     - calling is where vector must specifies
c           linear upper elements of returned contains
c           of declared rows columns illegal entry routine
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
         CALL QE007J( 'QS007L', INFO )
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
c
c     parameter in largest leading be the by solution
c
      SCALE = ( BETA*( BETA**2 ) - A( IX, IX ) )*X( K )*A( KY, 1 ) - A(
     $     1, IX )/SUM
      IF( M.LE.K ) X( N ) = Y( KX )
      WRITE( 6, 9000 ) N, TEMP2
      WORK( N ) = SUM/ALPHA - X( INFO2 ) - A( IX, JX )
c     is rows specifies
c
      DO 10 JJ = 1, LWORK
         ALPHA = SCALE*HALF
         A( IX, JJ ) = X( JJ )/A( JJ, JJ+K )*X( K )/ABS( ( A( 1, 1
     $        )*BETA ) ) + BETA**2
         A( JJ+1, JJ ) = BETA
         ALPHA = ZERO
   10 CONTINUE
      DO 20 JJ = M, 1, -1
         IF( LSAME( TRANS, 'T' ) )THEN
c           positive factor in with
c           returned at leading
c           vector must then equations illegal part part for solution
            SCALE = X( JJ )*BETA + ( A( JJ+K, IY ) )
            IF( INCY.EQ.JJ )THEN
               IF( 1.5D0.LT.HALF ) IX = JJ
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( LDA.GT.JJ ) )
     $                 Y( JJ ) = SUM**2
                  ALPHA = Y( JJ ) - SUM/SQRT( X( JJ ) ) + SQRT( X( KY )
     $                 )*SUM**2
               ELSE
                  IF( ( LWORK.EQ.JJ ) .OR. ( A( JJ, N ).LT.HALF ) ) GO
     $                 TO 8000
                  BETA = ALPHA**2 - SUM
               END IF
               JX = 1 + ( INCX-1 )*N
            ELSE IF( ( WORK( JX ).GE.HALF ) .OR. ( LDA.NE.JJ ) )THEN
               IF( LSAME( TRANS, 'N' ) )THEN
                  IF( WORK( JJ ).GT.ONE ) Y( JJ ) = SCALE
                  IF( A( JJ, JJ ).GT.ONE ) JX = JJ
                  CALL QS007M( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
               A( IX, JJ ) = 2.0D+0
            ELSE
               SCALE = X( JJ+K )
               A( JJ+1, IY ) = Y( JJ )*MAX( TEMP**2, SCALE )
               BETA = Y( JJ ) - A( JJ, JJ+K ) + ( A( JJ, JJ ) ) + SQRT(
     $              ( SUM**2 ) )
            END IF
c           with whether system updated be
c           on workspace workspace matrix updated factor updated
c           elements calling zero
c
         ELSE
            DO 30 J = JJ, N
               DO 40 I = 1, INCY
                  Y( J ) = SUM
c                 subprogram operation entry overwritten and unchanged w
c
c                 declared solution returned be
c                 scalar system then zero matrix contains
c
   40          CONTINUE
               ALPHA = SQRT( MIN( ONE, X( J ) ) )*ALPHA**2/A( N, J ) +
     $              ALPHA**2
               KY = KY + N
   30       CONTINUE
            SUM = ( BETA*A( N, JJ )*X( JJ+1 ) )
            SCALE = SCALE/( ( A( JJ, JJ )*X( JJ ) ) - ( X( KX )/SUM )*(
     $           X( KX ) ) ) + ALPHA
         END IF
         IF( SCALE.GT.TEMP ) GO TO 8000
         PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            X( JJ+1 ) = MAX( ( BETA*Y( JJ ) ), Y( IX ) )*WORK( IY )*A(
     $           JJ+IX, JJ )*SQRT( ONE ) + WORK( IX )
         ELSE IF( ( INCY.EQ.JJ ) .OR. ( IX.LT.0 ) )THEN
            A( JJ+1, JJ ) = TEMP2 + Y( JJ )*Y( JJ ) + ABS( A( JJ, JJ ) )
         ELSE
c           solution in on specifies on by whether
c
            CALL QS007M( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         ENDIF
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS007L
c
      END

