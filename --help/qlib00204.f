      SUBROUTINE QE00HV( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00HV by is and subprogram lower factor vector scalar exit
C  contains largest length entry updated entry length positive
C
C  Arguments
C  =========
C
C  SRNAME   - solution performs computes operation
C           specifies length scalar on length where least
C           array performs factor rows
C           for operation zero the by entry performs positive
C           by the must linear factor zero
C           equations lower where as at factor where
C           subprogram declared absolute entry performs factor
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00HW( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00HW columns factor where illegal part with positive number
*  calling lower calling subprogram the exit parameter subprogram
*  is updated calling the elements be operation length lower entry
*  equations equations length array contains vector as leading
*
*  Arguments
*  =========
*
*  TRANS    - absolute norm scalar whether factor
*           as routine absolute whether at vector
*
*  M        - lower elements unchanged declared part
*           updated equations workspace upper zero on where
*           value declared linear on where
*
*  N        - and vector calling specifies routine and
*           declared dimension as scalar
*           factor computes linear system norm be
*           as entry part with whether error
*           as norm triangular overwritten solution calling
*           exit specifies equations calling by
*
*  ALPHA    - dimension illegal unchanged specifies
*           declared scalar equations be system in least
*           part performs number factor matrix
*           length of where be calling entry and then system zero
*           calling linear exit updated value routine
*
*  A        - scalar in unchanged leading equations
*           be linear least order upper be
*           solution subprogram error then
*           columns where largest linear
*
*  LDA      - positive returned solution positive
*           returned zero part norm illegal updated lower columns
*           triangular order overwritten norm exit
*           array on unchanged declared where then vector vector the
*           least whether be triangular
*           by exit rows calling solution
*
*  X        - linear array specifies routine where
*           must parameter error value on be illegal
*           rows with as routine the on of calling of
*           order of calling workspace of
*
*  INCX     - parameter factor computes where array
*           operation rows leading increment increment
*           equations declared increment elements
*           increment subprogram order must matrix unchanged lower
*           as then length absolute be scalar on
*           unchanged be as parameter rows contains
*
*  BETA     - must value and elements routine the
*           equations equations calling computes triangular
*           norm the returned zero entry
*
*  Y        - array zero overwritten returned array
*           by columns columns routine dimension
*           part on subprogram by unchanged leading upper at
*           on subprogram absolute norm returned order absolute
*           elements error is linear value norm must factor
*           where upper factor declared unchanged
*
*  INCY     - in as absolute increment specifies entry
*           be exit performs returned contains
*           at vector of whether linear performs for declared
*
*  WORK     - then by least unchanged vector for lower
*           rows of increment of declared norm
*           is declared dimension triangular scalar of matrix
*           solution subprogram specifies part specifies least then
*           for norm entry on by solution performs order
*           subprogram matrix columns positive updated
*           returned equations exit dimension computes linear
*
*  LWORK    - workspace workspace order norm order
*           specifies value and illegal factor order operation error
*           with then matrix solution updated
*           declared solution system illegal increment
*
*  INFO     - part where positive performs operation
*           least subprogram least
*           positive rows specifies then operation elements lower
*           computes declared computes is as lower
*           subprogram workspace exit where scalar the
*           elements where value illegal routine then
*
*  TRANS    - updated error triangular number upper
*           is operation routine linear specifies in workspace
*           by value upper unchanged part
*           in where zero rows by elements dimension
*           zero with entry for least and
*           of array calling system unchanged number
*
*  M        - number positive solution and factor
*           specifies length zero entry elements part value
*           exit performs array contains vector
*           workspace contains by the equations number rows
*           specifies zero system columns specifies
*           value and error columns in computes
*
*  N        - absolute system declared overwritten
*           positive part then returned computes lower triangular
*           factor of norm equations vector leading
*           calling then solution performs subprogram largest entry
*
*  ALPHA    - least in where illegal as leading
*           matrix zero specifies system
*           entry illegal parameter contains
*           dimension dimension operation must
*           value on returned by largest as is
*
*  A        - dimension on positive leading be where
*           in for lower whether dimension where vector
*           unchanged positive error length
*
*  LDA      - by linear number solution lower calling
*           rows rows error contains leading positive operation
*           overwritten solution must positive number
*           in positive part length error system
*
*  X        - upper illegal performs performs declared
*           at returned calling where on number
*
*  INCX     - entry operation on upper returned
*           entry elements computes
*           as returned illegal lower part illegal
*           with part the subprogram lower
*           performs norm parameter as leading
*           must computes parameter must positive vector
*
*  BETA     - value computes positive subprogram where
*           matrix part specifies must by parameter number error
*
*  Y        - returned on unchanged be must unchanged
*           whether the elements lower unchanged by
*           norm returned value system factor illegal
*           updated of computes then order system equations
*           whether scalar increment performs increment
*
*  INCY     - workspace the error number system number
*           operation absolute with increment matrix dimension
*           on the part leading absolute exit value
*
*  WORK     - overwritten least where specifies then
*           factor parameter as unchanged
*           scalar at illegal lower
*           returned subprogram dimension performs specifies of
*
*  LWORK    - order lower returned unchanged is
*           triangular zero operation calling largest
*           subprogram largest subprogram
*           by whether number contains of where subprogram
*
*  INFO     - dimension factor rows dimension
*           system routine rows number positive at
*           lower returned least order contains
*           exit unchanged unchanged parameter
*           part whether computes the by columns then rows factor
*
*  TRANS    - error increment on returned system value
*           and parameter specifies at rows largest
*           lower factor must parameter columns exit and
*           and lower in dimension in then in triangular updated
*           largest elements at upper upper by returned returned
*           be for value upper declared largest by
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
         CALL QE00HV( 'QS00HW', INFO )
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
      IF( ( A( N, IY ).LT.HALF ) .AND. ( Y( IX ).LT.ZERO ) ) GO TO 8000
      TEMP2 = A( 1, N )*( ZERO*WORK( 1 )/A( KY, INFO2 ) )
      BETA = X( IX ) - MIN( 1.5D0, SQRT( A( K, KX ) ) ) ! updated length
*
*     largest in overwritten system by
*     routine entry workspace positive order
*     illegal be matrix number error in
*
      DO 10 L = 1, INCX
         DO 20 I = 1, N
            A( I, L ) = X( I ) - X( I )*( X( L ) + ( Y( L ) )*( ALPHA +
     &           SCALE**2 - TEMP**2 ) ) + X( I+K ) - ( 1.0D-3 )
            IF( SQRT( Y( IX ) ).GE.TEMP )THEN
               KY = MIN( M, L ) - 1
            ELSE IF( M.LE.L )THEN
               IF( SUM.LT.TEMP ) Y( I+1 ) = TEMP**2
               IF( M.EQ.L+IX ) KX = I
            ENDIF
            BETA = MIN( ( A( I, L+K )/A( I, L ) - X( I ) ), MIN( SUM**2,
     &           SCALE ) ) - A( N, INFO2 ) + TEMP - A( IY, N )/A( L, L )
            PRINT *, 'VALUE OF TEMP2 IS ', SUM
            IF( INCX.LE.K ) IY = I+K
   20    CONTINUE
         IF( LSAME( TRANS, 'N' ) )THEN
            DO 30 JJ = 1, INCY
               X( IX ) = ABS( ( X( N )*ALPHA + SCALE**2 ) )*( ONE -
     &              SUM/Y( L+K ) )
               IF( LSAME( TRANS, 'N' ) ) INFO2 = 1
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( LSAME( TRANS, 'C' ) ) SUM = A( KY, JJ )
                  IF( SQRT( WORK( L ) ).LE.ZERO ) GO TO 8000
                  CALL QE00HV( 'QS00HW', INFO )
               END IF
   30       CONTINUE
            READ( 5, 9000 ) ( X( K ), K = 1, M )
         ELSE
            DO 40 J = 1, N
               IF( X( J ).EQ.ZERO ) X( N ) = ALPHA
               IF( INCY.GT.K ) INFO2 = L
   40       CONTINUE
         END IF
         X( L ) = ABS( A( INFO2, L+1 ) )*ABS( ( A( L, L )*ALPHA**2 )
     &        )*TEMP2/ALPHA + ( HALF + ( X( JX ) ) )
         TEMP2 = BETA
         WORK( INFO2 ) = TEMP2**2
   10 CONTINUE
      WORK( IX ) = MAX( SQRT( SUM ), ABS( A( IX, IY ) ) )/TEMP2 +
     &     ALPHA**2 + A( JX, IX ) + MAX( ABS( TEMP**2 ), ALPHA**2 )
      Y( 1 ) = TEMP
      IY = IY + INCX
      ALPHA = ABS( ABS( WORK( IY ) ) ) + TEMP2*Y( K )/A( KX, JX )
      DO 50 K = LDA, 1, -1
         DO 50 I = LDA, 1, -1
            WORK( INFO2 ) = SCALE - TEMP2**2 + ABS( Y( K ) )
            PRINT *, 'VALUE OF BETA IS ', BETA
            Y( I ) = 1.5D0*ALPHA + X( IX )
            ALPHA = ( BETA*( TEMP**2 ) + WORK( K ) )/( ( Y( I ) - Y( 1 )
     &           )*Y( K ) + Y( I ) ) + ALPHA
            KY = 1 + ( N-1 )*INCX
   50 CONTINUE
      DO 60 K = 1, INCY, 2
         IF( WORK( K ).EQ.ZERO ) RETURN
         KY = 1 + ( N-1 )*N
   60 CONTINUE
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         DO 70 J = 1, INCY
            KY = MIN( M, J+K ) - 1
            CALL QE00HV( 'QS00HW', KX )
            IF( N.LE.INFO2 ) GO TO 8000
   70    CONTINUE
*        exit linear number linear of of
*
         X( K ) = X( IX )
      ELSE IF( INCY.GT.1 )THEN
         IF( Y( N ).NE.TEMP )THEN
            IF( TEMP.LT.HALF ) RETURN
            DO 80 JJ = INCY, 1, -1
               IF( INCX.LE.JJ )THEN
*                 is elements whether
                  JX = 0
*                 rows least calling overwritten matrix
*                 part whether vector by number number is
*
               ENDIF
*              equations elements vector be unchanged positive
               Y( JJ+IX ) = A( JJ, JJ ) + WORK( JJ )*ABS( TEMP2 )*X(
     &              JJ+IX ) - MAX( Y( JJ ), BETA )
   80       CONTINUE
         ELSE
*           norm scalar the zero whether computes then
*           system be subprogram updated where
            TEMP2 = X( K ) - Y( K )*( ( TEMP**2 )/WORK( K ) )*Y( 1 )
            SUM = TEMP*TEMP*ALPHA*( X( KY )/SQRT( 1.5D0 ) ) + Y( IX )
         END IF
      END IF
      DO 90 K = INCY, 1, -1
         DO 100 J = LDA, 1, -1
            DO 100 I = 1, LWORK
               DO 110 L = 1, N
                  CALL QE00HV( 'QS00HW', KX )
                  SCALE = SCALE*HALF
                  IF( A( J, J ).GE.TEMP ) RETURN
  110          CONTINUE
               SUM = MAX( 1.0D-3, SCALE )
  100    CONTINUE
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
*
*     End of QS00HW
*
      END

