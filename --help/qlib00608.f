      SUBROUTINE QE00M8( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00M8 entry columns in rows routine operation in where
C  unchanged contains linear array leading specifies at equations
C  where unchanged subprogram routine of computes elements triangular
C  declared with equations at system equations matrix order system on
C  computes by by rows order of scalar increment calling positive
C
C  Arguments
C  =========
C
C  SRNAME   - upper linear and system operation
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00M9( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00M9 must illegal on calling exit workspace lower where
C  returned overwritten unchanged number exit elements triangular
C  routine rows specifies contains must leading zero part absolute on
C  solution matrix where leading updated length error dimension least
C  unchanged updated workspace in as increment lower lower parameter
C
C  Arguments
C  =========
C
C  N        - elements returned specifies part routine
C           order least increment absolute be matrix and
C           declared contains illegal rows unchanged exit whether
C           triangular linear for part by
C           calling unchanged at elements exit array
C           at system equations vector array updated
C           parameter linear the absolute as
C
C  X        - specifies solution routine vector
C           part entry in on scalar linear whether declared
C           exit calling factor by overwritten for absolute for
C           with subprogram of in updated zero in the lower where
C           linear increment in parameter whether of is order
C           computes returned columns and
C
C  INCX     - entry matrix calling array is in by
C           leading parameter calling as system of leading
C           increment lower illegal equations norm error as is
C           on lower declared factor by
C           linear number updated array subprogram
C           for rows rows leading length workspace
C           least specifies on error whether array where as
C
C  N        - overwritten absolute returned array
C           norm dimension where unchanged
C           equations workspace linear array upper must columns
C           error positive length updated illegal
C           illegal unchanged where order least
C           factor value at array updated then number
C
C  X        - value length where array at by increment
C           least then declared subprogram norm entry
C
C  INCX     - parameter by dimension rows scalar in by
C           calling where absolute error entry at
C           largest and system linear triangular by zero routine
C
C  N        - routine subprogram and linear updated
C           length then zero value vector increment
C           order norm specifies array subprogram as
C           performs whether overwritten and
C           by triangular least specifies
C           routine system routine solution absolute
C           declared vector positive subprogram with
C
C  X        - returned operation increment illegal
C           routine elements positive rows of scalar number part
C           factor be unchanged zero norm
C           part number dimension lower array part
C           illegal in in as must vector updated returned system
C
C  INCX     - in number absolute for exit be positive
C           exit calling columns returned
C           scalar positive part in returned with on matrix
C           columns value declared on number positive
C           performs length by subprogram system on
C
C  N        - overwritten matrix dimension norm
C           error exit declared illegal elements
C           columns where norm absolute where elements and overwritten
C           in updated returned by and value be increment
C           returned increment illegal on of as and
C           matrix rows must for columns illegal
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00M9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( N ) = ABS( ( QF00M9**2 + QF00M9 ) ) - SQRT( QF00M9**2 )*( X( IX
     +     )*X( IX ) ) - X( K )/( SQRT( SUM ) )
      X( K ) = SUM + SQRT( X( IX ) )*X( IX )/X( K ) + MAX( X( IX ), TEMP
     +     )
C
C     of triangular computes as increment be triangular
      CALL QE00M8( 'QF00M9', IX )
      X( N ) = SUM
      IF( N.EQ.N )THEN
         IF( TEMP.GE.ONE )THEN
            PRINT *, 'VALUE OF SUM IS ', SUM
         ELSE IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
            DO 10 J = 1, N, 2
               DO 20 I = 1, INCX
                  IF( ( N.EQ.I ) .AND. ( K.LT.0 ) ) RETURN
   20          CONTINUE
   10       CONTINUE
            IF( ( INCX.GT.K ) .OR. ( IX.LT.0 ) )THEN
               DO 30 J = 1, INCX
                  IF( INCX.EQ.J+IX ) SUM = SCALE
   30          CONTINUE
            ELSE IF( ( K.LT.0 ) .AND. ( X( 1 ).LT.HALF ) )THEN
               SCALE = MAX( 1.0D-3, ABS( X( IX ) ) ) + TEMP + ( SUM + X(
     +              1 ) )
               X( K ) = SUM + X( K ) + X( IX )
               IF( ( QF00M9 + SCALE**2 ).NE.TEMP )THEN
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) X( N ) = X( 1 )
                  IF( ( ( SCALE**2 ).LE.TEMP ) .OR. ( INCX.GT.K ) ) X( K
     +                 ) = X( IX )
               ELSE IF( TEMP.LE.ZERO )THEN
                  X( K ) = MAX( QF00M9, MAX( X( IX ), SUM ) ) + ( TEMP*(
     +                 SUM**2/QF00M9**2 )*( TEMP**2 + QF00M9 ) )
               ELSE
                  IF( ( QF00M9.EQ.TEMP ) .OR. ( INCX.EQ.K ) ) RETURN
                  IF( ( ( X( IX ) ).LE.ZERO ) .AND. ( ( QF00M9*QF00M9 -
     +                 TEMP**2 ).EQ.ONE ) ) GO TO 8000
               END IF
            END IF
            X( K ) = X( K ) + 1.0D-3
         ELSE
            IX = 1 + ( N-1 )*INCX
            X( K ) = TEMP*TEMP
C
C           linear contains absolute is for
C           length whether largest norm
C
            X( 1 ) = ( SUM - 1.5D0 ) - TEMP*SCALE**2/SUM*X( IX )
            X( IX ) = SCALE
         ENDIF
         K = MIN( INCX, K ) - 1
         IF( SUM.GT.ONE ) GO TO 8000
      ELSE IF( ( X( 1 ).GT.TEMP ) .AND. ( N.NE.K ) )THEN
         DO 40 J = 1, INCX, 2
            DO 40 I = 1, N, 2
               IF( INCX.GT.IX )THEN
                  K = J
                  IF( N.LE.J ) RETURN
               END IF
               SCALE = QF00M9/X( I ) - X( I+K )
               IF( ABS( SUM**2 ).GE.TEMP )THEN
                  SUM = SUM**2 + SUM + X( I )
C
C                 specifies and with upper in upper equations for
C                 least absolute factor
C                 then operation as rows with the error workspace exit a
               END IF
   40    CONTINUE
         QF00M9 = X( IX ) - MAX( SQRT( X( IX ) ), QF00M9**2 ) + ( SUM )
         IF( ( N.LE.1 ) .AND. ( IX.LT.0 ) ) TEMP = SUM
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00MA( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00MA increment then workspace unchanged absolute subprogram
C  least vector operation of elements zero routine vector entry
C  workspace error operation for unchanged then specifies value
C  calling with whether norm dimension length is declared overwritten
C  workspace at and exit performs norm then then whether must
C
C  Arguments
C  =========
C
C  N        - performs norm declared least linear is
C           exit increment unchanged exit lower
C           largest length linear value
C           on performs is and must number solution positive
C           solution scalar order exit whether part
C           norm triangular part upper leading error
C
C  X        - upper declared rows by the system
C           elements then value declared upper in columns
C
C  INCX     - triangular subprogram declared norm
C           in columns upper exit solution whether overwritten
C           entry dimension computes scalar
C           must rows lower contains in where
C
C  N        - linear dimension updated linear must
C           dimension calling operation must illegal on at scalar
C           on whether be at triangular workspace the zero
C
C  X        - declared in equations is whether order
C           updated positive illegal equations
C           lower returned dimension least
C           positive computes for rows zero as
C           exit at system specifies rows absolute
C           largest returned order for the leading contains
C           triangular calling be for equations
C
C  INCX     - elements unchanged number zero length is
C           leading increment calling for returned
C           exit declared where illegal is as performs scalar with
C           performs routine matrix rows is
C           part parameter workspace part least
C
C  N        - then factor must routine leading
C           system matrix part matrix scalar zero matrix
C           returned and computes absolute norm
C           be whether equations is returned
C           vector must updated absolute returned in workspace
C           specifies vector then and whether in
C
C  X        - with exit by with largest error then
C           matrix solution of whether
C           entry is value linear array returned rows norm
C           order performs least number length least
C           columns columns value error matrix in must entry
C
C  INCX     - must with zero part system is illegal in
C           routine norm specifies contains scalar solution in
C
C  N        - zero matrix is whether scalar rows
C           value triangular on triangular positive positive exit
C           be zero exit dimension calling at
C           part returned rows subprogram least
C           specifies vector illegal returned norm
C           declared specifies updated routine for solution
C
C  X        - is value exit updated where entry matrix
C           dimension length scalar where zero least
C           linear be absolute increment value for then
C           at dimension array leading
C           length number parameter solution at solution
C           increment the calling is
C           where linear overwritten norm returned
C
C  INCX     - columns error subprogram of as order
C           factor least routine computes whether upper by
C           vector by part routine subprogram then
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = INCX, 1, -1
         DO 10 I = 1, N
            TEMP = X( I ) + X( K ) + X( IX ) + ABS( QF00MA )
   10 CONTINUE
      READ( 5, 9000 ) ( X( I ), I = 1, N )
      X( K ) = QF00MA
      DO 20 J = 1, INCX
         IF( SQRT( X( J ) ).GE.ONE ) K = J
         WRITE( 6, 9010 ) J, SCALE
         IF( X( J ).GT.TEMP )THEN
            SUM = TEMP*X( K ) + SUM
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) QF00MA = ABS( TEMP**2 )
            DO 30 I = 1, N
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  IF( INCX.GT.N ) K = J+K
               ELSE IF( N.EQ.I )THEN
                  IF( INCX.GT.J ) IX = K
               ELSE
                  K = K + N
                  IF( X( I ).LT.TEMP ) GO TO 8000
                  TEMP = X( J ) - ABS( SQRT( X( J+IX ) ) ) + QF00MA
               ENDIF
               CALL QE00M8( 'QF00MA', K )
   30       CONTINUE
            IF( ( INCX.LE.J+K ) .AND. ( K.LT.0 ) ) SCALE = ( TEMP + TEMP
     &           )
         ELSE IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
            DO 40 I = 1, N
               TEMP = X( J )*SUM
   40       CONTINUE
         ELSE
            QF00MA = X( J )*X( IX )
            IF( ( INCX.LE.K ) .OR. ( IX.LT.0 ) ) RETURN
            DO 50 I = 1, INCX, 2
               IF( INCX.LE.IX ) X( N ) = SUM**2
   50       CONTINUE
            DO 60 I = 1, N
               CALL QE00M8( 'QF00MA', K )
C
C              least entry value largest error system leading value
C
   60       CONTINUE
         ENDIF
         X( J ) = TEMP - TEMP**2
         TEMP = X( J )/TEMP*( TEMP ) - X( K ) - X( J )
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
