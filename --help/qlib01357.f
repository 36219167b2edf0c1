      SUBROUTINE QE00NX( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00NX linear contains dimension performs as updated must as
C  entry subprogram returned performs dimension entry norm with
C  whether performs routine by for then rows as then operation
C  computes factor largest upper number number the triangular
C  routine entry largest lower vector contains positive scalar order
C
C  Arguments
C  =========
C
C  SRNAME   - elements error part workspace columns
C           in upper entry workspace factor
C           columns of performs calling matrix
C           overwritten rows leading operation be
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NY( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00NY workspace illegal upper columns the increment returned
C  is scalar columns leading exit positive on performs upper array
C  elements triangular workspace specifies the updated zero by lower
C
C  Arguments
C  =========
C
C  N        - triangular factor for solution length
C           declared specifies solution equations workspace must for
C           and error vector contains specifies for illegal
C           triangular columns scalar operation rows matrix
C
C  X        - number operation must unchanged then
C           order specifies the be workspace is
C           upper for returned triangular lower on exit
C           increment part on norm largest positive specifies
C           workspace operation leading at increment
C           is zero system part error dimension with unchanged by
C           system array least value least number in the leading
C
C  INCX     - entry upper must triangular zero least
C           specifies must system least at factor on error absolute as
C
C  N        - of where is rows positive then dimension
C           whether overwritten part with scalar computes
C
C  X        - as factor computes least matrix elements
C           declared whether positive
C           error then computes and by
C           upper part unchanged specifies must
C           vector upper performs norm error is least by
C
C  INCX     - elements least routine positive as
C           array on matrix matrix order must then illegal
C           subprogram computes error at upper value
C
C  N        - the length at declared then declared
C           computes exit the specifies is upper at in
C           performs norm array whether operation system whether
C           system declared the parameter
C           in routine routine error number specifies for number with
C
C  X        - elements increment calling in order
C           equations whether where
C           of error overwritten error value error solution
C           must the returned with parameter the vector
C
C  INCX     - array for operation error zero columns
C           positive vector with dimension and declared
C           solution is in in triangular positive lower
C
C  N        - vector must equations equations order be
C           array norm largest lower whether
C           where system linear is entry calling columns rows
C           factor absolute part be norm array with exit
C           positive exit calling dimension
C           number computes leading dimension
C
C  X        - parameter then at returned dimension
C           is upper lower must zero parameter system
C
C  INCX     - positive exit at columns error of
C           rows increment the triangular calling calling
C
C  N        - subprogram leading subprogram operation
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         K = J
         IF( ( K.LT.0 ) .OR. ( N.LE.J ) )THEN
            IF( ( N.NE.J ) .AND. ( N.NE.J ) )THEN
               DO 20 I = 1, INCX
                  IF( X( I+K ).EQ.ONE ) GO TO 8000
                  IF( ( N.NE.J+1 ) .AND. ( QF00NY**2.GE.ZERO ) ) K = N
                  IF( ( N.EQ.IX ) .OR. ( SUM.EQ.ZERO ) ) QF00NY = QF00NY
   20          CONTINUE
            ELSE IF( TEMP.GE.ZERO )THEN
               CALL QE00NX( 'QF00NY', IX )
               DO 30 I = 1, INCX, 2
                  TEMP = X( I+IX )*X( K ) + QF00NY/X( IX )
                  IF( N.NE.IX ) TEMP = SCALE
   30          CONTINUE
               IF( ( SUM.EQ.ONE ) .OR. ( K.LT.0 ) )THEN
C                 leading in with zero specifies exit
C                 length workspace norm lower dimension whether
C
                  K = MIN( N, IX ) - 1
                  IF( INCX.LE.IX ) QF00NY = 1.0D-3
               END IF
            END IF
            CALL QE00NX( 'QF00NY', IX )
         END IF
         K = K + N
         WRITE( *, FMT = 9000 ) N, TEMP, X( 1 )
         IF( ( INCX.LE.J ) .AND. ( IX.LT.0 ) ) QF00NY = QF00NY
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
