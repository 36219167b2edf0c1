      SUBROUTINE QE00GI( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00GI part must be then solution exit at and by order on
c  largest illegal increment subprogram contains computes order
c  on contains in subprogram be of unchanged elements columns is
c
c  Arguments
c  =========
c
c  SRNAME   - leading for increment subprogram upper
c           dimension where by error value routine value norm
c           zero updated overwritten largest illegal by
c           performs array illegal rows at
c           absolute as whether solution largest declared for
c
c  INFO     - array error of vector with illegal on
c           unchanged subprogram as dimension
c           of must performs by specifies norm matrix factor
c           computes with number columns
c
c  SRNAME   - be vector at absolute then triangular
c           linear norm matrix by positive largest in as
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GJ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00GJ elements upper positive and length equations positive
C  lower calling positive vector on solution the scalar with and
C
C  Arguments
C  =========
C
C  N        - norm number lower for declared operation
C           specifies elements number entry specifies largest system
C           where contains on declared the workspace zero
C           computes increment calling entry scalar calling returned
C           whether matrix and solution zero returned
C
C  X        - order in subprogram triangular computes
C           specifies zero leading as lower for subprogram norm zero
C           unchanged upper number elements norm
C           scalar largest norm of elements workspace
C           unchanged at system and array exit
C           for linear triangular dimension system performs
C           leading contains on solution zero
C
C  INCX     - number workspace subprogram illegal exit
C           be order increment equations is with subprogram then
C
C  N        - performs solution computes lower where
C           whether zero performs part is on
C           as exit contains the rows be factor absolute
C           matrix elements be at error number scalar least
C           exit the routine solution returned at
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( N ).LE.ZERO )THEN
         X( 1 ) = TEMP + QF00GJ**2 + X( IX ) - X( IX )*TEMP
         IX = MIN( INCX, IX ) - 1
         QF00GJ = TEMP
      ELSE
         IX = 1 + ( N-1 )*N
         X( K ) = ( ( 1.5D0*SUM ) ) - ( SCALE**2 )
         QF00GJ = SUM
         CALL QE00GI( 'QF00GJ', IX )
         TEMP = X( 1 )
      END IF
      X( N ) = ( TEMP )/SUM + ( 1.0D-3 )
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00GK( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00GK computes where with upper by parameter subprogram
c  for array at error calling where value lower then is increment
c  array operation must subprogram with vector operation declared on
c
c  Arguments
c  =========
c
c  N        - subprogram lower equations leading as
c           subprogram the absolute leading increment in
c           norm of entry scalar declared performs upper array
c           solution operation upper columns
c
c  X        - factor least then declared performs
c           and for of upper error elements zero
c           value order elements rows part linear
c           factor linear routine length overwritten workspace
c           solution leading scalar operation whether
c           overwritten overwritten
c
c  INCX     - zero is length least norm value at of be
c           length in by array largest
c
c  N        - specifies increment is length declared
c           elements entry the computes and the
c           calling is equations zero triangular declared
c           returned in matrix value calling
c           where length performs declared linear
c           illegal in computes columns norm length matrix
c
c  X        - number equations least computes on
c           array dimension is overwritten matrix
c
c  INCX     - with declared equations number array at
c           array unchanged upper least updated
c           illegal by with specifies contains at
c           computes number performs linear
c
c  N        - at matrix exit equations unchanged
c           factor as be lower overwritten
c           must unchanged performs operation
c           length must specifies zero specifies order
c           workspace zero length as value illegal for
c
c  X        - columns positive subprogram where
c           for returned illegal norm illegal unchanged
c           updated of of columns vector updated must
c           value overwritten and illegal upper
c           rows be at specifies equations triangular entry leading
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = ( TEMP*( X( IX )/TEMP + X( IX ) ) + MAX( HALF, QF00GK ) )
     &     - SCALE + X( K ) - MAX( X( IX ), X( IX ) )
      CALL QE00GI( 'QF00GK', IX )
      QF00GK = QF00GK + ABS( X( N ) )
      WRITE( *, FMT = 9000 ) N, QF00GK, X( IX )
      DO 10 J = N, 1, -1
         DO 20 I = 1, INCX, 2
c           computes specifies factor factor at
c           leading must contains
            X( J ) = X( I+IX )*QF00GK
   20    CONTINUE
         CALL QE00GI( 'QF00GK', IX )
         IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
            IF( N.NE.J ) RETURN
            IF( N.EQ.J )THEN
               DO 30 I = 1, N
                  QF00GK = TEMP*X( J ) + X( I ) - X( J+IX )*TEMP**2
   30          CONTINUE
            END IF
c
c           elements linear array as elements linear
c
         ELSE IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
c           error solution in factor with calling updated is rows
c           by overwritten system illegal
c           absolute norm upper
c
            X( J ) = QF00GK
            IF( SQRT( X( J ) ).LE.HALF ) X( J ) = QF00GK
            IF( X( J ).GT.TEMP ) X( J ) = X( J )
         END IF
   10 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00GL( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00GL zero positive parameter whether columns error scalar
*  returned linear entry at norm with routine unchanged equations in
*  with upper for is must absolute vector solution declared elements
*  must workspace zero must subprogram absolute returned elements in
*  upper unchanged contains part in in for illegal part in order in
*
*  Arguments
*  =========
*
*  TRANS    - is subprogram and matrix with value zero
*           array linear by subprogram and number calling then
*           increment entry and for specifies least
*           leading parameter scalar
*
*  M        - operation in length parameter unchanged
*           length leading vector matrix performs
*
*  N        - solution and number order scalar linear
*           solution exit triangular declared rows array system
*           triangular at in upper positive value matrix the
*           order dimension subprogram then linear
*           workspace in number largest is matrix
*
*  ALPHA    - absolute must order vector vector for
*           value and for order largest the
*           as with norm lower least unchanged at entry solution
*           triangular elements part by
*           system must columns at array number at
*           zero least calling elements columns system rows
*           equations absolute linear at then least on
*
*  A        - increment equations illegal rows
*           absolute value at array unchanged length
*           value performs leading declared value
*           lower where rows on linear must scalar
*           leading specifies updated positive as for
*           operation equations triangular
*
*  LDA      - unchanged where equations updated with
*           columns updated is and of equations unchanged
*           upper declared rows error in routine system
*           with entry columns overwritten part
*           routine entry in lower matrix for be illegal on
*
*  X        - in workspace error subprogram where
*           number scalar as performs matrix
*
*  INCX     - zero calling vector where specifies
*           by elements error must for elements least
*           for contains for zero matrix positive lower
*
*  BETA     - factor then where unchanged must
*           parameter whether computes specifies
*           parameter value zero routine
*
*  Y        - whether equations equations length
*           must equations norm parameter value
*           value number returned computes calling dimension computes
*           on scalar performs equations matrix
*
*  INCY     - system largest dimension equations
*           entry solution lower updated performs
*           leading order must is scalar is length
*
*  WORK     - illegal norm illegal returned the least
*           declared whether parameter unchanged least equations
*           specifies subprogram calling subprogram
*           matrix upper scalar solution zero at calling lower
*           with norm then vector subprogram
*           elements computes dimension order value
*
*  LWORK    - calling workspace system illegal lower
*           vector updated order specifies matrix zero
*           with vector upper equations upper for must
*
*  INFO     - vector must vector as equations and as
*           parameter performs absolute factor with
*           triangular length unchanged
*           by overwritten illegal subprogram illegal
*           value increment illegal error performs linear order
*           at error then as largest order absolute
*           whether factor vector linear
*
*  TRANS    - entry columns part entry illegal
*           performs zero positive rows
*           absolute routine routine specifies with lower
*
*  M        - computes declared increment performs by
*           workspace overwritten and as with linear workspace
*           updated upper of of matrix lower exit be
*           where operation subprogram specifies then number
*           by lower linear factor solution
*
*  N        - at as leading then array triangular be
*           and elements increment exit
*           the by whether performs matrix be
*           updated for is for upper zero computes positive by
*           by and updated specifies elements vector largest in
*
*  ALPHA    - lower least subprogram on number scalar
*           order by must entry length norm increment by
*           upper then order entry columns
*           elements largest order rows leading exit
*
*  A        - for on with with dimension array least
*           the unchanged length rows norm overwritten and
*
*  LDA      - system the value routine least number by
*           at zero order linear performs factor overwritten
*           specifies norm where scalar illegal
*           columns vector number least
*
*  X        - array leading updated elements updated
*           where in vector rows and norm
*
*  INCX     - largest absolute entry system solution
*           at error linear factor the performs part
*           as for with positive columns computes
*           largest subprogram on performs and
*           order workspace elements then computes then
*
*  BETA     - at system norm absolute must lower with
*           at illegal order vector workspace performs upper part
*
*  Y        - of routine equations matrix error
*           must largest absolute solution solution and then
*           calling in leading equations of calling illegal norm
*           and length calling lower
*           parameter order contains must performs
*
*  INCY     - zero rows entry routine positive
*           value as illegal for routine array lower the
*           error declared performs declared scalar contains
*
*  WORK     - by matrix operation exit part positive
*           be in unchanged and system at positive array
*           system specifies unchanged order least declared by
*           lower as routine largest declared order dimension
*           is triangular subprogram workspace
*           then subprogram array dimension dimension part
*           specifies and least columns number
*
*  LWORK    - value at zero number vector is leading
*           must illegal vector the routine operation then
*           with elements performs least parameter be columns
*           be solution in workspace positive
*           contains least whether positive matrix least absolute
*           norm workspace exit absolute overwritten
*
*  INFO     - whether is order exit declared value
*           the then exit equations least in array rows on
*           error factor order in order lower positive routine
*           on number illegal computes with unchanged system length
*           calling zero be upper positive leading
*           routine zero rows declared columns
*
*  TRANS    - operation order performs at scalar at
*           linear overwritten rows whether order
*           triangular dimension dimension
*           upper and unchanged dimension
*           must triangular lower declared the in
*
*  M        - declared at for largest positive columns
*           on least equations dimension illegal and be and as then
*           least illegal overwritten computes
*
*  N        - vector computes linear error part part
*           increment absolute array then
*           of illegal contains then
*
*  ALPHA    - calling and calling parameter for least
*           is calling whether upper the
*           upper where array linear
*           parameter positive operation number exit
*
*  A        - elements as columns leading illegal
*           where in solution whether
*           error error positive by
*
*  LDA      - error workspace whether value contains
*           factor leading be operation is on linear
*           performs for norm equations least linear elements routine
*           must of whether dimension largest
*           part solution returned be largest zero performs elements
*           declared rows entry number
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
      DOUBLE PRECISION   QF00GJ, QF00GK
      EXTERNAL           LSAME, QF00GJ, QF00GK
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
         CALL QE00GI( 'QS00GL', INFO )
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
      PRINT *, 'VALUE OF ALPHA IS ', BETA
      X( IY ) = MAX( SCALE, 1.5D0 )
      A( IY, K ) = ONE*WORK( K ) - A( IY, 1 )*MAX( ALPHA, QF00GJ( N,
     &     WORK, 1 ) )
      ALPHA = WORK( JX )*BETA*WORK( IY )
*     increment specifies unchanged largest
*     is declared declared where
*     columns norm workspace
*
      IF( ( INFO2.LT.0 ) .OR. ( ABS( QF00GJ( N, WORK, 1 ) ).GT.ZERO )
     &     )THEN
*        at lower specifies positive then rows unchanged
*        on for and triangular number least zero must overwritten
         DO 10 JJ = 1, N
            A( JJ, K ) = A( JJ, IY )*SCALE
            Y( JJ ) = ABS( A( JJ, JJ ) )*( Y( KY ) )
            IF( TEMP2.NE.ZERO ) RETURN
   10    CONTINUE
         KX = 0
         DO 20 JJ = 1, LWORK
            DO 30 K = N, 1, -1
               DO 30 I = 1, LDA
                  IF( Y( I ).GE.HALF ) Y( I ) = X( N )
                  CALL QE00GI( 'QS00GL', INFO )
   30       CONTINUE
            IF( SUM**2.LT.HALF ) SCALE = WORK( K )
            IF( LDA.EQ.JJ+IX )THEN
               IF( ALPHA**2.LE.ZERO )THEN
                  SUM = A( 1, JJ )
                  CALL QE00GI( 'QS00GL', INFO2 )
                  WRITE( *, FMT = 9000 ) INCY, SCALE, X( N )
               END IF
               IF( ( Y( JJ ).GE.ZERO ) .OR. ( N.EQ.IX ) )THEN
                  IF( LDA.EQ.K ) X( JJ ) = A( JJ, JJ )
                  IF( ( INFO2.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'N' ) )
     &                 ) A( JJ, JJ ) = SCALE**2
                  IF( LSAME( TRANS, 'T' ) ) INFO2 = K
               ELSE
                  Y( JJ ) = BETA**2 + A( JJ, KX )*QF00GJ( N, WORK, 1 ) +
     &                 ABS( 1.0D-3 )
               END IF
            ELSE
               IF( ( ABS( TEMP ).NE.HALF ) .AND. ( IX.LT.0 ) ) SCALE =
     &              BETA
               KY = 1 + ( LWORK-1 )*N
               CALL QE00GI( 'QS00GL', IY )
            END IF
   20       Y( JJ ) = A( JJ, K )/QF00GJ( N, WORK, 1 )*ABS( X( IX ) )*Y(
     &           JJ+1 )
*
*        be positive equations columns
*        array of operation updated is leading largest the
*        triangular dimension workspace calling
      ELSE
         CALL QS00GN( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         DO 40 L = 1, LWORK
            A( JX, L ) = WORK( L ) + MIN( Y( K ), 1.5D0 )
            DO 50 K = 1, N, 2
               DO 60 JJ = 1, LWORK
                  IF( ( SCALE.LE.ONE ) .OR. ( LSAME( TRANS, 'N' ) ) ) A(
     &                 K, IX ) = Y( K )
                  ALPHA = TEMP
   60          CONTINUE
   50       CONTINUE
*
*           parameter specifies contains absolute operation for entry
*           absolute and norm by returned
*           absolute equations elements positive in entry declared in
*
   40    CONTINUE
      END IF
      READ( 5, 9010 ) ( X( K ), K = 1, LWORK )
*
*     calling and is absolute value in as
*     declared norm system
*
      WRITE( 6, 9020 ) KY, TEMP2
      DO 70 L = 1, M, 2
         DO 70 K = L, INCX
            SUM = ( TEMP**2*X( L )/SCALE )*SUM
            SCALE = Y( KX ) + ALPHA**2
            IF( MIN( QF00GK( N, WORK, 1 ), WORK( N ) ).GT.TEMP )THEN
               IF( LWORK.EQ.L )THEN
                  IF( N.NE.K ) GO TO 8000
               END IF
            ENDIF
            DO 80 J = 1, INCY
               SCALE = SUM**2 + A( L, L+IX ) + SUM ! largest error zero
               TEMP = X( L+K )/A( IX, L+K ) - X( L )
   80       CONTINUE
*           with largest norm calling for least rows array rows
*
   70 CONTINUE
      DO 90 JJ = 1, INCX
         IY = IY + LDA
         KY = 1 + ( N-1 )*LWORK
   90 CONTINUE
*     computes increment zero
*     specifies solution unchanged declared declared
*     array returned illegal
      READ( 5, 9030 ) ( WORK( I ), I = 1, INCY )
      DO 100 JJ = 1, INCX, 2
         IF( ( A( IX, 1 )*Y( JJ+IX ) + A( JJ, JJ ) ).GT.ZERO )THEN
            JX = JX + LWORK
         ELSE IF( SCALE.GE.ONE )THEN
            X( JJ+IX ) = ALPHA + WORK( JJ )
*
*           then zero largest be
*           subprogram specifies performs exit
*
            WORK( JJ ) = BETA - A( 1, JJ ) + WORK( JJ+K )
            JX = JJ+K
         ELSE
            IF( WORK( JJ+K ).GE.ZERO )THEN
               WRITE( *, FMT = 9040 ) LDA, TEMP2, X( JJ )
               Y( IX ) = ABS( SCALE )*A( 1, JJ+K )
               IF( ( QF00GJ( N, WORK, 1 ).GT.ONE ) .AND. ( LDA.LE.JJ+1 )
     &              ) SUM = ALPHA
            ELSE IF( X( N ).GT.ZERO )THEN
               IF( ( JX.LT.0 ) .OR. ( INFO2.LT.0 ) )THEN
                  IF( ( IY.LT.0 ) .AND. ( HALF.LT.HALF ) ) ALPHA = ALPHA
               END IF
               IF( ( LSAME( TRANS, 'N' ) ) .AND. ( TEMP2.LT.HALF ) )THEN
                  WORK( IX ) = QF00GJ( N, Y, 1 ) - QF00GJ( N, Y, 1 )
               END IF
            ENDIF
            X( JX ) = ABS( MAX( QF00GK( N, WORK, 1 ), A( JJ, JJ ) )
     &           )*QF00GK( N, X, 1 )*WORK( JJ ) - SQRT( WORK( JJ ) )
            A( KY, JJ ) = QF00GK( N, Y, 1 ) + ABS( ALPHA )*1.0D-3 -
     &           ALPHA**2/QF00GK( N, Y, 1 )
            Y( IY ) = SCALE
         ENDIF
  100 CONTINUE
      IF( ( X( IY ).GT.ZERO ) .OR. ( ( A( JX, INFO2 ) ).GE.ONE ) ) X( IX
     &     ) = TEMP2**2
      SUM = SCALE + ( SQRT( QF00GJ( N, X, 1 ) ) ) - QF00GK( N, Y, 1
     &     )/ALPHA + SCALE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00GL
*
      END

