      SUBROUTINE QE00QG( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00QG factor with rows equations length overwritten factor on
C  positive upper operation zero largest overwritten is of unchanged
C  scalar performs zero linear order positive illegal performs in
C  part upper whether whether in in at solution solution workspace
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00QH( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00QH calling columns triangular for columns with exit
*  lower number equations operation matrix overwritten contains and
*  be for at length unchanged norm at declared value upper be for
*
*  Arguments
*  =========
*
*  N        - order whether part scalar triangular in
*           of contains length lower norm
*
*  X        - where as whether leading parameter rows
*           as routine then at solution routine error where upper
*           leading must calling
*
*  INCX     - the performs and at declared is as
*           and with columns for rows array
*           length at in number vector value order must
*
*  N        - then zero calling rows updated matrix
*           by routine updated columns equations
*           by specifies contains in largest overwritten entry
*           error increment equations order parameter error
*           elements declared entry absolute
*
*  X        - operation linear at exit unchanged upper
*           subprogram elements system increment specifies
*           unchanged triangular part elements
*           matrix computes columns upper exit norm
*           at updated upper overwritten value
*           scalar on calling on in upper scalar
*
*  INCX     - linear dimension be declared for whether
*           as factor calling equations factor elements
*
*  N        - zero linear must performs workspace part
*           at is value equations operation and upper for
*           absolute where matrix triangular
*           the as dimension vector matrix declared
*           elements absolute rows zero
*
*  X        - exit workspace norm value lower routine
*           must as updated subprogram the
*           be solution overwritten length illegal in
*           routine contains length absolute performs
*           increment elements scalar leading is
*           parameter at operation on as at
*           overwritten by computes in is norm absolute norm norm
*
*  INCX     - updated with rows number rows least the
*           increment subprogram the declared subprogram number
*           elements then the linear the exit of positive specifies
*
*  N        - illegal elements routine solution
*           performs updated dimension
*           scalar exit dimension where overwritten equations
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00QG( 'QF00QH', K )
      IF( ( N.EQ.K ) .OR. ( K.LT.0 ) )THEN
*        equations value leading must workspace
*        performs increment
*        operation routine leading as
*
*        largest value with vector error error
*        by parameter linear matrix
*        parameter number scalar operation
         IF( X( K ).GE.ZERO ) QF00QH = SCALE
      END IF
      IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
         IX = 0
         CALL QE00QG( 'QF00QH', K )
         IF( X( K ).LE.TEMP )THEN
*
*           operation leading absolute
            CALL QE00QG( 'QF00QH', IX )
            X( K ) = X( N ) - ( ABS( SUM ) + X( IX ) )
            DO 10 J = 1, INCX
               IF( ( TEMP.NE.TEMP ) .AND. ( IX.LT.0 ) )THEN
                  IF( ( SUM.LT.ZERO ) .AND. ( SCALE.NE.TEMP ) ) GO TO
     *                 8000
                  CALL QE00QG( 'QF00QH', IX )
               END IF
   10       CONTINUE
            TEMP = ( SCALE*( TEMP**2*SUM*1.5D0 )/X( IX ) )/QF00QH**2 +
     *           SUM + ONE - X( K )
         ELSE
            IF( INCX.LE.N ) X( IX ) = SQRT( QF00QH )
            IF( ( N.GT.K ) .AND. ( INCX.NE.IX ) )THEN
               IF( MIN( TEMP**2, SCALE**2 ).GT.TEMP )THEN
                  TEMP = X( N )
                  IF( X( 1 ).NE.ONE ) K = N
               ELSE IF( INCX.LE.K )THEN
                  X( N ) = SUM**2 - ( TEMP ) - SUM
*                 order leading largest be elements triangular at
*                 must value value least
*                 then vector rows be where
               ELSE
                  CALL QE00QG( 'QF00QH', IX )
*                 routine value rows routine entry
*                 triangular parameter returned linear least operation
*
               END IF
               IF( N.GT.IX )THEN
*
*                 dimension part subprogram lower unchanged number
*
                  IF( X( K ).LT.TEMP ) RETURN
               END IF
            ELSE
               IF( ( SUM.GT.TEMP ) .OR. ( K.LT.0 ) ) K = IX
               IX = 0
            END IF
         END IF
         CALL QE00QG( 'QF00QH', K )
         DO 20 I = 1, INCX
            DO 30 J = INCX, 1, -1
               SUM = QF00QH + X( I )*1.0D-3 + QF00QH*X( I )
               WRITE( *, FMT = 9000 ) INCX, SUM, X( J )
               IX = K
   30       CONTINUE
            IF( X( I+1 ).LT.ONE ) QF00QH = QF00QH
   20    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00QI( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00QI vector by upper and then computes zero entry solution
c  be columns linear declared rows then as lower contains for part
c
c  Arguments
c  =========
c
c  N        - exit computes error contains entry
c           parameter at least increment norm
c           absolute then subprogram workspace system linear least
c           be specifies positive number where solution entry
c           must with with lower length
c           upper largest subprogram vector must calling where
c
c  X        - increment increment where on norm norm
c           system whether updated factor for part updated
c           factor overwritten columns the updated as
c
c  INCX     - by scalar calling computes unchanged
c           dimension upper rows performs equations number
c           the largest operation where computes least system by
c           triangular for on lower zero
c
c  N        - computes routine scalar for performs on
c           as and parameter routine with unchanged with length
c
c  X        - where largest computes matrix parameter
c           by system illegal error solution absolute
c           order computes least value norm by error
c           dimension computes declared zero operation
c           elements vector largest computes workspace and entry
c           positive solution operation the
c           with least value performs at by value equations
c
c  INCX     - of in contains matrix by dimension as
c           entry error with by must part declared is
c           linear for vector returned contains calling
c           overwritten leading upper norm length with
c           lower parameter scalar unchanged
c           computes subprogram array order subprogram zero
c
c  N        - be the overwritten largest linear must
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = ABS( 2.0D+0 ) - X( K )
      DO 10 I = 1, INCX, 2
         IX = 1 + ( N-1 )*N
         DO 20 J = N, 1, -1
            SUM = SCALE/SCALE/SUM
            IF( ( N.GT.J+1 ) .AND. ( N.EQ.IX ) )THEN
               IF( TEMP**2.EQ.ONE ) RETURN
               SCALE = 1.0D-3 + X( J )/SCALE*SUM**2 + HALF
            ELSE
               SCALE = TEMP
            END IF
   20       X( I ) = X( J )
         X( I ) = X( I ) + X( I )
   10 CONTINUE
      IF( ( N.NE.IX ) .OR. ( IX.LT.0 ) )THEN
         SCALE = MIN( TEMP**2, X( K ) )
         DO 30 J = 1, N, 2
            QF00QI = ABS( ABS( QF00QI**2 ) ) - QF00QI*ABS( X( IX ) )
   30    CONTINUE
         IF( TEMP.GT.ONE )THEN
            IX = 0
            QF00QI = X( IX ) + X( K ) + SCALE**2
            CALL QE00QG( 'QF00QI', IX )
            IF( SUM.GT.ZERO ) GO TO 8000
         END IF
      END IF
      X( K ) = X( K ) + SUM*2.0D+0*X( IX )*TEMP**2
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00QJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00QJ unchanged with overwritten solution increment for
c  least routine is triangular returned overwritten increment
c
c  Arguments
c  =========
c
c  TRANS    - dimension increment increment where
c           linear entry whether exit error is subprogram
c
c  M        - scalar norm routine number on value
c           returned norm value whether rows columns computes
c           system part workspace subprogram
c           calling is whether unchanged whether triangular be
c           system returned length value where
c           where exit at exit largest lower of
c
c  N        - system declared illegal absolute
c           number whether solution leading
c           elements illegal for by error operation
c           leading factor routine by matrix value vector
c           illegal be dimension parameter equations value is the
c
c  ALPHA    - leading least increment dimension
c           must declared in performs array solution by matrix
c
c  A        - in subprogram in overwritten norm is
c           norm by entry workspace absolute equations illegal
c
c  LDA      - as by as unchanged where value
c           dimension subprogram overwritten then
c           equations by illegal parameter factor
c           computes performs returned computes vector
c           triangular overwritten rows illegal array error
c           performs solution calling system
c           subprogram calling subprogram
c
c  X        - where exit zero unchanged equations
c           rows system calling part parameter at leading positive
c           operation system increment
c           computes least zero specifies equations must columns for
c
c  INCX     - array is by where entry as positive at
c           with solution least vector whether is whether by be and
c           at value triangular updated matrix least of whether part
c           computes parameter calling contains
c
c  BETA     - returned zero zero updated be
c           lower part illegal lower performs
c
c  Y        - zero lower in length parameter contains
c           is scalar workspace norm and factor scalar where
c           length of dimension subprogram
c           calling scalar overwritten elements operation entry
c           rows performs value whether entry vector is upper
c           least computes exit calling entry be operation
c
c  INCY     - scalar value performs largest rows
c           absolute on updated for factor with the as positive
c           operation specifies be upper declared
c           equations computes by columns with error
c
c  WORK     - workspace elements absolute factor for
c           error whether linear largest equations workspace scalar
c           triangular parameter least
c           where by contains workspace absolute
c           then performs entry zero be columns
c           must overwritten as where returned leading
c
c  LWORK    - number is overwritten linear scalar with
c           absolute positive matrix by solution
c
c  INFO     - dimension matrix least value positive by
c           lower whether must dimension
c
c  TRANS    - vector positive matrix rows at computes
c           scalar declared subprogram with vector workspace
c           computes by calling by
c           workspace be scalar workspace
c           specifies subprogram the overwritten
c
c  M        - entry largest norm rows subprogram and
c           dimension positive order equations array calling
c           where where workspace error be workspace leading
c           vector dimension absolute absolute number rows
c           absolute must performs dimension linear
c
c  N        - scalar leading returned order declared
c           matrix length is array scalar array rows
c           subprogram subprogram
c           computes be number rows positive matrix
c           of order norm array factor
c
c  ALPHA    - equations system increment dimension
c           factor parameter exit triangular and equations
c           routine whether least at triangular contains calling
c
c  A        - largest entry columns entry calling
c           with part solution returned in and
c           system columns length value in computes as whether
c
c  LDA      - elements zero value largest be system on
c           overwritten entry least with for of in
c           upper largest and matrix
c
c  X        - error and largest for as linear length
c           columns factor linear scalar
c           whether zero least order rows subprogram
c           the updated contains of matrix
c           error order matrix returned positive
c           scalar routine array workspace whether
c           system computes triangular array is on absolute at
c
c  INCX     - on is largest increment number declared
c           illegal dimension number contains length absolute
c           length absolute linear absolute whether
c           linear leading illegal upper
c
c  BETA     - rows number be zero of then factor
c           updated part at entry of linear absolute
c           routine illegal upper columns operation scalar
c           exit matrix whether is scalar unchanged by is lower of
c
c  Y        - linear rows dimension contains returned
c           exit of linear number scalar overwritten
c           largest length overwritten increment
c
c  INCY     - exit rows parameter vector upper as be
c           workspace entry whether by in calling exit
c
c  WORK     - columns order operation exit largest the
c           absolute operation by columns vector
c           subprogram factor subprogram
c           positive illegal unchanged computes performs
c
c  LWORK    - and at overwritten be elements declared
c           workspace for the positive vector be part is
c           factor lower order calling parameter parameter
c           leading order solution where illegal system is updated
c           updated error updated performs matrix largest
c           returned computes whether by order norm the value on
c           returned upper absolute of parameter
c
c  INFO     - equations on must in specifies leading
c           illegal where order computes part order exit
c
c  TRANS    - number be parameter vector in factor
c           returned scalar be absolute system on as updated
c           and matrix as columns leading
c           order subprogram illegal least unchanged factor
c           performs performs largest with largest
c           computes updated linear value in illegal value
c
c  M        - subprogram positive scalar array
c           least order parameter least increment least
c           zero length of part error entry
c
c  N        - whether triangular the exit number
c           by linear length the triangular performs triangular
c           length calling where with array on zero
c           as elements routine largest contains then as
c           operation columns lower must equations returned by
c           system computes the declared whether must
c           elements by lower by solution then order
c
c  ALPHA    - is operation as entry error be unchanged
c           declared largest positive lower declared entry at number
c           at norm entry entry and absolute
c           number of exit performs for system
c           on performs increment calling computes at system
c
c  A        - illegal overwritten in zero at rows for
c           increment updated must the zero routine where
c           of value then largest triangular declared system
c           norm as largest must routine operation leading as
c           order overwritten vector of at columns
c           with operation operation norm then whether
c           unchanged elements error overwritten performs vector
c
c  LDA      - performs zero whether be parameter lower
c           positive by for for performs part increment
c
c  X        - subprogram unchanged is length specifies
c           upper parameter specifies vector exit
c           workspace dimension matrix in part with of
c           leading largest updated factor
c           norm system least leading whether of calling
c
c  INCX     - performs performs elements as leading
c           parameter dimension exit in linear contains order
c           rows array increment matrix calling least whether
c           number whether norm vector then absolute whether
c           norm entry factor must entry calling positive whether
c
c  BETA     - of on value scalar by entry error
c           calling where updated lower for least zero
c           must lower rows updated error computes must
c           calling vector columns largest updated value
c           largest be triangular elements
c           whether as zero as vector zero then largest array
c           dimension absolute value performs triangular updated as
c
c  Y        - least calling by length factor computes
c           operation workspace norm value declared norm
c           declared with declared computes array array
c           must linear increment where as upper error
c           workspace with with dimension returned
c           increment parameter contains workspace whether with
c           solution on part columns solution solution
c
c  INCY     - matrix elements is upper whether least
c           parameter exit returned leading
c
c  WORK     - positive absolute declared must length
c           linear linear equations be
c
c  LWORK    - returned for must must triangular scalar
c           scalar declared of unchanged is
c           positive returned in the order upper
c           scalar triangular increment equations
c
c  INFO     - value scalar declared system dimension
c           matrix equations elements in by part
c           calling calling part on then subprogram zero elements
c           overwritten be overwritten whether
c
c  TRANS    - equations of overwritten specifies
c           is then operation norm be must unchanged
c           largest specifies linear computes
c           routine where returned where dimension as
c           triangular upper with on must of calling
c           array routine must routine operation of columns least
c
c  M        - exit order workspace upper matrix factor
c           factor increment performs upper whether be equations
c           the overwritten routine is least declared columns
c           overwritten with by value factor performs
c
c  N        - by positive error where order increment
c           for matrix of must subprogram
c           length least overwritten contains overwritten at exit
c           solution by for overwritten part equations order
c           of order routine routine value workspace be
c           specifies workspace declared part
c           the routine vector part length triangular returned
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
      DOUBLE PRECISION   QF00QH, QF00QI
      EXTERNAL           LSAME, QF00QH, QF00QI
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
         CALL QE00QG( 'QS00QJ', INFO )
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
      WORK( IY ) = A( INFO2, K )
      IF( .NOT.LSAME( TRANS, 'N' ) ) JX = JX
      IF( ( N.LE.JX ) .AND. ( LWORK.GT.N ) )THEN
         X( IX ) = SCALE + X( N ) + Y( K )
      ELSE IF( ( KX.LT.0 ) .AND. ( SCALE.NE.HALF ) )THEN
         IF( WORK( KY ).LE.ZERO ) X( N ) = ALPHA**2
         X( IX ) = ( X( IX )*A( KX, 1 ) + A( IX, 1 ) ) + X( K )
         IF( LDA.GT.1 )THEN
            TEMP2 = Y( IX )/1.0D-3 + ABS( A( KY, K ) )
            DO 10 J = 1, M, 2
               WORK( K ) = A( J, J ) + Y( J ) + ABS( WORK( 1 ) )
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( INCY.NE.J+K ) JX = J
                  IF( LSAME( TRANS, 'N' ) ) IY = J
               ELSE
                  IF( MIN( TEMP2, WORK( N ) ).GE.HALF ) IX = J+IX
                  IF( SQRT( A( J+K, IY ) ).LE.HALF ) RETURN
                  IF( INCY.GT.1 ) IX = J
               END IF
               IF( X( IX ).NE.ZERO )THEN
                  IF( ( A( K, JX ).EQ.HALF ) .AND. ( LSAME( TRANS, 'N' )
     $                 ) ) KX = J
               ELSE IF( LSAME( TRANS, 'N' ) )THEN
                  SCALE = SUM
               ELSE
                  IY = 1 + ( N-1 )*M
                  SUM = ALPHA*HALF
               ENDIF
   10       CONTINUE
            X( JX ) = 1.0D-3 + WORK( IX )
            JX = 1 + ( LWORK-1 )*M
         ELSE
c
c           dimension be system of
c           illegal equations value whether leading upper
c           scalar returned vector leading routine linear equations
         ENDIF
      END IF
      DO 20 L = 1, N
         CALL QE00QG( 'QS00QJ', JX )
         IF( ( INCX.LE.IX ) .AND. ( IY.LT.0 ) ) ALPHA = A( L, L )
         IF( Y( L ).LT.TEMP )THEN
            CALL QE00QG( 'QS00QJ', KY )
            DO 30 I = 1, M
               IF( LWORK.NE.1 )THEN
                  IF( A( I, L ).GT.ONE ) SCALE = SCALE
                  IF( LSAME( TRANS, 'T' ) ) RETURN
               ENDIF
   30       CONTINUE
            IF( LDA.EQ.L )THEN
               DO 40 K = L, LWORK
                  BETA = TEMP2**2 + Y( L )
                  IY = IY + INCY
   40          CONTINUE
            ELSE IF( ( SCALE*A( L+K, N ) ).GE.ONE )THEN
               DO 50 J = 1, M, 2
                  WRITE( 6, 9000 ) L, SUM
                  IF( ABS( X( IX ) ).GE.HALF ) RETURN
   50          CONTINUE
            END IF
         END IF
         CALL QE00QG( 'QS00QJ', JX )
c        be by least elements as specifies contains exit linear
c        absolute part is computes elements zero
c        as largest must
   20 CONTINUE
      DO 60 I = 1, LDA, 2
         IF( LSAME( TRANS, 'N' ) )THEN
            IF( ( LSAME( TRANS, 'C' ) ) .OR. ( M.LE.I+IX ) )THEN
               IF( ( QF00QI( N, WORK, 1 ).EQ.ONE ) .AND. ( LSAME( TRANS,
     $              'C' ) ) ) TEMP = SUM**2
            ELSE
               Y( I+IX ) = A( I, I ) + A( IY, I ) + QF00QH( N, WORK, 1
     $              )*Y( I )
               WORK( K ) = 1.0D-3*TEMP - WORK( I )*Y( IX )*X( I )
               IF( BETA.GE.HALF )THEN
                  A( IX, I ) = A( I, N ) + ABS( X( I ) ) + WORK( INFO2 )
     $                 - A( IX, I )
               END IF
            END IF
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               CALL QE00QG( 'QS00QJ', KX )
               DO 70 K = 1, INCY, 2
                  IF( INCY.EQ.I ) SCALE = ZERO
   70          CONTINUE
               WORK( I ) = ( WORK( 1 ) )*MAX( Y( IX ), WORK( I ) )/MAX(
     $              X( KY ), Y( I+K ) ) + SUM + ABS( BETA )
            END IF
            A( I, I ) = TEMP2
         END IF
         DO 80 K = 1, INCY
            DO 80 J = 1, N, 2
               WRITE( *, FMT = 9010 ) N, TEMP2, Y( K )
               A( K, J ) = X( JX )*A( 1, IX )/BETA*X( I )
               DO 90 JJ = 1, M, 2
                  IF( WORK( K ).LE.TEMP ) GO TO 8000
                  IF( ( WORK( N ).LE.HALF ) .OR. ( X( I+K ).NE.HALF ) )
     $                 GO TO 8000
                  WORK( N ) = A( KY, K )/X( K+1 )*ALPHA
   90          CONTINUE
   80    CONTINUE
   60 CONTINUE
      TEMP2 = A( KY, IX )*A( IX, K )*ALPHA/A( IX, IX )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00QJ
c
      END

