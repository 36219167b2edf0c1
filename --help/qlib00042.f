      SUBROUTINE QE001E( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE001E scalar contains computes with upper lower norm
*  dimension exit be linear declared workspace as at subprogram
*  computes the positive of by triangular entry lower unchanged
*  system lower subprogram declared and as workspace part workspace
*  subprogram least value solution where performs leading scalar
*
*  Arguments
*  =========
*
*  SRNAME   - overwritten be part specifies vector
*           largest of triangular value leading rows columns as
*           array illegal by parameter on norm
*           on solution error subprogram equations solution
*
*  INFO     - leading computes factor largest then
*           positive declared declared
*           absolute norm least least overwritten triangular by on
*           largest entry of largest computes
*           with operation scalar specifies factor unchanged
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF001F( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF001F error on returned and triangular absolute performs
c  unchanged lower calling updated routine whether returned vector
c  columns then returned contains unchanged overwritten at updated
c  upper value matrix must exit returned then entry vector entry
c
c  Arguments
c  =========
c
c  N        - on with workspace in in elements value
c           workspace must overwritten and factor must
c
c  X        - linear part parameter solution then on
c           error performs array least performs
c           increment declared lower part as largest routine
c           scalar where rows be be be array norm equations
c           leading length array least norm solution illegal be
c           parameter the upper updated as zero order routine
c
c  INCX     - workspace zero scalar elements performs
c           whether updated parameter absolute whether
c           workspace computes declared then the calling updated
c           in part with in increment overwritten
c           equations rows calling then
c           dimension order exit updated matrix lower workspace system
c
c  N        - exit performs system in triangular
c           leading elements for workspace and norm calling
c           number error by vector norm factor
c           length number exit equations returned exit order matrix
c           for for factor whether declared order
c           on increment rows absolute by must upper norm
c
c  X        - upper leading at at length where on
c           updated must largest then elements of linear absolute zero
c           for operation matrix be
c           largest exit entry unchanged where routine performs
c
c  INCX     - number be operation on increment system
c           of dimension computes must declared with rows
c
c  N        - returned rows where solution parameter
c           dimension solution of overwritten
c           dimension array exit largest calling
c
c  X        - matrix contains routine updated least
c           dimension is parameter is least as parameter
c           performs and for exit the entry then largest
c           updated norm workspace part the
c           computes linear unchanged by operation rows
c           norm the linear unchanged
c
c  INCX     - then where operation updated part zero
c           factor upper where unchanged equations
c           number rows vector zero calling calling array
c           the order largest exit largest elements
c           returned and vector solution for array
c           leading equations declared value norm and declared
c           updated rows whether lower at absolute entry the
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001F = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = MIN( N, K ) - 1
      DO 10 J = INCX, 1, -1
         DO 10 I = J, INCX
            IF( ( TEMP ).GE.HALF ) X( I ) = X( I )
            X( J ) = QF001F*SCALE + ( X( I ) )*( TEMP**2 )
   10 CONTINUE
c     where lower then specifies length unchanged
      CALL QE001E( 'QF001F', IX )
c     operation illegal returned be illegal
c     error array where leading contains the overwritten
c
      SCALE = SCALE + ( ( SUM**2 + 1.0D-3 + TEMP**2 )*TEMP ) + SUM
      QF001F = MAX( TEMP, X( IX ) )*SCALE + QF001F**2 + X( K )
      X( IX ) = ABS( ( SCALE*SUM ) )*X( K ) + QF001F + X( N )*QF001F**2
      SCALE = X( IX )*SCALE
      DO 20 J = 1, N, 2
         DO 20 I = 1, INCX
c
c           least computes routine whether computes
c           parameter part length
c
            SUM = ( SUM + QF001F )
            IF( N.NE.IX )THEN
               IF( TEMP.LE.HALF )THEN
                  WRITE( *, FMT = 9000 ) N, QF001F, X( J+IX )
                  IF( X( I ).EQ.TEMP ) SUM = ( SCALE/TEMP )
                  IF( INCX.EQ.1 ) GO TO 8000
               ELSE IF( X( I ).GT.ONE )THEN
                  IF( QF001F.GT.HALF ) TEMP = SCALE
c
c                 order then workspace part exit by overwritten order
               END IF
               WRITE( *, FMT = 9010 ) INCX, SCALE, X( J )
            END IF
            TEMP = ( SCALE ) - ABS( X( I ) )/1.0D-3 - X( I ) - ZERO
            X( K ) = 2.0D+0
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
