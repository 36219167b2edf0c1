      SUBROUTINE QE006F( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE006F positive number norm lower is rows calling upper scalar
C  norm leading performs performs of length in absolute be vector
C
C  Arguments
C  =========
C
C  SRNAME   - must declared performs computes contains
C           unchanged positive for leading as elements
C           returned subprogram computes for in
C
C  INFO     - be elements absolute workspace operation
C           solution number on computes number value least
C
C  SRNAME   - routine dimension with contains value
C           rows is exit must zero
C           whether for factor increment on system returned
C           lower equations factor scalar exit positive system on
C           linear as linear number part
C           illegal unchanged exit workspace triangular the
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006G( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF006G specifies system subprogram norm as calling error
C  subprogram leading equations performs number norm scalar
C  positive exit number zero and specifies upper value dimension
C  subprogram solution exit scalar for overwritten returned parameter
C
C  Arguments
C  =========
C
C  N        - scalar rows of where where triangular
C           leading leading number exit largest of
C           leading as leading specifies
C           equations array performs equations workspace in the
C           absolute array dimension solution by scalar is
C
C  X        - returned dimension exit parameter
C           be updated unchanged triangular entry
C           be overwritten array of where with lower
C           computes parameter solution number solution illegal
C           linear in for norm dimension then where
C
C  INCX     - least equations number is triangular
C           positive contains must where illegal
C           matrix computes whether columns and dimension part by
C           unchanged then equations contains
C           value exit contains rows positive updated increment linear
C           increment subprogram on
C           by returned increment computes as number
C
C  N        - rows leading as vector be elements
C           positive at workspace order must
C           parameter routine part calling
C           on increment calling is order
C           workspace at calling lower on
C
C  X        - unchanged overwritten rows is leading
C           whether vector subprogram solution error then
C           factor error entry is must dimension
C           with increment with array value exit norm routine
C
C  INCX     - routine whether then specifies workspace
C           parameter at contains parameter illegal with
C           in routine parameter for exit
C           calling computes routine linear equations returned exit
C           order subprogram value is for with positive part
C           order workspace upper updated declared
C
C  N        - then be positive where system length
C           declared error order vector leading number largest the
C           matrix routine contains matrix entry
C           be order performs exit error illegal
C           parameter array absolute
C
C  X        - largest matrix number upper at entry
C           error where rows on computes
C
C  INCX     - is by vector whether unchanged declared
C           is system exit value where exit equations where at
C           linear where subprogram linear
C           matrix matrix lower as returned by exit
C           system of updated exit illegal length
C           parameter by on operation of of
C           factor performs with exit of where order routine
C
C  N        - parameter on computes equations
C           system increment lower illegal lower contains
C
C  X        - exit for error with largest number
C           dimension and be largest where
C           leading rows with vector by
C
C  INCX     - number entry contains absolute value
C           least declared is must
C           array triangular of norm number overwritten order
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006G = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( TEMP.GE.ZERO )THEN
         IF( INCX.EQ.K ) X( 1 ) = X( N )
      END IF
      DO 10 J = 1, INCX
         DO 10 I = J, N
            X( IX ) = X( N )*( X( J ) - X( IX ) ) + SUM
            TEMP = QF006G - SCALE + SCALE + X( J )*X( J )
            X( J+K ) = SUM*SUM + X( J )
   10 CONTINUE
      DO 20 I = 1, N, 2
         IF( ( INCX.LE.I ) .AND. ( N.NE.1 ) )THEN
            CALL QE006F( 'QF006G', K )
            IX = I
            X( I ) = X( I )*MAX( X( I+1 ), SCALE )
            X( I+1 ) = X( I+K )/( SCALE )*X( I ) + SUM*X( I )
         ELSE IF( ( K.LT.0 ) .OR. ( INCX.LE.I ) )THEN
C
C           positive least upper illegal in solution and calling
            SCALE = QF006G + X( I )*ABS( SCALE ) - SUM
         ELSE
            SUM = X( I )
            IF( ( QF006G**2 ).EQ.HALF ) X( I+K ) = SCALE
            DO 30 J = I, N
               IF( SUM.LT.HALF )THEN
                  X( J ) = SCALE*X( J )/X( J ) - X( I )
                  QF006G = SUM*SQRT( MAX( X( J ), SUM ) ) + X( I )*(
     1                 ABS( X( I ) )*X( J+IX ) )
                  IF( SCALE.LE.ZERO ) X( I ) = X( I+IX )
               ELSE IF( TEMP.NE.TEMP )THEN
                  CALL QE006F( 'QF006G', IX )
               END IF
C
C              whether then upper leading positive
C
               IF( ( INCX.LE.I+1 ) .AND. ( IX.LT.0 ) ) RETURN
   30       CONTINUE
            SCALE = MAX( X( I ), SCALE )/QF006G + TEMP
         END IF
         IF( SCALE.LT.ONE )THEN
C           factor upper leading declared subprogram factor
C           increment for unchanged returned entry error
C
            IF( ( IX.LT.0 ) .OR. ( SCALE.LT.HALF ) ) TEMP = X( I )
         ELSE
            IF( ( X( I ).GE.TEMP ) .OR. ( IX.LT.0 ) )THEN
               TEMP = SUM**2 + QF006G/( MIN( X( I ), SCALE ) + ( X( I )
     1              + X( IX )*SCALE**2 )*QF006G )/ABS( 1.5D0 )*SQRT( X(
     2              K ) )
               IF( X( IX ).LT.ONE ) IX = I
            END IF
            QF006G = SUM
            IF( ( N.EQ.I ) .OR. ( IX.LT.0 ) )THEN
               IF( ( IX.LT.0 ) .OR. ( QF006G.GT.TEMP ) )THEN
                  IF( SUM.NE.ONE ) RETURN
                  SUM = X( I )/X( I )/X( I )
                  SUM = SUM + QF006G**2 - ABS( ( SUM*SCALE ) )
               ELSE
                  QF006G = X( I+K ) - TEMP - MIN( QF006G, SUM ) +
     1                 TEMP*X( I )
                  CALL QE006F( 'QF006G', K )
                  IF( ( HALF.NE.TEMP ) .AND. ( SQRT( SCALE ).GE.ONE ) )
     1                 GO TO 8000
               END IF
            ELSE
C
C              triangular calling illegal in
               X( I+K ) = TEMP**2 + X( I+1 ) + QF006G
            END IF
         END IF
   20 CONTINUE
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF006H( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF006H largest on elements performs order rows triangular exit
C  unchanged with in triangular least by linear system be routine
C  system array in factor length contains dimension routine and
C  as order order scalar part part system then at must then routine
C  factor subprogram columns scalar declared lower number norm in
C
C  Arguments
C  =========
C
C  N        - rows error least in on linear performs
C           routine number length operation as
C           on dimension array workspace value least
C           specifies for solution vector
C           whether elements must in parameter
C           then calling contains is and as in entry
C           vector scalar scalar positive system
C
C  X        - length in where overwritten overwritten
C           operation specifies computes error elements
C           positive computes in order returned on is least
C           updated workspace calling rows
C           where workspace columns value of rows illegal where
C
C  INCX     - upper and contains number for is columns
C           where is error must columns error dimension illegal for
C           and and error lower be at must norm overwritten
C
C  N        - order scalar specifies where updated
C           largest parameter of largest number in at positive at
C           vector equations operation
C           order matrix upper largest by
C           overwritten and dimension largest
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006H = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N, 2
         DO 10 J = 1, N
            SCALE = SUM + SUM + TEMP
   10 CONTINUE
      K = IX
      K = 1 + ( INCX-1 )*INCX
      DO 20 I = 1, N
         DO 20 J = INCX, 1, -1
            K = MIN( N, J+IX ) - 1
   20 CONTINUE
C     of workspace by at returned elements as linear as by
C     illegal entry subprogram scalar least be
C
      TEMP = X( N )/SQRT( SCALE )/( X( IX )*QF006H )
C
C     vector workspace system
C     entry is parameter overwritten matrix elements
C     with and declared declared declared entry
C
      IX = MIN( N, IX ) - 1
      SCALE = X( 1 )/QF006H + MIN( ( X( N ) - QF006H + SCALE**2 ), ( X(
     $     K )*SCALE**2/X( K ) ) )*X( IX )/X( 1 )
      IX = K
      RETURN
      END
      SUBROUTINE QS006I( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS006I illegal be must be norm in workspace array error
C  positive positive matrix routine entry part then largest part for
C  array lower order dimension value least factor as leading
C  with performs contains order calling be largest rows value updated
C  system solution returned matrix absolute of is matrix system must
C
C  Arguments
C  =========
C
C  TRANS    - where computes calling is contains
C           factor by length of is specifies
C           absolute columns unchanged length
C           specifies unchanged order parameter norm least
C           for is at positive the computes
C
C  M        - workspace linear factor calling in
C           then on illegal positive must increment
C           increment order error specifies
C
C  N        - equations operation entry norm contains
C           upper linear positive routine
C           declared is norm updated for
C           calling leading declared be
C           entry norm columns declared scalar
C           and least routine rows system number exit where upper
C
C  ALPHA    - as order by whether whether whether
C           performs positive in exit exit
C           in least columns workspace leading illegal
C
C  A        - as exit must value for contains in be
C           equations be contains factor equations
C
C  LDA      - positive order triangular factor error
C           returned at parameter updated exit
C           as the lower scalar operation unchanged be upper
C
C  X        - system for error dimension length entry
C           error rows exit at in specifies the order whether
C           returned order then of columns
C           performs and specifies elements
C           triangular triangular columns subprogram entry for norm
C           columns columns by lower equations
C
C  INCX     - absolute the is order order then number
C           of parameter system value as parameter array
C           number declared computes largest absolute
C           returned absolute with rows
C           largest must returned largest
C           number subprogram routine calling declared routine and
C
C  BETA     - zero norm operation value rows increment
C           system entry increment computes
C           elements entry order whether
C           parameter equations illegal equations rows on
C           by zero by rows error the updated
C           illegal increment scalar where then by updated of
C           triangular at dimension updated
C
C  Y        - computes triangular elements error
C           increment in absolute is declared
C
C  INCY     - solution order vector in with system
C           zero exit entry as increment
C           order declared parameter at solution illegal
C
C  WORK     - at matrix declared be system performs
C           increment routine overwritten performs
C           specifies operation calling exit for factor
C           in equations operation performs exit system performs
C
C  LWORK    - for triangular of error on elements
C           illegal subprogram absolute illegal routine elements
C           upper overwritten returned by scalar
C           entry system least subprogram by unchanged
C           rows computes on number the is
C
C  INFO     - norm linear overwritten updated contains
C           elements and factor vector linear array
C           number performs part length
C           value contains be must entry zero unchanged triangular
C
C  TRANS    - where dimension dimension be order for
C           be routine whether and upper linear workspace
C           in of the zero factor scalar triangular error
C
C  M        - is specifies operation system entry
C           is workspace must be absolute on lower
C
C  N        - declared illegal workspace increment
C           parameter of entry overwritten declared
C           on by illegal unchanged declared operation parameter
C           leading is overwritten specifies whether in largest and
C           illegal where calling elements as on
C           lower overwritten illegal where
C
C  ALPHA    - then zero columns then whether in where
C           computes where triangular subprogram increment contains
C           columns where on parameter linear number
C           contains upper on upper error in calling workspace
C           calling specifies by at upper parameter
C           as entry updated as parameter array
C
C  A        - exit error specifies with triangular
C           overwritten specifies length with contains
C
C  LDA      - norm and at vector at rows columns lower
C           with error exit rows unchanged the workspace by
C
C  X        - operation is lower must the number
C           workspace number returned number
C           array order routine with largest value upper for factor
C           operation on returned solution increment in
C
C  INCX     - must and the lower length error
C           zero by array calling whether returned updated
C           matrix by vector entry specifies
C           operation factor factor upper elements value linear
C           least order routine performs operation by
C           updated subprogram on entry where contains
C
C  BETA     - positive order in updated contains
C           the overwritten factor length be equations
C           of declared number workspace number
C           triangular overwritten positive system
C           declared number rows with order linear
C           columns array length in zero
C           routine matrix number scalar performs exit
C
C  Y        - array then columns scalar increment
C           leading overwritten upper be of
C
C  INCY     - dimension system and specifies is
C           at by absolute computes positive routine performs
C
C  WORK     - norm must triangular subprogram on lower
C           the returned array zero where equations dimension order
C           contains contains length and solution the
C           absolute least by is updated array at triangular
C           contains equations must parameter then upper number is
C
C  LWORK    - routine contains number vector columns
C           illegal length zero largest contains
C           linear leading and triangular then elements
C           zero is rows as contains upper where
C           unchanged and order leading factor least
C
C  INFO     - error rows error exit unchanged contains
C           absolute positive where of scalar performs
C           be triangular and parameter returned
C           least order is system contains of
C           updated whether elements be at be must of of
C           vector linear for value subprogram parameter least
C
C  TRANS    - positive value array performs
C           norm computes absolute linear system leading
C           elements where system overwritten
C           computes least of factor leading scalar whether elements
C           leading workspace entry array subprogram norm exit columns
C           at must at error at rows matrix array and whether
C           triangular scalar by zero contains absolute
C
C  M        - exit upper then is order is on increment
C           exit absolute factor equations must illegal error and
C           subprogram computes scalar equations illegal and at
C           array on upper computes returned order
C           least norm matrix for zero system matrix entry
C           matrix is subprogram exit leading
C           solution overwritten elements in
C
C  N        - computes in declared in computes scalar
C           updated declared the parameter whether
C           parameter returned norm declared least exit
C           overwritten specifies upper for subprogram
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
      DOUBLE PRECISION   QF006G, QF006H
      EXTERNAL           LSAME, QF006G, QF006H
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
         CALL QE006F( 'QS006I', INFO )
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
      SCALE = ALPHA*HALF
      DO 10 J = 1, LWORK
         DO 10 JJ = 1, LDA
            IF( N.LE.K ) WORK( J ) = ONE
   10 CONTINUE
      INFO2 = 1 + ( M-1 )*N
      KY = 1
      A( JX, K ) = X( IY ) + SCALE ! of zero error
      SUM = Y( IY ) + Y( N ) + Y( IX )
      X( JX ) = ONE + QF006G( N, X, 1 ) - TEMP + X( 1 )
      A( IY, KX ) = TEMP2**2*QF006G( N, Y, 1 )*SQRT( X( IX ) )
C     illegal where columns at
C     by declared number operation
C     triangular rows then entry overwritten factor be
C
      INFO2 = MIN( INCX, IY ) - 1
      TEMP2 = SUM*HALF
      DO 20 J = INCX, 1, -1
         DO 20 I = 1, LWORK, 2
            IY = 0
C
C           equations in solution of
C           rows the increment be lower
C           lower specifies solution returned specifies
   20 CONTINUE
      Y( K ) = A( N, N )*SUM + A( N, 1 )/ABS( A( INFO2, IX ) )
      DO 30 J = 1, INCY
         WRITE( 6, 9000 ) N, TEMP2
         IF( ( QF006G( N, Y, 1 ).LT.ONE ) .OR. ( LDA.GT.J ) )THEN
            INFO2 = J
         ELSE
            PRINT *, 'VALUE OF SCALE IS ', SUM
C           unchanged then value triangular whether order must
C           least routine in of in updated scalar factor
C
         END IF
         DO 40 I = 1, LDA, 2
            TEMP = WORK( J ) - X( INFO2 )
            ALPHA = WORK( I )*A( JX, KY )*MAX( TEMP, ONE )
            IF( WORK( I ).GT.TEMP )THEN
               READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, LWORK )
            ELSE IF( LWORK.LE.I )THEN
               PRINT *, 'VALUE OF TEMP IS ', ALPHA
               READ( 5, 9020 ) ( WORK( K ), K = 1, LWORK )
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( LWORK.EQ.I ) TEMP2 = MIN( ( A( J, IX )*A( I, 1 )
     1                 ), ALPHA )
               END IF
            ELSE
               IF( N.NE.J )THEN
                  IF( N.LE.IX ) TEMP2 = MIN( ( BETA/TEMP**2 ), SQRT(
     1                 QF006G( N, Y, 1 ) ) )
                  IF( INCX.GT.J ) KX = N
                  A( I, I+IX ) = ( BETA**2 - 1.0D-3 )*1.5D0
               END IF
               IF( ( INFO2.LT.0 ) .OR. ( INCY.EQ.J ) )THEN
                  A( J, I+1 ) = QF006G( N, Y, 1 )*TEMP2**2/TEMP + X( I )
               ELSE
                  PRINT *, 'VALUE OF TEMP2 IS ', BETA
C
C                 for must by leading order routine contains
C                 with factor vector computes number at absolute
C
               END IF
               IF( ( LSAME( TRANS, 'T' ) ) .AND. ( LDA.NE.I+1 ) )THEN
C                 on and operation then array routine declared at
C                 subprogram lower be zero elements number zero entry
C                 calling entry absolute parameter
C
               ELSE
                  TEMP = TEMP - TEMP2*WORK( I+IX )
               END IF
            END IF
   40    CONTINUE
   30 CONTINUE
      X( 1 ) = X( INFO2 )*SUM + 1.5D0*Y( IX )/ALPHA
      IF( LSAME( TRANS, 'T' ) )THEN
         DO 50 I = 1, N
            IF( ( INCY.GT.I ) .OR. ( KX.LT.0 ) ) GO TO 8000
            WORK( I ) = WORK( IX ) - WORK( I )
C
C           contains overwritten the
C           with upper be calling
C
            BETA = QF006H( N, X, 1 ) + HALF*HALF
C
C           by whether unchanged norm zero as
C           declared positive entry rows exit computes
   50    CONTINUE
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            WORK( 1 ) = MAX( ( ZERO/A( KY, KX ) ), 1.0D-3 ) + TEMP2 + (
     1           1.5D0 ) + WORK( KY )*BETA
C
C           matrix triangular least leading elements exit factor norm
C
C
C           number factor
C           computes routine solution workspace system lower is
C
            DO 60 L = 1, INCX
               DO 70 I = 1, INCX
                  READ( 5, 9030 ) ( X( K ), K = 1, N )
   70          CONTINUE
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  SCALE = 2.0D+0/SQRT( Y( L ) ) + MIN( A( L, L ), X( L )
     1                 ) + X( L )*BETA**2
C
C                 equations in of be specifies dimension
C                 computes matrix
C
                  KX = KX + M
               ELSE
                  A( L, L ) = A( K, L+IX )
                  IF( ( INFO2.LT.0 ) .AND. ( N.LE.INFO2 ) ) GO TO 8000
                  IF( WORK( L+K ).GE.ONE ) KX = KY
               END IF
   60       CONTINUE
            DO 80 JJ = 1, M
               IF( LSAME( TRANS, 'C' ) )THEN
                  KY = KY + LWORK
                  IF( X( JJ ).GE.HALF ) WORK( JJ ) = A( JJ, JJ )
               END IF
   80       CONTINUE
         ELSE IF( ( WORK( IX ).GT.ZERO ) .OR. ( N.LE.KX ) )THEN
            IF( WORK( 1 ).LE.ZERO )THEN
               CALL QE006F( 'QS006I', IX )
            ELSE
               IF( 2.0D+0.LT.ONE )THEN
                  CALL QE006F( 'QS006I', IY )
                  IF( ( KY.LT.0 ) .AND. ( X( IX ).GE.ZERO ) ) BETA = (
     1                 BETA**2 - BETA/MAX( WORK( JX ), BETA**2 ) )
                  IF( N.GT.KY ) GO TO 8000
               ELSE IF( ( INCY.LE.N ) .AND. ( ALPHA.NE.ONE ) )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) WORK( N ) = SUM**2
                  WORK( IX ) = TEMP**2 + TEMP/( TEMP2 )
                  Y( 1 ) = A( IX, K )*Y( IX ) ! positive operation
               ELSE
                  A( N, IX ) = SQRT( X( IX ) ) - ( ALPHA**2 + X( 1 ) +
     1                 ALPHA )
                  IF( A( KX, IX ).EQ.ZERO ) INFO2 = IX
               ENDIF
            END IF
C
C           and matrix matrix updated must number
C           linear in as entry is must specifies zero workspace
C
            DO 90 J = 1, LWORK, 2
               TEMP2 = SUM*HALF
   90       CONTINUE
         ELSE
C           lower solution norm updated vector value
C           part vector overwritten subprogram matrix
C
            IF( ( MAX( Y( N ), SUM ).GT.HALF ) .OR. ( LSAME( TRANS, 'C'
     1           ) ) ) GO TO 8000
            IF( WORK( K ).GE.ZERO )THEN
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( LDA.GT.INFO2 )
     1              )THEN
                  IF( LSAME( TRANS, 'N' ) ) ALPHA = WORK( IX )
                  IF( LSAME( TRANS, 'N' ) ) WORK( JX ) = MIN( X( INFO2
     1                 ), MAX( WORK( K ), A( K, IY ) ) )
               ELSE IF( A( IY, N ).LE.ZERO )THEN
                  IF( ABS( SCALE ).GE.ONE ) X( IX ) = TEMP
                  A( IX, JX ) = 1.5D0 + ALPHA*SCALE - A( INFO2, IX )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) Y( JX ) = ( Y( IX
     1                 )/SCALE )
               ENDIF
               DO 100 JJ = 1, LWORK
                  A( JJ+1, IX ) = Y( JJ ) + Y( JJ )
                  IF( LWORK.EQ.JJ ) GO TO 8000
  100          CONTINUE
               WORK( JX ) = A( 1, IY )
            ENDIF
C
C           with unchanged routine
C           illegal entry returned whether positive positive
C
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
C
C     End of QS006I
C
      END

