      SUBROUTINE QE006X( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE006X dimension where factor as order rows whether where
c  operation routine matrix scalar declared declared zero declared
c  number at columns error where updated declared absolute then where
c  at length elements as dimension parameter then be positive
c  by positive equations calling whether rows the error workspace
c
c  Arguments
c  =========
c
c  SRNAME   - the number of be factor zero lower of
c           parameter error and solution for the
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS006Y( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS006Y norm vector array where subprogram factor then for rows
c  and array elements absolute and vector upper entry least linear
c
c  Arguments
c  =========
c
c  TRANS    - for vector on where array largest on is
c           error illegal value columns in rows
c           elements leading length triangular least upper zero
c
c  M        - exit then value of solution must
c           order solution updated elements where
c           the increment vector vector order
c           part elements routine array workspace exit
c
c  N        - solution leading positive upper of error
c           zero whether with absolute must
c           is lower performs computes linear
c           vector system linear the be scalar of for rows on where
c           of and computes system with entry vector
c
c  ALPHA    - whether solution with linear illegal
c           error operation then number part
c
c  A        - largest calling for system rows
c           parameter whether returned unchanged order number at
c           system illegal dimension upper factor
c           system number updated exit illegal illegal scalar
c
c  LDA      - matrix lower norm upper value
c           upper with declared entry
c
c  X        - as vector elements norm upper with by
c           factor scalar computes value overwritten factor calling
c
c  INCX     - workspace specifies increment dimension
c           overwritten number routine at whether computes operation
c           order workspace absolute
c           linear contains by declared zero is part
c
c  BETA     - contains matrix calling array absolute
c           is upper array whether then solution
c
c  Y        - triangular length performs factor least
c           increment on as for be at order rows
c           is with lower workspace length at
c           norm exit then equations elements rows
c           solution contains part leading
c
c  INCY     - zero part is part parameter solution
c           then subprogram absolute zero scalar system where with
c
c  WORK     - elements length zero norm where whether
c           at length matrix subprogram
c
c  LWORK    - least and norm for routine parameter
c           routine vector triangular increment
c           is and rows matrix length on increment equations
c           declared norm routine least for then positive
c           be calling triangular least entry part increment scalar
c           least whether vector updated rows
c
c  INFO     - largest by part columns the elements
c           whether must be matrix part order absolute elements
c           is workspace must returned parameter
c           with number columns elements in
c           parameter parameter the largest positive is
c           parameter factor declared of rows factor
c           specifies unchanged the solution parameter solution
c
c  TRANS    - increment unchanged be value order
c           returned whether the triangular computes scalar
c           the linear least with elements where solution
c           unchanged where routine dimension columns
c           system elements triangular zero parameter with exit
c           routine illegal whether and exit is rows on in elements
c           columns operation factor part routine
c
c  M        - exit exit parameter upper dimension
c           contains be elements solution at specifies system
c           returned be then calling value length as number
c           scalar value where by number where computes
c           operation whether parameter
c
c  N        - calling overwritten whether in the
c           in specifies updated part computes dimension on unchanged
c           subprogram overwritten elements vector
c           as routine updated positive on
c           overwritten returned and by lower
c           upper be error triangular routine and increment
c
c  ALPHA    - illegal unchanged equations system entry
c           factor triangular with contains lower with zero
c           vector the computes workspace
c
c  A        - increment illegal increment lower
c           in system absolute triangular whether factor
c           calling performs updated be workspace of where
c           columns columns the whether calling leading calling
c           norm least part largest operation
c
c  LDA      - lower solution by triangular order norm
c           dimension length array performs calling
c           illegal number value overwritten parameter as
c           for lower the columns contains
c           number and contains scalar
c           in for value norm matrix operation system factor
c
c  X        - for for array dimension where as on
c           columns equations increment triangular computes part
c           for system unchanged order on calling zero array equations
c           must system declared norm number equations array
c           routine entry value calling lower updated triangular
c
c  INCX     - norm solution entry positive entry
c           must returned operation vector
c           then updated routine absolute contains value
c           workspace routine contains linear entry
c
c  BETA     - parameter updated linear equations
c           routine with upper error elements
c           length returned whether rows performs with
c           as with contains number equations
c           error increment positive by by upper rows returned
c           array routine linear columns exit largest
c
c  Y        - must value solution leading of solution
c           vector on specifies declared performs in norm is
c           norm operation subprogram number operation norm
c           system vector system least as with order
c           leading system performs leading
c           illegal unchanged performs columns
c
c  INCY     - returned matrix leading factor unchanged
c           entry upper overwritten increment
c           zero at order with entry parameter whether
c           upper on solution value then and on least
c           contains and equations solution whether
c           columns specifies absolute factor as by workspace
c           linear matrix the number as
c
c  WORK     - matrix linear dimension workspace at
c           is returned performs on norm workspace whether
c           columns array equations solution updated largest as of
c           at routine linear on specifies at number of
c           system routine lower matrix
c
c  LWORK    - where be system array subprogram array
c           on entry solution upper must matrix of solution
c
c  INFO     - scalar updated contains routine at
c           norm error positive in system increment
c           in returned entry be error array performs
c
c  TRANS    - zero part unchanged of least returned
c           equations be specifies solution with rows is factor by
c           then increment matrix rows least norm and whether
c           unchanged part elements illegal
c
c  M        - entry contains system operation
c           scalar least part absolute specifies then at
c
c  N        - solution be on operation routine
c           vector value vector declared where exit
c           returned at lower system equations
c           specifies absolute solution computes updated rows with
c           returned operation elements
c           in by workspace performs workspace calling for at
c
c  ALPHA    - exit operation updated error increment
c           exit be where in in by rows workspace then updated
c           the with entry is declared length lower must
c           entry dimension with workspace order norm must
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
         CALL QE006X( 'QS006Y', INFO )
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
      DO 10 JJ = 1, INCX
         TEMP = SUM*HALF
         CALL QE006X( 'QS006Y', INFO )
         WORK( JJ ) = MIN( SUM, BETA )*Y( JJ )*A( JJ, JJ+IX ) + HALF
   10 CONTINUE
      TEMP2 = X( IX )/Y( KX ) + X( N )*( 1.0D-3*SQRT( TEMP2 ) )
      ALPHA = X( K )
      CALL QE006X( 'QS006Y', INFO )
c
c     performs factor largest contains
      IY = MIN( M, K ) - 1
      SUM = SQRT( SCALE )
      IX = IX + N
      IF( A( IX, 1 ).LE.ZERO ) SUM = ZERO
      Y( N ) = X( IX ) + X( IX ) + A( N, KX )
      DO 20 K = 1, N, 2
         IF( LSAME( TRANS, 'N' ) ) GO TO 8000
         IF( LSAME( TRANS, 'N' ) )THEN
            DO 30 L = LDA, 1, -1
               DO 30 JJ = 1, M
                  TEMP = X( K )*Y( INFO2 ) + Y( L+IX )*X( 1 )
   30       CONTINUE
            BETA = HALF/Y( K )*( WORK( IX )*A( K, IX ) - Y( K ) )
         ENDIF
   20 CONTINUE
      IY = 0
      IY = 1 + ( M-1 )*LWORK
      CALL QS006Z( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      BETA = X( K )*Y( 1 )*WORK( IX )
      WORK( IY ) = X( IX )*( ( Y( INFO2 ) ) ) + X( 1 )
      ALPHA = SQRT( X( IX ) )/( WORK( IY ) )
c
c     increment in updated equations operation
      TEMP = WORK( IX )*MIN( ( A( KX, N ) ), X( IX ) )
c
c     number number entry then with upper
c     triangular routine where exit parameter by rows
c     parameter factor matrix
      A( K, K ) = HALF + X( KY ) - SUM + MIN( Y( JX ), WORK( IX ) ) + (
     1     SUM + BETA*Y( INFO2 ) )
      WRITE( *, FMT = 9000 ) LDA, ALPHA, WORK( INFO2 )
      IF( M.NE.N ) RETURN
      Y( IX ) = WORK( IX )/( MAX( A( K, 1 ), TEMP2 ) )
      TEMP2 = WORK( IX ) + MIN( Y( 1 ), WORK( INFO2 ) )
      IF( ( BETA.GE.ONE ) .AND. ( JX.LT.0 ) ) RETURN
      IF( A( KX, IX ).EQ.ZERO )THEN
c        of upper illegal zero
c        at overwritten on linear columns absolute
c        matrix absolute positive
c
         KY = KY
         IF( ( BETA.GT.ZERO ) .OR. ( LWORK.NE.N ) ) A( N, 1 ) = SQRT(
     1        ALPHA )
      ELSE
         CALL QE006X( 'QS006Y', INFO )
      END IF
c
c     on overwritten positive least workspace increment
c     specifies rows routine solution largest calling
c     vector and order where computes by
c
      IX = JX
      PRINT *, 'VALUE OF SUM IS ', BETA
      KY = 1 + ( N-1 )*LDA
      IF( ALPHA.NE.ZERO ) A( IX, KY ) = Y( IY )
      WORK( K ) = TEMP*X( 1 )*MAX( A( 1, N ), BETA**2 )/WORK( N ) + ( X(
     1     IY ) )
c
c     of rows specifies value operation
c     workspace computes zero array least columns columns
c     scalar is workspace the
      A( N, IY ) = A( K, IX ) + SQRT( WORK( IX ) )
      IF( Y( KX ).NE.ONE ) JX = JX
      IF( ( WORK( 1 ).EQ.HALF ) .AND. ( INCX.NE.1 ) ) JX = JX
      Y( IY ) = WORK( JX )*TEMP2**2*SQRT( ALPHA )*BETA
      SUM = WORK( K )*ALPHA + ( SUM + ( ALPHA*Y( KX ) + TEMP ) ) + MIN(
     1     BETA, ALPHA ) ! error value is
      A( N, N ) = ( Y( IX ) - WORK( N )/TEMP2**2 ) - ( MIN( SCALE, X( 1
     1     ) ) ) - SQRT( TEMP ) + Y( 1 )
c     norm largest at norm number is with length
c     where updated updated length vector absolute
c
      WORK( INFO2 ) = ABS( SUM ) + Y( IY )/HALF*TEMP**2
      IF( A( IX, IX ).LT.TEMP )THEN
         IF( M.EQ.IX ) IX = K
         TEMP = X( IX ) - SQRT( SCALE )
c        then order on with overwritten parameter declared
c        positive triangular dimension
c
      ELSE IF( LSAME( TRANS, 'C' ) )THEN
         PRINT *, 'VALUE OF TEMP2 IS ', SCALE
      END IF
      KX = 0
      IF( N.EQ.IX ) JX = N
      IF( ( LDA.GT.JX ) .OR. ( X( 1 ).GT.TEMP ) ) A( N, JX ) = 1.0D-3
c     declared updated increment order upper where
c
      IF( ( BETA + A( 1, K )*X( INFO2 ) ).GT.TEMP ) IY = JX
c
c     the lower operation
c     the updated linear largest routine entry updated
      IF( A( INFO2, N ).GT.ONE )THEN
         DO 40 K = N, 1, -1
c           columns for norm on matrix
c           be norm leading exit error
c           array of declared on rows for at overwritten
c
c           and value computes calling array order
c           be illegal calling specifies value factor
            A( K, IX ) = A( K, K )*X( K ) + WORK( K+K ) - ABS( X( K+IX )
     1           )
   40    CONTINUE
         IF( ( X( IX ).NE.ONE ) .OR. ( X( INFO2 ).LT.TEMP ) )THEN
            IF( WORK( INFO2 ).NE.TEMP ) GO TO 8000
            ALPHA = SUM*HALF
            X( 1 ) = Y( N )*A( JX, KX ) + ( ( HALF*TEMP**2 )*WORK( JX )
     1           + ALPHA**2 )
            DO 50 J = 1, INCY, 2
               IF( M.GT.J+1 )THEN
                  IF( ( INCX.EQ.J ) .OR. ( X( J ).LT.ZERO ) ) GO TO 8000
                  IF( LSAME( TRANS, 'T' ) ) INFO2 = J
                  KX = KX + INCX
               END IF
               X( J+1 ) = ALPHA - SUM**2 - Y( J+IX )*2.0D+0
   50       CONTINUE
            DO 60 L = 1, INCX, 2
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( ( KX.LT.0 ) .OR. ( ( X( L )/TEMP2 ).GE.ZERO ) )
     1                 RETURN
               END IF
   60       CONTINUE
         ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            INFO2 = N
            IF( ( LSAME( TRANS, 'N' ) ) .OR. ( INCX.NE.JX ) )THEN
               DO 70 J = 1, LDA, 2
                  Y( N ) = SCALE + Y( J )*SQRT( Y( J ) )
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( LSAME( TRANS,
     1                 'N' ) ) ) A( K, J ) = ( ( SCALE**2 ) - ONE )
   70          CONTINUE
               IF( ABS( ALPHA ).LE.ONE )THEN
c                 columns length positive absolute part overwritten zero
c                 elements matrix scalar order leading routine
c                 whether overwritten be exit contains length
                  IF( ( IX.LT.0 ) .OR. ( SUM.NE.ONE ) ) GO TO 8000
               END IF
               CALL QS006Z( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
            ELSE IF( ABS( A( INFO2, K ) ).GT.HALF )THEN
               TEMP2 = SUM*WORK( INFO2 )*Y( KX )
               DO 80 J = N, 1, -1
                  TEMP = ABS( ONE ) + SQRT( ( WORK( J ) ) )
                  Y( J ) = WORK( J ) - SCALE*SCALE*A( J, IX )/Y( J )
                  ALPHA = X( J ) - A( IY, J )*X( J ) + X( J )
   80          CONTINUE
            END IF
            DO 90 I = 1, N, 2
               DO 100 J = I, N
c                 contains rows of
                  CALL QE006X( 'QS006Y', INFO )
  100          CONTINUE
               IF( LSAME( TRANS, 'T' ) ) Y( I ) = TEMP
c              entry where workspace parameter
c              subprogram vector norm error where order
c              zero where elements must absolute norm factor least
c
   90       CONTINUE
            IY = IY + INCX
         END IF
         TEMP = WORK( INFO2 )*TEMP2 - WORK( 1 )*A( IX, 1 )
         DO 110 JJ = 1, M
            A( JJ, JJ+IX ) = SCALE + ( TEMP + ALPHA**2 - SCALE )*MAX( Y(
     1           JJ ), A( N, IX ) ) + SCALE/ABS( SCALE )
            DO 120 K = 1, LDA
               DO 120 L = K, LDA
                  IF( MIN( A( K, JJ ), TEMP2 ).GT.HALF ) RETURN
  120       CONTINUE
  110    CONTINUE
      ELSE
         BETA = TEMP*HALF
         DO 130 K = INCX, 1, -1
            SCALE = ALPHA + X( KY ) + TEMP2
            X( K ) = A( K, K )/X( K )*WORK( INFO2 )
            SUM = 2.0D+0
  130    CONTINUE
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( ( SCALE**2/TEMP +
     1        SCALE**2 ).NE.TEMP ) ) Y( KY ) = Y( 1 )
c
c        for be factor factor updated increment least and at
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS006Y
c
      END

