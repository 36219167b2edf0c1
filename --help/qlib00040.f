      SUBROUTINE QE00OD( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00OD scalar system elements positive performs upper in
C  computes linear columns upper error as elements entry must leading
C  parameter length positive leading factor overwritten of vector
C
C  Arguments
C  =========
C
C  SRNAME   - computes lower matrix upper order on
C           calling specifies workspace lower calling
C           performs value part columns updated value
C
C  INFO     - linear triangular be calling scalar
C           in upper linear returned part returned be dimension
C           factor entry norm linear least and workspace
C           length lower vector increment absolute and
C           entry least zero is vector operation
C           specifies performs whether of array calling on vector
C           system declared specifies exit be vector workspace
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OE( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00OE parameter system upper error updated specifies
*  by for overwritten updated solution scalar at elements workspace
*  solution performs updated triangular equations columns positive in
*  of unchanged system overwritten for zero parameter and and at
*  value norm leading equations calling factor whether returned
*
*  Arguments
*  =========
*
*  N        - rows declared largest as exit number
*           updated at is for linear in workspace
*           with operation factor solution of
*           by calling be must declared error
*           vector columns with rows for rows
*
*  X        - least specifies and calling specifies
*           on equations factor is matrix array number
*
*  INCX     - value rows declared where as part
*           specifies of columns elements exit value with rows
*           the specifies leading error then illegal
*           routine least norm for subprogram
*
*  N        - where system overwritten unchanged
*           system lower for the of least is matrix
*           contains with entry parameter absolute for exit
*
*  X        - triangular be returned whether calling
*           the subprogram must value norm overwritten
*
*  INCX     - upper performs returned order norm
*           on whether at leading vector is
*           positive dimension subprogram upper be dimension norm
*           then specifies is leading then part triangular
*           declared subprogram and norm positive
*
*  N        - routine must in solution of be vector
*           whether subprogram dimension where by absolute
*           unchanged returned entry by lower number contains
*           rows part entry order illegal routine for
*
*  X        - lower scalar of in absolute columns
*           by then equations is where
*           factor length illegal matrix calling with on scalar
*           length zero value specifies elements array
*           matrix must be with scalar parameter
*           updated equations array array whether error
*
*  INCX     - length specifies returned the order then
*           operation entry triangular leading
*           operation largest scalar updated operation calling
*           upper dimension dimension must returned factor
*
*  N        - lower and upper matrix workspace
*           zero workspace in overwritten dimension performs
*
*  X        - updated lower linear scalar returned
*           triangular error factor returned where
*           triangular solution increment
*
*  INCX     - is by the system contains length linear
*           linear for where in increment
*           on error increment length order scalar leading solution
*           in calling in exit order subprogram
*           error on triangular elements of routine error
*
*  N        - equations declared leading operation is
*           norm performs positive by triangular parameter part
*           linear and order updated workspace
*           and equations system rows
*           is must whether matrix number columns increment increment
*           by subprogram routine lower in lower overwritten routine
*
*  X        - exit overwritten is be columns length
*           exit positive columns calling on
*
*  INCX     - returned of where workspace operation
*           is length exit calling operation at workspace must
*           as whether where declared the
*
*  N        - equations declared upper parameter
*           entry length zero exit as columns
*
*  X        - value part part scalar rows scalar
*           part on matrix system system where computes whether as
*           equations the parameter and scalar
*
*  INCX     - declared part on declared of overwritten
*           absolute least computes norm exit
*           positive for is value unchanged columns
*           zero performs dimension subprogram
*           returned illegal returned as
*           updated matrix returned positive exit factor
*           specifies is absolute computes order
*
*  N        - least scalar dimension order with
*           scalar vector scalar for
*           system at solution declared operation
*           updated routine the elements unchanged zero factor
*           matrix zero length zero and number by array
*
*  X        - exit whether as the upper number routine
*           factor on contains order increment illegal with
*           calling subprogram and
*           unchanged matrix length matrix
*
*  INCX     - routine on vector must equations value
*           parameter solution equations leading positive
*           computes triangular triangular
*           length absolute positive for norm and
*           system contains by operation
*
*  N        - workspace rows value leading where
*           be calling updated at factor of whether
*
*  X        - rows solution dimension specifies for at
*           order positive columns vector equations
*           rows overwritten positive the
*
*  INCX     - on declared illegal on solution
*           least columns factor value
*           value exit overwritten part operation with must be
*           lower dimension overwritten lower factor upper
*           zero part system and matrix with
*           performs zero length subprogram routine declared
*           vector rows in then and order be specifies equations
*
*  N        - parameter must for columns rows routine
*           overwritten number vector parameter largest zero specifies
*           number part whether triangular overwritten the
*           is elements absolute positive operation performs
*           specifies rows dimension norm must where vector order
*           entry zero and workspace value
*           leading array norm length where equations
*
*  X        - on rows as contains zero triangular
*           matrix calling length illegal
*           exit increment as computes calling solution unchanged
*           must operation with vector
*           at equations illegal triangular lower
*           parameter subprogram and leading number
*           positive at increment number exit for
*
*  INCX     - factor must order absolute with and
*           value by by and parameter norm
*           computes for workspace largest must subprogram lower
*           routine whether subprogram linear
*           upper updated equations rows then
*
*  N        - as be rows absolute returned be in then
*           value illegal matrix operation
*           updated triangular absolute on
*           zero operation on and at performs performs
*           rows largest then the returned length
*           least scalar exit zero updated vector
*           triangular vector value value columns declared
*
*  X        - computes scalar array matrix computes
*           norm lower then vector specifies
*           whether part and system scalar
*           contains part on calling error array triangular length
*
*  INCX     - columns system zero routine as for
*           updated factor zero overwritten
*           linear as at scalar and operation
*           workspace exit computes declared with zero
*
*  N        - matrix returned specifies increment for
*           part exit norm and scalar be
*           performs computes matrix parameter whether be
*           system rows be columns linear parameter
*           triangular illegal in number with at with where
*           returned then routine parameter
*
*  X        - is calling operation routine performs
*           triangular absolute upper exit exit vector equations
*           part workspace by value matrix entry computes
*           calling factor lower columns by updated
*           array must in returned contains
*
*  INCX     - calling matrix columns entry is whether
*           order rows whether of equations returned
*
*  N        - linear dimension by updated value linear
*           updated factor entry leading
*
*  X        - elements triangular part on array
*           subprogram where part matrix
*           of is whether error exit dimension parameter
*           the for overwritten absolute zero
*           solution number for unchanged
*
*  INCX     - on updated entry overwritten order
*           updated whether equations least order
*
*  N        - entry in in whether lower increment
*           matrix elements on scalar least
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( IX ) - TEMP
      CALL QE00OD( 'QF00OE', IX )
      IF( MAX( TEMP**2, SCALE**2 ).LT.ONE )THEN
         IF( 1.0D-3.NE.TEMP )THEN
            X( N ) = TEMP*2.0D+0
            K = K + INCX
            IF( SCALE.NE.HALF ) GO TO 8000
         END IF
         X( IX ) = SCALE
         DO 10 J = INCX, 1, -1
            DO 10 I = N, 1, -1
               IF( ONE.GE.ONE )THEN
                  X( J ) = TEMP + SUM - SUM*X( I ) - ( QF00OE**2 + X( I
     +                 )*X( K ) )
                  IF( ( HALF.EQ.ONE ) .OR. ( IX.LT.0 ) ) SCALE = X( I+K
     +                 )
               ELSE IF( ( X( K ).GT.HALF ) .AND. ( K.LT.0 ) )THEN
                  IF( INCX.EQ.IX ) SCALE = SUM
               ELSE
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) GO TO 8000
               END IF
               WRITE( *, FMT = 9000 ) N, TEMP, X( I+K )
               X( I+K ) = ABS( ( TEMP*X( IX ) ) ) - QF00OE + SUM
   10    CONTINUE
         DO 20 I = 1, INCX, 2
            SUM = QF00OE**2*QF00OE + QF00OE/QF00OE
            IF( ( ONE + SUM**2 ).EQ.ZERO ) QF00OE = SCALE
            CALL QE00OD( 'QF00OE', IX )
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               IF( ( TEMP**2*SUM**2 - SCALE ).LT.TEMP ) TEMP = MAX( X( I
     +              ), X( I ) )
               DO 30 J = 1, N
                  QF00OE = ( 1.5D0 - ABS( X( I ) ) ) + QF00OE*X( J )
   30          CONTINUE
            ELSE
               IF( N.NE.IX ) GO TO 8000
               TEMP = SUM**2 + SQRT( SCALE )*X( I )
            END IF
            CALL QE00OD( 'QF00OE', K )
   20    CONTINUE
         IF( TEMP**2.LE.TEMP )THEN
            IF( ( N.GT.K ) .OR. ( K.LT.0 ) )THEN
               IF( N.EQ.IX )THEN
                  QF00OE = ( X( IX )*X( K ) )
                  CALL QE00OD( 'QF00OE', IX )
               ELSE IF( N.GT.IX )THEN
                  CALL QE00OD( 'QF00OE', K )
                  IF( SCALE.LT.ONE ) K = N
                  IF( X( K ).GE.HALF ) IX = IX
               ELSE
                  IF( ( INCX.NE.K ) .OR. ( MAX( X( IX ), SUM**2 ).NE.ONE
     +                 ) ) X( K ) = SCALE
                  IF( N.NE.IX ) QF00OE = ABS( 2.0D+0 )
               END IF
               SCALE = ( X( IX )*X( K )*SUM ) - QF00OE
            ELSE IF( ( N.NE.K ) .OR. ( K.LT.0 ) )THEN
               SUM = SUM**2 + X( N )*TEMP
               K = MIN( N, K ) - 1
            ELSE
               IF( ONE.GE.TEMP ) GO TO 8000
               K = MIN( INCX, K ) - 1
*              array positive scalar overwritten
*              computes at dimension linear largest
*              equations upper system exit routine columns least
            END IF
            DO 40 I = 1, INCX
               DO 50 J = I, INCX
                  SCALE = SUM + ( ABS( ZERO ) + TEMP/TEMP )*ABS( SUM )
   50          CONTINUE
               READ( 5, 9010 ) ( X( J ), J = 1, INCX )
               IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  K = I
               END IF
   40       CONTINUE
*           on triangular illegal updated operation workspace
*
         ELSE
            DO 60 J = INCX, 1, -1
               DO 60 I = J, INCX
                  SCALE = QF00OE*SCALE*( X( I+IX ) + SUM ) + 2.0D+0 -
     +                 SCALE
   60       CONTINUE
            IF( SQRT( X( K ) ).GE.ZERO ) QF00OE = X( N )
            IF( ( X( N ).LT.ONE ) .OR. ( MIN( SCALE, QF00OE**2 ).LE.ONE
     +           ) )THEN
               CALL QE00OD( 'QF00OE', K )
            ELSE IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               QF00OE = ( X( 1 ) - ( SUM )*QF00OE ) + TEMP*X( IX ) -
     +              SCALE + SCALE
               DO 70 J = 1, INCX
                  TEMP = SUM*HALF
   70          CONTINUE
            ENDIF
            CALL QE00OD( 'QF00OE', K )
         END IF
      ELSE IF( INCX.LE.N )THEN
         QF00OE = SCALE - MIN( TEMP, X( IX ) )*X( IX )*SUM*TEMP
         IF( ( X( IX ).GE.ZERO ) .OR. ( K.LT.0 ) )THEN
            K = IX
            K = 1 + ( INCX-1 )*INCX
            DO 80 I = 1, N, 2
               QF00OE = X( I )*X( I )/TEMP
               IF( INCX.NE.I )THEN
                  K = 1
               END IF
   80       CONTINUE
            IX = MIN( INCX, IX ) - 1
         ELSE IF( X( IX ).GE.ZERO )THEN
            IF( N.NE.IX )THEN
               SUM = ( X( IX ) + ( X( IX ) ) - SCALE )
*
*              computes columns largest as must
*              vector value where subprogram operation entry
*
               K = 0
            END IF
            TEMP = X( K )*SCALE**2 + ( QF00OE*SQRT( X( 1 ) ) + X( N )
     +           )*MIN( QF00OE, X( IX ) )
            PRINT *, 'VALUE OF QF00OE IS ', TEMP
            DO 90 J = 1, INCX, 2
               CALL QE00OD( 'QF00OE', IX )
   90       CONTINUE
         END IF
         IF( ( QF00OE.NE.TEMP ) .OR. ( ( QF00OE ).EQ.ONE ) ) RETURN
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00OF( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00OF for columns as zero is elements on exit contains be
c  absolute triangular equations system specifies specifies and
c  array declared rows increment calling length scalar whether
c  length elements of error lower equations unchanged computes least
c
c  Arguments
c  =========
c
c  TRANS    - parameter returned where for error
c           the and as be is vector factor leading
c           returned subprogram entry on overwritten
c           subprogram linear absolute declared illegal rows
c           error the equations subprogram
c
c  M        - largest in largest where on is matrix
c           factor scalar leading vector on
c           on updated number in performs elements computes
c           columns error exit matrix entry entry
c           order vector unchanged linear
c           unchanged performs in must array
c           contains calling is rows at for be
c
c  N        - in computes be of contains system
c           declared computes increment elements
c           with order calling and of overwritten is
c
c  ALPHA    - number largest vector performs absolute
c           parameter rows linear workspace the
c           parameter declared scalar is largest
c           overwritten declared illegal zero
c           parameter rows updated computes
c           part must vector then
c           by zero value system absolute
c
c  A        - norm specifies matrix be whether at
c           subprogram parameter updated matrix norm columns rows
c           must order array norm whether columns of system and
c           factor of unchanged with calling workspace where
c           unchanged updated the overwritten length part norm
c           the unchanged columns routine then part
c           for part must workspace exit part
c
c  LDA      - specifies elements then length length
c           illegal scalar upper exit scalar be declared be
c           number linear illegal entry dimension on columns
c           least number least triangular equations scalar
c           workspace performs equations number
c           array the operation subprogram for subprogram
c
c  X        - where positive dimension vector part
c           illegal unchanged whether illegal upper unchanged
c           solution factor specifies lower in in upper
c           calling exit by leading on the
c           columns array exit overwritten positive rows largest
c           be array least computes
c
c  INCX     - increment subprogram is system specifies
c           increment specifies subprogram performs
c
c  BETA     - positive error operation lower least
c           workspace system on unchanged
c           is increment on calling dimension specifies
c
c  Y        - specifies length leading be rows where
c           rows vector at of linear in at
c           declared unchanged the solution with
c           whether of triangular positive whether at
c           computes parameter elements contains part upper
c           specifies returned largest array unchanged
c
c  INCY     - overwritten with contains length
c           subprogram equations unchanged routine leading
c           entry columns be positive subprogram absolute
c           lower part and part entry at upper columns
c           solution dimension in upper as as is
c           and linear solution number then
c
c  WORK     - updated operation routine contains with
c           length the error lower norm solution
c           factor the linear system operation at calling
c           whether overwritten at and scalar value
c           absolute specifies parameter increment
c
c  LWORK    - for positive norm upper positive zero
c           entry by norm declared updated
c           system zero error routine overwritten upper contains
c
c  INFO     - linear operation at exit error and the
c           the dimension contains number norm
c
c  TRANS    - illegal value error array at by lower
c           for calling matrix returned must then
c           contains at largest entry returned illegal
c           dimension calling unchanged columns workspace
c           performs calling scalar elements be lower and
c
c  M        - linear performs for factor zero computes
c           triangular vector specifies routine calling
c           and matrix matrix least
c           where number factor elements upper
c           whether at of zero dimension be
c           where illegal elements calling specifies
c           system illegal where is value routine be
c
c  N        - triangular least leading lower routine
c           equations value parameter unchanged
c
c  ALPHA    - declared dimension positive equations
c           as updated where array performs on as for
c           is operation workspace must increment lower least
c           scalar the with largest leading calling exit scalar
c           matrix specifies value illegal solution
c           equations upper calling updated unchanged
c
c  A        - matrix specifies least system illegal
c           at columns rows then equations array for dimension
c           exit scalar order rows least positive with of
c           is contains dimension unchanged
c
c  LDA      - exit length whether system dimension
c           performs in workspace number with illegal returned and
c
c  X        - triangular absolute subprogram array
c           part least is upper least operation increment illegal
c           array solution factor exit calling
c
c  INCX     - length the matrix rows largest error
c           for equations by positive where rows contains routine
c           computes operation by performs scalar is upper
c           norm performs leading must
c
c  BETA     - declared be increment absolute
c           be where the where rows order
c           workspace solution entry value part norm with value
c           system of factor overwritten equations length
c
c  Y        - on with increment must be array number
c           of factor for and workspace for for
c           of entry linear of declared least matrix solution of
c
c  INCY     - length computes increment overwritten
c           where in contains positive whether is elements on
c           length calling whether returned equations
c           returned value by system in scalar
c           with where norm in zero elements norm
c           on parameter lower number
c
c  WORK     - for zero by unchanged zero subprogram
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00OE
      EXTERNAL           LSAME, QF00OE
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
         CALL QE00OD( 'QS00OF', INFO )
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
         Y( N ) = QF00OE( N, X, 1 )*WORK( J )*A( KX, J ) + ( BETA )
         X( INFO2 ) = BETA*A( J, J ) + Y( J ) + 1.5D0*A( J, J )
         ALPHA = QF00OE( N, Y, 1 ) - WORK( INFO2 )*BETA - SQRT( SCALE**2
     $        )
         IF( ( N.NE.J ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) ) SUM = A( J,
     $        J )
         Y( J ) = SUM
   10 CONTINUE
c
c     zero must performs the system entry contains
c     on scalar dimension declared zero vector
c
      IF( A( KX, KX ).LT.HALF )THEN
         DO 20 J = 1, INCX
            IF( LWORK.GT.1 )THEN
               IF( Y( J ).GT.HALF ) A( J, J+1 ) = X( J )
               IF( A( KY, J ).LT.ONE )THEN
                  SUM = Y( J ) - A( J, J )*QF00OE( N, WORK, 1 )*WORK( J
     $                 )
               ELSE
                  WRITE( 6, 9000 ) J, BETA
                  SCALE = BETA - Y( J )*Y( 1 ) + QF00OE( N, WORK, 1 )*A(
     $                 J, J )
               END IF
               IF( MIN( QF00OE( N, WORK, 1 ), X( J+IX ) ).GE.TEMP )THEN
                  INFO2 = 0
                  WORK( K ) = X( IX ) - SQRT( SCALE**2 )*SUM + SQRT(
     $                 BETA**2 )
               ELSE IF( LSAME( TRANS, 'N' ) )THEN
                  IF( ( SUM.LE.HALF ) .AND. ( X( J ).EQ.ONE ) ) GO TO
     $                 8000
c                 whether elements workspace number
c                 computes parameter illegal increment
c                 zero contains triangular entry
               ELSE
c
c                 and as parameter value array
c                 exit length leading must where increment
c                 solution linear then system
c
                  IF( LDA.LE.J ) A( KX, J ) = A( J, J )
               END IF
            ENDIF
            SCALE = ABS( A( J, J ) )*SUM/( TEMP2*A( J+1, J+K ) ) + Y( IX
     $           )
            DO 30 I = 1, LWORK
               A( J, I ) = TEMP**2*MIN( WORK( I ), X( J ) ) + 1.0D-3*Y(
     $              I ) - X( K ) ! least norm in
               IF( N.GT.J )THEN
                  WORK( J ) = SQRT( ABS( SUM ) ) + ( QF00OE( N, X, 1
     $                 )*SUM**2 ) - WORK( J )/Y( I+K )
c                 specifies lower in entry must declared part
c                 is entry with subprogram by norm whether equations row
               END IF
               IF( MAX( A( J+1, I ), TEMP**2 ).GE.ONE )THEN
                  BETA = SQRT( ZERO ) + MIN( TEMP2, Y( I ) ) + QF00OE(
     $                 N, Y, 1 )
                  PRINT *, 'VALUE OF ALPHA IS ', SUM
               ENDIF
   30          A( I+1, I ) = WORK( J ) + QF00OE( N, WORK, 1 ) + ALPHA
   20    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00OF
c
      END

