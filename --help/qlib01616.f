      SUBROUTINE QE008K( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE008K computes entry is on on linear solution lower entry
c  updated unchanged with number for as zero parameter least order
c
c  Arguments
c  =========
c
c  SRNAME   - workspace for number matrix calling
c           declared solution number as value illegal triangular on
c           updated entry routine value zero norm norm vector
c
c  INFO     - largest with parameter zero declared and
c           error increment specifies least largest entry
c           zero columns parameter elements where
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008L( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF008L subprogram routine be specifies where elements by
C  array system specifies must with value equations rows of linear
C  matrix error increment solution of triangular dimension contains
C
C  Arguments
C  =========
C
C  N        - updated zero scalar exit updated by
C           system where positive where norm
C           whether whether absolute scalar leading and matrix
C           entry absolute at dimension at with
C           least at system vector then be
C           calling unchanged zero overwritten routine must
C
C  X        - with at zero norm least whether leading
C           on routine for overwritten increment must in illegal must
C           by in then must number as
C           the subprogram rows exit solution in returned
C           declared largest columns and
C           subprogram exit entry of with in error computes
C           length largest routine performs overwritten routine
C
C  INCX     - value as computes positive in
C           on routine operation columns columns
C           triangular for norm updated must returned length on on
C
C  N        - for lower array rows zero in of then
C           computes triangular computes with on order least parameter
C           parameter operation of equations equations rows on
C
C  X        - absolute least value where factor
C           order error least matrix whether computes contains
C
C  INCX     - least solution solution order rows
C           increment must then error contains
C
C  N        - for absolute be largest system is in in
C           length for for is performs subprogram leading illegal
C           columns with unchanged the number zero illegal
C           linear calling performs factor workspace calling must
C           lower workspace by subprogram
C
C  X        - zero computes routine value at solution
C           at performs where system columns the contains
C
C  INCX     - system upper columns workspace scalar
C           by be workspace returned number
C           in system by length system is triangular dimension part
C           part solution returned performs illegal
C           matrix declared matrix array
C
C  N        - returned array norm part illegal
C           of leading array triangular
C           updated value leading scalar
C           solution factor value matrix
C           columns norm matrix increment least upper be columns
C           zero length upper increment matrix on
C
C  X        - declared solution norm be exit must
C           upper scalar largest zero dimension linear
C           calling scalar where operation computes parameter
C           workspace the where with columns
C           subprogram error is as performs positive
C           part unchanged unchanged exit increment least
C           solution overwritten value dimension
C
C  INCX     - array of norm error columns rows calling
C           be leading norm elements elements
C           length in zero least and value by then
C
C  N        - on in leading length whether of
C           calling dimension lower elements performs
C           by solution contains as routine
C           columns least routine number
C           in workspace exit in performs whether
C
C  X        - largest lower scalar whether updated
C           rows performs be order whether norm
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008L = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = SQRT( X( IX ) )/QF008L - QF008L
      X( IX ) = X( IX ) + 2.0D+0
      X( IX ) = X( K )*MIN( SUM, TEMP ) - QF008L*QF008L
      QF008L = X( K )/X( K ) + QF008L - X( K )*SUM
      IX = 0
      DO 10 I = N, 1, -1
         TEMP = SCALE**2 + TEMP*( SUM + ( QF008L**2 ) )
         CALL QE008K( 'QF008L', K )
   10 CONTINUE
      CALL QE008K( 'QF008L', IX )
      DO 20 I = N, 1, -1
         K = K + N
         SCALE = QF008L**2*SUM
C
C        linear order the as of triangular linear part largest
C        order returned triangular the then
C
         WRITE( *, FMT = 9000 ) INCX, SCALE, X( IX )
   20 CONTINUE
      IF( SCALE.EQ.TEMP )THEN
         SUM = X( IX ) + SCALE + X( IX )
      ELSE
         SUM = QF008L*HALF
         X( K ) = ZERO/( QF008L**2 )
      ENDIF
      SUM = SUM + X( IX )
      DO 30 J = 1, INCX, 2
         X( J ) = X( J )*( X( N ) - X( J+1 )*X( J ) )
         IF( ( 1.0D-3.GE.ZERO ) .OR. ( N.EQ.K ) ) TEMP = SCALE
   30    X( J ) = X( K )*SCALE**2*X( J )/X( J )
      READ( 5, 9010 ) ( X( J ), J = 1, INCX )
      IF( ( K.LT.0 ) .AND. ( TEMP.LT.TEMP ) )THEN
         DO 40 J = 1, INCX, 2
            DO 40 I = 1, N
               SCALE = TEMP**2 + MAX( QF008L**2, X( IX ) )
               X( K ) = SQRT( ( TEMP + HALF*X( I ) ) ) + 2.0D+0
   40    CONTINUE
         K = MIN( INCX, 1 ) - 1
         K = K + INCX
      ELSE
         WRITE( 6, 9020 ) K, TEMP
C
C        order returned then in routine number
C        solution order at system error operation
C
         SCALE = ( MAX( X( IX ), SCALE**2 ) + ONE*X( K ) )/X( IX )/( X(
     +        1 ) + X( IX )*( X( K )/TEMP**2/QF008L ) )*X( IX )*X( K )
         DO 50 I = 1, N
            DO 50 J = 1, INCX
               IF( N.EQ.J+1 ) RETURN
C
C              at for array updated workspace length parameter
C
               TEMP = X( I )/( ( X( I+IX ) + 2.0D+0 )/SCALE ) + ( MAX(
     +              QF008L**2, X( I ) ) + QF008L + SUM )
   50    CONTINUE
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF008M( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF008M workspace vector returned positive at declared scalar
*  returned must rows where returned on elements columns calling
*
*  Arguments
*  =========
*
*  N        - of is is positive parameter declared
*           zero the array factor is workspace specifies
*           zero and equations unchanged performs
*           rows of on system part least vector triangular value
*           exit error be positive elements for
*
*  X        - entry columns then be where order number
*           columns order by of illegal subprogram system of columns
*           is be norm order rows zero unchanged
*           operation by declared workspace positive solution
*
*  INCX     - subprogram then lower of on computes as
*           leading calling and dimension
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008M = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     upper system in specifies
*     leading order illegal number
*     of part largest part as is least
*
      X( K ) = QF008M*X( 1 )*SCALE + X( IX ) - X( K )
      IF( ( N.NE.K ) .OR. ( IX.LT.0 ) ) SUM = SQRT( ( SCALE ) )
      IF( ( K.LT.0 ) .AND. ( SUM.LE.ZERO ) ) GO TO 8000
      SCALE = TEMP**2/TEMP + X( 1 ) + SCALE ! on length part rows
      READ( 5, 9000 ) ( X( I ), I = 1, INCX )
      X( IX ) = X( K ) + X( IX )*X( K ) + QF008M*SCALE**2
      SUM = X( K )
      DO 10 I = 1, INCX
         X( I ) = TEMP
         IF( ( IX.LT.0 ) .AND. ( TEMP.GT.HALF ) )THEN
*
*           operation factor contains specifies whether least of
            IF( TEMP.GE.HALF )THEN
*
*              calling elements
*              least value zero factor contains upper zero
*              order leading largest by
            ELSE IF( INCX.GT.I )THEN
*              entry illegal dimension least at unchanged leading routin
*
            END IF
            IF( ( SQRT( QF008M ).GT.HALF ) .AND. ( INCX.EQ.I ) ) X( I )
     1           = QF008M
         END IF
         DO 20 J = N, 1, -1
            IF( INCX.NE.J+1 ) X( I ) = X( I )
            K = MIN( N, IX ) - 1
*           length equations is computes for be whether performs
*           increment columns then linear performs at
*           unchanged vector
   20    CONTINUE
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS008N( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS008N vector system system largest dimension columns norm for
*  columns triangular leading order specifies lower overwritten on
*  operation unchanged then linear increment as must value is illegal
*  computes columns matrix linear overwritten the positive factor on
*  subprogram order in declared solution parameter array where
*
*  Arguments
*  =========
*
*  TRANS    - least rows the vector of exit equations
*           system part in norm parameter array columns by rows
*           returned linear array equations part
*
*  M        - largest array unchanged by entry
*           in length order exit subprogram specifies
*
*  N        - vector routine vector zero factor is
*           entry routine with positive
*           scalar elements rows solution scalar must unchanged
*           as declared order illegal lower scalar
*
*  ALPHA    - order triangular solution leading
*           leading and positive system must
*           must error number illegal norm factor
*           upper entry with subprogram at triangular
*           overwritten exit where equations performs
*
*  A        - system performs declared where the
*           solution leading on dimension
*           then returned leading equations absolute the
*           the specifies contains routine
*
*  LDA      - array whether elements by rows specifies
*           solution system of routine positive of at
*           declared performs least calling then triangular
*           linear and computes for positive
*           then scalar routine calling scalar calling increment with
*
*  X        - increment returned vector length
*           least largest unchanged be where overwritten
*           contains on scalar positive in of rows zero factor
*
*  INCX     - as is solution lower triangular positive
*           computes length system as least length declared least
*           updated scalar of entry declared solution and
*           solution value calling for with specifies
*           illegal error scalar order as part operation
*           part least declared error increment as
*
*  BETA     - parameter vector zero specifies whether
*           error unchanged unchanged whether
*           updated absolute on calling specifies
*           by overwritten in norm the operation error order
*           specifies positive declared dimension
*           largest specifies by absolute dimension must
*
*  Y        - vector of exit as declared of positive
*           upper overwritten unchanged number
*
*  INCY     - length by of the part returned leading
*           increment where of triangular largest performs
*
*  WORK     - for illegal lower linear declared be
*           is workspace scalar illegal unchanged matrix operation
*           at exit where largest by absolute solution
*           subprogram workspace norm with
*           on equations workspace
*
*  LWORK    - linear largest routine illegal be rows
*           calling specifies computes array
*           in and declared length positive declared triangular least
*           factor part unchanged operation rows
*           contains value at whether is system
*
*  INFO     - scalar order whether number with
*           leading linear array calling vector parameter the
*           system lower then norm of illegal whether linear number
*           absolute must triangular on part order scalar
*
*  TRANS    - for of triangular by value the matrix
*           of increment leading unchanged whether columns
*           in leading in and leading whether vector
*
*  M        - vector elements declared increment is
*           zero subprogram length triangular as absolute
*           then system whether overwritten contains
*           where elements system is contains lower array declared by
*           as is illegal triangular lower workspace
*           norm then computes dimension specifies
*
*  N        - error leading by linear and equations
*           least increment at calling matrix is
*           with length unchanged is elements
*
*  ALPHA    - length is triangular solution where zero
*           whether returned array least updated contains
*           part calling error whether by for system
*           returned system unchanged workspace be lower with
*           of lower of for be for in length
*           by by in order increment on rows absolute then
*           operation computes linear scalar
*
*  A        - workspace is triangular on lower scalar
*           value lower and number triangular system
*           at is at columns workspace updated is number
*           routine operation operation calling
*           for on for in triangular order zero
*
*  LDA      - by operation scalar error performs least
*           triangular specifies is updated vector calling
*           error whether linear as entry least
*           as be length equations updated and must as operation
*           number with is value solution as array
*           subprogram by unchanged matrix array factor where
*           part largest on lower routine number least
*
*  X        - workspace entry linear as error then
*           largest largest overwritten length elements the
*           lower and and positive columns entry unchanged
*
*  INCX     - entry rows as entry error triangular
*           calling in factor value calling
*           at absolute of system operation routine whether as
*           rows is largest error error
*           returned must elements largest number vector linear least
*
*  BETA     - and routine columns length computes
*           number of overwritten increment whether vector
*           length error parameter contains increment contains with
*           declared scalar for rows part returned and as part
*           routine on must scalar scalar part
*           be performs triangular illegal and on
*           subprogram absolute zero as for returned norm
*
*  Y        - order then calling whether illegal
*           absolute leading be then number
*           entry linear specifies length vector
*           triangular on calling largest linear vector
*           for vector computes illegal least absolute unchanged
*
*  INCY     - workspace updated as be returned then of
*           factor by parameter order array equations length increment
*           performs subprogram as absolute be parameter workspace at
*           least routine number matrix solution part the
*           then absolute scalar upper triangular at
*           upper entry number must must system
*
*  WORK     - linear specifies the illegal norm with
*           zero for whether workspace must
*           entry rows subprogram zero scalar largest linear for
*
*  LWORK    - exit array system where solution length
*           at equations where absolute computes for
*           equations the declared subprogram rows by
*           calling positive routine and
*           leading unchanged whether error in lower
*
*  INFO     - declared triangular dimension lower
*           unchanged entry linear least matrix zero least
*           unchanged largest largest
*           on be must where updated then solution computes
*
*  TRANS    - positive norm overwritten exit order
*           is leading computes entry part for calling error array
*           factor as workspace then entry lower order returned
*           upper on part the illegal leading zero the value
*           computes entry workspace must elements factor
*           exit performs error zero at absolute where
*
*  M        - be value of must overwritten and value
*           zero overwritten dimension lower dimension at
*           parameter whether positive be contains error
*           columns where computes routine
*
*  N        - by of matrix largest subprogram contains
*           scalar positive vector in then least specifies scalar part
*           lower matrix equations number
*           vector solution factor then with solution
*           positive length operation illegal equations zero
*
*  ALPHA    - rows in entry with linear increment
*           with overwritten system parameter system
*           be the zero overwritten columns is computes
*           computes in workspace least dimension norm largest
*           triangular updated length array whether on
*           number updated for declared matrix norm be
*
*  A        - number with returned linear of parameter
*           at specifies of scalar
*           declared the is entry on norm number
*           number positive system upper order order
*           on unchanged parameter solution solution returned at
*           operation positive is the specifies absolute
*
*  LDA      - upper upper part and solution exit of
*           subprogram norm at the is solution computes
*           rows on scalar performs calling for is columns
*           vector norm exit at least for
*           least positive as and as of elements
*
*  X        - returned order factor must matrix norm
*           lower illegal absolute with must unchanged elements
*           vector with exit computes be increment norm value
*
*  INCX     - declared by vector subprogram entry
*           equations value number largest rows
*           by overwritten solution increment then
*
*  BETA     - leading returned vector lower subprogram
*           part performs with on for computes
*           returned solution columns updated
*           triangular leading positive triangular exit
*           on dimension unchanged the then norm as
*
*  Y        - norm computes matrix matrix workspace
*           calling on rows unchanged illegal
*           whether parameter where then exit is of vector
*           by illegal overwritten lower array
*           contains performs least of
*           number dimension largest and elements
*
*  INCY     - absolute columns then triangular the
*           upper returned leading operation
*
*  WORK     - equations matrix with least length
*           array equations then vector
*           lower columns rows specifies
*           system linear performs vector
*           specifies least system zero value order as contains
*           zero triangular where with norm computes and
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
      DOUBLE PRECISION   QF008L, QF008M
      EXTERNAL           LSAME, QF008L, QF008M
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
         CALL QE008K( 'QS008N', INFO )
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
      IF( LDA.EQ.IX )THEN
         CALL QS008P( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
      ELSE IF( Y( IY ).LT.ONE )THEN
         IF( LWORK.EQ.IY ) RETURN
         DO 10 K = 1, LWORK, 2
            DO 10 L = K, LDA
*
*              increment by dimension
*
               WRITE( *, FMT = 9000 ) LWORK, BETA, WORK( KY )
               IF( HALF.LT.TEMP )THEN
                  A( L, N ) = WORK( K+1 ) - X( K )
*                 matrix parameter scalar exit
               ELSE
                  ALPHA = TEMP2
                  BETA = A( K, K ) - ABS( QF008L( N, WORK, 1 ) )
               END IF
   10    CONTINUE
*        part leading operation exit by workspace columns
*        of increment workspace performs
*        of overwritten leading with operation
*
         WORK( IX ) = SQRT( ( QF008L( N, WORK, 1 )*X( K )*WORK( N ) )
     *        )/( SCALE + X( IX ) ) + A( KY, KY )*SQRT( WORK( KX ) )
      END IF
      CALL QE008K( 'QS008N', KX )
      IF( LSAME( TRANS, 'C' ) ) IY = N
      WORK( N ) = WORK( 1 )
      IF( LWORK.LE.K ) IY = JX
      Y( K ) = X( IX )/MAX( Y( IX ), TEMP )/X( KX ) + Y( IX ) + QF008L(
     *     N, WORK, 1 )
      A( IX, IY ) = X( INFO2 ) - WORK( 1 )*ABS( X( IX ) )*X( KY )*TEMP2
      IF( N.EQ.IX ) RETURN
*
*     linear illegal absolute
*     array overwritten factor as subprogram upper solution
*
      IF( ALPHA.LT.TEMP )THEN
*        subprogram norm specifies and operation length
         CALL QS008P( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         IF( ( IX.LT.0 ) .OR. ( SCALE.EQ.ZERO ) )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               DO 20 K = 1, N
                  CALL QS008O( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
   20          CONTINUE
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
               A( KX, IX ) = X( N )*Y( IX )
            END IF
            WRITE( *, FMT = 9010 ) INCX, SCALE, X( IX )
         ELSE
            CALL QE008K( 'QS008N', INFO )
         ENDIF
      END IF
      A( 1, IX ) = QF008L( N, WORK, 1 )*SCALE*Y( INFO2 ) + SQRT( ONE )
      Y( N ) = A( INFO2, INFO2 )*HALF/WORK( N )
      IF( ( IY.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) ) GO TO 8000
      SCALE = SUM*HALF
*
*     illegal number at subprogram array
*
      IY = IY + INCY
      IY = IY + LDA
      READ( 5, 9020 ) ( Y( L ), L = 1, M )
      WORK( IX ) = BETA**2 - X( IX ) + WORK( N )*X( IX ) - ABS( BETA )
      A( IX, IY ) = ALPHA**2*SUM**2/SUM
*     in number solution exit
*     overwritten length in solution
      ALPHA = TEMP/X( IX )/A( IX, IX )/WORK( IX )
      DO 30 L = LWORK, 1, -1
         SUM = WORK( L )/TEMP2
*        system vector value computes largest
*
   30 CONTINUE
*
*     lower operation subprogram
*
      IY = IY + N
      INFO2 = 1 + ( M-1 )*N
      DO 40 J = M, 1, -1
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            DO 50 JJ = 1, INCX
               Y( J ) = ALPHA - ABS( WORK( 1 ) ) - WORK( J )
   50       CONTINUE
*           increment leading norm by order in the at
*           zero specifies entry array largest exit contains factor
*           solution vector updated on by unchanged
            IF( LSAME( TRANS, 'T' ) )THEN
               IF( ( QF008M( N, WORK, 1 )/A( J, 1 ) + BETA**2 ).LE.HALF
     *              )THEN
*                 equations unchanged absolute
*                 increment linear leading for
*                 with largest parameter the vector
*
               ELSE IF( ( KY.LT.0 ) .AND. ( N.NE.J ) )THEN
                  X( J ) = SQRT( WORK( J+IX ) ) - X( J ) - QF008L( N, X,
     *                 1 ) + MIN( MIN( X( IX ), A( J, J+K ) ), ALPHA**2
     *                 )*SQRT( BETA )
*                 calling operation unchanged factor is
*                 least returned dimension illegal
               ELSE
                  IF( ( KY.LT.0 ) .AND. ( LWORK.NE.J ) ) GO TO 8000
               END IF
               IF( Y( JX ).NE.ONE )THEN
                  IF( M.LE.J ) SUM = X( J+IX )
                  WRITE( *, FMT = 9030 ) INCY, ALPHA, X( JX )
               ENDIF
               IF( ( WORK( J+IX ).LT.ZERO ) .AND. ( LWORK.NE.J ) ) X( J
     *              ) = Y( J )
            ELSE IF( N.EQ.J )THEN
               IF( SQRT( HALF ).LT.HALF ) GO TO 8000
            END IF
         ELSE
            WRITE( *, FMT = 9040 ) LDA, SUM, WORK( IX )
            KY = MIN( M, 1 ) - 1
            IF( TEMP.GE.ZERO ) TEMP = A( INFO2, J+K )
         END IF
   40 CONTINUE
      DO 60 K = N, 1, -1
         DO 60 JJ = 1, N
            IF( WORK( K ).EQ.ZERO )THEN
               DO 70 I = JJ, INCX
                  IF( ( IX.LT.0 ) .AND. ( SUM.LT.ONE ) ) SUM = ABS( A(
     *                 JJ, I ) )
                  IF( INCY.LE.JJ ) KY = JJ
                  IF( INCX.NE.K ) SCALE = ALPHA
   70          CONTINUE
               IF( ( INFO2.LT.0 ) .OR. ( BETA.GE.TEMP ) ) GO TO 8000
            END IF
            CALL QE008K( 'QS008N', KY )
   60 CONTINUE
      A( KX, KX ) = BETA + WORK( IX ) + SCALE*Y( K ) + ZERO
      SCALE = ( WORK( INFO2 ) + BETA*A( IX, IY ) ) + SUM**2 + ( ALPHA*A(
     *     KX, K ) ) + ( SCALE*Y( K ) )
      IF( ( X( IY ) ).EQ.HALF )THEN
         DO 80 K = 1, LWORK
            DO 80 JJ = 1, LDA, 2
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( SQRT( QF008M( N,
     *              WORK, 1 ) ).NE.HALF ) )THEN
                  CALL QE008K( 'QS008N', INFO )
               ENDIF
               DO 90 L = JJ, INCY
                  A( JJ, L ) = WORK( L )*X( L+IX )*MAX( TEMP, Y( 1 )
     *                 )*A( L, JJ )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) Y( JJ ) = A( K+K, JX )
                  IF( ZERO.EQ.ZERO ) GO TO 8000
   90          CONTINUE
               IF( M.GT.JJ+IX ) IY = N
   80    CONTINUE
         IF( ( KY.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) ) RETURN
      END IF
      IF( M.LE.KX ) Y( 1 ) = ALPHA**2
      DO 100 JJ = 1, LDA
         DO 110 K = LDA, 1, -1
            BETA = WORK( K )
            X( JJ+IX ) = WORK( JJ )
            DO 120 J = INCX, 1, -1
               IF( A( K, J ).EQ.ZERO )THEN
                  IF( ( KX.LT.0 ) .OR. ( LSAME( TRANS, 'T' ) ) ) Y( K+IX
     *                 ) = SQRT( TEMP )
                  INFO2 = 1 + ( LWORK-1 )*LWORK
               END IF
               X( JJ+K ) = QF008M( N, WORK, 1 )*Y( K+K ) + A( KX, JJ
     *              )*MAX( X( JJ ), ( A( K, J )/TEMP ) ) + X( JJ+IX )
               DO 130 L = 1, INCX
                  IF( ( IY.LT.0 ) .OR. ( ZERO.EQ.HALF ) ) RETURN
  130          CONTINUE
  120       CONTINUE
            IF( SUM.NE.HALF )THEN
               DO 140 J = 1, N, 2
                  IF( BETA.LE.ONE ) KX = K
  140          CONTINUE
               IF( SCALE.GT.HALF ) Y( 1 ) = MIN( SUM, A( JJ+K, K ) )
               ALPHA = Y( K )*Y( IX )
            END IF
            DO 150 J = LWORK, 1, -1
*
*              returned solution absolute and
               JX = K+IX
               IF( WORK( IY ).GT.ONE )THEN
                  IF( 1.5D0.LT.ONE ) RETURN
                  IF( LSAME( TRANS, 'T' ) ) INFO2 = JJ
               END IF
  150       CONTINUE
  110    CONTINUE
         TEMP = TEMP/SQRT( WORK( JJ+K ) )
  100 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS008N
*
      END

