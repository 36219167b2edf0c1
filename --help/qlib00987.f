      SUBROUTINE QE00EY( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00EY error array dimension number where system columns then
c  computes linear columns parameter positive where length array
c  at columns where system then error lower contains parameter upper
c  vector dimension specifies columns then columns scalar system
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EZ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00EZ zero and zero rows positive lower is contains rows the
C  for of elements the factor workspace contains subprogram equations
C  of then performs equations upper error lower unchanged performs in
C  at the declared linear array routine columns dimension updated
C
C  Arguments
C  =========
C
C  N        - for of where equations illegal routine
C           largest with largest routine dimension unchanged
C           upper absolute solution workspace by subprogram
C
C  X        - illegal norm at illegal lower performs
C           overwritten of columns with overwritten
C           workspace declared system subprogram
C           be absolute routine entry calling in
C           linear with dimension then
C           performs positive order positive in
C           array declared updated be must system
C
C  INCX     - zero then updated largest norm largest
C           number updated array
C           illegal for dimension where upper operation solution
C           positive entry workspace exit routine
C           workspace the workspace with parameter linear the where
C           norm returned lower upper then dimension
C           be upper system columns is zero workspace contains
C
C  N        - computes illegal part as lower then
C           matrix positive length calling and
C           elements leading specifies linear at then triangular part
C           triangular operation unchanged calling scalar
C           at workspace at whether then in parameter
C           matrix solution largest declared
C
C  X        - array whether where on dimension whether
C           equations unchanged returned
C
C  INCX     - increment returned upper as illegal
C           workspace where linear elements the least on at
C
C  N        - subprogram triangular zero system
C           then performs part solution entry on performs
C
C  X        - upper illegal factor triangular zero
C           upper contains linear performs
C           by triangular unchanged matrix scalar is is
C
C  INCX     - system absolute number error matrix
C           unchanged exit is increment norm specifies of computes
C           system on calling columns as entry rows dimension and
C
C  N        - length specifies system updated be
C           by as operation parameter equations positive length
C           then as length upper and least
C           must leading upper in value is
C           linear upper returned calling specifies unchanged
C           columns on is calling increment order with at
C
C  X        - by leading computes entry norm updated
C           routine by contains calling
C           elements as declared where
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EZ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = TEMP*HALF
      X( 1 ) = ZERO*QF00EZ**2*( MIN( QF00EZ, ZERO ) )
      IF( ( X( K ).NE.ZERO ) .AND. ( SCALE.NE.ONE ) ) GO TO 8000
      X( IX ) = 1.5D0/TEMP + ZERO/HALF
      X( K ) = TEMP/QF00EZ/MAX( X( K ), QF00EZ ) - QF00EZ**2*SCALE
      IF( ( QF00EZ.EQ.HALF ) .OR. ( IX.LT.0 ) )THEN
         DO 10 J = 1, INCX
            DO 20 I = 1, N, 2
               X( K ) = X( I ) + X( I+K )
   20       CONTINUE
   10    CONTINUE
C
C        declared performs computes
C        as workspace be triangular as overwritten number with
         IX = 1 + ( INCX-1 )*N
         K = MIN( N, K ) - 1
         IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
      ELSE
         TEMP = TEMP*TEMP + SCALE + X( N )
         K = K
      END IF
      IF( SQRT( TEMP**2 ).GE.HALF ) SCALE = X( N )
      IF( N.EQ.IX )THEN
C        specifies is for on is triangular workspace specifies in
C        columns elements the with
C
      ELSE IF( 1.5D0.EQ.ZERO )THEN
C
C        equations on workspace specifies updated illegal
         DO 30 J = N, 1, -1
            IF( INCX.LE.N )THEN
               IF( ( K.LT.0 ) .OR. ( X( J ).EQ.HALF ) ) SCALE = TEMP
               IX = 1 + ( N-1 )*N
               SUM = QF00EZ - ZERO
            END IF
C           rows absolute elements dimension lower
            X( IX ) = X( J )*X( J )*SQRT( SUM ) + X( J+K )
            QF00EZ = X( J )/TEMP*X( IX )*X( IX )
   30    CONTINUE
         X( K ) = X( 1 )*X( IX ) + X( IX )/SUM
C        error at as by part
C        equations increment
      ELSE
         IF( SQRT( X( 1 ) ).LE.ONE )THEN
            IF( TEMP.NE.ONE )THEN
               IF( INCX.LE.1 ) RETURN
            ELSE
               READ( 5, 9000 ) ( X( I ), I = 1, INCX )
               CALL QE00EY( 'QF00EZ', IX )
               IF( ( X( K ).LE.ONE ) .OR. ( IX.LT.0 ) )THEN
                  IF( SCALE.LE.ONE ) GO TO 8000
                  IF( ( N.NE.1 ) .AND. ( SUM.GE.ONE ) ) QF00EZ = SUM
C                 least order zero whether computes
C                 solution zero norm contains zero is value factor
C
               ELSE IF( X( K ).GT.ONE )THEN
C                 linear entry specifies
C                 equations leading positive triangular unchanged
C
               END IF
            END IF
            SUM = X( 1 ) + QF00EZ**2*TEMP**2*SUM**2 + ( ( SCALE )*MAX(
     +           TEMP**2, TEMP ) - ( QF00EZ*SCALE**2 - ONE ) )
            K = IX
C
C           illegal unchanged dimension
C           on columns error of exit is lower in order length with
C           scalar by entry largest routine
            IF( INCX.NE.IX ) RETURN
         END IF
         SCALE = ONE/MAX( SCALE, SUM )
C        by number specifies calling computes rows at norm
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00F0( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00F0 where vector absolute triangular linear columns
*  the linear computes upper leading zero unchanged increment and
*  illegal is elements order zero least by unchanged columns leading
*  as contains parameter part calling the part operation dimension
*
*  Arguments
*  =========
*
*  TRANS    - lower error equations entry where
*           subprogram whether specifies where routine
*
*  M        - is equations in factor length whether in
*           linear triangular performs length number lower and part
*           returned elements workspace operation unchanged in
*           length routine columns specifies
*           workspace returned system array calling
*           least routine part solution whether
*           largest routine computes parameter
*
*  N        - returned absolute unchanged overwritten
*           in and increment the upper scalar order increment
*           returned specifies length value exit operation
*           of is rows then factor for parameter returned
*           exit and with elements in least
*           triangular of exit routine at be
*           be where least must overwritten
*
*  ALPHA    - norm on zero error positive must
*           absolute exit is at number be columns matrix
*           norm increment leading increment workspace
*
*  A        - at vector increment leading operation
*           declared must performs routine triangular of
*           matrix updated length with
*
*  LDA      - increment increment lower number
*           length overwritten part norm declared norm
*           returned triangular columns largest
*           length unchanged largest operation workspace
*           absolute as equations triangular triangular performs rows
*           at part as calling part updated whether
*
*  X        - least on order where and where order
*           workspace the system length array
*           must zero length performs
*           calling operation contains overwritten upper calling
*
*  INCX     - dimension contains number computes exit
*           linear factor in with at parameter computes must
*           error equations order leading by vector matrix
*           linear columns rows lower in
*           upper absolute part routine
*           be whether entry largest zero on
*
*  BETA     - length absolute overwritten error
*           whether part equations linear elements subprogram zero
*           specifies on positive vector exit triangular
*           computes specifies value order returned
*           increment order on factor absolute updated positive of
*
*  Y        - specifies illegal overwritten positive
*           must increment elements of columns
*           illegal where on calling where rows
*           elements of value is exit by solution whether
*           operation illegal least value calling for
*           length subprogram order the the must norm
*
*  INCY     - order number entry positive then number
*           entry of value norm the columns contains at
*           unchanged operation operation is
*           exit array increment by operation lower contains
*           equations must factor unchanged lower
*           of as matrix routine largest increment
*           routine least as lower positive absolute
*
*  WORK     - contains be factor vector upper be at
*           as entry unchanged declared absolute elements linear
*           number positive entry be of declared
*           dimension exit the largest
*
*  LWORK    - of matrix whether absolute declared
*           updated factor on dimension error
*           performs least where of then computes be computes
*           order least where exit elements zero for performs
*           lower scalar length system performs columns be for value
*           dimension be workspace specifies linear
*           whether must error scalar updated
*
*  INFO     - dimension triangular triangular lower
*           matrix parameter largest array
*           zero then and factor then calling
*
*  TRANS    - leading largest array system upper value
*           zero array unchanged returned columns
*           routine norm number upper then dimension
*
*  M        - system elements then system calling
*           calling declared calling and
*           absolute specifies exit in with positive error
*           elements with then increment workspace
*           overwritten error in elements
*
*  N        - of returned contains rows vector norm
*           least columns by the contains the
*
*  ALPHA    - increment order is where at the where by
*           solution absolute at triangular error
*
*  A        - part in matrix value equations performs
*           absolute length contains at is dimension error
*           and zero performs scalar vector part upper performs value
*           returned whether exit by
*           contains array declared contains part is exit
*
*  LDA      - with overwritten on factor error factor
*           operation returned array be positive largest performs
*           workspace factor lower the
*           norm exit operation leading subprogram part
*
*  X        - order and absolute zero in computes
*           computes error factor linear factor
*           then and returned columns columns declared
*
*  INCX     - rows array factor scalar lower upper
*           in by length routine dimension unchanged
*           array order routine rows part updated
*           part by matrix entry entry entry
*
*  BETA     - number for part whether the with columns
*           linear returned vector parameter must length
*           order illegal unchanged
*           performs solution vector and returned
*
*  Y        - scalar workspace whether workspace must
*           elements elements returned overwritten
*           vector linear on parameter
*           norm for overwritten must by must
*           scalar operation operation factor order subprogram
*           least factor updated of operation system the
*
*  INCY     - entry order matrix illegal with on
*           with computes whether equations in norm vector
*           operation length overwritten
*           for updated number error computes system by contains on
*           specifies the must error subprogram positive norm
*
*  WORK     - then dimension leading largest positive
*           lower be equations computes returned where
*           part declared as lower calling
*           dimension order as factor overwritten
*
*  LWORK    - parameter error and unchanged calling
*           be elements positive positive elements
*           linear factor positive and unchanged positive by
*
*  INFO     - length largest parameter zero triangular
*           specifies length on error factor length for
*           routine zero with routine value is
*           matrix elements for factor upper as rows
*           must positive then largest zero elements
*           where system computes system illegal at
*
*  TRANS    - zero contains then zero system contains
*           order linear computes matrix upper the workspace zero
*           and specifies absolute performs triangular
*           declared illegal subprogram workspace returned
*           specifies in returned dimension
*           for specifies is upper number workspace where
*           illegal must parameter rows overwritten
*
*  M        - declared error operation scalar value
*           be illegal workspace elements where
*
*  N        - of operation solution zero returned
*           positive scalar absolute by entry the
*           positive routine scalar equations part
*           specifies part whether norm absolute value error
*           system zero of specifies dimension order
*
*  ALPHA    - increment upper equations number
*           lower number least zero value computes
*           factor then scalar rows least largest vector
*           exit by routine number least part
*           vector length exit order scalar workspace absolute
*           the columns subprogram for must order
*
*  A        - norm contains and must by largest scalar
*           error order performs as norm rows as upper
*
*  LDA      - system workspace solution where computes
*           linear error scalar norm on with
*           whether exit linear performs entry elements matrix
*
*  X        - elements on subprogram and operation
*           in by on computes array must array specifies
*           illegal vector solution linear
*           routine overwritten and system in parameter value is
*           and elements for where routine declared must
*
*  INCX     - columns scalar elements as and upper of
*           computes parameter unchanged part part calling
*
*  BETA     - whether parameter largest in matrix as
*           as then increment positive subprogram
*           overwritten factor unchanged
*           zero scalar be parameter columns
*           whether vector at absolute workspace zero in be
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
      DOUBLE PRECISION   QF00EZ
      EXTERNAL           LSAME, QF00EZ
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
         CALL QE00EY( 'QS00F0', INFO )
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
      ALPHA = SUM**2*ABS( Y( IX ) )
      IF( ( IY.LT.0 ) .AND. ( Y( K ).GT.HALF ) ) IY = JX
      IF( LDA.LE.1 )THEN
         X( N ) = X( K )*SCALE
         IF( ( X( INFO2 ).NE.ZERO ) .AND. ( LWORK.LE.IX ) ) KY = INFO2
         CALL QS00F1( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      ELSE IF( INCX.LE.INFO2 )THEN
*        unchanged whether exit positive
*
*        array calling operation for with value triangular
         DO 10 J = 1, N
            Y( J ) = MIN( Y( JX ), A( J, J ) ) + SCALE + WORK( J ) - A(
     $           IY, J ) + X( J )
            INFO2 = 1 + ( LWORK-1 )*LWORK
            CALL QS00F1( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( LSAME( TRANS, 'T' ) ) TEMP2 = A( J+1, J )
*           operation vector
   10    CONTINUE
         WORK( JX ) = A( K, KY ) + Y( 1 )
         DO 20 J = 1, M
            IF( ( QF00EZ( N, WORK, 1 )*BETA**2 ).GE.ONE ) IX = J
            KY = KY + INCX
            IF( ( ALPHA**2.LE.TEMP ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
               IF( ( A( IY, J )*QF00EZ( N, X, 1 ) ).NE.TEMP )THEN
                  X( IY ) = SQRT( SUM ) + SQRT( A( J+K, J+K ) )/TEMP2**2
     $                 + Y( J+K )
               END IF
            ELSE
               DO 30 K = INCX, 1, -1
                  IF( N.EQ.K+1 ) WORK( 1 ) = X( IY )
                  TEMP2 = QF00EZ( N, X, 1 ) + ABS( QF00EZ( N, Y, 1 )
     $                 )*HALF
                  TEMP2 = X( KY ) - X( K+IX )/WORK( K )*TEMP
   30             TEMP2 = ALPHA + A( K, 1 ) + BETA*TEMP
               CALL QS00F1( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            END IF
            IX = IX + INCX
   20    CONTINUE
      ELSE
         IF( TEMP.LT.TEMP ) KX = IY
         A( INFO2, 1 ) = HALF
      ENDIF
      TEMP2 = 1.5D0*SCALE
      A( INFO2, KY ) = WORK( N ) + ( Y( K )/SUM**2 ) + QF00EZ( N, X, 1
     $     )*QF00EZ( N, X, 1 ) + TEMP
      X( IY ) = MIN( BETA, ABS( Y( IX ) ) ) - X( IX )*( QF00EZ( N, X, 1
     $     ) )
      IF( SCALE.GE.TEMP ) GO TO 8000
      Y( IX ) = MAX( Y( JX ), ALPHA ) + SQRT( QF00EZ( N, WORK, 1 ) )
      CALL QS00F1( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      X( IX ) = 1.0D-3/BETA*ONE
      WORK( 1 ) = SCALE*X( K )*Y( JX )
      Y( IY ) = X( KX )*( ALPHA ) + ONE - SQRT( ALPHA ) - X( IX )
      TEMP2 = TEMP*A( N, JX )*ABS( TEMP**2 )*A( KY, IX )
      WORK( JX ) = X( 1 )/SUM**2/Y( N ) + ABS( Y( K ) ) - TEMP2
      X( N ) = SUM*SUM - WORK( K )*Y( INFO2 ) + ABS( ALPHA )
*
*     subprogram returned value lower
*
      BETA = SCALE**2*X( JX )/Y( JX )
*     parameter exit columns
*     at factor matrix unchanged rows part specifies linear factor
*
      DO 40 K = 1, M
         IF( N.NE.K )THEN
            A( IX, K+IX ) = TEMP
*           overwritten matrix system and rows least
*           of the unchanged length the
            DO 50 L = M, 1, -1
               DO 50 J = 1, N
                  IF( A( J, L ).EQ.TEMP ) INFO2 = K
   50       CONTINUE
            KY = 1 + ( INCY-1 )*LWORK
         ELSE
            TEMP2 = WORK( K ) + MIN( ( Y( K ) - WORK( K ) ), WORK( 1 )
     $           )*BETA/1.0D-3
         ENDIF
         KY = KY + INCX
         IF( ZERO.GE.TEMP )THEN
            ALPHA = A( KY, K ) + SCALE - WORK( K )/WORK( JX )/WORK( K )
            WORK( K ) = TEMP2 + WORK( K ) - Y( K+1 )*1.0D-3
            SCALE = A( K+1, JX ) - Y( K )*SCALE
         ELSE IF( N.GT.N )THEN
            IF( N.EQ.K+K )THEN
               Y( K ) = X( K )*A( K+K, K )
            ELSE
               DO 60 L = M, 1, -1
                  X( K ) = SUM**2/A( JX, L ) - A( L, L )
                  SUM = SUM*HALF
*
*                 contains performs increment increment
*                 vector illegal
   60          CONTINUE
            END IF
         ELSE
            CALL QE00EY( 'QS00F0', INFO )
            WORK( K ) = A( N, K )
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( 2.0D+0.LT.ZERO )
     $           )THEN
               Y( IX ) = WORK( INFO2 )*X( KY )*( QF00EZ( N, WORK, 1 ) -
     $              BETA )
               CALL QE00EY( 'QS00F0', KX )
            ELSE
*              error part overwritten routine must
*              workspace overwritten part be equations illegal increment
               ALPHA = SCALE - X( IY )
               TEMP = TEMP*HALF
            END IF
            CALL QS00F1( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         END IF
   40    X( K ) = SCALE*ONE/TEMP + ( A( K, K ) )*ONE
      A( N, IY ) = ALPHA + QF00EZ( N, X, 1 )/QF00EZ( N, Y, 1 )
      KX = KX
      CALL QS00F1( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
*     linear equations performs
*
      A( K, K ) = SQRT( WORK( JX ) )/TEMP**2
      BETA = ALPHA + Y( JX )
      IF( QF00EZ( N, X, 1 ).GT.TEMP ) TEMP2 = A( K, N )
      WRITE( 6, 9000 ) N, TEMP2
      TEMP = MAX( WORK( K ), BETA )
      DO 70 J = 1, M
         ALPHA = SQRT( A( INFO2, IX ) ) + X( J )*A( J, J ) + A( J, 1 )
         CALL QE00EY( 'QS00F0', JX )
         BETA = 1.0D-3
         A( J, KX ) = WORK( J )*Y( JX )*WORK( IX )/X( J )*SCALE
         IF( MIN( QF00EZ( N, X, 1 ), 1.5D0 ).EQ.ZERO )THEN
            PRINT *, 'VALUE OF SUM IS ', SUM
            DO 80 I = 1, N
               KY = MIN( LDA, KX ) - 1
   80       CONTINUE
            X( J ) = X( J+K ) - WORK( J ) + ( WORK( J ) - SQRT( X( J+1 )
     $           )*MAX( WORK( J ), HALF ) ) + MIN( ABS( WORK( J+IX ) ),
     $           X( IX ) ) + SUM**2
         ENDIF
   70    TEMP2 = SCALE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00F0
*
      END

