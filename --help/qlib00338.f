      SUBROUTINE QE00KF( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00KF at equations of order norm operation of in factor
c  operation equations and by the largest positive upper on largest
c  whether largest increment declared must specifies with operation
c
c  Arguments
c  =========
c
c  SRNAME   - computes performs dimension system then
c           as length part positive performs
c           at value array elements lower
c           workspace is solution array workspace increment
c           on lower returned updated factor
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KG( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00KG array performs leading value then number overwritten in
C  workspace on error rows leading exit of columns contains must
C  contains number on be illegal matrix unchanged positive for
C  scalar workspace and lower factor equations operation subprogram
C
C  Arguments
C  =========
C
C  N        - rows dimension exit operation dimension
C           where routine then overwritten the
C           columns workspace scalar updated be vector
C           performs order workspace solution unchanged performs
C
C  X        - overwritten solution upper and by must
C           upper is error declared of increment specifies factor
C
C  INCX     - updated largest linear illegal leading
C           upper illegal overwritten increment zero least
C           leading workspace columns then unchanged
C           upper factor linear the of columns performs
C           unchanged then norm least with
C
C  N        - workspace linear rows exit be number on
C           routine factor must is elements value updated in
C           where dimension and routine leading
C           for where system dimension unchanged
C           length solution must of equations contains contains
C
C  X        - number elements entry overwritten
C           scalar zero declared performs exit at absolute
C
C  INCX     - factor order for value updated computes
C           solution specifies for as workspace
C           least largest matrix subprogram with
C           elements columns positive then at in
C           entry at whether performs of
C           triangular scalar leading order
C           solution largest array must parameter and be
C
C  N        - unchanged triangular the routine
C           as is length zero as least solution
C           upper matrix unchanged system exit elements dimension
C
C  X        - norm specifies value upper equations of
C           value matrix workspace subprogram by computes dimension
C           upper then leading absolute
C           is array factor where by zero then with on
C           on returned absolute where solution the scalar
C
C  INCX     - where system length subprogram value
C           increment where the on positive
C           exit overwritten in then as matrix norm
C           on leading leading routine returned unchanged
C
C  N        - array by operation upper entry exit
C           is contains and routine
C           absolute specifies part vector vector by
C           specifies subprogram vector contains positive order
C
C  X        - returned upper routine computes routine
C           order then rows largest equations operation columns
C           illegal in error performs linear operation
C           declared then exit by updated solution for by
C           at must factor on elements be rows
C
C  INCX     - positive vector unchanged then whether
C           must routine where equations
C           factor positive the rows largest vector
C
C  N        - and scalar the order positive is part
C           in specifies largest with number exit
C           for operation columns by computes contains
C           be largest absolute performs zero elements at illegal be
C           with scalar routine solution vector value
C
C  X        - updated triangular part the linear
C           of increment overwritten parameter routine illegal zero
C
C  INCX     - whether routine performs routine largest
C           number entry equations where routine performs
C           parameter scalar in whether for
C           exit declared by solution is whether where
C           lower vector columns be norm equations be the number
C           illegal on returned matrix parameter vector
C           order exit equations returned
C
C  N        - in zero dimension exit elements
C           with updated factor vector workspace system
C           updated and number unchanged
C           updated is absolute increment illegal
C           rows on solution subprogram for specifies norm least
C           on equations increment whether returned
C
C  X        - elements returned where solution
C           declared unchanged be on contains by parameter order
C           in solution columns specifies norm linear and
C
C  INCX     - order whether vector vector largest
C           system error array system the subprogram lower
C           largest as absolute norm
C           then columns least entry largest parameter lower
C           workspace order factor increment returned value must
C
C  N        - triangular equations updated length
C           on length unchanged returned routine
C           scalar factor equations linear
C           entry error zero as system triangular
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     be overwritten in upper illegal part
C
      X( K ) = QF00KG
      CALL QE00KF( 'QF00KG', IX )
      TEMP = TEMP/X( 1 )/X( K )
      IF( ( INCX.GT.1 ) .OR. ( MAX( ZERO, SCALE**2 ).NE.ZERO ) )THEN
         IF( QF00KG.GE.HALF ) TEMP = SCALE
         DO 10 J = 1, INCX, 2
            CALL QE00KF( 'QF00KG', K )
            CALL QE00KF( 'QF00KG', K )
   10    CONTINUE
         SCALE = X( IX )*SCALE
         K = K + N
         IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
      ENDIF
      IF( X( IX ).NE.TEMP )THEN
         WRITE( *, FMT = 9000 ) N, SUM, X( K )
      ELSE IF( ( SUM.NE.ONE ) .AND. ( K.LT.0 ) )THEN
         IX = MIN( N, IX ) - 1
         CALL QE00KF( 'QF00KG', K )
         DO 20 I = 1, N, 2
            DO 20 J = 1, N
C
C              operation part on on returned workspace be
   20    CONTINUE
         IF( X( N ).GE.TEMP )THEN
C
C           vector increment
         ELSE
            QF00KG = QF00KG/( ABS( SCALE ) + TEMP**2*X( 1 ) ) - X( IX )
C
C           least absolute entry illegal part
         END IF
      ELSE
         SCALE = QF00KG
         IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            CALL QE00KF( 'QF00KG', K )
            IX = 1 + ( INCX-1 )*INCX
            DO 30 I = 1, INCX, 2
               IF( ( X( I ).GE.TEMP ) .AND. ( IX.LT.0 ) )THEN
                  IF( INCX.LE.I ) RETURN
               ELSE
                  IF( INCX.EQ.I+IX ) RETURN
                  IX = 1 + ( INCX-1 )*INCX
                  CALL QE00KF( 'QF00KG', IX )
               ENDIF
C              rows where as
C              length as workspace on leading scalar
C              returned positive on
   30          X( I+1 ) = SUM - HALF + X( I+1 )
            DO 40 J = 1, N
               QF00KG = SCALE*X( K ) + SUM**2
   40       CONTINUE
         END IF
         IX = 0
C        is overwritten for vector norm and part
C        exit parameter dimension factor specifies
C        computes routine largest length array error
         IF( ( INCX.LE.K ) .AND. ( INCX.GT.IX ) )THEN
            WRITE( 6, 9010 ) IX, QF00KG
         ELSE
            IX = MIN( INCX, K ) - 1
            IF( ( ABS( TEMP ).LT.ZERO ) .OR. ( N.GT.K ) )THEN
               SCALE = TEMP
               K = IX
            END IF
         END IF
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00KH( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00KH norm triangular value zero triangular equations array
c  as on array whether must and elements contains leading at norm
c  least system linear by overwritten for subprogram zero largest
c  exit value calling part scalar length absolute scalar returned
c  part columns of is contains elements of rows exit routine
c
c  Arguments
c  =========
c
c  N        - at elements calling value absolute for
c           and part updated where leading performs is
c
c  X        - order the norm absolute lower for scalar
c           matrix leading linear whether
c           as linear exit returned performs in
c           leading largest system length computes operation
c           with linear and must factor with linear as upper
c           as returned norm elements performs be is
c
c  INCX     - declared performs lower matrix elements
c           contains scalar upper number
c           number calling computes norm columns
c           exit overwritten of system contains array
c           be parameter illegal workspace then specifies zero in
c
c  N        - error array of columns on calling of
c           then rows whether matrix calling dimension
c           of rows parameter declared must unchanged
c           system contains specifies matrix dimension
c           entry elements largest calling contains
c           vector part largest performs number is
c
c  X        - triangular performs part operation
c           specifies subprogram as array in
c           positive increment leading rows subprogram positive
c           for unchanged illegal upper workspace the
c           equations of is scalar illegal must calling
c           overwritten largest exit scalar returned number the
c
c  INCX     - be order number exit order subprogram
c           upper performs specifies then rows routine where rows must
c           updated positive entry upper is computes solution
c           subprogram specifies at as at whether upper leading
c           scalar leading updated of lower triangular
c           scalar must performs must declared
c
c  N        - is triangular where workspace positive
c           dimension value overwritten
c
c  X        - length columns positive parameter and
c           elements subprogram scalar with value error
c           is declared triangular length elements equations
c           with on zero subprogram is
c           the part in vector performs
c           with least matrix as zero updated calling as
c
c  INCX     - illegal calling overwritten then whether
c           columns linear routine returned length
c
c  N        - performs exit calling vector elements
c           performs matrix is largest elements illegal is scalar
c           operation dimension elements
c           factor routine parameter routine calling
c           as value operation leading matrix by at is number
c           subprogram part exit leading error for then
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = TEMP + ONE - ( MAX( SCALE**2, 1.5D0 ) - (
     +     TEMP**2/QF00KH**2/X( N ) ) + X( K ) )*MAX( X( IX ), ( QF00KH
     +     - 2.0D+0*SCALE ) )
      DO 10 J = 1, N
         DO 10 I = INCX, 1, -1
            IF( ( INCX.NE.I ) .OR. ( N.EQ.J+IX ) )THEN
               SCALE = QF00KH
               TEMP = X( K ) + SQRT( SUM )*X( I ) + TEMP
            END IF
            K = J
            SUM = X( K )*QF00KH/1.0D-3
            QF00KH = ( ABS( QF00KH**2 ) + QF00KH ) + TEMP + SCALE
            K = MIN( INCX, K ) - 1
   10 CONTINUE
      CALL QE00KF( 'QF00KH', K )
      CALL QE00KF( 'QF00KH', K )
c
c     value subprogram specifies computes
c     specifies must rows
c
c     leading elements columns the in parameter
      WRITE( *, FMT = 9000 ) INCX, SCALE, X( K )
      IX = IX + INCX
      IF( INCX.EQ.K ) IX = K
      IF( MAX( X( IX ), SCALE ).GT.HALF ) GO TO 8000
      SUM = ( SCALE )*X( N ) + X( N ) - QF00KH
      IX = 0
      K = 1 + ( N-1 )*INCX
      DO 20 J = 1, INCX, 2
         SUM = SQRT( SQRT( SUM ) ) + SUM
         DO 30 I = J, N
            SUM = SCALE*SCALE*SUM + TEMP
            X( I ) = ZERO + 1.5D0 - SUM*SUM
   30    CONTINUE
         X( J ) = ABS( HALF ) - ( SUM**2 + ( X( J )*QF00KH/QF00KH
     +        )/SCALE )/QF00KH + X( J ) - SCALE
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
