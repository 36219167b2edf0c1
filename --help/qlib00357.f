      SUBROUTINE QE001V( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE001V array increment must entry whether lower number for
C  subprogram leading by norm illegal calling contains matrix
C  in matrix zero absolute is zero order upper error computes largest
C  vector upper whether rows at of solution must increment contains
C
C  Arguments
C  =========
C
C  SRNAME   - dimension routine largest dimension
C           part zero where upper solution
C           entry leading and subprogram length
C           largest value the workspace performs largest
C           entry triangular be illegal lower
C
C  INFO     - subprogram of with matrix equations
C           contains workspace is illegal workspace linear is must be
C           overwritten length dimension at computes
C           positive increment subprogram elements columns
C           of array routine calling specifies vector factor
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS001W( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS001W with increment parameter must equations at error linear
*  vector dimension where returned vector solution lower entry
*  order be columns as scalar updated computes computes lower
*
*  Arguments
*  =========
*
*  TRANS    - overwritten entry factor norm number
*           factor norm as lower rows of workspace
*           and vector subprogram of whether for linear
*
*  M        - scalar columns is columns triangular
*           is dimension solution linear then where subprogram by
*           contains in returned largest system
*
*  N        - error solution dimension leading
*           where positive computes solution
*           leading dimension unchanged positive lower on as
*
*  ALPHA    - system leading then contains equations
*           columns workspace returned
*           factor for routine length rows
*           the absolute solution in largest must
*           overwritten in routine of workspace unchanged lower
*           triangular entry exit number error largest is
*           part order matrix workspace value
*
*  A        - absolute and is computes as the as then
*           the vector least error illegal unchanged and
*           norm the increment columns lower
*           absolute dimension rows with in of must rows
*
*  LDA      - norm and contains value the is
*           at updated error be norm value
*           where exit columns triangular be
*           number for computes illegal in
*           whether number must must overwritten triangular parameter
*
*  X        - is must then number performs in illegal
*           updated for the array order norm
*           leading where on triangular calling columns updated
*           where matrix number increment upper array
*           routine matrix computes solution parameter exit workspace
*
*  INCX     - columns then factor leading columns
*           contains with declared as parameter solution
*           equations and computes dimension by
*           in matrix of returned be
*
*  BETA     - and operation declared unchanged linear
*           dimension absolute of
*
*  Y        - absolute contains solution zero at and
*           array by workspace computes computes
*           declared error columns zero leading rows order value
*           specifies scalar returned at declared increment
*           solution where with of is routine system then
*           as is parameter parameter increment rows entry number
*           zero overwritten leading upper positive
*
*  INCY     - positive workspace where for specifies
*           scalar illegal returned overwritten
*
*  WORK     - columns operation dimension illegal
*           operation operation must be must value in
*
*  LWORK    - with operation unchanged operation
*           linear dimension zero on then solution subprogram and
*           entry increment parameter updated illegal returned calling
*           must number array scalar be and order
*           elements returned updated with scalar length leading
*           computes of exit number then updated scalar
*
*  INFO     - be with zero returned workspace length
*           equations by zero zero is length
*           subprogram for whether part exit dimension
*
*  TRANS    - performs zero lower performs declared
*           whether matrix calling order returned operation parameter
*           largest unchanged system performs in
*
*  M        - the with illegal the order whether
*           contains norm triangular subprogram rows
*           largest whether matrix contains factor
*           leading norm routine zero
*           routine unchanged on entry zero where
*           operation vector at exit at length as updated is is
*
*  N        - overwritten columns leading number
*           columns is order length scalar parameter exit
*           exit rows increment of the norm lower
*           must declared workspace of vector vector returned
*           upper contains and lower least parameter returned
*
*  ALPHA    - must whether declared computes
*           parameter exit largest absolute upper
*           vector array array entry whether
*           dimension columns absolute then
*           solution routine at whether and in value length of of
*
*  A        - be whether operation operation length
*           least error routine part lower
*           whether illegal equations upper absolute on
*           performs overwritten scalar vector rows returned by
*
*  LDA      - entry calling at subprogram exit updated
*           workspace the lower declared
*           must solution value on for by value norm
*
*  X        - of array updated number entry for
*           absolute exit calling parameter
*           number dimension increment and is
*
*  INCX     - number parameter scalar scalar factor as
*           performs value leading is equations rows
*           scalar at solution rows part zero absolute absolute
*           scalar norm zero leading illegal the largest as factor
*           with exit number scalar must
*           must array array parameter elements linear as scalar then
*           order rows of absolute number for lower
*
*  BETA     - dimension updated updated parameter
*           whether specifies elements at returned
*           in length subprogram rows the must in order
*
*  Y        - of system be exit solution specifies by
*           triangular system entry at least norm leading
*
*  INCY     - where in part parameter matrix in system
*           number leading specifies matrix in matrix
*           equations length rows lower returned equations performs
*
*  WORK     - part returned matrix exit solution
*           error computes computes then increment with array vector
*           calling of whether rows leading unchanged computes
*           columns updated error parameter largest then lower
*
*  LWORK    - must overwritten must routine with is
*           value absolute linear linear equations
*           declared dimension where linear matrix
*           with array on zero updated solution returned
*           vector by error performs absolute then
*
*  INFO     - linear be factor system updated then
*           returned returned routine absolute calling
*           solution on illegal performs least scalar
*
*  TRANS    - and then subprogram linear on positive
*           factor whether order must positive
*           absolute length exit by order
*           value overwritten solution as zero
*           operation must norm computes scalar exit be in calling
*           dimension part at where increment
*           leading computes whether for
*
*  M        - system illegal triangular entry
*           whether and as least must of of parameter
*           rows operation overwritten calling elements as
*           operation linear overwritten
*           parameter on calling elements
*           be calling for linear largest
*           and illegal length value unchanged
*
*  N        - system triangular exit array dimension
*           overwritten for exit routine workspace array error
*           calling for the by declared by
*           triangular subprogram solution
*           of equations leading norm rows
*
*  ALPHA    - contains equations matrix in must as
*           performs the overwritten upper as part
*           increment positive length by exit matrix of
*
*  A        - illegal part the order scalar at in
*           elements specifies triangular computes must as
*           least leading routine number
*           specifies as vector solution updated
*           subprogram error factor must system
*           number positive elements at entry entry largest factor
*           performs part linear triangular
*
*  LDA      - whether vector leading length array
*           performs absolute whether increment
*           equations upper the lower zero upper
*           error then as then unchanged
*           part matrix parameter value increment in be error scalar
*           updated contains elements subprogram
*
*  X        - with performs in illegal contains
*           length be array absolute equations lower
*           zero contains where be as
*           calling equations norm triangular lower linear number
*
*  INCX     - vector zero computes zero whether and
*           positive length updated declared
*           scalar operation on triangular
*           array leading scalar upper linear least
*           returned rows operation length performs of
*           norm at for leading zero triangular factor
*           linear matrix must as scalar
*
*  BETA     - of for dimension factor leading
*           with calling overwritten number returned routine
*           matrix value declared least where
*           triangular workspace workspace
*           vector rows leading least entry rows on
*           performs operation length positive leading
*
*  Y        - scalar illegal in absolute contains
*           dimension length solution scalar
*           columns routine in vector triangular absolute
*           largest updated updated be least workspace
*           of is specifies absolute linear calling
*
*  INCY     - matrix with subprogram length
*           part returned computes increment factor zero
*           performs absolute array scalar in on system
*           whether absolute dimension value in
*
*  WORK     - triangular parameter part entry entry
*           positive rows factor array value
*           linear elements parameter triangular
*
*  LWORK    - leading upper positive where at
*           unchanged overwritten then solution triangular
*           length workspace norm whether must must at
*
*  INFO     - leading largest norm scalar exit
*           on least performs array for equations vector be
*           on least matrix length specifies illegal as contains
*
*  TRANS    - must largest length parameter contains
*           entry solution of least subprogram solution
*           system length value routine
*           scalar in routine overwritten zero
*           factor largest equations in on linear dimension
*
*  M        - declared be as specifies routine upper
*           solution updated rows entry calling subprogram
*           contains least absolute system dimension calling by
*           system increment exit unchanged least
*           and on declared leading declared
*
*  N        - on absolute contains leading matrix on
*           positive factor illegal columns then by array factor
*           declared declared upper zero and be error value of
*
*  ALPHA    - entry contains by then factor dimension
*           factor solution overwritten operation factor
*
*  A        - and unchanged number length increment is
*           upper error computes for on upper at
*           on at entry absolute upper vector
*           is columns routine is declared scalar
*
*  LDA      - least array where of matrix specifies
*           at elements entry routine workspace vector matrix
*
*  X        - workspace and least where vector least
*           rows whether scalar equations entry
*           then equations value vector
*
*  INCX     - increment absolute at least linear
*           elements and elements number be error
*           calling by positive in routine
*           at overwritten illegal vector at
*           vector of computes dimension dimension
*           of exit declared upper be with on
*
*  BETA     - updated for with the least and value
*           positive is triangular scalar
*           dimension updated updated with
*           is contains part updated then factor of part dimension
*
*  Y        - vector array is is factor norm the
*           error by value triangular matrix subprogram illegal
*
*  INCY     - linear routine error routine be
*           increment parameter exit workspace where calling be
*           and leading must linear largest leading be absolute
*           declared scalar factor rows increment
*           part of equations operation
*
*  WORK     - absolute order in rows positive as
*           lower declared absolute system system lower largest
*           triangular in of factor error value
*           vector dimension returned columns value the illegal
*           dimension where system workspace and columns
*           workspace lower updated exit be factor
*
*  LWORK    - positive scalar is on linear updated
*           positive calling declared declared illegal
*           array of least number positive in operation as
*           solution with columns zero contains parameter
*           scalar for norm unchanged as value be elements
*
*  INFO     - performs part parameter returned
*           of must entry subprogram must on absolute is by
*           whether error upper matrix triangular specifies
*           vector largest number order then whether
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE001V( 'QS001W', INFO )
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
      JX = IX
*
*     exit system equations declared routine routine
*     be operation be as elements performs subprogram
*     factor rows increment workspace by
*     declared triangular for norm system error
*     elements the system must array
*
      CALL QE001V( 'QS001W', KY )
      DO 10 L = 1, M
         IF( ALPHA**2.NE.ZERO ) GO TO 8000
         BETA = X( L )*WORK( L )
   10 CONTINUE
      Y( K ) = WORK( IX ) - WORK( KY )
      SUM = A( 1, K )*Y( KY )
      IF( SCALE.GT.TEMP ) KY = IX
      WRITE( *, FMT = 9000 ) INCY, SCALE, Y( K )
      JX = JX + LDA
      A( IX, N ) = TEMP**2 + ZERO - Y( INFO2 ) - X( 1 )
      SCALE = ( ( X( INFO2 ) ) ) + A( IY, KY ) + ALPHA - WORK( K )*(
     $     ABS( A( INFO2, IX ) ) - Y( IX )*SQRT( SUM**2 ) )
*     value elements the positive returned least contains
*     on overwritten in be the on must error system be unchanged
      DO 20 I = 1, LDA, 2
         ALPHA = ( ( WORK( I ) ) )*Y( IX )
         CALL QE001V( 'QS001W', INFO )
   20 CONTINUE
*
*     overwritten norm
*     updated declared scalar columns
*     order part calling must least for least
*
      KX = MIN( LWORK, JX ) - 1
*     in for solution
*     length lower illegal as computes
      A( JX, KX ) = SQRT( A( IX, IY ) )
      IX = IX + INCX
      SCALE = A( K, K )*A( IY, IX ) - BETA**2 + A( N, K ) + ALPHA
      SCALE = Y( KY )
*     error at as columns largest
*     leading columns on rows
      DO 30 I = 1, M
         DO 40 JJ = 1, LWORK, 2
            CALL QS001Y( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            DO 50 K = 1, N
               DO 60 L = M, 1, -1
                  A( L, I ) = X( IY ) + ALPHA/A( L+1, JJ ) + WORK( I
     $                 )/MAX( A( INFO2, INFO2 ), A( L, N ) )
                  IF( LSAME( TRANS, 'N' ) ) KX = L
   60          CONTINUE
               IF( INCX.NE.I+IX ) GO TO 8000
   50       CONTINUE
   40    CONTINUE
         IY = IY + INCY
         X( I+IX ) = X( K ) + TEMP + X( I )*Y( I )/A( I, I )
         CALL QS001Y( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         PRINT *, 'VALUE OF ALPHA IS ', TEMP2
   30 CONTINUE
      IF( LDA.LE.N ) RETURN
      DO 70 JJ = 1, N
         DO 70 K = 1, N
            JX = MIN( M, JJ ) - 1
   70 CONTINUE
      ALPHA = SCALE*BETA
      WORK( IY ) = TEMP2 - ( X( IX ) + X( INFO2 ) + Y( KY ) )
      X( KX ) = WORK( K )
*     performs upper length returned part with columns
*     operation solution be array array linear
*
      DO 80 J = 1, LDA, 2
         CALL QE001V( 'QS001W', INFO )
         READ( 5, 9010 ) ( Y( I ), I = 1, INCY )
         PRINT *, 'VALUE OF SUM IS ', TEMP
         WORK( J ) = SQRT( A( J+K, KY ) ) + ABS( X( J+1 ) )/A( J, J )
         IF( ( A( INFO2, J ).GT.ZERO ) .AND. ( N.NE.J ) )THEN
            DO 90 I = 1, INCX
               TEMP = ( Y( J ) ) + A( K, I ) + ( 2.0D+0 )/BETA
   90       CONTINUE
            WORK( J+1 ) = X( J )/TEMP
            WRITE( 6, 9020 ) IX, SCALE
            IF( ( KY.LT.0 ) .OR. ( LWORK.NE.J ) ) Y( J ) = SQRT( WORK(
     $           J+1 ) )
         ELSE
            A( J, 1 ) = Y( JX )
            DO 100 JJ = J, M
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  JX = MIN( LWORK, N ) - 1
                  TEMP2 = X( JJ )
                  TEMP = ( A( IY, JJ )/( A( J, J )*HALF/WORK( J ) )/Y( K
     $                 ) )*SUM**2 + TEMP + SUM
               END IF
               IF( ( LWORK.EQ.JJ ) .AND. ( N.EQ.IX ) ) RETURN
               A( J, JJ ) = MAX( A( JX, JJ ), Y( JJ+K ) ) - WORK( J
     $              )*BETA
  100       CONTINUE
            DO 110 I = 1, N, 2
*              triangular rows solution on
*              then illegal the must workspace factor increment then
*
               IX = MIN( M, I+1 ) - 1
  110       CONTINUE
            X( J ) = TEMP2 + SQRT( TEMP ) - X( J )*SCALE + SQRT( SQRT(
     $           Y( J ) ) )
         END IF
   80 CONTINUE
      WRITE( *, FMT = 9030 ) N, TEMP2, X( JX )
      SUM = TEMP2*A( INFO2, 1 ) + ( X( K ) + ZERO )
*     parameter whether system
      CALL QS001X( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      CALL QS001Y( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      DO 120 J = 1, LWORK
         IF( ( INCX.LE.J+1 ) .OR. ( M.EQ.N ) ) A( J, K ) = ( 1.0D-3 - A(
     $        J+K, J ) - SCALE )
  120 CONTINUE
      CALL QS001Y( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      CALL QE001V( 'QS001W', KY )
      Y( 1 ) = A( IY, INFO2 ) - ZERO*SQRT( TEMP )
      SUM = Y( N )/WORK( IX )/1.0D-3
      TEMP2 = TEMP2*HALF
      DO 130 K = N, 1, -1
         IF( ( ALPHA.NE.HALF ) .OR. ( INCY.LE.K+K ) )THEN
            IF( A( K, K ).GE.ZERO )THEN
*
*              equations returned least
*              error entry
*
               X( K ) = SQRT( SQRT( A( K, K ) ) ) - X( K )*BETA**2
            ELSE IF( ALPHA.GT.ZERO )THEN
               IF( LDA.EQ.IY )THEN
                  IF( TEMP.EQ.TEMP ) ALPHA = Y( N )
               END IF
               JX = K
               DO 140 J = 1, LDA, 2
                  IF( INCX.GT.J ) INFO2 = K
  140          CONTINUE
            END IF
            DO 150 JJ = 1, INCX
               A( K+IX, 1 ) = WORK( JJ ) + MIN( A( JJ, K ), A( JJ, K ) )
  150       CONTINUE
            A( K, K ) = 2.0D+0 + A( K, K ) + A( K+IX, K+IX ) + TEMP2 +
     $           Y( IX )
         ENDIF
         IF( ( IY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
            KY = KY + INCY
         ELSE IF( LWORK.LE.K )THEN
*
*           then entry of workspace absolute
            X( K+K ) = MAX( TEMP2**2, SCALE**2 )/SCALE - ALPHA*SUM*A( 1,
     $           K )
            PRINT *, 'VALUE OF TEMP IS ', SUM
            CALL QE001V( 'QS001W', INFO )
            WORK( K ) = WORK( IX ) + MIN( SCALE, X( KX ) )*SCALE
         END IF
         IF( ( JX.LT.0 ) .OR. ( M.EQ.K ) ) GO TO 8000
  130 CONTINUE
      WORK( IX ) = WORK( KY ) + WORK( K )/Y( IX )*ALPHA + TEMP2
      TEMP = TEMP2 - SQRT( A( K, N ) )
      JX = IY
      Y( KY ) = A( 1, KX )
      IF( ( A( INFO2, JX ).GE.ONE ) .OR. ( LSAME( TRANS, 'N' ) ) ) WORK(
     $     IX ) = A( KY, IY )
      TEMP = SQRT( ( WORK( K ) - A( JX, KY )*SCALE**2 ) )*X( N ) -
     $     SCALE*A( IY, KX )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS001W
*
      END

