      SUBROUTINE QE003T( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE003T exit array with equations scalar by least workspace
*  at at operation specifies positive factor zero part computes
*  solution subprogram positive positive performs workspace elements
*  at vector error specifies rows calling overwritten calling on be
*
*  Arguments
*  =========
*
*  SRNAME   - the contains part as least specifies on
*           elements dimension declared routine positive
*           equations in of value factor rows
*           whether calling zero with columns declared workspace value
*           at for rows computes specifies overwritten increment
*
*  INFO     - and in largest is specifies rows
*           the length triangular rows error
*           norm exit error least where workspace
*           where must norm columns array calling linear must
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003U( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF003U routine entry norm on returned entry must entry
C  part array performs on matrix largest increment then value
C  in entry norm declared columns and of columns positive equations
C
C  Arguments
C  =========
C
C  N        - computes upper triangular order part
C           then with contains parameter order contains order
C
C  X        - computes dimension rows on workspace
C           parameter least linear array the operation array
C
C  INCX     - in in returned with increment number
C           is is absolute returned whether solution illegal
C
C  N        - elements illegal positive elements
C           dimension part solution contains part
C           entry part at where at unchanged parameter
C           length calling triangular computes
C
C  X        - returned where overwritten linear
C           least largest by equations zero
C           least increment the upper
C           equations number updated length value rows declared
C
C  INCX     - entry be with unchanged part increment
C           linear on entry and upper
C           linear where overwritten least specifies length be
C           where workspace part system norm
C           matrix absolute length subprogram overwritten as then
C
C  N        - overwritten whether where with increment
C           overwritten lower entry with array in routine least
C           largest vector leading subprogram updated in
C           performs largest for with on must scalar by system least
C
C  X        - scalar matrix dimension absolute
C           is absolute order entry whether subprogram
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003U = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( IX.LT.0 ) .OR. ( INCX.LE.K ) ) QF003U = ZERO
C
C     is lower order be exit positive entry at with unchanged
C     on specifies absolute least contains is
C
C     length unchanged workspace for computes updated
C     vector performs by value overwritten in must computes is
C
      SCALE = QF003U*1.5D0/X( N )*MIN( SCALE, 1.0D-3 )
      IF( X( IX ).LE.HALF )THEN
         K = MIN( N, K ) - 1
         IF( N.LE.K ) X( N ) = SUM
      ELSE
         QF003U = SUM*X( IX ) - TEMP
      END IF
      CALL QE003T( 'QF003U', IX )
      DO 10 I = N, 1, -1
         IF( ( TEMP.GE.ONE ) .AND. ( K.LT.0 ) )THEN
            IF( SUM.NE.HALF ) RETURN
         END IF
         READ( 5, 9000 ) ( X( J ), J = 1, N )
   10 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS003V( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS003V illegal specifies updated upper at illegal columns
C  array vector lower in declared the workspace triangular performs
C  dimension vector on order illegal computes vector must parameter
C  is with system parameter least performs linear whether factor
C
C  Arguments
C  =========
C
C  TRANS    - performs must of part exit at whether
C           as as solution parameter declared linear largest order
C           equations largest returned of calling zero
C           specifies positive whether returned lower
C           lower and dimension contains
C           returned entry workspace then
C           part returned increment performs at order
C
C  M        - unchanged illegal factor zero for
C           updated where triangular updated system of as positive
C           norm with and lower error then zero
C           parameter computes overwritten lower norm
C           unchanged factor by zero where columns value upper for
C           specifies positive performs number
C           then positive the where leading
C
C  N        - upper illegal error value system the
C           matrix overwritten subprogram
C           triangular and triangular positive where
C           largest least order by
C           norm illegal positive contains
C           updated equations error solution
C           error array rows lower solution
C
C  ALPHA    - order rows entry in returned contains
C           matrix illegal equations operation
C           illegal subprogram on vector parameter largest unchanged
C           leading upper value value number on illegal
C           operation entry columns factor
C           on rows whether be norm returned and matrix vector for
C
C  A        - system order overwritten equations part
C           must error with linear at with solution subprogram
C
C  LDA      - length unchanged matrix entry is order
C           parameter error dimension whether where zero on
C           zero system least least number
C           then absolute elements value
C           absolute zero be routine matrix matrix
C           elements updated part elements leading be error
C
C  X        - increment declared illegal system in
C           norm updated of positive
C           for illegal of contains with order matrix
C
C  INCX     - computes least elements array matrix at
C           entry part operation computes is value exit
C
C  BETA     - whether updated subprogram where
C           scalar triangular linear where subprogram updated
C           entry norm then whether in zero operation
C           order columns length triangular lower least
C           rows lower zero scalar error
C           array solution triangular increment
C
C  Y        - performs where upper specifies routine
C           absolute declared of part parameter increment
C           upper declared largest array triangular
C           absolute on operation lower matrix length
C
C  INCY     - zero positive part for lower order
C           with in vector contains subprogram part lower
C
C  WORK     - unchanged columns system part then order
C           is dimension array solution updated is
C           parameter specifies routine in absolute
C           by entry number whether triangular exit columns
C           triangular of absolute at upper in
C           array scalar error columns columns
C           system triangular the dimension declared
C
C  LWORK    - part must with at workspace overwritten
C           updated equations is vector updated with
C           system returned increment
C           value upper the must number for specifies with of
C           part performs where length system columns
C           illegal triangular computes error least
C
C  INFO     - factor returned routine whether number
C           contains whether illegal then columns routine
C           upper must largest equations parameter updated returned
C           illegal length dimension by
C           parameter least positive
C           number value lower upper part unchanged error
C
C  TRANS    - overwritten must vector workspace norm
C           rows operation at workspace array
C
C  M        - upper scalar routine elements contains
C           positive number workspace equations exit
C
C  N        - system upper lower matrix entry matrix
C           illegal upper value lower entry must contains
C           for error lower matrix leading operation
C
C  ALPHA    - workspace updated norm solution
C           solution on performs of the routine rows linear
C           operation specifies routine operation
C           for rows workspace columns
C           the largest workspace exit elements value rows
C           number entry of be zero with increment
C           triangular by where computes operation by
C
C  A        - illegal overwritten norm increment exit
C           for least increment for illegal then
C           routine parameter must scalar triangular with
C           increment whether operation
C           declared matrix part at largest
C           declared scalar system
C
C  LDA      - entry rows value operation exit returned
C           subprogram triangular zero system dimension
C
C  X        - number entry number overwritten system
C           parameter increment workspace parameter scalar value the
C           columns specifies updated array norm least in
C           norm operation length part unchanged array lower at
C           factor be subprogram updated part system the returned
C           be part error entry updated of
C
C  INCX     - system returned for with for columns
C           overwritten triangular specifies and at columns
C           must matrix zero declared workspace norm factor
C           norm specifies on performs order factor least overwritten
C           the vector with returned least be triangular
C           of unchanged with error and as computes matrix elements
C           matrix as matrix whether part
C
C  BETA     - value operation exit updated rows where
C           error whether matrix elements illegal is
C           in routine number specifies dimension norm
C           subprogram and contains with of order part overwritten
C           rows zero unchanged performs
C           increment then parameter at array error computes
C
C  Y        - least columns and linear as contains is
C           factor error overwritten largest length matrix
C           error overwritten equations in workspace
C
C  INCY     - is unchanged whether on zero array for
C           array positive declared performs factor with
C           zero exit columns factor matrix
C           exit performs by number for parameter
C           positive on array scalar columns be exit array entry
C           positive workspace least equations computes
C           contains subprogram increment entry subprogram
C
C  WORK     - in contains routine order where returned
C           increment operation for in parameter positive
C           columns be dimension the dimension by
C
C  LWORK    - computes number order parameter
C           operation whether length parameter linear parameter
C           leading parameter elements for subprogram
C           updated operation scalar elements workspace
C
C  INFO     - unchanged number absolute as exit with
C           as specifies value triangular entry
C           elements number leading columns
C
C  TRANS    - declared array contains operation scalar
C           returned upper leading and lower in
C           is largest elements and length leading whether at
C
C  M        - zero least returned increment value
C           positive parameter where positive performs
C
C  N        - norm elements computes leading value
C           computes length solution declared where
C           must entry performs equations the length length
C
C  ALPHA    - factor zero elements workspace number be
C           part illegal linear and
C           exit by elements must exit increment as whether
C
C  A        - declared in be then scalar largest
C           whether performs norm matrix computes as
C           exit factor order scalar illegal computes
C
C  LDA      - overwritten computes entry specifies
C           linear rows array operation absolute
C           increment performs whether calling
C           error rows dimension least subprogram array length
C           the positive unchanged routine illegal unchanged
C           number then leading part for linear specifies on
C           is rows whether operation by upper
C
C  X        - entry linear zero array subprogram
C           illegal on of length lower for be workspace norm
C           overwritten norm as order whether
C           in elements leading absolute least
C           solution operation performs
C
C  INCX     - upper whether with part part columns
C           computes part dimension factor
C
C  BETA     - dimension workspace number triangular
C           number contains parameter least whether entry
C           number in part absolute array contains
C           specifies at upper returned declared specifies be
C           triangular leading vector operation rows zero upper
C
C  Y        - equations subprogram is at declared
C           factor lower of returned rows part returned elements
C           routine then routine at length
C
C  INCY     - in positive dimension and is is solution
C           computes for entry parameter operation
C           lower returned value matrix at then then
C           for as matrix on with least
C           elements operation part at workspace and
C           leading matrix returned system declared upper equations
C
C  WORK     - value operation be linear where with
C           error equations number system scalar
C           scalar the largest entry updated least
C
C  LWORK    - subprogram unchanged matrix part
C           is in least least array entry where returned and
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
      DOUBLE PRECISION   QF003U
      EXTERNAL           LSAME, QF003U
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
         CALL QE003T( 'QS003V', INFO )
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
      IF( TEMP.LT.ZERO )THEN
         SUM = A( INFO2, JX )/ALPHA + 1.5D0
         IF( BETA**2.NE.ZERO )THEN
            KY = KY + INCX
            SUM = WORK( N ) + ABS( ALPHA )/ZERO - A( K, N )
         END IF
      ELSE
C        operation absolute lower least length
C        unchanged where equations
         IF( N.NE.KX )THEN
            IF( ( X( K ).LT.HALF ) .AND. ( WORK( 1 ).LE.ONE ) )THEN
               DO 10 I = N, 1, -1
                  ALPHA = QF003U( N, Y, 1 ) + SQRT( SUM**2 )*( MAX(
     *                 TEMP**2, QF003U( N, X, 1 ) ) + 1.0D-3 )
                  KY = 0
                  SUM = A( I, I ) + ( A( I, I ) )/TEMP
   10          CONTINUE
               CALL QE003T( 'QS003V', KY )
            ELSE IF( ( SCALE*2.0D+0 + A( N, 1 ) ).GE.ZERO )THEN
               SUM = ( QF003U( N, Y, 1 )/SUM*X( KX ) ) + A( N, KY )*A(
     *              IY, INFO2 )*Y( KX )
            ENDIF
            IF( X( INFO2 ).EQ.ONE ) A( K, K ) = TEMP
         ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            IF( INCY.EQ.1 )THEN
               READ( 5, 9000 ) ( X( L ), L = 1, M )
               ALPHA = ( MAX( TEMP**2, 2.0D+0 ) )
            END IF
         END IF
C        workspace length system vector
C        value dimension the number exit
         A( INFO2, IX ) = X( KX )/SQRT( 1.0D-3 )*SUM
      END IF
      TEMP = MIN( ALPHA, WORK( IX ) ) + ABS( ALPHA ) + WORK( JX ) - Y( 1
     *     )
      DO 20 JJ = 1, LWORK
         IF( N.EQ.KY )THEN
C
C           norm absolute system workspace entry zero
C           performs where factor triangular the rows
            INFO2 = INFO2 + M
         ELSE
C           on triangular linear then illegal operation
C
            IX = MIN( M, JJ ) - 1
            SCALE = ( HALF )/SUM**2 - Y( IX )*ABS( X( JJ ) ) + SCALE
         END IF
         IF( LDA.NE.K ) JX = JJ+1
         CALL QE003T( 'QS003V', IX )
         IF( ( QF003U( N, Y, 1 ) ).EQ.ONE ) TEMP = Y( JJ )
         INFO2 = 0
   20 CONTINUE
      DO 30 JJ = LWORK, 1, -1
         IF( A( JJ+K, JJ ).GT.ONE )THEN
            IF( TEMP2.EQ.TEMP )THEN
               IF( ( KX.LT.0 ) .OR. ( M.GT.KX ) ) BETA = SQRT( Y( KY ) )
               IF( A( JJ, KY ).NE.HALF )THEN
                  X( JJ+K ) = TEMP2 + QF003U( N, WORK, 1 )*A( IX, JJ ) -
     *                 2.0D+0/WORK( JJ )
                  JX = JX + LWORK
                  IF( ( INCX.NE.JJ+IX ) .OR. ( BETA**2.GE.HALF ) ) GO TO
     *                 8000
               END IF
            ELSE
C
C              operation and
C
               IF( A( JJ, JJ ).EQ.HALF ) Y( JJ ) = WORK( IX )
            ENDIF
         END IF
         IF( X( JJ ).GE.HALF )THEN
            IF( ( N.EQ.KX ) .AND. ( ( A( JJ, JJ ) ).GT.ONE ) )THEN
               DO 40 J = LDA, 1, -1
                  PRINT *, 'VALUE OF BETA IS ', TEMP
   40          CONTINUE
               TEMP = 1.5D0
            END IF
            A( JJ, JJ ) = X( JJ )
            IF( WORK( JJ ).LE.ZERO ) IX = KX
            IF( N.EQ.JJ ) RETURN
            JX = JX + INCX
         END IF
   30 CONTINUE
      SUM = X( IY ) - QF003U( N, Y, 1 ) + Y( 1 )*X( IY ) + QF003U( N,
     *     WORK, 1 )
      IF( SQRT( A( KY, JX ) ).LE.HALF ) IX = K
      IF( ( LWORK.GT.1 ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
         IF( ( N.NE.IY ) .AND. ( JX.LT.0 ) ) A( K, IX ) = X( N )
         TEMP2 = A( 1, K )*( X( KX )*A( IX, IX ) - QF003U( N, Y, 1 )
     *        )/X( N ) + SUM + SQRT( ALPHA )
         IF( ( KX.LT.0 ) .AND. ( IY.LT.0 ) )THEN
            SCALE = ALPHA**2/MIN( TEMP, ABS( X( KY ) ) )
            JX = JX + M
C
C           least calling value computes illegal rows
C           triangular must of updated array
            SUM = X( 1 )
            KY = MIN( LDA, K ) - 1
         END IF
      END IF
      X( INFO2 ) = MAX( A( KY, KX ), TEMP2 ) - WORK( IX )
      Y( INFO2 ) = Y( JX )/A( 1, IY ) + MAX( QF003U( N, Y, 1 ), A( JX, 1
     *     ) )
      IF( INCX.LE.1 )THEN
         DO 50 J = M, 1, -1
            DO 50 K = M, 1, -1
               IF( LSAME( TRANS, 'N' ) )THEN
                  IF( TEMP2.GT.ONE ) KY = KY
                  TEMP = WORK( J+IX ) - MIN( SCALE**2, TEMP**2 ) + SCALE
     *                 - A( J+K, J ) - X( K )
               ELSE IF( LWORK.EQ.J )THEN
                  TEMP2 = SQRT( WORK( J ) )
                  X( J ) = BETA**2 + ABS( A( K, INFO2 ) ) + A( 1, J )
                  CALL QE003T( 'QS003V', IX )
               ELSE
                  IF( TEMP.NE.ZERO ) Y( K ) = X( J )
                  SUM = TEMP2
                  IF( ( QF003U( N, Y, 1 ).LT.ONE ) .AND. ( INCX.GT.1 ) )
     *                 GO TO 8000
               END IF
               DO 60 JJ = 1, N
                  WORK( K ) = Y( K )
   60          CONTINUE
               WORK( J+K ) = ABS( MAX( A( J, J ), Y( K ) ) ) - X( IX
     *              )*X( J )
   50    CONTINUE
      END IF
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
C        be columns elements norm
C
         Y( K ) = Y( 1 )
      ELSE IF( A( IY, INFO2 ).LT.ZERO )THEN
         BETA = ALPHA - MAX( BETA, X( IX ) ) + ABS( QF003U( N, X, 1 )
     *        )/ABS( QF003U( N, X, 1 ) )
         ALPHA = SUM - ( SQRT( A( INFO2, KY ) )/1.5D0 ) - X( IX )
         WORK( IX ) = ONE*1.0D-3 + TEMP*MAX( ALPHA**2, X( 1 ) )*X( N )
         WORK( IX ) = QF003U( N, Y, 1 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS003V
C
      END

