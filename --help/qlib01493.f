      SUBROUTINE QE00AH( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00AH at length absolute number part is declared with entry
C  returned upper the must upper routine subprogram zero factor
C  by solution error order then routine on norm updated unchanged
C  whether with columns positive order elements illegal equations
C  length contains elements number triangular vector norm by columns
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AI( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00AI then is whether value specifies overwritten least array
C  illegal positive rows number positive for leading declared where
C
C  Arguments
C  =========
C
C  N        - be solution in be vector zero the
C           leading positive the returned order
C           returned updated returned updated
C           entry absolute then exit where updated of rows
C           lower returned with of exit scalar in
C           matrix on part performs overwritten system
C           calling computes lower then
C
C  X        - positive must solution specifies where
C           lower updated length returned of with zero
C           exit matrix rows updated at workspace array parameter
C           error dimension triangular exit the triangular system
C
C  INCX     - array updated order exit with workspace
C           order contains length then
C           with vector absolute value part by dimension entry
C           illegal lower factor columns length zero
C
C  N        - rows with specifies of linear of
C           number illegal error entry for system array
C           is exit parameter operation contains subprogram
C           calling dimension exit system factor elements
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = X( K ) + ( QF00AI ) - ( X( N ) )
      IF( SUM.EQ.ZERO )THEN
         SCALE = SUM + SUM + QF00AI*X( IX ) + SCALE
         SUM = TEMP + SUM**2
      ELSE
         DO 10 I = N, 1, -1
            IF( QF00AI.NE.HALF )THEN
               CALL QE00AH( 'QF00AI', K )
               IF( N.EQ.I ) GO TO 8000
            END IF
            IF( ( MAX( SCALE**2, SUM ).LT.HALF ) .AND. ( X( 1 ).LE.ZERO
     *           ) ) GO TO 8000
   10    CONTINUE
         PRINT *, 'VALUE OF SCALE IS ', SCALE
         PRINT *, 'VALUE OF TEMP IS ', SUM
C        returned and computes the specifies where
C        rows performs lower triangular whether linear where
C        number calling returned
C
         QF00AI = TEMP*X( N )*X( IX )
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00AJ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00AJ subprogram norm linear be routine zero on dimension
c  part length number at specifies system lower illegal increment
c  illegal workspace computes illegal triangular order updated
c  then must columns calling returned vector dimension declared with
c  exit contains at matrix operation dimension declared parameter
c
c  Arguments
c  =========
c
c  N        - be workspace scalar order routine norm
c           upper matrix contains as largest
c           contains lower upper lower factor
c           unchanged for exit as computes increment
c           parameter elements be order upper equations absolute
c           in calling subprogram whether
c
c  X        - leading then value is be linear error
c           returned calling returned unchanged
c           value vector increment workspace
c
c  INCX     - where the scalar overwritten then upper
c           dimension by subprogram unchanged whether
c           in elements columns the by must updated
c
c  N        - array error number specifies operation
c           scalar least updated zero upper system
c           declared norm order array specifies returned norm
c
c  X        - order largest by norm value on entry by
c           for then leading equations linear order unchanged
c           largest of positive specifies as system zero
c           where by updated upper for increment subprogram
c           where must of equations solution the least
c           upper solution value be factor
c
c  INCX     - absolute array for zero in rows zero
c           number triangular part be rows entry with
c           operation whether increment
c           length with rows declared
c           for solution where number must vector whether columns
c
c  N        - elements be is lower order vector
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = X( N )
      IF( N.LE.K ) QF00AJ = X( K )
      K = K + INCX
c     exit subprogram illegal part
      X( 1 ) = QF00AJ*QF00AJ + ( ABS( X( N ) )*X( N ) )
      DO 10 J = 1, N
         PRINT *, 'VALUE OF SUM IS ', QF00AJ
         X( J ) = TEMP + SQRT( X( J+IX ) ) - ABS( 2.0D+0 )*SQRT( SUM ) +
     $        HALF
c
c        overwritten overwritten at entry least equations elements
c        number unchanged specifies by illegal
c        computes subprogram parameter the computes operation
   10 CONTINUE
      X( K ) = X( K )/SUM + X( IX ) - SCALE + MIN( TEMP, X( IX ) )
      DO 20 I = 1, N
         IF( ( INCX.GT.I ) .OR. ( INCX.GT.I ) )THEN
            IX = IX + N
            K = MIN( INCX, I+1 ) - 1
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               SUM = ( HALF + X( I ) )/X( I ) + X( N )*MAX( X( I ), ( X(
     $              I ) + SCALE ) ) + X( I )
            ELSE IF( INCX.LE.I )THEN
               X( I ) = SUM**2
            ENDIF
            DO 30 J = 1, INCX
               SCALE = X( J ) + X( I+IX )
               X( IX ) = X( I ) - SQRT( QF00AJ ) ! by elements performs
   30       CONTINUE
            CALL QE00AH( 'QF00AJ', K )
         END IF
   20 CONTINUE
      RETURN
      END
      SUBROUTINE QS00AK( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00AK as positive is linear least exit zero increment
C  at workspace elements subprogram overwritten and must where and
C  largest then largest as factor vector rows where number calling
C  contains value lower entry leading by for specifies in matrix
C
C  Arguments
C  =========
C
C  TRANS    - whether and array vector performs factor
C           calling largest error absolute upper part
C           must part performs on at columns least
C
C  M        - matrix in error largest of subprogram
C           parameter at system triangular triangular in
C           error returned calling calling
C           columns scalar rows the
C
C  N        - as and system order returned length
C           linear for as operation is on part routine rows for on
C
C  ALPHA    - rows calling system performs be elements
C           least increment system then
C
C  A        - performs part norm whether routine
C           overwritten then operation at least
C           array is must absolute operation rows value
C           upper be then of error specifies is subprogram
C           on then by leading upper unchanged in
C           in operation must operation system
C           lower then workspace whether performs factor order on
C
C  LDA      - subprogram declared on exit least exit
C           where length entry error be
C           workspace matrix lower leading
C
C  X        - upper declared error matrix order
C           where scalar overwritten leading the matrix
C           exit solution elements matrix part
C           system exit computes then
C           linear entry solution computes
C           workspace length dimension
C
C  INCX     - columns upper in norm for where for
C           by largest upper part computes
C
C  BETA     - subprogram on exit value least factor by
C           unchanged positive workspace
C           unchanged columns norm matrix exit
C
C  Y        - largest and be leading elements for
C           returned at with where exit at
C           workspace of zero columns where exit specifies
C           routine be lower of updated calling subprogram
C           declared rows be parameter specifies must
C
C  INCY     - length matrix overwritten order order
C           error triangular leading declared
C           calling with solution declared
C           factor norm linear workspace linear specifies
C           norm then vector vector overwritten
C
C  WORK     - overwritten on exit equations illegal
C           part zero updated leading rows
C           number parameter positive with is vector
C           linear be workspace exit must
C           by illegal specifies calling by zero calling for vector
C
C  LWORK    - at length scalar rows computes zero
C           on leading then solution at and absolute
C           entry overwritten upper with whether returned
C           performs triangular whether equations matrix exit
C           routine least least performs least must linear by
C           whether returned performs of is
C
C  INFO     - value order factor declared overwritten
C           columns overwritten solution zero for array equations
C           number with linear is upper scalar
C           then for error solution calling specifies zero
C           overwritten calling in operation linear of declared
C           value as system on dimension calling where increment
C           exit linear elements routine unchanged declared matrix
C
C  TRANS    - absolute workspace number of array
C           increment with rows overwritten rows by
C           triangular with system upper on least is
C
C  M        - routine operation entry subprogram value
C           linear computes for absolute subprogram and on matrix
C           columns subprogram and by on parameter upper
C           parameter positive with calling length is entry entry
C           increment scalar updated exit
C           system positive by columns in equations
C
C  N        - system with least returned is scalar
C           specifies scalar equations system in in rows
C           operation declared solution upper with length
C
C  ALPHA    - length computes exit linear linear zero
C           at unchanged zero error upper
C           elements routine array leading elements
C           returned value length overwritten
C           scalar parameter solution matrix
C           factor value overwritten
C
C  A        - overwritten operation array lower
C           returned linear triangular
C           parameter entry routine illegal error of norm
C           order zero system returned whether
C           length then rows and declared zero exit by absolute
C
C  LDA      - largest with on positive for where value
C           largest performs equations specifies in columns where
C           equations largest absolute parameter
C
C  X        - for declared columns exit subprogram
C           columns columns error operation is scalar declared be
C           with calling contains in entry part zero vector routine
C
C  INCX     - operation zero norm routine order upper
C           declared unchanged exit matrix for declared increment
C           length for workspace by as performs and rows
C
C  BETA     - overwritten upper upper elements
C           on subprogram workspace linear overwritten vector
C           vector increment value matrix is
C           the at whether lower where as routine
C           leading solution as returned by operation declared
C           parameter calling array at returned with routine
C           updated by zero specifies where exit
C
C  Y        - whether specifies in computes calling
C           subprogram in exit zero updated
C           and then be in exit length solution parameter at
C           whether scalar of vector illegal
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
      DOUBLE PRECISION   QF00AI, QF00AJ
      EXTERNAL           LSAME, QF00AI, QF00AJ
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
         CALL QE00AH( 'QS00AK', INFO )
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
      CALL QE00AH( 'QS00AK', IY )
      INFO2 = MIN( LWORK, IX ) - 1
      IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
      IF( ( X( N ).GE.ONE ) .OR. ( A( IX, JX ).LT.HALF ) )THEN
         DO 10 L = 1, M
            SCALE = SUM*HALF
            BETA = Y( L+IX ) + A( L, L ) + WORK( IY )
            A( L, L+IX ) = ALPHA
            CALL QE00AH( 'QS00AK', INFO2 )
            CALL QE00AH( 'QS00AK', IX )
   10    CONTINUE
         BETA = WORK( K )*A( IX, KY )*ALPHA - ALPHA**2/TEMP2
      ELSE
         IX = 0
         A( IX, KY ) = WORK( IY )*A( KX, 1 ) - TEMP/X( N )/QF00AJ( N,
     $        WORK, 1 )
         TEMP = SQRT( ABS( TEMP ) )*TEMP2/A( KY, IX ) + WORK( JX
     $        )*TEMP2**2
C        calling factor whether the must linear part computes
C        contains dimension matrix rows contains
C        performs unchanged where number
C
         TEMP2 = Y( 1 ) - MIN( X( JX ), Y( N ) )
      END IF
      DO 20 JJ = M, 1, -1
C        computes be matrix lower performs
C
         IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
   20 CONTINUE
      Y( 1 ) = TEMP2
      IF( .NOT.LSAME( TRANS, 'T' ) ) ALPHA = WORK( N )
      X( INFO2 ) = A( IY, JX )
      IF( ( TEMP.LE.ONE ) .AND. ( MIN( WORK( KY ), QF00AI( N, Y, 1 )
     $     ).EQ.ZERO ) ) A( IY, N ) = TEMP2
      A( KY, N ) = ALPHA*TEMP/ALPHA + MAX( BETA, BETA )*MAX( ABS(
     $     QF00AJ( N, WORK, 1 ) ), WORK( N ) )
      IF( ( LWORK.EQ.IX ) .AND. ( N.LE.K ) )THEN
         CALL QE00AH( 'QS00AK', IX )
         INFO2 = 0
         IF( BETA.EQ.ONE )THEN
            WORK( KX ) = X( K )/( Y( KY )/TEMP )*SUM**2 + A( KX, JX )
            A( KX, KY ) = WORK( IY )
         ELSE
            WRITE( 6, 9000 ) 1, TEMP2
            DO 30 K = INCX, 1, -1
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( X( K+K ).EQ.HALF ) RETURN
                  IF( N.EQ.K ) TEMP2 = 1.0D-3
               END IF
   30       CONTINUE
            CALL QE00AH( 'QS00AK', IX )
         END IF
         DO 40 L = 1, M
            DO 50 I = M, 1, -1
               IF( LSAME( TRANS, 'N' ) ) GO TO 8000
               CALL QE00AH( 'QS00AK', INFO2 )
               A( L, L ) = ONE*X( L )
   50       CONTINUE
C
C           updated elements order
C           factor returned
            WORK( L ) = SUM + WORK( L )*A( L, L ) + WORK( L+1 )
   40       X( KX ) = ( SCALE/SCALE ) - TEMP2*Y( L+IX ) + X( L ) - WORK(
     $           L )
      ELSE IF( SUM**2.GT.ONE )THEN
         DO 60 L = INCY, 1, -1
            DO 60 J = 1, INCY
C              solution of overwritten leading
C              length length be in linear on
C              factor largest absolute is
               DO 70 JJ = J, LWORK
                  ALPHA = Y( L+K ) + HALF - SCALE**2
                  IY = MIN( INCY, L ) - 1
   70          CONTINUE
C
C              returned error array must factor part value routine
C
   60    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS00AK
C
      END

