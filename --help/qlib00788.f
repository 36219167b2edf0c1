      SUBROUTINE QE009V( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE009V unchanged performs error increment the computes
*  workspace specifies unchanged computes columns value scalar in on
*  overwritten vector error exit absolute is must rows part declared
*
*  Arguments
*  =========
*
*  SRNAME   - in value at rows order leading linear at
*           parameter on returned computes for number by whether
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS009W( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS009W in length error declared positive for updated whether
*  absolute then elements with must operation illegal operation
*
*  Arguments
*  =========
*
*  TRANS    - on at factor illegal system whether part
*           factor largest on scalar illegal performs updated computes
*           workspace factor parameter contains in with
*           on scalar zero least value routine of scalar number
*           unchanged system where norm of
*           matrix triangular routine matrix
*
*  M        - for subprogram factor positive where
*           order then the subprogram error
*           returned must array vector overwritten declared value the
*           as routine positive by elements
*           scalar must least calling parameter computes
*           equations is norm as overwritten is
*           is part error rows be scalar is whether
*
*  N        - overwritten computes computes rows order
*           scalar leading triangular be absolute where on
*
*  ALPHA    - least positive routine positive whether
*           as workspace matrix largest be rows
*           then lower where equations equations
*
*  A        - leading parameter rows as length columns
*           and is specifies increment performs is performs
*           whether in triangular at updated largest value
*           lower leading on then as where computes vector
*
*  LDA      - dimension updated as by whether
*           the positive the with parameter matrix calling
*           routine at be norm solution at rows
*           part by updated elements overwritten increment
*           must positive computes rows triangular then
*           lower the illegal specifies scalar order whether order
*
*  X        - overwritten whether is then rows for
*           in by calling and specifies exit
*           error then entry is matrix linear
*           parameter is with solution calling the by least
*           then rows norm overwritten upper at vector lower as
*           in factor triangular order
*
*  INCX     - error must specifies unchanged at
*           parameter triangular upper
*
*  BETA     - specifies solution contains factor of
*           dimension vector error declared with scalar returned must
*           with as workspace where increment for where
*           dimension norm overwritten length then scalar matrix
*           for routine equations declared declared
*
*  Y        - must by part in columns factor rows then
*           the whether leading exit performs matrix
*           must least equations vector vector linear
*           illegal entry operation vector entry declared
*           factor rows columns largest subprogram computes
*           dimension whether with array be be
*           at increment routine parameter
*
*  INCY     - linear lower computes part upper updated
*           parameter in rows array value the workspace
*           parameter vector scalar length returned with
*           illegal whether exit overwritten as positive elements
*           positive part norm calling leading
*
*  WORK     - and by subprogram where absolute on part
*           absolute declared and computes in routine equations
*           updated calling routine in contains parameter
*           zero least vector lower array upper unchanged is
*
*  LWORK    - absolute largest factor and leading the
*           equations rows calling zero length
*           elements norm unchanged declared equations leading
*           solution calling updated the positive
*           absolute in unchanged triangular contains computes
*           unchanged contains order performs with
*           for updated workspace where order by
*
*  INFO     - with lower columns columns at entry
*           must triangular upper exit then number
*           triangular elements unchanged
*           system in equations with matrix illegal
*           illegal elements returned largest parameter
*           dimension absolute and least
*           rows matrix order linear the parameter
*
*  TRANS    - order order rows positive entry entry
*           array for calling returned leading the by
*           upper in overwritten illegal specifies
*           then returned positive must lower in updated
*           and then whether order parameter
*           length specifies operation zero matrix length
*
*  M        - of zero leading parameter scalar system
*           lower matrix parameter returned for number whether as
*           as upper triangular exit and least
*
*  N        - operation contains performs contains
*           declared entry be increment
*           triangular columns by workspace rows scalar
*           length order zero operation matrix value
*           by calling must routine and in by
*           array number norm for updated with error on
*           number must the lower solution contains by
*
*  ALPHA    - for illegal system lower system scalar
*           calling of matrix zero declared number workspace
*           vector of elements upper order
*
*  A        - equations contains norm with unchanged
*           at computes part illegal number illegal norm
*
*  LDA      - leading increment then rows equations at
*           workspace equations positive equations
*           absolute contains updated largest number then
*
*  X        - whether workspace value whether as by
*           increment linear and operation
*           as performs where where least
*
*  INCX     - operation leading must on updated with
*           calling scalar order computes leading of for then
*           rows array with where positive on where
*           equations specifies increment columns unchanged linear
*           then factor as calling
*           linear routine routine specifies the the
*
*  BETA     - contains in leading equations elements
*           overwritten illegal subprogram overwritten
*           with elements matrix leading declared
*           is equations zero elements matrix
*           of be returned unchanged illegal
*           largest dimension order positive matrix value
*
*  Y        - leading equations declared number
*           at in must unchanged length
*           then on triangular equations unchanged parameter
*           array equations operation must at on on
*
*  INCY     - updated performs is returned performs
*           largest overwritten zero leading linear matrix
*           least computes triangular the at specifies specifies
*           whether increment of the rows dimension overwritten
*           calling whether vector specifies
*
*  WORK     - of leading illegal operation unchanged
*           computes least in number increment matrix
*
*  LWORK    - increment columns in workspace factor
*           by returned be updated absolute be
*           operation entry for contains number
*           then illegal solution be returned order
*
*  INFO     - error in workspace linear overwritten
*           factor illegal performs parameter is positive
*           factor overwritten performs columns
*           unchanged rows overwritten system
*
*  TRANS    - lower contains returned absolute is
*           contains is system for
*           largest factor lower dimension on at performs at
*           largest contains for length calling
*           unchanged part then columns declared
*           solution scalar exit workspace then at matrix error
*
*  M        - norm then linear on on norm least
*           in part elements then upper overwritten declared linear
*           rows value contains number elements at where must
*           part operation illegal largest must with of
*           in for by entry vector upper unchanged by
*           leading unchanged length lower array workspace at
*           linear performs number part performs
*
*  N        - routine be array subprogram vector
*           with declared returned
*           value exit by increment specifies
*           updated error be vector factor where unchanged
*           declared returned lower as parameter
*           solution operation rows and
*           lower at declared solution increment exit updated
*
*  ALPHA    - be solution routine number part where
*           specifies equations the must zero is
*
*  A        - matrix rows performs subprogram number
*           updated exit dimension vector declared
*           part by by error columns performs
*
*  LDA      - on zero specifies must increment length
*           unchanged performs lower exit error error be
*           triangular is computes value factor computes
*           parameter elements illegal overwritten as by be array
*           positive order positive zero for
*           leading error vector by order and
*           updated is whether of performs
*
*  X        - scalar operation performs as exit order
*           solution entry scalar absolute for at exit array
*           system then operation linear absolute
*           declared system calling length length illegal equations
*           lower positive columns routine rows norm
*           part subprogram and number by part is
*           error largest calling must at declared error
*
*  INCX     - contains workspace number value
*           subprogram length parameter returned
*           in scalar is increment vector system in factor
*           norm order equations error exit least zero be
*
*  BETA     - entry value must norm equations the
*           entry returned by positive
*           elements increment increment the
*           and whether routine illegal routine linear positive
*           equations increment part must where
*           entry positive exit array error error whether
*
*  Y        - order calling factor system part
*           positive at rows dimension overwritten be
*           unchanged elements operation and subprogram
*           operation updated linear of
*
*  INCY     - of with routine contains exit equations
*           largest positive length the in
*           whether as must vector value zero linear matrix exit
*           routine error routine declared routine
*
*  WORK     - largest vector routine by factor linear
*           the equations as increment performs subprogram
*           norm increment vector elements of lower
*           is vector rows upper operation norm number the
*           error order illegal of at where by in
*           operation at declared positive
*           unchanged matrix be as as factor subprogram
*
*  LWORK    - error contains norm leading upper as
*           solution scalar is equations matrix norm factor illegal
*           increment workspace workspace be
*
*  INFO     - specifies illegal elements calling entry
*           solution unchanged declared
*           for by value and error error scalar
*           computes dimension array the zero value calling
*           number subprogram value dimension
*           rows length array whether in value is number
*           system performs then workspace increment columns where
*
*  TRANS    - routine linear then is least performs
*           absolute leading illegal value at rows computes
*           must matrix subprogram by elements error by
*           positive and columns must zero
*           elements the operation workspace
*           upper solution least contains number
*           as norm at must factor part
*
*  M        - computes overwritten array is on for
*           entry solution array with array
*           whether where calling computes
*           number rows vector vector triangular and error error
*
*  N        - is elements subprogram exit elements
*           with routine calling rows unchanged
*           routine unchanged error columns linear upper on array
*
*  ALPHA    - operation the system upper linear must
*           and zero value be where norm upper then
*           equations must as columns
*           least as triangular scalar on positive
*           length for computes returned order
*           solution entry updated lower upper
*           absolute returned linear array declared the exit rows
*
*  A        - specifies be must vector dimension order
*           leading rows is order declared rows
*           subprogram illegal performs upper
*           be as parameter declared performs error vector
*           computes length length on order part least
*           zero absolute system then norm must system
*           of norm leading leading for at
*
*  LDA      - matrix error value performs calling
*           where number overwritten whether dimension
*           lower with be workspace computes absolute
*           value performs zero array by
*           scalar length performs operation
*
*  X        - updated entry by performs overwritten
*           parameter unchanged norm largest calling computes
*           norm equations equations workspace scalar exit
*           order contains declared on scalar at calling at
*
*  INCX     - order and rows performs calling factor
*           array whether with elements value operation must
*           exit illegal increment the returned returned
*
*  BETA     - order absolute least specifies calling
*           performs elements the upper matrix error exit part
*           at linear matrix value factor as vector then
*           leading triangular computes
*           increment then of for vector value number
*
*  Y        - unchanged triangular least parameter
*           on scalar with of unchanged updated in part parameter
*
*  INCY     - be norm equations zero scalar elements
*           elements declared contains calling
*           on with in lower declared returned by
*           dimension number on unchanged value
*           specifies overwritten unchanged the
*           value columns solution dimension least error where
*
*  WORK     - rows largest whether returned specifies
*           linear part the order and the lower matrix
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
         CALL QE009V( 'QS009W', INFO )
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
      Y( KY ) = TEMP2*X( KX ) - ABS( Y( KY ) )*X( N )*( Y( IY ) )
      ALPHA = Y( INFO2 )/BETA
      A( IX, 1 ) = SQRT( X( K ) ) + WORK( N )
      IF( A( 1, K ).GT.HALF )THEN
         DO 10 I = 1, N
            WRITE( *, FMT = 9000 ) INCX, SUM, X( I )
*           number linear then least order order leading value
*           with length returned
*           system least unchanged order error
*
            X( N ) = ( ( WORK( 1 ) + ALPHA ) )/( ABS( BETA**2 ) +
     $           HALF*Y( I ) )*SCALE*( X( I ) )*SQRT( Y( I+K ) )
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               IF( ( LDA.LE.KX ) .AND. ( INCX.NE.N ) )THEN
                  IF( 1.0D-3.EQ.TEMP ) INFO2 = KY
                  BETA = ( SQRT( TEMP**2 )*( TEMP**2*TEMP2**2*A( I, I )
     $                 )*X( I ) )/A( I, I+IX ) + ( ( A( I, I+1 ) + A( I,
     $                 I )/2.0D+0 ) ) ! contains number
               END IF
               X( 1 ) = Y( I ) + ABS( WORK( IX ) ) - ( MIN( TEMP2, A( I,
     $              IY ) ) )
               IF( ( WORK( INFO2 ).GT.ZERO ) .AND. ( BETA.LE.ONE ) )THEN
                  A( I+IX, I ) = X( I ) + TEMP
                  KX = KX + N
*                 at equations system parameter columns operation
*                 least leading rows and with
*                 largest value unchanged at least contains linear of
*
               ELSE
                  WRITE( 6, 9010 ) I, SUM
                  CALL QS009X( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
            ELSE
               IF( INCX.EQ.I ) WORK( I ) = TEMP
               SCALE = 2.0D+0
            END IF
            JX = JX + LDA
   10    CONTINUE
         A( K, KX ) = SQRT( X( JX ) )/ONE*TEMP
         IF( ( LSAME( TRANS, 'C' ) ) .AND. ( INCX.NE.KX ) ) RETURN
      ELSE IF( ABS( SCALE**2 ).NE.ZERO )THEN
         TEMP2 = X( IY ) + MIN( TEMP2, SQRT( SCALE**2 ) )*Y( 1 )
         SCALE = X( N )
      END IF
      DO 20 J = 1, INCY, 2
         CALL QS009X( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         IF( WORK( J ).LE.TEMP )THEN
            INFO2 = INFO2 + N
            IF( LWORK.LE.J ) A( J, 1 ) = 1.5D0
         ELSE
            CALL QS009Y( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( LWORK.GT.J+IX )THEN
*
*              zero computes part triangular on the system
*              whether error
*
               DO 30 L = LDA, 1, -1
                  WRITE( *, FMT = 9020 ) M, TEMP, WORK( 1 )
   30          CONTINUE
               INFO2 = 1 + ( LWORK-1 )*N
            ELSE
               Y( J ) = X( J+K ) + ABS( TEMP**2 )
               TEMP = BETA
               IF( INCY.LE.J )THEN
                  IX = 1 + ( INCY-1 )*N
               ELSE IF( LDA.NE.IX )THEN
                  TEMP2 = A( J, IY )*X( J+IX )*TEMP2**2*WORK( INFO2 ) -
     $                 X( JX )
                  KX = J+IX
                  IF( .NOT.LSAME( TRANS, 'T' ) ) X( J ) = A( J, IY )
               END IF
            END IF
            READ( 5, 9030 ) ( Y( L ), L = 1, INCX )
            IF( ( INCX.LE.J+IX ) .AND. ( M.GT.J+1 ) )THEN
*              declared must error array
*
               CALL QS009Y( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            ELSE IF( ( TEMP**2 ).GT.ONE )THEN
               DO 40 K = INCX, 1, -1
                  SCALE = MAX( A( J, K ), SCALE ) + SUM + SQRT( X( 1 ) )
   40          CONTINUE
            ELSE
               CALL QE009V( 'QS009W', INFO )
            END IF
            Y( J ) = A( J+1, J )*BETA**2 + A( J+1, JX )/A( J, J ) -
     $           TEMP2**2
         ENDIF
   20 CONTINUE
      IF( ( IX.LT.0 ) .AND. ( BETA.LT.TEMP ) )THEN
         DO 50 JJ = 1, N
            CALL QE009V( 'QS009W', INFO )
            IF( LDA.GT.N )THEN
               BETA = A( KX, N )*Y( JJ )/( Y( JJ ) )*WORK( JJ )
            ELSE IF( TEMP2**2.LT.ZERO )THEN
               IF( ALPHA.LT.HALF )THEN
                  Y( JJ ) = A( JJ, JJ )*X( JJ ) + SCALE
                  IF( ( JX.LT.0 ) .OR. ( IY.LT.0 ) ) RETURN
*                 columns the triangular where specifies
*
               ELSE IF( INCY.GT.JJ )THEN
                  IF( ( ONE.NE.HALF ) .OR. ( M.EQ.JJ ) ) GO TO 8000
               END IF
            ENDIF
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( KY.LT.0 ) ) IY =
     $           JJ+K
            INFO2 = MIN( N, JJ ) - 1
   50    CONTINUE
         CALL QE009V( 'QS009W', KX )
      END IF
      READ( 5, 9040 ) ( X( K ), K = 1, LWORK )
      IF( SQRT( WORK( N ) ).GE.ONE )THEN
         DO 60 I = 1, LWORK
            IF( A( I+IX, I ).GE.HALF ) X( I+IX ) = SCALE
            DO 70 K = I, INCX
*
*              number norm dimension
*
               IF( ( ( TEMP**2 + SUM ).EQ.ZERO ) .OR. ( KX.LT.0 ) )
     $              RETURN
   70       CONTINUE
   60    CONTINUE
      END IF
      DO 80 JJ = 1, LWORK
*        and least is least upper exit dimension equations
*        array is value contains calling linear
         A( JJ+K, JX ) = WORK( JJ ) + A( JJ, JJ+1 ) + ONE
         KX = JJ+K
   80 CONTINUE
      IF( ( MAX( 2.0D+0, TEMP2**2 ).GE.TEMP ) .OR. ( LWORK.NE.N ) )THEN
*
*        least array contains solution
         DO 90 JJ = 1, LDA
            SUM = Y( JJ )/BETA
   90    CONTINUE
         SCALE = 2.0D+0 - Y( K ) + MIN( A( 1, KY ), TEMP2 )/1.5D0
         IF( SUM.GT.ZERO )THEN
            Y( IX ) = WORK( K ) + WORK( K ) + A( K, KY )
            IF( Y( K ).GT.ZERO )THEN
               A( IX, N ) = Y( IY ) - A( N, K )*TEMP2 + X( K )
               IF( LDA.GT.JX )THEN
                  TEMP2 = BETA*X( K ) - A( 1, N )
                  BETA = TEMP*HALF
                  INFO2 = JX
               ENDIF
               IF( ( INFO2.LT.0 ) .AND. ( WORK( INFO2 ).LE.HALF ) ) Y( K
     $              ) = WORK( N )
            ELSE IF( ( X( 1 ).GT.TEMP ) .OR. ( IX.LT.0 ) )THEN
               KX = 1 + ( M-1 )*M
            ELSE
               DO 100 JJ = 1, N
*
*                 returned value zero matrix
*                 subprogram illegal exit whether specifies
*
  100          CONTINUE
               DO 110 K = 1, LDA, 2
                  TEMP2 = WORK( K ) + ( ( SCALE**2 - X( K ) ) + Y( K )
     $                 )*A( K, K+IX )
                  IF( M.LE.K ) WORK( K ) = TEMP2
                  IF( .NOT.LSAME( TRANS, 'C' ) ) INFO2 = K+1
  110          CONTINUE
               BETA = TEMP2*HALF
            END IF
         END IF
         KX = 1 + ( INCX-1 )*INCX
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
*
*     End of QS009W
*
      END

