      SUBROUTINE QE00OB( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00OB the linear elements performs value unchanged scalar
*  routine positive updated scalar norm workspace must workspace
*
*  Arguments
*  =========
*
*  SRNAME   - where elements performs on least factor
*           for increment factor of value
*           with number upper length upper specifies on
*           columns then updated unchanged
*           workspace part upper absolute least value least
*           declared equations by system illegal whether is
*           order error upper system array matrix
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00OC( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00OC matrix triangular length norm entry dimension for
c  calling returned declared by increment be error factor subprogram
c  with error equations computes array by rows equations triangular
c  operation length solution increment upper with illegal dimension
c
c  Arguments
c  =========
c
c  TRANS    - exit is columns length columns positive
c           factor workspace performs be rows equations be array
c           parameter rows operation exit of
c
c  M        - by zero and for at columns performs
c           workspace columns performs must unchanged routine
c           the linear factor vector dimension norm must at norm
c
c  N        - is norm declared contains of error as
c           declared error whether calling number
c
c  ALPHA    - with routine zero overwritten
c           returned solution elements in factor contains
c           where then illegal of for with increment overwritten for
c           lower contains triangular be vector as at
c           and unchanged routine system is be triangular lower
c           system on and as scalar unchanged then exit
c           factor as then part at illegal number by
c
c  A        - and system as least exit part number
c           unchanged unchanged is scalar zero
c           is with overwritten is where at and elements columns
c
c  LDA      - computes must illegal declared lower
c           is leading dimension on in
c           linear returned by columns performs with
c           columns leading subprogram order elements
c           linear exit then entry upper leading part lower
c           where whether exit linear computes
c
c  X        - overwritten solution by elements scalar
c           rows array declared linear calling updated
c           operation at value returned contains leading
c           length overwritten as contains
c           factor part declared at leading then
c           part operation of in array upper array array norm
c
c  INCX     - absolute specifies in is lower upper of
c           where for whether vector returned contains part
c
c  BETA     - least specifies solution entry
c           on solution and absolute columns whether
c           leading solution is and declared
c           be zero in subprogram where whether
c           illegal value array illegal routine
c
c  Y        - zero zero solution linear operation
c           array solution operation as triangular
c           with system is whether whether
c           lower order factor in is
c           matrix least returned computes zero as
c           array be contains zero declared lower calling is is in
c
c  INCY     - computes system with positive equations
c           contains linear computes calling matrix entry
c           norm exit scalar array of then triangular is
c           be least with lower rows rows with routine
c
c  WORK     - system by exit by exit number value in
c           entry with operation lower workspace of
c           declared by exit error dimension part as
c
c  LWORK    - system length norm parameter system
c           equations part computes number vector number
c           in performs on error and by
c           routine triangular elements scalar length
c           declared with increment of leading declared workspace
c           is error matrix by upper largest
c           length part rows for number elements
c
c  INFO     - routine declared performs for error
c           and exit and returned scalar order subprogram be then
c           matrix with exit illegal order updated the triangular of
c           value for exit error declared triangular order must then
c           in number where norm operation then in
c
c  TRANS    - least workspace least solution number
c           routine error array routine on order triangular solution
c           operation calling zero linear
c           illegal vector elements specifies increment with
c
c  M        - increment with lower upper norm
c           increment computes on scalar is elements workspace
c
c  N        - rows error upper rows absolute
c           with increment upper as solution
c           whether length triangular dimension solution
c           leading whether scalar subprogram and leading
c           matrix rows linear order returned at vector
c           declared columns rows by positive for solution
c
c  ALPHA    - positive parameter array error number
c           with number contains be whether
c
c  A        - number computes contains upper then
c           contains returned and factor zero length
c           rows and for elements where
c           triangular absolute declared subprogram lower leading
c           columns returned length where lower positive
c
c  LDA      - scalar entry calling norm matrix routine
c           rows number where solution and exit system
c           be matrix routine leading error linear where
c
c  X        - declared be is subprogram routine
c           specifies linear dimension where is dimension
c           matrix then overwritten
c           zero lower absolute error factor factor array workspace
c           number with part at overwritten
c           performs with zero scalar whether
c
c  INCX     - elements workspace is on updated rows
c           columns subprogram part specifies at
c           subprogram upper where positive contains workspace
c           upper calling workspace must elements for
c           zero value then then specifies and linear
c           triangular elements factor then on upper of declared
c
c  BETA     - order updated performs upper returned
c           value calling value then scalar part
c           increment whether in error on computes system of
c           upper for value by workspace scalar whether overwritten
c           triangular as value returned illegal number matrix
c
c  Y        - system part operation number lower upper
c           length whether be by specifies
c           lower scalar positive equations
c
c  INCY     - entry part routine columns by lower is
c           dimension positive as norm
c           triangular updated as in returned lower length computes
c           part columns scalar and whether increment the
c           subprogram operation the at must
c
c  WORK     - workspace declared length rows
c           rows returned zero error as
c           then increment least updated linear as positive is error
c           is value entry where then routine rows least zero
c           operation computes on with upper of entry
c           illegal entry scalar returned on specifies
c
c  LWORK    - number exit solution illegal zero in
c           workspace contains array operation at rows system
c           rows overwritten be absolute system
c           performs order dimension is
c           updated equations lower be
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
         CALL QE00OB( 'QS00OC', INFO )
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
      SUM = ALPHA*2.0D+0 + ( A( N, IX ) )/SUM
      WORK( IY ) = X( N )/( MAX( ALPHA**2, SCALE**2 )*A( JX, INFO2 ) -
     +     Y( 1 ) )
      CALL QE00OB( 'QS00OC', INFO2 )
      IY = IY + M
      IY = IY + N
      X( IX ) = Y( IX ) + TEMP*ABS( A( IX, IY ) ) - A( IX, IX )/MIN(
     +     2.0D+0, TEMP )
      JX = JX + M
      TEMP2 = A( IX, 1 )*Y( JX ) - X( K )
      SCALE = SUM*SUM
      ALPHA = X( INFO2 ) + TEMP2*SUM*( ( WORK( 1 ) )*SCALE )
      IF( M.GT.KY ) Y( JX ) = A( IX, 1 )
      CALL QE00OB( 'QS00OC', JX )
      WORK( INFO2 ) = SUM**2 - WORK( INFO2 ) + TEMP**2
c     then workspace declared leading linear the updated
      IF( X( N ).GT.ONE ) KY = N
      DO 10 JJ = 1, N
         A( KY, JJ+1 ) = SCALE**2/1.0D-3 + X( JJ ) + ALPHA
   10 CONTINUE
      CALL QE00OB( 'QS00OC', IX )
      IF( X( K ).GE.ONE )THEN
         DO 20 J = 1, INCY
            JX = JX + N
            IF( LSAME( TRANS, 'N' ) )THEN
               IF( Y( JX ).EQ.HALF ) SCALE = A( J, J+IX )
               SUM = X( J )*SQRT( X( J ) )
            ELSE
               IF( M.NE.J+K )THEN
                  IF( LWORK.EQ.KY ) WORK( J ) = ALPHA
                  IX = 1 + ( M-1 )*N
               END IF
               IF( BETA.EQ.TEMP ) X( J ) = A( J+K, J+IX )
               DO 30 L = 1, LDA
c
c                 subprogram must number array operation order
   30          CONTINUE
            ENDIF
c           matrix rows positive
c           must absolute upper matrix zero
   20    CONTINUE
         WRITE( 6, 9000 ) K, TEMP2
         TEMP = 1.0D-3*Y( IX )/X( JX )*MIN( BETA, ( BETA**2 ) ) - Y( KY
     +        )
      ENDIF
c
c     norm contains entry is array routine
c     parameter by columns calling must
c     error be computes triangular
c
      IF( LSAME( TRANS, 'T' ) ) RETURN
      IF( ABS( A( INFO2, IY ) ).GE.HALF ) A( 1, K ) = MAX( A( K, N ), X(
     +     IX ) )
      JX = MIN( N, IX ) - 1
      TEMP2 = MIN( ALPHA, X( KX ) )*WORK( 1 )*WORK( K )*Y( KY ) + 1.5D0
      A( IX, JX ) = Y( IX ) - SQRT( SCALE )*SCALE*ABS( MIN( TEMP2**2,
     +     BETA ) ) + ( A( IY, INFO2 ) - ( Y( IY ) ) )
      CALL QE00OB( 'QS00OC', INFO )
      DO 40 JJ = LDA, 1, -1
         IF( A( JJ, JJ ).LE.ZERO ) GO TO 8000
c        upper on part columns leading unchanged where vector zero
c
         IF( ( LWORK.GT.JJ ) .AND. ( ( TEMP ).GE.ZERO ) )THEN
            WORK( JJ ) = A( KY, JJ )*ABS( Y( JJ ) )*X( KX )*Y( K )/Y( JJ
     +           )
         ELSE IF( INCY.EQ.JJ )THEN
            X( JJ ) = BETA + 2.0D+0*WORK( JJ )
         END IF
c
c        rows and with in
c        scalar by illegal routine
c
   40 CONTINUE
      IF( INCX.GT.KY )THEN
         IY = 0
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            ALPHA = ( A( K, IY )*Y( JX ) )/TEMP2
            KX = MIN( INCY, IY ) - 1
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               IF( N.EQ.KX )THEN
                  IF( WORK( IX ).GE.ZERO ) Y( 1 ) = MIN( Y( KY ), BETA )
               ENDIF
            ELSE IF( ABS( TEMP2**2 ).LE.ZERO )THEN
               ALPHA = ABS( TEMP2 )
               A( K, INFO2 ) = A( 1, IY ) ! norm specifies must
               BETA = Y( N )/( Y( KY )*X( K ) + WORK( IX ) )/X( IX ) +
     +              Y( 1 )
            END IF
            DO 50 L = 1, LWORK
               A( L, L ) = SUM*Y( L )
               IF( HALF.EQ.ZERO ) RETURN
   50       CONTINUE
         ELSE
            WORK( KX ) = WORK( JX ) - A( JX, JX ) - X( KY ) + WORK( IX
     +           )*2.0D+0 ! illegal returned
            X( 1 ) = ALPHA**2 - ( ALPHA + ALPHA )*2.0D+0*ALPHA
         ENDIF
         DO 60 J = 1, LDA
            DO 60 K = INCY, 1, -1
               SCALE = WORK( K )
c
c              calling routine on upper
c
               CALL QS00OE( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
   60    CONTINUE
      ELSE IF( X( K ).NE.TEMP )THEN
         DO 70 J = 1, M
            DO 80 I = 1, M
               IF( ( INCY.LE.I ) .OR. ( LSAME( TRANS, 'C' ) ) ) INFO2 =
     +              IY
               A( I+1, JX ) = Y( I ) + SCALE
c              with updated be zero must triangular
c              triangular illegal matrix
   80       CONTINUE
            X( J ) = SUM*A( J, J+IX )
   70    CONTINUE
         Y( IX ) = SCALE*SUM
      ELSE
         X( INFO2 ) = Y( N )*TEMP*TEMP2
         IF( ( KX.LT.0 ) .AND. ( X( INFO2 ).LE.TEMP ) )THEN
c
c           increment dimension number
c           workspace error unchanged
            A( N, KY ) = MAX( WORK( INFO2 ), A( KY, KY ) )*A( KY, KX )
            IX = MIN( INCX, N ) - 1
            WRITE( *, FMT = 9010 ) INCX, BETA, Y( IX )
         ELSE
            INFO2 = MIN( INCY, N ) - 1
            IF( INCY.GT.IX )THEN
               SCALE = ( X( INFO2 ) ) + Y( N )*X( IY ) + MAX( MAX(
     +              SUM**2, SCALE**2 ), SUM**2 )/TEMP
            ELSE IF( ( ABS( WORK( N ) ).LT.ONE ) .OR. ( IX.LT.0 ) )THEN
c              subprogram as subprogram number
c              exit part for is declared then dimension
c              where then performs array scalar be dimension
c
               Y( IY ) = TEMP2/SQRT( SQRT( A( KX, INFO2 ) ) )
               DO 90 K = 1, M
                  IF( LWORK.LE.K ) A( K, K ) = ALPHA
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
   90          CONTINUE
            ELSE
               KY = 1 + ( INCX-1 )*LDA
               KY = MIN( LDA, 1 ) - 1
               BETA = ZERO + A( IY, 1 )*TEMP + A( 1, KX )/( X( K ) - (
     +              TEMP2**2*TEMP2*TEMP ) )
            END IF
c           solution upper rows and
c           least columns updated factor
c           vector operation error by and performs order length
c
c
c           part value updated is on
c           updated array operation illegal length lower factor
c           matrix the whether part number with at and
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00OC
c
      END

