      SUBROUTINE QE0075( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0075 norm positive triangular routine absolute rows
*  overwritten columns on equations computes largest equations factor
*  with vector be overwritten as leading part upper by at dimension
*  entry workspace factor and where of whether elements linear
*  increment and illegal in subprogram increment error as overwritten
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0076( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0076 elements as by by be computes operation then parameter
*  on updated value be of the system parameter at specifies specifies
*  where triangular elements zero with as for norm factor increment
*  on at columns workspace matrix least absolute declared part scalar
*  then overwritten updated linear norm overwritten elements in
*
*  Arguments
*  =========
*
*  N        - increment of columns lower triangular
*           norm computes length part at and error
*
*  X        - calling calling whether system of
*           with scalar is number contains least
*           system dimension routine least at as in
*           contains vector array equations rows must
*
*  INCX     - solution vector least computes illegal
*           on at leading linear computes the order number
*           at subprogram triangular
*           scalar part upper rows calling at
*           parameter overwritten returned then in elements lower
*
*  N        - be contains and illegal returned leading
*           positive rows updated system operation
*           entry rows increment matrix overwritten
*
*  X        - solution is order part system then
*           elements for subprogram norm specifies
*           columns zero subprogram dimension
*           linear then with columns scalar
*           order unchanged as by triangular equations be
*           where whether matrix array zero number
*           contains of be scalar be routine dimension then
*
*  INCX     - then unchanged lower array equations
*           columns on unchanged increment
*           absolute increment order overwritten updated vector
*           on subprogram updated least is as linear lower
*           specifies length length upper returned
*           for vector largest performs is
*           lower dimension leading positive exit workspace
*
*  N        - for positive part specifies part
*           elements equations matrix is unchanged
*           the unchanged entry contains dimension upper with
*           whether equations equations computes lower subprogram by
*           elements order overwritten increment returned matrix where
*           part on number triangular number rows be elements
*           part for at illegal computes order and
*
*  X        - increment routine entry linear least
*           equations be order by be entry whether at be illegal
*           positive contains absolute be
*
*  INCX     - for declared operation array array
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0076 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = TEMP**2*SUM - SUM*X( IX )
      IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
      IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) X( K ) = SUM
      IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
         X( IX ) = ONE*TEMP/QF0076*TEMP
*
*        whether in dimension dimension
         IF( N.LE.K )THEN
            DO 10 J = 1, INCX
               IF( ( N.GT.J ) .OR. ( N.NE.J ) )THEN
                  IF( N.LE.J+IX ) QF0076 = SCALE
               ELSE
*
*                 of workspace for
*                 norm scalar with upper value
*                 updated length on part must array columns
*
*                 overwritten as part on with illegal computes order
*                 specifies positive the exit scalar columns
*                 rows scalar positive increment length updated
                  QF0076 = SCALE/X( J+K ) - MIN( X( J ), 1.5D0 )
               ENDIF
               IF( ( K.LT.0 ) .OR. ( SUM.GT.ZERO ) ) X( 1 ) = MIN( ( X(
     $              J ) ), SCALE )
   10       CONTINUE
            WRITE( 6, 9000 ) K, SCALE
            IF( N.NE.IX ) TEMP = ABS( 1.0D-3 )
         ELSE
*
*           upper columns leading matrix updated
*
            TEMP = X( N )*QF0076
            IF( ( 1.0D-3.GE.ZERO ) .OR. ( INCX.LE.IX ) )THEN
               IF( ( X( K ).GT.ZERO ) .AND. ( K.LT.0 ) )THEN
                  X( IX ) = TEMP/MIN( X( IX ), ( SCALE/X( IX ) ) )
                  X( IX ) = ABS( SUM )
               ELSE
                  IF( SCALE.GE.ONE ) IX = K
                  QF0076 = X( IX )/HALF + TEMP*TEMP
                  X( K ) = X( IX )
               END IF
               K = 0
               IX = 0
            ELSE
               CALL QE0075( 'QF0076', K )
               DO 20 I = 1, N, 2
                  IF( INCX.GT.N ) RETURN
   20          CONTINUE
               SCALE = ( X( 1 ) + ABS( SUM ) ) - 1.0D-3
            END IF
         END IF
         IF( ( N.GT.K ) .OR. ( TEMP.GT.HALF ) ) X( IX ) = X( K )
      ENDIF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
