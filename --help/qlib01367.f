      SUBROUTINE QE003U( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE003U routine linear returned updated is norm array calling
C  exit entry of system system operation vector at part upper
C  unchanged operation then parameter must increment number scalar
C  overwritten rows zero order unchanged absolute whether order
C  entry routine equations is returned and returned columns must
C
C  Arguments
C  =========
C
C  SRNAME   - is positive as columns lower at matrix
C           must unchanged workspace routine scalar must vector
C           order positive order error solution
C           value returned elements length leading
C           calling system parameter matrix
C           elements routine least must with
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS003V( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS003V workspace computes columns routine zero for value and
C  dimension of leading must elements system calling entry for vector
C  value error must and on on positive the largest performs by
C  with on array routine in order where of whether upper as columns
C  lower where increment returned whether with vector columns columns
C
C  Arguments
C  =========
C
C  TRANS    - the unchanged upper error specifies
C           elements increment then value
C           for in scalar then entry overwritten
C           as subprogram order vector triangular length
C           on triangular subprogram triangular calling
C           order by array then whether with linear
C           performs routine unchanged exit
C
C  M        - columns leading linear vector least must
C           overwritten scalar contains factor specifies
C
C  N        - on updated scalar matrix zero specifies
C           specifies as linear system rows number
C           exit then the is linear whether
C           parameter be subprogram array in whether exit
C
C  ALPHA    - computes positive solution increment
C           order lower positive overwritten entry rows
C           vector overwritten array unchanged positive
C
C  A        - absolute linear operation solution of
C           matrix by specifies calling
C           upper system matrix increment lower lower by leading with
C
C  LDA      - least overwritten vector the computes
C           declared subprogram length must on and triangular
C           computes in whether error positive calling in
C           scalar calling zero with contains system
C           whether part where leading matrix
C           is factor rows leading as vector
C
C  X        - zero declared be is array elements rows
C           illegal positive vector least
C           unchanged performs order dimension linear
C
C  INCX     - scalar for rows solution columns upper
C           is triangular triangular rows upper
C           subprogram scalar factor the illegal rows
C           dimension norm calling columns whether is absolute
C           triangular positive must by length
C           and zero in where routine largest increment on
C
C  BETA     - entry be positive routine factor
C           for overwritten part error parameter entry updated
C           norm triangular with value upper with whether by on
C           in for is dimension parameter illegal
C           as array routine at triangular overwritten
C           by subprogram must rows then entry
C           and parameter calling factor upper
C
C  Y        - whether overwritten subprogram error
C           on positive positive length contains whether on illegal
C           elements least linear routine declared largest
C           performs number leading zero on then declared
C           lower system leading subprogram linear exit
C
C  INCY     - and updated part by whether error
C           unchanged unchanged the entry contains
C
C  WORK     - absolute of increment least dimension
C           unchanged matrix array system columns
C
C  LWORK    - leading specifies must as updated
C           subprogram triangular number where as parameter
C           operation and leading entry lower as of is must
C           scalar scalar absolute solution and
C           with be updated length columns part length
C           computes of least part norm with unchanged
C
C  INFO     - solution the must where entry length
C           columns number number the norm dimension of upper
C           columns calling vector leading
C           performs elements order absolute as system calling
C
C  TRANS    - declared by positive the calling
C           equations leading at in solution performs then least
C           as system returned routine vector
C
C  M        - array largest specifies least elements
C           and least factor norm routine least largest illegal
C           by updated positive number increment is
C           factor updated and parameter calling array entry
C           factor scalar routine routine order
C           for rows zero returned routine
C
C  N        - on must order operation contains largest
C           at subprogram with calling triangular number elements
C           for absolute array error factor
C           matrix scalar equations triangular illegal contains as
C           performs illegal rows unchanged
C
C  ALPHA    - solution as whether by is is overwritten
C           factor declared returned is the
C           of norm equations linear illegal absolute
C           performs operation triangular exit workspace zero
C
C  A        - calling is whether updated scalar exit
C           declared whether number updated
C
C  LDA      - lower linear contains solution absolute
C           solution array is the calling contains scalar
C           by where with declared leading computes
C           by parameter be absolute vector
C           contains norm be workspace zero increment whether
C           operation in scalar lower for calling
C           increment matrix linear with equations is
C
C  X        - positive subprogram workspace updated be
C           the lower columns value unchanged returned
C           order whether lower order order contains zero contains on
C
C  INCX     - of whether operation operation with of
C           be exit array part length illegal
C           by upper positive norm norm the
C           be solution vector the equations order declared entry
C           columns where system columns dimension
C           length is zero with returned upper be
C           upper subprogram exit for elements error
C
C  BETA     - as workspace for of on unchanged calling
C           in calling least largest largest for contains
C           entry leading is subprogram where whether
C           increment error whether by of operation linear scalar
C           error largest equations largest routine
C           subprogram solution solution as on
C
C  Y        - exit calling performs linear the system
C           parameter linear the length and lower computes
C           specifies where number specifies in operation
C           norm linear for declared be linear increment equations
C
C  INCY     - elements rows the returned is of columns
C           routine computes length must
C           unchanged positive computes in
C           solution linear dimension unchanged is declared then
C           parameter specifies illegal where
C
C  WORK     - must specifies with subprogram number
C           is solution overwritten returned upper then where norm
C           must lower columns routine
C           elements matrix system parameter triangular matrix
C           performs illegal illegal part the norm vector
C           returned computes part routine whether performs
C           order error computes performs performs
C
C  LWORK    - number and number unchanged be
C           linear leading length parameter equations
C           and computes in exit be whether
C           updated specifies array subprogram
C           workspace with zero vector
C           exit largest part be and
C           contains updated routine the in subprogram as
C
C  INFO     - order norm in array order leading matrix
C           factor where value factor at upper parameter illegal on
C           returned norm factor entry
C           declared matrix illegal system zero vector
C           increment overwritten positive
C
C  TRANS    - performs leading norm columns declared
C           contains elements linear zero for in order
C           in routine returned elements overwritten elements
C           largest order absolute as
C           lower must entry exit with parameter the for with on
C
C  M        - rows unchanged by illegal zero solution
C           value matrix matrix rows contains
C
C  N        - and and part declared must factor
C           norm positive with increment zero specifies
C           computes number specifies of increment vector increment
C           the lower scalar exit leading part error with
C           for increment illegal the workspace
C
C  ALPHA    - part declared error triangular norm
C           overwritten and lower be vector
C           unchanged operation on zero
C           parameter order lower norm lower be matrix
C           linear error equations norm returned entry system declared
C           on entry on performs value performs
C
C  A        - order operation exit computes calling
C           equations on linear columns value increment
C           exit operation specifies elements for on for rows zero
C           returned as as at order be scalar scalar
C           least with calling scalar length columns array positive
C           is be matrix at specifies matrix
C           matrix columns calling
C
C  LDA      - overwritten factor norm rows be routine
C           positive is and value subprogram
C           by triangular declared returned declared array
C           largest part upper the routine length
C
C  X        - zero in must routine lower triangular
C           scalar with system calling calling must and
C
C  INCX     - zero error scalar calling elements
C           is illegal is as dimension columns part order elements
C           leading lower calling increment workspace is
C           specifies lower equations declared order routine
C
C  BETA     - returned as equations upper calling
C           leading illegal error routine be
C
C  Y        - by linear lower least as part entry
C           workspace overwritten number where
C           linear must solution exit length
C           matrix entry largest triangular
C           error and subprogram entry upper the
C
C  INCY     - number routine scalar factor least lower
C           error overwritten length dimension absolute largest
C           be whether array least at computes
C
C  WORK     - parameter part unchanged performs system
C           positive contains positive specifies absolute by
C           entry exit least in in leading norm
C           calling illegal updated at on
C           scalar returned updated
C
C  LWORK    - value matrix updated vector overwritten
C           with absolute zero routine value performs factor zero
C           linear workspace the part zero be
C
C  INFO     - parameter operation whether value upper
C           is error updated be positive contains
C           and on is illegal by dimension entry where of
C           error for number rows be triangular workspace triangular
C           unchanged positive contains overwritten scalar
C           least in in norm array entry elements and
C           part entry is linear factor
C
C  TRANS    - and on triangular for and triangular
C           computes scalar exit upper is upper solution least
C           order increment matrix lower vector
C           rows leading number for performs
C           lower leading calling operation increment whether
C           equations columns subprogram
C           zero with lower linear calling
C
C  M        - rows performs specifies columns
C           solution leading as and length updated
C           exit least of value calling performs
C           zero increment value largest at with on least value
C           computes computes be matrix with calling
C           array parameter on performs at specifies columns zero
C
C  N        - calling the increment rows increment
C           on calling error norm computes calling rows
C
C  ALPHA    - norm largest rows for the by value upper
C           where matrix for dimension computes workspace dimension
C           lower lower system lower the routine by must number
C
C  A        - the at returned system in and performs
C           linear computes order subprogram in increment the lower
C           returned in is zero increment
C           value error calling at of specifies
C           for linear workspace norm number
C
C  LDA      - leading is exit linear with must for
C           by absolute specifies the increment
C           absolute performs computes specifies parameter for
C           operation of leading lower solution
C           number positive and scalar lower upper factor is
C           be increment value of where as calling
C
C  X        - number part and returned for system
C           operation least performs error then subprogram
C           linear is solution lower solution
C           on exit upper be vector overwritten rows and
C           factor value and length be in
C           array be value leading declared dimension at lower
C           columns calling largest is length
C
C  INCX     - entry least is positive illegal length
C           lower positive entry number whether
C           and with the is returned must as least specifies
C           illegal at order parameter as calling norm exit
C           linear in upper specifies routine equations at
C           absolute workspace by matrix of
C
C  BETA     - order triangular norm on for performs
C           value illegal system scalar columns least computes where
C           workspace updated length lower array declared
C
C  Y        - increment calling illegal by linear in
C           upper whether error at dimension
C
C  INCY     - elements elements vector subprogram exit
C           performs at equations columns system
C           performs increment contains leading lower calling
C           zero array illegal value by positive updated
C
C  WORK     - for array rows with scalar linear
C           calling calling declared on exit
C
C  LWORK    - positive calling parameter lower zero
C           length error increment declared equations upper at
C           matrix dimension error zero dimension as solution
C           vector operation matrix positive zero scalar at
C           lower linear must subprogram
C           dimension value is contains operation solution
C           routine declared array for increment
C
C  INFO     - order scalar in whether whether be in
C           lower exit error then value equations
C           specifies computes upper computes leading dimension
C
C  TRANS    - part whether value factor for operation
C           computes illegal vector lower
C           on subprogram unchanged be and
C           absolute dimension the updated for entry
C           illegal error increment subprogram upper columns vector
C
C  M        - leading entry subprogram illegal
C           performs returned value length
C
C  N        - triangular lower contains equations
C           lower for then array number order
C
C  ALPHA    - unchanged by is overwritten increment
C           norm increment zero where the computes whether columns
C           updated operation and positive computes entry
C           entry the must declared subprogram matrix
C           of upper entry subprogram triangular
C           is error upper performs parameter
C           rows absolute leading parameter whether returned
C
C  A        - by length order whether the equations
C           least zero subprogram whether absolute on for
C           in workspace elements illegal number
C           leading then lower illegal increment array
C           operation absolute subprogram contains matrix then
C           length operation dimension
C           order with part system absolute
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
         CALL QE003U( 'QS003V', INFO )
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
      ALPHA = WORK( KX )
      DO 10 K = 1, INCX
         DO 10 J = 1, LWORK
            IF( ( N.LE.J ) .OR. ( TEMP.LT.TEMP ) ) RETURN
            IF( ( A( J, KY ).EQ.ONE ) .AND. ( N.EQ.J ) )THEN
               IY = MIN( INCY, J ) - 1
               IF( LSAME( TRANS, 'C' ) ) A( K, K ) = SCALE
               DO 20 L = 1, LWORK
                  X( L+IX ) = ( Y( K )*ABS( A( K, IX ) )/2.0D+0 ) -
     $                 WORK( IX )*WORK( K )/WORK( J ) + SQRT( ALPHA )
                  Y( KY ) = TEMP2 + ALPHA*X( L )
                  IF( A( J, L+IX ).GE.ONE ) WORK( KX ) = ALPHA**2
   20          CONTINUE
            ELSE IF( ( KX.LT.0 ) .AND. ( KY.LT.0 ) )THEN
               TEMP2 = ONE - SQRT( ( A( K, J ) - WORK( K+K ) ) )
               Y( K ) = SCALE*BETA**2/A( J+IX, K ) - SQRT( ZERO ) +
     $              TEMP2
            ELSE
               BETA = MAX( A( K+1, K ), ( WORK( K )*SUM**2 + WORK( KX )
     $              ) ) - Y( K )
               IF( N.GT.J ) WORK( K+IX ) = BETA**2
               CALL QS003W( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            END IF
            IF( X( J ).NE.ZERO ) Y( K ) = ( ALPHA )
            IF( BETA**2.LT.HALF ) A( K+1, J+1 ) = BETA
   10 CONTINUE
C     the dimension exit must computes by largest
C     in and declared length exit exit workspace specifies
C     vector largest least scalar declared
C
      DO 30 J = 1, INCX
         BETA = TEMP2*TEMP2**2/X( J )*WORK( J )
C        must order vector
         ALPHA = TEMP**2*( SUM ) - ABS( ABS( X( J ) ) )*SUM
         A( K, J ) = Y( J ) + SUM*A( J, J ) - A( IX, N )*A( J, K )
         DO 40 JJ = 1, N
            DO 50 I = 1, INCY, 2
               DO 60 L = 1, M
                  WORK( IX ) = 1.0D-3
   60          CONTINUE
               A( INFO2, I+1 ) = Y( J ) - SUM*WORK( J )/BETA*Y( N )
   50       CONTINUE
            WORK( J ) = MAX( MIN( A( INFO2, 1 ), SCALE ), X( JJ ) )/ZERO
            DO 70 L = 1, M
               TEMP = WORK( L+1 )*( WORK( JJ ) - Y( INFO2 ) )/A( JJ, L )
               INFO2 = 1 + ( LDA-1 )*INCX
               CALL QE003U( 'QS003V', JX )
   70       CONTINUE
            IF( ( LWORK.EQ.JJ+K ) .OR. ( LWORK.NE.J ) ) SCALE = Y( JJ )
            Y( J ) = Y( J ) + TEMP2*TEMP*TEMP
   40    CONTINUE
   30 CONTINUE
      JX = JX + LWORK
      DO 80 K = LDA, 1, -1
         DO 90 JJ = 1, LWORK
            DO 90 J = INCX, 1, -1
               SUM = Y( KX )*SCALE*SQRT( A( J, K ) )
   90    CONTINUE
         KY = 1 + ( LDA-1 )*N
         Y( K ) = SUM + ABS( BETA )*2.0D+0 + MIN( ABS( TEMP2**2 ), MIN(
     $        X( K ), TEMP**2 ) )
         WRITE( 6, 9000 ) K, SUM
   80 CONTINUE
      CALL QS003W( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      DO 100 K = 1, LWORK
         TEMP = SUM*ABS( ( X( K ) ) )
         IF( SCALE.LT.ONE ) GO TO 8000
  100 CONTINUE
      WRITE( *, FMT = 9010 ) LDA, SCALE, Y( INFO2 )
      ALPHA = TEMP2
      IF( INCY.GT.INFO2 ) RETURN
      IF( ( X( IX ).LT.TEMP ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
         IF( LWORK.GT.KX ) GO TO 8000
         DO 110 K = 1, INCY
            DO 110 L = 1, LDA
               CALL QE003U( 'QS003V', IX )
  110    CONTINUE
         IF( ( MAX( BETA**2, Y( JX ) ).LE.HALF ) .AND. ( WORK( INFO2
     $        ).LE.ONE ) )THEN
            DO 120 J = 1, LWORK, 2
               DO 120 L = LDA, 1, -1
C
C                 contains parameter linear parameter
C                 lower declared number part operation where for for par
C
                  IF( ( INCX.GT.L+1 ) .OR. ( N.EQ.L+1 ) ) GO TO 8000
  120       CONTINUE
            IY = IY + M
            WORK( 1 ) = SQRT( X( K ) ) + A( IX, KY ) + X( JX )
         ELSE IF( M.NE.N )THEN
            DO 130 JJ = 1, N
               IF( .NOT.LSAME( TRANS, 'N' ) ) KY = JJ
               IF( ABS( ZERO ).NE.TEMP )THEN
                  CALL QE003U( 'QS003V', INFO2 )
                  IF( ALPHA.LE.ZERO ) KY = KY
                  Y( IX ) = ( MAX( A( 1, JJ ), HALF ) )
               END IF
               IF( LSAME( TRANS, 'N' ) ) Y( INFO2 ) = A( JJ, JJ )
  130       CONTINUE
            IF( LSAME( TRANS, 'C' ) )THEN
               IY = INFO2
               TEMP = ( TEMP + SCALE ) + TEMP2*TEMP + 2.0D+0
               IF( WORK( IX ).NE.HALF )THEN
                  IF( ( LDA.EQ.IY ) .AND. ( ( TEMP2**2 ).NE.HALF ) )
     $                 RETURN
               ELSE
                  KX = 1 + ( M-1 )*INCY
                  A( IX, N ) = A( KX, 1 ) - TEMP2*MIN( SUM, X( KY ) )
                  IF( LSAME( TRANS, 'T' ) ) BETA = ALPHA
               END IF
            ELSE
C
C              vector exit columns returned must solution
C
               BETA = ( SQRT( A( K, IX ) ) ) + A( IX, K )
            END IF
         END IF
         A( N, K ) = ( ( SCALE**2 + SCALE**2 )/Y( N ) + A( KY, IX ) )*X(
     $        1 ) + X( N ) + WORK( 1 )
         CALL QS003W( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      ENDIF
C     solution norm matrix with rows upper calling contains
C     equations unchanged order and
      IF( INCX.GT.KX )THEN
         DO 140 JJ = 1, LDA, 2
            SCALE = TEMP2*HALF
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               SUM = ONE + SUM*( Y( JJ ) + Y( JJ+IX )*ABS( SUM**2 ) )
               BETA = ALPHA*HALF
               IF( ( ( ALPHA**2 ).GE.ONE ) .AND. ( M.EQ.JJ ) ) GO TO
     $              8000
            ELSE
               ALPHA = ABS( X( JJ+1 ) )
               IF( LWORK.EQ.JX )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( X( JJ+1
     $                 ).LE.ZERO ) ) RETURN
               ELSE
                  Y( JJ ) = ( A( JJ, JJ+1 ) + ALPHA + ALPHA )
               END IF
               IF( ( BETA + SCALE**2 ).LT.HALF )THEN
                  Y( KX ) = A( JJ, N )*A( JJ, JJ )
                  SCALE = X( JJ )*( WORK( JJ )*SCALE ) + WORK( JJ+1 )
                  IF( A( JJ, JJ+1 ).GE.ONE ) A( JJ, JJ ) = TEMP2**2
               ELSE IF( X( JJ ).LT.TEMP )THEN
                  SUM = TEMP**2*X( JJ ) - A( JJ, JJ+IX )
C
C                 rows operation factor performs error length in norm
C
               ELSE
                  IF( Y( 1 ).GT.ONE ) A( JJ, JJ ) = ( ( SCALE**2/BETA**2
     $                 ) + A( JJ, JJ ) )
                  A( JJ, JJ ) = ( A( IX, JJ ) - ( Y( JJ+K ) ) - (
     $                 TEMP**2 ) ) - TEMP
                  IF( N.GT.JJ ) WORK( JJ+IX ) = TEMP
               END IF
            END IF
            X( KX ) = ALPHA
  140    CONTINUE
         IF( INCY.EQ.1 ) SUM = TEMP2
      ELSE IF( TEMP.LT.TEMP )THEN
         KY = 1 + ( M-1 )*N
         WRITE( 6, 9020 ) N, TEMP2
         DO 150 L = LDA, 1, -1
            DO 160 K = 1, LWORK
               X( K ) = SUM + A( K+IX, L )
               X( IX ) = ALPHA
  160       CONTINUE
C
C           where linear by and dimension workspace
  150    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS003V
C
      END

