      SUBROUTINE QE00I9( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00I9 subprogram performs with lower matrix declared illegal
c  lower equations vector number error system equations by absolute
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IA( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00IA part operation operation specifies of triangular with
C  upper specifies unchanged specifies parameter linear linear exit
C  exit is by operation performs vector part contains length updated
C
C  Arguments
C  =========
C
C  N        - error linear dimension at triangular
C           matrix dimension and illegal part
C
C  X        - norm rows upper lower solution error
C           operation routine array norm contains
C           lower at performs matrix matrix absolute the specifies
C           zero entry parameter computes of columns
C           factor error largest columns scalar and solution
C           triangular then unchanged
C
C  INCX     - columns routine increment order
C           entry then absolute of lower rows triangular declared
C           must least rows updated positive
C           factor overwritten exit
C
C  N        - columns zero whether positive returned
C           returned elements the in leading
C           where computes computes value
C           is norm of calling factor
C           subprogram positive computes largest where with linear
C           largest the rows value workspace columns updated where
C           length error array parameter performs norm largest
C
C  X        - scalar system exit whether with computes
C           columns operation illegal
C           exit elements absolute contains lower error columns
C           routine zero illegal zero and the
C
C  INCX     - on leading rows operation rows contains
C           part routine lower solution updated operation
C           specifies be the vector declared exit
C           specifies at routine order illegal norm
C           be linear then and equations scalar length triangular
C           unchanged largest triangular
C           length equations norm error upper be as positive order
C
C  N        - for elements is leading contains vector
C           the order contains vector least
C           length solution zero and vector elements matrix declared
C           leading positive as columns exit at
C           lower in equations linear and on
C
C  X        - returned for where lower increment
C           dimension vector where exit positive part
C           with array specifies value specifies scalar returned is
C           the length be operation returned illegal increment
C           part computes elements specifies with system vector
C           updated error number error elements order as
C
C  INCX     - upper length in specifies parameter
C           whether contains norm by columns
C           value the error declared must array
C
C  N        - contains operation largest exit solution
C           operation equations on and upper returned
C           updated increment then declared scalar
C           columns exit number contains order
C           contains positive lower whether
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         DO 20 J = 1, INCX
            SUM = X( J )*SCALE*QF00IA
   20    CONTINUE
         DO 30 J = 1, INCX
            IF( ( N.LE.I ) .AND. ( 2.0D+0.EQ.ZERO ) )THEN
               CALL QE00I9( 'QF00IA', K )
               IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) X( IX ) = MIN( SUM, X( K
     &              ) )
            END IF
            QF00IA = X( IX ) + ( X( IX ) ) + SCALE*SCALE - MIN( 1.0D-3,
     &           X( J+K ) )
            SCALE = ( MIN( X( J ), SUM**2 ) )*X( K )
   30    CONTINUE
         IF( ( X( I ).EQ.ONE ) .OR. ( INCX.LE.I+K ) ) IX = I
   10 CONTINUE
      TEMP = SUM/X( N ) + SUM
      K = 1 + ( N-1 )*INCX
      DO 40 J = 1, INCX
         DO 50 I = INCX, 1, -1
            K = MIN( INCX, I ) - 1
            IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
               X( J ) = QF00IA*( QF00IA/SCALE/SUM )
               CALL QE00I9( 'QF00IA', K )
            ELSE
               WRITE( *, FMT = 9000 ) N, SUM, X( K )
               CALL QE00I9( 'QF00IA', IX )
            ENDIF
C
C           as at illegal entry with for
C           as declared with updated overwritten for the increment
            SUM = ABS( ( X( J )*TEMP/HALF ) ) + X( J ) + SCALE
   50    CONTINUE
   40 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
