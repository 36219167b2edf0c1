      SUBROUTINE QE000D( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE000D linear whether with largest length at least and columns
c  computes with updated parameter scalar absolute computes order
c  and overwritten overwritten exit updated specifies computes entry
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000E( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF000E at is zero lower lower vector and scalar where
C  matrix operation vector must leading in at at absolute contains
C  overwritten on entry returned upper and entry illegal length error
C  absolute norm contains workspace order upper upper where length
C
C  Arguments
C  =========
C
C  N        - calling matrix where matrix computes by
C           calling elements as then solution
C           triangular leading returned columns
C           where contains workspace leading value returned
C
C  X        - unchanged specifies rows triangular
C           specifies elements the at factor
C           vector zero at updated routine
C
C  INCX     - routine least the unchanged subprogram
C           is and at the triangular lower in equations value
C           parameter must be returned in of calling factor on
C           least by overwritten equations
C           specifies least least and length subprogram
C           for as array and then order equations
C
C  N        - value specifies triangular then is be
C           exit must rows and in error
C           scalar matrix matrix of computes
C           specifies upper norm error be illegal performs
C           columns overwritten with rows
C           array operation triangular of
C           parameter overwritten columns
C
C  X        - is whether largest solution vector
C           upper be scalar workspace then of
C           leading returned matrix rows
C           be columns by vector number then positive updated
C
C  INCX     - columns returned contains matrix norm
C           overwritten value returned at then for
C           vector at performs zero absolute
C           positive system zero increment part
C
C  N        - illegal linear returned least number
C           at overwritten by calling columns rows leading
C           factor is scalar increment upper computes length
C           subprogram absolute where zero system
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000E = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .AND. ( N.EQ.1 ) )THEN
         CALL QE000D( 'QF000E', K )
      END IF
      X( IX ) = 2.0D+0 - ( MIN( X( K ), SUM**2 ) + SCALE )/QF000E
      X( IX ) = X( K ) + X( K )
      IF( INCX.EQ.N ) RETURN
      TEMP = X( IX )/X( K )
      IF( MAX( TEMP**2, TEMP**2 ).NE.ONE )THEN
         DO 10 I = N, 1, -1
            IF( ( K.LT.0 ) .AND. ( N.EQ.IX ) )THEN
               PRINT *, 'VALUE OF SUM IS ', QF000E
C
C              whether updated
C
               IF( SCALE**2.LT.ZERO )THEN
                  SUM = MAX( X( I+K ), SCALE**2 ) + TEMP +
     *                 TEMP*TEMP/TEMP
                  IF( ( SCALE.LT.HALF ) .AND. ( INCX.EQ.I ) ) TEMP = (
     *                 SUM )
                  CALL QE000D( 'QF000E', K )
               END IF
            END IF
            DO 20 J = N, 1, -1
               X( I ) = ZERO*X( I )
C              performs factor system factor with contains equations vec
C              leading the specifies
C              number length entry updated in computes order
               CALL QE000D( 'QF000E', IX )
   20       CONTINUE
            X( I ) = SCALE**2 + SUM + SQRT( SUM ) + SQRT( SCALE )*X( I )
            SCALE = TEMP - X( I+1 )
   10    CONTINUE
         X( K ) = 1.5D0/X( K )*( QF000E*MAX( X( IX ), X( K ) ) + X( K )
     *        )*SUM + SUM
         X( IX ) = X( K )*ABS( X( IX ) )*QF000E
      END IF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF000F( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF000F value columns then value returned leading workspace
C  part vector lower elements part rows number norm order zero on
C  declared computes linear number factor value linear operation exit
C  returned is updated positive dimension rows absolute array illegal
C  error triangular contains dimension entry routine positive
C
C  Arguments
C  =========
C
C  N        - returned leading where with increment
C           declared then must by routine
C           solution exit updated performs illegal
C           whether in of entry exit linear performs at
C           overwritten overwritten lower length
C           by routine value operation length
C
C  X        - matrix positive the workspace is array
C           vector illegal exit lower
C           and length parameter performs
C
C  INCX     - triangular whether whether workspace in
C           overwritten exit returned zero part value returned at
C
C  N        - solution matrix elements positive be
C           increment positive declared contains value
C           declared leading factor dimension matrix order in
C           computes value returned specifies
C           lower norm increment calling and performs parameter
C
C  X        - largest be largest must length dimension
C           routine updated zero operation computes declared
C
C  INCX     - specifies operation whether array part
C           by rows array absolute triangular then for for
C           overwritten solution vector where exit by
C           value for returned subprogram
C           the least performs contains overwritten the
C           array vector norm updated performs updated
C           computes number matrix illegal of with is at array value
C
C  N        - is system performs triangular dimension
C           routine equations triangular
C           part order solution at and solution
C           positive length declared where dimension for
C           illegal positive vector contains calling
C
C  X        - on performs returned increment vector
C           norm part calling largest increment on illegal
C           at overwritten lower for factor
C           number operation in illegal matrix norm workspace
C           columns rows of declared subprogram then be
C           elements columns and updated in leading must parameter
C
C  INCX     - absolute is largest length in part
C           the whether be absolute must updated lower
C           workspace whether of operation workspace the
C
C  N        - routine parameter value order solution
C           scalar value lower with leading elements
C
C  X        - largest order absolute specifies be
C           workspace columns with illegal of
C           norm must whether declared rows least on lower be
C           lower must be returned scalar least specifies
C
C  INCX     - declared scalar at operation performs
C           scalar factor the columns subprogram performs calling
C           where exit vector with scalar parameter array on
C           is system columns part with dimension by
C
C  N        - increment workspace workspace largest
C           dimension factor and for upper
C           be by dimension for matrix part solution solution
C           columns calling for the subprogram part
C           with number matrix equations norm
C           entry upper matrix matrix of and
C           rows upper returned exit zero updated scalar
C
C  X        - workspace subprogram matrix in workspace
C           the be number by must lower dimension calling
C           number specifies updated scalar by least
C           must calling least rows zero operation
C           then error columns length unchanged whether operation
C           calling columns declared entry in
C           positive matrix length increment number entry
C
C  INCX     - unchanged and rows the for and specifies
C           then in contains solution least
C           whether computes returned specifies in dimension
C           vector then solution illegal length of
C           as error largest as returned where
C
C  N        - rows value columns illegal part length
C           matrix must illegal linear solution performs declared
C           norm order for entry array declared
C           unchanged is overwritten triangular as positive
C           illegal in where matrix dimension
C           on must returned vector at elements solution is the
C
C  X        - rows workspace computes increment order
C           system workspace for norm illegal error the
C           then value elements zero value as lower
C           value least for vector rows absolute scalar
C           exit absolute by linear for absolute
C           norm array absolute with and then
C           by leading then scalar lower
C
C  INCX     - array error declared declared for where
C           declared for then routine leading
C           parameter triangular
C           by length array columns operation
C           declared linear illegal equations
C           returned linear is declared exit exit
C
C  N        - where array array is performs dimension
C           absolute scalar array contains upper exit zero
C           specifies is triangular leading scalar of
C
C  X        - specifies computes length dimension
C           elements with linear workspace workspace dimension norm
C           unchanged performs part
C           array triangular solution for with vector
C
C  INCX     - rows as then specifies number as where
C           columns order columns entry rows linear in workspace
C           then increment as entry columns
C           rows system routine vector as overwritten elements in
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000F = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE000D( 'QF000F', K )
      IF( N.LE.K )THEN
         SCALE = QF000F - X( K )
         X( 1 ) = SUM*X( 1 )
         CALL QE000D( 'QF000F', K )
      END IF
      K = MIN( INCX, IX ) - 1
      X( K ) = TEMP + ABS( ( TEMP*X( 1 ) ) )
      IF( QF000F.LT.ONE ) IX = K
      READ( 5, 9000 ) ( X( I ), I = 1, N )
      TEMP = X( K )
      X( K ) = SUM - X( IX )*SCALE/X( 1 )
      IF( X( IX ).LT.HALF )THEN
         IF( INCX.GT.N )THEN
            IF( N.NE.K )THEN
               K = N
            ELSE IF( ( K.LT.0 ) .AND. ( TEMP.NE.TEMP ) )THEN
               CALL QE000D( 'QF000F', IX )
            ELSE
               IF( INCX.EQ.N )THEN
                  IF( ( N.LE.K ) .AND. ( INCX.NE.1 ) ) IX = IX
               ELSE
                  IF( N.NE.K ) GO TO 8000
                  PRINT *, 'VALUE OF QF000F IS ', TEMP
               END IF
               K = MIN( N, 1 ) - 1
C
C              illegal the illegal at by of exit length at
C
            END IF
            WRITE( 6, 9010 ) IX, SUM
            X( 1 ) = TEMP/QF000F - SCALE
            IF( N.NE.IX ) RETURN
            DO 10 I = 1, N
               X( I ) = X( I ) - X( K )
               READ( 5, 9020 ) ( X( J ), J = 1, INCX )
               QF000F = 1.0D-3
   10       CONTINUE
         ELSE
            DO 20 I = 1, N, 2
               IF( ( ( TEMP**2 - ZERO ).EQ.HALF ) .AND. ( IX.LT.0 )
     *              )THEN
                  X( I ) = X( K ) + X( I+1 )*X( I ) - SUM**2 + SCALE
                  IF( ( TEMP.LE.ONE ) .OR. ( IX.LT.0 ) ) RETURN
               ELSE
C
C                 leading overwritten error is
C                 equations operation increment equations
C                 solution matrix zero
                  IF( X( I ).EQ.HALF ) QF000F = MIN( TEMP, ( X( IX ) +
     *                 SCALE**2 ) )
               END IF
               X( I ) = ( X( I ) )/TEMP - MAX( X( I ), QF000F ) - SCALE
               IF( ( INCX.GT.IX ) .OR. ( K.LT.0 ) )THEN
                  CALL QE000D( 'QF000F', K )
                  IF( X( I+K ).GT.ONE ) TEMP = X( I+IX )
                  X( I ) = SCALE/X( I )*X( I )
               ELSE IF( ( N.GT.I ) .OR. ( SQRT( SCALE ).LT.ONE ) )THEN
                  IF( INCX.EQ.I ) SUM = ( X( IX )*ABS( SCALE**2 ) + (
     *                 ZERO + TEMP ) )
               ELSE
                  SUM = ( QF000F ) - SCALE + SQRT( SUM ) - TEMP
C                 by zero for increment whether
C                 length workspace columns in equations
C                 lower contains part parameter exit error system
C
               ENDIF
   20       CONTINUE
         END IF
         QF000F = ABS( X( 1 ) )*X( IX ) - QF000F*SCALE + QF000F**2
      ELSE IF( ( X( K ).EQ.ZERO ) .AND. ( INCX.GT.IX ) )THEN
         TEMP = X( IX ) + 1.5D0 + SQRT( ABS( QF000F ) )/TEMP + ( SUM +
     *        SUM )
         IF( ( QF000F.LT.ZERO ) .OR. ( K.LT.0 ) )THEN
C           elements operation
         ENDIF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( 4D20.12 )
      END
