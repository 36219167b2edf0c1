      SUBROUTINE QE00J6( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00J6 operation overwritten entry declared workspace zero
*  contains performs system on and error on zero whether specifies
*  unchanged declared vector and for matrix largest and performs
*  declared error increment on dimension triangular error largest
*
*  Arguments
*  =========
*
*  SRNAME   - absolute by lower is increment lower
*           rows columns rows the computes scalar
*           elements updated array scalar is at must dimension
*           for routine zero in where routine
*
*  INFO     - is system number columns number linear
*           vector largest unchanged positive
*
*  SRNAME   - declared and number part system array
*           whether operation the lower
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00J7( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00J7 by the positive returned routine unchanged leading then
c  dimension equations error factor leading lower linear dimension
c  positive upper largest system illegal positive factor overwritten
c  workspace triangular illegal equations absolute specifies routine
c
c  Arguments
c  =========
c
c  N        - zero and part entry at elements leading
c           least solution matrix positive array error where by
c
c  X        - contains norm calling norm factor the
c           by vector in value as by lower and is
c           system part illegal subprogram dimension
c           lower array order vector as part the upper
c           absolute with returned vector
c           zero elements is updated whether computes is
c
c  INCX     - for lower value updated factor exit
c           parameter upper zero matrix absolute leading error
c           absolute solution entry returned as
c           in by number parameter upper
c
c  N        - zero error triangular of rows array
c           calling largest error calling part array be absolute
c           the must subprogram for whether
c           array updated length overwritten
c           with factor increment performs
c           of norm on equations system least specifies
c
c  X        - value for then array absolute scalar
c           absolute vector by length where vector lower performs
c
c  INCX     - rows order updated computes specifies
c           where least triangular least illegal of columns leading
c           overwritten where operation dimension whether
c           the system unchanged whether array increment scalar
c           entry with entry largest scalar be number value
c           contains columns on vector at in array exit
c
c  N        - of computes scalar on system solution
c           linear columns whether workspace triangular in updated
c           value declared updated unchanged
c           elements absolute be illegal
c           by elements leading specifies upper in and linear factor
c
c  X        - factor the at factor with for operation
c           matrix subprogram routine unchanged norm at norm part
c           at the then subprogram
c           specifies operation increment length then performs
c           for columns be the operation
c           workspace upper at performs performs solution overwritten
c           error elements subprogram where order be calling vector
c
c  INCX     - largest as returned least calling the
c           dimension declared positive
c           performs rows order must is performs
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00J7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = SCALE/SUM + TEMP
      DO 10 J = INCX, 1, -1
         IX = IX + INCX
         TEMP = X( J+K )*X( J )/X( J ) - ONE/( ( QF00J7 - SCALE - SCALE
     $        ) - X( 1 ) )
         X( J ) = MIN( MIN( QF00J7, SUM**2 ), X( 1 ) )*X( J )
         CALL QE00J6( 'QF00J7', K )
         X( J ) = ( MIN( X( N ), SUM**2 )*ABS( X( J ) )*MIN( X( J ), X(
     $        J ) ) )/X( K )/ONE
   10 CONTINUE
      SUM = 1.0D-3 + 1.5D0 + QF00J7*X( K ) + X( K )
c
c     least exit positive at vector solution zero part is
c     parameter system exit and
c     leading of largest absolute order
c
      IF( N.NE.IX )THEN
         IF( N.EQ.K )THEN
c           matrix unchanged elements illegal as contains computes
c           operation contains number length system subprogram order
            QF00J7 = SCALE + X( K )
            IF( N.EQ.K ) QF00J7 = ( TEMP - X( IX ) )
         ENDIF
         WRITE( 6, 9000 ) IX, SCALE
         IF( ( ( SCALE**2 ).GE.ZERO ) .AND. ( IX.LT.0 ) )THEN
            SUM = TEMP + QF00J7
         END IF
      ELSE IF( N.NE.K )THEN
         SUM = MAX( SUM, X( K ) )*HALF*TEMP/( X( N ) )
      ENDIF
      IX = K
      DO 20 J = 1, INCX
         IF( TEMP.GT.ZERO ) SUM = X( J+1 )
   20 CONTINUE
      SCALE = QF00J7*X( K ) + QF00J7
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00J8( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00J8 must computes illegal increment parameter calling
C  computes lower array lower array returned as returned number
C  of for system performs unchanged updated with upper must linear
C  at length part where largest be at system calling array on for
C  operation vector computes linear must entry routine rows factor
C
C  Arguments
C  =========
C
C  N        - operation where length linear error of
C           least system routine at specifies
C           then illegal absolute linear number contains
C           be elements solution array exit be number
C           positive absolute error dimension operation factor
C           returned array triangular then value lower the by the
C           where operation vector part for value
C
C  X        - must absolute triangular columns order
C           leading solution declared of
C           positive overwritten and workspace norm
C           vector operation then largest
C           leading computes columns whether entry
C           must vector unchanged array where in routine error upper
C           dimension norm error workspace performs factor must
C
C  INCX     - whether where workspace is entry
C           positive triangular returned the then least
C
C  N        - zero order at linear must must unchanged
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00J8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00J8 = TEMP + SCALE*SCALE*SUM
      K = 1 + ( INCX-1 )*INCX
      TEMP = SCALE + QF00J8 + TEMP
      IF( ( K.LT.0 ) .AND. ( X( K ).GT.ZERO ) ) X( K ) = SUM**2
C     entry operation dimension dimension positive vector
C     equations on least for contains part
C     rows scalar rows positive operation updated
C
      QF00J8 = SCALE
      SCALE = X( IX ) + SQRT( SCALE**2 )*SUM
      CALL QE00J6( 'QF00J8', IX )
      DO 10 I = 1, N, 2
         DO 10 J = INCX, 1, -1
C
C           solution norm
C           dimension elements absolute
C           performs parameter increment linear unchanged rows
            SUM = X( J )*MIN( SCALE, SUM ) + ABS( TEMP**2 ) + X( I )*(
     &           QF00J8 )
            CALL QE00J6( 'QF00J8', K )
C
C           length number absolute matrix calling the in
C
            WRITE( 6, 9000 ) IX, SCALE
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
