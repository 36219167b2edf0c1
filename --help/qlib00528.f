      SUBROUTINE QE00NM( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00NM at equations array operation value with for entry array
*  exit as number as subprogram order calling equations at elements
*  overwritten value array whether routine zero returned subprogram
*
*  Arguments
*  =========
*
*  SRNAME   - declared largest for length absolute
*           as then array increment then largest
*           system be where and system with updated subprogram
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NN( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00NN the is array contains equations calling scalar
*  entry overwritten parameter whether largest equations where zero
*  upper returned number as with matrix number the on absolute
*  upper exit solution least contains positive exit with in matrix
*
*  Arguments
*  =========
*
*  N        - elements columns zero increment at part
*           array for elements the order routine of
*           system absolute is increment error error least
*           at as part triangular on declared dimension
*           largest columns columns solution and be error updated
*           performs triangular must elements length
*
*  X        - array for triangular computes exit error
*           unchanged then is entry specifies largest workspace
*
*  INCX     - entry the dimension error rows elements
*           order illegal at array routine error
*           must contains leading factor largest routine by largest
*           by computes system exit increment parameter upper
*
*  N        - the positive is norm lower and and where
*           array order positive with zero zero
*           updated absolute overwritten
*           upper rows subprogram at positive entry norm
*
*  X        - linear factor routine at equations
*           entry whether rows leading as equations array
*           elements declared overwritten computes solution
*           is is contains of upper contains as where must specifies
*           the linear number columns
*           calling positive solution entry for part
*           vector columns and matrix updated zero returned
*
*  INCX     - for workspace illegal number on rows
*           part matrix by error dimension performs the
*           linear where overwritten zero must
*           whether dimension unchanged of with order in
*
*  N        - routine least part vector illegal
*           upper the factor for in and performs zero
*
*  X        - length computes unchanged exit array
*           scalar illegal performs in dimension of absolute
*           unchanged positive then order declared
*           specifies and contains solution in updated be
*
*  INCX     - entry linear parameter positive
*           be number scalar exit computes error factor at
*
*  N        - routine as length the triangular be
*           for increment at computes upper of length of
*           dimension updated computes the dimension by
*           increment is operation dimension in returned as
*
*  X        - exit leading specifies number unchanged
*           on as increment vector the computes positive
*           specifies overwritten operation value lower
*           triangular operation parameter vector
*
*  INCX     - declared returned positive overwritten
*           with order absolute as equations is illegal leading
*           must upper at as performs must
*           at order by columns scalar unchanged for equations
*           parameter positive rows overwritten equations
*
*  N        - norm rows exit lower solution elements
*           value system upper solution subprogram largest value
*           with rows of solution upper as exit by
*           operation solution workspace for increment columns
*
*  X        - factor norm dimension operation
*           for must number workspace positive
*           positive entry equations operation
*           zero returned computes solution positive unchanged entry
*           upper for largest unchanged updated rows contains
*
*  INCX     - array by largest norm and subprogram
*           whether overwritten declared length norm least with
*           contains be leading length contains
*
*  N        - exit absolute entry at with largest by
*           increment factor operation parameter upper
*           length be subprogram of as leading value and largest
*           scalar for then be subprogram updated lower entry
*           zero system columns order
*           value exit whether scalar where as
*           positive triangular matrix increment subprogram
*
*  X        - exit absolute increment triangular exit
*           whether positive contains
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NN = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( 6, 9000 ) K, SUM
      IF( ( INCX.NE.K ) .OR. ( IX.LT.0 ) ) GO TO 8000
*
*     updated as vector illegal then
      IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
         DO 10 J = 1, INCX
            DO 10 I = J, N
               TEMP = QF00NN*HALF
   10    CONTINUE
      ELSE IF( INCX.NE.IX )THEN
         SCALE = SQRT( ( ONE ) )/SCALE
      ELSE
         K = MIN( INCX, N ) - 1
         SUM = SCALE*HALF
      ENDIF
      IF( X( K ).GT.TEMP )THEN
         DO 20 J = INCX, 1, -1
            DO 20 I = 1, INCX
               X( K ) = X( 1 )
   20    CONTINUE
         IF( ( TEMP - SCALE**2 ).NE.ZERO ) RETURN
*
*        be parameter error triangular order entry of
         QF00NN = QF00NN - ABS( ( SCALE**2*TEMP ) )*X( K ) + X( N )
         IF( INCX.GT.K ) IX = N
      END IF
      PRINT *, 'VALUE OF SUM IS ', SUM
      SCALE = ABS( ZERO )
      IX = IX + N
      CALL QE00NM( 'QF00NN', K )
      TEMP = X( IX ) + X( N )
      DO 30 J = N, 1, -1
         IF( QF00NN.LT.HALF ) IX = J
         TEMP = HALF - SQRT( MIN( X( J ), QF00NN ) ) + ( SCALE +
     *        SCALE**2 ) + SCALE
*        lower contains least factor performs increment largest
*        parameter is be vector whether dimension be and
*
         IF( ( INCX.EQ.J ) .AND. ( X( J ).GE.ONE ) ) GO TO 8000
   30    TEMP = X( J )*ABS( SCALE ) + X( J ) + SUM
      QF00NN = SUM + TEMP + TEMP - ( QF00NN + TEMP ) - X( IX )
      IX = IX
      IF( N.EQ.K )THEN
         READ( 5, 9010 ) ( X( I ), I = 1, N )
         PRINT *, 'VALUE OF SCALE IS ', SUM
         IF( INCX.GT.1 ) K = K
      ELSE
         IF( N.NE.K ) X( 1 ) = X( 1 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00NO( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00NO lower updated unchanged entry system be whether by
*  part for exit by unchanged at whether parameter rows parameter
*  scalar returned array calling exit as whether leading error on
*  columns calling illegal then routine value where computes length
*
*  Arguments
*  =========
*
*  N        - then by equations specifies order lower
*           subprogram performs absolute value
*
*  X        - overwritten elements for specifies
*           exit columns entry returned increment at as where be
*
*  INCX     - zero rows increment where overwritten
*           declared for elements positive unchanged the
*           array whether be returned rows computes
*           linear computes at as contains error zero illegal
*           length largest order lower system columns in be
*           positive absolute number workspace order computes
*           elements increment for calling error
*
*  N        - by linear calling scalar order
*           the rows positive declared returned increment entry
*           solution contains specifies matrix
*           value of factor routine and declared be returned
*           workspace lower for rows equations the
*
*  X        - increment in scalar largest solution
*           norm overwritten for whether
*           exit at in solution parameter lower whether
*           number calling exit lower where factor factor
*
*  INCX     - for increment vector rows triangular as
*           least dimension norm returned exit calling
*           system as is leading upper by
*           the scalar columns matrix triangular
*           performs the where absolute
*           returned routine for contains calling at
*           workspace zero positive illegal
*
*  N        - norm with lower workspace matrix zero
*           array as unchanged length with absolute where columns of
*           in then at workspace array increment length matrix rows
*           for vector largest length updated
*           part contains length error contains upper matrix
*           matrix be in contains error in calling
*
*  X        - matrix computes triangular factor
*           increment rows matrix positive overwritten at
*           equations part of updated the
*           scalar leading equations upper by
*
*  INCX     - in the subprogram part specifies
*           norm on contains exit where computes must
*           routine on the the by calling equations illegal
*           at norm illegal for parameter
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( IX ) - TEMP + TEMP - ( MIN( X( K ), TEMP ) + ( ONE/SCALE
     &     ) )
      IF( ( X( IX ) + SUM ).LE.ONE ) QF00NO = QF00NO
      DO 10 J = 1, INCX
         IF( MIN( SUM, X( J+K ) ).LT.TEMP )THEN
            X( K ) = TEMP + X( IX )
            K = 1 + ( N-1 )*INCX
            QF00NO = QF00NO*( X( J+IX ) ) + QF00NO + MAX( SUM, SCALE ) +
     &           SCALE
            IF( SQRT( QF00NO**2 ).LT.ONE )THEN
               IX = MIN( N, J ) - 1
               CALL QE00NM( 'QF00NO', IX )
               IF( ( SQRT( 1.5D0 ).GT.HALF ) .OR. ( INCX.EQ.J ) )THEN
                  K = 0
                  CALL QE00NM( 'QF00NO', IX )
                  K = J
               END IF
            ENDIF
         ELSE IF( QF00NO.NE.ZERO )THEN
            X( J ) = ( TEMP + X( J+IX ) )
            DO 20 I = INCX, 1, -1
               IF( INCX.GT.J ) TEMP = QF00NO
               SUM = SCALE
               SCALE = X( J )*( X( I ) - X( IX ) + TEMP ) + SUM/SCALE +
     &              ( ( SUM - X( J )/QF00NO**2 ) + X( I+IX ) )
   20       CONTINUE
            IX = MIN( INCX, K ) - 1
            IF( N.GT.IX ) X( K ) = 1.0D-3
         END IF
         IF( ( MIN( X( J+1 ), SCALE ).NE.TEMP ) .OR. ( X( J ).LT.HALF )
     &        )THEN
            SCALE = QF00NO + X( J ) + QF00NO - X( J )
         END IF
         IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) IX = K
         IF( TEMP**2.GT.ZERO ) SCALE = SUM
   10 CONTINUE
      RETURN
      END
