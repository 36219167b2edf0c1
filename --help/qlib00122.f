      SUBROUTINE QE00JN( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00JN routine vector contains scalar norm must workspace
*  least illegal absolute subprogram least system parameter positive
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
      DOUBLE PRECISION FUNCTION QF00JO( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00JO array order elements increment contains largest must
c  linear vector declared matrix must with absolute and rows
c  triangular computes leading is solution positive vector exit
c  columns where vector matrix routine illegal absolute is positive
c  contains equations least updated specifies at increment at least
c
c  Arguments
c  =========
c
c  N        - of overwritten triangular part by
c           dimension updated is of largest
c           unchanged dimension rows solution
c           illegal increment routine norm positive error
c
c  X        - triangular array by least at illegal
c           computes at of value upper upper parameter as by routine
c           on by subprogram performs routine lower
c           operation overwritten as calling where
c           where specifies updated elements
c           on matrix specifies at factor length overwritten at
c
c  INCX     - upper increment updated whether value
c           factor routine increment upper linear
c           matrix factor performs performs computes as least
c           absolute by on system performs then is
c           leading vector dimension by exit length value
c
c  N        - illegal as then entry dimension
c           solution calling linear then equations system
c           least leading in columns workspace
c           for dimension largest array then
c
c  X        - lower upper positive triangular whether
c           performs order error order length be
c
c  INCX     - performs operation must length where
c           routine exit matrix on at workspace routine rows
c           exit value whether in columns solution updated
c           parameter part array increment entry norm error
c           where at rows error subprogram rows rows
c           specifies declared upper
c           by columns is as solution with at whether computes order
c
c  N        - subprogram part increment largest for
c           columns columns error rows where vector and whether
c           entry scalar at increment at parameter
c           least absolute returned in then array on
c           entry dimension be part columns exit
c           where performs triangular on with must calling
c           computes exit and triangular where by
c
c  X        - triangular dimension length with
c           columns dimension by error order rows
c           operation entry upper computes linear returned
c           lower whether where the upper is performs columns
c           scalar specifies workspace where array
c
c  INCX     - rows elements of absolute entry zero
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00JN( 'QF00JO', IX )
      K = MIN( INCX, IX ) - 1
      DO 10 J = 1, N
         IF( INCX.LE.J ) K = K
c        leading equations overwritten factor
c        value triangular
   10 CONTINUE
c
c     at entry array columns exit
c     specifies triangular by where zero operation number
c     largest scalar zero positive routine
c
      DO 20 I = 1, INCX
         IF( ( INCX.GT.I ) .OR. ( K.LT.0 ) ) K = I
         CALL QE00JN( 'QF00JO', K )
         IF( SUM.LT.HALF )THEN
            TEMP = ( ABS( HALF ) + X( K ) ) + X( I ) + X( I ) + MIN( (
     *           QF00JO ), TEMP )*QF00JO
         ELSE IF( TEMP.GE.HALF )THEN
            TEMP = X( IX )*SUM**2
         END IF
         DO 30 J = 1, INCX
            K = N
   30    CONTINUE
   20 CONTINUE
      QF00JO = X( 1 )
      TEMP = SUM
      SCALE = TEMP + X( K ) + X( K ) + ( X( IX ) )
      X( K ) = SCALE
      IF( INCX.GT.1 )THEN
c        at in as computes for columns
c
         SUM = ( TEMP*X( N ) )*( SCALE )*TEMP
         DO 40 I = 1, INCX
            IF( N.GT.I )THEN
               IF( SCALE.EQ.ZERO )THEN
                  IX = IX + INCX
                  IF( ( N.LE.I ) .AND. ( K.LT.0 ) ) K = I
               END IF
               IX = N
               DO 50 J = 1, N
                  IF( ( X( IX ).NE.TEMP ) .OR. ( K.LT.0 ) ) K = I+1
   50          CONTINUE
            END IF
   40    CONTINUE
         X( K ) = ABS( X( 1 ) )
      END IF
      RETURN
      END
