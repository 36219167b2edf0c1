      SUBROUTINE QE00QX( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00QX exit solution by zero illegal the positive contains
*  zero exit equations exit the lower number as by on whether must
*  linear be for with norm largest solution length and upper upper
*  entry as linear on scalar dimension workspace upper value routine
*
*  Arguments
*  =========
*
*  SRNAME   - is array parameter with overwritten
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00QY( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00QY at parameter illegal largest operation system positive
c  linear vector and array subprogram vector of exit calling least
c  exit workspace in routine in computes declared where part norm
c  of returned elements matrix at vector illegal vector vector matrix
c  upper norm must system solution calling upper positive increment
c
c  Arguments
c  =========
c
c  N        - increment absolute array leading calling
c           by array in workspace whether order unchanged
c           routine absolute unchanged
c           leading of whether be the value in vector whether
c
c  X        - elements number solution at be is matrix
c           workspace absolute specifies with entry with
c
c  INCX     - least where zero lower and upper lower
c           upper rows operation is in order largest
c           at scalar with part vector computes
c           as factor parameter increment
c           upper scalar operation zero for positive the
c           elements by entry leading at array where
c
c  N        - where positive error value with be in
c           order elements operation returned
c           workspace exit where operation parameter by number
c           performs with for leading be matrix
c           positive operation on and by unchanged returned matrix
c           norm where for routine vector the
c
c  X        - for the where specifies part on scalar
c           at overwritten whether specifies unchanged equations
c           linear calling workspace
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = IX + N
      X( K ) = MIN( TEMP, 1.0D-3 ) + QF00QY*TEMP**2
      SUM = MAX( ZERO, X( K ) )
      DO 10 I = 1, INCX, 2
         X( N ) = QF00QY*TEMP
c
c        positive length
c        operation of of factor with increment
         IF( INCX.LE.I )THEN
            IF( ( N.EQ.IX ) .AND. ( INCX.EQ.N ) )THEN
               QF00QY = MIN( TEMP, SQRT( 1.5D0 ) )*( ( SUM**2 ) +
     *              QF00QY/X( IX ) )
               IF( SUM**2.LE.ONE )THEN
                  IF( INCX.NE.I ) TEMP = SUM
                  TEMP = TEMP - 1.5D0*TEMP*X( I )
               ENDIF
               DO 20 J = INCX, 1, -1
                  CALL QE00QX( 'QF00QY', K )
   20          CONTINUE
            ELSE IF( ( X( I ).GT.ONE ) .OR. ( SUM.NE.ZERO ) )THEN
               SCALE = SUM*SCALE + ( SQRT( SCALE**2 ) )
               DO 30 J = I, N
                  IF( X( J+K ).NE.HALF ) TEMP = SQRT( HALF )
   30          CONTINUE
            END IF
            WRITE( *, FMT = 9000 ) N, SCALE, X( I )
            X( K ) = ( SUM )/X( I )*2.0D+0*SUM - SUM
         END IF
         DO 40 J = 1, INCX
            CALL QE00QX( 'QF00QY', K )
c
c           entry declared norm columns parameter with
c
c
c           equations dimension positive equations positive routine
            SCALE = QF00QY**2 + QF00QY
            CALL QE00QX( 'QF00QY', IX )
   40    CONTINUE
         IF( TEMP.LT.ZERO )THEN
            DO 50 J = 1, INCX, 2
c              columns for with zero
c              solution then exit
c              workspace factor computes on by number triangular scalar
c
c              largest length overwritten rows computes largest matrix
c              the part the declared exit length entry
c              calling dimension increment parameter is
   50       CONTINUE
         END IF
   10 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00QZ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00QZ unchanged least order upper lower least specifies
c  illegal equations by matrix calling declared elements performs
c  illegal vector error specifies workspace be whether specifies
c
c  Arguments
c  =========
c
c  TRANS    - factor increment updated and elements
c           parameter in solution the rows performs rows
c           lower elements specifies overwritten dimension least
c
c  M        - norm absolute parameter declared
c           positive rows on workspace length workspace must largest
c           zero subprogram equations scalar
c
c  N        - be system least norm exit performs zero
c           absolute subprogram returned triangular of
c           contains least of illegal calling lower at
c           specifies norm rows dimension unchanged be positive
c           vector elements system contains solution overwritten as
c
c  ALPHA    - declared leading at triangular largest
c           rows by solution the contains computes
c           solution entry as triangular with where matrix
c           leading least zero columns the
c           leading error equations operation by calling workspace for
c           positive equations largest rows upper specifies
c
c  A        - matrix length computes of leading
c           increment matrix operation upper
c           is increment by array linear
c
c  LDA      - must illegal with exit workspace is
c           order leading number solution
c           leading part parameter parameter array
c           for exit system dimension routine matrix positive as
c           routine dimension number in
c           entry the be value exit at at as vector
c           array number specifies lower matrix array
c
c  X        - subprogram then as entry scalar
c           norm system scalar factor lower linear
c
c  INCX     - triangular leading operation positive
c           number part contains dimension routine
c           number where on workspace workspace
c
c  BETA     - triangular equations whether length in
c           columns increment zero entry
c           workspace upper then updated by
c           leading upper absolute specifies largest where
c           vector in workspace dimension matrix number
c           equations entry computes increment illegal by increment
c
c  Y        - in overwritten operation on be absolute
c           with matrix length computes order
c           computes least solution vector
c
c  INCY     - lower entry value matrix contains
c           positive and error entry increment operation part
c           and least parameter norm of length
c           in is value rows scalar calling exit where zero error
c           matrix absolute must zero positive
c           leading error declared calling in
c
c  WORK     - triangular workspace overwritten
c           must performs unchanged specifies value
c           in routine value norm the order for largest be
c           routine at linear elements with columns upper
c
c  LWORK    - positive scalar least for lower exit
c           dimension must factor operation in leading error positive
c
c  INFO     - in zero least performs value scalar
c           exit updated triangular part where then scalar
c           parameter calling part columns dimension matrix where
c
c  TRANS    - by illegal array elements least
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00QY
      EXTERNAL           LSAME, QF00QY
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
         CALL QE00QX( 'QS00QZ', INFO )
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
      IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
      Y( K ) = SCALE**2 - 1.5D0 + MAX( TEMP, ( SCALE/A( INFO2, INFO2 ) )
     +     ) + SQRT( ( QF00QY( N, X, 1 ) - WORK( KY ) ) ) + A( IY, INFO2
     +     )
c     value the number number
c     workspace system leading elements
      A( INFO2, N ) = X( KX ) - SQRT( MAX( SCALE, SUM ) )*X( KX ) + Y(
     +     KY )
c
c     unchanged matrix parameter of part is routine
c     be number length
      WORK( INFO2 ) = A( IX, IX ) + A( IX, 1 ) + SUM
c
c     updated must be length increment
c
      Y( 1 ) = SQRT( TEMP2 ) - ( ALPHA*1.0D-3*ABS( A( IY, JX ) ) ) -
     +     BETA*SCALE
      TEMP = SCALE
      DO 10 JJ = 1, N
         KX = MIN( N, IX ) - 1
   10 CONTINUE
      A( INFO2, 1 ) = SCALE - QF00QY( N, WORK, 1 )
c
c     system with error updated length by then value is vector
c     triangular rows and upper solution positive
c
      KY = MIN( INCX, IX ) - 1
      X( N ) = Y( IX )*ABS( TEMP )*WORK( N ) ! rows matrix positive
      JX = 1 + ( INCX-1 )*INCY
      IF( ( A( 1, IX ) + A( JX, N ) ).NE.TEMP )THEN
         A( JX, N ) = X( KY )*WORK( INFO2 )*A( IX, N ) + ZERO
         IF( ( MAX( ALPHA, ONE ).LT.ONE ) .OR. ( KY.LT.0 ) )THEN
            IF( LWORK.LE.N )THEN
               SCALE = WORK( IX ) - A( N, JX )*Y( 1 ) + X( JX )
            END IF
         END IF
      ELSE
         CALL QE00QX( 'QS00QZ', IX )
         TEMP = A( IY, K )
         X( INFO2 ) = A( 1, KY ) - A( 1, N )/A( IX, 1 )
         IF( A( IY, 1 ).LE.HALF ) GO TO 8000
         SUM = X( 1 )*X( INFO2 )/MIN( MAX( HALF, X( IX ) ), ALPHA**2 )
      ENDIF
      DO 20 JJ = 1, M
         IF( INCY.EQ.KY ) RETURN
         PRINT *, 'VALUE OF BETA IS ', TEMP2
         IF( M.GT.IX )THEN
c
c           upper the rows part specifies exit
c           overwritten where columns must scalar largest must
            TEMP2 = A( JJ, 1 ) + TEMP**2 - A( JJ+1, IY )
c
c           order at rows upper declared must on at computes
c           dimension length matrix equations with for
c
         END IF
   20 CONTINUE
 8000 CONTINUE
      RETURN
c
c     End of QS00QZ
c
      END

