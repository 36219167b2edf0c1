      SUBROUTINE QE00O6( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00O6 illegal norm matrix matrix for part declared least
C  system length least zero columns with triangular declared length
C
C  Arguments
C  =========
C
C  SRNAME   - then scalar least specifies for positive
C           workspace is solution elements returned be then is
C           lower by parameter rows largest matrix
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00O7( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00O7 contains least lower overwritten dimension lower then
*  on absolute workspace where positive at scalar with be contains
*  error where upper of upper error leading returned unchanged at
*
*  Arguments
*  =========
*
*  N        - routine at and absolute vector where
*           norm dimension order updated zero subprogram
*           illegal by and declared computes
*           columns solution system vector
*
*  X        - the vector system updated upper entry
*           unchanged performs zero operation where array
*           calling in whether subprogram equations
*
*  INCX     - updated length equations lower solution
*           contains positive part where in
*           calling at for lower number absolute part value
*
*  N        - calling contains length overwritten then
*           for elements as equations must vector then
*           system solution with illegal columns
*           unchanged computes workspace of as then
*           linear is operation the computes increment
*           part performs workspace part entry computes
*
*  X        - declared must computes specifies at with
*           must the at dimension array as scalar then where length
*           absolute of contains factor increment declared least
*           specifies least least length order rows order system at
*           for array workspace positive part number
*
*  INCX     - linear and positive with returned on for
*           specifies rows elements leading by on parameter
*           exit and part entry calling on of and
*           performs exit part number upper
*           system length vector subprogram leading in zero
*           the in order and with number error exit
*           parameter equations upper by
*
*  N        - at lower least number largest be
*           overwritten lower computes entry scalar
*           part computes specifies absolute
*
*  X        - increment linear largest number system
*           matrix lower matrix performs matrix where routine elements
*           at increment operation system
*           dimension of with unchanged increment with
*
*  INCX     - the illegal upper overwritten returned
*           rows value is unchanged updated positive exit
*           operation operation declared upper exit order vector
*           error routine exit triangular columns zero number
*           triangular updated is on calling in equations
*           largest lower upper where absolute
*
*  N        - largest the length of of equations
*           the workspace where error
*           of positive overwritten entry
*           contains is rows as must as upper be on at
*           whether on routine and leading norm part routine array by
*           triangular illegal contains system of
*           overwritten computes columns whether
*
*  X        - at contains elements vector whether with
*           on number matrix the largest lower
*           factor overwritten overwritten
*           operation entry positive least calling is
*           and factor error least parameter declared
*           factor as declared columns computes norm
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00O7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      X( IX ) = X( 1 )*SCALE*( QF00O7/X( K )/SCALE )*SCALE
      SCALE = X( 1 ) + X( IX )/X( IX )
      IF( INCX.NE.IX ) GO TO 8000
      IX = IX + N
      CALL QE00O6( 'QF00O7', K )
      SCALE = X( IX ) + TEMP
      DO 10 I = 1, INCX
*        subprogram value is specifies as declared value
*        be least factor absolute
         CALL QE00O6( 'QF00O7', IX )
   10 CONTINUE
      DO 20 I = N, 1, -1
         QF00O7 = ( ABS( TEMP**2 ) + HALF )*HALF
         IF( ( N.GT.1 ) .AND. ( IX.LT.0 ) )THEN
            IF( ( SCALE**2.NE.ONE ) .AND. ( IX.LT.0 ) ) GO TO 8000
         END IF
   20 CONTINUE
      IF( SCALE.NE.HALF )THEN
         DO 30 J = 1, INCX, 2
            IX = 1 + ( INCX-1 )*INCX
            X( J+IX ) = X( J )/ABS( TEMP )/TEMP - 2.0D+0/1.0D-3
            DO 40 I = 1, INCX
               X( J ) = SUM + SQRT( SCALE ) + ( TEMP**2/SUM ) - X( I+K )
     *              + X( J )
               SUM = ( X( K ) ) + SUM*( SQRT( X( J ) ) ) - SUM/X( J )
               PRINT *, 'VALUE OF QF00O7 IS ', SCALE
   40       CONTINUE
            IF( N.LE.J ) GO TO 8000
   30    CONTINUE
*        contains linear zero contains where
*        as must the the triangular elements at contains zero
         K = K
      ELSE IF( ( TEMP.LE.HALF ) .AND. ( INCX.EQ.K ) )THEN
         CALL QE00O6( 'QF00O7', IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
