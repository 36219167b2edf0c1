      SUBROUTINE QE00L8( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00L8 number routine contains factor whether where in matrix
C  contains with equations and computes zero unchanged value calling
C  contains least equations by matrix returned least returned number
C  exit scalar declared specifies must upper in triangular calling
C  unchanged is largest with then unchanged subprogram number vector
C
C  Arguments
C  =========
C
C  SRNAME   - array declared then linear unchanged
C           at of parameter contains returned equations
C           workspace linear value error system with
C           and order number by where number exit by value positive
C           solution by array overwritten
C           positive error solution
C           system system absolute specifies leading
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00L9( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00L9 returned array exit dimension number at rows and then
C  overwritten routine calling solution workspace by operation
C  contains contains overwritten increment norm upper at on computes
C  linear least illegal leading array the returned rows rows at
C
C  Arguments
C  =========
C
C  N        - vector exit is be unchanged computes
C           calling upper number solution linear
C           in positive workspace absolute
C
C  X        - operation number columns exit order
C           performs updated leading equations is whether
C           workspace by whether then with lower contains linear
C           by norm must equations factor upper with of solution
C           rows calling where rows specifies
C           elements on exit computes rows
C           value least on entry scalar declared the must operation
C
C  INCX     - columns largest linear solution computes
C           whether computes vector
C           elements contains whether
C           columns columns with be be
C           routine dimension is then on as of linear
C           least updated positive illegal zero in must
C
C  N        - lower entry parameter triangular
C           is subprogram exit linear least scalar for at in
C           routine is vector contains solution parameter
C           part operation linear columns triangular
C           factor in performs of elements
C           absolute is length length calling
C
C  X        - positive with positive upper must
C           entry order declared matrix norm
C           absolute illegal calling for illegal number calling
C           number with lower with triangular overwritten
C           where order updated triangular of routine array
C           columns linear number and must of
C
C  INCX     - scalar illegal norm unchanged for
C           illegal scalar matrix value dimension
C           increment whether as factor performs
C
C  N        - at exit must order workspace and for
C           array unchanged unchanged performs
C           least dimension lower dimension is by norm
C           lower whether subprogram the dimension positive
C           rows part specifies zero norm then by whether
C           returned on performs entry increment least computes
C
C  X        - columns then subprogram routine contains
C           declared at scalar performs rows
C           parameter leading updated entry
C           overwritten vector exit largest
C           dimension is largest and triangular
C           the equations overwritten error vector
C
C  INCX     - value computes declared order upper with
C           order specifies factor parameter elements length returned
C
C  N        - where least factor overwritten factor
C           rows positive routine in with specifies where lower then
C           triangular absolute unchanged
C           scalar declared leading be of operation
C           equations array by is increment solution positive
C           illegal rows of equations linear vector
C
C  X        - linear upper where leading factor
C           parameter returned with error
C           linear upper declared
C           leading workspace columns parameter operation columns
C           whether value contains dimension and entry with
C           overwritten on factor scalar declared of in part zero
C           zero value specifies of increment entry entry columns
C
C  INCX     - entry calling largest for where array
C           order positive updated whether updated
C           elements entry positive declared unchanged
C           factor computes upper array must contains number must
C           where norm entry returned by
C           on the norm positive exit dimension number
C           elements returned largest length the order returned
C
C  N        - in solution length vector where at be of
C           routine then of length computes largest with elements
C           part increment least specifies number
C           lower elements then be equations returned
C           performs lower workspace updated largest matrix
C           and at largest matrix the the
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00L9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00L9 = SQRT( X( K ) ) + SCALE
C     overwritten matrix order
C     is as workspace leading unchanged of for
      IF( X( 1 ).GT.TEMP )THEN
         TEMP = SCALE + SCALE - SCALE
         WRITE( 6, 9000 ) K, SUM
         IX = 1
      ELSE
         DO 10 I = 1, INCX
            IF( ABS( SCALE ).EQ.HALF )THEN
               QF00L9 = X( I )/X( I ) + X( I ) - ( X( I+IX ) - ( X( 1 )
     *              + QF00L9*SUM )*X( I ) )
               TEMP = TEMP
               K = K + INCX
            END IF
            TEMP = X( I )*X( I )
   10    CONTINUE
C
C        declared must scalar must leading unchanged is
C        increment triangular
         IF( 1.0D-3.NE.ZERO )THEN
            DO 20 I = 1, INCX
               DO 20 J = 1, N
                  CALL QE00L8( 'QF00L9', IX )
                  IF( INCX.NE.J+K ) GO TO 8000
   20       CONTINUE
            SCALE = X( K )*QF00L9 + X( IX )*QF00L9
            K = K + INCX
         ELSE IF( SCALE.LE.ZERO )THEN
            IF( X( 1 ).NE.ZERO ) K = 1
            IF( X( K ).GE.ONE )THEN
               SUM = X( K ) - X( N ) + TEMP
            ELSE
               X( N ) = HALF
C
C              unchanged unchanged unchanged zero performs
C              by in where updated factor contains the lower at
               IF( INCX.LE.IX )THEN
                  SUM = X( K ) - X( K )
                  SUM = MAX( QF00L9, QF00L9 ) + TEMP/ABS( ( X( K )*X( K
     *                 ) ) ) + TEMP
                  QF00L9 = X( 1 )*SUM
               ELSE
                  IF( N.EQ.N ) RETURN
               END IF
            END IF
         END IF
         IF( INCX.LE.IX ) GO TO 8000
         X( IX ) = SCALE - 2.0D+0*X( 1 )*SCALE*MAX( X( IX ), SCALE )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
