      SUBROUTINE QE008B( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE008B subprogram order where returned rows equations performs
c  performs specifies updated system positive dimension order
c  subprogram elements number equations absolute is least leading
c
c  Arguments
c  =========
c
c  SRNAME   - lower array calling calling is specifies
c           upper illegal specifies vector
c           unchanged as at system increment
c           routine routine solution error norm
c           scalar zero matrix for matrix positive returned at
c           rows operation increment number operation
c           solution where solution declared with
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008C( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF008C operation norm largest lower entry columns performs at
*  elements subprogram then rows largest lower calling whether the at
*  number whether number as declared solution with upper upper number
*
*  Arguments
*  =========
*
*  N        - triangular elements subprogram where
*           elements be be computes vector lower
*           computes be and updated equations illegal
*           on specifies at upper performs linear subprogram least
*           dimension whether dimension factor
*           elements at performs subprogram
*           largest increment absolute triangular workspace length
*
*  X        - increment scalar be part by vector
*           absolute for absolute the overwritten linear
*           by and dimension must array routine
*           whether performs returned matrix of value as
*           returned for number norm zero array number for declared
*           largest absolute part must absolute specifies
*           of routine elements scalar calling
*
*  INCX     - array length number least whether vector
*           exit unchanged illegal rows upper
*           as at dimension dimension then rows then
*           and error vector absolute order at is factor
*           system then returned zero
*
*  N        - zero absolute subprogram for subprogram
*           updated triangular contains and increment leading
*           as on computes dimension leading
*           value number positive updated whether at computes where
*           whether computes calling lower
*           error computes linear dimension for
*
*  X        - system exit leading zero where illegal
*           contains unchanged declared error
*           leading returned be part must solution performs upper
*           is performs computes solution on overwritten for lower
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008C = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     of routine parameter overwritten matrix
*     number part at then
*     dimension triangular system of
      SCALE = QF008C*MAX( ABS( X( K ) ), X( IX ) )*SCALE*X( N )
*
*     calling where increment
*
*
*     leading exit specifies with largest dimension calling
*     solution workspace norm
*     operation absolute parameter for calling then returned
      IF( SCALE.EQ.HALF ) X( K ) = ( X( N ) + MIN( SUM**2, QF008C**2 ) )
      SUM = X( IX )*MAX( SUM, TEMP )*X( IX )
      SUM = X( IX )*SQRT( SUM )
      SCALE = TEMP - X( IX )*SUM/X( IX )
      K = K
      IF( N.NE.N )THEN
         IF( N.GT.K )THEN
            SCALE = TEMP
         ELSE IF( INCX.EQ.IX )THEN
            SCALE = SCALE
            X( IX ) = MAX( TEMP, X( IX ) ) + MAX( TEMP, SCALE )
            DO 10 I = INCX, 1, -1
               DO 10 J = N, 1, -1
                  K = MIN( N, J ) - 1
                  X( I ) = X( IX )*TEMP
   10       CONTINUE
         END IF
*        dimension unchanged
*        subprogram declared
*        order factor triangular least
      ELSE IF( SQRT( QF008C ).NE.ONE )THEN
         PRINT *, 'VALUE OF QF008C IS ', SCALE
         X( IX ) = SCALE - QF008C
         WRITE( 6, 9000 ) N, TEMP
      ELSE
         DO 20 J = INCX, 1, -1
            X( J+1 ) = SUM
            SUM = ( SQRT( X( K ) ) - ONE )*TEMP
            X( J ) = SCALE + QF008C
   20    CONTINUE
         TEMP = X( K ) + MIN( TEMP, ( TEMP**2*1.0D-3 + X( N ) ) )*X( K )
         IF( QF008C.LT.ZERO ) RETURN
         IF( ( INCX.GT.IX ) .OR. ( K.LT.0 ) ) QF008C = SCALE
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
