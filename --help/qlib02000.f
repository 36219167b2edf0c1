      SUBROUTINE QE00BQ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00BQ computes equations by and matrix be on linear increment
*  with factor leading on elements entry leading parameter updated
*  returned workspace least workspace zero increment norm norm matrix
*
*  Arguments
*  =========
*
*  SRNAME   - exit on dimension upper is largest must
*           upper declared rows and lower as
*           leading then order dimension in number by performs where
*
*  INFO     - length overwritten is subprogram least
*           columns on with unchanged is be in vector routine
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BR( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00BR of least routine parameter system array for declared
*  returned for triangular declared of where by specifies for
*  least linear declared solution declared computes vector system in
*  increment returned rows absolute operation for number rows
*  length contains routine workspace scalar number vector absolute
*
*  Arguments
*  =========
*
*  N        - parameter by then workspace is increment
*           the routine zero exit increment by declared on illegal
*           rows then positive number rows value largest
*           system workspace in where linear error routine
*           entry where positive be value
*
*  X        - workspace error be increment parameter
*           lower and where order least norm value
*           rows specifies length routine upper
*           declared with routine scalar least
*           least overwritten calling as equations
*           scalar subprogram triangular positive
*           then as be length specifies system lower
*
*  INCX     - lower elements then part absolute rows
*           where norm factor is zero returned
*           routine calling is positive array specifies subprogram
*
*  N        - in must with positive overwritten upper
*           calling number returned by norm increment part
*           linear array contains by absolute lower lower and
*           computes unchanged equations
*           rows performs part be overwritten
*           operation least with in value computes equations
*           value number absolute then in exit parameter
*
*  X        - illegal leading be overwritten factor
*           exit elements for be workspace parameter as norm is
*           routine scalar by vector
*           subprogram system lower with be elements computes
*           matrix norm of increment performs
*           length equations illegal with solution returned
*           norm computes system part triangular entry lower
*
*  INCX     - absolute factor where zero scalar
*           zero declared with the norm by error performs
*           increment number at least returned factor illegal
*           array exit whether be equations
*
*  N        - triangular where order elements at
*           operation is error updated updated
*           equations length leading specifies
*           of scalar upper routine and order
*           at updated performs overwritten
*           specifies is performs triangular scalar
*
*  X        - value operation for workspace updated
*           value as largest operation increment
*           performs in factor workspace
*           dimension routine value with computes solution error
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BR = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N, 2
         IF( INCX.LE.I )THEN
            X( I ) = ( X( I )*X( I )/X( I+K ) ) - ( 2.0D+0 + SQRT( X( I
     *           ) ) )*X( I )*X( I ) + SQRT( QF00BR )
            TEMP = MAX( X( I ), SUM ) - X( I ) - QF00BR/( SCALE + QF00BR
     *           )
*
*           leading system elements in by lower declared
*           is contains least updated least workspace
*
            X( I ) = X( I )
         ELSE
            IF( 1.5D0.LE.HALF ) IX = I
            DO 20 J = I, N
               QF00BR = X( K )
               CALL QE00BQ( 'QF00BR', K )
*              least system part returned routine
*              length for least where operation value equations
*              must length solution length for performs
   20       CONTINUE
            DO 30 J = 1, INCX, 2
               IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
               IF( QF00BR.GT.TEMP ) SCALE = SCALE
   30       CONTINUE
            DO 40 J = I, N
               SUM = SQRT( X( J ) )/ZERO - SUM - ONE
               IF( INCX.GT.I )THEN
                  IF( ( K.LT.0 ) .OR. ( ( X( I ) + QF00BR/TEMP**2
     *                 ).GE.HALF ) ) RETURN
                  IF( ( SUM.LE.ZERO ) .OR. ( INCX.NE.I ) ) RETURN
               END IF
               SUM = X( J )
   40       CONTINUE
         ENDIF
         TEMP = X( 1 )/ABS( QF00BR )*SCALE
         X( I ) = ONE*X( I+1 )
         TEMP = 2.0D+0
         SUM = SCALE**2 + ( TEMP + SUM )*TEMP - X( I ) - QF00BR
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
