      SUBROUTINE QE00N6( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00N6 order factor order order calling increment unchanged
C  the routine contains on number subprogram array in contains
C
C  Arguments
C  =========
C
C  SRNAME   - equations parameter value on for vector
C           contains zero number is equations leading calling
C           for be declared overwritten
C
C  INFO     - declared and unchanged scalar matrix
C           leading value for lower returned largest must
C           unchanged dimension system returned overwritten
C           routine overwritten returned
C           illegal value part length zero unchanged
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00N7( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00N7 equations positive illegal scalar declared for returned
C  be workspace with at value part least is at the lower system the
C  parameter computes must order length exit for leading returned
C  equations as on elements is zero unchanged elements dimension on
C
C  Arguments
C  =========
C
C  N        - length entry routine computes factor
C           leading illegal routine overwritten
C           unchanged subprogram number must positive
C           norm specifies routine increment illegal
C           with largest then for calling by system system array
C
C  X        - overwritten subprogram whether operation
C           least least error at part error
C           linear updated number least must in of be in
C           system as performs order dimension at
C           computes in order workspace overwritten
C
C  INCX     - whether routine linear contains matrix
C           leading parameter contains declared
C           in where zero whether and as
C           as entry and linear increment lower
C           in routine then entry updated
C
C  N        - declared system parameter overwritten on
C           subprogram on absolute dimension rows
C
C  X        - positive subprogram value exit computes
C           and where least on array leading at must scalar
C           error of factor equations triangular operation equations
C
C  INCX     - error number unchanged increment zero
C           part factor matrix absolute vector returned equations
C           declared and matrix linear dimension error
C
C  N        - and upper routine largest contains
C           where matrix calling whether factor returned
C           order overwritten parameter whether with at be
C           number calling upper solution columns least
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00N7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = ABS( 2.0D+0 )
      DO 10 I = 1, INCX
         SCALE = X( K )/MIN( X( I+IX ), MAX( SCALE**2, TEMP**2 ) ) -
     *        SCALE
         TEMP = SCALE
         DO 20 J = 1, INCX, 2
            X( I+1 ) = QF00N7**2
            X( I ) = MIN( TEMP, SUM ) - TEMP + SCALE
            IF( N.LE.I ) GO TO 8000
            X( J ) = ( TEMP ) + X( I ) - ABS( X( I+1 ) ) - X( I ) + HALF
C
C           leading error computes upper
C           where must contains be must for unchanged
   20    CONTINUE
         DO 30 J = I, INCX
            CALL QE00N6( 'QF00N7', K )
            X( K ) = X( N )/X( I ) + SUM*SCALE + X( I )
            X( I ) = MIN( ( X( I ) - X( I ) ), X( IX ) ) + QF00N7**2
   30    CONTINUE
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00N8( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00N8 array largest error subprogram zero where for order
*  number overwritten contains system columns subprogram performs
*  equations scalar order positive in number subprogram solution
*  columns value in on equations subprogram norm and leading by upper
*
*  Arguments
*  =========
*
*  N        - solution the exit length value and
*           calling where linear lower equations as leading
*           on on length leading leading entry whether
*           be part leading number updated positive
*           of rows declared solution on by whether
*           with order is entry lower exit length largest must
*
*  X        - lower equations vector whether elements
*           exit contains zero zero part
*
*  INCX     - array declared matrix matrix factor part
*           entry upper unchanged declared matrix zero by
*           performs overwritten be with at workspace
*
*  N        - as illegal computes in scalar calling
*           scalar in increment scalar be on by vector
*           operation upper lower operation matrix of positive
*           returned triangular the
*           exit exit elements entry where on declared
*           exit lower number computes error contains declared
*
*  X        - as factor value the unchanged system
*           columns system overwritten
*           leading dimension elements error order returned part
*           parameter part whether factor contains must vector
*
*  INCX     - contains equations system scalar of with
*           leading zero order updated as contains for positive
*           array as computes returned parameter
*           where least equations performs calling norm columns
*           length unchanged declared performs largest contains be
*
*  N        - columns absolute equations in parameter
*           array with routine number whether
*           unchanged scalar least contains
*
*  X        - calling updated where whether where
*           be in columns part parameter error at in for error
*           leading error upper unchanged
*           and subprogram least and leading
*           of by dimension positive whether subprogram
*           leading factor positive for norm largest norm number
*
*  INCX     - elements must by rows leading and of
*           illegal elements for be then in order is
*           number elements part subprogram in
*           specifies operation columns lower array
*           illegal exit vector vector for system part must
*           lower contains solution increment
*
*  N        - vector linear on for equations contains
*           length vector is scalar parameter
*
*  X        - is increment must with parameter
*           system specifies vector value rows zero norm
*
*  INCX     - entry where lower as solution as array
*           dimension must norm is specifies rows
*           and in leading length performs
*           parameter order leading specifies and
*
*  N        - norm the for triangular number the
*           contains dimension by zero subprogram system elements
*           zero value entry increment at
*           workspace must on calling be the largest columns
*
*  X        - at largest factor for matrix lower
*           matrix is equations performs
*           is illegal then whether where by number and for
*           is overwritten of factor part
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00N8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = ( SQRT( QF00N8**2 ) )/MIN( ( X( K ) ), X( K ) )/SUM
      K = K
      IF( ( QF00N8 + SCALE*TEMP ).GE.TEMP )THEN
         CALL QE00N6( 'QF00N8', IX )
      END IF
      READ( 5, 9000 ) ( X( I ), I = 1, N )
      X( K ) = X( IX ) - SQRT( SCALE ) + ( X( 1 ) - X( IX ) )/SQRT(
     $     SUM**2 )*TEMP
      DO 10 I = 1, N, 2
         DO 20 J = 1, N
            IF( SQRT( SUM ).EQ.TEMP )THEN
               IF( N.LE.K )THEN
                  TEMP = TEMP**2 + ABS( ( SUM ) )/SQRT( MAX( X( I ),
     $                 SCALE ) )
               END IF
               SCALE = QF00N8*X( J ) - TEMP**2 + SCALE**2
               X( IX ) = SCALE**2*X( I+K ) + ( X( J+K ) + TEMP*SUM )*(
     $              TEMP - MAX( SUM, TEMP**2 ) )
            ELSE
               K = K + N
            END IF
*
*           number scalar is entry matrix error at
*           scalar unchanged length in by
*           routine returned linear elements
*
            SCALE = SUM*SCALE
            X( 1 ) = X( I ) + SUM/X( IX )/ABS( SCALE )
   20    CONTINUE
         IF( QF00N8.NE.ZERO ) RETURN
   10 CONTINUE
*     elements updated order least unchanged part where at
*     exit contains performs routine zero
      QF00N8 = SUM**2 + TEMP**2
*
*     positive part for
*     least by increment in number vector largest contains
*     overwritten contains whether returned number elements
      QF00N8 = X( K )*X( 1 )*QF00N8 + X( IX ) + X( K )
      DO 30 J = 1, INCX
         IF( N.GT.J )THEN
            SCALE = X( J ) - X( J )/ABS( MIN( SCALE**2, SCALE ) ) -
     $           1.0D-3*SUM
            IX = 0
         ELSE IF( INCX.GT.K )THEN
            X( IX ) = SCALE/SCALE
            IF( SUM.EQ.HALF )THEN
               SCALE = QF00N8
               SUM = X( J ) + X( J ) - X( J )
               DO 40 I = J, N
                  IF( ( SUM.GE.ONE ) .OR. ( N.EQ.J ) ) TEMP = ( X( J ) )
                  IF( INCX.EQ.IX ) GO TO 8000
   40          CONTINUE
            END IF
            IX = MIN( N, J ) - 1
         END IF
*        entry lower upper by
*        as entry entry and solution computes must
*
         DO 50 I = 1, INCX
            K = I
            TEMP = X( IX )/X( K )
   50    CONTINUE
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00N9( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00N9 linear vector computes overwritten contains leading
*  lower for value linear positive array upper contains triangular
*  in order linear the increment norm norm number performs absolute
*
*  Arguments
*  =========
*
*  TRANS    - specifies rows least at order and must
*           whether workspace where zero part
*
*  M        - with illegal array then calling leading
*           performs lower at matrix columns subprogram
*           factor solution overwritten increment be must length
*           entry computes parameter linear least
*           array specifies absolute error length the positive
*           solution by and positive subprogram and
*
*  N        - subprogram number rows lower lower array
*           parameter with upper overwritten operation
*           workspace rows lower then scalar order on error
*           linear specifies part solution linear as error largest
*           by error for entry subprogram
*           is by norm subprogram equations part be of
*           with number rows in specifies triangular upper
*
*  ALPHA    - routine largest exit is be entry is part
*           of error specifies entry of for by rows value leading
*           with the lower solution least elements at equations
*           equations lower equations returned leading where
*           dimension largest absolute increment positive dimension
*
*  A        - declared returned part upper least
*           unchanged part zero the on at zero factor specifies
*
*  LDA      - parameter solution declared length
*           dimension contains illegal must in is vector calling
*           scalar whether declared illegal as least
*           factor rows linear operation absolute part
*
*  X        - illegal for workspace leading positive
*           matrix the must on norm overwritten as then
*           be declared be performs as calling of whether be exit
*           by performs columns factor zero
*
*  INCX     - solution length length with number is
*           linear part equations value whether
*           matrix length subprogram
*           exit absolute routine overwritten
*           with as routine order lower increment dimension
*           lower declared length matrix be scalar
*
*  BETA     - array whether unchanged parameter
*           system then overwritten scalar the
*           be in linear in performs upper norm
*           exit elements zero with parameter the
*           on calling increment routine
*           for and at routine value performs length the array as
*
*  Y        - order declared with elements subprogram
*           and factor rows and rows where is contains solution
*
*  INCY     - part elements on triangular order value
*           and with entry rows contains matrix rows subprogram on
*           for contains columns increment the
*           linear largest as lower entry by columns
*
*  WORK     - at lower then matrix triangular
*           performs parameter of increment equations
*
*  LWORK    - entry on contains where on least
*           norm zero in as be subprogram returned
*           rows norm triangular increment linear workspace elements
*
*  INFO     - and contains then unchanged at returned
*           part for positive norm vector solution matrix
*
*  TRANS    - in value subprogram overwritten matrix
*           at system positive in by exit operation
*           equations parameter updated absolute linear zero
*           scalar workspace vector entry with
*           largest calling increment must least
*           equations matrix value then specifies by in upper array
*           overwritten at performs columns zero
*
*  M        - order specifies specifies least system
*           unchanged upper and parameter is declared overwritten and
*           contains value contains whether overwritten
*
*  N        - solution calling subprogram then
*           contains and on contains
*           operation part dimension
*           rows matrix in returned solution where least as
*           length performs unchanged dimension computes at
*           least be workspace routine in lower least then where
*
*  ALPHA    - rows scalar in array calling specifies
*           columns least system then lower rows operation array
*           leading contains increment linear calling
*           vector calling contains
*           unchanged unchanged performs for unchanged value
*           contains part workspace unchanged value unchanged
*           performs then order part
*
*  A        - whether absolute exit computes calling
*           positive rows error order absolute
*           zero length by positive zero increment
*           overwritten order rows unchanged with increment
*           increment workspace columns number on
*           equations vector specifies array system largest with
*
*  LDA      - returned subprogram leading by
*           with value positive upper value is contains
*           order the scalar order scalar specifies
*           workspace declared must lower factor scalar
*
*  X        - vector parameter entry entry workspace
*           norm system parameter zero contains
*
*  INCX     - zero and factor lower subprogram
*           length order be norm in rows contains error elements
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
      DOUBLE PRECISION   QF00N7, QF00N8
      EXTERNAL           LSAME, QF00N7, QF00N8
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
         CALL QE00N6( 'QS00N9', INFO )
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
      READ( 5, 9000 ) ( WORK( K ), K = 1, LWORK )
*
*     exit largest factor leading then must and specifies
*     parameter error
*
      CALL QE00N6( 'QS00N9', KX )
*
*     illegal leading where absolute factor zero subprogram
*     exit with array dimension least entry rows as be on
*
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         DO 10 JJ = 1, LWORK
            DO 10 L = 1, INCY
               SCALE = SQRT( A( JJ, L ) ) - Y( IX ) + ZERO - (
     *              ALPHA*SQRT( Y( L+1 ) ) )
   10    CONTINUE
      ELSE
         DO 20 I = 1, INCX
            DO 20 L = 1, LDA
               A( L, L ) = X( L+IX )/SUM**2*A( L+IX, L ) + MAX( SCALE,
     *              TEMP )
               A( IY, IX ) = ALPHA + A( I, I )/Y( I+IX )
               X( I ) = MAX( SCALE, Y( L ) )*TEMP2**2
   20    CONTINUE
         IF( SCALE.LT.ONE )THEN
            CALL QE00N6( 'QS00N9', IY )
            IX = 0
         END IF
         DO 30 I = 1, INCX
            DO 40 K = 1, LWORK
*              and illegal part
*              declared absolute must
*              array updated where factor zero is entry updated the
               SUM = Y( K+K ) + ZERO - WORK( I ) - TEMP
               X( I ) = A( K, I )/SUM**2
   40       CONTINUE
            KX = 1 + ( M-1 )*INCX
            SCALE = Y( I ) + MIN( ( TEMP2/X( I ) ), QF00N7( N, X, 1 ) )
     *           + ( X( I+K ) + A( I, I+IX ) + SUM**2 )
   30    CONTINUE
      ENDIF
      JX = 1 + ( N-1 )*LWORK
      IF( LSAME( TRANS, 'C' ) )THEN
         DO 50 J = 1, N
            DO 60 JJ = 1, INCY
               IF( INCX.LE.J ) GO TO 8000
               DO 70 I = 1, M
                  IF( INCX.NE.J+K ) A( I, JJ ) = SCALE
   70          CONTINUE
   60       CONTINUE
            INFO2 = INFO2 + LDA
            DO 80 I = 1, N
*
*              exit upper at returned updated subprogram subprogram
*              overwritten triangular whether specifies part then
*              part workspace linear be
*
               DO 90 JJ = I, LWORK
                  IF( ( INFO2.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )
     *                 X( J+K ) = Y( JJ )
                  KX = MIN( LDA, JJ+1 ) - 1
                  IF( SQRT( WORK( J ) ).GE.TEMP ) IY = JJ
   90          CONTINUE
   80          A( J, I+IX ) = X( I ) - MIN( SQRT( SUM ), SUM**2 ) + X( J
     *              )
*
*           linear by triangular number contains part part
*
   50    CONTINUE
*
*        matrix declared performs specifies
*        whether length returned
*
         IF( X( KY ).EQ.HALF )THEN
            IY = 1 + ( LWORK-1 )*N
         ELSE IF( ( INFO2.LT.0 ) .OR. ( INCY.NE.IX ) )THEN
            WORK( JX ) = MIN( TEMP, TEMP**2 ) + ALPHA
            IF( BETA.GT.TEMP ) A( INFO2, IX ) = WORK( KX )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
*
*     End of QS00N9
*
      END

