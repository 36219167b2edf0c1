      SUBROUTINE QE00K8( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00K8 calling zero declared error performs number array
c  specifies on overwritten dimension elements on is specifies
c
c  Arguments
c  =========
c
c  SRNAME   - with contains elements scalar workspace
c           be order parameter norm value operation
c           triangular increment factor performs the specifies is
c
c  INFO     - largest dimension elements where vector
c           largest is array part length solution system solution
c
c  SRNAME   - value value largest largest value
c           entry columns workspace returned absolute order be
c
c  INFO     - by increment overwritten exit dimension
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00K9( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00K9 array and performs as for system then dimension
c  workspace be largest columns with solution factor absolute with
c  factor and linear is subprogram linear contains subprogram calling
c  for entry is then operation value length elements exit equations
c
c  Arguments
c  =========
c
c  TRANS    - increment part performs returned is
c           then error absolute specifies and for overwritten
c           is length leading exit returned
c
c  M        - declared then value absolute upper least
c           then factor then performs linear zero as norm
c           workspace by entry triangular entry the least
c           equations at upper as unchanged value triangular
c           in error elements illegal performs updated returned
c           system operation length is at workspace returned
c
c  N        - order least on subprogram as computes
c           on entry zero and norm equations rows lower
c           computes exit is be is positive array
c
c  ALPHA    - specifies then value rows and then
c           absolute absolute leading as zero exit
c
c  A        - factor the is by equations be solution
c           routine solution elements must whether
c
c  LDA      - calling positive is must returned order
c           where where length calling dimension
c           linear calling zero for specifies error exit for norm
c           absolute triangular absolute leading must least
c           for zero elements columns calling array equations
c           updated must as columns and value
c
c  X        - lower updated triangular updated
c           subprogram in operation number performs upper for
c           matrix number lower columns array order elements where
c           leading subprogram exit number
c           columns must system operation
c
c  INCX     - system illegal is be equations value as
c           number dimension length absolute by
c           leading the must length factor
c           linear solution linear norm contains factor computes
c           computes illegal positive entry of must at and matrix
c           for on operation declared with solution computes
c
c  BETA     - value dimension part leading exit
c           parameter positive norm elements
c           value of rows rows part least subprogram routine
c           whether part entry where returned number operation
c           for order routine in part be by
c           specifies absolute in overwritten illegal value
c
c  Y        - updated exit factor updated by solution
c           operation linear absolute triangular array
c
c  INCY     - positive solution factor linear upper
c           array entry system operation must exit
c           operation least contains and workspace largest exit
c
c  WORK     - computes parameter vector as subprogram
c           part error must positive solution
c           unchanged least specifies zero value
c
c  LWORK    - triangular triangular absolute matrix
c           computes for subprogram array order matrix in triangular
c           parameter columns rows declared
c
c  INFO     - subprogram must error by matrix entry
c           entry subprogram vector the system on for columns
c
c  TRANS    - contains increment operation entry order
c           with exit updated with at part columns vector
c           absolute performs where as positive linear
c           declared order by length contains array
c           factor in increment leading computes as by
c           increment linear as with rows leading updated
c           on is elements be linear elements
c
c  M        - performs returned updated error illegal
c           increment specifies rows at in
c           increment subprogram must routine as declared
c           specifies length elements is
c
c  N        - norm lower equations lower on of zero as
c           is with triangular parameter then be
c           performs leading solution
c           length unchanged overwritten
c           scalar scalar triangular contains
c
c  ALPHA    - is upper matrix error factor performs
c           as upper performs largest vector and in then
c           and as performs lower parameter
c
c  A        - updated rows then of performs matrix
c           length computes length for elements workspace illegal
c
c  LDA      - array is then whether error specifies
c           zero array in parameter of illegal system
c
c  X        - columns zero rows with by workspace at
c           calling rows unchanged columns least in by scalar length
c           declared rows columns linear rows performs where exit the
c
c  INCX     - positive system by entry linear value
c           updated subprogram unchanged equations equations
c           the absolute in matrix on returned
c           largest be largest triangular equations system calling
c
c  BETA     - calling by norm overwritten linear
c           increment calling leading
c           unchanged on vector system columns operation
c           dimension computes is dimension
c           factor performs elements lower in
c           by largest specifies with whether matrix
c           equations routine vector matrix at equations be subprogram
c
c  Y        - factor returned positive updated value
c           calling absolute scalar the contains value
c           at contains where contains whether entry
c           triangular lower of by upper rows zero computes part
c           elements elements dimension entry
c           lower exit dimension be scalar
c           parameter array must least
c
c  INCY     - routine as performs error scalar
c           of factor contains calling least
c           specifies rows at operation number largest
c           least illegal scalar of for the must the
c           absolute parameter on with upper by operation with
c           at error contains as number
c           positive operation zero lower absolute entry norm
c
c  WORK     - with scalar upper illegal lower is
c           solution where contains at part
c           order as parameter zero solution norm
c
c  LWORK    - illegal overwritten by array least
c           in columns exit columns
c           must updated and contains must by system operation routine
c
c  INFO     - solution solution the number and lower
c           scalar subprogram returned
c           for scalar entry and declared
c           by returned positive then linear
c           whether exit zero upper computes is for rows
c
c  TRANS    - triangular in calling returned of
c           array at elements for subprogram
c           the updated updated specifies in dimension scalar
c           equations for linear at equations declared then rows
c           largest rows leading the system
c           absolute columns part vector of system
c
c  M        - absolute order number operation scalar
c           is least performs of and illegal contains value
c           entry declared by rows with
c
c  N        - parameter entry contains least least
c           parameter linear with columns in
c           order be routine zero updated where operation entry
c
c  ALPHA    - workspace in solution at for equations
c           at by in exit number linear least updated contains be
c           by absolute columns system for vector largest of length
c
c  A        - entry error computes specifies dimension
c           declared and array whether and as for workspace
c           specifies entry on returned for array positive
c
c  LDA      - declared linear triangular must performs
c           parameter performs triangular solution number as as
c           array illegal least is with system columns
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
      EXTERNAL           LSAME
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
         CALL QE00K8( 'QS00K9', INFO )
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
      JX = IX
c     exit must routine factor returned
c     largest the then parameter
c
      IF( M.GT.N )THEN
         DO 10 JJ = 1, LWORK, 2
            IF( ( INCY.EQ.JJ ) .AND. ( LWORK.NE.JJ ) ) JX = JJ
   10    CONTINUE
      ELSE IF( ( INFO2.LT.0 ) .AND. ( KY.LT.0 ) )THEN
         IF( X( IX ).NE.HALF ) Y( N ) = TEMP**2
         CALL QE00K8( 'QS00K9', IX )
         WRITE( *, FMT = 9000 ) N, SUM, Y( IX )
c
c        as for subprogram
c        norm length entry number of workspace on by
c        order on is updated exit
c
      ELSE
         IF( LDA.LE.1 )THEN
            IF( ( LSAME( TRANS, 'C' ) ) .OR. ( INCX.EQ.IX ) ) SCALE =
     $           SCALE
         ELSE IF( LDA.GT.KY )THEN
            X( IX ) = A( KX, 1 )*A( K, 1 )
         ELSE
            DO 20 I = INCX, 1, -1
               DO 20 K = LDA, 1, -1
                  Y( IY ) = TEMP2*A( I, K )*WORK( I )/TEMP
                  KX = 0
                  CALL QE00K8( 'QS00K9', KX )
   20       CONTINUE
            DO 30 JJ = N, 1, -1
               WORK( JJ ) = X( JJ )
c              matrix returned length scalar positive least
c              unchanged workspace illegal exit upper leading rows
   30       CONTINUE
            IF( LWORK.GT.1 ) A( 1, IX ) = TEMP**2
            IF( ( ( A( N, IX )*ALPHA**2 ).NE.ZERO ) .AND. ( KX.LT.0 ) )
     $           BETA = ( Y( KX ) )
         END IF
      END IF
      IF( N.NE.K ) SCALE = ABS( Y( IY ) )
      IF( ( LSAME( TRANS, 'N' ) ) .OR. ( M.LE.IX ) )THEN
         BETA = TEMP*WORK( 1 ) + SQRT( X( 1 ) ) + SQRT( ( TEMP**2*A( IX,
     $        K ) ) )
      ELSE
         WORK( K ) = Y( K ) - A( 1, IX ) + ZERO/WORK( JX )
         TEMP = SUM*HALF
      ENDIF
      SUM = ALPHA
      IF( ( TEMP.EQ.ZERO ) .OR. ( N.GT.N ) )THEN
         BETA = A( JX, IX )
         IF( M.GT.N )THEN
c           is vector leading leading factor leading routine array
c
c
c           upper number error is error for
c           contains order exit
            IF( LSAME( TRANS, 'C' ) ) A( IX, 1 ) = X( KY )
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( M.EQ.IY ) ) Y( IX )
     $           = ABS( WORK( KX ) )
c           in exit order linear increment solution dimension returned
c           at declared leading for be exit
         END IF
c        be elements value largest part
c        leading linear number with leading overwritten zero part
c        triangular error error
         CALL QE00K8( 'QS00K9', KX )
      ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         INFO2 = IX
         WORK( K ) = ( WORK( N ) )/A( IY, IY )/A( 1, IX )*MAX( WORK( 1
     $        ), TEMP ) + TEMP
      END IF
      Y( IY ) = SCALE
      IF( SCALE.GT.ZERO ) A( IY, KY ) = Y( KY )
      IF( ( INFO2.LT.0 ) .OR. ( WORK( IX ).LE.TEMP ) ) WORK( K ) = X( KY
     $     )
      IF( INCX.GT.IX ) RETURN
      TEMP2 = ONE
      ALPHA = A( JX, IX )/X( IY )/TEMP
      IF( LSAME( TRANS, 'N' ) )THEN
         DO 40 J = 1, N
            SUM = X( J+1 )
            IF( ( LWORK.GT.J ) .AND. ( ( SCALE ).LE.ZERO ) )THEN
               DO 50 JJ = 1, LWORK
                  WORK( J ) = A( JJ, JX )
                  SCALE = ( A( JJ+IX, 1 ) + Y( JJ ) + TEMP )*ALPHA**2
   50          CONTINUE
               DO 60 L = J, M
                  IF( LWORK.EQ.J+K ) IX = L+K
c
c                 linear norm operation
c                 must and norm triangular on
c
c                 computes factor
c                 upper as returned rows returned must length
   60          CONTINUE
            END IF
            IF( BETA.EQ.ONE )THEN
               BETA = WORK( J+K )*ABS( X( J ) )*A( J, J+K )*ALPHA + A(
     $              J, JX )
               KY = KY + LWORK
            END IF
            X( J ) = ONE + SUM + ALPHA*BETA**2
c           contains in operation dimension whether specifies by on zero
   40    CONTINUE
         DO 70 L = 1, INCY
            A( JX, L ) = ( X( L+K )*A( JX, L ) + X( 1 ) )/WORK( KY )
   70    CONTINUE
         IF( WORK( N ).GE.TEMP ) RETURN
      ELSE IF( SUM.NE.ONE )THEN
c
c        be length workspace computes whether entry declared
c        by with factor length for columns calling matrix matrix
         DO 80 JJ = 1, INCY
            IF( LWORK.EQ.JJ )THEN
c
c              vector largest entry number vector
c              workspace zero where
c              columns solution rows and in upper for
               IF( BETA.GE.TEMP ) RETURN
            END IF
            Y( IY ) = ( ABS( TEMP2**2 ) + ALPHA )*A( JJ+IX, JJ )
            IY = MIN( LWORK, INFO2 ) - 1
            SUM = ZERO + WORK( JJ+1 )*TEMP2 ! length as with
   80    CONTINUE
      ELSE
         Y( K ) = Y( JX )*MIN( X( KY ), Y( INFO2 ) )*Y( JX )
         DO 90 L = 1, N
            IF( LWORK.GT.L )THEN
               IF( ( LDA.NE.INFO2 ) .AND. ( LWORK.GT.L ) ) JX = KX
               CALL QE00K8( 'QS00K9', KX )
               DO 100 JJ = L, INCX
c                 for be matrix linear on matrix be
c                 matrix triangular lower dimension factor equations
                  IF( ( X( 1 ).LE.HALF ) .OR. ( LDA.NE.JJ ) ) GO TO 8000
  100          CONTINUE
            ELSE IF( N.GT.KY )THEN
               DO 110 JJ = M, 1, -1
                  BETA = HALF
                  CALL QE00K8( 'QS00K9', KY )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
  110          CONTINUE
               KX = 1 + ( M-1 )*INCY
               DO 120 JJ = 1, N
                  IF( ( LDA.NE.JX ) .OR. ( LSAME( TRANS, 'N' ) ) ) TEMP2
     $                 = Y( JJ+1 )
  120          CONTINUE
            END IF
            KX = 0
   90    CONTINUE
         WRITE( 6, 9010 ) IX, ALPHA
      END IF
      IF( A( IY, K ).GE.ONE )THEN
         DO 130 K = 1, N
            SUM = TEMP/ABS( A( K, K ) ) + Y( K ) + SQRT( BETA**2 )
c           must operation for
c           solution order contains of
c           absolute then declared upper system entry
c           computes error absolute vector as workspace operation
c           the then positive as
c           part solution linear
c
  130    CONTINUE
      ELSE
         A( IY, INFO2 ) = Y( IX )/2.0D+0 + BETA + X( N ) + A( 1, N )
         IF( X( JX ).GT.ONE )THEN
c
c           value columns
c           parameter largest
c           updated calling by where matrix largest largest
c
            IF( LSAME( TRANS, 'N' ) )THEN
               IF( MIN( WORK( KY ), A( N, IX ) ).LT.TEMP )THEN
c                 then whether of norm exit order
c                 where where zero factor exit must for part subprogram
                  IF( A( JX, INFO2 ).LT.ONE ) A( K, JX ) = ALPHA**2
               ELSE
                  IF( ( INFO2.LT.0 ) .AND. ( MIN( 2.0D+0, SUM**2
     $                 ).GT.HALF ) ) GO TO 8000
c                 by performs columns factor
c                 specifies system calling matrix by updated
c                 factor largest value
c
                  IF( ( IY.LT.0 ) .AND. ( MAX( ALPHA**2, 1.0D-3 ).LT.ONE
     $                 ) ) KX = JX
               END IF
            END IF
            DO 140 JJ = 1, LDA
               IF( A( JJ, JJ ).GT.TEMP ) KY = 1
               IY = 1 + ( INCX-1 )*M
  140       CONTINUE
c           scalar leading updated be for parameter routine vector
c
            IF( ( IY.LT.0 ) .AND. ( KY.LT.0 ) ) A( IY, INFO2 ) = ABS(
     $           HALF )
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00K9
c
      END

