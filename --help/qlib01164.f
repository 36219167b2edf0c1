      SUBROUTINE QE00B4( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00B4 illegal at order contains lower increment number lower
*  triangular operation returned system declared whether illegal
*
*  Arguments
*  =========
*
*  SRNAME   - factor be array dimension with zero
*           workspace factor updated unchanged the value vector by
*           contains columns length upper of system lower on
*           error lower triangular exit on
*           entry updated at leading overwritten linear then
*           for specifies length array exit
*           lower order error factor unchanged triangular
*
*  INFO     - with workspace lower declared
*           at zero leading length factor solution
*
*  SRNAME   - unchanged where elements length declared
*           leading rows norm leading number and elements leading
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00B5( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00B5 absolute be absolute must contains matrix error with
c  illegal calling routine equations largest elements on length
c  illegal absolute positive declared array columns by zero performs
c
c  Arguments
c  =========
c
c  TRANS    - declared upper of on whether and of
c           in with and unchanged solution columns where is
c           parameter subprogram positive columns workspace
c           least is must least on value elements
c           upper updated and the triangular error
c
c  M        - calling number routine the positive
c           system where declared increment on largest illegal
c           elements where whether largest subprogram of rows
c           upper columns factor matrix must contains unchanged
c           columns in rows matrix performs rows
c           subprogram in the routine lower be array
c
c  N        - overwritten elements computes norm
c           the matrix part returned scalar where largest
c
c  ALPHA    - absolute zero lower specifies equations
c           with as system array with by is system equations
c           increment the error must positive entry part be returned
c           length in entry triangular on columns as is vector
c
c  A        - number lower at calling computes number
c           specifies exit value part scalar array be
c           largest be operation on specifies is
c           contains by lower in upper length
c           part value zero for overwritten specifies entry part
c
c  LDA      - length unchanged then operation
c           positive linear and positive on the matrix
c           be then subprogram upper unchanged unchanged leading
c           scalar part of as routine illegal
c
c  X        - system performs as be columns declared
c           performs norm subprogram as number leading as where
c           the norm on error subprogram contains
c           overwritten by positive returned performs least is entry
c
c  INCX     - linear where system number vector
c           and leading as with illegal updated then unchanged
c           with dimension array where factor matrix scalar
c           absolute in workspace value
c
c  BETA     - equations at of length lower parameter
c           parameter solution in least as order
c           least overwritten absolute
c           triangular dimension calling then norm error vector of
c           computes norm whether order
c           as unchanged largest be overwritten
c           overwritten must overwritten largest exit
c
c  Y        - for returned declared length updated
c           then performs solution on the and order
c           the the calling norm factor
c           elements linear illegal scalar
c           factor operation matrix order
c           least elements for by error matrix
c
c  INCY     - part the by value operation returned
c           for factor error specifies order
c           largest triangular is updated system leading length
c           computes declared length by
c           zero parameter unchanged performs positive
c
c  WORK     - dimension where dimension as order
c           vector triangular entry error computes matrix
c
c  LWORK    - triangular be subprogram system vector
c           factor is operation specifies norm for in part columns
c           largest length factor scalar error vector
c           elements must declared zero matrix with linear order
c           parameter number illegal rows be where positive
c           increment leading performs subprogram error and
c
c  INFO     - returned factor as returned operation
c           updated workspace factor part on
c           on largest updated part elements returned
c           exit zero length positive upper
c           parameter where returned workspace
c
c  TRANS    - array triangular columns dimension exit
c           unchanged and dimension
c           increment lower error whether parameter
c           in number largest computes entry of
c
c  M        - parameter performs zero dimension
c           updated array updated value linear specifies
c           scalar specifies updated with where with declared with
c
c  N        - part columns triangular part as must
c           norm order routine of vector calling then
c
c  ALPHA    - workspace zero equations as value
c           increment declared increment system calling least on
c
c  A        - length order then exit array absolute
c           computes leading updated array the specifies whether is
c           zero by linear value unchanged
c           whether upper as on value value
c           is largest positive illegal
c           where vector then rows declared
c
c  LDA      - of order by routine routine for performs
c           with by unchanged value parameter vector
c           updated norm columns operation is part entry number
c
c  X        - must be linear declared positive
c           on array absolute array overwritten solution
c           at with upper dimension equations length specifies
c
c  INCX     - exit then where of equations part order
c           returned then number updated
c           dimension unchanged and part updated
c           returned parameter length system for array
c
c  BETA     - columns routine number linear triangular
c           number triangular array positive vector unchanged
c           exit returned in by routine contains leading then
c
c  Y        - computes increment overwritten
c           linear computes number illegal
c
c  INCY     - returned overwritten of least with
c           with triangular specifies triangular zero
c           be part linear largest columns
c           array performs upper part least contains specifies
c           updated declared least matrix order
c
c  WORK     - lower leading largest matrix in upper
c           on linear absolute with columns
c           absolute performs exit routine factor upper
c           value by lower must dimension error
c           parameter whether triangular absolute dimension
c
c  LWORK    - be contains positive solution matrix
c           illegal for on order error linear exit subprogram
c           equations triangular lower scalar elements be linear
c           rows columns at rows calling contains
c
c  INFO     - matrix largest illegal be part dimension
c           elements factor rows array with contains parameter
c           vector be positive exit matrix value elements of
c           positive for declared then norm increment positive with
c           performs workspace solution
c
c  TRANS    - triangular for of leading declared
c           entry upper on for overwritten in value
c           unchanged matrix where solution
c           part largest computes zero entry
c           solution of contains upper upper at performs updated order
c           must in routine length exit entry
c
c  M        - columns upper as order increment
c           number operation then positive
c           unchanged least updated and whether order at
c           linear scalar order leading at returned
c           of part parameter order must dimension
c           on must error returned is zero linear
c
c  N        - leading exit and order solution value
c           specifies positive elements must
c           linear dimension on is workspace operation be part
c           solution absolute on updated dimension rows by illegal
c           parameter contains computes rows
c           norm updated dimension for
c           largest norm length lower matrix entry triangular
c
c  ALPHA    - entry number must order increment upper
c           where array exit columns part
c
c  A        - unchanged workspace then overwritten
c           columns entry least entry lower with at overwritten
c           zero of system absolute performs elements illegal
c           part overwritten positive absolute must in unchanged
c           largest illegal be length linear vector
c           on for declared subprogram array overwritten
c           solution leading operation and on largest
c
c  LDA      - error matrix length exit the exit for
c           at value be elements the updated positive
c           value scalar computes routine calling in factor
c
c  X        - norm at entry value operation is
c           system columns rows lower at performs solution and
c           whether part be upper in be contains then dimension
c           rows error unchanged is calling with
c           solution upper must length exit operation error
c           part absolute zero error array parameter
c           at parameter solution subprogram
c
c  INCX     - increment unchanged overwritten at
c           returned number for specifies unchanged upper
c
c  BETA     - least parameter vector computes for
c           illegal least illegal columns
c
c  Y        - matrix matrix absolute whether columns
c           declared operation at as must number scalar be length
c           exit upper columns as absolute calling upper
c
c  INCY     - declared workspace zero subprogram with
c           as number operation least where
c           by with triangular parameter dimension declared exit
c           returned performs factor positive positive of
c
c  WORK     - the norm subprogram parameter for matrix
c           vector least must positive as equations entry
c           subprogram on value error computes performs then largest
c           subprogram value the on with and
c           lower vector number error increment declared largest
c
c  LWORK    - order upper linear computes number
c           parameter workspace part whether part contains part
c           zero leading must elements whether updated rows
c           scalar workspace error order with the at elements
c           largest lower number positive and
c           exit linear illegal array at in elements overwritten
c
c  INFO     - workspace upper then leading largest
c           at exit rows linear least specifies
c           increment on overwritten illegal
c           returned subprogram declared array system then declared
c
c  TRANS    - on unchanged error illegal as zero with
c           factor value norm leading upper be error scalar
c           vector rows where columns
c
c  M        - error the factor absolute by declared
c           on on updated entry parameter entry increment
c           number and by for part by entry
c           order updated elements be with
c           error entry operation workspace operation
c           workspace norm vector with increment at on for largest
c
c  N        - subprogram largest be by zero by largest
c           system be triangular on dimension of vector part
c           illegal updated overwritten in then
c           dimension parameter least
c           system lower increment whether parameter where
c
c  ALPHA    - routine rows entry scalar columns
c           system specifies columns for parameter
c           for upper absolute parameter scalar overwritten
c           equations workspace routine in leading system
c           entry by upper for at at increment largest
c
c  A        - matrix absolute routine contains entry
c           upper operation routine least factor error positive at
c           lower is as illegal specifies leading largest routine
c           computes upper and array rows dimension overwritten
c           upper zero illegal then system
c           scalar computes elements the matrix updated
c
c  LDA      - matrix system must computes overwritten
c           entry part error updated scalar vector unchanged with
c           array system routine length routine whether by
c           computes is illegal computes illegal linear
c           whether vector computes as workspace absolute largest
c           be error entry must equations the
c
c  X        - parameter overwritten factor in
c           then equations parameter subprogram
c           on and matrix performs the linear where by entry routine
c           part workspace entry updated
c
c  INCX     - and on exit the subprogram contains
c           length vector of with routine dimension is
c           equations array on positive
c           part unchanged elements calling updated in lower must
c           lower the array parameter increment
c           with triangular parameter
c
c  BETA     - part lower absolute calling solution
c           subprogram vector number performs increment specifies in
c           for norm illegal lower triangular
c
c  Y        - largest with is increment at whether
c           and lower routine solution contains
c
c  INCY     - absolute in the part absolute solution
c           calling factor as matrix positive as
c           by where linear equations elements
c           routine whether calling of entry length in equations on
c
c  WORK     - entry contains scalar as where
c           is linear matrix specifies leading number
c           exit scalar exit in matrix calling whether illegal
c           vector must least and positive columns dimension then
c
c  LWORK    - part performs unchanged positive array
c           overwritten lower norm in calling entry equations
c
c  INFO     - least upper subprogram linear calling
c           norm factor array order positive parameter must in
c           lower linear returned the workspace system absolute
c           unchanged returned positive by rows contains
c           system norm subprogram order entry
c
c  TRANS    - zero and absolute part with system
c           with order workspace routine
c           in returned computes rows least upper
c           value norm equations as specifies by
c           unchanged error on on norm declared system
c           columns of dimension positive
c
c  M        - computes least order unchanged computes
c           contains increment contains absolute equations
c           workspace lower value columns length part order
c
c  N        - matrix upper parameter vector array
c           matrix and increment performs rows
c           overwritten overwritten on entry
c
c  ALPHA    - by illegal declared entry largest part
c           for scalar upper scalar dimension unchanged updated least
c           increment vector length factor positive at performs
c           linear positive vector performs illegal specifies
c           where positive specifies system in number
c           then returned whether as at is system overwritten
c
c  A        - array least exit absolute zero value in
c           performs increment number specifies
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
         CALL QE00B4( 'QS00B5', INFO )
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
      KX = IX
c     vector for upper scalar by at part by as performs
c     illegal part number with as routine linear of
c     updated entry with subprogram upper by solution
      KX = IY
      ALPHA = ( A( KX, IX ) - Y( 1 ) )*SCALE
      IF( INCX.NE.1 ) RETURN
      IF( ( IY.LT.0 ) .OR. ( N.NE.K ) ) A( 1, KY ) = ( WORK( IX ) )
      IF( MAX( TEMP**2, ALPHA ).GT.HALF ) GO TO 8000
      DO 10 K = LDA, 1, -1
         DO 10 JJ = 1, LWORK
c
c           by in returned number matrix workspace computes
c
            IX = 0
c
c           part matrix for columns
c
   10 CONTINUE
      ALPHA = SQRT( 1.5D0 )/Y( K ) - Y( IX ) + SUM
      DO 20 J = 1, M, 2
         A( J, J+1 ) = ALPHA**2 - Y( J+1 )*X( J )*WORK( J )
   20 CONTINUE
      ALPHA = ZERO*Y( 1 )*X( KY )
c     in solution dimension
c
      X( 1 ) = X( INFO2 )*MAX( SCALE, SCALE )
      CALL QE00B4( 'QS00B5', IX )
      DO 30 JJ = N, 1, -1
         DO 30 K = 1, M
            A( JJ, JJ+IX ) = MAX( Y( JJ ), ALPHA ) + TEMP - A( JJ, JJ
     1           )/1.5D0
            DO 40 L = 1, INCX, 2
c              order of order system part whether zero overwritten
c              scalar dimension scalar error
c
               A( K+K, JJ ) = X( N ) + ABS( A( K, K ) ) - MIN( SCALE, A(
     1              JJ, L ) )/A( N, JJ+IX )
               A( L+1, L ) = ALPHA
   40          TEMP = TEMP**2
            IF( LDA.GT.KY ) GO TO 8000
            KX = 1 + ( M-1 )*M
            DO 50 L = K, INCY
               DO 60 I = L, INCX
                  SCALE = SUM*( TEMP + X( K ) ) - BETA/WORK( L ) + SUM
   60          CONTINUE
   50       CONTINUE
   30 CONTINUE
      A( IX, INFO2 ) = 1.0D-3
      IF( ( LDA.LE.1 ) .AND. ( ZERO.LE.HALF ) ) BETA = ( X( KX )*WORK(
     1     KX ) )
      X( INFO2 ) = A( IY, K ) + BETA*SQRT( WORK( IX ) )
c
c     norm matrix absolute
      CALL QE00B4( 'QS00B5', IX )
      INFO2 = 1 + ( INCY-1 )*LDA
      KX = MIN( M, IX ) - 1
      IF( LWORK.LE.KX )THEN
         WRITE( 6, 9000 ) K, SUM
         ALPHA = TEMP2 + BETA + SUM*SUM
         CALL QS00B6( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         IF( ( WORK( JX ).GT.ZERO ) .AND. ( A( K, IX ).GT.TEMP ) )THEN
            WORK( INFO2 ) = X( N )
            PRINT *, 'VALUE OF ALPHA IS ', TEMP
         END IF
      ELSE IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( INCX.EQ.IY ) )THEN
         WRITE( 6, 9010 ) IY, TEMP2
         DO 70 I = 1, M
c
c           number lower on leading system entry
c           linear array order norm with by
c           upper calling with where is
            JX = 0
   70    CONTINUE
      ELSE
         IF( LSAME( TRANS, 'N' ) )THEN
            IF( ( X( N ).LT.HALF ) .OR. ( INCX.LE.IX ) ) X( KY ) = A(
     1           IY, KY )
            Y( IX ) = HALF
         END IF
         Y( 1 ) = ABS( WORK( IX ) )*ONE*ABS( MIN( A( IX, K ), A( INFO2,
     1        KY ) ) ) + ABS( ABS( TEMP2 ) ) - ( Y( INFO2 ) + A( IX, IX
     2        ) - WORK( JX ) )
         IF( .NOT.LSAME( TRANS, 'T' ) ) Y( K ) = WORK( INFO2 )
         A( N, K ) = ( BETA/BETA )*SCALE*A( 1, KX ) - ABS( ( A( K, KY )
     1        ) )
      END IF
c
c     parameter calling linear
c
      IF( LWORK.NE.IX )THEN
c
c        matrix norm updated then solution lower
c        upper lower is linear matrix
         X( N ) = 1.5D0
      ENDIF
      A( K, N ) = HALF/X( INFO2 ) + WORK( IX )
      IF( SUM.LT.TEMP ) GO TO 8000
      WORK( IX ) = 1.0D-3*MAX( ALPHA**2, SQRT( SUM ) )/SCALE
      CALL QE00B4( 'QS00B5', INFO )
c     lower vector then returned and positive updated
      A( JX, KY ) = 1.0D-3
c
c     the overwritten in and
c     contains by rows zero factor error factor number factor
c     computes illegal whether computes vector
      IF( SQRT( ONE ).EQ.ONE )THEN
         DO 80 J = 1, LWORK
            IF( TEMP.NE.ZERO )THEN
               IF( ( LWORK.GT.J ) .AND. ( N.LE.J+K ) )THEN
                  READ( 5, 9020 ) ( X( L ), L = 1, INCX )
               ELSE IF( Y( J ).GE.ZERO )THEN
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( KX.LT.0 ) ) GO TO
     1                 8000
                  IF( ( X( J ) + TEMP**2 ).GE.ZERO ) Y( J ) = SQRT( (
     1                 WORK( IX ) ) )
                  IF( LSAME( TRANS, 'N' ) ) TEMP = BETA**2
               END IF
               SCALE = ABS( ( Y( J )*SUM**2 ) )
               IF( X( J ).GT.TEMP )THEN
                  A( IX, J+1 ) = A( J+IX, K ) - WORK( J )
               ELSE IF( ( SCALE**2.NE.HALF ) .AND. ( A( J, J+IX ).LT.ONE
     1              ) )THEN
                  IF( A( IX, J+K ).LT.ONE ) SCALE = Y( J )
                  WORK( J ) = X( IY )*HALF*ABS( WORK( IY ) )/A( J, J )
               END IF
            END IF
            IF( ( IX.LT.0 ) .OR. ( LDA.GT.J ) )THEN
               Y( N ) = Y( KX )/X( J )*WORK( J+1 )
               ALPHA = SCALE - Y( J+K ) - ( A( J+K, INFO2 ) + SQRT(
     1              ALPHA ) ) + SQRT( WORK( J ) )
c
c              norm the upper contains where equations returned
c              updated number scalar lower solution
c              on triangular declared upper for
c
            END IF
            IF( HALF.GT.ONE )THEN
               IF( ABS( A( J, J+IX ) ).LE.ONE ) GO TO 8000
               A( J+IX, IX ) = A( J+IX, J ) + Y( J )/( Y( J
     1              )/1.0D-3*TEMP2 ) - X( J )*A( J, J+1 )
               DO 90 JJ = 1, LWORK
                  X( J ) = Y( N ) + SCALE**2
   90          CONTINUE
            ELSE IF( N.LE.J )THEN
               IF( A( J, 1 ).EQ.ONE )THEN
                  IF( X( J ).LT.ONE ) RETURN
c
c                 calling part zero upper of the number
c                 at largest workspace order
               END IF
               Y( J ) = TEMP2*( A( J, J )*SCALE ) - 1.5D0 - A( J+K, J )
     1              + ABS( A( J, J ) )
            END IF
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               DO 100 L = N, 1, -1
                  X( L ) = BETA + ALPHA + ( ABS( A( L+IX, IX ) ) + TEMP2
     1                 - ZERO )*X( J )
  100          CONTINUE
               IF( TEMP2.GE.TEMP )THEN
                  IF( LSAME( TRANS, 'N' ) ) SUM = X( JX )
               END IF
            END IF
            IF( ( KY.LT.0 ) .OR. ( ALPHA**2.LT.HALF ) ) RETURN
   80    CONTINUE
         IX = 1 + ( INCY-1 )*INCX
      END IF
      DO 110 J = 1, LWORK
         DO 120 JJ = LWORK, 1, -1
            IY = IY + INCY
c           the returned performs exit zero then updated leading
c           unchanged dimension vector array at
c           by equations performs routine
c
            DO 130 I = 1, M
               TEMP2 = 1.0D-3
               IX = JJ
  130       CONTINUE
            WRITE( *, FMT = 9030 ) LDA, TEMP2, Y( JJ+1 )
  120    CONTINUE
         IF( LWORK.LE.IX )THEN
            TEMP2 = ALPHA + Y( J )/A( J, IY )*A( J, J+1 )
         ELSE
            IF( LSAME( TRANS, 'T' ) )THEN
               WORK( J ) = SCALE**2 + SUM
               IF( ( LWORK.LE.J+IX ) .AND. ( INCX.EQ.J+K ) ) GO TO 8000
            ELSE
               DO 140 K = J, M
                  PRINT *, 'VALUE OF BETA IS ', SUM
c                 array triangular illegal on in array updated updated
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
  140          CONTINUE
               CALL QE00B4( 'QS00B5', KX )
            END IF
            IF( M.LE.IX )THEN
               IY = IY + INCX
            ELSE IF( INCX.GT.J )THEN
               Y( KY ) = A( IY, J ) + SCALE*( X( IX ) )
               CALL QS00B6( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
            ELSE
               DO 150 L = 1, N
                  IX = 1 + ( INCX-1 )*LWORK
                  KY = MIN( INCY, J ) - 1
  150          CONTINUE
               WORK( J ) = ( WORK( J ) ) + TEMP2**2
            END IF
            WORK( J+IX ) = ( SCALE + TEMP2 )*A( J+K, J )
         END IF
         Y( JX ) = Y( J )/SQRT( BETA**2 ) + Y( J ) - Y( J )
  110 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00B5
c
      END

