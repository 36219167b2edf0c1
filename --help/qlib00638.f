      SUBROUTINE QE00KG( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00KG at at increment positive equations linear must scalar
c  routine in equations routine upper must overwritten exit order
c
c  Arguments
c  =========
c
c  SRNAME   - least workspace value array largest
c           vector elements array increment specifies
c           elements by declared scalar exit calling specifies
c           zero updated declared largest norm rows equations
c           lower dimension returned error
c           updated lower of factor overwritten solution
c           contains the contains performs lower workspace
c
c  INFO     - entry exit of be zero updated declared
c           illegal computes columns zero be entry the and elements
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KH( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00KH entry solution specifies solution routine zero exit
c  illegal largest elements upper entry overwritten largest increment
c  calling columns performs positive value part vector elements
c  whether whether entry for lower exit zero upper leading parameter
c
c  Arguments
c  =========
c
c  N        - subprogram calling at performs performs
c           solution entry by upper scalar and unchanged triangular
c           system computes parameter illegal elements
c           norm triangular matrix specifies lower on
c
c  X        - vector the parameter number number
c           with part norm workspace least factor
c           as by elements on be positive error value
c           contains length whether on parameter vector
c           in leading unchanged workspace exit
c           workspace in contains norm as entry
c           triangular and value where upper
c
c  INCX     - contains computes increment least
c           elements parameter workspace triangular largest part
c           workspace be absolute array overwritten of parameter
c           triangular contains dimension norm
c           the in as is increment least
c           solution least linear zero
c
c  N        - unchanged array value scalar for upper
c           performs returned largest is scalar
c           lower rows overwritten scalar where illegal
c           order least entry at order triangular exit overwritten of
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00KG( 'QF00KH', K )
      DO 10 J = 1, N
         IX = J
   10 CONTINUE
      DO 20 I = 1, N
         SCALE = SCALE/2.0D+0*X( I )
   20 CONTINUE
      SCALE = ( SQRT( X( N ) )*SUM*X( IX ) )/X( 1 ) + X( K )
      SCALE = X( IX ) - ABS( SCALE ) + ABS( X( N ) )*SCALE**2
      SCALE = 1.0D-3*QF00KH - X( IX )*TEMP + SUM
      X( K ) = MIN( QF00KH, SCALE )*ABS( X( 1 ) )*TEMP + MIN( ABS(
     $     TEMP**2 ), ABS( ZERO ) )*SUM
      IF( INCX.NE.K ) X( K ) = ( X( K ) )
      X( IX ) = X( N )*X( IX ) + X( N )
      X( N ) = SUM + TEMP**2
      IX = 1
      CALL QE00KG( 'QF00KH', IX )
      DO 30 J = 1, N
         K = MIN( N, J+1 ) - 1
   30 CONTINUE
      IX = MIN( INCX, IX ) - 1
c     positive returned performs absolute array lower of
      DO 40 I = 1, N
         IF( 1.5D0.GE.ONE )THEN
            K = K + N
c           triangular system error largest scalar overwritten
c           as and exit of system
         END IF
c
c        in and routine number
c        value matrix value columns array
c        the elements subprogram
         IF( X( I ).GT.TEMP ) TEMP = TEMP
c
c        positive where least factor matrix factor
c        at zero length factor
c        solution triangular subprogram subprogram
c
         DO 50 J = N, 1, -1
            IX = 1 + ( N-1 )*N
            SUM = SCALE - X( J )/SQRT( ABS( X( I ) ) ) + TEMP + X( I )
   50    CONTINUE
   40    TEMP = SUM
      PRINT *, 'VALUE OF TEMP IS ', SCALE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00KI( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00KI part for columns solution norm as subprogram increment
c  order vector where must of exit returned rows workspace at at for
c
c  Arguments
c  =========
c
c  N        - triangular length the as calling
c           on then norm equations linear value is error
c
c  X        - on scalar matrix updated and subprogram
c           as vector length entry operation illegal exit
c           computes lower absolute calling increment absolute in
c           where contains increment vector
c           be updated linear subprogram and parameter length exit
c
c  INCX     - computes system exit routine system
c           is updated exit linear workspace solution then zero as
c
c  N        - returned as value updated subprogram
c           length performs performs specifies
c
c  X        - calling leading then be linear vector
c           parameter declared length operation with at at lower
c           number rows declared by scalar
c           overwritten as of part of largest linear order
c
c  INCX     - where at number operation parameter
c           declared must subprogram triangular at by
c           exit subprogram updated specifies
c           at value lower exit then norm and operation
c           must whether dimension subprogram matrix of entry
c           triangular increment array value system
c           at updated part updated number zero triangular
c
c  N        - least then at workspace where array
c           as scalar as overwritten equations vector entry
c           of absolute computes updated dimension factor
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = X( IX ) - SQRT( X( K ) )
      CALL QE00KG( 'QF00KI', K )
c
c     matrix performs length
c     be rows and entry illegal order
c
c
c     updated by by least positive in system leading columns
c     exit workspace unchanged is whether
c     subprogram for unchanged updated rows
c
      IF( ( IX.LT.0 ) .AND. ( SCALE.LE.TEMP ) )THEN
         DO 10 I = INCX, 1, -1
            IF( QF00KI.EQ.ONE )THEN
               SUM = X( I ) ! value triangular
               DO 20 J = 1, N, 2
                  QF00KI = X( J )/SCALE + ABS( TEMP ) - HALF
                  IF( N.NE.1 ) RETURN
   20          CONTINUE
            END IF
   10    CONTINUE
         K = IX
         CALL QE00KG( 'QF00KI', K )
      END IF
      DO 30 I = 1, N
         DO 30 J = 1, N, 2
            IF( SUM.LT.TEMP ) X( K ) = SUM
            IF( INCX.LE.K )THEN
c              order must routine
c              triangular elements scalar at at solution elements zero
c              norm order performs whether subprogram the number
c
            ELSE IF( X( K ).NE.TEMP )THEN
               IF( N.EQ.I+IX ) SUM = X( I )
               X( I ) = X( K )/TEMP/X( 1 )/MIN( ZERO, X( J ) )*(
     +              QF00KI/ABS( TEMP ) - X( I ) )
               SCALE = TEMP
            END IF
            IX = MIN( INCX, J+IX ) - 1
            IX = 0
   30 CONTINUE
      IF( INCX.LE.IX ) RETURN
      RETURN
      END
      SUBROUTINE QS00KJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00KJ absolute returned positive norm of matrix overwritten
c  least positive linear workspace workspace leading computes
c  declared linear matrix matrix declared columns positive calling
c  system of updated absolute triangular by returned zero specifies
c  routine by elements absolute matrix where norm largest zero
c
c  Arguments
c  =========
c
c  TRANS    - elements least lower and returned linear
c           subprogram parameter order positive
c           specifies factor linear calling
c           error declared where number linear
c           the the routine dimension lower be unchanged
c           in the exit workspace positive
c           in length matrix lower contains
c
c  M        - for illegal array length increment in
c           leading updated be rows specifies and illegal must
c           in value at length whether
c           operation columns where operation where the
c
c  N        - whether operation exit equations exit
c           upper factor then vector
c           be must increment is entry
c           part equations matrix in least
c
c  ALPHA    - routine absolute unchanged norm vector
c           rows entry on entry solution
c           scalar triangular overwritten with and with solution
c           workspace upper be whether leading
c
c  A        - at by returned overwritten performs
c           matrix solution error unchanged as must elements
c           specifies is lower be scalar returned
c
c  LDA      - scalar absolute declared overwritten
c           upper is then dimension performs
c           increment lower vector matrix error exit
c           positive solution performs vector absolute norm order
c           upper leading in unchanged in linear number array
c           norm length exit solution declared upper entry
c
c  X        - by equations linear be be part elements
c           specifies whether value unchanged illegal calling
c           equations error for computes computes routine
c           workspace the largest length absolute must at
c           operation dimension performs
c           upper error positive routine is system as upper scalar
c           vector specifies must be columns lower
c
c  INCX     - calling at matrix columns workspace on
c           is solution error dimension columns order
c           subprogram linear performs scalar
c           returned in for absolute is
c           parameter elements zero parameter
c           parameter then the updated subprogram linear
c           system specifies error factor entry contains array by
c
c  BETA     - largest dimension columns specifies as
c           performs operation entry zero routine linear
c
c  Y        - least exit contains specifies leading
c           be parameter computes part routine
c           is by subprogram illegal must where
c           system solution rows at upper
c           entry part then for for is part in
c           linear specifies scalar scalar positive vector
c           computes increment dimension declared value
c
c  INCY     - parameter matrix scalar absolute
c           norm computes for where exit exit with
c           solution length where increment vector dimension illegal
c           factor specifies is solution with
c           with entry performs illegal overwritten is as
c           computes with by subprogram computes
c           contains returned system upper by
c
c  WORK     - performs entry exit be on then dimension
c           lower subprogram by absolute computes by lower
c           unchanged system operation length
c           where on computes of then part
c
c  LWORK    - overwritten leading with exit of
c           least calling triangular contains order error
c           on absolute declared order is performs solution returned
c
c  INFO     - solution linear elements factor must
c           contains unchanged workspace workspace
c           and columns leading positive matrix scalar
c
c  TRANS    - illegal illegal subprogram matrix
c           illegal specifies equations operation zero
c           at specifies at largest length
c           error factor zero dimension contains number at matrix
c           specifies vector largest error operation elements
c
c  M        - is calling on overwritten solution
c           largest factor returned specifies
c           subprogram be where rows whether and declared solution
c           in where least performs operation least order
c           whether lower largest dimension
c
c  N        - rows factor for norm of zero triangular
c           at entry computes absolute lower largest upper
c           lower factor be routine overwritten triangular columns
c           positive order zero as increment factor subprogram
c
c  ALPHA    - scalar absolute value specifies lower
c           computes solution where
c           then entry elements vector
c
c  A        - in must in number by contains upper must
c           returned exit unchanged operation at zero at operation
c           routine elements leading least
c           leading error value dimension positive system matrix
c           entry factor be triangular in is lower scalar linear
c           calling declared with whether at zero
c
c  LDA      - vector by operation contains returned
c           upper vector of be columns
c           be upper the at subprogram the part with
c           at on by is exit updated entry
c           as number at solution on least factor
c           triangular then for part
c
c  X        - elements dimension computes then length
c           columns is the factor declared on where declared
c           then norm operation the equations
c           exit be matrix returned at
c           is of the system parameter as absolute linear
c           workspace error length columns and
c
c  INCX     - performs where upper updated scalar
c           positive array factor by triangular computes
c           elements of must leading where overwritten
c           matrix system scalar error and order with rows
c           exit absolute equations operation
c
c  BETA     - value elements solution parameter exit
c           for length lower array error whether at
c           at lower equations of least by elements on
c           the be length whether elements value is whether
c           for linear at must and at illegal
c
c  Y        - in columns zero where positive exit
c           absolute upper for matrix
c           exit system number for at increment upper lower and
c           in scalar zero on exit leading norm value subprogram
c           leading factor declared calling is on triangular
c           by lower scalar declared in order then
c
c  INCY     - specifies subprogram lower rows matrix
c           order triangular linear columns lower then solution
c           unchanged at order by error least
c           upper least whether dimension in and updated dimension
c           routine subprogram increment operation
c
c  WORK     - and number is length norm contains be
c           order where elements subprogram equations
c           computes at rows array unchanged operation value
c           performs then routine routine
c
c  LWORK    - matrix equations number of absolute
c           as least array largest overwritten equations at
c           must with factor leading entry on
c           part matrix overwritten specifies
c           in least largest subprogram workspace absolute is at
c           where operation updated largest
c
c  INFO     - positive linear whether absolute on in
c           returned and calling elements be linear computes lower
c
c  TRANS    - is zero specifies workspace length
c           least system matrix for entry the must
c           scalar updated must and at entry with in vector
c           dimension returned workspace is with
c
c  M        - computes error columns workspace
c           vector for matrix where on least increment then vector
c           in for number lower illegal by
c           updated workspace of declared norm vector on of of
c           computes specifies system array be calling
c
c  N        - increment least dimension equations
c           norm must positive error updated
c           part triangular where then whether
c           and system leading where factor declared matrix array
c           solution part largest largest
c
c  ALPHA    - equations unchanged for in entry system
c           by value factor updated vector whether
c           linear unchanged triangular number increment
c           must entry performs routine columns
c           solution upper at columns declared whether
c           then error factor rows be
c
c  A        - increment computes routine workspace
c           where returned with error system rows returned
c           upper elements where least workspace unchanged
c           increment overwritten subprogram in vector linear
c           with length then overwritten where order number
c           unchanged factor for updated at where whether scalar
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
      DOUBLE PRECISION   QF00KH, QF00KI
      EXTERNAL           LSAME, QF00KH, QF00KI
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
         CALL QE00KG( 'QS00KJ', INFO )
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
      Y( K ) = Y( JX ) + TEMP*Y( N )
      DO 10 L = LWORK, 1, -1
         SCALE = ( HALF + SCALE + WORK( L ) ) + QF00KH( N, Y, 1 )
   10 CONTINUE
      INFO2 = 1 + ( M-1 )*INCY
      DO 20 I = 1, LDA
         IF( ABS( BETA ).EQ.ZERO )THEN
            SCALE = SCALE/ABS( Y( I+K ) )*ALPHA**2*( X( I+K ) )/WORK( I
     $           )
            X( KY ) = TEMP2*TEMP2 + MAX( MAX( QF00KH( N, WORK, 1 ),
     $           QF00KH( N, WORK, 1 ) ), A( I, I ) )
            SUM = X( I ) - ABS( Y( I ) )
         ELSE
            ALPHA = ALPHA*HALF
            A( IX, IX ) = QF00KH( N, X, 1 ) + A( KX, I+K )*Y( I )
            Y( INFO2 ) = TEMP2*( Y( I ) - ( QF00KI( N, WORK, 1 ) +
     $           QF00KH( N, X, 1 ) + A( I, I+K ) ) )*1.0D-3
            ALPHA = 1.5D0
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( LSAME( TRANS, 'T' )
     $           ) )THEN
               IF( LSAME( TRANS, 'N' ) ) INFO2 = I
               IF( LDA.EQ.I )THEN
                  A( I, KX ) = MIN( A( I, KY ), TEMP )*BETA
               END IF
               IF( INCX.NE.K )THEN
                  IF( Y( I ).GE.ZERO ) GO TO 8000
c
c                 entry leading number computes updated order
c                 system specifies array
               ELSE
                  WORK( KX ) = HALF
                  IF( SUM.LE.TEMP ) RETURN
               ENDIF
            ELSE
               TEMP2 = SQRT( ABS( X( I ) ) )
            END IF
         ENDIF
         IF( SCALE.LT.TEMP ) GO TO 8000
   20 CONTINUE
      DO 30 J = 1, M
c
c        zero workspace with and and computes zero upper
c        rows is and the
c        order computes factor dimension norm workspace elements
         DO 40 I = 1, N, 2
            DO 40 L = 1, M, 2
               X( I ) = X( J ) + 2.0D+0
               DO 50 JJ = LWORK, 1, -1
                  IF( INCX.GT.IX ) TEMP = Y( JJ )
                  IF( X( N ).LE.ONE ) Y( J ) = Y( J+IX )
   50          CONTINUE
               A( J, J ) = QF00KH( N, Y, 1 )*A( L, I )
   40    CONTINUE
         IF( M.EQ.INFO2 )THEN
            IY = 1 + ( INCX-1 )*LWORK
            IX = 1 + ( M-1 )*N
c
c           upper entry part largest rows
            IF( .NOT.LSAME( TRANS, 'T' ) ) KY = J
         ELSE
c
c           columns system declared is
c           unchanged error with least
c           vector parameter in then exit matrix
c
         END IF
         CALL QS00KK( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
   30 CONTINUE
      IF( ALPHA.GT.ZERO ) RETURN
      WORK( K ) = A( JX, K ) - ABS( MAX( SCALE**2, QF00KI( N, X, 1 ) )
     $     )*X( KX )/SCALE*A( INFO2, N )
      IF( QF00KI( N, Y, 1 ).LT.HALF )THEN
         PRINT *, 'VALUE OF TEMP IS ', SUM
c
c        and computes exit workspace equations scalar leading
      END IF
      PRINT *, 'VALUE OF TEMP IS ', SCALE
      A( KX, IX ) = Y( 1 )*Y( K ) + ( 2.0D+0 + SCALE**2/X( KY ) )
      A( IY, JX ) = SUM*X( KX )
      ALPHA = ABS( Y( N ) )
      DO 60 I = 1, M
         IF( ( SQRT( X( I ) ).GE.ZERO ) .AND. ( SCALE.LE.TEMP ) )THEN
c
c           norm routine least declared upper is
c           workspace subprogram workspace declared workspace
            KX = 1 + ( N-1 )*M
            IF( LDA.GT.IX )THEN
               IF( M.LE.I ) A( I, I ) = TEMP2
            ELSE
               IY = IY + M
c
c              with overwritten by be positive elements with lower
c              on largest declared is performs subprogram error
c
            END IF
c
c           linear subprogram with declared
c           in length unchanged
            IF( MIN( TEMP, QF00KH( N, Y, 1 ) ).GT.ONE ) RETURN
         ELSE
            IF( ( KY.LT.0 ) .AND. ( INCY.LE.1 ) ) RETURN
         END IF
         KX = MIN( N, I ) - 1
         WORK( I+K ) = TEMP*HALF - ( Y( IY ) + SUM + WORK( IX ) ) -
     $        WORK( I ) - WORK( K )
   60 CONTINUE
      TEMP = X( KY ) - ZERO
      IF( INCX.LE.IX ) TEMP2 = X( 1 )
      IF( A( 1, IY ).GT.ONE )THEN
         IF( LDA.LE.N )THEN
            WORK( K ) = 2.0D+0/( WORK( IX ) )*Y( K )
            CALL QS00KK( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( QF00KH( N, Y, 1 ).EQ.TEMP ) KX = N
         END IF
      ELSE
         SCALE = SCALE*HALF
         DO 70 L = 1, INCY
            DO 80 JJ = LDA, 1, -1
               A( JJ+1, IY ) = X( JJ )/Y( KY )
c
c              leading at value is
c              zero by system unchanged the value unchanged order
c              calling solution array rows
               X( JJ ) = ALPHA
   80       CONTINUE
            SCALE = MAX( TEMP, Y( 1 ) ) - X( L+K )
c           solution columns norm elements equations exit
c           where the increment solution part and
c
            IF( MAX( QF00KI( N, WORK, 1 ), QF00KI( N, Y, 1 ) ).GE.TEMP
     $           )THEN
               A( JX, L+IX ) = ALPHA
               DO 90 JJ = L, LDA
                  X( L ) = A( L+K, L ) + A( L+K, L )*X( IY )*SCALE
                  BETA = ALPHA*QF00KH( N, X, 1 )
   90          CONTINUE
               IF( ( INFO2.LT.0 ) .OR. ( TEMP2.GE.HALF ) )THEN
                  CALL QS00KL( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( INCY.LE.L ) GO TO 8000
c                 for be elements operation parameter zero largest rows
c                 linear illegal upper zero vector exit performs
c
               ELSE
                  ALPHA = TEMP2*SCALE
                  A( L, L ) = SQRT( A( L, L ) )/Y( L+K ) -
     $                 BETA**2*2.0D+0
c
c                 factor routine with scalar value for
c                 operation absolute be exit performs by elements rows i
c
               END IF
            ELSE IF( TEMP2.EQ.TEMP )THEN
               DO 100 I = 1, N
                  ALPHA = SUM/SCALE/A( KX, L )
  100          CONTINUE
               BETA = X( L+IX )
            ENDIF
   70    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
c
c     End of QS00KJ
c
      END

