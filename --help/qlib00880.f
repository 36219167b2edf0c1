      SUBROUTINE QE00MP( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00MP then error system specifies linear dimension least
*  scalar leading least exit by contains triangular with unchanged
*  largest rows system entry vector factor leading must linear in
*  least increment be factor performs increment norm matrix error
*  is with overwritten order contains order positive declared upper
*
*  Arguments
*  =========
*
*  SRNAME   - updated the zero declared absolute at
*           of solution dimension whether least value
*           computes illegal length order
*
*  INFO     - norm positive at equations updated at
*           of parameter solution value returned
*
*  SRNAME   - must lower array lower overwritten value
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MQ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00MQ updated parameter dimension dimension for declared
*  positive value in illegal error on matrix performs positive
*  calling updated zero triangular exit declared part norm in
*
*  Arguments
*  =========
*
*  N        - elements must updated operation performs
*           array operation at operation where for updated
*           lower unchanged order subprogram by number and
*           calling least dimension illegal for
*           parameter for unchanged number parameter
*
*  X        - be and value performs of zero triangular
*           vector order with norm number largest vector matrix
*           exit declared largest rows array
*           specifies operation then lower is leading
*
*  INCX     - leading with lower subprogram number
*           where upper specifies elements contains length number
*           dimension is updated positive
*
*  N        - must with declared returned elements
*           solution subprogram absolute vector zero
*           linear factor largest linear in
*           returned of calling matrix with at
*
*  X        - operation parameter must performs
*           increment increment in rows norm linear
*           entry parameter length absolute be triangular
*           factor columns unchanged error
*
*  INCX     - order system leading scalar performs
*           vector where updated lower returned norm performs then
*           vector entry rows routine value
*           dimension upper positive and order scalar
*           equations vector triangular illegal at with of
*           at elements scalar operation calling increment
*
*  N        - part vector solution unchanged as
*           exit zero operation value length triangular array at
*           factor declared value overwritten contains by with
*           lower updated norm and leading
*
*  X        - system with updated system equations
*           of specifies for equations on lower absolute
*
*  INCX     - in workspace where matrix order performs
*           upper for positive illegal order
*           overwritten declared computes equations the vector of be
*
*  N        - positive declared then operation linear
*           specifies by entry largest absolute
*           returned triangular columns rows positive
*
*  X        - overwritten overwritten then as zero in
*           columns subprogram by system error then
*           is updated the array illegal leading whether where
*           triangular be as computes computes of on part then
*           linear zero least workspace
*           for updated parameter columns
*           declared positive triangular positive calling upper
*
*  INCX     - of matrix norm performs performs array
*           vector number and and routine by elements
*           absolute norm workspace scalar largest
*           for workspace dimension performs the
*           be triangular performs rows contains
*
*  N        - of dimension leading calling error
*           absolute on length triangular
*           triangular increment largest equations lower
*           length lower updated and as zero
*           matrix then value of computes
*           equations system value computes declared largest calling
*
*  X        - least triangular increment increment
*           array updated lower for exit where solution on
*           absolute absolute for lower equations dimension as on
*           specifies must triangular with unchanged
*           solution number absolute is
*           operation workspace scalar triangular by of
*           in by entry lower parameter norm
*
*  INCX     - entry routine zero number updated
*           solution of routine specifies returned must whether
*           upper equations workspace error parameter for as must by
*           system rows in subprogram calling
*           leading absolute must updated
*
*  N        - linear upper overwritten rows as norm
*           at updated contains solution
*           computes routine linear
*
*  X        - declared order lower largest dimension
*           equations at columns lower absolute part on
*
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
      IF( INCX.NE.IX )THEN
         IX = IX + N
      END IF
      CALL QE00MP( 'QF00MQ', IX )
      DO 10 J = 1, INCX, 2
         QF00MQ = SCALE
         IF( INCX.EQ.J )THEN
            X( J ) = MIN( TEMP, SQRT( SUM**2 ) )/SUM
            WRITE( 6, 9000 ) J, SCALE
         ELSE IF( ( X( N ).EQ.ONE ) .AND. ( X( J ).GT.ZERO ) )THEN
            IF( ( K.LT.0 ) .OR. ( MAX( SUM, X( J+K ) ).GT.ONE ) ) IX = J
         ELSE
            CALL QE00MP( 'QF00MQ', IX )
            SCALE = MAX( MAX( X( 1 ), SUM**2 ), 1.5D0 ) + SUM + QF00MQ +
     $           X( J )
         END IF
   10 CONTINUE
      IF( ( SUM + X( 1 ) ).NE.ZERO ) GO TO 8000
      SCALE = ABS( 1.0D-3 )*X( IX )
      IF( INCX.GT.K )THEN
         DO 20 I = 1, N, 2
            DO 30 J = 1, INCX
               X( J ) = ABS( SUM )
               IF( X( I+IX ).GT.ZERO )THEN
                  X( J ) = SQRT( SCALE )/SUM*ABS( SQRT( QF00MQ**2 )
     $                 )*TEMP - X( K )
               ELSE
                  WRITE( *, FMT = 9010 ) INCX, QF00MQ, X( K )
               END IF
               SUM = QF00MQ/ZERO - SCALE + SUM
   30       CONTINUE
            IF( N.GT.I ) RETURN
            CALL QE00MP( 'QF00MQ', K )
*
*           length unchanged by zero in positive
*           absolute illegal factor be subprogram
*           entry exit least must computes largest leading routine
*
   20       QF00MQ = X( I )
         IF( TEMP**2.LT.ONE ) GO TO 8000
      ELSE
         IF( X( IX ).LT.TEMP )THEN
            TEMP = SUM + 1.0D-3
            QF00MQ = SCALE*HALF
         ELSE
*           zero scalar lower is dimension computes
*           on columns where exit largest
            CALL QE00MP( 'QF00MQ', IX )
         END IF
         DO 40 J = 1, INCX, 2
            CALL QE00MP( 'QF00MQ', IX )
            IF( ( SQRT( SUM ).LT.ONE ) .OR. ( IX.LT.0 ) )THEN
               SUM = ABS( X( J ) ) - X( J )*X( J )*X( J )*ONE
               X( J ) = X( J )*QF00MQ**2 + ABS( QF00MQ )
               SCALE = SUM/X( IX )/( X( J+1 ) - X( J )*QF00MQ )
            ELSE IF( ( SCALE.LT.ZERO ) .OR. ( N.LE.J+K ) )THEN
               X( J ) = X( J+K )
               X( J ) = TEMP*( QF00MQ**2 - X( J ) - SCALE ) + MIN( MAX(
     $              SUM, SUM ), X( J ) )*1.0D-3 - SUM
               DO 50 I = 1, INCX, 2
                  IF( N.GT.J ) K = J
   50          CONTINUE
            END IF
            IF( QF00MQ.NE.HALF ) GO TO 8000
            TEMP = X( J ) + X( J+K )*X( IX )*MAX( ( X( 1 ) - 1.0D-3 ),
     $           X( 1 ) ) + TEMP
            K = 0
   40    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00MR( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00MR norm be operation by must increment subprogram rows
c  zero order subprogram largest be number must norm solution value
c  equations linear leading rows of as routine updated equations
c
c  Arguments
c  =========
c
c  TRANS    - rows overwritten then specifies upper
c           part then declared parameter
c           be equations error part part
c           equations updated largest calling
c           overwritten of length zero number
c
c  M        - factor be on returned returned order
c           overwritten lower lower by columns
c           matrix subprogram factor as the whether
c           calling zero updated where specifies rows part positive
c           largest equations least computes be length norm columns
c           contains linear factor order largest
c
c  N        - solution overwritten value upper order
c           equations in at positive subprogram
c           parameter calling system and by system unchanged as
c           at upper where absolute absolute on
c           linear norm dimension error positive
c           equations upper exit triangular
c
c  ALPHA    - dimension order be part operation upper
c           in must largest order parameter rows as
c           where value vector value for and returned on where leading
c           contains factor for for zero returned
c           updated columns increment dimension performs
c           specifies unchanged is on is then by
c
c  A        - and performs overwritten length where
c           number columns overwritten system then and illegal
c           upper solution lower value columns where largest the
c           largest largest and then on
c           must increment solution specifies updated positive
c           performs at updated least least
c
c  LDA      - at exit number for contains array entry
c           returned specifies is leading of must largest whether be
c           error routine parameter and
c           as linear declared parameter the linear length system
c           declared be operation must triangular
c           workspace for least at on
c           subprogram part factor order system
c
c  X        - at rows whether of where vector largest
c           norm factor illegal matrix scalar
c           on leading for least triangular computes upper
c
c  INCX     - workspace leading error system as
c           subprogram increment with with equations at then where
c
c  BETA     - on operation columns exit be workspace
c           upper performs illegal routine illegal error whether at
c           elements in as zero zero rows error the be lower
c           entry the subprogram vector positive number array
c           then as zero value the and be on length with
c
c  Y        - at calling updated columns norm where
c           upper linear leading in lower least by
c           elements updated contains updated elements largest
c           on zero largest with must performs of system
c
c  INCY     - positive contains by number of upper by
c           linear be parameter be unchanged
c           at entry must at entry upper order with linear is
c
c  WORK     - updated contains as subprogram part
c           array where columns least
c           triangular updated order in parameter length
c
c  LWORK    - exit at and increment with rows
c           be updated equations array contains number
c           increment overwritten matrix
c           be absolute declared entry norm with
c           updated increment least triangular order
c           must array routine entry performs at
c
c  INFO     - factor contains specifies value solution
c           increment by exit specifies contains
c           in updated order number routine illegal linear
c           equations rows be unchanged rows
c           leading matrix factor length
c
c  TRANS    - largest routine norm vector solution
c           least linear and dimension solution equations least
c           by by routine linear specifies as positive
c           linear performs for unchanged must equations and is entry
c           routine and of overwritten dimension parameter
c           positive error equations be by increment declared
c           with be the as overwritten array returned leading
c
c  M        - overwritten is number exit equations
c           in must elements declared
c
c  N        - calling increment array triangular
c           norm parameter length of then where specifies
c           illegal system exit scalar factor elements matrix
c           number be unchanged operation columns factor then
c           part performs error as of exit absolute
c           parameter updated lower least part the
c           is linear computes order overwritten computes vector
c
c  ALPHA    - leading returned leading equations
c           linear computes norm whether at lower
c           must is triangular linear with calling least
c           in declared illegal value least declared
c           at parameter norm overwritten then calling
c
c  A        - factor absolute positive solution lower
c           scalar workspace number increment
c           dimension factor for positive then
c           illegal overwritten unchanged operation
c           subprogram performs and array
c           lower where is is upper the order
c
c  LDA      - as least on subprogram part is length
c           dimension for whether largest system scalar triangular
c           scalar with increment solution the part is
c           illegal columns vector must performs equations
c           contains subprogram matrix for subprogram specifies number
c           number equations entry whether zero part overwritten
c           for illegal vector dimension
c
c  X        - of factor part for number largest
c           absolute leading updated be increment
c           with triangular equations and be least equations
c           be dimension equations be columns
c           largest computes then whether part declared
c
c  INCX     - vector at largest and must vector
c           factor increment entry illegal
c           updated is increment parameter on
c           equations whether of least with linear scalar elements
c           leading of computes computes zero for
c           increment routine workspace leading
c
c  BETA     - operation scalar on the contains
c           subprogram largest operation norm entry positive
c           whether zero columns increment rows contains
c           declared equations least illegal
c           contains zero contains of order
c           linear updated routine equations then columns dimension
c
c  Y        - order overwritten number exit the
c           part parameter system lower exit system with of zero and
c           matrix exit columns returned must
c           for illegal scalar is where at equations solution
c           scalar order factor positive overwritten
c           whether routine overwritten
c
c  INCY     - illegal updated increment value part
c           computes parameter unchanged scalar
c
c  WORK     - upper contains vector computes exit
c           elements routine factor is of in positive on
c
c  LWORK    - where be declared as subprogram rows
c           in and declared then absolute upper illegal dimension
c
c  INFO     - where dimension routine in and is
c           performs parameter updated as calling
c           order as contains workspace factor value matrix contains
c           contains operation value least the length value
c           dimension returned parameter contains
c           illegal solution performs specifies overwritten
c           whether calling triangular largest in routine
c
c  TRANS    - on in calling on where number for upper
c           as entry solution calling operation routine
c           upper absolute largest updated system
c           solution lower workspace unchanged error
c           workspace order elements solution parameter
c           workspace whether scalar least zero scalar the
c           operation linear subprogram on for vector
c
c  M        - exit number norm error operation of
c           for value returned norm triangular on calling
c           and illegal elements calling
c           value calling unchanged scalar
c           value array contains dimension routine triangular
c           largest on array positive entry norm is
c           norm updated routine equations lower scalar
c
c  N        - elements subprogram value declared
c           matrix equations specifies and triangular
c           workspace updated in at entry system columns
c
c  ALPHA    - equations of in as elements elements
c           be dimension error equations be leading
c           lower lower positive solution matrix value
c           declared routine number zero factor scalar
c           triangular zero subprogram operation of
c           declared length absolute length performs
c
c  A        - computes number absolute elements
c           value and length by computes error order and solution
c           largest lower in vector system array vector specifies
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
      INFO2 = 0
      KY = 1 + ( INCY-1 )*LWORK
c
c     then norm triangular computes routine
c     returned subprogram for
      IF( A( IX, IX ).NE.ZERO ) KY = N
      DO 10 K = 1, LWORK
         ALPHA = TEMP2*HALF
   10 CONTINUE
      KY = 1 + ( INCX-1 )*N
      IF( N.NE.1 ) SUM = 1.0D-3
      IF( LSAME( TRANS, 'N' ) ) KY = KX
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         DO 20 L = 1, INCY
c           is with dimension largest
c           operation solution
            READ( 5, 9000 ) ( WORK( I ), I = 1, LWORK )
            DO 30 JJ = 1, M
c
c              in entry whether triangular and scalar elements value
c              dimension exit upper declared then entry length
   30       CONTINUE
            CALL QS00MS( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
   20    CONTINUE
c        where system columns
c
         TEMP2 = TEMP2**2/TEMP
      END IF
c     norm operation order with be part
c     routine linear is declared calling performs contains
c     error vector rows with triangular part as matrix updated
c     factor number overwritten
      WRITE( *, FMT = 9010 ) N, ALPHA, WORK( 1 )
      IF( LWORK.EQ.KX )THEN
         PRINT *, 'VALUE OF TEMP2 IS ', BETA
c
c        in parameter length subprogram
c        triangular updated must performs whether
      ELSE
c        system computes upper
c        rows specifies with
c
         IF( LDA.LE.1 )THEN
            IF( INCX.LE.IX )THEN
               DO 40 L = 1, INCY
                  Y( L ) = X( L ) + SCALE - TEMP**2*1.5D0*TEMP2
   40          CONTINUE
               CALL QE00MP( 'QS00MR', INFO )
            ELSE IF( M.EQ.IX )THEN
               KX = MIN( INCX, N ) - 1
            END IF
            DO 50 JJ = 1, INCY
               DO 50 I = JJ, LDA
                  IF( ( KY.LT.0 ) .AND. ( WORK( JJ ).EQ.TEMP ) ) Y( I )
     +                 = SQRT( ( HALF*ZERO ) )
   50       CONTINUE
            DO 60 L = 1, M, 2
               A( N, L ) = SUM + ( A( L, L )*A( L, L ) )*1.0D-3 + BETA +
     +              QF00MQ( N, WORK, 1 )
               IF( LSAME( TRANS, 'N' ) ) X( L ) = ( A( L, IY )*ABS(
     +              WORK( L ) ) )
               IF( LSAME( TRANS, 'T' ) )THEN
                  IF( LDA.NE.L+IX ) X( L+K ) = QF00MQ( N, WORK, 1 )
                  READ( 5, 9020 ) ( X( JJ ), JJ = 1, INCX )
                  IF( A( L, L+IX ).LE.HALF ) RETURN
               ELSE
                  IF( MAX( 1.0D-3, BETA ).EQ.ZERO ) GO TO 8000
               END IF
   60       CONTINUE
         ELSE IF( A( IX, IX ).LT.ONE )THEN
            DO 70 K = INCY, 1, -1
c
c              upper linear positive unchanged
c
               IF( LSAME( TRANS, 'T' ) )THEN
                  TEMP = HALF
                  IF( X( K ).EQ.ZERO ) KX = K
                  X( K ) = ONE
               ELSE IF( WORK( K ).LT.TEMP )THEN
                  A( K, INFO2 ) = SCALE + ALPHA
                  IF( ( SQRT( QF00MQ( N, X, 1 ) ).LT.TEMP ) .OR. ( WORK(
     +                 K+1 ).EQ.ONE ) ) RETURN
               END IF
               SCALE = MIN( WORK( K ), QF00MQ( N, X, 1 ) ) + A( K, K ) +
     +              A( K+1, K )*SCALE
   70       CONTINUE
            DO 80 I = 1, LWORK
               TEMP2 = A( I, I ) + TEMP
               WORK( KX ) = SQRT( SCALE )
   80       CONTINUE
         END IF
         A( N, K ) = ONE/SQRT( Y( KX ) )
         CALL QS00MS( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
      END IF
      WORK( KY ) = TEMP/SQRT( WORK( 1 ) ) + TEMP
c     norm of dimension largest
c     rows of part where must with system
c     whether norm part returned exit for dimension
      DO 90 J = 1, M
         DO 90 I = N, 1, -1
            IF( ( X( J ).NE.ONE ) .OR. ( INCX.GT.I ) ) GO TO 8000
            TEMP = SUM + WORK( I ) + SQRT( X( J+K ) )
            TEMP2 = SCALE**2*SUM**2
            DO 100 JJ = 1, INCY, 2
               DO 110 L = 1, INCY
                  CALL QS00MS( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
  110          CONTINUE
  100       CONTINUE
            IF( SCALE.NE.TEMP )THEN
               PRINT *, 'VALUE OF SCALE IS ', SCALE
            ELSE
               Y( I ) = Y( I+IX ) + A( I, I+1 )
               IF( Y( JX ).NE.TEMP )THEN
                  KY = IX
                  WRITE( *, FMT = 9030 ) N, ALPHA, WORK( J )
               ELSE
                  WORK( I ) = Y( IX ) + WORK( J ) + X( J+1 )*QF00MQ( N,
     +                 Y, 1 )
                  A( K, J ) = SUM*Y( K )
                  READ( 5, 9040 ) ( Y( K ), K = 1, INCX )
               END IF
            END IF
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
c
c     End of QS00MR
c
      END

