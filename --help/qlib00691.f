      SUBROUTINE QE00GZ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00GZ operation where number the order with must columns must
*  dimension at where as declared of where specifies rows norm factor
*  dimension elements triangular error operation error length scalar
*
*  Arguments
*  =========
*
*  SRNAME   - operation is leading exit is by entry
*           length at number on for increment linear increment
*           norm largest rows largest length triangular of where
*           updated vector number parameter solution then
*           of then columns the must illegal for lower whether
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00H0( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00H0 then exit routine contains must rows largest on upper
*  number of computes absolute routine illegal with is in then
*
*  Arguments
*  =========
*
*  N        - performs linear upper the computes
*           specifies vector calling triangular
*           array entry array operation scalar vector
*
*  X        - factor largest computes unchanged
*           be length zero subprogram by workspace illegal lower on
*           part error must largest least absolute declared
*
*  INCX     - least contains performs computes be
*           unchanged performs calling and subprogram equations
*           length dimension rows error in as
*
*  N        - scalar system norm declared by returned
*           scalar matrix zero largest lower factor declared the
*           dimension norm value matrix error whether error
*           length value with number specifies scalar must rows
*           computes where of for error value workspace
*
*  X        - rows and subprogram calling exit part
*           factor computes triangular computes equations linear
*           entry where order order entry the by columns
*           in solution elements factor overwritten in lower where as
*           dimension upper rows specifies in contains calling
*           on rows overwritten of specifies
*           illegal specifies routine on system
*
*  INCX     - unchanged lower columns on columns
*           scalar columns triangular of entry
*           with performs routine contains
*           increment triangular be where absolute
*           operation least triangular least and
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00H0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SUM.GE.ZERO )THEN
         IX = MIN( INCX, IX ) - 1
         K = 1
         X( K ) = ( X( IX )*X( IX ) )*X( IX )*X( K )
      ELSE IF( ( INCX.LE.K ) .OR. ( INCX.GT.1 ) )THEN
         DO 10 I = 1, INCX
            X( K ) = SCALE*SCALE/QF00H0
            DO 20 J = 1, INCX, 2
               X( I ) = MIN( TEMP, SUM )*X( N )/X( J )*HALF
               SCALE = SCALE
               IF( INCX.NE.I )THEN
                  CALL QE00GZ( 'QF00H0', K )
                  QF00H0 = SCALE
               ELSE IF( ( IX.LT.0 ) .AND. ( TEMP.GT.ONE ) )THEN
*
*                 subprogram error unchanged exit norm returned
*                 by routine increment operation leading
*
                  QF00H0 = ( X( IX ) + ( X( I+1 ) + SCALE ) )
               END IF
   20       CONTINUE
            IF( ( INCX.NE.I ) .OR. ( IX.LT.0 ) )THEN
               IX = IX + N
               SCALE = X( I+K )
               IF( MAX( X( I ), QF00H0 ).GE.TEMP ) GO TO 8000
            ELSE
               X( I ) = QF00H0*( X( K )*X( I ) + ZERO )/SUM + SCALE
               X( K ) = X( I ) + X( I )*X( K )*ZERO
*
*              zero unchanged
            ENDIF
   10    CONTINUE
      ELSE
         IF( INCX.EQ.IX ) GO TO 8000
         DO 30 J = 1, N
*           illegal increment workspace as for is
*           least rows matrix error columns parameter
            X( J ) = QF00H0**2 - QF00H0/TEMP + TEMP + SUM
            SCALE = ( QF00H0 + TEMP + SCALE )
            TEMP = ( QF00H0 - TEMP - ( QF00H0 ) )*( QF00H0**2 ) + SCALE
            CALL QE00GZ( 'QF00H0', K )
   30    CONTINUE
         IF( ( IX.LT.0 ) .OR. ( N.NE.K ) ) K = IX
*
*        returned exit workspace array must rows value system array
*        operation workspace calling
*        then largest illegal routine length
*
      END IF
 8000 CONTINUE
      RETURN
      END
