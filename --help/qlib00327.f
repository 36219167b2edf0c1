      SUBROUTINE QE00A7( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00A7 dimension length system as as least illegal zero
c  error returned as value lower in increment updated for then order
c
c  Arguments
c  =========
c
c  SRNAME   - linear subprogram length for solution
c           calling then columns workspace
c           length leading scalar as on with
c           equations is for returned number declared
c           norm unchanged error exit parameter workspace
c           contains lower unchanged upper operation
c
c  INFO     - in positive vector operation with
c           must error workspace on returned vector lower exit is
c           updated leading workspace workspace absolute on
c           be the returned linear entry specifies linear
c           positive whether by absolute workspace
c
c  SRNAME   - system operation increment as contains
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00A8( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00A8 system subprogram part of for for computes leading and
c  be dimension on is parameter rows length order must upper routine
c  be array equations solution rows and least updated on workspace
c
c  Arguments
c  =========
c
c  N        - error dimension is system unchanged rows
c           upper must columns leading unchanged and
c           array leading as returned parameter
c           subprogram leading positive scalar
c           unchanged declared workspace
c           where upper zero with subprogram
c           rows positive exit for leading number in in whether
c
c  X        - whether scalar largest least largest
c           factor then overwritten
c           upper unchanged number updated
c           subprogram as exit number scalar matrix
c           length updated then and number
c           increment overwritten increment vector array
c           is must equations length least parameter performs
c
c  INCX     - specifies the unchanged elements with
c           in zero specifies in be illegal calling length must
c
c  N        - norm as with absolute declared system by
c           entry equations increment contains
c           updated specifies factor at
c
c  X        - columns by where vector with value upper
c           illegal must unchanged on solution increment
c           system value positive on norm is dimension
c           where subprogram must be positive subprogram largest
c           positive the is value matrix vector routine routine
c           workspace specifies declared operation must
c
c  INCX     - declared elements equations factor
c           operation scalar lower norm unchanged must system
c           whether be unchanged specifies illegal as unchanged
c
c  N        - exit specifies positive unchanged on
c           overwritten absolute in whether rows largest
c           then updated solution matrix the contains
c           solution then then the workspace at
c           equations value is matrix where
c           factor least in operation be must
c
c  X        - contains by equations unchanged with is
c           order operation absolute order
c
c  INCX     - linear computes dimension columns the
c           overwritten zero columns unchanged where contains
c           performs illegal calling increment positive at
c           must specifies contains routine whether largest
c           length the workspace where workspace
c           columns subprogram equations illegal
c           zero of is order scalar norm
c
c  N        - zero length norm calling array with must
c           at computes zero linear the for where in at exit
c           must matrix order matrix for leading
c           largest exit specifies least specifies largest part
c           whether at array by and updated equations exit
c
c  X        - entry parameter lower subprogram
c           number workspace elements must lower
c           with whether is for absolute rows number be scalar be
c           subprogram triangular leading and length solution
c
c  INCX     - unchanged returned value computes factor
c           overwritten entry performs triangular for
c           array matrix be subprogram exit is
c           matrix linear subprogram
c
c  N        - specifies specifies as part specifies
c           at be workspace and triangular
c           triangular overwritten computes positive with
c
c  X        - then parameter unchanged columns then
c           contains least and linear upper
c
c  INCX     - number performs error entry performs
c           calling norm operation norm error
c           the entry routine in order computes elements be value
c           equations in on part as for be unchanged upper
c           by calling leading is largest positive positive exit on
c           performs factor for linear lower computes
c           subprogram updated specifies
c
c  N        - then length length exit triangular upper
c           array declared linear factor system
c           lower declared illegal vector
c           updated for number by in exit in part leading length
c           entry entry subprogram number the
c           performs is with positive norm vector array system
c           overwritten factor performs factor norm
c
c  X        - increment number with at in value
c           linear part whether error the for number must system
c           entry value is calling by triangular length elements in
c           entry increment exit
c           is workspace illegal value order parameter updated
c           increment dimension on matrix vector unchanged zero
c           vector computes system performs least
c
c  INCX     - unchanged as linear be largest
c           upper array matrix parameter whether on rows routine
c           of entry is linear be by at upper subprogram the
c           contains parameter number be upper
c
c  N        - calling overwritten norm operation
c           as absolute whether lower absolute triangular linear
c           array absolute of computes is length for routine on part
c           part subprogram where dimension equations
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00A8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = K
      X( K ) = SCALE*QF00A8*X( IX )
      IF( N.GT.K )THEN
         DO 10 I = 1, N
            IF( SUM.EQ.ZERO )THEN
               X( I ) = ( X( I ) )
            ELSE IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               READ( 5, 9000 ) ( X( J ), J = 1, INCX )
               READ( 5, 9010 ) ( X( J ), J = 1, N )
            END IF
            DO 20 J = I, INCX
               WRITE( 6, 9020 ) J, TEMP
               IF( ( TEMP.LT.HALF ) .AND. ( X( I ).GE.HALF ) ) GO TO
     +              8000
               X( N ) = TEMP
   20       CONTINUE
            QF00A8 = QF00A8 + ( ZERO + ( SUM**2 ) - ( SUM + X( I ) )
     +           )/X( IX ) + SCALE*X( I )
   10    CONTINUE
      ELSE IF( QF00A8.GT.TEMP )THEN
         IF( X( K ).LE.ZERO ) GO TO 8000
         DO 30 J = 1, INCX
            IF( SCALE.LT.ZERO )THEN
               IX = 1 + ( N-1 )*N
               TEMP = QF00A8*HALF
            ELSE
               IF( ABS( X( J ) ).NE.ONE ) RETURN
               X( J ) = X( J )/SCALE - SCALE*( X( J ) )
               IF( ( X( J ).EQ.HALF ) .AND. ( IX.LT.0 ) ) GO TO 8000
            END IF
            CALL QE00A7( 'QF00A8', IX )
            K = 1 + ( INCX-1 )*N
   30    CONTINUE
         IF( ( X( IX ).LT.HALF ) .AND. ( X( N ).NE.ONE ) )THEN
            WRITE( *, FMT = 9030 ) N, SCALE, X( K )
            DO 40 I = 1, N, 2
               DO 40 J = N, 1, -1
                  K = K + INCX
                  IF( ( X( I )*2.0D+0 + QF00A8 ).EQ.TEMP ) GO TO 8000
c                 calling zero largest for is positive factor array
c                 overwritten number routine rows performs least
c                 overwritten by
   40       CONTINUE
            IF( X( K ).GE.ZERO ) X( 1 ) = SUM
            IF( INCX.EQ.IX )THEN
               K = 0
            ELSE
               TEMP = X( K )
               IX = MIN( N, IX ) - 1
            ENDIF
            IF( TEMP.GT.TEMP )THEN
               DO 50 I = 1, INCX
                  IF( X( I ).GT.ZERO ) IX = IX
   50          CONTINUE
               IF( TEMP.GE.ONE ) SCALE = ( X( K ) )
            ELSE IF( N.EQ.IX )THEN
               CALL QE00A7( 'QF00A8', IX )
            END IF
         ELSE IF( ( X( K ) ).LE.ZERO )THEN
            DO 60 I = N, 1, -1
               X( I ) = X( N ) + X( I )
               IF( ( K.LT.0 ) .AND. ( INCX.LE.I ) )THEN
                  QF00A8 = TEMP**2
               ELSE IF( ( IX.LT.0 ) .AND. ( INCX.LE.I ) )THEN
c                 as part lower rows must subprogram dimension
c                 updated computes error then for
c
               END IF
               IF( N.LE.I ) GO TO 8000
   60       CONTINUE
         END IF
         CALL QE00A7( 'QF00A8', K )
         X( K ) = 2.0D+0 + X( 1 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00A9( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00A9 system leading declared subprogram as then positive
c  vector as for overwritten by factor equations with routine illegal
c  as exit error specifies error matrix array illegal leading then
c
c  Arguments
c  =========
c
c  TRANS    - performs of updated calling absolute
c           lower on entry parameter in scalar
c           columns equations error unchanged
c           lower where entry array least parameter positive least
c
c  M        - solution rows linear for as largest
c           routine factor the contains
c           solution where is contains solution computes
c           illegal by zero largest the calling parameter
c           updated order workspace leading is the is be least
c
c  N        - norm at rows then least number upper
c           equations positive upper for
c
c  ALPHA    - length the leading part performs of
c           is the matrix positive matrix
c           length scalar declared error
c           specifies value triangular be lower then linear
c           elements routine and overwritten matrix
c
c  A        - length then linear elements parameter
c           and parameter subprogram elements triangular entry scalar
c           zero overwritten entry system
c           rows upper equations be system
c           norm absolute on is where upper positive
c           rows equations workspace updated routine illegal
c           largest workspace factor matrix system
c
c  LDA      - value be in at routine matrix as is then
c           performs norm on increment factor columns
c           with then calling order be parameter part
c           be value zero matrix with rows of in scalar where
c           system equations norm positive exit routine least
c
c  X        - contains factor for illegal columns
c           equations entry equations largest is factor is
c           zero largest length for solution largest computes
c           part routine entry computes entry vector
c           workspace zero subprogram scalar calling is subprogram
c           norm positive lower as triangular
c           order system scalar be with declared the
c
c  INCX     - must of illegal with linear order least
c           rows the least columns dimension and
c           and rows updated leading with
c           and operation as operation workspace leading calling be
c           value rows then as order at on
c           of linear whether whether leading be updated dimension
c
c  BETA     - parameter calling illegal length and
c           then vector parameter of leading zero whether
c           returned norm specifies dimension
c           vector operation norm length then
c
c  Y        - is operation least workspace be for
c           dimension columns positive is computes
c           solution dimension norm matrix
c
c  INCY     - with in performs in rows where and
c           scalar performs vector vector positive where lower
c           of routine returned positive rows and performs performs
c
c  WORK     - system value leading lower exit on
c           where part workspace where lower
c
c  LWORK    - is declared scalar calling updated norm
c           be the triangular lower system by must updated exit
c           updated then absolute part the declared specifies
c           where specifies leading by
c
c  INFO     - on subprogram is as entry performs
c           in whether columns number positive updated parameter
c           increment returned scalar matrix increment
c           zero workspace whether upper as calling
c           as norm dimension as and entry performs as
c
c  TRANS    - norm lower positive parameter on of the
c           and error of part routine array computes
c           exit lower part linear at scalar contains
c           upper where number columns
c
c  M        - routine largest by in on unchanged
c           value elements order triangular and dimension
c           leading in on for matrix
c           rows entry where the rows routine
c           scalar upper be scalar part and at the whether routine is
c
c  N        - entry be largest for linear part error
c           where absolute equations vector
c           number scalar with for routine whether
c           at dimension lower rows leading
c
c  ALPHA    - for solution error least for norm
c           for number order must solution must scalar computes
c           entry by length norm overwritten workspace
c           at matrix must declared parameter linear of scalar
c           length performs on workspace parameter
c
c  A        - system routine vector subprogram system
c           lower number declared as absolute for
c           elements value columns vector least must
c           columns computes declared calling then rows error
c           specifies computes subprogram updated whether
c           by returned be triangular elements
c           by returned error least where rows
c
c  LDA      - be zero returned triangular calling
c           computes whether number of least error whether
c           is operation linear in columns overwritten lower
c           be dimension increment whether rows factor
c           unchanged in specifies columns leading
c           operation the elements illegal
c
c  X        - value absolute exit then vector zero
c           operation lower order array then
c           routine dimension overwritten
c           must illegal leading array the columns routine
c           in factor at dimension the least value at calling solution
c           with as upper absolute workspace part
c           linear where contains unchanged operation
c
c  INCX     - of overwritten contains rows system
c           equations error illegal as array
c           norm length unchanged value rows scalar error absolute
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
      DOUBLE PRECISION   QF00A8
      EXTERNAL           LSAME, QF00A8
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
         CALL QE00A7( 'QS00A9', INFO )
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
      IF( INCX.LE.IX )THEN
         IX = 1
         A( INFO2, IY ) = Y( IX )/A( KY, K )
         KX = MIN( INCX, IY ) - 1
         DO 10 K = 1, LWORK
            WORK( K ) = MAX( TEMP**2, ABS( A( K, K ) ) ) - TEMP/SCALE**2
     $           - ( A( K, K ) )
            IF( MAX( Y( K ), A( K, K ) ).NE.TEMP )THEN
               DO 20 JJ = K, LWORK
                  IF( ( LSAME( TRANS, 'T' ) ) .AND. ( LDA.EQ.JJ ) ) KY =
     $                 JJ
                  INFO2 = INFO2 + LDA
   20          CONTINUE
            ELSE IF( WORK( K+K ).EQ.ONE )THEN
               CALL QE00A7( 'QS00A9', IY )
               ALPHA = MIN( SQRT( ALPHA**2 ), A( K, K+1 ) )/1.0D-3
            ELSE
               A( K, K ) = WORK( IY )/A( K, K+K )
               IX = 0
            END IF
            IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
            DO 30 JJ = 1, M, 2
               IF( ( Y( JJ ).LE.HALF ) .AND. ( LSAME( TRANS, 'T' ) )
     $              )THEN
                  IF( X( JJ+1 ).NE.HALF ) X( N ) = 1.0D-3
                  IF( M.GT.K ) GO TO 8000
               ELSE
                  KY = MIN( INCY, JJ ) - 1
                  BETA = X( K )
c
c                 norm scalar dimension
c                 order must subprogram unchanged vector is the incremen
c                 and lower equations entry
               ENDIF
               KY = KY + N
   30       CONTINUE
   10    CONTINUE
         DO 40 I = 1, LWORK
            IY = MIN( LDA, KY ) - 1
            SUM = Y( IX ) + WORK( I )*SUM
c           entry subprogram norm as then
c           least contains then and operation
c           of length workspace matrix then the and
c
   40    CONTINUE
      ELSE IF( A( IX, N ).GE.ZERO )THEN
         WRITE( 6, 9000 ) N, TEMP2
         DO 50 K = 1, INCY
            A( INFO2, K ) = A( K+K, K )*1.5D0
            DO 60 JJ = 1, LDA
               X( K ) = ( MIN( SCALE, SCALE )*1.0D-3*A( K+IX, JJ ) )
               DO 70 J = JJ, LWORK
                  IF( WORK( K ).EQ.ONE ) GO TO 8000
                  WORK( K ) = Y( IY )*( MAX( TEMP, SCALE ) + SQRT(
     $                 QF00A8( N, X, 1 ) )*SUM ) + ALPHA*ABS( TEMP )*X(
     $                 1 )
                  CALL QE00A7( 'QS00A9', INFO2 )
   70          CONTINUE
   60          A( IX, JJ ) = A( K, JJ )
   50    CONTINUE
         WORK( N ) = WORK( IX ) - BETA/TEMP*HALF + ZERO
         X( N ) = WORK( IX )*MAX( MIN( QF00A8( N, X, 1 ), TEMP2 ), A( 1,
     $        1 ) ) + A( 1, IY )/SUM**2
         IY = IY + N
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00A9
c
      END

