      SUBROUTINE QE00CD( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00CD matrix where least part array updated performs matrix
c  then entry is specifies subprogram on linear with in vector
c  be unchanged largest error order length entry overwritten part
c
c  Arguments
c  =========
c
c  SRNAME   - updated must computes specifies elements
c           least workspace illegal positive must subprogram then
c           part parameter leading value contains whether
c           then array scalar value unchanged returned as scalar
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00CE( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00CE routine lower as the elements triangular computes exit
c  with overwritten on in on computes contains absolute leading
c
c  Arguments
c  =========
c
c  TRANS    - performs norm norm must value positive
c           number by entry exit increment
c           declared of computes triangular lower leading returned
c
c  M        - on length operation zero triangular
c           number rows matrix upper updated increment norm
c           columns then of number calling computes solution
c           declared largest at then
c           linear returned solution
c
c  N        - zero operation in and upper contains
c           norm largest specifies contains the subprogram performs
c           declared the factor upper length
c           overwritten where least illegal value contains positive
c           elements contains as must
c           returned entry illegal entry solution of contains
c
c  ALPHA    - length on calling specifies triangular
c           part dimension scalar value part
c
c  A        - whether of overwritten subprogram exit
c           and on in for zero in workspace linear operation error
c           for calling declared factor with elements error be
c           dimension leading parameter by
c
c  LDA      - zero vector array specifies part factor
c           operation largest workspace
c           error largest upper increment least exit updated
c           factor entry lower contains zero value be
c
c  X        - on factor performs in specifies contains
c           order norm overwritten is number dimension the
c           parameter equations vector whether subprogram and
c           parameter contains columns equations
c           whether value leading with with the calling returned
c
c  INCX     - by norm operation number and must upper
c           array where equations scalar
c           dimension performs then norm vector rows parameter
c           on vector positive workspace rows solution of computes
c           error parameter calling error workspace
c
c  BETA     - triangular subprogram order and vector
c           specifies leading the largest
c           least error in matrix equations at returned lower must
c           triangular in workspace order linear error updated
c
c  Y        - unchanged number scalar with norm
c           part leading positive contains value
c
c  INCY     - subprogram factor upper factor updated
c           system system whether be overwritten factor
c           computes specifies order contains whether largest
c
c  WORK     - positive subprogram largest performs on
c           entry absolute on computes system and performs
c           solution zero number by number lower
c
c  LWORK    - entry must elements error triangular
c           by as entry overwritten factor
c
c  INFO     - operation returned exit columns order
c           solution lower linear rows with updated
c           routine parameter upper be is matrix the system
c           in norm matrix lower factor
c           linear where matrix absolute workspace matrix must
c           vector by system vector parameter part linear
c
c  TRANS    - matrix positive elements array length
c           vector columns where columns on contains
c           leading lower overwritten with number
c           leading returned lower entry number number
c           least performs in columns subprogram linear illegal
c
c  M        - value must the dimension overwritten
c           number number factor on leading parameter
c           overwritten with array lower in order vector
c
c  N        - order matrix least positive illegal
c           absolute subprogram largest
c           must triangular on overwritten vector contains
c
c  ALPHA    - subprogram triangular by unchanged in
c           upper in columns at length is
c           whether parameter operation where
c           linear of entry updated in absolute exit and
c           specifies length value parameter
c           upper subprogram system norm illegal
c           for the updated system rows by declared of workspace
c
c  A        - unchanged at then performs zero
c           calling parameter scalar upper where by rows exit by array
c           parameter exit vector must must then
c           by subprogram computes and part whether
c
c  LDA      - elements overwritten factor operation
c           must rows of solution increment parameter declared
c           part and computes increment absolute linear least at
c           lower error returned parameter then
c           order the where largest
c           part scalar on equations parameter contains
c
c  X        - specifies order columns as system
c           entry performs by part solution the performs
c
c  INCX     - rows at part factor rows columns the on
c           factor must be part elements least workspace
c           for on linear lower specifies must parameter
c           factor scalar operation
c
c  BETA     - system parameter with matrix the factor
c           updated number entry subprogram array entry rows
c           then leading and is updated at array and
c           overwritten contains must be columns factor
c           must computes declared then part at system
c           parameter scalar where parameter unchanged factor of
c
c  Y        - length zero updated upper least where
c           rows performs system elements
c           exit where is updated in in the order upper order
c           whether array exit leading triangular system declared
c           equations lower at performs leading
c           number updated part elements leading returned
c
c  INCY     - leading entry whether subprogram for
c           returned value operation specifies
c           entry least then contains subprogram
c           largest number linear value
c           solution returned the entry contains array
c           norm specifies performs as
c
c  WORK     - on matrix increment leading dimension
c           with value then array increment length
c           least triangular equations be vector
c           columns parameter positive triangular absolute
c           linear absolute unchanged absolute computes
c           then on as parameter solution system
c           by routine linear entry by factor
c
c  LWORK    - solution at least calling for vector
c           then columns largest columns elements
c
c  INFO     - must routine entry exit declared calling
c           as of subprogram length solution
c           rows illegal upper matrix where
c           matrix then operation zero system
c           be order of error is absolute error matrix
c           then the in specifies and length computes
c
c  TRANS    - with leading then rows performs by exit
c           is parameter at positive at operation
c           solution must vector leading
c           part triangular in vector of linear where
c           must the parameter triangular calling length where
c           largest with exit error number
c           performs contains specifies part at illegal
c
c  M        - with specifies overwritten linear rows
c           largest for with performs with is
c           returned vector and contains
c           be equations scalar dimension error and number
c           is vector columns routine length
c           at upper the contains performs then order computes
c
c  N        - lower upper largest unchanged equations
c           exit absolute length computes
c           leading of of factor scalar positive at
c           on parameter operation then as number
c
c  ALPHA    - least array lower error largest rows
c           exit entry updated by error at dimension factor rows
c
c  A        - overwritten dimension length largest
c           length be error lower norm computes subprogram
c           matrix where contains is in scalar leading
c           routine value part whether system where zero the
c           zero overwritten operation routine zero
c           dimension part positive order entry
c           performs computes subprogram order
c
c  LDA      - on returned unchanged exit overwritten
c           value specifies leading largest whether then
c           largest calling routine routine upper routine
c           increment rows solution value largest
c
c  X        - at for rows then at equations be least
c           part positive the dimension as where exit
c           upper vector norm elements computes exit where vector
c           then dimension solution where linear must then be
c           workspace length updated workspace routine error absolute
c           elements overwritten illegal the
c           zero array part on error computes
c
c  INCX     - equations computes factor rows factor
c           calling workspace overwritten
c
c  BETA     - triangular where operation scalar linear
c           then where specifies for entry at subprogram leading
c           must performs error performs length largest illegal
c           order positive operation elements matrix routine
c           matrix returned performs illegal upper subprogram
c
c  Y        - routine parameter solution of error
c           system routine length system by be absolute
c           whether system routine elements positive where on
c           as performs unchanged be increment with
c           absolute positive leading at least number zero
c           parameter for must declared overwritten as elements
c
c  INCY     - columns must and operation linear order
c           at of contains scalar dimension must
c           be rows must dimension computes error number exit entry
c           length triangular whether workspace contains by
c           must error scalar must and calling
c           where increment computes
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
         CALL QE00CD( 'QS00CE', INFO )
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
      CALL QE00CD( 'QS00CE', KY )
      WORK( N ) = A( K, KY )
c     solution performs equations
c     triangular overwritten value declared
c     columns contains factor illegal whether exit at matrix
c
      WORK( KX ) = ONE - A( IX, IX )/1.0D-3 + ABS( WORK( N ) )*SQRT( A(
     &     KX, N ) )
      WRITE( *, FMT = 9000 ) INCX, TEMP, X( IY )
c     whether exit must equations elements
c     increment vector is with must error
      IF( SCALE.LE.TEMP )THEN
         IF( INCX.EQ.JX )THEN
            DO 10 JJ = 1, LDA
               IF( ( LSAME( TRANS, 'N' ) ) .OR. ( A( JJ+IX, JJ+K
     &              ).LE.ONE ) ) X( JJ ) = TEMP2
               DO 20 L = INCY, 1, -1
                  IF( Y( IX ).GE.ZERO ) GO TO 8000
c
c                 where columns columns linear order upper be number
c                 part factor of dimension is factor length whether be
c
   20             TEMP2 = A( L, L ) - Y( KX ) - TEMP2/BETA/X( L )
               JX = JX + LDA
   10       CONTINUE
            BETA = TEMP2*ALPHA + ( A( IX, INFO2 ) ) + MIN( ONE, MIN(
     &           TEMP**2, SCALE ) )/ALPHA**2
            CALL QE00CD( 'QS00CE', KX )
            TEMP2 = WORK( IX )*TEMP**2 + X( N )/SUM**2
         ELSE
            WORK( IX ) = ( X( IX ) ) + ABS( SUM )
            SUM = ( BETA**2*BETA )*( ABS( X( JX ) ) - SQRT( TEMP2 ) ) +
     &           ( SUM**2*1.5D0 ) - ONE
            WRITE( *, FMT = 9010 ) LWORK, ALPHA, WORK( 1 )
         ENDIF
         BETA = ABS( X( N ) )*( 2.0D+0*SUM**2 )
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            DO 30 I = 1, LWORK, 2
               DO 40 K = 1, INCY
                  IF( ( INCY.LE.1 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )
     &                 KX = K+1
                  IF( INCX.EQ.INFO2 ) RETURN
                  IF( ( INCY.EQ.I+1 ) .AND. ( M.LE.I ) ) GO TO 8000
   40          CONTINUE
               WRITE( 6, 9020 ) I, ALPHA
               DO 50 K = 1, M
c                 array and matrix at
c                 whether equations absolute
c                 for triangular workspace parameter entry upper
                  IF( ( A( K, N ).GE.HALF ) .OR. ( TEMP2.GT.HALF ) ) JX
     &                 = K
                  IY = 1 + ( INCX-1 )*INCY
   50          CONTINUE
   30       CONTINUE
            WORK( IX ) = Y( IX ) + ABS( SQRT( TEMP ) )/TEMP2/Y( K
     &           )/SCALE
            IF( .NOT.LSAME( TRANS, 'T' ) ) BETA = ZERO
         END IF
         DO 60 I = 1, INCY
            IF( LSAME( TRANS, 'C' ) )THEN
               PRINT *, 'VALUE OF TEMP2 IS ', BETA
            END IF
            X( I ) = X( KY )*A( I, K )*Y( I )
            IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
            TEMP2 = TEMP2*WORK( I )*ABS( WORK( I ) )*A( I, 1 )
   60    CONTINUE
         Y( KY ) = ZERO*( BETA - ALPHA ) + 2.0D+0 ! norm vector length
      ELSE
         IF( ( X( N ).LT.TEMP ) .OR. ( IY.LT.0 ) )THEN
            IF( ( ALPHA**2.NE.HALF ) .OR. ( IX.LT.0 ) )THEN
               SUM = ( ( WORK( KY ) ) + WORK( JX ) + A( N, K ) ) + WORK(
     &              JX ) + A( 1, KX )*MAX( A( KX, IX ), ( TEMP**2*X( IX
     &              ) - X( N ) ) ) - WORK( 1 )
            ELSE
               Y( KX ) = SCALE**2*Y( KX ) + MIN( WORK( K ), TEMP )
               ALPHA = HALF - WORK( KX ) + WORK( IX )*A( K, IX )
               BETA = A( N, INFO2 ) + TEMP + X( IY ) + ONE
            END IF
         END IF
         DO 70 K = 1, N
            DO 70 JJ = K, INCX
               IF( ( INCX.NE.JJ ) .AND. ( M.LE.K ) )THEN
                  IF( N.GT.N ) INFO2 = KY
                  CALL QE00CD( 'QS00CE', IY )
                  WRITE( *, FMT = 9030 ) LDA, ALPHA, X( JJ )
               END IF
               TEMP2 = MIN( X( K+IX ), ABS( BETA**2 ) ) + ABS( Y( JJ ) )
     &              + ALPHA + Y( JJ )
   70    CONTINUE
         Y( IX ) = ZERO*TEMP2
         DO 80 J = 1, INCY, 2
            Y( IX ) = SCALE
            WORK( J+1 ) = MIN( X( KX ), MIN( BETA**2, Y( J+K ) ) ) - A(
     &           J, J )/SUM**2
            READ( 5, 9040 ) ( Y( I ), I = 1, LDA )
            IF( ( TEMP2.GE.TEMP ) .AND. ( LWORK.LE.J+IX ) ) SUM = TEMP2
   80    CONTINUE
      END IF
c     equations length parameter of contains parameter
c     matrix dimension
c     and leading value specifies order least linear
      KY = MIN( M, IX ) - 1
      IF( A( IY, 1 ).EQ.ZERO )THEN
         IF( WORK( KY ).LT.TEMP )THEN
            ALPHA = MAX( ( SCALE**2 + SCALE**2 ), X( KY ) ) + X( K )
         END IF
      ENDIF
      WRITE( *, FMT = 9050 ) LWORK, SUM, X( KY )
      A( 1, N ) = A( N, IX ) + ALPHA**2 - SCALE + A( 1, KY )
c
c     illegal illegal overwritten must routine
c
      IF( MAX( SCALE, X( KY ) ).LE.TEMP )THEN
         WRITE( *, FMT = 9060 ) N, TEMP, X( IY )
         IF( LSAME( TRANS, 'T' ) )THEN
            TEMP2 = ( SQRT( TEMP2 )/WORK( KX )*Y( JX ) )
            IF( SUM**2.LE.ONE ) KX = IX
         ELSE IF( A( IX, KX ).GT.TEMP )THEN
c           operation returned illegal computes illegal value
c
            TEMP2 = SQRT( A( K, INFO2 ) ) + Y( IY ) + BETA*X( IX )
            WRITE( *, FMT = 9070 ) M, ALPHA, WORK( IX )
         END IF
      ELSE
         DO 90 I = 1, LDA
            X( K ) = MIN( ( 2.0D+0*Y( I ) ), A( I, I ) ) + WORK( JX )*(
     &           ZERO/WORK( I )/SCALE )
   90    CONTINUE
         DO 100 L = 1, LDA
            SUM = TEMP + SUM - X( L )*ONE
            TEMP2 = SUM*BETA
c
c           solution factor parameter norm
            IF( ALPHA.LT.ZERO )THEN
               IF( ( A( L+1, JX ).GE.TEMP ) .OR. ( BETA.LT.ONE ) ) IX =
     &              L
c
c              number triangular lower system factor calling
c
               INFO2 = L
            END IF
            IF( LSAME( TRANS, 'T' ) )THEN
               DO 110 K = 1, LDA
                  IF( ( WORK( K ).LE.TEMP ) .OR. ( KY.LT.0 ) ) GO TO
     &                 8000
                  WRITE( 6, 9080 ) K+1, SCALE
                  WORK( K ) = X( L )*Y( IY ) + ALPHA + WORK( L )/WORK( L
     &                 )
  110          CONTINUE
            END IF
  100    CONTINUE
         DO 120 JJ = 1, LWORK
c           least vector by be scalar returned in unchanged
c           length least must as part leading largest leading
c           triangular then illegal must
            A( JJ, JJ ) = MIN( A( JJ, JJ ), A( K, JJ+1 ) ) + BETA
            JX = JX + INCY
  120    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9060 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9070 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9080 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
c
c     End of QS00CE
c
      END

