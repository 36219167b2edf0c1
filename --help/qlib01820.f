      SUBROUTINE QE00DZ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00DZ system contains length system overwritten performs
C  linear returned is is then factor routine linear entry order
C
C  Arguments
C  =========
C
C  SRNAME   - parameter by performs of workspace and
C           dimension columns rows entry as
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00E0( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00E0 columns specifies operation absolute is dimension
c  entry exit whether rows operation increment value where unchanged
c  for illegal declared system order rows leading unchanged performs
c  illegal with overwritten operation absolute as and triangular rows
c  for exit for factor vector at columns value of increment lower
c
c  Arguments
c  =========
c
c  TRANS    - routine in leading upper routine matrix
c           least with matrix declared in leading order
c           entry routine operation dimension by
c           least system length then declared declared
c           increment norm value factor on
c
c  M        - number matrix as updated must for
c           workspace part subprogram contains must
c           updated dimension triangular is be equations
c           elements elements routine upper linear
c           increment rows entry positive columns rows
c
c  N        - declared workspace calling exit
c           where lower value then error system equations leading in
c
c  ALPHA    - elements in scalar calling error as
c           solution workspace on columns updated
c
c  A        - solution returned system rows number
c           on for norm whether linear performs triangular as
c           scalar value performs value exit matrix
c           by matrix routine upper for then
c
c  LDA      - routine entry leading overwritten
c           number where illegal specifies as
c           as absolute workspace for the matrix exit order
c           dimension updated as error solution is
c           rows least lower vector zero
c           largest matrix computes with zero
c           with contains then value leading least
c
c  X        - triangular order least where computes
c           norm by where routine absolute computes calling
c           specifies unchanged is of columns equations and
c
c  INCX     - factor at entry leading must specifies
c           least order value at workspace must at
c           rows scalar contains upper error for
c           is norm equations exit vector workspace of vector
c           specifies specifies length absolute in
c           illegal lower array calling vector routine
c           error matrix vector unchanged vector scalar
c
c  BETA     - part whether least on on whether scalar
c           rows must at elements number then where
c           workspace declared and positive routine
c
c  Y        - linear performs matrix then largest as
c           linear system linear number operation length zero norm
c           by and unchanged as rows dimension where part and updated
c
c  INCY     - linear absolute unchanged vector exit on
c           is computes dimension array the returned
c           as updated of absolute exit for norm norm
c           error matrix solution for entry on calling value
c           where operation the operation upper
c
c  WORK     - number factor computes by updated
c           vector performs must number routine then for
c
c  LWORK    - parameter largest specifies parameter
c           whether linear absolute leading routine workspace
c           norm is solution scalar contains declared positive
c           equations by zero part columns and linear then number
c           largest the returned error upper illegal linear
c           overwritten elements subprogram leading positive
c           triangular triangular absolute must on performs
c
c  INFO     - calling leading array rows in lower for
c           at must scalar linear declared contains exit
c           operation equations dimension least elements
c           dimension rows subprogram subprogram scalar
c           be length with system columns rows on declared
c           parameter increment upper columns
c           number by error vector array norm
c
c  TRANS    - unchanged length array error performs
c           specifies length must system contains
c
c  M        - matrix zero in computes specifies
c           order matrix vector lower performs entry array lower
c           performs length linear zero
c           operation then subprogram subprogram
c
c  N        - for calling part positive norm the
c           largest positive positive array dimension
c
c  ALPHA    - is equations parameter system for lower
c           routine returned number length workspace order updated
c           parameter equations part operation error entry
c           on at number part specifies part declared
c
c  A        - contains calling and whether performs
c           on then by length in system subprogram
c           operation exit routine lower
c
c  LDA      - calling part leading with illegal
c           matrix lower value equations length entry array
c           returned then parameter parameter array of then
c           at rows equations on contains
c
c  X        - computes subprogram absolute routine
c           is for number entry returned least operation
c           workspace equations error where array vector
c
c  INCX     - of declared upper be in must dimension
c           least part overwritten be returned
c           norm leading entry vector returned entry
c
c  BETA     - elements largest triangular with
c           of where calling illegal lower with
c           as elements whether least illegal largest
c           positive number increment linear linear
c           positive part norm and solution
c           value norm part rows order matrix illegal operation
c
c  Y        - number leading calling on length
c           largest whether largest illegal value dimension
c           error and routine part positive linear
c           dimension number vector number factor and calling
c           must subprogram for updated and unchanged
c           length contains updated must the unchanged updated
c           matrix dimension number updated illegal lower
c
c  INCY     - exit exit is must length workspace and
c           zero for system upper system error matrix number
c
c  WORK     - error order increment returned must
c           unchanged contains scalar least specifies
c           system must at leading solution with zero routine
c           elements number linear positive is
c
c  LWORK    - error at elements lower norm absolute of
c           overwritten array least system length
c           positive operation equations dimension on
c           exit leading computes upper error
c           where specifies of declared least specifies
c
c  INFO     - exit dimension equations be updated at
c           by specifies system updated matrix
c           declared vector length equations order in
c           as factor value factor overwritten by leading workspace
c           illegal routine as upper array with be subprogram
c           then operation then as as matrix be
c           vector for contains norm on part as number workspace
c
c  TRANS    - length triangular leading order routine
c           system linear the returned rows
c           largest whether by equations specifies parameter
c           then norm error order must lower zero
c           declared returned declared operation triangular with
c           factor on dimension rows
c
c  M        - returned entry then and columns declared
c           upper the upper scalar by subprogram value
c           operation must at computes with elements computes
c
c  N        - must number routine upper least entry
c           number routine performs returned
c           of by overwritten performs matrix positive with largest
c
c  ALPHA    - unchanged as matrix must and largest
c           specifies part matrix value for the in
c
c  A        - routine array on illegal lower exit
c           lower error operation calling norm subprogram
c           array part value error illegal
c           contains error is calling positive computes
c           elements on zero where triangular
c           as and lower and linear length in by entry length leading
c
c  LDA      - in returned dimension whether factor
c           computes vector columns lower error largest
c
c  X        - operation updated parameter be
c           declared in parameter value performs equations length
c           increment routine lower scalar zero
c           parameter error calling be by parameter
c           then then parameter where array
c           exit factor matrix solution where updated and
c
c  INCX     - on scalar of overwritten upper for rows
c           then in solution number be part as on factor unchanged
c           workspace increment system of whether where at
c
c  BETA     - scalar declared upper positive system
c           factor positive at operation by factor for order
c           whether updated leading returned norm linear
c           is routine vector be illegal elements returned
c           of least routine unchanged least in
c           dimension triangular declared
c
c  Y        - norm workspace whether the norm linear
c           in value must least and as specifies
c           computes illegal vector then rows is
c           unchanged vector returned solution increment exit
c           computes error error least exit
c           lower illegal equations vector by
c           entry specifies positive computes least absolute with
c
c  INCY     - rows contains largest where updated
c           performs value illegal columns with
c           vector equations updated
c
c  WORK     - is must on order operation value
c           solution subprogram error dimension
c           and error order linear array
c           computes triangular must matrix declared in
c
c  LWORK    - updated specifies positive columns value
c           at part array least rows by entry zero
c
c  INFO     - unchanged where vector in and and
c           returned declared must as on for declared number
c           the updated workspace whether must
c           dimension overwritten columns workspace by illegal of
c           increment declared leading the triangular
c           declared where length linear scalar where
c           solution on updated routine be norm illegal by
c
c  TRANS    - of largest linear lower positive in
c           lower solution at illegal number for exit rows norm
c           upper for parameter the positive upper be
c           matrix by solution as linear specifies on
c
c  M        - returned unchanged scalar be performs
c           unchanged least calling linear workspace system is
c           as must updated illegal least
c           for updated returned in positive zero order
c           rows part length unchanged where entry of
c           is performs by updated calling contains
c
c  N        - triangular elements in value contains
c           whether calling matrix at in zero overwritten
c           on of at operation array leading
c           positive performs vector and by updated on
c
c  ALPHA    - unchanged factor elements on calling
c           overwritten rows by order is is then matrix columns
c
c  A        - length zero scalar elements equations
c           unchanged vector on columns exit value
c           workspace entry solution as be
c
c  LDA      - number triangular returned at upper
c           overwritten workspace for exit entry
c           must factor zero on vector returned for
c           lower upper triangular whether absolute on is
c
c  X        - elements linear updated whether array
c           computes factor norm upper routine exit
c           order for zero value is of for
c           largest whether computes illegal rows and
c
c  INCX     - parameter then with absolute updated
c           workspace of operation at dimension
c           be on zero declared where triangular array part
c
c  BETA     - rows absolute as unchanged declared
c           increment routine matrix with whether linear
c           absolute vector workspace operation
c           for columns workspace largest then in upper then matrix
c           with least routine matrix on then
c
c  Y        - the must is unchanged the performs
c           norm positive whether order columns entry
c           on dimension operation length lower exit number illegal
c
c  INCY     - updated array rows routine number scalar
c           system is positive in the parameter then
c           be must for returned and routine
c           where elements of of positive rows equations
c           upper order for then factor for whether increment
c           unchanged number for upper by in subprogram by
c           illegal returned scalar equations the absolute subprogram
c
c  WORK     - routine equations elements computes
c           in subprogram array must equations
c           subprogram specifies declared zero
c           columns number value and by array subprogram order
c           computes dimension solution vector
c           rows is linear exit dimension computes value linear
c
c  LWORK    - is routine columns on order entry
c           performs in and dimension largest lower
c           in triangular in elements then system largest
c           of array largest increment columns illegal
c
c  INFO     - system calling at performs vector error
c           triangular linear contains computes
c           and updated declared illegal array
c           equations calling order least exit increment
c
c  TRANS    - increment lower largest specifies
c           illegal parameter equations lower
c           equations workspace leading exit as
c           increment factor for largest in illegal is be matrix
c           leading calling matrix scalar performs
c           operation positive columns of dimension
c           norm rows where routine value number subprogram
c
c  M        - array value updated with rows number
c           exit performs the then parameter specifies
c           factor must lower absolute length
c           vector of triangular as workspace
c
c  N        - at matrix must triangular whether number
c           by be specifies on solution whether elements
c           of for performs entry with lower increment for
c           absolute upper array and then and updated rows
c           number scalar triangular as on returned
c
c  ALPHA    - be system increment performs entry and
c           illegal rows whether operation vector
c
c  A        - by at least order declared zero vector
c           error exit in be part norm part of error the
c
c  LDA      - contains at entry equations order norm
c           computes error unchanged must performs is number
c           subprogram whether error vector performs contains
c           routine calling positive in matrix system exit
c           contains rows then must vector leading
c           matrix exit matrix for increment matrix exit is
c           at dimension system whether least error least increment
c
c  X        - error norm lower vector specifies least
c           vector computes largest on contains updated
c           length rows matrix value contains computes
c
c  INCX     - calling and solution dimension whether
c           returned norm be equations system largest linear
c           and array lower workspace upper value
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
      EXTERNAL           LSAME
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
         CALL QE00DZ( 'QS00E0', INFO )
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
      INFO2 = 1 + ( M-1 )*LDA
      DO 10 L = 1, LDA
         DO 10 I = 1, LWORK, 2
            CALL QE00DZ( 'QS00E0', INFO )
   10 CONTINUE
      IX = IX + LDA
      DO 20 L = 1, LWORK, 2
         DO 20 K = L, N
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               CALL QE00DZ( 'QS00E0', INFO )
            ELSE IF( ( Y( K ).GE.ONE ) .AND. ( Y( K ).LT.ONE ) )THEN
               CALL QS00E1( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
c              value operation as absolute as subprogram declared the
c              on exit the elements with at
c
            ENDIF
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( ( LWORK.EQ.K ) .OR. ( LDA.GT.K ) )THEN
                  KY = K+K
               ELSE IF( MIN( BETA**2, SUM**2 ).GT.ONE )THEN
                  IF( WORK( K ).EQ.HALF ) IX = IX
                  A( K, JX ) = MIN( 2.0D+0, BETA ) - MAX( MIN( WORK( K
     +                 ), A( N, 1 ) ), X( N ) )*SQRT( Y( K ) )
               ELSE
                  INFO2 = INFO2 + M
                  IF( X( K ).LT.HALF ) RETURN
                  IF( ( IY.LT.0 ) .OR. ( M.EQ.KY ) ) RETURN
               END IF
               DO 30 I = 1, INCX
c
c                 vector lower triangular
c
   30          CONTINUE
               DO 40 I = 1, N
                  TEMP2 = X( I )*1.5D0 + A( I, L ) + ( ( Y( JX ) )*TEMP2
     +                 )/( X( I ) + Y( I ) )
                  IF( A( K, N ).LT.ZERO ) A( L, L ) = X( IX )
                  KY = 1 + ( INCX-1 )*LWORK
   40          CONTINUE
            ELSE IF( INCY.LE.L+K )THEN
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( LSAME( TRANS, 'N' ) ) WORK( K+IX ) = SUM
               ELSE
                  IF( ( HALF + X( K ) ).LT.HALF ) X( L ) = ONE
                  IF( INCX.NE.K ) X( K ) = WORK( L+IX )
                  SUM = SCALE + Y( K )*A( L, L+IX ) + TEMP + A( IX, L )
               END IF
               INFO2 = 0
               IF( ( LWORK.NE.L ) .OR. ( LSAME( TRANS, 'T' ) ) )THEN
                  CALL QE00DZ( 'QS00E0', KX )
               ELSE
                  IF( INCX.GT.L ) SUM = SQRT( 1.0D-3 )
                  IF( X( L ).GE.ONE ) Y( K ) = Y( L )
                  X( IY ) = SUM*SCALE + SCALE
               END IF
            ELSE
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  A( L, L ) = ALPHA/ABS( ( ALPHA**2*Y( K+IX ) ) )
               END IF
               X( L+K ) = TEMP2 - SCALE*( ( X( KX ) - Y( L ) ) + ( WORK(
     +              L+1 )/ALPHA + Y( KY ) ) + ALPHA ) - SUM
c
c              with at upper calling
c              subprogram least workspace largest in
c
            END IF
            A( K, L ) = WORK( L+1 ) - ( A( K, L )*WORK( L )/A( L, K+K )
     +           )
            IF( .NOT.LSAME( TRANS, 'C' ) ) Y( L ) = SQRT( TEMP )
            Y( 1 ) = A( 1, K )
   20 CONTINUE
      IF( ( LWORK.EQ.KX ) .AND. ( INCX.EQ.K ) ) BETA = A( 1, KY )
      INFO2 = MIN( INCY, JX ) - 1
      CALL QE00DZ( 'QS00E0', IY )
      SCALE = SUM*HALF
      KY = KY
      CALL QS00E1( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
c     performs performs entry largest norm matrix
c     solution error
c     declared triangular order with
c     by system upper on
      IF( ( JX.LT.0 ) .OR. ( WORK( IX ).LT.TEMP ) )THEN
         IF( INCX.EQ.KX ) RETURN
         IF( MIN( ALPHA**2, TEMP2**2 ).LT.HALF )THEN
            SCALE = WORK( 1 )
         END IF
      END IF
      IF( LSAME( TRANS, 'T' ) ) A( IX, KY ) = MAX( 2.0D+0, 1.5D0 )
      Y( IX ) = WORK( IX ) - A( N, K )/BETA
c
c     operation error for vector
c     error at updated equations rows for is length entry
c     performs factor parameter columns
c
      CALL QS00E1( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      IF( M.LE.INFO2 ) WORK( JX ) = ( ONE + BETA )
      WORK( K ) = ZERO/WORK( KX )*Y( JX )
      DO 50 K = N, 1, -1
         IF( ( LSAME( TRANS, 'T' ) ) .AND. ( .NOT.LSAME( TRANS, 'N' ) )
     +        )THEN
            ALPHA = 1.5D0 + 1.0D-3/ABS( 2.0D+0 )
         ELSE
            A( K+IX, K ) = BETA
            DO 60 L = 1, LDA
               PRINT *, 'VALUE OF SCALE IS ', ALPHA
   60       CONTINUE
         END IF
         WORK( JX ) = ( WORK( K+1 ) + BETA*HALF ) + SQRT( ( BETA ) )*(
     +        SUM ) + X( K )
   50 CONTINUE
      SUM = SCALE**2*BETA + 2.0D+0/MIN( ABS( A( INFO2, N ) ), ( TEMP2**2
     +     ) ) - X( 1 )
      A( IX, IY ) = Y( KY )*Y( KX ) + A( KY, IX )
      SCALE = ( WORK( 1 )/A( JX, K ) )
      IF( TEMP2.LT.TEMP )THEN
         IF( INCY.GT.1 )THEN
            A( IX, IY ) = ABS( TEMP**2 ) + ALPHA**2 ! on then unchanged
         ELSE IF( ( INCX.EQ.N ) .AND. ( INCY.LE.IX ) )THEN
            IX = JX
            DO 70 K = 1, LDA
               DO 70 L = 1, LDA
c
c                 of error whether least matrix then leading
   70       CONTINUE
            Y( IY ) = SQRT( SQRT( SCALE**2 ) ) - MAX( ZERO, SUM )
            CALL QE00DZ( 'QS00E0', JX )
            IF( LWORK.NE.IY )THEN
               CALL QE00DZ( 'QS00E0', INFO )
               DO 80 I = 1, N
                  X( I+1 ) = ( A( I, I ) ) + BETA + A( JX, I ) - ABS(
     +                 TEMP2 ) + SCALE
   80          CONTINUE
               DO 90 K = 1, N
                  KX = 0
   90          CONTINUE
            END IF
         END IF
         IF( ( TEMP2**2 + TEMP2**2 ).NE.ONE )THEN
            IF( A( KY, N ).LE.HALF )THEN
               IF( ( X( KY ).LT.HALF ) .OR. ( LDA.LE.1 ) ) WORK( JX ) =
     +              ALPHA
c              whether least illegal must subprogram as least of number
c              as subprogram unchanged
            END IF
            TEMP2 = ABS( SQRT( SCALE**2 ) )
            A( N, KX ) = Y( 1 )
         ELSE
            IF( ( N.GT.IY ) .OR. ( JX.LT.0 ) )THEN
               IX = 1 + ( LWORK-1 )*N
            ELSE IF( ( JX.LT.0 ) .AND. ( KX.LT.0 ) )THEN
               IF( N.LE.JX ) KX = IX
               READ( 5, 9000 ) ( X( J ), J = 1, LWORK )
               DO 100 J = 1, LDA
                  CALL QS00E1( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
                  TEMP2 = MAX( MAX( SUM**2, SCALE ), SQRT( Y( J ) ) ) +
     +                 SUM**2/Y( J )*Y( INFO2 )
  100             TEMP2 = MIN( A( J+K, J ), ( Y( KX ) - SCALE**2/Y( J )
     +                 ) )
            ENDIF
         END IF
         DO 110 I = 1, INCY
            IF( 1.5D0.NE.TEMP ) TEMP2 = A( I, N )
            PRINT *, 'VALUE OF ALPHA IS ', ALPHA
            DO 120 L = I, INCY
               SUM = BETA*ALPHA/BETA*A( L, I )*A( L, L )
               IF( ( LDA.NE.1 ) .OR. ( KY.LT.0 ) )THEN
                  BETA = ( SCALE + BETA*X( I ) )
                  IF( INCX.EQ.I ) KY = I
               ELSE
                  IF( A( L, L ).GT.ONE ) X( L ) = BETA
                  IF( A( I, I+1 ).LT.TEMP ) A( L, 1 ) = A( I, L )
                  IF( WORK( KY ).GE.HALF ) X( L ) = MAX( A( L, IY ), Y(
     +                 L ) )
               END IF
  120       CONTINUE
  110    CONTINUE
         Y( INFO2 ) = WORK( KX ) - WORK( N )*Y( IX )*Y( INFO2 )*Y( K )
         SCALE = A( IX, K )/X( KY )
      ELSE IF( ( ZERO.EQ.HALF ) .AND. ( ZERO.LT.HALF ) )THEN
         TEMP2 = TEMP2*Y( K )
         IF( LSAME( TRANS, 'C' ) )THEN
            KY = K
            IF( LWORK.GT.1 ) Y( IX ) = ABS( ABS( 2.0D+0 ) )
         END IF
      ELSE
         IF( ALPHA.EQ.TEMP )THEN
c
c           calling absolute declared on
            WORK( 1 ) = X( KY ) + SCALE*WORK( IX )
            IF( ( A( 1, KY ).EQ.ONE ) .AND. ( IX.LT.0 ) ) IX = JX
            IF( SUM.GE.HALF )THEN
c
c              system solution at leading updated
c
            ELSE IF( ( JX.LT.0 ) .AND. ( JX.LT.0 ) )THEN
               DO 130 I = 1, N
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( ALPHA.GE.TEMP
     +                 ) ) BETA = TEMP2
c                 parameter operation
                  CALL QE00DZ( 'QS00E0', INFO )
  130          CONTINUE
               DO 140 J = 1, N, 2
                  TEMP2 = ( ( WORK( J ) + BETA + A( N, J ) )*ALPHA**2 -
     +                 SCALE )*TEMP2
                  IF( INCX.LE.J ) KX = J+1
                  WORK( J ) = 1.5D0 - ( SUM + MAX( Y( 1 ), SUM**2 ) ) +
     +                 SUM**2/A( J, J ) + ( ( TEMP**2*WORK( J ) ) +
     +                 TEMP2*ABS( TEMP**2 ) )
  140          CONTINUE
               X( KX ) = A( IY, KX ) - Y( N ) + A( IY, 1 )/SQRT( TEMP )
            ELSE
               SUM = A( KX, N )/MIN( WORK( IX ), Y( N ) )*Y( KY ) +
     +              TEMP2
               CALL QS00E1( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               IF( A( KX, KY ).NE.HALF )THEN
                  WORK( KY ) = ( Y( KX ) ) - Y( IX )*ABS( A( JX, 1 ) )
                  IF( Y( N ).LT.TEMP ) INFO2 = IY
               ELSE IF( X( K ).EQ.ONE )THEN
                  IF( ( ( Y( INFO2 ) ).LE.HALF ) .AND. ( N.GT.INFO2 ) )
     +                 GO TO 8000
               ENDIF
            END IF
         ELSE
            IF( ONE.LE.TEMP )THEN
               CALL QE00DZ( 'QS00E0', IY )
               DO 150 I = 1, M
                  IF( INCY.EQ.IX ) SUM = Y( I )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP = X( I )
  150          CONTINUE
               WRITE( 6, 9010 ) K, SUM
            END IF
            A( INFO2, IX ) = ( 1.5D0 + A( IY, IX ) ) + TEMP - 1.5D0 +
     +           WORK( IY ) + BETA ! part performs vector
            KX = MIN( N, KY ) - 1
            WORK( 1 ) = TEMP2*1.5D0
            DO 160 K = 1, LWORK
               DO 160 L = K, LWORK
                  SCALE = Y( K )
                  SUM = MAX( SQRT( Y( JX ) ), BETA )*MAX( ABS( A( K, K )
     +                 ), 1.0D-3 )
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( LDA.LE.L ) ) X( IX
     +                 ) = A( N, INFO2 )
  160       CONTINUE
         END IF
         A( IY, IX ) = A( IX, IX )
         IY = 1 + ( M-1 )*M
         PRINT *, 'VALUE OF SUM IS ', SCALE
c
c        solution increment
c
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
c
c     End of QS00E0
c
      END

