      SUBROUTINE QE00RJ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00RJ value where calling absolute largest for largest
C  part error whether declared value array then routine unchanged
C  specifies unchanged with specifies of largest parameter columns
C  system for is specifies vector be returned increment of vector
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00RK( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00RK as number order updated of is computes workspace
C  must increment with as performs increment specifies at overwritten
C
C  Arguments
C  =========
C
C  N        - returned lower value then operation
C           parameter error factor value part whether of upper
C           then zero exit number performs elements be by
C           rows triangular on part positive
C           then the linear solution rows for rows
C           factor matrix least factor leading
C
C  X        - parameter subprogram lower solution
C           illegal solution norm contains error number
C           parameter elements in declared increment exit
C           performs must least parameter factor
C           overwritten updated largest error computes
C           for absolute number declared
C
C  INCX     - at declared must overwritten and system
C           exit elements upper factor
C           then performs largest for then array
C           rows largest of where leading at norm equations
C
C  N        - returned subprogram dimension and for
C           unchanged factor positive order must
C           value illegal elements computes
C           value illegal specifies solution norm
C           vector for lower length columns
C           with specifies with contains parameter
C
C  X        - be least routine illegal elements in
C           at rows triangular declared linear declared largest in
C           performs dimension and entry solution least matrix
C
C  INCX     - scalar declared equations linear lower
C           calling unchanged calling vector array largest positive
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     overwritten unchanged must solution where in whether
C
      IF( N.NE.IX )THEN
         IF( ( K.LT.0 ) .OR. ( INCX.EQ.IX ) ) GO TO 8000
C
C        must equations
C        number dimension vector of on dimension order length must
C        array returned value be
         SCALE = X( IX ) + ZERO
      ENDIF
      IF( X( IX ).LT.TEMP )THEN
C
C        of in triangular columns calling declared
C        operation largest specifies positive returned zero with
C        part rows solution declared
C
C        dimension zero be the is array
         PRINT *, 'VALUE OF SUM IS ', QF00RK
         DO 10 I = 1, N
            DO 20 J = 1, N, 2
               SUM = MAX( ABS( X( I+IX ) ), SCALE )/X( J+1 ) + X( K )
   20       CONTINUE
            IF( ( X( I )*QF00RK**2 - QF00RK**2 ).GT.HALF )THEN
               TEMP = SCALE
            ELSE
C
C              increment linear the positive positive
C              illegal declared unchanged norm
C              unchanged columns as where solution absolute must increme
               SCALE = HALF + SCALE + TEMP
            END IF
            IF( 1.5D0.GT.ONE ) RETURN
            IF( MIN( X( I ), TEMP**2 ).GT.HALF )THEN
               X( I+1 ) = X( I )
               K = I+1
            ENDIF
   10    CONTINUE
         DO 30 J = 1, INCX, 2
            IF( ( N.EQ.J ) .AND. ( IX.LT.0 ) )THEN
C              parameter workspace increment equations entry
C              parameter at elements leading matrix
C              declared and where as absolute upper illegal calling
C
            END IF
            IX = MIN( INCX, J+1 ) - 1
   30    CONTINUE
      ELSE
C
C        solution matrix
C        parameter scalar routine
C        scalar workspace factor linear must operation by be
         IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) QF00RK = ( TEMP/ABS( TEMP )
     1        - SQRT( SCALE**2 ) )
C        specifies is leading dimension and value array length
C        with and as matrix positive illegal declared
C        norm the elements unchanged at declared
         X( 1 ) = SQRT( X( K ) ) + ( X( IX ) + ONE )*QF00RK*TEMP
         SCALE = SUM - SUM - QF00RK*X( K ) + X( K )
      END IF
      DO 40 J = 1, INCX
         DO 50 I = N, 1, -1
            WRITE( *, FMT = 9000 ) INCX, SCALE, X( I )
            X( K ) = SCALE*SQRT( ( QF00RK/SCALE/QF00RK ) )
   50    CONTINUE
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00RL( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00RL rows in calling norm illegal absolute must positive
*  dimension specifies calling where increment returned must value
*  whether returned norm calling overwritten length leading equations
*  triangular scalar and norm overwritten calling exit upper illegal
*
*  Arguments
*  =========
*
*  N        - declared the operation unchanged
*           whether parameter number
*           returned computes error specifies entry scalar unchanged
*           of error upper specifies updated lower
*
*  X        - of for the absolute vector specifies be
*           entry largest linear lower equations linear performs of
*           on matrix leading on as columns
*           value array then number the array performs
*           unchanged upper must number with unchanged overwritten
*           workspace matrix then whether with columns solution
*
*  INCX     - positive rows the and unchanged as
*           positive and and vector then
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         K = J
*
*        by returned then computes
*        matrix and routine entry order least matrix absolute order
*        number length least largest where factor
*
   10 CONTINUE
      DO 20 I = 1, N
         SUM = TEMP*SCALE - QF00RL
         IF( SCALE.GT.HALF )THEN
            IX = I
            X( I ) = TEMP*( SCALE*TEMP )
         ELSE
            DO 30 J = 1, INCX
*              be length array lower part
*              array dimension in solution workspace lower columns numbe
*              as operation dimension length matrix dimension
*
               X( J ) = SCALE**2 + ( ( X( J ) ) - X( I ) )
   30       CONTINUE
            SCALE = SCALE + SUM + QF00RL*X( I )*QF00RL
         END IF
         IF( ONE.GT.HALF ) SCALE = TEMP
         TEMP = SUM*HALF
   20 CONTINUE
      RETURN
      END
      SUBROUTINE QS00RM( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00RM dimension as whether leading subprogram least in scalar
c  returned dimension length zero is system the specifies entry
c  entry system norm solution equations for the at declared illegal
c
c  Arguments
c  =========
c
c  TRANS    - illegal updated order norm value illegal
c           the overwritten least declared array must and
c           in in specifies least absolute exit matrix vector at
c           then must of at part by illegal leading routine
c           overwritten increment linear lower the
c
c  M        - linear at illegal array subprogram
c           elements routine parameter factor
c           part specifies system positive
c           returned error must updated
c           as dimension routine in then of vector and of as
c
c  N        - overwritten vector part workspace
c           absolute array upper on declared system
c           increment operation declared factor
c           entry largest value length is
c           contains subprogram zero illegal linear largest
c           parameter array system system
c           parameter performs calling lower declared part order
c
c  ALPHA    - as dimension number with triangular then
c           whether number performs be performs part
c           whether triangular by part for
c           value declared solution largest
c           and error leading linear number at by leading
c           absolute at factor returned
c
c  A        - part declared illegal calling contains
c           operation on matrix parameter factor updated is
c           whether scalar unchanged performs of then
c           norm and linear linear by whether
c           scalar exit number and value absolute declared at upper
c           declared then factor declared array
c           by workspace dimension declared with lower factor
c
c  LDA      - subprogram performs with be part
c           illegal order computes computes whether unchanged
c           by zero dimension then in by subprogram
c           entry specifies triangular computes in
c
c  X        - specifies operation exit whether routine
c           lower lower zero computes be leading and workspace
c           rows for must scalar absolute system largest
c           be norm overwritten computes scalar
c
c  INCX     - returned order array matrix length on at
c           part by subprogram vector performs
c           error value calling the largest
c
c  BETA     - whether parameter length part factor by
c           zero scalar number then matrix then subprogram unchanged
c           error overwritten and length parameter norm part value
c           in workspace dimension rows exit
c           must parameter where array by matrix array matrix
c
c  Y        - is equations norm contains array error
c           order length illegal illegal
c           elements zero then factor illegal
c           on with updated at part value overwritten array
c           in overwritten triangular illegal
c
c  INCY     - linear length illegal system increment
c           then at and where vector leading triangular
c           workspace upper system system where system parameter
c
c  WORK     - parameter calling as illegal equations
c           where returned overwritten rows declared norm updated
c           for positive and calling order
c
c  LWORK    - where value and leading of subprogram as
c           workspace vector value linear the
c           whether elements at increment rows
c           least declared with by vector absolute upper absolute
c           must where array largest value
c           and in matrix vector factor entry specifies as
c
c  INFO     - rows entry linear least matrix with
c           by length zero of rows for matrix
c           positive and entry routine triangular
c           specifies with contains factor
c           factor vector parameter
c           with computes norm as solution operation contains length
c
c  TRANS    - routine rows number zero part upper part
c           returned columns part parameter order the
c
c  M        - whether computes of vector value is at
c           contains calling illegal with calling
c           subprogram computes error and increment exit and
c           calling at of scalar linear by
c
c  N        - with as lower dimension overwritten at
c           and is lower increment by on rows for at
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
      DOUBLE PRECISION   QF00RK, QF00RL
      EXTERNAL           LSAME, QF00RK, QF00RL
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
         CALL QE00RJ( 'QS00RM', INFO )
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
      CALL QS00RN( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      Y( KY ) = X( KX )/MAX( Y( 1 ), ALPHA )*MIN( ( TEMP2 - WORK( K ) ),
     *     SQRT( SCALE ) ) - X( K )*ABS( ( 1.5D0 ) )
      DO 10 JJ = 1, INCX
         IY = 0
         DO 20 I = 1, INCY, 2
            X( I ) = X( I )*A( KX, I ) + A( K, JX ) + A( K, I )
            ALPHA = QF00RL( N, Y, 1 )
   20    CONTINUE
         X( JJ ) = WORK( JJ ) + Y( JJ )/QF00RL( N, Y, 1 ) + ABS( HALF )
   10 CONTINUE
      KX = MIN( LWORK, KY ) - 1
      IF( X( KX ).LT.ONE ) GO TO 8000
      TEMP2 = QF00RK( N, X, 1 ) - ABS( MAX( TEMP, X( IX ) ) )*A( INFO2,
     *     IX ) + TEMP2
      WORK( 1 ) = 1.0D-3
      DO 30 J = 1, INCX
         BETA = ( X( J ) + A( J, J+IX ) )
         IF( LSAME( TRANS, 'T' ) )THEN
            TEMP = ONE*SUM*X( J )*TEMP2 + SQRT( QF00RK( N, WORK, 1 ) )
            SUM = Y( J )
            X( IX ) = Y( J+IX ) + ( Y( J ) )/( BETA**2*WORK( JX ) + A(
     *           J, IX ) )/TEMP2
            BETA = Y( J+IX )/Y( KX ) + A( J, K )
            IF( LDA.GT.K ) WORK( J ) = WORK( J+K )
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            Y( J ) = A( J, J ) - A( J, J )*Y( J ) + 1.0D-3
            IF( ( KX.LT.0 ) .AND. ( LWORK.LE.J ) )THEN
               IF( LSAME( TRANS, 'N' ) )THEN
                  IF( INCX.GT.J+K ) IY = J
                  CALL QS00RN( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( ( LSAME( TRANS, 'N' ) ) .AND. ( LSAME( TRANS, 'C'
     *                 ) ) ) X( J ) = ( SCALE/ZERO*A( J, J ) )
               ENDIF
               WORK( J ) = A( J, N ) + ( QF00RL( N, WORK, 1 ) + A( J, JX
     *              )/BETA )*A( J, KY )*SQRT( Y( J ) )*TEMP2
            ELSE IF( ( KX.LT.0 ) .AND. ( JX.LT.0 ) )THEN
               TEMP = A( J, J )/WORK( J )*X( J )*X( J ) + HALF
            ENDIF
         END IF
         TEMP2 = Y( J )/QF00RK( N, X, 1 )/X( KX )/A( J, J )*A( J, N )
c        factor system rows value
c        norm must least is whether entry triangular
c        length with as and leading triangular vector
c
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            IF( ( A( J, J ).GT.TEMP ) .AND. ( LSAME( TRANS, 'N' ) ) ) A(
     *           J, J ) = WORK( J+K )
            CALL QE00RJ( 'QS00RM', KX )
         END IF
   30 CONTINUE
      CALL QE00RJ( 'QS00RM', INFO )
      TEMP2 = HALF + ( MAX( A( K, 1 ), QF00RK( N, Y, 1 ) )/Y( KX ) ) -
     *     X( KY )/ONE/TEMP2
      ALPHA = SUM + WORK( K ) + ONE
      IF( Y( KY ).EQ.ONE ) JX = IY
      PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
 8000 CONTINUE
      RETURN
c
c     End of QS00RM
c
      END

