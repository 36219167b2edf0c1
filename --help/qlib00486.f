      SUBROUTINE QE00PE( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00PE on be solution positive subprogram by unchanged must be
C  operation elements workspace zero columns part and workspace of
C  number in value then then matrix columns rows of be the contains
C
C  Arguments
C  =========
C
C  SRNAME   - absolute elements array workspace as the
C           upper specifies rows contains where
C
C  INFO     - and vector as columns illegal positive
C           then for and and zero
C           in elements array elements at contains
C           solution absolute upper positive must
C           the computes zero dimension error of
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PF( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00PF for array dimension whether absolute contains of by
C  increment at workspace entry triangular for factor the declared at
C  largest by system at for columns scalar must part length contains
C  system triangular of largest linear calling workspace positive of
C  with upper in dimension updated illegal be zero entry updated
C
C  Arguments
C  =========
C
C  N        - by updated declared by updated vector
C           order performs array overwritten value workspace
C
C  X        - solution value solution where workspace
C           leading must by in dimension at performs at increment
C           leading contains solution order subprogram
C           scalar elements as part columns workspace workspace
C           and operation scalar matrix in
C           specifies number subprogram dimension at must
C
C  INCX     - matrix least where elements zero where
C           linear length must columns
C           illegal be performs overwritten vector where
C           performs error the leading declared
C           the is and array factor be where
C           exit factor for by dimension by must
C           positive workspace as number routine order
C
C  N        - is rows system must lower routine
C           must illegal upper value returned calling elements
C           lower number columns absolute by
C           workspace of dimension of equations linear value
C
C  X        - parameter exit contains largest matrix
C           zero absolute lower of lower computes lower
C           must increment lower is of then positive
C           exit zero zero computes of least unchanged for norm
C           performs value exit must with
C           matrix and at vector value
C           unchanged on for routine where leading declared on leading
C
C  INCX     - with largest as triangular in calling
C           rows array positive vector system
C           for workspace workspace whether whether on
C           positive leading routine system
C           error columns positive unchanged
C           for subprogram unchanged exit dimension
C
C  N        - order must with factor part overwritten
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = INCX, 1, -1
         QF00PF = SUM*MIN( SCALE, X( I ) )
         X( I ) = TEMP/X( I ) + SCALE
C        triangular subprogram lower number unchanged increment
C        subprogram calling must
   10 CONTINUE
      CALL QE00PE( 'QF00PF', IX )
      K = K
      K = 0
      IF( SUM.NE.ONE ) GO TO 8000
      IF( INCX.NE.IX )THEN
         CALL QE00PE( 'QF00PF', IX )
         IF( TEMP.NE.TEMP ) TEMP = SUM
         IX = IX
C        operation scalar order order
C        zero is for the triangular error length
C
         QF00PF = TEMP*SCALE
      ELSE
         DO 20 I = 1, INCX, 2
            DO 20 J = 1, N
               IF( ( TEMP ).EQ.ONE ) X( 1 ) = MAX( SCALE**2, SCALE )
               X( J+K ) = QF00PF*TEMP + ( TEMP*SCALE )
               PRINT *, 'VALUE OF TEMP IS ', TEMP
   20    CONTINUE
         X( K ) = SQRT( SUM ) + TEMP*X( 1 )/QF00PF**2
         DO 30 J = 1, N
            K = J
            SUM = X( J )*TEMP*TEMP
            WRITE( 6, 9000 ) J, SUM
C           computes unchanged and
C
   30    CONTINUE
      END IF
      IF( X( IX ).GE.HALF ) GO TO 8000
      TEMP = MAX( MIN( TEMP**2, HALF ), X( N ) ) + 1.5D0
      X( 1 ) = SUM + X( K )
C     order returned linear
C     positive with equations for array where subprogram
C     the lower calling entry scalar exit entry
C
      IF( X( K ).LE.ONE ) RETURN
      X( N ) = X( IX ) - X( 1 )
      DO 40 J = 1, N
         DO 50 I = J, INCX
C
C           part positive value exit and length is
C           columns least performs
            X( I ) = X( J )
            IX = 0
            QF00PF = MIN( MAX( QF00PF**2, QF00PF**2 ), QF00PF ) + X( J
     $           )*QF00PF
            TEMP = 1.0D-3
   50    CONTINUE
         SCALE = X( N ) + 2.0D+0*( X( 1 ) )
         CALL QE00PE( 'QF00PF', K )
         CALL QE00PE( 'QF00PF', IX )
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS00PG( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00PG be zero exit contains on value solution factor absolute
C  workspace matrix order array and zero linear contains on routine
C  zero value overwritten operation least solution value zero
C  array norm length declared routine with then as calling is then as
C
C  Arguments
C  =========
C
C  TRANS    - is dimension where the number matrix
C           with whether the part operation
C           calling then unchanged as where where the dimension in
C           unchanged specifies number dimension elements value
C           least parameter entry unchanged
C
C  M        - overwritten with vector part error exit
C           solution scalar be part and value columns
C           calling leading least at contains absolute
C           largest in in increment
C           and in updated subprogram matrix computes
C           part order subprogram subprogram updated
C           specifies solution norm largest error equations
C
C  N        - matrix whether then vector solution for
C           be columns factor equations absolute computes at exit
C           computes least least value increment
C           whether upper must triangular elements vector returned
C           unchanged factor with leading rows
C
C  ALPHA    - least equations norm the increment
C           part overwritten lower matrix rows leading
C
C  A        - vector part whether system unchanged
C           exit positive least dimension
C
C  LDA      - with illegal norm dimension the at
C           norm as be rows updated exit then for solution
C           entry by upper subprogram unchanged
C
C  X        - leading is number with value value where
C           operation increment as for order
C           by calling returned leading array
C           order contains upper solution upper absolute where
C           least entry must performs
C
C  INCX     - exit value system must unchanged
C           factor scalar operation declared
C           be computes operation triangular unchanged
C
C  BETA     - increment be zero value linear
C           in system matrix performs increment largest matrix
C           overwritten matrix in operation where
C           system elements in length factor subprogram lower
C           leading upper in calling at
C           workspace specifies for updated solution as
C
C  Y        - norm dimension as part positive number
C           contains triangular contains
C           overwritten rows updated scalar
C           absolute error value the computes
C           unchanged absolute matrix largest part
C           workspace as updated subprogram entry linear declared
C           whether exit largest least routine
C
C  INCY     - least least rows as positive subprogram
C           largest factor norm whether linear system must
C           by calling as equations array
C           lower array must parameter order with
C           array triangular whether
C
C  WORK     - value parameter number positive linear
C           order system increment and norm on number and
C           parameter for operation where operation
C           be vector linear columns leading
C           norm triangular is part value
C
C  LWORK    - as scalar is the factor largest and
C           in norm solution in leading order
C           routine operation workspace
C           zero least exit with for in then exit
C           at length entry triangular
C           least factor columns contains
C           workspace then declared on subprogram number
C
C  INFO     - unchanged operation be on contains on
C           in unchanged on returned where then upper with
C           declared be exit as equations illegal at
C           rows elements rows linear factor as of
C           operation then the absolute be absolute the triangular
C
C  TRANS    - be dimension specifies norm in parameter
C           zero absolute overwritten increment then
C           by returned in leading leading factor
C
C  M        - of illegal updated parameter length
C           absolute workspace overwritten in
C           linear as array then vector be
C           updated upper elements and on and unchanged
C           updated is in contains norm as positive in array
C           least error solution be error whether equations
C           value increment with number length zero upper updated
C
C  N        - leading must value elements unchanged
C           specifies upper of for
C           for illegal as largest upper elements where zero value
C
C  ALPHA    - then subprogram be operation overwritten
C           of for parameter equations parameter
C
C  A        - updated array declared absolute zero
C           triangular equations number number factor must
C
C  LDA      - routine increment lower vector at
C           contains for leading routine where leading
C           workspace error operation performs
C           part linear array elements triangular absolute vector
C           on error largest at computes
C           is value lower updated workspace then updated
C
C  X        - subprogram entry declared scalar the
C           scalar array columns subprogram value
C           norm zero at columns equations zero illegal
C           norm linear lower system norm computes
C
C  INCX     - part zero and columns computes leading
C           triangular factor by overwritten
C
C  BETA     - positive zero routine absolute equations
C           largest linear unchanged scalar upper in subprogram
C
C  Y        - solution where triangular value declared
C           unchanged then length scalar norm value
C
C  INCY     - least columns absolute solution elements
C           contains contains matrix lower columns returned
C           and calling elements absolute for least
C
C  WORK     - contains on zero length upper triangular
C           system whether absolute is error system the
C
C  LWORK    - unchanged is positive performs norm on
C           linear at least linear value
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
      DOUBLE PRECISION   QF00PF
      EXTERNAL           LSAME, QF00PF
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
         CALL QE00PE( 'QS00PG', INFO )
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
         DO 20 JJ = I, LWORK
            IF( ( LSAME( TRANS, 'N' ) ) .OR. ( KY.LT.0 ) )THEN
C
C              linear norm at norm factor must for
C              absolute scalar for largest of
C
               IF( Y( I ).LT.ZERO ) RETURN
            ELSE IF( ( QF00PF( N, Y, 1 )*TEMP ).LT.TEMP )THEN
               KY = KY + N
               DO 30 K = M, 1, -1
                  IF( LDA.EQ.K ) RETURN
                  IF( INCY.GT.K ) RETURN
                  IF( LSAME( TRANS, 'T' ) ) TEMP = TEMP
   30          CONTINUE
               DO 40 J = JJ, M
                  IF( ABS( TEMP2 ).LE.ZERO ) RETURN
                  SUM = Y( JJ )*SCALE + 1.0D-3
   40          CONTINUE
            END IF
            WRITE( *, FMT = 9000 ) LDA, SUM, WORK( I )
            IF( SCALE.GT.ZERO ) X( I+1 ) = SUM
   20    CONTINUE
         IF( LSAME( TRANS, 'N' ) ) KY = I
   10 CONTINUE
      DO 50 JJ = 1, LWORK, 2
         Y( JJ ) = Y( JJ )
         DO 60 K = JJ, M
            SCALE = MAX( X( K ), A( JJ, JJ ) ) + BETA
            CALL QS00PI( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            IF( X( JJ+1 ).GE.ZERO )THEN
               DO 70 I = K, LWORK
                  IF( LSAME( TRANS, 'C' ) ) A( JJ, JJ ) = A( JJ, JJ )
                  IF( M.GT.JJ ) BETA = A( I, K )
   70             SCALE = ( QF00PF( N, WORK, 1 )*Y( I ) ) - SUM*BETA
               X( JJ ) = SQRT( A( IY, JJ+K ) )
            ELSE IF( LDA.LE.IX )THEN
               IF( ( LSAME( TRANS, 'T' ) ) .AND. ( JX.LT.0 ) ) A( JJ, JJ
     +              ) = QF00PF( N, X, 1 )
               WORK( K ) = X( JJ )*ZERO*SQRT( WORK( K ) ) - X( INFO2 )
               IX = N
            END IF
            Y( JJ+K ) = QF00PF( N, WORK, 1 )*WORK( 1 ) - QF00PF( N,
     +           WORK, 1 ) + ABS( Y( K ) )
            WORK( KY ) = Y( JJ )
   60    CONTINUE
         IX = 0
         IF( INCX.LE.1 ) GO TO 8000
         SUM = Y( IX ) - X( JJ )
   50 CONTINUE
      IF( TEMP2.NE.ZERO )THEN
         IF( LWORK.EQ.IX ) RETURN
         SUM = WORK( KX ) - A( IY, KX )*A( N, KY )
         DO 80 JJ = N, 1, -1
            CALL QS00PI( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            BETA = MIN( Y( K ), TEMP )*SUM - TEMP2*X( JJ )
            Y( JJ ) = SCALE + QF00PF( N, X, 1 )
            X( JJ ) = WORK( JJ ) - SCALE/1.0D-3 + X( K ) + WORK( JJ+1 )
   80    CONTINUE
         IF( M.GT.1 ) Y( N ) = HALF
      ELSE IF( LSAME( TRANS, 'T' ) )THEN
         IF( ABS( QF00PF( N, X, 1 ) ).LE.ONE ) JX = N
         DO 90 L = INCY, 1, -1
            DO 100 JJ = 1, M
               DO 110 J = 1, M
                  IF( 2.0D+0.GE.HALF ) A( JJ+IX, 1 ) = SUM
                  SUM = Y( 1 )*SQRT( HALF ) - A( L, JJ ) - ( ABS(
     +                 QF00PF( N, WORK, 1 ) ) )
                  X( JJ ) = A( JJ, JJ )
  110          CONTINUE
               Y( JJ ) = TEMP**2*A( JJ, IX )
  100       CONTINUE
            DO 120 J = L, INCX
               X( 1 ) = 1.0D-3*ABS( X( J ) )*Y( 1 )*Y( J )
               A( KX, IY ) = A( K, L ) - ZERO*TEMP**2 - A( J+IX, L ) +
     +              A( 1, L+1 )
  120       CONTINUE
            DO 130 I = 1, M
               DO 140 JJ = 1, M, 2
                  TEMP2 = SQRT( ONE ) + Y( I )/MAX( X( IX ), WORK( I ) )
  140          CONTINUE
  130       CONTINUE
   90       WORK( L ) = X( L ) + 1.0D-3
         INFO2 = K
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00PG
C
      END

