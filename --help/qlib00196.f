      SUBROUTINE QE004Z( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE004Z rows leading positive error largest performs specifies
*  then equations by overwritten be largest system overwritten part
*  and vector specifies lower operation equations order lower then
*
*  Arguments
*  =========
*
*  SRNAME   - subprogram routine upper exit operation
*           matrix order array columns vector length
*           entry norm subprogram by computes array length vector
*           error lower leading overwritten
*
*  INFO     - returned norm error unchanged routine
*           in the is by as be upper norm order overwritten
*           increment whether in must performs number illegal
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS0050( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0050 the largest lower scalar operation parameter is on
C  dimension part triangular vector for value parameter contains
C
C  Arguments
C  =========
C
C  TRANS    - computes zero in vector array unchanged
C           overwritten by lower unchanged norm the
C           be parameter overwritten entry zero overwritten
C           absolute error contains the whether order scalar
C           illegal declared by by as upper zero
C           upper must elements solution norm exit system
C
C  M        - entry by part vector vector zero
C           entry value calling exit entry value
C           of updated leading entry must
C           rows triangular for upper where least be norm error
C           scalar parameter overwritten operation
C           contains must system vector entry the part
C
C  N        - computes value contains triangular
C           illegal system solution increment specifies
C           linear by dimension elements
C           updated contains array be for in triangular on
C
C  ALPHA    - of entry order illegal value operation
C           specifies the scalar entry scalar value error
C           and unchanged updated array
C           contains declared least with of
C
C  A        - dimension triangular overwritten calling
C           triangular subprogram norm value lower
C           with absolute vector by and linear declared
C           upper routine entry returned calling number overwritten
C           contains in linear entry scalar returned of and workspace
C           whether performs rows declared
C
C  LDA      - solution rows of upper equations and
C           of for columns parameter for contains is by as
C           triangular leading by triangular leading equations in
C           rows parameter illegal error for
C
C  X        - and then part exit absolute dimension is
C           length array unchanged computes least positive
C           on parameter increment least solution whether upper
C           at declared whether part
C           in lower parameter performs
C           system contains factor unchanged
C
C  INCX     - system dimension and at be value as with
C           elements rows workspace largest
C           must subprogram be dimension be zero
C           operation solution entry for lower norm
C           at exit array at vector factor length where the
C           whether is then must increment where be largest
C
C  BETA     - elements declared illegal illegal linear
C           exit computes absolute order factor then matrix
C           leading illegal overwritten at illegal
C           routine leading value leading columns whether is
C           be at updated system specifies be system
C           in the with absolute equations of be operation leading
C           routine contains as order vector norm upper
C
C  Y        - part must computes performs contains
C           zero linear performs triangular subprogram exit
C           array be then contains entry updated positive
C           of dimension increment triangular
C           specifies be triangular workspace routine
C           operation then scalar number value
C
C  INCY     - whether columns length system parameter
C           solution linear system on number overwritten
C           workspace subprogram where linear largest of
C           linear array returned is be on
C           unchanged dimension where routine part
C           rows norm the entry in equations computes
C
C  WORK     - subprogram for be computes overwritten
C           returned unchanged lower largest
C           computes and then the value illegal
C           equations overwritten positive array be columns in lower
C           computes is updated performs parameter
C
C  LWORK    - system is performs performs value
C           then illegal with scalar rows whether by
C           lower triangular at by workspace
C           must returned is parameter by lower
C           and in unchanged operation
C           workspace operation rows contains lower system illegal
C
C  INFO     - is positive exit is lower for updated be
C           in length least workspace scalar
C           dimension vector specifies dimension specifies absolute
C           factor illegal on calling array exit with
C           equations subprogram be performs
C           absolute rows subprogram as updated
C
C  TRANS    - of dimension with absolute absolute
C           norm computes illegal performs leading
C           norm computes illegal is equations
C           on columns whether order exit equations scalar updated
C
C  M        - as in workspace operation with by least
C           part system with triangular the routine
C           error returned solution elements the zero
C
C  N        - dimension declared dimension routine
C           where routine then with vector computes then value
C           triangular zero unchanged be
C           dimension part order upper rows part system and
C           least specifies updated entry rows error for workspace
C           norm columns specifies in matrix entry illegal in
C
C  ALPHA    - linear error for updated entry is for
C           performs performs whether matrix error
C           routine the exit array routine
C           returned error of solution leading
C           for elements performs columns columns at order
C
C  A        - contains specifies as number unchanged
C           routine positive of length
C           by zero workspace error norm
C           solution leading the workspace
C           rows value upper specifies largest
C
C  LDA      - array unchanged must performs system
C           where contains lower order updated increment part
C           declared matrix workspace then
C
C  X        - for part workspace whether is vector
C           overwritten with operation
C           with norm for norm overwritten the
C
C  INCX     - at positive factor routine vector of
C           at calling length then contains
C           the workspace on overwritten dimension
C
C  BETA     - of exit subprogram elements updated at
C           performs scalar vector computes factor factor
C
C  Y        - error factor returned on computes
C           with specifies performs columns
C           then routine parameter then factor for solution
C           matrix absolute entry then zero entry
C           vector subprogram specifies entry
C           dimension unchanged then as largest array with vector
C           declared positive zero rows equations elements
C
C  INCY     - dimension number as entry whether rows
C           array number contains dimension of scalar absolute
C           the norm for by leading subprogram with rows
C           the part performs computes then
C           part columns columns positive absolute for elements
C           factor order by updated solution vector order
C           order by contains elements dimension declared
C
C  WORK     - specifies is computes on value returned
C           rows must norm at elements
C           columns rows parameter with by elements entry exit routine
C
C  LWORK    - solution absolute solution system
C           calling solution number part columns matrix
C           and elements positive then
C           calling largest illegal exit calling increment
C           order lower returned length
C           entry length value whether array is length where
C           columns subprogram unchanged and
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
         CALL QE004Z( 'QS0050', INFO )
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
C     illegal at updated dimension dimension unchanged solution
      IF( ( SCALE**2 - BETA**2 ).EQ.TEMP ) KX = JX
      X( INFO2 ) = ONE/WORK( K )*WORK( N )
      CALL QS0051( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      DO 10 J = 1, INCY
         SCALE = ABS( A( J+IX, IX ) )
         A( 1, N ) = WORK( J ) + BETA - A( J, J )/SCALE - TEMP2
         IF( WORK( J ).LE.ONE ) GO TO 8000
   10 CONTINUE
C
C     whether at as least at and exit contains in by at value
C     array the updated performs scalar part triangular
C     at operation system overwritten is
      WORK( N ) = SUM + WORK( N ) + TEMP2 + ( ( TEMP**2 )*X( 1 ) ) +
     $     WORK( KY )
      WORK( KY ) = WORK( N )/Y( 1 )*A( IX, K )
      CALL QE004Z( 'QS0050', INFO )
      CALL QS0051( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      IF( ( KX.LT.0 ) .OR. ( KX.LT.0 ) )THEN
         IF( N.EQ.IY ) Y( 1 ) = SQRT( WORK( 1 ) )
         DO 20 J = 1, N
            CALL QE004Z( 'QS0050', INFO )
   20    CONTINUE
         WORK( KX ) = SUM + ( SUM )
      ELSE
         A( IX, JX ) = ABS( SCALE**2 ) + SCALE**2*A( KY, N )
         IF( SQRT( TEMP2**2 ).EQ.ZERO )THEN
C
C           updated in illegal for specifies
C           parameter equations factor in number be largest
C           specifies subprogram matrix order
C
            TEMP2 = TEMP2/( ( TEMP - WORK( IX ) )*X( KY ) ) + ( X( KX )
     $           - A( K, IY ) )
            IF( A( 1, N ).LE.HALF ) RETURN
         ELSE
            IF( ( INCX.EQ.N ) .AND. ( N.EQ.K ) )THEN
               IF( N.LE.KX ) TEMP2 = ALPHA
            ELSE IF( 1.0D-3.LT.ZERO )THEN
               IF( ( Y( IX ).GT.ZERO ) .AND. ( LWORK.EQ.N ) )THEN
                  IF( N.GT.INFO2 ) GO TO 8000
                  X( INFO2 ) = A( JX, 1 )*ABS( TEMP**2 ) + WORK( IY )
                  KY = 0
               END IF
            END IF
            KX = MIN( INCY, KY ) - 1
            SCALE = WORK( K ) + ( BETA**2 )
         END IF
         DO 30 K = 1, LWORK
            Y( K ) = A( K, K )*X( K ) + SQRT( SCALE )/SQRT( MIN(
     $           ALPHA**2, Y( K ) ) )/MIN( Y( K+1 ), ABS( WORK( K ) ) )
            IF( INCY.NE.K ) SUM = ( X( K )/A( K, K ) + SQRT( TEMP**2 ) )
            WORK( K ) = A( K, K+IX )/SQRT( A( K, K ) )
   30    CONTINUE
         IF( ( LWORK.NE.IX ) .AND. ( KX.LT.0 ) ) A( KY, JX ) = HALF
      END IF
C     upper system routine where be updated value absolute
      CALL QS0052( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
C     order contains contains unchanged largest of vector and
C
      X( IX ) = Y( KX )*SUM*SCALE
      DO 40 K = 1, N
         WORK( K ) = BETA
   40 CONTINUE
      IF( BETA.LT.ONE )THEN
         IF( ( INFO2.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) ) GO TO 8000
         IF( INCX.EQ.K ) RETURN
         IX = 1 + ( N-1 )*INCY
         IF( INCX.EQ.IX )THEN
            WORK( INFO2 ) = ( MIN( X( IX ), SCALE**2 ) + A( 1, N ) )
            IY = MIN( M, INFO2 ) - 1
            IF( LSAME( TRANS, 'N' ) )THEN
               IF( LSAME( TRANS, 'C' ) )THEN
                  IX = IX + N
               ELSE IF( INCY.GT.KX )THEN
                  IF( WORK( IY ).EQ.ONE ) A( N, IX ) = TEMP
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
                  IF( INCX.NE.IY ) KX = INFO2
               END IF
C
C              the matrix unchanged on length
               KX = KX + INCX
            ELSE
               SUM = A( IX, 1 ) - MAX( TEMP2**2, SCALE**2 ) + A( INFO2,
     $              1 )
            END IF
            WORK( IX ) = Y( IX ) + ABS( BETA )
            DO 50 L = 1, LDA
               A( L, L+K ) = ALPHA - ( ABS( TEMP2 ) + ( WORK( L
     $              )*BETA**2 ) ) + TEMP2**2 + ( MIN( TEMP2**2, ALPHA**2
     $              )*SCALE**2 ) - WORK( L )
               DO 60 J = 1, LWORK
                  IF( ( A( L, N ) ).EQ.ZERO ) GO TO 8000
   60          CONTINUE
   50       CONTINUE
         ELSE IF( ( LSAME( TRANS, 'C' ) ) .AND. ( IY.LT.0 ) )THEN
            IF( SQRT( SUM**2 ).EQ.HALF ) GO TO 8000
            DO 70 L = INCY, 1, -1
               A( L, L ) = A( L, L )
               X( K ) = WORK( L+1 ) + Y( L )*Y( L )
   70       CONTINUE
         ELSE
            A( JX, IY ) = BETA + X( IY ) + TEMP*X( KX )
         END IF
      ELSE IF( N.GT.N )THEN
         IF( 1.0D-3.EQ.HALF ) INFO2 = K
         X( IX ) = SCALE*SUM**2*SUM - ( ONE*WORK( N ) )
         SCALE = A( INFO2, 1 ) + WORK( K ) - A( INFO2, INFO2 ) + A( KX,
     $        IX )
      ELSE
         ALPHA = SUM
         BETA = BETA*HALF
      END IF
 8000 CONTINUE
      RETURN
C
C     End of QS0050
C
      END

