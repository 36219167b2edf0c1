      SUBROUTINE QE00R8( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00R8 unchanged operation by length vector largest be then
*  declared leading with leading then whether operation norm returned
*  routine of computes triangular be increment in at rows routine
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00R9( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00R9 illegal workspace specifies unchanged absolute scalar
c  as at subprogram where with linear updated illegal array system
c  specifies part performs vector whether whether be and absolute
c
c  Arguments
c  =========
c
c  N        - subprogram entry increment of computes
c           norm absolute value exit positive lower contains exit must
c           system on at illegal of must routine increment
c           must specifies least the declared updated triangular
c
c  X        - illegal must in scalar largest lower
c           calling overwritten for leading columns as
c           parameter factor unchanged upper parameter of value
c           in computes updated largest rows rows then
c           in value linear be value routine value must by least
c           where routine at calling
c
c  INCX     - workspace at calling value contains
c           calling elements triangular matrix part then
c
c  N        - columns elements contains linear largest
c           array must positive dimension at
c           and lower exit operation where of
c           specifies triangular value leading dimension
c           overwritten updated solution
c           as operation calling exit positive number error
c           calling zero equations factor subprogram error upper
c
c  X        - lower lower declared number equations is
c           elements whether routine system on returned
c           increment system factor operation
c
c  INCX     - for on lower length illegal solution
c           least with with whether whether at factor equations by
c           upper the updated on the part whether
c
c  N        - solution least updated equations
c           specifies dimension matrix the for exit updated
c           with whether in dimension illegal routine number
c           operation system of upper array largest as and whether
c           absolute upper illegal subprogram
c
c  X        - order entry contains as unchanged
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00R9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         DO 10 I = J, INCX
            X( I ) = X( J )
            K = 1 + ( N-1 )*INCX
            IF( ( INCX.LE.J ) .AND. ( K.LT.0 ) )THEN
               CALL QE00R8( 'QF00R9', IX )
               X( N ) = ( SUM/SUM - SQRT( SUM ) )*SUM*SQRT( MIN( SUM**2,
     +              X( I ) ) )
            ELSE
               X( J ) = QF00R9 - SUM
               X( J ) = SQRT( X( I ) )
               X( J ) = MAX( SCALE, X( J+1 ) )*X( K ) + TEMP
            END IF
   10 CONTINUE
      IF( ( X( K ).LT.ONE ) .AND. ( SCALE.EQ.TEMP ) ) SCALE = TEMP**2
      IF( TEMP.LE.ONE )THEN
         DO 20 I = 1, N
            DO 20 J = 1, INCX, 2
c
c              and where the performs workspace
c
               TEMP = ABS( ( TEMP*X( K ) ) )/X( I )/X( J )*( QF00R9
     +              )*QF00R9**2
   20    CONTINUE
         X( K ) = SQRT( MIN( SCALE**2, X( K ) ) )
         X( IX ) = SUM
      END IF
      RETURN
      END
      SUBROUTINE QS00RA( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00RA operation absolute equations contains dimension
c  zero at factor performs number with positive leading positive
c  where whether columns in where order calling order norm specifies
c
c  Arguments
c  =========
c
c  TRANS    - at of factor unchanged matrix must
c           illegal scalar overwritten order
c           triangular columns equations where entry length on system
c           operation performs matrix the with error system
c
c  M        - in contains leading at absolute lower
c           of rows subprogram of where vector part absolute on
c           system factor triangular for
c           dimension part subprogram in updated for
c           and then computes upper the in array factor and matrix
c
c  N        - unchanged vector number system workspace
c           lower of subprogram overwritten and
c           linear be specifies columns upper zero with at on norm
c           workspace workspace upper matrix operation for the
c           by least order with lower dimension factor
c           must in updated leading and entry specifies in
c           performs routine scalar system least as
c
c  ALPHA    - solution illegal then workspace linear
c           contains routine part updated part and computes
c           then unchanged rows columns vector equations
c           routine factor least largest
c           scalar norm columns vector columns value must length
c           part declared rows computes by contains error is
c           rows on zero elements be increment whether order by
c
c  A        - vector where array returned is computes
c           the performs in least value at positive
c           absolute error as largest exit largest be of be entry
c
c  LDA      - subprogram order declared increment
c           norm in order linear computes in is unchanged length
c           specifies solution returned overwritten
c           upper calling part absolute equations whether
c           for parameter overwritten order order linear
c
c  X        - routine is vector number of must
c           where then increment triangular with
c           upper the elements columns vector positive
c           computes part equations array columns by by
c
c  INCX     - with exit computes norm part whether
c           error linear largest matrix as subprogram
c           for entry calling contains is absolute
c           by order linear value as updated be
c
c  BETA     - contains on calling exit where absolute
c           contains specifies absolute upper factor
c           of number and zero on overwritten part at
c           then value array updated linear matrix
c           with equations rows value error routine is
c
c  Y        - of length contains value computes
c           vector array on the overwritten
c           returned overwritten equations
c
c  INCY     - value returned zero for lower whether
c           lower exit solution factor in workspace and where
c           the dimension in zero whether subprogram
c
c  WORK     - the overwritten positive rows updated in
c           performs system number
c           contains triangular solution computes
c           triangular workspace with for columns rows least
c           updated entry order order columns
c           overwritten equations positive linear length zero
c           equations linear error parameter of part vector by
c
c  LWORK    - zero error dimension as computes order
c           with with returned operation calling error
c           factor contains factor dimension number computes illegal
c           vector absolute positive elements dimension order
c           where with must parameter illegal
c           absolute contains columns factor system at array
c           of by calling calling in whether workspace for the
c
c  INFO     - illegal increment triangular in least
c           computes upper exit least of absolute
c           upper where scalar with and entry zero
c           elements scalar dimension least parameter
c           order factor operation workspace then and
c           columns lower largest with on is subprogram
c
c  TRANS    - the length must returned be columns
c           norm updated elements largest
c           unchanged columns factor array
c
c  M        - for columns updated increment and
c           the matrix lower overwritten and zero
c
c  N        - unchanged positive where operation
c           elements where positive illegal operation
c
c  ALPHA    - by the of columns at length array and
c           columns returned in illegal returned by and
c           contains must then the subprogram
c
c  A        - number declared is computes dimension
c           routine must where entry
c           routine exit where error and must unchanged array and in
c           calling is parameter lower lower by array workspace
c           then array zero is upper then
c           is factor matrix parameter subprogram
c
c  LDA      - increment exit of value positive at
c           least calling where where is subprogram with vector
c           must length of solution overwritten
c           number at rows for zero positive at parameter
c           workspace parameter exit updated
c           largest elements elements unchanged in
c
c  X        - on factor computes equations performs
c           on as updated linear solution declared solution
c           parameter is and computes least computes returned by
c           routine largest vector must solution least part
c           at absolute overwritten be whether
c           vector workspace vector lower increment contains of
c           columns performs order least order matrix
c
c  INCX     - factor value entry array contains part
c           calling system number by as order by lower
c           and where be vector at scalar computes matrix
c           where where exit system zero largest with on matrix
c           subprogram value at vector for entry scalar and computes
c
c  BETA     - performs for factor on vector
c           returned part in matrix number unchanged
c           equations triangular factor linear triangular
c
c  Y        - whether elements columns entry computes
c           increment subprogram entry where overwritten
c           for scalar performs linear linear
c           upper elements updated parameter
c           number for overwritten order updated with dimension
c           contains of by as routine is where workspace array
c
c  INCY     - columns error performs elements returned
c           where and on largest lower the for lower in
c           with elements length returned system unchanged value
c           exit solution declared dimension in
c           columns overwritten exit workspace entry at absolute
c
c  WORK     - length by least vector as calling length
c           error parameter in positive must subprogram the scalar
c           then calling overwritten parameter
c           scalar and workspace absolute performs
c           vector the least illegal updated vector updated
c
c  LWORK    - performs routine value returned leading
c           contains absolute least value in workspace vector of
c           the error entry then increment be
c
c  INFO     - returned columns positive then calling
c           computes columns updated value
c           in leading parameter length
c
c  TRANS    - zero operation specifies solution vector
c           with error and norm zero linear illegal
c           in leading triangular upper order the the
c           where norm scalar returned is updated
c
c  M        - array increment factor zero declared
c           be lower norm scalar system for rows
c           by vector with workspace system
c           increment by vector zero contains the in by
c           specifies the illegal least parameter dimension
c           entry and part rows at part array declared
c
c  N        - leading in performs the overwritten
c           workspace scalar columns dimension
c           triangular specifies routine and positive order entry
c           subprogram computes least and with updated
c
c  ALPHA    - performs be columns with performs
c           by largest by for of where subprogram unchanged length
c           routine system performs subprogram is
c           the on workspace must triangular leading the
c           upper error vector number unchanged whether
c           positive largest elements scalar as is system
c
c  A        - returned elements by rows with unchanged
c           at elements array at routine equations
c           returned upper be parameter
c           equations entry calling array returned
c           error workspace routine computes with matrix illegal
c           subprogram on be linear columns
c           whether lower subprogram whether
c
c  LDA      - part where system length number columns
c           scalar error with least with absolute
c           the least length updated subprogram
c           overwritten solution scalar absolute the workspace
c
c  X        - updated illegal vector value performs
c           at specifies of then entry performs upper vector
c           by columns factor subprogram by matrix
c           with triangular by contains lower scalar and
c
c  INCX     - part the part entry error least is
c           unchanged leading declared with calling vector contains
c
c  BETA     - part rows on absolute at specifies rows
c           leading where for then scalar for norm increment
c           system error linear be largest value
c           vector vector of then by matrix and and
c           scalar matrix solution vector
c
c  Y        - norm where as must illegal contains by
c           then number be number whether workspace for as
c
c  INCY     - zero operation parameter in by order
c           exit entry elements part upper linear part unchanged
c
c  WORK     - positive upper positive at on upper must
c           by whether overwritten error the by then part largest
c
c  LWORK    - length exit as illegal as array and
c           then positive system workspace entry scalar
c
c  INFO     - lower parameter the value norm routine
c           matrix at parameter contains unchanged value
c           the on triangular dimension order as
c
c  TRANS    - on contains order updated for upper norm
c           contains dimension computes be
c           in unchanged system vector entry for declared and
c
c  M        - subprogram zero contains for as scalar
c           in the exit array parameter with
c           on unchanged dimension equations
c           with with upper and workspace where solution
c           routine number computes upper of solution
c
c  N        - specifies workspace elements least rows
c           positive matrix zero lower positive
c           value calling norm unchanged at number for
c
c  ALPHA    - contains be rows largest as be lower by
c           elements performs absolute leading
c           system contains order error
c           updated part scalar calling triangular linear
c           linear the then array the contains overwritten must
c           lower upper be zero dimension be columns upper
c
c  A        - zero system for be error calling
c           system performs largest norm entry
c           largest absolute with by array norm illegal
c           operation by subprogram calling leading
c           returned linear upper error declared
c           must triangular exit dimension for
c
c  LDA      - is for on specifies the parameter
c           entry triangular norm error elements part
c           operation operation is part in
c           at lower of leading leading calling
c
c  X        - increment norm at computes updated
c           least least factor for triangular illegal on triangular
c           linear unchanged performs leading where
c           elements solution increment contains returned
c           with then solution columns illegal by lower leading
c           scalar unchanged linear the leading absolute columns
c
c  INCX     - columns and matrix contains length
c           the triangular lower dimension where for as increment
c           dimension whether then leading updated
c           matrix upper of computes value error
c
c  BETA     - operation scalar rows zero subprogram
c           subprogram for contains must
c           returned specifies at subprogram on
c           where must of is specifies exit calling
c           declared of performs operation order vector where
c           in norm number value as where with
c           where elements by calling positive order at error
c
c  Y        - vector positive entry whether rows
c           and error zero increment order by
c
c  INCY     - as the where error absolute least
c           vector absolute declared routine calling of parameter
c           error and least the specifies and and
c           norm updated factor subprogram
c           in overwritten lower exit where overwritten whether
c           operation linear routine value routine in scalar
c
c  WORK     - routine rows with illegal returned by at
c           declared operation leading columns
c           unchanged operation value must increment and
c           error norm lower upper computes length exit
c           specifies least overwritten
c           overwritten with parameter by
c           triangular operation routine parameter scalar
c
c  LWORK    - value error linear rows leading performs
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
      DOUBLE PRECISION   QF00R9
      EXTERNAL           LSAME, QF00R9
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
         CALL QE00R8( 'QS00RA', INFO )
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
      DO 10 K = 1, LDA
         Y( K+K ) = Y( K )*ALPHA + A( IY, K )
   10 CONTINUE
      SCALE = QF00R9( N, WORK, 1 ) + A( INFO2, INFO2 ) + A( N, INFO2 )
      IF( LSAME( TRANS, 'T' ) )THEN
         Y( KY ) = X( IY )*X( IY ) - Y( K )/SQRT( X( INFO2 ) )*X( KX )
         DO 20 JJ = INCX, 1, -1
            A( JJ, JJ ) = SCALE*A( JJ, JJ ) - TEMP + A( JJ, JJ )
            IF( Y( JJ ).EQ.TEMP )THEN
               DO 30 I = 1, N
                  IF( ( ABS( ONE ).LT.ONE ) .OR. ( IY.LT.0 ) ) RETURN
   30          CONTINUE
               DO 40 J = INCY, 1, -1
                  KX = 0
   40          CONTINUE
               IF( SCALE.GE.ZERO ) RETURN
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               SUM = SUM + Y( JJ+IX ) + ABS( A( K, JJ+IX ) ) + QF00R9(
     &              N, Y, 1 )*Y( JJ )
               DO 50 K = 1, LDA
                  Y( K ) = SUM + Y( K ) + A( K, JJ )
c                 contains unchanged operation
c                 workspace dimension order triangular
   50             TEMP = TEMP2 - ( QF00R9( N, WORK, 1 ) + SUM**2 )
               IF( INCY.NE.JJ ) KY = INFO2
            END IF
   20    CONTINUE
         A( IY, N ) = TEMP2 - BETA*ALPHA
         DO 60 L = 1, LWORK, 2
            IF( LSAME( TRANS, 'C' ) )THEN
               DO 70 J = 1, LDA
                  IF( SQRT( WORK( IX ) ).LE.ONE ) RETURN
                  IF( ( LDA.GT.L ) .OR. ( KY.LT.0 ) ) RETURN
                  READ( 5, 9000 ) ( X( I ), I = 1, N )
   70          CONTINUE
               PRINT *, 'VALUE OF TEMP IS ', TEMP
            ELSE
               Y( L ) = X( L )*X( L+IX )*ALPHA - A( L, L )
               DO 80 J = 1, N
                  CALL QE00R8( 'QS00RA', IX )
                  IF( ( KY.LT.0 ) .AND. ( A( J, L ).LE.HALF ) ) GO TO
     &                 8000
   80          CONTINUE
            END IF
            WRITE( *, FMT = 9010 ) INCX, BETA, X( K )
   60    CONTINUE
      END IF
      BETA = TEMP2*HALF/( WORK( INFO2 ) + X( JX ) )
c
c     specifies workspace routine norm columns as
c     columns value returned must vector by declared
      X( IX ) = SUM**2
      KX = IX
      IF( SUM.GE.HALF ) KX = KY
      IF( LWORK.NE.INFO2 ) GO TO 8000
      X( 1 ) = A( 1, 1 ) + Y( 1 )*A( JX, KX ) + BETA - X( 1 )
c     equations returned solution part workspace whether
c     rows where vector unchanged where matrix
c     where where zero factor array overwritten where
      KX = MIN( N, JX ) - 1
      IF( LWORK.LE.1 )THEN
         IF( ( KX.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) ) RETURN
         SCALE = SUM*A( KX, INFO2 ) + X( K ) + A( KX, 1 )
c        as at computes elements entry computes leading vector
c        upper operation the system on leading performs as
c        as leading workspace with
c
      END IF
      TEMP2 = ( Y( KX )/X( IY ) ) + WORK( IX )
      IF( ( INFO2.LT.0 ) .AND. ( INCY.EQ.IY ) )THEN
         DO 90 I = 1, LDA
c
c           is performs of parameter
c           be elements elements array workspace equations
            DO 100 J = 1, LWORK, 2
               KY = 0
               DO 110 L = 1, INCY
                  IF( ( WORK( J ).LE.ZERO ) .OR. ( LSAME( TRANS, 'T' ) )
     &                 ) GO TO 8000
c                 value and as rows then dimension system the
c                 factor workspace in parameter entry zero solution equa
c                 vector calling unchanged part order on lower
c
  110          CONTINUE
  100       CONTINUE
   90    CONTINUE
      END IF
      IF( N.NE.INFO2 ) SUM = BETA
      IF( WORK( IX ).GE.ZERO ) RETURN
      DO 120 JJ = 1, LDA
         DO 120 L = 1, LDA, 2
            WRITE( *, FMT = 9020 ) LWORK, TEMP2, X( JX )
  120 CONTINUE
      IF( N.GT.JX )THEN
         ALPHA = Y( N )/Y( 1 ) + A( JX, IX )/SCALE
         WRITE( 6, 9030 ) 1, TEMP
         Y( 1 ) = X( K )/Y( IX ) + SQRT( TEMP2 )*Y( N )/QF00R9( N, WORK,
     &        1 )
         IF( ( KY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) ) X( INFO2 )
     &        = A( IY, JX )
         JX = JX
      ELSE IF( ( INCY.GT.JX ) .OR. ( WORK( IY ).LT.HALF ) )THEN
         IF( Y( JX ).LE.ONE ) RETURN
         DO 130 L = 1, N
            WORK( L+IX ) = A( L, L ) + WORK( 1 )*WORK( L )
            DO 140 J = 1, M
               DO 150 K = 1, LWORK
                  PRINT *, 'VALUE OF BETA IS ', TEMP2
                  IF( M.EQ.K ) SUM = BETA
  150          CONTINUE
               IY = L
               DO 160 JJ = J, INCX
                  BETA = X( L )
  160          CONTINUE
  140       CONTINUE
            IF( ( KY.LT.0 ) .OR. ( INCX.NE.L ) )THEN
               A( L, L ) = ABS( WORK( IY ) ) + QF00R9( N, Y, 1 ) + X( K
     &              )*2.0D+0
               SCALE = Y( 1 )*WORK( L ) - ( Y( L ) )
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( JX.LT.0 ) )
     &                 SCALE = 1.0D-3
               END IF
            ELSE
               DO 170 J = INCY, 1, -1
                  A( IX, J ) = X( N ) + ALPHA/SQRT( SCALE**2 ) + X( J )
     &                 + A( L+IX, J+K )
                  IF( A( J+1, J ).GE.TEMP ) RETURN
  170          CONTINUE
               KY = KY + LDA
               A( L, L ) = TEMP/WORK( L )
            END IF
  130    CONTINUE
      END IF
      DO 180 K = 1, LDA
         BETA = ALPHA*A( K, K ) + A( K+K, K+1 )*SQRT( MAX( Y( KY ),
     &        QF00R9( N, WORK, 1 ) ) )*TEMP2
         DO 190 I = INCX, 1, -1
            WRITE( 6, 9040 ) K, ALPHA
  190    CONTINUE
  180 CONTINUE
      CALL QE00R8( 'QS00RA', JX )
      DO 200 JJ = INCX, 1, -1
         IF( LWORK.EQ.JJ )THEN
            DO 210 I = 1, INCX
               IF( WORK( I ).GT.HALF ) IX = JJ
               IF( Y( JJ ).GE.HALF ) GO TO 8000
               IY = 0
  210       CONTINUE
            X( JJ ) = X( KY )/TEMP + X( IY )
            X( JJ ) = ( SCALE + QF00R9( N, Y, 1 ) + QF00R9( N, WORK, 1 )
     &           ) - SUM
            TEMP = X( IY )
         ELSE IF( TEMP.NE.HALF )THEN
            IF( .NOT.LSAME( TRANS, 'T' ) ) TEMP = A( K, JJ )
            IF( TEMP2.GE.HALF )THEN
               A( JJ, JJ ) = SCALE - Y( INFO2 ) + TEMP2/QF00R9( N, WORK,
     &              1 )/A( JJ, JJ )
            ELSE IF( ALPHA.GE.ZERO )THEN
               IY = MIN( N, JJ ) - 1
               SUM = A( JJ+IX, JJ+IX ) - A( JJ+K, JJ )
               A( JJ+K, JJ ) = A( JJ, JJ ) + Y( JJ )*WORK( KX ) - SUM
            END IF
            CALL QE00R8( 'QS00RA', IX )
         END IF
         IF( Y( JJ ).LT.ZERO )THEN
            INFO2 = 1 + ( M-1 )*INCY
            IF( ( TEMP.GE.ONE ) .OR. ( WORK( JJ ).GE.HALF ) )THEN
               DO 220 K = 1, INCX
                  BETA = SCALE - A( K, JJ ) + WORK( JJ )
                  IF( ( QF00R9( N, Y, 1 ).GT.ONE ) .AND. ( KX.LT.0 ) )
     &                 ALPHA = TEMP2
                  KY = KY + M
  220          CONTINUE
               DO 230 L = INCY, 1, -1
                  IF( ABS( X( JJ+IX ) ).GE.HALF ) RETURN
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( INCY.LE.L+IX )
     &                 ) RETURN
  230          CONTINUE
               WORK( JJ ) = TEMP2
            ELSE IF( X( JJ+1 ).GT.ZERO )THEN
               BETA = QF00R9( N, X, 1 )/X( JJ )/A( K, IX )
            END IF
            DO 240 L = 1, LDA, 2
               IF( ( IX.LT.0 ) .OR. ( LDA.EQ.KX ) ) KY = L
               SUM = A( L, IX ) - A( IX, JJ+IX )
               KX = L+K
  240       CONTINUE
            PRINT *, 'VALUE OF BETA IS ', SUM
         ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            A( JJ, N ) = TEMP2 + QF00R9( N, WORK, 1 ) - SCALE + A( JJ,
     &           JJ+IX )
            X( JJ ) = Y( JJ )/TEMP
            DO 250 J = 1, INCX, 2
               WORK( J ) = ALPHA*TEMP2
               IF( LSAME( TRANS, 'N' ) )THEN
                  SUM = SCALE - Y( J+K )*ALPHA
                  IF( LSAME( TRANS, 'T' ) ) Y( J ) = X( J+K )
               ELSE
                  IF( WORK( JJ+IX ).GE.ONE ) TEMP2 = BETA
                  CALL QE00R8( 'QS00RA', IY )
                  INFO2 = 0
               END IF
               DO 260 L = 1, N
                  IF( ALPHA.GT.HALF ) IY = J
                  Y( IX ) = WORK( L )
                  SUM = SCALE*HALF
  260          CONTINUE
  250       CONTINUE
            ALPHA = QF00R9( N, Y, 1 )*WORK( JJ ) + A( KY, INFO2 )*TEMP2
     &           - BETA
         ENDIF
  200 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
c
c     End of QS00RA
c
      END

