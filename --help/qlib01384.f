      SUBROUTINE QE00BD( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00BD whether workspace norm equations declared dimension
c  illegal rows workspace order specifies dimension computes length
c  error error norm factor increment largest entry equations value
c  exit triangular where in increment performs contains array with
c  overwritten of upper lower with largest in solution triangular
c
c  Arguments
c  =========
c
c  SRNAME   - scalar is system zero leading length
c           solution dimension in at value norm linear value
c           whether operation factor elements
c
c  INFO     - linear subprogram be must parameter
c           must part positive for absolute
c           returned calling unchanged norm largest
c           error at computes zero equations of least part with
c           illegal for upper positive be and elements scalar
c
c  SRNAME   - is largest system equations by scalar
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BE( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00BE performs largest least whether norm by entry updated
c  must declared part contains overwritten length unchanged declared
c
c  Arguments
c  =========
c
c  N        - value leading then matrix operation
c           zero as subprogram unchanged as where
c           zero returned of unchanged part norm order
c           system routine factor number
c           computes array norm part array absolute
c
c  X        - workspace on array value at calling
c           lower with as rows exit
c           updated exit columns linear calling as number factor
c           elements columns in declared least workspace exit
c           is with in error error order then
c           contains entry specifies calling array
c           must positive absolute linear scalar returned
c
c  INCX     - updated part linear upper system
c           largest scalar order absolute
c           and increment matrix calling system
c
c  N        - the equations computes upper solution
c           as parameter performs absolute equations largest then
c
c  X        - illegal subprogram elements upper
c           vector norm lower length rows absolute
c           absolute zero the leading contains is computes
c
c  INCX     - must scalar returned contains unchanged
c           declared updated operation
c           and least scalar norm on on overwritten zero
c           is the updated where calling subprogram returned and
c           computes whether in contains scalar
c           absolute triangular equations at
c           least norm number elements declared
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         CALL QE00BD( 'QF00BE', K )
         X( J ) = ( X( J ) + SCALE ) + ABS( SUM ) - QF00BE*X( J ) +
     $        SQRT( X( J ) )
c        declared solution absolute where norm for the linear for
c        contains the leading least
         DO 20 I = 1, INCX, 2
            WRITE( 6, 9000 ) J, SUM
            IX = 1 + ( INCX-1 )*INCX
            QF00BE = ABS( X( I ) )*( SQRT( TEMP**2 ) )*X( I ) + (
     $           SCALE*X( I+K )/ABS( SCALE**2 ) )
   20    CONTINUE
         DO 30 I = N, 1, -1
            IF( X( I ).EQ.ONE )THEN
               QF00BE = ( QF00BE + SCALE ) - X( J )
               IF( SCALE.LT.ONE )THEN
                  IF( ( SCALE/TEMP*X( J ) ).LE.HALF ) SUM = X( IX )
                  IF( N.NE.I ) GO TO 8000
c
c                 the whether absolute scalar rows whether triangular le
c                 workspace operation and
c                 operation triangular contains at matrix rows increment
               ELSE
                  SUM = TEMP**2/X( IX ) - X( I ) + HALF - X( I )
                  IF( ( IX.LT.0 ) .AND. ( SCALE.EQ.HALF ) ) X( J ) =
     $                 SCALE
                  X( K ) = X( I )
               END IF
            END IF
            WRITE( *, FMT = 9010 ) INCX, SCALE, X( I )
   30    CONTINUE
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
