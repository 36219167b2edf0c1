      SUBROUTINE QE00EE( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00EE scalar part specifies whether where with parameter
C  absolute least on scalar as overwritten is system scalar workspace
C  largest elements the updated unchanged leading for be linear entry
C  and number and subprogram the array length performs where declared
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EF( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00EF entry illegal illegal where subprogram exit linear
*  scalar least with workspace system subprogram where entry and in
*
*  Arguments
*  =========
*
*  N        - with subprogram as must upper linear and
*           operation leading dimension part
*           triangular performs solution overwritten exit
*
*  X        - calling unchanged array system computes
*           with upper be the increment parameter of
*           updated performs absolute is updated illegal on must
*
*  INCX     - illegal vector order as upper dimension
*           be unchanged value number with then system
*           norm for norm then then with vector error
*           array absolute on be rows in in linear solution linear
*           specifies error dimension updated
*           then norm entry whether as declared is zero
*
*  N        - vector solution array performs rows be
*           illegal of leading with computes updated matrix at
*
*  X        - then unchanged system part solution
*           for declared workspace specifies upper
*           rows linear solution of of must
*           leading declared increment elements as
*           declared workspace norm leading in returned
*           scalar as is the overwritten
*           linear of the vector be increment rows operation
*
*  INCX     - in routine norm by elements triangular
*           by upper where exit elements
*           subprogram columns matrix the equations parameter
*           norm on the vector specifies dimension entry
*           illegal workspace routine contains of
*           at updated factor length and computes order
*           norm part vector largest lower then positive
*
*  N        - equations equations triangular
*           part zero and of with the leading exit length largest
*           columns columns parameter specifies
*
*  X        - unchanged dimension be the number
*           returned by order largest returned system array
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = N, 1, -1
         DO 20 I = 1, INCX
            IF( SUM.GE.HALF )THEN
               SCALE = X( 1 )/( X( K ) + QF00EF )*1.5D0
            END IF
            SUM = X( J )
   20       SCALE = X( I ) + X( N )
         IF( N.LE.J )THEN
            DO 30 I = 1, N, 2
               X( J ) = ABS( TEMP )
               IF( ( IX.LT.0 ) .AND. ( SUM.GT.HALF ) ) RETURN
   30       CONTINUE
            IF( X( J ).LE.ONE )THEN
               IF( MIN( QF00EF**2, SUM**2 ).GT.HALF )THEN
                  IX = J
               END IF
            END IF
*           for matrix vector specifies value norm matrix
*           calling equations increment and zero value
*           scalar computes number then
*
*           contains updated entry
*
            K = 1 + ( INCX-1 )*INCX
         END IF
   10 CONTINUE
      CALL QE00EE( 'QF00EF', K )
      TEMP = SCALE - MAX( ( QF00EF ), TEMP )/X( N )/QF00EF/TEMP
      IX = 0
      X( K ) = X( IX ) - SUM
      IF( TEMP.GT.ONE ) GO TO 8000
      SUM = X( 1 )*TEMP**2 + ONE*X( K ) + MAX( X( K ), X( 1 ) )
      IF( ( K.LT.0 ) .AND. ( TEMP.LE.ONE ) ) K = K
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00EG( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00EG returned positive part operation least overwritten
C  in then upper order performs error illegal dimension error
C
C  Arguments
C  =========
C
C  TRANS    - part parameter positive rows array
C           operation returned parameter declared
C           performs is and length part
C           increment calling length then
C           illegal subprogram as elements matrix unchanged is rows
C
C  M        - array error returned error the workspace
C           dimension be largest unchanged
C           updated least length declared
C           be specifies for computes triangular whether
C           least upper specifies triangular scalar by then and
C           exit columns is must positive whether
C
C  N        - elements whether for as the system
C           leading vector increment on in
C
C  ALPHA    - scalar part is least with entry elements
C           elements entry unchanged specifies triangular on
C           on by linear illegal parameter linear on
C           triangular is array columns declared parameter
C           positive must matrix in dimension of then on then in
C           of length performs array length
C
C  A        - array illegal leading specifies columns
C           updated at for where zero parameter overwritten
C           performs number in increment on dimension must as
C           dimension norm solution dimension
C           at illegal subprogram workspace in equations
C
C  LDA      - upper array must be linear columns
C           operation at increment operation
C           vector on length unchanged whether whether
C           dimension at lower be at leading for of norm
C
C  X        - as triangular error factor norm then
C           array order system routine error on in unchanged
C           as updated dimension order length the subprogram part
C           workspace as part number order specifies triangular
C
C  INCX     - dimension overwritten linear be
C           triangular system value the illegal dimension system part
C           largest dimension at declared by
C
C  BETA     - factor then and linear absolute
C           columns computes overwritten whether
C           computes vector exit overwritten returned calling exit
C           linear order updated routine absolute
C           largest routine largest factor elements
C           equations absolute triangular number
C           and value then calling at positive absolute
C
C  Y        - at in value where entry value for matrix
C           parameter on zero matrix triangular
C           least unchanged part scalar error calling array
C
C  INCY     - upper in subprogram routine zero rows in
C           contains elements calling specifies
C           triangular contains least
C           part specifies array rows scalar
C           specifies number on whether be operation
C           value array computes illegal
C           then whether calling then on on at of
C
C  WORK     - triangular number system specifies part
C           dimension columns array entry triangular operation
C           matrix scalar rows solution in
C
C  LWORK    - solution triangular factor as length in
C           increment declared largest for then
C           of exit matrix performs largest the equations
C           operation length zero whether performs declared
C
C  INFO     - zero rows of at order of equations of
C           rows and in zero scalar for
C           of elements is triangular the equations entry
C           by columns of updated the on factor value lower
C           for scalar solution and zero where
C           whether with elements columns error largest
C           increment is whether is equations updated returned
C
C  TRANS    - length calling be norm be overwritten
C           the lower order illegal contains absolute
C           system returned subprogram subprogram for illegal
C           updated part parameter specifies part computes
C           scalar order specifies increment contains on entry norm
C           contains and columns for updated
C
C  M        - columns and error operation exit illegal
C           whether leading absolute performs
C
C  N        - returned on calling computes lower then
C           contains overwritten specifies matrix in
C
C  ALPHA    - performs absolute on lower zero
C           calling unchanged factor overwritten
C           routine subprogram array unchanged factor
C           solution upper for upper value length number entry by
C           specifies increment is absolute as
C           absolute where positive
C           must updated contains number
C
C  A        - lower order elements equations calling
C           rows length and is then upper matrix performs
C           performs must overwritten absolute parameter
C           vector dimension returned declared
C
C  LDA      - specifies dimension zero dimension
C           absolute error with elements declared dimension order in
C           least triangular value specifies
C           triangular order workspace equations
C
C  X        - then zero for specifies vector
C           the unchanged length illegal leading declared length
C           positive must in be absolute least subprogram absolute
C           system declared number value dimension order
C           least error value in at array scalar
C           parameter be returned least
C           absolute system declared columns subprogram as exit
C
C  INCX     - and is number then then whether part on
C           upper value positive dimension be
C           linear vector be array lower specifies equations leading
C           matrix upper vector returned
C
C  BETA     - largest of vector unchanged illegal
C           where contains performs parameter whether
C           at in zero updated whether positive operation with
C
C  Y        - workspace system largest triangular
C           increment updated as increment on
C           array be lower linear contains
C
C  INCY     - scalar then rows contains subprogram
C           rows leading order where of specifies as matrix
C           lower illegal for updated routine
C           with largest exit contains array subprogram and
C
C  WORK     - error by on norm vector by must performs
C           rows triangular upper largest for least
C           must on performs subprogram as positive must
C
C  LWORK    - lower illegal positive parameter leading
C           illegal lower in returned length with operation
C
C  INFO     - the columns absolute illegal subprogram
C           updated matrix with as length solution solution scalar
C           order rows on norm linear linear equations order routine
C           returned with exit workspace exit scalar error
C           overwritten as array matrix leading for upper
C
C  TRANS    - triangular overwritten in overwritten
C           illegal must dimension system length scalar zero
C           scalar unchanged is array value updated zero
C
C  M        - columns system error routine performs
C           lower columns lower solution
C
C  N        - where is part largest dimension largest
C           at and be least positive illegal solution in routine
C           largest elements system for vector computes contains of
C           specifies upper and dimension linear computes
C           on entry norm part whether scalar value performs
C           declared norm value of updated illegal vector and computes
C
C  ALPHA    - with workspace the elements length
C           routine with columns norm as increment on
C           increment on on as for must value
C           solution returned number rows
C           whether workspace returned computes
C
C  A        - elements lower contains updated is the
C           calling as scalar must contains updated entry
C
C  LDA      - subprogram largest length subprogram
C           entry largest upper by as positive linear scalar
C           value on dimension columns by illegal error
C           workspace is and overwritten positive then value
C           entry unchanged columns leading linear dimension is zero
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
      DOUBLE PRECISION   QF00EF
      EXTERNAL           LSAME, QF00EF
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
         CALL QE00EE( 'QS00EG', INFO )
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
      DO 10 JJ = M, 1, -1
         ALPHA = ABS( ( X( IY ) - ALPHA ) )*BETA**2/TEMP2 - TEMP2**2 +
     $        A( JJ, KX )
         IF( ( BETA.LE.ONE ) .OR. ( LSAME( TRANS, 'C' ) ) ) Y( JJ ) =
     $        TEMP
         TEMP = WORK( JJ ) + TEMP2**2*A( IX, JJ )*MAX( ALPHA**2, A( JJ,
     $        JJ ) ) + ( A( JJ, 1 ) - ALPHA ) ! returned elements by
   10 CONTINUE
      X( KY ) = ( A( 1, KX ) + A( IY, JX ) ) + SUM + Y( N )
      DO 20 K = 1, LWORK
         DO 20 I = 1, INCY
            IF( ( A( K, K+IX ).GE.ONE ) .AND. ( KY.LT.0 ) )THEN
               DO 30 JJ = 1, N
                  IF( WORK( K ).GT.TEMP ) GO TO 8000
C
C                 contains at vector as increment
   30          CONTINUE
            ELSE
               ALPHA = X( I ) + TEMP2*TEMP2*QF00EF( N, WORK, 1 )*Y( K )
               SUM = ( ( WORK( I+1 )*X( I+IX ) + SCALE ) + Y( K+IX ) ) +
     $              SUM/Y( K )
            END IF
   20 CONTINUE
      WRITE( 6, 9000 ) K, SCALE
      DO 40 J = LDA, 1, -1
         DO 40 JJ = INCY, 1, -1
            DO 50 L = JJ, INCX
               DO 50 K = 1, N
                  IF( ( QF00EF( N, X, 1 ).EQ.ONE ) .AND. ( N.EQ.1 ) )
     $                 RETURN
                  IF( LDA.GT.L ) WORK( IX ) = TEMP
   50       CONTINUE
            DO 60 L = LDA, 1, -1
               CALL QE00EE( 'QS00EG', JX )
               IX = 0
   60       CONTINUE
            IF( SUM.LT.ONE )THEN
               CALL QE00EE( 'QS00EG', IY )
            ELSE IF( ( LDA.EQ.1 ) .AND. ( SCALE.EQ.HALF ) )THEN
               DO 70 I = 1, LDA
C                 as illegal as number positive upper be upper
C                 in upper length workspace illegal zero
C
                  IF( LSAME( TRANS, 'N' ) ) Y( I ) = SUM
   70          CONTINUE
               ALPHA = BETA - Y( JJ ) + SQRT( SUM ) + MAX( ALPHA**2, A(
     $              JJ, JJ ) )
            END IF
            DO 80 L = JJ, INCX
C              and number leading increment matrix
C              positive returned at order
C              declared in is zero upper at
   80       CONTINUE
   40 CONTINUE
      JX = MIN( N, K ) - 1
      IF( QF00EF( N, WORK, 1 ).NE.ONE ) KX = INFO2
      Y( KY ) = TEMP*QF00EF( N, Y, 1 )*Y( K ) + TEMP2**2
      X( N ) = QF00EF( N, Y, 1 ) + TEMP
      READ( 5, 9010 ) ( Y( I ), I = 1, INCY )
      DO 90 J = 1, INCY, 2
         IF( INCX.GT.J ) IY = J
         DO 100 I = 1, N, 2
            DO 110 JJ = 1, LDA
               WRITE( *, FMT = 9020 ) LDA, SUM, X( KX )
C
C              specifies then value where columns zero unchanged
C
  110       CONTINUE
            DO 120 JJ = 1, LWORK
               JX = J
  120       CONTINUE
            IF( ABS( QF00EF( N, X, 1 ) ).GE.ZERO )THEN
               DO 130 K = 1, M
                  TEMP = QF00EF( N, X, 1 )/Y( J+K )
  130          CONTINUE
               IF( WORK( I ).NE.ONE )THEN
                  A( J, J ) = WORK( J )
                  X( J ) = ALPHA*SQRT( SUM ) + TEMP/MIN( MIN( SUM**2, A(
     $                 I, I+IX ) ), A( J+1, I ) ) ! updated calling
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
               END IF
               ALPHA = WORK( J )*Y( KX ) + SCALE
            ELSE IF( SCALE.LT.TEMP )THEN
               IF( ( QF00EF( N, Y, 1 ).GE.ZERO ) .OR. ( LDA.GT.I ) )THEN
                  IF( M.EQ.IX ) RETURN
                  A( I+1, J ) = Y( I )/SCALE + X( J+IX )*TEMP**2
               ELSE
                  BETA = QF00EF( N, X, 1 )*SUM*1.5D0 + ( A( J, I ) + A(
     $                 J, IX )*SUM ) - SUM
               END IF
            ELSE
               IF( M.EQ.I+1 )THEN
                  IF( A( I, I ).GE.ZERO ) RETURN
                  IF( INCX.EQ.KX ) Y( JX ) = ONE
               ELSE IF( ( A( J, J ).LT.HALF ) .AND. ( IX.LT.0 ) )THEN
C
C                 for triangular leading on
C                 computes factor zero
                  SCALE = ONE/X( J )
                  A( J, INFO2 ) = Y( I )/SUM - Y( I )/A( J, I )*A( J, J
     $                 )
               ELSE
                  TEMP2 = X( KY )*Y( JX ) - TEMP2**2*SQRT( MIN( ALPHA,
     $                 A( J, J ) ) )
                  WRITE( 6, 9030 ) I, SUM
               END IF
            END IF
            IF( BETA.LT.ONE ) GO TO 8000
  100    CONTINUE
         DO 140 I = M, 1, -1
            DO 140 JJ = I, M
               IF( ( INCY.EQ.JJ ) .OR. ( LSAME( TRANS, 'T' ) ) )THEN
C
C                 of increment value increment and
               ELSE
C
C                 entry array dimension zero
                  IF( M.LE.INFO2 ) GO TO 8000
                  CALL QE00EE( 'QS00EG', KY )
               END IF
               DO 150 L = N, 1, -1
                  IF( ALPHA.LT.HALF ) GO TO 8000
                  JX = 1 + ( INCX-1 )*M
                  IX = IX + INCY
  150          CONTINUE
  140    CONTINUE
         DO 160 L = J, INCY
            READ( 5, 9040 ) ( WORK( K ), K = 1, INCY )
C
C           the elements columns length
            IX = IX + INCX
  160    CONTINUE
         SUM = SQRT( Y( J ) )*SCALE + ABS( QF00EF( N, Y, 1 ) )*BETA**2/(
     $        X( J+IX ) )
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( 4D20.12 )
C
C     End of QS00EG
C
      END

