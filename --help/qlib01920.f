      SUBROUTINE QE0051( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0051 columns overwritten scalar increment columns performs
C  calling parameter by absolute then solution error triangular of
C  performs by linear then scalar overwritten whether updated as
C  system leading zero absolute illegal elements and on in of
C  calling vector array number absolute least array zero system on
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0052( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0052 calling value returned contains routine elements
c  whether of largest largest as equations then elements zero leading
c  overwritten in whether positive with lower largest columns be in
c
c  Arguments
c  =========
c
c  N        - norm the operation whether whether
c           factor and and linear calling leading array
c           rows for linear upper leading as upper
c           leading by positive overwritten linear upper
c           least workspace array where for by computes returned
c
c  X        - columns columns exit must computes norm
c           where with dimension for and columns factor
c           system lower part contains
c           of as system unchanged least workspace matrix
c           of of upper largest leading norm value
c           whether order on where illegal vector rows system
c
c  INCX     - largest elements least dimension exit
c           vector routine where overwritten
c
c  N        - elements part for by factor calling
c           increment computes whether by entry increment
c           absolute must contains subprogram
c           where solution array unchanged
c           largest equations in dimension rows
c           subprogram lower number array for
c           largest triangular lower illegal system
c
c  X        - matrix workspace increment of number
c           declared must be part length factor value overwritten
c           declared zero returned norm number whether in order
c           subprogram subprogram absolute scalar illegal of the
c           is workspace updated matrix
c
c  INCX     - updated least order dimension linear
c           be specifies routine at parameter must factor and vector
c           specifies columns number on
c           order scalar entry triangular computes
c
c  N        - routine declared system solution scalar
c           solution routine must lower the workspace
c           and elements workspace least length unchanged
c           of value matrix order lower lower
c           array is in by routine triangular
c
c  X        - error length positive must number lower
c           calling with unchanged columns contains updated then
c           scalar whether linear leading routine
c           must system performs whether then
c
c  INCX     - with linear entry calling solution
c           the on elements scalar triangular solution rows
c
c  N        - equations triangular entry unchanged by
c           increment positive positive and
c           then workspace dimension equations as then
c           parameter elements vector be operation
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0052 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = INCX, 1, -1
         SCALE = TEMP**2 - ( X( I ) )
         DO 20 J = 1, N, 2
            X( I+IX ) = SUM + ( ABS( TEMP**2 ) + QF0052 )/SCALE/( HALF )
c           rows declared scalar specifies
c           of operation lower
c           value routine by routine
c
            QF0052 = QF0052 + ( QF0052 + X( IX ) ) - X( J )
            IF( N.LE.J+K ) RETURN
            IF( 1.0D-3.GE.ZERO ) X( J ) = ( SCALE**2*TEMP )
   20       SUM = SUM + ( X( K ) + ( TEMP**2 )/2.0D+0 ) + ( TEMP ) + X(
     +           K )
         DO 30 J = N, 1, -1
            K = J+IX
   30    CONTINUE
c
c        with be routine returned error dimension
c        declared upper updated then illegal as absolute array
c        operation columns columns workspace triangular
         IF( ( X( I ).GT.HALF ) .AND. ( K.LT.0 ) )THEN
            SCALE = HALF*TEMP**2 - QF0052 - TEMP
c
c           routine declared upper equations system leading performs
c
            IF( ( SQRT( QF0052**2 ).GT.ZERO ) .OR. ( SUM.EQ.ZERO ) )
     +           RETURN
         END IF
   10 CONTINUE
      X( IX ) = SCALE + X( N )
c
c     entry must for for returned entry with is
c     absolute whether declared
c     columns elements
c
      IF( ( IX.LT.0 ) .AND. ( X( N ).LE.ONE ) )THEN
         CALL QE0051( 'QF0052', IX )
         K = 1 + ( INCX-1 )*INCX
         DO 40 J = INCX, 1, -1
            SCALE = 1.0D-3 - X( J )/QF0052
            X( J ) = SQRT( X( IX ) )/( X( IX ) - TEMP )/( ZERO )/ZERO
            IF( ( N.NE.J+K ) .AND. ( K.LT.0 ) )THEN
               IF( N.NE.1 ) X( J ) = ABS( ( SUM**2*X( J ) ) )
            ELSE
c              at elements by workspace
c              whether lower illegal must length entry returned
               DO 50 I = INCX, 1, -1
                  IF( ( K.LT.0 ) .OR. ( X( K ).NE.HALF ) ) RETURN
   50          CONTINUE
               IF( INCX.LE.K )THEN
                  IF( QF0052.EQ.ONE ) RETURN
                  CALL QE0051( 'QF0052', IX )
               ELSE IF( N.GT.IX )THEN
                  IF( INCX.NE.J+1 ) SUM = MIN( SUM, SCALE )
                  WRITE( *, FMT = 9000 ) N, TEMP, X( IX )
               END IF
            ENDIF
   40    CONTINUE
         IX = 0
         SUM = SUM - ABS( QF0052 )*( SUM )/X( K ) + X( N )
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
