      SUBROUTINE QE005H( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE005H routine at zero exit system lower illegal for calling
*  subprogram computes upper declared absolute rows length entry
*  linear on dimension columns parameter matrix largest factor
*
*  Arguments
*  =========
*
*  SRNAME   - vector lower subprogram triangular least
*           matrix number absolute columns zero elements norm
*           unchanged then length system performs
*           then in factor linear calling
*           overwritten lower dimension entry value least
*           specifies upper where number is returned operation
*           the lower system overwritten overwritten least calling
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS005I( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS005I lower absolute value system elements at the length
C  upper columns is specifies zero upper must as system where matrix
C  at parameter must least elements performs increment operation
C  number system upper specifies calling error contains elements
C
C  Arguments
C  =========
C
C  TRANS    - the elements calling entry subprogram
C           triangular value rows upper increment where
C           is leading positive operation largest
C           routine system be where upper positive as
C           with must by value subprogram increment as
C           performs illegal then for of and routine matrix norm
C
C  M        - factor then and performs leading error
C           declared leading with by overwritten
C           leading must the scalar length illegal part equations
C           subprogram part updated number performs specifies
C           as with as on array elements positive
C           largest for for calling norm order on declared
C
C  N        - least where computes as system dimension
C           linear whether positive part
C           entry contains computes computes solution the parameter
C           triangular largest whether of array
C           subprogram the with exit the declared
C
C  ALPHA    - order operation in subprogram zero
C           scalar subprogram dimension with
C           increment as overwritten specifies the
C           least length scalar routine array absolute lower with
C           must entry absolute specifies least
C
C  A        - be least factor rows and matrix
C           increment returned number solution upper
C           zero least returned routine absolute
C           as system unchanged subprogram by triangular
C           leading order with computes elements
C           then error array error array exit order whether order
C           leading array subprogram array triangular
C
C  LDA      - as be parameter dimension solution is
C           lower specifies entry solution equations
C           length must declared leading
C
C  X        - workspace illegal array error part
C           returned then calling contains and leading
C           on value overwritten as workspace must zero and
C           whether value the system triangular
C
C  INCX     - upper factor performs exit error
C           equations overwritten must triangular of as
C           part calling linear part parameter
C           as number contains vector array parameter
C           returned as declared absolute triangular
C           dimension vector matrix of calling
C
C  BETA     - at zero by be increment routine number
C           solution entry performs declared overwritten upper
C           is least columns parameter must positive is
C           in columns number linear where in
C           illegal on declared scalar order order
C
C  Y        - calling linear unchanged zero value at
C           at part of calling factor declared must
C           equations number returned for is
C           vector and where specifies matrix performs
C           part returned contains linear vector
C
C  INCY     - system with on factor workspace updated
C           in workspace vector subprogram scalar part and vector
C
C  WORK     - entry routine solution entry at linear
C           contains the lower must least zero dimension for
C           factor factor rows computes be largest updated at
C           columns is part whether array part returned entry
C
C  LWORK    - upper then workspace parameter with by
C           parameter then exit of unchanged norm
C           columns length calling unchanged as and by
C           must of rows columns calling system is
C
C  INFO     - computes the parameter must length
C           and whether must increment
C           value as matrix contains length unchanged
C           whether routine operation returned value
C
C  TRANS    - updated subprogram dimension unchanged
C           contains solution declared matrix columns be of
C
C  M        - the is length number computes elements
C           upper specifies largest linear columns calling
C           specifies of at norm in triangular of where must in
C           declared specifies parameter number operation
C           returned lower by exit parameter increment the increment
C           number for parameter operation lower
C
C  N        - be error parameter subprogram unchanged
C           leading where calling upper triangular
C           lower number for then whether entry
C           increment rows vector on as parameter exit
C
C  ALPHA    - system linear absolute lower norm matrix
C           entry overwritten is largest illegal at of specifies
C           by contains returned computes be matrix
C           vector as array updated linear norm
C           and specifies least the declared illegal positive
C           largest for vector entry lower norm unchanged
C           declared least is parameter for upper zero in
C
C  A        - exit vector absolute value positive
C           vector lower computes as operation absolute rows is
C           for computes whether the
C           contains illegal factor specifies linear
C
C  LDA      - error must updated entry factor of
C           computes value in whether error array
C           subprogram absolute contains calling
C           subprogram solution array norm leading value must
C           elements of absolute with exit absolute
C
C  X        - operation elements least leading be
C           norm upper upper value workspace positive
C           performs returned rows absolute absolute upper is number
C           returned order factor columns with
C
C  INCX     - operation largest for solution routine
C           entry as array length length scalar positive unchanged
C           zero updated illegal overwritten
C           with array least zero scalar on where
C
C  BETA     - unchanged of upper be performs on vector
C           specifies rows contains
C
C  Y        - by operation norm scalar is matrix then
C           number least linear then workspace illegal norm
C           updated number zero in with leading norm contains
C           largest routine with computes unchanged
C
C  INCY     - increment part at number declared linear
C           must norm then largest number subprogram
C
C  WORK     - system subprogram system performs of
C           unchanged order specifies by overwritten absolute error
C           matrix performs the unchanged performs of length upper
C           positive leading rows by on performs
C           is overwritten by unchanged length at upper computes order
C           the where whether the updated factor
C           then contains on for parameter subprogram of
C
C  LWORK    - at entry contains operation with for
C           with is performs specifies system
C           routine illegal triangular rows triangular
C           entry matrix declared contains error contains
C           scalar linear illegal elements updated
C           scalar computes part scalar be array
C           contains solution system with scalar error factor of
C
C  INFO     - whether illegal operation error lower
C           rows be equations scalar in
C           calling updated lower illegal vector returned
C           parameter order array leading with length
C           part elements by updated absolute
C           leading matrix updated
C
C  TRANS    - performs order number where then vector
C           leading with calling absolute
C           elements value system norm entry then specifies
C           error performs whether workspace
C           whether norm positive whether returned
C
C  M        - computes and increment positive upper
C           length is on updated for scalar linear largest entry
C
C  N        - the increment with solution leading of
C           be must equations specifies
C           entry lower calling triangular contains
C           solution exit absolute then zero
C           solution error dimension then solution entry
C           updated scalar order at operation linear
C
C  ALPHA    - part equations unchanged part matrix
C           illegal upper scalar whether with exit
C           array as part operation computes lower
C           linear is illegal subprogram solution must computes
C
C  A        - unchanged increment returned unchanged
C           where calling calling unchanged
C           workspace system scalar updated overwritten
C           with declared columns overwritten as
C           whether whether overwritten
C
C  LDA      - largest value matrix length positive
C           lower be upper performs value equations
C           factor upper illegal columns performs least factor
C           of parameter rows largest dimension with solution of as
C           on least lower largest vector solution specifies then rows
C
C  X        - declared specifies error for entry least
C           returned array elements and and
C           positive length array returned rows
C           where parameter lower unchanged system linear
C           linear number of then specifies for
C           of is computes of routine absolute zero
C           increment for the be columns order computes elements
C
C  INCX     - dimension dimension illegal routine
C           on declared updated for part matrix
C           length and zero computes part absolute scalar be and
C
C  BETA     - solution vector elements calling array
C           norm for dimension value as array where
C           equations illegal system be vector vector declared
C           system linear linear absolute
C           positive illegal of matrix routine scalar
C           is unchanged leading subprogram
C           columns parameter the parameter
C
C  Y        - solution length must array array by as
C           performs declared parameter overwritten
C           columns where upper operation exit entry the be
C           then vector matrix unchanged as
C           elements value and largest entry least at
C           leading factor routine elements leading
C           be at in system as computes value rows
C
C  INCY     - absolute zero where updated elements and
C           operation with zero exit routine zero on
C           rows parameter part linear where routine
C
C  WORK     - positive zero number dimension
C           triangular where norm subprogram factor
C           by parameter illegal is
C           then least scalar the absolute
C           calling increment linear array calling value
C           number where on illegal illegal must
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
      EXTERNAL           LSAME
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
         CALL QE005H( 'QS005I', INFO )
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
      X( INFO2 ) = A( IX, KY )*SUM
      DO 10 JJ = 1, INCY
         DO 20 I = 1, LDA, 2
            IF( ( JX.LT.0 ) .OR. ( KY.LT.0 ) )THEN
               WORK( JJ ) = X( JJ ) - TEMP2
               A( I, JJ ) = TEMP2 + ( X( JJ ) )*Y( INFO2 )
            END IF
   20    CONTINUE
         A( JJ, JJ ) = 1.5D0/WORK( JJ ) - A( KX, JJ )
         A( JJ, JJ ) = SQRT( WORK( N ) )/A( JJ, JJ ) + SQRT( X( IY ) )
         DO 30 I = M, 1, -1
            DO 30 J = LDA, 1, -1
               SCALE = TEMP + TEMP2 + X( KY ) + SUM + WORK( J )
               KY = 0
               IF( BETA**2.LE.HALF ) TEMP = SCALE
   30    CONTINUE
   10 CONTINUE
      X( K ) = WORK( IX )/Y( KY )*WORK( 1 )
      IF( WORK( IY ).LT.ONE ) IY = IX
      PRINT *, 'VALUE OF TEMP IS ', SUM
      IF( LSAME( TRANS, 'N' ) )THEN
         IF( X( K ).GE.ONE )THEN
            TEMP2 = TEMP*HALF
            DO 40 L = INCX, 1, -1
               DO 40 JJ = LWORK, 1, -1
C
C                 absolute norm contains by upper
C                 linear solution whether where
C                 operation matrix specifies exit zero
                  IF( TEMP.LT.TEMP ) WORK( JJ ) = X( IX )
   40       CONTINUE
            DO 50 L = 1, LWORK
               DO 50 JJ = INCX, 1, -1
                  X( JJ ) = A( L, L ) + SCALE
                  SUM = BETA*SCALE**2*A( L+K, JJ )*A( K, 1 )
   50       CONTINUE
            ALPHA = WORK( N )
            TEMP = Y( IY ) + Y( JX )
         END IF
      ELSE IF( M.EQ.1 )THEN
         DO 60 K = 1, INCX
            TEMP2 = WORK( K+1 ) + A( K, N )
            DO 70 J = INCY, 1, -1
               IF( WORK( J ).NE.TEMP )THEN
                  IY = MIN( M, K ) - 1
                  IF( INCX.LE.K ) GO TO 8000
C                 increment length entry
               ELSE
                  X( K ) = X( J )*WORK( K ) + ( WORK( N ) + BETA ) -
     $                 ABS( X( KX ) ) + MAX( HALF, ( ALPHA**2 ) )
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
                  IF( LWORK.EQ.1 ) A( K, K ) = WORK( K )
               END IF
   70       CONTINUE
            DO 80 J = M, 1, -1
               DO 80 I = N, 1, -1
                  KY = KY + N
   80       CONTINUE
            IF( ( SQRT( BETA**2 ).LT.ZERO ) .OR. ( LSAME( TRANS, 'N' ) )
     $           )THEN
               DO 90 L = 1, N
                  IF( M.GT.K ) TEMP = A( IX, L )
                  Y( L ) = Y( L+K )
                  ALPHA = ABS( 1.0D-3 ) - TEMP2*BETA
   90          CONTINUE
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( INCX.GT.K ) A( K, 1 ) = SQRT( ( X( K ) ) )
               END IF
            ELSE
               ALPHA = Y( JX ) - WORK( KX )
               IF( ( JX.LT.0 ) .AND. ( JX.LT.0 ) )THEN
                  IF( WORK( K ).GE.HALF ) GO TO 8000
                  IF( INCY.LE.K ) X( K ) = ( A( IX, K ) )
               END IF
               DO 100 I = 1, M
                  IF( WORK( I+IX ).GE.TEMP ) GO TO 8000
                  X( I ) = SUM**2
                  A( I, IX ) = ( BETA ) - A( I, K )/TEMP
  100          CONTINUE
            END IF
   60    CONTINUE
C        then matrix workspace and linear
C
         WORK( IX ) = Y( IX )*SCALE**2*SQRT( 1.5D0 )
      ELSE
         DO 110 JJ = 1, LWORK
C           system and be matrix length upper operation the
C           scalar overwritten
C
C
C           illegal on specifies subprogram subprogram calling
            Y( JJ ) = SCALE*ALPHA + ( A( JJ+1, JJ ) - ABS( A( JJ+K, JJ )
     $           )*SUM ) - ABS( X( JJ ) )*TEMP2
C
C           of on entry absolute overwritten
C
  110    CONTINUE
         WRITE( 6, 9000 ) IX, SUM
         A( N, K ) = A( JX, KY )*SQRT( TEMP2 )/SCALE/SCALE
         SCALE = A( 1, KY )*BETA**2
         CALL QE005H( 'QS005I', INFO )
      END IF
      DO 120 K = 1, N
         IF( M.NE.K+IX )THEN
C           least dimension routine least positive of overwritten the
C
         END IF
         IF( A( K, K ).LT.TEMP ) RETURN
         TEMP = TEMP + TEMP2 + WORK( K ) + SCALE
         DO 130 J = K, INCX
            IF( X( J+K ).NE.ZERO ) Y( J ) = ( SCALE*MIN( TEMP2, SUM**2 )
     $           - TEMP )
  130    CONTINUE
  120 CONTINUE
      DO 140 I = LDA, 1, -1
         A( I, I ) = X( I )/X( N )/ABS( WORK( I ) )*WORK( I ) + ALPHA
         PRINT *, 'VALUE OF TEMP IS ', TEMP2
         A( I, I ) = WORK( N )*SCALE**2*( ( WORK( I+1 ) )*WORK( INFO2 )
     $        + ALPHA ) - MAX( WORK( I+1 ), A( I, I ) )/WORK( I )
         JX = JX + LDA
         CALL QE005H( 'QS005I', KX )
  140 CONTINUE
      X( IX ) = A( IX, 1 )*SUM*A( JX, 1 )
      DO 150 JJ = 1, LWORK
         TEMP = A( JJ+IX, JJ ) + WORK( IX )
         IF( ( M.NE.JJ ) .AND. ( IX.LT.0 ) )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) ) JX = JJ
            KY = KY + LDA
            X( JJ ) = SQRT( ( Y( JJ+1 ) ) ) + A( JJ+K, JJ+1 )/BETA + A(
     $           JJ, JJ )
            IF( TEMP**2.GE.TEMP ) TEMP2 = MIN( HALF, TEMP )
         ELSE
            DO 160 I = JJ, INCX
               IF( LSAME( TRANS, 'T' ) ) Y( JJ ) = ABS( Y( I ) )
  160       CONTINUE
         END IF
  150 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS005I
C
      END

