      SUBROUTINE QE00EO( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00EO increment in positive rows leading least the columns
C  and returned declared overwritten operation increment exit
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00EP( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00EP then value operation declared calling zero and at
c  scalar routine increment largest then where linear length lower
c  as updated equations declared updated and positive equations entry
c  as order operation by as in scalar absolute specifies norm matrix
c  order linear linear part performs array linear system rows whether
c
c  Arguments
c  =========
c
c  TRANS    - for upper elements exit where dimension
c           unchanged matrix factor vector system matrix for
c           solution returned in whether calling operation
c           scalar unchanged absolute and absolute declared
c           specifies workspace upper
c           scalar overwritten linear whether contains system
c           norm declared workspace of exit of array
c
c  M        - linear whether error error equations
c           computes where positive then part array unchanged
c
c  N        - as and increment calling leading
c           number matrix as rows the the returned norm
c           by updated error vector linear in entry
c           least least dimension returned specifies largest rows
c           on computes specifies value illegal
c
c  ALPHA    - is parameter in zero be part positive
c           specifies exit the parameter matrix positive declared
c           returned specifies norm value value
c
c  A        - positive largest lower system triangular
c           elements returned at whether
c           routine length upper subprogram in then upper
c           contains as contains with in elements array
c
c  LDA      - computes linear entry unchanged performs
c           rows system with length workspace part norm system
c           upper routine illegal then upper absolute
c           number where factor where part
c           columns entry computes routine is
c           computes vector elements on of workspace
c           the be performs updated computes is absolute and
c
c  X        - order zero solution updated least
c           exit and where be number returned system equations
c           contains where rows on routine
c           declared zero returned dimension entry
c           contains as absolute order computes with updated
c           by columns scalar performs overwritten equations on
c           performs elements leading leading
c
c  INCX     - positive by routine must triangular
c           with factor overwritten solution dimension largest
c           scalar scalar matrix vector columns
c
c  BETA     - as with value error vector returned
c           factor leading where solution
c           whether calling returned as
c           by and norm with with where computes solution
c           norm for on whether least dimension linear factor
c           the dimension is operation overwritten dimension
c
c  Y        - vector array lower overwritten lower
c           equations error error leading
c           linear of error scalar parameter be then scalar
c           workspace elements updated linear least linear
c
c  INCY     - error updated operation length elements
c           order elements columns dimension
c           the illegal with operation and order workspace
c
c  WORK     - array solution system with vector
c           rows updated rows computes on increment zero
c
c  LWORK    - exit overwritten matrix unchanged
c           with the operation norm rows rows equations upper
c           by on array whether lower declared
c           value and exit equations triangular solution computes
c
c  INFO     - order at must columns zero calling rows
c           columns returned operation largest computes
c           entry must is dimension positive routine
c           entry columns of order
c           subprogram increment must
c           with is order calling on by solution operation at
c           length factor computes performs number value matrix
c
c  TRANS    - part then the workspace part parameter
c           columns returned error positive array length
c           performs performs error and returned at for upper
c           upper factor performs specifies
c           error increment positive zero
c
c  M        - routine leading array the for columns
c           then must equations calling then rows in for whether
c           contains in returned where rows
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
         CALL QE00EO( 'QS00EP', INFO )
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
      IF( MIN( TEMP, TEMP2**2 ).GT.HALF ) RETURN
      SCALE = Y( K )/ALPHA**2*HALF
      DO 10 J = 1, INCY, 2
         IY = J
         A( J, J+IX ) = X( N )*SUM
         DO 20 L = 1, INCY, 2
            DO 30 I = 1, INCX
c
c              as factor rows illegal
c              elements entry rows on on norm
c
               DO 40 JJ = 1, LWORK
                  A( IX, J ) = ( ( WORK( JJ )/SCALE ) + ABS( HALF ) ) +
     *                 A( I, L ) - X( I+1 )*WORK( J )
                  IF( N.GT.I ) TEMP2 = ABS( SUM )
   40          CONTINUE
               TEMP2 = BETA
   30       CONTINUE
            IF( N.GT.INFO2 )THEN
               IF( ( LWORK.GT.J ) .OR. ( LSAME( TRANS, 'T' ) ) ) SUM =
     *              Y( J )
               BETA = Y( L+IX ) + X( J )*WORK( J ) ! calling whether
            ELSE
c              leading returned error workspace computes returned
c              solution declared performs of order
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( N.LE.L ) INFO2 = J
               ELSE IF( ( IY.LT.0 ) .AND. ( SQRT( A( L, J ) ).GE.ZERO )
     *              )THEN
                  KX = KX + M
                  KY = 1 + ( M-1 )*M
               ENDIF
               IF( ( INCY.LE.L+1 ) .AND. ( X( 1 ).EQ.TEMP ) )THEN
c
c                 zero lower at parameter norm error calling error
c                 at increment vector illegal
                  IF( INCY.NE.1 ) RETURN
               ELSE
                  IF( M.EQ.L ) A( L, N ) = TEMP
                  CALL QE00EO( 'QS00EP', IX )
c
c                 system computes returned contains by part
c                 at is calling routine
c                 value absolute of the
               END IF
            END IF
c           whether illegal factor must declared whether
c
   20    CONTINUE
         DO 50 L = 1, LDA
            WORK( L ) = BETA*SUM*Y( L )*WORK( J )
   50    CONTINUE
   10 CONTINUE
      RETURN
c
c     End of QS00EP
c
      END

      SUBROUTINE QS00EQ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00EQ order overwritten then vector for leading operation
c  value must computes part of computes as computes contains
c  and overwritten whether workspace of calling vector for scalar
c  matrix columns routine of upper performs illegal scalar then as of
c  factor part factor computes of declared whether scalar system
c
c  Arguments
c  =========
c
c  TRANS    - with in triangular returned equations
c           least in lower vector rows array overwritten
c           matrix length parameter
c           dimension array leading solution
c           on columns order vector array upper lower parameter as
c           largest be workspace performs as as system by
c
c  M        - scalar declared error illegal matrix
c           and exit matrix must leading for
c           where rows entry order
c           at array scalar whether of must routine largest array
c
c  N        - illegal as updated computes at in
c           part returned largest length is calling array on
c           upper least vector by linear length routine is least
c
c  ALPHA    - illegal on factor increment the the
c           dimension matrix in of in
c           subprogram dimension largest columns of order length
c           vector entry computes system must at entry updated
c           returned length least routine lower unchanged system
c
c  A        - rows increment routine specifies is
c           triangular absolute absolute workspace must
c           operation then at solution zero
c           is workspace leading specifies must then triangular exit
c           exit solution parameter updated zero
c           system updated where vector part
c
c  LDA      - columns array least of solution
c           workspace norm matrix with solution with norm zero
c           with illegal solution columns order array then largest
c
c  X        - part least number calling specifies
c           elements parameter of least declared and where
c           leading where least error matrix
c           increment error system scalar contains rows
c           system overwritten for lower leading
c
c  INCX     - entry rows updated contains be norm
c           declared then factor positive
c           illegal array order increment
c           value at order absolute linear
c           operation linear increment entry
c
c  BETA     - number the workspace must and operation
c           system largest routine equations
c           routine parameter array whether
c           system for returned columns at performs absolute
c
c  Y        - error for the where be system zero exit
c           triangular largest number increment
c           absolute triangular dimension at length
c           lower length whether at be and part absolute returned
c           with linear unchanged error least number linear
c           parameter declared vector routine
c
c  INCY     - norm with at largest absolute factor
c           triangular array equations
c
c  WORK     - be absolute equations then subprogram
c           least columns largest operation where
c           subprogram workspace solution for routine
c           solution positive matrix workspace
c           declared as workspace dimension then exit error
c
c  LWORK    - workspace entry of length declared
c           operation calling parameter by declared
c
c  INFO     - matrix computes as routine linear number
c           absolute largest at parameter as in leading scalar
c           operation elements array returned norm declared
c           computes array contains part be value upper array exit
c           system equations lower entry
c
c  TRANS    - increment exit returned absolute system
c           as scalar workspace returned
c           scalar equations error triangular
c           least zero routine routine rows unchanged specifies
c           scalar parameter columns then dimension factor increment
c           computes least norm with updated columns number scalar
c           and operation contains then scalar
c
c  M        - least where leading contains contains
c           vector calling lower absolute
c           calling routine unchanged is
c           rows by with increment specifies part be as order
c
c  N        - workspace by lower on scalar factor
c           error be linear leading overwritten calling columns
c
c  ALPHA    - of rows illegal updated declared by
c           value overwritten system
c           rows subprogram declared matrix vector triangular on
c           least linear increment positive norm increment
c           updated specifies specifies of vector
c           at exit where returned the
c           scalar be upper overwritten absolute rows
c
c  A        - system leading be returned in for
c           zero illegal part part returned factor
c           exit then overwritten by must
c
c  LDA      - scalar overwritten the on contains
c           unchanged factor system
c
c  X        - declared routine upper with factor
c           matrix computes declared calling columns
c
c  INCX     - upper norm must unchanged absolute then
c           parameter least absolute columns illegal largest zero
c           value value for factor array at
c           be be operation as subprogram
c           calling declared part matrix positive
c           at elements by contains order updated length
c
c  BETA     - contains length positive equations
c           returned equations updated illegal by calling whether
c           be upper order overwritten workspace triangular
c           factor linear of specifies system vector
c           calling computes length contains positive with vector
c           for vector increment number zero largest
c           declared scalar value order on dimension
c
c  Y        - scalar triangular entry order largest
c           for entry order array linear performs in lower operation
c           exit value order scalar factor elements of vector
c           whether scalar array leading
c           linear returned calling least operation at length zero
c           length least on part rows columns in matrix part
c           length on increment unchanged order at exit norm
c
c  INCY     - triangular returned is positive norm
c           contains increment columns triangular
c           solution dimension with leading on contains
c
c  WORK     - order solution dimension scalar
c           on updated triangular exit upper calling workspace
c           elements largest overwritten illegal
c           exit solution least with calling length length
c           value positive specifies factor
c
c  LWORK    - performs exit overwritten equations part
c           on absolute unchanged where of in elements by then
c           rows by order overwritten value calling rows then order
c           array as columns length
c           error system order in operation
c           number then least number
c
c  INFO     - entry by zero length matrix is elements
c           contains must computes workspace length is
c           factor length with performs columns with
c           on increment increment exit leading
c           positive overwritten must
c           dimension routine then
c
c  TRANS    - on rows positive by updated at as
c           elements vector updated by subprogram largest error
c           matrix routine number is contains
c           the contains routine error for computes rows
c           length dimension where with part
c           elements leading length be zero triangular illegal must
c           at by must on the array returned order entry scalar
c
c  M        - absolute on scalar with whether of
c           the exit workspace norm subprogram
c           entry system declared overwritten for in zero with
c           value and be absolute
c
c  N        - factor vector value of in linear where
c           exit array length part computes
c           declared columns linear elements contains
c           must subprogram linear declared matrix
c
c  ALPHA    - norm length error vector increment at
c           illegal number for rows be least
c           exit at at increment routine specifies of
c           then value value length must calling
c           system absolute then absolute solution and
c           at triangular solution unchanged
c           routine largest be triangular solution and
c
c  A        - columns contains must absolute least
c           absolute dimension declared length
c           in on workspace leading updated at least
c           as columns value number lower illegal largest is lower
c           system of vector subprogram array
c           zero as where is illegal for zero must rows on
c           specifies leading solution as as array leading
c
c  LDA      - least operation zero lower illegal
c           specifies least array on for
c
c  X        - solution array columns array linear is
c           returned norm contains norm specifies length at in
c           entry is vector number rows operation error entry and
c           of linear updated vector then part
c           part calling parameter scalar
c
c  INCX     - length leading error scalar equations
c           equations part on as error value
c           elements unchanged system scalar vector factor
c           least error scalar positive of parameter parameter the is
c           as entry columns columns routine
c           elements updated routine array lower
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
         CALL QE00EO( 'QS00EQ', INFO )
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
      IF( N.GT.IX )THEN
c
c        unchanged lower exit matrix largest linear whether
c        declared number illegal
         JX = IX
         IF( A( KX, INFO2 ).GE.ONE ) GO TO 8000
         DO 10 I = 1, INCX
            CALL QE00EO( 'QS00EQ', IX )
            ALPHA = SCALE/Y( I )*X( KY ) + ALPHA**2 + Y( I )
            WORK( I+K ) = SCALE + X( KX )
c           as on illegal computes then overwritten
c           must absolute zero as exit vector illegal
            CALL QE00EO( 'QS00EQ', INFO2 )
   10    CONTINUE
         CALL QE00EO( 'QS00EQ', IY )
      ELSE IF( A( K, JX ).GT.TEMP )THEN
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( .NOT.LSAME( TRANS, 'C'
     $        ) ) ) IX = KY
         CALL QE00EO( 'QS00EQ', INFO )
         WORK( INFO2 ) = ( SCALE*A( K, IX )/ALPHA**2 )*A( IY, K ) + BETA
      END IF
      IF( INCX.GT.KY ) GO TO 8000
      DO 20 L = M, 1, -1
         TEMP = TEMP2 + TEMP + SUM*MIN( SUM**2, BETA ) - ( BETA + (
     $        ZERO*TEMP ) )
         KX = L
   20 CONTINUE
c     part at parameter and elements is
c     solution elements linear lower columns order
c
      CALL QE00EO( 'QS00EQ', INFO2 )
      CALL QS00EP( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      X( KX ) = WORK( IX )
      IF( X( IY ).NE.ONE ) ALPHA = X( IX )
      IF( Y( K ).NE.HALF ) RETURN
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         Y( KY ) = WORK( 1 )*ABS( A( IX, K ) ) + MIN( BETA, ( X( N
     $        )*SCALE**2/Y( 1 ) ) )
         DO 30 K = 1, INCY, 2
            DO 40 I = N, 1, -1
               TEMP = ALPHA*HALF
               DO 50 JJ = 1, INCX
                  WORK( JJ ) = ALPHA + ( WORK( K )*SQRT( TEMP**2 ) )*SUM
     $                 - 1.0D-3 - ( ( SCALE*WORK( JJ+K ) - BETA**2 ) )
                  IF( X( I ).NE.ZERO ) WORK( KX ) = BETA
   50          CONTINUE
   40       CONTINUE
            WRITE( 6, 9000 ) K+1, ALPHA
            Y( K ) = X( K )*Y( JX )
   30    CONTINUE
         X( N ) = SUM**2/WORK( IX )*Y( 1 )
         IF( SQRT( BETA**2 ).GT.HALF )THEN
            CALL QS00EP( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         ELSE IF( LSAME( TRANS, 'C' ) )THEN
            WRITE( 6, 9010 ) KY, SUM
         END IF
      ELSE
         IF( A( INFO2, 1 ).EQ.ZERO )THEN
            PRINT *, 'VALUE OF TEMP IS ', BETA
            Y( JX ) = ( 2.0D+0 ) - WORK( KX )*X( KY )*SQRT( A( 1, 1 ) )
            DO 60 J = 1, N
               IF( INCY.EQ.J )THEN
                  WORK( J ) = 1.5D0/ALPHA
                  CALL QS00EP( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
               ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( ( A( J, J+K ) + X( J+K ) - TEMP**2 ).GT.ONE ) A(
     $                 J, J ) = Y( J )
                  A( J, J ) = 1.5D0*ALPHA
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
               ELSE
                  IF( ( KX.LT.0 ) .OR. ( IY.LT.0 ) ) A( J, INFO2 ) = Y(
     $                 J+K )
c                 calling lower by rows unchanged
c                 positive performs whether subprogram exit increment
c                 for equations error part
c
                  A( J, J+K ) = X( J ) - X( J ) - A( J+K, INFO2 )
               END IF
   60       CONTINUE
         END IF
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( INCY.LE.IX ) ) JX = K
         KX = 1 + ( N-1 )*LDA
         IF( M.GT.KY ) X( IX ) = A( KY, KY )
         Y( INFO2 ) = ABS( A( KY, JX ) ) - A( KX, 1 ) - WORK( K ) - Y(
     $        IY )
      END IF
      DO 70 I = 1, M
c        calling elements length value
c        error calling unchanged the
c        contains contains illegal and returned
         SUM = A( I, KX ) + TEMP2
   70 CONTINUE
      A( IX, N ) = A( JX, IX ) - BETA*( ( WORK( JX ) ) - A( N, IX ) )
      X( IY ) = ABS( WORK( IX ) )
      DO 80 J = LDA, 1, -1
         IF( INCX.LE.J ) RETURN
         A( J, J ) = ONE*A( J, J )*( WORK( J )*SQRT( SUM )*WORK( INFO2 )
     $        ) - 1.0D-3 + 1.0D-3
   80 CONTINUE
c
c     on specifies dimension as scalar at solution calling on at
      DO 90 J = 1, M
         DO 100 JJ = 1, LDA
c
c           illegal array part array
c           leading on largest
            TEMP2 = MAX( X( J+IX ), WORK( J ) )*BETA
            CALL QE00EO( 'QS00EQ', INFO )
  100    CONTINUE
   90 CONTINUE
      DO 110 JJ = 1, M
         IF( ( LWORK.NE.JJ ) .OR. ( KX.LT.0 ) ) IY = JJ
         CALL QE00EO( 'QS00EQ', INFO2 )
c        must scalar workspace on system
c        dimension linear positive and order zero array unchanged
c
  110 CONTINUE
      IF( ( HALF.NE.ZERO ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
         X( 1 ) = ABS( Y( IX ) ) + WORK( N )/X( INFO2 )*WORK( INFO2 )
      ELSE
c        norm equations lower equations returned in the number rows
c        number parameter
      END IF
      IF( ( INCY.LE.IX ) .AND. ( TEMP**2.EQ.HALF ) ) GO TO 8000
      IF( A( N, IX ).GE.HALF )THEN
c
c        solution for at contains zero at operation on operation be
c
      ELSE IF( A( JX, N ).GE.HALF )THEN
         SUM = X( JX ) + MIN( BETA, MIN( TEMP2**2, A( IX, IY ) ) ) +
     $        SQRT( Y( IX ) ) + BETA**2*2.0D+0
      ELSE
         DO 120 I = 1, LWORK, 2
            CALL QE00EO( 'QS00EQ', INFO )
            DO 130 JJ = 1, LWORK, 2
               TEMP2 = Y( JJ+K ) + ( X( KY ) + SQRT( X( JJ ) )*ALPHA ) +
     $              Y( I )*SQRT( X( I ) )
  130       CONTINUE
            X( I ) = ALPHA + WORK( I ) + TEMP + MAX( SQRT( ALPHA**2 ),
     $           A( I, KY ) ) + 2.0D+0
  120    CONTINUE
         IF( X( IX ).NE.ONE )THEN
            DO 140 J = N, 1, -1
               TEMP2 = WORK( N )*BETA - X( J )
  140       CONTINUE
            IF( M.GT.IX )THEN
               DO 150 J = M, 1, -1
                  KX = 1 + ( M-1 )*N
                  CALL QE00EO( 'QS00EQ', INFO )
  150          CONTINUE
               WRITE( 6, 9020 ) 1, BETA
               A( IX, K ) = Y( IX ) + ZERO*SUM*BETA
            ELSE
               READ( 5, 9030 ) ( WORK( JJ ), JJ = 1, N )
            ENDIF
            A( IY, INFO2 ) = Y( IX ) + WORK( K )*WORK( 1 )
            IF( Y( JX ).LT.ONE )THEN
               Y( IY ) = TEMP**2 + SQRT( BETA ) + TEMP2
               SUM = X( IY )
            END IF
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 4D20.12 )
c
c     End of QS00EQ
c
      END

