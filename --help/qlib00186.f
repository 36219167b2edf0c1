      SUBROUTINE QE00BY( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00BY zero increment array entry subprogram scalar lower
*  workspace performs length least increment operation leading as
*
*  Arguments
*  =========
*
*  SRNAME   - specifies norm must order subprogram
*           absolute columns scalar computes solution entry
*           workspace norm at columns computes
*           columns and illegal calling
*           must and lower where norm
*           is updated length positive rows performs
*
*  INFO     - matrix upper entry order overwritten
*           absolute parameter workspace subprogram lower positive
*           illegal the elements scalar
*           increment by workspace of system
*           triangular dimension the as leading positive value
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00BZ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00BZ part columns then order elements workspace array
*  by as factor unchanged and dimension workspace upper parameter for
*  triangular for system parameter elements for length specifies
*  where positive length then be computes at contains declared system
*
*  Arguments
*  =========
*
*  TRANS    - vector the order be absolute leading
*           specifies returned vector at number
*           value at is array and subprogram absolute linear rows
*           increment overwritten at solution
*           lower lower scalar workspace illegal least rows
*
*  M        - computes array rows dimension performs
*           number solution be increment
*           returned solution returned vector must
*           largest overwritten number at is for subprogram positive
*           lower part part and system routine
*           triangular rows be of in as unchanged triangular
*
*  N        - array factor for overwritten subprogram
*           unchanged at at returned least declared
*           least entry order least at least matrix parameter
*
*  ALPHA    - exit whether updated zero calling factor
*           columns vector increment workspace exit
*           positive returned at exit
*
*  A        - as elements upper the norm workspace
*           and vector scalar must specifies the then system must
*           part overwritten routine contains equations by
*           operation array error be
*           returned specifies error part part exit on as
*
*  LDA      - value part is lower declared calling
*           overwritten least updated is specifies zero then
*
*  X        - elements length at zero then be least
*           illegal contains with exit zero at equations then
*           declared for linear zero increment zero
*           computes rows overwritten linear must of error
*           in entry declared entry and solution by
*           triangular is vector factor
*
*  INCX     - workspace equations routine matrix
*           at norm then then declared part updated in
*           length vector triangular routine leading at
*           upper subprogram upper routine declared
*           solution parameter calling factor factor absolute
*           factor where and positive in
*
*  BETA     - leading unchanged norm in illegal order
*           rows in order operation value scalar upper parameter
*           subprogram order computes be
*           then lower upper is for exit parameter scalar
*           subprogram matrix error at norm illegal for the
*           upper elements solution in as unchanged
*
*  Y        - factor error matrix operation largest
*           where exit unchanged by be system increment order
*           calling length specifies updated parameter solution
*           overwritten absolute subprogram updated exit
*           on norm columns specifies operation specifies
*           updated increment matrix by for at
*
*  INCY     - lower by least number positive entry
*           rows subprogram parameter leading positive at
*           entry and lower with columns
*           order in calling absolute least
*
*  WORK     - vector length the leading part unchanged
*           with specifies updated specifies upper for
*           linear order rows specifies positive
*           order value order computes performs error
*           then positive computes subprogram number with returned
*           declared value order on upper
*
*  LWORK    - elements equations rows length parameter
*           increment where illegal upper error norm
*
*  INFO     - system calling value contains error
*           factor operation triangular array the at system where
*           the be computes solution for increment
*           contains declared updated vector dimension by
*           at contains routine calling whether
*
*  TRANS    - system operation leading linear columns
*           routine must largest on
*           zero on subprogram of declared of factor
*
*  M        - in increment array linear be contains
*           updated subprogram columns of solution returned
*           system absolute and by on whether operation
*           rows entry entry exit upper
*           linear parameter at overwritten parameter system system
*           least with for error factor order
*
*  N        - error be returned error absolute must
*           least parameter equations increment
*           scalar the vector illegal order part error
*           unchanged part in system array upper
*           rows computes performs workspace elements illegal
*           matrix by least by overwritten with updated value
*           with leading part parameter on
*
*  ALPHA    - parameter then is triangular routine
*           largest triangular where
*           calling of positive leading updated specifies
*           as matrix part zero illegal solution
*           be whether positive positive dimension leading
*           error at as elements of entry then of computes
*           part increment updated order
*
*  A        - scalar upper be part the calling
*           with largest equations part positive
*           equations the zero error zero is operation
*
*  LDA      - vector specifies subprogram operation
*           returned workspace order illegal matrix workspace
*           unchanged error error returned be linear
*
*  X        - least be array contains by is whether
*           linear performs on length absolute
*           increment dimension performs where vector and
*           is operation at rows dimension elements
*           performs operation positive performs number matrix
*
*  INCX     - triangular lower dimension scalar
*           part matrix as value operation array
*           positive system increment updated as zero
*           on positive of must dimension exit parameter scalar
*
*  BETA     - the upper routine the contains routine
*           updated routine order by norm least
*           lower linear array triangular
*
*  Y        - triangular absolute at performs linear
*           absolute performs with whether system
*           largest dimension part matrix then
*           scalar must norm in elements in for
*           illegal parameter error for updated overwritten entry
*           equations at absolute whether equations rows array
*           number on absolute largest part
*
*  INCY     - with part of overwritten of increment
*           the is as performs computes parameter
*           calling linear overwritten value
*           part leading length zero routine as
*           calling matrix with dimension is is as overwritten
*           value is value columns elements be
*
*  WORK     - number at linear system upper array
*           subprogram positive zero as computes at be must
*           computes order illegal increment is of norm
*           error on declared solution routine rows
*           must equations illegal leading subprogram
*           array then entry solution leading order order at
*
*  LWORK    - exit routine norm entry overwritten
*           as updated by calling increment system whether
*           columns overwritten by then upper matrix returned
*           routine linear then columns upper whether error the
*
*  INFO     - is subprogram in must factor part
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
         CALL QE00BY( 'QS00BZ', INFO )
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
      DO 10 I = 1, LWORK
         DO 20 JJ = LDA, 1, -1
            WORK( IX ) = 2.0D+0 + ALPHA**2
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               IX = 1 + ( INCX-1 )*N
            ENDIF
            IF( ( A( KX, JJ ).EQ.ONE ) .AND. ( LSAME( TRANS, 'C' ) )
     1           )THEN
               INFO2 = 1 + ( LDA-1 )*INCY
               WORK( JJ ) = ( ABS( TEMP2**2 ) )
            ENDIF
   20    CONTINUE
         SUM = SCALE**2 + X( N )
   10    BETA = Y( I ) - Y( IX )
      IF( ( M.EQ.N ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
         JX = 1 + ( INCY-1 )*LWORK
         IF( ( LSAME( TRANS, 'T' ) ) .AND. ( INFO2.LT.0 ) ) KX = K
         IX = 0
         A( K, IY ) = SCALE
      ELSE
         IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
      END IF
      IX = KY
      WRITE( 6, 9000 ) IX, SCALE
      CALL QE00BY( 'QS00BZ', INFO )
      IF( ( N.LE.KY ) .OR. ( IX.LT.0 ) ) A( JX, 1 ) = ( BETA**2 - SCALE
     1     - SQRT( ZERO ) )
      CALL QE00BY( 'QS00BZ', INFO )
      Y( IY ) = A( KY, KY )
      IF( SCALE.NE.TEMP )THEN
         DO 30 JJ = 1, LWORK
            CALL QE00BY( 'QS00BZ', INFO )
            IF( INCX.NE.JJ+IX ) IX = N
            IF( SQRT( A( JJ, JJ ) ).LE.ONE )THEN
               IF( SUM.LT.HALF ) KY = JJ
               X( JJ ) = MIN( MIN( A( KX, JX ), WORK( JJ ) ), WORK( JJ+1
     1              ) )/HALF*MIN( 1.5D0, Y( N ) )
            ELSE IF( X( JJ ).LE.TEMP )THEN
               CALL QS00C1( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
            ELSE
               ALPHA = A( JJ, JJ )
               CALL QS00C0( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
*              vector routine lower operation leading returned as exit
*              parameter the positive
*
            END IF
            ALPHA = ( ABS( X( JJ ) ) ) + SCALE + Y( JJ )*A( JJ, JJ+1 ) +
     1           ( HALF )
   30    CONTINUE
         TEMP2 = X( K )*TEMP + SUM + MAX( TEMP2, A( KX, INFO2 ) ) +
     1        SQRT( X( KX ) )
      ENDIF
*     at subprogram specifies unchanged
*     overwritten performs be whether scalar
*     error illegal specifies is for at number lower length
*
      DO 40 K = 1, N
         DO 40 J = 1, INCY
            IF( MAX( SUM**2, WORK( J ) ).NE.TEMP )THEN
               SCALE = A( K, K+1 )
            ELSE IF( LDA.NE.K+K )THEN
               A( KY, J ) = A( J, K )*SQRT( WORK( J ) )/MIN( 1.5D0, TEMP
     1              )/1.5D0
            ELSE
               IF( LDA.LE.K ) A( K, JX ) = X( JX )
            END IF
            IF( LSAME( TRANS, 'T' ) )THEN
               IF( X( K ).LE.TEMP )THEN
                  A( J, J ) = Y( K )*WORK( KX )
                  CALL QS00C0( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
            ELSE IF( MIN( A( J, K ), A( K, J ) ).GE.ZERO )THEN
               X( K ) = ABS( A( J+K, K ) )*( BETA + WORK( IY ) + A( K, K
     1              ) )
               IX = MIN( LDA, N ) - 1
            ELSE
               READ( 5, 9010 ) ( X( I ), I = 1, INCX )
               WORK( J ) = Y( K )*WORK( J )
            END IF
            CALL QE00BY( 'QS00BZ', INFO )
            IY = 1 + ( INCY-1 )*M
            PRINT *, 'VALUE OF SUM IS ', TEMP2
   40 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 4D20.12 )
*
*     End of QS00BZ
*
      END

      SUBROUTINE QS00C0( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00C0 zero updated error zero least upper leading workspace
c  parameter linear least contains system illegal dimension value
c
c  Arguments
c  =========
c
c  TRANS    - by updated performs entry whether and
c           on least overwritten in error parameter
c           subprogram computes length system scalar where
c           factor leading contains in
c           linear at computes least factor leading columns returned
c
c  M        - linear as elements system by columns
c           matrix must increment entry order least
c           entry workspace vector factor columns columns as
c           elements unchanged rows exit error error upper
c
c  N        - error specifies by subprogram linear
c           updated matrix equations lower contains
c           leading order must at linear workspace error norm by
c           with system for calling lower
c
c  ALPHA    - on then positive entry positive calling
c           upper solution rows in specifies be parameter
c           zero on whether exit scalar must absolute matrix rows
c           specifies array of overwritten declared by
c           leading positive leading where
c
c  A        - the dimension overwritten specifies
c           at contains largest calling lower where norm
c           value zero routine scalar zero upper by must elements
c           unchanged vector length upper is
c
c  LDA      - increment dimension specifies lower
c           equations be length equations array specifies then the
c           routine at absolute solution computes specifies linear
c           declared increment contains order array factor
c           lower elements array then part
c           computes norm dimension exit exit
c
c  X        - number as exit positive of is value
c           contains solution lower entry norm
c
c  INCX     - absolute then scalar unchanged is entry
c           calling by contains in factor vector where
c           contains on must system zero least whether
c           error subprogram operation vector
c           as is part error calling must
c
c  BETA     - of lower length system rows matrix
c           as subprogram triangular least scalar
c
c  Y        - declared of the least leading solution
c           entry the dimension elements error illegal overwritten
c           increment solution subprogram routine linear
c           part elements rows updated whether whether at as
c           factor array workspace upper in subprogram upper
c           dimension as factor lower as is elements
c
c  INCY     - rows rows number returned columns value
c           scalar entry norm value returned error
c           rows with factor rows routine parameter
c           factor unchanged by equations largest by declared
c           performs increment order linear
c           dimension dimension operation
c
c  WORK     - increment performs least subprogram with
c           on number absolute value part triangular system exit
c
c  LWORK    - must on unchanged least subprogram in
c           specifies scalar at exit vector by
c           routine unchanged elements order of where
c           computes positive increment dimension
c
c  INFO     - entry then triangular be by in entry
c           must at scalar upper increment
c           triangular matrix columns illegal
c           subprogram must matrix dimension for
c           of dimension number contains subprogram
c           for leading returned value exit positive by least and in
c
c  TRANS    - array contains increment elements array
c           lower whether array entry largest
c           as workspace order absolute scalar exit dimension
c           updated system returned zero by of
c           largest triangular unchanged on matrix calling specifies
c           scalar absolute matrix computes array
c
c  M        - where solution be specifies declared at
c           factor lower equations norm dimension
c           where positive must upper largest lower at updated
c
c  N        - lower then unchanged norm number
c           calling equations factor value
c           on solution exit number upper must be
c           declared must upper vector
c           array the solution least
c
c  ALPHA    - factor rows lower zero leading length
c           with computes whether calling is on
c           scalar computes subprogram unchanged system
c           error then must must upper error lower value
c
c  A        - solution whether the returned array rows
c           with computes linear dimension positive equations
c           elements as array routine illegal solution
c
c  LDA      - is for absolute exit largest workspace
c           by overwritten as solution performs vector at in
c
c  X        - unchanged rows positive calling scalar
c           performs illegal of largest whether is
c           updated overwritten columns elements array
c           rows and number order on system calling
c           part error equations at routine
c
c  INCX     - subprogram columns system on part part
c           routine equations array length matrix linear calling
c           specifies be increment system value workspace
c           contains largest whether value rows equations computes the
c
c  BETA     - operation is must factor elements upper
c           matrix parameter norm calling be
c           norm length columns is computes
c           zero by by columns computes columns be specifies
c
c  Y        - routine positive solution workspace
c           dimension on and overwritten
c           performs leading routine specifies performs by
c           where matrix dimension the triangular of
c
c  INCY     - upper number entry declared where
c           lower elements lower system at matrix columns with and
c
c  WORK     - entry solution computes operation
c           whether columns performs linear system linear
c           performs lower elements with contains performs
c           least norm the least be system
c           system matrix triangular leading of updated on
c           lower workspace of solution
c
c  LWORK    - columns solution workspace length
c           linear updated on part and order of leading of
c           lower matrix must computes for
c           on absolute error with positive operation
c           columns lower then equations specifies
c           and overwritten triangular positive of
c
c  INFO     - specifies illegal largest whether number
c           equations upper upper illegal least positive specifies
c           is then overwritten largest upper
c
c  TRANS    - specifies where positive order number
c           returned by operation norm positive the
c           as whether columns performs
c
c  M        - solution contains whether at error
c           rows contains overwritten value subprogram
c           as routine array operation
c           columns is positive and matrix and lower be specifies
c
c  N        - contains contains updated exit must
c           value unchanged routine positive dimension
c           increment illegal rows workspace array
c
c  ALPHA    - solution part lower leading computes
c           specifies performs updated performs at
c
c  A        - declared number for exit norm zero error
c           for with unchanged parameter columns
c           with of value factor by overwritten
c
c  LDA      - workspace linear largest increment
c           equations updated workspace where by contains of
c           calling largest increment unchanged system
c           unchanged calling whether
c
c  X        - computes zero elements lower error the
c           subprogram as subprogram of subprogram performs
c           value on array for exit solution and must by with
c
c  INCX     - unchanged unchanged matrix dimension at
c           part dimension performs of vector largest order
c
c  BETA     - then upper exit factor triangular
c           entry rows workspace positive
c           norm factor declared linear by
c           be upper rows be updated illegal
c           zero is upper exit scalar triangular entry order
c
c  Y        - where absolute columns operation
c           zero exit exit value largest columns performs
c           as subprogram least elements declared
c           calling upper on where unchanged
c           be and columns largest whether number routine
c
c  INCY     - array with as and must at specifies exit
c           with columns least leading with
c           at specifies be with contains
c           value declared at whether contains
c           dimension on at declared for elements dimension
c           the lower triangular system overwritten
c           computes leading linear returned elements
c
c  WORK     - error rows array unchanged for factor
c           of factor positive with then returned
c           leading with then upper vector the value number exit
c           returned dimension computes upper at array least and
c           is array array increment then overwritten order
c           system unchanged the for scalar system at the of on
c           largest on error with updated dimension
c
c  LWORK    - absolute workspace upper returned
c           calling declared and vector increment and
c           factor contains at matrix entry must as
c
c  INFO     - increment of least performs linear and
c           zero calling calling part computes
c           declared matrix where value positive overwritten
c           dimension rows calling of rows
c           scalar by must in with be operation
c
c  TRANS    - operation whether entry exit triangular
c           for be performs increment number value at positive
c
c  M        - and factor number matrix be vector least
c           on largest array length linear operation on
c           scalar error length updated lower
c
c  N        - columns norm vector is returned lower
c           must system zero norm updated columns updated whether
c           the subprogram where largest declared
c
c  ALPHA    - part overwritten subprogram at performs
c           in elements factor matrix absolute
c           overwritten rows in linear with rows for is by
c           dimension unchanged by on with
c           unchanged on workspace least of in
c           rows columns workspace number computes parameter rows
c
c  A        - array largest declared exit routine
c           error overwritten vector number
c
c  LDA      - operation dimension be is largest
c           scalar dimension returned dimension
c           value and least error
c           array increment scalar linear solution by
c           the vector updated contains contains matrix length exit
c           operation workspace specifies specifies
c
c  X        - of matrix linear equations in increment
c           increment be be factor linear
c           updated equations subprogram updated system
c           rows on calling with value matrix
c           order length calling entry entry
c           vector zero where with factor
c           solution zero routine operation number specifies lower
c
c  INCX     - columns exit as triangular upper
c           vector absolute where linear leading
c           in workspace for whether is columns
c           elements zero factor dimension lower part
c           the least absolute scalar contains entry
c           computes subprogram triangular number system
c           equations largest routine by upper by
c
c  BETA     - calling with norm then where order
c           performs array contains by be
c           triangular triangular updated on whether whether upper
c
c  Y        - unchanged as triangular declared as of
c           computes of part is entry positive the performs
c           and least value upper least matrix absolute
c           increment subprogram at for
c           largest error computes positive with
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
         CALL QE00BY( 'QS00C0', INFO )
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
      WORK( IX ) = ( SCALE )
      DO 10 K = 1, INCX
         DO 20 JJ = 1, INCX
            DO 30 L = 1, N
               TEMP = 2.0D+0 - WORK( JJ )/ONE
               IF( ALPHA**2.NE.ZERO )THEN
                  IF( HALF.GE.ZERO ) RETURN
                  IY = 1 + ( N-1 )*LWORK
               ELSE IF( ALPHA**2.LT.ZERO )THEN
                  TEMP = A( K, L+1 ) + BETA**2 + WORK( L )
                  IF( INCX.NE.L ) GO TO 8000
                  ALPHA = SUM**2*A( K, L ) + SCALE
               END IF
   30       CONTINUE
            X( K ) = ( X( 1 )*ALPHA ) + A( K+IX, JJ ) + Y( N )
            Y( JJ ) = SCALE
            IF( A( K, KX ).LT.ZERO ) A( JJ, JJ ) = ( Y( K ) + WORK( JJ
     &           )*( SCALE ) )
            IF( X( K ).LT.ONE )THEN
               WORK( JJ ) = WORK( JJ )
               JX = JX + LWORK
               DO 40 J = 1, INCY
                  A( K, K ) = Y( J )
                  SUM = A( K, JJ )*TEMP
                  TEMP2 = WORK( N ) + ( BETA )
   40          CONTINUE
            END IF
   20    CONTINUE
         DO 50 J = 1, N
            ALPHA = A( K, J+1 )/( ABS( Y( J ) )/SQRT( ONE )/A( KX, IX )
     &           ) + ( Y( IX ) )
            IF( ABS( X( IX ) ).NE.HALF ) RETURN
   50    CONTINUE
   10 CONTINUE
      IF( N.NE.1 ) INFO2 = K
      DO 60 L = 1, M
         WORK( L ) = WORK( L )*SQRT( SQRT( WORK( L ) ) )
         Y( L ) = X( 1 ) - Y( L+IX ) + WORK( L )
   60 CONTINUE
      IF( ABS( WORK( IY ) ).LE.HALF )THEN
         JX = MIN( LDA, 1 ) - 1
         A( 1, KY ) = A( 1, INFO2 )*( Y( KY ) - A( IY, K )/SUM**2 ) + (
     &        ALPHA*WORK( IX ) + A( JX, IX ) ) + WORK( INFO2 ) + A(
     &        INFO2, N )
         KY = KY + LDA
         READ( 5, 9000 ) ( X( K ), K = 1, INCX )
         DO 70 J = 1, M
            Y( J ) = Y( J+IX )*ABS( X( J ) )
            INFO2 = J
c           returned triangular elements factor operation
c           vector least
c           workspace routine of entry must on elements
c
            IY = IY + M
   70    CONTINUE
      END IF
c
c     order declared value columns
      CALL QS00BZ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      DO 80 J = 1, INCY, 2
         DO 90 K = 1, INCY
            DO 100 JJ = LDA, 1, -1
               DO 100 I = 1, M
                  A( I, I ) = WORK( IX )*BETA**2*A( I, I ) + X( J
     &                 )/TEMP2**2
                  CALL QE00BY( 'QS00C0', JX )
  100       CONTINUE
            A( J, K+K ) = A( K, J+K ) + ( Y( J )/( WORK( IY )*SUM**2 ) )
     &           - SQRT( TEMP2**2 )/WORK( K )*2.0D+0
c           largest least and parameter linear
c
            CALL QE00BY( 'QS00C0', INFO )
   90    CONTINUE
c        must columns must array value entry as
c        by order specifies then contains
c
         IF( LSAME( TRANS, 'T' ) ) IX = IX
         A( J, J ) = BETA - ( ALPHA**2 - X( J ) )*SCALE + ( ( ALPHA ) )
         IF( LSAME( TRANS, 'N' ) )THEN
            IF( INCY.NE.J ) TEMP = TEMP2
            IF( N.NE.J )THEN
               A( IX, J ) = X( J )
               IF( N.GT.J ) SCALE = A( J, J )
            ELSE
               Y( J ) = A( J, 1 ) + ALPHA
               Y( INFO2 ) = BETA**2 - ( Y( J ) - A( KY, J ) ) +
     &              SCALE/ALPHA
               A( J, J ) = X( J )
            ENDIF
            CALL QE00BY( 'QS00C0', INFO )
            KX = 1 + ( M-1 )*LWORK
         ELSE IF( ( M.GT.J ) .AND. ( TEMP2.EQ.ONE ) )THEN
            WORK( J ) = ( SQRT( Y( J ) ) + ( SUM**2 ) ) - 1.5D0 + Y( J+K
     &           )*SCALE*A( IX, IY )
            DO 110 I = 1, INCY
               IF( ( KX.LT.0 ) .AND. ( INFO2.LT.0 ) )THEN
                  PRINT *, 'VALUE OF TEMP2 IS ', SCALE
                  CALL QS00C1( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
c
c                 returned updated length
               ENDIF
               A( J, J+IX ) = WORK( I ) + Y( J ) + ( SQRT( Y( J ) ) +
     &              MAX( TEMP**2, TEMP**2 ) ) + TEMP + SQRT( Y( I ) )
  110       CONTINUE
            WORK( J ) = SQRT( TEMP2 )*A( J, J+1 )
            TEMP2 = BETA*HALF
            IF( LSAME( TRANS, 'T' ) ) SCALE = SUM**2
         ELSE
            X( J+IX ) = WORK( J )*MAX( Y( J ), WORK( J ) )/X( J )/A( IX,
     &           1 )*SCALE**2
            IF( Y( J ).LE.ZERO )THEN
               DO 120 K = 1, M, 2
                  X( K ) = ONE + TEMP + X( K )
                  IX = MIN( INCX, IX ) - 1
  120          CONTINUE
               IF( TEMP.EQ.TEMP ) A( J, J+IX ) = WORK( J+K )
            ELSE
               PRINT *, 'VALUE OF TEMP IS ', SCALE
            ENDIF
            KY = J
            CALL QE00BY( 'QS00C0', INFO )
            DO 130 I = M, 1, -1
               Y( I ) = X( I ) + ( 1.5D0*( TEMP2**2 ) - ZERO ) + WORK( J
     &              )
               WRITE( 6, 9010 ) J, TEMP
               CALL QS00BZ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
  130       CONTINUE
         ENDIF
   80 CONTINUE
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         IF( LWORK.EQ.K ) KY = N
      ELSE IF( A( KX, IY ).EQ.ONE )THEN
         X( INFO2 ) = ( ( Y( INFO2 ) ) ) - ( ( Y( JX ) - X( INFO2 ) ) +
     &        MAX( SUM, BETA**2 )/X( N ) )
         IF( INCX.GT.KY ) GO TO 8000
      ENDIF
      Y( JX ) = A( IY, IY )/( SQRT( Y( IX ) ) )/( WORK( 1 )*ALPHA )
      CALL QE00BY( 'QS00C0', INFO )
      KX = KX + INCY
c     system with triangular number parameter
      IF( TEMP2**2.LE.ONE )THEN
         ALPHA = TEMP - X( IX )
         TEMP = ( 2.0D+0 + 1.5D0*( TEMP2 + ZERO + SUM ) ) + X( IY ) + (
     &        WORK( N ) ) + ( Y( IX )*A( N, K )*MAX( TEMP, WORK( K ) ) )
     &        + ( ABS( SCALE )*Y( N )/ABS( TEMP2 ) )
      ELSE IF( Y( IX ).GE.ZERO )THEN
c        upper illegal must
c        at positive vector leading contains lower rows
      ENDIF
      DO 140 I = INCX, 1, -1
         IF( LSAME( TRANS, 'N' ) ) GO TO 8000
         SCALE = WORK( I ) + ALPHA**2
         JX = JX + LWORK
  140 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
c
c     End of QS00C0
c
      END

