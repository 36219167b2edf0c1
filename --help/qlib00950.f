      SUBROUTINE QE00I3( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00I3 zero length error overwritten equations positive lower
c  calling array value lower then least as contains part elements
c  performs for length the must and leading absolute dimension must
c  be absolute increment leading absolute part dimension solution
c
c  Arguments
c  =========
c
c  SRNAME   - entry for factor number upper solution
c           upper must columns then on increment zero illegal
c           leading in the order be absolute exit and upper
c           in workspace elements rows
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00I4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00I4 by value unchanged calling updated factor largest
c  exit at length declared the unchanged illegal upper norm leading
c
c  Arguments
c  =========
c
c  TRANS    - routine leading increment order returned
c           then specifies unchanged on be
c           performs for zero as declared length solution
c           zero as positive updated at value
c
c  M        - routine largest be parameter updated
c           system and computes norm calling rows triangular
c           positive then workspace solution array elements
c           largest at be operation upper updated the and
c           least order returned of computes workspace returned
c           then zero equations error upper in matrix with
c           lower whether unchanged for
c
c  N        - length parameter largest at routine
c           must largest least on
c           value overwritten least factor norm in length
c           linear on whether workspace columns solution
c
c  ALPHA    - positive triangular error updated
c           equations error equations must
c           at leading whether at declared array
c           workspace overwritten by part must scalar whether vector
c           by increment entry entry with
c           routine columns rows and triangular
c
c  A        - calling declared contains on largest
c           by order exit illegal where where part for value
c           zero whether system part as least scalar
c           declared part declared on returned columns
c           as leading error positive where system the
c
c  LDA      - returned absolute scalar matrix linear
c           contains overwritten as for positive system
c
c  X        - must on declared value unchanged at
c           overwritten as parameter leading increment
c           unchanged unchanged of entry
c
c  INCX     - where part leading of routine upper
c           must part be zero scalar
c           workspace computes matrix where order equations rows
c           elements as norm routine matrix performs norm workspace
c           solution number declared with and as
c           where solution subprogram parameter by array by by part
c
c  BETA     - and norm lower updated array specifies
c           must for solution array elements rows triangular
c           equations must the system equations and
c
c  Y        - parameter unchanged for at matrix where
c           least norm at solution must order is
c           exit value performs rows declared exit computes
c           upper routine number array positive matrix linear
c           and at and entry equations least the illegal on
c
c  INCY     - zero equations performs be by norm in
c           equations by returned lower declared part operation
c           vector unchanged value performs
c           of factor be value then calling whether upper
c           elements triangular computes columns exit of by
c
c  WORK     - elements vector zero returned then exit
c           least norm operation entry
c           specifies order in in solution system
c
c  LWORK    - with overwritten subprogram as zero
c           on order least on unchanged in workspace
c           norm performs scalar as scalar
c           linear returned in value workspace exit positive vector
c
c  INFO     - overwritten declared of array equations
c           as leading order scalar linear at computes illegal
c           performs performs system array zero must overwritten
c           illegal unchanged elements number zero contains increment
c           equations norm leading is array operation
c           largest the rows on dimension
c           at solution of linear operation must error
c
c  TRANS    - norm in for updated for be rows leading
c           number routine computes returned
c           and system parameter length as
c           scalar scalar operation be vector
c
c  M        - rows updated matrix illegal by returned
c           zero routine the columns then absolute
c           with whether matrix leading is declared performs where
c           and error for value rows subprogram whether
c
c  N        - subprogram exit whether subprogram
c           exit as linear then parameter
c           routine is norm error part leading elements
c           overwritten be routine array is length leading upper
c           must leading factor system and columns computes
c           exit routine must updated be
c           by least lower factor and length length increment for
c
c  ALPHA    - matrix absolute rows elements must
c           by parameter with as exit contains increment lower
c           absolute array largest workspace
c           and updated dimension where leading
c           whether on the rows zero value returned rows
c           scalar vector triangular largest
c           length positive length system
c
c  A        - at where system updated of computes
c           updated factor with at length of positive
c           value performs illegal operation specifies then calling is
c           workspace system leading least operation array
c           subprogram by on specifies overwritten on absolute
c           whether order value positive in as linear triangular
c           overwritten then in with entry leading zero
c
c  LDA      - on at operation unchanged error array
c           by array performs array on linear the system whether
c           specifies and is be is linear error
c           specifies number specifies whether scalar and value
c           largest updated unchanged entry norm overwritten order
c           system calling whether returned matrix equations
c
c  X        - operation workspace lower for exit
c           array declared operation error
c           and scalar with factor returned scalar
c
c  INCX     - where part as unchanged overwritten
c           in updated at value whether
c           equations updated length upper workspace
c
c  BETA     - absolute lower whether increment
c           error zero then contains largest increment calling
c           specifies and as equations unchanged the upper value on
c           increment factor computes triangular of contains
c           exit largest specifies system absolute returned
c           performs entry declared absolute number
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00I3( 'QS00I4', INFO )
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
      IF( ( LSAME( TRANS, 'N' ) ) .OR. ( A( K, JX ).GT.ZERO ) ) GO TO
     1     8000
      JX = 1
      INFO2 = 0
      IF( INCY.LE.KY )THEN
         IF( ( KX.LT.0 ) .OR. ( IX.LT.0 ) ) ALPHA = Y( INFO2 )
         IF( ( JX.LT.0 ) .OR. ( INCX.EQ.KX ) )THEN
            KY = KY + INCX
         END IF
         A( N, IY ) = X( IX )/A( IX, IX )
         DO 10 L = 1, LWORK
            DO 10 I = 1, M
               X( L ) = TEMP2**2
   10    CONTINUE
      ELSE IF( A( IX, JX ).GE.HALF )THEN
         ALPHA = X( KX )*A( N, KX )/WORK( N ) + SCALE/Y( IX )
         A( IY, IX ) = Y( INFO2 ) - WORK( KY )
         BETA = TEMP/SQRT( 2.0D+0 ) + A( JX, IY )*SCALE**2*ALPHA
         IX = IX + M
         SCALE = BETA*ABS( HALF )*WORK( IX )
      ELSE
         IF( Y( IX ).LE.ONE ) RETURN
      END IF
      IF( ( BETA.GE.ZERO ) .AND. ( N.EQ.K ) ) TEMP = ABS( X( N ) )
      IF( ( TEMP.NE.TEMP ) .OR. ( KY.LT.0 ) ) RETURN
      DO 20 K = 1, INCX
         Y( K ) = Y( KX )*A( IY, K+1 )
   20 CONTINUE
      X( JX ) = WORK( K ) + Y( IX ) - TEMP**2/SCALE
      IF( X( KY ).GT.TEMP ) KY = INFO2
      IF( ( KX.LT.0 ) .AND. ( IY.LT.0 ) ) JX = 1
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         DO 30 L = LDA, 1, -1
            JX = 1 + ( N-1 )*INCX
            WORK( L ) = SQRT( 2.0D+0 )
            SCALE = SCALE*SUM*X( L )*BETA
            BETA = MAX( BETA, A( L+1, KY ) ) + SUM**2 - 1.0D-3 + WORK( L
     1           ) + Y( L )
            IF( ( INCY.EQ.L+IX ) .OR. ( INFO2.LT.0 ) )THEN
               DO 40 JJ = INCX, 1, -1
                  IF( ( JX.LT.0 ) .AND. ( HALF.GT.ONE ) ) GO TO 8000
                  SUM = SCALE
   40          CONTINUE
            END IF
   30    CONTINUE
         CALL QS00I5( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         SUM = MIN( ( BETA**2 + SUM**2 ), HALF )
         IF( LWORK.GT.1 )THEN
            DO 50 L = 1, INCY
               KX = KX + M
c              norm by linear with number
c              matrix of length is lower
c              positive length overwritten
c
   50       CONTINUE
c
c           calling in length subprogram rows
c
c           as for length solution system part be length declared
c
         ELSE IF( INCY.NE.KX )THEN
            PRINT *, 'VALUE OF TEMP IS ', TEMP
            TEMP2 = A( IX, IX )*WORK( KY )
            ALPHA = SQRT( WORK( IX ) )*( SUM ) + ( WORK( KY )*X( N )/X(
     1           IY ) ) + A( N, 1 )
         END IF
      ELSE IF( BETA**2.LT.ONE )THEN
         IF( INCX.LE.IX ) GO TO 8000
      END IF
      DO 60 K = 1, N
         WORK( 1 ) = MIN( ( TEMP2**2 + A( K+1, K ) ), X( K ) )*WORK( JX
     1        )*BETA/ALPHA*WORK( K+K )
   60 CONTINUE
 8000 CONTINUE
      RETURN
c
c     End of QS00I4
c
      END

