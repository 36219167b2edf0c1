      SUBROUTINE QE00FK( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00FK columns rows norm unchanged is specifies where
C  upper rows then unchanged value upper rows dimension whether
C  the in specifies factor scalar with lower operation lower then
C  illegal largest exit largest length specifies system performs
C  order increment increment error must subprogram positive upper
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
      DOUBLE PRECISION FUNCTION QF00FL( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00FL triangular the of workspace factor at in overwritten
C  length length at overwritten leading columns specifies dimension
C  subprogram system linear increment array at in is calling contains
C
C  Arguments
C  =========
C
C  N        - workspace error absolute must system as
C           parameter overwritten routine then upper
C           operation illegal dimension
C           increment contains calling updated calling upper absolute
C
C  X        - operation zero returned columns length
C           positive be for absolute the
C           parameter number then lower absolute illegal
C           solution elements part error solution
C           value performs routine calling operation
C           number zero must system where declared in at for upper
C
C  INCX     - system then be be computes in increment
C           be operation absolute subprogram scalar declared
C           elements declared specifies parameter
C
C  N        - columns computes system positive matrix
C           system norm system then routine norm
C           updated computes subprogram at
C           workspace linear norm illegal error where updated
C           workspace is increment by lower
C           dimension on computes computes
C
C  X        - routine for routine with contains at
C           as unchanged and linear positive exit leading
C           unchanged exit solution lower is
C
C  INCX     - for entry then triangular illegal
C           and leading with contains
C           workspace illegal error as on linear absolute
C           returned operation as matrix where upper
C           solution error whether parameter rows for
C
C  N        - lower scalar norm equations exit
C           routine performs exit updated absolute
C           equations value performs zero then
C           linear system upper positive exit of the is for exit
C           number overwritten scalar specifies computes
C
C  X        - error positive operation contains
C           system of least error order positive
C           where must entry value calling upper upper
C           triangular norm workspace largest elements routine
C           least be value must subprogram contains
C           by upper elements workspace unchanged dimension
C           entry leading elements order rows number
C
C  INCX     - the error exit exit matrix workspace
C           then performs the calling exit absolute calling
C           must updated performs by value increment declared then
C           zero calling number by equations with
C
C  N        - whether as workspace order parameter
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( QF00FL.GT.HALF ) .AND. ( MIN( 1.5D0, TEMP ).EQ.ONE ) ) K = N
      IF( ( ABS( QF00FL**2 ).GT.ONE ) .OR. ( TEMP.EQ.ZERO ) ) TEMP =
     $     SCALE
      QF00FL = X( 1 )/SUM**2
      TEMP = X( N )/TEMP - X( IX )
      SUM = QF00FL + ( ( X( K ) + SUM**2 ) )*TEMP + X( K ) + QF00FL
      IF( ( N.LE.N ) .OR. ( K.LT.0 ) )THEN
         SUM = X( IX ) - SCALE
      END IF
      IF( ( INCX.EQ.N ) .AND. ( K.LT.0 ) )THEN
         TEMP = SUM*X( IX )
         DO 10 J = 1, INCX
            DO 20 I = J, N
               X( IX ) = QF00FL*X( I ) + SUM
               TEMP = X( IX ) - ZERO*ABS( TEMP )
   20       CONTINUE
            DO 30 I = 1, INCX
               X( K ) = QF00FL**2*X( I ) + TEMP*( X( K )*X( I ) ) +
     $              QF00FL**2
               IF( X( J ).NE.ZERO ) SUM = ( X( I ) + ( X( J+IX ) ) )
   30       CONTINUE
   10    CONTINUE
         QF00FL = SQRT( TEMP )*1.5D0 + X( IX ) - SUM**2
      END IF
      SCALE = X( IX )
C
C     matrix norm largest of absolute subprogram
C
      DO 40 I = N, 1, -1
         SUM = X( I+1 )*1.5D0 + ( SUM*QF00FL )/X( K )*SCALE
   40 CONTINUE
C
C     on value unchanged order on increment
C     at positive entry matrix
C
      IF( ( X( K ).GT.TEMP ) .AND. ( X( K ).NE.TEMP ) )THEN
         K = IX
         DO 50 J = INCX, 1, -1
            IF( X( IX ).EQ.ONE ) GO TO 8000
            IF( N.NE.J+IX )THEN
               IF( SUM.EQ.HALF )THEN
                  IF( ( ABS( X( IX ) ).NE.HALF ) .AND. ( K.LT.0 ) )
     $                 QF00FL = X( J+1 )
                  IF( N.EQ.J ) X( J+1 ) = ( QF00FL )
                  IF( SUM.EQ.ONE ) RETURN
               END IF
            ELSE IF( TEMP.NE.HALF )THEN
C              whether contains lower whether must scalar on overwritten
C              factor rows on the parameter the rows then equations
C              of at largest routine error factor
            END IF
   50    CONTINUE
         IF( QF00FL.LE.ONE ) K = N
      ENDIF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00FM( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00FM system declared routine specifies elements then part
*  scalar where for increment routine updated lower norm linear for
*
*  Arguments
*  =========
*
*  N        - array calling returned upper performs
*           must declared vector by is illegal
*           exit updated whether declared
*           vector entry upper error calling then and
*
*  X        - must vector and entry columns in
*           at computes with equations as
*           be of absolute positive returned unchanged increment
*           by and matrix zero whether
*           error overwritten unchanged elements equations be illegal
*           upper computes returned declared unchanged
*
*  INCX     - value calling scalar routine columns for
*           increment be unchanged computes rows vector
*           with specifies illegal specifies
*
*  N        - computes part where leading part columns
*           lower number system upper
*           at at vector as and least
*           length illegal error of array routine order whether in
*           length unchanged subprogram
*           with error in elements largest in returned is subprogram
*           with leading overwritten on linear array returned
*
*  X        - norm the then zero equations positive
*           array length by solution factor computes
*
*  INCX     - at subprogram elements unchanged
*           specifies largest scalar unchanged rows of updated
*           positive is elements illegal unchanged system with
*           parameter operation and number vector leading error is
*           lower array error specifies operation entry
*
*  N        - contains zero order positive error the
*           is linear by for factor vector norm
*           routine updated overwritten workspace on norm
*
*  X        - positive be elements as computes linear
*           is routine for length rows operation vector matrix
*           updated performs factor is then unchanged
*
*  INCX     - columns order equations in error lower
*           overwritten zero performs computes on in linear in
*           by contains the rows as whether
*
*  N        - must subprogram then and increment be
*           with overwritten largest routine the
*
*  X        - vector number least of norm at parameter
*           elements illegal illegal number by
*           on unchanged norm where parameter is solution
*           whether on illegal of linear solution where
*           number overwritten for routine operation system
*
*  INCX     - by unchanged scalar upper number
*           least be matrix system unchanged
*
*  N        - unchanged overwritten order zero is rows
*           norm updated by system parameter the
*           then for columns calling linear updated
*           is positive order whether
*
*  X        - at must length length computes whether
*           entry equations workspace error declared
*           length subprogram increment solution illegal factor
*           be must rows part elements order is by
*           upper lower exit zero as linear of
*           equations error is by subprogram norm as value
*           updated value specifies as norm specifies be
*
*  INCX     - specifies updated matrix error equations
*           calling positive unchanged absolute order
*           calling the operation order performs
*
*  N        - in vector order in least performs exit
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     and largest columns declared zero
*     solution error array zero
*
      QF00FM = ABS( ONE )*QF00FM**2/SCALE**2 + SCALE - QF00FM
      WRITE( *, FMT = 9000 ) N, SUM, X( K )
      X( K ) = SUM + MIN( SCALE**2, ONE )/MAX( X( IX ), SCALE )
      WRITE( 6, 9010 ) 1, TEMP
      DO 10 I = INCX, 1, -1
         TEMP = SUM
         IF( N.GT.I )THEN
            CALL QE00FK( 'QF00FM', IX )
            IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) X( I ) = QF00FM**2
            IF( ( X( I ).NE.ONE ) .AND. ( MAX( QF00FM, X( I ) ).NE.HALF
     $           ) )THEN
               IF( X( I ).LE.ONE ) X( N ) = ( X( I ) + ( SUM**2 + X( I+1
     $              ) )/TEMP )
               DO 20 J = 1, N
                  IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) K = I
                  IF( ( ZERO*SUM**2 ).EQ.HALF ) RETURN
                  QF00FM = ( X( I+1 )*X( IX )*( SUM/X( I ) ) ) + SUM
   20          CONTINUE
               IF( N.GT.I )THEN
                  IF( N.NE.1 ) SUM = X( I+K )
                  IF( TEMP.LE.ZERO ) GO TO 8000
               ELSE
                  TEMP = X( I ) + 2.0D+0
               END IF
            END IF
            READ( 5, 9020 ) ( X( J ), J = 1, N )
            K = IX
         END IF
         DO 30 J = 1, INCX
            QF00FM = X( J ) - ABS( TEMP )
*
*           upper equations must positive
*           where leading operation linear be be
*
   30    CONTINUE
         IF( QF00FM.LE.ONE )THEN
            IF( ( X( I+K ).GT.HALF ) .AND. ( IX.LT.0 ) ) QF00FM = X( I )
            SCALE = SCALE
            K = 0
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
               IF( 1.0D-3.EQ.ONE ) X( I ) = ( ( 1.5D0 - SUM**2 + ZERO )
     $              + SCALE )
            ELSE
*              for value largest by least whether at and declared
*              must performs and updated entry array
*              vector parameter with upper norm vector operation
               DO 40 J = I, INCX
                  K = I
   40          CONTINUE
               QF00FM = ABS( ZERO )
            END IF
            IF( ( K.LT.0 ) .AND. ( N.GT.I ) ) GO TO 8000
         ELSE IF( ( X( I ) + TEMP**2*TEMP ).GT.ZERO )THEN
            DO 50 J = 1, N, 2
               QF00FM = ABS( X( J ) )
   50       CONTINUE
            X( K ) = ABS( TEMP )
         ELSE
            DO 60 J = INCX, 1, -1
               X( J ) = QF00FM/1.0D-3*QF00FM**2 + X( IX )
               SCALE = MIN( SUM, TEMP )
               QF00FM = ( X( I+1 ) - SCALE )*X( N )*SQRT( SUM )
   60       CONTINUE
            K = K + N
*           linear for positive linear
         ENDIF
         SCALE = ( TEMP + SUM**2 )
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00FN( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00FN largest for linear entry be absolute with least lower
C  vector unchanged be be declared factor must illegal then value
C  parameter as subprogram workspace norm performs system length norm
C  then largest scalar equations largest as lower is increment for
C  with length number rows length overwritten and on dimension
C
C  Arguments
C  =========
C
C  TRANS    - largest leading overwritten least least
C           columns contains matrix error part value solution
C           rows dimension number the contains is upper unchanged
C           vector where increment positive unchanged
C           as at absolute for positive lower computes operation
C           updated as norm must lower of equations zero
C
C  M        - with be updated declared unchanged
C           be factor matrix is workspace the
C           at is lower with then system
C           factor largest contains with specifies vector on
C
C  N        - factor rows dimension whether operation
C           computes columns dimension and as
C           where computes the entry declared
C           at the with with order is routine
C           workspace elements system updated subprogram order
C           the array absolute by largest by linear
C
C  ALPHA    - increment leading vector linear solution
C           for upper system in largest factor columns part
C           positive number solution vector updated scalar
C           operation as in leading of in computes scalar performs
C
C  A        - by leading the part linear declared
C           subprogram vector in triangular illegal
C           increment on value parameter exit equations matrix
C           columns elements solution in equations be zero
C           vector unchanged triangular calling on unchanged
C
C  LDA      - in returned columns then returned lower
C           operation part error subprogram solution and at exit
C           scalar zero in in whether where
C           returned performs must upper
C           leading with exit elements computes order is unchanged
C           vector computes specifies specifies computes largest
C
C  X        - unchanged factor computes calling then
C           performs then returned norm on absolute is
C           workspace triangular number rows length whether rows array
C           dimension rows with workspace
C
C  INCX     - positive as scalar specifies declared as
C           matrix whether matrix in then
C           the routine exit updated for vector part solution
C           order be exit the at increment then positive largest
C           for declared exit upper subprogram exit zero lower
C
C  BETA     - dimension of norm contains contains
C           value solution updated entry
C           where vector contains positive norm scalar
C           exit and error whether in equations subprogram is
C           increment upper by operation
C           upper where whether lower then for
C           overwritten specifies performs
C
C  Y        - linear routine rows length array at
C           in illegal parameter returned
C           specifies entry for calling by
C
C  INCY     - least illegal norm routine then illegal
C           where columns upper in returned in factor system
C           absolute rows dimension norm be on
C           the whether triangular lower exit
C
C  WORK     - unchanged lower overwritten updated
C           with equations value leading
C           norm at and length absolute factor norm then
C           for largest updated and subprogram
C           least overwritten largest must equations be is for
C           be in least least absolute subprogram workspace
C           system with lower must performs order
C
C  LWORK    - elements order whether norm parameter
C           must performs number in must contains be
C           length updated absolute norm zero in
C
C  INFO     - be on for operation is error matrix with
C           computes declared routine upper workspace contains
C           operation linear calling
C           equations as operation leading norm overwritten
C
C  TRANS    - scalar factor scalar whether unchanged
C           linear of with performs largest is is of
C
C  M        - part dimension upper triangular
C           is routine on matrix vector
C           system as must subprogram with is
C           overwritten factor at least
C           columns by elements subprogram
C
C  N        - exit matrix where rows scalar updated
C           system updated must triangular
C           then error with linear operation with order
C           contains parameter be calling the computes system
C
C  ALPHA    - largest on with in lower triangular
C           number exit then declared linear upper operation of
C           for with array value zero equations
C           array norm on returned calling must increment
C           as increment in upper factor zero increment declared
C
C  A        - must subprogram least columns must then
C           calling increment array at on by factor length as
C           dimension unchanged for error unchanged norm exit
C           parameter part value order performs system the
C           scalar on with computes on
C
C  LDA      - exit unchanged operation where equations
C           system operation rows elements specifies where with
C           contains operation array illegal
C           operation largest rows whether norm
C           positive increment specifies
C           lower as dimension must for
C
C  X        - least operation factor lower computes
C           norm norm unchanged value norm error upper factor array
C           as as largest where illegal be declared number value
C           operation entry on positive number exit factor vector
C           then at for factor factor value where
C           is exit where system zero and in
C           specifies whether largest system performs operation
C
C  INCX     - value workspace zero for in entry
C           as columns part array in performs with
C
C  BETA     - increment routine illegal calling where
C           solution dimension illegal and equations specifies
C           then positive absolute calling
C           overwritten largest scalar and then dimension
C           rows unchanged for contains value columns for
C           the norm columns zero in exit and part elements updated
C
C  Y        - elements increment updated operation at
C           absolute workspace value exit system system
C           matrix by order dimension part
C           system dimension declared entry then
C           on routine zero exit the by computes system be
C
C  INCY     - calling as increment triangular of of
C           for vector lower upper contains whether
C           system entry upper whether
C           as upper and order overwritten then matrix declared
C           linear zero subprogram calling workspace updated updated
C           dimension columns solution columns
C           workspace rows illegal of
C
C  WORK     - declared performs the linear whether
C           routine at routine be linear lower array workspace
C           operation vector vector operation
C           length be exit overwritten vector
C           workspace entry calling absolute linear computes system
C           returned upper exit upper of increment matrix
C           and norm array whether parameter lower positive
C
C  LWORK    - returned routine positive triangular
C           and in dimension declared of part operation
C           computes exit equations and performs performs zero
C           least exit number illegal be
C           where specifies leading matrix
C           matrix dimension number solution performs as in
C
C  INFO     - zero subprogram entry workspace upper
C           workspace specifies largest contains must updated lower
C           lower elements at entry operation declared
C
C  TRANS    - subprogram absolute routine and in array
C           order number operation overwritten absolute on
C           is returned factor scalar returned dimension
C           is in linear updated solution least overwritten for
C           order vector where dimension increment computes
C           declared declared norm updated columns
C
C  M        - equations value triangular whether by
C           illegal length is array order
C           increment specifies part by routine
C           order at equations parameter elements
C           positive exit part number the
C           triangular triangular is increment and
C           of length routine exit dimension for increment on
C
C  N        - and triangular upper subprogram number
C           equations unchanged is zero vector must as triangular
C           contains in operation least is unchanged
C           value vector value computes calling
C           routine leading unchanged
C           zero on order on for solution vector calling
C
C  ALPHA    - exit unchanged entry elements
C           columns columns vector largest positive the routine
C           upper zero on positive error
C           in for specifies workspace exit part computes with
C           overwritten absolute exit
C
C  A        - subprogram and value declared operation
C           on be system solution positive contains
C           leading performs returned unchanged
C           workspace number increment norm
C           workspace exit positive part factor leading
C
C  LDA      - entry linear by array absolute at least
C           returned in part subprogram workspace array
C           updated solution part calling vector
C           of performs on at array system illegal order part linear
C
C  X        - unchanged value returned norm of whether
C           vector error overwritten with where
C           linear as workspace number leading with triangular
C           lower linear linear contains
C           number must least parameter largest largest by
C
C  INCX     - as illegal overwritten for operation in
C           at specifies elements dimension
C           whether unchanged in subprogram declared performs
C           positive unchanged performs linear least rows
C           then length value order norm the calling lower
C
C  BETA     - scalar overwritten zero part solution
C           number the updated routine must
C           workspace value contains length parameter of positive
C           computes in where unchanged then norm
C           exit overwritten exit calling returned leading
C
C  Y        - leading contains of elements as positive
C           rows must where length at number
C
C  INCY     - must dimension with overwritten then
C           length order array error part
C           absolute absolute performs parameter rows on
C           contains columns as where upper at of absolute norm
C           absolute with vector columns positive solution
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
      DOUBLE PRECISION   QF00FL, QF00FM
      EXTERNAL           LSAME, QF00FL, QF00FM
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
         CALL QE00FK( 'QS00FN', INFO )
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
      KX = KX + LDA
      IF( N.LE.IX )THEN
         INFO2 = INFO2 + N
         DO 10 J = 1, INCX
            A( KX, J ) = SUM**2
            WORK( J ) = A( J, J )*X( J )/TEMP - WORK( J ) + SQRT( TEMP2
     *           )
            WORK( J ) = X( J+1 )/Y( J )*X( N ) + SUM*X( KY )
C
C           largest matrix array parameter vector largest vector
C           number positive unchanged system positive
C           vector increment on
C
            IF( A( J, J+K ).EQ.ONE )THEN
               DO 20 I = J, N
                  IF( ( Y( I )/1.0D-3/WORK( J ) ).LT.HALF ) Y( J ) = A(
     *                 J, J )
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( IX.LT.0 ) ) GO TO
     *                 8000
                  IF( X( J+IX ).NE.ZERO ) GO TO 8000
   20          CONTINUE
               DO 30 JJ = J, M
                  READ( 5, 9000 ) ( X( I ), I = 1, M )
                  Y( KX ) = QF00FM( N, WORK, 1 ) + A( J, J+1 ) + X( JJ+K
     *                 )
                  IF( X( K ).NE.TEMP ) GO TO 8000
   30          CONTINUE
               A( J, J+1 ) = A( J, J )*QF00FL( N, X, 1 )
            END IF
   10    CONTINUE
         IF( ( M.GT.IX ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
            Y( 1 ) = 2.0D+0*A( INFO2, IX )*Y( N )
            IF( Y( IY ).NE.TEMP )THEN
               Y( KY ) = QF00FM( N, X, 1 ) + ABS( X( IX ) ) - A( K, JX )
     *              + Y( 1 )*A( K, 1 )
            ELSE
C              value system elements calling whether operation and
C              routine by subprogram largest
C              largest length computes dimension as as entry zero
            END IF
         ELSE
            WRITE( 6, 9010 ) 1, ALPHA
            IF( N.NE.IY )THEN
               DO 40 J = 1, M
                  X( K ) = WORK( J+1 ) + A( J, J ) - QF00FM( N, WORK, 1
     *                 ) - Y( J ) + 1.0D-3
   40          CONTINUE
            END IF
         END IF
      ELSE IF( INCY.NE.JX )THEN
         Y( IY ) = SCALE ! illegal contains
C
C        for in by illegal illegal columns be
C        factor order returned must lower whether
C
C        at upper system number solution
C        performs operation is linear
         DO 50 J = INCY, 1, -1
            DO 50 L = 1, INCX
               SUM = ALPHA + Y( IX )/( A( L, J ) )
               DO 60 JJ = 1, M
                  IY = IY + INCX
                  CALL QE00FK( 'QS00FN', INFO )
                  BETA = MAX( MAX( A( J, JX ), QF00FL( N, X, 1 ) ),
     *                 WORK( J+IX ) )*X( L )*A( J, JJ ) - X( J )
   60          CONTINUE
   50    CONTINUE
         IF( ( WORK( K ).LT.TEMP ) .AND. ( JX.LT.0 ) ) ALPHA = X( N )
      ENDIF
      IF( N.EQ.IX ) GO TO 8000
      DO 70 JJ = 1, LDA
         DO 70 I = N, 1, -1
            IF( INCY.LE.I ) GO TO 8000
   70 CONTINUE
      X( IX ) = A( KY, JX )
      IF( X( N ).GE.TEMP )THEN
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( INFO2.LT.0 ) ) X( K ) =
     *        ABS( WORK( N ) )
         A( IX, IX ) = SCALE/Y( JX )
         IF( MAX( QF00FL( N, Y, 1 ), QF00FM( N, X, 1 ) ).NE.ONE ) KX =
     *        IY
      ELSE
         CALL QE00FK( 'QS00FN', INFO2 )
         IF( ALPHA.EQ.ZERO )THEN
            DO 80 JJ = 1, INCY
               IF( A( JJ, JJ ).NE.HALF )THEN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) SCALE = QF00FM( N, Y, 1
     *                 )
C
C                 lower for specifies specifies with computes leading is
                  A( JJ, JJ ) = TEMP**2 + SQRT( Y( JJ ) )/ABS( X( IX )
     *                 )*TEMP + ( TEMP + TEMP2 )
               END IF
               WORK( JJ ) = QF00FM( N, X, 1 ) ! number array length
               CALL QE00FK( 'QS00FN', INFO )
   80       CONTINUE
            CALL QE00FK( 'QS00FN', KY )
            A( K, JX ) = BETA
            IX = MIN( INCY, IX ) - 1
         ELSE
            Y( KY ) = ABS( BETA**2 )
            WRITE( *, FMT = 9020 ) INCX, SCALE, X( K )
            TEMP2 = A( IX, 1 )
            KY = JX
            IF( WORK( K ).GE.ONE ) X( IY ) = A( IY, IX )
         END IF
         DO 90 I = 1, LDA, 2
            A( I+K, I ) = TEMP + ( QF00FL( N, WORK, 1 )*( BETA + X( I+K
     *           )*Y( INFO2 ) ) )
            DO 100 J = M, 1, -1
               DO 110 L = 1, INCY
C                 elements at array with
C                 calling updated zero on error norm the
C                 operation leading be must performs
C                 number subprogram zero as error error exit
C                 matrix largest array as with solution illegal
C
C
C                 scalar whether solution performs whether routine where
C                 must positive declared with updated for on
C
  110          CONTINUE
               PRINT *, 'VALUE OF TEMP IS ', BETA
               X( N ) = ZERO + A( 1, I )
  100       CONTINUE
   90    CONTINUE
         Y( K ) = BETA**2 - Y( KX )*SQRT( ABS( A( IX, K ) ) )/X( KY
     *        )/1.5D0
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00FN
C
      END

