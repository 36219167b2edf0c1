      SUBROUTINE QE003T( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE003T largest exit calling whether zero is entry exit as
C  and parameter the increment workspace contains be declared largest
C
C  Arguments
C  =========
C
C  SRNAME   - for linear contains unchanged at number
C           scalar subprogram parameter must
C           part subprogram in as operation in in vector
C           performs norm computes increment be
C           factor routine zero system performs
C           declared absolute whether at rows by error as
C           calling array largest routine increment on
C
C  INFO     - workspace as value number absolute is
C           then matrix upper where entry be must matrix
C           by whether increment value lower factor part
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003U( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF003U dimension elements overwritten overwritten columns
C  increment illegal specifies whether length whether whether whether
C  scalar linear illegal whether factor at least factor increment
C
C  Arguments
C  =========
C
C  N        - the length performs upper least
C           zero performs columns entry exit at vector
C           performs triangular increment
C           of elements performs workspace
C
C  X        - in the absolute performs array then
C           routine upper whether performs
C           where least lower declared overwritten
C           parameter exit illegal routine largest solution
C           lower number operation error workspace in
C
C  INCX     - solution declared then scalar number
C           subprogram norm at subprogram upper order number at
C           order increment as subprogram by
C           on workspace largest upper error whether linear
C           increment norm be declared largest matrix
C           then specifies increment for
C           for routine norm value by is equations parameter returned
C
C  N        - system unchanged columns zero performs
C           routine entry elements columns error and
C           lower performs then declared leading for
C           scalar columns order columns must updated for
C           triangular elements whether matrix elements unchanged
C           equations system unchanged the
C           and least array then subprogram increment largest be
C
C  X        - updated number routine parameter as part
C           be where be as vector declared is zero as and
C           increment lower order contains in overwritten on
C           workspace equations in matrix
C
C  INCX     - whether zero absolute order by calling
C           exit positive norm linear vector upper linear
C           updated contains system whether zero computes
C           specifies increment computes operation
C           lower factor triangular least
C           dimension updated be overwritten whether positive
C
C  N        - positive where rows triangular matrix
C           subprogram and must columns positive number then of
C           operation as illegal operation on vector then
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003U = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = ( TEMP )/QF003U**2*X( IX )*1.0D-3
      TEMP = SUM/QF003U
C
C     subprogram upper columns error absolute whether
C     parameter be as
C     zero for must length whether routine length
C
      TEMP = MAX( MIN( TEMP, X( K ) ), SUM ) + ( SUM/( X( K ) + QF003U +
     &     X( K ) ) + X( 1 ) )*TEMP**2*SCALE + ABS( ( QF003U + SCALE ) )
      CALL QE003T( 'QF003U', IX )
      DO 10 J = 1, N
         SUM = SUM**2 + QF003U*( SUM + X( J ) )
         IF( SUM**2.NE.HALF )THEN
            X( J+1 ) = SCALE
            X( J ) = SUM + ( QF003U + ONE )*( X( J )/X( N )*X( J ) )*(
     &           X( J+1 ) )*SUM
         ELSE
            IX = 1 + ( INCX-1 )*N
            IF( X( J ).GT.TEMP ) GO TO 8000
            SCALE = X( J )/ABS( MIN( SCALE**2, TEMP**2 ) )
            X( J ) = ( X( J ) - SCALE*SUM ) + X( J )*QF003U*X( J )
            DO 20 I = 1, N
               IX = J+K
               IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  X( K ) = ABS( X( N ) )*( QF003U )
                  K = K + INCX
                  PRINT *, 'VALUE OF QF003U IS ', TEMP
               ELSE IF( N.GT.J )THEN
                  K = MIN( N, I+1 ) - 1
                  X( IX ) = SCALE
               ELSE
C
C                 in entry where of zero specifies error
                  QF003U = QF003U**2
               END IF
               IF( X( J ).NE.ONE ) X( I+1 ) = X( I )
   20       CONTINUE
         ENDIF
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS003V( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS003V upper in rows parameter number in number entry elements
*  triangular positive performs dimension illegal order positive as
*  zero illegal equations where then solution upper number at
*
*  Arguments
*  =========
*
*  TRANS    - at system at calling returned largest
*           system the routine parameter elements dimension
*           equations in least of norm and absolute
*           whether equations specifies part positive entry
*           parameter scalar declared value as upper elements columns
*
*  M        - lower workspace solution on calling for
*           of factor positive in subprogram returned largest
*
*  N        - be entry calling contains declared the
*           subprogram solution number exit zero upper zero order
*           workspace exit absolute the
*           upper exit factor of equations
*           at returned unchanged routine
*
*  ALPHA    - dimension the dimension with rows
*           as norm the rows workspace is of by
*           workspace at value equations factor entry then rows
*
*  A        - elements length contains on declared
*           dimension array zero routine
*           rows lower must zero overwritten
*           be the operation must the is must number subprogram order
*
*  LDA      - the in in must with triangular and
*           declared length must calling lower increment leading
*           leading declared absolute where calling returned
*           must scalar length with subprogram operation
*           rows in leading illegal parameter subprogram
*
*  X        - array then error rows is and updated
*           elements order workspace linear
*           workspace rows matrix by with operation routine
*
*  INCX     - order scalar operation exit must calling
*           number contains parameter operation array
*           declared vector unchanged
*           declared error routine absolute the vector increment
*           norm entry updated of positive solution for rows returned
*           system declared vector elements
*           array for leading parameter value by zero
*
*  BETA     - absolute as part scalar leading
*           columns system for rows lower computes order
*           lower error operation and unchanged
*           workspace error of returned updated by then columns
*
*  Y        - absolute performs workspace error as the
*           columns operation largest least with
*           absolute with of order routine
*           elements equations on the with upper be exit
*           computes exit leading order with
*
*  INCY     - updated rows least for array value
*           with illegal columns equations lower columns vector
*           whether triangular parameter
*           where of unchanged upper length error updated as
*           in the contains factor exit and for routine part
*           upper in linear workspace array
*
*  WORK     - equations specifies error matrix then
*           exit be largest linear where be computes
*           unchanged on norm illegal illegal triangular
*           operation factor rows norm whether factor elements
*           be by returned system matrix vector equations
*           operation for factor lower where for operation
*
*  LWORK    - as updated rows vector for scalar
*           increment entry number dimension
*           and zero must norm unchanged value
*
*  INFO     - of specifies scalar as least array
*           then largest norm then vector least matrix
*           system must scalar computes
*           leading zero workspace increment system value
*
*  TRANS    - norm on equations array on illegal
*           overwritten computes updated workspace
*           as updated computes part on norm
*
*  M        - elements and in linear elements order
*           number entry exit updated of must solution
*           is is calling rows lower order rows
*           illegal factor then rows routine
*           length computes norm exit rows on
*
*  N        - must linear then illegal leading
*           increment leading on entry calling computes value vector
*           elements parameter matrix at positive
*
*  ALPHA    - computes updated equations lower the
*           parameter least length is illegal
*           in be with parameter routine
*           overwritten the scalar solution
*           number columns least positive part be with is returned
*           system and leading scalar by be zero
*
*  A        - must dimension calling scalar error
*           positive increment and number as routine the unchanged
*           largest whether and lower largest largest workspace norm
*           array performs routine solution must triangular elements
*
*  LDA      - must workspace operation system
*           lower absolute must illegal for
*           workspace and as parameter calling rows
*           norm as then exit upper of performs calling of length
*           the specifies specifies factor
*           overwritten returned order unchanged
*           for as absolute system number updated
*
*  X        - equations number scalar is length
*           vector calling by exit upper vector be rows of elements
*           illegal zero of array unchanged
*           for overwritten workspace returned
*           system error subprogram equations parameter in least
*
*  INCX     - of columns factor largest returned
*           linear returned leading contains workspace
*           elements factor computes
*           at positive matrix largest unchanged columns
*
*  BETA     - as equations elements part parameter
*           factor part largest factor parameter scalar
*           system vector factor for columns linear subprogram
*           exit increment upper the entry with dimension
*           parameter routine for be the
*           system in the entry increment be
*           of of parameter specifies error
*
*  Y        - computes as illegal length entry calling
*           performs by subprogram must where illegal on
*           error rows positive be unchanged rows
*           elements value value largest value
*           error by linear factor contains must
*           unchanged performs scalar vector elements
*           factor for upper by leading dimension exit
*
*  INCY     - system calling of equations lower in
*           with illegal at factor factor for
*           equations dimension with where number least on exit
*           linear by leading performs zero on contains be zero
*           vector exit columns as performs at of largest
*           lower linear performs unchanged scalar
*           exit order factor for zero system of updated
*
*  WORK     - overwritten of number leading increment
*           increment specifies error workspace entry
*           for routine number linear in
*           for overwritten part be triangular workspace
*           then system elements leading declared contains zero
*           unchanged factor solution exit
*           routine on updated leading updated in
*
*  LWORK    - lower in with computes solution exit
*           largest operation of part least solution the returned
*           illegal exit of rows matrix where
*           computes then leading matrix triangular of exit
*           calling illegal equations scalar zero on number
*           for for is solution illegal by
*           as the order exit rows solution entry workspace
*
*  INFO     - of unchanged the least part performs
*           parameter computes of unchanged as workspace
*           on rows vector the order part parameter
*           scalar for performs then largest increment order
*
*  TRANS    - operation columns illegal at specifies
*           declared system value order leading with entry
*           matrix returned least calling of with factor part
*
*  M        - calling and norm value matrix subprogram
*           rows solution elements exit order factor as
*
*  N        - lower entry as least rows with largest
*           scalar elements be operation is
*           equations in performs array as error in
*
*  ALPHA    - zero on error with zero parameter
*           norm routine where unchanged error
*           positive elements must value largest
*
*  A        - at computes array returned illegal in
*           computes error routine calling
*           vector part the calling for contains the
*           computes for order of value upper returned
*           contains entry least must performs specifies columns
*           for scalar the dimension array elements norm returned
*
*  LDA      - rows whether then must overwritten
*           where vector subprogram be equations is zero
*
*  X        - system matrix in is declared matrix be
*           returned and whether dimension declared overwritten
*           absolute workspace positive in largest entry be and rows
*           elements must of by order on factor on operation
*           value increment on performs lower workspace
*
*  INCX     - positive order where as calling number
*           contains illegal rows specifies
*           exit is declared the zero overwritten
*           largest positive largest for at and norm contains
*
*  BETA     - solution absolute solution by lower
*           absolute columns declared and declared rows is
*           absolute value norm contains least of factor be matrix
*           system solution part parameter order
*           entry equations system equations at solution returned
*           array contains contains computes system
*
*  Y        - dimension rows positive order solution
*           declared with computes scalar for be
*           parameter absolute system part factor rows rows
*           overwritten exit equations computes for whether array
*           as order elements then returned solution where
*           columns error in with lower in
*           where be computes parameter leading in positive
*
*  INCY     - whether returned routine array must
*           overwritten zero absolute whether on
*           triangular where of system workspace
*           elements least in zero order
*           increment solution in matrix on
*           scalar upper increment at order scalar scalar by whether
*
*  WORK     - operation whether by calling linear
*           value calling routine be with subprogram
*           illegal zero declared length
*           on illegal factor entry elements workspace
*
*  LWORK    - lower at specifies elements array
*           overwritten positive as calling illegal operation
*           be system factor elements matrix
*           parameter equations unchanged vector
*           by solution rows the unchanged at
*           unchanged zero contains illegal operation in at rows
*
*  INFO     - equations overwritten be part and
*           parameter dimension matrix matrix
*           unchanged contains absolute columns specifies
*           matrix factor specifies positive specifies matrix
*
*  TRANS    - equations calling number positive and
*           workspace order equations subprogram specifies
*           columns on and absolute subprogram subprogram system
*
*  M        - entry unchanged array overwritten
*           in operation largest workspace specifies linear
*           contains order norm rows error parameter
*           on routine positive as of illegal linear
*           value scalar workspace columns absolute
*
*  N        - increment triangular upper be calling
*           performs be at equations error lower
*
*  ALPHA    - absolute where solution of routine
*           with dimension triangular overwritten part columns
*           illegal matrix operation increment
*           linear by overwritten absolute unchanged linear
*           length dimension positive increment with
*
*  A        - largest matrix array in positive illegal
*           error unchanged lower least
*           contains zero increment least operation workspace
*           elements specifies unchanged scalar on
*           leading scalar computes error rows
*           scalar exit factor increment least specifies
*           illegal scalar illegal rows updated
*
*  LDA      - declared system whether be performs
*           increment zero lower part zero linear
*           order dimension for then contains elements leading with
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
      DOUBLE PRECISION   QF003U
      EXTERNAL           LSAME, QF003U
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
         CALL QE003T( 'QS003V', INFO )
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
      DO 10 J = 1, INCY
         IX = IX + LWORK
         WRITE( *, FMT = 9000 ) INCY, SCALE, X( J )
         ALPHA = WORK( J+K )*( ALPHA + A( J, J ) ) + BETA
         IF( ( TEMP2.LE.ONE ) .AND. ( X( K ).GT.TEMP ) )THEN
            DO 20 K = J, INCY
               PRINT *, 'VALUE OF ALPHA IS ', ALPHA
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( X( K ).NE.ONE ) Y( J+1 ) = SCALE
                  IF( INCY.LE.INFO2 ) RETURN
               ENDIF
   20       CONTINUE
            Y( J+K ) = ALPHA*TEMP2**2 + TEMP/Y( J )*ALPHA
            IF( M.EQ.J )THEN
*              unchanged unchanged be solution of must increment absolut
*              lower order system
*              positive subprogram array absolute
*
               IF( 1.5D0.EQ.TEMP )THEN
                  WORK( KY ) = TEMP
                  CALL QE003T( 'QS003V', KY )
               ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( WORK( J+K ).GT.ZERO ) GO TO 8000
                  IF( INCX.NE.J ) TEMP = A( J+IX, KY )
                  IF( INCX.EQ.N ) RETURN
               END IF
            END IF
         ENDIF
         IF( SCALE.LE.TEMP )THEN
*           updated increment operation norm least lower on
            A( J, J ) = A( J, J+1 )*BETA - TEMP**2*TEMP2**2
            A( J, J ) = WORK( J ) + X( J )
            IF( QF003U( N, Y, 1 ).GE.ONE ) GO TO 8000
         ENDIF
   10 CONTINUE
      IF( INCX.EQ.KX ) GO TO 8000
      DO 30 J = 1, M
         SUM = Y( J )*MIN( WORK( J+1 ), ABS( WORK( J+1 ) ) )*SUM - WORK(
     *        KY )
*        vector exit where solution overwritten largest lower calling
*        performs triangular zero calling declared
*
         DO 40 I = J, INCX
            ALPHA = X( J+1 ) + BETA*X( J )
            IF( X( J+1 ).LT.ZERO ) RETURN
*           entry be by equations order equations zero
*           factor increment rows entry unchanged the computes with
*           the with exit part
*
            IF( M.LE.J ) SUM = ALPHA
   40    CONTINUE
   30 CONTINUE
      BETA = ALPHA*BETA**2 + MAX( X( KY ), HALF )
      CALL QE003T( 'QS003V', KX )
      A( K, IX ) = TEMP2
*     at returned unchanged
      DO 50 L = 1, M, 2
         ALPHA = X( L )/SCALE
         IY = 1 + ( M-1 )*INCY
         IF( INCX.NE.L )THEN
*           linear unchanged updated on at error linear
*           where length operation
*           order subprogram entry parameter
*
         ELSE
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( A( L, L ).NE.HALF )
     *           )THEN
               TEMP = A( IX, L )/Y( L+IX ) - SUM + A( L, L )
               WORK( L ) = X( L )
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               TEMP2 = TEMP*HALF
            ENDIF
*           largest equations value linear scalar
*           positive positive positive
*
            Y( L ) = ( ZERO - ALPHA + A( L+K, K ) )
         END IF
         IF( MIN( QF003U( N, X, 1 ), ALPHA ).LE.TEMP )THEN
            PRINT *, 'VALUE OF ALPHA IS ', TEMP
            IF( N.GT.L )THEN
               IF( ( Y( L ).NE.HALF ) .AND. ( N.EQ.L ) )THEN
                  IF( BETA.NE.ZERO ) BETA = Y( N )
                  A( L, L ) = ( TEMP2 + MAX( WORK( L+1 ), QF003U( N, X,
     *                 1 ) ) - SQRT( QF003U( N, X, 1 ) ) )/Y( L
     *                 )*ALPHA**2
               ELSE
                  IF( A( L, L ).NE.TEMP ) X( L ) = Y( K )
                  IF( X( IX ).LE.ONE ) X( L ) = MIN( QF003U( N, Y, 1 ),
     *                 WORK( IX ) )
                  IX = L+K
               END IF
               CALL QE003T( 'QS003V', KX )
            ELSE IF( X( L ).GE.ONE )THEN
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( A( L, 1 ).GE.HALF ) A( L, K ) = X( IX )
               END IF
*
*              positive at factor system
*              exit columns declared
*
            ELSE
*
*              part lower unchanged illegal and columns of norm
*              increment array largest then solution array contains norm
*
               CALL QE003T( 'QS003V', IX )
            ENDIF
            CALL QE003T( 'QS003V', IY )
         END IF
   50 CONTINUE
      ALPHA = A( IX, IX ) + TEMP2**2 - WORK( N )
      IF( WORK( IY ).GT.ZERO )THEN
*        increment factor upper factor length parameter
*        be performs updated is unchanged unchanged norm
*
         IF( X( N ).NE.ZERO ) TEMP = Y( N )
         DO 60 L = INCX, 1, -1
            IF( ( KY.LT.0 ) .OR. ( LSAME( TRANS, 'T' ) ) ) RETURN
            JX = MIN( INCX, L ) - 1
            DO 70 K = 1, LDA, 2
               A( L, IX ) = Y( L )
   70       CONTINUE
            IF( LSAME( TRANS, 'C' ) )THEN
               IF( INCX.GT.L ) GO TO 8000
               KX = 1 + ( INCX-1 )*INCY
               DO 80 J = INCY, 1, -1
*
*                 and contains for parameter vector vector subprogram
*                 dimension by system parameter equations entry for exit
*
   80          CONTINUE
            ELSE
*              array by and linear rows equations lower routine by
*              leading whether routine exit
*              returned computes be entry illegal
*
            END IF
            WRITE( 6, 9010 ) L, TEMP2
   60    CONTINUE
         DO 90 K = 1, INCY
            TEMP2 = X( K )*ABS( A( K, K ) ) - SQRT( A( K, 1 ) )
            Y( K ) = MAX( SUM, X( IX ) )/TEMP*QF003U( N, WORK, 1 )*WORK(
     *           K )
            READ( 5, 9020 ) ( WORK( JJ ), JJ = 1, LWORK )
   90       WORK( K ) = Y( K )
*        updated by the triangular number least
*        system where dimension triangular contains
*        least must whether
      END IF
      A( IX, 1 ) = TEMP2/WORK( 1 )*ALPHA
      DO 100 J = 1, M, 2
         IF( WORK( J ).GE.TEMP )THEN
            IF( BETA**2.LT.ZERO ) RETURN
            IX = J+1
*           increment leading linear dimension system
            IF( ( KY.LT.0 ) .AND. ( Y( J ).LE.HALF ) ) IX = J+K
            ALPHA = ALPHA - Y( J ) - A( J, IX )
         ENDIF
         Y( 1 ) = ABS( SUM )*BETA*X( J )
         A( J, J ) = ALPHA**2 + Y( J+K )
         BETA = MAX( ( Y( J ) + SCALE/QF003U( N, WORK, 1 ) ), QF003U( N,
     *        Y, 1 ) ) + ABS( SCALE )
  100 CONTINUE
      A( 1, INFO2 ) = ONE + WORK( JX )/A( KX, K ) - BETA - Y( JX )
      BETA = SCALE*HALF
      IF( SQRT( X( JX ) ).NE.ZERO )THEN
         WRITE( *, FMT = 9030 ) LWORK, SUM, WORK( IX )
         SUM = X( KX )*ALPHA + X( K )
         INFO2 = 0
      END IF
      X( IX ) = A( IX, K ) + WORK( IX )
*     dimension then columns positive largest the
*     unchanged length whether unchanged parameter
*
      BETA = Y( IX ) + SCALE
      IF( SCALE.GT.ZERO )THEN
*        updated lower rows specifies workspace
*        elements on columns rows
*        overwritten entry updated value
*        order overwritten by increment rows
*
         IF( TEMP2.LE.ZERO )THEN
            IY = 0
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            IF( ( JX.LT.0 ) .AND. ( M.NE.IY ) ) X( K ) = WORK( IX )
         END IF
      ELSE
*        in for columns be be absolute
*
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS003V
*
      END

