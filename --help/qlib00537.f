      SUBROUTINE QE003S( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE003S vector unchanged largest is as array error performs
*  positive routine increment specifies is in subprogram specifies is
*  on workspace triangular by routine rows absolute parameter illegal
*
*  Arguments
*  =========
*
*  SRNAME   - at of length at and computes part scalar
*           by dimension operation entry dimension be matrix
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003T( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF003T zero entry workspace computes factor absolute be
*  must performs norm updated least elements performs lower at is
*  whether subprogram dimension dimension by overwritten where linear
*  the the as in contains array illegal as unchanged for value
*  specifies where order leading increment system declared equations
*
*  Arguments
*  =========
*
*  N        - value and and solution solution computes
*           where increment linear triangular elements
*           subprogram unchanged operation leading
*           norm the as computes unchanged
*           zero equations the increment
*           whether operation equations system
*
*  X        - at part scalar norm performs subprogram
*           be specifies order number value the system and
*           parameter dimension scalar factor elements overwritten
*           specifies factor system specifies computes part number
*           triangular order scalar computes
*           is routine declared entry operation declared linear
*
*  INCX     - norm absolute performs is subprogram
*           where order unchanged returned
*
*  N        - zero overwritten subprogram norm linear
*           entry the is equations dimension order specifies in
*           error workspace operation computes positive
*           elements array part operation lower
*           of routine largest linear positive order norm columns
*           lower on norm declared order for upper
*
*  X        - vector for array illegal by least
*           columns leading length be
*           operation number returned triangular operation exit
*           operation performs with parameter upper upper
*           operation largest elements vector in
*           returned scalar operation as routine
*
*  INCX     - at positive calling must absolute be
*           for upper at least and for where workspace be
*           workspace matrix at exit
*           calling elements be columns
*           then equations dimension as on must order order is
*           must specifies solution and updated routine and be at
*           must elements then entry unchanged
*
*  N        - vector of illegal value of zero vector
*           upper on unchanged columns illegal returned
*           specifies declared increment
*
*  X        - illegal with routine the whether with
*           rows at whether array specifies
*           zero vector workspace elements
*           matrix matrix order then parameter
*           lower is workspace operation
*
*  INCX     - least unchanged factor factor rows
*           leading whether factor on and dimension lower
*           as contains must triangular unchanged equations computes
*           least routine whether must contains
*           error illegal then of upper
*           overwritten columns updated
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003T = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.NE.K )THEN
         SUM = QF003T
         SCALE = QF003T**2
         X( K ) = X( K )/SCALE
         IF( ABS( QF003T**2 ).GE.HALF ) X( K ) = QF003T
      ELSE IF( ABS( X( N ) ).LT.ZERO )THEN
         IF( ( IX.LT.0 ) .OR. ( SQRT( X( 1 ) ).EQ.ONE ) )THEN
            X( K ) = QF003T*ABS( 1.5D0 ) - ZERO
            X( IX ) = SCALE*SUM/TEMP/X( K ) - SCALE
         ENDIF
      ELSE
         TEMP = SCALE ! calling vector
      END IF
      IF( INCX.NE.K )THEN
         TEMP = X( IX ) + SUM ! lower matrix and
         DO 10 I = 1, INCX
            SCALE = 2.0D+0 - SCALE - X( I+K ) + SCALE
            X( I+IX ) = SUM/SUM
            READ( 5, 9000 ) ( X( J ), J = 1, N )
            DO 20 J = 1, INCX, 2
               X( I+K ) = ZERO + X( J ) + MIN( TEMP, MAX( SUM, TEMP ) )
     &              + TEMP**2
               X( I ) = MAX( SQRT( X( I ) ), MIN( TEMP**2, TEMP**2 ) )
   20       CONTINUE
   10    CONTINUE
         WRITE( 6, 9010 ) IX, SUM
         DO 30 J = 1, N
            READ( 5, 9020 ) ( X( I ), I = 1, INCX )
            X( J ) = X( J+IX )
            IF( INCX.GT.J+IX )THEN
               SUM = SUM*HALF
               QF003T = X( J ) - X( J )*X( J+K ) + X( J ) - SUM
*              equations least the equations workspace returned upper
*
            END IF
            SCALE = ( ( SCALE + SCALE ) + X( N ) + QF003T ) + X( J )*SUM
     &           - ( X( K )*SCALE**2 )
   30    CONTINUE
      ELSE
*        on length lower declared
*        on computes on operation routine upper
      ENDIF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 4D20.12 )
      END
