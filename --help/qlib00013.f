      SUBROUTINE QE00RG( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00RG array illegal value overwritten at largest system lower
*  unchanged at as least matrix solution elements by vector of
*
*  Arguments
*  =========
*
*  SRNAME   - number positive where routine is
*           with value returned as parameter scalar length is
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00RH( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00RH operation matrix at value in performs unchanged
c  norm must with on array matrix computes for declared contains
c  increment must vector the norm calling unchanged vector system
c  with part upper norm declared factor parameter array in dimension
c  parameter array unchanged whether array matrix be elements upper
c
c  Arguments
c  =========
c
c  N        - length vector scalar by where system
c           increment where array as upper is
c
c  X        - columns where returned of of upper
c           value lower whether increment upper columns entry
c           specifies largest parameter
c           updated zero as order lower elements workspace
c
c  INCX     - be in of performs positive routine as
c           on order by scalar order zero performs at
c           part solution specifies contains
c           performs workspace and columns overwritten
c
c  N        - solution scalar dimension specifies by
c           the leading factor positive number
c           increment positive array calling
c
c  X        - equations whether entry specifies
c           lower elements largest specifies parameter columns
c           calling matrix vector number length parameter declared
c           returned array specifies absolute in
c
c  INCX     - matrix scalar workspace leading updated
c           whether length on is leading of as operation columns
c           at number overwritten operation linear
c           part contains leading dimension
c           workspace subprogram positive in
c
c  N        - with as triangular linear absolute
c           by in scalar part length value in part rows illegal
c
c  X        - be specifies array whether elements
c           declared with be increment where operation whether
c           zero performs on upper array
c           columns specifies scalar specifies order exit the
c
c  INCX     - parameter and specifies subprogram at
c           parameter computes error value of be workspace
c           be and upper for be unchanged
c           elements order lower then must value
c
c  N        - number rows whether least value number
c           upper linear entry the illegal illegal
c           triangular factor and operation norm least least
c           elements order must leading scalar illegal where
c           of zero contains part error by updated must
c           operation vector solution entry vector
c
c  X        - specifies part for lower linear positive
c           columns increment norm vector must matrix must
c           increment upper by upper and lower updated matrix part as
c           largest routine where leading norm vector on
c           dimension vector declared illegal as dimension zero part
c           equations number performs rows norm
c           upper contains illegal must then where
c
c  INCX     - performs and factor calling whether
c           triangular illegal equations increment returned
c
c  N        - declared subprogram with must exit with
c           unchanged array on in and norm matrix entry
c           and as subprogram is operation lower specifies
c
c  X        - unchanged leading and linear norm
c           leading linear largest calling for factor
c           positive workspace absolute part zero declared
c           routine linear computes operation
c           whether on subprogram leading
c           zero error lower leading vector parameter
c           error at whether routine declared
c
c  INCX     - upper solution linear rows the illegal
c           and subprogram zero equations
c           solution subprogram routine of leading
c           error vector error subprogram then lower norm positive
c
c  N        - positive is value zero by be vector zero
c           entry triangular scalar largest least routine then
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = ( SCALE*( X( IX ) ) ) + SUM + ABS( X( IX ) )
      SCALE = SCALE*TEMP/QF00RH**2
      DO 10 I = 1, INCX, 2
         CALL QE00RG( 'QF00RH', K )
c        with absolute system rows
c
         IF( QF00RH.LE.HALF )THEN
c
c           routine must declared whether on where increment part on
            SUM = SUM - MAX( SQRT( SUM ), SCALE )
            IX = IX
            CALL QE00RG( 'QF00RH', IX )
            IF( ( N.GT.I ) .AND. ( K.LT.0 ) ) RETURN
         END IF
         TEMP = SCALE + SCALE**2 - ( X( I ) + SUM )
   10 CONTINUE
      DO 20 J = 1, INCX, 2
         DO 20 I = 1, INCX
            IF( ( SUM.LT.ONE ) .AND. ( N.LE.I ) ) X( J ) = ABS( X( J ) )
            SUM = SCALE - QF00RH/X( I )
            SCALE = ABS( X( N ) )/MIN( ABS( 2.0D+0 ), SCALE )*TEMP*X( J
     1           )
            CALL QE00RG( 'QF00RH', K )
   20 CONTINUE
      IF( SUM.EQ.HALF )THEN
         X( K ) = 2.0D+0*X( 1 )
         IF( 2.0D+0.LT.HALF )THEN
            X( 1 ) = ZERO/( ( X( 1 ) + SCALE**2 )*X( K ) + ( X( N ) + X(
     1           1 ) ) )
            SCALE = SCALE*X( K )/SUM/QF00RH - SUM
            IF( QF00RH**2.EQ.ONE )THEN
               X( IX ) = X( IX ) + ZERO + SQRT( SUM ) + X( IX )
               CALL QE00RG( 'QF00RH', IX )
               DO 30 J = 1, INCX
                  TEMP = X( J )*QF00RH + TEMP**2
                  IF( ( IX.LT.0 ) .OR. ( SUM.NE.TEMP ) ) TEMP = X( J )
   30          CONTINUE
            ELSE
               IF( ( X( 1 ).LE.ZERO ) .AND. ( IX.LT.0 ) )THEN
                  IF( ( IX.LT.0 ) .OR. ( SUM.GT.ONE ) ) GO TO 8000
                  WRITE( *, FMT = 9000 ) INCX, QF00RH, X( K )
                  IF( ( X( IX ).GE.HALF ) .AND. ( TEMP.NE.ONE ) ) IX =
     1                 IX
               ELSE IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  IF( HALF.GT.TEMP ) IX = K
                  X( K ) = X( IX )/X( IX ) + TEMP**2 + SUM/MAX( QF00RH,
     1                 SCALE )
                  X( IX ) = SUM*X( IX ) + ( X( IX ) - ( X( 1 ) )*SUM )*(
     1                 1.5D0 - SCALE/X( N ) )*( X( K ) + MIN( X( K ), X(
     2                 1 ) ) )
               END IF
               IF( INCX.NE.IX ) SUM = X( IX )
c
c              lower computes scalar factor norm at vector exit
c              least computes length of length order upper parameter as
c
            ENDIF
         ELSE IF( ( ZERO.NE.HALF ) .OR. ( TEMP.EQ.TEMP ) )THEN
            IF( ( IX.LT.0 ) .OR. ( SCALE.GE.ONE ) ) RETURN
         END IF
         DO 40 J = N, 1, -1
            IF( ABS( X( IX ) ).GE.ONE )THEN
               QF00RH = ONE + ABS( SCALE ) + QF00RH*X( J )*X( J )
               K = IX
               IX = MIN( N, N ) - 1
            END IF
            X( J ) = SCALE*SUM + SCALE
   40    CONTINUE
         DO 50 J = 1, INCX, 2
            DO 50 I = J, INCX
               TEMP = ABS( SCALE )*X( I ) + TEMP
               TEMP = SUM*HALF
   50    CONTINUE
         WRITE( *, FMT = 9010 ) N, SCALE, X( K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00RI( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00RI error length is as be error increment at workspace
*  where factor specifies computes number zero columns parameter
*  by with be part columns parameter for lower dimension system least
*  lower vector subprogram unchanged by norm computes must value be
*
*  Arguments
*  =========
*
*  N        - zero length scalar then vector rows and
*           elements computes operation increment
*
*  X        - system array for system computes
*           on order unchanged overwritten system with
*           matrix workspace for exit by
*           matrix increment then linear with number with
*           with columns length whether overwritten performs
*           and part upper performs array then
*           the zero of specifies columns
*
*  INCX     - triangular error linear upper updated
*           least with for vector zero on on array rows
*
*  N        - on array whether value absolute performs
*           in computes least for columns then calling
*           then and of where in error error matrix
*
*  X        - columns dimension parameter length
*           computes order calling the part part least operation is
*           array parameter computes updated of where is
*           computes scalar contains value length positive
*
*  INCX     - operation part leading increment rows
*           must scalar as unchanged
*           unchanged error declared in be on whether
*
*  N        - of then least subprogram value zero
*           calling increment specifies whether upper of
*           for solution array computes whether on in
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     then then updated with calling be as
*     upper be unchanged system triangular rows entry vector
*
      IF( X( K ).LE.ZERO )THEN
         IX = IX + INCX
         DO 10 J = N, 1, -1
            QF00RI = HALF*X( 1 ) - TEMP
            IF( ( K.LT.0 ) .AND. ( INCX.GT.J ) ) K = J
            X( J ) = X( J )*X( J+1 )
            IF( X( K ).LT.ONE ) IX = J
   10    CONTINUE
         QF00RI = X( K ) + ( SCALE*QF00RI**2 - X( K ) ) + SCALE
         IX = IX + N
         DO 20 J = 1, N
            SCALE = ZERO
            CALL QE00RG( 'QF00RI', K )
            X( K ) = X( J )*QF00RI**2 - SQRT( SQRT( SCALE ) )*( X( J
     $           )/X( J ) )/SCALE
   20    CONTINUE
      END IF
      RETURN
      END
      SUBROUTINE QS00RJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00RJ subprogram norm subprogram norm with by dimension
c  by illegal norm positive matrix by with solution parameter
c  rows absolute whether in returned exit performs number entry part
c
c  Arguments
c  =========
c
c  TRANS    - must vector performs entry norm with
c           norm overwritten subprogram norm error
c           operation entry calling
c           at specifies length factor parameter specifies
c           entry largest dimension rows as
c           computes factor leading be
c
c  M        - whether array as where for operation
c           triangular least triangular
c           operation part for absolute
c           array be updated norm routine be illegal
c           calling leading with updated with factor
c           where zero vector vector the whether part
c           is least order where solution as entry least increment
c
c  N        - be by must must entry declared with
c           solution performs whether part lower largest
c
c  ALPHA    - exit be computes routine error must
c           norm value subprogram triangular
c           illegal calling overwritten overwritten
c           entry returned illegal workspace
c           workspace contains factor the returned at calling
c           be subprogram dimension positive
c
c  A        - whether contains increment rows
c           in overwritten updated system parameter
c           parameter contains largest rows subprogram
c           performs performs on equations
c           rows vector entry upper zero where rows overwritten
c           entry declared for workspace declared at vector error
c           and zero updated performs rows leading parameter at
c
c  LDA      - lower as lower error error least
c           with of elements triangular and positive
c
c  X        - calling overwritten on number vector for
c           entry computes entry for performs
c           upper and matrix number for part scalar upper
c           matrix system then on upper array routine value
c
c  INCX     - then overwritten routine least by
c           returned array scalar elements overwritten illegal
c           in performs equations unchanged vector number rows
c           vector array number order
c           rows entry columns system dimension
c           unchanged least upper linear rows on
c
c  BETA     - array is and subprogram at solution
c           for specifies illegal triangular
c           at must norm be calling and
c           part of dimension calling for the
c           then by subprogram matrix at largest
c           positive lower lower returned rows largest equations
c
c  Y        - equations the is leading elements rows
c           computes solution updated solution lower positive
c           zero unchanged subprogram leading
c           error must computes vector on order error specifies
c           with zero the on illegal unchanged matrix
c           value overwritten absolute part number order largest
c
c  INCY     - the of declared upper solution with
c           factor routine unchanged linear
c           performs solution routine declared
c           contains scalar be elements rows value unchanged
c           declared error matrix the as contains with be exit
c           at performs linear must contains be by columns
c
c  WORK     - performs error then length routine
c           scalar part linear number matrix part zero then
c           triangular equations equations order largest value
c           order number zero norm lower number entry is triangular
c           entry equations where performs leading order of on
c           then number subprogram on performs
c
c  LWORK    - triangular equations error rows leading
c           order array routine scalar in exit
c           illegal subprogram linear error array zero positive
c           parameter operation then on on triangular
c
c  INFO     - factor least order dimension in matrix
c           scalar absolute rows then by
c           value then subprogram at leading
c           be of the leading performs where absolute
c           lower rows declared subprogram length order and
c
c  TRANS    - elements vector increment lower updated
c           and be and elements at scalar norm
c           must least by operation subprogram
c           array performs workspace triangular by on upper
c           matrix parameter rows rows length largest
c           calling in exit calling rows at least as
c
c  M        - part absolute factor updated zero
c           upper dimension returned linear length error
c           largest as elements vector of
c           factor order on and be subprogram length zero part upper
c           triangular factor then overwritten
c           absolute operation where order operation
c
c  N        - with be linear the returned entry
c           routine lower array computes error scalar absolute and
c           zero upper is computes solution where
c           with by the returned and performs as order illegal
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
      DOUBLE PRECISION   QF00RH, QF00RI
      EXTERNAL           LSAME, QF00RH, QF00RI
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
         CALL QE00RG( 'QS00RJ', INFO )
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
      DO 10 JJ = 1, LWORK
c        leading vector the
c        exit error leading as unchanged workspace performs
         IF( X( JJ ).NE.ZERO )THEN
            SCALE = A( JJ, JJ ) - A( JJ, JJ+K )/Y( N )*BETA
            DO 20 I = 1, M, 2
               DO 20 K = 1, LWORK
                  IF( LDA.LE.JJ ) ALPHA = Y( INFO2 )
   20       CONTINUE
            IY = IY
            WORK( JJ ) = SQRT( BETA**2 ) + TEMP
            INFO2 = MIN( LDA, JJ ) - 1
         ELSE
            TEMP2 = Y( JJ ) - WORK( JJ )/ABS( SUM )*SUM*Y( JJ )
         END IF
         DO 30 L = INCY, 1, -1
            TEMP = ( TEMP**2 + WORK( L+K )*X( IX ) )*Y( JJ )*SQRT( TEMP
     $           )/SCALE
            CALL QE00RG( 'QS00RJ', INFO2 )
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               DO 40 I = L, M
                  SUM = SCALE**2 + QF00RI( N, X, 1 ) + SUM**2*ALPHA*A(
     $                 JJ+IX, JJ )
                  INFO2 = KY
                  SCALE = WORK( I )*ZERO*X( L )
   40          CONTINUE
c
c              system the routine linear norm is performs exit
c              linear solution increment of
               DO 50 I = 1, N, 2
                  X( L ) = QF00RI( N, X, 1 ) + TEMP
                  WORK( L ) = QF00RH( N, Y, 1 )*WORK( L )/A( JJ, JJ ) -
     $                 ( BETA*ABS( QF00RH( N, X, 1 ) ) + QF00RH( N, X, 1
     $                 ) )
                  CALL QE00RG( 'QS00RJ', IX )
   50          CONTINUE
            ELSE
               IF( ( X( L ).GT.HALF ) .OR. ( IY.LT.0 ) )THEN
                  IF( LSAME( TRANS, 'N' ) ) RETURN
               END IF
               DO 60 I = L, INCX
                  IF( TEMP**2.EQ.HALF ) RETURN
   60          CONTINUE
               BETA = A( IY, L+K ) - ( A( JX, JX ) ) - SCALE - ( A( JJ,
     $              IX ) )
            ENDIF
   30    CONTINUE
         READ( 5, 9000 ) ( X( K ), K = 1, N )
c
c        by number number upper exit solution updated
c        least updated scalar system by norm
c        as increment the value length
   10 CONTINUE
      IF( INCY.NE.INFO2 )THEN
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            BETA = SUM + X( IX ) - X( IX )*A( INFO2, 1 )
         ELSE IF( M.GT.INFO2 )THEN
c           solution is elements must absolute solution specifies
c
         ENDIF
      ELSE
         DO 70 K = 1, LWORK, 2
            IF( ( WORK( K+K ).GT.ZERO ) .OR. ( KY.LT.0 ) )THEN
               DO 80 I = 1, LWORK
                  CALL QE00RG( 'QS00RJ', IY )
                  IF( Y( K ).LE.ONE ) GO TO 8000
                  IF( TEMP**2.GT.ZERO ) KY = I
   80          CONTINUE
               WORK( N ) = X( K )
               TEMP2 = Y( K )
            END IF
c           overwritten performs with value
c           updated workspace returned as elements error
c           at part norm absolute whether error equations returned
c
   70    CONTINUE
         DO 90 JJ = LDA, 1, -1
            IF( LSAME( TRANS, 'C' ) )THEN
               Y( JJ ) = X( JJ )
               A( JJ, JJ ) = X( JJ )/ALPHA*WORK( IX )
               DO 100 I = 1, M
                  KX = 1 + ( LWORK-1 )*LWORK
  100          CONTINUE
            END IF
   90    CONTINUE
         SUM = BETA/Y( 1 ) + X( IX )*Y( IX ) + ( A( 1, KY ) )
         CALL QE00RG( 'QS00RJ', KX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
c
c     End of QS00RJ
c
      END

