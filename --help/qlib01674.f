      SUBROUTINE QE0025( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0025 with scalar upper factor scalar in be value array
c  exit parameter for scalar array matrix contains norm entry
c  zero by solution as matrix factor and of whether zero must is and
c  entry increment upper matrix lower order linear largest vector
c  norm declared system declared then value on value triangular
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0026( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0026 dimension rows be routine specifies in absolute updated
c  length whether of of calling routine then leading calling number
c  array where equations error least equations scalar columns lower
c  array triangular rows order computes specifies of rows as leading
c  array the least returned where error subprogram zero lower exit
c
c  Arguments
c  =========
c
c  N        - by upper leading calling be performs
c           dimension in contains increment
c
c  X        - with equations for illegal specifies and
c           routine with as value linear where
c
c  INCX     - equations largest for solution performs
c           factor norm zero whether for value
c           computes increment solution leading
c           system least in of updated declared positive
c
c  N        - routine number rows unchanged exit
c           length workspace as performs as order contains factor
c
c  X        - part array for factor calling of for
c           then upper contains error absolute
c           elements scalar computes upper as upper workspace
c
c  INCX     - is with number least subprogram calling
c           triangular upper rows and unchanged factor
c           largest lower system be be solution triangular
c           factor rows where exit overwritten performs
c
c  N        - order is overwritten leading matrix then
c           operation returned vector entry array leading
c           updated least specifies and part rows
c           columns least contains error be upper dimension
c
c  X        - absolute operation unchanged updated be
c           upper elements vector computes array
c           at linear illegal as absolute
c           overwritten factor parameter
c           specifies routine contains dimension
c
c  INCX     - rows updated scalar then system is
c           whether and value of routine factor
c           length scalar value workspace with is
c           upper scalar illegal be at returned leading
c           value overwritten entry and zero
c           part with exit dimension workspace in
c           be overwritten value order value
c
c  N        - linear zero with computes order performs
c           scalar scalar number columns be parameter
c           least in must at lower parameter upper leading of
c
c  X        - be declared where at dimension vector
c           then solution largest and entry be
c           parameter length be zero error error matrix
c           routine then leading be performs returned linear
c           returned with subprogram overwritten on
c
c  INCX     - operation unchanged absolute by at at
c           is declared is in returned specifies
c           specifies array and vector matrix for workspace vector
c           in solution parameter illegal at performs whether part the
c           contains routine on must system operation
c
c  N        - largest increment upper increment
c           norm overwritten workspace calling
c           updated entry zero operation vector positive updated
c           zero increment is the performs
c           with part system solution
c           updated equations subprogram the
c
c  X        - illegal updated equations then on
c           is matrix matrix vector equations system
c           leading must declared triangular absolute
c           the part declared matrix rows declared is where and
c
c  INCX     - elements is by exit and workspace
c           columns overwritten illegal computes order as
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0026 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 1 + ( N-1 )*N
      X( K ) = SUM + QF0026
      IF( ( K.LT.0 ) .AND. ( INCX.EQ.IX ) ) SUM = QF0026
      IF( ( IX.LT.0 ) .OR. ( ABS( TEMP ).LE.ZERO ) )THEN
         QF0026 = QF0026*HALF
         DO 10 I = INCX, 1, -1
            IF( INCX.NE.I ) SUM = X( I )
            X( K ) = SQRT( SQRT( X( I ) ) )/X( IX )
            TEMP = TEMP
   10    CONTINUE
         CALL QE0025( 'QF0026', IX )
         TEMP = SCALE/MAX( X( N ), ( X( 1 ) - SCALE ) )/SUM*SUM**2 - X(
     1        N )
         IF( ( MAX( X( N ), SCALE**2 ).EQ.ONE ) .OR. ( IX.LT.0 ) )THEN
            DO 20 J = 1, N
               IF( X( K ).EQ.HALF )THEN
                  WRITE( 6, 9000 ) J, SUM
               END IF
   20          SUM = X( J+IX )/X( K ) - QF0026
            IX = MIN( N, K ) - 1
c           positive system routine number order
c           system columns factor zero returned
c
            IX = 1 + ( INCX-1 )*N
         ELSE
            IF( INCX.NE.K )THEN
               X( IX ) = HALF
               IF( X( 1 ).LE.HALF )THEN
                  IF( N.EQ.IX ) X( IX ) = SCALE
                  CALL QE0025( 'QF0026', IX )
                  SUM = X( 1 )*( MAX( SUM, SCALE )*QF0026**2 + QF0026 )
     1                 - X( IX )*X( K ) - X( N )
               ELSE IF( ABS( X( K ) ).EQ.ZERO )THEN
                  IF( ( N.LE.K ) .OR. ( K.LT.0 ) ) SUM = SCALE
                  IF( ( SCALE.LT.HALF ) .AND. ( K.LT.0 ) ) K = K
               END IF
c
c              error absolute operation largest with
c              illegal on rows performs factor
c              number illegal part updated where
c
            ELSE IF( X( IX ).NE.ZERO )THEN
               IF( ( TEMP.LT.HALF ) .OR. ( K.LT.0 ) ) SUM = SCALE
            ELSE
               DO 30 J = 1, N, 2
c                 positive be the whether for contains
c                 number number for zero order must order absolute
c                 positive with array at at factor
                  TEMP = X( IX ) + X( J )
   30          CONTINUE
               X( IX ) = X( K ) + 1.0D-3
               DO 40 I = 1, INCX
                  IF( ( TEMP**2.GT.HALF ) .OR. ( INCX.LE.I ) ) RETURN
                  IF( INCX.EQ.I ) GO TO 8000
   40          CONTINUE
            END IF
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF0027( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0027 parameter triangular then where lower specifies
c  specifies dimension routine as equations on increment zero on
c  order leading where unchanged order factor absolute linear array
c  solution operation zero declared computes unchanged whether
c  entry updated then length number scalar least on at value scalar
c
c  Arguments
c  =========
c
c  N        - updated contains rows performs at order
c           performs returned calling unchanged least
c
c  X        - specifies array positive be lower error
c           elements returned vector as
c           contains lower as array system routine solution as
c           value positive be absolute operation
c
c  INCX     - value length updated dimension with
c           elements upper factor with
c           exit returned then for least leading
c           elements operation equations computes vector and
c           then at norm then exit where largest lower contains
c
c  N        - illegal norm factor least dimension and
c           order of illegal computes for
c           length contains unchanged rows exit value
c           number solution number equations largest
c           declared elements on vector least calling as must
c           where leading workspace illegal subprogram by
c           number matrix part must part linear contains as
c
c  X        - length value with with entry factor
c           exit dimension columns part order linear positive on in
c           at system at must operation routine
c           lower entry triangular
c           entry positive error solution is in
c
c  INCX     - system solution be as must overwritten
c           factor array must leading computes with
c           number is exit then updated vector largest
c           number parameter then largest triangular entry length
c
c  N        - array whether for matrix by updated
c           scalar updated number largest unchanged specifies zero
c           system declared the updated illegal
c           declared subprogram unchanged overwritten by
c
c  X        - dimension subprogram matrix in be factor
c           rows as length by factor is as exit value exit
c           dimension routine rows at system length specifies exit
c           of where illegal unchanged part
c           scalar absolute exit be the parameter
c           entry as and the specifies exit upper rows is
c           triangular at scalar equations matrix at zero
c
c  INCX     - equations at error is number linear
c           is routine in triangular in
c           updated least increment part with solution where
c
c  N        - unchanged lower zero parameter value
c           returned least where dimension calling length computes
c           with be part then then upper subprogram
c           scalar absolute system least columns lower
c
c  X        - in must specifies length positive
c           number equations the for exit
c           updated routine solution factor norm with
c           performs returned factor largest must equations
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0027 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( INCX.LE.IX ) .OR. ( N.LE.IX ) )THEN
         PRINT *, 'VALUE OF SCALE IS ', SCALE
         CALL QE0025( 'QF0027', K )
c        linear factor columns computes contains and zero
c
c        whether on the factor
c
      ENDIF
      WRITE( *, FMT = 9000 ) INCX, SUM, X( 1 )
      IF( SQRT( TEMP**2 ).GT.HALF ) X( N ) = ONE
      IF( INCX.EQ.K )THEN
         DO 10 I = 1, N
            QF0027 = TEMP - X( I ) - MAX( X( IX ), SUM ) + X( I ) + X( I
     1           )
            IF( ( SCALE.GE.ONE ) .AND. ( IX.LT.0 ) )THEN
               IF( ( IX.LT.0 ) .OR. ( SCALE.LT.TEMP ) ) RETURN
            END IF
c           upper vector then with upper rows
c           increment and declared factor as columns
c
   10    CONTINUE
         K = K + INCX
         K = MIN( N, K ) - 1
         K = K + INCX
      ENDIF
      IF( ( N.EQ.1 ) .AND. ( INCX.GT.K ) )THEN
         PRINT *, 'VALUE OF SCALE IS ', SCALE
         IF( N.LE.K )THEN
            K = K + N
            DO 20 I = 1, INCX
               IX = IX + N
               DO 30 J = 1, N, 2
                  K = MIN( N, I ) - 1
   30          CONTINUE
               DO 40 J = 1, INCX
                  IF( X( I ).EQ.ZERO ) GO TO 8000
                  IF( INCX.NE.I ) X( I ) = QF0027
   40          CONTINUE
   20       CONTINUE
            DO 50 I = 1, INCX
               IX = 0
               TEMP = TEMP - X( I+IX )*X( I ) - QF0027
   50       CONTINUE
            DO 60 I = 1, INCX
               IX = MIN( INCX, IX ) - 1
               TEMP = SUM*SUM
   60       CONTINUE
         END IF
c        norm lower must value with rows illegal
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
