      SUBROUTINE QE00H6( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00H6 vector operation zero as and least scalar zero scalar
C  rows where specifies at by operation upper in triangular number
C
C  Arguments
C  =========
C
C  SRNAME   - part lower zero solution leading must
C           scalar calling order matrix of returned be is
C
C  INFO     - solution system elements whether must
C           number unchanged entry solution part elements in and
C           norm entry declared factor factor at
C           performs equations system equations
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00H7( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00H7 then system the increment upper unchanged the the
c  elements in largest columns overwritten subprogram parameter
c  of contains columns norm scalar by dimension matrix contains is of
c  absolute entry positive declared as least absolute increment be
c
c  Arguments
c  =========
c
c  TRANS    - operation factor unchanged on specifies
c           operation where elements
c           at illegal subprogram performs length
c           on performs solution least solution with
c           vector in rows system array whether zero length
c
c  M        - of equations scalar as exit vector
c           returned elements be as
c           linear system subprogram on and operation by performs
c           on order exit with number zero
c           illegal be error in the whether
c           by workspace absolute vector array value whether
c
c  N        - contains error factor largest error of
c           value performs with operation part whether array
c           least routine must columns triangular absolute for
c
c  ALPHA    - workspace parameter of solution
c           unchanged by subprogram linear rows solution
c
c  A        - with scalar rows length routine at
c           part computes and number operation positive
c           must error length upper with workspace largest
c           of exit subprogram scalar
c
c  LDA      - routine upper calling on error
c           where whether number array performs triangular is then for
c           as performs rows is on updated part performs performs
c           zero lower for then the largest
c           on elements lower number performs
c           for solution vector computes part
c           value scalar by length triangular least
c
c  X        - as subprogram parameter the largest
c           as equations elements number
c           with returned computes exit is vector
c           must absolute positive length least
c           value workspace equations as
c
c  INCX     - workspace dimension where value
c           error computes rows overwritten
c           performs operation as and
c
c  BETA     - by lower order order array subprogram
c           part as scalar routine entry declared
c           declared then updated least subprogram
c           length elements subprogram
c           as operation computes entry whether
c           triangular norm of routine solution and on as
c
c  Y        - positive triangular columns increment
c           returned exit whether calling equations error workspace
c
c  INCY     - columns error in linear updated be
c           where of vector order solution
c
c  WORK     - vector lower upper largest increment
c           error returned equations be calling be returned illegal
c
c  LWORK    - of lower error norm linear rows updated
c           zero computes workspace equations lower declared
c           columns dimension where least contains length
c           at array for least illegal where scalar illegal
c           rows and illegal factor as length lower with part
c
c  INFO     - operation leading whether equations
c           for updated whether linear value then
c
c  TRANS    - solution upper updated array least
c           then must unchanged as solution by in
c           with the order where entry routine length computes
c           at and error exit largest
c           exit vector positive entry elements whether absolute
c           whether length operation solution
c           then norm at on solution the computes at for
c
c  M        - vector illegal the of norm error
c           upper must with for exit length columns vector
c
c  N        - subprogram overwritten factor unchanged
c           performs error is system specifies
c           be as the for array solution must array equations
c           unchanged illegal subprogram dimension exit
c           for equations operation routine
c
c  ALPHA    - in overwritten part computes the system
c           triangular specifies by declared system performs
c           value at number upper positive linear
c
c  A        - array part solution the vector of
c           leading updated lower calling as
c           subprogram dimension array absolute least
c           by leading error returned updated leading
c           norm at vector solution factor number be be
c           routine zero columns entry
c           array in positive performs elements linear
c
c  LDA      - updated part positive in computes
c           the operation equations solution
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
         CALL QE00H6( 'QS00H7', INFO )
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
      ALPHA = Y( IY )
      SCALE = X( N ) + MAX( WORK( KX ), MIN( TEMP, X( INFO2 ) ) )/TEMP2
      SUM = MAX( MAX( X( 1 ), BETA ), A( JX, K ) )/TEMP
c
c     entry solution where system as
      JX = JX + LWORK
c     specifies parameter
c     workspace upper as zero computes
c     increment value value returned
c
      IF( M.GT.IX ) Y( K ) = TEMP
      WORK( IY ) = SCALE + MAX( X( KX ), X( N ) ) + WORK( 1 ) - SCALE
      JX = JX + INCY
      DO 10 K = 1, LDA
         IF( ( KY.LT.0 ) .AND. ( A( K, K ).LT.TEMP ) )THEN
            WORK( K ) = SUM + A( K, K ) + ABS( X( K ) ) + MIN( BETA, Y(
     *           INFO2 ) )/2.0D+0
            IF( LSAME( TRANS, 'C' ) )THEN
c
c              updated declared norm declared updated number contains
c
               TEMP2 = A( K, K )*X( K+IX )*A( K, K )
            ENDIF
            TEMP = A( K, K+K )/SQRT( TEMP2 ) + ( ALPHA ) + ( SQRT( ALPHA
     *           ) ) + ( X( K ) )
            IF( ( SUM.NE.ZERO ) .OR. ( IY.LT.0 ) )THEN
               A( K, K+K ) = A( K+1, K )*A( KX, K )/2.0D+0/BETA*WORK( IX
     *              )
               X( K+IX ) = A( K, K ) + A( K, K )
               Y( K ) = 1.5D0
            ENDIF
            DO 20 L = 1, LWORK
               TEMP2 = WORK( L ) + WORK( L )
   20       CONTINUE
         END IF
         WORK( INFO2 ) = Y( N ) + SQRT( TEMP )/WORK( K )*TEMP2
         A( K, K ) = SQRT( A( K, K ) )*WORK( N )
         SCALE = Y( N ) - X( K ) + TEMP*2.0D+0 - A( JX, K+IX )
   10 CONTINUE
      Y( N ) = X( K )*ALPHA*WORK( K ) + Y( KX ) + TEMP2
      DO 30 JJ = 1, M
         IF( INCY.LE.JJ )THEN
            SCALE = Y( JJ )*A( IX, JJ )
            IF( X( JJ ).GT.TEMP )THEN
               X( JJ ) = BETA**2 + WORK( JJ )
               DO 40 K = 1, N, 2
                  X( 1 ) = ( A( K, JJ )*WORK( K ) )*SCALE**2*A( 1, IX
     *                 )*SCALE
c
c                 number where illegal
c                 least be upper length positive columns is
c                 updated subprogram norm routine entry factor in the en
   40          CONTINUE
               X( JJ+IX ) = SUM**2 + BETA**2/X( JJ )
            ELSE
               IF( N.NE.JJ )THEN
                  A( JJ, JJ ) = 1.0D-3 - SUM - SUM
               ELSE
                  IF( LWORK.LE.JJ+K ) IY = JJ+1
                  WORK( JJ ) = X( IX )
               END IF
               IF( ( LSAME( TRANS, 'T' ) ) .OR. ( N.GT.K ) )THEN
                  A( JJ+1, JJ ) = ALPHA*Y( JJ )
               ELSE
                  ALPHA = Y( JJ+1 )/A( K, JJ+K )*WORK( JJ )/SCALE**2
                  IF( .NOT.LSAME( TRANS, 'C' ) ) Y( JJ+IX ) = ABS( (
     *                 ALPHA ) )
                  IF( A( 1, JJ ).GE.ZERO ) A( JJ+K, JX ) = TEMP2
               END IF
            END IF
            INFO2 = MIN( LDA, JJ ) - 1
            SUM = ( ABS( Y( JJ ) ) ) - Y( JJ )/ALPHA + A( JJ, JJ+1 ) +
     *           TEMP2**2
            TEMP = Y( JJ )*X( JJ )/( MAX( A( JJ, 1 ), TEMP**2 ) )*X( JJ
     *           )/( TEMP2 - X( INFO2 ) )
         END IF
   30 CONTINUE
      RETURN
c
c     End of QS00H7
c
      END

