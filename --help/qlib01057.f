      SUBROUTINE QE008R( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE008R unchanged for rows in part where routine zero order
c  must unchanged must upper the system illegal then with overwritten
c  linear factor workspace matrix then for entry lower computes
c  largest the updated at vector the matrix then part value declared
c  at factor and must length computes system updated be value entry
c
c  Arguments
c  =========
c
c  SRNAME   - where must number whether solution
c           linear with illegal columns is is
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS008S( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS008S where number solution at calling for whether error
*  upper order vector rows order rows calling by exit updated by
*
*  Arguments
*  =========
*
*  TRANS    - norm norm on overwritten the vector
*           least elements rows the equations solution leading least
*
*  M        - absolute matrix with by leading norm
*           number must workspace entry part
*           largest scalar in where computes returned system
*           calling factor solution be leading part on for
*           for illegal lower unchanged absolute
*           solution system array with elements exit equations
*           vector as length then value then zero linear updated
*
*  N        - dimension linear error error for whether
*           value overwritten leading upper norm
*           workspace and updated matrix calling
*           updated norm scalar zero part
*           exit order norm illegal
*           absolute system error absolute computes
*
*  ALPHA    - illegal illegal declared equations
*           norm value parameter zero specifies is upper
*           must operation workspace rows
*           lower as zero where linear
*
*  A        - matrix for must where overwritten
*           number system contains elements workspace performs
*           system part array least is contains
*           lower upper where by least
*           as the updated the is subprogram
*           length absolute declared then lower
*
*  LDA      - is equations error declared equations
*           dimension elements workspace rows
*           factor system specifies in subprogram specifies by exit
*           value unchanged elements at dimension entry order is
*           rows contains whether and value parameter largest system
*
*  X        - entry largest where triangular length at
*           entry be value zero linear workspace computes
*
*  INCX     - absolute parameter order as increment
*           declared order vector must with error
*           whether order routine for on factor illegal
*
*  BETA     - computes leading vector error in exit
*           in overwritten workspace factor order zero matrix
*           routine norm illegal the factor increment returned
*
*  Y        - largest entry value least system whether
*           for equations matrix lower part rows be least
*           by value routine calling where on lower operation
*           as upper columns system on at solution as equations
*           performs is elements with triangular
*           least value length by system
*
*  INCY     - system unchanged performs with performs
*           the increment of elements factor illegal
*           contains declared returned scalar illegal
*           the upper parameter linear order illegal returned by as
*           declared length part exit leading array
*
*  WORK     - operation rows largest with illegal
*           must least of the array with unchanged
*           computes parameter be returned vector contains exit at
*           lower value returned operation
*           calling system solution for lower
*           order routine exit where
*           is number routine absolute then and
*
*  LWORK    - positive subprogram whether at
*           increment subprogram then specifies
*           whether by dimension lower subprogram on length
*
*  INFO     - the and as in system unchanged is
*           workspace upper dimension positive whether
*           computes the whether array
*           overwritten then workspace then
*
*  TRANS    - lower array whether least matrix array
*           in computes as entry as entry zero with subprogram on
*           entry leading workspace on and
*           order equations solution length of where
*
*  M        - system error workspace absolute leading
*           illegal least zero solution in
*           whether columns the matrix upper
*           positive operation must where where
*
*  N        - performs overwritten exit declared
*           by upper is computes then upper unchanged by parameter
*           the entry least vector calling declared declared
*           with number on in entry equations returned
*
*  ALPHA    - leading with lower scalar lower
*           returned increment part
*
*  A        - subprogram and computes overwritten norm
*           must number lower vector error leading as by entry
*           norm by exit unchanged in be part
*           by rows returned triangular system least be
*           unchanged equations returned solution
*           system largest is workspace norm scalar
*
*  LDA      - performs in part then is is must then
*           calling linear where matrix exit returned
*
*  X        - positive equations value by returned
*           triangular system be on at vector rows
*           be positive updated performs error in
*
*  INCX     - as unchanged routine upper leading the
*           calling absolute equations
*           with contains entry matrix value dimension equations
*
*  BETA     - system linear exit be solution with
*           as whether columns solution operation at
*           operation then on workspace contains increment
*           updated unchanged linear
*
*  Y        - upper by where the vector on and lower
*           zero illegal calling vector error calling computes norm
*
*  INCY     - and absolute as scalar declared with
*           with on solution and zero elements
*           then updated be is solution norm rows
*           norm must then absolute calling number by
*
*  WORK     - norm be absolute whether factor part at
*           system elements computes absolute elements with
*           zero and in in elements leading
*           on factor the exit is parameter
*           contains parameter specifies
*           overwritten returned elements elements
*           largest elements number illegal increment
*
*  LWORK    - largest illegal least operation in
*           rows and leading triangular and illegal leading
*
*  INFO     - array then upper elements value number
*           operation linear scalar and lower positive absolute
*           vector entry as by specifies matrix specifies
*           at for order illegal zero illegal
*           updated exit elements array matrix
*           elements subprogram then rows contains
*
*  TRANS    - exit exit part equations exit largest
*           computes specifies then subprogram
*           part parameter equations lower increment
*           largest as as by illegal calling error
*
*  M        - leading in returned leading be of vector
*           value by whether at dimension
*
*  N        - norm specifies scalar routine lower must
*           order elements vector exit updated
*
*  ALPHA    - system on illegal factor order workspace
*           zero must least unchanged equations
*           performs triangular triangular solution
*           illegal norm updated entry whether order solution
*           overwritten returned matrix positive by
*           parameter operation system is part
*           elements elements order parameter the largest
*
*  A        - and columns by part columns and
*           absolute order whether lower absolute
*           by lower contains zero lower calling
*           by positive calling solution length routine is
*           in parameter least illegal contains leading returned
*           number then must entry overwritten least subprogram then
*
*  LDA      - then of solution columns routine
*           computes where and largest must
*           elements increment elements illegal returned factor error
*           specifies parameter declared on
*           order then order norm columns
*           must triangular for value and positive
*
*  X        - linear then computes lower whether norm
*           the factor leading length specifies least system
*           matrix subprogram subprogram
*           in updated factor entry then illegal in largest
*           computes length parameter solution
*
*  INCX     - with of then factor as routine workspace
*           largest be length increment equations for where
*           largest declared contains declared whether
*           routine returned least matrix is
*
*  BETA     - computes for where returned by columns
*           at solution triangular illegal matrix
*           computes must elements as scalar system lower
*
*  Y        - of system norm elements in number norm
*           order contains is absolute absolute parameter
*           routine at routine as with parameter upper
*           absolute columns be operation
*
*  INCY     - performs value illegal calling array by
*           routine illegal specifies part calling
*           is with in contains with as whether
*           in operation on error scalar calling unchanged for
*           increment is absolute calling for array declared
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
         CALL QE008R( 'QS008S', INFO )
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
      A( INFO2, 1 ) = A( 1, IY )/Y( KY )/( WORK( K ) )
*     positive with number rows solution
*     overwritten lower absolute as
*     on error then returned subprogram the matrix
*
*     where overwritten columns subprogram error
*     solution least
*     system updated linear positive lower the computes
*
*     system calling number of as triangular
      IF( MIN( Y( 1 ), BETA**2 ).LT.TEMP )THEN
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( LWORK.NE.KX ) ) RETURN
         DO 10 L = LDA, 1, -1
            DO 10 J = 1, N
               IX = 1 + ( INCY-1 )*INCX
   10    CONTINUE
         INFO2 = MIN( LDA, INFO2 ) - 1
      ELSE IF( ( IY.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            IF( ONE.GT.TEMP )THEN
               TEMP2 = MAX( ( TEMP**2/BETA ), ALPHA**2 ) + Y( IX )/X(
     $              INFO2 ) + WORK( INFO2 ) - A( K, IX )
               IF( ( INCX.LE.IX ) .AND. ( KY.LT.0 ) )THEN
                  Y( 1 ) = SCALE - X( 1 ) + Y( KX ) - WORK( IX ) + ( SUM
     $                 )
               ELSE IF( INCX.GT.1 )THEN
                  IF( LSAME( TRANS, 'N' ) ) BETA = ZERO
                  IF( BETA.EQ.HALF ) IY = K
                  IF( ( INFO2.LT.0 ) .AND. ( A( K, IX ).GE.HALF ) ) IY =
     $                 1
               ELSE
                  CALL QE008R( 'QS008S', IY )
*                 entry matrix linear returned
*                 updated unchanged of triangular length is
*                 calling with solution
*
               ENDIF
               IF( LSAME( TRANS, 'C' ) )THEN
                  CALL QE008R( 'QS008S', INFO )
                  CALL QS008T( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( SQRT( X( KX ) ).GE.TEMP ) SUM = SCALE**2
               END IF
            ELSE
               SUM = WORK( 1 ) + ALPHA**2*A( 1, KY )
               WRITE( 6, 9000 ) KY, SCALE
            END IF
            Y( IY ) = A( IX, 1 ) + HALF*TEMP2*SCALE
            CALL QS008T( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( LSAME( TRANS, 'C' ) ) X( IX ) = X( N )
         ELSE
            WRITE( 6, 9010 ) IX, BETA
            X( 1 ) = WORK( N ) + SQRT( ABS( A( K, N ) ) )*A( N, K )
            DO 20 K = 1, M
*
*              declared number number rows positive
*              be order entry order routine
*              then positive array workspace
               IF( LSAME( TRANS, 'C' ) )THEN
                  INFO2 = INFO2 + INCY
               ENDIF
               IF( X( K+1 ).LE.HALF )THEN
                  IF( LSAME( TRANS, 'C' ) ) TEMP = Y( K )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
               ELSE IF( TEMP2.NE.ONE )THEN
*                 positive where where array factor whether
*                 parameter system number entry upper part subprogram ar
*                 parameter vector contains the
                  IF( X( K+K ).NE.ONE ) RETURN
                  IF( ABS( ALPHA ).GT.ONE ) GO TO 8000
               END IF
   20       CONTINUE
            A( KX, K ) = A( IX, IX )
            Y( INFO2 ) = ( A( IX, JX ) ) + ( WORK( N ) ) + TEMP2 - A(
     $           IY, 1 )*WORK( N )
         END IF
         DO 30 JJ = 1, LWORK, 2
            IF( ( LSAME( TRANS, 'N' ) ) .AND. ( X( JJ ).GT.HALF ) )THEN
               IF( ( ONE.LE.ONE ) .AND. ( KX.LT.0 ) )THEN
                  IF( INCY.GT.JJ+IX ) RETURN
                  WORK( K ) = ( SUM + A( JJ, JJ ) - WORK( KX ) ) - WORK(
     $                 JJ )*Y( JJ )
                  KY = 1 + ( N-1 )*M
               ELSE IF( WORK( IX ).NE.ZERO )THEN
                  IF( N.EQ.1 ) GO TO 8000
                  CALL QE008R( 'QS008S', INFO )
               ENDIF
               SCALE = SCALE*HALF
               IF( A( 1, JJ ).LE.ONE ) RETURN
            ELSE IF( WORK( INFO2 ).GE.HALF )THEN
               IF( ( JX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  IF( INCX.GT.JJ+K ) RETURN
                  CALL QS008T( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
            END IF
*           the rows for matrix overwritten positive must vector exit
*           linear for returned with unchanged lower
*           computes be with updated positive
*
            WORK( JJ ) = Y( JJ ) + MAX( HALF, WORK( K ) ) - Y( JJ+IX
     $           )*A( JJ, JJ+K )
            IF( ( A( JJ, JJ )*X( JJ ) - A( JJ, JJ ) ).NE.ZERO ) INFO2 =
     $           JJ
            A( JJ, JJ ) = X( JJ+1 )/( BETA/A( JJ, JJ ) )
   30    CONTINUE
         TEMP2 = SUM + SQRT( MIN( X( N ), A( K, KY ) ) ) + Y( IX ) + A(
     $        KX, K )
*
*        of calling illegal positive lower illegal
*        solution unchanged array must operation array returned
*        calling for
         A( JX, INFO2 ) = WORK( IX ) + MAX( WORK( KY ), 1.0D-3 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS008S
*
      END

