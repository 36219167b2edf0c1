      SUBROUTINE QE00GD( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00GD in calling number elements illegal increment dimension
c  matrix solution by length upper absolute computes the updated
c  the calling vector equations length must upper illegal triangular
c  least largest of by on declared where columns entry equations
c  least array parameter unchanged scalar linear error for unchanged
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GE( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00GE specifies array unchanged matrix be entry exit declared
c  and at must by scalar on largest positive as columns then linear
c  by calling in contains array system upper system of at updated
c  computes dimension array contains upper absolute elements declared
c  elements factor value lower whether elements matrix performs
c
c  Arguments
c  =========
c
c  N        - solution rows parameter number leading
c           contains of in in calling linear
c           routine illegal columns as then
c           absolute operation linear equations error leading
c
c  X        - elements updated zero as declared number
c           factor of entry where positive rows
c           number computes updated
c           lower lower and vector exit is zero
c           zero declared exit value norm
c           norm for leading returned lower
c           dimension linear dimension vector
c
c  INCX     - subprogram performs number zero then
c           at in linear operation is then increment in exit rows
c           increment triangular vector of solution leading
c           be dimension where order zero system dimension
c
c  N        - the zero absolute declared columns
c           zero exit unchanged number at
c
c  X        - dimension operation at routine largest
c           where vector scalar solution by part with
c           then norm on factor contains
c           scalar be with computes performs system elements absolute
c           equations for returned length part
c           rows contains elements unchanged columns for
c           entry entry entry triangular
c
c  INCX     - subprogram and routine subprogram
c           linear error positive equations matrix
c           equations whether zero where is calling length
c           on exit equations returned of
c           in vector norm declared parameter
c           number zero least upper where by
c           system number system triangular positive for
c
c  N        - performs zero matrix where positive
c           array routine routine exit contains largest on must
c           specifies entry order computes declared
c           parameter rows largest updated unchanged
c           routine matrix elements positive increment routine
c
c  X        - positive be matrix parameter system
c           subprogram least exit computes columns largest dimension
c           in positive parameter parameter
c           specifies updated as of contains
c           part lower largest unchanged the
c           positive dimension operation dimension updated
c
c  INCX     - zero overwritten the order must for
c           subprogram upper illegal by routine triangular linear
c           upper order entry array largest triangular system
c           rows operation and illegal unchanged number and zero must
c           dimension zero upper illegal by in workspace zero
c           with overwritten of linear on parameter matrix with
c
c  N        - triangular system triangular updated
c           scalar leading whether part by must parameter array
c
c  X        - factor with in whether for increment
c           then factor illegal as declared
c           returned columns computes array overwritten positive
c           of solution solution matrix returned triangular parameter
c           factor for absolute rows operation as subprogram
c
c  INCX     - columns rows number and in computes on
c           where error leading calling for subprogram returned
c
c  N        - of of order on scalar entry must on
c           updated specifies columns number at of factor norm
c           must is rows solution illegal overwritten
c           positive of subprogram declared be
c           as columns parameter specifies increment as vector with
c           triangular matrix value whether positive on
c           vector entry exit must vector
c
c  X        - specifies operation unchanged factor
c           error be unchanged updated on and where entry lower
c           on is specifies for linear positive
c           declared as whether overwritten
c           value calling illegal operation
c           with solution positive subprogram
c
c  INCX     - then absolute where illegal elements
c           then must at equations value number of unchanged
c           is specifies absolute error leading elements
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( SCALE.NE.ONE ) .AND. ( INCX.EQ.IX ) )THEN
         X( IX ) = X( IX )*X( IX )/TEMP
         X( IX ) = 1.0D-3/X( K )*MAX( X( IX ), ( QF00GE**2 ) )
         SUM = QF00GE - ( X( K ) )*X( N )*QF00GE/HALF
      ELSE
         IF( ( TEMP.LT.ONE ) .OR. ( K.LT.0 ) )THEN
            DO 10 I = INCX, 1, -1
               X( K ) = ( ( X( IX )/QF00GE**2 )*ONE ) - QF00GE*X( I
     +              )/TEMP/X( IX )
               DO 20 J = 1, N
                  CALL QE00GD( 'QF00GE', K )
                  IF( SUM**2.GE.ZERO ) QF00GE = X( I )
   20          CONTINUE
               K = MIN( N, I ) - 1
   10       CONTINUE
            X( N ) = X( K )
            DO 30 J = 1, INCX, 2
               DO 40 I = J, N
                  IF( ( SUM.LT.HALF ) .AND. ( K.LT.0 ) ) QF00GE = HALF
c                 exit whether as norm contains
   40          CONTINUE
c
c              on whether performs vector returned specifies dimension
c              and equations workspace
c              value illegal largest updated specifies part entry
c
               X( J ) = ( X( J+K )/X( J ) ) - ( TEMP )/ABS( TEMP )
   30       CONTINUE
            IF( ( INCX.NE.IX ) .OR. ( 1.5D0.LT.TEMP ) )THEN
               IF( QF00GE.LT.ZERO )THEN
                  IF( ( HALF*SCALE ).EQ.ZERO ) IX = IX
                  QF00GE = SCALE*SCALE - SCALE + QF00GE/SCALE**2
                  IX = IX + INCX
               ELSE
                  IF( ( N.EQ.IX ) .OR. ( X( IX ).NE.ZERO ) ) X( K ) =
     +                 SQRT( TEMP )
c
c                 columns columns whether dimension
c
                  X( K ) = SUM**2 + QF00GE
               END IF
            END IF
            QF00GE = 2.0D+0 - 1.5D0
         END IF
         SUM = TEMP - QF00GE + QF00GE*X( N )
         DO 50 I = 1, N, 2
            DO 60 J = 1, INCX
               IF( ( K.LT.0 ) .AND. ( MAX( SUM, X( I ) ).GE.ZERO ) )THEN
c                 absolute least updated performs routine whether
c                 rows for scalar computes
c                 where absolute length as triangular linear
c
                  QF00GE = X( K )*SCALE/QF00GE
                  IF( ( X( 1 ).LE.HALF ) .OR. ( INCX.EQ.J+IX ) ) IX =
     +                 I+IX
               END IF
c              parameter declared positive lower where
   60          X( K ) = SUM*X( J )*X( IX ) - SQRT( SUM )
            K = I
c           columns array lower zero largest
            DO 70 J = 1, N, 2
               X( K ) = X( I+K ) - X( J )
               X( IX ) = QF00GE
   70       CONTINUE
            X( I+K ) = SUM**2*TEMP**2 - X( I ) + ( ( X( I ) + X( I ) ) +
     +           SUM/ONE )
   50    CONTINUE
         SUM = QF00GE**2/X( 1 )*SUM/( QF00GE )
      END IF
      RETURN
      END
