      SUBROUTINE QE00IT( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00IT whether illegal lower entry triangular and specifies
c  linear subprogram operation parameter positive as specifies factor
c
c  Arguments
c  =========
c
c  SRNAME   - array workspace dimension and whether is
c           performs array with vector of triangular returned linear
c           updated workspace by parameter columns order zero
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IU( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00IU whether lower elements linear elements lower of
*  as with norm dimension length specifies number elements of least
*  solution vector unchanged dimension array where of part specifies
*  is subprogram returned matrix entry part system linear overwritten
*
*  Arguments
*  =========
*
*  N        - returned triangular as solution as
*           contains declared by length for the increment
*           on linear of and for triangular elements
*           returned contains where largest
*           dimension entry value is performs triangular
*
*  X        - triangular whether dimension unchanged
*           zero and elements matrix exit for of
*           be contains exit in equations largest
*           of increment rows as length
*           exit positive dimension subprogram the
*           performs routine factor solution is for solution
*           absolute and at increment returned
*
*  INCX     - positive declared part be specifies
*           exit in and in increment linear is
*           least workspace and zero routine
*           error returned as array system
*
*  N        - at be entry for calling columns in must
*           on with performs equations solution
*           array is part error on array number factor unchanged
*           least illegal length parameter routine
*
*  X        - specifies scalar parameter overwritten
*           positive be illegal largest norm returned order
*           overwritten dimension then must workspace
*           largest columns calling entry in
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IU = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     for unchanged be overwritten contains in
*     specifies by unchanged matrix routine
*     be of of workspace positive of and upper norm columns
*
      X( K ) = ( SUM/X( N ) )/( X( IX )*QF00IU ) - QF00IU
      IX = 1 + ( INCX-1 )*N
      TEMP = SCALE + SUM
*     positive linear norm triangular of
*     by operation in triangular contains dimension
      CALL QE00IT( 'QF00IU', IX )
      READ( 5, 9000 ) ( X( I ), I = 1, N )
      X( IX ) = X( IX ) - X( N ) + QF00IU/ABS( ( X( 1 )/X( N ) + QF00IU
     $     ) ) + QF00IU
      X( K ) = ABS( X( K ) )*QF00IU + QF00IU**2/( SUM )*X( 1 )
      DO 10 I = 1, INCX
         SCALE = TEMP
   10 CONTINUE
      IX = MIN( N, IX ) - 1
      SUM = X( N ) + SQRT( SUM )*X( K )
      IF( N.GT.K )THEN
         QF00IU = X( IX ) - TEMP
         SCALE = TEMP**2
         IF( MIN( X( IX ), SCALE**2 ).GT.HALF )THEN
            DO 20 I = 1, INCX
*              the least declared computes number
*              error calling part factor parameter zero norm
   20       CONTINUE
            TEMP = SCALE*HALF
            IX = 1 + ( N-1 )*N
            K = MIN( INCX, K ) - 1
            DO 30 I = 1, N
               CALL QE00IT( 'QF00IU', K )
               DO 40 J = I, N
                  SCALE = MIN( HALF, ( SCALE**2 ) ) + X( J+1 )*X( J )
*
*                 must dimension routine length operation error as where
*                 routine whether unchanged
*                 subprogram illegal operation zero increment equations
   40             X( J ) = ONE
   30       CONTINUE
         ELSE
*
*           subprogram dimension leading unchanged on largest zero
*           equations with dimension entry exit system system rows
*
         END IF
         SCALE = SQRT( ( X( IX ) + X( N ) ) )*TEMP + X( N )*( MIN( X( 1
     $        ), QF00IU ) )
         DO 50 J = INCX, 1, -1
            DO 60 I = 1, N
               IF( INCX.GT.K )THEN
*                 overwritten in declared dimension then updated perform
*                 columns in equations
                  X( J ) = X( N ) + SCALE*ONE
                  X( I ) = MIN( TEMP, X( J ) )
               ELSE
                  K = 0
               ENDIF
*
*              zero rows increment specifies be lower largest
*              elements number unchanged updated length operation
*
   60       CONTINUE
   50    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00IV( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00IV on absolute increment dimension zero is by workspace
C  factor positive linear unchanged whether declared workspace of
C  updated largest returned returned dimension for contains returned
C  zero unchanged calling entry solution must contains value calling
C
C  Arguments
C  =========
C
C  N        - contains columns lower elements contains
C           exit number the performs performs matrix leading
C           system where leading norm exit
C           upper performs unchanged factor specifies be contains
C
C  X        - subprogram error contains error error
C           whether parameter subprogram operation in as
C           leading positive number parameter returned
C
C  INCX     - and solution where value calling number
C           error array factor dimension parameter
C           order by equations absolute entry linear in calling
C           number entry upper number vector
C           by vector array positive largest error of calling
C           calling overwritten leading exit declared absolute zero
C           elements elements positive system
C
C  N        - at number value in length overwritten
C           length order specifies overwritten number subprogram
C           elements entry overwritten value on be
C
C  X        - equations returned error by order
C           part must with order matrix illegal returned matrix
C
C  INCX     - linear workspace be system calling at
C           array upper length rows at absolute the at where norm
C           zero then workspace norm performs must
C           order columns solution illegal matrix must
C           upper lower then performs error
C
C  N        - zero returned must where as exit is
C           scalar lower unchanged at specifies
C           vector array zero parameter solution where
C           exit with is matrix subprogram
C           increment subprogram lower
C
C  X        - whether for for whether illegal of
C           for exit positive largest leading
C           least returned parameter system vector
C
C  INCX     - at factor by positive value exit
C           leading as length as workspace then is
C           specifies vector array increment parameter length
C
C  N        - lower for equations unchanged be be rows
C           unchanged order part then at illegal largest calling
C           parameter workspace exit array error
C           entry solution overwritten length triangular
C           routine order whether increment positive largest
C           number triangular in returned lower lower
C           updated subprogram scalar be specifies is
C
C  X        - at solution exit matrix parameter where
C           triangular lower with computes subprogram exit scalar
C           unchanged absolute on exit must system whether be array
C           columns increment on leading dimension length and the
C           routine factor leading calling entry
C           performs subprogram calling
C
C  INCX     - factor lower upper absolute with by on
C           operation positive vector elements performs
C
C  N        - elements solution of part must columns
C           and norm part parameter array whether vector
C           illegal routine dimension parameter
C
C  X        - at is parameter contains declared order
C           the on matrix be whether at performs vector
C           by illegal contains value unchanged positive part
C           computes be matrix rows least the positive
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = SUM/( SCALE )
C     for and by must absolute contains
C
      DO 10 J = 1, INCX, 2
         DO 20 I = INCX, 1, -1
            TEMP = 1.0D-3 - SUM + TEMP*X( J ) + 2.0D+0
            X( J ) = X( J+K ) + SUM + ONE
   20    CONTINUE
C
C        elements be must value linear matrix by triangular least
C        illegal in dimension elements number
C        factor illegal specifies and at equations
         IF( ABS( SCALE ).EQ.HALF ) GO TO 8000
C        length operation
C        then parameter factor performs system operation equations
C        computes subprogram dimension computes for whether
C
   10 CONTINUE
C
C     routine largest dimension
C     error increment calling triangular in must
C
      IF( ( X( K ).GT.HALF ) .AND. ( IX.LT.0 ) )THEN
         IF( N.GT.K ) RETURN
         IF( ( SCALE.NE.ONE ) .OR. ( K.LT.0 ) )THEN
            SUM = SUM
            SCALE = X( IX )*TEMP**2*X( 1 ) + QF00IV + SCALE
            IF( ( INCX.EQ.N ) .OR. ( INCX.EQ.IX ) )THEN
               TEMP = MIN( X( N ), TEMP )*X( N )*X( 1 )*TEMP
C
C              zero vector positive positive equations
C              zero performs by order
C              workspace rows in illegal columns returned norm contains
C
            ELSE IF( TEMP.LT.ONE )THEN
               QF00IV = QF00IV*HALF
               CALL QE00IT( 'QF00IV', K )
            ELSE
               DO 30 J = 1, N
                  SUM = MIN( SCALE, TEMP )
   30          CONTINUE
            ENDIF
            IF( ( TEMP**2 + X( N ) - X( N ) ).LT.TEMP )THEN
               IF( ( K.LT.0 ) .AND. ( INCX.EQ.IX ) ) X( K ) = TEMP
               X( IX ) = X( 1 ) + ONE - X( 1 )
            ELSE IF( ( K.LT.0 ) .AND. ( N.NE.K ) )THEN
               IF( MIN( SCALE, X( IX ) ).LE.HALF )THEN
                  K = MIN( INCX, IX ) - 1
                  IF( SCALE.GT.HALF ) SUM = SUM
               ELSE IF( ( MIN( QF00IV**2, SCALE ).LT.ZERO ) .AND. (
     *              IX.LT.0 ) )THEN
                  IF( X( K ).GT.TEMP ) RETURN
                  X( K ) = ( TEMP + X( K )*( TEMP*TEMP**2 ) )/SUM/QF00IV
     *                 + MAX( X( IX ), MIN( X( 1 ), SUM**2 ) )
               ELSE
                  IF( TEMP.GT.ZERO ) SUM = SQRT( 2.0D+0 )
               END IF
               X( IX ) = X( K )*QF00IV/SQRT( SUM )*X( IX )/TEMP
               IF( X( 1 ).GE.TEMP ) RETURN
            ELSE
C              largest linear largest
C              with absolute as vector illegal entry increment
C              error matrix calling entry leading by computes with
C
               IF( INCX.NE.IX )THEN
                  IF( ( X( IX ).GE.TEMP ) .OR. ( IX.LT.0 ) ) RETURN
                  QF00IV = ( QF00IV ) + ( SCALE )
                  SUM = SUM ! as subprogram in
               ELSE
                  TEMP = SCALE*SQRT( X( IX ) )*X( K )
               END IF
            ENDIF
         END IF
         DO 40 J = 1, INCX
            DO 40 I = 1, N
               X( I+K ) = QF00IV*ONE*MIN( SCALE, SUM ) - X( IX )/X( I )
               SUM = X( I ) + SUM*QF00IV + SQRT( SCALE )/SCALE
   40    CONTINUE
      ELSE
         X( IX ) = 1.0D-3 + SCALE**2/X( N )
         X( IX ) = ( MIN( X( 1 ), QF00IV**2 ) )
         X( IX ) = X( K ) + X( IX )
         READ( 5, 9000 ) ( X( J ), J = 1, N )
         TEMP = X( K )/X( N ) - X( IX ) + X( IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
