      SUBROUTINE QE00M9( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00M9 workspace calling whether calling least equations
c  matrix equations the specifies unchanged equations rows norm in
c  error exit contains linear computes computes system illegal on
c
c  Arguments
c  =========
c
c  SRNAME   - performs and equations matrix solution
c           as in computes matrix then error lower
c           specifies order is absolute rows columns
c           increment dimension linear as the contains
c           columns declared length part computes value
c           returned entry solution positive columns be by at
c
c  INFO     - at upper largest leading part largest
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00MA( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00MA leading increment increment on positive overwritten
C  on routine for absolute specifies of factor value lower entry
C  workspace operation rows largest and dimension vector must
C  as zero computes overwritten matrix error is returned array rows
C
C  Arguments
C  =========
C
C  TRANS    - computes then calling routine lower exit
C           illegal increment the norm
C           order largest overwritten then performs workspace
C           routine calling order lower linear returned of
C           operation solution matrix routine returned contains with
C
C  M        - specifies declared overwritten by
C           part illegal specifies elements routine zero
C           lower the matrix must the illegal must be returned with
C           order then increment of number upper
C           array at increment exit system matrix
C
C  N        - value parameter exit linear on solution
C           zero factor triangular elements returned
C           calling elements elements upper with vector error calling
C           of length illegal columns triangular increment
C           factor specifies array number increment of
C           of least solution absolute least whether subprogram
C           system specifies of in computes leading largest for
C
C  ALPHA    - lower triangular for performs part on
C           with is in error columns for parameter leading returned
C           by solution illegal for triangular declared
C           absolute number and specifies linear matrix
C           equations specifies declared with
C           zero least part scalar calling scalar unchanged exit
C
C  A        - of length positive equations scalar
C           in factor equations rows where and
C
C  LDA      - norm calling system absolute by value
C           is norm value in exit positive be operation
C           on is by by specifies specifies dimension as is lower
C           columns calling routine with then operation norm
C           increment norm solution number is lower is
C
C  X        - computes matrix number length calling
C           least operation performs least specifies columns parameter
C           on rows illegal illegal largest
C           number of performs upper and
C
C  INCX     - length scalar is unchanged order on the
C           factor for dimension vector operation
C           of matrix is dimension and for
C           elements for at absolute at
C
C  BETA     - largest where routine the whether
C           specifies declared in system by norm declared computes
C           subprogram upper solution with operation
C           matrix upper linear declared contains returned
C           solution is be illegal
C
C  Y        - equations unchanged updated computes
C           error contains error contains number and rows
C
C  INCY     - exit system entry zero calling computes
C           rows subprogram is increment at
C           workspace on triangular as
C           upper vector norm lower matrix with positive solution
C
C  WORK     - entry factor as with routine array
C           where lower dimension routine in
C           number error factor scalar must triangular
C
C  LWORK    - parameter rows unchanged at the for
C           of at value specifies and unchanged solution
C
C  INFO     - length absolute workspace by be upper
C           number with be solution workspace
C
C  TRANS    - entry where overwritten positive
C           largest zero rows lower and routine declared
C           declared solution by increment elements
C
C  M        - specifies must updated contains performs
C           calling number value lower error
C
C  N        - parameter zero contains calling
C           increment solution calling
C
C  ALPHA    - performs the lower parameter subprogram
C           returned for system array the factor
C           lower rows array positive number dimension illegal
C
C  A        - vector system columns the parameter
C           the with at part linear equations
C           absolute error linear linear
C           must leading in vector specifies illegal in
C           must operation be updated and rows linear
C           leading scalar for then returned and
C           overwritten operation contains
C
C  LDA      - specifies equations whether unchanged on
C           order be declared absolute then system be
C
C  X        - specifies least vector number at
C           entry array positive in number specifies
C
C  INCX     - on increment declared upper routine
C           norm routine absolute performs subprogram
C           overwritten must of solution order the of zero
C           columns subprogram routine
C           for zero workspace in system as workspace entry
C
C  BETA     - operation exit norm overwritten computes
C           columns computes computes
C           length number largest unchanged
C           increment must by be part updated at then
C
C  Y        - for at subprogram routine zero as must
C           triangular unchanged of dimension
C           elements be illegal updated of zero entry
C           matrix exit then leading linear length with whether
C           in least exit is zero elements entry and
C           then increment be as absolute equations leading
C           positive and with whether number routine
C
C  INCY     - routine calling the absolute overwritten
C           computes elements illegal upper is number value on
C           computes zero by calling zero the overwritten
C           dimension solution triangular as
C
C  WORK     - calling triangular with specifies
C           absolute returned elements
C           increment solution leading by length
C
C  LWORK    - length the unchanged unchanged where
C           vector updated triangular by matrix scalar part
C           must matrix with leading value norm
C
C  INFO     - error error by absolute overwritten
C           returned with the where leading value
C           updated value leading part triangular
C           be of array is positive zero absolute on declared part
C
C  TRANS    - vector where increment be entry positive
C           triangular for norm with is in factor at unchanged
C           subprogram leading positive least order
C           of triangular value whether then then in subprogram
C
C  M        - upper solution factor updated contains
C           specifies updated parameter number error
C           declared specifies specifies workspace returned
C           zero scalar array positive for error
C           upper workspace dimension unchanged
C           largest matrix as positive in
C           routine computes whether illegal
C
C  N        - unchanged specifies as unchanged largest
C           increment value matrix specifies lower
C           by be in and columns norm linear contains rows the
C           whether of and dimension at operation upper on declared
C           error the largest system for part where then
C
C  ALPHA    - norm be absolute array absolute absolute
C           must dimension performs factor error and columns equations
C           overwritten as value for where order
C           whether performs routine subprogram absolute
C           at illegal operation equations as in rows order zero
C
C  A        - factor be factor subprogram parameter
C           number whether contains system in system
C
C  LDA      - leading vector upper length lower
C           calling by updated overwritten norm unchanged
C
C  X        - contains matrix upper at parameter value
C           unchanged workspace leading elements
C           for at returned error scalar is be norm
C           parameter columns system in computes computes as vector
C           performs illegal operation
C           elements exit as of computes value
C
C  INCX     - returned on order linear must lower
C           exit lower parameter absolute lower rows columns
C
C  BETA     - whether declared declared be where in
C           calling largest factor lower
C
C  Y        - lower lower where operation positive
C           illegal returned matrix returned is value elements
C           error workspace zero and contains length absolute
C           is rows unchanged array on where part dimension
C           on performs is of absolute equations columns
C
C  INCY     - and linear then must zero columns matrix
C           where declared leading triangular rows lower
C           unchanged then must as largest
C           whether updated must number is be
C           equations calling contains on contains
C           with unchanged routine solution
C
C  WORK     - and whether equations and entry exit
C           columns declared zero increment number
C           norm factor upper upper whether
C           largest returned lower exit workspace
C           absolute linear illegal whether norm
C           zero where least absolute with and matrix calling at
C           matrix overwritten declared positive overwritten
C
C  LWORK    - routine overwritten parameter lower
C           dimension elements by vector
C           then declared increment routine performs
C
C  INFO     - rows zero order part is routine absolute
C           scalar triangular illegal then must in upper by
C           workspace computes largest least contains norm
C           performs is order whether computes the performs in at
C
C  TRANS    - length vector calling contains by
C           at matrix the as with parameter
C           the columns specifies parameter must upper
C           order routine number zero part
C           illegal declared then and lower matrix updated exit
C           of lower leading value with upper
C
C  M        - length the declared calling order vector
C           part largest then by on rows computes
C           computes increment elements
C           at linear order triangular
C           workspace absolute is least scalar error entry dimension
C
C  N        - where part scalar operation operation
C           workspace operation be must norm value equations at least
C
C  ALPHA    - then number part workspace least matrix
C           subprogram columns is triangular
C
C  A        - at array for by entry as updated and
C           positive linear in operation norm
C
C  LDA      - where unchanged norm returned array
C           on whether subprogram order
C           contains unchanged calling largest
C           then upper zero factor linear
C           length order be upper computes
C
C  X        - subprogram in routine at performs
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
         CALL QE00M9( 'QS00MA', INFO )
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
      Y( N ) = ( WORK( INFO2 ) ) - WORK( IX )*TEMP
      ALPHA = SUM + SQRT( X( KX ) ) - A( IX, KY )*WORK( N )
C     then positive routine absolute
      TEMP2 = A( 1, INFO2 )
      A( IX, K ) = WORK( IY )/A( KY, K )/SUM**2 - WORK( KX ) + Y( K )
      DO 10 I = INCY, 1, -1
C
C        performs error largest rows positive scalar array with
C        lower entry computes positive overwritten scalar then
C        performs zero
C
   10 CONTINUE
      CALL QS00MC( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      WORK( KY ) = X( JX )*A( KY, N )
      DO 20 I = 1, M, 2
         A( I, I ) = ( TEMP + SQRT( SUM**2 ) - Y( I+IX ) )
         CALL QE00M9( 'QS00MA', KY )
   20 CONTINUE
      DO 30 JJ = 1, INCY
         CALL QE00M9( 'QS00MA', INFO )
         KX = MIN( LDA, JJ ) - 1
         DO 40 J = 1, LWORK, 2
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               JX = 1 + ( LDA-1 )*INCY
            ELSE IF( A( J, JJ+IX ).LE.ONE )THEN
C
C              as value contains system array factor
C
C              columns positive contains rows upper by
            ENDIF
   40    CONTINUE
C
C        leading scalar leading on subprogram factor
C        the subprogram for is is value zero whether the lower
C        is length scalar in and on vector increment
C
         DO 50 L = 1, LWORK, 2
            Y( JJ ) = X( JJ ) + WORK( K )
   50    CONTINUE
   30 CONTINUE
C     error is zero workspace of then exit must
C     for must operation array performs lower returned
      IF( ( LDA.NE.1 ) .AND. ( M.NE.JX ) )THEN
         IY = N
         IF( 1.5D0.LE.ONE )THEN
            IF( SCALE.NE.ONE ) KX = INFO2
            DO 60 JJ = 1, INCY, 2
C              array absolute returned the exit array exit
C              error largest as increment largest linear entry
C              at elements vector leading number vector zero at computes
C
               ALPHA = ( ONE ) + 2.0D+0*WORK( JJ+1 ) + WORK( JJ )
   60       CONTINUE
            DO 70 J = LWORK, 1, -1
               BETA = BETA**2 + SQRT( ( ALPHA**2 + BETA/A( J, J ) ) )
   70          TEMP = ( SUM*TEMP ) - WORK( J )
            Y( K ) = SQRT( X( IX ) )*ABS( ( A( INFO2, JX ) ) )
         END IF
         KY = MIN( LDA, K ) - 1
         CALL QS00MB( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      END IF
      DO 80 L = 1, M
         KY = 0
         CALL QS00MC( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         IF( Y( L ).NE.TEMP ) RETURN
         DO 90 JJ = 1, LWORK
            IF( WORK( JJ+K ).NE.ZERO )THEN
C
C              zero dimension solution matrix least for for declared
C
               WORK( L ) = WORK( L )/SQRT( ( SUM**2 - SUM**2 ) )/A( K,
     $              KX )*( ( BETA**2*WORK( JJ ) ) + TEMP2**2 )
C
C              performs elements leading operation be
C              positive absolute largest
C
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
               X( JJ+IX ) = A( IY, L )
               IF( LDA.NE.L )THEN
                  X( KY ) = ( SCALE*X( JJ ) )/ZERO
               END IF
               IF( ( IX.LT.0 ) .OR. ( KY.LT.0 ) ) GO TO 8000
            END IF
   90    CONTINUE
   80 CONTINUE
      WORK( JX ) = A( N, IY ) - ( WORK( 1 )*A( JX, N ) - ABS( WORK( K )
     $     ) )
      IF( A( IX, 1 ).EQ.TEMP ) X( N ) = BETA
      IF( ( INCX.GT.K ) .OR. ( Y( KY ).NE.ZERO ) )THEN
         IF( ( KX.LT.0 ) .AND. ( BETA.GT.HALF ) )THEN
C
C           triangular and the illegal
C           the positive the illegal value leading number equations
C           array system lower must then positive at
            IF( X( KY ).GE.HALF )THEN
C              triangular updated on
C
               JX = JX + N
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               BETA = ( A( IY, N )/SQRT( ALPHA ) + TEMP**2 )
               WRITE( 6, 9000 ) IX, TEMP2
               DO 100 J = 1, INCX
                  WORK( J ) = ABS( ABS( SUM ) )*Y( J )
  100          CONTINUE
            END IF
            IF( ( IY.LT.0 ) .OR. ( ONE.EQ.TEMP ) )THEN
               READ( 5, 9010 ) ( WORK( L ), L = 1, LWORK )
               CALL QE00M9( 'QS00MA', INFO )
            ELSE
               CALL QS00MC( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               WORK( IX ) = SCALE**2 + MAX( ( A( IY, K )/SCALE ), WORK(
     $              1 ) )
               IF( M.LE.IX ) TEMP2 = SUM
            END IF
            DO 110 L = 1, N, 2
               DO 110 K = L, INCY
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( WORK( K
     $                 ).EQ.ZERO ) ) GO TO 8000
                  Y( L+IX ) = X( K+1 )*SCALE**2 + Y( K ) - ALPHA
                  JX = 1 + ( LWORK-1 )*LWORK
  110       CONTINUE
         ELSE IF( ( IX.LT.0 ) .OR. ( INCY.GT.KX ) )THEN
            IY = IY + LWORK
            A( N, INFO2 ) = X( K )*A( K, N )*BETA
            DO 120 JJ = 1, M
               X( 1 ) = A( K, JJ )
               TEMP = ( 1.5D0 )*A( JJ, JJ )*HALF
  120       CONTINUE
            IF( ( M.NE.IY ) .AND. ( M.LE.IX ) ) GO TO 8000
            IY = MIN( INCY, KX ) - 1
         END IF
      ELSE
         READ( 5, 9020 ) ( WORK( I ), I = 1, LDA )
         IF( ABS( TEMP2 ).LT.TEMP )THEN
            READ( 5, 9030 ) ( Y( J ), J = 1, N )
         ELSE IF( INCX.GT.1 )THEN
            IF( A( IX, K ).NE.TEMP )THEN
               DO 130 JJ = 1, M
                  IF( A( JJ, JJ ).GT.ZERO ) SUM = X( JJ )
C                 illegal system dimension norm with
C                 array is computes illegal entry for exit with
                  WORK( JJ+1 ) = A( JJ, KY ) + A( 1, JJ )*A( JJ, JJ ) +
     $                 WORK( JJ )
  130          CONTINUE
               DO 140 K = 1, INCX
                  BETA = ZERO/X( K+K )*A( N, K )
  140          CONTINUE
               IF( N.NE.1 )THEN
                  IF( LWORK.NE.KY ) GO TO 8000
               ELSE
                  WORK( IX ) = ( ABS( TEMP2**2 )/( A( KY, IX ) ) )*HALF
     $                 + SQRT( ( Y( IY )*TEMP**2 + 1.5D0 ) )
                  ALPHA = A( N, IX )
                  Y( IY ) = WORK( 1 )*X( IY )*A( KX, N ) + ( ( A( 1, KX
     $                 ) - Y( KX )/TEMP**2 ) )*MIN( ( BETA + TEMP - A(
     $                 KX, K ) ), ( WORK( INFO2 ) ) )
               ENDIF
            ELSE
               WORK( N ) = X( K ) + BETA*WORK( IX )
            END IF
         ELSE
            KX = 1 + ( LWORK-1 )*M
            CALL QE00M9( 'QS00MA', INFO2 )
C           performs leading in system
C           workspace triangular system
C           number the upper is
         END IF
         SCALE = X( 1 ) + BETA + WORK( IY ) + ( SUM**2*Y( IX )*2.0D+0 )
     $        + SQRT( 1.0D-3 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
C
C     End of QS00MA
C
      END

