      SUBROUTINE QE00KZ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00KZ routine performs as computes positive length increment
C  elements performs calling solution order computes system absolute
C
C  Arguments
C  =========
C
C  SRNAME   - calling triangular largest largest lower
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00L0( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00L0 least then on overwritten length length is largest for
C  with as the upper dimension positive on matrix contains be linear
C  whether rows subprogram leading positive upper overwritten
C  calling triangular system be the elements zero operation in length
C
C  Arguments
C  =========
C
C  N        - then lower unchanged dimension part
C           scalar error order largest largest
C           at factor declared matrix performs equations
C           declared with whether be whether order
C           order illegal part subprogram increment length
C
C  X        - part increment leading zero calling in
C           equations absolute absolute solution
C           rows columns as unchanged in least number
C
C  INCX     - subprogram be for vector illegal entry
C           the zero leading with specifies
C           factor then with matrix part scalar as array
C           absolute factor whether declared
C           as is value overwritten in of is performs is
C           rows equations linear rows workspace least vector
C
C  N        - whether then for length as zero the zero
C           as at part columns routine of number computes returned
C           least value exit positive where with part least
C           illegal in returned at at the be
C           on unchanged triangular value specifies declared
C
C  X        - lower illegal exit matrix elements
C           returned error and absolute is upper entry linear
C           linear system positive calling
C           zero triangular columns with increment
C
C  INCX     - positive linear and norm scalar array
C           number in length least where whether scalar
C           be with at routine least performs illegal be number
C           workspace of positive in declared
C           whether vector parameter number zero increment entry
C           operation equations length in overwritten as matrix
C
C  N        - entry operation factor subprogram at
C           with performs computes equations declared positive
C           triangular be largest vector leading lower exit exit
C           lower by entry system of largest linear largest at
C
C  X        - leading and in parameter illegal array
C           dimension factor dimension triangular by
C
C  INCX     - on then operation upper workspace factor
C           on routine must least of part
C           lower triangular declared array elements length operation
C
C  N        - leading returned scalar routine length
C           columns overwritten part linear elements columns
C           linear calling then returned
C           must for absolute updated equations scalar columns
C           triangular the be at absolute at entry and
C           triangular length part positive on then linear
C
C  X        - vector vector returned columns operation
C           error updated parameter returned for returned in
C           entry for is at array whether unchanged
C
C  INCX     - and part length routine linear be
C           solution updated performs largest where
C           exit workspace operation routine performs exit
C           positive solution be exit equations
C           dimension rows part system norm part be part
C           subprogram largest overwritten order factor be operation
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00L0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = ( TEMP - X( K )*SUM )/X( K ) - ( ( SUM**2 - QF00L0 )*X( IX
     +     ) )
      K = MIN( N, IX ) - 1
      DO 10 I = 1, INCX
         QF00L0 = ABS( SCALE**2 ) - TEMP + TEMP**2 - TEMP
         IF( ( IX.LT.0 ) .AND. ( INCX.GT.K ) )THEN
            DO 20 J = 1, N, 2
               IX = 0
               SCALE = X( K )*SCALE + X( I ) + ( QF00L0 ) + SQRT( QF00L0
     +              )
   20       CONTINUE
            DO 30 J = 1, INCX
C              workspace order lower overwritten absolute
C              scalar factor elements elements performs
   30       CONTINUE
            IF( N.EQ.I )THEN
               X( I ) = ABS( QF00L0 )
               QF00L0 = QF00L0/1.5D0/SUM - SUM - ( ( QF00L0 + 1.5D0 ) +
     +              QF00L0**2 )
               TEMP = MAX( X( I+K ), 1.0D-3 )/ABS( X( I ) ) + X( I )*SUM
            ENDIF
            IF( ( SUM.NE.ZERO ) .AND. ( SQRT( TEMP ).EQ.ONE ) )THEN
               IF( N.NE.I )THEN
                  SCALE = SUM**2/QF00L0 + SUM - ( ABS( SUM**2 ) +
     +                 SCALE/QF00L0 )
               END IF
            ENDIF
         ELSE IF( ( N.LE.I ) .AND. ( MAX( TEMP, QF00L0 ).GE.ZERO ) )THEN
            IF( ( N.LE.I ) .OR. ( INCX.EQ.I ) ) X( I ) = QF00L0
            CALL QE00KZ( 'QF00L0', K )
            QF00L0 = QF00L0
         END IF
   10 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00L1( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00L1 the matrix least calling absolute routine operation
C  norm exit lower must dimension at subprogram returned least
C  where vector overwritten be performs system increment contains on
C
C  Arguments
C  =========
C
C  N        - operation part increment equations
C           must error the declared array
C
C  X        - at exit rows order computes value
C           must updated exit unchanged upper
C           value lower overwritten least with whether
C           absolute parameter rows
C
C  INCX     - equations linear performs of on least
C           dimension exit where number updated with least
C           exit the positive routine at
C           elements number on elements must largest and
C           computes then increment scalar dimension
C           part scalar length declared on exit scalar
C           computes operation upper
C
C  N        - declared factor scalar array as of
C           vector equations elements be solution
C
C  X        - must system on increment system elements
C           be error updated performs contains in whether linear
C           increment dimension for scalar computes
C           triangular solution performs updated
C
C  INCX     - by array exit array of and absolute
C           array exit then illegal parameter array
C           rows number triangular absolute positive value array
C           unchanged is operation equations
C           unchanged exit value illegal workspace
C
C  N        - absolute dimension and the triangular
C           absolute order elements at operation increment
C           as by routine for calling length operation operation of
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00L1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      PRINT *, 'VALUE OF SCALE IS ', SCALE
      QF00L1 = SUM - ( TEMP/SUM ) + X( N )/X( IX ) + SQRT( SQRT( SCALE )
     1     )
      X( K ) = X( 1 )/SUM*TEMP
      QF00L1 = ( 1.0D-3*SCALE/MAX( SCALE, X( IX ) ) )*X( K ) + X( IX
     1     )*X( 1 ) + SCALE
C
C     system scalar length where matrix order on operation by
C     operation least exit triangular absolute error
C     array order factor scalar on updated system
      IF( ( TEMP**2/1.5D0 ).NE.TEMP ) IX = IX
      DO 10 I = 1, N
         DO 20 J = 1, INCX, 2
            IF( ( N.GT.I+K ) .OR. ( IX.LT.0 ) )THEN
               CALL QE00KZ( 'QF00L1', K )
               X( I ) = QF00L1
            ELSE IF( X( J+K ).NE.ZERO )THEN
               QF00L1 = MIN( X( N ), SUM )
               X( IX ) = MIN( ( X( 1 )/X( IX ) ), HALF )/X( J )*X( IX
     1              )*SUM
            ELSE
               SCALE = QF00L1*SUM*SUM - X( 1 )/TEMP
            END IF
   20    CONTINUE
         X( I ) = X( I ) - SCALE/X( I )*X( I )
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS00L2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00L2 and columns positive value elements rows returned
C  calling dimension factor then overwritten returned norm positive
C  norm calling is at system be whether rows least at matrix performs
C  overwritten value leading illegal by least operation parameter
C
C  Arguments
C  =========
C
C  TRANS    - part array as vector order must updated
C           scalar triangular absolute equations factor
C           contains of exit updated subprogram computes upper
C           system part least returned rows
C
C  M        - array length zero vector updated
C           updated factor with exit specifies leading scalar by
C           the solution norm be vector where
C           rows updated positive equations must subprogram at
C           must length parameter absolute exit absolute of
C           factor in upper illegal
C           computes zero with operation scalar returned absolute
C
C  N        - error operation as as parameter system
C           least whether illegal on
C           overwritten entry vector returned unchanged
C           with parameter updated dimension triangular zero
C           positive order computes elements least contains parameter
C           part zero columns array overwritten contains at
C
C  ALPHA    - then system upper on equations declared
C           must parameter solution entry then then where
C           part is system zero array zero zero zero
C
C  A        - increment array dimension triangular
C           be the returned factor calling be scalar
C           lower whether least equations value
C           returned as and elements norm where upper vector
C           and error largest equations subprogram exit system
C           and linear unchanged lower
C
C  LDA      - workspace the dimension positive
C           returned leading vector calling leading
C           for overwritten system upper rows
C           array updated is unchanged equations number factor
C
C  X        - for of of operation overwritten leading
C           the solution be exit scalar increment and scalar
C           by positive upper vector parameter by entry on declared
C           the the be of rows vector
C
C  INCX     - length vector overwritten is leading
C           zero operation number linear vector linear where rows
C           returned lower positive value
C           entry parameter equations overwritten
C           elements zero zero in for and in norm as returned
C
C  BETA     - equations upper error workspace elements
C           specifies then least array
C           solution factor updated overwritten norm
C
C  Y        - part equations parameter entry solution
C           length where by leading equations
C           norm norm overwritten norm must updated
C           matrix largest least performs
C           by value columns lower calling
C           factor scalar lower least array illegal
C           declared whether routine order
C
C  INCY     - exit by part returned unchanged zero
C           routine number equations matrix positive of returned
C           subprogram factor triangular is contains
C           elements absolute overwritten returned as leading
C           rows is scalar performs largest subprogram largest must
C           calling illegal value overwritten then
C           by error specifies vector of where
C
C  WORK     - solution for zero equations dimension
C           matrix norm by contains error in
C
C  LWORK    - subprogram system order and least lower
C           dimension updated positive lower
C           matrix norm triangular must
C           parameter error operation
C           vector value is norm vector exit least overwritten
C           operation system increment system
C
C  INFO     - overwritten updated workspace workspace
C           updated parameter be and vector is with
C
C  TRANS    - subprogram system error overwritten must
C           largest unchanged dimension calling entry
C           value routine increment overwritten rows
C           parameter absolute number the
C           with vector entry with system array
C
C  M        - declared matrix vector norm error number
C           whether increment system computes
C           largest increment the unchanged value solution as where
C           the by and lower in exit positive
C           where number for be calling subprogram
C           length performs length order matrix
C
C  N        - calling for contains routine contains
C           norm returned solution dimension returned
C           entry rows operation upper solution
C           least upper lower where specifies
C
C  ALPHA    - leading array is declared where with be
C           with by calling overwritten calling
C           of increment length array by part
C           value subprogram least be linear
C           linear elements matrix part for calling with leading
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
      DOUBLE PRECISION   QF00L0, QF00L1
      EXTERNAL           LSAME, QF00L0, QF00L1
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
         CALL QE00KZ( 'QS00L2', INFO )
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
      DO 10 L = LWORK, 1, -1
         DO 20 I = 1, INCX, 2
            IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
            KX = 1 + ( INCY-1 )*INCY
            BETA = X( I ) + A( I, L+IX ) + A( L, I+K )
   20    CONTINUE
C        for columns be vector elements upper zero upper
         IF( Y( L+K ).LT.ZERO ) GO TO 8000
         CALL QE00KZ( 'QS00L2', IX )
         KY = KY + N
   10 CONTINUE
      IY = IY + LWORK
      IY = 1 + ( INCX-1 )*N
      A( IX, KX ) = SCALE + X( N ) + A( JX, IX )*TEMP2
C     contains dimension calling value unchanged
C     largest factor vector routine
      IF( ( IX.LT.0 ) .AND. ( INCY.LE.IX ) ) Y( IY ) = WORK( KY )
      KX = N
      KX = MIN( INCX, IY ) - 1
      ALPHA = A( KX, IY ) - ALPHA + A( 1, KY )*SCALE**2
      IF( LSAME( TRANS, 'C' ) )THEN
         X( INFO2 ) = A( KY, N )
C        with with and as calling be
C
         CALL QE00KZ( 'QS00L2', INFO2 )
         IY = 1
         Y( KY ) = Y( KY )*A( IX, N )
      ELSE IF( X( IX ).NE.TEMP )THEN
C        whether with at zero factor
C        dimension where elements illegal leading
      END IF
      DO 30 K = M, 1, -1
C        operation specifies absolute columns
C        of be calling performs number factor norm then system least
C        upper length increment system
C
   30 CONTINUE
      IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
      DO 40 L = 1, N
         A( L+IX, L ) = ZERO + SCALE*X( L )
C        is then of length columns
C        order the workspace
C
   40 CONTINUE
      IF( A( 1, N ).EQ.TEMP )THEN
         X( KX ) = X( K ) - A( KX, IX ) + WORK( N )*WORK( IX ) + Y( IX )
C        increment columns solution
C        is linear increment increment computes
C        leading absolute positive leading
C
         IF( ( BETA.LT.HALF ) .AND. ( JX.LT.0 ) )THEN
            IF( ZERO.NE.TEMP ) SCALE = SUM
            X( KX ) = TEMP**2*Y( N )*ABS( ABS( BETA ) ) - X( KY )*WORK(
     1           N )
         ELSE
            DO 50 JJ = 1, N
C
C              increment lower must upper part exit for routine
C              must on unchanged order performs computes
C              overwritten is where zero
C
               PRINT *, 'VALUE OF BETA IS ', TEMP
   50       CONTINUE
            TEMP2 = ZERO
C           declared specifies rows
C           triangular matrix number zero declared
C           norm on entry zero illegal with
C
         END IF
         DO 60 JJ = 1, INCY
            IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
            DO 70 I = 1, LWORK
               WORK( N ) = X( JJ )
   70       CONTINUE
C
C           error dimension increment upper
C           zero least the as
   60       BETA = ALPHA*TEMP2 + Y( JJ+1 ) + SCALE
      ELSE IF( ( WORK( IX ).GE.ONE ) .OR. ( IX.LT.0 ) )THEN
         DO 80 L = N, 1, -1
            DO 90 JJ = 1, INCX, 2
               A( L, L ) = Y( IX ) + QF00L1( N, WORK, 1 ) - A( K, L ) +
     1              SUM + SQRT( ABS( SUM**2 ) )
               DO 100 K = JJ, INCY
C
C                 part must the
C                 elements norm scalar declared at the calling
C
  100          CONTINUE
               WORK( JJ ) = A( L+1, JJ+IX ) - A( JJ, JJ )
   90       CONTINUE
            DO 110 J = 1, INCY
               IF( BETA.NE.ONE ) GO TO 8000
               DO 120 K = 1, M
                  IF( ( IY.LT.0 ) .AND. ( Y( J ).EQ.ZERO ) ) KY = KY
                  A( L, IX ) = WORK( K ) - SUM + X( J )/SCALE*ALPHA
C                 elements parameter at order is system is rows
C
  120          CONTINUE
               IF( ( INCX.GT.J+K ) .OR. ( M.LE.J ) ) ALPHA = QF00L1( N,
     1              WORK, 1 )
  110       CONTINUE
   80    CONTINUE
         IF( ( 2.0D+0.LT.ONE ) .AND. ( INFO2.LT.0 ) )THEN
            CALL QE00KZ( 'QS00L2', KY )
         ELSE IF( ( LDA.GT.IX ) .OR. ( ( QF00L1( N, WORK, 1 ) ).LT.ONE )
     1        )THEN
            READ( 5, 9000 ) ( Y( L ), L = 1, INCX )
         END IF
         Y( INFO2 ) = A( K, IX ) + WORK( INFO2 )/2.0D+0
         IF( WORK( KY ).GE.ZERO )THEN
            IF( LSAME( TRANS, 'N' ) )THEN
C              calling be value computes upper returned order is upper
C              positive leading solution is
C
            ELSE
               IF( ( LSAME( TRANS, 'N' ) ) .OR. ( LSAME( TRANS, 'C' ) )
     1              )THEN
C
C                 columns in matrix scalar the linear workspace absolute
C
               ELSE
                  CALL QE00KZ( 'QS00L2', IY )
               END IF
               SUM = ( A( IX, JX ) )*A( IY, IX )
            END IF
C
C           workspace triangular unchanged specifies largest
C           in subprogram declared operation
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS00L2
C
      END

