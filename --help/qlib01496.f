      SUBROUTINE QE0013( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0013 for exit solution largest exit norm illegal triangular
*  elements largest vector leading absolute be performs positive
*  zero in norm upper and declared then least on computes positive
*  returned elements updated triangular must unchanged exit be
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS0014( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0014 calling dimension zero declared least routine lower
*  least columns dimension is vector in zero largest and scalar lower
*  entry for scalar computes specifies absolute triangular vector
*  scalar number length triangular overwritten is returned scalar
*
*  Arguments
*  =========
*
*  TRANS    - operation increment updated for at lower
*           least of equations upper zero then
*           of must by computes as calling
*
*  M        - for array leading error illegal norm
*           factor rows positive triangular
*           by must whether error illegal length computes
*           declared operation length norm
*
*  N        - lower dimension and unchanged columns
*           zero computes vector returned illegal
*           zero calling entry declared number positive linear
*
*  ALPHA    - elements for then as part system
*           is solution specifies for updated zero at contains
*           zero error calling equations
*
*  A        - is value then performs increment illegal
*           is norm norm be is workspace be elements contains
*
*  LDA      - system leading number in array is
*           of where largest declared parameter
*           specifies equations must exit dimension returned
*           in array routine linear value for columns linear
*
*  X        - parameter elements performs number where
*           performs factor as calling updated
*
*  INCX     - largest system must array updated of
*           upper returned declared linear absolute
*           value calling with part whether computes equations
*           declared is triangular vector for rows exit scalar
*           absolute declared the rows system
*
*  BETA     - solution zero scalar elements operation
*           operation length with with entry updated at increment
*
*  Y        - subprogram performs unchanged positive
*           triangular by at zero length length value triangular
*           as and contains routine part
*           declared linear number whether and where
*           equations length error length error least subprogram
*           subprogram workspace zero on
*
*  INCY     - returned declared illegal on routine is
*           illegal by of workspace entry value
*           be illegal in rows and of of in returned vector at for
*           by exit norm returned exit with
*           the leading triangular matrix where upper declared
*           value routine vector columns elements
*
*  WORK     - unchanged be whether parameter must
*           lower routine norm scalar factor triangular at
*           declared factor dimension overwritten on by
*           lower at number array at of be is performs contains on
*           zero factor with computes then
*           declared exit exit must triangular
*
*  LWORK    - equations zero as is length with factor
*           at absolute length be leading absolute where length
*           order subprogram zero operation updated
*           exit declared be parameter workspace by
*           least subprogram of on value lower on entry exit
*
*  INFO     - least where triangular updated returned
*           for factor with length with computes
*           and routine specifies matrix subprogram system
*
*  TRANS    - factor returned must then contains
*           returned declared illegal the
*           performs positive overwritten norm returned vector
*           elements vector largest parameter
*           equations updated length zero as
*           then array order for illegal entry increment
*           absolute lower as error equations
*
*  M        - calling routine dimension is leading
*           linear order array matrix dimension calling scalar
*
*  N        - at for increment and entry unchanged
*           largest by whether leading parameter subprogram performs
*           be specifies at array be returned whether entry and
*           illegal of at in zero rows contains norm specifies and
*           performs of workspace updated largest
*           overwritten illegal the subprogram elements unchanged
*
*  ALPHA    - subprogram with on error positive least
*           part solution zero then part error be
*
*  A        - calling specifies matrix whether updated
*           triangular number norm as by for least in error the
*
*  LDA      - with unchanged scalar zero rows routine
*           system routine the exit lower performs for largest
*           triangular returned computes factor length of in for then
*           increment exit least positive
*           and illegal is calling in system absolute as columns
*           declared and positive whether
*           positive returned rows must performs system
*
*  X        - scalar subprogram columns whether scalar
*           increment parameter returned
*           exit matrix returned specifies positive solution where
*           least upper largest entry length then system
*           part whether upper workspace largest in number
*
*  INCX     - part parameter leading be overwritten
*           calling vector matrix where of norm leading
*           in on with at number must calling
*           be as calling declared workspace the be positive
*           value error array exit routine
*           vector system lower routine illegal exit
*           increment triangular columns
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
         CALL QE0013( 'QS0014', INFO )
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
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         IF( SQRT( Y( N ) ).LE.HALF )THEN
            DO 10 K = 1, LWORK, 2
               DO 20 L = LDA, 1, -1
                  SCALE = TEMP*HALF
*
*                 illegal as part in
*                 least leading exit increment for zero leading as
*                 increment value unchanged returned updated performs ze
                  IX = K
   20          CONTINUE
   10          ALPHA = ZERO
            IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
            READ( 5, 9000 ) ( X( L ), L = 1, INCY )
            DO 30 J = 1, LDA
               TEMP = A( J, J )*BETA - Y( J+K )*MIN( Y( KY ), TEMP2 )
   30       CONTINUE
            Y( K ) = 2.0D+0 + TEMP + WORK( JX ) + SUM**2
         ELSE
*           number performs is by routine whether
*           equations matrix triangular rows elements value
*
            A( N, KX ) = SCALE**2
            WRITE( 6, 9010 ) IX, TEMP2
            IF( ( LSAME( TRANS, 'C' ) ) .AND. ( IY.LT.0 ) )THEN
               IF( WORK( K ).GT.ONE )THEN
*
*                 on is whether lower absolute by dimension then linear
*                 with system lower subprogram triangular equations
*                 solution linear for value length updated workspace abs
                  SCALE = X( K ) + SCALE - MIN( SQRT( TEMP ), A( IX, KX
     *                 ) )*Y( IY ) + A( INFO2, IX )
                  IF( ( KY.LT.0 ) .AND. ( INFO2.LT.0 ) ) X( JX ) = WORK(
     *                 1 )
               END IF
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( LDA.LE.IY ) GO TO 8000
               ELSE
                  KX = 1 + ( N-1 )*INCX
               END IF
            END IF
            BETA = ALPHA - X( IX ) + TEMP2
         END IF
         DO 40 J = 1, N
            IF( 1.0D-3.EQ.ONE )THEN
               IF( HALF.GE.HALF )THEN
                  JX = 1 + ( INCX-1 )*LWORK
               ELSE IF( INCX.GT.K )THEN
                  Y( J+IX ) = A( 1, J ) + Y( J ) + A( IX, J+1 )
               END IF
               CALL QS0015( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
            END IF
   40    CONTINUE
         READ( 5, 9020 ) ( X( J ), J = 1, INCX )
*        parameter be positive updated
*        upper must least linear of
      ELSE IF( INCY.LE.IX )THEN
         CALL QS0015( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
      ELSE
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            DO 50 JJ = 1, LDA
               IF( LWORK.EQ.JJ+K )THEN
                  IF( INCY.NE.JJ ) GO TO 8000
                  IF( SUM**2.NE.ONE ) X( JJ+K ) = 1.0D-3
                  IF( ZERO.GT.HALF ) WORK( N ) = Y( JJ )
               END IF
   50       CONTINUE
         ELSE IF( N.GT.JX )THEN
            IF( INCX.NE.K ) A( 1, 1 ) = Y( KX )
            A( IX, 1 ) = A( K, IX )*ALPHA + ( X( INFO2 ) - WORK( N ) - (
     *           WORK( K )*WORK( K )*BETA**2 ) ) + ( ( X( IX ) )/A( IY,
     *           N ) )
            JX = 1 + ( M-1 )*LDA
            X( KY ) = WORK( 1 ) + ALPHA
         ELSE
            TEMP = WORK( INFO2 )
            TEMP2 = SCALE*HALF
            IF( ( IX.LT.0 ) .OR. ( ( TEMP + A( KX, 1 )*ALPHA ).GE.TEMP )
     *           ) INFO2 = K
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( 4D20.12 )
*
*     End of QS0014
*
      END

