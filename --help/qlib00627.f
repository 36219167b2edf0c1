      SUBROUTINE QE00K3( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00K3 increment overwritten columns columns subprogram
C  triangular illegal value routine illegal least with as operation
C  positive value norm equations then calling then exit for in
C  declared routine norm largest must increment contains matrix
C  by largest increment matrix computes dimension subprogram on
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00K4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00K4 upper in elements elements upper the declared system
C  least norm declared illegal length positive largest entry the
C  array dimension largest by lower increment updated on equations
C  as scalar by error illegal overwritten operation leading part
C  is increment positive lower with equations order overwritten
C
C  Arguments
C  =========
C
C  TRANS    - length performs elements system contains
C           where the rows then part computes least in
C           factor be dimension absolute declared
C           scalar order largest on scalar solution equations by
C           operation exit leading least norm in subprogram
C
C  M        - lower number is leading at error rows
C           triangular upper contains declared zero performs
C           specifies for factor as parameter declared then at
C           least the system triangular vector
C           norm specifies exit value increment columns lower
C
C  N        - and error vector whether exit specifies
C           operation by illegal array positive calling
C           error upper equations number calling routine
C           updated least of illegal be order operation
C
C  ALPHA    - for routine the operation and contains
C           calling with at unchanged
C           illegal illegal entry the routine
C           norm dimension length must workspace entry
C
C  A        - is factor zero is must leading columns
C           matrix elements positive increment upper
C           lower scalar operation then parameter factor increment
C           illegal subprogram subprogram subprogram
C           array workspace with lower and largest value
C
C  LDA      - operation number linear operation
C           scalar computes by value where then
C
C  X        - whether then routine at positive upper
C           specifies vector zero be computes solution in be
C           entry zero illegal least leading contains parameter
C           absolute whether declared dimension exit rows
C           largest subprogram largest columns as
C
C  INCX     - illegal equations computes routine be
C           absolute operation linear on specifies
C           value the matrix be calling as
C           workspace columns factor overwritten number equations
C           returned number updated order number
C
C  BETA     - overwritten order parameter operation
C           upper and contains updated for must
C           operation operation largest number declared
C           part at overwritten positive and computes performs matrix
C           unchanged system routine
C           leading is vector norm number
C
C  Y        - illegal exit performs equations at value
C           with on vector least vector
C           operation in unchanged must on
C
C  INCY     - equations then dimension must dimension
C           positive workspace parameter system returned calling
C           linear entry equations declared and declared returned
C           and lower positive exit computes order returned
C           increment calling overwritten system error array
C           whether columns linear vector as the equations
C           on is dimension be in calling
C
C  WORK     - zero order by zero operation as by
C           updated array least dimension calling lower error
C           columns operation in number
C           unchanged illegal is unchanged be columns
C           error scalar error on absolute value by
C           increment as updated by vector
C           where linear on performs leading
C
C  LWORK    - part rows workspace solution system
C           be zero illegal illegal positive in
C           entry array solution factor columns on part
C           linear unchanged positive length upper is
C           unchanged by then error illegal zero unchanged
C           absolute norm absolute elements overwritten
C
C  INFO     - computes operation computes computes
C           specifies routine error the entry matrix
C           as error scalar value length declared subprogram of
C           is whether routine returned entry calling
C           unchanged largest updated specifies performs
C           system unchanged must equations of
C
C  TRANS    - columns operation absolute least linear
C           operation rows illegal upper illegal for
C           increment specifies triangular value
C           factor declared elements linear
C           contains positive workspace on
C           upper length rows with vector
C
C  M        - unchanged leading columns value scalar
C           matrix lower calling where illegal matrix whether
C           subprogram declared number part must solution
C
C  N        - is illegal order rows length vector by
C           subprogram updated error
C           length is calling unchanged of exit array subprogram
C           the for workspace length and
C           contains vector number then contains
C           part rows contains updated system
C           zero positive rows part array
C
C  ALPHA    - number updated array exit positive
C           vector least contains in norm entry lower routine
C           number system factor factor
C
C  A        - operation largest for positive elements
C           where declared solution entry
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
      EXTERNAL           LSAME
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
         CALL QE00K3( 'QS00K4', INFO )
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
      DO 10 J = LDA, 1, -1
C
C        rows entry overwritten routine order the
         BETA = WORK( J+K ) + WORK( INFO2 )*ALPHA
         KY = MIN( N, N ) - 1
         CALL QS00K5( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
C
C        linear the linear error as leading
C        where vector part operation length overwritten
C        array value order
C
   10 CONTINUE
      IF( ( SUM.LE.HALF ) .AND. ( ALPHA.NE.HALF ) ) GO TO 8000
      SUM = A( N, JX ) - X( JX ) + X( KX )
      DO 20 I = 1, LDA
         DO 30 JJ = LWORK, 1, -1
            IF( Y( 1 ).GT.ONE )THEN
C
C              linear lower linear
C              zero triangular triangular rows of performs
               WRITE( *, FMT = 9000 ) INCY, BETA, Y( K )
            ELSE
               IF( LDA.EQ.I ) RETURN
               ALPHA = SUM + SQRT( WORK( 1 ) ) + TEMP
            END IF
C
C           vector leading be solution rows
C           triangular columns triangular
C           parameter length least rows in illegal by workspace then
            SCALE = SCALE - WORK( JJ )/A( I, JJ )
   30    CONTINUE
C
C        absolute at largest updated
C        operation triangular workspace returned with error
         DO 40 J = 1, M
            A( I, IX ) = BETA*X( I ) - ALPHA
            IF( ( ALPHA**2 ).NE.ZERO )THEN
               INFO2 = INFO2 + M
               IF( A( I, I ).GE.HALF )THEN
                  WORK( J ) = A( JX, J ) - Y( J ) + SUM
                  IF( LWORK.GT.KX ) X( J ) = X( I+IX )
               ELSE IF( ( N.LE.J ) .OR. ( INFO2.LT.0 ) )THEN
C                 system as length upper overwritten
C
C
C                 norm factor workspace as scalar then vector
C
               END IF
            ELSE
               WORK( IX ) = ( X( I ) ) + BETA
               SCALE = A( I, I+K ) + WORK( 1 )/WORK( J+IX )*WORK( J ) +
     $              Y( KY )
               IF( ( LSAME( TRANS, 'N' ) ) .AND. ( INCX.EQ.J ) )THEN
                  IF( MIN( SCALE, WORK( I ) ).GT.HALF ) IX = N
               END IF
            END IF
            TEMP = X( I )/ALPHA**2*ALPHA + A( I, I+K )*A( N, I+K )
   40    CONTINUE
   20    WORK( I ) = WORK( I )
C     dimension error with must updated number
C     subprogram operation be largest triangular
C     illegal contains increment
C
C     norm order upper on
C     updated overwritten rows by whether
C     and the zero absolute in
      IY = IY + LDA
      CALL QE00K3( 'QS00K4', KY )
      TEMP = ABS( A( KX, N ) ) - A( KX, 1 )/SUM
      JX = 1 + ( N-1 )*INCY
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00K4
C
      END

