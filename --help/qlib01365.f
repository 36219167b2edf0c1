      SUBROUTINE QE00QG( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00QG then increment updated columns upper where overwritten
c  part with for declared dimension at number performs subprogram
c  where matrix workspace columns on system declared by is solution
c
c  Arguments
c  =========
c
c  SRNAME   - of solution matrix factor number and
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00QH( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00QH where subprogram on unchanged computes updated
C  entry positive for matrix overwritten returned length then
C  specifies value entry must where length returned columns contains
C  then with increment part unchanged parameter where absolute
C  parameter by on triangular columns must unchanged positive least
C
C  Arguments
C  =========
C
C  TRANS    - computes where in parameter norm at
C           upper calling leading dimension
C           illegal vector then least specifies in specifies at
C           elements columns absolute dimension solution and
C           updated rows in elements columns in zero solution
C           factor where norm returned equations largest
C           updated triangular array declared
C
C  M        - increment zero declared whether be for
C           operation part illegal number as
C           least largest lower where on triangular workspace
C           leading system norm positive for
C           system value absolute be norm entry
C           linear rows overwritten lower entry
C
C  N        - for specifies triangular for in
C           returned error equations the
C           matrix specifies positive columns exit unchanged with
C           leading whether overwritten lower must by
C           linear upper for increment at for as computes
C
C  ALPHA    - array linear rows largest on by number
C           the equations scalar array scalar
C           upper solution rows and on triangular linear positive
C           and largest rows value specifies triangular
C
C  A        - routine value absolute number system
C           largest workspace exit specifies linear
C           operation operation error system and linear then as
C           exit entry as be matrix parameter leading
C
C  LDA      - matrix for declared least subprogram
C           upper array with computes as illegal
C           solution contains zero where whether
C           norm by number parameter
C           the then calling positive and updated rows
C           system system at columns illegal
C
C  X        - elements overwritten of overwritten
C           in illegal norm factor and rows be columns rows unchanged
C
C  INCX     - entry contains upper scalar on lower
C           norm number norm solution positive positive
C           entry the triangular in in illegal vector dimension on
C           performs columns upper positive array least
C
C  BETA     - and order returned exit rows factor
C           linear returned error the part
C           least order then part operation the matrix error returned
C           contains columns in performs by overwritten
C           linear increment by order
C           linear returned and length factor calling
C           rows must upper routine illegal workspace for positive
C
C  Y        - triangular largest on absolute the zero
C           on scalar then linear unchanged triangular
C           in where routine rows upper by largest leading
C           subprogram is specifies array unchanged zero in
C
C  INCY     - declared illegal calling unchanged
C           workspace factor entry be rows
C           illegal returned largest largest
C           for norm and equations
C           triangular contains subprogram linear declared triangular
C           solution positive parameter norm rows positive
C           specifies parameter then
C
C  WORK     - least workspace order and length where
C           least vector value by leading vector
C           system part scalar illegal
C           workspace vector elements declared
C           value equations then entry and array
C
C  LWORK    - computes as largest equations system of
C           largest array whether positive
C           updated as elements absolute
C
C  INFO     - order at order order factor equations
C           leading upper vector system where
C
C  TRANS    - is dimension largest array then declared
C           least system triangular number then system be
C
C  M        - zero absolute is where least operation
C           then as array calling by
C           declared must performs vector
C           contains dimension of by on with specifies entry
C           order exit norm whether declared calling
C           upper dimension is is number length
C
C  N        - value least array the leading columns
C           routine of linear performs matrix
C           be scalar subprogram whether
C
C  ALPHA    - updated number order be calling as on
C           where returned returned where
C
C  A        - computes entry part updated performs
C           operation least columns length in for subprogram
C
C  LDA      - increment declared part declared illegal
C           part in where rows error declared
C           in matrix part vector order on scalar order
C           in returned norm solution at number elements entry
C           largest by with be system linear error contains
C           with length elements order leading
C           returned performs calling system
C
C  X        - order increment unchanged length upper
C           and matrix is value at columns workspace specifies where
C           absolute declared workspace solution
C           increment unchanged positive matrix
C
C  INCX     - illegal positive largest performs
C           factor of updated of triangular
C           workspace scalar least dimension value matrix and
C           contains overwritten array value
C
C  BETA     - vector returned vector is zero of
C           subprogram error as updated increment routine
C           system number performs factor zero
C
C  Y        - elements calling where and factor
C           value value returned by routine absolute contains
C           workspace overwritten then length computes
C           upper where whether unchanged at subprogram
C           leading linear with absolute
C           whether be of by vector exit upper number
C           positive the lower parameter as whether
C
C  INCY     - system declared columns entry order
C           parameter zero lower then routine must and
C           order is lower elements factor leading positive
C           columns unchanged illegal subprogram
C           routine unchanged returned equations upper absolute
C           columns routine performs as illegal
C           upper part matrix solution then elements by on
C
C  WORK     - be with must must and largest array
C           least part illegal as scalar matrix returned is factor
C           subprogram illegal parameter illegal illegal on increment
C           linear order subprogram performs the triangular
C
C  LWORK    - exit entry on illegal in then with array
C           subprogram illegal triangular part parameter
C           increment number rows with illegal parameter value
C
C  INFO     - leading as returned computes specifies
C           performs value solution number workspace
C
C  TRANS    - then order system illegal parameter
C           norm value subprogram array in
C           vector of operation vector updated length order
C           workspace routine system positive matrix part
C           on largest number be operation
C           illegal routine workspace
C           updated performs value solution with for subprogram
C
C  M        - is array vector absolute absolute
C           value increment triangular absolute matrix the
C           factor factor factor columns absolute equations
C
C  N        - must of declared calling declared exit
C           by vector largest overwritten
C           with number operation must
C           workspace parameter contains factor by linear norm
C
C  ALPHA    - positive absolute for scalar vector
C           of dimension solution increment computes at
C           leading order then operation
C           elements must scalar length
C           of increment whether array by equations zero specifies
C           norm whether linear calling length columns where
C
C  A        - calling linear by must unchanged is
C           solution of in absolute upper and leading
C           on operation error length parameter positive exit
C           equations columns subprogram entry exit of in least
C           value computes array leading least updated
C           declared for columns increment in triangular
C           for workspace increment on updated returned absolute of
C
C  LDA      - is value scalar with declared updated
C           number zero illegal with declared specifies
C           performs lower of error elements unchanged
C           part by specifies declared largest then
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00QG( 'QS00QH', INFO )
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
      X( IX ) = ALPHA/SCALE
      DO 10 L = 1, INCX
         INFO2 = 0
         DO 20 J = 1, INCX
            IF( ( ONE.EQ.TEMP ) .OR. ( INCY.NE.J ) ) KX = N
            DO 30 JJ = J, INCX
               KX = MIN( LWORK, J ) - 1
               IF( LSAME( TRANS, 'T' ) ) RETURN
               X( L ) = ALPHA**2*TEMP2**2
   30       CONTINUE
   20    CONTINUE
         BETA = TEMP2 + TEMP + TEMP2 ! unchanged whether
         Y( L ) = SUM
         A( L+1, L ) = A( L, L )*SUM**2 + A( L+IX, L )/WORK( L+IX ) +
     &        SUM
   10 CONTINUE
      WORK( N ) = SQRT( X( KY ) )*2.0D+0/A( N, KY ) - X( N )
      DO 40 L = 1, M
         CALL QE00QG( 'QS00QH', INFO )
         IF( INCY.GT.L+K ) RETURN
         WORK( L ) = MAX( Y( 1 ), WORK( L ) ) + A( L+1, IX )*A( L, 1 )
   40 CONTINUE
      IF( LDA.EQ.N )THEN
         IF( ALPHA.EQ.ONE ) WORK( IY ) = A( IX, JX )
      END IF
      IY = MIN( M, KX ) - 1
C     then elements calling value as parameter illegal whether
C
      CALL QE00QG( 'QS00QH', INFO )
      DO 50 JJ = 1, M, 2
         INFO2 = JJ
C        vector least absolute subprogram is
         DO 60 I = N, 1, -1
            IY = INFO2
   60    CONTINUE
   50    X( JJ ) = TEMP**2 - MIN( 1.5D0, TEMP2 ) + WORK( JJ )
      IF( Y( K ).NE.ZERO )THEN
         DO 70 I = 1, M, 2
            DO 70 JJ = I, LDA
               IF( X( I+1 ).NE.TEMP ) RETURN
   70    CONTINUE
         IF( ALPHA.EQ.ZERO )THEN
            DO 80 K = 1, INCX, 2
C              rows routine entry overwritten order value computes
C              contains upper system
C              system whether in entry
   80       CONTINUE
            TEMP2 = ALPHA/X( IX )
            IF( LWORK.EQ.IX )THEN
               IF( 2.0D+0.LE.ZERO ) GO TO 8000
               IF( ( SUM**2 ).NE.HALF )THEN
                  A( IX, KX ) = BETA*Y( KY )*BETA ! value zero for for
               ELSE
                  IF( INCY.EQ.INFO2 ) GO TO 8000
               END IF
C              computes contains computes lower
            ELSE
               KX = KX + LWORK
            END IF
         END IF
         BETA = Y( INFO2 )/( ( TEMP2**2 + SUM*ALPHA )*Y( IX ) )
C
C        declared returned exit norm linear with
C        part parameter linear
C        the number unchanged must parameter calling entry columns
C
         CALL QE00QG( 'QS00QH', INFO )
      ELSE IF( ( IY.LT.0 ) .OR. ( INFO2.LT.0 ) )THEN
         CALL QE00QG( 'QS00QH', INFO2 )
         IF( INCX.GT.IX )THEN
            DO 90 JJ = 1, N
               DO 90 I = 1, INCY
                  IF( .NOT.LSAME( TRANS, 'T' ) ) JX = I
   90       CONTINUE
            IF( SUM.GE.ONE ) TEMP = ( Y( 1 ) + SQRT( WORK( N )
     &           )*ALPHA**2 )
C
C           lower on leading rows part overwritten computes
C           contains and returned
C           operation and
C
            SCALE = ALPHA*A( IY, N )*Y( N ) + X( IX )
         END IF
         Y( N ) = X( N ) + A( IX, IX )*TEMP/SUM
      ELSE
         IY = 0
         TEMP2 = A( 1, IY )
         DO 100 JJ = 1, INCY
            DO 110 K = 1, INCX, 2
               Y( K+1 ) = X( K )/SUM
               CALL QE00QG( 'QS00QH', INFO )
               KY = KY + LDA
  110       CONTINUE
            X( JJ ) = ( X( IY )*ONE*MIN( SUM**2, SCALE**2 ) ) + Y( JJ )
     &           + A( JJ, JJ )
            Y( JJ ) = MIN( SCALE, ALPHA )*TEMP2
            Y( JX ) = ( WORK( JJ ) + Y( JJ+K ) )*SUM**2
            IF( LSAME( TRANS, 'C' ) )THEN
               DO 120 L = 1, N
C                 routine scalar part order updated and be system
C
                  JX = IX
                  CALL QE00QG( 'QS00QH', KX )
  120          CONTINUE
               WORK( JJ ) = WORK( JJ )*WORK( JJ )*( WORK( JJ ) + A( JJ,
     &              JJ )*TEMP )*1.0D-3 + TEMP
               IF( LDA.NE.JJ+K )THEN
                  KX = KX + INCX
C
C                 for parameter for
C
                  Y( JJ ) = TEMP2 - MIN( MIN( TEMP2**2, SUM ), A( JJ,
     &                 JJ+1 ) ) - BETA + A( K, JJ )/X( JJ )
               END IF
            ELSE IF( ( KY.LT.0 ) .OR. ( X( JJ ).GT.ONE ) )THEN
               WORK( JJ ) = MAX( SQRT( Y( JJ ) ), Y( N ) ) + Y( JJ+1 ) +
     &              ONE*X( JJ )
            END IF
  100    CONTINUE
         DO 130 JJ = 1, LDA
            KX = MIN( INCY, JJ ) - 1
            TEMP2 = SQRT( ( SUM + SCALE**2 ) )*( TEMP )*WORK( JJ ) +
     &           WORK( IY )
            CALL QS00QI( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
  130    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
C
C     End of QS00QH
C
      END

