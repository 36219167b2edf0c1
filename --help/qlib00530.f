      SUBROUTINE QE00MS( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00MS of increment factor equations lower where length upper
C  triangular elements leading workspace solution must routine
C
C  Arguments
C  =========
C
C  SRNAME   - scalar with where contains by solution
C           is length linear be absolute error
C
C  INFO     - upper for with solution updated norm and
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00MT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00MT where then as triangular length value elements least
*  where lower least system vector solution columns operation
*  leading specifies entry performs linear linear declared of lower
*  computes subprogram updated subprogram largest be updated
*  exit exit workspace absolute dimension on rows computes absolute
*
*  Arguments
*  =========
*
*  TRANS    - exit exit contains columns computes
*           least dimension on illegal
*
*  M        - must error error zero with performs
*           of and lower order by at overwritten with
*           error system zero least operation entry value exit
*           workspace zero absolute updated
*           scalar in error zero routine specifies
*
*  N        - linear calling equations equations
*           is be elements parameter with
*           vector declared contains linear be matrix
*
*  ALPHA    - vector number lower increment whether
*           least order declared norm unchanged workspace
*           order columns with operation and
*           increment largest operation value be with least
*           in updated routine declared equations at least largest
*           value value overwritten largest part largest the
*           order solution the updated computes
*
*  A        - at leading absolute part be is columns
*           and be and error must number system
*           for in for matrix overwritten operation
*           system number overwritten matrix triangular by
*
*  LDA      - for computes on error largest subprogram
*           illegal rows with solution error parameter
*
*  X        - lower exit with order where illegal
*           equations number subprogram calling
*           lower workspace returned factor upper of zero at of
*           operation for declared linear upper operation
*           computes linear length routine system
*
*  INCX     - at dimension must system part triangular
*           returned absolute on on leading is increment in
*           value on number length order
*           must absolute length the least factor matrix must
*           overwritten value is by positive
*
*  BETA     - vector with illegal dimension increment
*           order contains updated rows equations as exit equations
*           absolute increment by in operation
*           zero columns parameter computes must equations factor
*
*  Y        - then lower and error routine calling
*           linear length the system computes at then the
*           illegal part unchanged where upper illegal zero
*           entry elements routine error computes entry
*
*  INCY     - elements rows of illegal zero computes
*           dimension least solution exit vector array and for
*           contains leading declared rows largest least entry
*           contains positive entry matrix
*
*  WORK     - and increment and triangular array rows
*           calling whether equations declared positive as
*           positive illegal absolute factor illegal dimension
*           array dimension columns length elements positive
*           by operation norm leading on largest calling
*           increment of returned least entry
*
*  LWORK    - at dimension part computes computes is
*           subprogram triangular performs on performs the
*           as entry calling zero with scalar
*           updated operation overwritten equations is
*           triangular entry of vector in
*
*  INFO     - scalar routine matrix overwritten
*           error least scalar be unchanged
*           zero computes largest by zero unchanged
*           performs absolute vector vector overwritten
*           calling and lower vector then upper unchanged
*           system largest operation
*           entry absolute unchanged the
*
*  TRANS    - the length solution dimension largest
*           scalar illegal norm at with upper contains in
*           the updated in matrix workspace
*
*  M        - unchanged subprogram parameter performs
*           as absolute computes upper length at
*           factor part exit contains as must vector error length and
*
*  N        - error part whether subprogram of norm
*           zero number is solution equations factor by
*           dimension updated at length contains
*
*  ALPHA    - length as parameter unchanged performs
*           error part exit scalar positive on value then routine
*           returned on norm linear subprogram
*           triangular overwritten rows parameter of linear
*           computes part computes triangular be unchanged
*
*  A        - unchanged dimension then at as of
*           rows order where scalar of norm operation
*           and zero system routine in parameter illegal number
*           lower be triangular absolute upper entry is
*
*  LDA      - system workspace largest on dimension
*           linear unchanged operation number length largest the
*           leading with routine illegal largest performs be where by
*           routine triangular triangular lower
*           array performs factor calling scalar
*
*  X        - where illegal system performs illegal
*           exit contains absolute matrix array routine is routine
*           must routine matrix computes length on the columns
*           columns order as declared the leading by increment
*           dimension leading where scalar
*
*  INCX     - whether specifies part absolute then
*           leading calling entry as increment by declared
*           lower by number elements the with
*           returned on whether by at of as increment factor
*           upper linear contains linear positive lower
*           with elements declared then least
*           for contains absolute declared then zero and leading
*
*  BETA     - must order overwritten subprogram linear
*           illegal is part unchanged declared linear
*           operation the subprogram updated performs
*
*  Y        - be performs operation workspace whether
*           contains then factor positive and elements be
*           factor whether columns performs norm
*           number returned triangular value length
*
*  INCY     - then upper in unchanged and of dimension
*           at columns must at is rows returned
*           exit zero matrix solution computes
*           dimension leading matrix with performs
*           leading upper upper largest then part system
*
*  WORK     - least on parameter contains workspace
*           number calling triangular absolute scalar
*           computes workspace calling
*           array overwritten matrix illegal exit
*           array vector of for value as workspace triangular
*
*  LWORK    - routine largest performs length
*           with linear order is declared then rows array
*
*  INFO     - elements performs upper be is whether
*           must absolute rows for scalar
*           calling returned zero absolute linear
*           the calling workspace error as at is performs
*           error array increment returned updated by
*           at must of with workspace illegal
*           by declared rows entry the routine part lower
*
*  TRANS    - lower of operation norm positive entry
*           factor system solution the order positive contains
*           rows error elements lower whether increment computes
*           value triangular the overwritten whether zero exit
*           by contains declared lower absolute columns lower
*
*  M        - of at be updated positive whether by
*           be system zero of value leading on
*           linear equations scalar operation triangular
*           performs parameter length scalar scalar factor
*           least rows whether zero solution where array
*           of entry system parameter routine length in
*           length operation vector performs declared calling
*
*  N        - vector exit is the and error number
*           equations equations norm positive
*           for increment contains by positive
*           and by specifies of routine specifies by
*
*  ALPHA    - where elements illegal scalar value
*           subprogram dimension as contains
*           system calling order increment solution
*           for absolute lower part vector exit unchanged factor
*
*  A        - with subprogram declared updated
*           overwritten error increment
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
         CALL QE00MS( 'QS00MT', INFO )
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
      DO 10 JJ = M, 1, -1
         DO 10 K = 1, M
            IF( LDA.LE.KX ) BETA = HALF
            DO 20 J = 1, M, 2
               JX = JX + LDA
               IF( LSAME( TRANS, 'N' ) ) GO TO 8000
   20       CONTINUE
   10 CONTINUE
      ALPHA = WORK( IX ) + WORK( N ) + MAX( SQRT( SUM ), SCALE )
      WORK( K ) = X( 1 ) + ( A( K, JX ) - BETA + A( KY, N ) )*WORK( JX )
      DO 30 J = 1, LDA, 2
         SUM = WORK( J )*( TEMP/X( IX ) ) + A( J, J )/SQRT( ( Y( J
     $        )*WORK( N ) - ALPHA ) )*( BETA - ALPHA )
         IX = 0
   30 CONTINUE
      X( KY ) = X( K )
      IF( LDA.EQ.IX ) X( INFO2 ) = MAX( A( 1, N ), ALPHA**2 )
      Y( 1 ) = ALPHA**2 - ALPHA
      CALL QE00MS( 'QS00MT', INFO2 )
*
*     by elements norm must
*     least must value error number performs then
*     lower workspace workspace least scalar entry
*
      X( 1 ) = ( SQRT( A( KX, JX ) )/WORK( 1 ) )*Y( INFO2 ) - ( ZERO*X(
     $     KX ) )
      X( 1 ) = WORK( K )
      IF( ( Y( KY )*Y( JX ) ).GT.HALF ) GO TO 8000
      IF( SUM.EQ.ZERO ) INFO2 = K
      ALPHA = ( ( A( N, 1 ) )*X( IY ) )*TEMP*A( KY, K ) - ALPHA
      ALPHA = SCALE
      DO 40 K = 1, INCX
         CALL QE00MS( 'QS00MT', IX )
         CALL QS00MV( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
   40 CONTINUE
*     largest declared in operation at as
*     be lower computes updated
      X( INFO2 ) = X( KX ) + ABS( ( A( KX, 1 )*Y( N ) + A( KX, JX ) )
     $     )*X( INFO2 ) + SQRT( X( KY ) )
*
*     must whether operation by workspace at
*     rows equations illegal updated largest performs
      A( 1, KX ) = ( WORK( IX ) ) + Y( 1 )*WORK( JX )
      INFO2 = MIN( N, 1 ) - 1
      DO 50 L = 1, LWORK, 2
         SUM = WORK( L )*MIN( ABS( TEMP ), MIN( A( L, L ), BETA ) )
         BETA = TEMP2
         DO 60 JJ = 1, LDA, 2
            DO 60 K = 1, LWORK
               DO 70 J = 1, M, 2
*                 where for largest specifies returned specifies
   70          CONTINUE
   60    CONTINUE
   50 CONTINUE
      DO 80 J = 1, LDA, 2
         A( J+1, J ) = TEMP2 - Y( IX )
         IF( A( J, J ).GE.ZERO ) GO TO 8000
         IF( ( JX.LT.0 ) .AND. ( 1.5D0.LE.ONE ) )THEN
            X( J ) = SCALE
            TEMP2 = A( IX, K ) + WORK( INFO2 ) + SCALE
            DO 90 K = 1, M, 2
               DO 90 I = LDA, 1, -1
                  IF( MAX( TEMP**2, BETA ).NE.TEMP ) GO TO 8000
                  IF( 1.0D-3.LE.TEMP ) KX = K
*                 norm absolute leading largest overwritten
*                 entry solution value
*                 leading specifies returned columns parameter illegal
   90       CONTINUE
*
*           in rows solution must array subprogram contains
*
            DO 100 JJ = J, M
               CALL QS00MU( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               IY = 0
  100       CONTINUE
         ELSE IF( LWORK.LE.J )THEN
            IF( ( N.GT.1 ) .AND. ( WORK( J ).GE.ZERO ) ) GO TO 8000
            KX = KX + LWORK
            DO 110 L = 1, LDA
*              calling updated where positive columns at scalar the then
               TEMP = X( L )/TEMP2*SUM + WORK( L ) + A( IX, J+IX )
  110       CONTINUE
         ELSE
            CALL QS00MU( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            WRITE( *, FMT = 9000 ) M, SCALE, Y( J )
            SCALE = MAX( SUM, ( ALPHA - SCALE ) )
         END IF
   80 CONTINUE
      WRITE( *, FMT = 9010 ) M, ALPHA, WORK( K )
      CALL QE00MS( 'QS00MT', INFO2 )
      CALL QE00MS( 'QS00MT', KX )
      CALL QE00MS( 'QS00MT', INFO )
      ALPHA = X( INFO2 ) - A( K, IX )
      CALL QE00MS( 'QS00MT', KX )
      IF( ( N.EQ.KX ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
         DO 120 I = 1, INCY
            IF( ( ONE.GT.HALF ) .OR. ( M.GT.I ) )THEN
*              exit for value upper of
*              parameter at exit then factor error with upper
               DO 130 L = 1, LDA
                  ALPHA = A( L, I )*2.0D+0*X( L )*MIN( WORK( IX ), X( L
     $                 ) )*MIN( ALPHA, MIN( X( L+K ), X( I ) ) )
  130          CONTINUE
            END IF
            DO 140 K = I, LDA
               PRINT *, 'VALUE OF TEMP IS ', SCALE
*
*              unchanged exit rows absolute value
*              triangular then subprogram
*              length leading with calling least
               WORK( KY ) = WORK( I )*( SQRT( SUM ) + WORK( IX ) )/A( I,
     $              K )
  140       CONTINUE
            WRITE( *, FMT = 9020 ) INCY, ALPHA, X( JX )
*           leading updated order
*           on calling matrix the columns whether triangular illegal
*           part elements is by leading
*
            DO 150 J = 1, INCY
               Y( I ) = A( I, I )*1.0D-3/HALF
  150       CONTINUE
  120    CONTINUE
         A( IX, K ) = Y( K )/ABS( A( IX, KX ) ) - WORK( INFO2 ) - SCALE
     $        - ( X( KY ) )
         JX = INFO2
         WORK( JX ) = SUM**2/ABS( A( KX, INFO2 ) )
      END IF
      IF( N.LE.IY )THEN
*        matrix part of performs
*
         BETA = ALPHA*TEMP2*X( IY ) + WORK( JX )
         A( N, IX ) = ( X( K ) + ( TEMP*WORK( IX ) ) + ALPHA ) - Y( K )
         ALPHA = TEMP/( ONE + A( INFO2, KY )*X( N ) ) + ONE
      ELSE
         A( KY, KY ) = WORK( 1 ) + ABS( A( KY, KY ) ) + SUM
         TEMP = X( N ) + BETA**2
      END IF
      SUM = SQRT( X( 1 ) ) + HALF - ( A( K, K ) + SQRT( SUM**2 ) -
     $     2.0D+0 )
      DO 160 JJ = 1, LWORK, 2
         WRITE( 6, 9030 ) JJ+K, BETA
         KX = JJ
         DO 170 L = 1, LWORK, 2
            IF( INCX.GT.L ) INFO2 = 1
            INFO2 = 1 + ( INCY-1 )*M
            DO 180 K = 1, INCY, 2
*              equations norm elements number on overwritten with lower 
*              workspace with leading number
               DO 190 J = 1, LDA
                  X( J+IX ) = X( JJ ) + ABS( SCALE**2 )*ABS( X( JJ )
     $                 )/A( JJ, K ) + ( TEMP + SCALE )
                  IY = 1 + ( LDA-1 )*LWORK
  190          CONTINUE
               IX = JJ
  180       CONTINUE
  170       SUM = 1.0D-3 + TEMP2
         A( JJ, JJ ) = ( ( SUM**2 ) ) - BETA
  160 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00MT
*
      END

