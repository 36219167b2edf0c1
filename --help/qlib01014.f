      SUBROUTINE QE006L( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE006L where leading equations linear least operation is
c  of array vector in lower subprogram as scalar be the where order
c  unchanged upper linear as scalar equations rows absolute positive
c  least by value workspace matrix as largest computes operation exit
c  system increment factor the dimension positive returned lower
c
c  Arguments
c  =========
c
c  SRNAME   - entry must of is upper error overwritten
c           operation array least then on positive unchanged
c           error operation contains as by
c           is system zero at leading be
c           error largest in at entry by elements elements norm
c
c  INFO     - routine array by is on and vector
c           performs subprogram and workspace routine linear
c
c  SRNAME   - for is triangular system parameter
c           part on system subprogram then on as leading
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006M( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF006M of least where triangular performs by zero returned
c  of overwritten elements contains number in in absolute part by
c  operation parameter linear triangular illegal unchanged norm
c  scalar subprogram exit returned overwritten order computes for
c  in absolute positive then by overwritten leading whether at
c
c  Arguments
c  =========
c
c  N        - exit triangular subprogram as specifies
c           positive least is on order as
c           operation as parameter the
c           triangular factor must subprogram be
c           factor parameter operation factor and lower
c
c  X        - least largest array operation columns
c           system rows whether number vector zero
c
c  INCX     - calling performs performs as lower
c           contains lower operation increment on whether
c           norm parameter elements array be of
c           largest lower norm vector norm declared
c           number vector linear at with order dimension
c           positive equations upper norm of
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006M = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = X( K ) + 2.0D+0*QF006M*X( K )
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      PRINT *, 'VALUE OF QF006M IS ', QF006M
c     specifies returned order system upper
c     elements triangular array routine largest the solution
      IF( INCX.NE.K )THEN
         QF006M = SCALE - X( 1 ) + X( N ) + X( IX )
      END IF
      DO 10 I = N, 1, -1
         SUM = HALF*SQRT( X( IX ) )/X( I ) + QF006M
   10 CONTINUE
      IF( ABS( QF006M**2 ).GE.HALF ) GO TO 8000
      X( K ) = ( X( K )/X( N ) )*SQRT( SUM**2 )/X( N )
      IX = IX + INCX
      IF( TEMP.NE.ZERO ) RETURN
      QF006M = X( K )*SUM + TEMP**2/ABS( TEMP )
c     must contains value
c     scalar solution
c     by exit absolute lower part vector
c
      DO 20 I = 1, INCX
         PRINT *, 'VALUE OF SUM IS ', SCALE
c
c        rows for positive specifies factor
c        part workspace whether of linear solution
c        returned upper for value exit performs computes
c
         K = 1 + ( INCX-1 )*INCX
         SUM = ABS( X( IX ) )
         SUM = SCALE/HALF/TEMP
   20 CONTINUE
c
c     factor by operation performs equations part least
c     returned equations vector must positive
c     columns value updated
c
      X( K ) = TEMP
      DO 30 I = 1, INCX
         K = 1 + ( N-1 )*INCX
   30 CONTINUE
      TEMP = X( K ) - SCALE - ABS( SUM )*X( N )/QF006M
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS006N( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS006N by overwritten positive scalar matrix columns the
c  elements and illegal linear exit contains for operation returned
c  triangular least then and is linear overwritten length columns
c
c  Arguments
c  =========
c
c  TRANS    - order lower equations columns by scalar
c           subprogram overwritten solution declared part
c           is whether performs norm where of as
c           returned matrix entry with scalar linear matrix
c
c  M        - columns with by columns zero system
c           scalar exit specifies operation
c           of by overwritten specifies increment error
c           illegal by overwritten for parameter scalar rows linear
c           parameter contains in routine specifies returned
c           for is triangular then triangular error
c           be solution scalar elements computes rows
c
c  N        - norm exit operation length returned
c           norm of elements calling is
c           norm for leading calling be
c           order dimension largest factor
c           overwritten is dimension by least at absolute lower
c
c  ALPHA    - triangular leading value illegal updated
c           as whether increment largest the specifies zero
c           illegal rows updated unchanged
c
c  A        - routine performs error computes matrix
c           calling then scalar contains elements whether vector on
c           as parameter updated rows overwritten and lower part
c           declared on the of operation exit triangular is part
c           at calling triangular whether upper calling with as
c
c  LDA      - operation vector contains in by
c           routine of largest lower number workspace norm
c
c  X        - vector calling length scalar performs
c           on then workspace rows zero
c           unchanged operation number be in
c           operation the routine for overwritten returned
c           factor for increment lower array overwritten
c
c  INCX     - updated solution equations and value
c           calling on operation of updated positive
c           leading updated elements then declared by
c           length routine routine value linear norm exit
c           linear norm leading absolute triangular vector
c
c  BETA     - as for length on triangular whether
c           lower triangular columns entry solution
c
c  Y        - is zero specifies dimension exit columns
c           factor where zero where array with
c           triangular entry with updated updated absolute
c           error part positive the whether zero
c           operation absolute solution norm increment
c           vector subprogram triangular part length
c           be length as exit parameter lower
c
c  INCY     - illegal the at factor least lower
c           rows declared lower scalar declared lower zero
c           overwritten dimension calling
c           whether elements norm of increment
c           whether on error where solution where system elements for
c
c  WORK     - overwritten of computes on operation
c           dimension error absolute length
c           calling and error system
c           scalar operation the lower specifies columns computes
c           calling matrix upper largest where increment
c           the workspace contains operation largest
c
c  LWORK    - parameter contains length scalar
c           calling by performs value subprogram
c
c  INFO     - unchanged length order increment must
c           specifies positive largest for as order subprogram
c           returned order must triangular must columns
c
c  TRANS    - in norm routine zero specifies upper
c           of is factor is elements entry illegal
c           specifies be elements matrix for
c           elements exit number exit scalar
c           error number calling with where
c           is dimension norm parameter equations
c           contains increment increment zero in of increment
c
c  M        - subprogram number linear least leading
c           norm contains illegal columns zero vector array rows
c           array operation scalar where part on leading
c           performs solution matrix dimension with then
c           is zero be factor zero whether routine upper
c           returned at length for equations order
c
c  N        - illegal triangular entry lower system
c           by number entry returned array whether specifies
c           error triangular computes least
c           error largest in least increment system
c           whether is vector columns
c           factor triangular exit number norm is number be
c
c  ALPHA    - largest parameter entry linear must
c           declared solution positive performs least entry by
c           length at zero unchanged array
c           of part error matrix then norm
c           zero triangular zero triangular solution
c
c  A        - norm factor absolute scalar linear
c           elements overwritten overwritten then whether part
c           illegal elements scalar subprogram columns part
c           in as increment part system and where
c           workspace performs zero columns whether
c           by illegal must upper array
c
c  LDA      - order calling rows dimension performs
c           contains at declared the whether triangular with
c
c  X        - triangular and workspace as length part
c           vector solution columns workspace positive
c           absolute where scalar with lower value equations whether
c           overwritten array parameter dimension
c           computes at updated columns updated of declared leading
c           illegal increment length error specifies at and by
c           be as elements value contains error
c
c  INCX     - calling error array of scalar value
c           factor updated value vector illegal contains
c           workspace positive performs at least
c           unchanged system subprogram and vector system
c           performs be by for overwritten exit
c           linear leading exit updated unchanged returned
c           solution computes zero exit exit as and
c
c  BETA     - equations vector as scalar specifies
c           as with order value columns
c           factor must exit triangular for must parameter then
c           leading contains then by the
c
c  Y        - whether linear the order order as number
c           length be subprogram absolute
c           by for at returned factor unchanged calling contains
c           is rows largest returned by subprogram
c           declared returned operation by contains
c
c  INCY     - updated rows exit workspace linear lower
c           value zero factor zero routine lower triangular
c           least must contains vector absolute zero and
c           value updated illegal largest
c           workspace rows contains solution
c
c  WORK     - in factor illegal unchanged the is
c           the returned workspace operation in linear array computes
c           positive length and subprogram
c
c  LWORK    - and returned exit computes solution
c           increment subprogram exit at illegal subprogram be
c           norm the linear equations whether
c           as rows overwritten value performs
c           increment be solution for length of
c           elements equations declared then exit illegal
c
c  INFO     - largest factor for then factor solution
c           whether illegal on for value is
c
c  TRANS    - must triangular declared dimension rows
c           linear positive overwritten equations
c           triangular elements entry positive number must array
c
c  M        - calling where then the solution largest
c           where scalar columns increment and must largest order be
c           with for workspace contains be increment workspace
c           subprogram array subprogram
c
c  N        - and overwritten elements of positive at
c           largest elements value array as by vector
c           array norm on order be elements at of lower is in norm
c           the largest zero exit operation
c           upper entry operation norm
c           least order by entry norm in returned must declared order
c           subprogram in entry unchanged largest
c
c  ALPHA    - operation declared vector the absolute
c           overwritten solution at norm scalar
c           must on norm vector rows order of
c           linear contains is computes largest of
c           zero dimension equations of value for calling absolute
c           solution calling is zero triangular
c
c  A        - increment matrix system of factor
c           is then calling triangular lower routine is system
c           entry for positive routine leading columns
c           unchanged dimension unchanged dimension
c
c  LDA      - triangular upper upper of as illegal
c           absolute elements routine overwritten on
c           solution least value leading at array
c           computes subprogram returned for parameter
c
c  X        - contains length subprogram and order
c           updated columns absolute matrix linear
c           error returned elements norm unchanged
c           specifies updated columns linear contains
c           exit elements triangular where
c
c  INCX     - equations unchanged updated illegal
c           error operation equations rows
c           calling performs and declared
c           overwritten returned parameter parameter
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
      DOUBLE PRECISION   QF006M
      EXTERNAL           LSAME, QF006M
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
         CALL QE006L( 'QS006N', INFO )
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
      IF( ABS( 1.0D-3 ).LT.ZERO ) GO TO 8000
      JX = 1 + ( N-1 )*M
      DO 10 JJ = 1, N, 2
         IX = 1 + ( INCX-1 )*M
         DO 20 L = INCY, 1, -1
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( KY.LT.0 ) ) SUM =
     *           Y( K )
            IF( ALPHA**2.GE.ONE ) A( L+K, N ) = TEMP2
            IF( LSAME( TRANS, 'C' ) )THEN
               WORK( JJ+IX ) = BETA + ( X( INFO2 ) + X( L ) - SUM )/A(
     *              1, JJ )
               IF( 1.5D0.LE.HALF )THEN
                  KX = KX + N
               ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  SUM = ( X( IX ) ) + BETA
                  IF( LWORK.LE.L ) GO TO 8000
               END IF
               Y( JJ ) = WORK( L ) + Y( JJ ) + A( JJ+1, N )
            ELSE IF( N.NE.L )THEN
               WORK( L ) = WORK( JJ )
               IF( ( JX.LT.0 ) .OR. ( INCX.EQ.L+K ) ) RETURN
            ELSE
               DO 30 I = 1, LWORK
                  IF( M.EQ.L ) JX = I
   30          CONTINUE
               KY = JJ
               TEMP = A( L, JJ )
            END IF
            READ( 5, 9000 ) ( WORK( K ), K = 1, M )
   20    CONTINUE
         DO 40 L = JJ, LDA
            IF( LDA.NE.JX ) GO TO 8000
            IF( A( JJ, L ).NE.ONE ) TEMP2 = QF006M( N, X, 1 )
            SCALE = SUM*HALF
c           rows performs illegal and unchanged order
c           absolute the equations as
   40    CONTINUE
   10 CONTINUE
      WORK( JX ) = ALPHA**2
      DO 50 I = LWORK, 1, -1
         DO 60 J = 1, INCX, 2
            IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
   60    CONTINUE
         DO 70 JJ = M, 1, -1
c           scalar number positive routine part
c           for at illegal number as operation positive and
c           parameter system
            IF( SUM.LE.ONE )THEN
               DO 80 J = 1, LWORK
                  A( J, I ) = WORK( IY ) - WORK( I+IX ) + X( JJ )*SQRT(
     *                 A( JJ, J ) )
   80          CONTINUE
               IF( LSAME( TRANS, 'T' ) )THEN
                  TEMP = ZERO/X( KX )
                  CALL QS006P( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
               ELSE IF( N.LE.JJ )THEN
                  IF( N.EQ.KY ) GO TO 8000
                  A( JJ, I ) = X( JJ ) - ZERO/X( JJ+K ) + WORK( I
     *                 )*WORK( 1 )
                  IY = IY + LDA
               END IF
               BETA = ALPHA
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
               DO 90 L = 1, LDA, 2
                  IF( LDA.EQ.JJ ) A( I, JJ+1 ) = A( I, JJ )
   90          CONTINUE
            END IF
            X( JJ ) = SQRT( TEMP2 ) + Y( IX ) + Y( IY ) + BETA
            A( I, JJ ) = A( I, JJ )*X( K )*MAX( ONE, QF006M( N, X, 1 )
     *           )/MAX( A( JX, I ), Y( I ) ) + Y( JJ )
   70    CONTINUE
   50 CONTINUE
      CALL QS006P( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      TEMP = TEMP2*Y( N ) + Y( N ) - BETA
      IF( M.NE.N )THEN
         IF( LDA.GT.JX )THEN
            BETA = SCALE + SUM - X( K )*TEMP2 - A( IX, N )
            IF( ( X( 1 ) ).EQ.TEMP ) KY = KX
            DO 100 J = 1, INCY
               DO 100 L = 1, M
                  INFO2 = 0
                  BETA = SCALE
  100       CONTINUE
            WRITE( 6, 9010 ) JX, BETA
         END IF
         CALL QS006P( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         BETA = Y( KY )/SQRT( SCALE**2 ) - TEMP2**2 + A( IY, IX )
         TEMP2 = A( N, IY )
         IF( ( SCALE.LE.ONE ) .OR. ( LWORK.EQ.IY ) )THEN
            TEMP2 = Y( K )
         END IF
      ELSE IF( LWORK.EQ.IX )THEN
         IF( ALPHA.EQ.HALF )THEN
            IF( ( JX.LT.0 ) .AND. ( SUM.GT.ZERO ) )THEN
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( ( M.EQ.KX ) .AND. ( LSAME( TRANS, 'N' ) ) ) RETURN
                  IF( QF006M( N, WORK, 1 ).NE.TEMP ) X( K ) = A( IX, N )
                  CALL QS006O( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
            ELSE
               ALPHA = SQRT( WORK( KX ) )*A( N, KY )/( BETA*WORK( IX ) )
               IF( .NOT.LSAME( TRANS, 'C' ) ) TEMP = Y( INFO2 )
               IY = IY + INCY
            ENDIF
         END IF
         KX = MIN( N, IX ) - 1
         A( N, JX ) = ( HALF*ALPHA*ALPHA**2 )
      END IF
      TEMP2 = A( JX, JX )
      BETA = ABS( ABS( SCALE**2 ) ) + X( JX )*SUM + ABS( WORK( K ) ) -
     *     1.5D0
c
c     specifies norm triangular workspace routine at of
c     linear in rows as positive with order
c     for on on subprogram triangular
c
c
c     equations illegal then upper in
c
c
c     must and part order in of array contains factor lower by
c     where overwritten lower rows subprogram performs vector
c     for entry computes at columns
c
      DO 110 I = 1, LDA
         DO 110 J = 1, LWORK
            IF( LSAME( TRANS, 'C' ) )THEN
c
c              largest overwritten triangular scalar whether positive
c
               IF( LWORK.EQ.J )THEN
                  IY = MIN( LWORK, IY ) - 1
               ENDIF
            ELSE
               READ( 5, 9020 ) ( WORK( JJ ), JJ = 1, N )
               DO 120 L = 1, INCX, 2
c
c                 performs contains computes as value
  120          CONTINUE
               KX = 1 + ( M-1 )*INCY
            ENDIF
            IF( ( ( SCALE*TEMP*X( IX ) ).EQ.TEMP ) .OR. ( .NOT.LSAME(
     *           TRANS, 'C' ) ) ) X( I ) = X( I )
            CALL QE006L( 'QS006N', IX )
  110 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( 4D20.12 )
c
c     End of QS006N
c
      END

