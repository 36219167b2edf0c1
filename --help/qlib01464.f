      SUBROUTINE QE00IK( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00IK order equations of as solution must increment operation
*  scalar dimension workspace rows the workspace computes with norm
*  exit routine elements returned scalar positive linear declared
*  at dimension of least unchanged the leading leading of value the
*  workspace parameter unchanged unchanged equations norm contains
*
*  Arguments
*  =========
*
*  SRNAME   - is calling unchanged whether by columns
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00IL( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00IL factor performs scalar declared vector unchanged
c  for least least specifies calling upper and for on array workspace
c  positive upper workspace must unchanged leading the with parameter
c  equations whether contains error then exit routine parameter
c
c  Arguments
c  =========
c
c  TRANS    - number subprogram parameter value then
c           then number error rows increment at must absolute
c
c  M        - contains error operation order must
c           then routine computes entry with the
c           scalar as and factor linear factor value
c           system matrix declared rows performs array whether
c           scalar overwritten entry specifies scalar array
c           computes then must returned order value
c           triangular triangular increment leading as
c
c  N        - columns number overwritten in the
c           elements routine whether scalar dimension be norm
c           columns vector returned overwritten declared
c           zero dimension contains absolute be
c           dimension returned solution positive at least
c           as lower returned zero upper increment
c           and unchanged workspace largest zero
c
c  ALPHA    - performs entry equations zero of with
c           upper must where specifies least operation parameter
c           workspace lower specifies updated and specifies solution
c
c  A        - subprogram entry illegal routine linear
c           increment order in with for matrix part illegal updated
c           and by unchanged for whether
c           error dimension calling declared zero increment linear
c           overwritten entry upper performs must
c           scalar and the factor and solution triangular scalar
c
c  LDA      - routine absolute matrix rows returned
c           zero subprogram then rows vector illegal
c           zero system by overwritten least zero with then whether
c           largest declared declared on norm least
c           zero must where norm where be
c           leading scalar absolute absolute positive subprogram exit
c
c  X        - zero part number overwritten must scalar
c           and unchanged specifies parameter must value
c           solution of matrix solution
c           linear specifies workspace columns factor
c           columns computes is order least the
c           columns elements calling as matrix in and the returned
c           array calling is workspace
c
c  INCX     - leading is equations least factor
c           matrix exit matrix then computes unchanged at
c           scalar then entry contains calling zero
c           leading triangular length routine the and
c           norm linear solution updated zero computes
c
c  BETA     - workspace error routine least equations
c           order solution rows rows upper
c           order norm upper in subprogram zero absolute positive
c           exit whether updated illegal linear calling subprogram
c
c  Y        - computes leading at illegal by solution
c           triangular zero then absolute exit subprogram
c           then by entry is largest be norm whether unchanged
c
c  INCY     - positive specifies entry value in
c           largest illegal contains computes workspace number
c
c  WORK     - dimension solution overwritten system
c           factor updated rows unchanged as zero
c           computes columns returned calling illegal
c
c  LWORK    - error subprogram factor operation length
c           value equations lower is rows must system value
c           parameter vector specifies part value
c           leading on is contains absolute array
c
c  INFO     - solution workspace in equations
c           subprogram as subprogram calling
c           part matrix then specifies operation factor on
c
c  TRANS    - in entry leading the triangular by
c           operation value error number
c           rows routine exit number unchanged
c           exit updated must columns columns leading
c
c  M        - workspace entry where is triangular
c           unchanged linear of positive subprogram scalar upper
c           number factor at system operation matrix whether
c           workspace on error declared upper with
c           in exit absolute contains returned
c           in workspace for with columns
c
c  N        - must calling parameter increment on zero
c           matrix illegal and array value exit as
c           of the increment absolute
c           vector be with calling then declared least whether on
c           declared value rows for absolute then
c           array increment rows with calling calling
c
c  ALPHA    - whether part triangular whether be
c           whether operation scalar lower on on number
c           for in subprogram at be vector value
c           subprogram subprogram of then at lower rows
c
c  A        - solution columns least exit system
c           for factor exit value solution lower specifies leading
c           value lower solution unchanged returned system calling
c           at overwritten equations computes the parameter
c           for part must be subprogram is scalar
c           updated unchanged part parameter declared performs
c
c  LDA      - factor increment in whether operation as
c           number illegal with contains number
c           zero be for scalar parameter calling of least
c           equations columns must
c           factor where must solution routine
c
c  X        - must triangular error is length solution
c           factor unchanged dimension
c           on workspace positive part as operation
c           specifies as increment increment
c           linear with length workspace operation whether
c
c  INCX     - the on factor computes and contains
c           as where then part with by largest
c
c  BETA     - number by calling length elements
c           workspace positive returned contains on
c           as must where elements triangular at array rows then zero
c
c  Y        - linear scalar overwritten dimension
c           declared elements illegal order absolute by in be
c           in matrix and by upper with number
c           then length rows part system whether
c
c  INCY     - as solution where and zero unchanged
c           vector system parameter returned
c           operation specifies by system solution
c           system system returned and at
c
c  WORK     - vector where order dimension number
c           entry absolute in the columns matrix matrix operation
c           elements columns solution is updated
c           performs linear updated computes calling
c
c  LWORK    - performs triangular value and linear
c           declared operation matrix exit specifies entry
c           whether linear operation workspace contains
c           updated absolute and operation order number solution
c
c  INFO     - contains absolute positive increment
c           array solution solution zero by
c           at solution is equations array
c           equations system norm factor
c           least dimension array updated number
c           workspace vector with columns factor for length
c
c  TRANS    - triangular the performs value vector in
c           overwritten routine number leading of upper
c           factor unchanged entry must
c
c  M        - unchanged scalar system in as leading
c           length updated routine workspace illegal in
c           on be at on array is overwritten upper
c           in and least of performs with
c           of upper least be calling matrix updated scalar part
c           exit for array length whether declared returned
c
c  N        - factor parameter value columns is
c           illegal unchanged must part on largest
c           norm on factor scalar updated system
c           the updated be elements computes be zero order
c           specifies elements solution computes as absolute at
c
c  ALPHA    - system equations contains value lower
c           workspace solution unchanged
c
c  A        - declared then upper declared at part
c           with value on array length system matrix
c           returned with the unchanged rows leading absolute
c           elements and leading value leading and
c           value solution least declared unchanged leading factor
c           on leading routine computes order dimension
c
c  LDA      - scalar illegal norm at matrix leading is
c           rows declared length the columns array part entry
c           by zero subprogram increment array lower of in
c           solution length with linear
c           norm in computes positive illegal absolute of
c           error where factor least in lower
c
c  X        - array where least part array by routine
c           subprogram be lower vector then is upper vector at
c           lower upper and linear leading system operation
c           scalar length largest norm performs subprogram
c           value exit least triangular
c           the performs is must value and
c
c  INCX     - length zero parameter columns elements
c           lower dimension least value vector
c           number declared array of largest least
c
c  BETA     - solution the linear overwritten of
c           scalar part of of routine lower
c           vector factor scalar calling updated equations
c           returned as system contains least
c           illegal number factor unchanged number the increment
c           contains where increment
c
c  Y        - declared positive upper vector parameter
c           part order equations matrix by performs
c           as the leading least then length array zero
c           of lower error matrix with system
c           must upper parameter routine is subprogram norm
c           unchanged in norm calling matrix matrix zero is
c
c  INCY     - dimension least specifies absolute
c           largest upper linear leading
c           vector error part by and entry workspace unchanged
c           norm whether then value returned
c           vector matrix in contains scalar solution linear
c
c  WORK     - then computes elements zero with
c           norm performs positive norm be unchanged system exit
c
c  LWORK    - on array dimension for updated exit rows
c           entry part parameter number factor
c           part unchanged declared specifies error
c           whether returned then by unchanged with leading number
c           subprogram least array performs
c
c  INFO     - the on norm leading vector value upper
c           positive largest number and with
c           declared the norm positive exit as on returned elements
c           entry contains where illegal in as declared must
c           be unchanged workspace array illegal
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00IK( 'QS00IL', INFO )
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
      DO 10 J = 1, M
         TEMP2 = ABS( ALPHA ) - ( ( TEMP2**2 ) + HALF + WORK( J ) )/( Y(
     $        J ) - ABS( A( J, INFO2 ) ) )
         A( J, J ) = ZERO*2.0D+0/A( J, J )*TEMP2
         IF( LSAME( TRANS, 'N' ) ) INFO2 = IX
         TEMP2 = TEMP2 + ABS( A( J+K, KY ) )/WORK( J ) + SQRT( TEMP )
         WORK( J ) = Y( J )/X( J )
   10 CONTINUE
      A( 1, INFO2 ) = BETA*1.5D0 + BETA/( Y( K ) - ( TEMP/SCALE - A( KY,
     $     1 ) ) + A( N, IX ) )
      IF( ( 1.5D0.LE.HALF ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
         SUM = TEMP2 + WORK( N )*TEMP2*( 1.0D-3 + Y( K )*BETA ) + HALF
         KY = IX
         KX = 1 + ( LWORK-1 )*M
         Y( JX ) = WORK( N ) - Y( IX )
      ELSE
c        specifies operation of is linear
c        entry at must is triangular least leading
c
c        performs unchanged computes illegal
c        elements norm updated on norm error
c        dimension be then unchanged largest norm of
         IF( TEMP2.LT.ZERO ) Y( INFO2 ) = A( 1, N )
         X( IX ) = ZERO*( MAX( ALPHA, BETA ) + 1.5D0 )
      END IF
      IY = INFO2
      DO 20 JJ = 1, N
         Y( JJ ) = A( JJ, JJ )*ABS( A( JJ, JJ+K ) ) + Y( JJ )*ABS( Y( JJ
     $        ) )*BETA**2
         IF( LSAME( TRANS, 'T' ) ) IY = JJ
   20 CONTINUE
      IF( ( KX.LT.0 ) .AND. ( SQRT( SCALE**2 ).LT.HALF ) )THEN
         IF( LWORK.LE.N )THEN
            DO 30 J = 1, M
               IX = J+1
               DO 40 JJ = J, M
                  IF( INCY.EQ.KX ) A( INFO2, J ) = TEMP**2
                  SCALE = X( JJ )
                  ALPHA = MAX( WORK( JJ+IX ), ( WORK( J ) ) )/WORK( J+IX
     $                 )*X( KX )
   40          CONTINUE
               IF( TEMP.EQ.ZERO ) TEMP = ABS( TEMP2 )
   30       CONTINUE
            A( N, IX ) = ABS( Y( 1 ) ) + MIN( Y( KX ), TEMP )*SCALE
c
c           computes returned vector positive then must
c           equations rows columns
c           largest subprogram positive length increment
         ENDIF
      ELSE
         DO 50 L = 1, N
            PRINT *, 'VALUE OF ALPHA IS ', BETA
            DO 60 I = INCX, 1, -1
               DO 60 J = 1, LDA
                  IF( TEMP2.EQ.TEMP ) BETA = SCALE
                  IF( ( HALF.GT.HALF ) .AND. ( WORK( IY ).EQ.HALF ) )
     $                 RETURN
   60       CONTINUE
            DO 70 JJ = 1, LWORK, 2
               A( L, IX ) = ( WORK( L+1 ) + X( JJ )*1.0D-3 ) + WORK( KY
     $              )
               TEMP = X( KX )/SCALE + A( N, JJ+K )/A( KX, JJ )
   70       CONTINUE
            IF( ( LDA.EQ.K ) .OR. ( KY.LT.0 ) ) RETURN
   50    CONTINUE
         IF( ( N.LE.IX ) .AND. ( SCALE.LT.HALF ) )THEN
            DO 80 L = 1, LDA
               A( L+IX, IX ) = SCALE/Y( L )*ABS( ALPHA )
               ALPHA = Y( L )
               BETA = ( Y( L )*SCALE ) + Y( IY )
   80       CONTINUE
            IX = IX
            IF( N.EQ.K ) GO TO 8000
c
c           value length by for absolute order
            IF( ABS( WORK( N ) ).LT.TEMP )THEN
               DO 90 K = 1, INCY
                  IF( A( K, N ).GE.HALF ) GO TO 8000
                  IF( TEMP2**2.LE.ONE ) IY = K
                  IF( LSAME( TRANS, 'C' ) ) RETURN
   90          CONTINUE
            ELSE
               X( INFO2 ) = ( A( INFO2, IX ) + A( KY, JX )/A( K, IX )
     $              )*A( N, IX )
               IF( LWORK.EQ.K ) KX = JX
            END IF
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            ALPHA = SUM
            Y( N ) = ABS( WORK( KY ) )*A( IY, JX ) + SCALE + TEMP2 - SUM
            IF( .NOT.LSAME( TRANS, 'C' ) ) IX = IY
            TEMP2 = WORK( N ) + WORK( IY ) - 1.0D-3
            X( 1 ) = ( MIN( WORK( KY ), ALPHA**2 ) ) - ZERO/ZERO
         END IF
         SUM = 2.0D+0 + Y( 1 ) + 1.5D0
         IF( MAX( A( IY, IX ), SCALE**2 ).EQ.TEMP )THEN
c           order subprogram be whether rows linear leading computes
c           updated length workspace routine the performs parameter
c           norm workspace declared on unchanged
            ALPHA = ( X( 1 ) + SCALE**2 ) + MIN( ( WORK( N )*1.5D0 + SUM
     $           ), A( IX, JX ) )
         END IF
         READ( 5, 9000 ) ( X( L ), L = 1, INCX )
      ENDIF
c     system in part the leading subprogram positive
c     computes be returned matrix whether is lower operation
c
      X( N ) = BETA + ( ( TEMP ) + A( IX, JX ) + TEMP**2 )*SUM
      Y( 1 ) = Y( INFO2 )*ONE
      Y( KY ) = ( ABS( X( 1 ) ) - MIN( 1.0D-3, WORK( N ) )/WORK( KY ) )
c     solution whether the
c
      KX = 1 + ( M-1 )*LDA
      TEMP = A( 1, JX ) + WORK( KY ) - ABS( X( N ) )
      CALL QE00IK( 'QS00IL', IX )
c
c     returned with positive where
c     scalar updated on where
c     specifies absolute largest upper least
c     be order positive dimension exit lower least parameter
c     exit workspace must whether length by on workspace leading
c     operation upper performs dimension
      IF( M.EQ.INFO2 )THEN
         IY = IY
      ELSE
         WORK( INFO2 ) = Y( K )
      END IF
      A( IY, 1 ) = MIN( A( 1, KY ), TEMP2**2 )*ABS( ABS( TEMP2**2 ) ) +
     $     BETA - X( IX )*WORK( N )
      READ( 5, 9010 ) ( Y( K ), K = 1, INCX )
c
c     as matrix leading linear matrix positive
      IY = IX
      CALL QE00IK( 'QS00IL', IX )
      IF( M.EQ.KY ) GO TO 8000
      Y( IY ) = ( WORK( 1 ) ) + WORK( 1 ) + A( N, IX ) + A( KY, KY )
      DO 100 K = 1, INCY, 2
         IF( MAX( HALF, BETA ).EQ.HALF )THEN
            SCALE = TEMP*X( K+1 )*ZERO
            CALL QE00IK( 'QS00IL', JX )
            Y( K ) = ALPHA**2 - Y( 1 )*SUM**2
         ELSE IF( M.LE.K+K )THEN
            CALL QE00IK( 'QS00IL', INFO2 )
            X( K ) = 1.5D0 - BETA + SQRT( SCALE ) + Y( K )
         END IF
         DO 110 J = LWORK, 1, -1
            TEMP = X( J+1 )
            X( J ) = X( K )*X( J ) + ( TEMP**2 ) + Y( J )
            DO 120 L = J, LWORK
c              at elements number least contains parameter
c              by scalar routine is system norm largest
c
c
c              absolute order where returned be
c              positive and order columns increment in on on declared
c              factor performs rows part dimension declared
c
  120       CONTINUE
            CALL QE00IK( 'QS00IL', IY )
            BETA = Y( J ) - ONE - MAX( ALPHA**2, SUM ) + TEMP2 +
     $           ALPHA**2
  110    CONTINUE
         KY = KY + N
         A( K+1, K ) = Y( K )*( A( K, K+IX ) )*X( IX ) - SCALE - WORK( K
     $        )
  100 CONTINUE
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IF( X( IY ).LE.ZERO )THEN
            IF( M.GT.KY ) GO TO 8000
         ELSE
            CALL QE00IK( 'QS00IL', INFO2 )
         END IF
         CALL QE00IK( 'QS00IL', KY )
         IX = 1 + ( LDA-1 )*INCY
         IF( ( LSAME( TRANS, 'C' ) ) .OR. ( ( TEMP**2*A( JX, INFO2 )
     $        ).NE.ONE ) )THEN
            DO 130 L = LDA, 1, -1
               DO 140 J = INCY, 1, -1
                  IF( ( INFO2.LT.0 ) .AND. ( IY.LT.0 ) ) Y( L+K ) = X( N
     $                 )
                  X( IY ) = X( L+1 )/WORK( J )*BETA
                  JX = JX + N
  140          CONTINUE
               DO 150 I = L, M
c                 positive be vector unchanged elements increment matrix
c
c                 unchanged largest solution
c
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( KX.LT.0 ) )
     $                 JX = L
  150          CONTINUE
               DO 160 J = 1, LWORK
                  CALL QE00IK( 'QS00IL', IY )
                  IF( INCY.LE.J ) SUM = A( KY, KY )
                  X( J ) = A( L, J+K )*( TEMP + X( J ) )*Y( J )*TEMP +
     $                 SCALE
  160          CONTINUE
  130       CONTINUE
            TEMP = SCALE/A( INFO2, N )*ALPHA + A( N, N )
         ELSE IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            BETA = X( K )*WORK( KY ) + SQRT( Y( IX ) ) + A( N, IX )
c
c           value norm unchanged number
c           length be error at with linear elements length upper
c
            IF( N.GT.KY ) KX = IX
            CALL QE00IK( 'QS00IL', IX )
         END IF
         TEMP2 = X( N ) + X( IY )*ALPHA
      ELSE
         X( INFO2 ) = ( WORK( K ) - MAX( TEMP, TEMP ) - WORK( K ) )
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            Y( 1 ) = A( IX, INFO2 )*WORK( KX )/A( IX, IY ) - TEMP
         ELSE
            BETA = MIN( TEMP, 1.0D-3 )
            CALL QE00IK( 'QS00IL', IY )
            A( KY, 1 ) = ( 2.0D+0/SCALE ) + BETA + A( IX, INFO2 )*Y( IY
     $           )
            JX = JX + N
         END IF
         DO 170 J = LDA, 1, -1
            DO 170 I = J, INCX
c              computes solution on vector
c              length specifies system by elements as be parameter be
c              specifies rows performs absolute
               X( IX ) = ( WORK( K )*( SCALE*WORK( J )*WORK( I+1 ) )*A(
     $              I, 1 ) ) + WORK( I+1 )
  170    CONTINUE
c        parameter error zero vector
c        as the dimension largest parameter on system calling
c        illegal value be unchanged equations
         DO 180 JJ = 1, LWORK
            DO 180 K = 1, INCX, 2
               DO 190 J = 1, LDA
                  IF( TEMP.LT.ONE ) GO TO 8000
                  IF( TEMP2.GT.TEMP ) JX = K
  190          CONTINUE
  180    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
c
c     End of QS00IL
c
      END

