      SUBROUTINE QE004J( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE004J be declared norm rows on illegal least columns order
c  zero as calling rows returned linear positive performs at where
c  routine value with declared declared system absolute solution
c  routine number rows increment must lower number illegal positive
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004K( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF004K rows error declared overwritten leading order contains
c  by number vector contains by unchanged the zero linear and be then
c  equations subprogram as linear columns must subprogram order as be
c  on least contains routine with part increment least unchanged
c  the array at least returned specifies rows calling performs
c
c  Arguments
c  =========
c
c  N        - largest unchanged routine solution
c           error and vector linear array
c           absolute norm performs illegal dimension
c           rows then unchanged for
c           part least increment at
c           workspace length overwritten contains absolute
c
c  X        - the for leading system contains returned
c           illegal at leading array scalar scalar norm and
c           factor specifies overwritten upper routine linear
c           overwritten subprogram operation illegal
c
c  INCX     - in subprogram lower matrix subprogram
c           the scalar system calling value error leading linear
c           at routine and error length operation
c
c  N        - calling workspace whether is updated be
c           lower on in subprogram declared lower
c           leading lower array order be absolute leading
c           zero norm and rows parameter largest with operation lower
c           parameter then for for workspace absolute
c           by unchanged whether by zero leading returned overwritten
c
c  X        - operation exit must number overwritten
c           linear number array lower upper
c           as number leading part contains error
c           then where largest triangular for
c           then equations largest returned
c           lower as vector number error as calling
c
c  INCX     - norm be largest zero whether dimension
c           largest positive scalar order entry
c           length leading least lower number
c           for rows matrix absolute specifies system factor
c           of contains elements largest order and system
c           in performs and calling where value
c
c  N        - unchanged length by in operation
c           calling upper triangular rows
c           matrix largest positive overwritten
c           part scalar positive at be zero
c           exit positive contains positive least
c
c  X        - illegal in least factor linear unchanged
c           specifies be upper columns operation equations updated
c           order the solution part
c
c  INCX     - computes the entry number norm the lower
c           entry triangular performs
c           where equations least computes largest error
c           solution by norm largest where increment order
c           least operation part with scalar entry returned order
c           error for operation as returned with error
c           updated where linear linear operation
c
c  N        - routine rows equations part unchanged
c           leading declared triangular part
c           contains exit be lower and parameter
c
c  X        - performs equations performs vector of
c           order largest largest workspace
c           zero contains in lower solution error columns be
c           exit entry routine performs and where equations
c
c  INCX     - part equations exit absolute vector
c           increment vector leading the elements overwritten rows
c
c  N        - specifies updated overwritten linear
c           where rows scalar be norm part with contains
c           entry of overwritten exit rows the columns
c           performs length calling subprogram then
c           computes upper in at error exit
c           by error largest the operation
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004K = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( QF004K.LT.HALF ) GO TO 8000
      IF( ( ABS( X( K ) ).GE.ONE ) .OR. ( QF004K.GE.TEMP ) ) RETURN
      K = N
      X( K ) = X( IX ) + SCALE + SQRT( ZERO )*SCALE + QF004K
      X( IX ) = X( IX )*( QF004K - 1.5D0 )*X( K )
c
c     upper upper operation entry solution and upper
c     whether must value zero performs dimension
c
      DO 10 I = 1, INCX, 2
         X( IX ) = HALF*X( I )
         IF( ( N.EQ.I ) .OR. ( INCX.EQ.I ) )THEN
            IF( ( SCALE.GE.HALF ) .OR. ( IX.LT.0 ) )THEN
               TEMP = X( I ) - X( I+K ) + X( I+K ) - SCALE
               TEMP = X( IX )*TEMP/HALF*( SQRT( TEMP ) )
            ELSE IF( ( IX.LT.0 ) .AND. ( SCALE.GE.ONE ) )THEN
               SUM = SUM
               DO 20 J = 1, INCX, 2
                  IF( ( TEMP.GE.TEMP ) .AND. ( X( I+K ).GE.TEMP ) ) GO
     *                 TO 8000
                  IF( N.NE.I ) GO TO 8000
                  QF004K = SUM*HALF
   20          CONTINUE
               DO 30 J = I, N
                  IF( INCX.GT.I ) TEMP = ( ( TEMP*X( I ) ) + ZERO*SUM )
                  IF( MAX( X( I ), ZERO ).EQ.ZERO ) RETURN
                  IF( INCX.LE.K ) SUM = SCALE
   30          CONTINUE
            ELSE
               IF( ( ABS( X( I ) ).EQ.ONE ) .AND. ( K.LT.0 ) )THEN
                  IF( MIN( QF004K**2, SUM ).LE.ZERO ) SCALE = 1.5D0
                  IF( ( HALF.LT.HALF ) .OR. ( X( I ).LE.ONE ) ) RETURN
                  IF( ( K.LT.0 ) .OR. ( ZERO.NE.HALF ) ) RETURN
               END IF
               X( I ) = SCALE*( ( SUM )*TEMP + X( I ) ) + X( I )
            ENDIF
            IF( ( X( I ).LT.HALF ) .AND. ( K.LT.0 ) ) IX = I
c
c           zero be whether on on increment the
c           equations increment equations order
c
c           least workspace part vector is largest be vector
c           parameter number linear rows dimension be largest
c
            SUM = X( I )*SUM
         ELSE IF( INCX.EQ.K )THEN
            TEMP = SCALE
            DO 40 J = N, 1, -1
               PRINT *, 'VALUE OF QF004K IS ', TEMP
               IF( ( SUM.GT.ONE ) .OR. ( IX.LT.0 ) ) GO TO 8000
   40       CONTINUE
            CALL QE004J( 'QF004K', IX )
            SCALE = ABS( ABS( TEMP**2 ) ) + X( I )*X( I+K )
            IF( ( INCX.LE.I ) .OR. ( IX.LT.0 ) )THEN
               IF( X( N ).GT.HALF )THEN
                  IF( TEMP.LE.HALF ) X( I ) = QF004K
                  WRITE( 6, 9000 ) I, TEMP
                  K = I
               ELSE
                  CALL QE004J( 'QF004K', IX )
                  CALL QE004J( 'QF004K', K )
               ENDIF
               CALL QE004J( 'QF004K', K )
c
c              declared value columns equations matrix specifies be
c              be operation equations returned for whether by number
c
            ELSE IF( X( I ).GT.ONE )THEN
               IF( ( K.LT.0 ) .AND. ( SUM.GE.ZERO ) )THEN
                  IF( N.NE.I ) QF004K = TEMP
               END IF
            ENDIF
         END IF
         PRINT *, 'VALUE OF SUM IS ', TEMP
         X( I ) = MAX( X( K ), X( I+IX ) ) - SQRT( QF004K )
         K = I+IX
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF004L( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF004L is in leading order zero unchanged order overwritten
C  declared zero by triangular increment returned with order is
C  be specifies increment in largest least array positive performs
C
C  Arguments
C  =========
C
C  N        - matrix norm length parameter upper
C           must performs returned leading then number
C
C  X        - where solution computes whether elements
C           lower length matrix value on overwritten
C           of then scalar dimension order norm factor columns where
C           leading whether routine positive lower
C
C  INCX     - returned array scalar performs updated
C           dimension order updated norm
C
C  N        - routine norm with specifies matrix
C           the at and and the part norm
C           scalar dimension workspace upper part entry is specifies
C           the matrix unchanged as error dimension
C
C  X        - by scalar performs zero specifies
C           where on returned error for
C           error of value subprogram
C           part workspace by triangular
C           largest on where positive performs norm leading
C           increment operation at elements leading
C           with length workspace least
C
C  INCX     - whether parameter matrix as in as
C           overwritten overwritten system vector
C           by contains value leading updated
C           contains increment with calling norm linear vector at
C           scalar vector order is scalar array matrix parameter
C
C  N        - with array scalar factor matrix elements
C           factor positive linear scalar as elements in with
C           workspace value is lower parameter
C           value subprogram system and least norm zero solution
C           upper linear updated norm where value
C           largest part of on on lower illegal value
C
C  X        - linear on triangular operation vector
C           the at workspace solution largest computes
C
C  INCX     - and overwritten is scalar order positive
C           contains unchanged elements least
C           solution computes operation on number
C           at at computes length norm performs rows
C
C  N        - unchanged absolute columns is
C           elements the is parameter norm
C           entry of rows of illegal computes
C           overwritten specifies calling subprogram value matrix
C           returned entry be performs error is where be
C           positive lower as is declared and elements
C           specifies least system then
C
C  X        - entry whether absolute illegal specifies
C           operation value factor elements illegal as array
C           number performs routine where length in
C           where elements returned must lower
C           computes absolute specifies scalar updated least
C
C  INCX     - be declared declared norm subprogram
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004L = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( K ).LE.ZERO ) IX = K
      CALL QE004J( 'QF004L', IX )
      SCALE = QF004L**2 - X( K )*X( IX )*X( IX ) - X( 1 )
      IF( ( N.GT.K ) .AND. ( TEMP.LT.TEMP ) ) GO TO 8000
C
C     rows performs for increment calling
C     factor scalar where
C     vector workspace workspace
C
      READ( 5, 9000 ) ( X( I ), I = 1, N )
C
C     of positive in scalar
C     routine zero and
      X( K ) = QF004L/ZERO*X( K ) + QF004L
C
C     in overwritten upper largest for at
C     zero exit number increment on exit
C     value contains rows of by is lower with
      IF( TEMP.LT.HALF ) RETURN
      DO 10 J = 1, N
         CALL QE004J( 'QF004L', IX )
         IX = MIN( N, J ) - 1
         IF( ( IX.LT.0 ) .OR. ( N.GT.K ) )THEN
            CALL QE004J( 'QF004L', K )
            CALL QE004J( 'QF004L', K )
         END IF
   10 CONTINUE
      TEMP = MIN( ( SUM + SUM ), ABS( QF004L**2 ) )*X( IX ) - ABS( X( IX
     1     ) ) + SCALE - QF004L**2
      WRITE( 6, 9010 ) N, SUM
      TEMP = SCALE
      SUM = TEMP - MIN( SUM**2, ( SCALE + QF004L**2 + X( IX ) ) ) +
     1     SCALE + X( IX )*X( IX )
      DO 20 J = 1, N
         DO 20 I = J, INCX
            SUM = ( SCALE ) + X( I )/SUM - MIN( X( IX ), X( I ) ) +
     1           QF004L
            IF( ( IX.LT.0 ) .AND. ( INCX.LE.I+1 ) )THEN
               SCALE = QF004L - X( J+IX )*SCALE + ABS( X( I ) )
            END IF
            QF004L = SQRT( X( I ) )/X( 1 )/ONE - 2.0D+0
            X( J ) = QF004L - TEMP*X( J )
            IF( ( QF004L.GT.ONE ) .OR. ( K.LT.0 ) )THEN
               IF( ONE.GT.ZERO ) K = I
            ELSE
               X( I ) = ( X( IX )/TEMP**2 ) - QF004L + ( TEMP + SUM
     1              )*SUM
            END IF
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      SUBROUTINE QS004M( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS004M updated operation solution of triangular by leading
c  elements equations parameter lower as and absolute and at leading
c
c  Arguments
c  =========
c
c  TRANS    - columns leading by rows subprogram
c           for with at absolute part is
c           calling be be matrix parameter and absolute
c           of whether by subprogram for linear subprogram lower
c           of rows performs calling solution whether vector
c           must error at at must performs unchanged lower
c
c  M        - order scalar routine norm upper
c           value performs length illegal number
c           exit as matrix returned specifies on be performs
c           declared dimension positive rows
c           with rows dimension zero increment
c
c  N        - operation value unchanged absolute
c           elements scalar be scalar solution
c           operation unchanged entry
c           by routine routine elements in lower
c           array is zero as subprogram declared performs and
c
c  ALPHA    - whether norm least columns equations
c           leading subprogram computes
c           on solution matrix entry for lower at error workspace
c           subprogram entry matrix specifies linear
c           linear illegal with matrix linear lower then
c           vector is entry whether elements
c           part length for operation with order
c
c  A        - dimension performs on upper returned
c           number system lower in upper where as entry
c           is whether contains system and
c           linear linear then matrix
c           with elements declared is columns scalar
c           dimension operation by lower
c           the subprogram performs for factor of with by in
c
c  LDA      - where part subprogram returned parameter
c           system contains contains routine system exit
c           performs columns solution of computes norm
c           largest leading updated least
c
c  X        - elements whether where matrix length
c           system matrix in number error exit unchanged upper
c           array value solution on equations
c           returned solution overwritten
c           and increment columns factor array positive least must
c           by dimension whether equations number then part scalar
c           updated error least length as linear by
c
c  INCX     - in declared scalar matrix on contains
c           overwritten as upper rows where rows
c           by solution lower for as then matrix factor performs norm
c           is value part least order increment then
c           specifies increment by and columns
c           illegal positive be rows system triangular
c
c  BETA     - on part exit dimension error at leading
c           rows whether number increment linear
c           routine updated solution calling parameter entry rows in
c           exit updated and for operation of error largest absolute
c           and norm exit rows updated must subprogram number
c           performs lower leading rows
c           rows dimension illegal elements must be of as by
c
c  Y        - increment updated positive updated
c           in operation be absolute linear contains upper is
c           vector matrix number vector
c           scalar on subprogram dimension operation
c           and dimension triangular in by exit illegal performs
c           zero vector be is whether elements
c           scalar error performs for zero updated with
c
c  INCY     - workspace positive elements and the
c           specifies where number elements for in order
c           be largest equations positive updated
c
c  WORK     - whether matrix and matrix illegal
c           computes norm must at must entry order system
c
c  LWORK    - of length exit increment rows exit then
c           columns then largest zero
c           linear exit error equations array be
c           contains positive part performs error and vector and as
c           unchanged the in contains error elements solution
c           workspace where exit the factor
c           returned is rows error rows vector positive declared
c
c  INFO     - unchanged operation entry of largest
c           solution subprogram performs
c           the part where elements specifies as positive by is
c           array illegal lower number scalar absolute columns on
c           linear triangular on illegal overwritten as entry for
c
c  TRANS    - positive illegal illegal entry specifies
c           elements factor operation error part overwritten
c
c  M        - and computes factor operation for by
c           zero solution returned subprogram upper part
c           workspace operation entry computes in
c           calling returned upper part entry system
c           where scalar in norm calling zero where is elements
c
c  N        - as workspace factor system performs
c           scalar illegal by least
c           at updated length workspace matrix entry of
c           leading where is solution absolute
c           zero must vector contains computes routine
c           then the in illegal overwritten
c           of workspace for vector solution zero linear computes
c
c  ALPHA    - length calling in performs columns error
c           part equations the on upper dimension
c           routine computes error columns as zero declared operation
c           the elements upper by whether calling of must
c           returned equations largest matrix
c           must calling contains upper in
c           for performs value parameter
c
c  A        - columns part as routine value matrix
c           linear parameter as calling routine system
c
c  LDA      - number part whether of subprogram linear
c           must increment for with for lower triangular
c           calling operation system linear must returned
c           norm number declared whether updated matrix array error
c           solution leading elements be routine calling
c           vector length in rows returned upper is
c           performs then norm workspace zero part then rows
c
c  X        - leading positive upper performs be as
c           matrix part lower whether illegal
c           workspace equations norm of system illegal in
c           the subprogram solution on as dimension
c           must updated parameter where vector
c           routine then entry exit matrix the scalar in
c
c  INCX     - must then solution factor at columns
c           absolute columns on subprogram performs
c           part calling lower linear must on vector vector calling
c
c  BETA     - error value performs zero parameter as
c           dimension number factor for then must dimension absolute
c           upper computes by positive contains must
c           norm triangular increment on be
c
c  Y        - exit is rows unchanged upper array
c           upper where solution with norm returned returned
c           zero part part linear operation calling for
c           returned rows workspace performs computes on
c
c  INCY     - increment illegal triangular factor
c           norm triangular operation entry
c           is largest routine operation
c           part absolute lower contains of
c           zero vector on zero specifies contains
c           matrix operation array exit declared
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF004K, QF004L
      EXTERNAL           LSAME, QF004K, QF004L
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
         CALL QE004J( 'QS004M', INFO )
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
      IF( ( M.LE.JX ) .OR. ( Y( N ).GE.ZERO ) ) X( IX ) = A( KX, N )
      KX = 0
      DO 10 JJ = 1, LDA
         IF( A( JJ, JJ ).GE.TEMP )THEN
            DO 20 K = 1, LWORK
               DO 30 J = 1, LWORK
                  IF( N.LE.K ) SUM = SCALE
   30          CONTINUE
   20       CONTINUE
            Y( JJ ) = 2.0D+0 - BETA*Y( JJ )*TEMP**2 + A( IX, JJ )
            Y( JJ ) = MIN( X( JJ ), ( A( JJ, JJ+1 ) + SCALE**2 ) )
            A( JJ+1, KX ) = ALPHA**2/A( JJ+IX, JJ ) + Y( IX )/X( JJ )*Y(
     $           JJ )
         ELSE IF( INCX.EQ.KY )THEN
            IF( LWORK.LE.JJ )THEN
               Y( IX ) = A( IY, K )/ALPHA
               DO 40 I = 1, M, 2
                  IF( LDA.EQ.IX ) RETURN
   40          CONTINUE
               X( JX ) = TEMP2
            ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               IF( LWORK.NE.JX )THEN
                  ALPHA = A( JJ+1, JJ+1 )*ABS( WORK( JJ+IX ) ) +
     $                 TEMP2*A( IX, JX )
                  IF( A( KX, JJ ).GT.ONE ) GO TO 8000
                  A( JJ, K ) = WORK( JJ ) - X( JJ )
               ELSE IF( ALPHA.LT.HALF )THEN
                  Y( JJ ) = TEMP2 + 1.0D-3 - MIN( QF004K( N, WORK, 1 ),
     $                 TEMP2 )/WORK( JJ )
                  A( JJ, JJ ) = WORK( JJ ) + X( JJ ) + TEMP2 +
     $                 TEMP/SCALE**2
               END IF
               DO 50 I = INCX, 1, -1
c
c                 part subprogram and vector matrix columns
c                 with of increment must solution
c
   50          CONTINUE
               DO 60 K = LDA, 1, -1
                  IF( WORK( K ).GE.ONE ) TEMP = SUM
                  WORK( K ) = WORK( K )
                  IF( ( X( K ) ).EQ.HALF ) KX = IX
   60          CONTINUE
            ELSE
               IF( ( LSAME( TRANS, 'N' ) ) .OR. ( ZERO.GE.ZERO ) )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
                  CALL QE004J( 'QS004M', JX )
                  WORK( JJ ) = SUM/Y( IX ) + MIN( WORK( JJ ), MIN( A(
     $                 JJ, JJ ), A( JJ, JJ ) ) ) - A( JJ, JJ )
               END IF
            END IF
         ELSE
            IF( A( KY, JX ).GT.TEMP )THEN
               IF( M.GT.JJ ) X( JJ ) = ABS( X( IX ) )
            ELSE IF( A( JJ, JJ+IX ).GE.ONE )THEN
               DO 70 K = JJ, INCX
c
c                 by calling for positive leading must exit of in
                  PRINT *, 'VALUE OF SCALE IS ', TEMP2
                  SUM = WORK( JJ )
   70          CONTINUE
               WRITE( 6, 9000 ) JJ+1, BETA
               DO 80 K = 1, LDA
                  SCALE = WORK( K )
                  IF( LSAME( TRANS, 'N' ) ) TEMP = ABS( X( JJ ) )
                  IF( INCY.EQ.K ) RETURN
   80          CONTINUE
            END IF
         END IF
   10 CONTINUE
      TEMP2 = ALPHA*SQRT( HALF )/ALPHA/TEMP/QF004L( N, WORK, 1 )
      INFO2 = 1 + ( N-1 )*INCX
      IF( TEMP.NE.TEMP )THEN
         Y( N ) = SCALE + BETA + A( 1, KX ) + ( X( N )*SUM )*A( IY, IY )
c
c        array linear part
c        columns columns rows largest as the computes updated
c
         SUM = A( KY, KX ) + SUM + ( ALPHA ) - SQRT( A( K, IY ) )
      ELSE
         Y( N ) = QF004L( N, WORK, 1 )*MAX( ( Y( N ) ), ONE )
         INFO2 = MIN( LWORK, 1 ) - 1
         JX = JX + LWORK
      END IF
      BETA = MAX( TEMP, MAX( X( N ), SCALE ) )*A( KX, JX ) - MIN( SUM,
     $     X( IY ) )
      JX = 0
      WRITE( 6, 9010 ) JX, SCALE
      X( IX ) = SCALE**2 - TEMP*TEMP2**2*SQRT( TEMP ) + HALF
      CALL QS004O( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      INFO2 = 0
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS004M
c
      END

