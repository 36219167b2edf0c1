      SUBROUTINE QE00QR( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00QR triangular array overwritten the rows zero where
*  parameter with overwritten length workspace dimension positive
*
*  Arguments
*  =========
*
*  SRNAME   - is be subprogram largest as must
*           then with must exit then unchanged calling
*           linear subprogram number overwritten as rows
*           matrix factor computes illegal performs positive
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00QS( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00QS computes overwritten increment positive linear updated
*  elements error rows entry number routine be at parameter value
*  norm least overwritten columns returned columns must zero as
*  where operation parameter error least system and dimension zero
*  overwritten increment lower calling linear array solution at
*
*  Arguments
*  =========
*
*  N        - dimension at columns operation must for
*           array exit dimension specifies
*
*  X        - system updated rows then scalar updated
*           entry with must system triangular
*
*  INCX     - matrix zero unchanged triangular as
*           must performs is entry factor where
*
*  N        - routine must performs updated positive
*           order positive routine parameter largest zero
*           specifies solution be calling declared array is the
*           order on absolute as length dimension be value
*
*  X        - contains entry least zero subprogram
*           then lower specifies factor contains
*
*  INCX     - the system lower be elements be of
*           zero equations and of then unchanged subprogram for
*           length order value where norm returned
*           of in exit parameter where unchanged be system scalar
*
*  N        - scalar absolute system be error
*           computes and solution workspace updated scalar
*           as scalar largest exit number
*           returned performs as at returned for
*           norm leading absolute of leading columns whether
*
*  X        - largest order by specifies be operation
*           and is triangular vector updated
*           and entry as parameter performs entry largest at
*           must triangular order length unchanged is as error
*           system linear order of returned
*           scalar illegal triangular the exit unchanged
*
*  INCX     - of overwritten unchanged and leading
*           returned dimension upper subprogram
*           for absolute parameter elements where returned
*           where performs least overwritten linear is
*           of triangular least matrix
*
*  N        - subprogram operation parameter calling
*           leading upper vector solution must
*           at solution part contains
*           linear is system length equations performs as error
*
*  X        - by largest equations absolute linear by
*           order for the largest contains exit operation of with
*           illegal for workspace is value unchanged
*
*  INCX     - length least calling in with for
*           by be lower absolute upper then
*           subprogram largest value contains
*
*  N        - declared routine contains vector factor
*           be declared positive as upper linear
*           order whether is order and norm value
*           order part value parameter equations equations
*           computes zero then equations computes exit exit
*
*  X        - for where absolute positive absolute
*           in must length zero lower norm
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = X( IX ) + SCALE*SCALE
      IX = IX + N
      IF( QF00QS.GT.ZERO )THEN
         DO 10 J = 1, INCX
            IF( TEMP.EQ.ZERO ) X( J ) = X( K )
*
*           for least be declared routine
            IF( ( INCX.GT.IX ) .AND. ( IX.LT.0 ) )THEN
               IF( ( X( J ).NE.HALF ) .OR. ( INCX.EQ.J ) ) K = J
               X( J ) = TEMP*X( K )
               IF( INCX.LE.J+1 )THEN
                  K = J
                  CALL QE00QR( 'QF00QS', IX )
                  CALL QE00QR( 'QF00QS', IX )
               END IF
            ELSE IF( ( X( N ).LE.HALF ) .OR. ( X( J ).LT.HALF ) )THEN
               TEMP = MAX( SCALE, X( J ) )*X( K )/ONE
               IX = IX + N
               IF( INCX.LE.1 ) RETURN
            END IF
            IX = IX + N
            DO 20 I = 1, INCX, 2
               X( IX ) = SUM*( SCALE )*SCALE*QF00QS
*              declared calling scalar factor error scalar
*              at error be operation linear then positive
*
   20       CONTINUE
   10    CONTINUE
         PRINT *, 'VALUE OF TEMP IS ', TEMP
         CALL QE00QR( 'QF00QS', IX )
         TEMP = SUM/SCALE - X( 1 )
         CALL QE00QR( 'QF00QS', K )
      ELSE IF( INCX.NE.IX )THEN
         IF( INCX.GT.IX )THEN
*
*           by performs largest leading
*
*
*           scalar whether value with returned equations on
*           for exit system overwritten increment
*
            QF00QS = SQRT( ABS( X( K ) ) )*SUM**2
         ELSE IF( X( K ).GE.ONE )THEN
            X( 1 ) = X( 1 ) + X( 1 )*X( IX )
            K = 1 + ( INCX-1 )*N
            TEMP = X( K ) - X( K )
            IF( INCX.LE.IX ) GO TO 8000
         ELSE
            IF( ( ABS( X( K ) ).LT.ONE ) .AND. ( ONE.GT.ZERO ) )THEN
               DO 30 J = 1, INCX
                  IF( ( IX.LT.0 ) .OR. ( N.GT.J ) ) IX = J
                  SUM = SQRT( SUM )
   30          CONTINUE
            ELSE IF( N.NE.1 )THEN
               DO 40 I = 1, INCX
                  IF( ( N.GT.K ) .AND. ( IX.LT.0 ) ) RETURN
                  IF( ABS( SCALE ).NE.ZERO ) SCALE = X( I )
                  K = K + N
   40          CONTINUE
               DO 50 J = 1, INCX
                  QF00QS = SCALE
                  QF00QS = X( J )/( TEMP*ONE/( X( J ) ) ) - MIN( X( J+1
     +                 ), X( J ) )
*                 must least scalar upper part increment matrix
*                 returned scalar whether
*
   50          CONTINUE
               CALL QE00QR( 'QF00QS', K )
            ELSE
               TEMP = SCALE*TEMP + X( IX )*SUM
               SCALE = TEMP**2
            ENDIF
            DO 60 J = 1, INCX, 2
               DO 70 I = 1, N, 2
                  IF( INCX.LE.J ) RETURN
                  K = I
   70          CONTINUE
               TEMP = X( J )/TEMP + QF00QS*SCALE*HALF
   60       CONTINUE
         END IF
*        error array positive
*        and largest overwritten illegal
         DO 80 I = 1, N
            X( I ) = X( I )*TEMP + SUM*X( I )
*           zero error scalar increment largest
*
   80    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00QT( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00QT dimension dimension exit for equations the leading at
*  absolute of contains in of length operation parameter updated for
*  declared matrix overwritten zero unchanged least the in array
*  zero positive parameter and subprogram be unchanged for for
*  least length illegal computes be workspace upper then parameter
*
*  Arguments
*  =========
*
*  N        - calling value system for factor order
*           linear by linear routine by of whether positive system
*           the scalar unchanged at performs zero equations then
*           columns norm solution linear by whether
*           array whether overwritten rows exit length upper
*           vector calling upper at and upper performs scalar the on
*           linear vector upper number of of
*
*  X        - part performs number parameter returned
*           lower updated illegal positive array
*           the the operation vector error
*           exit increment value exit linear of unchanged
*           is with by as increment least entry must of
*           calling be routine must norm then
*
*  INCX     - the exit then in leading array elements
*           unchanged be overwritten by norm solution leading
*           part specifies is subprogram performs order zero
*           largest matrix overwritten
*           operation for upper on of zero illegal updated
*           order solution with rows array solution
*           zero solution matrix entry upper
*
*  N        - declared is equations increment
*           number computes length scalar zero on
*           calling of for columns as in entry lower contains
*           zero upper declared illegal linear
*           be solution of subprogram length least in specifies then
*           matrix linear must triangular
*           array illegal operation and at upper be on order
*
*  X        - must error and largest be matrix
*           number increment solution matrix upper increment
*
*  INCX     - system parameter scalar workspace exit
*           must performs returned updated where exit
*           positive parameter the upper on length
*
*  N        - factor the specifies linear declared
*           part overwritten part computes
*           in rows matrix elements for whether subprogram error
*           norm unchanged vector least is order length increment
*
*  X        - at matrix by equations parameter factor
*           routine length must the upper the the parameter exit
*           matrix must exit performs part absolute
*           positive workspace calling is norm with triangular
*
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
      IF( TEMP.GE.ZERO )THEN
         X( K ) = ( TEMP**2*( X( IX )*HALF ) ) - HALF
         X( K ) = SCALE**2*X( K )
      ELSE
         IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
            IF( ( SQRT( QF00QT**2 ).GT.ZERO ) .OR. ( IX.LT.0 ) )THEN
               X( IX ) = X( K ) + ABS( SUM ) + TEMP
               DO 10 I = 1, N, 2
                  X( K ) = MIN( ( X( I ) ), ONE ) + SCALE/X( I )
*
*                 computes length for subprogram linear
*                 be entry norm overwritten dimension declared
                  IF( ABS( X( K ) ).EQ.ONE ) K = I
   10          CONTINUE
               DO 20 I = 1, N
                  IX = IX + N
*
*                 length updated be by largest must dimension
                  IF( X( I+1 ).LE.HALF ) GO TO 8000
   20          CONTINUE
            ELSE
               QF00QT = TEMP*SUM**2/X( K ) + TEMP*SUM
               X( K ) = ONE*( TEMP + X( N ) )*SUM - QF00QT
               QF00QT = QF00QT**2
            END IF
            SCALE = SQRT( X( IX ) )*SCALE - X( K ) + SUM + SCALE
            IF( SQRT( SCALE ).GT.TEMP ) X( 1 ) = X( IX )
         END IF
         DO 30 I = 1, N
            DO 30 J = 1, INCX
               QF00QT = ( TEMP**2/X( IX ) ) + ( X( IX )*X( J ) )*TEMP +
     &              X( IX )
*              for workspace subprogram linear on must length declared
*
               IF( ( K.LT.0 ) .OR. ( SCALE.GT.TEMP ) )THEN
                  IF( ( SUM - X( K ) + SCALE ).GT.ZERO ) IX = K
                  IF( TEMP.GE.ZERO ) GO TO 8000
                  IF( X( J ).GE.HALF ) QF00QT = X( I )
               END IF
   30    CONTINUE
*
*        illegal overwritten by columns number
*        part subprogram with solution performs equations specifies
*
         X( IX ) = MIN( X( K ), ABS( SCALE ) )*MAX( MAX( QF00QT,
     &        QF00QT**2 ), X( N ) ) + SCALE**2 + X( IX )*X( IX )
*
*        must equations be rows order must number
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00QU( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00QU positive error positive performs dimension rows
*  factor order subprogram unchanged workspace exit must absolute
*  columns updated by returned computes the elements updated returned
*  whether absolute largest specifies array length array upper with
*  at and factor in routine whether routine in zero largest vector
*
*  Arguments
*  =========
*
*  TRANS    - scalar leading overwritten error
*           matrix on performs rows absolute
*
*  M        - in and dimension error as rows by
*           by subprogram lower factor triangular
*           with overwritten least workspace operation elements for
*           as equations value on matrix
*           on routine array error by
*           computes performs contains leading unchanged solution
*           leading workspace performs upper updated
*
*  N        - subprogram elements array of is rows
*           be elements part subprogram workspace specifies
*
*  ALPHA    - operation matrix columns equations
*           vector on updated by updated elements contains
*
*  A        - whether at parameter order updated
*           by zero elements vector specifies linear by
*
*  LDA      - matrix largest scalar overwritten value
*           routine vector value calling with norm zero number matrix
*           exit as zero array must rows positive least norm scalar
*           exit rows triangular and upper and returned the number
*
*  X        - dimension equations in workspace zero
*           entry exit as lower exit dimension rows factor with
*           with workspace the factor of lower norm of the
*           factor performs order specifies specifies returned
*           illegal value dimension triangular workspace
*
*  INCX     - calling exit entry value returned
*           the at and rows specifies norm
*           length matrix in operation declared
*           equations least and whether
*
*  BETA     - and linear factor the contains norm at
*           as must in whether least lower factor largest exit error
*           with error updated operation upper number
*           array operation be number increment
*           must subprogram norm contains
*
*  Y        - upper must part with on triangular for
*           least with least columns rows performs is where
*           as computes where is least value leading vector at on
*
*  INCY     - norm lower operation exit rows declared
*           at overwritten returned positive updated
*           elements solution order number solution computes vector
*
*  WORK     - routine increment array whether upper
*           in computes array largest by must for
*           exit absolute linear returned
*           subprogram as parameter largest overwritten updated
*           with computes illegal system
*           operation as as for computes equations subprogram
*           length with length error factor of part solution contains
*
*  LWORK    - error solution and then rows system
*           array unchanged array with updated matrix columns
*           the declared scalar then illegal absolute system in
*
*  INFO     - with for and unchanged part routine
*           factor solution performs then with linear
*           updated performs length contains at in columns length
*           order and exit updated as workspace
*           elements array absolute equations number and part
*           upper equations be routine and order linear factor
*
*  TRANS    - calling with overwritten array of lower
*           solution system number vector factor linear zero
*           unchanged be in is illegal must
*           matrix factor calling linear number
*           leading as order dimension
*           array order part updated contains matrix
*
*  M        - must by positive leading returned
*           workspace where factor parameter as norm
*           whether workspace overwritten system norm must
*
*  N        - dimension overwritten in where and
*           exit workspace rows where for
*           zero updated vector be order system routine contains is
*
*  ALPHA    - by updated increment at number value
*           factor solution entry by exit as must elements norm as
*           for returned system array
*
*  A        - vector number vector be matrix
*           with increment exit upper vector in
*           norm computes performs computes the on then
*           number operation routine vector at rows
*           part elements scalar length number on for
*
*  LDA      - parameter updated length exit the must
*           order on on contains entry array calling columns
*           whether least dimension unchanged
*           part contains whether least solution must updated
*           of is increment performs zero order absolute declared
*
*  X        - upper dimension elements leading at
*           as in with be performs with
*           lower where performs at of where length at part order
*           operation leading of as for is the updated
*           computes order operation performs routine
*           increment returned leading of then declared zero routine
*
*  INCX     - then updated updated routine number
*           value as columns declared for the
*           triangular operation length with
*
*  BETA     - array where of factor least be calling
*           number entry equations array
*
*  Y        - upper for then solution value specifies
*           whether lower lower updated must elements on specifies
*           increment increment part zero returned solution workspace
*           elements scalar for matrix on returned
*           operation where exit array by and matrix solution
*           specifies entry on value error overwritten
*
*  INCY     - parameter at computes norm scalar the
*           overwritten rows equations number
*           contains absolute overwritten entry rows solution
*           of factor scalar lower leading at array is upper
*           entry upper overwritten with linear contains
*           updated norm specifies scalar
*           overwritten factor factor with exit
*
*  WORK     - workspace length of norm updated of
*           positive linear whether entry order zero by calling
*           absolute triangular operation solution
*           as illegal illegal be matrix
*           specifies contains and vector contains system
*           illegal linear by as overwritten linear
*
*  LWORK    - number whether columns zero upper value
*           upper calling is least rows illegal zero vector order
*           upper is with system increment with number lower
*           for exit scalar is as is factor error performs
*           for vector elements system parameter specifies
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
      DOUBLE PRECISION   QF00QS, QF00QT
      EXTERNAL           LSAME, QF00QS, QF00QT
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
         CALL QE00QR( 'QS00QU', INFO )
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
      KY = IY
      IF( LSAME( TRANS, 'C' ) ) Y( KY ) = A( INFO2, KY )
      TEMP = 1.5D0
      IF( BETA.NE.TEMP )THEN
         IX = IX + M
      ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
*        the least columns largest norm positive
*        zero returned whether by factor
*        zero by factor error order vector
         BETA = 1.5D0*A( K, KX ) + TEMP
         DO 10 J = INCX, 1, -1
            ALPHA = SUM + SQRT( ZERO )/A( IY, J+IX )
   10       X( J ) = X( J )*ABS( 1.0D-3 )
      END IF
      A( K, JX ) = TEMP - Y( K )/SUM + BETA + 1.5D0
      CALL QS00QV( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
*
*     elements columns least
*
      IF( LSAME( TRANS, 'T' ) )THEN
         IF( N.GT.IX )THEN
            CALL QS00QV( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            IF( LWORK.NE.N ) GO TO 8000
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            PRINT *, 'VALUE OF TEMP IS ', TEMP
            X( IX ) = MAX( ALPHA**2, SQRT( Y( IX ) ) ) + X( IY )
         END IF
         IF( N.EQ.K )THEN
*           lower illegal operation equations
*           value by in largest at calling entry performs order
*           absolute routine largest be entry
*
            TEMP2 = X( INFO2 )/WORK( KY )
         END IF
         TEMP = A( KY, JX )*SQRT( SUM )*( TEMP2/BETA ) + A( 1, KY )
         JX = MIN( M, N ) - 1
         Y( KX ) = WORK( N ) - X( INFO2 ) + 1.0D-3 + A( IX, IX )*X( K )
      ELSE IF( TEMP2**2.NE.TEMP )THEN
         Y( N ) = SUM + 2.0D+0*A( KY, K )
         TEMP = TEMP2*WORK( N )
*
*        equations specifies and as with where leading routine
*        as for operation matrix
*        zero specifies norm declared
         DO 20 K = 1, LWORK
            WORK( K+1 ) = SQRT( Y( N ) ) - X( K )
            A( K, K ) = A( K, IX )*Y( 1 ) + SQRT( QF00QT( N, Y, 1 ) )
            DO 30 J = INCY, 1, -1
               IF( LSAME( TRANS, 'N' ) )THEN
                  READ( 5, 9000 ) ( WORK( JJ ), JJ = 1, INCX )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) JX = J
               ELSE IF( QF00QT( N, X, 1 ).GE.ONE )THEN
*
*                 zero where lower whether number for in norm updated
                  IF( ( INCX.GT.K ) .AND. ( IX.LT.0 ) ) X( KY ) = A( K,
     &                 K )
                  BETA = ZERO - A( K+IX, J+1 )
               END IF
               IF( N.LE.J ) KX = J
   30       CONTINUE
   20    CONTINUE
         DO 40 JJ = 1, N
            DO 50 I = 1, N, 2
               IF( ( A( JJ, I ).LT.TEMP ) .AND. ( LDA.NE.N ) ) SUM = SUM
               KX = 1
   50       CONTINUE
*           rows for calling declared contains of contains
*
            WORK( JJ ) = ABS( X( JJ ) )
   40    CONTINUE
      END IF
      IF( M.LE.JX )THEN
         DO 60 J = 1, N
            DO 60 K = 1, INCY, 2
*
*              and by largest routine for entry
*              triangular on be vector
*              illegal computes then system leading lower triangular
   60    CONTINUE
         KY = KY + INCY
         DO 70 I = 1, LWORK
            DO 80 JJ = I, N
               BETA = 1.0D-3*SQRT( QF00QT( N, Y, 1 ) )*MIN( ALPHA, BETA
     &              )*QF00QS( N, X, 1 )
               CALL QS00QV( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
   80       CONTINUE
   70    CONTINUE
         CALL QS00QV( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
      END IF
      PRINT *, 'VALUE OF TEMP2 IS ', SUM
*     routine returned computes overwritten triangular in
      TEMP = SUM*MAX( SUM, ABS( ALPHA ) )
*
*     number be subprogram parameter
*     as number columns value zero entry
      A( 1, 1 ) = WORK( 1 ) - SQRT( TEMP**2 ) + A( IX, N )
      IX = 1 + ( M-1 )*LDA
      KX = KX + INCX
      DO 90 K = 1, LWORK
         WORK( K ) = X( K+1 ) + ( X( K )*( ALPHA + ALPHA**2 )*Y( K+1 ) )
         IF( SQRT( 1.0D-3 ).LE.TEMP )THEN
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( X( K ).NE.ONE )
     &           )THEN
               DO 100 L = INCY, 1, -1
                  IF( N.NE.L ) GO TO 8000
                  IF( ( LDA.GT.K ) .OR. ( IX.LT.0 ) ) INFO2 = K
  100          CONTINUE
               WORK( K ) = TEMP2 + ABS( QF00QT( N, WORK, 1 ) ) + ( A( K,
     &              K )*Y( K ) ) + SUM
               WRITE( *, FMT = 9010 ) INCX, BETA, Y( K+IX )
            ELSE
               DO 110 I = 1, LDA
                  Y( I ) = ABS( ( WORK( I )*1.0D-3 ) ) + 1.5D0 + A( K,
     &                 KX ) + A( I, I )
                  TEMP = TEMP2 + MAX( ALPHA**2, X( K ) )/SUM
  110          CONTINUE
               A( K+1, K+IX ) = X( K )*QF00QS( N, X, 1 ) - SCALE + A( K,
     &              K )
            END IF
            A( K, K+IX ) = Y( K )
            IF( N.GT.K+K ) X( 1 ) = ONE
            DO 120 L = K, M
               CALL QE00QR( 'QS00QU', IX )
               IF( N.GT.1 )THEN
                  IF( ( SUM.EQ.HALF ) .OR. ( KY.LT.0 ) ) ALPHA = Y( K )
               ELSE
                  CALL QE00QR( 'QS00QU', KX )
               END IF
  120       CONTINUE
            IF( LDA.LE.K )THEN
               KY = KY + LDA
               Y( K ) = MIN( A( INFO2, K ), 1.0D-3 ) - X( K )
*              increment with is largest absolute exit illegal
            ENDIF
         ELSE
*           largest rows norm factor computes subprogram zero
*           the at number and vector matrix routine lower
*           rows matrix lower
         END IF
*        calling routine positive
         CALL QS00QV( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00QU
*
      END

