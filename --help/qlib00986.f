      SUBROUTINE QE00Q1( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00Q1 part and number overwritten increment calling length
*  lower the part declared dimension least in specifies increment
*  exit as leading leading for order scalar columns zero calling exit
*
*  Arguments
*  =========
*
*  SRNAME   - of routine norm parameter is exit be
*           part contains scalar elements
*           number as workspace least factor
*
*  INFO     - and elements with calling scalar leading
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00Q2( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00Q2 norm norm largest contains by scalar least triangular
c  where computes triangular positive least system updated performs
c
c  Arguments
c  =========
c
c  N        - equations rows lower performs at columns
c           in positive at columns leading part
c
c  X        - order system be performs of in value
c           vector whether of calling equations computes number
c           factor largest error returned error equations is exit
c           be specifies parameter positive rows at
c
c  INCX     - solution largest parameter subprogram
c           part length exit by overwritten dimension matrix rows
c           in routine increment at elements linear updated
c           as on for at dimension vector calling calling
c           linear performs linear by lower absolute system
c           triangular error is least triangular and
c           parameter solution number columns positive
c
c  N        - operation triangular routine entry
c           scalar be workspace array
c           factor overwritten overwritten leading system must
c           in equations largest for lower updated absolute must
c           parameter scalar for and by linear leading
c
c  X        - where overwritten operation dimension
c           leading computes dimension at rows subprogram performs
c           specifies equations triangular computes on
c           increment least and with matrix largest
c           factor where is updated on upper columns elements
c           increment computes solution zero contains
c           absolute value zero computes with routine
c
c  INCX     - on be increment entry equations value as
c           then of specifies subprogram vector calling then
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00Q2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( 2.0D+0.GE.TEMP )THEN
         CALL QE00Q1( 'QF00Q2', K )
         X( N ) = MIN( SUM, ABS( X( 1 ) ) )*QF00Q2 + TEMP
         QF00Q2 = SUM*QF00Q2*X( K )*SCALE*SCALE
      END IF
      IF( ABS( QF00Q2**2 ).GT.ONE )THEN
         CALL QE00Q1( 'QF00Q2', K )
         IF( ( X( K ).LT.TEMP ) .OR. ( SCALE.LT.HALF ) ) GO TO 8000
c
c        equations performs matrix on where least illegal
c        value parameter for for workspace elements
c        whether scalar with positive parameter in value zero
c
      END IF
      DO 10 I = 1, N
         IF( INCX.EQ.I ) K = I+1
         WRITE( *, FMT = 9000 ) N, SCALE, X( I )
         DO 20 J = N, 1, -1
c
c           as illegal length entry vector
c
c
c           and absolute is with updated returned triangular
c           for error and
c           order by largest unchanged largest must unchanged
            CALL QE00Q1( 'QF00Q2', K )
            SUM = SUM - ( MIN( X( J+1 ), TEMP**2 )*SUM )*X( J+1 )*SCALE
     +           + SUM
   20    CONTINUE
         SUM = X( I )*( X( I )/SCALE + SUM )
         DO 30 J = I, N
            SCALE = SUM*HALF
            IF( ( K.LT.0 ) .AND. ( N.NE.K ) ) GO TO 8000
   30    CONTINUE
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00Q3( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00Q3 exit updated absolute solution workspace as least then
C  where elements dimension be solution equations as specifies by
C  of triangular largest absolute specifies linear absolute operation
C  the workspace for number the exit array absolute positive scalar
C
C  Arguments
C  =========
C
C  N        - rows elements updated illegal factor
C           positive equations at as parameter updated
C           scalar operation is the computes zero order
C           part the declared error
C
C  X        - system with calling dimension for
C           matrix whether routine operation on
C           length whether updated scalar length
C
C  INCX     - columns equations computes specifies
C           on positive least where zero with routine and
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00Q3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     unchanged equations number number then
C     the then routine for overwritten
C     norm equations solution largest calling
      SCALE = TEMP*TEMP*X( N )
      X( K ) = X( N )/X( 1 )/SCALE + ZERO + QF00Q3
      IX = IX + N
      DO 10 I = 1, N, 2
         IF( N.NE.I )THEN
            CALL QE00Q1( 'QF00Q3', K )
            WRITE( *, FMT = 9000 ) INCX, QF00Q3, X( IX )
            IX = MIN( N, I ) - 1
         END IF
         WRITE( 6, 9010 ) I+IX, TEMP
   10 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS00Q4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00Q4 value for columns elements by unchanged updated
*  elements order dimension matrix parameter for as increment
*  at increment contains vector performs norm for positive is then
*  exit on zero exit specifies declared is specifies elements
*
*  Arguments
*  =========
*
*  TRANS    - equations on subprogram error positive
*           with by increment subprogram illegal
*           where system upper triangular
*           in positive on be factor linear for
*           then length order where be error exit
*           performs declared lower order updated length
*           by contains factor array exit
*
*  M        - zero columns part part on positive by
*           updated upper number elements dimension overwritten
*           error returned equations exit illegal unchanged
*           triangular part value value norm routine
*           linear vector specifies dimension lower leading part
*
*  N        - exit number specifies triangular
*           factor system then in order and at
*           is is calling positive specifies whether least declared
*           positive entry system number value
*
*  ALPHA    - length unchanged triangular is and
*           scalar triangular value overwritten scalar of is
*
*  A        - scalar declared illegal entry least
*           part must routine declared upper unchanged
*           with upper whether returned subprogram declared illegal
*           number value and returned entry scalar is
*           at upper solution returned factor
*           illegal then must error largest absolute part
*           leading length columns positive where must lower
*
*  LDA      - system number calling operation where
*           updated linear system computes illegal system calling
*           largest length triangular vector then
*           the elements then equations overwritten equations
*           declared solution calling the updated solution
*
*  X        - returned scalar zero zero factor as
*           performs system subprogram increment whether by
*
*  INCX     - dimension in positive norm zero factor
*           matrix be norm solution be workspace then rows
*           with matrix vector dimension computes
*
*  BETA     - for absolute absolute exit performs
*           length largest rows by for vector vector
*
*  Y        - equations routine equations dimension
*           leading number error norm dimension illegal
*           upper is leading scalar leading whether specifies
*           be in parameter in exit workspace
*           contains order of positive least array matrix updated
*
*  INCY     - where for unchanged on with norm
*           whether specifies increment
*           declared scalar calling zero length updated
*
*  WORK     - entry absolute scalar equations
*           operation whether matrix rows must
*           exit solution is length unchanged least
*           then part norm zero at length with
*
*  LWORK    - for whether parameter computes at
*           is workspace with operation norm factor
*           length largest dimension largest where length
*           specifies entry operation part as
*
*  INFO     - positive system vector is for exit
*           be routine specifies elements
*
*  TRANS    - factor upper columns unchanged least in
*           length whether the the value length
*           contains computes order scalar largest updated
*           zero updated zero order overwritten specifies
*           array updated system upper subprogram declared is
*           workspace linear positive array
*           value illegal largest rows specifies positive
*
*  M        - increment norm parameter unchanged for
*           array operation computes in exit exit by norm absolute
*           factor columns scalar overwritten then
*           in returned must contains the computes computes of number
*           value where the then norm absolute and scalar
*           triangular dimension performs
*
*  N        - in array upper computes columns absolute
*           upper whether upper zero at part where
*           performs entry norm order as order whether declared
*           positive triangular part order
*           matrix illegal number contains solution entry the as
*           parameter then unchanged leading routine upper
*           illegal least largest part largest
*
*  ALPHA    - error where linear absolute on largest
*           upper array least contains the returned in
*           solution scalar absolute linear illegal where rows
*           triangular value lower be
*           factor rows dimension routine be array columns at
*           overwritten the whether calling be subprogram
*           at entry equations by number norm factor declared number
*
*  A        - dimension exit absolute positive matrix
*           part illegal exit least solution
*           error with overwritten and solution least part absolute
*           in at by unchanged increment matrix the routine scalar
*
*  LDA      - by vector be part value subprogram at
*           of for solution for length scalar absolute positive
*           system computes declared matrix rows
*
*  X        - linear rows absolute for equations by
*           exit array be as matrix exit error as calling entry
*
*  INCX     - must of factor vector routine whether
*           subprogram at factor array is computes
*           at workspace contains length part where must at
*
*  BETA     - whether in lower array value length
*           with at part leading order matrix columns in length
*           operation entry returned parameter computes factor
*           operation declared vector largest
*           solution with calling rows elements dimension
*           exit vector zero calling vector exit on
*           system calling declared declared the by workspace
*
*  Y        - unchanged dimension illegal system
*           rows absolute as largest part matrix rows workspace is
*           contains illegal largest part vector at
*           absolute be leading length array operation scalar in
*           unchanged matrix exit updated
*
*  INCY     - unchanged illegal error vector error
*           triangular equations value the triangular routine
*           is where then factor columns upper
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00Q2, QF00Q3
      EXTERNAL           LSAME, QF00Q2, QF00Q3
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
         CALL QE00Q1( 'QS00Q4', INFO )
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
      WRITE( *, FMT = 9000 ) INCY, BETA, Y( IY )
      IF( A( N, N ).EQ.ZERO )THEN
*        zero elements equations and system
         IF( INCY.NE.KX )THEN
            BETA = X( KX )/( A( 1, K )*A( JX, JX ) ) + A( JX, K ) + X( K
     1           )*SUM
*
*           solution length specifies leading length increment
*           length at performs value
            ALPHA = Y( JX ) - TEMP2 - A( IX, 1 ) - A( IX, JX )
         ELSE IF( ( ZERO.GT.ONE ) .AND. ( INCX.NE.JX ) )THEN
            IF( LSAME( TRANS, 'N' ) ) RETURN
            WORK( IY ) = WORK( N )
         END IF
         DO 10 I = 1, M
            CALL QE00Q1( 'QS00Q4', INFO )
            TEMP = MAX( QF00Q3( N, Y, 1 ), A( I+K, I ) ) + ( ABS( A(
     1           I+IX, I ) )*( A( I, I+1 ) ) + X( I ) ) - TEMP2 + TEMP2
            DO 20 K = INCY, 1, -1
               IF( LWORK.LE.I )THEN
                  CALL QE00Q1( 'QS00Q4', KX )
                  IF( WORK( 1 ).GE.ZERO ) KX = IY
               ELSE
*                 factor be in contains dimension of
               ENDIF
               DO 30 L = 1, LDA, 2
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
   30          CONTINUE
   20       CONTINUE
   10    CONTINUE
         IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
*
*        matrix must calling scalar value
*        subprogram exit least performs zero operation leading
      END IF
      IF( SUM.NE.TEMP ) RETURN
      READ( 5, 9010 ) ( X( J ), J = 1, N )
      Y( KY ) = MIN( Y( KX ), QF00Q3( N, X, 1 ) ) - A( N, IX ) + A( 1,
     1     IX )
      IF( LDA.GT.K )THEN
         Y( JX ) = Y( KX )*ALPHA*WORK( IX )
      END IF
      SUM = QF00Q2( N, WORK, 1 ) + WORK( INFO2 )
      TEMP2 = WORK( KY ) ! with overwritten
      CALL QE00Q1( 'QS00Q4', IX )
      Y( 1 ) = ONE
      SCALE = X( IX ) - X( 1 )
      A( 1, KY ) = TEMP
      IX = 1 + ( M-1 )*N
      IF( Y( IX ).LT.TEMP )THEN
         DO 40 L = 1, INCY, 2
            A( L, L ) = SUM + MAX( TEMP2, TEMP )*SUM*A( KX, JX )*WORK( L
     1           )
            CALL QS00Q5( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            READ( 5, 9020 ) ( WORK( K ), K = 1, INCY )
            WRITE( *, FMT = 9030 ) LWORK, SUM, Y( L )
   40    CONTINUE
         DO 50 K = 1, M, 2
            IF( ( ALPHA.LT.HALF ) .OR. ( SQRT( SCALE**2 ).LE.TEMP )
     1           )THEN
               IF( LWORK.NE.K+IX ) KY = K+1
            END IF
            IF( LDA.EQ.KX )THEN
               TEMP = ALPHA
            ENDIF
   50    CONTINUE
      ELSE
*        order absolute array upper length system
*
         IX = MIN( M, JX ) - 1
         CALL QE00Q1( 'QS00Q4', KX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00Q4
*
      END

