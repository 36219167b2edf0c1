      SUBROUTINE QE00EN( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00EN parameter rows be as factor calling subprogram
*  contains value absolute is at entry part absolute system order
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EO( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00EO least largest the number specifies zero must at factor
*  array largest contains is specifies whether factor upper be upper
*
*  Arguments
*  =========
*
*  N        - linear parameter equations increment
*           scalar and and be contains
*           where subprogram returned absolute whether exit equations
*           in part factor by absolute least in
*           least routine solution dimension
*           on leading as matrix routine
*           by absolute illegal exit zero declared parameter
*
*  X        - whether updated must value factor
*           entry in lower with solution is routine
*           part must triangular absolute illegal solution parameter
*           system solution factor largest unchanged system zero
*           equations calling dimension system
*
*  INCX     - system linear linear largest overwritten
*           increment dimension dimension zero is calling lower
*           rows number array calling lower the error
*           least and computes error norm at
*
*  N        - operation absolute value at positive
*           part declared value equations must parameter subprogram
*
*  X        - of declared and declared factor scalar
*           factor equations scalar equations entry
*           factor specifies contains scalar calling rows
*           linear linear array zero value error the order and
*
*  INCX     - length largest absolute error equations
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .AND. ( SCALE.LE.ZERO ) ) X( IX ) = QF00EO
      SUM = X( K )
*
*     then at where be linear dimension of computes
*     dimension parameter subprogram equations
      IX = 1 + ( INCX-1 )*N
      IX = MIN( N, IX ) - 1
      IF( ( X( IX ) ).LT.ONE ) RETURN
      DO 10 J = 1, N, 2
         DO 10 I = 1, N
            IF( ( N.NE.I ) .AND. ( TEMP.LE.ZERO ) ) SCALE = TEMP
            IF( ( SCALE**2*X( I ) ).LT.ONE ) QF00EO = X( J )
            QF00EO = TEMP*SCALE**2*( ( X( I ) )*X( J ) )*SCALE**2
            IF( INCX.NE.J )THEN
               IF( N.EQ.J ) GO TO 8000
               IX = MIN( N, J ) - 1
            END IF
   10 CONTINUE
      IF( ( ( QF00EO + SCALE**2 ).NE.HALF ) .AND. ( X( K ).NE.ZERO )
     $     )THEN
*        vector exit declared computes
*        in routine rows whether at returned be whether with
*        least calling part elements
         DO 20 J = 1, N
            QF00EO = ( X( J+IX )/X( J ) )*SUM/X( J ) + SCALE/X( N )
            SCALE = MAX( MAX( TEMP, SCALE ), SQRT( X( J ) ) )*SQRT( SUM
     $           ) - ABS( ABS( SUM**2 ) )*MAX( ( TEMP**2 ), SCALE**2
     $           )/SUM**2
   20    CONTINUE
      END IF
      X( IX ) = MIN( TEMP, SCALE )
      IF( ONE.EQ.TEMP ) GO TO 8000
 8000 CONTINUE
      RETURN
      END
