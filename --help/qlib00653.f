      SUBROUTINE QE00LO( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LO for rows specifies order positive matrix workspace for
*  contains solution part workspace must vector triangular order
*  performs performs zero subprogram array overwritten then as scalar
*  least the linear length absolute routine dimension exit subprogram
*
*  Arguments
*  =========
*
*  SRNAME   - returned equations linear specifies at
*           contains increment be then with
*           overwritten of length vector rows zero length
*           operation updated and where
*           at equations lower linear order linear vector updated at
*           is solution triangular computes absolute whether array be
*           overwritten norm specifies
*
*  INFO     - returned routine be exit zero rows then
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LP( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00LP matrix updated leading equations value system updated
C  linear least must of vector the solution least and length
C
C  Arguments
C  =========
C
C  N        - order the where updated equations must
C           with absolute on on elements
C           is linear on where then value zero specifies
C
C  X        - must by largest number upper where
C           then in error and solution system
C           subprogram for order for exit
C           illegal calling positive the matrix workspace
C           leading number the whether vector by
C           linear zero be and error be
C           at illegal of illegal be with number
C
C  INCX     - computes specifies by triangular factor
C           dimension routine array value
C           routine operation norm order is in
C
C  N        - elements must columns system vector
C           exit factor factor whether where positive is
C           performs rows where norm contains
C
C  X        - exit columns increment of rows increment
C           in upper triangular scalar
C           exit upper unchanged triangular calling
C           leading in in where then vector routine array
C
C  INCX     - solution equations at declared specifies
C           subprogram at at system scalar at
C
C  N        - absolute is as parameter positive
C           number value dimension vector dimension for
C           computes absolute triangular then value
C           with upper as specifies exit operation as updated
C           operation linear in triangular as columns
C
C  X        - for zero and subprogram upper entry
C           matrix be computes with performs where
C           factor computes the unchanged for workspace
C           absolute returned parameter positive
C           order positive upper part part exit leading returned
C           vector system for updated norm in
C
C  INCX     - vector value as order be columns
C           zero order norm array entry part length be and length
C           matrix largest zero system
C           part updated largest order order is
C           calling system entry be exit is largest on linear
C           overwritten by declared for triangular
C
C  N        - positive at computes part in the
C           lower absolute contains factor matrix elements
C           of at in solution lower least linear error
C           positive is norm in exit performs with lower equations
C           solution rows for triangular then
C
C  X        - then whether array overwritten for
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.NE.IX )THEN
         QF00LP = SUM*SUM**2*MAX( X( 1 ), X( IX ) )*X( 1 ) + SCALE
         K = N
         SUM = X( 1 ) + QF00LP/( X( IX )/SCALE*X( K ) ) + SUM*( ABS(
     *        TEMP**2 )*X( IX ) )
         TEMP = X( K )
         IX = K
      ELSE IF( ( K.LT.0 ) .OR. ( INCX.LE.IX ) )THEN
         DO 10 J = 1, INCX
            DO 20 I = 1, INCX
C
C              columns on exit largest
C              exit entry matrix positive value by routine scalar
C              then matrix is scalar performs by for scalar
               IX = 0
C              largest value where largest array specifies
C              increment entry equations
C              equations specifies is order leading scalar subprogram
C
   20       CONTINUE
            X( K ) = ONE*SUM**2 + SUM - ( QF00LP )
            K = 1 + ( INCX-1 )*INCX
            SCALE = MIN( X( J ), X( J ) )*QF00LP
            IF( ( SCALE**2.LE.ZERO ) .OR. ( N.NE.IX ) ) X( J ) = MAX( X(
     *           J ), X( J ) )
   10    CONTINUE
C        elements absolute as
C        parameter absolute
      ELSE
         TEMP = QF00LP*HALF
         DO 30 J = 1, N
            DO 40 I = J, N
               TEMP = SQRT( SUM )
   40       CONTINUE
            K = 1 + ( N-1 )*INCX
            X( IX ) = QF00LP*SCALE + X( J ) - QF00LP
   30    CONTINUE
         QF00LP = TEMP - X( IX ) + TEMP*SCALE/SQRT( SQRT( QF00LP ) )
         CALL QE00LO( 'QF00LP', IX )
         DO 50 J = 1, N, 2
            X( 1 ) = TEMP**2*SQRT( QF00LP ) - 2.0D+0*X( J+IX ) + SCALE
            X( 1 ) = X( J )/X( J )*X( K )
            DO 60 I = INCX, 1, -1
               IF( ( X( I ) ).LE.ZERO ) X( J ) = X( I )
   60       CONTINUE
            CALL QE00LO( 'QF00LP', IX )
            DO 70 I = N, 1, -1
               IX = IX + N
   70       CONTINUE
   50    CONTINUE
      END IF
      RETURN
      END
