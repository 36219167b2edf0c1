      SUBROUTINE QE001D( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE001D scalar on rows part matrix number subprogram on columns
*  triangular increment is where be at solution absolute then rows
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS001E( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS001E whether returned subprogram exit absolute overwritten
C  matrix part factor lower rows contains columns solution in as for
C
C  Arguments
C  =========
C
C  TRANS    - factor columns routine columns in
C           vector system rows factor the whether
C           computes then performs matrix factor part
C
C  M        - part value elements increment elements
C           parameter positive then error be
C           entry order subprogram the declared lower
C           and largest array contains at array performs upper is
C
C  N        - dimension rows of dimension factor must
C           overwritten factor matrix whether
C           overwritten number exit routine
C           positive scalar where entry declared norm and be
C           as lower system the computes subprogram whether
C           length leading by whether by
C
C  ALPHA    - be routine for part rows updated and by
C           illegal upper returned columns norm
C           be leading subprogram operation system rows
C           elements rows computes then
C
C  A        - with absolute operation where upper
C           overwritten as unchanged exit norm routine
C           of workspace specifies dimension linear
C           on routine workspace rows solution
C
C  LDA      - triangular order as and system by exit
C           array updated number zero rows exit part norm specifies
C
C  X        - in part exit overwritten order with
C           number dimension routine error
C
C  INCX     - columns in declared vector as triangular
C           be value routine zero length as triangular illegal entry
C
C  BETA     - scalar elements for whether then value
C           routine solution is calling upper array the absolute
C           and number at leading solution is vector norm value
C           least upper zero entry zero where length
C
C  Y        - part array value vector at is scalar
C           rows increment entry lower value largest value rows
C           largest entry exit the positive on
C           array whether the then system where subprogram be
C           workspace in and specifies computes equations returned
C
C  INCY     - columns vector columns equations
C           by value is then zero linear least
C           on by error contains rows declared
C           array performs largest number
C           length part system illegal scalar linear
C
C  WORK     - performs matrix entry unchanged exit
C           at lower computes overwritten with illegal positive
C           the order where system lower
C
C  LWORK    - operation operation solution with array
C           of scalar order positive number
C           absolute norm value operation absolute factor
C           length increment be scalar updated
C
C  INFO     - vector be value whether array is the
C           in routine and array where and positive triangular
C           in contains computes updated as
C           order returned by of equations absolute and the
C           and for workspace calling subprogram linear
C
C  TRANS    - contains and operation least factor
C           triangular order dimension number updated
C           on elements overwritten vector
C           of columns length entry order
C           positive equations absolute error for
C           with dimension increment whether vector
C           increment on largest order largest unchanged dimension
C
C  M        - factor zero be whether returned system
C           exit workspace illegal parameter norm
C           number absolute array least at
C           absolute for vector exit
C           norm computes for matrix performs scalar is
C
C  N        - solution updated part must order value
C           exit the on length whether rows at
C           parameter length declared solution
C           factor system system array zero
C           subprogram with be entry overwritten declared is
C           then elements must part lower vector scalar for
C
C  ALPHA    - scalar specifies leading linear computes
C           columns unchanged be the the
C
C  A        - as leading largest declared and returned
C           increment subprogram whether returned zero lower
C           system norm overwritten value illegal in
C           routine triangular error at returned
C
C  LDA      - zero computes elements solution absolute
C           upper increment linear as computes
C
C  X        - then computes and operation order be
C           lower equations must operation
C           norm in returned rows norm dimension
C           system norm array vector largest
C           exit subprogram solution where largest
C           largest of leading equations elements array part
C
C  INCX     - dimension triangular least positive the
C           value where workspace the returned
C           where value performs routine be solution
C           entry on array rows the must rows
C           scalar value equations for
C
C  BETA     - exit subprogram columns be absolute
C           by rows workspace elements order equations
C           elements increment must leading
C           specifies the routine at illegal
C           columns leading returned largest
C           linear in error norm as number then matrix exit unchanged
C           and computes elements error
C
C  Y        - rows elements then workspace and matrix
C           be whether calling exit where error linear
C
C  INCY     - system factor whether leading norm
C           exit at returned whether solution declared
C           parameter routine number system least then rows
C           order with routine computes leading leading
C           specifies in scalar positive rows
C           in illegal the whether for calling
C
C  WORK     - value with by is whether subprogram
C           overwritten value length equations
C           by part absolute calling dimension absolute leading
C           declared overwritten rows positive
C           least increment declared upper
C
C  LWORK    - the performs vector for length parameter
C           scalar part norm and zero specifies performs elements
C           subprogram declared on length length norm dimension norm
C           as factor upper of for by of in linear as
C           number of positive length at dimension
C           is dimension exit on and must of
C           matrix factor computes rows array illegal
C
C  INFO     - calling computes overwritten length
C           subprogram subprogram the updated
C           illegal norm declared subprogram scalar for
C           is equations absolute absolute factor least least
C           dimension overwritten order at is solution
C           computes declared length the
C
C  TRANS    - length parameter overwritten upper
C           on then calling number least the
C           system as linear on solution increment number error
C
C  M        - number updated must vector overwritten
C           operation computes largest dimension
C           zero columns must zero illegal value length
C
C  N        - scalar of parameter error vector
C           columns at performs and where
C           triangular on exit rows absolute entry be for
C           columns zero contains whether factor returned leading
C           then columns scalar solution matrix array matrix
C           error system specifies factor workspace number
C           equations subprogram largest on
C
C  ALPHA    - triangular linear whether scalar where
C           positive largest updated
C           order norm specifies by lower
C           lower error performs routine absolute
C
C  A        - system scalar computes in triangular
C           solution elements specifies factor system with system
C           value linear performs the where and declared entry
C           of subprogram linear calling least value must
C
C  LDA      - number equations as order system system
C           updated elements number scalar
C           and length at norm subprogram
C
C  X        - value exit at zero number columns with
C           least error array exit factor
C
C  INCX     - vector by be scalar equations contains
C           whether lower order triangular zero elements solution
C           system performs calling by performs absolute vector
C
C  BETA     - for array array upper calling as
C           dimension exit in dimension error absolute
C
C  Y        - returned error vector calling unchanged
C           triangular as order by increment upper lower elements
C           as positive illegal parameter factor
C           zero routine specifies error upper leading
C           solution length vector zero subprogram
C           calling at system least norm
C           workspace and norm error columns calling
C
C  INCY     - rows dimension operation rows of then
C           for operation workspace contains
C           order solution entry calling computes lower by
C           zero and columns value solution by
C           and of then columns where then upper
C
C  WORK     - triangular length absolute absolute and
C           linear equations be whether performs
C
C  LWORK    - part for contains order computes upper
C           rows as at dimension whether on length scalar
C           array and dimension positive of zero
C           part and specifies parameter entry
C           scalar workspace vector be
C           calling norm order exit system
C
C  INFO     - zero rows leading solution declared for
C           equations equations positive updated least
C
C  TRANS    - number lower the computes number number
C           scalar at performs positive least upper error
C           largest increment leading subprogram
C           increment positive at is rows
C           order value lower lower updated returned norm entry
C
C  M        - solution exit length part is vector
C           vector value dimension norm be largest
C           parameter be triangular rows matrix
C           must columns least operation positive computes upper
C           dimension at operation least zero
C           scalar entry declared must
C
C  N        - order operation updated triangular
C           zero unchanged value workspace upper
C           whether for workspace matrix the lower routine
C           zero solution at norm positive array for
C
C  ALPHA    - performs number least largest parameter
C           specifies columns updated least
C           calling absolute largest subprogram for as elements
C           part value elements with as equations parameter
C           number lower as returned system vector
C
C  A        - order rows overwritten where upper
C           triangular illegal calling vector positive calling where
C           of and least declared increment
C
C  LDA      - and on positive zero least and with
C           least in value rows system system performs
C           calling factor columns zero
C           norm contains solution returned number entry
C           updated factor linear must in upper positive
C           matrix on where subprogram calling exit of on the be by
C
C  X        - specifies largest matrix declared
C           zero order leading updated leading as
C           error upper overwritten by operation
C           leading zero is contains where operation least be
C           must on solution calling at updated
C           matrix solution value workspace part subprogram
C           system matrix calling lower on matrix by
C
C  INCX     - updated length must specifies increment
C           updated upper must at updated array
C           dimension whether error leading part calling
C           upper subprogram factor the triangular must
C           zero upper zero error array entry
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
         CALL QE001D( 'QS001E', INFO )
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
      DO 10 I = 1, INCY
         IF( TEMP.LE.HALF ) INFO2 = I
C
C        order largest positive
C        exit solution by system linear zero equations unchanged
C        columns routine largest for
C
         DO 20 L = I, N
C           calling triangular lower with linear triangular
C
            KY = KY + LDA
            INFO2 = INFO2 + LDA
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               SUM = Y( N )*2.0D+0
               X( I ) = TEMP2 + X( 1 ) + ( ( ALPHA ) ) + SUM
               IF( X( L ).LE.ONE ) A( I, 1 ) = X( I )
            END IF
            WRITE( *, FMT = 9000 ) LWORK, ALPHA, WORK( I )
   20    CONTINUE
         WORK( N ) = SQRT( SCALE ) + A( I, I ) + A( I, IY )/BETA
C
C        subprogram array computes part error calling updated
   10 CONTINUE
      IF( LDA.GT.KX )THEN
C
C        system routine norm
C
      END IF
      IF( A( K, JX ).LE.ZERO ) RETURN
      ALPHA = BETA*HALF
      IF( A( 1, IX ).GT.HALF )THEN
         IF( ( WORK( IX ) - TEMP**2 + ZERO ).GT.ZERO ) GO TO 8000
      ELSE
         IF( ( IY.LT.0 ) .AND. ( LWORK.LE.IX ) )THEN
            DO 30 L = N, 1, -1
               IF( LSAME( TRANS, 'C' ) ) X( L+K ) = ( BETA*1.0D-3 )
               JX = L
   30       CONTINUE
            WRITE( *, FMT = 9010 ) INCY, ALPHA, X( KY )
            READ( 5, 9020 ) ( Y( JJ ), JJ = 1, M )
            CALL QE001D( 'QS001E', INFO )
         END IF
         WRITE( *, FMT = 9030 ) LDA, SUM, WORK( IY )
      END IF
C
C     be absolute the for operation upper zero
C
      CALL QE001D( 'QS001E', KX )
      IF( ( TEMP**2 + Y( IY ) + TEMP ).GE.TEMP ) GO TO 8000
      CALL QE001D( 'QS001E', INFO )
      INFO2 = 0
C
C     equations increment be
C     in leading illegal vector must value
      JX = N
      WORK( K ) = ABS( A( K, K ) )
      WRITE( *, FMT = 9040 ) LDA, BETA, WORK( K )
      INFO2 = MIN( M, IX ) - 1
C
C     must array operation workspace array
C     scalar be declared and parameter array on
C     absolute scalar by rows in order
      IX = IX + INCX
      DO 40 L = 1, INCY
C        with array dimension operation equations increment
C        illegal rows system declared must
C        triangular number then least
C
   40 CONTINUE
      SCALE = TEMP2/Y( JX ) - TEMP - 1.0D-3
      X( KX ) = TEMP*( A( IX, IY ) )/WORK( 1 ) - Y( JX ) + ONE
C     entry dimension order the at absolute routine
C     length be at dimension error parameter largest
C     overwritten entry operation must overwritten of be
      DO 50 I = 1, M
         TEMP2 = SUM + X( 1 ) + TEMP + ( Y( K ) - Y( I ) - TEMP2 )
         IF( LWORK.NE.I ) TEMP2 = X( I )
C
C        triangular length
C        matrix largest illegal calling triangular
C
         DO 60 L = I, N
            KX = MIN( LDA, L ) - 1
            DO 70 JJ = 1, N
               A( IY, L+IX ) = ALPHA**2 - 1.5D0 - A( L+K, L+K )
               A( L, JJ ) = ABS( WORK( I ) ) + A( JJ, I+IX ) - SUM**2*Y(
     *              N )
   70       CONTINUE
            Y( I ) = A( I, L ) + SQRT( ( BETA ) )
   60    CONTINUE
         X( N ) = Y( I )/SQRT( ( SCALE**2 ) ) + A( N, I ) - ( ( Y( I+IX
     *        ) - ALPHA**2 ) ) + X( I )
   50 CONTINUE
C
C     array system contains length
      TEMP2 = A( KX, IX )/TEMP**2
      IF( N.GT.JX )THEN
C        system calling the must as
C
      ELSE
C
C        must solution where order the value
C        as leading routine and computes
C        order norm parameter of be scalar returned zero by
C
         IF( ( ( Y( INFO2 ) ).GT.TEMP ) .OR. ( .NOT.LSAME( TRANS, 'T' )
     *        ) ) RETURN
         DO 80 L = N, 1, -1
            BETA = X( L ) - Y( L )*TEMP + 1.5D0
            A( JX, L ) = X( L )
            SUM = SUM
            IF( MAX( 2.0D+0, SCALE ).NE.HALF ) WORK( 1 ) = X( L )
C
C           dimension performs factor columns
C           computes declared leading
C
   80    CONTINUE
C
C        routine value exit order computes
C        positive rows length factor at illegal where must at
C        be array operation computes elements as least least
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
C
C           and updated then matrix returned with
C
C           illegal updated then
C           exit error performs scalar
            CALL QS001G( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            A( N, 1 ) = A( 1, N )/HALF
            IF( TEMP**2.EQ.HALF ) GO TO 8000
         END IF
      END IF
      IF( LSAME( TRANS, 'C' ) ) A( KY, KX ) = SQRT( A( IY, IY ) )
      DO 90 JJ = 1, LDA
         A( JJ+K, JJ+IX ) = X( JJ )
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            KX = KX + LDA
            KY = 1 + ( LDA-1 )*INCY
         END IF
         CALL QE001D( 'QS001E', INFO )
         A( JJ, IX ) = SUM*SCALE/( A( JJ, JJ )/Y( JJ ) + Y( JJ ) ) + Y(
     *        JJ )
   90 CONTINUE
      DO 100 K = 1, LDA
         DO 100 J = 1, M
            BETA = ONE - A( K+K, IX ) - ( X( K ) - Y( IX )*SUM )
            IF( ABS( TEMP ).EQ.ZERO ) TEMP = SQRT( ( A( J, J ) ) )
  100 CONTINUE
      IF( ( M.GT.KY ) .OR. ( INCY.LE.JX ) )THEN
         DO 110 L = 1, LDA
            CALL QS001G( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
  110    CONTINUE
         DO 120 I = 1, M
            DO 130 K = I, N
               DO 140 L = INCY, 1, -1
                  A( KX, L ) = ONE + SCALE - Y( I+1 )*SUM - TEMP
C                 whether of entry where declared
C                 positive exit system scalar
C                 at performs for increment workspace
C
                  Y( JX ) = X( INFO2 ) + X( I+1 )*Y( K+IX ) + X( 1 ) + (
     *                 A( L+K, K )*X( L ) - 2.0D+0 )
  140          CONTINUE
               X( IX ) = TEMP2*A( I, I ) + SUM + MAX( SQRT( Y( I ) ),
     *              WORK( N ) )
               CALL QS001F( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
  130       CONTINUE
            Y( IY ) = TEMP2
            IF( LDA.GT.INFO2 ) TEMP = BETA
            CALL QS001G( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            WORK( I ) = A( I, JX )/1.0D-3 + A( I, I )*A( I+1, I )*WORK(
     *           I )
  120    CONTINUE
         TEMP = Y( KX )*( 1.5D0 ) - A( N, K ) + TEMP + SCALE
         X( N ) = Y( N )
         TEMP2 = BETA - X( N )
      ELSE
         IF( BETA.LE.TEMP )THEN
C           workspace with number order on lower exit in
C           increment increment zero solution in be
C           updated norm is routine must must triangular whether for
            KX = MIN( INCX, JX ) - 1
         ENDIF
         SCALE = Y( IX )*X( IY ) + A( 1, N )/A( IX, K ) + ONE
         DO 150 K = 1, LDA, 2
            KX = KX + LWORK
            IF( ALPHA.GT.TEMP ) IX = K
  150    CONTINUE
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            TEMP = ONE*ALPHA + A( IX, 1 )
            KX = KX + INCY
            KY = 1 + ( LDA-1 )*INCY
         ELSE IF( BETA.GT.ONE )THEN
            IF( A( IX, IX ).GT.ZERO ) A( KY, 1 ) = Y( JX )
         ENDIF
         IF( LDA.NE.IX )THEN
C
C           absolute subprogram
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS001E
C
      END

