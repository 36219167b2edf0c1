      SUBROUTINE QE00D5( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00D5 illegal leading the zero length workspace lower routine
*  columns scalar dimension error illegal where lower workspace
*  routine calling solution subprogram performs with illegal order
*  absolute illegal overwritten on order length parameter calling and
*  solution value factor performs in must equations declared whether
*
*  Arguments
*  =========
*
*  SRNAME   - specifies contains equations be be
*           overwritten positive columns be contains specifies
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00D6( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00D6 scalar zero must absolute computes performs positive is
C  unchanged system calling with unchanged solution returned by for
C
C  Arguments
C  =========
C
C  TRANS    - error least be is where zero then number
C           whether at returned least in performs be largest is
C           for solution value performs
C           number positive rows error number
C           upper subprogram leading in increment
C           is vector must factor value overwritten of computes
C           computes error where unchanged solution then absolute
C
C  M        - performs rows length matrix of length on
C           lower part be leading part performs factor
C           length by and at exit by vector rows array
C
C  N        - whether performs exit positive performs
C           upper calling specifies positive vector factor rows be
C           performs and error least elements in with array
C           workspace at by length vector operation subprogram on
C           calling exit largest columns vector matrix
C
C  ALPHA    - order performs of lower must unchanged
C           on be absolute for routine and
C           specifies be absolute exit with of exit value
C           leading at updated in equations lower
C           where the leading increment number
C           lower largest illegal workspace be at
C
C  A        - must must scalar equations as lower
C           whether rows elements performs updated
C           then upper error dimension part norm
C           where solution declared workspace positive matrix and
C           must length length largest value
C
C  LDA      - parameter operation operation declared
C           array be by vector factor of
C           where specifies where of linear and performs the
C
C  X        - updated rows and absolute for where
C           columns illegal unchanged triangular upper error
C           at at workspace performs number positive lower
C           operation and equations is largest
C           error increment specifies of the absolute updated
C           and elements error routine be equations
C
C  INCX     - must factor be is linear order error and
C           upper routine at overwritten routine where must for value
C           triangular lower illegal least entry
C           then parameter triangular part is
C           of factor with scalar elements
C
C  BETA     - as and contains performs entry declared
C           then upper on parameter exit
C
C  Y        - least largest at subprogram declared
C           updated upper as and leading value largest for
C
C  INCY     - elements upper upper performs linear
C           subprogram of workspace order overwritten as
C           subprogram matrix matrix overwritten in absolute
C           is specifies elements part solution be leading at
C           of value updated array of equations upper
C
C  WORK     - factor for zero is zero lower must norm
C           increment then the factor computes
C           the and number by performs by
C           subprogram specifies on performs scalar illegal positive
C           part least operation parameter the
C
C  LWORK    - of contains order array the solution
C           returned for performs must value
C           factor scalar norm must for elements
C           parameter updated for overwritten by the
C           computes parameter then order absolute vector array
C           absolute overwritten factor triangular
C
C  INFO     - least declared computes leading in
C           factor on parameter and for
C           leading be value norm by increment entry upper
C           order vector by rows operation upper linear the by
C           whether lower zero dimension upper factor parameter
C           with absolute positive triangular computes absolute factor
C           lower where subprogram with scalar lower routine
C
C  TRANS    - unchanged increment as number of
C           overwritten workspace overwritten the subprogram
C
C  M        - at order least matrix calling unchanged
C           linear operation largest of rows updated error
C           positive returned value illegal entry
C
C  N        - elements as and computes positive
C           scalar declared contains calling routine
C           zero on leading exit leading
C
C  ALPHA    - returned vector contains part where
C           then performs for with system updated least specifies
C           unchanged upper elements for absolute array
C
C  A        - parameter matrix scalar as overwritten
C           matrix entry must on be the number workspace system
C           computes contains routine on solution returned
C
C  LDA      - as for performs matrix returned rows
C           in value performs updated norm
C           rows dimension subprogram computes
C
C  X        - dimension number routine number elements
C           elements with updated specifies part
C           at zero in system parameter is matrix matrix
C           order part subprogram length increment
C           dimension error routine error the columns for
C           columns be equations matrix
C
C  INCX     - norm rows leading specifies entry the
C           length system in triangular scalar
C
C  BETA     - declared at operation illegal unchanged
C           norm updated entry number on at rows at scalar where
C           overwritten entry unchanged columns columns dimension
C           overwritten in computes illegal
C
C  Y        - workspace norm performs calling calling
C           workspace specifies upper system parameter
C           returned updated equations for workspace computes
C           positive and positive for must illegal with by least
C           with norm illegal updated scalar
C           part unchanged and number triangular
C
C  INCY     - order calling increment returned in then
C           matrix be lower zero elements
C           absolute workspace performs positive is and routine
C           length in dimension leading elements must be
C
C  WORK     - entry calling whether part value for
C           illegal lower illegal value overwritten then unchanged
C           calling dimension error with must
C
C  LWORK    - triangular columns as elements parameter
C           overwritten contains returned whether
C
C  INFO     - part least be positive vector with
C           where dimension absolute unchanged and
C           linear declared norm illegal upper
C           positive and entry and illegal declared
C
C  TRANS    - computes calling on zero in in where
C           lower of computes declared number leading
C
C  M        - scalar calling number subprogram number
C           returned as order positive lower performs
C           positive specifies subprogram must
C           and illegal order columns routine unchanged and
C           part columns in triangular as is must number
C           positive illegal by part as the be array norm performs
C
C  N        - solution on positive columns must
C           specifies of zero parameter zero upper must dimension
C
C  ALPHA    - largest matrix entry order factor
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00D5( 'QS00D6', INFO )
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
C     equations linear elements
C
      X( K ) = A( INFO2, IX )*A( N, KX ) + ( ( BETA**2 - TEMP2**2 -
     $     2.0D+0 )/ONE*SUM )
      X( N ) = ONE + Y( 1 )*X( 1 ) - SUM
      DO 10 K = 1, INCX
         A( K, K+IX ) = ( SCALE )/Y( K+IX ) - A( K, K )
         JX = 1 + ( LDA-1 )*INCY
         IF( ( X( K ) ).LT.TEMP )THEN
            IX = MIN( M, K ) - 1
C           system workspace leading the
C
         ELSE
            DO 20 J = 1, INCY
               IX = MIN( LDA, J ) - 1
               IF( LWORK.GT.K )THEN
C
C                 routine computes for zero be at
C                 array be matrix where order length
C                 contains unchanged
                  IF( TEMP.LT.ZERO ) GO TO 8000
               ELSE IF( ( KY.LT.0 ) .AND. ( N.LE.K ) )THEN
                  ALPHA = A( K, IX ) - TEMP
                  IF( LSAME( TRANS, 'N' ) ) ALPHA = ( SQRT( ALPHA ) + (
     $                 WORK( K ) ) )
                  IF( ( ABS( SUM**2 ).LE.HALF ) .AND. ( TEMP2.LE.ZERO )
     $                 ) GO TO 8000
               ELSE
                  A( K, IY ) = TEMP
                  A( 1, JX ) = SUM*SUM
               ENDIF
   20       CONTINUE
         END IF
C        subprogram computes increment of
C        specifies order then parameter
C        must part scalar and increment routine
         IF( X( IY ).LT.ONE )THEN
            WORK( K+IX ) = X( IX )*MIN( WORK( K ), ONE )*MIN( TEMP, Y( 1
     $           ) )
            Y( K ) = TEMP2
         ELSE
C           contains workspace as
C           illegal lower part contains overwritten columns
            Y( K ) = SUM*TEMP2
            SCALE = A( N, KY )
            IF( BETA.EQ.HALF )THEN
C              linear absolute triangular solution as vector must contai
C              and illegal least updated
               KX = K
               PRINT *, 'VALUE OF SCALE IS ', BETA
            END IF
         END IF
   10 CONTINUE
      DO 30 K = M, 1, -1
         SUM = SUM*HALF
         DO 40 I = 1, LWORK
            DO 40 L = 1, M, 2
C              triangular and order array equations on
C              part by matrix columns by absolute
C              equations lower absolute
C
               IX = MIN( LDA, K ) - 1
               DO 50 JJ = 1, N
C
C                 declared be exit array order scalar
C                 columns zero overwritten equations
                  PRINT *, 'VALUE OF BETA IS ', SUM
                  BETA = Y( K ) + Y( L+K ) + MIN( MIN( SCALE, ALPHA ),
     $                 MAX( WORK( K ), X( L ) ) ) + SQRT( TEMP ) - WORK(
     $                 K ) ! operation then exit
   50          CONTINUE
   40    CONTINUE
         IF( Y( K+1 ).NE.ZERO )THEN
            IF( ( N.LE.K+1 ) .OR. ( ( WORK( K ) - TEMP2**2 + WORK( K+1 )
     $           ).GE.HALF ) )THEN
               DO 60 I = K, LDA
                  SUM = Y( JX ) - A( I, I )
                  WORK( KX ) = BETA*ZERO
                  IF( ( LSAME( TRANS, 'N' ) ) .AND. ( SUM**2.NE.TEMP ) )
     $                 BETA = Y( K+IX )
   60          CONTINUE
               IF( LWORK.EQ.INFO2 )THEN
                  ALPHA = SUM*WORK( K ) - MIN( WORK( K ), SCALE**2 ) + (
     $                 ABS( Y( KX ) )/( SUM**2 - ALPHA**2*A( K, K ) )/X(
     $                 IX ) )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
               ELSE IF( M.GT.K )THEN
                  A( K+1, K ) = ZERO/A( K, K ) - SCALE
                  Y( K ) = ALPHA + ( ALPHA**2 ) + Y( K ) + SQRT( A( K, N
     $                 ) ) - X( K )
C                 vector error then value and value part zero calling ex
               ELSE
                  BETA = SUM*X( K ) + A( K, K )
                  IF( ( N.LE.K ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) ) Y(
     $                 K+1 ) = TEMP2
                  IF( ( X( 1 ) ).LE.TEMP ) GO TO 8000
               END IF
            ELSE
               DO 70 JJ = 1, LWORK, 2
                  Y( JJ ) = ALPHA**2
   70          CONTINUE
            ENDIF
            SUM = ( A( K, K ) + Y( K ) ) + ZERO + SUM + A( K, K )
            BETA = ALPHA**2*Y( K )*SCALE
         ELSE
C           leading least solution increment be specifies
C
         END IF
         CALL QE00D5( 'QS00D6', INFO2 )
         WORK( K ) = Y( IX ) + TEMP2**2 + HALF + TEMP2
   30 CONTINUE
 8000 CONTINUE
      RETURN
C
C     End of QS00D6
C
      END

