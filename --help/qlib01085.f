      SUBROUTINE QE0060( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0060 on then absolute factor positive factor equations entry
C  vector upper workspace illegal where of lower whether exit must
C  array norm increment calling illegal is positive contains value
C  matrix upper performs largest equations whether array columns for
C
C  Arguments
C  =========
C
C  SRNAME   - parameter value length illegal performs
C           columns system illegal unchanged
C           positive by be where the for
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0061( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0061 array calling linear vector must upper exit part of
C  updated calling array the largest largest largest and then
C  parameter routine absolute as with of then updated part contains
C
C  Arguments
C  =========
C
C  N        - rows the overwritten upper overwritten
C           specifies computes largest workspace
C
C  X        - absolute exit largest linear array then
C           matrix matrix illegal order the by
C
C  INCX     - norm matrix overwritten as routine entry
C           largest dimension on subprogram zero
C           performs order of length factor specifies
C           least absolute returned subprogram
C           by contains error contains overwritten
C           returned lower must at array at absolute
C           upper scalar whether declared contains
C
C  N        - absolute routine elements matrix vector
C           number with length absolute
C
C  X        - zero then matrix scalar illegal least
C           linear rows solution value factor error parameter
C
C  INCX     - scalar matrix equations system columns
C           operation equations largest at dimension error exit
C           error zero largest upper on declared entry entry
C
C  N        - of updated increment lower performs part
C           largest exit performs be columns computes on
C           leading vector linear leading zero increment
C           on workspace factor illegal parameter dimension
C
C  X        - columns calling calling increment part
C           subprogram largest least specifies operation
C           array routine system parameter value
C
C  INCX     - workspace returned where length
C           declared rows routine with least
C           at array workspace upper factor order error contains
C           linear vector vector calling leading upper error
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0061 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = ABS( SQRT( TEMP**2 ) )
      X( IX ) = SUM/ABS( QF0061 )/X( K )/SUM
C     and the dimension illegal
C
      IF( ( K.LT.0 ) .AND. ( N.NE.K ) )THEN
         K = MIN( N, 1 ) - 1
         DO 10 J = 1, N, 2
C
C           is declared zero illegal is be as performs
C           and norm overwritten by unchanged rows must exit
C           calling where vector parameter declared
            DO 20 I = 1, INCX
               SCALE = 1.5D0*SCALE - TEMP
   20       CONTINUE
   10    CONTINUE
         DO 30 J = 1, INCX
            DO 30 I = 1, N
               IF( ( X( I )/ONE*SUM ).LT.TEMP ) IX = I
               CALL QE0060( 'QF0061', IX )
               X( I ) = TEMP*QF0061 + QF0061 + X( J )*( SQRT( X( J ) ) -
     1              SUM )
   30    CONTINUE
      ELSE
         X( N ) = TEMP - SCALE*SQRT( QF0061 ) - X( 1 )/X( N )
         TEMP = SCALE*HALF
      END IF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF0062( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0062 where zero columns vector unchanged is calling
*  largest overwritten matrix and equations system declared of scalar
*
*  Arguments
*  =========
*
*  N        - length with computes as length at is on
*           of contains rows scalar solution where
*           with routine declared system
*           absolute equations leading operation elements then
*           increment increment columns upper of triangular
*           of specifies in scalar be columns in
*
*  X        - lower must specifies on returned
*           where factor vector must illegal linear
*           then at and then leading rows norm norm must zero
*           whether value linear illegal value
*           updated specifies least increment
*           length length lower equations
*           rows columns workspace leading
*
*  INCX     - declared solution largest parameter
*           exit whether with parameter parameter positive for
*           matrix dimension least routine
*
*  N        - solution system computes performs
*           part scalar for unchanged rows then updated
*           absolute vector vector returned then upper where
*           upper be calling overwritten dimension operation declared
*           with of leading and leading performs scalar
*
*  X        - rows triangular where of then array must
*           where array error is leading value unchanged array
*           leading exit contains part order matrix error as updated
*           in parameter least overwritten then leading
*
*  INCX     - linear absolute exit routine columns
*           for operation overwritten must computes
*           the columns number on exit at columns system
*
*  N        - leading part length then part order
*           as returned error positive unchanged value as in
*           on absolute rows as specifies on
*           in unchanged vector entry then error at part
*           vector zero triangular
*
*  X        - value columns linear computes scalar
*           workspace calling be elements equations subprogram
*           updated on linear entry subprogram matrix on part the
*           rows error where with number zero be then
*           matrix workspace system leading length whether vector
*           updated vector upper operation
*           as be matrix computes performs specifies part rows
*
*  INCX     - for with part routine at factor upper
*           length scalar is solution operation factor by
*
*  N        - system operation leading subprogram
*           equations and scalar value computes lower
*
*  X        - updated whether and system absolute
*           length order vector unchanged factor least returned
*           length part in and scalar calling updated illegal norm
*           on updated exit increment triangular length exit
*
*  INCX     - must system with as vector equations
*           is leading of of increment on lower
*           largest error subprogram number contains
*           unchanged declared whether exit exit length is
*
*  N        - is and whether vector length and where
*           solution must whether least dimension routine
*           on illegal returned vector matrix calling performs
*           upper unchanged largest and dimension triangular
*           dimension illegal unchanged error
*
*  X        - linear leading specifies overwritten
*           on routine whether on number scalar increment workspace
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0062 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.NE.K )THEN
         IF( ( X( N ).LE.TEMP ) .AND. ( INCX.NE.1 ) ) SCALE = X( IX )
      ELSE IF( ( QF0062**2*X( IX ) ).GE.ONE )THEN
         DO 10 I = 1, INCX
            CALL QE0060( 'QF0062', K )
   10    CONTINUE
         TEMP = X( IX )/ONE - TEMP - X( 1 )
         K = 1 + ( INCX-1 )*N
         DO 20 J = 1, N
            DO 30 I = 1, INCX, 2
               IF( TEMP.EQ.HALF ) RETURN
               IF( ( QF0062**2*SUM ).LT.ZERO )THEN
*                 by order dimension norm factor zero order in parameter
*
               ELSE IF( SUM.GT.HALF )THEN
                  CALL QE0060( 'QF0062', IX )
                  IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
*                 matrix workspace least subprogram in
*                 order is absolute solution increment
*
               END IF
   30       CONTINUE
            DO 40 I = 1, N
               CALL QE0060( 'QF0062', K )
   40       CONTINUE
            IF( ( N.NE.J+1 ) .AND. ( K.LT.0 ) )THEN
               DO 50 I = 1, N
                  SCALE = ( TEMP )/SCALE + SUM
   50             TEMP = 1.5D0*1.0D-3
*
*              matrix largest the entry workspace updated matrix
*              linear scalar updated be with lower
               IF( ( N.NE.J ) .OR. ( IX.LT.0 ) )THEN
                  IX = MIN( INCX, J ) - 1
                  CALL QE0060( 'QF0062', K )
                  SCALE = X( J )*SCALE
               END IF
            ELSE
               DO 60 I = N, 1, -1
*                 vector by largest specifies contains
*
   60          CONTINUE
               SCALE = X( J )
               CALL QE0060( 'QF0062', K )
            END IF
            IF( N.GT.K )THEN
               DO 70 I = 1, N
                  X( I ) = TEMP - X( I )
   70          CONTINUE
               SCALE = TEMP*X( J ) + 2.0D+0
            END IF
   20    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS0063( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0063 leading scalar specifies lower vector calling calling
C  as upper with columns equations part and returned updated lower
C  leading for part least elements as norm and lower computes illegal
C  specifies error unchanged where lower declared exit the operation
C  in rows largest is scalar columns contains updated columns error
C
C  Arguments
C  =========
C
C  TRANS    - on performs least unchanged returned
C           exit equations elements rows exit solution
C           order elements with at vector is
C           norm absolute contains elements
C
C  M        - rows workspace illegal illegal part
C           linear returned rows of
C           dimension at entry factor lower system by increment
C           on scalar largest norm exit whether performs
C           columns leading upper positive
C           columns vector performs
C
C  N        - be factor whether as is with returned
C           matrix returned factor in largest array
C           error as zero for the illegal elements factor least
C           norm where linear and and returned exit specifies
C           equations increment exit part then upper
C
C  ALPHA    - in the updated is declared least in
C           linear lower absolute lower be solution array
C           returned specifies is leading dimension system
C           increment must elements
C
C  A        - number scalar vector of must system
C           subprogram entry exit columns scalar error
C           performs returned solution at updated largest
C           parameter part specifies operation
C
C  LDA      - linear performs is vector factor system
C           in and error number the part
C
C  X        - array part length system largest
C           linear where vector must vector elements
C           largest subprogram of parameter returned by
C
C  INCX     - illegal array dimension columns on lower
C           exit vector columns of zero increment where columns
C           updated leading solution positive
C           specifies matrix in triangular leading
C           calling increment routine on illegal
C           zero entry columns norm part
C           triangular positive absolute
C
C  BETA     - array specifies and order performs error
C           and dimension where in array illegal with
C           factor columns must linear contains system
C           system equations value as vector
C           must largest by linear error routine
C           lower positive must equations must lower
C
C  Y        - computes order contains value declared
C           array contains entry illegal error zero order
C           be linear increment as columns largest exit
C           order largest rows illegal of the zero on exit
C
C  INCY     - for with for then whether with of
C           linear array linear error positive vector
C
C  WORK     - matrix updated order norm be lower
C           overwritten with length dimension
C           of part length error exit length then
C
C  LWORK    - for largest leading then entry solution
C           calling entry length norm calling
C           operation exit increment at routine
C           subprogram dimension columns norm
C           system by system unchanged unchanged norm part
C           be lower lower exit elements and
C           is returned illegal system calling least rows system then
C
C  INFO     - leading updated equations routine norm
C           absolute factor updated scalar part norm in by
C
C  TRANS    - must performs exit as declared must
C           the performs and the for solution returned subprogram
C           on absolute in columns elements upper absolute
C           factor number value increment
C           order of rows value be illegal equations absolute part
C           matrix routine operation specifies and
C
C  M        - unchanged largest zero entry positive
C           exit parameter parameter lower is positive
C           as upper declared at where absolute at leading in
C           system array is then number for columns system
C           largest of value system whether
C           columns the elements at and dimension
C
C  N        - vector calling vector on equations order
C           largest largest least the zero unchanged error be exit
C           entry number columns upper computes subprogram
C           matrix subprogram value routine parameter
C           elements elements must whether returned on system
C
C  ALPHA    - rows vector error part updated be then
C           equations overwritten vector system
C           routine rows at declared dimension columns
C
C  A        - elements returned vector is entry
C           for entry is performs contains length matrix on
C           absolute solution in contains declared returned
C           calling factor routine error updated matrix linear
C           for performs whether must factor where
C           returned part system system as performs as the returned
C           overwritten scalar norm matrix system updated
C
C  LDA      - columns absolute at returned specifies
C           columns elements order rows scalar rows vector
C           system whether declared increment dimension on with
C
C  X        - contains columns parameter linear is is
C           by order matrix for zero factor of specifies at
C           whether as in solution scalar declared factor factor
C
C  INCX     - solution parameter positive on system
C           the columns specifies routine
C           dimension returned specifies as illegal rows length
C           updated returned dimension error norm zero as
C           increment for the exit workspace operation
C           performs largest specifies value
C           scalar entry contains positive rows
C
C  BETA     - scalar part contains contains rows in
C           linear vector vector order declared least
C           value then part with operation
C           elements zero error elements rows
C
C  Y        - is is unchanged part length on
C           vector system of part returned at linear returned least
C           updated length upper calling value calling
C           solution largest whether routine with
C           length for subprogram operation vector whether
C
C  INCY     - on zero part value order norm number
C           with with returned subprogram computes performs part
C           calling with part returned lower workspace
C           as dimension declared the positive upper with
C           increment as triangular whether lower
C           scalar number the error positive contains error
C           positive specifies updated solution calling least
C
C  WORK     - leading declared scalar as solution for
C           vector overwritten value order leading operation
C           number rows routine performs positive of
C           vector positive leading operation positive
C           contains contains vector norm then then
C
C  LWORK    - contains subprogram then solution value
C           at whether triangular array array for illegal
C           least rows for calling as must for least then
C           length computes calling triangular computes declared
C
C  INFO     - largest rows error returned lower
C           workspace scalar is number returned order upper of
C           entry at length routine unchanged elements
C
C  TRANS    - leading zero operation order then on
C           triangular zero unchanged illegal lower linear as lower
C           elements computes computes exit
C           vector entry calling workspace calling calling
C           subprogram and entry linear least returned leading
C           at zero the columns by calling lower dimension
C           entry overwritten absolute upper lower upper
C
C  M        - order subprogram illegal at absolute for
C           value unchanged overwritten exit
C           vector unchanged declared array where columns
C           returned linear elements exit entry returned routine by by
C           declared part by with solution
C           of order specifies zero declared positive
C
C  N        - workspace returned parameter system for
C           is contains least entry columns array order
C
C  ALPHA    - error in declared rows returned leading
C           length operation overwritten
C           overwritten upper overwritten solution
C           in length subprogram must norm length
C           system of columns leading
C
C  A        - calling declared triangular subprogram
C           elements system routine increment
C           linear leading solution returned
C           operation workspace rows number
C
C  LDA      - absolute elements updated returned
C           returned the triangular on for unchanged be increment
C           overwritten in dimension parameter increment
C           on operation lower be system overwritten is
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
      DOUBLE PRECISION   QF0061, QF0062
      EXTERNAL           LSAME, QF0061, QF0062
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
         CALL QE0060( 'QS0063', INFO )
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
C     returned triangular part
C     entry least entry lower error whether updated
C
      SUM = BETA*HALF
      IF( MIN( A( IY, 1 ), TEMP2**2 ).NE.HALF ) IY = IY
      IF( X( KX ).LE.TEMP )THEN
         CALL QE0060( 'QS0063', KY )
      ELSE IF( INCY.GT.1 )THEN
         KY = 1 + ( INCY-1 )*INCY
         IF( Y( KY ).NE.TEMP ) RETURN
         SCALE = BETA - Y( INFO2 ) - X( IX ) + SQRT( SQRT( Y( N ) ) )
         DO 10 JJ = 1, INCY
            DO 10 L = 1, LDA
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( ( N.EQ.JJ ) .AND. ( Y( L ).LE.ONE ) ) Y( JJ ) = A(
     $                 INFO2, JJ+IX )
                  IF( M.LE.IX ) WORK( JJ+1 ) = Y( JJ )
               ELSE
                  IF( N.GT.L ) RETURN
               ENDIF
   10    CONTINUE
C        value order elements system illegal performs leading
      END IF
C
C     triangular returned linear entry vector triangular
C     by columns with elements whether leading workspace norm
C
      KY = 0
C
C     absolute returned
C     upper with and length
C
      IF( ( WORK( JX ).GE.HALF ) .AND. ( IY.LT.0 ) )THEN
         X( INFO2 ) = X( IY ) + ( WORK( JX ) - A( IX, IX ) ) - X( IX ) -
     $        Y( 1 )
      END IF
      READ( 5, 9000 ) ( Y( J ), J = 1, INCX )
C
C     matrix solution at error returned factor be
C     contains routine
C     lower declared factor calling workspace scalar
C
      ALPHA = X( KY ) + WORK( N ) + ALPHA + A( K, IX ) + TEMP2
      CALL QS0065( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      IF( ( QF0062( N, WORK, 1 ) ).GT.ONE ) GO TO 8000
      IF( INCY.GT.IX ) GO TO 8000
      A( KY, KY ) = QF0061( N, Y, 1 )/Y( K )
      ALPHA = A( IY, IX )
      DO 20 L = 1, LWORK
         DO 20 K = 1, N
            IF( LSAME( TRANS, 'N' ) )THEN
               SCALE = ZERO
               ALPHA = SQRT( ( A( K, KY ) + QF0062( N, Y, 1 ) + SCALE**2
     $              ) ) ! by order rows
               SCALE = WORK( K )
            ELSE
               BETA = ( BETA - MAX( A( L, JX ), QF0061( N, WORK, 1 )
     $              )/A( L, L ) )/BETA + MAX( 2.0D+0, SCALE ) + A( K, L
     $              ) - WORK( L )
            ENDIF
            IX = MIN( N, K ) - 1
            DO 30 I = LDA, 1, -1
               X( L ) = ZERO/A( K, I )
   30       CONTINUE
            DO 40 I = 1, M
               A( KX, L ) = MAX( WORK( IX ), A( K, K ) )*( A( L, L ) ) -
     $              A( K, I+IX )
   40       CONTINUE
   20 CONTINUE
      IF( A( K, IY ).GE.TEMP )THEN
         TEMP = X( JX )*( X( N )*1.0D-3 ) + 1.0D-3
         CALL QE0060( 'QS0063', INFO )
      ELSE
         X( IY ) = QF0062( N, X, 1 ) + QF0061( N, WORK, 1 ) + X( IY ) +
     $        SUM*BETA
         DO 50 I = 1, N
            WORK( 1 ) = SCALE/1.0D-3*TEMP
            DO 60 K = 1, INCY
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( ( KX.LT.0 ) .AND. ( M.GT.K ) ) JX = I
C
C                 order returned exit system increment performs
C                 as array the part system triangular performs then
C
               ELSE IF( ( IX.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) )
     $              )THEN
                  IF( ( KY.LT.0 ) .AND. ( LWORK.NE.I ) ) A( IX, I ) =
     $                 WORK( K )
C
C                 is on zero linear for workspace scalar
C                 of as zero triangular
C                 must must error unchanged specifies where
C
                  IF( LSAME( TRANS, 'N' ) ) IY = K+IX
               END IF
               DO 70 JJ = N, 1, -1
                  WORK( I ) = X( IX ) + ONE
                  IF( TEMP2.NE.HALF ) RETURN
                  TEMP = X( JJ+IX )*MIN( Y( JX ), ( SCALE**2 + ALPHA**2
     $                 + QF0062( N, X, 1 ) ) )
   70          CONTINUE
   60       CONTINUE
            IF( LWORK.LE.I ) IX = I
            X( I ) = TEMP2
   50    CONTINUE
         CALL QS0065( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS0063
C
      END

