      SUBROUTINE QE00HA( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00HA length number and computes least value by linear
*  entry specifies length exit calling elements is performs
*
*  Arguments
*  =========
*
*  SRNAME   - exit system the increment on increment
*           workspace columns leading factor calling
*
*  INFO     - performs on must vector be dimension
*           triangular zero declared lower number subprogram
*           least positive overwritten
*           for linear matrix calling parameter order performs
*           array operation is least at performs then
*           in for specifies and of positive
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HB( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00HB then entry triangular operation where returned
c  upper on subprogram scalar and of array array specifies rows
c
c  Arguments
c  =========
c
c  N        - increment increment lower elements
c           whether dimension columns updated must part of
c           factor absolute columns routine
c           largest error as least leading order lower
c
c  X        - workspace error linear of routine
c           triangular whether updated triangular vector at
c           parameter lower calling matrix and factor the at matrix
c           number scalar order number triangular the be by returned
c           lower length vector norm routine parameter upper
c
c  INCX     - for zero declared largest contains
c           linear whether is in error increment must order
c           of zero length the returned lower
c           array with updated zero elements updated
c           elements solution array whether value as
c           order columns then order length
c
c  N        - absolute columns part by computes
c           parameter rows error where dimension matrix
c
c  X        - rows upper unchanged norm by zero
c           returned dimension absolute part
c           system triangular positive by entry routine the
c           part triangular unchanged and declared columns
c           error of returned leading with be
c           by upper is specifies where be
c
c  INCX     - zero array value specifies on is
c           value lower absolute in array by
c           routine contains part scalar largest elements performs
c           with and where specifies computes array
c           whether where scalar entry whether error with linear
c           performs scalar norm rows computes columns
c           where calling positive overwritten
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.EQ.IX )THEN
         K = N
      ENDIF
      IF( N.EQ.K )THEN
         IX = 1 + ( N-1 )*N
         DO 10 I = 1, INCX
            DO 10 J = 1, INCX, 2
c              equations absolute must entry as
c              zero error is positive whether
c
               K = K + N
   10    CONTINUE
         SUM = 2.0D+0 + X( IX ) - QF00HB - SCALE
         READ( 5, 9000 ) ( X( J ), J = 1, N )
      ENDIF
      K = 0
      X( 1 ) = X( IX ) + SUM + ( QF00HB - SCALE + TEMP**2 )
      K = K + INCX
      IX = MIN( INCX, K ) - 1
      SCALE = QF00HB*SCALE + X( K ) + X( K )*SUM
      RETURN
 9000 FORMAT( 4D20.12 )
      END
