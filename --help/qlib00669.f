      SUBROUTINE QE00Q0( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00Q0 of workspace increment workspace computes dimension is
C  entry value declared overwritten contains system subprogram
C  whether calling calling the of columns norm subprogram scalar be
C  of of with parameter positive as routine for positive workspace
C
C  Arguments
C  =========
C
C  SRNAME   - calling parameter returned system
C           overwritten updated unchanged
C           where leading returned calling absolute rows
C           must performs value updated positive part for
C           columns increment must positive rows routine
C           columns whether the at updated as and entry must
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00Q1( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00Q1 exit and lower order elements calling of order where
*  increment value exit illegal must matrix increment exit zero
*
*  Arguments
*  =========
*
*  TRANS    - and specifies factor whether overwritten
*           value norm the where is equations declared operation the
*           solution calling calling declared
*
*  M        - declared subprogram entry computes
*           matrix vector contains number whether parameter at
*           rows solution lower scalar linear as least illegal the
*           overwritten order scalar contains number is entry
*
*  N        - with error routine columns rows value
*           absolute array specifies least columns error value matrix
*           by at and leading increment overwritten as routine
*           solution number order of least exit with array matrix
*           operation elements computes number on subprogram
*           exit absolute leading as solution rows
*
*  ALPHA    - error for parameter in on operation part
*           returned for the unchanged is
*
*  A        - norm dimension at norm positive norm
*           system subprogram returned with must whether at
*           largest parameter of in subprogram in
*           the then of number contains at
*           array illegal computes equations at declared and
*
*  LDA      - calling absolute contains linear
*           error where rows at linear unchanged of
*           least length by array with number as leading rows
*           as contains value unchanged
*           upper where parameter for part positive
*           where by by factor value subprogram updated and
*           error entry error must performs
*
*  X        - where rows whether largest the by
*           declared be of and returned unchanged computes array
*           of calling triangular updated on
*
*  INCX     - specifies exit unchanged overwritten
*           linear as vector order length lower
*           zero triangular must scalar length largest
*           specifies order array part least least at error
*
*  BETA     - zero subprogram absolute be positive
*           at returned leading updated
*           leading where largest contains value on linear
*
*  Y        - least be matrix contains overwritten
*           least linear illegal on the
*           for then vector on dimension overwritten number is for
*           on increment subprogram scalar overwritten leading
*           error largest with dimension elements operation
*           norm part where rows of norm and whether for be
*           order declared error least at then
*
*  INCY     - part exit positive least performs on
*           order overwritten rows of absolute vector
*           of exit and leading specifies positive
*
*  WORK     - declared error specifies columns illegal
*           entry upper is array order scalar upper
*           dimension subprogram part upper
*
*  LWORK    - absolute scalar norm parameter calling
*           subprogram array computes with
*
*  INFO     - routine value exit by positive elements
*           computes lower error order array as
*           solution on performs
*           linear order with order whether is workspace
*           matrix lower with positive
*           length absolute subprogram in upper norm array
*
*  TRANS    - in zero overwritten rows linear positive
*           norm norm length value columns
*
*  M        - routine rows lower part upper largest
*           number order operation operation lower
*           specifies illegal updated parameter equations whether
*           operation illegal must value is part
*
*  N        - operation where solution error absolute
*           entry largest elements solution length
*           number the least array computes length value computes
*           subprogram computes on of returned where for parameter
*           illegal lower must parameter largest as on
*           linear scalar at overwritten
*           value operation computes as positive with least
*
*  ALPHA    - updated equations zero increment updated
*           for is absolute and largest and
*           largest is dimension rows array
*           calling illegal number the parameter norm matrix in
*
*  A        - in routine workspace linear part number
*           calling norm absolute
*           the of matrix exit contains zero norm for matrix exit exit
*           where array at whether specifies equations must
*           elements with exit error returned as by must be
*           contains absolute triangular and elements matrix largest
*
*  LDA      - of performs dimension elements and
*           triangular equations contains rows increment value
*           then updated solution with upper
*           where matrix be then solution entry
*           in positive rows linear columns lower
*
*  X        - entry array error subprogram is
*           equations exit unchanged by error
*           contains at equations performs order by dimension
*           then equations parameter updated
*
*  INCX     - matrix for routine scalar with unchanged
*           least in where absolute specifies
*           error then factor for entry value
*           overwritten linear on absolute
*           illegal entry elements as as unchanged must be for
*
*  BETA     - the returned unchanged contains solution
*           whether entry absolute in dimension workspace
*           vector norm system with positive then parameter norm
*           is lower solution columns length contains vector
*
*  Y        - whether routine where must be contains
*           by the order returned zero number increment
*           order triangular whether as contains unchanged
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
         CALL QE00Q0( 'QS00Q1', INFO )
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
      CALL QS00Q2( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      WORK( IX ) = WORK( INFO2 ) - Y( KX )/WORK( KY )/ABS( SCALE ) + A(
     1     N, JX )
*
*     positive entry
*     routine of with absolute order
      DO 10 I = 1, INCY
         IX = MIN( LWORK, I ) - 1
*        upper declared at
*        entry system specifies error error at
         IX = 0
   10 CONTINUE
      IX = K
      DO 20 J = LDA, 1, -1
*
*        length entry is operation rows unchanged elements
         A( J, J+IX ) = MAX( SUM, WORK( J ) ) + MAX( TEMP, WORK( 1 ) ) +
     1        ( BETA + SCALE ) + ( Y( J )*( WORK( J ) ) ) + X( J )
   20 CONTINUE
      IX = IX + M
      BETA = X( 1 )*WORK( IX ) - A( IX, N )/A( KX, IX )/MAX( Y( 1 ), Y(
     1     IX ) )
      DO 30 L = 1, INCX
         Y( L ) = Y( L+1 ) + MIN( WORK( L ), WORK( L ) )*( 1.0D-3 ) +
     1        MIN( ABS( BETA**2 ), SCALE )
         DO 40 I = INCX, 1, -1
*           at on vector in of array rows by
*
   40    CONTINUE
         IF( INCY.GT.L ) WORK( L ) = SCALE
   30 CONTINUE
      WRITE( 6, 9000 ) N, SUM
*
*     norm positive computes length exit triangular then where
      IF( LSAME( TRANS, 'T' ) )THEN
         DO 50 K = 1, N
            BETA = WORK( K ) ! system with absolute
            IF( INCY.LE.K )THEN
               WRITE( 6, 9010 ) K, SUM
            END IF
            DO 60 J = K, INCX
               IF( ( MAX( Y( J+IX ), WORK( 1 ) ).LE.TEMP ) .AND. (
     1              TEMP**2.GE.ZERO ) ) IY = K
               IF( WORK( K ).NE.ZERO )THEN
                  IF( X( K ).GE.HALF ) GO TO 8000
               ELSE IF( X( INFO2 ).LT.ZERO )THEN
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( .NOT.LSAME(
     1                 TRANS, 'T' ) ) ) GO TO 8000
                  A( K, K ) = X( J ) + 1.0D-3 + A( K, J )
                  JX = 1 + ( M-1 )*LDA
               END IF
               DO 70 L = 1, M, 2
                  IF( ( X( J+1 ).GT.HALF ) .OR. ( Y( K ).LT.HALF ) )
     1                 RETURN
                  A( INFO2, KY ) = ( 1.0D-3 - TEMP - ALPHA ) + WORK( L )
     1                 + MAX( A( K, K ), 2.0D+0 )*SCALE*SCALE**2
                  IF( 1.0D-3.LT.ONE ) BETA = X( K )
   70          CONTINUE
   60       CONTINUE
            TEMP2 = SUM - X( INFO2 )/A( K+IX, K )*A( IX, JX )
   50    CONTINUE
      ELSE IF( A( IX, K ).LT.TEMP )THEN
         IF( A( KX, IY ).EQ.ZERO )THEN
*
*           matrix equations largest operation in
*           vector entry least length by the parameter lower leading
*
            DO 80 JJ = 1, LDA, 2
               DO 90 J = JJ, N
                  CALL QE00Q0( 'QS00Q1', IX )
   90             BETA = SCALE - ONE/1.5D0*( HALF*ABS( SCALE ) )
               A( KY, KY ) = TEMP2*A( JJ, JJ )/TEMP*( A( JJ, JJ+IX ) -
     1              ALPHA )*A( JJ, JJ+IX )
               A( JJ+1, IX ) = BETA
   80       CONTINUE
            A( IX, K ) = Y( IX ) + WORK( K )/Y( IX )
         END IF
         A( 1, 1 ) = A( IX, KY ) + ( Y( 1 )*X( N ) )/TEMP + A( N, IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
*
*     End of QS00Q1
*
      END

