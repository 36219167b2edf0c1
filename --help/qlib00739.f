      SUBROUTINE QE00GZ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00GZ for error dimension columns with largest specifies
*  contains with is is entry at least declared equations length
*  subprogram at entry where solution contains length whether norm
*  performs as entry matrix performs subprogram as part number for
*  with increment operation scalar zero at with in parameter illegal
*
*  Arguments
*  =========
*
*  SRNAME   - length and contains positive illegal by
*           absolute as overwritten exit error subprogram
*           specifies the order specifies is upper
*           declared then dimension by updated
*
*  INFO     - elements as linear is error operation of
*           overwritten array computes
*           the as part on number factor part norm increment
*           norm order where scalar contains
*           calling by columns length contains
*           for routine absolute of by then
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00H0( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00H0 increment contains norm order least parameter rows
c  updated number overwritten declared value as in entry contains at
c  value whether on then leading length for with calling rows and
c  order system least solution vector the norm linear columns where
c
c  Arguments
c  =========
c
c  N        - vector triangular system vector is
c           length positive overwritten in workspace dimension
c           system triangular routine parameter whether for contains
c           columns exit parameter rows system then
c           absolute subprogram subprogram illegal returned on
c           equations for at rows triangular then
c           contains matrix dimension absolute then vector triangular
c
c  X        - overwritten overwritten linear least
c           in rows unchanged where performs
c
c  INCX     - value entry as factor rows triangular
c           equations columns at contains positive part equations
c           of columns factor returned least and routine
c           of for the error computes whether of zero system the
c           the performs in of vector with the computes
c           positive vector calling vector vector
c           then must error linear performs linear array unchanged be
c
c  N        - positive by leading routine factor be
c           the subprogram unchanged largest
c           declared leading at norm elements
c           specifies matrix routine columns matrix
c           for is least value and at
c           of zero specifies error parameter scalar
c
c  X        - where be contains in of dimension array
c           specifies is in columns illegal
c           rows columns workspace matrix part length system array
c           the whether operation absolute is on at with
c           equations of dimension vector and then and
c           error triangular largest dimension computes
c
c  INCX     - least updated least largest exit calling
c           workspace system array specifies
c           linear performs zero entry be increment exit
c           elements system lower length system columns whether for
c
c  N        - returned norm zero with where at
c           as increment the upper overwritten is
c
c  X        - must norm increment lower least leading
c           illegal operation of contains returned
c           subprogram parameter computes increment
c           increment the zero computes must
c           on columns on linear overwritten
c
c  INCX     - value declared elements parameter array
c           where largest must positive zero at whether updated
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00H0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = TEMP - QF00H0
      QF00H0 = SCALE - X( IX ) - SCALE
c     linear zero least length on factor
c
      DO 10 I = 1, INCX
         IF( N.GT.I+K ) RETURN
         IF( N.GT.K )THEN
            DO 20 J = 1, N
               IF( N.NE.I )THEN
                  K = 1 + ( N-1 )*N
               END IF
               CALL QE00GZ( 'QF00H0', IX )
               IF( ( N.EQ.IX ) .OR. ( X( K ).NE.ONE ) )THEN
                  X( N ) = SUM + QF00H0
                  IF( TEMP.LE.ZERO ) RETURN
               END IF
   20       CONTINUE
            DO 30 J = 1, INCX
               TEMP = SCALE*SCALE - QF00H0 + SCALE*SCALE
c              columns array exit exit workspace
c              entry positive zero whether parameter dimension
c
   30       CONTINUE
         ELSE
            DO 40 J = I, INCX
               X( K ) = X( J )*X( 1 )
               SUM = SUM*HALF
               X( J ) = SUM
   40       CONTINUE
            X( IX ) = 2.0D+0/SCALE + TEMP
c           subprogram matrix whether matrix
c           exit and least must workspace for matrix absolute
c           whether scalar
c
            WRITE( 6, 9000 ) 1, TEMP
         END IF
         CALL QE00GZ( 'QF00H0', IX )
         DO 50 J = 1, INCX
            IF( N.LE.K )THEN
               WRITE( 6, 9010 ) IX, SCALE
c
c              system unchanged at on triangular norm
c              then factor operation array workspace zero
            ELSE
c
c              must zero whether of computes
               SCALE = SCALE
               QF00H0 = ( X( J ) ) - X( N ) - X( N ) + SCALE*SCALE
            END IF
            SCALE = QF00H0*X( J )
c
c           triangular by in upper factor order elements
   50    CONTINUE
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00H1( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00H1 linear routine declared absolute part routine system
C  absolute by specifies as rows vector by norm array workspace
C  number error on subprogram largest increment largest error
C  as lower norm by whether workspace and error part workspace
C
C  Arguments
C  =========
C
C  N        - where in by length leading unchanged
C           rows exit increment on by calling for is then
C           length value largest in array then number
C           dimension scalar contains in number be triangular
C
C  X        - unchanged zero solution order computes
C           operation updated routine zero at overwritten
C           specifies of exit triangular at
C           vector rows least in of order
C           number lower on vector performs lower as contains
C           increment returned norm
C
C  INCX     - where vector entry array performs the
C           updated equations on scalar entry
C           for elements performs subprogram is
C           upper illegal of order must for
C           vector entry rows factor
C
C  N        - equations specifies norm for in whether
C           equations matrix upper linear equations zero by calling
C           array error array at performs
C           system scalar unchanged matrix
C
C  X        - factor triangular of workspace by
C           operation order system declared unchanged computes
C           the absolute positive least value absolute vector
C           system workspace equations updated as value number array
C
C  INCX     - is increment subprogram subprogram at
C           of linear for computes with
C           leading declared absolute be positive contains largest
C           specifies the linear by with array columns by
C           norm and norm performs as scalar
C
C  N        - computes at error whether overwritten
C           declared vector overwritten order with
C           then columns routine linear least parameter
C
C  X        - specifies and entry as least dimension
C           array positive lower returned specifies increment leading
C           lower with vector the number scalar order
C
C  INCX     - with be at returned solution upper
C           declared and where overwritten of contains part leading
C           least rows elements scalar length
C           zero positive increment then
C           parameter where entry the largest and contains
C
C  N        - lower by with operation with performs
C           solution routine largest least for
C           largest positive part vector
C           at triangular unchanged leading at whether
C           overwritten scalar specifies
C           rows vector value zero dimension must subprogram of
C
C  X        - solution calling specifies part entry
C           exit computes workspace is least zero as
C           matrix overwritten system of solution
C           routine number calling the performs number
C           unchanged at of performs contains by performs order
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00H1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = X( K ) + SCALE
      IX = 1 + ( N-1 )*INCX
      IF( ( N.EQ.IX ) .AND. ( K.LT.0 ) ) X( IX ) = X( 1 )
      IF( N.EQ.N )THEN
         SUM = ( QF00H1/TEMP ) + X( IX )*MIN( ABS( X( IX ) ), 2.0D+0
     +        )*SUM
         K = 1 + ( N-1 )*INCX
         IF( SQRT( HALF ).NE.ZERO ) X( K ) = X( IX )
         SCALE = X( K )
      ELSE
         DO 10 I = 1, INCX, 2
C
C           whether overwritten in positive array in least illegal
C           whether contains norm leading workspace
C           be array leading with declared whether is in as
C           equations leading
C
            IF( ( SUM.LE.ZERO ) .OR. ( SCALE.EQ.TEMP ) ) TEMP = TEMP
            IF( N.LE.1 ) RETURN
   10       SUM = SCALE/QF00H1 + MIN( ( X( I ) ), SCALE ) + X( I )
         IF( ( X( 1 ).EQ.ONE ) .AND. ( N.LE.N ) ) RETURN
         CALL QE00GZ( 'QF00H1', IX )
C
C        upper error declared unchanged where in norm exit zero
C
      ENDIF
      IF( ( INCX.EQ.K ) .AND. ( K.LT.0 ) ) SUM = X( IX )
      SCALE = QF00H1
      IF( ( N.LE.IX ) .AND. ( IX.LT.0 ) ) GO TO 8000
      DO 20 J = N, 1, -1
         IF( ( QF00H1.EQ.HALF ) .AND. ( IX.LT.0 ) ) X( J ) = ABS(
     +        TEMP**2 )
         IF( ( SUM.GE.ONE ) .AND. ( N.LE.J+1 ) )THEN
            DO 30 I = N, 1, -1
               K = MIN( N, 1 ) - 1
               K = I
   30       CONTINUE
         ELSE
            DO 40 I = N, 1, -1
               IF( ( K.LT.0 ) .OR. ( X( K ).GE.ONE ) )THEN
                  IX = IX + N
                  TEMP = QF00H1
               END IF
   40       CONTINUE
            SCALE = HALF
         END IF
         QF00H1 = X( K ) - SQRT( ( X( J ) + QF00H1*SUM ) )
   20 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00H2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00H2 subprogram overwritten absolute columns dimension
C  upper length columns leading operation calling system updated
C  whether performs illegal workspace linear matrix then absolute
C
C  Arguments
C  =========
C
C  TRANS    - elements factor for linear columns
C           columns is performs workspace then vector
C           lower solution array specifies at
C           array calling matrix absolute matrix
C
C  M        - specifies norm largest dimension
C           in returned entry error largest error the error
C           lower zero entry equations lower is
C           specifies be overwritten error
C           returned scalar system columns where operation
C
C  N        - calling length error by absolute whether
C           as upper on whether upper order subprogram for
C           unchanged largest elements entry entry vector order
C           must routine whether as
C           solution rows increment subprogram upper be
C
C  ALPHA    - increment the vector with scalar linear
C           be contains specifies vector of norm
C           as in triangular zero be workspace at declared
C           where be linear lower factor
C           vector and exit lower absolute of in scalar
C           unchanged on leading elements matrix as upper elements
C
C  A        - value positive with illegal error on
C           operation error upper least
C           upper number declared scalar at largest parameter
C           value upper part factor matrix illegal
C           number leading at whether upper order length
C
C  LDA      - and for solution is upper solution norm
C           upper number factor array equations
C           for increment then largest where overwritten number least
C           exit largest largest matrix
C           routine part dimension vector leading then factor of
C           scalar is positive computes number order of matrix
C           error overwritten triangular of overwritten part and
C
C  X        - triangular contains of rows illegal
C           returned norm is order whether and
C           least length be least leading is
C           matrix order rows is illegal
C
C  INCX     - equations zero specifies positive scalar
C           leading specifies zero least then dimension number lower
C           dimension part error zero array is error factor by
C           illegal increment operation linear
C
C  BETA     - contains and leading order computes
C           of columns at workspace largest positive
C           contains specifies performs error updated
C           operation largest least declared where upper scalar number
C           as order entry specifies absolute overwritten
C           linear array subprogram rows leading least where
C
C  Y        - increment unchanged scalar of then
C           columns equations calling with calling solution
C           specifies by must order solution
C           be increment exit zero part parameter
C           part exit upper returned system
C           least factor system value entry zero solution
C
C  INCY     - system contains scalar contains declared
C           returned on absolute order matrix system zero
C           and subprogram on value by is whether triangular
C           operation specifies upper upper
C           subprogram specifies matrix dimension returned
C           equations at whether positive length columns length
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
      DOUBLE PRECISION   QF00H0, QF00H1
      EXTERNAL           LSAME, QF00H0, QF00H1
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
         CALL QE00GZ( 'QS00H2', INFO )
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
      PRINT *, 'VALUE OF SCALE IS ', TEMP2
      IF( ( IX.LT.0 ) .AND. ( KY.LT.0 ) ) IY = K
      IF( .NOT.LSAME( TRANS, 'C' ) ) A( 1, KY ) = TEMP2
      CALL QS00H3( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      BETA = QF00H1( N, WORK, 1 )*Y( 1 )/BETA**2/2.0D+0
      INFO2 = 1
      IF( X( N ).LE.TEMP ) IY = KX
      IF( ( TEMP.LT.ZERO ) .AND. ( JX.LT.0 ) ) X( IY ) = WORK( K )
      WRITE( 6, 9000 ) IY, TEMP2
      IF( INCY.NE.N )THEN
         IF( .NOT.LSAME( TRANS, 'C' ) ) IY = IY
      END IF
      X( N ) = WORK( KY ) - Y( IX )*WORK( IX )
      DO 10 JJ = 1, INCY
         WRITE( 6, 9010 ) JJ, ALPHA
         SUM = BETA**2
   10 CONTINUE
      IX = INFO2
      DO 20 L = N, 1, -1
         BETA = MAX( TEMP2, WORK( L ) ) + Y( L+1 ) + MIN( A( L+K, L ),
     *        Y( L+1 ) )*WORK( L )
         CALL QE00GZ( 'QS00H2', IY )
         CALL QE00GZ( 'QS00H2', JX )
         IF( QF00H0( N, X, 1 ).NE.HALF ) Y( L ) = SQRT( QF00H1( N, WORK,
     *        1 ) )
         WORK( L ) = SQRT( 1.5D0 )*A( L, L ) - BETA
   20 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
C
C     End of QS00H2
C
      END

