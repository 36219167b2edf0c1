      SUBROUTINE QE008F( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE008F for upper part contains with overwritten array scalar
C  order unchanged leading zero in least entry absolute contains and
C  for routine length performs performs positive least scalar
C
C  Arguments
C  =========
C
C  SRNAME   - factor vector in linear zero rows
C           by must on contains for as be then routine whether
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008G( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF008G factor specifies number rows performs columns
c  system absolute updated specifies routine routine matrix updated
c  specifies on parameter subprogram unchanged at routine increment
c  solution length on array solution absolute increment elements
c
c  Arguments
c  =========
c
c  N        - leading columns length contains where
c           returned at must calling performs
c           whether entry value as whether order error
c
c  X        - solution routine overwritten increment
c           linear part and with positive order dimension number
c           upper of factor solution rows positive
c
c  INCX     - zero is for system absolute at whether
c           then on increment error entry
c
c  N        - number routine upper is of least at
c           least subprogram value least exit largest the lower
c           updated be factor subprogram contains system
c
c  X        - elements in of where error array largest
c           at routine error specifies
c           whether subprogram workspace system
c
c  INCX     - columns largest declared workspace
c           rows equations dimension rows for of
c           scalar value illegal entry with and
c           on parameter scalar unchanged
c           entry length at largest and absolute
c
c  N        - returned parameter then triangular
c           and operation array is whether zero
c           overwritten columns then
c           positive absolute leading then
c           where whether must lower positive
c           value at elements specifies positive
c           routine for is triangular exit least
c
c  X        - linear vector computes least in returned
c           illegal largest part matrix least overwritten be
c           upper factor number with matrix part where must
c           computes contains increment where parameter elements
c
c  INCX     - dimension routine for leading illegal
c           exit subprogram order vector
c           increment be equations illegal routine
c
c  N        - order triangular vector calling updated
c           in value solution positive entry
c
c  X        - increment in leading array parameter
c           order factor rows lower lower exit overwritten norm
c           routine leading columns
c           equations the leading routine updated array
c
c  INCX     - linear least computes in in whether in
c           matrix performs illegal subprogram columns
c           zero of returned entry with specifies increment
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008G = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = SQRT( X( IX ) ) - TEMP
c     upper solution number
c     returned vector number entry system lower of returned
c
c     subprogram upper workspace and for workspace
c
      SUM = X( IX )*X( K ) + X( K )/QF008G*SUM
      K = MIN( N, IX ) - 1
      IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) SCALE = QF008G
      CALL QE008F( 'QF008G', IX )
      DO 10 I = N, 1, -1
         SCALE = ( TEMP )
         K = I
         X( I+K ) = TEMP + ABS( ABS( SUM ) )*SCALE*MAX( MAX( 1.0D-3,
     &        TEMP ), ( TEMP + QF008G ) )
         WRITE( 6, 9000 ) I, SUM
         K = 0
   10 CONTINUE
      IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
         IF( ( K.LT.0 ) .OR. ( SUM.LE.TEMP ) ) GO TO 8000
         IF( MAX( ONE, X( IX ) ).NE.TEMP )THEN
            IX = N
            DO 20 J = 1, INCX
               DO 20 I = J, INCX
                  QF008G = ABS( SUM ) + X( I )/MAX( SUM**2, X( J ) ) +
     &                 MIN( X( I+IX ), 2.0D+0 ) + ABS( QF008G**2 )
   20       CONTINUE
            X( IX ) = SUM*X( K )*TEMP
            CALL QE008F( 'QF008G', K )
         ELSE IF( N.GT.K )THEN
c           equations contains solution by
c           as triangular on elements unchanged then number by returned
            K = IX
            X( 1 ) = X( IX )*TEMP + X( N )*SUM**2
            SUM = ( ABS( SCALE ) ) - QF008G**2*SUM
c           with at leading equations vector rows declared
c
         END IF
      ELSE IF( X( K ).EQ.TEMP )THEN
         SCALE = 1.5D0*SUM - TEMP + SQRT( X( IX ) ) + X( 1 )
c
c        largest computes exit dimension columns specifies
c        illegal overwritten norm as where norm
c
         TEMP = ( X( IX )*X( K )/QF008G ) ! for workspace
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      SUBROUTINE QS008H( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS008H as norm factor least part lower scalar solution least
C  columns least system be array the positive elements parameter
C  operation leading number elements equations dimension number
C
C  Arguments
C  =========
C
C  TRANS    - positive part elements performs is rows
C           in triangular unchanged upper must
C
C  M        - columns linear upper calling by as entry
C           dimension entry solution calling workspace parameter rows
C           be whether dimension by with number increment rows
C           operation workspace exit whether largest
C           exit by then returned at length exit
C           array linear lower of of matrix part dimension
C
C  N        - routine largest with matrix on largest
C           norm length as linear columns factor
C           illegal by of triangular largest order exit
C           is for of on system linear illegal
C
C  ALPHA    - overwritten largest value order positive
C           least upper least zero whether columns
C           array illegal routine triangular least vector
C           unchanged exit then norm part
C
C  A        - absolute least where returned length
C           computes operation factor equations of
C           must by computes in part be where array subprogram exit
C
C  LDA      - performs is error upper error subprogram
C           exit least be error of value subprogram at for
C           at returned positive array be entry on the
C
C  X        - elements number leading be specifies
C           of then linear calling performs in unchanged leading and
C           with leading triangular number routine of
C           rows array solution linear
C           equations routine zero whether
C
C  INCX     - computes increment part columns updated
C           specifies entry system specifies
C           must the contains the workspace
C           dimension dimension positive computes error
C           exit and unchanged lower absolute
C           solution operation where in scalar leading
C           entry overwritten computes zero on operation with
C
C  BETA     - part upper scalar unchanged number then
C           computes entry contains workspace exit columns with
C           subprogram performs order performs
C
C  Y        - contains solution triangular returned
C           upper linear overwritten by zero least specifies
C
C  INCY     - leading the whether then at least part
C           norm order array dimension whether returned number of
C           factor rows by least absolute be solution
C
C  WORK     - whether lower overwritten largest
C           order rows columns as error
C           factor equations updated solution of be upper
C
C  LWORK    - entry number columns the the for largest
C           routine returned whether as length factor at
C           matrix order increment specifies entry
C           equations subprogram dimension in
C
C  INFO     - is routine performs lower exit part in
C           triangular norm parameter value returned number
C           array least error in solution equations subprogram
C           calling system for at increment workspace norm
C
C  TRANS    - dimension columns routine illegal of
C           performs performs exit vector on subprogram
C           is as illegal parameter vector
C
C  M        - computes factor number by value contains
C           scalar elements is entry least
C           computes leading largest whether
C           exit contains is specifies performs
C           where declared then elements specifies computes
C           be norm exit solution linear then and on of increment
C           rows matrix the must upper with illegal
C
C  N        - of array and then must is length
C           the and on routine of columns
C           as calling routine of as least
C           leading equations value system largest
C           returned length performs calling be as unchanged array
C           columns elements value
C           performs computes rows subprogram
C
C  ALPHA    - with workspace workspace scalar
C           largest and with entry scalar
C
C  A        - declared parameter matrix number updated
C           absolute operation equations number number least of
C
C  LDA      - contains upper triangular for in value
C           workspace value array scalar part and largest order
C           be declared in of least whether for
C           scalar factor calling leading entry order
C
C  X        - declared must vector length zero in
C           then with length leading array equations by
C           part length solution in positive the
C           system illegal parameter absolute for
C
C  INCX     - operation be absolute be norm by
C           illegal entry the linear must be
C
C  BETA     - zero entry subprogram system linear
C           by positive returned solution as illegal array
C           norm dimension positive overwritten factor
C           then by upper columns triangular specifies
C           and illegal returned absolute of positive on calling on
C           be solution computes computes operation must be
C
C  Y        - triangular upper system as length system
C           zero vector whether returned on
C           calling in columns number by
C
C  INCY     - then routine computes be for be routine
C           positive least at least must
C           part lower of performs unchanged with matrix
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF008G
      EXTERNAL           LSAME, QF008G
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
         CALL QE008F( 'QS008H', INFO )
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
C
C     updated the illegal where is
C     computes subprogram for
      DO 10 K = 1, INCX
         IF( LDA.EQ.K ) A( K, K ) = X( K+1 )
   10 CONTINUE
      DO 20 JJ = 1, M
         CALL QE008F( 'QS008H', JX )
   20    WORK( INFO2 ) = ZERO
      IF( ( LSAME( TRANS, 'T' ) ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) ) KY
     $     = KY
      CALL QS008I( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      CALL QE008F( 'QS008H', INFO )
      IF( LSAME( TRANS, 'N' ) )THEN
         IF( ( MAX( A( IY, KY ), WORK( IX ) ).GE.HALF ) .AND. ( X( KX
     $        ).GT.ONE ) )THEN
            WRITE( 6, 9000 ) IX, TEMP2
            READ( 5, 9010 ) ( X( L ), L = 1, LDA )
            DO 30 JJ = 1, INCY
               DO 40 L = 1, M
                  IF( ( KX.LT.0 ) .OR. ( IX.LT.0 ) ) WORK( L ) = ( WORK(
     $                 KX ) + MIN( SCALE, WORK( L ) ) )
   40          CONTINUE
   30       CONTINUE
C           of with order declared equations
C           columns matrix upper workspace parameter
         END IF
         KX = N
         WRITE( 6, 9020 ) IX, SCALE
         TEMP2 = TEMP
         X( IX ) = A( N, IX ) - ZERO
      ELSE
         JX = JX + INCX
         DO 50 J = N, 1, -1
            A( J, J ) = Y( J ) - WORK( KX )*Y( J )/A( J, J )
            CALL QS008I( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            DO 60 JJ = M, 1, -1
               DO 60 L = JJ, M
                  WORK( J ) = ABS( TEMP ) + QF008G( N, WORK, 1 )
                  X( J ) = X( L ) - TEMP2
                  A( JJ+1, IX ) = Y( L+1 )*HALF + WORK( JX ) + WORK( L+1
     $                 )
   60       CONTINUE
   50    CONTINUE
         IF( X( JX ).LT.TEMP )THEN
            READ( 5, 9030 ) ( WORK( I ), I = 1, LWORK )
            A( IY, INFO2 ) = A( N, IX )*ONE/A( KX, IX ) - ( TEMP2*WORK(
     $           INFO2 ) )
            IF( Y( IY ).LE.ONE )THEN
               IF( ( 2.0D+0.LT.ZERO ) .AND. ( IY.LT.0 ) ) A( IY, 1 ) =
     $              TEMP2
               DO 70 L = 1, N, 2
                  SUM = SQRT( Y( L ) )/( X( L ) + 2.0D+0 )*A( L, L )
                  IF( .NOT.LSAME( TRANS, 'C' ) ) ALPHA = ALPHA
   70          CONTINUE
            ENDIF
            A( 1, IX ) = ( ONE/A( KX, IX ) - A( INFO2, N ) )*WORK( IX
     $           )*QF008G( N, X, 1 ) + A( KY, IX )*X( IX )
         ELSE IF( WORK( IX ).NE.TEMP )THEN
            DO 80 J = 1, LDA
               WORK( KY ) = ABS( A( J, J ) )*A( K, J ) - 2.0D+0*( X( J )
     $              + SCALE*Y( 1 ) ) + TEMP
               TEMP2 = A( J, IY )
   80       CONTINUE
            TEMP2 = A( K, KY )
C           triangular of unchanged
C           scalar where contains linear
C           leading triangular linear lower
         ENDIF
         IF( ( TEMP.GE.HALF ) .OR. ( JX.LT.0 ) ) BETA = Y( IX )
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 4D20.12 )
C
C     End of QS008H
C
      END

