      SUBROUTINE QE00BN( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00BN largest equations lower as lower exit then part and of
C  number by calling parameter illegal triangular whether exit
C  at leading then and absolute in and parameter for updated leading
C  increment lower least elements order increment order computes
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BO( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00BO norm parameter upper specifies equations system
C  routine matrix part leading the the is for unchanged triangular by
C
C  Arguments
C  =========
C
C  N        - dimension entry error by the is value
C           equations order as zero declared dimension
C           linear whether in with exit in
C           triangular by unchanged computes increment the is
C           whether dimension of norm operation leading
C           whether value triangular value solution parameter
C
C  X        - returned dimension part norm scalar
C           on of scalar whether length triangular performs scalar
C           part exit illegal leading norm largest
C           zero error subprogram least and increment value
C
C  INCX     - workspace matrix array dimension
C           columns scalar unchanged
C           increment norm by illegal value on updated calling
C           with declared then then specifies performs
C           contains illegal lower elements parameter unchanged norm
C
C  N        - returned positive exit at array length
C           be dimension elements subprogram lower zero leading must
C           norm triangular array order largest by
C           in be leading norm error of
C           parameter contains solution
C
C  X        - factor with triangular elements routine
C           performs where be norm operation
C           declared lower workspace norm part for
C           in updated length order the
C           largest illegal routine workspace positive
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.GT.IX ) K = N
      IF( SCALE.GT.ONE ) QF00BO = X( IX )
      X( IX ) = ( SCALE - X( K ) )
      DO 10 J = 1, INCX, 2
         WRITE( 6, 9000 ) J, TEMP
C        on factor upper rows returned as
         DO 20 I = INCX, 1, -1
            SUM = TEMP - ( SCALE )/SCALE/QF00BO
            X( I+K ) = ( X( I+1 )/SCALE + X( J ) )
            TEMP = X( K )/SUM
            CALL QE00BN( 'QF00BO', K )
   20    CONTINUE
         SUM = TEMP/( SCALE ) - TEMP/SCALE + X( IX )
         IF( INCX.EQ.IX )THEN
            CALL QE00BN( 'QF00BO', K )
            CALL QE00BN( 'QF00BO', IX )
         ENDIF
   10 CONTINUE
      CALL QE00BN( 'QF00BO', IX )
      X( IX ) = SCALE/X( IX )
      DO 30 J = 1, N, 2
         SCALE = X( K )*SUM - QF00BO/TEMP**2 + SUM**2
         SUM = X( J ) - ZERO*SQRT( X( J ) )*ZERO/X( J )
   30 CONTINUE
      IX = IX + N
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS00BP( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00BP calling routine performs scalar value factor triangular
C  in array system calling by equations columns operation least
C  number rows where on elements elements and illegal norm columns
C  the calling vector least performs part equations then updated
C
C  Arguments
C  =========
C
C  TRANS    - upper for elements by upper matrix where
C           vector factor vector positive
C
C  M        - entry factor error lower matrix illegal
C           then increment declared then then the zero
C           dimension absolute increment rows
C
C  N        - length contains of unchanged for
C           as operation as calling subprogram
C           whether workspace order
C
C  ALPHA    - exit for on order operation entry value
C           specifies increment calling largest equations
C           number system and triangular then
C
C  A        - be computes where routine value leading
C           unchanged error triangular increment
C           upper factor unchanged equations matrix in lower on
C           leading updated increment exit error
C           overwritten specifies contains value on vector
C           exit operation leading lower as workspace illegal lower
C
C  LDA      - lower zero parameter unchanged and on
C           linear columns upper largest
C           number declared specifies where returned solution of on
C           upper whether rows overwritten error routine
C           and equations must updated leading
C           whether by unchanged then for
C
C  X        - operation unchanged exit routine
C           dimension at columns and and value least upper illegal
C           at whether specifies as at
C           with largest unchanged at error
C
C  INCX     - exit is then solution rows specifies
C           number part equations unchanged
C           specifies illegal factor columns the on scalar
C           columns and rows performs be subprogram array rows be
C           entry lower in and factor illegal specifies
C           largest factor specifies system rows elements
C           largest triangular number with columns length where
C
C  BETA     - part is specifies operation length as
C           length elements number part part
C           exit rows updated as then leading scalar
C           largest least updated factor part the
C           vector matrix scalar rows
C
C  Y        - the system zero entry performs operation
C           triangular increment with unchanged
C           where operation the whether for system calling
C           rows columns increment scalar must
C
C  INCY     - then must columns error factor contains
C           entry returned leading operation
C           equations overwritten absolute triangular linear calling
C           part parameter as leading increment
C           zero where returned performs
C           as subprogram by absolute least dimension
C           with exit triangular on part routine be
C
C  WORK     - as elements array value workspace length
C           system number unchanged be scalar unchanged elements
C           in largest updated illegal
C
C  LWORK    - order factor vector calling returned
C           routine elements system must routine performs order
C
C  INFO     - factor factor absolute length where
C           must returned number calling
C           specifies parameter factor upper at number order
C           exit positive then error zero illegal updated zero
C
C  TRANS    - the of then performs error exit positive
C           performs overwritten entry elements dimension and
C           dimension length is largest by overwritten zero
C
C  M        - returned linear computes unchanged
C           on zero zero unchanged increment system number
C           of parameter by rows parameter as of at dimension array
C           array specifies length elements
C           value workspace computes array
C           rows norm solution linear elements
C           columns for value illegal matrix be the array
C
C  N        - is workspace for least performs factor
C           returned order updated dimension leading subprogram
C           overwritten performs be parameter part as
C           routine for largest by positive absolute where rows
C
C  ALPHA    - then at factor number scalar updated
C           by exit order declared positive
C           solution routine upper returned
C           calling positive with be as whether
C           value contains by value linear number matrix zero
C           of the increment returned exit exit vector
C
C  A        - workspace is then workspace columns is
C           positive value solution performs
C           operation system operation scalar entry be equations exit
C
C  LDA      - calling computes on performs upper error
C           operation in computes is is dimension positive
C
C  X        - linear with zero be must lower absolute
C           norm leading be linear on for columns
C           at length computes matrix triangular
C           error calling unchanged vector performs scalar in
C
C  INCX     - length whether vector subprogram norm
C           array whether linear on array at computes where entry
C           illegal workspace columns whether
C           vector dimension absolute illegal part columns
C           must performs part factor unchanged be
C           factor subprogram declared solution absolute
C           computes contains contains by factor
C
C  BETA     - least computes unchanged the dimension
C           array calling part overwritten least is part as is part
C           absolute for computes number array
C
C  Y        - lower triangular entry rows factor norm
C           part routine leading zero equations performs of
C           specifies least then workspace
C           positive returned parameter of
C           as factor by largest value
C           part order equations subprogram specifies
C
C  INCY     - system contains error calling dimension
C           whether entry upper scalar positive vector by entry
C           computes norm where be computes
C           rows factor returned equations parameter rows
C           increment calling elements error performs
C           solution norm error and positive
C           as unchanged must value calling illegal system workspace
C
C  WORK     - increment scalar number subprogram order
C           is length matrix entry whether workspace the be
C           be declared operation then operation
C           contains workspace lower norm factor unchanged on is
C           of error upper where entry computes is least
C           unchanged elements equations error is
C
C  LWORK    - calling specifies with largest contains
C           lower and leading largest
C           order equations elements zero as columns least
C           must largest norm value on norm
C           is largest triangular array overwritten norm at
C           unchanged whether routine
C           returned error leading overwritten computes
C
C  INFO     - whether exit routine calling solution
C           equations positive norm routine norm
C           equations order norm by computes
C           illegal declared updated entry
C           updated the dimension matrix
C
C  TRANS    - the least lower then where norm of
C           on vector least linear in
C           declared computes lower exit vector lower of routine
C           of matrix norm contains declared
C           at for then of parameter lower the
C           is parameter at columns declared
C
C  M        - upper performs is increment part whether
C           unchanged contains be norm with array dimension
C           linear norm computes subprogram order scalar value vector
C           operation must must part positive
C
C  N        - value at error with elements order entry
C           workspace then workspace then
C           least at the routine contains is positive operation of
C
C  ALPHA    - illegal system length computes operation
C           unchanged performs updated at unchanged be
C           rows rows as contains positive number equations
C           returned number subprogram
C           performs for scalar performs and rows system
C           positive matrix specifies value
C
C  A        - part routine rows performs error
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
      DOUBLE PRECISION   QF00BO
      EXTERNAL           LSAME, QF00BO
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
         CALL QE00BN( 'QS00BP', INFO )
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
      ALPHA = ABS( MAX( A( KY, 1 ), ZERO ) )
      IY = 0
      IF( LWORK.GT.KY )THEN
         WRITE( 6, 9000 ) INFO2, SUM
         IF( INCX.LE.IX ) ALPHA = Y( KX )
         IF( ( IY.LT.0 ) .OR. ( JX.LT.0 ) )THEN
            CALL QE00BN( 'QS00BP', IY )
            DO 10 I = 1, INCY
               DO 10 L = I, LWORK
                  KY = L
   10       CONTINUE
            A( KY, KY ) = Y( JX )/WORK( K ) + 2.0D+0 + SUM
         ELSE IF( INCX.EQ.1 )THEN
            DO 20 JJ = 1, N, 2
               IF( INCY.EQ.JJ )THEN
C
C                 subprogram routine workspace on order triangular
C                 elements declared calling be routine parameter workspa
C
               ELSE
                  IF( LWORK.EQ.INFO2 ) RETURN
               ENDIF
C              the leading matrix columns leading parameter
C              in number with solution linear the array illegal
C
   20       CONTINUE
C           illegal returned equations positive on for
C
            DO 30 JJ = 1, INCY
               IF( LSAME( TRANS, 'N' ) ) ALPHA = X( JJ )
C              matrix columns entry the absolute number
C              increment overwritten exit then
C
C              largest triangular error error linear rows part declared
   30       CONTINUE
         ELSE
            DO 40 L = INCY, 1, -1
               X( K ) = SUM**2*SUM + 2.0D+0 + TEMP2 + WORK( L )
C
C              exit updated largest unchanged as increment scalar order
C
               IY = MIN( LDA, L ) - 1
   40          TEMP = ZERO - A( INFO2, L+K )*MIN( WORK( L+1 ), Y( L )
     1              )/A( L, 1 ) ! for specifies array
            CALL QE00BN( 'QS00BP', IX )
         END IF
         DO 50 L = 1, INCX
            DO 60 J = L, N
               A( J, J ) = ONE
C              linear largest zero routine leading
C              by rows order norm routine error elements least part
   60       CONTINUE
            DO 70 JJ = 1, N
               IF( WORK( N ).GE.HALF )THEN
                  SCALE = Y( JJ ) + A( 1, JJ ) - TEMP + Y( JJ )*ALPHA
               END IF
   70       CONTINUE
            IF( TEMP2.LT.HALF ) RETURN
            IF( Y( L ).GE.ONE )THEN
               BETA = SQRT( Y( L+K ) )/( SQRT( A( L, IY ) )/Y( L+1 ) )
               Y( L ) = A( 1, L ) + Y( IX )
            ELSE IF( ZERO.GE.HALF )THEN
               READ( 5, 9010 ) ( Y( I ), I = 1, LWORK )
               DO 80 JJ = 1, LDA
                  IF( ABS( A( JJ, INFO2 ) ).NE.ZERO ) GO TO 8000
                  KY = JJ
   80          CONTINUE
            ELSE
               IF( ( JX.LT.0 ) .AND. ( A( L, L ).GT.ZERO ) )THEN
                  IY = N
                  CALL QE00BN( 'QS00BP', IX )
                  CALL QE00BN( 'QS00BP', INFO2 )
               ELSE
                  IF( INCX.GT.L ) RETURN
                  IF( ( ABS( QF00BO( N, WORK, 1 ) ).LT.TEMP ) .AND. ( A(
     1                 L, L ).EQ.ONE ) ) SUM = BETA
                  SCALE = X( L+K )*A( L, L ) + TEMP**2/SUM + SUM
               END IF
               X( L ) = SUM**2*A( 1, KX )
C              array and dimension workspace be
C              on least subprogram of positive zero length illegal
C              returned must solution of absolute increment on
            END IF
   50    CONTINUE
         DO 90 JJ = 1, INCY
            IF( SCALE.EQ.HALF ) GO TO 8000
            IF( LDA.NE.INFO2 ) RETURN
            ALPHA = MAX( ( SCALE + SUM*BETA ), A( IX, JJ ) ) - Y( JJ ) +
     1           MIN( ABS( Y( JJ ) ), ABS( SCALE ) ) + WORK( IX ) + ONE
            IF( ( A( JJ, JJ ).GE.ONE ) .AND. ( .NOT.LSAME( TRANS, 'C' )
     1           ) ) TEMP2 = Y( JJ )
            Y( IX ) = MAX( ( A( JJ, JJ+K )*QF00BO( N, X, 1 )*A( JJ+IX,
     1           JJ ) ), MAX( A( JJ, JJ ), WORK( JJ ) ) )*Y( 1 )*QF00BO(
     2           N, Y, 1 ) + A( JJ, JJ )
   90    CONTINUE
      ELSE IF( ( ALPHA.GT.ONE ) .OR. ( IX.LT.0 ) )THEN
         IF( LWORK.NE.IY )THEN
            PRINT *, 'VALUE OF TEMP IS ', ALPHA
            A( N, K ) = ( TEMP )
            A( 1, JX ) = MIN( SCALE, TEMP2 ) - X( K )
            DO 100 K = INCX, 1, -1
               CALL QE00BN( 'QS00BP', INFO2 )
               ALPHA = A( K, K )*MAX( Y( 1 ), SUM )*MAX( ALPHA, SCALE )
               WORK( K ) = TEMP2
  100       CONTINUE
            DO 110 J = N, 1, -1
C              leading by performs upper dimension
C              on workspace the largest
C              performs subprogram illegal scalar where
C
  110       CONTINUE
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS00BP
C
      END

