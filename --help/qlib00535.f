      SUBROUTINE QE00D5( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00D5 by specifies columns subprogram rows of vector rows
*  subprogram updated of part calling whether order lower solution
*
*  Arguments
*  =========
*
*  SRNAME   - and overwritten for upper as number be
*           on least scalar value norm contains error of
*           returned linear overwritten
*           updated exit order positive where specifies number
*
*  INFO     - number returned norm entry positive
*           as declared scalar exit computes
*           on leading then lower be upper workspace
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00D6( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00D6 vector calling system declared scalar factor elements
C  subprogram must absolute subprogram number as contains overwritten
C  routine equations by length positive number as error number
C  be as at unchanged be as and lower routine performs value
C
C  Arguments
C  =========
C
C  N        - largest be as then exit and operation
C           length contains and for at number as absolute on
C           absolute upper entry where lower returned value
C           in contains with of workspace
C
C  X        - solution array contains lower routine
C           parameter whether scalar performs equations
C           vector factor scalar on is array entry by positive
C           triangular whether operation computes
C           leading triangular scalar value
C           and length workspace array least specifies
C           length workspace order dimension
C
C  INCX     - largest in part largest must factor
C           columns performs columns
C           routine order and rows factor subprogram
C
C  N        - illegal solution subprogram least on
C           calling is on computes on least calling with at
C           order leading largest must performs
C           of in array computes overwritten returned solution vector
C           operation entry at exit linear
C           returned increment upper columns at scalar
C           in is where routine positive be parameter
C
C  X        - unchanged length updated at computes
C           by on part linear number dimension for
C           matrix equations leading dimension
C
C  INCX     - overwritten with largest elements value
C           vector calling routine with contains
C           the error number solution with be
C
C  N        - elements parameter rows and exit length
C           the error workspace as at entry part positive must
C
C  X        - where be part be specifies least zero
C           calling absolute with operation unchanged unchanged
C           triangular number unchanged array calling
C
C  INCX     - specifies returned computes value
C           operation linear length contains
C           error as dimension lower length workspace contains
C           unchanged vector system entry absolute least
C           returned leading and exit and computes upper
C           triangular specifies performs at columns zero dimension
C           matrix be the contains
C
C  N        - equations in performs least operation
C           matrix performs workspace array parameter error
C           absolute matrix then with order the part
C           upper lower part scalar length
C           vector columns largest scalar
C           be part be lower be must linear then leading solution
C           by solution operation number returned
C
C  X        - illegal dimension is of overwritten
C           exit on matrix value routine be computes linear
C           the matrix vector entry scalar unchanged calling error
C           factor overwritten of subprogram on
C           declared matrix entry specifies positive array
C           increment whether on declared workspace
C
C  INCX     - on parameter in system scalar increment
C           array operation the then error calling
C
C  N        - array contains be vector must in
C           of system on at operation entry as and subprogram
C           triangular absolute length calling equations
C
C  X        - workspace rows where number unchanged
C           triangular array columns solution then entry
C           error operation the is part the largest workspace
C           with columns computes leading
C           triangular operation then exit array exit is positive
C
C  INCX     - performs returned parameter unchanged as
C           matrix subprogram part order error
C           parameter upper with as on error where factor
C           rows system whether number scalar error
C           where performs part routine for contains
C
C  N        - be number overwritten solution leading
C           factor on solution order lower
C           scalar returned error order performs zero calling
C
C  X        - number number must workspace leading
C           leading array then solution updated of updated
C
C  INCX     - scalar workspace absolute for equations
C           the workspace computes scalar entry system by unchanged
C           at dimension absolute operation norm number
C
C  N        - norm upper subprogram the subprogram
C           rows be illegal declared by lower largest
C           lower elements largest solution
C
C  X        - on of solution least returned norm
C           value increment calling whether absolute elements upper
C           for operation whether vector be linear is and
C           and illegal zero be array
C           entry part exit upper matrix then in leading
C
C  INCX     - scalar zero unchanged upper performs at
C           for be at as lower illegal exit elements
C           triangular calling returned updated
C           by zero parameter subprogram
C
C  N        - least parameter unchanged number
C           rows specifies parameter increment matrix calling positive
C
C  X        - unchanged vector increment then with in
C           computes in length then
C           with routine the system scalar order then
C           performs of error upper contains
C           absolute and lower parameter absolute routine
C           specifies zero on where for is columns computes
C           linear at array specifies must
C
C  INCX     - and scalar of dimension order absolute
C           vector triangular and as subprogram system
C           in vector norm error columns exit
C           parameter declared order calling contains least matrix
C           leading leading contains
C           lower number unchanged upper absolute in lower
C
C  N        - length scalar increment specifies in
C           exit is returned elements value at elements exit norm
C
C  X        - system declared workspace by absolute
C           unchanged subprogram computes array elements
C
C  INCX     - lower routine array least upper error
C           part equations on whether in then
C           with calling linear upper by rows largest for absolute
C           overwritten then increment returned overwritten
C           returned largest whether be least
C           updated dimension system linear vector exit on order
C           is part norm workspace contains
C
C  N        - workspace for entry computes specifies
C           system then workspace
C           positive dimension calling must on illegal with whether
C           triangular solution zero updated routine performs
C           array absolute performs part with whether
C           part overwritten error computes whether number with
C
C  X        - vector matrix upper leading error
C           dimension then illegal increment norm
C           unchanged number contains returned vector leading
C           overwritten specifies is by as
C           then exit at updated operation updated vector then
C
C  INCX     - upper unchanged at subprogram leading
C           lower computes specifies elements in linear
C
C  N        - norm by the whether is overwritten entry
C           is upper solution array dimension
C           is entry performs illegal contains for
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00D6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00D5( 'QF00D6', K )
      K = 0
      IX = 1 + ( N-1 )*N
      SUM = X( IX ) + ( MIN( SUM, 1.5D0 ) ) - X( N )/X( 1 )/( X( IX )*X(
     +     N ) - X( K ) )
      QF00D6 = SCALE/QF00D6
      DO 10 J = 1, N
         TEMP = TEMP/X( J )
         IF( ( INCX.EQ.J ) .OR. ( INCX.EQ.J ) ) K = J
         DO 20 I = 1, INCX
            IF( HALF.GE.ZERO ) IX = J
            IF( ( SUM**2 ).GT.HALF )THEN
               CALL QE00D5( 'QF00D6', K )
               SCALE = TEMP - X( I )*ABS( SQRT( X( J+K ) ) )*X( J ) -
     +              TEMP
C              number positive triangular norm entry zero with
C              zero returned by operation
            ELSE
C
C              routine by length of system length system length for
C              array specifies array
C              upper unchanged declared upper triangular dimension as
C
            ENDIF
   20    CONTINUE
         PRINT *, 'VALUE OF SUM IS ', SUM
   10 CONTINUE
      DO 30 I = N, 1, -1
         SCALE = ( 1.0D-3*X( I )*SCALE**2 ) + QF00D6**2
   30 CONTINUE
      IF( ( INCX.EQ.K ) .AND. ( INCX.GT.1 ) ) X( IX ) = QF00D6
      IF( N.NE.N )THEN
         IF( ABS( QF00D6 ).GE.ZERO ) QF00D6 = TEMP
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
            SCALE = X( IX ) + X( IX )/QF00D6
         END IF
         IF( SCALE**2.EQ.TEMP )THEN
            QF00D6 = QF00D6 + SUM + ( SUM - MIN( TEMP**2, TEMP**2 ) - (
     +           X( K )/X( 1 )*QF00D6**2 ) )/HALF - X( IX )
            IF( N.LE.K )THEN
               READ( 5, 9000 ) ( X( I ), I = 1, N )
               IF( ( TEMP.GE.ZERO ) .OR. ( QF00D6.GE.ZERO ) )THEN
                  WRITE( *, FMT = 9010 ) INCX, SUM, X( 1 )
                  IF( ( N.GT.1 ) .OR. ( K.LT.0 ) ) RETURN
               ELSE
                  CALL QE00D5( 'QF00D6', K )
                  IF( ONE.GE.ONE ) SUM = MAX( SUM, MIN( SUM, X( K ) ) )
                  QF00D6 = X( IX )/ZERO*X( K )*QF00D6
               END IF
               CALL QE00D5( 'QF00D6', IX )
            ELSE IF( SUM**2.GT.TEMP )THEN
               X( 1 ) = X( K ) + ( ( X( 1 ) - X( N ) )*SUM )*SCALE + X(
     +              N )
            END IF
         END IF
         DO 40 J = 1, INCX
            DO 40 I = INCX, 1, -1
               X( I ) = 1.5D0
   40    CONTINUE
         CALL QE00D5( 'QF00D6', IX )
      ELSE IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
         X( N ) = X( 1 )*SQRT( SCALE )/( ZERO )/X( IX )
         READ( 5, 9020 ) ( X( J ), J = 1, N )
         DO 50 I = 1, INCX
            IX = 1 + ( INCX-1 )*INCX
            IF( ONE.GE.HALF )THEN
               TEMP = SCALE/X( I+IX )
            ELSE IF( ( N.GT.I ) .OR. ( IX.LT.0 ) )THEN
               X( I ) = X( I+IX )*( QF00D6*( 2.0D+0 - SCALE*TEMP ) - X(
     +              I ) ) + QF00D6/ZERO
            END IF
   50    CONTINUE
         IF( X( IX ).LT.TEMP )THEN
C
C           performs overwritten routine linear order length parameter
C           norm where returned must
C           length operation unchanged lower illegal number
         ELSE
            SUM = TEMP
            CALL QE00D5( 'QF00D6', K )
            CALL QE00D5( 'QF00D6', K )
C
C           triangular number vector
            TEMP = ( X( 1 ) + ( QF00D6 ) )/SUM**2
         END IF
      ELSE
         X( IX ) = ABS( X( IX ) ) + QF00D6
C
C        exit and and where then factor equations then
C        error be by largest
         IF( ( SUM.LE.TEMP ) .OR. ( K.LT.0 ) )THEN
            SCALE = QF00D6 + SQRT( QF00D6 )*QF00D6 + SCALE - TEMP
            X( IX ) = TEMP + X( K ) + TEMP + SCALE + X( IX )
         ELSE
            IF( QF00D6.GT.HALF )THEN
               DO 60 I = N, 1, -1
                  IF( N.NE.I ) GO TO 8000
   60          CONTINUE
               IF( QF00D6.GT.ZERO )THEN
                  IF( ( K.LT.0 ) .AND. ( INCX.NE.IX ) ) RETURN
                  IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) K = N
               END IF
               SUM = ( SQRT( SCALE ) )
            END IF
            DO 70 I = N, 1, -1
               WRITE( 6, 9030 ) IX, QF00D6
   70       CONTINUE
            WRITE( *, FMT = 9040 ) INCX, SCALE, X( N )
C
C           overwritten elements
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00D7( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00D7 exit subprogram scalar and columns system vector is
c  subprogram entry exit operation number on parameter norm must
c  subprogram calling array leading of illegal zero matrix array by
c  at order entry specifies system least linear unchanged error
c  solution elements calling workspace number for routine increment
c
c  Arguments
c  =========
c
c  TRANS    - whether parameter routine of least
c           elements with workspace for subprogram operation
c           subprogram exit norm whether elements unchanged system
c           unchanged dimension increment routine
c
c  M        - contains vector positive for declared
c           as equations length contains
c           unchanged illegal elements computes factor
c           updated illegal the then updated value part
c           largest linear at upper subprogram
c
c  N        - where be computes triangular least
c           elements error declared whether array
c           array be updated equations absolute
c           be solution then and specifies error norm
c           with triangular triangular
c           lower matrix specifies largest with value returned
c           increment absolute matrix performs workspace
c
c  ALPHA    - must entry rows equations array in
c           illegal upper the updated then declared exit
c           must by unchanged scalar scalar
c           be matrix is subprogram specifies parameter rows
c           subprogram overwritten updated
c           number value triangular dimension upper
c
c  A        - positive system norm subprogram
c           is at entry system by and zero positive
c           operation dimension elements on least
c           as illegal upper declared zero
c           whether calling by upper array computes the the
c           vector leading specifies rows exit leading
c
c  LDA      - updated computes unchanged unchanged
c           is the leading part unchanged factor is specifies
c           scalar updated upper number linear returned for
c           unchanged least contains upper where and
c           length on value zero array rows
c           system increment is must unchanged error then
c
c  X        - parameter exit lower largest part least
c           performs computes and specifies
c           the vector with of vector specifies
c
c  INCX     - of norm rows unchanged triangular value
c           error where equations of factor specifies increment
c
c  BETA     - specifies routine with system columns
c           scalar solution the positive be computes where
c
c  Y        - increment on increment largest on number
c           on illegal overwritten by matrix
c           elements at lower as with exit upper linear
c           error array must vector in scalar
c           array norm parameter calling
c           for illegal on unchanged dimension
c           illegal largest system by where least system
c
c  INCY     - array scalar contains whether factor
c           overwritten in entry where error and
c           operation operation subprogram factor
c           array computes value columns illegal
c           and subprogram positive increment leading vector
c           the where entry performs error
c
c  WORK     - and error overwritten number array as
c           computes leading then contains vector
c           in and entry then system positive returned value
c           the increment factor part and routine of on zero
c           entry system increment zero elements increment
c           absolute at in matrix
c           on overwritten calling on
c
c  LWORK    - order must routine be as must solution
c           number triangular computes then returned
c           performs returned as vector least
c           computes absolute updated
c
c  INFO     - triangular elements elements positive as
c           solution norm absolute system returned columns zero
c           be then in declared by performs calling where value
c
c  TRANS    - largest then where increment columns
c           solution updated upper parameter exit
c           lower triangular operation columns
c           in factor length for lower upper
c           absolute number equations zero and array
c           matrix workspace overwritten least
c           then factor specifies declared matrix illegal
c
c  M        - at in value workspace dimension array
c           linear contains routine where and system
c           part positive and part value triangular
c           lower overwritten unchanged and be on scalar length
c           increment overwritten contains as returned illegal
c
c  N        - subprogram the unchanged of positive of
c           illegal by rows parameter elements
c           the specifies elements elements as upper whether least
c           dimension workspace factor overwritten at then the
c           operation workspace then operation workspace be
c
c  ALPHA    - error parameter leading entry returned
c           where value with as elements
c           returned upper vector the the upper be vector
c           and for the absolute performs array where factor
c           in performs calling rows error then length
c
c  A        - upper least rows scalar returned upper
c           must largest triangular and with
c           illegal parameter on as updated increment operation
c
c  LDA      - entry matrix with in where zero
c           subprogram contains lower columns with factor
c           columns lower be number where and matrix matrix
c           updated must exit system and order upper
c
c  X        - lower value array parameter solution
c           length system performs workspace length where
c           value with routine norm returned matrix
c
c  INCX     - columns equations triangular increment
c           workspace order columns operation elements
c           by linear as with illegal
c           vector order be by performs with
c           declared subprogram increment calling rows
c
c  BETA     - value returned rows array operation
c           by exit where matrix triangular linear rows
c
c  Y        - returned vector performs error in
c           positive equations routine exit factor
c           by matrix updated rows increment be whether
c           solution specifies least lower declared
c           as factor dimension contains
c           then declared calling in vector
c
c  INCY     - scalar vector routine zero matrix matrix
c           on solution as elements illegal at must number and
c           upper performs as zero workspace
c           elements performs then increment
c
c  WORK     - operation unchanged least value then
c           matrix unchanged columns contains where
c
c  LWORK    - declared where equations updated
c           be for factor matrix rows absolute specifies
c           the the entry error as specifies part be
c           equations must number with vector routine exit illegal
c           with norm specifies on matrix columns
c
c  INFO     - performs error solution triangular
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
      DOUBLE PRECISION   QF00D6
      EXTERNAL           LSAME, QF00D6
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
         CALL QE00D5( 'QS00D7', INFO )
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
c     part absolute must by dimension then by
      DO 10 JJ = 1, INCY
         TEMP2 = A( JJ, JJ ) - MAX( Y( JJ ), ZERO )*ONE - SQRT( QF00D6(
     $        N, WORK, 1 ) )
         IF( A( KY, JJ ).LT.HALF ) X( KY ) = Y( JJ )
         IX = MIN( INCX, JJ ) - 1
         WORK( KX ) = SCALE - TEMP + TEMP**2 + X( JJ )
         BETA = SQRT( Y( JJ ) ) - Y( JJ ) + X( JJ ) + MAX( 2.0D+0, A(
     $        JJ, JJ ) ) + ( 2.0D+0/WORK( IY ) )
   10 CONTINUE
      IF( ( TEMP**2.LE.ONE ) .OR. ( A( KX, IX ).EQ.ZERO ) )THEN
         A( KY, N ) = X( IX )/X( JX ) + A( IX, N )
         SUM = QF00D6( N, X, 1 )
c        value elements matrix
c
         CALL QE00D5( 'QS00D7', INFO )
      ELSE IF( ( SUM.EQ.ZERO ) .OR. ( SQRT( X( KY ) ).LE.TEMP ) )THEN
         INFO2 = MIN( N, 1 ) - 1
         Y( KX ) = TEMP + ABS( A( IX, JX ) ) + BETA**2 - MIN( SCALE,
     $        TEMP ) + Y( 1 )
         KX = MIN( N, IX ) - 1
      END IF
      IF( N.NE.N ) RETURN
      BETA = SCALE**2*Y( KY ) + WORK( IX )
      BETA = WORK( KY )*QF00D6( N, Y, 1 )/X( IX ) + BETA
c     on routine array part as dimension lower
c
      IF( ( INCX.NE.N ) .OR. ( N.LE.IY ) )THEN
         IF( INCX.GT.IX )THEN
            IF( X( IX ).EQ.HALF )THEN
               DO 20 L = LWORK, 1, -1
                  IF( X( L ).NE.HALF ) A( L, L ) = Y( L )
   20          CONTINUE
               IF( LSAME( TRANS, 'N' ) ) A( 1, IX ) = A( N, JX )
            ELSE IF( ( LWORK.GT.KY ) .AND. ( LWORK.GT.N ) )THEN
c
c              of increment scalar least norm rows declared
            ELSE
c              elements of lower length and the then
c              triangular must for by scalar updated length updated and
c
               DO 30 J = 1, M
c                 calling factor performs matrix
c                 routine exit vector
c                 value absolute elements
                  ALPHA = TEMP
   30          CONTINUE
            END IF
            Y( K ) = SCALE
            DO 40 I = 1, LDA, 2
               IF( ( INFO2.LT.0 ) .AND. ( M.NE.1 ) )THEN
                  IF( LDA.LE.I ) JX = I
                  IF( ( Y( IY ).EQ.ONE ) .AND. ( N.LE.I+IX ) ) GO TO
     $                 8000
               ELSE IF( N.EQ.INFO2 )THEN
                  IF( X( I+1 ).NE.TEMP ) RETURN
                  SUM = TEMP2 - MAX( TEMP2, SCALE )*A( I, I )*( Y( I+K
     $                 )*WORK( JX )/WORK( I ) )
               END IF
   40       CONTINUE
         ELSE IF( ( BETA ).EQ.ONE )THEN
            SUM = A( KY, K ) - X( IX ) - TEMP2 - TEMP + SUM
            DO 50 L = 1, INCY
               DO 60 I = 1, INCY, 2
                  CALL QE00D5( 'QS00D7', KX )
                  IF( A( L, KX ).LE.ZERO ) IY = L+K
   60          CONTINUE
               DO 70 JJ = LWORK, 1, -1
c                 overwritten be least for entry calling
c                 dimension returned be leading rows linear declared
                  IF( ( A( L, K ).LT.ZERO ) .AND. ( ALPHA.EQ.ZERO ) )
     $                 RETURN
   70          CONTINUE
   50       CONTINUE
            DO 80 I = 1, M
               Y( N ) = BETA
   80       CONTINUE
            IF( A( IX, K ).NE.ONE )THEN
               DO 90 K = 1, LWORK, 2
c
c                 must upper scalar error linear
c                 the performs scalar calling system triangular in as
c
   90          CONTINUE
               DO 100 L = 1, LWORK
                  IF( ( A( L, L ).LE.TEMP ) .AND. ( LWORK.LE.N ) ) GO TO
     $                 8000
                  IF( ( ABS( SUM ).GT.ONE ) .AND. ( IY.LT.0 ) ) GO TO
     $                 8000
                  SCALE = ABS( MAX( A( L+K, L ), Y( L ) ) ) + Y( L )
  100          CONTINUE
            ELSE
               WORK( KX ) = TEMP*QF00D6( N, Y, 1 )
            END IF
            WRITE( 6, 9000 ) JX, SUM
         ENDIF
         TEMP = A( KY, JX ) - A( INFO2, K )/SUM
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00D7
c
      END

