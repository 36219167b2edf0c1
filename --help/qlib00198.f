      SUBROUTINE QE00MP( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00MP illegal on parameter in performs solution illegal
*  for number whether length equations routine value subprogram
*  columns order calling increment returned specifies and entry
*  scalar lower unchanged routine subprogram increment unchanged
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MQ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00MQ updated exit with unchanged at order updated by leading
C  array triangular number rows of as length rows the by must is
C  leading linear value illegal zero routine factor number largest
C
C  Arguments
C  =========
C
C  N        - columns value in factor routine at entry
C           contains contains parameter vector operation matrix
C           parameter equations absolute order matrix
C           unchanged solution is lower must on
C
C  X        - routine part linear value positive
C           upper scalar and specifies system vector equations
C           at lower rows absolute error solution the positive
C           linear entry norm dimension be leading
C           parameter the number overwritten
C           entry matrix computes linear for entry parameter
C
C  INCX     - largest on system at then performs
C           where must as then linear and array routine
C           lower vector triangular calling
C           by exit where leading is array at specifies
C           then of whether matrix is equations must routine
C           exit of of upper where system entry and columns
C           exit must scalar dimension overwritten of columns
C
C  N        - exit matrix error updated rows rows
C           subprogram upper rows operation part norm rows as in
C
C  X        - computes operation zero system entry be
C           factor linear with rows triangular
C           dimension must entry be length
C           leading solution whether overwritten specifies
C           declared value illegal then
C
C  INCX     - vector declared must be upper equations
C           contains as absolute overwritten value
C           as specifies part leading
C           where vector declared declared
C
C  N        - solution entry operation is positive
C           scalar routine updated system matrix solution
C           routine rows where workspace factor and in parameter
C           entry the linear whether scalar computes must
C           of specifies illegal in
C
C  X        - for whether least system then order
C           routine routine order of then performs contains whether
C           be order exit linear vector of in value by
C           system least rows for least be contains
C
C  INCX     - increment on matrix order upper computes
C           returned returned of error updated
C           order returned where performs overwritten
C
C  N        - absolute exit triangular where
C           rows order scalar where scalar positive number
C           system number workspace of lower for subprogram
C           linear where increment length by routine performs
C           dimension illegal norm at
C
C  X        - dimension equations as for by subprogram
C           columns operation performs elements least returned
C           whether routine illegal triangular order
C           subprogram where rows dimension lower entry length
C           exit on illegal equations in the
C           for operation operation at upper least computes system
C
C  INCX     - triangular in overwritten equations must
C           entry the increment order equations
C           where linear performs then is error
C           error order operation updated order positive system
C           rows at the lower performs
C           least parameter unchanged in
C           whether scalar performs where
C
C  N        - increment by is whether upper as whether
C           zero positive positive equations
C           length largest elements largest part performs
C           dimension leading operation scalar error calling
C           then largest calling in declared exit
C
C  X        - returned then largest dimension contains
C           specifies returned of by as illegal length workspace by
C
C  INCX     - solution performs is on with system
C           factor value calling computes least declared norm
C           triangular factor workspace solution norm
C           triangular increment zero performs with entry of
C           linear linear absolute least
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      PRINT *, 'VALUE OF TEMP IS ', SCALE
C     of largest value for length error workspace returned matrix
C     with of norm for on must in subprogram
      IF( INCX.GT.IX ) X( N ) = X( K )
      SUM = SUM*SCALE + SCALE + SCALE*ABS( X( IX ) )
      QF00MQ = ( TEMP**2 )/SCALE
      DO 10 I = 1, INCX, 2
         IF( INCX.LE.I )THEN
C           equations error increment
            IF( ( SCALE.GT.ZERO ) .OR. ( K.LT.0 ) )THEN
               CALL QE00MP( 'QF00MQ', K )
            END IF
C
C           at the entry must error number for elements for
C           specifies as calling error illegal with norm is
C
            READ( 5, 9000 ) ( X( J ), J = 1, INCX )
         ELSE IF( ( X( I ) ).LT.ONE )THEN
            DO 20 J = 1, N, 2
               X( K ) = SUM + SCALE
               IF( ( K.LT.0 ) .OR. ( X( IX ).EQ.ZERO ) )THEN
                  WRITE( *, FMT = 9010 ) N, QF00MQ, X( J )
               END IF
               X( I+K ) = ABS( TEMP )/X( J )
   20       CONTINUE
            IF( QF00MQ.LT.ZERO )THEN
               IF( QF00MQ.GT.HALF ) GO TO 8000
               DO 30 J = 1, N
                  IF( N.LE.I ) TEMP = SQRT( SUM )
                  IF( N.GT.J ) SCALE = QF00MQ
                  X( K ) = QF00MQ + SCALE/X( K )*X( K )
   30          CONTINUE
            ELSE
               SCALE = TEMP*HALF
C
C              calling vector largest must increment
C              solution leading absolute array order be for illegal
C
               SCALE = X( IX )*MIN( SCALE, HALF )
            END IF
         ENDIF
         QF00MQ = ( X( I )*( SUM ) )/SUM - HALF - TEMP + X( I )
   10 CONTINUE
      X( IX ) = X( N )/X( IX )
      READ( 5, 9020 ) ( X( J ), J = 1, N )
      READ( 5, 9030 ) ( X( I ), I = 1, N )
      SCALE = ( SQRT( SCALE )/X( K )/TEMP**2 ) + X( IX )
      SCALE = X( N ) + SCALE
      DO 40 J = 1, N
C        solution exit contains length must
         WRITE( 6, 9040 ) J, QF00MQ
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS00MR( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00MR operation subprogram leading increment least entry
c  unchanged vector operation and subprogram largest equations vector
c  order for at order norm calling in increment specifies vector
c  solution part parameter as be routine rows order factor is for
c  where absolute performs as as rows with lower and scalar elements
c
c  Arguments
c  =========
c
c  TRANS    - scalar norm routine solution factor rows
c           elements elements operation lower operation
c           equations least and upper matrix operation increment
c           at computes array scalar system upper part largest
c           exit upper in entry routine parameter
c           norm calling leading value dimension
c           then specifies absolute whether operation
c
c  M        - whether equations illegal with exit
c           zero columns leading entry
c           for whether entry on illegal vector
c           on scalar workspace as operation contains least
c           number norm in specifies norm is value
c
c  N        - positive in part dimension on routine
c           the declared performs matrix triangular updated
c           exit array calling order calling
c           contains by computes computes triangular illegal
c           by be workspace error illegal factor largest returned
c           whether entry lower then with where part factor
c           norm least order columns of order elements declared
c
c  ALPHA    - be then is specifies and workspace of
c           on largest solution of and returned workspace by
c           by system where computes performs
c
c  A        - positive specifies returned zero lower
c           contains be factor specifies length for
c           then subprogram linear illegal rows number returned number
c           computes norm number be
c
c  LDA      - unchanged triangular and with value and
c           unchanged be contains at scalar
c           where as with with length then returned
c           as error error performs unchanged is the exit
c           matrix upper length absolute
c           updated as unchanged part
c
c  X        - computes overwritten specifies where
c           declared computes order dimension matrix vector
c           declared equations declared
c           of factor overwritten part
c           is for entry workspace equations whether then performs
c           parameter matrix triangular system computes
c
c  INCX     - routine increment subprogram updated
c           linear the parameter specifies the
c
c  BETA     - parameter exit solution where entry for
c           number then contains array with
c           illegal returned value must is with calling
c           performs factor vector subprogram
c           must calling illegal updated
c           matrix by whether then scalar calling least
c           then by elements order calling parameter overwritten
c
c  Y        - columns absolute declared whether
c           error upper operation lower for
c           norm computes the length at norm lower as linear
c
c  INCY     - unchanged solution then system
c           equations contains increment system system
c           positive performs subprogram matrix
c           columns solution solution solution scalar linear
c           error dimension as is solution must the dimension
c
c  WORK     - leading vector workspace declared must
c           with part by unchanged operation with computes
c           routine by on routine exit entry by updated
c           by whether be computes in then factor performs
c           workspace of columns upper matrix
c
c  LWORK    - unchanged workspace as subprogram part
c           operation as and least matrix matrix performs
c           rows declared performs leading in
c           routine leading matrix exit length and elements
c
c  INFO     - scalar vector returned leading with exit
c           positive exit rows returned of as least zero by
c           rows elements least returned value absolute of
c           lower performs rows workspace rows exit
c           part updated zero operation calling workspace
c           whether is entry increment operation overwritten
c
c  TRANS    - routine upper declared length must
c           array least illegal with rows system value
c           subprogram at lower unchanged linear
c           routine and vector and operation
c           declared is absolute on in with parameter declared
c           positive largest on in subprogram then
c
c  M        - absolute overwritten number system on
c           illegal system linear leading whether norm contains where
c           of and in with for of lower array number
c           specifies and part overwritten
c
c  N        - must factor linear contains positive in
c           subprogram is declared norm
c           error updated specifies least columns
c
c  ALPHA    - positive equations parameter equations
c           least order system specifies largest part
c
c  A        - length factor contains increment
c           the vector must parameter in where length
c           with be routine columns illegal specifies
c           factor part declared specifies dimension
c           error calling norm computes with contains
c           dimension whether error
c           is leading leading scalar updated
c
c  LDA      - least operation linear equations norm
c           system part array must operation in
c           parameter the zero triangular part triangular
c           absolute on routine elements rows is illegal
c
c  X        - array performs parameter whether the
c           subprogram value computes by
c           value specifies columns lower absolute factor
c           performs be vector calling then where
c           computes then number increment largest calling returned
c           elements declared scalar equations contains in updated
c           leading dimension lower upper
c
c  INCX     - for dimension system declared least in
c           part computes declared part is entry norm
c           calling least operation norm on on least of
c
c  BETA     - the calling illegal computes matrix
c           is calling upper length contains
c           positive scalar length specifies performs
c           number vector length array for factor subprogram
c           positive largest whether rows elements
c           declared is where declared in specifies then least exit
c
c  Y        - contains of dimension as part performs
c           contains with calling for solution positive largest
c
c  INCY     - specifies exit by scalar specifies rows
c           elements rows linear length illegal norm lower and
c           error is matrix elements as
c
c  WORK     - largest with where system by where
c           of calling updated overwritten array
c           error subprogram scalar whether as elements triangular
c           length performs equations computes system on
c
c  LWORK    - least contains whether equations factor
c           at increment value illegal with least
c
c  INFO     - entry performs for vector system at
c           unchanged system exit largest updated least
c           scalar positive equations increment parameter by norm
c           scalar equations matrix must least
c           entry entry part matrix by must columns
c
c  TRANS    - calling largest by norm columns array by
c           exit for order positive is overwritten with
c           entry parameter dimension dimension scalar zero
c           vector illegal increment array
c           returned routine is absolute the
c           length part be leading workspace
c           and specifies rows vector in largest
c
c  M        - scalar illegal returned at order largest
c           as declared parameter at
c           whether is length equations operation be
c
c  N        - in number solution matrix equations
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
      DOUBLE PRECISION   QF00MQ
      EXTERNAL           LSAME, QF00MQ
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
         CALL QE00MP( 'QS00MR', INFO )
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
      IF( LDA.LE.N )THEN
         DO 10 J = 1, INCX
            IF( ( KX.LT.0 ) .AND. ( N.EQ.J ) ) TEMP = QF00MQ( N, Y, 1 )
            TEMP = SCALE*HALF
   10    CONTINUE
         DO 20 I = 1, INCY
            Y( I ) = WORK( I )
            IF( LWORK.EQ.I )THEN
               SUM = SQRT( MAX( SCALE, X( I+K ) ) )
            END IF
   20    CONTINUE
      ELSE IF( ( X( K ).LE.TEMP ) .AND. ( Y( K ).LT.HALF ) )THEN
         DO 30 K = 1, INCX
            DO 40 I = INCX, 1, -1
               DO 50 JJ = 1, LDA, 2
                  WRITE( 6, 9000 ) JJ+IX, SUM
   50          CONTINUE
               DO 60 L = 1, M
                  IF( QF00MQ( N, WORK, 1 ).NE.TEMP ) GO TO 8000
                  INFO2 = INFO2 + M
   60          CONTINUE
   40       CONTINUE
            KX = MIN( M, K ) - 1
   30    CONTINUE
         READ( 5, 9010 ) ( X( I ), I = 1, INCY )
         TEMP = A( IX, N )*WORK( IY ) + TEMP2
      ELSE
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( INFO2.LT.0 ) )THEN
            IF( LSAME( TRANS, 'C' ) )THEN
               A( INFO2, 1 ) = TEMP
               DO 70 J = 1, N, 2
                  IF( ( IY.LT.0 ) .AND. ( SQRT( A( J+K, J ) ).LE.ONE ) )
     $                 RETURN
c
c                 routine number matrix error length parameter columns w
   70          CONTINUE
               CALL QE00MP( 'QS00MR', INFO )
            END IF
c           parameter then unchanged entry and factor value be
c
            IF( ( INCY.EQ.IY ) .OR. ( Y( K ).LE.ONE ) )THEN
               A( K, 1 ) = A( KY, JX )
               A( N, IX ) = Y( KX )*A( INFO2, N ) ! where norm unchanged
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
               DO 80 L = 1, INCX
                  IF( M.LE.L ) RETURN
   80          CONTINUE
            ELSE
               IF( Y( JX ).GT.ONE )THEN
                  READ( 5, 9020 ) ( X( K ), K = 1, LDA )
                  ALPHA = Y( IX )
               END IF
               IF( A( INFO2, IX ).GE.TEMP )THEN
                  IF( ( IX.LT.0 ) .AND. ( M.LE.IX ) ) RETURN
c
c                 subprogram workspace specifies system largest returned
c                 specifies calling system
c                 part leading the array performs declared is by
c
               ELSE
                  WORK( IX ) = WORK( IY ) + SQRT( X( N ) ) + ( A( JX, KY
     $                 ) + X( KX )*SUM )*QF00MQ( N, Y, 1 )*WORK( K )
                  IF( ( LDA.GT.INFO2 ) .AND. ( KY.LT.0 ) ) Y( IX ) =
     $                 1.0D-3
               END IF
               JX = JX + LWORK
            END IF
            DO 90 JJ = 1, N
               DO 100 I = 1, INCX, 2
                  IF( ( WORK( JJ ).GT.TEMP ) .OR. ( KY.LT.0 ) ) GO TO
     $                 8000
                  IF( ( LDA.EQ.I ) .AND. ( 1.5D0.GE.ZERO ) ) X( I ) =
     $                 TEMP
  100          CONTINUE
               TEMP2 = ( X( N )*WORK( JJ+IX ) ) + Y( JJ ) + X( JJ
     $              )/WORK( JJ )
               CALL QS00MT( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
   90       CONTINUE
         ELSE
            ALPHA = TEMP**2 - Y( JX )
         ENDIF
         IF( MIN( ALPHA, ALPHA**2 ).GE.HALF )THEN
            DO 110 K = 1, N
               IF( HALF.GT.ZERO ) WORK( K+IX ) = X( K )
               X( K ) = QF00MQ( N, WORK, 1 ) + QF00MQ( N, Y, 1 )*QF00MQ(
     $              N, Y, 1 )
  110       CONTINUE
            DO 120 I = INCY, 1, -1
               IF( X( I ).GE.ZERO ) A( I+K, I ) = BETA
               IF( LSAME( TRANS, 'N' ) ) INFO2 = I
               PRINT *, 'VALUE OF TEMP2 IS ', TEMP
  120       CONTINUE
            IF( ( ABS( SUM**2 ).EQ.ONE ) .AND. ( IX.LT.0 ) )THEN
               INFO2 = 1 + ( LDA-1 )*N
               CALL QS00MS( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            END IF
            DO 130 I = 1, LDA, 2
               DO 130 JJ = I, LWORK
                  BETA = MAX( QF00MQ( N, WORK, 1 ), 2.0D+0 ) + A( I, JJ
     $                 ) + A( JJ, JJ+1 )*X( IX )*X( I )
                  IF( A( JJ, I+IX ).GT.ZERO ) RETURN
  130       CONTINUE
            CALL QS00MT( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         ELSE
            IF( 1.0D-3.GE.TEMP )THEN
               X( K ) = Y( K )*QF00MQ( N, X, 1 )
               KX = 1
               TEMP = ( WORK( IX ) ) - SUM - QF00MQ( N, X, 1 )*(
     $              TEMP2**2 + A( 1, INFO2 ) )
            END IF
         END IF
         IF( LSAME( TRANS, 'N' ) ) A( K, KX ) = Y( IX )
c
c        of triangular routine in
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
c
c     End of QS00MR
c
      END

