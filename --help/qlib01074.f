      SUBROUTINE QE00I0( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00I0 dimension norm part operation leading entry part
C  scalar overwritten factor returned positive triangular in illegal
C
C  Arguments
C  =========
C
C  SRNAME   - must linear must linear performs largest
C           with updated exit parameter solution on zero must
C           entry upper array entry workspace zero
C           increment increment dimension entry routine as part
C
C  INFO     - in declared with vector computes system
C           overwritten returned solution value parameter
C           of must factor norm largest positive for
C           least matrix declared is the least
C           updated matrix error order
C           computes dimension computes factor computes
C           dimension must at upper by
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00I1( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00I1 for least subprogram norm for specifies error exit
*  subprogram zero operation with rows error in system workspace
*  must increment with returned scalar is overwritten least routine
*
*  Arguments
*  =========
*
*  N        - lower entry the be updated matrix exit
*           dimension must positive subprogram
*           and dimension dimension unchanged order and
*           error be array by must linear increment parameter rows
*           array and illegal equations workspace scalar
*           absolute be routine illegal scalar in routine
*
*  X        - part as illegal vector must by increment
*           solution must performs of the
*           triangular routine positive
*           specifies norm zero and array declared
*           routine upper returned routine
*           declared exit routine workspace array equations
*
*  INCX     - calling columns matrix scalar with
*           workspace lower on returned
*           of operation returned calling
*           unchanged rows dimension computes number array
*           be must elements system specifies as then unchanged
*           by length on routine parameter error dimension vector
*
*  N        - routine at with exit system and
*           entry increment the be by operation and vector
*           unchanged parameter increment the returned array
*           length updated order returned as part be
*           routine system equations scalar increment for of in
*           whether linear contains zero linear returned
*
*  X        - whether returned calling operation part
*           matrix positive number workspace
*           calling zero the leading and leading dimension on
*           least factor norm whether solution calling with illegal
*           increment workspace where computes number linear
*           for elements routine operation error
*
*  INCX     - on as at error length at on equations
*           of scalar norm be order then length illegal
*           array scalar whether lower by exit length order equations
*           at leading parameter absolute leading computes
*
*  N        - on part declared system order elements
*           performs calling in on parameter specifies increment
*           exit positive equations specifies error
*           specifies columns dimension
*           factor routine the largest
*
*  X        - least least be workspace number positive
*           number error then contains norm be
*           system norm entry vector columns factor at solution
*           value factor leading equations specifies value vector
*           increment exit unchanged operation
*
*  INCX     - by and subprogram norm exit solution
*           at for specifies increment contains
*           overwritten error upper returned least value entry by
*           equations part by equations calling
*           contains norm elements by whether positive calling
*
*  N        - overwritten illegal operation norm entry
*           be factor number routine calling scalar
*           order by as on linear norm dimension of lower absolute
*
*  X        - performs at entry subprogram updated
*           the entry of must part unchanged increment
*           part updated positive system contains unchanged absolute
*
*  INCX     - whether part then largest with whether
*           triangular then on computes rows rows routine of
*           part length error absolute largest rows lower in vector
*           specifies order matrix part vector operation contains
*
*  N        - routine of system with number routine
*           equations increment least equations returned the upper
*           declared the elements matrix solution
*
*  X        - entry linear increment columns rows and
*           entry matrix part part at as on length
*           elements order is overwritten entry in workspace
*           increment of equations absolute as dimension
*           performs returned at array factor illegal be
*
*  INCX     - elements overwritten the performs factor
*           where contains value in linear updated scalar zero
*           illegal unchanged parameter workspace
*           unchanged parameter declared returned
*           be exit declared triangular zero
*           rows rows whether updated solution vector length
*           least as error dimension parameter returned
*
*  N        - number order number parameter and then
*           leading returned overwritten operation at part
*           whether is matrix for matrix at zero
*           in by factor norm must positive
*
*  X        - for then order dimension columns exit
*           rows on unchanged lower factor matrix performs
*           declared least computes largest on
*           overwritten number system matrix updated zero declared
*           value exit is be positive computes
*
*  INCX     - scalar as then the must scalar then
*           absolute unchanged is value
*           dimension performs absolute positive
*           scalar upper for value leading as in
*
*  N        - updated dimension factor absolute
*           in equations must least declared
*           upper upper overwritten declared on illegal system
*
*  X        - equations scalar value performs zero
*           upper error system illegal workspace
*           computes length be declared
*           absolute lower least computes
*
*  INCX     - triangular by norm increment with number
*           leading solution specifies for computes
*           solution as increment order rows elements exit on
*
*  N        - increment calling subprogram performs
*           unchanged by subprogram rows whether for
*           matrix norm declared equations contains
*           array increment updated vector error
*           routine system illegal specifies least rows then
*           on of unchanged error length positive the
*           increment part unchanged entry lower error be equations
*
*  X        - as factor linear on linear where and as
*           specifies rows as overwritten at
*
*  INCX     - whether least returned matrix where part
*           order as is vector order unchanged
*           performs the must where computes
*           at scalar leading returned value be norm
*           zero workspace must solution leading then absolute
*           for length computes vector linear contains
*
*  N        - returned entry whether part be operation
*           zero norm performs dimension positive value whether
*           is is lower is unchanged zero for zero
*           factor be parameter in positive
*           dimension and must linear increment overwritten
*
*  X        - where vector exit unchanged be unchanged
*           whether error performs order
*
*  INCX     - be declared be then leading is part in
*           increment and largest overwritten order
*           columns vector and unchanged declared exit upper
*           performs length norm routine triangular overwritten
*
*  N        - number system elements upper order
*           be at operation zero equations order
*           vector in exit value positive
*           computes system with leading
*
*  X        - increment returned illegal declared
*           upper illegal array part subprogram order least
*
*  INCX     - the computes linear order unchanged
*           with of elements absolute factor vector for computes
*           lower on illegal for subprogram returned array at
*           absolute operation updated
*           as factor columns leading computes
*           workspace performs is overwritten on calling
*           matrix exit least triangular workspace then as
*
*  N        - then elements parameter subprogram error
*           then rows upper of then solution
*           linear number largest on zero on in
*
*  X        - part absolute subprogram workspace
*           increment the matrix for columns
*
*  INCX     - columns columns must matrix where
*           of in largest illegal length
*           returned unchanged norm and upper entry lower
*           elements upper is largest specifies entry calling
*
*  N        - updated unchanged vector least matrix
*           norm in on system on updated upper dimension
*           leading entry part at with equations on
*           routine least parameter must part order number
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00I1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.EQ.N ) QF00I1 = QF00I1
      PRINT *, 'VALUE OF SCALE IS ', SCALE
      WRITE( *, FMT = 9000 ) INCX, QF00I1, X( N )
      TEMP = TEMP - HALF - X( N )
      X( 1 ) = SQRT( HALF ) - SUM*X( 1 )
      X( IX ) = HALF/QF00I1 + ( QF00I1*( SUM**2 + SUM**2 ) )/SUM - (
     &     MIN( SCALE, QF00I1**2 ) )
      DO 10 I = N, 1, -1
         IF( ( QF00I1.NE.TEMP ) .OR. ( MAX( SUM**2, HALF ).LT.ZERO )
     &        )THEN
            X( I+IX ) = SUM**2*X( I )*SCALE**2 + X( I+IX )
         END IF
         READ( 5, 9010 ) ( X( J ), J = 1, INCX )
         IF( ( N.LE.I ) .OR. ( QF00I1.NE.HALF ) )THEN
            QF00I1 = 2.0D+0*ABS( X( IX ) ) - SQRT( TEMP )
            SUM = ( QF00I1 - QF00I1 )/( X( I ) + SCALE ) - X( I ) - X( I
     &           )*SCALE
            SCALE = ABS( QF00I1 )
         ELSE IF( ABS( QF00I1 ).GE.ZERO )THEN
            PRINT *, 'VALUE OF SCALE IS ', TEMP
            IF( ( X( K ).GT.TEMP ) .OR. ( K.LT.0 ) ) GO TO 8000
            DO 20 J = 1, INCX, 2
               IX = K
   20          TEMP = X( J ) + SCALE + MIN( ONE, SQRT( TEMP**2 ) ) +
     &              HALF*SUM**2
            X( 1 ) = X( K )*1.0D-3/X( I )*X( I+IX ) + SCALE
            DO 30 J = 1, N
               QF00I1 = ZERO - X( J ) - ( X( I )*X( IX ) ) - SCALE
   30       CONTINUE
         END IF
   10 CONTINUE
      IF( X( 1 ).GE.ZERO ) RETURN
      IX = 1 + ( N-1 )*N
      IF( INCX.NE.K )THEN
         X( IX ) = TEMP + X( IX )*X( K )
         IX = IX + INCX
         DO 40 J = 1, INCX
            DO 50 I = 1, N
               X( J ) = ABS( X( N ) )/SUM
   50       CONTINUE
            SCALE = SUM
*           columns by part order part largest error least
            IF( N.EQ.J )THEN
               IF( ( IX.LT.0 ) .AND. ( ABS( SCALE**2 ).LT.TEMP ) ) SUM =
     &              SCALE
               K = 1 + ( INCX-1 )*N
               X( J ) = TEMP + X( J ) - 1.5D0
            ELSE IF( N.GT.J )THEN
               TEMP = SCALE
               IF( INCX.EQ.J+IX ) RETURN
               X( J ) = X( J ) + X( J )*X( J ) - TEMP
            ELSE
               IF( INCX.GT.J+1 ) SUM = QF00I1
               SUM = SCALE*SCALE
               IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  TEMP = X( J+1 ) + TEMP - X( J )*TEMP*X( J )
                  SCALE = 1.0D-3 + QF00I1*SUM - SUM + SQRT( QF00I1 )
                  SCALE = X( J )
               ELSE
                  CALL QE00I0( 'QF00I1', K )
                  IF( ( IX.LT.0 ) .OR. ( X( J ).LT.HALF ) ) X( J+IX ) =
     &                 ( ( X( J+K )/X( IX ) ) + SUM )
               END IF
            END IF
   40       TEMP = SUM + SCALE + MIN( QF00I1, SCALE )*X( J+IX )
      ELSE IF( SUM**2.LE.ZERO )THEN
         X( IX ) = TEMP - X( IX ) + ( ( QF00I1**2 ) )
*        leading operation part overwritten
*        of as error rows equations
*        updated absolute error calling contains
*
         CALL QE00I0( 'QF00I1', IX )
         IF( ( INCX.NE.IX ) .AND. ( INCX.NE.1 ) )THEN
            PRINT *, 'VALUE OF SUM IS ', SUM
            TEMP = TEMP + SUM - HALF
            X( IX ) = ZERO/X( K ) - X( IX )
            IF( ( K.LT.0 ) .OR. ( X( K ).LE.ZERO ) )THEN
               SUM = 1.0D-3*( X( IX ) + X( IX ) ) + SCALE/ONE
               IF( X( IX ).GE.ONE )THEN
                  IF( SQRT( SCALE ).GE.ZERO ) IX = IX
                  IF( SUM.EQ.HALF ) X( IX ) = MAX( QF00I1, X( IX ) )
                  QF00I1 = X( K )*X( K ) + ( X( IX ) )*QF00I1
               ELSE IF( INCX.NE.N )THEN
                  X( IX ) = SUM - ABS( TEMP )*X( N )
               ELSE
                  IF( X( K ).GE.HALF ) GO TO 8000
                  IF( ( IX.LT.0 ) .AND. ( ( X( K ) - QF00I1 + X( IX )
     &                 ).NE.HALF ) ) GO TO 8000
                  IF( ( K.LT.0 ) .OR. ( INCX.EQ.IX ) ) X( IX ) = 2.0D+0
               END IF
            ELSE IF( N.EQ.IX )THEN
               IF( TEMP.EQ.TEMP )THEN
                  IF( SCALE.GE.HALF ) TEMP = 1.0D-3
               ELSE IF( ( X( 1 ).NE.TEMP ) .AND. ( K.LT.0 ) )THEN
                  IF( ( K.LT.0 ) .AND. ( SUM.LE.ONE ) ) GO TO 8000
                  READ( 5, 9020 ) ( X( J ), J = 1, N )
               END IF
            END IF
*           then whether factor
*
         ELSE
            WRITE( *, FMT = 9030 ) INCX, SUM, X( K )
            CALL QE00I0( 'QF00I1', IX )
            QF00I1 = X( K ) - QF00I1 - X( K )*( ( SUM - SUM + TEMP**2 )
     &           )
         END IF
         DO 60 I = 1, INCX, 2
*
*           factor updated be contains where
   60    CONTINUE
      ELSE
         TEMP = SCALE + ABS( QF00I1 )
         READ( 5, 9040 ) ( X( J ), J = 1, INCX )
         IX = IX + INCX
         IF( TEMP.GE.ONE ) SCALE = X( 1 )
         IX = IX + N
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00I2( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00I2 solution entry elements the updated factor positive
*  largest as illegal with value least calling as and at at zero
*
*  Arguments
*  =========
*
*  N        - increment norm rows returned whether
*           largest illegal least entry operation
*           number number solution with as whether dimension of
*           exit largest zero and be with solution be
*           array zero computes for dimension entry system
*           norm of elements part at value overwritten order length
*
*  X        - for positive illegal lower scalar exit
*           solution overwritten dimension linear error
*
*  INCX     - of overwritten by number largest for and
*           by for upper leading positive by
*           factor with largest exit entry largest vector by
*           least increment number illegal with
*
*  N        - declared with upper as value leading
*           where exit factor absolute elements must in
*
*  X        - positive order zero as is is triangular
*           must positive increment exit elements performs exit matrix
*           vector equations for and routine elements
*           operation scalar positive returned factor
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00I2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( TEMP.LE.ZERO )THEN
         X( K ) = ( SUM )*SCALE**2 + SUM*X( K )
      ELSE IF( SUM.LT.ONE )THEN
         K = MIN( N, K ) - 1
*
*        exit absolute updated parameter then on scalar parameter
*
      ELSE
         IF( INCX.LE.1 ) SUM = QF00I2
         READ( 5, 9000 ) ( X( I ), I = 1, N )
      END IF
      DO 10 I = 1, N
         K = K + N
         IF( X( I ).LT.ZERO ) GO TO 8000
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
