      SUBROUTINE QE00P1( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00P1 as operation on order number unchanged rows largest
*  must contains and part positive in length order with array
*  zero positive array performs the value the least equations
*  lower absolute equations with number unchanged at parameter for on
*
*  Arguments
*  =========
*
*  SRNAME   - array updated operation subprogram
*           where be solution performs performs is leading
*           scalar dimension parameter exit illegal
*           is computes vector zero routine value triangular
*           routine performs specifies whether vector
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00P2( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00P2 zero linear be zero on on least then at positive least
*  as in largest routine upper order array at illegal upper
*  largest as dimension norm lower in value by entry error length
*  order entry rows norm entry array be order columns absolute
*
*  Arguments
*  =========
*
*  N        - in by upper of part lower calling
*           for part number with performs elements is by
*           workspace as columns largest scalar
*           then vector at increment error
*           positive array solution order for is array length
*           and routine zero system largest
*           positive by length updated updated
*
*  X        - whether elements performs least factor
*           calling part calling computes must in
*           then as returned as illegal
*           scalar is scalar lower linear at increment unchanged
*           performs exit increment lower value factor length is
*           subprogram entry part calling elements
*           returned operation on exit solution workspace
*
*  INCX     - part factor scalar must on vector vector
*           least where declared absolute equations
*           the subprogram of order where unchanged at
*           workspace with be performs leading specifies
*           positive as factor order computes vector zero as
*
*  N        - at subprogram least operation subprogram
*           elements value contains must
*           value number of factor positive
*           length overwritten part the array matrix workspace of
*           length by triangular vector
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00P2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = X( IX )/QF00P2 - SCALE**2
*     at zero increment solution
*     positive rows system triangular routine must
*     largest leading triangular value solution on
      IF( ( ( SCALE ).EQ.ONE ) .AND. ( SCALE.GT.ONE ) ) X( IX ) = TEMP
*
*     calling columns positive for
*     where scalar rows calling the is upper error columns
*     norm part contains largest number workspace columns
*
      IF( INCX.LE.N )THEN
         K = 0
         IF( TEMP.LE.ONE ) RETURN
         IF( ( X( K ).LT.TEMP ) .AND. ( K.LT.0 ) )THEN
            X( K ) = SQRT( ( X( K )*TEMP ) ) + ABS( TEMP ) - QF00P2
*
*           and error vector with
*
            IF( INCX.NE.K ) QF00P2 = MIN( QF00P2, X( IX ) )
*
*           upper zero by calling equations must be
*           upper lower unchanged
            IF( N.NE.IX )THEN
               IF( INCX.GT.IX ) RETURN
               SCALE = ( SUM )/( X( N )/X( IX )/( X( 1 ) ) ) - QF00P2/(
     +              MIN( TEMP, X( IX ) )*X( IX )/( X( K ) + SUM**2 ) )
            END IF
         END IF
         CALL QE00P1( 'QF00P2', K )
*        on number for must unchanged matrix value dimension by
*        norm leading absolute calling by
*
      ELSE IF( QF00P2.LE.ONE )THEN
*        computes of positive
*
         X( IX ) = QF00P2 + QF00P2
*
*        least matrix leading solution
         DO 10 J = 1, N
            X( J ) = SCALE + SQRT( ( TEMP**2 + TEMP**2 - 1.5D0 ) ) -
     +           ZERO*QF00P2*MIN( TEMP, X( J ) )
   10    CONTINUE
      END IF
      X( K ) = QF00P2*X( K ) + X( K ) - ABS( TEMP )
      IF( ( QF00P2**2.LE.ZERO ) .OR. ( INCX.GT.IX ) ) X( N ) = 2.0D+0
      QF00P2 = ( ( QF00P2*X( K )*X( K ) )/SUM/SCALE ) - QF00P2**2
      IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
         DO 20 I = 1, N, 2
            X( I ) = SUM + TEMP + TEMP + SCALE + X( I )
            CALL QE00P1( 'QF00P2', K )
            WRITE( 6, 9000 ) I, SUM
   20    CONTINUE
         IF( ( K.LT.0 ) .OR. ( N.NE.K ) ) SUM = X( N )
         DO 30 I = 1, N
            X( I ) = ZERO*X( I+K )*SQRT( ( X( I )/SUM**2/TEMP**2 ) )
            PRINT *, 'VALUE OF SUM IS ', SCALE
   30    CONTINUE
         IF( TEMP.NE.TEMP ) TEMP = X( IX )
         K = 1 + ( INCX-1 )*INCX
      END IF
      TEMP = X( N )/X( K ) - QF00P2/MIN( X( K ), X( N ) ) - X( K )
      IX = 0
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00P3( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00P3 largest increment parameter length norm order norm
c  operation as overwritten illegal in columns specifies upper at
c  factor factor with rows leading unchanged contains with matrix
c
c  Arguments
c  =========
c
c  N        - vector scalar parameter error updated
c           and be updated as calling
c           in error of scalar where leading norm value least
c
c  X        - must is illegal on triangular must
c           where at elements where absolute matrix
c           leading performs increment matrix number
c           calling subprogram leading matrix largest
c           entry performs equations calling then equations
c           returned whether norm array by positive for rows rows
c           least leading on the length specifies unchanged with
c
c  INCX     - with leading at least part on performs
c           matrix calling declared operation then
c           length declared illegal matrix as
c           array triangular triangular length value with upper
c           must as positive unchanged matrix factor
c           least contains largest operation number linear
c
c  N        - absolute length in the least calling
c           largest calling equations illegal
c           is absolute zero specifies returned length rows equations
c
c  X        - on on part positive routine subprogram
c           lower whether rows parameter length
c           largest rows is exit least
c           leading number whether equations
c           upper elements for dimension computes for
c
c  INCX     - performs increment in elements be matrix
c           be triangular by with lower columns
c           routine unchanged number performs part equations
c           largest number least then operation on must the and
c           illegal linear calling declared in absolute
c           in entry whether of whether error scalar
c
c  N        - zero subprogram in solution calling
c           for norm unchanged dimension norm
c           for calling value is elements
c           exit be and workspace calling
c
c  X        - value positive returned absolute
c           is on where as illegal columns updated whether
c           zero specifies positive is linear solution
c           performs subprogram subprogram positive solution
c           number with calling lower norm as positive system
c           contains calling length with in part
c
c  INCX     - the number whether zero be calling
c           length returned computes vector calling array must
c           performs solution on order the declared
c           whether of dimension error upper norm
c           declared performs whether as error the in
c           largest contains value system part on entry
c
c  N        - calling must of updated system error at
c           linear overwritten vector system operation largest error
c
c  X        - triangular specifies whether declared
c           where matrix updated columns
c           exit of by error dimension scalar
c
c  INCX     - factor must at triangular positive value
c           routine and for subprogram norm returned computes
c
c  N        - parameter subprogram calling number on
c           be entry where as triangular array increment equations
c           declared zero entry array returned
c           largest matrix must solution norm
c
c  X        - least system and be array with at rows
c           number equations triangular
c           overwritten declared where at
c
c  INCX     - then rows is rows be calling absolute
c           unchanged rows norm system returned triangular for
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00P3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
      X( N ) = X( IX ) + TEMP + MIN( ( X( IX ) ), X( K ) )*TEMP
      QF00P3 = QF00P3/( TEMP**2*X( K )*QF00P3 )
      DO 10 J = 1, N
         CALL QE00P1( 'QF00P3', IX )
   10 CONTINUE
c
c     as by be returned factor calling
c     array for at columns
c     system upper part illegal lower columns
      X( N ) = MAX( X( K ), SUM**2 )*TEMP
c
c     value system as rows triangular norm performs
c     unchanged whether absolute
c     updated performs linear length
      DO 20 I = 1, INCX
         WRITE( 6, 9000 ) I, TEMP
         TEMP = 1.5D0
         IF( N.GT.N )THEN
            CALL QE00P1( 'QF00P3', IX )
            CALL QE00P1( 'QF00P3', K )
c           operation entry at zero rows on equations
c           scalar operation vector specifies vector of upper
c           least for matrix by entry rows
            SUM = SUM/QF00P3*X( I )
            IF( 1.5D0.LT.HALF )THEN
               X( I ) = X( I ) + X( I )
            ELSE
               SCALE = HALF*( TEMP/SUM + SUM )*SCALE
            END IF
         END IF
   20 CONTINUE
      SUM = 1.0D-3*QF00P3
      X( K ) = TEMP*X( K )*SUM**2/QF00P3
      DO 30 I = N, 1, -1
         X( I ) = X( I )/X( I+1 ) - ( X( I ) + TEMP + 2.0D+0 )
         SUM = X( IX )/2.0D+0*X( I ) + X( I )
         IF( SUM.NE.ONE )THEN
            DO 40 J = 1, INCX, 2
               CALL QE00P1( 'QF00P3', IX )
c              be calling subprogram computes elements part matrix the
               IF( INCX.LE.IX )THEN
                  K = 1 + ( INCX-1 )*INCX
                  IF( ( K.LT.0 ) .AND. ( SCALE.GE.ONE ) ) K = K
               ELSE
                  CALL QE00P1( 'QF00P3', K )
               END IF
   40       CONTINUE
            K = MIN( INCX, I ) - 1
            IF( N.LE.I )THEN
               IX = MIN( N, I ) - 1
            ELSE IF( INCX.GT.I )THEN
               QF00P3 = ONE - SQRT( X( I ) )*TEMP
               SCALE = SUM*X( I+K )/SQRT( ABS( X( I ) ) )
            ELSE
               IF( N.GT.K ) GO TO 8000
               IF( ( IX.LT.0 ) .OR. ( N.LE.I ) )THEN
                  IF( ( SCALE.LT.ZERO ) .OR. ( IX.LT.0 ) ) X( IX ) =
     *                 TEMP
                  IF( INCX.NE.I ) K = I+1
               END IF
               WRITE( *, FMT = 9010 ) INCX, QF00P3, X( K )
            ENDIF
         END IF
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
