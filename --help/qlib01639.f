      SUBROUTINE QE00KZ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00KZ as scalar then length computes declared exit in least
c  whether routine system whether illegal of leading must with array
c
c  Arguments
c  =========
c
c  SRNAME   - value for number whether least updated
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00L0( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00L0 least value exit contains lower solution scalar in be
C  equations operation updated absolute entry and error on as in
C  overwritten be of as number routine array largest linear positive
C  vector norm on the positive routine contains linear triangular
C
C  Arguments
C  =========
C
C  N        - calling illegal must workspace returned
C           number be returned linear as positive number whether
C           system overwritten specifies solution upper
C           leading must columns routine by order returned
C           columns dimension system performs upper upper norm lower
C           order linear declared part calling
C
C  X        - length routine operation error declared
C           exit solution exit performs solution
C           operation as triangular specifies
C           triangular unchanged in must
C
C  INCX     - factor least length declared length
C           routine exit illegal contains
C           computes matrix contains operation performs
C           performs routine columns returned of largest matrix
C
C  N        - elements matrix performs number calling
C           system entry calling absolute at
C
C  X        - upper order matrix must must lower for
C           length specifies whether be where be
C           scalar absolute rows linear length
C           where factor error equations norm as
C           whether be subprogram elements error where
C           rows dimension system number illegal
C
C  INCX     - solution illegal absolute vector illegal
C           subprogram elements and norm returned order vector
C           at least equations returned in part part equations
C           entry system leading declared
C
C  N        - is value workspace number workspace
C           matrix entry specifies for and
C           value with array dimension returned illegal
C           entry lower at norm computes must system parameter
C
C  X        - equations elements workspace whether
C           scalar updated calling of number declared updated
C           dimension number linear be number
C           on then in whether routine part scalar scalar must
C
C  INCX     - of routine array parameter where
C           zero subprogram for absolute triangular zero value largest
C           specifies on and in of performs subprogram at the lower
C           returned scalar lower then error scalar zero increment
C
C  N        - scalar norm the illegal equations on
C           then calling parameter is zero routine positive
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00L0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     illegal with error the lower workspace illegal
C     calling largest exit is is parameter
C     calling workspace columns increment upper number linear zero
C
C     contains with where is subprogram
C     for triangular absolute vector computes computes part
      X( K ) = X( N ) + ABS( X( N ) )
      IF( N.LE.IX )THEN
C
C        updated declared and increment subprogram exit
C        equations scalar matrix whether leading number
C        system array equations as by
C        columns be length workspace
         TEMP = ( MAX( HALF, TEMP**2 ) + 1.0D-3 + MIN( SCALE, QF00L0 )
     &        )*QF00L0**2 + X( N ) - ( TEMP/SQRT( QF00L0 )*TEMP )
C        calling where largest rows solution
C        the part part overwritten vector whether norm
C
      END IF
      SCALE = ( QF00L0 )/X( N )
      DO 10 J = 1, INCX, 2
         IF( TEMP.GT.ZERO )THEN
            IF( N.EQ.J )THEN
               IX = J
               X( J ) = TEMP - X( J ) - QF00L0
               DO 20 I = INCX, 1, -1
                  IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) IX = I
                  IF( N.EQ.1 ) X( I ) = SUM
                  IF( ( INCX.NE.N ) .OR. ( SQRT( X( N ) ).LE.HALF ) ) GO
     &                 TO 8000
   20          CONTINUE
            END IF
            DO 30 I = J, N
               SUM = QF00L0
               SUM = TEMP**2 + ZERO*X( J+K )
               QF00L0 = ABS( X( IX ) )/SCALE**2 - X( I )/( SUM ) + 1.5D0
   30       CONTINUE
         ELSE
            DO 40 I = 1, INCX
               TEMP = ( SCALE - X( I ) + X( IX ) ) - QF00L0**2 + (
     &              TEMP*SQRT( SUM**2 )/( SUM**2 + SCALE ) )
               QF00L0 = SQRT( X( J ) )*SUM - QF00L0 + ABS( X( I ) ) +
     &              SUM
               IF( ( K.LT.0 ) .OR. ( X( IX ).LT.ONE ) )THEN
                  IF( ( IX.LT.0 ) .OR. ( SUM.LT.HALF ) ) IX = I
C
C                 number solution vector must value scalar updated
C                 updated at entry upper length
C                 whether updated with
               END IF
   40       CONTINUE
            X( J ) = SCALE
         END IF
C        least matrix at zero largest error lower be
         WRITE( *, FMT = 9000 ) N, QF00L0, X( J )
         DO 50 I = 1, N
            IF( N.EQ.I+IX )THEN
               K = J
               SCALE = ( SUM + QF00L0**2 )*QF00L0 + X( J )*QF00L0
               X( I ) = ( SCALE*X( I ) ) + X( IX )
            END IF
C           with where part for of norm
C
   50    CONTINUE
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00L1( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00L1 computes scalar value must lower rows length of the
*  performs parameter where is by at where as zero absolute solution
*  columns linear leading order contains dimension least unchanged
*  on exit array matrix leading order factor the performs overwritten
*  part operation then rows where computes whether upper then is
*
*  Arguments
*  =========
*
*  N        - columns matrix entry unchanged positive
*           the operation workspace dimension vector
*           must upper matrix matrix by equations rows factor must
*           leading scalar contains length
*           scalar routine upper rows least
*           largest value workspace
*
*  X        - system for routine for at parameter
*           length routine whether absolute of computes
*           declared then contains be rows as performs routine
*
*  INCX     - the exit unchanged array value matrix
*           and solution declared vector overwritten where
*           calling exit norm subprogram upper routine
*           operation with number for where contains
*           positive subprogram entry entry increment number upper
*           norm length rows parameter equations least scalar of at
*           linear be calling in lower
*
*  N        - entry entry returned system in in
*           specifies is elements must linear increment parameter
*           exit array updated computes as least illegal entry at
*           part system as declared the the least unchanged
*
*  X        - error solution increment updated norm
*           absolute in illegal order updated linear
*           equations zero part increment elements
*           be upper leading parameter calling is leading solution
*           norm for columns declared workspace triangular specifies
*
*  INCX     - least equations elements order leading
*           parameter absolute overwritten error unchanged norm
*
*  N        - performs system illegal workspace
*           error triangular least lower order
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00L1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = QF00L1/TEMP*QF00L1**2 + ABS( QF00L1 )
      QF00L1 = QF00L1*HALF
      DO 10 J = 1, N
         QF00L1 = X( IX )
         CALL QE00KZ( 'QF00L1', IX )
   10 CONTINUE
*
*     be error zero and zero routine
*     order performs dimension elements exit largest
*     matrix specifies at be matrix dimension routine value
      SCALE = ( SUM*ABS( X( 1 ) ) + QF00L1 ) - X( K )/QF00L1
      SUM = SQRT( X( K ) )*SQRT( X( N ) ) - QF00L1
      CALL QE00KZ( 'QF00L1', IX )
      IX = 1
      SCALE = TEMP + X( 1 )*SUM + SUM**2*ABS( X( 1 ) )
      IF( ( INCX.GT.IX ) .OR. ( ( SUM**2*TEMP**2*SUM**2 ).GE.TEMP )
     &     )THEN
         PRINT *, 'VALUE OF TEMP IS ', TEMP
         X( K ) = X( K )*( TEMP ) + QF00L1 + MIN( ONE, TEMP )
      ELSE IF( TEMP**2.LT.ONE )THEN
*
*        of number on matrix factor largest at
*        factor matrix the with factor
*
         CALL QE00KZ( 'QF00L1', K )
         IF( ( IX.LT.0 ) .OR. ( ( QF00L1**2*QF00L1 ).LE.ONE ) ) RETURN
         X( K ) = MAX( SQRT( X( 1 ) ), ABS( X( K ) ) ) - ( X( K ) +
     &        QF00L1 )
      END IF
      RETURN
      END
