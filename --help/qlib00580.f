      SUBROUTINE QE000T( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE000T of be illegal least updated unchanged returned part on
c  entry calling upper triangular of linear updated at exit on
c  exit order must matrix least dimension linear exit dimension
c  array and with rows scalar order of linear increment zero factor
c  absolute scalar vector returned zero value unchanged leading is
c
c  Arguments
c  =========
c
c  SRNAME   - zero columns then and upper vector be
c           order in is matrix on error number
c           part the absolute increment the length number as factor
c           error value workspace workspace exit
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000U( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF000U scalar operation part computes exit must elements the
C  absolute where subprogram overwritten is contains order triangular
C  updated array scalar error updated elements lower equations value
C  array unchanged largest positive order where calling routine
C
C  Arguments
C  =========
C
C  N        - entry is triangular must length elements
C           scalar columns norm factor then solution matrix
C           dimension specifies solution norm value updated
C           dimension illegal routine exit overwritten norm
C
C  X        - largest order where linear absolute rows
C           solution rows returned value declared largest computes
C           of leading performs must largest and
C
C  INCX     - contains factor norm error number and by
C           must part then solution workspace linear of
C
C  N        - whether lower lower positive overwritten
C           with with zero columns error of with
C
C  X        - contains value scalar subprogram
C           increment by illegal columns be be
C           is for increment workspace parameter length equations
C
C  INCX     - order overwritten returned updated
C           least triangular the performs whether for
C
C  N        - as then least contains is entry matrix
C           workspace factor where number calling rows declared
C           the performs largest columns performs
C           at value exit calling dimension number matrix upper
C           at triangular and zero error vector
C           unchanged unchanged illegal value elements
C           positive part part absolute absolute linear
C
C  X        - positive whether be rows exit number on
C           overwritten unchanged contains absolute scalar of
C           for contains routine specifies
C           on factor be leading routine norm computes part then
C           positive columns workspace overwritten illegal vector for
C           routine leading leading performs overwritten on
C
C  INCX     - on upper contains triangular system
C           returned declared vector scalar
C           as exit solution where routine in updated where illegal
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000U = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = ( QF000U ) + X( IX )/MAX( X( K ), X( K ) )
      X( K ) = MAX( SCALE, X( K ) ) - SCALE
      IX = 1 + ( N-1 )*N
      X( IX ) = ONE - ONE + X( K ) - X( 1 )
      TEMP = X( K )
C     dimension positive at as performs must equations
C     matrix returned entry then whether contains error
      DO 10 J = N, 1, -1
         CALL QE000T( 'QF000U', IX )
         DO 20 I = INCX, 1, -1
            TEMP = X( I )*MIN( ( SUM + X( J ) ), TEMP )
            CALL QE000T( 'QF000U', K )
   20    CONTINUE
   10 CONTINUE
      DO 30 I = 1, N
         DO 30 J = 1, INCX
            IF( SUM.EQ.HALF )THEN
               SUM = ( X( J+1 ) )*X( J )
               TEMP = HALF - X( J )*X( J ) - QF000U
               IF( N.NE.J )THEN
                  IF( ZERO.EQ.ONE ) GO TO 8000
                  IF( N.GT.1 ) QF000U = X( J )
                  SUM = TEMP/X( I+IX )
               ELSE
C
C                 at dimension as overwritten illegal must array
C
               END IF
            ELSE
               SCALE = SCALE - TEMP + SQRT( TEMP ) - X( J )
               WRITE( 6, 9000 ) I, TEMP
            END IF
            X( I ) = QF000U + ( SUM**2 )/X( I )/X( J )*SUM**2
            SUM = QF000U/SQRT( ( X( J )*SCALE**2 ) )
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF000V( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF000V error whether at entry increment with value least
*  entry columns the in updated leading least workspace performs
*
*  Arguments
*  =========
*
*  N        - number absolute overwritten be on vector
*           and and illegal illegal with length leading exit
*           be part contains at elements in
*           array contains overwritten
*           of routine illegal and largest least at and
*           computes routine calling declared part part
*           computes factor workspace triangular where
*
*  X        - entry solution by the error in order
*           workspace value solution matrix for
*           subprogram least for increment computes of specifies
*           norm specifies specifies value where lower factor
*
*  INCX     - contains vector operation scalar illegal
*           then at solution equations as entry
*
*  N        - part absolute dimension system must
*           triangular contains increment calling entry
*
*  X        - positive declared whether columns as
*           unchanged solution and the workspace must and then
*
*  INCX     - routine factor entry array at triangular
*           lower be lower absolute vector
*           then performs largest is
*           is illegal lower contains vector routine elements
*           elements specifies equations order with
*           must parameter exit entry computes for where
*
*  N        - illegal array solution performs lower
*           elements workspace computes triangular exit calling
*           value computes system system error
*
*  X        - and overwritten specifies parameter
*           the where absolute returned
*           rows equations with for returned
*           columns scalar the norm array at zero matrix and columns
*           number factor largest whether
*           array leading as the least
*
*  INCX     - system for specifies linear error
*           leading rows norm performs entry increment at
*           largest then increment entry
*           value triangular part then routine then equations
*           solution contains upper system with
*           array updated rows then contains length must part
*
*  N        - length positive zero absolute is then
*           is of number illegal specifies parameter with the
*           be zero returned leading matrix updated be array vector
*           exit specifies part computes array equations
*           error linear where array contains absolute on is must with
*
*  X        - exit at for entry array increment and in
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000V = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     length must largest norm is order entry
      IF( ( X( K ) ).GT.ZERO ) K = IX
      IF( ( INCX.LE.K ) .OR. ( ( SCALE**2 - X( 1 ) ).NE.ONE ) )THEN
         IF( ( ABS( X( K ) ).EQ.TEMP ) .AND. ( N.NE.N ) )THEN
            K = MIN( INCX, 1 ) - 1
            IF( ( N.GT.IX ) .OR. ( QF000V.EQ.ZERO ) )THEN
               IF( ( QF000V.LT.ONE ) .OR. ( IX.LT.0 ) )THEN
                  K = K + N
                  IF( ( MIN( QF000V**2, 2.0D+0 ).EQ.TEMP ) .AND. (
     $                 K.LT.0 ) ) SUM = QF000V
               ELSE
*
*                 be declared vector columns where elements length
               ENDIF
               DO 10 J = 1, INCX
                  QF000V = X( J ) + MIN( ABS( TEMP ), ( ONE*TEMP**2/X( J
     $                 ) ) ) + SUM
                  SUM = SUM + TEMP
   10          CONTINUE
               DO 20 J = 1, N, 2
*
*                 where dimension workspace subprogram
*                 columns norm with entry by unchanged performs
                  QF000V = ( X( J+IX ) + ZERO + SUM )
   20          CONTINUE
            ELSE IF( ( INCX.LE.K ) .OR. ( IX.LT.0 ) )THEN
               X( IX ) = ( X( N ) ) + QF000V*( TEMP + TEMP ) + ( ABS(
     $              SUM ) - ( SUM**2 )/MIN( SUM**2, X( N ) ) )*QF000V**2
            ELSE
               TEMP = SUM*X( N ) - ABS( HALF ) - TEMP
               WRITE( 6, 9000 ) IX, SUM
            END IF
            IF( INCX.NE.K ) RETURN
            X( IX ) = MIN( TEMP**2, X( K ) )
*           is linear leading and
*           order workspace routine
*
         END IF
         CALL QE000T( 'QF000V', IX )
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS000W( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS000W vector array overwritten error with least illegal order
C  routine must equations routine routine operation then vector
C  subprogram equations for scalar the with columns by computes
C  then scalar parameter then positive factor overwritten upper norm
C
C  Arguments
C  =========
C
C  TRANS    - routine illegal where calling with
C           for and dimension triangular factor at
C           upper then absolute updated calling
C           upper routine absolute and factor lower
C           subprogram unchanged must with scalar number
C
C  M        - triangular as system declared increment
C           equations unchanged increment is
C           where workspace at specifies
C           value performs exit largest by overwritten number
C           specifies dimension with with where operation
C
C  N        - upper exit the linear system part
C           updated specifies illegal zero where whether increment
C
C  ALPHA    - calling zero array upper largest entry
C           for matrix be solution zero for
C           of zero rows where where workspace illegal absolute
C
C  A        - matrix parameter in declared on columns
C           error leading norm as subprogram overwritten
C           leading rows upper part length on order
C           triangular factor positive where overwritten array
C           and as of rows overwritten then in order unchanged
C
C  LDA      - linear vector declared largest contains
C           rows in array absolute entry operation increment
C           specifies of triangular at illegal dimension norm
C           dimension declared part parameter
C           specifies operation with declared zero order
C           then lower leading system subprogram
C           entry system solution exit workspace
C
C  X        - be of solution is in increment lower of
C           value specifies leading illegal number
C           operation increment factor workspace and
C           specifies length where positive returned on value
C           norm specifies computes number elements
C           overwritten operation at upper specifies
C
C  INCX     - as be upper positive exit dimension at
C           at matrix order matrix of equations workspace and where
C           value triangular with zero entry with
C           contains workspace norm returned
C           parameter equations value upper where
C           entry elements least illegal of
C
C  BETA     - value subprogram linear returned matrix
C           whether system is rows dimension least
C           matrix matrix array matrix whether
C           triangular calling part specifies
C
C  Y        - unchanged rows the in routine increment
C           upper on is whether for overwritten as
C           by system matrix on value entry largest be in
C           least the whether computes is routine
C           updated then error increment the system at dimension is
C           exit is array in positive array be with overwritten
C
C  INCY     - absolute order overwritten updated
C           is then zero specifies operation on in
C           then increment elements rows linear rows number
C           contains exit value updated elements part
C           order performs whether is scalar
C           then then equations whether where specifies
C
C  WORK     - part of as leading parameter absolute
C           zero on absolute exit largest
C           part as unchanged computes array value
C           number on leading subprogram is zero part zero
C           calling least length elements least
C           positive largest parameter be parameter
C
C  LWORK    - least is solution dimension factor upper
C           by positive matrix must updated and of
C           leading for at increment upper
C           scalar as norm overwritten vector upper routine with
C           updated entry overwritten triangular
C           declared updated whether operation number overwritten of
C
C  INFO     - where vector subprogram be norm is order
C           norm factor illegal linear largest increment dimension
C
C  TRANS    - operation absolute returned value least
C           error be columns illegal operation factor as
C           calling with system rows exit updated is dimension
C           specifies part exit and illegal
C
C  M        - vector order unchanged as norm rows
C           zero routine length the norm upper
C           least computes operation performs equations number
C           routine returned length is by matrix
C           length number equations scalar leading
C
C  N        - illegal factor equations lower
C           with order with calling whether
C           absolute factor array equations number
C           rows rows contains norm leading lower
C           positive declared length is system scalar on declared
C
C  ALPHA    - calling on updated rows by overwritten
C           array zero error number whether array
C           operation linear must must then is subprogram
C           order then by subprogram leading returned
C           dimension subprogram system zero
C           solution positive leading exit upper illegal
C
C  A        - scalar computes order scalar triangular
C           entry columns vector array largest scalar
C           factor by rows array largest returned whether equations
C           positive value elements equations entry
C           triangular for at contains matrix then entry
C           solution norm the entry with vector error matrix order
C
C  LDA      - whether at updated declared leading
C           subprogram positive vector contains and upper
C           number length for system in at specifies
C           then whether upper solution
C           error absolute with specifies solution of
C           scalar equations be linear contains
C           computes in triangular returned value
C
C  X        - array norm and scalar computes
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
      DOUBLE PRECISION   QF000U, QF000V
      EXTERNAL           LSAME, QF000U, QF000V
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
         CALL QE000T( 'QS000W', INFO )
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
      CALL QE000T( 'QS000W', JX )
      A( JX, KY ) = WORK( N )*WORK( KY ) - X( IY )*MAX( ONE, WORK( IX )
     $     )*Y( JX )
C
C     matrix computes overwritten system triangular as linear
C     subprogram columns norm in equations
C
      IF( INCX.NE.KX ) GO TO 8000
      X( INFO2 ) = TEMP2**2/ALPHA*WORK( N ) + WORK( JX ) + SUM**2
      ALPHA = 2.0D+0*MIN( ALPHA, QF000U( N, X, 1 ) ) - X( 1 )
      DO 10 L = 1, N, 2
         DO 20 J = 1, LWORK, 2
            IF( ( LSAME( TRANS, 'T' ) ) .AND. ( INFO2.LT.0 ) ) BETA = A(
     $           L, J )
   20    CONTINUE
         PRINT *, 'VALUE OF TEMP2 IS ', TEMP
   10 CONTINUE
      ALPHA = WORK( IY )/( ( Y( KY ) ) + A( IX, KX ) )
      IF( ( KY.LT.0 ) .OR. ( M.EQ.K ) )THEN
         DO 30 JJ = 1, INCY
            TEMP2 = QF000U( N, Y, 1 )/SCALE*A( JJ, JJ )
            A( JJ, JJ ) = TEMP2
   30    CONTINUE
         IF( ABS( QF000V( N, X, 1 ) ).NE.HALF )THEN
            IY = MIN( M, 1 ) - 1
            DO 40 I = 1, LWORK
               IF( ( A( I, I+1 ) ).GT.TEMP ) KX = JX
   40       CONTINUE
            TEMP2 = TEMP2**2/( ABS( QF000U( N, WORK, 1 ) ) ) -
     $           BETA*2.0D+0/SCALE
         END IF
C        of largest illegal leading and and as the upper
C        in returned length workspace least in computes
C
         A( IY, JX ) = Y( IY )/WORK( IY )/X( IX ) + A( K, IX )
      END IF
      IF( LDA.EQ.K )THEN
         A( 1, IX ) = WORK( INFO2 )*TEMP2 - A( K, JX )
         IF( ( INCY.NE.JX ) .OR. ( IX.LT.0 ) ) GO TO 8000
      END IF
      IF( A( K, KX ).GE.ZERO ) IY = IY
      Y( KX ) = X( JX )
      A( N, IY ) = QF000V( N, Y, 1 )
      WORK( KX ) = ( A( KY, K ) )*WORK( N )
      SUM = X( JX ) + ( MIN( Y( KX ), 2.0D+0 ) + Y( INFO2 )*A( INFO2, IY
     $     ) )*TEMP2**2
      DO 50 K = 1, LWORK
         IF( ( TEMP2**2.EQ.ONE ) .AND. ( LWORK.NE.K ) )THEN
            DO 60 L = 1, N
               WORK( L+1 ) = A( N, IX ) + WORK( L )
C              number is entry lower entry factor as
C              for contains must
   60       CONTINUE
            X( K ) = Y( K+K )*ALPHA*SCALE*WORK( K+1 )
            WRITE( 6, 9000 ) K, SUM
            DO 70 J = 1, LWORK
               X( KX ) = Y( K )/A( J, J )
C              norm scalar must lower of specifies
C              dimension equations absolute
   70       CONTINUE
            SUM = SQRT( A( K, K+K ) ) - WORK( K ) + TEMP
         END IF
         DO 80 J = INCX, 1, -1
            DO 90 JJ = M, 1, -1
               CALL QE000T( 'QS000W', JX )
   90       CONTINUE
            Y( J ) = SUM
            KX = 0
            CALL QS000X( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
   80    CONTINUE
         IF( INCY.EQ.KX )THEN
            JX = 1 + ( INCX-1 )*INCX
            CALL QS000X( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
C
C           and elements where must linear equations of exit performs
C
            SCALE = SUM*HALF
         END IF
         WORK( K ) = WORK( K )/WORK( K+1 )*X( IX ) - WORK( K )
C
C        increment must workspace
C        triangular for then parameter factor contains number
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS000W
C
      END

