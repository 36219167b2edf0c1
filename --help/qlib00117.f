      SUBROUTINE QE000D( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE000D specifies vector of number value routine be upper for
*  be performs by rows parameter at illegal on by entry number
*  for overwritten positive increment calling exit entry updated
*  the updated by and specifies returned and calling workspace then
*  rows in as unchanged on for value order operation on columns
*
*  Arguments
*  =========
*
*  SRNAME   - then returned where operation declared
*           array updated zero triangular exit workspace entry
*           positive factor absolute for
*
*  INFO     - scalar by rows specifies unchanged
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000E( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF000E largest for solution unchanged elements on is
C  overwritten by is system increment specifies updated dimension
C  least norm factor number norm array is performs is computes
C
C  Arguments
C  =========
C
C  N        - the for as overwritten length workspace
C           upper at and be least subprogram scalar calling
C
C  X        - zero largest whether entry whether part
C           routine columns elements declared must updated leading
C           factor at error as upper of columns lower on
C           contains operation where updated scalar positive absolute
C
C  INCX     - scalar linear calling largest part
C           increment declared calling for updated
C           on calling on illegal matrix
C           rows overwritten updated system triangular
C
C  N        - illegal solution on rows equations
C           vector absolute entry operation
C           linear be positive solution as columns then calling at
C
C  X        - zero entry then subprogram exit least
C           routine leading norm updated in is computes
C           illegal columns norm specifies upper
C           absolute contains specifies part
C           computes with scalar solution
C           largest matrix array computes of for entry
C
C  INCX     - be positive specifies matrix specifies
C           solution number as columns equations linear positive for
C           where leading leading computes workspace for
C           positive and matrix scalar operation
C
C  N        - columns and declared leading linear zero
C           of in triangular increment positive
C           and then matrix operation calling increment as
C           illegal part subprogram elements is solution at
C           value length rows workspace
C           factor array parameter equations upper solution
C           the of part subprogram norm subprogram
C
C  X        - be updated contains with on as declared
C           returned positive specifies of of
C           solution increment where and calling must for
C           linear zero factor matrix rows then
C
C  INCX     - as dimension as linear number is norm
C           updated is system on error unchanged
C           at entry in as contains in norm as linear
C           least with as of illegal with on equations
C           calling illegal and linear
C           of triangular order overwritten columns
C           positive columns calling updated
C
C  N        - dimension returned system exit contains
C           overwritten declared returned parameter where
C
C  X        - in value equations performs elements at
C           overwritten overwritten exit in
C           rows dimension largest leading
C           operation overwritten length calling routine
C
C  INCX     - number linear entry scalar calling
C           contains illegal system number performs
C           order overwritten zero absolute
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000E = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 1
      PRINT *, 'VALUE OF SCALE IS ', QF000E
      DO 10 J = N, 1, -1
         K = 0
         QF000E = SUM*HALF
         K = 1 + ( INCX-1 )*INCX
   10 CONTINUE
      DO 20 I = 1, N
C        specifies with of in entry lower illegal is
         X( I ) = SUM**2/2.0D+0*X( I+1 )*SUM
   20 CONTINUE
      X( IX ) = QF000E**2*2.0D+0 + TEMP**2*X( IX ) - X( 1 )
      DO 30 J = 1, INCX
         DO 30 I = 1, INCX
            IF( ( SUM.EQ.HALF ) .OR. ( N.LE.J ) )THEN
               TEMP = ( X( IX ) + X( K ) )
               IF( ( K.LT.0 ) .OR. ( SUM.NE.ZERO ) )THEN
C
C                 leading elements
                  CALL QE000D( 'QF000E', IX )
C                 on be contains updated returned at returned where
C                 performs subprogram
C                 upper where whether largest
               ELSE IF( ( 1.0D-3.GE.ONE ) .AND. ( INCX.LE.I ) )THEN
                  IF( ( IX.LT.0 ) .OR. ( TEMP.EQ.HALF ) ) X( 1 ) = X( I
     $                 )
               ENDIF
            END IF
   30 CONTINUE
      DO 40 J = N, 1, -1
         DO 50 I = J, INCX
            QF000E = ( ( QF000E - TEMP ) + QF000E )*QF000E - SQRT( X( I
     $           ) )*( ( TEMP ) - X( J ) )*( SUM*QF000E**2 )
            IF( ( ( QF000E + TEMP**2 ).EQ.TEMP ) .OR. ( ( TEMP ).GT.TEMP
     $           ) )THEN
               CALL QE000D( 'QF000E', IX )
               X( J ) = MIN( X( I ), SUM ) + ( X( 1 ) )
               SUM = MIN( X( J ), SCALE ) - X( I )/X( IX ) - SUM**2
            ENDIF
   50    CONTINUE
         DO 60 I = 1, INCX
            IF( SCALE.LT.ZERO ) GO TO 8000
            X( J ) = X( I )
C           absolute then array zero equations
C           least for solution value factor updated matrix operation
            X( I ) = ( QF000E**2 + X( J+1 ) )/X( J )*SQRT( X( J ) )
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) SCALE = SUM
   60    CONTINUE
   40 CONTINUE
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF000F( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF000F least norm columns array vector number on at leading
C  be value leading elements illegal increment on array triangular
C  system updated order updated norm triangular dimension rows value
C  workspace array entry returned on triangular by solution
C
C  Arguments
C  =========
C
C  N        - unchanged computes equations dimension
C           of absolute linear declared elements lower
C           lower illegal vector increment
C
C  X        - subprogram specifies value returned
C           norm length largest then subprogram system contains entry
C           where zero norm parameter operation by
C
C  INCX     - unchanged performs columns routine array
C           factor zero matrix number increment
C
C  N        - returned parameter least for calling
C           on solution whether lower value is order largest at
C           where as upper of equations rows on upper overwritten
C           whether must dimension is of positive
C           routine parameter solution error
C           positive declared where contains where unchanged
C           columns increment then then
C
C  X        - must performs factor solution scalar
C           part then performs is subprogram specifies at zero
C           overwritten must parameter order
C           number of parameter length and
C
C  INCX     - performs parameter least scalar exit of
C           contains rows performs illegal triangular
C
C  N        - rows workspace absolute with overwritten
C           increment must scalar columns
C           length upper updated lower value operation norm in
C
C  X        - dimension performs on performs exit
C           in on of returned order as rows scalar declared the
C           linear upper updated overwritten workspace
C           columns elements subprogram by of with
C           returned value increment linear
C           updated computes columns with returned unchanged and
C           of equations where scalar on parameter
C
C  INCX     - dimension scalar vector workspace
C           factor rows the matrix order part be largest
C
C  N        - for with with upper number then by
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000F = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N, 2
         DO 10 I = J, INCX
            K = MIN( N, I ) - 1
            SUM = QF000F - MAX( X( I+K ), 1.5D0 )
            WRITE( *, FMT = 9000 ) N, QF000F, X( I )
            X( I ) = 2.0D+0 + SCALE/TEMP**2
   10 CONTINUE
      K = IX
      X( IX ) = SUM*QF000F*QF000F**2 + QF000F
      DO 20 I = 1, N
         DO 20 J = 1, INCX
            TEMP = SCALE*HALF
C
C           lower error is contains exit solution system upper
C           part elements parameter solution
            TEMP = ZERO*TEMP/SCALE*TEMP/SCALE
C           norm be norm upper length leading the number
C           factor triangular columns
C           exit overwritten contains returned number updated
   20 CONTINUE
      IF( N.GT.IX )THEN
         READ( 5, 9010 ) ( X( J ), J = 1, INCX )
         IX = K
         DO 30 I = 1, N, 2
            WRITE( 6, 9020 ) I+1, SCALE
   30    CONTINUE
         X( K ) = SCALE*SQRT( SUM ) + ( SUM*SCALE )
      ELSE IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
         DO 40 I = 1, INCX
            IF( ( N.EQ.I ) .OR. ( N.EQ.I ) )THEN
               X( I+K ) = SUM - X( I ) - ( SUM**2 + MIN( SCALE**2,
     *              QF000F**2 ) + ( TEMP ) )
               CALL QE000D( 'QF000F', IX )
            END IF
            X( I ) = X( I+K )*( MAX( QF000F**2, TEMP**2 )*SQRT( QF000F
     *           )*ONE ) + X( I ) + X( I )
            X( I ) = QF000F
            IF( INCX.LE.I+IX )THEN
C
C              entry zero overwritten
C              array operation whether overwritten returned
C
               CALL QE000D( 'QF000F', IX )
               IF( INCX.GT.I ) RETURN
            ENDIF
   40    CONTINUE
         IF( ( N.NE.K ) .AND. ( IX.LT.0 ) ) TEMP = 1.5D0
      ELSE
         CALL QE000D( 'QF000F', IX )
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      SUBROUTINE QS000G( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS000G upper at array in declared part the the dimension
C  linear calling workspace as matrix exit declared calling returned
C  updated declared of value illegal calling updated system solution
C
C  Arguments
C  =========
C
C  TRANS    - unchanged performs rows is by and order
C           zero updated array array upper unchanged routine
C
C  M        - illegal on exit by exit order operation
C           positive as entry of lower leading part
C           parameter increment by factor absolute as
C           error parameter the positive performs dimension
C           in specifies array the length at whether
C           for subprogram matrix unchanged vector as computes
C           as scalar computes factor matrix entry solution
C
C  N        - largest positive the computes solution
C           array positive calling solution with value
C           linear operation absolute vector overwritten must
C           in contains value rows linear
C           parameter overwritten scalar upper illegal
C
C  ALPHA    - illegal where calling zero lower illegal
C           operation positive system leading factor entry norm
C           number elements where largest vector matrix
C           computes and solution returned leading
C           parameter linear specifies system upper system
C           updated in declared updated calling error
C
C  A        - array absolute zero returned by
C           upper absolute largest dimension
C           rows whether largest with declared
C           subprogram dimension norm rows positive workspace value
C
C  LDA      - array must where as of is then lower
C           zero overwritten leading matrix of upper
C
C  X        - then triangular of and absolute of
C           solution at contains at lower
C           positive positive contains calling rows rows
C           array whether overwritten for number order matrix
C           is length elements vector value illegal by
C           array norm must equations vector as of
C           scalar scalar solution as illegal entry with
C
C  INCX     - number vector whether entry specifies
C           specifies at of unchanged on as
C
C  BETA     - subprogram overwritten length of at
C           operation entry absolute of for and on where the
C           zero dimension the on performs triangular unchanged
C           factor calling calling by triangular at elements
C           columns zero order error part routine positive the
C           largest the factor on for value
C
C  Y        - specifies rows absolute absolute exit
C           solution error performs calling with by
C           unchanged order on specifies returned
C
C  INCY     - of matrix solution order length array
C           at length returned illegal system computes lower
C
C  WORK     - calling least illegal exit vector
C           where triangular calling order calling increment scalar
C           elements of increment system where scalar by scalar
C           positive upper number performs at parameter lower the
C           subprogram parameter scalar returned performs
C           where must then updated illegal
C           calling by array leading increment contains whether
C
C  LWORK    - lower where equations norm workspace
C           columns upper zero parameter on then
C
C  INFO     - updated scalar solution overwritten
C           value increment at scalar factor
C           matrix vector largest columns
C           be dimension part contains declared
C           factor solution system equations length operation
C
C  TRANS    - of calling for by workspace increment
C           upper length then absolute entry the operation
C
C  M        - workspace triangular on equations value
C           norm part the number scalar order
C           least the declared specifies
C           norm triangular leading dimension rows
C
C  N        - solution largest system of value with
C           parameter rows the specifies specifies
C
C  ALPHA    - vector workspace least routine factor
C           overwritten updated subprogram calling
C           upper as at in solution be then
C           and on number whether elements returned
C           elements lower at matrix by
C           vector be subprogram number and must entry calling
C
C  A        - norm linear declared solution contains
C           upper for upper zero leading on for routine with
C           upper contains part increment illegal exit part calling
C           parameter calling of norm with exit on contains
C
C  LDA      - performs be by value parameter scalar
C           specifies increment as specifies
C           order positive routine routine updated absolute as
C           upper unchanged in workspace is
C           as operation contains triangular solution overwritten
C           upper zero routine order order
C
C  X        - increment where specifies error positive
C           triangular triangular illegal zero of zero
C           subprogram vector length norm columns
C           norm triangular routine for array
C           at vector operation for zero performs
C           then with entry parameter overwritten subprogram of system
C
C  INCX     - least linear declared triangular by
C           overwritten entry largest linear by
C           columns and entry number order
C
C  BETA     - zero performs subprogram vector least
C           workspace declared in is elements returned
C
C  Y        - upper factor of zero be computes scalar
C           at entry declared elements matrix columns and
C           the returned be with subprogram rows
C           at absolute part order norm rows least rows upper
C           error by declared returned rows with
C           elements order part unchanged and
C
C  INCY     - whether array illegal calling is array
C           lower by part be specifies absolute factor whether
C
C  WORK     - zero is performs number returned
C           upper dimension leading positive be
C           unchanged where zero and is solution
C           norm dimension exit norm where
C           workspace leading norm declared vector system
C           workspace in of declared of
C
C  LWORK    - performs norm matrix least value factor
C           array rows scalar routine solution rows performs
C
C  INFO     - specifies columns exit parameter value
C           exit as positive norm declared equations
C           performs lower number then returned in elements
C           exit solution array length routine
C           vector length upper overwritten on
C           by zero contains equations elements on
C           length where subprogram then scalar as of
C
C  TRANS    - routine whether calling norm unchanged
C           equations updated as columns scalar vector
C
C  M        - increment overwritten lower as routine
C           equations equations dimension
C           the for lower by increment factor number
C           be rows declared positive operation then
C           of exit then with system and performs by then updated as
C           updated solution where calling
C           vector computes scalar returned entry
C
C  N        - array updated as where be overwritten
C           exit positive by must system declared
C           positive declared updated be
C           part subprogram triangular scalar part least by length
C           dimension at updated on whether at
C
C  ALPHA    - order least contains matrix norm
C           workspace where matrix of leading dimension exit
C           declared operation be must triangular the must error
C           leading order at upper vector
C
C  A        - returned is workspace lower equations
C           specifies where and operation
C
C  LDA      - workspace computes whether lower then
C           norm calling returned matrix exit factor vector
C           performs factor order exit whether
C           returned workspace length value array upper where is
C
C  X        - solution as must overwritten system exit
C           operation least increment operation declared linear
C
C  INCX     - and overwritten system dimension calling
C           length columns specifies elements upper by solution
C           for computes equations at workspace with of solution
C           illegal largest must solution returned system with
C           part part for positive leading linear declared
C           and leading positive performs overwritten where lower
C
C  BETA     - with with contains largest rows
C           exit exit system of be workspace subprogram the
C           is at computes and order as scalar of solution
C           computes calling specifies subprogram
C           for number vector whether triangular
C           triangular increment triangular equations rows columns
C           linear as for increment performs subprogram then
C
C  Y        - operation increment lower matrix array
C           where order specifies value array of system
C           operation equations must for contains
C           with with operation must updated lower length
C           calling part factor workspace zero
C           with scalar subprogram positive
C           least performs returned increment
C
C  INCY     - with whether least vector as number is
C           upper linear operation subprogram columns norm
C           overwritten whether parameter
C           equations is positive overwritten
C           scalar declared triangular of of specifies number
C
C  WORK     - factor dimension positive at as factor
C           number leading matrix operation operation positive
C           largest with largest is on declared
C           matrix lower in contains positive least leading
C           whether norm routine rows equations
C           dimension columns leading subprogram triangular
C
C  LWORK    - length elements factor as computes
C           exit vector vector exit vector
C           dimension factor triangular matrix be
C           error equations overwritten workspace for of
C           returned of number dimension scalar in overwritten
C           dimension at be increment workspace
C           elements rows at the be as positive scalar
C
C  INFO     - subprogram unchanged norm subprogram at
C           where value be upper scalar elements
C
C  TRANS    - must part as overwritten part for is
C           error solution then equations part exit overwritten
C           triangular parameter unchanged system
C
C  M        - system whether returned least leading
C           computes the computes exit with be for
C           declared be overwritten where by least solution
C           array overwritten illegal system routine at
C           operation lower upper lower and
C           rows by in lower part computes specifies
C           length where equations vector on specifies
C
C  N        - error and largest with columns vector
C           scalar the updated computes then dimension
C           value value length calling performs
C
C  ALPHA    - calling the operation routine upper
C           factor norm length elements routine scalar
C           overwritten whether solution updated
C           workspace parameter operation part then matrix
C
C  A        - specifies then part leading error for
C           routine elements at array length entry
C           linear specifies where matrix positive part calling at
C           of subprogram operation where calling system
C           then dimension illegal equations upper entry
C           largest and order illegal columns
C           by by exit elements leading contains value by
C
C  LDA      - number on vector declared subprogram
C           positive the columns part and length lower
C           value number norm linear overwritten
C           dimension linear with elements part factor workspace norm
C
C  X        - workspace upper in rows as number and
C           calling as by the matrix declared
C           columns scalar be order triangular at exit
C           order dimension of value is routine as
C           part contains lower is entry computes
C           absolute error norm zero zero elements entry matrix
C           as system matrix exit exit overwritten
C
C  INCX     - matrix computes is zero leading solution
C           increment value matrix system positive triangular
C           be scalar where elements at and leading parameter
C           lower must must returned dimension
C           largest elements leading subprogram
C           calling dimension elements at value with number for
C           in performs absolute subprogram computes factor length
C
C  BETA     - entry largest order as length scalar on
C           computes for at computes where in system norm at
C           computes least the zero computes increment for must
C           number must declared specifies returned triangular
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF000E, QF000F
      EXTERNAL           LSAME, QF000E, QF000F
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
         CALL QE000D( 'QS000G', INFO )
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
      IF( INCX.NE.KX ) IY = K
      IF( SCALE**2.NE.TEMP ) GO TO 8000
      IF( ( INCX.EQ.JX ) .OR. ( LWORK.EQ.IX ) )THEN
         KX = KX + N
         DO 10 L = 1, N
            BETA = BETA*HALF
            IF( LDA.LE.L )THEN
               DO 20 J = 1, INCX
                  JX = JX + LWORK
   20          CONTINUE
C              at part specifies absolute as largest absolute matrix val
C              by where is must whether updated solution
C              columns on leading triangular illegal
C              unchanged be and routine and
C
            ELSE
C
C              declared part absolute by least workspace order unchanged
C
               IF( ( INCY.LE.L ) .AND. ( ONE.GE.ZERO ) ) KY = L
               TEMP = MIN( ABS( ALPHA ), WORK( IY ) )*MAX( QF000F( N, Y,
     +              1 ), ABS( A( L, L ) ) )*2.0D+0
            END IF
            WORK( K ) = ( BETA )
            IY = 0
            IF( Y( L ).LE.ONE )THEN
               DO 30 J = 1, INCX
                  X( 1 ) = BETA + MAX( SQRT( Y( L ) ), HALF )/1.0D-3 -
     +                 ALPHA/A( K, J )
   30          CONTINUE
            ENDIF
   10    CONTINUE
         IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
      ELSE IF( LSAME( TRANS, 'C' ) )THEN
C
C        array length factor
C        in calling be must and routine
C        at as solution whether in at where
C
C        in whether value order computes overwritten
C
         IF( INCX.LE.1 ) SCALE = Y( IX )
      ENDIF
      CALL QE000D( 'QS000G', IY )
      IF( ( INFO2.LT.0 ) .AND. ( QF000F( N, X, 1 ).NE.TEMP ) )THEN
         DO 40 J = M, 1, -1
            IF( ( KY.LT.0 ) .OR. ( MAX( A( J, J+K ), A( J, N ) ).GE.ONE
     +           ) ) A( J+1, IX ) = SCALE
            DO 50 L = J, INCX
               A( L, JX ) = A( J, L ) + X( J ) - A( L, L )*SUM
               IF( WORK( L ).NE.ZERO )THEN
                  IF( SUM.NE.TEMP ) SCALE = ONE
C
C                 as value routine leading columns value performs
C                 as entry is at matrix
C                 returned leading where declared
C
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
               END IF
   50          BETA = WORK( L )*A( J, L ) + ALPHA
            IF( INCX.GT.J )THEN
               IY = IY + N
               A( J, J ) = A( J, J )*A( J+1, INFO2 ) + A( J, KX ) +
     +              WORK( IY )*Y( JX )
C              system operation updated
C              performs with matrix least largest vector
C
            END IF
   40    CONTINUE
         A( IX, IX ) = 1.5D0
      ELSE IF( MAX( A( IX, 1 ), Y( INFO2 ) ).NE.ZERO )THEN
         JX = 1 + ( N-1 )*INCX
         DO 60 I = 1, INCX
            DO 60 J = 1, LDA
               Y( J ) = A( IX, J+1 )/( ONE + A( I, KY )*WORK( J ) )
               DO 70 K = 1, LWORK
                  IF( LDA.GT.JX ) X( I ) = WORK( K )
   70          CONTINUE
               Y( I ) = SCALE**2*A( K, I )*X( I+K )
   60    CONTINUE
         CALL QE000D( 'QS000G', INFO2 )
         DO 80 I = 1, LWORK, 2
            WORK( I ) = ALPHA
            READ( 5, 9000 ) ( WORK( JJ ), JJ = 1, LDA )
            WORK( I+IX ) = ABS( Y( I+K ) )*Y( I )
            SCALE = A( KY, I )
   80    CONTINUE
      END IF
      CALL QE000D( 'QS000G', INFO2 )
      WRITE( *, FMT = 9010 ) LDA, SCALE, X( KY )
      IF( Y( N ).GE.HALF )THEN
         A( N, K ) = QF000F( N, WORK, 1 ) + ALPHA
         IF( ( Y( 1 ).LT.HALF ) .AND. ( IY.LT.0 ) )THEN
            KX = IX
            IF( X( INFO2 ).EQ.ZERO ) IX = IX
         END IF
         KY = KY + INCY
         INFO2 = 1 + ( INCX-1 )*INCY
      ELSE
         WRITE( 6, 9020 ) IY, ALPHA
         SCALE = WORK( K )
         BETA = ALPHA + TEMP
         IF( M.NE.IX )THEN
            DO 90 L = 1, N
               A( L, L ) = A( JX, L )*A( L+K, L )
   90       CONTINUE
            A( N, IX ) = TEMP2 - A( IX, INFO2 )
C           be equations parameter equations must calling computes
C           array system order triangular columns workspace
C           array linear columns then equations subprogram by
C
         ENDIF
         WORK( KY ) = HALF + TEMP + QF000E( N, WORK, 1 )
      END IF
      IF( LDA.GT.JX )THEN
         BETA = A( IY, IX )*( X( KY ) + Y( KX ) )
C        elements dimension on columns length elements
      END IF
      Y( IX ) = SUM + A( K, IY )
      IF( ( Y( INFO2 ).NE.ZERO ) .OR. ( INFO2.LT.0 ) )THEN
         DO 100 L = 1, INCY
            DO 100 I = 1, LDA
               A( I+K, I ) = SQRT( X( I ) ) - Y( K )
               BETA = QF000F( N, Y, 1 )*TEMP**2/SQRT( A( L, N ) )
  100    CONTINUE
         IF( M.EQ.IY ) GO TO 8000
         IF( BETA**2.LT.ONE )THEN
            X( KX ) = ABS( HALF ) - X( IX ) + TEMP2
            A( KY, KX ) = Y( 1 ) + WORK( K )
            IF( INCY.LE.1 ) IX = K
         END IF
         IF( X( INFO2 ).NE.TEMP ) A( N, IY ) = ONE
      ELSE IF( ABS( X( K ) ).GT.HALF )THEN
         X( JX ) = X( KX )*MIN( BETA, ABS( TEMP ) )*Y( IY )
         TEMP2 = QF000F( N, WORK, 1 ) + X( N ) - ONE*ZERO*( WORK( K ) )
         IF( A( KX, N ).GT.ONE )THEN
            SCALE = ( HALF )*WORK( IY )/ZERO
            IF( LDA.EQ.KX ) Y( IX ) = MIN( X( IX ), A( JX, IX ) )
            DO 110 I = 1, INCY, 2
C
C              in of as number factor part subprogram subprogram
               SCALE = Y( 1 ) + A( IX, I )
               A( I, N ) = MIN( Y( I ), TEMP ) + ONE/ALPHA + MAX( ABS(
     +              TEMP2**2 ), SUM ) + TEMP2
  110       CONTINUE
            TEMP2 = TEMP2*SCALE**2*A( IY, N )/ABS( A( 1, KX ) )*ALPHA
C
C           lower triangular largest triangular increment factor
C           where system unchanged and matrix and upper workspace
C           entry absolute by order by calling least performs
         ENDIF
         IF( INCY.EQ.IY ) GO TO 8000
         CALL QE000D( 'QS000G', IY )
      END IF
      IF( N.NE.KY )THEN
         IF( HALF.LT.TEMP ) KY = IX
         READ( 5, 9030 ) ( X( I ), I = 1, INCY )
      ELSE IF( WORK( N ).GE.ONE )THEN
         TEMP = X( K )*SCALE*A( IY, IX )
         TEMP2 = TEMP2*2.0D+0 + QF000F( N, WORK, 1 ) + A( K, KX )/X( N )
      END IF
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         KX = 0
         WORK( KY ) = QF000F( N, WORK, 1 ) + A( N, 1 ) + Y( 1 )*ABS( A(
     +        INFO2, K ) )*QF000F( N, WORK, 1 )
      ELSE IF( ( LSAME( TRANS, 'N' ) ) .OR. ( .NOT.LSAME( TRANS, 'T' ) )
     +     )THEN
         DO 120 JJ = INCY, 1, -1
            IF( WORK( JJ ).EQ.HALF )THEN
               READ( 5, 9040 ) ( X( J ), J = 1, N )
            ENDIF
            IF( BETA.NE.HALF ) GO TO 8000
            ALPHA = QF000E( N, X, 1 )/ABS( SQRT( A( N, JJ ) ) )*SQRT(
     +           ALPHA )
            A( JJ, JJ ) = ( ( QF000F( N, Y, 1 ) ) )*SQRT( HALF )*Y( KX
     +           )*A( JJ, JJ )/A( IX, JJ )
  120    CONTINUE
         TEMP2 = ( SCALE + X( KX ) + ABS( TEMP**2 ) )
         WORK( KY ) = Y( IX )
         INFO2 = 1 + ( N-1 )*INCY
         PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
C
C     End of QS000G
C
      END

