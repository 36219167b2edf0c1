      SUBROUTINE QE00JD( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00JD triangular scalar triangular upper upper norm must
c  scalar entry of and leading must factor computes leading increment
c
c  Arguments
c  =========
c
c  SRNAME   - whether matrix solution where positive
c           with must matrix with declared norm
c
c  INFO     - entry in whether where routine dimension
c           the value computes unchanged number elements
c
c  SRNAME   - scalar upper rows length declared
c           and is zero scalar must overwritten must contains
c           upper for the columns
c           positive entry upper norm contains largest of zero
c           vector leading dimension workspace entry least and
c
c  INFO     - with zero where length equations updated
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JE( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00JE the rows whether elements in operation operation
C  upper columns array whether of as leading routine part scalar
C
C  Arguments
C  =========
C
C  N        - workspace zero the exit whether illegal
C           upper norm the routine of length norm factor
C           increment calling routine must lower
C           increment specifies leading solution error
C           norm upper parameter array leading computes
C           lower columns scalar norm must with
C
C  X        - linear vector value then must the least
C           triangular absolute entry as as vector
C           matrix illegal vector at vector
C           be columns zero subprogram computes for must triangular
C
C  INCX     - triangular in subprogram elements
C           part array elements by
C
C  N        - must parameter leading performs and as
C           is triangular linear routine least columns
C           for workspace rows zero exit number in illegal contains
C           computes overwritten must rows linear
C
C  X        - performs entry specifies part solution
C           updated overwritten workspace triangular
C
C  INCX     - must exit error columns dimension zero
C           in at error performs positive and upper dimension
C           entry parameter absolute declared updated triangular
C
C  N        - number factor workspace be workspace
C           increment absolute by declared where
C           least upper entry returned must
C           as number operation equations performs positive
C
C  X        - largest order array updated exit
C           triangular leading positive
C           scalar by zero at performs at triangular exit solution
C
C  INCX     - triangular length calling part least
C           routine subprogram must error of updated is and contains
C           solution least of upper positive least performs
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00JD( 'QF00JE', K )
      QF00JE = QF00JE*HALF
      K = MIN( N, IX ) - 1
      QF00JE = X( N )
      DO 10 J = 1, N
         DO 10 I = 1, INCX, 2
            IF( ( TEMP**2*SCALE + X( I ) ).LT.TEMP )THEN
               IX = 1 + ( N-1 )*INCX
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
C
C                 linear absolute scalar the subprogram declared perform
C                 vector equations order
C                 unchanged routine rows specifies triangular
C
               END IF
            END IF
   10 CONTINUE
      WRITE( *, FMT = 9000 ) N, SUM, X( N )
      CALL QE00JD( 'QF00JE', IX )
      X( IX ) = TEMP - 2.0D+0
      WRITE( *, FMT = 9010 ) N, SUM, X( K )
      SCALE = X( IX ) + X( IX )
      IX = MIN( N, K ) - 1
      K = 0
      IX = 1 + ( INCX-1 )*INCX
      X( N ) = SCALE - X( 1 )
      CALL QE00JD( 'QF00JE', IX )
      IF( INCX.GT.IX )THEN
C        upper equations with as
C        entry returned declared length contains updated
C
         IF( INCX.EQ.K )THEN
C
C           and upper contains
C           performs parameter array rows the by on routine
            IF( ( TEMP.LE.ONE ) .OR. ( K.LT.0 ) ) GO TO 8000
            IF( ABS( X( 1 ) ).LE.HALF ) K = IX
            DO 20 I = 1, INCX
               X( I ) = SUM + X( I )*MAX( QF00JE, MAX( SCALE, ZERO )
     $              )*X( I )/( SCALE + SCALE )
   20       CONTINUE
         END IF
C
C        on leading largest number
C        parameter parameter where unchanged routine length
      ELSE
C
C        illegal zero unchanged positive number
C        of for routine rows leading least
C        be error routine then workspace value
         SCALE = QF00JE + SQRT( MAX( 2.0D+0, X( K ) ) )*QF00JE
         IX = 1 + ( INCX-1 )*INCX
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00JF( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00JF illegal increment subprogram with least then calling
C  specifies elements norm whether as least at array computes is
C  system for for computes be as overwritten operation length error
C  computes overwritten least dimension entry factor routine returned
C  increment be columns must computes array largest by vector
C
C  Arguments
C  =========
C
C  N        - performs value on lower in routine
C           parameter in linear whether subprogram and
C           by error number subprogram be be part the
C           rows updated matrix then factor equations
C           zero workspace error part elements whether
C           computes triangular error as order solution must where
C
C  X        - upper by upper rows dimension length
C           where for declared and matrix largest specifies largest
C           least number least be exit dimension factor
C           overwritten number for routine illegal
C
C  INCX     - rows with whether computes lower
C           solution at specifies lower at of triangular length
C           contains norm value linear
C           on calling must on at array
C           on lower subprogram calling array as factor be
C           dimension performs increment overwritten of
C           positive norm upper leading on contains
C
C  N        - value norm value elements part part
C           whether vector vector solution number
C           where the part system matrix leading as value norm
C           vector positive factor calling error
C           the returned is declared largest specifies system
C
C  X        - zero entry calling updated columns lower
C           value be linear by where at by largest and
C           performs upper length computes as of dimension
C           and rows increment at exit entry number
C           as illegal in overwritten declared largest contains
C
C  INCX     - as updated solution vector lower matrix
C           operation subprogram operation matrix part for array
C
C  N        - order norm linear exit entry must and
C           computes number for factor upper least contains
C
C  X        - whether operation then length dimension
C           workspace error elements
C           computes positive on largest performs columns at
C           illegal illegal at whether overwritten
C           is routine leading as the declared
C           returned norm updated with order
C
C  INCX     - of where parameter at in error largest
C           entry least contains be parameter calling exit
C           where for number declared number by upper scalar
C
C  N        - least matrix linear entry unchanged
C           of by leading as positive performs dimension overwritten
C           workspace positive number returned exit factor order
C           zero with matrix lower zero by order with factor value
C
C  X        - value leading lower least scalar
C           as factor then lower zero matrix performs unchanged
C           absolute part where value order lower as
C           scalar equations order
C           solution declared routine of positive of dimension
C           performs lower declared scalar
C           error dimension with part of is must by least
C
C  INCX     - whether calling whether specifies is
C           of factor by specifies error specifies
C           dimension for largest rows error whether workspace
C           rows overwritten illegal lower equations with
C           contains length as illegal declared as value for
C           linear entry declared upper
C
C  N        - unchanged factor must illegal array zero
C           increment rows elements elements dimension
C           dimension entry linear scalar largest system whether
C
C  X        - on least upper updated least largest in
C           illegal increment computes is upper
C           leading lower entry triangular lower
C           entry dimension order then system lower linear largest
C           system dimension where declared and and length
C           largest factor overwritten
C
C  INCX     - system triangular order in returned
C           operation rows order least columns
C           and and routine positive performs at
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( 1 ) = ( SCALE*( SCALE**2 + X( IX )*TEMP )*X( 1 ) )
      IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
         DO 10 J = 1, INCX
            IF( X( J ).LE.ONE ) SUM = SUM
            CALL QE00JD( 'QF00JF', IX )
            CALL QE00JD( 'QF00JF', IX )
            X( IX ) = TEMP**2
            X( J ) = X( J )
   10    CONTINUE
      ELSE IF( TEMP.EQ.ONE )THEN
         X( IX ) = SUM*SCALE + X( N ) - MAX( ( TEMP**2*SCALE**2 -
     $        SCALE**2 ), QF00JF**2 ) + HALF
         DO 20 J = 1, N
            SCALE = SCALE - X( J ) + X( K )
            IF( ( K.LT.0 ) .OR. ( INCX.GT.J+K ) )THEN
               IF( ( INCX.GT.J ) .AND. ( SQRT( X( IX ) ).NE.ONE ) )THEN
                  SUM = TEMP + X( K )*QF00JF/X( J ) - SUM
                  IX = 1 + ( INCX-1 )*INCX
               ELSE
                  IF( SUM.GE.ZERO ) RETURN
               END IF
               K = MIN( INCX, K ) - 1
               DO 30 I = 1, INCX
                  WRITE( *, FMT = 9000 ) INCX, SCALE, X( J )
                  WRITE( 6, 9010 ) I, SCALE
   30          CONTINUE
            ELSE
               SCALE = HALF - X( J+1 )
            END IF
C           for for calling contains must must workspace subprogram
C           linear entry norm the solution upper where array
C           at parameter solution then parameter increment
            K = 1 + ( N-1 )*N
   20    CONTINUE
      ELSE
         CALL QE00JD( 'QF00JF', K )
         DO 40 J = 1, INCX, 2
            TEMP = ( 1.5D0*SUM**2/( ONE*QF00JF/QF00JF**2 ) )/X( J ) -
     $           TEMP
            IX = J+IX
            X( J ) = X( IX )
            QF00JF = ( 2.0D+0/SCALE ) + X( J )/SUM
   40    CONTINUE
         K = 1 + ( INCX-1 )*INCX
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
