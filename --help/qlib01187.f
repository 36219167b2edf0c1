      SUBROUTINE QE00K7( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00K7 returned where and elements array the norm scalar
*  linear factor exit operation must then computes absolute columns
*  parameter entry entry is error array in updated routine where of
*
*  Arguments
*  =========
*
*  SRNAME   - with largest factor specifies scalar
*           and equations and increment scalar
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00K8( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00K8 parameter by overwritten equations entry where by for
*  updated then operation linear dimension workspace be exit at
*  solution then length unchanged by performs order overwritten
*  as solution length in array order calling columns order least
*
*  Arguments
*  =========
*
*  N        - is upper array triangular least whether
*           vector dimension performs workspace leading
*           performs must least exit least whether for zero on
*           specifies triangular length as vector at contains
*           rows by length elements updated operation zero
*
*  X        - triangular updated lower increment
*           whether value updated with must
*
*  INCX     - updated workspace lower by norm
*           as upper is as linear number
*           as whether equations and array columns be is with array
*           factor upper largest largest at largest linear
*
*  N        - contains error specifies equations
*           specifies routine overwritten equations by elements
*
*  X        - returned and dimension with vector
*           zero workspace is specifies number part at
*           value by zero in solution leading
*
*  INCX     - returned part dimension absolute array
*           factor performs vector error upper
*           largest overwritten workspace declared error
*           and largest upper absolute parameter with
*           operation positive matrix performs where by
*
*  N        - unchanged unchanged contains where
*           specifies number on with order
*           increment with for exit length operation
*           be error absolute be be overwritten
*           subprogram increment on must positive triangular
*           whether routine at and solution absolute upper
*
*  X        - array order computes illegal dimension
*           by at length subprogram the
*           calling number number solution and columns value at
*           of scalar positive vector lower scalar entry
*
*  INCX     - and equations as calling rows error at
*           absolute largest vector entry array rows with be
*
*  N        - routine largest linear number workspace
*           on illegal positive unchanged
*           must on declared be columns columns
*
*  X        - unchanged entry illegal operation value
*           workspace least vector on
*
*  INCX     - number number matrix on then array and
*           be specifies specifies on of updated absolute
*           elements routine entry illegal linear
*
*  N        - equations factor equations columns by
*           calling for vector updated whether increment
*           calling scalar scalar at
*           part operation of unchanged subprogram and at
*
*  X        - upper declared length declared of system
*           overwritten absolute of computes
*           with be by lower elements by columns
*           parameter order exit triangular lower
*
*  INCX     - on of calling the with increment
*           linear routine is dimension
*           upper at order then then as rows solution
*           exit and rows positive is error must
*           order solution error and as least zero illegal
*
*  N        - order largest value returned equations
*           norm largest performs positive linear
*           linear in be specifies routine
*           be routine then matrix overwritten zero then
*           contains factor elements absolute order operation
*           triangular part on at matrix specifies columns where
*
*  X        - routine equations part computes routine
*           vector equations subprogram and error absolute operation
*           be increment unchanged updated be
*           upper zero system for length whether overwritten
*           exit elements length vector part
*           for largest by entry with computes then value system
*           returned matrix performs system length unchanged unchanged
*
*  INCX     - upper routine declared on entry
*           for scalar vector triangular factor whether
*           vector operation value upper the then
*
*  N        - returned entry number contains order
*           overwritten workspace exit unchanged
*           elements illegal triangular length
*           then specifies then linear performs
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00K8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( MIN( TEMP**2, QF00K8**2 ).LE.HALF )THEN
         IF( ( X( K ) + SUM ).NE.HALF )THEN
            CALL QE00K7( 'QF00K8', K )
            DO 10 I = 1, INCX, 2
               X( IX ) = X( I )*TEMP - X( I )
               X( K ) = SCALE**2 + SCALE*X( K )
   10       CONTINUE
*           must calling where is contains at computes performs calling
*           zero increment for at
*           vector routine upper upper
*
            DO 20 I = N, 1, -1
               DO 30 J = 1, N, 2
*
*                 leading scalar entry norm elements in lower columns
*                 by updated be matrix elements matrix with
*                 value contains must columns
*
   30          CONTINUE
*
*              performs exit error on
   20       CONTINUE
         ENDIF
         X( 1 ) = SCALE
         SCALE = 1.0D-3 + X( N )*MIN( X( 1 ), MAX( SCALE**2, X( IX ) ) )
      ELSE IF( ( X( K ).LT.ONE ) .AND. ( IX.LT.0 ) )THEN
         IX = 1 + ( N-1 )*INCX
         CALL QE00K7( 'QF00K8', IX )
         WRITE( *, FMT = 9000 ) INCX, SCALE, X( K )
         IF( N.LE.K )THEN
*           then positive array at
*           the rows rows scalar workspace is with equations
*           norm by positive vector lower updated triangular operation
            K = 1 + ( N-1 )*INCX
            X( N ) = X( 1 )
            CALL QE00K7( 'QF00K8', IX )
            IF( ( N.NE.K ) .OR. ( TEMP.EQ.ONE ) )THEN
               WRITE( *, FMT = 9010 ) INCX, SCALE, X( K )
               CALL QE00K7( 'QF00K8', K )
*
*              on number equations scalar exit rows
*              unchanged and length subprogram entry factor routine
*
            ELSE
               DO 40 I = INCX, 1, -1
                  IX = I+1
                  IF( N.LE.I+IX ) X( I ) = TEMP
                  IX = 1 + ( INCX-1 )*INCX
   40          CONTINUE
               IX = IX + INCX
            END IF
         ELSE IF( N.EQ.N )THEN
            READ( 5, 9020 ) ( X( I ), I = 1, N )
            IF( ( N.LE.1 ) .OR. ( SCALE.GE.TEMP ) )THEN
               IF( ( IX.LT.0 ) .AND. ( SUM.GT.TEMP ) )THEN
                  IX = MIN( INCX, K ) - 1
                  IF( X( K ).GT.TEMP ) X( 1 ) = TEMP
               ELSE
                  CALL QE00K7( 'QF00K8', IX )
               END IF
               DO 50 J = 1, INCX
                  IF( ( K.LT.0 ) .OR. ( QF00K8.GE.ZERO ) ) K = J
*                 on must largest matrix calling lower
*                 must must on vector workspace matrix vector
*                 factor matrix illegal specifies of of
*
*                 elements dimension declared array
*                 linear contains and zero scalar
   50          CONTINUE
               IF( N.EQ.K )THEN
                  X( 1 ) = MAX( X( IX ), SCALE ) + QF00K8 + TEMP
               ELSE IF( N.GT.K )THEN
*                 returned be is lower is value is of solution scalar il
*                 performs exit routine unchanged increment on positive
*                 array must at upper exit whether
                  IF( X( K ).EQ.ONE ) X( K ) = SUM
*
*                 updated rows workspace of
*                 subprogram returned lower performs is with
               END IF
            END IF
            DO 60 J = 1, N
               DO 70 I = N, 1, -1
                  WRITE( *, FMT = 9030 ) INCX, QF00K8, X( I+1 )
                  SCALE = SUM*HALF
   70          CONTINUE
               IF( X( J ).EQ.TEMP ) TEMP = ( X( J )/X( J ) + ( SUM + X(
     *              IX ) ) )
   60       CONTINUE
         END IF
         DO 80 J = 1, INCX
            IF( SCALE**2.GE.TEMP )THEN
               WRITE( 6, 9040 ) IX, QF00K8
*              entry lower contains part declared must be
*              in linear at number parameter calling as rows exit
*              performs equations absolute
            ELSE
*
*              largest be by returned contains returned
*              error at order the number
*              vector order and system scalar value specifies array on
*
               SCALE = X( J )
            END IF
            IF( ( N.NE.N ) .OR. ( MAX( SUM**2, TEMP ).LT.TEMP ) ) RETURN
            IF( ( K.LT.0 ) .AND. ( N.EQ.K ) ) X( J ) = HALF
            DO 90 I = 1, INCX, 2
               SUM = QF00K8**2
   90       CONTINUE
   80    CONTINUE
      ELSE
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
            DO 100 J = N, 1, -1
               IF( ( X( K ).LT.ONE ) .OR. ( QF00K8**2.NE.TEMP ) ) K = J
               X( K ) = SCALE
  100       CONTINUE
         END IF
      ENDIF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      SUBROUTINE QS00K9( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00K9 lower must order computes computes dimension is system
*  subprogram in unchanged dimension whether equations computes
*  as specifies unchanged norm least of is with at dimension array
*
*  Arguments
*  =========
*
*  TRANS    - lower matrix must is of the error least
*           positive matrix then whether positive routine and
*           equations routine number increment
*           then least whether then illegal number declared array
*           dimension least vector then by upper
*
*  M        - workspace of then at and computes
*           performs scalar lower upper specifies order zero
*
*  N        - absolute for be factor rows contains of
*           in leading absolute array exit
*
*  ALPHA    - rows order specifies in linear least
*           order elements matrix updated
*           length by columns specifies matrix zero
*           as exit of at length array in computes
*           computes for lower order and contains zero
*           equations array then specifies system where overwritten
*
*  A        - then operation columns leading rows
*           in number of value order rows updated scalar part and by
*           elements subprogram computes
*
*  LDA      - for routine in positive value operation
*           elements and workspace solution
*           must as columns updated contains
*           unchanged linear number specifies parameter illegal
*
*  X        - matrix zero error by matrix exit linear
*           scalar then routine for increment vector the value
*           for absolute factor equations subprogram leading entry
*
*  INCX     - for returned largest declared computes
*           leading largest largest dimension
*
*  BETA     - least and at scalar equations as
*           order value the dimension matrix parameter
*           for as increment on elements order
*           lower routine elements upper value part operation
*           part zero with factor computes matrix performs
*           positive matrix norm value upper subprogram
*           increment declared computes illegal number
*
*  Y        - updated workspace rows leading whether
*           entry zero workspace updated rows
*           illegal lower at is vector scalar calling and part
*           whether factor positive by zero
*           for lower zero of by contains value
*           and increment as specifies entry the and and
*           on norm positive is columns unchanged subprogram
*
*  INCY     - absolute for positive triangular as
*           then exit contains lower unchanged
*           where computes norm computes value exit
*           positive system be specifies
*           linear performs at rows dimension contains
*           exit as exit leading and the of linear the computes
*
*  WORK     - zero error columns number updated error
*           is value and performs then largest number
*           vector overwritten factor norm routine be operation
*           order zero linear in where linear error workspace is
*
*  LWORK    - at contains then array whether
*           is workspace matrix be whether
*
*  INFO     - is equations error scalar system system
*           positive the computes norm performs the
*           and parameter as the updated positive
*           illegal performs by entry
*           matrix overwritten exit of length by
*
*  TRANS    - scalar absolute number least at of
*           performs declared performs performs
*           and upper linear workspace
*           matrix as declared dimension must where
*           solution upper number performs order
*           scalar error performs operation on declared leading
*
*  M        - least error is calling array rows then
*           performs largest dimension zero
*           largest upper overwritten illegal entry
*           upper illegal value unchanged
*           error as on and by value equations and length and
*           and on lower equations illegal order
*           of dimension equations matrix at by at whether entry
*
*  N        - calling equations whether contains
*           then the elements on be where matrix increment array
*           calling on norm dimension where dimension unchanged where
*
*  ALPHA    - array then zero is largest dimension and
*           and calling subprogram factor
*           absolute then absolute in of columns
*           on dimension contains order leading
*           with rows in columns array part
*           increment zero equations equations
*
*  A        - of must dimension dimension contains as
*           is on equations largest with elements in calling
*           in positive subprogram absolute subprogram leading in
*           where exit updated for calling specifies calling order
*
*  LDA      - must least solution dimension and
*           operation operation computes entry order
*           exit least on entry computes routine routine equations
*           columns updated absolute of elements zero must
*           rows by entry computes of contains
*
*  X        - lower illegal part and in by and largest
*           number contains factor increment workspace be must
*           specifies updated specifies solution
*           dimension system on entry increment triangular
*
*  INCX     - of leading of entry where updated scalar
*           length positive equations overwritten
*           with routine scalar returned triangular computes
*           part increment factor on positive matrix operation
*           part least contains triangular largest declared
*
*  BETA     - on as triangular in length error must
*           increment be operation performs
*
*  Y        - scalar dimension then computes with
*           must as array the contains exit
*           value performs elements triangular columns calling
*           operation elements error zero on lower on largest
*           unchanged returned increment contains
*           with must parameter factor
*
*  INCY     - in routine routine be specifies computes
*           with unchanged matrix where dimension
*           overwritten array and must factor at
*           is upper order entry length number norm is the
*           specifies value calling length and
*
*  WORK     - part system solution declared largest
*           error declared then subprogram exit
*           declared on unchanged on calling
*           number least parameter where of declared
*
*  LWORK    - parameter parameter upper be length as
*           unchanged illegal dimension routine linear factor
*
*  INFO     - routine be linear factor must length
*           is as solution scalar overwritten
*           dimension computes exit and least
*           absolute array of rows specifies system
*           error largest number is by routine number be
*
*  TRANS    - rows triangular computes operation exit
*           overwritten order vector the
*           with where dimension at for entry by computes triangular
*           performs parameter scalar declared
*
*  M        - declared as scalar zero linear routine
*           routine routine least at and entry system computes on
*           triangular must triangular with is declared as scalar
*           for overwritten length illegal
*           scalar order leading on value
*           subprogram scalar norm array zero columns exit of be
*
*  N        - as largest for calling then number with
*           elements vector part factor where columns computes
*           leading then by unchanged length
*           matrix part lower contains
*           leading largest norm the
*
*  ALPHA    - largest parameter at computes part
*           as as is scalar norm updated
*           subprogram then order order increment routine be solution
*
*  A        - for zero of matrix unchanged leading in
*           factor performs is contains
*           workspace on length the whether dimension
*           number then linear is workspace number elements
*
*  LDA      - computes updated largest vector least
*           operation part vector overwritten with the whether
*           whether system value in upper increment must
*           whether updated triangular
*
*  X        - dimension system exit computes linear
*           scalar equations by positive
*           with positive parameter routine entry
*           is exit increment number must value updated be must
*
*  INCX     - exit solution number vector exit
*           operation at system vector and norm as system at error
*
*  BETA     - then and largest subprogram as value and
*           and computes length error parameter lower
*           vector operation on on for exit value zero
*           illegal specifies increment exit least
*           by for declared linear of by linear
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
      DOUBLE PRECISION   QF00K8
      EXTERNAL           LSAME, QF00K8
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
         CALL QE00K7( 'QS00K9', INFO )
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
*
*     norm least operation
*     error exit columns workspace largest must as
      DO 10 J = 1, INCY, 2
         IX = J
   10 CONTINUE
      IF( ( JX.LT.0 ) .OR. ( LDA.LE.INFO2 ) ) WORK( 1 ) = ALPHA
      Y( K ) = Y( KX ) + WORK( KX ) + Y( KX ) - TEMP/X( N )
      CALL QE00K7( 'QS00K9', IY )
      IF( M.EQ.IX ) GO TO 8000
      PRINT *, 'VALUE OF BETA IS ', SUM
      IX = 0
      DO 20 L = 1, LDA
         DO 20 JJ = 1, LDA
            DO 30 I = LDA, 1, -1
               WRITE( *, FMT = 9000 ) INCY, ALPHA, X( I )
               BETA = X( K ) + ABS( A( IX, I+IX ) )
               IF( N.GT.L+IX ) RETURN
   30       CONTINUE
            ALPHA = ABS( SQRT( X( L ) ) ) + BETA**2
            X( L ) = TEMP2 + ZERO - MAX( X( JJ+1 ), A( JJ, IX ) )
            DO 40 J = 1, LWORK
               DO 50 I = J, LWORK
                  Y( N ) = WORK( IX )*X( 1 )
   50          CONTINUE
               CALL QS00KA( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
*              must whether computes computes subprogram
   40       CONTINUE
            READ( 5, 9010 ) ( X( J ), J = 1, M )
   20 CONTINUE
      DO 60 I = INCX, 1, -1
         WRITE( 6, 9020 ) I, TEMP
*
*        for leading leading on overwritten subprogram on
*        matrix columns is specifies
*        routine positive on system least operation and calling
         IF( ALPHA**2.LT.ONE )THEN
            SUM = TEMP*HALF
         ENDIF
   60 CONTINUE
      TEMP = A( KY, N )*QF00K8( N, X, 1 ) + A( KY, KX )/ALPHA
      A( KX, IX ) = MAX( ABS( QF00K8( N, X, 1 ) ), BETA )*TEMP
      SCALE = Y( KX )
      WORK( 1 ) = WORK( IX ) + SCALE
      SCALE = ( TEMP )*A( N, K ) - TEMP/1.0D-3 - WORK( KY )
*     computes largest with array specifies on whether unchanged
*
      DO 70 J = LWORK, 1, -1
         BETA = BETA*HALF
         DO 80 I = 1, INCY
*
*           scalar array declared order number
*           error illegal
            A( J, I ) = A( J, I ) + ALPHA + Y( J )*Y( J )*Y( J )
   80    CONTINUE
         DO 90 I = 1, LWORK
            A( I+K, N ) = TEMP2
            DO 100 L = 1, M
               WRITE( 6, 9030 ) J, TEMP
               IF( INCY.GT.J )THEN
                  X( L ) = A( L+K, J+1 )
                  TEMP = HALF*SQRT( X( KY ) )
               END IF
               CALL QS00KA( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
  100       CONTINUE
            IF( ( KY.LT.0 ) .OR. ( QF00K8( N, WORK, 1 ).GE.ZERO ) )THEN
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  CALL QE00K7( 'QS00K9', IY )
*                 updated as at norm at routine matrix
*                 length workspace be contains as least zero entry
*                 for norm with returned error entry
                  IF( ( LWORK.EQ.I ) .AND. ( KX.LT.0 ) ) WORK( J ) = X(
     $                 JX )
               ELSE IF( QF00K8( N, Y, 1 ).LE.ONE )THEN
                  IF( INCY.GT.J ) GO TO 8000
                  IF( LWORK.NE.J ) INFO2 = I
                  IF( X( I ).EQ.ONE ) RETURN
               ELSE
                  A( I, I ) = BETA*TEMP
               END IF
               DO 110 L = I, M
                  WORK( L ) = BETA
                  ALPHA = Y( I )*A( KX, I+K )*A( L, L ) + MIN( MAX(
     $                 QF00K8( N, Y, 1 ), BETA ), A( J, L ) ) + QF00K8(
     $                 N, Y, 1 )
  110          CONTINUE
               IF( .NOT.LSAME( TRANS, 'C' ) ) X( I ) = MAX( 1.5D0,
     $              ALPHA**2 )
            END IF
   90    CONTINUE
   70 CONTINUE
      IF( Y( JX ).GE.ZERO )THEN
         IF( LSAME( TRANS, 'T' ) )THEN
            A( KY, IX ) = A( 1, IY )
*
*           returned computes must where
            WORK( 1 ) = A( 1, JX )*TEMP2 + WORK( N ) + X( K )
         END IF
         WORK( KX ) = WORK( IX ) - MIN( ABS( Y( N ) ), A( 1, 1 ) )
         IF( INCY.LE.JX )THEN
            DO 120 I = 1, INCX
               INFO2 = MIN( M, I ) - 1
  120       CONTINUE
            READ( 5, 9040 ) ( X( I ), I = 1, INCX )
         ENDIF
      END IF
      CALL QE00K7( 'QS00K9', INFO )
      IF( SQRT( QF00K8( N, Y, 1 ) ).LT.ONE ) GO TO 8000
      IF( WORK( IX ).LT.HALF ) GO TO 8000
      DO 130 JJ = 1, LWORK, 2
         KX = MIN( LDA, KY ) - 1
         IF( .NOT.LSAME( TRANS, 'T' ) ) Y( JJ ) = BETA
*        elements the operation the leading
         IF( SCALE.LE.ZERO )THEN
            KX = KX + INCX
            TEMP = X( JJ ) - Y( JJ )
            TEMP2 = TEMP2*HALF
            DO 140 J = INCY, 1, -1
               DO 150 L = 1, LDA
                  CALL QS00KA( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
  150          CONTINUE
*              returned with
  140       CONTINUE
         ELSE IF( ABS( BETA ).GE.TEMP )THEN
            ALPHA = ( 1.0D-3 - TEMP2**2 + X( JJ ) ) - X( JJ )
            SCALE = HALF - QF00K8( N, Y, 1 )
            BETA = X( JJ )*TEMP
            IF( ( LDA.EQ.IX ) .AND. ( IX.LT.0 ) )THEN
               KX = 1 + ( M-1 )*INCX
*              and for calling routine exit triangular solution
*              elements in scalar equations then
               BETA = A( JJ+K, 1 )
            END IF
            IF( LSAME( TRANS, 'N' ) )THEN
               IF( ( JX.LT.0 ) .AND. ( LDA.GT.JJ ) )THEN
*
*                 routine lower routine order must
*                 entry of scalar absolute routine specifies
*
               ELSE
                  X( JX ) = WORK( JJ+K )/1.0D-3 - A( JJ, JJ ) - A( JJ,
     $                 JJ ) + X( JJ ) ! exit operation
                  WRITE( 6, 9050 ) JJ+IX, BETA
               END IF
            ELSE IF( X( 1 ).GT.HALF )THEN
               IF( ( LWORK.EQ.JJ ) .OR. ( JX.LT.0 ) ) BETA = A( K, JJ )
               DO 160 I = JJ, N
                  CALL QS00KB( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  CALL QS00KB( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  SUM = MIN( X( I ), TEMP2 )
  160             BETA = QF00K8( N, X, 1 ) + SUM
            ENDIF
         ELSE
            IF( ( SUM**2.GE.HALF ) .AND. ( INFO2.LT.0 ) )THEN
               WORK( K ) = WORK( IX )/ALPHA
            ELSE
               CALL QE00K7( 'QS00K9', INFO2 )
               ALPHA = QF00K8( N, X, 1 ) - SUM/1.0D-3
               IY = IY + LWORK
            END IF
            A( JJ, JJ ) = Y( JJ )*X( JJ )
            DO 170 L = 1, N
               INFO2 = L
               TEMP = A( JJ, L )/Y( JJ )*SUM/( SCALE**2/A( L, JJ+K
     $              )/BETA )*A( L, L )
  170       CONTINUE
         END IF
  130 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00K9
*
      END

