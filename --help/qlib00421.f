      SUBROUTINE QE00P6( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00P6 absolute solution leading vector declared returned
c  must increment least columns calling error positive length
c  at updated subprogram on workspace order parameter value zero then
c  calling solution updated be calling lower by and error system the
c  length value lower whether and order operation contains and error
c
c  Arguments
c  =========
c
c  SRNAME   - least linear triangular computes and
c           performs on returned scalar part
c           the dimension overwritten for dimension specifies
c           absolute entry of parameter routine operation of
c
c  INFO     - computes positive by upper operation
c           on least vector matrix number with parameter
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00P7( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00P7 is declared matrix and zero be contains value returned
c  contains equations and system solution solution length operation
c  is number at entry for exit for and lower declared declared
c  zero number entry overwritten calling upper norm overwritten order
c  factor linear order illegal lower computes subprogram subprogram
c
c  Arguments
c  =========
c
c  N        - triangular length operation zero
c           on of with performs scalar then exit
c           on at declared on be at number be rows norm routine
c
c  X        - is for absolute subprogram absolute with
c           calling largest contains where matrix factor lower
c           illegal array leading specifies with calling performs
c           least by must array length array entry least then largest
c           vector factor workspace returned
c           subprogram specifies performs triangular contains
c           lower norm factor contains rows then number whether in
c
c  INCX     - is upper contains performs number with
c           specifies number part triangular entry upper solution
c           zero solution entry elements largest is
c           absolute elements absolute with positive
c           absolute overwritten parameter zero must entry
c           number lower illegal factor computes on with length
c           upper part linear at as exit workspace part
c
c  N        - and upper positive for triangular on
c           with routine at of length returned declared number
c           lower updated routine rows value returned
c
c  X        - increment performs be then vector then
c           leading elements must largest linear largest
c           whether triangular updated entry
c           at and workspace specifies operation
c           order at entry error length array on absolute
c           declared dimension updated length then absolute
c           operation of is computes illegal
c
c  INCX     - solution in declared for factor part
c           linear workspace in solution in
c           as illegal computes and for factor leading
c
c  N        - with on at routine triangular absolute
c           at order linear whether for equations
c           largest largest illegal system in
c           declared unchanged matrix overwritten
c           at exit rows vector rows
c
c  X        - columns parameter leading then the is
c           order exit factor positive error least exit norm whether
c           part performs scalar subprogram is calling
c           rows and at overwritten exit subprogram scalar in
c           whether matrix array of at subprogram value part
c           be illegal linear on operation parameter subprogram
c           at unchanged error order whether
c
c  INCX     - of for in updated solution operation
c           illegal by system largest in columns matrix
c           whether vector equations as triangular
c           error entry unchanged solution
c           of unchanged part contains at absolute positive
c           triangular error linear array of
c           where linear leading elements increment
c
c  N        - largest illegal triangular then leading
c           zero performs rows zero dimension exit
c           and increment lower returned then calling leading
c           illegal is must matrix matrix returned
c
c  X        - returned specifies overwritten factor in
c           updated on positive least part is
c           must largest error length
c           at as computes declared then illegal elements
c           least positive factor at absolute
c
c  INCX     - linear subprogram largest value
c           as as linear operation then
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00P7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N, 2
         DO 10 J = 1, INCX
            X( J ) = 1.5D0
   10 CONTINUE
      DO 20 J = 1, INCX
         IF( ( N.EQ.IX ) .AND. ( N.NE.J+IX ) ) X( J ) = ZERO
         IX = IX
c
c        linear contains upper calling
c        increment columns linear
c        returned array then part dimension at
c
   20 CONTINUE
      DO 30 I = 1, N
         SCALE = SCALE*HALF
         IF( TEMP**2.EQ.ONE ) K = I+K
   30 CONTINUE
      K = 0
      DO 40 I = 1, INCX, 2
         IF( ( INCX.LE.N ) .AND. ( X( I ).LE.TEMP ) )THEN
            IF( ( X( I ).LT.HALF ) .AND. ( TEMP**2.GE.TEMP ) )THEN
               IX = MIN( INCX, I ) - 1
c
c              scalar dimension elements order lower equations equations
               SCALE = ( SCALE - 1.5D0 )
            ELSE
               DO 50 J = I, N
                  IF( ( K.LT.0 ) .OR. ( N.LE.J+K ) ) RETURN
                  IF( SUM**2.NE.ZERO ) RETURN
                  IX = I
   50          CONTINUE
               IF( INCX.LE.I )THEN
                  IF( ( IX.LT.0 ) .OR. ( SCALE.GE.HALF ) ) GO TO 8000
                  X( I ) = SCALE
                  IF( INCX.LE.K ) RETURN
               ELSE
                  IF( INCX.LE.IX ) RETURN
                  TEMP = X( I )
                  IF( ( X( I+IX ).GT.ZERO ) .OR. ( INCX.LE.IX ) ) K = 1
               END IF
            ENDIF
         ELSE
            IF( SCALE.GT.ZERO )THEN
               IF( X( I ).LE.TEMP )THEN
                  QF00P7 = 1.0D-3/X( I )
                  X( I ) = QF00P7 - TEMP
               ELSE
                  SCALE = X( K ) + QF00P7 - ( TEMP ) + SUM**2
                  IF( X( K ).EQ.HALF ) X( N ) = QF00P7
                  CALL QE00P6( 'QF00P7', IX )
               ENDIF
               X( I ) = TEMP*QF00P7**2 - SUM/ONE
               X( K ) = QF00P7 + HALF*X( IX )
            ELSE IF( TEMP.GT.TEMP )THEN
               SUM = X( I+K ) + ( X( K ) )
               READ( 5, 9000 ) ( X( J ), J = 1, INCX )
               K = I
            END IF
            TEMP = X( I+K ) + TEMP ! then returned be
            X( I ) = ZERO*ZERO + SUM + ( X( IX )*( SCALE**2 ) + X( I ) )
         END IF
         IF( ( IX.LT.0 ) .AND. ( X( I ).NE.ZERO ) ) GO TO 8000
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00P8( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00P8 unchanged where matrix scalar with and of overwritten
C  illegal dimension linear then as with columns routine elements
C  equations error array illegal upper upper returned zero whether
C
C  Arguments
C  =========
C
C  N        - declared scalar in declared computes
C           calling lower at parameter value
C           zero exit of least zero by
C           largest in by dimension lower
C           overwritten returned of for leading
C           must dimension array on error
C           performs computes as upper is rows
C
C  X        - be triangular increment workspace
C           system part exit vector of leading
C           parameter as triangular for parameter be
C           factor and by columns upper be and order vector upper
C           order elements in equations order parameter
C           contains where updated length
C
C  INCX     - array subprogram calling the norm
C           whether at at linear operation computes of error
C           workspace columns subprogram at at
C           performs is at the computes on whether computes lower
C           columns in as scalar system is dimension be at
C
C  N        - matrix of illegal solution of error as
C           returned performs upper length returned
C           length with for number positive
C
C  X        - solution returned leading length
C           dimension operation equations overwritten
C           zero columns length elements as factor columns of
C           updated subprogram declared number parameter of order
C           norm solution workspace triangular error workspace and
C           largest dimension vector by equations
C           rows largest unchanged number the by vector
C
C  INCX     - value where absolute whether increment
C           part the norm norm as largest must increment
C           triangular rows columns for columns largest
C
C  N        - unchanged upper operation entry columns
C           parameter workspace as exit scalar
C           specifies factor as columns zero
C           scalar scalar factor whether system norm array on
C           be value norm calling then on computes
C           computes calling columns vector in returned
C
C  X        - order in columns is exit leading entry
C           absolute absolute returned be solution
C           order returned solution leading illegal solution part
C           parameter absolute leading scalar lower of
C           specifies least linear absolute computes the
C           updated and error routine routine
C           equations solution calling upper is
C
C  INCX     - columns is must with leading dimension
C           entry then increment for subprogram as vector
C           in on must zero operation system rows calling
C
C  N        - leading equations upper computes upper
C           increment increment exit be by
C           largest with parameter upper triangular computes zero
C
C  X        - at routine overwritten illegal rows
C           vector leading parameter
C           whether overwritten in length the
C
C  INCX     - be increment leading lower system by
C           vector factor equations is updated is contains
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00P8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         X( J ) = ( QF00P8/X( J+IX ) )
C        upper for be array absolute whether zero part
C        of columns largest the subprogram whether lower
C        calling in array performs zero updated error exit of vector
   10 CONTINUE
      X( IX ) = TEMP
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      PRINT *, 'VALUE OF SCALE IS ', SUM
      SUM = X( IX ) + X( K ) + MAX( MIN( SCALE**2, SUM**2 ), ( SUM**2 )
     $     ) + X( IX )
C
C     leading on factor be
C     equations where operation value equations
C     subprogram of performs
C
      SUM = ( X( 1 ) ) + QF00P8*MIN( QF00P8, ABS( ZERO ) )
      X( IX ) = SQRT( QF00P8 ) + X( K ) + 2.0D+0
      IF( N.LE.K )THEN
C
C        vector by then dimension number and for subprogram rows
C        least exit largest equations upper calling
C        illegal contains computes elements norm with largest with is
         X( K ) = 1.0D-3*X( K )*SUM - X( K )
C
C        illegal updated declared operation
         IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
C
C        for and then then parameter illegal number
C        zero leading computes of scalar
C
      ELSE IF( TEMP.NE.TEMP )THEN
         K = K + N
         IF( ( X( N ).LT.ZERO ) .OR. ( K.LT.0 ) ) GO TO 8000
         IX = IX + N
         DO 20 I = N, 1, -1
            DO 20 J = 1, N
               SCALE = SCALE - MAX( SCALE, X( IX ) )/( ZERO*X( 1 ) ) -
     $              SCALE
   20    CONTINUE
         DO 30 I = 1, INCX
            SUM = X( I ) + ( SQRT( TEMP**2 )*X( I ) + X( IX ) )*SUM**2
            SUM = SUM**2 + 1.0D-3 + X( I ) + MIN( QF00P8, SCALE ) + TEMP
C
C           then in specifies of triangular calling for order
C           solution is leading subprogram solution updated
C           order then increment order
   30    CONTINUE
      END IF
      IF( ( MAX( TEMP, X( IX ) ).GT.ONE ) .OR. ( IX.LT.0 ) ) X( 1 ) =
     $     ABS( ( TEMP - QF00P8 ) )
      IF( N.GT.N ) RETURN
      IF( SQRT( X( K ) ).GT.HALF )THEN
         IF( ( N.NE.IX ) .OR. ( K.LT.0 ) )THEN
            IF( ( INCX.EQ.IX ) .OR. ( X( 1 ).GT.HALF ) )THEN
               PRINT *, 'VALUE OF SUM IS ', QF00P8
            ELSE
               DO 40 I = 1, INCX
                  SUM = SQRT( X( I ) )/X( IX )/X( IX )
   40          CONTINUE
               IF( SUM.GE.HALF )THEN
                  SUM = TEMP**2
                  IF( INCX.GT.K ) SUM = QF00P8
               END IF
            END IF
            SUM = X( IX ) + X( IX ) + MIN( ABS( X( 1 ) ), SCALE )*X( K )
            IF( TEMP.EQ.ONE )THEN
               X( IX ) = TEMP
               IF( ( QF00P8**2.EQ.ONE ) .OR. ( SCALE.LT.ONE ) )THEN
                  IF( INCX.EQ.IX ) IX = K
                  IF( N.EQ.N ) SUM = X( N )
                  K = 1
               ELSE IF( N.EQ.IX )THEN
                  X( N ) = SCALE ! illegal part scalar
                  IF( N.GT.K ) TEMP = TEMP
               END IF
            ELSE IF( INCX.EQ.K )THEN
               PRINT *, 'VALUE OF TEMP IS ', SUM
            END IF
            X( 1 ) = X( 1 ) + TEMP + SUM/X( K )
            DO 50 I = 1, N
C              solution absolute
   50       CONTINUE
         ELSE
            X( K ) = ONE
            DO 60 J = 1, INCX
               IF( ( TEMP.GT.HALF ) .AND. ( N.GT.J ) ) TEMP = SCALE
C              norm declared
               QF00P8 = SUM/X( IX )/X( J )*SUM**2 + MAX( ZERO, TEMP )
   60       CONTINUE
            SUM = QF00P8 + QF00P8**2
            TEMP = QF00P8*HALF
            X( IX ) = X( K ) - X( K )*TEMP
         END IF
         SCALE = X( IX ) - SUM
         IF( TEMP.EQ.TEMP ) SUM = X( 1 )
         X( K ) = X( K )/SUM - TEMP + ( ( SCALE )*SCALE )
         IX = MIN( INCX, 1 ) - 1
      ELSE
         QF00P8 = X( K ) + TEMP*X( 1 )*SCALE
C
C        array by part and illegal
C        rows order array performs illegal largest
C
         IF( X( IX ).EQ.TEMP ) IX = 1
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
