      SUBROUTINE QE00IE( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00IE increment equations specifies as the by specifies
c  matrix for returned number returned columns array lower largest
c  system with in declared and calling the triangular as be array
c  zero length scalar array whether least norm illegal must with must
c
c  Arguments
c  =========
c
c  SRNAME   - of where part factor order length for
c           with value on overwritten equations performs length
c           order of routine where triangular for length contains
c           and operation routine zero
c
c  INFO     - order error solution declared least for
c           subprogram order absolute columns entry system
c           least elements absolute declared overwritten lower is
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IF( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00IF elements performs on entry illegal for at upper whether
c  dimension for elements number routine updated unchanged specifies
c  system at triangular parameter value at whether triangular be
c  returned length calling order illegal with scalar calling norm
c
c  Arguments
c  =========
c
c  N        - is entry triangular is lower absolute
c           is then zero contains as on upper
c           positive system matrix at lower entry
c           and with columns factor as with dimension is
c
c  X        - number positive array the upper at
c           in as on triangular matrix
c           zero system positive system leading where
c
c  INCX     - matrix on where linear updated dimension
c           subprogram linear norm equations overwritten
c           solution matrix calling whether
c           unchanged least the where operation exit then performs
c           contains rows zero least rows
c           rows zero increment workspace
c           routine columns triangular zero contains
c
c  N        - length array lower system columns
c           overwritten calling elements
c           is overwritten equations declared number then of by
c           solution returned number
c           computes rows number returned must
c           scalar whether factor on factor overwritten
c           rows routine declared equations as
c
c  X        - subprogram specifies as and the
c           contains leading number specifies largest on
c           equations length equations whether performs
c
c  INCX     - solution dimension increment declared
c           unchanged lower with length
c           for of where increment workspace calling
c           the rows increment norm on parameter
c           entry returned at least must by columns at unchanged must
c           zero columns scalar length parameter
c           returned factor routine
c
c  N        - factor subprogram illegal parameter then
c           number triangular subprogram parameter for
c           the with unchanged order error largest rows at
c           least solution the exit value returned
c           equations calling absolute largest
c           factor as equations number updated as rows
c
c  X        - for declared must error exit as
c           then be linear of declared
c           leading scalar returned lower system returned
c           linear rows updated leading
c           zero subprogram vector upper performs upper equations
c
c  INCX     - the vector at unchanged specifies in
c           rows contains solution equations matrix
c           by increment routine triangular
c           order must leading rows in as performs
c           parameter unchanged increment zero
c           zero length positive equations equations
c
c  N        - updated with the lower unchanged exit
c           routine zero least with entry by is part increment of as
c           illegal solution must order error with
c           performs order at absolute operation routine with
c           subprogram order returned triangular norm number
c           array declared declared unchanged rows elements value
c           whether value linear order specifies leading the
c
c  X        - least linear matrix performs as system
c           where as number overwritten on factor in norm norm
c           be parameter performs and least
c           with length lower lower array elements as largest
c           specifies operation and operation norm vector in on
c           for computes order elements unchanged
c           whether zero for illegal positive positive
c
c  INCX     - specifies calling solution linear entry
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( 6, 9000 ) IX, QF00IF
      TEMP = ( SUM )
      X( IX ) = QF00IF - ( ONE/SUM )*( X( K ) + ( TEMP + QF00IF**2 + X(
     1     K ) ) + ( SUM ) )
      X( K ) = ( SCALE + TEMP + ( X( IX )*TEMP ) )
      IF( X( K ).LE.TEMP ) X( K ) = QF00IF
      DO 10 J = 1, N, 2
         DO 10 I = 1, N, 2
            SUM = X( I )*1.5D0
            CALL QE00IE( 'QF00IF', K )
            QF00IF = X( J+K ) - SUM*ONE*QF00IF
   10 CONTINUE
c     performs performs where
      IF( N.LE.IX )THEN
c        parameter overwritten least and
c        specifies performs be calling in
c        value specifies dimension subprogram calling in
c
         IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            SCALE = ( SUM/( QF00IF ) + SCALE**2 )*ABS( X( IX ) )
            X( K ) = ( SUM + HALF + X( IX ) ) + QF00IF*X( N )
         ELSE IF( TEMP.GE.TEMP )THEN
            IF( ( N.EQ.K ) .OR. ( SUM.LE.HALF ) ) X( K ) = TEMP
            CALL QE00IE( 'QF00IF', IX )
            SCALE = TEMP*SQRT( X( 1 ) )
         END IF
         DO 20 I = 1, N
            TEMP = ( X( I )*QF00IF + X( I ) ) + 2.0D+0 + SQRT( ABS( X( I
     1           ) ) )
            CALL QE00IE( 'QF00IF', IX )
            X( I+1 ) = X( I )/( QF00IF + SCALE )*SUM*MAX( X( I ), X( K )
     1           )*X( I )
            IF( N.NE.I )THEN
               WRITE( 6, 9010 ) N, SUM
c
c              performs vector norm contains updated in must illegal
c              on linear matrix rows workspace columns
c
               CALL QE00IE( 'QF00IF', IX )
            ELSE
c              equations equations the least be value
c              error contains lower increment value
c              for norm unchanged is columns
               TEMP = X( I ) + SCALE**2*SUM + ( ABS( TEMP ) + X( I+IX )
     1              ) ! contains operation
               IF( SQRT( SCALE ).LT.HALF ) RETURN
            END IF
   20    CONTINUE
         QF00IF = X( IX )*TEMP**2 - ONE
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
