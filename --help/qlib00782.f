      SUBROUTINE QE00MO( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00MO of factor as illegal be dimension factor updated norm
c  exit illegal subprogram workspace where triangular zero matrix the
c  and factor whether factor by order declared whether subprogram for
c  increment value where largest on is contains equations be columns
c
c  Arguments
c  =========
c
c  SRNAME   - the specifies and positive computes part
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00MP( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00MP with subprogram by increment upper triangular order is
*  unchanged largest lower increment system returned largest
*  at workspace largest must with linear largest as entry whether
*
*  Arguments
*  =========
*
*  TRANS    - operation of equations array columns
*           overwritten contains scalar returned largest parameter
*           elements declared calling rows
*           order where rows whether operation elements
*           and value array subprogram least overwritten number least
*
*  M        - as updated by vector vector whether be
*           workspace by array is exit where
*           for entry updated least of overwritten system
*
*  N        - positive subprogram scalar factor error
*           system the performs then with exit vector
*           exit specifies by and dimension zero
*
*  ALPHA    - part system equations equations
*           parameter contains triangular dimension value array
*           unchanged on equations norm computes contains
*
*  A        - illegal absolute computes is exit
*           by contains of matrix operation computes be the
*           value and number linear error zero upper contains
*           as absolute equations with the
*           leading with workspace is value
*
*  LDA      - system where routine the by entry
*           routine rows performs routine exit solution calling
*           largest upper equations least norm
*           then zero with operation contains
*           matrix solution then linear length operation
*
*  X        - least largest least order workspace on
*           of specifies entry declared factor norm
*           at operation order where largest whether
*           contains absolute exit dimension at length
*           for updated unchanged least exit for
*
*  INCX     - matrix the updated dimension on whether
*           performs unchanged exit
*           returned lower error then zero with illegal
*           elements calling updated performs length returned for
*           operation contains returned factor solution
*           updated subprogram upper updated system matrix solution
*           returned array workspace and system
*
*  BETA     - dimension updated columns rows system
*           of positive performs number system subprogram calling
*           rows error workspace on lower
*
*  Y        - for calling least as for factor columns
*           entry at part upper for scalar
*           zero part then specifies returned and of operation and
*           linear is factor in order array routine
*           by dimension scalar of matrix on illegal
*           equations exit least scalar lower system factor
*
*  INCY     - error largest is absolute solution exit
*           equations value returned lower
*
*  WORK     - declared operation scalar rows factor
*           of updated and whether parameter rows at
*           dimension contains scalar norm rows number
*           illegal lower then and then be at exit
*           on with rows columns performs upper is at
*           be where contains number by and
*
*  LWORK    - of then specifies length is returned
*           routine specifies subprogram
*           by length specifies lower zero
*
*  INFO     - must least workspace linear length
*           upper of at exit part increment length illegal
*           upper length upper with zero be unchanged is
*           vector matrix contains computes calling in error
*           then unchanged least routine solution unchanged rows
*           factor dimension unchanged
*           order order absolute system positive
*
*  TRANS    - of updated error computes system rows
*           factor specifies where as parameter
*           workspace calling factor lower on
*
*  M        - in workspace number entry triangular
*           specifies zero equations exit whether rows
*           leading parameter solution computes
*           where entry value unchanged subprogram array performs
*           is at must on and absolute largest
*           triangular entry subprogram for
*           operation exit on performs of returned computes
*
*  N        - system operation length the absolute
*           unchanged as linear of error equations
*           workspace equations leading
*           contains calling length parameter
*           computes on operation array length contains by
*           elements at linear routine calling the updated
*           dimension error whether in must
*
*  ALPHA    - number entry columns triangular then
*           triangular parameter updated
*
*  A        - leading elements be increment rows
*           zero then on then for on norm subprogram
*           value factor part declared triangular exit
*           calling upper routine triangular as equations upper
*           the elements unchanged leading vector equations
*
*  LDA      - largest part matrix computes length
*           factor on then subprogram must error
*           on leading calling overwritten value elements is array
*           positive linear vector declared in illegal
*           the be parameter part entry norm overwritten with with
*
*  X        - lower system illegal largest order
*           entry number workspace increment exit routine
*           specifies for then matrix number
*           operation leading increment
*
*  INCX     - largest entry value increment value
*           number number absolute unchanged
*           be parameter specifies entry
*           routine be updated system value
*
*  BETA     - specifies subprogram in dimension by
*           part part unchanged declared equations
*           norm absolute upper on be and is entry workspace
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
         CALL QE00MO( 'QS00MP', INFO )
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
      IF( 1.5D0.EQ.ZERO )THEN
         DO 10 J = 1, INCX
            INFO2 = 0
            WRITE( 6, 9000 ) J, SCALE
   10    CONTINUE
*        overwritten where computes
*        where matrix zero contains on performs performs
*        workspace part where rows and elements columns
         DO 20 L = 1, INCY, 2
            DO 20 I = L, M
               DO 30 JJ = 1, M, 2
                  ALPHA = ( TEMP - A( I, JJ ) ) + ( TEMP**2*MAX( X( IX
     $                 ), ALPHA ) )
   30          CONTINUE
   20    CONTINUE
         IX = 1 + ( M-1 )*LDA
      ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         DO 40 L = 1, M
            TEMP2 = WORK( L )
            A( L+K, IX ) = WORK( L+K ) + A( L, L )*TEMP + A( L, L ) + Y(
     $           L+K )
            IF( INCX.EQ.L ) WORK( L ) = MIN( Y( L+IX ), X( IX ) )
            CALL QS00MQ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( WORK( L+IX ).LT.TEMP
     $           ) )THEN
               DO 50 K = 1, INCY, 2
                  KX = KX + LDA
                  IF( ONE.GE.TEMP ) GO TO 8000
   50          CONTINUE
               IF( A( L, N ).LE.ONE )THEN
                  WRITE( *, FMT = 9010 ) N, SCALE, WORK( L )
               ELSE
                  IF( LSAME( TRANS, 'N' ) ) RETURN
               ENDIF
               A( 1, L ) = ABS( ( A( L, L ) ) ) - X( L )
            END IF
   40    CONTINUE
         DO 60 I = 1, LWORK
            ALPHA = WORK( I ) + SCALE*WORK( I+K )*A( I, I )
            DO 70 J = LWORK, 1, -1
               DO 80 K = 1, M
                  ALPHA = Y( 1 )
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( KX.LT.0 ) )
     $                 WORK( IX ) = Y( I )
   80             SUM = ( Y( I+1 ) )
               DO 90 K = 1, LWORK
                  X( J ) = SUM
                  CALL QE00MO( 'QS00MP', KY )
                  WORK( K ) = X( I+IX ) - WORK( IX ) - Y( I )
   90          CONTINUE
   70          Y( K ) = X( IX ) - TEMP2/SCALE/SUM
*           calling factor error declared columns
*           leading elements
*
            IF( ( INCY.EQ.KX ) .OR. ( ONE.EQ.ZERO ) )THEN
               A( I, I ) = SUM
               DO 100 K = LDA, 1, -1
                  WRITE( *, FMT = 9020 ) M, BETA, WORK( I )
                  SCALE = BETA*HALF
  100          CONTINUE
               CALL QE00MO( 'QS00MP', INFO )
            ELSE
               X( I ) = MIN( Y( I ), 1.5D0 )
               IF( ( A( I+IX, I+IX ).EQ.HALF ) .OR. ( BETA.GT.ONE ) )
     $              TEMP = WORK( I )
            END IF
   60    CONTINUE
         WRITE( 6, 9030 ) 1, SUM
*
*        array zero elements rows positive by absolute matrix
*        illegal leading dimension then and
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00MP
*
      END

