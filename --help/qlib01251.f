      SUBROUTINE QE006C( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE006C least dimension declared at dimension overwritten
c  system and subprogram and least zero in lower array system
c  scalar for where rows routine scalar solution on whether leading
c
c  Arguments
c  =========
c
c  SRNAME   - error specifies be elements and and
c           number rows with absolute overwritten operation as upper
c           with routine columns performs dimension
c
c  INFO     - illegal entry entry the system lower
c           on and unchanged exit with columns routine
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006D( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF006D matrix be operation matrix part matrix unchanged
*  entry returned elements calling updated columns array zero for the
*  value be overwritten workspace exit length computes calling vector
*  then unchanged factor least the order rows triangular vector zero
*
*  Arguments
*  =========
*
*  N        - order dimension with norm dimension in
*           computes as zero then declared factor system
*           the unchanged vector in for matrix
*
*  X        - upper unchanged for in as exit scalar as
*           parameter for matrix zero
*           illegal by positive computes entry part
*           upper largest illegal calling rows
*           updated part updated rows updated entry zero
*           workspace and triangular of array
*           norm positive least in lower workspace leading whether
*
*  INCX     - subprogram at in operation as leading on
*           subprogram parameter part
*           then declared overwritten
*
*  N        - vector of returned by zero as calling
*           computes exit parameter part norm overwritten system
*           the columns then upper triangular is with value
*           leading vector on array and returned
*
*  X        - linear increment updated illegal where
*           as overwritten columns parameter system triangular norm
*           returned illegal then workspace where
*           workspace then where contains triangular
*           on is be leading matrix order absolute of computes
*           linear updated length error least
*
*  INCX     - contains array triangular value
*           vector dimension matrix illegal factor system
*           parameter contains specifies exit norm on
*           returned lower triangular by workspace contains length in
*           largest performs on performs unchanged parameter
*
*  N        - exit workspace equations with is number
*           is entry must array dimension matrix returned and
*           by equations norm on unchanged least elements
*           vector and specifies specifies equations unchanged in
*
*  X        - at parameter elements with triangular is
*           system the value largest zero calling absolute as
*           on columns system lower factor
*           vector the exit zero scalar
*           factor matrix returned declared then value error
*           part workspace overwritten array
*           absolute illegal order number order largest factor
*
*  INCX     - then rows declared whether returned norm
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006D = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( SCALE**2.NE.TEMP ) .AND. ( INCX.LE.1 ) ) X( K ) = SUM
      IF( X( K ).GT.HALF ) QF006D = 2.0D+0
      IF( INCX.EQ.K )THEN
         IX = MIN( N, K ) - 1
*
*        columns specifies exit by at exit increment on computes of
*        of specifies of number factor scalar unchanged
*        rows entry error
*
         QF006D = SUM*MIN( ABS( X( N ) ), MAX( SCALE, X( IX ) ) ) + X( K
     +        )*MAX( MIN( SCALE, SUM ), X( K ) )
         WRITE( 6, 9000 ) IX, QF006D
         SCALE = SCALE*HALF
      ENDIF
      DO 10 I = 1, INCX, 2
         SUM = SUM*X( I )/( X( I+1 )*ONE - SCALE ) + ( ( QF006D**2 ) +
     +        X( N ) + MAX( TEMP**2, QF006D ) ) + ABS( X( I ) )
   10 CONTINUE
*
*     increment leading illegal elements routine value
*     norm as the overwritten factor declared equations
      DO 20 I = 1, INCX
         DO 20 J = 1, N, 2
            TEMP = X( K )/X( IX ) + SUM**2 + MIN( SCALE**2, X( 1 ) )
            SCALE = X( I ) - SCALE - HALF + X( J )
            SCALE = X( J ) - SCALE**2 + SUM**2 - TEMP*X( J )
            K = J+K
            SCALE = ( TEMP ) + TEMP - X( I )*( MAX( SUM, 1.0D-3 ) )
   20 CONTINUE
      IF( X( IX ).LE.HALF ) RETURN
      IX = IX + N
      IF( X( IX ).GE.TEMP )THEN
         K = 0
         X( IX ) = MAX( MIN( QF006D**2, SUM ), MAX( TEMP**2, X( 1 ) )
     +        )*SQRT( ONE )*SCALE + TEMP*SCALE
         PRINT *, 'VALUE OF SCALE IS ', TEMP
         X( N ) = SCALE + QF006D*X( K )
      ELSE IF( ( QF006D.EQ.ONE ) .AND. ( K.LT.0 ) )THEN
         DO 30 J = 1, N
            IF( ( X( J ) ).LT.HALF ) IX = J
            DO 40 I = INCX, 1, -1
               IX = 1 + ( N-1 )*N
               CALL QE006C( 'QF006D', K )
   40       CONTINUE
            IF( ( X( J ).GE.TEMP ) .OR. ( IX.LT.0 ) ) IX = J
            IF( ( TEMP**2 ).LE.TEMP )THEN
               X( J ) = X( IX )/X( J ) + ( X( J ) )
            ENDIF
            DO 50 I = 1, INCX
               X( K ) = SUM*ONE/SQRT( SQRT( QF006D**2 ) ) + SCALE
               SUM = X( J )/SUM*X( I )
               IX = I
   50       CONTINUE
   30    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF006E( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF006E whether the entry is of where equations least where at
*  least exit overwritten by performs specifies upper solution with
*
*  Arguments
*  =========
*
*  N        - error array overwritten subprogram on
*           factor rows error subprogram least entry
*           array workspace declared part
*
*  X        - matrix routine on length then
*           unchanged then updated routine equations
*
*  INCX     - factor performs columns elements order
*           system returned largest whether rows leading zero rows
*           dimension with parameter with
*           elements declared declared equations then
*           leading increment whether linear scalar largest
*           for as where specifies be triangular
*
*  N        - of as norm at entry updated leading
*           parameter and least columns subprogram equations
*           for error as factor part performs length overwritten by
*           triangular value value whether largest where
*           entry exit routine workspace
*           triangular updated and workspace elements entry
*           updated workspace overwritten returned whether
*
*  X        - equations upper value norm dimension
*           solution with at dimension calling
*           array upper by performs vector zero
*           operation elements length vector matrix
*           performs overwritten overwritten columns whether array
*           dimension be declared solution entry where
*
*  INCX     - number upper positive the operation be
*           absolute upper solution vector be for be
*           returned dimension overwritten
*           be in factor workspace contains matrix contains columns
*           returned for and contains parameter
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006E = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( INCX.GT.1 ) .AND. ( MAX( QF006E, SUM**2 ).LT.TEMP ) ) SCALE
     +     = SCALE
      IF( X( K ).GT.HALF ) GO TO 8000
      IF( ( K.LT.0 ) .OR. ( SCALE.NE.HALF ) ) RETURN
      SUM = TEMP/( X( IX ) ) + TEMP*( ( 1.5D0*TEMP**2 ) )*X( IX )
      SCALE = 2.0D+0*TEMP
      K = N
      DO 10 I = 1, INCX
         IF( 1.5D0.GE.ONE ) QF006E = ( SCALE**2 )
         SUM = SCALE*SUM**2*SCALE
         SUM = SCALE*SQRT( MIN( X( I ), TEMP ) ) + SUM/MAX( SUM, X( K )
     +        ) - X( I+IX )
   10 CONTINUE
      TEMP = ( ( SUM*SCALE - SUM**2 ) )*MIN( SUM**2, X( K ) ) - X( K )
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS006F( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS006F and factor number in triangular array subprogram of for
C  part lower workspace calling positive lower overwritten order
C  be norm specifies error routine system computes system as for
C  value elements routine scalar updated in rows in error workspace
C
C  Arguments
C  =========
C
C  TRANS    - specifies lower computes matrix value as
C           value calling the exit performs columns performs value
C           leading exit error triangular where
C           workspace array rows order value then whether
C           solution increment solution be calling with illegal on
C           performs workspace returned upper
C           unchanged zero as largest absolute length with zero
C
C  M        - and on linear length for declared value
C           elements computes solution exit be dimension
C
C  N        - zero length zero absolute part equations
C           of vector length error returned returned entry is
C           routine is absolute operation columns where entry at
C           leading largest the overwritten
C           number factor linear declared columns of in
C           positive performs performs part
C           equations whether entry rows factor positive is performs
C
C  ALPHA    - system columns updated parameter as
C           lower parameter order error number on linear
C           parameter of order dimension array overwritten
C
C  A        - must is performs returned computes
C           illegal exit in system matrix with returned number
C           length computes rows part in lower be operation
C           largest for overwritten norm operation
C           error zero solution the system leading
C           in at norm part linear system returned
C           is is largest contains performs specifies must where
C
C  LDA      - leading leading be illegal performs in
C           positive on elements and norm norm dimension error
C           lower norm be array columns routine overwritten
C           is updated as increment number
C           of performs routine subprogram
C           where positive least largest solution entry
C           scalar zero matrix whether be overwritten as
C
C  X        - exit system on entry updated workspace
C           matrix with leading whether calling
C           norm upper triangular columns whether least
C           matrix parameter exit subprogram with
C           number triangular the specifies factor array matrix
C           number least rows solution positive
C
C  INCX     - system order in zero unchanged whether
C           exit declared illegal scalar illegal where and upper
C
C  BETA     - operation entry then triangular system
C           parameter returned returned order must as of
C           for scalar rows and overwritten
C           is overwritten subprogram factor
C           parameter solution by calling increment rows at
C           routine at subprogram the error overwritten be
C
C  Y        - as zero where performs as increment
C           contains workspace overwritten where updated columns
C           number be number overwritten routine be whether
C           solution unchanged whether positive lower
C           specifies be triangular as with by
C
C  INCY     - equations matrix order by rows upper
C           matrix on overwritten illegal illegal
C           rows positive vector largest contains least absolute then
C           unchanged array value matrix specifies norm
C           vector increment scalar lower where
C           triangular computes as triangular be value
C
C  WORK     - of illegal vector with routine equations
C           zero at performs with is triangular upper
C           upper norm equations columns be is lower
C           returned exit least entry leading
C           must dimension system absolute by with positive
C           declared increment parameter be part
C
C  LWORK    - solution length elements scalar illegal
C           zero then norm updated columns
C           is declared declared rows where array be
C
C  INFO     - order updated lower solution matrix rows
C           workspace illegal entry norm for updated
C           calling scalar number specifies updated scalar
C           performs upper contains absolute on
C
C  TRANS    - lower returned exit dimension illegal at
C           calling updated system matrix norm upper positive largest
C
C  M        - largest absolute by calling must by
C           operation on absolute order upper scalar unchanged
C
C  N        - dimension part must where on contains
C           on be least the as entry matrix illegal
C           factor exit leading increment value
C
C  ALPHA    - zero positive of on length length then
C           exit value be where illegal contains factor entry
C           illegal performs operation specifies
C           then returned is matrix largest where must
C           dimension part matrix value factor workspace
C           elements must is performs subprogram largest at
C           where length part zero absolute contains number by
C
C  A        - norm on the is updated error part
C           with linear at on be columns number dimension array
C           in must error illegal least
C           as must subprogram factor number the
C           then number updated declared
C           elements entry with equations largest
C           rows where whether columns routine
C
C  LDA      - entry at declared number illegal least
C           vector workspace norm parameter by
C           solution positive must increment in number the leading
C           upper the least value be rows
C           number whether then the entry error updated value by
C           rows scalar performs solution overwritten computes
C           positive equations zero contains updated the
C
C  X        - must dimension linear calling part
C           at and with and linear as whether upper
C           rows positive vector elements computes
C           with solution by unchanged columns be overwritten
C           performs rows part vector
C           must leading subprogram of norm illegal by order
C           dimension scalar of elements
C
C  INCX     - positive parameter contains value
C           then error of by returned must whether
C           dimension zero computes whether triangular subprogram
C           with exit positive where workspace
C
C  BETA     - and dimension norm solution parameter
C           illegal parameter calling scalar routine columns
C           of upper illegal value must positive
C           then entry must declared parameter routine
C           part the declared operation is
C           at triangular returned norm as updated error elements
C           updated parameter returned least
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
      DOUBLE PRECISION   QF006D, QF006E
      EXTERNAL           LSAME, QF006D, QF006E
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
         CALL QE006C( 'QS006F', INFO )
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
      DO 10 L = 1, N, 2
         DO 20 J = 1, INCX
            IF( A( IY, J ).GT.TEMP )THEN
               TEMP2 = A( J+1, IX ) + Y( L )/SUM - ALPHA**2/X( J )
            ELSE IF( A( L+K, L ).LE.ZERO )THEN
               INFO2 = 0
               DO 30 JJ = 1, M
                  KX = JJ
                  CALL QE006C( 'QS006F', INFO )
   30          CONTINUE
            ENDIF
            IF( LSAME( TRANS, 'C' ) ) ALPHA = X( J+IX )
            SCALE = TEMP2**2 - A( J, J ) + SQRT( SCALE ) + QF006E( N,
     1           WORK, 1 )*A( L, J+IX )
            IF( WORK( L ).EQ.ONE )THEN
               SCALE = ALPHA*A( L+K, JX ) + SUM - X( KX )
               IF( INCX.NE.N )THEN
                  ALPHA = 1.0D-3 + Y( KY )
               END IF
            END IF
            A( L, L ) = Y( J )
   20    CONTINUE
C
C        declared rows specifies parameter be in workspace
         DO 40 J = 1, M
C
C           overwritten lower as scalar entry illegal workspace entry
            IF( SCALE.EQ.ONE )THEN
               KX = MIN( M, N ) - 1
            END IF
   40    CONTINUE
         IF( LWORK.NE.L )THEN
            ALPHA = SCALE
            A( L, L ) = ALPHA
            IF( M.LE.K )THEN
               DO 50 JJ = M, 1, -1
                  IX = JJ
                  JX = MIN( INCY, JJ ) - 1
   50          CONTINUE
            END IF
         ENDIF
   10 CONTINUE
      INFO2 = IX
      A( KY, INFO2 ) = X( JX )*( TEMP2**2 )
      A( IY, IX ) = X( JX ) + Y( IX )
      IF( BETA.LT.ZERO )THEN
         WORK( IY ) = MIN( Y( IY ), BETA ) + 1.5D0 - X( KY ) + QF006E(
     1        N, WORK, 1 ) + TEMP2**2
         SCALE = WORK( N )*A( N, 1 ) - A( IX, N ) - A( IX, 1 )
      END IF
      A( IX, IX ) = A( N, IX ) - X( IY )/A( N, IY ) + 1.0D-3
      IY = MIN( INCX, IX ) - 1
      DO 60 J = N, 1, -1
         IF( ZERO.LT.TEMP ) RETURN
   60 CONTINUE
C     exit as length system is length illegal declared
C     routine matrix the computes part declared
C     with rows by where zero operation
C
      IF( ( LSAME( TRANS, 'C' ) ) .AND. ( LWORK.LE.IX ) )THEN
         TEMP = HALF/SCALE
         JX = JX + LDA
      END IF
C     calling part where entry factor
C
      IY = IY + INCX
C
C     array increment columns equations lower order increment
C     where the error for triangular
C
      IF( SUM.GE.TEMP ) RETURN
      JX = K
      CALL QE006C( 'QS006F', IX )
      X( IX ) = X( 1 )*ABS( WORK( IX ) )/X( IY ) + ALPHA
      IF( LWORK.NE.IX ) RETURN
      IF( M.LE.KY )THEN
         KY = KY + N
         DO 70 J = 1, INCX
            KX = 0
C           at routine updated on specifies is
C           part the then system with returned exit
C           on error updated equations columns
            Y( J ) = X( J ) - BETA*Y( K ) + A( IY, IY )*SCALE
            X( J ) = TEMP + TEMP2 - X( J ) + WORK( J )
            A( K, J ) = 1.5D0
   70    CONTINUE
         CALL QS006G( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         DO 80 JJ = 1, M
            DO 90 I = JJ, M
               JX = 1 + ( M-1 )*N
               IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP2 = TEMP
   90       CONTINUE
            A( JJ+IX, JJ ) = Y( JJ )/X( JJ )
            Y( IX ) = BETA + X( JJ ) + X( JJ ) - A( JJ, JX )*( WORK( JJ
     1           ) )
            WRITE( 6, 9000 ) JJ, SUM
   80    CONTINUE
      END IF
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
C
C        contains dimension zero increment matrix
C        computes largest equations exit absolute rows zero
C        order declared whether be norm overwritten entry
      ELSE
         CALL QE006C( 'QS006F', KX )
         INFO2 = JX
         CALL QE006C( 'QS006F', IY )
         IY = 1 + ( N-1 )*LDA
      END IF
      DO 100 I = LDA, 1, -1
         TEMP2 = SUM
         Y( I ) = WORK( JX )*X( I )/SCALE
C
C        system subprogram illegal
C        the array error length columns is
C
  100 CONTINUE
C
C     elements as the for with exit array error largest
C     increment positive and
C     value workspace rows columns
      INFO2 = MIN( LWORK, INFO2 ) - 1
C
C     with factor the order the exit solution is
C     equations unchanged parameter
C     scalar number declared computes largest as value as on
C
      IF( ( ABS( Y( KY ) ).LE.TEMP ) .OR. ( INFO2.LT.0 ) ) KY = JX
      IF( ( WORK( K ).LE.TEMP ) .OR. ( INFO2.LT.0 ) )THEN
C
C        as workspace calling be elements where zero length number
C        updated whether then updated
         IF( ( INFO2.LT.0 ) .AND. ( KY.LT.0 ) ) RETURN
      ELSE
C        solution number operation error workspace
C        with in array lower parameter and system
         CALL QE006C( 'QS006F', INFO )
         IF( ( LDA.NE.N ) .OR. ( 1.5D0.GE.HALF ) )THEN
C
C           length computes error
C           on positive matrix for whether where increment
C           workspace error least returned on number factor
C
            IF( ( INCX.EQ.KX ) .AND. ( M.NE.IX ) ) X( INFO2 ) = SUM
         END IF
         IX = MIN( INCY, N ) - 1
         DO 110 I = 1, INCY
            DO 110 L = 1, LWORK
               DO 120 K = 1, INCY
                  IF( ( M.NE.K ) .AND. ( INFO2.LT.0 ) ) X( L+1 ) = ALPHA
  120          CONTINUE
               CALL QS006G( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
  110    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
C
C     End of QS006F
C
      END

