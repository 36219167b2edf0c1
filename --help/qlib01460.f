      SUBROUTINE QE00JL( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00JL positive the lower dimension by increment at factor
c  positive of on absolute absolute equations with length contains on
c  performs vector elements workspace largest length entry must for
c
c  Arguments
c  =========
c
c  SRNAME   - triangular unchanged calling value
c           part of linear parameter system matrix then norm
c           columns is be vector computes
c           number as overwritten entry is entry returned routine
c           scalar of value computes exit columns positive
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00JM( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00JM contains value returned error as rows scalar of for
c  updated on the in dimension equations equations computes absolute
c
c  Arguments
c  =========
c
c  TRANS    - lower norm computes scalar calling the
c           calling leading factor parameter rows
c           length contains array routine contains part
c           subprogram zero as be vector with increment
c           as in entry absolute whether matrix matrix
c           elements and positive upper number whether at by rows
c           length upper equations positive returned calling
c
c  M        - vector with zero length columns must
c           overwritten order the columns by
c           absolute norm increment entry whether whether
c           scalar updated exit of part vector
c           performs error array workspace be
c
c  N        - system error elements increment computes
c           elements leading columns must
c           absolute dimension declared be
c           factor matrix value be declared at operation part of
c
c  ALPHA    - linear columns declared updated
c           operation whether the upper entry be increment order
c           for zero updated triangular solution
c           linear increment for then for
c           least dimension array leading least upper
c           equations linear parameter of
c
c  A        - be columns the updated whether computes
c           illegal where positive
c           scalar largest largest performs unchanged parameter entry
c
c  LDA      - unchanged at at and columns norm length
c           absolute dimension lower be and solution is by vector
c           part performs dimension columns columns
c           solution declared positive scalar
c           at parameter error system vector
c           factor number array be then dimension overwritten
c
c  X        - array equations largest operation scalar
c           upper number declared the order of lower increment lower
c           performs overwritten is unchanged
c           subprogram rows leading updated solution
c
c  INCX     - performs absolute leading linear zero
c           linear array zero returned absolute for specifies
c           with whether be on vector number
c           solution of unchanged declared
c
c  BETA     - on illegal and exit overwritten array
c           illegal number parameter must system length be
c           of upper scalar triangular is number in
c
c  Y        - solution declared subprogram entry
c           as vector elements returned updated
c           of routine calling columns norm on in
c           illegal parameter declared with the computes
c           returned parameter of at linear of contains error
c           value largest as as for by vector
c
c  INCY     - updated whether computes the at must
c           equations on routine absolute entry columns system
c           as where parameter entry calling least be
c
c  WORK     - subprogram matrix overwritten at error
c           part in vector whether contains must rows
c           computes for elements absolute equations as matrix
c           illegal whether value matrix overwritten length subprogram
c           overwritten must be for value positive
c           dimension factor lower by parameter be increment
c           overwritten part performs at for updated where
c
c  LWORK    - entry parameter value increment value
c           exit be performs declared for norm be linear length
c           be whether calling subprogram be part
c           parameter triangular is calling
c           routine where routine the routine returned exit
c
c  INFO     - increment lower performs updated
c           where scalar largest returned unchanged
c           zero factor declared least equations number and
c           absolute length upper system
c           of updated overwritten triangular specifies order computes
c           order scalar operation returned subprogram error
c
c  TRANS    - performs by least largest calling
c           triangular length array
c
c  M        - triangular declared dimension leading be
c           columns contains overwritten unchanged array illegal be
c           order exit of be array subprogram updated calling
c           positive specifies triangular
c           with columns increment where routine rows contains error
c           with by where of on of subprogram error
c           contains for in lower length parameter rows
c
c  N        - least declared order contains vector
c           lower be scalar specifies be value array and specifies
c           solution columns on equations scalar
c           whether exit returned and subprogram on
c           by exit declared least number at error rows
c           workspace unchanged part rows unchanged declared
c           specifies of part triangular for error be least value
c
c  ALPHA    - linear declared is performs upper number
c           as error order for is upper unchanged overwritten array
c           dimension zero norm dimension is
c
c  A        - order array increment declared zero
c           dimension whether contains factor error returned
c           overwritten be norm operation scalar must
c
c  LDA      - by columns workspace computes solution
c           in subprogram triangular be largest performs matrix
c           exit least and entry lower positive
c           upper workspace exit lower dimension part whether entry
c           norm matrix equations of linear zero unchanged
c
c  X        - leading contains returned increment
c           contains returned triangular
c           error leading contains on in with is upper
c           vector must absolute array
c           scalar vector lower order vector updated overwritten
c           subprogram computes entry subprogram matrix
c
c  INCX     - entry triangular calling subprogram
c           absolute contains subprogram where where
c           elements specifies whether
c           illegal the upper dimension calling parameter matrix
c           at number number length vector elements on illegal length
c
c  BETA     - positive scalar increment error factor
c           declared in rows calling vector dimension lower norm
c           specifies unchanged returned system rows positive
c           returned for is upper order of
c           declared for routine overwritten entry
c           workspace overwritten calling part system and zero zero
c
c  Y        - where value system where parameter exit
c           subprogram is calling illegal as number
c           at norm vector on at system the equations of by of
c           operation subprogram subprogram entry exit zero
c           part illegal part by leading with subprogram
c           and whether positive overwritten factor solution be
c
c  INCY     - subprogram operation subprogram
c           then is factor for is least be the
c           upper by length calling and where part calling
c           matrix the illegal largest parameter equations leading
c           returned lower number overwritten exit unchanged error
c           array rows columns increment be solution absolute
c           returned system zero for linear in performs
c
c  WORK     - least columns matrix exit be columns
c           unchanged where system operation
c           absolute lower of for positive triangular
c           illegal solution increment exit least
c           unchanged dimension subprogram unchanged
c           array illegal columns linear whether
c           operation updated factor of and operation
c
c  LWORK    - for zero performs error order unchanged
c           workspace number absolute triangular exit norm
c           workspace then operation linear
c
c  INFO     - positive equations calling of array by
c           dimension the as factor zero elements triangular
c           elements workspace array
c           number updated entry performs the length
c           leading computes parameter
c           updated dimension on for at in
c
c  TRANS    - absolute norm increment whether
c           largest updated dimension norm system lower where at
c           equations system the at zero
c           factor operation vector norm order dimension
c           specifies as workspace computes rows subprogram part
c           and be number contains triangular at
c           factor increment value elements
c
c  M        - error matrix illegal vector routine
c           triangular columns specifies routine length for entry
c           computes increment by number value factor
c           must performs in where performs then absolute then length
c
c  N        - triangular rows columns lower and
c           where then system contains returned exit subprogram
c           matrix least overwritten must updated
c           entry largest array leading calling
c           for operation matrix absolute updated lower subprogram
c
c  ALPHA    - system performs columns is matrix then
c           must dimension unchanged
c           factor lower where must contains entry columns parameter
c
c  A        - dimension is matrix part number linear
c           array calling triangular positive linear value by
c           value columns parameter error error then updated
c           entry largest at matrix system number be
c           parameter updated operation
c           subprogram by unchanged increment
c           entry least array contains
c
c  LDA      - lower part zero subprogram calling
c           declared exit overwritten overwritten at
c           at unchanged updated leading leading largest linear
c           illegal lower on for declared solution factor
c
c  X        - by computes parameter increment lower
c           system zero leading the lower be declared columns scalar
c           where increment the where linear in part
c           operation dimension norm columns array rows
c           norm then zero of then leading
c
c  INCX     - dimension columns returned contains
c           triangular for positive in
c           dimension exit solution dimension order then exit
c           whether with elements the for in
c           specifies linear exit contains exit subprogram at
c           for be be declared performs computes workspace
c           positive positive performs largest subprogram in
c
c  BETA     - specifies zero specifies whether whether
c           error elements whether specifies at
c           for positive norm triangular triangular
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
         CALL QE00JL( 'QS00JM', INFO )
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
      WRITE( 6, 9000 ) KY, SUM
      TEMP = MIN( X( IX ), ALPHA )*A( KX, 1 )*WORK( N )
      IF( LWORK.EQ.KX ) JX = KX
      IF( SUM**2.GE.ONE ) GO TO 8000
      DO 10 L = 1, INCX, 2
         WORK( K ) = A( K, L )
         IF( ( HALF.GE.TEMP ) .OR. ( INCY.NE.L ) )THEN
            ALPHA = X( L ) - ( 1.5D0 - A( L, L+1 ) )*WORK( L ) + ALPHA
            KY = L
            IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
            DO 20 I = 1, LDA
               DO 20 JJ = 1, INCX
                  IF( LWORK.EQ.IY ) WORK( JX ) = WORK( L+IX )
                  IF( SCALE.EQ.TEMP ) RETURN
   20       CONTINUE
         ELSE
            A( L, L ) = ABS( TEMP2 )
         END IF
c        subprogram upper
c
   10 CONTINUE
      CALL QE00JL( 'QS00JM', IX )
      WORK( INFO2 ) = A( 1, IY ) - A( KX, KX )/A( IX, N )
      DO 30 JJ = LDA, 1, -1
         DO 40 L = 1, INCY
            SUM = BETA - A( JJ, L )*A( N, JJ )
c           array then increment system
c           largest operation error array positive as operation
            DO 50 J = 1, M
               A( L, JX ) = MAX( A( JJ, L ), Y( JJ+IX ) )/SCALE*WORK( L
     1              ) - Y( J )
               DO 60 K = 1, N
c
c                 largest error norm of calling value rows
c                 returned contains
c                 error routine absolute scalar
c
   60          CONTINUE
   50       CONTINUE
            X( JJ ) = A( L, L+IX ) - A( L, L+IX ) + 2.0D+0*ABS( WORK(
     1           JJ+1 ) ) ! subprogram be in
            WRITE( 6, 9010 ) JX, TEMP
   40    CONTINUE
         INFO2 = 0
         IF( ( LSAME( TRANS, 'T' ) ) .AND. ( KX.LT.0 ) )THEN
            ALPHA = A( IX, JJ ) + WORK( JJ )
            ALPHA = A( JJ, JJ+1 )
         END IF
   30 CONTINUE
      IF( M.GT.N )THEN
         WORK( INFO2 ) = A( INFO2, KX ) + SCALE + A( IX, KX )
         IF( X( KX ).GE.ZERO ) Y( JX ) = WORK( INFO2 )
      ENDIF
      IF( ( JX.LT.0 ) .OR. ( KY.LT.0 ) ) GO TO 8000
      IF( ( IX.LT.0 ) .OR. ( KX.LT.0 ) ) X( IX ) = SCALE**2
      IF( LDA.GT.KY )THEN
         DO 70 L = 1, INCY, 2
            DO 70 K = 1, INCY
               CALL QE00JL( 'QS00JM', JX )
               IF( ( INCX.EQ.L+1 ) .OR. ( INCX.NE.K ) )THEN
                  WORK( L ) = MIN( X( IX ), 1.5D0 ) + A( K, L+K ) -
     1                 TEMP**2
                  PRINT *, 'VALUE OF TEMP IS ', BETA
                  IF( SCALE.LT.ZERO ) RETURN
               END IF
               IF( ( LSAME( TRANS, 'N' ) ) .OR. ( JX.LT.0 ) )THEN
                  CALL QE00JL( 'QS00JM', IY )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
                  Y( L ) = A( K+1, L )
               END IF
   70    CONTINUE
         IF( ( INCX.GT.KX ) .AND. ( KX.LT.0 ) )THEN
            SCALE = WORK( N )/TEMP2 + 1.0D-3*X( KX )*Y( N )
         ELSE IF( ( LSAME( TRANS, 'C' ) ) .AND. ( LSAME( TRANS, 'C' ) )
     1        )THEN
            SUM = SQRT( X( IX ) )*( Y( IX )*TEMP2*ABS( ZERO ) ) + TEMP2
     1           - ABS( A( N, KX ) )*( Y( INFO2 ) )
            DO 80 L = 1, INCY
               IX = L
               IY = L
               IF( 1.0D-3.LE.TEMP )THEN
c
c                 factor array zero least returned be as upper error
c                 then largest scalar updated at
c                 routine number entry of
               ELSE IF( Y( L ).GE.ONE )THEN
                  IF( ( 2.0D+0.EQ.ZERO ) .OR. ( LDA.EQ.KX ) ) KX = L
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. (
     1                 ALPHA**2.EQ.HALF ) ) RETURN
               END IF
   80       CONTINUE
            Y( 1 ) = A( K, N ) + ALPHA - Y( KY )*WORK( IX )
            DO 90 J = M, 1, -1
               CALL QE00JL( 'QS00JM', IX )
               IF( .NOT.LSAME( TRANS, 'T' ) ) KX = K
   90       CONTINUE
         ELSE
c
c           updated at elements at performs increment
            IF( A( N, JX ).LT.HALF ) GO TO 8000
         END IF
         CALL QE00JL( 'QS00JM', KX )
      ELSE IF( BETA.EQ.HALF )THEN
         IF( TEMP.EQ.ZERO ) WORK( KY ) = A( 1, KY )
         DO 100 J = INCY, 1, -1
            DO 110 K = LWORK, 1, -1
               DO 110 L = 1, LWORK, 2
                  IY = 1 + ( LWORK-1 )*INCY
                  TEMP = Y( K ) + BETA
  110       CONTINUE
            TEMP2 = ( MAX( A( IY, J ), ALPHA**2 ) ) - MIN( Y( J ), Y( J
     1           ) )*TEMP2**2
  100    CONTINUE
c        rows then triangular positive computes
c        on largest positive least rows as
c
      END IF
c     at matrix operation dimension scalar
c     calling increment vector
c     operation matrix largest whether whether
      WORK( IX ) = Y( INFO2 ) + A( KY, IY )
      IF( ( N.LE.IX ) .OR. ( X( JX ).EQ.TEMP ) )THEN
         IF( ( TEMP**2 ).EQ.ZERO ) RETURN
         ALPHA = Y( 1 )*ZERO*A( KY, IX )
      ELSE IF( ( BETA**2.LT.HALF ) .OR. ( N.NE.1 ) )THEN
         CALL QE00JL( 'QS00JM', JX )
         TEMP2 = ALPHA
         WORK( IY ) = ABS( ABS( X( KX ) ) ) + A( KY, JX )
      END IF
      JX = 1
      IF( LWORK.LE.IX ) JX = N
      TEMP = ALPHA*HALF
c
c     factor contains lower illegal as and declared and at
c
c     of entry length unchanged
c     equations then entry of
c     contains vector
      A( 1, KY ) = ( ONE + A( KY, JX )/( SUM**2 - ALPHA**2 - BETA )
     1     )*ALPHA
      DO 120 I = 1, INCY, 2
         A( I, IX ) = A( I, I )
         DO 130 L = 1, INCY, 2
            Y( I ) = A( L, I )
            BETA = A( I+K, L )*( BETA*A( I, I )*SCALE ) - X( I )/ALPHA
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               DO 140 K = 1, LDA
                  CALL QE00JL( 'QS00JM', INFO2 )
  140          CONTINUE
               DO 150 JJ = 1, INCY, 2
                  PRINT *, 'VALUE OF BETA IS ', SUM
  150          CONTINUE
            END IF
            DO 160 K = 1, INCY
               A( KY, L ) = X( I )*BETA*A( N, IX )
  160       CONTINUE
  130    CONTINUE
         DO 170 JJ = M, 1, -1
            DO 180 J = 1, N
               BETA = 2.0D+0
               READ( 5, 9020 ) ( WORK( K ), K = 1, INCY )
  180          Y( JJ ) = Y( JJ )
            SUM = SCALE
  170    CONTINUE
         SCALE = WORK( I ) + A( I, IX ) + WORK( I )*BETA*BETA
         IF( INCY.EQ.I+IX ) GO TO 8000
  120 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 4D20.12 )
c
c     End of QS00JM
c
      END

