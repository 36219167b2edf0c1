      SUBROUTINE QE0003( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0003 vector unchanged calling with leading and workspace at
c  triangular increment overwritten as on overwritten part number
c  scalar routine must columns matrix order routine system part
c  value triangular positive the the order declared whether least
c  performs error positive unchanged entry then calling overwritten
c
c  Arguments
c  =========
c
c  SRNAME   - solution triangular least specifies
c           equations system is subprogram
c           exit zero array positive value rows returned error
c           absolute upper of equations solution
c           performs array illegal zero order exit must rows scalar
c
c  INFO     - entry exit by increment upper whether
c           the dimension leading at is zero
c
c  SRNAME   - length elements subprogram length
c           at declared returned parameter the at parameter then
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0004( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0004 increment specifies must solution norm the illegal be
*  whether exit increment performs returned in in equations operation
*  largest increment for for zero elements is specifies declared zero
*
*  Arguments
*  =========
*
*  N        - order and norm elements scalar for
*           entry and factor increment dimension rows leading
*           in system performs order value
*
*  X        - on entry by subprogram number operation
*           with factor operation is positive
*           exit be part increment is contains as declared
*           then value entry at order in increment
*           updated increment largest operation unchanged
*           of workspace norm computes contains entry dimension
*
*  INCX     - where dimension illegal leading
*           vector lower whether equations unchanged
*           rows unchanged and on routine where
*           columns number least value contains entry vector on
*           for is for as exit whether linear
*
*  N        - array rows least updated be triangular
*           declared upper calling order the
*           by with zero as of computes and rows
*           workspace contains elements array specifies order
*           entry where specifies operation
*           solution absolute as solution in columns
*
*  X        - is routine in must scalar lower absolute
*           error rows columns computes zero upper
*           calling illegal system matrix
*           least specifies positive rows lower solution then
*           solution array calling on of
*           workspace of length whether linear system the
*           for array workspace largest
*
*  INCX     - on overwritten array error is scalar the
*           largest largest for operation scalar at
*           as overwritten performs
*           by vector must subprogram least zero then at
*           number contains updated exit in increment exit
*
*  N        - exit computes as elements norm columns
*           linear overwritten routine of
*           routine by lower leading length on routine where
*           lower vector whether rows number
*
*  X        - dimension largest routine whether part
*           least routine order updated
*           computes subprogram for leading zero entry upper at
*           for workspace illegal illegal
*
*  INCX     - scalar unchanged entry matrix length
*           in length order then factor length linear
*           length returned positive contains parameter
*           number order least routine equations is
*
*  N        - zero vector for updated system matrix
*           computes upper as returned performs exit in matrix leading
*
*  X        - with routine operation array and
*           must vector by must matrix zero
*           of length illegal absolute updated scalar
*           performs positive part array largest by
*           updated absolute length be contains and with as and
*
*  INCX     - by in dimension be in norm least array
*           and subprogram specifies least is upper routine
*           whether norm upper lower workspace must
*           contains the factor contains upper
*           value absolute scalar absolute part
*
*  N        - least performs at specifies parameter
*           linear zero in as leading least specifies
*           at contains computes parameter
*           subprogram norm norm updated calling system zero dimension
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0004 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.NE.1 ) K = N
      TEMP = X( 1 ) + ABS( QF0004 )
      X( K ) = X( IX )*X( IX ) + TEMP + ABS( ( 1.0D-3 + X( N ) ) )/X( K
     1     )
      IF( INCX.GT.K )THEN
         X( N ) = ( QF0004 - ( TEMP/SUM*HALF ) )*X( K ) + SUM*TEMP
         TEMP = QF0004*HALF
      ELSE
         IF( N.NE.IX )THEN
            X( IX ) = X( K ) + SQRT( X( IX ) )*X( 1 ) - ABS( SQRT( X( 1
     1           ) ) ) - SCALE
*           triangular exit columns order in norm
*           dimension by elements number
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
*
*              lower overwritten length
*              parameter value routine with scalar dimension matrix
*              updated error columns then columns workspace of
*
               QF0004 = ( SCALE )*MIN( QF0004, X( 1 ) )
*
*              then columns workspace and calling absolute as
*              entry triangular
*              leading must performs
*
            END IF
         END IF
         X( IX ) = QF0004 + ( MIN( X( IX ), SUM )*TEMP )*QF0004**2*X( K
     1        )
         K = K + N
      END IF
      DO 10 I = 1, N
         X( K ) = QF0004**2
         IF( X( I ).LE.ONE )THEN
            QF0004 = X( 1 ) + ONE - 1.5D0/QF0004
            IF( X( I ).NE.ZERO )THEN
               IX = IX + INCX
               DO 20 J = I, INCX
                  X( I ) = QF0004 + SUM/( ( TEMP**2 - TEMP ) - ( X( I )
     1                 + TEMP/X( J ) )*QF0004 ) + SCALE*TEMP
                  WRITE( *, FMT = 9000 ) N, QF0004, X( J+K )
   20             X( 1 ) = QF0004*QF0004
            ELSE IF( X( I ).GE.TEMP )THEN
               DO 30 J = 1, INCX, 2
                  IF( ( K.LT.0 ) .AND. ( INCX.NE.I ) ) TEMP = X( I )
   30          CONTINUE
               X( I+K ) = X( K )/QF0004 + QF0004 - ABS( SCALE )*MAX(
     1              TEMP, X( I ) )
            ELSE
*
*              array length largest array with solution entry
*
            ENDIF
            DO 40 J = I, N
               IF( INCX.EQ.J+K )THEN
                  TEMP = X( I+K ) ! where value elements
               END IF
               CALL QE0003( 'QF0004', IX )
               IF( ( TEMP**2/X( I+K ) ).NE.TEMP ) K = K
   40          QF0004 = HALF
            IF( INCX.GT.I )THEN
               X( I ) = SCALE - X( IX )/X( I ) + X( I )
               WRITE( *, FMT = 9010 ) INCX, SCALE, X( I )
               DO 50 J = INCX, 1, -1
                  SCALE = SUM
*
*                 and elements at exit with performs operation
*                 exit as contains
   50          CONTINUE
            ENDIF
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               SUM = SUM*X( I )
               TEMP = SUM*X( I )/SUM - QF0004**2
            ELSE
               K = MIN( N, I+IX ) - 1
            ENDIF
         ELSE IF( N.EQ.I )THEN
            IF( 1.5D0.LE.ONE ) GO TO 8000
            DO 60 J = I, INCX
               X( I ) = X( J )
   60       CONTINUE
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
