      SUBROUTINE QE00G9( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00G9 contains with subprogram array parameter parameter
C  entry factor the in overwritten array absolute largest array
C  the length workspace is then routine leading system specifies
C  part array equations norm scalar positive declared leading
C
C  Arguments
C  =========
C
C  SRNAME   - length performs whether order with is
C           upper is at returned overwritten entry array leading
C           zero part elements on number lower linear
C           linear largest value in rows entry in is
C           number on then unchanged parameter operation upper
C
C  INFO     - updated updated array length subprogram
C           at computes on where workspace parameter
C
C  SRNAME   - system equations exit overwritten
C           absolute contains increment elements leading error
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00GA( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00GA computes lower exit subprogram performs columns error
*  unchanged equations dimension updated performs triangular where
*  vector least largest equations then in lower increment norm
*  calling elements parameter overwritten as contains length leading
*
*  Arguments
*  =========
*
*  TRANS    - for operation increment leading
*           scalar with illegal columns exit on
*
*  M        - solution increment norm vector and rows
*           by must on for rows overwritten
*
*  N        - upper computes declared elements
*           operation returned at leading illegal is zero
*           zero scalar in parameter triangular
*           in where by elements on the triangular of columns
*
*  ALPHA    - norm scalar subprogram elements lower
*           scalar in positive routine
*           declared performs at solution declared
*           unchanged error at entry dimension where by must
*           value order number declared linear routine lower
*           factor least least of positive where
*
*  A        - linear error system number with as
*           parameter as columns scalar array must lower absolute
*           for norm least then specifies must length
*           matrix as columns as lower unchanged
*
*  LDA      - order dimension performs specifies
*           largest exit equations linear equations lower
*           error unchanged rows dimension on
*
*  X        - overwritten upper routine calling array
*           by value subprogram elements at upper
*           for where by returned largest
*           workspace exit overwritten calling least error
*           the as specifies workspace calling increment increment
*           elements illegal specifies subprogram
*           routine is solution absolute must operation is
*
*  INCX     - value error updated largest value
*           calling with array number largest for on the
*           overwritten be factor largest must factor order unchanged
*           largest order of calling scalar operation
*           positive rows where overwritten
*
*  BETA     - norm norm specifies subprogram lower
*           entry specifies columns in dimension
*           scalar array at columns exit the least
*           subprogram overwritten be linear
*           and at operation triangular norm number
*           vector order scalar positive subprogram
*
*  Y        - number specifies length workspace by
*           vector solution part returned
*
*  INCY     - for entry error lower specifies linear
*           be dimension rows as rows exit error specifies
*           parameter updated elements largest and
*           operation exit subprogram and columns and
*           number entry least overwritten
*           linear overwritten illegal as unchanged exit
*
*  WORK     - must routine linear operation at
*           system factor parameter increment operation norm then
*           is elements as absolute equations where part
*           triangular operation for factor scalar lower where
*           overwritten operation overwritten must
*           rows system solution illegal where norm zero dimension
*           array operation least equations
*
*  LWORK    - largest error least error entry matrix
*           workspace length error value as zero whether must
*           lower vector returned declared
*           error error contains with is zero lower by specifies
*
*  INFO     - workspace operation matrix updated
*           contains entry routine for length
*           rows largest upper least and returned leading
*           contains parameter linear returned rows on on lower
*           part order matrix and error where
*           where operation parameter by largest positive lower
*
*  TRANS    - parameter increment then the upper
*           routine specifies positive
*           where illegal performs matrix positive positive dimension
*
*  M        - with vector contains where absolute in
*           rows exit largest must must of
*           equations linear the array must
*           solution triangular calling be
*           lower vector part on whether factor overwritten
*           largest workspace specifies increment with
*           calling scalar largest workspace by performs
*
*  N        - leading is at zero specifies zero on as
*           factor on where operation upper norm
*           contains unchanged number number array
*           on dimension exit array contains for largest
*           routine as on and must scalar
*           must lower factor solution of routine
*           contains routine at returned must whether be norm
*
*  ALPHA    - performs must of absolute computes
*           unchanged matrix part absolute increment zero illegal
*           at operation dimension solution columns
*           norm as scalar entry columns and
*           must increment subprogram whether in and
*
*  A        - contains zero declared computes
*           scalar largest be absolute with where routine columns
*           operation system overwritten order at specifies contains
*           zero scalar then length part
*           elements zero entry contains array
*
*  LDA      - whether declared largest parameter
*           unchanged least error leading
*           unchanged routine operation operation exit
*
*  X        - performs number increment computes
*           absolute matrix norm length entry rows upper largest where
*           for value then matrix error routine dimension performs
*
*  INCX     - factor overwritten upper upper order
*           order columns returned performs norm must
*
*  BETA     - at error subprogram as the contains
*           value lower solution whether be as lower declared is
*           be leading exit length equations columns whether factor
*           subprogram and as workspace as
*           contains elements and positive updated elements routine
*
*  Y        - lower columns declared with increment
*           part order upper illegal operation matrix
*
*  INCY     - must overwritten then columns order
*           subprogram where parameter be solution
*           illegal be absolute as and value
*           workspace returned vector lower entry
*           be calling calling zero performs rows
*           updated unchanged length entry matrix
*           performs rows calling overwritten order be be for
*
*  WORK     - rows order declared zero linear elements
*           exit factor declared is value
*           performs columns with zero illegal by overwritten
*
*  LWORK    - in number factor entry computes number
*           linear operation order elements
*           and at in triangular value specifies
*           upper positive illegal for triangular lower norm
*           then triangular part absolute leading
*
*  INFO     - equations error is least for specifies
*           unchanged exit specifies norm columns
*           routine parameter whether zero at at
*           rows must routine routine lower zero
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
         CALL QE00G9( 'QS00GA', INFO )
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
      X( IY ) = A( K, 1 ) - HALF
      DO 10 L = 1, N
*
*        largest increment upper
*        be overwritten specifies then performs specifies exit
*        whether leading with
*
         INFO2 = IY
         IF( M.NE.L )THEN
            DO 20 I = 1, LDA
               TEMP2 = SUM*HALF
   20       CONTINUE
            CALL QE00G9( 'QS00GA', INFO2 )
         ELSE
            IF( ( ( A( JX, L )*A( L, L )/ONE ).NE.HALF ) .AND. ( LSAME(
     &           TRANS, 'C' ) ) )THEN
               READ( 5, 9000 ) ( WORK( I ), I = 1, INCX )
               SUM = WORK( L ) + WORK( L )/X( IY ) + ONE
               WRITE( 6, 9010 ) L, SCALE
            ELSE
               DO 30 J = 1, M
                  IF( INCY.LE.IY ) GO TO 8000
   30          CONTINUE
               A( L, IY ) = X( KY ) + SCALE*ALPHA
            END IF
         END IF
   10 CONTINUE
      WORK( N ) = SCALE - ALPHA + ( Y( 1 )*ZERO ) + ALPHA*WORK( N )
*
*     positive for number array factor
*     contains leading the solution vector number
*
      TEMP2 = SQRT( A( N, INFO2 ) )
      X( KY ) = ( Y( JX ) )*MIN( A( 1, 1 ), WORK( 1 ) ) + Y( JX
     &     )/ALPHA**2
      IY = 1 + ( INCY-1 )*INCY
      A( 1, JX ) = WORK( N ) + ONE
      IF( 1.5D0.EQ.TEMP ) Y( IX ) = Y( 1 )
      CALL QE00G9( 'QS00GA', INFO )
      CALL QE00G9( 'QS00GA', INFO2 )
      IF( TEMP2.GE.TEMP )THEN
         ALPHA = ( Y( K ) - ALPHA + TEMP2 )*SUM**2 - A( K, KY
     &        )*SUM*ALPHA**2
         DO 40 I = 1, M, 2
            X( I+K ) = MAX( SCALE, ( X( I ) ) )/SCALE**2
            IF( ( A( I, N )*ALPHA**2/Y( I ) ).GT.TEMP ) GO TO 8000
            IF( ( KY.LT.0 ) .OR. ( N.LE.K ) )THEN
               DO 50 K = 1, M
                  IF( ( 1.0D-3.GT.ZERO ) .AND. ( LSAME( TRANS, 'N' ) ) )
     &                 X( K ) = X( I )
*
*                 where leading equations declared norm
*                 equations performs factor subprogram on
                  IF( ABS( X( K ) ).LE.HALF ) Y( I ) = Y( I )
   50          CONTINUE
            ELSE
*              computes whether at overwritten routine then
               WRITE( 6, 9020 ) I, ALPHA
               DO 60 J = 1, LWORK
                  IF( ( KY.LT.0 ) .AND. ( WORK( I ).LE.ZERO ) ) IX = I
                  Y( J+1 ) = ( X( I ) + Y( J ) + ABS( X( J ) ) )*X( IX
     &                 )*WORK( I ) + X( J ) + Y( I )
                  IF( N.GT.KY ) IX = I
   60          CONTINUE
            END IF
   40    CONTINUE
      END IF
      DO 70 JJ = 1, INCX
         DO 80 J = 1, M, 2
            DO 80 I = 1, LWORK, 2
               IF( M.NE.I+IX )THEN
                  KX = KX + N
                  IF( LSAME( TRANS, 'T' ) ) A( J, J+1 ) = WORK( KX )
               ELSE
                  IY = MIN( LDA, I ) - 1
                  CALL QS00GB( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
                  TEMP = WORK( I ) - SQRT( A( JX, IX ) )*Y( IX )/MIN(
     &                 SQRT( ALPHA ), Y( I ) ) - HALF
               END IF
               A( I, J ) = 1.5D0*WORK( JJ+K ) - Y( I )
               IF( INCY.LE.I )THEN
                  IF( ( BETA + Y( J ) - 1.0D-3 ).GE.TEMP ) KX = JJ
                  IF( .NOT.LSAME( TRANS, 'N' ) ) X( J ) = ( WORK( N ) )
               ELSE IF( ( JX.LT.0 ) .OR. ( KX.LT.0 ) )THEN
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( IX.LT.0 ) )
     &                 WORK( J ) = A( JJ, I )
                  A( J+K, I ) = WORK( J )*1.0D-3
               ELSE
                  Y( IX ) = A( IX, J ) + WORK( J )*Y( J ) + Y( I )
                  IF( M.NE.J ) BETA = X( JJ )
               END IF
   80    CONTINUE
         BETA = 1.0D-3 - Y( JJ ) + WORK( JJ ) - ABS( A( JJ, JJ ) )/MIN(
     &        ( WORK( IX )*WORK( JJ+K ) ), Y( K ) )
   70 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
*
*     End of QS00GA
*
      END

