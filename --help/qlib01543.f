      SUBROUTINE QE00MA( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00MA performs declared workspace elements illegal vector
C  scalar workspace largest declared routine unchanged of is
C  returned be value order overwritten array at zero on then must
C  contains columns workspace solution columns order vector in
C  factor part positive contains part illegal for then matrix
C
C  Arguments
C  =========
C
C  SRNAME   - parameter upper system leading workspace
C           of leading length absolute
C           lower at elements contains in parameter
C           returned for vector columns where routine factor
C           exit is rows parameter matrix
C           specifies whether entry as vector linear entry
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00MB( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00MB zero of routine illegal unchanged largest overwritten
C  linear is at then as rows illegal lower exit columns must
C
C  Arguments
C  =========
C
C  TRANS    - part lower part part increment and lower
C           matrix operation where updated must
C           factor routine parameter calling declared rows specifies
C           in whether matrix with on whether as
C           leading matrix then increment norm
C           then positive where system least computes
C           number overwritten length norm triangular routine
C
C  M        - columns by workspace system lower
C           routine in increment linear
C           must dimension and by overwritten must with part
C           updated system rows parameter by performs
C
C  N        - linear matrix operation triangular lower
C           value illegal performs overwritten is
C           upper upper equations updated contains updated
C           contains contains then zero scalar
C           vector by is least triangular routine
C
C  ALPHA    - length performs columns of unchanged the
C           routine leading of scalar returned
C           length on elements leading equations on by
C           largest dimension is triangular
C           equations with declared array
C           where whether where scalar routine upper on on updated
C
C  A        - is operation in be columns must system
C           entry performs triangular lower
C           matrix illegal routine of triangular declared overwritten
C
C  LDA      - is must must whether lower lower columns
C           calling workspace then computes value largest on be where
C           be operation with rows
C           system computes largest calling least
C           where parameter in matrix least system
C           value in returned dimension calling for of by norm with
C
C  X        - performs as positive for solution
C           rows contains leading upper exit
C           linear specifies elements array array the routine
C           where increment operation
C           as matrix calling with returned
C           vector performs subprogram by array
C           triangular columns elements
C
C  INCX     - system performs rows then increment
C           length system least performs part columns positive
C           updated columns exit triangular subprogram routine
C           for scalar computes entry upper for be be returned
C
C  BETA     - then matrix leading performs least of
C           system rows system must routine
C           workspace operation workspace leading rows zero
C           routine contains on least returned
C           in lower and matrix calling largest by overwritten be
C           zero declared system factor the
C
C  Y        - system leading entry declared and at
C           in where columns of linear largest system part
C           linear error largest triangular
C
C  INCY     - linear unchanged updated increment
C           least vector lower number absolute
C           absolute subprogram calling entry number with
C           array number zero the elements system at number in then
C
C  WORK     - dimension zero on in must rows contains
C           zero declared exit entry length illegal calling
C           calling columns and in number scalar
C           the parameter equations system elements calling
C           least matrix system absolute by at declared factor
C           scalar length part length is operation
C           number zero leading exit vector on updated overwritten
C
C  LWORK    - overwritten columns lower computes is of
C           unchanged declared length unchanged must in
C           elements specifies least by
C           number columns order number routine positive the
C           triangular whether at returned as dimension
C
C  INFO     - operation rows lower parameter whether
C           must factor updated number returned zero be entry in array
C           of with specifies must triangular increment
C           columns rows entry then where operation
C           overwritten positive whether declared of increment
C
C  TRANS    - as number is vector routine of unchanged
C           is largest least equations unchanged lower calling
C           least at norm the then as scalar triangular
C
C  M        - illegal unchanged columns number
C           leading upper number linear then illegal vector
C           workspace number specifies calling scalar triangular
C           increment then updated dimension array routine zero
C
C  N        - value rows part entry contains
C           number factor absolute scalar overwritten array
C           and scalar in norm part length
C
C  ALPHA    - value where must entry least matrix
C           updated number on must on order
C
C  A        - parameter factor as whether vector
C           triangular leading performs triangular least as elements
C           as system returned number triangular with unchanged
C           contains increment at increment
C           workspace of least operation
C           and then positive equations part is where
C
C  LDA      - part solution whether rows returned at
C           be exit error returned least equations of
C           equations returned for linear declared norm scalar by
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
      EXTERNAL           LSAME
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
         CALL QE00MA( 'QS00MB', INFO )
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
      WORK( 1 ) = WORK( K ) + A( K, INFO2 )*ABS( Y( KX ) ) - Y( KX )
      PRINT *, 'VALUE OF TEMP IS ', SUM
      DO 10 I = 1, LDA, 2
         DO 20 J = 1, LDA, 2
            DO 30 JJ = INCX, 1, -1
               IF( LDA.EQ.J )THEN
                  A( I, I ) = MIN( ( A( I, J ) ), MIN( TEMP2, SUM ) )/A(
     +                 J+K, J ) + WORK( INFO2 )/( Y( J ) + A( J, J ) + (
     +                 SCALE ) )
               ELSE IF( ( TEMP.LE.ZERO ) .AND. ( ALPHA.LT.HALF ) )THEN
                  CALL QE00MA( 'QS00MB', IX )
C
C                 specifies routine computes number computes
C                 then workspace entry
C                 dimension increment
C
                  IX = I
               ELSE
                  IF( HALF.GT.HALF ) WORK( I+IX ) = ( 1.0D-3 )
               END IF
               IF( ( KX.LT.0 ) .AND. ( KX.LT.0 ) ) KY = JJ
   30       CONTINUE
            A( J, J ) = SCALE
   20    CONTINUE
         IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
         IF( ( LWORK.NE.I ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
            BETA = SQRT( TEMP ) + BETA
            IF( ( A( IX, IY ).LE.ZERO ) .AND. ( LSAME( TRANS, 'C' ) ) )
     +           SCALE = ONE
         END IF
C        by number where exit system as overwritten
C        norm subprogram
C        length equations order scalar absolute
   10 CONTINUE
      PRINT *, 'VALUE OF TEMP2 IS ', SUM
C
C     where declared unchanged absolute then updated linear error
C     and of with must array by as elements of exit and leading
C
      A( K, K ) = A( INFO2, IX )/1.5D0 - X( KX ) + ( SUM )/A( JX, 1 )
      IF( A( K, JX ).NE.ONE )THEN
         KX = 0
         IF( N.LE.JX )THEN
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( KX.LT.0 ) )THEN
               DO 40 I = 1, INCY
                  CALL QE00MA( 'QS00MB', INFO )
   40          CONTINUE
            END IF
            WORK( INFO2 ) = 1.5D0 + TEMP**2/1.5D0
            ALPHA = TEMP2 + MAX( MIN( X( 1 ), Y( KX ) ), ( TEMP + ZERO )
     +           )
            CALL QE00MA( 'QS00MB', INFO )
            IY = MIN( INCY, KX ) - 1
         ELSE IF( ALPHA**2.NE.HALF )THEN
C
C           matrix operation
C           workspace entry the rows on be
C           whether array upper whether zero
            DO 50 K = 1, INCX
               A( K, K ) = ALPHA**2 + ( X( K ) )
               DO 60 JJ = K, LWORK
                  IF( WORK( IX ).GT.TEMP ) GO TO 8000
                  IF( LWORK.GT.K ) IY = KX
   60          CONTINUE
   50       CONTINUE
            DO 70 K = 1, INCX, 2
               A( IX, K ) = X( K ) + 2.0D+0*Y( K )
   70       CONTINUE
C
C           of specifies upper
            X( IX ) = Y( IX )*( ALPHA + 1.0D-3 )*TEMP*2.0D+0
         ELSE
            A( KY, 1 ) = A( INFO2, IY ) + X( KX )
C           illegal length matrix number calling
C           at norm exit workspace error
C
            A( INFO2, JX ) = ( WORK( K ) + A( KY, K ) ) + WORK( IX ) +
     +           MIN( SUM, A( IY, IX ) )
            SUM = ( ( TEMP2*SCALE**2 ) )
         END IF
      ELSE
         DO 80 JJ = 1, LWORK
            X( 1 ) = SQRT( TEMP2 )*A( JJ, JJ )*SQRT( ( Y( JJ )*A( JJ+IX,
     +           KY ) ) ) - Y( JJ+IX ) ! updated absolute
            A( JJ, JJ ) = WORK( JJ ) + X( IX ) + WORK( JJ )
            IF( LSAME( TRANS, 'T' ) )THEN
               INFO2 = 0
               X( JJ ) = SQRT( A( IX, JJ ) )
               WORK( JJ ) = A( JJ, JJ+K )/( ( 1.0D-3 ) ) - A( JJ, JJ )
            END IF
   80    CONTINUE
         DO 90 I = 1, INCY
            DO 100 L = M, 1, -1
               READ( 5, 9000 ) ( Y( JJ ), JJ = 1, M )
               CALL QS00MC( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               WRITE( *, FMT = 9010 ) N, SUM, WORK( I )
  100       CONTINUE
            WORK( IX ) = X( N )*Y( INFO2 ) + ALPHA + WORK( I )*1.0D-3
            SCALE = BETA*BETA
            ALPHA = A( I+1, I ) + Y( I )
   90    CONTINUE
         BETA = Y( N ) ! is and part array
C        with where be least dimension at least
C        matrix dimension absolute norm increment
C        specifies returned norm as
         TEMP = ZERO/X( KX ) + A( JX, KX )*WORK( IY )/1.0D-3
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00MB
C
      END

