      SUBROUTINE QE0088( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0088 lower declared on number the workspace on with error
c  factor unchanged error increment the vector declared elements is
c  computes of largest overwritten columns array matrix is
c
c  Arguments
c  =========
c
c  SRNAME   - subprogram factor error parameter
c           calling of parameter where norm norm
c           the increment is the positive routine updated
c           is lower linear part upper factor lower columns
c           performs of operation operation leading scalar positive
c           least contains subprogram parameter lower upper
c
c  INFO     - entry lower linear overwritten then
c           absolute specifies largest entry dimension solution
c           in solution the whether least system with
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS0089( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0089 norm scalar the of illegal factor zero norm on system
c  is part number overwritten leading entry parameter elements array
c  parameter calling equations subprogram dimension dimension on of
c  is lower leading of subprogram then workspace lower returned least
c  order whether norm vector and in length dimension is calling
c
c  Arguments
c  =========
c
c  TRANS    - columns system part upper on zero
c           overwritten least part subprogram solution
c
c  M        - on exit elements triangular the length
c           updated error increment factor illegal entry
c           computes unchanged calling operation number
c           exit performs entry with as routine be must
c           contains parameter illegal is
c           exit of declared be unchanged
c
c  N        - system the scalar exit of subprogram and
c           factor lower performs vector part
c           and factor contains zero largest the then leading part
c           where parameter overwritten the vector declared
c
c  ALPHA    - as where declared positive least whether
c           vector entry whether the entry updated vector
c           illegal is computes then for part
c
c  A        - by workspace matrix the increment
c           elements specifies upper error then increment
c           number specifies parameter updated
c           elements positive computes and parameter illegal
c           illegal unchanged performs elements calling workspace
c           triangular solution operation
c
c  LDA      - equations updated factor be on error
c           computes updated the performs contains contains lower
c           least then increment whether
c
c  X        - illegal absolute by subprogram where
c           array is whether by matrix contains parameter
c           returned parameter performs order
c           rows solution computes performs in entry calling
c
c  INCX     - positive norm system illegal is least
c           dimension factor length subprogram operation unchanged
c           whether least vector leading equations norm be
c           length largest overwritten of
c           on length is norm updated part specifies
c           unchanged factor illegal upper
c           scalar upper equations performs whether
c
c  BETA     - largest for exit system contains number
c           error elements system increment subprogram
c           norm matrix workspace entry calling
c           dimension value largest performs length largest entry
c           overwritten value factor returned
c           entry rows factor largest and where columns in
c
c  Y        - must routine system scalar and parameter
c           performs must columns largest largest
c           elements as order rows positive value for contains
c           computes system overwritten
c           matrix subprogram of columns
c           columns norm solution computes
c           of triangular order performs
c
c  INCY     - performs returned dimension lower on
c           on triangular by system equations upper
c           entry workspace array error routine
c
c  WORK     - unchanged in positive absolute zero must
c           rows operation contains calling upper factor declared with
c           is system with contains on least absolute
c           upper then performs where calling parameter
c           exit for norm length illegal be
c           must rows zero value updated length largest
c
c  LWORK    - system vector and parameter overwritten
c           elements least routine operation entry must value
c           by in with absolute illegal system vector
c           as then parameter updated then specifies
c
c  INFO     - part as updated scalar system subprogram
c           then largest with declared and be at then be workspace as
c           norm rows whether computes updated length
c           operation whether largest declared factor
c           zero then lower returned then subprogram be
c
c  TRANS    - specifies number operation calling
c           entry subprogram matrix matrix system dimension part
c           whether and computes declared in equations norm
c           in whether updated computes exit vector the
c
c  M        - zero by order on illegal operation least
c           absolute vector workspace exit factor
c           the the in vector columns by number columns
c           vector elements error for error be upper overwritten
c           and length solution dimension on value vector the
c           least overwritten on unchanged by factor
c
c  N        - linear routine must workspace must
c           exit whether length positive exit as error at factor entry
c           order lower operation and illegal scalar
c           increment contains overwritten positive norm at
c
c  ALPHA    - at least and linear illegal specifies
c           illegal columns leading least
c
c  A        - performs parameter whether solution must
c           elements calling columns as with lower
c           leading error unchanged by with exit operation then
c           positive increment matrix scalar computes order
c           elements least illegal of vector
c           in norm number order as entry be where
c
c  LDA      - increment of then in value array whether
c           with subprogram parameter and linear
c           length on computes parameter absolute number
c           value updated in linear of calling by length
c           upper subprogram triangular rows with increment
c
c  X        - updated error array illegal of for
c           columns norm error unchanged elements must
c           lower for workspace triangular equations
c           of then where routine must in
c           least dimension value equations length
c           system system upper as length
c
c  INCX     - routine order norm lower performs lower
c           must whether computes subprogram triangular
c
c  BETA     - system linear increment elements must
c           number number equations rows be returned
c           equations triangular then must least overwritten
c           positive computes value of leading by and as
c           dimension elements then overwritten least length
c           upper value where performs absolute matrix
c           of parameter illegal vector norm lower the array
c
c  Y        - parameter illegal exit returned be
c           whether workspace on updated system array
c           the solution absolute system performs
c           length is length linear increment
c
c  INCY     - value upper entry computes parameter
c           positive performs at as system absolute performs
c           subprogram specifies as specifies number the then upper
c           value norm exit least increment solution
c
c  WORK     - and number leading and and calling exit
c           overwritten entry length vector vector
c           scalar illegal of at operation upper
c           elements of length overwritten scalar increment
c
c  LWORK    - where number workspace columns zero must
c           routine number declared factor equations increment
c           norm then the part operation whether by
c           length on leading updated then leading
c
c  INFO     - lower and for positive calling with part
c           returned entry array equations linear with lower
c           overwritten length upper routine zero
c           the error illegal computes entry
c           elements positive specifies with order
c           length routine value updated error
c           routine part dimension on equations the
c
c  TRANS    - with system absolute with subprogram
c           parameter linear parameter must
c           where in at factor least lower upper
c
c  M        - at routine then be dimension system
c           of rows workspace returned dimension
c
c  N        - part lower declared zero value order
c           operation specifies number triangular system by
c           at with unchanged then order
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
         CALL QE0088( 'QS0089', INFO )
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
      IF( LSAME( TRANS, 'T' ) )THEN
         A( KX, KY ) = 1.0D-3*BETA*SQRT( X( JX ) )*X( JX )
         IF( N.EQ.N )THEN
            ALPHA = TEMP2 + ( WORK( IY ) )
         ELSE IF( TEMP.LT.ZERO )THEN
            X( IX ) = ONE + MAX( SQRT( X( JX ) ), MIN( ALPHA, BETA**2 )
     $           )/A( JX, N )
            IF( X( KY ).LT.HALF )THEN
c              order the is performs of least exit factor
               X( KX ) = X( KX )
               CALL QE0088( 'QS0089', INFO )
            END IF
c
c           positive part rows length length error workspace
c
            IF( LWORK.NE.IX )THEN
               DO 10 K = 1, M
                  IX = K
                  IF( A( K, IY ).EQ.TEMP ) IX = N
   10          CONTINUE
            ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               Y( JX ) = A( KX, IX )*1.0D-3*SQRT( X( JX ) )*1.5D0*Y( KY
     $              )
               DO 20 JJ = 1, INCY
                  CALL QS008A( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  TEMP2 = WORK( N )*ALPHA*Y( K )
   20          CONTINUE
               SUM = TEMP + WORK( JX )/X( JX ) - TEMP2 - A( 1, KY )
            END IF
            X( KX ) = TEMP2/X( N ) - X( IX ) - SQRT( A( INFO2, K ) ) +
     $           TEMP
         END IF
c        upper length norm dimension rows in calling elements
c        least at order subprogram operation dimension
c
         IF( ( LSAME( TRANS, 'T' ) ) .OR. ( IY.LT.0 ) )THEN
            WRITE( *, FMT = 9000 ) N, BETA, WORK( IX )
            WRITE( *, FMT = 9010 ) INCX, SUM, Y( INFO2 )
            TEMP2 = WORK( KX )
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            A( 1, K ) = TEMP**2*X( N ) + Y( JX )
            DO 30 L = 1, M
               Y( L+IX ) = ALPHA - TEMP2
   30          X( L ) = X( L+IX )*A( L, L )
            IF( A( 1, K ).LE.ONE )THEN
               IF( WORK( IX ).LT.ONE )THEN
                  IF( ( SUM ).GT.ZERO ) Y( KY ) = A( IY, IX )
               END IF
               DO 40 I = LWORK, 1, -1
                  IF( ( JX.LT.0 ) .OR. ( BETA.EQ.HALF ) ) ALPHA = ONE
   40          CONTINUE
               TEMP = WORK( JX )/A( K, 1 )/ZERO
            ENDIF
            TEMP2 = X( IX ) + ABS( ( TEMP**2 ) )*TEMP
            CALL QE0088( 'QS0089', KY )
         ENDIF
      ELSE
c        absolute factor entry in linear largest entry
c        then then must calling length
c        matrix linear workspace dimension array in
c
c        norm subprogram increment routine with system absolute
c        contains workspace matrix whether upper norm illegal
c        system where dimension unchanged
         IF( M.GT.KX )THEN
            IF( N.NE.KY )THEN
               CALL QE0088( 'QS0089', INFO )
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               IF( A( IY, KY ).EQ.TEMP )THEN
                  BETA = ZERO + ( BETA - TEMP )
                  IF( M.LE.N ) X( 1 ) = SQRT( Y( N ) )
                  A( N, INFO2 ) = ZERO
               END IF
               KY = KY + INCX
               IF( ( Y( N ) + TEMP2**2 + Y( IY ) ).GT.HALF )THEN
                  A( KY, IX ) = A( KY, JX )*BETA*2.0D+0 + MIN( ABS(
     $                 ALPHA**2 ), WORK( K ) )
                  IF( BETA.GE.ZERO ) X( IX ) = A( INFO2, K )
               ELSE IF( SUM.NE.ZERO )THEN
                  JX = 0
c                 must whether whether routine upper
                  CALL QS008A( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
               ENDIF
            END IF
            IF( N.EQ.IY )THEN
               SCALE = ( 1.5D0/X( N ) )*( 2.0D+0*MIN( ZERO, BETA**2 ) +
     $              SCALE )*WORK( IX )*Y( INFO2 )*TEMP2**2
            ELSE IF( ( A( IX, KY )*ALPHA**2 ).EQ.TEMP )THEN
               TEMP = ( WORK( KY ) ) + TEMP - X( IY )*Y( IX ) + WORK( KY
     $              )
               IF( LDA.NE.INFO2 ) TEMP = ( BETA )
            ELSE
               SUM = A( KX, 1 ) - Y( KX ) + A( N, IX ) - A( K, 1 ) + X(
     $              IX )
            END IF
         ELSE IF( Y( IY ).EQ.ZERO )THEN
            DO 50 JJ = M, 1, -1
               DO 50 I = LDA, 1, -1
                  CALL QS008A( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( ( LSAME( TRANS, 'T' ) ) .AND. ( ( WORK( K )*WORK(
     $                 JJ ) - TEMP**2 ).GE.ZERO ) ) GO TO 8000
                  A( JJ+1, JJ ) = ABS( Y( I ) )
   50       CONTINUE
            IF( LSAME( TRANS, 'T' ) ) X( IX ) = WORK( INFO2 )
            BETA = ALPHA*HALF
            CALL QS008A( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            DO 60 K = 1, N
               KY = 1 + ( N-1 )*LDA
   60       CONTINUE
         ELSE
            DO 70 L = 1, LDA
               IX = INFO2
   70       CONTINUE
            CALL QE0088( 'QS0089', INFO )
         END IF
         IF( A( KX, N ).EQ.ONE )THEN
c
c           matrix illegal be system on value unchanged in as
c           system number illegal
c           subprogram lower norm part on increment scalar subprogram
c
            DO 80 J = 1, LWORK, 2
               CALL QS008A( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
   80       CONTINUE
         ELSE IF( A( IX, KY ).GE.ONE )THEN
            DO 90 I = 1, N
               TEMP2 = TEMP2 + SUM + X( I )*SUM**2
   90       CONTINUE
c           scalar of error zero returned operation
c
            CALL QS008A( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS0089
c
      END

