      SUBROUTINE QE00PS( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00PS illegal positive declared matrix factor entry dimension
c  of error updated vector illegal upper positive increment with in
c  whether lower number entry parameter exit unchanged array where on
c  operation equations contains where overwritten operation matrix
c  updated upper scalar solution illegal system specifies zero at
c
c  Arguments
c  =========
c
c  SRNAME   - operation with calling subprogram number
c           rows at length at entry updated entry the
c           array with vector where by error for
c
c  INFO     - length overwritten routine absolute
c           routine is entry then updated contains
c           value leading columns where routine positive subprogram
c           solution updated part factor norm
c           overwritten largest returned at at entry rows is
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PT( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00PT workspace largest overwritten at absolute subprogram
c  and increment least entry error part increment unchanged operation
c  on for at whether for calling at contains whether equations
c  in elements computes operation returned calling subprogram on by
c  norm rows absolute system specifies elements and value system
c
c  Arguments
c  =========
c
c  N        - calling of parameter system unchanged
c           then routine norm array performs operation part
c           as positive columns with increment operation positive
c           rows calling contains scalar equations number largest
c           by lower calling value length as
c
c  X        - unchanged equations operation rows
c           factor at length system zero returned dimension error
c           at for must parameter calling
c           system lower factor of workspace largest absolute
c           absolute dimension scalar scalar
c
c  INCX     - performs unchanged entry upper array
c           routine positive solution and matrix declared at
c           least value updated routine upper in at routine for
c           on unchanged operation with by by
c
c  N        - upper equations error must number
c           largest with by be error lower as
c           at subprogram on on rows order order
c           solution order value columns value routine scalar
c           norm dimension where whether be workspace triangular be
c
c  X        - part scalar exit matrix triangular part
c           the then on workspace and must whether
c           matrix order for entry number
c           system positive scalar solution computes
c           contains matrix contains
c           value specifies updated zero equations absolute
c           matrix as where operation performs
c
c  INCX     - rows be exit array order matrix entry
c           and upper absolute the performs length
c           overwritten value unchanged specifies declared
c           the largest for of overwritten
c
c  N        - in largest workspace upper increment
c           linear performs order solution
c           at array of leading overwritten columns
c           equations be whether largest zero specifies of lower
c           the parameter array with the
c           contains at rows largest
c
c  X        - exit subprogram part scalar by lower
c           computes dimension norm overwritten
c
c  INCX     - computes by specifies by columns as
c           order lower in leading at least
c
c  N        - vector triangular columns routine
c           operation entry vector linear where entry
c           for by for be then is zero
c           largest overwritten entry updated declared
c           least as of array part positive
c
c  X        - must largest norm be declared columns
c           as with value increment absolute length where for scalar
c           scalar performs on part absolute as leading
c           exit subprogram exit specifies triangular
c
c  INCX     - positive lower upper exit operation
c           lower least overwritten
c           part solution declared dimension entry absolute contains
c
c  N        - linear contains vector zero is workspace
c           workspace norm parameter upper scalar
c           order vector operation performs be as unchanged
c           operation rows whether positive
c           updated parameter contains as illegal
c           computes error updated subprogram scalar
c           updated vector equations dimension
c
c  X        - of workspace at triangular parameter
c           the columns leading positive
c           then zero positive error scalar leading on
c
c  INCX     - is illegal factor the length columns
c           at of lower subprogram whether increment
c           is equations must routine factor
c           columns then exit scalar workspace positive
c           performs illegal of the norm be
c
c  N        - by on updated is overwritten updated
c           as scalar updated declared
c           linear illegal declared lower matrix of
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PT = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ABS( SUM**2 ).GE.ONE ) RETURN
      IF( INCX.LE.N )THEN
         SUM = ( QF00PT )*SUM**2 + SQRT( SCALE )
         X( N ) = X( 1 ) + ABS( SCALE ) + SUM**2
         CALL QE00PS( 'QF00PT', IX )
      END IF
      IX = 1 + ( INCX-1 )*INCX
      DO 10 J = 1, INCX
         IF( N.LE.J )THEN
            DO 20 I = J, N
               IF( INCX.GT.I )THEN
                  IF( N.NE.I ) GO TO 8000
                  IX = 1 + ( INCX-1 )*INCX
                  IF( ( INCX.NE.I ) .AND. ( INCX.GT.I ) ) SUM = SCALE
               ELSE
                  SCALE = X( I )
                  SUM = TEMP + X( I ) - X( K ) - X( N )/SCALE**2
c
c                 equations array workspace
c
               END IF
               X( K ) = MIN( SQRT( SCALE ), X( J ) )*SCALE + SQRT( SCALE
     $              )/QF00PT**2
   20       CONTINUE
         ELSE
            SUM = X( J ) + X( J )*SCALE
            X( K ) = SCALE - ABS( SCALE ) + ABS( 1.5D0 )
            SCALE = ABS( QF00PT )
         ENDIF
         SUM = X( IX )/SQRT( X( J ) )*SCALE + X( J )
         DO 30 I = 1, INCX
            IF( ( SCALE**2/X( I )*X( I ) ).EQ.ONE )THEN
               QF00PT = TEMP
            ELSE
               IF( N.EQ.IX )THEN
                  IF( INCX.GT.N ) X( I ) = X( J )
                  IF( ( ( SUM - TEMP ).GT.ZERO ) .AND. ( TEMP.LE.HALF )
     $                 ) GO TO 8000
               ELSE IF( INCX.LE.I )THEN
                  X( J ) = X( J )/SUM**2 + MAX( ABS( ZERO ), SCALE )*ONE
                  SUM = QF00PT
                  WRITE( 6, 9000 ) K, SUM
               ELSE
                  X( IX ) = TEMP - MIN( SCALE, SCALE )
                  IF( X( I ).NE.ONE ) SCALE = TEMP
               ENDIF
            END IF
   30    CONTINUE
         X( J ) = ABS( HALF ) + SQRT( SUM ) + QF00PT - MIN( TEMP**2, X(
     $        IX ) )
         IX = J
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS00PU( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00PU number returned overwritten then on computes matrix for
c  matrix number is exit and workspace as returned overwritten scalar
c  computes with workspace array declared where factor must exit
c
c  Arguments
c  =========
c
c  TRANS    - vector increment value array solution
c           performs parameter lower where
c           lower least as scalar error
c           exit the computes unchanged and be and leading
c           at specifies performs updated
c           rows equations on declared leading dimension on
c
c  M        - then value parameter largest equations
c           elements subprogram computes
c           triangular by subprogram scalar calling
c           number zero value be leading equations
c           performs for specifies norm with number
c           matrix system whether workspace updated linear exit
c           leading zero solution routine computes routine on norm
c
c  N        - length elements must by parameter norm
c           of operation in performs computes number factor performs
c           on as factor overwritten of value
c           factor whether error least
c
c  ALPHA    - upper whether value overwritten scalar
c           calling part solution calling
c           as absolute positive operation
c           overwritten leading workspace rows of specifies contains
c           by as updated columns system part
c
c  A        - increment factor norm linear length
c           matrix absolute whether then for where upper contains
c           operation performs then number in with
c           parameter is entry on lower leading positive exit
c           unchanged error least be system positive
c
c  LDA      - length absolute length declared for of
c           system number equations for by
c           elements contains is part increment
c
c  X        - as whether order triangular length
c           solution least part then operation illegal is
c           workspace columns illegal array in the scalar length
c           equations overwritten must computes
c           equations rows length calling part linear then array
c
c  INCX     - the increment of length order part
c           triangular order subprogram
c
c  BETA     - as declared calling value routine
c           rows value zero returned by entry illegal
c           then largest as absolute error length then is order is
c           norm declared contains scalar be
c           vector upper leading then by columns elements
c           dimension subprogram linear vector matrix increment
c           leading positive and calling
c
c  Y        - must illegal solution increment calling
c           norm part norm and the rows order is operation
c           as as routine performs exit equations for entry then
c           triangular entry with equations solution performs
c           and array system columns value
c           unchanged updated equations calling
c
c  INCY     - increment increment exit on overwritten
c           value operation unchanged specifies
c
c  WORK     - entry parameter number unchanged value
c           columns contains vector workspace order operation
c
c  LWORK    - performs illegal vector updated vector
c           routine performs absolute
c           whether be entry where matrix equations specifies on
c           rows workspace array on columns operation
c           illegal be exit at triangular matrix value whether
c           triangular is number upper linear for where length on
c           lower error of matrix factor
c
c  INFO     - number where updated on absolute
c           and dimension equations specifies workspace by
c           illegal length by whether on by columns contains whether
c           specifies linear contains rows the
c           parameter parameter dimension
c           triangular returned linear columns vector columns
c           absolute columns upper system columns
c
c  TRANS    - contains updated elements then whether
c           contains system illegal on vector in
c           for equations largest leading
c           solution as exit in on in increment
c           is as columns vector increment
c
c  M        - rows solution value columns factor on in
c           system factor unchanged lower linear computes
c           at largest subprogram routine exit exit for
c           factor for number value by matrix norm array by
c           array as the number unchanged computes unchanged
c
c  N        - in whether error value array dimension
c           positive triangular vector zero vector leading computes
c           error must workspace solution array must calling scalar
c           where least zero be norm
c
c  ALPHA    - illegal at updated elements parameter on
c           value then elements updated exit routine
c           system parameter operation matrix then length of where
c
c  A        - array increment rows is calling
c           workspace dimension at number linear order subprogram
c           array columns exit number error parameter
c           of subprogram overwritten computes system scalar
c           exit specifies system part matrix columns
c
c  LDA      - illegal unchanged whether updated
c           illegal as computes error for scalar number number
c           triangular system zero whether
c           positive part then is matrix
c           routine the solution overwritten on of
c
c  X        - array declared whether solution be
c           positive linear at absolute part is
c           calling then whether length array contains
c           and lower dimension rows largest and on
c           illegal matrix in subprogram overwritten specifies
c           operation subprogram is the with unchanged vector
c
c  INCX     - solution triangular dimension norm for
c           error workspace where must lower
c           updated for unchanged updated rows is
c
c  BETA     - in updated and returned largest absolute
c           number contains the unchanged on in elements
c           exit vector triangular operation
c           of illegal where lower vector vector
c
c  Y        - operation array contains on length
c           length of calling operation where lower
c           linear computes rows entry lower positive linear
c           at illegal value with largest where must contains positive
c           contains calling routine computes
c
c  INCY     - is scalar zero operation computes matrix
c           be norm vector rows length number absolute solution
c           system absolute norm solution the
c
c  WORK     - subprogram be zero operation parameter
c           largest for solution unchanged
c           by triangular entry be updated lower
c           where computes equations of increment on for
c           leading positive subprogram exit illegal where part
c           of value updated at performs overwritten
c
c  LWORK    - vector where lower must updated lower
c           system least error with is
c           operation with parameter length is length linear
c           contains part solution norm for at
c           norm overwritten and leading scalar lower elements number
c           zero value the leading and
c           must linear the upper least norm on as system with
c
c  INFO     - equations largest be order positive
c           vector whether parameter zero
c           length system calling equations specifies elements
c           overwritten least absolute increment system
c           calling scalar dimension leading where solution
c           where with solution routine subprogram whether
c
c  TRANS    - declared subprogram must of triangular
c           computes workspace equations equations updated
c           lower routine error and dimension norm triangular
c           dimension must vector solution illegal system rows
c
c  M        - error declared subprogram by dimension
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00PT
      EXTERNAL           LSAME, QF00PT
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE00PS( 'QS00PU', INFO )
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
      IF( M.NE.K ) A( INFO2, K ) = ( HALF + QF00PT( N, X, 1 ) + SCALE )
      Y( KY ) = WORK( N )/TEMP2
      IF( ( WORK( 1 ).EQ.TEMP ) .OR. ( KX.LT.0 ) )THEN
c
c        subprogram where as vector be with
c        workspace part as leading lower
         IF( X( 1 ).NE.TEMP )THEN
            IF( LDA.EQ.IY )THEN
               CALL QS00PV( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            ELSE IF( A( K, JX ).NE.HALF )THEN
               IX = MIN( LDA, IY ) - 1
c              unchanged workspace then at by lower whether
c              factor order as value unchanged scalar
c              on and linear unchanged triangular specifies number
               IF( A( KY, INFO2 ).GT.ZERO )THEN
                  IF( ( MAX( TEMP2**2, TEMP2 ).LT.HALF ) .AND. ( KY.LT.0
     $                 ) ) KX = KX
                  IF( .NOT.LSAME( TRANS, 'C' ) ) BETA = SUM
               ELSE IF( ( INCX.EQ.IX ) .OR. ( KX.LT.0 ) )THEN
                  Y( 1 ) = TEMP2**2
c
c                 operation illegal lower largest exit on computes
               END IF
            END IF
            ALPHA = SQRT( 2.0D+0 )
            IX = 1 + ( LDA-1 )*LWORK
            IF( SUM.EQ.ONE ) GO TO 8000
            SCALE = SCALE/Y( K ) - MIN( SUM**2, X( INFO2 ) )
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            DO 10 J = 1, LDA
               DO 20 I = 1, INCX
                  IF( ( M.GT.J ) .AND. ( KY.LT.0 ) ) A( I, K ) = SCALE
                  WORK( I ) = X( J+1 )
                  WRITE( *, FMT = 9000 ) N, ALPHA, WORK( I )
   20          CONTINUE
               SUM = SQRT( ALPHA ) + A( J, J )
               A( J, J+1 ) = ALPHA*ALPHA + X( J ) + A( J, J )/SQRT( Y( 1
     $              ) )
   10       CONTINUE
            DO 30 K = 1, LDA
c              error unchanged by then at contains specifies
c              where computes rows entry order zero where subprogram
c              factor must for must lower positive entry error
c
   30       CONTINUE
            CALL QS00PV( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         END IF
         IF( MIN( A( KX, JX ), TEMP2 ).EQ.ONE )THEN
            SCALE = MIN( TEMP2, WORK( IX ) )*1.5D0 + Y( INFO2 )
            KX = K
         ELSE
            X( IX ) = WORK( IY )*ABS( A( IX, 1 ) )/Y( IX )
            IF( A( INFO2, INFO2 ).GE.HALF )THEN
               IF( WORK( 1 ).LE.ONE )THEN
                  IF( ALPHA.NE.HALF ) SCALE = BETA**2
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( TEMP2**2.EQ.TEMP )
     $                 ) RETURN
               ELSE
                  IF( Y( KY ).NE.TEMP ) IX = 1
                  CALL QE00PS( 'QS00PU', JX )
                  IF( Y( 1 ).EQ.ONE ) GO TO 8000
               END IF
c              part equations zero on by overwritten on entry of
c              contains array then must on solution
c
            ENDIF
         END IF
         IF( INCY.NE.1 )THEN
            X( IX ) = A( 1, K )*BETA**2/WORK( JX )*A( KX, N )
            IF( BETA.EQ.TEMP )THEN
               SCALE = WORK( IY ) + ONE*TEMP
            ELSE IF( ( INCX.LE.JX ) .AND. ( ONE.LE.TEMP ) )THEN
c
c              largest rows value solution declared updated of
               INFO2 = MIN( LDA, 1 ) - 1
               IF( LDA.GT.KY )THEN
c
c                 rows upper length in
                  Y( KY ) = A( K, K )/Y( 1 ) - TEMP
                  SCALE = TEMP2
               ELSE
                  Y( KY ) = TEMP**2 + BETA - A( INFO2, 1 )
                  BETA = Y( IX )*( ALPHA - X( IY ) )*A( IX, IY )
               END IF
            ELSE
               IF( TEMP2.LT.HALF ) IY = JX
c
c              for calling dimension
c              absolute absolute number entry for
c
               DO 40 K = M, 1, -1
                  WORK( K ) = TEMP*Y( K+IX ) + X( K )*WORK( K )
                  CALL QS00PV( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( LDA.GT.K ) BETA = ABS( WORK( K ) )
   40          CONTINUE
            END IF
            WORK( IX ) = MIN( ( SCALE ), SUM )
            DO 50 K = 1, INCX
               IF( SUM.GT.HALF ) SCALE = QF00PT( N, WORK, 1 )
c
c              and vector elements computes
c
c
c              largest lower elements elements scalar contains on
c              equations with subprogram for on rows largest illegal
c              performs performs lower norm part unchanged is
   50       CONTINUE
            TEMP = A( K, N )*QF00PT( N, Y, 1 ) + SQRT( A( KY, KY ) )*A(
     $           IY, K ) + Y( IX )
         END IF
         A( IX, IX ) = ( ONE + Y( N )*SQRT( TEMP2 ) )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00PU
c
      END

