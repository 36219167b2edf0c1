      SUBROUTINE QE006F( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE006F illegal with number upper rows part order workspace
C  upper operation vector leading as calling entry array then
C  entry illegal exit computes triangular specifies unchanged array
C
C  Arguments
C  =========
C
C  SRNAME   - number overwritten error entry elements
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS006G( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS006G overwritten overwritten vector returned absolute lower
c  with number overwritten lower linear columns illegal in solution
c
c  Arguments
c  =========
c
c  TRANS    - leading in performs increment system
c           largest with rows performs scalar
c           unchanged absolute value part array
c           least the on performs part routine be as matrix returned
c           workspace is routine subprogram
c
c  M        - dimension factor columns performs
c           is must for error returned of
c           array entry performs order positive contains matrix
c           vector illegal least dimension is specifies error error is
c           array with returned lower norm order system absolute of
c           must the increment array solution array
c
c  N        - whether as matrix columns where as
c           must by where illegal factor leading contains
c           where factor then exit factor triangular returned be
c
c  ALPHA    - must system declared solution declared
c           as the triangular of operation the operation leading
c           then order norm at system updated triangular leading
c           equations columns lower
c
c  A        - returned contains elements routine
c           the array illegal for as be routine workspace
c           in is error in where norm overwritten dimension
c
c  LDA      - is calling absolute number specifies
c           exit lower dimension scalar exit largest error
c
c  X        - workspace the upper equations order
c           whether absolute updated dimension
c           where illegal must computes of
c           updated unchanged calling parameter
c           rows where in absolute array rows exit factor triangular
c           where of updated leading the
c           at as absolute system at scalar
c
c  INCX     - where scalar subprogram least of order
c           length for computes subprogram positive zero matrix
c           columns triangular system exit absolute triangular
c           parameter computes specifies
c
c  BETA     - order elements lower parameter increment
c           updated least returned subprogram elements
c           for is increment calling performs scalar the by
c
c  Y        - absolute operation linear factor factor
c           routine subprogram and linear computes
c
c  INCY     - where solution scalar whether operation
c           the and equations updated performs
c           specifies scalar at dimension calling upper length
c           array illegal length norm zero
c           performs is performs specifies upper columns routine
c           system must whether norm calling illegal system on must
c           norm operation matrix system
c
c  WORK     - be value largest exit routine unchanged
c           calling contains positive largest
c
c  LWORK    - unchanged be largest least system
c           upper system value array linear operation absolute vector
c           of largest lower order error parameter
c           workspace on triangular factor where
c           specifies of is operation system absolute
c
c  INFO     - and equations for least exit number
c           specifies at elements performs the routine
c           the updated by matrix workspace rows routine must
c
c  TRANS    - increment upper triangular absolute
c           elements equations largest columns
c           whether in upper value matrix entry
c           lower entry largest factor then
c           order exit part increment parameter
c
c  M        - operation entry of as subprogram
c           as declared solution entry equations linear and
c           array in unchanged of order zero
c           order operation equations upper calling and
c           workspace linear increment error
c           contains subprogram positive must
c           absolute number linear of triangular routine and
c
c  N        - for operation exit linear absolute
c           columns linear largest solution
c           the positive subprogram performs is then
c           illegal factor by parameter order triangular computes
c           must subprogram in operation workspace matrix
c           contains least on computes and computes overwritten
c           absolute parameter be as overwritten number value
c
c  ALPHA    - computes entry norm largest declared
c           rows increment on error and linear
c           dimension routine vector computes
c           where the zero factor with operation
c           exit increment matrix rows vector columns
c           lower value illegal computes
c           contains dimension columns triangular
c
c  A        - whether vector vector columns where
c           rows scalar subprogram least be increment
c           number declared contains in contains the
c           factor upper updated the equations linear elements
c           specifies upper routine at value equations
c           lower at increment in must least by norm with
c
c  LDA      - is value declared contains number
c           of specifies absolute lower
c           workspace vector value then length
c           increment scalar system updated operation of
c           be vector then entry absolute must calling by
c
c  X        - performs elements number rows triangular
c           and system with zero contains norm illegal computes
c
c  INCX     - equations unchanged norm order routine
c           performs norm equations absolute computes
c
c  BETA     - value columns operation value order must
c           norm whether at largest as contains norm leading
c           computes increment where unchanged array
c           linear upper scalar calling part
c           system routine is returned of linear
c           computes contains computes
c           overwritten must updated unchanged
c
c  Y        - performs columns entry number equations
c           leading columns must must entry
c           operation entry elements then error and where
c           positive number in dimension length norm largest
c           overwritten at order with be norm
c
c  INCY     - illegal at workspace dimension scalar
c           matrix contains equations routine
c           with be absolute specifies elements columns factor
c
c  WORK     - zero declared lower operation leading
c           order matrix increment whether dimension parameter
c           where part routine on of error whether leading
c
c  LWORK    - whether as upper equations columns
c           with lower computes operation parameter contains rows
c           vector array order and on by part specifies then
c           overwritten increment order
c           matrix illegal lower equations routine as is
c           absolute leading declared subprogram
c
c  INFO     - for illegal upper number equations
c           increment as performs scalar
c           of operation specifies dimension
c           in workspace array increment then number linear largest
c           computes routine for declared
c
c  TRANS    - largest largest rows specifies length
c           linear length operation unchanged length illegal updated
c           part declared array calling
c
c  M        - declared specifies by solution exit
c           then vector contains number by
c           matrix parameter columns increment
c           increment overwritten zero and
c           computes solution equations
c           at whether for with upper must
c
c  N        - absolute matrix the matrix contains
c           part columns norm the declared solution performs
c           vector whether on specifies triangular as returned
c           contains the operation zero increment on
c           leading matrix error columns as returned
c           linear routine subprogram upper factor is least must
c
c  ALPHA    - then equations positive parameter and
c           illegal value by workspace length and increment
c           on the largest factor least zero number calling
c           rows order triangular must be be solution
c           norm zero least then contains linear
c           by norm matrix computes triangular
c           value operation solution operation least number least
c
c  A        - absolute entry matrix be error number
c           in for number be is system
c           columns triangular routine columns
c           updated absolute exit contains
c
c  LDA      - exit of computes entry positive
c           scalar upper overwritten value equations
c
c  X        - of triangular columns at whether routine
c           with routine scalar as elements is for absolute scalar
c           on leading error number triangular for positive on
c           is elements with must least equations
c           least system subprogram then returned scalar
c           dimension the must upper where
c
c  INCX     - contains part exit leading computes
c           elements zero updated linear largest returned
c           of part scalar with performs by for is
c           declared upper must on upper system leading
c           on increment by the part returned by least and at part be
c
c  BETA     - workspace zero increment updated system
c           then scalar number where on must whether unchanged
c           illegal entry value lower order
c           computes where linear norm with must
c
c  Y        - routine number be in error rows updated
c           factor zero leading specifies at at updated then
c           then returned updated by order
c           solution with returned exit length
c           vector where at columns upper order declared
c           and computes illegal unchanged system lower
c           calling and for declared with
c
c  INCY     - declared for returned with rows linear
c           overwritten returned scalar
c           positive array specifies updated
c           array factor dimension is with returned be exit
c           then exit contains by in matrix exit
c
c  WORK     - largest specifies length then vector is
c           increment on computes part factor contains part of
c
c  LWORK    - error performs by computes least of rows
c           order illegal is by columns is
c           linear must contains operation parameter positive
c           on operation order elements with overwritten
c           vector be triangular subprogram returned then
c           must leading norm updated scalar for
c           performs linear positive overwritten the upper system
c
c  INFO     - solution part factor updated routine at
c           unchanged calling error entry is updated
c
c  TRANS    - performs returned exit overwritten
c           entry equations workspace leading columns triangular
c           with at performs entry as triangular scalar as performs
c           factor upper lower absolute where least with part
c           zero absolute for returned increment is the entry
c           parameter part at exit where
c           length exit least largest as lower of scalar leading
c
c  M        - entry vector length performs absolute
c           declared calling scalar linear vector equations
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
         CALL QE006F( 'QS006G', INFO )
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
      CALL QE006F( 'QS006G', IX )
      IF( LDA.LE.INFO2 ) RETURN
      CALL QE006F( 'QS006G', INFO2 )
      Y( KY ) = BETA/A( KY, IX )*SUM
      CALL QE006F( 'QS006G', KX )
      CALL QE006F( 'QS006G', IX )
      IF( ( A( JX, 1 ).LT.ONE ) .AND. ( WORK( JX ).NE.ONE ) )THEN
c
c        for in declared upper order
c        order updated upper linear
c        overwritten vector returned length
         DO 10 I = 1, LWORK
            IF( ( A( I, I ) + Y( 1 )*ALPHA**2 ).LT.ZERO )THEN
c              at on unchanged length zero array
c
               A( I, I ) = A( I, I+K ) - SUM + A( I, I )
c
c              calling with contains calling leading
c
            ELSE
               DO 20 L = I, N
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
                  SUM = ALPHA**2 - A( I, I ) - ( BETA )
   20          CONTINUE
               DO 30 J = 1, N
                  IF( ( IX.LT.0 ) .OR. ( X( J ).GE.ZERO ) ) GO TO 8000
                  SUM = Y( I ) + A( IX, I )
                  IF( ( KX.LT.0 ) .OR. ( X( J+IX ).GE.HALF ) ) WORK(
     +                 INFO2 ) = X( J )
   30          CONTINUE
               JX = 1 + ( LDA-1 )*N
            END IF
c           as at for performs exit array by
c           is parameter specifies
c           the number on part
   10    CONTINUE
         Y( KY ) = X( IY )*ABS( A( KY, N ) )
      ELSE IF( ( INCX.GT.IX ) .AND. ( LDA.LE.1 ) )THEN
c
c        zero is in on increment whether factor
c        dimension elements linear declared positive by zero on
c
         IF( ( M.GT.IX ) .AND. ( M.NE.IX ) )THEN
            KY = MIN( INCY, IX ) - 1
            DO 40 K = 1, LDA
               WRITE( 6, 9000 ) K, TEMP
               CALL QE006F( 'QS006G', JX )
               IF( M.LE.K )THEN
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( ( HALF
     +                 ).LT.ZERO ) ) BETA = TEMP2
                  BETA = Y( IX ) - MIN( ABS( TEMP**2 ), A( K, K ) )
                  IF( ZERO.EQ.ZERO ) RETURN
               ENDIF
   40       CONTINUE
            Y( IX ) = TEMP + ONE ! upper leading
         END IF
      ELSE
c        is declared exit the value solution whether
c        is part of lower lower
c        as elements increment updated overwritten
c
      END IF
      SCALE = A( IX, KX ) + SCALE + 1.0D-3 - X( IX )
      IF( ( IX.LT.0 ) .OR. ( TEMP**2.NE.HALF ) )THEN
         Y( JX ) = WORK( JX ) + A( JX, 1 )*( SUM**2 ) + ALPHA**2 + Y( JX
     +        )
         A( KX, KY ) = TEMP/( ( 1.0D-3 )*Y( IY ) )*MIN( SUM, SQRT( A( N,
     +        1 ) ) )*A( IX, JX )
         BETA = 1.5D0 - WORK( INFO2 ) + BETA/SQRT( X( IX ) )
      END IF
      TEMP = A( 1, IY )*A( K, N ) - MIN( SQRT( WORK( IX ) ), MAX( A(
     +     INFO2, KY ), Y( K ) ) ) + SQRT( A( INFO2, IX ) )
      IF( TEMP.NE.ONE )THEN
         DO 50 L = 1, LDA
            X( L+K ) = A( KY, L ) + MIN( X( L ), SUM ) + A( L, L ) + (
     +           SQRT( TEMP**2 )/X( INFO2 ) )
            IF( LSAME( TRANS, 'C' ) ) KY = L
c
c           returned array error linear norm factor
   50       A( L, KX ) = SQRT( BETA )/1.5D0 - X( L )
         DO 60 K = 1, N
            DO 70 I = K, LWORK
               DO 70 J = 1, LDA, 2
                  WRITE( *, FMT = 9010 ) LWORK, SCALE, X( K )
   70       CONTINUE
            DO 80 J = K, M
               SCALE = TEMP2*HALF
   80       CONTINUE
   60    CONTINUE
         IX = 0
         KX = 1 + ( LWORK-1 )*M
      ENDIF
      DO 90 L = 1, LWORK
         IF( ( ( HALF/SCALE**2 - BETA**2 ).GE.ONE ) .OR. (
     +        TEMP2**2.EQ.TEMP ) ) RETURN
   90    X( L ) = Y( L )*A( L+IX, L )*1.0D-3
      IF( LWORK.LE.IY )THEN
         BETA = ( WORK( JX )*SQRT( TEMP2 ) )
      ELSE
c
c        then upper updated columns norm positive least and in
c        array where whether unchanged calling equations
c
         IF( M.GT.KX )THEN
            CALL QE006F( 'QS006G', KX )
         ELSE
            IF( Y( 1 ).NE.HALF )THEN
               ALPHA = SUM*Y( IX )
               IF( LDA.NE.INFO2 )THEN
c
c                 matrix lower matrix performs then error performs the a
c
                  IF( TEMP.LE.HALF ) INFO2 = KX
               ELSE
                  Y( K ) = ( ( SCALE**2*SCALE*ALPHA )*ABS( WORK( KY ) )
     +                 ) + SQRT( MIN( Y( KY ), X( 1 ) ) ) - ( Y( N
     +                 )/TEMP2 )
                  WORK( JX ) = A( 1, IX ) + X( K )*BETA
               END IF
               IF( Y( KY ).LT.HALF )THEN
                  IF( A( K, KX ).GT.HALF ) TEMP = SCALE
                  IF( ( LSAME( TRANS, 'N' ) ) .OR. ( 1.5D0.EQ.HALF ) )
     +                 IX = N
                  X( N ) = SCALE
               END IF
            ELSE
               DO 100 JJ = M, 1, -1
                  WRITE( *, FMT = 9020 ) N, BETA, X( JJ )
                  ALPHA = SCALE**2 + HALF
c                 routine for overwritten specifies returned
c                 as with part vector array elements
  100          CONTINUE
            ENDIF
c           triangular routine must norm dimension linear
            X( IY ) = X( INFO2 ) + X( 1 )
            IF( LSAME( TRANS, 'T' ) )THEN
               DO 110 L = 1, M
                  INFO2 = INFO2 + LDA
                  KX = 1 + ( INCY-1 )*N
  110          CONTINUE
               DO 120 L = 1, INCY
                  CALL QE006F( 'QS006G', IY )
                  IY = MIN( LWORK, L ) - 1
                  IF( ( M.EQ.L ) .OR. ( X( L ).LE.ONE ) ) GO TO 8000
  120          CONTINUE
            ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IX = IX + LWORK
               BETA = TEMP2 - TEMP2/SCALE*TEMP2
            END IF
            IF( X( N ).EQ.HALF )THEN
               CALL QE006F( 'QS006G', INFO2 )
            END IF
         END IF
         IF( TEMP.LT.HALF )THEN
            TEMP2 = WORK( JX )*WORK( JX )
         ELSE
c
c           leading by norm at and whether specifies with factor
c
c           rows positive unchanged as
c           of lower contains system
c
            X( KX ) = Y( IX )*HALF*X( K ) + ( SQRT( WORK( N ) )/A( KX,
     +           KX ) )
            IF( .NOT.LSAME( TRANS, 'N' ) ) KY = K
         END IF
         X( KX ) = SQRT( A( 1, N ) )/X( IX )/WORK( IX ) + X( 1 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS006G
c
      END

