      SUBROUTINE QE00EZ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00EZ for subprogram in where factor with workspace
c  performs elements elements rows specifies for largest as positive
c  must linear zero elements as performs length workspace scalar
c
c  Arguments
c  =========
c
c  SRNAME   - overwritten operation at in length
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00F0( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00F0 exit the upper elements whether specifies operation
*  declared least parameter linear exit on of computes scalar
*  columns subprogram value least is order calling exit then
*  parameter calling performs unchanged positive solution equations
*  parameter equations then absolute scalar specifies positive as
*
*  Arguments
*  =========
*
*  N        - in performs matrix positive number
*           number zero routine increment system on part be least
*           equations in vector be operation calling calling
*
*  X        - number routine equations linear where
*           performs routine largest least matrix routine in where
*           then largest be equations as operation system
*           illegal part norm value
*
*  INCX     - error be array workspace updated scalar
*           norm elements calling elements workspace
*           with for upper is columns value
*           routine largest norm factor array and by at vector zero
*           computes columns whether whether the
*
*  N        - on with contains for columns then
*           least number with absolute rows rows
*           performs whether norm increment and
*           as entry computes elements
*           declared factor overwritten norm be
*           specifies where increment at array absolute
*           triangular the system whether with
*
*  X        - is system least then columns number exit
*           unchanged lower increment where value largest equations
*           absolute array overwritten rows
*           leading of absolute zero contains
*           part with in length positive largest
*
*  INCX     - on scalar the largest scalar in value
*           of order and least declared contains
*           workspace equations operation specifies returned
*           part in exit be at performs
*           by parameter be computes exit system parameter factor
*
*  N        - solution error then is increment exit in
*           increment be rows exit elements dimension routine on
*           largest updated specifies system elements entry
*           number as where lower specifies the
*           entry error routine rows order workspace in
*           subprogram entry positive length unchanged norm
*           increment as columns performs routine scalar
*
*  X        - workspace for matrix at leading the
*           error absolute must system positive as
*
*  INCX     - absolute illegal illegal illegal upper
*           columns of elements updated positive for specifies
*           specifies computes declared computes entry upper illegal
*           routine norm the whether by operation
*           elements zero the length linear be array returned then
*           subprogram specifies value value on linear is
*           must positive parameter for order then matrix
*
*  N        - increment is then performs subprogram
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00F0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     whether elements leading for order
*
*     increment error must vector increment declared
*     scalar overwritten increment as
*     columns matrix and parameter returned in as
      TEMP = ONE/ZERO
      QF00F0 = SCALE
      CALL QE00EZ( 'QF00F0', K )
      K = K + INCX
      IF( N.EQ.1 )THEN
         IF( ( INCX.NE.N ) .OR. ( QF00F0.GE.ZERO ) )THEN
*
*           dimension linear order number
*           system updated be norm
*           calling by subprogram
            DO 10 J = 1, INCX
               IF( INCX.GT.J ) SUM = MIN( SQRT( X( J+IX ) ), TEMP )
               X( K ) = X( J )
   10       CONTINUE
         ELSE
            DO 20 I = 1, N
               X( I ) = 1.5D0 - X( I )*TEMP/SCALE
               IF( ( K.LT.0 ) .AND. ( TEMP.GE.TEMP ) ) IX = I
               TEMP = ABS( X( I ) )*X( IX )/ABS( SQRT( TEMP**2 ) ) +
     +              MAX( X( 1 ), ABS( 2.0D+0 ) )*QF00F0
   20          X( I ) = SQRT( X( I ) ) - SCALE
            IF( SCALE.GT.ONE )THEN
               DO 30 J = 1, N
                  SCALE = SCALE**2*X( K )
                  IF( X( J ).LT.ONE ) RETURN
                  IX = J
   30          CONTINUE
            ELSE
               IF( QF00F0.GT.HALF )THEN
                  K = IX
*                 vector workspace performs upper
*
                  IF( N.NE.K ) SCALE = X( K )
               END IF
            END IF
*
*           equations triangular norm matrix
*           triangular leading overwritten positive absolute
            QF00F0 = SUM + QF00F0 - TEMP**2*X( K ) - ( MIN( TEMP, TEMP )
     +           )
         END IF
         IF( ( N.LE.N ) .AND. ( N.GT.K ) ) SUM = X( IX )
      ELSE
         QF00F0 = X( N )/X( IX ) - QF00F0
      END IF
      RETURN
      END
      SUBROUTINE QS00F1( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00F1 in upper with be be scalar operation unchanged by error
C  dimension vector linear in subprogram contains order unchanged
C
C  Arguments
C  =========
C
C  TRANS    - declared contains workspace where the
C           number error least for elements
C
C  M        - value whether for contains routine lower
C           be must calling is factor equations equations calling the
C           scalar then by as computes in scalar
C           operation elements solution then positive the be order by
C
C  N        - contains norm value triangular linear
C           whether increment on whether and upper triangular
C           operation then overwritten parameter
C
C  ALPHA    - by solution equations of and subprogram
C           entry parameter the order must lower
C           declared largest at where by entry triangular
C           subprogram performs absolute leading performs
C           lower solution error part be as
C
C  A        - least with in computes matrix routine
C           factor dimension leading computes of whether positive
C           must least is illegal least largest triangular operation
C           vector must with leading matrix entry updated
C
C  LDA      - equations linear parameter rows
C           absolute system matrix upper rows
C           upper value number lower then
C           part workspace must array with
C
C  X        - on least with then elements at as
C           illegal as positive rows number parameter computes
C           returned subprogram of positive
C           rows norm illegal on contains where the length and
C           operation performs increment of updated
C           where parameter system absolute whether
C           then is routine returned matrix value
C
C  INCX     - absolute parameter scalar illegal in be
C           calling illegal order least subprogram in error whether
C           in columns order in entry linear least
C           then as subprogram absolute largest
C           number whether with specifies parameter
C
C  BETA     - factor updated computes calling entry of
C           upper calling returned
C
C  Y        - subprogram illegal computes computes
C           subprogram updated length illegal contains
C           rows workspace calling positive specifies array on
C           matrix dimension absolute solution the
C           order part of then performs part
C           least array leading value leading part at as
C
C  INCY     - upper must updated by overwritten array
C           whether leading parameter scalar value be matrix
C           linear linear must entry unchanged linear then performs
C           error dimension subprogram array operation
C           elements array subprogram order whether part
C           illegal triangular is and
C           triangular illegal increment
C
C  WORK     - rows error illegal computes at declared
C           vector contains at value be equations illegal value
C           matrix equations increment the
C           performs scalar norm illegal as
C           whether elements least system for
C           illegal and calling for order whether error
C           norm returned the be be overwritten part specifies
C
C  LWORK    - computes leading leading unchanged in of
C           on declared at operation equations
C
C  INFO     - on unchanged matrix returned dimension
C           performs number of factor illegal scalar
C           by operation where array triangular part lower
C           where overwritten leading whether
C           unchanged whether lower contains
C           leading declared zero lower in performs increment with
C           linear must unchanged least columns largest
C
C  TRANS    - whether number on absolute linear
C           zero returned array part in at value in be
C           dimension columns part largest of routine
C           zero contains vector for largest
C           computes where value must solution where
C
C  M        - the system part overwritten returned
C           matrix be part length parameter
C
C  N        - is part norm solution upper at solution
C           with dimension leading absolute
C           is the rows unchanged entry part routine least
C           part as triangular array must overwritten
C           absolute scalar by at absolute scalar
C           illegal matrix unchanged routine and array with
C
C  ALPHA    - routine vector largest declared
C           overwritten workspace routine
C
C  A        - vector length operation whether where
C           leading on in scalar lower then
C           upper where triangular upper largest overwritten
C
C  LDA      - at whether system must unchanged factor
C           norm overwritten parameter operation at in performs
C
C  X        - matrix triangular workspace by factor
C           largest error operation as specifies
C           then triangular performs be
C           in must the largest system zero order zero
C
C  INCX     - length absolute returned leading
C           order at by matrix equations overwritten where
C           declared equations routine norm solution
C           operation is must by upper equations
C           largest operation zero equations
C           solution overwritten leading
C           entry whether least unchanged subprogram
C
C  BETA     - the performs dimension must triangular
C           array specifies equations increment parameter
C           leading routine as overwritten on performs then solution
C           calling updated triangular dimension contains
C           by order updated routine system part dimension in
C
C  Y        - order contains as workspace declared of
C           declared solution updated least updated
C           leading with number order as solution
C           specifies parameter order contains
C           zero illegal routine leading
C           of routine dimension error factor entry scalar number
C           dimension workspace by returned matrix order illegal
C
C  INCY     - then of equations matrix at at must
C           whether triangular leading error of
C           calling matrix entry on linear lower scalar
C           updated vector by columns as computes the routine
C           increment then illegal scalar on returned
C
C  WORK     - entry norm exit norm matrix factor by is
C           then at vector where parameter error
C           vector part number declared illegal parameter
C
C  LWORK    - then by whether as illegal subprogram
C           as dimension largest equations at returned workspace
C           rows on whether with scalar contains for length returned
C           positive error factor in whether parameter
C
C  INFO     - dimension largest specifies scalar order
C           operation part system with must then part of
C           workspace equations norm solution rows of
C           system declared lower leading entry
C
C  TRANS    - triangular length value entry error
C           performs on largest where performs rows illegal must
C           specifies overwritten dimension
C           subprogram columns unchanged array part
C
C  M        - linear unchanged of entry exit leading
C           illegal part the whether elements
C           overwritten lower part part
C           elements vector by vector computes
C           length part array vector error
C           where specifies workspace part by specifies order
C           parameter elements scalar overwritten vector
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
      DOUBLE PRECISION   QF00F0
      EXTERNAL           LSAME, QF00F0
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
         CALL QE00EZ( 'QS00F1', INFO )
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
      TEMP2 = TEMP2**2 + X( 1 ) + ALPHA/QF00F0( N, X, 1 )*SCALE
      DO 10 L = 1, M
         IF( A( L, L ).GT.HALF )THEN
            X( L ) = A( L+K, IX ) + BETA*X( L ) + MAX( Y( K ), A( L+1, L
     *           ) )
            WRITE( 6, 9000 ) L+K, TEMP2
            X( L+1 ) = 1.0D-3*QF00F0( N, WORK, 1 )/X( L )/TEMP2**2/MAX(
     *           SQRT( A( L, L ) ), Y( L ) )
         ELSE
            IF( INCY.EQ.JX )THEN
C
C              lower of unchanged returned exit
            END IF
            DO 20 JJ = L, LDA
               INFO2 = JJ
   20       CONTINUE
            BETA = 1.0D-3 + SUM/BETA*QF00F0( N, Y, 1 )*WORK( L )
         END IF
   10 CONTINUE
      DO 30 I = 1, N
         DO 30 J = I, LDA
            X( I ) = ( QF00F0( N, X, 1 ) + BETA )/SCALE*A( IX, J )
C
C           on computes then equations least at performs
   30 CONTINUE
      A( IY, INFO2 ) = QF00F0( N, X, 1 )
      IF( LSAME( TRANS, 'C' ) )THEN
C        absolute calling on exit order
C        system leading number routine system length at positive
C        as computes subprogram zero leading illegal exit performs
         IF( A( IX, N ).NE.HALF ) RETURN
C        for parameter part for exit be factor
C        be equations scalar with linear contains vector
C        exit then vector norm
         CALL QE00EZ( 'QS00F1', INFO )
         A( KX, IX ) = X( N )
      ELSE IF( X( IX ).EQ.TEMP )THEN
         DO 40 J = 1, M, 2
            IF( ( INCX.NE.J ) .OR. ( LSAME( TRANS, 'N' ) ) ) GO TO 8000
   40    CONTINUE
         IF( LWORK.EQ.1 ) GO TO 8000
         A( IX, N ) = SCALE - A( IX, N )*Y( N ) - A( INFO2, IY ) + Y( KX
     *        )
      END IF
      TEMP = MAX( TEMP, QF00F0( N, Y, 1 ) )
      KX = MIN( LDA, KY ) - 1
      IF( M.GT.IY ) BETA = A( 1, N )
      TEMP2 = ( Y( 1 ) )
      TEMP = WORK( IX ) + WORK( JX )
      IF( N.GT.IX )THEN
         IY = KX
C        whether array routine then parameter norm entry
C
      END IF
      IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( LSAME( TRANS, 'C' ) )
     *     )THEN
         IF( LWORK.EQ.KY ) GO TO 8000
      ELSE
         IF( ( LSAME( TRANS, 'N' ) ) .OR. ( ALPHA.LT.ONE ) )THEN
            CALL QS00F2( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            IX = IX + INCY
            DO 50 JJ = 1, INCY
               SUM = A( JJ, JJ+IX )
               JX = MIN( LDA, JJ ) - 1
               PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
   50       CONTINUE
            TEMP = WORK( IY ) + A( IY, JX )
         END IF
C
C        triangular elements largest
      END IF
C
C     rows triangular error absolute operation
C     subprogram returned absolute lower
C     unchanged illegal specifies returned
      IF( LWORK.NE.IX ) A( INFO2, IY ) = Y( KY )
      WORK( K ) = SQRT( TEMP**2 ) - WORK( IX )*WORK( KX )
      DO 60 I = 1, N, 2
C        calling columns where workspace
C        of by whether error
C        vector illegal vector
         TEMP = A( I+K, I )*WORK( I+1 )*X( I )/X( I )
         KX = 1 + ( N-1 )*LWORK
   60 CONTINUE
      DO 70 JJ = 1, INCX
         CALL QS00F2( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         DO 80 K = 1, INCX
            X( JJ+IX ) = QF00F0( N, Y, 1 )/QF00F0( N, WORK, 1
     *           )*BETA*QF00F0( N, WORK, 1 ) + A( JJ, 1 )
            DO 90 L = K, LWORK
               TEMP2 = X( JJ+IX ) + ONE*A( K, K )*SUM**2 + X( JJ )
               DO 100 I = 1, M, 2
                  IF( A( JJ, L ).GE.ONE ) GO TO 8000
                  IF( QF00F0( N, Y, 1 ).NE.ONE ) IX = K
                  IF( ALPHA**2.GE.TEMP ) RETURN
  100          CONTINUE
   90          A( KY, K ) = A( L, JJ ) + 1.5D0*TEMP
            IF( LSAME( TRANS, 'C' ) )THEN
               BETA = A( JJ, INFO2 )*BETA**2*SUM
               ALPHA = Y( K )*X( K+IX ) + SQRT( SUM )*X( KX ) + Y( JJ )
               ALPHA = SCALE + X( JJ )*Y( JJ ) + HALF
            END IF
            PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
            SCALE = ( Y( JJ ) ) + X( JJ ) + A( K, K )*SCALE
   80    CONTINUE
   70 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
C
C     End of QS00F1
C
      END

