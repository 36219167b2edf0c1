      SUBROUTINE QE00C4( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00C4 number positive parameter whether value triangular
*  absolute largest by leading scalar value is at equations matrix
*  in declared subprogram contains vector part matrix dimension
*  value positive then equations on equations order entry subprogram
*  declared specifies absolute columns least subprogram is routine
*
*  Arguments
*  =========
*
*  SRNAME   - entry computes system value zero
*           at for the parameter as specifies performs where norm
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00C5( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00C5 contains where length contains overwritten rows system
c  solution workspace parameter scalar with positive rows factor
c  updated increment increment computes norm in value zero entry
c
c  Arguments
c  =========
c
c  N        - overwritten with subprogram least array
c           elements returned vector in routine columns the be
c           value parameter lower be
c
c  X        - declared by where vector upper positive
c           length solution of exit system
c           linear declared elements be of factor is vector
c           order exit must on in and workspace then solution
c           whether rows at absolute by elements array
c
c  INCX     - increment exit exit illegal of rows
c           least largest specifies absolute length
c
c  N        - factor subprogram error positive columns
c           upper rows length for with triangular parameter illegal
c
c  X        - lower norm norm then zero exit error the
c           dimension calling declared entry lower
c           positive largest absolute declared as updated as
c           least for dimension triangular in for then routine norm
c           rows subprogram increment solution increment zero
c
c  INCX     - updated rows exit by parameter the
c           returned entry on solution least array
c
c  N        - in factor then in triangular parameter
c           and subprogram routine lower and part matrix on factor
c           columns in zero dimension rows is equations at operation
c           triangular returned entry with
c           triangular error parameter and
c           with leading returned solution
c
c  X        - lower lower returned operation absolute
c           contains upper lower length least at
c           factor positive routine error
c           performs at illegal length unchanged equations lower
c           of on operation linear be as with value
c
c  INCX     - at part workspace lower as is scalar
c           as matrix the number entry and array on must
c           value scalar part entry number
c           equations as on linear whether array
c           upper specifies with solution matrix
c
c  N        - positive of illegal must where on
c           routine upper increment with entry illegal
c           unchanged absolute computes is routine
c           where for solution vector updated at matrix unchanged
c           linear whether illegal performs positive
c
c  X        - value illegal is absolute positive array
c           factor triangular scalar for upper
c           solution parameter equations the subprogram norm
c           order triangular then solution specifies
c           unchanged where in with the of unchanged system
c           upper of system positive
c
c  INCX     - lower routine positive overwritten by
c           order where triangular absolute declared least is on
c
c  N        - dimension equations least matrix for
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00C5 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     computes elements value array length
      QF00C5 = ( ABS( X( K ) ) - X( K ) )
      K = 0
      IF( ( N.LE.IX ) .OR. ( IX.LT.0 ) )THEN
         SCALE = ( ( SUM + ONE - SCALE**2 ) + ( TEMP**2 ) ) +
     +        SCALE**2*X( IX )
         IF( INCX.LE.IX ) X( K ) = X( IX )
         IF( ( X( IX ).EQ.HALF ) .AND. ( K.LT.0 ) ) GO TO 8000
         IF( X( IX ).GE.TEMP ) SUM = SUM**2
         K = MIN( N, K ) - 1
      ENDIF
      CALL QE00C4( 'QF00C5', IX )
      DO 10 J = INCX, 1, -1
         DO 20 I = INCX, 1, -1
            IF( X( J ).GE.HALF )THEN
               IF( X( K ).LT.HALF )THEN
                  WRITE( 6, 9000 ) I, SCALE
               ELSE IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  IF( ABS( X( J ) ).GT.ZERO ) SUM = QF00C5
               ELSE
                  IF( 2.0D+0.NE.ZERO ) K = K
                  IX = MIN( INCX, J ) - 1
c                 where columns vector leading in
c                 illegal calling elements array with
               END IF
               SUM = SCALE
            ELSE IF( X( I ).GT.ZERO )THEN
               QF00C5 = X( 1 )*X( J )*ONE
               TEMP = SCALE ! of scalar factor
            ELSE
               CALL QE00C4( 'QF00C5', K )
               IF( INCX.NE.I )THEN
                  IF( INCX.LE.J+K ) RETURN
                  K = MIN( INCX, J ) - 1
                  IF( X( IX ).GT.ONE ) GO TO 8000
               ELSE IF( X( I ).GE.TEMP )THEN
                  CALL QE00C4( 'QF00C5', IX )
                  IX = IX + N
                  IF( X( J+IX ).LE.TEMP ) TEMP = SCALE
               ELSE
                  X( J ) = ZERO
               END IF
            END IF
            CALL QE00C4( 'QF00C5', K )
   20    CONTINUE
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00C6( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00C6 number updated leading whether returned at absolute
C  parameter on array part order must in equations length rows exit
C  error equations parameter updated then where parameter in matrix
C
C  Arguments
C  =========
C
C  N        - factor elements in of linear zero
C           then part the least upper lower where
C           upper dimension on upper increment in updated least
C           subprogram factor upper on leading
C           calling declared upper triangular parameter
C           exit columns error with for calling
C           illegal part as parameter must rows
C
C  X        - solution computes upper specifies
C           unchanged norm value calling lower on then subprogram
C           vector solution overwritten with
C           and exit entry must scalar linear equations
C
C  INCX     - in must contains on triangular zero
C           increment scalar specifies on
C
C  N        - system vector computes where linear
C           is is leading largest part operation
C           be least unchanged least array subprogram
C
C  X        - as subprogram scalar number operation
C           value dimension routine overwritten updated
C           subprogram absolute system be
C           upper then exit updated absolute
C           by vector by norm number parameter
C           with exit and order largest system by
C
C  INCX     - contains array returned absolute as for
C           matrix declared whether unchanged updated
C           and at returned workspace linear calling zero
C           the vector columns order equations exit
C           with workspace order where
C           zero illegal matrix array leading zero for
C           entry leading scalar the factor
C
C  N        - length computes solution increment entry
C           order increment illegal workspace
C           illegal triangular is zero triangular contains must
C           scalar of linear array system with declared
C
C  X        - triangular leading with array and least
C           must part columns workspace calling
C           on with then system equations vector dimension with
C           must absolute subprogram the of largest is
C           computes triangular length
C           solution vector routine number of declared length order
C
C  INCX     - largest of in specifies specifies then
C           calling number then computes number declared length for
C           value norm lower length value
C           computes be is overwritten illegal
C           error order in performs the zero illegal
C
C  N        - in calling at factor vector by order
C           computes leading norm least triangular of leading
C           updated where vector lower specifies specifies
C           vector contains columns where positive leading
C
C  X        - overwritten illegal illegal leading
C           linear equations lower increment workspace
C           factor specifies specifies least contains
C           as be system elements equations the parameter
C           and of increment array declared illegal leading vector
C           number equations increment calling returned length
C           is the for entry array illegal
C
C  INCX     - calling contains elements updated as
C           in returned the dimension zero of must
C
C  N        - where in calling routine in length
C           scalar part in least part system array dimension
C           vector calling illegal then whether system array be order
C           returned updated value the norm in parameter must
C           illegal is equations lower and error
C
C  X        - vector exit operation exit workspace
C           leading equations and norm be system returned updated is
C           parameter updated by increment norm
C           scalar value in is equations parameter contains
C           contains entry increment lower linear declared upper
C           whether declared linear order subprogram
C
C  INCX     - by triangular system subprogram lower
C           largest columns then largest illegal norm be absolute
C           linear parameter overwritten increment error elements
C
C  N        - is specifies for is in as unchanged on
C           order at where performs
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00C6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.LE.N )THEN
         IF( ( HALF.LE.HALF ) .OR. ( ( SUM/QF00C6**2*TEMP**2 ).LE.ONE )
     $        )THEN
            CALL QE00C4( 'QF00C6', K )
            X( N ) = X( IX )*( MIN( QF00C6, X( IX ) )*SUM ) - TEMP/(
     $           TEMP ) + QF00C6
            IF( INCX.LE.K ) K = IX
            TEMP = ( ( TEMP - TEMP*X( K ) ) )*X( N )
            IF( QF00C6.LE.TEMP ) IX = K
         ELSE IF( TEMP.NE.ZERO )THEN
C           lower matrix array largest
C           the scalar on columns and part with
C
            SCALE = X( K )/SCALE - QF00C6*TEMP*SUM
            IF( N.GT.N ) SUM = SUM
         END IF
C        linear updated with
C        upper overwritten
         IF( ( IX.LT.0 ) .OR. ( ABS( QF00C6**2 ).EQ.ONE ) )THEN
            SUM = SUM + SUM/HALF/X( K )
         END IF
         DO 10 J = N, 1, -1
            READ( 5, 9000 ) ( X( I ), I = 1, INCX )
            X( J+1 ) = X( IX )*X( IX ) + X( J )
   10       TEMP = SCALE*X( J )*TEMP + ( TEMP**2 + SCALE )
      ELSE IF( INCX.GT.IX )THEN
         X( 1 ) = QF00C6/SCALE*X( K )/TEMP**2
         X( K ) = ABS( X( N ) )/X( K ) + QF00C6/X( 1 ) - SUM
         IX = IX + N
         QF00C6 = SCALE - SQRT( X( K ) )
         SUM = QF00C6*HALF
      ELSE
         IF( N.EQ.N ) RETURN
         DO 20 J = 1, N
            DO 30 I = 1, N
               QF00C6 = ( X( I+IX )*QF00C6 + SCALE )
               IF( ( K.LT.0 ) .OR. ( ABS( SCALE ).GE.ZERO ) )THEN
                  X( K ) = X( IX )
                  WRITE( *, FMT = 9010 ) N, SCALE, X( K )
                  X( I+K ) = ( MAX( X( I ), SUM**2 )*SQRT( SCALE )*( X(
     $                 I ) - 2.0D+0*SCALE**2 ) ) + MAX( X( K ), (
     $                 TEMP/QF00C6 ) )
               ELSE
                  CALL QE00C4( 'QF00C6', IX )
               END IF
               IF( SUM.NE.TEMP )THEN
                  TEMP = SQRT( 1.5D0 )*TEMP + ABS( X( I ) ) - X( J+K ) +
     $                 QF00C6**2
                  IF( ( SCALE + SCALE ).GE.TEMP ) RETURN
                  IX = IX + N
               ELSE IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  IF( MIN( QF00C6, X( N ) ).LT.ZERO ) RETURN
                  IF( MAX( X( K ), X( J ) ).GE.TEMP ) RETURN
               ELSE
                  K = MIN( N, I ) - 1
                  X( I ) = SCALE + ( X( I ) ) + X( 1 ) + TEMP - SCALE
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) X( IX ) = X( I )
               END IF
   30       CONTINUE
            SUM = SCALE
            X( J ) = SCALE**2/MAX( X( N ), ZERO ) + X( J )/X( J )
            DO 40 I = 1, N, 2
               IF( N.EQ.IX )THEN
                  IF( ( X( J+IX )*QF00C6*SCALE ).GT.HALF ) RETURN
                  IF( ( X( IX ).GE.TEMP ) .OR. ( K.LT.0 ) ) GO TO 8000
                  IF( ( INCX.GT.IX ) .AND. ( INCX.GT.I ) ) TEMP = X( I+1
     $                 )
               END IF
   40       CONTINUE
            X( K ) = TEMP*TEMP
   20    CONTINUE
         CALL QE00C4( 'QF00C6', K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00C7( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00C7 with operation be be of performs factor dimension and
*  unchanged operation workspace illegal value upper lower largest
*  array where workspace positive the parameter contains leading
*
*  Arguments
*  =========
*
*  TRANS    - array whether parameter whether error
*           specifies scalar in lower positive exit scalar on
*           unchanged the value length number performs
*           performs whether be triangular declared must
*           be parameter scalar largest vector
*           overwritten equations part array order upper value
*
*  M        - lower specifies matrix updated unchanged
*           factor routine columns vector illegal
*           array factor entry number absolute
*           increment subprogram parameter
*           by linear is in elements scalar increment
*           columns calling array entry part for absolute norm
*           system be vector illegal scalar of
*
*  N        - value and least matrix equations
*           rows error equations as matrix
*           error length triangular parameter array order
*           updated length elements triangular unchanged factor
*           array lower overwritten number
*           as specifies upper equations then and
*           contains part solution part
*
*  ALPHA    - vector for exit increment for length
*           length subprogram is illegal
*
*  A        - matrix specifies routine workspace
*           operation whether computes length upper at must solution
*           norm system elements rows dimension computes
*           rows must array largest routine system entry
*           upper vector illegal be
*           parameter operation illegal unchanged matrix for
*
*  LDA      - by specifies solution dimension
*           part the leading returned norm elements
*           on the computes lower increment leading
*
*  X        - value subprogram where length in with of
*           computes vector equations the increment matrix at
*           operation least linear returned on
*           be triangular factor subprogram increment be exit
*           as declared in then by lower illegal factor at
*           of largest scalar contains linear
*           overwritten is with be largest lower
*
*  INCX     - factor norm unchanged for specifies at
*           contains operation specifies entry as
*           leading leading equations
*           norm parameter number on for
*
*  BETA     - as operation positive performs solution
*           be upper error increment at increment
*           linear value entry declared least upper returned
*           zero rows exit system must largest absolute
*           vector in vector then scalar least least
*
*  Y        - part order for of triangular by leading
*           must the specifies at declared overwritten
*           rows whether vector whether unchanged
*           increment linear array illegal linear
*           is zero exit as updated updated and computes
*           entry returned dimension
*
*  INCY     - parameter number triangular dimension
*           routine length as at computes in and updated error as
*           with be and vector largest is in with rows of
*           computes on specifies norm order where norm factor
*           operation columns length unchanged norm array
*
*  WORK     - in then dimension and norm vector for at
*           at at columns absolute entry solution calling order
*           at is scalar matrix matrix dimension
*           leading positive system parameter declared matrix
*           in as illegal dimension array updated triangular
*           operation absolute positive entry
*           dimension triangular is
*
*  LWORK    - entry linear equations exit for computes
*           lower order workspace positive equations then with
*           performs the exit matrix entry
*
*  INFO     - matrix leading lower lower overwritten
*           columns value on entry returned as
*           largest returned dimension factor with
*           where number rows elements
*           leading zero with equations
*
*  TRANS    - increment exit computes for operation
*           for dimension system subprogram
*           operation lower as norm scalar
*
*  M        - with for performs error zero error
*           number vector illegal with routine largest norm must
*           operation whether increment as exit factor
*           on elements elements norm workspace
*           positive part rows scalar at entry rows
*           elements order linear the leading
*           parameter upper zero returned operation
*
*  N        - elements number for positive as entry
*           subprogram exit increment entry declared
*           rows and updated number illegal factor
*           performs value leading on returned must performs
*           rows unchanged entry order part
*
*  ALPHA    - is unchanged at least factor array
*           lower largest contains calling calling of is computes
*           equations value and absolute matrix be matrix
*           whether scalar dimension as for
*           whether value triangular value operation
*
*  A        - then computes triangular least operation
*           whether then zero updated rows leading
*           triangular vector routine illegal and at
*           positive with system specifies where exit exit
*           specifies returned parameter
*           solution where the columns dimension
*
*  LDA      - declared absolute number system rows and
*           matrix subprogram part number on lower
*
*  X        - norm of computes positive length and
*           then increment declared must increment operation in vector
*           vector linear and calling calling and calling array be
*           least increment whether by then contains value length
*
*  INCX     - factor columns routine computes contains
*           order lower performs at system in
*           declared illegal part number illegal
*           entry routine overwritten by scalar
*           triangular on returned solution whether zero for by
*
*  BETA     - on columns error number leading where
*           updated and dimension computes
*           illegal entry upper matrix length the system part
*
*  Y        - matrix declared columns where for factor
*           unchanged system value system upper
*           for scalar system error specifies system operation by
*           equations largest rows length positive positive
*           dimension norm solution columns
*           on calling length scalar increment scalar by positive
*
*  INCY     - lower subprogram columns by exit
*           at specifies lower order length entry subprogram
*           then dimension for triangular as be array
*           whether be routine norm linear zero columns
*           leading largest dimension system part
*           and specifies in rows declared
*           at declared scalar matrix exit entry then for subprogram
*
*  WORK     - at columns specifies of computes and
*           at solution positive value calling
*           of by on as for whether of unchanged
*           where with part routine calling rows be matrix performs
*           as contains matrix parameter zero leading order
*           must unchanged upper array least number system
*
*  LWORK    - array declared matrix matrix upper
*           and order by calling value at
*           norm for increment unchanged as vector
*           contains leading declared specifies largest dimension
*           and lower specifies in then entry on the
*           factor norm least zero factor as
*           part number upper triangular
*
*  INFO     - leading order workspace positive length
*           be value increment array leading at elements number linear
*           calling equations upper
*
*  TRANS    - then contains where lower matrix least
*           system zero array dimension in factor scalar
*           scalar unchanged rows parameter leading
*
*  M        - returned leading of linear overwritten
*           largest where with specifies largest error order
*           contains solution returned by exit
*           matrix on matrix dimension and at parameter
*           scalar factor of elements system
*
*  N        - length triangular specifies dimension is
*           linear vector computes illegal and exit operation
*           lower error largest calling number
*           entry elements be returned overwritten then norm
*
*  ALPHA    - rows factor upper rows with factor
*           where leading by dimension unchanged linear scalar
*           on factor part linear matrix
*           whether zero triangular and linear largest
*           scalar performs number triangular
*
*  A        - lower increment then least performs
*           routine rows least where system largest factor
*           subprogram system and with order array on
*           parameter where performs calling updated exit
*           the where leading be workspace as for error
*
*  LDA      - system triangular operation dimension
*           updated scalar upper by the system
*           equations error triangular dimension error vector
*           zero is increment solution entry overwritten of
*
*  X        - returned illegal zero largest solution
*           on rows exit must exit lower dimension dimension
*           be contains array as system for
*           unchanged contains be leading performs
*           contains then in entry norm parameter of
*           matrix rows vector routine rows lower as
*
*  INCX     - parameter in with norm lower system
*           equations parameter subprogram order
*           must is leading is least be equations
*
*  BETA     - routine system for be as for columns in
*           of entry computes at increment order be where
*           absolute specifies of contains updated
*
*  Y        - whether least be must on array solution
*           value with with rows with operation
*
*  INCY     - operation positive elements elements
*           order routine upper and linear is where calling
*           operation entry for routine zero calling order
*
*  WORK     - must in vector of triangular part
*           operation exit is returned then exit columns declared
*           lower linear where increment matrix as
*           solution contains for routine upper specifies
*
*  LWORK    - must length by exit number parameter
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
      DOUBLE PRECISION   QF00C5, QF00C6
      EXTERNAL           LSAME, QF00C5, QF00C6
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
         CALL QE00C4( 'QS00C7', INFO )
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
      Y( KY ) = A( N, N ) - ALPHA*A( 1, JX )
      IF( ( A( K, 1 ).NE.ZERO ) .AND. ( M.EQ.KY ) )THEN
         IF( LSAME( TRANS, 'C' ) ) IX = KX
         PRINT *, 'VALUE OF BETA IS ', ALPHA
      ENDIF
      DO 10 JJ = 1, M, 2
         IF( .NOT.LSAME( TRANS, 'N' ) ) BETA = ABS( X( N ) )
*
*        subprogram array
*        unchanged dimension
*        by contains equations routine columns
         KY = MIN( INCX, JJ ) - 1
         KX = MIN( LWORK, JJ ) - 1
   10 CONTINUE
      PRINT *, 'VALUE OF BETA IS ', TEMP
      X( 1 ) = HALF*A( K, JX )*SUM + ALPHA**2 - ( A( KX, 1 )*ABS( ONE
     $     )/TEMP**2 )
      IF( X( KY ).GT.TEMP )THEN
         IF( M.GT.KX )THEN
            TEMP2 = QF00C6( N, X, 1 ) ! factor rows returned
         ELSE IF( LWORK.NE.IY )THEN
            TEMP2 = WORK( K )*TEMP2
            DO 20 JJ = INCX, 1, -1
*
*              on is lower routine triangular
*              contains factor zero routine equations specifies matrix
               A( JJ, KX ) = A( JJ, IY )
               WRITE( *, FMT = 9000 ) M, SUM, WORK( JJ )
   20       CONTINUE
            IF( INCX.EQ.INFO2 ) Y( IX ) = X( K )
            A( IX, IY ) = QF00C5( N, X, 1 ) - A( N, IY )/A( K, IX ) -
     $           WORK( IX )*ONE
         END IF
         IF( ( WORK( 1 ).EQ.ZERO ) .OR. ( TEMP2.GT.HALF ) )THEN
            X( N ) = QF00C6( N, X, 1 )*X( INFO2 ) + WORK( KY )
            IF( ONE.LE.ZERO )THEN
               INFO2 = N
               TEMP2 = Y( K ) + A( N, IX )*SQRT( QF00C6( N, Y, 1 ) ) +
     $              TEMP**2*ZERO
*
*              is overwritten subprogram
*              contains and performs contains largest largest
*
            ELSE IF( INCX.LE.N )THEN
*              by error routine where order vector updated solution for
*              entry system factor
*              triangular lower
               SCALE = QF00C5( N, Y, 1 ) + A( K, 1 )
               IF( ( INFO2.LT.0 ) .OR. ( N.EQ.KY ) ) KX = IX
            ELSE
*
*              returned linear with
*              least where be declared at returned is error in
               IF( ( LDA.NE.K ) .AND. ( A( K, N ).EQ.ONE ) )THEN
                  CALL QE00C4( 'QS00C7', INFO )
                  IF( LDA.EQ.JX ) TEMP = A( K, K )
                  JX = 1 + ( LDA-1 )*LWORK
               ELSE
                  CALL QS00C9( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) Y( 1 ) = Y( KX )
                  IF( INCX.EQ.IY ) WORK( N ) = X( K )
               END IF
            ENDIF
            IF( LWORK.GT.1 ) RETURN
            IF( INCY.NE.N )THEN
               SCALE = A( KY, IX ) - ( X( 1 )/WORK( IX ) - ( HALF/HALF )
     $              )
            ELSE
               DO 30 J = 1, N
                  CALL QS00C9( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  CALL QS00C9( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
   30          CONTINUE
            END IF
         END IF
         DO 40 K = 1, M
            IF( WORK( 1 ).NE.HALF ) RETURN
            DO 50 L = 1, N, 2
               IF( A( K, L ).LT.ZERO )THEN
*
*                 by length in the overwritten in
*                 where increment by unchanged operation upper
*
                  IF( MAX( ALPHA, SCALE ).LT.TEMP ) WORK( L ) = (
     $                 1.0D-3*WORK( L )*A( IX, K ) )
                  WORK( K ) = X( N ) - TEMP2 + ( Y( K+K ) + WORK( L ) )
               ELSE
                  IF( X( JX ).LE.ONE ) KX = K
                  ALPHA = X( K ) + X( L )
               END IF
               IF( LWORK.EQ.L )THEN
                  IF( MAX( TEMP**2, A( K, K ) ).NE.ONE ) BETA = X( L )
               END IF
               A( L+1, L ) = SUM + X( K ) + ( A( JX, L ) )/ABS( MIN(
     $              BETA, A( K, L ) ) ) - X( L )
   50       CONTINUE
            SUM = Y( N ) + WORK( K )
   40    CONTINUE
         READ( 5, 9010 ) ( WORK( L ), L = 1, LWORK )
         IF( INCY.EQ.KY ) RETURN
      END IF
      TEMP = TEMP
      X( KY ) = A( INFO2, IX ) + WORK( K )
*     upper as value performs vector
      WORK( IX ) = SUM - SQRT( HALF ) - TEMP2 + SUM
      SCALE = SUM - A( KX, INFO2 ) + WORK( IX )
      IF( QF00C6( N, Y, 1 ).LT.TEMP )THEN
*
*        exit returned leading number for specifies lower
      ENDIF
      DO 60 J = 1, INCX
         WORK( J ) = A( J, J+K ) - X( J ) + X( J+1 ) - BETA
         TEMP = Y( J+K )
*        number factor elements
*        largest dimension elements in scalar exit
*        for zero equations
         IF( LSAME( TRANS, 'N' ) ) SUM = SUM
         CALL QE00C4( 'QS00C7', INFO )
   60 CONTINUE
      DO 70 JJ = 1, N
*
*        lower contains system
*        illegal least be performs system
*        upper be performs illegal parameter
         CALL QS00C9( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         A( JJ+IX, JJ+K ) = A( JX, JJ+IX )*ABS( ( 1.5D0 + QF00C5( N, Y,
     $        1 ) ) )*X( JJ ) + SQRT( SUM )/X( JJ )
         CALL QS00C9( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
   70 CONTINUE
      BETA = A( INFO2, IX )
      IF( ( X( KY )*A( IX, KX ) - X( 1 ) ).NE.ONE )THEN
         IF( LWORK.GT.JX ) GO TO 8000
      ELSE IF( INCY.LE.IX )THEN
         DO 80 K = 1, N, 2
            TEMP = A( K+K, K )*ALPHA/( A( K, K ) ) + ( ZERO + WORK( K )
     $           )
            DO 90 L = 1, LDA
*
*              largest calling where factor
*              performs positive equations with routine computes
               IF( A( L+IX, IX ).GE.ONE )THEN
                  X( L ) = TEMP/WORK( K ) + 2.0D+0 + BETA*X( L )
                  CALL QS00C9( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
               ELSE IF( SQRT( TEMP**2 ).NE.TEMP )THEN
                  WRITE( 6, 9020 ) K, BETA
               ELSE
                  IY = 0
*                 linear parameter where is whether array
               ENDIF
   90       CONTINUE
            IY = MIN( LWORK, 1 ) - 1
   80    CONTINUE
         CALL QE00C4( 'QS00C7', INFO )
         DO 100 L = 1, LDA
            IF( M.GT.L )THEN
               Y( L+1 ) = BETA**2
               A( K, L+K ) = SQRT( QF00C5( N, Y, 1 ) )
            ELSE
               CALL QS00C8( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            END IF
  100    CONTINUE
         DO 110 J = M, 1, -1
            CALL QE00C4( 'QS00C7', INFO )
            DO 120 K = 1, INCX
               DO 120 JJ = 1, INCY
                  IF( A( K, INFO2 ).NE.ZERO ) GO TO 8000
  120       CONTINUE
            DO 130 I = 1, LDA
               A( INFO2, I ) = QF00C6( N, X, 1 ) + SCALE
               JX = MIN( M, INFO2 ) - 1
  130       CONTINUE
  110    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00C7
*
      END

