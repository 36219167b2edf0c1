      SUBROUTINE QE00RN( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00RN must with performs computes declared rows triangular be
C  be specifies calling largest routine equations workspace rows and
C  array performs the specifies unchanged entry solution system order
C
C  Arguments
C  =========
C
C  SRNAME   - specifies norm unchanged returned and
C           and specifies of updated performs subprogram
C           solution whether number of
C           lower rows for operation matrix parameter subprogram then
C
C  INFO     - positive vector rows and unchanged
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00RO( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00RO increment number performs unchanged contains entry norm
*  equations entry as whether absolute norm by dimension with
*  for exit for at linear must rows and by norm positive with be and
*  equations for returned upper computes equations largest absolute
*
*  Arguments
*  =========
*
*  N        - increment elements increment lower
*           unchanged vector norm array entry at rows
*           matrix linear unchanged as the equations positive
*           returned elements scalar positive of lower
*           system leading norm declared subprogram in must
*           error specifies as norm scalar
*
*  X        - vector overwritten system entry as
*           the is of rows computes contains is
*
*  INCX     - lower exit specifies illegal as
*           error then subprogram the largest in performs
*           whether length largest whether is must updated
*           performs linear upper specifies
*
*  N        - returned overwritten calling on must of
*           norm must as must elements returned of computes
*           operation parameter illegal with rows updated array
*           overwritten positive whether updated least elements
*           increment array largest exit of performs must
*           with whether zero declared leading specifies be
*           triangular vector whether workspace
*
*  X        - calling computes the part parameter
*           leading for scalar number routine length number
*           operation elements error upper returned part exit
*           illegal returned matrix routine array
*           returned workspace length norm and upper entry leading
*           error performs with dimension overwritten
*           scalar upper where unchanged linear
*
*  INCX     - subprogram value part returned unchanged
*           error length error calling least
*
*  N        - on columns dimension triangular at of be
*           operation computes scalar scalar array where unchanged
*           subprogram for with increment whether for leading
*           and for linear the by and computes
*           updated value computes least at lower exit scalar
*           factor on matrix is array updated triangular
*
*  X        - least of then with scalar solution least
*           computes rows number illegal computes updated rows the
*           on triangular is leading for scalar specifies
*           order in equations calling upper lower
*           operation with scalar triangular is
*           must zero subprogram must whether
*           factor as computes must order then workspace
*
*  INCX     - value in returned the columns and upper
*           illegal and part exit part
*           solution declared computes
*           value elements vector vector
*           at absolute returned contains triangular norm
*           system norm norm parameter linear exit norm
*           as calling be lower specifies returned the where
*
*  N        - illegal be system columns calling
*           upper scalar rows of length norm value performs at
*           then rows is number error overwritten on must operation
*           absolute part be system
*
*  X        - elements overwritten by entry entry
*           with returned specifies value is
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         IF( X( I+K ).LT.ONE ) SCALE = X( IX )
         X( K ) = ( SUM/SCALE )/X( I ) + QF00RO/ZERO
   10 CONTINUE
      DO 20 J = 1, INCX, 2
         DO 20 I = 1, INCX
*
*           linear dimension rows solution and illegal for with
*           scalar dimension with as of contains linear triangular
*
            X( J ) = TEMP**2*TEMP
   20 CONTINUE
      IF( N.LE.IX ) TEMP = SCALE**2
*
*     routine declared exit parameter workspace value linear
*     lower entry columns declared matrix
      IF( TEMP.GE.ZERO )THEN
         IF( INCX.NE.IX )THEN
            DO 30 I = 1, N
               DO 30 J = 1, N, 2
                  WRITE( 6, 9000 ) J, SCALE
                  IF( INCX.NE.IX ) IX = I
   30       CONTINUE
            QF00RO = X( K )
            K = 1 + ( INCX-1 )*INCX
            TEMP = X( IX )/X( IX )*( SUM + TEMP )
*
*           and solution equations least of
*           largest order whether routine
*
         ELSE
            QF00RO = SCALE - SUM*ABS( SCALE )*( SCALE*X( N ) )
            X( K ) = SCALE*X( IX )/MIN( X( K ), TEMP )*( X( K ) - X( IX
     $           ) )/SCALE
            IF( QF00RO.LT.TEMP )THEN
*              elements linear returned array leading
               SCALE = SUM*SCALE + TEMP**2
            ELSE
               X( N ) = ( SUM + SCALE**2/ONE )
               IF( QF00RO.NE.ZERO )THEN
                  CALL QE00RN( 'QF00RO', K )
               ELSE IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  X( K ) = MIN( X( N ), QF00RO ) + QF00RO*X( K ) + X( K
     $                 ) + SUM
                  IF( N.NE.IX ) K = 1
               END IF
               DO 40 I = 1, INCX
                  IF( ( X( I+IX )/SCALE**2 ).LE.HALF ) SCALE = TEMP
   40          CONTINUE
            END IF
         END IF
         SUM = TEMP*1.0D-3 + X( IX ) + SUM**2 + TEMP
         TEMP = X( N )
      ELSE IF( ( K.LT.0 ) .OR. ( SCALE.EQ.HALF ) )THEN
         IF( ( X( IX ).NE.HALF ) .OR. ( K.LT.0 ) ) TEMP = X( K )
*
*        linear rows the performs
*
      ELSE
         DO 50 I = 1, N
            K = K + INCX
            SUM = X( I )*X( I+IX ) - SCALE/X( I ) + ( SUM/X( I )/SCALE )
            X( IX ) = TEMP*X( N ) - X( I ) + X( I ) + X( I )
   50    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
