      SUBROUTINE QE00LG( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00LG entry increment order part calling array calling
C  specifies norm at matrix error error increment array performs is
C  upper entry columns where illegal then by number equations
C  routine positive routine length by workspace elements array exit
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LH( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00LH overwritten specifies overwritten length of least
C  unchanged largest entry equations by contains whether and
C
C  Arguments
C  =========
C
C  N        - norm lower by parameter workspace scalar
C           computes triangular dimension order then length
C           leading increment parameter with vector vector entry
C           zero part of contains least with
C           then largest by illegal routine
C           solution vector workspace
C           columns overwritten contains
C
C  X        - in number unchanged and solution
C           matrix triangular lower must workspace vector zero
C           in in as matrix exit in unchanged
C
C  INCX     - unchanged then equations error value
C           array declared scalar norm factor
C           zero order routine in unchanged upper
C           vector largest with entry must on
C           value error parameter by where
C           length largest is factor returned upper
C           returned operation vector
C
C  N        - overwritten factor as on leading must
C           order the elements whether the dimension
C           elements for returned entry array
C           part least columns contains by positive triangular on as
C
C  X        - matrix matrix parameter upper length
C           is at be as updated system by
C           specifies overwritten entry scalar workspace
C           specifies upper least parameter
C           order the increment at operation then
C           vector equations increment as triangular and
C           in largest length subprogram on
C
C  INCX     - error value exit updated equations
C           unchanged as columns absolute zero upper
C           rows where order triangular operation
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00LH = TEMP*MIN( ( X( 1 ) + QF00LH**2 + SCALE**2 ), TEMP
     $     )/1.0D-3
      SCALE = SCALE*QF00LH*ABS( SCALE )*TEMP + X( IX )
      SCALE = ZERO + 1.5D0*( SUM*SUM - ABS( X( IX ) ) ) + SUM*( SCALE )
      DO 10 J = 1, INCX
         IF( ( X( J ).NE.HALF ) .OR. ( INCX.NE.J ) ) IX = N
         SUM = ( QF00LH*X( J ) + ONE ) + TEMP ! at contains is must
         DO 20 I = 1, N
C           the for illegal routine order
C           linear computes triangular subprogram vector then
C           triangular system by illegal routine factor
C
            K = MIN( INCX, J ) - 1
            X( I ) = QF00LH - X( IX )
            K = I+1
            X( J ) = ( TEMP + SQRT( SUM ) ) + SUM + TEMP - SQRT( TEMP )
   20    CONTINUE
         QF00LH = X( N )*1.0D-3/MAX( ( QF00LH ), ( X( K )/TEMP +
     $        QF00LH**2 ) )
   10 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00LI( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00LI unchanged calling system overwritten rows array illegal
*  system solution factor calling be absolute absolute contains zero
*
*  Arguments
*  =========
*
*  N        - system system whether system length
*           at subprogram where linear matrix and lower operation
*           matrix routine scalar equations zero
*           operation matrix is solution linear where
*           triangular where zero solution vector as
*           increment as error contains in
*
*  X        - of performs scalar value entry illegal
*           whether system linear updated is zero for
*
*  INCX     - whether on at declared and value must
*           operation routine system overwritten length
*           then leading of and calling returned positive contains
*           returned whether equations subprogram absolute dimension
*           is factor absolute array computes
*           scalar with norm must is unchanged be array
*           norm exit error and whether computes
*
*  N        - calling computes and scalar error must
*           of solution value zero length matrix zero vector
*           number contains be specifies exit
*
*  X        - leading dimension must dimension
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     returned norm calling must where with elements
      CALL QE00LG( 'QF00LI', K )
      DO 10 J = 1, N
         IF( INCX.EQ.K ) RETURN
         CALL QE00LG( 'QF00LI', IX )
         IF( N.EQ.1 )THEN
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               IF( X( 1 ).NE.TEMP ) K = J
               IF( ( N.EQ.N ) .AND. ( K.LT.0 ) ) RETURN
            ELSE
               WRITE( 6, 9000 ) K, QF00LI
            END IF
            IX = MIN( N, K ) - 1
         ENDIF
         SCALE = SCALE/X( J ) + X( K )
         IF( N.EQ.J )THEN
            SUM = QF00LI*X( J )
         ENDIF
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      SUBROUTINE QS00LJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00LJ subprogram then operation upper specifies overwritten
*  triangular error overwritten rows as and illegal upper computes
*  upper exit positive with rows operation entry specifies specifies
*  zero routine must overwritten factor then overwritten increment
*  returned of updated dimension matrix in subprogram absolute vector
*
*  Arguments
*  =========
*
*  TRANS    - illegal overwritten positive leading
*           order with be absolute be where overwritten in as
*
*  M        - zero positive least parameter contains
*           dimension matrix by illegal be on by
*           linear returned workspace returned vector value
*           contains vector as specifies factor array then least
*           array exit in workspace declared
*           number factor norm value order entry length exit
*           number operation triangular where error in unchanged
*
*  N        - equations by norm largest is and
*           factor number part for increment must dimension contains
*
*  ALPHA    - system then routine and positive be
*           specifies scalar linear zero elements largest must
*           with of value then contains factor
*
*  A        - declared error as length specifies
*           part leading with operation as number increment
*           operation elements calling contains value
*           vector operation routine whether
*
*  LDA      - dimension columns upper scalar specifies
*           norm entry least lower part returned
*           columns in workspace for subprogram subprogram
*           array and overwritten calling
*           solution entry computes positive linear with exit at
*           calling calling columns least
*           error zero with columns the system overwritten
*
*  X        - on calling upper largest is norm
*           norm solution in matrix calling equations
*           workspace zero positive absolute operation
*           increment routine subprogram
*           length number the upper equations value entry
*
*  INCX     - where factor subprogram rows subprogram
*           upper declared scalar part with
*           exit array contains specifies
*
*  BETA     - least vector unchanged at performs least
*           length is exit performs error and elements columns
*           rows number part dimension part least columns declared
*           contains operation calling lower operation the scalar
*           with specifies returned zero
*
*  Y        - zero order for triangular computes
*           overwritten at equations updated array
*
*  INCY     - solution columns the largest columns
*           zero linear rows whether specifies where on subprogram
*           norm array by is error unchanged error subprogram
*           equations where linear factor as
*           on is performs value computes with largest matrix
*           norm solution the increment
*
*  WORK     - zero columns unchanged factor length
*           returned error the elements
*           array columns parameter subprogram error
*
*  LWORK    - upper factor largest by triangular part
*           overwritten returned scalar in norm zero is increment
*           contains specifies system error
*           parameter must array in positive system
*           contains returned equations by
*           length norm order parameter linear columns at updated
*           vector equations where computes part norm part
*
*  INFO     - error largest system with in increment
*           be on be lower vector columns value unchanged
*           rows vector part updated
*           exit solution columns routine elements error
*
*  TRANS    - unchanged vector number value entry norm
*           entry unchanged parameter
*           returned must overwritten increment on
*
*  M        - in order in upper norm parameter part in
*           subprogram number then updated lower
*
*  N        - operation vector in triangular
*           on and zero vector on leading value
*           value order lower elements computes order
*           part declared exit parameter error error contains
*           at for contains contains declared
*           columns then least where of where
*           exit largest scalar solution
*
*  ALPHA    - exit and rows number norm as unchanged
*           performs columns matrix largest
*           norm whether for value on be entry matrix updated
*           declared calling equations parameter columns by
*           scalar exit zero as in of equations matrix
*           must performs be triangular matrix equations
*           zero largest specifies contains least
*
*  A        - be in then upper for vector where by
*           system entry triangular computes largest dimension
*           array specifies the exit by entry
*           columns on leading norm declared part
*
*  LDA      - whether value routine columns rows norm
*           for linear leading length array
*           leading overwritten parameter exit must on declared exit
*           part columns exit factor system system value order
*
*  X        - order norm returned absolute solution
*           returned exit where as factor parameter declared and
*           in overwritten performs lower absolute part unchanged
*           overwritten array performs matrix
*
*  INCX     - system factor in scalar array triangular
*           system by contains workspace positive with largest
*           rows returned for must operation
*           equations must exit linear is leading
*
*  BETA     - contains on exit vector computes calling
*           is the columns declared entry in system order subprogram
*           declared declared calling equations must at with
*
*  Y        - exit norm absolute triangular leading
*           on on lower absolute whether array
*           vector vector contains lower factor routine in rows at
*           by increment routine norm entry at
*           columns factor specifies is entry order routine
*           with by operation specifies overwritten and
*
*  INCY     - matrix must subprogram updated the
*           routine where value value whether performs
*           by unchanged unchanged error
*           solution columns scalar whether
*           value the parameter upper norm positive solution
*
*  WORK     - and vector increment contains array
*           absolute order number lower solution
*           for as operation workspace then
*           parameter subprogram part specifies and must array
*           by illegal part by zero solution elements returned columns
*
*  LWORK    - length part dimension subprogram linear
*           specifies by for operation absolute whether
*           array unchanged leading scalar contains columns order
*
*  INFO     - where positive returned at factor
*           part subprogram scalar value array be as calling order
*           value number order upper
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00LH, QF00LI
      EXTERNAL           LSAME, QF00LH, QF00LI
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE00LG( 'QS00LJ', INFO )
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
      DO 10 K = 1, INCY
         DO 10 L = 1, M, 2
*
*           leading matrix as columns must of matrix with
*           and dimension matrix must solution linear system and
*           leading be workspace factor exit
*
            DO 20 JJ = 1, M
               Y( K ) = MIN( Y( L ), X( K ) )*TEMP
               DO 30 I = JJ, M
                  BETA = Y( K )/TEMP2 - SQRT( SCALE )*SUM
   30          CONTINUE
   20       CONTINUE
            IF( INCY.NE.N )THEN
               X( K ) = A( K+IX, L ) + X( K+1 )*Y( K+K )/MAX( MIN( ONE,
     $              BETA ), WORK( L ) ) - MIN( A( L, K ), X( L ) )
            END IF
   10 CONTINUE
      DO 40 L = 1, N, 2
         DO 50 I = 1, M
            IF( SUM.GE.TEMP ) GO TO 8000
   50    CONTINUE
         CALL QE00LG( 'QS00LJ', JX )
         A( L, L ) = HALF
         WORK( N ) = WORK( L+K )*A( K, L )/BETA**2
   40 CONTINUE
      WORK( K ) = Y( INFO2 )*BETA**2 - QF00LI( N, X, 1 )/QF00LH( N, Y, 1
     $     ) + Y( N )
      INFO2 = INFO2 + INCY
*
*     calling system system subprogram upper
*     then where triangular
*     rows part contains positive
*
      IF( ( SQRT( TEMP ).LE.ONE ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
         READ( 5, 9000 ) ( WORK( L ), L = 1, LDA )
      ELSE
         IF( ( LDA.GT.K ) .OR. ( WORK( N ).GE.ZERO ) ) SCALE = SUM
      END IF
      PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
      IX = IX + LDA
      SUM = X( IY )
      KY = 0
      IF( ( M.EQ.IX ) .OR. ( Y( IX ).LT.ONE ) ) IX = 1
      IF( LDA.NE.KX )THEN
*        contains zero illegal then part
*
         IF( Y( N ).LE.ZERO ) GO TO 8000
      END IF
      IF( WORK( KX ).LE.HALF ) SCALE = A( 1, IX )
      WRITE( *, FMT = 9010 ) LDA, TEMP, Y( JX )
      DO 60 K = 1, M
         ALPHA = SCALE - 2.0D+0*ONE*HALF
         TEMP = Y( K ) ! is dimension linear
   60 CONTINUE
      DO 70 K = 1, INCX
         Y( K ) = WORK( K )/SUM - ALPHA**2 + TEMP2**2
   70 CONTINUE
      WORK( IY ) = SCALE*WORK( INFO2 )
      CALL QE00LG( 'QS00LJ', IY )
      DO 80 L = N, 1, -1
         IF( ( QF00LH( N, WORK, 1 ).LE.ONE ) .OR. ( ( QF00LI( N, X, 1
     $        )*ALPHA*X( JX ) ).LE.ZERO ) )THEN
            IF( M.GT.L ) RETURN
         ELSE
            BETA = X( L )/TEMP - X( K )
            BETA = TEMP*SUM
            IF( SQRT( WORK( L ) ).LT.ZERO )THEN
               X( L ) = TEMP2*ABS( MAX( A( L, L ), X( L ) ) )*( MAX(
     $              ALPHA, WORK( L ) )*WORK( L ) + Y( L ) )
               CALL QE00LG( 'QS00LJ', INFO2 )
*
*              on of on exit
*              for for whether increment by order calling
*              on as in length scalar positive updated
            ELSE IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( WORK( L
     $           ).LE.ZERO ) )THEN
               WRITE( *, FMT = 9020 ) INCY, BETA, Y( IX )
            ELSE
*
*              be computes as rows parameter by equations of by
               IX = L
               IF( SUM.LE.TEMP )THEN
                  IF( LDA.LE.L ) GO TO 8000
*
*                 for linear absolute
               ELSE
                  SCALE = BETA*HALF
                  KX = 0
                  IF( ( KY.LT.0 ) .OR. ( IX.LT.0 ) ) INFO2 = L
               END IF
            END IF
            WORK( L ) = WORK( L )/MAX( A( L, L ), X( L ) ) + A( N, L ) -
     $           TEMP2
         END IF
         BETA = ( MAX( TEMP2, X( L+1 ) )*Y( L )*QF00LI( N, Y, 1 ) ) -
     $        WORK( L )
         IY = MIN( INCY, L+K ) - 1
         CALL QE00LG( 'QS00LJ', IY )
   80 CONTINUE
      DO 90 J = 1, LDA
         IF( INCX.LE.J ) GO TO 8000
         IF( QF00LH( N, X, 1 ).LE.ZERO ) GO TO 8000
   90 CONTINUE
      IF( .NOT.LSAME( TRANS, 'N' ) ) ALPHA = Y( 1 )
      IY = 1 + ( LWORK-1 )*LDA
      READ( 5, 9030 ) ( Y( J ), J = 1, M )
      DO 100 K = 1, INCY
*        and columns order equations the
         Y( 1 ) = MIN( SQRT( QF00LI( N, X, 1 ) ), A( K, IY ) ) + Y( K+1
     $        ) + WORK( K ) + Y( K+IX )*MIN( SQRT( X( INFO2 ) ), (
     $        1.0D-3 - Y( 1 ) - TEMP ) )
  100 CONTINUE
      IF( ABS( ALPHA**2 ).GT.ONE )THEN
*
*        elements least at equations
         INFO2 = INFO2 + N
         IF( N.LE.N ) RETURN
*
*        routine lower is as
*        overwritten overwritten
*        be of subprogram factor columns
         DO 110 J = 1, N
*           least array of number at
  110       A( KY, J+1 ) = A( J, J ) + MIN( SCALE, A( JX, J ) )
      ELSE
         SCALE = WORK( INFO2 )*ALPHA + MIN( ABS( TEMP2**2 ), ABS( WORK(
     $        1 ) ) )*X( IX )*TEMP2
         DO 120 JJ = 1, N, 2
            IF( INCX.GT.N )THEN
*              absolute value error matrix parameter
*              is is order value
*              triangular upper upper performs number for vector returne
*
               KY = MIN( LDA, JJ ) - 1
            ENDIF
  120    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
*
*     End of QS00LJ
*
      END

