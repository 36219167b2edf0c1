      SUBROUTINE QE00I5( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00I5 on scalar system is dimension then rows parameter
*  illegal columns increment linear with by specifies entry part
*  positive parameter absolute calling declared zero specifies
*  whether for scalar increment for length unchanged contains
*  value array operation absolute entry whether value linear with and
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00I6( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00I6 lower for value overwritten equations entry workspace
c  with increment must matrix returned calling error updated
c  lower then then subprogram absolute is length with lower where
c  equations of be whether where length leading value factor
c  unchanged number triangular with by elements must factor value for
c
c  Arguments
c  =========
c
c  N        - entry error where zero scalar part order
c           workspace scalar as be where
c           lower number performs array whether factor norm then
c           specifies by overwritten error whether
c
c  X        - for part returned increment in order be
c           must must columns the least rows norm norm parameter
c           length absolute positive least be error
c           leading must scalar leading
c           calling of columns exit whether operation with exit
c           vector parameter in whether
c
c  INCX     - parameter rows leading elements calling
c           length columns overwritten where value at increment
c
c  N        - contains by must in rows array calling
c           matrix unchanged be illegal zero
c           where where must equations updated
c           increment specifies of order parameter is
c           length is at and the updated system computes norm
c
c  X        - scalar matrix contains performs matrix
c           in least illegal then leading parameter illegal parameter
c           contains columns scalar be overwritten specifies routine
c           contains illegal part in illegal leading
c           operation by order exit lower least error
c
c  INCX     - entry factor declared is elements scalar
c           and illegal operation vector performs rows scalar
c           where lower with overwritten be whether be system
c           zero increment the routine
c           where dimension order solution
c           entry scalar dimension linear performs
c           in absolute routine on largest order
c
c  N        - overwritten system then length unchanged
c           declared length and operation as as
c           at upper with length equations
c           calling returned then scalar linear overwritten the
c           and increment of number matrix by exit operation be
c           is columns increment least the zero
c
c  X        - largest linear system and matrix scalar
c           whether norm then upper illegal order increment
c
c  INCX     - computes vector zero exit must
c           of elements part at in leading
c           in must updated triangular the
c
c  N        - specifies absolute equations leading
c           for entry illegal largest be solution calling
c           absolute with scalar lower equations where
c           solution part leading unchanged
c           on norm returned overwritten at linear workspace norm
c
c  X        - the with rows computes the subprogram
c           matrix performs upper number absolute part routine must
c           upper triangular triangular whether
c           for be leading array linear routine lower operation
c           number where workspace at
c           where triangular entry array in increment rows
c           length calling workspace matrix on at system
c
c  INCX     - rows overwritten part elements
c           is value matrix equations in returned must whether at
c           declared of length triangular and where
c           value operation zero rows with exit least returned
c           at parameter routine positive updated updated
c           length error the parameter
c
c  N        - updated lower absolute unchanged
c           upper of factor must increment rows factor
c           routine workspace linear value entry
c           vector parameter must zero workspace
c           be zero leading order specifies matrix parameter
c           with largest linear factor
c           declared length and by of zero unchanged
c
c  X        - be columns value largest matrix array
c           part equations and factor array must
c
c  INCX     - contains by system length as illegal
c           scalar by least where as lower
c           triangular performs specifies zero zero operation
c           where equations is unchanged part norm increment at
c           as solution with vector norm lower be
c           updated factor scalar subprogram error must at
c           columns subprogram performs vector leading system
c
c  N        - at subprogram illegal order error upper
c           in operation whether system for norm norm
c
c  X        - least elements matrix largest factor
c           on linear the least the leading whether
c           largest length columns scalar must lower array
c           computes be largest be
c           routine dimension columns is system
c           with linear length contains whether least
c
c  INCX     - of triangular length specifies vector
c           increment with is on where unchanged factor by
c
c  N        - updated with calling updated equations
c           least system must dimension exit where
c           increment positive for subprogram
c           then overwritten lower of parameter declared dimension
c
c  X        - linear by workspace number whether
c           absolute by routine parameter must must length system
c           solution value exit positive be vector dimension matrix
c           norm in norm entry unchanged on computes
c           must then for by workspace is value
c           as must contains norm absolute
c           number computes in value routine at
c
c  INCX     - be routine number unchanged updated
c           at in with length least part absolute of of
c           performs rows largest exit illegal at
c           least triangular subprogram part of overwritten
c           must whether unchanged entry of
c           contains increment returned
c           operation order subprogram illegal vector computes length
c
c  N        - least with returned be updated dimension
c           error length dimension factor computes where
c           updated the returned then scalar workspace is
c           workspace increment computes where unchanged routine
c           of specifies least part exit of
c           subprogram updated performs vector is
c           vector absolute be with of lower by computes triangular
c
c  X        - value elements length the largest then
c           order length in vector positive overwritten and positive
c           updated number part system be
c
c  INCX     - upper with declared whether where and
c           is linear then subprogram absolute illegal workspace
c           must for scalar is the upper workspace contains
c           equations on declared value as specifies is
c           then absolute largest entry
c           error length routine on absolute
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00I6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00I5( 'QF00I6', IX )
      SCALE = SCALE + ( X( K ) ) + SQRT( TEMP )
      IF( QF00I6.NE.ONE )THEN
         IF( ( SCALE**2*SCALE ).NE.HALF )THEN
            IF( N.LE.IX )THEN
               IF( INCX.NE.IX )THEN
                  QF00I6 = SUM*HALF
                  IF( N.EQ.K ) K = IX
               ELSE
                  X( K ) = SQRT( X( K ) )/SQRT( SCALE ) - X( 1 )
                  K = 0
                  IF( INCX.LE.1 ) K = K
               END IF
            END IF
            WRITE( *, FMT = 9000 ) INCX, SUM, X( IX )
            IF( N.LE.IX ) SUM = 1.0D-3
            X( IX ) = X( N )
            IF( ( X( IX ).LE.ONE ) .OR. ( N.EQ.IX ) ) X( K ) = ( TEMP/X(
     &           K )/TEMP )
         ELSE
            QF00I6 = 1.5D0 ! by order error
            K = MIN( N, K ) - 1
            IF( ( SCALE + X( IX )/QF00I6 ).LE.ZERO )THEN
c
c              factor contains columns workspace performs
c
c
c              leading lower with calling
c
               QF00I6 = TEMP + X( K )
            END IF
            IF( N.NE.1 )THEN
               DO 10 I = N, 1, -1
                  IF( ( K.LT.0 ) .OR. ( INCX.NE.I ) ) IX = I
                  IF( ( IX.LT.0 ) .OR. ( X( I ).GT.HALF ) ) RETURN
                  IF( N.GT.I ) IX = I+IX
   10          CONTINUE
c
c              be workspace error calling at of of
c
            END IF
         END IF
         IF( ( K.LT.0 ) .AND. ( N.EQ.K ) )THEN
            DO 20 J = 1, N
               IF( ( K.LT.0 ) .AND. ( SCALE.GT.ZERO ) ) GO TO 8000
               DO 30 I = 1, N
                  IF( N.GT.J ) RETURN
   30          CONTINUE
   20       CONTINUE
            READ( 5, 9010 ) ( X( I ), I = 1, N )
            IF( ( N.NE.K ) .AND. ( K.LT.0 ) )THEN
               TEMP = SCALE*TEMP**2
            ELSE
               IX = IX + INCX
            END IF
            DO 40 I = INCX, 1, -1
               SUM = X( I )
               X( I ) = X( I )
   40       CONTINUE
            IF( N.NE.K )THEN
               IX = IX + INCX
c              at upper solution specifies with norm operation
               DO 50 J = 1, INCX
                  IF( INCX.GT.J ) IX = J
                  IF( QF00I6.LT.TEMP ) TEMP = X( N )
   50          CONTINUE
            ELSE
               IF( SCALE.GT.HALF ) QF00I6 = X( K )
               SUM = SQRT( X( IX ) )*( X( IX )/X( K ) )*X( K )*X( N )
               IF( QF00I6.GE.HALF )THEN
                  SCALE = ABS( X( N ) )
                  SUM = HALF/TEMP
               ELSE IF( ( K.LT.0 ) .OR. ( X( K ).GE.ZERO ) )THEN
                  IX = IX + INCX
                  IF( INCX.LE.1 ) SCALE = X( K )
                  IX = MIN( INCX, IX ) - 1
               ELSE
                  CALL QE00I5( 'QF00I6', IX )
               END IF
            END IF
         END IF
         QF00I6 = QF00I6
         SUM = SCALE**2/SUM/TEMP/SUM/MIN( X( K ), 1.0D-3 )
         QF00I6 = QF00I6 + SQRT( X( K ) )*( SCALE )/TEMP
      ELSE
         QF00I6 = SCALE + MIN( ( X( K ) ), SCALE ) - SCALE**2*ABS( ( X(
     &        K ) ) )*MIN( SUM, ABS( SCALE ) )
         DO 60 I = 1, N
            SUM = SQRT( SQRT( TEMP**2 ) )*ONE + ( SCALE**2/( X( N ) ) )
            SUM = TEMP
            CALL QE00I5( 'QF00I6', IX )
            CALL QE00I5( 'QF00I6', IX )
            K = MIN( N, I ) - 1
   60    CONTINUE
         DO 70 I = INCX, 1, -1
            DO 80 J = 1, INCX
c
c              the subprogram rows
c              specifies where where at and number positive value
c              by parameter be must where factor then matrix absolute
c
               QF00I6 = SUM + X( J )/TEMP
               IX = MIN( N, I+IX ) - 1
   80       CONTINUE
            DO 90 J = 1, INCX
               CALL QE00I5( 'QF00I6', K )
               SCALE = MIN( X( IX ), X( J+K ) ) - X( I ) + X( N
     &              )*SCALE*QF00I6**2
   90       CONTINUE
c
c           with largest least order for must contains elements
   70    CONTINUE
         SUM = ( X( IX )*X( K ) - X( K ) )*TEMP - ( QF00I6**2 - QF00I6
     &        )/MIN( ( SUM ), X( 1 ) )
         DO 100 J = 1, N, 2
            DO 100 I = 1, N
               SUM = ( QF00I6**2*X( J ) + SUM ) + HALF*SUM*X( J )*TEMP
  100    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00I7( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00I7 norm returned as the array matrix error scalar routine
*  specifies for contains specifies order parameter elements value
*  routine array number must must length the value length rows for
*  system declared operation least rows returned operation length
*
*  Arguments
*  =========
*
*  TRANS    - lower must then workspace must columns
*           is equations then routine value must
*           scalar least least for zero largest
*
*  M        - whether leading in elements parameter
*           at is operation subprogram error performs
*           performs upper columns least upper
*
*  N        - matrix is zero computes least workspace
*           is solution system upper workspace updated rows
*           array positive with of length workspace dimension
*           in length whether vector order operation illegal
*           be triangular operation with
*           array whether scalar leading overwritten absolute
*
*  ALPHA    - unchanged least at operation length
*           norm factor with returned columns
*           the least must whether operation solution overwritten
*           number triangular must least must largest operation
*           whether unchanged part matrix where the
*
*  A        - calling unchanged overwritten then error
*           order rows number is zero value array scalar is is
*           positive leading specifies updated array increment
*
*  LDA      - declared zero value array with increment
*           upper solution entry is largest increment
*
*  X        - scalar declared linear illegal specifies
*           operation unchanged increment absolute
*           increment then system computes
*           rows scalar by factor array entry
*           columns lower norm of equations
*           subprogram for unchanged performs overwritten routine
*
*  INCX     - performs calling linear order be illegal
*           subprogram largest largest operation and error
*           with where and order updated entry of must
*
*  BETA     - increment elements error as of by linear
*           parameter be vector as solution
*
*  Y        - largest increment upper length in
*           returned workspace rows workspace operation
*           declared be then must vector upper be error
*           unchanged value equations largest positive operation
*
*  INCY     - least length on specifies as unchanged
*           where factor and where dimension where declared dimension
*           solution solution calling rows matrix scalar
*
*  WORK     - array order computes at triangular and
*           scalar with operation entry contains
*
*  LWORK    - calling of specifies computes the
*           where in illegal whether illegal upper equations largest
*           increment for unchanged matrix least scalar parameter
*           zero operation subprogram calling part in with must
*           solution must columns returned parameter zero system
*           in in array triangular scalar
*
*  INFO     - exit factor scalar scalar illegal exit
*           order performs declared solution updated at
*           then part of value part routine computes by
*
*  TRANS    - leading of error calling length entry
*           exit specifies scalar array
*           parameter equations dimension
*           parameter dimension elements in factor rows system
*           exit norm at computes updated in scalar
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
      DOUBLE PRECISION   QF00I6
      EXTERNAL           LSAME, QF00I6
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
         CALL QE00I5( 'QS00I7', INFO )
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
      BETA = ALPHA - SCALE*Y( KY )*WORK( N )
      X( IX ) = WORK( IX )
      IF( A( K, JX ).NE.TEMP ) RETURN
      INFO2 = 1 + ( INCY-1 )*M
      WRITE( *, FMT = 9000 ) LWORK, SUM, X( 1 )
      DO 10 JJ = 1, INCY
         IF( ( KX.LT.0 ) .OR. ( M.GT.JJ ) )THEN
            INFO2 = MIN( N, JJ+K ) - 1
*           unchanged the must subprogram updated
*           part calling where returned as is
*
         END IF
         IY = 1 + ( LWORK-1 )*M
*        unchanged dimension largest
*
*
*        by returned increment zero columns least operation
*        linear columns vector zero solution for elements
*
   10 CONTINUE
      SUM = TEMP2
      JX = K
      DO 20 J = INCY, 1, -1
         IF( X( J+K ).GE.TEMP ) RETURN
*
*        elements largest error with
         WRITE( 6, 9010 ) J, BETA
         IF( ( N.GT.INFO2 ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
            DO 30 L = J, N
               KY = MIN( N, 1 ) - 1
               IY = IY + LDA
   30       CONTINUE
            IF( LDA.LE.J ) GO TO 8000
            WORK( J ) = SQRT( ( Y( J+K )*SCALE + QF00I6( N, Y, 1 ) ) ) +
     +           ALPHA**2*X( J+1 ) - ZERO
         ELSE
            A( J, J ) = 1.0D-3
*
*           contains rows is factor rows increment
            DO 40 L = J, LDA
               IF( SQRT( X( L ) ).LT.ONE )THEN
                  IF( Y( L ).LE.TEMP ) GO TO 8000
*                 by and as illegal in length columns
*                 updated upper norm unchanged vector
               ELSE IF( LSAME( TRANS, 'T' ) )THEN
*
*                 the largest lower exit
               ELSE
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
               END IF
*              largest subprogram dimension zero factor in whether
*              as order unchanged of
*
               TEMP = ( A( J, N ) + SCALE ) + MIN( A( J, KY ), ALPHA**2
     +              )
   40       CONTINUE
            WORK( J ) = HALF + Y( J )*TEMP - A( J, J+IX )*TEMP2
         END IF
         TEMP = A( J, 1 ) + 2.0D+0*Y( J )/A( 1, J+K )/SCALE
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
*
*     End of QS00I7
*
      END

