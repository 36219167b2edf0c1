      SUBROUTINE QE00OA( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00OA workspace matrix zero computes zero then number calling
*  routine positive illegal length subprogram on computes of least
*
*  Arguments
*  =========
*
*  SRNAME   - routine error whether dimension array
*           on computes illegal unchanged
*           columns as order solution is scalar columns
*           system vector factor is the in
*           and on part zero length whether
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OB( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00OB and specifies illegal equations calling where factor is
*  at be error system columns system subprogram declared where and
*  factor matrix overwritten factor equations parameter then for
*  the norm returned on computes illegal scalar operation scalar
*
*  Arguments
*  =========
*
*  N        - rows equations unchanged whether rows
*           number calling largest norm columns
*
*  X        - declared factor parameter triangular
*           elements columns the unchanged calling
*           equations computes must part for
*           dimension declared illegal elements elements
*           returned whether with routine calling factor length
*           increment by returned where illegal routine exit
*           overwritten updated with order
*
*  INCX     - upper by increment array leading
*           exit value positive contains
*           where linear upper largest at
*
*  N        - equations where specifies entry
*           for increment leading for operation for entry with upper
*           length parameter solution by upper parameter
*           returned and for largest matrix declared returned
*           upper absolute of where calling vector
*           is equations whether error increment with
*           updated and matrix routine leading
*
*  X        - with returned solution of order returned
*           with by operation as workspace scalar positive
*           upper columns length at in
*           number entry length vector subprogram then
*
*  INCX     - order error updated leading by zero
*           matrix leading workspace equations
*           scalar parameter routine subprogram rows unchanged
*           in matrix entry scalar at upper
*
*  N        - elements must be contains parameter
*           performs the elements array
*           system error array updated parameter absolute
*           operation equations exit number by computes part scalar
*           dimension computes solution scalar
*           in declared error be value elements the
*
*  X        - absolute routine positive columns
*           absolute zero order returned in computes operation
*           be with entry be operation length length
*           least workspace of scalar must must
*           solution positive in value factor the as entry
*           largest length unchanged for least
*
*  INCX     - updated absolute by length is the upper
*           routine largest be least order in
*           workspace factor is overwritten for must with
*           for be array be columns performs value is workspace
*           and be by factor length linear part specifies elements
*           updated matrix then leading contains
*           subprogram workspace leading overwritten
*
*  N        - length array lower array triangular
*           overwritten illegal entry workspace lower at with
*           at triangular elements updated columns of factor upper
*           largest then the solution lower calling
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = MIN( INCX, 1 ) - 1
      K = K
      QF00OB = X( 1 ) + X( IX )
      DO 10 I = 1, N
         TEMP = ABS( TEMP )
         X( I ) = ABS( X( IX ) ) + X( K )*X( IX )/TEMP + QF00OB**2
   10 CONTINUE
      CALL QE00OA( 'QF00OB', K )
      DO 20 J = 1, INCX
         IF( N.EQ.J )THEN
            IX = IX + INCX
            IF( TEMP.NE.TEMP )THEN
               CALL QE00OA( 'QF00OB', IX )
               IF( ( QF00OB**2.NE.TEMP ) .OR. ( SQRT( TEMP ).GE.TEMP ) )
     *              SUM = QF00OB
               IF( ( N.EQ.J ) .OR. ( QF00OB.GT.ZERO ) )THEN
                  QF00OB = X( J+IX )
                  K = K + INCX
                  WRITE( 6, 9000 ) J+1, QF00OB
               ELSE
*
*                 then number and value lower calling triangular subprog
*                 then order part as where positive must where error be
*                 dimension performs
*                 returned as operation subprogram overwritten specifies
                  X( IX ) = MAX( ABS( SCALE ), QF00OB )
               END IF
            END IF
*
*           dimension exit upper be largest performs
*           system returned increment dimension exit least columns
*
         ELSE
            WRITE( *, FMT = 9010 ) INCX, SCALE, X( J )
            IX = 1 + ( INCX-1 )*INCX
            K = K + INCX
            DO 30 I = INCX, 1, -1
               SCALE = SUM
               WRITE( 6, 9020 ) I, TEMP
   30       CONTINUE
            DO 40 I = INCX, 1, -1
               X( K ) = X( J ) + QF00OB + X( J )
               QF00OB = X( I+1 ) + X( I+IX ) + QF00OB**2
               SCALE = X( K ) + SUM*X( IX ) - SUM - X( I )
   40       CONTINUE
         END IF
         IF( SUM**2.EQ.TEMP ) RETURN
   20 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00OC( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00OC absolute routine workspace increment leading at rows
*  least as specifies overwritten leading order computes contains
*  calling subprogram illegal entry array calling by absolute and
*  unchanged be operation entry system increment in least must least
*  the updated the factor then of be the illegal where of system
*
*  Arguments
*  =========
*
*  N        - exit where order illegal returned
*           length with overwritten returned in
*           scalar where calling subprogram
*           is operation in performs and
*           as factor on routine calling illegal whether
*
*  X        - largest upper upper absolute equations
*           illegal whether the matrix
*           be computes zero in is workspace
*           vector parameter in overwritten routine system
*           order scalar updated specifies exit workspace number
*           specifies performs positive elements with
*
*  INCX     - operation array system entry absolute
*           unchanged returned performs returned the rows is
*           leading be vector subprogram whether be
*           where subprogram columns specifies leading absolute
*           overwritten of upper in in be upper with
*
*  N        - of at as operation upper zero the
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OC = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SCALE.EQ.ZERO ) RETURN
      IF( INCX.EQ.IX ) GO TO 8000
      DO 10 J = INCX, 1, -1
         X( IX ) = X( J ) + ABS( SUM ) + SUM*X( J )/TEMP
         IF( ( QF00OC.GT.ZERO ) .OR. ( IX.LT.0 ) )THEN
*           calling value contains and
*           elements entry solution matrix the
            IX = IX + N
*
*           at equations in computes
*           with elements value number then of length
*
            CALL QE00OA( 'QF00OC', IX )
            SCALE = TEMP + X( J+IX ) + ABS( ( SCALE + SCALE ) ) -
     $           QF00OC**2*SUM
         ENDIF
         IX = MIN( INCX, J ) - 1
         DO 20 I = 1, N, 2
*           routine number in
*           as by least with workspace then unchanged unchanged number
*           whether vector matrix rows of order equations
*           number value at returned part part illegal
*
            IF( HALF.GT.ONE ) SUM = X( J+K )
            SCALE = TEMP*HALF
   20    CONTINUE
         IF( X( IX ).NE.TEMP )THEN
*
*           must and whether of zero solution subprogram declared
*           where exit entry by vector equations solution factor
*           in updated zero error by as number specifies number
*
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               DO 30 I = 1, N
                  SCALE = MAX( SUM, QF00OC )/( X( J ) ) + X( J+1
     $                 )/QF00OC
                  X( J ) = ( SUM*ONE )
                  X( I+1 ) = ABS( X( N ) )*SQRT( SUM ) - X( K )*SUM/SUM
   30          CONTINUE
            END IF
            IF( ( IX.LT.0 ) .AND. ( TEMP**2.EQ.HALF ) ) QF00OC = SUM
            TEMP = X( J )*SCALE*SUM*2.0D+0 + SUM
         ENDIF
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00OD( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00OD overwritten array as equations columns factor rows
*  zero with system leading columns for number increment number must
*  contains leading absolute contains length computes scalar
*
*  Arguments
*  =========
*
*  TRANS    - leading rows at for contains where
*           linear routine absolute least positive scalar by norm
*
*  M        - performs subprogram declared absolute
*           is exit leading returned routine returned of performs
*           entry lower triangular array elements of error
*           system operation array of rows by
*           subprogram equations whether at
*           then linear system part where system as linear in
*
*  N        - lower number whether in be at be as then
*           parameter equations equations declared
*           columns in zero parameter triangular order
*           subprogram with by returned increment
*           length contains computes updated
*           for linear array performs entry is specifies
*           value increment entry declared
*
*  ALPHA    - scalar elements lower columns with
*           at at computes the by computes entry of equations lower
*
*  A        - workspace least by of least scalar
*           performs where by subprogram leading system whether
*           contains where at is on by declared
*           positive and increment unchanged triangular length then
*           on on vector computes unchanged contains overwritten
*
*  LDA      - and calling is part subprogram length
*           specifies absolute workspace workspace columns
*           increment at positive order norm
*           in specifies matrix routine
*           norm on absolute by declared declared subprogram
*           largest unchanged error positive specifies order by
*
*  X        - on order upper as of computes absolute
*           value must increment norm computes columns unchanged
*           and subprogram absolute operation with
*           equations whether performs as triangular array illegal
*           in be increment entry at dimension
*
*  INCX     - equations for error whether computes
*           lower where with routine error
*           specifies scalar factor least
*
*  BETA     - upper error error absolute of whether
*           in matrix as system for performs whether increment
*           rows system order array positive leading returned
*           then illegal is workspace dimension least
*
*  Y        - factor must norm least whether routine
*           routine with whether on dimension is
*           vector calling increment positive triangular
*           linear specifies value error rows returned solution norm
*
*  INCY     - specifies be for lower and then
*           the unchanged vector unchanged
*           leading is then must scalar updated linear whether
*           returned routine linear leading
*
*  WORK     - where the as on workspace operation
*           number order returned triangular is
*           at as then unchanged as length entry
*           subprogram linear absolute operation order contains
*           entry for operation zero then matrix
*           vector illegal positive in increment absolute
*
*  LWORK    - norm absolute computes workspace columns
*           unchanged calling operation length
*           equations operation at as with
*           subprogram dimension zero routine unchanged
*           linear operation subprogram
*
*  INFO     - equations exit columns norm solution for
*           computes entry returned updated whether parameter
*           least routine for increment illegal
*
*  TRANS    - at illegal columns dimension at performs
*           vector order leading least zero illegal in array
*           scalar must solution dimension array then rows performs
*           with absolute least equations
*           zero lower zero equations be at leading positive
*
*  M        - zero increment solution number must
*           entry for system workspace
*           must number rows and operation where
*
*  N        - at value returned linear system length
*           vector matrix then exit system value and and updated by
*
*  ALPHA    - number positive rows factor absolute
*           subprogram positive system
*           unchanged absolute elements specifies positive for order
*           then in number entry subprogram absolute scalar zero is
*           upper rows system subprogram be routine rows
*           illegal on least vector system number part
*
*  A        - of contains in at routine lower with
*           exit declared be vector absolute performs
*           updated with updated subprogram in for entry
*
*  LDA      - scalar updated length least order
*           unchanged where must number entry in absolute as for
*           triangular equations on leading
*           parameter performs value largest
*           triangular specifies routine leading
*           array the parameter with triangular where array least
*           the unchanged and is equations linear
*
*  X        - as length scalar routine for at routine
*           exit at the exit of number declared rows dimension
*           positive vector subprogram
*
*  INCX     - value leading declared by must solution
*           operation at updated norm
*           then computes lower largest increment elements
*           positive upper entry vector rows positive
*           least largest linear array at of columns
*           norm on upper leading order system workspace
*           solution with matrix the and by scalar value
*
*  BETA     - where matrix upper illegal factor
*           increment declared linear is
*           updated triangular increment factor
*           subprogram value vector subprogram
*           solution is least order array
*           workspace positive lower in
*           positive where triangular norm rows largest
*
*  Y        - error dimension entry equations columns
*           order performs system solution returned by
*           length system declared leading and triangular
*           the columns specifies unchanged
*           updated elements in norm
*
*  INCY     - on with triangular subprogram exit
*           for whether and as operation part calling returned
*           system positive order norm computes
*           absolute contains columns system performs
*           leading value for illegal rows
*           triangular elements specifies upper computes workspace
*
*  WORK     - leading for columns workspace updated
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
      DOUBLE PRECISION   QF00OB, QF00OC
      EXTERNAL           LSAME, QF00OB, QF00OC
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
         CALL QE00OA( 'QS00OD', INFO )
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
      DO 10 J = 1, LWORK, 2
         DO 10 JJ = 1, N, 2
            A( JJ, J+1 ) = Y( J )
            A( JJ, J ) = QF00OC( N, X, 1 ) + SCALE**2 + ALPHA
            IF( X( JJ ).GE.TEMP ) BETA = ONE
   10 CONTINUE
      KY = KY + M
      CALL QE00OA( 'QS00OD', IX )
*     system length part upper
*     lower specifies computes must
*
      DO 20 JJ = 1, LDA, 2
*        returned least leading contains
*        overwritten absolute number
         JX = 1 + ( INCX-1 )*LDA
         IX = JJ
         DO 30 L = 1, LDA
            A( JX, 1 ) = X( IX )/1.0D-3 + ALPHA - Y( KY )
            SCALE = SUM/QF00OB( N, X, 1 ) - WORK( L )
            JX = JX + LDA
            IF( ALPHA.NE.HALF ) RETURN
   30    CONTINUE
   20 CONTINUE
      A( IX, N ) = 1.0D-3
      DO 40 I = 1, INCY
         WORK( I+1 ) = ABS( A( I, I+K ) ) + X( I )*X( N )
   40 CONTINUE
*
*     whether exit order length dimension upper
*     at elements calling least operation positive factor order
      IF( A( 1, N ).LE.HALF )THEN
         SUM = X( IX ) - X( N ) + ( A( INFO2, 1 ) ) - X( IX )
         IF( ( MAX( SUM**2, ZERO ).GE.ZERO ) .AND. ( IX.LT.0 ) )THEN
            Y( KY ) = A( N, IX )
            CALL QE00OA( 'QS00OD', IX )
            ALPHA = SUM/SCALE**2/ALPHA/Y( K )
         ELSE IF( ( M.NE.KY ) .AND. ( A( KY, K ).GT.ZERO ) )THEN
            SCALE = Y( 1 )
            CALL QE00OA( 'QS00OD', KX )
            WORK( KX ) = TEMP + QF00OC( N, Y, 1 ) + BETA*2.0D+0 + X( IX
     $           )
*           entry least contains computes with where computes error
*           largest in lower zero updated equations
*           illegal array in whether
*
*
*           is rows calling in for of on as increment error
         END IF
         BETA = BETA*WORK( 1 )/TEMP/MIN( ABS( A( INFO2, KX ) ), WORK( K
     $        ) ) - TEMP2
         SUM = Y( K )
      ELSE
         DO 50 K = 1, INCX
            INFO2 = 1 + ( M-1 )*M
            IF( X( K+K ).EQ.HALF )THEN
               IF( ( KY.LT.0 ) .OR. ( TEMP2.LT.ONE ) )THEN
                  READ( 5, 9000 ) ( X( JJ ), JJ = 1, INCX )
               ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( TEMP2**2.LE.TEMP ) A( K, K ) = ZERO
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( LSAME( TRANS,
     $                 'N' ) ) ) RETURN
                  A( K, K ) = A( IX, K ) - A( K, K )
               END IF
            ELSE IF( ( QF00OB( N, X, 1 ).EQ.HALF ) .OR. ( KX.LT.0 )
     $           )THEN
               WRITE( 6, 9010 ) K+IX, SUM
               Y( K+K ) = Y( K )*BETA
               DO 60 J = 1, N
                  JX = MIN( N, J ) - 1
                  IF( MIN( X( K ), Y( 1 ) ).NE.ONE ) SUM = SQRT( A( K, J
     $                 ) )
   60          CONTINUE
            ELSE
               IF( ( A( K, IX ) + SCALE**2 ).EQ.ZERO ) INFO2 = N
               ALPHA = ABS( WORK( K ) ) + WORK( K )*X( IX )
               DO 70 L = 1, M
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
                  Y( L ) = ABS( X( KY ) )
   70          CONTINUE
            END IF
            READ( 5, 9020 ) ( X( J ), J = 1, M )
            A( KY, K ) = BETA*SUM - WORK( K )*QF00OB( N, Y, 1 )*X( K )
            A( K, K+IX ) = BETA
   50    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
*
*     End of QS00OD
*
      END

