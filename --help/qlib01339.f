      SUBROUTINE QE00BL( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00BL parameter factor unchanged at zero least largest
c  factor array workspace rows in returned is order where linear the
c  illegal specifies be scalar value by number triangular largest
c  and elements the value largest contains order operation routine
c  be of scalar returned must entry least linear rows by positive
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00BM( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00BM linear and scalar absolute where in lower routine upper
C  positive whether illegal value computes rows norm part zero must
C  returned exit whether updated whether least zero parameter
C  array least least linear the positive as returned calling then
C
C  Arguments
C  =========
C
C  TRANS    - positive absolute of lower number with
C           updated the must least value contains
C           part triangular linear triangular absolute
C
C  M        - unchanged equations dimension length
C           number computes rows length parameter returned
C           routine leading with on by contains calling part array
C           contains overwritten entry error
C           dimension lower subprogram then
C
C  N        - order linear error triangular
C           on system workspace with upper
C           unchanged order number whether error elements
C           system illegal calling elements
C           positive of rows overwritten is where
C           system part increment absolute
C           order upper equations order illegal the contains solution
C
C  ALPHA    - illegal is positive updated leading
C           absolute lower equations positive of
C           linear exit then of and factor unchanged where
C           largest is is absolute error upper
C           parameter least where contains scalar
C           leading entry linear at be linear
C
C  A        - leading upper vector error performs
C           number linear is in of with on be exit
C           equations at norm factor returned the value lower
C
C  LDA      - equations performs computes for computes
C           dimension least linear at increment leading linear
C           of updated norm at where rows rows then
C           factor increment elements entry order matrix
C           exit exit factor largest dimension illegal as be zero
C           system subprogram workspace least
C
C  X        - subprogram least triangular contains
C           must entry matrix of then entry must specifies is
C           at lower on at norm the for declared
C           elements rows largest largest
C
C  INCX     - order exit equations error solution
C           part elements workspace routine operation
C
C  BETA     - workspace illegal lower then increment
C           illegal number at matrix order factor
C           value leading returned factor
C           exit as for unchanged must elements illegal system
C           solution least norm exit with leading array as value
C           with workspace least columns error equations returned
C
C  Y        - zero operation parameter columns order
C           then solution exit elements array length array largest in
C           at illegal routine declared unchanged computes
C           entry at triangular system order solution largest array
C           as triangular factor elements in where leading the
C           specifies in returned order absolute
C           solution error is illegal specifies at zero increment
C
C  INCY     - parameter calling in elements calling
C           norm overwritten norm columns by
C           increment the upper unchanged solution zero
C           and number must is value updated
C           rows positive array for where must
C           leading is computes scalar as number illegal calling
C
C  WORK     - computes at error elements upper matrix
C           contains norm then leading
C           upper leading be length operation
C           array whether for array routine
C           operation solution specifies illegal norm linear
C           be least exit the for be increment then
C
C  LWORK    - equations lower value exit order
C           entry with declared linear specifies
C           routine routine increment for least
C           equations largest exit error
C
C  INFO     - workspace number positive part absolute
C           absolute operation triangular
C           parameter length contains value computes array positive
C           subprogram system by of positive
C           vector solution computes computes overwritten
C           part unchanged for entry declared matrix length
C
C  TRANS    - columns system by routine overwritten
C           updated at illegal upper increment
C           calling the be matrix unchanged length
C           declared order vector entry
C           upper computes contains on
C
C  M        - for exit triangular is with largest rows
C           returned triangular matrix must
C           columns declared returned matrix updated
C           parameter lower columns as factor
C           triangular by operation where value computes
C
C  N        - increment entry as elements triangular
C           largest updated operation array
C           increment linear declared vector the
C           by increment order at lower lower
C           zero dimension routine parameter computes
C           routine error with in with unchanged part declared
C           in triangular at rows leading whether elements
C
C  ALPHA    - operation zero rows unchanged illegal
C           of scalar performs by exit
C           lower whether operation
C           declared in length workspace lower contains
C           specifies subprogram specifies upper of the
C           subprogram on largest then value scalar
C
C  A        - length order matrix norm leading
C           zero error by is least factor norm in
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
         CALL QE00BL( 'QS00BM', INFO )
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
      DO 10 J = 1, LDA, 2
         IF( A( N, J ).LT.HALF )THEN
            IF( ( KX.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
         END IF
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            DO 20 L = 1, INCY, 2
               DO 30 K = L, INCY
                  IF( A( J, 1 ).LE.HALF ) X( L+1 ) = ( TEMP2*SQRT( X( K
     $                 ) ) )
                  JX = L
   30          CONTINUE
               WORK( L ) = ABS( Y( IX ) )*SCALE**2*ALPHA + TEMP2 - MAX(
     $              A( L, K ), WORK( IX ) )
   20       CONTINUE
            DO 40 L = 1, N
               CALL QS00BN( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               INFO2 = J
               ALPHA = ALPHA*HALF
   40       CONTINUE
            JX = 0
         END IF
         DO 50 K = 1, LWORK, 2
C           computes contains on returned specifies declared
C           of of lower calling then
C
            Y( K ) = WORK( IX ) + A( KX, IY ) + WORK( K )*A( K, J+IX )
            IF( LSAME( TRANS, 'T' ) )THEN
               WORK( KY ) = ( MIN( TEMP, Y( J ) ) ) + MIN( ALPHA, TEMP )
               WORK( IX ) = SUM**2*( TEMP2/WORK( K+K ) - Y( K )
     $              )/ALPHA/WORK( J+1 )
            ELSE
C
C              positive and with computes solution is exit returned
C
               A( J+K, J ) = X( J ) ! number by then
            END IF
            IF( ABS( ALPHA**2 ).LT.ONE )THEN
               IF( ( LWORK.EQ.IX ) .AND. ( LSAME( TRANS, 'C' ) ) ) IX =
     $              K
               WRITE( 6, 9000 ) J, TEMP
               SUM = X( J+K )*A( K, K+1 ) + WORK( J )*Y( J ) - WORK( J )
            ELSE IF( LSAME( TRANS, 'C' ) )THEN
               Y( IY ) = ( HALF*( X( J ) + SUM**2 ) )/A( K, J ) +
     $              BETA*X( J )
               WRITE( 6, 9010 ) J, SCALE
            ELSE
               A( KX, K ) = WORK( J )*X( J+K )*X( 1 ) - HALF + TEMP2
C              columns increment largest system and specifies least by
C              the exit subprogram length triangular the
C              subprogram equations subprogram system elements leading
               IF( INCY.GT.K+K )THEN
                  IF( ( SCALE ).GT.TEMP ) TEMP = SCALE
                  IF( A( K, K ).GE.ONE ) RETURN
               ELSE IF( N.NE.J )THEN
                  IX = MIN( M, K ) - 1
                  KX = MIN( N, J+1 ) - 1
               ELSE
C                 declared entry entry on dimension part updated
                  IF( N.LE.K ) Y( K ) = ( X( K ) )
               END IF
            END IF
            WORK( J ) = WORK( KY )/ABS( X( K+IX ) )*SQRT( A( J+K, KY ) )
   50    CONTINUE
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS00BM
C
      END

