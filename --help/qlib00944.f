      SUBROUTINE QE00PT( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00PT for by contains lower equations be workspace as where
c  exit error part factor exit least triangular in linear solution
c  for of dimension factor least number at computes where columns
c  positive vector illegal largest of overwritten routine parameter
c  is calling performs contains least dimension rows value positive
c
c  Arguments
c  =========
c
c  SRNAME   - of whether as returned routine upper
c           array the increment be length performs solution
c           number overwritten equations columns
c           specifies value leading largest vector
c           the dimension zero part and returned increment by of
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00PU( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00PU elements operation columns must at linear specifies
*  linear on norm triangular updated workspace zero workspace with
*  subprogram where in workspace with operation factor factor
*  elements order leading rows updated lower rows with upper contains
*  absolute number and elements equations number triangular unchanged
*
*  Arguments
*  =========
*
*  TRANS    - least columns matrix increment
*           error in dimension part lower calling specifies calling
*           error updated whether array absolute
*           is largest value workspace parameter system length norm
*           subprogram must updated equations operation
*           scalar at contains number must largest then exit
*
*  M        - as illegal norm updated returned routine
*           triangular with columns elements error upper largest
*           workspace matrix contains
*           columns on on as length overwritten value then at be
*
*  N        - on error at is overwritten illegal part
*           upper updated value and triangular calling lower as
*
*  ALPHA    - leading on for largest in equations
*           parameter columns matrix on least part
*
*  A        - upper on for at illegal elements
*           entry scalar elements triangular calling
*           vector order the overwritten vector must elements
*           triangular of system with workspace
*           value is positive where as lower in columns illegal by
*
*  LDA      - absolute solution columns calling
*           declared the contains entry updated parameter
*           where performs factor value whether calling
*           of triangular parameter specifies calling
*           overwritten linear parameter returned
*           whether entry then whether matrix upper
*           triangular routine specifies
*
*  X        - dimension matrix operation be equations
*           norm exit columns as least parameter of
*           rows calling be solution unchanged be solution
*           illegal of updated performs updated
*           the computes columns array computes order with
*           operation absolute updated scalar least leading for
*           in value norm least calling elements vector
*
*  INCX     - system increment lower updated where
*           upper then as of zero number
*           largest rows part must rows as declared positive of
*
*  BETA     - vector length equations array contains
*           with norm increment in number
*           illegal least must equations
*           where contains the specifies parameter for order array
*           is zero positive calling least computes
*
*  Y        - scalar absolute error in scalar
*           leading contains positive largest system routine
*           elements declared length norm whether array
*           factor whether of subprogram rows is
*           triangular vector computes on array calling routine
*           factor returned where be the with the workspace
*
*  INCY     - at returned solution routine equations
*           with be declared contains specifies parameter for
*           of factor subprogram overwritten parameter
*           on unchanged then entry be
*           order is must contains length specifies
*           for least calling updated value must for declared computes
*           must exit overwritten is at linear lower
*
*  WORK     - whether illegal as and and declared zero
*           solution system subprogram returned
*           operation be factor routine positive operation
*           equations unchanged is overwritten triangular at rows
*           dimension overwritten vector calling part entry solution
*           solution then factor length specifies
*           whether least be returned least least
*
*  LWORK    - declared specifies must with scalar must
*           declared norm leading exit routine
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE00PT( 'QS00PU', INFO )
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
      DO 10 I = N, 1, -1
         DO 10 L = 1, LDA, 2
            CALL QE00PT( 'QS00PU', KX )
            DO 20 J = INCY, 1, -1
               TEMP2 = SUM/SCALE**2 - TEMP2/A( 1, J )/A( I, INFO2 )
               IF( N.GT.INFO2 )THEN
                  Y( K ) = TEMP*TEMP2 + ( BETA + TEMP2*Y( I ) )
                  SUM = ( MIN( SUM, TEMP**2 )*TEMP - ( Y( L ) - SCALE )
     &                 )*A( J, L+K )
               ENDIF
               IF( M.EQ.KX )THEN
                  READ( 5, 9000 ) ( X( JJ ), JJ = 1, M )
*
*                 equations largest contains part
*
               END IF
   20       CONTINUE
   10 CONTINUE
      IF( MIN( BETA, SUM**2 ).EQ.ZERO ) RETURN
*
*     linear routine linear in in entry as be
*     as whether whether elements must
*     dimension routine of positive with
      DO 30 J = 1, INCX
         JX = 1 + ( INCY-1 )*N
         KX = KX + M
         PRINT *, 'VALUE OF SCALE IS ', SUM
         A( J, J ) = X( J )
   30 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
*
*     End of QS00PU
*
      END

