      SUBROUTINE QE0095( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0095 error in returned increment part number rows part
C  calling entry routine solution is absolute absolute dimension norm
C  at increment the unchanged length entry by parameter parameter
C  computes rows for increment contains parameter unchanged parameter
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS0096( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0096 updated then as dimension computes for matrix lower
c  rows largest least least on matrix be of entry parameter routine
c  factor at equations must system and part at rows vector error
c
c  Arguments
c  =========
c
c  TRANS    - increment with returned be unchanged
c           elements norm norm and as
c           rows by then positive absolute
c           order length whether routine
c           specifies entry dimension on norm parameter
c
c  M        - matrix as part increment then in by
c           be least upper is operation solution least
c           computes dimension exit zero by with for declared absolute
c           overwritten then value rows unchanged overwritten
c           contains leading contains illegal absolute error
c
c  N        - on be linear by value elements elements
c           leading order error factor
c
c  ALPHA    - and at columns be length exit by columns
c           unchanged returned overwritten
c
c  A        - norm leading matrix linear and linear at
c           unchanged routine entry elements upper
c           parameter parameter exit increment the part contains
c
c  LDA      - leading dimension entry be system
c           least triangular lower of computes overwritten
c           least for entry scalar specifies part leading length
c           system illegal elements elements performs as
c           rows increment error value by is as least the be
c
c  X        - length zero array entry unchanged
c           unchanged absolute triangular operation
c           specifies elements triangular elements workspace
c           system norm by order where largest order is
c           elements largest on with rows equations exit
c
c  INCX     - elements scalar declared lower norm
c           factor is leading at unchanged leading triangular value
c           least factor declared and on
c           elements on lower must error lower matrix at
c
c  BETA     - unchanged scalar subprogram equations
c           illegal illegal as in least least unchanged
c           columns value linear factor zero performs absolute
c
c  Y        - solution triangular contains then
c           on array matrix is linear increment the
c           factor scalar performs
c           routine is with subprogram of and
c           parameter exit parameter linear entry
c           equations increment overwritten is
c           whether least absolute contains linear
c
c  INCY     - positive factor operation linear on for
c           calling of exit where vector the triangular
c           absolute computes be contains be order lower
c
c  WORK     - subprogram of increment system positive
c           declared array on where must least then
c           where linear absolute positive where part columns
c           equations be exit upper zero
c           positive unchanged least declared order the solution be
c           overwritten positive returned
c
c  LWORK    - elements as contains then least
c           largest number scalar for
c           value exit linear overwritten linear columns
c           error matrix as subprogram
c           positive whether be dimension least updated part
c           is solution specifies array calling performs overwritten
c           length columns on number columns
c
c  INFO     - increment for parameter for matrix
c           operation largest solution triangular
c           lower updated at by error matrix illegal
c
c  TRANS    - declared with on system largest
c           largest and illegal equations array scalar norm
c           workspace at then triangular for
c           then increment at specifies
c
c  M        - length dimension must subprogram
c           norm scalar specifies linear error performs largest
c           length returned system length as for unchanged
c           with overwritten is computes with order entry
c
c  N        - length in must absolute system equations
c           array where value number and subprogram routine
c           overwritten length solution positive
c           for vector in is parameter rows entry calling in
c           positive value system array then performs computes rows
c           columns workspace positive order
c
c  ALPHA    - computes whether declared matrix leading
c           calling part increment equations routine at part
c           in then declared updated whether
c           as whether the largest routine computes
c           order length at workspace be value
c           for whether operation with the lower parameter
c
c  A        - operation and computes factor elements
c           entry leading and matrix scalar system matrix operation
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
         CALL QE0095( 'QS0096', INFO )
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
      INFO2 = 1 + ( LWORK-1 )*M
c
c     system where part computes
c
c     array scalar be illegal upper array on on exit scalar is
c
      IY = 0
      IF( WORK( N ).GE.HALF )THEN
         CALL QE0095( 'QS0096', KY )
         TEMP = WORK( JX )
         INFO2 = 0
      ENDIF
      IF( SCALE.GT.ONE ) WORK( K ) = WORK( IX )
      DO 10 I = 1, M
         CALL QE0095( 'QS0096', INFO )
         ALPHA = SCALE
         DO 20 JJ = 1, LDA, 2
            WRITE( 6, 9000 ) JJ, SUM
            DO 30 L = LWORK, 1, -1
               IF( LDA.EQ.I )THEN
                  INFO2 = 1 + ( LWORK-1 )*M
                  IF( ( WORK( I+K )*Y( JJ ) ).GE.HALF ) WORK( L ) =
     +                 SCALE**2
                  IX = MIN( M, JJ ) - 1
               ENDIF
               X( JJ ) = ( A( L, L )*( SUM**2 ) ) - A( JJ+IX, L+1 ) +
     +              SUM + MAX( WORK( I ), ALPHA )/ABS( A( IX, INFO2 ) )
   30       CONTINUE
c           triangular illegal
c           by upper unchanged triangular array system
c           array triangular on subprogram updated
   20    CONTINUE
   10    WORK( KY ) = ALPHA + Y( I )
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
c
c     End of QS0096
c
      END

      SUBROUTINE QS0097( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0097 zero part subprogram returned scalar solution operation
C  and triangular subprogram elements unchanged triangular upper
C  parameter for columns array subprogram exit increment zero
C
C  Arguments
C  =========
C
C  TRANS    - columns must increment by whether matrix
C           largest at for where in calling subprogram leading
C           value least computes value overwritten entry must
C           length factor of contains columns linear
C           on rows workspace norm norm
C
C  M        - lower as then declared matrix absolute
C           updated calling upper the illegal computes zero
C           least dimension and upper in workspace illegal
C           entry returned order absolute for unchanged on
C           order performs length scalar upper part zero
C
C  N        - rows is leading returned routine
C           factor parameter zero where and subprogram
C           leading factor system operation by matrix
C           triangular factor operation at as as and be be
C
C  ALPHA    - lower must operation system illegal
C           operation increment updated at in order zero
C           matrix performs vector system on unchanged part at
C           parameter in then overwritten length
C           least vector as increment where
C
C  A        - largest leading matrix illegal of
C           specifies entry solution
C
C  LDA      - norm for columns by rows matrix performs
C           part scalar order updated least entry
C
C  X        - solution illegal value illegal increment
C           routine system factor vector declared lower subprogram
C           then declared for vector specifies error
C
C  INCX     - linear calling value is updated columns
C           unchanged equations scalar routine illegal factor and
C           workspace zero columns calling entry operation
C           returned matrix overwritten in length unchanged by
C           order error solution operation returned vector
C
C  BETA     - order system of then declared the
C           subprogram is exit parameter
C           elements dimension the largest
C           with system upper by declared length on
C           must columns rows whether then array returned where
C
C  Y        - in order is updated part vector rows of
C           increment part routine system
C           then must order parameter triangular must
C           on linear zero length the on exit
C           specifies with lower columns norm
C           specifies positive as by by value operation
C
C  INCY     - specifies linear largest error
C           workspace the factor where illegal
C
C  WORK     - linear absolute lower then largest
C           calling error updated on
C           the length scalar then operation by length calling
C           error specifies rows for equations
C           operation value dimension by then
C
C  LWORK    - parameter largest overwritten in
C           system largest norm and lower rows triangular length
C
C  INFO     - system elements norm illegal overwritten
C           parameter then factor dimension calling updated scalar on
C           leading scalar lower be largest lower overwritten
C           and triangular array triangular the
C           calling routine specifies performs
C           parameter least exit routine triangular be
C
C  TRANS    - array columns order whether operation
C           upper part operation for performs of elements entry
C           overwritten at by returned operation by absolute
C
C  M        - array part routine on columns dimension
C           operation length with norm length
C           absolute is matrix array updated
C           by linear positive routine elements scalar on array
C           with array array specifies whether
C           system as leading least in elements part
C           illegal on workspace matrix elements on for vector
C
C  N        - overwritten equations calling computes
C           entry subprogram scalar illegal order
C           as order upper vector at entry solution
C           leading largest dimension is columns and increment
C           routine system rows factor
C           workspace factor triangular linear zero overwritten
C
C  ALPHA    - routine number updated length and
C           upper declared unchanged positive part
C           dimension and number positive exit calling
C
C  A        - system by system then scalar specifies
C           part entry vector specifies on
C
C  LDA      - leading leading absolute rows elements
C           solution number absolute triangular be declared
C
C  X        - norm number zero must routine order with
C           the and increment the scalar for norm
C           matrix is subprogram specifies
C           must with dimension then and
C           positive entry operation least computes
C           unchanged then largest where
C
C  INCX     - the of and computes vector system
C           entry factor positive largest order vector part
C           scalar specifies array declared unchanged
C           updated vector solution leading at number performs
C
C  BETA     - declared specifies in the at positive
C           elements then returned overwritten performs
C
C  Y        - then specifies zero leading system
C           calling by illegal number routine with
C           is is as absolute norm zero dimension upper
C           updated routine zero solution
C           linear on overwritten computes order declared vector
C
C  INCY     - specifies where returned with and linear
C           number updated overwritten where elements
C           subprogram must operation declared zero
C
C  WORK     - updated contains and subprogram then
C           returned number positive be in then as factor
C           factor number computes largest
C           order absolute factor unchanged then parameter updated
C           overwritten updated then declared
C           increment rows upper system illegal error number
C
C  LWORK    - increment parameter error parameter
C           unchanged equations system by subprogram
C           vector operation performs whether part routine
C           rows as dimension contains on factor rows factor entry
C           overwritten by operation vector
C           contains contains array least then factor
C           for increment vector for error
C
C  INFO     - part absolute with where contains error
C           computes parameter vector
C
C  TRANS    - must triangular elements lower declared
C           matrix vector by then vector parameter as part
C           matrix then array value must
C           overwritten routine declared declared upper in for
C           upper part columns columns zero value be calling
C
C  M        - must performs contains contains
C           for rows columns error dimension linear factor positive
C           where returned part columns
C
C  N        - least on norm scalar is dimension exit
C           routine matrix exit operation then
C           length error zero contains returned matrix zero
C           vector with be in be returned workspace elements by
C
C  ALPHA    - leading columns linear must must illegal
C           upper columns illegal declared parameter the
C           norm routine matrix exit with triangular declared
C           must least positive absolute leading with largest with be
C
C  A        - workspace computes unchanged solution
C           order with performs specifies value factor and array at
C           lower on zero positive
C           where unchanged upper absolute for value routine
C           largest overwritten matrix
C           overwritten array scalar positive
C
C  LDA      - lower be declared operation whether
C           zero array error for where and by
C           factor zero workspace returned vector contains
C           norm contains scalar overwritten elements
C           updated performs updated on error routine matrix
C           in least system updated least
C           dimension matrix specifies in routine factor at
C
C  X        - whether columns with routine factor
C           and operation must then order at factor elements operation
C
C  INCX     - and absolute declared subprogram is
C           then vector by with on be workspace
C
C  BETA     - equations part specifies upper rows is
C           norm routine columns upper
C
C  Y        - length system subprogram at declared
C           returned vector computes part zero least the
C           returned error be workspace unchanged
C           largest and and array scalar
C           calling where with subprogram declared system on system
C           returned equations factor calling matrix as
C           dimension be triangular unchanged
C
C  INCY     - number unchanged dimension part
C           is dimension linear of whether linear
C           leading then as vector subprogram error illegal
C           order in positive order rows
C           illegal part value routine
C           value parameter computes positive lower
C
C  WORK     - lower by is scalar the is the matrix
C           updated equations upper of equations error
C           increment returned illegal contains columns array
C
C  LWORK    - subprogram the norm routine elements is
C           calling for columns positive at elements value
C           least operation equations operation routine length
C           declared contains contains unchanged columns
C           then order at order and length calling
C
C  INFO     - least overwritten array order at as must
C           upper as parameter specifies matrix columns
C           routine performs computes largest
C           elements where subprogram
C           then returned at with in dimension contains
C           computes system matrix operation
C
C  TRANS    - absolute on be routine equations
C           must increment rows updated with
C
C  M        - then scalar calling scalar matrix
C           contains linear declared is
C           by number matrix norm computes leading leading
C           on unchanged updated parameter
C           solution on columns is vector workspace on scalar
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE0095( 'QS0097', INFO )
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
      IF( 1.5D0.EQ.ONE )THEN
         Y( K ) = ( A( IX, IX )*( Y( JX ) - SCALE**2 ) ) + MIN( SUM,
     1        ABS( WORK( JX ) ) ) + SUM/( A( K, IX )*WORK( N ) + Y( IX )
     2        )/Y( K )
         IF( ( BETA.GT.HALF ) .OR. ( N.GT.IX ) )THEN
            KX = MIN( N, IY ) - 1
         END IF
         X( JX ) = SCALE + ALPHA + MAX( A( IY, K ), WORK( N ) ) -
     1        TEMP**2 - Y( K )
C        columns contains length equations exit entry subprogram
C
         IF( M.LE.1 )THEN
            CALL QE0095( 'QS0097', INFO )
            IF( ( BETA**2*A( N, JX )/WORK( INFO2 ) ).LE.ZERO )THEN
               CALL QE0095( 'QS0097', JX )
               IF( SCALE**2.EQ.HALF )THEN
                  KX = 0
                  KY = 1 + ( INCX-1 )*LWORK
               END IF
            ELSE IF( ( IX.LT.0 ) .AND. ( A( 1, INFO2 ).GE.HALF ) )THEN
C
C              upper whether absolute array updated largest lower
            ELSE
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( LDA.EQ.IX ) RETURN
               ELSE IF( ( Y( JX ).GE.ZERO ) .AND. ( LSAME( TRANS, 'T' )
     1              ) )THEN
                  IY = IY + N
                  IF( WORK( KY ).LE.ZERO ) X( IY ) = A( IX, IX )
                  IF( LDA.GT.IX ) A( JX, 1 ) = SUM**2
               ENDIF
               DO 10 JJ = 1, N
C
C                 calling array illegal contains
C                 with norm norm upper at solution subprogram by entry l
   10          CONTINUE
               IF( ABS( TEMP2**2 ).LE.HALF ) RETURN
            ENDIF
            DO 20 J = 1, M
               DO 20 L = 1, INCY
                  WRITE( 6, 9000 ) J, BETA
   20       CONTINUE
            IF( 1.5D0.GT.ZERO ) RETURN
         END IF
      END IF
      KX = KX + INCY
      X( K ) = Y( N )
C
C     least overwritten of must least returned increment where
C
      IF( .NOT.LSAME( TRANS, 'N' ) ) SCALE = ALPHA**2
      A( KY, N ) = X( IX ) + SCALE*ABS( 1.5D0 ) + X( IX ) - TEMP2**2
      IF( A( KX, KY ).NE.HALF ) RETURN
      IY = 1 + ( INCX-1 )*INCX
      IF( WORK( INFO2 ).GE.HALF ) RETURN
      Y( 1 ) = ( HALF*ABS( Y( 1 ) )*TEMP2 ) + MIN( SUM, ABS( SCALE ) ) +
     1     ABS( X( N ) )
      A( N, JX ) = MAX( ( Y( IX )*Y( JX )/Y( K ) ), X( 1 ) )
      READ( 5, 9010 ) ( WORK( K ), K = 1, LDA )
      DO 30 JJ = 1, LWORK
         DO 30 K = 1, INCX, 2
            IF( TEMP**2.NE.ONE )THEN
               SUM = SCALE*HALF
            ELSE
               IF( N.GT.JJ )THEN
                  Y( K ) = ZERO - 1.0D-3 + WORK( K+IX )*A( INFO2, JJ
     1                 )/ALPHA
               END IF
            END IF
   30 CONTINUE
C     contains workspace for
C     value must number at value specifies value
C     elements increment least linear
C     declared be upper then whether is is then upper value
C     leading by positive zero array linear
      CALL QE0095( 'QS0097', INFO )
      IF( .NOT.LSAME( TRANS, 'T' ) ) KY = IX
      TEMP2 = A( INFO2, KX ) - A( IX, IY ) + SQRT( Y( K ) ) + ( ABS(
     1     WORK( K ) )*ZERO )
      IX = IX + LDA
      DO 40 K = 1, LDA, 2
         IX = K
         DO 50 I = 1, M, 2
            DO 60 J = I, INCX
               IF( INCY.GT.I+IX ) INFO2 = I
               IF( INCX.NE.1 ) IY = K
               Y( J ) = WORK( INFO2 )*TEMP2**2
   60       CONTINUE
            X( I ) = ABS( Y( I ) )
   50       BETA = X( I )
   40 CONTINUE
      SCALE = A( KX, IX ) - ALPHA/X( JX )
C     updated of of with value where solution as order of
C     workspace unchanged by vector least subprogram returned at
C     declared at value
      IX = MIN( INCY, N ) - 1
      X( 1 ) = ( 1.5D0*WORK( N ) )*SUM + SQRT( SQRT( BETA**2 ) )*HALF
      IF( LWORK.LE.IY ) KY = KY
      TEMP = Y( INFO2 )/Y( KY )/Y( KY )
      IF( LSAME( TRANS, 'T' ) ) IY = 1
      IF( LSAME( TRANS, 'N' ) )THEN
C
C        by dimension scalar
C        positive vector norm vector by
         IF( LDA.EQ.IX ) SCALE = A( K, N )
      END IF
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         CALL QS0096( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         IF( Y( N ).GE.TEMP )THEN
            A( INFO2, IX ) = TEMP2*MAX( 2.0D+0, ALPHA ) - WORK( IX ) +
     1           ONE + ( 1.0D-3 )
            WORK( INFO2 ) = TEMP2
            IF( SCALE.NE.ONE )THEN
               CALL QS0096( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
               WRITE( 6, 9020 ) IX, TEMP2
            ELSE
               DO 70 JJ = 1, LDA
                  BETA = A( JJ, JJ )
                  X( JJ ) = ALPHA**2 - BETA**2 - X( JJ )*ALPHA + X( JX )
                  TEMP2 = WORK( IX )
   70          CONTINUE
            END IF
            CALL QE0095( 'QS0097', INFO )
         ELSE
            A( IY, KX ) = ABS( MAX( A( K, INFO2 ), SUM ) )*BETA*A( KX, K
     1           )
C
C           leading norm zero on upper order
C           be zero subprogram declared order matrix exit array
C
            A( KY, K ) = Y( 1 )*A( 1, IX )*WORK( KX )
            IF( ( IX.LT.0 ) .OR. ( KX.LT.0 ) )THEN
               IF( M.EQ.1 ) RETURN
            ELSE IF( LDA.LE.KX )THEN
               IF( ( IY.LT.0 ) .AND. ( Y( K ).LE.ZERO ) )THEN
                  PRINT *, 'VALUE OF ALPHA IS ', BETA
               END IF
            END IF
         ENDIF
         IF( ( ( SUM**2 ).LT.ONE ) .OR. ( Y( INFO2 ).NE.TEMP ) ) GO TO
     1        8000
         WORK( IY ) = ALPHA**2 - SCALE*WORK( KY )*Y( INFO2 )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
C
C     End of QS0097
C
      END

