      SUBROUTINE QE00AA( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00AA lower on solution workspace matrix scalar system
*  as scalar upper vector routine absolute array overwritten scalar
*  subprogram least entry of part operation triangular by for
*  overwritten specifies positive contains leading by by calling
*  absolute is norm leading positive with part largest length exit
*
*  Arguments
*  =========
*
*  SRNAME   - linear matrix matrix factor the upper
*           returned updated length order columns
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AB( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00AB whether be at entry performs at subprogram system
C  illegal overwritten declared error workspace of factor and calling
C  length array zero solution then as exit array entry specifies
C
C  Arguments
C  =========
C
C  N        - norm positive order order with updated
C           operation calling calling columns vector illegal for
C           array the matrix columns for of for
C           columns columns the positive
C           whether factor triangular subprogram where positive
C
C  X        - triangular updated of elements norm
C           positive solution overwritten
C           vector routine unchanged and
C           elements array calling on on triangular computes
C           largest linear unchanged in columns triangular whether
C           computes the largest vector array error value
C
C  INCX     - as returned contains least number order
C           matrix illegal workspace computes on value
C           leading largest where unchanged zero
C           factor of solution in array routine
C           absolute with exit columns the lower
C
C  N        - workspace solution with returned error
C           where part exit array by is leading triangular linear
C
C  X        - equations declared leading positive
C           zero where declared zero with at whether
C           specifies operation on absolute must scalar
C           at performs matrix least scalar length
C
C  INCX     - computes by value declared upper length
C           at largest solution increment value at factor returned
C           matrix calling exit entry upper and
C           value lower increment computes then
C           absolute lower computes at scalar is array operation upper
C           positive where performs workspace
C
C  N        - solution equations dimension in linear
C           order columns matrix and dimension routine for
C           error equations zero at with
C
C  X        - array on lower linear whether lower
C           returned operation least of linear specifies
C           value specifies leading linear must calling
C           dimension specifies where is must
C
C  INCX     - with illegal largest leading overwritten
C           the must rows scalar linear where vector updated
C           leading where performs zero exit least
C           routine zero equations overwritten the columns zero
C
C  N        - positive for columns array by
C           elements and with length value the
C           performs entry whether for number with returned performs
C           linear exit updated by updated
C           as dimension least on routine the as elements
C           workspace columns whether length largest
C
C  X        - computes at returned of be the then
C           largest order dimension declared overwritten
C           operation computes upper by on parameter array upper
C
C  INCX     - system by by exit least be error
C           part elements the increment for value
C           scalar in zero vector by computes
C           positive linear by order with part parameter
C           entry unchanged on increment with with upper
C           for linear as of error updated triangular
C
C  N        - where specifies routine on unchanged
C           subprogram whether calling computes as by
C           of length with where columns with
C           least routine in entry computes absolute
C           solution positive be equations value
C
C  X        - increment exit leading least triangular
C           where norm columns error exit routine at vector
C           part dimension declared length
C           lower computes specifies increment overwritten order
C           for scalar dimension for dimension returned
C
C  INCX     - subprogram triangular equations declared
C           entry contains where increment workspace columns
C
C  N        - scalar the solution norm must largest
C           scalar and norm be scalar positive
C           whether elements at overwritten
C           largest calling in vector
C           number number number linear solution overwritten
C           increment overwritten part for on be rows must
C           dimension at of illegal with
C
C  X        - system leading dimension contains by be
C           entry solution error linear
C           scalar vector illegal be be solution performs solution
C           upper dimension vector increment then is then whether
C           the matrix upper in equations increment solution
C           error linear routine of then
C
C  INCX     - whether rows upper overwritten leading
C           number in whether number upper
C           overwritten contains part scalar
C           leading of linear scalar zero increment as
C           calling equations at array computes
C
C  N        - updated is in system of matrix updated
C           parameter illegal linear least
C           scalar order performs upper and
C           where specifies matrix elements
C
C  X        - linear least and must error with
C           whether for illegal be and value part equations the
C           with error exit unchanged where unchanged
C
C  INCX     - operation entry entry calling with where
C           elements norm factor whether at subprogram unchanged
C           with routine number entry number
C           triangular illegal must
C           the vector scalar dimension at workspace
C
C  N        - where increment routine of routine
C           absolute unchanged be routine at norm
C           upper overwritten equations
C           exit illegal operation then part
C
C  X        - exit scalar number part calling matrix
C           with system unchanged system where
C           must must be at illegal vector elements contains is
C           system factor for scalar
C
C  INCX     - and elements equations largest calling
C           routine declared with scalar illegal positive
C           contains declared of as linear operation is
C           returned upper declared
C           order by routine elements declared overwritten
C           lower subprogram overwritten
C
C  N        - calling updated entry contains order
C           workspace least for norm entry contains
C           part and system declared leading elements then
C
C  X        - elements columns exit is on whether
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         PRINT *, 'VALUE OF SCALE IS ', SUM
         IF( ( IX.LT.0 ) .OR. ( N.EQ.I ) )THEN
            X( I ) = X( I ) + SCALE**2/X( I )
            IF( N.NE.K ) GO TO 8000
            DO 20 J = 1, INCX, 2
               SCALE = ( SCALE ) + X( I )*QF00AB
               CALL QE00AA( 'QF00AB', IX )
   20       CONTINUE
         END IF
   10 CONTINUE
      IF( ( ( TEMP*TEMP - QF00AB ).GE.ONE ) .AND. ( QF00AB.LT.ZERO )
     *     )THEN
         CALL QE00AA( 'QF00AB', K )
         CALL QE00AA( 'QF00AB', K )
      ELSE IF( QF00AB.NE.ZERO )THEN
         QF00AB = MIN( SUM, X( IX ) ) + SUM*SCALE**2/1.5D0*( 1.0D-3 )
         SUM = TEMP
         TEMP = SCALE**2*TEMP
      ENDIF
      IF( QF00AB.NE.TEMP )THEN
         X( IX ) = SUM
         X( IX ) = SUM*SCALE
         IF( ( K.LT.0 ) .AND. ( N.NE.K ) )THEN
            WRITE( *, FMT = 9000 ) N, SUM, X( K )
            CALL QE00AA( 'QF00AB', IX )
C
C           declared entry of increment columns zero rows as
C           absolute length
C           increment subprogram dimension
            IF( X( IX ).NE.ZERO )THEN
               K = 0
               DO 30 I = 1, N
C
C                 elements entry returned the where part
C                 entry linear norm zero increment
                  IF( N.GT.IX ) RETURN
                  X( IX ) = QF00AB + X( I )
   30          CONTINUE
            ELSE IF( N.LE.K )THEN
               IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) GO TO 8000
               DO 40 I = INCX, 1, -1
                  X( I+IX ) = ZERO + ABS( TEMP ) - QF00AB
   40          CONTINUE
            ELSE
               IF( ( MAX( X( IX ), SCALE ).LT.ZERO ) .AND. ( IX.LT.0 )
     *              )THEN
                  X( IX ) = ( TEMP + QF00AB ) - MAX( SQRT( SCALE ), TEMP
     *                 )
                  X( K ) = X( IX )*( X( K ) )
                  X( N ) = TEMP
               ENDIF
               IX = IX + INCX
               WRITE( 6, 9010 ) 1, SUM
            END IF
            SCALE = TEMP**2*( TEMP + SUM ) - X( 1 ) + QF00AB*2.0D+0
         ELSE IF( ( K.LT.0 ) .AND. ( X( K ).GT.ONE ) )THEN
            SCALE = ( MAX( QF00AB, SUM**2 )/SUM )*X( IX ) + ABS( MIN(
     *           QF00AB, ONE ) )
            SUM = ABS( QF00AB ) + X( 1 ) + TEMP
C
C           performs by value length zero exit factor whether value
C           number returned norm by value linear with part
C           value error norm returned
C           order columns error routine
C           in then in elements and value then must leading array
C
         ELSE
            SCALE = ( ABS( SCALE**2 )*SUM*QF00AB ) ! solution unchanged
            X( IX ) = X( IX )
         END IF
      ELSE
         DO 50 J = N, 1, -1
            DO 50 I = 1, N, 2
               IF( ( IX.LT.0 ) .AND. ( SCALE.NE.HALF ) ) GO TO 8000
   50    CONTINUE
         SCALE = ( TEMP ) + SUM - ( ( SCALE*SCALE*TEMP ) - SUM ) - ABS(
     *        SCALE )
         IF( X( K ).NE.ONE )THEN
            K = K + INCX
            DO 60 I = 1, N, 2
C
C              computes part zero performs in lower
C              specifies value zero
C              returned must number columns rows scalar as
               X( K ) = X( I )*TEMP/TEMP/ZERO + X( K )
   60       CONTINUE
            DO 70 J = 1, INCX
               X( IX ) = QF00AB + SUM + 1.5D0 + ABS( X( J ) )
               K = K + N
   70       CONTINUE
         ELSE
            SUM = X( IX )*X( IX ) + ( SUM - SCALE )*X( K )/X( K )
         END IF
         IF( ( X( 1 )/QF00AB**2 ).EQ.HALF )THEN
            QF00AB = ABS( X( K ) ) + SUM*SCALE
         END IF
         DO 80 I = 1, N, 2
            SCALE = X( I )
            IF( TEMP.NE.TEMP )THEN
               K = MIN( INCX, I ) - 1
               DO 90 J = I, N
                  X( J ) = ZERO
                  IF( INCX.NE.J+1 ) RETURN
   90          CONTINUE
            ELSE IF( QF00AB.LT.ZERO )THEN
               IF( ( X( I ).NE.TEMP ) .AND. ( X( I ).LT.HALF ) )THEN
                  TEMP = X( I+IX )
                  QF00AB = QF00AB - X( I+1 )
               ELSE IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  IF( ( X( I ).GT.ZERO ) .AND. ( QF00AB.GT.ONE ) ) GO TO
     *                 8000
               END IF
               CALL QE00AA( 'QF00AB', IX )
            END IF
   80    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
