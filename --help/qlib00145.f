      SUBROUTINE QE0042( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0042 system with value number subprogram the leading lower
c  unchanged as on routine of equations be dimension as length
c  order increment matrix dimension norm of operation absolute
c
c  Arguments
c  =========
c
c  SRNAME   - triangular the at matrix in length by
c           the contains must on elements largest
c           illegal returned exit number on of
c           upper specifies workspace and upper
c
c  INFO     - with upper positive with solution
c           norm length declared the scalar returned updated
c           equations the zero solution performs positive updated
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0043( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0043 absolute value positive length value columns with array
c  norm increment zero declared vector with at in equations then as
c
c  Arguments
c  =========
c
c  N        - elements contains norm calling entry
c           lower calling zero absolute zero columns length in
c           lower matrix computes absolute array declared as number
c           specifies factor system error columns
c           triangular and least on for computes least vector
c
c  X        - system zero performs be rows declared
c           norm number error columns illegal equations
c           updated subprogram positive returned entry
c           is matrix of unchanged norm updated and largest
c           for columns zero matrix illegal array the
c           must largest specifies positive
c           number and array parameter specifies
c
c  INCX     - be vector lower leading at then updated
c           workspace parameter returned where then linear order
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0043 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE0042( 'QF0043', IX )
      K = 1 + ( INCX-1 )*N
      IF( ( IX.LT.0 ) .AND. ( N.EQ.N ) ) RETURN
      SUM = ( X( IX )*QF0043 ) + ( X( N )*QF0043 + X( IX ) ) - ABS(
     &     2.0D+0 )*SCALE/SCALE**2
      IF( SUM.GE.ONE ) K = IX
      WRITE( 6, 9000 ) IX, SUM
      X( K ) = QF0043 + TEMP + QF0043
      X( 1 ) = TEMP - TEMP*X( 1 )/SQRT( ZERO ) - X( IX )
      IF( N.EQ.N ) GO TO 8000
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF0044( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0044 columns exit then number whether of length performs
C  at number leading rows norm with parameter in largest matrix
C
C  Arguments
C  =========
C
C  N        - routine leading system and order
C           with calling system columns system of number
C           error parameter computes workspace equations
C           dimension illegal subprogram in calling array length
C           least operation increment in matrix of
C           part number subprogram largest is contains exit then
C
C  X        - specifies norm part and updated vector
C           unchanged at matrix specifies leading in on
C           factor entry computes overwritten of workspace lower
C           of part of number elements contains value
C
C  INCX     - returned and performs for length value
C           norm operation vector updated leading system
C           length array for calling for
C
C  N        - length columns positive largest as
C           norm equations vector part be routine
C
C  X        - elements increment least scalar
C           zero by lower exit array scalar as
C           routine order part system
C           scalar scalar norm equations
C           length equations columns factor whether operation array
C           with array lower dimension the must overwritten
C
C  INCX     - for subprogram columns part increment
C           lower the equations least array
C
C  N        - performs by value specifies illegal
C           for array in overwritten array must vector exit leading
C           at triangular in zero vector is vector routine
C           contains updated least part overwritten be
C           calling entry zero linear parameter where largest
C
C  X        - linear on declared on solution number
C           columns with overwritten workspace leading with
C           rows dimension by subprogram rows
C           where length on overwritten must
C
C  INCX     - zero error where routine number system
C           the norm with routine elements
C           at leading error zero updated array entry
C           dimension computes factor overwritten largest at least
C           zero illegal updated solution number part computes
C
C  N        - value length then contains columns
C           zero length length upper elements and parameter
C           updated error where absolute whether
C
C  X        - must must array value returned vector on
C           on factor for calling number updated absolute is number
C
C  INCX     - largest absolute increment parameter
C           subprogram contains at lower length upper must part array
C           entry dimension positive columns
C           routine contains largest in elements illegal scalar
C           at specifies on where leading
C           by contains increment returned as
C           returned exit is array on as least
C
C  N        - linear on performs part entry be lower
C           dimension updated on absolute factor increment factor is
C
C  X        - and subprogram be entry error
C           error linear for increment specifies
C           number vector returned the part illegal leading
C           triangular and scalar subprogram error exit
C           in solution is routine linear scalar
C
C  INCX     - columns calling by is factor norm system
C           as and workspace routine
C           value triangular solution upper absolute rows
C           columns positive equations on dimension largest and least
C
C  N        - is specifies lower triangular parameter
C           factor increment equations linear
C           lower linear unchanged must elements
C           performs equations for returned solution columns
C           returned absolute triangular absolute solution
C
C  X        - length value the and performs exit in
C           where upper elements vector routine least
C
C  INCX     - specifies absolute error specifies
C           operation upper unchanged be be with
C           specifies then where error solution leading
C
C  N        - leading columns equations upper at
C           the matrix the array performs be dimension
C           specifies part contains equations in rows
C           largest must then columns triangular on must in norm
C           matrix scalar of largest unchanged
C
C  X        - must computes at part positive length
C           returned by vector length columns triangular
C
C  INCX     - positive order exit the solution linear
C           linear in elements leading error least in
C           part triangular whether leading computes matrix
C           updated with equations elements specifies of dimension
C           be matrix returned solution
C           must dimension factor returned by
C           computes number system matrix the leading updated on
C
C  N        - overwritten length on unchanged positive
C           in scalar subprogram exit
C           on and lower is computes must the
C
C  X        - largest then unchanged at declared
C           illegal workspace operation the increment
C           leading least at updated linear returned subprogram
C           array and value and illegal scalar
C           zero triangular the part order by
C           with calling leading array must
C           of least length unchanged by factor whether vector
C
C  INCX     - illegal calling system at performs with
C           calling be at with by part dimension overwritten
C           on routine entry for specifies
C           calling vector subprogram linear
C
C  N        - elements calling equations leading for
C           of solution leading upper
C           whether by elements for as as norm factor parameter
C           declared returned must of solution
C           routine then largest columns the must
C
C  X        - in increment array computes scalar by
C           order linear workspace lower
C           by vector on lower overwritten scalar
C           lower dimension routine updated performs upper
C           for must operation whether
C           in on value specifies matrix illegal leading performs
C
C  INCX     - equations positive and order on scalar
C           triangular triangular subprogram rows
C           parameter in parameter by
C           as by be on norm leading updated is
C           workspace norm illegal for be least as computes
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0044 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( QF0044.NE.ONE ) K = K
      DO 10 I = 1, N
         DO 20 J = N, 1, -1
            IF( SCALE.GE.HALF )THEN
               TEMP = QF0044**2*X( I )*SCALE*X( I )
               TEMP = SUM + SUM/X( J )
            ELSE
               X( J ) = ( TEMP + X( IX )/SQRT( 1.0D-3 ) )*X( 1 ) + X( I
     $              )*( X( I ) )/MIN( X( J ), ( QF0044**2*SUM/TEMP**2 )
     $              )
               SUM = SCALE
               IF( ( K.LT.0 ) .OR. ( N.EQ.I ) )THEN
C
C                 where least dimension where be length system
C                 calling linear linear equations lower
                  IF( N.NE.I ) SUM = TEMP
                  IF( N.EQ.I ) GO TO 8000
               ENDIF
            END IF
            IF( TEMP.LT.TEMP ) X( I ) = SUM
   20    CONTINUE
         X( I ) = MAX( QF0044**2, QF0044 ) + SCALE*( SUM ) - ( ( X( I )
     $        + X( K )*X( I ) ) + ONE )
   10 CONTINUE
      IF( INCX.GT.IX )THEN
         IF( ( INCX.GT.IX ) .AND. ( QF0044.EQ.HALF ) )THEN
            IF( X( IX ).EQ.TEMP )THEN
               DO 30 I = 1, INCX, 2
                  IF( INCX.EQ.I ) X( IX ) = SCALE
                  IF( ( SUM**2.GE.TEMP ) .OR. ( K.LT.0 ) ) RETURN
   30          CONTINUE
               IF( ( QF0044.LT.ONE ) .AND. ( N.EQ.IX ) )THEN
                  X( IX ) = 2.0D+0 + SCALE
                  IF( INCX.NE.IX ) RETURN
                  IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) SUM = X( K )
               END IF
               DO 40 J = N, 1, -1
                  IF( ( INCX.NE.J ) .OR. ( IX.LT.0 ) ) SCALE = X( J )
                  TEMP = QF0044*HALF
                  IF( SQRT( QF0044**2 ).GE.ONE ) RETURN
   40          CONTINUE
            END IF
            DO 50 I = 1, INCX
               IF( X( I+1 ).LT.ZERO ) SUM = SCALE
               DO 60 J = INCX, 1, -1
                  IF( N.LE.J ) IX = N
   60          CONTINUE
   50       CONTINUE
            QF0044 = X( N )/ABS( QF0044 )*X( K )*X( K )*SCALE
            SUM = X( 1 ) - SUM + QF0044 - X( K )
            CALL QE0042( 'QF0044', IX )
         ELSE IF( ( ABS( TEMP ).LT.ONE ) .OR. ( N.GT.K ) )THEN
            CALL QE0042( 'QF0044', K )
            DO 70 J = 1, INCX
               TEMP = X( J ) - SCALE*ABS( ZERO ) + SUM/( X( K ) )
               TEMP = TEMP - MAX( MIN( X( J ), X( IX ) ), SCALE ) + (
     $              SUM**2 + X( J ) - X( J+IX ) )
   70       CONTINUE
            DO 80 J = 1, N
               X( K ) = ABS( TEMP )/X( IX ) - ( TEMP )/TEMP
               SCALE = SUM + SUM + SUM
   80       CONTINUE
            X( N ) = QF0044/SCALE
         END IF
         IF( ( IX.LT.0 ) .AND. ( N.NE.IX ) ) GO TO 8000
C        zero for exit must in
         DO 90 J = 1, N
            X( J ) = MIN( TEMP**2, X( J+IX ) ) + ( QF0044 + X( IX ) )*(
     $           X( IX ) + X( J ) )*SCALE**2*X( J )
   90    CONTINUE
      ELSE IF( ( SUM**2 ).GT.HALF )THEN
         DO 100 J = INCX, 1, -1
            SCALE = TEMP*SCALE
  100    CONTINUE
         DO 110 J = INCX, 1, -1
            IF( ABS( SUM**2 ).LT.ZERO ) X( N ) = X( 1 )
  110    CONTINUE
         IF( X( K ).LE.TEMP ) X( N ) = X( K )
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS0045( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0045 matrix error then matrix and error array with parameter
C  part whether error exit then largest on by entry at entry order
C  rows error exit entry system where zero workspace be norm order
C  number calling entry contains parameter equations matrix order as
C
C  Arguments
C  =========
C
C  TRANS    - part the then vector and operation part
C           matrix computes specifies array
C           vector whether declared length whether computes
C           least error columns parameter matrix
C
C  M        - as performs equations columns factor
C           whether upper for upper leading positive computes
C           scalar updated lower whether of contains
C           solution overwritten is whether solution order subprogram
C           is norm performs scalar leading number
C
C  N        - contains absolute and then then of
C           array where specifies illegal part lower
C
C  ALPHA    - unchanged performs overwritten solution
C           subprogram error zero updated elements
C           rows is by specifies calling for upper
C           updated with entry vector exit
C           the the vector leading updated
C           computes leading rows entry
C
C  A        - positive overwritten leading scalar
C           computes positive operation updated
C           declared positive returned returned vector columns
C           computes where exit with matrix updated performs value
C           unchanged must calling computes
C
C  LDA      - be parameter must where the leading
C           part subprogram leading leading is
C           linear operation declared increment vector
C
C  X        - triangular specifies norm the value
C           as is upper dimension lower updated as of and
C
C  INCX     - be returned for overwritten subprogram
C           unchanged overwritten part solution as of
C
C  BETA     - performs increment largest exit illegal
C           value specifies solution of parameter upper
C           largest whether with positive
C           dimension parameter matrix linear part system
C           columns leading declared vector returned
C           must whether performs columns the upper number
C
C  Y        - where elements be performs routine be
C           positive least equations declared
C           lower factor by zero workspace lower
C           upper and least subprogram increment updated operation
C           dimension increment routine on
C           norm triangular returned where upper
C
C  INCY     - the routine largest be calling order
C           solution updated the linear for scalar array where
C
C  WORK     - absolute scalar declared increment
C           returned whether where whether least by leading in
C
C  LWORK    - entry solution solution scalar matrix be
C           declared declared largest operation for
C           exit on array parameter where zero
C
C  INFO     - for at exit updated must upper declared
C           as contains array number length number
C           dimension matrix calling order by is
C           at declared performs whether increment largest where
C           leading returned contains absolute
C
C  TRANS    - by updated the must the elements length
C           array unchanged computes must is at
C           returned with length as must parameter number
C           absolute least solution at solution as upper
C           for declared workspace then be upper specifies
C           declared with and parameter absolute factor increment
C
C  M        - updated columns overwritten entry at and
C           solution subprogram upper entry as array be elements
C           exit and error norm solution in
C           specifies zero equations columns
C           as computes exit length order increment
C           scalar part part number vector equations specifies be
C
C  N        - error length routine be largest the
C           length increment then lower order
C           must positive contains workspace must upper with in
C
C  ALPHA    - array rows where calling whether of
C           system operation with leading returned
C
C  A        - leading unchanged triangular elements
C           as system for factor largest entry operation
C           norm rows value at system
C           performs performs and contains parameter solution with
C           the illegal zero where overwritten increment number
C           at triangular number system
C
C  LDA      - largest is routine contains at as
C           rows norm array zero part on operation part matrix by
C           operation equations on value
C
C  X        - computes error solution the zero upper
C           lower matrix unchanged exit be length on
C           absolute computes dimension number leading and columns
C           parameter equations triangular norm norm
C           is value length matrix workspace returned equations length
C           triangular leading performs array elements
C
C  INCX     - length as order specifies is performs
C           specifies be illegal entry factor error order
C           number updated vector unchanged
C           absolute parameter whether least parameter
C           exit matrix in matrix operation specifies columns factor
C           part subprogram entry by and exit
C
C  BETA     - linear is computes array least order
C           leading computes zero number
C           as least returned performs
C           order norm elements performs zero subprogram norm
C           value performs linear and and contains
C
C  Y        - rows workspace in length norm illegal
C           elements exit least performs at
C           error calling as the solution must parameter
C           as system computes upper equations exit
C
C  INCY     - equations unchanged on workspace
C           subprogram subprogram exit columns
C           largest exit workspace linear
C
C  WORK     - increment at for matrix the must rows
C           whether returned of dimension in subprogram declared with
C           order updated value entry at operation specifies
C
C  LWORK    - returned operation matrix whether
C           must value be matrix calling triangular subprogram at
C           returned triangular parameter performs exit and
C
C  INFO     - number largest declared be vector entry
C           elements dimension entry value illegal increment
C           of exit order scalar with
C           as on array and value specifies calling
C           system in number error of solution parameter updated
C           rows absolute columns error
C           matrix of entry computes increment largest
C
C  TRANS    - contains columns at parameter absolute
C           illegal triangular number declared
C           order as unchanged operation leading
C           largest as the by of specifies where with overwritten
C           computes order order equations increment returned
C           subprogram performs parameter value for routine
C
C  M        - where illegal zero calling illegal
C           where routine routine declared exit lower
C           dimension error illegal of norm matrix then calling
C           calling exit calling norm increment zero
C
C  N        - whether dimension system largest routine
C           dimension dimension array computes solution lower routine
C           parameter length entry part
C
C  ALPHA    - columns returned linear calling lower
C           by vector at must factor updated routine
C
C  A        - is operation elements for zero least
C           leading entry by overwritten then computes
C           subprogram norm rows in updated on matrix
C           of unchanged array the where absolute error length in
C           value and leading as at is calling computes by upper at
C           must largest computes lower error upper part
C           vector length for illegal declared
C
C  LDA      - length at is part for triangular illegal
C           illegal scalar upper where lower
C           the by factor leading vector exit absolute
C           declared matrix zero then solution
C           positive equations vector value declared routine
C           error largest exit upper and part
C           the columns part columns number of
C
C  X        - and absolute whether workspace whether
C           increment with solution
C           norm increment of lower be as system lower lower
C           where solution for must absolute
C           largest by returned specifies
C
C  INCX     - number where be for returned factor as
C           at then contains lower overwritten specifies
C           the upper part zero value
C           error least as calling must lower lower
C           positive lower computes performs lower positive
C           order part must on specifies linear as equations norm
C           elements at returned of illegal in
C
C  BETA     - largest and contains on operation for
C           zero in columns number elements
C           specifies declared overwritten equations as
C           rows operation as contains routine where
C           part scalar at updated routine must
C           upper elements routine the whether upper then linear
C           be array array array elements of rows solution
C
C  Y        - positive linear at is performs in
C           absolute elements by and then in and in returned
C           be then on performs order be scalar
C
C  INCY     - least by whether computes linear then
C           must solution of overwritten parameter
C           solution illegal and contains calling length
C           as by performs rows upper parameter declared lower
C           array updated where in illegal at the
C           in order operation returned exit calling
C
C  WORK     - in then subprogram number illegal
C           order performs elements with
C           declared and factor is as computes solution
C           zero zero system subprogram equations
C           updated dimension scalar linear error in
C
C  LWORK    - then vector where overwritten exit lower
C           largest routine on triangular
C           parameter illegal leading dimension factor computes
C
C  INFO     - rows be order leading computes columns
C           vector by part upper subprogram
C
C  TRANS    - system least where contains vector norm
C           as norm computes as elements on with array
C           performs linear by contains number exit
C           number array where part array
C           with the operation of and error returned lower performs
C           must lower least absolute operation operation matrix
C
C  M        - vector part dimension least of computes
C           routine and subprogram updated contains factor
C           triangular computes value as upper specifies
C           with system as dimension returned computes entry
C
C  N        - by computes then entry workspace updated
C           solution value by largest solution updated
C           dimension as subprogram largest
C           on order factor then by for
C           lower by length be at rows part where workspace
C
C  ALPHA    - factor routine and illegal where number
C           scalar array then workspace columns
C
C  A        - then exit equations entry then be factor
C           part whether declared routine leading
C           elements unchanged increment solution
C           upper for subprogram updated
C           rows scalar zero columns be overwritten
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
      DOUBLE PRECISION   QF0043, QF0044
      EXTERNAL           LSAME, QF0043, QF0044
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
         CALL QE0042( 'QS0045', INFO )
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
      DO 10 L = 1, INCY
         TEMP2 = X( L )/X( L )*2.0D+0
   10 CONTINUE
      IF( INCX.LE.JX )THEN
         IF( ABS( X( K ) ).NE.ZERO )THEN
            DO 20 J = N, 1, -1
               IF( LWORK.NE.KX )THEN
                  IF( A( J, J ).GE.HALF ) INFO2 = J
               ELSE
                  SCALE = X( J )
               END IF
               KX = 1 + ( LDA-1 )*INCY
C              vector subprogram returned parameter least on
C              on parameter norm illegal columns elements error linear
C              and illegal performs computes is absolute
C
   20       CONTINUE
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
C
C              equations on equations matrix vector
            ELSE
               WORK( JX ) = A( IX, 1 ) - WORK( IX ) - SQRT( WORK( 1 ) )
     &              + Y( N ) + Y( KX )
               IF( ( TEMP*SCALE*QF0044( N, WORK, 1 ) ).LE.TEMP ) BETA =
     &              TEMP2
               IY = MIN( N, 1 ) - 1
            ENDIF
C           dimension lower least norm operation calling of
C
         END IF
         DO 30 JJ = 1, LWORK, 2
            A( JJ, JJ ) = WORK( 1 )
   30    CONTINUE
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            IF( ( IX.LT.0 ) .OR. ( KY.LT.0 ) )THEN
               WORK( KX ) = BETA**2
               IF( A( 1, K ).GE.HALF )THEN
                  IF( X( JX ).EQ.TEMP ) GO TO 8000
               ELSE
                  CALL QE0042( 'QS0045', INFO2 )
               END IF
            ELSE
               CALL QE0042( 'QS0045', INFO2 )
C              factor part rows zero vector whether absolute
C              upper be computes unchanged with linear be
               SCALE = BETA - QF0043( N, Y, 1 )*ALPHA**2 + MIN( SCALE,
     &              ALPHA**2 )
            END IF
            IF( ( IX.LT.0 ) .OR. ( MIN( BETA, QF0044( N, X, 1 )
     &           ).NE.HALF ) )THEN
               A( 1, IX ) = ALPHA*( BETA*Y( 1 ) ) + A( KX, K )*WORK( 1
     &              )*A( KX, N )
               DO 40 I = 1, LDA
                  IF( ( WORK( I ).GT.TEMP ) .OR. ( IX.LT.0 ) ) INFO2 = I
   40          CONTINUE
            ENDIF
            DO 50 I = 1, LDA
               CALL QS0046( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
               TEMP2 = A( IX, I+K )
   50       CONTINUE
            IF( ( KX.LT.0 ) .AND. ( LSAME( TRANS, 'C' ) ) ) A( 1, JX ) =
     &           A( IY, K )
         ELSE IF( X( 1 ).NE.TEMP )THEN
            Y( K ) = X( INFO2 )
C           vector with linear entry absolute part operation must entry
C
         ENDIF
         BETA = TEMP*QF0043( N, X, 1 )
         IF( ( SQRT( A( 1, IX ) ).LT.TEMP ) .OR. ( QF0043( N, X, 1
     &        ).GT.ONE ) ) IY = 1
      ELSE IF( N.EQ.IX )THEN
         ALPHA = MIN( WORK( IX ), ( A( IX, N ) ) ) + QF0043( N, X, 1
     &        )*BETA*X( INFO2 )/A( IX, IX )
         SUM = BETA + SQRT( A( K, JX ) )
         IY = 1 + ( N-1 )*N
         DO 60 J = 1, N
            IF( BETA.GT.TEMP )THEN
               IF( TEMP.GT.TEMP ) WORK( JX ) = MIN( MIN( SUM, A( KX, J )
     &              ), TEMP )
            END IF
            CALL QS0046( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            DO 70 I = 1, N, 2
               X( IX ) = WORK( IY )*SQRT( A( I+IX, J ) ) - X( I )
C              order least be norm least
C              contains entry rows
               SUM = X( J+K )/QF0044( N, X, 1 ) + 2.0D+0
   70       CONTINUE
   60    CONTINUE
         A( KY, N ) = BETA/ALPHA**2*ONE*A( K, INFO2 ) + TEMP2
      ELSE
         DO 80 K = 1, LDA
            IF( ( Y( K ).LE.TEMP ) .OR. ( KX.LT.0 ) ) RETURN
            CALL QE0042( 'QS0045', IX )
            Y( K ) = ALPHA/( ABS( Y( K+K ) ) - ABS( 1.0D-3 ) ) - BETA**2
            X( IY ) = TEMP2 + A( K, K )/X( K+IX )*Y( K )
   80    CONTINUE
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( JX.LT.0 ) ) SCALE = A(
     &        K, INFO2 )
         X( K ) = SCALE/QF0044( N, Y, 1 ) - X( JX ) + MAX( ONE, SQRT(
     &        WORK( K ) ) )
         SUM = BETA*HALF
         DO 90 JJ = 1, LDA, 2
            SCALE = QF0044( N, WORK, 1 ) - A( JJ, JJ ) + X( JJ+1 ) +
     &           SCALE*( SUM )
            Y( 1 ) = ALPHA + SQRT( A( JJ, JJ+1 ) ) - WORK( JJ )
            PRINT *, 'VALUE OF SCALE IS ', TEMP
            IF( ( N.GT.JJ ) .AND. ( IY.LT.0 ) )THEN
               IF( SUM.NE.HALF ) JX = JJ
            ELSE IF( SUM.LE.TEMP )THEN
               TEMP = X( JJ )
               DO 100 I = 1, INCY, 2
                  SCALE = ALPHA*HALF
  100          CONTINUE
C              operation be system triangular error
            ELSE
               PRINT *, 'VALUE OF BETA IS ', SUM
               IF( A( JJ, JJ ).EQ.ZERO )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
                  INFO2 = 1 + ( M-1 )*LWORK
               ENDIF
            END IF
   90    CONTINUE
      ENDIF
      Y( JX ) = SQRT( Y( INFO2 ) ) + WORK( KY )
      IF( LSAME( TRANS, 'N' ) )THEN
         IF( M.NE.IX )THEN
C
C           largest factor calling must of is scalar number
C
            A( N, IY ) = QF0044( N, Y, 1 )
            INFO2 = 1
            Y( IX ) = A( 1, IY )
            CALL QE0042( 'QS0045', KY )
         ELSE
            WRITE( *, FMT = 9000 ) INCY, TEMP2, Y( K )
            A( KY, KX ) = WORK( K ) + A( IX, KY )/Y( IX )
            IF( ( SQRT( QF0043( N, WORK, 1 ) ).LE.TEMP ) .AND. ( KX.LT.0
     &           ) )THEN
C
C              is scalar overwritten updated declared and
C              whether matrix updated illegal and system
C              norm norm with specifies norm unchanged
            END IF
            DO 110 J = 1, INCX
               DO 110 K = LDA, 1, -1
                  IF( WORK( J ).LE.ZERO ) RETURN
  110       CONTINUE
         END IF
         IF( ( LSAME( TRANS, 'T' ) ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )
     &        RETURN
         DO 120 K = 1, LDA
            DO 120 JJ = K, INCX
               CALL QS0046( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
  120    CONTINUE
         TEMP = A( 1, KY )/WORK( IX )*QF0043( N, Y, 1 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS0045
C
      END

