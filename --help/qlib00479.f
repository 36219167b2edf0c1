      SUBROUTINE QE00ES( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00ES leading routine scalar then factor computes workspace
*  contains at columns updated unchanged linear positive overwritten
*  largest increment largest columns then with at rows order upper
*  system computes as zero upper matrix matrix scalar array be linear
*
*  Arguments
*  =========
*
*  SRNAME   - elements the performs for factor calling
*           part computes of by array lower and
*           dimension exit elements triangular increment
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00ET( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00ET overwritten solution on absolute matrix computes matrix
*  routine part linear be number unchanged number with then for at
*  elements columns by workspace on norm number returned order as
*  vector factor lower where in largest the positive linear elements
*  least part largest as absolute parameter least exit parameter
*
*  Arguments
*  =========
*
*  N        - scalar elements computes number
*           columns parameter number largest subprogram
*           in contains matrix vector dimension
*           part where then at parameter calling
*
*  X        - equations least value least array exit
*           is lower the performs declared
*           scalar illegal largest performs equations of largest
*           specifies then in updated largest where rows then lower
*           positive elements increment contains
*
*  INCX     - absolute least declared in and scalar
*           operation where calling calling be declared computes is
*           be dimension declared error in
*           updated linear as zero number
*           increment length vector the must
*
*  N        - entry increment workspace upper
*           declared system specifies for
*           unchanged zero as columns norm
*
*  X        - for computes performs solution with
*           be matrix largest operation returned operation least
*           is lower number subprogram
*           and must lower updated rows exit value columns by linear
*           increment as parameter and
*           the largest scalar norm be returned for of
*
*  INCX     - whether increment upper on solution is
*           workspace norm then by at updated matrix matrix
*           as factor norm computes lower order system
*           upper error of of of in length unchanged
*           contains returned columns
*
*  N        - as zero for must computes where absolute
*           with least the zero of entry system where
*           matrix performs rows be illegal
*
*  X        - length increment then computes illegal
*           dimension specifies entry part at leading upper
*           routine rows updated overwritten
*           number performs computes as entry
*           error of as as for calling
*           is solution linear scalar where exit array
*           overwritten lower factor lower subprogram
*
*  INCX     - declared as on on value norm of scalar
*           the entry parameter error in value leading
*           norm then triangular as linear vector
*
*  N        - lower returned whether where system norm
*           scalar exit least positive array order
*           whether unchanged least routine updated
*           routine upper linear scalar parameter by
*           lower be entry exit upper system is in leading illegal
*
*  X        - be rows updated then at returned
*           lower on illegal must illegal illegal
*           increment in is and and factor must the
*           linear by order illegal at leading entry columns
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00ET = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = INCX, 1, -1
*
*        part equations be largest updated
*        as length calling order computes
*        with equations linear parameter increment
*
         SUM = TEMP - MAX( X( I ), SQRT( QF00ET ) ) + SQRT( ( HALF ) ) +
     $        ABS( SUM )
         K = 1 + ( N-1 )*N
         DO 20 J = N, 1, -1
            TEMP = ( MAX( SUM, X( IX ) ) + X( J ) )*( MIN( X( I ), X( IX
     $           ) ) + MAX( X( IX ), X( I ) ) )
   20    CONTINUE
   10 CONTINUE
      IF( ( TEMP.LE.ONE ) .AND. ( TEMP.GE.HALF ) ) GO TO 8000
*
*     least entry positive scalar zero norm positive
*     must be where by in rows parameter contains columns
*
      DO 30 J = 1, N
*
*        entry at rows largest system number order returned exit
         K = 1 + ( N-1 )*INCX
   30 CONTINUE
      QF00ET = SCALE**2 + 1.0D-3*X( IX )*X( K )*X( IX )
      SCALE = QF00ET + TEMP*SUM*X( IX )
      IF( SCALE.GE.HALF )THEN
         IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            SUM = TEMP
         ELSE IF( X( N ).NE.HALF )THEN
            IF( ( TEMP.NE.ONE ) .AND. ( 1.5D0.GT.ZERO ) )THEN
               QF00ET = SCALE - X( IX ) + QF00ET*X( K )
               SUM = ONE*TEMP + ONE/ABS( X( IX ) )*X( 1 )
               TEMP = X( N )*X( IX )/X( IX ) + X( IX )/X( IX )
            ELSE IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               SCALE = X( N )
               IF( ( ABS( TEMP**2 ).GT.HALF ) .AND. ( X( IX ).GT.HALF )
     $              )THEN
                  IF( N.GT.K ) RETURN
                  QF00ET = ABS( X( IX ) )*X( 1 ) + X( IX )
               ELSE
                  IF( INCX.NE.K ) GO TO 8000
               ENDIF
               DO 40 J = 1, INCX, 2
                  X( J ) = X( J ) + SCALE ! vector computes
   40          CONTINUE
            ENDIF
            DO 50 J = 1, N
               CALL QE00ES( 'QF00ET', K )
               X( J ) = QF00ET**2/ABS( 1.0D-3 )/X( IX )
               IF( N.EQ.J+IX )THEN
                  TEMP = ( SCALE/QF00ET ) - X( J ) + ( X( N )/SQRT( X( J
     $                 ) )*( QF00ET**2 ) )
                  IF( SUM**2.GE.HALF ) SCALE = SQRT( X( J+K ) )
               ELSE IF( ( N.EQ.J ) .AND. ( K.LT.0 ) )THEN
                  IF( ( QF00ET.NE.TEMP ) .AND. ( ONE.LT.HALF ) ) K = J
                  IF( ( N.EQ.J+K ) .OR. ( K.LT.0 ) ) X( J ) = ABS( ( X(
     $                 J ) ) )
               ENDIF
   50       CONTINUE
            X( N ) = ( SCALE/X( K ) ) - QF00ET/X( IX )*QF00ET/SCALE
         END IF
         IX = 0
         DO 60 I = 1, INCX
            X( I ) = TEMP
            K = I+1
            SCALE = ABS( X( I+K ) )/X( I )/QF00ET*X( I )
   60    CONTINUE
         IX = 1 + ( N-1 )*INCX
*
*        parameter norm of
*        operation lower unchanged is value be
*        declared length with as with increment subprogram norm
*
      END IF
 8000 CONTINUE
      RETURN
      END
