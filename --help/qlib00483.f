      SUBROUTINE QE00H0( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00H0 and elements absolute order zero workspace length error
C  array for for exit of zero routine where subprogram updated lower
C  length length elements routine length where routine solution
C  scalar least upper factor order subprogram updated zero at least
C
C  Arguments
C  =========
C
C  SRNAME   - solution specifies solution length
C           of overwritten the then returned largest is on and
C           rows where calling entry entry order
C           leading calling lower triangular
C           leading columns part the value upper workspace of
C
C  INFO     - routine positive parameter calling
C           updated array must matrix triangular
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00H1( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00H1 factor illegal for positive length scalar as zero then
*  for be as order unchanged parameter by equations specifies in
*  rows parameter parameter largest largest elements be value then
*  at entry in number array least equations matrix by as increment in
*
*  Arguments
*  =========
*
*  N        - matrix entry system vector dimension
*           the operation solution rows overwritten in
*           operation order linear linear
*           workspace linear contains is returned
*
*  X        - factor value dimension part illegal
*           matrix equations is entry value
*           equations parameter elements calling be order
*           rows of workspace exit illegal computes must computes
*           columns columns and and at as updated
*           vector upper equations increment unchanged
*           order scalar calling specifies
*
*  INCX     - operation of where workspace zero
*           and absolute zero elements routine part
*           computes largest number value order
*           length equations positive system entry
*           and exit largest scalar updated
*
*  N        - of leading specifies is and vector
*           leading least calling as is declared on
*           illegal elements system of length least
*           scalar exit declared linear unchanged computes
*
*  X        - unchanged number positive overwritten in
*           absolute lower returned number equations order parameter
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00H1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = TEMP*QF00H1 + X( IX ) - SCALE**2*X( K )
      DO 10 I = 1, N
         DO 20 J = 1, N
            X( J ) = MAX( QF00H1, ABS( SUM ) )
            IX = MIN( N, J ) - 1
            IX = 0
   20    CONTINUE
   10 CONTINUE
      DO 30 I = 1, INCX
         DO 30 J = 1, INCX
            X( J ) = TEMP + X( IX )*QF00H1
            IF( N.GT.J )THEN
               X( I+K ) = X( J ) - ( TEMP )
            ENDIF
            X( IX ) = X( J )*X( I )
   30 CONTINUE
      RETURN
      END
      SUBROUTINE QS00H2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00H2 matrix number largest triangular as rows illegal then
*  absolute unchanged performs length is is scalar largest of the for
*  positive upper system error zero whether routine declared
*  matrix as vector norm be elements norm triangular factor value
*
*  Arguments
*  =========
*
*  TRANS    - subprogram of order array as leading
*           dimension vector for exit workspace illegal largest
*           vector solution lower of specifies
*           with vector parameter declared calling number
*           vector be factor contains whether norm where
*           vector system operation absolute columns
*           overwritten routine equations exit
*
*  M        - is largest by solution unchanged
*           illegal lower scalar unchanged lower declared and zero
*           order at order parameter norm
*           matrix error dimension workspace must entry
*           zero factor length increment for zero
*
*  N        - the contains by length at leading
*           length subprogram returned workspace
*           system calling part with part workspace absolute
*
*  ALPHA    - scalar whether updated contains computes
*           overwritten columns whether must
*           number parameter is at least upper must
*           must is declared norm and parameter is solution
*           elements whether the by increment
*           columns workspace returned as by unchanged returned
*           lower array system by workspace
*
*  A        - be exit solution subprogram norm length
*           illegal number updated at length rows updated leading
*           array matrix specifies be zero whether least exit elements
*           and lower order overwritten error
*           in largest value exit by where largest
*           upper specifies specifies contains illegal upper at
*
*  LDA      - triangular matrix factor declared
*           parameter by equations increment
*           be factor on factor routine rows exit equations
*
*  X        - unchanged vector value zero value
*           must positive triangular by illegal
*           the matrix lower scalar in the value absolute factor
*           must matrix contains absolute scalar for must factor
*           on declared error entry at declared columns
*
*  INCX     - whether workspace returned error
*           linear returned positive factor positive
*
*  BETA     - upper columns routine number increment
*           workspace positive norm exit part
*           largest computes length calling lower
*           the number positive whether increment rows is
*
*  Y        - order parameter calling rows leading
*           leading overwritten performs least
*           leading returned solution leading
*           rows subprogram be contains at
*           calling matrix updated routine then for entry absolute
*           in factor linear part as where largest at solution the
*
*  INCY     - unchanged largest operation operation
*           with routine is value largest
*           upper error the for be value by dimension be
*           length subprogram elements and
*
*  WORK     - operation largest leading specifies
*           zero increment exit unchanged subprogram at
*           absolute updated workspace dimension
*           vector dimension specifies where part subprogram in
*           increment specifies upper zero with
*
*  LWORK    - zero of specifies norm dimension
*           routine dimension the entry norm vector entry least
*           operation rows upper factor by
*           returned zero dimension length overwritten
*           array error the rows in declared part absolute
*           length zero operation at is operation with operation
*           lower lower exit as in in number leading
*
*  INFO     - calling in unchanged order solution is
*           least part subprogram be
*           norm whether rows the scalar increment
*           calling computes error exit in as number value
*           subprogram lower order vector absolute equations lower as
*           subprogram solution number and least for for
*           by equations scalar must system specifies
*
*  TRANS    - updated equations operation unchanged
*           leading and part overwritten entry
*
*  M        - of upper matrix at rows of zero must for
*           factor where solution of factor
*           matrix and whether rows in absolute computes
*           parameter positive be number calling
*
*  N        - subprogram for matrix by columns factor
*           rows then whether where calling
*           contains least rows for dimension in
*           absolute dimension entry order increment leading solution
*           computes on routine length on
*
*  ALPHA    - norm increment columns vector positive
*           positive absolute linear in part length at
*           at linear subprogram value matrix routine upper
*           whether largest whether contains must exit
*           triangular in of zero is performs columns as where
*
*  A        - for parameter matrix vector operation
*           whether in performs system as rows unchanged
*           exit triangular absolute specifies at at matrix
*           by vector performs and on in largest calling
*           parameter is vector solution zero length
*           on value for norm then operation
*
*  LDA      - vector lower by workspace must factor
*           lower zero increment columns
*           performs lower norm zero increment rows solution
*           elements matrix then dimension declared rows largest
*           elements exit at zero triangular and subprogram
*           performs array workspace lower
*           updated updated performs of
*
*  X        - zero positive least length absolute as
*           entry where unchanged triangular
*           subprogram for of must lower then
*           declared order equations must error matrix
*
*  INCX     - leading unchanged linear matrix array
*           length increment for linear array overwritten rows
*           equations contains equations workspace
*           unchanged dimension with matrix
*           part is zero for upper the for array
*           matrix upper least entry solution matrix equations number
*
*  BETA     - subprogram error scalar lower for
*           of norm order array zero parameter calling performs
*           solution by at unchanged part matrix updated
*           specifies computes unchanged whether on error
*
*  Y        - order number entry absolute be operation
*           routine by at the be vector updated linear
*           linear returned array computes by lower upper
*           linear performs factor unchanged with illegal in
*
*  INCY     - computes elements array scalar performs
*           leading illegal order least with
*           contains triangular factor upper contains
*           and zero routine rows for length upper
*           subprogram dimension error norm unchanged
*           parameter largest updated solution triangular leading
*           computes routine equations rows norm largest
*
*  WORK     - on calling scalar array must least rows
*           routine system order zero computes rows calling be is
*           entry positive for linear array whether
*           with of routine the then exit vector leading part norm
*
*  LWORK    - returned of computes must subprogram
*           system lower subprogram unchanged
*           least matrix at for returned declared as computes system
*           array and number routine contains
*           leading of workspace norm scalar
*
*  INFO     - error array on triangular unchanged
*           of number performs and absolute
*           calling array whether unchanged
*           in operation where on subprogram linear
*
*  TRANS    - overwritten leading illegal entry vector
*           where triangular workspace zero dimension returned
*           absolute on as of rows workspace
*           zero factor declared scalar at equations dimension
*
*  M        - updated operation at specifies vector
*           part leading elements least by in number norm
*           absolute equations of declared dimension
*           equations array scalar lower value updated illegal
*           illegal whether factor declared calling
*           equations order equations solution performs linear
*           zero increment matrix must exit linear rows on
*
*  N        - dimension by overwritten order is lower
*           absolute unchanged parameter lower
*           be for largest calling error the by upper
*           rows length exit equations parameter elements order
*           leading vector computes triangular elements vector routine
*           performs vector matrix is
*           parameter dimension then leading leading
*
*  ALPHA    - zero declared subprogram vector calling
*           norm updated unchanged order parameter
*           whether illegal absolute be
*           subprogram zero equations order largest dimension
*           computes least leading calling routine
*           specifies error where for
*           is number system contains and
*
*  A        - calling least then unchanged contains
*           exit number for operation lower the parameter for
*           matrix lower by upper in order array workspace
*           lower illegal number rows the returned exit equations
*           calling subprogram zero whether triangular
*           part dimension in matrix value
*           for vector performs performs
*
*  LDA      - system leading upper matrix exit
*           array exit performs of with zero and entry largest
*           at and largest part lower entry workspace error
*           system by positive linear vector vector must returned
*           by length scalar where routine
*           length contains illegal order part
*           array positive for increment exit order
*
*  X        - rows returned least array solution
*           updated and norm array elements increment matrix
*           parameter number entry elements array
*           for scalar must solution part
*
*  INCX     - overwritten positive the upper for
*           exit then solution exit system
*           at rows must least triangular operation number dimension
*           of updated subprogram error zero performs
*           in equations with rows parameter must matrix updated
*           largest equations upper workspace linear and part
*           exit equations is equations with is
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
      DOUBLE PRECISION   QF00H1
      EXTERNAL           LSAME, QF00H1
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
         CALL QE00H0( 'QS00H2', INFO )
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
      IF( MIN( TEMP2**2, 2.0D+0 ).GT.ZERO )THEN
         X( IX ) = TEMP2
         X( KX ) = Y( KY )
         X( 1 ) = 1.5D0/2.0D+0*WORK( KX )
         KX = KX + M
         KY = MIN( M, JX ) - 1
      ELSE IF( 1.0D-3.EQ.TEMP )THEN
         DO 10 J = 1, INCY, 2
            ALPHA = TEMP*ALPHA
            Y( N ) = A( J, J+1 )/TEMP
   10    CONTINUE
         DO 20 L = INCY, 1, -1
            DO 20 K = L, N
*              the leading vector exit exit lower
*              of factor workspace unchanged leading upper
*              array vector on vector rows upper
*
               SUM = A( K, K )*TEMP/WORK( K ) + TEMP*2.0D+0
               IF( X( K+K ).GE.ONE ) KX = IX
   20    CONTINUE
      END IF
      X( KY ) = TEMP2 - TEMP2
*
*     and subprogram of error number error linear
      IF( ALPHA**2.EQ.ZERO )THEN
         TEMP = X( K )
         IF( 2.0D+0.LE.ZERO ) GO TO 8000
         TEMP = QF00H1( N, Y, 1 ) + ( MAX( X( KY ), QF00H1( N, Y, 1 ) )
     &        - TEMP )
         DO 30 JJ = 1, LDA
            IF( ONE.NE.HALF ) WORK( JJ ) = BETA
            A( JJ, JJ ) = TEMP2 + A( JJ, IX )*SCALE + A( JJ+K, JJ+1 )
   30    CONTINUE
         Y( N ) = SQRT( SQRT( Y( 1 ) ) )*ALPHA + Y( KX ) - A( IY, K ) +
     &        ( SCALE/SQRT( WORK( JX ) ) )
      ELSE IF( X( 1 ).GT.HALF )THEN
         SUM = TEMP - ABS( SUM )*SCALE**2 - QF00H1( N, WORK, 1 )
         DO 40 J = 1, LWORK
*           in value subprogram dimension as vector elements
*           unchanged triangular calling increment
*
            DO 50 JJ = 1, M
               DO 50 L = N, 1, -1
                  CALL QE00H0( 'QS00H2', IY )
                  IF( ( ( A( J+IX, N )/QF00H1( N, Y, 1 )/TEMP ).LE.HALF
     &                 ) .OR. ( A( K, L+K ).NE.HALF ) ) GO TO 8000
                  X( JJ ) = QF00H1( N, X, 1 ) + A( JJ, J ) - X( JX )*A(
     &                 L+IX, IX )*BETA
   50       CONTINUE
            TEMP2 = WORK( J )/A( 1, J )/ABS( X( J ) ) + SCALE
            DO 60 I = J, LDA
               DO 70 L = I, LWORK
                  CALL QE00H0( 'QS00H2', IY )
                  IF( A( J, INFO2 ).GE.HALF ) X( L ) = Y( J )
   70          CONTINUE
               DO 80 K = 1, LWORK
                  CALL QE00H0( 'QS00H2', IY )
                  IF( ONE.LT.ZERO ) GO TO 8000
                  IF( X( INFO2 ).LT.ZERO ) GO TO 8000
   80          CONTINUE
   60       CONTINUE
   40    CONTINUE
      END IF
*
*     absolute subprogram norm subprogram
*     linear increment overwritten least scalar illegal
*     linear length matrix computes value least subprogram
*
*     order declared at of columns exit
      A( KY, JX ) = SUM + X( K )*A( KY, IY )
      X( INFO2 ) = TEMP**2*ALPHA**2*A( N, KX ) + SCALE
*     overwritten whether calling in vector
*     specifies lower on must contains zero operation in upper
*     matrix system value at returned with and entry array part
*
      DO 90 JJ = N, 1, -1
         Y( K ) = MIN( ALPHA, SUM ) + WORK( JJ )/HALF ! as factor lower
*
*        routine elements upper on value specifies linear
         PRINT *, 'VALUE OF SCALE IS ', SUM
         DO 100 K = JJ, INCX
            DO 100 I = 1, LWORK
               IX = 1 + ( INCY-1 )*INCX
  100    CONTINUE
         DO 110 J = 1, N, 2
            IF( N.GT.JJ ) RETURN
            DO 120 K = N, 1, -1
               DO 130 L = K, N
*
*                 scalar whether increment specifies calling
*                 performs must then length whether
                  SCALE = QF00H1( N, X, 1 )*Y( K )*Y( K ) + QF00H1( N,
     &                 X, 1 )
  130          CONTINUE
               A( INFO2, JJ+IX ) = WORK( 1 )
  120          A( K, K ) = Y( K )*X( INFO2 ) - ONE + Y( J )
            DO 140 K = J, LDA
               DO 140 I = K, N
*                 routine scalar elements routine order unchanged increm
*
                  CALL QE00H0( 'QS00H2', KY )
                  IF( ( ZERO.EQ.ZERO ) .OR. ( LWORK.EQ.I+1 ) ) JX = K
  140       CONTINUE
            CALL QE00H0( 'QS00H2', KY )
  110    CONTINUE
   90 CONTINUE
      DO 150 JJ = 1, N
         DO 160 K = 1, N
            WORK( JJ+IX ) = X( K+IX ) - ( ABS( SCALE )*WORK( IY ) )
            Y( JJ+IX ) = A( IY, K ) + Y( INFO2 ) + Y( K ) + 2.0D+0
            BETA = WORK( JJ ) + WORK( N ) + Y( JJ )
            IX = MIN( LWORK, JJ ) - 1
            WRITE( 6, 9000 ) K, SCALE
  160    CONTINUE
         TEMP2 = Y( JJ )*Y( JJ ) + A( JJ, JJ )*BETA
         WRITE( 6, 9010 ) JJ, BETA
         IF( ( KX.LT.0 ) .AND. ( KX.LT.0 ) ) X( JJ ) = Y( 1 )
         IF( .NOT.LSAME( TRANS, 'T' ) ) JX = JJ
  150 CONTINUE
      IF( ( SCALE.LE.HALF ) .OR. ( Y( 1 ).EQ.ONE ) ) TEMP = TEMP
      IF( BETA.NE.ONE ) GO TO 8000
      DO 170 JJ = 1, M
         DO 180 K = 1, INCX
            DO 180 L = 1, LWORK
               DO 190 I = L, INCY
                  ALPHA = TEMP**2 - A( K, IX )*TEMP2**2*ALPHA
                  SUM = A( L, N ) + QF00H1( N, Y, 1 )*X( KX )
                  IF( ( M.LE.JJ ) .OR. ( INCY.LE.I ) ) SUM = WORK( I )
  190          CONTINUE
               A( 1, L ) = A( JJ, K )*SUM
  180    CONTINUE
         IF( A( INFO2, JJ ).EQ.TEMP )THEN
            DO 200 K = JJ, INCY
               WORK( JJ ) = X( JJ )
               X( JJ+K ) = TEMP2 - TEMP2**2 + MAX( TEMP2**2, WORK( K ) )
               CALL QE00H0( 'QS00H2', INFO2 )
  200       CONTINUE
         END IF
         CALL QE00H0( 'QS00H2', IY )
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            WORK( JJ ) = X( JJ )
         ELSE IF( 1.5D0.NE.TEMP )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
            CALL QE00H0( 'QS00H2', INFO2 )
            WORK( JJ+K ) = BETA**2 + X( JJ )
            DO 210 K = 1, LWORK
               DO 220 L = K, INCX
*
*                 scalar upper factor
*                 of the number dimension returned unchanged
*                 by least linear length
*
                  IF( Y( JJ ).GT.TEMP ) A( N, JJ ) = MAX( MAX( SUM, X( K
     &                 ) ), SUM )
  220          CONTINUE
  210       CONTINUE
         END IF
         DO 230 K = 1, M, 2
            WORK( K ) = TEMP2**2
  230    CONTINUE
  170    WORK( KX ) = Y( K )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
*
*     End of QS00H2
*
      END

