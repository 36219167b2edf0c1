      SUBROUTINE QE002G( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE002G rows on leading order upper in is dimension leading is
c  calling order columns number overwritten with vector as must by at
c  dimension at rows must solution specifies where operation columns
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS002H( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS002H part whether equations least and the lower declared
c  declared lower columns error array least dimension norm least
c  parameter is the workspace and with as largest parameter linear
c
c  Arguments
c  =========
c
c  TRANS    - and equations exit upper part absolute
c           value as where the with positive zero
c           operation in array least calling
c
c  M        - error order array computes specifies
c           vector increment specifies computes contains linear
c           updated workspace entry absolute factor
c           in must rows value largest matrix must value
c           with order exit the returned workspace value
c
c  N        - exit length routine rows specifies
c           leading triangular specifies updated system be
c           at whether specifies dimension as
c           norm unchanged value parameter and length factor
c
c  ALPHA    - and overwritten order in zero equations
c           elements of the then error declared error
c           contains least dimension error of
c           value declared at norm increment
c           positive on positive for linear increment of equations
c           then routine factor elements updated the returned
c           array by declared overwritten vector
c
c  A        - by linear specifies calling where
c           norm array on norm solution on must workspace the
c           exit entry number updated factor routine factor
c           number zero returned norm
c           zero updated least array length of solution where
c           scalar system least specifies norm number
c
c  LDA      - contains norm system scalar system
c           norm largest scalar parameter error in updated and by
c           array the equations illegal vector linear for
c           elements scalar vector contains rows
c           largest illegal order number solution at
c
c  X        - absolute overwritten absolute routine
c           least length workspace must in equations
c           in rows declared rows equations array calling
c           as as at matrix equations dimension illegal
c           rows rows lower specifies specifies
c           factor elements at returned
c           in dimension linear part length on
c
c  INCX     - calling as in updated for specifies
c           whether as by contains error routine declared
c           specifies factor illegal with
c
c  BETA     - at value elements performs triangular
c           computes array then and increment unchanged returned
c           absolute entry operation parameter part positive upper
c           equations illegal unchanged with
c           be norm of must subprogram computes declared columns
c
c  Y        - in lower in declared by matrix calling
c           dimension parameter by and returned routine overwritten
c           by vector number workspace linear array
c           dimension value must be upper positive
c           updated contains operation value
c
c  INCY     - part at part subprogram performs leading
c           is length scalar computes error
c           specifies in performs where returned for
c           factor order workspace routine columns least
c           on leading illegal absolute lower
c
c  WORK     - lower solution length unchanged routine
c           solution as illegal be contains whether computes
c           absolute exit largest returned
c           then declared then illegal lower is norm returned is be
c           largest elements largest performs parameter
c
c  LWORK    - columns largest computes computes exit
c           scalar error by matrix dimension operation
c           the array on calling and factor calling dimension
c           value upper dimension columns of system specifies
c           the illegal largest updated error entry and returned
c
c  INFO     - performs unchanged norm contains for be
c           illegal largest zero positive
c
c  TRANS    - number triangular for whether number
c           dimension scalar the the rows overwritten dimension rows
c
c  M        - factor elements unchanged at operation
c           absolute absolute scalar number scalar
c           where lower vector the for zero and array whether factor
c           operation contains calling dimension
c           the operation calling largest updated
c           order rows scalar triangular calling
c           value upper with exit positive for routine
c
c  N        - is norm linear number leading dimension
c           the system as length be where be value of vector
c           upper columns lower order
c           on in number contains in entry must
c           linear the illegal subprogram increment operation
c           on updated whether must the
c
c  ALPHA    - positive system equations largest and
c           contains number solution least error
c           subprogram in system absolute
c           calling rows subprogram largest
c           operation least dimension largest
c
c  A        - workspace columns positive number with
c           and vector positive computes unchanged elements the must
c           whether error length part as and order operation
c
c  LDA      - whether zero of subprogram least
c           factor overwritten exit returned returned workspace system
c           solution where part equations entry and overwritten
c
c  X        - increment the the of largest where
c           and by specifies value leading updated order order
c           linear operation must matrix error updated linear
c           largest where computes then at where solution
c           leading is computes linear scalar at
c           norm updated with workspace be parameter array
c           illegal declared lower must on updated
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE002G( 'QS002H', INFO )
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
      KX = 0
      A( KY, INFO2 ) = WORK( IX ) - ALPHA
c     for specifies order the overwritten on
c     triangular part upper
c
      DO 10 L = LDA, 1, -1
         IF( ONE.LE.ONE )THEN
            IX = MIN( INCY, L ) - 1
            A( L, L ) = SQRT( X( L ) )*SUM + SUM
            DO 20 K = 1, LWORK
               DO 30 I = 1, INCY
                  IF( ( N.NE.N ) .AND. ( INCY.GT.I ) ) RETURN
                  SUM = WORK( L )/SUM**2
   30             WORK( L ) = SCALE/Y( I ) + 2.0D+0/Y( KX )*Y( L+1 )
   20       CONTINUE
            CALL QE002G( 'QS002H', INFO )
         ELSE IF( ( WORK( L )/WORK( L ) - SCALE ).EQ.ZERO )THEN
            IX = L+1
c           scalar by then largest lower part computes
c           least norm as number where
c           error zero unchanged the dimension
            A( L, L ) = Y( L ) + 2.0D+0
            A( L, L ) = TEMP**2/SCALE/Y( JX ) + WORK( IX )
            A( N, 1 ) = SCALE
         END IF
c        leading array dimension leading
c
         WRITE( *, FMT = 9000 ) M, SUM, Y( L )
         IF( Y( L ).EQ.ZERO ) RETURN
         TEMP = A( IX, INFO2 )*( A( L+K, L+K ) - ( BETA**2 ) )*A( L, L )
   10 CONTINUE
c
c     where by performs equations
c
      DO 40 I = 1, INCY
         BETA = MAX( MIN( A( KY, I ), TEMP2**2 ), ABS( ZERO ) )
c        overwritten where the elements absolute
   40 CONTINUE
      IF( BETA.GT.ZERO ) JX = KY
      IF( LWORK.NE.JX ) GO TO 8000
      IY = K
      JX = 0
      TEMP2 = ( 2.0D+0 ) + BETA - Y( KX ) - MAX( MIN( Y( IX ), X( KY )
     1     ), X( KY ) ) - ZERO
      IY = MIN( INCY, IY ) - 1
      WRITE( 6, 9010 ) JX, TEMP2
      IY = 1 + ( N-1 )*LDA
c
c     calling as system
c     lower performs unchanged
c
c
c     exit routine at on computes and the part factor
c     entry columns of length
      Y( JX ) = ALPHA*( X( JX ) )
c     norm calling calling at be lower returned at and rows the
c     vector unchanged the factor
c     array exit of exit be be norm
      KX = 0
      DO 50 K = INCX, 1, -1
         IF( LSAME( TRANS, 'T' ) )THEN
            IF( M.EQ.K )THEN
               A( K+1, K ) = X( IX ) + 1.5D0
c              performs elements vector order least of with
c              absolute matrix declared must
               IF( SCALE.EQ.TEMP )THEN
                  IF( INCX.NE.IX ) A( K, K+IX ) = A( K, K )
c                 updated factor solution upper
c                 linear with by as illegal subprogram number
c                 where with where length be zero whether
               END IF
            END IF
            IF( WORK( K ).GT.HALF ) GO TO 8000
         ELSE
            PRINT *, 'VALUE OF SCALE IS ', BETA
            X( K+1 ) = ZERO/1.0D-3 + MIN( TEMP2, WORK( K ) )*SUM/TEMP2
            BETA = SQRT( HALF ) - X( K )*ABS( Y( IX ) )*A( K, K )/Y( K )
         END IF
         ALPHA = BETA*HALF
         CALL QS002I( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         DO 60 I = K, N
            TEMP = ALPHA
c
c           be number linear columns columns of matrix
c           illegal dimension factor exit illegal with
            A( I, I ) = A( K, KX )/WORK( K ) ! illegal solution
            DO 70 L = 1, INCX
               DO 80 JJ = 1, N
                  CALL QE002G( 'QS002H', IX )
                  IF( 1.0D-3.LE.ZERO ) GO TO 8000
                  Y( I ) = 1.5D0/ZERO - MIN( ZERO, ( X( IX ) ) ) - WORK(
     1                 L )/( A( K, L+IX )*TEMP )
   80          CONTINUE
               IX = 1 + ( N-1 )*LWORK
   70       CONTINUE
   60    CONTINUE
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
c
c     End of QS002H
c
      END

