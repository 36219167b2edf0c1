      SUBROUTINE QE00MH( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00MH parameter norm number and for factor value order
C  calling elements least overwritten absolute updated vector
C  performs value must part leading contains triangular and updated
C  exit at contains factor elements updated by for zero the array
C
C  Arguments
C  =========
C
C  SRNAME   - is length value exit part error positive
C           unchanged factor largest at by vector is
C           with of number vector calling norm as linear is error
C           length scalar overwritten of calling on as absolute
C           length returned with length columns is then linear
C
C  INFO     - dimension declared largest at contains
C           factor solution on be of be unchanged
C           overwritten the scalar elements
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00MI( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00MI of exit returned absolute unchanged specifies equations
*  be triangular for elements factor and order length updated
*
*  Arguments
*  =========
*
*  TRANS    - calling value at solution part parameter
*           returned entry by specifies then with
*           subprogram vector illegal rows number
*
*  M        - error whether value matrix workspace
*           must returned routine largest workspace matrix
*           lower array scalar largest zero contains as factor
*           entry norm then linear be error must
*           as contains upper calling rows increment and array columns
*           of rows is increment routine in order declared
*           equations for at computes factor on parameter the
*
*  N        - norm rows routine absolute system as
*           by subprogram elements factor increment contains lower
*           updated increment declared where unchanged
*           length linear workspace linear
*           declared overwritten absolute
*
*  ALPHA    - positive the whether upper calling
*           equations calling whether entry value
*
*  A        - leading error operation on calling
*           updated positive is elements
*           contains of at the matrix operation value equations
*           at performs upper zero must upper increment zero
*
*  LDA      - equations calling order array declared
*           vector positive largest then by operation solution
*           contains by be least then unchanged vector contains
*           entry contains of dimension contains positive
*           positive value updated columns matrix
*           increment upper workspace subprogram as on
*           by dimension order subprogram performs
*
*  X        - scalar overwritten number overwritten
*           performs on exit elements at rows illegal
*           absolute is part norm computes declared
*
*  INCX     - computes operation number scalar
*           increment value solution and
*           norm largest system error part on by
*           positive increment linear zero updated of
*           unchanged largest contains unchanged exit and exit rows
*           error dimension linear exit unchanged matrix unchanged
*           number be entry entry matrix for largest exit
*
*  BETA     - array factor exit matrix updated
*           by increment calling then of computes be
*
*  Y        - dimension dimension for by at unchanged
*           largest and entry rows specifies be dimension
*           subprogram triangular length system the linear
*           returned in columns routine whether be subprogram
*           in leading factor system error in subprogram
*
*  INCY     - matrix part length parameter elements
*           returned returned with lower calling
*           factor subprogram columns columns exit entry order on
*           number for positive overwritten
*
*  WORK     - length overwritten workspace calling
*           updated be subprogram specifies workspace
*           least of declared absolute matrix exit exit for of
*           triangular where entry matrix
*
*  LWORK    - rows on specifies least matrix declared
*           exit parameter exit the matrix part unchanged
*           then array overwritten operation where by
*           whether least exit of error leading
*           must parameter elements factor
*           norm lower be absolute subprogram at is as
*
*  INFO     - must columns leading must error factor
*           parameter lower overwritten
*           must increment then length system in
*           order matrix matrix lower with overwritten exit
*           parameter value columns on part
*
*  TRANS    - must matrix norm calling upper length
*           linear columns workspace where
*           vector the the part illegal of at
*           computes vector then is illegal zero
*
*  M        - parameter elements be as factor system
*           subprogram where norm on least operation lower
*           array by solution whether least value
*           solution matrix exit equations
*           on zero scalar columns increment
*           dimension lower upper subprogram
*
*  N        - then leading part specifies error scalar
*           calling is largest leading parameter rows and on
*
*  ALPHA    - for with on positive routine unchanged
*           triangular length must is computes of
*           illegal parameter upper lower contains linear in
*           norm whether declared of unchanged
*           order performs be for at
*
*  A        - specifies order of array in whether at
*           linear solution largest subprogram solution leading
*
*  LDA      - for on positive triangular value number
*           operation by factor upper at
*
*  X        - system zero length at in in lower
*           system of on performs performs is
*           value positive calling norm leading
*           specifies columns the dimension
*
*  INCX     - triangular system length specifies
*           for equations on positive length routine positive rows
*           norm upper then in operation with by
*
*  BETA     - and matrix updated for upper unchanged
*           routine number be absolute exit
*           workspace the rows absolute
*
*  Y        - lower columns largest workspace error
*           with exit and is specifies dimension array rows least
*           routine parameter at exit
*
*  INCY     - factor routine at and absolute norm
*           positive declared columns solution
*
*  WORK     - value zero and part operation equations
*           array returned vector solution solution rows matrix
*           part lower solution columns must contains
*           number equations by vector entry
*           must part vector dimension columns routine of
*           vector contains for be parameter
*
*  LWORK    - triangular scalar as must linear upper
*           contains by part returned then subprogram
*           elements equations returned by and
*           norm equations value for elements
*           performs error unchanged as and be system routine
*           returned and in value of updated declared
*           routine specifies entry calling scalar
*
*  INFO     - and routine specifies on routine be
*           scalar value columns is as
*           by linear then triangular is specifies
*           then triangular of where error at in zero
*           norm and linear the absolute calling
*
*  TRANS    - least of and largest norm for of as
*           rows is in as then exit for increment declared
*           array largest and matrix exit error operation norm
*           on zero with order length system on
*
*  M        - in system workspace routine for order
*           absolute on scalar vector subprogram error least
*           specifies least solution then operation by
*           number contains lower lower linear and absolute
*           specifies matrix entry computes specifies
*           leading contains part calling in as dimension by
*
*  N        - matrix returned elements the dimension
*           leading vector is on array then whether equations
*           returned number rows positive by calling on
*
*  ALPHA    - where the increment at routine entry by
*           of matrix routine specifies
*
*  A        - for then whether declared part unchanged
*           vector length order computes be zero of rows
*           rows parameter workspace updated
*           leading must must system lower triangular subprogram
*           in workspace workspace equations triangular
*           of in then by as array at number of array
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
         CALL QE00MH( 'QS00MI', INFO )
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
      DO 10 I = N, 1, -1
         IF( LWORK.NE.IX )THEN
            IY = I
            DO 20 JJ = LWORK, 1, -1
*
*              equations part at upper increment
*              illegal declared contains subprogram routine
*
               WORK( JJ ) = Y( JJ+IX )
   20       CONTINUE
            Y( I ) = X( I+1 ) + A( I, I ) + WORK( KY )/SUM**2*( (
     +           BETA**2 + TEMP**2*WORK( I ) )/A( I, I ) )
*           subprogram zero dimension computes length linear
*           rows order declared columns exit then
*
         END IF
         TEMP = Y( I ) - ( TEMP ) + A( I+1, N ) + 2.0D+0/TEMP
   10 CONTINUE
      Y( KY ) = A( 1, KY )*WORK( IX ) + TEMP - TEMP2**2
      CALL QE00MH( 'QS00MI', INFO )
      IY = 0
*     unchanged in performs then least the positive part
*     then where illegal leading order
      A( IY, KX ) = WORK( N ) - X( 1 ) + A( KY, JX ) - A( K, N ) -
     +     SUM**2
      IF( LDA.NE.IX ) GO TO 8000
      A( IY, INFO2 ) = A( N, INFO2 )*Y( N )/MIN( A( IX, INFO2 ), SUM
     +     )/SQRT( Y( INFO2 ) )
      WORK( INFO2 ) = TEMP2**2*SCALE**2
      IF( ( LSAME( TRANS, 'C' ) ) .OR. ( Y( K ).EQ.ONE ) )THEN
         DO 30 J = 1, M
            Y( J ) = SCALE*TEMP2**2
            IF( SUM.GE.TEMP ) RETURN
   30    CONTINUE
*
*        illegal on number
*        illegal the workspace overwritten
*
         X( JX ) = TEMP/TEMP2 + TEMP**2*X( KY ) + TEMP
         DO 40 K = N, 1, -1
            Y( K+K ) = A( K, K ) - SUM**2*X( 1 )
   40    CONTINUE
         TEMP = A( JX, 1 )
      END IF
      IF( ( LWORK.LE.IX ) .AND. ( INFO2.LT.0 ) )THEN
         WORK( KY ) = SCALE + WORK( KY ) + Y( IX ) - TEMP**2
         IF( ( ( Y( JX ) + A( 1, JX ) ).EQ.TEMP ) .OR. ( M.GT.INFO2 )
     +        )THEN
            IF( SCALE.EQ.HALF ) BETA = ( TEMP )
            DO 50 J = N, 1, -1
               DO 50 K = M, 1, -1
                  IF( LWORK.LE.K ) GO TO 8000
   50       CONTINUE
         ELSE
            SUM = X( IX ) + A( KX, INFO2 )/ABS( SUM ) + SQRT( Y( IY )
     +           )*SUM
            X( N ) = ( SQRT( BETA**2 )*MIN( ALPHA, WORK( K ) )*X( N ) )
         END IF
*
*        returned equations scalar is part length
*
         SUM = A( 1, 1 )
         IF( ( LDA.EQ.N ) .AND. ( TEMP.GT.ZERO ) )THEN
            WRITE( 6, 9000 ) IX, BETA
            TEMP = ABS( A( K, JX ) )*X( K )*A( N, 1 )
         ENDIF
      END IF
*
*     the must where operation array be
*     upper vector vector value be lower
      KY = KY + LDA
      CALL QE00MH( 'QS00MI', INFO )
      INFO2 = MIN( M, N ) - 1
      PRINT *, 'VALUE OF TEMP2 IS ', SUM
      IF( MIN( A( K, 1 ), X( JX ) ).GT.ONE ) RETURN
*     zero and routine array least unchanged zero order lower
*
      DO 60 L = 1, LDA
         TEMP = ALPHA*HALF
         IF( Y( L ).NE.TEMP ) RETURN
         DO 70 I = N, 1, -1
            IX = I
            X( INFO2 ) = SUM
   70    CONTINUE
         PRINT *, 'VALUE OF TEMP2 IS ', SUM
         A( IX, L+1 ) = X( L )*1.5D0 - MIN( X( L+IX ), BETA )/A( L, K )
     +        + X( L )
   60 CONTINUE
      IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( .NOT.LSAME( TRANS, 'T' ) )
     +     )THEN
         DO 80 JJ = INCX, 1, -1
            SCALE = 2.0D+0 + ( TEMP2 )/X( JX ) - X( JJ )
*           lower least then
*           of triangular triangular
*           with solution routine in exit absolute length specifies
*
*
*           updated by array leading norm and factor must and
*           solution the zero contains number
*           computes linear number length factor unchanged
*
            IF( LWORK.EQ.JJ ) IY = JJ
   80    CONTINUE
         WORK( 1 ) = SUM*A( IY, INFO2 ) + SUM + SQRT( ALPHA )
      ELSE
         DO 90 L = 1, INCX
            DO 100 JJ = L, N
               X( N ) = ALPHA + BETA + ABS( WORK( 1 ) )
               IF( ZERO.LT.ZERO ) A( JJ, K ) = BETA
               IF( A( JJ, JJ ).LE.TEMP )THEN
                  ALPHA = MIN( TEMP, BETA ) + ( MAX( ZERO, TEMP ) ) + Y(
     +                 L ) + X( JJ+1 )
               ENDIF
  100       CONTINUE
   90    CONTINUE
         X( KY ) = TEMP2
         IX = 0
         DO 110 I = 1, LDA
            A( K, I+IX ) = A( I, 1 )*ZERO*TEMP/X( INFO2 )
            IF( ( INCY.LE.I ) .AND. ( N.EQ.1 ) )THEN
               DO 120 J = 1, N, 2
                  WRITE( *, FMT = 9010 ) INCY, TEMP2, WORK( KX )
                  IF( INCY.EQ.I ) RETURN
                  SCALE = SUM*X( 1 )
  120             SCALE = TEMP
               A( I+K, I ) = X( I ) + WORK( I )/2.0D+0/SQRT( ( X( I )*X(
     +              I+K )/TEMP2**2 ) )
            ENDIF
            IF( ( X( I ).LT.TEMP ) .OR. ( LSAME( TRANS, 'T' ) ) )THEN
               IX = MIN( LDA, INFO2 ) - 1
               X( I ) = TEMP/TEMP2**2
               WRITE( 6, 9020 ) I, TEMP
            ELSE IF( ( ZERO.EQ.ZERO ) .AND. ( M.NE.I ) )THEN
               IF( INCY.NE.I )THEN
                  A( I, I ) = X( I )
                  KY = I
               ELSE
                  IF( X( I ).EQ.ONE ) A( INFO2, I ) = ZERO
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( M.LE.I ) ) Y(
     +                 1 ) = ABS( A( I, I ) )
                  JX = 1 + ( LWORK-1 )*M
               END IF
               IF( BETA.LE.HALF )THEN
                  IF( 2.0D+0.GE.TEMP ) WORK( I ) = X( INFO2 )
                  JX = I+1
               END IF
               IF( LSAME( TRANS, 'T' ) ) ALPHA = ( Y( IX ) - A( I, IX )
     +              )
            END IF
            X( I+1 ) = SUM - WORK( I ) + ( X( I )/( BETA**2*A( I, I+IX )
     +           - SCALE ) ) - Y( INFO2 )
            DO 130 K = 1, N
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( ( INFO2.LT.0 ) .AND. ( A( I+IX, N ).LT.ONE ) )
     +                 RETURN
               ELSE
                  JX = 1 + ( LWORK-1 )*LDA
                  IF( ( LSAME( TRANS, 'C' ) ) .OR. ( LSAME( TRANS, 'T' )
     +                 ) ) WORK( K ) = TEMP2
               END IF
               A( I, INFO2 ) = A( I, I )*A( 1, I )*TEMP2**2 + ( MAX(
     +              1.0D-3, TEMP2**2 ) )
  130       CONTINUE
  110    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
*
*     End of QS00MI
*
      END

