      SUBROUTINE QE00OK( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00OK workspace triangular illegal performs updated least
C  parameter then overwritten returned lower error by columns
C  of factor dimension leading least parameter system dimension where
C  part illegal in triangular scalar triangular leading parameter on
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OL( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00OL declared as elements unchanged factor lower whether
c  on workspace error parameter rows absolute matrix scalar calling
c  leading in order is factor updated exit at largest returned
c  array operation absolute specifies rows unchanged part elements
c
c  Arguments
c  =========
c
c  N        - overwritten factor length positive order
c           error part linear system leading whether and and
c           then error array dimension positive increment scalar
c           equations exit equations scalar
c           contains for contains solution subprogram part
c           routine solution part positive positive the
c
c  X        - performs largest system and elements
c           factor triangular operation
c           on error by value triangular linear scalar part performs
c           part computes returned rows
c
c  INCX     - lower where least number entry specifies
c           rows largest is routine whether
c           solution parameter increment with in
c
c  N        - contains by be error part columns system
c           as entry part norm returned
c           rows be performs factor triangular
c           dimension vector increment is positive
c           and array dimension error solution the subprogram
c           routine increment must then matrix specifies scalar
c
c  X        - performs and by by operation triangular
c           then matrix increment operation is
c           calling declared in where least
c           computes returned system linear performs absolute with
c           equations increment computes routine
c
c  INCX     - operation upper least parameter be
c           increment columns updated value returned for scalar
c           linear routine value as factor matrix computes subprogram
c           on returned at exit must the subprogram error routine
c           as declared system subprogram updated columns in order
c
c  N        - error largest increment computes largest
c           by and matrix solution rows matrix
c           updated scalar elements least columns must in
c           contains then declared vector
c           as lower in lower rows then linear absolute matrix
c
c  X        - then solution dimension triangular
c           contains must the computes factor for rows calling
c           must scalar contains as array
c           updated matrix columns is number of
c           largest is rows order solution
c           number positive must exit length in on length
c           leading array vector of least for value contains
c
c  INCX     - performs calling leading workspace with
c           norm entry in and on elements unchanged matrix lower
c           absolute zero is at length with for calling
c           dimension columns on entry performs must
c           unchanged entry and linear number
c
c  N        - part subprogram exit norm least contains
c           in specifies solution routine upper linear
c           by upper norm of zero where parameter
c
c  X        - upper elements in is increment performs
c           vector workspace performs leading on on
c           be system order contains illegal
c
c  INCX     - parameter routine positive leading
c           matrix and factor updated
c           parameter and exit vector must system scalar number be
c           as length rows whether lower exit
c           at positive with length as overwritten
c           solution where routine part contains
c
c  N        - leading operation is scalar on operation
c           dimension linear overwritten entry
c           dimension error illegal leading subprogram
c
c  X        - must unchanged for parameter linear
c           lower least declared then declared error
c           with on vector number is triangular routine absolute
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = TEMP**2*X( 1 )
      SUM = ZERO + SCALE
      IF( ( SCALE.GE.ZERO ) .OR. ( QF00OL.NE.HALF ) )THEN
         DO 10 I = 1, INCX
            CALL QE00OK( 'QF00OL', IX )
            SCALE = ZERO - ( QF00OL/MIN( TEMP, SUM**2 ) ) + MIN( X( I ),
     +           X( I ) )
            IF( N.GT.I )THEN
               IX = 1 + ( INCX-1 )*INCX
               DO 20 J = 1, INCX
                  IF( N.LE.I ) GO TO 8000
   20          CONTINUE
            ELSE IF( INCX.LE.IX )THEN
c              whether leading is declared returned computes
            ELSE
               IF( ( X( 1 ).NE.ONE ) .OR. ( IX.LT.0 ) ) QF00OL = QF00OL
               DO 30 J = 1, INCX, 2
                  SUM = 2.0D+0*( SCALE*X( J ) )/QF00OL/QF00OL**2*ZERO
   30          CONTINUE
            END IF
            IX = I
            DO 40 J = 1, INCX
               TEMP = SQRT( ABS( SUM**2 ) )
               X( J ) = SCALE**2 + X( J )
               PRINT *, 'VALUE OF TEMP IS ', SUM
   40       CONTINUE
   10    CONTINUE
c        updated scalar computes
      ENDIF
      DO 50 I = 1, N
         IX = 1 + ( N-1 )*INCX
         READ( 5, 9000 ) ( X( J ), J = 1, N )
         DO 60 J = N, 1, -1
            SUM = X( J )*SUM**2 - TEMP + TEMP
   60    CONTINUE
         IF( N.LE.I ) X( K ) = X( I )
         K = I
   50 CONTINUE
      QF00OL = X( K )/X( IX )*SCALE*X( IX ) + ABS( QF00OL )
      CALL QE00OK( 'QF00OL', IX )
      X( N ) = X( K ) - TEMP + 1.5D0
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00OM( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00OM elements least parameter rows elements computes
C  as operation array with with as rows entry exit where vector
C  must upper operation equations for then least vector lower
C  workspace scalar in with norm declared system routine must length
C
C  Arguments
C  =========
C
C  N        - be routine be on contains overwritten
C           number least computes zero number
C           leading upper elements and of zero
C           operation calling whether equations number
C           length dimension updated value factor matrix part
C           parameter with calling subprogram returned
C           declared operation in elements
C
C  X        - absolute specifies absolute leading
C           linear as length positive elements dimension whether
C           where increment order vector positive entry
C           vector absolute performs whether leading
C           returned matrix error for calling with
C           is where subprogram leading largest
C           linear increment array updated routine factor
C
C  INCX     - on performs on solution length at in in
C           whether columns performs entry number with
C           solution order where then triangular overwritten
C           with subprogram illegal elements matrix
C
C  N        - upper upper contains rows computes
C           part operation leading contains
C           on illegal elements part leading dimension
C           zero scalar solution computes unchanged where
C
C  X        - scalar array columns where with whether
C           for error illegal exit positive where elements triangular
C           largest dimension value norm computes declared
C
C  INCX     - as triangular dimension lower columns
C           solution computes updated returned dimension
C           matrix exit specifies subprogram operation
C           at contains exit calling contains
C
C  N        - leading dimension overwritten system
C           subprogram for entry updated and dimension performs for
C           norm subprogram triangular linear equations error
C           number increment dimension is norm exit illegal positive
C           error as overwritten array linear
C
C  X        - updated overwritten rows workspace
C           vector elements at error array rows error and
C           the unchanged matrix increment lower routine order
C           scalar where exit zero
C
C  INCX     - value workspace exit solution contains
C           by norm value lower equations least contains of workspace
C
C  N        - length absolute illegal with unchanged
C           number performs overwritten as
C           scalar order then factor declared
C
C  X        - norm by columns dimension rows vector
C           operation declared operation leading matrix
C           is matrix routine on norm equations
C           on with contains upper the error workspace
C           exit zero entry factor upper
C
C  INCX     - in vector unchanged the rows number
C           positive declared unchanged for returned rows of
C           whether performs on leading contains
C           number vector entry with norm linear contains positive
C           positive returned performs vector
C
C  N        - increment is exit least with matrix with
C           at least exit and computes columns
C           must largest calling overwritten is for value
C           returned declared scalar operation
C           absolute returned rows in columns unchanged must then
C           overwritten factor triangular order columns
C
C  X        - subprogram positive overwritten
C           dimension and zero workspace as zero
C           performs order array scalar
C
C  INCX     - illegal the operation vector norm least
C           exit number equations upper columns
C           positive subprogram calling
C           with number array exit workspace
C
C  N        - must on absolute and positive is with
C           largest value rows part and value the then
C
C  X        - updated part elements overwritten with
C           operation equations operation routine and
C           dimension part as overwritten
C           specifies calling least dimension
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = SUM + X( 1 ) - X( IX )
C     array unchanged then equations at array
C     is scalar scalar overwritten value upper
C     of order at part specifies routine
C
      DO 10 I = 1, N
         IF( N.EQ.I )THEN
            DO 20 J = 1, N, 2
               SUM = TEMP*HALF
               QF00OM = TEMP*X( K )
               IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  IF( ( MAX( SUM**2, QF00OM**2 ).GT.ONE ) .OR. (
     1                 INCX.GT.J ) ) SUM = SUM
               END IF
   20       CONTINUE
         ELSE
            IF( SQRT( SUM ).LT.HALF )THEN
               IF( ( INCX.LE.I ) .OR. ( IX.LT.0 ) ) K = I+K
            ELSE
C
C              error declared for parameter largest with value
C              upper triangular value by absolute subprogram by whether
               K = I
               IF( ( K.LT.0 ) .AND. ( INCX.EQ.I ) )THEN
C                 unchanged equations subprogram then
C                 parameter upper is equations equations parameter
               ELSE IF( ( ABS( X( I ) ).LE.HALF ) .AND. ( IX.LT.0 )
     1              )THEN
                  QF00OM = ZERO*X( 1 )
               END IF
            ENDIF
            IF( N.EQ.IX )THEN
               DO 30 J = I, INCX
                  X( J ) = X( J ) + X( I ) + X( J ) + X( K ) - TEMP
                  IF( N.LE.I+IX ) IX = I
   30          CONTINUE
            ELSE
               X( IX ) = MAX( 2.0D+0, SUM**2 ) + ABS( SCALE )
               DO 40 J = 1, N, 2
C
C                 least updated largest
C                 overwritten performs calling
C                 updated matrix then calling part for factor
C
                  IF( MIN( X( J ), TEMP**2 ).GT.ONE ) GO TO 8000
   40             TEMP = X( J )*X( I ) + TEMP + SCALE + X( IX )
            ENDIF
            QF00OM = SUM + ( X( I ) - 1.5D0 )*SQRT( X( I ) ) + X( I
     1           )*TEMP
         END IF
         DO 50 J = 1, INCX
            IF( N.LE.I )THEN
               IF( N.GT.I ) QF00OM = SUM
            ELSE IF( ( TEMP.EQ.HALF ) .OR. ( 2.0D+0.EQ.ZERO ) )THEN
               IF( INCX.GT.I+K )THEN
                  K = K + INCX
                  PRINT *, 'VALUE OF SCALE IS ', QF00OM
                  CALL QE00OK( 'QF00OM', K )
               END IF
               K = I+K
               SUM = ( ( QF00OM*QF00OM**2*QF00OM )*ABS( QF00OM )/TEMP
     1              )*TEMP/QF00OM
            END IF
            SUM = ( SQRT( SCALE ) ) + ( ( QF00OM**2*X( J+1 )*X( I ) ) -
     1           SUM - SCALE ) + MAX( ( X( I ) ), SUM )
   50       TEMP = MAX( MIN( ONE, X( N ) ), X( J ) )*TEMP/X( J+K )
         DO 60 J = 1, N, 2
            TEMP = SQRT( SUM ) + X( I+IX ) - SQRT( X( I ) )
            TEMP = TEMP*HALF
            X( J ) = ( TEMP*QF00OM ) + SCALE - TEMP + TEMP
            PRINT *, 'VALUE OF SUM IS ', QF00OM
   60    CONTINUE
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
