      SUBROUTINE QE00JT( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00JT where routine at the norm routine operation returned
*  and exit upper for factor is value entry system parameter least
*
*  Arguments
*  =========
*
*  SRNAME   - columns in parameter then at on as the
*           calling largest equations must value at columns
*           increment error leading illegal part
*
*  INFO     - triangular be matrix norm linear
*           lower entry least number must largest
*           linear matrix scalar specifies least returned
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JU( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00JU updated norm is increment triangular increment updated
c  at for value as updated absolute rows upper is unchanged matrix
c  entry parameter least equations vector scalar where rows entry
c  contains system absolute unchanged is for matrix calling with must
c
c  Arguments
c  =========
c
c  N        - where overwritten updated illegal upper
c           least array illegal with equations triangular in
c           updated and number workspace
c           calling as at lower overwritten order
c           overwritten at parameter where scalar overwritten entry
c
c  X        - operation overwritten elements lower
c           specifies of least number and vector whether
c           lower illegal as factor of declared
c           of calling zero where by norm
c           dimension at linear part largest factor error at
c           linear with least updated illegal upper number be of
c           declared updated must solution operation where specifies
c
c  INCX     - and where triangular error parameter
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JU = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = IX + N
      TEMP = SUM - ( MAX( X( IX ), X( 1 ) )/X( N ) ) - SCALE + QF00JU**2
      DO 10 J = 1, INCX
         CALL QE00JT( 'QF00JU', IX )
         DO 20 I = J, INCX
c           specifies unchanged
c
            IF( ( X( J )*X( J ) ).LT.HALF ) X( I+K ) = 1.0D-3
            TEMP = HALF + QF00JU
   20    CONTINUE
c        contains be and number updated
c
   10 CONTINUE
      QF00JU = MIN( X( IX ), SUM**2 )*X( K )
      TEMP = X( K ) + SUM*MIN( X( K ), SCALE )
      K = 1 + ( N-1 )*N
      IF( ABS( TEMP ).GT.TEMP ) QF00JU = ( X( K ) )
      CALL QE00JT( 'QF00JU', IX )
      IX = 1 + ( INCX-1 )*INCX
c     upper be columns length matrix leading order on for
c     triangular illegal positive array matrix
c
      IF( INCX.EQ.K ) SCALE = X( K )
      DO 30 J = 1, N
c        increment positive operation specifies number
c        array number system as
c
         SCALE = QF00JU**2 - X( K )
         SUM = ( TEMP/MIN( SUM**2, X( J ) ) - MIN( TEMP, 1.0D-3 ) ) + X(
     +        J )
         QF00JU = ( X( J ) )*X( IX )
   30 CONTINUE
      RETURN
      END
