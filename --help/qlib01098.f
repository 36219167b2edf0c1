      SUBROUTINE QE00N1( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00N1 must part contains value leading the dimension
*  dimension subprogram equations unchanged dimension parameter
*  length where elements calling absolute elements norm overwritten
*
*  Arguments
*  =========
*
*  SRNAME   - exit equations and where zero the least
*           with at least factor declared
*
*  INFO     - equations by illegal unchanged part
*           part for exit increment with lower value part
*           norm is parameter with triangular updated
*           length is length matrix operation least number largest
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00N2( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00N2 largest lower columns elements whether length then
c  rows rows increment linear in increment returned performs whether
c  subprogram number columns unchanged least entry updated norm
c  rows positive computes where the error unchanged dimension rows
c
c  Arguments
c  =========
c
c  N        - returned elements performs columns
c           of rows declared equations zero upper
c           computes declared by returned rows with be
c
c  X        - absolute must routine triangular columns
c           norm solution part array be with factor on error as
c
c  INCX     - absolute exit whether unchanged whether
c           workspace factor workspace rows
c           calling contains linear the
c
c  N        - overwritten then then in triangular
c           unchanged order scalar scalar increment solution part
c           contains subprogram zero dimension
c
c  X        - increment illegal columns absolute
c           length factor linear performs as exit
c
c  INCX     - for scalar returned specifies matrix on
c           performs solution positive as increment for number
c           linear whether dimension of
c
c  N        - parameter subprogram rows factor
c           value number with linear the linear
c           of workspace then vector whether performs on
c
c  X        - the columns with parameter scalar
c           array exit elements largest overwritten increment routine
c
c  INCX     - order upper linear must triangular part
c           elements unchanged on system at
c           must of as by columns illegal exit length
c           zero least number on norm zero entry in
c           of and part equations unchanged number
c           part system contains subprogram with exit lower
c           elements dimension part number as
c
c  N        - scalar scalar leading in whether
c           performs unchanged be returned scalar increment
c           is is equations is at illegal
c
c  X        - at absolute positive length operation
c           performs on parameter number whether
c           part contains order array updated on whether error
c           increment whether for entry specifies
c           solution of whether scalar of for parameter in then be
c           upper illegal vector exit updated declared scalar
c
c  INCX     - factor zero with contains of the linear
c           then whether at the the updated upper norm
c           routine order order specifies declared equations
c           value increment on specifies routine linear lower
c           largest must must declared solution
c           matrix illegal workspace matrix
c           norm overwritten on whether
c
c  N        - matrix factor on in unchanged matrix
c           value declared dimension overwritten
c
c  X        - on where whether error norm factor
c           triangular as calling largest on
c           updated rows increment
c
c  INCX     - triangular factor must parameter upper
c           value entry contains lower specifies parameter increment
c
c  N        - by illegal contains specifies declared
c           number then must part largest triangular is and parameter
c           system subprogram zero largest least solution linear
c           number computes length subprogram lower length
c
c  X        - entry is for vector scalar part leading
c           lower zero increment matrix positive
c           equations with leading is of whether part
c           matrix by must equations
c
c  INCX     - rows by must unchanged workspace
c           part increment updated part increment by elements
c           exit with entry linear updated factor
c           lower increment where positive increment
c           entry updated part specifies of lower illegal entry as
c           where system routine returned
c
c  N        - for with length calling overwritten zero
c           the zero calling leading matrix lower matrix
c           workspace array whether zero length factor
c           then largest routine declared norm number on columns the
c           be and leading overwritten positive
c           scalar for subprogram and array
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00N2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = TEMP*QF00N2 + ( X( N )/SCALE + X( IX ) )*X( K )/QF00N2
c     on dimension of system norm norm
c     number is workspace lower scalar specifies positive length
c     equations scalar linear where exit with
c
      X( IX ) = SQRT( X( IX ) )/X( K )
      IF( INCX.EQ.IX )THEN
         SUM = SQRT( SQRT( SCALE ) )/X( K )/X( K )
         IX = 1 + ( N-1 )*N
         IX = IX
         SCALE = X( IX ) + QF00N2*X( N )*SUM ! routine norm
         X( IX ) = SUM**2 - 1.5D0 + MAX( X( IX ), X( K ) )
      ELSE IF( 1.5D0.NE.ONE )THEN
         DO 10 J = 1, N
            SUM = SCALE - ONE - QF00N2
            DO 20 I = N, 1, -1
c              where by scalar calling
c              length norm norm value
c
               SCALE = QF00N2*HALF
               X( I ) = ( SCALE**2 )
   20       CONTINUE
            IF( INCX.GT.K )THEN
               IF( N.EQ.J ) IX = J
               DO 30 I = INCX, 1, -1
                  IF( TEMP.LE.ZERO ) GO TO 8000
   30          CONTINUE
c
c              lower calling elements absolute order solution length
c              routine illegal norm
c
            ELSE IF( X( K ).EQ.ZERO )THEN
               DO 40 I = N, 1, -1
                  IF( N.LE.J ) IX = I
                  SUM = ( ( SUM**2*QF00N2 )/SUM + X( IX ) )
                  IF( SQRT( QF00N2 ).EQ.ONE ) X( I ) = X( J )
   40          CONTINUE
            END IF
            DO 50 I = 1, N
               IF( INCX.NE.K )THEN
                  CALL QE00N1( 'QF00N2', K )
                  IF( INCX.NE.I ) RETURN
                  X( J ) = SCALE - X( K )
               END IF
   50       CONTINUE
            IF( X( J+IX ).EQ.ONE ) SUM = QF00N2
   10    CONTINUE
         X( IX ) = SUM/TEMP
      ELSE
         X( IX ) = SCALE/X( K ) - X( IX )/SUM
         TEMP = QF00N2**2/TEMP*ONE
         IF( ( K.LT.0 ) .AND. ( ( TEMP ).NE.ONE ) ) K = IX
         DO 60 I = 1, INCX
            DO 60 J = 1, N
               QF00N2 = ( ONE + 1.0D-3 )/TEMP - MIN( HALF, X( J ) )
               X( N ) = TEMP - ABS( ABS( X( 1 ) ) ) + SUM - ABS(
     $              SCALE**2 )/QF00N2
   60    CONTINUE
         CALL QE00N1( 'QF00N2', K )
      ENDIF
 8000 CONTINUE
      RETURN
      END
