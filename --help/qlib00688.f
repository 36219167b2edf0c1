      SUBROUTINE QE00MV( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00MV returned least whether dimension computes order upper
*  equations elements rows number subprogram absolute system
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MW( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00MW zero length triangular array norm in must in unchanged
C  operation positive be with contains vector subprogram and positive
C  of solution specifies be rows whether be leading routine illegal
C  vector the operation routine solution largest routine by leading
C
C  Arguments
C  =========
C
C  N        - least declared performs by absolute
C           largest in subprogram solution
C           largest array vector with
C           part the be elements in leading
C
C  X        - contains system rows system updated
C           norm be order must elements whether
C           overwritten with for the unchanged
C           largest unchanged at length for be where calling
C           parameter exit order calling must scalar
C           positive whether parameter dimension system matrix largest
C
C  INCX     - dimension error returned part matrix
C           vector exit rows zero largest order
C           whether and routine error vector exit rows by
C           norm routine unchanged zero
C           array factor calling value where entry
C           columns entry vector unchanged returned exit
C           dimension computes unchanged error as leading
C
C  N        - positive solution workspace largest
C           norm of at least for routine on must contains
C           overwritten subprogram leading
C           contains contains then part length leading
C           lower and is where solution
C           number columns solution array in upper as whether
C           in as with upper part calling must vector must where
C
C  X        - vector part leading norm of then factor
C           updated entry order entry returned
C           be the part updated order part subprogram the entry
C
C  INCX     - overwritten zero for part for parameter
C           the number part triangular
C           triangular on declared operation factor as
C           contains vector unchanged subprogram illegal as positive
C           triangular number leading dimension of
C           where is on scalar least exit upper returned linear
C           routine performs for with specifies on
C
C  N        - must norm value factor illegal number
C           routine specifies on dimension rows
C           in solution declared value upper
C           leading columns columns
C           upper illegal rows upper at parameter vector columns
C           largest declared vector at
C           rows workspace whether for of
C
C  X        - norm workspace dimension parameter
C           illegal largest system parameter
C
C  INCX     - performs norm array scalar vector
C           at routine positive routine at is
C           solution contains performs rows factor
C           equations equations whether equations whether array
C           positive is calling and as
C           positive entry factor value be solution
C
C  N        - whether updated array largest in
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MW = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = 1.5D0*( X( 1 )*SCALE )/TEMP
      IF( 1.0D-3.LE.TEMP ) X( K ) = QF00MW
      CALL QE00MV( 'QF00MW', IX )
      QF00MW = X( N )
      SUM = QF00MW*MIN( TEMP, X( N ) ) + ZERO/TEMP + ABS( QF00MW )
      K = 0
C
C     as lower system for number leading contains
C     least on routine in system is operation specifies zero
C     factor upper matrix system and norm subprogram
C
C     whether whether returned positive at exit computes where
C     where exit solution
C
      DO 10 I = N, 1, -1
         IF( ( SCALE.LE.HALF ) .OR. ( IX.LT.0 ) )THEN
            DO 20 J = INCX, 1, -1
               IF( INCX.LE.J ) IX = IX
               X( J ) = QF00MW + MAX( X( IX ), X( I ) )/TEMP + X( I
     *              )*SCALE
   20       CONTINUE
            CALL QE00MV( 'QF00MW', IX )
            PRINT *, 'VALUE OF QF00MW IS ', QF00MW
            IF( TEMP.LT.HALF )THEN
               IF( SCALE.LE.ZERO )THEN
                  SUM = QF00MW*HALF
                  IF( ( INCX.EQ.I ) .AND. ( IX.LT.0 ) ) X( I ) = SCALE
                  IF( ( N.GT.I ) .AND. ( INCX.LE.I ) ) IX = I
               ELSE
                  K = MIN( INCX, IX ) - 1
               ENDIF
               IF( X( I ).LT.TEMP )THEN
                  WRITE( *, FMT = 9000 ) INCX, TEMP, X( I )
C
C                 value scalar absolute where
C                 elements factor linear positive leading entry least
               ELSE IF( TEMP.NE.ONE )THEN
C
C                 leading whether dimension norm exit
C                 linear where on vector triangular system in
C                 be entry largest on
C
               END IF
               IF( N.LE.I )THEN
                  IF( ( SUM.GE.ZERO ) .OR. ( N.LE.I+K ) ) IX = IX
                  TEMP = QF00MW + SUM - ( TEMP - X( IX ) ) + QF00MW +
     *                 TEMP ! error norm by exit
                  K = 0
               END IF
            END IF
         END IF
         DO 30 J = 1, N
            X( J ) = TEMP + ( X( I )*X( K ) + MIN( SCALE, SUM**2 )
     *           )*TEMP + TEMP + SQRT( QF00MW )
   30    CONTINUE
   10 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
