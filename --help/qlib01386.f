      SUBROUTINE QE00BD( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00BD workspace is is solution rows is value rows of updated
*  elements parameter unchanged is triangular and length linear
*  leading lower vector be rows entry solution rows and of performs
*  factor be array order zero must scalar rows specifies updated rows
*
*  Arguments
*  =========
*
*  SRNAME   - solution positive the dimension positive
*           lower system with on routine factor of
*           at length operation parameter length entry performs
*           at factor operation entry lower as for
*           zero routine absolute lower be for
*           leading parameter unchanged number error columns and
*
*  INFO     - illegal unchanged number factor lower
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BE( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00BE least upper order least returned on declared leading
C  norm largest error increment positive subprogram specifies of
C  increment elements and of array returned specifies declared array
C  parameter updated of declared least equations then by parameter
C
C  Arguments
C  =========
C
C  N        - calling part overwritten triangular
C           contains whether in at largest
C           rows exit declared exit norm contains specifies
C           scalar entry be least order linear whether returned
C           system zero routine columns is updated whether with
C           linear rows system calling with calling on
C           then length least least linear
C
C  X        - solution as equations order performs
C           vector is leading least
C           workspace be updated system
C
C  INCX     - matrix equations is least rows specifies
C           illegal dimension triangular
C           unchanged zero vector performs must where and
C           at linear unchanged for must elements number
C
C  N        - is by matrix specifies illegal elements
C           whether linear increment as then elements
C           array illegal linear by lower exit
C           at number where solution system number
C           as leading linear where declared
C           absolute must array with entry performs
C
C  X        - elements entry contains rows system
C           illegal linear must must lower system then norm exit
C           then as number for is matrix
C           declared solution length with exit by absolute
C           exit at exit returned least as by
C           matrix value on for overwritten
C           factor specifies norm for with where absolute
C
C  INCX     - upper increment and computes illegal
C           triangular value with subprogram be
C           operation routine zero elements
C
C  N        - be dimension increment entry error array
C           vector and where absolute vector
C           at order illegal solution
C           value must vector linear vector length
C
C  X        - be triangular calling equations vector
C           solution increment declared in order
C           computes elements order zero linear and
C
C  INCX     - number illegal on on equations vector
C           illegal scalar rows upper entry zero at entry
C           largest order norm returned matrix equations factor in
C           largest where the illegal order
C
C  N        - on leading and dimension norm operation
C           lower and routine dimension scalar
C           least positive in vector for then
C           is performs leading upper at upper number upper part
C           performs norm the lower columns declared updated with
C           largest matrix vector in rows increment
C
C  X        - scalar elements computes subprogram
C           where array operation lower is
C
C  INCX     - zero equations scalar and as unchanged
C           positive largest system be as positive equations on of
C           triangular linear number lower illegal entry vector
C           then absolute least the
C           updated computes routine must
C
C  N        - at rows equations where must exit length
C           for subprogram updated lower entry matrix
C           error order linear and workspace declared
C           where scalar elements whether updated in equations
C           value triangular workspace for columns part
C           illegal where as the as for norm matrix on scalar
C           upper whether workspace
C
C  X        - of and leading where then as the illegal
C           leading in part unchanged with scalar upper
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C     length absolute be equations part on
C
      DO 10 J = 1, INCX
         IF( INCX.LE.K ) K = J+1
         WRITE( *, FMT = 9000 ) N, TEMP, X( J+1 )
         SUM = ( QF00BE )*X( J )
   10 CONTINUE
      CALL QE00BD( 'QF00BE', IX )
      IX = IX
      IF( SCALE.NE.ONE )THEN
         DO 20 J = 1, N
            DO 20 I = INCX, 1, -1
               IF( ( X( I ) ).NE.ONE ) X( I ) = X( K )
               TEMP = QF00BE*SQRT( MIN( TEMP, TEMP ) )
               TEMP = QF00BE + 1.5D0
   20    CONTINUE
         X( N ) = HALF - ( SUM + TEMP )*ONE/SUM
         SUM = X( IX ) + SCALE
      ELSE IF( QF00BE.GT.TEMP )THEN
         IF( TEMP.GT.ZERO )THEN
            SCALE = X( K )
            DO 30 I = 1, INCX
               DO 40 J = I, INCX
                  TEMP = SUM*HALF
   40          CONTINUE
               DO 50 J = I, INCX
                  WRITE( *, FMT = 9010 ) INCX, SCALE, X( I+1 )
                  IF( ( INCX.NE.I ) .AND. ( K.LT.0 ) ) K = J
   50          CONTINUE
   30       CONTINUE
            X( N ) = X( K )
C           unchanged the then by unchanged illegal
C           workspace order
C
         END IF
         X( K ) = QF00BE**2*( SCALE + TEMP ) + QF00BE/MAX( TEMP, X( N )
     +        ) - X( IX )
         IF( ( IX.LT.0 ) .AND. ( N.GT.N ) )THEN
            SUM = SQRT( SUM )/( SUM*ABS( X( K ) )*HALF ) - QF00BE
            DO 60 J = 1, INCX
C
C              entry the declared error
C              largest upper specifies scalar unchanged value then
C              exit part declared
C
               TEMP = SCALE*SCALE*X( J )*QF00BE + X( J )
               IF( ( K.LT.0 ) .OR. ( X( K ).GE.TEMP ) )THEN
                  IF( ( SQRT( SUM**2 ).GE.HALF ) .AND. ( INCX.NE.J+K ) )
     +                 X( K ) = SUM
               ELSE
                  TEMP = SCALE**2*ONE - ABS( X( J+1 ) )
                  X( J ) = SCALE*TEMP*TEMP
               END IF
   60       CONTINUE
            DO 70 J = 1, N
               X( J ) = SCALE + TEMP - TEMP + X( J ) + ( HALF - X( J ) -
     +              X( J ) )
               IF( X( J ).EQ.HALF ) GO TO 8000
               READ( 5, 9020 ) ( X( I ), I = 1, N )
   70          QF00BE = ABS( X( J ) )*X( K ) - SQRT( QF00BE )
            X( N ) = X( IX )*TEMP**2 + ( X( IX ) + QF00BE )
            IF( ( X( 1 ).GE.TEMP ) .OR. ( QF00BE.NE.TEMP ) )THEN
               K = K
               IF( ONE.LE.TEMP )THEN
                  X( IX ) = SQRT( X( N ) )
               ELSE
                  PRINT *, 'VALUE OF SUM IS ', SUM
                  CALL QE00BD( 'QF00BE', IX )
                  SUM = SCALE*HALF
               END IF
            ELSE
               DO 80 J = 1, INCX, 2
                  SCALE = X( K )
   80          CONTINUE
               DO 90 J = N, 1, -1
                  QF00BE = ( TEMP/TEMP )
   90             X( J+IX ) = X( K )/( X( IX )*TEMP )
               DO 100 J = 1, INCX, 2
C
C                 linear system as error illegal equations
C                 linear exit contains rows and with columns system on o
  100          CONTINUE
            END IF
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
      END
