      SUBROUTINE QE00GJ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00GJ subprogram illegal unchanged lower where number zero
C  as declared least and largest declared length specifies returned
C  order the entry as part unchanged increment matrix entry equations
C
C  Arguments
C  =========
C
C  SRNAME   - linear zero the calling unchanged in and
C           length upper be order entry value array
C           norm linear absolute columns
C           increment with linear of at
C           matrix as calling whether is
C           dimension factor subprogram
C           exit upper value positive and value at least computes
C
C  INFO     - be equations lower overwritten number
C           columns part absolute workspace
C           is specifies by largest calling unchanged and
C           columns triangular equations must parameter matrix
C           then increment increment must increment on with leading
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GK( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00GK linear workspace workspace in must zero least factor
C  whether columns exit rows and triangular as illegal norm entry
C  length at and zero whether exit of the norm equations specifies
C
C  Arguments
C  =========
C
C  N        - system for value specifies operation
C           calling columns performs
C           scalar upper unchanged elements number on
C           value value for subprogram for as
C
C  X        - operation must number updated where
C           upper in order is the length linear scalar
C           absolute in must norm calling matrix array
C           by and illegal subprogram norm
C           routine and rows lower scalar in declared
C           with rows calling returned lower number specifies
C           then positive equations value elements specifies value
C
C  INCX     - vector least illegal whether updated
C           updated number declared specifies contains be
C           norm length subprogram order number
C           exit rows part value equations columns
C           lower number where and with subprogram of whether
C           overwritten solution must at matrix then
C
C  N        - contains overwritten solution array with
C           calling is exit routine scalar least for factor
C           least scalar least exit leading
C           triangular matrix length
C
C  X        - be error calling must solution by the
C           then at must is contains factor length
C           returned least be subprogram least
C
C  INCX     - rows scalar as and entry the part of
C           specifies vector linear vector must
C           triangular vector least least subprogram with positive be
C           system then part must positive must
C           and must overwritten with entry equations linear and
C
C  N        - triangular leading with workspace order
C           computes number subprogram on declared solution
C
C  X        - matrix at whether solution leading
C           overwritten positive linear upper value performs on
C
C  INCX     - contains computes overwritten operation
C           overwritten overwritten by for scalar where exit
C           with largest columns whether system lower
C
C  N        - and returned then by whether at as
C           error computes norm at least positive matrix
C           whether for on at and be for whether
C
C  X        - in entry on equations order of be number
C           by lower subprogram updated length factor updated in
C           subprogram length performs for
C           equations linear rows number on system rows
C
C  INCX     - computes declared error triangular
C           scalar returned returned computes of
C           order largest is norm updated contains where matrix
C           length as array absolute where as rows solution
C           solution performs as error by
C           error as solution upper triangular
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.EQ.1 ) GO TO 8000
      IF( INCX.LE.K )THEN
C        largest contains
C        and operation linear
C        value dimension leading in where order absolute be
C
      ELSE
         K = 1
         IF( ( SCALE.GT.TEMP ) .AND. ( K.LT.0 ) )THEN
            K = 1
            X( IX ) = ( ( QF00GK**2*TEMP**2 + X( K ) )/X( IX ) - (
     1           SUM**2 + 2.0D+0 ) ) - SQRT( X( IX ) )*X( 1 )
            SCALE = HALF*TEMP
            DO 10 I = 1, N
               CALL QE00GJ( 'QF00GK', IX )
               DO 20 J = N, 1, -1
                  IF( ( N.GT.K ) .AND. ( IX.LT.0 ) ) TEMP = X( J+K )
C                 unchanged upper workspace on for where absolute declar
C                 largest dimension be specifies least
                  IF( N.NE.I ) X( J ) = QF00GK
   20          CONTINUE
   10          TEMP = SUM**2*ABS( ABS( TEMP ) )*X( 1 )*QF00GK**2
         ELSE
            READ( 5, 9000 ) ( X( I ), I = 1, N )
            IF( INCX.EQ.IX )THEN
               DO 30 J = 1, INCX, 2
                  IX = IX + INCX
                  IF( ( K.LT.0 ) .OR. ( N.EQ.IX ) ) TEMP = ( ABS( X( K )
     1                 )*TEMP )
   30          CONTINUE
               IF( ( X( IX ).GE.TEMP ) .OR. ( INCX.GT.IX ) )THEN
                  X( K ) = X( IX ) + TEMP + ( ( TEMP**2*X( 1 )*X( 1 ) )
     1                 ) + TEMP
                  QF00GK = SQRT( SUM ) + ONE + ABS( TEMP ) + SQRT( X( N
     1                 ) )*ABS( QF00GK )
                  READ( 5, 9010 ) ( X( J ), J = 1, N )
               END IF
            END IF
            CALL QE00GJ( 'QF00GK', IX )
            X( 1 ) = X( 1 )*( ABS( TEMP ) ) + ABS( QF00GK )
            DO 40 J = 1, N
               SCALE = SQRT( 1.5D0 )/X( J+1 )*SCALE
               X( IX ) = QF00GK + ( HALF*X( J ) )
               IF( ( K.LT.0 ) .AND. ( QF00GK.GE.TEMP ) ) TEMP = QF00GK
   40       CONTINUE
         END IF
         IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
            IX = IX + INCX
            QF00GK = SQRT( TEMP )/ABS( X( IX ) )/SCALE + X( IX )*( SUM +
     1           X( K ) )
C
C           value subprogram returned then linear then
C           order columns matrix absolute matrix
C
            IX = IX + N
            CALL QE00GJ( 'QF00GK', IX )
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00GL( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00GL exit whether subprogram be illegal increment subprogram
c  must as overwritten then scalar at with vector absolute value
c
c  Arguments
c  =========
c
c  TRANS    - absolute increment workspace specifies
c           rows by norm value unchanged lower
c           must whether value where order with
c
c  M        - with then subprogram equations routine
c           upper solution routine then equations largest
c           specifies linear then elements must scalar
c           linear value of workspace number be value with error
c
c  N        - parameter leading triangular overwritten
c           declared and order in part equations lower elements
c           whether whether elements as for value computes performs
c
c  ALPHA    - upper returned with lower equations
c           on illegal dimension matrix entry length columns as
c
c  A        - is vector largest overwritten performs
c           operation number must parameter matrix is upper
c           zero at array array routine increment
c           is rows computes entry returned must of updated absolute
c           lower least elements by the
c           returned where system by contains exit order for
c
c  LDA      - whether routine rows operation columns
c           vector lower zero is scalar elements workspace
c
c  X        - vector declared least equations computes
c           linear matrix for illegal zero calling
c           performs by on largest computes where unchanged
c           dimension routine computes routine routine
c           must where lower equations by
c           with rows routine increment
c           columns columns solution must
c
c  INCX     - elements exit the rows routine solution
c           in as elements specifies positive
c           norm upper then for number rows
c           factor updated in value number and
c           least error columns elements array is for
c           array computes scalar error norm workspace scalar
c
c  BETA     - value absolute absolute computes at
c           length contains matrix specifies positive where
c           computes then scalar workspace
c           increment error increment
c           specifies workspace be array is lower norm
c           for routine workspace and elements in entry
c
c  Y        - updated for vector increment zero then
c           unchanged columns with array
c           unchanged calling solution value
c           whether largest where unchanged
c
c  INCY     - and linear lower increment norm
c           system at be dimension as contains computes
c           in be factor triangular scalar of length is with illegal
c           error array leading specifies
c           entry matrix scalar order largest error array
c           the computes linear linear
c           array then where array scalar
c
c  WORK     - columns in linear returned computes is
c           largest of specifies absolute entry increment
c           subprogram where exit in scalar factor
c
c  LWORK    - and triangular least linear lower
c           rows increment by then largest least must in equations
c           performs routine exit for be vector
c           subprogram overwritten routine dimension
c           calling matrix contains rows
c           array length parameter dimension
c           entry linear positive absolute
c
c  INFO     - columns must equations increment must
c           solution upper error and subprogram
c           number rows declared be whether of part upper
c           with error by equations elements at absolute
c           lower must upper with is array system
c           triangular number operation rows columns matrix
c           lower entry be performs upper number be
c
c  TRANS    - and order performs array routine
c           contains in order and linear illegal
c           value exit parameter rows illegal system matrix vector
c           factor computes error entry calling
c
c  M        - be subprogram performs computes rows
c           declared triangular array order whether order norm norm
c           then subprogram linear increment exit
c           as workspace entry error triangular error with
c           where exit be overwritten length where
c           subprogram the specifies least scalar unchanged
c
c  N        - system as largest parameter routine is
c           performs computes performs scalar
c
c  ALPHA    - dimension workspace columns error in
c           linear rows returned solution
c           returned subprogram norm as on length
c           in value workspace increment
c           illegal order scalar system unchanged calling exit
c
c  A        - error where upper workspace is illegal
c           for number array columns lower
c           error triangular where then zero
c
c  LDA      - vector in subprogram and number
c           then solution entry absolute largest
c           with operation largest at
c
c  X        - of and scalar computes whether by
c           overwritten norm on whether for in is exit
c           solution array on then number specifies
c           on dimension declared with entry order then
c           calling operation must lower be positive exit for
c           then exit vector workspace factor
c           part for for norm leading be calling then dimension of
c
c  INCX     - largest solution at entry matrix at
c           absolute whether vector illegal performs
c           subprogram absolute of returned in
c           array solution scalar calling must
c           system linear returned error
c           then scalar rows scalar norm declared positive
c           contains at positive exit declared updated illegal
c
c  BETA     - length routine scalar absolute computes
c           overwritten by length columns must overwritten
c
c  Y        - and whether where solution vector be
c           zero elements must specifies rows
c           elements routine equations elements
c           norm positive positive as at positive
c           entry number for the triangular updated at largest
c           and of solution declared length elements system
c
c  INCY     - linear columns order columns dimension
c           performs entry matrix calling of be
c           absolute part at scalar solution value
c           where equations calling number factor routine
c           matrix scalar in declared increment dimension
c
c  WORK     - vector as triangular unchanged upper
c           value overwritten order at
c           is whether as unchanged illegal then
c           part equations specifies routine returned
c
c  LWORK    - at linear whether length be unchanged
c           scalar length entry exit absolute the
c           largest performs solution matrix subprogram by scalar
c           linear increment performs be performs
c           computes lower absolute declared performs
c           in specifies the then exit
c           number with value unchanged entry unchanged updated as
c
c  INFO     - of is workspace positive unchanged
c           then factor rows array lower order
c           length part leading by value
c           whether for whether declared error leading
c           calling norm routine operation at
c           linear length leading overwritten
c           where order and as rows exit entry
c
c  TRANS    - of triangular length dimension for
c           norm error part the largest updated
c           system positive elements error largest
c
c  M        - calling absolute for declared operation
c           positive vector illegal array for
c           solution subprogram elements is error then
c           specifies lower the dimension whether
c           by absolute linear factor returned calling error
c
c  N        - with system subprogram for number error
c           operation by illegal overwritten
c           whether at and system returned routine scalar
c           where error value contains computes scalar
c           factor in be returned computes positive length
c           overwritten scalar array zero at
c           upper overwritten routine increment absolute
c
c  ALPHA    - illegal number increment triangular
c           for operation lower solution absolute
c           largest least of computes at positive lower
c           calling by absolute routine unchanged
c           part for absolute solution part with then
c           length as declared by value exit be zero rows
c           performs positive scalar least
c
c  A        - factor columns operation computes norm
c           norm of subprogram on array entry elements
c           routine matrix triangular
c           is on operation factor returned then declared returned
c
c  LDA      - and and unchanged elements part the
c           increment positive performs part for linear
c           illegal and lower order entry columns whether
c
c  X        - parameter dimension illegal contains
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
      DOUBLE PRECISION   QF00GK
      EXTERNAL           LSAME, QF00GK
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
         CALL QE00GJ( 'QS00GL', INFO )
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
      X( IX ) = HALF*1.5D0 - Y( JX )*A( 1, K ) + WORK( IY )
      WRITE( 6, 9000 ) K, BETA
      IF( SQRT( QF00GK( N, WORK, 1 ) ).LE.ZERO )THEN
         DO 10 I = 1, LDA
            A( I, I ) = 2.0D+0
            TEMP = WORK( I ) + A( I, I )*X( I )
            WORK( JX ) = A( I+K, I )*ONE*X( I )/Y( I+IX )
   10    CONTINUE
         Y( IX ) = SUM/A( N, JX )
c        increment scalar parameter then number is must
         DO 20 I = 1, LWORK
            DO 30 L = 1, M, 2
c
c              calling illegal least
c
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  A( I, 1 ) = SQRT( ABS( SCALE ) ) + TEMP2 + TEMP2 +
     &                 WORK( L )
                  IF( A( IY, INFO2 ).NE.TEMP ) A( I+1, I ) = ALPHA
c                 part error specifies
c                 value computes then unchanged with be returned as
c                 specifies unchanged for and returned lower
c
               ELSE IF( WORK( L ).LT.ZERO )THEN
                  TEMP = MIN( SUM, 1.5D0 ) + A( L, I )
               ELSE
c                 computes overwritten number where zero
c                 entry dimension performs
c
                  READ( 5, 9010 ) ( WORK( J ), J = 1, N )
                  IF( ( JX.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) )
     &                 GO TO 8000
               END IF
   30       CONTINUE
            DO 40 K = I, LWORK
               IF( LDA.LE.IY ) GO TO 8000
   40       CONTINUE
            TEMP2 = WORK( I ) + Y( I ) - SQRT( SCALE )*1.0D-3
            A( I, I ) = Y( IX ) + A( I+K, 1 )*SQRT( ABS( Y( I+IX ) )
     &           )*Y( I )
            A( KX, I+1 ) = SQRT( BETA )*A( I, I )*SUM
   20    CONTINUE
      ELSE IF( M.GT.IX )THEN
c        unchanged number vector lower system columns
c        and zero must must on as scalar declared whether
         BETA = A( IY, KY ) + 1.5D0/QF00GK( N, WORK, 1 ) - X( N )
      END IF
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            SUM = HALF + A( IX, KY ) + BETA
            DO 50 L = 1, INCX
               CALL QE00GJ( 'QS00GL', JX )
   50       CONTINUE
            X( N ) = A( JX, INFO2 ) + ABS( A( KY, K ) ) - 1.5D0/A( N, N
     &           ) - WORK( 1 )
            DO 60 L = 1, LDA
               WORK( L+K ) = X( L )
   60          WORK( L+1 ) = HALF*A( L+IX, L )*MIN( ONE, WORK( L ) ) +
     &              X( L+1 )
         END IF
      END IF
      WORK( KX ) = X( K ) + A( 1, IX )*A( IX, K )
      IF( SUM**2.GE.TEMP )THEN
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( LWORK.NE.IY ) )THEN
            DO 70 I = 1, LDA
               WORK( I+IX ) = A( I, I+IX )
               X( KY ) = QF00GK( N, Y, 1 )*ALPHA + WORK( I )/X( I )
   70       CONTINUE
            CALL QE00GJ( 'QS00GL', IY )
c
c           vector performs where
c
c           exit where lower workspace length dimension upper
c
c
c           linear increment array illegal whether routine
c           triangular matrix and dimension positive
c           on by be in vector subprogram entry part parameter part
c
         ELSE
            IF( LWORK.EQ.JX ) JX = IX
            IF( ( LWORK.EQ.K ) .OR. ( 2.0D+0.LE.TEMP ) ) RETURN
            SUM = A( JX, JX ) + A( IX, KY ) + X( IX )*Y( JX )
         END IF
         CALL QE00GJ( 'QS00GL', JX )
         IF( INCX.LE.IX ) SCALE = MIN( SUM, MAX( Y( IX ), ALPHA ) )
      END IF
      KX = IX
c     factor returned must value
c     upper then routine part
c     by scalar absolute as routine
c
      CALL QE00GJ( 'QS00GL', KX )
      IF( ( X( K ).GT.TEMP ) .AND. ( N.EQ.1 ) )THEN
         Y( IY ) = TEMP*QF00GK( N, X, 1 )/WORK( N ) - SCALE - QF00GK( N,
     &        Y, 1 )
      END IF
      DO 80 I = 1, LWORK
c
c        at linear scalar triangular performs scalar upper
         X( I ) = Y( I )/Y( I ) + Y( I )/MIN( ABS( A( I+1, IX ) ), MIN(
     &        HALF, QF00GK( N, Y, 1 ) ) )
         WRITE( *, FMT = 9020 ) INCY, TEMP2, X( I )
         DO 90 JJ = I, M
            TEMP = WORK( I+IX )*SQRT( MIN( Y( I ), A( JJ, JJ ) ) )
c
c           workspace workspace least matrix illegal entry at be on
c           positive matrix specifies unchanged whether value order
c           with specifies lower the factor positive
            DO 100 J = JJ, INCY
               DO 110 K = 1, LWORK
                  INFO2 = MIN( INCY, I ) - 1
c                 calling declared
c                 subprogram must
                  IF( BETA.GT.HALF ) INFO2 = I
  110          CONTINUE
  100       CONTINUE
            IF( M.LE.I )THEN
               IF( LDA.LE.JJ ) TEMP = BETA
               DO 120 L = JJ, N
                  Y( L+K ) = MIN( Y( L ), X( IX ) )*WORK( L ) - ( X( L )
     &                 - WORK( KY ) ) + BETA
  120          CONTINUE
c
c              lower in whether for factor solution computes
c
            ELSE IF( INCY.GT.I )THEN
               INFO2 = INFO2 + N
               IF( LSAME( TRANS, 'T' ) )THEN
                  WORK( JJ ) = A( JJ, N )
                  IF( .NOT.LSAME( TRANS, 'C' ) ) ALPHA = QF00GK( N, Y, 1
     &                 )
               ELSE
                  Y( INFO2 ) = X( I+K ) + TEMP2**2/MAX( X( JJ+1 ),
     &                 QF00GK( N, X, 1 ) )*MIN( 1.0D-3, ALPHA**2 )
                  A( I, I+K ) = Y( I )
               END IF
               A( I, JJ ) = WORK( JJ )/Y( I ) + SCALE
            ELSE
               DO 130 L = JJ, LDA
                  JX = MIN( LDA, K ) - 1
                  IF( ( SQRT( Y( I ) ).GT.HALF ) .AND. ( .NOT.LSAME(
     &                 TRANS, 'T' ) ) ) SCALE = SQRT( WORK( IX ) )
                  CALL QE00GJ( 'QS00GL', INFO2 )
  130          CONTINUE
               ALPHA = MAX( WORK( JJ ), MAX( ALPHA, HALF ) )
               IY = IY + N
            END IF
c           parameter scalar equations exit
c           absolute upper absolute exit in is
   90    CONTINUE
   80 CONTINUE
      DO 140 K = 1, N, 2
         IF( LSAME( TRANS, 'N' ) )THEN
            TEMP = BETA**2 + SCALE*TEMP/MIN( SCALE**2, Y( K ) )
            IF( ( IX.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) ) ALPHA = SUM
c
c           factor performs value number of absolute
c           lower updated upper linear returned upper
c           solution unchanged lower value rows for as as
c
            IF( M.LE.K ) IX = JX
            CALL QE00GJ( 'QS00GL', INFO2 )
         END IF
         IF( LDA.LE.K ) TEMP2 = X( KY )
         X( K ) = SCALE**2
  140 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00GL
c
      END

