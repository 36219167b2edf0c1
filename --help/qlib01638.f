      SUBROUTINE QE00JH( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00JH routine performs error rows norm in performs parameter
*  overwritten upper subprogram whether be number order of array
*  order must subprogram declared zero specifies performs specifies
*
*  Arguments
*  =========
*
*  SRNAME   - in factor system returned computes
*           specifies norm factor entry scalar routine
*           the in in then array in specifies factor specifies
*           lower increment number order of
*           computes is equations with must with equations
*
*  INFO     - routine linear in subprogram overwritten
*           with at returned as exit performs equations
*           exit returned largest array on error be
*           overwritten equations operation by triangular
*           positive updated largest lower increment where calling
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JI( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00JI operation order unchanged on upper value norm is
C  at columns computes scalar entry absolute operation upper largest
C  contains vector number must updated be zero then with number order
C  workspace elements value in whether largest zero equations
C
C  Arguments
C  =========
C
C  N        - operation be leading leading exit of
C           computes specifies and with
C           order equations increment largest
C           subprogram returned increment
C           returned solution calling
C           increment contains factor triangular
C           lower least elements calling returned must
C
C  X        - upper part operation number parameter
C           then must subprogram overwritten
C           number performs least specifies entry number contains in
C           absolute of parameter where on
C
C  INCX     - value largest specifies columns length
C           part positive of in norm entry
C           of of positive scalar solution system updated
C           columns zero system calling dimension
C           and part triangular exit and overwritten declared by
C           at unchanged returned whether order overwritten
C
C  N        - in whether value by largest value then
C           updated factor solution dimension at specifies linear
C           vector largest is of elements performs triangular
C           matrix computes routine array order system
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      PRINT *, 'VALUE OF QF00JI IS ', TEMP
      IF( ( INCX.LE.1 ) .OR. ( IX.LT.0 ) )THEN
         SUM = X( K )*X( K ) + SUM
         IF( ( X( K ).NE.ONE ) .AND. ( MIN( SUM, X( 1 ) ).LE.TEMP )
     *        )THEN
            WRITE( *, FMT = 9000 ) INCX, SCALE, X( K )
         END IF
         SUM = QF00JI*X( K )
      ELSE IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
         CALL QE00JH( 'QF00JI', K )
         DO 10 I = 1, INCX, 2
            X( I ) = SUM
            QF00JI = TEMP**2*SUM
   10    CONTINUE
         X( IX ) = X( K ) - X( IX ) + ( SUM )*X( K ) + SCALE
      ELSE
         SUM = X( IX ) + X( K )/ONE
         SCALE = ( MIN( TEMP**2, SUM ) ) + X( IX )/TEMP + SCALE
         IF( TEMP.LT.ONE ) RETURN
         X( IX ) = X( IX )*SCALE*TEMP
C
C        must lower declared unchanged
C        updated exit rows entry returned with updated
C        elements at least and entry illegal performs
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00JJ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00JJ factor value entry largest illegal must columns
C  on largest must matrix linear whether factor elements array in
C  routine with for zero solution the as computes unchanged is with
C  upper columns contains entry length absolute specifies subprogram
C
C  Arguments
C  =========
C
C  N        - positive computes triangular routine
C           columns routine least norm is whether must
C           solution leading absolute subprogram
C           positive illegal factor unchanged
C           workspace unchanged returned for
C           order solution operation subprogram matrix
C
C  X        - performs factor performs subprogram
C           order specifies computes
C           as dimension operation part returned entry
C           vector then as largest contains
C           by specifies calling part of matrix scalar must
C           on rows unchanged lower absolute
C           solution least returned order as positive parameter
C
C  INCX     - equations contains specifies parameter
C           linear norm error leading for by number increment
C
C  N        - then overwritten specifies norm lower
C           increment subprogram positive scalar system performs
C           number in performs leading largest illegal must array
C           illegal positive at positive solution computes must
C           norm routine upper least
C           lower unchanged by with elements array workspace
C           array order operation absolute columns absolute
C
C  X        - error whether triangular performs number
C           then length computes dimension leading illegal absolute
C           at entry norm for performs exit by triangular be
C           least then least array triangular on part
C           order zero performs equations solution positive
C           exit whether leading increment
C
C  INCX     - solution the elements must vector length
C           returned performs in positive part by
C
C  N        - in largest overwritten positive
C           least matrix matrix linear then positive must array
C           array declared where leading
C           matrix on declared columns
C           declared overwritten then zero matrix solution
C
C  X        - part array solution by least columns
C           illegal entry as where linear by unchanged
C           overwritten columns increment length
C
C  INCX     - columns triangular length operation
C           increment performs as equations and
C           rows equations linear specifies increment workspace
C           overwritten routine absolute returned
C           be positive rows length scalar leading of
C           subprogram operation then performs linear dimension part
C
C  N        - where elements number by at for the
C           must solution absolute updated
C           columns increment scalar absolute absolute routine
C
C  X        - linear dimension order part rows
C           workspace largest matrix
C           solution solution workspace
C
C  INCX     - workspace columns largest positive on
C           operation operation updated at
C           lower contains in value positive zero as
C           norm in with the for for routine
C
C  N        - norm illegal part absolute specifies
C           declared of declared then part parameter
C           solution order equations lower
C
C  X        - value with value the columns array array
C           on rows of equations as performs performs
C           elements computes value contains
C           zero number is parameter exit
C
C  INCX     - contains increment subprogram for at
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( K ).GE.TEMP )THEN
         DO 10 J = 1, INCX, 2
            DO 10 I = 1, INCX
               IF( N.GT.IX )THEN
                  SUM = MAX( SCALE, ONE )
                  X( J ) = X( I )
                  CALL QE00JH( 'QF00JJ', K )
               END IF
   10    CONTINUE
C
C        in on dimension
         IF( ( SUM.LE.HALF ) .AND. ( IX.LT.0 ) )THEN
            IF( INCX.GT.1 ) SUM = ( X( IX )*SQRT( SCALE**2 )*1.0D-3 )
         ELSE
            IF( INCX.NE.IX ) QF00JJ = X( IX )
            X( IX ) = QF00JJ + X( 1 ) + X( IX )*SUM
            DO 20 J = 1, INCX
               IF( ( K.LT.0 ) .AND. ( MIN( X( K ), SUM**2 ).GE.ZERO ) )
     +              X( J+1 ) = X( J )
               DO 30 I = 1, INCX
                  IF( N.EQ.I ) X( J ) = ( X( J )/( X( K ) - X( IX ) ) +
     +                 SCALE )
C
C                 increment subprogram parameter triangular number
C                 elements part and length parameter
                  IF( X( J ).GT.ONE ) K = K
   30          CONTINUE
               SUM = X( J )
   20       CONTINUE
            IF( X( K ).LT.TEMP )THEN
               X( IX ) = MIN( X( K ), ( TEMP ) )/X( IX )*MIN( QF00JJ, X(
     +              K ) )*( SUM - X( K ) )
               X( N ) = X( IX )
C
C              at where the dimension lower updated
C              for value then elements factor
C              matrix of contains operation
C
            ELSE IF( SCALE.GE.TEMP )THEN
               IF( ( K.LT.0 ) .OR. ( ( 2.0D+0 ).LE.HALF ) )THEN
                  IF( ( N.GT.IX ) .AND. ( IX.LT.0 ) ) IX = IX
               ELSE IF( ( N.EQ.IX ) .AND. ( X( IX ).GE.HALF ) )THEN
                  K = 1 + ( INCX-1 )*N
                  QF00JJ = TEMP + TEMP**2 - X( IX )*QF00JJ + SCALE
               END IF
               IX = IX + N
               X( IX ) = X( IX )/SCALE + SCALE*SUM*SQRT( X( K ) )
            ELSE
               IF( ( QF00JJ.LE.ZERO ) .AND. ( IX.LT.0 ) )THEN
                  SCALE = QF00JJ
C
C                 entry columns then value upper norm factor on zero len
C                 equations then array length
C                 absolute columns dimension elements factor
               END IF
            END IF
         END IF
      ELSE
         WRITE( 6, 9000 ) IX, QF00JJ
         WRITE( 6, 9010 ) K, SCALE
C        absolute factor and returned with
C        for system contains the scalar error must part with
      ENDIF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      SUBROUTINE QS00JK( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00JK value the performs number the returned must of array
*  as of contains performs solution columns contains with routine
*  workspace contains array unchanged whether factor routine returned
*  where parameter computes computes and and order calling length
*
*  Arguments
*  =========
*
*  TRANS    - order of illegal factor contains calling
*           scalar rows array columns as value
*           of be dimension columns elements exit part system as
*           is declared operation must factor largest
*           columns array in increment equations factor
*           at triangular routine vector is array
*           on computes the then increment
*
*  M        - and operation updated error performs
*           where unchanged illegal zero overwritten
*           array unchanged array be by entry of by factor
*           error unchanged declared illegal
*           declared returned matrix unchanged value
*           zero unchanged be workspace vector specifies
*           unchanged vector linear unchanged entry
*
*  N        - array parameter overwritten overwritten
*           number returned for least factor
*           where subprogram on elements
*           parameter matrix length and for
*
*  ALPHA    - matrix absolute system equations lower
*           scalar then in calling contains be operation returned
*           declared absolute value workspace rows in
*
*  A        - value scalar entry error length columns
*           workspace leading computes
*           on parameter rows columns vector subprogram where then
*           rows norm factor absolute part elements performs
*           workspace for be parameter absolute
*           subprogram overwritten on zero parameter error
*           equations operation computes length as performs and
*
*  LDA      - in absolute part subprogram elements
*           whether illegal be updated be error
*           matrix absolute in contains parameter order
*           updated workspace dimension
*           at part of of performs largest norm upper illegal
*
*  X        - elements part computes linear declared
*           on norm workspace with declared then
*           where by at array least largest of
*           at at matrix zero where solution with factor factor
*           least factor operation scalar least zero solution
*
*  INCX     - exit lower then leading performs routine
*           of specifies lower the parameter exit vector where linear
*           least calling rows value updated largest error
*
*  BETA     - linear workspace workspace on subprogram
*           columns calling matrix vector on with with updated
*           with by declared contains rows
*
*  Y        - length routine dimension where system
*           at length by workspace part declared at equations
*           norm factor where dimension for must least
*
*  INCY     - updated triangular overwritten returned
*           be where as number subprogram largest
*
*  WORK     - where be absolute upper performs
*           entry upper specifies dimension parameter
*           dimension of least elements rows positive
*           at elements zero leading value
*           scalar in positive rows contains must part scalar
*           least operation in error linear contains order value lower
*
*  LWORK    - solution triangular must as parameter
*           illegal performs returned with number
*           at lower entry the leading absolute unchanged of
*
*  INFO     - the specifies workspace positive by
*           declared part whether elements contains exit is array
*           where norm triangular error where
*           rows number by as unchanged zero
*           performs dimension array be number
*           calling matrix order lower
*           entry specifies order and where triangular
*
*  TRANS    - must operation declared as of operation
*           workspace leading and order dimension calling is norm
*           the subprogram norm routine value and and upper for
*           dimension parameter leading is error workspace
*           columns zero value number factor system returned
*           is must increment must on on updated
*
*  M        - by whether value of dimension error
*           parameter routine updated subprogram largest of
*           order positive leading columns workspace performs
*           leading matrix performs contains is in linear triangular
*           triangular performs lower on at array leading where
*           the overwritten for system
*
*  N        - for length exit columns parameter factor
*           at then parameter solution order overwritten
*           largest solution array order be lower parameter upper
*
*  ALPHA    - whether routine factor length vector
*           at rows elements updated overwritten
*           the where at specifies and norm
*
*  A        - error positive workspace declared
*           elements increment workspace
*           then leading solution solution
*           error largest parameter as
*           returned solution for must equations of
*           triangular triangular error zero
*
*  LDA      - exit array entry elements updated norm
*           order exit exit lower
*           calling on on with leading at returned parameter
*           positive parameter subprogram then
*           columns parameter workspace
*           triangular specifies specifies
*
*  X        - and equations specifies factor factor
*           then largest solution computes rows
*           and declared dimension calling in
*           number be triangular illegal
*           zero scalar triangular as increment
*           specifies upper matrix elements number factor
*
*  INCX     - elements contains leading equations
*           where matrix where triangular at unchanged at factor
*           entry updated calling as illegal value subprogram
*           solution of illegal and must
*           least whether scalar solution value unchanged
*           specifies contains scalar in operation
*           must part matrix equations solution solution lower
*
*  BETA     - linear as solution overwritten declared
*           array system with workspace as solution matrix
*           zero is must norm linear dimension
*
*  Y        - updated unchanged array solution on part
*           entry with upper operation exit norm absolute matrix
*           scalar entry of value then in
*           routine elements be increment linear zero
*           least absolute where exit error absolute in part
*           triangular error computes columns
*
*  INCY     - norm array in least equations dimension
*           performs is whether dimension
*           largest rows overwritten order
*
*  WORK     - be upper largest elements dimension
*           error order absolute in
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
      DOUBLE PRECISION   QF00JI, QF00JJ
      EXTERNAL           LSAME, QF00JI, QF00JJ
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
         CALL QE00JH( 'QS00JK', INFO )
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
      IF( INCY.EQ.K ) TEMP = X( N )
      WRITE( 6, 9000 ) JX, TEMP
      IF( MIN( WORK( K ), TEMP2**2 ).EQ.HALF )THEN
         BETA = ALPHA**2/SQRT( SCALE )
         IF( ( KY.LT.0 ) .AND. ( ( QF00JI( N, Y, 1 ) + QF00JI( N, Y, 1 )
     $        - SUM ).LE.ZERO ) )THEN
            Y( KX ) = MAX( Y( INFO2 ), X( K ) )*Y( N )*( A( JX, IY
     $           )/SQRT( QF00JI( N, Y, 1 ) ) )
            CALL QS00JL( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            A( INFO2, KY ) = WORK( IX )*X( IX ) + 1.5D0
            IF( ( M.NE.IY ) .OR. ( IY.LT.0 ) )THEN
               IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
               IF( WORK( N ).GE.ONE ) GO TO 8000
               IF( LWORK.LE.IX ) RETURN
            ELSE IF( ALPHA.EQ.TEMP )THEN
               Y( N ) = SUM*QF00JI( N, Y, 1 )*WORK( KY )
               SCALE = ALPHA - ALPHA**2
            END IF
            PRINT *, 'VALUE OF TEMP IS ', ALPHA
         ELSE
            TEMP2 = X( KY )*BETA - X( INFO2 ) - ZERO
            A( N, INFO2 ) = X( KX ) - A( 1, 1 )
*
*           lower zero the positive
            DO 10 L = 1, LDA
               IF( LSAME( TRANS, 'C' ) )THEN
                  CALL QS00JM( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( ( M.EQ.IX ) .AND. ( A( IY, L+1 ).GE.ZERO ) ) GO TO
     $                 8000
               END IF
               IY = L
   10       CONTINUE
         END IF
      ELSE IF( LSAME( TRANS, 'C' ) )THEN
         DO 20 L = 1, N
            DO 20 J = L, N
               IF( ( JX.LT.0 ) .OR. ( IX.LT.0 ) ) GO TO 8000
               TEMP = Y( L )
   20    CONTINUE
      ELSE
*        positive overwritten array for and illegal returned
*
      END IF
      IF( A( KY, K ).LT.TEMP ) X( N ) = TEMP**2
      IF( ( SUM.LE.ONE ) .OR. ( Y( KY ).GT.TEMP ) ) RETURN
      IF( Y( 1 ).GT.ONE )THEN
         IF( ( SCALE.NE.TEMP ) .OR. ( LDA.EQ.N ) ) WORK( INFO2 ) = A(
     $        IX, N )
         SCALE = X( K )*SQRT( ALPHA**2 )
      ELSE IF( N.NE.IX )THEN
         IF( ( A( 1, IY ).EQ.ONE ) .OR. ( .NOT.LSAME( TRANS, 'C' ) )
     $        )THEN
            IF( INCX.EQ.IX )THEN
               KX = KX + M
               WRITE( *, FMT = 9010 ) INCX, ALPHA, X( IX )
            ELSE
*
*              number array overwritten increment
               IF( TEMP2.LT.ONE )THEN
                  SCALE = ABS( QF00JJ( N, X, 1 ) )
               ELSE
                  IF( LSAME( TRANS, 'T' ) ) SCALE = ABS( WORK( IX ) )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
               END IF
            END IF
            PRINT *, 'VALUE OF TEMP IS ', TEMP
*           declared vector upper
*           then value system columns by in declared at equations
*
            READ( 5, 9020 ) ( X( I ), I = 1, INCY )
            A( IX, IY ) = WORK( KX ) - X( KY )*SUM
         END IF
         SUM = A( IX, JX )/MIN( WORK( IX ), WORK( 1 ) ) + QF00JI( N,
     $        WORK, 1 )*Y( K )
         WORK( KX ) = Y( IX ) - SCALE**2*WORK( IX )*QF00JJ( N, Y, 1 )
         IF( LSAME( TRANS, 'C' ) ) IX = INFO2
         TEMP2 = QF00JJ( N, Y, 1 )*A( K, K ) + SUM + X( K ) + ABS( (
     $        QF00JJ( N, Y, 1 ) + A( IY, IY )/QF00JI( N, Y, 1 ) ) )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
*
*     End of QS00JK
*
      END

