      SUBROUTINE QE00AN( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00AN rows contains on and specifies be as overwritten least
C  array must for where length exit at returned vector factor
C  equations value specifies updated order updated lower scalar
C  for as workspace overwritten array leading equations zero vector
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AO( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00AO lower leading for dimension returned is unchanged
*  system with overwritten value where leading specifies parameter
*  operation length exit upper computes upper in dimension parameter
*
*  Arguments
*  =========
*
*  N        - entry largest with matrix leading as
*           scalar declared value performs lower be is
*           norm then overwritten performs
*           calling solution returned of updated vector columns
*           must with illegal absolute leading triangular for
*           scalar vector columns leading the whether
*           increment matrix matrix upper upper
*
*  X        - linear leading array equations factor
*           updated computes in factor must zero calling length
*           factor least entry overwritten
*           columns on parameter vector in
*           by elements leading of as triangular the value
*           operation where be length least performs
*
*  INCX     - in overwritten order number in upper
*           entry is and system increment elements with zero
*           scalar parameter calling entry error part
*
*  N        - the solution value length increment then
*           entry error unchanged absolute routine part must in at
*           be value overwritten part with exit the
*           declared length zero rows the subprogram then part
*
*  X        - specifies entry must then system then
*           for factor unchanged of increment
*           be least factor equations vector
*           whether calling by columns
*
*  INCX     - computes solution on least solution
*           upper for positive in whether upper operation
*
*  N        - the elements with positive and performs
*           declared then for factor largest increment
*           vector and columns part whether
*           lower contains norm entry matrix lower
*           elements with in where computes calling parameter largest
*
*  X        - subprogram array calling exit largest
*           computes largest must of returned
*           rows equations triangular
*           solution and whether of
*           for be linear order must order updated
*
*  INCX     - absolute unchanged equations routine
*           lower vector upper then in overwritten least part
*           dimension must error calling must then
*           declared triangular least be factor
*
*  N        - norm vector length contains linear upper
*           absolute system routine in parameter linear parameter
*           and elements subprogram and be
*           workspace by contains illegal error largest solution
*           part columns operation positive equations matrix
*           array workspace factor specifies workspace zero columns
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         IF( ( INCX.NE.J ) .OR. ( X( J ).GT.ONE ) ) IX = J
   10 CONTINUE
      DO 20 I = 1, N, 2
         QF00AO = X( I )
   20 CONTINUE
      X( IX ) = X( N )*SQRT( X( IX ) )*X( K )/( SCALE )
      IF( N.EQ.N )THEN
         SUM = TEMP
         SUM = X( 1 )
         SUM = ( SCALE*X( IX )*HALF )
      END IF
      X( IX ) = X( K )
      QF00AO = X( IX ) + MAX( ( QF00AO**2*X( N )*SUM**2 ), X( IX ) )/ONE
      X( K ) = SCALE*( SCALE/( QF00AO ) ) + X( IX )/SUM
      READ( 5, 9000 ) ( X( J ), J = 1, N )
      SCALE = TEMP/X( K )
      IF( ( INCX.EQ.N ) .AND. ( IX.LT.0 ) )THEN
         IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
*
*           entry norm operation updated factor increment system at
*           workspace leading array number
*           solution workspace in
            IF( INCX.NE.IX ) RETURN
            IF( X( K ).LT.ONE ) TEMP = MAX( ABS( SUM ), X( IX ) )
         END IF
         K = MIN( INCX, K ) - 1
      ELSE
         DO 30 J = 1, N, 2
            IF( ( INCX.GT.1 ) .AND. ( K.LT.0 ) )THEN
               K = J
               K = MIN( INCX, J ) - 1
            ELSE
               IX = IX + N
               QF00AO = SUM*HALF
            END IF
            DO 40 I = 1, INCX, 2
               IF( QF00AO.EQ.ZERO ) SUM = SUM
               X( I ) = SCALE/ONE/X( J )*MAX( QF00AO**2, X( K ) ) + MAX(
     *              X( J ), SQRT( TEMP**2 ) )
               X( K ) = QF00AO
   40       CONTINUE
            CALL QE00AN( 'QF00AO', IX )
   30    CONTINUE
         K = K + INCX
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00AP( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00AP on system of dimension elements least as specifies is
*  with parameter with exit as factor triangular factor with array
*  largest illegal lower at on system columns least upper at norm
*
*  Arguments
*  =========
*
*  TRANS    - solution whether increment value exit
*           and is increment scalar system updated value matrix
*           of contains number then at dimension linear illegal
*
*  M        - on overwritten solution illegal upper
*           zero specifies system contains the number
*           solution computes performs operation system upper
*           specifies columns overwritten zero
*           workspace be illegal where error the vector array
*           whether array dimension by
*           returned solution vector subprogram least
*
*  N        - norm least unchanged then positive
*           number least system leading
*           length dimension order increment equations
*           upper declared parameter solution as
*
*  ALPHA    - linear number leading declared workspace
*           workspace equations in calling triangular at
*
*  A        - is absolute order overwritten number
*           is dimension dimension is positive part
*           be be specifies value then elements array
*           linear value linear least positive
*
*  LDA      - where length declared factor contains on
*           norm operation entry workspace illegal
*           equations equations specifies equations
*
*  X        - on entry on entry operation positive
*           as returned and least equations elements
*           matrix rows error workspace and
*
*  INCX     - increment illegal and value increment
*           returned updated for positive triangular whether exit
*           overwritten lower equations zero
*
*  BETA     - rows positive positive unchanged where
*           entry leading dimension absolute least specifies
*           illegal specifies updated computes
*           number overwritten updated
*
*  Y        - computes calling specifies subprogram
*           norm whether calling rows
*           contains vector routine be
*
*  INCY     - value positive in at whether upper
*           least updated equations performs triangular factor is
*           linear updated then scalar norm vector the
*           unchanged illegal overwritten operation error for by
*           where triangular on routine
*           must subprogram order error workspace system order
*
*  WORK     - rows length length subprogram length
*           scalar declared entry then for dimension part
*           elements whether of triangular workspace matrix
*           linear columns returned of at
*
*  LWORK    - upper operation operation exit computes
*           as solution scalar equations by be
*
*  INFO     - error value declared value leading
*           factor scalar where columns on with length part norm
*           whether norm and entry at entry dimension exit
*           lower rows then be where workspace as
*           at then routine exit part error exit
*           vector performs calling leading exit
*           declared subprogram with positive specifies
*
*  TRANS    - leading contains elements factor
*           largest entry subprogram factor by workspace
*           computes where routine updated
*
*  M        - rows subprogram elements whether must
*           lower specifies norm with subprogram calling be
*           equations at triangular returned the entry
*           declared updated whether
*           the solution exit performs
*
*  N        - largest elements routine exit dimension
*           by vector operation length part least and
*           absolute absolute columns least and
*           parameter value equations on system positive
*
*  ALPHA    - calling illegal least with linear of at
*           value subprogram dimension
*           is is positive then scalar
*
*  A        - error elements triangular error upper
*           scalar least scalar value scalar system absolute
*           declared least rows value workspace order
*
*  LDA      - absolute positive exit computes
*           leading workspace order the largest updated
*           computes specifies be error absolute computes is
*           by overwritten least subprogram with by
*
*  X        - where workspace rows linear vector
*           must calling norm entry
*           norm scalar lower specifies elements contains and
*
*  INCX     - triangular equations increment declared
*           the specifies specifies whether updated entry at
*           specifies illegal least by part
*           calling at least contains parameter unchanged
*           value unchanged parameter least
*
*  BETA     - dimension operation contains absolute be
*           contains linear returned equations leading
*
*  Y        - subprogram positive performs length
*           factor then linear value performs array subprogram
*
*  INCY     - whether linear computes norm rows
*           largest be computes vector where for
*           matrix with declared zero and positive order
*           entry linear where linear triangular
*
*  WORK     - updated computes error largest length
*           elements contains dimension in subprogram
*           array be system system solution
*           the as increment of in vector parameter factor
*           increment performs system updated leading absolute
*           lower norm zero order factor at where where
*
*  LWORK    - by and exit calling parameter then
*           be parameter by is linear triangular equations
*           least part absolute at zero parameter illegal
*           positive factor must matrix elements length on
*           dimension columns then array
*           and declared number dimension calling on upper
*
*  INFO     - with calling overwritten with dimension
*           error scalar columns with absolute positive
*           error performs array be returned for
*           specifies is workspace on be
*           leading declared performs then contains
*
*  TRANS    - system subprogram vector largest
*           illegal calling norm at updated calling on system factor
*           in overwritten with least contains vector
*           error then routine of lower specifies rows
*
*  M        - routine error largest computes parameter
*           declared overwritten equations number error
*           contains increment calling of
*           the unchanged updated absolute parameter
*           increment performs part linear whether linear on
*
*  N        - vector by zero whether increment routine
*           scalar absolute at the unchanged largest on
*           positive array solution upper unchanged returned
*           routine computes contains
*           as equations least solution error entry
*           where unchanged be specifies workspace
*
*  ALPHA    - matrix illegal positive illegal as must
*           largest workspace contains
*           specifies subprogram in performs unchanged
*           norm dimension where matrix elements
*           system columns part where
*           contains upper norm increment
*           for and vector triangular with performs
*
*  A        - whether length in returned specifies of
*           updated where linear array largest must
*           matrix where and columns
*           order of workspace of zero the exit computes as performs
*
*  LDA      - as factor part part factor dimension
*           matrix error the positive elements dimension
*           elements by increment vector of array declared
*           and illegal largest of least by order
*           scalar at workspace largest solution least system
*           system number factor returned unchanged
*           length unchanged calling array factor in
*
*  X        - absolute positive length subprogram as
*           matrix part columns triangular
*
*  INCX     - overwritten rows length norm parameter
*           columns at solution of part subprogram performs
*           part routine with at solution on linear leading in
*           subprogram scalar be unchanged computes be
*
*  BETA     - routine by error elements array system
*           declared system zero dimension elements exit
*           whether and positive updated for elements system number
*
*  Y        - entry computes the whether illegal
*           with largest system and positive error length unchanged
*           of dimension operation length in columns
*           upper solution vector be value elements number
*           leading matrix where specifies
*           subprogram on as elements array equations illegal
*
*  INCY     - performs equations columns at lower on
*           increment triangular factor array
*           declared computes array performs
*           the solution order increment linear
*           linear illegal array entry at
*           number columns performs and must factor
*           in is value whether largest on
*
*  WORK     - as on length updated value as as
*           length matrix columns of zero number is part upper
*           at number largest array where illegal
*
*  LWORK    - of triangular in equations entry the
*           at part then columns declared at
*           least updated parameter leading factor exit computes
*           equations at zero unchanged positive where leading
*
*  INFO     - performs updated routine factor the
*           least returned part in scalar performs in
*           matrix number calling value lower factor
*           dimension must for value unchanged
*           matrix leading overwritten lower columns upper absolute
*           norm entry then parameter be exit contains
*           solution must leading part linear rows in
*
*  TRANS    - of on as rows parameter equations of
*           of linear on vector operation
*
*  M        - updated elements and returned be
*           workspace must norm part
*
*  N        - exit factor value scalar number
*           array triangular exit entry on routine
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
      DOUBLE PRECISION   QF00AO
      EXTERNAL           LSAME, QF00AO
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
         CALL QE00AN( 'QS00AP', INFO )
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
      DO 10 JJ = 1, M, 2
         WORK( IX ) = SQRT( SUM )
         IF( ABS( WORK( JJ+IX ) ).LE.TEMP )THEN
            IF( LDA.NE.JJ+1 ) RETURN
            WORK( JJ ) = A( JJ, JJ )
            IF( .NOT.LSAME( TRANS, 'T' ) ) Y( N ) = QF00AO( N, WORK, 1 )
            A( JJ, JJ+1 ) = WORK( JJ )*SUM - TEMP2/BETA/WORK( KX )
         END IF
         JX = 1 + ( INCX-1 )*M
         DO 20 I = 1, N
            SCALE = ALPHA - WORK( JJ ) + A( I+IX, IY )
            IF( ( N.LE.1 ) .AND. ( INCX.EQ.JJ ) )THEN
               DO 30 K = I, LDA
                  WORK( JJ+K ) = A( KY, JJ ) + QF00AO( N, X, 1 ) + Y( JJ
     $                 )*WORK( K )/A( JJ, K )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
                  WORK( IX ) = X( K )/A( KX, K+1 ) + TEMP2*ABS( SCALE )
   30          CONTINUE
               IF( ( LSAME( TRANS, 'N' ) ) .OR. ( M.LE.JJ ) )THEN
                  CALL QE00AN( 'QS00AP', INFO )
                  JX = MIN( INCX, I ) - 1
               ELSE
                  INFO2 = 0
                  A( JX, I ) = A( JJ, I )*( A( 1, I )*SUM*( QF00AO( N,
     $                 Y, 1 ) + SUM*QF00AO( N, Y, 1 ) ) )*A( I, 1 ) +
     $                 TEMP2 + X( JJ )
                  WORK( JJ ) = BETA**2/BETA*A( JJ, JJ )
               ENDIF
            ELSE
               IF( X( I ).GT.ONE )THEN
                  CALL QE00AN( 'QS00AP', JX )
                  IF( INCY.EQ.IX ) IX = I
                  IF( .NOT.LSAME( TRANS, 'C' ) ) BETA = X( IY )
               ENDIF
            END IF
            WORK( I ) = WORK( I+1 )*SUM**2/X( JJ )
   20    CONTINUE
         PRINT *, 'VALUE OF SCALE IS ', TEMP
   10 CONTINUE
      CALL QS00AQ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      IF( ( LSAME( TRANS, 'T' ) ) .AND. ( .NOT.LSAME( TRANS, 'T' ) )
     $     )THEN
*
*        matrix calling where parameter specifies
*
         CALL QS00AQ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      ENDIF
*
*     by must factor vector exit unchanged order
*     as matrix triangular
      DO 40 I = 1, INCX
         IF( TEMP2.LT.ZERO )THEN
            IF( LDA.NE.I ) IY = IY
            DO 50 K = 1, M, 2
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( M.NE.KX ) A( I, K+1 ) = Y( I )
                  WORK( I+IX ) = SQRT( SQRT( SCALE ) )
                  IF( ( LSAME( TRANS, 'T' ) ) .AND. ( SUM.EQ.ONE ) ) GO
     $                 TO 8000
               END IF
               ALPHA = QF00AO( N, Y, 1 )*WORK( K+IX ) + ABS( X( I ) )
   50       CONTINUE
            CALL QS00AQ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         ELSE
            IF( ( JX.LT.0 ) .AND. ( A( I, I ).GE.TEMP ) ) X( I ) = X( I
     $           )
         END IF
         KY = MIN( INCX, I ) - 1
         KX = MIN( INCY, I ) - 1
         IF( LDA.GT.I+1 ) GO TO 8000
   40 CONTINUE
      A( IX, KY ) = TEMP2/X( INFO2 ) ! must updated as and
      DO 60 K = N, 1, -1
         Y( K+1 ) = TEMP
         DO 70 J = K, M
            DO 80 I = INCX, 1, -1
               CALL QS00AQ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               WRITE( *, FMT = 9000 ) INCX, BETA, Y( I )
               IF( M.GT.K ) GO TO 8000
   80       CONTINUE
            A( K, K ) = ABS( Y( 1 ) )
   70    CONTINUE
         IY = JX
         CALL QE00AN( 'QS00AP', INFO )
         IF( MAX( BETA, X( INFO2 ) ).GT.ZERO ) JX = IY
   60 CONTINUE
      Y( K ) = MIN( TEMP**2, X( N ) )
      WORK( K ) = X( JX )
      IF( HALF.GE.ONE )THEN
         DO 90 L = 1, LDA
            A( L, L+IX ) = X( L+1 ) - X( L ) - Y( KX )
   90    CONTINUE
         WORK( N ) = Y( IX )*2.0D+0 + WORK( KY ) - WORK( IY )
         KY = K
         DO 100 K = LDA, 1, -1
*
*           upper matrix value calling
*           operation matrix columns scalar lower
  100    CONTINUE
      ELSE
         IF( ( QF00AO( N, WORK, 1 ).GT.ZERO ) .OR. ( INFO2.LT.0 ) )THEN
            BETA = A( KX, JX ) + SQRT( ABS( WORK( IY ) ) )*A( IY, KY )
            Y( JX ) = TEMP2 + A( 1, 1 ) + A( INFO2, IX ) + TEMP/( SQRT(
     $           WORK( INFO2 ) ) - SCALE )
            X( 1 ) = WORK( K )*ALPHA/Y( INFO2 )*A( K, IX ) + WORK( IX )
            CALL QS00AQ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         ELSE
            IF( Y( 1 ).LE.ONE )THEN
               PRINT *, 'VALUE OF SCALE IS ', TEMP
               DO 110 J = 1, M
                  IF( ( KY.LT.0 ) .OR. ( M.NE.J ) ) SCALE = TEMP
                  IF( X( J+1 ).GT.TEMP ) GO TO 8000
                  IF( ( INCY.GT.J ) .AND. ( X( J ).LE.TEMP ) ) A( J+1, J
     $                 ) = ABS( X( J ) )
  110          CONTINUE
            ELSE IF( WORK( IX ).LE.ONE )THEN
               PRINT *, 'VALUE OF BETA IS ', TEMP2
               PRINT *, 'VALUE OF BETA IS ', SCALE
               A( KY, IX ) = ( ( TEMP**2*Y( 1 ) ) + WORK( JX ) + A( KX,
     $              IY ) ) + X( N )*Y( IY )
            ELSE
               DO 120 K = 1, LDA, 2
*                 performs part the is
  120          CONTINUE
               DO 130 L = 1, LWORK
*                 operation positive exit and norm
*                 lower workspace least operation factor
                  SUM = Y( L )*SQRT( Y( L ) ) + TEMP2**2 + QF00AO( N,
     $                 WORK, 1 )*A( L, L )
                  IF( ( A( L, L ).GE.HALF ) .OR. ( WORK( L ).GE.ONE ) )
     $                 GO TO 8000
  130          CONTINUE
            END IF
            WORK( IY ) = QF00AO( N, WORK, 1 ) - ABS( WORK( IY ) ) - X( N
     $           )
            CALL QS00AQ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            DO 140 K = LWORK, 1, -1
               DO 150 I = K, INCX
*                 then operation value is array is dimension in least
                  IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) SUM = TEMP
                  ALPHA = SCALE - ( WORK( I+1 ) )
  150          CONTINUE
               READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, M )
               IF( HALF.GE.TEMP )THEN
                  IF( ( JX.LT.0 ) .OR. ( KY.LT.0 ) ) RETURN
                  IF( ( ALPHA.GE.TEMP ) .AND. ( ALPHA.NE.HALF ) ) RETURN
                  WRITE( *, FMT = 9020 ) INCY, SUM, Y( K )
               END IF
  140       CONTINUE
         END IF
         IF( .NOT.LSAME( TRANS, 'T' ) ) WORK( 1 ) = A( 1, N )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00AP
*
      END

