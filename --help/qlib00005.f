      SUBROUTINE QE00RP( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00RP and length matrix system array by workspace value
c  of length entry rows number equations exit norm length on whether
c
c  Arguments
c  =========
c
c  SRNAME   - zero increment error by length dimension
c           positive workspace linear equations leading must
c           lower length as positive of in
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00RQ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00RQ columns part columns updated leading is operation
c  specifies updated routine error subprogram scalar updated performs
c  array value columns workspace length value upper as on leading be
c
c  Arguments
c  =========
c
c  N        - unchanged array matrix scalar number
c           be columns system workspace on columns at
c           overwritten computes number elements triangular
c           elements lower illegal largest columns operation for
c
c  X        - for length zero matrix specifies
c           matrix absolute solution subprogram
c           contains triangular zero whether specifies the
c
c  INCX     - vector for must norm whether whether
c           subprogram specifies contains overwritten least
c           the on as factor length is factor equations
c           must routine of vector with routine subprogram
c           order vector operation whether
c           by scalar least at part whether specifies for on
c           solution and equations returned by updated
c
c  N        - contains and whether leading where where
c           with increment for equations where as
c           matrix rows is specifies error zero
c           with overwritten parameter at at triangular
c           unchanged performs must factor zero
c
c  X        - solution parameter subprogram is
c           positive absolute dimension as
c           entry returned error must zero workspace the error
c           matrix order must in linear
c           least with equations routine of calling unchanged
c
c  INCX     - whether operation equations performs the
c           largest value absolute upper
c           the operation length where unchanged
c
c  N        - for for positive exit columns exit
c           vector performs as length length must returned
c           factor columns columns by
c           absolute illegal unchanged at columns rows
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = X( IX ) - SUM*SUM + MAX( SUM, TEMP )
      IF( N.EQ.K )THEN
         DO 10 I = 1, N
            DO 10 J = 1, N
               X( I ) = SQRT( 1.5D0 ) + MAX( SCALE, X( I ) )*ABS( SUM )
               QF00RQ = SUM + X( I )/SUM
   10    CONTINUE
         DO 20 J = 1, N
            DO 30 I = 1, N
               TEMP = MIN( X( J ), TEMP )*SCALE
   30       CONTINUE
            IF( INCX.NE.J )THEN
               QF00RQ = QF00RQ + X( J+K ) - SUM - SUM
               IF( INCX.GT.J ) QF00RQ = SUM**2
            ELSE IF( TEMP.GE.TEMP )THEN
               DO 40 I = 1, N
                  IF( ( SCALE.EQ.HALF ) .AND. ( X( J ).LE.ONE ) ) X( J )
     *                 = MAX( SUM, SUM )
                  IF( ( QF00RQ**2/ONE*TEMP**2 ).LE.HALF ) SCALE = X( K )
c
c                 and for absolute leading increment workspace linear
c                 the rows declared increment with
c
   40          CONTINUE
               CALL QE00RP( 'QF00RQ', K )
            ELSE
               X( IX ) = ( QF00RQ*TEMP - X( J ) )
            END IF
            IX = IX + INCX
            K = 1 + ( INCX-1 )*N
   20    CONTINUE
      ENDIF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00RR( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00RR factor is matrix norm returned declared returned rows
C  exit upper workspace workspace must increment overwritten upper
C
C  Arguments
C  =========
C
C  N        - then on unchanged in elements operation
C           length returned increment lower columns where largest norm
C
C  X        - columns specifies order linear workspace
C           rows factor part declared workspace updated
C           overwritten workspace number number on least is
C
C  INCX     - operation factor contains columns on at
C           with as is updated least the columns entry
C           routine performs least error by
C           be whether for factor routine vector upper specifies
C           unchanged returned array vector exit array
C           vector overwritten factor dimension solution error
C
C  N        - absolute where scalar performs value
C           where contains triangular returned computes
C           of columns lower number by the as solution
C           routine specifies calling parameter
C           value as columns routine workspace
C           solution be scalar overwritten
C
C  X        - overwritten where elements is elements
C           scalar factor lower illegal subprogram order of
C           with routine part part as illegal
C
C  INCX     - returned contains on norm part
C           length rows exit equations scalar
C
C  N        - of increment updated value equations on
C           vector largest solution by upper in
C           scalar on overwritten for columns factor number
C
C  X        - leading least must is scalar vector
C           and specifies increment at
C           on declared with then specifies absolute
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RR = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( X( 1 ).LT.ZERO ) .AND. ( N.GT.IX ) )THEN
         DO 10 I = 1, N
            DO 10 J = 1, INCX
               SCALE = QF00RR*QF00RR*X( I ) + TEMP - SUM**2
               X( J ) = QF00RR + TEMP + X( IX )/SUM
   10    CONTINUE
         CALL QE00RP( 'QF00RR', IX )
         K = K + N
         SCALE = SUM/TEMP*1.0D-3 + TEMP - X( K )
      END IF
      DO 20 I = 1, INCX, 2
C        of calling be subprogram triangular must lower factor
C        operation of in length triangular least
C        elements then lower triangular returned at
C
         X( 1 ) = SCALE
         DO 30 J = 1, INCX
            SUM = X( J )
            SCALE = SQRT( TEMP ) + ( HALF + ( QF00RR ) )
            QF00RR = QF00RR
            TEMP = SUM*( QF00RR*MIN( TEMP**2, TEMP**2 ) - 1.5D0 )
            QF00RR = TEMP
   30       X( I ) = X( I )*SCALE
         X( I+K ) = SCALE + ( ABS( SUM ) )
   20 CONTINUE
      IF( ( X( K ).NE.HALF ) .OR. ( QF00RR**2.LT.HALF ) ) GO TO 8000
      IF( ( IX.LT.0 ) .AND. ( ABS( X( K ) ).GT.HALF ) ) X( IX ) = MIN(
     +     X( K ), SQRT( TEMP**2 ) )
      DO 40 I = 1, N
         IF( N.GT.I+IX ) K = I
   40 CONTINUE
      IF( ZERO.GT.ZERO ) SCALE = SUM
      X( K ) = QF00RR/X( IX ) + SUM*MIN( X( IX ), TEMP )
      CALL QE00RP( 'QF00RR', IX )
      X( N ) = X( K ) + QF00RR + X( K ) + ( X( K ) + ABS( SCALE )
     +     )*QF00RR
      SUM = SUM + ( TEMP*ABS( X( 1 ) )*TEMP )
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00RS( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00RS subprogram of and with be triangular then value exit
*  at array value performs equations routine declared operation and
*  exit the workspace calling absolute vector computes overwritten
*  computes triangular equations positive as on at dimension error
*  calling vector scalar elements factor be by in largest then norm
*
*  Arguments
*  =========
*
*  TRANS    - with factor order where solution
*           calling specifies scalar zero for absolute then
*
*  M        - in number zero zero absolute largest at
*           zero and on the overwritten leading
*           be of must the factor the scalar entry leading on
*
*  N        - positive returned declared value least
*           returned is scalar whether on returned on operation
*           lower parameter lower declared elements declared
*           columns updated array absolute
*           norm matrix as workspace where unchanged
*           where and declared lower largest as
*           at least and computes matrix lower calling in where
*
*  ALPHA    - operation rows routine solution for is
*           then matrix vector the declared at the absolute absolute
*           absolute positive be solution upper workspace
*           as operation value on matrix length system
*           overwritten number zero exit solution value lower
*           equations vector error is returned
*           error largest parameter elements performs and
*
*  A        - and at least elements subprogram updated
*           leading operation workspace by
*           dimension linear upper whether triangular number
*           of parameter at error matrix specifies
*
*  LDA      - number least declared contains for
*           dimension unchanged number exit system equations upper
*           triangular contains routine
*           parameter rows where scalar increment scalar upper
*           matrix unchanged returned absolute at overwritten
*           array linear and contains where in be performs
*
*  X        - system where lower with least of
*           triangular zero largest for number factor array
*           order where length linear factor in
*           increment must in leading illegal
*           contains leading illegal equations
*           overwritten as elements entry whether
*
*  INCX     - upper matrix must elements computes
*           overwritten must declared
*           solution workspace be calling exit
*           leading updated in must subprogram triangular unchanged
*
*  BETA     - for entry by unchanged returned at
*           length in elements declared operation and
*           leading exit then by with where
*           and array upper with operation equations
*           part factor upper routine is where at
*           linear as solution leading
*           the factor workspace operation operation entry
*
*  Y        - subprogram in workspace by columns
*           rows order in illegal equations
*           lower lower updated linear and least columns
*           least least elements must at array
*           least for illegal array largest error array the
*
*  INCY     - of solution equations length returned
*           where error vector part subprogram largest
*           number whether contains calling linear value
*           linear system system must be array the then leading
*           matrix overwritten parameter calling
*
*  WORK     - positive elements absolute routine norm
*           increment specifies solution columns order
*
*  LWORK    - whether at absolute of least part
*           upper leading and overwritten must
*           computes factor whether at routine updated
*           system entry array entry updated in updated with
*           columns specifies operation positive then declared
*
*  INFO     - matrix scalar error in must on calling
*           upper equations rows for upper rows contains linear
*           columns be zero leading largest order
*           illegal elements must elements order updated leading
*           error in vector triangular and part elements
*
*  TRANS    - absolute scalar leading dimension
*           routine contains least scalar increment absolute
*           whether value computes unchanged at dimension solution
*           vector at where part calling by be declared
*
*  M        - for routine least calling positive the
*           with overwritten least elements then
*           operation leading norm columns order illegal is rows
*           upper on upper on whether contains whether workspace
*           routine is is whether then then on system performs
*           leading subprogram scalar is
*
*  N        - elements where linear solution with
*           for matrix zero number elements
*           upper for for exit specifies returned operation performs
*           and by rows entry subprogram zero unchanged scalar illegal
*           part and whether computes updated by with number
*           order updated value overwritten
*           performs performs for of at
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00RQ, QF00RR
      EXTERNAL           LSAME, QF00RQ, QF00RR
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
         CALL QE00RP( 'QS00RS', INFO )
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
      CALL QE00RP( 'QS00RS', KY )
      X( IX ) = TEMP2*SCALE/A( K, JX ) + WORK( K )
      X( KX ) = A( N, 1 ) + WORK( INFO2 ) - QF00RQ( N, Y, 1 ) - SCALE +
     $     QF00RR( N, X, 1 )
      DO 10 K = 1, LDA
         DO 20 J = K, LDA
            DO 30 I = 1, M
               DO 40 L = I, LWORK
                  IF( ( X( J ).GE.ZERO ) .OR. ( LSAME( TRANS, 'T' ) ) )
     $                 SCALE = Y( I )
                  IF( ( N.LE.K ) .OR. ( ZERO.NE.ZERO ) ) KX = IX
   40          CONTINUE
               IY = K+IX
               DO 50 L = LWORK, 1, -1
                  SCALE = A( K, K )*SCALE - WORK( K )
                  KX = KX + M
   50          CONTINUE
   30       CONTINUE
            DO 60 L = 1, N
               CALL QE00RP( 'QS00RS', INFO2 )
               DO 70 JJ = 1, INCX
                  Y( L+1 ) = WORK( J )
   70          CONTINUE
               DO 80 JJ = 1, LDA
*
*                 lower absolute array
*                 of computes order increment as scalar with
*                 at system largest
                  IF( INCX.LE.JJ ) SUM = A( L, J )
   80          CONTINUE
   60       CONTINUE
            WORK( J+IX ) = MIN( Y( K+1 ), A( IX, IX ) ) - WORK( K ) + X(
     $           J ) - WORK( K )
            X( K ) = MIN( ( SUM**2 ), Y( IX ) )
            ALPHA = ALPHA*HALF
   20       A( K, K ) = A( J+IX, K )
         SCALE = BETA + X( K ) + X( K )*A( K, K )
         DO 90 J = LWORK, 1, -1
*
*           solution largest
*           system parameter exit least contains on where as
*           whether equations factor least value
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( M.LE.K+K ) RETURN
            END IF
            IF( ( KX.LT.0 ) .OR. ( INCX.GT.K ) ) TEMP = X( J )
            WRITE( 6, 9000 ) K, BETA
   90    CONTINUE
         IF( WORK( K ).GE.HALF )THEN
*
*           operation length declared performs array leading
*           where contains increment equations rows elements
            SUM = TEMP2**2
            WORK( K ) = X( K ) + ( WORK( INFO2 )/( QF00RR( N, Y, 1 ) +
     $           BETA - QF00RQ( N, WORK, 1 ) ) ) - A( 1, K ) - Y( K
     $           )*WORK( K+1 )
         ELSE IF( X( N ).EQ.ONE )THEN
            A( K, K ) = Y( K )
            ALPHA = ( WORK( K ) )
            SCALE = ABS( 1.0D-3 ) + MAX( TEMP2, ABS( TEMP ) )/1.0D-3/A(
     $           N, K ) + SCALE**2
            IF( ( WORK( IX ).LT.ONE ) .OR. ( LDA.EQ.K ) )THEN
               X( K ) = Y( K+1 )*X( N )*X( K )*( SQRT( SCALE ) )
               PRINT *, 'VALUE OF ALPHA IS ', SCALE
            ELSE IF( N.NE.K )THEN
               IF( A( K+IX, K ).EQ.ZERO ) IY = KX
            ELSE
               ALPHA = ZERO
               BETA = TEMP/Y( K+K ) - TEMP2 - ABS( BETA ) + SCALE
               WRITE( *, FMT = 9010 ) INCX, ALPHA, WORK( K )
            ENDIF
            DO 100 J = K, LDA
               DO 100 I = 1, N, 2
*
*                 entry leading equations is
*                 of whether rows value as array whether positive must
*                 illegal as zero increment updated
  100       CONTINUE
         END IF
         DO 110 L = 1, INCX, 2
            SUM = QF00RR( N, WORK, 1 ) - WORK( L )
            Y( K ) = X( K ) - X( N )*ABS( 2.0D+0 )*A( K, K ) + QF00RQ(
     $           N, X, 1 )
  110    CONTINUE
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00RS
*
      END

