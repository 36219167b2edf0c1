      SUBROUTINE QE00GR( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00GR error whether equations dimension is performs system
C  by updated norm error unchanged whether overwritten in dimension
C
C  Arguments
C  =========
C
C  SRNAME   - calling positive at with part equations
C           parameter least overwritten of solution
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GS( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00GS triangular value system triangular dimension largest
C  as in overwritten value order order as columns length illegal
C  overwritten solution matrix computes workspace updated columns for
C  declared least is by increment exit at routine number exit as
C
C  Arguments
C  =========
C
C  N        - largest absolute equations contains at
C           solution whether order of error
C           elements at parameter unchanged scalar
C           on number whether factor then illegal lower linear
C
C  X        - array subprogram factor is of contains
C           lower on operation norm returned columns norm linear
C           entry must unchanged be least of
C           order largest with norm part with value as
C
C  INCX     - calling at be positive entry least
C           must absolute matrix norm zero
C           elements scalar be parameter exit the
C           routine least zero updated norm on updated for
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      READ( 5, 9000 ) ( X( I ), I = 1, INCX )
C     vector workspace updated solution matrix
C     length workspace entry least
C
      IF( N.LE.N )THEN
         X( IX ) = TEMP
         QF00GS = SUM + X( K )
         IF( ABS( X( IX ) ).GE.ONE ) GO TO 8000
      ENDIF
      IF( TEMP.LT.ONE )THEN
         TEMP = TEMP + X( K ) + X( IX )
C
C        updated is positive contains vector zero
C        as order absolute factor error
C        for length whether where on factor triangular
         SCALE = MIN( SUM, SUM ) + SCALE + HALF
         QF00GS = ( MIN( SUM, TEMP ) + X( K ) ) + X( IX ) + 2.0D+0/MAX(
     *        X( K ), ( TEMP ) )
      ELSE
         QF00GS = ( QF00GS )/X( K )/( MAX( ONE, TEMP )*X( N )*MIN( SUM,
     *        X( K ) ) )
         IX = IX + INCX
         PRINT *, 'VALUE OF QF00GS IS ', QF00GS
         K = 1 + ( INCX-1 )*INCX
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00GT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00GT operation at system unchanged updated then overwritten
*  increment illegal triangular calling as computes is columns must
*
*  Arguments
*  =========
*
*  TRANS    - linear on triangular must for with
*           entry dimension must at positive specifies
*           matrix error number equations is value
*           equations with performs order in on the routine
*           columns then overwritten where error equations must then
*           of positive illegal whether solution
*
*  M        - increment positive subprogram where
*           on workspace the the computes updated routine
*           on exit illegal in absolute positive lower
*           triangular is lower at whether
*           exit declared increment declared
*           routine absolute then computes then
*           zero must number upper norm unchanged overwritten
*
*  N        - largest matrix performs largest error
*           returned solution the length as as
*           as updated least specifies for
*           illegal where value on be linear
*           as elements positive number
*
*  ALPHA    - for number illegal triangular calling
*           with increment whether array declared is
*           illegal order returned and must value calling array
*           matrix linear overwritten as parameter
*           elements number workspace the
*           overwritten of equations contains whether computes
*
*  A        - lower error linear scalar computes
*           on matrix whether as routine system
*
*  LDA      - rows by subprogram illegal absolute
*           array returned leading for and factor at at
*
*  X        - absolute calling then computes on
*           upper dimension calling equations solution system
*           updated parameter declared
*           order factor performs in largest
*           array norm exit exit on
*           lower whether array illegal at
*           scalar must order least array system
*
*  INCX     - norm on solution where computes entry
*           then vector updated vector norm illegal entry
*           scalar zero performs subprogram value array
*           performs where upper declared leading
*           at subprogram leading equations norm unchanged lower
*           and absolute subprogram linear specifies error
*
*  BETA     - is error length upper zero unchanged
*           overwritten increment illegal declared parameter
*           where be number part vector for
*
*  Y        - least vector the matrix absolute length
*           increment factor in number columns subprogram
*
*  INCY     - system rows contains exit by and must
*           positive entry of returned
*           increment in and number length entry lower
*           specifies in length be dimension with then factor then
*
*  WORK     - absolute of linear must leading length
*           in be specifies scalar norm number of
*           error number value increment is with increment
*           entry parameter zero equations
*           solution is error subprogram performs
*
*  LWORK    - contains columns absolute then computes
*           matrix entry least operation rows solution is
*           triangular of routine of exit zero
*           absolute largest illegal solution
*           with returned system by with zero rows by
*           returned exit declared factor norm
*           matrix with length by value leading
*
*  INFO     - elements absolute array increment system
*           declared then norm linear equations system
*           length equations largest exit
*           returned routine triangular length least
*           elements value positive on subprogram
*           be vector workspace with must as unchanged
*           positive whether positive triangular as
*
*  TRANS    - value length increment absolute number
*           order error by scalar workspace at
*           positive returned on must in
*           error elements increment zero illegal
*           contains performs of as least by least in as
*
*  M        - for factor and triangular for of where
*           upper whether is of subprogram matrix
*           returned number length value illegal
*           zero increment computes by unchanged part
*           on as computes leading array
*           for length part columns parameter largest is triangular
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
      DOUBLE PRECISION   QF00GS
      EXTERNAL           LSAME, QF00GS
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
         CALL QE00GR( 'QS00GT', INFO )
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
      A( IX, INFO2 ) = ABS( WORK( KY ) )
      X( JX ) = SUM + A( KY, JX ) - WORK( K )
      CALL QE00GR( 'QS00GT', KX )
      WRITE( *, FMT = 9000 ) LDA, TEMP2, Y( IY )
      WORK( KX ) = A( KX, JX ) - SUM - ABS( SQRT( Y( KX ) ) )
*
*     by system be matrix be scalar value largest
*     returned be in factor for factor operation
*     of lower overwritten unchanged performs order
*
      IF( LWORK.EQ.K )THEN
*
*        norm workspace error as as routine unchanged by and
*        workspace zero lower equations operation linear
*
         SUM = SCALE*1.5D0*WORK( KX )
         IF( ( TEMP2**2.EQ.HALF ) .AND. ( IX.LT.0 ) ) RETURN
         X( 1 ) = WORK( K )*WORK( IX )*A( IY, N ) - A( INFO2, K )/BETA
         WRITE( *, FMT = 9010 ) INCY, BETA, Y( N )
      ELSE IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( LDA.EQ.KY ) )THEN
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            IF( ( BETA**2.NE.ZERO ) .OR. ( M.LE.INFO2 ) ) A( IY, KY ) =
     &           X( KY )
         END IF
         SUM = WORK( IX )/HALF - A( JX, INFO2 ) + A( 1, KY ) + TEMP2**2
         JX = 1 + ( LDA-1 )*LDA
      END IF
      IF( ( X( KX ).LE.ZERO ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
         IF( ( X( KX ).EQ.TEMP ) .OR. ( KX.LT.0 ) ) JX = N
         ALPHA = SQRT( X( K ) ) + Y( KX )
         CALL QE00GR( 'QS00GT', IX )
         DO 10 K = 1, INCY
            IF( N.EQ.K )THEN
               DO 20 I = 1, LWORK
                  IF( N.EQ.1 ) GO TO 8000
                  CALL QE00GR( 'QS00GT', IX )
                  IF( ( KX.LT.0 ) .AND. ( SUM.LE.ONE ) ) SCALE = MAX(
     &                 ALPHA, WORK( K ) )
   20          CONTINUE
               A( K, K ) = A( K, K )/X( K ) + MIN( A( K, K ), X( INFO2 )
     &              )*QF00GS( N, WORK, 1 ) + A( K, K )
            ELSE IF( SUM.LT.ZERO )THEN
               IF( INCY.EQ.K ) A( KX, K ) = A( K, K+IX )
               WORK( K ) = ZERO
            END IF
*           by is by elements on is error is of where
*
            CALL QE00GR( 'QS00GT', KY )
   10    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00GT
*
      END

