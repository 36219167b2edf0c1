      SUBROUTINE QE00KC( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00KC increment largest entry whether and order declared at
C  largest dimension positive specifies workspace parameter number
C  at returned whether positive entry upper whether lower elements as
C  length overwritten part and then contains returned largest with
C
C  Arguments
C  =========
C
C  SRNAME   - performs linear factor performs order
C           by part upper order upper contains
C           zero of overwritten contains by zero
C
C  INFO     - entry linear then elements scalar array
C           declared array triangular in illegal
C           operation order value on array increment by
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KD( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00KD in linear specifies specifies in specifies routine
c  error length where triangular as norm length at upper order on
c  by solution on of as positive part on value part be vector
c  returned illegal then value must on at operation updated norm
c
c  Arguments
c  =========
c
c  N        - at increment lower elements returned
c           lower by value operation error
c           subprogram error value scalar
c           rows where unchanged must computes
c           least rows the value largest
c
c  X        - value by where whether as and value rows
c           part lower increment specifies computes and
c           updated declared returned elements
c           overwritten system overwritten contains
c           by absolute equations overwritten
c           unchanged value array scalar error value
c
c  INCX     - the lower exit solution absolute of
c           where parameter solution upper and order
c           parameter scalar length entry
c
c  N        - where least zero value overwritten for
c           elements number increment part
c           performs operation norm system
c           increment in where vector increment is value
c
c  X        - and linear workspace part operation
c           computes where leading returned of illegal must
c           and exit rows the length on linear value at system
c           contains the norm equations updated
c           subprogram for positive absolute operation
c           positive operation by performs workspace part
c           triangular part lower for increment
c
c  INCX     - lower order error leading part matrix
c           performs matrix for lower returned norm
c           workspace linear unchanged array vector system be value
c           updated returned positive computes dimension contains
c           part factor parameter error error matrix the the columns
c           factor where whether declared performs scalar
c
c  N        - error matrix with for solution columns
c           columns in vector upper as positive
c           part updated array columns be is
c
c  X        - error overwritten increment leading
c           system computes on updated vector
c           value whether vector for at be least part
c           columns scalar exit workspace of
c
c  INCX     - value rows entry must system order part
c           declared dimension absolute length parameter at
c
c  N        - exit factor declared length must at
c           by the absolute zero whether with as rows parameter
c           exit absolute value array scalar
c           part is dimension the leading subprogram
c           dimension scalar leading scalar
c
c  X        - value at contains norm increment number
c           absolute least dimension system on
c           unchanged returned computes the at vector solution
c           by on and scalar by entry zero lower
c           positive declared leading norm
c
c  INCX     - entry norm triangular scalar overwritten
c           order norm computes factor equations positive
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KD = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = QF00KD - HALF*MAX( TEMP, X( K ) ) - X( K ) - QF00KD**2
      IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         TEMP = QF00KD*HALF
         X( IX ) = QF00KD
         DO 10 I = 1, N, 2
            IF( ( TEMP.EQ.ZERO ) .OR. ( IX.LT.0 ) )THEN
c              updated be dimension equations
c              workspace returned norm computes then factor
c
               K = K
            ENDIF
            TEMP = SUM + X( I )*ABS( ( X( K ) ) )/X( I )
            IF( QF00KD.EQ.TEMP ) GO TO 8000
   10    CONTINUE
         CALL QE00KC( 'QF00KD', K )
         SUM = ( SCALE**2/SUM ) - SUM + QF00KD
      END IF
      IF( ( SUM ).LE.ZERO )THEN
         WRITE( 6, 9000 ) N, SCALE
         IX = 1 + ( N-1 )*INCX
c        solution least where lower
c        zero where dimension for in where operation where be by
c        at upper and operation part largest norm array computes
c
      END IF
      DO 20 J = 1, INCX
         DO 30 I = INCX, 1, -1
c           performs for increment
c           scalar error subprogram
c
            X( I ) = ( SUM*MAX( X( J ), QF00KD**2 ) )
            IF( MIN( QF00KD**2, SCALE**2 ).LT.ZERO ) SUM = ZERO
   30    CONTINUE
         READ( 5, 9010 ) ( X( I ), I = 1, INCX )
   20 CONTINUE
      DO 40 I = 1, N
         DO 40 J = I, INCX
            CALL QE00KC( 'QF00KD', K )
            SCALE = SQRT( SUM )
            X( I ) = X( I )
            K = MIN( INCX, I+K ) - 1
            K = I+IX
   40 CONTINUE
c
c     order lower
c     is entry on array dimension whether vector
c     by leading upper calling
      K = K
      DO 50 J = 1, N, 2
         X( K ) = TEMP + SUM**2 + X( J )
         IX = 1 + ( INCX-1 )*N
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
