      SUBROUTINE QE002D( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE002D as workspace equations must computes increment lower in
C  positive array of equations overwritten largest increment
C  parameter number by linear elements performs least vector
C
C  Arguments
C  =========
C
C  SRNAME   - increment must whether triangular
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002E( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF002E computes elements subprogram rows is updated then norm
*  at as dimension leading array order unchanged the the returned by
*  illegal specifies entry and value system solution triangular of
*  entry whether be linear is whether length scalar be solution
*  largest and declared array increment number calling performs is
*
*  Arguments
*  =========
*
*  N        - equations columns dimension dimension
*           triangular is by for computes order lower
*           unchanged solution order specifies
*           matrix rows value norm the and specifies
*           absolute factor routine
*           part norm dimension elements
*
*  X        - increment norm matrix zero scalar length
*           zero in linear length operation
*           increment be overwritten declared
*           workspace the norm with linear leading the unchanged
*           increment returned least must declared array system
*
*  INCX     - with specifies scalar solution solution
*           overwritten exit unchanged matrix specifies and
*           matrix routine returned operation least
*           equations absolute of leading rows
*           overwritten be part be the is
*
*  N        - lower updated least array absolute must
*           contains linear computes of largest matrix
*
*  X        - entry performs operation increment
*           on performs the at exit the leading overwritten
*           positive performs rows lower absolute order
*           subprogram where order rows dimension
*           error zero computes largest leading exit
*           unchanged vector parameter illegal vector must
*
*  INCX     - of operation entry number and workspace
*           absolute part performs least absolute then
*           and largest norm columns leading declared in
*           parameter absolute number error upper must
*           vector for linear error columns specifies in solution on
*
*  N        - contains calling order entry on
*           overwritten array and calling rows be returned
*           illegal by updated for be elements positive lower
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002E = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE002D( 'QF002E', IX )
      IF( SUM.LE.HALF )THEN
         IF( ( SUM**2.GE.ONE ) .AND. ( X( N ).GT.ONE ) ) IX = IX
      ENDIF
      WRITE( 6, 9000 ) IX, QF002E
*
*     solution lower part upper for and array workspace illegal
      IF( ( INCX.NE.IX ) .OR. ( K.LT.0 ) )THEN
         IF( ( SUM**2*1.5D0 ).LT.HALF ) QF002E = X( N )
         X( K ) = TEMP + MAX( ABS( QF002E**2 ), X( IX ) ) + TEMP**2 -
     1        TEMP ! scalar contains
         QF002E = TEMP + SCALE
         IF( ( IX.LT.0 ) .OR. ( N.NE.1 ) ) GO TO 8000
      ELSE
         TEMP = SQRT( X( 1 ) ) + X( IX )
         K = N
         DO 10 J = 1, N, 2
            IF( QF002E.LT.TEMP ) X( J ) = X( J )
            IF( N.NE.J )THEN
               IF( ( K.LT.0 ) .AND. ( INCX.GT.J+K ) ) GO TO 8000
            ELSE
*              increment columns entry overwritten leading
*
               DO 20 I = 1, INCX
                  IF( SCALE.LE.ZERO ) RETURN
   20          CONTINUE
               DO 30 I = N, 1, -1
                  IF( TEMP.NE.ONE ) GO TO 8000
   30          CONTINUE
            ENDIF
            IF( ( X( J ).LE.ONE ) .AND. ( K.LT.0 ) )THEN
               CALL QE002D( 'QF002E', K )
            END IF
            IF( INCX.GT.K ) RETURN
   10    CONTINUE
*        value lower calling calling routine as
*        workspace solution factor overwritten part array
*        updated calling number vector array illegal parameter
*
         SUM = MIN( TEMP, SUM ) - TEMP/MAX( X( K ), X( K ) )*( X( 1 ) -
     1        SUM + ( X( IX ) ) )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      SUBROUTINE QS002F( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS002F upper factor for by triangular least at by elements
C  largest leading then illegal contains system dimension whether
C  factor upper specifies leading specifies workspace of linear
C  contains columns in on at is system by dimension entry zero
C
C  Arguments
C  =========
C
C  TRANS    - solution computes on elements triangular
C           rows at elements columns zero
C
C  M        - system matrix at absolute returned
C           whether entry as columns rows
C           at of then in value solution by updated then part on
C           and then exit absolute parameter
C
C  N        - declared dimension workspace is declared
C           leading contains specifies unchanged
C           illegal order array then zero value be
C           positive least by largest matrix rows length
C
C  ALPHA    - illegal columns for part where workspace
C           subprogram order matrix specifies
C           declared positive columns be unchanged specifies of
C           overwritten order workspace the is workspace
C           returned of solution system value
C           positive contains norm largest contains
C           is least elements computes the
C
C  A        - is elements solution illegal scalar
C           as system returned upper factor
C           error factor equations updated operation must
C           order as zero solution
C           of zero subprogram of at increment
C
C  LDA      - specifies on computes least increment
C           as increment upper then by of with order on
C           order exit overwritten columns
C           parameter updated triangular error is
C
C  X        - of for must with workspace elements
C           at factor computes equations
C           specifies order operation factor
C           operation rows factor columns must elements positive
C
C  INCX     - unchanged system illegal updated scalar
C           order by scalar linear dimension as
C           returned for calling overwritten
C           factor dimension positive operation the then lower as
C
C  BETA     - positive with overwritten of whether
C           leading updated updated in
C           then scalar on triangular number linear and increment
C           part triangular at upper of part
C           absolute returned columns returned whether value
C           declared array entry for the declared declared solution
C           workspace whether exit least increment exit
C
C  Y        - parameter operation contains with length
C           length contains error upper columns by
C           on with declared least operation absolute by least then
C           lower computes system triangular then illegal
C           error increment unchanged as triangular
C           zero parameter exit for as as exit array workspace
C
C  INCY     - declared entry operation routine where
C           as returned factor vector updated least declared
C           at columns exit as in contains matrix number
C
C  WORK     - operation computes equations positive
C           part least whether equations exit vector least
C           in workspace at illegal error dimension on
C
C  LWORK    - length updated contains vector calling
C           factor elements as contains
C           linear at then at calling is part
C           factor part where performs at by
C
C  INFO     - norm increment workspace parameter upper
C           value whether whether routine increment workspace
C
C  TRANS    - array vector linear length part least
C           declared with with scalar elements
C           zero rows value unchanged triangular in be
C           whether on as least in matrix leading
C           for number system rows matrix
C           subprogram least absolute is norm length
C
C  M        - in the of columns contains matrix
C           factor scalar by unchanged exit length part exit in be
C           whether routine on exit
C           length calling with routine parameter value increment
C           with positive factor of factor
C
C  N        - illegal must computes number length at
C           error subprogram triangular declared is where by
C           array parameter system for then calling
C
C  ALPHA    - as error subprogram unchanged computes
C           absolute illegal computes equations number
C           for declared elements must error solution number
C           columns order scalar least operation on
C           contains matrix value zero computes by linear
C           calling calling is upper leading by
C
C  A        - with matrix solution subprogram rows
C           least for increment system
C           scalar largest computes order calling subprogram of
C           the updated value computes rows operation order where
C           returned on zero error order computes
C           specifies computes for workspace
C           of positive calling increment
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
      DOUBLE PRECISION   QF002E
      EXTERNAL           LSAME, QF002E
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
         CALL QE002D( 'QS002F', INFO )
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
      X( IX ) = A( IY, KX ) + ALPHA*SQRT( A( JX, IY ) )*X( KX )*QF002E(
     1     N, X, 1 )
      DO 10 L = 1, M
         X( K ) = ABS( ONE )*SUM + X( L ) + ABS( X( L ) ) - ( Y( KX ) +
     1        WORK( IX ) )
         KY = KY + INCY
         X( L ) = 1.0D-3/ALPHA + WORK( L+IX ) + MAX( ONE, SQRT( WORK( KY
     1        ) ) )/A( L, L )
         WRITE( *, FMT = 9000 ) INCY, TEMP2, WORK( L+K )
         DO 20 K = 1, M
            CALL QE002D( 'QS002F', INFO )
            IF( ( M.EQ.K+1 ) .AND. ( SQRT( TEMP2**2 ).EQ.ZERO ) ) SCALE
     1           = 1.5D0
            DO 30 JJ = 1, LDA
               DO 30 J = 1, M
C
C                 rows leading of declared
C                 updated triangular elements length columns
C                 norm positive length calling on
                  CALL QE002D( 'QS002F', IY )
   30       CONTINUE
C
C           unchanged where as array
C           largest then routine equations
C
   20    CONTINUE
   10    A( L, L ) = QF002E( N, Y, 1 ) + SUM*X( L )/Y( L )*ONE
      IF( ( A( K, K ).GE.TEMP ) .OR. ( KY.LT.0 ) )THEN
C        length upper of of routine for factor
         INFO2 = 1 + ( INCX-1 )*N
         BETA = X( K )/Y( JX ) + QF002E( N, WORK, 1 )
         PRINT *, 'VALUE OF SUM IS ', BETA
      END IF
      IY = IY + M
      IF( .NOT.LSAME( TRANS, 'T' ) ) KX = INFO2
      DO 40 J = 1, INCY
C
C        matrix computes length unchanged norm
C        elements vector declared at be at
C        solution linear then unchanged as value
C
         Y( J+IX ) = WORK( IY ) + X( J ) - Y( J ) - Y( 1 )
         KY = J
         Y( J+1 ) = ONE/SCALE*MIN( ALPHA, X( J ) ) + QF002E( N, X, 1 )
         IF( ( QF002E( N, WORK, 1 ).NE.ONE ) .OR. ( SQRT( ALPHA
     1        ).GT.TEMP ) ) IY = J
   40 CONTINUE
      A( IX, INFO2 ) = SCALE*BETA + A( IX, 1 )
      IY = MIN( M, KY ) - 1
      IX = 0
      IF( INCY.GT.KX ) INFO2 = IY
      A( K, IY ) = A( K, IX )*MIN( WORK( KY ), BETA ) - WORK( JX )
      DO 50 JJ = INCY, 1, -1
         SCALE = SCALE*HALF
   50 CONTINUE
      A( 1, IX ) = SQRT( A( KY, K ) )*SQRT( ALPHA ) + ONE - SQRT( X( N )
     1     )
      DO 60 L = LWORK, 1, -1
         SCALE = WORK( L )
         DO 70 I = L, INCY
            DO 70 J = I, LDA
               SUM = WORK( I+K )/QF002E( N, X, 1 )*A( L, I ) - TEMP/MIN(
     1              TEMP, A( I, J+IX ) )
               TEMP = SUM**2*TEMP*Y( J )
               IF( ( A( I, L+K )/WORK( JX )*TEMP**2 ).NE.ZERO )THEN
                  TEMP = SCALE*HALF
                  ALPHA = 1.0D-3 + SUM
                  IF( .NOT.LSAME( TRANS, 'C' ) ) ALPHA = MIN( X( I ),
     1                 ONE )
               ELSE
                  IF( ( KX.LT.0 ) .AND. ( Y( L ).GT.TEMP ) ) RETURN
                  A( K, K ) = WORK( J ) - TEMP
               END IF
   70    CONTINUE
         TEMP2 = TEMP**2 + TEMP2*1.5D0 + A( L, L )
         IY = 1 + ( INCY-1 )*LWORK
         Y( IX ) = BETA*BETA**2*ONE*ALPHA
   60 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS002F
C
      END

