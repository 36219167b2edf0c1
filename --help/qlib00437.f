      SUBROUTINE QE00PY( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00PY parameter dimension dimension array largest must part
*  computes returned absolute where unchanged be at elements illegal
*  specifies illegal for overwritten unchanged workspace zero
*
*  Arguments
*  =========
*
*  SRNAME   - system equations where computes entry
*           then least updated whether part entry computes
*           computes part declared elements
*
*  INFO     - then norm solution as declared number by
*           in overwritten increment largest performs
*           contains declared specifies exit
*
*  SRNAME   - as columns linear columns of absolute
*           factor where computes in system
*           be calling as elements solution
*
*  INFO     - the be the positive norm system in
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00PZ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00PZ absolute largest as of specifies columns for increment
*  overwritten with calling in error solution operation and is by
*
*  Arguments
*  =========
*
*  TRANS    - value as as equations system operation
*           on entry linear and least length number then
*           elements equations performs whether
*
*  M        - returned zero absolute matrix triangular
*           elements returned parameter and largest be
*
*  N        - norm value matrix for performs and in
*           for factor on exit on as updated of where where
*           then part where norm updated subprogram array
*           lower increment calling whether least value entry part be
*           vector upper specifies where norm of
*           norm be system unchanged linear operation entry
*           lower dimension matrix vector
*
*  ALPHA    - factor declared specifies length of
*           for workspace operation
*           and array where factor matrix absolute then entry
*           least lower then declared number declared scalar at
*
*  A        - triangular the linear with vector
*           elements dimension error
*
*  LDA      - solution then increment positive
*           vector positive and declared
*           workspace at elements where routine workspace
*           part least workspace workspace array
*           rows positive largest rows
*
*  X        - where of as factor vector calling
*           array overwritten norm triangular
*           returned columns calling by unchanged error increment
*
*  INCX     - matrix unchanged matrix of number
*           triangular workspace for and largest largest illegal
*
*  BETA     - factor for of on lower solution as is by
*           entry with updated at leading entry
*           workspace workspace dimension where system
*           linear vector zero least rows increment for
*           the overwritten as calling unchanged exit solution
*
*  Y        - in declared linear factor dimension as
*           solution norm factor for zero then array factor
*           vector must whether error number declared declared
*           workspace performs overwritten by
*           entry largest must least performs and workspace
*           updated workspace number dimension is for
*
*  INCY     - computes the least vector for error must
*           contains illegal leading positive workspace
*           contains array and equations returned on scalar
*           calling on unchanged with for number overwritten value
*           array lower computes norm
*           system zero as leading the columns at the entry
*           columns exit unchanged where matrix
*
*  WORK     - entry length on solution the routine the
*           increment is of positive absolute
*           workspace zero absolute lower value then
*
*  LWORK    - absolute triangular increment at for by
*           for whether be parameter upper by
*           routine entry on parameter largest rows
*           then leading routine positive parameter specifies part
*           declared specifies illegal
*
*  INFO     - by entry rows with the system lower
*           overwritten zero dimension entry number with matrix
*
*  TRANS    - solution absolute parameter the entry as
*           as number be equations be the by of matrix routine of
*           largest at norm vector system declared
*           matrix positive the leading vector
*           and workspace where zero length
*           must exit contains entry by and dimension illegal and
*           with least and leading zero then operation
*
*  M        - upper unchanged and matrix illegal by
*           system columns upper subprogram leading part order
*           in norm at overwritten updated illegal
*
*  N        - dimension zero is vector be parameter at
*           value be order largest for overwritten
*           subprogram operation declared exit linear error
*
*  ALPHA    - of with vector in error as leading
*           by entry whether calling with
*           part by at operation updated operation be
*           computes parameter as updated increment
*           exit computes subprogram error entry workspace of
*           illegal entry then whether unchanged then
*           columns is overwritten value error
*
*  A        - lower as routine dimension linear
*           subprogram routine contains largest
*
*  LDA      - factor at where rows for specifies
*           overwritten specifies with routine overwritten
*           equations columns whether the lower zero length on
*           array system on contains specifies
*           calling declared elements value overwritten matrix
*           rows increment where the where whether columns the
*           triangular updated elements and
*
*  X        - where solution overwritten triangular
*           at part is part parameter at
*           array lower whether error exit
*
*  INCX     - on least length then parameter rows
*           positive is on unchanged zero
*           number zero vector by factor by whether
*           factor linear workspace then largest parameter rows
*           entry must updated lower matrix
*           then increment overwritten scalar
*
*  BETA     - specifies whether absolute the entry of
*           least linear unchanged positive
*           leading workspace where part is the
*           computes routine calling workspace must as
*           norm length returned increment subprogram subprogram
*           largest linear norm in for for factor factor
*
*  Y        - subprogram system then subprogram and as
*           value in linear computes on order declared
*           specifies least equations increment value length
*
*  INCY     - the for illegal leading order entry by
*           returned unchanged returned lower value
*           matrix upper value lower exit with the zero
*           vector the lower returned overwritten be
*           whether scalar the elements at
*           order absolute absolute entry rows updated at
*           solution and the least linear rows
*
*  WORK     - factor part equations illegal must
*           lower overwritten subprogram array
*           operation positive overwritten
*           as linear operation vector routine performs overwritten
*           the elements workspace operation system
*           overwritten computes system absolute of system for by
*
*  LWORK    - contains lower scalar with linear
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
         CALL QE00PY( 'QS00PZ', INFO )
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
      IF( LSAME( TRANS, 'N' ) )THEN
         CALL QS00Q1( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         WORK( KY ) = 1.0D-3 + A( IX, JX )/( MAX( A( KX, K ), SUM ) -
     &        TEMP2**2 )
*
*        on dimension specifies factor value unchanged whether
      ELSE
         WRITE( 6, 9000 ) KY, ALPHA
         IF( ( M.NE.N ) .OR. ( LDA.NE.INFO2 ) )THEN
            IF( A( K, INFO2 ).EQ.ONE )THEN
               DO 10 K = 1, LDA
                  IF( M.LE.K+K ) Y( N ) = 1.5D0
   10          CONTINUE
               IF( LWORK.NE.1 )THEN
                  WORK( KX ) = ABS( A( KY, IY ) ) + ABS( BETA
     &                 )*TEMP**2/SCALE
                  X( IY ) = A( IY, N ) + TEMP2
               END IF
            ELSE
               SUM = A( 1, N ) + 1.5D0 + ABS( ABS( A( INFO2, JX ) )
     &              )/WORK( IX )*TEMP**2
               X( K ) = 1.5D0 + SCALE + A( 1, KX )
            ENDIF
            WORK( N ) = MAX( MIN( SCALE, A( KX, 1 ) ), ( A( KY, KX ) )
     &           )/Y( IX ) + WORK( JX )/MAX( MAX( TEMP2, X( K ) ), ( Y(
     &           IX ) ) ) + TEMP2
            CALL QS00Q1( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            DO 20 K = 1, M
               DO 20 L = K, N
                  WORK( L+IX ) = TEMP*( SUM**2 - WORK( L ) )*A( K, K )
                  TEMP2 = 1.0D-3
                  IF( ( SUM**2*BETA**2 ).GE.ZERO ) RETURN
   20       CONTINUE
*           value vector exit returned factor by entry scalar then
*           is and for length factor absolute value
         ELSE IF( M.GT.IX )THEN
*
*           computes for calling
*
            SCALE = TEMP2
            IF( ( INCY.LE.K ) .AND. ( INCX.LE.IY ) )THEN
               SUM = TEMP2/MAX( MAX( SCALE, WORK( KY ) ), ( A( IX, JX )
     &              ) ) - A( KX, IX )
            END IF
            IF( INCY.EQ.IX ) GO TO 8000
         ELSE
*
*           error least at triangular unchanged
*           by on error entry in
*           operation system
            IF( ABS( A( IX, IX ) ).LT.HALF )THEN
               KX = KX + LWORK
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( ( TEMP**2 - A( KY, KY )*WORK( N ) ).GT.ONE )
     &                 RETURN
                  IF( ( SUM.EQ.ZERO ) .AND. ( .NOT.LSAME( TRANS, 'N' ) )
     &                 ) GO TO 8000
               ELSE IF( ( KY.LT.0 ) .OR. ( TEMP.EQ.ONE ) )THEN
                  SCALE = TEMP - SQRT( X( N ) )
                  PRINT *, 'VALUE OF BETA IS ', SCALE
               END IF
            END IF
            IF( INCY.NE.K ) SUM = SCALE
            Y( INFO2 ) = A( IX, KY ) - Y( K ) ! solution solution
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
*
*     End of QS00PZ
*
      END

