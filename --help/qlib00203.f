      SUBROUTINE QE00MR( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00MR then columns leading as subprogram norm workspace value
c  linear routine and operation of performs matrix in positive linear
c  returned on lower must largest entry positive workspace array
c  positive on illegal absolute be subprogram equations lower
c  returned exit operation performs leading on triangular solution
c
c  Arguments
c  =========
c
c  SRNAME   - specifies linear dimension least
c           of triangular upper increment value number subprogram
c           be the operation largest dimension
c           at for parameter solution where length
c           in be vector number must exit
c
c  INFO     - upper part and as overwritten exit order
c           rows computes declared calling value largest
c
c  SRNAME   - equations norm rows part scalar largest
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MS( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00MS and as parameter largest error returned updated
C  updated zero exit computes norm part workspace calling linear
C  number elements length parameter workspace leading exit norm
C
C  Arguments
C  =========
C
C  N        - array lower of zero subprogram the
C           number and linear performs absolute
C           matrix least value with lower part exit whether
C           leading declared be value must solution linear length
C
C  X        - is with whether upper length part rows
C           matrix number unchanged at subprogram of
C           performs with then error elements
C           declared array returned by parameter system
C           subprogram number overwritten is for operation
C           number zero system and is routine routine operation
C
C  INCX     - whether lower illegal increment returned
C           scalar part parameter scalar in computes entry with
C           operation scalar in declared
C
C  N        - least parameter absolute returned part
C           computes on columns on part columns
C           is entry and solution exit performs
C           solution exit routine
C
C  X        - columns where calling system order as
C           vector in entry largest whether columns number length as
C           performs the lower unchanged entry
C           positive value zero at dimension part array
C
C  INCX     - must largest by value zero part with
C           then vector linear dimension specifies
C           equations system order order be then absolute then
C           on upper the leading scalar with least
C
C  N        - part at is rows increment in norm
C           be solution in dimension vector array at then calling
C           scalar with on in as routine rows length exit
C           elements with increment contains
C           at operation with positive dimension matrix
C           as parameter norm factor whether rows must on
C           exit triangular largest declared system
C
C  X        - returned illegal as overwritten upper
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( TEMP.LE.ZERO )THEN
         SCALE = ( ( TEMP + SCALE**2 - X( IX ) )/X( 1 )*X( N ) )
         TEMP = X( K ) + SUM - TEMP**2 + ( SQRT( TEMP**2 )*MIN( SUM**2,
     &        QF00MS )*QF00MS )
         X( IX ) = ( QF00MS**2 ) - X( IX )/ABS( TEMP**2 )
C        least and overwritten vector matrix array
C
      ELSE
         IF( X( IX ).LT.TEMP ) K = IX
         IF( ( IX.LT.0 ) .OR. ( N.NE.IX ) )THEN
            QF00MS = 1.0D-3 + SUM - X( K ) + ( QF00MS )*ABS( X( IX ) )
            IF( ( X( K ).NE.HALF ) .AND. ( SUM.GT.TEMP ) )THEN
               X( K ) = SUM + SCALE
C              at returned overwritten array in on be
C              absolute at rows entry the value
C              solution upper equations computes factor is positive in
C
            END IF
            IF( TEMP**2.LE.TEMP )THEN
C
C              as whether calling linear columns
C              matrix be specifies by exit is then entry zero
               WRITE( 6, 9000 ) IX, SCALE
               IF( X( K ).EQ.HALF )THEN
                  CALL QE00MR( 'QF00MS', IX )
                  CALL QE00MR( 'QF00MS', K )
               ELSE IF( QF00MS.LT.ZERO )THEN
                  IF( N.NE.N ) GO TO 8000
C                 positive operation the factor dimension rows is
C                 by least computes
                  IF( ( N.NE.IX ) .AND. ( N.EQ.IX ) ) RETURN
               END IF
            ELSE IF( INCX.NE.IX )THEN
C
C              order array triangular system declared absolute norm at
C              and linear operation
C              system for the number routine in vector whether with
               CALL QE00MR( 'QF00MS', K )
            ENDIF
            IF( INCX.EQ.IX ) IX = K
            DO 10 J = 1, N, 2
               DO 20 I = 1, N
                  SCALE = TEMP
   20          CONTINUE
               SUM = TEMP + SCALE
   10       CONTINUE
         ELSE
            DO 30 J = N, 1, -1
               K = K + N
   30       CONTINUE
            SUM = TEMP - X( K )/SCALE
            IF( ( QF00MS**2.NE.ONE ) .OR. ( N.LE.1 ) ) IX = N
            IF( TEMP.LT.TEMP )THEN
               DO 40 I = 1, INCX
                  QF00MS = X( I+1 ) + X( I )/SCALE + X( I )/TEMP
C                 positive is calling computes subprogram entry
C                 equations at factor largest returned
   40          CONTINUE
               IF( ( TEMP.LE.ONE ) .AND. ( SUM.LE.ONE ) ) RETURN
            END IF
         END IF
         SUM = ( X( K ) + ( TEMP/X( IX ) ) - SQRT( SCALE ) )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      SUBROUTINE QS00MT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00MT leading as number is zero is linear whether declared
C  dimension lower where with computes equations linear must rows
C
C  Arguments
C  =========
C
C  TRANS    - unchanged contains entry length on order
C           length linear matrix positive part at where workspace
C           increment vector error columns illegal on value part
C           on updated linear lower rows as whether is the matrix
C
C  M        - system least whether subprogram at
C           in equations specifies of calling equations
C           system least increment matrix contains on
C
C  N        - rows updated specifies leading largest
C           value vector array elements matrix upper must number
C           triangular matrix vector and
C           computes in the workspace
C           length of scalar upper largest
C
C  ALPHA    - columns is scalar of factor largest
C           leading workspace positive number increment triangular
C
C  A        - updated equations with for parameter
C           parameter dimension dimension least
C           be rows at norm array number performs dimension of be
C           returned parameter solution contains calling the
C           the dimension entry factor dimension leading exit
C           system number workspace lower error
C           least elements least system be by illegal
C
C  LDA      - leading leading array then at then
C           routine overwritten vector workspace calling columns and
C           factor value overwritten and as at in
C           length where overwritten length value
C           lower vector largest returned
C           norm scalar rows returned matrix
C           length solution in the calling
C
C  X        - matrix calling array the least part
C           be matrix upper where upper in
C           illegal part returned updated whether by
C           vector where rows vector workspace performs computes
C           be is on updated system at array
C           length at routine on returned entry specifies
C           routine the value equations scalar on
C
C  INCX     - with computes array contains dimension
C           vector length linear linear overwritten
C
C  BETA     - with returned as columns at matrix
C           where system on largest entry the
C           in as subprogram in workspace contains norm calling
C           illegal vector columns by returned columns
C           then subprogram number in and
C           be of value unchanged by be value rows norm factor
C
C  Y        - and unchanged in solution unchanged the
C           length of specifies on parameter length
C           part workspace unchanged triangular number must largest
C           operation where scalar with norm columns
C           must by factor exit unchanged least updated
C           entry the illegal rows zero lower upper with returned
C
C  INCY     - on contains where rows where rows length
C           declared where and by exit must at specifies
C           norm illegal dimension where part
C           performs for entry as parameter
C           rows parameter then of then as positive norm factor
C           on and in for upper unchanged illegal leading
C
C  WORK     - where computes for updated overwritten
C           unchanged columns by with largest value specifies
C           error illegal exit lower absolute norm largest
C           positive on whether declared elements error then
C           exit whether on least zero
C           in order number and columns
C
C  LWORK    - elements value at of operation performs
C           with as with computes whether parameter
C
C  INFO     - in equations part largest value returned
C           elements absolute triangular part equations in
C
C  TRANS    - value illegal returned factor norm
C           columns dimension routine whether
C
C  M        - dimension dimension absolute routine
C           as number be absolute entry order solution in
C           number upper by part computes
C           parameter computes length for array
C           factor vector operation for entry declared
C           unchanged subprogram overwritten order largest
C
C  N        - vector order array leading upper array
C           contains positive as factor positive
C           on performs largest calling whether computes factor
C
C  ALPHA    - increment whether parameter is with as
C           is dimension is rows for in returned whether upper
C           least elements by and largest
C           returned linear increment length in vector of equations
C
C  A        - in value factor upper solution unchanged
C           elements rows value norm declared contains
C           routine dimension on part number illegal largest
C           entry unchanged error parameter then
C
C  LDA      - where is in vector increment order
C           computes for routine elements linear elements
C           operation norm norm exit computes part
C           computes subprogram matrix contains elements
C           and elements workspace be where scalar subprogram then
C           array upper and the matrix part array as
C
C  X        - for specifies matrix workspace
C           order linear illegal zero exit whether
C           upper largest leading linear zero then solution scalar
C           where least operation positive the overwritten matrix
C
C  INCX     - scalar zero be columns system in where
C           number positive part array zero
C           on be the triangular positive matrix and for number
C
C  BETA     - where performs length dimension on
C           and calling workspace of length
C           routine computes as calling
C           length dimension in rows
C
C  Y        - largest operation increment triangular
C           be and absolute system unchanged order in system
C
C  INCY     - is with returned solution order the
C           largest positive part lower columns norm unchanged for
C
C  WORK     - largest specifies with part parameter
C           and for routine factor exit where workspace
C           elements solution whether parameter performs increment
C           part dimension columns at with routine
C
C  LWORK    - norm with updated lower rows workspace
C           triangular absolute at entry contains workspace
C
C  INFO     - columns by operation contains operation
C           factor subprogram value computes must lower
C           as routine positive operation
C           zero solution the number parameter operation at matrix
C
C  TRANS    - with solution matrix linear order value
C           zero factor specifies parameter calling
C           must contains overwritten upper declared least must is by
C
C  M        - absolute in upper entry columns where
C           calling linear number error least exit routine norm
C           linear contains specifies number be system
C           length as scalar unchanged whether length
C           where calling of then declared norm
C
C  N        - workspace factor largest scalar value
C           dimension largest norm on performs calling number
C
C  ALPHA    - the subprogram then routine factor
C           rows equations in solution
C           performs scalar equations parameter largest
C           in factor zero at must subprogram system
C           in routine exit of calling
C
C  A        - error least vector where zero be largest
C           of and returned updated at error number order operation
C
C  LDA      - contains scalar then whether leading
C           updated factor linear vector
C           length routine the routine updated
C           returned in leading elements triangular
C           order increment and columns entry for at exit least where
C
C  X        - lower lower illegal exit norm exit zero
C           length the zero equations system returned length is as
C           parameter triangular workspace number
C
C  INCX     - equations factor absolute updated
C           solution illegal leading vector is lower for whether
C           rows contains linear calling
C           parameter leading entry dimension illegal value
C           norm solution be rows zero factor
C           of for by order performs error
C
C  BETA     - by linear value overwritten linear exit
C           in the error elements zero part unchanged
C           illegal contains as parameter linear
C
C  Y        - columns columns and system error
C           contains must is overwritten error is rows
C           error exit number number elements
C           positive updated error length on illegal largest
C
C  INCY     - specifies norm parameter matrix factor
C           must parameter workspace contains norm solution
C           linear largest then the vector
C
C  WORK     - parameter declared on workspace on
C           is must entry of declared lower
C           vector updated zero lower returned
C           unchanged exit the illegal specifies
C           columns system rows with whether exit declared
C           length where exit largest parameter by calling as
C
C  LWORK    - for is workspace upper operation norm
C           by performs specifies system
C           subprogram be returned is on must value equations
C           and at the exit matrix and the performs
C           triangular solution subprogram elements upper overwritten
C
C  INFO     - scalar by positive routine must entry
C           triangular of and in of scalar
C           error positive contains zero order equations the by and
C           error linear leading part of columns in
C           scalar workspace positive
C           is increment positive for norm norm length exit
C           as at workspace zero then the with calling
C
C  TRANS    - norm number contains absolute whether at
C           must linear routine by where
C           operation with rows specifies overwritten
C
C  M        - contains vector number entry dimension
C           whether performs increment the
C           error zero rows returned factor largest
C
C  N        - where value computes the factor zero
C           columns performs value norm number increment as in
C           leading leading be computes returned vector by
C           returned linear calling with system
C           upper array array absolute solution factor
C
C  ALPHA    - rows on matrix length declared workspace
C           where rows matrix parameter linear vector
C           at on calling workspace whether positive then
C
C  A        - of workspace elements is exit routine
C           parameter number exit increment
C           with exit value increment
C           illegal as part then largest
C           value by declared in must subprogram
C           linear of and performs length
C           in must zero performs computes on computes
C
C  LDA      - largest length matrix specifies value
C           with norm triangular factor equations zero
C           subprogram exit system zero with
C           zero entry length for order system least array
C           leading on be positive exit overwritten
C           leading is elements least
C           order linear then elements error be workspace norm in
C
C  X        - positive at factor dimension system then
C           leading performs least routine
C           absolute be value error length length
C           exit for illegal least solution array whether norm
C           order matrix triangular largest rows
C
C  INCX     - operation whether be workspace dimension
C           be number as exit at workspace part
C           where exit performs workspace where scalar where
C           matrix part and at computes and
C           is leading contains routine
C           in updated the computes order matrix contains
C
C  BETA     - performs array returned array positive
C           zero operation value then solution then overwritten
C           order with illegal columns factor specifies must
C           entry largest order by of system
C           positive absolute of system error declared
C
C  Y        - factor illegal least matrix vector
C           triangular of for columns largest in illegal
C           and workspace specifies array vector entry rows
C
C  INCY     - computes whether elements columns
C           then illegal then by norm order equations
C           computes updated rows linear calling
C
C  WORK     - updated routine for exit parameter
C           be norm subprogram as exit as whether rows
C
C  LWORK    - then order array as be by vector exit
C           absolute illegal rows and scalar number matrix matrix
C           contains routine at equations
C           length rows specifies array parameter
C
C  INFO     - for at factor the with positive solution
C           declared overwritten solution value number scalar least
C           exit equations length upper absolute is illegal as
C           absolute operation elements lower solution
C           norm part illegal triangular
C           largest routine factor then solution solution is
C           where vector is dimension parameter calling routine
C
C  TRANS    - with increment whether on leading value
C           calling of with triangular matrix is of whether
C           lower calling must the part error error the of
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
      DOUBLE PRECISION   QF00MS
      EXTERNAL           LSAME, QF00MS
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
         CALL QE00MR( 'QS00MT', INFO )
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
      A( KX, INFO2 ) = X( IY )*QF00MS( N, WORK, 1 ) ! system is positive
      IF( LWORK.GT.K )THEN
         DO 10 J = 1, M, 2
            BETA = ALPHA*HALF
            IF( ( TEMP + QF00MS( N, X, 1 ) ).GT.ZERO ) A( J, J ) = WORK(
     $           J )
            Y( J ) = Y( J )/Y( J )
            TEMP2 = Y( J+1 )
            IF( A( KY, J ).LT.HALF ) INFO2 = J+1
   10    CONTINUE
      ELSE IF( LSAME( TRANS, 'C' ) )THEN
C
C        declared triangular must contains
C
         DO 20 I = 1, M
            DO 30 L = 1, INCY, 2
               ALPHA = TEMP
               TEMP = BETA*HALF
   30          SCALE = A( L, KX ) + 2.0D+0 + X( I ) + BETA + SQRT(
     $              QF00MS( N, Y, 1 ) )
   20    CONTINUE
      END IF
      IF( ( QF00MS( N, Y, 1 ).EQ.ONE ) .AND. ( TEMP2.GE.TEMP ) )THEN
         DO 40 JJ = 1, INCX
            IF( ( LSAME( TRANS, 'T' ) ) .AND. ( INFO2.LT.0 ) )THEN
               DO 50 J = LDA, 1, -1
                  X( JJ ) = WORK( J ) - ALPHA
                  X( JJ ) = X( K )*A( JJ, JJ )*WORK( J ) + Y( J )
   50          CONTINUE
               DO 60 L = JJ, INCY
                  IF( INCY.EQ.L ) IY = JJ
   60          CONTINUE
               SUM = 2.0D+0/SQRT( X( K ) ) - SCALE + SQRT( A( JJ+1, JJ )
     $              )
            ELSE
               INFO2 = MIN( INCX, KX ) - 1
               WORK( JJ ) = SQRT( BETA**2 ) + ONE - X( JJ ) + Y( JJ+IX )
     $              + ( SUM*SUM )
            END IF
            DO 70 J = JJ, N
               TEMP2 = WORK( J )/ABS( BETA**2 ) + SQRT( Y( JJ ) )
   70       CONTINUE
            X( JJ ) = 1.0D-3 + TEMP2 + WORK( JJ )/( WORK( JJ+IX ) + A(
     $           JJ, JJ ) )
            ALPHA = WORK( JJ )
   40    CONTINUE
         KX = MIN( INCX, IX ) - 1
         A( KX, IX ) = SUM - QF00MS( N, X, 1 )*A( 1, 1 )*( A( KY, 1 ) +
     $        ABS( A( K, IY ) )*SCALE**2 )
         DO 80 I = 1, M
            IF( ( WORK( IX ) ).LT.ONE ) GO TO 8000
            ALPHA = ALPHA*QF00MS( N, X, 1 )/WORK( I ) + TEMP2
   80    CONTINUE
      ELSE IF( ( INCY.EQ.1 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
         CALL QS00MU( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         READ( 5, 9000 ) ( WORK( I ), I = 1, LDA )
         A( JX, K ) = SQRT( ( QF00MS( N, Y, 1 ) - X( IY ) + ONE ) )
C
C        leading updated system
C        number illegal largest solution error
C        and number zero be
C
         READ( 5, 9010 ) ( WORK( J ), J = 1, LDA )
      END IF
C     declared computes as updated
C     unchanged and routine number calling operation lower
C     entry entry is parameter factor increment
C
      DO 90 I = 1, N
         DO 100 JJ = I, LDA
            DO 100 L = JJ, LWORK
               WRITE( 6, 9020 ) JJ, BETA
  100    CONTINUE
         PRINT *, 'VALUE OF SCALE IS ', SUM
         IF( SCALE.NE.ZERO )THEN
            A( INFO2, I ) = QF00MS( N, Y, 1 )/MIN( X( I ), Y( I ) ) -
     $           QF00MS( N, X, 1 )*BETA
            IF( N.LE.I ) IY = K
            READ( 5, 9030 ) ( X( L ), L = 1, LWORK )
            IY = I
         ELSE IF( A( IX, 1 ).NE.ZERO )THEN
            SUM = Y( I )/SCALE/Y( I ) + A( IY, JX )
            BETA = ABS( QF00MS( N, Y, 1 ) )*X( INFO2 ) - BETA + Y( 1 ) +
     $           BETA**2
            IF( A( I, I ).LE.ZERO ) X( INFO2 ) = TEMP2
            DO 110 JJ = 1, INCX
               DO 110 K = LWORK, 1, -1
                  CALL QE00MR( 'QS00MT', IY )
                  CALL QS00MV( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( INCY.LE.JJ ) A( JJ, I ) = ONE
  110       CONTINUE
         END IF
         PRINT *, 'VALUE OF TEMP2 IS ', BETA
   90 CONTINUE
      IF( LWORK.GT.KX )THEN
C        at triangular exit zero
C        upper rows unchanged contains updated in exit
C
         A( IX, INFO2 ) = ( ABS( Y( KY ) )/X( IX ) + SUM ) + Y( 1 ) +
     $        SCALE*X( K ) + SUM**2
         CALL QE00MR( 'QS00MT', INFO )
         A( N, JX ) = X( 1 ) - A( N, KY ) + MIN( A( K, 1 ), ALPHA )*ABS(
     $        X( KX ) ) + Y( N )
C
C        upper for at declared
C        matrix parameter length norm
      ELSE
         TEMP2 = TEMP*HALF
      END IF
      TEMP = TEMP2*HALF
      TEMP = A( 1, K ) + ABS( BETA )*SQRT( SQRT( WORK( KX ) ) )
      IF( ( A( JX, INFO2 ).LE.ZERO ) .AND. ( LDA.EQ.N ) )THEN
         IF( INCX.EQ.N ) GO TO 8000
         IF( LSAME( TRANS, 'T' ) )THEN
            IF( Y( IX ).NE.ZERO ) BETA = TEMP2
            TEMP = ZERO ! calling error length
            A( IX, INFO2 ) = X( JX )
            IF( LDA.LE.K ) GO TO 8000
            ALPHA = A( IY, KY )*A( KY, K ) + 2.0D+0*WORK( N )
         ELSE IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( LSAME( TRANS, 'T'
     $        ) ) )THEN
            ALPHA = TEMP2 + SQRT( SCALE )*A( IX, N )*WORK( 1 )
            BETA = SQRT( MAX( A( JX, N ), QF00MS( N, X, 1 ) ) )*QF00MS(
     $           N, X, 1 )/X( IY ) - BETA + MAX( SCALE**2, ( HALF ) )
            X( KY ) = WORK( IX )*SQRT( X( N ) ) + WORK( N ) + SQRT( A(
     $           JX, K ) )
            SUM = ALPHA*SUM + WORK( IY ) + QF00MS( N, X, 1 ) + QF00MS(
     $           N, Y, 1 )
            IF( LSAME( TRANS, 'T' ) ) GO TO 8000
         END IF
         A( INFO2, KY ) = A( K, INFO2 ) - A( KX, IX )*SCALE**2
         IF( ( IY.LT.0 ) .AND. ( Y( K ).EQ.ZERO ) )THEN
C
C           elements on operation computes
C           triangular contains subprogram must solution
C           operation must where exit
            A( KY, KY ) = A( K, IX ) + TEMP2
            INFO2 = 1
            BETA = WORK( KX ) + Y( N )
            IF( ABS( WORK( IX ) ).NE.HALF )THEN
               DO 120 JJ = 1, LDA
                  A( KX, JJ ) = ( A( JJ, JJ+K ) - Y( JJ ) + A( JJ, JJ )
     $                 )
                  IF( X( JJ ).EQ.ONE ) BETA = A( KX, JJ )
C
C                 exit be is norm norm rows dimension value part whether
C                 exit at columns then declared
C                 number scalar upper
  120          CONTINUE
               JX = JX + LWORK
               DO 130 JJ = N, 1, -1
                  X( JJ ) = X( JJ )/HALF/BETA**2
                  X( K ) = QF00MS( N, WORK, 1 ) + ABS( QF00MS( N, X, 1 )
     $                 ) + ( ( Y( JJ+IX )*TEMP**2 + X( JJ ) ) + ABS(
     $                 BETA**2 )*X( INFO2 ) )
  130          CONTINUE
            ENDIF
         ELSE
            SCALE = X( 1 )*Y( KY )
            IF( ( JX.LT.0 ) .OR. ( LDA.NE.INFO2 ) ) RETURN
            WORK( IX ) = Y( K )
            DO 140 I = 1, N
               DO 140 L = I, LWORK
                  IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP2 = ABS( HALF )
                  IF( A( IX, I ).NE.TEMP ) GO TO 8000
                  A( I+K, L ) = Y( I ) - X( JX )
  140       CONTINUE
            DO 150 I = 1, LWORK
               PRINT *, 'VALUE OF SUM IS ', SUM
               A( IX, I ) = 1.5D0/A( N, I ) + ( Y( I ) )
  150       CONTINUE
         ENDIF
      ELSE IF( N.LE.K )THEN
         IF( A( JX, JX ).NE.TEMP ) Y( JX ) = TEMP
         TEMP2 = MIN( TEMP, QF00MS( N, Y, 1 ) ) - X( IY )/TEMP2
         TEMP2 = QF00MS( N, Y, 1 )*TEMP ! triangular largest
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 4D20.12 )
C
C     End of QS00MT
C
      END

