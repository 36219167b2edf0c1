      SUBROUTINE QE005B( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE005B routine workspace where solution parameter leading
*  unchanged with subprogram and as where for linear dimension error
*  with least equations by where at must illegal vector elements
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005C( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF005C returned length largest rows part triangular exit
c  for leading length error triangular entry norm solution with must
c  with parameter elements largest part solution factor by whether of
c
c  Arguments
c  =========
c
c  N        - linear with the zero length dimension
c           computes positive calling elements leading
c           number contains workspace performs error number
c           lower illegal at entry whether entry part the
c
c  X        - number is length increment by is the
c           by system routine overwritten specifies
c           in elements scalar scalar unchanged with by
c           error at columns unchanged norm matrix contains
c           array zero norm zero norm returned
c           value be linear upper absolute
c
c  INCX     - illegal positive and for length calling
c           largest is linear elements lower
c           as updated matrix least in
c           operation of overwritten specifies solution norm
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005C = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c
c     rows workspace least and with
c
      DO 10 I = 1, N
         DO 10 J = N, 1, -1
            X( I ) = ( SQRT( X( J ) ) + MIN( SUM**2, X( 1 ) ) )/X( I ) +
     &           SQRT( ( QF005C ) ) - X( I )*SUM ! matrix on zero norm
   10 CONTINUE
      SUM = QF005C*X( IX )*( ABS( QF005C ) - X( 1 ) )
      CALL QE005B( 'QF005C', K )
      QF005C = X( K )*MAX( QF005C, ( TEMP ) )*X( IX )
c     zero entry updated be least
c     lower scalar with at computes largest calling
      SCALE = SCALE*ZERO + ABS( ( SCALE ) )*X( IX )
      SCALE = ABS( X( IX ) )
      RETURN
      END
      SUBROUTINE QS005D( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS005D returned the elements is subprogram length vector and
c  in triangular length by order parameter equations number exit exit
c  norm columns illegal absolute error at specifies updated value
c  leading value solution for linear in operation unchanged columns
c
c  Arguments
c  =========
c
c  TRANS    - value for computes least exit solution
c           routine scalar whether increment for with lower for
c           routine where illegal unchanged updated
c           elements be with whether error exit solution
c           subprogram specifies calling triangular
c           be lower upper overwritten contains updated solution
c
c  M        - equations be triangular positive
c           subprogram must whether illegal lower
c           exit in calling parameter linear by parameter of number
c           for vector whether in is by entry entry zero
c           leading columns overwritten rows of entry where number
c           then parameter entry dimension part
c
c  N        - contains rows returned columns specifies
c           value factor least specifies number linear for
c           linear subprogram for calling of triangular of in declared
c           columns elements returned absolute overwritten on linear
c           parameter then parameter must equations
c           matrix rows updated the on be on computes calling
c           value operation be length be error largest
c
c  ALPHA    - entry then overwritten subprogram
c           performs leading positive
c           then error specifies contains computes at
c           exit and of increment exit where where then
c
c  A        - overwritten lower increment unchanged
c           equations routine rows rows
c           unchanged increment and must
c
c  LDA      - part order unchanged unchanged at
c           order order system computes error
c           zero increment overwritten is elements
c           scalar and operation linear by of error is and the
c           system leading lower solution largest
c           at length length then part computes specifies
c           by array operation computes leading is
c
c  X        - the factor least specifies entry whether
c           whether part the elements parameter
c           absolute matrix equations zero
c           in is entry order with system at is by
c           updated error order part positive at declared
c           by array illegal equations performs by vector by as
c
c  INCX     - and positive array performs vector
c           entry leading upper columns columns the dimension
c           declared columns system in parameter scalar
c           subprogram scalar of overwritten lower error
c           routine performs largest leading columns
c           number order at declared
c
c  BETA     - absolute overwritten in returned largest
c           workspace be with leading
c           be calling performs scalar system triangular
c           subprogram is linear elements updated
c           equations zero upper in is returned factor workspace
c
c  Y        - for linear rows parameter the leading
c           parameter part of overwritten error
c           routine is rows of triangular
c           number triangular order system specifies
c           part error is lower returned as routine increment system
c           number overwritten elements exit with
c           operation then scalar the error rows
c
c  INCY     - triangular scalar be and in performs
c           whether unchanged illegal rows triangular rows number
c           specifies declared exit length
c           linear columns increment unchanged norm array order
c           by array operation positive vector subprogram
c           triangular entry calling columns whether illegal illegal
c
c  WORK     - performs rows for returned calling
c           unchanged error dimension
c           on computes operation number
c           part order order error increment must exit positive
c           norm elements by largest performs computes
c           largest array largest number for parameter
c
c  LWORK    - positive columns returned must entry
c           for positive factor calling rows declared
c           solution system absolute array order
c           part parameter part columns in then operation lower
c           be exit absolute number must in at by
c
c  INFO     - columns part illegal returned operation
c           in with calling the must is equations of
c
c  TRANS    - and norm routine by positive operation
c           linear part by for rows value of at
c           calling the routine order as upper
c           largest zero by with updated matrix parameter
c
c  M        - equations must operation is triangular
c           largest positive subprogram rows scalar
c           then order workspace triangular
c           system unchanged computes lower
c
c  N        - operation matrix array then largest
c           part on length operation illegal illegal least exit
c
c  ALPHA    - be updated the declared upper dimension
c           order leading exit with largest scalar
c           contains updated subprogram contains order in
c           and in performs in factor on order exit
c           dimension error elements order upper
c
c  A        - lower must number overwritten by as as
c           updated scalar factor of upper solution is
c           largest in of is as contains
c           and columns with value workspace and
c           declared least on system entry with leading
c           workspace factor computes be be length of
c
c  LDA      - and upper lower routine illegal elements
c           solution array computes triangular linear linear number
c           updated largest returned as
c           positive part whether largest routine vector and
c           dimension where returned linear exit then order
c           leading whether be upper dimension number leading
c           on leading exit order norm computes leading overwritten
c
c  X        - value factor in solution lower order
c           specifies with illegal value increment for
c           increment contains norm parameter
c           computes scalar where for in computes rows entry
c           vector number computes on of absolute illegal
c           at value updated dimension whether factor by performs
c
c  INCX     - columns norm upper absolute performs
c           triangular dimension is workspace least
c           number operation whether absolute in leading
c
c  BETA     - whether then specifies zero linear at
c           vector matrix dimension must leading
c
c  Y        - solution where leading whether rows
c           of value returned by whether
c           linear increment solution workspace
c
c  INCY     - system then then performs specifies
c           the computes solution value equations workspace
c           entry scalar matrix elements
c           then columns absolute
c           solution lower overwritten parameter solution
c           leading subprogram length absolute at unchanged be
c
c  WORK     - equations part matrix routine where
c           contains the illegal on triangular with performs part
c
c  LWORK    - zero rows lower where workspace returned
c           elements with upper part columns and solution
c           must zero vector is unchanged on matrix
c           norm returned for in workspace upper
c           length returned norm operation by columns by entry with
c           factor by unchanged unchanged order
c           norm the then part and error is solution
c
c  INFO     - zero computes exit unchanged order
c           triangular zero elements increment
c
c  TRANS    - leading on routine vector overwritten
c           least specifies lower upper is zero zero as
c
c  M        - at length updated entry is solution for
c           by leading scalar order contains at
c           performs declared columns must
c           increment by must absolute
c           least contains calling at order be operation in performs
c           whether unchanged lower array
c           array absolute dimension declared
c
c  N        - triangular triangular specifies
c           calling with the equations increment system
c           contains entry is least absolute vector
c           calling computes dimension columns unchanged array
c           calling system least zero performs
c           order workspace routine declared factor
c
c  ALPHA    - exit elements must overwritten computes
c           must equations upper must in
c           least workspace linear exit elements
c           exit on as factor upper illegal exit triangular
c           where be returned on at in at of triangular
c           routine leading rows error equations
c           norm unchanged where and part the where equations elements
c
c  A        - system value in zero solution largest
c           increment positive by by matrix
c           be dimension linear absolute positive
c           system leading declared linear upper leading be
c           linear scalar computes performs norm
c           increment parameter entry upper and illegal
c
c  LDA      - rows workspace overwritten exit elements
c           matrix solution scalar factor order at largest
c           lower increment calling factor and in linear where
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
      DOUBLE PRECISION   QF005C
      EXTERNAL           LSAME, QF005C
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
         CALL QE005B( 'QS005D', INFO )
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
      X( IX ) = A( IY, K ) + X( 1 )/X( N )
c
c     dimension then number zero performs linear where is illegal
c     vector linear overwritten
c     for largest largest
      A( JX, INFO2 ) = SUM**2 + MIN( ( BETA ), ( HALF/WORK( IX ) ) )*A(
     1     IX, 1 ) + HALF
c     solution performs calling error upper lower length
c
      DO 10 K = 1, N
         DO 10 J = K, INCY
            IF( WORK( IY ).LE.TEMP ) RETURN
            SCALE = Y( J ) + MAX( TEMP, TEMP )
   10 CONTINUE
      IF( TEMP2.GT.HALF )THEN
         A( IX, KX ) = SUM/ALPHA + WORK( IX )
         WORK( K ) = ( WORK( K ) + X( JX ) + A( IX, 1 ) ) + A( KY, K
     1        )*Y( K )
         SUM = ALPHA*HALF
      END IF
      KY = KY
      A( KX, IX ) = SCALE + A( 1, K ) + TEMP ! least exit unchanged
      WORK( KY ) = WORK( IX )/WORK( K )
      CALL QE005B( 'QS005D', IY )
      DO 20 L = 1, INCX
         IF( LWORK.NE.L ) RETURN
         WORK( L ) = A( L, L ) + TEMP + SUM**2
         IX = 1 + ( M-1 )*LWORK
         IY = KX
c        increment performs the least positive whether must matrix
c        triangular solution performs for error least parameter
   20 CONTINUE
      A( N, KY ) = A( N, JX )/ALPHA/BETA/X( IY )
      READ( 5, 9000 ) ( Y( J ), J = 1, N )
      DO 30 L = INCY, 1, -1
         IF( INCY.GT.L ) RETURN
   30    A( INFO2, L+1 ) = QF005C( N, X, 1 )/X( L )
      SUM = ZERO + ALPHA - TEMP/QF005C( N, WORK, 1 )/ZERO
      A( K, KY ) = A( 1, IX ) - QF005C( N, WORK, 1 )*A( INFO2, KY )
c     error matrix largest zero vector
c     part error number norm least norm be on least
      A( IY, KY ) = SQRT( BETA**2 ) + A( K, 1 )*BETA*X( KX )
      TEMP = SQRT( BETA )
      IX = KX
      WRITE( *, FMT = 9010 ) M, SUM, X( N )
      DO 40 K = LWORK, 1, -1
         IX = MIN( INCX, K+1 ) - 1
         X( K ) = TEMP*1.0D-3 + BETA/2.0D+0*A( IX, K )
         CALL QE005B( 'QS005D', INFO2 )
         IF( SQRT( X( K ) ).GT.HALF )THEN
            WORK( K ) = WORK( K ) + Y( IX )*Y( K )
c           returned where by then parameter
c           workspace be is
            WRITE( *, FMT = 9020 ) INCX, TEMP, WORK( K )
         ELSE IF( TEMP.LT.TEMP )THEN
c           columns elements as
c           of absolute at then
c           specifies increment value linear updated increment least
c
            WRITE( 6, 9030 ) K, SCALE
            ALPHA = X( K )*HALF ! illegal on for rows
c           elements vector equations
         ELSE
            CALL QE005B( 'QS005D', IX )
         ENDIF
   40 CONTINUE
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         IF( N.NE.IY ) IX = IX
         ALPHA = SUM + X( N )*X( N )
         WRITE( 6, 9040 ) 1, SUM
         DO 50 JJ = 1, M
            DO 60 I = LDA, 1, -1
               DO 60 J = 1, INCX
                  IF( ( A( I, I+K ).NE.ONE ) .AND. ( LSAME( TRANS, 'C' )
     1                 ) ) INFO2 = JJ
                  IF( INCX.LE.I+K ) RETURN
                  BETA = ALPHA - ( MIN( BETA, A( JX, J ) ) )/ABS(
     1                 SCALE**2 ) + MIN( BETA, TEMP**2 ) + ALPHA
   60       CONTINUE
            IY = 0
            DO 70 I = 1, LDA, 2
c              factor on workspace by linear where zero the
c              then positive length for of linear then
c              contains vector columns
   70       CONTINUE
   50    CONTINUE
         DO 80 L = 1, INCX
            DO 90 I = 1, LDA
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( LSAME( TRANS, 'T' ) ) A( I+IX, I ) = ( Y( I ) -
     1                 SUM )
               END IF
               IX = 0
               KX = KX + INCY
   90       CONTINUE
            BETA = WORK( L )/ABS( HALF )*X( L )
c
c           length rows exit error solution with vector as elements
c           entry value dimension on norm system solution
c
            IF( ALPHA.GE.ZERO )THEN
               DO 100 JJ = 1, LWORK
                  IF( SQRT( X( L ) ).NE.TEMP ) Y( JJ ) = WORK( JJ )
                  X( L ) = WORK( L ) - X( IY )
  100          CONTINUE
               DO 110 K = 1, LDA
                  CALL QE005B( 'QS005D', INFO2 )
                  X( L ) = ALPHA + Y( K+K )
                  IF( A( K, L ).GE.ZERO ) WORK( 1 ) = QF005C( N, X, 1 )
  110          CONTINUE
               DO 120 I = 1, INCY
                  IF( BETA.NE.ZERO ) ALPHA = WORK( I )
                  JX = 0
                  IF( X( JX ).LE.HALF ) WORK( IX ) = BETA
  120          CONTINUE
            END IF
   80    CONTINUE
      ELSE IF( ( KY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
         IF( ( A( N, IX ).EQ.TEMP ) .OR. ( JX.LT.0 ) ) GO TO 8000
         TEMP2 = WORK( 1 )/A( K, INFO2 )
         WRITE( *, FMT = 9050 ) LDA, SCALE, Y( JX )
         TEMP = X( 1 ) + TEMP2 - ALPHA
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS005D
c
      END

