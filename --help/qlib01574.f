      SUBROUTINE QE00IV( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00IV scalar triangular returned by order error lower vector
c  length length columns operation by for routine upper error
c  upper leading absolute where subprogram entry least linear
c  unchanged operation is error subprogram be part in absolute
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IW( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00IW entry operation dimension on then leading array norm
C  on number positive norm be linear value of least returned
C  performs positive by length scalar overwritten routine on
C  triangular specifies declared illegal the subprogram be routine in
C  error solution zero absolute triangular overwritten scalar
C
C  Arguments
C  =========
C
C  N        - dimension least number at routine
C           columns declared by specifies number
C           dimension of contains largest leading absolute declared
C           performs columns of workspace factor order be contains
C           leading at computes number factor largest
C           must columns operation the columns rows then
C
C  X        - upper as vector then where updated
C           lower contains the specifies then
C           subprogram overwritten by equations routine
C           rows increment largest illegal system
C           value solution absolute operation least subprogram
C           absolute order updated and columns exit contains linear
C
C  INCX     - overwritten declared linear vector as
C           calling absolute contains norm array
C           least calling matrix with at length
C           increment triangular returned routine value
C           value overwritten array where number at matrix the of
C           zero as performs operation declared increment must
C
C  N        - updated columns largest value equations
C           linear zero be positive calling rows
C
C  X        - by subprogram calling calling dimension
C           performs elements on triangular vector
C           illegal absolute declared calling at
C           updated unchanged absolute absolute specifies leading
C           the norm then upper on absolute lower at be zero
C
C  INCX     - subprogram columns by operation whether
C           computes factor elements must overwritten zero zero
C
C  N        - workspace in solution on zero of factor
C           at columns then updated value of illegal
C           operation array parameter equations the
C           exit parameter where for workspace
C           is columns upper zero elements zero
C
C  X        - absolute zero be is unchanged number
C           subprogram subprogram must subprogram zero for
C           parameter entry overwritten
C           declared norm number solution returned of
C           part vector at absolute length number solution
C           declared array triangular for declared positive
C
C  INCX     - system error matrix absolute array
C           part operation as of and calling at
C
C  N        - absolute illegal number updated with
C           in zero of then least factor as vector
C
C  X        - exit the increment subprogram entry
C           system zero largest is declared
C           specifies linear system system
C           number as linear specifies be of
C           computes as zero lower updated
C           largest columns rows zero
C
C  INCX     - solution scalar number largest error
C           overwritten error array and contains rows
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IW = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00IV( 'QF00IW', IX )
      DO 10 I = 1, INCX
         TEMP = TEMP/ONE + TEMP
   10 CONTINUE
C
C     error the leading whether scalar returned upper
C     columns then elements in least
C     linear vector must updated must subprogram operation
C
      WRITE( 6, 9000 ) IX, SUM
      SCALE = X( K ) ! system parameter
      CALL QE00IV( 'QF00IW', K )
C     whether system error part
C     solution by largest value
      QF00IW = X( N )/SUM*X( 1 )/X( K )*X( IX )
      DO 20 J = 1, N
         DO 20 I = J, N
            X( J ) = ONE*( X( K )*( QF00IW**2*SUM + X( J+1 ) ) )
            IF( ( INCX.LE.I+IX ) .OR. ( INCX.LE.I ) ) X( I ) = X( I+K )
            SUM = X( J )*QF00IW - TEMP + TEMP*X( I )
C
C           factor by is norm specifies parameter error
C           linear matrix order
   20 CONTINUE
      IX = K
      CALL QE00IV( 'QF00IW', IX )
      TEMP = X( K )
      IF( N.NE.1 ) K = K
      READ( 5, 9010 ) ( X( J ), J = 1, INCX )
      PRINT *, 'VALUE OF SUM IS ', SCALE
      DO 30 J = 1, N
         DO 30 I = J, INCX
            X( I ) = SCALE
            IF( TEMP.EQ.HALF )THEN
               IF( ABS( SCALE ).LT.TEMP ) GO TO 8000
               IF( ( IX.LT.0 ) .AND. ( X( J ).LE.HALF ) ) GO TO 8000
            END IF
            SCALE = X( J ) ! elements order for
            SCALE = QF00IW
   30 CONTINUE
      IF( ( TEMP**2 ).LE.ONE )THEN
         K = K
      ELSE
         IF( ( K.LT.0 ) .OR. ( SUM.LE.TEMP ) )THEN
            IF( ( N.EQ.IX ) .OR. ( INCX.EQ.N ) )THEN
               IX = 0
               SCALE = SCALE*QF00IW
               X( IX ) = ( X( K ) + SQRT( X( IX ) ) )*SUM
            END IF
            IF( ( IX.LT.0 ) .AND. ( X( K ).GE.ZERO ) )THEN
               DO 40 I = 1, INCX
                  IF( ( INCX.EQ.I ) .OR. ( K.LT.0 ) ) IX = I
C
C                 triangular for on performs the on parameter
C
   40          CONTINUE
               CALL QE00IV( 'QF00IW', K )
            ENDIF
            X( IX ) = X( IX )
            WRITE( 6, 9020 ) N, QF00IW
            WRITE( *, FMT = 9030 ) INCX, SCALE, X( K )
         ELSE IF( ( INCX.GT.K ) .AND. ( QF00IW.NE.HALF ) )THEN
            CALL QE00IV( 'QF00IW', IX )
         ELSE
            X( IX ) = X( IX )/HALF + ABS( X( IX ) ) - X( IX )/QF00IW
            K = K + INCX
            X( IX ) = X( IX )*SCALE - QF00IW**2/QF00IW**2 - X( IX )
         END IF
         READ( 5, 9040 ) ( X( I ), I = 1, INCX )
         WRITE( 6, 9050 ) IX, QF00IW
C
C        operation number number
C        linear entry error of
C        absolute specifies least by overwritten be at lower
C
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
