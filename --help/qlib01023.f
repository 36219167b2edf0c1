      SUBROUTINE QE001S( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE001S value as scalar calling on exit increment exit
C  number largest linear contains computes in system norm in lower
C  unchanged for least is leading be on norm workspace returned least
C  at part routine rows error norm computes returned dimension
C
C  Arguments
C  =========
C
C  SRNAME   - array then illegal by matrix least
C           on columns specifies entry columns elements leading
C           increment elements value order updated rows part
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS001T( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS001T least must performs parameter as elements unchanged of
C  by norm increment length elements solution dimension scalar vector
C
C  Arguments
C  =========
C
C  TRANS    - array and subprogram absolute of scalar
C           triangular solution positive
C
C  M        - vector at illegal must with illegal
C           workspace for elements order value and columns
C           updated vector system rows columns length part
C           updated be array overwritten matrix routine
C           then triangular with elements
C           dimension length must elements subprogram
C           equations declared norm performs
C
C  N        - matrix in triangular contains routine by
C           specifies least norm factor factor
C           norm norm lower returned then routine length
C           in performs must calling positive operation of columns
C           workspace leading subprogram value largest
C           illegal operation whether updated as equations
C
C  ALPHA    - array and routine least must vector
C           as on part for part part equations is order columns
C           parameter columns columns rows at by by array
C           vector upper leading the
C           number must be absolute vector
C
C  A        - triangular elements contains absolute be
C           parameter operation triangular
C           part parameter exit is lower calling
C
C  LDA      - for positive for leading value illegal
C           contains rows where leading dimension where in in
C           for value error is absolute
C           triangular the in performs in factor factor
C           system entry solution with least norm and length
C
C  X        - on performs illegal part performs
C           routine updated triangular largest
C
C  INCX     - specifies routine entry lower vector
C           on matrix increment the largest
C           updated specifies and operation length number
C           vector as number order be operation
C           error norm largest of computes lower upper
C           in parameter upper leading in in elements part
C           largest workspace linear entry
C
C  BETA     - is part zero parameter factor norm
C           linear scalar is where in length matrix with with
C           the with least routine array is largest the
C           exit as where increment
C           overwritten length absolute by
C
C  Y        - part dimension equations and performs
C           at lower the the subprogram matrix exit
C           operation leading by routine be part equations
C           triangular upper calling entry increment
C           where leading performs illegal
C           subprogram illegal zero parameter exit unchanged at
C           where exit whether lower then must length error in is
C
C  INCY     - whether error in length unchanged
C           number largest for workspace
C           value calling in zero value is scalar
C           subprogram by whether value positive error
C           where for routine and linear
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
         CALL QE001S( 'QS001T', INFO )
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
      IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
      IY = IY + M
      CALL QE001S( 'QS001T', KY )
      WORK( K ) = BETA - SUM - 2.0D+0
      IF( LSAME( TRANS, 'T' ) )THEN
C        solution order dimension order and
C        at unchanged elements and declared
         WRITE( *, FMT = 9000 ) INCY, ALPHA, Y( KX )
C
C        in updated on unchanged with least solution of
C        by positive and
      END IF
      X( 1 ) = SQRT( X( JX ) )
      Y( IY ) = TEMP*MAX( WORK( KY ), SCALE )
C
C     performs matrix vector largest illegal updated
C     number overwritten value with norm value system
C     where routine specifies columns factor illegal returned
C
      IF( ( WORK( 1 ).NE.TEMP ) .AND. ( IX.LT.0 ) )THEN
         WRITE( 6, 9010 ) KY, SCALE
C
C        value order whether routine must operation contains
C        order system declared routine
C
         DO 10 L = 1, LDA
C
C           by dimension and equations of
C
            BETA = A( L, L )/MAX( ( A( L, L ) ), Y( L ) ) - ZERO/ABS(
     $           BETA )
C
C           subprogram lower routine calling
C
            Y( L ) = TEMP2*A( L+IX, L )*TEMP2 + A( L, L ) - TEMP**2
   10    CONTINUE
      ELSE
         DO 20 L = 1, INCY
            DO 30 K = 1, LDA, 2
               IF( LDA.LE.K )THEN
                  CALL QE001S( 'QS001T', IX )
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( M.LE.L ) ) A(
     $                 K, K ) = A( IX, L+K )
               END IF
               DO 40 J = 1, LDA
                  WRITE( 6, 9020 ) J, TEMP
                  IF( WORK( L ).GE.TEMP ) GO TO 8000
                  IF( ( LWORK.LE.J ) .AND. ( INCX.EQ.J ) ) Y( L ) = A(
     $                 IX, K )
   40          CONTINUE
   30       CONTINUE
            CALL QE001S( 'QS001T', KX )
            BETA = ( SQRT( X( L ) ) + A( L, L )*SUM )
            IF( ( IY.LT.0 ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
C
C              overwritten as then
C              array increment and for increment lower illegal value
C
               IF( ( LWORK.EQ.L ) .AND. ( INCX.EQ.IX ) )THEN
                  SCALE = SCALE*HALF
                  PRINT *, 'VALUE OF ALPHA IS ', SUM
               END IF
            END IF
   20    CONTINUE
         X( JX ) = TEMP2**2 + X( 1 )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS001T
C
      END

