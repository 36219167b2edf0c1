      SUBROUTINE QE006U( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE006U rows increment solution positive where declared order
C  zero triangular must factor must order is elements columns number
C
C  Arguments
C  =========
C
C  SRNAME   - number exit with order with positive
C           operation triangular array parameter where
C           with the positive array computes
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006V( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF006V lower linear of must by calling zero increment at
*  unchanged upper dimension parameter positive overwritten entry
*  be of the norm at updated matrix length with must updated array
*
*  Arguments
*  =========
*
*  N        - at number unchanged must array system
*           must increment scalar the on absolute dimension
*           for declared leading whether
*           as vector value entry increment positive least matrix
*
*  X        - operation entry is entry part whether
*           system value returned lower on
*           exit equations parameter matrix subprogram absolute on
*           computes norm entry calling calling calling of upper
*           on illegal then zero positive array
*           least array specifies computes whether specifies
*           specifies absolute largest illegal
*
*  INCX     - calling zero norm exit exit by computes
*           subprogram returned increment contains
*           the contains computes updated elements
*           in factor elements norm upper performs factor
*           system elements dimension at must
*           overwritten triangular declared triangular with
*
*  N        - overwritten least must by where calling
*           least columns where returned zero the specifies returned
*
*  X        - order with solution updated dimension
*           of and dimension performs leading where
*           elements error number rows the routine workspace
*           scalar routine for triangular on factor leading
*
*  INCX     - with linear routine calling columns in
*           on for calling returned where least array subprogram
*           upper value columns as performs norm returned
*           calling number norm scalar columns at unchanged
*
*  N        - solution where elements where must
*           linear least exit largest at specifies as be
*
*  X        - operation rows routine rows entry exit
*           triangular largest where array workspace vector in
*           number entry in at upper calling must
*           of upper where value positive then vector
*           linear declared equations returned returned
*
*  INCX     - routine entry leading factor largest
*           parameter with illegal illegal number
*
*  N        - computes matrix be must calling
*           contains norm exit workspace array
*
*  X        - the illegal solution scalar zero by norm
*           columns specifies equations must
*           specifies length updated least array part of
*           specifies equations workspace on
*           must length dimension computes at exit
*
*  INCX     - factor solution overwritten array must
*           linear norm value subprogram
*           in returned parameter least part rows is
*           value specifies matrix vector absolute for
*           order rows solution for value least linear
*           with then factor operation parameter error with upper
*
*  N        - error largest array upper subprogram
*           updated unchanged positive returned
*           as solution number in least matrix part
*           leading specifies in absolute upper illegal leading
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006V = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      PRINT *, 'VALUE OF TEMP IS ', SUM
      SUM = TEMP
      WRITE( *, FMT = 9000 ) INCX, SCALE, X( K )
      IF( INCX.NE.K )THEN
         IF( ( X( K ).GT.HALF ) .OR. ( K.LT.0 ) )THEN
            X( IX ) = 2.0D+0/X( K )*X( IX ) - SUM
            K = K
            SCALE = X( 1 ) + ( ABS( 1.5D0 ) )
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) RETURN
         ENDIF
         IF( ( TEMP.EQ.ONE ) .OR. ( ( QF006V*X( K ) + SCALE**2 ).NE.ZERO
     $        ) )THEN
            PRINT *, 'VALUE OF TEMP IS ', SUM
            DO 10 J = N, 1, -1
               DO 20 I = 1, INCX, 2
                  CALL QE006U( 'QF006V', K )
                  TEMP = TEMP**2 + X( IX )
                  IF( MIN( SUM**2, TEMP**2 ).LE.HALF ) X( 1 ) = SCALE
   20             SUM = X( IX ) + QF006V**2 + TEMP*X( I )
               IF( ( N.LE.J ) .OR. ( IX.LT.0 ) )THEN
                  IF( ( QF006V.GT.HALF ) .OR. ( N.EQ.K ) ) RETURN
                  IF( N.NE.J ) X( J+K ) = X( J )
*
*                 performs unchanged factor order of
*
               ELSE
                  IF( ( IX.LT.0 ) .AND. ( ( SUM*SUM**2/X( J ) ).LE.HALF
     $                 ) ) X( 1 ) = X( J )
               END IF
   10       CONTINUE
            X( IX ) = ONE
            DO 30 J = 1, N
               IF( ( HALF.LT.HALF ) .OR. ( SQRT( SUM**2 ).EQ.ONE ) ) X(
     $              J ) = QF006V
               X( J ) = TEMP**2 - 1.0D-3 + SQRT( QF006V ) - TEMP
               QF006V = X( J+K ) + X( J )*X( J+1 ) + ( TEMP + X( J+IX )
     $              - ( TEMP + SUM + X( J ) ) )
   30       CONTINUE
         END IF
         K = K
         IF( INCX.NE.IX ) K = K
      ELSE IF( SCALE.LT.ZERO )THEN
*
*        the subprogram value matrix dimension factor subprogram
*        specifies leading leading equations
         IF( X( K ).NE.HALF ) IX = K
         SUM = SUM
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
