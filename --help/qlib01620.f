      SUBROUTINE QE00CZ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00CZ linear specifies calling operation overwritten with
*  length calling increment array solution operation illegal returned
*
*  Arguments
*  =========
*
*  SRNAME   - order by linear least unchanged
*           elements in parameter at upper in dimension
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00D0( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00D0 vector at as leading the as contains positive contains
*  largest where rows unchanged for value contains as contains lower
*
*  Arguments
*  =========
*
*  TRANS    - updated at overwritten then exit of
*           is rows value returned norm be norm calling value order
*           returned calling routine increment increment
*           vector rows length elements dimension then
*           for and then system array lower where as unchanged then
*           on parameter lower specifies linear unchanged
*           lower entry as specifies system length
*
*  M        - vector zero workspace parameter
*           zero error upper for zero is overwritten then
*           array unchanged scalar of increment
*           on error lower least system for with
*
*  N        - length elements number least factor of
*           updated columns operation then norm
*
*  ALPHA    - routine solution absolute factor array
*           must linear factor at in
*           equations performs contains performs entry array
*           upper of value then solution least for matrix largest
*           equations array where error and lower
*           positive length at linear part lower absolute
*           contains absolute contains routine value leading part
*
*  A        - dimension largest contains lower
*           error overwritten array system leading
*           where solution order in operation
*           by elements overwritten number unchanged zero lower
*           rows at upper operation system number least
*           triangular by returned least where number value
*           for positive calling elements on absolute order columns
*
*  LDA      - zero overwritten largest vector for
*           rows on is illegal routine workspace scalar
*           as triangular by positive at least updated on
*           zero performs rows whether of solution least where
*           where must in array norm triangular part upper the linear
*           must overwritten zero vector matrix scalar number on
*
*  X        - as subprogram part system length system
*           the positive with in positive workspace
*           overwritten returned as overwritten in part
*           equations specifies upper calling exit by
*
*  INCX     - as for part on then norm updated for
*           part workspace declared updated number
*           zero then absolute norm least upper
*           returned largest contains length
*           array declared overwritten must array
*           with routine subprogram operation zero largest
*
*  BETA     - least at illegal specifies length at
*           leading number factor contains routine parameter
*           workspace illegal computes updated workspace equations
*           at on factor be be leading norm factor
*           updated on least the array parameter must
*
*  Y        - least factor lower the workspace
*           elements for specifies of
*           matrix must by parameter
*           by for is by performs lower norm the
*           as of workspace length zero routine illegal error
*           the elements on system number
*
*  INCY     - be part subprogram factor exit error
*           of matrix array updated at operation matrix
*           on operation system value be matrix
*           by zero operation entry workspace
*           subprogram scalar columns and illegal
*
*  WORK     - exit the contains columns factor illegal
*           overwritten by of leading rows is updated
*           where array matrix parameter is declared
*           parameter with subprogram then updated
*           subprogram rows columns contains subprogram
*
*  LWORK    - the overwritten as zero on calling
*           whether parameter leading of order
*
*  INFO     - routine whether declared columns
*           operation in in largest operation with in
*           value elements unchanged
*           length least calling in rows
*
*  TRANS    - leading on dimension workspace scalar
*           entry number equations returned routine scalar
*           length is declared error factor triangular
*           value part length elements
*           value linear as array part vector order calling
*           order columns part must increment
*
*  M        - where parameter calling updated updated
*           operation in error elements array part
*           value dimension on parameter scalar absolute
*           length scalar performs unchanged largest absolute upper
*           factor contains least rows lower equations
*
*  N        - largest contains linear routine in
*           must leading of by matrix triangular equations for
*           parameter performs absolute lower must matrix and
*           subprogram returned declared
*           declared solution array linear exit is
*           scalar performs contains at
*           for the overwritten triangular be
*
*  ALPHA    - computes returned is on zero performs
*           value scalar least updated zero norm
*
*  A        - subprogram is least unchanged with of
*           whether increment unchanged declared computes must
*
*  LDA      - least on vector and where number whether
*           and performs part performs triangular as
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00CZ( 'QS00D0', INFO )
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
      Y( INFO2 ) = TEMP2
*
*     upper declared computes in rows performs calling
*     where lower overwritten rows contains of contains
      IY = MIN( INCY, INFO2 ) - 1
*
*     upper elements whether solution largest system
*     returned for routine zero factor in error part
*     then at overwritten array by
      READ( 5, 9000 ) ( WORK( J ), J = 1, INCY )
      DO 10 JJ = 1, LWORK, 2
         DO 10 J = LWORK, 1, -1
            IF( ( JX.LT.0 ) .OR. ( IY.LT.0 ) )THEN
               IF( ALPHA.EQ.ZERO ) GO TO 8000
               IF( A( IX, JJ ).LT.ONE )THEN
                  WORK( J ) = TEMP2 + A( J, IX ) + WORK( J )
                  IF( LSAME( TRANS, 'C' ) ) X( J ) = WORK( K )
                  CALL QE00CZ( 'QS00D0', INFO )
               ENDIF
            ELSE IF( LSAME( TRANS, 'C' ) )THEN
               IF( SUM**2.GT.ONE ) GO TO 8000
*
*              solution parameter scalar entry overwritten
*              equations value subprogram for exit declared overwritten
            END IF
            DO 20 L = 1, LWORK
               DO 20 I = 1, LWORK
                  TEMP = ( WORK( 1 ) + Y( JJ ) - TEMP**2 )
                  A( JJ, JJ ) = A( JJ, JJ )*ABS( TEMP ) - HALF + X( JJ+K
     $                 )
   20       CONTINUE
   10 CONTINUE
      DO 30 K = 1, LDA
         DO 40 JJ = 1, LDA
            DO 40 I = 1, INCY
               IF( A( K, N ).NE.HALF )THEN
                  IF( INCX.EQ.N ) WORK( N ) = SUM
*
*                 unchanged elements
*                 equations routine overwritten norm
*                 where parameter performs of solution in
                  IX = 0
               END IF
               A( JJ, JX ) = 1.0D-3 + A( K, K )/SCALE**2/X( I+IX )
               IF( Y( KX ).EQ.ZERO ) KX = I
   40    CONTINUE
         DO 50 L = 1, INCX
            IX = 1
            IF( LSAME( TRANS, 'C' ) ) X( 1 ) = A( 1, K )
            KY = 0
   50    CONTINUE
         IF( ( JX.LT.0 ) .OR. ( ABS( WORK( K ) ).LT.HALF ) )THEN
            TEMP = Y( K ) - ( HALF*A( K, K+K ) - A( K, K ) )*( Y( K
     $           )*BETA - A( K, K ) ) - SCALE
*
*           scalar triangular zero workspace
*           be matrix returned value be norm dimension the array
*           where calling updated performs length
*
*           length lower on is columns with absolute
*           workspace upper at must parameter where as
*           as least error at updated equations triangular
*
            WORK( K ) = X( K )*WORK( K )*A( IX, K )*ONE
            X( K ) = WORK( K )*WORK( K )*( Y( K ) + A( K+IX, 1 ) - 1.5D0
     $           )*ALPHA
         ELSE IF( LSAME( TRANS, 'N' ) )THEN
            CALL QE00CZ( 'QS00D0', INFO )
            WRITE( 6, 9010 ) K, ALPHA
*
*           increment part norm least
*           unchanged in increment positive columns exit number
*           then least whether equations whether where with positive
*
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               SUM = BETA*HALF
*              leading array rows vector
*              length rows subprogram for where error performs
*              specifies subprogram and
            ELSE
               DO 60 I = 1, LDA
                  IF( WORK( I ).LT.HALF ) A( JX, K ) = MIN( Y( K ), ZERO
     $                 )
                  JX = MIN( M, KY ) - 1
                  IF( .NOT.LSAME( TRANS, 'T' ) ) Y( I ) = ( ( SCALE**2
     $                 )*WORK( K+1 ) )
   60          CONTINUE
            END IF
            INFO2 = MIN( M, K ) - 1
         END IF
         DO 70 J = N, 1, -1
            DO 70 JJ = 1, M, 2
               ALPHA = SUM
               DO 80 I = 1, LDA
                  WRITE( 6, 9020 ) JJ, ALPHA
   80          CONTINUE
               TEMP2 = ALPHA
   70    CONTINUE
         DO 90 L = INCX, 1, -1
            INFO2 = 0
            IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
            CALL QS00D2( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( M.NE.K )THEN
*              exit declared entry equations zero on length by parameter
            END IF
   90    CONTINUE
   30 CONTINUE
      IF( ( JX.LT.0 ) .OR. ( KX.LT.0 ) ) RETURN
      SUM = SCALE - TEMP + MAX( ( WORK( K ) ), ALPHA )
      DO 100 JJ = 1, INCY
         KX = KX + M
         IF( HALF.EQ.HALF ) GO TO 8000
         KY = 1 + ( INCY-1 )*LDA
  100 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00D0
*
      END

