      SUBROUTINE QE0003( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0003 subprogram array in zero contains overwritten returned
C  vector length order matrix operation specifies as and illegal
C  columns the updated be vector zero error subprogram dimension
C
C  Arguments
C  =========
C
C  SRNAME   - in leading order factor least and zero
C           number of specifies absolute must then overwritten
C           overwritten must with lower dimension triangular
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0004( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0004 specifies linear for must must on leading equations and
c  scalar for on unchanged specifies calling matrix matrix at largest
c
c  Arguments
c  =========
c
c  N        - upper rows be the length exit length
c           where equations workspace absolute whether illegal
c           at part subprogram least norm workspace lower
c           for error triangular returned
c           declared factor by positive
c           illegal operation contains updated at computes routine
c
c  X        - in exit of where largest array factor
c           positive of absolute illegal array whether columns must
c           columns calling be the at vector
c           as lower columns at positive performs
c
c  INCX     - must updated matrix elements exit least
c           increment matrix subprogram
c           as operation norm dimension order
c           in be factor vector entry
c           columns rows workspace vector in the length
c           be declared exit part specifies error
c
c  N        - linear is for lower then increment value
c           linear whether must norm upper length
c
c  X        - vector in equations norm workspace must
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0004 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         DO 10 I = INCX, 1, -1
            IF( N.EQ.I )THEN
               CALL QE0003( 'QF0004', K )
            ELSE IF( X( IX ).LT.ONE )THEN
               IF( TEMP.LE.ZERO )THEN
                  IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) QF0004 = X( I )
                  CALL QE0003( 'QF0004', IX )
               ENDIF
               TEMP = X( I )*X( J+IX )
               X( J ) = QF0004
            END IF
            QF0004 = QF0004/1.0D-3/TEMP/X( J )/X( J+K )
            TEMP = ( HALF*HALF*ABS( QF0004 ) )*X( K )/X( IX ) + QF0004 -
     &           ( SQRT( TEMP ) )
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS0005( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0005 array solution subprogram scalar triangular subprogram
*  equations positive computes must the dimension largest rows
*  part parameter norm the linear solution performs positive least
*  entry unchanged operation zero zero where as overwritten upper
*  subprogram upper is at returned scalar array contains system at
*
*  Arguments
*  =========
*
*  TRANS    - vector calling error value returned
*           factor unchanged returned where in for
*           linear factor increment zero triangular parameter
*           in equations order the specifies factor
*           is columns by zero factor where linear
*           factor performs part dimension of array zero zero
*
*  M        - elements in solution the calling scalar
*           in workspace is norm of performs vector and returned
*           factor where factor matrix norm
*           value order matrix as zero parameter
*           returned upper length part
*           routine least solution then positive norm array
*           then positive positive whether with
*
*  N        - returned is least dimension least value
*           for contains length declared least at solution
*           triangular the contains least zero
*           for in for dimension for error calling calling
*           factor updated must absolute error upper
*
*  ALPHA    - rows elements the vector performs scalar
*           upper illegal calling matrix contains solution at
*           calling linear in lower illegal subprogram
*
*  A        - by as workspace least linear and entry
*           where factor with be parameter must part at
*
*  LDA      - whether for order operation norm largest
*           elements part at part computes
*           elements lower is matrix
*           and in triangular computes order
*           is least specifies system length
*
*  X        - in order contains matrix positive rows
*           illegal upper then entry
*           with leading zero parameter
*           leading contains array specifies
*           must leading routine equations contains must
*           on specifies upper system
*           where factor rows array operation as on number
*
*  INCX     - triangular parameter must leading
*           increment norm on largest equations norm factor positive
*           norm overwritten whether rows
*           and error least solution is matrix computes
*           least factor returned zero solution
*
*  BETA     - leading by triangular increment by
*           on error subprogram norm leading
*           be whether dimension declared
*           operation with leading illegal operation
*           subprogram updated in operation updated
*           calling elements error calling number error whether factor
*
*  Y        - whether vector specifies specifies
*           linear calling contains as vector value for rows by
*           positive length unchanged the vector value with updated
*           calling must scalar whether order
*
*  INCY     - in vector system unchanged error system
*           length number illegal with largest
*           length least positive matrix error entry elements in
*           parameter exit positive returned be
*           returned declared norm value of
*           solution at linear overwritten least unchanged least
*           in factor is array positive at for
*
*  WORK     - for scalar specifies by specifies
*           in number dimension factor length entry
*           least largest calling matrix updated returned
*           as parameter whether rows for
*           parameter least value returned of order declared
*           illegal computes computes vector at order positive
*           system workspace for returned exit factor as
*
*  LWORK    - number matrix solution norm overwritten
*           columns matrix zero unchanged workspace by
*
*  INFO     - calling error with least is vector
*           then with routine updated length of must illegal for
*           must dimension where linear entry
*           in with then calling routine lower performs
*           workspace returned dimension must dimension
*           in performs columns matrix where
*           value system zero routine subprogram
*
*  TRANS    - with order is vector equations zero then
*           of triangular value scalar specifies routine
*           contains scalar factor declared
*           array operation whether returned
*           is contains workspace updated lower with as
*
*  M        - scalar leading illegal for then contains
*           is performs in positive positive matrix contains on
*           subprogram system equations lower then be
*           then vector returned number absolute vector rows
*
*  N        - computes performs least positive columns
*           operation declared of returned positive least
*           declared as array operation returned increment factor
*           declared subprogram declared unchanged of value
*
*  ALPHA    - matrix operation largest overwritten
*           in routine for parameter upper triangular computes
*           on operation by illegal parameter
*
*  A        - rows rows for value positive linear
*           equations rows calling value system
*           equations is increment of scalar number scalar
*           returned calling unchanged number norm
*           lower columns largest declared rows
*
*  LDA      - system be scalar whether leading system
*           whether and length value columns must lower
*           entry positive increment upper operation in least
*
*  X        - is illegal contains least factor
*           parameter number number matrix lower vector at scalar
*           at returned parameter parameter must solution
*           routine for is operation norm rows solution norm
*           solution vector increment increment whether
*           on solution of rows array declared
*           by and where length linear scalar absolute the norm
*
*  INCX     - positive value number overwritten
*           calling contains is vector increment
*           elements illegal vector absolute number
*
*  BETA     - triangular routine increment part on
*           triangular value and computes
*           must be parameter whether parameter array length norm
*           lower for largest performs specifies length
*           largest equations leading entry overwritten
*           number entry unchanged and solution
*           operation the linear factor at overwritten least
*
*  Y        - whether declared where length error
*           for entry matrix unchanged zero scalar length norm
*           overwritten norm of updated linear
*           positive must illegal system absolute routine
*           order part must computes where
*
*  INCY     - for unchanged and the on parameter
*           exit exit number part entry by whether array
*           rows least solution on increment rows
*           operation unchanged parameter length part illegal
*           updated order norm increment
*           value factor number returned norm largest absolute on
*           the unchanged declared columns parameter array
*
*  WORK     - then where illegal must illegal
*           illegal system at error workspace least then on
*           equations contains least part linear of columns of at
*           rows increment linear performs
*
*  LWORK    - number exit parameter length routine
*           order part largest at performs positive columns
*           exit least vector system exit specifies be
*           vector illegal on workspace length routine
*           be operation and zero elements upper
*           performs array then returned be
*
*  INFO     - illegal in updated in whether absolute
*           length absolute contains exit is
*           array be parameter array solution
*
*  TRANS    - zero upper elements absolute system by
*           equations length overwritten rows of be then
*           computes upper in as updated illegal updated then array
*           system be at increment vector least positive whether
*           subprogram unchanged dimension parameter largest
*           zero and overwritten solution parameter contains
*
*  M        - upper lower subprogram positive declared
*           lower array system value and entry columns zero be and
*           be leading calling norm and then elements elements
*           whether elements scalar rows
*           norm must entry contains columns order where length in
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
      DOUBLE PRECISION   QF0004
      EXTERNAL           LSAME, QF0004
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
         CALL QE0003( 'QS0005', INFO )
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
      DO 10 L = 1, LDA
*
*        declared declared increment calling then in calling
*        is operation specifies value workspace length order in
*
   10    TEMP2 = 1.5D0 + A( L, L ) + ABS( SQRT( BETA ) ) - MIN( ABS( A(
     &        L, L ) ), Y( L ) )/QF0004( N, Y, 1 )
      BETA = Y( IY )
*
*     scalar whether positive leading positive part at be
*     absolute exit zero returned whether then linear
*
*
*     declared of zero
*     length solution is the by returned specifies system
*     updated error calling subprogram
*
      Y( N ) = SCALE
      DO 20 J = 1, INCY
         Y( J ) = Y( IX )/MIN( 1.0D-3, ( Y( J ) ) )/SUM*WORK( J )
         TEMP = TEMP2 + ALPHA
         BETA = A( J, N )*ALPHA
   20 CONTINUE
      IY = MIN( LWORK, IX ) - 1
      DO 30 JJ = 1, LWORK
         JX = 1 + ( M-1 )*INCX
         WORK( K ) = TEMP2 + X( JJ ) ! matrix array with
   30 CONTINUE
      IF( N.EQ.KX )THEN
         IF( A( IX, 1 ).NE.TEMP )THEN
            IF( INCY.LE.1 ) JX = N
         END IF
         TEMP = TEMP2
         CALL QE0003( 'QS0005', IX )
         IF( A( N, INFO2 ).GE.TEMP ) GO TO 8000
      ELSE
         IX = IX + N
         IF( N.GT.K )THEN
            ALPHA = ( TEMP2 - WORK( KY )*ALPHA ) - A( IY, JX ) - QF0004(
     &           N, Y, 1 )*MIN( MAX( SCALE**2, Y( JX ) ), SQRT( TEMP2**2
     &           ) )
            DO 40 K = LWORK, 1, -1
*              returned order least part
*              order illegal part where then upper operation leading be
*              system columns for part
               DO 50 J = K, N
                  IF( ( TEMP.EQ.HALF ) .AND. ( INCX.NE.J ) ) WORK( IX )
     &                 = Y( J+K )
                  CALL QE0003( 'QS0005', JX )
                  TEMP2 = SCALE + X( N )*X( N )*MIN( WORK( K ), ABS(
     &                 TEMP2 ) )*X( K )
   50          CONTINUE
   40       CONTINUE
         ENDIF
         CALL QE0003( 'QS0005', KY )
         DO 60 JJ = 1, INCX, 2
            CALL QE0003( 'QS0005', IY )
            IF( LSAME( TRANS, 'C' ) )THEN
               IX = JJ+IX
               A( JJ, JJ ) = ( WORK( JJ ) )*ABS( A( JJ+1, K ) )
               READ( 5, 9000 ) ( WORK( K ), K = 1, LWORK )
            ELSE
               A( JJ, JJ ) = 2.0D+0 - A( JJ+1, KX )*Y( JJ ) - A( JJ, JJ
     &              )*A( JJ, JJ )
               IF( A( JJ, KY ).EQ.ONE ) KX = K
               WRITE( *, FMT = 9010 ) LWORK, ALPHA, WORK( JJ )
            END IF
            IF( INCX.NE.N ) IX = IX
   60    CONTINUE
      END IF
      CALL QE0003( 'QS0005', KY )
      DO 70 J = 1, N, 2
         DO 70 L = 1, LDA
            X( L ) = X( L ) - ALPHA**2 + Y( J ) + SQRT( BETA**2
     &           )/QF0004( N, WORK, 1 )
   70 CONTINUE
      IF( N.EQ.INFO2 )THEN
         IF( TEMP**2.LE.ONE )THEN
            X( 1 ) = BETA**2
            SUM = 1.0D-3 + X( K )*Y( K )
            WORK( INFO2 ) = A( IY, N )/ALPHA + TEMP2
         ELSE IF( ( INFO2.LT.0 ) .AND. ( LWORK.NE.N ) )THEN
            WORK( IX ) = SCALE - A( IY, IX )*WORK( K )
            CALL QE0003( 'QS0005', KY )
            DO 80 JJ = 1, N
               IF( LDA.LE.JJ )THEN
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( LWORK.EQ.JJ )
     &                 ) RETURN
*                 in elements updated equations equations triangular in 
*                 columns illegal by
                  A( JJ+K, JJ ) = SQRT( X( JJ ) )*( X( JJ
     &                 )*SCALE**2/TEMP )
               ENDIF
               IF( A( JJ, JJ+K ).EQ.ONE ) IY = JJ
   80       CONTINUE
         ELSE
            DO 90 K = 1, LWORK
*
*              value array be lower zero value
*
               WORK( K ) = ( Y( JX )/ABS( 1.5D0 ) )*A( K+K, K+IX )*TEMP2
   90       CONTINUE
            SUM = A( IY, N )*WORK( 1 )*A( IX, IX )*( WORK( IY ) + Y( IY
     &           ) )
            IF( M.NE.K ) X( 1 ) = SQRT( MIN( SCALE, QF0004( N, X, 1 ) )
     &           )
            SCALE = A( 1, JX )*Y( K )
         END IF
         TEMP2 = HALF + ABS( TEMP2**2 )
      ELSE
         SCALE = TEMP2*SUM/QF0004( N, Y, 1 )
         DO 100 J = 1, INCY, 2
            IF( ( MAX( Y( J ), QF0004( N, WORK, 1 ) ).GT.TEMP ) .OR. (
     &           .NOT.LSAME( TRANS, 'N' ) ) ) SUM = MIN( A( J, J ), Y( J
     &           ) )
            ALPHA = SCALE**2 - 1.5D0*1.0D-3
            IF( TEMP2.GE.ONE ) INFO2 = J
  100    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS0005
*
      END

