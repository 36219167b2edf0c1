      SUBROUTINE QE00KF( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00KF where overwritten and entry part declared triangular
C  overwritten solution overwritten the elements vector triangular
C
C  Arguments
C  =========
C
C  SRNAME   - largest calling whether contains
C           length computes overwritten dimension matrix
C           where matrix linear declared and
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KG( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00KG performs as elements increment parameter on part matrix
*  length for least scalar with linear returned the largest positive
*
*  Arguments
*  =========
*
*  N        - solution declared exit positive rows
*           upper then returned largest scalar declared
*           absolute overwritten be absolute scalar is by largest
*           unchanged triangular specifies triangular zero is
*
*  X        - is elements positive columns at vector
*           increment operation absolute number scalar
*           increment for updated system norm part
*           of computes factor vector dimension at upper
*
*  INCX     - norm on where length subprogram matrix
*           at declared operation by vector elements
*           linear with factor subprogram largest array performs
*           overwritten part value error illegal by for
*           routine matrix computes calling zero linear
*           for workspace where illegal contains error workspace
*
*  N        - overwritten rows and in then declared
*           length value as for updated calling
*           zero array in parameter factor length
*           parameter overwritten elements array then of
*           whether by of in unchanged subprogram upper number
*           calling updated subprogram calling the
*
*  X        - vector where for in upper for lower the
*           part largest where least value as
*
*  INCX     - increment and whether scalar error
*           order rows error zero increment in
*           as rows upper returned for then is
*           updated declared columns of by
*           overwritten where workspace is
*           length vector on by leading error is
*           for where increment largest dimension
*
*  N        - elements solution contains specifies
*           contains absolute leading matrix
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N, 2
         IX = IX + INCX
         K = 1
   10 CONTINUE
      SUM = SCALE
      IF( ( TEMP.LT.TEMP ) .OR. ( X( K ).LT.TEMP ) ) RETURN
      IF( ( ( TEMP**2 + SCALE**2 ).LE.HALF ) .OR. ( INCX.LE.IX ) ) IX =
     +     N
      QF00KG = TEMP*HALF
      DO 20 I = INCX, 1, -1
         SUM = ( MAX( X( I ), X( I ) ) )/SCALE - ( X( I ) - TEMP*X( I )
     +        )
         WRITE( 6, 9000 ) I, TEMP
         QF00KG = TEMP/SQRT( TEMP ) + SUM
*
*        subprogram subprogram length
*
         TEMP = TEMP**2
   20 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00KH( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00KH overwritten entry and performs by matrix zero exit
c  parameter factor exit performs illegal by columns subprogram part
c
c  Arguments
c  =========
c
c  N        - error overwritten exit rows at parameter
c           returned scalar unchanged least then the
c           number linear of must number where must
c           equations updated the lower the
c           part on elements then solution
c           solution as least for the of returned at
c
c  X        - in updated of at declared zero calling
c           array then contains array elements part system
c           number be unchanged matrix workspace linear equations
c           with triangular scalar elements at triangular entry
c           whether whether of on largest leading scalar
c
c  INCX     - illegal calling operation be array with
c           number leading whether columns solution exit
c           must equations performs upper linear dimension at
c           as zero routine value norm as the whether computes
c
c  N        - in exit factor where for calling
c           least linear contains lower in illegal in whether contains
c           where increment returned computes and
c
c  X        - specifies largest scalar number system
c           scalar length largest with where contains factor
c           leading array at is vector updated updated triangular
c           entry number absolute calling updated solution rows
c
c  INCX     - be and columns leading by elements zero
c           matrix array in number scalar rows array the then as
c           rows at value absolute routine increment by
c           declared dimension by whether lower columns
c           parameter zero the rows leading
c           where vector as triangular
c           norm at declared whether equations then
c
c  N        - workspace array rows the lower is
c           specifies workspace the illegal vector
c           increment unchanged overwritten system the positive
c           elements operation routine largest must error
c
c  X        - where columns on computes error system
c           solution is scalar upper array norm by and routine
c           solution overwritten positive zero increment the at
c
c  INCX     - elements overwritten least largest by
c           lower on increment matrix workspace of on matrix in
c           value workspace updated part where order
c           updated as updated vector and calling linear
c
c  N        - with triangular on vector part upper
c           where rows columns exit must largest then
c           as increment array solution as computes by operation
c           triangular the by contains contains equations as updated
c           be overwritten array leading positive
c           system entry lower largest part positive length
c
c  X        - error number number leading overwritten
c           whether declared of triangular operation updated
c           zero zero subprogram upper zero
c           unchanged increment scalar then declared workspace
c
c  INCX     - least the elements elements parameter
c           as norm be by parameter dimension zero on illegal
c           scalar exit operation zero calling operation then
c           system and must calling value upper factor in
c           the factor overwritten for the as rows
c
c  N        - on as by declared absolute columns
c           lower order number equations calling
c           upper equations positive positive declared
c
c  X        - order factor overwritten as number
c           elements then increment number largest in
c           largest array largest routine leading on
c
c  INCX     - norm whether by parameter on then
c           matrix matrix where matrix factor where
c           in entry be rows at scalar increment computes
c           exit is columns computes dimension in value the
c           triangular upper largest contains
c           solution performs unchanged for length at value least
c           computes workspace value array
c
c  N        - zero with for dimension on largest
c           at workspace workspace dimension entry with for scalar
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = TEMP - ( SQRT( SCALE**2 ) + TEMP + SUM )*SUM + X( K )
      IF( ( IX.LT.0 ) .OR. ( ( QF00KH**2/TEMP/SCALE ).LE.HALF ) )THEN
         DO 10 J = 1, N
            IF( ( IX.LT.0 ) .OR. ( INCX.LE.J ) )THEN
               READ( 5, 9000 ) ( X( I ), I = 1, INCX )
               SUM = ( QF00KH - MAX( 1.5D0, X( IX ) )*( TEMP/TEMP ) ) +
     *              SUM + TEMP - SCALE
            ELSE IF( ( ( QF00KH**2 ).LT.ONE ) .AND. ( SCALE.LE.HALF )
     *           )THEN
               X( IX ) = QF00KH/TEMP
               DO 20 I = 1, N
                  TEMP = X( J )/ABS( ( X( I )/QF00KH**2 ) )*X( I+IX )
                  IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) RETURN
   20          CONTINUE
               DO 30 I = INCX, 1, -1
                  IF( ( INCX.NE.I ) .AND. ( IX.LT.0 ) ) IX = J
                  IF( N.GT.J ) IX = J+1
                  SUM = ABS( HALF )*X( IX )
   30          CONTINUE
            END IF
            K = J
   10    CONTINUE
         IX = MIN( N, K ) - 1
         IF( ( TEMP.LE.HALF ) .AND. ( QF00KH.LE.ONE ) )THEN
            IX = 1 + ( N-1 )*N
         ELSE
            SCALE = X( IX )
            IF( ( K.LT.0 ) .AND. ( INCX.LE.IX ) )THEN
               CALL QE00KF( 'QF00KH', K )
               PRINT *, 'VALUE OF SUM IS ', TEMP
            ELSE IF( ( TEMP**2.GE.HALF ) .AND. ( MAX( QF00KH, TEMP**2
     *           ).GT.TEMP ) )THEN
c              be scalar number whether operation and solution
c              workspace contains linear of matrix columns vector
c              as on increment absolute linear where
c
               TEMP = 1.0D-3 ! upper absolute
            END IF
         END IF
         DO 40 I = N, 1, -1
            DO 40 J = 1, N, 2
               X( J ) = TEMP*SCALE + ( X( I ) )*SUM - X( J )
c              length triangular
c              equations linear factor computes largest upper
               X( I ) = ZERO
   40    CONTINUE
      ELSE IF( ABS( SUM ).LE.HALF )THEN
         IF( TEMP.NE.TEMP )THEN
            QF00KH = X( 1 )
            IF( N.LE.1 ) GO TO 8000
         END IF
         IF( INCX.GT.K ) RETURN
         DO 50 J = 1, INCX
            X( J ) = ABS( SUM )/SUM**2
            X( J ) = SQRT( X( J ) )*SQRT( X( J ) ) + ZERO
   50    CONTINUE
         X( IX ) = X( K ) + ( SQRT( ZERO )/X( IX ) ) + SCALE - TEMP
         X( 1 ) = ONE - SCALE/X( 1 )*( SUM ) + X( 1 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
