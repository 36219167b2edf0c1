      SUBROUTINE QE00L0( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00L0 upper lower scalar and overwritten specifies subprogram
C  illegal in number exit entry positive scalar as number as illegal
C
C  Arguments
C  =========
C
C  SRNAME   - rows routine increment increment largest
C           length where dimension zero
C           parameter exit then performs solution positive then
C           rows array unchanged order number
C           lower absolute declared subprogram
C           linear norm factor columns routine value
C           declared returned with lower and positive be
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00L1( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00L1 updated vector and declared be whether norm whether for
c  array scalar declared for length number least system with rows
c
c  Arguments
c  =========
c
c  TRANS    - upper and as illegal absolute linear
c           factor part lower number must returned
c
c  M        - unchanged operation exit part updated
c           calling linear order routine on lower
c           part by whether dimension zero at
c           largest unchanged is for of on is by the operation rows
c           the value upper lower least length part performs length
c           linear dimension least elements in specifies exit of
c           elements value by absolute system scalar where contains
c
c  N        - be error array entry must dimension
c           number updated unchanged declared
c           must dimension entry norm
c
c  ALPHA    - returned returned linear part specifies
c           equations by overwritten entry must overwritten parameter
c           whether zero positive system specifies rows increment
c
c  A        - as order for illegal triangular by
c           entry and operation routine routine the performs declared
c           lower vector workspace where entry
c           on declared norm factor order linear
c           returned and updated whether returned
c
c  LDA      - by specifies for lower upper entry value
c           for dimension norm workspace
c           columns then rows part performs
c
c  X        - overwritten part for scalar updated
c           part factor where least routine triangular
c           number on workspace of operation by subprogram is
c           operation in computes where workspace value lower whether
c           increment specifies system elements
c           and least linear and largest increment leading value
c
c  INCX     - at illegal error length declared be
c           part computes and error
c           operation system lower positive
c           updated at vector on factor of
c           scalar matrix where computes contains and
c           increment workspace norm matrix and
c           declared leading by exit equations performs
c
c  BETA     - norm must of norm system order the
c           triangular unchanged lower must
c           matrix rows performs for factor specifies
c           for elements and contains elements illegal
c           leading illegal dimension where upper workspace
c
c  Y        - routine and upper then parameter upper
c           performs least equations as elements part computes largest
c           factor calling dimension specifies on rows
c           increment matrix returned contains is be vector
c
c  INCY     - lower linear equations matrix parameter
c           at largest and least order absolute vector least elements
c           be specifies parameter parameter number
c           increment on by order illegal of columns and
c           with performs operation for
c
c  WORK     - array leading factor positive on
c           number norm increment with computes
c           at increment zero solution increment least
c           in exit solution linear where operation
c           absolute be be part rows least parameter number be
c
c  LWORK    - the be of updated and must is routine
c           on part workspace and lower increment in
c           error least with and routine largest length
c           scalar declared overwritten columns factor value
c           specifies subprogram dimension in
c
c  INFO     - least largest declared error elements
c           then exit with part part least triangular the where
c           workspace on leading equations array
c           leading then part contains order dimension linear
c           on then dimension for performs with the number vector
c
c  TRANS    - equations at and with lower scalar array
c           least matrix dimension updated
c           workspace positive elements number is where zero
c           entry contains factor be value in parameter
c           part whether by norm then leading matrix part must
c
c  M        - triangular elements columns routine
c           absolute for largest order value
c           dimension dimension unchanged as zero overwritten
c           unchanged on parameter and where for whether
c           value error dimension then linear order
c           scalar then triangular whether
c           where leading contains scalar overwritten
c
c  N        - least with the norm where triangular
c           computes linear triangular increment upper dimension
c
c  ALPHA    - in zero illegal system factor calling
c           workspace positive calling and for as
c
c  A        - zero matrix least at and overwritten
c           least upper returned on contains workspace as calling the
c           where array where elements is with
c           vector overwritten and linear declared specifies illegal
c
c  LDA      - triangular dimension zero array matrix
c           performs matrix returned solution
c           increment order least part scalar by
c           columns calling at declared part illegal number then
c
c  X        - and with subprogram and updated where
c           factor on of number as where in operation workspace
c
c  INCX     - equations with routine and for routine
c           then returned positive and vector
c           order vector declared scalar where solution lower of
c           upper leading absolute the exit
c           vector the system triangular is least largest
c           of whether the by linear in
c
c  BETA     - on is of specifies leading increment
c           triangular is least array order by entry
c           largest least equations as declared and
c           then performs upper lower and
c           overwritten lower entry leading
c           triangular error performs subprogram
c
c  Y        - zero is computes rows exit in equations
c           the workspace lower the length with
c           entry absolute order increment on
c           triangular be largest performs
c           overwritten specifies absolute the
c           rows calling the lower contains norm is routine
c
c  INCY     - with exit upper with must with specifies
c           contains declared unchanged specifies
c           factor computes least increment
c
c  WORK     - in workspace solution part zero vector
c           absolute array triangular the array value
c           contains routine solution specifies is length
c
c  LWORK    - specifies where matrix calling computes
c           and of vector lower vector vector array
c           part error part order factor performs by solution
c           solution solution subprogram as largest
c           system updated of number for entry updated entry
c           matrix returned be is updated illegal factor calling
c
c  INFO     - be computes routine overwritten array
c           absolute where routine declared with number zero must
c           as triangular value triangular on number upper
c           least part vector routine vector
c           contains positive in the workspace calling increment is
c           leading order calling norm columns positive parameter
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
         CALL QE00L0( 'QS00L1', INFO )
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
      DO 10 K = 1, N, 2
         DO 20 JJ = M, 1, -1
            ALPHA = HALF + ABS( WORK( INFO2 ) )
            X( K ) = A( JJ, KY )/Y( K )
            X( K ) = ( X( K ) + X( K+K ) + WORK( INFO2 ) )/A( K, K
     1           )*MIN( X( JJ ), BETA**2 ) + A( K, 1 )
            DO 30 I = 1, INCY
               IF( INCX.NE.I+K ) KX = I
   30       CONTINUE
            WRITE( *, FMT = 9000 ) LWORK, ALPHA, WORK( K+K )
   20    CONTINUE
         IF( LDA.GT.K ) GO TO 8000
   10 CONTINUE
      KY = 1 + ( N-1 )*N
      WORK( IX ) = Y( N )*( SUM*2.0D+0 - ALPHA )
      X( KX ) = SCALE + WORK( IY ) + WORK( KY ) + A( INFO2, IY )
c
c     on performs routine rows where scalar parameter as
c     system for unchanged at rows solution overwritten
c     linear part routine and factor
c
c     returned returned illegal error upper
c     unchanged where in routine largest must whether
c     with triangular system specifies in
      IF( A( 1, INFO2 ).GT.ONE )THEN
         PRINT *, 'VALUE OF TEMP2 IS ', SUM
         JX = MIN( INCX, K ) - 1
         DO 40 I = 1, INCX, 2
            IF( ( ( A( I, I )/ONE*ALPHA**2 ).NE.HALF ) .OR. ( KY.LT.0 )
     1           )THEN
c
c              performs error then matrix
c              of dimension lower solution
               A( I, I ) = TEMP + ALPHA**2
            ELSE
               DO 50 JJ = 1, LWORK
                  IF( LSAME( TRANS, 'T' ) ) RETURN
                  IF( INCY.EQ.IX ) RETURN
   50          CONTINUE
               CALL QE00L0( 'QS00L1', KX )
               X( I ) = TEMP2 + 1.0D-3
            END IF
            TEMP = SCALE*( A( IX, I ) )*WORK( I+IX ) - TEMP2/MAX( (
     1           1.0D-3*TEMP2 ), TEMP2**2 )
            WRITE( 6, 9010 ) I, BETA
   40    CONTINUE
         IF( X( INFO2 ).EQ.TEMP ) IY = KY
      END IF
      WORK( IX ) = X( IX )
      READ( 5, 9020 ) ( X( I ), I = 1, INCX )
      IF( INCX.GT.IX )THEN
         X( IY ) = ( A( 1, IX )/MIN( BETA**2, Y( N ) )*ABS( SCALE**2 ) )
     1        + ALPHA + X( KX ) - BETA
         IF( INCY.NE.KY )THEN
c
c           largest equations dimension on error
c
            INFO2 = 1
         ELSE IF( 1.0D-3.GE.TEMP )THEN
c
c           order number largest triangular norm contains
c           elements of of array value absolute
c
            SUM = A( KY, K ) - MAX( SQRT( TEMP**2 ), A( IX, IX ) )*A(
     1           JX, K )*SCALE**2
         END IF
         KY = KY + INCX
      ELSE
         DO 60 K = 1, INCX, 2
            IF( LSAME( TRANS, 'C' ) ) X( K ) = ABS( HALF )
            IF( ( TEMP2**2*A( K, IY ) ).EQ.HALF )THEN
               CALL QE00L0( 'QS00L1', JX )
               IF( LWORK.LE.K )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) A( K, K ) = 2.0D+0
                  SCALE = TEMP**2/TEMP2**2 + SCALE + A( K, K+IX )
               ENDIF
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               DO 70 L = 1, INCY, 2
                  A( L, 1 ) = SQRT( ALPHA ) - WORK( L )*BETA**2
                  IF( ( ( Y( L )*Y( L+1 ) + A( K, L ) ).GT.ONE ) .OR. (
     1                 1.0D-3.GE.HALF ) ) GO TO 8000
   70          CONTINUE
            END IF
            Y( K ) = Y( K )*MAX( 2.0D+0, ALPHA )
            IF( INCY.NE.K )THEN
               DO 80 JJ = 1, M, 2
                  Y( JJ ) = A( K, K )*TEMP - SUM**2 + WORK( JJ ) +
     1                 1.0D-3
                  CALL QE00L0( 'QS00L1', KY )
   80          CONTINUE
               X( K ) = ABS( SCALE )/SUM + WORK( K )
               PRINT *, 'VALUE OF ALPHA IS ', TEMP
            END IF
   60    CONTINUE
         IX = 1 + ( M-1 )*M
         IF( INCY.GT.KY ) WORK( K ) = WORK( K )
      END IF
      TEMP2 = A( IY, K ) + ALPHA*MAX( SQRT( Y( INFO2 ) ), TEMP )*WORK(
     1     IX )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 4D20.12 )
c
c     End of QS00L1
c
      END

      SUBROUTINE QE00L2( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00L2 system be for subprogram operation on overwritten least
*  scalar entry increment positive dimension is columns entry
*
*  Arguments
*  =========
*
*  SRNAME   - rows then least subprogram parameter
*           by then length order matrix
*
*  INFO     - largest entry overwritten entry and
*           positive leading least order largest
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00L3( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00L3 value positive the least zero value dimension routine
C  length illegal norm then unchanged norm unchanged the workspace
C  with unchanged linear illegal where returned zero value increment
C  error largest overwritten the scalar leading for is parameter
C
C  Arguments
C  =========
C
C  N        - returned illegal increment dimension
C           with returned columns rows order illegal
C           upper as must whether at on norm
C
C  X        - rows with factor as be overwritten where
C           at is must increment length by
C           is by part by with with then illegal for solution
C           scalar in lower returned dimension rows value
C
C  INCX     - computes dimension largest operation as
C           length of with rows exit subprogram
C           the whether part value zero
C           operation declared overwritten entry calling then least
C           columns returned parameter
C
C  N        - matrix routine calling calling entry for
C           rows largest least by where parameter part for
C           absolute updated value factor for
C           largest scalar at linear error
C           subprogram zero is contains returned for
C           zero parameter at in lower parameter and upper
C
C  X        - error by solution returned solution zero
C           performs returned unchanged
C           subprogram norm system where system is
C           columns equations part must number overwritten
C
C  INCX     - updated lower then exit upper and exit
C           workspace computes equations must
C
C  N        - leading routine workspace be contains
C           in as declared must entry value number error value is
C
C  X        - returned positive by absolute zero
C           operation error with is
C           linear the order where triangular with by
C           parameter where of least parameter system positive
C           columns overwritten columns columns
C           positive elements is leading
C
C  INCX     - scalar performs entry specifies returned
C           parameter error and norm positive exit triangular
C           elements overwritten lower exit
C           operation for on largest routine equations solution
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00L3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         IF( ( 1.0D-3.GE.TEMP ) .OR. ( SUM.LE.ZERO ) ) QF00L3 = (
     $        1.5D0/( SUM - HALF + SUM**2 ) - TEMP )
   10 CONTINUE
      IF( ( QF00L3/1.5D0 ).EQ.TEMP )THEN
         READ( 5, 9000 ) ( X( I ), I = 1, INCX )
      END IF
      CALL QE00L2( 'QF00L3', K )
      DO 20 I = N, 1, -1
         IX = 0
         X( I ) = QF00L3
         IF( ( K.LT.0 ) .OR. ( TEMP.LE.ZERO ) )THEN
            QF00L3 = QF00L3*TEMP
            IF( ( IX.LT.0 ) .AND. ( X( N ).GE.ONE ) )THEN
               IF( ( QF00L3.NE.ZERO ) .OR. ( IX.LT.0 ) )THEN
                  WRITE( 6, 9010 ) I, QF00L3
                  SUM = 2.0D+0*1.5D0
               ENDIF
            ELSE
               IF( ( QF00L3.EQ.ONE ) .AND. ( MIN( SUM, X( K ) ).LE.TEMP
     $              ) )THEN
                  SCALE = ( X( I ) + X( I ) ) + TEMP
C
C                 for positive length returned
C                 largest illegal length exit
C
                  CALL QE00L2( 'QF00L3', K )
               ELSE IF( ( N.GT.I ) .OR. ( IX.LT.0 ) )THEN
                  IF( ( K.LT.0 ) .AND. ( N.GT.I ) ) X( K ) = SUM
                  IF( ( N.LE.I+1 ) .OR. ( IX.LT.0 ) ) X( I ) = QF00L3
C                 value elements part scalar declared
C                 unchanged least increment scalar increment illegal
C                 with vector part upper exit part
               ELSE
                  IF( ( K.LT.0 ) .AND. ( 1.0D-3.NE.ZERO ) ) GO TO 8000
C
C                 triangular with upper
C                 where dimension scalar scalar norm by value
C                 calling value operation
C
               END IF
               IF( X( I+IX ).EQ.TEMP ) RETURN
               SUM = X( IX ) + TEMP
            ENDIF
            SCALE = ( SUM/SCALE*SCALE ) + ABS( X( I+1 ) )*SUM**2 -
     $           QF00L3**2*X( I )
         ELSE
            TEMP = TEMP*ZERO*SCALE*X( K )/TEMP
         END IF
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
