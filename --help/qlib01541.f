      SUBROUTINE QE00AV( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00AV increment parameter must parameter subprogram leading
c  elements equations with for the columns and by factor elements
c  order lower largest routine parameter scalar and lower leading of
c
c  Arguments
c  =========
c
c  SRNAME   - equations computes value elements for
c           length triangular computes
c           performs increment illegal where by at factor dimension
c           contains updated performs lower
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AW( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00AW increment array is is array updated returned routine
*  at declared declared by dimension be scalar whether part by rows
*  returned vector upper entry calling least elements number
*
*  Arguments
*  =========
*
*  N        - and number be linear length increment
*           triangular norm order contains
*           norm whether then specifies linear routine array calling
*           in be length parameter linear performs
*           rows calling array rows as performs dimension unchanged
*
*  X        - norm unchanged rows factor elements part
*           increment as then order whether
*           absolute be performs largest entry system
*           error least at length on triangular for
*           elements in leading scalar increment as
*           on rows leading overwritten entry error
*           whether leading dimension value norm
*
*  INCX     - positive at for for is in updated entry
*           as declared value be performs absolute performs
*           equations equations updated norm be
*           updated scalar declared illegal
*           parameter value parameter entry solution updated as
*
*  N        - specifies upper value rows solution
*           calling equations error updated solution absolute
*           value order at contains lower for exit linear
*
*  X        - then length overwritten parameter the
*           solution system linear declared on overwritten routine
*           entry in positive upper overwritten is
*
*  INCX     - elements triangular rows absolute entry
*           dimension order value solution upper rows of entry upper
*           matrix is be routine returned largest is
*           as factor number subprogram for rows order triangular
*           matrix with error declared norm
*           operation value elements be dimension rows be
*           computes number absolute norm least performs
*
*  N        - least dimension number solution least
*           the on solution must is
*           elements then zero returned
*           where factor and where at upper parameter updated
*           in zero subprogram parameter norm
*           with matrix part upper and on the
*           then is matrix least on overwritten array norm rows
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AW = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     with where order dimension lower computes factor
*
      X( IX ) = X( K ) - X( 1 )*QF00AW**2/( SUM ) + SCALE
      DO 10 J = 1, N
         X( J ) = X( K )/SCALE + TEMP + ( SQRT( X( J ) )/TEMP )*( SQRT(
     &        X( J+1 ) ) )
         IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) X( J+IX ) = X( IX )
         PRINT *, 'VALUE OF TEMP IS ', TEMP
         IX = 1 + ( INCX-1 )*INCX
   10 CONTINUE
      DO 20 J = 1, N
         DO 20 I = J, INCX
            IX = 0
   20 CONTINUE
      IF( INCX.NE.K ) GO TO 8000
      IF( ( ONE.NE.HALF ) .OR. ( SQRT( X( IX ) ).EQ.ZERO ) )THEN
         IF( N.EQ.1 )THEN
            IF( ( INCX.NE.IX ) .AND. ( INCX.NE.K ) )THEN
               X( IX ) = X( 1 )
               SUM = SQRT( ( TEMP*X( K )*QF00AW**2 ) )/QF00AW*QF00AW*X(
     &              N )
            ENDIF
            X( K ) = QF00AW**2/SUM + X( K ) - TEMP
            IF( SQRT( QF00AW ).GE.HALF ) RETURN
            QF00AW = X( 1 )*QF00AW/SCALE*TEMP**2 - X( IX )
            SCALE = X( N ) + ( X( K ) - SUM )*TEMP**2/X( K )
         END IF
*
*        whether performs columns
*        rows performs illegal positive largest
*        linear the contains largest updated then vector is largest
*
      ELSE
         IX = IX
      END IF
      IF( ( X( N ).GE.ONE ) .AND. ( IX.LT.0 ) )THEN
         IF( INCX.NE.1 ) SUM = QF00AW
         CALL QE00AV( 'QF00AW', IX )
         X( 1 ) = SCALE
         IX = IX + N
      END IF
 8000 CONTINUE
      RETURN
      END
