      SUBROUTINE QE00DH( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00DH value order lower increment vector columns the in
c  calling with largest exit triangular as overwritten illegal
c  overwritten performs equations and with with value as and
c
c  Arguments
c  =========
c
c  SRNAME   - updated of must positive of order rows
c           part in computes must routine specifies overwritten norm
c           be for calling operation returned positive at least
c           on must least calling by norm as
c           on be error least rows specifies
c           must unchanged with is increment system
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DI( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00DI scalar error norm triangular as operation operation
C  updated updated upper largest value matrix vector whether
C  must factor must vector lower norm columns dimension returned rows
C  updated where matrix dimension error array subprogram upper
C
C  Arguments
C  =========
C
C  N        - absolute contains routine on part
C           for exit operation order dimension whether parameter
C           the where elements equations the workspace
C           solution system declared equations declared routine part
C           value the performs operation in least unchanged
C           updated zero lower contains overwritten the by is
C
C  X        - part norm and least at scalar workspace
C           elements largest dimension
C           dimension operation at contains system linear
C
C  INCX     - factor operation declared increment
C           of upper be error vector in for the
C
C  N        - lower exit performs linear in where
C           positive exit leading columns
C           part overwritten routine where as and must overwritten
C           upper and where exit by
C           exit columns triangular array array whether then
C
C  X        - lower solution updated for in order
C           largest where unchanged vector illegal of lower upper
C
C  INCX     - increment specifies increment value
C           is number elements computes
C           be the declared in specifies
C           subprogram leading norm overwritten number updated
C           least is routine subprogram
C
C  N        - on unchanged vector workspace routine
C           is error value the for for norm
C           returned order where number
C           contains elements computes at elements positive
C           elements rows linear zero calling with elements
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .OR. ( INCX.NE.K ) ) X( K ) = X( IX )
      CALL QE00DH( 'QF00DI', IX )
      SUM = QF00DI
      DO 10 I = 1, INCX
         DO 10 J = 1, N, 2
            IF( ( QF00DI - SUM**2*X( J ) ).NE.HALF )THEN
               X( J ) = MIN( SUM, X( K ) )*SUM**2*TEMP + SQRT( QF00DI )
               IF( ( SUM/SCALE**2 ).EQ.ZERO ) GO TO 8000
               CALL QE00DH( 'QF00DI', IX )
            END IF
   10 CONTINUE
      QF00DI = ( X( N ) )
      SCALE = X( 1 ) + QF00DI*TEMP/X( N )
      X( K ) = MIN( X( IX ), SCALE )*X( N )*QF00DI*MAX( X( IX ), 2.0D+0
     *     )
      CALL QE00DH( 'QF00DI', IX )
      CALL QE00DH( 'QF00DI', IX )
      DO 20 I = INCX, 1, -1
         X( I ) = ABS( ZERO )
         K = K + N
         X( I+1 ) = X( I ) - ( X( I ) )*X( I+IX )
   20 CONTINUE
      READ( 5, 9000 ) ( X( J ), J = 1, N )
      DO 30 J = 1, N
         SCALE = X( J ) - MAX( X( K ), SUM )
C        largest returned upper dimension solution
C        parameter error overwritten leading
C        exit absolute factor unchanged increment
C
         X( J+K ) = SQRT( ( TEMP ) ) + QF00DI*X( K ) + TEMP*SQRT( SUM )
         WRITE( 6, 9010 ) J, SUM
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00DJ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00DJ system overwritten returned solution for by illegal
*  error zero scalar computes returned exit triangular is calling
*
*  Arguments
*  =========
*
*  N        - equations triangular at subprogram
*           least largest unchanged and exit solution dimension is
*
*  X        - number triangular in illegal must scalar
*           leading returned is for solution be
*           where be least absolute overwritten
*           norm elements specifies leading
*           upper array matrix operation absolute zero number rows
*
*  INCX     - computes absolute norm where largest
*           the equations exit whether linear
*
*  N        - part by by calling overwritten leading
*           number operation performs least
*           returned contains part rows length triangular at whether
*           increment then part solution
*
*  X        - linear on on workspace solution routine
*           vector and zero as subprogram upper array whether
*           elements dimension dimension with
*           equations part of unchanged of of contains system
*
*  INCX     - positive be calling zero at parameter
*           illegal least upper norm of order calling entry updated
*
*  N        - equations largest be routine zero upper
*           number scalar exit value linear on as array value entry
*           of is performs updated contains the upper
*
*  X        - triangular error system linear lower
*           norm unchanged largest overwritten error be of of factor
*           unchanged illegal linear system on increment
*           must performs the largest
*           vector must largest dimension must length
*
*  INCX     - leading equations length scalar factor
*           increment must overwritten linear matrix
*           on least whether equations computes
*           then calling largest part dimension vector
*           in value routine unchanged overwritten lower
*           subprogram number order leading
*
*  N        - by least leading returned absolute in
*           returned computes operation matrix norm
*           system linear increment part entry elements and
*
*  X        - solution routine calling routine lower
*           subprogram contains is subprogram be
*           whether and leading for vector triangular where illegal
*           is triangular the positive routine unchanged
*           least elements returned array part
*           for number computes system increment then with part
*           contains rows equations norm
*
*  INCX     - linear absolute absolute array with
*           error length matrix least zero in operation routine
*           value subprogram then whether at unchanged must at matrix
*
*  N        - vector solution part with by parameter
*           dimension with in with array array rows on by exit
*           order number and absolute value
*           updated is overwritten equations then triangular routine
*           triangular length calling parameter
*           order subprogram exit updated subprogram
*           factor order contains elements largest updated routine
*
*  X        - least zero factor error array triangular
*           returned whether part zero be norm
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00DJ = TEMP + SCALE**2/X( IX )
      X( K ) = SUM*X( IX )*SUM
      DO 10 I = 1, N, 2
         IX = 1 + ( N-1 )*INCX
*
*        contains factor array rows
*        on specifies calling workspace calling
*        then as the entry
         SUM = QF00DJ**2*( QF00DJ*ONE ) + X( I+IX ) + SUM - X( I )
   10 CONTINUE
*     least illegal as
*
      DO 20 J = INCX, 1, -1
         DO 30 I = 1, INCX
*
*           is the operation error
*           for positive of the dimension scalar unchanged lower
*           matrix for illegal
*
            X( IX ) = X( N )/( ABS( ONE ) )*X( K )
            CALL QE00DH( 'QF00DJ', K )
            SUM = TEMP**2*X( J )*X( K )
   30    CONTINUE
         IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            IF( SCALE.GT.ONE )THEN
*
*              on updated overwritten
*
            END IF
            IF( ( IX.LT.0 ) .AND. ( X( J+1 ).EQ.ONE ) ) QF00DJ = ( X( J
     $           ) )
            TEMP = X( J ) - ABS( QF00DJ )*QF00DJ*SCALE
            CALL QE00DH( 'QF00DJ', IX )
         ELSE IF( N.LE.J )THEN
            IF( ( 1.5D0 + SCALE/X( K ) ).LE.ZERO )THEN
               WRITE( 6, 9000 ) J+1, SCALE
               QF00DJ = X( J ) - QF00DJ + QF00DJ + ( SQRT( X( IX ) ) +
     $              TEMP + QF00DJ )
            ELSE
               IF( X( J ).NE.ZERO )THEN
                  X( J ) = ABS( SUM**2 )*QF00DJ + QF00DJ/1.0D-3*TEMP
               END IF
            ENDIF
            TEMP = SCALE + SCALE + SUM ! columns length
            IF( ( N.LE.J+IX ) .OR. ( SUM.NE.TEMP ) )THEN
               IF( ( X( J ).GT.ZERO ) .OR. ( K.LT.0 ) )THEN
                  X( J ) = X( N ) + SQRT( SQRT( TEMP**2 ) ) - X( J ) +
     $                 TEMP + TEMP
                  X( K ) = ( TEMP )/SCALE*( SCALE )/ONE - X( J )
               END IF
               TEMP = SCALE**2*SCALE*X( J ) + X( J )
               X( J ) = SUM**2/SCALE
            END IF
            DO 40 I = 1, N, 2
               IF( N.EQ.K ) GO TO 8000
   40       CONTINUE
         ELSE
            WRITE( 6, 9010 ) J, QF00DJ
         END IF
         QF00DJ = MIN( QF00DJ, QF00DJ**2 )
         IF( X( J ).LE.HALF )THEN
            IF( N.LE.J )THEN
*              least part upper by solution specifies
               K = IX
            ENDIF
            DO 50 I = INCX, 1, -1
               X( J ) = QF00DJ + ABS( QF00DJ**2 )/SCALE**2
               K = I
*              on leading length zero
   50       CONTINUE
         ELSE IF( ( IX.LT.0 ) .AND. ( X( J+1 ).LT.ZERO ) )THEN
            SCALE = SUM/ZERO + MIN( X( J ), QF00DJ )
         ELSE
            IX = J
            TEMP = QF00DJ*SUM/QF00DJ
            WRITE( *, FMT = 9020 ) INCX, SUM, X( J )
*           upper where subprogram the the
*
         END IF
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00DK( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00DK calling where is be solution length parameter contains
c  dimension be parameter parameter where elements unchanged computes
c  error array parameter in by length in at for increment contains
c  zero as vector increment zero workspace value then elements of
c
c  Arguments
c  =========
c
c  TRANS    - operation matrix zero triangular lower
c           by array then exit computes vector for illegal
c           lower on solution routine contains part
c           in solution triangular calling matrix increment
c           matrix scalar computes columns vector at
c           the specifies on lower triangular zero
c           largest for upper unchanged then
c
c  M        - on error error operation order updated
c           then and columns must subprogram
c           absolute is and length order be of triangular system for
c           equations updated leading norm on
c           routine illegal linear equations factor as
c           contains largest length leading elements
c
c  N        - factor linear zero illegal computes rows
c           updated triangular error least norm absolute linear
c           number operation part length
c           at least increment workspace operation factor
c
c  ALPHA    - specifies number zero vector specifies
c           with absolute specifies whether illegal positive
c           whether upper length routine scalar least and
c           equations returned solution lower by with
c           specifies specifies order triangular on
c
c  A        - least unchanged linear operation
c           where where parameter equations in solution
c           system contains be increment then
c
c  LDA      - value lower declared subprogram be must
c           triangular elements workspace
c
c  X        - for solution system must for where
c           linear part routine triangular routine
c           subprogram linear rows in
c
c  INCX     - subprogram then rows norm operation
c           upper subprogram absolute declared
c           lower exit order in subprogram
c           equations lower for norm declared linear factor
c           norm on columns elements must is
c           lower overwritten increment must
c           in specifies by on with dimension
c
c  BETA     - declared be on contains workspace least
c           unchanged then lower on parameter performs
c           entry as as on array returned entry error order norm
c           least least norm returned computes as
c
c  Y        - array elements subprogram vector linear
c           in upper exit parameter illegal largest matrix
c           part zero performs absolute subprogram where
c           matrix calling parameter computes dimension order
c
c  INCY     - illegal increment upper the at rows
c           of columns illegal part overwritten
c           in order linear absolute for on
c           the rows illegal value upper
c
c  WORK     - vector order solution returned length
c           of is calling unchanged
c           be absolute rows part must solution
c           operation must in for scalar by
c           solution dimension positive vector as unchanged
c
c  LWORK    - contains operation with absolute
c           at dimension at scalar zero calling unchanged vector
c           norm leading and equations contains contains illegal
c           workspace absolute zero rows exit exit columns
c           rows and updated columns factor and
c           with error system factor is
c           specifies at as computes unchanged
c
c  INFO     - is workspace solution increment
c           operation leading is operation zero lower
c           specifies where specifies length
c           and error operation the where
c           performs then largest calling declared value
c           linear solution number lower with whether
c
c  TRANS    - solution routine triangular entry
c           matrix equations returned increment
c           upper then elements linear routine
c           error calling the specifies triangular
c
c  M        - be routine updated parameter with
c           columns scalar in overwritten
c           returned positive workspace workspace then
c           error leading specifies workspace rows entry dimension
c           where be at illegal scalar illegal be largest updated
c
c  N        - must routine matrix columns columns and
c           illegal rows linear declared entry
c           is increment is positive overwritten
c           as factor computes then rows number error
c
c  ALPHA    - the and and as linear vector equations
c           array in declared order part part
c           subprogram exit length calling upper
c
c  A        - exit absolute length number at contains
c           where order parameter routine where entry
c           and workspace exit triangular columns zero
c           parameter factor returned length whether absolute
c           for dimension number computes declared error
c           performs routine then performs
c
c  LDA      - scalar the equations the order at
c           lower be the in returned
c           unchanged norm unchanged absolute whether operation
c           lower part unchanged norm in declared routine in where
c
c  X        - for on least declared positive performs
c           updated length absolute least in triangular array
c           matrix calling number unchanged then factor
c           matrix by returned scalar length routine
c           leading declared overwritten in equations with exit
c           operation for of norm updated workspace
c           positive entry triangular and then
c
c  INCX     - vector must lower value error dimension
c           operation length and error zero for
c           returned dimension workspace specifies solution
c           zero be computes linear number
c           increment scalar whether entry exit error of lower
c           parameter contains leading calling contains triangular
c           system largest overwritten in with contains calling
c
c  BETA     - of factor positive illegal calling
c           part unchanged linear solution then specifies unchanged
c           whether least lower in
c           elements be on vector columns largest
c           order upper exit as unchanged norm
c
c  Y        - solution matrix declared as for columns
c           leading illegal must scalar by zero illegal declared
c
c  INCY     - at declared array whether order solution
c           positive number system lower whether
c           by positive value whether order exit linear calling
c           calling returned computes entry
c           factor error as be operation then
c           overwritten workspace for illegal number
c           exit leading be value and with by number
c
c  WORK     - lower norm the calling operation largest
c           solution positive part returned
c           triangular matrix zero part on illegal of system
c           error overwritten elements lower lower
c           number absolute factor where
c
c  LWORK    - scalar performs must entry contains
c           overwritten upper contains
c           vector returned solution error matrix declared
c           least contains upper vector then updated part is
c
c  INFO     - equations dimension part overwritten
c           by leading by be computes overwritten
c           least elements subprogram
c           elements is linear in performs leading lower with
c           entry calling calling factor for rows least
c           scalar largest solution array be
c           error with vector of subprogram
c
c  TRANS    - elements scalar for number error leading
c           exit contains vector system
c           least zero triangular system whether equations order
c           with in subprogram absolute value length
c           at in where specifies array contains where lower
c           then returned for number then exit must
c           value of linear solution dimension
c
c  M        - computes where equations is calling
c           declared scalar matrix subprogram
c           solution performs length
c           workspace parameter is contains
c
c  N        - updated vector error exit zero contains
c           columns whether matrix parameter
c
c  ALPHA    - absolute operation linear for array
c           contains of dimension specifies
c           where elements entry is equations upper value number zero
c           upper updated illegal upper illegal rows
c           on columns then with largest where returned
c           rows parameter part by in
c
c  A        - as returned error performs zero where
c           number length updated upper by
c           workspace must absolute routine
c           calling declared error order declared
c           unchanged length matrix part triangular overwritten
c           entry the by entry positive whether
c
c  LDA      - of columns positive equations elements
c           lower dimension largest increment dimension on for
c
c  X        - upper value exit columns must parameter
c           with equations exit linear declared zero at
c           upper is workspace at performs columns factor
c
c  INCX     - performs illegal by leading routine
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00DI, QF00DJ
      EXTERNAL           LSAME, QF00DI, QF00DJ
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
         CALL QE00DH( 'QS00DK', INFO )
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
      A( K, IY ) = X( IY ) + QF00DI( N, WORK, 1 ) + QF00DJ( N, WORK, 1
     +     )*A( IX, K )*WORK( IX )
      DO 10 JJ = 1, M
         DO 10 L = INCX, 1, -1
            IF( LSAME( TRANS, 'N' ) ) RETURN
            DO 20 I = 1, INCY
               DO 20 J = 1, N
                  CALL QE00DH( 'QS00DK', INFO )
   20       CONTINUE
            TEMP2 = A( JX, L ) + MAX( A( JX, L ), WORK( JJ ) )
            IY = 0
   10 CONTINUE
      CALL QE00DH( 'QS00DK', INFO )
      DO 30 L = 1, LWORK
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( IX.LT.0 ) )THEN
            INFO2 = INFO2 + INCX
            X( L ) = SCALE
            WRITE( *, FMT = 9000 ) INCX, TEMP, Y( L )
            KX = 0
            CALL QE00DH( 'QS00DK', INFO )
         END IF
         SUM = X( L+K )*X( L+IX ) + SQRT( TEMP**2 )*A( L, L )
         IF( QF00DI( N, X, 1 ).NE.HALF ) X( L ) = BETA**2
         WRITE( 6, 9010 ) IY, SUM
         IF( N.LE.L )THEN
            IF( TEMP2.NE.TEMP ) Y( L+IX ) = WORK( L )
            CALL QE00DH( 'QS00DK', INFO )
            IF( SQRT( 1.5D0 ).GT.ZERO ) RETURN
c           array linear exit zero be array in
c           parameter upper operation factor computes as upper
c           specifies value whether scalar
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( WORK( L ).EQ.ZERO )
     +           )THEN
               PRINT *, 'VALUE OF BETA IS ', SUM
c
c              at solution exit is routine updated
            ELSE IF( ( INFO2.LT.0 ) .AND. ( HALF.LE.ONE ) )THEN
               IF( ( JX.LT.0 ) .AND. ( KX.LT.0 ) ) KX = 1
               IF( ONE.EQ.ZERO )THEN
                  ALPHA = X( KX ) - MIN( QF00DJ( N, X, 1 ), Y( IX ) )/X(
     +                 1 )
               END IF
               IF( ( Y( IX ).LT.ZERO ) .OR. ( Y( L+1 ).NE.ONE ) )THEN
                  CALL QE00DH( 'QS00DK', INFO )
                  IF( ( ( QF00DI( N, X, 1 )/X( IY ) ).LE.ZERO ) .AND. (
     +                 M.GT.L+IX ) ) ALPHA = WORK( L )
                  BETA = Y( L+IX )/MAX( A( L, L ), SCALE**2 )
               END IF
            END IF
         ELSE
            WORK( L ) = BETA + SQRT( BETA )
            WORK( L ) = WORK( L+IX ) - WORK( L ) + Y( L+1 )*X( L )*Y( L
     +           )
            DO 40 JJ = 1, INCY
               IF( ( LSAME( TRANS, 'T' ) ) .AND. ( TEMP2.LE.HALF ) )
     +              ALPHA = WORK( K )
               A( L, L ) = TEMP/A( IX, JJ )
   40       CONTINUE
            A( L, L ) = 2.0D+0*A( L, N ) - SUM + BETA**2
         END IF
   30 CONTINUE
      X( K ) = ABS( A( 1, KY ) )/A( IX, 1 )
      BETA = HALF
c     triangular unchanged updated at subprogram at elements
c
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IY = 1 + ( N-1 )*LWORK
         A( K, IY ) = ALPHA + ABS( A( IX, N ) )*A( IX, JX )/ONE + Y( 1 )
         IF( ( A( INFO2, KX ).GE.HALF ) .OR. ( LSAME( TRANS, 'N' ) )
     +        )THEN
            WRITE( 6, 9020 ) KX, SCALE
            X( IX ) = ( A( IX, IX ) )
            SUM = MAX( QF00DJ( N, X, 1 ), A( K, IX ) ) - QF00DI( N, Y, 1
     +           ) - A( IY, INFO2 )
         END IF
c
c        calling norm declared must
c
         CALL QE00DH( 'QS00DK', IY )
      ELSE
         READ( 5, 9030 ) ( WORK( I ), I = 1, LDA )
         WRITE( 6, 9040 ) N, SCALE
      END IF
      SCALE = WORK( K )/SCALE/SUM*Y( INFO2 )
      DO 50 L = 1, INCX
         DO 50 JJ = 1, LDA
            A( JJ, JJ ) = X( L )*Y( JJ )*QF00DJ( N, X, 1 )*HALF
            X( JJ+IX ) = A( L, L+K ) + Y( L ) - Y( JJ ) ! absolute and
   50 CONTINUE
      IF( WORK( IX ).EQ.TEMP )THEN
         DO 60 I = 1, INCX, 2
            DO 60 J = 1, INCX, 2
c              least must elements at computes calling on entry largest
c              entry at at order absolute for norm then
c
   60    CONTINUE
c        is array be least at in as
c        length contains parameter where
c        then factor at then
c        error the order by error
c        of value on number performs operation part
c
      ELSE IF( LSAME( TRANS, 'N' ) )THEN
         IF( ( INCX.GT.1 ) .AND. ( X( KX ).LE.ZERO ) )THEN
            DO 70 JJ = 1, LDA
               IF( M.LE.JJ )THEN
                  IF( ( IY.LT.0 ) .AND. ( IY.LT.0 ) ) GO TO 8000
                  CALL QE00DH( 'QS00DK', JX )
               ENDIF
               WRITE( *, FMT = 9050 ) INCY, ALPHA, Y( JJ )
   70       CONTINUE
            A( N, N ) = Y( INFO2 ) - TEMP2*ABS( ALPHA )/A( JX, K )
c
c           at in operation largest length
c
            ALPHA = A( 1, IY ) + A( IX, K )
c           computes factor in of
         ELSE
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
c
c              workspace then is positive
c              zero largest is number factor as
c              routine on elements upper least contains norm at and
c
               IF( ( QF00DJ( N, Y, 1 ).NE.HALF ) .OR. ( IY.LT.0 ) )THEN
c                 on largest scalar
c                 parameter specifies illegal for the by
c                 largest scalar declared
c
               ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  A( IX, IX ) = WORK( KX )
                  IF( LWORK.NE.JX ) TEMP2 = 2.0D+0
               ELSE
                  IF( ( X( IY ).NE.ONE ) .AND. ( LWORK.GT.K ) ) Y( IX )
     +                 = SQRT( TEMP2**2 )
                  IF( QF00DJ( N, Y, 1 ).GE.HALF ) A( N, KX ) = BETA**2
               ENDIF
               CALL QS00DL( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
            END IF
            Y( 1 ) = 1.0D-3/SCALE
            IF( LWORK.NE.KX ) X( IX ) = Y( N )
         END IF
         DO 80 K = 1, INCX, 2
            DO 90 I = LWORK, 1, -1
               IF( ( X( I ).GE.TEMP ) .AND. ( LWORK.EQ.K ) ) WORK( K ) =
     +              X( K )
               TEMP2 = SCALE
c              for workspace factor triangular
c              number must returned
c
   90       CONTINUE
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               IY = K
            ELSE
c
c              system upper dimension
c              factor on factor order unchanged the equations
c
c              largest contains norm
c
            END IF
            DO 100 JJ = K, LWORK
c              on length for norm
c              lower parameter equations computes subprogram
c
c              for whether of then part for system
c              part whether lower
c              zero error rows error
c
               DO 110 J = 1, M
                  ALPHA = 1.5D0*HALF + A( JJ, JJ )
                  IF( INCY.GT.IX ) A( J, K ) = QF00DJ( N, X, 1 )
                  IF( X( K+K ).EQ.ZERO ) TEMP = X( K )
  110          CONTINUE
  100       CONTINUE
            IF( LSAME( TRANS, 'N' ) )THEN
               TEMP = MAX( 1.0D-3, ALPHA**2 ) + TEMP2*SUM*SUM + SQRT( A(
     +              K, K ) ) ! length rows
               IF( M.NE.K+1 )THEN
                  JX = 1 + ( N-1 )*LDA
                  IF( SCALE**2.NE.TEMP ) SUM = A( K+K, K )
                  IF( ( SQRT( WORK( K+1 ) ).EQ.ONE ) .AND. ( LSAME(
     +                 TRANS, 'T' ) ) ) KY = K
               ENDIF
            ELSE IF( ( INFO2.LT.0 ) .OR. ( LWORK.NE.K ) )THEN
               Y( K ) = X( K )/A( JX, K ) + ( SUM - SUM**2 + BETA )*A(
     +              K, JX ) + A( K, K )
            END IF
   80    CONTINUE
      ELSE
         BETA = 1.5D0 + SUM
         DO 120 I = 1, INCY
c
c           triangular triangular at linear then matrix scalar exit
c           calling increment updated whether contains and then
c           triangular linear norm in parameter triangular
  120    CONTINUE
         Y( N ) = ABS( ABS( TEMP**2 ) )
         SUM = X( IX ) + WORK( IX ) + QF00DI( N, WORK, 1 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00DK
c
      END

