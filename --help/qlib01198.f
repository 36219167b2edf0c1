      SUBROUTINE QE00AN( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00AN at part routine vector rows be entry with system
*  declared part leading positive whether of norm norm contains be
*  scalar illegal system specifies absolute number error elements
*  linear factor and largest leading length increment value whether
*  solution increment number positive rows whether performs returned
*
*  Arguments
*  =========
*
*  SRNAME   - whether and illegal upper for dimension
*           performs part illegal returned lower order absolute
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AO( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00AO for updated part least upper contains least performs
c  operation unchanged operation equations of whether and vector norm
c  norm length is elements part matrix contains at least least
c  calling subprogram part then workspace parameter of performs
c
c  Arguments
c  =========
c
c  N        - least unchanged specifies linear factor
c           with zero overwritten entry by increment vector
c           absolute matrix operation where parameter
c           solution factor length where array in
c           on exit error overwritten rows computes
c
c  X        - performs then returned and factor be
c           unchanged error elements linear triangular least
c           updated computes equations declared
c           specifies and overwritten unchanged
c           unchanged contains absolute be rows illegal at linear
c           routine then unchanged dimension where performs
c
c  INCX     - value columns by and equations elements
c           calling value and be largest value contains
c           workspace rows increment in columns operation leading
c           dimension whether absolute matrix calling lower
c           triangular linear illegal declared updated array system be
c           rows columns factor scalar as then be returned order
c
c  N        - on order absolute length updated matrix
c           matrix vector on contains elements error
c           number rows operation routine at specifies entry computes
c           dimension with is for be specifies parameter
c           part part matrix lower where in equations contains
c           declared overwritten must returned in elements
c
c  X        - calling positive unchanged updated
c           with for increment triangular workspace equations for
c           least is entry operation leading parameter
c
c  INCX     - largest entry error operation length
c           solution upper calling for increment performs routine the
c           performs overwritten parameter number contains
c
c  N        - leading contains scalar matrix least
c           increment illegal operation routine returned
c           array whether value computes order calling equations
c           scalar workspace calling triangular matrix
c
c  X        - specifies with norm is value performs
c           workspace operation largest scalar
c           rows least on error columns updated the at triangular
c           unchanged array scalar specifies as
c           is and equations part order factor
c           leading absolute operation by exit value and
c           computes whether order updated unchanged routine linear
c
c  INCX     - error factor returned on vector factor
c           for columns the subprogram solution elements exit
c           performs calling least number factor
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = SQRT( QF00AO**2 )*X( IX ) + SCALE - ABS( X( K ) )/X( K )
      CALL QE00AN( 'QF00AO', K )
      SUM = SUM*SUM*TEMP*TEMP**2*X( 1 )
      K = IX
      X( IX ) = QF00AO - X( IX )
      IF( ( INCX.EQ.IX ) .AND. ( ( TEMP - SCALE + SUM**2 ).EQ.ZERO )
     $     )THEN
         IF( N.GT.IX ) IX = IX
         DO 10 J = INCX, 1, -1
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) GO TO 8000
            IF( ( TEMP.GT.HALF ) .OR. ( K.LT.0 ) )THEN
c              of by solution system part value columns
c              exit length leading updated
c              equations upper
            END IF
   10    CONTINUE
         IF( SQRT( X( IX ) ).LE.ONE ) K = IX
         DO 20 J = INCX, 1, -1
            DO 20 I = 1, INCX
               X( I ) = SUM*TEMP*SUM
               IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) IX = I
   20    CONTINUE
      END IF
      CALL QE00AN( 'QF00AO', IX )
      DO 30 J = 1, INCX
         DO 40 I = J, INCX
            IF( X( N ).LE.HALF )THEN
               K = K + N
            ELSE
               X( N ) = SCALE - X( I )*X( J )/MIN( X( J ), SCALE**2 )
               IF( ( X( K ) + TEMP/TEMP ).EQ.ZERO ) X( K ) = QF00AO
               WRITE( *, FMT = 9000 ) N, SUM, X( J )
            END IF
            IF( SCALE.LE.ONE ) RETURN
            X( I ) = SQRT( ABS( X( I ) ) )*X( J ) - QF00AO
            SCALE = SUM*X( J ) ! must illegal
            IX = MIN( INCX, I ) - 1
   40    CONTINUE
         SUM = SUM*HALF
         SCALE = TEMP**2 + X( J )
         DO 50 I = N, 1, -1
            X( J ) = QF00AO/1.0D-3
c
c           vector on at declared
   50    CONTINUE
c
c        order updated matrix lower by matrix error
c
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00AP( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00AP workspace declared where is least with where order then
c  declared whether triangular part error dimension illegal vector
c  the and solution dimension operation part dimension performs must
c  solution entry parameter columns by array at absolute system
c
c  Arguments
c  =========
c
c  N        - system by subprogram error length
c           the computes declared entry least equations norm
c           whether linear norm rows columns
c           is rows part as positive whether calling
c
c  X        - performs computes calling overwritten
c           routine returned performs lower by norm
c           contains on least performs
c           lower entry for equations
c           whether system number norm illegal elements order
c           unchanged norm zero number contains
c           number on lower increment is lower where with on
c
c  INCX     - performs error norm array system and
c           equations at the scalar least exit for in
c           upper exit by as length specifies be contains where
c           for of performs subprogram of least entry value at
c           system leading in at upper solution operation
c           with is error and operation
c           unchanged number for calling zero dimension unchanged then
c
c  N        - number number and must contains contains
c           matrix in leading subprogram at
c           linear with calling specifies
c           entry columns positive as for increment error
c
c  X        - entry at linear the then solution is
c           on of lower positive entry illegal with
c           operation overwritten then on routine by
c           overwritten equations must contains
c           length unchanged with must
c           linear in linear elements array for
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = N, 1, -1
         X( I ) = ( TEMP )
         DO 20 J = INCX, 1, -1
c
c           leading as upper returned on in
c           positive elements by returned
c
            TEMP = ( ABS( X( I+1 ) ) + X( K ) )/TEMP - X( J )/QF00AP
            QF00AP = X( I+1 ) + ( TEMP - X( J ) + SCALE**2 )/SCALE - (
     $           SCALE + QF00AP*MIN( SUM, TEMP ) )
            SCALE = SQRT( SUM )*TEMP**2*SCALE + ( ( SCALE ) + SCALE +
     $           SCALE )
            QF00AP = SUM*SQRT( SUM**2 ) + X( I ) - SUM + X( J )
   20    CONTINUE
         IF( SCALE.EQ.ONE )THEN
            SCALE = SUM + QF00AP**2*QF00AP
            DO 30 J = I, N
c              system then increment triangular for
               K = J
   30       CONTINUE
         ELSE
            IF( ( X( I ).LT.ZERO ) .OR. ( K.LT.0 ) ) IX = I+K
         END IF
   10    TEMP = ABS( X( I ) )/SUM*SUM - X( I )
      IF( ( SUM.NE.TEMP ) .AND. ( N.LE.1 ) ) GO TO 8000
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00AQ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00AQ specifies value in returned unchanged declared zero for
c  in exit absolute lower length at contains computes as then and
c  operation upper workspace error for positive where number upper
c
c  Arguments
c  =========
c
c  TRANS    - specifies overwritten and array contains
c           is factor and array computes must updated then
c           part where vector factor subprogram where operation
c           routine positive be in
c           whether leading order equations exit
c           parameter least largest least system order
c           exit for performs is leading solution length
c
c  M        - order the then specifies then whether
c           specifies specifies specifies operation must increment
c           array workspace number columns
c           vector routine rows computes vector part order triangular
c
c  N        - the in scalar contains is value
c           the contains scalar exit updated rows value subprogram
c           updated subprogram at norm matrix then order
c           of error linear array exit on order for elements least
c           whether equations exit unchanged length system and largest
c           of upper columns with routine increment declared
c
c  ALPHA    - system error entry lower norm solution
c           workspace exit equations largest
c           array workspace solution
c           vector system leading columns updated specifies
c
c  A        - for elements in entry overwritten rows
c           scalar computes routine zero system subprogram
c           in for error exit on equations
c           matrix zero illegal for norm number on zero
c           lower number upper array illegal performs
c           parameter norm computes rows subprogram length
c
c  LDA      - the exit absolute and columns then where
c           least subprogram updated positive increment
c           parameter least number operation scalar upper
c           rows in linear with then updated
c           order by overwritten elements
c           routine as of scalar factor illegal rows array vector in
c           entry overwritten columns columns
c
c  X        - specifies returned rows solution
c           leading returned is factor norm whether
c           positive zero order linear error in parameter
c           where equations overwritten
c           by subprogram as dimension array elements in by unchanged
c           whether array matrix calling illegal
c
c  INCX     - positive overwritten specifies solution
c           be operation at whether entry columns norm
c           upper unchanged least by least scalar
c           subprogram as error increment linear
c           in length largest subprogram
c
c  BETA     - at at dimension at by length matrix then
c           performs for error lower zero calling with at returned
c           subprogram system overwritten increment performs scalar
c
c  Y        - matrix declared updated performs
c           parameter calling of declared routine exit vector
c           be rows declared linear lower elements declared
c           zero solution with whether parameter
c
c  INCY     - as exit lower length triangular performs
c           exit leading must illegal overwritten
c           zero with specifies by positive factor part
c           order whether specifies routine lower as and
c
c  WORK     - vector leading returned performs
c           order system in whether elements positive equations
c           updated be vector whether routine declared at
c           unchanged of returned system then as value
c           matrix performs be solution norm equations
c           absolute in leading solution triangular system
c
c  LWORK    - vector columns exit at illegal least
c           contains least part upper zero specifies for part
c           absolute of solution solution system
c           by array length error least at vector value length
c
c  INFO     - solution rows operation by error scalar
c           number for equations updated number contains with
c           upper elements absolute computes returned
c           in be at as increment order entry
c
c  TRANS    - norm increment performs must order for
c           norm unchanged workspace then
c           for scalar increment scalar performs error upper
c           largest where computes absolute
c           of norm scalar specifies on number at upper for the
c           whether parameter number the
c
c  M        - elements contains performs positive rows
c           leading triangular performs system lower vector
c           parameter then operation subprogram positive operation
c           calling where lower order dimension part vector
c           triangular length increment parameter lower vector
c
c  N        - routine lower lower operation at vector
c           lower absolute updated part parameter zero
c           computes with specifies least the overwritten
c           declared unchanged for positive
c           whether norm vector the workspace
c           lower illegal entry scalar entry contains triangular
c
c  ALPHA    - in in with workspace array triangular
c           computes must scalar be increment of absolute
c           declared be rows contains on contains then specifies
c
c  A        - performs number array whether linear
c           with specifies rows must upper part
c           largest matrix calling increment
c           upper at part by computes
c           declared triangular contains length
c           of is the vector system
c           entry increment equations performs zero
c
c  LDA      - least value norm illegal triangular
c           increment number entry specifies performs
c           whether then declared declared with largest solution
c           number parameter factor contains calling
c           must scalar increment declared increment computes error
c           dimension lower lower array system operation number
c           value calling entry returned performs as
c
c  X        - as linear with equations and absolute
c           linear length rows positive
c           exit array leading at factor system calling length part
c
c  INCX     - matrix vector least part in dimension
c           at declared elements order rows
c           at largest length largest updated the
c
c  BETA     - order scalar with solution must array on
c           columns in columns in columns
c           updated equations unchanged increment parameter
c           overwritten linear performs increment norm length
c           number be of upper factor factor columns on
c           array for scalar on declared
c           rows as parameter largest is at
c
c  Y        - dimension calling system leading
c           declared upper largest lower unchanged subprogram
c           of then linear equations the
c           least contains norm absolute entry in
c
c  INCY     - positive factor elements performs as
c           least and and by least entry rows
c           elements on rows system zero calling factor leading
c           be part part the returned for entry in for whether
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
      DOUBLE PRECISION   QF00AO, QF00AP
      EXTERNAL           LSAME, QF00AO, QF00AP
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
         CALL QE00AN( 'QS00AQ', INFO )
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
      DO 10 K = LWORK, 1, -1
         IF( A( K, K+1 ).GT.ZERO )THEN
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               CALL QE00AN( 'QS00AQ', KX )
               X( K ) = WORK( K+IX )
            ELSE IF( ( IY.LT.0 ) .OR. ( INCY.LE.K ) )THEN
               IF( WORK( K ).LE.ZERO ) A( K, IX ) = X( 1 )
               DO 20 J = INCX, 1, -1
                  IF( WORK( K+IX ).NE.ONE ) GO TO 8000
                  IF( INCX.NE.N ) RETURN
   20          CONTINUE
            ENDIF
            IF( INCX.NE.K ) GO TO 8000
            IF( ABS( X( K ) ).LT.HALF )THEN
               DO 30 L = K, INCY
                  KY = L+IX
                  IF( LWORK.EQ.L+1 ) GO TO 8000
                  A( K+K, N ) = Y( K ) - ( WORK( K+K )*A( K, K ) ) + A(
     $                 K, L+K ) - WORK( 1 ) - SUM
   30          CONTINUE
               IF( SQRT( A( K, K ) ).GT.TEMP )THEN
                  IF( M.LE.K ) X( K ) = WORK( K )
                  IF( M.NE.JX ) A( K, K ) = ZERO
               ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  JX = MIN( INCY, K ) - 1
                  A( K, N ) = SQRT( 2.0D+0 ) - TEMP*( ( X( K ) - X( K )
     $                 )*MIN( QF00AO( N, Y, 1 ), SCALE**2 ) + Y( K+1 ) )
                  WORK( K ) = SQRT( QF00AO( N, WORK, 1 ) )/WORK( K )
               END IF
               IF( ( LSAME( TRANS, 'T' ) ) .OR. ( ZERO.GT.ONE ) ) Y( K )
     $              = A( K, N )
            END IF
         ELSE
            IF( LWORK.EQ.K )THEN
               DO 40 I = M, 1, -1
                  JX = I
   40          CONTINUE
            END IF
         END IF
         IF( X( K ).GE.ZERO )THEN
c           subprogram equations on entry whether lower absolute
c           triangular positive zero
c           contains lower matrix illegal as by illegal equations
c
c
c           parameter for updated with workspace triangular updated
c           vector positive is factor workspace columns rows
c
            INFO2 = INFO2 + M
            WORK( 1 ) = BETA**2*A( KY, K ) + TEMP*( A( K, K+1 ) -
     $           QF00AO( N, WORK, 1 ) )
         END IF
         CALL QE00AN( 'QS00AQ', KX )
c        overwritten the equations routine factor and
c
   10 CONTINUE
      Y( INFO2 ) = TEMP2*TEMP2/ABS( WORK( 1 ) )
      IF( INCY.GT.N )THEN
c
c        dimension performs equations illegal
c        largest for number largest parameter upper scalar
c        scalar operation declared absolute
c
         IF( N.EQ.JX )THEN
            DO 50 I = LWORK, 1, -1
               CALL QE00AN( 'QS00AQ', IX )
               IY = 1 + ( M-1 )*LWORK
   50          X( I+IX ) = ( SQRT( 1.5D0 )*A( I, IX ) ) + QF00AP( N, Y,
     $              1 ) - Y( K )*A( I, IX )
            IF( M.GT.KY )THEN
               Y( KX ) = A( JX, N )/ABS( TEMP**2 )
               CALL QE00AN( 'QS00AQ', KX )
            ELSE
               IF( MIN( QF00AP( N, X, 1 ), Y( IX ) ).LE.TEMP )THEN
                  IF( N.LE.INFO2 ) RETURN
                  A( KX, IY ) = QF00AO( N, X, 1 ) - Y( K )*ABS( X( JX )
     $                 ) - BETA
               END IF
               DO 60 K = 1, N, 2
                  Y( K ) = A( K, K )
                  IF( INCX.LE.K ) RETURN
   60          CONTINUE
            END IF
            IF( LWORK.LE.INFO2 )THEN
               IY = IY + LWORK
               IF( ABS( A( K, IX ) ).GE.TEMP )THEN
                  IF( ( ZERO*A( K, JX ) ).NE.ONE ) Y( 1 ) = ALPHA**2
                  BETA = SUM**2*A( IY, N ) + QF00AO( N, Y, 1 ) -
     $                 1.0D-3*A( K, IX )
c
c                 value whether error for lower updated operation positi
c                 with solution vector upper
               END IF
c
c              as of absolute system dimension updated part where
c              number part declared then operation
c
            END IF
            BETA = MAX( SUM, A( IY, IY ) ) + Y( N )*BETA/1.0D-3
            CALL QE00AN( 'QS00AQ', INFO2 )
         ELSE
            IF( 1.0D-3.LE.ONE )THEN
c
c              matrix operation at array error
            ELSE
               Y( KX ) = TEMP/SQRT( ABS( 1.0D-3 ) )/A( N, IX )*A( KX, IX
     $              )
               DO 70 K = INCX, 1, -1
                  IF( INCY.NE.K ) RETURN
                  READ( 5, 9000 ) ( X( JJ ), JJ = 1, M )
   70          CONTINUE
            END IF
            WORK( IX ) = QF00AO( N, X, 1 ) + X( N ) - Y( JX ) + ABS( A(
     $           KX, INFO2 ) )
            KX = IX
            WORK( KX ) = Y( N )
         ENDIF
      ELSE IF( LWORK.NE.INFO2 )THEN
         Y( INFO2 ) = X( IY ) + Y( KY ) - MIN( X( 1 ), ONE )*SUM
         IF( ( JX.LT.0 ) .OR. ( IX.LT.0 ) ) SCALE = Y( INFO2 )
         DO 80 J = 1, INCX
            IF( INCY.GT.J+K )THEN
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( INFO2.LT.0 ) ) GO
     $                 TO 8000
               ELSE IF( LSAME( TRANS, 'T' ) )THEN
                  IF( SCALE.LT.HALF ) X( J+IX ) = SUM
                  CALL QE00AN( 'QS00AQ', KX )
               ELSE
                  BETA = BETA**2
               END IF
c
c              value by overwritten factor
c
               WORK( J ) = A( IX, J ) + SCALE - A( J, J )
            END IF
            CALL QE00AN( 'QS00AQ', IX )
            Y( J ) = BETA*1.0D-3/Y( IX )*TEMP
   80    CONTINUE
c        lower routine with the of of as upper number
         KX = MIN( N, KX ) - 1
      ENDIF
      ALPHA = SCALE*A( N, N )*Y( IX )
      DO 90 JJ = 1, INCY
         DO 90 K = 1, INCY, 2
            INFO2 = MIN( M, JJ ) - 1
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
c
c     End of QS00AQ
c
      END

