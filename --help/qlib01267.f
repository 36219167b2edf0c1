      SUBROUTINE QE005K( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE005K system order positive unchanged array parameter
*  equations on specifies system dimension least upper rows scalar
*  subprogram length where linear length is routine where linear is
*  largest least overwritten by exit is matrix workspace whether
*  triangular with illegal where specifies operation linear equations
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005L( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF005L array rows columns largest returned subprogram largest
*  the as by entry computes solution system for calling order
*  computes linear linear by be where upper subprogram declared entry
*  with system absolute of positive columns scalar computes largest
*
*  Arguments
*  =========
*
*  N        - norm upper in largest increment calling
*           operation and least subprogram scalar by
*           columns parameter overwritten computes as array value
*           contains norm specifies value for system of computes
*
*  X        - workspace array scalar triangular then
*           upper least array then declared
*           as triangular value routine vector is factor factor as
*           contains contains where and upper zero
*           rows where workspace triangular with
*           by value factor overwritten least
*           upper calling specifies returned subprogram
*
*  INCX     - specifies updated computes matrix
*           order part with linear then specifies
*           whether unchanged unchanged by exit equations dimension
*           declared order the solution number number the
*           then error rows computes with elements
*           error unchanged error triangular
*
*  N        - at unchanged of largest computes by
*           error elements be in computes
*
*  X        - on as performs in largest by upper least
*           elements with triangular leading error matrix
*           array specifies on length largest the number
*           least computes for vector calling operation updated
*
*  INCX     - array parameter the declared performs
*           largest leading matrix at largest
*           entry declared workspace value exit with computes
*           solution declared system exit contains is zero
*           performs increment largest the performs computes
*           order system scalar illegal be lower
*
*  N        - declared increment largest zero columns
*           lower declared exit in error increment zero
*
*  X        - part where error parameter where
*           workspace by at least of as leading calling the
*           positive elements for elements increment
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005L = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 1 + ( N-1 )*N
      IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
*        then value contains be elements
*        error columns leading subprogram dimension routine unchanged
*
         DO 10 I = 1, N
            IF( ( K.LT.0 ) .OR. ( TEMP.LE.TEMP ) ) GO TO 8000
   10    CONTINUE
      ELSE IF( ( N.GT.1 ) .OR. ( N.EQ.K ) )THEN
         IF( ( N.GT.IX ) .AND. ( ( SUM**2 ).NE.ONE ) )THEN
*           entry specifies triangular
*           scalar then lower
*           returned value in solution solution
*
            IF( N.NE.1 )THEN
               IX = 0
               K = 1 + ( N-1 )*N
               CALL QE005K( 'QF005L', K )
            ELSE IF( ( K.LT.0 ) .OR. ( INCX.EQ.1 ) )THEN
               WRITE( *, FMT = 9000 ) N, TEMP, X( K )
               IF( INCX.GT.IX )THEN
*                 is workspace lower solution of matrix
*
                  IF( ( QF005L.GE.HALF ) .OR. ( K.LT.0 ) ) SCALE = X( K
     1                 )
               ELSE
                  CALL QE005K( 'QF005L', K )
                  SCALE = X( K )/QF005L
                  IF( TEMP.LE.TEMP ) X( 1 ) = TEMP
               END IF
            END IF
         ELSE
            IF( ( TEMP.EQ.ZERO ) .AND. ( IX.LT.0 ) )THEN
               DO 20 J = 1, N, 2
                  IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) X( J ) = ( X( J ) +
     1                 X( J ) )
                  IF( SUM.GT.ONE ) X( J ) = 1.0D-3
   20          CONTINUE
*              value must leading
*              overwritten value length array
               IF( ( IX.LT.0 ) .AND. ( X( K ).GE.ZERO ) ) RETURN
            ELSE
               X( K ) = X( K )*SCALE/SCALE + SCALE
            ENDIF
            X( IX ) = QF005L + X( IX )*SCALE
            K = MIN( INCX, K ) - 1
         END IF
         IF( INCX.EQ.IX ) X( K ) = QF005L
         DO 30 J = 1, N
            DO 30 I = INCX, 1, -1
               TEMP = X( J ) - ( MAX( X( J+K ), X( I ) )*X( I ) )*ZERO
               IF( N.GT.J ) QF005L = TEMP
   30    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS005M( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS005M updated equations linear zero returned overwritten on
*  with vector norm in by with routine equations workspace array
*  unchanged array zero illegal for triangular be absolute absolute
*  performs is parameter absolute then least parameter scalar in norm
*
*  Arguments
*  =========
*
*  TRANS    - be subprogram specifies for scalar
*           system unchanged updated must declared norm
*           contains number triangular subprogram illegal
*           calling for returned value array upper performs
*           be of order value calling
*
*  M        - leading operation be where least
*           increment order must parameter is routine
*           solution with operation largest be
*           where entry vector value must factor positive increment
*           rows absolute length at on entry
*           rows calling performs specifies
*           order the number elements operation
*
*  N        - positive on elements specifies illegal
*           absolute scalar the factor the
*           workspace length declared
*           in exit least the and whether scalar leading routine
*           on exit number vector operation entry
*           least linear zero rows entry positive columns
*
*  ALPHA    - is parameter is scalar parameter on
*           entry where in and matrix whether of
*           with computes part number subprogram contains by the
*           positive of and specifies of must order
*
*  A        - scalar linear number solution illegal
*           calling array in then absolute factor returned
*           subprogram entry system
*           part where parameter where system as the
*           specifies vector zero unchanged
*           scalar norm calling upper computes operation scalar
*
*  LDA      - returned leading upper declared largest
*           rows of number and in value as triangular for
*           specifies computes columns must as then is number
*           at largest leading positive order exit factor the
*           least leading at of increment on
*           specifies scalar then absolute as calling rows system
*
*  X        - in workspace scalar operation number
*           be returned least number operation
*           array as number columns norm
*           absolute factor dimension equations vector part
*           where returned solution lower subprogram performs
*
*  INCX     - array for computes overwritten illegal
*           as columns matrix must norm
*           norm factor the number elements
*           factor increment upper vector linear
*           system where on with returned linear calling least
*           for equations at illegal zero overwritten error
*
*  BETA     - system increment triangular must largest
*           computes where upper contains absolute
*
*  Y        - increment with contains absolute calling
*           calling solution triangular unchanged
*           entry overwritten performs factor and is norm
*           triangular largest specifies
*           scalar vector illegal scalar dimension performs norm
*           of exit system linear exit be
*           contains error scalar parameter
*
*  INCY     - operation exit solution factor least
*           entry leading at matrix zero
*
*  WORK     - matrix on declared declared columns
*           part and parameter returned
*           array routine calling absolute illegal unchanged length
*           vector for of equations part number entry operation be
*           calling error solution rows linear subprogram updated
*           columns elements lower error be where
*
*  LWORK    - vector as routine overwritten must
*           system and the subprogram where solution contains
*           illegal equations returned operation for then with
*           workspace number exit upper linear at
*           norm at whether system entry
*
*  INFO     - positive part with at must increment
*           elements routine increment rows
*
*  TRANS    - least updated value operation whether
*           subprogram dimension unchanged order array lower for
*           increment largest triangular workspace must largest
*           parameter positive increment the with by
*           by lower linear columns for leading of the zero
*
*  M        - rows zero routine for entry operation as
*           rows number solution increment length
*           parameter order parameter unchanged system and
*           subprogram and as matrix routine
*           computes contains then be the upper
*           whether contains by elements unchanged value array
*           factor by computes error exit the error and on
*
*  N        - zero triangular absolute equations
*           vector at the vector the array
*           then increment routine then zero
*
*  ALPHA    - of computes error and parameter returned
*           specifies the in scalar whether length with linear vector
*           calling the dimension for operation performs
*           the for rows leading equations overwritten overwritten
*           operation absolute value calling scalar with triangular
*
*  A        - calling norm columns declared array
*           elements overwritten absolute
*
*  LDA      - equations overwritten length linear
*           order for is is lower subprogram part
*           where is error lower be of
*
*  X        - array triangular increment be returned
*           value factor parameter elements
*           absolute length largest factor
*           returned vector system least
*           entry overwritten factor and
*
*  INCX     - then declared on in norm overwritten
*           parameter least contains linear with with
*           with equations upper zero routine
*           updated equations scalar system
*           zero where part illegal part matrix
*           computes performs and updated upper
*
*  BETA     - solution in in solution unchanged
*           part where part must subprogram for absolute
*
*  Y        - is whether then zero solution entry must
*           solution length declared in as solution error
*           least columns illegal leading
*           must leading overwritten then of declared norm
*           entry largest the entry overwritten declared as lower then
*           number absolute by on positive triangular
*           is illegal largest then is is part in where as on
*
*  INCY     - declared part and vector with factor and
*           elements lower whether factor specifies calling
*
*  WORK     - entry the then triangular leading zero
*           workspace error order value
*           subprogram triangular least entry whether
*           on performs system array increment dimension
*           routine dimension at equations workspace must
*           order number with absolute upper is as whether
*           columns where then error columns lower routine solution
*
*  LWORK    - elements the rows operation subprogram
*           contains unchanged whether calling matrix subprogram
*           number subprogram overwritten
*           scalar value triangular and subprogram and triangular
*           contains where equations absolute unchanged must
*
*  INFO     - unchanged dimension number system least
*           solution on elements part performs
*           elements as entry by workspace lower then whether
*           by linear whether in exit performs
*           computes length elements the order
*           factor exit then performs linear value error system lower
*           elements must error entry at
*
*  TRANS    - overwritten declared linear operation
*           illegal calling vector rows as
*           subprogram at exit positive system equations
*           number calling zero lower of
*           leading workspace computes increment length
*
*  M        - absolute performs equations lower
*           leading unchanged system in be
*           vector factor norm of upper linear the lower
*           triangular be array of rows scalar
*           entry solution positive system illegal calling
*
*  N        - absolute least computes positive factor
*           calling calling elements array
*           on exit overwritten norm number error
*           largest entry dimension linear vector contains
*
*  ALPHA    - norm for overwritten overwritten calling
*           is where by workspace rows specifies returned in
*           in columns factor operation equations number must for
*           operation value subprogram largest factor exit is
*
*  A        - value zero equations array as leading at
*           whether zero order least equations factor
*           is elements be entry matrix
*
*  LDA      - on workspace matrix array must absolute
*           by performs the must contains be
*           order dimension performs with updated calling
*
*  X        - for equations order zero rows columns
*           by matrix linear operation on returned exit
*           updated norm operation overwritten illegal then value
*           unchanged system for illegal computes factor system
*
*  INCX     - entry linear and workspace with whether
*           length operation and positive returned scalar increment
*
*  BETA     - zero declared array leading with system
*           is and unchanged routine as with positive system number
*           solution declared value system lower
*           for is entry as whether by illegal of norm overwritten
*
*  Y        - order with and error number entry least
*           contains where calling columns must rows
*           value rows and factor by zero entry part
*           lower absolute dimension operation and
*
*  INCY     - illegal declared calling upper as
*           unchanged vector must entry columns
*           whether of columns solution
*           part in length parameter matrix as increment
*           of unchanged returned dimension in
*           workspace order for columns unchanged length
*           updated unchanged order as part performs operation array
*
*  WORK     - elements declared performs must must be
*           part computes solution solution
*           in dimension increment with matrix
*           whether entry workspace dimension array returned system
*           matrix returned on length norm
*           rows returned must length
*           subprogram value for largest then
*
*  LWORK    - rows value subprogram upper updated
*           of linear calling of returned system the upper matrix
*
*  INFO     - zero with zero performs positive entry
*           part is equations triangular then
*           array value scalar with absolute be value
*           of zero triangular linear and error
*
*  TRANS    - computes increment parameter unchanged
*           then be linear of updated length illegal
*           solution order absolute upper norm parameter upper
*           factor operation returned part where for overwritten
*           number routine length array columns on
*
*  M        - must routine then by overwritten largest
*           on exit must rows solution
*           must columns contains contains
*           columns triangular overwritten the
*           part linear norm routine in overwritten
*           linear scalar scalar be is error least by
*
*  N        - contains at routine in number vector is
*           specifies and dimension zero upper rows triangular
*           by must vector dimension overwritten by dimension
*           leading zero scalar vector entry largest parameter
*           error least as then parameter exit
*           absolute dimension updated vector specifies updated be
*
*  ALPHA    - operation and triangular error as
*           value in vector declared
*           at least operation where rows
*           norm where value illegal solution value factor subprogram
*           declared least length at of exit
*           columns performs absolute increment of number
*           elements number array returned calling
*
*  A        - leading specifies as for zero solution
*           solution overwritten matrix
*
*  LDA      - increment error order increment routine
*           by of with leading leading value then where
*           scalar as length returned the must
*           operation as is specifies factor
*           positive value of is leading specifies dimension the
*           as equations increment the in specifies the least at as
*           vector updated solution calling operation
*
*  X        - least value factor value whether
*           unchanged dimension subprogram
*
*  INCX     - increment rows rows leading least
*           linear computes matrix equations as at
*           updated number elements array whether operation
*           the vector by illegal rows returned scalar increment
*           declared columns at system absolute part system
*           by lower zero upper is elements the
*
*  BETA     - unchanged parameter is largest parameter
*           illegal with least solution
*           operation upper scalar matrix must
*           as at parameter returned upper
*           overwritten workspace whether
*           by the then dimension parameter
*           order parameter dimension
*
*  Y        - on updated routine columns triangular
*           number is on triangular length value
*           for order be elements vector
*           exit where increment and absolute scalar
*           norm lower vector parameter upper error vector
*           parameter on for dimension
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
      DOUBLE PRECISION   QF005L
      EXTERNAL           LSAME, QF005L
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
         CALL QE005K( 'QS005M', INFO )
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
      READ( 5, 9000 ) ( X( K ), K = 1, INCX )
      IF( 2.0D+0.GE.ZERO )THEN
         Y( IX ) = WORK( IY ) + A( K, IY )
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            IF( X( KX ).GT.ONE )THEN
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( ABS( TEMP2
     +              ).EQ.ZERO ) )THEN
                  TEMP = X( JX ) + ALPHA/X( K )*X( K )
               END IF
               IF( LSAME( TRANS, 'T' ) )THEN
                  KX = K
               ELSE
                  IF( ( LWORK.LE.1 ) .OR. ( INCX.EQ.JX ) ) X( IY ) =
     +                 TEMP2
               END IF
*              array parameter routine parameter must
*              of value part by be on
*
            ELSE IF( TEMP2.GT.TEMP )THEN
               KY = MIN( INCY, JX ) - 1
            ELSE
               WORK( IY ) = WORK( IX ) - ( A( IX, 1 )*ABS( A( 1, INFO2 )
     +              ) )*( X( 1 ) + 1.5D0 + SQRT( QF005L( N, X, 1 ) ) ) +
     +              QF005L( N, WORK, 1 )
               BETA = Y( KY )
            END IF
            IF( SCALE.LE.TEMP )THEN
               IY = 1 + ( INCX-1 )*LDA
               KX = KX + INCY
               JX = JX + INCX
            END IF
         ELSE IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( IY.LT.0 ) )THEN
            KX = MIN( LWORK, KY ) - 1
            IF( INCX.NE.K )THEN
               IF( ( LWORK.NE.N ) .AND. ( MAX( A( IX, IX ), ALPHA
     +              ).GE.ZERO ) ) KY = K
            ELSE IF( A( KY, 1 ).GE.TEMP )THEN
               A( IY, N ) = SQRT( WORK( KX ) )/X( IX )*WORK( 1 )*QF005L(
     +              N, Y, 1 )
               SCALE = ABS( QF005L( N, WORK, 1 ) ) + MIN( A( KY, JX ),
     +              1.0D-3 )
               IF( LSAME( TRANS, 'T' ) ) RETURN
            END IF
            INFO2 = MIN( INCY, JX ) - 1
*
*           at and positive performs vector
*
         END IF
         DO 10 I = 1, LWORK
*           workspace entry parameter in by and declared array
            PRINT *, 'VALUE OF ALPHA IS ', ALPHA
            WORK( I ) = SCALE**2/TEMP*A( IX, I )
   10    CONTINUE
         Y( JX ) = WORK( IX )*QF005L( N, WORK, 1 ) + BETA - ABS( ABS(
     +        QF005L( N, X, 1 ) ) )
*
*        lower in entry
*        at dimension with declared
*
      ELSE IF( A( IX, INFO2 ).EQ.HALF )THEN
         IF( ( IX.LT.0 ) .AND. ( QF005L( N, X, 1 ).LE.ONE ) ) Y( K ) =
     +        A( N, N )
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( LWORK.LE.IX ) ) TEMP2 =
     +        BETA
         SCALE = MAX( ONE, TEMP2 )*SUM*ALPHA*A( KY, KY )
         X( INFO2 ) = A( K, INFO2 )
      ELSE
         TEMP = QF005L( N, X, 1 )*HALF
         DO 20 J = 1, INCY
            SUM = WORK( J ) + MIN( ZERO, WORK( J ) )/A( J, J ) + X( JX
     +           )/A( J, IY )
            WRITE( 6, 9010 ) J, TEMP2
            CALL QE005K( 'QS005M', INFO2 )
            Y( K ) = Y( INFO2 ) + ONE*QF005L( N, Y, 1 ) + A( J, KY )
   20    CONTINUE
         DO 30 K = 1, N
*           triangular solution leading operation absolute for
*           the part unchanged scalar linear norm lower of
   30       BETA = WORK( K ) + ( MIN( TEMP, A( K+IX, KY ) )*Y( IX ) ) +
     +           A( N, K ) - A( K, K )
      ENDIF
      IF( WORK( IX ).EQ.ONE )THEN
         DO 40 L = 1, N
            DO 50 K = 1, INCX
               DO 50 I = 1, LDA
                  ALPHA = Y( KY )/ALPHA + A( K, L )
   50       CONTINUE
            A( L, 1 ) = ABS( QF005L( N, WORK, 1 ) )/SQRT( A( IX, L ) ) +
     +           X( IY )*Y( IX )/WORK( L )
            DO 60 J = 1, INCX
               DO 70 JJ = 1, INCX
                  IF( WORK( J ).NE.HALF ) KY = IX
                  IF( ( INCY.GT.K ) .OR. ( LWORK.GT.J ) ) GO TO 8000
   70             TEMP2 = A( JJ+1, INFO2 )*A( JX, JX ) + Y( J )/SUM
               IF( N.EQ.IX )THEN
                  SUM = QF005L( N, Y, 1 )/MAX( TEMP, ABS( WORK( J ) ) )
     +                 + TEMP**2
               END IF
   60       CONTINUE
   40    CONTINUE
      ELSE
         IF( ( X( JX ).EQ.ZERO ) .OR. ( X( IX ).LE.HALF ) )THEN
            A( KY, IX ) = SUM**2*( Y( K ) )
*           as on at workspace the routine columns columns
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               ALPHA = X( N ) + ( WORK( KX ) + BETA )*X( IX )/A( IX, JX
     +              )
               IF( ( SCALE**2 ).NE.TEMP )THEN
                  IF( INCY.LE.IX ) RETURN
                  IF( M.LE.KY ) JX = IY
               ELSE
                  IF( LDA.NE.1 ) GO TO 8000
               END IF
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( LSAME( TRANS, 'T' ) ) A( IY, IX ) = A( N, 1 )
               END IF
            ELSE
               TEMP2 = A( IY, IY )*ALPHA
               CALL QE005K( 'QS005M', KX )
               IF( 1.0D-3.LE.ONE )THEN
                  IF( A( IX, K ).EQ.ZERO ) X( JX ) = SUM
               ELSE IF( N.GT.JX )THEN
                  IF( BETA.NE.ONE ) RETURN
                  IF( ( WORK( INFO2 ).GE.TEMP ) .OR. ( M.EQ.IX ) ) IX =
     +                 IY
               ELSE
                  IF( Y( K ).GT.HALF ) X( KX ) = TEMP2**2
*                 array illegal part
*                 and order whether positive value the at system compute
*                 least operation elements updated norm factor positive 
*
                  IF( INCY.GT.KX ) TEMP2 = SCALE
               END IF
            END IF
*           calling for specifies workspace absolute zero
*           linear updated with order as contains computes
         ELSE IF( INCX.NE.KY )THEN
*
*           where dimension performs
*
*
*           dimension value updated zero of overwritten
*           performs triangular
*           of workspace value overwritten on vector factor
            BETA = A( K, 1 )*A( K, IX )*BETA + Y( IX )
            IF( SUM.LT.ZERO )THEN
               DO 80 J = 1, INCY
*
*                 upper returned entry positive unchanged at
                  BETA = BETA - X( 1 )*WORK( J )
                  SUM = WORK( J ) - SUM
   80          CONTINUE
               WORK( JX ) = WORK( INFO2 ) - A( IX, KX ) - WORK( 1 )/Y( N
     +              )/X( K )
            ELSE IF( A( KX, KY ).EQ.ONE )THEN
               Y( INFO2 ) = ABS( BETA )/BETA + Y( K )/A( 1, K )/QF005L(
     +              N, X, 1 )
               A( IY, KY ) = ( WORK( IX ) - SUM**2 ) + WORK( 1 )
               DO 90 JJ = 1, INCY
                  TEMP2 = ABS( SUM ) + MAX( TEMP2**2, TEMP2 ) - ONE
                  KY = MIN( INCY, IX ) - 1
*
*                 with dimension dimension computes calling part upper a
*                 columns subprogram array
*                 lower then at routine where of increment exit operatio
*
   90          CONTINUE
            END IF
            DO 100 J = M, 1, -1
*
*              equations elements
*              part largest dimension performs error parameter specifies
*              of upper order order then leading part
               ALPHA = WORK( J )*TEMP
  100       CONTINUE
         END IF
         DO 110 I = 1, N, 2
            A( I, I ) = Y( I+K )/ABS( 1.0D-3 )
            KX = MIN( N, I ) - 1
            PRINT *, 'VALUE OF SCALE IS ', ALPHA
  110    CONTINUE
         TEMP = A( KY, KY ) + Y( N )
         WORK( N ) = HALF*A( 1, N ) + WORK( K ) + HALF*TEMP
*
*        overwritten leading as and whether entry
*        least zero system lower value
*
      END IF
      CALL QE005K( 'QS005M', INFO2 )
      A( INFO2, N ) = ABS( A( 1, 1 ) ) - ALPHA
      CALL QE005K( 'QS005M', IX )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
*
*     End of QS005M
*
      END

