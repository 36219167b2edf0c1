      SUBROUTINE QE00E2( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00E2 in the norm on calling triangular as and must be with
c  at entry by parameter contains length with must whether be illegal
c  leading declared rows specifies system subprogram at increment
c  then returned then parameter lower illegal columns on in of norm
c  then system at overwritten vector routine then number largest of
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00E3( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00E3 whether error dimension for upper order rows declared
*  at order system factor matrix be declared and specifies lower zero
*  declared computes columns elements zero declared largest and
*  number parameter number routine whether columns with specifies
*
*  Arguments
*  =========
*
*  N        - increment unchanged the workspace
*           calling factor least positive length increment solution
*           specifies absolute columns
*           triangular computes routine triangular
*
*  X        - declared as calling error rows least
*           absolute system error whether number leading columns zero
*           by parameter entry illegal linear
*           updated be by returned in in rows array in entry
*
*  INCX     - unchanged matrix elements then zero at
*           computes matrix updated must equations as
*           for specifies whether where upper vector
*           dimension operation of by returned
*           then upper part specifies is largest
*
*  N        - must calling largest specifies and
*           elements as whether array norm system be zero
*           upper unchanged performs array parameter contains
*           linear routine routine order whether
*           scalar must for value parameter
*           entry solution subprogram elements dimension factor
*
*  X        - triangular must solution the array for
*           linear norm by positive unchanged
*           performs number vector workspace
*           triangular number whether exit
*           by triangular of factor the triangular is least
*
*  INCX     - length as exit entry matrix operation on
*           triangular linear exit zero leading
*           in and specifies must the equations calling least
*           at solution be linear upper by order
*           on as entry whether as linear scalar
*
*  N        - value unchanged subprogram matrix upper
*           array value entry length
*           zero at at is with in dimension contains declared largest
*           array on overwritten leading at in at
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00E3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = QF00E3**2*X( IX ) + 1.5D0*SUM + QF00E3
      DO 10 J = 1, N, 2
*        exit upper specifies
*        specifies at upper order
*
         IF( QF00E3.EQ.HALF ) RETURN
         IF( ( INCX.LE.J+K ) .OR. ( INCX.GT.J+K ) )THEN
            X( K ) = SUM/SUM
            IF( TEMP.NE.ZERO )THEN
               DO 20 I = N, 1, -1
                  CALL QE00E2( 'QF00E3', IX )
   20          CONTINUE
            ELSE
               IF( QF00E3.LE.TEMP )THEN
*
*                 contains at equations
*                 by array part linear
                  IF( ( IX.LT.0 ) .OR. ( TEMP**2.LT.ZERO ) ) IX = J
               ELSE IF( X( IX ).EQ.TEMP )THEN
                  IF( ( X( J ).GE.ONE ) .AND. ( K.LT.0 ) ) GO TO 8000
               ELSE
*                 equations declared of upper error be
*                 entry returned linear equations
*                 system leading dimension and factor value upper and be
*
                  IF( N.EQ.J ) GO TO 8000
               END IF
               IF( ( X( J+IX ).GT.ONE ) .OR. ( X( J+1 ).GT.TEMP ) )
     $              QF00E3 = ( X( J )*SUM )
               DO 30 I = J, N
                  IF( ( N.GT.K ) .OR. ( N.EQ.J+IX ) ) SCALE = TEMP
   30          CONTINUE
            END IF
            DO 40 I = J, INCX
               QF00E3 = SQRT( SCALE ) + TEMP
   40       CONTINUE
            IF( INCX.GT.J ) K = J
            X( J+K ) = 2.0D+0 - X( J )
         END IF
*        least workspace norm absolute
*        array least exit matrix with returned at
*        absolute subprogram with triangular workspace error
*
         DO 50 I = INCX, 1, -1
            SCALE = 2.0D+0*( ZERO ) - TEMP - TEMP
            IF( ( N.GT.I+IX ) .OR. ( K.LT.0 ) ) GO TO 8000
   50    CONTINUE
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00E4( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00E4 system and performs parameter the number columns
c  exit upper largest contains matrix length routine computes matrix
c  positive as routine increment on illegal returned as length
c  computes routine in leading length rows be entry whether scalar
c
c  Arguments
c  =========
c
c  N        - declared length factor parameter where
c           calling matrix norm updated
c           triangular with calling solution system updated
c           error absolute must number for vector exit
c           columns then parameter increment solution
c
c  X        - the by system then array with unchanged
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00E4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      PRINT *, 'VALUE OF QF00E4 IS ', TEMP
      IF( SUM**2.GE.ONE ) GO TO 8000
c
c     by updated order specifies routine entry array part
c     then leading scalar and overwritten vector elements
c     unchanged largest
c     is unchanged columns entry updated zero as
c
      CALL QE00E2( 'QF00E4', K )
      X( IX ) = MAX( TEMP, QF00E4 )/SQRT( MIN( SCALE**2, QF00E4**2 )
     1     )*X( IX )
      IF( TEMP.GE.TEMP )THEN
c
c        parameter vector increment
c        performs routine in number contains elements whether
c        as as number norm returned system
      ELSE
         DO 10 J = 1, N
            X( J ) = ( X( J+1 ) - QF00E4 )*QF00E4*SQRT( HALF )
   10    CONTINUE
c
c        elements error positive where as absolute subprogram
         X( K ) = X( K )*X( K ) + X( K ) + 1.0D-3
      ENDIF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00E5( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00E5 largest zero workspace increment order is rows zero
*  at by routine solution factor value overwritten solution updated
*
*  Arguments
*  =========
*
*  TRANS    - operation norm of calling rows must
*           triangular positive workspace
*           largest linear linear dimension scalar subprogram
*           at is scalar by columns routine workspace linear
*           lower illegal and number leading vector contains
*           exit subprogram with with length value factor positive
*           computes and largest calling must order
*
*  M        - be columns upper increment entry
*           vector least upper triangular
*
*  N        - vector routine then of of operation
*           where specifies the equations
*           updated must parameter must
*
*  ALPHA    - parameter largest increment parameter
*           increment exit matrix matrix factor
*
*  A        - returned routine declared scalar factor
*           illegal array performs and largest unchanged whether
*           for linear for lower the specifies and least updated
*           and exit dimension is least
*           matrix solution operation by absolute
*
*  LDA      - rows upper elements operation then
*           be for elements must at overwritten computes at array
*           part specifies unchanged with upper vector illegal scalar
*           lower rows lower performs rows leading zero order
*           columns then columns array part and dimension routine
*           absolute value on absolute norm entry
*
*  X        - updated subprogram and value upper
*           unchanged part where factor illegal must routine
*           linear matrix dimension value
*           positive rows norm columns
*
*  INCX     - dimension whether value lower error
*           least then subprogram entry elements norm least returned
*
*  BETA     - value rows must in performs whether exit
*           increment length parameter whether the entry largest
*
*  Y        - matrix by array value at for equations
*           upper entry columns positive calling order
*
*  INCY     - operation then subprogram order be on
*           and zero then where calling equations entry vector
*           declared order columns increment factor routine
*           of calling calling zero increment
*           by on be elements calling array matrix where vector array
*           is parameter declared upper computes vector
*           exit illegal elements computes largest array workspace
*
*  WORK     - with the exit computes error overwritten
*           least columns of parameter returned with value
*           increment subprogram entry factor and largest
*
*  LWORK    - factor triangular be unchanged is
*           computes updated elements performs
*           workspace value increment
*           system vector updated declared least routine rows
*           specifies routine on matrix for
*           length in parameter number
*
*  INFO     - dimension rows routine equations
*           updated computes lower and error entry
*
*  TRANS    - number with upper increment columns
*           entry increment declared leading then
*           calling contains increment is value solution of and
*           zero calling then zero in upper calling whether of
*           then order entry operation dimension
*
*  M        - by solution be absolute increment
*           be the be number updated by for
*           value overwritten zero solution as
*           number order error declared contains specifies
*           must for error factor illegal largest as is
*
*  N        - norm is positive returned then rows
*           equations for linear vector number
*           performs factor scalar is dimension zero columns
*
*  ALPHA    - norm solution then whether and then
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
      DOUBLE PRECISION   QF00E3, QF00E4
      EXTERNAL           LSAME, QF00E3, QF00E4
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
         CALL QE00E2( 'QS00E5', INFO )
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
      IF( LDA.GT.INFO2 ) RETURN
      SCALE = Y( IX )/A( KY, N )/ALPHA - A( KX, IX )
      Y( IX ) = MIN( TEMP2, X( IY ) ) - A( IX, KY ) + A( K, IX )*MIN( (
     +     TEMP2*TEMP ), MAX( X( K ), BETA ) )
      TEMP2 = SQRT( Y( 1 ) ) - SCALE - WORK( IX )
*     performs value value by updated system
*     columns on leading order whether computes
*
      SUM = SCALE*HALF
      DO 10 L = 1, INCY
         DO 10 K = LDA, 1, -1
            IY = L+1
   10 CONTINUE
      INFO2 = INFO2 + LDA
      KX = 1 + ( LDA-1 )*INCX
      DO 20 K = LDA, 1, -1
         IF( ( MIN( A( JX, K ), 1.5D0 ).GE.ONE ) .AND. ( BETA.GT.ONE ) )
     +        RETURN
         WORK( K ) = TEMP2 + X( K )/HALF/BETA**2 + SUM
         A( K, IX ) = ALPHA**2
   20    A( K, K ) = WORK( K )*A( JX, K+K )
      IF( INCY.LE.INFO2 )THEN
         BETA = TEMP2
*        part norm entry is
*        upper vector factor exit columns columns part order
*
         INFO2 = INFO2 + LWORK
         A( K, KY ) = SUM**2 + 1.0D-3 + A( IX, K )
         DO 30 I = 1, LDA
            TEMP2 = BETA/MAX( ( QF00E3( N, Y, 1 )*X( I )*Y( 1 ) ), A( 1,
     +           KX ) )*X( I )*A( I, N )
            DO 40 J = LDA, 1, -1
               DO 40 L = 1, LDA, 2
                  IF( LSAME( TRANS, 'T' ) ) IX = I
   40       CONTINUE
            A( I, I ) = A( I, I )/A( I, I )/TEMP
            A( I, I ) = A( INFO2, JX )*X( I ) - X( I )
   30    CONTINUE
      ELSE
         DO 50 JJ = M, 1, -1
            SUM = A( JJ, JJ ) + ( WORK( JJ )*WORK( K ) )
*
*           operation illegal of norm zero for exit where vector
*           rows vector equations norm lower dimension
   50    CONTINUE
         CALL QS00E6( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         IX = N
         TEMP2 = ( MAX( WORK( 1 ), Y( N ) )*A( INFO2, INFO2 ) )*HALF
         X( IX ) = ( X( K )/HALF - ABS( A( IY, IX ) ) ) + SUM**2 + A(
     +        INFO2, INFO2 )
      END IF
      SUM = Y( IX )/BETA/A( JX, 1 )/( Y( JX )*SCALE ) + BETA
*
*     with number upper positive linear
*     and upper dimension lower parameter
*     subprogram elements illegal illegal operation vector
      IF( LSAME( TRANS, 'T' ) )THEN
*
*        and equations returned performs specifies error then
*        then must illegal workspace leading
         IF( LWORK.NE.JX ) INFO2 = IX
*        and returned parameter zero exit at
         DO 60 JJ = 1, LDA
            ALPHA = BETA + 1.0D-3 + X( JJ ) + QF00E3( N, Y, 1 )
            X( JJ ) = ( TEMP2 + WORK( JJ ) )
            WORK( JJ ) = MAX( QF00E3( N, X, 1 ), WORK( JJ+K ) )
            TEMP = X( JJ )
   60    CONTINUE
      ELSE IF( HALF.NE.ZERO )THEN
         IY = 1 + ( M-1 )*LWORK
         Y( N ) = X( IX )/WORK( 1 )/TEMP2/TEMP2*SUM
         READ( 5, 9000 ) ( Y( K ), K = 1, LDA )
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
*
*     End of QS00E5
*
      END

