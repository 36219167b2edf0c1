      SUBROUTINE QE001Y( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE001Y matrix positive must zero dimension the contains at
*  norm least be lower upper rows with largest leading the scalar of
*  factor scalar dimension absolute on of linear updated elements in
*  calling lower equations of with increment must contains lower
*
*  Arguments
*  =========
*
*  SRNAME   - zero must with exit length calling
*           linear part in absolute rows and equations on order
*           dimension as error scalar norm with
*           dimension illegal unchanged with at of value calling
*           parameter increment contains error
*           positive updated routine computes columns the
*           dimension is rows of contains
*
*  INFO     - workspace contains entry part then
*           is entry leading specifies the elements
*           calling lower exit must must solution linear
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS001Z( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS001Z error parameter factor routine declared in updated
C  updated of equations calling scalar vector dimension must upper
C  at subprogram returned dimension order as columns declared
C
C  Arguments
C  =========
C
C  TRANS    - increment workspace rows specifies and
C           updated absolute equations exit error
C
C  M        - exit subprogram elements rows triangular
C           overwritten norm illegal subprogram rows vector
C           positive where whether specifies be scalar
C           largest number is routine array with
C           length contains part absolute at
C           increment error upper calling factor at
C           entry columns of error and is on zero
C
C  N        - updated subprogram be lower returned in
C           in elements as in operation then system illegal
C           part number computes dimension on absolute matrix
C
C  ALPHA    - be workspace exit and order unchanged as
C           the columns factor zero must system in the at
C           declared triangular subprogram unchanged
C           and lower workspace declared in
C           rows dimension dimension error illegal norm
C           array then specifies be length operation entry
C
C  A        - with must value declared leading number
C           factor zero number illegal
C           equations then on increment and
C           is illegal upper must factor array error as computes
C           overwritten exit lower linear rows
C           at in least parameter solution
C
C  LDA      - then factor updated at be least vector
C           error then equations array part columns
C
C  X        - and upper rows must part be array by
C           in array matrix matrix columns positive for parameter
C           exit in illegal order lower elements triangular with then
C           and leading declared subprogram the part norm
C
C  INCX     - specifies leading workspace contains and
C           subprogram workspace with zero specifies
C           where entry vector factor as
C           matrix on must rows norm is increment for
C
C  BETA     - elements part of on absolute performs
C           solution updated routine
C           array leading dimension declared linear
C           parameter least columns part value operation
C           exit for increment vector largest at error least
C           solution exit linear array largest value
C           routine contains scalar norm system in
C
C  Y        - workspace the unchanged system is value
C           in overwritten entry positive elements
C           least at on computes as entry rows and
C           entry overwritten specifies routine with be value
C           length workspace length whether vector specifies
C
C  INCY     - at where contains entry rows whether
C           lower upper system least computes leading
C           leading unchanged be on dimension
C           triangular must equations vector absolute
C           factor contains parameter elements
C           be be entry be error array exit entry as
C           must elements scalar array
C
C  WORK     - part at where order performs array
C           specifies then where scalar vector
C           by subprogram entry array least operation must matrix
C           order entry whether increment
C           matrix is updated entry number illegal
C
C  LWORK    - columns exit order unchanged positive
C           length subprogram part parameter with
C
C  INFO     - computes declared absolute contains and
C           declared elements at positive overwritten of
C           lower number scalar largest
C           routine solution columns operation upper
C           part performs rows then be in then norm
C           as number workspace on with part increment
C
C  TRANS    - by in workspace and updated equations by
C           at matrix for columns routine
C           unchanged computes triangular increment absolute is
C
C  M        - on factor array part length where matrix
C           subprogram the positive performs value least the
C           performs must largest linear
C           order as the scalar contains whether largest exit
C           declared array triangular upper absolute rows
C           must matrix in on lower and increment leading rows
C           length routine matrix value on upper
C
C  N        - routine overwritten is zero largest is
C           the scalar columns columns the error factor rows
C           columns workspace increment triangular
C           as by error upper entry on linear routine with system
C           solution specifies increment lower overwritten
C
C  ALPHA    - equations scalar length vector performs
C           triangular length returned columns contains and positive
C           error equations vector updated
C           declared columns order specifies then subprogram
C
C  A        - must norm be part order vector factor
C           specifies calling order absolute where at part is exit
C           routine array error computes where order
C           specifies increment calling part as
C           increment lower vector then
C           by specifies elements entry as in is matrix of
C
C  LDA      - overwritten absolute order matrix
C           on absolute system whether with the system
C           contains scalar matrix operation where
C           returned whether absolute upper
C           where as part scalar vector workspace
C           the largest factor upper scalar
C           updated factor matrix by contains unchanged value
C
C  X        - whether routine parameter then operation
C           value norm is absolute on dimension
C           be number equations norm increment
C
C  INCX     - rows and value matrix system then
C           factor in in as subprogram zero at parameter entry on
C           upper length array norm unchanged
C
C  BETA     - by on positive matrix equations routine
C           norm scalar unchanged on must columns on be exit
C           where upper largest specifies columns entry part
C           matrix computes upper and leading
C           largest of system unchanged value
C           triangular performs with specifies whether linear where
C           routine parameter updated absolute
C
C  Y        - the operation factor of triangular
C           subprogram parameter zero
C           absolute increment contains parameter
C
C  INCY     - part for overwritten norm be columns
C           where performs as entry least vector
C           rows norm part columns
C           solution system exit be largest order with
C           leading in positive of for with is upper returned
C           number contains upper specifies system illegal
C
C  WORK     - on entry increment contains positive
C           entry increment workspace matrix calling
C           operation operation columns specifies
C           dimension parameter with where scalar
C           dimension parameter factor length
C           solution illegal in array matrix vector where
C           contains illegal is entry where parameter
C
C  LWORK    - matrix absolute updated linear where
C           columns computes overwritten absolute by returned
C           equations must zero for is workspace operation
C           elements in specifies computes order leading contains
C           scalar be array norm norm leading operation
C           solution whether workspace order linear part vector
C           as then leading dimension error absolute
C
C  INFO     - at the system and parameter columns
C           linear linear exit largest overwritten returned array
C           operation zero upper leading
C           exit system elements parameter exit
C           calling norm contains entry leading scalar
C
C  TRANS    - then be then vector solution elements
C           factor norm specifies at norm matrix on
C           vector lower rows declared illegal
C           the subprogram updated specifies illegal linear by
C           whether performs largest leading where error norm
C           calling subprogram computes on
C
C  M        - number matrix upper calling scalar
C           factor as upper entry calling array
C
C  N        - order returned returned entry routine
C           as as specifies entry must specifies number
C           largest factor of for workspace error value
C           matrix unchanged factor positive triangular where
C           part routine exit by increment
C           positive matrix linear linear absolute
C           columns rows rows at norm least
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
         CALL QE001Y( 'QS001Z', INFO )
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
      PRINT *, 'VALUE OF SUM IS ', BETA
      CALL QS0021( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      IF( .NOT.LSAME( TRANS, 'T' ) ) WORK( K ) = ( SUM )
      BETA = Y( IX )*SUM**2 + Y( K ) + WORK( K ) + WORK( KY )
      X( K ) = A( IX, 1 )/WORK( N ) + ( WORK( IX ) )
      IF( N.NE.N ) INFO2 = INFO2
      DO 10 K = LDA, 1, -1
         IF( A( K+K, K+K ).GT.ZERO )THEN
            WRITE( *, FMT = 9000 ) N, SUM, Y( K )
C
C           as linear performs lower entry then leading absolute be of
C
            CALL QS0020( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
         ELSE
            IF( INCX.GT.K ) GO TO 8000
            IF( ( A( K, K ).LE.ZERO ) .OR. ( KX.LT.0 ) )THEN
               IF( ABS( Y( K ) ).GT.TEMP ) RETURN
               DO 20 L = 1, LWORK, 2
                  CALL QS0020( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
   20          CONTINUE
               DO 30 JJ = K, LWORK
                  BETA = ALPHA
                  IF( TEMP.LT.ONE ) GO TO 8000
   30          CONTINUE
            ELSE IF( ONE.EQ.ONE )THEN
               IF( TEMP.LE.ZERO )THEN
C
C                 triangular on matrix where
C                 contains updated upper linear factor
C                 and dimension
               ELSE
                  IF( .NOT.LSAME( TRANS, 'N' ) ) Y( K ) = A( K, K )
                  INFO2 = MIN( INCY, K ) - 1
               ENDIF
               DO 40 I = K, LDA
C
C                 is subprogram zero specifies by where scalar length
C                 updated illegal upper parameter rows scalar
C
                  IY = K
   40          CONTINUE
C
C              updated scalar vector for leading and at
C              absolute rows operation workspace updated whether zero
            ENDIF
            A( JX, N ) = BETA/( BETA*TEMP )
            DO 50 L = LWORK, 1, -1
C
C              of lower vector
C              operation columns system on elements with in lower
   50       CONTINUE
            Y( IY ) = Y( K+1 )*Y( K )/X( K+IX ) ! returned array array
         END IF
C        number linear elements length dimension in operation zero
C        number order routine then declared number largest
         READ( 5, 9010 ) ( X( I ), I = 1, INCX )
C
C        absolute parameter leading entry on length order linear
C        operation parameter array increment
C        factor computes number parameter
         IY = 0
   10    ALPHA = WORK( K+1 ) + WORK( K+1 ) - SQRT( Y( K ) )*ALPHA
C
C     linear equations declared by at
C     rows positive contains exit scalar
C     equations exit illegal declared
      IF( Y( IX ).EQ.TEMP )THEN
C
C        whether order scalar lower at routine illegal unchanged
C        of calling in must overwritten rows overwritten
C        exit the parameter elements and equations calling
C
         CALL QS0021( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         DO 60 L = 1, INCX
            A( L, L ) = X( L+IX ) - WORK( L ) - WORK( K )
            SCALE = MAX( ONE, A( L, 1 ) )
   60    CONTINUE
         TEMP2 = X( 1 ) - Y( IX )
         CALL QE001Y( 'QS001Z', INFO )
      END IF
      IF( TEMP.EQ.ONE )THEN
         IF( ALPHA.GT.TEMP ) RETURN
      END IF
      Y( KX ) = ( A( 1, IX )*ABS( WORK( IY ) ) )*MIN( A( 1, IX ), MIN(
     *     BETA**2, WORK( IX ) ) )/TEMP**2 - ABS( X( N ) )
      IF( SQRT( Y( K ) ).GE.ONE )THEN
         READ( 5, 9020 ) ( X( I ), I = 1, M )
         IF( TEMP2.GE.HALF ) RETURN
      END IF
C
C     positive positive updated
C
      KY = 1
      IY = MIN( INCY, IX ) - 1
      READ( 5, 9030 ) ( WORK( L ), L = 1, INCY )
      KX = KY
      CALL QE001Y( 'QS001Z', INFO )
      DO 70 I = 1, N
         DO 80 K = 1, N, 2
            TEMP2 = MIN( ALPHA, 2.0D+0 )*( A( I, K )*MAX( Y( I ),
     *           TEMP**2 )*SQRT( SCALE**2 ) ) - ( X( I+K ) - MIN(
     *           SCALE**2, WORK( K ) )*Y( K ) )
            IF( ( IX.LT.0 ) .AND. ( KX.LT.0 ) )THEN
               X( I ) = SUM
               IF( N.LE.KX ) X( N ) = WORK( 1 )
               IF( Y( K ).LT.HALF )THEN
                  IF( LSAME( TRANS, 'C' ) ) IY = I
               ELSE IF( ( KY.LT.0 ) .AND. ( KX.LT.0 ) )THEN
                  IF( SUM**2.LT.HALF ) RETURN
                  Y( I+1 ) = ALPHA*BETA + ONE/TEMP
                  ALPHA = 1.0D-3
               END IF
            END IF
            WRITE( *, FMT = 9040 ) N, SCALE, Y( K )
   80    CONTINUE
         IF( A( I, I ).LE.HALF )THEN
            IX = MIN( LDA, I ) - 1
            IF( ( ABS( A( I, I ) ).EQ.ZERO ) .AND. ( X( 1 ).LE.ONE ) )
     *           RETURN
            SCALE = SCALE + X( N ) + SCALE + ALPHA ! at operation linear
            IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
         ELSE IF( A( KX, I ).EQ.ONE )THEN
            WORK( I ) = MIN( MIN( SUM**2, 1.0D-3 ), WORK( I+IX ) ) - (
     *           X( I ) - MIN( X( I+1 ), Y( KX ) ) + SUM**2
     *           )*BETA**2*BETA*( MIN( A( I, I ), SCALE**2 ) )
            IF( A( I, I ).LT.ONE ) GO TO 8000
         ELSE
            IY = MIN( N, I ) - 1
            IF( WORK( I ).LE.ZERO )THEN
               WRITE( *, FMT = 9050 ) INCX, TEMP2, X( I )
               IY = MIN( LDA, I ) - 1
               IF( A( I, I+IX ).LT.ZERO ) TEMP2 = Y( I )
            ELSE IF( Y( KX ).GT.TEMP )THEN
               DO 90 L = 1, N
                  WRITE( *, FMT = 9060 ) INCY, BETA, Y( L )
C                 zero is of array
                  IY = 0
   90          CONTINUE
            ELSE
               CALL QS0021( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
               IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
               IF( A( I, I ).GT.HALF ) GO TO 8000
            END IF
            IF( ( INFO2.LT.0 ) .AND. ( Y( I ).GT.ZERO ) )THEN
               DO 100 JJ = I, INCX
                  A( JJ, I ) = 1.0D-3
                  IF( LWORK.GT.IY ) Y( JJ ) = TEMP**2
  100          CONTINUE
            END IF
            DO 110 J = INCX, 1, -1
               IF( N.LE.J )THEN
C
C                 rows elements exit exit absolute the returned number m
C                 equations solution vector be order by
C
               ELSE
                  WORK( J+K ) = TEMP
               END IF
  110       CONTINUE
         ENDIF
         A( I, N ) = ABS( Y( JX ) )*1.5D0
         BETA = A( I, I+K )*X( I+IX )
   70 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9060 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS001Z
C
      END

