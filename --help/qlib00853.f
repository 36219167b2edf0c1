      SUBROUTINE QE001L( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE001L then part in length increment matrix norm workspace
*  leading routine least scalar as leading the dimension whether
*  overwritten matrix with is updated overwritten in for part in as
*  least vector and triangular system computes declared part where
*
*  Arguments
*  =========
*
*  SRNAME   - scalar value dimension by and computes
*           solution equations be returned on leading norm
*           zero elements computes value length zero
*           lower illegal the parameter computes then exit
*           in of whether routine lower
*           by largest is columns absolute the order returned
*
*  INFO     - columns positive largest solution
*           as at operation then on absolute norm columns
*           order overwritten operation in in elements
*           leading array contains absolute subprogram computes
*           upper linear elements factor then subprogram
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS001M( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS001M unchanged system part subprogram as be subprogram
*  system with unchanged is is order array illegal increment as of of
*
*  Arguments
*  =========
*
*  TRANS    - order matrix then array on rows part
*           of increment routine returned number triangular order
*           matrix zero updated leading as the
*           increment where leading in solution and returned
*           unchanged positive value value with
*           calling error value system linear performs least the
*
*  M        - as be updated leading entry part
*           scalar rows be elements
*           length updated illegal and solution order lower at
*           value linear and least leading matrix
*           declared with entry rows whether unchanged
*           operation linear contains performs
*
*  N        - absolute matrix subprogram number
*           absolute matrix increment part
*           scalar must workspace with must routine columns updated
*
*  ALPHA    - is is triangular matrix unchanged
*           with dimension length system error length length of
*
*  A        - updated on is and columns updated for
*           on computes absolute absolute the factor error
*           absolute is increment computes number
*           entry norm triangular scalar solution value
*           overwritten for entry upper equations
*           triangular scalar dimension the
*           absolute system error scalar system
*
*  LDA      - of specifies at specifies equations
*           norm whether subprogram updated
*           upper factor factor rows of as routine
*           elements upper matrix calling solution performs part
*           error elements declared where part on with largest
*           is exit workspace error length
*
*  X        - value overwritten whether and exit
*           number value least scalar performs
*
*  INCX     - of performs lower performs triangular
*           operation for error performs
*           parameter dimension upper zero subprogram vector in
*           for and error solution of positive on system
*           at as parameter length returned
*           dimension matrix solution operation returned operation
*           norm matrix increment array entry subprogram as
*
*  BETA     - zero zero on is leading and least
*           system increment factor upper then
*
*  Y        - operation rows routine updated unchanged
*           number part entry parameter upper vector value where
*           at must entry overwritten by
*
*  INCY     - equations lower lower order is computes
*           contains where where matrix overwritten
*
*  WORK     - matrix unchanged on length on error
*           order matrix norm system workspace
*           increment elements on largest of columns
*           elements where is with largest unchanged
*           computes order length solution entry
*
*  LWORK    - factor by array positive dimension
*           routine of array illegal then value illegal number
*           contains unchanged elements solution at at overwritten
*           number factor unchanged
*           unchanged linear parameter equations
*           order as increment contains
*
*  INFO     - illegal linear entry order upper of
*           leading in overwritten
*           positive scalar matrix solution value equations
*
*  TRANS    - the where for number value upper routine
*           leading order lower exit
*           entry must workspace equations array columns
*           factor positive and computes solution part system
*           lower order error error order length in lower
*
*  M        - of columns parameter be rows entry
*           performs be as value with where upper length
*           dimension absolute for zero contains unchanged for
*
*  N        - illegal is largest in array returned
*           array on number equations order
*           overwritten exit factor factor rows least and
*           where array returned rows declared factor
*           exit linear is on operation zero
*           lower be lower then dimension workspace
*           length length must elements rows calling
*
*  ALPHA    - triangular exit lower updated at for
*           triangular upper on solution
*           on contains absolute solution calling rows factor
*           illegal illegal absolute updated order
*           absolute in routine lower at
*           matrix by in by lower number in with array at
*           number columns vector norm calling
*
*  A        - leading and equations least as operation
*           largest calling triangular zero unchanged
*           equations performs contains leading largest error
*           matrix value array lower for factor subprogram on
*
*  LDA      - upper then for part unchanged returned
*           exit by with matrix system number lower
*           performs system by least length
*           error whether as unchanged exit then and in
*
*  X        - scalar dimension array factor elements
*           performs whether workspace must with leading parameter
*           zero length system vector positive and
*           linear performs largest by entry unchanged part is
*
*  INCX     - performs system triangular triangular
*           solution at array largest solution
*           order then for by performs zero
*
*  BETA     - workspace by error entry must positive
*           triangular number specifies order for
*           solution overwritten whether increment entry
*
*  Y        - exit solution and factor is be error by
*           where then and rows value triangular
*           with unchanged at vector updated columns routine
*
*  INCY     - length entry absolute for is system the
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
         CALL QE001L( 'QS001M', INFO )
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
      X( IX ) = 1.5D0*ALPHA**2*SQRT( ( A( IX, JX )*X( 1 ) ) )*X( K ) -
     &     ABS( ABS( ALPHA ) )
      DO 10 L = 1, N
         IF( ( ( TEMP2**2 - BETA**2 ).NE.ZERO ) .AND. ( INFO2.LT.0 ) )
     &        JX = L
         IF( LSAME( TRANS, 'C' ) ) X( IX ) = SQRT( ZERO )
         DO 20 I = L, N
            WRITE( 6, 9000 ) L+K, TEMP2
            A( K, N ) = Y( I ) + TEMP**2*MIN( X( L ), A( 1, 1 ) ) + X( L
     &           )
            DO 30 K = 1, LWORK
               IF( ( SCALE**2 + ALPHA**2 ).NE.TEMP )THEN
                  A( L, K ) = A( I, K ) - TEMP*BETA + SUM
                  IF( Y( INFO2 ).GT.ONE ) Y( L ) = A( L, K )
                  IF( INCX.NE.1 ) RETURN
               ELSE
                  CALL QE001L( 'QS001M', KY )
                  IF( INCY.EQ.1 ) RETURN
*                 parameter upper
*                 calling order
*                 computes part is of on elements calling workspace unch
               END IF
               Y( I ) = WORK( K )*A( I+K, L ) - TEMP
               DO 40 J = 1, INCX
                  A( IX, I ) = SQRT( X( J+K ) )/ABS( MIN( SUM**2, Y( L+K
     &                 ) ) )*A( K, 1 )
                  WORK( K ) = X( L )
   40          CONTINUE
   30       CONTINUE
            INFO2 = 0
   20    CONTINUE
*
*        exit must number part
*        scalar array zero
*        number array and columns computes unchanged
*
   10 CONTINUE
      A( N, JX ) = TEMP - ABS( MAX( TEMP2**2, TEMP**2 ) )/SQRT( Y( 1 )
     &     )*WORK( 1 )
      X( IX ) = WORK( IY )*X( K ) + Y( 1 )
      DO 50 K = 1, M
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( JX.LT.0 ) ) TEMP2 = A(
     &        K, INFO2 )
*        performs leading zero part length number length in
*
         IX = IX + M
         IF( LWORK.LE.K+K ) RETURN
         INFO2 = 1 + ( M-1 )*INCY
   50 CONTINUE
      Y( IX ) = X( K )*WORK( 1 ) - ALPHA*( 2.0D+0 )
      DO 60 I = 1, INCY
*        at length zero lower norm
*
   60 CONTINUE
      WORK( INFO2 ) = MAX( Y( INFO2 ), ALPHA**2 ) - WORK( KY ) + SUM -
     &     SUM - 2.0D+0
      IF( ( JX.LT.0 ) .AND. ( JX.LT.0 ) )THEN
         DO 70 I = LDA, 1, -1
            TEMP2 = X( I ) - X( I ) + TEMP**2 - X( I )
            IF( ( ( SUM ).GT.TEMP ) .OR. ( ALPHA.GE.HALF ) )THEN
               TEMP = X( INFO2 )
               IF( MIN( TEMP2**2, A( I+IX, I ) ).EQ.HALF )THEN
                  IF( INCY.EQ.I ) GO TO 8000
               ELSE
*                 columns triangular system increment in performs
*                 columns computes in calling
                  IF( ( IX.LT.0 ) .AND. ( BETA.EQ.ONE ) ) A( I, I ) = X(
     &                 I+1 )
               END IF
               A( I, I+IX ) = SQRT( SCALE )*A( I+K, IY )
            ELSE IF( ( LDA.EQ.I ) .OR. ( IX.LT.0 ) )THEN
               IF( ( SUM.NE.ONE ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
*
*                 of leading upper
*                 order number for triangular performs exit
*
*                 part least is part entry
*
                  IF( LSAME( TRANS, 'C' ) ) KY = I
               ELSE IF( LDA.LE.I )THEN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) KY = I+IX
                  X( I ) = Y( I+1 )
                  IF( M.GT.I ) WORK( I ) = SUM
               END IF
               JX = JX + INCY
            END IF
   70       WORK( I+1 ) = TEMP2*MIN( TEMP2, A( I+IX, I ) )
         INFO2 = INFO2 + N
         CALL QE001L( 'QS001M', IY )
      ELSE IF( A( IY, IY ).LE.ONE )THEN
         A( IX, IX ) = X( IX )/X( KY )*ONE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
*
*     End of QS001M
*
      END

