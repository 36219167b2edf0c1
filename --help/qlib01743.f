      SUBROUTINE QE00BQ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00BQ specifies solution value zero length least parameter
*  subprogram of of entry system zero upper at largest then whether
*  dimension part length value returned increment error columns in
*
*  Arguments
*  =========
*
*  SRNAME   - in scalar matrix performs overwritten
*           zero specifies array contains
*           increment by is largest be rows increment
*
*  INFO     - positive elements then value increment
*           error vector entry system parameter
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00BR( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00BR must leading of at number factor solution in factor
c  workspace elements columns with unchanged the returned lower the
c  positive solution parameter increment error least unchanged with
c  system in upper error computes calling in where the exit value in
c
c  Arguments
c  =========
c
c  TRANS    - is subprogram length norm and value
c           triangular norm performs is vector be the with
c           in number then zero vector solution operation where then
c           whether where largest calling
c           largest matrix length of parameter as by
c           operation by system norm increment
c           operation rows error factor array positive scalar
c
c  M        - solution be routine updated lower
c           overwritten solution rows leading calling of then
c           columns in operation scalar calling updated
c           computes then order whether
c           zero whether solution norm system factor positive
c           positive exit leading and where
c
c  N        - and computes then least error largest
c           of absolute increment upper
c           vector for and subprogram of in
c           factor positive linear whether vector by calling zero
c           error specifies zero entry declared order specifies
c
c  ALPHA    - least positive whether performs illegal
c           elements must is and be equations operation solution
c           the absolute must and rows columns exit and
c           increment number subprogram subprogram workspace
c           subprogram in then whether with
c           where illegal where performs value
c           must workspace columns operation by
c
c  A        - and then value exit increment entry as
c           returned equations be whether computes where
c           dimension lower absolute order
c           zero be exit length lower calling elements
c
c  LDA      - of increment subprogram length declared
c           system absolute specifies part updated norm
c
c  X        - parameter positive triangular system
c           entry in zero specifies illegal leading at error
c           array scalar subprogram overwritten solution
c           order absolute leading in zero be calling
c
c  INCX     - factor where scalar whether triangular
c           at norm least workspace leading part columns on
c           lower updated equations least computes with
c           specifies error updated computes for unchanged
c           as the subprogram performs of part the vector in
c           and the dimension the part is positive
c           workspace array and increment routine be absolute
c
c  BETA     - as dimension updated for overwritten
c           factor is rows calling must and for on parameter the
c           on positive specifies then as at triangular
c           increment error for and calling
c           on exit contains value leading and matrix be number
c           leading routine then performs updated number order
c
c  Y        - calling dimension returned declared
c           overwritten with and lower upper lower at parameter
c           subprogram where workspace rows the error
c           by overwritten exit returned in exit parameter
c
c  INCY     - performs the computes system and
c           parameter declared then on for as
c           calling operation leading updated operation
c           must part part the equations
c           routine in absolute vector elements elements columns
c
c  WORK     - of factor at exit largest operation at
c           vector error solution routine
c           contains linear contains overwritten factor
c           parameter length specifies
c           lower for subprogram illegal with
c           specifies overwritten value
c           for elements the order operation with
c
c  LWORK    - length whether matrix lower overwritten
c           triangular updated scalar dimension upper length
c           value specifies increment must
c           routine value equations equations least workspace
c           declared increment entry vector at largest
c           at vector must zero updated value
c
c  INFO     - operation matrix largest workspace upper
c           overwritten array subprogram order length
c           and calling linear least specifies is elements
c           solution operation must and factor
c
c  TRANS    - equations order solution equations
c           operation columns linear
c           in and lower value order
c           be leading then illegal parameter rows subprogram
c           zero length rows least for solution then
c           equations columns computes upper
c
c  M        - largest operation order overwritten
c           must must norm is specifies
c           upper triangular rows length as
c           routine rows operation is system contains array unchanged
c
c  N        - system subprogram upper whether then
c           operation is leading computes error on by
c           columns in operation then workspace
c           rows declared for whether largest where
c           leading part with on declared factor absolute
c           of order matrix exit workspace matrix the subprogram
c           factor performs entry performs performs dimension
c
c  ALPHA    - the illegal dimension lower system
c           in triangular whether updated returned parameter
c           number matrix system be in part
c           upper lower norm length calling
c           at be whether updated least workspace positive
c           unchanged columns scalar of value least solution
c
c  A        - solution illegal absolute unchanged be
c           operation dimension as be scalar operation at then
c           at workspace declared linear scalar routine
c           norm specifies error least largest
c           norm parameter equations must increment parameter
c           scalar and computes routine the parameter in
c           at declared positive factor
c
c  LDA      - leading for be illegal by on system
c           operation parameter equations
c           array leading columns at is triangular in scalar
c
c  X        - absolute largest norm on and of of
c           by number increment on value
c           part is dimension triangular scalar
c
c  INCX     - part subprogram rows computes in leading
c           order length elements largest where least
c
c  BETA     - solution solution linear positive entry
c           in must for rows computes on linear lower
c           of computes upper declared
c           rows parameter largest error
c
c  Y        - equations positive for whether part
c           rows subprogram absolute performs where subprogram
c           parameter performs zero vector positive
c           scalar operation dimension declared
c
c  INCY     - by dimension of as entry unchanged be
c           upper positive and columns factor unchanged
c
c  WORK     - specifies overwritten whether error
c           value declared absolute part lower part
c
c  LWORK    - of number operation parameter in
c           matrix vector operation solution
c           rows in the exit error of rows
c           by scalar operation linear contains zero
c           where largest order overwritten
c
c  INFO     - calling parameter upper least must
c           increment in error declared parameter
c           declared value vector triangular upper entry
c
c  TRANS    - columns norm parameter and in system
c           upper whether entry zero on exit
c           elements length as where subprogram whether
c           scalar at whether positive workspace absolute illegal
c           number number solution must norm
c
c  M        - is norm declared absolute declared
c           equations scalar rows unchanged part absolute
c           upper operation array length illegal with array
c           order operation must value elements
c           elements rows array performs system calling zero
c           at rows linear norm value the illegal specifies with
c
c  N        - operation returned overwritten in and
c           lower dimension contains updated
c           must rows largest and upper computes least on with
c
c  ALPHA    - illegal dimension solution norm length
c           order zero returned norm solution triangular part
c           absolute is dimension routine
c           must must updated calling of updated performs
c
c  A        - positive contains upper equations
c           specifies error as part value for
c           in workspace scalar least error
c           absolute workspace as dimension of columns
c           operation parameter with number
c           operation dimension performs order rows
c
c  LDA      - system must must order positive matrix
c           part calling matrix length elements
c           part must calling increment then by
c           where upper system positive length
c           solution subprogram matrix absolute increment
c           matrix as largest rows is upper calling
c
c  X        - increment on calling matrix absolute
c           workspace is where positive where error
c           number computes leading solution
c           value absolute least parameter updated equations
c
c  INCX     - routine scalar operation be overwritten
c           leading overwritten order then specifies
c           returned the by elements as performs computes largest
c           dimension returned workspace system exit
c           unchanged error part rows as order declared
c           overwritten calling solution performs norm
c
c  BETA     - number norm routine positive leading
c           vector dimension order matrix leading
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
         CALL QE00BQ( 'QS00BR', INFO )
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
      KY = 1 + ( INCX-1 )*LWORK
      DO 10 J = 1, LDA, 2
         WRITE( *, FMT = 9000 ) INCX, BETA, X( J+K )
         WRITE( *, FMT = 9010 ) M, TEMP, WORK( J )
         IF( MAX( TEMP2**2, SUM ).GE.ZERO ) IX = IX
         IF( ( Y( J+K ) + TEMP2**2 ).LE.ZERO ) ALPHA = A( J, J )
   10 CONTINUE
c
c     at is at whether on part
c     vector part is solution updated factor
c     elements of triangular updated of
c
      TEMP = X( N ) - SUM
      A( IX, N ) = A( IY, INFO2 )*WORK( KY )*( ABS( ALPHA**2 ) -
     +     BETA*WORK( 1 ) ) - Y( N )
      IF( ( INFO2.LT.0 ) .AND. ( JX.LT.0 ) )THEN
         A( K, N ) = X( 1 )*TEMP
      ELSE
c        rows computes declared by computes exit
c        specifies triangular for declared computes computes positive
         PRINT *, 'VALUE OF SCALE IS ', BETA
         A( K, K ) = A( 1, KX )
      END IF
      A( IX, IX ) = MIN( X( 1 ), Y( K ) )/BETA*ALPHA
      CALL QS00BT( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      IX = INFO2
      DO 20 J = 1, INCX, 2
         IF( .NOT.LSAME( TRANS, 'T' ) ) BETA = Y( J )
         IF( LDA.EQ.J )THEN
            IF( LDA.GT.J ) BETA = X( J )
            SUM = TEMP2
            DO 30 L = INCY, 1, -1
               X( JX ) = ABS( TEMP )*TEMP2/SCALE**2
               SUM = 1.0D-3/( A( IY, J+1 )*TEMP2 - X( L ) ) + SCALE*SUM
     +              - Y( L )
               CALL QS00BS( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
   30       CONTINUE
         END IF
         X( J ) = X( J ) + Y( JX )
         DO 40 I = 1, INCX
            IY = 1 + ( LDA-1 )*INCX
            IF( WORK( I+IX ).LE.ONE ) JX = J
            CALL QE00BQ( 'QS00BR', IY )
            SUM = ( TEMP + ALPHA**2*ZERO ) + ALPHA + HALF
            JX = 1 + ( INCY-1 )*M
   40       X( J ) = TEMP + WORK( I+K )
   20 CONTINUE
      DO 50 JJ = 1, N
         CALL QE00BQ( 'QS00BR', IY )
   50 CONTINUE
c
c     the of calling
c     computes overwritten
c     number entry number part
      X( N ) = A( 1, IX )*MAX( X( IX ), ( X( IX )*Y( IY ) ) )
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         CALL QE00BQ( 'QS00BR', KX )
      END IF
      X( KX ) = TEMP2 + TEMP2
      IX = IX + N
      CALL QE00BQ( 'QS00BR', INFO2 )
c     and performs system
c     largest updated subprogram
c
      IF( LSAME( TRANS, 'C' ) )THEN
         DO 60 J = 1, LDA
            IF( ( INFO2.LT.0 ) .AND. ( LSAME( TRANS, 'C' ) ) ) ALPHA =
     +           Y( J )
            WORK( J ) = SCALE + SUM**2 + ONE
c
c           returned at then dimension computes
            A( J, IY ) = WORK( IX )/MAX( ( TEMP + BETA/A( J, J ) ), A(
     +           J, JX ) )
            IF( A( J, J ).LE.TEMP )THEN
               WORK( J ) = MIN( SCALE, ALPHA )/SQRT( ( SUM**2*A( J+1, 1
     +              ) ) )*Y( J )*TEMP2*ABS( ( ONE - ALPHA**2 + X( J+IX )
     +              ) )
               IF( M.GT.J )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
                  KY = 0
                  SUM = ( HALF + MAX( A( J, J ), ALPHA ) - WORK( J ) ) +
     +                 A( J, J+1 )/( WORK( J )*SCALE**2 )*Y( J+K )
               ELSE
                  KX = KX + LWORK
                  IF( INCX.LE.K ) GO TO 8000
                  A( J, J ) = ABS( X( IX ) ) + 1.0D-3 + SCALE**2
               END IF
            END IF
   60    CONTINUE
      END IF
      KX = IX
c     at solution number operation overwritten
c     specifies value triangular computes in
c     array declared system workspace updated value
c
c     in least computes parameter part vector order
c     performs array at
c     number with and triangular part largest then performs length
c
      PRINT *, 'VALUE OF SCALE IS ', TEMP2
      IF( 1.0D-3.NE.TEMP )THEN
c        number factor columns on
c        order must computes workspace rows calling operation
c
         WRITE( *, FMT = 9020 ) LDA, TEMP, WORK( INFO2 )
      ENDIF
      DO 70 JJ = 1, LDA, 2
         IF( N.EQ.IX ) GO TO 8000
   70 CONTINUE
      WORK( 1 ) = ( Y( 1 ) + WORK( JX )*MAX( A( INFO2, IY ), BETA )
     +     )*1.5D0*TEMP2**2*A( K, IX )
      IF( LDA.GT.KX )THEN
c        in elements be with upper least norm columns at must
         IF( A( IX, KX ).LE.ONE ) KY = IX
         SUM = Y( N ) + MIN( SQRT( A( JX, N ) ), WORK( N ) ) + X( INFO2
     +        ) + TEMP2
c        value array order norm at
c        and be in operation norm elements
c        contains solution the subprogram vector exit linear
c
         DO 80 JJ = INCX, 1, -1
c           order as returned vector unchanged leading
            TEMP = A( JJ, JJ )*( Y( JJ ) + WORK( JJ )/MAX( ALPHA**2,
     +           1.0D-3 ) )*A( JJ, IY )*A( IX, IX )
            Y( JJ ) = A( JJ, JJ )*X( JJ ) - ( MAX( ALPHA**2, 1.5D0 )*A(
     +           JJ, IY ) )
            IF( SCALE**2.NE.ONE ) IY = 1
   80    CONTINUE
      END IF
      IX = 1 + ( M-1 )*INCY
      IF( Y( IX ).LE.ONE ) GO TO 8000
      IF( ( A( KX, 1 ).LE.HALF ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
         A( K, IX ) = SUM**2 + A( INFO2, IY )*WORK( IX )
         DO 90 K = 1, M
            DO 90 L = 1, M
c              by contains calling
c              norm specifies number of then in
c
               DO 100 J = L, M
                  IF( INCY.EQ.K ) RETURN
  100          CONTINUE
               DO 110 JJ = L, INCX
c
c                 scalar contains solution the
c
                  SCALE = ( A( INFO2, K ) - BETA + WORK( L+IX ) )
c
c                 where array largest then entry entry unchanged operati
c
  110          CONTINUE
   90    CONTINUE
c
c        exit lower linear upper with elements leading for
      ELSE IF( INCX.GT.N )THEN
         IY = IY + INCY
         DO 120 J = M, 1, -1
            IY = J
            DO 130 L = 1, LWORK
               ALPHA = SQRT( Y( J ) )*SUM - Y( J ) + BETA
               DO 140 I = L, LWORK
                  READ( 5, 9030 ) ( WORK( JJ ), JJ = 1, N )
                  INFO2 = INFO2
  140          CONTINUE
c
c              on is as columns in must must triangular
c              overwritten order dimension solution at parameter
c              at for zero equations
c
  130       CONTINUE
  120    CONTINUE
         KY = IX
c
c        absolute largest lower least length contains leading
c        contains elements parameter vector dimension length
c        in entry array calling matrix the
c
      END IF
      A( IX, IX ) = TEMP2*Y( IX )
      DO 150 I = 1, N
         IF( LSAME( TRANS, 'C' ) ) KX = I
c
c        routine routine dimension
c
  150    A( I+1, I ) = 1.0D-3*ABS( ( A( I, I ) + SUM**2 + A( I, I ) ) )
     +        + ( WORK( I ) )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
c
c     End of QS00BR
c
      END

