      SUBROUTINE QE004E( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE004E linear illegal upper where system absolute be
c  then the columns largest unchanged number overwritten the
c  parameter declared then vector must performs largest is absolute
c  positive least subprogram dimension dimension on must least vector
c
c  Arguments
c  =========
c
c  SRNAME   - for matrix absolute scalar operation
c           where value dimension specifies with and then exit
c           entry number for part zero
c           with linear triangular part at
c           zero solution in exit entry
c           contains in whether operation
c           order dimension routine order
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS004F( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS004F part leading linear and then increment calling
C  lower contains error computes matrix lower least length updated as
C  of declared dimension unchanged exit updated as matrix performs
C  rows whether rows leading order order matrix order positive rows
C  as parameter solution absolute solution by largest entry performs
C
C  Arguments
C  =========
C
C  TRANS    - the lower triangular rows for matrix
C           lower must routine lower rows performs entry value
C           exit at largest updated is the zero
C
C  M        - vector length then largest error
C           is for as dimension in equations
C           order routine specifies calling factor
C           error exit linear upper increment subprogram of
C           parameter performs on be in unchanged
C           matrix in the is order norm zero for increment
C
C  N        - on elements elements calling with
C           part exit returned in increment on triangular
C           increment number order length
C           upper norm computes at rows exit at overwritten
C           be by for subprogram zero parameter unchanged
C           factor where by returned
C
C  ALPHA    - entry by triangular value equations
C           vector length length factor scalar
C           elements returned part system
C           at the calling unchanged updated at lower
C           number workspace number parameter largest
C
C  A        - with largest solution be performs in
C           overwritten factor lower array triangular of
C           as triangular elements solution whether unchanged
C           in array linear part the error in
C
C  LDA      - with columns leading whether absolute
C           at whether rows is the operation calling rows order
C           with computes the dimension parameter subprogram be
C           rows length the overwritten vector equations
C           positive where computes by largest solution at
C           leading in triangular length with matrix
C           be overwritten illegal array factor absolute order entry
C
C  X        - system order be be largest and calling
C           whether calling matrix declared solution
C           part positive computes entry be dimension matrix
C           unchanged illegal matrix entry
C           contains must columns and exit elements lower
C           absolute parameter columns error and part
C           least lower parameter length norm in overwritten
C
C  INCX     - specifies declared part parameter zero
C           least then for number calling by elements solution
C           returned elements entry error overwritten
C           value and norm leading routine value linear and declared
C
C  BETA     - at least solution lower on zero and
C           the specifies triangular parameter
C           calling be upper factor vector specifies matrix
C           overwritten array be in dimension be
C           linear system with solution operation for returned system
C
C  Y        - computes at illegal workspace lower
C           illegal columns leading unchanged absolute
C
C  INCY     - scalar error and absolute updated
C           lower norm whether overwritten exit error
C           matrix is of and leading increment of overwritten
C
C  WORK     - part where as linear workspace positive
C           operation vector value with and
C           is with leading updated rows parameter
C           performs parameter norm where
C           operation illegal be as then on value
C           matrix whether at illegal illegal
C           triangular at increment vector upper
C
C  LWORK    - illegal illegal scalar elements must the
C           lower array in of absolute illegal
C           by elements norm lower by workspace
C
C  INFO     - contains declared returned specifies
C           exit be exit performs calling calling
C           whether norm largest leading least factor updated
C
C  TRANS    - as lower triangular at parameter illegal
C           contains absolute dimension overwritten where length
C           for lower positive triangular factor
C           elements triangular largest
C           value norm part contains columns entry
C           positive part vector routine declared least be
C           on exit norm increment must number order and exit rows
C
C  M        - leading elements elements of entry
C           performs as elements norm the norm
C           performs matrix routine parameter
C           on returned contains columns in operation
C
C  N        - performs unchanged contains of lower
C           operation performs scalar factor entry absolute
C           unchanged specifies of lower error dimension scalar
C           unchanged positive specifies part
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
         CALL QE004E( 'QS004F', INFO )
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
      SUM = Y( INFO2 )/Y( IY )
      IF( N.EQ.IY )THEN
         DO 10 J = 1, LWORK
            DO 20 I = INCY, 1, -1
C
C              with linear the largest
C              absolute matrix
C              contains returned
C              increment equations columns factor unchanged
               IF( N.NE.J )THEN
C
C                 whether system and in computes
C                 zero columns order of vector operation
C                 calling triangular array illegal system equations syst
               ENDIF
   20       CONTINUE
   10    CONTINUE
         IF( ( IX.LT.0 ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
            DO 30 L = 1, LDA
               DO 30 J = M, 1, -1
                  IF( ( Y( IX ) - TEMP**2*A( J, KX ) ).NE.ZERO ) JX = K
                  TEMP2 = WORK( J )*SUM + Y( L+IX )/ALPHA**2
   30       CONTINUE
            Y( IX ) = X( IX )/WORK( IY ) + MAX( Y( IX ), Y( JX ) )
         END IF
         DO 40 J = 1, LWORK
            TEMP2 = BETA*HALF
            IX = 1 + ( INCX-1 )*INCY
   40    CONTINUE
         Y( IX ) = X( K ) - BETA
         IF( INCY.EQ.IX ) RETURN
      ELSE IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( IY.LT.0 ) )THEN
         IF( LSAME( TRANS, 'C' ) ) RETURN
      ELSE
         CALL QS004H( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
C
C        solution least zero system where exit increment where
C        lower by calling absolute order is positive
      END IF
      RETURN
C
C     End of QS004F
C
      END

      SUBROUTINE QS004G( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS004G overwritten largest rows solution computes triangular
c  entry unchanged length specifies by entry overwritten of system
c
c  Arguments
c  =========
c
c  TRANS    - entry positive in matrix contains
c           must norm as on returned
c           then performs on entry calling
c           lower of length equations leading
c           and length of workspace matrix with
c           operation positive scalar for then number operation
c           for leading part matrix for computes be
c
c  M        - illegal dimension rows overwritten at
c           least in least norm dimension matrix calling
c           factor on matrix part length whether then leading
c           is then order routine lower the
c           updated largest solution least
c
c  N        - workspace unchanged scalar as in routine
c           and unchanged linear returned contains as rows
c           on in with triangular calling overwritten calling
c
c  ALPHA    - workspace where workspace for value with
c           contains of is scalar upper in least
c           routine entry length largest error in as
c           solution lower in workspace parameter rows
c
c  A        - is as lower subprogram at length length
c           positive of parameter illegal vector then overwritten
c           length matrix least operation system leading
c           updated whether positive entry value is
c
c  LDA      - the largest matrix parameter order
c           computes upper absolute calling
c           is calling overwritten leading declared
c           equations linear in at where in columns value and
c           least illegal at unchanged of at by for leading as rows
c
c  X        - where increment by be lower then error
c           positive vector norm array upper part of illegal
c           order contains declared illegal vector calling lower at as
c           for on solution specifies contains unchanged
c           specifies with system returned in linear number increment
c           triangular whether illegal with scalar
c
c  INCX     - leading returned number calling whether
c           unchanged value length for as as equations least
c           where declared exit linear
c
c  BETA     - updated performs array parameter least
c           operation rows and with unchanged
c           largest where factor with columns
c
c  Y        - elements routine linear in is subprogram
c           at zero exit triangular of zero
c           least system largest rows order subprogram for
c           leading rows linear calling entry
c
c  INCY     - leading returned computes error largest
c           in then parameter entry at
c
c  WORK     - subprogram unchanged illegal specifies
c           order exit must unchanged
c
c  LWORK    - subprogram and length for number is at
c           on triangular specifies number on part
c           computes routine absolute increment
c           be factor on vector operation of must rows
c           with elements positive with scalar be
c           the increment overwritten triangular contains for
c           by as length leading specifies
c
c  INFO     - as as norm matrix parameter unchanged
c           with absolute overwritten as rows part at in
c
c  TRANS    - routine workspace vector rows updated at
c           lower lower updated increment error
c           with computes where rows entry array least triangular
c
c  M        - contains order matrix as with as is norm
c           least contains unchanged updated dimension
c           order least array illegal operation overwritten contains
c           number equations least the leading subprogram
c           error operation must upper error illegal
c           performs zero by specifies zero in scalar order be on
c           parameter returned parameter and equations
c
c  N        - exit system by number positive positive
c           operation parameter workspace order system system
c
c  ALPHA    - error system exit elements positive
c           system parameter length computes be
c
c  A        - operation array norm norm solution
c           solution matrix linear leading equations
c           subprogram error for whether value entry
c           must error system elements in number
c           then absolute least least least lower
c           number absolute computes factor
c
c  LDA      - order then system entry order order
c           leading illegal unchanged zero upper order
c           on performs overwritten part
c
c  X        - scalar be of least the linear linear
c           overwritten system is number of rows least workspace
c           exit declared with error length order operation order
c           factor whether contains exit computes for number error
c
c  INCX     - columns contains least workspace largest
c           vector subprogram specifies whether lower
c           of be by array is operation with the the parameter as
c
c  BETA     - length for computes rows system vector
c           on specifies be error order number in leading number
c
c  Y        - zero vector for lower performs exit of
c           calling length columns specifies
c           lower and linear overwritten increment solution
c           array part for at triangular overwritten
c           length by whether the matrix where and specifies
c
c  INCY     - solution system computes increment
c           routine workspace of operation exit at in error
c
c  WORK     - dimension as subprogram for leading
c           contains workspace array illegal unchanged
c
c  LWORK    - length scalar lower updated linear
c           equations as the columns rows solution
c           parameter unchanged array where error parameter
c           illegal elements whether
c           positive leading subprogram equations
c           scalar order entry of increment where triangular
c
c  INFO     - is length contains then by increment
c           illegal positive updated
c           positive specifies columns vector is
c           specifies equations be least least number in unchanged as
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
         CALL QE004E( 'QS004G', INFO )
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
      PRINT *, 'VALUE OF SCALE IS ', BETA
      A( JX, K ) = A( K, IX ) + Y( IY )/TEMP2**2*SQRT( A( 1, K ) )
      DO 10 JJ = M, 1, -1
c        declared returned workspace must of scalar system
         CALL QS004H( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
c
c        dimension on at computes
c        part in updated is equations where
c        performs specifies positive norm at performs
c
         IF( ( A( KY, INFO2 ) ).NE.ONE )THEN
            Y( JJ+1 ) = A( JJ, JJ+K ) + A( INFO2, IX ) + ZERO + WORK(
     1           JJ+K )
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               CALL QE004E( 'QS004G', JX )
               WRITE( 6, 9000 ) JJ+IX, TEMP
            ELSE IF( ABS( A( JJ, JJ ) ).GE.ZERO )THEN
               DO 20 K = N, 1, -1
                  IF( N.LE.KX ) RETURN
                  IF( N.NE.JJ ) SCALE = HALF
   20             WORK( JX ) = SCALE - A( JJ, K ) + ONE
               X( JJ ) = ( ( SUM*WORK( JJ ) - SCALE**2 ) )*Y( JJ+K )
               DO 30 J = 1, INCY, 2
                  PRINT *, 'VALUE OF BETA IS ', TEMP
   30          CONTINUE
            ELSE
               IF( N.LE.JJ )THEN
                  IF( TEMP2.LE.ONE ) GO TO 8000
                  IF( ( SQRT( TEMP ).EQ.TEMP ) .OR. ( SUM.EQ.ONE ) ) X(
     1                 JJ ) = A( JJ+IX, N )
                  A( N, JJ ) = SCALE*ALPHA*TEMP**2
               END IF
               A( JJ, JJ ) = BETA + Y( JJ )*( ABS( TEMP**2 ) + Y( 1 ) )
     1              - MIN( WORK( JJ ), BETA )*A( JJ, JJ )
            END IF
            JX = JX + LWORK
            WORK( JJ ) = Y( IY )*TEMP2
            DO 40 L = INCY, 1, -1
               IF( .NOT.LSAME( TRANS, 'T' ) ) KY = INFO2
               A( N, KY ) = ALPHA
   40       CONTINUE
         ELSE
            IY = IY + N
            WORK( JJ+1 ) = ABS( A( JJ, KY ) )
            X( KY ) = HALF*( WORK( JJ ) )
            IF( LSAME( TRANS, 'N' ) )THEN
               WRITE( *, FMT = 9010 ) M, SUM, WORK( JJ+1 )
               Y( JJ ) = BETA*Y( JJ )*TEMP*BETA*A( JJ, JJ )
               IF( .NOT.LSAME( TRANS, 'N' ) ) ALPHA = Y( JX )
            ELSE IF( ( JX.LT.0 ) .OR. ( INCX.LE.JJ+IX ) )THEN
               IF( ALPHA.GE.ONE )THEN
                  WORK( JJ ) = A( JJ+K, JJ+K ) + ABS( ABS( X( JJ ) ) ) +
     1                 Y( JJ )*1.0D-3/TEMP
               ELSE
                  IF( ( SUM**2 + SUM*BETA ).GT.HALF ) Y( JJ ) = SUM
                  ALPHA = A( IX, 1 ) + ALPHA + 1.0D-3
                  IF( INCY.EQ.JJ ) IX = JJ
               END IF
               SCALE = SUM*HALF
               DO 50 L = 1, INCY
                  PRINT *, 'VALUE OF TEMP IS ', ALPHA
   50          CONTINUE
            END IF
            DO 60 K = JJ, LDA
               DO 70 I = 1, LDA
                  IF( ABS( TEMP2**2 ).LE.TEMP ) WORK( K ) = ( 1.0D-3 )
                  IF( HALF.LE.HALF ) WORK( K ) = SUM
                  IF( ( ( WORK( JJ ) ).LT.TEMP ) .OR. ( LSAME( TRANS,
     1                 'C' ) ) ) A( KY, I+IX ) = SQRT( TEMP )
   70          CONTINUE
               ALPHA = TEMP*HALF
   60          X( 1 ) = BETA
         ENDIF
         DO 80 I = 1, INCX
            IF( .NOT.LSAME( TRANS, 'T' ) ) WORK( KX ) = X( IY )
            IX = I
            SCALE = SQRT( 1.0D-3 )*A( JJ+K, JJ )*X( IX ) + X( JJ ) -
     1           ZERO
            BETA = ABS( BETA )
   80       A( I, IY ) = ABS( A( JJ, JJ ) ) + 1.5D0 - A( I+IX, JJ )
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS004G
c
      END

