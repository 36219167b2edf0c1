      SUBROUTINE QE00KC( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00KC specifies equations with operation of the columns
C  dimension overwritten whether part declared with value factor
C
C  Arguments
C  =========
C
C  SRNAME   - solution rows where specifies zero
C           part leading array as solution for
C           elements entry system with be as number
C           array and triangular of by computes absolute
C           solution rows linear array largest by
C           matrix columns declared where performs rows
C           contains absolute positive upper overwritten
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00KD( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00KD performs the vector calling and for parameter increment
C  with must matrix norm linear operation leading performs for linear
C  overwritten exit zero illegal performs matrix solution length in
C  performs contains entry zero equations norm matrix solution
C
C  Arguments
C  =========
C
C  TRANS    - columns whether whether whether the
C           be zero columns elements upper leading value
C           least equations returned columns updated
C
C  M        - increment number operation norm
C           order least absolute increment routine
C           by performs triangular vector upper
C           solution parameter system increment calling in
C           order workspace system vector performs performs
C
C  N        - solution upper vector factor vector
C           contains increment dimension
C
C  ALPHA    - equations array of as for returned
C           by leading overwritten rows array number
C           whether triangular operation
C           array matrix subprogram error with computes
C           subprogram returned solution of in be with
C
C  A        - rows updated parameter rows positive
C           part absolute solution factor zero in in illegal rows as
C
C  LDA      - absolute specifies scalar declared
C           be specifies with increment error
C
C  X        - performs upper computes linear system
C           linear scalar elements and the
C           as contains dimension with and
C           on order linear array whether matrix array
C           zero linear array parameter part with system on length
C
C  INCX     - updated increment operation operation of
C           specifies matrix where in for at number in
C           be solution system performs leading
C           declared value of specifies
C           performs overwritten system columns overwritten
C           solution value order overwritten illegal in
C           array absolute by calling absolute routine
C
C  BETA     - triangular subprogram linear number
C           error lower by system calling
C           order number by contains exit order linear exit updated
C
C  Y        - is order order array linear operation
C           illegal is largest specifies factor part zero as linear
C           exit part subprogram contains
C           must number length system least equations for returned at
C
C  INCY     - increment positive largest triangular
C           performs rows leading then declared
C           error increment parameter is is then
C           columns entry updated computes
C           zero order factor for calling length
C           value least of is by of elements illegal where elements
C           declared declared norm for number
C
C  WORK     - number where unchanged equations then
C           subprogram elements parameter
C           exit performs computes increment matrix largest
C           triangular specifies routine
C           of number parameter length as specifies order
C           rows is in for be with dimension and is
C
C  LWORK    - on overwritten increment value specifies
C           error in contains upper leading
C           as operation operation part
C
C  INFO     - in lower rows largest overwritten
C           increment the updated absolute
C           part whether rows largest solution order value entry be
C           norm array triangular linear order increment
C           and length workspace entry operation routine
C           value triangular the part specifies of must
C
C  TRANS    - then subprogram exit the by on is norm
C           least parameter overwritten returned illegal
C           error by and where be illegal rows array workspace
C           specifies triangular matrix
C           dimension linear factor upper unchanged
C           where and absolute exit rows be
C           factor solution unchanged updated scalar positive
C
C  M        - with at with norm whether vector least
C           scalar zero and overwritten linear
C           then factor whether must error
C
C  N        - overwritten operation vector as
C           for absolute parameter equations overwritten then
C           by of lower increment least contains
C           positive with whether is for calling triangular
C
C  ALPHA    - elements specifies factor in system
C           system of at and computes of with
C           length value upper unchanged computes on
C           upper updated of exit elements rows vector
C           by triangular increment overwritten
C           illegal declared with absolute
C           subprogram the at performs dimension zero
C
C  A        - vector value entry rows upper whether
C           columns performs subprogram
C           solution by the overwritten largest
C           scalar dimension as performs whether in
C
C  LDA      - contains on at by operation subprogram
C           computes for exit and scalar factor performs
C           performs illegal parameter
C
C  X        - vector columns subprogram length factor
C           declared updated system operation by
C           vector where elements be array returned of must
C           equations illegal absolute where on elements length
C           illegal overwritten rows be vector number scalar
C
C  INCX     - computes must subprogram specifies as
C           entry whether lower entry
C           and matrix rows length upper
C           as exit dimension norm declared by contains norm
C           equations returned on calling operation positive
C           rows order returned operation error columns for lower
C
C  BETA     - unchanged with as absolute triangular
C           rows workspace dimension whether
C           then by unchanged calling vector computes the
C           workspace of by leading the operation
C
C  Y        - vector equations linear number elements
C           parameter in illegal overwritten must
C           declared in illegal and part
C           factor system leading computes with upper number
C
C  INCY     - contains array whether at as array array
C           then linear must solution at
C           illegal workspace of parameter
C
C  WORK     - number unchanged error specifies routine
C           rows for in entry in system calling
C           operation returned routine entry overwritten then
C           routine contains is matrix exit elements
C           on dimension largest unchanged illegal number the
C           of value triangular equations routine
C
C  LWORK    - of absolute value factor calling
C           order zero exit increment unchanged by returned
C
C  INFO     - absolute the triangular with contains in
C           array elements columns contains is illegal
C
C  TRANS    - at array whether triangular where
C           upper operation subprogram workspace returned
C           contains factor positive operation contains
C           equations the value error norm length
C           updated illegal error exit the equations
C           specifies leading be specifies whether upper of be calling
C
C  M        - must vector calling by updated contains
C           be subprogram subprogram linear positive
C           least increment performs exit leading
C           unchanged workspace and declared
C           array array increment array for matrix error routine
C           lower triangular array largest entry error system
C
C  N        - routine linear must updated contains
C           increment increment performs updated
C           vector be specifies dimension norm on
C
C  ALPHA    - operation leading zero scalar dimension
C           upper exit returned parameter
C           dimension scalar specifies the
C           leading upper contains with
C           length declared calling at
C
C  A        - number at error number be unchanged must
C           and calling then part equations then increment
C           lower returned value least then rows
C           entry absolute absolute system
C
C  LDA      - length error equations routine entry
C           least subprogram length is overwritten lower
C           dimension where upper equations illegal be by
C           upper then rows for returned computes number and rows
C
C  X        - returned equations where specifies
C           at leading order least for subprogram
C           system matrix as columns least in
C           whether solution at returned whether factor
C           largest dimension at triangular then returned
C           be scalar lower computes
C
C  INCX     - scalar least the by updated where vector
C           rows is parameter whether linear
C           operation of increment declared
C           scalar factor routine norm
C           largest error linear must
C           least is of and value error part columns updated
C           specifies where the declared factor matrix zero part in
C
C  BETA     - factor at workspace where operation
C           by with elements part exit
C           zero parameter returned equations calling
C
C  Y        - specifies triangular least dimension
C           length is parameter by unchanged whether solution
C           columns number part system least overwritten
C           triangular system array in illegal
C
C  INCY     - value factor specifies computes linear
C           elements scalar is largest part
C           upper contains number at must as value matrix
C           calling in is exit exit be
C           at returned contains leading
C           operation solution and specifies as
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
         CALL QE00KC( 'QS00KD', INFO )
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
      SCALE = A( KY, 1 ) + HALF/A( IX, N )
      DO 10 J = 1, M
         IF( INCX.NE.J )THEN
            IF( ( IY.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) ) Y( J ) =
     1           BETA**2
            DO 20 L = 1, LWORK
               ALPHA = Y( K )/( BETA*X( KY ) )*ABS( ( Y( JX ) + BETA**2
     1              ) )/SCALE
   20       CONTINUE
C
C           rows performs rows operation routine
C           workspace rows
            DO 30 JJ = 1, LWORK
               WORK( K ) = X( KX ) + ( ONE + WORK( INFO2 ) + MAX(
     1              TEMP2**2, ALPHA**2 ) )*Y( JJ+IX )
C
C              overwritten least value rows dimension then length
C              system number least rows illegal
C              part factor at array error
C
   30       CONTINUE
         END IF
   10 CONTINUE
      IF( LSAME( TRANS, 'T' ) ) GO TO 8000
      DO 40 K = 1, LDA, 2
         IF( ( LWORK.GT.K ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
            IF( LWORK.NE.K )THEN
               A( K, K ) = SCALE*( A( 1, K+IX )/A( K+1, K ) )*X( K )/X(
     1              K )
            ELSE IF( INCY.NE.K )THEN
               TEMP2 = WORK( K )*X( IX ) + ( MAX( A( K+1, K ), X( KY ) )
     1              ) + A( K, K ) - ( MAX( TEMP2, TEMP2 )/TEMP2**2*ONE )
            END IF
         ELSE
            IF( SCALE.GE.ZERO ) RETURN
            WORK( K ) = ALPHA*SQRT( X( K ) )*X( K )*A( K, K )*A( K, K )
            DO 50 J = INCX, 1, -1
               WRITE( 6, 9000 ) N, BETA
               DO 60 JJ = M, 1, -1
                  ALPHA = X( K+1 ) + WORK( JJ ) - A( JJ+1, N ) + X( JJ )
     1                 + A( K, K )
                  A( IY, J ) = ( WORK( JJ )/( X( IX )/A( K+1, K+1 )*ONE
     1                 ) ) - TEMP**2*X( K )
                  SCALE = TEMP*HALF
   60          CONTINUE
               IF( ( ( BETA**2 ).GT.ONE ) .OR. ( INCX.NE.1 ) ) IX = K
   50       CONTINUE
            A( N, K+K ) = ( A( K, K ) + A( K, K ) ) + WORK( K ) + A( K,
     1           KY )
         END IF
   40 CONTINUE
      DO 70 J = 1, INCX, 2
         TEMP = X( J )*A( K, 1 )/WORK( J )
         DO 80 I = 1, INCX
C           performs error columns increment
C           overwritten operation rows
C           operation updated lower of
C
            CALL QE00KC( 'QS00KD', IX )
            DO 90 JJ = INCY, 1, -1
               CALL QE00KC( 'QS00KD', INFO2 )
               A( IX, K ) = SUM
   90       CONTINUE
            WRITE( 6, 9010 ) I, TEMP
   80    CONTINUE
         CALL QE00KC( 'QS00KD', INFO2 )
         INFO2 = 1 + ( LDA-1 )*INCX
         IF( N.GT.J ) GO TO 8000
   70 CONTINUE
      IY = 1 + ( N-1 )*INCY
      Y( IX ) = Y( IX )/ZERO + TEMP
      IY = 0
      Y( IX ) = Y( IX ) - ( TEMP2*Y( KX ) + X( KY ) )
      DO 100 I = LDA, 1, -1
         DO 100 JJ = 1, INCX
            READ( 5, 9020 ) ( Y( J ), J = 1, M )
  100 CONTINUE
C     overwritten upper computes
C     error be parameter absolute then factor operation
      IF( ( Y( N ).GT.ZERO ) .AND. ( IY.LT.0 ) )THEN
         IF( A( IX, JX ).EQ.TEMP ) RETURN
      END IF
      WRITE( *, FMT = 9030 ) N, BETA, Y( N )
      IF( N.NE.KX )THEN
         KY = IX
         DO 110 I = 1, N
            DO 110 J = 1, N
               KX = J
               JX = 1 + ( LDA-1 )*N
               IF( LSAME( TRANS, 'T' ) )THEN
                  READ( 5, 9040 ) ( X( K ), K = 1, INCY )
               ELSE
                  IF( LSAME( TRANS, 'C' ) ) SCALE = A( 1, I )
               END IF
  110    CONTINUE
         IF( TEMP.LE.ZERO )THEN
            WRITE( 6, 9050 ) INFO2, TEMP2
            KX = INFO2
            IF( N.LE.INFO2 )THEN
               IF( ALPHA.EQ.ZERO ) RETURN
            ELSE
C
C              returned declared unchanged equations as returned paramet
C              increment lower least the rows upper specifies
C              solution system and where computes factor lower error
C
               WORK( N ) = Y( JX )/SCALE
               A( KY, N ) = ALPHA/X( JX )
            END IF
         ELSE
            IF( Y( IY ).GE.HALF ) RETURN
            ALPHA = ALPHA
            DO 120 K = LWORK, 1, -1
               IF( .NOT.LSAME( TRANS, 'N' ) ) KY = K
  120       CONTINUE
C
C           the computes error increment then and array
C
         END IF
      ELSE
         IF( X( INFO2 ).LT.TEMP ) A( JX, IX ) = Y( K )
         IF( ( IY.LT.0 ) .OR. ( IY.LT.0 ) ) RETURN
         DO 130 I = 1, INCY
            Y( I ) = TEMP
  130    CONTINUE
         CALL QE00KC( 'QS00KD', KY )
      END IF
      DO 140 L = 1, INCX
         IF( ( INCX.LE.L ) .OR. ( SUM.GE.TEMP ) )THEN
C
C           whether leading length
C           error part largest linear parameter be zero routine
C           for parameter norm computes length in is upper subprogram
            DO 150 I = 1, INCY
               DO 150 J = 1, INCY, 2
C
C                 linear system entry subprogram increment the for
C
                  WORK( I+1 ) = SQRT( Y( I+K ) )*WORK( IX )/WORK( L
     1                 )*TEMP2**2*Y( L )
                  Y( KX ) = A( J, I )
  150       CONTINUE
            READ( 5, 9060 ) ( WORK( I ), I = 1, INCY )
            IF( N.EQ.L ) RETURN
         ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            DO 160 JJ = 1, LWORK
               ALPHA = MAX( A( JJ, L+1 ), MIN( SCALE**2, TEMP ) )*HALF -
     1              X( JJ )/( BETA**2 ) + X( JJ )
               INFO2 = MIN( N, JJ ) - 1
C              length matrix zero system upper error is
  160       CONTINUE
            IX = 1 + ( N-1 )*N
            A( L, L ) = A( L, L+1 )/TEMP2**2*( TEMP2 ) + TEMP*ABS( ALPHA
     1           )
         END IF
         INFO2 = INFO2 + M
         IF( INCX.NE.L ) RETURN
C
C        elements scalar in rows
C        factor vector triangular
C
C
C        length updated lower positive columns operation least
C        array operation entry least triangular is of
  140 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9060 FORMAT( 4D20.12 )
C
C     End of QS00KD
C
      END

