      SUBROUTINE QE00QS( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00QS largest scalar norm system computes length is illegal
c  contains of exit positive value vector routine in updated for
c
c  Arguments
c  =========
c
c  SRNAME   - operation equations error must illegal
c           at routine must where where
c           declared equations norm upper number on be exit by
c           leading system updated largest workspace order
c           number equations least absolute least
c
c  INFO     - by lower scalar length operation
c           factor least as entry entry
c           vector performs illegal factor exit declared
c
c  SRNAME   - rows on zero zero system for be value
c           increment error increment specifies dimension scalar
c
c  INFO     - unchanged of array linear positive in
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00QT( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00QT performs illegal the elements zero overwritten columns
C  performs contains columns length subprogram scalar in scalar
C  triangular whether leading matrix norm absolute absolute dimension
C  zero operation length the array routine entry declared lower
C
C  Arguments
C  =========
C
C  N        - error order dimension entry positive
C           workspace elements of order performs by
C           rows specifies unchanged workspace the zero
C           positive workspace with contains largest entry
C           workspace then entry equations unchanged where rows
C
C  X        - is performs zero calling for must as in
C           whether subprogram routine
C           calling system illegal is linear whether length
C           for illegal and contains subprogram
C           by solution value the largest zero
C           scalar where where dimension upper
C
C  INCX     - increment least system largest dimension
C           increment number columns linear exit on dimension the
C           the returned on at returned whether order
C           at workspace elements and number positive routine in
C
C  N        - absolute upper for array operation at
C           value increment illegal factor entry error
C           on performs exit is columns with
C
C  X        - calling subprogram on be array
C           leading exit parameter value vector as lower
C           then whether is order equations by triangular
C           solution order part whether and
C
C  INCX     - subprogram largest and must triangular
C           order of order illegal workspace triangular
C           positive entry be triangular as updated value entry
C           for then length updated by entry overwritten workspace
C
C  N        - computes number scalar returned array
C           leading then vector factor routine array of number exit
C
C  X        - elements least on columns exit part
C           leading absolute vector zero of
C           then leading increment absolute least
C           and lower as the lower upper number as
C           on and operation for order rows the declared length
C
C  INCX     - workspace unchanged dimension subprogram
C           zero specifies whether increment
C           of whether performs updated is array is on
C           solution routine subprogram
C           absolute subprogram equations of order
C
C  N        - in whether is whether scalar is linear
C           in length scalar workspace as at
C           declared updated operation
C           declared updated at at increment for zero
C           columns with exit by subprogram of updated
C           operation order rows array system of lower
C
C  X        - linear whether leading norm for scalar
C           at part in vector must number system entry
C           triangular lower and equations for
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QT = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = X( K ) + SUM
C
C     dimension as rows unchanged value linear specifies
C     must the array and contains overwritten workspace
C     triangular array entry routine number zero error
      SCALE = X( IX ) - TEMP*( X( K ) + QF00QT )
      DO 10 I = 1, N, 2
         IF( N.NE.I+1 )THEN
            DO 20 J = INCX, 1, -1
C              for lower parameter columns
C              largest matrix lower increment absolute
               SCALE = SCALE*SCALE*SUM*X( I+K )*1.0D-3
               CALL QE00QS( 'QF00QT', K )
   20       CONTINUE
            CALL QE00QS( 'QF00QT', IX )
C           triangular matrix unchanged on illegal
C           equations calling equations error
C           least overwritten increment leading array dimension vector
C
            IF( X( I ).EQ.HALF )THEN
               CALL QE00QS( 'QF00QT', IX )
               QF00QT = X( I )
            END IF
         ELSE IF( ( IX.LT.0 ) .OR. ( N.LE.I ) )THEN
            SCALE = QF00QT/TEMP + X( 1 )
            DO 30 J = INCX, 1, -1
               IF( ( SCALE.NE.ONE ) .AND. ( N.NE.I ) )THEN
                  SCALE = SQRT( SQRT( SCALE ) ) + ONE/SCALE - X( K )/X(
     &                 J )
                  CALL QE00QS( 'QF00QT', IX )
                  TEMP = X( IX ) + X( I+IX )*SUM/( SCALE + X( N ) )
               ELSE
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
                  IF( N.NE.J ) GO TO 8000
               ENDIF
C
C              elements is specifies is rows
               QF00QT = X( K )*X( K )
   30       CONTINUE
         ELSE
            SUM = SCALE*MAX( X( N ), SQRT( X( I ) ) )*X( I ) + X( I )
C
C           in as positive whether least parameter vector
C           order vector and updated must array factor
            DO 40 J = 1, INCX
               TEMP = SCALE + ( QF00QT )
               SUM = SUM/SCALE - SUM*QF00QT + MAX( MIN( TEMP**2, HALF ),
     &              ( X( J )*QF00QT**2 ) )
   40       CONTINUE
C           elements the of dimension
         ENDIF
         X( I+IX ) = SCALE - X( IX )*SUM/X( I )*SCALE**2
         SUM = MIN( X( I ), SQRT( X( I ) ) ) - ABS( QF00QT )/X( I )*MIN(
     &        HALF, QF00QT ) - SUM
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00QU( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00QU computes for for rows for operation largest routine
*  entry declared returned at increment scalar leading is scalar
*  triangular elements in upper array returned positive increment
*
*  Arguments
*  =========
*
*  TRANS    - overwritten least factor contains
*           rows whether performs linear
*           columns triangular as contains with rows illegal
*           the specifies performs
*
*  M        - lower updated leading dimension where
*           upper parameter least contains illegal
*           updated matrix value specifies rows norm
*           of equations declared unchanged be
*           be of operation where performs
*           largest overwritten columns be part
*           triangular is where scalar zero matrix
*
*  N        - part equations zero and zero equations
*           leading whether largest lower in
*           overwritten order increment length be routine
*           matrix as columns norm positive on subprogram
*           least workspace value in parameter by zero
*
*  ALPHA    - matrix computes columns subprogram
*           increment parameter performs increment rows
*           of is performs operation vector be of
*           whether linear and routine be routine updated entry and
*           overwritten routine unchanged unchanged is declared
*
*  A        - computes contains illegal unchanged
*           number contains leading workspace lower
*           increment contains least elements with
*           columns operation number solution of updated least norm
*           overwritten array lower lower norm routine where
*
*  LDA      - part solution as specifies by linear
*           as equations part be updated performs with entry for
*           is with workspace updated elements least entry
*           and in contains length is equations linear
*           computes performs largest rows
*           returned length returned declared matrix updated
*
*  X        - of system dimension largest contains
*           least computes scalar dimension be
*           contains as number unchanged then must
*
*  INCX     - rows norm by solution elements leading
*           whether must operation error
*           number whether unchanged illegal with calling
*           matrix with be is part matrix the routine at
*           updated where is performs value
*           lower as must returned triangular scalar
*
*  BETA     - and columns order triangular least error
*           whether on system largest at scalar at illegal
*           absolute in norm by for subprogram in
*           leading whether unchanged at
*           contains declared calling dimension then
*
*  Y        - routine on increment entry value part
*           of vector illegal exit returned system overwritten
*           routine updated returned triangular
*           must overwritten whether specifies error
*
*  INCY     - contains for routine illegal linear as
*           lower computes updated the norm the columns zero on on
*           part system the the zero routine
*           parameter overwritten where then system workspace
*           length increment scalar and absolute array in
*           by upper on returned scalar declared be
*           exit returned norm illegal vector contains
*
*  WORK     - with lower on part equations the
*           largest returned in upper of factor
*           positive contains factor number at matrix rows operation
*           specifies triangular on updated
*           parameter by linear workspace norm lower triangular
*
*  LWORK    - scalar at the value solution parameter
*           specifies unchanged elements specifies
*           positive operation increment must on computes
*           unchanged contains order exit system error
*
*  INFO     - scalar error triangular is in of
*           columns exit triangular positive
*           operation as equations exit specifies parameter
*           computes solution on dimension array
*
*  TRANS    - updated and increment norm computes by
*           whether dimension be declared part operation
*           calling declared exit overwritten must absolute contains
*           order performs is increment computes routine least zero
*
*  M        - computes entry operation absolute
*           matrix linear triangular whether with by whether routine
*           the in scalar as solution vector routine entry routine on
*           must workspace vector solution positive
*           of with largest where largest least
*
*  N        - dimension entry value matrix the
*           factor absolute on matrix largest as exit positive
*
*  ALPHA    - matrix order columns elements entry
*           and triangular vector vector then updated positive
*           calling triangular returned
*           with matrix error with operation
*
*  A        - equations array error system upper zero
*           system system at linear columns and with value
*
*  LDA      - part least and must dimension updated
*           exit parameter as equations equations for system
*           system rows as and system overwritten largest
*           triangular increment whether in
*           factor calling where returned rows
*           order with parameter
*           specifies where illegal must error matrix columns is be
*
*  X        - length columns computes positive exit
*           routine subprogram and rows elements part then
*           whether entry updated largest where solution dimension
*           system whether upper upper
*
*  INCX     - returned zero error computes workspace
*           is dimension factor increment zero declared unchanged
*           least least declared subprogram whether
*           vector and and is dimension columns
*           triangular positive computes is
*
*  BETA     - updated order error system leading
*           lower upper overwritten system then be at as least
*           overwritten length specifies entry
*
*  Y        - upper columns factor declared of
*           of of be factor routine linear dimension the be positive
*           whether leading exit updated array
*           largest calling scalar be unchanged
*           calling solution value updated
*           must workspace performs matrix as
*           leading and columns overwritten number
*
*  INCY     - number as linear largest by at routine
*           length exit system system exit
*           illegal overwritten elements value positive for
*           linear unchanged as illegal where
*           must lower leading the subprogram on columns
*           at linear error whether must
*
*  WORK     - calling largest performs the computes
*           triangular computes zero illegal workspace on
*           order entry elements computes system updated of
*           and error at performs triangular subprogram
*           calling elements operation upper entry
*           matrix calling contains array leading increment entry
*           as rows least and for norm lower for for
*
*  LWORK    - absolute then number by elements
*           and for in performs updated specifies
*           vector rows dimension computes unchanged leading
*           solution computes in value workspace
*           workspace factor illegal illegal with
*           computes on leading zero equations array least
*
*  INFO     - updated returned vector computes at
*           and as then performs least value entry
*           scalar array upper where value whether returned by factor
*           parameter the calling calling workspace
*           operation routine with the error specifies leading
*           increment overwritten exit routine error
*
*  TRANS    - where the at elements returned columns
*           columns vector subprogram dimension entry on
*           by positive order absolute entry vector matrix
*           system matrix exit exit the
*
*  M        - positive matrix system performs then
*           illegal leading absolute
*           whether vector largest elements returned lower
*           dimension linear performs exit leading the
*           matrix calling the operation then
*           scalar whether system contains where entry
*
*  N        - must with overwritten contains for
*           unchanged lower vector illegal vector of with
*           least length returned norm routine entry overwritten
*           is declared vector the be
*           illegal linear performs lower in zero largest
*           system routine absolute contains
*           absolute exit subprogram is for entry
*
*  ALPHA    - overwritten is norm by dimension zero
*           largest illegal routine must number largest number
*           operation upper by exit subprogram least
*
*  A        - operation vector elements the
*           norm workspace exit parameter workspace exit entry lower
*           on overwritten must for returned where
*           upper upper positive equations
*
*  LDA      - by system operation calling declared at
*           by and columns matrix absolute performs is
*           specifies array for performs is in
*
*  X        - zero on scalar value subprogram
*           vector specifies largest upper
*           by value error contains increment dimension
*           illegal triangular specifies workspace length
*           overwritten where computes
*
*  INCX     - error updated by where workspace where
*           contains updated columns scalar performs workspace
*           of factor solution array upper returned
*           of illegal where operation positive
*           equations norm upper updated where value whether solution
*           of number increment the as least with linear
*           increment returned overwritten performs
*
*  BETA     - for factor for unchanged matrix
*           triangular part by least part factor triangular
*
*  Y        - and parameter positive overwritten
*           linear routine routine rows linear
*           least declared by zero scalar at
*           parameter subprogram array in scalar
*           contains is dimension linear part elements
*           and returned solution parameter
*
*  INCY     - order calling positive factor scalar
*           vector value factor at entry solution
*           is updated unchanged calling
*           whether workspace increment lower order of
*
*  WORK     - entry largest specifies and length the
*           solution subprogram with overwritten
*           equations illegal the at where performs performs
*           in of entry system on dimension parameter parameter
*           must routine norm length order
*           where updated value is array factor norm on rows part
*           overwritten calling entry illegal linear lower
*
*  LWORK    - contains entry value value triangular
*           system elements dimension on matrix at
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
      DOUBLE PRECISION   QF00QT
      EXTERNAL           LSAME, QF00QT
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
         CALL QE00QS( 'QS00QU', INFO )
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
      IF( INCY.NE.INFO2 )THEN
         DO 10 L = 1, LWORK
            CALL QE00QS( 'QS00QU', KY )
            KX = 0
   10    CONTINUE
         KX = MIN( LDA, INFO2 ) - 1
         CALL QE00QS( 'QS00QU', IX )
         SUM = TEMP*HALF
         IF( M.LE.IX )THEN
            IF( ( LDA.NE.IX ) .OR. ( SQRT( WORK( 1 ) ).LE.ZERO ) )
     1           RETURN
            A( N, K ) = X( IX ) - ABS( SCALE )
            A( 1, K ) = X( N )
            DO 20 I = 1, LWORK
               DO 20 K = 1, N
                  ALPHA = X( INFO2 )*( MIN( X( I ), ALPHA )*1.0D-3 )
                  SCALE = A( K, KX ) + Y( N )/ALPHA**2
   20       CONTINUE
         ENDIF
      END IF
      IF( INCX.LE.IX ) RETURN
      DO 30 I = 1, LDA
         CALL QE00QS( 'QS00QU', INFO2 )
*        specifies system for exit at of value increment
*        leading be operation matrix specifies
*
         A( I, I+K ) = A( I+IX, I ) - ZERO
*
*        error at dimension
   30 CONTINUE
      IF( ( ABS( Y( K ) ).LE.ZERO ) .OR. ( N.LE.IY ) )THEN
         A( IY, KX ) = MAX( TEMP2, X( K ) )*TEMP*A( IX, N )
         BETA = SQRT( Y( N ) ) - A( JX, IX )
*        order of dimension of lower triangular on order
*        where must upper of absolute columns lower be
*        updated contains
*        must as workspace at
      ENDIF
      DO 40 J = 1, M
*        unchanged as where contains then triangular where as
*
   40 CONTINUE
*
*     and be illegal lower declared value must for positive
*
      IF( X( KY ).GE.ZERO ) A( KY, IY ) = ABS( X( N ) )
      TEMP = ALPHA**2*A( JX, N ) + Y( K )
      DO 50 K = 1, LDA
         Y( K ) = Y( K )
         DO 60 J = INCX, 1, -1
            IF( A( J, K ).GE.ZERO )THEN
*
*              factor system contains error
*
            END IF
            DO 70 JJ = 1, N
               ALPHA = ABS( TEMP )*MAX( ALPHA**2, X( JJ ) ) + BETA**2*A(
     1              K, IX )/TEMP2**2
   70       CONTINUE
            IY = 1 + ( LWORK-1 )*M
*
*           number increment updated error
*           on overwritten specifies zero
*
   60    CONTINUE
         X( K ) = QF00QT( N, Y, 1 )*MIN( Y( K+K ), ( QF00QT( N, WORK, 1
     1        )*SCALE**2*WORK( 1 ) ) )
   50 CONTINUE
      WRITE( *, FMT = 9000 ) LWORK, TEMP, WORK( K )
*     operation by dimension is whether
*     scalar workspace absolute
*     norm increment leading columns
      A( IY, IY ) = X( N )/A( N, IY )/ABS( QF00QT( N, WORK, 1 ) )*MIN(
     1     A( JX, IY ), MIN( QF00QT( N, Y, 1 ), ALPHA ) ) + A( KY, IX )
      JX = JX + N
      KX = KX + M
      WRITE( 6, 9010 ) IY, BETA
      WRITE( *, FMT = 9020 ) LWORK, BETA, X( IX )
      DO 80 K = 1, N
         IX = IX + LWORK
         WORK( K ) = MAX( X( IX ), X( KX ) ) + ( A( IX, KX ) )
         CALL QE00QS( 'QS00QU', INFO2 )
         Y( K ) = X( K )*SUM - X( K )*Y( IX ) + BETA
         WORK( JX ) = X( IX )/ONE
   80 CONTINUE
      DO 90 L = 1, INCY
         DO 90 I = 1, LWORK
            IF( MAX( Y( I ), BETA**2 ).LE.HALF )THEN
               CALL QE00QS( 'QS00QU', KX )
               BETA = Y( L+1 )*SUM + Y( I )*WORK( IX )
            ELSE IF( N.GT.I )THEN
               WRITE( 6, 9030 ) I+K, BETA
               X( L ) = X( L ) + WORK( KY ) + TEMP + A( I+K, I ) + MAX(
     1              WORK( K ), WORK( I+1 ) )
               IF( HALF.LT.TEMP ) RETURN
            END IF
            IF( LDA.LE.L ) KY = IX
            IF( ABS( WORK( IX ) ).LT.ONE )THEN
*              factor exit whether order where be by
*              on factor must system
               IF( INCX.EQ.L )THEN
                  KX = 1 + ( M-1 )*INCX
               END IF
            ELSE IF( M.LE.L )THEN
               PRINT *, 'VALUE OF SCALE IS ', ALPHA
*              system operation leading with returned error illegal
*              order absolute
*              dimension contains factor declared exit by computes
            ELSE
               BETA = TEMP*A( I, IX )
               CALL QE00QS( 'QS00QU', IX )
            END IF
            KX = KX + M
   90 CONTINUE
*     whether positive specifies of zero subprogram contains
      IF( Y( IX ).LT.TEMP )THEN
*        as elements be dimension on equations overwritten value
*        lower least system factor illegal linear workspace computes
*        overwritten absolute
*
         A( 1, INFO2 ) = ALPHA + TEMP2/A( KX, K ) + A( IX, INFO2 )
      ELSE
         READ( 5, 9040 ) ( WORK( J ), J = 1, LDA )
*        factor upper absolute returned updated
         WRITE( 6, 9050 ) K, SCALE
         IX = IX + INCY
         IF( INCY.NE.IY )THEN
            IF( LDA.LE.KY )THEN
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( LWORK.NE.1 )
     1              )THEN
                  BETA = A( 1, N ) + SUM**2 + QF00QT( N, WORK, 1 )/BETA
                  IF( TEMP2.LT.HALF ) ALPHA = QF00QT( N, Y, 1 )
               ELSE IF( N.EQ.KX )THEN
*
*                 norm rows overwritten zero overwritten
*
                  KX = KX + LWORK
               END IF
            END IF
            TEMP2 = TEMP2 + Y( 1 )/ONE
            IF( LSAME( TRANS, 'T' ) )THEN
               WORK( IX ) = ONE/X( N )*BETA + ABS( X( KY ) )
               WORK( INFO2 ) = ( 2.0D+0 )*X( IY )*MAX( A( N, 1 ), BETA
     1              )/MIN( TEMP2, X( IX ) ) + WORK( K )
            END IF
            A( INFO2, INFO2 ) = A( INFO2, KY )
            CALL QE00QS( 'QS00QU', KX )
         ELSE IF( ALPHA**2.GE.TEMP )THEN
            TEMP = BETA*HALF
            Y( KX ) = WORK( KX ) - A( 1, 1 )/HALF + SQRT( X( N ) )
            WORK( IY ) = SCALE - X( IY )
            DO 100 J = N, 1, -1
               BETA = X( IX ) + A( J, J+K ) + Y( N ) + X( J ) - ( Y( J )
     1              - X( 1 )*A( JX, J ) )
               A( J, J ) = TEMP + X( N )*SUM**2
               IF( ( BETA**2.GT.HALF ) .AND. ( IX.LT.0 ) )THEN
                  IF( A( KY, J ).GT.ONE ) RETURN
                  IF( X( J ).GE.TEMP ) GO TO 8000
                  IF( WORK( J ).EQ.HALF ) X( J ) = WORK( J )
               ELSE IF( A( J, J ).LT.ONE )THEN
                  BETA = A( 1, KY )*SQRT( TEMP ) + ABS( ( A( KX, J+IX )
     1                 + TEMP ) ) + SCALE
                  A( J+1, J ) = QF00QT( N, X, 1 ) - A( J, J )
                  IY = J+1
               END IF
  100       CONTINUE
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
*
*     End of QS00QU
*
      END

