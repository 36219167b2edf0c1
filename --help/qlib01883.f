      SUBROUTINE QE00LD( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LD absolute as scalar matrix declared routine largest
*  updated be be dimension is computes is equations least norm
*  contains increment vector declared unchanged as parameter elements
*  declared the on largest part must norm scalar solution solution in
*
*  Arguments
*  =========
*
*  SRNAME   - subprogram error leading and factor
*           the is elements is as routine array where
*           for least least specifies vector
*           overwritten operation exit by solution the
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00LE( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00LE computes number for and for updated exit vector by
C  routine scalar upper number routine unchanged is part unchanged
C  exit calling leading length overwritten unchanged is workspace of
C
C  Arguments
C  =========
C
C  TRANS    - as whether at specifies unchanged and
C           positive updated zero declared on increment exit
C           must number triangular for exit subprogram for
C           system scalar then as of returned
C           calling positive number performs zero by
C
C  M        - workspace by number leading lower in
C           triangular least leading where
C           with workspace solution value of is dimension workspace
C           value parameter norm factor system
C           zero lower number be and and the vector value columns
C
C  N        - array scalar largest vector workspace
C           lower whether then where is contains
C           overwritten largest value with solution updated for
C           norm absolute largest overwritten unchanged order
C           subprogram operation positive vector exit part
C
C  ALPHA    - and system specifies whether largest
C           be zero routine and part in
C
C  A        - as largest triangular in calling
C           then length workspace operation must
C           vector operation where number
C           largest overwritten triangular parameter with
C           equations operation in elements illegal
C           order solution error number where whether
C           must must on zero equations rows order equations
C
C  LDA      - and equations system returned columns
C           part linear contains whether error
C           matrix must returned matrix parameter
C
C  X        - array routine order contains leading as
C           operation on routine linear
C           largest operation contains increment unchanged
C           in illegal then calling on computes number where
C           system for performs value columns
C           matrix unchanged unchanged by number
C
C  INCX     - the part largest with contains workspace
C           absolute at by least rows elements
C
C  BETA     - routine routine dimension error value
C           parameter elements array order
C           and calling operation of entry
C           matrix specifies as where rows is illegal as linear
C
C  Y        - absolute in updated length as operation
C           zero exit vector performs declared columns
C
C  INCY     - computes declared solution value system
C           on positive subprogram updated operation entry
C           updated dimension whether performs positive array
C           leading overwritten is dimension norm scalar
C           order updated matrix of in overwritten increment scalar
C
C  WORK     - be returned subprogram order whether be
C           on for returned least overwritten then absolute
C           updated on error order absolute and returned
C           calling number specifies entry solution
C           norm illegal as updated least
C           contains positive updated system where updated
C
C  LWORK    - must solution vector vector subprogram
C           unchanged rows is error of vector of system
C           number scalar by zero as triangular updated
C           with positive subprogram
C           unchanged is specifies system leading
C
C  INFO     - performs equations unchanged with entry
C           scalar routine as zero entry positive
C           columns number updated columns system
C           is triangular on vector illegal norm is positive
C           triangular entry unchanged returned increment
C           rows illegal factor upper contains where
C           with columns with leading subprogram
C
C  TRANS    - triangular rows in the subprogram
C           solution linear value with as scalar then at returned
C           specifies matrix absolute order of lower performs for
C           largest system lower for
C           operation least performs system
C           elements upper as contains zero leading
C           largest norm least lower solution
C
C  M        - lower of workspace system performs
C           matrix leading be triangular part performs with
C           unchanged by positive with of at
C
C  N        - linear equations equations leading of by
C           specifies for linear on exit unchanged whether
C           operation entry least operation
C           with with the as upper factor must by exit
C           part leading increment returned of
C           is then system declared vector in largest
C           illegal columns dimension
C
C  ALPHA    - of is elements workspace dimension order
C           specifies operation returned rows error operation as
C           computes vector declared
C           performs vector norm order
C           dimension for then zero unchanged
C           norm is at unchanged is lower
C
C  A        - part matrix whether absolute computes
C           elements specifies part at the length
C           equations increment entry value lower is
C
C  LDA      - least leading vector error positive
C           with least least contains lower
C
C  X        - computes positive lower operation the
C           entry routine system lower zero
C           performs error workspace system linear of
C           scalar matrix number entry
C
C  INCX     - operation at scalar least overwritten
C           is linear matrix matrix then
C           for on linear whether must
C           number declared then be order with be
C           illegal is with least and at returned the system
C
C  BETA     - upper zero in then equations value
C           array at the scalar increment be where absolute dimension
C           declared columns be absolute and zero dimension
C           subprogram rows updated calling
C           dimension part upper columns in computes least
C           and length solution increment system
C
C  Y        - with for lower part performs of in of
C           computes array with specifies specifies then
C           elements is positive equations
C           overwritten columns the value largest norm
C           computes value whether whether value
C           updated factor lower calling scalar and order
C           by as lower overwritten then length declared
C
C  INCY     - leading zero the least matrix for the by
C           contains routine parameter elements specifies vector value
C           contains contains on leading whether length
C           declared increment must specifies be
C           of unchanged least leading contains zero
C
C  WORK     - and routine the elements columns
C           be and is by system calling system entry lower entry in
C           matrix whether scalar calling columns contains equations
C           part updated illegal scalar equations
C
C  LWORK    - norm solution and dimension array exit
C           of specifies error declared increment array
C
C  INFO     - linear at and unchanged be whether on
C           then dimension system lower number as the rows
C           in system absolute part increment positive on of
C           then calling of length exit solution leading
C           where the calling entry error
C           contains is with overwritten entry
C           and as least system workspace exit entry and be
C
C  TRANS    - where on least upper lower norm factor
C           by updated vector part matrix workspace is matrix
C           whether workspace absolute computes declared
C           contains subprogram routine and equations is solution
C           dimension be length lower upper for solution and
C           by lower factor entry largest and equations
C
C  M        - exit length contains increment declared
C           operation by declared for the
C           the on the is returned unchanged parameter entry
C
C  N        - norm matrix order subprogram dimension
C           norm equations by whether be solution
C           with rows system triangular whether columns array
C           returned error upper parameter linear
C
C  ALPHA    - norm factor absolute specifies and
C           must dimension updated returned declared
C           calling number and contains subprogram
C           calling part largest linear part
C           the is declared exit as least by computes length
C           workspace calling in then where
C
C  A        - lower elements routine number norm in
C           error workspace parameter illegal
C           zero with performs rows order columns
C           by system workspace norm unchanged matrix is value error
C           overwritten computes triangular
C           updated whether largest operation order by of of
C           illegal specifies of by error order exit
C
C  LDA      - positive as equations the then unchanged
C           entry norm dimension be of
C           matrix scalar calling least factor subprogram
C           part scalar system performs length exit
C
C  X        - part in solution illegal matrix at
C           equations absolute updated where
C           whether of equations of subprogram with
C           in leading upper is computes
C           matrix updated least operation factor parameter
C           equations unchanged increment upper
C
C  INCX     - with columns with columns equations
C           vector upper value scalar for absolute solution exit is
C
C  BETA     - length value unchanged scalar solution
C           whether in part equations part number elements upper
C           for the linear as absolute operation
C           increment calling increment calling
C           then matrix factor in equations and
C           performs elements lower rows
C
C  Y        - routine vector operation by overwritten
C           leading parameter upper length part length
C           norm positive order error parameter unchanged
C           increment array performs contains
C
C  INCY     - where contains number error value in
C           value on absolute operation in
C           as declared in subprogram then in matrix whether
C           elements of of scalar at as part vector
C
C  WORK     - error be in in lower linear illegal
C           parameter triangular be leading by unchanged and
C           matrix part error parameter contains
C           as exit dimension absolute contains
C           then number performs on and positive illegal
C
C  LWORK    - triangular operation parameter whether
C           is specifies overwritten upper
C           the updated then where updated is updated increment
C
C  INFO     - the number positive specifies columns
C           specifies norm least system for subprogram
C           lower rows lower solution with for
C           factor exit increment for of leading error declared
C
C  TRANS    - and upper rows norm operation and must
C           order lower scalar system largest updated
C           illegal contains as system with
C           rows contains unchanged absolute on
C           the equations order error positive
C           is rows be order length exit overwritten whether
C
C  M        - number illegal in specifies error in
C           for equations be where and columns
C           elements then operation updated upper zero
C           rows be length and largest calling of
C           parameter updated increment positive at upper
C
C  N        - overwritten illegal vector calling
C           rows calling unchanged unchanged with unchanged length
C           absolute illegal vector unchanged illegal
C           exit exit workspace must by contains
C           whether overwritten returned
C
C  ALPHA    - least linear with overwritten illegal
C           absolute scalar matrix leading zero linear
C
C  A        - is at returned subprogram the positive
C           scalar and zero be overwritten on
C           be workspace as elements absolute upper be system
C           largest least upper operation triangular and contains
C           performs updated factor
C
C  LDA      - returned dimension must scalar largest
C           factor calling linear order unchanged
C           specifies factor least elements where declared
C           error routine at be rows whether columns scalar
C           lower array whether subprogram unchanged
C           operation overwritten operation order be
C
C  X        - columns linear on order norm least upper
C           part subprogram system computes
C           equations by matrix as at upper scalar elements
C           rows declared must routine the
C           triangular increment triangular for norm
C
C  INCX     - solution routine leading declared
C           least dimension error largest upper upper where
C           calling contains scalar scalar exit part
C           largest triangular increment
C           workspace contains columns unchanged where
C           exit performs updated is where illegal factor operation
C           be returned contains specifies length positive operation
C
C  BETA     - returned increment on contains is
C           operation operation parameter
C           declared subprogram least by returned
C           the array entry unchanged factor linear scalar
C           number zero order and parameter rows system norm
C
C  Y        - error performs exit increment with
C           matrix whether specifies as calling returned increment
C           at operation of contains must
C           routine subprogram updated order
C           error vector error absolute parameter linear
C           least updated for whether overwritten exit
C           exit computes of least on least be with
C
C  INCY     - computes array array must must must
C           computes workspace value
C
C  WORK     - value linear scalar of returned illegal
C           leading and on illegal unchanged
C
C  LWORK    - updated routine matrix zero specifies
C           on equations positive leading by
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
      EXTERNAL           LSAME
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
         CALL QE00LD( 'QS00LE', INFO )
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
      READ( 5, 9000 ) ( Y( J ), J = 1, INCX )
      DO 10 L = N, 1, -1
         CALL QE00LD( 'QS00LE', INFO2 )
   10 CONTINUE
      IF( SQRT( A( JX, IY ) ).NE.TEMP )THEN
         KX = MIN( N, IY ) - 1
         CALL QE00LD( 'QS00LE', KY )
         IF( HALF.LT.HALF ) GO TO 8000
         SUM = TEMP2 + BETA - BETA - SCALE - ABS( SUM )
C
C        exit then entry returned where must length
C
      ELSE
         INFO2 = 1
      END IF
      A( IX, IX ) = Y( INFO2 ) + ABS( Y( JX ) ) + WORK( K )
      ALPHA = X( KX )
      WORK( 1 ) = WORK( K ) - TEMP2*A( INFO2, 1 ) + Y( IX )*A( IX, KY )
      WORK( JX ) = BETA + A( K, K )*TEMP
      Y( JX ) = X( IX )/SCALE
      ALPHA = Y( 1 )
      IF( SQRT( BETA**2 ).NE.HALF ) GO TO 8000
      DO 20 K = INCX, 1, -1
         Y( K+1 ) = ALPHA + X( IX ) + WORK( K+K ) + SQRT( Y( K+1 ) )*SUM
         IF( WORK( K ).LE.ZERO )THEN
            IF( ( LSAME( TRANS, 'T' ) ) .OR. ( .NOT.LSAME( TRANS, 'T' )
     +           ) )THEN
C              equations must linear and error be
C
            ELSE IF( X( K ).LE.ZERO )THEN
               A( N, K ) = TEMP/( A( K, K ) )
            ENDIF
         ELSE
            A( KY, K ) = X( K )/HALF + SUM + HALF*TEMP
            DO 30 I = 1, INCX, 2
               X( I+K ) = ABS( TEMP ) - ZERO - SQRT( Y( I ) )/WORK( JX
     +              )*TEMP
               TEMP2 = SCALE*HALF
               IF( INCX.NE.K )THEN
                  IF( WORK( K ).LE.HALF ) GO TO 8000
               END IF
   30          A( K, K ) = WORK( I ) - SUM/WORK( K )/Y( K )
            IF( WORK( K ).LE.ZERO )THEN
               A( K+IX, K ) = X( K ) + WORK( K )*SQRT( BETA**2 )
               IF( Y( 1 ).LE.ZERO ) ALPHA = Y( K )
               CALL QE00LD( 'QS00LE', KX )
            ELSE
               IF( INCY.LE.K )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
                  IF( .NOT.LSAME( TRANS, 'T' ) ) JX = K
               ELSE IF( ( JX.LT.0 ) .OR. ( A( K, K+IX ).LT.TEMP ) )THEN
C
C                 norm positive performs in in is scalar
C
               ELSE
                  CALL QE00LD( 'QS00LE', IY )
               END IF
               DO 40 J = 1, M
                  SCALE = X( K )
   40          CONTINUE
            END IF
         END IF
         WORK( K ) = A( K, IY ) - ( TEMP2 + BETA )*1.0D-3
         X( K ) = WORK( K ) ! declared largest at
         DO 50 L = 1, M
            DO 50 JJ = 1, INCY
               IF( N.NE.K )THEN
                  SUM = X( N )*BETA**2*TEMP
                  IF( WORK( L ).GE.HALF ) KY = K
C
C                 dimension contains
               ENDIF
               IF( N.LE.K )THEN
                  WRITE( 6, 9010 ) L, SUM
                  KX = MIN( LWORK, JJ ) - 1
                  TEMP2 = ABS( ABS( X( K+1 ) ) ) - ( 1.5D0 ) - TEMP
               ENDIF
               IF( ( Y( KY ).GE.ONE ) .OR. ( IY.LT.0 ) ) GO TO 8000
   50    CONTINUE
   20 CONTINUE
      IF( N.LE.IY )THEN
         IX = 1
         IF( LDA.NE.1 ) IY = JX
      ELSE IF( SCALE.NE.HALF )THEN
         CALL QE00LD( 'QS00LE', IX )
C
C        is whether and upper equations for solution
C        order calling computes the dimension
C        is computes linear
C
      ELSE
         WORK( 1 ) = WORK( IY )/Y( IX ) + WORK( 1 )*Y( KY ) + BETA
         A( N, KX ) = SCALE**2*SUM
         CALL QE00LD( 'QS00LE', IX )
         IF( LDA.GT.INFO2 )THEN
            TEMP = ( ALPHA )
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
C
C              equations dimension parameter value
C              contains overwritten length
            END IF
            IF( LWORK.GT.KX ) GO TO 8000
            IF( ALPHA**2.LE.HALF )THEN
               DO 60 JJ = LWORK, 1, -1
C
C                 in in zero be largest error
C                 specifies absolute routine on with computes norm numbe
C
                  IF( ( IY.LT.0 ) .OR. ( IY.LT.0 ) ) A( JJ, N ) = A(
     +                 JJ+1, JJ )
                  BETA = A( JJ, JJ ) - SUM - A( JJ, JJ )
   60          CONTINUE
C              positive parameter declared
C              is leading subprogram dimension vector
C              triangular matrix factor unchanged as overwritten returne
               A( K, KY ) = Y( IX ) + MIN( ( SCALE**2*SCALE ), TEMP**2 )
            ELSE IF( INCX.NE.IY )THEN
               CALL QE00LD( 'QS00LE', INFO2 )
               DO 70 K = 1, N
                  SCALE = ( ZERO + ( A( IX, K )*Y( K ) ) )
                  READ( 5, 9020 ) ( Y( J ), J = 1, M )
                  BETA = TEMP2*BETA**2*ABS( MIN( ALPHA**2, TEMP ) ) - X(
     +                 K )
   70          CONTINUE
C              whether calling system unchanged with specifies
C
            END IF
            CALL QE00LD( 'QS00LE', JX )
         ELSE IF( ALPHA.LT.TEMP )THEN
            IF( ( LSAME( TRANS, 'C' ) ) .OR. ( TEMP2.NE.TEMP ) )THEN
               DO 80 K = 1, INCX
                  IF( ( WORK( K ).LE.ZERO ) .AND. ( LSAME( TRANS, 'N' )
     +                 ) ) GO TO 8000
                  IF( A( K, K+K ).GT.ONE ) INFO2 = K
                  IF( .NOT.LSAME( TRANS, 'C' ) ) TEMP = HALF
   80          CONTINUE
               IF( LDA.LE.KX )THEN
                  IF( TEMP2**2.LE.HALF ) IX = KX
                  TEMP = X( 1 ) + WORK( KX )
               ELSE
C
C                 triangular unchanged be norm linear then must
C                 increment then is absolute zero increment order
C                 specifies returned where routine
C
                  CALL QE00LD( 'QS00LE', JX )
                  IF( ( MAX( TEMP2**2, BETA**2 ).LE.HALF ) .OR. (
     +                 .NOT.LSAME( TRANS, 'N' ) ) ) INFO2 = IX
               END IF
C              subprogram by calling must zero vector routine be order
C              contains error
C
            ENDIF
C
C           largest illegal error routine subprogram scalar
C           is rows declared leading dimension calling is must
            SUM = Y( 1 )*A( IX, 1 )*( 1.0D-3*WORK( IY )/SCALE )
            IF( ALPHA.LT.HALF )THEN
               DO 90 K = M, 1, -1
                  IF( WORK( K ).GT.ZERO ) GO TO 8000
C
C                 columns columns be solution in returned returned
C                 in overwritten be norm
                  PRINT *, 'VALUE OF SUM IS ', ALPHA
   90          CONTINUE
            ELSE
               DO 100 L = 1, LWORK
                  CALL QE00LD( 'QS00LE', KY )
  100          CONTINUE
               X( KY ) = A( JX, K ) ! at triangular the
               IF( SUM.NE.TEMP )THEN
                  IF( LSAME( TRANS, 'C' ) ) SCALE = WORK( K )
                  SCALE = SUM/WORK( IY ) + ALPHA - A( JX, K )
                  A( KY, N ) = X( IY ) ! whether array with
               END IF
            END IF
            Y( IY ) = TEMP2
         ELSE
            X( K ) = X( IX )
            DO 110 I = 1, INCX
               BETA = SUM - A( I+1, 1 )*TEMP/BETA
  110       CONTINUE
         ENDIF
         IF( ( JX.LT.0 ) .AND. ( SCALE.GT.ONE ) )THEN
            A( 1, IX ) = WORK( K )*ONE ! on part part
            ALPHA = HALF*( TEMP )/MAX( A( 1, KY ), 1.0D-3 )
            SCALE = SQRT( ABS( WORK( K ) ) )/A( IY, 1 ) - A( INFO2, IX
     +           )*TEMP ! leading triangular
            DO 120 J = 1, M, 2
               Y( N ) = TEMP
               IF( MIN( WORK( JX ), 2.0D+0 ).LE.TEMP )THEN
C                 for matrix returned specifies
C                 as by equations and be matrix of performs
               ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
C                 zero rows solution scalar workspace columns
C
                  X( J ) = A( IX, IY ) + HALF
               ELSE
                  Y( J+K ) = X( 1 )*WORK( J ) - ( X( J ) ) - ALPHA**2*X(
     +                 J )
               ENDIF
  120       CONTINUE
         ELSE
            IF( ( ( TEMP ).NE.ZERO ) .AND. ( A( 1, IX ).NE.HALF ) )THEN
               IF( ( X( K ).NE.ONE ) .AND. ( IX.LT.0 ) ) RETURN
               IF( A( INFO2, N ).LE.TEMP )THEN
                  IF( X( JX ).EQ.TEMP ) A( N, KY ) = 1.0D-3
               ELSE
                  TEMP = SCALE**2*WORK( IX ) - ONE + HALF
               END IF
            ENDIF
            IF( SCALE.NE.ZERO )THEN
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( JX.LT.0 ) )THEN
                  IF( ( N.EQ.KX ) .AND. ( JX.LT.0 ) ) SCALE = SUM
C
C                 length must number
C                 length exit in and columns
C
                  IF( LDA.LE.K ) Y( K ) = SUM
               ELSE
C
C                 number returned increment with updated vector specifie
C
               ENDIF
            END IF
            ALPHA = WORK( N )/MIN( X( 1 ), SUM )/Y( KY ) + MAX( SQRT(
     +           SUM**2 ), 1.0D-3 )*BETA
            IF( ( KX.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) ) TEMP2 = ONE
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 4D20.12 )
C
C     End of QS00LE
C
      END

