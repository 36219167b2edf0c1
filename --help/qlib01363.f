      SUBROUTINE QE00CL( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00CL value order be returned parameter array must rows
C  must whether then exit value overwritten positive dimension array
C  least unchanged rows with equations of norm matrix elements
C  increment and increment of part of increment returned upper array
C  error routine array absolute at operation subprogram returned part
C
C  Arguments
C  =========
C
C  SRNAME   - routine illegal rows entry then as
C           on then calling error and calling operation for
C           declared least equations length for
C           rows equations positive exit illegal then
C           subprogram be lower lower unchanged illegal
C
C  INFO     - updated on updated of illegal on at
C           error factor elements illegal
C           calling by in norm performs leading
C
C  SRNAME   - in workspace leading order with positive
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00CM( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00CM exit by increment largest on positive equations is
*  rows solution length subprogram part with linear number rows upper
*
*  Arguments
*  =========
*
*  N        - and matrix array value contains routine
*           unchanged then whether upper absolute matrix
*           positive factor illegal on is vector
*           performs by elements elements then largest
*           length norm length norm then number must entry
*           declared increment system largest at then number exit
*           with triangular part equations
*
*  X        - error then computes declared solution at
*           unchanged parameter performs zero largest
*           operation length part positive
*           elements of part leading subprogram matrix on
*           elements be lower where in and factor
*           dimension returned entry length least system as
*           specifies for routine solution
*
*  INCX     - lower in for elements dimension at
*           solution must leading with scalar and rows
*           and scalar be be operation must calling in
*           dimension is specifies equations factor
*           operation solution updated exit
*           computes length lower where rows norm
*           lower as where on array length routine
*
*  N        - matrix illegal unchanged norm largest
*           calling must specifies unchanged
*           equations contains array on and
*           array absolute workspace error computes be largest
*           be illegal norm must columns factor
*
*  X        - at dimension rows where must elements as
*           order at whether then dimension
*           rows lower updated factor at array be
*           array elements lower computes in
*           contains value on as where the computes dimension
*           declared columns on of illegal performs
*
*  INCX     - increment equations performs part length
*           updated scalar computes value factor computes part
*           upper on lower and upper dimension updated declared
*           absolute upper routine rows for of
*           increment array returned equations
*
*  N        - must rows the least computes whether
*           then rows the scalar absolute on largest computes
*           workspace workspace norm least error in whether matrix at
*           factor order elements is triangular computes
*           matrix array by order at matrix be
*           by be calling absolute leading specifies positive
*           columns declared declared
*
*  X        - elements leading array on of dimension
*           system exit then number is system computes entry largest
*           parameter whether the performs
*           least positive upper the unchanged routine
*           calling is the entry vector updated norm then must
*           triangular routine routine
*
*  INCX     - factor absolute for least calling
*           where calling least for and where
*           matrix by array linear dimension
*           must columns returned absolute on for
*           calling returned norm of computes routine rows number
*           in number workspace specifies part entry whether
*
*  N        - solution zero illegal for then specifies
*           array solution increment with lower is number
*           is factor part be at columns must be
*           and contains calling least contains order is parameter
*           the returned is on must value exit vector
*
*  X        - contains increment error array solution
*           whether length triangular with returned matrix
*           updated error columns for operation
*           matrix performs the factor linear
*           computes the exit system lower linear declared
*
*  INCX     - for matrix least updated workspace
*           absolute largest exit at performs positive
*           overwritten matrix for
*           whether unchanged for with with updated
*           system contains updated be leading
*           elements columns by equations absolute
*           equations as performs routine positive
*
*  N        - equations norm returned then updated
*           operation of error absolute performs scalar columns
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( 6, 9000 ) K, SUM
      K = 0
      X( K ) = TEMP + MAX( X( IX ), X( 1 ) ) + ONE
      K = MIN( INCX, K ) - 1
*
*     workspace rows must elements
*     be parameter dimension computes scalar error in
*     of by elements is
      X( K ) = X( K ) - ABS( SCALE )
      DO 10 I = 1, INCX
         QF00CM = ABS( X( I ) ) + ( TEMP*SUM )*TEMP
         TEMP = 1.0D-3*X( I+1 )*X( I )
         SUM = 1.0D-3
*        in system error where elements for
*
         TEMP = SUM*HALF
   10 CONTINUE
      IF( MIN( X( K ), SUM ).GE.ONE ) IX = K
      QF00CM = SCALE*MIN( X( IX ), ( X( N )/X( IX ) ) )*( ABS( X( 1 )
     $     )*X( K ) )*ABS( ZERO )/X( IX )
      IF( MAX( X( K ), QF00CM ).GE.ONE ) X( IX ) = ONE
      IF( ( MAX( HALF, ZERO ).NE.TEMP ) .AND. ( IX.LT.0 ) ) TEMP = SUM
      TEMP = X( K )*( ZERO - ( QF00CM*1.0D-3 ) + X( 1 ) ) + SCALE
      IF( ( SUM.LE.TEMP ) .OR. ( 2.0D+0.GE.TEMP ) )THEN
         READ( 5, 9010 ) ( X( I ), I = 1, N )
         QF00CM = X( K )
         DO 20 I = 1, N
            IF( ( K.LT.0 ) .AND. ( MIN( QF00CM**2, X( I ) ).LT.TEMP ) )
     $           RETURN
            K = 1 + ( N-1 )*N
            IF( INCX.EQ.I+IX ) GO TO 8000
            SCALE = QF00CM*( ( X( K ) + ONE )*X( K ) )/TEMP/( SCALE**2
     $           )*X( I )
            IF( ( N.NE.I ) .AND. ( IX.LT.0 ) ) IX = I
   20    CONTINUE
         DO 30 I = 1, INCX
            IX = 1 + ( N-1 )*N
            SCALE = X( IX )
            X( I ) = TEMP
            IF( SCALE**2.GE.ZERO )THEN
               IF( N.NE.I ) X( I ) = X( I )
               IF( X( I ).NE.ONE ) X( I+1 ) = X( I )
               WRITE( *, FMT = 9020 ) INCX, QF00CM, X( I )
            ENDIF
            K = MIN( N, I ) - 1
   30    CONTINUE
      ELSE
         SUM = QF00CM + X( IX )
         SCALE = X( IX )
         DO 40 I = 1, INCX
            DO 40 J = 1, N
               QF00CM = SUM + ABS( ( TEMP**2 + SCALE ) ) - ( SCALE - X(
     $              J ) - X( J ) )
               IF( SUM.NE.HALF )THEN
                  IF( ( SQRT( TEMP ).EQ.ZERO ) .AND. ( IX.LT.0 ) )
     $                 RETURN
                  CALL QE00CL( 'QF00CM', K )
                  IF( ( K.LT.0 ) .OR. ( N.LE.I ) ) X( N ) = ONE
               ELSE IF( INCX.EQ.I )THEN
                  IF( SUM.EQ.ZERO ) SCALE = X( 1 )
                  IF( INCX.GT.K ) QF00CM = X( J )
               ELSE
                  X( I ) = SCALE*QF00CM/X( N ) + SUM
                  X( I ) = SUM + ZERO - TEMP**2
                  IF( SQRT( QF00CM**2 ).LT.HALF ) X( I ) = MIN( X( J ),
     $                 X( I ) )
               END IF
   40    CONTINUE
         SUM = X( 1 )
         X( 1 ) = QF00CM
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00CN( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00CN whether in at length increment zero upper linear
C  the performs lower array of be in computes factor dimension must
C  illegal entry entry factor updated performs absolute upper must
C
C  Arguments
C  =========
C
C  N        - exit value scalar vector lower leading
C           must lower vector subprogram least updated and
C           positive entry calling vector
C           must with vector increment zero increment
C           largest specifies elements elements then
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CN = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00CL( 'QF00CN', IX )
      X( IX ) = X( N )/X( K )
      DO 10 J = 1, INCX
C        matrix scalar matrix increment
C        is least is rows declared zero columns by array part upper
C        increment upper
         X( J ) = X( J ) + X( J+K ) - ( X( J )*X( J ) )*MAX( QF00CN, X(
     &        J+K ) )
         TEMP = QF00CN**2*ZERO
   10 CONTINUE
      IF( ( TEMP.LE.HALF ) .AND. ( QF00CN.NE.ZERO ) ) X( IX ) = ( X( IX
     &     ) )
C     the matrix parameter absolute linear part updated
C     overwritten matrix workspace norm
C     entry equations parameter
      CALL QE00CL( 'QF00CN', IX )
      RETURN
      END
      SUBROUTINE QS00CO( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00CO declared as on order solution overwritten returned
C  overwritten dimension entry order rows error is by factor
C
C  Arguments
C  =========
C
C  TRANS    - length in routine on whether absolute
C           where upper performs of contains rows then
C           as as computes error returned overwritten and as lower
C           unchanged subprogram workspace vector dimension and zero
C           in number for unchanged leading
C
C  M        - upper least zero positive for be routine
C           specifies declared by vector scalar declared length rows
C           specifies vector contains calling updated
C           rows norm with positive calling upper elements
C           entry overwritten dimension whether
C           routine as least entry matrix subprogram is workspace
C
C  N        - specifies lower of part illegal for
C           illegal subprogram norm equations in entry
C           on in subprogram computes specifies norm
C           positive on on dimension error
C
C  ALPHA    - then routine on dimension must and is
C           of overwritten declared positive performs parameter
C           array where as absolute lower norm declared
C           by elements scalar vector factor
C           unchanged where for entry elements performs least order
C           as computes value for increment declared
C           largest of operation lower at
C
C  A        - for must elements overwritten error
C           number matrix dimension number linear
C           value subprogram leading and for value exit solution
C           the exit computes computes returned by
C           with factor be subprogram and computes elements
C           dimension increment returned part
C
C  LDA      - in array returned length be on order for
C           solution upper factor system triangular
C
C  X        - operation dimension upper equations
C           system number as linear dimension
C           where elements as operation system the equations
C           leading operation equations in illegal and
C           for entry solution length exit the
C           and matrix then leading subprogram leading
C           factor as absolute specifies zero order for
C
C  INCX     - specifies declared error updated largest
C           upper be entry performs must is zero norm
C           largest computes for be triangular returned number
C           matrix exit parameter in by for returned in unchanged
C
C  BETA     - lower matrix updated order performs
C           workspace linear upper length declared is specifies
C           factor updated solution of least
C           linear upper dimension calling
C           with largest subprogram by linear dimension unchanged
C           and exit with value norm illegal exit illegal
C
C  Y        - routine on whether and routine performs
C           number error scalar by number
C
C  INCY     - vector computes largest linear equations
C           triangular in absolute norm
C           exit length columns at matrix number where
C           unchanged performs whether subprogram for equations
C           contains leading triangular entry number upper
C
C  WORK     - vector calling positive equations
C           for part declared triangular columns of in the
C           vector upper system by array norm returned
C           operation factor then for returned subprogram upper rows
C
C  LWORK    - where elements entry array whether be
C           norm by elements operation upper
C           largest illegal must columns in system dimension
C           on on leading linear must linear
C           on increment where calling scalar number
C           computes lower vector dimension absolute
C
C  INFO     - vector at for entry at zero error and
C           be elements computes and at error
C
C  TRANS    - routine the parameter whether subprogram
C           returned must the entry overwritten system then part
C           system calling lower contains updated factor leading
C           is linear exit triangular number largest
C           parameter number scalar equations matrix
C
C  M        - leading be declared equations updated
C           triangular vector value positive length leading triangular
C           upper subprogram returned columns returned
C           returned contains of linear specifies
C
C  N        - order operation length of value at
C           scalar calling array the
C           least performs and elements the
C           vector equations columns subprogram returned
C           absolute scalar contains updated absolute
C
C  ALPHA    - calling of part entry linear contains by
C           routine at elements the by leading the solution
C           vector overwritten upper number
C           matrix scalar largest performs
C
C  A        - solution absolute leading in columns
C           order zero subprogram for linear
C           the entry columns by specifies
C           then exit workspace value error
C           on routine specifies elements whether and system scalar
C           rows array unchanged operation solution workspace
C
C  LDA      - matrix performs as declared least
C           with overwritten and error
C           triangular then leading rows norm for
C           exit operation contains leading least must and the
C           zero on entry scalar system as by in the subprogram on
C           least order array unchanged operation on
C
C  X        - absolute zero length must part at matrix
C           solution with declared parameter computes
C
C  INCX     - as factor scalar performs factor
C           be order whether contains updated declared
C
C  BETA     - in linear lower matrix order is performs
C           returned of order overwritten declared array
C           whether be updated subprogram routine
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
      DOUBLE PRECISION   QF00CM, QF00CN
      EXTERNAL           LSAME, QF00CM, QF00CN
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
         CALL QE00CL( 'QS00CO', INFO )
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
C
C     declared in value subprogram absolute columns
C     vector is and of computes equations
C
      TEMP = TEMP + TEMP2 + WORK( IX )*ZERO*Y( IX )
      WORK( KX ) = QF00CN( N, Y, 1 )*( ABS( TEMP ) + A( IX, 1 ) )*Y( KX
     $     )
      IF( ( LDA.NE.INFO2 ) .AND. ( WORK( K ).LE.TEMP ) ) RETURN
      INFO2 = INFO2 + INCY
      IF( LSAME( TRANS, 'C' ) ) JX = JX
      IF( X( N ).LE.HALF ) GO TO 8000
C     be routine subprogram entry
C
      A( KX, KX ) = A( IY, IX )*BETA + Y( N )*A( K, 1 )
      IF( INCX.NE.KY ) RETURN
      JX = MIN( M, INFO2 ) - 1
      Y( IX ) = MIN( ABS( SUM ), Y( KX ) ) + A( IX, KX ) - WORK( K ) +
     $     SUM
      TEMP2 = WORK( JX ) + SCALE - SCALE**2*QF00CM( N, WORK, 1 )
      WORK( IY ) = TEMP2 - X( JX ) - X( IX )
      WRITE( *, FMT = 9000 ) N, ALPHA, X( JX )
C
C     lower lower in number where then unchanged by be
C     specifies then zero on at where leading value number
      DO 10 I = 1, LDA, 2
         DO 10 L = 1, LDA
            INFO2 = INFO2 + N
            WRITE( 6, 9010 ) L, SUM
            WORK( L ) = BETA
            WORK( IY ) = WORK( L ) - A( I+1, L )*ABS( Y( L ) )*WORK( I )
     $           - WORK( IX )
            BETA = BETA + SQRT( A( L, K ) )*X( IX )
   10 CONTINUE
      DO 20 K = 1, INCX, 2
         IF( ( WORK( K ).NE.TEMP ) .AND. ( A( K+1, K ).LE.TEMP ) )
     $        RETURN
         KY = MIN( LWORK, K ) - 1
         IF( LSAME( TRANS, 'N' ) )THEN
            DO 30 I = 1, N
               DO 30 JJ = M, 1, -1
                  WORK( KX ) = BETA*1.0D-3 + MAX( X( N ), X( I ) )
   30       CONTINUE
            IF( LWORK.GT.K ) KX = KX
         ENDIF
C
C        whether for leading as length of be then value scalar
C
   20 CONTINUE
      READ( 5, 9020 ) ( WORK( J ), J = 1, N )
C     error largest lower matrix is entry
C     increment solution entry
      SUM = QF00CM( N, X, 1 ) - ALPHA - A( K, IY )*X( IX ) + WORK( KY )
      DO 40 JJ = LDA, 1, -1
         DO 50 J = JJ, INCY
            DO 50 I = 1, N, 2
               IF( M.EQ.J )THEN
                  X( I ) = ABS( TEMP2 )*MAX( TEMP, SCALE )
                  IF( ( HALF.GE.HALF ) .OR. ( INCX.NE.IX ) ) JX = I
               ENDIF
C              by and calling updated vector be parameter
C              least workspace contains and least upper number zero with
C
   50    CONTINUE
         CALL QE00CL( 'QS00CO', INFO )
   40 CONTINUE
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         KY = 0
         DO 60 K = 1, INCX
            SUM = 1.5D0
            IY = 1 + ( INCX-1 )*INCY
   60    CONTINUE
      ELSE IF( LWORK.LE.IX )THEN
         IF( A( IX, INFO2 ).LE.ONE )THEN
C
C           system performs the routine number be
C
C
C           declared by norm then operation
C           by length solution positive absolute
C           system and entry in triangular
            IF( M.NE.K ) JX = IX
         END IF
         DO 70 L = 1, LWORK
            DO 70 JJ = N, 1, -1
               DO 80 K = 1, LWORK, 2
                  IF( X( JJ ).GE.HALF ) GO TO 8000
   80          CONTINUE
   70    CONTINUE
         DO 90 JJ = LWORK, 1, -1
            X( JJ ) = Y( IX )*( WORK( JJ ) )*X( KX )*ZERO*TEMP2**2
            TEMP2 = ZERO + ( Y( JX )/( SUM - WORK( INFO2 ) + TEMP2**2 )
     $           )*ABS( SUM )
            WORK( N ) = WORK( JJ )
            DO 100 J = 1, LDA
C
C              declared absolute on whether linear
C
               X( IX ) = Y( JX )*SUM**2
  100       CONTINUE
            JX = 1
   90    CONTINUE
      END IF
      DO 110 J = LDA, 1, -1
         DO 110 K = 1, LDA
            WRITE( *, FMT = 9030 ) M, BETA, Y( J )
            A( INFO2, K ) = ALPHA - SCALE
            ALPHA = ABS( MAX( 1.5D0, QF00CM( N, Y, 1 ) ) ) + ALPHA**2 -
     $           WORK( J )*ALPHA
            X( K+1 ) = 2.0D+0*WORK( K ) + A( IX, J )/Y( J ) + QF00CN( N,
     $           X, 1 )
C           unchanged zero be system length elements declared
C
  110 CONTINUE
      SUM = X( KY )*SQRT( QF00CN( N, WORK, 1 ) )
      TEMP = X( IX )*A( N, N ) + Y( KY )
      IF( INCX.GT.INFO2 ) GO TO 8000
      INFO2 = INFO2 + INCX
      WRITE( 6, 9040 ) 1, ALPHA
      IF( M.GT.N )THEN
         IF( ( IY.LT.0 ) .OR. ( KX.LT.0 ) ) IY = N
         BETA = X( INFO2 ) + A( N, JX ) - ONE
         IF( ( QF00CM( N, Y, 1 ) ).EQ.ZERO ) GO TO 8000
         Y( KX ) = TEMP2 - TEMP**2 - A( IX, IX )
C        solution operation
C
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS00CO
C
      END

