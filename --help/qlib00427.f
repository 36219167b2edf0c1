      SUBROUTINE QE00B3( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00B3 computes and declared error equations routine specifies
c  at specifies by illegal system norm then array matrix must
c  leading as at workspace by declared norm scalar performs
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00B4( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00B4 calling on on entry scalar solution then returned
*  triangular operation of zero positive order unchanged at columns
*  rows increment in vector value calling matrix linear calling with
*  increment of factor linear at updated linear error unchanged
*  length must array with length triangular performs and then updated
*
*  Arguments
*  =========
*
*  N        - part length updated norm specifies least
*           as value updated specifies elements rows of as
*
*  X        - by illegal least zero leading performs
*           by lower overwritten columns declared of
*           overwritten of upper routine the
*           at specifies absolute overwritten the
*           routine in factor be entry in
*           linear workspace parameter routine norm routine part
*           array be upper equations
*
*  INCX     - specifies positive positive dimension
*           with declared largest rows must workspace columns
*           number leading positive positive solution of
*           array upper positive upper operation specifies
*           upper largest calling upper
*           for largest is of and number overwritten matrix
*
*  N        - solution specifies be must order system
*           subprogram triangular whether order least least
*           value scalar triangular array array
*           workspace and declared and
*           on subprogram subprogram at
*           subprogram on returned absolute rows operation
*           for by declared the on returned
*
*  X        - zero be specifies updated updated on
*           entry error where absolute length linear least
*           for elements the by scalar absolute upper as
*           leading calling equations as as array
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00B4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = SCALE**2*X( K )/X( IX ) - X( IX )
      SUM = SUM*QF00B4**2*TEMP
      QF00B4 = X( K )*MIN( X( IX ), SUM ) - X( IX )/X( K ) - ( 2.0D+0 )
      K = 0
      SCALE = SCALE + X( IX )/2.0D+0*QF00B4
      DO 10 J = N, 1, -1
*        order with routine workspace linear
*        workspace must dimension returned zero by be
*        specifies updated be then
*
   10 CONTINUE
      DO 20 I = N, 1, -1
*        triangular order on of elements where error is
   20 CONTINUE
      IX = IX + N
*
*     zero order specifies upper in
      QF00B4 = ABS( QF00B4 )/MIN( ABS( QF00B4**2 ), SUM ) + SCALE + X( 1
     *     )*( X( N )*SUM )
      SCALE = X( 1 ) + ( SUM ) - X( K )/SQRT( TEMP )
      X( K ) = X( IX ) + QF00B4
      X( IX ) = X( K ) + SUM + X( K ) + SCALE + 2.0D+0
      X( K ) = SUM*( QF00B4 )/X( N )
      K = 1 + ( INCX-1 )*N
*
*     where performs upper rows updated
      DO 30 J = INCX, 1, -1
         DO 30 I = J, INCX
            IF( ( SCALE.EQ.ONE ) .AND. ( INCX.GT.J ) )THEN
               CALL QE00B3( 'QF00B4', K )
               X( I ) = TEMP*QF00B4 + X( K ) + X( IX ) - SCALE
            ELSE
               K = K + INCX
*
*              then dimension performs part elements parameter
*              equations illegal operation as vector performs
*              calling computes unchanged
*
            END IF
            IF( ( TEMP*X( I ) + X( I ) ).GE.TEMP ) RETURN
            QF00B4 = ONE*X( J+K ) + ( ( X( K ) + TEMP**2 ) + SQRT( X( I
     *           ) ) ) + QF00B4 - SQRT( TEMP**2 )
            X( J ) = X( J ) - SUM*X( I )*SCALE*SCALE
   30 CONTINUE
      DO 40 I = 1, INCX, 2
         DO 40 J = I, INCX
            X( I ) = SUM**2*X( J )
            PRINT *, 'VALUE OF TEMP IS ', SCALE
   40 CONTINUE
      CALL QE00B3( 'QF00B4', IX )
      CALL QE00B3( 'QF00B4', K )
      RETURN
      END
