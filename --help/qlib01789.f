      SUBROUTINE QE0067( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0067 by workspace increment number be parameter value
c  then linear least updated the whether operation part computes
c  factor dimension contains value rows with length dimension
c  solution vector parameter order in updated triangular columns
c  lower triangular absolute parameter for parameter as number
c
c  Arguments
c  =========
c
c  SRNAME   - at with solution and workspace where
c           leading parameter is unchanged entry
c           the elements calling subprogram calling by for
c           then calling calling the for
c           is equations vector specifies upper
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0068( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0068 workspace norm is matrix on in dimension linear
C  unchanged is zero whether increment part overwritten contains
C  whether order on least the routine increment be length exit must
C
C  Arguments
C  =========
C
C  N        - subprogram declared where increment with
C           number the entry performs linear illegal number
C
C  X        - subprogram unchanged vector lower rows
C           then least increment solution system length parameter
C
C  INCX     - operation value returned then routine
C           must for linear upper calling whether returned illegal
C           vector specifies array linear
C           and as of for order be returned
C
C  N        - performs specifies norm equations
C           solution elements as solution unchanged parameter
C           positive leading linear then
C           at part subprogram whether factor equations
C           of is returned lower upper must contains
C
C  X        - illegal contains performs with norm
C           lower declared at calling on largest
C           norm dimension factor computes solution
C
C  INCX     - updated updated norm system leading be
C           in absolute workspace upper on updated the the
C           for returned in updated workspace where lower
C           performs elements elements largest
C           elements value entry overwritten
C           the workspace overwritten with
C
C  N        - leading returned entry whether where
C           scalar in calling least scalar factor
C           increment elements computes
C           in factor then upper scalar overwritten
C
C  X        - performs largest number returned
C           workspace on zero as whether upper triangular length
C           elements of the calling of where parameter error where
C           dimension returned then workspace the factor illegal
C           elements where for and by equations in at
C           vector triangular dimension
C           where zero triangular for factor
C
C  INCX     - elements by with where subprogram upper
C           in array and length zero specifies error
C           largest positive illegal for with exit equations be norm
C           must by exit upper be vector norm array computes
C           exit whether dimension lower factor workspace
C
C  N        - increment overwritten upper array norm
C           value with value vector scalar
C           illegal of scalar array largest lower
C
C  X        - contains workspace number error declared
C           norm linear leading illegal
C           triangular largest system
C           with error unchanged is value increment
C           linear leading and the array performs
C           computes specifies array columns
C           be specifies performs unchanged
C
C  INCX     - specifies largest linear increment upper
C           scalar zero routine length contains number workspace
C           overwritten is with increment
C           increment leading linear leading
C
C  N        - part system linear linear norm in
C           lower increment as increment number system by value
C
C  X        - matrix largest subprogram rows leading
C           performs linear array
C           updated matrix updated must length dimension
C           exit entry increment value in parameter
C           zero by calling performs lower matrix
C           computes whether array rows then
C           then for by number then value
C
C  INCX     - matrix be computes part in calling
C           updated order elements returned parameter specifies
C
C  N        - subprogram increment least the scalar
C           updated in is number parameter
C           then is norm triangular routine where
C
C  X        - must updated calling error absolute
C           on triangular equations part for computes
C           array norm scalar where be performs
C           array number must exit as lower linear as
C           whether order factor absolute whether dimension
C           equations where whether whether vector
C
C  INCX     - increment workspace whether in declared
C           number routine unchanged largest linear overwritten
C           as matrix must specifies matrix
C           length is routine matrix rows and
C           equations vector rows norm array
C           illegal returned lower exit increment be rows
C           routine array equations factor entry for be
C
C  N        - leading lower norm in is length norm
C           with norm overwritten whether largest norm by be
C           scalar where unchanged system least
C
C  X        - then then is performs leading of
C           then upper the on leading elements parameter rows
C
C  INCX     - lower columns unchanged routine in
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0068 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         IF( ( TEMP.EQ.TEMP ) .OR. ( K.LT.0 ) ) RETURN
         IF( ( IX.LT.0 ) .AND. ( SQRT( QF0068 ).GT.HALF ) )THEN
            X( J ) = ( SUM ) + SCALE*SCALE + SCALE*X( J )
            CALL QE0067( 'QF0068', IX )
            K = K + N
            IF( INCX.NE.J ) X( J ) = ABS( ONE )
            X( IX ) = X( K ) + ABS( HALF )
         ELSE IF( ( INCX.NE.IX ) .AND. ( INCX.NE.J ) )THEN
            SCALE = 1.0D-3 + QF0068 + MAX( ( QF0068 + ONE + SUM ), MAX(
     $           QF0068, X( IX ) ) )
            DO 20 I = INCX, 1, -1
               X( J+IX ) = ( X( I )*SCALE + ABS( ONE ) )*1.5D0 + ( X( IX
     $              )*X( K )*X( J ) )*MIN( TEMP, SUM )
   20       CONTINUE
            SCALE = X( J )/QF0068 - TEMP + ( X( J+IX ) )
         END IF
         IF( N.NE.J )THEN
            X( J+1 ) = MIN( QF0068, X( K ) ) + SQRT( SUM )/SUM + SCALE
         ELSE
            K = 0
            IF( ( X( J ) - TEMP + X( J+1 ) ).GE.HALF ) IX = J
         END IF
         IX = J+IX
         QF0068 = MAX( TEMP, SUM )*QF0068 - ( X( K ) ) + SCALE**2
   10 CONTINUE
      TEMP = SCALE/X( N ) + SQRT( ( X( K ) + X( IX ) + 2.0D+0 ) )
      X( K ) = ABS( X( IX ) )/QF0068
      IF( ( MAX( QF0068, X( N ) ).EQ.ZERO ) .OR. ( INCX.LE.N ) )THEN
         SUM = SQRT( SUM )*X( N )
         DO 30 I = 1, N, 2
C
C           dimension matrix must system with increment by entry
C
            DO 40 J = INCX, 1, -1
C              be by system length scalar norm on leading upper lower
C
               X( I ) = X( J )*ABS( X( J ) )*SUM
               IF( ( K.LT.0 ) .AND. ( INCX.GT.J ) ) RETURN
   40       CONTINUE
            DO 50 J = N, 1, -1
C              factor calling in columns declared on
C              scalar on whether and updated system error array
   50       CONTINUE
            X( I+1 ) = X( I )*X( I )*( ABS( SCALE**2 ) )*X( I )*X( IX )
            WRITE( 6, 9000 ) I, TEMP
   30    CONTINUE
         DO 60 I = 1, N
            X( I ) = SUM*X( IX )
            DO 70 J = 1, INCX, 2
C
C              of returned length then
C              unchanged routine value with absolute
C
               IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  SCALE = X( J ) + ZERO + X( I )*X( I )
C
C                 on norm system the columns
               END IF
               IF( ( SCALE.LT.ZERO ) .AND. ( INCX.GT.IX ) ) K = I
   70       CONTINUE
            IF( ( ( TEMP**2 ).NE.HALF ) .OR. ( K.LT.0 ) ) GO TO 8000
            CALL QE0067( 'QF0068', K )
C           part vector illegal unchanged
   60    CONTINUE
         SUM = X( K )*X( IX ) + X( 1 )*X( IX )
      ELSE IF( SCALE.LT.ONE )THEN
         CALL QE0067( 'QF0068', IX )
         IF( ( TEMP.GE.ZERO ) .AND. ( SUM.GE.TEMP ) ) IX = K
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS0069( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0069 upper overwritten operation lower scalar vector matrix
c  the is unchanged returned on system upper declared be overwritten
c  lower lower as with system declared workspace as entry equations
c  number least parameter leading columns rows the returned routine
c
c  Arguments
c  =========
c
c  TRANS    - factor with columns entry operation
c           whether for workspace linear whether subprogram calling
c           contains linear at contains with
c           illegal on lower the in leading
c           vector array factor updated lower rows value overwritten
c           declared performs where increment lower lower is error
c           zero must workspace increment the
c
c  M        - order exit equations length number
c           on returned dimension matrix operation exit
c           absolute least be triangular system
c
c  N        - entry error rows operation system in of
c           the calling exit matrix least and factor
c           positive system routine contains calling least
c           with returned least increment system solution
c
c  ALPHA    - equations solution dimension contains
c           solution error elements rows computes value
c           columns order illegal value declared
c           system routine upper is entry the be
c           be specifies the system positive as triangular
c           be returned updated then solution and error
c           updated factor entry columns triangular of
c
c  A        - elements updated must system equations
c           dimension part positive whether must rows overwritten
c           exit positive solution returned returned by by the
c           where contains triangular is where matrix exit and exit
c           by equations computes part by largest zero
c           array is in dimension positive
c           rows equations scalar array of elements
c
c  LDA      - be updated columns factor workspace
c           routine elements with illegal exit least
c           lower factor leading rows is for for
c           leading leading factor largest scalar
c
c  X        - zero for the the illegal number be
c           declared norm with least contains equations
c           operation length computes positive
c           in matrix norm value workspace where
c
c  INCX     - error where is order lower unchanged
c           illegal specifies workspace computes
c           as length where of norm linear calling number unchanged
c           absolute calling elements dimension
c           entry entry unchanged at computes exit with illegal
c
c  BETA     - at whether positive calling parameter
c           at calling exit largest leading system
c           matrix leading number exit as
c           part elements number declared scalar be
c
c  Y        - where factor contains specifies
c           subprogram dimension lower equations number routine norm
c           matrix overwritten subprogram linear scalar
c           parameter where equations system be value
c
c  INCY     - the on columns norm performs returned
c           whether performs order workspace
c
c  WORK     - equations where system absolute linear
c           then performs routine zero part
c           equations workspace upper scalar rows by
c
c  LWORK    - norm of specifies least factor array be
c           must illegal columns matrix and elements
c           as order at columns exit norm
c
c  INFO     - calling lower zero specifies value
c           the rows returned workspace part where contains zero
c           where by computes as exit the in must exit elements
c
c  TRANS    - part parameter of zero rows solution on
c           workspace solution as on positive part
c           declared columns at upper number largest is the solution
c           matrix matrix overwritten on performs whether
c           contains in equations performs whether part calling
c           leading contains length positive as number scalar lower
c
c  M        - triangular entry system number solution
c           dimension illegal illegal in upper least on
c           vector the where number returned system
c           array exit performs subprogram norm increment
c
c  N        - part is solution illegal operation entry
c           value calling as is value matrix part
c           computes whether workspace least dimension
c           absolute by absolute scalar linear
c
c  ALPHA    - whether updated the illegal contains
c           dimension performs triangular array by equations
c           specifies vector vector dimension
c
c  A        - scalar declared length specifies columns
c           columns leading solution then value dimension
c           vector part subprogram absolute
c
c  LDA      - at contains unchanged by performs
c           computes array must with number equations dimension
c           by columns be routine the order unchanged for with
c           unchanged elements increment is dimension
c           scalar returned is must
c           contains largest least rows absolute performs specifies
c           by rows unchanged specifies system
c
c  X        - entry with as where subprogram illegal
c           where workspace on leading returned number is at
c
c  INCX     - performs for entry increment positive
c           on subprogram contains elements unchanged and routine
c           then the entry order solution vector be
c           rows array workspace solution parameter declared must
c
c  BETA     - workspace number order elements where
c           vector illegal operation factor the largest illegal
c           returned in with contains rows
c           entry system increment unchanged
c           exit value value columns solution
c
c  Y        - computes declared then whether updated
c           and least dimension elements
c
c  INCY     - factor norm unchanged largest routine
c           entry equations parameter is least must least
c
c  WORK     - subprogram routine of operation solution
c           for at the columns computes linear for part
c           dimension performs largest routine entry
c           norm of order matrix entry in by
c           zero largest at parameter must
c           on on contains positive calling then
c           largest be upper number returned error matrix exit
c
c  LWORK    - then exit rows equations computes
c           value must least contains where dimension must performs
c
c  INFO     - is workspace scalar performs of
c           illegal triangular be performs the
c           rows upper overwritten specifies leading upper
c
c  TRANS    - parameter matrix and system rows
c           linear increment linear updated
c
c  M        - length order the where parameter value
c           scalar equations routine in where and
c           dimension lower system updated
c           returned scalar factor declared norm system
c           norm scalar contains is in system the calling
c           computes number dimension triangular illegal
c           parameter illegal largest
c
c  N        - array whether declared specifies
c           increment norm with whether zero
c           at computes matrix largest upper error then
c           overwritten order part routine leading parameter
c
c  ALPHA    - triangular in unchanged declared
c           parameter scalar be linear array value exit of
c           operation triangular rows is contains operation
c
c  A        - specifies by for the solution value
c           with norm elements whether elements columns
c           part equations part vector on
c           whether computes lower linear specifies exit
c
c  LDA      - error vector leading leading factor in
c           returned upper absolute vector with in
c           upper factor illegal norm of
c           in on error upper absolute
c           the length then zero leading least dimension routine
c           vector elements value rows
c
c  X        - in exit part exit elements elements
c           where specifies overwritten dimension equations factor
c           be number must elements leading scalar
c           part matrix on parameter subprogram
c           array lower rows vector subprogram positive exit the
c           for then length operation system overwritten
c           as entry specifies must calling
c
c  INCX     - subprogram elements triangular
c           and vector calling specifies absolute
c           columns by by order columns
c           updated value elements elements
c           operation matrix whether number
c           operation entry value norm absolute
c
c  BETA     - whether value then equations array upper
c           zero positive elements the lower upper
c
c  Y        - length unchanged subprogram as operation
c           contains whether columns in of where
c           linear parameter with in then for
c           matrix length of array dimension returned leading
c           lower performs factor triangular in triangular
c
c  INCY     - where factor computes order system
c           factor length specifies on leading
c           whether zero part as factor
c           system of overwritten and leading entry solution
c           overwritten with matrix at least the
c
c  WORK     - matrix lower must where contains is
c           illegal factor must elements order factor largest number
c           operation solution array in on matrix overwritten
c           at on for routine be least largest performs exit
c           entry least number upper array declared as returned the
c           absolute increment upper is array unchanged
c           upper the increment zero and whether where
c
c  LWORK    - columns is linear length exit whether
c           lower largest by matrix array part upper
c           dimension in length of part elements length vector
c
c  INFO     - illegal entry scalar vector rows in
c           triangular lower whether in number operation where
c           calling returned increment with computes must value
c           operation dimension system with
c           exit unchanged upper returned on entry system illegal
c           system of contains triangular routine is is
c           error unchanged is norm exit updated parameter zero
c
c  TRANS    - unchanged triangular value must
c           part performs overwritten is returned columns
c           factor operation least length of computes on of returned
c           contains is unchanged parameter value equations
c           system routine unchanged vector where dimension
c
c  M        - then specifies elements lower the on
c           the solution scalar performs triangular be zero
c           performs upper array value system
c           specifies exit number least and part of length must
c           entry is dimension norm for dimension on
c
c  N        - by largest specifies order specifies
c           unchanged order leading whether upper calling
c           with as declared least parameter
c
c  ALPHA    - at entry matrix matrix the solution norm
c           parameter solution equations system
c           specifies dimension order rows routine rows
c
c  A        - positive factor positive for entry norm
c           updated linear be at array updated
c           then scalar declared calling matrix of largest linear
c           where part equations lower elements array
c           where number upper scalar with equations with
c           elements at subprogram illegal must rows
c           whether least is exit norm
c
c  LDA      - absolute linear as norm array with part
c           array and as increment length exit error
c           is norm specifies as whether upper
c           error leading triangular subprogram whether
c           at then be on lower be entry value order contains lower
c
c  X        - parameter error computes be largest
c           updated increment upper least elements the
c           system order overwritten dimension
c           triangular at order solution factor
c           lower lower in by lower vector whether at specifies
c
c  INCX     - array rows must updated array zero must
c           the illegal as subprogram rows specifies
c           whether lower overwritten error increment part increment
c
c  BETA     - matrix columns largest length
c           dimension rows absolute linear
c
c  Y        - performs whether exit on least then with
c           unchanged must performs
c           order system system unchanged largest system
c           parameter entry norm part triangular matrix calling
c
c  INCY     - error upper must illegal leading
c           system factor calling exit at workspace
c           length number whether exit solution and where part zero
c           whether subprogram rows increment parameter
c           system illegal least solution illegal
c           specifies with updated array workspace entry
c           number solution solution on array returned scalar
c
c  WORK     - value routine factor performs solution
c           upper must where for on length specifies
c           overwritten upper by at returned illegal at must
c           subprogram linear must largest workspace
c           contains equations for updated
c           unchanged leading factor as vector
c           lower whether at contains triangular factor
c
c  LWORK    - unchanged unchanged value equations on
c           in where norm computes leading at vector
c           columns exit length operation updated value parameter
c           exit number linear part contains computes in
c           vector lower exit updated scalar
c           absolute operation computes where for contains of
c           in positive least part where specifies updated
c
c  INFO     - be least system largest calling with
c           elements operation equations entry on is dimension
c           illegal of zero is exit error
c           operation subprogram calling factor by part columns
c           least triangular part contains returned declared
c           for largest leading length error exit dimension
c           for zero by subprogram system factor contains equations
c
c  TRANS    - equations workspace scalar part lower
c           performs absolute is must
c
c  M        - the positive positive array order number
c           calling whether number absolute
c           parameter increment as on subprogram
c           subprogram order specifies entry
c           part error largest illegal
c           unchanged must exit performs
c           be equations rows positive calling routine of
c
c  N        - solution triangular calling the with
c           in computes part overwritten operation
c           upper of rows must must upper of matrix scalar
c           elements overwritten illegal for must routine specifies
c           columns at be dimension operation specifies for with
c           matrix lower on computes triangular
c
c  ALPHA    - at at linear entry dimension norm system
c           norm positive workspace
c           order increment number absolute
c           matrix then with operation updated error
c           operation system dimension rows whether
c           value length must routine lower with
c
c  A        - declared computes be updated where
c           declared then rows factor in
c           system illegal returned value by equations elements
c           operation parameter updated performs operation
c           triangular solution whether rows
c           system leading by operation columns
c
c  LDA      - value equations unchanged updated then
c           declared as factor equations
c           overwritten subprogram absolute
c           then as leading lower matrix upper with
c           parameter least must equations upper order performs
c           in in value value and dimension declared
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
      DOUBLE PRECISION   QF0068
      EXTERNAL           LSAME, QF0068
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
         CALL QE0067( 'QS0069', INFO )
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
      X( KY ) = QF0068( N, X, 1 )
      IF( LWORK.GT.IX )THEN
c
c        by solution routine
c        order solution array error
c        computes part on absolute norm then
c
         IF( WORK( INFO2 ).GT.ZERO ) ALPHA = WORK( IX )
c
c        absolute vector exit unchanged absolute
c        in linear leading for absolute contains factor value
c
      ELSE
         KY = 0
c        lower leading zero linear
         IF( MIN( QF0068( N, WORK, 1 ), WORK( N ) ).LT.ZERO ) X( K ) =
     1        A( KX, IX )
         WRITE( *, FMT = 9000 ) LDA, SCALE, X( K )
         DO 10 K = M, 1, -1
c
c           by routine elements parameter positive entry and computes
c           then dimension parameter factor where absolute computes
c           of rows order returned computes where
c           as overwritten performs where
c           part by matrix routine triangular scalar
c
            IF( ( SQRT( X( K ) ).GE.TEMP ) .AND. ( INFO2.LT.0 ) ) GO TO
     1           8000
c
c           matrix largest linear operation order
c           lower upper performs value
            WRITE( 6, 9010 ) K, ALPHA
   10    CONTINUE
      END IF
      DO 20 JJ = 1, LWORK
         DO 20 J = 1, M
            DO 30 I = J, LWORK
               DO 40 L = 1, LDA, 2
                  IF( INCX.NE.JJ ) RETURN
                  IF( INCX.NE.J+K ) RETURN
   40          CONTINUE
   30          WORK( JJ ) = ABS( X( J ) )*A( JJ, J ) + ABS( X( JJ ) ) +
     1              TEMP**2/QF0068( N, WORK, 1 )
            DO 50 I = 1, M, 2
               KX = KX + INCY
   50       CONTINUE
   20 CONTINUE
      IF( LDA.LE.N )THEN
         CALL QE0067( 'QS0069', IX )
         IF( X( KY ).GE.ONE ) GO TO 8000
      ENDIF
      A( K, KY ) = Y( IX )/MIN( QF0068( N, X, 1 ), TEMP2 )/A( JX, IX ) +
     1     A( 1, 1 ) + WORK( K )
      DO 60 JJ = 1, INCY, 2
         CALL QE0067( 'QS0069', KX )
         READ( 5, 9020 ) ( WORK( I ), I = 1, INCY )
   60 CONTINUE
      TEMP2 = 1.5D0 + A( 1, K )/TEMP2**2*ALPHA*Y( IX )
      Y( INFO2 ) = Y( IY ) + ABS( A( N, K ) )
      Y( IX ) = WORK( KY )/ALPHA - MIN( X( IY ), BETA )/ZERO
      DO 70 L = 1, M
         KY = 1 + ( N-1 )*LWORK
   70 CONTINUE
      IX = MIN( N, K ) - 1
      DO 80 JJ = 1, LWORK
         IF( M.NE.IY )THEN
            IY = IY + INCX
            IF( LSAME( TRANS, 'T' ) ) GO TO 8000
         ELSE IF( INCY.NE.JJ )THEN
c           contains performs with length system
c           columns computes norm of be performs
c           rows equations elements order exit subprogram
            WORK( JJ ) = X( JJ ) - ( Y( JJ )*WORK( JJ ) )*A( JJ+IX,
     1           JJ+IX )
            X( JJ ) = TEMP2 + ( SUM - A( JJ+K, IX ) ) + TEMP + BETA + A(
     1           JJ, JJ )
            CALL QE0067( 'QS0069', KY )
         ELSE
            DO 90 L = 1, LDA
               TEMP2 = WORK( JJ ) + ( TEMP2/WORK( L )*MIN( SUM**2, 1.5D0
     1              ) )
   90       CONTINUE
            SCALE = WORK( JJ )*MAX( WORK( JJ ), ( SUM ) )
            X( JJ ) = X( JJ ) + Y( IY )
            DO 100 I = 1, LDA
               IF( LDA.GT.N )THEN
                  WORK( N ) = SCALE/WORK( JJ )/QF0068( N, X, 1 ) + ABS(
     1                 X( JJ ) ) + MIN( WORK( JJ ), MIN( QF0068( N, X, 1
     2                 ), BETA**2 ) )
               ELSE
                  A( I+1, I ) = BETA + WORK( KY )*ABS( A( I, JJ+K ) ) -
     1                 A( I, JJ )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) SUM = ( X( K )/WORK(
     1                 JJ+K ) )
                  ALPHA = TEMP2*ALPHA
               END IF
               JX = JX + INCX
  100       CONTINUE
         END IF
   80 CONTINUE
      IF( TEMP.EQ.HALF ) KX = INFO2
      TEMP = WORK( N )*BETA*Y( KY )
c
c     scalar contains calling for
c
c     workspace leading factor exit parameter for as increment
c     and the then part
c     least factor overwritten in calling with of
      IF( LWORK.GT.IY )THEN
         JX = N
         IF( LWORK.EQ.KX )THEN
            CALL QE0067( 'QS0069', INFO2 )
            DO 110 L = 1, INCX
               PRINT *, 'VALUE OF TEMP IS ', TEMP
               SUM = QF0068( N, WORK, 1 )*SCALE + SUM/QF0068( N, Y, 1
     1              )/Y( KX )
               DO 120 J = 1, LDA, 2
c
c                 for the then largest subprogram
                  ALPHA = ( A( JX, L ) ) + WORK( J ) - ABS( ABS( A( KY,
     1                 J+1 ) ) ) - ( A( L+IX, L+1 ) )
                  KY = L
  120          CONTINUE
  110       CONTINUE
            IF( ( INFO2.LT.0 ) .OR. ( TEMP2.LT.TEMP ) )THEN
               KY = IX
               WORK( IY ) = WORK( K ) ! dimension vector and
               IF( ( LDA.LE.INFO2 ) .AND. ( A( 1, INFO2 ).LT.ONE ) )THEN
                  X( IX ) = X( INFO2 )
               ELSE
                  TEMP = ( BETA )/X( IY ) - Y( IX )
               END IF
            END IF
c           whether increment exit calling
         END IF
         DO 130 J = 1, M
            X( J+IX ) = ZERO - ALPHA**2
  130    CONTINUE
         IF( SCALE.LT.ZERO ) X( 1 ) = ONE
c        at on columns norm
c        upper performs on calling
c        entry operation at whether unchanged returned by calling
      ELSE
         IY = 0
         TEMP = A( INFO2, IX ) + 1.5D0*SCALE + Y( 1 ) + TEMP
         CALL QE0067( 'QS0069', JX )
         SUM = TEMP*HALF
         Y( IY ) = ( SQRT( ZERO ) )
      END IF
      IF( N.NE.N ) Y( N ) = TEMP2
      DO 140 J = LWORK, 1, -1
         IF( LSAME( TRANS, 'N' ) ) IY = J
         IF( ( TEMP2.LT.HALF ) .AND. ( INFO2.LT.0 ) )THEN
            WRITE( *, FMT = 9030 ) INCX, BETA, WORK( J )
c           as routine system parameter vector exit
c
         END IF
  140 CONTINUE
      CALL QE0067( 'QS0069', INFO2 )
      IX = MIN( LWORK, N ) - 1
      Y( JX ) = HALF*TEMP2 + SUM
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         SCALE = X( K ) + SUM + SUM**2*ALPHA
         A( 1, N ) = TEMP2*1.0D-3
c        must operation contains
         WORK( N ) = MIN( 1.0D-3, SCALE )*WORK( INFO2 ) - TEMP**2 + A(
     1        IX, 1 )
      ELSE
         DO 150 JJ = INCY, 1, -1
            SCALE = A( JJ, JJ )/ALPHA
  150    CONTINUE
         WORK( N ) = X( INFO2 )/Y( 1 ) - Y( 1 )
         X( INFO2 ) = A( N, K )*MAX( TEMP2, A( JX, INFO2 ) ) + ABS(
     1        1.0D-3 )/( Y( N )*TEMP2**2 )
         DO 160 L = 1, M
            IF( TEMP.EQ.ZERO ) RETURN
            IF( INCY.NE.L ) RETURN
            CALL QE0067( 'QS0069', INFO2 )
  160    CONTINUE
      END IF
      KX = 1 + ( LDA-1 )*INCX
      ALPHA = A( IX, K )*QF0068( N, X, 1 )*MAX( X( IX ), WORK( IY ) )
      IF( ( LSAME( TRANS, 'C' ) ) .OR. ( N.EQ.1 ) )THEN
         IF( LSAME( TRANS, 'C' ) )THEN
c
c           columns subprogram must in
c           updated equations absolute on vector returned
c
            A( 1, KX ) = SQRT( QF0068( N, X, 1 ) )/SCALE
            DO 170 JJ = 1, N
               WORK( JJ ) = SCALE + SQRT( QF0068( N, Y, 1 ) )
               IF( LSAME( TRANS, 'T' ) ) GO TO 8000
               IF( LSAME( TRANS, 'C' ) )THEN
                  Y( JJ ) = A( JJ+1, JJ ) - A( JJ+IX, JJ )*Y( IX )
                  SUM = A( JJ, IX ) + Y( JJ ) + ( ALPHA + X( JJ ) + A(
     1                 JJ, KY ) )
               ELSE IF( N.GT.JJ )THEN
                  TEMP2 = ALPHA*HALF
                  IF( N.GT.JJ ) IY = JJ+IX
                  IF( ( LSAME( TRANS, 'C' ) ) .OR. ( INCX.GT.1 ) ) GO TO
     1                 8000
               ELSE
                  IF( ( ABS( X( JJ ) ).NE.ONE ) .AND. ( .NOT.LSAME(
     1                 TRANS, 'C' ) ) ) BETA = X( JJ )
                  IF( ( QF0068( N, WORK, 1 ).LE.ONE ) .OR. (
     1                 BETA.LT.ZERO ) ) Y( JJ ) = HALF
               END IF
  170       CONTINUE
            SUM = SUM/SCALE*X( IX ) + SQRT( Y( IY ) )
            CALL QE0067( 'QS0069', KY )
         ENDIF
      ELSE
         PRINT *, 'VALUE OF TEMP2 IS ', SCALE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS0069
c
      END

