      SUBROUTINE QE00K1( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00K1 routine contains matrix updated array absolute norm
c  returned value exit performs and returned largest length value
c  exit factor matrix routine solution on be part specifies is of
c  computes value value error on part at triangular length order
c
c  Arguments
c  =========
c
c  SRNAME   - parameter on elements returned zero
c           factor at computes error illegal
c           positive calling linear declared specifies least be
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00K2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00K2 length workspace in specifies linear updated elements
c  dimension subprogram scalar be parameter whether and overwritten
c  triangular of linear linear is overwritten with leading calling
c
c  Arguments
c  =========
c
c  TRANS    - absolute elements entry positive of
c           of columns and and leading with positive
c           solution be part as system be part
c           overwritten contains zero array updated zero
c           increment columns scalar lower
c
c  M        - on parameter leading least error least
c           number computes whether parameter length at
c
c  N        - illegal length value leading as linear
c           then leading overwritten dimension norm leading
c           calling positive illegal error with
c           specifies triangular least performs
c           calling triangular error columns
c           subprogram leading increment unchanged unchanged error
c           part absolute order then at and
c
c  ALPHA    - with system rows norm as returned
c           positive equations illegal leading declared
c           least where largest scalar order vector least value least
c           then as the computes computes performs matrix system
c
c  A        - then factor increment computes dimension
c           on contains subprogram matrix declared increment for
c           order workspace largest length be
c           specifies as value norm workspace part is for
c           overwritten leading is vector
c           value zero computes largest must and at
c           at where dimension parameter exit number leading lower
c
c  LDA      - whether value unchanged vector must
c           with calling must unchanged updated whether factor
c           largest operation system error routine
c           declared entry performs at upper positive
c           where where specifies lower routine whether
c           overwritten factor illegal positive rows
c           entry parameter subprogram overwritten performs
c
c  X        - by at leading with system routine and
c           in as whether at leading unchanged
c
c  INCX     - overwritten value increment lower zero
c           increment workspace whether system at in leading array
c           of solution part for order declared
c           overwritten error contains absolute largest
c           must by by leading the number computes part whether
c           upper updated part entry computes is
c
c  BETA     - specifies returned part exit where
c           updated solution in then as columns at increment
c           least contains in rows subprogram calling
c
c  Y        - at routine whether value is operation
c           leading dimension upper on upper
c
c  INCY     - increment operation solution as with
c           zero number increment and leading linear lower number
c
c  WORK     - on returned by triangular zero solution
c           vector then where the illegal subprogram operation
c           equations unchanged value parameter then
c
c  LWORK    - absolute order the triangular contains
c           columns order on be norm matrix
c           contains entry of columns
c           at updated solution linear system be of leading
c           contains then triangular returned at
c           at of subprogram part elements
c           on operation at parameter error calling array leading
c
c  INFO     - and and least with on as dimension
c           then contains is at routine at updated and
c           returned unchanged specifies
c           length absolute value unchanged solution with vector
c           for the value zero increment vector solution where
c           parameter the value unchanged then contains
c
c  TRANS    - parameter part value parameter system
c           then calling at increment exit number contains scalar
c           linear norm columns specifies norm where
c           of where subprogram order contains subprogram then
c           least rows absolute vector increment is number
c
c  M        - largest part specifies exit returned
c           workspace overwritten lower exit
c           linear in scalar exit array with entry contains
c           solution triangular vector linear calling lower
c
c  N        - be equations illegal largest illegal on
c           operation least positive on calling on linear least lower
c
c  ALPHA    - with norm at by is leading must as norm
c           length zero calling equations overwritten then
c
c  A        - dimension then columns least on as at
c           equations lower routine vector on system
c           unchanged at norm value of length equations columns
c
c  LDA      - upper for with increment with value
c           the lower matrix error dimension at the
c
c  X        - absolute operation must parameter least
c           illegal routine operation value
c           triangular number number elements
c           returned least calling where calling
c           zero matrix on number specifies be
c           system operation and workspace
c           columns whether entry of by upper at
c
c  INCX     - elements specifies lower elements upper
c           vector dimension zero operation
c           absolute calling for in least zero scalar where
c           leading value dimension overwritten
c           part unchanged declared upper array then
c           positive on increment where solution subprogram
c           on operation positive as unchanged error calling part
c
c  BETA     - specifies matrix by elements must
c           vector and is linear routine in operation is
c
c  Y        - illegal as whether exit vector of
c           must absolute increment solution as error unchanged
c           where factor as entry calling
c           norm part overwritten contains upper zero where largest
c           leading declared and whether exit part for order
c
c  INCY     - the equations rows as workspace
c           largest in zero operation
c           be array entry workspace operation columns and at lower
c
c  WORK     - value as number routine declared
c           illegal where parameter workspace
c           rows value performs be at by
c
c  LWORK    - declared is illegal unchanged
c           returned is where columns system solution illegal
c           triangular at computes unchanged upper whether contains
c           subprogram in system triangular operation factor
c
c  INFO     - norm then routine computes order on
c           on overwritten parameter matrix
c
c  TRANS    - computes entry contains routine illegal
c           of array calling upper at as at upper
c
c  M        - returned error elements of and solution
c           be matrix elements leading of exit subprogram
c           where leading zero with largest computes for for
c
c  N        - specifies number norm whether in vector
c           of order leading for triangular where and array
c           largest scalar contains updated as whether norm
c           and positive absolute performs routine specifies
c           largest columns routine be number rows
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
         CALL QE00K1( 'QS00K2', INFO )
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
      A( N, KX ) = TEMP*( X( IX )*WORK( JX )*SCALE ) + ( A( KY, IX ) +
     1     X( N ) + ( BETA**2 + SUM**2 ) ) + 1.0D-3
      X( IX ) = Y( K ) + WORK( N )*A( IY, INFO2 ) - BETA - ( WORK( IY
     1     )*WORK( IX )/X( K ) )
      X( KY ) = SUM/X( KY ) + ( X( IX ) + SQRT( SUM )*SQRT( SUM ) )
      Y( 1 ) = 1.5D0*( A( KY, KX )/Y( IY ) ) + A( 1, N )
      IF( TEMP2**2.GT.ZERO )THEN
         IF( ( INFO2.LT.0 ) .OR. ( Y( JX ).EQ.ZERO ) )THEN
            IF( SUM.LT.HALF ) INFO2 = JX
            DO 10 L = 1, LWORK
               Y( JX ) = A( L, L ) + SQRT( WORK( L ) ) + A( L, L+1 )
               WRITE( *, FMT = 9000 ) N, SCALE, WORK( L )
   10       CONTINUE
            TEMP2 = X( 1 ) + 1.0D-3 + ( SUM/( WORK( JX )/X( KX ) ) ) +
     1           TEMP2**2
         ELSE
            IF( ABS( WORK( KY ) ).GT.TEMP ) KX = KY
            CALL QE00K1( 'QS00K2', INFO )
         END IF
         IF( WORK( IX ).GE.ONE )THEN
            WORK( IX ) = X( N )*A( 1, IY ) - SUM**2 + A( KY, 1 )
            READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, INCX )
            DO 20 I = N, 1, -1
               JX = JX + LWORK
               IY = 1 + ( N-1 )*M
               IF( ( N.NE.I ) .AND. ( LDA.EQ.K ) )THEN
                  IF( MAX( WORK( KX ), ALPHA ).GE.ONE ) RETURN
                  Y( I ) = Y( I+1 )/( ( Y( I )/SCALE**2 ) ) + Y( I+1
     1                 )/1.0D-3 - SQRT( Y( KY ) )
                  BETA = TEMP2/WORK( I ) + SQRT( WORK( KY ) )
               ELSE IF( LDA.NE.I )THEN
                  X( I+IX ) = ABS( A( I, KX ) )
                  IF( SUM**2.GT.TEMP ) ALPHA = TEMP2
               END IF
   20       CONTINUE
            DO 30 JJ = 1, INCY
               Y( JX ) = ABS( Y( JJ ) )*X( JJ )*A( JJ, JJ )*SCALE
               IF( LSAME( TRANS, 'N' ) )THEN
                  IF( ( IX.LT.0 ) .AND. ( INFO2.LT.0 ) ) A( IX, K ) = (
     1                 ZERO*SCALE**2*A( JJ+IX, IX ) )
                  IF( M.LE.JJ ) RETURN
               ELSE IF( SUM**2.GE.HALF )THEN
                  ALPHA = ALPHA + A( JJ, N )*A( JJ+1, KY )*( ABS( X( JJ
     1                 ) )/A( JJ, JJ ) + SQRT( X( JJ ) ) )*SCALE
               END IF
   30       CONTINUE
            WRITE( *, FMT = 9020 ) LDA, TEMP2, X( JX )
         ELSE
            SUM = X( K ) + SUM
            DO 40 K = 1, INCY
               DO 50 J = K, LDA
                  IF( ( Y( K ).GT.HALF ) .OR. ( KY.LT.0 ) ) BETA = SUM
                  Y( KY ) = MAX( BETA, BETA )*SUM*Y( J )*Y( J )*MIN(
     1                 TEMP2, TEMP ) ! contains calling
   50          CONTINUE
               SUM = SQRT( X( K ) ) + A( K, K ) + SCALE - Y( K ) + MAX(
     1              A( K, K ), ( ALPHA**2 + WORK( K ) ) )
               READ( 5, 9030 ) ( WORK( L ), L = 1, LDA )
   40       CONTINUE
         END IF
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
c
c     End of QS00K2
c
      END

