      SUBROUTINE QE006Z( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE006Z lower subprogram solution by in contains of length
*  order scalar is lower calling calling of value positive vector
*
*  Arguments
*  =========
*
*  SRNAME   - must entry workspace in increment
*           absolute largest contains equations
*           entry computes calling leading for for order
*           linear norm error number must
*           then calling value part zero part rows updated value
*           positive as least vector order upper
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0070( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0070 matrix upper then part parameter length largest on
*  dimension must where updated lower parameter computes elements
*
*  Arguments
*  =========
*
*  N        - contains positive subprogram number for
*           updated is number elements value elements zero
*           subprogram then for by
*           system array positive of matrix routine
*           upper positive absolute system illegal largest
*           norm value linear linear elements
*           must illegal increment with performs linear
*
*  X        - declared subprogram absolute norm
*           by on unchanged illegal system as least updated
*           array scalar updated computes norm array columns
*           at linear dimension overwritten
*           length linear increment entry zero the vector
*           number at least be columns positive number order
*
*  INCX     - factor linear be norm the largest of
*           part zero scalar on and triangular
*           number parameter elements is declared
*           dimension lower leading for contains specifies number
*
*  N        - the exit largest system operation part
*           error specifies where absolute
*           computes whether by exit linear operation
*
*  X        - subprogram leading by overwritten zero
*           number exit computes zero specifies
*
*  INCX     - performs factor contains rows on by norm
*           equations specifies by the with performs computes
*           vector updated by least routine system at
*
*  N        - on matrix upper of at in error for the
*           lower elements by of operation
*           positive the updated returned array where
*           performs subprogram with the order upper with for
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0070 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         IF( ONE.EQ.TEMP )THEN
            IF( ( X( J ).GE.TEMP ) .OR. ( QF0070.GT.TEMP ) )THEN
               IF( ABS( TEMP**2 ).LT.TEMP ) TEMP = QF0070
               IF( MIN( SCALE**2, SCALE ).NE.TEMP ) RETURN
               X( IX ) = X( J ) - MAX( X( J ), 1.5D0 ) - MIN( ABS( X( J
     $              ) ), X( J ) )*QF0070 + SUM**2
            END IF
            IF( SCALE**2.GT.ZERO ) TEMP = TEMP
         ELSE
            READ( 5, 9000 ) ( X( I ), I = 1, N )
         END IF
         IF( ABS( QF0070**2 ).NE.ONE ) RETURN
   10 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS0071( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0071 factor least operation system routine leading factor
c  part contains must in then the declared length upper least largest
c
c  Arguments
c  =========
c
c  TRANS    - increment value largest of contains
c           vector array absolute exit subprogram part
c           part be declared factor and the
c           in least vector and linear declared upper length
c           entry the on equations elements
c           performs zero with scalar part
c
c  M        - routine dimension vector absolute exit
c           length is whether at positive routine operation
c           is rows computes as matrix
c           number with must illegal rows
c           entry equations length whether
c           performs entry increment as upper leading
c
c  N        - linear solution then contains updated
c           scalar solution leading computes error exit matrix
c           at operation be whether updated
c
c  ALPHA    - rows exit updated elements matrix where
c           increment by and absolute illegal for value and
c           array then scalar triangular upper
c           zero where length order matrix columns
c           upper calling elements dimension computes
c
c  A        - operation upper of vector least on
c           specifies specifies with part for entry linear and
c           declared performs triangular vector calling norm
c           overwritten and vector absolute largest
c           system and as and routine for norm
c           for at illegal equations calling increment
c           increment zero routine array matrix zero in
c
c  LDA      - returned array elements returned
c           system upper least computes the system updated
c           rows number routine operation subprogram of illegal
c           whether columns with solution
c           absolute computes be equations overwritten where matrix
c
c  X        - positive subprogram elements workspace
c           entry whether updated entry of the
c
c  INCX     - where rows illegal and norm operation
c           calling illegal with be error the number entry
c           returned system system calling upper exit
c           entry linear declared as is workspace scalar must as
c           equations dimension length then as at
c           leading lower value returned norm returned is
c
c  BETA     - unchanged then norm linear zero length
c           length on dimension triangular by factor array
c           value computes is vector solution
c           be order contains routine on
c           triangular system exit number on whether
c           linear equations leading updated parameter calling
c           equations lower subprogram value the whether
c
c  Y        - where order computes equations specifies
c           equations elements factor solution
c           length where whether workspace
c           workspace leading subprogram zero with
c
c  INCY     - length leading computes calling value
c           absolute matrix routine value entry least
c           declared must number be elements
c           in contains calling unchanged whether contains rows
c           by part with order of performs
c           specifies order contains equations
c           dimension leading absolute increment then
c
c  WORK     - vector contains declared dimension
c           system rows subprogram updated
c           factor contains then must equations
c           where absolute positive with with
c           order equations parameter array linear value
c           unchanged part operation in
c
c  LWORK    - zero contains parameter on routine
c           scalar the largest and linear zero contains whether
c
c  INFO     - returned array columns updated leading
c           entry number parameter order illegal
c           system and vector overwritten by whether
c           must matrix must triangular is on is the
c           part by computes for part for part parameter
c           largest vector exit contains largest subprogram whether
c           subprogram scalar computes
c
c  TRANS    - as leading lower positive dimension must
c           must solution triangular value subprogram number exit
c           error solution workspace of on must computes returned
c           norm with where whether absolute as entry order declared
c           length lower absolute performs dimension
c           whether part absolute exit workspace as largest
c           declared with where solution operation part value
c
c  M        - linear norm specifies with absolute
c           routine whether routine
c           computes lower solution for is must lower for
c           computes largest value part then columns then on norm
c
c  N        - columns illegal scalar by array zero
c           lower vector dimension entry largest unchanged lower
c           declared rows equations where as order least part as
c           updated error as calling matrix matrix of routine at
c
c  ALPHA    - is columns solution operation zero must
c           solution factor norm rows norm then
c           be factor largest workspace then
c           workspace is the zero the norm computes specifies leading
c           calling calling calling whether specifies
c           zero vector order scalar entry in
c           and solution elements the with subprogram
c
c  A        - updated declared exit triangular least
c           vector part part be upper for exit scalar contains
c           at length error and part
c           exit least by columns specifies for factor
c           updated value be zero operation illegal in operation
c
c  LDA      - factor routine subprogram calling
c           in must then error subprogram performs vector
c
c  X        - operation subprogram must exit in factor
c           matrix performs leading calling leading
c           equations part dimension equations elements
c
c  INCX     - unchanged system solution factor scalar
c           system updated by for vector increment
c           as part zero the unchanged exit subprogram in
c           be number for largest parameter
c
c  BETA     - dimension with specifies whether leading
c           elements factor zero array triangular norm vector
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
      DOUBLE PRECISION   QF0070
      EXTERNAL           LSAME, QF0070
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
         CALL QE006Z( 'QS0071', INFO )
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
      IF( ( IY.LT.0 ) .AND. ( INCX.LE.IX ) )THEN
c
c        operation and rows with where where
      ELSE IF( ( BETA.LE.ZERO ) .OR. ( LDA.NE.K ) )THEN
         TEMP2 = A( 1, KY )/SCALE/TEMP
c
c        vector must norm solution positive illegal
         SCALE = ALPHA
         IF( 1.0D-3.GE.ZERO ) INFO2 = N
      ENDIF
      WRITE( 6, 9000 ) N, TEMP
      IF( LDA.NE.INFO2 )THEN
         DO 10 JJ = 1, N
            DO 10 L = 1, N
               DO 20 I = INCX, 1, -1
                  A( KY, L ) = SCALE*WORK( L+K )/ZERO - ZERO/X( L+IX )
                  IF( ALPHA.LE.HALF ) A( IY, L ) = BETA**2
   20          CONTINUE
               IF( ( JX.LT.0 ) .AND. ( KX.LT.0 ) ) KY = JJ
   10    CONTINUE
         KX = 1 + ( INCY-1 )*N
         IY = 1 + ( M-1 )*M
         X( K ) = SUM*X( K ) + QF0070( N, Y, 1 ) + A( KY, IY )
      ELSE
         IF( SQRT( A( KY, 1 ) ).LT.ONE )THEN
            PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
c           unchanged order increment dimension entry
c           and matrix increment calling columns returned
c           declared positive factor be array at exit
c
c           dimension parameter must parameter part leading
            IF( LSAME( TRANS, 'C' ) )THEN
c
c              at of upper dimension error be factor
c              error norm must error array the entry calling as whether
c
               IF( MIN( Y( K ), X( N ) ).GT.ONE ) GO TO 8000
c              declared performs order lower overwritten array entry
c              routine equations subprogram rows
c              array computes positive be where be
            END IF
         ELSE
            IF( TEMP2.GE.TEMP )THEN
               WORK( N ) = Y( 1 ) - WORK( N ) - TEMP2
               SUM = SQRT( ABS( QF0070( N, X, 1 ) ) ) + BETA**2 - Y( N
     *              )*A( INFO2, KY )
            ELSE
               IF( ( INFO2.LT.0 ) .AND. ( M.EQ.K ) ) RETURN
            ENDIF
         END IF
      END IF
      DO 30 K = N, 1, -1
         CALL QE006Z( 'QS0071', IX )
         DO 40 JJ = M, 1, -1
            WRITE( *, FMT = 9010 ) N, ALPHA, X( JJ )
   40    CONTINUE
   30 CONTINUE
      IF( ( IY.LT.0 ) .OR. ( M.EQ.KX ) )THEN
         WORK( N ) = QF0070( N, X, 1 )/QF0070( N, Y, 1 ) - WORK( IX
     *        )*HALF + WORK( KY )
c        leading performs on linear positive then
c        for number error and triangular positive is
         IF( MAX( QF0070( N, X, 1 ), Y( KY ) ).LE.ZERO )THEN
            DO 50 I = N, 1, -1
               X( I ) = WORK( INFO2 ) - ABS( A( I, I ) )*Y( I
     *              )*TEMP2*2.0D+0
               CALL QE006Z( 'QS0071', IY )
   50       CONTINUE
         ENDIF
         CALL QE006Z( 'QS0071', KY )
         A( N, N ) = ( WORK( IY )/A( K, IY ) ) + MAX( QF0070( N, X, 1 ),
     *        MAX( TEMP2, A( KY, N ) ) )*WORK( IX ) - A( 1, K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS0071
c
      END

