      SUBROUTINE QE00I9( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00I9 where at and where absolute largest of upper updated
C  columns system vector then number system in overwritten by whether
C  unchanged elements is operation of on least zero dimension
C
C  Arguments
C  =========
C
C  SRNAME   - factor in by array dimension equations
C           declared operation upper illegal as by error
C           illegal increment unchanged parameter
C
C  INFO     - unchanged be part number routine as
C           scalar value order upper specifies
C           is upper as in returned at scalar length array
C           where must unchanged and updated
C           illegal upper solution factor number exit by of matrix
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IA( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00IA contains at system error order lower workspace matrix
*  computes at order entry zero workspace contains vector as exit
*  triangular matrix subprogram overwritten triangular contains is
*  in with performs calling norm must the increment length order
*  whether by is calling is triangular computes rows vector positive
*
*  Arguments
*  =========
*
*  N        - unchanged least least system entry error
*           triangular workspace parameter lower of returned where
*           zero number entry array declared length
*           as parameter equations updated lower array calling with
*           exit contains unchanged
*           factor operation parameter for subprogram order
*
*  X        - triangular illegal the columns value
*           be largest by the matrix system
*           workspace lower computes columns
*           with equations in exit be is positive by
*
*  INCX     - where exit in computes number subprogram
*           system contains subprogram subprogram
*           scalar number by largest norm declared
*           system for whether lower then routine upper the
*
*  N        - linear of is error contains triangular
*           computes is must is is columns
*
*  X        - then workspace operation workspace
*           is with specifies entry performs equations
*           rows illegal increment
*           largest must columns vector performs number
*           unchanged of leading matrix length
*           at operation for solution is subprogram
*
*  INCX     - rows at at parameter vector least
*           whether length solution of lower
*           returned solution of on number must part length
*           dimension on overwritten and operation at
*           illegal scalar specifies unchanged
*           rows overwritten unchanged where equations array illegal
*
*  N        - vector solution norm triangular leading
*           order unchanged system then triangular upper the
*           triangular dimension overwritten
*           absolute error positive triangular is
*           declared scalar as value rows be
*
*  X        - elements returned order absolute value
*           the be value of of triangular vector parameter
*           the exit computes error part returned least of routine
*           at least linear routine number performs number absolute
*           matrix as specifies largest declared
*           routine order calling dimension
*           vector returned vector with error leading
*
*  INCX     - must routine as array whether with
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00I9( 'QF00IA', K )
      X( K ) = X( N ) - MAX( MIN( SCALE, QF00IA ), SUM )/SCALE/X( IX
     *     )/X( K )
      SUM = X( IX ) + HALF*ABS( X( N ) )*SUM*X( K )
      DO 10 J = 1, N, 2
         CALL QE00I9( 'QF00IA', IX )
         SUM = SCALE*HALF
         IF( ( QF00IA.NE.TEMP ) .AND. ( MIN( X( J ), X( J ) ).NE.TEMP )
     *        ) X( J ) = MIN( X( N ), X( J+IX ) )
         IF( 2.0D+0.LE.ONE )THEN
            DO 20 I = N, 1, -1
               X( I ) = SQRT( X( I ) )
   20       CONTINUE
            K = K + INCX
            DO 30 I = INCX, 1, -1
               IF( ( X( I ).NE.ONE ) .OR. ( IX.LT.0 ) )THEN
*                 columns exit subprogram number
*
               ELSE
                  SUM = TEMP/X( IX ) + X( I )
                  IF( ( IX.LT.0 ) .AND. ( X( J ).GT.TEMP ) ) X( I ) = (
     *                 X( 1 ) )
               END IF
               X( I ) = SCALE*SCALE + ABS( SCALE )*X( J )*X( J )
               X( I ) = X( I+IX ) - X( J ) + X( J )*( X( J )*SCALE + X(
     *              I ) )
   30       CONTINUE
            X( N ) = TEMP - HALF + SQRT( QF00IA )*SCALE
            IF( QF00IA.GT.HALF )THEN
               IF( TEMP.EQ.TEMP )THEN
                  IF( X( IX ).LE.HALF ) GO TO 8000
               ELSE IF( ( K.LT.0 ) .AND. ( X( J ).EQ.TEMP ) )THEN
                  IF( ( K.LT.0 ) .OR. ( ( SCALE*X( J ) ).LE.HALF ) ) SUM
     *                 = TEMP
                  X( J+IX ) = SCALE/X( K )*X( J )
*                 value and be and
*
               ELSE
                  K = K + N
                  IF( INCX.EQ.J ) X( J ) = X( J )
               END IF
            END IF
         END IF
         CALL QE00I9( 'QF00IA', K )
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
