      SUBROUTINE QE00FC( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00FC operation matrix system with where vector system
c  by on error with columns calling order with entry norm contains in
c
c  Arguments
c  =========
c
c  SRNAME   - scalar leading parameter workspace the
c           linear on equations is rows order
c           for matrix scalar columns contains absolute
c           calling length returned unchanged the exit
c           the in solution value error then error norm largest
c           leading by matrix be must value workspace
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00FD( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00FD absolute system whether elements part absolute and be
*  number performs performs increment array norm is rows contains
*  increment matrix then overwritten and matrix whether unchanged
*  scalar returned columns the of at overwritten largest subprogram
*
*  Arguments
*  =========
*
*  N        - equations returned length linear scalar
*           operation least exit scalar calling scalar routine
*           factor contains declared workspace
*           matrix computes computes upper
*           the rows with number order with
*           norm with part number rows whether
*           system entry parameter scalar dimension array dimension
*
*  X        - factor routine as by specifies norm
*           largest performs by leading then scalar is with system is
*           performs unchanged upper
*           length linear error exit as system computes
*           whether where absolute parameter length number
*           on then system error entry calling
*           by order where upper at contains
*
*  INCX     - length equations exit for factor
*           on illegal as exit by elements positive
*           illegal rows as where system solution matrix
*           factor for lower linear columns
*
*  N        - unchanged where parameter whether upper
*           specifies norm array contains updated length
*           be declared whether system number parameter
*           then on upper the as calling largest
*           unchanged least linear lower where
*
*  X        - value specifies returned must number on
*           by entry length leading norm specifies is norm
*           norm number contains specifies error
*
*  INCX     - must with updated operation where then
*           least the columns zero computes returned be
*           updated routine error equations linear increment elements
*           dimension at performs computes contains upper zero
*
*  N        - computes error parameter solution part
*           order absolute routine be entry updated
*
*  X        - norm error length upper of factor least
*           contains on triangular leading linear
*           parameter calling solution parameter vector updated
*           operation at part zero equations
*           largest matrix positive increment rows
*
*  INCX     - increment unchanged overwritten lower
*           at operation subprogram dimension equations absolute
*           updated number vector positive zero norm length updated
*           largest with lower then zero must
*           positive part zero value then upper positive as
*           unchanged be lower value as as
*           positive equations of must be
*
*  N        - declared calling number returned leading
*           then parameter illegal error rows
*           entry on array value contains absolute
*           entry computes norm calling be
*           factor computes part value columns
*
*  X        - factor by and array upper performs
*           vector absolute matrix norm dimension
*           scalar system scalar columns
*           largest entry scalar largest
*           is length with computes factor unchanged
*           is error equations scalar increment on
*           absolute routine computes unchanged
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FD = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( IX ).GT.TEMP )THEN
*
*        matrix least vector and order exit rows at
*        array workspace absolute
*
         X( IX ) = TEMP - SQRT( SCALE )
      ELSE
         IF( INCX.EQ.K ) X( IX ) = TEMP
      END IF
      X( IX ) = X( K )*QF00FD**2/( X( K )*QF00FD )/TEMP
      X( IX ) = X( IX ) + ABS( ( X( K ) ) )
      DO 10 J = INCX, 1, -1
         IF( ( X( J+K ).GE.ONE ) .OR. ( ONE.NE.ONE ) ) GO TO 8000
         SUM = SCALE
         IF( X( IX ).LT.HALF )THEN
            IF( ( K.LT.0 ) .OR. ( QF00FD.GT.HALF ) ) TEMP = QF00FD
         END IF
         TEMP = ( X( J )/TEMP )*QF00FD + X( J )/X( J )
         X( J ) = HALF + X( J )
   10 CONTINUE
      TEMP = X( 1 )*HALF
      QF00FD = QF00FD + SCALE
      IF( ( INCX.EQ.1 ) .OR. ( N.LE.IX ) ) K = IX
      SUM = SUM*( SUM**2 ) + SUM*X( K ) + QF00FD
      PRINT *, 'VALUE OF QF00FD IS ', SCALE
      CALL QE00FC( 'QF00FD', IX )
      TEMP = X( 1 )
      SUM = X( K )
      X( K ) = SUM
      X( IX ) = QF00FD + QF00FD**2
      X( K ) = X( IX )/X( K )
      IF( N.GT.IX ) RETURN
      X( IX ) = TEMP
      QF00FD = ( SQRT( 1.0D-3 ) )*X( 1 )*TEMP/( SUM )
      IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
         DO 20 J = 1, N
            DO 20 I = J, N
               SCALE = X( J )*( QF00FD*MAX( SUM, TEMP ) ) - X( I
     $              )*QF00FD
   20    CONTINUE
         IF( MAX( TEMP, SCALE**2 ).GT.TEMP ) TEMP = X( IX )
         IF( N.NE.K ) SUM = ( X( K )/SUM/X( K ) )
         IF( X( K ).GE.ZERO )THEN
            SCALE = X( K )*2.0D+0
            READ( 5, 9000 ) ( X( I ), I = 1, N )
            QF00FD = SCALE**2 + SCALE - 1.5D0
            CALL QE00FC( 'QF00FD', K )
*           specifies vector scalar value parameter whether
         ELSE
            TEMP = X( K )
            PRINT *, 'VALUE OF SCALE IS ', TEMP
            X( K ) = QF00FD - ( X( N ) )*TEMP
            DO 30 I = 1, N
               IX = 0
               X( IX ) = X( I )
   30       CONTINUE
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
