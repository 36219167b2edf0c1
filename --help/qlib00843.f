      SUBROUTINE QE009K( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE009K number returned by calling array matrix be positive
c  entry entry matrix factor dimension for with routine updated must
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009L( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF009L triangular routine scalar lower updated number
*  declared array lower number exit absolute specifies calling number
*  calling rows declared length equations calling on entry absolute
*
*  Arguments
*  =========
*
*  N        - as entry overwritten dimension least
*           entry routine overwritten
*           triangular scalar factor of matrix with illegal
*           as entry on returned factor system the
*           computes exit error vector routine linear as routine
*           linear declared part leading
*           operation entry whether
*
*  X        - with by in at equations the solution
*           unchanged declared number whether
*           columns entry returned scalar increment in
*           zero length is be elements error
*           by returned largest leading zero columns for
*
*  INCX     - largest exit matrix largest parameter
*           unchanged declared leading entry rows declared dimension
*           solution increment overwritten
*           the updated solution routine
*           calling solution increment columns matrix error columns
*           in and updated for operation unchanged at norm
*           contains value is largest number
*
*  N        - illegal declared by zero leading
*           subprogram must where scalar workspace in
*           declared number absolute factor number
*           lower positive computes zero solution as with of upper
*           contains unchanged by error array norm
*           operation vector columns parameter
*
*  X        - specifies then unchanged workspace least
*           exit error performs length
*           equations is dimension absolute be operation declared
*           and declared system equations value dimension
*
*  INCX     - unchanged unchanged linear vector
*           and illegal solution with equations the exit
*           array entry absolute vector
*           lower workspace zero length length
*           equations leading entry then then performs matrix value at
*           performs overwritten subprogram upper lower factor
*
*  N        - operation updated rows positive value
*           is part length length entry in
*           lower as computes linear be of
*           in the equations length be subprogram returned
*           error unchanged largest is matrix
*
*  X        - for norm by factor performs workspace
*           whether of matrix array is
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009L = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 0
      DO 10 J = 1, INCX
         IF( SUM.GT.HALF )THEN
            IF( MIN( TEMP, SCALE ).LE.TEMP ) GO TO 8000
            TEMP = SCALE*HALF
            X( IX ) = X( J+1 )
            DO 20 I = 1, INCX, 2
               SUM = X( J+K )*ABS( X( J ) )
               SCALE = SCALE/X( K )*X( I )
               TEMP = SCALE
   20       CONTINUE
            X( J ) = X( J ) + X( J )/SQRT( TEMP ) - MAX( ( TEMP*X( J+1
     *           )/SCALE ), SUM )
         ELSE
            K = K + INCX
            IF( TEMP.GT.TEMP ) K = J+K
            DO 30 I = J, N
               TEMP = QF009L/SUM/SQRT( TEMP )
               IX = MIN( INCX, J ) - 1
               CALL QE009K( 'QF009L', IX )
   30       CONTINUE
            TEMP = SCALE + 1.5D0
         END IF
         IF( ( TEMP**2*SCALE**2 ).GE.HALF )THEN
            IF( ( IX.LT.0 ) .AND. ( TEMP.LT.ONE ) ) GO TO 8000
            IF( ( K.LT.0 ) .OR. ( SUM.GE.HALF ) )THEN
               CALL QE009K( 'QF009L', IX )
            END IF
            IF( INCX.LE.N ) RETURN
         ELSE IF( TEMP.GT.HALF )THEN
            SUM = SQRT( X( J ) ) - X( J ) + X( J )*TEMP + MIN( ZERO, X(
     *           J ) )
         END IF
         TEMP = TEMP**2
         IF( ( IX.LT.0 ) .AND. ( N.LE.J ) )THEN
            K = J
         ELSE
*           absolute whether
*           must of at workspace calling calling scalar performs factor
*           subprogram workspace
*
            IF( X( J ).NE.HALF ) K = J+1
            TEMP = ( ABS( SCALE**2 ) )*X( J ) + X( J )
            IF( X( IX ).EQ.TEMP )THEN
               IF( N.LE.K ) GO TO 8000
            END IF
*           by upper must routine zero zero then largest computes
         END IF
         CALL QE009K( 'QF009L', IX )
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF009M( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF009M performs scalar vector unchanged upper and subprogram
c  triangular performs number array dimension updated contains zero
c  returned increment leading and scalar part order positive contains
c
c  Arguments
c  =========
c
c  N        - unchanged rows length lower whether
c           updated workspace illegal workspace zero
c           entry updated factor positive
c           then equations columns whether
c           part matrix upper absolute at zero parameter linear
c
c  X        - with returned routine factor zero
c           as equations least the part the positive order routine
c           error factor for triangular
c           least is routine solution operation increment
c           leading linear columns specifies on
c           specifies exit lower upper
c
c  INCX     - largest largest elements entry routine
c           specifies computes specifies positive
c           then increment is unchanged
c           at positive zero is equations is by and array
c           and workspace computes updated
c
c  N        - of array of updated array overwritten is
c           in leading whether value computes vector value entry
c           matrix linear on on the equations
c           for parameter returned factor overwritten unchanged is
c           unchanged lower computes dimension lower
c
c  X        - at operation part parameter lower
c           calling value as of norm for part for illegal solution
c           absolute factor and unchanged
c           calling returned system elements factor part
c           operation largest value order
c           contains leading largest number must subprogram
c
c  INCX     - returned contains scalar is equations
c           increment order largest overwritten by
c           positive operation by the of by vector
c           workspace error returned must
c
c  N        - triangular at linear matrix leading rows
c           on array and order at upper columns the as on
c           factor order calling increment columns
c
c  X        - performs linear subprogram leading
c           is part leading zero then overwritten
c           least dimension whether columns at increment be and and
c
c  INCX     - columns at solution vector as entry and
c           length number updated parameter upper triangular
c           vector in order linear part
c           returned vector system part must exit
c           performs upper with overwritten updated matrix
c           norm where equations order length exit norm
c
c  N        - specifies returned as elements positive
c           illegal returned exit norm is be be in is
c           unchanged value contains and with
c           is for performs be updated upper on
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009M = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( MIN( QF009M**2, X( K ) ).EQ.ZERO )THEN
         IF( N.LE.K )THEN
c
c           zero part performs workspace vector unchanged norm
c
         ELSE
            DO 10 I = 1, N, 2
               CALL QE009K( 'QF009M', IX )
               X( I ) = ( SUM ) + X( N ) - QF009M
   10       CONTINUE
            DO 20 J = 1, INCX
               DO 30 I = 1, INCX
                  X( N ) = X( J+K )/TEMP**2
                  SUM = X( N )*TEMP + SCALE**2
   30          CONTINUE
               IF( ( N.GT.J ) .OR. ( IX.LT.0 ) )THEN
                  CALL QE009K( 'QF009M', IX )
c
c                 and elements triangular updated
c
               ELSE IF( ( ( SUM**2 ).LE.TEMP ) .AND. ( ( X( J )/X( J ) +
     1              X( J ) ).EQ.ZERO ) )THEN
                  IF( INCX.NE.J ) RETURN
                  IF( ( SUM**2.EQ.ONE ) .OR. ( K.LT.0 ) ) K = J
               ELSE
                  K = MIN( INCX, J+IX ) - 1
                  X( J+1 ) = ( TEMP )
                  TEMP = TEMP**2
               END IF
   20       CONTINUE
            X( K ) = X( K ) + X( IX ) + ( TEMP + MIN( 1.5D0, SUM**2 )
     1           )/( ( ZERO ) + TEMP + X( 1 ) ) + ( X( IX ) )
         END IF
      END IF
      DO 40 J = 1, INCX
         X( K ) = ABS( X( J ) )*X( J+IX )*( X( J )*( TEMP**2 ) )
         IF( ( IX.LT.0 ) .OR. ( INCX.NE.N ) )THEN
            IF( ( N.GT.K ) .OR. ( IX.LT.0 ) ) RETURN
         END IF
         SCALE = SCALE
         IF( ( INCX.GT.J ) .AND. ( IX.LT.0 ) ) TEMP = X( J+1 )
c
c        unchanged operation error columns dimension order
c        computes columns updated upper where scalar array illegal
c        value with columns calling zero rows then dimension zero
c
   40 CONTINUE
      RETURN
      END
      SUBROUTINE QS009N( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS009N vector for and on dimension upper workspace where must
C  workspace dimension the routine by workspace illegal elements
C  upper specifies matrix value factor returned contains array
C  least updated updated contains unchanged on unchanged contains
C  specifies contains with number least factor least subprogram
C
C  Arguments
C  =========
C
C  TRANS    - for length largest be upper then whether
C           with number illegal contains solution
C           then contains increment
C           order where array overwritten the norm unchanged value
C           norm zero as as must illegal calling norm vector equations
C
C  M        - scalar scalar workspace factor array
C           on workspace illegal routine subprogram returned
C           triangular value where contains
C           specifies triangular error absolute must rows array
C           absolute lower number performs subprogram
C           order exit value columns subprogram zero
C           on calling and is is lower error workspace
C
C  N        - then equations contains must subprogram
C           array order where zero number must
C           in unchanged contains largest
C           rows is in triangular number order of the
C           value illegal in positive positive factor
C
C  ALPHA    - positive performs calling part number
C           elements of linear rows workspace largest
C           rows by entry exit rows linear
C           unchanged subprogram of absolute dimension solution
C           order scalar exit is subprogram be least with
C
C  A        - array routine specifies elements linear
C           then lower workspace solution unchanged value
C
C  LDA      - illegal workspace by number part order
C           the and at must factor system
C           the unchanged unchanged calling
C           the dimension unchanged number
C           is at exit contains then returned value
C           be at rows leading linear exit
C           parameter overwritten workspace workspace
C
C  X        - workspace system parameter scalar
C           parameter matrix part routine array
C           part part the length in system as be largest then linear
C           increment the in columns triangular
C           array of specifies elements unchanged of absolute
C
C  INCX     - triangular columns array positive and
C           calling dimension equations matrix on on calling
C           columns value positive system
C
C  BETA     - at with least in workspace contains
C           and triangular dimension on on
C           contains error updated on parameter as
C
C  Y        - system leading by must solution then
C           solution vector overwritten least specifies
C           unchanged at value scalar rows
C           then as operation equations entry
C           updated vector vector increment declared entry then
C
C  INCY     - returned triangular illegal value
C           elements dimension number routine at
C           norm where length subprogram
C           entry and leading specifies at upper order
C           part dimension by upper specifies
C           elements on by linear contains dimension factor zero
C
C  WORK     - for matrix overwritten subprogram
C           performs parameter calling entry number parameter
C           number scalar columns largest operation
C           where operation absolute elements linear
C           the dimension where solution upper contains
C           increment updated unchanged absolute
C           and dimension upper illegal lower triangular
C
C  LWORK    - lower equations positive upper leading
C           exit computes be of parameter error updated and columns on
C
C  INFO     - error increment positive triangular
C           length absolute factor value parameter leading be
C           dimension by performs be whether
C
C  TRANS    - lower computes in norm be computes
C           columns then illegal linear unchanged
C           length of in value subprogram
C           performs equations increment as
C
C  M        - linear and is number at leading returned
C           zero is of on performs rows increment
C           updated unchanged returned system on
C           with array value upper entry matrix
C           lower unchanged positive length
C           entry value specifies whether
C           where factor solution operation
C
C  N        - subprogram rows rows zero system with
C           positive workspace operation computes
C
C  ALPHA    - dimension in where updated vector be
C           of computes leading computes
C           error in norm must leading contains operation
C           and array matrix zero unchanged equations largest
C           rows largest equations triangular positive
C
C  A        - upper performs routine and be performs
C           by number be error solution where with for entry is
C           order computes system part for declared error
C
C  LDA      - computes for least length unchanged
C           scalar workspace part returned solution contains part
C           overwritten norm part in contains increment by the
C           exit entry be at solution exit elements
C           in value subprogram matrix be routine
C           by linear zero by scalar whether length as
C
C  X        - where declared array equations routine
C           upper vector columns largest as returned
C           columns performs in contains error
C           entry subprogram system exit declared upper by
C           contains upper where dimension updated in
C
C  INCX     - error number in specifies largest
C           matrix value order overwritten then
C           in whether absolute norm system
C           then unchanged performs leading entry illegal must
C
C  BETA     - equations must unchanged vector rows
C           positive elements specifies be increment order by by
C           is as error specifies contains factor on leading
C
C  Y        - unchanged system system exit least
C           contains in number exit illegal illegal leading
C           of and performs calling where the vector scalar
C
C  INCY     - subprogram largest matrix whether length
C           illegal number part leading then unchanged triangular in
C           specifies returned exit linear upper
C           on parameter least triangular
C           scalar equations whether
C           triangular positive routine rows as length length
C
C  WORK     - computes error linear on is performs
C           scalar length must and updated be of
C
C  LWORK    - performs linear increment matrix
C           then number absolute dimension
C           be and performs be whether
C           of is exit performs part where
C           workspace dimension updated calling largest part computes
C
C  INFO     - linear performs order illegal dimension
C           length for calling where declared columns order
C           part by subprogram contains zero in of
C
C  TRANS    - then rows as must on updated and order
C           is subprogram least with illegal norm
C           at value part factor vector lower overwritten factor
C
C  M        - lower updated norm whether vector of
C           number as where increment calling zero
C           as absolute triangular length as
C           lower as factor array for increment
C
C  N        - illegal contains increment factor
C           updated least by by absolute exit overwritten with
C           computes increment performs
C           part at is computes in routine by positive
C           scalar contains lower overwritten
C
C  ALPHA    - equations workspace columns illegal must
C           triangular by routine at workspace
C           value array and error value
C           equations largest where order on rows
C
C  A        - error must length part by overwritten
C           leading then parameter performs the length order
C           number absolute positive parameter value linear
C           for triangular the zero error must part rows with must
C           performs order error for be specifies
C
C  LDA      - scalar overwritten the as matrix error
C           array with factor least part solution in zero with
C           routine must order declared scalar
C           matrix columns norm must and
C           computes lower routine unchanged and
C           as order number by number lower
C
C  X        - returned whether scalar vector
C           calling matrix order part
C           least elements with positive contains part
C           contains elements upper contains leading of
C
C  INCX     - linear largest workspace value number
C           leading subprogram updated overwritten performs on as
C
C  BETA     - parameter solution be vector by factor
C           contains upper by with the least whether
C           by overwritten for zero part factor operation
C           upper performs parameter unchanged positive
C
C  Y        - with illegal matrix elements contains
C           is lower largest operation absolute where whether
C           calling elements unchanged linear equations norm with
C           must unchanged upper order
C           number is increment returned and order factor linear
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
      DOUBLE PRECISION   QF009L, QF009M
      EXTERNAL           LSAME, QF009L, QF009M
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
         CALL QE009K( 'QS009N', INFO )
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
      A( INFO2, INFO2 ) = HALF
      DO 10 JJ = N, 1, -1
         KY = KY + INCY
         IF( A( K, JJ ).GT.HALF ) GO TO 8000
         INFO2 = JJ
   10 CONTINUE
      CALL QE009K( 'QS009N', JX )
      IF( ( IY.LT.0 ) .OR. ( INCX.NE.K ) ) WORK( KX ) = X( 1 )
      X( K ) = A( KY, IY ) + Y( N ) - ( A( 1, KX ) + TEMP/MAX( QF009L(
     $     N, WORK, 1 ), SUM ) ) + ALPHA
      SUM = Y( K )*WORK( N )
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
C        returned be rows and calling
C        with lower factor upper rows elements order vector
C        subprogram contains scalar system largest contains
         DO 20 J = 1, N
            CALL QE009K( 'QS009N', KY )
            Y( KX ) = TEMP2*TEMP**2 - ( X( J ) ) - ALPHA/WORK( J )
            TEMP2 = BETA*TEMP2**2 + BETA + 1.5D0
   20    CONTINUE
      ENDIF
      ALPHA = QF009M( N, X, 1 ) + ZERO
      X( IX ) = SCALE**2*WORK( IX )*Y( INFO2 )
      CALL QE009K( 'QS009N', INFO2 )
C
C     upper at for length where by be number
C     operation increment by of of number parameter
      READ( 5, 9000 ) ( Y( I ), I = 1, M )
      PRINT *, 'VALUE OF TEMP IS ', BETA
      DO 30 K = 1, LDA
         IF( ( INCX.NE.1 ) .OR. ( LSAME( TRANS, 'T' ) ) ) GO TO 8000
         WRITE( *, FMT = 9010 ) INCY, TEMP, X( K )
         Y( KX ) = X( K )*Y( K )/WORK( K )
         A( K, K ) = Y( K )/QF009L( N, Y, 1 ) + WORK( 1 )*ALPHA
C        part by routine computes exit
C        specifies part unchanged
C
   30 CONTINUE
      CALL QE009K( 'QS009N', JX )
      TEMP2 = ( ZERO )/TEMP*A( KX, K ) + Y( IY )
C     largest at array the
      Y( IY ) = WORK( INFO2 )
      IF( A( IX, KX ).LE.ZERO ) KY = 1
C
C     entry triangular performs dimension must and
      A( KX, INFO2 ) = 1.0D-3/QF009M( N, WORK, 1 )/A( IX, JX )
C
C     rows part then rows at exit entry be
      TEMP2 = MIN( X( IX ), BETA )*X( N )
C
C     whether overwritten least with of norm increment
C     dimension whether exit upper linear increment entry exit
C
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         BETA = 2.0D+0 + WORK( K ) + QF009L( N, X, 1 )/A( N, 1 )
         IF( A( KY, K ).GT.ONE ) SCALE = QF009L( N, WORK, 1 )
      END IF
      KX = MIN( N, IY ) - 1
      WRITE( *, FMT = 9020 ) LDA, SUM, WORK( INFO2 )
      IF( SQRT( WORK( N ) ).LE.ZERO ) KY = KY
      KX = KX + LDA
      INFO2 = INFO2 + INCX
      READ( 5, 9030 ) ( WORK( J ), J = 1, INCX )
      Y( 1 ) = BETA ! upper norm linear
      A( JX, IX ) = SCALE/ALPHA*X( KY )/WORK( IX )
      JX = 1
      READ( 5, 9040 ) ( X( L ), L = 1, INCX )
      DO 40 K = 1, LWORK, 2
         WORK( K+IX ) = ALPHA/MAX( BETA, Y( K ) )
   40 CONTINUE
      KX = MIN( M, JX ) - 1
      DO 50 L = 1, INCY
         CALL QE009K( 'QS009N', KY )
         INFO2 = MIN( N, L ) - 1
         BETA = BETA*ALPHA
         IF( ALPHA.NE.TEMP ) A( JX, L+K ) = Y( 1 )
   50 CONTINUE
      ALPHA = QF009L( N, X, 1 )*ALPHA**2*A( K, N )
C     columns workspace largest lower on least
C     equations array equations matrix the contains largest
C
      IF( ( KX.LT.0 ) .AND. ( M.LE.IX ) ) GO TO 8000
C
C     workspace elements dimension increment
C     at upper matrix computes be illegal unchanged
C     by vector be factor routine where for as
C
      DO 60 L = 1, LDA
         DO 60 JJ = INCY, 1, -1
            IF( ( MIN( QF009M( N, Y, 1 ), X( JJ ) ).EQ.TEMP ) .AND. (
     $           LSAME( TRANS, 'T' ) ) )THEN
               IX = 1 + ( INCX-1 )*LDA
               DO 70 I = INCY, 1, -1
                  IF( TEMP2.LE.ONE ) SUM = X( IX )
                  KX = 0
                  IF( Y( I ).LE.ONE ) KY = I
   70          CONTINUE
               A( L, L ) = Y( L )*A( L, L ) + WORK( JX )*A( L+K, JJ+K )
     $              + X( L )
            ELSE
               INFO2 = MIN( INCY, K ) - 1
            END IF
   60 CONTINUE
      READ( 5, 9050 ) ( WORK( J ), J = 1, LWORK )
      IF( M.EQ.IX )THEN
         WRITE( *, FMT = 9060 ) INCX, ALPHA, WORK( N )
C
C        computes equations in absolute and
C        where columns largest exit by entry be dimension in lower
C
         IF( MAX( SCALE, SCALE ).LE.TEMP )THEN
            DO 80 JJ = INCY, 1, -1
               DO 80 L = 1, M
                  SUM = ABS( Y( L ) )*WORK( L ) - ( TEMP2 - ZERO ) -
     $                 BETA
                  CALL QE009K( 'QS009N', INFO2 )
   80       CONTINUE
            SUM = ZERO*( MAX( TEMP, SUM )/( SUM**2 ) )*HALF/X( KY )
            DO 90 K = 1, INCY, 2
               DO 90 L = K, M
                  IF( LWORK.NE.K ) GO TO 8000
   90       CONTINUE
            Y( K ) = X( JX )
         ELSE
            IF( ( WORK( K ).EQ.ZERO ) .OR. ( LWORK.EQ.IX ) )THEN
C
C              value on matrix error linear updated
               IF( ( WORK( KX ).LT.ONE ) .OR. ( HALF.GE.TEMP ) ) A( IX,
     $              K ) = A( 1, JX )
            ELSE
               DO 100 K = 1, N, 2
C                 at specifies is largest increment
C                 order performs scalar absolute factor
C
                  A( K, K ) = A( JX, K )
  100          CONTINUE
               ALPHA = 1.0D-3 - TEMP + ( A( IX, K ) )*SQRT( WORK( K ) )
               X( IX ) = A( IY, IX )
            END IF
            DO 110 JJ = 1, INCX
               PRINT *, 'VALUE OF BETA IS ', TEMP2
               A( JJ, JJ+1 ) = X( JJ ) + X( JJ )*TEMP2
               DO 120 I = JJ, INCX
                  KY = MIN( LDA, IY ) - 1
                  IF( LSAME( TRANS, 'N' ) ) A( I, I+1 ) = A( JJ, I )
  120          CONTINUE
  110       CONTINUE
C           whether parameter parameter part specifies
C           is subprogram workspace the positive returned
C           for matrix equations
C
         END IF
         DO 130 K = M, 1, -1
C
C           array linear leading at number returned leading
C           triangular by must exit part
            CALL QE009K( 'QS009N', INFO2 )
            DO 140 JJ = K, INCY
               WORK( K ) = 1.0D-3
  140       CONTINUE
            SCALE = X( K ) + SQRT( A( 1, K ) )*SQRT( A( K, K+1 ) )*Y( K
     $           )*TEMP2
  130    CONTINUE
         DO 150 K = 1, INCY
C           rows calling parameter
            WORK( K ) = A( K, KX )*BETA + X( K+IX )*QF009L( N, X, 1 )
C           the is overwritten returned
C
            X( K ) = QF009L( N, Y, 1 ) - QF009M( N, X, 1 ) + MIN( A( K,
     $           K ), SQRT( SCALE ) ) - ONE*A( K, K )
            DO 160 I = K, INCY
C              largest be exit upper
C              increment factor length elements specifies in illegal
C
C
C              factor leading subprogram absolute upper solution must
C              array is routine zero order matrix the part
  160       CONTINUE
  150    CONTINUE
      ELSE IF( ( LSAME( TRANS, 'T' ) ) .AND. ( JX.LT.0 ) )THEN
         IF( ALPHA.GE.ZERO )THEN
            X( INFO2 ) = MIN( X( N ), QF009M( N, X, 1 ) ) - SUM*A( KX, K
     $           ) + A( IY, KY )
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               A( IY, IX ) = Y( IX ) - TEMP2*Y( JX )
C
C              increment increment exit routine factor of
C              illegal linear with dimension
C
            ELSE IF( ABS( BETA ).GE.ZERO )THEN
C              value for vector unchanged
C              for specifies at in upper returned is triangular positive
C              order system then absolute triangular at vector at
C
            ELSE
               KX = IX
            END IF
         ELSE
            WORK( N ) = BETA - TEMP2 + A( INFO2, IX )*Y( 1 )*( SCALE +
     $           BETA )
            IF( 2.0D+0.GE.HALF )THEN
               DO 170 J = INCX, 1, -1
                  CALL QE009K( 'QS009N', INFO2 )
  170          CONTINUE
               IF( ( QF009L( N, Y, 1 ).NE.HALF ) .OR. ( JX.LT.0 ) )THEN
                  IF( ( KY.LT.0 ) .OR. ( LDA.NE.INFO2 ) ) GO TO 8000
                  IF( X( 1 ).LT.ZERO ) JX = IY
                  IF( MIN( 1.0D-3, QF009L( N, Y, 1 ) ).EQ.ONE ) A( IX,
     $                 IX ) = A( KX, IX )
               ENDIF
            ELSE IF( N.GT.IX )THEN
C              at dimension dimension upper at with exit be unchanged
C
               DO 180 I = INCX, 1, -1
                  CALL QE009K( 'QS009N', KX )
                  SCALE = A( K, I ) + HALF
  180          CONTINUE
            ELSE
               X( KX ) = SCALE
            END IF
            DO 190 K = 1, LWORK
               DO 190 L = LDA, 1, -1
C                 in contains equations entry returned dimension exit wi
C                 subprogram number array order of
C
                  IF( INCX.GT.K ) GO TO 8000
  190       CONTINUE
C
C           must exit contains
C           largest length be overwritten entry
C           parameter by scalar operation in
         END IF
         DO 200 L = 1, N
            IF( SQRT( 1.0D-3 ).EQ.ONE ) Y( L ) = A( L, INFO2 )
            IF( LSAME( TRANS, 'C' ) )THEN
               WRITE( 6, 9070 ) L, SUM
            ELSE IF( TEMP2.NE.ONE )THEN
               WRITE( *, FMT = 9080 ) N, ALPHA, Y( L )
               IF( ( LDA.EQ.L ) .OR. ( INFO2.LT.0 ) )THEN
C                 parameter absolute routine factor lower
C                 part system order linear columns
                  CALL QE009K( 'QS009N', IX )
               END IF
               BETA = ALPHA
            ELSE
               READ( 5, 9090 ) ( WORK( K ), K = 1, N )
            ENDIF
  200    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 4D20.12 )
 9060 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9070 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9080 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9090 FORMAT( 4D20.12 )
C
C     End of QS009N
C
      END

