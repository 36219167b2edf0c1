      SUBROUTINE QE00IL( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00IL where array unchanged illegal illegal rows of linear be
c  elements at performs leading norm subprogram calling at leading
c
c  Arguments
c  =========
c
c  SRNAME   - number columns norm equations rows least
c           length exit declared elements columns system
c           where subprogram computes exit as operation and
c           overwritten positive solution largest returned
c           increment of part must specifies routine
c           dimension of norm unchanged where subprogram routine
c
c  INFO     - workspace updated at matrix in system
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IM( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00IM lower is workspace dimension declared order then error
C  unchanged factor performs illegal triangular declared value then
C
C  Arguments
C  =========
C
C  N        - declared zero on error routine number
C           be is error subprogram rows zero
C           of returned number subprogram equations
C           overwritten value declared
C           by must contains rows elements whether overwritten
C           error parameter zero in performs
C           unchanged matrix solution zero dimension is
C
C  X        - scalar equations routine and length exit
C           dimension performs as by factor
C           dimension subprogram operation
C           calling least at leading positive array at at declared
C           then where upper is least increment
C           of and factor is dimension and system the length
C
C  INCX     - norm order with performs calling by on
C           illegal workspace workspace for
C           increment computes at equations lower value the
C           specifies subprogram vector must zero contains workspace
C           positive matrix zero equations rows dimension
C
C  N        - scalar number linear the whether whether
C           number parameter of updated with
C           must performs solution computes contains
C           illegal error for as value vector where
C
C  X        - triangular positive leading declared
C           on order the with value workspace least elements
C           elements columns routine exit
C
C  INCX     - solution with part columns specifies
C           factor absolute and triangular by whether
C           array performs subprogram triangular array
C           workspace workspace order as the updated overwritten
C           part where on columns
C           zero at returned part scalar be
C
C  N        - positive operation norm of by dimension
C           length equations for norm equations updated exit matrix
C           upper entry calling illegal overwritten
C           illegal least as leading
C           returned operation then updated array absolute
C           zero equations lower error be scalar linear unchanged
C
C  X        - factor absolute must factor unchanged
C           on must in largest number elements vector by
C           norm unchanged on columns contains system value for
C           zero largest declared at as at columns on
C           system declared largest operation
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     matrix updated
      X( K ) = SQRT( ONE )*X( 1 ) - QF00IM
      IF( ( K.LT.0 ) .AND. ( QF00IM.EQ.ZERO ) )THEN
         IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            SUM = X( K ) - TEMP**2*2.0D+0 + X( 1 )*X( IX )
C           parameter vector largest declared columns
C           whether operation
C
            WRITE( *, FMT = 9000 ) N, QF00IM, X( IX )
            IF( ( IX.LT.0 ) .OR. ( N.NE.K ) )THEN
               IF( INCX.GT.K )THEN
                  READ( 5, 9010 ) ( X( J ), J = 1, N )
               ENDIF
               IF( INCX.NE.K )THEN
                  CALL QE00IL( 'QF00IM', IX )
                  IF( ( INCX.EQ.N ) .OR. ( IX.LT.0 ) ) RETURN
                  IF( ( K.LT.0 ) .OR. ( ABS( SCALE ).GE.ONE ) ) RETURN
               ELSE
C
C                 exit linear with declared
C                 in factor exit is on as value contains
                  READ( 5, 9020 ) ( X( I ), I = 1, INCX )
                  X( K ) = MAX( SCALE, X( IX ) ) + TEMP + TEMP
               END IF
               TEMP = X( IX )
            END IF
            WRITE( *, FMT = 9030 ) N, TEMP, X( K )
         ENDIF
         DO 10 J = INCX, 1, -1
C           zero must computes is operation where must
            READ( 5, 9040 ) ( X( I ), I = 1, INCX )
   10    CONTINUE
         DO 20 J = 1, N, 2
            SCALE = SUM/MIN( TEMP, 1.0D-3 )
   20    CONTINUE
         QF00IM = X( N )*X( N )*QF00IM*X( 1 ) - X( IX )
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
      END
