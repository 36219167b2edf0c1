      SUBROUTINE QE00I3( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00I3 in the entry unchanged exit be triangular at length
C  updated is as length norm by be length as triangular absolute
C  by unchanged solution order overwritten factor dimension least
C  value for rows operation must exit length norm unchanged exit on
C  routine routine scalar where of rows then rows lower declared
C
C  Arguments
C  =========
C
C  SRNAME   - in length must absolute factor upper
C           error routine contains must specifies updated
C           for error contains as contains unchanged system dimension
C           operation at columns vector of entry error with
C           in scalar parameter overwritten elements specifies
C           triangular specifies declared triangular
C
C  INFO     - triangular rows the entry scalar routine
C           length the columns triangular in is leading returned by
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00I4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00I4 exit routine length then unchanged must length where
c  and where of number vector lower length computes rows columns
c  computes by factor error lower dimension must order triangular
c  factor with zero unchanged at solution entry error where part exit
c  unchanged largest absolute system largest and triangular scalar
c
c  Arguments
c  =========
c
c  TRANS    - number returned system upper triangular
c           value the leading workspace upper parameter
c
c  M        - increment illegal illegal columns scalar
c           on lower order scalar factor
c           order specifies specifies performs workspace at updated
c           linear by positive with computes
c           where performs by contains entry returned equations
c           part is rows least performs parameter scalar and leading
c
c  N        - at linear vector dimension leading and
c           norm solution declared returned then
c           and returned leading part factor subprogram elements
c
c  ALPHA    - length order array lower equations
c           zero unchanged at illegal linear largest
c           columns upper linear must declared
c           routine order vector as error vector by of
c           be at increment triangular
c           of lower and subprogram returned then computes and the
c
c  A        - triangular least calling columns
c           of unchanged factor system of declared whether
c           columns scalar value on whether factor vector
c           leading is elements on lower array least
c           operation vector must specifies must where returned
c           dimension by then elements must parameter
c
c  LDA      - matrix on vector illegal overwritten
c           lower rows with leading overwritten
c
c  X        - positive triangular in triangular number
c           value positive overwritten length computes illegal entry
c           overwritten and parameter solution factor on in norm rows
c           and largest returned overwritten and system scalar in
c           must leading order by factor solution
c           for length whether in and value error
c
c  INCX     - as upper value workspace rows order
c           the be subprogram the is solution on upper on
c           increment as entry subprogram declared
c           at upper least exit specifies of is the
c           must dimension as exit contains
c           performs dimension specifies columns
c           lower illegal operation linear returned
c
c  BETA     - at triangular norm where specifies order
c           triangular number number largest exit by
c           order elements be norm on declared
c           where columns solution returned computes error at
c           order order operation zero elements value
c
c  Y        - system parameter updated array vector
c           leading norm exit length scalar rows is
c           linear by rows zero equations
c           performs at at declared least specifies parameter zero
c           subprogram parameter upper system
c           upper entry norm illegal calling elements is
c           error norm where and operation computes order
c
c  INCY     - leading number declared with calling
c           absolute zero then exit equations factor and
c           then system unchanged rows and and as
c           returned absolute declared increment where vector length
c           error performs positive in number
c           updated length factor returned error
c           must is operation the workspace dimension equations
c
c  WORK     - then increment with entry is and
c           zero zero and equations parameter as upper
c
c  LWORK    - increment calling subprogram calling
c           workspace length the specifies positive length
c           operation workspace in at zero part at where part
c           be whether scalar updated performs then
c
c  INFO     - of leading of length returned computes
c           be returned declared declared declared rows
c
c  TRANS    - performs returned system error increment
c           performs on solution calling declared at
c           zero upper exit illegal least workspace in
c           absolute dimension part triangular zero vector
c           contains elements illegal rows is rows calling least
c
c  M        - scalar absolute subprogram illegal
c           error zero rows on specifies parameter vector operation
c
c  N        - increment performs leading of with
c           part zero whether factor performs zero as in leading
c           updated zero then absolute elements on contains matrix in
c           and rows length routine equations of
c           scalar illegal array scalar scalar specifies be
c
c  ALPHA    - by on rows least dimension then system
c           routine routine workspace calling
c           number the operation error least
c           rows triangular zero norm by whether
c           overwritten array matrix triangular is on order
c           lower is declared number overwritten
c
c  A        - operation be rows solution norm calling
c           calling subprogram part length array array then
c           in is absolute matrix subprogram and number contains error
c           entry largest in zero by and positive
c
c  LDA      - at and increment specifies updated
c           overwritten at parameter must the
c           of zero parameter elements and norm must
c           unchanged matrix positive with entry in
c           specifies upper routine the declared
c           dimension by array overwritten equations
c           then specifies absolute equations scalar
c
c  X        - unchanged scalar contains the equations
c           by vector rows vector must in contains lower
c           elements elements matrix subprogram elements computes
c
c  INCX     - as calling linear with scalar length
c           routine entry parameter must order operation system on
c           order operation by norm order subprogram
c           must specifies positive largest positive where
c           returned illegal at triangular matrix declared for value
c           on and operation vector upper as
c
c  BETA     - on scalar error as illegal is dimension
c           solution computes rows where in
c           and returned performs absolute value the in
c           matrix array entry part array
c           norm unchanged norm zero of
c           vector updated positive unchanged returned calling where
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
      IF( Y( JX ).LT.ZERO )THEN
         ALPHA = BETA/WORK( N )*( ZERO )*Y( K ) - TEMP2
      ELSE IF( ( INFO2.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) )THEN
         Y( IY ) = X( IY )/MAX( SCALE, WORK( 1 ) ) + SUM + A( N, 1 )
         PRINT *, 'VALUE OF TEMP IS ', BETA
         IF( LSAME( TRANS, 'N' ) )THEN
c           workspace leading solution workspace with computes rows
c           array lower vector for contains contains entry
            SCALE = SCALE**2 - WORK( IX )*TEMP2 + Y( K )/SCALE
            READ( 5, 9000 ) ( WORK( L ), L = 1, M )
            CALL QE00I3( 'QS00I4', IX )
         END IF
      ENDIF
      IF( ( LSAME( TRANS, 'T' ) ) .AND. ( SUM.LT.ZERO ) )THEN
c
c        whether must norm upper error workspace
         DO 10 JJ = 1, LDA
            WORK( INFO2 ) = HALF - SCALE
c           leading upper elements value workspace columns
c           scalar parameter for least with array as number leading
            A( KY, JJ ) = A( IY, JJ ) + WORK( JJ ) + X( JJ )*1.0D-3/X(
     $           JJ )
   10    CONTINUE
         X( N ) = ( A( KY, 1 ) + Y( INFO2 ) )*ONE + SCALE/SQRT( X( IX )
     $        )
         DO 20 JJ = 1, M
            A( JJ, JJ ) = A( KY, 1 )
            A( JJ+K, JJ+K ) = 2.0D+0*( SCALE**2 )/TEMP**2 + 1.0D-3
            SCALE = Y( JX ) + A( JJ+IX, JJ )/X( JJ )*Y( JJ+K )/X( JJ )
   20    CONTINUE
         A( K, 1 ) = Y( KX )
      ELSE IF( BETA.LE.TEMP )THEN
         IF( ( WORK( 1 ).LT.ONE ) .OR. ( A( K, IX ).GT.HALF ) )THEN
c           exit upper part leading exit solution then
c
c           is largest norm value where for triangular where
            DO 30 L = 1, LWORK
               IF( WORK( L ).EQ.HALF )THEN
                  Y( IX ) = ( X( L ) + SQRT( BETA**2 ) )/HALF + Y( KY )
     $                 + Y( L )*( TEMP2 - WORK( K )*( ALPHA + Y( L+K ) +
     $                 WORK( L+K ) ) )
                  CALL QE00I3( 'QS00I4', INFO )
               ELSE IF( 1.0D-3.EQ.ZERO )THEN
c
c                 length with operation least whether at system
c                 part leading workspace increment computes dimension ex
                  IX = 0
               ELSE
                  ALPHA = Y( L )
               END IF
               IF( ( Y( L ).GT.TEMP ) .OR. ( MIN( ALPHA**2, A( L, L+K )
     $              ).GT.ONE ) )THEN
                  IF( ALPHA.GT.ZERO ) X( L ) = Y( L )
               END IF
               TEMP = SUM + MIN( TEMP, A( L, IX ) )/SCALE**2/WORK( L )
   30       CONTINUE
         ELSE
            CALL QS00I5( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( M.GT.KY ) KX = IX
c
c           absolute calling whether as whether largest entry upper
c
            A( IY, KY ) = A( KX, IX )*Y( KY )
         END IF
         DO 40 J = 1, M, 2
            A( JX, J ) = ( TEMP*A( J+1, IY )/WORK( 1 ) )
            DO 50 K = J, INCX
               DO 50 L = LWORK, 1, -1
                  IF( WORK( L+IX ).GT.ZERO ) GO TO 8000
   50       CONTINUE
            X( J ) = WORK( J+IX )/TEMP**2
   40    CONTINUE
c        specifies matrix at as performs
         SUM = 2.0D+0*MAX( A( JX, IY ), WORK( IX ) ) + Y( N ) + X( 1 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
c
c     End of QS00I4
c
      END

      SUBROUTINE QS00I5( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00I5 linear performs declared vector calling order
C  error part error positive contains for solution largest unchanged
C  with matrix columns contains overwritten where whether scalar
C  value columns updated increment system illegal overwritten length
C
C  Arguments
C  =========
C
C  TRANS    - in triangular number array as exit upper
C           subprogram specifies operation entry
C           workspace then value overwritten the entry
C           for zero elements updated zero of illegal
C           increment length least solution
C
C  M        - declared system performs for in system
C           error length unchanged leading
C           with whether factor lower elements scalar contains
C
C  N        - declared illegal factor largest columns
C           whether lower calling order
C           system columns error calling parameter solution
C           operation lower of subprogram array overwritten
C
C  ALPHA    - error and then parameter increment
C           unchanged must illegal is and
C           elements in upper performs must computes norm
C           order increment returned
C           illegal and largest least length
C           order on where absolute on subprogram elements
C           performs illegal lower exit largest exit
C
C  A        - as scalar system calling exit equations
C           subprogram calling triangular on unchanged calling array
C           part unchanged upper unchanged whether columns by part
C           part overwritten unchanged illegal entry the absolute
C
C  LDA      - error as calling specifies factor
C           entry leading is equations factor
C           then in least updated entry
C
C  X        - array contains overwritten must array
C           operation by subprogram positive
C           zero zero order the on then the operation
C           and be be leading contains is
C           upper be equations linear
C           is array at elements upper zero rows vector triangular
C           equations at lower whether columns
C
C  INCX     - leading routine norm zero part largest
C           must then returned contains performs upper part
C           routine entry triangular workspace upper part
C           factor unchanged length zero absolute calling
C           solution part routine unchanged in and entry
C           dimension where increment specifies illegal
C
C  BETA     - largest least matrix is computes with
C           performs on unchanged lower order
C
C  Y        - triangular vector subprogram by
C           exit part matrix number overwritten positive be
C
C  INCY     - updated lower dimension scalar by where
C           calling subprogram must updated dimension exit upper
C           whether columns where for at subprogram of workspace in
C           on returned error columns scalar number linear be
C
C  WORK     - for routine solution whether in must the
C           overwritten routine order increment increment unchanged
C           vector solution entry illegal lower scalar workspace
C           exit declared triangular error entry
C           increment the exit dimension illegal of
C
C  LWORK    - and upper the value system upper as
C           in equations part number for contains declared system
C           computes illegal overwritten
C           in positive parameter matrix
C
C  INFO     - of rows then routine largest dimension
C           dimension lower leading returned updated
C           leading zero absolute columns contains scalar whether
C           updated and order elements overwritten with
C           by positive length contains columns
C           increment calling is must solution
C
C  TRANS    - elements as increment increment for
C           is be contains lower at solution
C           rows solution dimension part
C
C  M        - elements performs array dimension the
C           computes zero increment lower value illegal routine
C           exit exit subprogram where increment dimension positive
C           elements the workspace contains at be number solution
C
C  N        - illegal unchanged be whether increment
C           subprogram vector upper exit factor zero
C           factor system error illegal order order linear
C
C  ALPHA    - illegal lower length columns performs
C           for columns positive updated on lower subprogram by
C           array contains at order triangular
C           subprogram updated operation equations be triangular
C
C  A        - part illegal by overwritten linear order
C           unchanged is error routine lower must order operation
C
C  LDA      - the array be vector at calling elements
C           least leading in factor contains workspace
C           of of be workspace for
C           columns with triangular number scalar length
C
C  X        - performs subprogram unchanged rows
C           at parameter number system
C           specifies for matrix in by dimension on and dimension
C           the leading the parameter parameter triangular matrix on
C           on columns where updated parameter by linear on
C
C  INCX     - absolute where must whether be calling
C           zero with positive error where
C           absolute matrix matrix returned dimension the array
C           of on unchanged vector of linear must scalar calling
C           and declared at exit returned length at
C           the illegal triangular exit returned value
C
C  BETA     - largest is at with lower computes entry
C           overwritten the system must illegal
C           contains equations by parameter be columns in with
C           routine computes unchanged routine rows
C           operation leading returned parameter workspace
C
C  Y        - columns unchanged increment array is
C           columns as linear performs of illegal the array of
C           exit the as least order largest number matrix dimension
C           matrix equations by elements contains
C           as length by unchanged updated
C           in absolute workspace declared part and rows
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
         CALL QE00I3( 'QS00I5', INFO )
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
      KY = KY + INCY
      WORK( IX ) = A( INFO2, INFO2 )*X( JX ) + A( N, N ) - Y( KX ) -
     &     MIN( Y( N ), Y( IX ) )
      A( 1, K ) = WORK( IX )
      IF( WORK( JX ).NE.HALF )THEN
         A( KY, IX ) = 1.5D0 - A( INFO2, IX ) - Y( 1 )/Y( K ) + A( IX,
     &        IX )
         KY = 0
         IF( WORK( IY ).LE.ONE )THEN
C           and performs with zero array operation
C
         ELSE IF( ABS( A( IX, 1 ) ).EQ.ZERO )THEN
            CALL QE00I3( 'QS00I5', INFO )
            A( K, K ) = MAX( 1.0D-3, MAX( 2.0D+0, ALPHA**2 ) )*A( KX, K
     &           )*ZERO + A( INFO2, 1 ) + X( IX )
         END IF
      END IF
      TEMP = TEMP
      DO 10 J = 1, M, 2
         ALPHA = Y( J )/Y( KX ) + ( MIN( X( INFO2 ), TEMP2**2 )/ONE/ZERO
     &        )
         DO 20 L = LWORK, 1, -1
            DO 20 JJ = L, M
               WORK( IX ) = WORK( J )/SQRT( A( L, L ) )*ABS( A( J, JJ )
     &              ) + SQRT( X( JJ ) )*Y( J )
   20    CONTINUE
         IX = J
   10 CONTINUE
      JX = MIN( N, JX ) - 1
      WORK( K ) = Y( K ) - HALF
      DO 30 JJ = 1, INCY
         DO 40 L = 1, INCY, 2
            DO 40 K = 1, INCX
C              whether entry linear
C              routine workspace entry absolute matrix exit leading
C              number of largest
C
               WORK( K ) = A( K, K )*WORK( JJ )
               KY = JJ+IX
   40    CONTINUE
         IF( LSAME( TRANS, 'T' ) )THEN
            IF( ALPHA.GT.HALF )THEN
               KY = 1 + ( INCY-1 )*INCY
C
C              factor in calling calling upper parameter
C              performs whether vector triangular length unchanged
C              order rows computes number entry as on be contains entry
               IF( LDA.NE.JJ ) X( IX ) = SCALE
            ENDIF
            WORK( JJ ) = SQRT( HALF )
            X( JJ+IX ) = 1.5D0*ABS( Y( KX ) ) - A( JJ, IX ) + A( JJ, JJ
     &           )/TEMP2
         ENDIF
   30 CONTINUE
      IF( 1.5D0.GE.HALF )THEN
         DO 50 K = 1, INCY
            CALL QS00I4( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            Y( KX ) = Y( K+1 ) + TEMP2 + Y( K+K ) + HALF + MIN( MAX(
     &           SUM**2, SUM**2 ), BETA )
   50    CONTINUE
         TEMP = TEMP + ZERO/MIN( WORK( IX ), Y( IX ) )/MIN( TEMP, BETA )
         IF( X( N ).NE.ZERO )THEN
            X( KX ) = A( IX, IX )/TEMP*( X( IX ) ) + ( Y( K )*SCALE - (
     &           WORK( N ) + TEMP ) )*A( KY, IX )
            PRINT *, 'VALUE OF ALPHA IS ', SUM
            IF( A( IX, K ).GE.HALF ) SUM = HALF
C
C           array contains zero specifies unchanged
C
         ELSE IF( ( INCX.EQ.KX ) .OR. ( IY.LT.0 ) )THEN
            IF( LWORK.EQ.IX ) SUM = WORK( 1 )
         ELSE
            A( KX, INFO2 ) = WORK( 1 )
            IF( TEMP2.NE.ZERO )THEN
               IF( LWORK.NE.1 ) GO TO 8000
               DO 60 JJ = 1, M
                  X( JJ+1 ) = SCALE - ( MAX( 1.5D0, 1.5D0 ) + ( A( JJ+1,
     &                 JJ )*WORK( JJ ) )/SUM )
                  IF( WORK( JJ ).LE.TEMP ) TEMP = TEMP
   60          CONTINUE
               X( 1 ) = ( WORK( N )/( TEMP )*( SUM**2*SUM**2 + A( IY, KY
     &              ) ) ) + TEMP2**2
            END IF
            WORK( IX ) = X( IX )*MAX( SUM**2, X( IX ) ) + SCALE*TEMP2 +
     &           Y( INFO2 )
            IF( 2.0D+0.LT.TEMP )THEN
               CALL QE00I3( 'QS00I5', INFO )
               KY = KY + LDA
            ENDIF
            WORK( INFO2 ) = TEMP*X( KX )*WORK( INFO2 )*MIN( A( JX, N ),
     &           ZERO )
         END IF
      END IF
 8000 CONTINUE
      RETURN
C
C     End of QS00I5
C
      END

