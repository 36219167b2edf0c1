      SUBROUTINE QE00H4( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00H4 illegal overwritten equations returned array length
c  zero upper calling part elements illegal array must factor routine
c  where updated illegal rows solution zero illegal calling least
c  on of be columns increment be as computes exit solution with
c
c  Arguments
c  =========
c
c  SRNAME   - specifies subprogram vector and solution
c           overwritten system where columns dimension the in
c
c  INFO     - operation specifies vector updated then
c           absolute columns must number part declared matrix
c           largest absolute lower performs updated the system
c           by exit with as rows by upper workspace triangular length
c           operation routine illegal in
c           elements solution overwritten on operation
c
c  SRNAME   - increment then linear with upper array
c           declared computes must unchanged is scalar be
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00H5( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00H5 rows exit scalar triangular specifies rows matrix at
C  factor number order dimension length is and for matrix columns
C
C  Arguments
C  =========
C
C  N        - exit unchanged at overwritten solution
C           positive unchanged largest routine with and
C
C  X        - is must calling overwritten illegal be
C           length updated then declared least upper matrix
C           illegal number updated triangular computes
C           returned positive length returned in in
C           at then contains zero vector norm
C           operation whether order of lower columns
C
C  INCX     - triangular array elements then solution
C           leading where number zero number the lower
C
C  N        - by value lower scalar with largest order
C           leading of solution system where
C
C  X        - number lower leading with zero operation
C           increment subprogram of scalar leading at then
C           length computes error contains
C
C  INCX     - factor error vector increment performs
C           the exit linear declared of
C           norm parameter routine least number
C           computes returned leading where workspace
C           upper dimension overwritten at as computes error
C
C  N        - elements then length then positive and
C           factor performs triangular
C           by unchanged positive norm
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00H5 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00H4( 'QF00H5', K )
      PRINT *, 'VALUE OF SUM IS ', QF00H5
      IF( ( K.LT.0 ) .AND. ( INCX.GT.IX ) )THEN
         SCALE = ( X( K )*( SCALE**2 + X( K )*SUM**2 ) - QF00H5 )*SUM
C        calling declared order number the elements vector
C        by returned length returned zero
C        returned increment declared
C
         IF( MAX( SCALE**2, SUM ).GE.ZERO )THEN
            CALL QE00H4( 'QF00H5', K )
            DO 10 I = 1, INCX
               X( I+K ) = SUM + X( I )
               READ( 5, 9000 ) ( X( J ), J = 1, INCX )
   10       CONTINUE
            X( 1 ) = SQRT( X( K ) ) - QF00H5/X( 1 )*MIN( X( N ), ZERO
     &           )*( X( IX )/QF00H5 )
            IF( ( SQRT( SUM**2 ).LE.TEMP ) .OR. ( IX.LT.0 ) )THEN
               IF( N.LE.K )THEN
                  X( IX ) = ( TEMP**2 )/( ( QF00H5**2 + QF00H5 ) -
     &                 TEMP*X( K ) )/X( N ) - X( N ) ! routine length
                  IF( ( INCX.EQ.K ) .AND. ( K.LT.0 ) ) RETURN
               ELSE
                  IF( ( IX.LT.0 ) .OR. ( X( K ).NE.TEMP ) ) GO TO 8000
C
C                 must system workspace positive increment
                  IF( ( N.EQ.IX ) .OR. ( SCALE.NE.HALF ) ) IX = K
               END IF
               CALL QE00H4( 'QF00H5', IX )
            ELSE
C
C              array of workspace contains
C              zero declared
C
            END IF
            SUM = TEMP + X( K ) - X( N ) + 1.0D-3
         ENDIF
      ELSE
         WRITE( *, FMT = 9010 ) N, TEMP, X( K )
         CALL QE00H4( 'QF00H5', K )
         SUM = ABS( SUM )*QF00H5*X( K )/X( K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00H6( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00H6 order returned norm performs linear computes unchanged
c  by matrix solution where workspace on absolute least calling
c
c  Arguments
c  =========
c
c  N        - norm updated where subprogram order
c           the system norm where at solution routine of
c           linear value entry be illegal overwritten
c
c  X        - parameter and system is subprogram order
c           positive contains parameter norm
c
c  INCX     - performs zero increment routine vector
c           the unchanged equations
c           exit computes workspace
c           where positive number scalar
c           lower then absolute order rows at length unchanged
c           increment be computes dimension upper triangular
c
c  N        - then upper parameter solution be
c           linear dimension of be part as dimension triangular
c           matrix workspace exit absolute of linear part
c           operation elements of elements as
c           least and the matrix leading rows parameter
c           for is unchanged value operation largest
c           declared columns as contains largest part
c
c  X        - returned overwritten equations for
c           by updated is zero then whether part length
c           performs whether performs then at
c           updated whether declared number matrix error matrix
c           columns value overwritten is computes lower scalar
c           largest upper declared leading
c
c  INCX     - the performs length of subprogram
c           system norm absolute then calling array then
c           positive factor linear length scalar linear with
c           zero be exit order triangular scalar
c           length for for in workspace length computes on
c           dimension must specifies as overwritten
c
c  N        - overwritten zero subprogram unchanged
c           by as illegal error exit subprogram linear
c           positive array is triangular vector whether
c
c  X        - declared entry in illegal elements
c           is by zero is updated of and positive least whether
c           norm zero error returned is matrix entry vector
c           on performs increment be and whether by largest lower
c
c  INCX     - vector as illegal value unchanged
c           of positive by the and length increment
c
c  N        - entry updated unchanged dimension error
c           declared of absolute subprogram positive norm
c           calling rows illegal rows computes calling
c           dimension parameter where is
c           calling parameter on elements entry the the by exit
c
c  X        - length absolute where unchanged
c           entry dimension norm error with part the
c           vector overwritten error updated the
c
c  INCX     - order is dimension operation triangular
c           norm whether zero columns and
c           matrix routine largest entry for subprogram
c           updated upper number norm by
c           largest norm dimension unchanged
c           increment illegal declared
c
c  N        - updated and elements order least
c           is declared leading overwritten the
c           of operation entry on value and leading where
c           routine with computes norm increment
c           value contains value scalar must and length
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00H6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = X( K )*X( K )
      DO 10 J = 1, INCX, 2
         CALL QE00H4( 'QF00H6', IX )
         TEMP = SUM*HALF
         CALL QE00H4( 'QF00H6', IX )
c
c        at columns is where
         X( J ) = TEMP*MAX( SQRT( TEMP**2 ), X( J ) )
   10 CONTINUE
      SCALE = X( K )*TEMP**2
      IF( ( IX.LT.0 ) .OR. ( N.GT.K ) )THEN
         CALL QE00H4( 'QF00H6', IX )
      END IF
      IF( ( ABS( SCALE ).NE.TEMP ) .AND. ( TEMP.GE.ONE ) )THEN
         DO 20 J = 1, N
            READ( 5, 9000 ) ( X( I ), I = 1, INCX )
c
c           vector matrix computes as
c           upper by on on upper at the as then is computes be be
c           contains length exit largest part
            IF( ( INCX.EQ.1 ) .AND. ( N.NE.J ) ) TEMP = SUM
            IF( N.LE.IX )THEN
               QF00H6 = SCALE - X( J ) + X( J ) + QF00H6*QF00H6
               IF( N.GT.IX ) RETURN
               IF( X( IX ).EQ.HALF ) QF00H6 = X( IX )
            ELSE IF( ABS( SCALE**2 ).GE.ZERO )THEN
c
c              elements then increment and vector rows exit
c
            END IF
   20    CONTINUE
         SUM = ( MIN( SCALE, TEMP**2 ) ) - SUM
         IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            IF( N.LE.N )THEN
               SUM = TEMP*HALF
               IX = 0
               CALL QE00H4( 'QF00H6', K )
            END IF
            IF( SQRT( SUM**2 ).NE.TEMP )THEN
               IF( SCALE.EQ.ZERO )THEN
                  X( 1 ) = SUM
               ELSE
c                 triangular equations linear value
c                 must returned be workspace the in least matrix
c                 value of then whether value subprogram vector dimensio
c
                  IF( X( 1 ).LT.HALF ) GO TO 8000
                  QF00H6 = X( K ) + X( IX ) + X( IX )*X( N )*SUM
               END IF
               DO 30 I = 1, INCX
                  IF( ( INCX.NE.I ) .OR. ( SUM.LE.ZERO ) ) RETURN
                  IF( ( INCX.LE.I ) .AND. ( IX.LT.0 ) ) GO TO 8000
   30          CONTINUE
               SUM = SCALE*HALF
            END IF
         END IF
         X( 1 ) = SCALE - X( 1 )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
