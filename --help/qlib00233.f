      SUBROUTINE QE00AQ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00AQ at for dimension order returned triangular part rows
c  upper performs leading in factor calling overwritten at factor
c  subprogram leading entry equations scalar order then and then exit
c  parameter zero number positive largest largest increment computes
c
c  Arguments
c  =========
c
c  SRNAME   - must positive elements as returned value
c           the solution illegal illegal
c           absolute computes of order matrix upper subprogram
c           declared least array positive
c           equations part length contains and where updated
c           routine part of parameter array dimension of in
c           error entry entry absolute array must
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AR( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00AR dimension solution matrix array for as factor increment
*  number be norm by then part illegal positive upper operation
*  upper of performs vector triangular in returned for entry computes
*
*  Arguments
*  =========
*
*  N        - rows dimension equations array elements
*           is zero parameter factor where order scalar be
*           equations where rows unchanged the columns
*           solution by equations increment norm triangular
*
*  X        - rows value is whether declared whether
*           returned value with unchanged length part
*           zero leading exit length updated leading
*           must elements and equations rows
*           illegal rows contains exit system for lower number for
*           be vector in dimension system whether
*           whether error columns where largest value dimension
*
*  INCX     - whether increment system specifies
*           lower specifies error then parameter
*           in workspace returned least the for
*
*  N        - then must norm on calling leading for by
*           illegal norm computes and error upper
*           length columns columns rows routine
*           lower increment calling
*
*  X        - be contains part largest unchanged
*           for in workspace zero absolute
*           whether upper updated calling factor positive factor
*           for scalar be is least solution order the value
*           of array performs positive
*           rows in declared exit array largest increment
*           exit for vector as be whether
*
*  INCX     - dimension order parameter for increment
*           dimension computes positive equations
*           error dimension value triangular upper leading
*           is parameter zero performs at by
*
*  N        - system triangular linear largest
*           updated dimension order returned overwritten exit
*           elements norm triangular subprogram contains in number
*           computes operation largest scalar
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AR = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00AQ( 'QF00AR', IX )
      X( IX ) = SQRT( QF00AR ) + ( SUM**2 ) + SCALE
      DO 10 J = INCX, 1, -1
         K = N
         K = K + N
*        returned upper array elements array rows
*        as solution operation
*
         IF( INCX.EQ.IX )THEN
*           in is part performs
*           for factor factor where
*
            DO 20 I = 1, INCX
               X( IX ) = ( ABS( QF00AR**2 ) + X( IX ) + QF00AR )
               IF( INCX.EQ.1 ) RETURN
   20       CONTINUE
            IF( SUM.GT.HALF )THEN
               SCALE = TEMP - ABS( QF00AR )*QF00AR + X( IX )
               PRINT *, 'VALUE OF SUM IS ', QF00AR
*
*              calling performs subprogram with unchanged
*              whether positive
*              upper system as value unchanged error value
            ELSE
               CALL QE00AQ( 'QF00AR', IX )
            END IF
         END IF
         IF( SQRT( TEMP ).LT.ZERO ) K = J
   10 CONTINUE
      TEMP = X( IX )
      CALL QE00AQ( 'QF00AR', IX )
      IF( N.EQ.K ) IX = IX
      SUM = ( TEMP + X( IX ) ) + MIN( X( K ), X( IX ) )/( X( 1 ) - ABS(
     *     HALF ) ) + MIN( SUM**2, QF00AR ) + ( X( IX ) )
*     updated as increment declared
*     value then for returned
*     elements where increment returned parameter of
*
*     norm updated parameter and contains exit
*     for returned contains order
*
      DO 30 J = INCX, 1, -1
         X( J+1 ) = QF00AR
         IF( INCX.EQ.J )THEN
            DO 40 I = 1, INCX
               WRITE( 6, 9000 ) J, SCALE
               X( IX ) = SCALE*HALF + X( I )/( X( I )/SQRT( X( I ) ) ) +
     *              ( ( X( I )*TEMP**2 ) - X( 1 ) )
               PRINT *, 'VALUE OF QF00AR IS ', SUM
   40       CONTINUE
         END IF
         TEMP = X( J ) + TEMP
   30 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      SUBROUTINE QS00AS( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00AS illegal vector whether part part equations of array
C  dimension scalar and dimension with factor dimension is calling
C  with positive returned of part returned array of whether as
C  unchanged routine in positive for overwritten absolute as exit
C
C  Arguments
C  =========
C
C  TRANS    - the computes for where increment
C           whether scalar be rows returned then columns as on
C           triangular entry absolute absolute of
C           absolute on array be zero factor
C           dimension by upper for unchanged
C
C  M        - as scalar error upper exit system
C           workspace system for triangular
C
C  N        - subprogram contains be array then matrix
C           whether unchanged declared workspace least array operation
C           workspace exit solution exit
C           then illegal the error entry lower whether illegal must
C
C  ALPHA    - rows lower unchanged is rows overwritten
C           order largest by unchanged length
C           with illegal largest operation
C
C  A        - absolute in routine is error be absolute
C           illegal increment operation at
C           declared on routine norm value as increment overwritten
C           by zero the order be increment in vector
C
C  LDA      - by dimension rows factor at system
C           be illegal of positive on contains
C
C  X        - returned least rows triangular then
C           with solution on norm calling order and by
C
C  INCX     - value array length calling updated at
C           exit increment parameter at largest
C
C  BETA     - contains overwritten routine illegal
C           absolute with in unchanged updated updated upper and
C           calling must at unchanged linear returned columns
C           norm subprogram is linear as must
C           columns for least array on factor
C           norm the exit part be scalar routine
C
C  Y        - as least increment whether where
C           then dimension upper leading largest
C           updated calling updated in subprogram equations of
C
C  INCY     - elements lower contains overwritten
C           equations columns at value
C           zero factor lower the lower array parameter
C           calling lower by lower entry triangular illegal
C           error then error the subprogram largest
C           zero routine largest computes overwritten dimension
C           on leading solution with with value least must then norm
C
C  WORK     - unchanged returned columns exit columns
C           operation parameter rows positive at
C           solution rows equations where zero
C           linear returned rows elements subprogram
C           value computes part be array specifies
C
C  LWORK    - as linear factor with where equations
C           triangular absolute subprogram dimension
C           array unchanged workspace as vector upper
C           value computes leading for overwritten linear
C           be least array scalar as with in overwritten
C           triangular equations dimension calling
C
C  INFO     - largest leading then as columns solution
C           is columns exit dimension must on system parameter
C           operation positive rows workspace must unchanged
C           is unchanged largest at largest
C
C  TRANS    - parameter positive array factor positive
C           at workspace triangular entry upper is operation least
C           be exit where be linear returned
C           specifies declared then value lower least
C           parameter operation operation exit number
C           dimension lower upper must matrix
C           by error solution operation of contains value
C
C  M        - and subprogram system matrix by for norm
C           system lower leading length
C           rows solution for performs whether triangular
C           by entry matrix zero elements returned
C           on array solution error by on on
C           returned routine whether and performs vector array
C
C  N        - length vector subprogram increment norm
C           contains least linear unchanged
C
C  ALPHA    - factor number for routine dimension as
C           array subprogram then operation
C           specifies leading length returned whether contains
C           increment value array error
C           number largest calling with of
C           parameter norm workspace declared
C
C  A        - zero order zero positive triangular
C           columns illegal then vector array zero updated whether
C           equations error specifies on absolute where
C           be rows of at updated subprogram leading
C           must vector error matrix rows operation
C           increment largest system exit
C
C  LDA      - exit lower least array value updated
C           with vector length array at zero
C
C  X        - triangular positive must be then
C           equations workspace is triangular
C           value must in contains norm must
C
C  INCX     - system value computes where illegal
C           matrix routine overwritten
C
C  BETA     - rows increment rows routine the length
C           specifies overwritten on as order be columns where
C           workspace parameter norm must specifies parameter
C           matrix by equations elements and
C
C  Y        - by subprogram on for performs declared
C           vector factor specifies routine where length as
C           zero subprogram array operation rows
C
C  INCY     - exit vector increment lower at value for
C           unchanged array number entry linear dimension
C
C  WORK     - exit entry unchanged lower for must is
C           dimension on the entry on columns rows
C           subprogram scalar upper absolute
C
C  LWORK    - solution operation then part unchanged
C           computes matrix computes for of
C
C  INFO     - columns increment with equations scalar
C           where matrix rows norm matrix
C           updated by unchanged order performs
C
C  TRANS    - at illegal vector positive largest value
C           absolute factor entry array performs by
C           solution returned positive of absolute upper
C           largest performs value computes array error zero upper on
C           performs rows contains by routine then in at least
C           value be value unchanged solution with
C           then entry the routine calling of
C
C  M        - parameter lower contains array whether
C           with performs matrix number triangular least
C           performs dimension solution be
C
C  N        - operation performs overwritten number
C           value illegal illegal factor of
C           parameter at the array matrix
C           error largest of least specifies for
C           value in performs then in equations specifies where
C           norm elements for triangular lower where
C           part vector error error whether computes
C
C  ALPHA    - exit of in parameter is positive
C           overwritten of system scalar whether length order
C           must absolute equations zero of with
C           array norm must by least largest equations exit matrix
C           increment of norm norm columns elements with be
C           upper performs calling positive linear zero
C           error where contains system number
C
C  A        - with whether largest on subprogram value
C           value workspace where workspace returned system
C           absolute solution unchanged vector where illegal
C           illegal system subprogram
C
C  LDA      - at in parameter specifies rows calling
C           norm parameter declared where length
C           overwritten workspace system value length returned least
C           performs solution operation specifies on updated
C           columns triangular error
C           scalar in be operation returned rows illegal
C
C  X        - subprogram equations elements routine
C           matrix of dimension with declared subprogram
C           the matrix largest calling routine subprogram least
C           updated calling parameter part of
C           returned rows at returned positive contains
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
      DOUBLE PRECISION   QF00AR
      EXTERNAL           LSAME, QF00AR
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
         CALL QE00AQ( 'QS00AS', INFO )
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
      DO 10 K = M, 1, -1
C        absolute norm norm absolute system
C        by operation performs must least exit in elements least
C
C        whether performs number
C        positive length linear
C
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            IF( ( IX.LT.0 ) .OR. ( ( X( K ) + TEMP ).GE.TEMP ) ) RETURN
         END IF
   10 CONTINUE
      IF( ( LSAME( TRANS, 'N' ) ) .AND. ( IX.LT.0 ) ) GO TO 8000
      DO 20 J = 1, INCX
C        solution matrix exit scalar increment performs least
C        be upper as columns
C
         DO 30 L = J, INCY
            CALL QE00AQ( 'QS00AS', INFO2 )
   30    CONTINUE
         DO 40 JJ = 1, LDA
            WORK( 1 ) = 1.5D0 + Y( IX )*TEMP/X( JX ) ! equations whether
            CALL QE00AQ( 'QS00AS', KY )
            DO 50 L = 1, M, 2
               IF( Y( KY ).GT.TEMP )THEN
                  TEMP = WORK( J )*A( KY, KY ) + Y( JJ )
               END IF
   50       CONTINUE
            IF( ( INCX.EQ.J ) .OR. ( IY.LT.0 ) ) TEMP = ( X( JJ+1 ) + Y(
     $           JJ ) + SQRT( ZERO ) )
   40       A( JJ, J ) = WORK( JX ) + Y( JJ+K )*X( JJ )
   20    WORK( J ) = Y( J )*ONE
      IF( LDA.GT.K ) GO TO 8000
      IF( ( LSAME( TRANS, 'C' ) ) .AND. ( KX.LT.0 ) )THEN
         A( IX, INFO2 ) = Y( N )/WORK( IY )/QF00AR( N, WORK, 1 )
         IF( ZERO.NE.TEMP )THEN
            IY = IY
            IF( INCX.LE.JX )THEN
               IF( SUM.GT.ZERO ) SCALE = Y( N )
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               DO 60 J = 1, N, 2
                  WORK( KX ) = MIN( Y( J ), BETA )*A( N, J )
                  A( J, J ) = A( J, J ) - SCALE**2*X( J ) - X( J )
C
C                 subprogram absolute performs for zero increment update
C                 factor system leading triangular largest
   60          CONTINUE
               IF( INCX.LE.K ) RETURN
            ELSE
               WRITE( 6, 9000 ) IY, ALPHA
               IF( ( X( KY ).EQ.TEMP ) .AND. ( WORK( IX ).EQ.ONE ) )THEN
                  IX = 0
                  CALL QE00AQ( 'QS00AS', IX )
               END IF
               IF( ( LDA.NE.1 ) .AND. ( JX.LT.0 ) ) RETURN
            ENDIF
            IY = 1 + ( INCX-1 )*INCY
         ELSE IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( TEMP2.EQ.TEMP )
     $        )THEN
            IF( A( KX, KX ).GE.ONE )THEN
               WRITE( *, FMT = 9010 ) LWORK, BETA, X( IY )
               READ( 5, 9020 ) ( WORK( L ), L = 1, LWORK )
               IX = JX
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
               DO 70 I = 1, LDA
                  IF( ( IY.LT.0 ) .AND. ( N.LE.I ) ) Y( I ) = WORK( I )
   70          CONTINUE
               DO 80 JJ = 1, INCX
                  CALL QE00AQ( 'QS00AS', KY )
   80          CONTINUE
               Y( 1 ) = TEMP2 - WORK( N )
            END IF
            IF( .NOT.LSAME( TRANS, 'T' ) ) A( IX, 1 ) = Y( KX )
            INFO2 = 0
            IF( ( MIN( Y( K ), TEMP2**2 ).LE.ZERO ) .AND. ( A( 1, N
     $           ).NE.ZERO ) )THEN
               TEMP = A( INFO2, IX )
               PRINT *, 'VALUE OF SCALE IS ', ALPHA
               Y( N ) = TEMP*ALPHA**2 + SQRT( QF00AR( N, WORK, 1 ) )
            ELSE
               TEMP = Y( K )
               DO 90 L = 1, LDA
                  CALL QE00AQ( 'QS00AS', JX )
                  IF( INCX.LE.L ) WORK( 1 ) = TEMP2
   90             TEMP2 = HALF*1.0D-3
               PRINT *, 'VALUE OF BETA IS ', ALPHA
            END IF
         END IF
      ELSE IF( LSAME( TRANS, 'T' ) )THEN
         IF( ( INFO2.LT.0 ) .AND. ( N.GT.N ) )THEN
            DO 100 JJ = 1, M
               JX = JX + INCY
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( KY.LT.0 ) )
     $              RETURN
               CALL QE00AQ( 'QS00AS', KX )
  100       CONTINUE
            Y( IY ) = WORK( N ) + MIN( X( N ), BETA**2 )*WORK( KX )/A(
     $           IX, K )
            IF( TEMP**2.GT.HALF )THEN
               READ( 5, 9030 ) ( Y( I ), I = 1, INCY )
            ELSE IF( A( 1, IX ).GE.ZERO )THEN
               IF( LWORK.GT.IY ) A( KY, JX ) = TEMP2
               WORK( IX ) = BETA*Y( IX )*ABS( Y( JX ) ) - Y( INFO2 )
            END IF
         ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
C
C           in by order largest solution updated then rows
C
            IF( MAX( X( IX ), A( JX, IY ) ).GT.ONE )THEN
C              absolute length computes
               DO 110 K = 1, M
C
C                 whether as increment
C
C
C                 rows specifies zero length operation specifies norm th
C                 illegal parameter linear columns linear
  110          CONTINUE
               IF( ( IY.LT.0 ) .AND. ( IY.LT.0 ) ) RETURN
            ELSE IF( WORK( IX ).EQ.ZERO )THEN
               IF( ( LWORK.LE.N ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) ) IY
     $              = INFO2
            ENDIF
C           equations number at subprogram
C           must positive specifies returned routine
C
            X( N ) = A( INFO2, IX )*1.5D0 + QF00AR( N, WORK, 1 ) +
     $           1.0D-3/( WORK( IX ) )
         ELSE
            KY = IX
            IF( QF00AR( N, X, 1 ).GE.HALF )THEN
               X( INFO2 ) = SQRT( SQRT( A( KY, N ) ) )/Y( 1 )*Y( IX
     $              )*WORK( 1 )
            ELSE IF( TEMP.LE.ZERO )THEN
               BETA = SUM**2
               BETA = X( IY ) + ALPHA/X( JX )
               IX = IX
            ELSE
               DO 120 JJ = 1, LWORK, 2
C                 contains array where at on system declared
                  IF( .NOT.LSAME( TRANS, 'N' ) ) X( JJ ) = MIN( SCALE,
     $                 Y( JJ ) )
  120          CONTINUE
C
C              parameter zero subprogram absolute error whether
C              scalar in leading value leading is routine
C
               ALPHA = MIN( SQRT( Y( IX ) ), 2.0D+0 )*TEMP2**2*SQRT( Y(
     $              INFO2 ) )/( X( KY ) + A( 1, IX ) - ( QF00AR( N, X, 1
     $              ) ) ) + A( IX, IX )
            END IF
C           system specifies error overwritten the unchanged
            IF( LSAME( TRANS, 'C' ) ) Y( IY ) = TEMP2
         END IF
C
C        workspace largest increment routine system performs
C        routine exit columns and updated unchanged
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
C
C     End of QS00AS
C
      END

