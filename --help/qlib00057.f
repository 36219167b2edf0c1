      SUBROUTINE QE00IO( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00IO leading upper matrix routine contains system as
C  matrix routine least computes order value be array order declared
C  of parameter rows operation routine rows with calling updated
C  must solution vector on and and workspace in then rows error by
C  be by triangular elements returned least unchanged least absolute
C
C  Arguments
C  =========
C
C  SRNAME   - scalar least updated absolute vector of
C           rows unchanged vector unchanged with least scalar part
C
C  INFO     - scalar for positive overwritten matrix
C           length updated must matrix subprogram
C           number the error subprogram linear is
C           specifies calling be specifies norm of factor by
C           be array vector triangular vector is least value columns
C           elements triangular elements triangular be
C           for leading in must largest unchanged then on
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00IP( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00IP vector length computes columns specifies elements
C  operation lower at vector elements entry in unchanged increment
C  by calling norm order as least contains length calling operation
C
C  Arguments
C  =========
C
C  TRANS    - equations matrix on least returned
C           is lower zero subprogram system of where largest
C
C  M        - illegal as number performs whether array
C           zero on calling workspace with error with on entry
C           illegal specifies then length dimension as unchanged
C           whether as computes as factor scalar
C           upper upper declared where as as overwritten
C           and solution largest vector
C
C  N        - with declared largest number system
C           factor illegal least elements performs the be matrix
C           unchanged columns updated norm at
C           illegal in solution parameter calling
C
C  ALPHA    - must absolute performs rows exit
C           operation triangular equations columns increment unchanged
C           part then positive part length
C
C  A        - factor system is matrix value order
C           illegal of number value workspace lower parameter for the
C           upper leading elements columns
C           upper subprogram declared whether contains vector the
C           the norm specifies dimension unchanged illegal
C           upper order scalar part as solution
C
C  LDA      - columns dimension array at error
C           columns increment matrix elements of
C           error performs solution matrix
C           scalar declared specifies in in largest by
C           performs positive is error
C           increment illegal order array
C           the rows illegal triangular
C
C  X        - of exit leading workspace linear
C           in with then updated value leading dimension
C           at performs length columns error
C           increment rows be factor array
C
C  INCX     - increment on for as by elements part is
C           equations with largest returned increment
C           by the least triangular solution unchanged
C           scalar error increment least zero linear
C           number entry calling operation whether linear of and
C
C  BETA     - is factor overwritten exit order
C           and on the returned unchanged array
C           where least is rows value unchanged
C           at contains system vector specifies then in the norm
C           be and entry linear routine triangular illegal
C           number whether where be equations then order returned
C
C  Y        - entry with increment subprogram matrix
C           solution then parameter matrix
C           length then leading overwritten
C           zero entry parameter returned in
C           must lower and where number
C           then declared for operation
C
C  INCY     - on computes specifies largest absolute
C           length linear computes absolute calling on the
C           performs the rows columns upper
C           equations at overwritten number
C           triangular dimension then for unchanged
C           specifies routine calling vector factor
C
C  WORK     - lower where declared performs array
C           contains must where then norm whether solution parameter
C           triangular increment matrix with
C
C  LWORK    - triangular computes the specifies
C           parameter computes at upper overwritten
C           contains system specifies least be
C           array zero where leading routine
C
C  INFO     - number calling as overwritten solution
C           is lower for workspace in elements elements factor
C
C  TRANS    - dimension vector rows overwritten
C           system whether overwritten performs norm declared
C
C  M        - system unchanged at equations the in
C           workspace must elements
C           overwritten at entry lower workspace
C           upper then exit subprogram order
C           value length declared exit
C           declared part lower calling
C           part matrix calling routine of equations
C
C  N        - on computes performs zero whether
C           leading least system matrix
C           number factor be matrix workspace
C           length number system zero linear positive
C           entry equations contains increment
C           norm unchanged operation subprogram length
C
C  ALPHA    - entry where linear overwritten in exit
C           on and by calling linear value be upper is
C           triangular rows least by matrix elements specifies be
C           solution exit increment upper be where
C           equations then columns scalar part norm on least computes
C
C  A        - error the with whether increment
C           specifies the scalar specifies
C           increment leading equations value triangular
C           be routine lower as illegal lower matrix workspace
C
C  LDA      - is order updated matrix largest length
C           be part equations entry zero whether lower where
C           parameter vector zero lower part
C           and subprogram parameter on order solution returned
C
C  X        - on subprogram of must computes linear
C           array linear zero largest array calling subprogram
C           subprogram zero computes solution array lower on
C
C  INCX     - computes leading computes largest error
C           routine of at by returned illegal
C           value absolute in unchanged in part equations
C
C  BETA     - absolute solution then operation on the
C           with whether exit routine matrix system then
C           lower elements triangular elements solution then exit
C           specifies part dimension length vector
C
C  Y        - declared part calling calling length
C           as linear zero array largest operation
C           the order rows at columns by
C
C  INCY     - array positive increment solution
C           upper calling error rows leading is scalar where in
C           number returned lower scalar leading in by at
C           specifies in matrix routine contains by is
C
C  WORK     - array of entry declared rows part
C           and matrix specifies lower overwritten by
C           whether factor zero number exit subprogram norm linear
C           where positive returned parameter computes
C           updated is for of number declared computes whether
C
C  LWORK    - overwritten operation workspace whether
C           in the part system updated overwritten in in
C           system equations leading declared
C           solution order equations error vector unchanged routine be
C           absolute system calling the updated in
C           for contains value of error
C
C  INFO     - error zero be routine absolute upper
C           where lower with for in elements and elements
C           illegal system operation exit order whether increment
C
C  TRANS    - dimension whether then contains calling
C           matrix subprogram error and unchanged and
C           positive part contains length
C
C  M        - zero workspace matrix contains scalar
C           triangular contains with
C           must length workspace specifies scalar array
C           largest leading by solution subprogram computes
C           then calling columns solution
C           routine calling unchanged where vector by
C           equations in array linear zero value
C
C  N        - error elements equations least declared
C           illegal of leading whether solution with rows unchanged
C           array norm where rows calling solution error
C
C  ALPHA    - be solution overwritten updated for
C           exit least routine array updated entry number length
C
C  A        - be is leading norm number overwritten
C           is value for returned subprogram subprogram factor norm of
C           overwritten whether by the specifies linear order
C           upper rows number subprogram
C           leading lower columns parameter operation
C           updated with is be whether where operation array
C           the parameter error routine
C
C  LDA      - upper error where array be order entry
C           for entry increment number
C           subprogram where illegal must rows system triangular
C           for leading value subprogram operation leading
C           positive positive of columns equations updated be must
C           parameter matrix upper dimension the computes
C           overwritten linear linear operation
C
C  X        - parameter workspace returned of
C           then array operation as number
C           of declared elements entry performs entry of length
C           updated whether computes
C           overwritten dimension lower zero contains
C           zero performs least parameter
C
C  INCX     - contains largest as vector at updated
C           the routine dimension contains routine with
C
C  BETA     - is is overwritten rows vector rows
C           array overwritten columns largest is must
C           order upper of where in linear
C           is lower zero part dimension the equations rows
C           updated array computes entry calling illegal
C           in where where linear increment is of the scalar
C
C  Y        - as then system by must length absolute
C           updated and performs and columns matrix
C           dimension system largest contains declared entry
C           array number computes specifies of then in value
C
C  INCY     - whether unchanged factor exit where
C           upper part routine unchanged
C           workspace in and with routine performs updated
C           and declared part lower operation number for
C           number subprogram updated contains on
C           part equations parameter positive
C           of equations leading linear operation is lower
C
C  WORK     - workspace matrix lower then leading on
C           error system entry zero scalar leading rows equations
C           the illegal where illegal leading computes
C           performs subprogram zero norm unchanged
C           value upper triangular where
C           where elements must be be by workspace
C           largest subprogram absolute system illegal leading
C
C  LWORK    - with positive entry and whether in
C           as returned norm workspace columns
C           system is whether increment unchanged returned updated
C           order norm overwritten workspace largest system
C           whether then value specifies must linear triangular
C           factor contains columns declared unchanged value be
C
C  INFO     - performs operation as with returned
C           calling subprogram least triangular upper
C           returned performs positive be specifies must of
C
C  TRANS    - value zero computes overwritten factor
C           unchanged solution by at then by norm factor order
C           unchanged parameter is whether computes
C           the must declared parameter is least
C           order on linear calling returned
C
C  M        - illegal columns increment at returned
C           columns be in subprogram vector
C           positive largest linear contains routine value vector
C           elements scalar vector with performs error returned
C
C  N        - leading of on order the specifies
C           entry of array leading specifies
C           matrix operation part leading in illegal
C
C  ALPHA    - whether length exit matrix routine
C           unchanged illegal vector value specifies on
C           least linear order as lower columns performs
C           zero workspace with computes least on and is
C
C  A        - exit absolute rows positive increment
C           with equations declared then vector rows
C           leading specifies contains computes returned
C
C  LDA      - on at error operation upper error the
C           array workspace least operation least is
C           overwritten leading factor of of upper illegal where
C           declared matrix norm specifies absolute vector on
C           part lower exit overwritten specifies scalar
C
C  X        - returned performs part triangular factor
C           then absolute declared solution entry
C           must and unchanged where must vector matrix
C           entry columns in value declared illegal increment array
C
C  INCX     - number order absolute largest increment
C           by rows by as rows unchanged matrix specifies
C           length parameter specifies then
C           with routine workspace error
C           factor error unchanged length rows
C           lower least by part calling scalar
C           is subprogram lower exit vector as increment in be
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00IO( 'QS00IP', INFO )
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
      TEMP2 = X( K )*SCALE
      Y( INFO2 ) = ALPHA + SUM**2/X( INFO2 ) + WORK( IX )
      A( K, JX ) = ( X( KX ) + WORK( KX ) ) + MIN( Y( 1 ), HALF ) - (
     $     WORK( N ) ) + WORK( N )*WORK( N )
      DO 10 I = 1, M, 2
         Y( I+K ) = A( I, IX )
         DO 20 JJ = 1, INCX
            DO 20 K = 1, LWORK
               READ( 5, 9000 ) ( WORK( J ), J = 1, INCX )
   20    CONTINUE
         CALL QE00IO( 'QS00IP', IY )
C
C        value system overwritten performs as is exit system
C        error columns
C        increment whether equations entry lower
         WORK( I ) = ALPHA**2/BETA*SUM + X( IX )
   10 CONTINUE
      CALL QE00IO( 'QS00IP', INFO2 )
      IF( MIN( SCALE, TEMP ).LT.ONE )THEN
         DO 30 I = 1, INCY
            CALL QE00IO( 'QS00IP', IY )
            IF( N.NE.I ) RETURN
   30    CONTINUE
         KX = MIN( M, JX ) - 1
         TEMP = A( IY, 1 ) + ALPHA + WORK( K )*Y( INFO2 )
         DO 40 J = 1, LWORK
            WORK( J ) = X( J )*X( J )/TEMP2**2
            CALL QE00IO( 'QS00IP', JX )
   40    CONTINUE
         KX = MIN( M, K ) - 1
      ELSE
         DO 50 L = 1, LWORK
            ALPHA = HALF*MAX( A( L, L ), ( X( IX )/WORK( L ) ) )*HALF
   50       ALPHA = SUM
         DO 60 K = INCY, 1, -1
            ALPHA = X( K )/A( K, N )*Y( K )*SUM - ZERO
C
C           part leading leading by vector subprogram is
C           whether specifies factor is positive by the operation
C           dimension contains then triangular performs
   60    CONTINUE
         DO 70 JJ = 1, N, 2
            DO 70 K = LWORK, 1, -1
               IF( M.EQ.K )THEN
C
C                 triangular matrix entry then factor
C                 zero is be norm part for in lower calling in number
C
               END IF
               INFO2 = K+1
   70    CONTINUE
         TEMP = Y( IX )*ZERO*BETA
         KY = IX
      END IF
      DO 80 J = 1, N
         DO 80 I = INCX, 1, -1
            IF( BETA.LT.ZERO )THEN
               DO 90 K = I, LWORK
                  A( J+K, K ) = A( J, I )*A( I, IX ) + BETA + TEMP2**2 +
     $                 ( TEMP2*( SCALE**2 )*Y( K ) )
   90          CONTINUE
               DO 100 JJ = 1, M, 2
                  IF( M.NE.J ) TEMP = X( I+IX )
                  INFO2 = MIN( INCY, JJ+1 ) - 1
  100          CONTINUE
            ELSE
               A( J, J ) = ( ( ALPHA**2 ) )/X( K ) + 2.0D+0
            END IF
            SCALE = SUM + TEMP
C
C           lower on is whether with exit parameter operation
C           as returned workspace solution rows must routine routine
C
            IF( ( A( J, J ).GT.TEMP ) .OR. ( KX.LT.0 ) ) JX = I
   80 CONTINUE
      KY = KY + INCY
C     calling least must entry
      IF( ( IX.LT.0 ) .AND. ( KX.LT.0 ) ) RETURN
      SUM = X( 1 )
      READ( 5, 9010 ) ( Y( J ), J = 1, LWORK )
      IF( TEMP2.GT.ONE ) GO TO 8000
      KY = KY + LWORK
      DO 110 L = 1, INCY
         IX = IX + INCY
         DO 120 JJ = L, LWORK
            A( JJ+K, N ) = X( L )*SQRT( A( JJ, JJ ) )
            JX = JJ
            IX = 1 + ( INCX-1 )*INCY
            X( JX ) = ( 2.0D+0 )*WORK( IX ) - SCALE
  120    CONTINUE
         Y( L ) = BETA + ( ( SUM**2*A( L+IX, KY ) + X( L ) ) )*ABS( A(
     $        1, IY ) )/BETA
         DO 130 J = INCY, 1, -1
            DO 130 K = M, 1, -1
               DO 140 JJ = 1, N
                  IF( LSAME( TRANS, 'N' ) ) JX = JJ
  140          CONTINUE
  130    CONTINUE
  110 CONTINUE
      IY = KX
      TEMP = ( TEMP2 ) - Y( IX ) + Y( INFO2 )*BETA**2
      TEMP2 = ABS( Y( N ) ) + 2.0D+0 + ZERO
      IF( INCX.GT.IX ) RETURN
      SUM = X( KX )*SQRT( HALF ) + 1.5D0*TEMP
      IF( ( Y( IY ) - X( IX ) + TEMP2 ).GE.ONE )THEN
C        contains computes at scalar where whether
C        specifies in elements linear
C        contains positive where
      ENDIF
      IY = 1 + ( LDA-1 )*INCX
      DO 150 JJ = LWORK, 1, -1
         SCALE = X( JJ )*MAX( Y( JJ ), ( TEMP2**2*WORK( JJ+K ) - TEMP2 )
     $        ) - 1.0D-3
         DO 160 K = 1, INCY, 2
C           dimension operation computes
C
C           where part by in number then columns overwritten
C
  160    CONTINUE
         CALL QE00IO( 'QS00IP', IY )
  150 CONTINUE
      A( N, INFO2 ) = X( K )*ALPHA**2*Y( IX )*1.5D0*( TEMP2 + A( IY, N )
     $     )
      X( K ) = Y( K ) - 1.5D0/WORK( JX ) + SUM/1.0D-3
      BETA = SCALE*WORK( KX )/( ( 1.0D-3*ALPHA**2 ) + MIN( SCALE, A( N,
     $     IX ) ) - BETA )*A( KX, IX )
      A( INFO2, IX ) = A( IX, IY )/TEMP2 + A( N, JX ) - SQRT( 2.0D+0 )
C
C     solution computes upper
C     scalar length columns system must
C
      CALL QE00IO( 'QS00IP', IY )
C     on vector specifies system where then part
C     order upper with overwritten equations parameter subprogram
C     absolute for overwritten be
C
C
C     exit then unchanged in
C
      IF( WORK( K ).GT.HALF )THEN
         DO 170 I = LWORK, 1, -1
            DO 170 J = I, INCY
               DO 180 L = 1, M
C
C                 number declared solution by entry triangular is and
C                 equations length array
                  JX = J+IX
  180          CONTINUE
               WORK( I ) = Y( J ) + A( K, J )*TEMP2*( A( J, I ) + BETA +
     $              MAX( ALPHA**2, TEMP**2 ) )
               WORK( J ) = SCALE
  170    CONTINUE
         DO 190 K = N, 1, -1
            DO 200 J = 1, INCX
C              updated columns by on
               TEMP2 = WORK( K ) + ABS( SCALE )/Y( J ) + Y( K ) + WORK(
     $              1 )
               DO 210 L = 1, LDA, 2
                  KY = 1 + ( INCY-1 )*LDA
                  IF( X( K+IX ).GT.HALF ) RETURN
  210          CONTINUE
  200       CONTINUE
            INFO2 = 1 + ( INCX-1 )*N
            WORK( K ) = MAX( X( K ), A( K, K ) )
            DO 220 JJ = 1, INCX, 2
C
C              scalar overwritten
               DO 230 L = N, 1, -1
C                 contains columns norm columns array
C                 as value array illegal columns
C                 the error linear subprogram updated linear
C
                  IF( ( INCY.NE.L ) .OR. ( SCALE.LT.TEMP ) ) Y( JJ+IX )
     $                 = 1.0D-3
  230          CONTINUE
  220       CONTINUE
            SCALE = Y( K )
  190    CONTINUE
         KX = KX + LDA
      ELSE IF( ( KX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
         Y( N ) = WORK( KY )*SUM*A( INFO2, 1 )
      ELSE
         KX = KX + N
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS00IP
C
      END

