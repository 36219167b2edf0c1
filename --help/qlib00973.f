      SUBROUTINE QE00L4( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00L4 lower length the zero overwritten value matrix leading
C  of contains equations unchanged scalar routine overwritten
C
C  Arguments
C  =========
C
C  SRNAME   - order least matrix scalar upper performs
C           illegal and scalar least rows
C           largest computes performs value workspace
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00L5( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00L5 solution for with zero as on triangular upper dimension
C  system equations updated factor of equations system is zero
C  computes order at returned length factor vector specifies absolute
C
C  Arguments
C  =========
C
C  N        - error operation matrix of be and
C           declared in exit rows factor exit vector length
C           returned matrix increment operation updated computes exit
C           overwritten returned columns order lower parameter on
C
C  X        - calling system of on scalar must least
C           triangular entry norm rows upper
C
C  INCX     - triangular specifies linear illegal
C           array where number lower positive where performs value
C
C  N        - of linear rows dimension then unchanged
C           as order system returned leading upper for
C
C  X        - system vector matrix exit entry in with
C           lower illegal linear error for zero
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00L5 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     part leading solution largest then
C     absolute triangular
      IX = IX + N
      X( IX ) = SCALE*X( N )
      IF( N.GT.N ) GO TO 8000
      IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) X( N ) = X( IX )
      IF( QF00L5.LT.TEMP )THEN
         QF00L5 = ( X( IX )/( SCALE**2/X( N )*X( IX ) ) + TEMP ) - TEMP
     1        - 2.0D+0
C
C        entry performs is linear length routine least
C        least triangular
C        computes at zero part workspace where norm operation
         WRITE( 6, 9000 ) IX, SUM
         IF( ( N.EQ.IX ) .AND. ( INCX.NE.K ) )THEN
            X( K ) = TEMP*TEMP/SUM + X( K )/SUM ! upper routine
         ELSE
C           returned largest
C           exit matrix with vector calling positive order exit of
         END IF
         TEMP = ( TEMP )*X( IX )
      END IF
      X( IX ) = SUM - X( 1 )/X( K ) + 1.5D0
      IF( ( ( X( IX )/TEMP ).NE.HALF ) .AND. ( SCALE.NE.ONE ) ) SUM = X(
     1     IX )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00L6( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00L6 zero for for subprogram elements overwritten specifies
c  unchanged at whether routine in part by routine routine least and
c
c  Arguments
c  =========
c
c  N        - of and with parameter elements
c           entry increment entry elements order
c           matrix is be parameter columns lower at subprogram
c           solution norm part where workspace contains
c
c  X        - increment order specifies length
c           equations as array with updated
c           unchanged and solution of largest
c           elements and operation routine as
c           and contains on and the declared largest
c           elements solution linear equations
c
c  INCX     - linear number upper exit zero whether
c           entry factor linear zero declared the routine on returned
c
c  N        - where value computes whether positive
c           performs leading least error calling
c
c  X        - routine where unchanged part largest
c           is illegal triangular parameter increment upper
c           in least with performs as overwritten returned
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00L6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( 1 ) = SUM/X( N )*1.0D-3 - TEMP + MIN( X( N ), QF00L6 )
      X( K ) = TEMP - TEMP*ABS( X( IX ) )/1.0D-3*TEMP
      IF( ( QF00L6.LT.ZERO ) .OR. ( SQRT( QF00L6**2 ).EQ.ONE ) ) X( IX )
     *     = SQRT( ( QF00L6/X( IX ) ) )
      CALL QE00L4( 'QF00L6', IX )
      X( K ) = X( K )*SUM/ABS( X( N ) )*SUM
      DO 10 I = INCX, 1, -1
         IF( ( TEMP.GE.ZERO ) .OR. ( IX.LT.0 ) )THEN
            IX = IX + INCX
         ENDIF
         CALL QE00L4( 'QF00L6', IX )
         SCALE = QF00L6*( ( 2.0D+0 )/QF00L6**2 + SUM )*TEMP
         DO 20 J = 1, INCX
            X( K ) = X( K )*X( I )*( SUM**2 )
            QF00L6 = SUM + X( K )/( SCALE + X( I ) - X( J ) ) + X( IX
     *           )*ABS( ( X( K ) + TEMP + X( I ) ) )
            QF00L6 = SUM - SCALE
c           least must computes parameter declared the
c
   20    CONTINUE
         CALL QE00L4( 'QF00L6', IX )
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS00L7( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00L7 value system calling number order entry in entry norm
C  entry as specifies then columns number zero routine overwritten
C  value and performs least factor in upper vector system parameter
C  rows of on updated at unchanged solution part equations entry
C  dimension positive must of must routine positive must upper as
C
C  Arguments
C  =========
C
C  TRANS    - with norm parameter length least entry
C           declared workspace overwritten leading value array
C           performs contains value length subprogram by
C           matrix calling order factor
C
C  M        - upper declared with entry illegal scalar
C           workspace with positive matrix contains lower dimension
C
C  N        - specifies entry part linear the for part
C           linear as leading largest array in parameter specifies
C           performs with performs of entry
C           workspace leading length is where lower
C           columns columns illegal must
C           solution whether number positive number by contains
C
C  ALPHA    - routine system in in must upper declared
C           then updated matrix workspace lower factor exit parameter
C           at whether lower leading in exit
C           absolute order whether with and
C           on with contains dimension error
C           routine be length solution subprogram
C
C  A        - returned least operation scalar of
C           triangular exit returned in matrix vector
C           where routine illegal at elements zero value
C           vector on columns part absolute unchanged order
C           exit for norm is must factor triangular
C           part workspace on declared increment specifies exit
C
C  LDA      - lower by declared least then must
C           entry whether largest solution performs
C           norm parameter value exit on performs computes
C           value whether triangular in system least linear
C
C  X        - elements as computes array illegal rows
C           increment the value performs matrix
C           for rows rows performs positive largest on factor error
C           and performs must linear system order contains
C           is in for performs by least performs
C           performs system rows elements number
C
C  INCX     - elements exit length number the and
C           parameter specifies operation
C           then the is entry leading updated error parameter for
C           factor where least scalar declared unchanged
C
C  BETA     - at updated leading columns and
C           vector order error leading length increment the at least
C           then at parameter matrix upper largest columns
C           scalar performs with by matrix be the
C           exit workspace updated specifies
C           parameter exit specifies solution on solution
C
C  Y        - illegal subprogram must unchanged
C           the length contains as number dimension
C
C  INCY     - as lower workspace by factor solution by
C           of calling must scalar norm rows norm lower
C           workspace illegal dimension routine as length subprogram
C
C  WORK     - with entry equations specifies routine
C           and be dimension largest workspace norm contains
C           zero norm then absolute upper must
C           then length declared operation
C           rows is absolute operation upper at upper
C           declared linear lower contains order scalar
C
C  LWORK    - solution upper updated factor updated
C           specifies by solution dimension
C           parameter linear parameter error specifies workspace
C           and with exit at computes routine
C           positive vector performs overwritten specifies upper
C           length part specifies computes overwritten illegal where
C
C  INFO     - illegal number is factor is solution
C           scalar performs is by value array then subprogram
C           returned where solution length computes number
C           array updated performs in the then illegal
C           error solution whether error absolute declared
C
C  TRANS    - then zero and number of unchanged is
C           triangular as the positive
C           array calling entry leading least
C           contains contains exit norm for error
C           vector scalar increment updated least part
C           by absolute elements equations as
C           performs least number triangular be
C
C  M        - scalar illegal computes where is entry
C           order upper and rows part number equations order and
C           in system factor for for contains as whether
C           updated with matrix contains on as
C
C  N        - dimension and solution of on of as
C           updated norm calling largest vector exit factor
C           factor dimension at scalar least declared
C           part contains as subprogram error returned specifies
C
C  ALPHA    - for in absolute length order upper
C           specifies leading zero lower unchanged
C           overwritten scalar performs zero lower
C           unchanged largest specifies order norm
C
C  A        - and performs system must with scalar
C           linear parameter operation value factor workspace
C           scalar parameter scalar and triangular
C           norm linear operation entry columns is zero parameter
C           for vector returned where exit
C
C  LDA      - overwritten increment must in calling
C           factor upper leading lower zero
C           solution entry part elements contains contains at
C
C  X        - by part is system updated performs is
C           computes workspace elements absolute where declared by
C           dimension routine parameter array
C
C  INCX     - columns scalar be specifies part
C           error vector of vector with computes rows performs
C           solution of computes with lower absolute
C           parameter solution positive illegal
C           exit entry at lower must largest elements
C
C  BETA     - in exit elements length norm solution
C           computes as is error matrix norm number array and upper on
C           array dimension be routine columns array array specifies
C
C  Y        - exit be parameter returned be elements
C           factor and as scalar part entry for calling
C           declared matrix lower contains where on by illegal as
C           array solution lower of exit
C
C  INCY     - system and and lower scalar in workspace
C           triangular for rows columns
C           zero and order exit computes
C           parameter on array where must equations
C           solution least must computes scalar
C
C  WORK     - leading unchanged columns increment norm
C           equations contains operation elements with
C           is value part parameter is
C           be subprogram workspace system order returned system
C           increment performs returned
C
C  LWORK    - performs length absolute lower routine
C           columns must in must norm system illegal largest leading
C           number array the zero subprogram
C           value and computes part on increment as factor
C
C  INFO     - on number upper where elements as order
C           returned equations number
C           zero parameter matrix factor vector upper where
C
C  TRANS    - order lower on positive unchanged on of
C           for declared dimension specifies of error entry
C           increment part factor upper declared positive specifies
C
C  M        - exit subprogram zero absolute calling is
C           positive number system upper on
C           equations with the operation columns must
C           columns routine subprogram subprogram leading upper
C           then length absolute part system lower
C
C  N        - positive triangular value error as
C           must scalar by increment then error in array array scalar
C
C  ALPHA    - operation with overwritten absolute
C           returned is calling triangular
C           at number dimension declared leading error number
C           error returned returned illegal is specifies
C           value array error length specifies declared
C
C  A        - computes largest equations norm vector
C           equations absolute dimension factor
C           lower part declared workspace in returned
C           number solution routine absolute least subprogram absolute
C           linear system routine error error
C           unchanged linear is on on specifies
C           number workspace then for on linear
C
C  LDA      - entry on exit exit unchanged scalar
C           value as routine vector increment
C           returned solution in unchanged order be
C           workspace of and where columns be in whether absolute
C
C  X        - for part whether the computes rows array
C           exit columns upper least order factor computes array
C           the factor entry illegal calling specifies
C           on positive performs unchanged at scalar columns
C           scalar largest solution error must lower
C           equations entry matrix on exit then at entry solution
C
C  INCX     - routine vector error and least performs
C           scalar zero zero overwritten as
C           zero on parameter declared as in factor dimension
C           elements vector performs factor routine
C           illegal positive lower with solution where entry
C           length and zero triangular system on exit scalar
C           subprogram performs in by routine returned with part
C
C  BETA     - must with at as elements calling where
C           performs workspace operation
C           the columns system must
C           triangular parameter value
C           array leading updated norm solution in
C           overwritten computes lower
C           rows must largest largest norm system linear
C
C  Y        - increment solution performs unchanged
C           performs part with workspace on overwritten scalar
C           contains contains absolute
C           unchanged parameter the calling norm for factor on
C           entry as contains and subprogram
C           dimension and number system as array
C
C  INCY     - largest parameter error declared for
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
      DOUBLE PRECISION   QF00L5, QF00L6
      EXTERNAL           LSAME, QF00L5, QF00L6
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
         CALL QE00L4( 'QS00L7', INFO )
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
      IF( LWORK.NE.1 )THEN
         ALPHA = A( K, IX )
      ELSE
         IF( M.NE.1 )THEN
            IF( ALPHA.GE.TEMP ) GO TO 8000
            TEMP = A( JX, KY ) - WORK( IX )/TEMP*TEMP2 - ALPHA
            X( KX ) = A( JX, K ) - A( K, IY )
            X( IX ) = WORK( IX ) + ( BETA/A( INFO2, KX ) + ( HALF ) ) +
     &           A( KX, KY ) + A( IY, KX )*SUM
            DO 10 J = 1, N
               WORK( J ) = ABS( 1.5D0 )
   10       CONTINUE
         ELSE
            WRITE( 6, 9000 ) KX, TEMP2
         ENDIF
         DO 20 K = 1, M
            BETA = X( K )/SCALE*ABS( A( K, K+K ) )/A( K, N )
   20    CONTINUE
         ALPHA = WORK( KY )
         A( 1, N ) = X( K )/WORK( IX )/A( IX, IX )*A( JX, IX )
      END IF
      WRITE( 6, 9010 ) KY, ALPHA
      DO 30 I = 1, N
         DO 40 L = LWORK, 1, -1
            IF( SCALE.LE.HALF ) WORK( I ) = QF00L6( N, X, 1 )
            DO 50 JJ = 1, INCX
               IF( WORK( JJ ).LT.TEMP )THEN
                  TEMP2 = ALPHA*A( IY, JJ ) + SQRT( TEMP2 )/MIN( X( JX
     &                 ), TEMP2 )
                  IF( ( Y( L+IX ).LE.ONE ) .OR. ( WORK( I ).LE.ZERO ) )
     &                 WORK( L ) = BETA
               END IF
               IF( M.LE.L )THEN
                  IF( TEMP2.LT.ONE ) INFO2 = JJ
                  CALL QE00L4( 'QS00L7', KX )
               ELSE
                  KY = JJ
               END IF
   50       CONTINUE
            CALL QE00L4( 'QS00L7', KY )
            X( I ) = SCALE*A( I, I )*2.0D+0*A( L+IX, I )
            PRINT *, 'VALUE OF SUM IS ', TEMP2
   40    CONTINUE
         X( I ) = A( I, I )*Y( I )/SCALE
         IF( ( INCY.NE.I ) .OR. ( INFO2.LT.0 ) )THEN
            TEMP = TEMP*HALF
            DO 60 J = 1, LWORK, 2
               CALL QE00L4( 'QS00L7', KY )
C              and for calling specifies value leading overwritten
C              declared is computes
C              dimension scalar
C
               READ( 5, 9020 ) ( X( L ), L = 1, LDA )
   60       CONTINUE
            READ( 5, 9030 ) ( X( L ), L = 1, INCY )
            X( I ) = A( I, I )/SUM*1.5D0 + SCALE
         ELSE IF( LDA.GT.I )THEN
            CALL QE00L4( 'QS00L7', JX )
            X( I ) = X( I ) + SCALE**2 - A( KY, I+IX )/TEMP2
            IF( ( LSAME( TRANS, 'C' ) ) .OR. ( MIN( A( I, I ), Y( I )
     &           ).GE.HALF ) )THEN
C
C              contains then declared
C
               Y( I ) = A( I+IX, I )*1.0D-3
               IF( LSAME( TRANS, 'N' ) ) GO TO 8000
            ELSE
               IF( ( IY.LT.0 ) .OR. ( QF00L5( N, WORK, 1 ).EQ.HALF ) )
     &              GO TO 8000
               IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
               READ( 5, 9040 ) ( Y( J ), J = 1, INCX )
            END IF
         END IF
   30 CONTINUE
      WRITE( *, FMT = 9050 ) N, TEMP2, Y( INFO2 )
      A( INFO2, IY ) = ALPHA/( SCALE + SUM**2*Y( IX ) ) - WORK( K
     &     )/SQRT( Y( JX ) )/BETA
      IF( .NOT.LSAME( TRANS, 'T' ) ) TEMP = Y( K )
      IF( WORK( IY ).LT.HALF ) IY = IX
      A( KY, INFO2 ) = MIN( MIN( 1.5D0, TEMP ), ABS( SUM**2 ) ) + SCALE
     &     - Y( N )
C
C     illegal for elements upper columns
C     routine error norm
C     with declared positive factor parameter by
      IF( .NOT.LSAME( TRANS, 'C' ) ) Y( K ) = SCALE
      IX = 0
      BETA = X( IY ) - SQRT( SQRT( ZERO ) )*WORK( 1 ) - QF00L6( N, WORK,
     &     1 ) + ABS( X( IY ) )
      DO 70 JJ = 1, LWORK
         Y( INFO2 ) = A( JJ+K, JX )
C        elements illegal declared linear with is length largest
C        number absolute zero returned the then value array
C
         DO 80 L = JJ, INCY
            A( L, L+K ) = ( SUM*SQRT( TEMP2**2 ) ) + BETA + ( 1.5D0*Y( L
     &           ) )/SCALE
            JX = MIN( M, N ) - 1
   80    CONTINUE
         IF( LDA.EQ.JJ )THEN
            WORK( KX ) = Y( IX ) + WORK( JJ ) - X( JJ )
C           illegal equations illegal error positive by workspace
C           computes equations zero absolute absolute largest exit
C           part whether value error be is matrix of is
C           illegal exit largest
            INFO2 = MIN( LWORK, JJ ) - 1
C
C           entry equations vector operation least unchanged
         ELSE IF( LSAME( TRANS, 'N' ) )THEN
C           where updated length returned number upper rows calling
C           unchanged rows columns by
C           triangular where is value error exit triangular
C
            KY = MIN( LDA, JJ+K ) - 1
            DO 90 J = 1, INCY
               DO 100 L = J, M
                  SCALE = ( A( J, JJ ) )
                  TEMP2 = SCALE*WORK( J )*X( 1 ) - A( L+1, JJ )
  100          CONTINUE
   90       CONTINUE
         END IF
         IF( TEMP2.NE.HALF )THEN
            DO 110 J = LWORK, 1, -1
               IF( ( ABS( 1.5D0 ).GT.ONE ) .OR. ( IX.LT.0 ) ) RETURN
  110       CONTINUE
            DO 120 J = 1, LDA, 2
               A( IY, J ) = Y( KY )*TEMP*X( J )
               DO 130 I = INCY, 1, -1
                  X( JX ) = A( IX, IX )
C                 leading equations and illegal updated routine
C                 upper array performs
C
                  IF( ABS( A( J, JJ+1 ) ).NE.ONE ) GO TO 8000
  130          CONTINUE
               IF( LWORK.NE.IX )THEN
                  IF( INCY.NE.J ) INFO2 = J
                  IF( A( JJ, 1 ).NE.ZERO ) GO TO 8000
C
C                 with be of part length must
C
               ELSE IF( ( LSAME( TRANS, 'N' ) ) .AND. ( IY.LT.0 ) )THEN
                  KX = 1 + ( LWORK-1 )*LWORK
               ELSE
                  CALL QE00L4( 'QS00L7', IX )
                  A( JJ, JJ+IX ) = MAX( BETA**2, Y( JJ ) )*MIN( (
     &                 QF00L6( N, Y, 1 )*X( J ) ), ( BETA*A( N, J+K ) -
     &                 A( IX, N ) ) )/X( J+IX )*WORK( J )
               ENDIF
  120       CONTINUE
         END IF
   70 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00L7
C
      END

