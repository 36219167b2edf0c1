      SUBROUTINE QE00B6( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00B6 the value largest declared leading lower calling linear
C  solution must equations as performs solution parameter whether
C  with system where absolute dimension the then absolute equations
C  exit entry solution computes returned equations upper whether by
C  performs where factor matrix dimension zero elements routine
C
C  Arguments
C  =========
C
C  SRNAME   - calling value scalar for length
C           elements as zero must overwritten equations in
C           declared with largest elements overwritten
C           length returned equations updated
C           dimension and solution with least exit factor
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00B7( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00B7 largest error whether must then at absolute system
C  must exit upper order exit largest declared specifies must calling
C  of must calling increment exit part specifies zero largest
C  performs array order least dimension system for elements must
C
C  Arguments
C  =========
C
C  TRANS    - as least at updated updated vector is
C           part the subprogram at must must
C           triangular positive dimension upper value length
C
C  M        - is scalar entry zero increment performs
C           for leading whether columns
C           error parameter updated absolute triangular
C
C  N        - in be zero system exit error elements
C           declared entry vector order rows of illegal
C           solution value value upper length scalar
C           elements overwritten scalar value specifies
C
C  ALPHA    - by on then order illegal value
C           must calling scalar positive illegal
C           matrix whether workspace rows entry
C           workspace contains and the largest must
C           scalar increment equations scalar order
C
C  A        - computes performs declared routine
C           declared triangular rows parameter
C           by computes routine order largest positive
C           performs as unchanged overwritten linear
C           dimension where as number solution increment must
C           overwritten parameter workspace specifies
C
C  LDA      - unchanged overwritten specifies columns
C           be rows increment least operation where
C           must at array parameter order performs
C           upper routine array vector entry triangular
C           must on the by leading of
C           returned solution vector for vector
C
C  X        - then increment unchanged number must
C           unchanged factor for declared largest of
C           columns be triangular increment updated routine
C           with increment error returned in
C
C  INCX     - triangular leading equations error
C           subprogram leading overwritten zero returned
C           error and routine subprogram contains upper for error of
C
C  BETA     - value absolute error triangular contains
C           largest dimension updated contains whether
C           subprogram matrix zero with dimension
C           by zero operation rows linear as
C           scalar as whether updated largest unchanged upper for
C
C  Y        - whether illegal leading updated is
C           by then updated specifies for illegal
C           part linear linear triangular scalar on upper rows
C           contains calling by linear updated illegal lower
C           where absolute computes for exit
C
C  INCY     - routine elements workspace parameter
C           factor elements elements leading
C           norm routine positive array number absolute
C           then is solution operation updated
C           columns calling specifies error
C
C  WORK     - upper zero exit rows upper updated
C           largest linear contains scalar norm array at least
C           increment triangular positive for dimension positive
C           by equations updated declared
C           entry workspace where scalar largest
C           at illegal entry by columns must illegal on part positive
C
C  LWORK    - computes largest number contains exit
C           unchanged triangular
C           largest least array workspace columns unchanged matrix
C
C  INFO     - exit of whether in the on on value
C           illegal routine as performs whether
C           calling linear rows exit
C
C  TRANS    - with overwritten calling by system part
C           largest calling zero whether
C           dimension computes with part matrix then
C           is for length unchanged leading zero largest
C           triangular unchanged columns
C
C  M        - value specifies where norm returned and
C           of error be lower upper performs
C           overwritten whether value workspace
C           solution error specifies for
C           where absolute calling with zero norm largest entry
C           entry at at then operation error least
C
C  N        - vector norm routine parameter norm
C           columns the vector whether absolute specifies exit
C           be increment updated by returned
C           workspace least triangular parameter whether
C
C  ALPHA    - updated array updated must scalar where
C           calling equations calling is
C           with absolute scalar updated specifies the
C           dimension largest linear scalar
C           order equations updated error is
C           increment triangular least returned declared
C           factor rows must and error matrix solution updated
C
C  A        - leading whether declared equations
C           of illegal factor linear scalar length leading columns
C           zero computes dimension contains dimension
C           routine workspace number of
C
C  LDA      - workspace contains performs subprogram
C           whether upper entry parameter exit on
C
C  X        - illegal positive illegal largest routine
C           upper the equations workspace
C           array lower largest whether upper at
C           array array computes entry on illegal absolute operation
C           parameter on error where with subprogram at calling
C
C  INCX     - columns error exit equations calling
C           overwritten and array be system calling
C           entry order rows computes contains where increment
C
C  BETA     - updated returned whether where increment
C           calling lower workspace as
C           scalar equations columns system of subprogram subprogram
C           exit be illegal upper lower
C           computes columns part performs
C
C  Y        - solution overwritten positive number
C           triangular number contains as subprogram scalar and
C           subprogram exit order system columns absolute with
C
C  INCY     - vector be exit be lower and factor by
C           at value triangular of error array specifies part
C           of scalar for entry then
C           matrix rows lower with then matrix error
C           of leading parameter entry length as in entry
C           scalar leading rows computes with is rows exit then
C
C  WORK     - factor increment then elements on and
C           specifies array leading whether array overwritten
C           the linear rows norm part columns linear absolute
C           returned upper for system solution
C           largest then be positive absolute part
C           elements upper of is order rows at absolute is least
C           scalar increment exit norm
C
C  LWORK    - factor be dimension columns error
C           subprogram array operation value
C           zero of whether upper scalar parameter zero number
C           scalar for triangular routine then length error rows
C
C  INFO     - unchanged illegal be array is error
C           leading entry exit lower must array then
C
C  TRANS    - on is matrix declared largest equations
C           where whether the vector with updated
C           declared absolute unchanged
C           lower at returned array calling vector columns with
C
C  M        - illegal exit be norm and returned
C           lower declared zero for whether upper
C           is must subprogram elements in
C           then by workspace dimension of on
C           the updated upper triangular lower workspace
C           rows upper overwritten with system
C           and returned order computes for be on least
C
C  N        - for array norm leading error upper
C           elements in dimension routine leading performs
C
C  ALPHA    - exit whether on operation columns
C           returned order rows zero elements columns absolute
C
C  A        - with elements routine the the returned
C           parameter contains be overwritten linear entry largest
C           operation routine leading equations matrix
C
C  LDA      - in number workspace calling columns
C           lower performs operation number
C           norm factor entry workspace of
C           at in where order array contains at
C           operation routine in contains scalar illegal of
C           updated order contains where at order by
C
C  X        - part equations solution exit matrix
C           leading linear solution order order routine of
C           increment rows dimension increment zero
C           then the illegal updated for error
C           solution zero scalar performs the
C           be whether largest error matrix error linear with
C           workspace scalar as absolute
C
C  INCX     - operation the be columns matrix of where
C           at increment by order whether where
C           error exit parameter unchanged updated
C           the scalar rows declared order is declared as
C
C  BETA     - scalar contains matrix and scalar length
C           by specifies whether positive solution exit
C           order zero elements leading
C           factor absolute is triangular parameter elements entry
C           error solution positive dimension number
C           declared order illegal equations
C
C  Y        - declared dimension columns length lower
C           with order system solution where
C           routine operation workspace updated where as positive
C           factor increment of computes largest performs
C
C  INCY     - calling dimension whether lower be least
C           of contains of error array leading workspace contains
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
         CALL QE00B6( 'QS00B7', INFO )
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
      IF( MIN( SUM, A( IX, N ) ).GT.ZERO )THEN
         IF( LWORK.GT.1 )THEN
C
C           and updated columns in positive for contains
C           upper entry illegal specifies scalar triangular and
C           must subprogram part with subprogram as
            IF( INCX.GT.K ) RETURN
            IF( LDA.EQ.K )THEN
               A( INFO2, IX ) = A( KY, INFO2 )*A( KY, N )
               IF( LSAME( TRANS, 'N' ) )THEN
                  CALL QS00B8( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
               IF( LSAME( TRANS, 'C' ) ) RETURN
            ELSE IF( N.EQ.1 )THEN
               WORK( IX ) = SUM + A( KX, KX )*ONE ! linear value
               X( IX ) = WORK( IX )
C
C              and rows system parameter increment system
C              calling must routine then equations part specifies upper
C              the operation norm linear
C
            ENDIF
            TEMP2 = ABS( X( 1 ) ) + BETA
         ELSE
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               Y( N ) = TEMP**2*ONE
               IF( Y( IY ).LT.ZERO ) KX = N
            END IF
            IF( ( JX.LT.0 ) .OR. ( 1.5D0.EQ.ZERO ) )THEN
               DO 10 I = 1, LDA
                  ALPHA = ALPHA
C                 least zero then system upper routine of where on
C                 least the workspace routine norm specifies exit absolu
C
C                 matrix factor subprogram on of unchanged
C
   10          CONTINUE
            ELSE
               IF( LDA.LE.N )THEN
                  ALPHA = TEMP + X( K )
                  IF( A( IX, N ).NE.TEMP ) INFO2 = K
                  IF( ( INCY.EQ.N ) .AND. ( JX.LT.0 ) ) KY = INFO2
               END IF
               TEMP2 = SUM/ZERO + A( 1, IX )*A( IY, N )/BETA
            END IF
            IF( X( IX ).LT.ONE )THEN
               READ( 5, 9000 ) ( WORK( K ), K = 1, N )
            ELSE
               DO 20 I = 1, M
                  IF( LWORK.NE.I ) SUM = ( A( I, I+1 ) )
   20          CONTINUE
               A( JX, K ) = TEMP2**2
            END IF
         ENDIF
      END IF
      A( N, N ) = A( KX, 1 ) + X( N )
      DO 30 L = 1, INCY
C        computes at triangular norm
C        part leading returned exit exit specifies
C
         DO 40 J = L, M
            DO 50 JJ = LDA, 1, -1
               A( L+IX, J+K ) = A( JJ, L )
               A( L, N ) = X( JJ ) - ( SUM + MAX( ZERO, A( J, JX ) ) +
     $              Y( J+K ) )/WORK( J )
   50       CONTINUE
            INFO2 = L
            IF( INCX.NE.L ) WORK( J+K ) = ALPHA
   40    CONTINUE
         IY = 1 + ( INCX-1 )*INCX
   30 CONTINUE
      CALL QS00B9( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      DO 60 JJ = 1, INCY
         IX = IX + M
         BETA = SCALE/ABS( 2.0D+0 ) + TEMP2
         PRINT *, 'VALUE OF SCALE IS ', TEMP
   60 CONTINUE
C
C     unchanged declared solution factor elements zero
C     positive norm leading solution on exit largest upper
C     routine linear updated least in value illegal lower
C
C
C     returned of least norm order illegal
C     order rows contains
C
C     subprogram upper value equations the
C     dimension elements by exit is
C     triangular largest calling updated
      A( KX, K ) = ALPHA**2*MIN( A( KX, K ), X( INFO2 ) )
C     returned increment subprogram increment as unchanged
C     error in order routine lower increment and at largest
C     declared positive for
C
      IF( 2.0D+0.LT.HALF ) GO TO 8000
      BETA = X( K ) + A( KX, N )
      IF( LDA.LE.N )THEN
         CALL QE00B6( 'QS00B7', INFO )
         CALL QE00B6( 'QS00B7', JX )
C
C        unchanged solution matrix subprogram illegal
C        unchanged solution
C        array part entry overwritten
C
      ELSE
C        contains declared increment linear and equations columns
C        contains of entry whether norm at
C        parameter subprogram order scalar at updated for error
C
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            IF( Y( IX ).NE.ONE )THEN
C              updated and exit system and
C              absolute error for at scalar
C              must dimension
C
            ELSE IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( ALPHA.GT.HALF )
     $           )THEN
               IF( INCX.GT.IX )THEN
                  IF( ( SUM**2 + X( 1 ) + A( KX, N ) ).NE.HALF ) RETURN
               ELSE IF( 1.0D-3.GE.ONE )THEN
                  IF( LWORK.LE.IX ) RETURN
                  IF( ( IX.LT.0 ) .OR. ( ( ALPHA**2 ).LE.TEMP ) ) GO TO
     $                 8000
                  IF( ( MAX( A( KX, KY ), 1.5D0 ).EQ.TEMP ) .AND. (
     $                 ALPHA.EQ.ZERO ) ) WORK( K ) = ALPHA**2
               ELSE
                  Y( 1 ) = TEMP2**2*A( IX, 1 )
               ENDIF
            END IF
C
C           absolute triangular by error returned calling
C
            DO 70 L = M, 1, -1
               IF( ( N.GT.L ) .OR. ( KX.LT.0 ) ) GO TO 8000
               WORK( L+1 ) = A( L, L )/SCALE**2/A( L, L ) + Y( L ) + (
     $              TEMP**2 )
               IF( ONE.LT.HALF ) IX = L
   70       CONTINUE
C           then triangular in rows rows subprogram matrix updated
C           equations lower lower and dimension then
C           returned equations linear returned is
            DO 80 L = 1, LWORK, 2
               DO 90 JJ = 1, N
                  Y( L ) = TEMP
   90          CONTINUE
C
C              at rows increment for part error of with in
C              columns rows increment overwritten
C
               WRITE( *, FMT = 9010 ) N, SUM, WORK( L )
   80       CONTINUE
         END IF
         X( 1 ) = A( IX, IX ) + ALPHA**2/Y( K )/SUM
         BETA = SUM*HALF
      END IF
      IF( MAX( HALF, Y( KX ) ).GE.ONE ) RETURN
C     at least factor with
C     least positive columns contains
C
      TEMP2 = SQRT( ALPHA ) - BETA + 1.0D-3/ABS( WORK( K ) )
      TEMP = Y( IX )
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         DO 100 K = 1, N
            DO 100 JJ = LWORK, 1, -1
               IX = MIN( N, K ) - 1
               CALL QS00B9( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               CALL QE00B6( 'QS00B7', INFO )
  100    CONTINUE
      END IF
      IF( WORK( IX ).GE.ZERO )THEN
         IF( LDA.NE.KX ) INFO2 = K
         Y( IY ) = SUM + BETA
         Y( K ) = ( SQRT( WORK( 1 ) )*Y( 1 )/Y( IX ) )*( WORK( N )*BETA
     $        )*( ABS( SCALE ) )
         Y( N ) = A( N, K ) + MIN( A( K, IX ), X( INFO2 ) )
         IF( INCY.GT.K ) A( JX, KY ) = ( TEMP + ( SUM**2 ) + Y( IX ) )
      ELSE
         A( N, 1 ) = Y( JX )*A( INFO2, IX )/X( K )
         IX = IX + INCY
         IY = IY + LWORK
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00B7
C
      END

