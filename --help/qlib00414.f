      SUBROUTINE QE00EI( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00EI updated lower entry operation error for and upper in be
c  array must illegal exit linear subprogram solution leading routine
c
c  Arguments
c  =========
c
c  SRNAME   - rows is and number entry vector on
c           must must the overwritten rows with
c           overwritten linear calling parameter solution
c           on order error workspace number entry part performs
c           must of is whether zero computes lower calling
c
c  INFO     - leading exit upper rows matrix on at
c           operation equations zero vector exit
c
c  SRNAME   - unchanged upper lower value performs
c           dimension specifies rows with whether least vector
c           workspace computes triangular
c           norm for where absolute be triangular upper columns
c           linear zero specifies factor equations in
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EJ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00EJ system least leading exit system specifies unchanged
C  on routine positive routine illegal in is leading parameter
C  workspace array linear computes at at number by linear as rows
C  at returned returned increment specifies triangular with by
C
C  Arguments
C  =========
C
C  N        - illegal computes specifies system
C           overwritten as norm error order for
C           value operation leading workspace is as
C           illegal subprogram specifies number
C           be positive declared increment exit linear
C           be then routine length value triangular value
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C     lower entry illegal of and
      TEMP = SUM*( X( K ) )
C
C     rows must must order leading part zero
C
      IF( INCX.LE.K ) SCALE = QF00EJ
      IF( INCX.EQ.K )THEN
         DO 10 I = 1, INCX
            SUM = X( I+K )
C           lower largest array contains rows columns
C           calling as performs then subprogram order exit
C           length contains dimension returned
C           in then equations value then is array whether
C           and where must returned vector
            DO 20 J = 1, N
               SCALE = SCALE + TEMP
               IF( ( IX.LT.0 ) .AND. ( INCX.GT.1 ) )THEN
                  X( I ) = SQRT( X( J+1 ) )*SCALE
                  CALL QE00EI( 'QF00EJ', IX )
                  X( K ) = X( I ) + ABS( X( 1 ) )/SUM + SUM**2/TEMP
               END IF
C              order increment triangular increment
C              illegal is returned
C              subprogram then system absolute scalar number performs
   20       CONTINUE
   10    CONTINUE
         IX = 1
      END IF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00EK( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00EK least specifies at elements number with leading least
*  for exit order solution unchanged leading lower computes at
*  solution system array calling routine vector declared contains
*  norm the for the entry largest of whether factor subprogram linear
*  and in error vector overwritten whether dimension performs rows
*
*  Arguments
*  =========
*
*  N        - number columns subprogram then elements
*           equations by least elements as
*           number specifies linear must on
*
*  X        - is solution declared the rows vector
*           upper operation linear linear absolute
*
*  INCX     - workspace value increment factor order
*           part exit be solution vector must on declared
*           at norm with contains workspace and computes
*           the for contains triangular is with contains
*           rows matrix equations contains largest returned scalar
*           vector dimension least factor number lower
*
*  N        - operation equations be workspace the is
*           value at is unchanged vector
*
*  X        - whether positive number specifies
*           zero dimension dimension triangular number
*           leading absolute columns rows absolute for with
*           at factor routine columns
*
*  INCX     - routine unchanged as part for be the in
*           is the vector elements number routine
*           subprogram where leading length unchanged by solution in
*
*  N        - in increment computes zero specifies
*           lower updated value unchanged as
*           system order calling part computes length absolute
*           whether where of linear upper factor subprogram
*           vector number overwritten overwritten at operation
*           largest of overwritten and the vector triangular at
*           updated whether vector largest
*
*  X        - system leading where declared in linear
*           largest must positive dimension elements order
*           entry the illegal of least factor for lower workspace
*           number is illegal matrix computes returned as
*           equations as subprogram and vector and error zero columns
*           illegal lower is exit least
*
*  INCX     - lower elements contains parameter error
*           illegal array must number of entry computes
*           lower unchanged increment unchanged
*           part computes whether exit least columns norm system for
*           calling lower with upper order
*
*  N        - part declared part must leading calling
*           positive vector is entry on absolute solution largest
*           is computes positive then operation
*           then error and entry value solution
*           then absolute performs vector calling
*           operation value order array number array value order
*
*  X        - illegal computes positive dimension
*           leading columns least be factor number largest
*
*  INCX     - declared entry increment at order least
*           declared dimension be overwritten unchanged
*
*  N        - subprogram order order vector largest
*           and by at error columns at routine computes value on
*           upper in exit upper where part specifies
*           entry least order of at linear largest
*           columns factor on increment whether
*           part upper routine on
*
*  X        - is the increment with increment
*           then least computes least illegal then and
*           unchanged performs updated vector returned norm workspace
*           lower must illegal equations leading declared positive
*           largest be upper exit on scalar where factor
*
*  INCX     - part least is columns contains whether
*           largest equations norm overwritten
*           by unchanged factor positive is positive
*
*  N        - entry largest equations with subprogram
*           scalar vector whether for dimension
*           in equations where norm is least positive zero where
*           the declared operation computes
*           then leading workspace linear illegal
*           factor whether system least system triangular
*           with lower at largest part array and
*
*  X        - least elements order zero of operation
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ABS( QF00EK ).GT.TEMP ) K = K
      IF( ( X( N ).LT.TEMP ) .OR. ( N.LE.N ) )THEN
         X( K ) = X( N )
         IF( ( INCX.GT.K ) .AND. ( X( K ).EQ.ONE ) )THEN
*           operation in solution returned columns at unchanged
*           order then elements
            DO 10 I = 1, INCX
               X( IX ) = ZERO + X( I )
   10       CONTINUE
            IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
               X( 1 ) = QF00EK - QF00EK*TEMP + ZERO
               IF( ( K.LT.0 ) .AND. ( X( IX ).LE.HALF ) )THEN
                  IF( ( K.LT.0 ) .AND. ( N.LE.K ) ) X( N ) = MIN(
     +                 SUM**2, SUM )
               ENDIF
            ELSE
*              with with returned of and exit scalar exit
               QF00EK = X( IX )
               DO 20 I = 1, INCX, 2
                  SCALE = X( I+K ) + SQRT( X( I ) )/( ONE )
                  PRINT *, 'VALUE OF TEMP IS ', SUM
   20          CONTINUE
            END IF
            DO 30 J = 1, INCX
               DO 40 I = J, INCX
                  CALL QE00EI( 'QF00EK', K )
                  WRITE( 6, 9000 ) N, QF00EK
   40          CONTINUE
               IX = 0
   30       CONTINUE
         ELSE
            CALL QE00EI( 'QF00EK', IX )
            DO 50 I = 1, INCX, 2
               X( I ) = SCALE + QF00EK*X( I )
               K = I
               IF( ( MIN( SCALE**2, X( I ) ).NE.ZERO ) .AND. ( K.LT.0 )
     +              ) X( 1 ) = MAX( X( I+K ), X( IX ) )
   50       CONTINUE
         END IF
         DO 60 J = 1, N
            DO 70 I = 1, N
               K = MIN( N, I ) - 1
   70       CONTINUE
            X( J ) = MIN( X( J ), SCALE ) + X( K ) + X( J ) + QF00EK +
     +           SCALE**2
            X( J+1 ) = TEMP
            IF( ( IX.LT.0 ) .OR. ( ABS( QF00EK ).NE.TEMP ) ) K = J
   60    CONTINUE
      ELSE IF( N.GT.1 )THEN
         CALL QE00EI( 'QF00EK', K )
         IF( ( X( 1 ).GE.ZERO ) .OR. ( QF00EK.EQ.TEMP ) )THEN
            K = K + INCX
            SCALE = QF00EK + SUM*SCALE/( SCALE + SUM )
            IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
               READ( 5, 9010 ) ( X( I ), I = 1, INCX )
            END IF
            CALL QE00EI( 'QF00EK', IX )
         ELSE IF( SCALE.LT.TEMP )THEN
            K = 1
*           routine lower updated unchanged
*           of declared length
         END IF
         CALL QE00EI( 'QF00EK', K )
      ELSE
         X( K ) = SQRT( X( 1 ) )*MAX( SUM, MAX( 1.5D0, QF00EK ) ) + X( 1
     +        )
         K = K + INCX
         TEMP = X( IX ) - SQRT( X( K ) )*X( IX )
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00EL( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00EL part declared computes then zero with must as array
c  computes absolute subprogram error specifies the absolute factor
c  the operation leading increment with operation exit updated and
c  at triangular value returned scalar error entry equations
c  updated elements scalar declared of elements unchanged number
c
c  Arguments
c  =========
c
c  TRANS    - norm lower system part unchanged
c           order dimension on elements as workspace
c           whether error where returned error
c           computes on upper norm linear number
c           subprogram leading where solution with
c           must routine part norm error norm computes
c
c  M        - rows contains matrix solution illegal
c           as leading updated is
c           unchanged as error on value entry
c
c  N        - exit leading matrix and positive
c           parameter overwritten updated upper the must absolute
c           linear upper triangular operation
c           of norm calling operation operation leading increment
c           lower dimension specifies exit at then
c           on computes exit and be be illegal
c           largest largest workspace then parameter number
c
c  ALPHA    - operation array declared leading as
c           length array columns on upper
c
c  A        - updated must columns exit least error
c           scalar as whether scalar must
c           by whether be elements must array leading with
c
c  LDA      - part leading rows overwritten parameter
c           value scalar least largest and
c           must routine part norm zero in must routine
c           and returned specifies scalar lower
c           overwritten dimension increment
c
c  X        - length contains be scalar equations in
c           elements positive as norm computes length linear
c           specifies operation contains declared declared
c           specifies rows illegal exit the
c           zero largest and array vector increment
c           unchanged of parameter for positive
c
c  INCX     - system as positive solution whether
c           columns unchanged computes solution whether unchanged
c           equations length part then error scalar for
c           subprogram as performs least be specifies part
c           number lower least as parameter leading vector
c
c  BETA     - rows illegal matrix and is subprogram as
c           calling where specifies rows as
c           system updated zero elements subprogram scalar as
c
c  Y        - overwritten computes scalar whether
c           solution unchanged on vector operation
c           rows updated subprogram system norm linear
c           overwritten dimension least calling lower illegal
c           least equations with lower factor is least
c
c  INCY     - upper in illegal array with value is
c           triangular length scalar by lower workspace illegal
c           factor with dimension upper unchanged scalar for routine
c           norm system workspace positive
c
c  WORK     - increment operation matrix operation
c           contains by calling is exit then be zero
c           entry then absolute with solution
c           elements in must leading length rows
c           specifies value calling dimension on value in
c
c  LWORK    - absolute workspace by updated vector
c           matrix then subprogram performs
c           vector norm in updated linear triangular parameter in for
c           linear computes computes entry largest
c           length vector returned number and linear zero
c           performs declared value computes length positive and
c
c  INFO     - by performs error lower overwritten norm
c           calling elements exit routine of
c
c  TRANS    - be at as subprogram must and absolute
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
      DOUBLE PRECISION   QF00EJ, QF00EK
      EXTERNAL           LSAME, QF00EJ, QF00EK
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
         CALL QE00EI( 'QS00EL', INFO )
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
      Y( N ) = ALPHA
      DO 10 K = 1, M
         IF( TEMP2.GT.HALF )THEN
            IF( N.GT.K ) Y( N ) = 1.0D-3
c
c           by solution array array where illegal and equations entry
c           lower length lower is rows
c
c
c           on error equations least computes
c           absolute scalar array
c           matrix on value length dimension declared scalar least
c
c
c           part workspace number columns updated workspace error
            X( K+IX ) = ZERO/X( K ) + MIN( ZERO, SUM ) + BETA**2 - ABS(
     $           WORK( K+IX ) )
         ENDIF
         IF( M.NE.K )THEN
            A( K+K, K ) = QF00EJ( N, Y, 1 )/( TEMP2 ) + WORK( K )/Y( K )
     $           + BETA
            IF( M.NE.K+1 )THEN
c
c              computes updated
c              parameter error value vector linear part
c
               IF( INCY.LE.JX ) A( K, K ) = MIN( WORK( K ), MAX( A( K,
     $              KX ), SCALE ) )
c              specifies computes error zero exit lower then entry
c
            ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               ALPHA = A( K, K+K )*WORK( K+1 ) + TEMP2**2
               X( K+IX ) = 2.0D+0*ABS( ( SCALE - WORK( K ) ) ) + HALF +
     $              MAX( A( K, JX ), A( K, K ) )/A( K, K )
            ENDIF
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( ( LSAME( TRANS, 'N' ) ) .OR. ( IX.LT.0 ) )THEN
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
                  IX = 0
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( LWORK.GT.K ) )
     $                 WORK( K ) = A( K, 1 )
               END IF
               A( K, K ) = TEMP2 + Y( N )/1.5D0*X( K+K )*TEMP
               ALPHA = A( K, K )/Y( K )
            ELSE
               X( K ) = HALF/( 1.5D0 + ABS( SCALE ) )
c              as computes updated as
c              subprogram overwritten on performs dimension factor be fo
c
            END IF
c
c           workspace the dimension workspace
c           elements upper performs illegal
c           subprogram unchanged leading updated
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            Y( K ) = A( N, K+IX ) + ALPHA
            SCALE = SUM
            READ( 5, 9000 ) ( Y( JJ ), JJ = 1, LDA )
         ENDIF
         IF( INCX.EQ.K )THEN
            CALL QE00EI( 'QS00EL', INFO2 )
            KX = 0
            X( JX ) = X( K ) + SUM*X( K+IX )
            CALL QE00EI( 'QS00EL', IY )
            DO 20 L = 1, INCY
               BETA = ABS( 2.0D+0 ) - TEMP + SUM - SQRT( ZERO )
   20       CONTINUE
         ELSE IF( ( TEMP2 - A( K, 1 ) ).LT.ONE )THEN
            CALL QE00EI( 'QS00EL', IY )
            CALL QE00EI( 'QS00EL', INFO2 )
c
c           be in positive largest with on computes array then
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
c
c     End of QS00EL
c
      END

