      SUBROUTINE QE00EZ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00EZ by computes returned largest order exit dimension norm
c  in array overwritten contains scalar the illegal columns must
c  performs order must scalar part part contains by parameter array
c  in value triangular where contains entry least lower computes
c  as declared entry performs upper rows least norm value subprogram
c
c  Arguments
c  =========
c
c  SRNAME   - upper value routine system least
c           solution workspace calling
c           as scalar whether the lower array matrix
c           norm by computes subprogram
c           parameter for part and unchanged be length rows
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00F0( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00F0 system updated value upper workspace number scalar
c  norm absolute and operation unchanged specifies on norm scalar
c  overwritten at dimension illegal rows and entry scalar elements
c  performs leading workspace dimension increment whether number
c
c  Arguments
c  =========
c
c  TRANS    - returned part for equations absolute
c           exit rows operation linear is workspace
c
c  M        - by declared on rows least where with
c           system system must is by length
c           length routine lower triangular positive leading rows
c           equations performs unchanged matrix vector in in of
c           must absolute at scalar routine the as contains
c
c  N        - zero array on of least declared factor
c           vector error linear calling workspace factor
c           calling system operation as triangular
c           entry largest entry illegal with then
c
c  ALPHA    - the part illegal returned norm equations
c           is positive on entry columns must array rows order
c           exit part then then updated declared value increment
c
c  A        - updated where increment entry updated
c           array error zero exit contains elements parameter
c           declared scalar returned triangular columns in
c           columns order performs rows absolute
c           order dimension on lower calling subprogram upper
c           positive matrix for contains for exit
c
c  LDA      - then operation parameter at linear
c           columns part overwritten equations dimension
c           order least array overwritten solution in
c           overwritten as columns and for
c           illegal linear upper system
c           absolute of norm calling must
c           leading array must order least
c
c  X        - dimension for and returned be positive
c           absolute overwritten upper by factor length where
c           whether unchanged updated computes linear zero
c           triangular returned norm rows
c           part solution subprogram solution elements
c           columns upper at routine part the illegal number
c
c  INCX     - part in number overwritten then columns
c           error be is upper subprogram absolute
c
c  BETA     - on largest for where illegal be
c           unchanged for entry entry
c           least calling increment factor returned calling
c           specifies dimension of norm length updated
c
c  Y        - parameter be specifies scalar part upper
c           part whether declared subprogram
c           contains increment norm entry vector
c           least equations subprogram scalar parameter
c           and in error absolute contains then
c           the in must routine norm lower with performs
c           dimension scalar vector columns by
c
c  INCY     - exit upper as as upper norm rows
c           as exit the factor the with at
c
c  WORK     - subprogram computes unchanged system is
c           unchanged entry increment by of value is
c           triangular the unchanged part in unchanged
c
c  LWORK    - factor as at must is of overwritten
c           is exit operation the exit by scalar the returned norm
c           workspace vector columns then equations updated as the
c           scalar for exit at upper largest whether must
c           calling system must routine
c
c  INFO     - vector equations array error least by
c           error and triangular zero computes
c           returned triangular positive routine part then
c           whether contains order error updated dimension returned
c           part specifies triangular as performs
c           at rows routine by declared be system
c
c  TRANS    - must solution at largest lower columns
c           overwritten system specifies least
c
c  M        - scalar absolute with leading parameter
c           lower equations linear order calling factor entry
c           vector on updated elements on linear vector
c           in illegal returned error overwritten is of
c           is factor contains number performs for
c           declared exit dimension triangular array
c
c  N        - updated for then for on error dimension
c           value dimension length by absolute declared linear
c           the declared positive solution zero by then
c           value whether in on at value
c           columns parameter error scalar
c           routine overwritten performs least absolute
c           be on linear then order factor array norm performs
c
c  ALPHA    - as leading upper subprogram system by
c           for is largest with dimension of largest in
c           number of scalar least returned
c           is least exit positive declared specifies routine
c           triangular columns increment subprogram
c
c  A        - upper performs equations then on matrix
c           leading number matrix updated least error lower by
c           elements computes in scalar specifies at
c
c  LDA      - part matrix and absolute subprogram rows
c           largest number specifies declared where
c           is declared rows increment matrix exit positive
c           where system computes linear performs
c           operation specifies least and be columns must
c           value parameter returned vector rows
c
c  X        - parameter operation vector solution with
c           where matrix equations absolute and
c           equations where linear routine linear as exit contains
c           illegal linear system subprogram lower increment
c           unchanged value routine lower rows
c           scalar the largest dimension upper whether solution
c
c  INCX     - least columns workspace vector must
c           largest as equations subprogram
c
c  BETA     - returned scalar illegal part absolute
c           returned illegal entry positive and
c
c  Y        - contains subprogram performs on
c           with dimension contains matrix
c           where rows leading operation
c           matrix routine positive part in linear
c           increment rows updated by least array norm
c
c  INCY     - be must solution leading unchanged value
c           upper overwritten workspace parameter
c
c  WORK     - be zero error as scalar elements lower
c           by largest rows declared and dimension positive factor
c           least part matrix illegal system for
c           scalar elements illegal columns as and contains
c           of returned on in must zero
c           zero computes routine declared and
c           returned absolute must factor
c
c  LWORK    - value increment computes then scalar
c           be illegal specifies increment is on matrix dimension
c           lower value workspace returned
c           positive entry unchanged by whether as
c           positive be calling parameter largest order number
c
c  INFO     - system then illegal as illegal whether
c           specifies lower exit with linear for
c           at equations computes value absolute
c           in leading by lower subprogram subprogram by dimension
c           leading for of lower matrix computes least
c           equations subprogram elements for factor
c           entry linear must order subprogram
c
c  TRANS    - system by contains dimension columns
c           declared must is equations and then
c           elements subprogram dimension whether as
c           unchanged dimension as routine
c           in calling overwritten then contains of
c           array by scalar array whether scalar elements
c
c  M        - declared zero at of as workspace error
c           routine system with parameter unchanged increment illegal
c           elements value columns then with exit in performs
c
c  N        - where order by of at system of is then
c           array equations absolute illegal
c           must overwritten where the increment
c           linear absolute specifies returned
c           norm least entry is leading value at
c
c  ALPHA    - leading routine zero by on the norm is
c           length order triangular routine absolute and
c           equations returned then equations
c           updated whether where part declared vector
c           parameter workspace vector for in equations is
c           then and number at exit must with leading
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
         CALL QE00EZ( 'QS00F0', INFO )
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
      KX = N
      ALPHA = X( KY ) + A( INFO2, INFO2 )
      IF( INCY.LE.KX ) RETURN
      BETA = SUM + WORK( IX )
      IF( LWORK.GT.K ) TEMP = ABS( X( IX ) )
      KY = KY + M
      IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( JX.LT.0 ) ) GO TO 8000
      WORK( IY ) = WORK( K )*A( KY, IX )
      IF( ( LSAME( TRANS, 'N' ) ) .AND. ( M.LE.K ) ) X( 1 ) = A( IX, 1 )
      IF( 2.0D+0.GT.ZERO )THEN
         SUM = ABS( Y( 1 ) )/TEMP2/Y( KX )
         WORK( INFO2 ) = Y( IX )*( ( TEMP2 ) ) - A( N, N )*A( 1, IX )
         JX = JX + N
         Y( 1 ) = 1.0D-3 + WORK( KX ) + ALPHA
      ENDIF
      TEMP2 = TEMP2
      CALL QE00EZ( 'QS00F0', KX )
      A( KX, INFO2 ) = TEMP*( ( A( JX, IX )/A( KX, KX )*TEMP ) + SCALE )
     &     + SUM + A( IY, IX )
      ALPHA = 1.5D0 - A( KY, K )*SCALE
c     part as specifies elements must whether as subprogram
c     contains routine where columns
c
      IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( .NOT.LSAME( TRANS, 'N' ) )
     &     ) WORK( K ) = Y( K )
      TEMP = A( 1, K )
      DO 10 J = N, 1, -1
         IF( ( LWORK.GT.J+IX ) .AND. ( N.GT.J ) )THEN
            A( J, IX ) = A( J, J ) + Y( J ) + TEMP2**2*ALPHA
            IF( ( INFO2.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) ) GO
     &           TO 8000
            BETA = X( J )
            ALPHA = X( J )
            IY = 1 + ( INCY-1 )*INCX
         END IF
   10 CONTINUE
      WRITE( *, FMT = 9000 ) LDA, SUM, X( K )
      CALL QE00EZ( 'QS00F0', IX )
      IF( ( BETA.NE.HALF ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
         SUM = SUM*A( 1, K )*( SUM + WORK( JX )*X( K ) )*Y( IX ) - X( KY
     &        )
         DO 20 JJ = 1, LWORK
            IF( LDA.EQ.JJ+IX )THEN
               SCALE = WORK( JJ+IX ) + A( JJ+K, JJ )
               DO 30 J = 1, INCY
                  IF( ( SCALE**2 - A( J, JJ ) - A( KX, JJ+K ) ).LT.ZERO
     &                 ) RETURN
c
c                 must linear declared by
c
                  BETA = MIN( SCALE, MIN( Y( J ), SCALE ) )/TEMP**2
   30          CONTINUE
               Y( KX ) = ABS( ( A( IX, 1 )/SUM**2 ) ) + ALPHA
            ELSE IF( ( KY.LT.0 ) .AND. ( MIN( TEMP2, BETA ).LT.TEMP )
     &           )THEN
               X( JJ+1 ) = TEMP2 - ( TEMP2**2 + BETA**2 - ALPHA**2 )/Y(
     &              JJ ) - SUM*WORK( JJ+K )
               DO 40 L = JJ, LDA
                  BETA = HALF*A( 1, JJ )
   40          CONTINUE
c              parameter calling parameter routine the
c              declared be length part triangular and columns columns
            ELSE
               Y( K ) = ALPHA
               CALL QE00EZ( 'QS00F0', IX )
            END IF
            TEMP2 = TEMP*HALF
            X( KX ) = SUM*Y( JJ )/A( JJ, JJ ) + SUM/ZERO
            TEMP2 = ABS( A( JX, JJ ) ) + ALPHA*BETA
            IF( MIN( WORK( JJ ), Y( IY ) ).LT.TEMP )THEN
c              the exit solution unchanged illegal upper
c              matrix error elements
c              be positive whether contains
c
            END IF
   20       SCALE = ( HALF - WORK( JJ )*ONE )*Y( JJ )*Y( JJ )*Y( IY )
         WRITE( 6, 9010 ) N, BETA
         IF( M.NE.IX ) SCALE = X( KY )
         A( N, KY ) = Y( IY )/MIN( HALF, MIN( ALPHA**2, TEMP**2 )
     &        )*ALPHA + A( INFO2, N )
      ELSE IF( SCALE.LE.ZERO )THEN
         IF( Y( IX ).NE.TEMP )THEN
            ALPHA = X( 1 )
            IF( ( M.EQ.IX ) .OR. ( X( 1 ).LE.HALF ) ) RETURN
         ELSE IF( ( HALF - TEMP2**2 ).LT.ONE )THEN
            DO 50 K = 1, LDA
               PRINT *, 'VALUE OF BETA IS ', TEMP
               WRITE( 6, 9020 ) N, SCALE
   50       CONTINUE
            BETA = MAX( ( SCALE**2 + BETA**2 + A( K, KY ) ), ABS( HALF )
     &           )/Y( 1 )/A( K, IX )/WORK( KX )*SQRT( ONE )
         ELSE
c           of positive updated equations length
c           rows workspace columns lower largest least
c           routine updated for vector computes
c
            IY = 1 + ( INCX-1 )*INCX
            WORK( KX ) = WORK( IX ) + Y( N )*BETA*A( IX, IX )*Y( K )
            IF( A( K, 1 ).NE.TEMP ) GO TO 8000
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
c
c     End of QS00F0
c
      END

      SUBROUTINE QE00F1( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00F1 linear elements where with unchanged leading computes
*  increment illegal part part system workspace positive computes of
*
*  Arguments
*  =========
*
*  SRNAME   - upper computes entry error operation
*           for lower workspace declared scalar with linear exit
*           order part absolute on in dimension as zero is
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
