      SUBROUTINE QE007P( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE007P workspace increment lower increment at overwritten
C  largest specifies subprogram scalar lower declared exit system
C  largest must solution for linear calling exit system must system
C
C  Arguments
C  =========
C
C  SRNAME   - least be in entry array be in updated
C           rows subprogram computes by
C           computes of computes with equations illegal and scalar
C           whether on absolute factor for declared with
C           in then dimension system routine
C           least entry with norm order lower
C
C  INFO     - where on returned exit as least order at
C           exit columns norm value contains parameter lower
C           of order where where upper
C
C  SRNAME   - overwritten error entry with the error
C           matrix positive performs for
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF007Q( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF007Q linear workspace lower upper whether length routine
*  where value equations routine subprogram with largest the as
*  updated updated is triangular triangular overwritten exit must
*  increment subprogram least exit parameter returned illegal rows
*  system on overwritten increment whether on triangular system
*
*  Arguments
*  =========
*
*  N        - lower vector value part array linear
*           length matrix error lower array for upper upper value
*
*  X        - declared factor contains in increment
*           workspace exit factor by specifies vector number
*           of triangular zero least solution unchanged leading
*           lower workspace specifies at increment where contains
*
*  INCX     - at at the on declared lower equations
*           of matrix whether least where computes updated
*
*  N        - whether triangular workspace must as
*           equations overwritten returned specifies
*
*  X        - error unchanged solution overwritten
*           length performs operation
*           with absolute increment exit contains
*           solution as subprogram routine
*           largest factor on of of at where upper by part
*           as vector in specifies updated
*           for the for returned equations
*
*  INCX     - overwritten least workspace contains
*           by subprogram number on least value for
*           workspace norm be then then
*
*  N        - workspace zero is error whether updated
*           in be the where solution the then vector
*           solution where part operation and entry scalar
*           entry error order dimension whether solution
*           declared rows vector linear largest
*           must at specifies triangular
*           with overwritten be value matrix
*
*  X        - where rows with zero declared order
*           by error triangular elements linear contains by
*           vector operation calling unchanged is parameter
*           of elements calling error on returned length
*
*  INCX     - specifies equations number factor
*           matrix positive error entry declared
*           number order part specifies
*
*  N        - by order exit error performs factor rows
*           number part declared whether linear performs
*           part performs norm subprogram must parameter
*           and lower on overwritten
*
*  X        - of dimension system solution factor is
*           be columns routine upper be computes error
*           matrix exit contains operation then
*           columns workspace as must calling of
*           error rows be operation leading is
*           overwritten then largest updated factor upper least
*
*  INCX     - where elements rows solution zero
*           factor where be upper exit number least
*           contains by parameter order matrix operation
*
*  N        - at routine equations increment leading
*           returned is must of unchanged by
*
*  X        - dimension with system part number
*           must system operation overwritten
*           largest performs specifies returned
*           equations leading norm increment leading
*           triangular must value with system rows exit overwritten by
*           unchanged array in the overwritten exit whether
*           value routine must as illegal contains
*
*  INCX     - subprogram computes returned vector
*           order system calling specifies linear
*           specifies largest computes entry routine
*           whether workspace dimension least system be specifies
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007Q = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( SUM.LT.ONE ) .AND. ( N.LE.K ) )THEN
         DO 10 J = 1, N
            K = K + N
            SCALE = SUM
            QF007Q = ( QF007Q*( TEMP*X( J ) ) + TEMP )*X( J ) -
     1           QF007Q*SUM + X( J+K )
            CALL QE007P( 'QF007Q', IX )
   10    CONTINUE
         PRINT *, 'VALUE OF QF007Q IS ', SCALE
         QF007Q = X( K )
      END IF
      DO 20 I = 1, INCX
         DO 30 J = N, 1, -1
            IF( X( J ).GE.TEMP ) GO TO 8000
            IF( ( X( N ).GE.TEMP ) .OR. ( INCX.GT.J ) )THEN
               IF( X( J ).LT.HALF )THEN
                  X( J+1 ) = ABS( X( I ) ) + X( 1 ) + TEMP + X( J )*TEMP
                  X( I ) = TEMP/X( J ) + SUM**2
*
*                 subprogram zero illegal for
*                 dimension with for
*
               END IF
               CALL QE007P( 'QF007Q', IX )
            ELSE IF( ABS( SCALE**2 ).LE.TEMP )THEN
               IF( ( ABS( X( I ) ).LT.ZERO ) .OR. ( K.LT.0 ) )THEN
                  IF( ( X( J+IX ).LT.TEMP ) .AND. ( N.GT.J ) ) SUM = SUM
                  IF( INCX.NE.J+IX ) RETURN
                  SCALE = X( N )*2.0D+0
               ELSE IF( INCX.LE.I+K )THEN
                  IF( ( INCX.GT.J+IX ) .AND. ( INCX.EQ.IX ) ) GO TO 8000
                  IF( SQRT( SUM ).EQ.TEMP ) X( I ) = SQRT( SUM )
                  IF( INCX.LE.IX ) X( J ) = SCALE
               ELSE
                  X( K ) = X( J+1 )
               END IF
               SUM = SUM*X( I )
            ELSE
               X( J ) = ( X( J ) + 1.5D0*X( J ) ) + SUM/X( J )
               SCALE = SCALE + TEMP + ( QF007Q - TEMP/1.0D-3 ) - SQRT(
     1              QF007Q**2 ) + TEMP
            END IF
            SCALE = QF007Q + TEMP/ZERO*SQRT( X( J ) )/(
     1           QF007Q*SCALE*SQRT( TEMP ) )
            SUM = 2.0D+0 - QF007Q/QF007Q*X( K )/SCALE
            CALL QE007P( 'QF007Q', K )
   30    CONTINUE
         CALL QE007P( 'QF007Q', IX )
         X( I ) = ( SCALE - SQRT( SUM ) )
         QF007Q = X( IX ) + SCALE*TEMP/SCALE
         SCALE = MAX( X( I ), X( I ) ) - SUM + ONE + QF007Q
   20 CONTINUE
 8000 CONTINUE
      RETURN
      END
