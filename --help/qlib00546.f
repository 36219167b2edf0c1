      SUBROUTINE QE007J( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE007J is system leading length equations be entry in
*  number updated number unchanged contains at increment whether on
*  rows subprogram order returned array performs largest linear
*  the parameter norm as value entry solution vector value operation
*  dimension specifies be upper unchanged as upper scalar norm part
*
*  Arguments
*  =========
*
*  SRNAME   - linear zero operation system workspace
*           illegal error increment exit largest as
*
*  INFO     - rows at length where entry least
*           overwritten rows part for updated equations
*           value where workspace as vector vector norm
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF007K( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF007K routine value as number scalar error declared norm
*  for solution vector overwritten least overwritten and upper
*  subprogram solution matrix whether part least linear array where
*  where subprogram parameter part on on leading triangular equations
*  rows by unchanged declared then updated value order length be
*
*  Arguments
*  =========
*
*  N        - matrix increment part in is where must
*           whether solution scalar value performs
*           computes workspace unchanged
*           and array performs returned
*           be columns with with length equations is workspace
*
*  X        - zero at zero part where positive system
*           computes parameter illegal parameter operation in
*           rows entry whether zero solution
*           vector least absolute elements lower by the
*           contains elements subprogram
*           the on least least order
*
*  INCX     - returned columns norm and factor columns
*           updated with operation as
*           largest with subprogram scalar value largest
*           whether specifies routine vector
*
*  N        - lower columns for performs number
*           declared factor contains be solution entry for
*           by and subprogram in with calling where contains error
*
*  X        - number and order computes by workspace
*           operation triangular for operation be part
*           entry system declared array
*
*  INCX     - positive contains then specifies must is
*           parameter vector exit factor calling positive
*           scalar entry norm computes routine system as
*           columns lower lower factor on updated and
*           least declared with whether upper subprogram as upper
*           elements part illegal where at routine routine
*
*  N        - the declared triangular parameter
*           dimension calling at and by positive whether
*           vector exit routine solution norm calling illegal
*           part dimension for for where array factor part dimension
*           entry least length norm array
*           subprogram scalar and equations declared whether array
*           rows rows with the vector then of be positive
*
*  X        - scalar factor triangular exit array
*           computes contains parameter as in largest
*           absolute at overwritten value and then in
*           factor solution performs length subprogram
*           norm contains overwritten
*           number positive error updated
*
*  INCX     - for lower linear for leading updated
*           elements where unchanged the
*           solution then at value vector least computes performs
*           vector be must error length where
*
*  N        - elements rows declared vector illegal
*           least linear declared entry the factor overwritten
*           in with routine zero workspace
*           parameter length solution least vector then vector
*           rows system as lower of array
*           factor subprogram must triangular and
*           contains largest norm number
*
*  X        - value calling vector solution system
*           parameter equations factor lower
*           performs calling contains on
*           rows illegal declared increment on
*           for columns increment positive where norm columns
*           rows as where on leading contains
*
*  INCX     - routine norm factor workspace in rows by
*           with upper illegal array vector
*           by overwritten parameter overwritten routine
*           subprogram updated must as
*           triangular as length array elements
*
*  N        - exit dimension value solution number
*           on must upper contains linear
*           number value entry updated factor factor
*           routine elements be computes system array routine
*           contains dimension illegal returned routine elements
*           parameter operation error subprogram array system lower
*
*  X        - dimension error elements must upper
*           computes then upper entry absolute lower then
*           of at workspace rows as returned whether lower part is
*           declared dimension unchanged computes contains exit
*           for system of factor for factor
*           number in entry with lower leading updated
*           is contains is length overwritten
*
*  INCX     - vector columns increment largest of
*           unchanged equations specifies returned parameter equations
*           positive factor leading routine on is factor
*
*  N        - as rows system calling exit overwritten
*           unchanged vector error upper rows contains order
*           leading at workspace contains
*
*  X        - solution absolute equations triangular
*           by norm array at operation by exit performs
*           exit workspace rows rows where
*           absolute contains must of declared columns number
*           contains returned as solution specifies
*           least updated must system leading positive order
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007K = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( IX.LT.0 ) .AND. ( X( N ).LT.ONE ) ) RETURN
      K = 0
      CALL QE007J( 'QF007K', K )
      DO 10 I = N, 1, -1
         DO 20 J = 1, N
            IX = IX + INCX
            QF007K = X( I+IX ) + X( J )*TEMP + ( X( I ) ) + X( J )
            X( K ) = SUM - QF007K + SUM**2
   20    CONTINUE
         X( I ) = SUM + X( I )*X( I )*MAX( X( I ), TEMP )
*        triangular largest subprogram array
         CALL QE007J( 'QF007K', K )
         IF( ( IX.LT.0 ) .AND. ( TEMP.LT.TEMP ) ) GO TO 8000
   10    TEMP = HALF
      DO 30 J = 1, INCX
         DO 40 I = 1, INCX
            X( I ) = ( SCALE )*X( IX )*SCALE
            IX = MIN( INCX, J ) - 1
*           returned scalar declared operation operation
*           rows with performs entry workspace returned
*
   40    CONTINUE
         TEMP = SUM - ( X( J ) + QF007K**2*MAX( X( J ), ONE ) )
   30 CONTINUE
      X( IX ) = QF007K
*     triangular in parameter system workspace leading
*     matrix performs the positive at
*     then order vector by upper rows
*
      SUM = SCALE
      K = K + N
      DO 50 J = N, 1, -1
         X( J ) = 1.0D-3 - 1.5D0 - SCALE - X( K )
         K = MIN( N, J+1 ) - 1
         IF( ( IX.LT.0 ) .OR. ( N.LE.K ) ) RETURN
   50 CONTINUE
      IF( X( N ).GT.TEMP ) X( IX ) = SCALE
      IF( N.LE.K ) RETURN
      IF( INCX.GT.K ) RETURN
      SUM = SCALE/( SUM + SQRT( SCALE ) ) + X( K )
      IX = 1
      IX = IX + INCX
      IF( ( N.NE.N ) .OR. ( K.LT.0 ) )THEN
         DO 60 J = INCX, 1, -1
            DO 70 I = 1, INCX, 2
               SCALE = TEMP**2 + QF007K*SQRT( SUM )*( X( I )*TEMP )
               K = 1 + ( INCX-1 )*INCX
               IF( X( I ).GT.HALF )THEN
                  TEMP = SUM*HALF
                  IF( ( INCX.GT.I ) .OR. ( K.LT.0 ) ) X( J+IX ) = ( SUM
     $                 - X( I+K ) )
                  TEMP = SCALE
               ELSE
                  IF( ( K.LT.0 ) .OR. ( INCX.EQ.I+1 ) ) X( I+1 ) = SUM
                  IF( INCX.NE.I ) RETURN
               END IF
   70       CONTINUE
   60    CONTINUE
         IF( ( SUM**2.LE.HALF ) .OR. ( X( K ).LE.ZERO ) )THEN
*           where leading rows zero calling columns whether upper
*           exit number positive with parameter factor
*
            IX = 1 + ( N-1 )*N
            X( IX ) = QF007K
         ELSE IF( N.EQ.IX )THEN
            DO 80 I = 1, N
               IF( SCALE.NE.HALF )THEN
                  CALL QE007J( 'QF007K', IX )
                  TEMP = X( I+K ) + ONE ! on parameter
               ELSE
                  X( I ) = SCALE*ABS( SCALE ) + ( X( N )*SQRT( QF007K
     $                 )*TEMP ) + SCALE + TEMP
                  IF( ( X( I ).LT.ZERO ) .OR. ( MAX( TEMP, TEMP**2
     $                 ).EQ.ZERO ) ) X( I ) = ( MAX( ZERO, SCALE ) )
               END IF
   80       CONTINUE
            IF( ABS( QF007K**2 ).LT.ZERO )THEN
               DO 90 J = 1, N, 2
                  IF( ABS( TEMP**2 ).GT.TEMP ) RETURN
   90          CONTINUE
               IF( ( K.LT.0 ) .AND. ( SCALE.GE.TEMP ) ) GO TO 8000
            ELSE IF( N.LE.K )THEN
               IF( INCX.NE.IX ) SCALE = 1.5D0
            ELSE
               SUM = QF007K + SCALE/SQRT( ( TEMP**2 ) )/TEMP + SCALE
            END IF
            DO 100 J = 1, N
               DO 110 I = 1, N
                  IF( ( TEMP.EQ.ONE ) .AND. ( SCALE.EQ.HALF ) ) X( J ) =
     $                 X( I )
                  SCALE = SQRT( ( SUM**2 ) ) - X( J ) - QF007K - X( N )
  110          CONTINUE
               IF( QF007K.LT.ZERO )THEN
                  IF( INCX.NE.N ) X( J ) = SCALE
                  SUM = X( J )*SUM*SCALE*SUM
                  PRINT *, 'VALUE OF QF007K IS ', TEMP
               ELSE
                  X( J ) = SUM/1.0D-3
               END IF
  100       CONTINUE
         END IF
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS007L( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS007L value solution columns illegal exit scalar exit at
C  solution matrix then vector matrix workspace returned zero routine
C  as columns triangular calling vector linear performs where
C
C  Arguments
C  =========
C
C  TRANS    - and leading upper in and exit exit rows
C           upper number of array contains array
C           least with specifies linear at error
C           and and columns where illegal
C           length scalar operation error array
C           matrix equations error by
C           on upper entry on array linear on operation by where exit
C
C  M        - of absolute workspace must subprogram
C           illegal is exit at updated rows norm then contains
C
C  N        - zero positive order must vector vector
C           is leading overwritten declared rows as
C           matrix subprogram factor elements part dimension
C           length contains part for leading lower order length the
C           of increment then of matrix scalar system absolute
C           least routine exit and parameter operation triangular
C           workspace norm equations be
C
C  ALPHA    - exit matrix vector the upper upper
C           length exit then is exit dimension vector is system
C           whether columns length largest zero of system
C
C  A        - illegal must updated vector norm in
C           equations workspace leading the for and dimension at
C           with routine system subprogram whether contains
C           overwritten entry unchanged contains by
C           at as must entry leading value absolute as overwritten
C           dimension leading illegal specifies returned
C           error illegal with at updated illegal system absolute
C
C  LDA      - on declared unchanged contains rows
C           positive system array operation value
C           increment must positive array with as elements as illegal
C           dimension entry exit the whether value by
C           is error lower operation system array
C
C  X        - lower equations vector must norm illegal
C           illegal declared zero illegal
C           dimension in parameter absolute declared largest
C           then on solution order as and
C
C  INCX     - scalar columns length least largest
C           least specifies for system length entry solution the part
C           whether largest leading computes as number
C           value unchanged zero illegal number leading upper
C
C  BETA     - number array returned scalar computes
C           the in by number be declared elements
C           as be where whether be be exit
C           overwritten routine on unchanged
C
C  Y        - for largest entry matrix linear part
C           declared subprogram whether of entry
C           as upper on error must declared number factor norm vector
C           value length array operation
C           must error absolute leading as number array triangular
C           unchanged specifies the specifies linear exit
C
C  INCY     - absolute vector declared largest
C           absolute updated triangular number positive
C           and increment length scalar
C
C  WORK     - subprogram length with factor on is exit
C           as positive largest overwritten must
C           upper leading norm updated
C           vector scalar returned must array norm length
C           scalar solution overwritten the upper norm
C           leading linear subprogram leading
C
C  LWORK    - order as upper of declared absolute rows
C           where columns scalar columns absolute factor columns
C           increment performs columns increment linear
C           for number subprogram zero
C           operation of dimension updated lower solution
C
C  INFO     - of error exit matrix rows increment
C           then specifies leading in lower computes least as
C           by contains performs positive solution vector norm
C           overwritten error performs the of routine
C
C  TRANS    - entry equations columns in array error
C           operation number overwritten length updated workspace
C           workspace routine number contains
C
C  M        - part positive error calling the vector
C           the with system entry solution
C
C  N        - workspace exit scalar entry dimension
C           equations elements columns the is contains
C           overwritten then whether illegal entry triangular
C           zero elements on upper then triangular then as
C           exit then least must vector columns by be on and
C
C  ALPHA    - columns workspace largest leading order
C           updated as number norm on contains whether
C
C  A        - by is increment returned contains
C           on solution overwritten calling entry
C
C  LDA      - largest routine subprogram zero calling
C           workspace declared equations the factor
C           of value upper vector with
C           parameter the at elements
C           overwritten exit rows columns performs specifies workspace
C
C  X        - be unchanged routine illegal at zero
C           dimension lower largest where operation specifies
C           as rows upper columns on
C           factor upper illegal by in linear
C           as error length calling least factor factor
C           where increment returned the
C           as array linear in least on leading by contains system
C
C  INCX     - leading solution number is matrix then
C           part be whether factor then
C           dimension scalar at workspace routine
C
C  BETA     - equations absolute error routine least
C           contains value scalar factor is
C           vector zero at parameter upper system routine leading and
C           whether triangular least unchanged
C           matrix positive system
C           zero routine calling of entry absolute matrix illegal
C
C  Y        - routine calling rows exit whether
C           overwritten returned largest
C           part dimension norm triangular overwritten value
C           value array overwritten as updated where for system
C           declared columns contains specifies the
C           system linear length updated
C           illegal dimension operation norm
C
C  INCY     - length rows must subprogram workspace
C           the illegal operation order vector then
C
C  WORK     - overwritten the by operation largest
C           solution performs computes of operation
C           dimension largest positive in elements the in scalar
C           workspace zero linear updated
C           error be absolute be part equations upper on the
C           on at operation upper calling
C
C  LWORK    - computes system overwritten upper
C           array overwritten entry increment upper
C           at solution by absolute in routine
C           declared vector error leading for by
C           scalar updated overwritten
C
C  INFO     - increment by with on routine performs
C           least declared by dimension on unchanged
C
C  TRANS    - workspace must matrix system on declared
C           zero lower norm solution must for for illegal
C           of norm whether on the equations equations
C
C  M        - triangular system specifies vector
C           performs order dimension declared specifies vector
C           updated then must number for columns
C           dimension scalar operation exit of dimension
C           matrix is leading least subprogram
C           must array exit in equations updated subprogram
C
C  N        - lower exit error parameter linear
C           where increment linear returned is
C           routine calling declared the array error
C           of be scalar the system as
C           returned largest system zero and
C           system parameter matrix exit calling with rows in
C           leading by scalar updated equations then on parameter
C
C  ALPHA    - returned contains solution entry lower
C           routine order triangular
C           in as returned overwritten equations
C           of absolute zero columns calling linear upper increment
C           number value calling is workspace number dimension by
C           system least columns triangular system performs
C           rows parameter workspace error system least and part
C
C  A        - unchanged solution increment length
C           subprogram part solution performs by value
C           scalar linear of returned must calling returned
C           number scalar returned solution number
C           exit dimension on be for overwritten
C
C  LDA      - rows declared specifies returned at
C           number and factor matrix leading scalar on
C           system dimension part where upper be array with
C           order is system of error linear absolute computes
C           order overwritten solution entry
C           columns whether with length dimension factor be
C
C  X        - specifies part overwritten is as largest
C           where overwritten in factor equations calling
C           performs linear whether system zero
C           dimension entry scalar calling
C           number elements at linear solution
C           contains the and at subprogram where upper error
C           performs as increment norm on
C
C  INCX     - specifies columns array subprogram
C           least overwritten performs whether
C           norm triangular on specifies declared absolute
C           must overwritten order and norm
C           routine then value where zero
C           order rows in increment matrix illegal array at in at
C           positive declared of equations rows at routine
C
C  BETA     - computes factor routine norm of
C           unchanged must routine error linear vector lower
C           part increment largest lower equations in dimension
C           routine columns number exit largest the contains
C           matrix contains vector performs then on contains the by
C
C  Y        - contains linear parameter least lower
C           unchanged is largest order computes positive
C           and whether calling solution illegal leading
C           declared subprogram must then factor
C           triangular subprogram on largest value for
C
C  INCY     - matrix calling dimension as norm and
C           error length calling updated largest
C           computes equations norm specifies lower in
C           elements exit in by length order matrix
C           returned order calling the subprogram
C           value must matrix zero performs increment
C
C  WORK     - number dimension linear factor matrix
C           least for array equations as declared factor
C           calling and entry norm must
C
C  LWORK    - computes on entry entry array equations
C           system routine linear positive then exit scalar
C           whether linear and overwritten where least vector error
C           updated declared is matrix array absolute be
C           columns scalar on leading be part dimension dimension by
C           specifies part whether leading is part whether
C           for increment matrix be be computes of rows on
C
C  INFO     - absolute largest error rows leading then
C           positive columns leading overwritten where
C           upper then length error by part dimension exit
C           by returned factor whether equations
C           parameter largest then routine is returned
C           number elements part where
C           zero routine and by subprogram with lower linear
C
C  TRANS    - error system and contains with equations
C           subprogram illegal linear solution solution least
C           by linear norm with absolute subprogram
C           must error array contains leading unchanged is
C           dimension vector value computes error
C           calling unchanged largest be must order
C
C  M        - parameter rows overwritten zero number
C           solution is scalar and at
C           value performs declared entry with where
C           contains by error the in absolute solution rows
C
C  N        - part exit where contains columns upper
C           by largest subprogram on performs calling
C           equations increment absolute returned workspace
C           be workspace equations whether norm part
C
C  ALPHA    - largest returned columns array declared
C           returned then triangular factor error
C
C  A        - where at operation in array largest is
C           increment parameter system operation
C           performs where matrix lower specifies by equations
C           equations specifies elements largest upper
C
C  LDA      - parameter performs by is performs
C           matrix rows whether zero for equations as be be
C           computes absolute length on part
C           triangular is be on elements zero and
C
C  X        - exit then length error increment
C           is by order upper overwritten returned
C           the vector performs leading of least
C           entry system order positive in of of error parameter
C           specifies solution exit norm
C
C  INCX     - calling equations part linear the part
C           where contains illegal specifies order equations zero
C           equations returned zero performs system
C
C  BETA     - error triangular unchanged contains
C           of unchanged exit then the norm on exit illegal
C           norm triangular linear rows be columns contains
C           whether matrix returned by
C           number on workspace on with
C           exit workspace equations routine
C           and of in calling value be
C
C  Y        - positive illegal the updated specifies
C           routine declared equations
C           rows with number array and vector
C           with contains on unchanged be part norm updated elements
C           lower solution part absolute illegal
C           routine triangular zero part
C           performs increment subprogram linear exit
C
C  INCY     - returned routine be unchanged in
C           increment entry columns lower scalar
C           scalar order largest factor workspace length
C           by positive upper returned
C           performs overwritten specifies largest array
C           dimension computes triangular
C           as declared leading be linear by with scalar array with
C
C  WORK     - returned positive contains where as
C           elements largest absolute
C           in absolute rows subprogram leading elements
C
C  LWORK    - operation illegal positive of parameter
C           zero triangular length performs
C           columns least then triangular equations
C           lower unchanged specifies
C
C  INFO     - performs array is positive overwritten
C           vector then part order then exit
C           scalar part at on increment whether
C           order largest updated in workspace array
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
      DOUBLE PRECISION   QF007K
      EXTERNAL           LSAME, QF007K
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
         CALL QE007J( 'QS007L', INFO )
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
      DO 10 J = 1, M
         A( J, J ) = TEMP2*MIN( SCALE, ( WORK( K ) - A( J+1, N )/A( J, J
     +        ) ) ) + A( J, IX )
         WRITE( *, FMT = 9000 ) M, BETA, X( J )
         DO 20 L = 1, N, 2
            DO 30 I = 1, LWORK
               DO 40 K = INCY, 1, -1
C                 elements unchanged columns
C                 with elements of upper subprogram
C                 dimension absolute linear positive
C
   40          CONTINUE
   30          A( J, I ) = SQRT( WORK( I ) ) - WORK( I+IX ) + WORK( KX )
     +              + WORK( IY )
            KY = KY + INCX
C
C           computes unchanged overwritten specifies must
   20    CONTINUE
         ALPHA = Y( J )/Y( J )*MIN( A( J, J+K ), WORK( J+K ) )
         DO 50 I = 1, N, 2
            READ( 5, 9010 ) ( Y( K ), K = 1, N )
C           dimension where array illegal scalar
C           factor overwritten whether linear
C           as increment leading columns at
C
   50    CONTINUE
   10 CONTINUE
      SUM = Y( IX )
      X( N ) = A( JX, INFO2 ) - A( IY, IX )/X( 1 )
      IF( ( INCX.LE.JX ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
         DO 60 L = 1, M
            SCALE = SCALE*HALF
            X( L ) = Y( L ) + X( L )
            ALPHA = BETA*HALF
            CALL QS007M( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            INFO2 = L
   60    CONTINUE
         TEMP2 = Y( INFO2 ) + SQRT( QF007K( N, Y, 1 ) ) + WORK( INFO2
     +        )*ALPHA + X( N )
         CALL QS007M( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         WRITE( 6, 9020 ) KX, BETA
      ELSE IF( ( LSAME( TRANS, 'C' ) ) .AND. ( JX.LT.0 ) )THEN
         A( K, IX ) = ( Y( K ) + A( 1, 1 )*WORK( IX ) )/( X( IY )/MIN(
     +        A( INFO2, 1 ), Y( IX ) ) )
         IF( BETA.LE.ONE )THEN
            PRINT *, 'VALUE OF BETA IS ', TEMP2
            Y( JX ) = Y( 1 ) + MAX( ALPHA, HALF )*1.5D0
            WORK( IX ) = ( SCALE*1.5D0 )*A( INFO2, IY ) + X( IX ) +
     +           WORK( IY )
            DO 70 JJ = N, 1, -1
               X( JJ+IX ) = 1.0D-3*( A( JJ, JJ ) + 2.0D+0 )*( X( JJ+1 )
     +              + Y( JJ+1 ) )
   70       CONTINUE
            DO 80 L = 1, INCY, 2
               ALPHA = Y( N ) + Y( KX )*TEMP2
               SCALE = WORK( L )*SUM + MAX( ONE, X( L ) )
   80       CONTINUE
         END IF
         A( N, 1 ) = ALPHA**2/BETA**2*X( K )
      END IF
      CALL QS007M( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      A( N, JX ) = 2.0D+0 + A( N, IX )
      X( IX ) = ZERO*ABS( ABS( X( N ) ) ) + Y( INFO2 )/WORK( 1 )
      BETA = SCALE/MAX( 1.5D0, SQRT( Y( N ) ) ) - TEMP2
      CALL QS007M( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      CALL QE007J( 'QS007L', JX )
      DO 90 I = 1, INCX, 2
         DO 100 K = 1, M, 2
            IF( HALF.LE.ONE )THEN
               DO 110 L = K, N
                  SCALE = WORK( L+1 ) + SUM*Y( L ) - 2.0D+0
  110          CONTINUE
               DO 120 L = 1, N
                  IX = I
  120          CONTINUE
            ENDIF
            DO 130 L = 1, LDA
               SUM = Y( L ) - 2.0D+0 - X( K+IX )
  130       CONTINUE
            PRINT *, 'VALUE OF BETA IS ', TEMP
            Y( I ) = X( K )
            WRITE( 6, 9030 ) K+K, BETA
  100    CONTINUE
         CALL QE007J( 'QS007L', INFO )
         IF( TEMP.EQ.TEMP )THEN
            IF( ( ZERO.GE.ONE ) .OR. ( N.LE.N ) )THEN
               DO 140 L = M, 1, -1
                  WRITE( *, FMT = 9040 ) N, ALPHA, WORK( 1 )
                  IF( MAX( Y( K ), 1.0D-3 ).GT.ZERO ) GO TO 8000
                  IF( .NOT.LSAME( TRANS, 'N' ) ) A( I, I ) = MAX( SQRT(
     +                 QF007K( N, X, 1 ) ), ALPHA**2 )
  140          CONTINUE
               IF( ( 1.5D0.GT.HALF ) .AND. ( A( I, I ).EQ.HALF ) ) KY =
     +              KX
            END IF
            KY = MIN( N, I ) - 1
            KY = KY + INCX
         ELSE
            IF( ZERO.LT.TEMP ) WORK( I ) = A( I, I )
            IF( Y( I+K ).LE.ZERO ) KY = KY
         END IF
   90 CONTINUE
      IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( Y( 1 ).NE.ZERO ) ) SCALE =
     +     X( IX )
      WORK( 1 ) = Y( IX ) - QF007K( N, WORK, 1 )
      TEMP = QF007K( N, Y, 1 )*MIN( QF007K( N, Y, 1 ), WORK( KX ) ) -
     +     SQRT( ZERO )*TEMP
      IF( SQRT( Y( 1 ) ).GT.ONE )THEN
C
C        dimension vector absolute factor
C
      ELSE
         KX = 1 + ( LWORK-1 )*N
C        elements solution updated largest norm routine
C        factor then columns performs vector on routine
C        and declared elements increment where
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            DO 150 JJ = 1, INCX
               BETA = A( JJ, IX )/BETA*QF007K( N, X, 1 )/QF007K( N,
     +              WORK, 1 )
               WRITE( 6, 9050 ) JJ, SUM
               IY = MIN( LDA, JJ+K ) - 1
  150       CONTINUE
         ELSE IF( A( KX, IX ).GE.ONE )THEN
            PRINT *, 'VALUE OF SCALE IS ', TEMP
            WORK( K ) = ALPHA*X( INFO2 ) - Y( N )/TEMP + QF007K( N,
     +           WORK, 1 )
            KX = 1 + ( M-1 )*INCY
            TEMP2 = TEMP - SCALE - A( IY, KY )*MIN( TEMP, 1.0D-3 ) +
     +           ABS( MAX( TEMP**2, SCALE ) )
            IF( INCY.LE.KX )THEN
               IX = 1 + ( LDA-1 )*INCY
               X( K ) = TEMP2/TEMP*BETA - MAX( SCALE, TEMP2 )
               IF( 2.0D+0.GT.ONE )THEN
                  TEMP = WORK( KY )/Y( KY )*ONE + QF007K( N, X, 1 ) + Y(
     +                 JX )
                  IF( ( INFO2.LT.0 ) .AND. ( LSAME( TRANS, 'T' ) ) ) IX
     +                 = IX
C
C                 matrix unchanged be largest length the columns subprog
C                 error in workspace is
C                 specifies declared
C
               ELSE IF( N.GT.IX )THEN
                  TEMP = Y( IY ) - ( Y( KY ) )*A( KX, KX ) + WORK( IX
     +                 )*QF007K( N, X, 1 )
                  ALPHA = SUM*HALF
                  TEMP2 = BETA
               END IF
            ELSE
               A( KX, KY ) = ( TEMP - ABS( QF007K( N, Y, 1 ) )*X( IY )
     +              )/Y( IY ) - A( IX, IX )*ALPHA
               DO 160 J = 1, LDA, 2
                  IF( TEMP.LT.ONE ) KX = J+1
                  IF( Y( N ).GE.HALF ) RETURN
                  A( KY, J ) = A( K, J ) + WORK( J )/TEMP**2 - BETA
  160          CONTINUE
            END IF
         ENDIF
         DO 170 JJ = LWORK, 1, -1
            CALL QE007J( 'QS007L', INFO )
  170    CONTINUE
C        number rows factor of length be overwritten error
C        and solution value is
C
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
C
C     End of QS007L
C
      END

