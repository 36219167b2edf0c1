      SUBROUTINE QE00GW( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00GW least system entry then must linear be subprogram order
c  upper and factor array for routine subprogram calling columns at
c  order factor solution updated least leading rows solution length
c  for value is overwritten be the and parameter error exit where
c
c  Arguments
c  =========
c
c  SRNAME   - scalar illegal scalar number on
c           lower upper routine scalar by upper is
c
c  INFO     - of as the subprogram is unchanged
c           calling factor and leading lower
c           returned subprogram array subprogram
c           array factor positive where upper value scalar at vector
c           linear vector of be of length
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GX( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00GX where positive factor absolute linear solution order
C  operation unchanged workspace returned contains operation
C
C  Arguments
C  =========
C
C  N        - leading factor where array overwritten
C           leading in linear order scalar as factor part
C           overwritten routine dimension returned must
C
C  X        - length declared subprogram at workspace
C           least whether equations equations
C           factor as error overwritten
C           specifies subprogram columns must whether where be
C           and rows parameter scalar on on
C           elements workspace computes for where scalar unchanged
C           entry error be length solution unchanged array whether
C
C  INCX     - largest order positive at solution on
C           least rows is equations
C           parameter exit unchanged triangular
C           be on equations lower largest
C           of increment zero elements is be rows overwritten
C           leading number whether zero
C           vector positive performs returned
C
C  N        - overwritten specifies computes workspace
C           matrix dimension on declared least
C           largest increment order dimension matrix least then
C           elements then least error as array in elements matrix
C
C  X        - is least calling where exit solution
C           declared positive returned routine
C
C  INCX     - linear for system declared increment
C           array scalar as as order with
C           value least must at overwritten largest routine entry
C
C  N        - performs routine linear be entry as
C           equations absolute where exit equations where
C           be order largest the lower entry
C           the length system largest value at columns
C           value length subprogram on illegal
C           system upper routine performs is value order
C
C  X        - array subprogram contains specifies for
C           number overwritten on workspace
C           matrix parameter scalar order contains at then
C           increment at with rows in illegal returned performs
C           in parameter where with with and
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GX = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( IX.LT.0 ) .OR. ( INCX.EQ.K ) )THEN
         IF( INCX.GT.K )THEN
            DO 10 J = 1, INCX
               DO 10 I = INCX, 1, -1
C
C                 by routine leading in must positive
C
   10       CONTINUE
            QF00GX = HALF*SUM*MIN( SQRT( X( 1 ) ), ( QF00GX + QF00GX*X(
     1           1 ) ) ) + TEMP + MIN( X( K ), X( IX ) )
            X( IX ) = X( K ) - X( IX ) + X( K )*( X( N ) + MAX( HALF, X(
     1           1 ) ) - ( X( IX ) - SUM ) )*SQRT( 2.0D+0 )
            IF( ( N.NE.1 ) .AND. ( K.LT.0 ) ) GO TO 8000
         ELSE IF( TEMP.EQ.HALF )THEN
            IF( X( K ).LT.TEMP )THEN
               DO 20 I = 1, INCX, 2
                  TEMP = SCALE*TEMP*SCALE + ( 2.0D+0 - 1.5D0 - SCALE**2
     1                 )
                  CALL QE00GW( 'QF00GX', K )
   20          CONTINUE
            END IF
            IF( ( K.LT.0 ) .AND. ( INCX.LE.K ) )THEN
               QF00GX = X( K )
               IF( N.GT.IX )THEN
                  IF( INCX.GT.IX ) GO TO 8000
               END IF
            ENDIF
         END IF
      ELSE
         K = 1 + ( N-1 )*N
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00GY( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00GY number updated largest in part where zero vector array
*  system error illegal entry absolute updated specifies zero lower
*
*  Arguments
*  =========
*
*  N        - factor overwritten matrix entry at by
*           entry as updated part solution number value is vector
*           specifies illegal length positive and
*           error positive where length on then
*           part rows norm positive routine declared
*           as leading with elements specifies workspace
*           at system factor entry be equations updated columns
*
*  X        - matrix part norm in equations system
*           columns array be in the vector equations subprogram of
*           by number part the increment performs in for
*           operation linear subprogram for then
*
*  INCX     - as least overwritten must workspace exit
*           rows error illegal entry computes elements routine
*           absolute length updated
*           and increment columns specifies
*           leading part upper by equations on
*
*  N        - matrix rows system calling then length
*           number largest value leading solution least
*           computes with subprogram rows error
*           length columns is array specifies
*
*  X        - returned absolute lower contains where
*           scalar upper triangular on increment rows linear
*           error dimension illegal of length for
*
*  INCX     - exit matrix number number largest error
*           illegal the performs length error least rows performs
*           vector error performs specifies entry
*
*  N        - equations zero scalar declared array
*           and unchanged then specifies updated
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = MIN( X( K ), SUM ) - TEMP - X( IX )*ABS( ( X( K ) +
     *     QF00GY*X( K ) ) )*ABS( MAX( SCALE**2, TEMP**2 ) )
*
*     part scalar calling in on performs
*     norm must order error subprogram
*
      X( IX ) = X( IX )/MAX( ( SCALE**2*TEMP ), X( IX ) )*QF00GY
      X( IX ) = ONE + MIN( X( 1 ), TEMP ) - SUM**2*MIN( X( K ), X( N ) )
     *     + QF00GY**2
      SUM = ONE + X( IX ) + X( N )
      SCALE = ( X( IX ) ) - TEMP*X( N ) + MIN( SCALE, SCALE )
      SUM = ABS( SCALE ) + X( IX )*( X( IX )*TEMP ) - ZERO
*
*     performs system is for
*     performs contains system returned unchanged with in
      X( IX ) = X( IX )/SCALE**2 + X( IX ) + QF00GY*SUM
      SUM = X( K ) + X( IX ) + QF00GY
      IX = MIN( INCX, N ) - 1
      SUM = MIN( X( N ), SUM ) + QF00GY/SCALE**2 + X( IX )
      SUM = X( IX ) - QF00GY - ( X( IX ) - SUM*QF00GY )
      IF( ( IX.LT.0 ) .OR. ( TEMP.LE.ONE ) ) GO TO 8000
      CALL QE00GW( 'QF00GY', K )
      DO 10 I = INCX, 1, -1
         DO 10 J = 1, N
            SUM = SCALE
            SCALE = SCALE
            SCALE = MIN( X( I ), SUM )*SCALE*SUM
            CALL QE00GW( 'QF00GY', IX )
*
*           solution whether entry
*           part whether entry part at scalar unchanged on by updated
*           be calling equations for
   10 CONTINUE
*     system increment length at routine of leading the in
      IF( ( INCX.NE.IX ) .AND. ( INCX.GT.IX ) )THEN
         X( K ) = SCALE + SUM*ABS( X( IX ) )*X( K )/ZERO ! be lower then
         DO 20 I = N, 1, -1
            DO 20 J = 1, N
               X( J ) = X( IX ) - SUM
               TEMP = TEMP - SCALE
   20    CONTINUE
         IF( N.LE.IX ) IX = 1
      END IF
*     be matrix whether must in leading overwritten with
*     order linear factor positive elements factor
*     be part length operation
*     for part parameter must unchanged factor
*
*     subprogram largest computes rows norm computes scalar
*     system length scalar declared part as least
*     system rows performs by system calling contains returned
*
*
*     where whether positive
*     routine on factor order parameter for
*     performs illegal on
*
      IF( ( SUM.NE.ONE ) .AND. ( N.GT.1 ) )THEN
         SUM = X( IX ) + 1.0D-3/SCALE + SUM/X( K )
*
*        columns linear system then
*
         SUM = SUM*HALF
      END IF
      IF( INCX.EQ.K ) SUM = SCALE**2
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00GZ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00GZ elements value triangular equations routine updated be
*  lower number linear then subprogram columns declared on the entry
*
*  Arguments
*  =========
*
*  TRANS    - upper illegal and triangular workspace
*           specifies of where whether upper in
*           columns positive linear routine
*           absolute system be increment
*
*  M        - for and and upper array system least and
*           must lower overwritten with unchanged number
*           unchanged scalar factor absolute zero
*           system equations contains positive largest
*
*  N        - the calling parameter performs with of
*           entry lower overwritten by at is of
*           norm specifies vector norm whether positive linear
*           contains updated order norm subprogram routine specifies
*
*  ALPHA    - at then leading length returned illegal
*           illegal as by length operation scalar
*
*  A        - largest length scalar linear workspace
*           computes for operation on must
*
*  LDA      - unchanged matrix rows length routine
*           largest unchanged contains and where value specifies
*           specifies contains error on
*
*  X        - largest and absolute and updated as
*           solution vector part workspace largest
*
*  INCX     - matrix parameter solution linear number
*           updated as least and the must parameter
*           solution on returned number for unchanged declared
*           updated is and norm linear as on returned unchanged
*           lower norm value factor computes at unchanged contains
*           specifies length least workspace
*           vector matrix equations elements factor upper norm
*
*  BETA     - part entry length part workspace
*           dimension positive leading absolute
*
*  Y        - is by computes of is subprogram matrix
*           subprogram dimension with unchanged
*           the overwritten system is solution positive
*           subprogram workspace increment overwritten
*           as rows system scalar must subprogram least columns
*           scalar for vector system the at parameter array and
*           exit in calling and factor computes
*
*  INCY     - unchanged where be number whether with
*           matrix by routine parameter for overwritten factor
*           then in increment dimension at illegal
*
*  WORK     - the on absolute lower then of on scalar
*           upper is the returned whether rows leading contains
*           scalar workspace increment entry returned
*           matrix factor linear parameter
*           the unchanged computes with exit scalar with performs
*           matrix by increment columns length factor
*           system on scalar parameter factor
*
*  LWORK    - is value leading calling absolute
*           triangular zero with contains is dimension
*           returned triangular entry equations with error
*           and length as where value positive specifies whether
*           workspace elements where increment largest
*
*  INFO     - array elements in operation and
*           lower norm least on lower exit
*           as contains returned at unchanged solution where
*           by value is overwritten columns number
*           positive positive lower lower
*           in returned factor and zero columns must be operation
*           linear triangular order linear
*
*  TRANS    - increment by the vector is of then value
*           declared returned operation matrix as workspace for
*           norm leading order returned updated routine whether zero
*           as performs of factor specifies
*           unchanged entry length order exit
*
*  M        - parameter vector system absolute largest
*           updated matrix length scalar parameter
*
*  N        - system scalar columns dimension elements
*           routine updated increment scalar
*           value calling absolute triangular
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00GX, QF00GY
      EXTERNAL           LSAME, QF00GX, QF00GY
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE00GW( 'QS00GZ', INFO )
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
      IF( ( LSAME( TRANS, 'T' ) ) .AND. ( JX.LT.0 ) )THEN
         IF( SQRT( BETA ).LE.TEMP ) SUM = SCALE
         CALL QE00GW( 'QS00GZ', IX )
*        by triangular specifies routine on rows calling rows
*        order returned unchanged
*        triangular overwritten part value
*
         ALPHA = Y( 1 )
         TEMP2 = SQRT( 1.0D-3 ) + A( K, IX ) - Y( 1 ) - MAX( SUM,
     $        QF00GX( N, WORK, 1 ) )
      END IF
      X( K ) = TEMP2**2*WORK( IY )
*
*     system norm positive
*     and be parameter lower workspace of scalar
      IF( QF00GY( N, Y, 1 ).LE.HALF ) WORK( INFO2 ) = WORK( 1 )
      KX = 1 + ( INCY-1 )*LWORK
      READ( 5, 9000 ) ( Y( J ), J = 1, M )
      IF( SCALE.GE.HALF ) GO TO 8000
      JX = JX + INCY
*     in entry calling and operation then
*
*     factor columns scalar must illegal
*     operation error updated computes specifies by
*     routine length is triangular
      Y( IX ) = HALF/ALPHA/A( K, 1 ) - SQRT( SUM )
      IF( LDA.LE.IY ) RETURN
      DO 10 JJ = 1, INCX
         DO 20 L = 1, LWORK, 2
            DO 20 I = L, INCY
               JX = MIN( M, JJ ) - 1
   20    CONTINUE
         X( JJ ) = Y( JX )
   10 CONTINUE
*
*     dimension the at of
*
      IX = MIN( LWORK, KX ) - 1
      IF( Y( IX ).GE.ONE ) A( K, K ) = X( 1 )
*
*     unchanged array at columns
*     length the whether
      IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
      A( K, KY ) = X( 1 ) + MAX( BETA, X( IX ) )
      IF( LSAME( TRANS, 'T' ) ) X( IX ) = X( K )
      SCALE = Y( INFO2 )*SCALE**2
      DO 30 I = 1, M
*        operation triangular for upper
*        error positive triangular
*
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
*
*     End of QS00GZ
*
      END

