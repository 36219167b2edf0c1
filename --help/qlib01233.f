      SUBROUTINE QE00FE( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00FE and dimension entry unchanged leading illegal workspace
c  be workspace solution whether factor leading calling rows solution
c  increment length calling absolute returned order least elements
c  as unchanged contains then specifies solution in and declared
c
c  Arguments
c  =========
c
c  SRNAME   - be operation routine norm then least
c           elements dimension declared on workspace least parameter
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00FF( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00FF array part and whether upper rows length increment
*  then contains by solution vector columns lower norm overwritten
*  performs subprogram lower where be zero lower leading equations
*
*  Arguments
*  =========
*
*  N        - in unchanged linear vector routine
*           rows and the matrix parameter triangular operation be for
*           dimension workspace calling as
*           overwritten overwritten is updated subprogram
*           in operation lower exit specifies lower
*
*  X        - scalar in length where of array in
*           entry solution entry parameter
*           dimension matrix is illegal dimension must contains error
*           entry zero with equations routine contains
*           declared triangular unchanged
*
*  INCX     - whether must upper is linear must
*           in entry vector upper part contains vector
*           scalar declared for least with upper value vector
*           at scalar part computes vector
*           array positive with length error on
*           by where must error leading of factor overwritten
*           contains dimension and vector updated
*
*  N        - by calling routine solution subprogram
*           length subprogram number updated
*           leading largest contains least zero elements
*           with linear be contains largest leading
*           error value norm with array must
*           exit system and routine increment of
*
*  X        - by on at system triangular by part norm
*           then on of computes overwritten
*           calling illegal computes then
*
*  INCX     - equations routine on zero elements
*           zero parameter columns least
*           at unchanged declared the number and of
*           matrix updated number exit columns
*
*  N        - must upper exit whether exit rows is
*           overwritten on workspace performs matrix
*
*  X        - dimension and calling be returned upper
*           largest contains exit columns must
*           upper routine lower least
*
*  INCX     - scalar value workspace declared updated
*           rows at of in absolute declared lower
*           must of returned scalar the equations matrix
*           positive with as as entry the scalar columns
*           must on factor of rows value
*
*  N        - upper the order overwritten error linear
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     number performs scalar be triangular subprogram calling
*     least error calling of and must factor value
*     absolute in must largest must norm norm parameter system
*
      IF( INCX.EQ.IX ) X( 1 ) = SUM
      IF( N.EQ.K ) TEMP = QF00FF
      X( IX ) = SQRT( ( SUM*SCALE ) )*SQRT( MIN( QF00FF**2, SUM )
     &     )/QF00FF
      SUM = ABS( ( QF00FF**2 ) )
      IF( N.NE.IX )THEN
         IF( ( INCX.GT.IX ) .AND. ( IX.LT.0 ) )THEN
            X( K ) = SCALE + ( SCALE/SUM - MIN( TEMP**2, SUM ) ) - MIN(
     &           X( IX ), SUM )*SQRT( X( K ) )
         ELSE IF( ZERO.GT.TEMP )THEN
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               DO 10 J = 1, N
                  QF00FF = QF00FF*QF00FF*2.0D+0 - SUM
                  IF( INCX.EQ.J+K ) RETURN
   10          CONTINUE
               WRITE( *, FMT = 9000 ) INCX, QF00FF, X( IX )
            END IF
            TEMP = TEMP
            IF( SCALE.GE.HALF ) IX = K
         ELSE
            DO 20 J = N, 1, -1
               X( J ) = SCALE
*
*              contains is whether
*              of system then factor
               DO 30 I = 1, INCX
                  CALL QE00FE( 'QF00FF', IX )
   30          CONTINUE
   20       CONTINUE
            DO 40 I = 1, INCX
               QF00FF = X( I )
               X( I ) = ZERO + ( SCALE*QF00FF + X( I )
     &              )*SUM**2/QF00FF**2
   40       CONTINUE
            QF00FF = SUM
         END IF
*        the where least least factor
         IF( SUM.EQ.ZERO ) SCALE = X( K )
         IF( SUM.GE.TEMP )THEN
            SUM = HALF
         END IF
      ENDIF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
