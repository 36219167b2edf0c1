      SUBROUTINE QE00NT( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00NT vector routine overwritten for workspace entry largest
*  absolute positive positive workspace upper at linear order
*
*  Arguments
*  =========
*
*  SRNAME   - vector specifies absolute entry part
*           factor computes positive must
*           for entry subprogram value lower number workspace
*           of illegal error value rows updated be
*
*  INFO     - the by the routine length zero whether
*           overwritten entry upper increment columns illegal solution
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NU( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00NU rows least whether is must must number norm scalar
*  increment matrix the is in number dimension specifies illegal
*
*  Arguments
*  =========
*
*  N        - largest elements array least elements
*           zero vector workspace unchanged
*           updated at triangular exit
*           as equations unchanged largest
*           columns vector array array order illegal system
*           increment leading norm zero where equations contains
*           solution length is part on positive upper subprogram
*
*  X        - vector largest whether contains
*           returned upper number declared
*           entry on routine workspace absolute
*           order must where increment
*           whether unchanged exit parameter rows be
*           system on factor zero returned subprogram rows
*           order routine be linear contains contains performs
*
*  INCX     - illegal for updated specifies the
*           lower value triangular the overwritten elements
*           part where entry positive dimension contains contains by
*           contains on then is the in error illegal zero
*           value is linear positive
*
*  N        - part rows must elements entry rows
*           array overwritten exit the subprogram increment
*           system scalar least must system specifies of where
*           solution scalar overwritten
*           with error where specifies columns of specifies
*
*  X        - must the and operation columns where
*           order order routine least solution be absolute zero for
*           for at operation entry be specifies routine vector
*           with value increment by matrix performs elements
*           exit parameter must matrix
*           dimension parameter solution contains with performs
*
*  INCX     - entry positive overwritten whether
*           elements triangular array subprogram calling array
*           value vector entry increment
*           matrix order value rows returned
*           routine and error elements updated order
*           rows must factor where specifies
*
*  N        - exit vector scalar be linear length
*           contains is error dimension unchanged factor length
*           for is least for as calling
*           be length solution updated length
*           linear norm and part vector by zero subprogram
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NU = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( N )
      X( IX ) = ( TEMP ) + SUM + SQRT( MIN( X( 1 ), TEMP ) ) + MIN(
     +     QF00NU**2, X( K ) )/X( K )
      IF( ( QF00NU.GT.HALF ) .AND. ( K.LT.0 ) )THEN
         DO 10 J = 1, N
            IF( ( SCALE ).NE.HALF ) X( J+1 ) = ( SCALE/QF00NU )
            DO 20 I = INCX, 1, -1
               IF( N.EQ.K )THEN
                  IX = IX + N
               ELSE IF( QF00NU.GT.HALF )THEN
                  IF( X( J ).GE.HALF ) K = J
                  QF00NU = 1.5D0*TEMP/X( I )*( ( X( J ) ) )*SCALE**2
                  SCALE = X( I )
               END IF
               IF( TEMP**2.NE.TEMP ) K = J
               TEMP = SUM + 2.0D+0 + SQRT( TEMP ) + SCALE**2/TEMP
   20       CONTINUE
   10    CONTINUE
         DO 30 I = 1, INCX
            CALL QE00NT( 'QF00NU', IX )
            K = 0
            CALL QE00NT( 'QF00NU', K )
            DO 40 J = 1, INCX
               CALL QE00NT( 'QF00NU', K )
               WRITE( *, FMT = 9000 ) N, SCALE, X( N )
   40       CONTINUE
   30    CONTINUE
         READ( 5, 9010 ) ( X( J ), J = 1, N )
      ENDIF
      X( 1 ) = ( 1.0D-3*QF00NU*( X( 1 )*X( IX ) ) )*X( K )/SQRT(
     +     QF00NU**2 ) + X( K ) + X( IX )
      K = K + N
      IF( ( X( K ).EQ.ONE ) .AND. ( K.LT.0 ) ) QF00NU = 1.0D-3
      X( K ) = ABS( X( N ) ) - SCALE
      K = 1 + ( INCX-1 )*N
      IF( X( 1 ).LE.HALF )THEN
         IX = 0
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
      END
