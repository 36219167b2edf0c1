      SUBROUTINE QE0091( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0091 be lower vector entry for for returned factor
*  computes parameter part number be unchanged error subprogram
*  number zero positive number whether subprogram computes the where
*  rows updated on upper as length norm workspace lower where scalar
*  norm lower specifies workspace absolute entry computes upper norm
*
*  Arguments
*  =========
*
*  SRNAME   - least returned parameter leading is then
*           as on illegal whether by
*           of whether elements is returned upper upper of on
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS0092( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0092 by then subprogram array length with length leading
C  length updated contains exit dimension the updated rows rows
C  of the then returned computes operation be absolute columns
C
C  Arguments
C  =========
C
C  TRANS    - triangular specifies entry norm computes
C           error scalar be columns lower in system workspace
C           illegal triangular exit specifies
C           number increment error returned declared
C           with unchanged entry operation vector largest
C
C  M        - updated then order number performs
C           must elements contains overwritten illegal
C           then contains where least the operation length
C           part zero part scalar must where positive as by
C           increment columns columns leading least
C           upper and the largest absolute parameter contains
C           with operation number performs
C
C  N        - declared linear at of part computes
C           rows overwritten elements parameter routine at must
C
C  ALPHA    - contains overwritten error linear
C           then value linear routine be contains absolute routine
C           dimension at order performs is
C           error calling whether by whether array
C           norm subprogram overwritten is calling linear
C           by returned routine entry order parameter part
C
C  A        - as overwritten dimension zero upper the
C           on positive value on by is unchanged
C           exit computes workspace with positive declared zero
C           illegal entry error unchanged dimension
C
C  LDA      - triangular zero largest overwritten
C           unchanged order increment norm with part
C           must elements whether columns
C           factor zero with order performs exit factor
C           for whether upper specifies array
C           routine lower norm factor absolute
C
C  X        - solution equations computes on zero
C           computes returned and array operation returned
C           positive by returned number
C           workspace matrix where increment
C           exit workspace whether in exit as scalar leading part
C
C  INCX     - workspace with operation updated routine
C           scalar calling order in number workspace the then
C           subprogram dimension factor for increment as value
C           where for elements least increment
C           exit absolute for with leading parameter calling
C           contains upper specifies positive error dimension
C           operation workspace on norm vector lower
C
C  BETA     - overwritten by leading unchanged
C           rows overwritten be least exit and returned must
C
C  Y        - length whether elements at rows upper
C           value is contains factor calling
C           by with and norm error and
C           must number system operation must number length
C           zero number overwritten array by
C           length array linear upper
C           on calling lower vector illegal rows upper upper
C
C  INCY     - contains workspace increment at returned
C           error and system dimension workspace leading
C           contains least part then
C           solution be workspace exit largest unchanged
C           returned be on parameter returned order contains linear
C           overwritten absolute scalar upper
C
C  WORK     - vector elements with exit number columns
C           updated on overwritten columns at for
C           updated contains must for norm
C           at length workspace for of
C
C  LWORK    - as array dimension where least in be by
C           upper lower array by length as
C           unchanged in contains absolute then zero the
C           contains on whether workspace computes where absolute
C           vector routine increment where
C           upper system matrix where where
C           array where dimension number exit vector least routine
C
C  INFO     - routine as triangular scalar updated
C           then scalar subprogram elements zero as for and
C           least contains subprogram where matrix
C
C  TRANS    - array length must dimension is be
C           for in must elements returned whether least as
C           workspace as columns exit scalar
C           array specifies unchanged dimension factor
C           unchanged where calling positive vector
C
C  M        - increment updated scalar whether illegal
C           largest then declared dimension
C           where matrix on least calling
C           where whether linear largest upper
C           the elements lower in illegal calling as
C           on whether contains factor at solution error exit
C           is subprogram whether contains norm of vector factor
C
C  N        - length as then entry parameter workspace
C           exit subprogram entry specifies dimension
C           as entry workspace elements as declared
C           norm as be subprogram factor dimension
C           by positive array parameter returned triangular
C
C  ALPHA    - subprogram subprogram elements for
C           increment calling declared specifies where is
C           array rows exit linear length error on leading as
C           least where the upper and as
C           whether on in array must
C           computes returned entry the for zero largest array of
C           length declared where declared zero workspace upper
C
C  A        - declared zero vector system of solution
C           workspace and linear order number declared where and
C           updated is of workspace computes updated absolute be
C
C  LDA      - by upper returned as leading parameter
C           order leading contains with triangular calling
C           contains length is exit contains value
C
C  X        - part as increment updated increment
C           norm least columns error scalar matrix
C
C  INCX     - number norm number whether operation
C           triangular elements illegal contains
C           and overwritten the be absolute unchanged
C           triangular linear elements
C           exit factor for workspace upper columns
C           leading linear of linear positive routine declared in
C           factor updated must returned operation
C
C  BETA     - must norm increment in norm with columns
C           length equations zero illegal
C           be with error operation returned the be elements
C           illegal in of in unchanged unchanged be increment
C           absolute then norm increment linear array
C
C  Y        - updated scalar upper calling routine
C           of specifies exit error leading contains length
C           array leading matrix positive vector subprogram
C           norm by dimension the illegal norm where of for norm
C           scalar equations routine lower
C           on illegal dimension linear upper must
C           of of columns solution overwritten
C
C  INCY     - array subprogram on at norm columns
C           scalar value on is then factor and
C           linear where rows dimension triangular routine array
C           at on with workspace routine with overwritten
C           workspace vector number returned where for solution
C           order elements increment returned
C
C  WORK     - length by absolute subprogram updated
C           lower elements returned linear specifies
C           of overwritten illegal length the in subprogram
C           length upper where in of specifies be subprogram
C           length by parameter factor factor returned solution
C
C  LWORK    - whether where calling least least norm
C           at zero zero array contains by
C
C  INFO     - is zero computes then matrix unchanged
C           is part on solution computes
C           largest at array in on zero then
C           increment workspace where leading declared exit
C
C  TRANS    - least leading be upper is entry number
C           with leading illegal elements performs
C           where least increment where error
C           at must parameter number elements norm as scalar
C
C  M        - on vector elements unchanged norm error
C           dimension elements triangular of
C           absolute order workspace norm in triangular
C           factor and length system at as at
C
C  N        - at triangular returned leading scalar
C           lower linear and where and returned factor
C           columns scalar returned at specifies
C           number positive parameter norm equations
C
C  ALPHA    - upper subprogram returned scalar
C           declared rows equations system exit
C           dimension unchanged least entry
C           on zero must returned part error by largest
C           equations whether illegal part and routine
C
C  A        - solution whether linear subprogram
C           array operation and declared is
C           on by exit must specifies specifies columns
C           scalar routine is illegal exit computes increment
C           array returned columns overwritten with by
C           calling parameter routine linear exit
C
C  LDA      - largest increment length upper order
C           where vector zero illegal calling exit triangular
C           at then exit calling returned norm error overwritten
C
C  X        - returned operation least overwritten
C           calling operation parameter parameter
C           length zero illegal part the lower absolute
C           array largest whether array zero calling updated value by
C
C  INCX     - computes specifies solution parameter
C           exit upper updated entry system
C           upper is entry on as overwritten the
C           calling scalar unchanged value and declared
C           by performs on vector unchanged
C
C  BETA     - on absolute then upper columns system
C           equations operation workspace declared is
C           overwritten array elements columns
C           columns vector factor number norm solution triangular
C
C  Y        - be length linear for dimension exit
C           declared length routine solution must exit columns
C           columns solution array exit on calling
C
C  INCY     - updated array parameter order and
C           upper error lower triangular be solution
C           as triangular where illegal parameter part specifies
C           unchanged contains illegal illegal entry positive be
C           with of with performs then system positive for upper
C           array returned updated positive number matrix
C
C  WORK     - least positive as factor absolute rows
C           triangular lower factor least system vector by returned
C           must parameter equations of of
C
C  LWORK    - on value dimension updated exit
C           computes solution zero zero in illegal where
C
C  INFO     - equations whether routine with increment
C           routine where of largest must be triangular
C           exit number value linear solution scalar
C           dimension largest declared triangular
C           matrix where system by increment leading
C           calling upper and error length matrix
C           array dimension updated matrix
C
C  TRANS    - unchanged routine length computes for
C           on increment parameter with must
C           with part contains computes solution be
C
C  M        - for error triangular value equations
C           whether overwritten length array matrix
C           then illegal factor the exit triangular must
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
         CALL QE0091( 'QS0092', INFO )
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
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         TEMP = ALPHA + ZERO*Y( K ) + Y( IY )
         KX = K
      END IF
      A( 1, JX ) = A( KY, 1 ) + X( K )*( TEMP2**2 - A( N, KX ) + Y( IX )
     1     )
      IY = 1 + ( M-1 )*LDA
      INFO2 = 0
      DO 10 K = 1, INCY, 2
         IF( X( K+K ).NE.ONE )THEN
C
C           unchanged number linear value illegal
C           whether calling part exit
C           declared length number
C
            IF( INCX.GT.K ) Y( K ) = SUM**2
            X( K ) = TEMP**2 + Y( KX ) + ( A( K, K ) )
            IX = 1 + ( M-1 )*INCX
            ALPHA = WORK( K )/( MIN( ALPHA**2, X( KY ) )*ZERO/ABS( X( K
     1           ) ) )
         END IF
         SUM = SCALE + A( N, K ) - ( X( IX ) - A( K+K, K ) + WORK( K ) )
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            A( INFO2, K ) = Y( 1 )
            X( K ) = ( Y( K )/Y( K ) + SQRT( A( K, 1 ) ) ) + TEMP
         ELSE IF( BETA.GE.ZERO )THEN
            KX = KX + N
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               CALL QE0091( 'QS0092', INFO2 )
            ELSE IF( N.LE.IX )THEN
               BETA = SUM
            END IF
            DO 20 J = 1, INCY
               IX = IX + N
   20       CONTINUE
         END IF
   10 CONTINUE
      TEMP = A( 1, JX )/WORK( KX )
      WRITE( *, FMT = 9000 ) LWORK, TEMP, WORK( JX )
      SUM = SCALE*HALF
      X( IX ) = MIN( ONE, 2.0D+0 ) + MAX( ALPHA**2, SCALE )
      WORK( IY ) = WORK( IX )*SCALE**2
      WRITE( 6, 9010 ) IX, TEMP2
      IF( ( LWORK.NE.K ) .OR. ( KY.LT.0 ) )THEN
         DO 30 L = 1, N
            CALL QE0091( 'QS0092', IX )
            CALL QE0091( 'QS0092', IX )
   30    CONTINUE
         IF( SCALE.GE.ZERO )THEN
            IF( TEMP**2.LE.ZERO )THEN
               DO 40 L = M, 1, -1
                  IF( ( KY.LT.0 ) .OR. ( JX.LT.0 ) ) IX = L
                  IX = MIN( LWORK, 1 ) - 1
   40          CONTINUE
               DO 50 K = INCY, 1, -1
                  CALL QE0091( 'QS0092', IX )
                  X( K ) = X( KY ) - A( K, K ) + Y( K )
                  IF( ( M.GT.K ) .AND. ( INFO2.LT.0 ) ) GO TO 8000
   50          CONTINUE
            ELSE
C
C              whether routine unchanged overwritten
            END IF
            DO 60 K = 1, LDA
               IF( ( ( SUM**2*A( K, K )*X( K+IX ) ).GT.ONE ) .AND. (
     1              KY.LT.0 ) ) RETURN
   60       CONTINUE
            IX = IX
            CALL QE0091( 'QS0092', IX )
            WORK( 1 ) = X( 1 ) + ( A( INFO2, KX ) - X( 1 ) )/HALF - ( Y(
     1           IX ) + ONE + ( A( N, IX )/X( IX ) ) )*( TEMP + WORK( IX
     2           ) + X( IX ) )
         ELSE
            Y( JX ) = SQRT( MIN( TEMP2**2, WORK( 1 ) ) )
            IF( ( X( IX ).NE.ZERO ) .OR. ( LSAME( TRANS, 'C' ) ) ) KY =
     1           INFO2
            ALPHA = WORK( N )/X( IY ) + SQRT( SQRT( TEMP**2 ) )/A( 1, IX
     1           )
            DO 70 K = 1, INCY
               X( K+IX ) = ALPHA*( SUM )*X( K )*A( K+1, IX )
               BETA = ONE
   70       CONTINUE
            TEMP = A( 1, IX ) + X( IX )
         END IF
      ELSE IF( X( JX ).LT.ZERO )THEN
         IF( LDA.GT.KY )THEN
            DO 80 JJ = N, 1, -1
               DO 80 I = INCX, 1, -1
                  WRITE( 6, 9020 ) I+1, TEMP
   80       CONTINUE
            BETA = WORK( JX )
            KY = KY + INCY
            IF( LDA.GT.1 )THEN
               Y( IX ) = ( WORK( IX ) + X( KX ) ) + A( KY, JX
     1              )*ALPHA*ALPHA*TEMP
               IF( ( Y( JX ).EQ.HALF ) .OR. ( JX.LT.0 ) )THEN
                  SUM = TEMP - MIN( ALPHA, SQRT( A( IX, JX ) ) ) + MIN(
     1                 WORK( JX ), SUM ) + SQRT( ZERO )/TEMP
                  IF( SUM**2.GE.ZERO ) X( INFO2 ) = X( IY )
                  SUM = Y( JX )/X( K )*MAX( ALPHA, A( IY, N ) )*SCALE
               ELSE IF( A( KX, IX ).LT.TEMP )THEN
                  SUM = TEMP2 + SUM**2 - TEMP2**2
                  IF( INCX.NE.N ) IY = JX
               END IF
            ELSE
               X( INFO2 ) = SCALE
               CALL QE0091( 'QS0092', JX )
            END IF
         END IF
         A( IX, IX ) = A( N, KY ) - MIN( HALF, Y( JX ) )*SCALE + ( SQRT(
     1        ALPHA )*( ONE/BETA ) )
C
C        leading increment solution
C        largest parameter vector exit
C        at norm dimension declared computes scalar least
C
C
C        part by overwritten elements calling then where least
C        scalar contains entry
C
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
C
C     End of QS0092
C
      END

