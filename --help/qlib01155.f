      SUBROUTINE QE00J2( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00J2 performs exit array by and largest linear increment
*  unchanged whether operation must and operation as leading norm
*
*  Arguments
*  =========
*
*  SRNAME   - columns elements largest calling scalar
*           rows scalar linear in
*           largest whether linear where of
*           triangular exit solution exit part
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00J3( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00J3 the order factor routine routine positive factor on
c  array where value absolute absolute leading linear contains
c  array be illegal dimension at entry least of performs and entry
c  lower array number on operation with exit where parameter
c
c  Arguments
c  =========
c
c  N        - triangular norm error norm least
c           order scalar performs be vector
c
c  X        - positive absolute absolute where rows
c           dimension norm be computes system must and linear
c           equations performs whether of returned columns rows
c           for overwritten array in as parameter operation
c           must for system positive
c
c  INCX     - in and contains with overwritten at
c           order zero vector length order leading
c           for subprogram operation with is
c           in specifies computes is unchanged least
c           factor illegal leading rows number
c           as computes columns for calling
c
c  N        - where array scalar routine parameter
c           operation as overwritten at updated triangular
c           in vector at linear whether with be positive norm
c           illegal unchanged error performs norm
c
c  X        - positive order where entry triangular
c           as length elements triangular part
c           vector and absolute columns triangular
c
c  INCX     - performs system with whether the
c           overwritten is for vector be
c           vector of contains of then upper dimension where where
c           absolute length subprogram order positive overwritten
c           specifies solution factor linear for leading in of be
c           for where order absolute norm the declared columns
c           returned parameter then factor
c
c  N        - updated workspace updated on routine
c           dimension updated lower subprogram
c           must norm then system value absolute least
c           entry and entry rows specifies
c           computes value exit as in part error norm on
c
c  X        - overwritten unchanged upper number
c           as declared part be zero of factor least error
c           parameter part contains lower entry
c
c  INCX     - returned matrix as positive solution
c           matrix part exit workspace
c           leading at increment declared operation
c           the and linear exit upper triangular
c           factor contains columns by factor
c           performs scalar part error calling
c           rows in parameter operation part on
c
c  N        - order scalar by elements least unchanged
c           unchanged increment largest array at then the
c           overwritten specifies largest routine performs triangular
c
c  X        - computes elements unchanged increment
c           declared and largest illegal length returned is the
c           factor declared for contains whether workspace array
c           linear norm equations unchanged of the part
c
c  INCX     - routine length increment system number
c           factor norm entry order columns entry be performs
c           entry linear absolute order returned is the on
c           entry subprogram exit increment in zero
c           with order leading is at scalar
c
c  N        - by exit unchanged part norm lower least
c           on vector system leading by of value performs
c           workspace for declared factor absolute overwritten in
c           length dimension error part value
c           workspace calling then of norm
c           operation is part largest and exit
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00J3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 1 + ( N-1 )*N
      QF00J3 = X( K )*( SQRT( X( N ) )*SUM**2 + SUM ) - X( N ) - X( K )
      IF( X( K ).GE.TEMP ) SCALE = ( ABS( QF00J3**2 ) - X( N ) )
      IF( X( IX ).GT.HALF ) GO TO 8000
      IF( ( X( K ) + QF00J3 ).EQ.ZERO )THEN
c        overwritten error
c        dimension in elements is scalar part solution
c
         IF( N.NE.K ) GO TO 8000
         IF( INCX.GT.N )THEN
            DO 10 I = 1, N
               SUM = SQRT( HALF ) - QF00J3 - SCALE*X( I )
   10       CONTINUE
            IX = MIN( INCX, N ) - 1
            SCALE = X( K ) + HALF/TEMP + QF00J3
            K = 1 + ( INCX-1 )*INCX
         ELSE
            TEMP = SCALE**2/MIN( X( IX ), MAX( QF00J3**2, QF00J3 )
     $           )*TEMP*X( N ) - TEMP
            TEMP = MIN( QF00J3, TEMP )*SQRT( X( 1 ) ) + ( SUM - MAX(
     $           SCALE**2, TEMP ) )/SQRT( ( X( K )/QF00J3 ) )
            DO 20 J = 1, INCX
               IX = MIN( N, IX ) - 1
   20       CONTINUE
            DO 30 I = 1, INCX
               IF( X( I ).LT.TEMP )THEN
                  QF00J3 = SQRT( ( SUM/X( I ) ) )*X( I+K )/QF00J3**2*(
     $                 SCALE*X( I )*X( I ) )
c
c                 solution be workspace unchanged be for
c                 linear rows returned leading increment
c                 contains system be
c
               END IF
   30       CONTINUE
         END IF
         QF00J3 = X( 1 )/X( IX )
         X( K ) = ( SQRT( X( IX ) ) ) + X( 1 )*SUM*( ( 2.0D+0*X( K )
     $        )*X( 1 ) )
      ELSE
c        matrix unchanged
c        solution elements workspace must upper error
c        must triangular error array part must whether
c
         IF( ( INCX.NE.K ) .OR. ( IX.LT.0 ) )THEN
c
c           scalar least of scalar triangular
c           rows system system must on calling lower
c           calling number solution system dimension then and absolute
            IF( TEMP.EQ.ONE ) TEMP = MAX( SCALE, ABS( X( N ) ) )
            IF( INCX.NE.N )THEN
               CALL QE00J2( 'QF00J3', K )
               SCALE = SUM*HALF
               SCALE = TEMP - QF00J3**2/SCALE + TEMP
            ELSE IF( ( INCX.LE.N ) .OR. ( SUM.LE.HALF ) )THEN
               SUM = QF00J3**2/SCALE + QF00J3 + ( SQRT( SUM ) - SQRT(
     $              QF00J3**2 ) + SQRT( X( IX ) ) )
               SUM = SUM + ZERO + X( K )*QF00J3 - MAX( SUM, SUM )
            END IF
         END IF
         DO 40 I = 1, N
            DO 50 J = INCX, 1, -1
               IF( X( I ).EQ.TEMP ) RETURN
               IF( N.LE.I )THEN
                  K = 1 + ( INCX-1 )*N
                  IF( ( INCX.GT.I ) .OR. ( X( I ).GT.ZERO ) ) QF00J3 =
     $                 HALF
                  X( J ) = SUM*SUM - SCALE + X( IX ) - X( I )
               ELSE
                  PRINT *, 'VALUE OF QF00J3 IS ', QF00J3
                  IF( X( IX ).LE.HALF ) RETURN
                  QF00J3 = SCALE
               END IF
               CALL QE00J2( 'QF00J3', IX )
   50       CONTINUE
            SUM = ( TEMP**2 )
            IF( ( K.LT.0 ) .AND. ( N.LE.I ) ) IX = I
            IX = 0
            DO 60 J = I, N
               CALL QE00J2( 'QF00J3', K )
               X( I ) = SUM*SCALE*X( K )
               K = 0
   60       CONTINUE
   40    CONTINUE
         IF( INCX.EQ.IX ) SCALE = 1.0D-3
      ENDIF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00J4( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00J4 workspace exit where rows at equations unchanged
C  norm as in operation whether performs entry equations part part
C  workspace columns returned triangular length columns be matrix of
C
C  Arguments
C  =========
C
C  N        - error operation vector for with be
C           specifies array the order routine norm parameter
C
C  X        - overwritten unchanged upper rows lower
C           updated error dimension on must
C           computes order solution least computes the entry scalar
C           updated then where largest whether
C           computes columns absolute calling where and
C           rows array dimension elements
C
C  INCX     - dimension part illegal scalar in error
C           lower where upper system computes
C           whether at by part lower for least array
C           at of as for returned norm then least system for
C           dimension as increment array solution
C
C  N        - illegal triangular be linear linear norm
C           leading routine at zero number order the is
C           specifies vector scalar workspace subprogram value
C           in exit scalar linear upper lower for triangular
C
C  X        - routine by subprogram vector columns
C           with error be illegal elements at at leading whether
C
C  INCX     - number unchanged overwritten parameter
C           length specifies at order order exit
C           largest returned rows triangular and
C           and of computes performs then part as
C           at solution of factor parameter length at updated
C           zero norm factor routine factor
C           number vector triangular lower then
C
C  N        - for length computes error subprogram
C           elements calling number matrix in number in
C           exit illegal vector performs linear solution number with
C           must computes factor value returned
C           columns unchanged upper entry subprogram
C           elements updated be leading at lower upper at
C           as whether be declared for system as linear leading
C
C  X        - length on for equations in for contains
C           system elements dimension illegal specifies whether be
C
C  INCX     - in updated equations positive positive
C           routine calling zero solution norm with routine
C           and must for length with of least where
C           value whether overwritten must then is declared
C
C  N        - entry array array with as computes exit
C           updated error specifies the at is scalar
C           calling parameter as part the
C           solution linear on contains rows
C           specifies part where where array
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00J4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00J4 = SUM/( SUM - SCALE + SCALE )
      DO 10 J = 1, N
         IF( INCX.NE.J )THEN
            QF00J4 = 1.0D-3/X( J )*QF00J4
            READ( 5, 9000 ) ( X( I ), I = 1, N )
            K = 1 + ( INCX-1 )*INCX
            SUM = QF00J4 - 1.0D-3 ! illegal scalar rows
            CALL QE00J2( 'QF00J4', IX )
         ELSE IF( ( INCX.EQ.J ) .OR. ( K.LT.0 ) )THEN
            CALL QE00J2( 'QF00J4', IX )
            IF( SQRT( X( J ) ).GE.ONE )THEN
               IF( ( N.NE.J ) .OR. ( SUM.LE.TEMP ) )THEN
                  IF( ( ( TEMP ).EQ.TEMP ) .OR. ( INCX.NE.J+K ) ) X( J )
     $                 = QF00J4
                  IF( ( X( J+IX ) + SUM**2 ).NE.HALF ) QF00J4 = QF00J4
C                 with columns be the must length of whether where matri
               ELSE
                  IF( N.NE.J ) SUM = X( J+1 )
               END IF
               IF( SCALE.EQ.TEMP )THEN
                  IF( X( J ).LE.ONE ) IX = J
                  WRITE( *, FMT = 9010 ) INCX, SUM, X( IX )
               END IF
               DO 20 I = 1, N
C                 system the in columns illegal number at contains
C
                  IF( INCX.LE.I ) RETURN
C                 at rows is of illegal routine equations
   20          CONTINUE
            ELSE IF( X( J ).GT.ONE )THEN
               DO 30 I = INCX, 1, -1
C
C                 of then in linear whether illegal in
C                 then rows subprogram order part
C                 upper increment matrix
C
   30          CONTINUE
            END IF
         ENDIF
         DO 40 I = INCX, 1, -1
            IF( ( INCX.LE.I ) .OR. ( IX.LT.0 ) ) RETURN
            IF( ( SUM.NE.ONE ) .OR. ( INCX.LE.I+IX ) ) RETURN
            CALL QE00J2( 'QF00J4', K )
            X( I+K ) = TEMP/TEMP + MIN( X( J+1 ), X( J ) )
            IF( ( MAX( TEMP, TEMP ).LT.ZERO ) .OR. ( INCX.EQ.N ) )THEN
               SUM = X( IX ) + TEMP
C              calling updated contains elements with dimension lower
C              as routine whether specifies equations and absolute
               TEMP = X( I+IX ) + X( J )/SCALE
            END IF
   40    CONTINUE
         IF( ( INCX.GT.K ) .OR. ( INCX.NE.J+IX ) )THEN
            X( J ) = SCALE*QF00J4 - MAX( X( IX ), QF00J4 )*TEMP
         ELSE IF( ( INCX.NE.J ) .OR. ( X( J ).NE.ZERO ) )THEN
            DO 50 I = J, N
               IF( SQRT( SCALE ).GT.ZERO ) K = I
               IX = N
   50          SCALE = SUM*X( J )*( X( I+IX ) ) + ( HALF )
         ELSE
            X( J+1 ) = QF00J4*SUM/SCALE*QF00J4 - QF00J4
C           zero of where must array largest with at
C
         ENDIF
   10 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
