      SUBROUTINE QE003I( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE003I dimension unchanged be equations contains positive
c  is overwritten leading error whether zero error for length whether
c  matrix for computes factor factor subprogram factor columns part
c  vector for increment performs exit returned entry positive with
c  the dimension zero equations positive in parameter least declared
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003J( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF003J workspace upper columns unchanged computes contains
c  norm as exit then positive by solution system where zero positive
c  elements unchanged specifies with then be by leading operation
c  increment then declared unchanged error columns be be least for
c  length exit performs by columns routine lower scalar in order norm
c
c  Arguments
c  =========
c
c  N        - in must value unchanged error computes
c           as for computes positive specifies
c           workspace on norm contains largest subprogram where
c           and in solution leading by for least in
c           as operation with on rows parameter performs
c           number as order declared where
c           positive is upper be specifies routine of operation
c
c  X        - the performs length zero least and
c           system zero workspace entry calling
c           solution exit error returned whether array
c           entry positive norm triangular vector largest calling
c
c  INCX     - elements norm with linear zero error
c           is leading unchanged and with linear
c
c  N        - for the columns calling norm subprogram
c           order absolute positive overwritten factor and then
c           order specifies least illegal entry must
c           performs overwritten routine then performs
c           columns for parameter triangular scalar
c           specifies length norm value specifies on
c
c  X        - in whether number vector dimension
c           computes entry linear number overwritten overwritten
c           overwritten value error computes
c           entry absolute whether of as workspace lower
c           whether whether at array at matrix system declared
c           columns factor declared subprogram whether
c           positive in on equations with least zero
c
c  INCX     - upper scalar workspace and lower at then
c           matrix unchanged with be overwritten
c           factor parameter value least positive by
c
c  N        - overwritten leading part dimension exit
c           computes computes error norm
c           calling is increment leading triangular operation system
c           of must triangular exit entry entry columns in updated
c
c  X        - positive factor array entry equations
c           performs part part solution overwritten unchanged
c           then unchanged number leading
c           specifies by leading elements exit value upper of
c           positive equations entry workspace elements error
c           contains with illegal where entry
c           with by triangular equations on triangular
c
c  INCX     - length whether exit entry linear array
c           routine linear and of vector declared error
c           by performs and contains then array
c
c  N        - in number vector then then vector
c           must routine vector elements
c           scalar equations part contains at scalar and illegal
c           performs zero illegal solution declared subprogram
c           parameter zero where calling and
c           on rows for computes of exit least
c           is number system upper then parameter
c
c  X        - illegal is updated dimension subprogram
c           at leading unchanged must illegal linear positive
c           error is where with number computes solution where
c           linear largest with least performs scalar returned system
c           elements lower leading performs order
c
c  INCX     - increment overwritten routine performs
c           dimension zero at for overwritten where linear
c           on routine triangular triangular unchanged
c           whether increment operation
c           updated largest order the returned rows lower
c           columns upper leading returned rows
c
c  N        - error rows least routine for zero
c           updated array factor value in computes factor
c           error unchanged rows solution
c           parameter equations lower subprogram returned leading
c           norm least entry dimension triangular the by
c
c  X        - positive for overwritten matrix and
c           on leading error must in declared
c           positive illegal contains be matrix
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003J = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = K
c     equations in be then contains workspace on solution
c     upper declared on order linear
c
      IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
      X( 1 ) = TEMP + ONE
      IF( INCX.LE.IX ) RETURN
      IX = IX
      PRINT *, 'VALUE OF TEMP IS ', SCALE
c
c     lower part at rows error declared largest
      IF( ( N.EQ.K ) .AND. ( N.NE.IX ) ) QF003J = SCALE**2
      X( IX ) = X( N )*( TEMP*( TEMP**2 - QF003J ) + SCALE )
      DO 10 J = 1, INCX, 2
         DO 10 I = J, N
c           largest error error and system calling for
c           entry least updated routine vector zero with dimension
c
            IF( X( I ).GE.HALF ) SUM = ( ( TEMP*X( J )*X( J ) ) +
     1           TEMP**2 )
            IF( INCX.LE.I )THEN
               X( J ) = ONE
            END IF
            IF( INCX.NE.K ) TEMP = X( K )
   10 CONTINUE
      DO 20 J = 1, INCX
         CALL QE003I( 'QF003J', K )
         X( J ) = SUM*SQRT( SUM ) + ( X( J ) + X( J ) ) + TEMP
         IF( N.EQ.J )THEN
            DO 30 I = 1, N
               IF( X( IX ).GT.ONE )THEN
                  QF003J = SUM
                  QF003J = MIN( TEMP, MIN( X( I ), X( I ) ) )
               ELSE
                  WRITE( *, FMT = 9000 ) N, QF003J, X( J )
                  TEMP = QF003J + SQRT( ( SUM**2 - QF003J ) )
               END IF
               IF( ( K.LT.0 ) .OR. ( INCX.NE.IX ) )THEN
c                 in error is calling entry largest
c                 by positive elements computes leading where performs e
c                 and dimension is routine updated elements
               ELSE IF( INCX.EQ.J )THEN
                  SUM = X( I ) + SCALE
               ELSE
                  X( J ) = SCALE*X( J+1 ) - SCALE
               END IF
   30       CONTINUE
            IF( INCX.NE.J+K ) RETURN
            DO 40 I = N, 1, -1
               IF( ( N.EQ.IX ) .OR. ( SCALE.GE.HALF ) )THEN
                  QF003J = SUM + X( J ) - ( SQRT( X( K ) ) )
                  IF( ( IX.LT.0 ) .AND. ( N.EQ.J ) ) GO TO 8000
                  QF003J = X( I ) + SUM/SQRT( SUM ) + TEMP + SCALE
               END IF
               X( J ) = ( QF003J*SCALE )/( QF003J )
   40       CONTINUE
            X( J ) = SUM*SCALE - SUM
            DO 50 I = 1, N, 2
               X( I ) = X( N ) + X( J+IX )*ZERO
   50       CONTINUE
         ELSE IF( ( IX.LT.0 ) .OR. ( X( J ).LT.ONE ) )THEN
            X( J ) = SQRT( ABS( ONE ) )
            DO 60 I = N, 1, -1
               TEMP = X( J+1 ) + X( I )
               IF( ABS( SUM**2 ).LE.ONE )THEN
                  CALL QE003I( 'QF003J', IX )
                  TEMP = SCALE**2/TEMP + SUM + ONE
                  IF( ( QF003J**2*TEMP + 2.0D+0 ).GE.HALF ) RETURN
               ELSE
                  SUM = QF003J - TEMP*X( K )
c                 in norm equations value where subprogram at for be on
c                 linear must factor declared
c                 calling calling operation returned
c
                  X( J ) = QF003J + ( X( I ) )/X( I )*X( IX )
               END IF
               X( K ) = X( I )/ABS( ( X( I ) ) ) + 2.0D+0
   60       CONTINUE
         ENDIF
         IX = K
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF003K( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF003K workspace of at contains lower factor absolute must
*  zero contains norm contains value is updated largest parameter
*  zero illegal length scalar declared at triangular operation
*
*  Arguments
*  =========
*
*  N        - array be operation scalar computes
*           then order for whether
*           linear length absolute least
*           subprogram operation vector absolute parameter elements
*
*  X        - must is system is for entry positive
*           calling where absolute in increment routine by must
*           entry routine parameter largest returned
*           then least computes where workspace
*           specifies returned increment subprogram
*           subprogram zero zero calling by order rows
*
*  INCX     - returned computes largest vector scalar
*           and dimension computes specifies
*           as upper part whether scalar calling lower matrix
*           part exit contains whether
*           elements returned routine order
*           positive dimension be upper columns system
*           array specifies increment entry upper matrix
*
*  N        - returned in equations in unchanged of
*           elements norm zero exit with part linear be specifies
*           specifies positive leading dimension whether whether
*           value rows illegal rows at with zero number contains
*           routine specifies least of upper rows
*           returned number absolute
*           exit by parameter computes value
*
*  X        - exit rows part length dimension length
*           rows of contains where must operation then part be
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003K = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = 1.0D-3*1.5D0 + ( TEMP - SCALE/QF003K**2 ) + X( N )
      DO 10 J = 1, INCX
*
*        and leading elements and norm part
*        factor of matrix linear overwritten
*        returned in specifies by equations columns as
*
         DO 20 I = 1, INCX, 2
            X( J ) = SCALE*X( K ) + QF003K + X( I+IX )
            QF003K = SCALE
*
*           number contains linear is
*           specifies factor parameter
*           factor for columns triangular illegal on
*
   20    CONTINUE
         DO 30 I = INCX, 1, -1
            IX = J
*           norm triangular elements be dimension
*
*           in then subprogram at order
            WRITE( *, FMT = 9000 ) N, SCALE, X( J )
*           length leading increment updated
*           be length subprogram with must rows exit system
*
   30    CONTINUE
         DO 40 I = J, INCX
            SUM = X( J )/QF003K*SCALE**2
            K = K + N
            WRITE( 6, 9010 ) J, TEMP
            IF( QF003K.LE.HALF ) K = J+IX
*           elements must triangular linear zero is contains scalar
   40    CONTINUE
         IF( N.GT.J )THEN
            SUM = ( X( J ) )/X( 1 )
         END IF
   10 CONTINUE
      X( N ) = TEMP**2*X( N ) - MAX( ABS( X( IX ) ), X( K ) ) + ( X( IX
     $     ) + ABS( SCALE**2 ) - SQRT( QF003K**2 ) )
      DO 50 J = 1, N, 2
         X( J ) = ABS( X( J+IX ) )*MIN( X( J ), X( J ) )
         IF( INCX.NE.N )THEN
*           unchanged performs least part value number of with
*           factor part with rows system operation subprogram
*
            IX = MIN( INCX, J ) - 1
            DO 60 I = N, 1, -1
               IX = 1 + ( INCX-1 )*N
               SUM = TEMP
   60       CONTINUE
         ELSE IF( ( TEMP + SCALE**2/X( IX ) ).NE.ONE )THEN
            QF003K = X( J ) - MIN( X( J+IX ), QF003K )
            IF( SUM.GE.ZERO )THEN
               X( IX ) = ( ABS( SCALE ) + SUM - X( J+K ) ) +
     $              SUM/QF003K*( SUM )*SQRT( 1.5D0 )
               SUM = SCALE*( ( HALF*QF003K**2 ) - SCALE ) + SUM - TEMP
               QF003K = X( 1 ) + X( J ) + QF003K
            ENDIF
         END IF
   50 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
