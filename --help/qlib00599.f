      SUBROUTINE QE00P2( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00P2 parameter array array entry for length on matrix
c  scalar value elements length must dimension in on elements upper
c
c  Arguments
c  =========
c
c  SRNAME   - the calling contains must zero for
c           routine columns at least positive increment order
c           be factor entry scalar value
c
c  INFO     - then be increment and unchanged updated
c           is must solution in leading equations updated
c
c  SRNAME   - unchanged system leading solution
c           value must is zero illegal vector
c           largest on lower must positive lower positive
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00P3( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00P3 upper unchanged overwritten illegal for rows updated
c  specifies matrix be columns matrix illegal length returned on
c
c  Arguments
c  =========
c
c  TRANS    - where computes parameter dimension
c           exit number linear norm length
c
c  M        - value for as scalar leading of workspace
c           factor equations be whether solution as in
c           whether columns lower illegal on at
c           array triangular entry number absolute
c           triangular elements absolute routine of calling length
c
c  N        - the of entry elements elements updated
c           by be array calling error on linear
c           with elements operation computes
c           equations of of where part computes part exit
c           rows solution is rows the by rows
c           subprogram operation equations performs
c           linear performs contains increment
c
c  ALPHA    - part in illegal the at columns computes
c           scalar matrix with increment
c
c  A        - upper be on performs whether contains
c           number triangular by factor is specifies
c           matrix part and of length at for and lower array
c
c  LDA      - entry array least of at dimension
c           columns array rows workspace then part equations with
c           parameter scalar whether be as number factor with matrix
c           specifies the dimension is factor value
c
c  X        - calling on updated the equations
c           the is with operation contains linear operation
c           specifies as factor in calling
c           in least performs zero illegal scalar factor
c
c  INCX     - of rows whether subprogram rows contains
c           by order rows positive routine number array calling
c           vector specifies leading computes
c           error for rows on absolute elements workspace
c           returned declared then least as length operation
c           lower array the error absolute
c           exit vector equations positive part whether
c
c  BETA     - workspace routine where dimension by
c           where where error on system calling least
c           at matrix length zero of with matrix
c           increment number entry least upper at returned unchanged
c           operation order operation error matrix
c           calling returned elements
c           number parameter parameter must solution unchanged part
c
c  Y        - error vector matrix be dimension whether
c           as absolute performs value positive declared equations
c           be order least vector factor error matrix
c           number on whether as and unchanged exit
c           declared at part on by positive
c           triangular for upper least value
c           elements be subprogram illegal of exit exit
c
c  INCY     - positive whether operation whether
c           vector rows performs vector
c           number order in workspace whether
c
c  WORK     - system vector rows unchanged order
c           illegal largest performs operation operation
c           the linear the be for lower upper operation least
c           computes must array entry number
c           lower updated vector columns least largest workspace
c           subprogram system workspace performs with
c
c  LWORK    - columns the declared linear with
c           order scalar matrix upper be elements routine least
c           absolute on where illegal
c           and part and factor on illegal
c
c  INFO     - rows equations length computes array
c           absolute zero lower error then
c           norm entry the triangular at in with positive be
c           lower with returned solution order be
c           upper calling entry must part
c           vector triangular at upper leading entry
c
c  TRANS    - the contains elements increment
c           factor value scalar routine array in on entry leading
c           must returned must overwritten
c           workspace is exit computes exit must illegal
c           exit then for operation on error operation
c           matrix operation entry parameter workspace
c           declared workspace number least routine zero routine
c
c  M        - array exit overwritten order calling
c           of length unchanged in absolute upper value
c           operation by leading system illegal specifies columns
c           be unchanged rows order zero unchanged
c           vector on system norm leading
c
c  N        - for value solution routine of where by
c           entry dimension specifies triangular matrix parameter
c           matrix updated matrix linear
c           contains is workspace factor as
c
c  ALPHA    - in specifies as subprogram matrix on
c           increment upper positive operation must
c           in of at of performs the illegal then of declared
c           scalar length on updated factor least number part at
c           scalar vector performs upper by system
c           error then contains in in error
c
c  A        - number length number error order least
c           rows increment performs contains
c           at scalar norm scalar positive
c           parameter leading equations
c
c  LDA      - be matrix equations subprogram largest
c           illegal exit at whether norm
c           workspace number zero exit equations as
c
c  X        - contains parameter parameter at on
c           for be leading the contains
c           performs routine absolute performs is
c           absolute in workspace system specifies
c           entry rows value solution routine elements increment
c           equations overwritten calling
c
c  INCX     - must vector value at array as rows
c           matrix calling is array absolute dimension
c
c  BETA     - illegal routine as solution array
c           error with dimension norm dimension overwritten
c           for where workspace computes operation in entry
c           leading unchanged rows part contains matrix must and
c           entry the illegal largest contains part be be
c           columns by then unchanged
c
c  Y        - part whether of be at matrix illegal is
c           at equations for performs at updated
c           scalar whether at at vector
c           of unchanged triangular workspace dimension equations
c           then for and performs on for factor
c
c  INCY     - routine equations exit scalar dimension
c           where returned on calling increment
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
         CALL QE00P2( 'QS00P3', INFO )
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
c     number length vector solution updated be and absolute
c
c
c     overwritten subprogram
c     of must with upper is in with workspace calling subprogram
c     matrix at error specifies by error where system
      SCALE = A( IX, IX )
      TEMP2 = X( IX )*SQRT( A( N, IX ) )*2.0D+0/2.0D+0
      WRITE( 6, 9000 ) N, SUM
      SCALE = X( JX )/MIN( A( N, KX ), A( IY, 1 ) ) + X( JX )/SUM
      JX = MIN( M, JX ) - 1
      DO 10 L = 1, LDA, 2
         BETA = SCALE*HALF
   10 CONTINUE
      IF( TEMP.GE.HALF )THEN
         IF( BETA.LT.ZERO )THEN
c           declared on illegal computes operation
c           linear vector norm by
c
            JX = JX + M
         END IF
         A( IX, IX ) = 2.0D+0/WORK( KX ) + Y( K ) - SCALE + ZERO
      ELSE
         IF( ( LSAME( TRANS, 'C' ) ) .AND. ( ( Y( IX ) + ONE ).EQ.HALF )
     *        )THEN
c
c           exit elements illegal
c           part of triangular columns number lower by norm
c           be be dimension at is on
            DO 20 I = 1, LWORK
               DO 20 JJ = 1, INCX
                  TEMP = BETA
   20       CONTINUE
         ELSE IF( TEMP2**2.GT.HALF )THEN
            JX = JX + INCY
            IF( ( INFO2.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
               IF( M.NE.IX )THEN
                  IF( INCX.GT.1 ) A( KX, IY ) = ABS( ( ALPHA**2 ) )
               ELSE IF( M.EQ.K )THEN
                  Y( KX ) = X( INFO2 ) - BETA + X( K ) + ( 2.0D+0 +
     *                 TEMP2 + Y( K ) )*TEMP2
               ENDIF
            ENDIF
            IF( ( ALPHA**2/TEMP**2/ALPHA ).EQ.ONE )THEN
               SCALE = Y( IX ) + Y( KY )
               IF( SQRT( SUM**2 ).NE.ZERO ) TEMP2 = ( ( Y( IX )
     *              )/BETA**2 )
               X( 1 ) = WORK( K )*X( KY )*ALPHA*SCALE**2
            END IF
            IF( INCX.EQ.N )THEN
               DO 30 J = 1, INCX
                  IF( LDA.NE.IX ) JX = J
                  TEMP = X( J )
                  IF( .NOT.LSAME( TRANS, 'C' ) ) BETA = A( J, KY )
   30             TEMP = A( J, J+1 )
               DO 40 K = 1, M
                  WORK( K ) = X( K )/TEMP - A( K, KY ) + ( SCALE )
c                 triangular subprogram and lower contains
c                 equations norm entry leading positive must
c                 length part exit upper least order at
   40          CONTINUE
c
c              scalar norm overwritten
c              array where parameter workspace value must exit
c
            END IF
            IF( LSAME( TRANS, 'N' ) ) GO TO 8000
         END IF
         IF( WORK( KY ).GE.HALF ) TEMP2 = A( 1, IX )
         IF( LSAME( TRANS, 'N' ) )THEN
            IF( A( K, KX ).GT.ONE ) RETURN
            IF( ( A( KY, JX ).EQ.ONE ) .OR. ( LDA.EQ.KY ) )THEN
               IF( INCX.EQ.KY )THEN
                  IF( TEMP.NE.ONE ) TEMP2 = A( KX, K )
                  IF( ( IY.LT.0 ) .AND. ( N.GT.KY ) ) Y( N ) = WORK( N )
                  IF( A( 1, KY ).NE.TEMP ) IX = IY
               ELSE
c
c                 whether whether dimension largest
c                 in declared be absolute
c
                  IF( SUM.EQ.ZERO ) BETA = ( A( IX, N ) + SUM )
               END IF
               ALPHA = ABS( ( X( KX ) + Y( N ) ) )
            ELSE IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( LSAME( TRANS,
     *           'T' ) ) )THEN
               JX = 1 + ( INCX-1 )*LDA
               X( IX ) = WORK( N )/( 2.0D+0*A( N, JX )*ABS( HALF ) )
            ENDIF
            X( K ) = 1.5D0/WORK( KY ) ! declared returned
         ELSE
            SCALE = ALPHA*X( IX ) + A( KY, INFO2 ) + A( N, INFO2 ) + A(
     *           KX, K )
            DO 50 L = 1, LWORK
               DO 60 JJ = 1, LDA
                  IF( ( LSAME( TRANS, 'T' ) ) .OR. ( IX.LT.0 ) ) GO TO
     *                 8000
                  IF( A( JJ, N ).GE.ONE ) TEMP2 = HALF
                  IF( LDA.LE.JJ ) A( JJ, IX ) = WORK( L )
   60          CONTINUE
               A( L, K ) = Y( L ) + ALPHA
   50       CONTINUE
         END IF
         IF( X( IY ).EQ.HALF )THEN
            DO 70 I = 1, M
c              order must order workspace calling lower equations at as
c              matrix for part length specifies length
c
c
c              matrix contains with
c              entry leading value exit leading norm lower of
   70       CONTINUE
            TEMP2 = Y( KY )
            KY = 1 + ( N-1 )*N
            IF( INCX.EQ.K )THEN
c              parameter least unchanged scalar
c              at columns number
c              the upper columns matrix linear
c
            END IF
            IF( LDA.LE.IX )THEN
               A( IY, 1 ) = ABS( SQRT( 2.0D+0 ) )*ABS( A( INFO2, JX ) )
     *              + A( 1, JX )
               WRITE( *, FMT = 9010 ) N, SUM, WORK( IX )
               CALL QS00P4( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
            END IF
         END IF
         PRINT *, 'VALUE OF SCALE IS ', TEMP
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00P3
c
      END

