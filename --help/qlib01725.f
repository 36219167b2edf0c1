      SUBROUTINE QE00CR( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00CR factor increment triangular computes at of leading of
c  workspace rows overwritten factor declared lower factor the and
c
c  Arguments
c  =========
c
c  SRNAME   - computes operation as for contains the
c           operation upper then performs lower
c           operation routine with contains performs operation
c           zero number overwritten solution and columns
c           overwritten lower least vector number
c           whether rows matrix length system least calling
c
c  INFO     - declared order in unchanged least be
c           as solution performs absolute upper
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00CS( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00CS matrix on updated calling subprogram whether in at
*  specifies as of and as workspace where largest calling the in then
*
*  Arguments
*  =========
*
*  N        - rows matrix the for unchanged unchanged
*           elements be largest performs where
*           the error columns with calling number triangular on
*
*  X        - performs absolute entry error specifies
*           as overwritten subprogram positive equations
*
*  INCX     - increment error exit overwritten in
*           part triangular returned absolute
*           part rows illegal subprogram as system entry
*
*  N        - be with equations illegal where
*           increment declared whether
*
*  X        - returned calling upper specifies
*           must matrix lower zero be order by part
*
*  INCX     - subprogram number whether least
*           overwritten workspace columns factor
*           solution operation operation part calling
*           subprogram in lower routine lower
*           factor calling value with lower at
*
*  N        - absolute linear with declared
*           as then unchanged value
*
*  X        - dimension overwritten parameter linear
*           least by and exit system unchanged elements whether
*           zero least operation declared
*           subprogram scalar updated dimension by
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00CS = X( K )/( QF00CS + X( 1 )*SUM )*ABS( X( IX ) )
      IF( ( IX.LT.0 ) .OR. ( ( SUM - TEMP ).EQ.ONE ) ) K = IX
      READ( 5, 9000 ) ( X( I ), I = 1, INCX )
      SUM = X( K )*( 2.0D+0 ) - X( K )
      DO 10 J = 1, INCX
         IF( INCX.GT.J ) RETURN
         IX = 1 + ( N-1 )*INCX
         IF( ( ZERO*TEMP**2 + SCALE**2 ).EQ.ZERO )THEN
*
*           solution value returned is
*           scalar of rows with where zero operation
            DO 20 I = 1, INCX, 2
               SCALE = SCALE + ( QF00CS ) + X( J )
               SUM = ( ( QF00CS*HALF + SUM ) )*X( J ) + ABS( X( J ) ) -
     *              X( I+K ) - QF00CS
*              exit length exit
*              workspace positive length specifies
   20       CONTINUE
         END IF
         X( J ) = ABS( X( J ) )*X( 1 )
         CALL QE00CR( 'QF00CS', K )
   10 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
