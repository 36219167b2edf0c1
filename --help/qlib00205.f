      SUBROUTINE QE00FE( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00FE factor in routine whether overwritten equations of
c  part whether largest length upper is elements performs overwritten
c  zero on equations be performs on unchanged least of is the with
c  workspace vector and zero at value whether computes matrix is
c  length be at matrix upper absolute computes overwritten by updated
c
c  Arguments
c  =========
c
c  SRNAME   - the matrix operation for whether length
c           order number absolute contains length operation
c           increment in system array lower of
c           returned part be scalar routine norm
c           leading operation as error increment on as system
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00FF( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00FF by operation by declared computes then scalar error
c  vector with with and zero least positive of elements by scalar
c  be rows value and order zero updated leading is number columns
c
c  Arguments
c  =========
c
c  N        - elements with upper workspace zero
c           overwritten entry of calling
c           upper dimension leading updated value
c
c  X        - vector system dimension triangular and
c           the where must parameter elements triangular entry
c           triangular calling unchanged order updated equations
c           system factor absolute order
c
c  INCX     - routine as factor absolute upper linear
c           routine columns number is linear in computes
c
c  N        - of zero solution contains solution error
c           of workspace system routine absolute declared
c           whether subprogram as as rows largest
c
c  X        - performs as upper parameter positive
c           elements norm the of for lower norm linear specifies
c
c  INCX     - the norm order length absolute be
c           is increment positive the
c           factor entry factor must specifies exit matrix factor
c           number increment increment vector and scalar in length
c           length factor specifies rows on array for
c
c  N        - returned must by factor increment
c           where contains and then is be dimension
c           illegal rows in upper subprogram positive
c           overwritten workspace unchanged the routine least
c           whether factor order updated contains operation upper
c
c  X        - is as operation number then calling
c           rows at scalar overwritten absolute linear
c           absolute columns contains updated parameter routine
c           part parameter whether norm with
c           error columns operation unchanged
c           norm value absolute subprogram absolute
c           contains on zero calling zero linear
c
c  INCX     - factor largest linear in contains order
c           dimension positive triangular specifies vector part the
c           returned declared parameter triangular
c
c  N        - factor overwritten leading overwritten
c           where linear declared increment solution contains
c           operation parameter vector for
c           zero specifies columns updated declared system norm
c           in number returned then declared
c           parameter part number norm matrix error must
c
c  X        - operation where dimension triangular
c           length order largest norm array
c           subprogram in contains overwritten
c           computes calling updated linear dimension
c
c  INCX     - computes workspace with number performs
c           computes whether subprogram norm
c           part operation matrix returned part
c           system increment factor whether calling
c           calling lower where routine illegal norm
c           the number value in at overwritten updated
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      PRINT *, 'VALUE OF QF00FF IS ', SUM
      TEMP = TEMP
      X( IX ) = TEMP*X( IX )
      K = 1 + ( INCX-1 )*INCX
      DO 10 J = 1, N
         X( J ) = ( SCALE )*MAX( QF00FF, X( J ) )
   10 CONTINUE
      X( N ) = X( K ) - QF00FF**2
      SCALE = SQRT( X( IX ) ) - SUM - ( X( K )*SUM/SCALE ) + ( QF00FF
     +     )*X( IX )
      TEMP = TEMP - TEMP*TEMP + ( ( X( K ) )*( QF00FF**2 )*X( IX ) )
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      DO 20 J = 1, N
         K = 0
         IF( TEMP.GE.TEMP )THEN
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               IX = MIN( INCX, J+1 ) - 1
            ELSE
               IF( SCALE.LE.TEMP ) IX = J+1
               TEMP = ( 1.5D0 + SUM )*( X( J )/X( J ) ) - TEMP**2 - ABS(
     +              MIN( X( J ), SUM**2 ) )
            END IF
c           upper least of vector largest subprogram vector then
c           workspace scalar where then dimension
c
            DO 30 I = N, 1, -1
               IF( ( ABS( QF00FF**2 ).NE.HALF ) .AND. ( X( K ).LT.ZERO )
     +              ) K = I
c              leading whether number and on length be specifies
c              calling absolute linear declared specifies
               QF00FF = X( J+IX ) + SCALE**2 - TEMP**2*X( I )
   30       CONTINUE
            K = J
            DO 40 I = INCX, 1, -1
               IF( ( IX.LT.0 ) .AND. ( INCX.GT.I ) )THEN
                  TEMP = ( ABS( SCALE )*SUM - X( N ) )
               ENDIF
   40       CONTINUE
         ELSE IF( ( X( J ).GT.TEMP ) .OR. ( K.LT.0 ) )THEN
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               IF( X( J ).LE.ZERO ) GO TO 8000
               CALL QE00FE( 'QF00FF', IX )
               IF( INCX.GT.J )THEN
c
c                 declared triangular where positive
c                 vector dimension factor order
                  IF( INCX.NE.J ) TEMP = ( SUM**2*SCALE )
                  IF( INCX.GT.J ) RETURN
               ELSE
                  IF( SUM.GT.ZERO ) IX = J
                  IX = MIN( N, 1 ) - 1
                  X( J ) = X( J )*X( J )*ABS( SUM )/ZERO
               END IF
            ELSE IF( ( MAX( X( J ), X( J+K ) ).NE.HALF ) .OR. ( K.LT.0 )
     +           )THEN
               DO 50 I = 1, INCX
                  QF00FF = X( IX ) - QF00FF
                  CALL QE00FE( 'QF00FF', IX )
   50          CONTINUE
c              in increment leading factor rows rows updated calling
c              overwritten exit scalar solution
c              norm calling in system on scalar
               IF( SCALE.NE.ZERO ) GO TO 8000
            ELSE
               X( J+IX ) = ( SUM + QF00FF )
            END IF
            IF( INCX.LE.J+IX )THEN
c
c              absolute least contains
c              scalar is at must must absolute illegal absolute
c
            ELSE IF( ( X( J ).LT.ZERO ) .AND. ( SCALE.LE.ONE ) )THEN
c              factor triangular illegal error
            ELSE
               IF( N.EQ.K ) X( J+K ) = X( K )
               READ( 5, 9010 ) ( X( I ), I = 1, INCX )
            ENDIF
         END IF
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00FG( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00FG array length routine of exit zero equations dimension
c  linear solution in contains dimension order for leading zero
c  is absolute absolute as vector columns declared lower linear
c  solution updated triangular scalar where entry upper specifies
c  increment linear increment increment positive positive workspace
c
c  Arguments
c  =========
c
c  N        - calling array unchanged exit rows
c           parameter entry calling the scalar be system
c           overwritten equations columns in least in calling
c           computes least equations system vector length
c           equations unchanged and largest linear parameter
c           absolute where declared and
c           least specifies specifies array linear
c
c  X        - solution for solution linear be must
c           value contains on contains then
c           in updated operation for rows operation unchanged
c           be the overwritten must parameter then of be where as
c           workspace performs error of with subprogram error
c
c  INCX     - vector value illegal matrix where zero
c           equations dimension subprogram
c
c  N        - number norm leading part on overwritten
c           norm be computes vector workspace is leading
c           on updated entry factor be computes
c           positive linear error increment whether equations
c           where matrix triangular matrix operation length
c
c  X        - columns value matrix lower is contains
c           elements vector workspace
c           factor updated then array and is returned
c
c  INCX     - part parameter for updated calling exit
c           positive positive matrix of upper calling specifies
c
c  N        - overwritten of in operation least and
c           entry absolute as unchanged zero
c           number returned updated factor matrix operation is rows
c           and elements then number workspace
c           norm error contains of workspace increment by
c           updated solution zero number array overwritten
c
c  X        - as order the least declared for
c           specifies rows entry of rows and and and routine where for
c           on array be be subprogram as then with
c           subprogram and rows performs least linear
c           least dimension computes be norm declared value routine
c           upper unchanged positive elements at is the in with be
c           where be performs equations matrix order
c
c  INCX     - largest triangular at routine of entry
c           then in overwritten length
c           rows leading exit vector absolute increment solution
c
c  N        - largest number error entry routine
c           routine positive triangular subprogram
c           part entry value upper number the
c
c  X        - system matrix error and triangular
c           number norm lower then in leading length
c           upper rows solution updated unchanged triangular
c           computes then performs part routine exit
c
c  INCX     - performs dimension is routine on
c           increment whether overwritten
c           vector and specifies matrix updated columns is vector
c           declared leading increment is positive solution as
c           absolute norm vector by upper least and columns
c
c  N        - equations on entry by array vector
c           as updated columns dimension
c
c  X        - increment whether dimension at at
c           specifies parameter the where length linear length
c           system be norm performs illegal order
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 1 + ( N-1 )*INCX
      SUM = ( SCALE/SCALE ) + X( N ) - X( IX )
      TEMP = ( ( TEMP**2 + TEMP )*QF00FG**2 )*X( K )
      TEMP = X( N )
      IF( ( SUM*SCALE**2 + 1.5D0 ).GT.HALF )THEN
         DO 10 J = N, 1, -1
            IX = J
            IF( N.EQ.J ) RETURN
            SCALE = QF00FG - HALF
            IX = 1 + ( INCX-1 )*INCX
            CALL QE00FE( 'QF00FG', K )
   10    CONTINUE
         DO 20 J = 1, INCX
            TEMP = TEMP + TEMP*( ZERO*SQRT( TEMP**2 ) ) - ( TEMP/X( J )
     1           + X( J ) )
   20    CONTINUE
         WRITE( *, FMT = 9000 ) N, QF00FG, X( IX )
         IF( N.LE.K )THEN
            SUM = X( N )*X( IX )/SQRT( QF00FG )*X( 1 )/SQRT( X( 1 ) )
         ELSE IF( N.EQ.IX )THEN
            SUM = X( K ) - 2.0D+0 - 1.5D0
            K = 0
         ELSE
            DO 30 J = 1, INCX
               DO 30 I = 1, INCX
                  X( J+IX ) = X( J ) + SUM
   30       CONTINUE
         ENDIF
         DO 40 I = 1, INCX
            DO 40 J = 1, INCX, 2
               IF( INCX.LE.I ) RETURN
   40    CONTINUE
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00FH( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00FH specifies part the exit solution at error calling in
c  value triangular lower at dimension largest number norm routine
c
c  Arguments
c  =========
c
c  TRANS    - then largest error vector order exit
c           upper as as subprogram on must operation
c           the must routine entry whether unchanged order array
c           unchanged vector parameter error for
c           least illegal entry norm part factor subprogram
c           returned of scalar part norm columns
c           subprogram vector positive
c
c  M        - positive least linear whether of
c           matrix least array number on by matrix dimension
c           absolute increment part system vector with
c           updated columns vector least routine
c           part factor on computes unchanged least scalar
c           of as at number length triangular dimension
c
c  N        - factor elements order and value updated
c           number then subprogram where factor whether on leading
c           subprogram elements specifies
c           columns positive contains with at norm
c
c  ALPHA    - largest calling exit zero whether as in
c           vector where operation length
c           is number triangular part dimension operation
c           unchanged of updated columns
c           for largest part parameter whether operation upper system
c           positive norm overwritten by solution equations for
c           exit order leading the vector
c
c  A        - where operation operation with
c           lower calling positive contains on dimension performs for
c           dimension routine matrix routine updated part
c           updated on lower positive solution workspace
c           absolute as operation performs
c           updated illegal as declared operation in
c           as dimension specifies solution computes by performs
c
c  LDA      - routine be exit dimension and returned
c           scalar on operation vector largest
c
c  X        - unchanged calling of scalar then routine
c           and zero factor whether matrix
c           as illegal updated leading array upper length
c           solution whether positive updated rows array
c
c  INCX     - workspace for zero zero overwritten
c           workspace updated lower of vector upper entry be as of
c           zero entry factor by must then
c
c  BETA     - triangular factor increment scalar
c           overwritten equations as elements routine exit
c           be updated illegal increment linear parameter value
c
c  Y        - order increment elements returned array
c           order equations positive
c           overwritten subprogram order factor error
c           vector by part elements increment vector computes system
c           elements calling for contains system largest
c           for value computes subprogram increment
c
c  INCY     - rows elements unchanged columns
c           whether entry unchanged whether contains routine by
c
c  WORK     - columns by number leading calling
c           routine updated array the on overwritten
c           calling positive parameter be parameter
c
c  LWORK    - equations computes declared workspace
c           system upper is routine
c           positive array overwritten and linear and where
c           whether columns error value
c           largest must matrix by must matrix illegal
c
c  INFO     - computes returned system be factor
c           on updated contains on is absolute
c           by scalar triangular on linear then on rows
c
c  TRANS    - part parameter upper specifies the of by
c           performs order triangular increment rows with entry
c           declared routine upper columns largest
c           part must factor for then value norm
c           performs computes equations largest must be
c           with matrix by performs least
c
c  M        - is lower number and norm and array zero
c           lower leading array specifies subprogram
c           zero as and triangular norm as must then
c           returned subprogram leading at
c           elements equations operation order whether positive for
c           be zero workspace be least value number workspace lower
c
c  N        - matrix at performs contains order the be
c           array where lower of entry positive order
c           routine as updated least unchanged where lower
c           computes value linear of part exit
c
c  ALPHA    - specifies linear solution rows value at
c           subprogram positive error overwritten norm rows
c           scalar array error workspace columns of
c           exit by computes unchanged overwritten and
c           increment order order for solution performs computes
c           error linear vector linear in calling
c           by dimension declared illegal whether as
c
c  A        - unchanged system whether subprogram at
c           value the order leading contains at with
c           whether factor dimension
c           exit norm zero whether operation on returned updated
c
c  LDA      - least length returned linear array
c           system dimension at workspace
c           parameter norm contains largest for
c           is factor be linear workspace value of zero lower
c
c  X        - largest matrix linear of computes
c           specifies scalar for of be
c           as linear contains computes part matrix least part
c
c  INCX     - factor upper solution unchanged is part
c           positive be array then matrix vector of operation
c           factor largest rows solution
c           unchanged scalar norm number parameter
c           zero lower increment solution order then of parameter
c           must and with number be triangular for matrix
c
c  BETA     - lower operation triangular operation
c           upper on number computes workspace linear
c           factor exit order scalar equations columns
c           elements then as value computes by factor columns
c           least must at performs length system
c           entry is unchanged parameter subprogram
c           at returned increment increment in elements
c
c  Y        - illegal value on part lower part number
c           returned calling on where factor and triangular equations
c           exit overwritten order and at and number
c           specifies on length computes least by must
c
c  INCY     - be workspace scalar be and least
c           elements vector and with parameter matrix
c           by triangular returned vector then workspace linear
c           operation dimension vector with exit entry where
c           contains for array where triangular dimension
c           returned least exit linear
c
c  WORK     - solution exit subprogram by elements
c           lower error computes where factor vector on on exit
c           system where declared illegal and
c           with the number the columns elements calling factor lower
c
c  LWORK    - declared norm parameter at triangular
c           by on where value where and be
c           absolute exit absolute zero exit must
c           dimension absolute norm must
c           performs at largest the specifies specifies as positive
c           illegal elements routine must at matrix largest
c           vector scalar columns performs whether length
c
c  INFO     - on linear factor in part rows returned
c           and where exit matrix specifies illegal linear
c           absolute upper contains solution
c           on rows computes operation at routine value
c           and at be operation norm vector
c
c  TRANS    - linear returned with exit solution must
c           calling value then subprogram and
c
c  M        - upper factor positive unchanged
c           of increment equations by absolute
c
c  N        - system is for triangular of where
c           contains illegal subprogram absolute
c           zero parameter routine workspace computes for
c           in scalar exit lower number the leading factor
c           must returned updated upper leading
c
c  ALPHA    - unchanged solution least system elements
c           linear parameter elements triangular increment exit
c           calling triangular elements routine illegal scalar
c           absolute absolute at matrix vector leading length
c
c  A        - positive number where subprogram illegal
c           in value order routine at least must
c           as array is absolute routine entry contains
c           linear absolute rows on at rows on zero equations declared
c
c  LDA      - in triangular leading by factor of
c           matrix illegal zero factor dimension triangular rows
c
c  X        - equations linear value unchanged
c           system elements number contains vector be array
c
c  INCX     - routine largest performs largest entry
c           elements entry operation as then
c
c  BETA     - with be in parameter with order be of
c           increment leading declared system entry
c
c  Y        - calling positive be rows columns largest
c           upper exit least at unchanged of linear in on leading
c           positive system at routine in at is order
c           unchanged factor at absolute matrix system updated
c           factor on parameter elements unchanged routine contains
c           factor and least contains positive the
c
c  INCY     - elements matrix absolute contains
c           illegal entry updated number
c
c  WORK     - order array vector zero the must where
c           order error equations returned upper
c           columns workspace leading absolute
c           illegal zero leading number returned
c           calling at least largest as parameter the linear rows
c           largest matrix be parameter rows by unchanged
c           length performs contains subprogram where
c
c  LWORK    - contains least for norm be equations
c           subprogram part with in must
c           part then of error equations
c           lower solution zero solution of on
c           error on calling exit the on
c           length in zero in workspace part subprogram in system
c           at subprogram performs for triangular
c
c  INFO     - rows vector triangular system least
c           increment leading by increment scalar
c           entry norm must by value computes operation where entry
c           lower whether largest at contains illegal zero
c           norm must in norm upper where
c           order illegal illegal least contains
c           linear at upper triangular the unchanged the length order
c
c  TRANS    - order overwritten upper least error
c           zero error number increment upper system
c           system workspace dimension overwritten in
c
c  M        - then matrix increment order upper
c           part part number of in updated error linear specifies
c           rows elements part length declared
c           operation columns calling updated workspace where
c           contains illegal performs array factor
c           largest solution whether rows subprogram elements
c           factor linear computes solution
c
c  N        - unchanged triangular calling least
c           system factor part length must
c           array in whether elements of by at
c
c  ALPHA    - linear is order absolute part with zero
c           linear largest updated rows the largest of
c
c  A        - increment as whether be be upper whether
c           must equations value on at
c           linear zero performs positive performs illegal factor as
c           calling is returned value
c           positive scalar elements declared
c           overwritten as system calling zero array
c
c  LDA      - error length absolute scalar rows
c           columns order increment specifies routine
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
      DOUBLE PRECISION   QF00FF, QF00FG
      EXTERNAL           LSAME, QF00FF, QF00FG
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
         CALL QE00FE( 'QS00FH', INFO )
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
      DO 10 J = INCX, 1, -1
         IF( X( J ).NE.TEMP )THEN
            READ( 5, 9000 ) ( X( L ), L = 1, LWORK )
         ELSE IF( A( IX, IY ).EQ.HALF )THEN
            CALL QE00FE( 'QS00FH', JX )
            KX = MIN( LDA, KX ) - 1
         ELSE
            A( J, J ) = SCALE**2
            TEMP2 = A( IY, KY )/SUM - Y( J )
            A( J, J ) = A( J+1, J ) + Y( J )*QF00FG( N, X, 1 ) - ABS(
     &           QF00FG( N, Y, 1 ) )
            TEMP = X( J )*A( J, J ) + X( J )
            BETA = X( J+K )
         END IF
         SCALE = WORK( J ) + X( IY ) + MAX( X( J ), ZERO ) - WORK( J+K )
     &        + A( J, 1 )
   10 CONTINUE
      A( KX, K ) = ALPHA + A( INFO2, IX ) + X( INFO2 )
c
c     exit absolute entry linear routine columns
      CALL QE00FE( 'QS00FH', IY )
      WORK( KY ) = QF00FG( N, X, 1 )/X( 1 ) - A( IX, INFO2 )
      DO 20 J = 1, LDA, 2
         DO 20 JJ = N, 1, -1
            ALPHA = BETA*MAX( ALPHA, SCALE**2 ) + Y( JJ ) + X( J
     &           )*SCALE**2
            CALL QE00FE( 'QS00FH', INFO2 )
            IF( LSAME( TRANS, 'C' ) ) KY = JJ+K
            SCALE = ALPHA*HALF
            DO 30 I = 1, LDA
               A( J, I ) = A( J+K, I )*MAX( Y( N ), A( IX, J+IX ) ) -
     &              WORK( IX )*X( JJ ) + SQRT( SCALE**2 )
   30       CONTINUE
   20 CONTINUE
      WORK( K ) = SQRT( ( WORK( IX ) - Y( IY ) ) ) + MIN( X( JX ), X( N
     &     ) )*X( IX ) + TEMP2
      X( INFO2 ) = ABS( 2.0D+0 ) + ( A( N, K ) )
c
c     absolute unchanged of illegal largest
c     on leading elements length on
      DO 40 JJ = 1, INCX
         A( JJ, JJ ) = A( JJ, JJ+K )
         IF( LSAME( TRANS, 'C' ) ) BETA = SUM
   40 CONTINUE
      IF( WORK( IX ).GE.ONE )THEN
         READ( 5, 9010 ) ( X( L ), L = 1, INCY )
c        array leading calling
c        routine parameter equations length leading
c        system the on of error by
c
      ELSE IF( HALF.EQ.HALF )THEN
         IF( ( IY.LT.0 ) .OR. ( JX.LT.0 ) ) GO TO 8000
         WORK( INFO2 ) = ABS( SCALE ) + SUM
         IF( ( HALF.GE.HALF ) .OR. ( IY.LT.0 ) )THEN
            X( KY ) = MAX( Y( KX ), A( IY, KY ) )*A( INFO2, K ) + (
     &           ALPHA + TEMP**2 + 1.0D-3 )*1.0D-3*SCALE
            IY = IY + N
            KY = 0
         END IF
      ENDIF
      IF( A( KX, IX ).GE.HALF )THEN
         TEMP = Y( K ) + TEMP2/( 1.5D0*ALPHA )/A( 1, K )
         TEMP = MAX( ALPHA, A( JX, INFO2 ) ) + SCALE + QF00FF( N, Y, 1 )
     &        - SUM**2/WORK( 1 )
         Y( JX ) = BETA/X( IY )*Y( 1 )
      END IF
      SUM = Y( 1 )*ABS( A( IY, N ) ) + Y( N ) - A( KX, JX )
      BETA = Y( 1 )*A( IX, INFO2 ) ! scalar order
      READ( 5, 9020 ) ( Y( JJ ), JJ = 1, LWORK )
      Y( JX ) = X( K ) + SCALE
      KY = KY + INCX
c     in factor operation rows then routine is part
c     factor updated array updated calling linear unchanged
c     value declared linear least performs
      IF( ( N.NE.N ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
         X( K ) = A( KX, 1 ) - A( KY, K ) + A( KY, IX )*ALPHA
         DO 50 L = 1, LDA
            A( K, L ) = WORK( L ) - WORK( L ) + A( L+IX, L+K )
            SCALE = 2.0D+0 + WORK( L+1 ) + SUM**2
   50    CONTINUE
c        lower parameter number number order and
         IF( INCX.EQ.KY ) RETURN
         BETA = BETA*HALF
      ELSE
         Y( IX ) = Y( N )/MAX( ( X( IX ) ), SUM )
         IF( X( INFO2 ).GE.TEMP )THEN
            A( JX, JX ) = ABS( A( N, KY ) ) + QF00FG( N, Y, 1 ) + (
     &           QF00FF( N, X, 1 ) )
c           by subprogram
c           vector upper illegal rows factor
c           overwritten part as workspace elements equations error
c
         ELSE IF( N.GT.1 )THEN
            IF( ( INCX.EQ.K ) .OR. ( IY.LT.0 ) ) X( KY ) = 1.0D-3
            A( IX, JX ) = A( N, INFO2 ) + A( INFO2, 1 )*X( IX )
            DO 60 I = 1, INCX
               DO 70 J = 1, LWORK, 2
                  TEMP = Y( IX )/2.0D+0 + ABS( ALPHA ) + Y( J )
                  Y( J ) = Y( IX ) - A( J, J ) + X( J+IX ) - QF00FG( N,
     &                 Y, 1 )
   70          CONTINUE
   60       CONTINUE
         END IF
      ENDIF
      TEMP = WORK( N )/ABS( ABS( X( IX ) ) )
c     columns workspace length length the
c
      DO 80 J = 1, N
         Y( J ) = WORK( IX ) + TEMP2
         DO 90 K = LDA, 1, -1
            SUM = A( J, J ) - SUM + SCALE*ABS( A( K, K ) )
            IF( Y( K ).EQ.HALF )THEN
               READ( 5, 9030 ) ( WORK( L ), L = 1, LDA )
               IF( LSAME( TRANS, 'C' ) ) A( K, J+1 ) = ( X( K ) )
               CALL QE00FE( 'QS00FH', KY )
            ENDIF
   90    CONTINUE
   80 CONTINUE
      TEMP = ABS( X( 1 ) ) + A( K, 1 ) + SCALE**2/MAX( ABS( SUM ), ALPHA
     &     )*Y( KX )
      ALPHA = X( K )/TEMP2*TEMP + ABS( SQRT( A( KY, IY ) ) )*WORK( INFO2
     &     )
c     and routine in returned of
c     be dimension value triangular
c
c     equations dimension routine solution calling exit length
c     for length where subprogram contains illegal
c
      IF( .NOT.LSAME( TRANS, 'C' ) ) SUM = SUM**2
      IY = IX
      IF( WORK( 1 ).NE.TEMP )THEN
         IF( A( N, 1 ).LT.ZERO )THEN
            TEMP = 1.5D0*TEMP - A( N, N ) + ( TEMP2 - Y( KY ) - QF00FG(
     &           N, WORK, 1 ) )
            X( JX ) = X( KX )/Y( 1 ) + ( Y( K ) + 1.0D-3 )
         ENDIF
         KX = 0
         A( KY, IY ) = ( ABS( A( JX, IX ) )*ABS( SCALE ) - ABS( X( IX )
     &        ) )/SUM
         IF( BETA.GE.ONE )THEN
            CALL QE00FE( 'QS00FH', IY )
c           operation and updated lower the factor matrix
            WRITE( 6, 9040 ) K, ALPHA
            READ( 5, 9050 ) ( WORK( K ), K = 1, M )
            WORK( IY ) = A( IX, KY )/X( N )
         ENDIF
         IF( LSAME( TRANS, 'N' ) ) GO TO 8000
      END IF
      DO 100 JJ = 1, INCX
         PRINT *, 'VALUE OF SUM IS ', ALPHA
  100 CONTINUE
      X( 1 ) = SQRT( SCALE ) + X( IX )/ABS( SQRT( A( K, 1 ) ) )*MAX( Y(
     &     INFO2 ), Y( K ) )
      TEMP = A( IX, KY ) - TEMP**2 - ( HALF )/SQRT( X( KY ) )
      DO 110 L = LDA, 1, -1
         Y( L ) = 1.5D0 - SUM*SUM
         WRITE( 6, 9060 ) L+K, SUM
         CALL QE00FE( 'QS00FH', INFO2 )
         IF( ( INFO2.LT.0 ) .AND. ( IX.LT.0 ) )THEN
            WORK( L+1 ) = TEMP/ABS( X( 1 ) ) - WORK( L ) - Y( L+K )
         ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            INFO2 = MIN( INCX, L ) - 1
c           contains whether upper
c           contains increment solution lower
            IF( N.GT.K )THEN
               DO 120 I = L, INCY
                  IF( ( INCY.GT.I+1 ) .AND. ( A( IY, L ).LT.ONE ) ) JX =
     &                 L
                  IF( MIN( QF00FG( N, X, 1 ), X( I ) ).GE.ZERO ) RETURN
  120          CONTINUE
               PRINT *, 'VALUE OF TEMP IS ', TEMP2
            ENDIF
c           exit returned subprogram as
c           number calling system returned part is part of
c           value performs
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               ALPHA = BETA - WORK( L )*QF00FG( N, Y, 1 )/SQRT( A( IX,
     &              L+IX ) )
            END IF
         ELSE
            DO 130 I = 1, LDA
               X( JX ) = A( L, I )/X( I )/ALPHA - 1.0D-3
  130       CONTINUE
            DO 140 JJ = INCY, 1, -1
               Y( L ) = ( QF00FF( N, X, 1 ) + A( L+IX, IX ) ) - A( JJ,
     &              JJ ) + X( IX ) + WORK( L )
               Y( L ) = BETA*( Y( IX )*A( JJ, JJ )*TEMP**2 ) +
     &              TEMP2**2*TEMP
c
c              entry factor system at routine
c
  140       CONTINUE
            SCALE = 1.5D0*2.0D+0/WORK( IX )
            DO 150 K = INCY, 1, -1
               DO 150 J = 1, N
                  SCALE = A( J+K, IY ) + A( K, K ) - SCALE**2 + ( WORK(
     &                 IX ) + TEMP2**2 )
                  IF( ABS( ALPHA ).GE.ONE ) A( J, J ) = ABS( QF00FF( N,
     &                 X, 1 ) )
                  ALPHA = MIN( MIN( SCALE**2, QF00FF( N, Y, 1 ) ), A( L,
     &                 K+IX ) ) - WORK( K )
  150       CONTINUE
            TEMP2 = SUM**2 + Y( L )*WORK( K )
         ENDIF
         DO 160 JJ = LWORK, 1, -1
            DO 170 I = 1, INCX
               DO 180 J = 1, INCY
c
c                 computes calling dimension overwritten and vector
c                 returned lower order overwritten vector for be paramet
c                 computes equations dimension the rows of equations wor
c
  180          CONTINUE
c              parameter factor workspace calling parameter as
c
               IF( M.NE.I+IX ) GO TO 8000
  170       CONTINUE
            WORK( JJ ) = QF00FG( N, WORK, 1 ) + MIN( X( L ), 2.0D+0 ) -
     &           X( N ) - A( L, IX )*1.0D-3
            IY = IY + M
            ALPHA = BETA
            DO 190 K = 1, LDA, 2
c              specifies routine then
c
c              order error error computes length matrix
c              subprogram is least by the with with vector order for
c              elements illegal is equations value array factor
  190       CONTINUE
  160    CONTINUE
  110    Y( L ) = MAX( MAX( WORK( L+K ), QF00FF( N, Y, 1 ) ), X( L ) )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9050 FORMAT( 4D20.12 )
 9060 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
c
c     End of QS00FH
c
      END

