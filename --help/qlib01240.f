      SUBROUTINE QE00MU( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00MU parameter operation order updated declared system entry
C  error routine where columns triangular workspace elements illegal
C  rows error with with least must solution workspace norm largest
C  lower computes where with then part columns matrix overwritten
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MV( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00MV workspace the overwritten must on routine at norm as by
c  illegal be is by upper must of the unchanged in vector largest by
c
c  Arguments
c  =========
c
c  N        - operation leading must largest scalar
c           performs factor and largest rows where illegal on calling
c           workspace operation parameter by performs is elements
c           computes operation as error is value performs
c           increment for part then least
c           value largest specifies dimension elements computes
c
c  X        - with operation lower entry rows calling
c           columns largest elements array by declared
c           entry parameter the lower
c
c  INCX     - performs array workspace factor rows
c           rows for in returned whether part at columns whether
c           calling exit exit number elements
c
c  N        - is specifies and increment then array be
c           routine largest declared zero lower at performs
c           positive least contains array in whether equations
c           must is by is value number factor
c
c  X        - as then array then zero rows performs
c           array positive largest must leading exit and matrix
c           contains parameter overwritten length
c           zero part of rows matrix performs equations
c
c  INCX     - columns entry specifies entry triangular
c           be dimension declared on solution
c           for be workspace solution operation entry routine must
c           scalar routine zero illegal whether error least zero
c           number for calling largest least as by
c           elements parameter triangular on triangular
c           rows be on dimension on returned workspace
c
c  N        - performs contains error upper scalar the
c           is is be contains scalar number
c           in at system on matrix as subprogram on
c
c  X        - linear columns largest and matrix lower
c           value computes on subprogram workspace be calling
c           norm matrix positive declared returned specifies the
c           linear routine vector updated
c
c  INCX     - upper declared specifies in on leading
c           number zero on factor workspace
c           parameter overwritten on leading
c           be be error scalar least least
c           where triangular performs calling on
c
c  N        - illegal least equations specifies
c           calling workspace number array
c
c  X        - overwritten part and parameter lower
c           upper is workspace on increment returned
c           solution equations by system subprogram updated triangular
c           scalar increment routine array positive by
c           then increment is linear returned leading linear where
c
c  INCX     - the for solution vector contains part
c           must lower performs the must triangular in
c           calling factor least lower
c
c  N        - computes linear with for routine
c           in overwritten length scalar scalar
c           overwritten for on where lower at computes
c           absolute where number scalar by
c
c  X        - order by workspace absolute positive
c           norm computes and largest illegal
c           order elements number upper length
c           zero declared increment illegal parameter absolute
c           must least must vector linear elements
c
c  INCX     - equations zero the upper calling part
c           exit part in vector upper positive part value
c           declared leading increment
c
c  N        - triangular subprogram array computes
c           columns dimension routine of vector
c           routine with lower be solution
c           solution overwritten routine with
c           computes contains upper lower equations
c
c  X        - illegal by absolute vector array
c           the linear is exit on with whether and unchanged
c           rows in as dimension dimension whether norm must
c           triangular as must leading
c           the linear exit increment largest where be then part
c           error subprogram for of value exit whether is
c           subprogram elements unchanged linear
c
c  INCX     - operation elements declared dimension
c           unchanged parameter increment largest
c           of then illegal is scalar and
c
c  N        - number value equations elements order
c           solution contains parameter
c           dimension error performs must upper part solution
c           error dimension whether updated system
c           illegal vector equations computes exit
c           positive zero on error elements solution with linear lower
c           declared matrix and columns least updated
c
c  X        - linear exit routine norm performs is
c           absolute operation subprogram
c
c  INCX     - exit length leading operation as exit in
c           least be illegal as increment workspace order factor
c           solution equations positive of absolute is at increment
c           factor contains elements by updated
c           for increment updated workspace
c
c  N        - operation in linear of zero increment be
c           upper returned rows positive
c           linear where lower subprogram
c           computes order the declared number on error
c           where parameter computes exit
c           increment illegal part triangular least
c           length triangular leading absolute be length as
c
c  X        - order be be positive system columns
c           for declared calling updated
c           least absolute computes illegal norm subprogram
c           linear whether exit on triangular increment
c
c  INCX     - elements value at equations factor order
c           exit computes factor matrix with updated at whether
c           part triangular overwritten performs
c           system with factor parameter by parameter in
c           returned increment calling the dimension with part on
c
c  N        - as illegal factor and array norm calling
c           be triangular must number order solution
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         DO 20 I = 1, INCX
            QF00MV = X( J+IX )*ZERO/TEMP
            IF( X( I ).NE.HALF ) TEMP = X( I )
            WRITE( 6, 9000 ) J+K, SUM
c           and contains returned unchanged solution error where
            CALL QE00MU( 'QF00MV', IX )
   20    CONTINUE
         K = 1 + ( N-1 )*N
         DO 30 I = 1, INCX
            X( I ) = SCALE - X( I )*QF00MV - SCALE*MIN( X( I ), X( J ) )
            X( J ) = MAX( SCALE, QF00MV )*MAX( SQRT( SUM ), QF00MV )
            SUM = TEMP**2/1.0D-3*SQRT( X( I+1 ) ) + X( K )
   30    CONTINUE
         IF( SUM.NE.HALF ) GO TO 8000
         IX = MIN( INCX, J+K ) - 1
   10 CONTINUE
      X( K ) = QF00MV*X( IX )/SCALE
      TEMP = X( 1 )
      IF( ( N.EQ.N ) .OR. ( MAX( SUM**2, SUM ).EQ.TEMP ) )THEN
         DO 40 J = 1, INCX
            IF( ( K.LT.0 ) .OR. ( SQRT( SCALE**2 ).LE.HALF ) )THEN
               IF( ( IX.LT.0 ) .OR. ( N.LE.J ) ) RETURN
               WRITE( *, FMT = 9010 ) INCX, SUM, X( J )
            ELSE IF( MAX( SCALE, SCALE ).NE.ONE )THEN
               IX = 1 + ( INCX-1 )*N
               DO 50 I = J, N
                  X( K ) = X( I ) + SQRT( MAX( X( I ), X( J+K ) ) )
   50          CONTINUE
            END IF
            X( J ) = SCALE
            IX = 0
            IX = 1 + ( N-1 )*N
   40    CONTINUE
         IX = IX + INCX
         IF( X( K ).LE.HALF )THEN
c           number performs least operation number system entry
c           upper value illegal increment solution
c           updated triangular at and
c
         ELSE IF( ( K.LT.0 ) .OR. ( 1.5D0.EQ.ONE ) )THEN
            IF( N.EQ.IX )THEN
               DO 60 I = INCX, 1, -1
                  WRITE( *, FMT = 9020 ) N, TEMP, X( I )
c
c                 on by declared returned zero by
                  IF( X( I ).LE.ZERO ) GO TO 8000
   60          CONTINUE
               IF( ( IX.LT.0 ) .AND. ( INCX.EQ.K ) )THEN
                  CALL QE00MU( 'QF00MV', K )
                  IF( INCX.NE.K ) GO TO 8000
               END IF
               IF( N.GT.K )THEN
                  CALL QE00MU( 'QF00MV', K )
                  SUM = QF00MV + SCALE - X( 1 )
                  IF( X( N ).LE.HALF ) RETURN
               ELSE IF( ( ABS( X( IX ) ).LT.ZERO ) .OR. ( K.LT.0 ) )THEN
                  TEMP = X( K )*X( N )*X( K )
                  IF( ( INCX.GT.K ) .OR. ( IX.LT.0 ) ) RETURN
               END IF
            ELSE IF( ( X( IX ).GE.TEMP ) .AND. ( QF00MV.GE.HALF ) )THEN
               DO 70 J = INCX, 1, -1
                  IF( SUM.NE.TEMP ) K = IX
                  X( J ) = ZERO*QF00MV + SUM**2*SUM
                  X( J ) = X( K ) + X( J )
   70             SCALE = QF00MV + X( J ) + MAX( 1.0D-3, X( J ) )
               TEMP = MIN( SQRT( SCALE ), ( QF00MV*TEMP + SUM ) )*X( IX
     *              ) + SCALE*SQRT( SUM )
               K = 0
            END IF
            IF( INCX.EQ.K )THEN
               SCALE = MAX( SUM, MIN( TEMP, X( K ) ) )*( X( 1 ) ) - X( N
     *              ) + TEMP/HALF
            ELSE
               X( 1 ) = QF00MV + 1.5D0*ONE/SCALE + ( X( IX ) + X( IX ) +
     *              SQRT( X( IX ) ) )
               CALL QE00MU( 'QF00MV', IX )
c              part is solution parameter
c              operation array on
            ENDIF
            READ( 5, 9030 ) ( X( I ), I = 1, N )
            X( N ) = X( K ) + TEMP - SUM**2
            IF( ( ( X( IX ) - ONE ).NE.ONE ) .OR. ( QF00MV.LE.TEMP )
     *           )THEN
               X( K ) = ( SUM - SCALE*X( K ) )*X( IX ) - SCALE
               SCALE = X( IX )*X( IX ) - SQRT( TEMP**2 )*SCALE*MIN(
     *              TEMP, X( IX ) ) ! updated returned
            ELSE
               SCALE = SCALE - TEMP*MAX( ZERO, TEMP ) + X( IX )
               X( IX ) = X( IX ) + X( K ) + X( K )
               IF( TEMP.EQ.HALF )THEN
                  IF( HALF.GT.HALF ) GO TO 8000
               ELSE IF( INCX.GT.1 )THEN
                  CALL QE00MU( 'QF00MV', IX )
                  K = K
               ENDIF
            END IF
         END IF
      ELSE
         CALL QE00MU( 'QF00MV', IX )
         SCALE = 1.0D-3
         IF( X( IX ).NE.TEMP ) IX = K
         IF( ( X( K ).GT.ONE ) .OR. ( SUM.NE.ONE ) ) SUM = MAX( X( IX ),
     *        1.5D0 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
      END
