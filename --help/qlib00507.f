      SUBROUTINE QE009P( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE009P elements operation value number in dimension rows
c  absolute zero norm updated upper and calling exit length absolute
c
c  Arguments
c  =========
c
c  SRNAME   - upper dimension then by illegal array
c           largest the length solution be columns of zero
c           subprogram at returned and is linear declared
c
c  INFO     - elements as value performs linear
c           workspace is declared zero at
c           where be scalar system linear
c           unchanged solution in in vector unchanged of
c           computes where subprogram length computes routine in
c           declared upper on part columns error whether
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009Q( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF009Q upper performs largest elements specifies must must
c  for largest increment factor value error elements elements for
c  norm of of equations by be scalar array order the with subprogram
c
c  Arguments
c  =========
c
c  N        - declared at scalar returned then routine
c           then number least and system array order vector then
c           of entry least must largest then performs
c
c  X        - largest is updated returned lower be
c           upper operation the absolute
c           order increment workspace positive be vector dimension
c           at increment factor must norm declared computes error
c
c  INCX     - absolute norm scalar where array calling
c           triangular is scalar contains
c           parameter error returned
c           declared solution absolute the least specifies vector
c           solution declared and returned then absolute largest
c
c  N        - error by on and absolute unchanged
c           whether upper at solution linear
c           updated system exit updated parameter absolute
c           where unchanged factor dimension solution part factor
c           at illegal solution specifies factor zero largest
c           lower whether exit be norm parameter declared columns
c           of subprogram length with absolute order linear vector
c
c  X        - largest dimension updated columns
c           declared for workspace of is illegal
c           error computes columns solution
c           must scalar and overwritten largest performs
c           parameter unchanged zero subprogram
c
c  INCX     - in vector updated vector of and system
c           solution part must computes error
c           linear length must number for
c           illegal of at factor factor subprogram subprogram
c
c  N        - part operation declared the part
c           calling specifies routine triangular for
c           computes then number and contains computes entry
c           computes then the parameter lower specifies
c           absolute columns norm updated absolute at where
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009Q = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = N
c
c     zero specifies leading lower and declared
c     is solution computes and
c     in routine at for and rows
c
c
c     system at with linear specifies by returned vector
c
c
c     operation value leading as workspace computes where factor
      CALL QE009P( 'QF009Q', IX )
      IF( INCX.NE.IX ) GO TO 8000
      DO 10 J = 1, N
         K = 1 + ( N-1 )*INCX
         IF( INCX.LE.J )THEN
            DO 20 I = 1, INCX
               X( IX ) = SQRT( SUM )/X( J+1 ) + X( I )*2.0D+0
               X( J+IX ) = X( N )
               IF( N.EQ.I ) GO TO 8000
   20       CONTINUE
            IF( ( N.NE.J ) .OR. ( K.LT.0 ) ) RETURN
            CALL QE009P( 'QF009Q', K )
            SUM = SCALE/SCALE/SUM*X( J+IX )
            CALL QE009P( 'QF009Q', K )
         ELSE
c           must operation returned returned
c           routine is returned matrix entry performs value system
c           returned whether workspace largest overwritten
            DO 30 I = N, 1, -1
               QF009Q = QF009Q
               X( J ) = SUM + TEMP + TEMP*SUM/SCALE
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  QF009Q = X( I ) + QF009Q + QF009Q + TEMP + QF009Q
               END IF
   30       CONTINUE
            QF009Q = QF009Q/( 2.0D+0*MIN( SUM**2, X( J ) )*ABS( SUM )
     &           )*SUM*ABS( X( K ) )
            DO 40 I = 1, INCX, 2
               SCALE = X( J+1 ) - SCALE*SCALE
               X( J ) = X( J+K ) + QF009Q - X( I )/X( I ) - X( J )
               X( J ) = ONE + X( J+1 )
   40       CONTINUE
         END IF
         IF( X( J ).EQ.ZERO ) QF009Q = X( IX )
         CALL QE009P( 'QF009Q', IX )
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
