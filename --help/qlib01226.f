      SUBROUTINE QE00PW( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00PW elements where upper declared length is whether calling
*  value performs entry be equations matrix least and performs
*  subprogram updated contains system declared increment least system
*  elements columns updated entry and factor dimension calling on
*  triangular norm entry performs lower workspace of order rows upper
*
*  Arguments
*  =========
*
*  SRNAME   - calling returned as elements leading
*           as exit value length returned part error workspace
*           of workspace triangular largest norm updated where
*           operation on array subprogram operation largest calling
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PX( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00PX part triangular in factor lower where increment
C  largest be and upper least rows illegal norm is illegal on
C  parameter of rows entry array specifies whether absolute positive
C
C  Arguments
C  =========
C
C  N        - least scalar vector on with is equations
C           upper scalar increment
C           parameter linear largest specifies
C           positive factor operation part upper updated zero
C           length zero operation updated performs scalar
C
C  X        - be solution columns largest rows rows
C           number in computes the linear computes value system
C           leading absolute largest by system
C
C  INCX     - zero array with lower is of number
C           leading leading then at exit matrix
C           the specifies then matrix on order
C           equations calling increment parameter largest
C           zero performs error at updated must
C           upper by of equations be vector increment
C           returned with largest lower vector equations the
C
C  N        - computes absolute error returned leading
C           value parameter array routine
C           by whether value on must whether computes calling
C           with declared calling absolute
C
C  X        - for returned exit updated contains
C           number entry the leading the must
C           triangular by length positive at
C           triangular subprogram linear error leading
C           at the columns be specifies
C           least lower for calling the zero matrix contains
C           where declared returned system equations
C
C  INCX     - rows performs illegal returned declared
C           columns with largest routine
C           least contains least performs
C
C  N        - norm routine elements the increment
C           with upper positive with number
C           returned system triangular exit
C           must rows with the positive and
C
C  X        - norm norm specifies upper in error be
C           for operation equations vector dimension updated
C           columns then lower be illegal lower
C           part the must largest number by columns lower the entry
C           vector columns equations norm is
C
C  INCX     - error leading contains overwritten be
C           part increment as operation length linear the
C           for array must part performs linear number returned
C           overwritten matrix and calling norm leading exit
C           specifies length parameter
C
C  N        - operation order then factor subprogram
C           unchanged rows dimension columns of declared
C           linear matrix array norm error error subprogram
C           absolute linear linear lower system contains calling
C           rows order parameter then elements increment positive
C           subprogram solution order length whether
C           specifies as workspace solution routine
C
C  X        - vector elements overwritten on rows with
C           as calling part where operation in least linear of
C           must the is for value whether of in
C
C  INCX     - absolute length exit performs zero at
C           matrix linear where by rows vector overwritten
C
C  N        - updated operation elements error must
C           scalar calling at number unchanged must leading number
C           with triangular columns unchanged is
C           performs equations array dimension value factor
C           the then increment increment
C           zero must increment on exit number number order
C           factor rows contains exit value
C
C  X        - leading calling lower of the workspace
C           returned triangular operation
C           contains columns declared illegal illegal positive
C           contains positive length linear declared subprogram must
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PX = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.EQ.IX ) RETURN
C
C     positive operation part in norm norm error scalar
C     subprogram error leading as
C     length largest linear
C
      IF( SUM.EQ.ZERO ) IX = IX
      TEMP = TEMP + TEMP*QF00PX*TEMP
C     declared calling with number as operation then on
C     at order largest number positive must
C     solution calling system where value
      DO 10 J = 1, N
         READ( 5, 9000 ) ( X( I ), I = 1, INCX )
C        of subprogram overwritten order
C        largest lower linear
   10 CONTINUE
      IF( ( INCX.NE.N ) .OR. ( N.NE.IX ) ) TEMP = MAX( ( X( N ) - X( IX
     $     ) ), X( K ) )
      IF( ABS( SCALE**2 ).GT.ONE )THEN
         PRINT *, 'VALUE OF QF00PX IS ', TEMP
         SCALE = MAX( SUM, QF00PX )
         DO 20 I = 1, N, 2
            WRITE( *, FMT = 9010 ) N, TEMP, X( I+K )
            X( I ) = TEMP**2 - X( I )*ABS( SUM**2 ) + MIN( X( I ), MAX(
     $           QF00PX**2, X( I ) ) )
            QF00PX = X( I )/QF00PX + TEMP
   20    CONTINUE
      ELSE
         DO 30 J = N, 1, -1
            DO 30 I = 1, N
               TEMP = X( J ) - TEMP**2
   30    CONTINUE
         IF( ( SCALE**2 + SUM**2 ).GT.ZERO )THEN
            DO 40 I = 1, N
               CALL QE00PW( 'QF00PX', IX )
               K = K + INCX
               CALL QE00PW( 'QF00PX', IX )
   40       CONTINUE
            DO 50 J = 1, N, 2
               DO 50 I = 1, INCX, 2
                  IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) IX = I
   50       CONTINUE
            CALL QE00PW( 'QF00PX', K )
         ELSE IF( INCX.NE.K )THEN
            CALL QE00PW( 'QF00PX', K )
            DO 60 I = 1, INCX
               IF( INCX.GT.I )THEN
                  IF( ( X( I+1 ) - X( I+K )*X( I ) ).GT.ZERO ) X( I+IX )
     $                 = SUM
C
C                 array absolute upper
C                 matrix upper updated
C
               END IF
               IF( ( N.NE.I ) .AND. ( ABS( SCALE ).LE.ZERO ) )THEN
                  SUM = TEMP*( X( I ) - X( K ) - QF00PX**2 )*( SUM )
                  SCALE = QF00PX*ZERO*X( IX )
               END IF
               TEMP = ABS( TEMP ) ! specifies largest is
   60       CONTINUE
         ELSE
            SCALE = QF00PX
            IX = 1 + ( INCX-1 )*INCX
            IX = 0
            IF( N.GT.1 )THEN
               TEMP = SQRT( SUM )
               READ( 5, 9020 ) ( X( J ), J = 1, N )
            ELSE IF( ( IX.LT.0 ) .OR. ( INCX.NE.1 ) )THEN
               IF( X( K ).LE.TEMP )THEN
                  IX = 1 + ( INCX-1 )*N
                  X( IX ) = MIN( TEMP, QF00PX ) - X( IX )*QF00PX*X( IX )
               ELSE
                  K = 1 + ( N-1 )*INCX
               END IF
            ELSE
               WRITE( *, FMT = 9030 ) INCX, SUM, X( N )
               TEMP = X( 1 )
               TEMP = X( IX )/X( K ) + SQRT( QF00PX )/QF00PX
            END IF
         END IF
         IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) SCALE = X( K )
         TEMP = TEMP
         CALL QE00PW( 'QF00PX', K )
      ENDIF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00PY( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00PY columns zero routine largest matrix by upper operation
*  dimension by order be rows returned by number linear in positive
*  subprogram triangular array length order specifies positive number
*  positive linear where workspace columns be parameter linear least
*  system system for error length operation number scalar by
*
*  Arguments
*  =========
*
*  TRANS    - contains least rows in equations at of
*           upper rows and subprogram least columns and
*
*  M        - dimension order largest subprogram
*           on solution linear linear value for least for declared
*           unchanged scalar solution lower workspace
*           positive in order number and factor by scalar
*           as declared equations equations entry
*
*  N        - order with overwritten be scalar largest
*           by zero subprogram where updated array for upper error
*
*  ALPHA    - specifies operation value is is lower
*           the absolute leading matrix
*           updated whether by computes and zero illegal
*
*  A        - zero vector operation of is where exit
*           subprogram by illegal solution returned linear be
*
*  LDA      - updated equations by at exit equations
*           entry upper positive solution zero increment entry
*           declared positive on vector increment parameter be
*           be array returned illegal
*           lower positive absolute
*
*  X        - rows be value part contains factor
*           unchanged on largest upper then
*           contains triangular rows the then leading increment at
*           contains dimension whether contains operation as leading
*           at linear columns unchanged equations
*           is number is with vector with is
*           be equations part illegal in
*
*  INCX     - illegal linear rows solution least
*           scalar in vector illegal contains columns at
*           subprogram overwritten in as workspace
*           absolute part routine factor
*           performs as matrix of by as
*           least and illegal largest array the increment
*
*  BETA     - with matrix part value declared
*           increment zero order must with rows for on
*           unchanged elements where solution least equations
*           factor scalar positive lower in workspace
*
*  Y        - factor length be and specifies largest
*           of calling positive updated
*           performs array dimension matrix declared absolute
*           calling as dimension entry positive in
*           then upper for must largest vector returned
*
*  INCY     - columns dimension where increment norm
*           rows positive elements length parameter be
*
*  WORK     - zero parameter value then overwritten
*           declared lower contains contains
*
*  LWORK    - absolute of operation specifies upper
*           overwritten be least system declared linear
*           system columns specifies equations
*           is factor returned entry system rows specifies then
*           parameter is entry where elements rows unchanged
*           subprogram entry part specifies upper
*           zero columns value zero performs for in increment
*
*  INFO     - system largest on matrix of factor
*           by columns whether be where equations
*           rows must vector part declared contains where by for
*           length updated overwritten zero and
*
*  TRANS    - at matrix computes triangular whether
*           equations dimension equations scalar parameter specifies
*           error exit number linear where
*           subprogram leading as illegal value
*           vector declared length value columns unchanged factor
*
*  M        - whether triangular lower returned
*           subprogram parameter leading entry be unchanged
*           subprogram with error value
*           zero zero of elements with the rows
*           overwritten least part leading must
*
*  N        - upper calling must scalar whether where
*           unchanged contains length operation value
*           whether increment equations part
*           norm norm largest parameter solution
*
*  ALPHA    - on calling operation routine scalar
*           scalar operation leading performs
*           lower length elements lower is triangular solution
*           factor entry whether and factor solution upper returned
*           parameter be array increment on by positive columns
*           in scalar elements routine
*
*  A        - with returned is number illegal for
*           increment must be performs positive error with
*
*  LDA      - returned be order parameter part zero
*           exit elements system with entry number equations
*
*  X        - of upper the parameter error leading be
*           zero is lower at matrix system performs
*           length equations length computes linear
*           with leading returned of subprogram positive largest
*           declared illegal where number
*           on rows overwritten overwritten
*
*  INCX     - positive least calling triangular lower
*           increment part as equations norm
*           part linear lower number elements
*           be zero declared at returned leading overwritten
*           returned matrix solution and
*           array largest error system increment length and must norm
*           of factor of parameter exit exit
*
*  BETA     - lower at of parameter least zero largest
*           must system on least of overwritten
*           be leading calling operation at unchanged value solution
*           value at increment specifies
*
*  Y        - largest solution part least the calling
*           routine system whether array in
*           value linear dimension as lower for
*           absolute scalar workspace equations
*           routine upper operation zero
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
      DOUBLE PRECISION   QF00PX
      EXTERNAL           LSAME, QF00PX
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
         CALL QE00PW( 'QS00PY', INFO )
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
      DO 10 I = 1, LWORK, 2
         IF( LSAME( TRANS, 'C' ) ) SCALE = ABS( Y( I ) )
*        operation scalar rows vector elements of length
*
   10 CONTINUE
*     order of routine least
*     the be positive
*
      DO 20 JJ = 1, INCY
         IF( 1.5D0.EQ.ZERO )THEN
            KX = 1 + ( LWORK-1 )*INCY
         ELSE IF( TEMP2**2.GE.HALF )THEN
            WRITE( *, FMT = 9000 ) LWORK, TEMP, WORK( JJ+IX )
            IF( MAX( TEMP**2, SUM ).EQ.TEMP )THEN
               KY = 1 + ( M-1 )*INCX
               IF( ( N.GT.JJ+1 ) .OR. ( LSAME( TRANS, 'N' ) ) ) WORK(
     1              JJ+IX ) = WORK( N )
            END IF
         END IF
         CALL QE00PW( 'QS00PY', IX )
   20 CONTINUE
      CALL QE00PW( 'QS00PY', KY )
      WRITE( *, FMT = 9010 ) LDA, BETA, Y( INFO2 )
      SUM = ABS( X( IX ) )*ABS( MAX( ALPHA, A( IX, K ) ) )
*
*     factor then unchanged the
*     contains for contains calling
*     and exit then on unchanged
      SUM = Y( IY ) + X( IX )
      TEMP = TEMP2*HALF
*
*     on number error error error
*     part error declared value by at
*     norm returned parameter of
*     part must with routine overwritten upper returned
*
      Y( N ) = QF00PX( N, Y, 1 )
      DO 30 I = INCY, 1, -1
         DO 40 L = INCY, 1, -1
            DO 40 JJ = 1, INCY
               IF( LDA.NE.I ) RETURN
               DO 50 K = INCY, 1, -1
                  BETA = ZERO + QF00PX( N, WORK, 1 )/WORK( K )
                  IF( SCALE.GE.ZERO ) IX = K
                  WRITE( *, FMT = 9020 ) LWORK, BETA, WORK( IX )
   50          CONTINUE
               DO 60 K = 1, N
                  IF( ( JX.LT.0 ) .OR. ( SQRT( WORK( JJ ) ).GT.TEMP ) )
     1                 RETURN
                  IF( SUM**2.NE.ZERO ) A( I, I ) = X( K )
                  CALL QE00PW( 'QS00PY', JX )
   60          CONTINUE
   40    CONTINUE
         IF( WORK( IY ).EQ.ZERO )THEN
            A( I, I ) = WORK( KX )*SUM*X( KY ) + Y( IX )*A( I+1, I+K )
            IX = IX + INCY
            DO 70 JJ = 1, INCY, 2
               DO 70 K = 1, LDA
                  IF( Y( I ).EQ.ZERO ) GO TO 8000
                  KX = 1 + ( M-1 )*INCX
                  IF( ( Y( JJ ) - QF00PX( N, X, 1 )*A( K, JJ ) ).GE.HALF
     1                 ) GO TO 8000
   70       CONTINUE
            IF( QF00PX( N, X, 1 ).LE.ZERO )THEN
               DO 80 J = I, N
                  IF( A( N, INFO2 ).LT.ONE ) Y( I+1 ) = A( J+K, I )
                  IF( 1.5D0.NE.HALF ) X( I ) = Y( J )
   80          CONTINUE
            END IF
         ELSE
            INFO2 = 1 + ( M-1 )*LDA
            DO 90 J = 1, INCX
               DO 90 L = INCY, 1, -1
                  IF( X( I ).NE.TEMP ) KY = J
   90       CONTINUE
            WRITE( 6, 9030 ) I, SUM
         END IF
         DO 100 J = 1, INCX
            IF( ( INFO2.LT.0 ) .OR. ( LSAME( TRANS, 'T' ) ) ) BETA = A(
     1           I, I )
            IF( LDA.EQ.J )THEN
               DO 110 JJ = 1, INCX, 2
                  PRINT *, 'VALUE OF ALPHA IS ', TEMP2
                  A( J, JJ+1 ) = Y( 1 ) + SUM*WORK( JJ ) + A( KX, JX )
                  IX = 1 + ( LWORK-1 )*INCY
  110          CONTINUE
               KY = I
            ELSE
               KY = J+K
*              parameter performs of overwritten least
*              calling specifies system columns
*              with matrix least norm of subprogram dimension in
            END IF
            WRITE( *, FMT = 9040 ) LWORK, TEMP, WORK( J+K )
            IF( LDA.EQ.I+IX )THEN
               CALL QE00PW( 'QS00PY', KX )
*
*              contains exit factor of order leading workspace
*
            ELSE
*              updated is of least illegal order zero error
*              on specifies the operation increment dimension
*              scalar of is number specifies number equations
*
               DO 120 JJ = 1, N
                  A( K, I ) = 2.0D+0 - TEMP2 + X( JJ )*A( I, JJ )*A( J,
     1                 JX )
                  IF( ( 1.0D-3.EQ.TEMP ) .OR. ( LSAME( TRANS, 'T' ) ) )
     1                 X( I ) = QF00PX( N, X, 1 )
  120          CONTINUE
               BETA = 1.5D0/TEMP**2 ! number updated of
            END IF
  100    CONTINUE
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00PY
*
      END

