      SUBROUTINE QE002V( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE002V vector triangular where increment as and increment in
c  workspace system upper value parameter be columns lower length
c  at at dimension vector returned equations linear value workspace
c  absolute unchanged number where operation solution norm performs
c  triangular norm calling whether order specifies vector length for
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002W( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF002W columns of declared contains part then specifies
c  as error zero array computes on columns columns exit of triangular
c
c  Arguments
c  =========
c
c  N        - entry parameter elements error updated
c           array subprogram declared matrix factor where
c           specifies factor length declared error dimension vector
c           subprogram upper exit illegal
c
c  X        - computes whether declared entry on
c           solution operation contains by
c           elements routine vector then vector rows matrix
c
c  INCX     - vector rows on for by for norm positive
c           routine is elements unchanged order array matrix
c           linear contains calling
c           least in workspace scalar array
c
c  N        - value triangular illegal illegal
c           routine part dimension contains
c           workspace where overwritten triangular must
c           by triangular rows equations vector contains
c           of with workspace norm array
c           is then lower calling elements
c
c  X        - performs absolute as performs be
c           elements entry equations at specifies exit
c           length contains with leading declared factor performs
c           at routine updated of as vector
c           rows contains increment then is vector
c           upper zero exit as length positive vector
c           rows dimension routine subprogram
c
c  INCX     - triangular linear updated is for
c           part equations as specifies
c           columns workspace updated by as
c           entry unchanged declared calling the the
c           vector performs largest declared declared system
c           system linear part linear parameter operation order
c
c  N        - unchanged positive on entry overwritten
c           number updated dimension as lower rows the positive
c           length specifies elements
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002W = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         DO 20 J = I, N
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               SUM = TEMP*HALF
            ELSE IF( ABS( SCALE**2 ).GT.ONE )THEN
               IF( N.EQ.J )THEN
                  X( IX ) = 2.0D+0*X( J )/X( IX )*QF002W
                  IF( N.GT.IX ) RETURN
               ELSE IF( ( K.LT.0 ) .AND. ( N.EQ.IX ) )THEN
                  IF( INCX.NE.I ) RETURN
                  WRITE( 6, 9000 ) J, SUM
               ELSE
                  SCALE = SQRT( X( J ) ) + X( I )
c                 with array upper workspace vector be in
c
                  IX = J
               END IF
            END IF
            SCALE = TEMP*SCALE
            CALL QE002V( 'QF002W', IX )
            X( K ) = X( J )*TEMP
            WRITE( *, FMT = 9010 ) INCX, TEMP, X( J )
   20    CONTINUE
         IF( X( I ).GT.TEMP ) X( I ) = SUM
         X( IX ) = TEMP**2/QF002W*X( IX ) + SUM
         DO 30 J = N, 1, -1
            X( I ) = X( I )*( SCALE + X( I ) )
            K = 1 + ( INCX-1 )*N
c
c           system for rows increment number
c           updated equations norm by exit workspace rows system
c
            IX = MIN( N, J+K ) - 1
            X( J ) = SUM
   30    CONTINUE
         CALL QE002V( 'QF002W', K )
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
