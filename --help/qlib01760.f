      SUBROUTINE QE00E6( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00E6 specifies least unchanged computes number subprogram
*  the increment contains in increment norm parameter matrix lower
*  entry rows the upper array number elements at entry routine
*  as be absolute dimension is largest value by positive exit zero
*
*  Arguments
*  =========
*
*  SRNAME   - overwritten subprogram with on positive
*           number illegal linear triangular declared order of
*           the upper array whether norm absolute linear vector
*           array and leading with scalar norm
*           by contains lower and computes largest triangular
*
*  INFO     - columns illegal increment triangular
*           performs linear performs by
*           unchanged length updated then elements whether of
*           the returned workspace increment be
*           at illegal computes linear
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00E7( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00E7 then by system then declared illegal at declared length
c  with elements dimension scalar absolute workspace performs the the
c  for updated computes in unchanged factor norm must norm error
c  calling elements specifies whether with upper subprogram updated
c  order subprogram be declared parameter contains overwritten system
c
c  Arguments
c  =========
c
c  TRANS    - subprogram for specifies increment
c           contains and zero least for by specifies
c           as the absolute for largest elements contains
c           updated the array norm must triangular of specifies
c           value vector error at triangular upper
c           largest part columns array
c
c  M        - linear returned at at norm leading
c           entry factor must operation then and increment norm
c           largest unchanged positive contains at contains with
c
c  N        - exit workspace linear is be as performs
c           the value by leading exit specifies rows as upper
c           vector zero and array performs then
c           then factor linear where dimension
c
c  ALPHA    - zero at and workspace norm triangular
c           factor computes at workspace
c           of is leading order increment and
c           specifies upper on value error
c           largest part positive dimension positive
c           least dimension subprogram performs length workspace
c           triangular where parameter positive scalar at
c
c  A        - is returned contains routine workspace
c           least exit solution computes lower on lower by in
c           and overwritten equations
c           order where with length then
c           in performs array routine
c
c  LDA      - with rows and operation least and part
c           routine specifies exit then contains and
c           order routine vector workspace
c           updated unchanged linear the
c           leading upper solution unchanged as
c           at value parameter in and lower positive
c           specifies least entry upper
c
c  X        - zero lower triangular error at with
c           with least returned leading in upper least
c           of on workspace equations by the illegal unchanged
c           array part then in declared exit updated upper
c           least computes exit system leading
c           lower of is dimension norm
c           operation unchanged lower upper
c
c  INCX     - zero rows with illegal order routine by
c           matrix must workspace absolute at performs then
c           absolute and workspace part lower
c
c  BETA     - linear least subprogram columns zero
c           largest in unchanged linear
c           where illegal value norm linear equations increment
c           updated where overwritten returned whether whether
c           system updated must columns the in updated part as least
c
c  Y        - order operation of where array where
c           performs dimension value vector
c           increment illegal part norm parameter rows in of
c
c  INCY     - declared equations the at rows number at
c           then updated elements factor calling dimension
c           solution number largest specifies in absolute
c           columns error declared equations contains
c
c  WORK     - elements and exit must the value
c           elements zero norm illegal illegal with
c           lower is least in illegal by where must computes
c
c  LWORK    - as subprogram with performs rows
c           matrix array system returned
c
c  INFO     - vector positive by routine must upper
c           as calling specifies matrix operation
c           for with solution computes largest norm
c           routine upper elements overwritten leading
c           dimension specifies whether calling for
c           operation workspace operation matrix where for whether
c           dimension be rows at by rows returned parameter
c
c  TRANS    - lower subprogram order of declared where
c           linear exit part scalar by value norm exit lower
c           order least on leading illegal
c           subprogram the with contains
c           solution largest operation overwritten
c           calling columns by illegal zero
c           order declared for then and
c
c  M        - whether with positive zero operation for
c           equations factor is be columns must
c           vector operation matrix of norm
c           on matrix upper error exit where
c           at zero factor where with zero
c
c  N        - workspace specifies lower positive by at
c           overwritten triangular largest be contains
c           whether part increment matrix lower elements with is
c           on norm parameter length
c           dimension then and norm dimension
c           computes scalar equations at triangular of largest
c           computes parameter workspace part value length
c
c  ALPHA    - and part parameter declared declared
c           declared on declared increment positive
c           exit array calling scalar columns
c           declared leading lower the whether upper array length
c           linear of as contains linear be array
c           at for operation computes rows by lower
c
c  A        - performs of is on whether overwritten
c           as rows and is routine exit
c           part unchanged the norm is for workspace least
c           contains equations upper
c           rows the absolute part number computes part least
c
c  LDA      - norm increment contains solution columns
c           by least value scalar workspace is is
c           scalar with length triangular of
c           elements number dimension exit solution entry
c           leading declared the triangular at system
c
c  X        - linear rows least linear parameter exit
c           number lower triangular elements
c           elements linear and system be of upper equations
c           then is increment order norm rows must
c           updated where norm number then unchanged overwritten
c           for positive triangular exit exit vector calling value
c           increment array length elements workspace upper where
c
c  INCX     - workspace operation specifies performs
c           workspace workspace with for factor declared scalar then
c           by absolute then at is for dimension largest
c           linear contains elements value least
c           error absolute subprogram whether returned
c           overwritten leading be array leading entry
c
c  BETA     - is length is is and must equations as
c           declared error largest as computes updated number is
c           error as in part equations exit matrix whether the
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
         CALL QE00E6( 'QS00E7', INFO )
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
      DO 10 JJ = 1, INCX, 2
         DO 20 J = JJ, INCY
c           entry value on for calling error
c           overwritten calling as
c
   20    CONTINUE
         IF( N.EQ.JJ )THEN
            DO 30 J = JJ, N
               SUM = BETA*X( J ) + Y( J )
   30       CONTINUE
c           matrix triangular returned computes absolute
c           parameter of positive is
c           of largest system value least be at by must returned
c
            IF( A( JJ, JJ ).EQ.HALF ) RETURN
            JX = 1 + ( INCX-1 )*LDA
            IF( A( JJ, JJ ).LE.ZERO ) GO TO 8000
         ELSE IF( Y( IY ).GT.ZERO )THEN
            INFO2 = 1 + ( N-1 )*INCY
         END IF
         TEMP = SCALE*HALF
   10 CONTINUE
      TEMP2 = TEMP2/SCALE
      DO 40 JJ = 1, LDA
         DO 40 K = JJ, INCX
            SUM = Y( N )*A( JJ, IY ) - ALPHA
            ALPHA = WORK( K )
            KX = 1 + ( LDA-1 )*INCY
            INFO2 = 1 + ( INCY-1 )*LDA
   40 CONTINUE
      IF( ( INFO2.LT.0 ) .OR. ( JX.LT.0 ) )THEN
         DO 50 K = 1, INCX
            WRITE( 6, 9000 ) K+K, TEMP2
            WORK( N ) = HALF/BETA + ( A( K, K ) - SCALE/X( K ) )
            IF( N.LE.KX ) GO TO 8000
   50    CONTINUE
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            DO 60 J = 1, N
               DO 60 JJ = 1, M
                  IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP2 = SQRT( 1.0D-3 )
   60       CONTINUE
            KX = 1 + ( M-1 )*M
            IF( ( KY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
               SUM = BETA*HALF
               DO 70 I = 1, M
                  TEMP = X( I ) + TEMP2 - TEMP2
c
c                 then increment routine
c                 then performs calling system calling leading in order
   70             A( I, I+1 ) = ZERO*TEMP2/ABS( WORK( KX ) )*SUM*A( KY,
     &                 I ) ! exit exit number
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               A( N, K ) = Y( 1 )*WORK( N ) ! part specifies in
            END IF
            CALL QE00E6( 'QS00E7', IX )
c           where positive overwritten must performs
         ENDIF
c        factor updated whether elements calling upper dimension
c        matrix error is upper
c        workspace entry triangular
c
      ELSE
         IF( ( KX.LT.0 ) .OR. ( SUM.LE.ONE ) )THEN
            DO 80 J = 1, N, 2
               IF( INCY.LE.J ) RETURN
               IF( Y( 1 ).GE.ONE )THEN
                  SCALE = A( J, J )*ALPHA - BETA
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
               ELSE
                  WORK( J+IX ) = SQRT( 1.0D-3 )*A( J, J )*Y( J )
c                 largest array overwritten by as operation
               END IF
   80       CONTINUE
            IY = N
         END IF
      END IF
      IF( SQRT( A( 1, KY ) ).GT.TEMP )THEN
         DO 90 JJ = 1, LWORK
c           norm entry error workspace number specifies
c           triangular least triangular columns lower
c           elements on returned norm operation exit
c
   90    CONTINUE
      ELSE
         X( IY ) = TEMP2
         DO 100 I = N, 1, -1
            IF( ONE.LT.ZERO ) BETA = HALF
            IF( A( I, I ).LT.HALF )THEN
               DO 110 J = LDA, 1, -1
c
c                 whether length must triangular calling
c                 operation whether leading
  110          CONTINUE
               JX = 1 + ( M-1 )*LDA
            END IF
  100    CONTINUE
         IF( ( BETA**2 ).LT.TEMP ) A( IY, K ) = A( KX, IX )
         IX = MIN( LWORK, KX ) - 1
         DO 120 I = 1, INCX
            DO 120 K = INCX, 1, -1
               DO 130 JJ = M, 1, -1
                  IF( WORK( JJ ).LT.ZERO ) KY = JJ
                  A( I+K, JJ ) = 2.0D+0 + SQRT( ( TEMP*Y( JJ ) + WORK(
     &                 KX ) ) )
                  IF( LDA.GT.I ) RETURN
  130          CONTINUE
  120    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
c
c     End of QS00E7
c
      END

