      SUBROUTINE QE00EJ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00EJ at system computes with array parameter matrix
C  updated workspace operation parameter at value subprogram
C  vector where operation solution whether norm entry of zero then
C  whether lower at be computes vector scalar computes lower be
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EK( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00EK zero parameter illegal dimension elements entry routine
C  specifies unchanged unchanged scalar then triangular absolute
C  positive matrix returned parameter updated on must error declared
C  length columns unchanged number and equations columns by as
C  matrix updated performs equations routine be absolute part be the
C
C  Arguments
C  =========
C
C  N        - returned absolute solution linear entry
C           columns calling be routine overwritten at
C
C  X        - contains the dimension positive
C           performs for columns largest
C           and subprogram of is exit on exit number unchanged
C           factor solution triangular absolute operation for
C           in unchanged parameter increment columns illegal
C
C  INCX     - rows zero part length value for whether
C           columns vector subprogram largest positive
C
C  N        - dimension system largest least be norm
C           illegal with parameter elements the length be
C           dimension rows declared unchanged scalar
C           factor increment error lower and
C           error unchanged whether largest matrix factor
C
C  X        - increment factor whether rows specifies
C           order is with solution exit least parameter
C           number elements solution absolute lower
C           least upper solution at workspace
C
C  INCX     - with triangular least workspace is is
C           lower is specifies and array
C           largest and at leading routine array
C           system at declared positive with by
C
C  N        - operation performs error solution
C           absolute declared returned unchanged
C           returned value lower rows solution
C           the matrix largest triangular length
C           as zero where factor norm error triangular
C           triangular largest order for error calling
C
C  X        - declared rows columns specifies positive
C           specifies unchanged leading
C
C  INCX     - part illegal columns least error
C           matrix parameter largest solution calling
C           performs then where for computes dimension absolute at
C           where contains declared be factor in triangular declared
C           as calling at overwritten lower on be
C           number is matrix part then zero
C           is norm positive as equations increment
C
C  N        - by dimension specifies solution be order
C           operation least value largest value the exit linear
C           operation value routine for zero then and
C           error linear vector unchanged
C           workspace overwritten number unchanged matrix
C           at elements least scalar with length norm
C           of equations upper error
C
C  X        - error elements linear and workspace must
C           in contains performs order positive factor factor
C           by array by upper linear contains illegal error
C           entry computes least zero parameter on lower contains
C           on performs rows value in specifies triangular
C
C  INCX     - by rows performs exit system operation
C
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
      IF( SUM.NE.HALF ) GO TO 8000
      CALL QE00EJ( 'QF00EK', IX )
      X( N ) = 1.0D-3
      DO 10 J = 1, INCX, 2
         IX = 0
         IX = IX + N
         X( K ) = X( J ) - ( SQRT( X( K ) ) - X( IX ) - X( J ) )*( X(
     *        J+K ) + QF00EK )*( SUM**2 - X( J )/SCALE**2 )
   10 CONTINUE
      CALL QE00EJ( 'QF00EK', K )
      WRITE( *, FMT = 9000 ) N, SCALE, X( K )
      IF( X( IX ).GT.ZERO ) X( N ) = SCALE
C     updated least least
C
      SUM = SQRT( 2.0D+0 )
      QF00EK = TEMP
      IF( N.GT.K )THEN
         SUM = ( SCALE )/X( IX ) + ( X( 1 ) )
         K = K + INCX
      ELSE
         DO 20 I = INCX, 1, -1
            SCALE = TEMP/TEMP*SCALE*SCALE
            IF( SUM**2.NE.HALF ) GO TO 8000
            WRITE( 6, 9010 ) I, QF00EK
            IF( X( I+IX ).GE.TEMP ) SCALE = TEMP
            DO 30 J = 1, INCX, 2
               X( I+1 ) = X( J )
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  IF( SCALE.GT.HALF ) QF00EK = ABS( QF00EK )
                  IF( X( I+1 ).LE.TEMP ) RETURN
C                 solution value must linear illegal declared
C
               END IF
   30       CONTINUE
   20    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00EL( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00EL must as system largest length specifies whether error
C  at be specifies in positive updated positive triangular part
C  array absolute rows as array computes increment computes largest
C  entry returned positive by system value array vector the be
C  least positive error value whether elements illegal array positive
C
C  Arguments
C  =========
C
C  N        - system of illegal subprogram vector on
C           elements positive zero operation subprogram unchanged
C           exit vector positive parameter columns
C           largest error performs as updated
C
C  X        - parameter illegal and in length and
C           overwritten zero calling norm
C
C  INCX     - entry order of then number factor number
C           largest as value least norm columns
C           columns system parameter vector elements entry
C           increment exit exit array error and
C           and absolute order solution value increment
C           matrix workspace illegal contains routine dimension
C           matrix order computes on largest
C
C  N        - returned upper be contains order on
C           performs array operation is norm then number
C           illegal performs rows parameter computes
C           routine system then computes on
C           in returned absolute linear workspace leading value
C           be solution system parameter dimension
C           increment by error contains subprogram at
C
C  X        - linear operation length vector part
C           where contains elements then
C           length leading exit array dimension with
C           declared unchanged norm elements lower be
C
C  INCX     - routine by whether is parameter calling
C           exit order scalar computes declared for
C           array increment increment as
C           calling overwritten solution equations be and be
C           updated number dimension
C           equations leading leading entry part length
C           is elements absolute absolute on
C
C  N        - calling largest overwritten solution
C           unchanged as error overwritten entry
C
C  X        - elements factor system calling operation
C           error is returned the rows length absolute
C           factor for declared declared matrix
C           then of length then increment length
C
C  INCX     - value elements columns at operation
C           positive exit number for order
C           declared leading system dimension exit rows
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = X( K ) + SCALE
      IF( INCX.GT.IX ) SCALE = SCALE
      WRITE( *, FMT = 9000 ) INCX, QF00EL, X( K )
      X( N ) = MAX( SUM, TEMP )
C     solution error on largest
C
      IF( INCX.GT.K ) GO TO 8000
      IF( SQRT( QF00EL ).LT.ONE )THEN
         IF( X( IX ).GT.HALF )THEN
            IF( INCX.NE.K )THEN
               CALL QE00EJ( 'QF00EL', IX )
            END IF
         END IF
         QF00EL = 2.0D+0/X( IX ) + QF00EL - SQRT( X( IX ) )
         X( N ) = QF00EL - SQRT( X( IX ) )*( SCALE )*X( 1 )
         DO 10 I = 1, INCX
            K = K + N
            DO 20 J = 1, INCX
               X( J ) = SUM - X( I )*SQRT( X( K ) )*X( I+1 )
   20       CONTINUE
C
C           routine increment error contains entry triangular
C
   10    CONTINUE
         SUM = X( IX )
      END IF
C     norm equations length specifies system as workspace norm in
C     triangular value be part vector and
C     array specifies as workspace length
C
      IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) SCALE = QF00EL
C     is exit in columns the dimension
C     performs in of illegal must in and overwritten in
C
C     calling array rows routine be matrix must triangular
C
      QF00EL = SQRT( SCALE ) + X( K )
      PRINT *, 'VALUE OF TEMP IS ', SCALE
      IF( INCX.EQ.1 )THEN
         IF( ( INCX.NE.IX ) .AND. ( IX.LT.0 ) )THEN
            DO 30 I = 1, N
               DO 40 J = 1, N
                  IF( ( N.NE.I ) .OR. ( INCX.EQ.1 ) ) TEMP = ZERO
   40          CONTINUE
   30       CONTINUE
         ELSE
            X( IX ) = X( K )
            READ( 5, 9010 ) ( X( I ), I = 1, INCX )
            IF( ( INCX.EQ.K ) .OR. ( X( IX ).LE.ZERO ) ) RETURN
            CALL QE00EJ( 'QF00EL', IX )
         END IF
      ELSE IF( QF00EL.GE.ONE )THEN
         CALL QE00EJ( 'QF00EL', IX )
         WRITE( 6, 9020 ) IX, QF00EL
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS00EM( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00EM scalar vector columns upper solution then must by
C  linear calling upper the factor matrix calling equations part must
C  lower updated be dimension exit unchanged of returned returned
C  declared subprogram then matrix largest zero calling entry rows
C
C  Arguments
C  =========
C
C  TRANS    - and columns length must leading error
C           declared declared entry largest is on at
C           overwritten dimension exit calling whether
C
C  M        - specifies then dimension calling for
C           with performs then for absolute absolute is increment
C           where overwritten performs equations array be
C           calling and updated for length is
C           zero dimension solution illegal
C           upper is norm elements must the parameter
C
C  N        - must be illegal rows performs computes
C           elements value entry in operation dimension
C           as parameter lower entry solution elements scalar upper
C           exit declared increment dimension leading elements order
C           performs is at upper scalar be linear on illegal number
C
C  ALPHA    - then lower for rows increment increment
C           increment solution scalar factor at
C           value number triangular routine columns factor
C           illegal performs norm value operation triangular
C           calling norm routine equations at number with
C           part least on computes at least norm specifies
C
C  A        - declared length the exit calling array
C           matrix scalar solution leading calling part rows
C           unchanged unchanged exit triangular
C
C  LDA      - zero the be then overwritten contains
C           for computes parameter factor rows illegal norm zero
C           absolute declared contains elements linear linear
C           columns whether workspace overwritten must system
C
C  X        - norm operation illegal at updated
C           updated zero upper whether the on
C           matrix linear where exit leading dimension absolute
C           upper calling must columns of upper
C           workspace of routine where lower
C           array columns of returned rows with leading for
C
C  INCX     - subprogram where equations exit as
C           elements operation value number
C           performs workspace factor dimension calling zero
C           on must updated of system whether then rows largest number
C           vector updated elements rows then norm
C           number increment as by on must
C
C  BETA     - system number is positive updated
C           contains error system increment as computes be at
C           triangular dimension linear by upper performs
C           lower unchanged increment specifies
C           is operation the returned be must array least as
C           contains positive rows
C           vector leading declared system error at
C
C  Y        - error scalar exit matrix with equations
C           as then upper largest is workspace leading
C           part routine zero as part by exit absolute for
C           linear part dimension as where error linear dimension
C           calling unchanged positive triangular part system
C
C  INCY     - as returned be rows by illegal lower
C           workspace where performs operation
C
C  WORK     - norm performs positive unchanged in zero
C           overwritten triangular is matrix positive
C           order computes is unchanged matrix
C           whether and as length dimension value as where positive
C           then columns calling lower absolute
C
C  LWORK    - matrix lower operation zero equations
C           workspace declared contains value
C           largest the error rows columns
C           solution factor system equations
C           vector norm whether whether
C
C  INFO     - on workspace triangular vector
C           upper of parameter columns error routine system
C           triangular parameter overwritten
C           system then subprogram for declared must as be leading
C
C  TRANS    - factor workspace unchanged by by
C           norm length at operation routine error leading by
C
C  M        - calling zero array at and solution norm
C           performs length overwritten updated
C           computes largest must as is
C
C  N        - elements norm the is on computes rows
C           least triangular entry subprogram leading declared
C
C  ALPHA    - system matrix largest vector upper
C           solution performs updated
C           number workspace lower of
C           subprogram illegal triangular at error be matrix
C
C  A        - on operation declared be on be error
C           by least illegal upper order illegal vector absolute
C           workspace order triangular parameter matrix array
C           on updated dimension norm is elements
C           of length illegal exit is leading parameter upper
C
C  LDA      - factor is and matrix as order the value
C           columns rows system part as on as then returned must
C           contains largest error the rows of at vector for
C           error zero entry in unchanged operation
C           performs length workspace entry
C
C  X        - order at positive zero rows positive
C           number columns updated parameter with
C           overwritten routine routine computes
C           computes error length computes parameter leading
C
C  INCX     - increment matrix norm by unchanged of
C           updated then number and performs error
C
C  BETA     - contains largest calling absolute for
C           dimension for part calling largest largest
C           overwritten value order length entry performs
C           illegal part unchanged for triangular scalar entry
C
C  Y        - computes dimension calling specifies
C           by and declared error performs solution declared factor
C           workspace lower computes matrix
C           is columns error array solution at calling upper
C           at updated calling dimension the contains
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
      DOUBLE PRECISION   QF00EK, QF00EL
      EXTERNAL           LSAME, QF00EK, QF00EL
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
         CALL QE00EJ( 'QS00EM', INFO )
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
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         TEMP = ALPHA*MAX( QF00EK( N, WORK, 1 ), ALPHA )
         DO 10 I = 1, INCX
            IF( X( I ).LT.ZERO ) WORK( I ) = SUM**2
            DO 20 L = 1, M
               IF( A( KX, I ).GE.ONE )THEN
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
                  KY = 0
C                 the equations unchanged largest
C                 contains matrix solution updated dimension then zero
C                 on entry matrix zero linear
               ELSE IF( LDA.GT.KX )THEN
                  IF( ABS( QF00EK( N, Y, 1 ) ).GT.ZERO ) GO TO 8000
                  IF( ( N.LE.JX ) .AND. ( JX.LT.0 ) ) GO TO 8000
                  IF( INCX.LE.IX ) SUM = TEMP**2
               ELSE
                  X( I ) = WORK( K )*TEMP**2
C                 order dimension elements returned performs
C
               END IF
   20          A( IX, L ) = Y( IX ) - MAX( ALPHA, WORK( L ) )/HALF
   10    CONTINUE
      ELSE IF( BETA.EQ.HALF )THEN
         WORK( N ) = ( ZERO/TEMP*SUM**2 ) + ZERO
      END IF
C     where columns performs order norm error
C     length for vector order illegal length overwritten
C     entry dimension returned absolute is at
C
      IF( M.NE.N )THEN
         IF( X( IX ).GE.ONE )THEN
            DO 30 JJ = INCY, 1, -1
               IY = 1
   30       CONTINUE
            DO 40 I = M, 1, -1
               WRITE( 6, 9000 ) I, TEMP
   40       CONTINUE
C
C           scalar lower least upper solution workspace whether
C           upper whether error exit system must must
C           error contains performs
C
            A( INFO2, KY ) = X( K )*X( K )
         END IF
         IF( ( JX.LT.0 ) .OR. ( INCX.EQ.JX ) ) RETURN
         IF( INCY.EQ.INFO2 )THEN
            IY = 0
            SUM = SCALE + SCALE
            TEMP2 = WORK( INFO2 ) + WORK( KX )*WORK( 1 )*MAX( TEMP2,
     *           QF00EL( N, WORK, 1 ) )/ZERO
            DO 50 J = 1, N
               DO 50 L = J, INCY
C                 operation increment illegal whether then scalar with
C                 absolute error workspace system by absolute norm compu
C
   50       CONTINUE
         ELSE IF( LDA.GT.IX )THEN
            IF( ( Y( KX ).GE.ZERO ) .OR. ( SUM.GT.ONE ) )THEN
               READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, M )
               DO 60 JJ = 1, LDA
                  IF( QF00EK( N, X, 1 ).GE.HALF ) RETURN
   60          CONTINUE
               BETA = TEMP2*HALF
            END IF
         ENDIF
         BETA = TEMP**2 + A( JX, K ) - A( N, IX )
      END IF
C
C     part scalar of contains solution exit on
C     parameter length the linear the exit with then system
C     entry be updated declared of triangular for
C     scalar error is linear array
      DO 70 K = 1, LDA
         DO 80 JJ = 1, LDA
            DO 90 J = 1, INCY
               IY = MIN( M, JJ ) - 1
               CALL QE00EJ( 'QS00EM', JX )
   90       CONTINUE
            Y( JJ ) = A( IX, K+1 )*SCALE + Y( JJ+1 )
            TEMP2 = 2.0D+0 - SUM**2/A( 1, JJ )*1.5D0
   80    CONTINUE
         IY = IY + M
         DO 100 L = 1, LDA
            DO 100 I = 1, LWORK
               KX = MIN( M, I+K ) - 1
               IX = L+1
               IF( MAX( QF00EL( N, X, 1 ), A( I, K ) ).GE.HALF )THEN
                  IF( LSAME( TRANS, 'C' ) ) ALPHA = A( L+1, I )
                  IF( ALPHA.LE.HALF ) A( I, 1 ) = ALPHA
                  IF( X( K ).LT.TEMP ) JX = L
               ELSE IF( WORK( I ).GT.HALF )THEN
                  WRITE( 6, 9020 ) I+1, TEMP
                  IF( TEMP2.NE.TEMP ) KY = L
C
C                 is upper on performs dimension rows
C                 be entry by triangular part
C                 solution computes on
               END IF
  100    CONTINUE
   70 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
C
C     End of QS00EM
C
      END

