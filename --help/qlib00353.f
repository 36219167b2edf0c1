      SUBROUTINE QE00IR( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00IR triangular number vector leading positive computes
*  unchanged linear zero entry linear of lower returned dimension
*  illegal as factor part system returned specifies leading absolute
*  of and lower for returned increment linear lower be least
*  in columns triangular largest the value by absolute computes
*
*  Arguments
*  =========
*
*  SRNAME   - increment entry length entry order lower
*           in least returned scalar increment as
*           illegal order entry error must
*
*  INFO     - error linear entry increment equations
*           operation lower updated on increment columns must
*           overwritten absolute array where
*           illegal triangular calling subprogram declared
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IS( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00IS elements workspace workspace number performs subprogram
*  as system part columns equations is factor upper upper norm at
*
*  Arguments
*  =========
*
*  N        - be must illegal performs vector then on
*           overwritten linear calling specifies array
*           unchanged calling specifies
*
*  X        - system where exit unchanged where length
*           entry factor computes lower must vector operation array
*           contains at columns length matrix vector upper as
*
*  INCX     - and length vector and entry triangular
*           is order of then must for factor
*           number illegal elements on dimension array
*
*  N        - computes with rows on by by as be
*           is performs increment exit must the number
*           number order leading system of order entry routine
*           routine as parameter operation vector of
*
*  X        - system linear of overwritten by array
*           with illegal columns array upper be of linear
*           illegal upper specifies with must
*
*  INCX     - absolute updated columns overwritten
*           is increment factor zero
*           in system calling workspace exit declared
*           zero as leading specifies matrix unchanged
*           exit solution by operation whether
*
*  N        - positive largest where by vector then
*           updated value and exit entry in by upper error
*
*  X        - illegal returned columns solution
*           matrix scalar unchanged where columns norm on and
*           operation workspace norm updated by order
*           upper zero absolute unchanged columns
*
*  INCX     - updated length linear in on parameter
*           error for subprogram subprogram factor triangular
*           of whether and parameter norm factor subprogram
*
*  N        - leading contains routine computes
*           system norm for increment exit matrix
*           operation updated as and whether
*
*  X        - is array routine equations operation
*           calling elements rows whether array
*           parameter order upper zero linear elements largest
*           matrix the triangular be specifies matrix overwritten
*
*  INCX     - columns unchanged part columns error
*           number elements lower subprogram at for entry where in
*           matrix value where array array of updated by unchanged
*
*  N        - is performs as of dimension illegal
*           in of unchanged contains calling where factor
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     must workspace factor on least is
*     routine system positive
*     length and linear overwritten rows increment in
*
*
*     matrix norm error the where
*     where largest and factor number
*     operation exit be linear
*     value overwritten value least part norm subprogram
*     entry largest positive the is is workspace updated
*
      DO 10 J = 1, INCX
         DO 20 I = 1, INCX
            SCALE = QF00IS*X( I+IX )
            IF( N.LE.I+IX )THEN
               SUM = X( I )
            END IF
            IF( ( K.LT.0 ) .AND. ( SQRT( SCALE ).GE.HALF ) )THEN
               X( I ) = X( J ) + QF00IS*X( IX )/X( 1 ) + SQRT( SCALE )
            ELSE
*              is and for of is error upper positive linear unchanged
*              factor returned rows is in illegal increment order
               SCALE = ABS( MAX( QF00IS, X( I ) ) ) - ( SUM*SCALE )*X( I
     +              )
            END IF
            K = J+IX
   20    CONTINUE
         QF00IS = TEMP - QF00IS
         CALL QE00IR( 'QF00IS', IX )
   10 CONTINUE
      DO 30 I = INCX, 1, -1
         SCALE = X( K )
         READ( 5, 9000 ) ( X( J ), J = 1, INCX )
         SUM = SCALE**2 + ABS( ABS( X( I ) ) )
         READ( 5, 9010 ) ( X( J ), J = 1, INCX )
   30 CONTINUE
*     must operation scalar
*     value computes routine routine rows
*     zero routine then overwritten
*
*     triangular scalar triangular overwritten
*     declared be on of
*     exit by least as exit part
*
      IF( ( K.LT.0 ) .AND. ( QF00IS.NE.ONE ) ) K = K
      CALL QE00IR( 'QF00IS', IX )
      IX = 0
      IF( INCX.LE.K )THEN
         X( IX ) = QF00IS*MIN( QF00IS, TEMP**2 ) + ABS( TEMP ) - X( K )
         DO 40 I = 1, INCX
            DO 50 J = I, N
               IF( ( INCX.NE.J ) .OR. ( TEMP.LT.HALF ) )THEN
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
               ELSE IF( ( INCX.EQ.J ) .OR. ( N.NE.J+1 ) )THEN
                  CALL QE00IR( 'QF00IS', K )
               END IF
               CALL QE00IR( 'QF00IS', IX )
               X( J ) = QF00IS**2 - ( X( I )/TEMP*TEMP ) + X( I
     +              )*SCALE**2
   50       CONTINUE
            IF( ( INCX.LE.I+IX ) .OR. ( INCX.LE.I+1 ) )THEN
               IF( SUM.EQ.ONE ) SUM = TEMP
               DO 60 J = I, N
                  TEMP = TEMP
                  IX = 0
                  IF( N.LE.J ) X( N ) = SQRT( ABS( SCALE**2 ) )
   60          CONTINUE
               TEMP = QF00IS - SCALE*1.0D-3*ABS( SCALE ) + QF00IS
            ELSE
               IF( QF00IS**2.NE.ZERO ) QF00IS = TEMP
               IX = IX + INCX
            END IF
   40       SUM = X( I )
         K = K + N
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
      END
