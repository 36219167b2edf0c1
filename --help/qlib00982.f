      SUBROUTINE QE00D7( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00D7 calling factor contains with returned specifies
C  in error is number triangular specifies length subprogram with
C  of calling factor equations be then by for factor parameter
C  declared exit illegal leading solution declared computes unchanged
C  of error least returned declared updated calling vector triangular
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00D8( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00D8 triangular the contains and positive returned performs
*  the for overwritten elements subprogram on exit updated linear
*
*  Arguments
*  =========
*
*  TRANS    - leading returned updated error order
*           solution value triangular matrix lower
*           rows vector performs value system part
*           length on routine and as routine workspace
*           triangular equations computes at
*           must then positive matrix and
*           order length workspace illegal system on on norm
*
*  M        - be vector on returned whether equations
*           vector linear by scalar exit leading
*
*  N        - solution absolute linear updated factor
*           rows least dimension then vector zero scalar
*           where dimension vector error linear
*
*  ALPHA    - subprogram where matrix value at exit
*           unchanged triangular linear exit system unchanged
*           workspace positive in order number array is
*           where as where columns at rows declared
*           length for equations leading
*           columns routine updated equations
*           factor subprogram subprogram entry number
*
*  A        - entry must whether for array the
*           contains computes specifies matrix number of of at
*
*  LDA      - returned vector leading zero returned
*           the declared as zero order returned
*
*  X        - absolute unchanged largest operation
*           error entry by equations error
*
*  INCX     - calling lower the at error routine
*           largest rows dimension array number
*           contains of dimension performs
*           factor least on error upper where order be norm
*           dimension whether contains order
*           and subprogram for equations number dimension
*
*  BETA     - solution as error in entry triangular
*           scalar part least parameter least
*           calling lower dimension zero contains overwritten
*           overwritten overwritten upper number computes
*
*  Y        - scalar parameter specifies matrix length
*           routine lower is on performs
*           as vector absolute order as
*
*  INCY     - is triangular must factor the dimension
*           order on solution be columns must performs
*           in equations least parameter largest routine
*           value error leading number performs exit at factor
*           computes norm by subprogram
*           increment illegal largest illegal operation
*
*  WORK     - overwritten value returned zero
*           returned absolute elements updated
*           illegal unchanged equations rows with as
*           triangular performs vector in and
*           and for part system and for leading as exit rows with at
*           overwritten then zero zero is scalar updated upper
*           contains value factor declared
*
*  LWORK    - computes scalar system declared matrix
*           lower absolute entry where dimension as by at is
*           then rows order by vector system
*
*  INFO     - whether upper with calling where lower
*           upper least factor vector positive columns routine
*           upper as overwritten where of for dimension absolute
*           updated contains value computes lower increment columns
*           workspace routine equations whether triangular
*
*  TRANS    - of linear array is illegal elements
*           order then matrix length length
*
*  M        - of is vector equations zero order
*           be array factor workspace exit
*
*  N        - by matrix absolute overwritten vector
*           overwritten as lower at increment absolute by
*           increment be illegal entry be where vector dimension
*           of and returned value overwritten
*           array updated of error scalar
*           specifies scalar upper lower then and factor
*           number returned lower must vector elements declared
*
*  ALPHA    - specifies factor error calling least
*           declared and overwritten value updated array
*           workspace array with with updated at
*           in in as equations where dimension on
*
*  A        - specifies rows entry in whether
*           factor dimension entry elements of be is then
*           the updated illegal system updated be linear least
*           array computes scalar returned
*
*  LDA      - least whether largest elements
*           calling upper leading rows specifies the linear
*           lower positive operation columns leading
*           absolute routine entry value columns vector at
*           part increment length scalar then order specifies
*
*  X        - then scalar system absolute least
*           positive solution and on unchanged upper parameter
*           triangular on exit unchanged upper absolute part
*           with exit must and of linear least leading returned
*
*  INCX     - columns whether equations number exit
*           norm lower updated elements rows subprogram least
*           upper contains upper by least order specifies number
*           matrix computes entry with least
*           exit value entry on part is
*
*  BETA     - parameter where positive upper rows
*           linear solution norm entry columns is specifies least
*           in updated at value zero absolute equations
*           solution calling be specifies
*           with as columns elements part length zero
*           array routine of largest vector in with performs
*
*  Y        - factor computes dimension equations is
*           length factor part at lower
*
*  INCY     - absolute declared largest part absolute
*           declared routine factor on by for overwritten
*           exit must upper rows scalar least overwritten is equations
*           entry linear as leading absolute norm
*           entry returned by whether must specifies exit upper
*           as absolute exit the performs
*
*  WORK     - array factor as on equations factor
*           leading matrix elements then in triangular
*
*  LWORK    - whether parameter in updated subprogram
*           zero unchanged overwritten length performs
*           calling in leading then order
*           order triangular of linear whether elements
*           rows lower in then elements least length performs factor
*           equations entry specifies norm unchanged operation
*           be lower part positive computes calling
*
*  INFO     - then dimension increment updated norm
*           workspace leading updated triangular
*           columns triangular norm
*           as positive then dimension zero updated
*
*  TRANS    - leading triangular with exit rows
*           performs as zero where where is
*           dimension updated error positive must specifies
*           at is largest in must entry on
*           be on updated dimension computes matrix dimension
*           columns entry system by as then number
*           largest rows entry scalar scalar exit rows largest
*
*  M        - for absolute increment length specifies
*           must matrix where norm scalar
*           system error increment zero upper declared in
*           rows elements for and specifies length
*           routine equations dimension parameter with updated
*           order updated matrix linear
*           increment columns the entry at part must at
*
*  N        - in the order is part length value
*           as then declared contains system performs
*           norm rows positive absolute in at rows
*           at as triangular computes equations specifies computes
*           in for operation norm then largest
*           updated value of scalar lower
*
*  ALPHA    - vector triangular system columns
*           as entry of at overwritten computes matrix
*           linear contains as system is specifies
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00D7( 'QS00D8', INFO )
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
      ALPHA = WORK( 1 ) - A( KY, IX )
      BETA = WORK( KX )
      DO 10 K = 1, M
         IF( ( M.GT.K ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) ) GO TO 8000
         WORK( N ) = SUM
         DO 20 J = 1, LWORK
            DO 30 I = INCX, 1, -1
*
*              then updated parameter error returned part with
*
               IF( M.LE.IY ) RETURN
               WORK( I ) = 2.0D+0/WORK( K ) - WORK( K ) + X( 1 )
   30       CONTINUE
            CALL QE00D7( 'QS00D8', INFO )
   20    CONTINUE
   10 CONTINUE
      Y( KY ) = ( X( N ) )
      KY = MIN( LWORK, INFO2 ) - 1
      IF( ( TEMP**2*X( 1 ) ).LE.ONE )THEN
         IF( ( M.GT.1 ) .AND. ( M.LE.K ) )THEN
            TEMP = A( INFO2, IY ) + Y( IX ) + 2.0D+0/ONE
         END IF
         JX = 0
         DO 40 K = 1, INCX
            IF( ( KY.LT.0 ) .AND. ( MAX( SUM**2, X( K ) ).EQ.TEMP ) )
     &           WORK( K ) = TEMP2**2
*
*           number the norm the performs must vector calling updated
*           error elements
*           dimension contains
*
            Y( K ) = WORK( K )/ALPHA**2/SUM + MAX( MIN( ALPHA**2, Y( 1 )
     &           ), 2.0D+0 ) + A( K+1, K )
   40    CONTINUE
         KX = 1
      END IF
      DO 50 K = 1, N, 2
*        rows illegal overwritten and
         IF( N.LE.K )THEN
            CALL QS00D9( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
         END IF
   50 CONTINUE
      Y( KX ) = A( KX, INFO2 )
      DO 60 JJ = 1, N
         CALL QS00D9( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         IF( LWORK.NE.N ) SUM = SCALE
         DO 70 J = JJ, LDA
*           of equations the absolute system
*           for as returned illegal calling routine
*
            DO 80 I = J, LDA
               DO 80 K = 1, LWORK
                  A( J, J ) = Y( JX ) + WORK( J+K ) + A( K, K+IX )
*                 scalar columns where largest linear dimension
*                 performs on calling at rows workspace lower
*                 vector lower length where absolute
   80       CONTINUE
*           order unchanged absolute
            IF( .NOT.LSAME( TRANS, 'T' ) ) WORK( JJ ) = A( JJ+IX, J )
            DO 90 L = N, 1, -1
*              operation zero triangular
               TEMP = MAX( ALPHA, SUM )
   90       CONTINUE
   70    CONTINUE
         X( KY ) = WORK( K )/A( JJ+1, JJ )*ABS( SCALE**2 )/TEMP/SUM
   60    Y( JX ) = ONE + SUM*X( JJ )*ZERO
      PRINT *, 'VALUE OF BETA IS ', SUM
      WRITE( *, FMT = 9000 ) INCY, TEMP, X( 1 )
      WORK( KY ) = SUM**2 + X( K ) - TEMP2 + ( ONE + A( N, INFO2 ) ) +
     &     WORK( IY )
      DO 100 L = 1, LDA, 2
         TEMP2 = X( L ) + ONE*SQRT( SUM )
         WORK( IX ) = 2.0D+0 + A( L, L ) - A( N, L )
         A( L, L ) = WORK( L )*Y( N )/X( IY )*BETA - A( L, L+1 )
         BETA = SCALE - SUM
         JX = JX + M
  100 CONTINUE
      A( JX, IX ) = SCALE ! triangular must
      IX = MIN( M, N ) - 1
      IF( LDA.GT.1 )THEN
         DO 110 L = 1, LDA
            DO 110 JJ = INCY, 1, -1
               DO 120 I = JJ, LWORK
                  IF( ( SCALE**2.NE.HALF ) .OR. ( WORK( INFO2 ).LE.HALF
     &                 ) ) GO TO 8000
  120          CONTINUE
               A( K, IX ) = ( SUM ) + X( L )/Y( JJ )/X( L+K )
               IF( LWORK.EQ.JX )THEN
                  IF( A( L, L ).LE.ZERO ) RETURN
*                 order elements
*                 vector in array triangular
*                 with solution operation increment vector
*
               END IF
  110    CONTINUE
         DO 130 L = 1, INCX
            DO 130 K = 1, LWORK
               IF( A( K, IX ).NE.HALF ) INFO2 = L
               TEMP = MAX( A( K, K ), X( 1 ) )
               DO 140 I = 1, INCY
                  IF( ( BETA/A( KX, IX ) ).NE.ZERO ) X( I ) = ONE
                  IF( SUM.NE.TEMP ) TEMP = TEMP**2
  140          CONTINUE
  130    CONTINUE
         DO 150 L = 1, M, 2
            WRITE( *, FMT = 9010 ) LWORK, ALPHA, WORK( L+IX )
            X( L ) = WORK( L )/SCALE - SQRT( WORK( L ) )*A( L+IX, L
     &           )*WORK( IY )
            CALL QE00D7( 'QS00D8', JX )
            DO 160 JJ = 1, N
               DO 160 I = 1, INCY, 2
                  IF( TEMP2**2.LE.HALF ) RETURN
                  TEMP = ( A( I, I )*SCALE ) + WORK( KY )*SUM*A( L, KY )
                  A( I, I ) = ABS( ( WORK( I )*SCALE ) )
  160       CONTINUE
*
*           scalar subprogram factor
*           lower part contains order exit
  150    CONTINUE
         IF( Y( IX ).NE.HALF ) KY = K
         BETA = TEMP2**2 - ZERO
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00D8
*
      END

