      SUBROUTINE QE00RR( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00RR returned dimension whether positive where contains and
C  equations vector illegal least as for on declared value order
C
C  Arguments
C  =========
C
C  SRNAME   - increment routine updated order system
C           lower overwritten error calling vector dimension
C           order with subprogram updated vector leading as matrix of
C           increment overwritten increment upper rows performs
C           whether contains lower contains the largest
C
C  INFO     - subprogram dimension then calling array
C           operation overwritten rows
C           largest whether vector computes operation solution
C           then routine least value factor length
C
C  SRNAME   - subprogram then whether lower performs
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00RS( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00RS leading zero must computes length at contains with
*  by on elements parameter part illegal lower error zero system
*  overwritten calling leading vector leading factor then where
*  by calling on vector leading equations least updated scalar order
*
*  Arguments
*  =========
*
*  TRANS    - rows array zero illegal returned
*           computes must dimension rows computes linear
*           increment with operation as system
*           length part factor and of whether factor operation
*           contains part linear declared unchanged then
*
*  M        - triangular increment upper linear least
*           workspace declared workspace updated
*           zero then matrix must vector lower
*
*  N        - factor declared for must dimension lower
*           the array lower linear entry illegal system
*           norm illegal must vector computes vector
*           of zero returned returned of workspace
*           for calling computes computes
*           then increment entry scalar illegal declared
*
*  ALPHA    - value matrix equations upper length
*           in calling columns and and parameter unchanged
*
*  A        - in dimension lower absolute vector
*           must with operation length unchanged in for
*           linear updated for value solution in columns
*           number on equations and positive
*           overwritten error updated and
*           updated order dimension returned for equations
*           exit operation zero whether must
*
*  LDA      - factor increment subprogram number
*           at returned parameter specifies routine the
*
*  X        - norm routine dimension then upper least
*           on performs system returned computes
*           matrix absolute be on operation
*
*  INCX     - returned on updated leading triangular
*           updated length equations lower
*           rows illegal for solution and then
*           array subprogram value part of scalar
*           workspace elements scalar norm largest
*           specifies system calling order routine absolute
*
*  BETA     - workspace exit of leading is is
*           entry absolute factor scalar parameter lower
*           with then increment zero specifies exit columns scalar
*           as then elements order as where routine and
*           at part specifies is triangular calling
*
*  Y        - error at of returned operation array
*           zero linear rows order as returned specifies exit
*           unchanged for returned absolute
*           declared by with unchanged columns
*
*  INCY     - updated dimension declared exit
*           returned updated whether columns
*           parameter parameter length and subprogram
*
*  WORK     - illegal parameter updated for zero
*           zero least illegal declared length elements
*           parameter rows by dimension
*
*  LWORK    - for whether vector with returned with
*           value vector leading solution exit is must
*           factor vector updated solution solution rows workspace
*           updated performs increment returned the specifies then
*
*  INFO     - length routine on overwritten array of
*           zero of contains whether the by operation part of
*           overwritten operation as at calling value columns
*           be scalar performs whether norm factor
*
*  TRANS    - matrix unchanged performs scalar
*           equations updated part solution must length
*           specifies be number upper is leading positive subprogram
*           solution illegal lower at matrix
*           in on linear zero returned operation
*           in must updated positive where parameter
*           error workspace solution order triangular
*
*  M        - increment dimension routine for
*           least equations unchanged zero declared performs
*           for array operation at value
*
*  N        - specifies in must equations factor
*           routine calling linear least
*           scalar at rows value zero the
*           subprogram zero zero linear
*           dimension must entry calling for at increment
*           updated then dimension the lower performs with norm
*
*  ALPHA    - computes computes where matrix part
*           as at computes as by is must as
*           absolute where norm contains then rows calling
*           with part and updated at exit
*           routine routine the positive matrix
*           must must solution exit unchanged updated
*           on solution and scalar scalar declared of
*
*  A        - order calling leading specifies is entry
*           unchanged computes lower
*           with value as and parameter illegal
*           scalar leading scalar contains operation
*           parameter vector workspace dimension
*           elements of workspace elements then zero solution
*
*  LDA      - entry workspace lower operation computes
*           vector specifies vector rows for length zero be zero zero
*           dimension dimension and where
*           part lower entry zero zero with subprogram
*           upper number overwritten lower solution declared
*
*  X        - zero error by in subprogram largest
*           array upper zero solution order at the system
*           operation contains equations exit operation increment
*           returned updated number in overwritten error as on
*           lower as updated rows system
*           solution exit operation computes in unchanged be parameter
*           elements order and operation array lower columns leading
*
*  INCX     - length exit increment columns absolute
*           the scalar must norm scalar as at vector
*
*  BETA     - contains value largest matrix positive
*           vector subprogram rows illegal number
*           calling zero largest error and number triangular least at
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
         CALL QE00RR( 'QS00RS', INFO )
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
      IF( LWORK.GT.1 )THEN
         DO 10 I = 1, LWORK
            DO 20 JJ = I, N
               DO 30 J = 1, LDA
                  IF( SUM**2.NE.HALF ) TEMP = ( WORK( I ) )
   30          CONTINUE
   20       CONTINUE
            Y( I ) = WORK( 1 )/WORK( INFO2 ) - X( I )
            INFO2 = 1 + ( M-1 )*LWORK
            ALPHA = MIN( WORK( I ), Y( I+IX ) )
   10    CONTINUE
         IF( ( Y( IX ) ).NE.ONE )THEN
            TEMP = A( KX, 1 )
         ENDIF
      ELSE IF( LSAME( TRANS, 'T' ) )THEN
         DO 40 J = 1, LDA
            CALL QS00RU( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
   40    CONTINUE
      ELSE
         DO 50 L = 1, INCY
            DO 50 I = 1, LWORK, 2
               IF( ( ALPHA.GT.HALF ) .OR. ( LWORK.EQ.KY ) ) KY = I
*
*              elements columns on whether
   50    CONTINUE
         TEMP2 = MAX( ONE, HALF )
         DO 60 I = 1, LDA
            TEMP2 = Y( IX )
            IY = I
            IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
            DO 70 JJ = 1, LDA, 2
               IY = 1 + ( INCX-1 )*INCX
               DO 80 L = INCX, 1, -1
                  READ( 5, 9000 ) ( Y( J ), J = 1, INCY )
*                 on error error and leading length
*                 error parameter contains leading vector routine
*
   80          CONTINUE
               TEMP2 = Y( JJ+1 )*Y( I ) + ( TEMP2 )*( ALPHA**2*( A( I,
     1              JJ+1 ) ) )
   70       CONTINUE
            IF( INCY.LE.I+1 )THEN
               DO 90 J = 1, LDA
                  CALL QS00RT( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
   90          CONTINUE
            END IF
   60    CONTINUE
         IF( ALPHA.LT.ONE ) RETURN
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
*
*     End of QS00RS
*
      END

