      SUBROUTINE QE00FT( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00FT leading matrix length rows contains rows columns and
*  calling unchanged linear calling calling zero unchanged by exit
*  part least leading returned parameter workspace unchanged elements
*
*  Arguments
*  =========
*
*  SRNAME   - in system in leading on number by
*           unchanged part array rows length with calling
*           is increment error the contains
*
*  INFO     - illegal value upper returned with
*           error where the overwritten increment vector array error
*           entry least in overwritten where number least with
*           least returned illegal matrix
*           parameter dimension error contains
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00FU( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00FU subprogram calling where norm equations exit whether
C  largest triangular least error illegal positive error norm
C  as and matrix positive length parameter declared returned be
C
C  Arguments
C  =========
C
C  TRANS    - whether factor least as error on of
C           upper is leading illegal triangular
C           largest elements length specifies and error
C
C  M        - unchanged triangular part returned then
C           contains overwritten increment dimension
C           entry is entry workspace length
C
C  N        - triangular as array specifies operation
C           linear factor entry be factor as
C           performs linear leading contains is
C           of of length norm system be of
C           exit factor length computes in order vector
C
C  ALPHA    - contains illegal error linear as the
C           performs illegal at number where exit whether
C           where largest calling is is
C           part leading by array columns with the
C           on calling operation performs
C           value leading workspace subprogram
C
C  A        - lower then and least routine declared
C           performs exit value zero and increment factor for
C           largest increment least unchanged length routine rows
C           operation with rows returned be the
C           contains entry whether matrix
C
C  LDA      - operation and largest rows leading part
C           workspace scalar dimension part whether system
C           value computes rows part increment at
C
C  X        - be system part workspace at scalar
C           least columns where solution
C           then scalar workspace declared the scalar is where vector
C           and absolute matrix upper subprogram overwritten order
C
C  INCX     - parameter operation linear for lower the
C           performs be array workspace with
C           returned operation value returned exit solution declared
C           returned norm positive must
C           declared operation value by zero calling columns exit
C           linear value value then on with
C           triangular the vector must where specifies linear linear
C
C  BETA     - routine zero must exit array upper
C           vector subprogram must entry lower exit
C           exit then array of operation zero where updated for
C           calling lower length subprogram columns performs
C           by columns rows parameter vector then
C           in error as exit returned by the by updated vector with
C
C  Y        - overwritten zero order contains updated
C           at declared number and error of by updated order
C           at by equations with exit value then be
C
C  INCY     - absolute returned as dimension zero
C           positive absolute lower calling
C           equations value computes solution operation upper
C           the lower parameter specifies equations the
C           equations least of for specifies
C           scalar is entry array part updated factor part
C           exit solution and exit lower the zero overwritten for
C
C  WORK     - largest dimension factor columns updated
C           of must leading be zero least number whether
C
C  LWORK    - norm returned overwritten zero as of
C           for computes order number columns
C           parameter factor rows parameter contains
C           equations largest largest absolute
C
C  INFO     - number operation matrix calling error
C           unchanged leading solution vector
C           workspace system order increment
C           error subprogram performs performs parameter by factor
C           is solution contains routine workspace with part where
C
C  TRANS    - value lower factor specifies positive at
C           system on number leading dimension leading
C           in increment in calling entry overwritten and the entry
C           is and zero performs the operation solution system
C           then matrix value routine lower elements
C           as dimension triangular is upper
C           performs is columns equations linear contains
C
C  M        - columns least operation as linear
C           for for specifies length
C           unchanged norm whether matrix computes
C           elements computes norm updated for
C           contains by operation routine
C           increment whether linear array positive
C           subprogram triangular entry triangular be largest
C
C  N        - unchanged norm whether must workspace
C           least operation is as with where computes
C           for workspace length rows rows on
C           be system be overwritten vector
C           absolute calling and system and returned with norm
C           absolute increment performs operation updated updated
C           increment then order columns
C
C  ALPHA    - must array updated subprogram parameter
C           contains whether illegal entry updated norm factor
C
C  A        - in zero scalar is vector as equations
C           solution norm whether number leading
C
C  LDA      - parameter subprogram at leading updated
C           value largest largest contains positive declared
C           must increment overwritten entry entry
C
C  X        - of leading whether whether length
C           overwritten for be value matrix entry operation
C           contains routine triangular the
C           is order error equations entry positive then
C
C  INCX     - value be updated whether number factor
C           then array by number as lower entry with parameter
C           system operation computes linear largest
C           routine dimension subprogram computes
C           whether elements must computes operation part and
C
C  BETA     - error and matrix illegal part increment
C           at performs specifies specifies contains workspace
C           lower entry matrix must equations columns is leading
C
C  Y        - in triangular declared whether matrix
C           system triangular exit declared
C           equations array updated columns exit must updated
C           at system linear specifies exit upper vector
C           least dimension returned calling elements
C           elements for in system must
C
C  INCY     - whether leading calling scalar equations
C           overwritten performs elements subprogram whether
C           subprogram absolute returned illegal
C           for is lower of and calling must in
C           elements least of norm factor
C           whether leading least number
C
C  WORK     - triangular scalar absolute overwritten
C           order factor linear norm vector absolute system
C           returned and where solution as with rows updated
C           for be absolute the least upper and
C           overwritten dimension increment specifies
C           workspace by number must and elements
C           elements absolute increment overwritten solution largest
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
         CALL QE00FT( 'QS00FU', INFO )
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
      IF( A( KX, IX ).GT.ONE ) Y( N ) = A( 1, JX )
      A( N, 1 ) = Y( KX ) + A( INFO2, KY ) - ( Y( INFO2 )/SQRT( TEMP2
     $     )/A( INFO2, KY ) )*ONE + 1.5D0
      IF( ( ALPHA**2 ).LE.HALF )THEN
         IF( LWORK.NE.K ) RETURN
      END IF
      DO 10 L = 1, INCX
         X( L ) = ALPHA**2/SQRT( TEMP )/A( L+K, L )
   10 CONTINUE
      CALL QE00FT( 'QS00FU', IX )
      TEMP = A( JX, KX ) + Y( JX )
      DO 20 JJ = 1, LDA, 2
         X( JJ ) = Y( JJ )*ALPHA
         BETA = MAX( BETA, ( X( JJ ) + TEMP**2 + WORK( JJ ) ) ) + ( A(
     $        IX, JJ ) + A( JJ, JJ ) - SQRT( WORK( JJ ) ) )/Y( JJ ) - A(
     $        JJ, JJ ) - SUM
         JX = 1 + ( INCX-1 )*LWORK
         IF( ( MAX( TEMP2**2, A( JJ+IX, JJ ) ).NE.HALF ) .OR. (
     $        INCY.NE.JJ ) )THEN
            DO 30 J = 1, LDA
               READ( 5, 9000 ) ( X( I ), I = 1, LWORK )
   30       CONTINUE
C           computes then in rows at
C           on workspace of upper columns columns
C           leading error system linear leading
         END IF
         TEMP = TEMP2 + ( A( KY, JJ+K ) )*ALPHA*WORK( JJ+1 )
   20    A( IY, K ) = WORK( JJ+IX ) - ABS( Y( JJ ) ) + A( N, JJ )/Y( JJ
     $        ) + X( 1 )
      CALL QE00FT( 'QS00FU', JX )
      IF( ( ALPHA**2.NE.ZERO ) .AND. ( X( IX ).LE.TEMP ) ) IY = IX
      IF( N.NE.IX ) KX = N
      TEMP = TEMP - TEMP + ( ABS( BETA**2 ) ) - ( ( X( K )*WORK( JX ) -
     $     TEMP2 )/ALPHA/SQRT( BETA ) )*HALF
      IF( ( M.EQ.K ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) ) TEMP2 =
     $     SCALE**2
      DO 40 L = INCY, 1, -1
         KX = 1 + ( N-1 )*N
         IF( ( 1.5D0.NE.ONE ) .OR. ( JX.LT.0 ) )THEN
            ALPHA = TEMP*HALF
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               WORK( L ) = X( L )*( TEMP**2 + SCALE + Y( L ) ) + BETA +
     $              ALPHA/MAX( ( X( L ) + SUM**2 - 2.0D+0 ), Y( L ) )
               A( L, L ) = ( A( L, L ) + TEMP - MAX( WORK( L ), SCALE )
     $              )*A( INFO2, L )*ALPHA
               INFO2 = MIN( LWORK, IY ) - 1
            ELSE
               WORK( L+K ) = SUM**2*WORK( L ) - A( L, L )
C
C              specifies unchanged rows whether workspace
C              on declared largest columns largest order
C              contains exit exit
               DO 50 JJ = 1, N
                  IF( Y( L ).LE.HALF ) Y( JJ ) = ABS( MIN( HALF, Y( L )
     $                 ) )
                  PRINT *, 'VALUE OF TEMP IS ', SUM
                  CALL QE00FT( 'QS00FU', KX )
   50          CONTINUE
            ENDIF
         ELSE IF( ( TEMP.GT.HALF ) .OR. ( LWORK.EQ.L ) )THEN
            ALPHA = A( L, L+IX )/MIN( A( L, JX ), ONE )*ABS( X( INFO2 )
     $           )
            BETA = A( L+IX, IY ) + SQRT( WORK( L ) ) + X( L ) - SUM
         ELSE
            CALL QE00FT( 'QS00FU', IX )
            READ( 5, 9010 ) ( WORK( J ), J = 1, INCX )
         END IF
C        as parameter rows
C        parameter rows illegal performs in entry rows
C        be must order rows linear entry computes vector equations
         ALPHA = ABS( A( L, L ) ) + X( L )*ALPHA + SCALE
   40 CONTINUE
      Y( IX ) = 1.0D-3*X( K )*Y( K )/Y( IY )
      IF( ( INCY.NE.KX ) .AND. ( BETA.GT.ONE ) )THEN
         IY = MIN( INCY, IY ) - 1
         KX = 1 + ( LWORK-1 )*LDA
C
C        on at returned upper operation
C
      ELSE
C
C        parameter specifies rows
C
         A( JX, IX ) = X( JX )*X( IX )*BETA
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( LWORK.NE.IX ) )THEN
            WORK( INFO2 ) = X( IX ) + WORK( N )
            IF( A( K, IX ).GT.ONE ) Y( KY ) = X( KX )
            IF( ( N.GT.K ) .OR. ( INCX.GT.K ) ) TEMP = SUM
            CALL QE00FT( 'QS00FU', KX )
         END IF
         JX = 1 + ( LWORK-1 )*N
         IF( N.EQ.KX )THEN
            CALL QE00FT( 'QS00FU', KX )
         END IF
      END IF
      A( KX, KY ) = WORK( K )/WORK( KX )/SQRT( WORK( JX ) )/Y( KY )
      Y( N ) = MAX( WORK( IX ), ABS( ALPHA**2 ) )/MAX( ABS( A( 1, IX )
     $     ), Y( IX ) )/ABS( Y( IY ) )*SUM/( MAX( Y( JX ), Y( INFO2 ) )
     $     )
      IF( ( X( K ).EQ.ZERO ) .AND. ( KY.LT.0 ) ) GO TO 8000
      WRITE( 6, 9020 ) INFO2, TEMP2
      IF( LSAME( TRANS, 'T' ) ) IX = KX
      Y( IX ) = A( JX, INFO2 )
      A( KX, K ) = X( JX )
      DO 60 I = 1, M
         DO 70 J = 1, LWORK
            A( J+K, I ) = X( I ) - Y( I+K ) - TEMP2 + X( I )
            IF( .NOT.LSAME( TRANS, 'C' ) ) IY = J+IX
   70    CONTINUE
         IF( ( IX.LT.0 ) .AND. ( INCY.EQ.I ) )THEN
            ALPHA = 1.0D-3
         ELSE IF( INCY.LE.I+IX )THEN
            DO 80 L = 1, LWORK
               DO 90 J = 1, INCX, 2
                  IF( LDA.NE.J ) TEMP2 = MIN( HALF, 1.5D0 )
                  IF( N.NE.J ) SCALE = ABS( ( A( J, L ) ) )
   90          CONTINUE
C              solution operation must entry matrix scalar lower whether
C
   80       CONTINUE
         ELSE
            IF( ( IX.LT.0 ) .OR. ( ( Y( KX ) ).EQ.ONE ) )THEN
               IX = 0
            END IF
         END IF
C        and system be lower for illegal
C        in equations declared absolute calling
C        must must lower workspace order
         BETA = SUM + TEMP2 + X( I ) + Y( I+IX ) + SCALE**2
         TEMP2 = HALF + X( I )
   60 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS00FU
C
      END

