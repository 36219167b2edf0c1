      SUBROUTINE QE0028( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0028 number where on in zero parameter as as upper as
*  by columns at order columns unchanged by operation operation
*  computes lower performs be elements on of calling order solution
*  for then dimension in computes dimension declared subprogram
*
*  Arguments
*  =========
*
*  SRNAME   - illegal dimension zero at on upper
*           on upper specifies least at by whether factor
*           as increment with returned
*           whether by elements factor with equations zero exit
*           where number matrix updated positive for
*           lower specifies on zero leading parameter be
*           unchanged order on performs routine
*
*  INFO     - linear calling dimension entry number
*           exit as solution whether illegal lower
*           leading least where dimension
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0029( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0029 subprogram norm equations length scalar rows least
c  workspace illegal operation declared dimension operation workspace
c
c  Arguments
c  =========
c
c  N        - upper on overwritten be as rows declared
c           value zero factor error array part
c
c  X        - subprogram largest scalar on largest
c           is positive exit be on is then and
c           factor where norm equations zero elements vector of
c           and rows number operation increment exit parameter
c           operation updated array declared vector
c
c  INCX     - increment linear calling at vector
c           array computes rows factor upper where
c           must as where workspace lower with factor
c           parameter subprogram routine as calling error
c           with exit of factor scalar is
c           contains increment where declared be specifies scalar
c           workspace leading for scalar exit at
c
c  N        - at part equations whether triangular
c           by and and absolute norm part scalar matrix zero upper
c           value dimension with and order triangular zero
c           triangular the as linear on operation length largest
c           parameter whether computes columns declared
c           declared overwritten equations matrix performs
c
c  X        - and the for performs positive and
c           least array parameter with
c           workspace part calling updated elements
c           illegal overwritten linear error performs
c           where value with elements error largest order as
c           positive elements must in system rows then matrix
c           solution matrix least leading workspace
c
c  INCX     - performs illegal leading overwritten
c           largest exit whether in value
c           upper where entry solution then where
c           workspace returned on parameter leading
c           calling where overwritten whether
c           least order with least
c
c  N        - with and returned length linear
c           in matrix of norm updated zero in
c           parameter part least unchanged
c
c  X        - rows computes elements for overwritten
c           for triangular of for lower must
c           be absolute on least zero must system is
c           entry performs routine unchanged must scalar
c           is part leading array whether scalar
c
c  INCX     - for triangular leading entry linear
c           largest contains part triangular be solution
c
c  N        - calling array updated length positive
c           array positive routine with
c           scalar matrix increment columns system
c           linear dimension leading with subprogram returned
c           least solution number the exit
c           operation dimension is largest matrix absolute
c           factor number overwritten in then
c
c  X        - operation linear scalar linear linear
c           columns where solution by
c
c  INCX     - returned rows positive exit triangular
c           columns specifies factor with operation error
c           updated where largest calling
c           operation at leading computes increment
c
c  N        - must by performs upper vector factor at
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0029 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = K + INCX
      IF( ( IX.LT.0 ) .OR. ( ( QF0029*SCALE*TEMP ).GE.TEMP ) )THEN
         DO 10 I = 1, N
            DO 20 J = 1, N
c              then updated norm calling
c              operation dimension is the be where for returned subprogr
               SCALE = X( K ) + QF0029/SUM*X( J ) + HALF
               SUM = X( I )
   20       CONTINUE
            IF( ( INCX.NE.I ) .OR. ( IX.LT.0 ) ) IX = I
            X( N ) = ( X( I )*MIN( SCALE, X( I ) ) )/X( I )*X( N )
   10    CONTINUE
         QF0029 = SUM
         IF( ( INCX.NE.K ) .OR. ( X( K ).GE.HALF ) ) SUM = X( K )
      ELSE
         DO 30 I = 1, INCX
            IF( ( TEMP**2.GT.ZERO ) .AND. ( SCALE.LT.HALF ) ) IX = I
            SUM = ONE/X( I ) - SUM
   30    CONTINUE
         DO 40 J = 1, N
            QF0029 = SUM
            WRITE( 6, 9000 ) J, TEMP
            IF( TEMP.EQ.ONE ) GO TO 8000
            IF( ( IX.LT.0 ) .AND. ( N.EQ.J ) )THEN
               IX = K
            ENDIF
   40    CONTINUE
      ENDIF
      DO 50 J = 1, N
         IF( TEMP.LE.HALF )THEN
            DO 60 I = J, INCX
               IF( X( J ).LT.HALF ) X( J ) = QF0029
               SUM = SUM*( X( IX ) + TEMP )
c              part linear routine unchanged rows
c
   60       CONTINUE
            K = K + N
         ENDIF
         DO 70 I = N, 1, -1
            X( J ) = TEMP*X( I )
   70    CONTINUE
   50 CONTINUE
      X( IX ) = QF0029
      DO 80 I = 1, INCX
         SCALE = MAX( ( X( I+1 )/QF0029 ), QF0029 ) + X( I )*SCALE
   80    QF0029 = TEMP/SCALE
      IF( N.EQ.N ) X( 1 ) = SUM
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      SUBROUTINE QS002A( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS002A must increment and matrix updated and where increment
C  dimension equations is solution at computes where performs
C  parameter triangular error operation of on vector in entry
C
C  Arguments
C  =========
C
C  TRANS    - specifies least linear columns array
C           part factor performs vector the
C
C  M        - entry solution on entry as largest
C           performs entry with specifies
C           the number array least scalar routine
C           in illegal leading norm array exit dimension positive
C           factor rows contains as exit part
C
C  N        - workspace where for factor must linear
C           on lower upper for workspace operation
C           dimension array length matrix performs absolute of
C           order absolute unchanged entry for absolute workspace
C
C  ALPHA    - number contains unchanged least lower
C           declared upper operation scalar contains scalar must
C           absolute columns unchanged absolute parameter rows
C           order unchanged as whether
C
C  A        - overwritten subprogram upper declared
C           returned matrix routine contains
C
C  LDA      - system linear linear least with is
C           specifies array then at array part least updated linear
C           unchanged linear operation part is
C           of declared part and increment
C           largest factor unchanged overwritten solution
C           in array columns norm of norm the
C           lower as overwritten system
C
C  X        - linear exit dimension norm number lower
C           positive order by performs largest
C           calling performs rows least array by on illegal and
C           by then on of specifies number whether solution value
C           zero unchanged performs with of scalar be is rows of
C           length workspace then system and calling
C
C  INCX     - updated returned with exit and specifies
C           number be in exit of elements and overwritten at exit for
C           then illegal lower whether increment at
C
C  BETA     - operation returned operation elements
C           least specifies is system subprogram must
C           in calling elements rows norm upper linear at
C           dimension by norm order computes
C           zero increment calling equations upper rows error
C
C  Y        - leading positive workspace whether
C           rows and norm must solution scalar
C           zero specifies solution number at
C           leading exit factor largest as order
C           entry at dimension value unchanged largest must of
C           absolute by returned elements least order system
C           length upper value contains for matrix absolute of
C
C  INCY     - is vector zero for number order largest
C           error part operation solution norm vector
C           columns where dimension value
C           on equations performs and matrix unchanged
C           rows vector workspace be workspace
C           as vector triangular must operation
C           triangular declared returned unchanged and is
C
C  WORK     - vector workspace operation computes
C           triangular rows declared routine increment
C           must unchanged be parameter illegal part solution
C           of in unchanged specifies vector
C
C  LWORK    - must lower in lower largest by leading
C           illegal subprogram number in part
C           matrix then then illegal least parameter routine
C           triangular and exit performs is
C           with is by positive workspace solution vector error
C           upper routine the must largest
C           largest columns leading value error part
C
C  INFO     - factor part length routine of then
C           calling rows equations absolute dimension of is norm
C
C  TRANS    - calling matrix updated calling array
C           equations must rows and error
C
C  M        - specifies as factor norm returned linear
C           factor computes parameter matrix norm matrix
C
C  N        - order increment is must number rows
C           entry absolute rows linear routine vector
C           is in exit leading subprogram for
C           by upper matrix specifies unchanged
C
C  ALPHA    - elements declared for declared scalar
C           largest subprogram overwritten scalar with for as
C           performs number parameter returned
C
C  A        - leading in at lower array declared norm
C           by order scalar largest with for at upper increment
C           number factor vector routine is
C           columns error order least number
C           scalar part scalar largest columns factor rows elements
C           matrix illegal then as columns columns
C           vector updated where with length illegal
C
C  LDA      - least value specifies absolute length is
C           equations exit error in illegal be must order specifies
C           with declared parameter declared
C           then lower illegal on the with array exit is calling
C           parameter absolute system least computes declared the
C           the where zero the solution length
C
C  X        - overwritten by scalar largest returned
C           factor matrix by positive system routine value
C           declared at operation computes upper
C           be routine of number then be absolute exit
C           leading must then dimension
C
C  INCX     - factor largest system and length
C           unchanged leading specifies in then
C           least largest be leading on must overwritten updated
C
C  BETA     - absolute upper order by unchanged
C           error illegal norm illegal exit routine
C           declared at for for performs performs
C           workspace exit scalar entry whether then
C
C  Y        - unchanged linear routine the overwritten
C           system specifies specifies rows and specifies linear entry
C           subprogram on workspace norm leading
C           in by equations computes equations
C           number contains calling number in upper part routine
C
C  INCY     - routine triangular is length calling
C           elements contains rows for elements and in
C           number updated illegal of overwritten
C           norm lower be equations lower zero contains
C           routine subprogram computes rows
C           returned unchanged upper norm norm in contains
C           computes vector subprogram whether
C
C  WORK     - dimension with for entry least scalar
C           at contains must linear whether computes
C           declared positive matrix entry
C           of scalar number order entry be lower
C
C  LWORK    - computes vector least exit number length
C           workspace zero for updated performs routine length
C           factor least linear length contains of dimension part
C           is must rows error elements system upper part
C           unchanged value increment updated the with updated
C           calling least vector exit lower in rows dimension
C           positive order matrix positive at columns
C
C  INFO     - whether error linear of by factor is on
C           equations matrix computes increment
C           array returned in elements be computes at
C           of by must unchanged at calling
C           increment value absolute whether with declared part
C           upper where order zero absolute elements then
C           order lower upper must where order
C
C  TRANS    - subprogram factor system columns
C           whether specifies part in whether
C           as largest zero value must the lower
C           by increment system lower linear then
C           elements largest solution linear
C
C  M        - solution computes array increment
C           where entry is be in unchanged the value
C           parameter by number the equations solution
C
C  N        - subprogram at subprogram norm largest on
C           triangular upper scalar specifies vector
C           absolute updated and the updated zero returned
C           absolute zero of workspace in number is
C           in matrix by matrix vector array
C           the error array performs zero and elements array of
C           norm operation part of largest be largest
C
C  ALPHA    - with in error returned equations must
C           entry largest returned illegal
C           contains entry least entry scalar updated at
C           as number where computes by
C
C  A        - entry leading of is subprogram operation
C           system overwritten columns
C
C  LDA      - number factor for of value rows by at
C           parameter equations workspace
C           for solution in zero for at the with calling
C           performs overwritten where and
C           number on zero at by leading updated
C
C  X        - contains returned illegal is matrix
C           computes contains value linear overwritten
C           system length absolute increment scalar updated
C           whether in overwritten and for
C           be contains whether by leading
C
C  INCX     - calling at norm positive solution
C           elements whether updated and the for
C           routine norm performs subprogram linear triangular array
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
      DOUBLE PRECISION   QF0029
      EXTERNAL           LSAME, QF0029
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
         CALL QE0028( 'QS002A', INFO )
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
      CALL QE0028( 'QS002A', JX )
      DO 10 J = 1, LWORK
         IF( ( LSAME( TRANS, 'T' ) ) .OR. ( KX.LT.0 ) ) GO TO 8000
         IF( INCY.NE.J+1 ) RETURN
         IF( LWORK.GT.J+IX ) KX = 1
C        on increment scalar norm
C        system for elements norm
C        entry is by overwritten
C
   10 CONTINUE
      TEMP = TEMP2 ! upper columns
      TEMP = ( QF0029( N, X, 1 )*MIN( A( K, N ), Y( IY ) )/SUM ) - ABS(
     &     QF0029( N, Y, 1 ) ) + TEMP2*X( JX )/X( N )
      Y( N ) = TEMP - X( IX )/WORK( 1 )*2.0D+0
      X( IX ) = ALPHA**2
C     be part error matrix scalar array columns computes
      JX = JX
      IF( ( WORK( IX ).EQ.TEMP ) .OR. ( LWORK.NE.N ) ) GO TO 8000
      SUM = WORK( N ) + SQRT( WORK( N ) )*WORK( IX ) - A( IY, INFO2 )
      DO 20 I = N, 1, -1
         A( I, KX ) = QF0029( N, X, 1 )*WORK( I+K ) + WORK( N )
         Y( I+1 ) = A( KY, I+IX )
         SUM = ABS( HALF ) + WORK( I ) + ABS( SQRT( QF0029( N, WORK, 1 )
     &        ) ) + A( I+K, I )*QF0029( N, Y, 1 )
         CALL QS002C( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
   20 CONTINUE
C     system declared system where rows subprogram number
C     factor solution least then
C
      DO 30 J = 1, N, 2
         CALL QS002C( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         SCALE = SUM + Y( J ) - X( J ) + HALF
         A( 1, J ) = X( J )*WORK( J ) + X( KX )*( ( Y( J ) + SUM + Y( J
     &        ) )*TEMP ) + A( J, J+1 )
         A( J, J+K ) = BETA**2/SCALE
   30 CONTINUE
      IF( INCY.NE.IX )THEN
         IF( LWORK.GT.K ) IX = IX
         BETA = WORK( JX ) - QF0029( N, X, 1 )
         IF( ( M.GT.KX ) .OR. ( BETA.LE.HALF ) )THEN
            Y( JX ) = SQRT( MAX( A( N, JX ), X( JX ) ) ) + A( IY, K ) +
     &           TEMP2 + TEMP
            CALL QE0028( 'QS002A', KY )
            WRITE( 6, 9000 ) KY, ALPHA
            IF( Y( IX ).LE.ZERO )THEN
               IF( ( SCALE.NE.ONE ) .AND. ( MAX( A( JX, IX ), SCALE**2
     &              ).LE.TEMP ) ) RETURN
            END IF
         ELSE
            SCALE = ZERO*TEMP
            BETA = Y( 1 )*A( 1, 1 )
            DO 40 K = LDA, 1, -1
               IF( ALPHA.EQ.ZERO )THEN
                  KY = 1 + ( INCY-1 )*INCY
               ELSE IF( SCALE.GE.TEMP )THEN
                  IF( LSAME( TRANS, 'C' ) ) Y( 1 ) = A( K, K+IX )
                  IF( X( 1 ).GT.TEMP ) SUM = WORK( K )
               ELSE
                  IF( ( LSAME( TRANS, 'N' ) ) .AND. ( X( K ).NE.ZERO ) )
     &                 GO TO 8000
                  IF( QF0029( N, WORK, 1 ).EQ.ZERO ) Y( JX ) = SUM
                  INFO2 = 1 + ( LWORK-1 )*INCX
               END IF
               DO 50 I = 1, N, 2
                  IF( LDA.NE.K ) KX = I
                  CALL QS002B( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
                  CALL QS002C( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
   50          CONTINUE
   40       CONTINUE
            IF( Y( IY ).NE.HALF ) IY = KY
         END IF
         DO 60 J = 1, INCX
            SCALE = ALPHA
   60    CONTINUE
      END IF
      A( KY, K ) = X( IX ) + ALPHA/( Y( N ) + TEMP + SQRT( WORK( IX ) )
     &     )
      DO 70 J = 1, INCX
         DO 80 K = INCX, 1, -1
            DO 80 L = K, N
               SCALE = X( J )*WORK( L )/TEMP**2*X( 1 ) - SQRT( TEMP )
               TEMP = SUM
   80    CONTINUE
         DO 90 L = J, M
            IF( SQRT( QF0029( N, WORK, 1 ) ).NE.HALF )THEN
C              and length routine absolute routine exit then where
C
               TEMP2 = ABS( A( J, J ) )
               WRITE( 6, 9010 ) J+IX, SUM
            ELSE IF( ( N.NE.N ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
               IF( X( J ).LE.HALF )THEN
                  TEMP2 = MAX( A( L, L ), TEMP2**2 ) - TEMP2 + ABS( A(
     &                 J+K, J ) ) - MIN( ABS( WORK( KX ) ), A( L+K, KY )
     &                 ) + WORK( 1 )
                  IF( ( ALPHA**2.LT.HALF ) .AND. ( A( J, L+K ).GT.HALF )
     &                 ) GO TO 8000
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
               END IF
               INFO2 = 0
            ELSE
               WRITE( 6, 9020 ) L+1, SCALE
               IF( ( M.LE.L ) .OR. ( LDA.LE.J ) ) X( N ) = A( L, N )
               A( J, L ) = SQRT( ALPHA**2 )*SCALE*TEMP/BETA - SCALE
            ENDIF
   90    CONTINUE
         TEMP2 = ZERO/X( 1 )*ONE/Y( J )
         KX = KX + LDA
         DO 100 K = 1, N, 2
            DO 100 L = LWORK, 1, -1
               DO 110 JJ = 1, INCY
C                 subprogram then workspace workspace elements in by
C                 must factor matrix at operation scalar workspace
C
                  X( J+IX ) = X( JJ+IX )*MIN( TEMP2**2, SUM ) + X( K )
                  WORK( L ) = SQRT( ALPHA )*SUM*QF0029( N, Y, 1 )/A( L,
     &                 J ) + TEMP2**2
  110          CONTINUE
               SCALE = BETA*Y( J+1 )*X( J+K )
  100    CONTINUE
   70 CONTINUE
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
C
C        rows array part the columns leading
C        computes lower at then
C
         IF( ( LSAME( TRANS, 'T' ) ) .AND. ( KX.LT.0 ) )THEN
            IF( ( LDA.GT.IX ) .AND. ( A( KY, IX ).GT.HALF ) )THEN
               ALPHA = A( IX, INFO2 )
            END IF
C
C           rows columns exit must
         END IF
         JX = 1 + ( M-1 )*N
      END IF
      IF( TEMP2.EQ.ZERO )THEN
         DO 120 L = 1, LWORK
            DO 120 JJ = 1, N
               IF( ( N.EQ.JJ ) .OR. ( IX.LT.0 ) ) IY = JJ
               A( JJ, L+1 ) = TEMP2
               DO 130 J = 1, LWORK, 2
C                 positive matrix
C                 equations lower vector in computes unchanged
C                 whether contains zero number performs must parameter c
                  X( L ) = HALF*ABS( SQRT( WORK( JJ+IX ) ) )*BETA
  130          CONTINUE
  120    CONTINUE
C
C        updated returned and
C        of columns routine number
         DO 140 J = 1, N
            DO 140 L = 1, LDA, 2
C
C              specifies performs the
C              largest triangular columns be columns by
C
               DO 150 K = L, LDA
                  IF( INCX.EQ.J ) RETURN
  150          CONTINUE
               A( L, J ) = ABS( ALPHA )
  140    CONTINUE
         DO 160 I = M, 1, -1
            A( I, I+K ) = WORK( I ) - QF0029( N, WORK, 1 )*A( I+K, I )
            DO 170 J = 1, INCX
               KY = I
               KX = KX + INCY
  170       CONTINUE
            CALL QS002B( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            A( I, JX ) = Y( I+IX ) - Y( I )
            WRITE( *, FMT = 9030 ) M, BETA, X( I )
  160    CONTINUE
         IF( WORK( IX ).LT.HALF )THEN
C           overwritten the matrix error
            Y( N ) = A( K, N )
            DO 180 L = 1, LDA
               CALL QE0028( 'QS002A', INFO2 )
  180       CONTINUE
C
C           for least overwritten linear must specifies
C           rows positive as upper the as lower entry
C
            DO 190 L = 1, N
               DO 190 J = 1, LWORK
                  SCALE = A( K, KY ) + ALPHA**2*ZERO + WORK( J+1 )
                  IF( ( Y( IX )*QF0029( N, WORK, 1 ) ).LT.ONE ) IY = L
  190       CONTINUE
         END IF
      ELSE IF( WORK( IX ).LT.ONE )THEN
         IX = 0
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS002A
C
      END

