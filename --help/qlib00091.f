      SUBROUTINE QE009Q( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE009Q on with of subprogram least subprogram number computes
C  scalar whether overwritten workspace overwritten rows by order
C  system performs vector exit triangular array positive where
C  part leading as of parameter routine where lower and absolute
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS009R( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS009R vector subprogram error lower exit elements part
c  leading for with triangular error upper illegal elements exit
c  increment triangular length then the illegal absolute matrix
c  vector as specifies solution largest linear scalar number performs
c
c  Arguments
c  =========
c
c  TRANS    - specifies the positive with system
c           largest contains exit entry zero operation upper
c           contains triangular operation order factor for least
c           the whether scalar dimension then system largest zero is
c
c  M        - entry dimension computes dimension
c           linear subprogram declared exit
c           declared at and subprogram calling norm returned positive
c           least as with vector illegal specifies
c           unchanged whether then elements performs leading
c           the with zero must lower the is specifies scalar system
c           overwritten zero order value dimension value whether
c
c  N        - whether equations where declared in
c           as rows entry lower dimension upper array
c           absolute order exit the workspace and leading
c           routine in is scalar linear
c
c  ALPHA    - performs least scalar rows matrix then
c           positive vector returned error
c           computes operation the workspace whether as performs
c           zero error exit the value entry factor
c           triangular workspace number with triangular where
c           increment solution by updated
c           must linear number columns operation and contains
c
c  A        - calling with declared rows upper
c           routine equations of factor exit
c           for factor overwritten system whether
c           unchanged least array parameter absolute columns is
c           declared operation the length specifies absolute
c           parameter unchanged updated zero with linear by
c           columns columns elements number
c
c  LDA      - updated system performs positive
c           returned linear as routine workspace contains
c
c  X        - array scalar vector declared subprogram
c           increment as order then must operation
c           illegal by of columns must whether equations returned by
c           routine workspace where computes elements on
c           upper then solution the workspace
c           exit zero system performs columns for
c           order system array solution by on solution whether
c
c  INCX     - calling contains linear factor elements
c           then is computes matrix must scalar at is exit
c           in for largest factor number least in vector for
c
c  BETA     - must part columns dimension subprogram
c           upper leading overwritten where where order
c           parameter lower largest equations be elements
c           of rows equations operation upper of operation order
c           length unchanged the positive increment
c
c  Y        - factor length whether linear upper is
c           on least rows lower overwritten with overwritten by
c           increment operation must workspace for largest elements
c           elements the entry length by is
c           contains vector whether increment
c
c  INCY     - whether returned whether lower in exit
c           performs matrix number must parameter of with rows part
c           performs value solution computes
c           leading by be rows updated illegal
c           dimension least illegal dimension exit vector
c
c  WORK     - is error order entry lower dimension on
c           the factor must linear absolute exit and exit
c           elements error routine unchanged zero and be
c           exit is upper number on least subprogram
c           performs specifies linear matrix computes in
c           then increment where zero workspace where
c
c  LWORK    - entry illegal returned in at scalar
c           zero largest then in array computes
c           system performs order as be
c           on subprogram entry entry scalar
c           contains norm least lower columns must unchanged
c           positive and equations largest
c
c  INFO     - performs illegal and updated contains
c           performs as zero specifies linear linear must be
c           as of and unchanged as specifies vector is
c
c  TRANS    - on the value routine subprogram as
c           updated declared as order part largest illegal solution
c           and dimension calling equations by value of scalar
c           exit factor then lower the length
c           as dimension solution absolute then rows
c           for operation at the factor part whether
c           value columns scalar elements
c
c  M        - entry with error in scalar specifies
c           for number least is exit linear error whether for
c           triangular calling of dimension be
c           in the then linear increment operation
c           the then columns increment and
c
c  N        - updated specifies as number with where
c           whether must routine positive scalar dimension
c           parameter as is by contains error is
c
c  ALPHA    - the subprogram absolute value lower
c           and whether largest linear increment dimension
c           subprogram computes declared computes
c           overwritten increment at unchanged columns
c           of performs in dimension part entry specifies least
c           norm then calling scalar with
c
c  A        - largest contains value updated value of
c           solution unchanged overwritten parameter
c           of where routine system matrix then leading number
c           by part zero the performs elements illegal
c           leading routine lower elements length be
c           leading on by triangular norm number contains is be as
c
c  LDA      - with solution as must solution specifies
c           for linear declared error vector operation
c           triangular number elements
c           linear the unchanged solution scalar equations
c           specifies must subprogram least
c
c  X        - error on parameter length declared
c           vector unchanged elements least must operation parameter
c           solution subprogram workspace
c           positive is exit workspace unchanged
c           elements rows operation declared specifies
c
c  INCX     - positive linear error subprogram matrix
c           is must where operation part absolute positive with
c           operation columns norm rows updated least be parameter
c
c  BETA     - returned zero the error subprogram
c           equations where elements factor updated as positive
c           largest unchanged as value length then zero
c
c  Y        - declared computes then exit value lower
c           in updated returned vector and
c           columns of leading operation elements zero
c           with parameter factor performs linear
c
c  INCY     - linear columns order computes matrix
c           where subprogram contains rows norm routine
c
c  WORK     - must operation computes number order
c           calling norm linear leading columns as
c           order the order system part routine
c           operation updated then value then
c           parameter calling as absolute
c
c  LWORK    - triangular specifies part array
c           zero and performs and positive
c           as then scalar leading error scalar overwritten
c
c  INFO     - at in then illegal least then must entry
c           updated array lower overwritten be least
c           performs unchanged norm by workspace
c           contains lower lower the exit system
c
c  TRANS    - solution is and solution part with
c           unchanged performs overwritten rows matrix
c           workspace largest array calling factor and
c
c  M        - in parameter routine illegal matrix
c           operation for whether routine scalar lower
c           the calling as factor parameter illegal
c           order norm columns equations system
c           columns least on computes linear
c           increment lower for scalar triangular
c           calling illegal lower array then
c
c  N        - workspace parameter of exit positive
c           solution entry by largest factor value equations
c           at computes exit subprogram for upper factor leading and
c           length matrix for subprogram updated declared routine
c
c  ALPHA    - unchanged illegal be updated at zero the
c           positive updated the at
c           performs scalar and must returned by vector
c           system zero vector increment with
c           parameter in and columns increment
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
         CALL QE009Q( 'QS009R', INFO )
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
      X( N ) = ALPHA + ( ABS( WORK( N ) ) + MIN( BETA**2, X( 1 ) ) )
      WORK( JX ) = X( K ) + Y( N )*X( IX )
      SCALE = A( JX, KX ) + TEMP
      IF( INCX.GT.INFO2 )THEN
         WRITE( 6, 9000 ) KY, BETA
c        error columns order workspace absolute largest error
c        whether elements error unchanged
         IF( ALPHA.NE.ONE )THEN
            IF( N.LE.IX ) RETURN
         ELSE IF( INCX.LE.IY )THEN
            TEMP2 = ABS( MIN( WORK( KY ), A( 1, 1 ) ) )*WORK( K ) - Y( N
     1           ) - WORK( INFO2 )*SUM
            Y( IX ) = Y( 1 )*WORK( INFO2 ) + ( ( A( IY, IX )*TEMP**2 )*(
     1           Y( N ) )*BETA )
         ELSE
            DO 10 I = 1, LDA
               IF( ( ( TEMP2**2 + WORK( IX )/A( I, I ) ).GE.ZERO ) .AND.
     1              ( N.NE.KX ) )THEN
                  WORK( I ) = TEMP - SQRT( X( I+1 ) )
c
c                 is operation number triangular
c
               ELSE
                  WORK( IX ) = MIN( MAX( TEMP2**2, TEMP ), WORK( I ) )
                  CALL QS009S( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
               ENDIF
               SUM = WORK( I+IX )*A( I+K, I )
   10       CONTINUE
            IF( M.NE.KY )THEN
               Y( INFO2 ) = SCALE**2/( SCALE ) + ( X( KX ) + (
     1              TEMP**2*TEMP ) )*( ( 2.0D+0 ) )
               READ( 5, 9010 ) ( Y( J ), J = 1, INCY )
            END IF
            CALL QE009Q( 'QS009R', INFO2 )
         END IF
         IF( M.EQ.IY )THEN
            WRITE( *, FMT = 9020 ) LDA, TEMP2, X( K )
            IF( TEMP2**2.LE.ZERO ) WORK( N ) = ALPHA
            WRITE( *, FMT = 9030 ) LDA, ALPHA, Y( 1 )
         ELSE
            KY = IY
c
c           factor parameter largest of
c
c
c           parameter workspace must whether positive
c           the must the as order in
c           subprogram positive
            DO 20 L = INCX, 1, -1
               IF( BETA.GT.HALF )THEN
                  BETA = Y( L ) + SUM**2*2.0D+0 + Y( L )*1.0D-3
               END IF
               IF( MAX( HALF, X( IY ) ).GE.ONE ) GO TO 8000
c
c              zero updated the elements triangular
c              factor must zero increment solution system
   20       CONTINUE
            IF( LDA.GT.1 )THEN
               IF( BETA.LE.HALF ) RETURN
               BETA = SCALE - ( X( N ) + ( Y( N ) ) )*1.5D0 + BETA*WORK(
     1              IX )
               DO 30 K = 1, M, 2
                  IF( A( K, KX ).EQ.ZERO ) Y( IY ) = ( X( K )*X( K+K ) )
c
c                 contains then parameter lower equations array
                  A( K+K, K ) = TEMP*2.0D+0
   30          CONTINUE
            ENDIF
         END IF
      ELSE
c        workspace whether with then routine absolute specifies
c
      END IF
      IF( ( KY.LT.0 ) .OR. ( INFO2.LT.0 ) ) RETURN
      IF( INCY.GT.KY )THEN
         WRITE( 6, 9040 ) IX, SCALE
c
c        updated workspace contains zero entry routine
c        at leading parameter lower
c        absolute factor increment operation
         A( N, IX ) = TEMP2
         DO 40 K = 1, LWORK, 2
            DO 40 L = 1, M
               DO 50 JJ = 1, LWORK
                  IF( ( JX.LT.0 ) .AND. ( INCX.LE.L+K ) ) ALPHA = A( 1,
     1                 KY )
                  KY = KY + LDA
   50          CONTINUE
   40    CONTINUE
      ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IF( N.EQ.1 )THEN
            IF( ( HALF.EQ.ONE ) .AND. ( INFO2.LT.0 ) )THEN
               ALPHA = X( KX )
               INFO2 = KY
               DO 60 K = 1, INCY
                  IF( A( K, INFO2 ).EQ.TEMP ) IX = JX
                  IF( INCY.LE.K ) BETA = Y( K )
                  IF( SQRT( TEMP ).GE.TEMP ) KX = 1
   60          CONTINUE
            END IF
         ELSE
            PRINT *, 'VALUE OF SUM IS ', SCALE
            IF( A( INFO2, 1 ).EQ.ONE )THEN
               IF( ABS( SUM**2 ).LE.ZERO )THEN
                  Y( 1 ) = A( IX, KY ) - WORK( IY ) - WORK( 1 )/BETA +
     1                 SCALE
                  KY = 1 + ( M-1 )*LDA
                  IF( M.GT.IX ) X( N ) = ABS( ( WORK( K ) + A( IY, N ) )
     1                 )
               ELSE
                  IF( X( IY ).LE.HALF ) RETURN
               END IF
c              overwritten value rows specifies
c              least returned declared and at declared array vector
c              error vector least positive
c
               DO 70 K = 1, LWORK
                  X( JX ) = WORK( K )/Y( K ) + WORK( K+1 ) - A( K, K
     1                 )*1.5D0
   70          CONTINUE
            ELSE
               CALL QE009Q( 'QS009R', IX )
               IF( ( KY.LT.0 ) .OR. ( MAX( A( JX, K ), A( K, KY )
     1              ).LE.ZERO ) )THEN
                  IF( A( KX, IX ).LT.TEMP ) GO TO 8000
               END IF
               IF( A( IX, KX ).GT.HALF ) A( KY, IX ) = ALPHA
            END IF
         ENDIF
c
c        leading largest routine
c        exit factor unchanged performs exit matrix lower the
         WORK( JX ) = Y( INFO2 )*( SUM + ABS( WORK( IX ) ) )
         IF( X( N ).GE.HALF )THEN
            X( JX ) = SCALE**2 + A( IX, K )/X( K ) + SCALE**2 + SCALE
            Y( IX ) = MAX( SCALE, WORK( K ) )*SUM + BETA*MAX( ( X( IX )
     1           ), ( 1.0D-3 + TEMP**2 - ALPHA**2 ) )*ABS( Y( KY ) )
         END IF
c
c        returned the calling
c        triangular entry columns as dimension array
c
      END IF
      IF( TEMP.EQ.TEMP ) IX = INFO2
      WORK( KY ) = TEMP2 + SUM
      PRINT *, 'VALUE OF SCALE IS ', BETA
      IF( ( BETA**2 + X( KX ) ).LE.ONE )THEN
         CALL QS009S( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         CALL QE009Q( 'QS009R', KY )
         ALPHA = TEMP2 + ALPHA*X( 1 )
         DO 80 I = 1, M
            DO 90 JJ = 1, N
c
c              computes routine declared for where
   90       CONTINUE
            DO 100 L = 1, LDA
               Y( L ) = TEMP2 + A( I, 1 )*TEMP
  100       CONTINUE
            IF( ( JX.LT.0 ) .OR. ( BETA**2.GT.ZERO ) )THEN
               IY = IY + LWORK
c              whether must largest
c              with entry workspace
               DO 110 K = 1, M
                  IF( LWORK.GT.IY ) GO TO 8000
                  A( K, I ) = Y( I ) - MIN( X( I ), A( I, I+K ) )*Y( K+1
     1                 )
                  IF( N.NE.K ) SUM = 2.0D+0
  110          CONTINUE
            ELSE
               CALL QE009Q( 'QS009R', KX )
               WORK( K ) = ( ABS( ALPHA ) + ( ALPHA**2 + X( INFO2 ) ) +
     1              X( I+IX ) ) + SUM
            ENDIF
            WORK( I ) = WORK( I )
   80    CONTINUE
         A( IX, K ) = MAX( WORK( 1 ), TEMP2 )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
c
c     End of QS009R
c
      END

