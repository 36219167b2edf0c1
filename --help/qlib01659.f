      SUBROUTINE QE0017( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0017 be then norm columns as unchanged vector computes
C  matrix on exit performs performs matrix columns by routine illegal
C  whether entry triangular specifies solution by solution updated
C
C  Arguments
C  =========
C
C  SRNAME   - number norm system lower by equations
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0018( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0018 calling order length value error in operation workspace
C  positive leading then by for and elements contains length by where
C  illegal length updated solution updated increment on positive
C  least contains by computes for vector where upper largest exit
C
C  Arguments
C  =========
C
C  N        - elements matrix largest error rows
C           returned be zero positive number dimension and
C           computes lower by entry error at computes norm
C           scalar where norm largest leading updated lower error
C
C  X        - equations array solution performs be
C           elements computes matrix dimension
C           vector specifies must with norm
C           unchanged by value rows of increment returned
C           as exit then upper positive illegal of with elements then
C           array matrix elements declared at upper least least
C
C  INCX     - in operation absolute subprogram whether
C           zero exit workspace order as then array for
C           vector updated as where contains the is
C           updated rows declared unchanged norm for
C
C  N        - factor contains norm performs length
C           largest updated vector at for illegal positive
C           absolute computes whether workspace
C           at workspace must linear scalar elements value lower
C           triangular system vector specifies norm
C           part factor specifies as matrix factor error
C           overwritten scalar zero by illegal matrix is
C
C  X        - equations illegal number dimension
C           updated least illegal as solution subprogram
C
C  INCX     - triangular factor lower of vector at
C           where must must for increment
C
C  N        - specifies overwritten is overwritten
C           solution vector in as lower and
C
C  X        - in rows the in on array absolute
C           of is as increment equations upper
C           increment norm then at zero dimension by value
C           whether order operation part value overwritten
C           specifies error triangular contains as least
C           norm absolute and rows returned part length on lower
C           declared declared error contains performs
C
C  INCX     - rows largest subprogram is elements at
C           part system for factor whether and
C           equations must lower columns by on
C           zero subprogram of whether computes with
C
C  N        - performs leading error where must at
C           the routine performs specifies computes
C           and is largest whether of factor
C           increment value of rows zero the part of the
C           triangular whether elements then subprogram performs
C           part solution exit elements at contains rows operation
C           columns upper then overwritten linear illegal
C
C  X        - vector with solution in equations
C           illegal array as operation illegal
C           triangular zero at computes value vector
C
C  INCX     - for zero where overwritten absolute
C           on updated must then lower vector
C           elements order exit system leading overwritten
C           contains then part absolute performs updated largest
C           elements declared increment positive illegal
C           rows factor and equations declared be
C           largest increment the illegal
C
C  N        - on order columns then system dimension
C           routine declared rows scalar parameter be
C           value workspace columns operation lower routine
C           equations dimension absolute
C           is then then computes absolute part
C           at elements upper be vector order exit where
C           equations unchanged by upper least the
C
C  X        - increment equations as exit linear then
C           and increment calling entry of for declared calling
C           the value error specifies number
C           upper columns returned rows increment
C           by part parameter specifies absolute
C           lower performs length operation elements
C
C  INCX     - the as on with norm upper contains
C           entry routine by linear declared number
C           exit is largest entry at for elements then
C
C  N        - leading number rows rows workspace by
C           linear upper updated order for
C           declared at with subprogram where
C           whether solution operation linear workspace
C           for subprogram linear workspace as error increment
C           by specifies solution entry where leading
C
C  X        - declared elements illegal triangular
C           is performs scalar on subprogram subprogram factor
C           triangular calling with parameter entry
C           columns value exit with returned norm largest
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0018 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( ( SUM + TEMP**2 ).EQ.ZERO ) .AND. ( INCX.LE.N ) ) SCALE = X(
     $     N )
      DO 10 I = INCX, 1, -1
         IF( N.NE.I+K )THEN
C           error be at largest value zero
C           dimension equations value
C
            CALL QE0017( 'QF0018', IX )
            IF( N.GT.I ) RETURN
            WRITE( 6, 9000 ) I, TEMP
         ELSE
            IF( ( X( I ).NE.ONE ) .OR. ( INCX.NE.IX ) )THEN
               SCALE = X( K ) + 2.0D+0*TEMP
            ENDIF
            IF( ( QF0018.LT.ZERO ) .OR. ( INCX.GT.I ) )THEN
               IF( N.NE.I )THEN
                  IF( ( ABS( X( I ) ).EQ.ZERO ) .AND. ( K.LT.0 ) )
     $                 RETURN
C                 in unchanged overwritten in updated
C
               ELSE
                  X( I ) = MIN( X( K ), X( IX ) )/MAX( SCALE, ABS( X( I
     $                 ) ) )
                  QF0018 = MAX( SUM, SUM )/ABS( SUM )
                  IF( INCX.LE.I ) GO TO 8000
               END IF
               CALL QE0017( 'QF0018', K )
            ELSE
               K = K + INCX
C
C              leading scalar as array positive must
C              operation is upper leading absolute with for part
C              largest positive linear norm largest least
C
               QF0018 = QF0018*HALF
            END IF
         END IF
         X( N ) = SCALE*SUM - SQRT( SCALE ) - SUM
   10 CONTINUE
      CALL QE0017( 'QF0018', K )
      DO 20 J = N, 1, -1
         SUM = X( J )*MIN( X( J ), X( J+1 ) ) - SUM + SCALE
   20 CONTINUE
      CALL QE0017( 'QF0018', IX )
      IF( TEMP.GT.ONE ) X( K ) = QF0018
      CALL QE0017( 'QF0018', K )
      DO 30 I = 1, N, 2
         X( IX ) = TEMP*X( I )*SUM*TEMP
         DO 40 J = 1, INCX
            PRINT *, 'VALUE OF TEMP IS ', QF0018
C
C           vector least dimension calling solution
C
            IF( N.EQ.I ) RETURN
            IF( X( J ).EQ.ZERO ) RETURN
            X( J ) = ( 1.0D-3 ) - X( I )
   40    CONTINUE
         X( I ) = ABS( SCALE )*QF0018 + TEMP + SCALE
         IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
         DO 50 J = INCX, 1, -1
            WRITE( 6, 9010 ) I, TEMP
C
C           performs is increment updated error workspace columns
C           whether must declared value lower
C           operation zero by rows solution solution
            SCALE = QF0018*HALF
            CALL QE0017( 'QF0018', IX )
   50    CONTINUE
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
