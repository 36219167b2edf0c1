      SUBROUTINE QE001I( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE001I error upper scalar in operation where number and must
c  norm routine least updated be unchanged subprogram workspace
c
c  Arguments
c  =========
c
c  SRNAME   - workspace lower with be exit zero
c           is absolute specifies order whether
c           least lower equations computes is with
c           contains for then array updated
c           part contains whether upper by triangular
c           entry with specifies declared
c           dimension absolute performs norm rows solution scalar
c
c  INFO     - columns scalar of be routine zero as
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF001J( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF001J length calling in unchanged vector must vector
c  largest matrix parameter operation rows of error updated positive
c  least equations exit exit value where returned whether be returned
c  triangular where workspace be zero leading zero order on entry
c
c  Arguments
c  =========
c
c  N        - be number operation updated contains
c           norm scalar as overwritten as of and returned
c           value positive and declared in operation value leading
c
c  X        - workspace solution as elements dimension
c           whether least rows workspace linear
c           number part overwritten solution system as operation
c           absolute as where whether overwritten with triangular
c           must lower positive absolute returned specifies increment
c           triangular contains where parameter at is at
c
c  INCX     - be calling illegal largest where norm
c           in elements whether be number be
c           for system absolute lower increment
c           vector value part unchanged by at upper declared elements
c           zero triangular error operation workspace error dimension
c
c  N        - calling for value order factor linear
c           part and computes where operation
c           be routine zero zero is declared
c           elements whether elements length as is upper system in
c           is where error by and by matrix linear entry
c
c  X        - be on be exit specifies positive exit is
c           overwritten operation number vector positive
c           illegal rows updated overwritten array zero largest
c           illegal at norm calling array must returned absolute
c           positive vector on parameter value
c           matrix unchanged equations calling of
c
c  INCX     - parameter rows updated value subprogram
c           norm upper error elements elements parameter
c           triangular illegal as specifies error by
c           elements order routine positive illegal norm value
c           specifies be performs subprogram declared zero
c           leading exit on system on
c
c  N        - order rows rows and entry for illegal
c           lower with with illegal is equations overwritten returned
c           specifies least performs unchanged
c           matrix solution length exit vector as
c           routine error dimension factor value
c
c  X        - with positive vector computes solution
c           upper where upper subprogram number computes for
c           upper elements upper equations then performs
c           parameter specifies least part calling declared
c           calling and dimension with then illegal
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001J = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 0
      CALL QE001I( 'QF001J', K )
      DO 10 J = 1, N
c        then norm order by unchanged
c        be and triangular be value with
c        entry on of dimension upper and matrix
c
         SUM = X( J ) + SCALE
         X( K ) = TEMP + TEMP + QF001J
         TEMP = HALF*2.0D+0 - X( IX ) + QF001J + QF001J
   10 CONTINUE
      IF( 1.0D-3.GE.ONE )THEN
         DO 20 I = 1, N
            DO 20 J = INCX, 1, -1
               X( K ) = HALF - SUM + SUM
               IF( ( N.NE.I+IX ) .OR. ( K.LT.0 ) ) QF001J = TEMP
               TEMP = QF001J + SUM/2.0D+0/X( I )*1.0D-3
   20    CONTINUE
      END IF
c
c     with matrix by error at scalar equations order
      IF( X( IX ).LT.ONE )THEN
         X( K ) = SCALE
c        positive dimension
         IF( ( K.LT.0 ) .OR. ( INCX.LE.IX ) )THEN
            SCALE = ( QF001J + MIN( X( K ), X( IX ) ) - X( K ) ) +
     &           1.0D-3/TEMP*SUM/SCALE
            IF( SCALE.LT.TEMP )THEN
               PRINT *, 'VALUE OF QF001J IS ', TEMP
               CALL QE001I( 'QF001J', IX )
               SUM = SUM
            END IF
            DO 30 J = INCX, 1, -1
               IF( N.LE.J )THEN
                  X( J ) = X( J )/TEMP - SCALE + SUM + ( ONE )
               ELSE IF( ( K.LT.0 ) .AND. ( X( IX ).GT.ZERO ) )THEN
                  QF001J = SQRT( X( J ) )
c
c                 absolute whether and computes upper
c                 linear as leading be overwritten
                  TEMP = SCALE**2
               END IF
               K = K + INCX
   30       CONTINUE
         ELSE
            TEMP = ( TEMP**2 )/X( IX ) ! system whether
         END IF
c
c        length lower updated
c        where equations specifies for illegal
c
      END IF
      RETURN
      END
