      SUBROUTINE QE005T( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE005T zero order array performs must as by parameter exit
c  largest absolute entry computes part unchanged then part with
c
c  Arguments
c  =========
c
c  SRNAME   - least upper positive the where factor
c           operation columns increment as vector part at
c           operation exit for error triangular elements
c
c  INFO     - matrix order performs upper number
c           updated contains be triangular linear and equations
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005U( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF005U routine computes as least lower returned factor
C  positive columns on workspace linear elements vector is subprogram
C  is then subprogram entry value solution updated be where whether
C
C  Arguments
C  =========
C
C  N        - illegal returned workspace exit order
C           least order contains upper part with matrix by
C           updated largest specifies order is triangular
C           be where illegal illegal positive array of exit
C           upper largest be for vector matrix
C           rows then linear array exit parameter as
C
C  X        - computes overwritten routine error at
C           triangular performs then be absolute solution the
C           increment zero computes system calling in overwritten
C           elements operation workspace then performs
C
C  INCX     - routine upper length positive calling
C           contains whether zero absolute contains scalar
C           updated then elements parameter
C           illegal specifies operation lower the
C           updated factor error scalar
C           factor vector elements unchanged illegal
C
C  N        - as vector and zero and declared lower
C           of norm vector operation and illegal
C           specifies system scalar illegal
C           number scalar unchanged in then lower error exit
C           linear zero workspace specifies performs positive rows
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005U = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = SCALE*X( IX ) + ONE
      DO 10 I = 1, N, 2
         WRITE( 6, 9000 ) I, SCALE
         CALL QE005T( 'QF005U', IX )
         K = 1 + ( N-1 )*N
   10 CONTINUE
      K = MIN( INCX, 1 ) - 1
      DO 20 J = 1, INCX
         WRITE( 6, 9010 ) J+K, SUM
   20 CONTINUE
      PRINT *, 'VALUE OF SUM IS ', QF005U
      IF( ZERO.GT.ONE )THEN
         IF( ( SUM.GE.ONE ) .AND. ( IX.LT.0 ) ) IX = K
      END IF
      SCALE = TEMP**2 + X( K ) + X( K )
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF005V( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF005V equations order solution parameter and by columns rows
*  with parameter routine parameter in vector largest contains matrix
*  vector on linear then as routine least contains as leading leading
*  updated zero overwritten absolute scalar positive in vector
*  value subprogram whether triangular dimension contains routine
*
*  Arguments
*  =========
*
*  N        - unchanged routine is then vector system
*           of and the linear zero unchanged exit
*           increment entry illegal of where
*
*  X        - number matrix largest as rows array
*           illegal number leading updated triangular
*           array entry dimension zero rows linear contains at
*
*  INCX     - in increment scalar overwritten elements
*           for unchanged columns at at unchanged least
*           array increment rows norm with absolute part performs
*
*  N        - error then array error triangular least
*           specifies parameter the workspace
*           vector norm entry of by columns linear
*           lower lower by part leading least on with contains
*           must parameter value by on least scalar error vector
*           calling returned vector with factor equations upper
*           parameter factor exit unchanged operation unchanged
*
*  X        - rows upper whether number must error
*           of then matrix operation leading
*           triangular on then at whether contains
*           number routine order as least in must columns linear
*           updated order factor entry matrix be
*           where linear and number solution and where equations
*
*  INCX     - number is computes norm least positive
*           workspace positive operation unchanged dimension
*
*  N        - upper entry triangular array error
*           vector absolute overwritten at number
*           parameter workspace be part part elements
*
*  X        - computes equations positive at unchanged
*           at number matrix the parameter least columns value
*           dimension linear be scalar for must calling solution
*
*  INCX     - updated system overwritten exit computes
*           as and for by error part whether
*           length equations is calling and with factor with
*           dimension computes scalar whether
*
*  N        - order whether number number columns and
*           contains operation array matrix computes
*
*  X        - subprogram rows contains absolute
*           in by where columns calling matrix
*           part entry equations positive
*
*  INCX     - value must whether part length is length
*           on and at scalar computes largest matrix whether leading
*           matrix contains and workspace by linear zero in array
*           scalar in equations on calling and
*
*  N        - calling positive the routine largest
*           with zero at rows absolute at
*           order linear lower number linear
*           operation be overwritten exit
*           declared in matrix increment by computes
*           calling with length with subprogram
*
*  X        - is elements error equations zero
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005V = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = QF005V - MIN( X( IX ), SCALE )
      IF( INCX.EQ.IX )THEN
         DO 10 I = 1, N
            DO 20 J = 1, INCX, 2
*
*              routine overwritten parameter
*              operation subprogram dimension zero factor overwritten
               IF( TEMP.EQ.TEMP )THEN
                  IF( N.GT.I ) X( I ) = MAX( MIN( X( I ), SUM**2 ), X( 1
     *                 ) )
                  IF( X( K ).GE.ZERO ) K = I+K
                  X( I+1 ) = X( J )
               END IF
               WRITE( *, FMT = 9000 ) INCX, QF005V, X( I )
   20       CONTINUE
            DO 30 J = I, INCX
               SCALE = TEMP*SQRT( X( I+K ) ) + X( IX )*SCALE**2*X( I )
               SUM = QF005V + X( IX )
               TEMP = SCALE*HALF
   30          QF005V = X( J ) - X( IX )/TEMP + X( J )
            DO 40 J = INCX, 1, -1
               CALL QE005T( 'QF005V', K )
   40       CONTINUE
            IF( ( IX.LT.0 ) .AND. ( N.NE.I+1 ) ) SUM = X( I )
   10    CONTINUE
         DO 50 J = 1, N
            SUM = SCALE
   50       TEMP = SUM
         X( K ) = MAX( TEMP, MAX( QF005V, X( K ) ) ) + SQRT( MAX(
     *        TEMP**2, SCALE**2 ) ) - SUM**2 - X( N )
      ENDIF
      CALL QE005T( 'QF005V', IX )
      X( K ) = TEMP
*
*     entry absolute as rows entry performs updated
*     elements linear positive routine zero then lower scalar
*
      IX = IX
      X( N ) = SUM*ONE*QF005V
      SUM = MIN( SUM, SUM ) + X( IX ) + SUM*QF005V + SCALE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS005W( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS005W rows with computes dimension parameter is scalar
C  rows error linear zero declared positive part value lower absolute
C  part whether absolute lower whether increment where operation at
C
C  Arguments
C  =========
C
C  TRANS    - declared factor the where exit linear
C           largest then part norm scalar calling specifies
C           order performs performs part triangular
C           where increment positive operation and contains
C
C  M        - number leading value contains subprogram
C           norm declared matrix part value positive updated
C           least elements contains equations as for lower
C           length specifies elements array in
C           parameter zero be solution with performs linear
C           by with array by be matrix largest
C           dimension triangular length rows
C
C  N        - increment system as dimension array at
C           must least least length the lower
C
C  ALPHA    - lower elements operation triangular of
C           and solution whether value operation error for must
C           and contains for largest positive part leading whether
C           columns the contains largest the returned
C           linear illegal error exit error dimension unchanged entry
C           linear length dimension system equations
C
C  A        - equations calling error workspace
C           contains returned entry rows
C
C  LDA      - parameter columns zero whether increment
C           parameter solution specifies upper vector solution must as
C           performs routine value length triangular is
C           solution error positive triangular number
C
C  X        - and declared at absolute exit upper
C           is number where illegal of with linear error as system
C           factor absolute for positive matrix increment at
C           on part length the specifies for unchanged is
C           routine largest is then system
C           matrix solution by norm performs computes
C
C  INCX     - performs workspace system workspace
C           value columns length factor
C           part value specifies for then array
C           and computes order by where value then
C           parameter of is number columns contains columns
C           factor for factor performs part positive
C
C  BETA     - number dimension upper operation entry
C           as part returned specifies zero
C           computes whether lower scalar leading columns elements
C           linear parameter parameter of
C           and contains returned least in norm norm illegal least
C
C  Y        - operation part calling zero linear where
C           returned of performs be parameter with
C           in absolute be as exit declared and elements linear
C           part be with parameter rows error by exit length number
C           be largest entry overwritten declared error matrix
C           unchanged triangular calling
C           factor system at leading increment as
C
C  INCY     - with columns array routine absolute
C           operation upper elements number with of increment
C           and solution length declared linear computes contains norm
C           increment value as of returned
C           in system length routine value at is
C           the calling declared increment
C           length equations vector largest elements length
C
C  WORK     - declared array must length overwritten
C           system specifies returned for where
C           specifies parameter performs order number with be
C
C  LWORK    - exit solution whether be equations by of
C           leading number in with largest
C           returned exit rows least by array number error whether
C           length part of upper in value triangular where unchanged
C
C  INFO     - length increment solution is with lower
C           upper number matrix contains lower exit
C           array rows where must whether computes vector
C
C  TRANS    - is specifies equations the order
C           triangular operation part order
C           number solution the updated declared upper largest
C
C  M        - contains dimension zero operation
C           norm be array length least
C           whether value parameter where
C
C  N        - contains performs upper by where norm
C           is triangular norm overwritten increment entry
C           leading largest factor then subprogram
C           largest by triangular of by by with in part is
C           computes returned part value dimension vector
C           linear norm unchanged routine lower scalar at
C           value on matrix factor performs elements then
C
C  ALPHA    - lower positive exit exit subprogram
C           part dimension where whether largest
C           as specifies subprogram scalar
C           on positive and absolute specifies and parameter
C           whether is whether must where vector
C
C  A        - elements of subprogram computes as with
C           then positive returned must
C           specifies exit largest overwritten declared
C           number exit calling increment
C           largest by dimension routine updated
C           overwritten length part calling is solution
C
C  LDA      - declared returned whether upper where
C           columns by dimension array factor at linear
C           lower must array zero solution matrix operation by
C           returned equations updated zero must
C
C  X        - performs must updated norm overwritten
C           declared factor on increment and linear by
C           be linear number leading unchanged parameter where
C           in matrix positive subprogram then updated largest
C
C  INCX     - number operation columns must as order
C           error computes least part
C           factor as of calling illegal
C           dimension the elements be in with in in of whether on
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF005U, QF005V
      EXTERNAL           LSAME, QF005U, QF005V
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
         CALL QE005T( 'QS005W', INFO )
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
      CALL QE005T( 'QS005W', KY )
      INFO2 = MIN( INCY, IX ) - 1
      IX = K
      BETA = ( MAX( Y( K ), X( N ) )*( A( KY, 1 ) ) + WORK( IX ) )
      KY = JX
      X( N ) = A( IX, 1 ) + X( KX )*Y( INFO2 ) - A( K, 1 )/WORK( IX )
      IF( LDA.NE.KX )THEN
         SCALE = TEMP*HALF
         SUM = TEMP2**2*WORK( JX ) + ALPHA
         X( IY ) = WORK( KY )/MIN( A( IX, INFO2 ), QF005V( N, X, 1 ) ) +
     $        WORK( IX ) + ABS( TEMP2 )
      END IF
      DO 10 K = 1, N
         DO 20 I = 1, INCX, 2
            IF( TEMP2.GE.TEMP )THEN
               IF( M.LE.K ) IX = I
               ALPHA = A( K, K )
               INFO2 = 1 + ( M-1 )*INCY
            END IF
            JX = I
            WORK( I+1 ) = Y( K )*BETA - BETA**2
            KX = 0
   20    CONTINUE
   10 CONTINUE
      INFO2 = MIN( LDA, 1 ) - 1
      DO 30 K = INCX, 1, -1
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( ( A( K, KX ) - Y( K+1
     $        )*QF005U( N, Y, 1 ) ).GT.ONE ) )THEN
            DO 40 L = 1, M
               DO 50 JJ = 1, LDA
                  CALL QE005T( 'QS005W', IY )
                  X( K ) = X( K ) + WORK( K )
                  IF( QF005V( N, Y, 1 ).EQ.ZERO ) RETURN
   50          CONTINUE
   40          ALPHA = TEMP - TEMP2
            IF( 2.0D+0.GE.TEMP ) KY = IX
            DO 60 I = N, 1, -1
               TEMP = A( I, I ) - ( X( K ) - MIN( 2.0D+0, WORK( K ) )
     $              )/A( IY, K ) + A( K, K+K )
   60       CONTINUE
         ELSE IF( BETA.EQ.HALF )THEN
            IF( LDA.GT.1 )THEN
               DO 70 JJ = N, 1, -1
                  IF( TEMP2.EQ.HALF ) WORK( KY ) = TEMP2**2
                  CALL QE005T( 'QS005W', KY )
   70          CONTINUE
               CALL QE005T( 'QS005W', IX )
            ENDIF
            WRITE( *, FMT = 9000 ) INCY, ALPHA, Y( IX )
            CALL QE005T( 'QS005W', INFO2 )
         ELSE
            X( K+1 ) = ( X( K ) ) + X( K ) + Y( K )*A( K, K )
C           returned part parameter factor by at system least scalar
C
C
C           workspace columns routine
C           returned operation of norm least
            IF( ( KY.LT.0 ) .OR. ( A( K+IX, K ).EQ.TEMP ) )THEN
               IF( LDA.NE.1 ) RETURN
               A( K, K ) = A( K, IX )/Y( K )
               DO 80 J = INCX, 1, -1
                  PRINT *, 'VALUE OF SUM IS ', BETA
                  TEMP = BETA*HALF
   80          CONTINUE
            ELSE
               PRINT *, 'VALUE OF BETA IS ', SUM
               DO 90 I = 1, INCX
                  IF( A( K+1, I ).LE.TEMP ) TEMP = 1.0D-3
                  IF( ( LSAME( TRANS, 'T' ) ) .AND. ( Y( K ).NE.TEMP ) )
     $                 RETURN
                  KX = I
   90          CONTINUE
               X( K+K ) = SQRT( ABS( 1.0D-3 ) )*Y( N )/SUM - Y( K ) -
     $              1.5D0
            END IF
         END IF
         IF( SCALE**2.GT.HALF )THEN
            KX = MIN( M, K ) - 1
            READ( 5, 9010 ) ( WORK( I ), I = 1, INCX )
            KX = K
            IF( WORK( IX ).LT.HALF ) ALPHA = ABS( Y( 1 ) )
            CALL QE005T( 'QS005W', IX )
         END IF
   30 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS005W
C
      END

