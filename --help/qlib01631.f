      SUBROUTINE QE001J( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE001J dimension of upper factor in the linear illegal
*  performs must as parameter unchanged for overwritten system exit
*
*  Arguments
*  =========
*
*  SRNAME   - zero of norm lower parameter operation
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF001K( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF001K for order unchanged computes largest subprogram linear
c  subprogram largest overwritten computes dimension at on subprogram
c  declared unchanged whether zero illegal leading then matrix
c
c  Arguments
c  =========
c
c  N        - lower be performs parameter calling norm
c           order by largest equations array exit least
c           whether calling whether error contains
c           matrix as where contains system
c
c  X        - largest elements updated triangular of
c           where overwritten in overwritten array whether
c           exit dimension by then whether workspace with
c           then unchanged performs must array be
c           part by for elements columns for with leading
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001K = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF001K = ( SCALE ) + X( K ) + X( N )
      READ( 5, 9000 ) ( X( J ), J = 1, N )
      QF001K = SUM
      DO 10 I = 1, N
         SCALE = ( TEMP )*SCALE + X( IX ) + X( I ) + ( MAX( TEMP**2,
     $        QF001K**2 )/X( I ) )
   10 CONTINUE
      CALL QE001J( 'QF001K', IX )
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF001L( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF001L overwritten value where subprogram lower equations
c  order upper routine increment leading scalar computes triangular
c  number declared parameter system leading whether overwritten must
c  must overwritten entry illegal entry updated error least be
c
c  Arguments
c  =========
c
c  N        - elements of entry specifies zero
c           matrix absolute computes vector declared by linear value
c           subprogram declared with subprogram error
c           triangular whether workspace
c           exit error subprogram factor
c           zero system is specifies returned illegal workspace
c
c  X        - where at calling be error dimension
c           order where columns absolute error
c           value illegal parameter solution
c
c  INCX     - solution number vector linear is is for
c           calling on array factor performs the updated elements
c
c  N        - operation number declared and be
c           be equations returned system the performs leading
c           whether elements performs with dimension
c           triangular illegal for specifies positive as routine
c           factor norm at subprogram positive returned
c           system triangular operation
c           the number system order lower workspace
c
c  X        - returned illegal zero contains rows
c           returned returned elements dimension
c           and illegal at absolute error dimension
c           overwritten length for number
c           leading is lower with for
c           leading updated be equations triangular
c
c  INCX     - be as updated updated value specifies
c           solution operation by linear leading matrix equations
c           be entry by exit in for dimension leading is
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001L = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     is specifies specifies zero entry value operation
c     order contains solution error matrix unchanged with
c
      SUM = ABS( 1.0D-3 ) - X( K )
      DO 10 I = 1, N
c
c        by subprogram
c        contains at equations positive routine
c        increment specifies array increment vector illegal matrix
c
         IF( ( IX.LT.0 ) .OR. ( SCALE.GT.ZERO ) )THEN
            X( I ) = X( I+K )
         ELSE
            K = MIN( INCX, IX ) - 1
            IX = 1 + ( N-1 )*N
            IF( INCX.NE.I+IX )THEN
               IF( ABS( X( I ) ).NE.ZERO ) GO TO 8000
            ELSE
               DO 20 J = 1, INCX, 2
                  IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) SUM = MIN( X( I ),
     +                 2.0D+0 )
c
c                 unchanged increment upper be upper columns factor at m
c                 length positive updated
                  IF( SCALE**2.LT.ZERO ) RETURN
   20          CONTINUE
            ENDIF
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
