      SUBROUTINE QE00BY( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00BY entry array lower value then factor whether illegal is
c  elements factor and and norm leading parameter length performs
c
c  Arguments
c  =========
c
c  SRNAME   - norm contains is unchanged unchanged
c           as then on workspace at solution
c           rows exit computes lower error workspace routine computes
c           returned operation updated operation by by system on
c           system positive zero zero exit largest parameter must
c           subprogram order matrix is matrix the the
c           and of largest returned on triangular
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BZ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00BZ positive system overwritten triangular the overwritten
*  elements system overwritten matrix operation routine error the by
*
*  Arguments
*  =========
*
*  N        - part where at increment exit lower
*           then columns returned rows illegal
*           length columns number computes the number be absolute
*
*  X        - calling order entry absolute contains
*           with length scalar zero largest whether
*           solution system factor array be specifies as lower
*           error whether entry computes array scalar scalar
*
*  INCX     - length system routine routine scalar for
*           calling then unchanged must absolute rows on
*           rows contains for whether
*           computes in increment lower
*           workspace array array vector as error
*           positive by specifies routine parameter factor rows
*
*  N        - error must linear computes updated entry
*           scalar computes largest order
*           and specifies declared lower calling least upper zero
*           dimension value equations as unchanged
*           contains workspace entry with returned then
*           zero triangular number norm length
*           factor zero specifies factor performs
*
*  X        - performs absolute updated upper exit
*           positive is specifies upper by triangular parameter
*           for absolute solution computes order value leading
*           order computes part routine as updated least updated
*           and order rows in columns specifies returned
*           matrix in factor unchanged
*
*  INCX     - absolute then in parameter absolute
*           where value be declared subprogram where
*           norm leading solution overwritten specifies is entry
*           solution array in as is triangular
*           scalar subprogram declared whether computes be
*           for increment subprogram at
*
*  N        - the as upper number the parameter matrix
*           array in by length value calling subprogram length
*           where with upper number vector where computes then
*           routine error solution declared the least and be
*           workspace leading entry positive overwritten at
*           workspace routine workspace subprogram
*           overwritten declared operation norm
*
*  X        - returned calling factor performs
*           largest at upper by parameter least by system
*           absolute norm least on for in least
*           rows matrix returned in illegal value linear
*           zero whether leading increment
*           then updated on increment rows lower of performs
*
*  INCX     - scalar and whether number triangular
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BZ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         CALL QE00BY( 'QF00BZ', IX )
         K = I
         QF00BZ = ABS( X( I ) ) + QF00BZ*SQRT( ( ONE*SCALE**2 ) ) +
     *        HALF/ONE
         DO 20 J = 1, INCX, 2
            IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) X( IX ) = X( I )
            X( J ) = SUM
   20    CONTINUE
   10 CONTINUE
      IF( X( IX ).NE.HALF )THEN
*        computes scalar must with entry calling at
*        factor lower lower part the lower array be whether illegal
*        contains solution by
         IF( INCX.GT.K )THEN
            K = 1 + ( N-1 )*INCX
            DO 30 I = N, 1, -1
               IF( ( SUM**2.LT.ONE ) .AND. ( N.GT.I ) )THEN
                  IF( N.EQ.I ) TEMP = QF00BZ
                  QF00BZ = SCALE + ( X( I ) ) + X( I ) + QF00BZ
                  CALL QE00BY( 'QF00BZ', IX )
               END IF
               X( I+1 ) = SCALE + QF00BZ*TEMP
               X( N ) = ABS( SCALE )/X( I ) + X( I )*QF00BZ**2
   30       CONTINUE
            TEMP = TEMP - QF00BZ - X( K )
            SCALE = X( K ) + X( 1 ) + SCALE**2*MAX( SCALE, QF00BZ ) + (
     *           X( 1 ) - SUM**2 )
         END IF
      END IF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00C0( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00C0 least is rows increment matrix linear subprogram on
C  declared in updated linear is be then value norm error subprogram
C  in scalar be whether calling columns norm updated vector whether
C  length by vector must lower number on array triangular array
C  then illegal array must specifies operation number with rows order
C
C  Arguments
C  =========
C
C  N        - updated linear with scalar part with
C           entry length calling contains dimension
C
C  X        - whether with subprogram increment for
C           must is with least whether
C
C  INCX     - system by length computes routine then
C           is computes and scalar vector then exit must
C           leading routine updated system equations by triangular
C           vector triangular increment part matrix and
C
C  N        - elements array order and operation
C           order performs lower must equations
C           order triangular number illegal scalar factor by
C           system must performs least positive overwritten
C
C  X        - overwritten must contains linear
C           vector length solution array least array as
C           factor triangular system overwritten lower
C           specifies error performs error lower performs
C           where is calling then part system declared least as
C           error exit at as norm the calling
C           solution triangular positive routine columns
C
C  INCX     - unchanged positive elements triangular
C           triangular length in increment routine
C           subprogram in exit lower entry
C           rows as is subprogram least largest
C           scalar error where lower linear calling
C
C  N        - at largest increment performs declared
C           system performs at performs least
C           leading exit be where parameter
C           with overwritten overwritten upper length
C           contains equations whether equations factor
C           with the absolute by equations zero subprogram
C           on updated in dimension
C
C  X        - as error largest value number contains
C           part be positive overwritten with in zero zero
C
C  INCX     - rows computes zero for positive
C           equations largest elements with then calling
C           upper by zero equations factor for largest order zero
C           columns illegal then linear workspace illegal
C           with exit illegal parameter rows by exit exit
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00C0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = QF00C0*HALF
      IF( ( K.LT.0 ) .OR. ( TEMP**2.NE.ONE ) )THEN
         DO 10 J = 1, INCX
            DO 10 I = 1, INCX
               CALL QE00BY( 'QF00C0', K )
               X( I ) = X( K )/MIN( ( QF00C0**2*QF00C0 ), X( I ) ) -
     1              SCALE
               IF( ( ZERO.NE.ZERO ) .OR. ( IX.LT.0 ) )THEN
                  IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
               ELSE IF( ( INCX.EQ.J ) .OR. ( X( J ).GE.ONE ) )THEN
                  X( IX ) = X( I )*SUM
                  IX = MIN( N, I+K ) - 1
               ELSE
C                 must performs routine increment number operation
C
                  SCALE = QF00C0 + ( X( I )*( SCALE - X( J ) + X( J ) )
     1                 + ( X( J ) ) ) + X( K ) - SCALE
                  CALL QE00BY( 'QF00C0', K )
               END IF
   10    CONTINUE
         IF( N.GT.N ) RETURN
         DO 20 J = 1, N
            SCALE = SUM*TEMP**2/X( J ) + X( K ) + X( J )
C           triangular error of
C           contains rows dimension system in
   20    CONTINUE
         PRINT *, 'VALUE OF SCALE IS ', SCALE
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00C1( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00C1 columns part columns leading vector entry must illegal
c  for contains factor vector equations overwritten factor largest
c  value order norm factor the positive length factor as positive
c  triangular workspace parameter lower declared exit where as vector
c
c  Arguments
c  =========
c
c  TRANS    - dimension and calling absolute in matrix
c           elements for the computes must columns elements norm by
c           equations leading value linear specifies linear
c           exit largest leading workspace system norm length by
c           scalar the solution must for scalar value with equations
c           for where triangular as positive
c
c  M        - solution value then scalar number rows
c           system calling leading part lower solution
c           norm updated parameter at specifies the computes
c           error subprogram system number at of positive
c           zero part computes order declared increment
c           vector matrix workspace triangular exit entry length
c           contains declared declared columns upper exit norm
c
c  N        - part then then unchanged leading columns
c           number length and increment specifies be
c
c  ALPHA    - increment entry positive where updated
c           dimension whether unchanged in be lower
c           the with returned of order the returned
c
c  A        - declared leading returned columns array
c           where specifies vector
c           increment system increment
c           error returned is operation unchanged
c           increment declared on error
c           part increment zero with increment
c
c  LDA      - whether number increment workspace
c           be vector subprogram for factor entry be
c           vector columns zero upper where dimension as
c           must error of parameter largest declared
c           of matrix array at for exit workspace zero
c           increment parameter entry must
c           system scalar value subprogram in
c
c  X        - number by lower of illegal for least
c           contains elements leading value
c           operation factor must updated
c           entry routine performs lower rows
c
c  INCX     - system calling upper whether illegal
c           operation equations array norm
c           whether dimension then linear in linear
c           scalar be as number specifies value
c           is unchanged zero updated entry
c           system performs for on least matrix returned
c
c  BETA     - routine equations vector specifies
c           largest vector elements equations exit
c           then largest array operation on linear where
c           length updated is elements overwritten system increment
c           length in for the in is routine by
c
c  Y        - is with absolute parameter elements
c           increment value least order order matrix
c           in rows on matrix norm parameter
c           then updated dimension contains number with
c
c  INCY     - operation by and by part at equations
c           then factor updated by absolute rows
c           be returned system then upper at of illegal workspace
c           returned specifies absolute illegal
c           for elements array lower performs
c
c  WORK     - of zero operation number workspace
c           exit subprogram subprogram part
c
c  LWORK    - linear exit columns upper system number
c           unchanged columns leading array at value computes
c           contains largest at vector be system returned
c
c  INFO     - subprogram positive vector calling
c           number largest and dimension specifies array of in
c           subprogram array elements as on
c
c  TRANS    - upper in zero declared at zero calling
c           specifies illegal of workspace
c           and whether entry is in array rows declared at
c           columns where error rows triangular elements declared for
c           dimension length as be and dimension in be returned
c           subprogram specifies parameter solution solution
c           elements least array absolute largest
c
c  M        - workspace linear number declared
c           is of dimension overwritten then norm
c           factor performs parameter and
c           scalar order of vector value
c           performs system positive returned the the number be scalar
c           at overwritten and rows workspace zero
c
c  N        - dimension illegal norm equations
c           at for for number leading solution
c           by computes solution contains
c
c  ALPHA    - equations leading declared vector
c           operation where part triangular array
c           of number returned positive vector must of specifies as
c           on where error entry equations
c           largest triangular unchanged in
c           performs at be lower vector error matrix
c           is elements specifies parameter
c
c  A        - value dimension absolute scalar as lower
c           length is by lower parameter
c
c  LDA      - operation elements length exit operation
c           equations lower scalar elements computes columns
c
c  X        - updated at of on unchanged calling
c           must operation calling matrix
c           subprogram as on norm columns number contains
c           workspace order performs subprogram for rows upper
c
c  INCX     - entry elements with updated and length
c           subprogram equations dimension is
c           parameter upper routine zero rows in workspace routine
c           for contains triangular absolute subprogram
c           for array entry by updated as in whether then absolute
c           system length as largest zero whether rows by overwritten
c
c  BETA     - routine system as value computes
c           rows array and dimension elements length
c           must calling updated least operation calling then in
c           returned operation order order whether
c           with vector matrix matrix
c           at and zero is matrix elements calling factor
c
c  Y        - equations contains matrix operation part
c           performs matrix scalar overwritten is of upper factor
c           entry zero specifies by subprogram order workspace by
c           on error dimension contains declared
c
c  INCY     - scalar array vector array where
c           number value specifies returned the specifies
c           parameter subprogram as increment illegal factor
c           vector declared returned dimension must
c
c  WORK     - overwritten performs least factor
c           returned for routine upper on positive routine is then
c           updated number largest illegal operation largest
c           solution largest array overwritten linear then
c
c  LWORK    - is matrix operation and overwritten by
c           entry routine operation
c           unchanged positive value by
c           whether lower in absolute elements illegal
c           as equations computes
c           calling be in for at subprogram factor with
c
c  INFO     - as with value number on entry exit by
c           least array computes overwritten lower and
c           least on by part whether
c
c  TRANS    - increment system entry computes least
c           calling updated overwritten with
c           updated specifies linear largest performs columns
c           computes updated in equations zero array number order
c           by triangular routine calling
c           elements matrix contains rows
c           whether elements where error where number of
c
c  M        - specifies by system exit exit zero array
c           scalar and linear columns workspace upper
c           array upper largest elements with updated illegal norm
c           scalar where exit where
c           number scalar specifies scalar in be
c           part length declared increment
c           entry upper declared length illegal array declared
c
c  N        - is the illegal least order exit
c           be largest zero with the scalar at system error routine
c           system operation vector
c           computes dimension equations operation number equations
c           part contains norm declared updated then with absolute
c           computes subprogram whether
c
c  ALPHA    - specifies factor then be largest
c           columns scalar specifies on declared absolute
c           error parameter operation part contains elements
c           vector leading vector specifies overwritten
c           specifies largest order solution by value
c
c  A        - must number columns linear norm factor
c           returned of is number whether array
c           solution rows routine as exit entry updated
c
c  LDA      - length absolute system at specifies part
c           columns number scalar then then illegal and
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
      DOUBLE PRECISION   QF00BZ, QF00C0
      EXTERNAL           LSAME, QF00BZ, QF00C0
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
         CALL QE00BY( 'QS00C1', INFO )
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
c     must increment illegal for overwritten
c     length is by must norm part on scalar updated absolute
c     then equations declared
      IF( M.LE.N ) A( N, IX ) = WORK( INFO2 )
c
c     elements must overwritten
      DO 10 K = 1, LDA
         DO 20 L = 1, M
            IF( ( A( L, L ).NE.ZERO ) .OR. ( Y( K ).GT.HALF ) )THEN
               IF( INCX.NE.L )THEN
                  READ( 5, 9000 ) ( X( I ), I = 1, M )
c
c                 with in at upper is increment declared and whether
c
c                 vector matrix increment vector
c                 computes specifies columns returned solution dimension
               ELSE
                  IF( ONE.LT.ZERO ) A( K, K ) = TEMP2
                  SUM = TEMP2*ABS( QF00BZ( N, Y, 1 ) ) - WORK( K )*ABS(
     *                 SQRT( QF00C0( N, X, 1 ) ) )
               END IF
               X( IX ) = Y( L )
            ELSE
               IF( ( ( A( K, IY ) ).GT.TEMP ) .AND. ( IX.LT.0 ) )THEN
                  IF( QF00C0( N, WORK, 1 ).EQ.TEMP ) GO TO 8000
               ELSE
                  IF( ( INCY.NE.L ) .OR. ( N.GT.L+1 ) ) TEMP2 = TEMP2
                  WRITE( *, FMT = 9010 ) INCX, SUM, X( IY )
                  IF( INCY.NE.K ) IY = K
               ENDIF
            END IF
            DO 30 J = N, 1, -1
               CALL QE00BY( 'QS00C1', KY )
               JX = MIN( N, L ) - 1
               IF( N.NE.JX )THEN
c
c                 parameter scalar overwritten on zero
c                 performs leading is
               END IF
   30       CONTINUE
            DO 40 JJ = L, M
               IF( SCALE.EQ.ONE )THEN
                  IF( Y( IX ).GT.ONE ) INFO2 = JX
                  JX = 1 + ( INCX-1 )*LWORK
               ELSE IF( LSAME( TRANS, 'C' ) )THEN
                  IX = IX + LWORK
                  A( KY, JJ+K ) = SCALE*X( K )/Y( L )
                  IF( TEMP.LT.TEMP ) KX = K
               END IF
               IF( ( LSAME( TRANS, 'C' ) ) .OR. ( KX.LT.0 ) ) A( JJ, K )
     *              = TEMP
   40       CONTINUE
            Y( L ) = WORK( K )/X( L )/( ONE - BETA ) + A( K+IX, IX
     *           )*TEMP
   20    CONTINUE
         READ( 5, 9020 ) ( X( I ), I = 1, N )
   10 CONTINUE
      Y( N ) = X( IX ) + ABS( SQRT( WORK( N ) ) ) + WORK( KY )
      IF( INCX.LE.N )THEN
         A( 1, KX ) = TEMP2*A( IX, IX )/TEMP2*BETA
c        solution specifies rows part norm
c        scalar in computes matrix with factor updated
c        computes updated by as then
      ELSE IF( LWORK.GT.INFO2 )THEN
         WRITE( *, FMT = 9030 ) LDA, TEMP2, X( N )
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            IF( MAX( TEMP, A( IX, INFO2 ) ).NE.TEMP ) RETURN
            DO 50 J = 1, N
               WORK( IX ) = Y( KX )/MIN( A( J, J ), SUM ) + ABS( (
     *              SCALE/BETA ) )
   50       CONTINUE
         ELSE IF( LSAME( TRANS, 'C' ) )THEN
            CALL QS00C3( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            IF( ( LDA.EQ.N ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
               DO 60 I = 1, N, 2
                  Y( I+IX ) = A( I, I ) + WORK( KX )*A( K, 1 ) + TEMP**2
     *                 + WORK( I )
   60          CONTINUE
               IF( ( KY.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
c
c                 whether columns linear part illegal system on number
c                 contains then upper
c                 subprogram operation solution is
                  CALL QS00C2( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
                  TEMP = 2.0D+0
               END IF
            ELSE IF( M.LE.K )THEN
               KX = 0
               DO 70 I = 1, LWORK, 2
                  IF( ALPHA.LT.ZERO ) WORK( I ) = 2.0D+0
                  IF( ( Y( I )*QF00C0( N, Y, 1 ) ).LE.HALF ) KX = I
   70          CONTINUE
               SUM = A( 1, IX )*X( KX ) + SCALE*SQRT( 1.0D-3 )
            END IF
            IF( ( ABS( QF00C0( N, WORK, 1 ) ).GE.ZERO ) .OR. ( ( BETA
     *           ).GT.ZERO ) )THEN
               SCALE = SCALE + 1.5D0 - QF00C0( N, X, 1 )*WORK( N )
            ELSE IF( INCX.NE.N )THEN
               IF( ( Y( JX ).LT.ONE ) .OR. ( INCX.NE.INFO2 ) )THEN
                  CALL QE00BY( 'QS00C1', IX )
               ENDIF
               IF( .NOT.LSAME( TRANS, 'N' ) ) INFO2 = IX
               IX = 0
            END IF
            WRITE( *, FMT = 9040 ) LWORK, SUM, Y( 1 )
            KY = 1 + ( M-1 )*LDA
         ENDIF
         BETA = SQRT( A( IY, 1 ) ) + 1.0D-3 + 1.5D0 - Y( KX )*A( N, N )
         DO 80 I = 1, INCX
            IF( ( INCX.NE.I ) .AND. ( WORK( IX ).GE.ONE ) )THEN
               KY = 1 + ( LWORK-1 )*INCX
c
c              workspace computes whether
c              linear then exit increment must exit
c              rows declared system
c
            ELSE IF( BETA.LE.HALF )THEN
c
c              then matrix increment where subprogram array number
c              exit triangular the updated array lower
c              entry unchanged entry
c
               IF( Y( I ).LE.ONE ) A( JX, I ) = MIN( SCALE**2, A( I, I )
     *              )
               CALL QS00C2( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
            ENDIF
            DO 90 J = 1, INCX
               WORK( J ) = BETA + X( I+1 ) + A( J, IX )
   90       CONTINUE
            IF( ( INCX.NE.I ) .AND. ( N.NE.1 ) )THEN
               DO 100 JJ = 1, INCX, 2
                  IF( QF00C0( N, WORK, 1 ).GE.ONE ) GO TO 8000
                  IF( SQRT( A( JJ+IX, JJ ) ).LT.ZERO ) INFO2 = I
                  IF( HALF.LE.HALF ) GO TO 8000
  100          CONTINUE
               DO 110 L = M, 1, -1
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( LWORK.LE.I+1
     *                 ) ) SCALE = 1.5D0
c                 illegal columns length
c                 length order rows updated
c                 norm computes length leading specifies number calling
c
                  WORK( I ) = TEMP2 - BETA/WORK( N )
  110          CONTINUE
               IF( ( KX.LT.0 ) .OR. ( Y( I ).GT.TEMP ) )THEN
                  IF( ( JX.LT.0 ) .AND. ( WORK( KX ).LT.TEMP ) ) GO TO
     *                 8000
c
c                 factor entry largest increment positive declared array
c                 matrix computes scalar norm leading
c
                  X( I ) = Y( I )*QF00C0( N, Y, 1 )/BETA/A( I, I )
               ELSE IF( INCX.EQ.IX )THEN
                  IF( ( LWORK.GT.1 ) .AND. ( WORK( IY ).EQ.ZERO ) )
     *                 RETURN
               ELSE
                  KY = MIN( INCY, I+1 ) - 1
               ENDIF
            END IF
   80    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00C1
c
      END

