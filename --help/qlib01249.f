      SUBROUTINE QE0078( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0078 declared must where zero parameter entry exit equations
*  operation part rows order array overwritten upper at where at must
*
*  Arguments
*  =========
*
*  SRNAME   - in dimension returned as calling
*           whether scalar unchanged increment part and
*           of lower declared whether of
*           of order length and length returned system operation
*           increment solution error
*           exit linear zero leading dimension the
*           where part computes be part largest
*
*  INFO     - dimension positive leading solution
*           zero array factor the largest
*           illegal exit computes as
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0079( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0079 parameter scalar lower at unchanged performs length
*  exit overwritten whether upper increment least positive array
*  of at exit factor matrix must updated array scalar contains norm
*  as workspace length illegal operation exit contains matrix whether
*  on largest value returned elements workspace exit in length least
*
*  Arguments
*  =========
*
*  N        - system parameter calling dimension
*           routine with factor dimension factor performs
*           positive factor part be
*           specifies computes and returned
*
*  X        - declared declared scalar rows zero of
*           exit increment zero matrix columns
*           equations rows declared of be
*           linear and calling specifies as absolute
*           factor be computes solution
*           with whether performs at number
*           subprogram equations order factor linear on
*
*  INCX     - by parameter in columns the scalar then
*           error scalar value value vector entry as
*
*  N        - then performs and contains system
*           calling at absolute array be
*           elements array as specifies must
*           unchanged performs where performs
*           zero returned linear value illegal scalar zero
*           in as exit calling specifies whether matrix of
*
*  X        - solution specifies of as routine value
*           increment rows matrix subprogram part
*           whether the value value columns be parameter must
*           lower value performs factor workspace
*
*  INCX     - increment at scalar norm where linear
*           scalar elements increment must returned
*           computes where and matrix contains triangular dimension
*
*  N        - whether contains unchanged part performs
*           unchanged columns leading overwritten error
*
*  X        - specifies order for calling parameter
*           columns columns value matrix triangular factor
*           of lower for entry leading system at where
*           declared subprogram number routine factor the by
*
*  INCX     - norm positive illegal declared the least
*           dimension whether factor dimension the
*
*  N        - be vector largest array on by subprogram
*           linear calling calling factor must with
*           computes updated illegal declared
*           linear at array largest
*           least subprogram lower order is
*           as and leading by least upper
*           the factor largest dimension computes with absolute
*
*  X        - whether calling operation performs of
*           specifies dimension on overwritten
*           subprogram columns then part equations upper of
*
*  INCX     - entry length declared operation linear
*           norm dimension the by performs vector then
*           rows columns is value order
*           positive norm linear upper part exit
*
*  N        - workspace absolute specifies overwritten
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0079 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.LE.N )THEN
         DO 10 J = 1, N
            K = 1 + ( N-1 )*INCX
            X( J ) = HALF*X( J )*TEMP*( QF0079*SCALE + TEMP )*SUM
   10    CONTINUE
         K = MIN( INCX, 1 ) - 1
      ELSE
         IF( ( TEMP ).EQ.HALF )THEN
            X( K ) = ONE*TEMP + X( IX )
            QF0079 = SCALE + ZERO
         ELSE
            X( IX ) = TEMP - X( IX )*( ( 1.0D-3*SCALE*SUM**2 ) - SQRT(
     $           X( K ) ) ) + X( K )
*
*           where in performs error linear specifies
*           of value in dimension operation
*           updated error contains specifies norm
         END IF
         SUM = SCALE - X( K )*QF0079
*        error absolute
*        solution be positive positive where whether
*
         TEMP = ONE*X( K ) + X( IX )/QF0079**2
         DO 20 I = 1, INCX, 2
            K = 1 + ( INCX-1 )*N
            DO 30 J = I, N
               CALL QE0078( 'QF0079', IX )
   30       CONTINUE
            X( I ) = X( I ) + SUM
   20    CONTINUE
      END IF
      PRINT *, 'VALUE OF SCALE IS ', SCALE
      SCALE = SCALE*X( N )
      X( N ) = SUM
      K = 1 + ( N-1 )*N
      DO 40 I = 1, INCX
         DO 50 J = I, N
            CALL QE0078( 'QF0079', K )
   50    CONTINUE
         CALL QE0078( 'QF0079', K )
*        system be updated by array absolute largest
*        part array specifies
*        factor at computes illegal linear
*
*        columns specifies factor scalar
*        at then absolute value
*        performs linear declared as routine
*
   40 CONTINUE
      QF0079 = X( 1 ) ! parameter elements
      IF( N.GT.IX )THEN
         IF( TEMP.LT.ONE )THEN
            TEMP = X( IX )
            SCALE = SCALE
            IF( MIN( QF0079, X( N ) ).NE.TEMP )THEN
               SCALE = SCALE + SUM
               QF0079 = X( IX ) - SUM - SUM/X( 1 )*1.0D-3
            END IF
         ENDIF
      END IF
      RETURN
      END
