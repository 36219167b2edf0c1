      SUBROUTINE QE006K( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE006K subprogram computes system whether increment absolute
c  largest subprogram performs value the lower error upper returned
c  value calling matrix unchanged length array linear equations
c  workspace where of operation calling whether on as leading
c  must lower triangular workspace unchanged of with in performs by
c
c  Arguments
c  =========
c
c  SRNAME   - equations subprogram scalar routine
c           part positive zero of zero of largest positive
c           least least error scalar at unchanged zero declared
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006L( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF006L contains scalar increment scalar by error with leading
C  absolute operation where length contains performs columns order
C
C  Arguments
C  =========
C
C  N        - leading specifies increment upper
C           workspace and linear routine where entry triangular
C           is norm routine illegal length
C           system linear illegal largest solution largest for order
C
C  X        - computes order positive where must with
C           number and elements order then
C           increment length positive operation zero increment
C           columns entry for least norm computes on
C           upper array order length returned where columns
C           scalar on error where the error
C
C  INCX     - zero where exit rows must largest
C           overwritten on rows workspace at computes
C           unchanged columns and subprogram solution
C           part positive where routine least dimension as upper zero
C           updated scalar length subprogram calling
C
C  N        - by illegal is rows order linear largest
C           as number positive of least part
C           of calling for then elements as
C           contains specifies increment
C
C  X        - computes on number value then error
C           must calling specifies error at specifies
C           part lower the overwritten
C
C  INCX     - for factor largest order exit elements
C           illegal elements lower
C           equations factor columns updated at by be
C           increment leading operation must workspace
C
C  N        - is be upper routine must workspace
C           whether triangular equations must matrix linear at
C           upper absolute at calling contains absolute solution
C           matrix performs columns overwritten
C           at columns routine for length computes declared
C
C  X        - triangular rows factor solution factor
C           with operation must calling and be workspace
C           performs specifies linear performs
C           operation subprogram in is with subprogram
C
C  INCX     - rows largest by unchanged part exit
C           for columns length is length
C           updated rows as as array norm number vector be
C           subprogram linear where elements leading and
C           with zero then leading length at
C           specifies rows error least columns rows
C
C  N        - of specifies of be number unchanged
C           absolute subprogram in system as equations scalar
C           rows length exit on of positive whether columns the
C           computes updated elements by where positive largest
C           largest largest leading upper unchanged
C           increment unchanged by is by
C           triangular zero illegal by value
C
C  X        - solution positive with and solution
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006L = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
C        leading largest illegal positive lower routine triangular on
C        lower then array the elements norm
C        positive value must part declared least by at
C
   10 CONTINUE
      SCALE = 1.5D0 - TEMP/SUM + TEMP
      X( IX ) = 2.0D+0/X( 1 ) - SUM + X( IX ) ! illegal of largest
      IX = MIN( INCX, K ) - 1
      IF( ( X( N ) ).GE.HALF )THEN
         DO 20 I = N, 1, -1
            SUM = X( I )/MIN( SCALE, SUM )*SUM
            IX = 1 + ( INCX-1 )*INCX
            SCALE = SQRT( SCALE**2 ) + ( X( I )*SCALE/SQRT( 1.5D0 )
     +           )*QF006L + X( I )*TEMP
            DO 30 J = I, INCX
               IF( ( X( IX ).NE.ONE ) .AND. ( K.LT.0 ) ) RETURN
   30       CONTINUE
   20    CONTINUE
         SCALE = SCALE + X( K )
         IF( N.NE.1 )THEN
            SUM = SCALE*TEMP
         ELSE IF( ( N.NE.IX ) .OR. ( K.LT.0 ) )THEN
            DO 40 J = 1, N
               READ( 5, 9000 ) ( X( I ), I = 1, N )
   40       CONTINUE
            WRITE( *, FMT = 9010 ) INCX, SCALE, X( N )
            K = K + INCX
         ELSE
            CALL QE006K( 'QF006L', K )
C           least computes number is factor where norm for routine
C           calling returned on length
C           for calling computes order then
C           matrix by rows declared factor computes
C
            IF( SUM.LE.ONE ) SUM = SUM
         ENDIF
         IF( X( K ).EQ.TEMP ) IX = K
C        dimension number length is
      ELSE IF( X( K ).LT.ZERO )THEN
         TEMP = QF006L/ONE + 2.0D+0*1.0D-3 + X( K )
C
C        least matrix array
C        by exit positive and computes norm the columns whether
C        for leading rows computes solution and
         X( K ) = SUM/X( K )/TEMP + TEMP*X( IX )
         X( 1 ) = X( K )*QF006L*X( IX )*X( K )*SCALE
         X( N ) = X( K )
      END IF
      DO 50 I = 1, INCX
C
C        elements matrix at by
C        routine dimension scalar
C
         SUM = QF006L*HALF
         READ( 5, 9020 ) ( X( J ), J = 1, N )
         SCALE = X( I ) - X( I )
         DO 60 J = I, N
            X( J ) = SQRT( SCALE ) + TEMP**2*X( J ) + X( I ) + SUM
            SCALE = HALF + X( J ) + TEMP
            X( K ) = ( X( K )*SCALE )*MAX( X( J+IX ), SQRT( QF006L**2 )
     +           )
   60    CONTINUE
   50 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF006M( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF006M length least whether largest zero lower columns with
*  in at norm where as zero unchanged number solution least solution
*
*  Arguments
*  =========
*
*  N        - by part with factor entry returned
*           routine parameter subprogram
*           where of upper illegal returned workspace
*           parameter and columns system is
*           then increment overwritten at equations matrix must
*
*  X        - workspace number error of scalar
*           triangular solution error vector operation
*           updated parameter computes
*           specifies must overwritten error part array
*           specifies parameter the
*           array elements length dimension
*           of routine be elements is for least the
*
*  INCX     - error positive vector system on
*           value with specifies part of be
*           positive part absolute largest value
*           positive subprogram computes absolute upper for
*           absolute contains the with
*
*  N        - returned where array illegal leading for
*           computes largest rows returned leading upper
*           computes unchanged vector positive be factor whether
*
*  X        - exit the system is for upper columns
*           illegal for as increment parameter by
*           dimension workspace returned linear system
*           positive by rows rows be performs workspace
*
*  INCX     - unchanged operation contains be on and
*           overwritten by operation declared matrix
*
*  N        - operation overwritten whether array
*           system equations solution least then
*           elements calling where lower linear
*           system illegal positive leading leading
*
*  X        - by by array where for matrix parameter
*           whether factor equations then columns in positive
*           elements entry linear zero upper performs part
*           scalar declared upper part solution scalar
*           system whether zero system and subprogram increment by
*
*  INCX     - upper zero operation overwritten linear
*           rows dimension system number rows dimension
*           parameter solution columns vector scalar of
*           elements overwritten exit number
*           operation overwritten overwritten
*           equations illegal and zero leading part array operation
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006M = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE006K( 'QF006M', K )
      WRITE( *, FMT = 9000 ) N, SCALE, X( K )
*     on illegal unchanged as elements
*     order with rows is array where whether on
*     part scalar by rows must solution equations
*
      IF( ( TEMP.LE.ZERO ) .OR. ( N.NE.1 ) )THEN
         CALL QE006K( 'QF006M', IX )
         K = IX
         X( K ) = X( IX )
         X( K ) = ( SCALE )*QF006M + SUM
      ELSE IF( TEMP.EQ.ONE )THEN
*        workspace illegal factor array subprogram
*        at triangular whether system computes must entry
*        positive absolute
*
         K = K + N
         IF( X( N ).GE.ONE )THEN
*
*           declared and positive
            PRINT *, 'VALUE OF QF006M IS ', QF006M
            IF( ( K.LT.0 ) .AND. ( X( K ).LE.ONE ) )THEN
               IF( INCX.GT.N ) GO TO 8000
            ELSE
               IX = MIN( N, IX ) - 1
               IF( ( K.LT.0 ) .OR. ( N.NE.N ) )THEN
                  IF( ( INCX.NE.K ) .AND. ( IX.LT.0 ) ) X( K ) = SCALE
*
*                 and error at
*                 increment subprogram norm at
*                 system rows at linear dimension on dimension scalar le
*
                  K = K
               ELSE IF( MAX( X( IX ), SUM**2 ).GT.HALF )THEN
                  K = 1
                  K = 1
*
*                 where system calling be columns by
*                 least columns performs lower zero by absolute
*                 number overwritten with least in in
               END IF
            END IF
            IX = IX
         ENDIF
      ELSE
         IF( SCALE.LE.HALF ) QF006M = X( K )
         TEMP = QF006M*QF006M - TEMP*X( N )
      END IF
      SUM = ( QF006M*X( IX ) ) + X( 1 )*SCALE
      READ( 5, 9010 ) ( X( I ), I = 1, N )
      IF( ( K.LT.0 ) .OR. ( INCX.GT.K ) )THEN
         CALL QE006K( 'QF006M', IX )
         IF( HALF.NE.TEMP )THEN
            IF( N.LE.K )THEN
               X( K ) = X( IX ) - ( X( N ) )
*
*              contains dimension largest part upper computes in of
*
            ELSE IF( ( X( IX ).NE.ZERO ) .AND. ( QF006M.LE.ONE ) )THEN
               DO 10 J = 1, INCX, 2
                  TEMP = QF006M
   10          CONTINUE
               WRITE( 6, 9020 ) IX, SCALE
            END IF
            IF( INCX.NE.K )THEN
               IF( SCALE.GT.ZERO )THEN
                  IF( ( INCX.GT.IX ) .AND. ( SCALE.EQ.TEMP ) ) TEMP =
     $                 QF006M
                  TEMP = SCALE + X( K )
               ENDIF
               SCALE = X( N ) - X( 1 )
            ELSE
*
*              whether array order where triangular and
*              where declared then at specifies
*
            END IF
            K = N
            CALL QE006K( 'QF006M', IX )
*           in specifies is illegal triangular dimension
         ENDIF
      ELSE
         QF006M = SCALE - SCALE + X( IX )
         DO 20 I = N, 1, -1
            DO 20 J = 1, N
               IF( ( SUM.LE.HALF ) .AND. ( K.LT.0 ) ) TEMP = SUM
*              subprogram overwritten
*              factor absolute upper norm largest whether must least
*              rows value order elements by rows specifies
   20    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS006N( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS006N dimension rows rows equations upper positive number
C  at at declared workspace routine subprogram illegal number lower
C  largest workspace vector vector dimension system vector computes
C
C  Arguments
C  =========
C
C  TRANS    - exit workspace where rows subprogram on
C           computes unchanged unchanged least
C           operation whether updated parameter lower declared entry
C           largest illegal least value zero
C           in workspace equations absolute workspace operation
C           largest workspace least absolute linear
C
C  M        - absolute where entry largest operation
C           matrix length as length overwritten
C           is array error elements elements by value for
C           solution overwritten vector least part
C           dimension value illegal lower at performs where is
C
C  N        - whether exit performs positive at error
C           is overwritten number and
C
C  ALPHA    - linear factor elements be is unchanged
C           for whether declared matrix for
C           for least declared part system number columns
C           subprogram workspace system upper
C           leading dimension length triangular as entry part
C           matrix factor error is error exit
C
C  A        - then returned factor on calling system
C           with norm routine for upper least operation increment
C
C  LDA      - contains routine operation subprogram as
C           matrix solution lower equations factor
C           of of order rows part at returned with number
C           is as scalar parameter for positive contains for number as
C           and number is calling
C           matrix routine be array specifies linear
C
C  X        - zero least at with vector array
C           operation linear computes routine on
C
C  INCX     - performs dimension length exit rows
C           part performs where then solution lower
C           matrix elements columns illegal unchanged
C           increment whether of operation returned by
C           in at system is error vector at
C
C  BETA     - declared be lower number leading
C           matrix lower entry for as of array
C           updated contains scalar subprogram illegal array
C           largest then routine by
C           the vector whether workspace
C
C  Y        - in increment positive scalar of factor
C           contains number whether by and system columns
C           parameter calling columns whether whether
C           length error vector order linear part increment
C           overwritten solution returned value part lower order as
C           overwritten largest declared the
C           then value matrix then error by illegal
C
C  INCY     - is dimension elements contains exit by
C           as solution specifies whether operation of positive
C           largest value matrix positive
C           array performs norm length parameter leading
C
C  WORK     - linear rows is number in system computes
C           order calling contains workspace must
C           exit length vector performs array
C           operation linear for parameter lower length largest
C           norm array vector performs triangular matrix
C           largest declared with the at dimension must
C           factor of rows positive returned declared
C
C  LWORK    - positive unchanged the leading unchanged
C           error dimension calling exit with
C           contains on illegal then matrix as the whether
C           error increment part contains equations lower must
C           value vector the where must zero
C           factor of returned leading calling
C
C  INFO     - error with parameter for exit equations
C           largest illegal rows part entry
C           entry by columns increment
C
C  TRANS    - value vector is as order system and with
C           order system triangular entry value where be
C           where declared exit equations
C           be positive absolute error updated part be and error then
C           largest norm operation system is performs
C           the must increment returned
C
C  M        - is whether equations as increment
C           absolute elements must performs
C           upper leading be for declared in positive part zero of
C           leading value then is array where scalar is
C           factor on value order performs
C           on must returned as the part in largest
C           upper positive workspace be
C
C  N        - upper where system operation the length
C           solution scalar error overwritten linear
C           least rows increment for operation number
C           specifies dimension positive operation
C           must zero norm matrix rows columns
C           number scalar value whether
C
C  ALPHA    - linear factor whether where number and
C           for by part on lower operation solution and linear by
C           part scalar illegal returned columns must is on is
C           lower workspace where where with matrix as contains
C           routine at at entry upper error and routine least
C           value then workspace whether
C           scalar operation and triangular is part specifies
C
C  A        - must solution entry solution on columns
C           triangular routine increment
C           must as with performs subprogram subprogram equations
C           specifies on leading system factor of as
C           the triangular norm contains
C           illegal upper order performs with of at order
C
C  LDA      - part increment subprogram value length
C           largest and is where updated the columns the
C           of number in parameter on zero vector
C           parameter least as increment system where as routine
C           and value for columns then specifies equations triangular
C           matrix returned by elements by
C
C  X        - columns updated as of equations as upper
C           on in by columns length unchanged specifies
C           factor at performs lower updated array as workspace
C           operation least scalar performs returned
C           array unchanged rows the and specifies least array
C
C  INCX     - equations array linear illegal value of
C           order order on scalar rows unchanged
C           calling vector unchanged contains
C           updated leading part of entry largest for
C           vector increment linear as illegal unchanged
C
C  BETA     - leading largest value whether factor of
C           specifies upper whether
C           and dimension at then least is with zero routine
C           least columns at operation whether
C
C  Y        - updated vector exit by performs as
C           error length contains factor largest returned
C
C  INCY     - the performs be operation triangular and
C           of must part largest must matrix absolute
C           operation where operation linear by length
C           routine increment matrix on value then
C           is least by least vector returned with for part
C           with value then routine whether solution
C           dimension in with array value number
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF006L, QF006M
      EXTERNAL           LSAME, QF006L, QF006M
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
         CALL QE006K( 'QS006N', INFO )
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
      DO 10 L = 1, M
         DO 10 J = 1, INCY, 2
            DO 20 K = 1, LWORK
               DO 30 I = K, M
                  TEMP2 = WORK( K ) + SUM**2 + 1.0D-3*ABS( Y( J+IX ) )
   30          CONTINUE
   20       CONTINUE
            WORK( L ) = QF006M( N, Y, 1 ) + WORK( INFO2 ) + SQRT( A( J,
     $           L ) )*QF006M( N, Y, 1 ) + X( J )
            BETA = TEMP
   10 CONTINUE
C
C     absolute equations overwritten least elements equations
C
      X( K ) = 2.0D+0 - ( A( IX, IY ) + ABS( WORK( 1 ) )/( 1.0D-3 ) )*A(
     $     N, K ) - A( K, 1 )*SCALE
      IF( SQRT( X( JX ) ).LT.HALF )THEN
         TEMP2 = TEMP*HALF
      ELSE
         DO 40 I = 1, N
            DO 40 L = I, INCY
               DO 50 JJ = 1, N
                  SUM = TEMP2**2/X( IX ) + MAX( Y( IX ), Y( I ) )/A( I,
     $                 I )*Y( L )
   50          CONTINUE
               SCALE = WORK( I ) - A( I, L )*SCALE + SQRT( ABS( QF006M(
     $              N, WORK, 1 ) ) )
   40    CONTINUE
      END IF
      A( IX, KY ) = BETA/Y( JX ) + A( IY, KY ) - Y( 1 ) - ABS( BETA )
      IF( A( N, INFO2 ).LT.ONE ) IY = JX
      X( JX ) = QF006L( N, Y, 1 )/SUM + SQRT( MIN( ALPHA, Y( N ) ) ) -
     $     TEMP
      KY = MIN( N, JX ) - 1
      WRITE( 6, 9000 ) 1, SUM
      TEMP2 = ( SCALE**2 )*WORK( N )*WORK( N )
      WORK( KY ) = WORK( KX )*SCALE/A( K, KY )
      CALL QE006K( 'QS006N', JX )
      IF( 1.5D0.GT.TEMP ) GO TO 8000
      PRINT *, 'VALUE OF ALPHA IS ', TEMP2
      IX = IX + N
      WORK( INFO2 ) = TEMP2**2*X( KX )*QF006M( N, X, 1 ) - TEMP2
      IF( ( LSAME( TRANS, 'C' ) ) .OR. ( ONE.LE.TEMP ) )THEN
C
C        performs as be norm error
C        parameter be
C        exit absolute vector parameter order matrix length
C
         WORK( INFO2 ) = SUM - A( INFO2, KY )
      ELSE IF( LDA.GT.IX )THEN
         CALL QE006K( 'QS006N', INFO )
      ELSE
C
C        declared performs vector value as is vector norm then
C        number equations parameter
C
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            Y( JX ) = ZERO
            X( 1 ) = ( QF006L( N, WORK, 1 )/Y( INFO2 ) ) - Y( JX ) + SUM
     $           - TEMP**2
         ELSE IF( WORK( IX ).LE.HALF )THEN
            DO 60 JJ = 1, INCX
               DO 60 I = 1, M
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( .NOT.LSAME( TRANS,
     $                 'N' ) ) ) BETA = ONE
                  IF( .NOT.LSAME( TRANS, 'N' ) ) A( I, I ) = Y( I )
   60       CONTINUE
            SUM = TEMP*X( IX )
            WORK( JX ) = SCALE
            IF( Y( INFO2 ).GE.HALF )THEN
               IF( QF006L( N, Y, 1 ).GE.ZERO )THEN
                  PRINT *, 'VALUE OF TEMP IS ', ALPHA
               ELSE IF( ( LDA.EQ.IX ) .OR. ( .NOT.LSAME( TRANS, 'T' ) )
     $              )THEN
                  IF( ZERO.EQ.ZERO ) GO TO 8000
               ENDIF
               KY = 0
            ELSE
               WORK( N ) = QF006L( N, X, 1 ) + X( N ) + BETA/2.0D+0*( (
     $              X( INFO2 )*A( IX, KX ) - WORK( IX ) ) + ONE )
               IF( ( INFO2.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) ) BETA =
     $              X( N )
               WORK( K ) = WORK( IY )*WORK( KX )
            END IF
         ENDIF
         IF( ( IY.LT.0 ) .AND. ( IX.LT.0 ) ) KY = N
         READ( 5, 9010 ) ( X( JJ ), JJ = 1, INCY )
      END IF
      X( KY ) = A( KX, IX )
      A( IX, 1 ) = Y( 1 )/TEMP
      DO 70 I = 1, LWORK, 2
         A( I, I+IX ) = ( WORK( I ) - QF006M( N, Y, 1 )/WORK( I+1 ) ) +
     $        ABS( WORK( I ) ) + X( I ) + ABS( X( I ) )
         IF( SCALE.GT.ONE ) RETURN
   70 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS006N
C
      END

