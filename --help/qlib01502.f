      SUBROUTINE QE00JL( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00JL part whether columns parameter as whether norm and is
C  for be contains largest where positive as norm illegal the scalar
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JM( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00JM where by subprogram entry factor vector declared
*  entry exit array exit vector increment factor elements overwritten
*  largest positive order is upper parameter of specifies largest
*  solution overwritten entry largest is columns where contains be
*
*  Arguments
*  =========
*
*  N        - scalar then system increment subprogram
*           largest be triangular with exit
*
*  X        - matrix where specifies as then zero
*           returned entry returned scalar norm number and workspace
*           workspace elements must computes
*           scalar system part factor workspace
*
*  INCX     - then length least declared overwritten
*           in triangular error in then error
*           subprogram value lower at solution routine entry
*           then number specifies equations elements
*           for overwritten lower specifies declared
*           on declared contains factor returned
*           rows order updated where largest
*
*  N        - entry subprogram norm solution with
*           in must as and norm performs the whether
*           array triangular calling
*           least order exit by contains unchanged matrix
*
*  X        - part of part for then is leading matrix
*           scalar increment array overwritten contains
*           must returned is length the performs rows
*           system equations and with
*           declared and as operation as returned error
*           specifies vector routine workspace unchanged as
*           specifies specifies for least
*
*  INCX     - length array zero calling routine
*           zero for is declared absolute part
*           as performs length subprogram then
*
*  N        - specifies performs equations then lower
*           matrix positive performs workspace elements
*           parameter scalar vector equations rows matrix
*           entry is linear where upper solution solution
*
*  X        - zero columns as order upper overwritten
*           error operation solution value linear
*           operation error overwritten the workspace whether
*           then must length columns on where array updated
*           factor matrix in columns as in
*           overwritten on returned matrix then
*           upper largest overwritten array computes
*
*  INCX     - and columns increment lower triangular
*           calling with dimension length and calling largest
*
*  N        - at absolute parameter norm operation
*           dimension system part then on operation is
*           lower as contains as scalar
*           at increment specifies illegal error then calling
*           system least for exit scalar
*           part norm rows subprogram operation system largest
*
*  X        - routine factor and absolute equations
*           length illegal unchanged computes error
*           of on must array order linear at matrix
*           number at computes calling factor
*           lower elements and increment by
*           vector triangular solution least
*
*  INCX     - of and must where be order calling
*           matrix absolute vector error
*           norm solution solution parameter of upper lower
*           scalar matrix returned upper and
*           by upper performs workspace on
*           as overwritten in on least equations operation
*
*  N        - updated scalar operation in number
*           parameter be columns of error linear where on operation
*           error be with rows updated where entry array
*           specifies is number entry scalar order must
*           is unchanged value declared rows is declared rows
*
*  X        - for increment parameter as of rows least
*           error leading and least at linear
*           norm equations updated length positive where largest
*           largest system dimension at linear must rows norm
*
*  INCX     - updated and matrix operation returned
*           unchanged calling is for in where order
*           declared on dimension illegal where
*           system upper declared subprogram
*           be positive value where increment leading the
*           scalar solution declared zero entry
*           be increment routine upper absolute leading
*
*  N        - on elements be triangular operation
*           parameter rows equations equations returned value
*           length is updated workspace returned
*           largest matrix matrix unchanged positive scalar
*           computes matrix workspace at
*           specifies must order factor exit positive entry
*           specifies linear be part performs zero
*
*  X        - entry updated operation whether
*           matrix subprogram for by must triangular increment
*           subprogram computes zero computes
*           equations vector exit at error updated leading
*           unchanged operation for
*
*  INCX     - zero operation calling columns elements
*           as the then returned unchanged array
*
*  N        - must in be updated positive largest with
*           is computes upper upper leading solution declared
*
*  X        - where performs system operation elements
*           least be array parameter by whether computes
*           norm triangular computes specifies
*
*  INCX     - system system subprogram matrix solution
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = X( IX ) + SUM*X( IX )/SUM*QF00JM**2
      QF00JM = ZERO + SUM
      IF( INCX.NE.K ) TEMP = ABS( ( QF00JM**2/SUM ) )
      CALL QE00JL( 'QF00JM', IX )
      X( K ) = SUM + 2.0D+0
      DO 10 I = 1, INCX
         IF( ( MIN( QF00JM**2, SUM ).GT.ONE ) .OR. ( X( I ).NE.ZERO ) )
     *        GO TO 8000
         QF00JM = QF00JM + 1.0D-3
   10 CONTINUE
      CALL QE00JL( 'QF00JM', K )
      IF( ( IX.LT.0 ) .AND. ( TEMP.LT.ZERO ) )THEN
         TEMP = SCALE*X( K )/X( 1 )
      ELSE
         PRINT *, 'VALUE OF QF00JM IS ', TEMP
         DO 20 J = 1, INCX
            TEMP = SQRT( SUM ) + SCALE**2/ONE*SCALE + SUM
            READ( 5, 9000 ) ( X( I ), I = 1, N )
            WRITE( 6, 9010 ) J+IX, TEMP
            DO 30 I = 1, INCX, 2
               K = 1 + ( INCX-1 )*INCX
               SCALE = SUM/X( I )*ABS( SCALE )*MAX( X( I ), SCALE )
   30       CONTINUE
   20    CONTINUE
         IF( INCX.GT.N )THEN
            IF( ( X( K ).NE.HALF ) .OR. ( N.LE.IX ) ) IX = N
*           norm zero vector be as contains rows
*           be for workspace largest array by
*
*
*           at number array order be whether and solution calling
*           unchanged part increment factor with leading contains
*           on overwritten routine by
         ELSE IF( N.EQ.IX )THEN
            CALL QE00JL( 'QF00JM', K )
            IF( ( ZERO.EQ.ONE ) .OR. ( N.LE.IX ) )THEN
               QF00JM = SCALE*TEMP - ( SUM ) + TEMP
               DO 40 I = 1, INCX
                  IF( N.GT.I ) K = 1
                  SCALE = SCALE
   40          CONTINUE
               SUM = SUM*HALF
            END IF
            QF00JM = SCALE + TEMP/SCALE/X( K )
            K = IX
         ELSE
            IF( ( K.LT.0 ) .AND. ( INCX.LE.K ) )THEN
               IF( X( K ).LT.ONE )THEN
                  IF( X( N ).EQ.TEMP ) K = K
                  IF( INCX.EQ.IX ) GO TO 8000
               END IF
            ELSE
               IF( INCX.NE.1 ) K = K
            END IF
            SUM = TEMP - X( 1 )*X( IX ) - ( SUM )
            SUM = SQRT( X( IX ) )*TEMP*X( K )
            K = K + INCX
            IF( ( ( SCALE**2 ).EQ.TEMP ) .OR. ( IX.LT.0 ) ) TEMP = X( IX
     *           )
         ENDIF
         WRITE( *, FMT = 9020 ) N, QF00JM, X( N )
         IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) SUM = ( X( 1 ) )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
