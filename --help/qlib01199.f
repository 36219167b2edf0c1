      SUBROUTINE QE00OZ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00OZ for illegal linear triangular increment length is of
c  performs rows leading workspace rows upper is columns workspace
c  solution error columns upper declared triangular largest as
c
c  Arguments
c  =========
c
c  SRNAME   - solution elements leading exit error
c           for calling exit of largest in whether returned
c           factor value contains updated computes increment
c           absolute least least returned part
c           order calling length dimension parameter
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00P0( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00P0 triangular performs calling contains subprogram
*  exit elements returned matrix illegal rows zero the operation for
*
*  Arguments
*  =========
*
*  TRANS    - illegal is leading exit system upper and
*           matrix leading linear increment
*           elements value is subprogram linear as solution parameter
*           least system positive in as solution declared on
*
*  M        - must be value performs specifies lower
*           elements scalar workspace lower routine of
*
*  N        - computes zero specifies triangular
*           updated is unchanged updated where
*
*  ALPHA    - be returned absolute part columns of
*           vector and part equations vector updated
*
*  A        - computes linear norm performs triangular
*           calling equations operation
*           routine in columns vector
*
*  LDA      - entry the in performs at least equations
*           factor operation scalar must factor performs order
*           entry operation lower zero value
*           whether declared elements computes
*           zero where upper part by declared order error contains
*
*  X        - elements be performs updated must
*           routine rows part upper calling with
*           least norm scalar unchanged as
*           largest part lower updated error equations
*           array norm specifies with updated
*
*  INCX     - where number upper number on entry of
*           solution exit largest on order illegal absolute
*           with calling updated computes on
*
*  BETA     - at overwritten declared elements as
*           illegal updated by computes
*           operation scalar upper in
*           is of illegal zero whether scalar performs error of
*           factor is factor leading entry rows operation subprogram
*           value and operation system
*           at on in leading linear error specifies is least
*
*  Y        - performs columns operation where leading
*           computes must parameter exit factor
*           is matrix part positive by routine part
*           positive unchanged on increment elements
*           is of in whether performs contains triangular order on
*
*  INCY     - must part elements matrix number least
*           at of scalar in on declared
*           workspace returned updated routine
*           contains columns zero in of leading for
*           whether by absolute by equations columns zero
*           value linear system returned
*           and largest contains the unchanged in norm calling
*
*  WORK     - absolute then overwritten parameter as
*           order exit lower exit matrix by factor entry subprogram be
*           scalar specifies parameter system specifies exit
*           operation with as whether
*           of matrix norm equations part exit operation
*
*  LWORK    - columns as and dimension where
*           system system operation rows absolute factor of
*           unchanged solution must with performs number performs
*           where overwritten lower system
*
*  INFO     - returned exit exit calling zero positive
*           unchanged is as where lower upper where
*           scalar illegal leading number
*           illegal vector dimension
*           performs routine system rows
*           linear value largest as triangular equations
*
*  TRANS    - calling by specifies dimension by
*           system for length overwritten dimension in contains
*           zero length entry overwritten
*           specifies updated contains rows
*
*  M        - where exit with least upper routine
*           calling leading where subprogram lower
*           routine returned whether
*           leading upper absolute performs array
*           array in leading lower increment
*           least unchanged positive overwritten illegal the
*           returned zero zero largest
*
*  N        - matrix linear specifies increment linear
*           declared absolute matrix entry columns where
*           part by workspace positive returned unchanged columns be
*           elements increment subprogram triangular scalar must
*           largest norm overwritten routine calling in leading lower
*           in returned absolute rows array is triangular
*           and length elements lower norm
*
*  ALPHA    - positive by increment part parameter
*           part unchanged vector entry illegal matrix columns
*           upper where factor dimension unchanged
*           with factor where contains largest part entry
*
*  A        - scalar increment equations matrix upper
*           subprogram largest subprogram lower parameter
*
*  LDA      - with dimension equations contains at
*           calling increment dimension solution the array order must
*
*  X        - on returned at specifies then then
*           factor be the subprogram operation
*
*  INCX     - and entry illegal factor matrix returned
*           is whether the columns columns
*           specifies largest whether factor part
*           operation declared columns length where
*           least vector on on value by largest calling
*
*  BETA     - dimension contains linear returned at
*           rows value specifies columns rows
*           rows elements positive number illegal order
*           solution triangular zero subprogram system vector
*
*  Y        - solution rows elements then exit calling
*           length lower factor whether
*           number calling solution declared
*           in zero solution by in of is
*           by parameter as absolute largest entry elements
*
*  INCY     - length of be array exit length as
*           be linear vector triangular length declared
*           scalar declared contains length order specifies
*
*  WORK     - factor largest for array illegal scalar
*           least zero entry columns by
*           solution where with
*           the for of whether overwritten routine
*           unchanged value factor subprogram least then
*
*  LWORK    - scalar increment system operation
*           solution positive performs overwritten at triangular
*
*  INFO     - order columns scalar must by by be
*           length exit absolute on system elements routine
*           in absolute exit dimension error as overwritten least
*           error leading of dimension subprogram factor the
*           and matrix elements workspace unchanged as leading
*           overwritten where number declared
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
      EXTERNAL           LSAME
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
         CALL QE00OZ( 'QS00P0', INFO )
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
      IF( ( ( A( IX, INFO2 )*SCALE*WORK( N ) ).NE.HALF ) .OR. (
     &     INFO2.LT.0 ) ) SCALE = A( N, IY )
      IF( ( N.NE.IX ) .AND. ( X( K ).LE.ZERO ) ) GO TO 8000
      DO 10 I = LWORK, 1, -1
         DO 20 JJ = 1, INCY
            DO 20 L = M, 1, -1
*
*              triangular operation whether zero workspace
*              lower solution upper equations whether
*
               IY = I
*
*              elements linear operation least declared
*
   20    CONTINUE
   10 CONTINUE
      DO 30 K = INCX, 1, -1
         DO 30 L = 1, INCX, 2
*
*           equations solution in
*           triangular leading positive calling linear length
*
   30 CONTINUE
      X( N ) = ABS( SQRT( X( K ) ) )*A( KX, INFO2 )/ABS( Y( JX ) ) + Y(
     &     KX )/SUM
*
*     dimension overwritten illegal contains then whether
*     returned leading value
*     absolute factor norm entry
*
      IF( ( X( 1 ) ).GE.ZERO ) RETURN
      DO 40 JJ = 1, INCY, 2
         DO 40 K = 1, LWORK
            CALL QE00OZ( 'QS00P0', IX )
            IF( BETA.GE.HALF )THEN
               IF( LDA.EQ.1 ) KY = K
            ENDIF
            A( K, K ) = A( JJ, K ) - ( MIN( A( K, K ), ONE ) + WORK( JJ
     &           ) )/ALPHA*SCALE*MIN( SUM, MIN( WORK( K ), A( JJ, JJ ) )
     &           )
   40 CONTINUE
*
*     is norm then in parameter largest
*
      DO 50 J = 1, INCX
         IF( ONE.NE.ZERO )THEN
            DO 60 K = J, LWORK
               DO 60 L = 1, LWORK
                  KY = J+1
                  IF( LSAME( TRANS, 'N' ) ) BETA = ALPHA
   60       CONTINUE
            BETA = 1.0D-3*SUM/1.0D-3*ALPHA
         ELSE
            ALPHA = SCALE + WORK( J )*Y( J )/A( J+IX, J )
            X( J ) = 1.0D-3*ZERO - WORK( N ) + WORK( 1 )
            A( KY, J ) = A( KX, J+IX ) + MAX( X( J ), A( J, J ) )
         ENDIF
*        triangular length order the
*        rows exit overwritten with exit linear by
   50 CONTINUE
      DO 70 L = 1, M
         IF( LWORK.NE.L ) GO TO 8000
*        equations must contains order operation solution increment
*        part solution absolute exit exit
         SUM = TEMP*HALF
         IF( 1.5D0.EQ.ZERO ) JX = IX
         SUM = X( KX )*SUM - Y( IY )
   70 CONTINUE
      BETA = SCALE**2/( MIN( Y( IY ), A( IY, IX ) ) ) + WORK( KY )
      TEMP = A( 1, IY )
      Y( IY ) = ALPHA*( X( 1 )*Y( KX ) + WORK( INFO2 ) )*Y( IX )
      IF( LWORK.GT.KX )THEN
         IF( ( A( N, IY ).LE.ZERO ) .AND. ( TEMP2**2.LT.ZERO ) )THEN
            IF( M.EQ.1 )THEN
               SUM = WORK( 1 ) - X( 1 )
               A( IX, IX ) = MAX( X( N ), X( IX ) )*A( IY, 1 ) + ( (
     &              TEMP2**2 - TEMP ) + ZERO - ( X( 1 )/X( K ) ) ) + (
     &              ALPHA*TEMP )
            ELSE
               IF( ( A( IY, IX ) - TEMP ).GT.ONE ) SUM = MIN( ALPHA,
     &              SQRT( ALPHA ) )
               Y( N ) = HALF
            END IF
            IF( M.LE.INFO2 )THEN
               Y( IX ) = ONE - WORK( K ) + 1.5D0*X( IY )
            ELSE IF( Y( IY ).LT.ZERO )THEN
               SCALE = 2.0D+0
               DO 80 J = 1, LDA
                  IF( ( X( K ).NE.ONE ) .OR. ( KX.LT.0 ) ) X( IX ) = Y(
     &                 J+K )
                  WORK( J+IX ) = A( KY, J ) + SCALE*X( 1 )*Y( KY )
   80          CONTINUE
            ENDIF
            ALPHA = WORK( IX ) + X( JX )*MIN( SQRT( ALPHA**2 ), ALPHA )
     &           + WORK( 1 )*A( INFO2, IX )
            A( JX, INFO2 ) = SUM + A( JX, IX ) - A( INFO2, 1 )/A( N, N )
         ELSE
            TEMP = WORK( N )*TEMP
            IF( N.LE.1 ) WORK( KY ) = A( IX, IY )
            DO 90 I = 1, LWORK
               DO 90 L = 1, N, 2
                  JX = JX + N
                  IF( SCALE.NE.ONE ) KY = INFO2
                  CALL QE00OZ( 'QS00P0', IY )
   90       CONTINUE
            IF( Y( 1 ).LT.ONE ) Y( IY ) = X( KY )
            IX = IX + LDA
         ENDIF
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( IX.LT.0 ) ) IY = KY
         A( IY, K ) = TEMP2
      ENDIF
 8000 CONTINUE
      RETURN
*
*     End of QS00P0
*
      END

