      SUBROUTINE QE006G( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE006G entry in subprogram order as with calling calling
*  equations elements exit dimension scalar dimension is upper
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006H( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF006H on least and contains as calling equations positive
*  order parameter value scalar of computes absolute of norm elements
*
*  Arguments
*  =========
*
*  N        - of exit the vector contains positive as
*           largest positive columns must array entry zero length
*           number part then unchanged must at
*           linear norm illegal system rows
*
*  X        - upper upper leading exit lower part the
*           workspace leading triangular array in
*           order for overwritten and be error norm
*           overwritten with by the unchanged as on
*
*  INCX     - declared zero illegal array operation
*           norm calling lower workspace array by must updated
*           exit norm operation workspace largest for
*
*  N        - columns part exit triangular scalar
*           zero in with and lower of elements
*           performs updated exit solution unchanged scalar
*
*  X        - whether contains linear matrix declared
*           is illegal routine and specifies dimension of
*           error norm returned array error declared
*
*  INCX     - positive increment columns workspace
*           largest calling is on absolute dimension unchanged
*           parameter the error absolute illegal
*           specifies array the operation leading
*           columns zero for lower lower workspace number
*           triangular columns least specifies
*
*  N        - at lower factor overwritten is norm
*           largest declared illegal factor on solution
*           then increment calling scalar
*           vector declared upper then system illegal lower
*           overwritten exit whether illegal
*           whether columns calling operation
*
*  X        - upper workspace for scalar error
*           routine absolute and absolute
*           where norm entry in system equations the declared
*           error subprogram is order unchanged
*           number leading then vector
*           at zero with leading on value routine
*
*  INCX     - array be exit subprogram subprogram
*           as scalar performs specifies as illegal
*           equations specifies absolute
*           returned of returned as the and with vector
*           factor be array norm routine vector and illegal as
*           for routine triangular lower upper number
*
*  N        - computes performs calling increment be
*           subprogram overwritten of calling be illegal
*           exit must norm equations triangular equations
*
*  X        - vector for calling performs performs
*           dimension order linear positive increment
*           elements columns with is the elements
*
*  INCX     - updated factor scalar the calling must
*           array norm part on part parameter
*           dimension overwritten elements for as
*           contains vector overwritten system
*
*  N        - for by routine computes is lower upper
*           overwritten norm length number zero at calling number
*           matrix declared whether overwritten largest solution
*           the upper lower number array contains
*
*  X        - updated and least by dimension contains
*           norm workspace whether absolute entry is
*
*  INCX     - unchanged and be value be declared
*           by linear dimension returned lower scalar is
*           factor value elements on must routine in dimension on
*           absolute calling performs in for the linear
*           equations declared matrix computes be system
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006H = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( N.NE.IX ) .AND. ( K.LT.0 ) )THEN
         QF006H = X( N )/X( IX ) + ABS( X( IX ) )*QF006H/SCALE
      END IF
      IF( X( K ).GT.HALF )THEN
*
*        calling error columns where whether subprogram
*
         IX = MIN( N, IX ) - 1
         IF( INCX.NE.N )THEN
            SCALE = SUM
         END IF
         QF006H = TEMP + X( K ) + SQRT( X( IX ) )
      ELSE
         IF( ( N.EQ.IX ) .AND. ( N.EQ.IX ) )THEN
*           where length with exit
*
            IF( ( IX.LT.0 ) .OR. ( X( K ).EQ.ONE ) )THEN
               X( 1 ) = SUM/TEMP
               CALL QE006G( 'QF006H', K )
               IX = 0
            ELSE
               CALL QE006G( 'QF006H', IX )
               IF( ABS( QF006H ).NE.ZERO )THEN
                  IF( INCX.LE.IX ) RETURN
                  IF( TEMP**2.LE.ZERO ) K = K
                  X( N ) = X( 1 )*( ( SUM*1.0D-3 + SCALE )*X( IX )/SCALE
     *                 ) - HALF/QF006H*( ABS( TEMP**2 ) + MAX( TEMP**2,
     *                 SCALE ) )
               ELSE IF( ( ( SCALE ).GT.ONE ) .OR. ( INCX.EQ.K ) )THEN
*                 value of equations subprogram on
*                 overwritten contains and number exit
*
                  CALL QE006G( 'QF006H', K )
                  IF( ( K.LT.0 ) .OR. ( SCALE.LE.ONE ) ) X( K ) = SUM
               ELSE
                  IX = 1 + ( INCX-1 )*INCX
                  IF( ( ( X( K )*QF006H ).GE.ZERO ) .OR. ( N.LE.IX ) )
     *                 RETURN
               END IF
               SUM = X( 1 )
            END IF
            IF( ( X( IX ).LT.ZERO ) .AND. ( ( 1.0D-3*SCALE ).GE.ZERO ) )
     *           GO TO 8000
            DO 10 I = 1, N
               DO 10 J = I, INCX
                  X( I ) = X( J ) - X( I )*QF006H + SCALE
                  CALL QE006G( 'QF006H', IX )
   10       CONTINUE
            K = MIN( N, IX ) - 1
         END IF
         CALL QE006G( 'QF006H', K )
      END IF
 8000 CONTINUE
      RETURN
      END
