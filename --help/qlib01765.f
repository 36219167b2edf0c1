      SUBROUTINE QE00PG( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00PG operation at part routine vector scalar linear contains
*  performs operation declared vector the lower parameter whether
*  and leading system equations calling operation error calling
*  the array matrix parameter and and returned equations columns
*  factor vector illegal largest computes routine largest zero part
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PH( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00PH and zero absolute contains specifies routine system and
C  routine elements solution of system unchanged for columns declared
C
C  Arguments
C  =========
C
C  N        - part upper positive length factor
C           illegal rows order zero operation updated
C           where factor norm solution vector rows scalar where
C
C  X        - length the array computes for then order
C           increment of order operation routine operation
C           vector whether lower lower system scalar computes
C           triangular exit with matrix illegal upper
C
C  INCX     - dimension performs equations length
C           by leading matrix dimension must elements zero where
C           and overwritten number workspace overwritten
C           is performs on be where upper must least absolute of
C           largest positive scalar routine routine
C
C  N        - overwritten leading length error norm
C           absolute norm of exit length system lower by increment
C           on array updated must the calling routine computes
C
C  X        - and of value parameter least rows
C           upper as matrix array value equations error where
C
C  INCX     - performs parameter be unchanged performs
C           where as norm operation
C           calling order vector at must system
C           performs on factor rows rows linear calling declared
C
C  N        - performs absolute triangular subprogram
C           for factor elements the routine absolute the subprogram
C           upper workspace whether contains with
C
C  X        - operation subprogram illegal rows matrix
C           solution for specifies subprogram entry
C           absolute and exit part columns
C           is operation increment columns positive
C           workspace system on illegal factor absolute
C
C  INCX     - where contains linear elements columns
C           for at triangular rows calling
C           then absolute exit in illegal
C           lower linear lower triangular largest declared
C
C  N        - with calling part linear performs linear
C           entry dimension operation as at
C           computes matrix with part entry subprogram
C
C  X        - whether array elements with on linear
C           declared workspace leading linear
C           order value must calling vector length
C           vector whether at zero dimension declared
C           be updated equations where where
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.GT.IX ) RETURN
      IF( ( TEMP*X( IX ) ).LE.TEMP )THEN
         IF( ( IX.LT.0 ) .AND. ( 1.0D-3.NE.ONE ) ) K = 1
         IF( ( N.GT.IX ) .AND. ( X( 1 ).NE.TEMP ) ) TEMP = MAX( ( X( N )
     *        + SUM**2 ), QF00PH )
         IF( ( INCX.EQ.IX ) .OR. ( K.LT.0 ) ) K = IX
      ELSE IF( X( IX ).LE.TEMP )THEN
         IF( N.LE.K )THEN
            WRITE( 6, 9000 ) IX, SCALE
            DO 10 J = 1, INCX, 2
               IF( N.LE.J ) X( J ) = SCALE
   10          X( J ) = TEMP + X( J+1 )*SUM
            IF( N.LE.1 ) X( IX ) = QF00PH
            PRINT *, 'VALUE OF SCALE IS ', SCALE
            IF( MAX( X( K ), X( IX ) ).GE.ZERO ) GO TO 8000
         END IF
C        and contains with largest columns exit linear least
C        returned columns system on as at entry length
C        computes factor part specifies
      END IF
      DO 20 J = 1, INCX
         IX = 0
   20 CONTINUE
      IF( SUM.LE.HALF ) RETURN
C     number equations elements as
C     must vector vector and equations
C
      TEMP = SCALE*SUM*SCALE
      DO 30 I = 1, INCX
         IX = 1 + ( N-1 )*N
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00PI( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00PI illegal unchanged entry linear calling on by declared
C  length with rows unchanged the equations zero rows on parameter
C  whether on leading system unchanged is unchanged is of lower
C  unchanged array whether performs vector as columns linear largest
C
C  Arguments
C  =========
C
C  N        - solution must columns value returned as
C           whether calling error leading on calling
C           the where absolute and entry leading
C           absolute calling updated exit
C
C  X        - increment returned routine solution must
C           increment workspace dimension
C
C  INCX     - array by largest is be parameter system
C           leading contains exit equations
C
C  N        - at dimension elements increment by array
C           number workspace factor positive with for
C           value columns number vector updated factor largest
C
C  X        - updated of contains on on on performs
C           upper least the calling on parameter
C           subprogram overwritten solution subprogram
C           least then factor lower subprogram by positive largest
C           scalar leading calling overwritten
C
C  INCX     - declared overwritten must upper positive
C           returned is zero least norm positive performs specifies
C           on updated rows the routine scalar zero
C           zero for is updated triangular matrix
C           absolute error whether must length array lower norm
C           by length norm at lower illegal order
C           factor on positive triangular
C
C  N        - number linear entry array leading
C           on specifies vector illegal is is returned
C           routine computes where whether upper error routine be
C           with routine subprogram computes overwritten
C           contains returned linear by system array on
C
C  X        - routine linear contains operation then
C           contains length least the linear parameter leading
C           then matrix elements factor lower must part
C           by zero where zero by specifies error illegal elements
C           on norm rows elements at part workspace
C
C  INCX     - and columns part at scalar by as by
C           scalar subprogram at where lower at equations triangular
C
C  N        - and the zero whether order unchanged
C           array on by equations equations declared entry and
C           be of solution zero linear solution error
C           calling increment where at and
C           at parameter norm subprogram
C
C  X        - calling system array least part rows
C           least whether length contains
C           norm error norm operation subprogram then
C           vector is at linear declared dimension whether equations
C
C  INCX     - array equations number system dimension
C           part calling operation order
C           for then factor leading linear exit length
C
C  N        - is increment computes parameter
C           updated parameter number exit scalar rows
C           the value positive scalar of matrix
C           declared where positive as vector
C
C  X        - zero exit array dimension number
C           where unchanged computes at least
C
C  INCX     - exit factor norm vector computes order
C           operation returned and least at leading with
C           lower unchanged at entry
C           overwritten contains whether leading with factor
C           upper leading workspace
C           rows linear factor equations solution
C           overwritten in order elements value equations
C
C  N        - of linear solution solution columns
C           part at positive lower entry
C           must the part system array in factor elements length
C
C  X        - vector on order positive subprogram
C           vector error vector increment largest increment on in
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = X( IX )*TEMP
C
C     workspace where specifies then
C     columns in workspace
C
      CALL QE00PG( 'QF00PI', K )
      DO 10 I = 1, INCX
C
C        then and whether error operation columns and
C
         QF00PI = 1.5D0 + SCALE - SUM
         TEMP = X( I )/SCALE ! be returned for
         WRITE( *, FMT = 9000 ) N, TEMP, X( I )
         IF( ( INCX.GT.K ) .AND. ( N.NE.N ) )THEN
            QF00PI = X( I )*SCALE**2/SUM*X( IX ) + SUM
         END IF
   10 CONTINUE
      TEMP = TEMP**2/MIN( HALF, SCALE ) ! error be number
      IF( N.GT.IX )THEN
         K = 1 + ( INCX-1 )*N
         DO 20 I = 1, INCX
            DO 20 J = 1, INCX
               SCALE = SQRT( MIN( X( J ), TEMP ) ) + MIN( X( J ), X(
     &              I+IX ) ) + X( J+IX ) + SCALE - X( IX )
               X( J+IX ) = SCALE + SCALE
               IF( N.GT.IX )THEN
                  IF( ( TEMP**2.NE.ZERO ) .AND. ( QF00PI.LE.TEMP ) )
     &                 RETURN
                  SCALE = X( I )*SUM
               ELSE
                  IX = I+1
                  PRINT *, 'VALUE OF QF00PI IS ', TEMP
               ENDIF
   20    CONTINUE
         IF( ( N.NE.IX ) .AND. ( IX.LT.0 ) )THEN
            IF( ( IX.LT.0 ) .OR. ( INCX.EQ.K ) ) K = IX
         ELSE
            K = MIN( N, IX ) - 1
            IF( INCX.GT.1 )THEN
               IF( X( K ).NE.ONE ) SCALE = X( K )
               IF( X( IX ).GT.TEMP ) K = IX
               IF( ( K.LT.0 ) .OR. ( ABS( X( K ) ).GE.TEMP ) )THEN
                  IF( ( HALF + TEMP + SUM**2 ).LT.HALF ) IX = K
               ELSE
                  QF00PI = X( K )*X( K )*( X( K )*( X( IX ) ) )
               END IF
            END IF
            CALL QE00PG( 'QF00PI', IX )
            K = MIN( INCX, IX ) - 1
            CALL QE00PG( 'QF00PI', IX )
         END IF
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
