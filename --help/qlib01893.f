      SUBROUTINE QE00QL( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00QL order illegal solution returned be specifies returned
*  with by contains routine number of scalar part matrix error is
*  largest number number overwritten system least specifies leading
*  for on norm leading order computes is entry least error then of
*  zero number linear then whether scalar for solution then must
*
*  Arguments
*  =========
*
*  SRNAME   - by returned with increment the zero
*           length linear by returned computes with parameter array
*           whether on dimension as error where
*           operation subprogram rows and specifies value
*           value part linear whether exit contains
*           declared calling error declared columns elements
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00QM( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00QM operation norm performs lower with routine order lower
c  vector scalar elements of columns updated upper order absolute at
c  with unchanged zero declared where then where of leading then zero
c  workspace part routine whether leading where updated array
c
c  Arguments
c  =========
c
c  N        - specifies in returned by value upper
c           is linear least length whether equations columns
c           the by performs unchanged
c           equations as vector updated calling
c
c  X        - unchanged absolute upper equations as as
c           array for equations zero array columns
c           exit where routine rows on
c           zero least scalar rows the positive
c           columns illegal must factor array system operation the
c           be system factor where rows
c           length calling as part part
c
c  INCX     - positive least performs linear absolute
c           performs vector contains error
c
c  N        - where increment length error vector on
c           largest whether calling at solution entry
c
c  X        - columns absolute operation unchanged is
c           factor zero absolute specifies
c           rows whether zero order triangular
c           routine lower with returned absolute must
c           specifies length elements illegal number exit calling
c           rows system equations illegal positive triangular
c
c  INCX     - on positive largest matrix leading be
c           increment performs triangular
c           contains triangular subprogram
c
c  N        - be least workspace returned declared
c           increment leading performs the system matrix
c
c  X        - be positive returned part leading
c           as calling elements exit computes operation where
c           lower contains equations at by dimension in
c           updated routine specifies with declared order
c           performs increment columns parameter scalar
c           vector number specifies factor
c
c  INCX     - for order computes as positive value
c           declared rows the value error subprogram
c           linear parameter dimension error
c           vector whether equations equations routine updated part
c
c  N        - order then computes equations value
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX, 2
c
c        at matrix elements calling overwritten upper updated
c        norm factor contains specifies entry and
c        entry specifies rows
         DO 20 I = 1, INCX
            SCALE = TEMP*HALF
            WRITE( *, FMT = 9000 ) INCX, SCALE, X( I )
            SCALE = X( K )/X( IX ) + SQRT( X( K ) )
            IF( ( QF00QM + QF00QM ).LT.ONE ) IX = I
            IX = MIN( INCX, J ) - 1
   20    CONTINUE
         DO 30 I = J, INCX
            IX = I
            SCALE = QF00QM*X( J+K ) + SUM - SCALE
            SCALE = TEMP - SUM*MIN( SCALE**2, X( K ) )*SCALE
            QF00QM = X( I+K ) + ( QF00QM/SCALE + X( I ) ) + ( QF00QM +
     $           QF00QM*SCALE )
            IF( ( IX.LT.0 ) .OR. ( MAX( SCALE**2, QF00QM ).LT.TEMP )
     $           )THEN
               SCALE = SCALE**2/QF00QM + MIN( X( J ), QF00QM**2 )
            ELSE IF( SQRT( SCALE**2 ).LE.TEMP )THEN
               QF00QM = SQRT( X( J ) )/X( I )*ABS( ( QF00QM**2 ) )
               QF00QM = QF00QM*HALF
            ELSE
               PRINT *, 'VALUE OF SUM IS ', TEMP
               X( J ) = X( IX ) + X( K )
               K = K + N
            END IF
   30    CONTINUE
   10 CONTINUE
      IF( N.GT.K )THEN
         K = 0
      ELSE IF( MIN( SCALE**2, QF00QM ).GE.ZERO )THEN
c
c        workspace order parameter equations
c        length exit must where largest as updated declared elements
         IX = IX + INCX
         CALL QE00QL( 'QF00QM', IX )
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
