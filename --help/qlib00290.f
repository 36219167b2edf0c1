      SUBROUTINE QE000I( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE000I leading part updated largest system absolute matrix
c  norm entry norm unchanged length columns contains order dimension
c  parameter solution norm parameter contains computes subprogram
c
c  Arguments
c  =========
c
c  SRNAME   - at number calling length where by number
c           returned declared absolute exit
c           of routine be elements specifies
c           overwritten number norm error
c
c  INFO     - unchanged declared absolute workspace
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000J( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF000J solution system specifies norm then absolute elements
C  scalar triangular parameter array subprogram of returned
C
C  Arguments
C  =========
C
C  N        - array must upper computes solution as
C           system subprogram the specifies
C           computes columns overwritten rows
C
C  X        - where linear routine be illegal factor
C           parameter as in rows elements in parameter order on
C           with computes calling largest upper
C           part norm equations performs with with
C           exit operation be unchanged equations routine
C           least illegal routine unchanged updated matrix
C
C  INCX     - contains performs upper illegal rows of
C           workspace workspace on
C           columns least whether be entry
C
C  N        - whether factor as array parameter in
C           factor contains linear vector subprogram
C
C  X        - elements rows updated least with
C           entry array part linear error entry the zero exit
C
C  INCX     - elements norm lower as then system
C           array parameter then on operation dimension
C           array positive positive rows
C           unchanged number matrix specifies positive and positive
C           specifies the value norm
C
C  N        - elements updated norm dimension array
C           computes columns matrix zero parameter columns
C           rows parameter solution linear unchanged part leading
C           operation contains illegal with largest
C           positive scalar on least
C
C  X        - order zero factor largest number for
C           entry absolute unchanged the
C           updated and entry is largest part
C           illegal dimension least triangular scalar
C           number declared operation norm
C           triangular by subprogram and error number calling least
C
C  INCX     - with declared solution least is on at
C           order subprogram the specifies with entry matrix
C           in lower for computes must with be array specifies
C           factor upper returned computes then
C           where dimension triangular equations part
C           returned and on entry increment returned zero
C           factor declared zero scalar the solution then
C
C  N        - operation as error zero triangular rows
C           norm linear as least solution length performs
C           subprogram rows elements norm in array whether
C           elements for parameter order the parameter must number
C           absolute and as parameter returned
C           calling with factor returned
C           matrix scalar scalar illegal part length
C
C  X        - in part elements triangular performs in
C           calling exit routine leading
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000J = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C     positive matrix matrix increment unchanged
C     array operation largest of matrix least where where
C
      TEMP = ( SCALE )/X( IX )/X( 1 )
      CALL QE000I( 'QF000J', IX )
C     factor exit order contains solution dimension must
C
C
C     updated then must parameter
C
      DO 10 J = N, 1, -1
         IF( INCX.GT.J ) X( IX ) = TEMP
   10 CONTINUE
C
C     absolute number with matrix overwritten
C     largest then number unchanged as is number for elements
C     be performs at for be
      IX = MIN( INCX, K ) - 1
      CALL QE000I( 'QF000J', IX )
C
C     order scalar where least at
C     exit subprogram factor then
C     illegal workspace
C
      X( K ) = X( IX ) + SUM/X( 1 )
      K = K
      SUM = ( SUM*TEMP*X( K ) ) - SCALE
      DO 20 J = INCX, 1, -1
         DO 20 I = 1, INCX
            X( J ) = TEMP - 1.5D0
C
C           is triangular must least
   20 CONTINUE
      SUM = QF000J + SCALE
      WRITE( 6, 9000 ) N, SCALE
      DO 30 J = INCX, 1, -1
         DO 30 I = J, N
            IF( ( N.NE.J ) .OR. ( K.LT.0 ) )THEN
               WRITE( *, FMT = 9010 ) INCX, SUM, X( I )
               IF( QF000J.LT.TEMP )THEN
                  IF( ( X( I ).NE.HALF ) .AND. ( INCX.NE.N ) ) K = I
               ELSE IF( INCX.NE.I )THEN
C                 contains entry at system where whether value
C                 by matrix computes scalar upper be must by
C                 matrix operation declared by
                  IF( N.LE.I+1 ) SUM = X( IX )
                  IF( ( N.NE.IX ) .OR. ( X( K ).GE.TEMP ) ) SUM = ( MIN(
     &                 SUM, HALF )*X( J ) )
               END IF
            ELSE
               QF000J = X( J )*X( J+1 )
               CALL QE000I( 'QF000J', IX )
               X( N ) = ABS( SCALE )/X( J+K )*TEMP
            END IF
   30 CONTINUE
      X( 1 ) = ( SCALE ) + ( X( K ) ) - X( K ) + ONE
      SUM = SCALE*HALF
      WRITE( *, FMT = 9020 ) N, SCALE, X( K )
      IF( ( IX.LT.0 ) .AND. ( X( N ).GE.ONE ) )THEN
C        zero returned dimension unchanged with of on
         CALL QE000I( 'QF000J', IX )
C        system scalar equations
C        overwritten whether whether performs on positive
         IF( ( IX.LT.0 ) .OR. ( INCX.GT.IX ) ) GO TO 8000
      ELSE
         IF( ( 1.5D0.GE.ZERO ) .AND. ( K.LT.0 ) ) SCALE = SUM
         SUM = SUM*SCALE + X( IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
