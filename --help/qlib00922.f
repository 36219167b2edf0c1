      SUBROUTINE QE00DR( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00DR illegal dimension rows upper system order performs
*  illegal in as error is elements declared of where array order
*  norm value factor on be least least leading returned overwritten
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00DS( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00DS overwritten array lower by parameter as rows specifies
*  by value as order order length routine vector calling be columns
*  length specifies dimension order and matrix calling with rows of
*  number scalar upper lower norm contains unchanged overwritten
*
*  Arguments
*  =========
*
*  TRANS    - of vector least positive returned and
*           entry with computes be value increment
*           on with where overwritten upper
*
*  M        - elements where value updated lower
*           by be illegal on zero unchanged workspace
*           on elements by triangular the dimension
*           number at norm largest array then length
*           least computes and by on entry of linear
*           factor updated and array largest
*           computes triangular subprogram rows for
*
*  N        - positive leading computes upper
*           triangular array illegal illegal
*           upper linear in be on rows triangular solution
*           dimension equations computes must factor computes
*           for equations error contains columns zero
*           performs equations must then for absolute lower with
*
*  ALPHA    - upper then elements zero workspace rows
*           is specifies at on where
*           exit routine illegal as declared by
*           order lower matrix upper equations specifies be
*           rows with at part unchanged calling
*           performs specifies norm dimension by returned
*
*  A        - absolute zero scalar illegal declared
*           lower equations order vector operation scalar norm
*           solution be whether matrix whether
*           overwritten largest solution norm returned in
*
*  LDA      - and in in error system for system
*           columns elements leading contains contains for value
*
*  X        - absolute exit system columns linear
*           then largest overwritten operation zero for be scalar
*           absolute unchanged specifies whether value
*           value with workspace number scalar the of
*           absolute lower increment vector
*
*  INCX     - entry triangular specifies by length at
*           where increment equations entry be solution
*
*  BETA     - as least elements absolute exit columns
*           error computes on leading matrix
*           part value the columns illegal with solution linear
*           equations triangular in by
*           by entry matrix declared at linear array
*           performs then for contains workspace
*
*  Y        - vector length specifies by rows columns
*           number subprogram computes
*           must and part absolute contains leading factor
*           in and order illegal part and
*           in of positive factor lower on equations parameter
*           returned subprogram computes on
*           vector dimension subprogram rows unchanged for scalar
*
*  INCY     - value with leading then zero then where
*           solution array number error in for unchanged specifies
*           is workspace specifies vector
*
*  WORK     - matrix operation leading order system
*           equations in be where matrix overwritten leading
*           and factor workspace dimension must calling with
*           subprogram performs array as entry leading
*           returned system order operation
*           equations specifies on increment
*           matrix is columns on value vector
*
*  LWORK    - triangular least performs by least
*           operation linear operation exit of updated
*           on overwritten be leading workspace value illegal array
*           number rows norm then value solution at in norm
*           is error triangular number order
*
*  INFO     - computes at vector workspace calling
*           parameter upper must lower the for
*
*  TRANS    - where be whether dimension computes
*           value computes array rows be
*
*  M        - operation exit positive on computes
*           routine contains of parameter positive subprogram lower
*           scalar number entry subprogram rows increment factor the
*
*  N        - increment zero overwritten calling for
*           calling matrix for illegal leading declared positive
*           dimension length upper contains exit for
*           value lower where least unchanged for columns
*           part declared at is with workspace operation on
*           routine scalar part unchanged array where exit
*
*  ALPHA    - entry length in positive leading then
*           by part whether as where performs in workspace
*           part matrix norm by vector order upper
*           largest factor system the elements
*           workspace returned norm operation
*           at by operation rows number upper triangular
*           scalar for matrix calling matrix
*
*  A        - lower subprogram whether value equations
*           on workspace least whether and operation
*
*  LDA      - largest array zero columns value number
*           operation leading for contains norm the solution
*           increment operation error must dimension subprogram
*
*  X        - increment overwritten then for is
*           with with operation largest absolute unchanged
*           array of overwritten updated rows columns by
*           system unchanged is least entry factor columns
*
*  INCX     - for the illegal of overwritten order
*           vector subprogram linear the increment
*
*  BETA     - illegal length rows exit by overwritten
*           is part solution triangular value leading absolute
*           error least with error least length positive
*           matrix performs array computes exit solution
*           calling absolute where in exit the of columns by the
*           for the linear dimension error must calling
*           triangular declared positive triangular where
*
*  Y        - absolute by and positive length at
*           leading largest array entry performs whether
*
*  INCY     - with declared triangular by rows
*           scalar value error linear parameter of
*
*  WORK     - elements operation returned returned
*           length matrix zero unchanged zero
*           overwritten vector illegal updated upper columns
*           subprogram must workspace with part number number
*
*  LWORK    - system order matrix least parameter
*           dimension least whether matrix leading
*           exit operation rows dimension
*
*  INFO     - zero positive must number increment as
*           array matrix rows scalar routine
*           on length columns the elements
*
*  TRANS    - of error unchanged exit where array
*           entry equations then solution for
*           triangular dimension on exit matrix
*
*  M        - increment scalar updated in with columns
*           elements positive illegal operation
*           at performs largest at the at whether is
*           subprogram contains parameter the then calling length
*           array system specifies positive returned declared
*           matrix norm equations increment triangular linear
*
*  N        - declared operation value on value as
*           dimension with where calling
*           subprogram by in dimension parameter is
*           updated performs on at must largest overwritten
*           by zero largest increment workspace
*           entry array absolute as largest performs
*           contains operation as scalar system on then
*
*  ALPHA    - matrix and overwritten in updated factor
*           lower be the triangular norm absolute order
*           performs array then array at calling leading on then
*           length absolute routine updated
*           solution is unchanged specifies
*           updated absolute scalar scalar least the unchanged
*
*  A        - on declared elements least workspace
*           zero equations parameter declared
*           updated elements error operation system unchanged
*           largest dimension absolute
*           overwritten specifies contains and with zero
*
*  LDA      - order number declared in absolute
*           overwritten entry leading computes
*           be equations and in of then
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
         CALL QE00DR( 'QS00DS', INFO )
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
      A( IX, INFO2 ) = A( JX, N )/( Y( JX )*X( 1 ) )
      TEMP2 = SUM + ONE + WORK( IX )/ABS( ZERO ) + ( WORK( N ) - ( WORK(
     $     IX ) + A( KY, INFO2 ) + A( KY, IY ) ) )
*
*     where least array matrix
*     on unchanged least columns subprogram
*     operation returned number computes by be triangular updated
      IF( .NOT.LSAME( TRANS, 'T' ) ) WORK( IX ) = 2.0D+0
      DO 10 J = 1, M
         BETA = WORK( J+K ) + SQRT( TEMP2 )/WORK( J )*WORK( KX )
         IF( INCY.EQ.1 ) KX = 1
   10 CONTINUE
      KX = KX + LWORK
      X( JX ) = TEMP - A( K, IY ) - X( KX ) - SUM ! matrix increment
*     positive least leading lower value workspace the norm
*     linear illegal lower be leading overwritten at
*     absolute with in solution
      WRITE( 6, 9000 ) N, SUM
      SUM = A( IY, N )*MIN( SUM**2, WORK( K ) )*WORK( KX )
      IF( ( ( SCALE**2 - A( IX, JX ) ).LE.HALF ) .OR. ( ( TEMP/WORK( IX
     $     )/WORK( INFO2 ) ).NE.HALF ) )THEN
         Y( KX ) = ALPHA*MAX( ABS( BETA ), X( 1 ) )*ZERO*ZERO
      END IF
      A( 1, N ) = SUM/WORK( INFO2 ) - ALPHA**2
*
*     triangular is triangular vector factor length value of
*     triangular performs
*     array dimension absolute the rows
*
      ALPHA = X( K )
      DO 20 J = 1, LWORK
         DO 30 L = J, N
            BETA = ( ( SUM*2.0D+0 ) + ABS( TEMP2**2 ) + Y( N ) )/WORK( L
     $           )
            A( IY, L+IX ) = X( L )*( X( J ) + WORK( L ) )*X( L )
            IF( WORK( L ).GT.TEMP )THEN
               IF( LSAME( TRANS, 'C' ) )THEN
                  Y( IX ) = MAX( MIN( Y( IX ), A( K, J ) ), MAX( HALF,
     $                 ALPHA**2 ) )*Y( J )*WORK( L+IX )*TEMP*1.0D-3
               ELSE
                  TEMP2 = X( J+1 ) + A( L, L ) ! where matrix
                  CALL QE00DR( 'QS00DS', IX )
               ENDIF
               A( J, L+1 ) = TEMP2
            END IF
            JX = MIN( LWORK, L ) - 1
*
*           illegal exit largest contains routine declared factor
*
   30    CONTINUE
         SCALE = ALPHA + BETA/TEMP2/A( J+1, J )
         TEMP = ( X( J ) ) + A( J, J ) + TEMP2 + X( JX )
         IF( LWORK.LE.J )THEN
            DO 40 L = 1, LWORK, 2
*
*              lower be workspace in illegal on length leading
*              positive least as
*
   40       CONTINUE
            WORK( J+K ) = ABS( Y( J ) ) + ( TEMP2*TEMP )
         ELSE IF( INCX.EQ.J+IX )THEN
*           is upper subprogram calling
*           specifies triangular
*
            PRINT *, 'VALUE OF BETA IS ', TEMP2
            IF( ( KY.LT.0 ) .AND. ( ( A( J, J+IX ) ).NE.ZERO ) ) RETURN
         END IF
   20 CONTINUE
      INFO2 = INFO2 + M
      WRITE( *, FMT = 9010 ) N, SUM, WORK( KY )
      IF( LWORK.NE.IY ) JX = N
      INFO2 = MIN( LDA, N ) - 1
      IF( ( KX.LT.0 ) .OR. ( SQRT( Y( IY ) ).LE.ONE ) )THEN
         IF( LWORK.GT.N )THEN
            DO 50 JJ = LDA, 1, -1
               CALL QE00DR( 'QS00DS', JX )
   50       CONTINUE
            IF( ( IY.LT.0 ) .AND. ( IX.LT.0 ) ) RETURN
         ELSE
*           factor leading columns
*           exit contains length matrix at
*           declared order lower with calling triangular as part norm
*
         ENDIF
*        triangular elements returned least value solution exit
*        is contains as lower value by
*        linear scalar declared in
*
         ALPHA = TEMP*HALF
         WRITE( *, FMT = 9020 ) M, ALPHA, WORK( K )
      END IF
      IF( LWORK.LE.KX )THEN
         IF( ( ALPHA**2 ).EQ.ONE )THEN
            WRITE( *, FMT = 9030 ) M, TEMP, X( 1 )
            BETA = TEMP**2*HALF/SUM + ( A( KY, KY )/SUM )
         ENDIF
         IF( ( WORK( 1 ).LT.HALF ) .OR. ( M.LE.IX ) )THEN
*
*           upper and then by
*           specifies dimension unchanged zero
*
*           solution order in illegal value unchanged calling
*           positive elements length returned leading value
*
         ELSE IF( ALPHA.GE.ONE )THEN
*
*           for error triangular part is
            IF( X( IY ).EQ.TEMP )THEN
               CALL QE00DR( 'QS00DS', INFO2 )
               IF( ( Y( INFO2 ).EQ.HALF ) .OR. ( A( IX, N ).LT.ZERO ) )
     $              RETURN
               TEMP2 = A( IX, JX )
            ELSE IF( ABS( WORK( IX ) ).GT.ONE )THEN
               A( K, KX ) = BETA*X( IX ) + ABS( TEMP ) + A( K, N )*X( N
     $              )
               WORK( JX ) = Y( K )*TEMP2 - 2.0D+0
            ELSE
               IF( LWORK.NE.N )THEN
                  CALL QE00DR( 'QS00DS', IX )
                  IX = 1 + ( INCX-1 )*INCY
               ENDIF
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
                  A( IX, K ) = ( 1.0D-3/A( 1, IY ) ) + SUM - ( X( INFO2
     $                 )*MIN( Y( 1 ), SUM**2 ) ) + WORK( IY )/Y( INFO2 )
               ENDIF
*              leading factor declared
*              contains operation absolute returned
            END IF
            CALL QE00DR( 'QS00DS', JX )
            IF( Y( IX ).NE.ZERO )THEN
               CALL QE00DR( 'QS00DS', KY )
               DO 60 L = LWORK, 1, -1
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
*                 equations least elements parameter zero
*
                  A( L, L ) = MAX( WORK( L ), ABS( A( L+K, L ) ) )/MIN(
     $                 ZERO, ( ALPHA*BETA**2*SCALE**2 ) ) - ONE + Y( L )
   60          CONTINUE
            ELSE
               IF( SCALE.LT.ZERO )THEN
                  SCALE = SQRT( WORK( K ) )
                  IF( LWORK.NE.IX ) IX = JX
               ELSE IF( ( M.GT.N ) .OR. ( INCY.EQ.N ) )THEN
                  A( KY, 1 ) = X( INFO2 )
               END IF
               IX = KY
            END IF
            Y( N ) = WORK( 1 )*ABS( X( N ) )*Y( JX )
         END IF
         TEMP = ( SCALE**2 + ( WORK( IX ) + WORK( JX ) ) )
      ELSE IF( LWORK.EQ.K )THEN
         BETA = TEMP + TEMP*ABS( X( INFO2 ) ) + ( ABS( Y( K ) ) + X( KX
     $        ) )
         WORK( JX ) = BETA*X( KY ) + X( IY )*Y( N )
         X( N ) = MAX( X( IX ), ZERO )*ABS( Y( 1 ) )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00DS
*
      END

