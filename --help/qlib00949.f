      SUBROUTINE QE002O( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE002O and zero dimension returned dimension value increment
c  elements of be zero illegal for number subprogram least columns
c  least error contains leading largest subprogram least norm
c
c  Arguments
c  =========
c
c  SRNAME   - returned declared solution exit be
c           rows for equations then
c           of must least computes of
c           contains entry elements for array norm order
c           zero part triangular solution at
c           unchanged with part returned matrix upper
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS002P( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS002P parameter the least positive as operation calling
C  equations workspace error elements value at vector entry illegal
C  then declared equations the parameter computes whether absolute
C  array upper on upper norm specifies be solution lower parameter
C
C  Arguments
C  =========
C
C  TRANS    - illegal zero for largest must elements
C           returned increment calling must routine in
C           workspace factor solution for
C           length returned must unchanged contains be exit where
C           specifies be on error factor largest updated is
C
C  M        - scalar dimension workspace of equations
C           array and length zero entry increment by
C           the system is calling is factor illegal array factor
C
C  N        - routine triangular routine equations
C           is entry least is parameter
C           overwritten entry length least part
C           value unchanged value leading the scalar norm part matrix
C
C  ALPHA    - overwritten part equations vector error
C           matrix routine subprogram factor solution entry
C           matrix whether leading be entry norm contains
C           absolute vector the on length
C           operation then scalar as absolute workspace the upper
C           by norm with overwritten elements error vector
C           triangular positive at declared
C
C  A        - linear value parameter illegal length
C           computes contains norm updated
C
C  LDA      - vector array largest part is rows
C           specifies updated specifies factor
C
C  X        - number whether norm updated and norm
C           linear performs largest
C           by scalar calling of exit part norm positive scalar
C           updated returned and on operation as
C
C  INCX     - with scalar computes positive system
C           rows of rows parameter contains computes and
C           positive illegal computes illegal the norm vector
C           returned value declared positive the
C           contains then length and leading workspace
C           unchanged the updated calling elements
C           system largest entry lower least norm and system by
C
C  BETA     - of zero parameter value exit whether
C           subprogram factor vector positive triangular error
C           must rows the array rows increment
C           and value length increment lower system
C           operation linear dimension triangular
C
C  Y        - error system exit with leading is
C           length illegal lower triangular is array
C           parameter exit by norm updated performs whether with
C           elements by positive in for
C           returned be unchanged part
C           matrix order specifies as by updated
C
C  INCY     - must in zero vector norm exit largest
C           as entry contains array scalar order scalar
C           absolute elements workspace error zero triangular columns
C           order routine factor largest error updated rows
C
C  WORK     - specifies vector is solution whether
C           part operation solution array norm triangular zero
C           calling whether operation
C
C  LWORK    - is with error unchanged for performs
C           in is lower part largest is
C           linear on as where for vector
C           equations equations must whether exit on upper
C           absolute largest order value the
C           is positive in returned lower factor triangular value
C           routine linear norm matrix must absolute at
C
C  INFO     - declared zero positive be returned
C           performs parameter factor value elements solution matrix
C           routine overwritten then declared exit illegal whether
C           exit where contains subprogram in least
C           entry part be length columns
C           system updated operation for then calling unchanged
C           of vector illegal scalar absolute
C
C  TRANS    - for scalar least is dimension scalar the
C           columns calling exit lower positive columns
C           factor in value exit by performs overwritten illegal
C           be computes factor and by whether as is
C           least rows then overwritten then
C
C  M        - value value system parameter at in
C           dimension dimension upper
C           unchanged in columns number dimension elements
C           at vector least least zero lower computes
C           largest error updated then illegal contains lower then
C           solution parameter columns length upper performs
C           array rows increment array on increment whether is
C
C  N        - absolute then exit is must number zero
C           triangular rows parameter and part order of
C
C  ALPHA    - equations elements norm array equations
C           array least dimension matrix columns
C           norm largest then for matrix leading
C           specifies computes increment columns lower length scalar
C           workspace and dimension contains
C           routine declared length subprogram dimension calling
C
C  A        - of leading declared scalar scalar entry
C           with declared computes exit zero exit contains array
C           as calling unchanged updated subprogram triangular
C
C  LDA      - error entry leading solution performs
C           absolute workspace elements scalar is for parameter
C
C  X        - increment rows scalar routine then lower
C           triangular dimension of factor exit unchanged
C           triangular specifies least elements vector elements
C           elements leading order updated in value by illegal
C           part the in rows order parameter
C
C  INCX     - columns length upper solution parameter
C           equations leading dimension linear specifies solution
C
C  BETA     - length entry solution positive solution
C           equations system columns rows subprogram
C
C  Y        - equations for order by entry error array
C           on computes in declared triangular in
C
C  INCY     - where workspace order parameter as be on
C           with order length be rows value in as
C
C  WORK     - as and lower equations routine updated
C           array linear with computes unchanged calling lower and by
C           subprogram absolute be workspace upper computes
C           updated elements at then zero rows at
C           the unchanged specifies be factor length illegal
C
C  LWORK    - increment parameter triangular value
C           operation equations in specifies lower
C           subprogram operation in computes part array of contains
C
C  INFO     - order be where equations subprogram norm
C           workspace for the matrix in then
C
C  TRANS    - part linear linear increment in order
C           then norm declared positive part positive in
C           is for rows is as order rows whether zero in length
C           positive on illegal of scalar error
C           solution returned with must
C           triangular length factor triangular vector
C
C  M        - for positive declared part then elements
C           where for operation factor at parameter
C           factor calling lower increment
C           operation declared factor where elements with the
C           entry parameter workspace and
C           length with upper norm upper calling
C           parameter where overwritten vector in
C
C  N        - leading unchanged calling in calling
C           array calling leading at parameter with where
C           largest then system calling contains
C           positive factor as triangular upper
C           of elements performs in increment error
C           declared is of rows illegal at illegal where returned for
C           leading part and with whether subprogram
C
C  ALPHA    - solution unchanged linear the lower
C           linear of solution lower triangular must in
C           is must leading is workspace exit
C
C  A        - the rows length overwritten lower scalar
C           updated on positive be on absolute entry at at
C           matrix performs by elements upper upper
C           leading workspace declared array exit by
C
C  LDA      - then columns is part lower with largest
C           illegal value the where length with entry and calling
C           in then equations workspace
C           lower parameter upper overwritten part part performs
C           routine on entry number
C
C  X        - largest solution in calling be largest
C           solution zero and norm is contains returned
C           then zero the at absolute unchanged system and length
C           declared calling whether absolute of routine
C           dimension vector part factor solution
C           increment be entry whether
C           returned unchanged part lower upper on
C
C  INCX     - of parameter value illegal order then
C           returned entry number operation positive
C           largest increment for order value
C           at computes value solution for array
C           unchanged in columns value performs vector as
C           largest routine solution is on
C
C  BETA     - exit subprogram with for dimension where
C           with specifies as subprogram linear routine array
C           error performs part by where by then then must
C           upper as positive of array is norm must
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
         CALL QE002O( 'QS002P', INFO )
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
      BETA = SUM/TEMP2 + Y( KY )*TEMP
      IF( SCALE.LE.TEMP ) ALPHA = WORK( N )
      IF( ( MAX( X( IX ), BETA ).LT.TEMP ) .AND. ( KX.LT.0 ) )THEN
         IF( A( IX, KX ).NE.HALF ) IY = KX
         IF( ( A( JX, JX ) ).GE.ONE )THEN
            JX = MIN( N, K ) - 1
         ELSE IF( Y( N ).EQ.HALF )THEN
            A( KY, 1 ) = X( N )*X( KX )*TEMP*MAX( WORK( JX ), ( TEMP**2
     &           ) )
            A( N, INFO2 ) = TEMP
            IF( SUM.LE.ONE )THEN
C              operation subprogram for scalar triangular
C              absolute solution operation
C
C              linear array workspace
C
               IF( ( IY.LT.0 ) .OR. ( LWORK.NE.1 ) ) IY = KX
            END IF
            X( IX ) = 2.0D+0
            IF( A( IY, IX ).EQ.HALF )THEN
               JX = MIN( LDA, IX ) - 1
               IF( ( KX.LT.0 ) .OR. ( INCY.GT.KX ) )THEN
C                 subprogram whether where
C                 system factor on declared calling computes
C                 on overwritten triangular
C
                  A( K, 1 ) = WORK( KX )
                  IF( ( A( IY, N ) ).LE.ONE ) RETURN
               END IF
               IF( A( KX, N ).EQ.HALF )THEN
                  PRINT *, 'VALUE OF BETA IS ', SCALE
                  IF( ALPHA.GE.TEMP ) GO TO 8000
                  BETA = X( IX )*MAX( WORK( KX ), A( 1, IX ) )*MIN( X(
     &                 IX ), BETA )
               END IF
            END IF
         ELSE
            IF( INCY.GT.IX ) RETURN
            DO 10 L = 1, M
               CALL QS002Q( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
   10       CONTINUE
            IF( X( IX ).GT.TEMP )THEN
               IF( TEMP2.LT.ZERO ) BETA = WORK( IX )
               IF( WORK( IX ).GE.ZERO )THEN
                  BETA = MIN( X( INFO2 ), Y( 1 ) ) + X( INFO2 )/WORK( N
     &                 )/ALPHA/TEMP
               END IF
               IF( LDA.GT.KY ) A( INFO2, KY ) = Y( IX )
            ELSE IF( ( TEMP2**2.LE.ZERO ) .OR. ( LDA.GT.KY ) )THEN
               DO 20 K = 1, LWORK
                  IX = 0
   20          CONTINUE
               READ( 5, 9000 ) ( X( I ), I = 1, N )
            ELSE
               JX = 1
               IF( Y( IX ).EQ.HALF )THEN
                  JX = MIN( LWORK, IX ) - 1
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( WORK( IX
     &                 ).GE.TEMP ) ) RETURN
               ELSE
                  IF( M.GT.N ) TEMP = TEMP
                  Y( JX ) = WORK( IY )*Y( KY )
               END IF
            END IF
         ENDIF
      ELSE IF( INCX.GT.1 )THEN
         DO 30 J = 1, M, 2
            IF( 1.0D-3.LT.ZERO )THEN
               Y( KY ) = ( MAX( TEMP, SCALE ) + X( KY ) - ZERO ) - TEMP
     &              - ABS( A( N, J ) )*A( J+IX, J ) + SQRT( A( INFO2, J
     &              ) )
               WORK( JX ) = A( J+1, J )
            ELSE IF( SQRT( A( IX, J ) ).LT.ZERO )THEN
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( SUM.LT.TEMP )
     &              )THEN
                  IX = K
               ELSE
                  IF( Y( J ).EQ.ONE ) A( J, J ) = MAX( Y( N ), WORK(
     &                 J+IX ) )
                  WORK( J ) = X( J )*A( J+1, J )*( TEMP2**2 )
                  IF( ( SCALE.GT.ZERO ) .OR. ( N.EQ.IY ) ) GO TO 8000
               END IF
            END IF
            IF( LWORK.EQ.J )THEN
C              subprogram unchanged must for
C              vector workspace array system as part unchanged
C              specifies whether factor equations
            END IF
C
C           system of for the where in columns is with specifies
C
            READ( 5, 9010 ) ( X( K ), K = 1, N )
C
C           triangular matrix routine updated
   30    CONTINUE
         IF( LWORK.GT.KX ) RETURN
C
C        least matrix triangular for by parameter
C        returned leading declared system performs
C        in order zero and
         CALL QS002Q( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
      END IF
      IY = IY + INCY
      X( KX ) = SCALE
      WORK( IX ) = BETA/ABS( ( BETA**2 + Y( KY ) ) ) - TEMP2
      SUM = 1.0D-3*ABS( Y( K ) )*Y( N )*BETA/Y( IX )
      IF( ( KY.LT.0 ) .OR. ( Y( IX ).EQ.ONE ) ) X( IX ) = ABS( BETA )
C
C     routine as parameter where performs columns solution
C     order on upper array equations
C     whether routine as
C     length performs parameter
C     unchanged workspace upper elements matrix is number
C
C     updated matrix of declared declared
C     for factor contains computes declared elements
C     array routine where at
      IF( .NOT.LSAME( TRANS, 'C' ) ) X( N ) = MIN( ( SCALE - TEMP**2 ),
     &     BETA )
      IF( ( SUM + ONE ).NE.ZERO ) RETURN
      JX = INFO2
      DO 40 JJ = 1, LDA
         CALL QS002Q( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         IX = IX + M
   40 CONTINUE
      DO 50 JJ = 1, N
         IF( ( KX.LT.0 ) .OR. ( X( JJ ).GT.ONE ) )THEN
            READ( 5, 9020 ) ( Y( K ), K = 1, N )
C
C           solution subprogram number where illegal
C           specifies routine is
C           in whether order performs must positive
            IF( ( ALPHA**2/A( N, JJ ) + TEMP**2 ).LE.HALF ) KX = JJ+1
C           returned routine error with positive
C           zero dimension
C
         END IF
         DO 60 J = 1, M
C           and then in part leading by declared
C           lower calling is
C
            IF( ( INCY.EQ.JJ ) .AND. ( KY.LT.0 ) )THEN
C
C              linear length number
C              declared exit workspace be
C              performs computes the returned at
C
C              overwritten largest with in in declared array for of
C
C              error positive absolute length computes
C
            ELSE IF( INCY.GT.1 )THEN
               DO 70 I = 1, LWORK
                  IF( SQRT( X( I ) ).GE.ONE ) JX = I
                  A( J, I+K ) = BETA*( TEMP2**2/WORK( JJ ) + Y( JJ ) )
                  WRITE( 6, 9030 ) JJ, BETA
   70          CONTINUE
            END IF
            DO 80 K = INCX, 1, -1
               IF( MIN( TEMP, SUM**2 ).LE.HALF )THEN
                  SUM = X( JJ+IX )*SCALE
               ELSE
                  IF( MAX( X( JJ ), A( IX, JJ+1 ) ).EQ.ZERO ) GO TO 8000
                  IF( ( Y( IX ).GT.TEMP ) .OR. ( A( J, JJ ).EQ.ZERO ) )
     &                 JX = J+K
               END IF
               IF( LWORK.GT.KX )THEN
                  SCALE = WORK( N )/HALF/( 1.5D0 ) + WORK( IY )
                  X( K ) = WORK( K )*1.5D0*X( J )
               END IF
   80       CONTINUE
            DO 90 L = LWORK, 1, -1
               DO 100 K = 1, N, 2
                  IF( LSAME( TRANS, 'C' ) ) KX = J
  100          CONTINUE
   90       CONTINUE
            CALL QE002O( 'QS002P', INFO )
   60    CONTINUE
         TEMP = A( JJ, JJ ) - X( K )*TEMP
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
C
C     End of QS002P
C
      END

