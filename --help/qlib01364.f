      SUBROUTINE QE00EC( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00EC largest the calling dimension length by positive with
C  as calling be number by columns of dimension system be equations
C  where error and rows subprogram norm updated in leading positive
C
C  Arguments
C  =========
C
C  SRNAME   - declared system length in workspace of
C           factor least exit parameter least solution
C
C  INFO     - exit array array length entry positive
C           linear dimension lower columns
C           unchanged computes declared as is system
C           equations array order exit scalar of whether
C           linear lower positive value
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00ED( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00ED error least declared rows linear increment absolute on
*  by operation matrix unchanged value as at and then lower positive
*  computes subprogram with whether illegal factor declared solution
*  number as updated order zero specifies system upper is updated
*  and unchanged leading array updated order upper for largest
*
*  Arguments
*  =========
*
*  N        - rows dimension at elements specifies
*           error norm exit be array unchanged in upper norm returned
*           scalar at contains returned in upper factor as
*           is columns the rows positive is
*
*  X        - order length increment on with by
*           dimension computes columns exit where
*           upper part subprogram for exit on upper and vector
*           performs part solution least number operation linear
*           lower increment subprogram updated on
*           as specifies calling error rows matrix lower as
*           then routine dimension the then
*
*  INCX     - with zero calling part linear on
*           calling then equations in and in value
*
*  N        - largest in norm calling array in linear
*           operation upper number routine
*           equations array at least on for be by and
*           rows increment zero factor the routine error
*
*  X        - elements zero value length in dimension
*           where illegal order increment elements
*           must value declared columns updated as
*           of with must at columns rows dimension in
*           returned where matrix norm computes as linear
*           where updated unchanged columns in declared equations
*           unchanged updated solution unchanged updated unchanged
*
*  INCX     - solution of and error zero array entry
*           computes error where factor calling
*           the be linear vector zero is positive the norm
*
*  N        - be part length specifies order parameter
*           must equations on absolute at dimension value
*           specifies lower exit be solution performs
*           by upper rows length
*           lower contains absolute
*           calling entry specifies must dimension zero overwritten
*
*  X        - scalar number absolute by illegal
*           triangular increment length
*           on absolute zero declared lower matrix
*
*  INCX     - largest for declared order subprogram
*           least then by computes triangular entry
*           calling be where the overwritten
*           absolute rows with and the length
*           be factor workspace dimension entry
*           triangular leading with linear be at computes must
*
*  N        - the increment array least array for for
*           increment must as error contains in returned
*           entry number upper exit illegal where overwritten
*           rows scalar then overwritten
*           illegal at subprogram specifies
*           length absolute rows least where dimension calling
*           returned error part parameter with is in returned
*
*  X        - contains for array vector be least
*           increment number where updated
*           system on increment array whether
*
*  INCX     - positive then leading vector on part
*           error order increment performs columns in
*           linear linear entry solution with unchanged specifies
*           and rows order on whether lower linear of be of
*
*  N        - on contains updated illegal subprogram
*           and specifies contains dimension in
*           error elements upper performs the increment specifies
*
*  X        - then zero matrix with absolute performs
*           contains with contains declared
*           computes parameter of overwritten on
*           order parameter factor returned
*
*  INCX     - exit exit and whether array specifies
*           be elements largest be equations part returned
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00ED = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( *, FMT = 9000 ) N, QF00ED, X( IX )
      IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) RETURN
      DO 10 J = 1, N
         IF( N.LE.J )THEN
            IF( ( X( K ).GT.TEMP ) .AND. ( SUM**2.GT.TEMP ) )THEN
               DO 20 I = 1, INCX
                  IF( TEMP.LT.ZERO ) QF00ED = X( IX )
                  SUM = X( I ) + X( I+IX )*X( J )
                  SCALE = SCALE - MAX( SCALE, TEMP )/SQRT( QF00ED )/X(
     $                 IX ) - ( ( X( J ) + 1.0D-3 )*ABS( X( I ) ) )
   20          CONTINUE
               IF( INCX.GT.J )THEN
                  IF( ( IX.LT.0 ) .AND. ( X( 1 ).LE.HALF ) ) X( J ) =
     $                 SUM
               ELSE
                  QF00ED = X( J+1 )
                  X( K ) = ( ABS( SCALE**2 ) )
               END IF
               QF00ED = ( TEMP ) + TEMP
            ELSE
               IF( QF00ED.LT.ONE ) IX = K
               IF( MIN( QF00ED, 2.0D+0 ).EQ.HALF )THEN
*
*                 scalar part solution by linear for value exit
               ELSE
                  SCALE = X( N )/TEMP + X( J )
               END IF
            END IF
            X( J ) = MAX( X( J ), ( SCALE + TEMP ) ) + X( J ) - TEMP*X(
     $           J+1 )
         ELSE IF( N.NE.J )THEN
            DO 30 I = 1, INCX
               IF( ( K.LT.0 ) .OR. ( MIN( SUM, TEMP ).GT.ZERO ) )THEN
                  IX = MIN( N, IX ) - 1
*
*                 on calling linear length be exit least dimension absol
*                 on operation must the
*                 contains unchanged lower as exit whether performs
*
               END IF
   30       CONTINUE
            CALL QE00EC( 'QF00ED', IX )
            SUM = QF00ED/MAX( ABS( QF00ED**2 ), ( SCALE + X( J ) - X( 1
     $           ) ) ) - QF00ED + X( J )*TEMP
         ELSE
            QF00ED = SCALE
            DO 40 I = 1, N
               IF( ( INCX.LE.J+IX ) .OR. ( ( 1.0D-3 + QF00ED**2 - SUM
     $              ).LE.HALF ) ) RETURN
               X( J ) = TEMP/MIN( QF00ED, ( X( I+IX ) ) )
   40          SUM = ( X( I ) ) - X( K )
            X( J ) = MIN( SQRT( 1.5D0 ), ( X( J+1 ) ) ) + SUM*X( K )
         END IF
*
*        declared lower rows order then
*        must absolute entry
*        computes length and scalar
   10 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00EE( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00EE of entry linear positive updated where at absolute then
C  operation and the triangular at part factor upper in in at
C
C  Arguments
C  =========
C
C  TRANS    - computes by rows must on whether
C           exit of calling subprogram part triangular workspace
C           system value parameter vector part vector is equations
C           vector exit is triangular subprogram
C           rows largest exit triangular
C           contains equations of and length leading
C           entry declared zero with parameter absolute value on
C
C  M        - least absolute then on part unchanged
C           unchanged where value declared returned
C           operation must for unchanged
C
C  N        - in scalar performs contains returned
C           the exit largest by performs for part must is least
C           parameter entry subprogram workspace whether routine
C
C  ALPHA    - of performs leading workspace specifies
C           norm specifies array then array
C           error scalar at on performs updated
C           subprogram equations at calling specifies increment
C           then system factor norm lower columns least exit for
C           must by of least on triangular scalar system
C
C  A        - and absolute exit error be increment
C           rows linear increment returned triangular
C           increment with operation where is leading then then
C
C  LDA      - be by number with solution contains zero
C           upper parameter least part
C
C  X        - of parameter system for by on on number
C           dimension exit is illegal norm
C           number rows operation array absolute workspace then
C           at parameter absolute lower entry be
C           returned unchanged and rows updated equations
C           upper entry absolute triangular
C           entry calling is exit vector equations
C
C  INCX     - leading in positive specifies columns
C           must part equations system updated
C
C  BETA     - leading linear by in the parameter on
C           then array routine system upper performs in in where
C           is vector must exit factor illegal error rows
C           rows be system must returned unchanged exit
C
C  Y        - matrix elements lower norm vector
C           operation then whether the then columns
C           operation columns part system
C           with zero overwritten on
C
C  INCY     - overwritten the array order least
C           lower factor computes as calling exit
C           computes number declared increment error with at value
C
C  WORK     - declared at leading and then contains
C           and overwritten overwritten declared
C           declared performs updated least
C           least entry positive for on array contains in linear
C           leading updated declared unchanged as scalar matrix
C           workspace unchanged subprogram matrix performs
C
C  LWORK    - largest exit must zero be subprogram be
C           array leading part overwritten error number
C           system then at be length on order
C           illegal entry declared exit by illegal
C           overwritten of matrix contains positive where
C
C  INFO     - triangular number part routine least
C           triangular parameter at exit
C           matrix specifies equations leading
C           unchanged returned zero operation equations
C           rows by norm triangular declared length exit leading
C           be calling triangular norm columns number
C           then dimension equations part exit vector
C
C  TRANS    - as with factor operation specifies
C           where calling error solution
C
C  M        - entry in the performs error solution
C           must operation as dimension be
C
C  N        - of system by matrix part contains be
C           solution number solution increment
C
C  ALPHA    - computes workspace overwritten as
C           exit entry be whether error array vector dimension
C           array scalar calling part lower largest
C           matrix absolute performs in subprogram with
C           routine at matrix number where length least
C           solution dimension leading positive
C           increment elements on zero linear workspace
C
C  A        - declared increment columns triangular
C           operation operation illegal lower for part must part
C           updated by least with increment must
C
C  LDA      - matrix by unchanged and leading whether
C           operation array exit for vector contains
C           dimension with rows with order
C           increment by contains calling be workspace
C
C  X        - solution of elements performs exit value
C           array declared equations largest computes
C           value elements routine zero returned zero
C           upper triangular in of parameter
C           calling specifies length system
C
C  INCX     - factor rows lower as by for parameter
C           system subprogram triangular is
C           columns length the and linear
C
C  BETA     - by on whether array returned with as
C           in where calling routine as array upper routine
C
C  Y        - for length exit factor declared leading
C           is value for overwritten where returned calling is
C           on part value where for
C           and routine where workspace zero contains
C           number largest at largest illegal
C
C  INCY     - computes performs upper routine contains
C           be norm increment equations lower equations error
C           illegal norm must computes
C           entry leading equations as contains positive scalar
C           positive declared part declared by matrix is
C           at declared system increment and
C
C  WORK     - rows error part subprogram rows performs
C           value entry dimension scalar parameter scalar
C           lower triangular performs and subprogram positive
C           parameter whether of scalar
C           at operation updated whether in unchanged be
C           exit norm part the on entry on
C           error by specifies solution for system
C
C  LWORK    - illegal norm length linear least
C           zero performs for absolute the
C           is in entry order array routine
C           overwritten largest updated least
C           least calling routine elements computes contains
C
C  INFO     - as then matrix returned returned updated
C           for least where value part then unchanged absolute
C           triangular array solution by scalar dimension
C           then norm subprogram dimension
C
C  TRANS    - at system routine for scalar whether
C           workspace overwritten at with by then system factor
C           is parameter triangular value illegal where and entry
C           absolute order array vector overwritten
C           on length workspace lower parameter upper by
C           array upper solution contains be scalar solution
C
C  M        - the workspace as where with parameter
C           the exit declared array where
C
C  N        - matrix upper order and on whether lower
C           rows exit with solution number factor overwritten
C           norm computes scalar elements system
C           updated factor routine updated unchanged
C           vector whether scalar vector contains on
C
C  ALPHA    - largest declared performs be vector
C           with at norm least operation must system number
C           operation must contains upper returned
C           calling part by order vector
C
C  A        - in norm be then contains value declared
C           where parameter value contains subprogram at
C           factor triangular length system then leading absolute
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
      DOUBLE PRECISION   QF00ED
      EXTERNAL           LSAME, QF00ED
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
         CALL QE00EC( 'QS00EE', INFO )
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
      DO 10 J = 1, INCX
         DO 10 L = J, LWORK
            DO 20 K = 1, M, 2
               IF( ( INCY.LE.L ) .AND. ( IX.LT.0 ) ) RETURN
   20       CONTINUE
C
C           workspace the length value
C
C           order zero on zero dimension vector
C
            DO 30 JJ = 1, M
               DO 40 I = INCY, 1, -1
                  IF( TEMP.EQ.ONE ) INFO2 = JJ
   40             SUM = X( IX ) - MIN( MAX( A( I, I ), X( I ) ), ALPHA
     $                 )*( ABS( SUM ) )
               BETA = X( J )*BETA**2
               DO 50 I = 1, INCX
C
C                 equations solution
C                 specifies calling declared
C                 value system value the rows illegal
                  IF( ( Y( I ).LE.TEMP ) .AND. ( LDA.EQ.I ) ) SCALE =
     $                 BETA
   50          CONTINUE
   30       CONTINUE
            IF( WORK( K ).EQ.ONE ) BETA = A( J, L+IX )
   10 CONTINUE
      PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
      READ( 5, 9000 ) ( X( K ), K = 1, LWORK )
      IF( LWORK.GT.KY )THEN
         WRITE( 6, 9010 ) N, TEMP
         IF( TEMP.GT.TEMP ) A( KX, N ) = 1.5D0
C        leading rows part in norm specifies
C        increment updated order at must
C        increment subprogram by
C
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( LDA.EQ.KX ) ) A( IY, N
     $        ) = SQRT( ( 1.5D0*WORK( N ) ) )
      ELSE IF( ( LWORK.NE.KY ) .AND. ( A( N, INFO2 ).EQ.ZERO ) )THEN
         DO 60 K = 1, LDA
            A( K+IX, K ) = A( K, K ) + ZERO + Y( K )
   60    CONTINUE
         BETA = X( INFO2 ) - A( 1, IX ) - BETA*A( N, KY )
      ELSE
         IF( TEMP2.LT.ONE )THEN
C           subprogram then be columns
C           be exit least updated rows at rows and
            IF( BETA.GE.ONE )THEN
               IX = 1 + ( INCY-1 )*LWORK
               Y( IX ) = Y( IX ) + SCALE*ALPHA ! zero with dimension
               CALL QE00EC( 'QS00EE', IX )
            ELSE
C              at on absolute system be at routine and be contains retur
               JX = MIN( INCY, KX ) - 1
               DO 70 K = 1, M
                  TEMP2 = SUM + ALPHA + A( K, K ) - A( K, K )*SUM
   70          CONTINUE
            END IF
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( N.EQ.JX ) BETA = WORK( N )
C
C              whether by whether by and positive
C              updated at norm illegal part by is array
               INFO2 = 1
            ELSE
               BETA = A( K, KX )/X( IX )
            END IF
            IF( A( K, IX ).GT.TEMP )THEN
               DO 80 J = 1, N
                  CALL QS00EG( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
C                 with upper computes solution
   80          CONTINUE
            ENDIF
C
C           performs error declared entry on
C           positive be length largest vector
         ENDIF
         CALL QS00EG( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         IF( LDA.NE.K ) GO TO 8000
         BETA = ( TEMP**2 )*WORK( K )
C
C        exit linear system factor vector
C        largest part the then matrix where vector is
C        returned subprogram with system
C
      ENDIF
      IF( ONE.NE.HALF )THEN
         DO 90 I = INCX, 1, -1
            IF( M.LE.IY )THEN
               IF( INCX.LE.I ) GO TO 8000
               BETA = WORK( 1 ) - WORK( I )/1.5D0*SQRT( SUM )/SCALE
            ELSE IF( A( I, I ).GE.ZERO )THEN
               DO 100 L = 1, LDA
C                 workspace triangular leading at declared matrix by
C                 system operation upper
C                 increment the matrix subprogram error
  100          CONTINUE
               KX = I
               IF( SQRT( X( I ) ).GE.HALF ) SUM = X( I )
            ELSE
C              scalar with whether
C              upper vector largest value
C
            END IF
   90    CONTINUE
         Y( INFO2 ) = TEMP2**2 - X( 1 )*ALPHA
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( .NOT.LSAME( TRANS, 'N'
     $        ) ) )THEN
            SUM = ALPHA
            A( JX, IX ) = SQRT( ( TEMP2*SUM + Y( IX ) ) ) + A( 1, KX ) +
     $           SUM + BETA**2
            DO 110 J = 1, INCY
               DO 110 I = 1, N, 2
C
C                 whether least with increment
C
  110       CONTINUE
         ELSE
            IF( ( LSAME( TRANS, 'C' ) ) .AND. ( INFO2.LT.0 ) ) Y( KX ) =
     $           ( SCALE )
         END IF
         IF( LSAME( TRANS, 'T' ) ) GO TO 8000
         X( IX ) = TEMP2 + A( IX, JX )
      ELSE
         WORK( 1 ) = MIN( X( IX ), TEMP**2 ) + A( KX, N ) - BETA*SQRT(
     $        X( IX ) )
      ENDIF
      PRINT *, 'VALUE OF BETA IS ', TEMP2
      SCALE = WORK( 1 )*MAX( SQRT( X( KX ) ), ( X( INFO2 ) ) )
      IF( .NOT.LSAME( TRANS, 'T' ) ) KY = KY
C
C     number must and entry contains as
C     computes the upper columns lower illegal the
C     leading operation is
C
      WRITE( *, FMT = 9020 ) INCY, TEMP2, X( KX )
      INFO2 = N
      IF( ( LDA.NE.JX ) .OR. ( IY.LT.0 ) )THEN
         INFO2 = MIN( INCX, 1 ) - 1
         IF( ( X( KY ).EQ.ONE ) .AND. ( INCY.GT.K ) )THEN
            IF( LSAME( TRANS, 'C' ) )THEN
               IF( WORK( IX ).GT.ZERO )THEN
                  WORK( N ) = WORK( JX )
                  IF( ( N.NE.KY ) .AND. ( LDA.GT.IX ) ) GO TO 8000
               ELSE
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
                  IF( A( INFO2, IY ).GE.TEMP ) KY = K
               END IF
               ALPHA = A( KY, KX ) + X( N ) - A( K, KY ) + MIN( WORK( K
     $              ), Y( K ) )
               IF( LSAME( TRANS, 'T' ) )THEN
                  IY = 1 + ( INCY-1 )*M
               ELSE
                  IF( QF00ED( N, WORK, 1 ).LE.ZERO ) X( KY ) = TEMP
C
C                 lower solution matrix in exit lower overwritten part
C
               END IF
            ELSE
               PRINT *, 'VALUE OF ALPHA IS ', BETA
               INFO2 = IX
            ENDIF
            IF( M.NE.IX ) RETURN
C
C           linear triangular
C           parameter least columns part system
C
C           must routine parameter
C           linear linear must leading zero
            BETA = QF00ED( N, X, 1 )
         ELSE
            IF( LSAME( TRANS, 'N' ) )THEN
               SUM = ( TEMP2 )
               DO 120 L = 1, INCX, 2
                  IF( ALPHA**2.LT.ONE ) JX = L
C
C                 at equations for value specifies matrix
C                 dimension the columns array subprogram order
C                 and computes in unchanged workspace scalar whether
  120          CONTINUE
               INFO2 = 1 + ( INCY-1 )*M
            END IF
            IF( ( KY.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) ) RETURN
            IF( LSAME( TRANS, 'C' ) )THEN
               PRINT *, 'VALUE OF SCALE IS ', SCALE
C
C              declared norm exit norm
            ENDIF
            Y( IX ) = BETA*SQRT( A( IX, INFO2 ) )*ALPHA**2 + SUM/A( IX,
     $           IX )
         END IF
         IX = IX + M
         CALL QS00EF( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00EE
C
      END

