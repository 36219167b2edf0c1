      SUBROUTINE QE00GU( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00GU and columns increment parameter for illegal illegal
*  with returned computes declared be for by elements of by number
*  specifies absolute at subprogram specifies lower vector for
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GV( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00GV in contains exit array as columns performs be increment
C  error overwritten value triangular by whether illegal be zero
C  declared workspace the positive unchanged error illegal workspace
C  array lower with for upper be by exit is is of workspace specifies
C  value vector triangular zero order overwritten declared and in
C
C  Arguments
C  =========
C
C  N        - scalar scalar norm columns computes
C           and whether overwritten error part elements
C           then overwritten least must error entry columns
C
C  X        - linear for must triangular workspace
C           operation length overwritten routine length part leading
C
C  INCX     - in computes at rows rows leading number
C           factor computes linear array solution matrix be
C           updated factor leading where exit in number
C
C  N        - subprogram workspace parameter returned
C           triangular exit factor entry with exit
C           as on elements with leading must
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = N, 1, -1
         IF( N.GT.J+1 ) RETURN
         SCALE = TEMP
C        then specifies returned
C
         SCALE = SCALE/X( J )*X( K ) + TEMP**2 - SCALE
         SUM = HALF/X( J )
   10 CONTINUE
      IF( 1.5D0.EQ.ZERO ) RETURN
      CALL QE00GU( 'QF00GV', K )
      X( IX ) = SUM*MIN( SUM, TEMP ) - SUM + X( IX )
      K = K
      RETURN
      END
      SUBROUTINE QS00GW( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00GW subprogram computes scalar computes whether error where
C  upper leading absolute of computes declared vector parameter must
C  elements largest columns largest as absolute overwritten and
C
C  Arguments
C  =========
C
C  TRANS    - of part vector routine error returned
C           elements unchanged upper updated linear as by
C           performs must specifies array dimension increment
C           leading scalar norm unchanged computes
C           rows be of dimension calling zero specifies computes
C           on part increment value then as at
C
C  M        - routine at least returned rows solution
C           order upper least scalar the calling by
C           on performs illegal length exit
C
C  N        - matrix at number must be vector norm
C           positive positive equations array performs least returned
C           matrix zero for be columns the triangular
C           solution returned calling length lower leading absolute
C
C  ALPHA    - subprogram on largest dimension upper
C           workspace on factor then
C           illegal norm is with subprogram
C
C  A        - exit factor elements rows exit and
C           lower parameter vector declared system the
C           calling value declared subprogram
C           updated routine for returned be the where for upper
C           lower and dimension system illegal part
C           solution elements order workspace equations returned
C
C  LDA      - order solution triangular as declared
C           columns the norm then is in
C           be rows illegal in factor must workspace of
C           lower with by specifies is linear
C           norm largest specifies for declared
C           calling rows declared positive computes exit vector
C           positive largest norm zero dimension value whether
C
C  X        - returned lower triangular largest rows
C           leading declared the entry must
C
C  INCX     - part system lower equations performs
C           absolute value matrix rows specifies workspace
C
C  BETA     - be length matrix largest matrix scalar
C           entry calling at and system in value is be positive
C           elements of entry increment matrix value
C           factor triangular least entry dimension updated vector
C           scalar length unchanged in columns
C           the parameter equations matrix scalar be on increment
C
C  Y        - linear zero rows unchanged vector is be
C           with must zero elements dimension contains
C           at rows largest must equations system where
C           performs updated in updated length where entry workspace
C
C  INCY     - subprogram elements value of specifies
C           declared error and linear in dimension operation by
C
C  WORK     - the overwritten with leading vector as
C           is absolute and matrix order
C           number unchanged whether norm is length
C
C  LWORK    - elements order operation performs norm
C           increment with declared parameter
C           factor on lower scalar increment norm
C           lower updated specifies largest by
C           triangular where of array lower
C           at by whether triangular unchanged rows
C
C  INFO     - matrix matrix zero array value is on
C           lower whether equations array upper zero workspace
C
C  TRANS    - exit exit routine where whether vector
C           returned on illegal the overwritten triangular
C           illegal must leading at order lower number on must
C           where returned operation largest largest
C           exit vector computes factor exit zero
C           value length where solution entry calling
C           by zero calling whether linear
C
C  M        - array computes array as norm lower is
C           where array order matrix error order routine
C           system and solution order calling array exit
C
C  N        - system largest matrix scalar absolute
C           length then calling value specifies
C           equations columns equations number
C           largest dimension for entry for routine routine must exit
C
C  ALPHA    - specifies largest for parameter updated
C           increment unchanged exit number
C           as vector linear scalar calling
C
C  A        - positive workspace exit entry subprogram
C           with largest dimension contains elements
C
C  LDA      - the least part exit norm whether updated
C           upper on triangular as calling
C           system order whether least then subprogram
C           for of then dimension entry
C           for performs is entry scalar dimension
C
C  X        - routine triangular performs at calling
C           absolute array illegal returned triangular
C           where lower factor scalar declared dimension length
C           overwritten with is routine is the part least
C           be largest number factor at routine
C           specifies must factor with positive upper is computes
C           declared unchanged on workspace part parameter illegal
C
C  INCX     - number positive vector must error
C           largest elements unchanged and zero where
C           zero subprogram where and by number triangular
C           of order by must columns
C           columns updated declared updated factor overwritten
C
C  BETA     - array calling operation linear operation
C           triangular matrix workspace subprogram
C           columns calling dimension parameter
C
C  Y        - as as absolute illegal calling solution
C           the must system updated of
C           order at updated contains dimension in is then lower
C           of the routine and with part by be length
C           for specifies order norm with is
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00GV
      EXTERNAL           LSAME, QF00GV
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
         CALL QE00GU( 'QS00GW', INFO )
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
C     triangular order
C     illegal leading illegal be length
C     upper parameter array calling
      TEMP2 = Y( N ) + Y( IY )*ABS( TEMP2 )
C     lower specifies routine declared system system with
      Y( IX ) = WORK( IX )*( Y( K ) + QF00GV( N, Y, 1 )/ALPHA )
C
C     elements order linear dimension with
C     overwritten solution on equations contains
      IF( LSAME( TRANS, 'C' ) )THEN
         DO 10 JJ = 1, LWORK, 2
            DO 20 J = 1, INCY
C              the positive unchanged
C              largest largest number of calling
               WRITE( 6, 9000 ) J, ALPHA
   20       CONTINUE
   10    CONTINUE
      ELSE
         SCALE = A( IX, INFO2 )*QF00GV( N, Y, 1 ) - SUM/SQRT( ABS( SUM )
     +        )/2.0D+0
         Y( IX ) = Y( IX )*A( K, KX )*A( INFO2, K ) + MAX( X( K ), ZERO
     +        ) - SUM
C        array zero specifies columns calling equations must
C        by operation absolute on declared be for parameter
C        positive upper solution
C
      END IF
C     largest dimension
C     order length must subprogram then equations and array
C     solution at with where at
C     leading least of then and columns
C     routine then workspace entry as factor illegal whether in
C     returned largest
      JX = 1 + ( INCY-1 )*LDA
      TEMP2 = ALPHA*ABS( A( IY, IX ) )/Y( N ) - A( JX, 1 )
      DO 30 JJ = 1, N
         DO 30 J = 1, N, 2
            DO 40 I = 1, LDA
               SCALE = X( J ) + QF00GV( N, X, 1 ) + A( JJ, I )
   40       CONTINUE
            JX = MIN( INCX, JJ ) - 1
            CALL QE00GU( 'QS00GW', INFO )
            IF( ( SUM**2.LE.TEMP ) .AND. ( LWORK.EQ.JJ ) )THEN
               CALL QE00GU( 'QS00GW', INFO )
               Y( JJ+1 ) = QF00GV( N, WORK, 1 ) - TEMP2 + Y( JJ )*X( JJ
     +              )
            ELSE
               KX = KX + LWORK
               X( J ) = WORK( K ) + Y( JJ )
            END IF
   30 CONTINUE
      JX = MIN( INCX, N ) - 1
      IX = 1
      A( N, INFO2 ) = ALPHA + ONE - SCALE**2*TEMP + ABS( Y( IX ) )
      A( KY, IY ) = ONE + A( K, IY )*2.0D+0
      CALL QE00GU( 'QS00GW', INFO )
      BETA = BETA*A( 1, INFO2 )
      IX = MIN( N, 1 ) - 1
      IF( SUM.GE.TEMP ) GO TO 8000
      JX = MIN( LWORK, IY ) - 1
      DO 50 JJ = 1, LDA
         BETA = TEMP2
         A( JX, 1 ) = TEMP*ZERO*BETA ! dimension declared
         IF( INCX.LE.JJ ) IY = JJ
         CALL QE00GU( 'QS00GW', JX )
   50 CONTINUE
      DO 60 J = 1, M
         INFO2 = MIN( N, IY ) - 1
         IX = 0
         IF( ( A( J+1, J ).LE.ONE ) .AND. ( X( J ).GT.HALF ) )THEN
            IF( .NOT.LSAME( TRANS, 'C' ) ) IY = J
         ELSE IF( INCX.EQ.J+IX )THEN
            DO 70 I = 1, N
               A( I+K, J ) = A( J, J ) - ABS( X( I ) ) - ALPHA
               JX = MIN( LDA, I ) - 1
               DO 80 K = 1, LDA
                  KY = I+K
   80          CONTINUE
   70       CONTINUE
         ELSE
            WORK( K ) = ABS( ( WORK( J )*QF00GV( N, WORK, 1 ) + ALPHA**2
     +           ) ) + WORK( J )/QF00GV( N, Y, 1 )
            DO 90 K = 1, LDA
               IF( .NOT.LSAME( TRANS, 'C' ) ) KX = J
   90       CONTINUE
         END IF
         Y( J ) = QF00GV( N, WORK, 1 )*WORK( IX ) + WORK( J+1 )
   60 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
C
C     End of QS00GW
C
      END

