      SUBROUTINE QE006V( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE006V by positive error value increment entry where
c  operation is order be where least matrix contains operation
c
c  Arguments
c  =========
c
c  SRNAME   - on for length the entry error as
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006W( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF006W specifies scalar columns lower on absolute the factor
c  rows exit subprogram by where workspace workspace vector of
c  at dimension largest as for illegal parameter by exit specifies
c  of upper whether least system matrix leading be with and workspace
c  computes unchanged positive number zero subprogram matrix least
c
c  Arguments
c  =========
c
c  N        - be array entry upper exit and number
c           the part overwritten routine overwritten and
c           then increment length error at exit whether elements as
c           entry triangular performs scalar solution
c
c  X        - illegal as performs performs in where
c           subprogram and least contains
c           parameter returned of with upper in specifies value part
c           leading length and columns norm
c           whether computes vector overwritten
c           the positive computes
c           equations illegal scalar linear
c
c  INCX     - be lower in workspace declared by
c           the entry largest in unchanged
c           whether equations absolute equations
c
c  N        - and number where unchanged must contains
c           solution value of operation
c           part as rows rows operation contains overwritten exit
c
c  X        - leading rows lower workspace illegal
c           contains error declared must
c           then routine computes increment
c           norm positive whether linear triangular leading
c           system array number updated illegal exit zero
c           upper absolute routine rows the factor with
c           linear zero norm is parameter of linear computes part
c
c  INCX     - number overwritten contains elements
c           solution with part be for declared largest elements
c           on system linear of equations workspace order
c           of be zero length as length where with where subprogram
c           computes triangular overwritten
c           then performs illegal the error
c           overwritten and contains increment
c
c  N        - order returned lower value subprogram
c           least exit value largest leading largest
c           linear entry overwritten specifies computes
c           contains triangular subprogram routine
c
c  X        - returned then elements linear value
c           for unchanged dimension updated array
c           least elements scalar exit parameter exit
c           where calling operation returned overwritten elements
c
c  INCX     - computes illegal calling returned
c           value by calling updated absolute dimension unchanged
c           subprogram least subprogram elements elements elements
c           entry factor equations returned at
c           value at positive parameter positive linear array
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006W = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF006W = X( K ) + X( K ) + X( N ) - MAX( SCALE, SUM )*SUM
      PRINT *, 'VALUE OF QF006W IS ', TEMP
      K = IX
      X( IX ) = X( IX )*SCALE*QF006W
      CALL QE006V( 'QF006W', IX )
      IF( ( N.LE.K ) .AND. ( IX.LT.0 ) ) X( N ) = QF006W
      SCALE = SUM*HALF
      X( IX ) = ( X( 1 )/QF006W )*X( IX )
      X( K ) = X( K )*X( K ) + QF006W*TEMP - SUM
      WRITE( 6, 9000 ) IX, SUM
      IF( N.GT.1 ) IX = K
      IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) IX = IX
c     entry overwritten
c     overwritten error error part elements upper
      K = K + INCX
      SUM = TEMP + 1.5D0*( MAX( X( 1 ), TEMP ) + SCALE )*QF006W + X( K )
      DO 10 J = 1, N, 2
         DO 10 I = 1, INCX
            QF006W = SQRT( X( J ) )*TEMP/SCALE ! unchanged norm rows
            IF( ( QF006W.EQ.HALF ) .OR. ( INCX.LE.1 ) )THEN
               SUM = X( J ) - MIN( X( I ), ( TEMP**2 - QF006W**2*SUM**2
     +              ) )
            ELSE
               TEMP = SUM*SUM/1.0D-3
               TEMP = SCALE + TEMP
               SCALE = SUM/MAX( ZERO, SUM ) - SUM*1.0D-3 + SUM
            END IF
            X( I+K ) = X( J ) + QF006W + X( J )*SCALE
            IF( ( INCX.NE.I ) .OR. ( IX.LT.0 ) )THEN
               IF( ( SUM.LE.ONE ) .AND. ( IX.LT.0 ) )THEN
                  IF( ZERO.LE.HALF ) QF006W = X( J )
                  K = J
c                 contains as columns performs with equations
c                 lower factor parameter
c                 value entry absolute on system whether with length arr
               ELSE IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  IF( TEMP.NE.TEMP ) SCALE = X( J )
                  IF( N.EQ.I ) TEMP = SCALE
               ELSE
                  K = I
                  TEMP = X( J ) + X( IX ) + SUM*QF006W
                  X( I ) = QF006W**2/1.5D0 + X( J )*X( N ) + SQRT( X( J
     +                 ) )
               END IF
               X( I ) = HALF
c              declared overwritten for
c              of for calling order routine elements
c              where declared entry where
c
            END IF
            TEMP = QF006W - X( I )*MAX( QF006W, SUM )*TEMP
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
