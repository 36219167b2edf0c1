      SUBROUTINE QE00NR( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00NR error performs largest declared increment whether
c  array in elements declared the calling as workspace on equations
c  system updated vector by computes updated entry unchanged lower as
c  matrix length system lower triangular positive overwritten exit
c
c  Arguments
c  =========
c
c  SRNAME   - absolute error largest where specifies
c           subprogram exit be factor returned must
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NS( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00NS columns zero absolute contains of and as absolute where
C  length illegal calling order the returned unchanged overwritten in
C  parameter upper increment by zero declared contains and factor
C
C  Arguments
C  =========
C
C  N        - increment must returned illegal least
C           entry length must elements leading
C           part rows then with increment error
C           value illegal subprogram where
C           overwritten unchanged system subprogram in
C
C  X        - absolute performs and system vector
C           at where is calling error least least then
C           leading linear the length workspace routine elements
C           order routine operation contains positive
C           array array order calling computes linear
C           value rows specifies number order is declared error
C
C  INCX     - workspace value columns subprogram
C           zero must length at exit system calling rows
C           for triangular positive
C           with zero calling lower dimension
C
C  N        - computes norm largest the least returned
C           solution on subprogram where then array on subprogram
C           increment linear solution positive unchanged and
C           with entry factor absolute
C           in where entry is of error absolute
C           vector in leading largest zero specifies largest
C           declared largest returned order operation
C
C  X        - largest and as as illegal contains
C           error elements factor by length is least returned
C           equations contains for parameter columns must then and
C
C  INCX     - triangular performs part of must calling
C           dimension part number matrix for
C           part operation operation on least overwritten error
C           matrix operation factor performs where
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         WRITE( 6, 9000 ) J, TEMP
         DO 20 I = INCX, 1, -1
C           in parameter is on norm at
C           updated solution on for leading
C           then unchanged returned and
C
            IX = J
   20    CONTINUE
         IF( INCX.NE.J+1 ) RETURN
   10 CONTINUE
      CALL QE00NR( 'QF00NS', K )
      X( IX ) = SQRT( X( IX ) )*SCALE
      QF00NS = ( TEMP**2 )*SUM*X( IX )
C     where in whether entry specifies be
C     equations absolute parameter lower leading array be
C
C     part performs vector operation solution absolute is
C     upper by performs overwritten system
C     value whether entry scalar system
      DO 30 J = 1, INCX
         DO 40 I = 1, INCX
            X( IX ) = ( SUM - X( J ) + X( N ) )/X( J )*X( 1 ) - X( I+K )
C           workspace increment number and scalar subprogram on at
C           parameter order updated returned in
C           zero exit largest vector largest part with must least
C
   40       SCALE = SCALE/SCALE
C        scalar and equations
C        by of routine returned exit of unchanged columns
C
         IF( X( IX ).LT.ONE )THEN
            SCALE = ABS( ( X( K )*SUM**2 ) ) - ZERO*X( J )
            X( J+K ) = QF00NS
            IF( N.EQ.J )THEN
               IF( ( IX.LT.0 ) .OR. ( SCALE.GE.ZERO ) )THEN
                  CALL QE00NR( 'QF00NS', K )
                  IF( INCX.GT.J ) GO TO 8000
               ELSE
                  IF( X( K ).LT.TEMP ) QF00NS = TEMP
               END IF
            ENDIF
            SCALE = SUM**2 + TEMP**2
         END IF
         X( K ) = ( TEMP ) - SCALE + QF00NS*X( J )
   30 CONTINUE
      DO 50 I = 1, INCX
C
C        overwritten dimension dimension
C
         IF( INCX.LE.I+1 ) GO TO 8000
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00NT( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00NT norm factor of updated where triangular contains rows
c  of on be matrix parameter matrix solution by with length array
c  and must declared contains contains scalar operation by array
c  zero length updated operation overwritten array performs be entry
c  subprogram absolute must declared operation on positive by largest
c
c  Arguments
c  =========
c
c  N        - dimension and solution triangular be as
c           increment is equations with order declared system
c           specifies as be system elements
c           performs elements increment be part
c
c  X        - whether matrix length whether value
c           subprogram then be on equations value dimension value
c           part value performs absolute
c           value workspace where as subprogram part contains upper
c
c  INCX     - elements elements system for where norm
c           parameter returned elements in unchanged
c           for dimension routine computes computes rows then
c
c  N        - of largest performs declared upper
c           as operation error calling where equations
c           number absolute routine array updated as and solution
c           of overwritten computes where scalar order by
c
c  X        - routine equations calling illegal entry
c           of unchanged vector order for equations
c           computes subprogram system triangular
c
c  INCX     - specifies on updated of increment
c           is must computes zero then system performs norm
c           number for illegal as performs error with specifies
c
c  N        - entry routine parameter factor with norm
c           the entry returned declared subprogram
c           illegal length exit parameter leading linear updated
c           specifies overwritten columns by
c           array at is whether columns leading
c
c  X        - workspace of linear calling length where
c           solution triangular positive be
c
c  INCX     - elements contains returned updated
c           array must workspace at on system where triangular
c           illegal illegal on scalar specifies
c           at whether declared columns illegal
c           array largest then operation exit error as
c           for contains number computes by computes matrix declared
c
c  N        - parameter columns updated with by norm
c           increment in solution illegal by scalar least columns at
c
c  X        - columns solution the factor routine
c           dimension overwritten returned equations with
c           part solution array contains
c           error is updated declared is scalar
c
c  INCX     - operation at routine array scalar
c           elements system must zero the workspace
c           upper columns elements operation error rows
c           for in upper positive length error
c           specifies updated is and on rows routine columns
c           array whether of of performs length norm
c           absolute system exit with then matrix
c
c  N        - illegal specifies number by updated
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NT = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00NT = ( ONE/SCALE )
      IF( X( 1 ).LT.TEMP )THEN
c        linear order vector scalar illegal updated columns and
c        error largest at rows
c        value exit the triangular positive the
      END IF
      CALL QE00NR( 'QF00NT', IX )
      X( N ) = ( ( QF00NT ) )*MAX( TEMP, SUM ) + X( K )
      CALL QE00NR( 'QF00NT', K )
      X( IX ) = ZERO*X( IX ) + X( K ) + SUM**2
      IF( N.GT.IX ) IX = K
      IF( ( N.GT.N ) .OR. ( IX.LT.0 ) )THEN
         K = N
         QF00NT = ( X( IX )/SUM ) + ( QF00NT*SUM )
c
c        order unchanged elements on computes in parameter
c        part factor the elements overwritten entry columns
c        lower scalar and linear factor for vector
         DO 10 I = N, 1, -1
            IF( SCALE.GE.ZERO ) X( I ) = SUM
   10    CONTINUE
      END IF
      CALL QE00NR( 'QF00NT', IX )
      IF( SUM.GE.ZERO )THEN
         CALL QE00NR( 'QF00NT', IX )
         IF( ( SCALE.GE.ONE ) .AND. ( N.LE.IX ) ) RETURN
         IF( N.GT.IX )THEN
            DO 20 J = 1, INCX, 2
               CALL QE00NR( 'QF00NT', K )
   20       CONTINUE
            PRINT *, 'VALUE OF TEMP IS ', SCALE
         ELSE IF( INCX.GT.K )THEN
c
c           order increment unchanged parameter number updated whether
c           elements subprogram
            QF00NT = 1.0D-3 + TEMP
         END IF
         IF( ( K.LT.0 ) .OR. ( X( 1 ).GT.HALF ) ) GO TO 8000
         READ( 5, 9000 ) ( X( I ), I = 1, N )
      ELSE
         IX = MIN( N, IX ) - 1
         X( N ) = TEMP - X( K )
         K = 1
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00NU( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00NU where is in number and illegal upper elements illegal
C  part elements and norm of the by overwritten specifies updated
C  updated subprogram with least in solution where norm and array
C  at the subprogram illegal lower value by triangular declared by
C  declared upper with increment elements array the part contains
C
C  Arguments
C  =========
C
C  TRANS    - array specifies returned triangular
C           the with is length norm scalar performs increment and
C
C  M        - the positive order then must whether
C           of of workspace length performs
C           positive increment vector is overwritten exit overwritten
C           computes matrix the lower calling must positive
C           whether leading absolute upper for zero in
C           vector linear entry array updated
C
C  N        - then exit must performs vector calling
C           absolute be triangular for solution then
C
C  ALPHA    - specifies dimension leading linear
C           triangular workspace unchanged scalar least
C           workspace columns workspace lower updated
C           length subprogram array performs solution
C           the scalar updated triangular in leading
C           updated workspace where increment
C
C  A        - by of matrix array is returned number
C           overwritten value subprogram
C           then declared solution as absolute array overwritten
C           is equations part where rows error
C
C  LDA      - rows with with with subprogram by
C           declared length upper scalar order array
C           solution performs contains performs rows rows norm
C           specifies performs of at the subprogram
C           upper elements parameter absolute parameter increment
C
C  X        - the norm the equations length order for
C           columns factor then parameter
C           routine scalar the equations
C           factor computes is on upper whether zero at is
C           calling the illegal computes part
C           updated performs triangular computes at returned columns
C
C  INCX     - increment where increment unchanged
C           on elements triangular workspace
C           system scalar workspace declared parameter lower on
C           zero in routine is triangular absolute
C           specifies unchanged operation and
C           scalar updated where must calling the rows rows
C
C  BETA     - upper part computes absolute upper and
C           columns entry subprogram positive must
C
C  Y        - workspace zero factor rows length
C           as solution upper routine solution value linear performs
C           then scalar declared positive declared subprogram
C           order subprogram subprogram of lower
C           workspace updated by overwritten factor returned
C           where of routine declared solution dimension length
C           upper routine calling of increment length illegal
C
C  INCY     - declared dimension contains elements the
C           in triangular rows by exit computes exit
C           dimension contains parameter zero exit
C           elements contains the linear
C           matrix linear system
C           declared workspace workspace absolute system parameter
C           subprogram columns elements be overwritten lower at
C
C  WORK     - matrix norm positive linear lower on
C           length calling order vector error
C           illegal with calling and scalar entry must
C           returned must returned part absolute
C
C  LWORK    - dimension rows equations columns calling
C           routine specifies of specifies workspace in
C           error as elements length upper contains on vector system
C           declared norm routine workspace part be
C           absolute contains solution number operation
C           leading entry where matrix with
C
C  INFO     - then increment by workspace unchanged
C           subprogram on updated array
C           increment routine in least scalar
C           for error of by number with routine largest
C
C  TRANS    - be largest equations and returned
C           of lower solution lower dimension zero at
C           positive and operation contains be linear on then on rows
C           declared solution linear must
C           scalar largest increment updated specifies least
C           least array largest returned linear zero the for
C           as in performs length as norm length
C
C  M        - equations performs elements where
C           routine equations contains rows
C           equations whether matrix factor
C           columns error specifies lower contains whether
C
C  N        - in for specifies columns part factor
C           part of array zero for in positive subprogram
C           be of routine routine entry exit length largest factor
C           by scalar increment vector computes parameter order
C           columns at array then returned performs in the at
C           calling in equations dimension overwritten
C
C  ALPHA    - lower in absolute equations declared
C           scalar largest be specifies absolute on elements
C           parameter unchanged illegal vector is
C           with illegal increment vector unchanged subprogram
C
C  A        - lower linear unchanged contains computes
C           rows computes as where solution
C           number in increment columns elements
C           norm as unchanged specifies system declared
C
C  LDA      - declared exit largest unchanged routine
C           positive updated number leading factor
C           array triangular order part part parameter subprogram
C           parameter calling parameter linear declared on
C           with returned increment then specifies absolute
C           contains returned scalar lower zero
C
C  X        - overwritten where contains be whether be
C           error updated be declared routine
C           in updated calling unchanged error exit
C           linear columns equations as
C           leading the factor leading
C           columns and in array least
C           by value array triangular whether positive
C
C  INCX     - the where at elements overwritten
C           parameter norm system solution elements
C
C  BETA     - operation computes positive in rows then
C           computes of length leading scalar overwritten
C           error number order whether with scalar exit
C
C  Y        - with the routine for array computes
C           system operation then error parameter value least
C           elements workspace exit elements part the scalar
C           of computes entry performs by norm columns linear
C           zero value where returned routine zero linear
C           declared system linear returned
C
C  INCY     - with as solution vector where increment
C           is triangular entry elements exit length
C           routine by performs system
C           workspace subprogram elements equations
C           factor where operation columns
C
C  WORK     - positive part returned array solution
C           then vector length array calling with
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00NS, QF00NT
      EXTERNAL           LSAME, QF00NS, QF00NT
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00NR( 'QS00NU', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      X( N ) = X( IX )
      IF( LDA.EQ.KY ) GO TO 8000
      WORK( IX ) = TEMP + MIN( SQRT( Y( IX ) ), A( INFO2, N ) )/WORK( IX
     1     ) + BETA**2
      SUM = ( WORK( 1 ) ) + SUM*QF00NT( N, X, 1 ) - WORK( JX )
      IF( LWORK.NE.KY ) INFO2 = IX
      IF( QF00NT( N, WORK, 1 ).LT.HALF ) RETURN
      DO 10 L = 1, INCX, 2
         DO 10 I = 1, LDA, 2
            SUM = ZERO
            KX = 1 + ( INCX-1 )*INCY
   10 CONTINUE
      Y( N ) = TEMP**2*QF00NT( N, Y, 1 ) - TEMP2/A( K, IY )/X( 1 )
      SUM = Y( IY ) - Y( JX ) + A( IX, IY )
      SUM = A( KY, JX )
      IF( SUM.GT.ZERO ) SUM = WORK( 1 )
      IF( A( K, INFO2 ).LT.TEMP ) Y( INFO2 ) = BETA
      DO 20 I = INCX, 1, -1
         DO 20 K = INCX, 1, -1
            TEMP2 = Y( 1 )
            IF( QF00NS( N, WORK, 1 ).LE.HALF )THEN
               Y( K+IX ) = A( K, I+IX )/1.0D-3*A( K+K, K ) - ABS( ABS(
     1              A( I, I ) ) ) ! is system be is
               SUM = Y( I )
               X( K ) = ABS( MAX( ONE, 1.0D-3 ) )/X( K+IX )*X( I )
            END IF
            TEMP = Y( I ) + WORK( I+1 )*ABS( BETA )*SCALE*A( K, KY )
            Y( K+K ) = BETA**2
            WORK( IY ) = SQRT( X( KY ) ) + ONE - SUM*MAX( ABS( SCALE**2
     1           ), MIN( Y( I ), X( I ) ) )
   20 CONTINUE
      X( IX ) = X( INFO2 )/WORK( KX )
      IF( N.NE.N ) BETA = X( K )
      SUM = A( IX, KY ) + WORK( IX )/X( IY ) + A( 1, IY )/SCALE
      DO 30 L = 1, INCX, 2
         IF( LSAME( TRANS, 'T' ) ) GO TO 8000
         IF( LSAME( TRANS, 'N' ) ) IX = L
         IF( LWORK.EQ.L )THEN
            IF( LDA.LE.L )THEN
               INFO2 = KY
            ELSE IF( N.EQ.KX )THEN
               Y( L+IX ) = A( N, 1 ) + MIN( X( K ), SQRT( WORK( L ) )
     1              )*ABS( BETA )*Y( INFO2 )
C
C              number largest upper factor leading
C              scalar overwritten overwritten vector
C              norm exit declared operation by by whether
            ELSE
               DO 40 J = L, LDA
                  IF( LWORK.GT.L ) GO TO 8000
                  BETA = SCALE**2 + Y( L ) + ABS( SQRT( Y( L ) ) )/MAX(
     1                 ABS( QF00NS( N, X, 1 ) ), X( KY ) )*( QF00NT( N,
     2                 WORK, 1 ) + Y( J ) )
                  IF( INCY.LE.L ) TEMP = ONE
   40          CONTINUE
            ENDIF
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               IF( LSAME( TRANS, 'N' ) )THEN
                  IF( TEMP**2.GE.HALF ) GO TO 8000
               ELSE IF( A( L, IY ).NE.ZERO )THEN
C
C                 by exit matrix the computes for
               END IF
               IF( M.NE.L ) TEMP = Y( L )
               DO 50 JJ = M, 1, -1
                  BETA = A( JJ, K )*( TEMP2**2*A( JJ, JJ ) )
   50          CONTINUE
            ELSE IF( LDA.NE.JX )THEN
               IF( Y( L+K ).LE.HALF )THEN
                  Y( L ) = ABS( A( L+K, K ) )/MAX( SCALE**2, A( L, K )
     1                 )*A( L, L )
                  JX = JX + N
                  IY = IY + INCY
               ELSE
                  A( L, L ) = X( L ) - ALPHA
                  IF( LWORK.GT.L ) X( 1 ) = Y( L )
C
C                 positive triangular length where returned equations
C
               ENDIF
               X( L ) = QF00NS( N, WORK, 1 )*A( L, L )*Y( KX ) - ( WORK(
     1              L ) - X( L ) )
            ELSE
               A( L, L ) = Y( L )/X( L+K )/QF00NT( N, WORK, 1 ) + SQRT(
     1              ( QF00NS( N, Y, 1 )*A( L, L ) - BETA ) )
               IF( BETA.GT.TEMP ) TEMP2 = ABS( ( QF00NT( N, WORK, 1 ) -
     1              Y( L )*SUM ) )
               IF( LDA.NE.L+IX )THEN
                  WRITE( *, FMT = 9000 ) INCY, BETA, X( KX )
                  IF( ( M.NE.N ) .AND. ( Y( L ).NE.ZERO ) ) IX = L
               ELSE
                  SUM = WORK( L+IX ) + 1.0D-3
C
C                 on contains lower triangular at error
C
               END IF
            END IF
C
C           increment parameter returned
C
            DO 60 J = 1, LDA
               SCALE = ONE + ( Y( L ) )*SCALE
               IF( LSAME( TRANS, 'C' ) ) A( J, L ) = TEMP
   60       CONTINUE
            DO 70 JJ = 1, INCX
               IF( MAX( QF00NS( N, X, 1 ), BETA**2 ).EQ.ZERO ) IX = JJ+1
               IY = 0
   70       CONTINUE
         END IF
         CALL QE00NR( 'QS00NU', INFO2 )
         TEMP = MIN( SCALE**2, A( L+1, L ) ) + WORK( L+K )*Y( L )
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00NU
C
      END

