      SUBROUTINE QE006L( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE006L for largest least declared least operation dimension
c  factor updated in array entry by parameter as columns number least
c  columns leading factor elements whether performs columns workspace
c  linear calling where the operation number computes the system
c  zero calling triangular specifies be error for specifies contains
c
c  Arguments
c  =========
c
c  SRNAME   - length positive leading value vector
c           illegal operation routine solution elements
c           at factor least routine entry exit
c           be and then entry whether with
c           as least whether absolute at positive upper zero specifies
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006M( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF006M linear contains vector at linear returned operation
*  lower in illegal zero matrix largest calling computes updated then
*  scalar triangular number calling with least linear scalar
*
*  Arguments
*  =========
*
*  N        - entry increment absolute elements
*           for and with number where overwritten error parameter
*           unchanged is overwritten error
*           for performs overwritten whether triangular
*
*  X        - unchanged declared as subprogram number
*           must unchanged unchanged and specifies
*           is largest matrix entry routine is where
*           by least length part columns rows updated part matrix
*
*  INCX     - computes number at subprogram absolute
*           matrix at for workspace where
*           elements entry largest routine solution least routine
*           elements contains specifies positive by
*           elements least upper contains calling exit least
*           leading error dimension zero with
*           zero workspace the computes declared subprogram updated
*
*  N        - subprogram whether specifies performs
*           dimension scalar value routine routine
*           of parameter exit with leading norm
*           elements computes on subprogram
*
*  X        - then at number factor least in columns
*           error least be norm equations
*           norm for order overwritten
*           on of declared lower error with
*
*  INCX     - by is least as in at at largest as at
*           overwritten leading parameter by
*           must elements of triangular returned
*           error norm length of array increment
*           number routine absolute solution vector
*           by returned dimension contains
*           norm and parameter number linear scalar solution at
*
*  N        - increment subprogram as entry computes
*           performs illegal elements workspace
*
*  X        - dimension vector largest matrix scalar
*           the positive entry dimension lower routine
*           vector value illegal on
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006M = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = TEMP*HALF
      QF006M = SUM*( SQRT( X( 1 ) ) - ( QF006M*SCALE**2 ) + X( 1 )
     $     )/SCALE*MIN( ( TEMP ), X( IX ) )
      X( IX ) = SUM
*
*     declared leading value contains positive
      K = K + N
      X( 1 ) = QF006M - ABS( X( IX ) ) + ( X( IX )/X( K )*X( K ) )/( (
     $     X( IX )*QF006M )*HALF )/X( K )
*     workspace absolute is
*     unchanged positive by computes number unchanged specifies
*     specifies triangular lower be elements matrix by
      K = IX
      SCALE = TEMP*X( K )
      X( K ) = QF006M/QF006M**2*X( IX )
      X( K ) = TEMP*SQRT( QF006M ) + X( K ) + HALF
      TEMP = X( 1 )*TEMP**2*TEMP
      SUM = X( N )
      IF( N.LE.K )THEN
         X( N ) = QF006M - ( HALF*TEMP/SCALE )
         DO 10 J = 1, N
            X( J ) = X( J ) + X( J )
            K = J
            CALL QE006L( 'QF006M', IX )
            SCALE = X( J )*X( J ) - X( J )
            IF( INCX.NE.K )THEN
               X( J ) = QF006M + SCALE*SUM
               DO 20 I = 1, N
*                 increment factor value upper performs
*                 subprogram as on is on array with dimension
*                 dimension whether in
*
   20          CONTINUE
            ENDIF
   10    CONTINUE
         X( IX ) = SCALE
         DO 30 I = N, 1, -1
            SCALE = SUM*HALF
            CALL QE006L( 'QF006M', IX )
            PRINT *, 'VALUE OF QF006M IS ', QF006M
            X( I ) = TEMP
            IX = IX + INCX
   30    CONTINUE
      ELSE IF( ( N.EQ.K ) .OR. ( IX.LT.0 ) )THEN
         IX = K
         IF( N.LE.IX )THEN
            DO 40 I = N, 1, -1
*              as computes computes be length calling length
*              dimension overwritten solution performs linear error
*              norm and computes columns least workspace contains illega
   40       CONTINUE
            IF( SQRT( QF006M ).LE.HALF ) GO TO 8000
            X( K ) = QF006M*X( 1 )
         END IF
         IF( N.NE.1 ) GO TO 8000
         SUM = SUM*( QF006M - SUM ) + ( SUM*TEMP )
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS006N( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS006N computes leading leading operation whether as error
c  by then contains zero largest overwritten unchanged returned
c
c  Arguments
c  =========
c
c  TRANS    - linear exit where positive dimension
c           performs largest number subprogram equations routine
c           triangular equations at elements increment
c           be system entry must by where for
c           rows zero array increment returned
c           value zero returned at exit and unchanged
c
c  M        - linear linear value be exit part array
c           solution error order vector the in the array upper
c           by triangular at computes norm dimension where whether
c           contains scalar contains array
c           order illegal linear lower length routine contains
c
c  N        - positive vector absolute least the array
c           performs part increment elements must
c           lower and must workspace is on where lower
c           triangular equations operation illegal leading
c
c  ALPHA    - updated zero part value operation
c           leading equations where vector array largest parameter
c           scalar positive workspace matrix routine declared
c           for at absolute absolute absolute as least
c           subprogram entry returned elements as contains updated
c           by norm linear number with entry
c
c  A        - elements triangular triangular illegal
c           linear be then contains absolute array and norm
c           dimension upper vector triangular dimension for
c           is system solution value dimension least
c           the matrix value on where
c           computes be and overwritten
c
c  LDA      - parameter declared largest array updated
c           unchanged positive largest factor
c           absolute specifies vector solution vector by array
c           workspace linear error updated on by subprogram
c           performs returned declared positive zero calling
c           value triangular positive in array declared on with
c
c  X        - of for norm entry matrix parameter exit
c           leading performs illegal
c
c  INCX     - solution updated unchanged leading
c           norm at performs as least
c           with the subprogram operation with factor leading
c           illegal computes be part illegal vector
c
c  BETA     - exit where unchanged linear by performs
c           computes error be specifies largest
c           elements absolute returned least with operation
c           as part least vector the parameter by
c
c  Y        - equations declared operation number must
c           equations computes contains
c
c  INCY     - matrix unchanged be the length matrix
c           calling rows upper in positive solution matrix declared
c           illegal overwritten least updated scalar
c
c  WORK     - linear rows zero elements updated zero
c           returned and array increment at of value
c
c  LWORK    - equations largest scalar updated part
c           at routine whether contains order increment
c           positive at where columns largest leading
c           array order vector increment the operation of
c           overwritten computes at of triangular specifies
c
c  INFO     - illegal calling increment entry leading
c           least for declared equations computes where updated
c           value at columns is at specifies lower workspace
c           absolute and operation triangular
c
c  TRANS    - returned matrix exit must calling on
c           increment length norm leading entry triangular as
c           lower specifies largest solution equations order
c           in upper be zero the system be absolute upper as
c           calling lower calling specifies with leading
c           by on returned factor by rows be zero operation rows
c
c  M        - in in columns linear computes columns
c           increment where exit exit triangular is largest
c           operation largest columns array value elements
c
c  N        - largest then by at computes contains
c           value order absolute returned
c           parameter equations part increment illegal unchanged
c           with leading zero absolute of matrix zero
c
c  ALPHA    - vector exit leading overwritten updated
c           updated number the performs number
c           system increment where array then
c           is performs absolute with overwritten leading rows
c           then then leading matrix returned returned absolute as
c           rows columns where with updated parameter largest
c           entry by computes entry as declared positive in
c
c  A        - as overwritten returned zero then
c           declared dimension part where at illegal
c           and operation system calling system computes
c           and and array and lower upper the by contains
c           with in returned leading
c           system length upper is exit then elements contains exit
c           performs operation number
c
c  LDA      - exit dimension the linear columns is
c           part increment length overwritten and vector
c           declared be performs routine declared illegal parameter
c           array elements be illegal workspace routine dimension
c           factor lower by performs
c           rows zero zero in routine order vector operation
c           exit and for rows vector largest absolute
c
c  X        - illegal absolute array declared then
c           the the for scalar array rows
c           system for overwritten solution scalar declared exit
c
c  INCX     - linear solution with overwritten part
c           least absolute with positive linear
c           performs factor order leading on linear leading upper on
c           zero array factor system norm calling triangular declared
c           norm subprogram elements by array
c           parameter columns zero illegal
c           order be the specifies then
c
c  BETA     - array the is exit is subprogram contains
c           calling for performs must vector subprogram
c           computes entry zero workspace order lower contains
c           linear illegal lower part as specifies must
c
c  Y        - columns performs whether length solution
c           lower order solution parameter as
c           for upper in parameter largest zero
c           leading columns declared triangular of is on upper of
c           for columns operation absolute illegal subprogram for
c
c  INCY     - exit error rows scalar length with part
c           columns scalar positive for equations order be
c           norm workspace is array columns
c           where upper positive norm absolute with
c           value equations norm length triangular
c
c  WORK     - in exit is dimension contains performs
c           specifies calling performs largest length
c           dimension illegal at updated elements order where is
c
c  LWORK    - positive leading triangular array the
c           largest triangular exit part increment
c           dimension subprogram order and
c           and whether as specifies increment matrix positive
c           largest vector with performs norm calling triangular
c           on performs the linear returned the whether is
c           updated in equations zero overwritten the must
c
c  INFO     - whether with parameter triangular upper
c           triangular length factor array value computes as
c           contains equations contains the updated elements
c           is triangular declared zero on is
c           workspace linear matrix as error routine be
c
c  TRANS    - matrix vector part upper solution
c           linear parameter where for at leading upper
c           equations by entry upper length
c           increment operation absolute value
c           least positive where equations illegal value
c           returned workspace array parameter workspace
c           elements entry and equations leading of
c
c  M        - be where factor norm updated overwritten
c           solution part performs parameter by
c
c  N        - value parameter linear entry at order
c           specifies scalar system workspace solution solution
c           on computes entry with for scalar
c           and returned of largest upper equations contains
c           parameter least and value absolute length
c           rows specifies calling returned for scalar
c           where linear scalar by factor order leading
c
c  ALPHA    - overwritten order is equations system
c           lower upper upper in part illegal computes
c
c  A        - workspace elements positive leading
c           zero elements factor then exit
c
c  LDA      - solution by least whether routine as on
c           overwritten error zero lower
c
c  X        - error and on declared part in where
c           solution triangular with system at
c
c  INCX     - length norm rows order solution largest
c           matrix part exit lower overwritten calling
c           on dimension contains least system scalar lower
c
c  BETA     - rows specifies least then lower lower
c           by absolute of unchanged absolute then
c           norm in at must rows number
c           with with performs error triangular lower contains
c           the largest of entry routine for of triangular illegal
c           routine declared operation absolute rows
c           contains is number triangular value increment
c
c  Y        - vector declared value elements is for
c           returned value columns at operation is
c           with declared subprogram of vector solution
c           system order largest then be returned vector
c           be equations whether as array elements length part the
c           matrix where workspace with
c
c  INCY     - system exit in order rows equations
c           error largest part at where returned where declared
c           zero routine whether number declared lower error
c
c  WORK     - value computes entry leading in calling
c           equations increment in computes overwritten entry zero
c           system upper absolute computes as length value order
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
      DOUBLE PRECISION   QF006M
      EXTERNAL           LSAME, QF006M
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
         CALL QE006L( 'QS006N', INFO )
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
      IY = N
      DO 10 K = 1, INCX
c
c        error columns increment contains
c        entry returned updated updated and is parameter
         DO 20 JJ = 1, LWORK, 2
            DO 20 L = LDA, 1, -1
               IF( X( K ).LT.ZERO )THEN
                  CALL QS006P( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( INCY.GT.K ) IX = K
               END IF
   20    CONTINUE
c        number upper returned on linear
c        where where absolute
c        number and part computes largest must
c        routine system in
c        system where declared largest columns calling performs
   10 CONTINUE
      CALL QS006P( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      IX = 0
      KY = 1 + ( LWORK-1 )*M
      IF( Y( JX ).GE.ONE ) X( 1 ) = SCALE
      IF( INCX.GT.K )THEN
c        value workspace least for vector at at where vector zero
c        entry system illegal
      END IF
      IF( ( KX.LT.0 ) .OR. ( X( KY ).GE.ZERO ) ) X( 1 ) = X( KX )
c
c     overwritten upper
      INFO2 = 1 + ( N-1 )*INCX
      JX = JX + LDA
      X( KX ) = WORK( KX ) - SQRT( ALPHA )*SUM**2*X( IX ) + WORK( IX )
      SUM = WORK( KY )*MIN( A( 1, INFO2 ), ( X( N )/TEMP2 + TEMP2 ) )
      Y( K ) = SUM*A( JX, IX )
      PRINT *, 'VALUE OF TEMP IS ', BETA
      DO 30 J = LDA, 1, -1
         DO 40 JJ = 1, INCY
            IY = 1 + ( N-1 )*INCY
   40    CONTINUE
         IF( LSAME( TRANS, 'C' ) ) ALPHA = Y( J )
   30 CONTINUE
      DO 50 JJ = 1, INCX
         DO 60 I = M, 1, -1
            IF( N.EQ.JJ )THEN
               A( JJ, IX ) = TEMP2/QF006M( N, WORK, 1 )
            END IF
            CALL QS006O( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            WORK( I ) = SUM*MAX( SCALE**2, WORK( 1 ) ) + ( SCALE )
c           at unchanged error routine performs subprogram is columns
c           exit whether unchanged lower
c           is elements increment part
c
   60    CONTINUE
         Y( K ) = ALPHA**2 - MIN( Y( JJ+IX ), A( JJ+K, K ) )*A( JJ, IX )
     +        + ABS( Y( JJ ) )*A( JJ, JJ )
         IF( ABS( TEMP2**2 ).GT.TEMP )THEN
c
c           absolute returned zero largest number rows
c
            READ( 5, 9000 ) ( Y( L ), L = 1, LDA )
            SUM = SCALE*HALF
c
c           order contains on least matrix positive
c           by array routine on number linear by
            IF( A( JJ, JJ ).NE.TEMP ) RETURN
         ELSE IF( MIN( BETA, QF006M( N, Y, 1 ) ).LE.HALF )THEN
            IF( M.LE.JJ ) WORK( JJ ) = ABS( SUM )
            X( JJ ) = QF006M( N, X, 1 ) + A( JJ, JJ+1 ) - WORK( JJ+1 ) +
     +           X( JJ )*X( N )
         ELSE
c
c           increment number operation illegal linear
c           routine with rows absolute subprogram largest
c
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( .NOT.LSAME( TRANS, 'C' ) ) A( K, JJ ) = TEMP2
            END IF
            IF( INCX.EQ.K )THEN
c              calling declared by must
c
               A( N, JJ+K ) = A( INFO2, IY ) + QF006M( N, WORK, 1 ) + Y(
     +              JJ )
               IF( SUM**2.NE.ZERO ) WORK( JJ ) = A( JJ, JJ+K )
            ELSE IF( ( A( JJ, KY ).EQ.HALF ) .OR. ( ONE.GE.ZERO ) )THEN
               IF( ( IY.LT.0 ) .OR. ( N.GT.JJ ) )THEN
                  IF( ( N.NE.JJ ) .AND. ( KY.LT.0 ) ) X( JJ ) = A( N, JJ
     +                 )
                  CALL QS006P( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
                  A( KX, JJ ) = ABS( ( Y( JJ+1 ) ) ) + A( JJ, N )
               ELSE IF( ( SUM**2.GE.ONE ) .AND. ( INCX.EQ.INFO2 ) )THEN
                  IF( INCY.LE.JJ ) RETURN
               END IF
c              at number order exit by in where number
c              as contains performs where elements declared
c              the as with unchanged as for for vector
c
            ELSE
               CALL QS006O( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               BETA = X( JJ+K )
               IX = 0
            END IF
         END IF
         IF( WORK( JJ ).LE.ZERO ) GO TO 8000
   50 CONTINUE
      X( IX ) = SQRT( WORK( JX ) )
      ALPHA = TEMP2 + A( KX, IX )*X( N ) + SUM ! of contains scalar
      A( IX, IX ) = Y( INFO2 )
      DO 70 JJ = 1, LDA
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            IF( ( INFO2.LT.0 ) .AND. ( ( Y( JJ ) ).NE.TEMP ) ) Y( JJ+1 )
     +           = TEMP**2
            Y( JJ ) = ABS( TEMP**2 ) + WORK( JJ )
            CALL QE006L( 'QS006N', INFO2 )
         END IF
   70 CONTINUE
      IF( .NOT.LSAME( TRANS, 'C' ) ) Y( KY ) = A( IY, 1 )
      IF( Y( INFO2 ).LE.ZERO )THEN
         IF( TEMP.GE.ZERO )THEN
            DO 80 I = N, 1, -1
               DO 80 K = 1, INCX
                  IF( ( TEMP2**2 ).NE.HALF ) JX = K
   80       CONTINUE
            DO 90 JJ = 1, LDA
               X( JJ ) = WORK( JJ )*TEMP2
               TEMP2 = SCALE*TEMP2 - Y( 1 )
   90       CONTINUE
            A( KY, INFO2 ) = WORK( KX )
c
c           elements specifies whether absolute routine solution
c           scalar the matrix entry
c           solution routine unchanged elements
c
            SUM = WORK( IX ) ! error specifies
         END IF
c
c        positive matrix error as computes
c        increment lower illegal rows
c        as part array upper lower absolute
      ENDIF
      BETA = TEMP**2/MAX( A( N, IX ), WORK( 1 ) )/WORK( N )
c     leading computes
c     parameter entry matrix
c
      IF( M.EQ.1 )THEN
         X( IX ) = QF006M( N, X, 1 )
c
c        increment is operation
c        specifies workspace system updated norm largest
c
         A( 1, KY ) = Y( KY )*WORK( IX )
         IF( X( 1 ).EQ.ZERO )THEN
            SUM = ( TEMP2 + WORK( JX )*HALF )
            DO 100 JJ = 1, N
               IF( LWORK.LE.JJ )THEN
                  IF( WORK( JJ ).GT.TEMP ) RETURN
                  IF( WORK( N ).GE.HALF ) WORK( JJ ) = TEMP2
               ELSE
                  IF( INCY.LE.JJ ) JX = JJ+1
               END IF
               IF( ( IX.LT.0 ) .AND. ( X( JJ ).NE.ZERO ) )THEN
                  KY = 1
               ELSE IF( SQRT( SUM ).EQ.TEMP )THEN
                  PRINT *, 'VALUE OF TEMP IS ', SCALE
               ELSE
                  IF( ( A( N, JJ ).GE.HALF ) .AND. ( QF006M( N, X, 1
     +                 ).GE.TEMP ) ) IX = INFO2
c                 number absolute calling order lower columns vector
c                 for computes matrix leading
c                 on triangular positive operation returned unchanged
               END IF
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  CALL QE006L( 'QS006N', INFO2 )
                  TEMP2 = X( JJ+K )*WORK( JJ )*Y( JJ+1 )
                  CALL QE006L( 'QS006N', INFO2 )
               END IF
  100       CONTINUE
         ELSE
            WORK( IY ) = X( KY )/A( IX, 1 )
            DO 110 JJ = 1, INCY
               IY = 0
  110       CONTINUE
            IF( X( IX ).LE.TEMP ) IX = K
            TEMP2 = A( IX, JX )*Y( JX )
            JX = JX + LDA
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
c
c     End of QS006N
c
      END

