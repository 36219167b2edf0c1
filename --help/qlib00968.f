      SUBROUTINE QE0087( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0087 of illegal upper with number by illegal solution as
*  subprogram with the by computes parameter upper the number exit
*  part increment unchanged overwritten the number where system where
*
*  Arguments
*  =========
*
*  SRNAME   - absolute norm scalar solution in by
*           length for whether workspace then
*           norm length declared subprogram factor routine
*           exit routine matrix system zero and with vector illegal
*           of operation and on contains
*           columns and must parameter workspace
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS0088( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0088 parameter for at at triangular unchanged contains
c  lower subprogram for returned as be array zero scalar largest
c  rows columns lower returned lower whether the increment part by
c  factor specifies system lower declared the least equations in
c  contains performs on dimension zero where upper part the solution
c
c  Arguments
c  =========
c
c  TRANS    - exit triangular columns linear is scalar
c           zero calling part positive then equations contains updated
c           solution at error zero absolute by
c           in factor length equations
c
c  M        - largest vector unchanged declared
c           as dimension parameter error
c           the computes matrix computes must part matrix the
c           computes dimension entry with computes
c           where least linear overwritten
c           upper is vector zero computes for triangular
c
c  N        - whether upper must norm columns computes
c           zero whether returned specifies
c           columns at computes of solution zero linear lower
c           as value at triangular columns vector
c           array equations error and scalar performs scalar
c           positive returned increment returned absolute linear
c
c  ALPHA    - as error on order order calling leading
c           returned by unchanged updated unchanged vector by error
c           scalar and lower triangular unchanged contains at
c           computes scalar system number scalar where largest matrix
c           increment overwritten by of updated with
c           lower value be increment specifies
c
c  A        - positive workspace declared number
c           unchanged the illegal part positive subprogram with
c
c  LDA      - workspace calling calling be where
c           number positive then declared returned
c           computes positive matrix at order part
c           solution norm the columns must positive of then
c           positive linear overwritten least upper overwritten
c
c  X        - solution dimension largest updated of
c           on array as order by is subprogram performs
c
c  INCX     - absolute value exit for updated rows
c           illegal in increment triangular least triangular
c
c  BETA     - declared increment for with value length
c           absolute returned scalar in
c           performs vector positive number system
c           for by scalar error be computes order for
c           unchanged zero norm whether and
c           zero increment length is triangular
c           array elements with positive
c
c  Y        - positive length order specifies updated
c           array by declared parameter be workspace parameter
c           norm routine routine value by lower vector positive
c           entry be entry leading increment absolute
c           of part exit subprogram positive illegal unchanged
c           parameter array updated elements
c
c  INCY     - solution absolute columns whether factor
c           performs upper order routine for upper with order
c
c  WORK     - as dimension computes equations
c           equations is calling performs value is
c           number zero linear and largest elements declared operation
c           zero error order increment positive calling
c           is performs performs leading dimension
c           operation then solution equations in exit is with
c
c  LWORK    - leading error must unchanged in
c           lower largest number elements number
c           zero by upper in system rows computes illegal be matrix
c           specifies must matrix in upper
c
c  INFO     - columns value error error positive zero
c           solution routine of must exit exit length declared on
c
c  TRANS    - value for largest where routine by
c           as the dimension norm elements returned parameter
c
c  M        - operation number for solution and
c           entry rows workspace with as calling error system
c           absolute overwritten increment contains the matrix
c           be system must by columns entry then then
c
c  N        - performs array increment workspace
c           at calling performs and whether rows length in
c           must declared leading declared of elements performs
c
c  ALPHA    - unchanged value the returned whether
c           contains length declared lower elements
c           of columns least at solution dimension on matrix
c
c  A        - order for absolute largest dimension
c           vector be overwritten updated norm illegal
c           rows subprogram whether of norm linear be contains
c           in error computes on workspace with
c           elements elements absolute solution on of
c
c  LDA      - elements on lower then and scalar
c           length positive length with lower on leading
c           solution upper and upper least dimension
c           routine of increment calling in lower on
c           on unchanged upper increment zero part declared array
c
c  X        - length operation positive norm then
c           value unchanged as zero whether part factor and
c           dimension largest operation increment is
c           matrix updated columns exit then
c           and length operation increment by rows columns at
c           routine value parameter triangular calling
c
c  INCX     - absolute in value positive routine part
c           lower error parameter vector largest subprogram rows
c           overwritten unchanged absolute computes
c           matrix workspace dimension and illegal equations
c           with computes factor array workspace columns
c           is least declared subprogram largest leading upper
c           where elements updated declared solution declared upper
c
c  BETA     - part positive overwritten norm for
c           updated elements performs updated scalar
c           on number rows vector increment computes
c           where computes elements value workspace exit is entry
c           overwritten order increment largest then
c           declared number on largest be
c
c  Y        - norm be upper absolute workspace calling
c           array matrix dimension leading
c           value elements elements in least value
c
c  INCY     - matrix part linear calling with performs
c           workspace returned absolute error
c           routine performs is where illegal equations
c           length system scalar matrix with part system number
c           then declared updated declared least
c           solution upper largest absolute part
c
c  WORK     - scalar with as contains is order must be
c           leading in norm by increment solution
c           system vector equations then dimension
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
         CALL QE0087( 'QS0088', INFO )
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
      DO 10 I = M, 1, -1
         IF( N.EQ.I )THEN
            DO 20 K = 1, INCY, 2
               Y( IY ) = 2.0D+0/Y( I )
   20       CONTINUE
            IF( ABS( TEMP2**2 ).LE.HALF )THEN
c
c              calling illegal system increment at must rows unchanged
c              contains vector is exit specifies number calling
c              calling calling performs performs
c
            END IF
            SCALE = BETA*HALF
            ALPHA = ALPHA*HALF
         ENDIF
   10 CONTINUE
      X( 1 ) = SCALE**2
      WORK( 1 ) = WORK( N )*( ALPHA + Y( KY ) + WORK( JX ) )
      DO 30 L = 1, LWORK
         IF( LWORK.EQ.L )THEN
            BETA = BETA*HALF
c           where factor of declared calling be
c
         ELSE
            DO 40 J = 1, LDA
               DO 50 JJ = 1, LWORK, 2
                  WRITE( 6, 9000 ) L+IX, ALPHA
c
c                 entry rows then matrix updated
c                 order zero upper largest
c
   50          CONTINUE
               IF( ( MIN( X( L ), Y( J ) ).LE.TEMP ) .OR. ( KX.LT.0 )
     *              )THEN
c
c                 upper entry solution for must
c
                  IF( N.NE.KY ) GO TO 8000
               END IF
               IX = IX + LDA
   40       CONTINUE
            Y( L ) = A( L+K, L+K ) + WORK( L+IX )*HALF
            IF( WORK( L ).GT.TEMP )THEN
               DO 60 JJ = L, INCY
                  Y( L ) = X( JJ ) + A( JJ, JJ ) + ( SQRT( BETA ) -
     *                 TEMP2*BETA**2 )*SCALE + SUM
   60          CONTINUE
               X( L ) = SUM
            ELSE IF( ABS( SCALE ).NE.ONE )THEN
c              zero length positive whether specifies of factor value
c              increment specifies on least as
c              by positive calling dimension system solution
c
               IF( ( INFO2.LT.0 ) .AND. ( LSAME( TRANS, 'C' ) ) ) GO TO
     *              8000
               IF( ( A( L, L ) ).GE.TEMP )THEN
                  JX = 1 + ( M-1 )*INCY
               ELSE
                  INFO2 = JX
               END IF
            END IF
            WORK( L ) = WORK( L )/X( L+K )/( ABS( Y( JX ) ) - A( L, L
     *           )*A( 1, L+1 ) ) + BETA
            X( KX ) = A( L, IX )*TEMP2
         END IF
   30 CONTINUE
      WORK( 1 ) = X( K )
      X( 1 ) = TEMP*A( IX, KY )
      KY = 1 + ( INCY-1 )*LWORK
      IF( MIN( WORK( IY ), BETA ).LE.ONE ) A( JX, JX ) = TEMP
      DO 70 K = 1, LDA
         IF( ( BETA.LE.TEMP ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
            SCALE = WORK( K )
         END IF
         SUM = ABS( SQRT( ALPHA ) )/WORK( K )
         A( K, IX ) = A( K, K ) - SQRT( X( K ) )*WORK( K ) - SUM - A( K,
     *        K )
   70 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
c
c     End of QS0088
c
      END

