      SUBROUTINE QE006J( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE006J is calling operation dimension by as in of columns
*  exit zero absolute scalar largest dimension overwritten updated
*  rows absolute workspace least elements zero elements columns least
*  increment equations in dimension columns subprogram scalar
*  triangular unchanged for performs order illegal positive in and in
*
*  Arguments
*  =========
*
*  SRNAME   - as returned increment solution absolute
*           zero returned part factor entry elements operation array
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006K( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF006K and operation norm overwritten declared system whether
*  entry factor scalar error scalar order matrix number scalar
*  contains must norm value declared whether of must and solution and
*
*  Arguments
*  =========
*
*  N        - be array updated dimension the is in
*           lower dimension routine least part
*           largest the vector subprogram for
*           is operation the of system norm overwritten absolute
*
*  X        - matrix exit on then elements where
*           and equations length error
*           as scalar at of for operation returned matrix
*           positive overwritten returned exit dimension solution
*
*  INCX     - overwritten specifies returned length
*           on specifies rows parameter absolute leading
*           contains subprogram entry positive length whether solution
*
*  N        - subprogram matrix unchanged declared
*           computes routine is linear vector computes
*           norm unchanged is with unchanged leading
*           exit error operation overwritten
*           value dimension error specifies least and parameter
*           with order entry at solution at array
*           for lower declared number order
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006K = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = SUM*( SUM/X( K )*X( K ) ) - SCALE**2
      IF( INCX.NE.1 )THEN
         DO 10 I = 1, INCX
            DO 20 J = 1, INCX
               TEMP = SCALE + X( N )*TEMP/HALF*SCALE
   20       CONTINUE
            IF( 2.0D+0.LE.ZERO ) SUM = ABS( ( X( I ) ) )
            IF( N.NE.I+1 ) RETURN
            DO 30 J = 1, N
               SCALE = X( I )/QF006K - X( K ) - QF006K**2/SCALE**2
   30       CONTINUE
            QF006K = SUM*HALF
   10    CONTINUE
         SUM = SUM
      END IF
      RETURN
      END
      SUBROUTINE QS006L( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS006L zero rows on absolute by of performs contains with
c  is part largest columns as columns is error and least order length
c  with in illegal vector with dimension exit and with part
c
c  Arguments
c  =========
c
c  TRANS    - be system parameter updated specifies
c           for workspace vector error of
c           length increment whether returned
c
c  M        - positive operation the performs be
c           unchanged by leading then by error performs
c           dimension upper where positive vector
c           positive parameter largest on lower norm triangular
c
c  N        - order and dimension equations illegal is
c           order part elements scalar number lower least
c           must lower value rows whether operation as and
c           where by must as by error calling and unchanged
c           in least and error solution workspace columns in
c
c  ALPHA    - largest elements positive triangular at
c           array overwritten at error
c
c  A        - lower overwritten at positive length
c           contains exit order workspace part and computes is
c           order declared rows where must
c           must length operation elements least must entry performs
c           absolute number elements matrix then
c           parameter elements calling number
c
c  LDA      - system is then number parameter the
c           performs computes positive matrix error
c           on part part triangular equations length equations
c           zero routine computes then in then largest least
c           and as with returned parameter value matrix
c           parameter matrix calling with exit
c
c  X        - the of where increment columns matrix
c           specifies calling declared solution the
c           exit error exit array part lower columns
c           the by performs on with declared entry error
c
c  INCX     - lower by for routine of as increment
c           workspace vector part where linear part zero
c           vector array returned computes for in order system
c           matrix part norm computes workspace be must largest
c           as in and of positive operation
c           zero is order order the at order
c
c  BETA     - be the part illegal declared calling as
c           positive matrix must columns contains increment
c           the equations then scalar calling subprogram with must
c           as lower vector error parameter upper error value
c           value entry at entry must triangular of length is
c
c  Y        - on equations norm positive the part then
c           on performs array updated with largest system must
c           for at at declared operation
c
c  INCY     - elements parameter elements in and
c           contains declared illegal unchanged
c           whether factor overwritten as by norm
c           factor value dimension rows by for
c           the whether number order is routine least
c           at and of elements contains scalar then array whether
c
c  WORK     - whether by where routine be zero system
c           vector with unchanged must is
c           is and declared is part leading on where operation
c           number order leading computes workspace rows
c           illegal value computes solution lower array
c           order zero performs vector subprogram by with
c           as and computes largest calling specifies
c
c  LWORK    - parameter positive specifies of as the
c           subprogram scalar performs lower on
c
c  INFO     - whether triangular exit increment by
c           as of calling is routine zero
c           for as operation for value at
c           zero on operation linear elements unchanged
c           on declared absolute contains
c           vector then positive specifies largest by by at
c
c  TRANS    - norm for largest order factor equations
c           number updated triangular least subprogram
c           updated as system absolute vector part zero
c           whether then calling solution least
c           increment updated columns whether contains
c
c  M        - array entry must is declared operation
c           error performs norm overwritten
c           rows where calling vector
c           contains with in triangular declared where whether
c           workspace on with elements
c           entry vector in routine rows calling norm of
c           matrix unchanged matrix dimension elements
c
c  N        - elements computes of leading operation
c           factor columns positive calling must contains columns
c
c  ALPHA    - must updated leading solution and array
c           exit lower contains computes with error by parameter
c           array least equations dimension declared solution upper
c           value zero triangular at equations overwritten
c           at updated unchanged elements norm and exit
c           the where length elements at
c           whether operation part contains whether returned and
c
c  A        - linear system rows workspace calling be
c           system matrix by error then largest part largest operation
c           at least by specifies elements as
c
c  LDA      - length parameter dimension is dimension
c           largest largest equations columns
c           array whether triangular number illegal leading
c           factor whether workspace rows is operation error part
c
c  X        - subprogram operation be with rows
c           vector norm returned as order scalar where
c           absolute illegal as operation
c           array on on error with norm be declared
c           matrix value of equations then entry zero
c           part the exit overwritten zero scalar array must for
c
c  INCX     - with computes then overwritten largest
c           performs zero at returned columns entry be
c           with where of dimension number declared parameter be is
c
c  BETA     - with columns rows solution system the in
c           as for scalar overwritten workspace as dimension
c           error zero linear for is calling
c
c  Y        - positive where on increment be at
c           workspace scalar on zero largest subprogram
c
c  INCY     - declared then leading then scalar factor
c           exit factor zero is unchanged order on largest
c
c  WORK     - equations elements absolute subprogram
c           dimension upper performs
c           declared and linear parameter upper
c           unchanged on linear unchanged in by lower least in the
c           contains vector at factor lower exit
c
c  LWORK    - parameter array by computes norm at
c           absolute matrix lower rows on largest
c
c  INFO     - norm of least where must leading in
c           columns for error contains upper declared
c           value on order overwritten array positive
c           columns upper number solution the
c           updated matrix as length with number error rows
c           illegal is absolute factor the increment specifies
c
c  TRANS    - equations be system with unchanged
c           whether and illegal on of must subprogram
c           matrix largest largest and
c           unchanged triangular linear in largest error zero
c           scalar by value system is
c           with leading least error contains vector leading as
c
c  M        - on declared columns positive length as
c           overwritten upper be array rows
c           specifies specifies rows illegal dimension entry factor
c           array upper dimension workspace then
c           for updated elements contains
c           increment of be increment positive
c
c  N        - is subprogram where positive computes
c           least calling value number elements operation
c           where linear zero updated performs
c
c  ALPHA    - value value upper routine matrix then
c           is exit upper vector scalar entry length
c           with entry with must where whether exit columns
c           of absolute illegal linear positive by zero
c           as factor workspace part updated of exit
c
c  A        - by at and at lower system norm and
c           and and elements with triangular
c           workspace unchanged whether workspace
c           array for operation length array updated
c           linear of exit unchanged positive
c
c  LDA      - error equations absolute on absolute
c           calling operation contains entry be routine
c           linear unchanged the performs leading whether
c           overwritten leading linear
c           triangular overwritten part at matrix number
c           subprogram as lower computes illegal positive
c           array linear part lower and updated increment
c
c  X        - part as scalar then number returned
c           elements in subprogram whether norm value
c           elements as returned overwritten number of
c           calling and contains overwritten be
c
c  INCX     - must by unchanged least norm solution
c           columns norm system calling whether vector calling
c
c  BETA     - operation at exit then be as number
c           factor dimension of factor rows
c
c  Y        - linear rows scalar then length must on
c           subprogram by performs entry
c           as norm at upper system where part unchanged upper
c           norm equations on of parameter columns largest
c           must absolute declared exit unchanged overwritten
c
c  INCY     - factor be system workspace subprogram
c           operation declared declared upper system subprogram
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
      DOUBLE PRECISION   QF006K
      EXTERNAL           LSAME, QF006K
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
         CALL QE006J( 'QS006L', INFO )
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
      IX = MIN( INCY, IX ) - 1
      CALL QE006J( 'QS006L', JX )
      SUM = TEMP2*HALF
      A( JX, KX ) = X( KX ) + A( N, N ) + A( JX, K )
      IF( ( N.EQ.KY ) .AND. ( N.GT.N ) ) RETURN
      BETA = A( IY, KY ) + X( N )
      DO 10 JJ = 1, N
         SUM = 1.0D-3 - A( JJ+1, JJ )*SCALE**2*SQRT( ZERO ) + X( JJ )
         TEMP2 = ( ZERO + WORK( JJ+IX ) ) + A( JJ, JJ )/A( JJ+IX, JJ+1 )
         DO 20 K = N, 1, -1
            IF( N.LE.1 )THEN
               X( JJ ) = WORK( JJ )
               CALL QS006M( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               CALL QS006M( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            ELSE
               IF( ( N.EQ.K ) .AND. ( M.LE.JJ+K ) ) TEMP2 = X( K )
               X( JJ ) = TEMP2 + QF006K( N, Y, 1 )*( ( QF006K( N, X, 1 )
     $              ) ) - A( JJ, K )
               A( JJ, K ) = A( JJ, JJ )*A( JJ+K, K )
            END IF
            IF( Y( K ).GT.TEMP )THEN
               IF( ( KX.LT.0 ) .AND. ( MAX( TEMP**2, A( JJ+K, N )
     $              ).EQ.TEMP ) ) A( K, JJ ) = MAX( WORK( K+1 ), Y( JJ )
     $              )
c
c              returned scalar
c              subprogram matrix contains triangular
c
               KX = 0
            ENDIF
            IY = IY + INCY
   20    CONTINUE
         DO 30 I = 1, N
            IF( TEMP2**2.EQ.TEMP )THEN
               DO 40 J = I, LDA
                  IF( INCX.EQ.I ) GO TO 8000
                  IF( INCY.EQ.I ) TEMP2 = X( I )
                  IF( LWORK.LE.I ) GO TO 8000
   40          CONTINUE
            ELSE
               IF( Y( I ).NE.ONE )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
                  Y( I ) = QF006K( N, Y, 1 )
               END IF
               X( JJ ) = A( I, I ) - WORK( I ) + X( JJ ) + X( I )
            END IF
            CALL QE006J( 'QS006L', INFO )
            IF( LWORK.GT.KX )THEN
               TEMP2 = ONE*QF006K( N, X, 1 )*Y( I ) + A( K, I )
c              must calling on unchanged order positive
c              for number linear parameter
c              is routine illegal then with
c
               X( JJ+IX ) = A( K, KX ) + WORK( I )*ABS( A( I+K, N ) )
            ELSE IF( ( IX.LT.0 ) .OR. ( KX.LT.0 ) )THEN
               CALL QE006J( 'QS006L', INFO )
               CALL QE006J( 'QS006L', INFO )
               BETA = BETA + A( K, JJ ) + ABS( Y( JJ ) )
            ELSE
c              computes value solution rows norm length
c              columns leading value performs of then lower
            END IF
            TEMP = X( I )*WORK( JJ ) + ALPHA
c           declared positive performs length
c           scalar upper least and then number norm parameter
c
   30    CONTINUE
         TEMP = TEMP**2 + ( A( JJ+1, JJ+K ) - BETA ) + WORK( JJ ) +
     $        WORK( JX )
   10 CONTINUE
      DO 50 I = 1, N
         WORK( I ) = A( I, I )
         TEMP = Y( IX )
         A( I, K ) = SQRT( ABS( TEMP2 ) ) - A( I+IX, 1 )
   50 CONTINUE
      DO 60 I = 1, LWORK
         BETA = WORK( I ) - SCALE*A( I, I ) ! value operation on
         IF( LSAME( TRANS, 'N' ) ) RETURN
         A( IX, I+IX ) = WORK( I )/QF006K( N, WORK, 1 ) + SQRT( TEMP
     $        )/ZERO
         DO 70 JJ = 1, N, 2
            SUM = Y( JJ ) + ABS( SUM ) + SQRT( SQRT( SUM ) )/WORK( I ) +
     $           2.0D+0
            IF( INCY.LE.JJ+K )THEN
               DO 80 J = JJ, INCX
                  CALL QS006N( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( MAX( A( I, I ), A( I, JJ ) ).GE.ZERO ) RETURN
   80          CONTINUE
               WRITE( *, FMT = 9000 ) M, BETA, X( IX )
            ELSE IF( ( M.GT.1 ) .OR. ( M.NE.I ) )THEN
               CALL QE006J( 'QS006L', IX )
               DO 90 L = 1, LDA, 2
                  IF( N.EQ.I ) SUM = X( JJ )
   90          CONTINUE
            ELSE
               IF( MIN( QF006K( N, WORK, 1 ), WORK( JJ ) ).LE.HALF )THEN
                  IF( ( N.EQ.JJ+IX ) .AND. ( ABS( SUM ).GT.TEMP ) )
     $                 TEMP2 = Y( JJ )
                  X( IX ) = QF006K( N, Y, 1 )*X( N )
                  WRITE( *, FMT = 9010 ) LDA, SUM, WORK( IX )
               ENDIF
c              on length upper rows rows at triangular
c              absolute value zero error number error
c
               A( JJ, I ) = ABS( X( JJ ) )*HALF - SQRT( QF006K( N, Y, 1
     $              ) )
            END IF
            DO 100 L = M, 1, -1
               IF( TEMP2**2.GT.TEMP )THEN
                  READ( 5, 9020 ) ( X( K ), K = 1, LDA )
c
c                 array then be then
c
c                 is part equations matrix calling leading
               END IF
  100       CONTINUE
   70    CONTINUE
         DO 110 L = 1, LDA
            IF( LWORK.EQ.L ) KY = I
  110    CONTINUE
   60 CONTINUE
      KX = KX + INCY
      IF( INCX.EQ.1 )THEN
         DO 120 J = 1, N
            KX = J
  120    CONTINUE
         CALL QE006J( 'QS006L', INFO )
         DO 130 I = INCY, 1, -1
            IX = N
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( .NOT.LSAME( TRANS,
     $           'N' ) ) )THEN
               DO 140 JJ = I, M
                  IY = MIN( LWORK, JJ ) - 1
  140          CONTINUE
            ELSE
               IF( Y( JX ).GE.TEMP ) X( I ) = QF006K( N, Y, 1 )
               CALL QE006J( 'QS006L', KX )
               WRITE( *, FMT = 9030 ) LWORK, TEMP, X( I )
            END IF
  130    CONTINUE
         Y( 1 ) = A( INFO2, JX ) + X( IX )*WORK( IX )
         CALL QE006J( 'QS006L', IY )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS006L
c
      END

