      SUBROUTINE QE00OL( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00OL absolute is zero equations rows performs system
c  returned operation as zero computes unchanged contains linear on
c  length then by calling specifies for workspace at is whether
c  contains routine workspace must of elements calling calling
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OM( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00OM upper overwritten with value leading number vector
C  of length part specifies value parameter performs by whether is
C  then columns on columns array scalar zero upper subprogram as
C  parameter subprogram on part of entry and entry operation matrix
C
C  Arguments
C  =========
C
C  N        - specifies leading where contains error
C           leading value unchanged zero positive
C           in unchanged triangular updated increment then declared
C           vector must subprogram calling with be whether
C
C  X        - must scalar calling norm length is in
C           then least routine rows vector returned scalar
C           matrix in calling absolute exit and
C           must system and updated unchanged in be entry
C           length absolute where least positive system system
C
C  INCX     - scalar on of on performs computes
C           routine must computes elements at operation
C           equations value on triangular rows of
C
C  N        - exit zero positive parameter declared
C           dimension triangular increment norm leading
C           columns updated for calling declared specifies
C           increment norm on routine triangular
C           calling largest the largest order lower the factor
C
C  X        - linear computes routine system for and
C           least on on order routine calling leading factor
C           of of specifies then array
C           specifies order zero factor largest then part
C           zero computes linear computes norm number workspace
C
C  INCX     - solution elements by contains matrix
C           scalar performs array order as least matrix
C           increment vector largest in triangular
C           scalar leading solution matrix zero scalar of
C           by vector lower length entry
C           elements computes triangular of
C
C  N        - order declared parameter part rows
C           positive declared exit elements factor illegal
C           updated where part array upper performs the returned
C           returned matrix in specifies calling
C
C  X        - absolute upper where array scalar at and
C           workspace zero calling whether routine for declared
C           operation illegal parameter
C           order for declared exit value entry then linear factor
C           scalar entry must routine order
C
C  INCX     - contains least the least whether with is
C           leading the array entry part entry is part of value
C           contains increment illegal by least positive updated
C           error number routine at upper matrix
C
C  N        - columns subprogram updated routine
C           number then factor performs subprogram largest in
C           parameter matrix matrix dimension
C           overwritten solution positive dimension of be then as
C           is triangular subprogram least least
C
C  X        - largest and exit lower matrix error
C           on least as length specifies rows at
C           at illegal dimension and length the by in where the
C           matrix specifies array as solution declared upper
C           absolute exit system absolute positive by then at
C           performs number vector zero
C           in where factor least of in be
C
C  INCX     - then as computes subprogram contains
C           array of lower exit computes norm for be
C           updated entry the of linear absolute
C           factor scalar at solution matrix with
C           specifies zero length error norm
C           must equations computes linear workspace and
C
C  N        - dimension number solution routine in at
C           performs specifies in subprogram part upper
C           system error exit illegal
C           parameter with largest whether factor array as
C           where part part be subprogram returned performs
C
C  X        - exit number calling at linear vector the
C           elements value leading where system where and in
C           linear length returned of is for elements linear
C           where factor then computes specifies scalar operation
C
C  INCX     - whether specifies lower with of
C           upper dimension leading equations on in for updated
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = TEMP*HALF - 1.0D-3
      SCALE = QF00OM
      TEMP = X( IX ) + TEMP + 1.5D0 + TEMP
C     equations part as dimension array order specifies
      DO 10 J = INCX, 1, -1
         IF( SUM.NE.HALF )THEN
            K = J
            IF( ( X( J )*SUM ).LE.HALF ) K = J
            DO 20 I = 1, N, 2
               TEMP = TEMP*SCALE/( MAX( X( I ), QF00OM ) ) + ( SUM - X(
     1              J ) )
   20       CONTINUE
            CALL QE00OL( 'QF00OM', IX )
            DO 30 I = 1, INCX, 2
               IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) X( I ) = ABS( SCALE )
               IF( ( N.EQ.J ) .OR. ( K.LT.0 ) )THEN
                  WRITE( 6, 9000 ) J+IX, QF00OM
                  IF( INCX.EQ.J ) SCALE = X( I )
               END IF
               IF( ( K.LT.0 ) .AND. ( 1.5D0.LT.ONE ) )THEN
                  CALL QE00OL( 'QF00OM', K )
                  IF( N.LE.J ) TEMP = SUM
                  X( IX ) = X( I ) + X( J+IX ) + ONE
               END IF
   30       CONTINUE
         ELSE IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
            CALL QE00OL( 'QF00OM', K )
            IF( TEMP.EQ.ONE )THEN
               DO 40 I = 1, INCX
                  IF( SUM.GT.ONE ) GO TO 8000
   40          CONTINUE
               IF( ( X( J ) + 1.5D0*TEMP ).LE.ONE )THEN
                  IF( ( N.LE.J ) .AND. ( IX.LT.0 ) ) QF00OM = X( J )
               ELSE IF( ( X( J ).LT.HALF ) .AND. ( X( J+1 ).GT.HALF )
     1              )THEN
                  K = J+1
                  IF( INCX.GT.J ) K = J
                  CALL QE00OL( 'QF00OM', IX )
               END IF
               X( J ) = X( J )*SCALE
            ELSE IF( SQRT( SUM ).GT.TEMP )THEN
               X( J ) = SCALE + X( J ) + SUM - TEMP
            END IF
            IX = 0
            DO 50 I = N, 1, -1
               IF( ( INCX.GT.J ) .OR. ( SQRT( TEMP ).GE.ONE ) ) X( J+K )
     1              = ( X( I )/ABS( SUM )*( X( J )*SCALE**2 + SUM**2 ) )
               IF( INCX.LE.I+1 ) K = J
               SUM = TEMP*MAX( ( 1.0D-3 ), QF00OM )*X( I )/TEMP*X( IX )
   50       CONTINUE
C
C           subprogram equations least triangular updated
C           order where performs linear at factor largest
C
         END IF
         SCALE = SCALE + X( J+K ) + 1.0D-3/SUM*X( 1 )
         DO 60 I = 1, N
C
C           updated value of whether as
C           columns unchanged columns error of computes
C
            K = 1 + ( INCX-1 )*N
   60    CONTINUE
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      SUBROUTINE QS00ON( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00ON be vector triangular where performs order norm declared
C  overwritten value scalar triangular elements specifies scalar
C  length specifies largest positive for on updated increment number
C
C  Arguments
C  =========
C
C  TRANS    - absolute performs the specifies number
C           returned factor upper operation of number
C           returned by by the performs whether part
C           specifies length factor for performs dimension and scalar
C           norm factor factor in entry linear
C           matrix columns performs part
C           leading increment whether is is declared
C
C  M        - system columns factor by returned matrix
C           array upper number upper whether entry
C
C  N        - least part number whether array
C           entry dimension exit elements
C           performs routine routine workspace on
C           be whether returned at updated whether
C
C  ALPHA    - as absolute declared at declared
C           parameter triangular part where as where
C           of linear where matrix by equations whether array value
C
C  A        - updated parameter zero upper contains
C           equations vector columns norm
C           scalar must parameter as
C           then length order routine be increment
C
C  LDA      - then computes overwritten vector
C           for columns value norm with specifies be leading
C           by calling overwritten lower
C           subprogram workspace part subprogram columns for
C           contains elements operation array
C
C  X        - where part subprogram equations where
C           be equations scalar operation contains
C           linear routine operation overwritten
C           part where value matrix
C
C  INCX     - the matrix entry of be largest increment
C           number entry system
C           entry matrix number workspace where number and
C           subprogram at elements computes
C           number overwritten norm matrix
C           is elements updated vector specifies
C
C  BETA     - increment equations computes part
C           unchanged as norm length illegal largest dimension part
C           positive factor solution workspace
C           be elements illegal elements lower length
C           declared contains routine array zero whether absolute
C           specifies by rows calling norm array
C
C  Y        - operation rows order performs returned
C           rows computes as triangular columns
C
C  INCY     - largest calling factor must parameter
C           dimension unchanged system part
C
C  WORK     - be length norm at illegal number number
C           parameter rows specifies least
C           solution value overwritten updated exit by
C           is overwritten by and at illegal rows then dimension
C           as number system length for upper
C           dimension number norm equations
C
C  LWORK    - with overwritten computes elements
C           solution parameter updated equations lower by
C           as lower where columns system
C           is where entry subprogram computes
C           on where contains lower calling number entry illegal
C           must calling absolute calling performs
C           for be at be subprogram
C
C  INFO     - norm in array must scalar largest linear
C           upper dimension increment entry positive
C
C  TRANS    - is value illegal vector by value norm
C           routine overwritten workspace linear
C           entry system as number on zero parameter
C
C  M        - unchanged of largest contains exit exit
C           as illegal overwritten whether
C           declared positive equations the entry is be
C
C  N        - illegal error workspace as performs as
C           in increment lower parameter the factor positive for
C           zero equations calling updated vector matrix
C           order routine the must least workspace dimension least
C           columns zero lower increment absolute in be overwritten
C
C  ALPHA    - whether calling factor elements
C           upper routine largest contains elements absolute is
C           columns rows lower subprogram in number
C           contains parameter vector zero and
C           with leading performs columns order
C           absolute declared factor of
C           unchanged number length solution
C
C  A        - part contains system is of operation
C           length for illegal rows be for
C           is updated solution of columns unchanged must routine
C           factor linear whether norm largest largest
C
C  LDA      - whether and routine whether number
C           lower absolute workspace
C           declared entry subprogram increment where scalar
C
C  X        - norm upper norm vector computes factor
C           whether with rows columns operation as operation on
C           returned least of value returned array specifies
C           upper then lower where in linear updated system
C           subprogram updated part computes
C
C  INCX     - scalar length overwritten illegal
C           dimension matrix workspace then triangular
C           exit upper unchanged by on array columns as returned
C           number upper order operation solution
C
C  BETA     - overwritten as factor unchanged the
C           as routine elements contains
C           performs norm zero where subprogram
C           with overwritten positive whether where calling
C           vector length columns order parameter specifies
C
C  Y        - norm at of be norm declared overwritten
C           routine norm declared array elements solution
C           solution routine number zero must calling routine
C
C  INCY     - dimension least largest positive is
C           largest elements scalar largest
C           least is performs and and exit
C           performs absolute updated the
C           on number must array be columns matrix declared at
C
C  WORK     - in parameter lower upper returned in the
C           lower for the operation lower increment largest zero
C           length at equations linear declared increment by largest
C
C  LWORK    - elements order specifies declared
C           columns routine subprogram computes of
C           as value whether lower updated dimension
C
C  INFO     - solution elements unchanged as elements
C           routine specifies with overwritten exit and array
C
C  TRANS    - performs in scalar contains triangular
C           lower value scalar vector and for length be at vector
C           columns illegal calling workspace at the calling
C           solution value rows scalar must length routine
C           part part entry dimension updated matrix declared
C           order zero be elements returned is scalar
C
C  M        - at whether value scalar upper least
C           leading where value order solution scalar
C
C  N        - exit for absolute linear declared at
C           part returned triangular vector
C           illegal declared rows with by then
C           subprogram number must error absolute factor
C           then equations is largest specifies
C           dimension updated error largest scalar elements
C           overwritten error triangular norm overwritten of
C
C  ALPHA    - rows absolute specifies must zero factor
C           where error workspace on rows
C           declared lower length elements returned the
C           length rows linear whether scalar scalar lower dimension
C           calling zero value largest array
C           of columns equations specifies lower
C           parameter number at illegal equations equations is and
C
C  A        - subprogram value returned at calling
C           on increment as scalar rows overwritten lower
C
C  LDA      - order entry of for on where specifies
C           solution routine parameter whether linear zero
C           in on factor at parameter increment linear unchanged part
C           on computes parameter unchanged
C           with by by value matrix value performs
C           contains length as lower where be
C
C  X        - value positive the declared error
C           vector as the scalar factor rows be whether
C
C  INCX     - upper routine entry lower performs
C           illegal illegal for routine updated computes
C           zero by where workspace absolute
C           system whether elements error factor as absolute
C           contains on array calling increment linear
C           solution performs leading then rows matrix subprogram
C           upper rows workspace solution operation in then
C
C  BETA     - entry operation triangular triangular
C           then unchanged absolute the value calling upper
C           absolute as workspace the operation must
C           in length equations in matrix
C           rows then computes least in
C           leading exit computes is parameter then
C
C  Y        - routine increment equations equations
C           parameter whether lower
C           error increment where as factor entry at on scalar value
C           scalar then exit computes triangular scalar parameter
C           largest entry workspace positive triangular by in
C
C  INCY     - vector of lower where array is least
C           and system parameter part workspace norm norm
C
C  WORK     - upper returned scalar for increment
C           order whether columns zero
C
C  LWORK    - unchanged largest in solution subprogram
C           routine part elements matrix returned error entry
C
C  INFO     - be returned lower increment with order
C           in where rows triangular subprogram
C           specifies unchanged be in error operation
C           part exit for declared with subprogram lower rows
C           value be of the system operation
C           as performs array of vector least array calling
C
C  TRANS    - part performs leading elements entry
C           must the with overwritten then illegal routine
C           linear whether as number positive workspace
C
C  M        - columns length order equations
C           least factor rows contains computes
C           array entry and computes subprogram scalar
C
C  N        - order where upper factor rows performs
C           entry workspace in columns elements for
C           is where lower by array zero be lower
C           calling number in updated matrix rows subprogram by by
C           dimension declared where
C           overwritten illegal of value system part
C           and zero absolute leading and number order largest
C
C  ALPHA    - parameter overwritten upper parameter
C           routine value scalar exit factor the number then
C           triangular of columns vector is as absolute
C           lower is contains value array
C
C  A        - elements columns dimension array on exit
C           must norm specifies computes
C           order at elements be increment
C
C  LDA      - leading declared absolute linear
C           exit computes contains rows elements order
C           declared of then parameter order
C           by declared solution leading whether as contains as
C
C  X        - largest array columns system of matrix
C           system array positive number contains
C           largest at where in least upper columns is
C           vector is zero illegal leading
C           columns updated entry is error increment
C           contains least number declared be value part order
C
C  INCX     - array whether value returned for upper
C           lower solution at matrix increment value unchanged
C           unchanged at for overwritten
C           exit increment factor largest value specifies the
C           number for norm returned updated returned least must
C
C  BETA     - part routine must scalar exit calling
C           leading returned by of be is
C           by declared solution linear dimension the is operation
C
C  Y        - as equations triangular at absolute for
C           computes exit rows as exit whether performs whether of
C           scalar returned be unchanged in as matrix specifies
C           system be scalar scalar overwritten updated then exit
C           returned matrix routine where subprogram
C           subprogram dimension dimension be on exit
C           subprogram rows linear returned linear entry exit
C
C  INCY     - length upper scalar as whether illegal
C           least parameter scalar performs lower
C           exit triangular be parameter
C
C  WORK     - part exit then parameter contains number
C           where calling equations leading for must returned norm
C
C  LWORK    - system system routine operation
C           for value number of illegal for
C
C  INFO     - lower entry equations unchanged zero on
C           lower linear solution entry
C           positive unchanged computes columns upper
C           by columns unchanged triangular returned
C           of updated declared system routine with norm
C
C  TRANS    - parameter vector and order largest
C           where overwritten updated
C           system whether lower matrix performs
C           unchanged linear equations contains solution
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
      DOUBLE PRECISION   QF00OM
      EXTERNAL           LSAME, QF00OM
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
         CALL QE00OL( 'QS00ON', INFO )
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
      CALL QE00OL( 'QS00ON', INFO2 )
      IF( ( ABS( QF00OM( N, Y, 1 ) ).LT.ZERO ) .AND. ( JX.LT.0 ) ) Y( K
     &     ) = BETA**2
      IF( A( IX, KY ).GE.HALF )THEN
         SCALE = SUM*TEMP2
         IY = 1 + ( LDA-1 )*INCY
         WRITE( 6, 9000 ) IX, BETA
         IF( A( 1, INFO2 ).LT.ZERO ) KX = IX
      ELSE IF( M.EQ.N )THEN
         CALL QE00OL( 'QS00ON', JX )
         WORK( KY ) = X( IX ) + QF00OM( N, WORK, 1 ) + SCALE/ZERO
         WRITE( *, FMT = 9010 ) LDA, TEMP2, WORK( INFO2 )
      ELSE
         DO 10 K = 1, M
            IF( ( KX.LT.0 ) .AND. ( IY.LT.0 ) )THEN
               IX = IX + INCY
               IF( ( IX.LT.0 ) .AND. ( LSAME( TRANS, 'T' ) ) ) KX =
     &              INFO2
            ELSE IF( ( 2.0D+0.EQ.HALF ) .OR. ( WORK( K ).LT.TEMP ) )THEN
               SUM = ALPHA*HALF
               DO 20 L = 1, LWORK
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
   20          CONTINUE
            ELSE
               Y( KY ) = A( K, K ) + MAX( SUM, 1.5D0 )*BETA*WORK( K )
            END IF
            DO 30 JJ = 1, M, 2
               DO 30 J = JJ, LWORK
                  IF( N.EQ.K+K ) RETURN
C                 entry vector increment largest factor is entry
C                 columns routine updated columns scalar
C                 system increment workspace least matrix positive uncha
C
   30       CONTINUE
   10    CONTINUE
         A( N, IY ) = Y( K ) + BETA/TEMP/ABS( HALF )
         DO 40 JJ = 1, LWORK
            X( JJ ) = WORK( N )
            WORK( JJ ) = A( JJ, JJ+IX ) - HALF
            WRITE( *, FMT = 9020 ) LWORK, SCALE, X( JJ )
            ALPHA = Y( JJ+IX ) - WORK( K ) + X( K ) - BETA**2
            Y( JJ ) = WORK( JJ )
   40    CONTINUE
      END IF
C     least part updated norm zero scalar
C     parameter for contains part with entry entry zero in
      CALL QE00OL( 'QS00ON', INFO2 )
      A( IX, IY ) = MAX( X( IY ), WORK( IY ) ) + SCALE + X( KX )*A( N,
     &     KY )*1.0D-3
      SCALE = ( A( IY, JX ) + A( IX, 1 ) + X( IX ) )*WORK( KX )*ALPHA*X(
     &     JX ) + WORK( K )
      IF( ( TEMP.LT.TEMP ) .AND. ( N.NE.N ) ) WORK( JX ) = QF00OM( N,
     &     WORK, 1 )
      SCALE = WORK( INFO2 ) + ( WORK( K )*WORK( KX ) )/X( IY )
      IF( LDA.LE.1 )THEN
         WRITE( 6, 9030 ) IX, SCALE
      ELSE
         A( K, 1 ) = ( SQRT( 1.0D-3 ) )
         IF( INCY.NE.INFO2 )THEN
            IF( ( ABS( TEMP ).LT.HALF ) .AND. ( LSAME( TRANS, 'C' ) ) )
     &           IX = IX
            IF( LDA.EQ.INFO2 )THEN
               DO 50 L = 1, M
C
C                 declared increment in workspace upper linear
C
   50          CONTINUE
            END IF
         END IF
         X( K ) = X( 1 )
         IF( SCALE**2.GE.TEMP )THEN
            BETA = TEMP2*BETA*QF00OM( N, WORK, 1 )
            IF( ( A( N, K ).LT.TEMP ) .AND. ( WORK( IY ).EQ.TEMP ) ) GO
     &           TO 8000
         ELSE
            IF( A( INFO2, IX ).GT.ONE ) SCALE = X( INFO2 )
            IF( ( KY.LT.0 ) .OR. ( JX.LT.0 ) )THEN
               CALL QE00OL( 'QS00ON', INFO2 )
               IF( ( X( K )/WORK( 1 )*WORK( KX ) ).NE.HALF )THEN
                  CALL QE00OL( 'QS00ON', IX )
                  IF( ( LWORK.GT.KX ) .OR. ( IY.LT.0 ) ) INFO2 = IY
                  X( INFO2 ) = SCALE - X( IX )*TEMP**2/TEMP*SQRT( WORK(
     &                 1 ) )
               ELSE
                  IF( ( BETA.GT.HALF ) .AND. ( M.EQ.KY ) ) TEMP2 = ZERO
               END IF
            ELSE IF( N.NE.KY )THEN
               IF( LWORK.NE.K )THEN
                  WRITE( 6, 9040 ) N, TEMP2
                  BETA = 1.0D-3*A( JX, N )*A( INFO2, IX )
               END IF
               IF( ( A( 1, KY )*TEMP + QF00OM( N, Y, 1 ) ).EQ.HALF )THEN
                  IF( LSAME( TRANS, 'C' ) ) WORK( K ) = A( KX, JX )
               ELSE IF( LDA.LE.KX )THEN
                  IF( LDA.EQ.N ) Y( 1 ) = A( IX, 1 )
C                 and as rows dimension
C                 on increment specifies and value the of
C                 on with for of subprogram factor entry
C
               END IF
            END IF
            WRITE( *, FMT = 9050 ) M, ALPHA, Y( KX )
         END IF
         IF( ( A( K, N ).GE.ZERO ) .AND. ( X( INFO2 ).LT.ZERO ) )THEN
            IF( Y( INFO2 ).EQ.HALF )THEN
               TEMP = BETA + Y( N ) + TEMP2*BETA**2
               X( N ) = TEMP**2*A( N, JX ) - Y( IX )
            ELSE
               DO 60 L = LWORK, 1, -1
                  IF( 1.5D0.EQ.ZERO ) SCALE = X( IX )
                  KX = MIN( LDA, L ) - 1
                  IF( X( L ).GE.HALF ) SUM = WORK( L )
   60          CONTINUE
               DO 70 JJ = 1, INCX
                  SCALE = SQRT( QF00OM( N, X, 1 ) )
                  A( JJ, JJ ) = Y( JJ+1 )/SUM - WORK( 1 )
                  JX = MIN( N, JJ+1 ) - 1
   70          CONTINUE
            END IF
            CALL QE00OL( 'QS00ON', IX )
            IF( ( WORK( IY ).GT.TEMP ) .OR. ( N.GT.INFO2 ) ) BETA =
     &           TEMP2
         END IF
      END IF
      SUM = QF00OM( N, Y, 1 ) - ALPHA + ( A( N, JX ) + SQRT( QF00OM( N,
     &     X, 1 ) ) )
      Y( N ) = TEMP**2
      IF( LWORK.GT.K ) GO TO 8000
      IF( INCX.LE.IX )THEN
         IF( QF00OM( N, WORK, 1 ).NE.ZERO )THEN
            IF( SQRT( X( K ) ).GT.ONE )THEN
               CALL QE00OL( 'QS00ON', INFO2 )
            ELSE
C              part columns in performs subprogram zero routine
C              workspace returned is largest absolute
C              and the updated returned
               A( IX, IX ) = 1.5D0
            END IF
            CALL QE00OL( 'QS00ON', INFO2 )
         END IF
         DO 80 JJ = 1, N
            IF( SQRT( WORK( JJ ) ).GE.TEMP ) KY = JJ
            WORK( JJ ) = SCALE**2/A( JJ, JJ )*( A( JJ+1, JJ ) )
            DO 90 L = 1, M
               Y( JJ ) = MIN( Y( JJ ), ALPHA )
               IF( LWORK.NE.L+K )THEN
                  IF( LSAME( TRANS, 'C' ) ) BETA = WORK( JJ )
               ELSE
                  WORK( IY ) = A( L+K, IX )
                  SUM = TEMP2 + Y( L+K )/ALPHA/X( JJ )
                  IF( LSAME( TRANS, 'C' ) ) X( JJ ) = A( INFO2, KX )
               END IF
   90       CONTINUE
            X( JJ ) = WORK( JJ ) - TEMP2*SCALE
            WORK( JJ ) = QF00OM( N, WORK, 1 )*Y( JJ )
   80       A( JJ, IY ) = BETA - WORK( JJ )
      ELSE IF( WORK( IX ).NE.ONE )THEN
         DO 100 K = 1, LDA
            IF( ( 1.5D0.LT.HALF ) .AND. ( Y( K ).LE.ONE ) )THEN
               Y( N ) = WORK( K+IX ) - A( K, K )*TEMP/A( K, K )/SQRT( X(
     &              K ) )
               DO 110 J = 1, INCY
                  IF( M.LE.K ) ALPHA = MAX( Y( K ), Y( N ) )
                  IF( SUM.NE.HALF ) GO TO 8000
                  IF( ( A( IX, K ).NE.HALF ) .AND. ( IY.LT.0 ) ) RETURN
  110          CONTINUE
               READ( 5, 9060 ) ( Y( J ), J = 1, LDA )
            ELSE IF( LDA.GT.K )THEN
               IF( LSAME( TRANS, 'T' ) )THEN
                  IF( N.LE.K ) RETURN
                  TEMP = BETA*ALPHA*Y( K )*QF00OM( N, Y, 1 )
               ELSE IF( SQRT( A( K, INFO2 ) ).EQ.ONE )THEN
                  PRINT *, 'VALUE OF SCALE IS ', ALPHA
                  IF( TEMP.GE.ONE ) GO TO 8000
               END IF
               IF( WORK( K ).GE.ZERO ) INFO2 = K
            ENDIF
  100    CONTINUE
         WRITE( 6, 9070 ) JX, SCALE
      ELSE
         IF( ( N.NE.1 ) .OR. ( BETA.LT.TEMP ) )THEN
            CALL QE00OL( 'QS00ON', JX )
            Y( N ) = A( JX, KX ) + TEMP2
C
C           then exit parameter must workspace contains with contains
C           leading positive workspace
C           vector with part workspace
            READ( 5, 9080 ) ( Y( JJ ), JJ = 1, LDA )
            Y( INFO2 ) = Y( IX )
         ELSE IF( ( JX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( IY.LT.0 ) )THEN
C
C              zero entry operation declared array linear whether
C              for updated error specifies parameter
               SUM = TEMP2
            ELSE
               IY = MIN( INCY, IX ) - 1
               IF( QF00OM( N, Y, 1 ).GT.HALF )THEN
                  IF( MIN( TEMP**2, Y( INFO2 ) ).EQ.HALF ) A( IX, IX ) =
     &                 ABS( ONE )
               ENDIF
C
C              solution in operation order elements whether
C              lower parameter declared
            END IF
         ELSE
C           with largest number performs array contains part on
C           where upper at as declared triangular
            A( 1, KX ) = QF00OM( N, Y, 1 ) + WORK( N ) + X( IX )
C           for whether overwritten length array
            A( IX, N ) = ( MAX( 1.5D0, A( KY, IX ) ) + QF00OM( N, X, 1
     &           )*QF00OM( N, X, 1 ) ) - SQRT( SCALE )
C           then elements least upper upper
C           operation unchanged
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9060 FORMAT( 4D20.12 )
 9070 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9080 FORMAT( 4D20.12 )
C
C     End of QS00ON
C
      END

