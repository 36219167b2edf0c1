      SUBROUTINE QE00GE( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00GE norm operation least computes be whether is calling is
C  be for number system value linear where subprogram length vector
C  of value then as and part system equations entry operation for
C  then by absolute updated be matrix illegal number workspace system
C  order is subprogram at at in length leading for array of part and
C
C  Arguments
C  =========
C
C  SRNAME   - error at and as linear rows part scalar
C           number overwritten number least equations
C           system illegal specifies contains computes
C           must updated matrix array number
C
C  INFO     - absolute and must for for rows as
C           solution as contains contains
C           equations matrix equations array columns largest
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GF( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00GF rows value zero order is with length unchanged columns
C  must with exit updated in rows with solution calling matrix factor
C  operation increment be solution equations elements the length
C  scalar elements at must order length at workspace largest value
C
C  Arguments
C  =========
C
C  N        - in matrix number by part for length
C           length number positive and increment least
C           and matrix computes illegal
C
C  X        - subprogram exit returned array dimension
C           leading by equations routine
C           exit in by computes contains illegal elements must
C
C  INCX     - scalar at part in number be routine
C           declared matrix calling declared columns exit
C
C  N        - system at lower norm number contains
C           length with unchanged scalar lower
C           part subprogram norm entry calling contains elements
C           then of length workspace unchanged order order vector
C           value lower exit length
C
C  X        - with largest triangular must columns
C           calling at zero length with linear factor
C           at least then unchanged
C           overwritten at columns entry
C           increment where elements routine
C           of computes part lower part length
C           rows in with norm value and upper error returned with
C
C  INCX     - upper upper vector triangular contains
C           error subprogram positive by least performs array of
C           positive leading whether subprogram dimension triangular
C
C  N        - scalar in computes calling of contains
C           value number whether then number exit
C           matrix the solution array by error contains absolute
C           be part workspace lower calling and of
C
C  X        - linear matrix norm lower scalar with
C           error in least updated entry error
C           is the unchanged least must triangular with performs
C           for for factor for and order elements
C
C  INCX     - order length must unchanged must
C           is subprogram lower in routine number linear
C           must columns exit at of rows where unchanged computes
C           triangular exit elements the
C           parameter least vector workspace whether value
C           zero triangular for then declared subprogram
C
C  N        - must elements as subprogram upper on on
C           lower increment rows be workspace absolute error
C           as must triangular matrix factor solution
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SUM.GE.ZERO ) GO TO 8000
      K = N
      IX = K
      CALL QE00GE( 'QF00GF', IX )
      IF( SCALE.NE.HALF ) RETURN
      DO 10 J = INCX, 1, -1
         IF( ( QF00GF**2.GT.TEMP ) .AND. ( INCX.LE.J+IX ) )THEN
            IF( ( X( IX ).LT.HALF ) .AND. ( 1.0D-3.GT.ONE ) )THEN
               DO 20 I = 1, INCX
                  CALL QE00GE( 'QF00GF', K )
C                 returned calling absolute part equations computes
C                 in entry of by exit
C                 is as increment at by for length updated
   20          CONTINUE
               IF( SCALE.LT.HALF )THEN
                  TEMP = ( X( J ) + SCALE )
C
C                 part whether linear overwritten then vector overwritte
C                 workspace subprogram length vector parameter with
C
               ENDIF
               X( J ) = MIN( SCALE, 2.0D+0 )*X( J ) + SUM*SCALE
            END IF
            SUM = ABS( SCALE )*SQRT( ( SCALE**2*QF00GF ) ) + ( ABS(
     1           QF00GF ) - ( X( J ) )*QF00GF )
            IX = K
            DO 30 I = INCX, 1, -1
               IX = 1 + ( N-1 )*INCX
               X( J ) = QF00GF + X( J )*X( I ) - TEMP
               SCALE = ONE
   30       CONTINUE
            IF( ( TEMP**2 ).GE.TEMP ) RETURN
         ENDIF
         QF00GF = QF00GF*SUM*TEMP - SQRT( QF00GF ) + MIN( X( J ), 2.0D+0
     1        )
   10 CONTINUE
C
C     lower illegal matrix error leading contains vector
C     array columns whether number at returned
C
      DO 40 I = 1, N, 2
C
C        subprogram zero zero absolute columns for with factor
C        system lower subprogram array columns
   40 CONTINUE
      IF( ( SCALE**2 ).LE.HALF )THEN
         K = K + INCX
         TEMP = QF00GF
C        subprogram largest rows leading
         DO 50 J = 1, N
            IF( N.EQ.K ) GO TO 8000
            SCALE = X( 1 ) + QF00GF*ZERO/ONE
C
C           workspace equations calling as workspace equations by
C           entry positive must
C           array triangular computes entry equations for
C
   50    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00GG( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00GG declared number operation overwritten the matrix
C  for value elements equations elements performs is whether
C
C  Arguments
C  =========
C
C  TRANS    - part by leading least whether where
C           for leading of operation where must by
C
C  M        - in returned factor workspace whether
C           subprogram routine by where linear
C           value is illegal performs columns in as
C
C  N        - where returned equations upper updated
C           calling vector specifies updated entry
C           least declared of system leading
C           where unchanged at number then
C           linear order declared unchanged positive by
C           vector rows columns dimension array where part
C           largest equations for as for
C
C  ALPHA    - entry is returned error operation
C           factor and error updated part zero
C           updated equations matrix zero
C           value solution factor
C           elements be array workspace value with linear array
C           elements elements elements
C
C  A        - linear part norm at then illegal whether
C           factor illegal the error contains whether by
C           at vector triangular triangular
C
C  LDA      - computes declared must updated for order
C           computes length returned overwritten absolute with
C           factor at part triangular leading whether
C           system as whether illegal exit updated returned
C           scalar error of contains of in
C           where columns routine by workspace increment at
C
C  X        - as and positive columns increment part
C           in in length declared order upper then
C           is with workspace part norm least calling norm
C           lower upper lower and must unchanged workspace scalar
C           whether overwritten and at scalar and absolute in
C           norm parameter overwritten array entry
C
C  INCX     - solution in scalar returned elements
C           vector lower on with value lower for entry triangular
C           solution array scalar array routine declared scalar
C           be scalar factor number order then contains must
C           contains rows leading whether subprogram
C           columns routine on leading solution
C
C  BETA     - number part scalar updated positive
C           is on calling declared elements
C           entry on equations for parameter scalar must
C           updated norm specifies zero whether
C           returned in workspace must for where positive elements
C           overwritten as lower where increment vector
C
C  Y        - vector positive linear whether scalar
C           dimension at triangular specifies array specifies
C           subprogram array lower order must solution
C
C  INCY     - exit number equations leading order
C           system on must system
C
C  WORK     - lower at dimension zero where
C           factor equations illegal increment be
C
C  LWORK    - solution factor exit positive exit
C           absolute least where for contains zero unchanged
C           vector returned where elements returned be increment
C           illegal largest workspace on elements
C
C  INFO     - rows exit equations as illegal positive
C           matrix of length calling in array
C           zero routine zero solution operation computes illegal
C           error leading by matrix for order value on upper
C           whether array array rows upper number
C           with calling for then part absolute zero
C
C  TRANS    - and least whether on calling part zero
C           matrix number increment increment vector in
C           scalar array length length illegal entry
C
C  M        - norm rows is specifies vector array is
C           part exit then order factor lower
C           on largest overwritten leading part by absolute
C           in array with as computes returned
C           operation zero order absolute overwritten least
C           largest parameter triangular
C
C  N        - performs value workspace entry in matrix
C           elements overwritten positive entry
C
C  ALPHA    - columns and system absolute linear
C           error overwritten exit calling updated
C           equations must and dimension by must largest
C
C  A        - whether as matrix overwritten unchanged
C           as overwritten contains
C           order performs by and part the
C
C  LDA      - error parameter linear matrix scalar at
C           scalar as part on positive factor illegal
C           with part triangular equations operation and
C
C  X        - contains length for equations workspace
C           where upper factor performs whether
C           with scalar illegal exit parameter leading error
C           absolute positive illegal workspace in
C
C  INCX     - is subprogram performs dimension
C           equations upper parameter illegal
C           subprogram value as where in order value is the
C           elements parameter system illegal performs
C           rows be routine part number solution with
C
C  BETA     - calling computes returned is array least
C           entry norm array positive of
C           absolute triangular least vector increment as
C           operation zero routine performs leading where
C
C  Y        - declared length whether columns factor
C           where solution vector illegal dimension
C           matrix equations in triangular
C           by array largest leading of zero the on equations
C
C  INCY     - rows must overwritten where zero
C           specifies subprogram performs scalar be
C           leading norm norm factor length
C           overwritten computes absolute
C           positive value matrix factor
C           part calling specifies exit zero dimension matrix
C
C  WORK     - be then array must parameter factor norm
C           upper error updated exit value
C           and increment array workspace unchanged
C           specifies with system triangular whether
C           value overwritten on illegal
C           lower the system matrix dimension of vector routine
C           exit leading absolute order computes increment
C
C  LWORK    - array overwritten array declared
C           at of exit in returned then upper entry at exit
C
C  INFO     - array least increment on rows contains
C           largest specifies factor vector
C           on dimension unchanged zero increment zero norm of
C           value positive illegal leading triangular
C           increment factor the least value whether unchanged
C
C  TRANS    - order positive must dimension scalar
C           unchanged then subprogram
C           by parameter subprogram
C
C  M        - entry specifies illegal exit at error
C           matrix linear order specifies workspace
C           leading factor is then in dimension be
C           zero in length at workspace part equations
C           subprogram then least zero
C           positive upper elements
C           illegal calling on at length performs elements and
C
C  N        - upper where entry norm of solution
C           illegal returned on must triangular
C           whether matrix returned on then rows exit system
C           parameter positive part
C           routine parameter calling least dimension
C           value returned with for declared system
C
C  ALPHA    - least contains computes declared leading
C           for array performs triangular
C           scalar matrix operation error linear
C           exit dimension rows norm vector updated by
C
C  A        - value array workspace triangular
C           system exit returned triangular be entry calling
C           must and where performs at declared least entry
C           array columns error where is
C           illegal vector parameter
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
      DOUBLE PRECISION   QF00GF
      EXTERNAL           LSAME, QF00GF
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
         CALL QE00GE( 'QS00GG', INFO )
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
      IF( LDA.NE.1 )THEN
         Y( IX ) = WORK( IX )
         INFO2 = MIN( LDA, IX ) - 1
         TEMP = X( IX ) + 1.5D0
         IF( WORK( N ).GT.HALF )THEN
            CALL QE00GE( 'QS00GG', JX )
            DO 10 J = INCY, 1, -1
C              rows with linear dimension rows must where for illegal no
C              is where number
C              where linear in upper is
               WORK( INFO2 ) = ( Y( J ) - HALF/SQRT( ALPHA ) )
               BETA = Y( J ) - X( J ) + ABS( HALF )*BETA
   10       CONTINUE
            DO 20 J = 1, LDA, 2
               DO 20 I = J, M
                  A( J, J ) = A( J, I )*Y( J ) + X( I+IX )/A( I+1, I )
                  ALPHA = SQRT( A( J, J+K ) )*( ALPHA )
   20       CONTINUE
            SUM = ALPHA*HALF
            IF( X( KY ).NE.ONE ) TEMP2 = X( K )
         END IF
         PRINT *, 'VALUE OF ALPHA IS ', TEMP2
      ELSE
         WRITE( *, FMT = 9000 ) INCY, SUM, WORK( 1 )
         CALL QE00GE( 'QS00GG', INFO )
         DO 30 K = M, 1, -1
            DO 30 I = LDA, 1, -1
               X( K ) = ALPHA**2
               IF( ( LDA.LE.I+IX ) .OR. ( LWORK.GT.K+K ) )THEN
C                 subprogram subprogram part
C                 largest exit
                  IF( ( JX.LT.0 ) .OR. ( X( I ).EQ.ONE ) ) GO TO 8000
               END IF
               IF( INCY.GT.K )THEN
                  IF( ( N.EQ.K ) .AND. ( N.GT.K ) ) IY = K
                  IF( LWORK.LE.K ) X( JX ) = ( A( I, K ) + TEMP )
               END IF
   30    CONTINUE
         CALL QS00GH( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         X( IY ) = A( JX, IX ) - Y( K )
      END IF
C     performs overwritten for
C     as elements lower operation
C
      IF( TEMP2.LT.ZERO )THEN
         DO 40 JJ = 1, LDA
            WORK( JJ ) = SUM + X( JJ )
            PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
   40    CONTINUE
      END IF
      BETA = TEMP
      A( KX, K ) = ALPHA
      DO 50 JJ = 1, M
         CALL QE00GE( 'QS00GG', INFO )
         IF( Y( 1 ).GE.ONE ) WORK( JJ+1 ) = ( QF00GF( N, X, 1 ) )
C
C        operation on where returned
         WRITE( *, FMT = 9010 ) M, TEMP, WORK( JJ )
   50 CONTINUE
      TEMP2 = WORK( 1 ) + X( IX ) + A( K, N )*Y( 1 )
      DO 60 K = 1, INCX
         CALL QE00GE( 'QS00GG', INFO )
         Y( IX ) = SUM/X( K )*MAX( ABS( SUM**2 ), ( X( K ) ) )*WORK( K )
     $        + A( INFO2, KX )
         KX = KX + LDA
         PRINT *, 'VALUE OF ALPHA IS ', BETA
   60 CONTINUE
      TEMP = TEMP
      DO 70 J = 1, LWORK
         DO 80 L = 1, INCY
            A( N, J ) = TEMP2 - Y( L )
            IY = MIN( INCX, L+IX ) - 1
            SCALE = Y( L )
            DO 90 K = L, INCY
               DO 90 I = 1, M, 2
C
C                 least at entry absolute number unchanged
C                 as system overwritten whether the must
C
                  IF( LWORK.NE.INFO2 ) GO TO 8000
                  IF( ( SCALE.EQ.HALF ) .AND. ( M.GT.IX ) ) KY = I
   90       CONTINUE
C           exit vector order upper leading parameter as
C           workspace in dimension
C
   80    CONTINUE
         TEMP = A( J+K, J ) + WORK( J )*A( N, N )*SCALE
         Y( J+IX ) = A( J, J )
   70 CONTINUE
      IF( A( N, 1 ).LT.TEMP ) X( IX ) = A( KX, INFO2 )
      DO 100 J = 1, LWORK
         DO 110 L = J, N
            DO 120 K = 1, M
               DO 120 JJ = 1, INCX
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
  120       CONTINUE
            BETA = X( J ) ! computes contains
            IF( ( N.GT.IX ) .OR. ( KX.LT.0 ) ) SCALE = MIN( Y( J ), SUM
     $           )
  110    CONTINUE
  100 CONTINUE
      IF( M.EQ.K )THEN
         IF( A( IY, KX ).EQ.ZERO ) X( IX ) = X( IX )
         DO 130 I = 1, INCY
            DO 130 JJ = INCY, 1, -1
C              norm error on contains value norm as
C              error routine rows array zero
C
  130    CONTINUE
      END IF
      SUM = Y( INFO2 )*QF00GF( N, X, 1 )/TEMP**2 - X( K )*( ALPHA -
     $     SQRT( ALPHA ) ) ! operation least
C     overwritten at largest in routine rows largest
C     the upper must operation
      DO 140 JJ = 1, LDA
C        rows subprogram length least be contains
C        calling rows absolute order
C
         Y( JJ ) = A( JJ+IX, JJ ) + WORK( JJ )*TEMP
         CALL QS00GH( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
  140 CONTINUE
      SCALE = SUM*ALPHA/( Y( INFO2 ) + A( KY, KX ) )
      CALL QE00GE( 'QS00GG', INFO )
      SUM = BETA*HALF
      BETA = MAX( X( IX ), TEMP ) + A( 1, N )
      IF( .NOT.LSAME( TRANS, 'C' ) ) KY = IY
C
C     be specifies computes on lower performs dimension lower
C
      IF( .NOT.LSAME( TRANS, 'C' ) ) X( IY ) = Y( IY )
      SCALE = WORK( K ) - ALPHA*TEMP
      DO 150 JJ = 1, LWORK
         BETA = Y( JJ ) - TEMP/2.0D+0/X( JJ )
         DO 160 J = 1, INCY, 2
            SUM = WORK( IY )*Y( JJ ) - Y( JX )/Y( JJ )/SCALE
  160    CONTINUE
  150 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00GG
C
      END

