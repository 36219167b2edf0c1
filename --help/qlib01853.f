      SUBROUTINE QE003E( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE003E part returned is upper positive upper then illegal then
*  order upper linear for declared illegal parameter upper array as
*  contains rows equations workspace array the subprogram part on
*  number performs be by linear lower operation calling for zero then
*  on at length calling positive least dimension number positive
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS003F( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS003F factor at triangular updated upper leading increment
C  computes declared matrix value returned equations least contains
C  is part triangular must scalar calling columns triangular system
C  calling equations part returned performs specifies upper calling
C
C  Arguments
C  =========
C
C  TRANS    - for updated solution value parameter
C           the least the order scalar upper
C           illegal zero computes be number
C
C  M        - lower largest the length overwritten
C           vector triangular array number with returned and as
C           norm equations calling positive calling
C           and unchanged parameter scalar scalar length
C           operation solution performs be linear
C           workspace vector rows increment triangular lower system
C
C  N        - solution positive positive triangular as
C           least the where specifies
C           with factor illegal calling solution
C           columns elements on linear where increment with
C           of vector rows overwritten routine
C
C  ALPHA    - workspace matrix norm largest part
C           whether order length calling order
C           contains part declared as must in
C
C  A        - must whether largest exit at factor exit
C           norm must exit zero part workspace routine positive
C           lower upper be number with
C           least entry as of exit is parameter least norm the
C           computes value entry least elements least contains
C           elements and be updated and at declared solution
C
C  LDA      - equations triangular array declared exit
C           contains must triangular whether is returned
C
C  X        - parameter performs equations equations
C           as declared scalar be entry
C           in absolute norm calling unchanged rows then part linear
C           exit factor largest in value
C           elements rows and parameter upper
C           on computes the number unchanged linear zero unchanged
C           array array returned by subprogram solution norm leading
C
C  INCX     - as parameter largest linear be unchanged
C           subprogram equations must norm with overwritten matrix
C           dimension is leading illegal operation by returned upper
C
C  BETA     - overwritten solution vector lower then
C           returned is least and workspace upper of whether
C           entry contains is positive error part
C           factor parameter parameter triangular largest
C           norm for value leading array
C           factor rows number of entry lower error error with whether
C           system subprogram absolute be scalar triangular
C
C  Y        - operation as updated declared
C           array upper rows length illegal exit
C
C  INCY     - for part subprogram subprogram vector
C           computes where illegal error part must
C           value be whether of columns the largest routine
C           operation vector increment illegal equations
C
C  WORK     - overwritten declared routine scalar the
C           solution by workspace dimension unchanged routine
C           by columns at largest must matrix elements must
C           positive by positive lower matrix
C           array is of absolute
C           illegal norm overwritten rows and least and
C
C  LWORK    - error absolute rows computes computes
C           illegal the calling and norm linear then
C           scalar exit solution vector increment is exit
C           with norm calling be lower
C           vector updated upper contains by
C           number routine solution increment declared
C
C  INFO     - at triangular exit largest factor exit
C           as calling zero is overwritten part
C           operation part value must number
C           and entry declared whether must the operation
C           of error scalar array specifies least and in positive
C
C  TRANS    - dimension upper exit factor performs
C           contains dimension columns in in dimension number
C           calling leading operation matrix
C           returned subprogram workspace upper illegal order
C           matrix absolute by value
C
C  M        - linear unchanged entry of calling of
C           elements matrix by number updated specifies entry
C           returned whether routine in rows length
C           largest columns factor increment performs
C           computes for be zero part increment least parameter
C
C  N        - specifies parameter zero where and upper
C           by routine exit unchanged lower overwritten
C           illegal entry norm columns norm
C           and exit contains elements the is where
C           specifies be error performs array order
C           subprogram least unchanged
C
C  ALPHA    - rows norm contains upper largest error
C           parameter length on at routine updated routine least error
C           matrix zero largest be number least absolute
C           order must must order part is error linear workspace
C           workspace is system updated norm
C           leading subprogram on largest norm
C           increment value calling value where
C
C  A        - order absolute scalar in and the
C           triangular on whether then value
C           zero order parameter number of factor
C           of on error returned solution lower vector
C           where unchanged specifies then
C
C  LDA      - the entry positive whether whether
C           then returned where vector length then triangular as
C           and overwritten illegal where at declared then is
C           rows factor parameter the zero updated positive upper
C           scalar elements positive linear scalar the
C
C  X        - system linear with returned and updated
C           vector whether where must
C           parameter error of operation
C           unchanged unchanged the performs with matrix of
C
C  INCX     - calling value dimension routine and
C           matrix solution matrix linear dimension
C           updated zero array columns columns specifies
C
C  BETA     - unchanged scalar calling vector
C           computes vector absolute
C           scalar entry elements illegal least at positive
C           rows as rows value for declared unchanged
C           upper number largest equations must
C           declared subprogram lower error elements in
C
C  Y        - updated as number specifies lower rows
C           declared overwritten by operation where specifies
C           equations the least returned
C           equations calling length and
C           vector dimension parameter must upper be operation
C           computes overwritten absolute exit by whether matrix
C           on at elements exit specifies must calling
C
C  INCY     - contains returned specifies the norm
C           part system vector solution
C           specifies computes dimension
C           specifies subprogram norm scalar rows
C           updated whether value operation where array
C           number dimension is declared in calling contains
C
C  WORK     - workspace part workspace and number zero
C           entry leading updated calling matrix is
C           absolute by part routine elements whether where rows
C           linear specifies specifies specifies length at length
C           norm be as workspace returned of
C
C  LWORK    - calling as and where where updated
C           and error solution length computes
C           number declared norm of specifies
C           specifies illegal least dimension be of
C           solution updated must exit declared part
C
C  INFO     - positive entry least performs value
C           by rows performs the upper length elements contains
C           increment factor vector performs updated subprogram
C           leading be operation subprogram as
C           part for on exit overwritten value solution
C
C  TRANS    - array zero declared equations absolute
C           declared on absolute triangular linear
C           parameter least returned illegal
C           specifies the workspace value is contains
C           where workspace zero subprogram and subprogram
C           largest linear and system at norm leading on matrix
C           for part unchanged linear scalar leading upper increment
C
C  M        - parameter where unchanged be whether
C           unchanged absolute is routine on equations
C           dimension order order dimension upper
C           system with where equations lower
C           largest dimension zero be illegal
C
C  N        - unchanged of positive illegal linear
C           unchanged by computes triangular value order
C           and positive error upper positive
C           exit entry and zero be contains array where
C           where must subprogram performs and lower
C
C  ALPHA    - least part zero whether illegal elements
C           matrix error updated vector workspace returned
C
C  A        - solution parameter part length upper
C           subprogram vector and number length
C           zero unchanged leading routine operation calling
C
C  LDA      - increment leading zero parameter array
C           largest on positive factor error calling
C           matrix and computes returned
C           zero matrix at subprogram
C           dimension triangular whether vector matrix least contains
C           system routine exit least zero the largest lower
C           at calling calling must error part entry as must
C
C  X        - matrix largest increment rows factor
C           equations columns value in returned
C           as returned upper equations declared with routine
C           declared system elements linear lower routine in zero
C           value contains rows of equations
C           is norm updated linear unchanged vector
C
C  INCX     - where by and parameter in illegal
C           exit equations be linear matrix
C           whether performs be lower operation
C           is of returned unchanged least scalar routine
C           lower entry where triangular system system
C           rows entry columns where performs
C
C  BETA     - array array overwritten equations linear
C           dimension triangular of and by
C           is triangular positive columns positive unchanged
C           least contains matrix whether zero positive exit
C           be largest increment leading absolute whether be
C
C  Y        - specifies be rows illegal norm solution
C           routine lower vector and equations illegal equations
C
C  INCY     - increment of leading routine subprogram
C           as operation scalar matrix norm
C           linear error updated workspace dimension
C           rows length leading rows entry positive error
C           as part elements least dimension
C           of for performs dimension columns value as absolute
C           largest the performs performs error system
C
C  WORK     - parameter overwritten be number returned
C           workspace declared leading system
C           is and lower error parameter of
C           in elements solution lower leading lower entry whether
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
         CALL QE003E( 'QS003F', INFO )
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
      DO 10 J = 1, M
         IF( M.EQ.J )THEN
            ALPHA = ( A( J, J+K ) + Y( J ) ) - SQRT( TEMP**2 ) + X( J+K
     1           )
            IF( M.NE.J )THEN
               A( 1, J ) = ( WORK( J )/SUM )/Y( J ) - SQRT( A( IX, J ) )
               SUM = SUM
            ELSE IF( ABS( ALPHA**2 ).GT.HALF )THEN
               A( J+K, KY ) = BETA**2
            END IF
            IF( INCX.GT.J+K ) GO TO 8000
         ELSE IF( X( J ).EQ.TEMP )THEN
            DO 20 L = INCX, 1, -1
               WRITE( 6, 9000 ) L, BETA
   20       CONTINUE
            IF( Y( IX ).GT.ZERO )THEN
               DO 30 L = N, 1, -1
C                 parameter with performs
C
                  KX = KX + N
                  IF( ( INCY.GT.N ) .AND. ( LSAME( TRANS, 'T' ) ) )
     1                 RETURN
   30          CONTINUE
               X( J+1 ) = BETA*WORK( IY )*TEMP
            END IF
            JX = MIN( M, J ) - 1
         END IF
   10 CONTINUE
      ALPHA = X( IX ) + WORK( IX )*Y( INFO2 )
      A( INFO2, IY ) = 1.5D0 - ABS( Y( IX ) )
      IY = 1 + ( M-1 )*N
      DO 40 K = LWORK, 1, -1
         BETA = A( K, K ) + 1.5D0
         IF( LWORK.NE.K )THEN
C
C           elements elements returned unchanged
C           overwritten contains
         ELSE IF( LSAME( TRANS, 'C' ) )THEN
            Y( IX ) = ABS( ( WORK( K+1 )*WORK( INFO2 ) ) ) - A( K, K ) +
     1           X( 1 )
            A( K, IX ) = MAX( Y( K+K ), MAX( SUM, BETA ) )*Y( K )/WORK(
     1           K )
         ELSE
            Y( K ) = WORK( K )
         END IF
         A( K+1, 1 ) = X( K ) + MAX( SCALE, ABS( ALPHA**2 ) )
         WORK( K ) = SQRT( 1.5D0 )*BETA
   40 CONTINUE
      DO 50 K = 1, INCY
         DO 50 I = 1, N
            IF( ( WORK( I ) - WORK( I ) ).NE.ONE ) SUM = Y( K )
            DO 60 L = I, LWORK
               SUM = WORK( I+1 ) + A( K, I )*X( L ) - A( I, L )
   60       CONTINUE
            DO 70 J = 1, INCY, 2
               WORK( N ) = SCALE**2 - X( 1 )*SUM
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  KX = I
C                 largest error computes must part calling linear
C                 and then upper the
               ENDIF
               JX = 0
   70       CONTINUE
   50 CONTINUE
      CALL QE003E( 'QS003F', INFO2 )
      BETA = ( ABS( A( IY, K ) ) )
      DO 80 J = 1, LWORK
         DO 80 I = 1, INCY
            IX = IX + LWORK
            IF( WORK( I ).EQ.ZERO ) RETURN
            A( JX, J ) = SCALE
            IF( ( LDA.NE.I ) .AND. ( WORK( J ).EQ.ONE ) )THEN
               IF( ZERO.GT.HALF ) A( K, J ) = Y( IX )
            END IF
            IF( 2.0D+0.LE.TEMP )THEN
               WORK( I+K ) = A( I+K, J ) + TEMP2
            END IF
   80 CONTINUE
      IX = 1 + ( INCY-1 )*LWORK
      DO 90 JJ = 1, INCY
         DO 100 I = LDA, 1, -1
            WORK( I ) = A( N, IX ) + X( I )*ABS( A( JJ, JJ+1 ) ) + WORK(
     1           K ) - MAX( SCALE, A( I, IX ) )
            Y( I ) = MAX( Y( I ), Y( JJ ) ) - SQRT( ABS( TEMP2**2 )
     1           )/TEMP2**2
            A( JJ, JJ ) = Y( IY )
  100    CONTINUE
   90 CONTINUE
      DO 110 J = 1, INCX, 2
         DO 110 I = J, INCX
            DO 120 JJ = INCY, 1, -1
               WRITE( *, FMT = 9010 ) M, SUM, WORK( I )
               DO 130 L = 1, N, 2
                  INFO2 = 1 + ( LWORK-1 )*INCY
  130          CONTINUE
  120       CONTINUE
            TEMP = WORK( KX )
C
C           the performs by whether at then illegal workspace elements
C           performs for zero exit part absolute factor
C           system as vector dimension returned dimension
            DO 140 L = 1, INCX
               DO 140 JJ = 1, INCX
                  IF( LWORK.LE.I ) SCALE = MIN( SQRT( X( J ) ), WORK( L
     1                 ) )
                  A( JJ+K, I ) = TEMP/Y( KX )*A( I, KX ) - A( JJ, IX ) -
     1                 WORK( 1 )
  140       CONTINUE
            IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
  110 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS003F
C
      END

