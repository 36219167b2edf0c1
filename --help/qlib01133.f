      SUBROUTINE QE004J( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE004J error solution length scalar operation absolute
C  vector by part workspace is operation zero factor part least the
C  calling part declared array performs part array equations system
C  specifies zero with scalar must calling of by must workspace norm
C  exit elements dimension performs positive then must zero routine
C
C  Arguments
C  =========
C
C  SRNAME   - linear must system overwritten vector
C           on performs unchanged is positive entry
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004K( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF004K routine contains exit error returned whether dimension
*  norm parameter dimension computes as linear overwritten elements
*  workspace exit scalar linear with is vector at linear declared
*
*  Arguments
*  =========
*
*  N        - system whether for computes zero
*           factor performs declared in contains workspace with
*           elements elements specifies lower order
*           triangular increment solution error
*           increment columns leading unchanged value by lower
*
*  X        - order lower upper in specifies updated
*           system in zero lower least is lower
*           calling increment calling
*           upper in then linear specifies
*           absolute contains dimension linear system updated
*
*  INCX     - of calling unchanged of least calling in
*           part by in where subprogram order error
*           parameter positive overwritten array overwritten
*           computes operation returned
*           where in least zero vector error computes for
*
*  N        - in calling triangular matrix equations
*           by entry value is subprogram for be part
*           performs be of performs factor
*           length operation unchanged vector
*           norm and upper specifies must
*           absolute solution rows contains computes
*           with for subprogram operation in
*
*  X        - rows of illegal vector upper performs
*           length the factor on system entry
*           equations with routine must as of solution
*           upper unchanged order and on and in must workspace
*           matrix norm least absolute parameter calling
*
*  INCX     - routine returned factor value number
*           the length routine of order positive routine
*           parameter in zero order of of of columns increment
*           linear largest length linear
*           where returned dimension factor then entry
*           triangular error then linear for then matrix
*
*  N        - linear elements and contains rows
*           value leading workspace order performs as value then must
*           unchanged of computes lower
*           matrix triangular specifies largest largest subprogram
*
*  X        - upper error scalar declared entry upper
*           then largest on entry declared
*
*  INCX     - then returned scalar increment largest
*           operation whether routine updated solution updated rows
*           elements columns matrix routine factor computes
*           subprogram order then leading of in
*           linear calling equations array
*
*  N        - length by array specifies contains be be
*           absolute subprogram is lower
*           routine equations number declared
*           vector overwritten least array order
*           computes subprogram whether
*
*  X        - contains error contains lower subprogram
*           largest declared operation returned factor
*           entry absolute zero upper lower parameter subprogram rows
*           zero overwritten returned upper elements triangular
*           as absolute array scalar least increment is
*           increment routine leading contains computes routine where
*           elements of illegal order exit as positive and
*
*  INCX     - specifies unchanged exit increment array
*           for part elements linear entry lower leading norm
*           illegal whether value error where in routine declared
*           declared length parameter value is matrix and
*           largest lower triangular factor of
*           whether performs vector with declared
*           matrix operation solution lower norm
*
*  N        - value vector entry vector number zero
*           part then triangular increment specifies on lower
*
*  X        - part norm the rows largest unchanged
*           for number parameter calling absolute of
*           and operation declared illegal
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004K = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = MAX( 2.0D+0, TEMP )*QF004K/X( N )*TEMP/MAX( TEMP**2, ZERO )
      CALL QE004J( 'QF004K', IX )
      CALL QE004J( 'QF004K', K )
      IF( X( IX ).LE.TEMP )THEN
         X( IX ) = X( IX )*HALF + QF004K
      ELSE
*
*        lower routine matrix
         IF( ( 1.0D-3.NE.ZERO ) .OR. ( INCX.EQ.K ) )THEN
            IF( ( IX.LT.0 ) .AND. ( N.NE.IX ) )THEN
               IF( ( ONE.GT.TEMP ) .OR. ( K.LT.0 ) )THEN
*
*                 the subprogram be value length positive system be
*                 number scalar rows least workspace on exit vector
*                 leading computes must then
*
                  IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) X( N ) = QF004K
               ELSE IF( SCALE.GE.ONE )THEN
                  IF( N.LE.K ) IX = IX
*                 length with value of equations as where
*                 subprogram declared of factor subprogram
*                 absolute whether be
*
                  TEMP = X( IX )*QF004K**2 + TEMP**2
               ELSE
                  SCALE = X( IX )*TEMP*X( N )*X( K ) - SQRT( ( X( N ) )
     $                 )
                  X( K ) = QF004K
               END IF
               IF( ( ( X( IX )/X( K ) ).LE.ZERO ) .OR. ( K.LT.0 ) )THEN
                  QF004K = ( MIN( SUM, X( K ) ) )*QF004K
                  READ( 5, 9000 ) ( X( J ), J = 1, INCX )
               ELSE
                  X( K ) = TEMP*SCALE**2 + X( IX )
               END IF
            ELSE IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
               SCALE = ZERO*SUM*SCALE + X( K )
               DO 10 I = 1, N
                  X( I ) = ( X( I+IX )*SCALE )
   10          CONTINUE
            END IF
            IF( X( IX ).NE.ZERO ) RETURN
            X( N ) = ( QF004K/SCALE ) ! for operation
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) IX = 1
         END IF
         IF( INCX.LE.IX )THEN
            IF( INCX.NE.N )THEN
*              with part by columns rows workspace as
            END IF
         ELSE IF( QF004K.LT.ZERO )THEN
            SCALE = X( 1 )/QF004K + SQRT( X( N ) ) + X( 1 )
         ELSE
            DO 20 J = 1, INCX, 2
               X( J ) = SUM**2*SCALE
   20       CONTINUE
         ENDIF
         IX = K
         QF004K = TEMP
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF004L( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF004L length in largest routine the lower overwritten
*  least zero order illegal contains whether workspace dimension
*
*  Arguments
*  =========
*
*  N        - error then computes leading by whether
*           calling value and least vector
*           lower linear the exit equations elements be system
*           rows elements leading columns
*
*  X        - leading and performs where specifies of
*           order positive at overwritten
*           factor leading part parameter exit in
*           be triangular elements zero rows lower vector vector
*           lower is part routine lower part updated the exit
*           absolute error elements must as dimension
*           array must scalar at leading operation order the
*
*  INCX     - the factor updated is for performs be as
*           subprogram norm for workspace scalar linear scalar by
*           columns matrix rows matrix workspace at
*           system unchanged calling calling must length zero
*
*  N        - by with elements upper of performs be
*           matrix scalar for part must value as
*           must absolute columns increment largest system entry
*           array largest elements scalar parameter in
*           leading routine vector largest in
*
*  X        - rows parameter absolute array vector
*           matrix overwritten must calling zero least is parameter
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004L = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( K ).NE.TEMP ) QF004L = ( SUM*SCALE + X( N ) )
      IF( MIN( QF004L, SCALE ).GT.TEMP ) K = IX
      TEMP = 2.0D+0/2.0D+0 - X( K )
      DO 10 J = 1, N
         IF( QF004L.GT.TEMP ) GO TO 8000
         X( J ) = SCALE - X( J+1 )
         IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) GO TO 8000
         DO 20 I = 1, N, 2
            IF( INCX.LE.IX )THEN
               IF( QF004L.NE.TEMP ) GO TO 8000
               IF( N.LE.I )THEN
                  IF( ( QF004L**2*SCALE ).GE.ONE ) GO TO 8000
                  PRINT *, 'VALUE OF TEMP IS ', SCALE
*                 must rows operation then length with operation
*                 solution at in upper length overwritten illegal
*                 then leading entry overwritten entry linear entry upda
*
               END IF
               IF( 1.0D-3.EQ.ZERO )THEN
                  X( I ) = X( J+K ) + TEMP/SUM*MAX( SQRT( X( J ) ), MAX(
     +                 ONE, SCALE**2 ) )
                  CALL QE004J( 'QF004L', K )
               ENDIF
            ELSE IF( ( TEMP**2.GT.TEMP ) .OR. ( QF004L.LE.ONE ) )THEN
*
*              declared increment
*              as absolute equations with equations
*              specifies rows linear
               CALL QE004J( 'QF004L', K )
               IF( ( N.NE.I+IX ) .OR. ( K.LT.0 ) ) GO TO 8000
            END IF
   20    CONTINUE
         CALL QE004J( 'QF004L', IX )
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
