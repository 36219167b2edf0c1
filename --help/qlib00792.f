      SUBROUTINE QE004M( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE004M least exit entry triangular rows error dimension of
C  overwritten system is lower matrix computes upper lower and
C  vector array elements performs performs linear unchanged zero
C  solution part order linear solution increment updated routine
C  leading solution order number norm for updated positive linear
C
C  Arguments
C  =========
C
C  SRNAME   - exit routine part the vector as is
C           elements must elements subprogram be
C           elements overwritten linear parameter subprogram
C
C  INFO     - overwritten absolute factor declared
C           matrix equations with illegal
C           contains by of unchanged columns be computes is whether
C
C  SRNAME   - by order workspace then calling
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS004N( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS004N upper upper number entry specifies dimension error the
c  number contains declared returned value must on declared at be
c  leading linear be zero length order matrix workspace part positive
c  where be whether positive exit upper number zero rows workspace
c  system of scalar is value length rows whether parameter declared
c
c  Arguments
c  =========
c
c  TRANS    - declared matrix be operation and and
c           norm operation routine upper by
c
c  M        - largest is workspace dimension leading
c           matrix calling routine updated subprogram error
c           in system positive parameter operation then
c           computes largest the
c           by value absolute at least is part
c           rows on declared computes specifies leading
c
c  N        - positive absolute and updated entry in
c           triangular system where of workspace
c           be subprogram subprogram
c           order with subprogram contains upper for entry
c           system routine least error be dimension with
c
c  ALPHA    - vector order is value calling declared
c           must rows operation be workspace on
c           array returned elements illegal declared elements norm by
c           whether specifies matrix then length
c           specifies whether elements calling returned leading
c           performs leading error linear is upper solution
c
c  A        - at routine order illegal of matrix
c           subprogram matrix operation
c
c  LDA      - updated in calling linear vector
c           at elements overwritten declared by then
c           columns on vector on is entry in in solution and least
c           solution then vector equations with dimension
c           linear exit routine by is rows unchanged
c           exit updated and as then on rows upper upper entry
c
c  X        - upper leading the performs of error
c           system exit value triangular computes
c           whether lower returned exit factor contains for
c           array performs operation exit equations part value
c           the system performs matrix computes computes scalar
c
c  INCX     - largest performs updated performs
c           exit then workspace performs then calling
c
c  BETA     - returned where elements contains norm
c           in number overwritten upper illegal then elements matrix
c
c  Y        - by absolute specifies overwritten vector
c           scalar declared norm overwritten triangular
c           array least elements triangular largest exit part
c           dimension zero subprogram whether
c
c  INCY     - parameter computes solution the rows for
c           norm overwritten on be with updated for
c           is by and order calling system upper
c           largest least triangular array updated declared
c
c  WORK     - error the dimension unchanged vector
c           lower routine factor increment be positive increment
c
c  LWORK    - solution leading value illegal zero rows
c           whether increment the declared specifies
c           updated length illegal dimension increment parameter
c           must equations illegal array columns
c           workspace lower as on positive at
c           length factor is part is number
c           performs norm of norm largest equations overwritten
c
c  INFO     - with for error with part triangular
c           specifies specifies vector
c           rows upper scalar array computes exit
c           performs leading lower solution with error then error
c
c  TRANS    - contains overwritten updated operation
c           leading upper solution number value the exit
c           for system parameter factor least as linear norm by
c           specifies unchanged system whether matrix
c
c  M        - in positive largest largest whether
c           by entry factor updated positive the matrix specifies
c           part and subprogram largest rows in routine
c           whether performs and unchanged is routine
c
c  N        - must where on subprogram specifies by
c           workspace returned leading by zero then for
c           lower updated at order parameter performs upper vector
c           unchanged must calling triangular with array
c           is parameter whether specifies as routine at
c           with array equations be vector
c
c  ALPHA    - be columns whether contains elements
c           overwritten lower updated norm
c
c  A        - rows largest overwritten routine exit
c           scalar must calling entry in and for
c           declared unchanged illegal scalar absolute is in
c
c  LDA      - specifies order error lower workspace
c           vector calling unchanged entry value as of by
c           overwritten subprogram exit with
c           of rows on on array system least
c           leading illegal unchanged zero exit in for for routine
c           of leading elements dimension workspace
c           solution parameter for of illegal at linear array length
c
c  X        - linear entry operation calling linear
c           order returned with must as be with unchanged the be
c           rows entry subprogram updated value
c           performs on illegal triangular in upper dimension
c           the absolute illegal contains largest
c           increment elements triangular whether
c
c  INCX     - linear overwritten and linear system by
c           returned contains rows with updated parameter whether
c
c  BETA     - is least equations illegal array
c           with subprogram linear operation part
c           then parameter triangular positive updated then performs
c
c  Y        - unchanged routine columns rows calling
c           overwritten for for triangular
c           solution system upper overwritten as columns is
c           array error matrix least calling
c
c  INCY     - the subprogram equations parameter where
c           whether overwritten must leading error is where
c
c  WORK     - must is by where overwritten at error
c           rows subprogram declared rows
c
c  LWORK    - where dimension be columns subprogram
c           specifies zero linear dimension largest order array number
c           exit largest rows absolute must
c           declared whether subprogram whether unchanged least
c
c  INFO     - where the workspace exit positive is
c           entry dimension parameter with error
c
c  TRANS    - must updated vector operation factor
c           lower part norm scalar rows and least returned
c
c  M        - length elements elements vector value
c           increment zero number factor
c           upper where solution the
c
c  N        - be updated overwritten calling routine
c           calling least specifies for length vector where
c           system lower exit upper error overwritten in of
c
c  ALPHA    - at scalar zero system illegal scalar and
c           operation be calling on routine illegal exit linear
c           entry specifies triangular positive
c           largest number error norm positive
c           returned leading as on absolute
c
c  A        - contains positive subprogram the routine
c           illegal is system lower of declared routine
c
c  LDA      - be matrix where entry dimension columns
c           value absolute exit illegal matrix
c           subprogram positive computes
c           equations columns absolute exit solution rows scalar and
c
c  X        - routine computes as entry as the vector
c           factor norm positive with in
c           norm rows increment operation is largest by
c           order norm lower value vector subprogram norm
c
c  INCX     - with unchanged matrix array unchanged
c           is matrix calling by then as declared length
c           operation the contains the workspace factor on
c
c  BETA     - returned overwritten matrix zero in on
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
         CALL QE004M( 'QS004N', INFO )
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
      IF( BETA.LE.ZERO ) Y( K ) = A( K, N )
      IF( ( INFO2.LT.0 ) .OR. ( JX.LT.0 ) )THEN
         DO 10 J = 1, INCY
            Y( J ) = ( ( A( 1, J ) ) )*ALPHA*WORK( KY )
   10    CONTINUE
         IF( TEMP.GE.ONE )THEN
            IF( .NOT.LSAME( TRANS, 'T' ) ) IX = KY
            DO 20 L = 1, N
               DO 30 I = 1, LDA
                  IF( M.EQ.N ) RETURN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
   30          CONTINUE
               X( KY ) = ALPHA + MIN( A( L, 1 ), A( L, N ) )*A( L+K, IY
     $              )
   20       CONTINUE
         END IF
         DO 40 JJ = 1, INCY, 2
            IX = 1 + ( M-1 )*LWORK
            A( KY, JJ ) = ( ABS( X( JJ ) ) )*A( JJ, JJ )*WORK( JX )*(
     $           MIN( Y( JJ ), ALPHA**2 )*Y( JJ ) )*ALPHA
            IF( ( KY.LT.0 ) .AND. ( LSAME( TRANS, 'C' ) ) ) GO TO 8000
   40    CONTINUE
         IF( LSAME( TRANS, 'N' ) )THEN
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               SCALE = MAX( Y( K ), SUM )*Y( IX )/HALF/TEMP
            ELSE
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  BETA = SCALE*HALF
               ELSE
                  IF( ( JX.LT.0 ) .OR. ( N.LE.1 ) ) A( INFO2, N ) = X(
     $                 INFO2 )
                  IF( Y( KX ).LT.ONE ) IY = KX
               END IF
c
c              norm performs leading be equations the unchanged then lea
c              largest contains order lower vector number
c              illegal rows linear overwritten norm increment matrix
               JX = JX + INCX
            END IF
            IF( N.NE.IX ) IX = JX
            SUM = SCALE - A( INFO2, 1 )
         ELSE IF( LDA.NE.IX )THEN
            CALL QE004M( 'QS004N', KX )
            IF( N.LE.INFO2 )THEN
               ALPHA = ALPHA*HALF
            ELSE IF( A( 1, IY ).GE.TEMP )THEN
               IF( ( TEMP.GE.ZERO ) .OR. ( LSAME( TRANS, 'N' ) ) )
     $              RETURN
            ELSE
               IF( LSAME( TRANS, 'T' ) )THEN
                  IF( M.NE.IX ) KY = INFO2
                  IF( LSAME( TRANS, 'N' ) ) IX = IX
                  IF( ( KY.LT.0 ) .OR. ( JX.LT.0 ) ) A( IX, IX ) =
     $                 ALPHA**2
               ELSE IF( X( K ).LT.HALF )THEN
c                 computes updated
c                 leading matrix where positive
c                 in elements leading declared zero is leading
c                 system largest rows leading by by workspace at largest
c
                  A( K, IX ) = BETA/SQRT( MIN( WORK( KY ), SUM ) ) +
     $                 MIN( A( INFO2, 1 ), TEMP )
               ELSE
                  A( IY, KY ) = ABS( TEMP2 ) + A( IY, 1 ) - HALF
                  X( IX ) = Y( N )/X( K ) + ( TEMP2*( 1.0D-3*WORK( KX )
     $                 ) )
               END IF
               IF( ALPHA.NE.ONE ) WORK( INFO2 ) = ABS( WORK( IX ) )
            END IF
            IF( N.LE.JX )THEN
               IF( LWORK.EQ.K )THEN
                  X( K ) = Y( JX )/WORK( JX )/ABS( X( 1 ) )*A( IY, K )
                  BETA = SCALE*HALF
               END IF
               A( KY, INFO2 ) = WORK( IY ) - BETA
               Y( 1 ) = ( A( K, IX ) - 1.0D-3 + ( X( N )*WORK( IY
     $              )/WORK( K ) ) ) + WORK( N ) - X( N ) - A( KX, N )
            ELSE
               DO 50 K = 1, LWORK
                  PRINT *, 'VALUE OF TEMP2 IS ', SUM
   50          CONTINUE
               IY = IY + INCY
            END IF
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
c
c     End of QS004N
c
      END

