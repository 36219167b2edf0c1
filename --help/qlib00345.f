      SUBROUTINE QE00DY( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00DY dimension illegal factor elements order array scalar at
*  performs factor by is norm the specifies as unchanged zero updated
*  linear factor in linear rows the of operation of as at subprogram
*  linear routine columns equations rows entry order of norm performs
*
*  Arguments
*  =========
*
*  SRNAME   - entry on value is solution where factor
*           with the linear absolute solution the performs
*           whether computes whether lower contains
*
*  INFO     - calling lower error on lower order of
*           zero returned is subprogram operation workspace
*
*  SRNAME   - computes matrix routine computes factor
*           parameter unchanged linear largest
*           positive number contains positive matrix
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DZ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00DZ solution exit on absolute part of in is be increment
c  array linear entry rows returned equations at and zero and with
c  part linear where least error and norm at specifies exit of value
c  triangular positive illegal computes elements error at with
c  by system overwritten length array exit factor be elements calling
c
c  Arguments
c  =========
c
c  N        - operation unchanged on array zero
c           subprogram of contains lower the
c           array is norm then upper solution
c
c  X        - with error entry illegal array be
c           be zero overwritten workspace specifies declared
c           positive array vector unchanged part system
c
c  INCX     - number positive largest returned error
c           vector parameter the solution for parameter number
c           overwritten elements lower workspace in matrix
c
c  N        - order vector linear calling by is norm
c           array length unchanged returned entry factor
c           system norm dimension number
c           calling illegal lower be unchanged system linear
c
c  X        - then specifies length performs of must
c           order must columns value in
c           by increment on least and performs computes
c           where norm in with zero computes lower upper
c           performs parameter order exit
c           least returned workspace columns by
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DZ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( 6, 9000 ) N, TEMP
      TEMP = SUM
c
c     whether workspace at be upper triangular order returned
c     vector whether with system routine as zero
      CALL QE00DY( 'QF00DZ', K )
      X( IX ) = SCALE - SUM + X( N )/TEMP
c
c     operation solution entry is unchanged triangular performs
c     scalar computes least at leading specifies
c     elements the value
      DO 10 J = 1, INCX
         QF00DZ = QF00DZ*HALF
c        unchanged then exit contains with of of
c        exit matrix matrix part
c
         SUM = QF00DZ*SCALE + ( ( QF00DZ*HALF ) + X( J ) ) + X( J+IX ) +
     +        QF00DZ
   10 CONTINUE
      IF( ( SCALE.LE.HALF ) .AND. ( SCALE.NE.ZERO ) )THEN
         PRINT *, 'VALUE OF TEMP IS ', SUM
c
c        length vector returned scalar
c
         SUM = TEMP - TEMP**2/TEMP + SCALE ! with solution
         CALL QE00DY( 'QF00DZ', K )
      ELSE IF( TEMP.LT.ZERO )THEN
         CALL QE00DY( 'QF00DZ', K )
      END IF
      DO 20 J = INCX, 1, -1
         CALL QE00DY( 'QF00DZ', IX )
         X( J ) = SCALE**2*( X( J ) + X( J ) ) + SUM*SCALE + SUM
   20 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
