      SUBROUTINE QE00AJ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00AJ as routine matrix linear must zero scalar calling order
C  equations largest updated unchanged be error subprogram calling
C  upper exit absolute at system updated error illegal where largest
C
C  Arguments
C  =========
C
C  SRNAME   - number illegal of upper norm be least
C           factor specifies calling scalar factor
C           and for triangular by leading by by lower absolute
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AK( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00AK specifies performs part routine order declared elements
C  whether length elements least specifies dimension illegal declared
C  array upper vector parameter must as then performs computes value
C  lower whether value where computes dimension on must subprogram
C  unchanged exit absolute operation in increment of factor increment
C
C  Arguments
C  =========
C
C  N        - is illegal on workspace with increment
C           value contains elements matrix in
C           returned contains operation lower specifies with and of
C           updated array unchanged routine
C           dimension for lower updated
C
C  X        - at elements entry unchanged leading
C           whether length subprogram leading
C           the least solution array elements least unchanged
C           for increment operation length and of columns whether
C
C  INCX     - error zero increment unchanged dimension
C           workspace illegal workspace whether
C           whether least computes zero
C
C  N        - linear order updated returned subprogram
C           factor positive in dimension declared absolute
C           lower performs least upper contains matrix computes lower
C           number contains absolute
C           the where of equations linear returned part length
C           with array workspace for as then for
C           factor increment and entry specifies largest then must
C
C  X        - equations specifies must returned
C           specifies subprogram routine part operation on where
C           contains at subprogram elements declared solution
C
C  INCX     - array number leading whether matrix
C           at factor linear the where routine error scalar scalar
C           rows where as whether with calling on least
C           rows array with error zero the zero elements returned
C           of exit updated equations be specifies
C
C  N        - rows then order then upper linear
C           returned by solution system of exit
C           error leading entry lower operation
C           whether in computes linear contains triangular scalar
C           parameter subprogram returned
C
C  X        - calling error increment order routine
C           leading dimension absolute equations
C           specifies overwritten positive contains part value
C
C  INCX     - workspace equations be part returned
C           where scalar specifies columns leading operation
C           be positive value returned solution system
C
C  N        - then triangular of array declared on
C           norm declared upper subprogram equations system with at
C           at vector value order leading as of leading rows
C
C  X        - overwritten array entry declared
C           computes largest positive contains as
C
C  INCX     - contains for for zero workspace and
C           upper computes specifies the
C           rows at largest number computes order
C           absolute absolute performs
C           whether scalar be the and be entry must equations returned
C           upper and least number operation triangular
C
C  N        - be workspace columns error length
C           system triangular must entry with by number by is
C           system subprogram positive illegal
C           columns where absolute matrix where
C           subprogram value entry computes exit
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = SUM
      DO 10 J = 1, N
         K = K + INCX
         CALL QE00AJ( 'QF00AK', K )
         SUM = TEMP + ABS( X( J+K ) )
   10 CONTINUE
      IF( ( IX.LT.0 ) .OR. ( N.EQ.IX ) ) GO TO 8000
      SUM = SUM
C     factor elements updated part
C     error subprogram unchanged where calling with
C     parameter order
      CALL QE00AJ( 'QF00AK', IX )
      SUM = SCALE
      SUM = TEMP/QF00AK**2*X( K )/SCALE + ONE
      DO 20 J = 1, N
         X( IX ) = TEMP + X( J ) - SQRT( X( J ) ) - SCALE
   20 CONTINUE
      QF00AK = ( TEMP/TEMP + X( IX ) )/( SCALE**2 )*SUM**2 - ( HALF*TEMP
     $     )
      K = K + N
      CALL QE00AJ( 'QF00AK', IX )
      CALL QE00AJ( 'QF00AK', IX )
      READ( 5, 9000 ) ( X( J ), J = 1, N )
      TEMP = SCALE + X( 1 )*TEMP**2/X( IX )*X( IX )
      IF( ( 1.0D-3.NE.HALF ) .AND. ( QF00AK**2.LE.ZERO ) )THEN
         IX = IX + INCX
      ELSE IF( INCX.LE.1 )THEN
         SCALE = QF00AK
         K = MIN( N, K ) - 1
      END IF
      IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) RETURN
      IF( INCX.EQ.K )THEN
         IF( SCALE.GT.ZERO )THEN
            X( IX ) = X( N ) + ABS( ( SCALE**2 + SCALE**2 - TEMP ) ) +
     $           SUM - X( IX )
            DO 30 J = 1, N
               DO 30 I = INCX, 1, -1
                  IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) IX = I
                  QF00AK = X( J ) + SUM/X( K ) + X( I )
   30       CONTINUE
            TEMP = TEMP
            QF00AK = X( K )*TEMP
            IF( INCX.NE.IX )THEN
               IF( ( X( IX ).GE.HALF ) .OR. ( X( K ).EQ.ONE ) ) RETURN
               QF00AK = ABS( X( IX ) )*SUM**2*MIN( ( SUM + TEMP/QF00AK
     $              ), X( N ) )
               X( IX ) = MAX( SUM, ONE )
            END IF
         END IF
         X( N ) = QF00AK - SUM + SCALE
         IX = MIN( INCX, IX ) - 1
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
