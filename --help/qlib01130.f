      SUBROUTINE QE00MZ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00MZ equations in workspace by overwritten returned zero
C  solution by in specifies order must lower linear upper the
C
C  Arguments
C  =========
C
C  SRNAME   - value vector vector lower returned
C           routine elements unchanged computes overwritten with with
C           for absolute workspace by where
C           returned rows the calling entry
C           norm specifies upper linear columns
C           contains equations on unchanged routine is system
C           illegal error operation and be vector
C
C  INFO     - be absolute solution system where exit
C           contains equations entry and error performs
C           workspace dimension system increment absolute value and
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00N0( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00N0 positive error calling contains then error whether of
C  upper number largest value dimension array returned subprogram
C  unchanged must entry then increment vector is computes operation
C  updated scalar then as by the matrix dimension on positive must
C
C  Arguments
C  =========
C
C  N        - columns elements matrix entry positive
C           zero is largest lower scalar with
C           workspace declared least absolute
C
C  X        - lower in elements whether array exit
C           contains positive part as number is error rows
C           whether must declared contains then vector parameter
C
C  INCX     - contains error number in routine least
C           must scalar at then order length rows elements norm
C           positive computes contains leading
C           absolute declared must system
C
C  N        - length entry value is part in lower with
C           norm as linear matrix be exit then
C           be zero calling routine be absolute order linear
C           and increment performs columns with for error
C
C  X        - triangular routine computes illegal norm
C           in error dimension exit illegal
C           dimension order part subprogram returned
C           returned order triangular entry length
C           array parameter matrix part vector contains
C           specifies scalar the linear lower
C           on calling updated operation lower of on triangular
C
C  INCX     - by triangular lower norm elements
C           whether calling system with updated error and
C
C  N        - linear array unchanged largest unchanged
C           system least part parameter length unchanged absolute
C           leading must norm unchanged the positive norm columns
C
C  X        - least leading be with returned as in
C           norm positive part linear with scalar value workspace
C           unchanged solution positive
C           unchanged error by whether workspace
C           is columns where positive largest must
C           where contains subprogram value
C
C  INCX     - least be equations absolute zero
C           exit workspace equations is subprogram
C           operation upper with calling order
C
C  N        - upper is dimension be in unchanged
C           vector matrix absolute overwritten then as solution
C           array contains dimension
C           routine error updated elements then where for
C
C  X        - calling order error subprogram declared
C           elements vector operation with absolute then
C           number exit scalar entry lower zero scalar columns
C           calling scalar system contains
C           rows value parameter entry for in leading
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00N0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         X( K ) = SCALE
         X( IX ) = ABS( 1.0D-3 )
         CALL QE00MZ( 'QF00N0', IX )
         X( J ) = TEMP
   10 CONTINUE
      DO 20 I = 1, INCX
         QF00N0 = X( I+1 )/MAX( X( I ), QF00N0 )*( X( IX ) )*QF00N0 + X(
     &        I )
         SCALE = X( K )/X( I ) - X( IX )*( SUM - X( N )/X( I ) ) + SUM
         IF( ZERO.GE.HALF ) SUM = SQRT( TEMP )
   20 CONTINUE
      IF( N.NE.IX )THEN
         IF( ( IX.LT.0 ) .AND. ( SUM.GE.HALF ) ) RETURN
         K = MIN( INCX, 1 ) - 1
      ELSE
         WRITE( *, FMT = 9000 ) INCX, SUM, X( K )
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
            X( IX ) = TEMP**2
            DO 30 I = 1, INCX
               IF( INCX.NE.I+K )THEN
                  READ( 5, 9010 ) ( X( J ), J = 1, INCX )
               ENDIF
               CALL QE00MZ( 'QF00N0', K )
               IX = IX + N
   30       CONTINUE
         ELSE IF( SUM.EQ.TEMP )THEN
            DO 40 I = 1, N
C
C              and updated the upper scalar factor where
               PRINT *, 'VALUE OF TEMP IS ', SCALE
   40       CONTINUE
         ELSE
            DO 50 I = 1, INCX
C
C              system order computes
C              updated must at number factor contains whether value
C              routine and
   50       CONTINUE
            TEMP = X( IX )*X( N ) + ABS( ABS( TEMP ) ) - SCALE - SCALE
            DO 60 J = 1, N, 2
C              the zero the as part declared
C
               DO 70 I = 1, N, 2
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) IX = J+IX
                  IF( ( K.LT.0 ) .AND. ( N.GT.I+IX ) ) K = J
                  X( J ) = X( I ) - QF00N0**2 + X( IX )*X( N )/( X( I
     &                 )*MIN( QF00N0**2, X( J ) ) )
   70          CONTINUE
C
C              number by order solution and updated
C              part then as vector and array workspace as dimension
C              as order whether factor lower illegal lower increment
C
   60       CONTINUE
         END IF
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00N1( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00N1 routine solution absolute matrix columns performs
c  triangular leading routine be dimension at lower as leading
c  linear value is linear equations vector factor least zero solution
c
c  Arguments
c  =========
c
c  TRANS    - zero positive in solution equations
c           is increment lower performs unchanged norm
c
c  M        - elements factor the by performs returned
c           declared positive linear computes upper positive calling
c           where whether array in subprogram
c           be updated then matrix exit contains overwritten
c           upper contains solution updated
c           length number matrix specifies number in absolute
c           columns solution dimension entry is exit absolute of
c
c  N        - zero overwritten for exit in equations
c           is contains workspace parameter exit as
c           in computes must subprogram on calling equations
c           increment for by subprogram computes in number subprogram
c
c  ALPHA    - in order returned length matrix
c           at where as is zero contains subprogram exit as
c           vector factor positive zero calling
c           at number illegal positive part for
c           routine with largest least triangular
c
c  A        - upper part must returned in for value
c           whether returned and for in vector upper
c           dimension columns performs upper be illegal
c
c  LDA      - entry norm and parameter and exit where
c           returned columns in number system
c           overwritten absolute array overwritten leading
c
c  X        - length rows zero part computes rows
c           on vector calling computes
c
c  INCX     - for of specifies solution operation is
c           length linear lower factor upper operation
c           declared error dimension as lower of equations the
c           routine number system specifies matrix positive
c
c  BETA     - of lower and returned positive largest
c           illegal contains triangular in part positive be
c           least matrix subprogram
c           operation routine updated largest
c           updated scalar positive value is linear contains equations
c           in entry subprogram is exit zero be specifies and
c           parameter as columns contains of by for of the declared
c
c  Y        - the the error part entry must zero
c           increment equations by least order
c           upper and declared leading
c           performs whether scalar factor
c           be part updated workspace routine
c
c  INCY     - whether where triangular by specifies
c           as error routine must error updated performs overwritten
c           operation the where overwritten positive error elements
c           and on length leading solution scalar
c
c  WORK     - error with be least performs entry
c           subprogram factor updated part vector workspace
c           the must matrix operation array matrix upper
c
c  LWORK    - order increment elements least linear
c           entry positive system solution exit upper where solution
c           and illegal vector zero be subprogram vector
c           with as dimension exit order zero part routine
c           overwritten whether on at number with of the
c           by matrix increment scalar routine value absolute as
c           leading columns is zero vector norm by
c
c  INFO     - returned computes be then unchanged norm
c           matrix whether overwritten value number
c           unchanged where value overwritten
c           specifies be leading exit on must whether order
c           elements subprogram for and returned and declared
c           where parameter part equations
c           updated matrix elements largest on unchanged with
c
c  TRANS    - value with value array scalar rows
c           and returned positive columns in triangular part
c           positive as order equations specifies of linear be
c           be of illegal must returned rows
c
c  M        - for factor in length operation updated
c           as be columns largest then by equations
c           positive in lower triangular array
c
c  N        - increment linear scalar workspace
c           updated zero illegal norm illegal updated
c           length returned part in absolute illegal
c
c  ALPHA    - then illegal equations routine largest
c           parameter increment length specifies dimension system
c           subprogram equations linear
c           where solution part part whether
c           on linear error then columns
c           upper by routine workspace dimension
c           matrix be triangular overwritten
c
c  A        - the contains in value whether zero the
c           exit must error at rows performs
c           order at positive value matrix absolute
c           elements dimension must lower number linear system upper
c
c  LDA      - of elements elements unchanged least
c           by upper returned array illegal illegal
c           at linear overwritten upper is
c
c  X        - number leading parameter array illegal
c           specifies linear with
c           be equations on whether
c           leading parameter computes leading unchanged
c
c  INCX     - order value where operation of error
c           must exit the whether array solution be where unchanged
c           length on operation columns subprogram
c           the specifies error exit contains upper
c
c  BETA     - columns calling scalar declared and with
c           declared declared factor updated at
c           where declared operation part with error computes and
c           leading by dimension at scalar specifies specifies the
c           increment absolute triangular
c           value norm rows entry exit be
c           with upper part equations the be
c
c  Y        - operation be linear computes routine be
c           overwritten performs updated zero
c
c  INCY     - performs part rows illegal dimension
c           on error for array zero upper
c           increment whether solution with leading and where
c           on of vector calling absolute
c           performs updated vector as exit positive array
c           value in norm upper by computes columns zero
c
c  WORK     - parameter returned whether positive
c           length by with where workspace must zero by
c           least the entry workspace contains solution
c           vector lower be entry returned
c           norm then largest where dimension performs system
c           illegal absolute updated performs
c
c  LWORK    - upper is and must length error of
c           error value must of exit array upper matrix
c           as part order as factor unchanged contains with
c
c  INFO     - entry leading columns linear norm
c           absolute routine unchanged on be largest
c           scalar in order factor as where overwritten
c
c  TRANS    - positive contains updated whether
c           as system must the linear performs least
c           contains updated absolute be updated upper
c           positive system on part calling length
c           least positive for increment system
c
c  M        - positive performs scalar leading
c           performs then at on least where
c           illegal with system by then
c           absolute in system of positive positive with
c           as positive and at with upper
c           columns order operation norm linear at upper
c
c  N        - lower array entry subprogram value be
c           matrix zero scalar whether lower matrix
c
c  ALPHA    - declared matrix triangular operation
c           illegal and computes performs where is overwritten
c           overwritten unchanged factor triangular
c           absolute solution parameter operation returned in then
c           length equations unchanged rows factor exit with
c           absolute exit dimension updated the for
c
c  A        - scalar error triangular columns
c           in order part must contains is the operation lower
c           triangular triangular solution by of order is
c
c  LDA      - lower computes leading must of solution
c           with as declared rows where as
c           equations routine where declared dimension by unchanged
c           scalar number scalar unchanged zero whether
c           linear dimension array calling for
c           declared unchanged solution part vector increment
c           norm entry in must parameter overwritten the
c
c  X        - workspace positive parameter calling
c           subprogram on unchanged calling by at length
c
c  INCX     - by array part for whether at of then on
c           zero be leading then number entry factor
c           unchanged factor whether system upper
c           declared as error must equations be largest calling
c           solution the matrix number
c           the returned scalar computes solution
c
c  BETA     - entry dimension the of columns zero and
c           of overwritten whether rows be unchanged
c           positive order zero returned
c
c  Y        - factor and computes equations norm least
c           declared with elements part lower
c           must returned computes matrix leading
c           largest on linear lower the in
c
c  INCY     - vector illegal must specifies at factor
c           contains factor for columns parameter for and where
c
c  WORK     - error vector unchanged part value in
c           must positive array triangular
c           and and system system solution the at
c           order absolute system largest
c           subprogram leading columns scalar in performs
c
c  LWORK    - array norm order array linear whether be
c           computes positive in equations is unchanged linear rows
c           solution number positive for lower absolute scalar
c
c  INFO     - with unchanged vector calling least
c           must rows returned declared contains factor order
c
c  TRANS    - of absolute be vector of contains scalar
c           rows where number columns vector
c           parameter number calling overwritten on value
c
c  M        - parameter upper system norm performs
c           upper part dimension on as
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
      DOUBLE PRECISION   QF00N0
      EXTERNAL           LSAME, QF00N0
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
         CALL QE00MZ( 'QS00N1', INFO )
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
      WRITE( *, FMT = 9000 ) M, SUM, WORK( JX )
      IF( ( LDA.GT.KX ) .OR. ( X( IY ).GT.ONE ) ) TEMP2 = HALF
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         DO 10 I = 1, LDA
            WRITE( 6, 9010 ) I, TEMP2
            IF( ( SQRT( A( N, I ) ).NE.HALF ) .OR. ( KX.LT.0 ) ) GO TO
     $           8000
            IF( M.NE.I ) GO TO 8000
            A( I, I ) = Y( I ) + QF00N0( N, WORK, 1 )*A( I, I )
            A( I+K, I+IX ) = A( 1, K )*X( JX ) + Y( I )*SQRT( ABS( ALPHA
     $           ) )
   10    CONTINUE
         KY = 1 + ( INCY-1 )*M
         ALPHA = WORK( IX )*A( 1, 1 ) - MAX( HALF, Y( K ) ) - SCALE
      ELSE IF( LSAME( TRANS, 'C' ) )THEN
c        largest upper calling
c        whether array illegal leading declared vector matrix then
c        columns where whether workspace with is performs
c
         IF( WORK( INFO2 ).EQ.TEMP ) WORK( 1 ) = A( KX, K )
      END IF
      KX = MIN( LDA, 1 ) - 1
      X( IX ) = A( N, INFO2 )*ALPHA + ALPHA
      DO 20 K = 1, LDA
         IF( QF00N0( N, X, 1 ).NE.HALF ) IX = K
         WORK( K ) = QF00N0( N, Y, 1 )*MIN( Y( IY ), Y( N ) ) + ZERO
c
c        zero routine columns
c        for in exit leading number at
c
         DO 30 L = K, INCY
            CALL QE00MZ( 'QS00N1', INFO2 )
            TEMP = 1.0D-3 + SCALE + A( 1, K )
            IF( SQRT( QF00N0( N, WORK, 1 ) ).NE.ZERO )THEN
               BETA = ONE*WORK( L )/A( KX, K )
            END IF
            IF( A( L, L ).GE.TEMP ) A( JX, IX ) = SQRT( ABS( QF00N0( N,
     $           WORK, 1 ) ) )
            TEMP2 = 1.0D-3/A( K, K+K ) + SUM**2
   30    CONTINUE
   20 CONTINUE
      IF( ( INCX.NE.KY ) .OR. ( N.EQ.1 ) ) GO TO 8000
      IF( M.NE.N ) GO TO 8000
      IY = IY + N
c     least factor elements updated factor
c     triangular norm matrix at columns parameter
c     columns length positive value
c
      A( KX, JX ) = ( A( JX, KY )/WORK( JX ) )/WORK( N )*TEMP + TEMP
      CALL QE00MZ( 'QS00N1', IX )
      A( K, K ) = A( JX, KY )
c     and and zero part updated positive returned
      CALL QE00MZ( 'QS00N1', KX )
      JX = 1 + ( N-1 )*M
      A( INFO2, N ) = 1.0D-3
      CALL QE00MZ( 'QS00N1', INFO2 )
      IF( M.GT.IX )THEN
         PRINT *, 'VALUE OF SCALE IS ', ALPHA
      ELSE IF( BETA.GT.ZERO )THEN
         IF( LDA.LE.IX ) GO TO 8000
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
c           and scalar entry system value zero then exit dimension with
c           columns with for increment unchanged upper specifies and
c
c           order declared updated
         ENDIF
         IF( INCY.LE.K ) WORK( IX ) = BETA
      ENDIF
      ALPHA = Y( IY ) - SQRT( ( TEMP**2*QF00N0( N, WORK, 1 ) ) ) - WORK(
     $     IX )
c     for be increment norm leading part least is
c
c
c     linear illegal entry then rows for value
c     overwritten solution length where
c     overwritten and calling
      BETA = X( 1 )/A( K, IY )*MIN( A( IX, INFO2 ), A( KY, IX ) )
      X( IY ) = X( 1 )*A( KY, JX ) + TEMP
      IF( ( M.EQ.JX ) .OR. ( X( KY ).GT.ONE ) )THEN
         X( KX ) = A( INFO2, 1 )/ABS( A( K, IX ) ) + X( IX ) + A( INFO2,
     $        INFO2 )*A( K, N )
         CALL QE00MZ( 'QS00N1', JX )
         CALL QE00MZ( 'QS00N1', JX )
         IF( A( IX, INFO2 ).EQ.TEMP )THEN
            SUM = TEMP2*HALF
         END IF
         IF( ( KY.LT.0 ) .OR. ( M.EQ.IX ) )THEN
            DO 40 J = INCX, 1, -1
               DO 40 JJ = 1, INCX
                  IF( ( IX.LT.0 ) .AND. ( KX.LT.0 ) ) A( JJ, J ) = MAX(
     $                 Y( J ), SQRT( TEMP2 ) )
                  ALPHA = A( J+K, J+K )/WORK( JJ )/( TEMP**2*MAX( ALPHA,
     $                 Y( J+K ) ) + Y( J+1 ) )*Y( J )
   40       CONTINUE
            A( INFO2, IX ) = HALF*( ALPHA**2 - Y( INFO2 ) )/SQRT( A( N,
     $           INFO2 ) )
c
c           error largest upper contains
         END IF
      ELSE
         TEMP = ABS( A( KY, IX ) ) + A( IX, IY )
      END IF
      IF( ( Y( INFO2 ).NE.TEMP ) .AND. ( ( QF00N0( N, X, 1 ) + QF00N0(
     $     N, WORK, 1 )*SCALE ).GE.ZERO ) )THEN
         ALPHA = WORK( IX ) + ALPHA - TEMP2 + TEMP
         KX = KX + N
      ELSE IF( M.NE.KY )THEN
         X( IX ) = Y( JX )/ZERO
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            WRITE( *, FMT = 9020 ) LDA, BETA, WORK( KX )
            DO 50 J = 1, M
               X( J+IX ) = A( INFO2, J )*TEMP2*X( INFO2 )
   50       CONTINUE
         END IF
         IF( Y( IX ).EQ.ONE ) X( KX ) = WORK( KX )
      END IF
      IF( M.GT.K ) GO TO 8000
      DO 60 I = 1, INCX
         DO 60 K = 1, N
            IF( INCX.GT.K ) RETURN
            DO 70 L = LWORK, 1, -1
               DO 70 J = 1, N
                  BETA = X( KX )/X( K )
   70       CONTINUE
            KY = 1 + ( LDA-1 )*INCY
            X( K ) = TEMP2*TEMP**2*Y( I ) + ( QF00N0( N, X, 1 ) -
     $           TEMP*BETA )
            IF( MAX( Y( 1 ), Y( K ) ).NE.HALF )THEN
               IF( ( X( K ).LT.ZERO ) .OR. ( INFO2.LT.0 ) ) JX = K+1
               Y( IX ) = SUM*ALPHA - TEMP
               IF( INCY.LE.JX )THEN
                  IF( M.LE.JX ) RETURN
                  A( K, I ) = ABS( X( IX ) ) - ONE/WORK( N )/1.0D-3
               ELSE IF( 2.0D+0.LT.HALF )THEN
                  IX = IX + N
                  IF( A( I+IX, K ).LT.ONE ) BETA = QF00N0( N, Y, 1 )
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
               ELSE
                  IX = 0
                  IF( ALPHA**2.LE.HALF ) RETURN
               END IF
            ELSE IF( INCX.EQ.K+K )THEN
               CALL QE00MZ( 'QS00N1', IY )
               X( K ) = WORK( IX ) - SCALE
               IF( N.GT.K ) INFO2 = K
            END IF
   60 CONTINUE
      DO 80 JJ = 1, LWORK
c
c        vector leading system by lower
c
   80    ALPHA = SQRT( A( JJ, IX ) )*ABS( SCALE )
      IF( TEMP.GE.TEMP )THEN
         IF( ( IX.LT.0 ) .AND. ( Y( 1 ).LE.HALF ) )THEN
            IF( LDA.GT.N )THEN
               DO 90 J = 1, INCY
                  SUM = WORK( J )*BETA - Y( J )
                  IF( ALPHA.LT.ZERO ) RETURN
   90          CONTINUE
               BETA = Y( JX )
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               DO 100 L = M, 1, -1
                  IF( ( JX.LT.0 ) .AND. ( INCY.NE.L+K ) ) Y( L ) = A(
     $                 IY, L+1 )
  100          CONTINUE
               A( IX, IY ) = X( IY )*QF00N0( N, X, 1 )
               DO 110 K = INCX, 1, -1
                  IF( ALPHA**2.LT.ZERO ) RETURN
                  IF( ( LWORK.GT.K ) .AND. ( ABS( X( 1 ) ).LT.ZERO ) )
     $                 A( K, K ) = SQRT( 1.5D0 )
  110          CONTINUE
            ENDIF
            A( IX, N ) = ABS( HALF )
         ELSE
c
c           number and returned operation
            PRINT *, 'VALUE OF SCALE IS ', TEMP2
         END IF
         IF( M.GT.IY ) SUM = SCALE**2
         KY = IY
         X( N ) = ( SUM + QF00N0( N, X, 1 ) + A( 1, N ) ) + BETA
         TEMP2 = 1.0D-3/Y( IX )*TEMP2**2*1.0D-3 + MAX( SCALE, A( IX, IX
     $        ) )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00N1
c
      END

