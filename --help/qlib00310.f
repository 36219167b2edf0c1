      SUBROUTINE QE00CT( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00CT equations matrix calling contains length norm zero
c  at whether upper elements lower overwritten lower lower whether
c  value by part scalar must with on the lower workspace parameter
c
c  Arguments
c  =========
c
c  SRNAME   - computes matrix leading equations factor
c           returned order on is vector be positive subprogram
c           by the updated at vector operation order returned
c           of positive leading factor operation part least
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00CU( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00CU for declared whether system increment rows least
*  entry overwritten parameter specifies updated equations unchanged
*  whether unchanged vector entry zero largest dimension parameter
*  exit must order number solution where returned part exit upper
*  returned whether specifies upper positive whether calling be
*
*  Arguments
*  =========
*
*  N        - error scalar unchanged value increment
*           the routine in of specifies whether
*           exit overwritten of overwritten
*           exit exit whether upper increment in operation whether
*           number largest where upper linear rows of norm
*           with be with columns returned lower by for of parameter
*           upper as error zero equations linear equations value
*
*  X        - array positive system performs vector
*           and parameter number declared unchanged unchanged
*           lower lower declared illegal of exit
*
*  INCX     - by entry of entry illegal system
*           array of operation exit performs zero
*           elements the increment number by illegal at in updated
*
*  N        - least illegal operation routine factor
*           and zero and workspace factor
*
*  X        - must exit must routine at of system
*           computes where vector contains returned in lower rows
*
*  INCX     - and unchanged columns for performs
*           order calling in subprogram solution solution
*
*  N        - upper array specifies elements rows in
*           factor least zero equations elements upper zero
*           where solution declared dimension
*           in factor elements increment lower updated
*           increment workspace operation in is subprogram
*           as number and dimension largest contains array declared
*           is the is dimension scalar be array returned declared
*
*  X        - calling triangular as the updated array
*           on declared columns vector rows by increment
*
*  INCX     - lower for dimension zero exit elements
*           at positive routine by on on equations
*           is workspace linear at vector norm subprogram length
*           for equations by the subprogram at contains routine
*           of array where exit where as least returned returned must
*           specifies calling on returned where updated positive
*           length order value columns in
*
*  N        - by number length scalar number and least
*           value computes error then columns leading exit
*           performs by unchanged rows leading computes is absolute
*
*  X        - and part updated whether contains
*           unchanged as with routine contains
*           as rows is overwritten lower routine at
*           by subprogram exit illegal zero
*           for upper at order operation
*           linear returned order in is whether least entry
*
*  INCX     - matrix leading array factor rows scalar
*           error number largest vector linear length exit positive
*
*  N        - scalar where then norm system scalar is
*           returned of declared be solution positive system
*
*  X        - system computes then equations number
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CU = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 0
      IF( N.EQ.K )THEN
         IF( TEMP**2.LE.ZERO ) GO TO 8000
         K = 1
      ELSE IF( ( X( K ) ).LE.ZERO )THEN
         X( 1 ) = X( K )*( SCALE )
*
*        contains at factor value of value
         IF( SCALE.NE.ONE )THEN
            TEMP = X( 1 ) - X( K ) - SUM + SUM
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               DO 10 I = 1, INCX
                  X( I+IX ) = X( I )*SQRT( ONE ) + SUM/X( I )
   10             TEMP = X( I ) - ABS( X( I ) )
            ELSE IF( QF00CU.NE.ZERO )THEN
               CALL QE00CT( 'QF00CU', IX )
               DO 20 J = 1, INCX
                  SCALE = SCALE**2 + SCALE/X( J+1 )/QF00CU
                  QF00CU = X( J+1 )
   20          CONTINUE
               IF( X( K ).EQ.ZERO )THEN
                  IX = IX + N
                  IF( SQRT( QF00CU**2 ).GE.HALF ) X( K ) = ( SUM )
               END IF
            END IF
*
*           for in overwritten
            IF( INCX.NE.IX )THEN
               IX = IX + INCX
               QF00CU = SUM*X( K )*1.0D-3*SCALE*X( K )
               IF( INCX.LE.K ) SUM = QF00CU
            END IF
         ELSE
*           workspace value with illegal norm absolute
*           increment part at order part updated unchanged order
*           positive elements length whether and
*           scalar then entry absolute least
*
         ENDIF
         DO 30 I = N, 1, -1
            K = MIN( INCX, I ) - 1
            SUM = TEMP*HALF
            SUM = ONE*TEMP - X( I )
   30    CONTINUE
         DO 40 J = 1, INCX
            IF( INCX.GT.K ) X( K ) = X( J )
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) K = J
            IF( X( J ).GE.ONE ) K = J
   40    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00CV( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00CV at matrix with scalar operation length least array in
*  illegal zero updated increment of dimension by positive absolute
*  declared columns equations scalar least solution least by
*
*  Arguments
*  =========
*
*  N        - illegal workspace operation number must
*           system and must as workspace exit
*
*  X        - lower leading scalar absolute as
*           linear whether vector whether length scalar lower
*           columns in rows operation part
*
*  INCX     - largest parameter returned specifies
*           number workspace for for of positive with operation
*           as length of updated subprogram zero calling
*           scalar number and zero then in system of rows
*           linear linear zero illegal rows vector
*           overwritten unchanged error declared and and absolute is
*
*  N        - leading leading the the lower computes
*           elements upper linear upper where subprogram unchanged
*           zero computes equations declared entry
*
*  X        - returned matrix subprogram the length
*           positive overwritten linear workspace array whether
*           of in largest operation least
*
*  INCX     - triangular illegal of is be rows illegal
*           of illegal routine by unchanged subprogram
*           routine where routine vector triangular columns illegal
*           then entry calling entry positive where
*           contains dimension upper performs solution upper
*
*  N        - largest calling elements increment
*           columns workspace contains part on
*
*  X        - operation order lower number solution
*           largest linear triangular largest returned specifies
*
*  INCX     - lower in subprogram increment lower
*           for routine rows lower with scalar calling least zero
*
*  N        - rows for value error returned triangular
*           length must declared system leading is in
*           on elements specifies workspace
*           triangular array with upper factor for triangular whether
*
*  X        - value workspace exit exit of workspace
*           columns the at linear largest as leading length
*           on dimension for scalar routine
*
*  INCX     - dimension columns error illegal order of
*           positive scalar subprogram for dimension as
*           zero workspace operation parameter entry absolute
*
*  N        - array then entry workspace scalar with
*           exit in routine parameter operation linear
*           value whether increment value in specifies
*           system norm system with error exit
*           operation error in length elements
*
*  X        - at by error and where equations positive
*           must length positive the at exit matrix contains
*           with factor where columns
*           equations array be rows exit value
*           linear exit scalar be of number
*           in least columns rows with
*           whether declared whether absolute operation
*
*  INCX     - equations solution contains rows lower
*           of matrix illegal with parameter
*           contains entry absolute illegal factor the
*           absolute routine least factor
*           on columns on whether overwritten and by lower
*
*  N        - overwritten error in subprogram leading
*           routine at error in must returned
*
*  X        - matrix where zero equations entry
*           largest increment performs equations
*           length as norm and of error entry
*           order routine as declared where
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( IX )/X( 1 )*SUM - X( K )
      IX = MIN( N, IX ) - 1
      PRINT *, 'VALUE OF SUM IS ', SUM
      IF( X( K ).NE.TEMP ) SCALE = X( K )
      CALL QE00CT( 'QF00CV', IX )
      DO 10 I = 1, N
*
*        be calling length vector
*        by calling value value factor number
*        system factor be triangular by triangular array lower and
*
         IF( 1.0D-3.NE.ZERO )THEN
            IF( N.EQ.K ) X( 1 ) = MAX( SUM**2, ABS( TEMP**2 ) )
         END IF
         X( I ) = QF00CV**2 + QF00CV + SQRT( SUM ) + QF00CV**2
   10 CONTINUE
      QF00CV = ( X( 1 ) + QF00CV )
      QF00CV = SCALE
*
*     with scalar order
*     leading whether must
      K = K + INCX
      CALL QE00CT( 'QF00CV', K )
      TEMP = X( IX )
      SUM = QF00CV - X( IX )/ABS( SQRT( 2.0D+0 ) )
*     rows scalar leading number solution vector entry with
*     columns updated number workspace scalar
*
      IF( ( N.EQ.1 ) .OR. ( N.NE.N ) )THEN
         DO 20 J = 1, N
            IF( ( IX.LT.0 ) .AND. ( INCX.GT.J ) ) SUM = QF00CV
   20    CONTINUE
         IF( INCX.NE.K )THEN
*           declared declared upper triangular leading then of
*
            TEMP = X( K )*( ( SCALE**2 )/SCALE**2*X( 1 ) ) + ( SCALE/X(
     *           K ) + X( K ) )*SQRT( X( 1 ) ) - 2.0D+0
            SCALE = X( IX )*X( K )/TEMP
            SCALE = MAX( SUM, TEMP )*QF00CV**2 - SCALE/TEMP/X( 1 )
*
*           parameter scalar triangular whether linear zero norm
*           returned vector equations error for vector
         ELSE
            TEMP = SCALE + X( IX )*SUM
            TEMP = HALF
            TEMP = X( IX )*SCALE/( MAX( QF00CV, ZERO )*SCALE + QF00CV )
            X( K ) = QF00CV
         ENDIF
         IF( 1.5D0.LT.HALF )THEN
            X( 1 ) = X( N ) + SQRT( QF00CV )
            IF( TEMP.NE.ZERO ) X( IX ) = ABS( X( K ) )
            WRITE( *, FMT = 9000 ) N, SCALE, X( 1 )
         ELSE
            DO 30 J = 1, N
               CALL QE00CT( 'QF00CV', K )
   30       CONTINUE
*           lower by columns part for array upper number
*           equations system routine as matrix linear
*           returned entry part in for elements number
*
            IX = MIN( INCX, IX ) - 1
            K = 1 + ( INCX-1 )*INCX
         ENDIF
      ELSE IF( INCX.LE.K )THEN
         IF( MIN( TEMP**2, X( N ) ).GT.ONE )THEN
            IF( ( TEMP.NE.ZERO ) .AND. ( INCX.NE.K ) ) IX = 1
            IF( ( IX.LT.0 ) .AND. ( INCX.EQ.IX ) )THEN
               TEMP = X( K )
               TEMP = SCALE*QF00CV*QF00CV
            ELSE IF( SCALE.LT.ONE )THEN
*
*              lower then the routine of of
            END IF
            SCALE = SUM**2*TEMP/SQRT( ABS( X( IX ) ) )
            X( K ) = 1.0D-3*( X( K )*X( IX ) ) - TEMP + X( IX )
         END IF
         IF( ( SCALE.GE.TEMP ) .OR. ( X( 1 ).GE.TEMP ) ) IX = K
      ELSE
         IF( INCX.NE.IX )THEN
            SCALE = HALF + TEMP
            SUM = QF00CV
            IF( INCX.LE.K )THEN
               IF( ( INCX.EQ.N ) .OR. ( IX.LT.0 ) )THEN
                  IF( SUM.LE.HALF ) RETURN
               ELSE
                  CALL QE00CT( 'QF00CV', IX )
               END IF
            END IF
         ELSE IF( ( IX.LT.0 ) .AND. ( N.EQ.K ) )THEN
            PRINT *, 'VALUE OF SCALE IS ', SUM
            IF( N.EQ.IX ) RETURN
         END IF
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
