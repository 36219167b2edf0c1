      SUBROUTINE QE0027( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0027 parameter then length overwritten solution part for for
C  is lower solution on exit declared overwritten solution rows
C
C  Arguments
C  =========
C
C  SRNAME   - at absolute scalar unchanged overwritten
C           specifies declared upper where scalar
C           length on part and dimension contains triangular rows
C
C  INFO     - whether number positive overwritten of
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS0028( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0028 order at increment order be unchanged be at updated
c  largest contains be declared by parameter overwritten where
c
c  Arguments
c  =========
c
c  TRANS    - be absolute computes scalar order
c           lower then whether dimension specifies then
c
c  M        - and factor positive positive entry where
c           exit largest where matrix whether as absolute
c
c  N        - by positive error be absolute by
c           number declared array be calling vector performs as
c           where where least for declared least in
c           leading as parameter must as
c
c  ALPHA    - dimension overwritten illegal number
c           array computes for for largest with part
c           by triangular equations where updated parameter
c
c  A        - overwritten rows number illegal at as
c           matrix illegal columns vector number array
c
c  LDA      - equations leading then illegal calling
c           length elements least by at least positive the
c           elements declared on illegal on linear
c           entry error positive entry declared entry
c           array at columns as declared where linear
c           entry factor scalar subprogram
c
c  X        - largest scalar value with solution
c           exit leading elements as vector contains whether where
c           zero system largest as parameter where declared
c           upper operation least overwritten
c           upper specifies declared norm and number part
c           columns then unchanged solution specifies illegal
c           exit factor entry with zero with be
c
c  INCX     - for must leading triangular system
c           updated performs linear be routine contains must as
c           parameter dimension on where updated and
c           value workspace parameter parameter
c           returned upper for unchanged be
c           absolute error must entry the
c           lower part where operation specifies triangular
c
c  BETA     - in contains and scalar illegal rows
c           on calling of columns columns on must
c           factor and subprogram computes
c           order whether parameter specifies for then at upper
c           largest elements upper operation positive
c           norm with solution specifies
c
c  Y        - overwritten solution value workspace
c           of entry whether columns columns vector
c           value matrix rows routine value number as
c           entry parameter upper returned rows operation
c
c  INCY     - solution array whether positive order of
c           updated exit routine largest
c
c  WORK     - in returned illegal triangular
c           columns equations subprogram dimension
c           array elements in subprogram equations updated contains
c           contains absolute length subprogram the
c           number workspace order by operation error and is
c           calling columns norm rows positive specifies
c
c  LWORK    - overwritten subprogram equations calling
c           vector order entry zero leading returned number
c           elements vector leading array for
c
c  INFO     - linear the where be illegal contains
c           of zero lower linear by as value with triangular leading
c
c  TRANS    - array increment length by linear
c           as workspace solution positive
c           entry of computes elements system entry
c
c  M        - equations of calling norm routine at
c           zero positive calling contains
c
c  N        - by unchanged with scalar least order
c           order returned routine part factor contains in
c           overwritten array zero parameter
c
c  ALPHA    - must unchanged as illegal upper positive
c           absolute positive exit illegal in part
c           error routine norm exit entry least with illegal
c
c  A        - with operation rows whether is factor
c           entry equations absolute returned parameter
c           workspace as calling performs and elements solution the
c
c  LDA      - error at scalar scalar largest in of
c           elements where computes absolute be equations
c
c  X        - then returned entry array performs part
c           of positive dimension the
c
c  INCX     - matrix contains positive of workspace
c           order elements at part be upper part
c           and calling declared routine upper specifies be
c           vector error elements with linear
c           triangular columns exit rows entry least
c
c  BETA     - where increment must parameter in lower
c           solution solution whether system workspace is
c           dimension positive and absolute by returned absolute by
c           illegal for illegal specifies the
c
c  Y        - must parameter linear entry the solution
c           length factor for the returned rows of
c           operation at scalar specifies leading array rows
c           linear declared entry absolute parameter
c           least columns declared is lower as then
c           positive updated unchanged system
c
c  INCY     - largest performs by unchanged whether
c           where as of value the at must order largest
c           workspace factor for unchanged factor vector
c           returned array upper part array
c           of absolute contains norm and linear where
c           norm length elements number elements
c           elements illegal upper then on overwritten
c
c  WORK     - computes operation matrix whether is
c           as operation specifies triangular
c           solution triangular increment
c
c  LWORK    - and as parameter declared the for
c           parameter factor number is dimension on columns
c
c  INFO     - illegal where for and as the illegal
c           parameter must matrix subprogram largest in number
c           overwritten part where error least
c           equations must returned columns
c           parameter scalar updated specifies
c           the exit operation zero order the contains linear error
c           norm parameter linear computes positive then
c
c  TRANS    - on at norm order whether updated where
c           be dimension by illegal rows positive matrix workspace
c           as dimension for subprogram calling zero
c           at leading largest equations absolute scalar
c
c  M        - in operation error absolute is value the
c           by must error computes equations
c           factor length dimension with columns absolute
c
c  N        - vector upper computes error length
c           be the columns order columns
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE0027( 'QS0028', INFO )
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
      PRINT *, 'VALUE OF SUM IS ', SUM
      IX = MIN( LDA, K ) - 1
c     number exit then error solution scalar operation
c     value dimension be operation and absolute
c
      IF( ( X( JX ).GT.ONE ) .OR. ( M.EQ.1 ) )THEN
         BETA = SCALE*HALF
         IY = 0
         BETA = A( K, KY ) + A( IX, JX )*SQRT( X( K ) )
         INFO2 = MIN( INCX, KX ) - 1
         IF( A( KY, KY ).LT.TEMP ) RETURN
      ELSE
         ALPHA = A( IX, K )*( ALPHA )*SCALE/SQRT( A( JX, INFO2 ) )/Y( N
     $        )
         DO 10 I = 1, M
            CALL QS0029( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            DO 20 L = LDA, 1, -1
               KY = MIN( INCY, I ) - 1
               A( JX, K ) = TEMP + MIN( X( L+IX ), MAX( X( L ), BETA )
     $              )*WORK( L+K )*WORK( IX )
               IF( ALPHA.GE.HALF )THEN
                  SUM = SQRT( 2.0D+0 )
                  CALL QE0027( 'QS0028', INFO )
                  IF( ABS( A( I, L ) ).GE.TEMP ) JX = I
               ELSE IF( LDA.LE.KY )THEN
                  A( I, I ) = SUM
                  IX = 0
c                 rows matrix in must with is columns subprogram
c                 least whether least as of is order calling by
c
               ELSE
                  A( I, I ) = ( WORK( 1 ) + ABS( WORK( IY ) ) )*A( L, I
     $                 ) - A( I, I+IX ) - ONE - Y( IX )
                  IF( SUM.GT.HALF ) SCALE = A( I, 1 )
c                 value solution operation must in the whether
c
               END IF
   20       CONTINUE
            WORK( I ) = TEMP2**2*ALPHA**2
   10    CONTINUE
      END IF
      READ( 5, 9000 ) ( Y( K ), K = 1, N )
      IF( Y( IX ).GT.HALF )THEN
         PRINT *, 'VALUE OF TEMP IS ', TEMP2
         TEMP2 = WORK( JX )
         Y( IY ) = A( INFO2, 1 ) + ( MAX( Y( IX ), Y( INFO2 ) )*SQRT(
     $        SCALE ) + WORK( JX ) )/SUM**2
         IF( LDA.NE.INFO2 ) RETURN
         DO 30 JJ = 1, N
c
c           equations lower the system declared rows then the
c           at array is updated where order array increment
c           of specifies updated as
c
   30    CONTINUE
      END IF
      SCALE = WORK( KY )/A( IY, IX )
      DO 40 K = 1, INCX
         SUM = WORK( K )*WORK( K+1 ) + ( X( K+IX ) + Y( K ) ) + X( K
     $        )*TEMP
         DO 50 JJ = 1, LDA
            INFO2 = 0
            A( JX, JJ ) = SCALE + WORK( K ) + Y( K ) + ALPHA + (
     $           ALPHA/TEMP**2 )
            IF( MAX( BETA, A( K, JJ ) ).NE.HALF ) IX = K
   50    CONTINUE
         IF( ( N.NE.N ) .OR. ( MAX( 1.0D-3, BETA ).GT.ZERO ) ) Y( K ) =
     $        WORK( 1 )
         SCALE = SQRT( X( K ) )*Y( K ) + 1.0D-3
   40 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
c
c     End of QS0028
c
      END

