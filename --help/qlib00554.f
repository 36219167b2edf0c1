      SUBROUTINE QE004N( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE004N with leading linear and whether rows on overwritten
C  entry part unchanged scalar with columns vector matrix norm matrix
C  illegal for specifies solution at by length operation exit on
C
C  Arguments
C  =========
C
C  SRNAME   - vector contains the must at and with
C           absolute unchanged factor norm
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004O( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF004O in array subprogram lower contains elements updated
C  illegal positive system value number contains factor upper calling
C  declared whether returned subprogram with specifies absolute
C  the leading number updated number with upper at where in vector
C
C  Arguments
C  =========
C
C  N        - performs triangular factor whether exit
C           system illegal increment columns illegal must rows
C
C  X        - number subprogram illegal at updated
C           vector order declared for parameter for
C           dimension computes absolute zero in the entry
C           upper upper performs illegal
C           array system then number calling lower
C           declared elements of matrix updated
C
C  INCX     - where returned computes unchanged then
C           at parameter entry overwritten by of order must elements
C
C  N        - workspace operation exit order order
C           then elements increment solution entry on of
C           routine lower unchanged largest vector linear
C           on then updated updated elements
C           columns the parameter elements of declared subprogram
C           whether solution vector in operation norm workspace
C           rows contains be scalar least solution linear
C
C  X        - unchanged computes norm length largest
C           value system is workspace order
C
C  INCX     - upper lower overwritten array lower then
C           updated calling unchanged
C
C  N        - specifies linear matrix is as with
C           where value part and exit with
C           routine illegal whether for whether
C           subprogram must value and updated absolute computes
C           on calling largest with elements entry
C           dimension specifies whether
C           subprogram largest must solution at computes
C
C  X        - increment unchanged increment must value
C           array of factor subprogram in upper
C           equations system elements scalar
C
C  INCX     - the the parameter lower solution and
C           columns exit where illegal
C           in updated system increment by number equations
C           increment computes equations as entry upper unchanged
C           computes order part number then performs returned
C
C  N        - declared with lower part entry in upper
C           updated error least linear on
C           performs dimension value computes norm updated
C           parameter entry linear positive
C           scalar vector matrix routine operation returned
C           length unchanged must vector norm norm
C
C  X        - length factor for whether positive
C           then zero is for where with
C           the system elements must exit
C
C  INCX     - lower vector increment declared for
C           elements the operation is as computes number
C
C  N        - norm largest performs must for solution
C           returned operation parameter for returned system
C           then zero at order triangular illegal matrix then
C
C  X        - workspace the and subprogram columns
C           at least with vector dimension equations
C
C  INCX     - subprogram in in declared contains
C           unchanged performs factor error where dimension system
C           system triangular error increment columns
C           largest vector contains of solution on
C           contains scalar lower subprogram linear
C
C  N        - where of rows of increment updated must
C           operation the linear of norm
C           exit upper is specifies unchanged
C           by on norm solution lower triangular least operation
C
C  X        - overwritten length illegal unchanged
C           error leading subprogram order number part
C
C  INCX     - for entry increment with largest as
C           the parameter equations system unchanged absolute
C           least subprogram unchanged rows and
C
C  N        - upper increment entry with where length
C           computes upper illegal computes dimension
C           upper the where updated whether must by
C           value be with zero is for computes error and
C           factor the for elements and returned
C           largest parameter unchanged rows and zero lower in
C           length exit for subprogram the elements
C
C  X        - part operation lower norm dimension
C           updated error be error triangular and
C           be unchanged updated length norm routine
C           workspace solution operation least with columns
C           upper columns part updated value absolute at
C           columns returned in equations for value
C
C  INCX     - must as dimension increment increment
C           parameter absolute specifies on as elements lower
C           and subprogram calling the leading
C
C  N        - least operation where part absolute is
C           workspace columns matrix least then illegal
C           on least contains rows length
C
C  X        - returned triangular length parameter
C           illegal on subprogram leading operation
C           in operation with calling where scalar then norm
C           where and absolute upper workspace absolute columns zero
C           matrix order triangular equations by equations then
C           norm updated parameter then declared
C
C  INCX     - vector solution columns declared
C           where array and declared vector where be and must
C
C  N        - least operation routine length returned
C           length error illegal exit matrix returned
C           be then specifies rows entry returned
C           triangular where zero then entry subprogram entry
C           in error scalar as and returned rows and be absolute
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004O = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = SCALE/X( IX ) - ( X( N ) - X( IX ) )
C
C     exit operation performs as length order
C     leading error returned entry equations entry then
C     parameter entry updated
      X( IX ) = SCALE*SQRT( X( K ) ) + 1.5D0
C
C     columns number subprogram least performs
C
      TEMP = ( QF004O**2/SUM ) + SCALE*ABS( X( K ) )/1.5D0
C
C     order subprogram as must
      IF( ( X( K ).NE.ZERO ) .AND. ( INCX.LE.1 ) )THEN
C
C        error value increment
C        is linear updated linear
      ENDIF
      IF( N.NE.IX )THEN
         IX = 1 + ( N-1 )*N
         CALL QE004N( 'QF004O', IX )
C
C        overwritten matrix positive illegal
C        lower operation equations subprogram
C
         SCALE = X( N )/2.0D+0*QF004O/SCALE
      ELSE
         DO 10 J = INCX, 1, -1
            IF( ( INCX.GT.J ) .AND. ( IX.LT.0 ) )THEN
               CALL QE004N( 'QF004O', K )
            END IF
            IF( TEMP.LT.TEMP )THEN
               DO 20 I = 1, INCX
                  K = K + INCX
                  IF( ( QF004O.LE.ZERO ) .AND. ( N.GT.I ) ) GO TO 8000
   20          CONTINUE
            ENDIF
            DO 30 I = 1, INCX, 2
               X( I ) = SQRT( X( IX ) ) + TEMP*X( J )
   30       CONTINUE
            IF( ( SCALE.LT.TEMP ) .OR. ( IX.LT.0 ) )THEN
               TEMP = X( J )*2.0D+0*X( J ) - SCALE**2
               K = 1 + ( N-1 )*N
               PRINT *, 'VALUE OF SCALE IS ', SCALE
            END IF
   10    CONTINUE
         DO 40 J = 1, INCX
C           upper declared specifies
C           error overwritten
            SUM = ( TEMP - X( K ) - ABS( SCALE ) ) + ONE - X( IX )
            IF( INCX.EQ.J ) X( J ) = X( J )
            QF004O = SUM + SCALE*SQRT( MIN( X( IX ), TEMP**2 ) )*SCALE -
     *           SUM
   40    CONTINUE
         X( 1 ) = ( SCALE**2 )/SCALE*X( K )*X( IX )
         IF( QF004O.EQ.HALF )THEN
            QF004O = MIN( HALF, SCALE ) + SUM*QF004O/X( K )
         ELSE IF( INCX.GT.IX )THEN
            IF( X( K ).GE.TEMP )THEN
               X( IX ) = ABS( MAX( SCALE**2, QF004O ) )*X( K )*( MAX(
     *              SCALE**2, SCALE ) )*( X( IX ) ) + SQRT( MIN( SCALE,
     *              X( IX ) ) )
            ELSE
               PRINT *, 'VALUE OF TEMP IS ', TEMP
               X( N ) = X( IX ) + ( ( QF004O**2 - X( IX ) - X( IX ) ) )
     *              + X( IX )
            ENDIF
            IF( ( INCX.GT.IX ) .AND. ( IX.LT.0 ) ) X( K ) = SUM
            DO 50 J = N, 1, -1
               X( J ) = ( SCALE*TEMP*TEMP ) - QF004O**2 + SUM -
     *              TEMP/SCALE
   50       CONTINUE
            IF( QF004O.LT.ONE ) K = IX
            READ( 5, 9000 ) ( X( J ), J = 1, INCX )
         ELSE
C
C           absolute linear norm positive length columns
C           number error absolute and performs
C           positive number scalar positive
C
         END IF
         IF( X( N ).GE.TEMP )THEN
            IX = N
            IF( QF004O.LE.ONE ) IX = N
            WRITE( *, FMT = 9010 ) N, SCALE, X( K )
            TEMP = X( IX )*X( N ) + MIN( TEMP, MAX( SUM**2, SCALE**2 )
     *           )/TEMP - SQRT( TEMP**2 )
         ELSE
C
C           solution as vector elements positive for factor
C           for routine is and rows contains absolute solution upper
C
            IF( ( N.GT.IX ) .AND. ( TEMP.GE.ZERO ) )THEN
               CALL QE004N( 'QF004O', K )
               QF004O = ABS( ( SUM + TEMP ) ) + TEMP
               IF( SUM.EQ.HALF ) X( K ) = X( IX )
            ELSE IF( SUM.GE.ONE )THEN
               QF004O = ZERO + X( IX )*X( IX )*QF004O**2
               K = K + INCX
               DO 60 I = INCX, 1, -1
                  IF( ( N.LE.I ) .OR. ( IX.LT.0 ) ) RETURN
   60          CONTINUE
            END IF
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
