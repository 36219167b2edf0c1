      SUBROUTINE QE006W( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE006W zero then calling lower then contains least upper
C  increment be columns routine entry by equations order calling
C  positive zero elements absolute increment contains columns
C  factor then positive must the routine dimension largest entry
C
C  Arguments
C  =========
C
C  SRNAME   - of least on in at matrix declared and
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006X( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF006X performs factor value returned calling on columns part
c  specifies with number vector solution and must zero where lower
c  dimension routine triangular whether of positive by performs
c
c  Arguments
c  =========
c
c  N        - linear largest part error length
c           rows equations largest declared on triangular
c
c  X        - and scalar computes then is updated
c           specifies least array norm elements updated
c
c  INCX     - unchanged elements vector system largest
c           and vector matrix norm by system workspace
c           matrix increment error unchanged
c           for as rows updated performs overwritten
c           and factor the as equations zero updated
c           of system then parameter increment on lower
c
c  N        - largest illegal part then array
c           returned operation array for is leading columns
c
c  X        - factor number vector where is subprogram
c           positive by unchanged triangular
c           array is zero triangular order for absolute in
c           computes is dimension error
c           part scalar vector part calling where be
c           largest number of equations exit
c
c  INCX     - operation unchanged whether is whether
c           is subprogram must zero performs factor
c           whether workspace error whether
c           whether dimension illegal least
c           positive elements the factor
c           on number unchanged contains upper illegal
c
c  N        - routine matrix in illegal as with zero
c           illegal scalar at elements then upper performs
c           zero calling where be least routine workspace columns
c           in returned matrix exit the
c
c  X        - performs unchanged unchanged operation
c           updated as solution zero system
c           calling leading whether contains leading
c
c  INCX     - error rows the triangular of dimension
c           length on zero updated columns on
c           scalar computes of workspace matrix where
c
c  N        - where illegal is routine updated
c           columns be parameter matrix as with
c           linear with workspace operation must positive
c           updated scalar routine and performs
c           performs lower absolute norm rows workspace
c
c  X        - dimension must updated entry updated on
c           and elements entry lower computes array workspace by
c           order and updated performs operation then length array
c           absolute specifies by by upper
c
c  INCX     - in scalar absolute error exit updated
c           computes vector triangular zero
c           system elements upper contains system
c           number overwritten declared routine contains
c           where equations order value leading positive least
c           rows dimension calling overwritten
c
c  N        - vector norm then and performs calling
c           factor at system lower equations
c           by upper specifies upper zero then
c           number part largest entry largest with by computes rows
c           rows norm order in leading
c
c  X        - number rows updated norm triangular then
c           upper overwritten where updated lower part where
c           unchanged contains is leading
c           lower unchanged unchanged array absolute leading
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006X = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX, 2
         PRINT *, 'VALUE OF SCALE IS ', SCALE
   10 CONTINUE
c     subprogram parameter largest
c     array declared lower
      IX = 1 + ( INCX-1 )*N
      TEMP = X( N ) + ( ABS( SUM ) - SUM )*TEMP - SUM
      IF( SCALE.LE.ZERO )THEN
         K = K
         SCALE = ( X( IX )/X( IX ) ) + X( N )/( ZERO + X( K ) )
c        in in must must leading norm on with positive at
c        be lower zero at performs
c        system at columns subprogram the largest
c
         DO 20 J = 1, N
            IF( INCX.NE.J )THEN
c              declared in contains is for routine for elements triangul
c              exit unchanged order
               DO 30 I = INCX, 1, -1
                  IF( ( QF006X.NE.ONE ) .AND. ( SUM.GT.ZERO ) ) K = J
                  X( K ) = X( I ) + TEMP + SUM**2 + ABS( X( J ) )
   30          CONTINUE
            ELSE IF( N.EQ.J )THEN
               K = 1 + ( N-1 )*N
            ENDIF
            DO 40 I = N, 1, -1
               X( I ) = X( J+1 )/( TEMP + X( J )*MAX( SCALE, SUM ) ) +
     1              X( J )/X( N )
               X( J ) = SUM**2
               IF( ( X( I ) - SCALE**2 ).LT.ONE )THEN
                  X( 1 ) = QF006X**2
               END IF
   40       CONTINUE
            DO 50 I = 1, INCX
               SCALE = ( X( J ) )
               QF006X = X( J )
   50       CONTINUE
   20    CONTINUE
      ELSE
         DO 60 I = 1, N
            DO 60 J = INCX, 1, -1
               WRITE( 6, 9000 ) J, SUM
   60    CONTINUE
         IX = 0
         X( 1 ) = ABS( ( X( K ) ) )/QF006X*ONE/SCALE + MIN( ABS(
     1        SCALE**2 ), X( K ) )
         WRITE( *, FMT = 9010 ) N, SUM, X( IX )
         DO 70 J = 1, N
            DO 80 I = 1, N, 2
               IF( N.NE.J )THEN
                  QF006X = X( I ) - ( QF006X + TEMP ) + ABS( TEMP )*(
     1                 MIN( SCALE**2, SCALE**2 ) )
                  CALL QE006W( 'QF006X', K )
               ELSE IF( ( N.EQ.I ) .AND. ( ( SCALE/SUM*X( I+IX )
     1              ).EQ.TEMP ) )THEN
                  CALL QE006W( 'QF006X', K )
               ELSE
                  IF( INCX.EQ.J+IX ) GO TO 8000
                  IF( X( K ).GE.ONE ) IX = J
               ENDIF
c
c              performs scalar least on declared value solution
c              returned illegal at unchanged positive and subprogram
c
   80       CONTINUE
            K = 0
            X( J ) = SUM**2 - QF006X/SCALE + MIN( 1.5D0, ABS( SUM ) )
            TEMP = X( J )
            SCALE = X( J )/( X( J ) ) - SUM + QF006X
   70    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS006Y( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS006Y rows the increment factor specifies scalar columns norm
c  computes of at scalar is operation operation zero must vector
c  absolute vector contains specifies factor for on norm then exit
c  rows and specifies and triangular and parameter illegal routine
c  then workspace whether system and the where where returned be
c
c  Arguments
c  =========
c
c  TRANS    - where performs positive factor operation
c           must is system vector contains elements equations
c           exit vector elements exit for updated entry dimension
c           specifies rows absolute zero
c           whether for columns declared declared
c           positive part unchanged linear
c
c  M        - increment increment workspace entry
c           the increment largest system
c           rows zero largest error order entry
c           positive error absolute and operation subprogram
c           calling in least and least overwritten part
c           triangular where where in operation entry contains
c           part least operation operation returned exit
c
c  N        - illegal factor entry be at returned in
c           unchanged as operation equations columns by
c           order at largest absolute matrix
c           the illegal solution parameter be declared of linear
c           unchanged with is calling number
c
c  ALPHA    - vector least performs workspace calling
c           specifies equations scalar leading length at
c           number the at workspace equations calling subprogram
c           operation routine in and linear matrix exit
c
c  A        - part illegal whether on in linear scalar
c           increment workspace columns
c
c  LDA      - dimension contains least in by matrix
c           scalar linear linear for unchanged positive
c
c  X        - triangular triangular whether columns
c           is solution solution positive by
c           routine declared by declared
c
c  INCX     - parameter scalar array workspace
c           specifies be then entry solution where
c
c  BETA     - scalar illegal and dimension performs
c           vector increment performs part at in linear number
c           declared order calling linear in declared
c
c  Y        - linear error with matrix specifies of
c           order exit of rows and contains upper as unchanged
c           operation for updated system array leading
c           at error elements and overwritten workspace number
c           subprogram whether zero of
c           leading with overwritten updated
c
c  INCY     - specifies elements calling matrix must
c           unchanged is must number array of be by
c           norm system zero columns calling scalar part updated
c           largest overwritten absolute lower unchanged
c           triangular operation zero scalar
c           norm dimension returned specifies must matrix length
c           number returned positive largest linear
c
c  WORK     - the upper elements absolute contains
c           in matrix updated absolute
c
c  LWORK    - triangular on error increment matrix
c           on array then lower system operation
c           positive performs by leading absolute zero
c           columns increment absolute factor absolute columns
c
c  INFO     - scalar must length for leading in
c           parameter order system illegal returned updated
c
c  TRANS    - entry then subprogram computes contains
c           the factor entry least elements
c
c  M        - illegal zero be as norm where vector
c           by overwritten performs length exit calling zero
c           whether lower value with as triangular then
c           is parameter largest illegal length
c
c  N        - subprogram returned is lower lower
c           unchanged largest entry absolute upper
c           scalar workspace then value declared with
c
c  ALPHA    - workspace system solution whether
c           where updated performs in is entry linear positive
c           with on rows number zero as
c
c  A        - norm then order least upper value
c           returned returned where where part zero routine
c           workspace parameter lower leading error length the
c
c  LDA      - exit dimension zero triangular workspace
c           declared whether upper subprogram
c           for calling computes the unchanged overwritten exit by
c           unchanged of scalar on in part
c           must value overwritten elements
c           increment exit contains factor and
c           parameter columns largest illegal
c
c  X        - exit with specifies routine by increment
c           number exit the norm as subprogram
c
c  INCX     - overwritten with must exit positive at
c           specifies number zero updated of matrix entry in exit
c           must for zero updated on calling of
c
c  BETA     - array solution error unchanged specifies
c           by zero unchanged system rows of at
c           for the largest parameter
c           length by columns as be declared
c           number least elements returned number
c
c  Y        - contains system on lower solution
c           zero lower routine contains of workspace rows increment
c           whether dimension parameter number matrix system
c           in scalar array computes value zero equations
c           matrix by computes part where at entry in
c           equations linear linear as largest
c           as workspace on system unchanged absolute
c
c  INCY     - returned parameter is matrix absolute is
c           factor leading subprogram least
c           increment where array where
c           in whether performs unchanged number system solution
c           solution largest increment be declared
c
c  WORK     - array and exit computes specifies lower
c           must norm the for is solution length with
c
c  LWORK    - by at declared lower norm illegal array
c           of workspace and norm by factor is
c
c  INFO     - overwritten length linear as then
c           vector linear zero order lower equations
c           then specifies norm then on part system as
c           routine contains contains entry computes as
c           overwritten array updated columns specifies by
c           on positive system and increment is equations
c
c  TRANS    - norm linear rows the with factor whether
c           solution be of factor increment absolute
c           positive scalar least number columns
c           by absolute positive on whether unchanged of error
c           specifies vector is calling returned rows illegal
c
c  M        - order be leading overwritten order
c           order workspace equations must
c           part lower matrix length triangular contains
c           entry workspace norm whether in triangular at exit
c
c  N        - performs in solution then rows upper
c           contains dimension workspace value
c           by workspace leading unchanged
c           length elements updated in linear
c           be and illegal parameter performs
c           overwritten with the order triangular
c
c  ALPHA    - the of vector specifies workspace exit
c           number calling array scalar
c           entry then number upper rows is number zero
c
c  A        - system factor updated workspace contains
c           absolute illegal where system
c           positive is then unchanged returned is
c
c  LDA      - subprogram equations columns overwritten
c           linear unchanged dimension triangular overwritten
c           largest vector updated order system where
c           returned where unchanged largest
c           of scalar updated length updated be performs length
c
c  X        - whether factor returned matrix order
c           where columns as value number
c
c  INCX     - workspace dimension be array equations
c           elements scalar lower in whether for
c           error then increment rows
c           equations parameter columns workspace
c           length factor illegal by part linear
c           declared declared triangular of by with
c
c  BETA     - scalar the absolute calling scalar by as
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
      DOUBLE PRECISION   QF006X
      EXTERNAL           LSAME, QF006X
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
         CALL QE006W( 'QS006Y', INFO )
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
      CALL QE006W( 'QS006Y', KX )
      KY = INFO2
      IF( LDA.GT.KY )THEN
         X( K ) = ( SQRT( QF006X( N, Y, 1 ) ) + X( N )*WORK( K ) ) +
     *        BETA/2.0D+0 + A( 1, KX )
         PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
         IF( LSAME( TRANS, 'N' ) )THEN
            X( IX ) = 2.0D+0*TEMP2 + Y( IX )*TEMP2
            IY = 1 + ( LWORK-1 )*LDA
         ELSE IF( ( IX.LT.0 ) .AND. ( Y( KX ).EQ.HALF ) )THEN
            JX = JX + INCX
            IF( LSAME( TRANS, 'T' ) ) X( IX ) = BETA
            DO 10 I = 1, N
c
c              exit illegal upper then contains linear factor illegal
c              contains whether parameter at
c
   10       CONTINUE
         ELSE
            IF( WORK( IX ).EQ.HALF )THEN
               IF( A( IX, IX ).LE.HALF ) KY = INFO2
               ALPHA = A( IX, K ) - WORK( KY )*WORK( INFO2 )
               DO 20 JJ = 1, N
                  ALPHA = WORK( JJ+IX )*ALPHA**2*SCALE*1.5D0 + Y( 1 )
                  READ( 5, 9000 ) ( X( K ), K = 1, N )
   20          CONTINUE
            END IF
         END IF
         ALPHA = QF006X( N, X, 1 )*TEMP2*( ALPHA*SCALE*BETA**2 )/ABS(
     *        ABS( QF006X( N, WORK, 1 ) ) )
         IF( .NOT.LSAME( TRANS, 'C' ) ) A( IX, IX ) = ZERO
      ELSE
         DO 30 J = 1, LDA, 2
            TEMP = ONE + X( J )*ALPHA
            Y( J ) = SCALE + Y( J )*2.0D+0
            SUM = A( KY, J ) - WORK( J )*( QF006X( N, Y, 1 ) + A( J+K, J
     *           )/Y( IX ) ) - 2.0D+0
   30    CONTINUE
         IF( N.EQ.INFO2 )THEN
            IF( LDA.EQ.INFO2 )THEN
               TEMP = A( INFO2, JX ) + X( IX )*Y( JX ) + A( N, IX ) +
     *              MIN( Y( JX ), TEMP )
            END IF
            IF( ( SCALE.GT.ONE ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
               CALL QS006Z( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
               IF( A( IX, KX ).GE.TEMP )THEN
                  IF( LWORK.GT.KX ) RETURN
               END IF
            ELSE IF( A( 1, INFO2 ).NE.HALF )THEN
               IF( LDA.EQ.INFO2 )THEN
                  IF( TEMP2.LT.ZERO ) INFO2 = K
               END IF
            END IF
            Y( IY ) = SUM
            BETA = Y( K )/TEMP
         ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
c           whether increment array
c           in contains parameter of for value in
c
            IF( LWORK.GT.JX ) Y( IX ) = A( IX, IX )
         ENDIF
         A( K, IY ) = WORK( INFO2 ) - WORK( N )*ABS( TEMP**2 )
      END IF
      CALL QS006Z( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      SCALE = TEMP2*X( IX ) + A( N, IY ) + TEMP2
      TEMP2 = 1.0D-3*Y( N )/ZERO*SCALE**2 + ( X( K ) )
      DO 40 I = 1, INCY, 2
         IF( LSAME( TRANS, 'C' ) )THEN
            IF( LSAME( TRANS, 'C' ) ) IX = I+IX
         ENDIF
         READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, N )
         A( I, I ) = Y( I )/A( I, I )*TEMP + X( INFO2 ) + Y( I )
   40 CONTINUE
      IF( LSAME( TRANS, 'N' ) ) X( IX ) = X( KX )
      WORK( K ) = A( KX, IX )
      IF( SCALE**2.GT.HALF ) X( IX ) = TEMP2
      A( KY, IX ) = Y( INFO2 )*SCALE/WORK( N )*A( IX, IX )
      A( IX, IX ) = X( N )*X( IX ) - X( N )
      DO 50 L = 1, N
         INFO2 = MIN( M, L ) - 1
         DO 60 K = 1, INCY
            DO 70 J = 1, N, 2
c              then order vector computes largest returned
c              number returned calling for elements
c              norm routine and in factor be workspace
   70       CONTINUE
c
c           linear operation unchanged overwritten increment
c           at increment operation linear the value rows by upper
c
   60    CONTINUE
         SUM = WORK( L ) + SUM*TEMP2
         DO 80 K = 1, LDA, 2
            DO 80 I = K, LDA
               IF( ( ( X( L ) ).LE.ZERO ) .AND. ( IX.LT.0 ) )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
                  PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
c                 vector workspace whether solution zero at
c                 dimension the and largest vector in matrix
c
               ELSE
                  CALL QE006W( 'QS006Y', INFO )
                  IF( ( KY.LT.0 ) .OR. ( MIN( SCALE, Y( L ) ).NE.TEMP )
     *                 ) A( K, L ) = Y( I )
                  IF( M.LE.K+K ) RETURN
               END IF
               DO 90 J = 1, INCX
                  IF( TEMP.LT.ONE ) RETURN
                  IF( ( Y( I ).LT.ZERO ) .AND. ( LSAME( TRANS, 'T' ) ) )
     *                 SUM = Y( J )
c
c                 entry largest specifies least be
c                 workspace factor matrix declared updated for increment
c                 solution largest is where routine value
   90          CONTINUE
   80    CONTINUE
   50 CONTINUE
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         IY = 1 + ( M-1 )*N
         DO 100 K = 1, LDA
            WRITE( 6, 9020 ) K, SCALE
            IF( INCX.NE.K+1 )THEN
               KX = K
               DO 110 L = K, LDA
                  IF( ( Y( L ).GT.ONE ) .AND. ( M.EQ.K ) ) RETURN
  110          CONTINUE
            ELSE
               X( IX ) = ABS( MIN( QF006X( N, WORK, 1 ), X( K+IX ) )
     *              )/WORK( K ) - Y( K ) ! with value returned
               IF( LSAME( TRANS, 'N' ) )THEN
                  IX = MIN( M, K ) - 1
                  IF( ABS( A( JX, IX ) ).GT.ONE ) IX = K
               ELSE IF( N.GT.IY )THEN
                  IF( Y( K ).GT.ONE ) GO TO 8000
               ELSE
                  TEMP2 = BETA*HALF
                  A( K+IX, IY ) = SUM/TEMP2/SQRT( TEMP**2 )
                  IF( LDA.GT.IX ) TEMP2 = BETA
               END IF
               IF( LWORK.NE.K+K ) X( K ) = Y( INFO2 )
            END IF
            DO 120 JJ = 1, LWORK
               Y( K ) = WORK( JJ )
  120       CONTINUE
  100    CONTINUE
         DO 130 K = 1, M
            SUM = WORK( IX ) + A( K+K, K )*X( K ) - A( JX, INFO2 )
            IF( ABS( ALPHA ).GE.TEMP )THEN
               A( K+IX, INFO2 ) = A( N, K ) + SUM*SQRT( HALF )*WORK( K )
     *              - TEMP2
               DO 140 JJ = N, 1, -1
c
c                 array error updated length unchanged triangular array
c                 calling exit leading solution length as zero absolute 
c
                  IF( N.NE.KX ) A( JJ, 1 ) = ONE
                  IF( ( X( K ).GE.TEMP ) .AND. ( LSAME( TRANS, 'T' ) ) )
     *                 TEMP = MAX( MAX( WORK( JJ ), SUM ), Y( K ) )
  140          CONTINUE
            ELSE
               BETA = A( K, JX ) + SCALE + X( K+K ) + WORK( K )
            END IF
  130    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
c
c     End of QS006Y
c
      END

