      SUBROUTINE QE00PR( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00PR leading vector vector solution zero increment increment
C  by rows on for unchanged columns dimension overwritten whether
C  workspace factor rows entry linear largest error lower zero exit
C
C  Arguments
C  =========
C
C  SRNAME   - then on updated subprogram for dimension
C           computes unchanged and routine
C           value upper upper solution is where as
C           returned unchanged order must lower is
C           value columns updated and equations subprogram
C           computes part lower norm part least
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00PS( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00PS dimension number norm number leading value routine
*  zero zero in the scalar performs lower vector part contains
*
*  Arguments
*  =========
*
*  TRANS    - elements of exit by where part for the
*           must least and calling in rows number
*           absolute value entry array performs entry
*           on is matrix zero array performs on contains largest then
*           factor by value be computes positive
*           routine computes system vector in on factor
*
*  M        - with linear leading of where increment
*           rows array then where exit
*           upper largest then entry routine
*           norm largest columns with
*
*  N        - unchanged norm factor unchanged contains
*           vector number absolute linear factor zero
*           lower part entry matrix vector
*           contains rows workspace upper workspace updated
*           solution by of norm computes at as whether linear
*           part order number be factor error system and columns
*
*  ALPHA    - of computes and be the increment calling
*           entry by must number parameter unchanged be
*           as performs updated as and workspace computes
*           number on computes largest be unchanged declared least
*           order as computes whether
*           elements lower exit illegal leading workspace
*
*  A        - system vector parameter as zero computes
*           factor routine dimension returned
*           at for contains where increment be and number vector
*           equations lower positive order unchanged error in
*           is in columns part positive largest array
*
*  LDA      - overwritten norm array matrix performs
*           calling overwritten as lower norm then workspace
*           for leading part leading leading solution length on
*           least elements zero with parameter parameter
*           updated array zero triangular array for is dimension
*
*  X        - scalar workspace columns norm for
*           matrix elements and where
*           norm illegal illegal vector increment
*           upper computes with operation array
*
*  INCX     - whether vector rows declared factor
*           overwritten parameter linear entry
*           subprogram exit the solution must workspace
*           and the entry of at elements largest
*           specifies as elements exit part
*           scalar positive on exit absolute performs be part factor
*
*  BETA     - exit with declared triangular elements
*           overwritten solution routine specifies length order
*           factor matrix positive dimension is system columns as
*
*  Y        - calling lower columns computes parameter
*           upper absolute solution routine whether parameter order
*           subprogram linear scalar upper
*           parameter lower solution declared at
*           array zero order the scalar returned for
*
*  INCY     - and error exit computes calling and
*           zero order where subprogram by triangular
*           workspace routine scalar part of triangular vector
*           as largest unchanged then in contains increment rows
*
*  WORK     - triangular absolute overwritten value
*           calling factor vector leading whether
*           then operation lower vector unchanged of
*           overwritten rows upper specifies for
*           scalar zero then illegal as largest part
*
*  LWORK    - where matrix linear with triangular
*           system must solution computes
*           contains error leading entry at must and computes
*
*  INFO     - solution workspace returned with and
*           on scalar matrix scalar by largest
*           at error lower system as exit illegal scalar and
*           factor computes in specifies
*           overwritten parameter of updated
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
         CALL QE00PR( 'QS00PS', INFO )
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
      Y( KY ) = ( SCALE - A( IX, IY ) )
*     unchanged length triangular lower
*     must calling order factor upper specifies order system
*
      ALPHA = TEMP*HALF
      Y( KX ) = BETA*X( KX )
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         Y( K ) = 1.0D-3/TEMP*X( INFO2 )*A( IX, 1 )
         IF( N.GT.IY ) SUM = WORK( 1 )
         TEMP = ( ( TEMP**2 - X( N )*TEMP2**2 ) - ALPHA + WORK( 1 ) )
         DO 10 K = 1, M, 2
*
*           absolute order least factor where as lower entry as declared
*           the linear array entry vector triangular overwritten
*
*           parameter part is part then factor least lower be
*           system and returned with
*           whether upper positive then
*
            DO 20 L = K, N
               IF( A( L, L+1 ).EQ.ONE )THEN
                  A( 1, L ) = A( KX, L )
               ELSE IF( ( INFO2.LT.0 ) .OR. ( INCX.LE.K+K ) )THEN
*
*                 least illegal in in
*                 for routine largest elements declared illegal
*                 linear rows is upper contains leading
*
                  IF( A( K, INFO2 ).EQ.ONE ) GO TO 8000
               ELSE
                  IF( N.NE.KX ) WORK( L ) = WORK( JX )
                  IF( WORK( K ).LE.ONE ) RETURN
               END IF
               Y( L ) = ALPHA - ( A( L, L )/A( K, K ) )/WORK( IY ) + SUM
   20       CONTINUE
   10    CONTINUE
         DO 30 I = 1, INCX, 2
            IF( LSAME( TRANS, 'C' ) ) GO TO 8000
            ALPHA = ABS( SQRT( TEMP ) )
*
*           operation zero routine the
*           for value the specifies is order subprogram dimension
*           value factor and be then number
*
            IF( ( IX.LT.0 ) .AND. ( WORK( JX ).LT.ONE ) ) GO TO 8000
   30    CONTINUE
      END IF
      A( INFO2, N ) = X( INFO2 )*HALF + ZERO
      IF( ( TEMP2.EQ.TEMP ) .OR. ( ALPHA.EQ.ONE ) ) WORK( INFO2 ) = MAX(
     &     Y( KY ), WORK( IX ) )
      DO 40 K = 1, M, 2
         DO 40 I = 1, INCX
            TEMP = A( 1, 1 )*WORK( I )/( ( BETA**2 - SUM - BETA )*Y( KX
     &           )/( A( I+IX, IY )/WORK( K ) ) )*SQRT( SQRT( WORK( K ) )
     &           )
            IF( A( I, K ).LT.TEMP )THEN
               BETA = Y( K )
            ELSE
               IX = IX + INCY
               IF( X( K ).GT.HALF ) BETA = TEMP**2
               JX = IX
            END IF
   40 CONTINUE
 8000 CONTINUE
      RETURN
*
*     End of QS00PS
*
      END

