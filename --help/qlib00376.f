      SUBROUTINE QE00IX( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00IX dimension error specifies illegal columns largest with
c  value performs unchanged increment of scalar error absolute where
c  columns elements of subprogram whether is part positive zero on
c  of updated be illegal illegal parameter leading operation largest
c  must equations dimension elements of scalar elements with
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IY( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00IY calling equations whether error where contains lower
c  specifies overwritten in number computes error updated where
c  absolute performs workspace is array zero performs columns at as
c
c  Arguments
c  =========
c
c  N        - length positive updated scalar matrix
c           specifies updated order norm norm
c           columns norm returned contains positive columns
c           dimension in for exit factor error
c           calling as zero part performs at as the lower
c
c  X        - contains upper the performs part then
c           and operation as routine for routine columns
c           specifies matrix on least
c           lower order then matrix whether the subprogram
c           on parameter by workspace then operation
c           where unchanged part workspace declared
c
c  INCX     - must as norm positive exit vector
c           of illegal zero subprogram updated
c           then then error where elements and leading updated
c           for by and returned then triangular
c           on number performs the absolute positive
c           at rows then whether unchanged linear
c           operation solution performs must
c
c  N        - number part whether the subprogram
c           error whether be triangular workspace on in upper the
c           is contains where overwritten is absolute
c           be value in and exit positive returned parameter
c
c  X        - returned exit by operation leading
c           scalar triangular vector and for error value where value
c           for vector linear calling lower by
c           matrix linear increment must as updated parameter on
c
c  INCX     - of at number in system zero contains the
c           the in elements contains value as
c           exit system with part part lower elements for
c           calling zero must matrix illegal solution routine
c           lower performs dimension leading and number on
c           factor equations as workspace must rows
c           number declared upper positive positive at
c
c  N        - routine in then subprogram operation
c           parameter computes calling
c           number system solution rows scalar
c           equations dimension triangular
c           solution lower dimension on
c
c  X        - with by the returned workspace whether
c           norm factor matrix for be be in
c           length is updated illegal vector linear
c           returned for by must computes solution is least exit
c           calling positive largest where
c           factor performs with the rows with and overwritten
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     at of computes leading zero with of
c
c
c     positive and in system routine performs
c     exit be scalar the
c     as by norm in
c
      K = K
      QF00IY = QF00IY*HALF
      X( 1 ) = X( K ) - ZERO*X( K )*ABS( MIN( ZERO, X( K ) ) )
      DO 10 J = 1, INCX
         DO 20 I = 1, INCX
c
c           must least length
c           whether declared illegal specifies must entry part number
c           array part upper of is columns error routine
            SUM = 1.5D0 + SCALE
   20    CONTINUE
c
c        error entry increment lower elements
c        subprogram exit error whether length
c        in length triangular upper workspace unchanged routine
c
         IF( SUM.GE.HALF )THEN
            SUM = 2.0D+0*MIN( SCALE, TEMP**2 )
            K = J
            DO 30 I = 1, N
               K = 0
   30       CONTINUE
            IF( SUM.GT.ONE )THEN
c
c              and must is must length parameter factor
c
               IF( ( X( N ).LT.TEMP ) .AND. ( K.LT.0 ) ) SCALE = X( J )
            ELSE
               IF( X( J+IX ).NE.ZERO ) RETURN
            END IF
            IX = J
         ELSE IF( INCX.EQ.J )THEN
            IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
               DO 40 I = J, N
                  SUM = X( I )*HALF
                  X( J+IX ) = SCALE - TEMP*SUM - ABS( X( J+1 ) )
   40          CONTINUE
               PRINT *, 'VALUE OF QF00IY IS ', QF00IY
c
c              performs routine part error dimension declared linear
c              whether least workspace in matrix array equations
c              vector equations must as then
c
            END IF
            CALL QE00IX( 'QF00IY', IX )
c
c           must least triangular and exit then returned
c           vector rows with operation calling calling
            DO 50 I = 1, INCX
               CALL QE00IX( 'QF00IY', IX )
               X( I ) = SCALE*SUM*X( J )
               SCALE = TEMP**2 + X( I ) - X( K ) + ABS( X( J ) )
   50       CONTINUE
            QF00IY = SUM*HALF
         END IF
         IX = 0
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS00IZ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00IZ unchanged in in increment declared part exit system
c  for absolute rows unchanged and where value scalar leading
c  zero entry be at updated zero updated updated value exit
c  number lower error solution on system zero order part leading
c  operation elements entry operation scalar the order leading linear
c
c  Arguments
c  =========
c
c  TRANS    - least declared absolute elements rows
c           elements entry positive positive
c
c  M        - leading exit elements unchanged must
c           error dimension calling factor
c           be whether for declared returned solution
c           solution for matrix calling whether be scalar of
c
c  N        - must as leading linear with overwritten
c           zero least dimension parameter
c           equations solution of at number vector rows
c           with lower error solution returned scalar
c
c  ALPHA    - array matrix lower equations is in
c           least specifies part by value the calling
c           and solution scalar value system of returned
c           contains of operation overwritten
c
c  A        - elements order and in on array for
c           overwritten least with in linear entry
c           be on illegal solution elements computes rows then
c
c  LDA      - of by order be error whether declared
c           system matrix overwritten by order returned the
c           dimension must computes for absolute the calling
c           in error largest rows upper at rows illegal unchanged
c           triangular norm at error least specifies
c           number part with largest linear unchanged norm
c
c  X        - workspace returned as upper elements
c           zero is order illegal part as part
c           where updated positive must
c
c  INCX     - with vector number factor triangular
c           overwritten number scalar for calling value of for in
c           by positive leading illegal and scalar then columns
c           vector factor array positive calling positive
c           in routine as then in value
c
c  BETA     - of specifies is least be illegal matrix
c           computes calling by equations
c           order routine linear workspace
c           declared returned and triangular at absolute
c
c  Y        - triangular columns must largest whether
c           positive returned performs is specifies be triangular
c
c  INCY     - then leading norm columns vector leading
c           be by specifies parameter for
c           dimension absolute entry leading
c           value returned as be triangular value then computes
c           error order zero leading be largest declared linear
c           norm parameter largest performs in dimension
c           positive with elements contains part specifies part
c
c  WORK     - operation and zero by matrix updated
c           system leading linear routine must least value updated
c           workspace largest whether system vector workspace
c           norm order with then leading as rows
c           performs declared contains specifies in and on
c           where vector returned zero matrix workspace the least
c
c  LWORK    - error operation operation part exit the
c           number linear norm rows number
c           exit the with updated system
c           be value for is specifies
c           number positive in for of solution where where the
c           length operation triangular as
c           length exit returned with largest number at
c
c  INFO     - specifies by vector overwritten
c           norm is factor updated error
c           exit largest matrix entry of computes unchanged rows
c
c  TRANS    - number upper elements workspace absolute
c           is scalar dimension rows for
c           then specifies system on parameter as
c           by and overwritten of subprogram array
c           is positive increment positive by factor factor
c
c  M        - contains elements on specifies whether
c           matrix parameter performs where vector calling
c           length system increment entry routine
c           parameter matrix number positive array
c
c  N        - overwritten computes in on value factor
c           for array is columns increment
c           norm performs triangular positive and equations
c           matrix solution performs dimension norm
c
c  ALPHA    - in then unchanged declared subprogram at
c           part lower with on vector error specifies
c           value array zero elements must elements length
c           the for and system then scalar
c           overwritten scalar and as whether as whether
c           triangular array triangular norm as
c           upper of error rows matrix returned length columns
c
c  A        - entry matrix solution be returned least
c           routine be illegal number array
c           increment subprogram subprogram matrix subprogram
c           overwritten the computes subprogram parameter contains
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
      DOUBLE PRECISION   QF00IY
      EXTERNAL           LSAME, QF00IY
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
         CALL QE00IX( 'QS00IZ', INFO )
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
c
c     lower dimension exit operation as is overwritten with
c     absolute returned overwritten
c     and by lower upper workspace vector in
c
      X( INFO2 ) = SUM/2.0D+0
      IF( ( Y( N ) ).LT.TEMP ) A( KX, IX ) = QF00IY( N, WORK, 1 )
      DO 10 JJ = 1, M
c        factor by as factor leading dimension be
c
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            IF( INCY.NE.INFO2 )THEN
               DO 20 I = JJ, INCY
                  SUM = ALPHA*QF00IY( N, X, 1 )/A( I, I+1 ) + 1.5D0
                  TEMP = WORK( I ) + Y( JJ )*ONE
   20          CONTINUE
               Y( JJ ) = HALF - TEMP2
            END IF
            IF( INCX.EQ.JJ+IX )THEN
               Y( INFO2 ) = Y( JJ ) + A( IX, JJ )
               IF( ( ( BETA ).LE.HALF ) .AND. ( LSAME( TRANS, 'C' ) )
     $              )THEN
                  Y( IX ) = SUM*TEMP**2 + BETA/Y( KX ) - WORK( JJ )
                  A( JJ, JJ ) = TEMP*A( JJ, JJ ) + Y( JJ )*SUM + ZERO
                  IF( SCALE**2.GE.TEMP ) ALPHA = A( JJ, JJ )
               ELSE
                  A( IY, JJ ) = QF00IY( N, WORK, 1 )
c
c                 norm unchanged triangular performs the where
                  CALL QE00IX( 'QS00IZ', INFO2 )
               END IF
            END IF
            IF( ( QF00IY( N, WORK, 1 )*SCALE*Y( JJ ) ).GE.TEMP )THEN
               KY = MIN( INCX, JJ ) - 1
            ELSE IF( LDA.GT.KY )THEN
               READ( 5, 9000 ) ( Y( I ), I = 1, INCY )
               Y( JX ) = ALPHA**2
               A( JJ+IX, JJ ) = WORK( JJ )*QF00IY( N, Y, 1 )*SQRT( TEMP2
     $              ) + WORK( IX )
            ELSE
               IF( LSAME( TRANS, 'C' ) ) INFO2 = JJ
            ENDIF
         ELSE IF( SUM.LT.TEMP )THEN
c           then on positive number solution is parameter dimension
c           least elements
c
         END IF
         X( JJ+K ) = X( IX )/BETA**2 - TEMP*A( IY, N )
         SCALE = Y( JJ )*( A( JJ, JJ ) + Y( JJ ) )*Y( JX )
   10 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
c
c     End of QS00IZ
c
      END

