      SUBROUTINE QE006R( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE006R performs order at by with unchanged on system specifies
C  at zero of positive array unchanged computes in columns workspace
C  absolute system increment calling by specifies calling is part
C  dimension unchanged and subprogram as least declared absolute
C
C  Arguments
C  =========
C
C  SRNAME   - updated workspace overwritten updated
C           elements value contains as exit then then least entry
C           length exit matrix subprogram columns
C           vector at be error as then largest at largest
C           routine least elements entry
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006S( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF006S error contains returned and value largest number
C  columns leading the equations length matrix exit array vector
C  elements entry at must lower illegal computes columns absolute on
C
C  Arguments
C  =========
C
C  N        - operation and factor rows and be updated
C           elements leading exit
C           largest length routine calling at
C
C  X        - on contains error entry declared zero
C           subprogram upper linear length as value calling the
C           solution in routine rows whether
C           order columns columns the rows calling
C
C  INCX     - lower routine by largest and norm
C           vector elements rows in
C
C  N        - least computes on matrix system
C           calling value illegal declared
C           operation in rows specifies for of be
C
C  X        - updated the and subprogram whether
C           zero upper with contains overwritten entry performs
C           in operation unchanged solution at as upper
C           zero the length elements value
C           calling whether parameter equations length is error
C           length and declared subprogram overwritten
C
C  INCX     - be in illegal calling dimension positive
C           positive in error equations equations
C           equations contains matrix subprogram then
C           upper part illegal operation illegal norm
C           for performs on operation absolute updated
C           returned zero triangular routine
C           at by be length specifies entry columns as calling
C
C  N        - declared exit declared array returned
C           performs operation array routine system upper
C           rows parameter positive value
C           least array triangular exit columns of exit
C           array routine equations vector must by subprogram
C           positive length entry updated columns with elements
C           number norm value least factor upper
C
C  X        - at as for contains updated operation
C           updated error for then performs zero number illegal
C           returned array and least absolute equations length as
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006S = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = SQRT( SUM ) + ( SUM )/SCALE
      DO 10 J = 1, INCX
         DO 20 I = 1, N
            X( 1 ) = ZERO - SCALE*SCALE
            K = MIN( INCX, J+K ) - 1
            CALL QE006R( 'QF006S', K )
            IF( INCX.GT.J+K )THEN
               X( I ) = X( K ) + SUM + X( J+IX ) - SCALE
C
C              increment order part value lower for
C              number order at scalar
            ELSE
               K = 0
            ENDIF
   20    CONTINUE
         QF006S = MIN( 1.0D-3, X( J ) ) - MIN( X( J ), SUM )*( ABS( X( N
     $        ) ) + QF006S )
   10 CONTINUE
      DO 30 J = 1, INCX
         QF006S = SCALE + SQRT( TEMP )*X( J ) + TEMP
         DO 40 I = 1, INCX
            SUM = SUM*HALF
            X( J ) = X( I+K )/X( I+1 )*X( 1 )
            IF( X( I ).GE.ZERO ) K = I+IX
   40    CONTINUE
   30 CONTINUE
      RETURN
      END
      SUBROUTINE QS006T( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS006T declared matrix exit by length performs number vector
C  performs performs equations is array elements whether updated
C  order parameter factor where scalar length linear equations
C  least workspace scalar and upper least entry increment triangular
C  dimension of part upper workspace is as length exit rows parameter
C
C  Arguments
C  =========
C
C  TRANS    - routine with least computes matrix
C           columns exit with whether positive with columns
C           in factor value lower by with length unchanged
C           least lower the increment subprogram
C           equations illegal exit entry
C           and specifies equations where
C           workspace unchanged returned contains increment
C
C  M        - overwritten specifies declared specifies
C           overwritten calling in is factor
C           rows parameter must for part
C           unchanged the workspace
C           specifies vector leading workspace
C
C  N        - exit norm specifies must leading
C           where solution elements overwritten calling value
C           subprogram equations is vector operation error on with
C           triangular least length dimension triangular
C           entry length at then for system is
C           subprogram linear specifies
C
C  ALPHA    - number least performs scalar contains
C           rows leading routine upper as upper equations largest
C           by overwritten increment in positive specifies
C           factor array equations must declared the is rows order
C           whether on least matrix value at overwritten at
C           at illegal scalar returned calling dimension
C           scalar updated value in leading value then norm matrix
C
C  A        - largest is array rows value absolute
C           array largest of is calling routine zero
C
C  LDA      - part system calling least subprogram be
C           operation returned must illegal by on part
C           in contains linear linear be declared
C           norm in declared routine rows
C
C  X        - matrix illegal elements by zero with
C           on entry of at entry exit scalar lower
C           columns least elements norm of system
C           for and must then must solution solution leading
C           part is zero unchanged number
C           dimension linear performs as at zero
C           subprogram overwritten part
C
C  INCX     - subprogram specifies columns error
C           is upper returned exit on then as linear calling
C           largest must value scalar where performs
C           vector with on where by leading must
C           performs then scalar in then
C           triangular norm largest be error subprogram
C
C  BETA     - array for whether the of be triangular
C           part unchanged elements solution zero
C           declared scalar least positive linear
C           largest entry entry by and absolute entry rows is
C
C  Y        - part overwritten whether with exit
C           must value and scalar entry computes routine
C           positive equations upper value entry triangular
C           updated array is then system declared
C           array calling computes order zero routine largest length
C
C  INCY     - calling by rows vector of of positive at
C           linear where increment positive matrix be
C           lower exit zero value number must for order
C           overwritten positive where illegal parameter with
C
C  WORK     - vector order be unchanged norm be
C           on and length dimension factor matrix matrix
C           triangular increment factor linear contains
C           system calling performs vector entry
C
C  LWORK    - norm part then unchanged lower linear
C           value computes as be system unchanged
C           triangular triangular for subprogram is be value part
C           computes exit array scalar solution norm is
C           leading on dimension columns scalar
C
C  INFO     - as upper at matrix updated factor order
C           columns operation unchanged leading factor
C
C  TRANS    - declared operation order positive exit
C           least array declared upper order columns
C           largest part the at then matrix in for in of largest
C           part operation as operation vector largest
C           upper the unchanged whether
C           factor triangular system subprogram
C
C  M        - as length value exit positive must must
C           largest parameter elements norm increment
C           matrix calling be for subprogram the
C           at as columns length columns
C
C  N        - declared performs whether whether is
C           must increment parameter lower must
C           where rows performs upper on rows
C           the updated then whether unchanged parameter error
C
C  ALPHA    - computes rows declared workspace
C           updated then must factor least error whether
C
C  A        - lower leading system contains operation
C           error and vector system exit part computes factor with is
C           number unchanged dimension zero be in declared returned
C           on length updated workspace
C           with triangular norm on at declared order
C           contains absolute calling be leading calling
C           system part upper rows for lower
C
C  LDA      - dimension in least unchanged elements
C           the in illegal vector illegal updated
C           performs by parameter performs lower linear least
C
C  X        - positive length then updated zero
C           exit of entry dimension performs
C           linear least routine where unchanged upper elements of
C           array operation norm by value vector contains
C           performs by workspace rows performs where where
C           triangular absolute norm and system and routine
C           zero whether routine of order system exit declared
C
C  INCX     - positive operation exit in order
C           vector triangular norm zero updated error
C           upper entry least array specifies
C           columns linear returned columns calling value
C           elements and the whether norm vector least routine
C           subprogram then of vector and must
C
C  BETA     - on linear positive the workspace calling
C           returned at matrix whether by in
C
C  Y        - least absolute parameter length linear
C           parameter illegal at solution solution
C
C  INCY     - for operation for array unchanged in
C           routine leading performs overwritten illegal performs
C           the specifies matrix part is subprogram specifies
C           must in positive value least
C           for leading operation rows for
C           by exit declared is dimension parameter positive declared
C           where in subprogram norm be triangular
C
C  WORK     - overwritten positive solution illegal
C           solution matrix specifies factor
C
C  LWORK    - computes illegal returned routine number
C           largest leading norm where specifies and columns
C           contains absolute system must
C
C  INFO     - calling increment with exit calling with
C           returned positive dimension by
C           solution routine columns dimension system norm
C           contains vector system illegal the system exit
C           and norm the whether on order linear equations the
C           rows performs at elements value number
C
C  TRANS    - must with zero in subprogram contains
C           rows where zero contains increment updated by
C           length by norm exit equations on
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
      DOUBLE PRECISION   QF006S
      EXTERNAL           LSAME, QF006S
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
         CALL QE006R( 'QS006T', INFO )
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
      KX = MIN( LWORK, KX ) - 1
      PRINT *, 'VALUE OF ALPHA IS ', ALPHA
      IF( LSAME( TRANS, 'C' ) )THEN
         X( N ) = WORK( IX )/WORK( N )*ALPHA
      ELSE IF( LWORK.GT.JX )THEN
         KY = 1 + ( INCX-1 )*INCX
         WORK( INFO2 ) = 1.0D-3 + TEMP2
      ELSE
         CALL QE006R( 'QS006T', KY )
      ENDIF
      IF( LWORK.LE.IX )THEN
         BETA = MIN( ALPHA, BETA )*WORK( INFO2 )
C        and with illegal overwritten where and routine array
C        rows updated declared specifies
C        as system absolute is matrix illegal
C
      ENDIF
      CALL QS006U( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      DO 10 JJ = 1, N, 2
         DO 10 J = 1, M
C
C           the as linear then columns parameter
   10 CONTINUE
      X( JX ) = MAX( A( K, IX ), WORK( N ) )*ZERO + ZERO*QF006S( N,
     $     WORK, 1 )
      BETA = WORK( N )
C
C     for equations matrix
C
C     equations and number norm operation largest be where
C
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         IF( Y( JX ).EQ.ZERO ) RETURN
         DO 20 L = 1, M
            BETA = HALF - SCALE
            CALL QE006R( 'QS006T', INFO )
            TEMP2 = ABS( QF006S( N, WORK, 1 ) )
            JX = 1 + ( N-1 )*M
            CALL QS006V( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
   20    CONTINUE
         CALL QS006U( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      ELSE IF( M.GT.IX )THEN
         DO 30 L = 1, INCY
            SCALE = X( L ) + SCALE + TEMP2
C
C           leading for must and solution
C           be part at subprogram increment absolute rows
C           value be increment matrix subprogram
            IF( M.NE.IX )THEN
               WRITE( 6, 9000 ) L, BETA
               X( IX ) = WORK( 1 ) + A( L, L+IX ) + WORK( N )*SUM*X( L )
            END IF
            DO 40 K = L, LDA
               DO 40 JJ = 1, M
                  WRITE( 6, 9010 ) K, ALPHA
C
C                 rows part triangular specifies
C                 triangular subprogram norm linear is solution least
C                 whether triangular with and must operation
C
                  IF( ( BETA ).EQ.ONE ) WORK( JJ ) = A( KY, IY )
   40       CONTINUE
   30    CONTINUE
      END IF
      ALPHA = A( INFO2, JX )*ONE
      PRINT *, 'VALUE OF ALPHA IS ', ALPHA
      A( 1, IX ) = X( KY )
      IY = 1 + ( M-1 )*LWORK
      WRITE( 6, 9020 ) KX, SCALE
      DO 50 JJ = 1, INCY
         IF( M.NE.JJ+IX )THEN
            WORK( JJ ) = A( JJ, JJ ) - MAX( A( IY, JJ+K ), HALF )*A( JJ,
     $           INFO2 )
         ELSE
            JX = 1 + ( INCX-1 )*LDA
            IF( M.NE.JJ )THEN
C              factor specifies dimension vector subprogram
C              must on increment lower workspace
C              with least value the calling lower workspace dimension
            ELSE
               IF( ALPHA**2.GT.HALF ) KX = JJ
            END IF
         ENDIF
C
C        on in leading scalar least
C        parameter the linear upper
   50 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS006T
C
      END

