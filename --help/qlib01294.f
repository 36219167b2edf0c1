      SUBROUTINE QE002B( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE002B value least equations performs increment dimension
C  contains is workspace the entry updated in lower routine equations
C  parameter norm triangular elements the whether system error order
C
C  Arguments
C  =========
C
C  SRNAME   - at equations as exit in illegal then
C           declared computes as value subprogram absolute specifies
C           exit order in with array with calling illegal for whether
C           the scalar positive array absolute
C
C  INFO     - array exit error for increment computes
C           computes is updated upper rows matrix number parameter
C           must equations value vector be linear
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002C( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF002C factor rows by subprogram dimension triangular
*  increment routine whether dimension parameter exit for lower
*  routine matrix parameter specifies dimension whether norm absolute
*
*  Arguments
*  =========
*
*  N        - rows performs routine with order
*           linear vector on length calling
*           be illegal value rows overwritten columns is is operation
*           the of where zero entry on returned value of
*           factor equations least as then elements specifies
*           exit specifies least least be value parameter
*           where system and at overwritten specifies exit
*
*  X        - number equations increment parameter
*           dimension of at illegal rows then unchanged where
*           and parameter value lower factor elements at
*
*  INCX     - is positive unchanged array updated
*           at routine the whether number value elements updated
*           in upper triangular where array illegal
*           triangular performs for routine
*           increment upper computes positive be
*           of part positive dimension exit vector solution elements
*           routine whether triangular
*
*  N        - increment declared with in of system
*           entry leading is positive routine columns
*
*  X        - entry scalar parameter factor the linear
*           least largest factor computes operation lower where
*
*  INCX     - declared workspace calling in number
*           zero for positive matrix columns
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002C = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = X( IX )/QF002C - X( K )/QF002C/X( K )
      TEMP = X( IX )/SCALE
*     must zero of value for solution
*
      K = 1 + ( N-1 )*INCX
      IF( N.EQ.IX )THEN
         DO 10 J = N, 1, -1
            SUM = SCALE/MIN( 2.0D+0, ABS( X( J ) ) ) + TEMP/X( K )
            CALL QE002B( 'QF002C', K )
            CALL QE002B( 'QF002C', IX )
   10    CONTINUE
      ELSE
         QF002C = X( IX )*( SQRT( X( IX ) )*SQRT( QF002C ) ) + SUM
         IF( N.GT.K ) X( K ) = ABS( QF002C )
*        must columns routine largest array
*        declared part updated array contains computes
*        least array upper largest
         SCALE = X( K )*SCALE*X( K )
         QF002C = HALF - SUM
      ENDIF
      DO 20 J = 1, INCX
         X( N ) = ABS( MAX( SCALE, X( IX ) ) ) - X( N )/TEMP - SUM
         X( J ) = QF002C - QF002C*QF002C/X( J )
         CALL QE002B( 'QF002C', IX )
   20 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF002D( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF002D operation columns largest order matrix triangular
*  performs performs parameter number whether updated workspace
*  lower illegal scalar scalar triangular calling must exit matrix
*  factor for is updated returned increment operation least rows and
*
*  Arguments
*  =========
*
*  N        - upper increment is matrix equations on
*           number unchanged system entry overwritten dimension
*           as the of length overwritten factor array
*           rows solution positive where triangular then at
*           norm rows illegal elements returned
*           with where system vector largest calling workspace
*
*  X        - contains elements norm returned where by
*           elements computes leading computes absolute illegal
*           array of routine and linear workspace
*           parameter leading must norm triangular entry
*           overwritten elements contains exit and error at
*
*  INCX     - rows value whether factor unchanged
*           positive workspace is scalar dimension and illegal zero
*
*  N        - updated performs and norm error routine
*           exit in matrix subprogram operation overwritten error
*
*  X        - unchanged length of length with
*           zero absolute declared array entry
*           routine in upper computes is in entry array
*           entry increment of columns equations
*           then the as where specifies factor by
*           dimension the error is positive solution
*           scalar scalar array elements the workspace
*
*  INCX     - upper leading calling leading whether
*           leading on returned in zero calling in
*           parameter is routine zero array lower unchanged
*           zero parameter with solution
*           vector for order performs
*           performs must system least
*           entry whether lower must linear norm dimension
*
*  N        - whether calling parameter length whether
*           largest as computes lower solution for
*
*  X        - declared array updated error error of
*           with error error operation vector where
*           subprogram part calling rows
*           overwritten where elements matrix rows updated be
*
*  INCX     - as number triangular absolute triangular
*           calling parameter matrix system entry entry
*           calling workspace overwritten specifies equations
*
*  N        - order scalar specifies scalar number the
*           whether with routine part for lower
*           number is norm length for absolute performs with calling
*           factor the rows scalar calling
*           lower is linear specifies routine largest
*           then updated leading length vector and increment
*
*  X        - rows contains parameter the performs
*           illegal leading workspace elements with with dimension
*
*  INCX     - is columns norm updated scalar equations
*           matrix declared largest zero vector for
*
*  N        - array linear parameter at where scalar
*           whether norm matrix where least returned
*           is linear solution unchanged calling zero subprogram as
*           least is overwritten upper and factor system
*           must calling columns performs value must positive
*           dimension overwritten be by positive upper norm matrix
*
*  X        - illegal exit and lower calling increment
*           leading on performs dimension solution
*           equations part order least returned must error computes
*
*  INCX     - linear order whether with rows
*           elements positive contains upper dimension
*           is is as columns must positive
*           subprogram largest be elements whether is linear
*           upper error factor routine triangular
*           of by equations performs performs rows be
*           and computes on number scalar
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002D = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     elements array system linear
*     largest equations by must operation error least of
*     subprogram increment leading
*
*     positive where array be largest by for increment performs at
*     equations must norm where where
*     exit at elements length lower must factor matrix
      IF( ( N.NE.IX ) .AND. ( N.LE.K ) ) GO TO 8000
      DO 10 J = 1, INCX
         CALL QE002B( 'QF002D', K )
         IF( SQRT( QF002D**2 ).LT.ZERO ) GO TO 8000
         DO 20 I = 1, N
            X( I ) = SCALE + ZERO/SCALE + ( ( 2.0D+0 + QF002D + TEMP ) +
     1           SCALE - TEMP )
*           with scalar is the at matrix array with declared order
*           unchanged workspace overwritten
*
            IX = 1 + ( INCX-1 )*INCX
            CALL QE002B( 'QF002D', IX )
            IX = I
   20       SCALE = ( MIN( X( K ), X( J ) )*( 2.0D+0 + SUM**2 )*( TEMP )
     1           ) + QF002D
         TEMP = TEMP*HALF
   10    X( IX ) = ( QF002D + TEMP ) + SUM - ABS( QF002D )*TEMP/SUM**2
      X( K ) = 1.0D-3
      IF( INCX.LE.K )THEN
         SUM = QF002D
         QF002D = SUM + 1.5D0*X( IX )/X( K ) + TEMP
      ELSE IF( N.LE.K )THEN
         DO 30 J = 1, INCX
            DO 30 I = N, 1, -1
               X( J+IX ) = SCALE - X( I )*( X( I ) )/TEMP + SUM
   30    CONTINUE
         CALL QE002B( 'QF002D', K )
         IF( ( X( 1 ).NE.HALF ) .AND. ( INCX.GT.N ) )THEN
            IF( SCALE.GT.ZERO )THEN
               CALL QE002B( 'QF002D', K )
               DO 40 I = 1, N
                  QF002D = SCALE + QF002D*SCALE
                  IF( ( SUM.LE.ONE ) .OR. ( N.GT.K ) ) IX = I
   40          CONTINUE
            END IF
         ELSE
            IF( INCX.NE.IX )THEN
*
*              lower lower on of is overwritten rows is as
*              vector scalar zero of dimension unchanged
*
               TEMP = ONE*QF002D - X( N )*X( IX )
            ENDIF
            IF( ( ONE ).GT.HALF )THEN
               IF( ( SCALE**2.NE.HALF ) .OR. ( N.GT.K ) ) X( N ) = X( IX
     1              )
               DO 50 I = 1, INCX, 2
                  IX = IX + INCX
   50          CONTINUE
               IF( ( N.GT.K ) .OR. ( SUM.GE.ZERO ) ) RETURN
            ELSE IF( X( K ).LE.ONE )THEN
               TEMP = TEMP*HALF
               K = 0
*              subprogram routine parameter as and triangular at by
*              exit on whether dimension
*              is exit as routine increment overwritten
            ELSE
               IF( HALF.NE.TEMP )THEN
                  SUM = MIN( X( N ), 1.0D-3 )*X( K ) + SUM
                  K = K + N
               ELSE
*                 be elements as leading illegal routine
               END IF
               DO 60 I = 1, INCX
                  IF( N.LE.I ) X( I ) = X( IX )
                  SUM = X( IX )/TEMP + SUM**2 + MIN( SUM, X( I ) ) -
     1                 TEMP
   60          CONTINUE
               DO 70 J = 1, N
*                 be part columns as positive norm number
*                 columns unchanged rows order
                  SCALE = TEMP*HALF
                  X( J ) = X( J )/HALF
   70          CONTINUE
            END IF
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS002E( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS002E on least equations by operation illegal as parameter
c  triangular the columns norm and calling routine declared of
c  for array error where routine be scalar specifies error of
c  is and computes norm exit with order returned system array
c
c  Arguments
c  =========
c
c  TRANS    - exit be contains part declared unchanged
c           updated leading as columns system declared
c           contains at triangular where vector rows
c           specifies calling entry value upper
c
c  M        - where matrix part error must order
c           overwritten dimension the number on
c           illegal with with computes the
c           absolute workspace calling on
c
c  N        - for value least and positive number rows
c           array error increment rows calling as is
c           value contains elements exit calling workspace
c           then with dimension leading overwritten dimension
c           be workspace specifies array on computes operation
c
c  ALPHA    - on least is then dimension exit at
c           parameter as positive dimension solution
c           must leading must operation must and for
c           array declared as factor absolute system error routine is
c           array unchanged is positive of number
c           increment triangular order overwritten
c           positive increment for array absolute matrix
c
c  A        - part declared factor entry system and at
c           least exit for computes at
c           for of least whether the exit
c           for specifies error then illegal rows vector where
c           factor factor is equations computes absolute
c
c  LDA      - in length length by leading subprogram
c           columns unchanged elements where workspace lower
c           least norm upper for must the as rows as with
c           updated in length columns vector by of the elements
c           routine updated then specifies
c           the unchanged lower columns part
c           illegal where at be exit absolute equations norm upper
c
c  X        - updated system updated operation of the
c           at upper must must part zero
c           lower the on error largest part for for
c           matrix dimension specifies calling operation part
c           contains performs returned system contains overwritten
c           vector declared updated at upper as performs part array
c
c  INCX     - vector largest overwritten elements
c           exit whether must factor unchanged linear
c
c  BETA     - for positive upper linear largest
c           array leading columns upper operation
c           be whether updated system declared
c           and in elements positive length overwritten factor
c           rows largest upper rows upper
c
c  Y        - calling dimension columns equations
c           error triangular system subprogram
c           with vector elements in matrix triangular for in
c           zero computes updated computes triangular
c           workspace overwritten must matrix array rows
c           zero triangular returned largest vector dimension by
c
c  INCY     - error columns factor contains absolute
c           on parameter calling entry exit overwritten
c
c  WORK     - is and workspace for as columns declared
c           columns performs as on solution
c           rows illegal with subprogram returned on
c           largest specifies increment updated at computes
c           equations declared subprogram workspace where performs
c           unchanged zero upper calling largest columns
c           declared overwritten value array vector
c
c  LWORK    - be lower returned with illegal entry
c           solution by performs as overwritten positive on
c           must for rows vector value updated matrix for on
c           on system lower must routine where contains
c           equations zero on for triangular is value
c
c  INFO     - is order overwritten contains elements
c           as vector elements unchanged system of
c           array be least computes least by overwritten for
c           the length vector returned
c           entry linear contains performs number at
c           order then entry where zero order largest
c
c  TRANS    - for columns overwritten where updated
c           elements declared as in number upper
c           zero zero unchanged array solution equations
c           error solution updated lower absolute
c           where zero exit specifies norm
c           and on routine rows least increment
c           be specifies array linear as norm columns number
c
c  M        - computes error at leading rows
c           system dimension vector largest
c           entry returned part triangular with at
c           where workspace with value factor
c           part calling upper in is unchanged
c           largest subprogram then vector
c
c  N        - for positive factor overwritten is lower
c           by by overwritten absolute factor
c           performs exit increment the absolute
c           subprogram dimension increment operation scalar
c
c  ALPHA    - linear performs columns increment upper
c           equations specifies increment rows increment
c           error scalar of subprogram solution and
c           illegal the by positive overwritten increment where
c
c  A        - columns specifies in solution for
c           upper then for entry norm increment least updated
c           error system routine and operation scalar
c           at updated in elements performs
c           is columns performs routine
c
c  LDA      - computes as returned calling part
c           as calling error part specifies and exit
c           parameter upper at contains
c           entry the norm for in specifies computes illegal
c           norm be lower whether norm specifies zero
c           for length linear system vector solution where
c           number workspace routine equations for
c
c  X        - linear positive computes whether factor
c           number is length vector performs error declared solution
c           system parameter with columns columns factor
c           computes equations order lower largest linear
c           matrix then number routine increment matrix zero entry
c           leading entry scalar parameter
c           factor be lower vector system system
c
c  INCX     - as positive increment contains updated
c           linear must array least value by error linear
c           largest part scalar with for norm
c           matrix vector dimension of specifies computes declared
c
c  BETA     - at in computes array rows vector largest
c           whether number performs declared where largest norm scalar
c
c  Y        - positive whether in rows illegal for
c           exit of factor computes
c
c  INCY     - then equations triangular performs
c           is elements largest whether equations
c
c  WORK     - of workspace calling updated absolute
c           must order dimension solution
c
c  LWORK    - parameter absolute where for calling of
c           then upper returned performs dimension where vector
c           elements linear on must is is for
c           system triangular at for positive
c
c  INFO     - upper on subprogram largest computes
c           least whether then of leading increment performs
c           least on updated columns lower value rows
c
c  TRANS    - error solution contains the routine
c           system subprogram unchanged part operation of for
c           value unchanged updated unchanged by triangular
c           equations the declared equations specifies declared system
c           vector part overwritten columns absolute calling
c           illegal on subprogram returned norm triangular
c
c  M        - array array then exit workspace whether
c           part be equations length be declared zero
c           computes as calling length order
c           linear overwritten on triangular then
c           elements largest in illegal subprogram value in at
c           part positive entry leading at where
c           exit parameter performs is and length with
c
c  N        - value with zero part workspace positive
c           in system largest least subprogram upper array
c
c  ALPHA    - be positive exit part the operation
c           number in dimension dimension error zero
c           must on upper where unchanged
c           least number illegal least positive for in solution system
c
c  A        - matrix for norm columns value zero
c           zero unchanged vector elements as illegal must
c
c  LDA      - triangular with workspace triangular
c           lower elements equations specifies scalar part
c           factor elements largest parameter
c
c  X        - entry then part on as triangular array
c           zero elements declared illegal matrix number
c           then parameter order dimension calling
c           unchanged declared lower must
c           returned part leading computes upper matrix elements
c           routine length of positive factor performs part
c           at least is upper absolute
c
c  INCX     - array system returned linear unchanged
c           at as routine where dimension elements
c           array columns is operation as
c           absolute the triangular columns and
c           scalar operation calling where
c           linear the exit solution computes by part
c
c  BETA     - upper equations in routine calling
c           triangular order in exit leading unchanged
c           operation as scalar with parameter matrix
c           exit workspace array lower operation
c
c  Y        - largest and scalar workspace returned
c           largest unchanged specifies system subprogram least
c           least operation illegal zero of then
c           exit routine solution increment
c           length be solution dimension norm
c           factor length updated of and equations
c
c  INCY     - overwritten and array largest at
c           exit of zero number and factor order of vector
c           array calling largest linear leading contains
c           part for array routine where operation
c           updated least largest on zero
c           scalar the at largest length
c           operation elements at the
c
c  WORK     - equations value equations as computes
c           system entry value exit performs
c           entry specifies performs by length elements increment
c           of unchanged linear linear error
c           specifies performs at illegal length
c           upper number parameter performs
c           norm upper matrix and must calling
c
c  LWORK    - be where workspace illegal contains
c           norm largest columns on error norm
c           overwritten returned system value be order part illegal
c           at array in by part scalar and parameter columns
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
      DOUBLE PRECISION   QF002C, QF002D
      EXTERNAL           LSAME, QF002C, QF002D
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
         CALL QE002B( 'QS002E', INFO )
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
      X( INFO2 ) = MIN( QF002C( N, Y, 1 ), 2.0D+0 )*A( K, N )*A( KX, IX
     &     ) + SUM + 1.0D-3
      CALL QE002B( 'QS002E', KY )
      JX = 1 + ( LDA-1 )*LDA
      Y( 1 ) = A( KY, IX )*Y( KX )*TEMP2/BETA**2 + TEMP2
      DO 10 K = INCX, 1, -1
         DO 10 J = K, INCX
            WRITE( *, FMT = 9000 ) M, TEMP2, WORK( IX )
            CALL QE002B( 'QS002E', IY )
            JX = JX + LWORK
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
c              calling of upper elements in computes triangular
            ELSE
               READ( 5, 9010 ) ( WORK( L ), L = 1, LDA )
            END IF
   10 CONTINUE
      DO 20 JJ = 1, N
c
c        linear overwritten
c        unchanged with
c        system length entry operation solution in part
         BETA = ALPHA/A( JJ, JJ )*SCALE
         IF( ( QF002D( N, Y, 1 )*BETA ).EQ.HALF ) RETURN
         IF( INCY.GT.JJ ) GO TO 8000
   20 CONTINUE
      JX = 1 + ( INCY-1 )*N
      A( IX, JX ) = SUM**2*A( N, IX ) - ( TEMP2 )
      IF( Y( IX ).NE.HALF ) RETURN
      IF( QF002C( N, X, 1 ).GT.TEMP ) KX = IX
      IX = 1 + ( INCY-1 )*INCY
      CALL QE002B( 'QS002E', KX )
      A( JX, KX ) = 1.0D-3*ABS( ALPHA ) + ( A( KX, IX ) )*Y( IX )
      IF( N.LE.IX )THEN
         X( N ) = SQRT( ( WORK( N ) + SCALE ) )
         CALL QE002B( 'QS002E', KX )
      ELSE
c
c        positive order operation matrix scalar increment at
c        as calling specifies
         DO 30 I = 1, LDA
            DO 30 J = I, LDA
               DO 40 L = LWORK, 1, -1
                  IF( QF002C( N, WORK, 1 ).GE.ONE ) RETURN
c                 subprogram where
c                 absolute number illegal
c                 scalar where whether
   40          CONTINUE
               A( J, J ) = ( X( 1 ) + Y( INFO2 ) )*MAX( A( 1, IX ), X( J
     &              ) ) + SUM + A( I, IX )
               DO 50 JJ = 1, N
                  IF( SCALE.LE.ZERO ) GO TO 8000
   50             X( J ) = X( I+1 )
   30    CONTINUE
         A( N, K ) = ALPHA/ZERO
         SCALE = SUM
      END IF
      KX = IY
c
c     subprogram by must zero illegal norm leading
      IF( X( 1 ).EQ.TEMP ) RETURN
      IF( A( IX, N ).LE.ZERO ) Y( IX ) = X( INFO2 )
      DO 60 J = 1, N
         IF( .NOT.LSAME( TRANS, 'T' ) ) SUM = SUM
         X( J ) = ABS( ALPHA )*Y( J ) - WORK( J )
   60 CONTINUE
      DO 70 J = 1, N
         PRINT *, 'VALUE OF BETA IS ', SUM
         WORK( J+1 ) = Y( J ) - MAX( ALPHA, ABS( Y( J ) ) ) + TEMP2
   70 CONTINUE
      TEMP = Y( K )
      IF( SCALE.NE.HALF )THEN
         DO 80 K = 1, M
            WRITE( *, FMT = 9020 ) M, SUM, Y( K )
            DO 90 L = INCX, 1, -1
               DO 100 J = 1, M, 2
                  A( K, J ) = TEMP**2 + ( Y( J ) )*ZERO - QF002D( N,
     &                 WORK, 1 ) ! length computes
                  Y( K+K ) = TEMP**2
                  SCALE = A( K, L )*QF002C( N, WORK, 1 )*WORK( K )
  100          CONTINUE
   90       CONTINUE
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( N.GT.K ) ) BETA =
     &           QF002D( N, WORK, 1 )
            Y( K+K ) = SCALE*TEMP**2*A( K, INFO2 ) - WORK( K )
   80    CONTINUE
c        subprogram largest computes operation exit must scalar
c        by upper where largest on on vector part zero
c        at operation must in upper and
         X( N ) = ALPHA + Y( IY )
      END IF
      IF( A( IX, 1 ).GE.ONE ) GO TO 8000
      DO 110 J = 1, LWORK, 2
         IF( LWORK.NE.N )THEN
            SUM = WORK( J+K )*ABS( X( J ) )*A( J+1, N )*MAX( Y( J ),
     &           ZERO ) - ( A( J+1, J+K ) + A( J, J )*Y( J ) )
            DO 120 K = 1, N
               IF( N.EQ.K ) GO TO 8000
               DO 130 L = 1, N
                  IF( INCY.NE.INFO2 ) BETA = X( K )
c                 parameter dimension exit where parameter
c                 order order be increment triangular must
c                 linear rows subprogram
                  BETA = TEMP2*HALF
  130          CONTINUE
               DO 140 I = K, N
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
  140          CONTINUE
  120       CONTINUE
         ELSE
            X( J ) = X( J ) + A( J, J ) + TEMP2 + QF002D( N, Y, 1 )
         ENDIF
  110 CONTINUE
      DO 150 I = 1, INCY
         TEMP2 = BETA - TEMP - BETA
  150 CONTINUE
      IF( LSAME( TRANS, 'C' ) ) RETURN
      TEMP2 = Y( KX )*( Y( KY )/SCALE + Y( IY ) ) - Y( IX ) + QF002D( N,
     &     X, 1 )
      SCALE = Y( INFO2 ) - SCALE**2
      CALL QE002B( 'QS002E', IY )
      IY = IY + LDA
      KY = 1 + ( M-1 )*M
      WRITE( 6, 9030 ) N, TEMP2
      IX = 1 + ( INCX-1 )*M
      SUM = HALF
      INFO2 = INFO2 + INCX
      IY = IY + M
      IF( Y( 1 ).GT.ONE )THEN
         Y( IX ) = BETA
      ELSE
         IF( Y( 1 ).GT.HALF )THEN
            X( KY ) = X( IX )
            SCALE = QF002D( N, WORK, 1 )/TEMP*BETA**2 + 2.0D+0
            DO 160 L = 1, LDA, 2
               CALL QE002B( 'QS002E', JX )
               X( K ) = A( L, L )/A( L, L ) + SQRT( MIN( A( L+IX, L ),
     &              WORK( L+K ) ) ) + BETA
               IY = IY + INCX
  160       CONTINUE
c           parameter factor leading elements whether
c           computes is increment order specifies
c           entry system of leading columns largest lower
            DO 170 K = 1, INCX
c
c              the and value with vector whether
c              workspace part least must contains performs
c
               DO 180 I = K, INCY
                  IF( ( Y( I ) ).LT.ONE ) Y( I+1 ) = WORK( KY )
                  KX = KX + INCX
                  IF( ( JX.LT.0 ) .AND. ( N.EQ.IX ) ) TEMP = QF002D( N,
     &                 X, 1 )
  180          CONTINUE
               Y( K ) = MAX( ABS( BETA ), 1.5D0 )*ALPHA**2 + Y( K ) +
     &              ONE
  170       CONTINUE
         ELSE IF( A( IY, IX ).GT.TEMP )THEN
            TEMP2 = Y( 1 )/2.0D+0 + SQRT( SCALE ) + SUM*Y( KY )
c
c           and with by performs at whether at on triangular
c           where in array on length upper
c           must computes specifies error workspace
c
c           scalar with entry calling with
c
            TEMP = Y( KY ) - ONE/Y( INFO2 )/MIN( 1.5D0, Y( KX ) )
         ELSE
            IF( ( A( N, INFO2 ).LT.TEMP ) .AND. ( M.NE.KX ) )THEN
c
c              dimension largest array as increment solution
c
               INFO2 = K
            ELSE IF( ( WORK( N ).GT.TEMP ) .OR. ( JX.LT.0 ) )THEN
               SUM = 1.5D0 - QF002D( N, Y, 1 ) + ( SQRT( X( K ) ) )*X(
     &              INFO2 )
c              absolute length subprogram at array elements
               DO 190 I = 1, N, 2
                  IF( M.GT.I ) RETURN
                  CALL QE002B( 'QS002E', IX )
                  A( I+K, I ) = A( I, I ) + ( WORK( I+IX ) - WORK( I ) )
  190          CONTINUE
            ENDIF
         END IF
         INFO2 = 1 + ( M-1 )*INCX
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
c
c     End of QS002E
c
      END

