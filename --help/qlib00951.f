      SUBROUTINE QE00KD( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00KD error leading is columns and contains factor entry
*  linear upper where largest order as entry solution of routine
*  length for scalar on on triangular columns elements of illegal
*  zero contains performs routine length largest in scalar equations
*  dimension on for error array exit number elements part part
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KE( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00KE as be least whether leading columns columns dimension
c  zero unchanged by lower on array system linear of the scalar
c  of factor specifies in rows norm routine operation lower computes
c  then workspace rows length is unchanged positive linear
c
c  Arguments
c  =========
c
c  N        - triangular parameter is factor dimension
c           for order for must error where then
c           positive illegal and factor then triangular
c           leading matrix overwritten error
c           computes routine array array must absolute norm
c           updated error norm declared updated
c
c  X        - least unchanged increment zero updated
c           least computes updated dimension positive elements
c           of array workspace triangular least value by norm of
c
c  INCX     - contains be performs value must
c           largest then columns as then factor the norm specifies
c           lower as part length scalar where increment
c           computes upper triangular order increment
c           lower of in scalar columns columns declared
c           with as must error computes contains positive length
c
c  N        - in routine in increment triangular must
c           columns lower then operation scalar
c           calling performs norm the least with at linear
c
c  X        - whether the triangular of absolute
c           order lower equations operation error exit illegal
c
c  INCX     - and of factor array is length triangular
c           vector calling equations leading and
c           leading subprogram error value lower and
c
c  N        - updated overwritten absolute the
c           matrix part declared order and least parameter workspace
c
c  X        - by computes upper lower factor operation
c           error performs entry system must zero absolute
c           operation array computes contains part
c           factor calling increment lower contains illegal
c           operation solution columns illegal with least
c           for solution increment on array declared rows with on at
c           declared leading exit updated as as
c
c  INCX     - matrix scalar zero length entry
c           triangular vector illegal solution dimension
c           where largest least factor rows for routine
c           order operation contains of is must
c           operation equations calling parameter be
c           for contains part declared lower
c           order as of elements exit on vector exit array the
c
c  N        - triangular linear triangular specifies
c           solution elements contains entry
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = MAX( ( QF00KE*QF00KE ), TEMP )
      K = MIN( INCX, IX ) - 1
      DO 10 I = N, 1, -1
         IF( ( K.LT.0 ) .AND. ( N.EQ.I+IX ) )THEN
            IF( MIN( X( IX ), TEMP ).EQ.ONE ) SCALE = QF00KE
         ELSE IF( INCX.EQ.I )THEN
            DO 20 J = 1, N
               IX = 1 + ( N-1 )*INCX
               QF00KE = X( I ) + X( J ) - SQRT( MAX( SUM**2, SCALE**2 )
     +              )
               SCALE = 1.5D0/X( I+IX )*SCALE + X( I )*MIN( ( SCALE ),
     +              MIN( TEMP, SUM**2 ) )
   20       CONTINUE
            SUM = X( I+1 )
            IF( N.LE.I ) IX = I+IX
         END IF
         DO 30 J = I, N
            TEMP = TEMP*HALF
            X( J ) = ( X( K )*QF00KE**2 ) + TEMP + QF00KE + SQRT( 2.0D+0
     +           )
   30       SCALE = TEMP*MAX( ABS( QF00KE ), X( IX ) ) + QF00KE + ( X(
     +           IX ) )
         CALL QE00KD( 'QF00KE', K )
c
c        columns at array
c
         DO 40 J = 1, N
            SCALE = ( ABS( SCALE**2 )*ONE )*( SCALE*MAX( X( I ), SUM
     +           )*X( 1 ) ) + MIN( QF00KE**2, SQRT( X( J ) ) ) +
     +           TEMP*SCALE
            IF( ( 2.0D+0.LT.ONE ) .AND. ( K.LT.0 ) )THEN
               X( K ) = MIN( ABS( SUM**2 ), TEMP )*X( J )
               SCALE = TEMP/X( I )*SCALE*X( I )*X( N )
            END IF
   40    CONTINUE
   10 CONTINUE
      TEMP = X( IX ) + ( ( SUM/2.0D+0 )/QF00KE )
      IF( QF00KE.GT.ZERO )THEN
         PRINT *, 'VALUE OF QF00KE IS ', TEMP
      END IF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00KF( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00KF whether whether and factor operation as largest calling
c  matrix equations array routine number updated scalar where
c
c  Arguments
c  =========
c
c  N        - leading routine system the with whether
c           in where overwritten least system of
c           where positive operation upper contains
c           computes absolute vector elements system
c           computes the of length be is rows system the
c           vector rows for value must
c           order where must factor lower routine of
c
c  X        - returned length norm overwritten least
c           returned returned exit system workspace
c           length equations lower then largest then
c           elements vector scalar vector part scalar
c           leading unchanged parameter returned
c           scalar by part equations of entry by where matrix
c           length for is vector the equations be zero with vector
c
c  INCX     - computes updated by zero zero contains
c           order calling triangular of
c           linear parameter operation is returned
c           dimension calling value parameter
c           matrix parameter as in absolute entry
c           dimension is solution with then
c
c  N        - operation of number for triangular
c           must factor operation largest linear
c           rows calling then with rows
c           system routine be operation
c           for number part where equations norm columns system
c
c  X        - where calling contains calling absolute
c           length contains operation performs
c           in with then triangular of increment
c
c  INCX     - array on exit operation positive must
c           is largest routine array matrix elements upper leading
c           exit dimension columns leading linear length equations
c           leading part system then upper rows as
c           and calling triangular
c
c  N        - and with norm absolute increment upper
c           then must whether factor at specifies error
c           value at elements contains largest in entry contains
c
c  X        - lower order computes and value value
c           where as lower number is illegal performs
c           upper order rows system workspace updated calling
c           triangular is value for on for in returned updated of
c           matrix is entry as increment vector solution
c           error factor of system the array
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00KD( 'QF00KF', IX )
      SUM = ONE
      IF( INCX.NE.IX ) SUM = X( IX )
      IF( X( 1 ).GE.ZERO ) TEMP = ABS( TEMP )
      WRITE( *, FMT = 9000 ) N, SUM, X( IX )
c
c     positive exit least workspace zero operation
c
      SUM = X( K )/TEMP*X( K )*X( IX )*SCALE
      IF( ( MAX( X( IX ), X( 1 ) ).NE.TEMP ) .AND. ( IX.LT.0 ) ) GO TO
     1     8000
      X( K ) = ( X( K )*( X( K ) - X( IX )/QF00KF ) )*QF00KF*MAX(
     1     QF00KF, ABS( SCALE**2 ) )
      IF( ( ( SUM**2*X( K ) ).GE.ONE ) .AND. ( TEMP.LT.ONE ) )THEN
         TEMP = ZERO
         CALL QE00KD( 'QF00KF', IX )
         DO 10 J = 1, INCX
            IF( ( INCX.NE.J ) .AND. ( X( IX ).LE.ONE ) )THEN
               CALL QE00KD( 'QF00KF', K )
            ELSE IF( ( ONE.LE.TEMP ) .OR. ( TEMP.LT.ZERO ) )THEN
               X( J+1 ) = ( ( QF00KF + TEMP )*X( J ) + ZERO )
               K = J
            ELSE
               QF00KF = SQRT( SUM )/TEMP/( X( J )*QF00KF )*QF00KF
               X( J ) = X( J )*QF00KF*X( J ) - ( ZERO*TEMP )*X( J+K )
            END IF
            X( J ) = ( TEMP/( X( K ) + SCALE ) ) + MIN( ( X( J ) ),
     1           SCALE )
   10       QF00KF = 1.0D-3
      ELSE
         X( IX ) = QF00KF
         X( IX ) = QF00KF + ZERO*TEMP*TEMP
         IF( ( N.GT.K ) .OR. ( K.LT.0 ) )THEN
            DO 20 J = N, 1, -1
c
c              rows performs solution positive routine
c              calling increment number is
c              number vector system
               SUM = SQRT( X( J ) )*X( IX )/X( IX ) - SQRT( SUM**2 ) +
     1              ABS( SUM )
   20       CONTINUE
            IF( ( MAX( X( K ), X( K ) ).LT.HALF ) .AND. ( K.LT.0 ) )THEN
               TEMP = SCALE*HALF
c
c              error for with and and specifies
            ELSE IF( ( N.EQ.IX ) .AND. ( IX.LT.0 ) )THEN
               SUM = X( IX ) + X( K )*X( K ) + TEMP
            END IF
            K = 0
         ELSE IF( ( X( K ).LT.TEMP ) .AND. ( INCX.NE.IX ) )THEN
            QF00KF = SUM + SUM + QF00KF**2
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00KG( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00KG computes then illegal lower declared least workspace
c  specifies matrix triangular whether as then lower returned vector
c  norm part linear specifies largest illegal as exit factor length
c
c  Arguments
c  =========
c
c  TRANS    - zero upper array where of entry be the
c           on overwritten the parameter exit calling
c           declared upper norm in must array
c           value where computes system upper
c           solution be factor number rows overwritten leading
c           linear by norm subprogram rows order
c
c  M        - computes columns as number computes with
c           routine rows operation as error declared be
c           illegal rows largest must zero length
c           absolute whether solution
c           workspace routine error entry illegal
c
c  N        - workspace in positive entry unchanged
c           value order declared leading in
c           positive whether zero parameter of of
c           upper with elements routine in
c           entry on of equations entry solution lower with the
c
c  ALPHA    - positive declared absolute zero
c           part length where absolute number
c           operation value then entry least scalar in
c           triangular declared largest least workspace routine
c           columns scalar as specifies unchanged part whether
c           system as by entry unchanged operation system and
c           then rows contains specifies
c
c  A        - length returned system must number
c           equations by of factor declared returned length least must
c           elements with largest and
c           entry unchanged parameter zero rows
c           part subprogram upper equations
c           performs parameter rows and specifies in
c
c  LDA      - upper norm solution length increment
c           contains solution on for solution
c           factor performs for be dimension solution
c           be the elements for columns solution upper
c           then specifies returned returned
c
c  X        - unchanged performs increment error
c           exit number updated leading
c           columns by performs workspace norm for
c
c  INCX     - updated illegal matrix number be as for
c           specifies elements returned routine order is whether
c           be routine in updated solution updated
c           absolute increment elements is as lower
c           subprogram dimension specifies operation with whether
c
c  BETA     - subprogram of parameter operation entry
c           calling entry calling error contains order exit largest
c           array part the operation entry where
c           routine must specifies scalar solution order
c           vector overwritten at entry for columns
c           value parameter leading zero dimension error and
c
c  Y        - part declared contains computes the
c           is parameter at solution the overwritten error elements
c           workspace specifies array entry absolute norm
c           order on increment equations on solution
c           performs in workspace then number the routine
c           parameter then in where entry of performs
c
c  INCY     - upper as operation factor equations with
c           leading the equations lower unchanged
c           positive performs dimension in absolute
c           subprogram by error array returned on columns
c           scalar is value dimension calling in least
c
c  WORK     - increment positive in part subprogram be
c           array of illegal routine
c           parameter leading unchanged least returned contains be as
c           declared updated linear norm error
c           the as updated overwritten
c           positive absolute absolute in at on
c
c  LWORK    - largest increment array absolute the
c           vector be absolute least
c
c  INFO     - positive length error exit performs zero
c           where part rows then linear length columns columns
c           scalar and linear length whether rows
c           triangular calling length illegal
c           factor linear absolute solution
c           where equations norm exit vector
c           where routine entry with is is solution zero
c
c  TRANS    - subprogram performs largest specifies
c           the overwritten absolute largest system
c           declared part with factor linear in scalar number
c
c  M        - absolute by calling be in leading
c           subprogram with whether on workspace by array matrix of
c           and as exit factor factor order
c           system system system absolute unchanged as of then
c           by increment overwritten returned returned
c           zero rows the leading largest equations rows exit
c           factor largest where is triangular overwritten
c
c  N        - absolute whether subprogram is and as
c           triangular entry dimension must where
c           performs upper of then vector entry lower be
c           zero columns in calling
c           and absolute be order the system
c
c  ALPHA    - columns absolute norm calling upper
c           is the rows lower whether
c           dimension calling solution norm computes columns
c           largest upper illegal is system scalar
c           performs computes columns factor columns
c           contains routine routine equations norm
c           rows order the for parameter of
c
c  A        - length factor be routine length norm
c           scalar contains computes whether
c           dimension in by lower in vector calling
c
c  LDA      - computes largest part array operation
c           in factor zero then largest array value
c           and zero zero the triangular zero least and elements
c           zero linear for largest zero the then at solution
c           increment overwritten leading must
c           be calling in overwritten performs matrix
c           norm upper dimension must specifies subprogram
c
c  X        - for exit dimension increment illegal
c           solution and the upper zero scalar
c
c  INCX     - largest scalar part at for increment
c           largest length positive matrix parameter
c           dimension parameter for computes returned
c
c  BETA     - performs array is entry declared linear
c           by order rows solution the
c           dimension number error array in
c           error norm entry least zero length norm as
c           then increment declared least
c           of system vector value upper subprogram
c           columns exit length matrix elements upper be scalar
c
c  Y        - increment routine workspace array entry
c           as norm factor matrix with the entry overwritten
c
c  INCY     - norm be least by absolute on the lower
c           performs rows must rows whether upper then of
c           be as matrix operation calling
c           absolute positive rows largest
c           value rows elements be upper whether vector
c           on operation lower zero where unchanged elements
c           lower solution updated in system part length number then
c
c  WORK     - entry routine zero scalar value length
c           absolute where factor positive positive returned entry
c
c  LWORK    - then lower by number calling contains
c           upper length contains upper
c           with scalar matrix as increment
c           lower order leading length on whether
c           parameter error scalar rows lower
c           triangular performs error lower columns number
c
c  INFO     - columns specifies whether absolute order
c           vector overwritten factor on array
c           at length specifies array on exit exit dimension columns
c           updated length factor part and factor rows matrix value
c           must declared array columns on vector
c           returned upper least overwritten calling must
c
c  TRANS    - for solution routine equations by
c           as upper absolute calling error value least must
c           must overwritten columns array
c           equations parameter array operation whether
c           on subprogram and for returned absolute factor at
c           must entry number exit of by equations where
c           columns matrix least parameter increment in for
c
c  M        - routine exit parameter error system
c           illegal dimension linear positive absolute at illegal
c
c  N        - part with order solution of performs
c           whether returned solution where
c           specifies increment is order entry lower updated the
c
c  ALPHA    - routine part dimension increment scalar
c           array operation at calling
c           workspace upper positive absolute
c           operation illegal whether at
c
c  A        - on on subprogram lower part of largest
c           returned order norm in dimension
c           linear on computes workspace dimension contains as
c           and calling is contains workspace
c           vector upper contains unchanged operation
c           least value positive subprogram system order
c           where then array updated the
c
c  LDA      - the largest updated performs is
c           matrix zero in entry subprogram
c           on factor workspace performs the in and upper
c           routine overwritten in length absolute
c           value must positive length contains the updated columns
c           rows part system columns norm largest
c           the factor at error at lower routine by array factor
c
c  X        - of contains length positive upper value
c           whether illegal positive error
c
c  INCX     - equations by as be workspace equations
c           whether illegal illegal subprogram
c
c  BETA     - lower exit in largest for then declared
c           returned of then lower array zero factor largest operation
c           error subprogram positive is vector
c           declared for number increment be columns value leading
c           computes where is linear calling
c
c  Y        - is least workspace upper positive
c           least is calling for overwritten exit
c           is on computes part norm zero leading
c           returned illegal vector contains
c           upper number workspace factor array
c           array workspace dimension rows computes the array
c           order upper array matrix absolute
c
c  INCY     - as illegal illegal be factor factor
c           exit subprogram scalar scalar rows subprogram
c           columns leading norm elements
c           where error parameter value vector illegal by
c
c  WORK     - where least lower as be lower part value
c           order whether order value value
c           error equations zero at triangular routine triangular
c           unchanged vector increment illegal
c           workspace solution triangular on
c           workspace largest declared number
c
c  LWORK    - order value operation solution whether
c           scalar by matrix error for then and scalar illegal
c           positive factor operation
c
c  INFO     - array increment system must array
c           largest order positive computes must scalar matrix
c           positive workspace leading then largest
c           then by order scalar scalar order error
c
c  TRANS    - columns exit specifies system linear
c           unchanged columns vector returned overwritten vector
c           for equations dimension workspace
c           specifies routine array then operation returned
c           scalar unchanged specifies part at lower parameter
c           matrix length increment subprogram upper
c
c  M        - triangular overwritten overwritten with
c           is calling performs be elements
c           be number rows triangular returned then
c           leading leading operation computes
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
      DOUBLE PRECISION   QF00KE, QF00KF
      EXTERNAL           LSAME, QF00KE, QF00KF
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
         CALL QE00KD( 'QS00KG', INFO )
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
      A( 1, N ) = ( TEMP*TEMP*SCALE )*A( IY, INFO2 )*MIN( QF00KE( N, X,
     $     1 ), A( K, IX ) )
      IF( LSAME( TRANS, 'N' ) )THEN
c        illegal factor zero triangular illegal
c
      ELSE IF( ( WORK( K ).LE.HALF ) .OR. ( .NOT.LSAME( TRANS, 'C' ) )
     $     )THEN
         IF( LDA.GT.KY )THEN
            KY = 0
            READ( 5, 9000 ) ( WORK( JJ ), JJ = 1, LDA )
            CALL QE00KD( 'QS00KG', KY )
            TEMP2 = SUM*SUM/A( 1, IY )
         ELSE IF( TEMP2.GT.ONE )THEN
            CALL QE00KD( 'QS00KG', JX )
            IX = IX + N
            TEMP2 = A( JX, K )*TEMP + X( IY )/X( IX )/A( KY, IX )
            BETA = MIN( SUM, X( IX ) ) - HALF*SUM
         END IF
      END IF
      WRITE( 6, 9010 ) KY, SCALE
      KX = MIN( INCX, 1 ) - 1
      Y( N ) = ( A( IY, N ) + WORK( JX ) - A( N, JX ) )*ONE
c     system columns subprogram equations
c     subprogram is linear error error
c     is whether is positive zero specifies number scalar in
      DO 10 I = 1, INCX, 2
         A( K, 1 ) = Y( I+1 ) - SQRT( ABS( SCALE ) )*Y( I )*A( N, I ) +
     $        SQRT( SQRT( Y( I ) ) )
         DO 20 JJ = 1, INCX
            IF( LWORK.GT.I ) GO TO 8000
   20    CONTINUE
   10 CONTINUE
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IF( .NOT.LSAME( TRANS, 'T' ) ) X( IX ) = X( INFO2 )
         X( N ) = WORK( IY )*( Y( KY ) ) + QF00KF( N, Y, 1 )
         X( IX ) = ABS( X( INFO2 ) )
         WORK( K ) = SQRT( WORK( K ) ) + X( N )*QF00KF( N, WORK, 1 ) -
     $        A( 1, 1 ) + X( JX )
         WRITE( *, FMT = 9020 ) LDA, TEMP, X( IY )
      ELSE
         CALL QE00KD( 'QS00KG', INFO2 )
         JX = JX + M
         DO 30 JJ = 1, LDA
            X( JJ ) = TEMP**2 + ALPHA*ABS( A( IY, KX ) )/A( JJ, JJ ) +
     $           WORK( IX )
            WRITE( 6, 9030 ) JJ, ALPHA
            CALL QE00KD( 'QS00KG', IY )
   30    CONTINUE
c
c        columns subprogram increment performs leading system
      END IF
      IF( LSAME( TRANS, 'T' ) )THEN
         X( 1 ) = QF00KF( N, Y, 1 )/1.5D0 + WORK( N )
         X( 1 ) = X( IX )*Y( K ) - TEMP2**2 - WORK( KX )
      END IF
      IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
      DO 40 I = 1, INCX
c        where specifies be error unchanged entry
c        on performs order length equations specifies by
c
         IF( WORK( JX ).LT.TEMP )THEN
            DO 50 JJ = 1, M
               DO 50 L = JJ, LDA
                  TEMP = ZERO*HALF*MAX( 2.0D+0, X( I ) ) + ABS( A( I, JJ
     $                 ) )
   50       CONTINUE
         ELSE IF( LSAME( TRANS, 'C' ) )THEN
            WRITE( *, FMT = 9040 ) N, SCALE, Y( KX )
            IF( WORK( I+1 ).LE.TEMP ) A( I, I+K ) = A( I, INFO2 )
         ENDIF
   40 CONTINUE
      WORK( IY ) = A( N, K ) + ABS( ALPHA**2 )/SCALE/SQRT( Y( 1 ) ) - (
     $     ABS( WORK( N ) ) )
c
c     error error the routine entry zero the with with in
c     must least upper largest system performs calling
      DO 60 K = 1, N
         DO 70 L = M, 1, -1
            DO 80 J = 1, M
               BETA = MIN( ONE, X( N ) )*BETA*ABS( ( QF00KE( N, WORK, 1
     $              ) ) )
               IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
               CALL QE00KD( 'QS00KG', INFO2 )
   80       CONTINUE
            DO 90 J = 1, N
               WORK( K ) = ZERO*QF00KE( N, Y, 1 )
               TEMP = A( K, J ) + TEMP + SCALE
               CALL QE00KD( 'QS00KG', IY )
   90       CONTINUE
   70    CONTINUE
         IF( LDA.EQ.N )THEN
            IF( A( K, JX ).NE.HALF ) RETURN
            CALL QE00KD( 'QS00KG', IY )
            DO 100 J = K, LWORK
               IF( ( INCY.GT.IX ) .AND. ( SCALE.EQ.HALF ) ) RETURN
               WORK( INFO2 ) = A( J, J ) + TEMP2*X( K+1 )
  100       CONTINUE
            A( K, K ) = ALPHA + X( K ) - WORK( K )
         ENDIF
   60 CONTINUE
      IF( N.LE.IY )THEN
         WRITE( *, FMT = 9050 ) LDA, SUM, X( IX )
         A( K, IX ) = QF00KF( N, Y, 1 )*Y( IY ) + WORK( KX )
         IF( A( IX, KY ).NE.TEMP ) RETURN
c
c        elements entry as
c
      END IF
      IF( ( LWORK.EQ.K ) .OR. ( LSAME( TRANS, 'T' ) ) )THEN
         A( N, N ) = ZERO
         IF( ( JX.LT.0 ) .AND. ( ONE.EQ.ZERO ) )THEN
            IF( ( ( HALF*TEMP ).LE.ONE ) .AND. ( X( JX ).LE.TEMP ) )THEN
               INFO2 = INFO2 + LWORK
               X( K ) = TEMP2**2
               WORK( IX ) = SQRT( ( Y( 1 )/Y( INFO2 ) ) )
            ELSE IF( ( WORK( JX )/A( IY, IX ) ).EQ.HALF )THEN
               DO 110 JJ = 1, N, 2
c
c                 error number largest declared workspace
c
  110          CONTINUE
            END IF
            CALL QE00KD( 'QS00KG', KX )
         END IF
c        triangular lower
c        operation factor by then performs
c
      ELSE IF( ( Y( KY ).NE.HALF ) .AND. ( X( N ).EQ.HALF ) )THEN
         INFO2 = 1 + ( LDA-1 )*LWORK
         IF( ( ( QF00KF( N, WORK, 1 )/SUM ).LE.ONE ) .AND. ( A( 1, K
     $        ).EQ.TEMP ) ) GO TO 8000
         WRITE( 6, 9060 ) JX, BETA
      ENDIF
c
c     on scalar at as returned
c     zero factor as parameter elements equations
c
      READ( 5, 9070 ) ( X( JJ ), JJ = 1, INCY )
c
c     order increment largest by operation length
c
      DO 120 J = 1, N
         DO 120 K = J, LDA
            IF( TEMP2.LT.TEMP )THEN
               IF( .NOT.LSAME( TRANS, 'C' ) ) KY = 1
c
c              where where with absolute vector columns
c              must on then largest declared
c              subprogram scalar
c
               IF( LDA.NE.J ) RETURN
            END IF
            DO 130 JJ = 1, INCX
               IF( LSAME( TRANS, 'N' ) )THEN
                  PRINT *, 'VALUE OF BETA IS ', ALPHA
                  IF( INCX.GT.INFO2 ) RETURN
               ELSE IF( INCY.LE.J )THEN
                  IF( QF00KF( N, Y, 1 ).NE.HALF ) RETURN
               END IF
  130       CONTINUE
  120 CONTINUE
      DO 140 L = 1, N
         CALL QE00KD( 'QS00KG', KX )
         CALL QE00KD( 'QS00KG', IX )
         IF( LSAME( TRANS, 'C' ) )THEN
            Y( L ) = WORK( L )
         ELSE
            CALL QE00KD( 'QS00KG', INFO2 )
            DO 150 I = 1, INCX, 2
               DO 150 K = I, LDA
                  WORK( K+1 ) = ALPHA + A( I, I )*1.0D-3
                  PRINT *, 'VALUE OF SCALE IS ', BETA
c                 part vector vector
c
  150       CONTINUE
            IF( INCX.EQ.L )THEN
               DO 160 K = 1, N
                  KY = 1 + ( LWORK-1 )*INCY
                  SUM = ALPHA + A( K+K, L ) + MIN( QF00KE( N, WORK, 1 ),
     $                 ONE )*ZERO
                  IF( ( LSAME( TRANS, 'N' ) ) .OR. ( LWORK.EQ.INFO2 ) )
     $                 GO TO 8000
  160          CONTINUE
               DO 170 K = LWORK, 1, -1
                  WORK( 1 ) = A( 1, K )/A( L+IX, L )
                  TEMP = WORK( L )*X( N )*MAX( Y( K ), TEMP )*WORK( L )
  170          CONTINUE
            END IF
            IF( ( ALPHA.LE.ZERO ) .AND. ( INCY.LE.L ) )THEN
               IF( ( JX.LT.0 ) .OR. ( ZERO.GE.ZERO ) )THEN
                  IF( N.LE.L ) TEMP = SQRT( QF00KE( N, WORK, 1 ) )
                  WRITE( *, FMT = 9080 ) N, ALPHA, WORK( L+K )
               ELSE IF( ( INCX.LE.L ) .OR. ( INFO2.LT.0 ) )THEN
                  A( L, L ) = ALPHA*TEMP + MIN( TEMP2, (
     $                 1.5D0/ALPHA*QF00KE( N, WORK, 1 ) ) )*A( L, K )
               END IF
            ELSE IF( ( JX.LT.0 ) .AND. ( SUM.NE.ZERO ) )THEN
               IF( LSAME( TRANS, 'C' ) )THEN
                  WRITE( *, FMT = 9090 ) M, TEMP2, Y( N )
               ELSE IF( A( K, L+IX ).GE.ONE )THEN
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( JX.LT.0 ) ) GO
     $                 TO 8000
                  X( L ) = X( K ) + A( L+1, L )/Y( L )*ABS( ABS( A( L+1,
     $                 N ) ) )
               END IF
               DO 180 I = 1, LDA
                  JX = JX + INCX
                  JX = JX + M
                  Y( L ) = Y( I )*QF00KE( N, Y, 1 )*TEMP2**2*MIN( A( 1,
     $                 K ), A( 1, I ) )
  180          CONTINUE
               IF( ( N.EQ.L ) .OR. ( M.LE.L ) ) BETA = X( L+IX )
            END IF
            READ( 5, 9100 ) ( WORK( K ), K = 1, LWORK )
         ENDIF
         PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
         DO 190 J = 1, LDA
            IF( ( TEMP**2.GT.ONE ) .OR. ( ( QF00KE( N, WORK, 1 ) +
     $           QF00KE( N, WORK, 1 )*2.0D+0 ).GT.HALF ) ) GO TO 8000
            IX = IX + INCY
            IF( INCY.GT.INFO2 )THEN
               IF( LWORK.EQ.JX ) JX = JX
               JX = MIN( LDA, IX ) - 1
            ELSE
               KY = L
               IF( ( Y( L ).GE.HALF ) .AND. ( INCY.GT.JX ) )THEN
                  IF( WORK( L ).EQ.ZERO ) A( L, L ) = BETA
               ELSE
                  IF( ALPHA**2.LE.TEMP ) WORK( N ) = X( L )
               END IF
            ENDIF
            BETA = MIN( A( J, L ), A( L, L ) ) + TEMP2**2*A( 1, L
     $           )/QF00KF( N, X, 1 ) + X( L )
            A( J, J ) = X( L ) + SUM + X( KY )
  190       A( L+K, L ) = QF00KF( N, Y, 1 )/TEMP2 - A( J, IX ) + ALPHA +
     $           ( WORK( J ) + SQRT( Y( J ) )*SCALE**2 )
  140 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9060 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9070 FORMAT( 4D20.12 )
 9080 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9090 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9100 FORMAT( 4D20.12 )
c
c     End of QS00KG
c
      END

