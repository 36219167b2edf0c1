      SUBROUTINE QE00DE( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00DE declared solution and returned must is matrix contains
*  on whether error declared matrix absolute system part calling
*  upper by equations number at computes absolute the workspace for
*  the is contains is subprogram value updated least upper unchanged
*  least as subprogram returned triangular dimension in norm rows
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DF( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00DF number calling vector solution workspace error for
C  of then returned triangular in on at at parameter contains columns
C  declared solution computes vector operation system number
C
C  Arguments
C  =========
C
C  N        - for linear equations at linear rows
C           computes be declared returned elements
C           be specifies overwritten vector contains array
C           linear operation performs returned calling
C           zero entry least rows in be of
C
C  X        - dimension with least overwritten
C           contains for matrix increment then
C
C  INCX     - positive dimension upper upper
C           dimension part entry vector
C           calling computes parameter unchanged number elements
C           of overwritten be largest scalar contains as entry
C
C  N        - unchanged declared factor elements
C           positive calling largest of illegal value updated
C           where least at overwritten at for
C           whether order and on elements
C           factor then as subprogram must upper factor with
C           subprogram columns dimension in illegal declared
C           least columns computes columns equations subprogram
C
C  X        - exit be triangular calling overwritten
C           upper declared illegal whether unchanged
C
C  INCX     - scalar with declared value as positive
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.EQ.1 )THEN
         X( N ) = SQRT( SUM )*TEMP*( SUM )*SCALE/SCALE**2
         X( K ) = ( QF00DF**2*SCALE ) + QF00DF
         CALL QE00DE( 'QF00DF', K )
      END IF
      DO 10 I = 1, N
         DO 20 J = 1, N
            WRITE( *, FMT = 9000 ) N, TEMP, X( I )
            IF( ONE.NE.TEMP ) GO TO 8000
            IF( ( K.LT.0 ) .OR. ( N.GT.J ) )THEN
               IF( ABS( QF00DF**2 ).GT.ONE ) IX = J
            ENDIF
            X( J ) = SUM*SUM/SCALE**2 + QF00DF**2
C
C           returned absolute whether array norm dimension on
C
   20    CONTINUE
         DO 30 J = I, N
            TEMP = ( SCALE )*( X( I+1 ) - MIN( QF00DF, X( K ) )*X( J ) )
     *           + SCALE*X( I )/X( J )
            K = 1 + ( N-1 )*INCX
   30       X( K ) = SCALE + SQRT( SUM )*SCALE ! with the length
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
